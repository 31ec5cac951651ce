#pragma once
// What the log-in's tests share: a host that does nothing, and users in memory as the process's
// user list with passwords encoded at one iteration.
#include "app/shell/UserLogOn.h"
#include "domain/core/PDInterface.h"
#include "domain/tests/support/MemoryProxies.h"
#include "domain/tests/support/ProcessState.h"
#include "domain/users/Users.h"
#include "persistence/collector/Collector.h"
#include "persistence/settings/PasswordDigest.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "platform/ui/Ports.h"

#include <QFile>
#include <QTemporaryDir>

namespace kv::test {

class TStubLogOnHost : public ILogOnHost {
public:
    void RefreshWindow() override {}
    void UpdateAndFocus() override {}
    void ApplyUserSettings() override {}
    void ShowStatusText(int, const QString &) override {}
    bool OpenCustomerDatabase() override { return true; }
    void ShowUserDatabasePath() override {}
    void LoadCurrencyRates() override {}
    bool GetFirstTimeStart() override { return false; }
    void ClearFirstTimeStart() override {}
    void FindLazyUsers() override {}
    bool EnterNewPassword(QString &, QString &) override { return false; }
    void Terminate() override {}
    void SetLoading(bool) override {}
    bool CanShowWindow(const QString &) override { return false; }
    void ShowWindow(const QString &) override {}
    void ChangeUserPassword(std::int32_t) override {}
};

// Installed by Install, taken away by Remove (call both from the fixture); the registry hives
// and the data folder live in a temporary folder meanwhile.
class TUsersInMemory {
public:
    QTemporaryDir Dir;
    TEnvironmentGuard UserHive{"KALVORA_REGISTRY_USER", QFile::encodeName(Dir.filePath(QStringLiteral("user.json")))};
    TEnvironmentGuard MachineHive{"KALVORA_REGISTRY_MACHINE", QFile::encodeName(Dir.filePath(QStringLiteral("machine.json")))};
    TEnvironmentGuard Data{"XDG_DATA_HOME", QFile::encodeName(Dir.filePath(QStringLiteral("data")))};

    void Install(TScriptedPrompt &Prompt)
    {
        ResetProcessState();
        TCollectorFactory::FreeCollector();
        SetPromptPort(&Prompt);
        TUserIDAndPasswordForm::SetPasswordIterations(1);
        Mappers.AddProxy(TUser::StaticClassInfo(), &TUserList::StaticClassInfo());
        Mappers.AddProxy(TUserNotifyer::StaticClassInfo());
        SetProcessProxyList(&Mappers);
        RegisterUserList();
    }
    void Remove()
    {
        SetPromptPort(nullptr);
        TCollectorFactory::FreeCollector();
        TPDList::GetInstance()->ResetLists(true);
        Mappers.Reset(true, true);
        SetProcessProxyList(nullptr);
        ResetProcessState();
        TUserIDAndPasswordForm::SetPasswordIterations(TPasswordDigest::DefaultIterations);
    }
    TMemoryProxyList Mappers;
};

} // namespace kv::test
