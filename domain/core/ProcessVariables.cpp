/*
 * Defines the process-wide variables with their starting values, sends texts to the main program
 * through PostStatus, and implements the guard that shields nested loaders from the loading flags.
 */
#include "domain/core/ProcessVariables.h"

#include "domain/helpers/ShellHelpers.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Ports.h"

namespace kv {

// Until this becomes ctSQLServer, TPDList::GetList makes level lists without bulk loading.
TConnectionType CurrConnectionType = TConnectionType::ctNotSet;
bool dbLoadingListFromDbTable = false;
bool dbDoNotInitList = false;
bool dbDoNotUpdate = false;
bool Settings_Policy_CalculateWorkAreaRegardlessOfTime = false;
// Read once during static initialisation, keeping only the first character; a later change of the
// system setting is not noticed.
QChar WinListSeparator = GetWinListSeparator().at(0);
bool RestartAfterShutDown = false;
bool RepairDBAfterShutDown = false;
QString RepairDBPath;
QString TheCurrentDatabasePath;
std::int32_t varLoadingTreeCounter = 0;
bool varRuntimeWPFiltersActive = false;
TPlanType varRuntimeWPFilterPlanType = EnumValue<TPlanType>(0);
TPeriodType varRuntimeWPFilterPeriodType = EnumValue<TPeriodType>(0);
QString varRuntimeWPFilterSupervisor;
QString varRuntimeWPFilterAssistant;
QString varRuntimeWPFilterTeam;
QString varRuntimeWPFilterGroupA;
QString varRuntimeWPFilterGroupB;
TDepartmentType RepGen_ActiveDepartmentType = EnumValue<TDepartmentType>(0);

void SendStatusText(const QString &Text, int Panel)
{
    PostStatus(WM_STATUSTEXT, Text, Panel);
}

void SendImpossibleText(const QString &Text)
{
    PostStatus(WM_IMPOSSIBLE, Text, 0);
}

// The initialisers copy the flags before the body clears them, so an outer bulk load's values are
// not lost.
TLoadingFlagsGuard::TLoadingFlagsGuard()
    : m_loadingListFromDbTable(dbLoadingListFromDbTable), m_doNotInitList(dbDoNotInitList), m_doNotUpdate(dbDoNotUpdate)
{
    dbLoadingListFromDbTable = false;
    dbDoNotInitList = false;
    dbDoNotUpdate = false;
}

TLoadingFlagsGuard::~TLoadingFlagsGuard()
{
    // Restores the saved values whatever was set in between: a flag that was true on entry is
    // false inside the scope and true again afterwards. Nested guards unwind in reverse order,
    // each to its own entry state.
    dbLoadingListFromDbTable = m_loadingListFromDbTable;
    dbDoNotInitList = m_doNotInitList;
    dbDoNotUpdate = m_doNotUpdate;
}

} // namespace kv
