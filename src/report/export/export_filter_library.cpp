#include "report/export/export_filter_library.h"

#include <algorithm>

#include "report/export/ascii_export_filter.h"
#include "report/report_file.h"

namespace report {

void TBXExportFilterLibrary::Register(
    std::type_index filterClass, std::function<std::unique_ptr<TBXExportFilter>(std::string)> create) {
  const bool listed = std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
    return entry.filterClass == filterClass;
  });
  if (listed) {
    return;
  }
  const std::unique_ptr<TBXExportFilter> probe = create("");
  entries_.push_back({filterClass, probe->FilterName(), probe->FileExtension(), std::move(create)});
}

std::string TBXExportFilterLibrary::SaveDialogFilter() const {
  const std::string reportExtension = kReportFileExtension;
  std::string filter = "Bandix file(*." + reportExtension + ")|*." + reportExtension;
  for (const Entry& entry : entries_) {
    filter += "|" + entry.name + " (*." + entry.extension + ")|*." + entry.extension;
  }
  return filter;
}

std::unique_ptr<TBXExportFilter> TBXExportFilterLibrary::CreateFilter(int filterIndex,
                                                                      std::string fileName) const {
  const int entry = filterIndex - 2;
  if (entry < 0 || entry >= static_cast<int>(entries_.size())) {
    return nullptr;
  }
  return entries_[static_cast<size_t>(entry)].create(std::move(fileName));
}

TBXExportFilterLibrary& ExportFilterLibrary() {
  static TBXExportFilterLibrary library;
  return library;
}

void RegisterStandardExportFilters() {
  ExportFilterLibrary().RegisterFilterClass<TBXAsciiExportFilter>();
}

}  // namespace report
