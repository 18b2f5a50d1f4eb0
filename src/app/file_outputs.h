#pragma once
// The program without a window: computes the loan of a settings file
// through the same calculation as the main window and writes the outputs
// the command line asks for. Bad input writes nothing; every output file is
// written whole (beside its name, then renamed) or not at all.

#include <QtGlobal>
#include <ostream>

#include "app/command_line.h"

namespace app {

// Runs a kFiles command line. Each failure is one line on `errors` that
// names the file and the reason; the result is one of the ExitCodes.
int RunWithoutWindow(const CommandLine& line, std::ostream& errors);

// A handler for the toolkit's own messages: only its critical and fatal ones
// reach the standard error output; its notes about the environment would
// read like failures of the run.
void KeepToolkitNotesQuiet(QtMsgType type, const QMessageLogContext& context,
                           const QString& message);

}  // namespace app
