#pragma once
// The pictures on the preview window's toolbar buttons: drawings of our own,
// 16 x 16, one per button, greyed by the toolkit's disabled mode.

#include <QIcon>

namespace report {

enum class PreviewGlyph {
  ZoomToFit,
  ZoomTo100,
  ZoomToWidth,
  FirstPage,
  PrevPage,
  NextPage,
  LastPage,
  PrintSetup,
  Print,
  Save,
  Load,
  Exit,
};

QIcon PreviewGlyphIcon(PreviewGlyph glyph);

}  // namespace report
