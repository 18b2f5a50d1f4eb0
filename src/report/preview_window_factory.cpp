#include "report/preview_window_factory.h"

#include <utility>

namespace report {
namespace {

TBXPreviewWindowFactory& Installed() {
  static TBXPreviewWindowFactory factory;
  return factory;
}

}  // namespace

TBXPreviewWindowFactory SetPreviewWindowFactory(TBXPreviewWindowFactory factory) {
  return std::exchange(Installed(), std::move(factory));
}

const TBXPreviewWindowFactory& PreviewWindowFactory() { return Installed(); }

}  // namespace report
