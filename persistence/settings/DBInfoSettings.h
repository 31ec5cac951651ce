#pragma once
// The information record of a database (name, creation, last change, structure version,
// identifier) and its file form: "KVDB.ini" in a customer database folder, "KVUSER.ini" in a user
// database folder. TDBIniFile reads and writes the keys of one such file directly.

#include "platform/typinfo/TypInfo.h"

#include <QString>

#include <memory>

namespace kv {

class TCustomIniFile;
class TIniFile;
class TSettings;

inline const QString kDataInfoFileName = QStringLiteral("KVDB.ini");
inline const QString kUserInfoFileName = QStringLiteral("KVUSER.ini");

// The information file of a database folder (folder given with or without a trailing separator).
QString DBInfoFileName(const QString &folder, bool isUser);

class TDBInfoSettings : public TObject {
    KV_CLASS(TDBInfoSettings)
public:
    // settings: the owning settings object (not owned), which saves the record.
    explicit TDBInfoSettings(TSettings *settings = nullptr) : m_settings(settings) {}

    // Reads the keys; a user database record (isUser) has no "LogOn Info" and gets UserDBID 0.
    void LoadFromIni(const TCustomIniFile &ini, bool isUser);
    // Writes the keys in the file's order; "LogOn Info" only for a customer database.
    // Raises EIniFileException when the file cannot be written.
    void SaveToIni(TCustomIniFile &ini, bool isUser) const;
    TSettings *GetSettings() const { return m_settings; }

    QString Name, Author, OriginalLocation, CreateDate, CreateTime, ModifyUser, ModifyDate, ModifyTime,
        DatabaseVersion;
    int DatabaseID = 0;
    int UserDBID = 0;

    QString GetName() const { return Name; }
    void SetName(const QString &v) { Name = v; }
    QString GetAuthor() const { return Author; }
    void SetAuthor(const QString &v) { Author = v; }
    QString GetOriginalLocation() const { return OriginalLocation; }
    void SetOriginalLocation(const QString &v) { OriginalLocation = v; }
    QString GetCreateDate() const { return CreateDate; }
    void SetCreateDate(const QString &v) { CreateDate = v; }
    QString GetCreateTime() const { return CreateTime; }
    void SetCreateTime(const QString &v) { CreateTime = v; }
    QString GetModifyUser() const { return ModifyUser; }
    void SetModifyUser(const QString &v) { ModifyUser = v; }
    QString GetModifyDate() const { return ModifyDate; }
    void SetModifyDate(const QString &v) { ModifyDate = v; }
    QString GetModifyTime() const { return ModifyTime; }
    void SetModifyTime(const QString &v) { ModifyTime = v; }
    QString GetDatabaseVersion() const { return DatabaseVersion; }
    void SetDatabaseVersion(const QString &v) { DatabaseVersion = v; }
    int GetDatabaseID() const { return DatabaseID; }
    void SetDatabaseID(int v) { DatabaseID = v; }
    int GetUserDBID() const { return UserDBID; }
    void SetUserDBID(int v) { UserDBID = v; }

private:
    TSettings *m_settings;
};

// One information file; every getter reads the file, every setter writes it at once.
class TDBIniFile {
public:
    // Opens fileName (it need not exist).
    explicit TDBIniFile(const QString &fileName);
    ~TDBIniFile();

    QString GetAuthor() const;
    QString GetCreateDate() const;
    QString GetCreateTime() const;
    QString GetModifyDate() const;
    QString GetModifyTime() const;
    QString GetModifyUser() const;
    QString GetName() const;
    QString GetOriginalLocation() const;
    // "0" when not recorded.
    QString GetDatabaseVersion() const;
    int GetDatabaseID() const;
    int GetUserDBID() const;
    // The setters raise EIniFileException when the file cannot be written.
    void SetAuthor(const QString &value);
    void SetCreateDate(const QString &value);
    void SetCreateTime(const QString &value);
    void SetDatabaseID(int value);
    void SetDatabaseVersion(const QString &value);
    void SetModifyDate(const QString &value);
    void SetModifyTime(const QString &value);
    void SetModifyUser(const QString &value);
    void SetName(const QString &value);
    void SetOriginalLocation(const QString &value);
    void SetUserDBID(int value);

private:
    std::unique_ptr<TIniFile> m_ini;
};

} // namespace kv
