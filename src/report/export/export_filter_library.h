#pragma once
// TBXExportFilterLibrary: the export filters the program offers, in the
// order they were registered. The preview's save dialog lists the saved
// report file first and then one file type per entry; the dialog's filter
// index 2 is entry 0. The program has one library, filled at start-up.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "report/export_filter.h"

namespace report {

class TBXExportFilterLibrary {
 public:
  struct Entry {
    std::type_index filterClass;
    std::string name;       // as shown in the save dialog
    std::string extension;  // without the dot
    std::function<std::unique_ptr<TBXExportFilter>(std::string fileName)> create;
  };

  // Appends the filter class, reading its name and extension from a filter
  // made for no file. A class already listed is not listed twice.
  template <typename Filter>
  void RegisterFilterClass() {
    Register(typeid(Filter), [](std::string fileName) -> std::unique_ptr<TBXExportFilter> {
      return std::make_unique<Filter>(std::move(fileName));
    });
  }

  const std::vector<Entry>& Entries() const { return entries_; }

  // "Bandix file(*.BXP)|*.BXP", then "|<name> (*.<ext>)|*.<ext>" per entry.
  std::string SaveDialogFilter() const;

  // A filter of the entry the save dialog's filter index (2 or more) names,
  // made for the chosen file; none for an index without an entry.
  std::unique_ptr<TBXExportFilter> CreateFilter(int filterIndex, std::string fileName) const;

 private:
  void Register(std::type_index filterClass,
                std::function<std::unique_ptr<TBXExportFilter>(std::string)> create);

  std::vector<Entry> entries_;
};

// The program's library.
TBXExportFilterLibrary& ExportFilterLibrary();

// Registers the filters the program offers (the text export).
void RegisterStandardExportFilters();

}  // namespace report
