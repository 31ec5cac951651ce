/*
 * Answers the program's settings from two stores: switches from the INI file, and the user
 * database's name from the machine part of the registry. The once-read values pass through one
 * shared TCaches object, so a change in either store shows only after ResetProgramSwitchCaches;
 * the other functions open their store on each call. ProgramIniFileName decides which INI file all
 * the readers use. Names meant for SQL text go through FullSQLDatabaseName for the prefix and then
 * QuotedSQLServerName for the brackets.
 */
#include "domain/helpers/ProgramSwitches.h"

#include "domain/helpers/RegistryHelpers.h"
#include "domain/vocabulary/StateEnums.h"
#include "platform/ini/IniFiles.h"
#include "platform/registry/Registry.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <array>
#include <optional>

namespace kv {

namespace {

const QString General = QStringLiteral("General");
// The same path serves under two roots: the local machine for the database name, the current user
// for the form settings.
const QString KalvoraKey = QStringLiteral("\\SOFTWARE\\Brinlow\\Kalvora");

QString &iniOverride()
{
    static QString name;
    return name;
}

// Indexes into TCaches::Switches. The ten special features take consecutive places from
// osSpecial01, which is 7, so osCount is 17; a new switch belongs before osSpecial01 and needs its
// own case in onceKey, whose default branch takes every other number for a special feature.
enum TOnceSwitch { osTestingPhase, osTestingPhase2, osCollapsedCoords, osNewSpecialFeature, osUpdatePgm,
                   osNoDigitizer, osDeveloperFunctions, osSpecial01, osCount = osSpecial01 + 10 };

// Each member starts in a state that means "not read yet": -1, an empty optional, and for the
// switches the zero value, which readOnce relies on being tpNone.
struct TCaches {
    std::array<TTestPhase, osCount> Switches{};
    int NewSpecialFeatureID = -1;
    std::optional<QString> UserDBName;
};

TCaches &caches()
{
    static TCaches c;
    return c;
}

QString onceKey(int s)
{
    switch (s) {
    case osTestingPhase: return QStringLiteral("TestingPhase");
    case osTestingPhase2: return QStringLiteral("TestingPhase 2");
    case osCollapsedCoords: return QStringLiteral("TestingPhase Collapse Coords");
    case osNewSpecialFeature: return QStringLiteral("TestingPhaseNewSpecialFeature");
    case osUpdatePgm: return QStringLiteral("TestingPhaseUpdatePgm");
    case osNoDigitizer: return QStringLiteral("NoDigitizerActions");
    case osDeveloperFunctions: return QStringLiteral("DeveloperFunctions");
    // Two digits, padded with a zero: osSpecial01 gives "Special Feature 01", and osSpecial01 + 9
    // gives "Special Feature 10".
    default: return QStringLiteral("Special Feature %1").arg(s - osSpecial01 + 1, 2, 10, QLatin1Char('0'));
    }
}

bool readOnce(int s)
{
    TTestPhase &cache = caches().Switches[std::size_t(s)];
    if (cache == TTestPhase::tpNone) {
        // Stored before the file is read, so that if reading throws, later calls answer false
        // without trying again.
        cache = TTestPhase::tpFalse;
        if (TMemIniFile(ProgramIniFileName()).ReadBool(General, onceKey(s), false))
            cache = TTestPhase::tpTrue;
    }
    return cache == TTestPhase::tpTrue;
}

// Folds three outcomes into false: no such key, a refused deletion and an exception from the
// registry.
bool deleteKey(const QString &key)
{
    try {
        TRegistry reg;
        reg.SetRootKey(RegRootKeyCurrentUser());
        return reg.KeyExists(key) && reg.DeleteKey(key);
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace

QString ProgramIniFileName()
{
    if (!iniOverride().isEmpty())
        return iniOverride();
    const QFileInfo program(QCoreApplication::applicationFilePath());
    const QString name = program.fileName();
    // Only a dot after the first character starts an extension: "prog.exe" gives "prog.ini", while
    // "prog" and ".prog" keep their whole name and become "prog.ini" and ".prog.ini".
    const int dot = int(name.lastIndexOf(QLatin1Char('.')));
    return program.path() + u'/' + (dot > 0 ? name.left(dot) : name) + QStringLiteral(".ini");
}

// Leaves the caches alone: switches already read keep their old values until
// ResetProgramSwitchCaches is called too.
void SetProgramIniFileName(const QString &FileName) { iniOverride() = FileName; }
void ResetProgramSwitchCaches() { caches() = TCaches(); }

bool AcceptMultipleApplicationRun()
{
    return TMemIniFile(ProgramIniFileName()).ReadBool(General, QStringLiteral("AcceptMultipleRuns"), false);
}

bool WritingLogToDisk()
{
    return TMemIniFile(ProgramIniFileName()).ReadBool(General, QStringLiteral("WritingLogToDisk"), false);
}

bool TestingPhase() { return readOnce(osTestingPhase); }
bool TestingPhase2() { return readOnce(osTestingPhase2); }
bool TestingPhaseCollapsedCoords() { return readOnce(osCollapsedCoords); }
bool TestingPhaseNewSpecialFeature() { return readOnce(osNewSpecialFeature); }
bool TestingPhaseUpdatePgm() { return readOnce(osUpdatePgm); }
bool NoDigitizerActions() { return readOnce(osNoDigitizer); }
bool DeveloperFunctions() { return readOnce(osDeveloperFunctions); }
bool SpecialFeature01() { return readOnce(osSpecial01); }
bool SpecialFeature02() { return readOnce(osSpecial01 + 1); }
bool SpecialFeature03() { return readOnce(osSpecial01 + 2); }
bool SpecialFeature04() { return readOnce(osSpecial01 + 3); }
bool SpecialFeature05() { return readOnce(osSpecial01 + 4); }
bool SpecialFeature06() { return readOnce(osSpecial01 + 5); }
bool SpecialFeature07() { return readOnce(osSpecial01 + 6); }
bool SpecialFeature08() { return readOnce(osSpecial01 + 7); }
bool SpecialFeature09() { return readOnce(osSpecial01 + 8); }
bool SpecialFeature10() { return readOnce(osSpecial01 + 9); }

int TestingPhaseNewSpecialFeatureID()
{
    int &cache = caches().NewSpecialFeatureID;
    // -1 stands for "not read", so a -1 in the file is never held and is read again on each call;
    // a missing key is cached as 0.
    if (cache == -1)
        cache = TMemIniFile(ProgramIniFileName()).ReadInteger(General, QStringLiteral("TestingPhaseNewSpecialFeatureID"), 0);
    return cache;
}

int FirstTimeAfterUpdate_UpdateSystemReports()
{
    return TMemIniFile(ProgramIniFileName()).ReadInteger(QStringLiteral("After Update"), QStringLiteral("System Reports"), -1);
}

void FirstTimeAfterUpdate_UpdateSystemReports_Eliminate()
{
    TMemIniFile ini(ProgramIniFileName());
    ini.DeleteKey(QStringLiteral("After Update"), QStringLiteral("System Reports"));
    // The deletion is made in memory; UpdateFile writes it to disk, after which the getter above
    // answers -1.
    ini.UpdateFile();
}

// "Sales" becomes "ZVR_Sales" and "ZVR_Sales" stays, so applying it twice is harmless; "zvr_Sales"
// gets the prefix as well.
QString FullSQLDatabaseName(const QString &Name)
{
    return Name.startsWith(QLatin1String("ZVR_")) ? Name : QStringLiteral("ZVR_") + Name;
}

QString AlternateSQLUserDBName()
{
    const QString value = QStringLiteral("Alternate SQL User-DB Name");
    TRegistry reg;
    reg.SetRootKey(RegRootKeyLocalMachine());
    try {
        if (!reg.OpenKey(KalvoraKey, true))
            return QString();
        if (!reg.ValueExists(value))
            reg.WriteString(value, QString());
        return reg.ReadString(value);
    } catch (const std::exception &) {
        return QString(); // a machine root the user may not write
    }
}

// Stores Name without adding the prefix. A name already cached by ActiveSQLUserDBName stays in
// use, and unlike in the getter an exception reaches the caller.
void SetAlternateSQLUserDBName(const QString &Name)
{
    TRegistry reg;
    reg.SetRootKey(RegRootKeyLocalMachine());
    if (reg.OpenKey(KalvoraKey, true))
        reg.WriteString(QStringLiteral("Alternate SQL User-DB Name"), Name);
}

QString ActiveSQLUserDBName()
{
    std::optional<QString> &cache = caches().UserDBName;
    if (!cache) {
        const QString alternate = AlternateSQLUserDBName();
        // An empty setting falls back to "ZVR_UserDB"; a setting of "Test" gives "ZVR_Test".
        cache = FullSQLDatabaseName(alternate.isEmpty() ? QStringLiteral("ZVR_UserDB") : alternate);
    }
    return *cache;
}

QString QuotedSQLServerName(const QString &Name)
{
    QString inner = Name;
    // Doubling must come before the outer brackets are added, or the closing one would be doubled
    // too: "a]b" gives "[a]]b]".
    inner.replace(QLatin1Char(']'), QStringLiteral("]]"));
    return QLatin1Char('[') + inner + QLatin1Char(']');
}

QString ActiveSQLUserDBNameQuoted() { return QuotedSQLServerName(ActiveSQLUserDBName()); }

bool DeleteAllFormSettingsInRegDB() { return deleteKey(KalvoraKey + QStringLiteral("\\FormSettings")); }
bool DeleteMainFormSettingsInRegDB() { return deleteKey(KalvoraKey + QStringLiteral("\\FormSettings\\MainForm")); }

} // namespace kv
