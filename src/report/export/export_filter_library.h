#pragma once
// The export filter library: the export filters the program offers as file
// types of the preview's save dialog, after the saved report file, in the
// order they are registered. The program registers its filters at start-up.

#include <memory>
#include <string>

#include "report/preview/export_choices.h"

namespace report {

// Lists a filter class in the save dialog. A filter made for no file tells
// the class's name and extension; a class already listed is not listed
// again.
template <typename Filter>
void RegisterFilterClass() {
  const Filter probe("");
  std::vector<TBXExportChoice> choices = ExportChoices();
  for (const TBXExportChoice& choice : choices) {
    if (choice.name == probe.FilterName() && choice.extension == probe.FileExtension()) {
      return;
    }
  }
  choices.push_back({probe.FilterName(), probe.FileExtension(),
                     [](const std::string& fileName) -> std::unique_ptr<TBXExportFilter> {
                       return std::make_unique<Filter>(fileName);
                     }});
  SetExportChoices(std::move(choices));
}

// Registers the filters the program offers: the text export.
void RegisterStandardExportFilters();

}  // namespace report
