/*
 * Turns canvas drawing calls into picture records instead of pixels. Each Device* method first
 * brings the encoder's remembered clip, pen, brush, font, alignment and background up to the
 * device state, writing a state record only where one changed, and then writes its own kind and
 * fields. Values are normalised (colours to RGB, sizes and coordinates clamped) before they are
 * compared, so states that differ only before normalising write nothing. The encoder's bytes start
 * with room for the header, which Finish fills in once the record count and length are known;
 * Finish then swaps in a fresh encoder, so the next recording restates every state it uses.
 */
#include "ui/recording_canvas.h"

#include <QImage>
#include <algorithm>
#include <optional>

#include "ui/picture_format.h"
#include "ui/qt_font.h"

namespace ui {

namespace pf = picture_format;

// The records written so far and the state they leave a player in, so a
// state record is written only when a drawing call needs a changed state.
class RecordingCanvas::Encoder {
 public:
  // Reserves the header's bytes up front so that records follow it.
  Encoder() { writer.Bytes().resize(Picture::kHeaderSize); }

  pf::Writer writer;
  // Counts every record begun, state and clip records included: a ClipNone followed by two shapes
  // adds three.
  uint32_t count = 0;
  // Empty until the first such record, so the first drawing call that needs a state always writes
  // it.
  std::optional<Pen> pen;
  std::optional<Brush> brush;
  std::optional<Font> font;
  std::optional<TextAlign> align;
  std::optional<std::pair<BackgroundMode, TColor>> background;
  // Zero until a clip has been recorded; SyncClip treats that as the start of a recording.
  uint64_t clipId = 0;

  void Begin(pf::Kind kind) {
    writer.Kind(kind);
    ++count;
  }
};

RecordingCanvas::RecordingCanvas(const Options& options)
    : width_(std::clamp(options.width, 1, kMaxPictureSide)),
      height_(std::clamp(options.height, 1, kMaxPictureSide)),
      encoder_(std::make_unique<Encoder>()),
      fixedMetrics_(options.fixedMetrics) {
  SetFont(Font());
}

RecordingCanvas::~RecordingCanvas() = default;

Picture RecordingCanvas::Finish() {
  std::vector<uint8_t> bytes = std::move(encoder_->writer.Bytes());
  // Everything after the header is records.
  const auto recordBytes = static_cast<uint32_t>(bytes.size() - Picture::kHeaderSize);
  pf::WriteHeader(bytes.data(), width_, height_, encoder_->count, recordBytes);
  const uint32_t count = encoder_->count;
  // The new encoder has no remembered state and clip id 0, so the next recording writes pen,
  // brush, font and clip again before its first drawing that needs them.
  encoder_ = std::make_unique<Encoder>();
  return Picture(std::move(bytes), width_, height_, count);
}

// ---- State records ------------------------------------------------------------------

void RecordingCanvas::SyncPen() {
  Pen pen = Device().pen;
  pen.color = ColorToRGB(pen.color);
  // A width of -5 is recorded as 0, and two pens that clamp to the same width write a single
  // record.
  pen.width = std::clamp(pen.width, 0, pf::kMaxPenWidth);
  if (encoder_->pen == pen) {
    return;
  }
  encoder_->pen = pen;
  encoder_->Begin(pf::Kind::Pen);
  encoder_->writer.U32(pen.color);
  encoder_->writer.I32(pen.width);
  encoder_->writer.U8(static_cast<uint8_t>(pen.style));
  encoder_->writer.U8(static_cast<uint8_t>(pen.mode));
}

void RecordingCanvas::SyncBrush() {
  Brush brush = Device().brush;
  brush.color = ColorToRGB(brush.color);
  if (encoder_->brush == brush) {
    return;
  }
  encoder_->brush = brush;
  encoder_->Begin(pf::Kind::Brush);
  encoder_->writer.U32(brush.color);
  encoder_->writer.U8(static_cast<uint8_t>(brush.style));
}

void RecordingCanvas::SyncBackground() {
  const DeviceState& state = Device();
  const std::pair background{state.backgroundMode, ColorToRGB(state.backgroundColor)};
  if (encoder_->background == background) {
    return;
  }
  encoder_->background = background;
  encoder_->Begin(pf::Kind::Background);
  encoder_->writer.U8(static_cast<uint8_t>(background.first));
  encoder_->writer.U32(background.second);
}

void RecordingCanvas::SyncText() {
  const DeviceState& state = Device();
  Font font = state.font;
  font.color = ColorToRGB(font.color);
  font.height = std::clamp(font.height, -pf::kMaxFontHeight, pf::kMaxFontHeight);
  // The name's length goes out as one byte below, so it is cut to 255 bytes.
  if (font.name.size() > 255) {
    font.name.resize(255);
  }
  // The resolution is the player's business: heights are picture pixels.
  font.pixelsPerInch = 96;
  if (encoder_->font != font) {
    encoder_->font = font;
    encoder_->Begin(pf::Kind::Font);
    encoder_->writer.I32(font.height);
    encoder_->writer.U32(font.color);
    encoder_->writer.U8(static_cast<uint8_t>((font.style.bold ? 1 : 0) | (font.style.italic ? 2 : 0) |
                                             (font.style.underline ? 4 : 0) |
                                             (font.style.strikeOut ? 8 : 0)));
    encoder_->writer.U8(font.charset);
    encoder_->writer.U8(static_cast<uint8_t>(font.name.size()));
    encoder_->writer.Text(font.name);
  }
  if (encoder_->align != state.textAlign) {
    encoder_->align = state.textAlign;
    encoder_->Begin(pf::Kind::TextAlign);
    encoder_->writer.U8(static_cast<uint8_t>(state.textAlign.horizontal));
    encoder_->writer.U8(static_cast<uint8_t>(state.textAlign.vertical));
  }
  // Text records depend on the background mode and colour too, so they are synced with the font
  // and alignment.
  SyncBackground();
}

void RecordingCanvas::SyncClip() {
  const Clip& clip = *Device().clip;
  if (clip.id == encoder_->clipId) {
    return;
  }
  // The first clip of a recording is "none", which needs no record.
  const bool first = encoder_->clipId == 0;
  encoder_->clipId = clip.id;
  // A recording whose first clip has no shapes writes nothing for it.
  if (first && clip.shapes.empty()) {
    return;
  }
  // A clip is written as ClipNone and then one record per shape, in the clip's order; a clip with
  // no shapes is ClipNone alone.
  encoder_->Begin(pf::Kind::ClipNone);
  for (const ClipShape& shape : clip.shapes) {
    if (shape.isPolygon) {
      encoder_->Begin(pf::Kind::ClipPolygon);
      encoder_->writer.Points(shape.polygon);
    } else {
      encoder_->Begin(pf::Kind::ClipRect);
      encoder_->writer.RectFields(shape.rect);
    }
  }
}

// ---- Drawing records -------------------------------------------------------------------

void RecordingCanvas::DevicePolyline(std::span<const Point> points) {
  // State records are written before the drawing record that needs them: clip first, then pen and
  // background.
  SyncClip();
  SyncPen();
  SyncBackground();
  encoder_->Begin(pf::Kind::Polyline);
  encoder_->writer.Points(points);
}

void RecordingCanvas::DevicePolygon(std::span<const Point> points, FillRule rule) {
  SyncClip();
  SyncPen();
  SyncBrush();
  SyncBackground();
  encoder_->Begin(pf::Kind::Polygon);
  encoder_->writer.U8(static_cast<uint8_t>(rule));
  encoder_->writer.Points(points);
}

void RecordingCanvas::DeviceRectangle(const Rect& rect) {
  SyncClip();
  SyncPen();
  SyncBrush();
  SyncBackground();
  encoder_->Begin(pf::Kind::Rectangle);
  encoder_->writer.RectFields(rect);
}

void RecordingCanvas::DeviceFillRect(const Rect& rect) {
  SyncClip();
  SyncBrush();
  SyncBackground();
  encoder_->Begin(pf::Kind::FillRect);
  encoder_->writer.RectFields(rect);
}

void RecordingCanvas::DeviceEllipse(const Rect& rect) {
  SyncClip();
  SyncPen();
  SyncBrush();
  SyncBackground();
  encoder_->Begin(pf::Kind::Ellipse);
  encoder_->writer.RectFields(rect);
}

void RecordingCanvas::DeviceSetPixel(Point p, TColor color) {
  // The pixel carries its own colour, so only the clip is synced.
  SyncClip();
  encoder_->Begin(pf::Kind::Pixel);
  encoder_->writer.I32(pf::ClampCoordinate(p.x));
  encoder_->writer.I32(pf::ClampCoordinate(p.y));
  encoder_->writer.U32(ColorToRGB(color));
}

void RecordingCanvas::DeviceTextOut(Point p, std::string_view utf8, int angleDegrees) {
  SyncClip();
  SyncText();
  // The text is cut to kMaxTextLength bytes, and the recorded length is the cut one.
  const std::string_view text = utf8.substr(0, pf::kMaxTextLength);
  encoder_->Begin(pf::Kind::Text);
  encoder_->writer.I32(pf::ClampCoordinate(p.x));
  encoder_->writer.I32(pf::ClampCoordinate(p.y));
  // C++ % keeps the sign: -450 gives -90, stored as the 16-bit pattern 0xFFA6.
  encoder_->writer.U16(static_cast<uint16_t>(static_cast<int16_t>(angleDegrees % 360)));
  encoder_->writer.U32(static_cast<uint32_t>(text.size()));
  encoder_->writer.Text(text);
}

void RecordingCanvas::DeviceDrawImage(const Rect& rect, const QImage& image) {
  if (image.isNull()) {
    return;
  }
  SyncClip();
  // Converted to ARGB32 so every row is exactly width * 4 bytes; images beyond kMaxImageSide on
  // either side are scaled down, keeping their aspect ratio.
  QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
  const int side = static_cast<int>(pf::kMaxImageSide);
  if (pixels.width() > side || pixels.height() > side) {
    pixels = pixels.scaled(side, side, Qt::KeepAspectRatio);
  }
  encoder_->Begin(pf::Kind::Image);
  encoder_->writer.RectFields(rect);
  encoder_->writer.U32(static_cast<uint32_t>(pixels.width()));
  encoder_->writer.U32(static_cast<uint32_t>(pixels.height()));
  for (int y = 0; y < pixels.height(); ++y) {
    const auto* line = reinterpret_cast<const char*>(pixels.constScanLine(y));
    // Rows are written back to back, without the image's line padding.
    encoder_->writer.Text({line, static_cast<size_t>(pixels.width()) * 4});
  }
}

Size RecordingCanvas::DeviceTextExtent(std::string_view utf8) {
  const Font& font = Device().font;
  if (!fixedMetrics_) {
    // Without fixed metrics, text is measured with the Qt font at 96 pixels per inch, as on the
    // screen.
    return SharedQtFonts().Get(font, 96).Extent(utf8);
  }
  // Each byte that is not a UTF-8 continuation byte starts a character: for height -12 and "héllo"
  // (6 bytes, 5 characters) the extent is 5 * 6 = 30 by 12.
  const int height = font.height == 0 ? 11 : std::abs(font.height);
  const auto characters = std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  });
  return {static_cast<int>(characters) * std::max(1, height / 2), height};
}

}  // namespace ui
