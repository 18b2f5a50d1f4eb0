#pragma once
// How an export puts its finished text under the user's file name: written
// beside it and renamed into place, so a failed export never leaves a
// half-written file and an existing file stays whole until the new one is
// complete. A read-only target is refused.

#include <string>
#include <string_view>

namespace report {

// Throws base::IoError with a German message that names the file and the
// reason.
void WriteExportFile(const std::string& fileName, std::string_view content);

}  // namespace report
