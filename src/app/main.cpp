// Kalvo-Kredit: starts the loan calculator and runs until its main window
// closes; or, with output options on the command line, computes a settings
// file's loan without a window and writes the outputs.

#include <iostream>

#include "app/command_line.h"
#include "app/file_outputs.h"
#include "app/program.h"
#include "report/export/export_filter_library.h"
#include "ui/application.h"

int main(int argc, char** argv) {
  const app::CommandLine line = app::ParseCommandLine({argv + 1, argv + argc});
  switch (line.mode) {
    case app::CommandLine::Mode::kHelp:
      std::cout << app::HelpText();
      return app::kExitOk;
    case app::CommandLine::Mode::kVersion:
      std::cout << app::VersionText();
      return app::kExitOk;
    case app::CommandLine::Mode::kUsageError:
      std::cerr << "kalvo-kredit: " << line.error << "\n"
                << "Der Aufruf steht unter: kalvo-kredit --help\n";
      return app::kExitUsage;
    case app::CommandLine::Mode::kFiles: {
      // Only files are written: no display is needed, nor asked for, and
      // the standard error output carries the program's own messages only.
      qputenv("QT_QPA_PLATFORM", "offscreen");
      qInstallMessageHandler(app::KeepToolkitNotesQuiet);
      ui::Application application(argc, argv);
      return app::RunWithoutWindow(line, std::cerr);
    }
    case app::CommandLine::Mode::kWindow:
      break;
  }
  ui::Application application(argc, argv);
  // The preview's save dialog offers them; the command line makes its text
  // export itself.
  report::RegisterStandardExportFilters();
  app::Program program;
  // The other windows (About, the preview, the dialogs) show the icon the
  // main window already holds, so its drawing is read once.
  application.setWindowIcon(program.Kredit_Rechner.windowIcon());
  program.Kredit_Rechner.show();
  if (!line.settingsFile.empty()) {
    program.Kredit_Rechner.OpenSettingsFile(line.settingsFile);
  }
  return application.exec();
}
