// Message windows, the default error report, the application's guard
// around event handlers, the file dialogs, and the German of Qt's own texts.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QObject>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

#include "base/error.h"
#include "ui/application.h"
#include "ui/error_report.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"
#include "support/test_application.h"

namespace ui {
namespace {

// Keeps every message instead of showing a modal window.
class RecordingPresenter : public MessagePresenter {
 public:
  // Keeps what SetMessagePresenter hands back, so the destructor restores that presenter and
  // recorders nest, each active only for its own scope.
  RecordingPresenter() : previous_(SetMessagePresenter(this)) {}
  ~RecordingPresenter() override { SetMessagePresenter(previous_); }
  void Show(const Message& message) override { shown.push_back(message); }

  // Messages in the order Show received them; the tests index into it by that order.
  std::vector<Message> shown;

 private:
  MessagePresenter* previous_;
};

// ErrorReportText adds "." only when the last character compares greater than "." itself, so "!",
// "," , "-" and a space (all below "." in ASCII) stay unchanged, while "5" and "/" get a full
// stop; an empty text stays empty rather than becoming ".".
TEST(ErrorReportTest, AddsAFullStopWhenTheLastCharacterSortsAfterIt) {
  struct Case {
    const char* message;
    const char* shown;
  };
  const Case cases[] = {
      {"Überlauf bei Fließkommaoperation", "Überlauf bei Fließkommaoperation."},
      {"Zahl 5", "Zahl 5."},          // "5" sorts after "."
      {"Pfad /", "Pfad /."},          // so does "/"
      {"Maß", "Maß."},                // and every character beyond ASCII
      {"Fehler!", "Fehler!"},
      {"Ende.", "Ende."},
      {"Wert -", "Wert -"},
      {"Liste,", "Liste,"},
      {"Leerzeichen ", "Leerzeichen "},
      {"", ""},
  };
  for (const Case& c : cases) {
    // Streaming the input names the failing case among the table's rows.
    EXPECT_EQ(ErrorReportText(c.message), c.shown) << c.message;
  }
}

// Both calls go through the installed presenter: a plain message keeps its text as given, even
// ending in "!", and has no icon, while an error report gains a full stop and the Error icon.
TEST(MessageWindowTest, TitledWithTheApplicationTitleWithIconOnlyForErrors) {
  RecordingPresenter presenter;
  ShowMessage("Diese Datei kann nicht gelesen werden!");
  ShowErrorReport("Überlauf bei Fließkommaoperation");
  // Asserted rather than expected, so that indexing shown[1] below never reads past the end.
  ASSERT_EQ(presenter.shown.size(), 2u);
  EXPECT_EQ(presenter.shown[0].title, "Kalvo-Kredit");
  EXPECT_EQ(presenter.shown[0].text, "Diese Datei kann nicht gelesen werden!");
  EXPECT_EQ(presenter.shown[0].icon, MessageIcon::None);
  EXPECT_EQ(presenter.shown[1].title, "Kalvo-Kredit");
  EXPECT_EQ(presenter.shown[1].text, "Überlauf bei Fließkommaoperation.");
  EXPECT_EQ(presenter.shown[1].icon, MessageIcon::Error);
}

// Runs `inspect` on the modal window `show` opens, then closes it.
template <typename Window>
void InspectModal(const std::function<void()>& show, const std::function<void(Window&)>& inspect) {
  // The zero-delay timer fires only once an event loop runs, which happens inside the modal loop
  // that show() starts, so it must be queued before show(); if no window of the expected kind
  // appears, seen stays false and the test fails instead of blocking.
  bool seen = false;
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    auto* window = qobject_cast<Window*>(modal);
    if (window == nullptr) {
      // Closing a modal window of another kind lets show() return, so the test reports a failure
      // instead of hanging.
      if (modal != nullptr) {
        modal->close();  // not the window expected, but never hang
      }
      return;
    }
    seen = true;
    inspect(*window);
    // Rejecting closes the window as cancelled, which is why the file dialog tests expect no
    // choice afterwards.
    window->reject();
  });
  show();
  EXPECT_TRUE(seen);
}

TEST(MessageWindowTest, TheToolkitsWindowHasTitleTextOneOkButtonAndTheIcon) {
  TestApplication();
  // The message box is a widget and needs the application object that TestApplication provides.
  ASSERT_NE(QCoreApplication::instance(), nullptr);
  InspectModal<QMessageBox>([] { ShowMessage("Diese Datei kann nicht gelesen werden!"); },
                            [](QMessageBox& box) {
                              EXPECT_EQ(box.windowTitle(), "Kalvo-Kredit");
                              EXPECT_EQ(box.text(), "Diese Datei kann nicht gelesen werden!");
                              EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
                              // Asserting exactly one button first keeps buttons()[0] in range.
                              ASSERT_EQ(box.buttons().size(), 1);
                              EXPECT_EQ(box.standardButton(box.buttons()[0]), QMessageBox::Ok);
                            });
  InspectModal<QMessageBox>([] { ShowErrorReport("Überlauf bei Fließkommaoperation"); },
                            [](QMessageBox& box) {
                              EXPECT_EQ(box.text(), "Überlauf bei Fließkommaoperation.");
                              EXPECT_EQ(box.icon(), QMessageBox::Critical);
                            });
}

// Throws from its event handler what the test asks for.
class ThrowingObject : public QObject {
 public:
  // Runs for each User event; a null handler just counts the event.
  std::function<void()> handler;
  // Counted before the handler runs, so events whose handler throws are counted too.
  int handled = 0;

  bool event(QEvent* event) override {
    // Events other than User go to QObject's own handling unchanged.
    if (event->type() != QEvent::User) {
      return QObject::event(event);
    }
    ++handled;
    if (handler) {
      handler();
    }
    return true;
  }
};

TEST(ApplicationTest, ReportsAnErrorLeavingAnEventHandlerAndGoesOn) {
  // The test depends on the application's guard around event handlers; without that application
  // object it cannot run.
  if (TestApplication() == nullptr) {
    GTEST_SKIP() << "another application object runs these tests";
  }
  RecordingPresenter presenter;
  ThrowingObject receiver;
  QEvent event(QEvent::User);

  receiver.handler = [] { throw base::OverflowError(); };
  // The exception leaves the handler, is reported once through the presenter with a full stop and
  // the error icon, and sendEvent returns false instead of the exception propagating.
  EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &event));
  ASSERT_EQ(presenter.shown.size(), 1u);
  EXPECT_EQ(presenter.shown[0].text, "Überlauf bei Fließkommaoperation.");
  EXPECT_EQ(presenter.shown[0].icon, MessageIcon::Error);

  // The next event is delivered as usual, also a posted one.
  receiver.handler = nullptr;
  // After the failure the same object receives events normally again.
  EXPECT_TRUE(QCoreApplication::sendEvent(&receiver, &event));
  QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
  // Delivers the posted event synchronously, without running an event loop.
  QCoreApplication::sendPostedEvents(&receiver);
  // Three deliveries: the one that threw, the sent one and the posted one; the message count stays
  // at one, so only the throw was reported.
  EXPECT_EQ(receiver.handled, 3);
  EXPECT_EQ(presenter.shown.size(), 1u);
}

TEST(FileDialogTest, TheToolkitsDialogsTakeTheOptions) {
  TestApplication();
  ASSERT_NE(QCoreApplication::instance(), nullptr);
  // The filter alternates description and pattern separated by "|", filterIndex counts from 1 (2
  // selects "Alle"), "*.KRD" becomes suffix "KRD", and overwritePrompt leaves DontConfirmOverwrite
  // unset.
  FileDialogOptions options;
  options.title = "Krediteinstellung speichern";
  options.filter = "Kredit|*.KRD|Alle|*.*";
  options.filterIndex = 2;
  options.defaultExtension = "*.KRD";
  options.overwritePrompt = true;
  std::optional<FileChoice> choice;
  InspectModal<QFileDialog>([&] { choice = RunSaveDialog(options); },
                            [](QFileDialog& dialog) {
                              EXPECT_EQ(dialog.windowTitle(), "Krediteinstellung speichern");
                              EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
                              EXPECT_EQ(dialog.nameFilters(), (QStringList{"Kredit (*.KRD)", "Alle (*.*)"}));
                              EXPECT_EQ(dialog.selectedNameFilter(), "Alle (*.*)");
                              EXPECT_EQ(dialog.defaultSuffix(), "KRD");
                              EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
                            });
  // InspectModal rejects the dialog, so no file is chosen.
  EXPECT_FALSE(choice.has_value());

  options.title = "Krediteinstellung laden";
  // The options are reused, so only the title and fileMustExist change, and the open dialog then
  // requires an existing file.
  options.fileMustExist = true;
  InspectModal<QFileDialog>([&] { choice = RunOpenDialog(options); },
                            [](QFileDialog& dialog) {
                              EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
                              EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
                            });
  EXPECT_FALSE(choice.has_value());
}

// The texts of the widgets of a kind in a window, in creation order.
template <typename Widget>
QStringList TextsOf(const QWidget& window) {
  QStringList texts;
  // findChildren searches recursively; widgets with empty text are skipped so only visible
  // captions are compared.
  for (const Widget* widget : window.findChildren<Widget*>()) {
    if (!widget->text().isEmpty()) {
      texts << widget->text();
    }
  }
  return texts;
}

// Qt's own dialogs speak the program's German: the save dialog's labels and
// buttons, and its prompt before an existing file is replaced.
TEST(FileDialogTest, TheToolkitsDialogsAndPromptsAreGerman) {
  TestApplication();
  ASSERT_NE(QCoreApplication::instance(), nullptr);
  // The temporary directory and the empty file in it exist for the whole test, so the save dialog
  // sees an existing name to prompt about.
  QTemporaryDir dir;
  const QString existing = dir.filePath("Kredit.KRD");
  QFile file(existing);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  FileDialogOptions options;
  options.title = "Krediteinstellung speichern";
  options.filter = "Kredit|*.KRD";
  options.overwritePrompt = true;
  options.fileName = existing.toStdString();

  QStringList prompt;
  std::optional<FileChoice> choice;
  InspectModal<QFileDialog>([&] { choice = RunSaveDialog(options); }, [&](QFileDialog& dialog) {
    const QStringList labels = TextsOf<QLabel>(dialog);
    for (const char* label : {"Suchen in:", "Datei&name:", "Dateien des Typs:"}) {
      EXPECT_TRUE(labels.contains(label)) << label << " in " << labels.join(" | ").toStdString();
    }
    const QStringList buttons = TextsOf<QPushButton>(dialog);
    EXPECT_TRUE(buttons.contains("S&peichern")) << buttons.join(" | ").toStdString();
    EXPECT_TRUE(buttons.contains("Abbrechen")) << buttons.join(" | ").toStdString();
    // Confirming the existing name asks first; "No" keeps the dialog open.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // If no message box opened, prompt stays empty and the assertion after the dialog fails.
      if (box == nullptr) {
        return;
      }
      // The prompt's text comes first, followed by its button captions.
      prompt << box->text() << TextsOf<QPushButton>(*box);
      box->button(QMessageBox::No)->click();
    });
    // Clicking Save opens the overwrite prompt in its own modal loop; the timer queued just before
    // fires inside that loop and answers No, the dialog stays open, and InspectModal then rejects
    // it.
    QDialogButtonBox* box = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr);
    box->button(QDialogButtonBox::Save)->click();
  });
  // Declining the overwrite and then cancelling leaves no choice.
  EXPECT_FALSE(choice.has_value());
  ASSERT_FALSE(prompt.isEmpty());
  EXPECT_TRUE(prompt[0].contains("existiert bereits")) << prompt[0].toStdString();
  EXPECT_TRUE(prompt.contains("&Ja")) << prompt.join(" | ").toStdString();
  EXPECT_TRUE(prompt.contains("&Nein")) << prompt.join(" | ").toStdString();
}

// A name typed without extension takes the chosen file type's: switching
// the preview's save dialog to the text file gives "bericht.TXT", not a
// text export named like a saved report.
TEST(FileDialogTest, ATypedNameTakesTheChosenFileTypesExtension) {
  TestApplication();
  QTemporaryDir dir;
  FileDialogOptions options;
  options.title = "Speichern unter";
  options.filter = "Bandix file(*.BXP)|*.BXP|Text file (*.TXT)|*.TXT";
  options.defaultExtension = "BXP";
  options.fileName = dir.filePath("bericht").toStdString();

  // A Down key in the file type box moves from the first filter to the second; Save then accepts
  // the name "bericht" typed without an extension.
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    // A failed ASSERT inside the lambda leaves only the lambda, so RunSaveDialog below still has
    // to be closed by other means.
    ASSERT_NE(dialog, nullptr);
    auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
    ASSERT_NE(types, nullptr);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(types, &down);
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
  });
  const std::optional<FileChoice> choice = RunSaveDialog(options);
  ASSERT_TRUE(choice.has_value());
  // filterIndex counts from 1, so 2 is the text file filter and its extension replaces the default
  // "BXP".
  EXPECT_EQ(choice->filterIndex, 2);
  EXPECT_EQ(QFileInfo(QString::fromStdString(choice->fileName)).fileName().toStdString(), "bericht.TXT");
}

TEST(FileDialogTest, FilterTextAndDefaultExtensionInTheToolkitsForm) {
  // The pattern is added in parentheses after the description unless the description already
  // contains it exactly; "Text (*.txt)" differs in case from "*.TXT", so it still gains "(*.TXT)".
  EXPECT_EQ(ToNameFilters("Kredit|*.KRD"), QStringList{"Kredit (*.KRD)"});
  EXPECT_EQ(ToNameFilters("Bandix file(*.BXP)|*.BXP|Text file (*.TXT)|*.TXT"),
            (QStringList{"Bandix file(*.BXP)", "Text file (*.TXT)"}));
  EXPECT_EQ(ToNameFilters("Text (*.txt)|*.TXT"), QStringList{"Text (*.txt) (*.TXT)"});
  // Patterns separated by ";" are joined with spaces, and a trailing description without a pattern
  // ("Rest") is dropped.
  EXPECT_EQ(ToNameFilters("Bilder|*.png; *.jpg"), QStringList{"Bilder (*.png *.jpg)"});
  EXPECT_EQ(ToNameFilters("Kredit|*.KRD|Rest"), QStringList{"Kredit (*.KRD)"});
  EXPECT_TRUE(ToNameFilters("").isEmpty());

  // A leading "*." or "." is removed, and a bare extension is kept as it is.
  EXPECT_EQ(ToDefaultSuffix("*.KRD"), "KRD");
  EXPECT_EQ(ToDefaultSuffix(".pdf"), "pdf");
  EXPECT_EQ(ToDefaultSuffix("BXP"), "BXP");
  EXPECT_EQ(ToDefaultSuffix(""), "");

  const std::string preview = "Bandix file(*.BXP)|*.BXP|Text file (*.TXT)|*.TXT";
  // The index counts from 1; the chosen filter's first concrete extension wins, and "*.*", "*" or
  // an index past the last filter fall back to the given default, itself stripped of its leading
  // "." (".KRD" gives "KRD").
  EXPECT_EQ(DefaultSuffixFor(preview, 1, "BXP"), "BXP");
  EXPECT_EQ(DefaultSuffixFor(preview, 2, "BXP"), "TXT");
  EXPECT_EQ(DefaultSuffixFor(preview, 3, "BXP"), "BXP");
  EXPECT_EQ(DefaultSuffixFor("Alle|*.*|Bilder|*.png;*.jpg", 1, "KRD"), "KRD");
  EXPECT_EQ(DefaultSuffixFor("Alle|*.*|Bilder|*.png;*.jpg", 2, "KRD"), "png");
  EXPECT_EQ(DefaultSuffixFor("Alle|*", 1, ".KRD"), "KRD");
  // With no default extension no suffix is given, even for a filter with a concrete extension.
  EXPECT_EQ(DefaultSuffixFor(preview, 2, ""), "");
}

}  // namespace
}  // namespace ui
