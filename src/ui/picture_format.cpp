/*
 * Encodes and decodes the record bytes of a picture. The writer clamps every coordinate to plus or
 * minus kMaxCoordinate as it appends. ReadHeader and ReadRecord reject any value outside the same
 * bounds, so clamped coordinates are read back. Reading goes through a Reader whose Take throws
 * PictureError when data runs out, and through Fail for every other bad value. A record filled by
 * ReadRecord points into the caller's buffer except for the font name, so that buffer must outlive
 * the record.
 */
#include "ui/picture_format.h"

#include <algorithm>
#include <string>

namespace ui::picture_format {

// The count comes first so a reader knows how many pairs follow; each point takes 8 bytes.
void Writer::Points(std::span<const Point> points) {
  U32(static_cast<uint32_t>(points.size()));
  for (const Point& p : points) {
    I32(ClampCoordinate(p.x));
    I32(ClampCoordinate(p.y));
  }
}

void Writer::RectFields(const Rect& r) {
  I32(ClampCoordinate(r.left));
  I32(ClampCoordinate(r.top));
  I32(ClampCoordinate(r.right));
  I32(ClampCoordinate(r.bottom));
}

// For example, 20,000,000 becomes 16,777,216 and -20,000,000 becomes -16,777,216; values in range
// pass unchanged.
int ClampCoordinate(int v) { return std::clamp(v, -kMaxCoordinate, kMaxCoordinate); }

// `out` must have room for kHeaderSize bytes. The values are copied in host byte order, which the
// static_assert in the header fixes as little-endian.
void WriteHeader(uint8_t* out, int width, int height, uint32_t recordCount, uint32_t recordBytes) {
  const uint16_t version = kVersion;
  const uint16_t flags = 0;
  const int32_t w = width;
  const int32_t h = height;
  std::memcpy(out, kMagic, 4);
  std::memcpy(out + 4, &version, 2);
  std::memcpy(out + 6, &flags, 2);
  std::memcpy(out + 8, &w, 4);
  std::memcpy(out + 12, &h, 4);
  std::memcpy(out + 16, &recordCount, 4);
  std::memcpy(out + 20, &recordBytes, 4);
}

// Every parse failure leaves through this exception, so a caller never receives a partly read
// picture.
void Fail(const std::string& reason) { throw PictureError("Ungültiges Bild: " + reason); }

Header ReadHeader(const uint8_t* bytes, size_t size) {
  // Checked up front, so none of the fixed-field reads below can run short.
  if (size < Picture::kHeaderSize) {
    Fail("Daten enden vorzeitig");
  }
  Reader reader(bytes, size);
  if (std::memcmp(reader.Take(4), kMagic, 4) != 0) {
    Fail("falsche Kennung");
  }
  const uint16_t version = reader.U16();
  if (version != kVersion) {
    Fail("Version " + std::to_string(version) + " wird nicht unterstützt");
  }
  if (reader.U16() != 0) {
    Fail("unbekannte Merkmale");
  }
  Header header;
  // Read as signed, so a stored value with the top bit set arrives negative and fails the
  // 1..kMaxPictureSide check.
  header.width = reader.I32();
  header.height = reader.I32();
  if (header.width < 1 || header.width > kMaxPictureSide || header.height < 1 ||
      header.height > kMaxPictureSide) {
    Fail("Größe außerhalb des Bereichs");
  }
  header.recordCount = reader.U32();
  header.recordBytes = reader.U32();
  // Every record takes at least one byte.
  if (header.recordCount > header.recordBytes) {
    Fail("Anzahl der Einträge passt nicht zur Länge");
  }
  return header;
}

namespace {

// Accepts -16,777,216 through 16,777,216, the same range ClampCoordinate writes.
int Coordinate(Reader& reader) {
  const int32_t v = reader.I32();
  if (v < -kMaxCoordinate || v > kMaxCoordinate) {
    Fail("Koordinate außerhalb des Bereichs");
  }
  return v;
}

Rect RectFields(Reader& reader) {
  Rect r;
  r.left = Coordinate(reader);
  r.top = Coordinate(reader);
  r.right = Coordinate(reader);
  r.bottom = Coordinate(reader);
  return r;
}

// Only the low 24 bits may be set: 0x00FFFFFF passes and 0x01000000 fails.
TColor Color(Reader& reader) {
  const TColor color = reader.U32();
  if ((color & 0xFF000000) != 0) {
    Fail("Farbe außerhalb des Bereichs");
  }
  return color;
}

// Any byte from 0 up to `last` is accepted and cast; each caller passes the largest member of its
// enum.
template <typename Enum>
Enum EnumValue(Reader& reader, Enum last) {
  const uint8_t v = reader.U8();
  if (v > static_cast<uint8_t>(last)) {
    Fail("Wert außerhalb des Bereichs");
  }
  return static_cast<Enum>(v);
}

PointsView Points(Reader& reader, uint32_t minimum) {
  PointsView view;
  view.count = reader.U32();
  // The count is compared with the bytes left before count times 8 is formed, so the Take below is
  // always satisfied. With 20 bytes left, at most 2 points fit.
  if (view.count < minimum || view.count > reader.Left() / 8) {
    Fail("Punktanzahl außerhalb des Bereichs");
  }
  view.data = reader.Take(static_cast<size_t>(view.count) * 8);
  // Every coordinate is checked here once, so later PointsView reads need no check.
  for (uint32_t i = 0; i < view.count; ++i) {
    const Point p = view[i];
    if (p.x < -kMaxCoordinate || p.x > kMaxCoordinate || p.y < -kMaxCoordinate ||
        p.y > kMaxCoordinate) {
      Fail("Koordinate außerhalb des Bereichs");
    }
  }
  return view;
}

}  // namespace

void ReadRecord(Reader& reader, Record& record) {
  const uint8_t kind = reader.U8();
  // Kinds run from Pen (1) to Image (16); 0 and anything above 16 are rejected.
  if (kind < static_cast<uint8_t>(Kind::Pen) || kind > static_cast<uint8_t>(Kind::Image)) {
    Fail("unbekannter Eintrag " + std::to_string(kind));
  }
  record.kind = static_cast<Kind>(kind);
  switch (record.kind) {
    case Kind::Pen:
      record.pen.color = Color(reader);
      record.pen.width = reader.I32();
      if (record.pen.width < 0 || record.pen.width > kMaxPenWidth) {
        Fail("Stiftbreite außerhalb des Bereichs");
      }
      record.pen.style = EnumValue(reader, PenStyle::InsideFrame);
      record.pen.mode = EnumValue(reader, PenMode::NotXor);
      break;
    case Kind::Brush:
      record.brush.color = Color(reader);
      record.brush.style = EnumValue(reader, BrushStyle::DiagCross);
      break;
    case Kind::Font: {
      record.font.height = reader.I32();
      if (record.font.height < -kMaxFontHeight || record.font.height > kMaxFontHeight) {
        Fail("Schrifthöhe außerhalb des Bereichs");
      }
      record.font.color = Color(reader);
      const uint8_t style = reader.U8();
      // Only the four low bits carry style flags, so 0x0F is the largest byte allowed.
      if (style > 0x0F) {
        Fail("Schriftstil außerhalb des Bereichs");
      }
      record.font.style = {(style & 1) != 0, (style & 2) != 0, (style & 4) != 0, (style & 8) != 0};
      record.font.charset = reader.U8();
      // The length is one byte, so a name holds at most 255 bytes. It is copied, unlike the other
      // fields, because the font keeps a std::string.
      const uint8_t length = reader.U8();
      const auto* name = reinterpret_cast<const char*>(reader.Take(length));
      record.font.name.assign(name, length);
      break;
    }
    case Kind::TextAlign:
      record.align.horizontal = EnumValue(reader, HAlign::Right);
      record.align.vertical = EnumValue(reader, VAlign::Bottom);
      break;
    case Kind::Background:
      record.backgroundMode = EnumValue(reader, BackgroundMode::Opaque);
      record.color = Color(reader);
      break;
    case Kind::ClipNone:
      break;
    case Kind::ClipRect:
    case Kind::Rectangle:
    case Kind::FillRect:
    case Kind::Ellipse:
      record.rect = RectFields(reader);
      break;
    case Kind::ClipPolygon:
      record.points = Points(reader, 0);  // an empty polygon clips everything
      break;
    case Kind::Polyline:
      record.points = Points(reader, 2);
      break;
    case Kind::Polygon:
      record.rule = EnumValue(reader, FillRule::Winding);
      record.points = Points(reader, 2);
      break;
    case Kind::Pixel:
      record.point.x = Coordinate(reader);
      record.point.y = Coordinate(reader);
      record.color = Color(reader);
      break;
    case Kind::Text: {
      record.point.x = Coordinate(reader);
      record.point.y = Coordinate(reader);
      // Stored as 16 bits and read as signed, so 0xFFFF means -1; the accepted range is -359
      // through 359.
      const auto angle = static_cast<int16_t>(reader.U16());
      if (angle <= -360 || angle >= 360) {
        Fail("Winkel außerhalb des Bereichs");
      }
      record.angle = angle;
      const uint32_t length = reader.U32();
      // Text must be 1 to 65,536 bytes; record.text views the buffer rather than copying it.
      if (length == 0 || length > kMaxTextLength) {
        Fail("Textlänge außerhalb des Bereichs");
      }
      record.text = {reinterpret_cast<const char*>(reader.Take(length)), length};
      break;
    }
    case Kind::Image: {
      record.image.rect = RectFields(reader);
      record.image.width = reader.U32();
      record.image.height = reader.U32();
      if (record.image.width == 0 || record.image.width > kMaxImageSide ||
          record.image.height == 0 || record.image.height > kMaxImageSide) {
        Fail("Bildgröße außerhalb des Bereichs");
      }
      // Computed in size_t. The largest allowed image, 16,384 x 16,384 x 4, is 1,073,741,824
      // bytes, and Take fails when fewer bytes remain.
      const size_t bytes = static_cast<size_t>(record.image.width) * record.image.height * 4;
      record.image.pixels = reader.Take(bytes);
      break;
    }
  }
}

}  // namespace ui::picture_format
