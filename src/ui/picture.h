#pragma once
// ui::Picture: a recorded vector drawing (the page image of the page store,
// the recorded chart of the report). It has a width and a height in pixels
// and is played into any rectangle of any canvas, stretched independently in
// x and y. A RecordingCanvas makes one.
//
// Byte form (all integers little-endian), produced by Serialize and read
// back by Parse with every length, count and value checked:
//   0  4  magic "KKPC"
//   4  2  format version (1)
//   6  2  flags (0)
//   8  4  width in pixels  (1 .. kMaxPictureSide)
//  12  4  height in pixels (1 .. kMaxPictureSide)
//  16  4  number of records
//  20  4  length of the records in bytes
//  24  .. the records, each a one-byte kind followed by its fields
// EncodedSize() tells a reader of a longer stream how many bytes one
// picture takes.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/error.h"
#include "ui/canvas.h"

namespace ui {

// A picture buffer that is not a valid picture.
class PictureError : public base::Error {
 public:
  using Error::Error;
};

inline constexpr int kMaxPictureSide = 1 << 20;

class Picture {
 public:
  // An empty picture of 1 x 1 pixels.
  Picture();

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Number of recorded calls (state changes included).
  size_t RecordCount() const { return recordCount_; }

  // Plays the recording into `rect` (logical units of the canvas): picture
  // coordinates 0..Width() map onto rect.left..rect.right and 0..Height()
  // onto rect.top..rect.bottom. The canvas state is the same afterwards,
  // and the picture draws only inside the clip in force.
  void Replay(Canvas& canvas, const Rect& rect) const;

  std::vector<uint8_t> Serialize() const;
  // Throws PictureError when the bytes are not exactly one valid picture.
  static Picture Parse(std::span<const uint8_t> bytes);
  static constexpr size_t kHeaderSize = 24;
  // The byte length of the picture whose header starts `bytes` (at least
  // kHeaderSize bytes); throws PictureError on a bad header.
  static size_t EncodedSize(std::span<const uint8_t> bytes);

  // The recording as readable text, one call a line, for golden files.
  std::string Dump() const;

  friend bool operator==(const Picture& a, const Picture& b) { return a.bytes_ == b.bytes_; }

 private:
  friend class RecordingCanvas;
  Picture(std::vector<uint8_t> bytes, int width, int height, size_t recordCount);

  // The whole byte form, header included; always valid.
  std::vector<uint8_t> bytes_;
  int width_ = 1;
  int height_ = 1;
  size_t recordCount_ = 0;
};

}  // namespace ui
