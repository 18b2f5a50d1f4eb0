// The program's own start-up, ended at the first paint of its main window.

#include "app/program.h"
#include "first_paint_exit.h"
#include "ui/application.h"

int main(int argc, char** argv) {
  ui::Application application(argc, argv);
  app::Program program;
  FirstPaintExit probe;
  program.Kredit_Rechner.installEventFilter(&probe);
  program.Kredit_Rechner.show();
  return application.exec();
}
