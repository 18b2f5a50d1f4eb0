// Kalvo-Kredit: starts the loan calculator and runs until its main window
// closes.

#include "app/program.h"
#include "ui/application.h"

int main(int argc, char** argv) {
  ui::Application application(argc, argv);
  app::Program program;
  program.Kredit_Rechner.show();
  return application.exec();
}
