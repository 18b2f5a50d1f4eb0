/*
 * Holds a recorded drawing as its checked byte form and turns that form back into canvas calls or
 * into text. Parse checks the header and every record before it keeps its own copy of the bytes.
 * Replay and Dump then walk the same buffer again through ForEachRecord, relying on bytes_ being
 * valid. Replay hands each decoded record to the matching canvas call under a stretch mapping.
 * Dump formats each record as one line through DumpLine.
 */
#include "ui/picture.h"

#include <QImage>
#include <cstdio>
#include <utility>

#include "ui/picture_format.h"

namespace ui {

namespace pf = picture_format;

namespace {

// Builds the bytes of a 1 x 1 picture with no records: only the header, with both counts zero.
// This keeps the default constructor's bytes_ in agreement with the width_ and height_ defaults of
// 1.
std::vector<uint8_t> EmptyPicture() {
  std::vector<uint8_t> bytes(Picture::kHeaderSize);
  pf::WriteHeader(bytes.data(), 1, 1, 0, 0);
  return bytes;
}

// Runs through the records of a valid or untrusted buffer, checking each;
// `visit` gets every record.
template <typename Visit>
void ForEachRecord(std::span<const uint8_t> bytes, const pf::Header& header, Visit&& visit) {
  // The reader covers only the record area after the header, recordBytes long. In Parse that
  // length has been checked to equal what follows the header, so no record can read past the end
  // of the buffer.
  pf::Reader reader(bytes.data() + Picture::kHeaderSize, header.recordBytes);
  pf::Record record;
  // ReadRecord throws PictureError on the first bad field, so visit only sees records that passed
  // their checks; with recordCount zero the body never runs.
  for (uint32_t i = 0; i < header.recordCount; ++i) {
    pf::ReadRecord(reader, record);
    visit(record);
  }
  // Reading exactly recordCount records must use up exactly recordBytes. Bytes left over, such as
  // a count of 3 over an area that holds 4 records, are an error.
  if (!reader.AtEnd()) {
    pf::Fail("Daten nach dem letzten Eintrag");
  }
}

// Copies the checked points out of the buffer into a vector the canvas calls accept. Because
// resize keeps the capacity, a vector reused across records reallocates only when a longer list
// appears.
void ToPoints(const pf::PointsView& view, std::vector<Point>& points) {
  points.resize(view.count);
  for (uint32_t i = 0; i < view.count; ++i) {
    points[i] = view[i];
  }
}

}  // namespace

Picture::Picture() : bytes_(EmptyPicture()) {}

Picture::Picture(std::vector<uint8_t> bytes, int width, int height, size_t recordCount)
    : bytes_(std::move(bytes)), width_(width), height_(height), recordCount_(recordCount) {}

// Reads only the header, so `bytes` may be the start of a longer stream. A header claiming 100
// record bytes gives 124, whatever follows.
size_t Picture::EncodedSize(std::span<const uint8_t> bytes) {
  const pf::Header header = pf::ReadHeader(bytes.data(), bytes.size());
  return kHeaderSize + header.recordBytes;
}

Picture Picture::Parse(std::span<const uint8_t> bytes) {
  const pf::Header header = pf::ReadHeader(bytes.data(), bytes.size());
  // ReadHeader has already failed on fewer than kHeaderSize bytes, so the subtraction cannot wrap.
  // The span must hold exactly one picture: for a header claiming 6 record bytes, only a 30-byte
  // span passes.
  if (bytes.size() - kHeaderSize != header.recordBytes) {
    pf::Fail("Länge passt nicht zu den Daten");
  }
  // A pass made only to validate: every record is read and checked, and the visitor ignores it.
  ForEachRecord(bytes, header, [](const pf::Record&) {});
  // The bytes are copied, so the picture owns a buffer independent of the caller's span.
  return Picture(std::vector<uint8_t>(bytes.begin(), bytes.end()), header.width, header.height,
                 header.recordCount);
}

std::vector<uint8_t> Picture::Serialize() const { return bytes_; }

void Picture::Replay(Canvas& canvas, const Rect& rect) const {
  // The saved state restores the canvas state when it leaves scope, which is how the caller's
  // canvas ends up unchanged.
  Canvas::SavedState saved(canvas);
  // Converted while the caller's mapping is still in force, before SetMapping below replaces it.
  const Rect deviceRect = canvas.LogicalToDevice(rect);
  canvas.ConfineClip();
  // Picture pixels 0..width_ and 0..height_ are scaled onto the device rectangle independently.
  // For example, a 100 x 50 picture in a 200 x 200 rectangle is scaled by 2 in x and by 4 in y.
  canvas.SetMapping(Mapping::Stretch({0, 0, width_, height_}, deviceRect));
  // The header is read again only for its counts; bytes_ is kept valid, so this does not fail.
  const pf::Header header = pf::ReadHeader(bytes_.data(), bytes_.size());
  // One vector shared by every point record of this replay.
  std::vector<Point> points;
  // The record is taken as non-const because the Font case adjusts it before passing it on.
  ForEachRecord(bytes_, header, [&](pf::Record& r) {
    switch (r.kind) {
      case pf::Kind::Pen:
        canvas.SetPen(r.pen);
        break;
      case pf::Kind::Brush:
        canvas.SetBrush(r.brush);
        break;
      case pf::Kind::Font:
        // Heights are picture pixels: keep them, do not convert points.
        r.font.pixelsPerInch = canvas.GetFont().pixelsPerInch;
        canvas.SetFont(r.font);
        break;
      case pf::Kind::TextAlign:
        canvas.SetTextAlign(r.align);
        break;
      case pf::Kind::Background:
        canvas.SetBackgroundMode(r.backgroundMode);
        canvas.SetBackgroundColor(r.color);
        break;
      case pf::Kind::ClipNone:
        canvas.ClipToDevice();
        break;
      case pf::Kind::ClipRect:
        // Clip rectangles and polygons intersect with the current clip rather than replacing it.
        canvas.ClipToRect(r.rect, ClipCombine::Intersect);
        break;
      case pf::Kind::ClipPolygon:
        ToPoints(r.points, points);
        canvas.ClipToPolygon(points, ClipCombine::Intersect);
        break;
      case pf::Kind::Polyline:
        ToPoints(r.points, points);
        canvas.Polyline(points);
        break;
      case pf::Kind::Polygon:
        ToPoints(r.points, points);
        canvas.Polygon(points, r.rule);
        break;
      case pf::Kind::Rectangle:
        canvas.Rectangle(r.rect);
        break;
      case pf::Kind::FillRect:
        canvas.FillRect(r.rect);
        break;
      case pf::Kind::Ellipse:
        canvas.Ellipse(r.rect);
        break;
      case pf::Kind::Pixel:
        canvas.SetPixel(r.point, r.color);
        break;
      case pf::Kind::Text:
        canvas.TextOut(r.point, r.text, r.angle);
        break;
      case pf::Kind::Image: {
        // QImage wraps the pixel bytes in place without copying them, so it lives only within this
        // case. Each row is width times 4 bytes (a 3-pixel row is 12), and ARGB32 matches the
        // record's little-endian ARGB layout.
        const QImage image(r.image.pixels, static_cast<int>(r.image.width),
                           static_cast<int>(r.image.height), static_cast<qsizetype>(r.image.width) * 4,
                           QImage::Format_ARGB32);
        canvas.DrawImage(r.image.rect, image);
        break;
      }
    }
  });
}

// ---- Text dump ------------------------------------------------------------------------

namespace {

// The enum value indexes the table directly; ReadRecord admits only values up to
// PenStyle::InsideFrame, the seventh name.
const char* PenStyleName(PenStyle style) {
  static const char* const kNames[] = {"solid", "dash",  "dot",        "dashdot",
                                       "dashdotdot", "clear", "insideframe"};
  return kNames[static_cast<int>(style)];
}

const char* BrushStyleName(BrushStyle style) {
  static const char* const kNames[] = {"solid",     "clear",     "horizontal", "vertical",
                                       "fdiagonal", "bdiagonal", "cross",      "diagcross"};
  return kNames[static_cast<int>(style)];
}

// Colours are checked to fit in 24 bits, so six hex digits always suffice: 0x00FF00 prints as
// 00FF00.
std::string Hex(TColor color) {
  char text[16];
  std::snprintf(text, sizeof text, "%06X", color);
  return text;
}

std::string RectText(const Rect& r) {
  return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) +
         " " + std::to_string(r.bottom);
}

std::string PointsText(const pf::PointsView& points) {
  std::string text;
  for (uint32_t i = 0; i < points.count; ++i) {
    const Point p = points[i];
    text += " (" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
  }
  return text;
}

// Escapes quotes and backslashes and writes control bytes as \xNN (a tab becomes \x09), so every
// record stays on one line of the dump. Bytes from 0x80 up pass through unchanged, which keeps
// UTF-8 text readable.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(c));
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

std::string DumpLine(const pf::Record& r) {
  switch (r.kind) {
    case pf::Kind::Pen:
      return "pen color=" + Hex(r.pen.color) + " width=" + std::to_string(r.pen.width) +
             " style=" + PenStyleName(r.pen.style) +
             " mode=" + (r.pen.mode == PenMode::Copy ? "copy" : "notxor");
    case pf::Kind::Brush:
      return "brush color=" + Hex(r.brush.color) + " style=" + BrushStyleName(r.brush.style);
    case pf::Kind::Font: {
      std::string style;
      // The names of the set flags are joined with commas: bold with underline gives
      // bold,underline, and with none set the line shows a dash.
      const std::pair<bool, const char*> flags[] = {{r.font.style.bold, "bold"},
                                                    {r.font.style.italic, "italic"},
                                                    {r.font.style.underline, "underline"},
                                                    {r.font.style.strikeOut, "strikeout"}};
      for (const auto& [set, name] : flags) {
        if (set) {
          style += style.empty() ? name : std::string(",") + name;
        }
      }
      return "font " + Quoted(r.font.name) + " height=" + std::to_string(r.font.height) +
             " color=" + Hex(r.font.color) + " style=" + (style.empty() ? "-" : style) +
             " charset=" + std::to_string(r.font.charset);
    }
    case pf::Kind::TextAlign: {
      // Indexed like the pen styles; ReadRecord caps the values at HAlign::Right and
      // VAlign::Bottom.
      static const char* const kH[] = {"left", "center", "right"};
      static const char* const kV[] = {"top", "baseline", "bottom"};
      return std::string("align ") + kH[static_cast<int>(r.align.horizontal)] + " " +
             kV[static_cast<int>(r.align.vertical)];
    }
    case pf::Kind::Background:
      return std::string("background ") +
             (r.backgroundMode == BackgroundMode::Opaque ? "opaque" : "transparent") +
             " color=" + Hex(r.color);
    case pf::Kind::ClipNone:
      return "clip none";
    case pf::Kind::ClipRect:
      return "clip rect " + RectText(r.rect);
    case pf::Kind::ClipPolygon:
      return "clip polygon" + PointsText(r.points);
    case pf::Kind::Polyline:
      return "polyline" + PointsText(r.points);
    case pf::Kind::Polygon:
      return std::string("polygon ") + (r.rule == FillRule::Alternate ? "alternate" : "winding") +
             PointsText(r.points);
    case pf::Kind::Rectangle:
      return "rectangle " + RectText(r.rect);
    case pf::Kind::FillRect:
      return "fillrect " + RectText(r.rect);
    case pf::Kind::Ellipse:
      return "ellipse " + RectText(r.rect);
    case pf::Kind::Pixel:
      return "pixel " + std::to_string(r.point.x) + " " + std::to_string(r.point.y) +
             " color=" + Hex(r.color);
    case pf::Kind::Text:
      return "text " + std::to_string(r.point.x) + " " + std::to_string(r.point.y) +
             " angle=" + std::to_string(r.angle) + " " + Quoted(r.text);
    case pf::Kind::Image:
      return "image " + RectText(r.image.rect) + " size=" + std::to_string(r.image.width) + "x" +
             std::to_string(r.image.height);
  }
  // Reached by no checked record, since every kind has a case; it keeps the return value defined.
  return {};
}

}  // namespace

// The first line gives the size, then one line per record in recorded order. An empty picture
// dumps only the size line.
std::string Picture::Dump() const {
  std::string text = "picture " + std::to_string(width_) + " x " + std::to_string(height_) + "\n";
  const pf::Header header = pf::ReadHeader(bytes_.data(), bytes_.size());
  ForEachRecord(bytes_, header, [&text](const pf::Record& r) { text += DumpLine(r) + "\n"; });
  return text;
}

}  // namespace ui
