#pragma once
// The replaceable implementation of an interface that shows a modal window
// (message windows, file dialogs, the print dialog): null means the
// program's own windows; tests install theirs. Internal to the ui module.

#include <utility>

namespace ui {

template <typename Interface>
Interface*& InstalledHook() {
  static Interface* hook = nullptr;
  return hook;
}

// Installs `hook` (null for the program's own) and returns the one before.
template <typename Interface>
Interface* InstallHook(Interface* hook) {
  return std::exchange(InstalledHook<Interface>(), hook);
}

}  // namespace ui
