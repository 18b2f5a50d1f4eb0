#pragma once
// What printable controls need of the report and the band that hold them
// while a report runs: the page store to draw on, the screen-compatible
// canvas that measures text, the export filter of an export run, and the
// band's stretching when a label's lines run past its bottom.

#include "report/units.h"
#include "ui/canvas.h"
#include "ui/font.h"

namespace report {

class TBXExportFilter;
class TBXPrinter;

// Where a stretched label goes on. Without a break its lines simply go on
// below; after a break to a new page or column (newPage) they continue at y,
// shifted across by dx (both native units).
struct TBXStretch {
  long double dx = 0;
  long double y = 0;
  bool newPage = false;
};

// The report a control belongs to.
class TBXControlHost : public TBXParentReport {
 public:
  // The page store of the run; null between runs.
  virtual TBXPrinter* Store() const = 0;
  // Text is measured here, as on the screen.
  virtual ui::Canvas& MeasureCanvas() const = 0;
  virtual int ReportZoom() const = 0;
  virtual const ui::Font& ReportFont() const = 0;
  // The filter of an export run (labels hand it their lines instead of
  // drawing them); null otherwise.
  virtual TBXExportFilter* ExportFilter() const = 0;

 protected:
  ~TBXControlHost() = default;
};

// A band, or the report itself for controls placed directly on it.
class TBXControlParent {
 public:
  virtual TBXControlHost* Host() const = 0;
  // Native units.
  virtual long double ClientWidth() const = 0;
  virtual const ui::Font& ParentFont() const = 0;
  // Grows the band by h (native) while it prints; nothing for the report.
  virtual bool CanStretch() const { return false; }
  virtual TBXStretch Stretch(long double h) { (void)h; return {}; }

 protected:
  ~TBXControlParent() = default;
};

}  // namespace report
