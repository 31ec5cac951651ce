#pragma once
// The policy values the editor shows, as the collector reads and stores them. The window reaches
// the collector only through this door, so that tests can see which values it stores.

#include <QString>

namespace kv::policy {

class IPolicyValues {
public:
    virtual ~IPolicyValues() = default;
    virtual bool GetAutomaticLogIn() = 0;
    virtual int GetAutomaticLogInUserID() = 0;
    virtual QString GetAutomaticLogInPassword() = 0;
    virtual void SetAutomaticLogIn(bool Value) = 0;
    virtual void SetAutomaticLogInUserID(int Value) = 0;
    virtual void SetAutomaticLogInPassword(const QString &Value) = 0;
    virtual QString GetSystemSettingsFilePath() = 0;
    virtual void SetSystemSettingsFilePath(const QString &Path) = 0;
    virtual int GetBackupSetsUsed() = 0;
    virtual void SetBackupSetsUsed(int Value) = 0;
    virtual QString GetUserDirectory() = 0;
    virtual void SetUserDirectory(const QString &Path) = 0;
    virtual bool GetWindowCleaningFirstPriority() = 0;
    virtual void SetWindowCleaningFirstPriority(bool Value) = 0;
    virtual bool GetNoAutomaticRecalculation() = 0;
    virtual void SetNoAutomaticRecalculation(bool Value) = 0;
    virtual bool GetNoBlendInAndOut() = 0;
    virtual void SetNoBlendInAndOut(bool Value) = 0;
};

// Each call goes to TCollectorFactory::GetCollector.
class TCollectorPolicyValues : public IPolicyValues {
public:
    bool GetAutomaticLogIn() override;
    int GetAutomaticLogInUserID() override;
    QString GetAutomaticLogInPassword() override;
    void SetAutomaticLogIn(bool Value) override;
    void SetAutomaticLogInUserID(int Value) override;
    void SetAutomaticLogInPassword(const QString &Value) override;
    QString GetSystemSettingsFilePath() override;
    void SetSystemSettingsFilePath(const QString &Path) override;
    int GetBackupSetsUsed() override;
    void SetBackupSetsUsed(int Value) override;
    QString GetUserDirectory() override;
    void SetUserDirectory(const QString &Path) override;
    bool GetWindowCleaningFirstPriority() override;
    void SetWindowCleaningFirstPriority(bool Value) override;
    bool GetNoAutomaticRecalculation() override;
    void SetNoAutomaticRecalculation(bool Value) override;
    bool GetNoBlendInAndOut() override;
    void SetNoBlendInAndOut(bool Value) override;
};

} // namespace kv::policy
