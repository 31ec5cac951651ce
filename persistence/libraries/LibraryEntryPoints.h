#pragma once
// The signatures of the run-time libraries' entry points, shared by the wrappers that look them up
// and the libraries that export them (extern "C", so each is found by its plain name). Objects
// cross as pointers of the shared domain library; the libraries run in the program's process.

#include "domain/vocabulary/DomainEnums.h"
#include "persistence/libraries/CodeInterfaceses.h"
#include "platform/rtl/DateUtils.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

class QCoreApplication;
class QWidget;

namespace kv {

class TObject;
using TObjectPointers = std::vector<TObject *>;
// The fifteen day figures of one calendar year, in the calendar library's order.
using TCalendarDays = std::array<int, 15>;

extern "C" {
// Quality control ("KVINSTA"): the window when shown modeless, else nullptr.
using TExecuteQualControlManagement = QWidget *(TObjectPointers *Customers, QCoreApplication *Application, bool Modal);
using TQualInitDll = void(QCoreApplication *Application);
using TQualFinDll = void();
// Report generator ("KVRepGen").
using TRepInitDll = void(QCoreApplication *Application);
using TPrintViaPrinter = bool(bool Preview, TObject *Obj, bool Flag);
using TPrintViaFile = bool(bool Preview, TObject *Obj);
using TSaveAliases = void(const QString &Aliases);
using TDesign = void(TObject *Obj);
using TUpdateSystemReports = void();
using TGetReportDrawing = TObject *();
using TPageSetup = void();
using TGetDrawingList = TObject *();
// Import and export ("KVImport").
using TImportData = bool(TObject *Obj, bool Flag, const QString &FileName);
using TImportDataViaURLs = bool(TObject *Obj, bool Flag);
using TExportData = void(TObjectPointers *Objects);
// Holiday calendars ("KVCalendar").
using TConvertCalNameToType = TKVCalendar(const QString &Name);
using TCalendarYear = int(TKVCalendar Calendar);
using TGetCalendarDays = bool(TKVCalendar Calendar, int Year, TCalendarDays &Days);
using TGetCalendarHolidays = bool(TKVCalendar Calendar, int Year, std::vector<TDateTime> &Days);
using TGetCalendarName = void(TKVCalendar Calendar, QString &Name);
// Update settings ("KVUpdateInfo").
using TGetInternet = void(std::shared_ptr<IInternet> &Internet);
}

} // namespace kv
