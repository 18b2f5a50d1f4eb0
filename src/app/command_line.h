#pragma once
// The program's command line. Without options it opens the main window,
// with a settings file (*.KRD) loaded when one is named, as a file manager
// starts it. With one or more output options it computes the loan of the
// named settings file and writes the outputs without any window:
//
//   kalvo-kredit [--pdf OUT.pdf] [--txt OUT.txt] [--bxp OUT.BXP]
//                [--csv OUT.csv] FILE.KRD
//   kalvo-kredit --help | --version
//
// An option's file may also follow an equals sign (--csv=OUT.csv); "--"
// ends the options.

#include <optional>
#include <string>
#include <vector>

namespace app {

// The exit codes, after the common system convention for command-line
// tools, so scripts can tell a wrong call from bad input and from an
// output that cannot be written.
enum ExitCode : int {
  kExitOk = 0,
  kExitUsage = 64,        // unknown option, missing file name, ...
  kExitBadInput = 65,     // settings file missing or foreign, overflow, loan impossible
  kExitCannotWrite = 73,  // an output file cannot be written
};

// The outputs the program can write, in the order it writes them.
enum class OutputKind { kCsv, kTxt, kBxp, kPdf };

struct OutputRequest {
  OutputKind kind;
  std::string fileName;
};

struct CommandLine {
  enum class Mode { kWindow, kFiles, kHelp, kVersion, kUsageError };
  Mode mode = Mode::kWindow;
  // The settings file; empty in window mode when none is named.
  std::string settingsFile;
  std::vector<OutputRequest> outputs;
  // What is wrong with the call (kUsageError), in German.
  std::string error;
};

// `arguments` without the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The option as it is typed, e.g. "--pdf".
std::string OptionName(OutputKind kind);

std::string HelpText();
std::string VersionText();

}  // namespace app
