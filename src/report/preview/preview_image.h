#pragma once
// TBXPreviewImage: the one page the preview shows, as a white sheet with a
// one-pixel black border and a two-pixel shadow at the right and the
// bottom. The page is replayed once per page and size into an off-screen
// image; paints copy that image, so scrolling and exposing cost no replay.

#include <QWidget>
#include <memory>
#include <optional>

#include "ui/bitmap.h"
#include "ui/picture.h"

namespace report {

class TBXPrinter;

class TBXPreviewImage : public QWidget {
 public:
  explicit TBXPreviewImage(QWidget* parent = nullptr);
  ~TBXPreviewImage() override;

  // ---- Properties ----------------------------------------------------------

  void SetStore(TBXPrinter* store) { store_ = store; }
  int PageNumber() const { return pageNumber_; }
  // Whether the store gave an image for the page number.
  bool HasPage() const { return page_.has_value(); }
  // The zoom the image was last laid out for.
  int LaidOutZoom() const { return laidOutZoom_; }
  void SetLaidOutZoom(int zoom) { laidOutZoom_ = zoom; }

  // ---- Operations ----------------------------------------------------------

  // Drops the image shown and takes page n of the store (none when the store
  // has none for n); repaints.
  void LoadPage(int n);
  // How often a page was replayed into the off-screen image so far.
  int ReplayCount() const { return replayCount_; }
  // The page as painted at the current size (without a page: nothing).
  std::optional<QImage> Rendered();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Draws sheet, page, border and shadow into the off-screen image when
  // it is missing or has another size.
  void EnsureRendered();

  TBXPrinter* store_ = nullptr;
  int pageNumber_ = 0;
  std::optional<ui::Picture> page_;
  int laidOutZoom_ = 100;
  std::unique_ptr<ui::Bitmap> rendered_;
  int replayCount_ = 0;
};

}  // namespace report
