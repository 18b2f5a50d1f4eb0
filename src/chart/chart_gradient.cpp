/*
 * Splits a rectangle into at most 256 solid bands whose colours run linearly from one RGB colour
 * to the other, then paints them. GradientBands computes each band's rectangle and colour.
 * TChartGradient::Draw only sets a solid brush for each band and fills it, so its output rests
 * entirely on GradientBands.
 */
#include "chart/chart_gradient.h"

#include <algorithm>

#include "base/rounding.h"

namespace chart {

namespace {
constexpr int kMaxBands = 256;

uint8_t Blend(uint8_t from, uint8_t to, int band, int last) {
  // MulDiv scales the whole channel difference by band/last, so band 0 gives `from` and band
  // `last` gives `to`; from 0, to 255, band 2 of last 4 adds 255*2/4 = 127.5 before MulDiv's
  // rounding.
  return static_cast<uint8_t>(from + base::MulDiv(band, to - from, last));
}
}  // namespace

std::vector<TGradientBand> GradientBands(const ui::Rect& rect, TGradientDirection direction, TColor start,
                                         TColor end) {
  const bool fromStart = direction == TGradientDirection::gdTopBottom || direction == TGradientDirection::gdLeftRight;
  const bool sideBySide = direction == TGradientDirection::gdLeftRight || direction == TGradientDirection::gdRightLeft;
  const TColor a = ui::ColorToRGB(fromStart ? start : end);
  const TColor b = ui::ColorToRGB(fromStart ? end : start);
  // A rectangle with negative width or height gets size 0 and therefore no bands.
  const int size = std::max(0, sideBySide ? rect.Width() : rect.Height());
  // A 1000-pixel rectangle still gets only 256 bands, each about 4 pixels.
  const int n = std::min(size, kMaxBands);
  std::vector<TGradientBand> bands;
  bands.reserve(n);
  for (int k = 0; k < n; ++k) {
    TColor color = a;
    // With one band, n - 1 would make Blend divide by zero, so that band keeps colour a.
    if (n > 1) {
      color = ui::RGB(Blend(ui::RedOf(a), ui::RedOf(b), k, n - 1), Blend(ui::GreenOf(a), ui::GreenOf(b), k, n - 1),
                      Blend(ui::BlueOf(a), ui::BlueOf(b), k, n - 1));
    }
    // Edges are spread in proportion, so neighbouring bands share an edge with no gap; size 512
    // and n 256 give band k the pixels 2k to 2k+2, counted from the bottom or right edge.
    const int near = base::MulDiv(k, size, n);
    const int far = base::MulDiv(k + 1, size, n);
    // Counting from the right or bottom edge puts colour a at that edge.
    const ui::Rect band = sideBySide ? ui::Rect{rect.right - far, rect.top, rect.right - near, rect.bottom}
                                     : ui::Rect{rect.left, rect.bottom - far, rect.right, rect.bottom - near};
    bands.push_back({band, color});
  }
  return bands;
}

void TChartGradient::Draw(ui::Canvas& canvas, const ui::Rect& rect) const {
  for (const TGradientBand& band : GradientBands(rect, direction_, startColor_, endColor_)) {
    canvas.SetBrush({band.color, ui::BrushStyle::Solid});
    canvas.FillRect(band.rect);
  }
}

}  // namespace chart
