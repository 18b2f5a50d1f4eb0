#include "ui/painter_canvas.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <algorithm>
#include <optional>

#include "base/scoped_change.h"
#include "ui/qt_font.h"
#include "ui/raster_image.h"

namespace ui {

namespace {

// Qt's form of the dash pattern of a one-pixel styled line.
QList<qreal> DashPattern(PenStyle style) {
  QList<qreal> pattern;
  for (const int length : PenDashes(style)) {
    pattern.append(length);
  }
  return pattern;
}

Qt::BrushStyle QtBrushStyle(BrushStyle style) {
  switch (style) {
    case BrushStyle::Solid:
      return Qt::SolidPattern;
    case BrushStyle::Clear:
      return Qt::NoBrush;
    case BrushStyle::Horizontal:
      return Qt::HorPattern;
    case BrushStyle::Vertical:
      return Qt::VerPattern;
    case BrushStyle::FDiagonal:
      return Qt::FDiagPattern;
    case BrushStyle::BDiagonal:
      return Qt::BDiagPattern;
    case BrushStyle::Cross:
      return Qt::CrossPattern;
    case BrushStyle::DiagCross:
      return Qt::DiagCrossPattern;
  }
  return Qt::SolidPattern;
}

bool IsRaster(const QPaintDevice& device) {
  const int type = device.devType();
  return type == QInternal::Image || type == QInternal::Widget || type == QInternal::Pixmap;
}

// Outline and fill rectangle of a figure whose right and bottom are excluded.
QRect FigureRect(const Rect& r) { return QRect(r.left, r.top, r.Width() - 1, r.Height() - 1); }

// Coordinates the direct writer takes: far beyond any image, yet small
// enough that its integer arithmetic cannot overflow.
bool InRasterRange(std::span<const Point> points) {
  constexpr int kLimit = 1 << 20;
  return std::all_of(points.begin(), points.end(), [](const Point& p) {
    return p.x > -kLimit && p.x < kLimit && p.y > -kLimit && p.y < kLimit;
  });
}

}  // namespace

// Hands the canvas state to the painter, remembering what it was last given
// so unchanged state is not set again for every call.
class PainterCanvas::Applied {
 public:
  Applied(QPainter& painter, bool monochrome, bool raster)
      : painter_(painter), monochrome_(monochrome), raster_(raster) {}

  QColor Color(TColor color) const { return ToQColor(color, monochrome_); }

  // The colour as the direct writer's opaque 0xAARRGGBB, without a QColor.
  uint32_t Argb(TColor color) const {
    const TColor rgb = DeviceRGB(color, monochrome_);
    return 0xFF000000u | uint32_t{RedOf(rgb)} << 16 | uint32_t{GreenOf(rgb)} << 8 | BlueOf(rgb);
  }

  // The direct writer's style of the pen's lines, its colours resolved.
  RasterImage::LineStyle WriterLineStyle(const DeviceState& state) const {
    RasterImage::LineStyle style;
    style.color = Argb(state.pen.color);
    style.op = state.pen.mode == PenMode::NotXor ? RasterImage::Op::NotXor : RasterImage::Op::Copy;
    style.dashes = PenDashes(state.pen.style);
    style.paintGaps = !style.dashes.empty() && state.backgroundMode == BackgroundMode::Opaque;
    style.gapColor = Argb(state.backgroundColor);
    return style;
  }

  // Lines, rectangles, polygons and ellipses follow the pen mode; filled
  // rectangles, pixels, images and text always copy (Copy below).
  void Figure(const DeviceState& state) {
    Pen(state.pen);
    Brush(state.brush);
    Background(state);
    Clip(state);
    Composition(state.pen.mode == PenMode::NotXor && raster_
                    ? QPainter::RasterOp_NotSourceXorDestination
                    : QPainter::CompositionMode_SourceOver);
  }

  void Copy(const DeviceState& state) {
    Background(state);
    Clip(state);
    Composition(QPainter::CompositionMode_SourceOver);
  }

  void Pen(const ui::Pen& pen) {
    if (penValid_ && pen == pen_) {
      return;
    }
    penValid_ = true;
    pen_ = pen;
    if (pen.style == PenStyle::Clear) {
      painter_.setPen(Qt::NoPen);
      return;
    }
    QPen q(Color(pen.color));
    // One-pixel lines are cosmetic with flat caps: Qt then leaves out the
    // end pixel, as the canvas' line rule asks. Only hairlines carry a dash
    // pattern; styled lines wider than a pixel draw solid.
    if (pen.width <= 1) {
      q.setWidth(0);
      q.setCapStyle(Qt::FlatCap);
      const QList<qreal> dashes = DashPattern(pen.style);
      if (!dashes.isEmpty()) {
        q.setDashPattern(dashes);
      }
    } else {
      q.setWidth(pen.width);
      q.setCapStyle(Qt::RoundCap);
      q.setJoinStyle(Qt::RoundJoin);
    }
    painter_.setPen(q);
  }

  void TextPen(TColor color) {
    penValid_ = false;
    painter_.setPen(QPen(Color(color)));
  }

  void Brush(const ui::Brush& brush) {
    if (brushValid_ && brush == brush_) {
      return;
    }
    brushValid_ = true;
    brush_ = brush;
    painter_.setBrush(QBrush(Color(brush.color), QtBrushStyle(brush.style)));
  }

  void Background(const DeviceState& state) {
    if (backgroundValid_ && state.backgroundMode == backgroundMode_ &&
        state.backgroundColor == backgroundColor_) {
      return;
    }
    backgroundValid_ = true;
    backgroundMode_ = state.backgroundMode;
    backgroundColor_ = state.backgroundColor;
    painter_.setBackgroundMode(state.backgroundMode == BackgroundMode::Opaque ? Qt::OpaqueMode
                                                                               : Qt::TransparentMode);
    painter_.setBackground(QBrush(Color(state.backgroundColor)));
  }

  void Clip(const DeviceState& state) {
    if (state.clip->id == clipId_) {
      return;
    }
    clipId_ = state.clip->id;
    if (state.clip->shapes.empty()) {
      painter_.setClipping(false);
      return;
    }
    Qt::ClipOperation operation = Qt::ReplaceClip;
    for (const ClipShape& shape : state.clip->shapes) {
      if (shape.isPolygon) {
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        QPolygon polygon;
        polygon.reserve(static_cast<qsizetype>(shape.polygon.size()));
        for (const Point& p : shape.polygon) {
          polygon.append(QPoint(p.x, p.y));
        }
        path.addPolygon(polygon);
        path.closeSubpath();
        painter_.setClipPath(path, operation);
      } else {
        painter_.setClipRect(QRect(shape.rect.left, shape.rect.top, shape.rect.Width(),
                                   shape.rect.Height()),
                             operation);
      }
      operation = Qt::IntersectClip;
    }
  }

  void Composition(QPainter::CompositionMode mode) {
    if (mode != composition_) {
      composition_ = mode;
      painter_.setCompositionMode(mode);
    }
  }

  const QPolygon& Polygon(std::span<const Point> points) {
    polygon_.resize(static_cast<qsizetype>(points.size()));
    for (size_t i = 0; i < points.size(); ++i) {
      polygon_[static_cast<qsizetype>(i)] = QPoint(points[i].x, points[i].y);
    }
    return polygon_;
  }


 private:
  QPainter& painter_;
  bool monochrome_;
  bool raster_;
  bool penValid_ = false;
  ui::Pen pen_;
  bool brushValid_ = false;
  ui::Brush brush_;
  bool backgroundValid_ = false;
  BackgroundMode backgroundMode_{};
  TColor backgroundColor_ = 0;
  uint64_t clipId_ = 0;
  QPainter::CompositionMode composition_ = QPainter::CompositionMode_SourceOver;
  QPolygon polygon_;
};

PainterCanvas::PainterCanvas(QPaintDevice& device) : PainterCanvas(device, Options{}) {}

PainterCanvas::PainterCanvas(QPaintDevice& device, const Options& options)
    : device_(device),
      painter_(std::make_unique<QPainter>(&device)),
      applied_(std::make_unique<Applied>(*painter_, options.monochrome, IsRaster(device))) {
  if (options.pixelsPerInch > 0) {
    ppiX_ = ppiY_ = options.pixelsPerInch;
  } else if (!IsRaster(device)) {
    ppiX_ = device.logicalDpiX();
    ppiY_ = device.logicalDpiY();
  }
  if (options.directWriter && device.devType() == QInternal::Image && painter_->isActive()) {
    QImage& image = static_cast<QImage&>(device);
    if (RasterImage::Supports(image)) {
      raster_ = std::make_unique<RasterImage>(image);
    }
  }
  painter_->setRenderHint(QPainter::Antialiasing, false);
  painter_->setRenderHint(QPainter::TextAntialiasing, false);
  painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
  SetFont(Font());
}

PainterCanvas::~PainterCanvas() {
  raster_.reset();
  if (painter_->isActive()) {
    painter_->end();
  }
}

Size PainterCanvas::DeviceSize() const { return {device_.width(), device_.height()}; }

// ---- Direct drawing on images ---------------------------------------------------

RasterImage* PainterCanvas::Raster(const DeviceState& state) {
  if (!raster_ || !painter_->transform().isIdentity() || !raster_->Current()) {
    return nullptr;
  }
  if (state.clip->id == rasterClipId_) {
    return raster_.get();
  }
  rasterClipId_ = state.clip->id;
  // Drawing often switches between two clips (a figure's own and the
  // clip around it): the one before is kept as the spare.
  if (state.clip->shapes != rasterClipShapes_) {
    raster_->SwapClip();
    std::swap(rasterClipShapes_, spareClipShapes_);
  }
  if (state.clip->shapes != rasterClipShapes_) {
    rasterClipShapes_ = state.clip->shapes;
    raster_->ClipToImage();
    for (const ClipShape& shape : rasterClipShapes_) {
      if (shape.isPolygon) {
        raster_->Clip().IntersectPolygon(shape.polygon);
      } else {
        raster_->Clip().IntersectRect(shape.rect);
      }
    }
  }
  return raster_.get();
}

bool PainterCanvas::RasterFigure(const DeviceState& state) {
  const Pen& pen = state.pen;
  const bool brushOk = state.brush.style == BrushStyle::Solid || state.brush.style == BrushStyle::Clear;
  // The gaps of a not-xor styled pen over an opaque background are left to
  // the painter.
  const bool penOk = pen.style == PenStyle::Clear ||
                     (pen.width <= 1 && !(pen.mode == PenMode::NotXor && !PenDashes(pen.style).empty() &&
                                          state.backgroundMode == BackgroundMode::Opaque));
  return brushOk && penOk;
}

void PainterCanvas::RasterLines(RasterImage& raster, const DeviceState& state,
                                std::span<const Point> points, bool closed) {
  if (state.pen.style == PenStyle::Clear) {
    return;
  }
  raster.Lines(points, closed, applied_->WriterLineStyle(state));
}

// ---- Primitives ------------------------------------------------------------------

// A two-pixel line along an axis with the painter's round caps covers the
// rectangle from one pixel before its smaller end to its larger end, one
// pixel either side of it across (a line of no length draws nothing).
std::optional<Rect> PainterCanvas::TwoPixelAxisLine(const DeviceState& state, std::span<const Point> points) {
  if (points.size() != 2 || state.pen.style == PenStyle::Clear || state.pen.width != 2 ||
      state.pen.mode != PenMode::Copy ||
      (points[0].x != points[1].x && points[0].y != points[1].y) || points[0] == points[1] ||
      !InRasterRange(points)) {
    return std::nullopt;
  }
  const int left = std::min(points[0].x, points[1].x);
  const int top = std::min(points[0].y, points[1].y);
  const int right = std::max(points[0].x, points[1].x);
  const int bottom = std::max(points[0].y, points[1].y);
  return Rect{left - 1, top - 1, right + 1, bottom + 1};
}

void PainterCanvas::DrawWidenedHairline(const DeviceState& state, std::span<const Point> points, bool closed) {
  DeviceState thin = state;
  thin.pen.width = 1;
  RasterImage* raster = Raster(state);
  const RasterImage::LineStyle thinStyle = applied_->WriterLineStyle(thin);
  const size_t count = points.size();
  const size_t segments = closed ? count : count - 1;
  // The points' own pixels become whole blocks too (the lines side by side
  // leave out a corner where two segments meet); the last point of an open
  // line stays excluded. The gaps of a styled pen have no blocks.
  if (PenDashes(state.pen.style).empty()) {
    const int size = state.pen.width;
    for (size_t i = 0; i < segments; ++i) {
      const Rect block{points[i].x, points[i].y, points[i].x + size, points[i].y + size};
      if (raster != nullptr && InRasterRange(points.subspan(i, 1))) {
        raster->FillRect(block, applied_->Argb(state.pen.color));
      } else {
        applied_->Copy(state);
        painter_->fillRect(QRect(block.left, block.top, size, size), applied_->Color(state.pen.color));
      }
    }
  }
  for (size_t i = 0; i < segments; ++i) {
    const Point from = points[i];
    const Point to = points[(i + 1) % count];
    const bool alongX = std::abs(to.x - from.x) >= std::abs(to.y - from.y);
    const Point shift{alongX ? 0 : 1, alongX ? 1 : 0};
    const int last = state.pen.width - 1;
    const std::array<Point, 4> copies{
        {from, to, {from.x + shift.x * last, from.y + shift.y * last}, {to.x + shift.x * last, to.y + shift.y * last}}};
    if (raster != nullptr && raster->LinesFit(copies)) {
      // Every copy lies between the first and the last, so all fit.
      raster->LineCopies(from, to, shift, state.pen.width, thinStyle);
      continue;
    }
    for (int step = 0; step < state.pen.width; ++step) {
      const int dx = alongX ? 0 : step;
      const int dy = alongX ? step : 0;
      const std::array<Point, 2> line{{{from.x + dx, from.y + dy}, {to.x + dx, to.y + dy}}};
      if (raster != nullptr && raster->LinesFit(line)) {
        RasterLines(*raster, thin, line, false);
      } else {
        applied_->Figure(thin);
        painter_->drawPolyline(applied_->Polygon(line));
      }
    }
  }
}

void PainterCanvas::FillPolygonOnly(const DeviceState& state, std::span<const Point> points, FillRule rule) {
  if (state.brush.style == BrushStyle::Clear) return;
  RasterImage* raster = Raster(state);
  if (raster != nullptr && state.brush.style == BrushStyle::Solid && InRasterRange(points)) {
    raster->FillPolygon(points, rule, applied_->Argb(state.brush.color), RasterImage::Op::Copy);
    return;
  }
  DeviceState unlined = state;
  unlined.pen.style = PenStyle::Clear;
  applied_->Figure(unlined);
  painter_->drawPolygon(applied_->Polygon(points), rule == FillRule::Alternate ? Qt::OddEvenFill : Qt::WindingFill);
}

void PainterCanvas::DevicePolyline(std::span<const Point> points) {
  const DeviceState& state = Device();
  if (WidenedHairline(state)) {
    DrawWidenedHairline(state, points, false);
    return;
  }
  if (RasterImage* raster = Raster(state)) {
    if (RasterFigure(state) && raster->LinesFit(points)) {
      RasterLines(*raster, state, points, false);
      return;
    }
    if (const std::optional<Rect> rect = TwoPixelAxisLine(state, points)) {
      raster->FillRect(*rect, applied_->Argb(state.pen.color));
      return;
    }
  }
  applied_->Figure(state);
  painter_->drawPolyline(applied_->Polygon(points));
}

bool PainterCanvas::RasterPolygon(const DeviceState& state, std::span<const Point> points, FillRule rule) {
  RasterImage* raster = Raster(state);
  // An outline must fit the image (which keeps it in range too); a fill
  // alone only needs coordinates in range.
  if (raster == nullptr || !RasterFigure(state) ||
      !(state.pen.style == PenStyle::Clear ? InRasterRange(points) : raster->LinesFit(points))) {
    return false;
  }
  // The pen mode applies to the fill as well as to the outline.
  if (state.brush.style == BrushStyle::Solid) {
    raster->FillPolygon(points, rule, applied_->Argb(state.brush.color),
                        state.pen.mode == PenMode::NotXor ? RasterImage::Op::NotXor
                                                          : RasterImage::Op::Copy);
  }
  RasterLines(*raster, state, points, true);
  return true;
}

void PainterCanvas::DevicePolygon(std::span<const Point> points, FillRule rule) {
  const DeviceState& state = Device();
  if (WidenedHairline(state)) {
    FillPolygonOnly(state, points, rule);
    DrawWidenedHairline(state, points, true);
    return;
  }
  if (RasterPolygon(state, points, rule)) {
    return;
  }
  applied_->Figure(state);
  painter_->drawPolygon(applied_->Polygon(points),
                        rule == FillRule::Alternate ? Qt::OddEvenFill : Qt::WindingFill);
}

void PainterCanvas::DeviceRectangle(const Rect& rect) {
  const DeviceState& state = Device();
  if (rect.Width() < 1 || rect.Height() < 1) {
    return;
  }
  // A widened one-pixel outline keeps to the rectangle: its right and
  // bottom lines start a pen's width inside.
  if (WidenedHairline(state)) {
    const int inset = state.pen.width;
    const Point corners[] = {{rect.left, rect.top},
                             {rect.right - inset, rect.top},
                             {rect.right - inset, rect.bottom - inset},
                             {rect.left, rect.bottom - inset}};
    FillPolygonOnly(state, corners, FillRule::Alternate);
    DrawWidenedHairline(state, corners, true);
    return;
  }
  // The outline runs on l..r-1 and t..b-1, the fill covers l..r-2 and
  // t..b-2 (see FigureRect): both are the polygon of the outline's corners.
  const Point corners[] = {{rect.left, rect.top},
                           {rect.right - 1, rect.top},
                           {rect.right - 1, rect.bottom - 1},
                           {rect.left, rect.bottom - 1}};
  if (rect.Width() >= 2 && rect.Height() >= 2 && RasterPolygon(state, corners, FillRule::Alternate)) {
    return;
  }
  applied_->Figure(state);
  if (state.pen.style == PenStyle::Clear || state.pen.width <= 1) {
    // With a one-pixel pen the outline runs on l..r-1; without a pen the
    // fill covers l..r-2: the same Qt rectangle gives both.
    painter_->drawRect(FigureRect(rect));
    return;
  }
  // A wide pen is centred on the outline, except an inside-frame pen, which
  // stays within the rectangle.
  Rect outline = rect;
  if (state.pen.style == PenStyle::InsideFrame) {
    const int half = state.pen.width / 2;
    outline = rect.Inflated(-half, -half);
  }
  painter_->drawRect(FigureRect(outline));
}

void PainterCanvas::DeviceFillRect(const Rect& rect) {
  const DeviceState& state = Device();
  if (RasterImage* raster = Raster(state); raster && state.brush.style == BrushStyle::Solid &&
                                           !rect.IsEmpty()) {
    raster->FillRect(rect, applied_->Argb(state.brush.color));
    return;
  }
  applied_->Copy(state);
  painter_->fillRect(QRect(rect.left, rect.top, rect.Width(), rect.Height()),
                     QBrush(applied_->Color(state.brush.color), QtBrushStyle(state.brush.style)));
}

void PainterCanvas::DeviceEllipse(const Rect& rect) {
  applied_->Figure(Device());
  if (rect.Width() < 1 || rect.Height() < 1) {
    return;
  }
  painter_->drawEllipse(FigureRect(rect));
}

void PainterCanvas::DeviceSetPixel(Point p, TColor color) {
  applied_->Copy(Device());
  painter_->fillRect(QRect(p.x, p.y, 1, 1), applied_->Color(color));
}

namespace {

// The top-left corner of a text's cell relative to its reference point.
Point CellOffset(TextAlign align, int width, const QtFontEntry& font) {
  Point offset;
  if (align.horizontal == HAlign::Center) {
    offset.x = -(width / 2);
  } else if (align.horizontal == HAlign::Right) {
    offset.x = -width;
  }
  if (align.vertical == VAlign::Baseline) {
    offset.y = -font.ascent;
  } else if (align.vertical == VAlign::Bottom) {
    offset.y = -(font.ascent + font.descent);
  }
  return offset;
}

}  // namespace

bool PainterCanvas::RasterText(Point p, std::string_view utf8, const QtFontEntry& font) {
  const DeviceState& state = Device();
  RasterImage* raster = Raster(state);
  const Point reference[] = {p};
  if (raster == nullptr || !InRasterRange(reference)) {
    return false;
  }
  const TextMask& mask = font.Mask(utf8);
  if (!mask.Drawable()) {
    return false;
  }
  const Point cell = CellOffset(state.textAlign, mask.Width(), font);
  const int x = p.x + cell.x;
  const int y = p.y + cell.y;
  if (state.backgroundMode == BackgroundMode::Opaque) {
    raster->FillRect({x, y, x + mask.Width(), y + font.ascent + font.descent},
                     applied_->Argb(state.backgroundColor));
  }
  mask.Draw(*raster, {x, y + font.ascent}, applied_->Argb(state.font.color));
  return true;
}

void PainterCanvas::DeviceTextOut(Point p, std::string_view utf8, int angleDegrees) {
  const DeviceState& state = Device();
  const QtFontEntry& font = SharedQtFonts().Get(state.font, ppiY_);
  if (angleDegrees == 0 && RasterText(p, utf8, font)) {
    return;
  }
  applied_->Copy(state);
  const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  const ShapedText& shaped = font.Shape(text);
  const Point cell = CellOffset(state.textAlign, shaped.width, font);
  if (angleDegrees == 0) {
    DrawShapedText({p.x + cell.x, p.y + cell.y}, shaped, font);
    return;
  }
  const base::ScopedChange turned([this] { painter_->save(); }, [this] { painter_->restore(); });
  painter_->translate(p.x, p.y);
  // Counter-clockwise on the screen, whose y axis points down.
  painter_->rotate(-angleDegrees);
  DrawShapedText(cell, shaped, font);
}

// The text cell's top left at `at`, on the background colour in opaque mode.
void PainterCanvas::DrawShapedText(Point at, const ShapedText& shaped, const QtFontEntry& font) {
  const DeviceState& state = Device();
  if (state.backgroundMode == BackgroundMode::Opaque) {
    painter_->fillRect(QRect(at.x, at.y, shaped.width, font.ascent + font.descent),
                       applied_->Color(state.backgroundColor));
  }
  applied_->TextPen(state.font.color);
  // Qt would fill the text's background itself in opaque mode; done above.
  painter_->setBackgroundMode(Qt::TransparentMode);
  const QPointF baseline(at.x, at.y + font.ascent);
  for (const QGlyphRun& run : shaped.runs) {
    painter_->drawGlyphRun(baseline, run);
  }
  painter_->setBackgroundMode(state.backgroundMode == BackgroundMode::Opaque ? Qt::OpaqueMode
                                                                             : Qt::TransparentMode);
}

void PainterCanvas::DeviceDrawImage(const Rect& rect, const QImage& image) {
  applied_->Copy(Device());
  const Rect r = rect.Normalized();
  painter_->drawImage(QRect(r.left, r.top, r.Width(), r.Height()), image);
}

Size PainterCanvas::DeviceTextExtent(std::string_view utf8) {
  return SharedQtFonts().Get(Device().font, ppiY_).Extent(utf8);
}

}  // namespace ui
