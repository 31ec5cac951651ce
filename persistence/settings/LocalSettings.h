#pragma once
// The settings of one workstation: the automatic look-up of new program versions, the online check,
// printing through enhanced metafiles and an alternative update server. The file flavour keeps them
// in "Settings.INI", the server flavour in values of the current user's registry key.

#include "persistence/settings/CustomSettings.h"
#include "platform/rtl/DateUtils.h"

#include <functional>

namespace kv {

class TLocalSettings : public TSettings {
    KV_CLASS(TLocalSettings)
public:
    // Replaces the clock that says which day it is (tests); an empty function restores the system's.
    static void SetTodayProvider(std::function<TDateTime()> Today);
    static TDateTime Today();

    bool GetAuto() const { return m_auto; }
    void SetAuto(bool Value) { m_auto = Value; }
    int GetDays() const { return m_days; }
    void SetDays(int Value) { m_days = Value; }
    bool GetWithoutAsking() const { return m_withoutAsking; }
    void SetWithoutAsking(bool Value) { m_withoutAsking = Value; }
    TDateTime GetLastAutoDate() const { return m_lastAutoDate; }
    void SetLastAutoDate(TDateTime Value) { m_lastAutoDate = Value; }
    TDateTime GetLastOnlineCheckDate() const { return m_lastOnlineCheckDate; }
    void SetLastOnlineCheckDate(TDateTime Value) { m_lastOnlineCheckDate = Value; }
    bool GetEnhancedMetaFile() const { return m_enhancedMetaFile; }
    void SetEnhancedMetaFile(bool Value) { m_enhancedMetaFile = Value; }
    QString GetAlternativeServerHostName() const { return m_hostName; }
    void SetAlternativeServerHostName(const QString &Value) { m_hostName = Value; }
    QString GetAlternativeServerUserName() const { return m_userName; }
    void SetAlternativeServerUserName(const QString &Value) { m_userName = Value; }
    // The password in the clear; it is stored marked and enciphered (an unmarked value is older clear text).
    QString GetAlternativeServerPassword() const { return m_password; }
    void SetAlternativeServerPassword(const QString &Value) { m_password = Value; }
    QString GetAlternativeServerFolderProgramUdate() const { return m_folder; }
    void SetAlternativeServerFolderProgramUdate(const QString &Value) { m_folder = Value; }

    // Auto is set and at least Days whole days passed since LastAutoDate.
    bool GetTimeToLookForUpdate() const;
    // Today is another calendar day than LastOnlineCheckDate.
    bool GetTimeToOnlineCheck() const;

protected:
    TLocalSettings() = default;

private:
    bool m_auto = false;
    int m_days = 0;
    bool m_withoutAsking = false;
    TDateTime m_lastAutoDate = 0;
    TDateTime m_lastOnlineCheckDate = 0;
    bool m_enhancedMetaFile = false;
    QString m_hostName, m_userName, m_password, m_folder;
};

// "Settings.INI" in the system settings folder (else the program folder). The "AlternativeServer"
// section is kept by hand and only read.
class TParadoxLocalSettings : public TLocalSettings {
    KV_CLASS(TParadoxLocalSettings)
public:
    TParadoxLocalSettings();
    static QString FileName();

protected:
    void DoLoad() override;
    void DoSave() override;
};

// Values under \SOFTWARE\Brinlow\Kalvora of the current user; loaded only once "AutoLookForUpdate"
// exists. The alternative-server values are only read.
class TSQLLocalSettings : public TLocalSettings {
    KV_CLASS(TSQLLocalSettings)
public:
    TSQLLocalSettings();

protected:
    void DoLoad() override;
    void DoSave() override;
};

// Registers the two flavours with the settings factory (done when the library is loaded).
void RegisterLocalSettings();

} // namespace kv
