/*
 * Turns the argument list into a CommandLine. ParseCommandLine walks the arguments once: plain
 * words go to a file list, and options go through OutputOption, which compares each one with
 * OptionName for every kind in kOutputKinds. Help and version return at once, and the first fault
 * returns a usage error built by UsageError on top of OnlyMode. Otherwise any outputs set the mode
 * to kFiles and are sorted into writing order.
 */
#include "app/command_line.h"

#include <algorithm>
#include <array>

namespace app {
namespace {

// Only the search uses this order; ParseCommandLine later sorts the outputs by the enum.
constexpr std::array kOutputKinds = {OutputKind::kPdf, OutputKind::kTxt, OutputKind::kBxp,
                                     OutputKind::kCsv};

std::optional<OutputKind> OutputOption(const std::string& option) {
  for (const OutputKind kind : kOutputKinds) {
    if (option == OptionName(kind)) {
      return kind;
    }
  }
  return std::nullopt;
}

// A CommandLine with only the mode set: no file, no outputs, no error.
CommandLine OnlyMode(CommandLine::Mode mode) {
  CommandLine line;
  line.mode = mode;
  return line;
}

CommandLine UsageError(std::string error) {
  CommandLine line = OnlyMode(CommandLine::Mode::kUsageError);
  line.error = std::move(error);
  return line;
}

}  // namespace

std::string OptionName(OutputKind kind) {
  switch (kind) {
    case OutputKind::kCsv: return "--csv";
    case OutputKind::kTxt: return "--txt";
    case OutputKind::kBxp: return "--bxp";
    case OutputKind::kPdf: return "--pdf";
  }
  // Only a value outside the four enumerators gets here, and its empty name matches no option.
  return {};
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  std::vector<std::string> files;
  bool optionsEnded = false;
  for (size_t index = 0; index < arguments.size(); ++index) {
    const std::string& argument = arguments[index];
    // Empty words, words without a leading dash, a lone "-" and everything after "--" count as
    // file names; for example "a.KRD" and "-" both go to files.
    if (optionsEnded || argument.empty() || argument[0] != '-' || argument == "-") {
      files.push_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    // These return at once and ignore the rest of the line, but not faults before them: "--bogus
    // --help" gives the usage error, because --bogus is read first.
    if (argument == "--help" || argument == "-h") {
      return OnlyMode(CommandLine::Mode::kHelp);
    }
    if (argument == "--version") {
      return OnlyMode(CommandLine::Mode::kVersion);
    }
    // Without '=', substr(0, npos) keeps the whole argument, so "--csv" and "--csv=x" both give
    // the option "--csv"; a short "-x" fails the lookup.
    const size_t equals = argument.find('=');
    const std::string option = argument.substr(0, equals);
    const std::optional<OutputKind> kind = OutputOption(option);
    if (!kind) {
      return UsageError("Unbekannte Option: " + argument);
    }
    std::string fileName;
    if (equals != std::string::npos) {
      fileName = argument.substr(equals + 1);
    } else if (index + 1 < arguments.size()) {
      // The next argument becomes the file name whatever it looks like, so "--csv --pdf" names the
      // file "--pdf".
      fileName = arguments[++index];
    }
    // Both "--csv=" and a "--csv" at the end of the list arrive here with an empty name.
    if (fileName.empty()) {
      return UsageError("Der Option " + option + " fehlt der Name der Ausgabedatei");
    }
    // Each kind may appear only once; a repeat is refused whether or not it uses '='.
    const bool twice = std::any_of(line.outputs.begin(), line.outputs.end(),
                                   [&](const OutputRequest& output) { return output.kind == *kind; });
    if (twice) {
      return UsageError("Die Option " + option + " ist mehrfach angegeben");
    }
    line.outputs.push_back({*kind, fileName});
  }
  // Counted after the loop, so the file may come before, between or after the options.
  if (files.size() > 1) {
    return UsageError("Es kann nur eine Kreditdatei angegeben werden, nicht " +
                      std::to_string(files.size()));
  }
  if (!files.empty()) {
    line.settingsFile = files.front();
  }
  // Without outputs the mode stays kWindow, keeping the file if one was named.
  if (!line.outputs.empty()) {
    if (line.settingsFile.empty()) {
      return UsageError("Es fehlt die Kreditdatei (*.KRD), aus der gerechnet werden soll");
    }
    line.mode = CommandLine::Mode::kFiles;
    // Sorting by enum order gives csv, txt, bxp, pdf whatever order was typed; since repeats are
    // already refused, no two kinds are equal.
    std::stable_sort(line.outputs.begin(), line.outputs.end(),
                     [](const OutputRequest& a, const OutputRequest& b) { return a.kind < b.kind; });
  }
  return line;
}

std::string HelpText() {
  return R"(Aufruf: kalvo-kredit [DATEI.KRD]
        kalvo-kredit AUSGABE... DATEI.KRD

Kalvo-Kredit berechnet, wie ein Kredit Monat für Monat getilgt wird.

Ohne Ausgabe öffnet kalvo-kredit sein Fenster, mit DATEI.KRD geladen, wenn
eine Krediteinstellung angegeben ist. Mit einer oder mehreren Ausgaben rechnet
es ohne Fenster mit den Werten aus DATEI.KRD und schreibt die Dateien:

  --pdf DATEI.pdf   den Kreditbericht als PDF-Datei
  --txt DATEI.txt   den Kreditbericht als Textdatei
  --bxp DATEI.BXP   den Kreditbericht als Bandix-Datei (für die Vorschau)
  --csv DATEI.csv   die Zahlentabelle wie im Fenster: eine Zeile je Jahr,
                    Spalten durch ";" getrennt, UTF-8
  -h, --help        diese Hilfe zeigen und beenden
  --version         die Version zeigen und beenden

Die Berichte haben die Seite des Druckers "PDF-Datei"; kalvo-kredit fragt
dafür keinen Drucker und keinen Druckdienst.

Beispiel:
  kalvo-kredit --csv tilgung.csv --pdf bericht.pdf hauskauf.KRD

Rückgabewerte:
  0   alle Ausgaben geschrieben
  64  falscher Aufruf
  65  ungültige Eingabe: Kreditdatei fehlt oder ist keine, Überlauf,
      Kredit nicht möglich
  73  eine Ausgabedatei kann nicht geschrieben werden
)";
}

// Ends with a newline, as the help text does.
std::string VersionText() { return std::string("Kalvo-Kredit ") + KK_VERSION + "\n"; }

}  // namespace app
