#pragma once
// The standard preview window as the report engine opens it: a function the
// program installs that shows a window (not modal) for a page store. The
// window keeps its own share of the store and marks the store as shown
// while it is open; the report's preview entry point waits for that mark to
// go. Without an installed window the preview entry point only runs the
// report into the store.

#include <functional>
#include <memory>

namespace report {

class TBXPrinter;

using TBXPreviewWindowFactory = std::function<void(std::shared_ptr<TBXPrinter> store)>;

// Installs the window maker and returns the one it replaces (an empty
// function: none).
TBXPreviewWindowFactory SetPreviewWindowFactory(TBXPreviewWindowFactory factory);
const TBXPreviewWindowFactory& PreviewWindowFactory();

}  // namespace report
