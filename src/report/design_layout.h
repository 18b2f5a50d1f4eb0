#pragma once
// Where the bands of a report sit on the design surface (the report shown as
// a page on screen): their stacking order and the width each one gets.

#include <span>
#include <vector>

#include "report/page.h"

namespace report {

enum class TBXBandType {
  rbTitle = 0, rbPageHeader, rbDetail, rbPageFooter, rbSummary, rbGroupHeader,
  rbGroupFooter, rbSubDetail, rbColumnHeader, rbOverlay, rbChild
};

// One band as the layout sees it. A child band names the band it continues
// (index into the same list), every other band has parent -1.
struct DesignBand {
  TBXBandType type = TBXBandType::rbDetail;
  int parent = -1;
  long double heightNative = 0;
};

// A band's place on the design surface in pixels at the page's zoom.
struct DesignPlacement {
  int band = 0;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Title, page header and footer, summary and overlay bands span the margins;
// the others get one column.
bool SpansFullWidth(TBXBandType type);

// The bands stacked from the top margin down, each followed by its child
// bands: page headers, titles, column headers, group headers, detail,
// sub-details, group footers, summary, page footers, then all others.
std::vector<DesignPlacement> LayoutDesignSurface(const TBXPage& page, std::span<const DesignBand> bands);

}  // namespace report
