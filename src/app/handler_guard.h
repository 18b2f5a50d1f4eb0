#pragma once
// The edge of every event handler of the program's windows. An error that
// leaves a handler is shown right there by the default error report, and
// the event ends; the error never unwinds through the toolkit's own frames,
// which are not built to pass exceptions on (they would leak the event's
// data on the way). ui::Application stays the net for anything else.

#include <functional>

namespace app {

// Runs the handler; an error leaving it is reported, a cancelled print is
// dropped quietly, and the call returns normally either way.
void RunHandler(const std::function<void()>& handler);

// A slot for connect(): the member handler of `window`, run by RunHandler.
template <typename Window>
std::function<void()> Guarded(Window* window, void (Window::*handler)()) {
  return [window, handler] { RunHandler([window, handler] { (window->*handler)(); }); };
}

}  // namespace app
