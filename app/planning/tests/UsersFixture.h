#pragma once
// Users in memory with an active user, access levels whose store counts its saves, every box
// recorded and passwords encoded with one iteration.
#include "app/shell/UserLogOn.h"
#include "domain/helpers/ProgramSwitches.h"
#include "domain/core/PDInterface.h"
#include "domain/tests/support/MemoryProxies.h"
#include "domain/tests/support/ProcessState.h"
#include "domain/users/Users.h"
#include "persistence/collector/Collector.h"
#include "persistence/settings/AccessLevelsSettings.h"
#include "persistence/settings/PasswordDigest.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::test {

class TCountedAccessLevels : public TAccessLevels {
public:
    int Saves = 0;

protected:
    void DoLoad() override {}
    void DoSave() override { ++Saves; }
};

class UsersFixture : public testing::Test {
protected:
    void SetUp() override
    {
        ResetProcessState();
        TCollectorFactory::FreeCollector();
        SetPromptPort(&prompt);
        TUserIDAndPasswordForm::SetPasswordIterations(1);
        mappers.AddProxy(TUser::StaticClassInfo(), &TUserList::StaticClassInfo());
        mappers.AddProxy(TUserNotifyer::StaticClassInfo());
        SetProcessProxyList(&mappers);
        RegisterUserList();
    }
    void TearDown() override
    {
        SetPromptPort(nullptr);
        TCollectorFactory::FreeCollector();
        TPDList::GetInstance()->ResetLists(true);
        mappers.Reset(true, true);
        SetProcessProxyList(nullptr);
        ResetProcessState();
        TUserIDAndPasswordForm::SetPasswordIterations(TPasswordDigest::DefaultIterations);
    }
    TUser *addUser(int ID, int Level, const QString &Password = QStringLiteral("secret"), bool Online = false)
    {
        TUser *user = TUserList::AddUser(ID);
        user->SetText(QStringLiteral("User %1").arg(ID));
        user->SetAccessLevel(Level);
        user->SetPassword(TPasswordDigest::Encode(Password, 1));
        user->SetOnline(Online);
        return user;
    }
    TUserList &users() { return *TUserList::GlobalList(); }
    bool shown(const QString &Text) const
    {
        for (const TPrompt &p : prompt.Shown)
            if (p.Text.contains(Text) || p.Caption.contains(Text))
                return true;
        return false;
    }

    QTemporaryDir dir;
    TEnvironmentGuard user{"KALVORA_REGISTRY_USER", QFile::encodeName(dir.filePath(QStringLiteral("user.json")))};
    TEnvironmentGuard machine{"KALVORA_REGISTRY_MACHINE", QFile::encodeName(dir.filePath(QStringLiteral("machine.json")))};
    TEnvironmentGuard data{"XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data")))};
    TMemoryProxyList mappers;
    TScriptedPrompt prompt;
    TCountedAccessLevels access;
};

} // namespace kv::test
