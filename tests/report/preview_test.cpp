// The preview window over a page store that the test fills: status texts
// while pages arrive, paging and zoom limits, the keyboard, the zoom modes'
// numbers, the page image's sheet, border and shadow, save, load and close.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScrollBar>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "report/bx_printer.h"
#include "report/errors.h"
#include "report/preview/export_choices.h"
#include "report/preview/preview_glyphs.h"
#include "report/preview/preview_image.h"
#include "report/preview/preview_view.h"
#include "report/preview/standard_preview.h"
#include "support/recorded_messages.h"
#include "support/scripted_file_dialogs.h"
#include "support/test_application.h"
#include "ui/error_report.h"

namespace report {
namespace {

// A screen store with no printers and a title, which the preview window shows as its caption.
std::shared_ptr<TBXPrinter> NewStore() {
  auto store = std::make_shared<TBXPrinter>(TBXDestination::Screen, ui::PrinterList{});
  store->SetTitle("Kreditverlauf");
  return store;
}

// Begins page `page` with its number written on it.
void DrawPage(TBXPrinter& store, int page) {
  // NewPage comes before PageCanvas because the canvas drawn on belongs to the page just begun;
  // positions are native units converted by DeviceX and DeviceY.
  store.NewPage();
  ui::Canvas& canvas = *store.PageCanvas();
  canvas.SetFont(ui::MakeFont("Arial", 12));
  canvas.TextOut({store.DeviceX(200), store.DeviceY(200)}, "Seite " + std::to_string(page));
}

// Draws a whole document between BeginDoc and EndDoc, so the preview opens on finished pages.
void Fill(TBXPrinter& store, int pages) {
  store.BeginDoc();
  for (int page = 1; page <= pages; ++page) {
    DrawPage(store, page);
  }
  store.EndDoc();
}

std::string StatusText(TBXStandardPreview& window) { return window.Status().text().toStdString(); }

class Preview : public ::testing::Test {
 protected:
  void SetUp() override { ui::TestApplication(); }
  // Closing, then delivering deferred deletes, destroys the window before the next test; window_
  // is a QPointer, so it becomes null once the window is gone.
  void TearDown() override {
    if (window_) {
      window_->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  TBXStandardPreview& Open(std::shared_ptr<TBXPrinter> store) {
    // The window is not owned by a smart pointer here; TearDown closes it.
    window_ = new TBXStandardPreview(std::move(store));
    return *window_;
  }

  static void Key(TBXStandardPreview& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Sent to the page view: the window sees keys before its controls.
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    // sendEvent delivers at once, so the view has changed by the time Key returns.
    QCoreApplication::sendEvent(window.Preview().viewport(), &event);
  }

  QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

  QPointer<TBXStandardPreview> window_;
  QTemporaryDir dir_;
};

TEST_F(Preview, StatusFollowsThePagesAsTheyArrive) {
  auto store = NewStore();
  TBXStandardPreview& window = Open(store);
  EXPECT_EQ(window.windowTitle().toStdString(), "Kreditverlauf");
  EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
  EXPECT_TRUE(store->ShowingPreview());
  EXPECT_EQ(StatusText(window), kPreviewWorking);

  store->BeginDoc();
  DrawPage(*store, 1);
  QCoreApplication::processEvents();
  // The document is still open: page 1 is being drawn, yet the status already counts it while the
  // view has no page image.
  window.UpdateStatus();
  EXPECT_EQ(StatusText(window), "Page 1 of 1");  // the page being drawn counts
  EXPECT_FALSE(window.Preview().Image().HasPage());

  // The user zooms to 100 % before page 1 arrives; the page comes at width.
  window.ZoomTo100Click();
  DrawPage(*store, 2);
  DrawPage(*store, 3);
  QCoreApplication::processEvents();
  EXPECT_TRUE(window.Preview().Image().HasPage());
  // The 100 % click does not stick: the first page shown arrives in width mode, and the
  // ZoomToWidth button is checked to match.
  EXPECT_EQ(window.Preview().ZoomMode(), TBXZoomMode::Width);
  EXPECT_TRUE(window.findChild<QAbstractButton*>("ZoomToWidth")->isChecked());
  EXPECT_EQ(StatusText(window), "Page 1 of 3");
  store->EndDoc();

  // Progress below 100 shows the bar with that value; 100 hides it.
  store->SetProgress(40);
  QCoreApplication::processEvents();
  EXPECT_FALSE(window.ProgressBar().isHidden());
  EXPECT_EQ(window.ProgressBar().value(), 40);
  store->SetProgress(100);
  QCoreApplication::processEvents();
  EXPECT_TRUE(window.ProgressBar().isHidden());
}

TEST_F(Preview, PagingAndZoomStayInTheirLimits) {
  auto store = NewStore();
  Fill(*store, 3);
  TBXStandardPreview& window = Open(store);
  TBXPreview& view = window.Preview();
  struct Step {
    const char* what;
    std::function<void()> act;
    int page;
  };
  // Each step starts where the previous one left the view, so order matters: Prev on page 1 and
  // Next on page 3 must stay put.
  const Step steps[] = {
      {"previous on page 1", [&] { window.PrevPageClick(); }, 1},
      {"next", [&] { window.NextPageClick(); }, 2},
      {"last", [&] { window.LastPageClick(); }, 3},
      {"next on the last page", [&] { window.NextPageClick(); }, 3},
      {"first", [&] { window.FirstPageClick(); }, 1},
      {"Page Down", [&] { Key(window, Qt::Key_PageDown); }, 2},
      {"Page Up", [&] { Key(window, Qt::Key_PageUp); }, 1},
      {"Ctrl+Page Down", [&] { Key(window, Qt::Key_PageDown, Qt::ControlModifier); }, 3},
      {"Ctrl+Page Up", [&] { Key(window, Qt::Key_PageUp, Qt::ControlModifier); }, 1},
      {"Ctrl+Shift+Page Down", [&] { Key(window, Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier); }, 2},
      {"End", [&] { Key(window, Qt::Key_End); }, 3},
      {"Home", [&] { Key(window, Qt::Key_Home); }, 1},
  };
  for (const Step& step : steps) {
    step.act();
    // After every step the view's page and the status agree, and the image still holds a page.
    EXPECT_EQ(view.PageNumber(), step.page) << step.what;
    EXPECT_EQ(StatusText(window), "Page " + std::to_string(step.page) + " of 3") << step.what;
    EXPECT_TRUE(view.Image().HasPage()) << step.what;
  }

  // Zooms of 1, 2001, 0 and -5 are ignored and keep 150, while 2 is accepted below.
  view.SetZoom(150);
  for (int zoom : {1, 2001, 0, -5}) {
    view.SetZoom(zoom);
    EXPECT_EQ(view.Zoom(), 150) << zoom;
  }
  view.SetZoom(2);
  // The image is the sheet plus 4 pixels of border and shadow; a zoom set by number switches the
  // mode to Fixed.
  EXPECT_EQ(view.Image().width(), 16 + 4);  // 794 x 2 % = 15.9
  EXPECT_EQ(view.ZoomMode(), TBXZoomMode::Fixed);
}

TEST_F(Preview, ZoomModesFollowTheView) {
  auto store = NewStore();
  Fill(*store, 1);
  TBXPreview view;
  view.resize(800, 600);
  view.show();
  view.Bind(store);
  // A4 portrait at 96 pixels per inch is 794 x 1123 pixels.
  view.ZoomToFit();
  // Fit picks 51 for an 800 x 600 view, so the sheet is 405 x 572 plus the 4 frame pixels.
  EXPECT_EQ(view.Zoom(), 51);
  EXPECT_EQ(view.ZoomMode(), TBXZoomMode::Fit);
  EXPECT_EQ(view.Image().size(), QSize(405 + 4, 572 + 4));
  // Centred: (800 - 409) / 2 and (600 - 576) / 2.
  EXPECT_EQ(view.Image().pos(), QPoint(195, 12));
  // Resizing keeps the mode, so fit is worked out again: 102 at 1600 x 1200, about twice 51.
  view.resize(1600, 1200);  // re-applies the mode
  EXPECT_EQ(view.Zoom(), 102);
  view.ZoomToWidth();
  EXPECT_EQ(view.Zoom(), 181);  // 1600 / 794 x 90
  // Width mode is recomputed too: 800 / 794 x 90 gives 91.
  view.resize(800, 600);
  EXPECT_EQ(view.Zoom(), 91);
  EXPECT_EQ(view.ZoomMode(), TBXZoomMode::Width);
  // Scrolling down keeps the page where the centring put it across.
  const int x = view.Image().x();
  EXPECT_EQ(x, (view.viewport()->width() - view.Image().width()) / 2);
  // Scrolling moves the image up by the scroll value while x stays centred.
  view.verticalScrollBar()->setValue(100);
  EXPECT_EQ(view.Image().pos(), QPoint(x, -100));
  view.SetZoom(90);  // a new zoom starts at the top again
  EXPECT_EQ(view.verticalScrollBar()->value(), 0);
}

TEST_F(Preview, PageIsASheetWithBorderAndShadowPaintedFromItsImage) {
  auto store = NewStore();
  store->BeginDoc();
  store->NewPage();
  store->PageCanvas()->SetBrush({ui::clRed});
  store->PageCanvas()->FillRect({300, 300, 400, 400});
  store->EndDoc();
  TBXPreview view;
  view.resize(400, 300);
  view.Bind(store);
  view.SetZoom(50);
  TBXPreviewImage& image = view.Image();
  // Rendered returns the painted image, frame included, so pixels can be checked without showing
  // the view.
  const QImage pixels = *image.Rendered();
  const int w = pixels.width();
  const int h = pixels.height();
  // At zoom 50 the 794-pixel sheet is 397 wide, plus the 4 frame pixels.
  ASSERT_EQ(w, 397 + 4);
  const QRgb black = qRgb(0, 0, 0);
  const QRgb white = qRgb(255, 255, 255);
  struct Pixel {
    const char* what;
    int x, y;
    QRgb color;
  };
  // Border along the edges, white sheet up to w - 4 and h - 4, the red rectangle drawn at 300 to
  // 400 shown at about half size, and the shadow in the last row and column.
  const Pixel expected[] = {
      {"border top left", 0, 0, black},     {"border bottom", w / 2, h - 3, black},
      {"border right", w - 3, h / 2, black}, {"sheet", 5, 5, white},
      {"sheet's last pixel", w - 4, h - 4, white}, {"page content", 175, 175, qRgb(255, 0, 0)},
      {"shadow right", w - 1, 2, black},    {"shadow bottom", 2, h - 1, black},
  };
  for (const Pixel& p : expected) {
    EXPECT_EQ(pixels.pixel(p.x, p.y), p.color) << p.what;
  }
  // The corners the shadow leaves out show the view, not the sheet.
  EXPECT_NE(pixels.pixel(w - 1, 0), black);
  EXPECT_NE(pixels.pixel(w - 1, 0), white);

  // Painting again replays nothing; a new zoom or page replays once.
  const int replays = image.ReplayCount();
  // repaint and Rendered reuse the cached image; only after SetZoom does the next Rendered replay
  // the page, once for two calls.
  image.repaint();
  image.Rendered();
  EXPECT_EQ(image.ReplayCount(), replays);
  view.SetZoom(60);
  image.Rendered();
  image.Rendered();
  EXPECT_EQ(image.ReplayCount(), replays + 1);
}

TEST_F(Preview, SaveOffersTheReportFileAndTheExports) {
  auto store = NewStore();
  Fill(*store, 2);
  TBXStandardPreview& window = Open(store);
  testsupport::ScriptedFileDialogs dialogs;

  // The dialog filter joins each description and pattern with |; with no export choices only the
  // report file is offered.
  EXPECT_EQ(TBXStandardPreview::SaveFilter(), "Bandix file(*.BXP)|*.BXP");
  dialogs.nextAnswer = Path("saved.bxp").toStdString();
  // The scripted dialog answers saved.bxp, and SaveClick writes the store there as a report file
  // with BXP as default extension.
  window.SaveClick();
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].defaultExtension, "BXP");
  EXPECT_TRUE(QFile::exists(Path("saved.bxp")));

  std::string exportedTo;
  // exportTo is replaced, so the export only records the filter's file name and writes nothing.
  store->Actions().exportTo = [&](TBXExportFilter& filter) { exportedTo = filter.FileName(); };
  SetExportChoices({{"Text file", "TXT", [](const std::string& file) {
                       return std::make_unique<TBXExportFilter>(file);
                     }}});
  EXPECT_EQ(TBXStandardPreview::SaveFilter(), "Bandix file(*.BXP)|*.BXP|Text file (*.TXT)|*.TXT");
  dialogs.nextAnswer = Path("report.txt").toStdString();
  // Filter index 2 is the second pair in SaveFilter, the text export, so SaveClick builds a filter
  // for report.txt and hands it to exportTo.
  dialogs.nextFilterIndex = 2;
  window.SaveClick();
  // Export choices are shared by every window and by SaveFilter, so they are reset for later
  // tests.
  SetExportChoices({});
  EXPECT_EQ(exportedTo, Path("report.txt").toStdString());
  EXPECT_FALSE(QFile::exists(Path("report.txt")));  // the filter writes, not the preview
}

TEST_F(Preview, LoadRefusesMissingAndDamagedFilesAndKeepsThePages) {
  auto saved = NewStore();
  Fill(*saved, 2);
  saved->SaveToFile(Path("two.bxp").toStdString());
  QFile damaged(Path("damaged.bxp"));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  // 200 bytes that cannot be a report file.
  damaged.write(QByteArray(200, '\x07'));
  damaged.close();

  auto store = NewStore();
  Fill(*store, 3);
  TBXStandardPreview& window = Open(store);
  // Page 3 is shown, so the failed loads below can be seen to leave the view where it was.
  window.LastPageClick();
  testsupport::ScriptedFileDialogs dialogs;
  testsupport::RecordedMessages messages;

  dialogs.nextAnswer = Path("missing.bxp").toStdString();
  // A missing file is refused with kFileDoesNotExist after one dialog.
  window.LoadClick();
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].filter, "Bandix file (*.BXP)|*.BXP");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, kFileDoesNotExist);

  dialogs.nextAnswer = Path("damaged.bxp").toStdString();
  // The Load button takes the same path as LoadClick; the damaged file's error is shown as an
  // error report and the store keeps its three pages.
  window.findChild<QAbstractButton*>("Load")->click();
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[1].text, ui::ErrorReportText(kInvalidReportFile));
  EXPECT_EQ(store->PageCount(), 3);
  EXPECT_EQ(StatusText(window), "Page 3 of 3");
  EXPECT_TRUE(window.Preview().Image().HasPage());

  dialogs.nextAnswer = Path("two.bxp").toStdString();
  // A sound file replaces the pages and the view starts again at page 1.
  window.LoadClick();
  EXPECT_EQ(StatusText(window), "Page 1 of 2");
  EXPECT_TRUE(window.Preview().Image().HasPage());
}

TEST_F(Preview, PrintAndPrinterSetupUseTheStoresActions) {
  auto store = NewStore();
  Fill(*store, 1);
  TBXStandardPreview& window = Open(store);
  window.findChild<QAbstractButton*>("PrintSetup")->click();  // none attached: nothing
  int prints = 0;
  int setups = 0;
  // The buttons call what the store's actions hold at click time, so actions attached after
  // opening the window still count.
  store->Actions().print = [&] { ++prints; };
  store->Actions().printerSetup = [&] { ++setups; };
  window.findChild<QAbstractButton*>("Print")->click();
  window.findChild<QAbstractButton*>("PrintSetup")->click();
  EXPECT_EQ(prints, 1);
  EXPECT_EQ(setups, 1);
}

TEST_F(Preview, EveryButtonHasItsOwnGlyph) {
  std::vector<QImage> glyphs;
  // Glyphs are numbered from 0 up to Exit; each must have more than 8 dark pixels at 16 x 16 and
  // differ from every earlier glyph.
  for (int i = 0; i <= static_cast<int>(PreviewGlyph::Exit); ++i) {
    const QImage image = PreviewGlyphIcon(static_cast<PreviewGlyph>(i)).pixmap(16, 16).toImage();
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        // A pixel counts as ink when it is at least half opaque and darker than mid grey.
        ink += qAlpha(image.pixel(x, y)) >= 128 && qGray(image.pixel(x, y)) < 128;
      }
    }
    EXPECT_GT(ink, 8) << "glyph " << i;
    for (size_t other = 0; other < glyphs.size(); ++other) {
      EXPECT_NE(image, glyphs[other]) << "glyphs " << other << " and " << i;
    }
    glyphs.push_back(image);
  }
}

TEST_F(Preview, ClosingReleasesTheStoreAndCancelsItsRun) {
  auto store = NewStore();
  int afterPreview = 0;
  // Counts how often the store's after-preview action runs.
  store->Actions().afterPreview = [&] { ++afterPreview; };
  store->BeginDoc();
  DrawPage(*store, 1);
  // The document is left open, so closing the window must cancel the run.
  window_ = ShowStandardPreview(store);
  EXPECT_TRUE(window_->isVisible());
  QCoreApplication::processEvents();
  Key(*window_, Qt::Key_Escape);  // through the close button
  // Delivering deferred deletes destroys the window, which clears the QPointer.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window_.isNull());
  EXPECT_FALSE(store->ShowingPreview());
  EXPECT_TRUE(store->Cancelled());
  EXPECT_EQ(afterPreview, 1);
  EXPECT_EQ(store.use_count(), 1);  // the window let its store go
}

}  // namespace
}  // namespace report
