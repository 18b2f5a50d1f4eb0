/*
 * Implements the device-independent half of the canvas: it keeps the logical drawing state, maps
 * coordinates and lengths through the window/viewport mapping, builds clips in device pixels and
 * forwards each drawing call to a Device* primitive. State changes mark a cached device-unit copy
 * dirty, and each drawing call runs Device() first so that copy is rebuilt before the primitive
 * reads it. Clips are immutable shared objects replaced on each change, so saved states keep their
 * own clip and id. Calls that would draw nothing return before reaching a primitive.
 */
#include "ui/canvas.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <utility>

#include "base/rounding.h"

namespace ui {

namespace {

// Every clip made anywhere gets its own id, so an implementation comparing
// ids never mistakes one clip for another.
uint64_t NextClipId() {
  // Starts at 1 and is atomic, so ids stay distinct across canvases and threads; no clip made here
  // carries the default id 0.
  static std::atomic<uint64_t> next{1};
  return next++;
}

int ScaleLength(int length, int numerator, int denominator) {
  // Equal extents leave the length unchanged and a zero extent yields 0 instead of a division. The
  // extents' signs are dropped, so a mirroring mapping never gives a negative pen width or font
  // height.
  if (numerator == denominator) {
    return length;
  }
  if (denominator == 0) {
    return 0;
  }
  const int scaled = base::MulDiv(length, std::abs(numerator), std::abs(denominator));
  // A length that was there stays at least one unit.
  if (scaled == 0 && length != 0) {
    return length < 0 ? -1 : 1;
  }
  return scaled;
}

}  // namespace

Rect Rect::Normalized() const {
  return {std::min(left, right), std::min(top, bottom), std::max(left, right),
          std::max(top, bottom)};
}

bool Mapping::IsIdentity() const {
  return windowOrigin == Point{} && viewportOrigin == Point{} && windowExtent == viewportExtent;
}

Mapping Mapping::Stretch(const Rect& from, const Rect& to) {
  Mapping mapping;
  mapping.windowOrigin = {from.left, from.top};
  mapping.windowExtent = {from.Width() == 0 ? 1 : from.Width(), from.Height() == 0 ? 1 : from.Height()};
  mapping.viewportOrigin = {to.left, to.top};
  mapping.viewportExtent = {to.Width(), to.Height()};
  return mapping;
}

// A fresh canvas starts with a clip without shapes, meaning the whole device, under its own id.
Canvas::Canvas() {
  auto clip = std::make_shared<Clip>();
  clip->id = NextClipId();
  state_.clip = std::move(clip);
}

Canvas::~Canvas() = default;

// ---- State ------------------------------------------------------------------

void Canvas::SetPen(const Pen& pen) {
  if (state_.pen == pen) {
    return;
  }
  state_.pen = pen;
  Changed();
}

void Canvas::SetBrush(const Brush& brush) {
  if (state_.brush == brush) {
    return;
  }
  state_.brush = brush;
  Changed();
}

void Canvas::SetFont(const Font& font) {
  const int ppi = PixelsPerInchY();
  // No equality test here: every call marks the device state dirty.
  state_.font = font.pixelsPerInch == ppi ? font : font.AtPixelsPerInch(ppi);
  Changed();
}

void Canvas::SetTextAlign(TextAlign align) {
  if (state_.textAlign == align) {
    return;
  }
  state_.textAlign = align;
  Changed();
}

void Canvas::SetBackgroundMode(BackgroundMode mode) {
  if (state_.backgroundMode == mode) {
    return;
  }
  state_.backgroundMode = mode;
  Changed();
}

void Canvas::SetBackgroundColor(TColor color) {
  if (state_.backgroundColor == color) {
    return;
  }
  state_.backgroundColor = color;
  Changed();
}

void Canvas::SetMapping(const Mapping& mapping) {
  state_.mapping = mapping;
  // A zero extent would divide by zero; it counts as 1.
  if (state_.mapping.windowExtent.width == 0) state_.mapping.windowExtent.width = 1;
  if (state_.mapping.windowExtent.height == 0) state_.mapping.windowExtent.height = 1;
  Changed();
}

// ---- Coordinates --------------------------------------------------------------

Point Canvas::LogicalToDevice(Point p) const {
  const Mapping& m = state_.mapping;
  if (m.IsIdentity()) {
    return p;
  }
  // E.g. window extent 100, viewport extent 150, both origins 0: x = 10 maps to 10 × 150 / 100 =
  // 15.
  return {base::MulDiv(p.x - m.windowOrigin.x, m.viewportExtent.width, m.windowExtent.width) +
              m.viewportOrigin.x,
          base::MulDiv(p.y - m.windowOrigin.y, m.viewportExtent.height, m.windowExtent.height) +
              m.viewportOrigin.y};
}

Rect Canvas::LogicalToDevice(const Rect& r) const {
  const Point topLeft = LogicalToDevice(Point{r.left, r.top});
  const Point bottomRight = LogicalToDevice(Point{r.right, r.bottom});
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

Point Canvas::DeviceToLogical(Point p) const {
  const Mapping& m = state_.mapping;
  if (m.IsIdentity()) {
    return p;
  }
  const int vx = m.viewportExtent.width == 0 ? 1 : m.viewportExtent.width;
  const int vy = m.viewportExtent.height == 0 ? 1 : m.viewportExtent.height;
  return {base::MulDiv(p.x - m.viewportOrigin.x, m.windowExtent.width, vx) + m.windowOrigin.x,
          base::MulDiv(p.y - m.viewportOrigin.y, m.windowExtent.height, vy) + m.windowOrigin.y};
}

int Canvas::ScaleX(int length) const {
  // Viewport over window turns a logical length into device pixels, e.g. a width of 2 under
  // 600/100 becomes 12.
  return ScaleLength(length, state_.mapping.viewportExtent.width, state_.mapping.windowExtent.width);
}

int Canvas::ScaleY(int length) const {
  return ScaleLength(length, state_.mapping.viewportExtent.height,
                     state_.mapping.windowExtent.height);
}

std::span<const Point> Canvas::MappedPoints(std::span<const Point> points) {
  if (state_.mapping.IsIdentity()) {
    return points;
  }
  // The returned span points into mappedPoints_ and holds only until the next call; under the
  // identity it is the caller's own span.
  mappedPoints_.resize(points.size());
  std::transform(points.begin(), points.end(), mappedPoints_.begin(),
                 [this](Point p) { return LogicalToDevice(p); });
  return mappedPoints_;
}

// ---- Clip -------------------------------------------------------------------------

void Canvas::SetClipShapes(std::vector<ClipShape> shapes) {
  // A new immutable Clip each time: saved states keep pointing at the old one, so Restore brings
  // back the old shapes with their old id.
  auto clip = std::make_shared<Clip>();
  clip->id = NextClipId();
  clip->shapes = std::move(shapes);
  state_.clip = std::move(clip);
  Changed();
}

void Canvas::AddClipShape(ClipShape shape, ClipCombine combine) {
  // Replace keeps the shapes below the floor, Intersect keeps them all. E.g. floor 1 and shapes
  // [A, B]: Replace with C gives [A, C], Intersect gives [A, B, C].
  const size_t keep = combine == ClipCombine::Replace ? state_.clipFloor : state_.clip->shapes.size();
  std::vector<ClipShape> shapes(state_.clip->shapes.begin(),
                                state_.clip->shapes.begin() + static_cast<std::ptrdiff_t>(keep));
  shapes.push_back(std::move(shape));
  SetClipShapes(std::move(shapes));
}

void Canvas::ClipToRect(const Rect& rect, ClipCombine combine) {
  ClipShape shape;
  shape.rect = LogicalToDevice(rect).Normalized();
  AddClipShape(std::move(shape), combine);
}

void Canvas::ClipToPolygon(std::span<const Point> points, ClipCombine combine) {
  ClipShape shape;
  shape.isPolygon = true;
  const std::span<const Point> device = MappedPoints(points);
  shape.polygon.assign(device.begin(), device.end());
  AddClipShape(std::move(shape), combine);
}

void Canvas::ClipToDevice() {
  // Already at the floor: no new clip is made, so the id stays the same.
  if (state_.clip->shapes.size() == state_.clipFloor) {
    return;
  }
  SetClipShapes({state_.clip->shapes.begin(),
                 state_.clip->shapes.begin() + static_cast<std::ptrdiff_t>(state_.clipFloor)});
}

// clipFloor lives in the saved state, so a Restore drops the floor together with the clip.
void Canvas::ConfineClip() { state_.clipFloor = state_.clip->shapes.size(); }

// ---- Save / restore -------------------------------------------------------------

void Canvas::Save() { saved_.push_back(state_); }

void Canvas::Restore() {
  if (saved_.empty()) {
    return;
  }
  state_ = std::move(saved_.back());
  saved_.pop_back();
  Changed();
}

const Canvas::DeviceState& Canvas::Device() {
  if (!deviceDirty_) {
    return device_;
  }
  // Pen width scales with x and font height with y; everything else is copied as it is.
  device_.pen = state_.pen;
  device_.pen.width = ScaleX(state_.pen.width);
  device_.brush = state_.brush;
  device_.font = state_.font;
  device_.font.height = ScaleY(state_.font.height);
  device_.textAlign = state_.textAlign;
  device_.backgroundMode = state_.backgroundMode;
  device_.backgroundColor = state_.backgroundColor;
  device_.clip = state_.clip;
  deviceDirty_ = false;
  return device_;
}

// ---- Drawing ------------------------------------------------------------------------

void Canvas::MoveTo(Point p) { state_.penPosition = p; }

void Canvas::LineTo(Point p) {
  const Point line[2] = {state_.penPosition, p};
  // The pen moves before drawing, so it moves even when a clear pen makes Polyline draw nothing.
  state_.penPosition = p;
  Polyline(line);
}

void Canvas::Polyline(std::span<const Point> points) {
  if (points.size() < 2 || state_.pen.style == PenStyle::Clear) {
    return;
  }
  // Called for its effect: device_ must be current before the primitive reads it.
  Device();
  DevicePolyline(MappedPoints(points));
}

void Canvas::Polygon(std::span<const Point> points, FillRule rule) {
  if (points.size() < 2 ||
      (state_.pen.style == PenStyle::Clear && state_.brush.style == BrushStyle::Clear)) {
    return;
  }
  Device();
  DevicePolygon(MappedPoints(points), rule);
}

void Canvas::Rectangle(const Rect& rect) {
  if (state_.pen.style == PenStyle::Clear && state_.brush.style == BrushStyle::Clear) {
    return;
  }
  Device();
  DeviceRectangle(LogicalToDevice(rect).Normalized());
}

void Canvas::FillRect(const Rect& rect) {
  const Rect device = LogicalToDevice(rect).Normalized();
  // The emptiness test is on the device rectangle, so a logical rectangle that maps to nothing is
  // dropped.
  if (state_.brush.style == BrushStyle::Clear || device.IsEmpty()) {
    return;
  }
  Device();
  DeviceFillRect(device);
}

void Canvas::FrameRect(const Rect& rect) {
  const Rect r = rect.Normalized();
  if (r.IsEmpty()) {
    return;
  }
  // Top and bottom strips span the full width and the side strips only the rows between, so no
  // pixel is painted twice. E.g. (0,0,4,3) gives (0,0,4,1), (0,2,4,3), (0,1,1,2) and (3,1,4,2).
  FillRect({r.left, r.top, r.right, r.top + 1});
  FillRect({r.left, r.bottom - 1, r.right, r.bottom});
  FillRect({r.left, r.top + 1, r.left + 1, r.bottom - 1});
  FillRect({r.right - 1, r.top + 1, r.right, r.bottom - 1});
}

Rect Canvas::Frame3D(const Rect& rect, TColor topLeft, TColor bottomRight, int width) {
  Rect r = rect.Normalized();
  SavedState saved(*this);
  for (int i = 0; i < width && !r.IsEmpty(); ++i) {
    SetBrush({topLeft, BrushStyle::Solid});
    // The top-left strips stop one short of the right and bottom edges, which the bottom-right
    // strips cover, so the top-right and bottom-left corners take bottomRight; the saved state
    // brings back the caller's brush afterwards.
    FillRect({r.left, r.top, r.right - 1, r.top + 1});
    FillRect({r.left, r.top + 1, r.left + 1, r.bottom - 1});
    SetBrush({bottomRight, BrushStyle::Solid});
    FillRect({r.right - 1, r.top, r.right, r.bottom});
    FillRect({r.left, r.bottom - 1, r.right - 1, r.bottom});
    r = r.Inflated(-1, -1);
  }
  // The result shrinks by the full width even when the loop ended early on an emptied rectangle;
  // e.g. (0,0,10,10) with width 2 gives (2,2,8,8).
  return rect.Normalized().Inflated(-width, -width);
}

void Canvas::Ellipse(const Rect& rect) {
  if (state_.pen.style == PenStyle::Clear && state_.brush.style == BrushStyle::Clear) {
    return;
  }
  Device();
  DeviceEllipse(LogicalToDevice(rect).Normalized());
}

void Canvas::SetPixel(Point p, TColor color) {
  Device();
  DeviceSetPixel(LogicalToDevice(p), color);
}

void Canvas::TextOut(Point p, std::string_view utf8, int angleDegrees) {
  if (utf8.empty()) {
    return;
  }
  Device();
  // The remainder keeps the sign: 450 becomes 90, -90 stays -90.
  DeviceTextOut(LogicalToDevice(p), utf8, angleDegrees % 360);
}

void Canvas::DrawImage(const Rect& rect, const QImage& image) {
  // Not normalised, so a mirroring mapping hands the primitive a flipped rectangle; only a zero
  // width or height is dropped.
  const Rect device = LogicalToDevice(rect);
  if (device.left == device.right || device.top == device.bottom) {
    return;
  }
  Device();
  DeviceDrawImage(device, image);
}

Size Canvas::TextExtent(std::string_view utf8) {
  Device();
  const Size device = DeviceTextExtent(utf8);
  const Mapping& m = state_.mapping;
  // Device sizes go back to logical with window over viewport, e.g. 30 device pixels under
  // viewport 150 and window 100 give 20.
  return {ScaleLength(device.width, m.windowExtent.width, m.viewportExtent.width),
          ScaleLength(device.height, m.windowExtent.height, m.viewportExtent.height)};
}

}  // namespace ui
