#pragma once
// The colours the chart engine names, taken from the ui layer, and the
// palette that series without a colour of their own draw from.

#include <array>

#include "ui/color.h"

namespace chart {

using ui::TColor;

using ui::AutoColor;
using ui::clAqua;
using ui::clBlack;
using ui::clBlue;
using ui::clBtnFace;
using ui::clBtnHighlight;
using ui::clBtnShadow;
using ui::clFuchsia;
using ui::clGray;
using ui::clGreen;
using ui::clLime;
using ui::clMaroon;
using ui::clNavy;
using ui::clNone;
using ui::clOlive;
using ui::clPurple;
using ui::clRed;
using ui::clSilver;
using ui::clTeal;
using ui::clWhite;
using ui::clYellow;

inline constexpr std::array<TColor, 16> DefaultPalette = {
    clRed,  clGreen,  clYellow, clBlue,  clWhite,  clGray,   clFuchsia, clTeal,
    clNavy, clMaroon, clLime,   clOlive, clPurple, clSilver, clAqua,    clBlack};

// The palette entry for index i >= 0, repeating after 16.
inline TColor PaletteColor(int index) { return DefaultPalette[index % DefaultPalette.size()]; }

}  // namespace chart
