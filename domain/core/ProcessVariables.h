#pragma once
// Variables that live once per process. The main program and every library it loads share one
// instance of the domain library, so these are the channel between them: the persistence library
// tells the domain which back end is open, bulk loaders switch lazy loading and writing off while
// they attach rows, and the main program leaves requests for its own shutdown. Main thread only.

#include "domain/vocabulary/DomainEnums.h"
#include "domain/vocabulary/StateEnums.h"

#include <QChar>
#include <QString>

#include <cstdint>

namespace kv {

// Back end of the open customer database; set by the persistence library when it connects. Lists
// and trees are bulk-loaded from result tables only on ctSQLServer.
extern TConnectionType CurrConnectionType;
// True while a bulk load from result tables runs; lazy getters start no bulk load of their own.
extern bool dbLoadingListFromDbTable;
// While true a mapper's Init reads nothing.
extern bool dbDoNotInitList;
// While true a mapper writes no row and reports that nothing was written.
extern bool dbDoNotUpdate;
// Installation policy: a level without working area in its sums still reports its net area when
// the period's programme cleans floor or inventory.
extern bool Settings_Policy_CalculateWorkAreaRegardlessOfTime;
// Field separator of the comma-separated files the programs write; the locale's list separator.
extern QChar WinListSeparator;
// The main program restarts itself after its message loop ends.
extern bool RestartAfterShutDown;
// The database repair tool is started after shutdown, on the folder RepairDBPath.
extern bool RepairDBAfterShutDown;
extern QString RepairDBPath;
// Folder of the customer database the main program last switched to successfully.
extern QString TheCurrentDatabasePath;
// Nesting counter of the level tree's node expansion.
extern std::int32_t varLoadingTreeCounter;
// The work-plan filter of the running program and its criteria; kept for the whole run.
extern bool varRuntimeWPFiltersActive;
extern TPlanType varRuntimeWPFilterPlanType;
extern TPeriodType varRuntimeWPFilterPeriodType;
extern QString varRuntimeWPFilterSupervisor;
extern QString varRuntimeWPFilterAssistant;
extern QString varRuntimeWPFilterTeam;
extern QString varRuntimeWPFilterGroupA;
extern QString varRuntimeWPFilterGroupB;
// Department dimension chosen in the main window, read by the report generator.
extern TDepartmentType RepGen_ActiveDepartmentType;

// Status-bar panels of the main window that status texts go to.
inline constexpr int StatusPanelMain = 2;
inline constexpr int StatusPanelProgress = 3;
inline constexpr int StatusPanelLoading = 4; // the level-tree loader's panel

// Shows Text synchronously in status-bar panel Panel (2, 3 or 4) of the main program's status
// window (message kind 0x8321); an empty text clears the panel.
void SendStatusText(const QString &Text, int Panel);
// Hands the main program a text of an impossible case to show (message kind 0x8320).
void SendImpossibleText(const QString &Text);

// Saves the three loading flags, clears them for a nested loader's own work, and restores them
// when it ends, also after a failure.
class TLoadingFlagsGuard {
public:
    TLoadingFlagsGuard();
    ~TLoadingFlagsGuard();
    TLoadingFlagsGuard(const TLoadingFlagsGuard &) = delete;
    TLoadingFlagsGuard &operator=(const TLoadingFlagsGuard &) = delete;

private:
    bool m_loadingListFromDbTable;
    bool m_doNotInitList;
    bool m_doNotUpdate;
};

} // namespace kv
