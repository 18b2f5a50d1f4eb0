#pragma once
// TBXPreview: the scrollable page view of the preview window. It shows one
// page of a page store through its page image, zooms (fit the whole page,
// fit the page's width, or a fixed percentage from 2 to 2000), centres the
// page when it is smaller than the view, and follows the store's run: it is
// the store's progress receiver while bound, so pages show as they finish.

#include <QScrollArea>
#include <functional>
#include <memory>

#include "report/progress_receiver.h"
#include "ui/canvas.h"

namespace report {

class TBXPrinter;
class TBXPreviewImage;

enum class TBXZoomMode { Fit = 0, Width = 1, Fixed = 2 };

inline constexpr int kMinZoom = 2;
inline constexpr int kMaxZoom = 2000;

class TBXPreview : public QScrollArea, public TBXProgressReceiver {
 public:
  explicit TBXPreview(QWidget* parent = nullptr);
  // Unbinds from the store.
  ~TBXPreview() override;

  // ---- Properties ----------------------------------------------------------

  const std::shared_ptr<TBXPrinter>& Store() const { return store_; }
  int PageNumber() const { return pageNumber_; }
  // Goes to page n, the scroll bars to 0. Ignored for the page already
  // shown, for n below 1 or above the store's page count, and without a
  // store.
  void SetPageNumber(int n);
  int Zoom() const { return zoom_; }
  // Percent, 2 to 2000 (others are ignored); the mode becomes fixed.
  void SetZoom(int zoom);
  TBXZoomMode ZoomMode() const { return zoomMode_; }
  TBXPreviewImage& Image() { return *image_; }

  // ---- Operations ----------------------------------------------------------

  // Shows `store`, from page 1: the view becomes its progress receiver and
  // the store knows a preview is showing. A store bound before is let go.
  void Bind(std::shared_ptr<TBXPrinter> store);
  // Lets the store go; when the view was its receiver, the store's preview
  // stops showing (a running report is cancelled).
  void Unbind();
  // Page 1 again after the store's pages were replaced (a loaded file).
  void ShowFirstPage();
  void ZoomToFit();
  void ZoomToWidth();

  // ---- Events --------------------------------------------------------------

  // A page of the store has been finished.
  std::function<void(int page)> OnPageAvailable;
  // The run reports its progress in percent.
  std::function<void(int percent)> OnProgressUpdate;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  // ---- From the store, as its progress receiver --------------------------------

  void PageFinished(int page) override;
  void ProgressUpdate(int percent) override;

  // Zoom 2 to 2000 in `mode`, laid out; other zooms change nothing.
  void ApplyZoom(int zoom, TBXZoomMode mode);
  void ShowPage(int n);
  // Fit or width again for the view's size and the store's paper.
  void ApplyZoomMode();
  // The store's oriented paper in screen pixels.
  ui::Size PaperPixels() const;
  void Layout();
  void ScrollToOrigin();
  void PlaceImage();

  std::shared_ptr<TBXPrinter> store_;
  TBXPreviewImage* image_;  // owned by the scroll area
  int pageNumber_ = 1;
  int zoom_ = 100;
  TBXZoomMode zoomMode_ = TBXZoomMode::Fixed;
};

}  // namespace report
