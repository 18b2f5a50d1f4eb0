#pragma once
// The record layout of a recorded picture, shared by the recorder (which
// writes it) and the picture (which checks, plays and dumps it). Internal
// to the ui module.
//
// Records (after the 24-byte header described in picture.h), each a kind
// byte and then:
//   Pen         u32 colour, i32 width, u8 style, u8 mode
//   Brush       u32 colour, u8 style
//   Font        i32 height, u32 colour, u8 style bits, u8 charset,
//               u8 name length, name bytes
//   TextAlign   u8 horizontal, u8 vertical
//   Background  u8 mode, u32 colour
//   ClipNone    -
//   ClipRect    4 x i32 (narrows the clip)
//   ClipPolygon u32 count, count x (i32, i32) (narrows the clip)
//   Polyline    u32 count, count x (i32, i32)
//   Polygon     u8 fill rule, u32 count, count x (i32, i32)
//   Rectangle, FillRect, Ellipse   4 x i32
//   Pixel       i32 x, i32 y, u32 colour
//   Text        i32 x, i32 y, i16 angle, u32 length, UTF-8 bytes
//   Image       4 x i32, u32 width, u32 height, width x height x u32 ARGB

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/canvas.h"
#include "ui/picture.h"

namespace ui::picture_format {

inline constexpr uint8_t kMagic[4] = {'K', 'K', 'P', 'C'};
inline constexpr uint16_t kVersion = 1;

// Bounds every value must keep: recorded values are clamped to them, parsed
// values outside them are an error.
inline constexpr int kMaxCoordinate = 1 << 24;
inline constexpr int kMaxPenWidth = 1 << 14;
inline constexpr int kMaxFontHeight = 1 << 14;
inline constexpr uint32_t kMaxTextLength = 1 << 16;
inline constexpr uint32_t kMaxImageSide = 1 << 14;

enum class Kind : uint8_t {
  Pen = 1,
  Brush,
  Font,
  TextAlign,
  Background,
  ClipNone,
  ClipRect,
  ClipPolygon,
  Polyline,
  Polygon,
  Rectangle,
  FillRect,
  Ellipse,
  Pixel,
  Text,
  Image,
};

// ---- Writing ----------------------------------------------------------------

class Writer {
 public:
  std::vector<uint8_t>& Bytes() { return bytes_; }
  void U8(uint8_t v) { bytes_.push_back(v); }
  void U16(uint16_t v) { Raw(&v, 2); }
  void U32(uint32_t v) { Raw(&v, 4); }
  void I32(int32_t v) { Raw(&v, 4); }
  void Kind(picture_format::Kind kind) { U8(static_cast<uint8_t>(kind)); }
  void Points(std::span<const Point> points);
  void RectFields(const Rect& r);
  void Text(std::string_view text) { Raw(text.data(), text.size()); }

 private:
  // Hosts are little-endian (checked below), so values are copied as they are.
  void Raw(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    bytes_.insert(bytes_.end(), p, p + size);
  }
  std::vector<uint8_t> bytes_;
};

static_assert(std::endian::native == std::endian::little, "the byte form is little-endian");

int ClampCoordinate(int v);
void WriteHeader(uint8_t* out, int width, int height, uint32_t recordCount, uint32_t recordBytes);

// ---- Reading ------------------------------------------------------------------

[[noreturn]] void Fail(const std::string& reason);

class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : p_(data), end_(data + size) {}
  bool AtEnd() const { return p_ == end_; }
  size_t Left() const { return static_cast<size_t>(end_ - p_); }
  uint8_t U8() { return *Take(1); }
  uint16_t U16() { uint16_t v; std::memcpy(&v, Take(2), 2); return v; }
  uint32_t U32() { uint32_t v; std::memcpy(&v, Take(4), 4); return v; }
  int32_t I32() { int32_t v; std::memcpy(&v, Take(4), 4); return v; }
  const uint8_t* Take(size_t n) {
    if (Left() < n) {
      Fail("Daten enden vorzeitig");
    }
    const uint8_t* p = p_;
    p_ += n;
    return p;
  }

 private:
  const uint8_t* p_;
  const uint8_t* end_;
};

// Points as they lie in the buffer, already checked.
struct PointsView {
  const uint8_t* data = nullptr;
  uint32_t count = 0;
  Point operator[](uint32_t i) const {
    int32_t xy[2];
    std::memcpy(xy, data + static_cast<size_t>(i) * 8, 8);
    return {xy[0], xy[1]};
  }
};

struct ImageView {
  Rect rect;
  uint32_t width = 0;
  uint32_t height = 0;
  const uint8_t* pixels = nullptr;  // width x height x 4 bytes, ARGB little-endian
};

// One decoded record; which fields count depends on the kind.
struct Record {
  picture_format::Kind kind{};
  Pen pen;
  Brush brush;
  Font font;
  TextAlign align;
  BackgroundMode backgroundMode{};
  TColor color = 0;
  FillRule rule{};
  Rect rect;
  Point point;
  int angle = 0;
  std::string_view text;
  PointsView points;
  ImageView image;
};

struct Header {
  int width = 0;
  int height = 0;
  uint32_t recordCount = 0;
  uint32_t recordBytes = 0;
};

// Checks the header at the start of `bytes` (at least kHeaderSize bytes).
Header ReadHeader(const uint8_t* bytes, size_t size);

// Reads the next record of `reader`, checking every field. The font name is
// copied into record.font.name; everything else points into the buffer.
void ReadRecord(Reader& reader, Record& record);

}  // namespace ui::picture_format
