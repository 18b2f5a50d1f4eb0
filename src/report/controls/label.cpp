/*
 * Turns a label's caption, or its Lines when the caption is empty, into printed lines and puts
 * them on the run's page canvas or hands them to the export filter. RebuildLines measures text on
 * the host's measuring canvas, or on a canvas of its own outside a report, and passes that
 * measurement to BuildLabelLines. With auto size, it then resizes the label to the lines.
 * RenderOnPage can swap in the text that OnPrint returns for a single print. PrintLines fills the
 * background, applies the frame inset and the alignment, then steps down the lines, asking the
 * parent band to stretch when a line would pass the bottom.
 */
#include "report/controls/label.h"

#include <algorithm>

#include "base/rounding.h"
#include "report/bx_printer.h"
#include "report/controls/label_lines.h"
#include "report/export_filter.h"
#include "ui/recording_canvas.h"

namespace report {
namespace {

// A label outside any report measures on a screen-like canvas of its own.
ui::Canvas& LooseMeasureCanvas() {
  // One static canvas serves every label that has no host, so their measurements all rest on its
  // default options.
  static ui::RecordingCanvas canvas(ui::RecordingCanvas::Options{});
  return canvas;
}

ui::HAlign TextAlignment(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::taRightJustify:
      return ui::HAlign::Right;
    case TAlignment::taCenter:
      return ui::HAlign::Center;
    case TAlignment::taLeftJustify:
      break;
  }
  return ui::HAlign::Left;
}

ui::Canvas& MeasureCanvasOf(const TBXControlHost* host) {
  return host != nullptr ? host->MeasureCanvas() : LooseMeasureCanvas();
}

}  // namespace

TBXLabel::TBXLabel() : font_(ui::MakeFont("Arial", 10, ui::clWindowText)) {}

void TBXLabel::SetName(std::string name) {
  // This is checked before the name changes, because afterwards Name() already returns the new
  // name.
  const bool captionFollows = caption_.empty() || caption_ == Name();
  TBXPrintable::SetName(name);
  if (captionFollows) {
    SetCaption(std::move(name));
  }
}

void TBXLabel::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  RebuildLines();
}

const ui::Font& TBXLabel::Font() const {
  if (parentFont_ && Parent() != nullptr) {
    return Parent()->ParentFont();
  }
  return font_;
}

void TBXLabel::SetFont(const ui::Font& font) {
  font_ = font;
  parentFont_ = false;
  RebuildLines();
}

void TBXLabel::SetParentFont(bool parentFont) {
  // When ParentFont is switched off, the parent's current font is copied in, so the label keeps
  // the font it was showing.
  if (!parentFont && parentFont_ && Parent() != nullptr) {
    font_ = Parent()->ParentFont();
  }
  parentFont_ = parentFont;
  RebuildLines();
}

void TBXLabel::ParentFontChanged() {
  if (parentFont_) {
    RebuildLines();
  }
}

void TBXLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  RebuildLines();
}

void TBXLabel::BoundsChanged() {
  TBXPrintable::BoundsChanged();
  // ApplyAutoSize's own SetPixel calls land here; without this guard they would mark the lines
  // they just built as invalid.
  if (!resizing_) {
    linesValid_ = false;
  }
}

int TBXLabel::MeasureWidth(std::string_view text) const {
  ui::Canvas& canvas = MeasureCanvasOf(Host());
  canvas.SetFont(Font());
  // One pixel is added and the result is scaled by the zoom; for example, width 49 at zoom 200
  // gives MulDiv(50, 200, 100) = 100.
  return base::MulDiv(canvas.TextWidth(text) + 1, Size.Zoom(), 100);
}

int TBXLabel::MeasureLineHeight() const {
  ui::Canvas& canvas = MeasureCanvasOf(Host());
  canvas.SetFont(Font());
  return canvas.TextHeight("A");
}

void TBXLabel::RebuildLines() {
  // Without a parent nothing is rebuilt, and the lines and their validity stay as they were.
  if (Parent() == nullptr) {
    return;
  }
  lines_.clear();
  const LabelLineRules rules{autoSize_, WordWrap, WidthPixels()};
  const TextMeasure measure = [this](std::string_view text) { return MeasureWidth(text); };
  if (!caption_.empty()) {
    lines_ = BuildLabelLines(caption_, rules, measure);
  } else {
    // Each entry of Lines is built on its own and the results are joined in order.
    for (const std::string& text : Lines) {
      for (std::string& line : BuildLabelLines(text, rules, measure)) {
        lines_.push_back(std::move(line));
      }
    }
  }
  if (autoSize_ && Host() != nullptr) {
    ApplyAutoSize();
  }
  linesValid_ = true;
}

void TBXLabel::ApplyAutoSize() {
  // The resize below fires BoundsChanged, so this stops the call from re-entering itself.
  if (resizing_) {
    return;
  }
  resizing_ = true;
  int width = 0;
  for (const std::string& line : lines_) {
    width = std::max(width, MeasureWidth(line));
  }
  width += (Frame.DrawLeft ? Frame.Width : 0) + (Frame.DrawRight ? Frame.Width : 0);
  const int oldWidth = WidthPixels();
  // Right alignment keeps the right edge where it was and centring keeps the middle; for example,
  // when the width goes from 100 to 60, a centred label's left moves by 20.
  if (Alignment() == TAlignment::taRightJustify) {
    SetPixel(TBXPrintableSize::kLeft, LeftPixels() + oldWidth - width);
  } else if (Alignment() == TAlignment::taCenter) {
    SetPixel(TBXPrintableSize::kLeft, LeftPixels() + (oldWidth - width) / 2);
  }
  SetPixel(TBXPrintableSize::kWidth, width);
  // The height is raised, never lowered, to one line of text at the zoom plus one pixel.
  const int minimumHeight = MeasureLineHeight() * Size.Zoom() / 100 + 1;
  if (HeightPixels() < minimumHeight) {
    SetPixel(TBXPrintableSize::kHeight, minimumHeight);
  }
  resizing_ = false;
}

void TBXLabel::RenderOnPage(long double offsetX, long double offsetY) {
  if (!Enabled || RunStore() == nullptr || RunStore()->PageCanvas() == nullptr) {
    return;
  }
  ui::Canvas& canvas = *RunStore()->PageCanvas();
  canvas.SetFont(Font());
  if (OnPrint && !caption_.empty()) {
    std::string text = caption_;
    OnPrint(*this, text);
    // The changed text is printed from freshly built lines, then the caption and its lines are
    // restored, even when printing throws.
    if (text != caption_) {
      std::string kept = std::exchange(caption_, std::move(text));
      RebuildLines();
      try {
        PrintLines(offsetX, offsetY);
      } catch (...) {
        caption_ = std::move(kept);
        RebuildLines();
        throw;
      }
      caption_ = std::move(kept);
      RebuildLines();
      return;
    }
  } else {
    RebuildLines();
  }
  PrintLines(offsetX, offsetY);
}

void TBXLabel::PrintLines(long double offsetX, long double offsetY) {
  TBXPrinter& store = *RunStore();
  const ui::Font& font = Font();
  store.PageCanvas()->SetFont(font);
  // This is the line height in native units, the device text height divided by the vertical
  // factor.
  const long double lineHeight = store.PageCanvas()->TextHeight("W") / store.VerticalFactor();
  TBXExportFilter* filter = Host() != nullptr ? Host()->ExportFilter() : nullptr;

  long double x = offsetX + NativeLeft();
  long double y = offsetY + NativeTop();
  long double limit = y + NativeHeight() + 1;
  const auto fill = [this, &store](long double left, long double top, long double height) {
    ui::Canvas& canvas = *store.PageCanvas();
    canvas.SetPen({Color, 0, ui::PenStyle::Solid, ui::PenMode::Copy});
    canvas.SetBrush({Color, ui::BrushStyle::Solid});
    canvas.FillRect({store.DeviceX(left), store.DeviceY(top), store.DeviceX(left + NativeWidth()),
                     store.DeviceY(top + height)});
  };
  if (!Transparent) {
    fill(x, y, NativeHeight());
  }
  if (!autoSize_ && Frame.Present()) {
    // The inset is the frame width in points, rounded to whole native units; it applies only
    // without auto size.
    const long double inset = base::RoundHalfEven<int>(Frame.Width * 254.0L / 72.0L);
    y += Frame.DrawTop ? inset : 0;
    x += Frame.DrawLeft ? inset : 0;
  }
  // This is taken before the alignment moves x, so background fills always start at the label's
  // left side.
  const long double left = x;  // where a stretched line's background starts
  const ui::HAlign alignment = TextAlignment(Alignment());
  if (Alignment() == TAlignment::taRightJustify) {
    x += NativeWidth();
    if (font.style.italic) {
      // Room for the slant of the last character.
      ui::Canvas& measure = MeasureCanvasOf(Host());
      measure.SetFont(font);
      // Right-aligned italic text is pulled in by one space plus one, so the slant of the last
      // character stays inside the label.
      x -= measure.TextWidth(" ") + 1;
    }
  } else if (Alignment() == TAlignment::taCenter) {
    x += NativeWidth() / 2;
  }
  const auto selectText = [&store, &font, alignment] {
    ui::Canvas& canvas = *store.PageCanvas();
    canvas.SetFont(font);
    canvas.SetBackgroundMode(ui::BackgroundMode::Transparent);
    canvas.SetTextAlign({alignment, ui::VAlign::Top});
  };
  selectText();
  long double fillLeft = left;
  for (const std::string& line : lines_) {
    if (y + lineHeight > limit) {
      // Without a band that can stretch, the lines that do not fit are dropped.
      if (!AutoStretch || Parent() == nullptr || !Parent()->CanStretch()) {
        break;
      }
      const TBXStretch stretch = Parent()->Stretch(lineHeight);
      x += stretch.dx;
      fillLeft += stretch.dx;
      if (stretch.newPage) {
        y = stretch.y;
        selectText();
      }
      // After a stretch, the limit lets exactly one more line through before the band has to grow
      // again.
      limit = y + lineHeight;
      if (!Transparent) {
        fill(fillLeft, y, lineHeight);
        // The fill changed the pen and brush, so the text settings are selected again.
        selectText();
      }
    }
    // The export filter receives empty lines too; the page skips them, since they draw nothing.
    if (filter != nullptr) {
      filter->TextOut(x, y, font, Color, alignment, line);
    } else if (!line.empty()) {
      store.PageCanvas()->TextOut({store.DeviceX(x), store.DeviceY(y)}, line);
    }
    y += lineHeight;
  }
  store.PageCanvas()->ClipToDevice();
  DrawFrame(offsetX, offsetY);
}

}  // namespace report
