#include "app/file_outputs.h"

#include <QString>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/schedule_table.h"
#include "base/error.h"
#include "base/safe_file.h"
#include "loan/loan_schedule.h"
#include "loan/settings_file.h"

namespace app {
namespace {

// Bad input: the message says which file and why.
class InputError : public base::Error {
 public:
  using base::Error::Error;
};

// The report outputs (PDF, text export, report file) are made by a run of
// the loan report form, which this version does not have yet.
bool Available(OutputKind kind) { return kind == OutputKind::kCsv; }

loan::LoanInputs LoadInputs(const std::string& fileName) {
  namespace fs = std::filesystem;
  const std::string unreadable = "Die Datei " + fileName + " kann nicht gelesen werden: ";
  std::error_code ignored;
  if (!fs::exists(fileName, ignored)) {
    throw InputError(unreadable + "Sie existiert nicht");
  }
  if (fs::is_directory(fileName, ignored)) {
    throw InputError(unreadable + "Unter diesem Namen steht ein Ordner");
  }
  if (!std::ifstream(fileName).is_open()) {
    throw InputError(unreadable + "Zugriff verweigert");
  }
  loan::SettingsFile settings;
  const loan::SettingsLoadResult result = settings.LoadSettings(fileName);
  if (!result.refusal.empty()) {
    throw InputError("Die Datei " + fileName +
                     " ist keine Krediteinstellung: Ihre erste Zeile ist nicht KALVO-KREDIT");
  }
  if (!result.inputs) {
    throw InputError("Die Datei " + fileName +
                     " enthält keine Kreditwerte: Der Abschnitt [STAMMDATEN] fehlt");
  }
  return *result.inputs;
}

ScheduleTable Compute(const std::string& fileName, const loan::LoanInputs& inputs) {
  ScheduleTable table;
  try {
    loan::Calculate(inputs, table);
  } catch (const base::OverflowError& error) {
    throw InputError("Der Kredit aus " + fileName +
                     " lässt sich nicht berechnen: " + error.Message());
  }
  if (table.Summary(loan::SummaryLine::kTerm) == loan::kLoanImpossible) {
    throw InputError("Der Kredit aus " + fileName + ": " + loan::kLoanImpossible + " " +
                     loan::kPayMoreAdvice + " (nach 99 Jahren nicht getilgt)");
  }
  return table;
}

}  // namespace

int RunWithoutWindow(const CommandLine& line, std::ostream& errors) {
  const auto fail = [&errors](const std::string& message, int exitCode) {
    errors << "kalvo-kredit: " << message << '\n';
    return exitCode;
  };
  for (const OutputRequest& output : line.outputs) {
    if (!Available(output.kind)) {
      return fail("Die Ausgabe " + OptionName(output.kind) + " " + output.fileName +
                      " kann diese Version noch nicht schreiben: Der Kreditbericht fehlt noch",
                  kExitUnavailable);
    }
  }
  ScheduleTable table;
  try {
    table = Compute(line.settingsFile, LoadInputs(line.settingsFile));
  } catch (const InputError& error) {
    return fail(error.Message(), kExitBadInput);
  }
  for (const OutputRequest& output : line.outputs) {
    try {
      // Available() lets only the table through until the report run exists.
      base::WriteFileSafely(output.fileName, table.CsvText());
    } catch (const base::IoError& error) {
      return fail(error.Message(), kExitCannotWrite);
    }
  }
  return kExitOk;
}

void KeepToolkitNotesQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::cerr << "kalvo-kredit: " << message.toStdString() << '\n';
  }
}

}  // namespace app
