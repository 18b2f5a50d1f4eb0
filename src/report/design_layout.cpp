/*
 * Computes where bands sit on the design surface by stacking them from the top margin down in a
 * fixed order of types. Each band is followed at once by its child bands, recursively. A Stacker
 * keeps the running top and marks placed bands so each one appears once. It gives a band the full
 * printable width or one column, as decided by the type of the band its child chain starts from.
 * Bands of types outside the order, such as overlays and children whose parent link leads nowhere,
 * come after all the others.
 */
#include "report/design_layout.h"

#include <array>

#include "base/rounding.h"

namespace report {
namespace {

constexpr std::array kStackOrder = {
    TBXBandType::rbPageHeader, TBXBandType::rbTitle,       TBXBandType::rbColumnHeader,
    TBXBandType::rbGroupHeader, TBXBandType::rbDetail,     TBXBandType::rbSubDetail,
    TBXBandType::rbGroupFooter, TBXBandType::rbSummary,    TBXBandType::rbPageFooter,
};

bool IsStacked(TBXBandType type) {
  for (TBXBandType stacked : kStackOrder) {
    if (stacked == type) {
      return true;
    }
  }
  return false;
}

// The band a child chain starts from; a chain that loops or points outside
// the list ends at the last sound band.
int ChainRoot(std::span<const DesignBand> bands, int index) {
  // The steps are bounded by the band count, so a loop in the parent links still ends.
  for (size_t steps = 0; steps < bands.size(); ++steps) {
    const int parent = bands[index].parent;
    // Walks up while the band is a child with a parent inside the list: bands [detail, child of 0,
    // child of 1] lead from index 2 to 1 to 0, the detail.
    if (bands[index].type != TBXBandType::rbChild || parent < 0 ||
        parent >= static_cast<int>(bands.size())) {
      break;
    }
    index = parent;
  }
  return index;
}

class Stacker {
 public:
  Stacker(const TBXPage& page, std::span<const DesignBand> bands)
      : page_(page), bands_(bands), placed_(bands.size(), false) {
    top_ = ToPixels(page.NativeValue(TBXPage::kTopMargin), false);
    left_ = ToPixels(page.NativeValue(TBXPage::kLeftMargin), true);
    const NativeRect area = page.PrintableArea();
    // The printable area's width is the paper width less both margins.
    fullWidth_ = ToPixels(area.right - area.left, true);
    columnWidth_ = ToPixels(page.ColumnWidth(), true);
  }

  void Place(int index) {
    // A child is reached both through its parent and through the pass for its own type; this keeps
    // it to one placement.
    if (placed_[index]) {
      return;
    }
    placed_[index] = true;
    const DesignBand& band = bands_[index];
    const int height = ToPixels(band.heightNative, false);
    // A child band takes its width from its chain's root, so a child of a title spans the full
    // width.
    const bool full = SpansFullWidth(bands_[ChainRoot(bands_, index)].type);
    result_.push_back({index, left_, top_, full ? fullWidth_ : columnWidth_, height});
    top_ += height;
    // Children follow in list order, each directly below its parent and below the children placed
    // before it.
    for (size_t child = 0; child < bands_.size(); ++child) {
      if (bands_[child].type == TBXBandType::rbChild && bands_[child].parent == index) {
        Place(static_cast<int>(child));
      }
    }
  }

  std::vector<DesignPlacement> Take() { return std::move(result_); }

 private:
  int ToPixels(long double native, bool horizontal) const {
    return base::RoundHalfEven<int>(page_.ConvertFromNative(TBXUnit::Pixels, horizontal, native));
  }

  const TBXPage& page_;
  std::span<const DesignBand> bands_;
  std::vector<bool> placed_;
  std::vector<DesignPlacement> result_;
  int top_ = 0;
  int left_ = 0;
  int fullWidth_ = 0;
  int columnWidth_ = 0;
};

}  // namespace

bool SpansFullWidth(TBXBandType type) {
  switch (type) {
    case TBXBandType::rbTitle:
    case TBXBandType::rbPageHeader:
    case TBXBandType::rbPageFooter:
    case TBXBandType::rbSummary:
    case TBXBandType::rbOverlay:
      return true;
    default:
      return false;
  }
}

std::vector<DesignPlacement> LayoutDesignSurface(const TBXPage& page, std::span<const DesignBand> bands) {
  Stacker stacker(page, bands);
  for (TBXBandType type : kStackOrder) {
    for (size_t i = 0; i < bands.size(); ++i) {
      if (bands[i].type == type) {
        stacker.Place(static_cast<int>(i));
      }
    }
  }
  // Overlays, and child bands whose parent is missing, come last.
  for (size_t i = 0; i < bands.size(); ++i) {
    // Children with a valid parent were already placed through that parent and are skipped by
    // Place.
    if (!IsStacked(bands[i].type)) {
      stacker.Place(static_cast<int>(i));
    }
  }
  return stacker.Take();
}

}  // namespace report
