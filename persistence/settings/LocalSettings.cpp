#include "persistence/settings/LocalSettings.h"

#include "persistence/settings/ProxySettings.h"
#include "persistence/settings/SecretKeys.h"
#include "platform/ini/IniFiles.h"
#include "platform/registry/Registry.h"

#include <QCoreApplication>

#include <cmath>

namespace kv {

#define KV_L(Name) Published(#Name, &TLocalSettings::Get##Name, &TLocalSettings::Set##Name)
KV_IMPLEMENT_CLASS(TLocalSettings, TSettings, nullptr, KV_L(Auto), KV_L(Days), KV_L(WithoutAsking), KV_L(LastAutoDate),
                   KV_L(LastOnlineCheckDate), KV_L(EnhancedMetaFile), KV_L(AlternativeServerHostName),
                   KV_L(AlternativeServerUserName), KV_L(AlternativeServerPassword),
                   KV_L(AlternativeServerFolderProgramUdate))
#undef KV_L
KV_IMPLEMENT_CLASS(TParadoxLocalSettings, TLocalSettings, KV_FACTORY(TParadoxLocalSettings))
KV_IMPLEMENT_CLASS(TSQLLocalSettings, TLocalSettings, KV_FACTORY(TSQLLocalSettings))

namespace {

const bool kRegistered = (RegisterLocalSettings(), true);

std::function<TDateTime()> &todayProvider()
{
    static std::function<TDateTime()> f;
    return f;
}

int dayOf(TDateTime Value) { return int(std::floor(Value)); }

const QString kUpdate = QStringLiteral("Update");
const QString kPrinting = QStringLiteral("Printing");
const QString kAlternative = QStringLiteral("AlternativeServer");
const QString kProgramKey = QStringLiteral("\\SOFTWARE\\Brinlow\\Kalvora");

// A stored alternative-server password: marked values are deciphered under the installation key.
QString storedPassword(const QString &Stored) { return TSecretKeys::DecodeMarked(Stored, TSecretKeys::StoredSecretKey()); }

} // namespace

void RegisterLocalSettings()
{
    TSettingsFactory::RegisterGroup(TSettingsGroup::sgLocal, [](TConnectionType type) -> std::unique_ptr<TSettings> {
        if (type == TConnectionType::ctSQLServer)
            return std::make_unique<TSQLLocalSettings>();
        return std::make_unique<TParadoxLocalSettings>();
    });
}

void TLocalSettings::SetTodayProvider(std::function<TDateTime()> Today) { todayProvider() = std::move(Today); }

TDateTime TLocalSettings::Today() { return todayProvider() ? todayProvider()() : Now(); }

bool TLocalSettings::GetTimeToLookForUpdate() const
{
    return m_auto && dayOf(Today()) >= dayOf(m_lastAutoDate) + m_days;
}

bool TLocalSettings::GetTimeToOnlineCheck() const { return dayOf(Today()) != dayOf(m_lastOnlineCheckDate); }

// ---- the file flavour ----------------------------------------------------------------------------

TParadoxLocalSettings::TParadoxLocalSettings() { Load(); }

QString TParadoxLocalSettings::FileName()
{
    QString folder = TSettingsFactory::SystemSettingsFilePath();
    if (folder.isEmpty() && QCoreApplication::instance())
        folder = QCoreApplication::applicationDirPath();
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("Settings.INI");
}

void TParadoxLocalSettings::DoLoad()
{
    const TMemIniFile ini(FileName());
    SetAuto(ini.ReadBool(kUpdate, QStringLiteral("AutoLookForUpdate"), false));
    SetDays(ini.ReadInteger(kUpdate, QStringLiteral("AutoLookForUpdateDays"), 0));
    SetWithoutAsking(ini.ReadBool(kUpdate, QStringLiteral("AutoLookForUpdateWithoutAsking"), false));
    SetLastAutoDate(ini.ReadInteger(kUpdate, QStringLiteral("LastAutoLookDate"), 0));
    SetLastOnlineCheckDate(ini.ReadInteger(kUpdate, QStringLiteral("LastOLCD"), 0));
    SetEnhancedMetaFile(ini.ReadBool(kPrinting, QStringLiteral("UseEnhancedMetaFile"), false));
    SetAlternativeServerHostName(ini.ReadString(kAlternative, QStringLiteral("HostName"), QString()));
    SetAlternativeServerUserName(ini.ReadString(kAlternative, QStringLiteral("UserName"), QString()));
    SetAlternativeServerPassword(storedPassword(ini.ReadString(kAlternative, QStringLiteral("Password"), QString())));
    SetAlternativeServerFolderProgramUdate(ini.ReadString(kAlternative, QStringLiteral("FolderProgramUdate"), QString()));
}

void TParadoxLocalSettings::DoSave()
{
    TMemIniFile ini(FileName());
    ini.WriteBool(kUpdate, QStringLiteral("AutoLookForUpdate"), GetAuto());
    ini.WriteInteger(kUpdate, QStringLiteral("AutoLookForUpdateDays"), GetDays());
    ini.WriteBool(kUpdate, QStringLiteral("AutoLookForUpdateWithoutAsking"), GetWithoutAsking());
    ini.WriteInteger(kUpdate, QStringLiteral("LastAutoLookDate"), dayOf(GetLastAutoDate()));
    ini.WriteInteger(kUpdate, QStringLiteral("LastOLCD"), dayOf(GetLastOnlineCheckDate()));
    ini.WriteBool(kPrinting, QStringLiteral("UseEnhancedMetaFile"), GetEnhancedMetaFile());
    ini.UpdateFile();
}

// ---- the server flavour --------------------------------------------------------------------------

TSQLLocalSettings::TSQLLocalSettings() { Load(); }

void TSQLLocalSettings::DoLoad()
{
    TRegistry reg;
    if (!reg.OpenKey(kProgramKey, true) || !reg.ValueExists(QStringLiteral("AutoLookForUpdate")))
        return;
    SetAuto(reg.ReadBool(QStringLiteral("AutoLookForUpdate")));
    SetWithoutAsking(reg.ReadBool(QStringLiteral("AutoLookForUpdateWithoutAsking")));
    SetEnhancedMetaFile(reg.ReadBool(QStringLiteral("UseEnhancedMetaFile")));
    SetDays(reg.ReadInteger(QStringLiteral("AutoLookForUpdateDays")));
    SetLastAutoDate(reg.ReadDateTime(QStringLiteral("LastAutoLookDate")));
    SetLastOnlineCheckDate(reg.ReadDateTime(QStringLiteral("LastOLCD")));
    const auto text = [&](const QString &Name) { return reg.ValueExists(Name) ? reg.ReadString(Name) : QString(); };
    SetAlternativeServerHostName(text(QStringLiteral("AlternativeServerHostName")));
    SetAlternativeServerUserName(text(QStringLiteral("AlternativeServerUserName")));
    SetAlternativeServerPassword(storedPassword(text(QStringLiteral("AlternativeServerPassword"))));
    SetAlternativeServerFolderProgramUdate(text(QStringLiteral("AlternativeServerFolderProgramUdate")));
}

void TSQLLocalSettings::DoSave()
{
    TRegistry reg;
    if (!reg.OpenKey(kProgramKey, true))
        return;
    reg.WriteBool(QStringLiteral("AutoLookForUpdate"), GetAuto());
    reg.WriteInteger(QStringLiteral("AutoLookForUpdateDays"), GetDays());
    reg.WriteBool(QStringLiteral("AutoLookForUpdateWithoutAsking"), GetWithoutAsking());
    reg.WriteBool(QStringLiteral("UseEnhancedMetaFile"), GetEnhancedMetaFile());
    reg.WriteDateTime(QStringLiteral("LastAutoLookDate"), GetLastAutoDate());
    reg.WriteDateTime(QStringLiteral("LastOLCD"), GetLastOnlineCheckDate());
}

} // namespace kv
