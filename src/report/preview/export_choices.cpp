/*
 * Keeps the installed export choices in one function-local static vector; ExportChoices reads it
 * and SetExportChoices replaces it whole.
 */
#include "report/preview/export_choices.h"

namespace report {
namespace {

std::vector<TBXExportChoice>& Installed() {
  static std::vector<TBXExportChoice> choices;
  return choices;
}

}  // namespace

const std::vector<TBXExportChoice>& ExportChoices() { return Installed(); }

void SetExportChoices(std::vector<TBXExportChoice> choices) { Installed() = std::move(choices); }

}  // namespace report
