#include "ui/application.h"

#include <QLibraryInfo>

#include "ui/error_report.h"
#include "ui/message_box.h"

namespace ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  // Only the name: a display name would be appended to every window caption.
  setApplicationName(kApplicationTitle);
  if (qtTexts_.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    installTranslator(&qtTexts_);
  }
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ReportCurrentException();
  }
  return false;
}

}  // namespace ui
