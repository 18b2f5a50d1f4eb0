#pragma once
// The export files the preview's save dialog offers beside the report
// file. The export library installs its filters here when the program
// starts; tests install their own. None are installed at first.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "report/export_filter.h"

namespace report {

struct TBXExportChoice {
  // As the dialog shows it: "<name> (*.<extension>)".
  std::string name;
  // Without the dot, e.g. "TXT".
  std::string extension;
  // The filter for one export into the chosen file.
  std::function<std::unique_ptr<TBXExportFilter>(const std::string& fileName)> make;
};

const std::vector<TBXExportChoice>& ExportChoices();
// Replaces the installed choices.
void SetExportChoices(std::vector<TBXExportChoice> choices);

}  // namespace report
