#pragma once
// How the report engine opens a preview window for a page store: the
// standard preview window unless another maker is installed (tests install
// their own). The window is not modal; it keeps its own share of the store
// and marks the store as shown while it is open, and the report's preview
// entry point waits for that mark to go.

#include <functional>
#include <memory>

namespace report {

class TBXPrinter;

using TBXPreviewWindowFactory = std::function<void(std::shared_ptr<TBXPrinter> store)>;

// Installs a window maker and returns the one it replaces; an empty
// function puts the standard preview window back.
TBXPreviewWindowFactory SetPreviewWindowFactory(TBXPreviewWindowFactory factory);
// Opens the preview window for `store` with the maker in force.
void OpenPreviewWindow(std::shared_ptr<TBXPrinter> store);

}  // namespace report
