/*
 * Registers the text export filter among the save dialog's export choices.
 */
#include "report/export/export_filter_library.h"

#include "report/export/ascii_export_filter.h"

namespace report {

void RegisterStandardExportFilters() { RegisterFilterClass<TBXAsciiExportFilter>(); }

}  // namespace report
