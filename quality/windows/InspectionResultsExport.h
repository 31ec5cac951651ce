#pragma once
// The export of inspection results to separated-values files, without widgets: the tagged export
// (a format line, then "Customer", "Scheme", "Plan" and "Inspection" lines of what is in scope and
// "Space", "AddReq" and "ResultTable" lines of each exported inspection) and the special export of
// additional-requirement results (one header, one row per room, a column per requirement).
//
// Files are Windows-1252 with CR LF; fields are separated by the list separator (a comma without
// one). Every text field is quoted with its inner quotes doubled, so that a separator or a quote
// inside a name shifts no column; numbers are unquoted, written with their stated decimals, the
// regional decimal mark and no grouping, never in exponent form.
//
// Ownership: a run only reads the domain objects it is given and marks the exported inspections.

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Set.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace kv {
class TBaseObject;
class TObject;
class TCustomer;
class TInspection;
} // namespace kv

namespace kv::quality {

KV_DECLARE_EXCEPTION(EInOutError, Exception)

// Options of the tagged export, in the order the actions pass them.
struct TResultsExportOptions {
    bool IncludeResults = false;
    bool IncludePlanned = false;
    bool OnlyStrata = false;
    bool AddReqOnly = false;
    bool WithAddReq = false;
    bool WithWorkPlans = false;
};

// The sources of the special export's requirement columns (bits 2 and 3 of one byte).
enum class TRequirementColumn { rcFromRooms = 2, rcFromBasisSet = 3 };
using TRequirementColumns = TSet<TRequirementColumn, std::uint8_t>;

struct TSpecialExportOptions {
    bool IncludeResults = false;
    bool IncludePlanned = false;
    bool OnlyStrata = false;
    bool AddReqOnly = false;
    bool WithScales = false;
    TRequirementColumns RequirementColumns;
};

// What a run reads of the window: its customers in order (a null entry ends the walk), whether an
// object is the data of a selected tree node, and whether the exported inspections are marked.
struct TResultsExportScope {
    std::vector<TObject *> Customers;
    std::function<bool(const TBaseObject *)> IsSelectedInTree;
    bool MarkExported = true;
    // The time of the marks; Now() when empty.
    std::function<TDateTime()> Clock;
    // Told of every exported inspection as it is counted (also when marks are off).
    std::function<void(TInspection *)> OnExported;
};

// Writes the tagged export to FileName; answers the number of exported inspections. No file is
// made when nothing is in scope. Raises EInOutError when the file cannot be created or written;
// the inspections exported before stay marked.
int ExportInspectionResults(const TResultsExportScope &Scope, const QString &FileName, const TResultsExportOptions &Options);
// Writes the special export to FileName (made at once, empty when nothing is exported); answers
// the number of exported inspections. Raises EInOutError as above.
int ExportAddReqResultsSpecial(const TResultsExportScope &Scope, const QString &FileName, const TSpecialExportOptions &Options);

// The name the save dialog offers: "Inspection Data", the kind, the date and time with middle dots.
QString OfferedExportFileName(bool IncludeResults, bool IncludePlanned, TDateTime When);
// The chosen name with ".CSV" appended when it has no extension.
QString WithCsvExtension(const QString &Chosen);
// Text with every CR LF pair replaced by "//".
QString ReplaceLineBreaks(const QString &Text);
// The information box's text after a run.
QString ExportResultMessage(int Count, const QString &FileName);
// The save dialog's filter.
QString ExportFileFilter();

} // namespace kv::quality
