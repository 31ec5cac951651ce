#pragma once
// The column profiles of the spreadsheet export: for each exported column, in export order,
// caption ":" position ":True;". Stored under the current user's program key; a profile can come
// from an older or hand-edited registry, so the reader takes any text.

#include "app/properties/columns/PropManagers.h"

namespace kv {

// The profile of the shown columns; position = index in the list + 1.
QString ExportProfileText(const props::TColumnList &Columns);
// Applies Text to Manager's columns and sorts them: empty shows every column in list order;
// otherwise each piece naming a column's caption sets its position and, when its last part reads
// "True", ticks it. Pieces naming no column are ignored.
void ApplyExportProfile(props::TPropManager &Manager, const QString &Text);

} // namespace kv
