#include "ui/message_box.h"

#include <QMessageBox>
#include <QString>

#include "ui/installed_hook.h"

namespace ui {
namespace {

// The toolkit's modal message box. Without a parent it is centred on the
// screen; the OK button is its only button.
class ModalMessagePresenter : public MessagePresenter {
 public:
  void Show(const Message& message) override {
    QMessageBox box(message.icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                    QString::fromStdString(message.title), QString::fromStdString(message.text),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
  }
};

}  // namespace

MessagePresenter* SetMessagePresenter(MessagePresenter* presenter) { return InstallHook(presenter); }

void ShowMessageWindow(const Message& message) {
  if (MessagePresenter* presenter = InstalledHook<MessagePresenter>()) {
    presenter->Show(message);
    return;
  }
  ModalMessagePresenter().Show(message);
}

void ShowMessage(const std::string& text) {
  ShowMessageWindow({kApplicationTitle, text, MessageIcon::None});
}

}  // namespace ui
