// Recorded pictures: a recording played back draws the same pixels as the
// calls drawn directly, stretches independently in x and y, stays inside the
// caller's clip, reads back from its byte form, and refuses corrupt bytes.

#include <gtest/gtest.h>

#include <QImage>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "support/test_application.h"
#include "ui/bitmap.h"
#include "ui/canvas.h"
#include "ui/picture.h"
#include "ui/recording_canvas.h"

namespace ui {
namespace {

class PictureTest : public ::testing::Test {
 protected:
  // Each test starts with the application object in place before any bitmap or canvas is created.
  void SetUp() override { TestApplication(); }
};

// A bit of everything a chart or a report page draws.
void DrawScene(Canvas& canvas) {
  // Covers every kind of state change: pens and brushes, background mode and colour, clip set and
  // cleared, font, alignment, rotated text and a single pixel, so a state the recording missed
  // shows up as a pixel difference.
  canvas.SetBrush({clBtnFace});
  canvas.FillRect({0, 0, 120, 80});
  canvas.SetPen({clBlack, 1});
  canvas.SetBrush({clWhite});
  canvas.Rectangle({4, 4, 60, 40});
  canvas.SetPen({clGray, 1, PenStyle::Dot});
  canvas.MoveTo({4, 50});
  canvas.LineTo({110, 50});
  canvas.SetPen({clBlack, 2});
  canvas.SetBrush({clRed, BrushStyle::DiagCross});
  canvas.SetBackgroundMode(BackgroundMode::Opaque);
  canvas.SetBackgroundColor(clYellow);
  const Point ribbon[] = {{60, 60}, {90, 20}, {100, 14}, {70, 54}};
  canvas.Polygon(ribbon);
  // The ellipse is drawn under this clip; ClipToDevice then clears it for the text that follows.
  canvas.ClipToRect({0, 0, 80, 70});
  canvas.SetPen({clBlue, 1});
  canvas.SetBrush({clLime});
  canvas.Ellipse({50, 30, 100, 75});
  canvas.ClipToDevice();
  canvas.SetFont(MakeFont("Arial", 10, clNavy));
  canvas.SetBackgroundMode(BackgroundMode::Transparent);
  canvas.SetTextAlign({HAlign::Center, VAlign::Top});
  canvas.TextOut({30, 10}, "Beträge");
  canvas.TextOut({112, 70}, "Zeit", 90);
  canvas.SetPixel({118, 2}, clRed);
}

Picture Record(int width, int height, const std::function<void(Canvas&)>& draw) {
  // The recorder's size becomes the picture's own size; Finish returns what was drawn into it.
  RecordingCanvas recorder({.width = width, .height = height});
  draw(recorder);
  return recorder.Finish();
}

TEST_F(PictureTest, ReplayedRecordingDrawsTheSamePixelsAsDirectDrawing) {
  Bitmap direct({.width = 120, .height = 80});
  DrawScene(direct.GetCanvas());

  const Picture recorded = Record(120, 80, DrawScene);
  // A round trip through the byte form must give an equal picture before it is played back.
  const Picture parsed = Picture::Parse(recorded.Serialize());
  EXPECT_EQ(parsed, recorded);
  Bitmap replayed({.width = 120, .height = 80});
  // Replaying into a rectangle of the recorded size keeps the mapping one to one, so pixels can be
  // compared exactly.
  parsed.Replay(replayed.GetCanvas(), {0, 0, 120, 80});

  EXPECT_EQ(replayed.ToImage(), direct.ToImage());
}

TEST_F(PictureTest, ReplayStretchesXAndYIndependently) {
  const Picture square = Record(10, 10, [](Canvas& c) {
    c.SetBrush({clBlack});
    c.FillRect({0, 0, 5, 10});
  });
  Bitmap bitmap({.width = 50, .height = 50});
  // The 10 x 10 picture goes into a 20 x 40 rectangle, so the fill of x 0..5 and y 0..10 covers x
  // 10..19 and y 5..44; the checks at 20, 45 and 9 are the first pixels outside it.
  square.Replay(bitmap.GetCanvas(), {10, 5, 30, 45});  // x doubled, y four times
  EXPECT_EQ(bitmap.PixelAt(10, 5), clBlack);
  EXPECT_EQ(bitmap.PixelAt(19, 44), clBlack);
  EXPECT_EQ(bitmap.PixelAt(20, 44), clWhite);
  EXPECT_EQ(bitmap.PixelAt(19, 45), clWhite);
  EXPECT_EQ(bitmap.PixelAt(9, 5), clWhite);
}

TEST_F(PictureTest, ReplayKeepsTheCallersStateAndClip) {
  const Picture picture = Record(10, 10, [](Canvas& c) {
    // The recorded ClipToDevice can only reach the clip in place when replay starts.
    c.ClipToDevice();  // cannot widen the caller's clip
    c.SetBrush({clBlack});
    c.FillRect({0, 0, 10, 10});
  });
  Bitmap bitmap({.width = 10, .height = 10});
  Canvas& canvas = bitmap.GetCanvas();
  canvas.SetBrush({clRed});
  canvas.ClipToRect({0, 0, 5, 5});
  picture.Replay(canvas, {0, 0, 10, 10});
  // The caller's clip of 0..5 limits the fill, so (5,5) keeps the bitmap's white.
  EXPECT_EQ(bitmap.PixelAt(4, 4), clBlack);
  EXPECT_EQ(bitmap.PixelAt(5, 5), clWhite);
  // Replay restores the caller's brush and leaves the mapping as identity afterwards.
  EXPECT_EQ(canvas.GetBrush(), (Brush{clRed}));
  EXPECT_TRUE(canvas.GetMapping().IsIdentity());
}

TEST_F(PictureTest, DumpShowsOneCallALineAndNestedRecordingsScale) {
  const Picture chart = Record(20, 10, [](Canvas& c) {
    c.SetPen({clRed, 1});
    c.MoveTo({0, 0});
    c.LineTo({20, 10});
    c.SetFont(MakeFont("Arial", 8));
    c.TextOut({2, 3}, "a \"b\"");
  });
  // MoveTo followed by LineTo is written as a single polyline, an 8-point font gets height -11 (8
  // × 96 / 72 ≈ 10.7, rounded), and quotes in text are escaped with a backslash.
  EXPECT_EQ(chart.Dump(),
            "picture 20 x 10\n"
            "pen color=0000FF width=1 style=solid mode=copy\n"
            "background transparent color=FFFFFF\n"
            "polyline (0,0) (20,10)\n"
            "font \"Arial\" height=-11 color=000000 style=- charset=1\n"
            "align left top\n"
            "text 2 3 angle=0 \"a \\\"b\\\"\"\n");

  // A recorded chart played into a page recording, twice its size.
  const Picture page = Record(100, 100, [&chart](Canvas& c) { chart.Replay(c, {10, 10, 50, 30}); });
  // The chart goes into a 40 x 20 rectangle, twice its size: pen width 1 becomes 2, (20,10) maps
  // to 10 + 40 = 50 and 10 + 20 = 30, height -11 becomes -22, and text at (2,3) lands at (14,16).
  const std::string dump = page.Dump();
  EXPECT_NE(dump.find("pen color=0000FF width=2"), std::string::npos) << dump;
  EXPECT_NE(dump.find("polyline (10,10) (50,30)"), std::string::npos) << dump;
  EXPECT_NE(dump.find("height=-22"), std::string::npos) << dump;
  EXPECT_NE(dump.find("text 14 16"), std::string::npos) << dump;
}

TEST_F(PictureTest, RecordingMeasuresTextAtNinetySixDpiOrWithFixedMetrics) {
  RecordingCanvas screen({.width = 10, .height = 10});
  Bitmap bitmap({.width = 10, .height = 10});
  for (Canvas* canvas : {static_cast<Canvas*>(&screen), &bitmap.GetCanvas()}) {
    canvas->SetFont(MakeFont("Arial", 10));
  }
  // Without fixed metrics, the recording measures text the same as a bitmap canvas does.
  EXPECT_EQ(screen.TextExtent("Zinsen 1234.56"), bitmap.GetCanvas().TextExtent("Zinsen 1234.56"));

  RecordingCanvas fixed({.width = 10, .height = 10, .fixedMetrics = FixedTextMetrics{}});
  fixed.SetFont(MakeFont("Arial", 10));  // height -13
  // With FixedTextMetrics each of the six characters (ä counts as one) is 6 wide, and the height
  // is the font's 13.
  EXPECT_EQ(fixed.TextExtent("Zähler"), (Size{6 * 6, 13}));
}

TEST_F(PictureTest, EncodedSizeFindsTheEndOfAPictureInAStream) {
  const Picture picture = Record(5, 5, [](Canvas& c) { c.SetPixel({1, 1}, clRed); });
  // EncodedSize finds the picture's length from its own bytes, so the three bytes that follow in
  // the stream are ignored.
  std::vector<uint8_t> stream = picture.Serialize();
  const size_t size = stream.size();
  stream.insert(stream.end(), {1, 2, 3});
  EXPECT_EQ(Picture::EncodedSize(stream), size);
  EXPECT_EQ(Picture::Parse(std::span(stream).first(size)), picture);
}

// ---- Corrupt buffers -------------------------------------------------------------

std::vector<uint8_t> ValidBytes() {
  // The corrupt cases below write at fixed offsets that hold only for exactly this recording.
  return Record(30, 20, [](Canvas& c) {
           c.SetPen({clBlack, 1});
           const Point line[] = {{0, 0}, {10, 10}};
           c.Polyline(line);
           c.SetFont(MakeFont("Arial", 8));
           c.TextOut({1, 1}, "abc");
         })
      .Serialize();
}

void Put32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  // Writes the four bytes of value at offset at in host byte order; at + 4 must lie within the
  // buffer.
  std::memcpy(bytes.data() + at, &value, 4);
}

// Offsets in ValidBytes(): header 0..23; pen record at 24 (kind, colour,
// width, style, mode = 11 bytes); background record at 35 (6 bytes);
// polyline at 41 (kind, count at 42, points from 46).
struct CorruptCase {
  const char* name;
  std::function<void(std::vector<uint8_t>&)> spoil;
};

TEST_F(PictureTest, CorruptBuffersGiveThePictureError) {
  // Bytes 16 and 20 of the header hold the record count and the byte length of the records, as the
  // count and length cases and withRecord below show.
  const CorruptCase cases[] = {
      {"empty", [](auto& b) { b.clear(); }},
      {"header cut short", [](auto& b) { b.resize(10); }},
      {"wrong magic", [](auto& b) { b[0] = 'X'; }},
      {"unknown version", [](auto& b) { b[4] = 2; }},
      {"unknown flags", [](auto& b) { b[6] = 1; }},
      {"zero width", [](auto& b) { Put32(b, 8, 0); }},
      {"negative height", [](auto& b) { Put32(b, 12, 0xFFFFFFFF); }},
      {"huge width", [](auto& b) { Put32(b, 8, kMaxPictureSide + 1); }},
      {"more records than bytes", [](auto& b) { Put32(b, 16, 1000000); }},
      {"record length beyond the buffer", [](auto& b) { Put32(b, 20, 0xFFFFFFF0); }},
      {"one byte too many", [](auto& b) { b.push_back(0); }},
      {"last record cut short", [](auto& b) {
         // Rewriting the length field after dropping the last byte keeps the header consistent, so
         // the failure comes from the cut record itself.
         b.pop_back();
         Put32(b, 20, static_cast<uint32_t>(b.size() - Picture::kHeaderSize));
       }},
      {"count short of the records", [](auto& b) { Put32(b, 16, 2); }},
      {"count past the records", [](auto& b) { Put32(b, 16, 7); }},
      {"unknown record kind", [](auto& b) { b[24] = 99; }},
      {"colour with a high byte", [](auto& b) { b[28] = 0x80; }},
      {"negative pen width", [](auto& b) { Put32(b, 29, 0xFFFFFFFF); }},
      {"pen style out of range", [](auto& b) { b[33] = 7; }},
      {"point count beyond the buffer", [](auto& b) { Put32(b, 42, 0x20000000); }},
      {"polyline of one point", [](auto& b) { Put32(b, 42, 1); }},
      {"coordinate out of range", [](auto& b) { Put32(b, 46, 0x7FFFFFFF); }},
  };
  for (const CorruptCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from fresh valid bytes, and these must parse first, so any failure is due
    // to that case's change alone.
    std::vector<uint8_t> bytes = ValidBytes();
    ASSERT_NO_THROW(Picture::Parse(bytes));
    c.spoil(bytes);
    try {
      Picture::Parse(bytes);
      ADD_FAILURE() << "parsed";
    } catch (const PictureError& error) {
      // rfind with position 0 checks that the message starts with the German prefix.
      EXPECT_EQ(error.Message().rfind("Ungültiges Bild: ", 0), 0u) << error.Message();
    }
  }
}

TEST_F(PictureTest, TextAndImageLengthsAreChecked) {
  // A text record claiming 4 GB and an image of 16384 x 16384 in a few bytes.
  const auto withRecord = [](std::vector<uint8_t> record) {
    // An empty picture's bytes plus one appended record, with the header's count set to 1 and its
    // length set to the record's size.
    std::vector<uint8_t> bytes = Picture().Serialize();
    bytes.insert(bytes.end(), record.begin(), record.end());
    Put32(bytes, 16, 1);
    Put32(bytes, 20, static_cast<uint32_t>(record.size()));
    return bytes;
  };
  std::vector<uint8_t> text = {15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 'a'};
  // Both records claim far more than the few bytes present, so Parse has to reject them with
  // PictureError.
  EXPECT_THROW(Picture::Parse(withRecord(text)), PictureError);
  std::vector<uint8_t> image(1 + 16 + 8, 0);
  image[0] = 16;
  std::memcpy(image.data() + 17, "\x00\x40\x00\x00\x00\x40\x00\x00", 8);
  EXPECT_THROW(Picture::Parse(withRecord(image)), PictureError);
}

}  // namespace
}  // namespace ui
