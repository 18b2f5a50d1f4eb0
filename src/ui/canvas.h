#pragma once
// ui::Canvas: the one drawing surface of the program. The table, the chart
// engine and the report engine draw only through it, whatever the device
// (window, off-screen image, printer, PDF, recorded picture).
//
// Classic integer-pixel rules, no antialiasing:
//  - a line from (0,0) to (10,0) sets the pixels 0..9: the end pixel of a
//    line is excluded (and so is the last point of a polyline);
//  - a rectangle (l, t, r, b) covers the pixels l..r-1 and t..b-1; drawn with
//    a clear pen its fill loses one more pixel on the right and the bottom;
//  - a filled rectangle and a rectangle clip cover l..r-1 and t..b-1.
//
// Coordinates are logical; the window/viewport mapping turns them into
// device pixels with independent x and y scaling:
//   deviceX = (x - windowOrigin.x) * viewportExtent.width / windowExtent.width
//             + viewportOrigin.x            (halves away from zero)
// and likewise for y. Pen widths scale with x, font heights with y, so a
// drawing made for the screen can be stretched onto a printer page.
//
// The state (pen, brush, font, text alignment, background, mapping, clip,
// pen position) belongs to the canvas; Save/Restore (or SavedState) keep and
// bring it back. Implementations read the state in device units when they
// draw (see the protected part).

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "ui/color.h"
#include "ui/font.h"

class QImage;

namespace ui {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// Right and bottom lie outside the rectangle: width = right - left.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool IsEmpty() const { return right <= left || bottom <= top; }
  // Left <= right and top <= bottom.
  Rect Normalized() const;
  Rect Inflated(int dx, int dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }
  bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  // Whether r's edges lie within this rectangle's: for an r that is not
  // empty, whether every pixel of r lies inside.
  bool Contains(const Rect& r) const {
    return r.left >= left && r.right <= right && r.top >= top && r.bottom <= bottom;
  }
  // The pixels in both; empty where they do not meet.
  Rect Intersected(const Rect& r) const {
    return {std::max(left, r.left), std::max(top, r.top), std::min(right, r.right), std::min(bottom, r.bottom)};
  }
  // The smallest rectangle holding the pixels at the points; empty for none.
  static Rect BoundsOf(std::span<const Point> points) {
    if (points.empty()) {
      return {};
    }
    Rect box{points[0].x, points[0].y, points[0].x + 1, points[0].y + 1};
    for (const Point& p : points.subspan(1)) {
      box.left = std::min(box.left, p.x);
      box.top = std::min(box.top, p.y);
      box.right = std::max(box.right, p.x + 1);
      box.bottom = std::max(box.bottom, p.y + 1);
    }
    return box;
  }
  // The rectangle of the pixels left..right and top..bottom, the far ends
  // included, as rules that count the last pixel give it.
  static constexpr Rect FromInclusive(int left, int top, int right, int bottom) {
    return {left, top, right + 1, bottom + 1};
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

enum class PenStyle : uint8_t { Solid, Dash, Dot, DashDot, DashDotDot, Clear, InsideFrame };

namespace pen_dashes {
inline constexpr int kDash[] = {18, 6};
inline constexpr int kDot[] = {3, 3};
inline constexpr int kDashDot[] = {9, 6, 3, 6};
inline constexpr int kDashDotDot[] = {9, 3, 3, 3, 3, 3};
}  // namespace pen_dashes

// The dash pattern of a one-pixel line of the style, in pixels (on, off,
// ...); empty for solid, clear and inside-frame pens.
constexpr std::span<const int> PenDashes(PenStyle style) {
  switch (style) {
    case PenStyle::Dash:
      return pen_dashes::kDash;
    case PenStyle::Dot:
      return pen_dashes::kDot;
    case PenStyle::DashDot:
      return pen_dashes::kDashDot;
    case PenStyle::DashDotDot:
      return pen_dashes::kDashDotDot;
    default:
      return {};
  }
}
// Copy paints the pen colour; NotXor paints NOT(pen XOR screen), so drawing
// the same figure twice restores what was there.
enum class PenMode : uint8_t { Copy, NotXor };

struct Pen {
  TColor color = clBlack;
  // Logical units; 0 is the device's thinnest line (one pixel).
  int width = 1;
  PenStyle style = PenStyle::Solid;
  PenMode mode = PenMode::Copy;
  friend bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushStyle : uint8_t {
  Solid,
  Clear,
  Horizontal,
  Vertical,
  FDiagonal,  // lines from top left to bottom right
  BDiagonal,  // lines from bottom left to top right
  Cross,
  DiagCross,
};

struct Brush {
  TColor color = clWhite;
  BrushStyle style = BrushStyle::Solid;
  friend bool operator==(const Brush&, const Brush&) = default;
};

enum class FillRule : uint8_t { Alternate, Winding };

// Which point of the text's cell lies on the reference point of TextOut.
enum class HAlign : uint8_t { Left, Center, Right };
enum class VAlign : uint8_t { Top, Baseline, Bottom };
struct TextAlign {
  HAlign horizontal = HAlign::Left;
  VAlign vertical = VAlign::Top;
  friend bool operator==(const TextAlign&, const TextAlign&) = default;
};

// Opaque fills the text cell, the gaps of styled pens and of hatch brushes
// with the background colour; transparent leaves them alone. A new canvas
// is transparent with a white background colour.
enum class BackgroundMode : uint8_t { Transparent, Opaque };

// Logical to device: see the formula at the top. Extents must not be 0.
struct Mapping {
  Point windowOrigin{};
  Size windowExtent{1, 1};
  Point viewportOrigin{};
  Size viewportExtent{1, 1};

  bool IsIdentity() const;
  // The mapping that stretches `from` (logical) onto `to` (device).
  static Mapping Stretch(const Rect& from, const Rect& to);
  friend bool operator==(const Mapping&, const Mapping&) = default;
};

// How a new clip shape meets the clip in force: it replaces it, or the clip
// becomes the intersection of both.
enum class ClipCombine : uint8_t { Replace, Intersect };

class Canvas {
 public:
  Canvas();
  virtual ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // ---- The device -------------------------------------------------------

  // Resolution the canvas' fonts are made for; screens and images count 96.
  virtual int PixelsPerInchX() const = 0;
  virtual int PixelsPerInchY() const = 0;
  // Size of the drawing surface in device pixels.
  virtual Size DeviceSize() const = 0;

  // ---- Drawing state (kept by Save, brought back by Restore) -------------

  const Pen& GetPen() const { return state_.pen; }
  void SetPen(const Pen& pen);
  const Brush& GetBrush() const { return state_.brush; }
  void SetBrush(const Brush& brush);
  // The canvas font is made for PixelsPerInchY(); a font made for another
  // resolution is converted keeping its point size. To keep the pixel height
  // instead, set the font's pixelsPerInch to the canvas font's first.
  const Font& GetFont() const { return state_.font; }
  void SetFont(const Font& font);
  TextAlign GetTextAlign() const { return state_.textAlign; }
  void SetTextAlign(TextAlign align);
  BackgroundMode GetBackgroundMode() const { return state_.backgroundMode; }
  void SetBackgroundMode(BackgroundMode mode);
  TColor GetBackgroundColor() const { return state_.backgroundColor; }
  void SetBackgroundColor(TColor color);
  const Mapping& GetMapping() const { return state_.mapping; }
  void SetMapping(const Mapping& mapping);
  // Where the last MoveTo / LineTo left the pen (logical).
  Point PenPosition() const { return state_.penPosition; }

  // ---- Coordinates --------------------------------------------------------

  Point LogicalToDevice(Point p) const;
  // Both corners converted; a mirroring mapping may leave it unnormalised.
  Rect LogicalToDevice(const Rect& r) const;
  Point DeviceToLogical(Point p) const;

  // ---- Clip region ---------------------------------------------------------

  // The rectangle (logical, converted to device pixels) becomes the clip.
  void ClipToRect(const Rect& rect, ClipCombine combine = ClipCombine::Replace);
  // The polygon (logical points, even-odd rule) becomes the clip.
  void ClipToPolygon(std::span<const Point> points, ClipCombine combine = ClipCombine::Replace);
  // No clip: the whole device (within a confined clip, see ConfineClip).
  void ClipToDevice();
  // Makes the clip in force a floor until the next Restore: later clip
  // calls, ClipToDevice included, only narrow it. Playing a recorded picture
  // uses it so the picture cannot draw outside the caller's clip.
  void ConfineClip();

  // ---- Save and restore ----------------------------------------------------

  void Save();
  // Brings back the state of the matching Save; without one it does nothing.
  void Restore();

  // Save on construction, Restore on destruction.
  class SavedState {
   public:
    explicit SavedState(Canvas& canvas) : canvas_(canvas) { canvas_.Save(); }
    ~SavedState() { canvas_.Restore(); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

   private:
    Canvas& canvas_;
  };

  // ---- Drawing (logical coordinates, current pen, brush and font) ----------

  void MoveTo(Point p);
  // A line from the pen position to p, end pixel excluded; the pen moves to p.
  void LineTo(Point p);
  // Lines through the points; the last point's pixel is excluded. Fewer than
  // two points draw nothing. The pen position does not change.
  void Polyline(std::span<const Point> points);
  // Closed polygon outlined with the pen and filled with the brush.
  void Polygon(std::span<const Point> points, FillRule rule = FillRule::Alternate);
  // Outlined with the pen and filled with the brush, right and bottom excluded.
  void Rectangle(const Rect& rect);
  // Filled with the brush, no outline, right and bottom excluded.
  void FillRect(const Rect& rect);
  // A one-pixel frame in the brush colour inside the rectangle.
  void FrameRect(const Rect& rect);
  // A bevel: the top and left edges in topLeft, the bottom and right edges
  // in bottomRight, `width` pixels thick, inside the rectangle. Returns the
  // rectangle shrunk by the width.
  Rect Frame3D(const Rect& rect, TColor topLeft, TColor bottomRight, int width);
  // Ellipse inside the rectangle, outlined with the pen, filled with the brush.
  void Ellipse(const Rect& rect);
  void SetPixel(Point p, TColor color);
  // The text with the font, its cell placed on p by the text alignment, and
  // turned counter-clockwise by angleDegrees around p. An opaque background
  // fills the cell with the background colour first.
  void TextOut(Point p, std::string_view utf8, int angleDegrees = 0);
  // The image stretched over the rectangle.
  void DrawImage(const Rect& rect, const QImage& image);

  // ---- Text metrics (logical units, current font) ---------------------------

  Size TextExtent(std::string_view utf8);
  int TextWidth(std::string_view utf8) { return TextExtent(utf8).width; }
  // The cell height of the font (ascent + descent), whatever the text.
  int TextHeight(std::string_view utf8) { return TextExtent(utf8).height; }

 protected:
  // A clip shape in device pixels: a rectangle, or a polygon (even-odd).
  struct ClipShape {
    bool isPolygon = false;
    Rect rect;
    std::vector<Point> polygon;
    friend bool operator==(const ClipShape&, const ClipShape&) = default;
  };
  // The clip in device pixels: the intersection of all shapes; no shapes
  // means the whole device. Every new clip gets a new id, so an
  // implementation can tell whether the clip it applied is still in force.
  struct Clip {
    uint64_t id = 0;
    std::vector<ClipShape> shapes;
  };
  // The drawing state in device units, as implementations draw with it.
  struct DeviceState {
    Pen pen;      // width in device pixels
    Brush brush;
    Font font;    // height in device pixels
    TextAlign textAlign;
    BackgroundMode backgroundMode = BackgroundMode::Transparent;
    TColor backgroundColor = clWhite;
    std::shared_ptr<const Clip> clip;  // never null
  };

  const DeviceState& Device();

  // The primitives, in device pixels with Device() state. Callers have
  // already dropped calls that draw nothing (clear pen and brush, too few
  // points).
  virtual void DevicePolyline(std::span<const Point> points) = 0;
  virtual void DevicePolygon(std::span<const Point> points, FillRule rule) = 0;
  virtual void DeviceRectangle(const Rect& rect) = 0;
  virtual void DeviceFillRect(const Rect& rect) = 0;
  virtual void DeviceEllipse(const Rect& rect) = 0;
  virtual void DeviceSetPixel(Point p, TColor color) = 0;
  virtual void DeviceTextOut(Point p, std::string_view utf8, int angleDegrees) = 0;
  virtual void DeviceDrawImage(const Rect& rect, const QImage& image) = 0;
  // Width of the text and cell height of the font, device pixels.
  virtual Size DeviceTextExtent(std::string_view utf8) = 0;

 private:
  struct State {
    Pen pen;
    Brush brush;
    Font font;
    TextAlign textAlign;
    BackgroundMode backgroundMode = BackgroundMode::Transparent;
    TColor backgroundColor = clWhite;
    Mapping mapping;
    Point penPosition;
    std::shared_ptr<const Clip> clip;
    size_t clipFloor = 0;  // shapes below this index survive ClipToDevice
  };

  void Changed() { deviceDirty_ = true; }
  void SetClipShapes(std::vector<ClipShape> shapes);
  void AddClipShape(ClipShape shape, ClipCombine combine);
  int ScaleX(int length) const;
  int ScaleY(int length) const;
  // The points in device coordinates: the points themselves under the
  // identity mapping, else mapped into a buffer reused from call to call.
  std::span<const Point> MappedPoints(std::span<const Point> points);

  State state_;
  std::vector<State> saved_;
  DeviceState device_;
  bool deviceDirty_ = true;
  std::vector<Point> mappedPoints_;
};

}  // namespace ui
