#include "app/file_outputs.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/loan_report_form.h"
#include "app/schedule_table.h"
#include "base/error.h"
#include "base/safe_file.h"
#include "base/scoped_change.h"
#include "loan/loan_schedule.h"
#include "loan/settings_file.h"
#include "report/bx_printer.h"
#include "report/export/ascii_export_filter.h"
#include "ui/printer_error.h"
#include "ui/printer_list.h"

namespace app {
namespace {

// Bad input: the message says which file and why.
class InputError : public base::Error {
 public:
  using base::Error::Error;
};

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

// Calculates into `table`, whose report form's chart takes the yearly
// figures as the window's does.
void Compute(const std::string& fileName, const loan::LoanInputs& inputs, ScheduleTable& table) {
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
}

// The report printed on the PDF printer into a file of its own, then put in
// the target's place by the safe writer: a read-only target is refused
// before the run, and a failed run leaves the target as it was.
void PrintPdf(TBXListForm& form, const std::string& fileName) {
  base::SafeFileWriter target(fileName);
  const QTemporaryDir folder;
  const std::string printed = folder.filePath("bericht.pdf").toStdString();
  try {
    if (!folder.isValid()) {
      throw ui::PrinterError("Kein Platz für den Druck: " + folder.errorString().toStdString());
    }
    const base::ScopedChange pdfPrinter(
        [&printed] { ui::SetPrinterList(ui::PrinterList::PdfOnly(printed)); },
        // Back to the PDF printer without a file that the run lays out on.
        [] { ui::SetPrinterList(ui::PrinterList::PdfOnly()); });
    form.StartPrint();
  } catch (const ui::PrinterError& error) {
    target.Fail(error.Message());
  }
  QFile pdf(QString::fromStdString(printed));
  if (!pdf.open(QIODevice::ReadOnly)) {
    target.Fail("Der Druck hat kein PDF-Dokument ergeben");
  }
  const QByteArray bytes = pdf.readAll();
  target.Write(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  target.Commit();
}

bool NeedsReport(const CommandLine& line) {
  return std::any_of(line.outputs.begin(), line.outputs.end(),
                     [](const OutputRequest& output) { return output.kind != OutputKind::kCsv; });
}

// One output of the table, or of the filled report form (`form` is there
// whenever NeedsReport).
void WriteOutput(const OutputRequest& output, const ScheduleTable& table, TBXListForm* form) {
  switch (output.kind) {
    case OutputKind::kCsv:
      base::WriteFileSafely(output.fileName, table.CsvText());
      return;
    case OutputKind::kTxt: {
      report::TBXAsciiExportFilter filter(output.fileName);
      form->ExportRun(filter);
      return;
    }
    case OutputKind::kBxp: {
      const auto store = std::make_shared<report::TBXPrinter>(report::TBXDestination::Screen);
      form->Run(store);
      store->SaveToFile(output.fileName);
      return;
    }
    case OutputKind::kPdf:
      PrintPdf(*form, output.fileName);
      return;
  }
}

}  // namespace

int RunWithoutWindow(const CommandLine& line, std::ostream& errors) {
  const auto fail = [&errors](const std::string& message, int exitCode) {
    errors << "kalvo-kredit: " << message << '\n';
    return exitCode;
  };
  // Every report is laid out on the PDF printer's page, so the outputs of
  // one call agree with each other and a run never waits for the print
  // system, which may be slow or on another machine.
  const base::ScopedChange pdfPage([] { ui::SetPrinterList(ui::PrinterList::PdfOnly()); },
                                   [] { ui::SetPrinterList(std::nullopt); });
  // The form prints what "&Drucken" prints after the same calculation: the
  // table's rows, the chart's figures, the inputs and the summary lines. A
  // table alone needs no form, nor the fonts it measures with.
  std::unique_ptr<TBXListForm> form;
  if (NeedsReport(line)) {
    form = std::make_unique<TBXListForm>();
    form->ShowProgress = false;
  }
  ScheduleTable table(form.get());
  if (form) form->SetTable(&table);
  try {
    const loan::LoanInputs inputs = LoadInputs(line.settingsFile);
    Compute(line.settingsFile, inputs, table);
    if (form) {
      form->FillLabels(inputs, table.Summary(loan::SummaryLine::kTerm),
                       table.Summary(loan::SummaryLine::kTotals));
    }
  } catch (const InputError& error) {
    return fail(error.Message(), kExitBadInput);
  }
  for (const OutputRequest& output : line.outputs) {
    try {
      WriteOutput(output, table, form.get());
    } catch (const base::Error& error) {
      // A file error, or the printer or the report run failing: either way
      // this output could not be made.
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
