#pragma once
// The program's errors. Every error carries the message text the user sees;
// the default error report shows it (with a full stop added where needed).
// Modules derive their own kinds (axis, chart, legend, printer, ...) from
// Error so one handler can catch them all.

#include <stdexcept>
#include <string>

namespace base {

class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// Floating-point overflow, division by zero or an invalid operation in the
// arithmetic model, or a value too large for a six-byte real.
class OverflowError : public Error {
 public:
  OverflowError() : Error("Überlauf bei Fließkommaoperation") {}
};

// A file could not be read or written.
class IoError : public Error {
 public:
  using Error::Error;
};

}  // namespace base
