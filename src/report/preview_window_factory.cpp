/*
 * Keeps one process-wide window maker and opens preview windows through it, falling back to the
 * standard preview when it is empty.
 */
#include "report/preview_window_factory.h"

#include <utility>

#include "report/preview/standard_preview.h"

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

void OpenPreviewWindow(std::shared_ptr<TBXPrinter> store) {
  // An empty std::function converts to false, which selects the standard window.
  if (const TBXPreviewWindowFactory& factory = Installed()) {
    factory(std::move(store));
  } else {
    ShowStandardPreview(std::move(store));
  }
}

}  // namespace report
