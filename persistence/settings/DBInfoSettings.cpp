#include "persistence/settings/DBInfoSettings.h"

#include "platform/ini/IniFiles.h"

#include <QDir>

namespace kv {

KV_IMPLEMENT_CLASS(TDBInfoSettings, TObject, KV_FACTORY(TDBInfoSettings),
                   Published("Name", &TDBInfoSettings::GetName, &TDBInfoSettings::SetName),
                   Published("Author", &TDBInfoSettings::GetAuthor, &TDBInfoSettings::SetAuthor),
                   Published("OriginalLocation", &TDBInfoSettings::GetOriginalLocation, &TDBInfoSettings::SetOriginalLocation),
                   Published("CreateDate", &TDBInfoSettings::GetCreateDate, &TDBInfoSettings::SetCreateDate),
                   Published("CreateTime", &TDBInfoSettings::GetCreateTime, &TDBInfoSettings::SetCreateTime),
                   Published("ModifyUser", &TDBInfoSettings::GetModifyUser, &TDBInfoSettings::SetModifyUser),
                   Published("ModifyDate", &TDBInfoSettings::GetModifyDate, &TDBInfoSettings::SetModifyDate),
                   Published("ModifyTime", &TDBInfoSettings::GetModifyTime, &TDBInfoSettings::SetModifyTime),
                   Published("DatabaseVersion", &TDBInfoSettings::GetDatabaseVersion, &TDBInfoSettings::SetDatabaseVersion),
                   Published("DatabaseID", &TDBInfoSettings::GetDatabaseID, &TDBInfoSettings::SetDatabaseID),
                   Published("UserDBID", &TDBInfoSettings::GetUserDBID, &TDBInfoSettings::SetUserDBID))

namespace {

const QString sCreate = QStringLiteral("Create Info");
const QString sDatabase = QStringLiteral("Database");
const QString sModify = QStringLiteral("Modify Info");
const QString sLogOn = QStringLiteral("LogOn Info");

} // namespace

QString DBInfoFileName(const QString &folder, bool isUser)
{
    return QDir(folder).filePath(isUser ? kUserInfoFileName : kDataInfoFileName);
}

void TDBInfoSettings::LoadFromIni(const TCustomIniFile &ini, bool isUser)
{
    Author = ini.ReadString(sCreate, QStringLiteral("Author"), {});
    CreateDate = ini.ReadString(sCreate, QStringLiteral("Date"), {});
    CreateTime = ini.ReadString(sCreate, QStringLiteral("Time"), {});
    DatabaseID = ini.ReadInteger(sDatabase, QStringLiteral("ID"), 0);
    DatabaseVersion = ini.ReadString(sDatabase, QStringLiteral("Version"), isUser ? QString() : QStringLiteral("0"));
    ModifyDate = ini.ReadString(sModify, QStringLiteral("Date"), {});
    ModifyTime = ini.ReadString(sModify, QStringLiteral("Time"), {});
    ModifyUser = ini.ReadString(sModify, QStringLiteral("User"), {});
    Name = ini.ReadString(sCreate, QStringLiteral("Name"), {});
    OriginalLocation = ini.ReadString(sCreate, QStringLiteral("Original location"), {});
    UserDBID = isUser ? 0 : ini.ReadInteger(sLogOn, QStringLiteral("UserDBID"), 0);
}

void TDBInfoSettings::SaveToIni(TCustomIniFile &ini, bool isUser) const
{
    ini.WriteString(sCreate, QStringLiteral("Author"), Author);
    ini.WriteString(sCreate, QStringLiteral("Date"), CreateDate);
    ini.WriteString(sCreate, QStringLiteral("Time"), CreateTime);
    ini.WriteInteger(sDatabase, QStringLiteral("ID"), DatabaseID);
    ini.WriteString(sDatabase, QStringLiteral("Version"), DatabaseVersion);
    ini.WriteString(sModify, QStringLiteral("Date"), ModifyDate);
    ini.WriteString(sModify, QStringLiteral("Time"), ModifyTime);
    ini.WriteString(sModify, QStringLiteral("User"), ModifyUser);
    ini.WriteString(sCreate, QStringLiteral("Name"), Name);
    ini.WriteString(sCreate, QStringLiteral("Original location"), OriginalLocation);
    if (!isUser)
        ini.WriteInteger(sLogOn, QStringLiteral("UserDBID"), UserDBID);
    ini.UpdateFile();
}

TDBIniFile::TDBIniFile(const QString &fileName) : m_ini(std::make_unique<TIniFile>(fileName)) {}
TDBIniFile::~TDBIniFile() = default;

QString TDBIniFile::GetAuthor() const { return m_ini->ReadString(sCreate, QStringLiteral("Author"), {}); }
QString TDBIniFile::GetCreateDate() const { return m_ini->ReadString(sCreate, QStringLiteral("Date"), {}); }
QString TDBIniFile::GetCreateTime() const { return m_ini->ReadString(sCreate, QStringLiteral("Time"), {}); }
QString TDBIniFile::GetModifyDate() const { return m_ini->ReadString(sModify, QStringLiteral("Date"), {}); }
QString TDBIniFile::GetModifyTime() const { return m_ini->ReadString(sModify, QStringLiteral("Time"), {}); }
QString TDBIniFile::GetModifyUser() const { return m_ini->ReadString(sModify, QStringLiteral("User"), {}); }
QString TDBIniFile::GetName() const { return m_ini->ReadString(sCreate, QStringLiteral("Name"), {}); }
QString TDBIniFile::GetOriginalLocation() const { return m_ini->ReadString(sCreate, QStringLiteral("Original location"), {}); }
QString TDBIniFile::GetDatabaseVersion() const { return m_ini->ReadString(sDatabase, QStringLiteral("Version"), QStringLiteral("0")); }
int TDBIniFile::GetDatabaseID() const { return m_ini->ReadInteger(sDatabase, QStringLiteral("ID"), 0); }
int TDBIniFile::GetUserDBID() const { return m_ini->ReadInteger(sLogOn, QStringLiteral("UserDBID"), 0); }
void TDBIniFile::SetAuthor(const QString &v) { m_ini->WriteString(sCreate, QStringLiteral("Author"), v); }
void TDBIniFile::SetCreateDate(const QString &v) { m_ini->WriteString(sCreate, QStringLiteral("Date"), v); }
void TDBIniFile::SetCreateTime(const QString &v) { m_ini->WriteString(sCreate, QStringLiteral("Time"), v); }
void TDBIniFile::SetDatabaseID(int v) { m_ini->WriteInteger(sDatabase, QStringLiteral("ID"), v); }
void TDBIniFile::SetDatabaseVersion(const QString &v) { m_ini->WriteString(sDatabase, QStringLiteral("Version"), v); }
void TDBIniFile::SetModifyDate(const QString &v) { m_ini->WriteString(sModify, QStringLiteral("Date"), v); }
void TDBIniFile::SetModifyTime(const QString &v) { m_ini->WriteString(sModify, QStringLiteral("Time"), v); }
void TDBIniFile::SetModifyUser(const QString &v) { m_ini->WriteString(sModify, QStringLiteral("User"), v); }
void TDBIniFile::SetName(const QString &v) { m_ini->WriteString(sCreate, QStringLiteral("Name"), v); }
void TDBIniFile::SetOriginalLocation(const QString &v) { m_ini->WriteString(sCreate, QStringLiteral("Original location"), v); }
void TDBIniFile::SetUserDBID(int v) { m_ini->WriteInteger(sLogOn, QStringLiteral("UserDBID"), v); }

} // namespace kv
