#pragma once
// Per-installation switches in section "General" of the program's INI file, the SQL Server
// database names, and the deletion of remembered window layouts. None of the switches unlocks
// anything security-relevant.

#include <QString>

namespace kv {

// The running program's file name with ".ini" for its extension (appended when it has none).
QString ProgramIniFileName();
// Tests: another INI file (empty for the program's own) and the once-read caches cleared.
void SetProgramIniFileName(const QString &FileName);
void ResetProgramSwitchCaches();

// Read on every call.
bool AcceptMultipleApplicationRun();
bool WritingLogToDisk();
// Read once per process.
bool TestingPhase();
bool TestingPhase2();
bool TestingPhaseCollapsedCoords();
bool TestingPhaseNewSpecialFeature();
int TestingPhaseNewSpecialFeatureID();
bool TestingPhaseUpdatePgm();
bool NoDigitizerActions();
// "DeveloperFunctions": the developers' menus of the quality-control window are shown.
bool DeveloperFunctions();
bool SpecialFeature01();
bool SpecialFeature02();
bool SpecialFeature03();
bool SpecialFeature04();
bool SpecialFeature05();
bool SpecialFeature06();
bool SpecialFeature07();
bool SpecialFeature08();
bool SpecialFeature09();
bool SpecialFeature10();

// Key "System Reports" of section "After Update", -1 when absent; read on every call.
int FirstTimeAfterUpdate_UpdateSystemReports();
inline constexpr int FirstTimeAfterUpdate_UpdateSystemReports_MaxAsk = 5;
void FirstTimeAfterUpdate_UpdateSystemReports_Eliminate();

// Name with the prefix "ZVR_" (case-sensitive test).
QString FullSQLDatabaseName(const QString &Name);
// Machine setting "Alternate SQL User-DB Name" (created empty when missing); empty when the key
// cannot be opened. It is machine-setting text: SQL may take it only as a quoted identifier.
QString AlternateSQLUserDBName();
void SetAlternateSQLUserDBName(const QString &Name);
// The user database's name, fixed at the first call for the rest of the process.
QString ActiveSQLUserDBName();
// Name as a SQL Server quoted identifier: in brackets, each "]" doubled, so that no machine
// setting can end the identifier and add SQL of its own.
QString QuotedSQLServerName(const QString &Name);
// ActiveSQLUserDBName as such an identifier: the only form in which SQL texts take it.
QString ActiveSQLUserDBNameQuoted();

// True when the key existed and was deleted.
bool DeleteAllFormSettingsInRegDB();
bool DeleteMainFormSettingsInRegDB();

} // namespace kv
