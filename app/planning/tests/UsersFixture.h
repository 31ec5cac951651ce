/*
 * Gives tests a user list, a scripted prompt and access levels that need no storage. SetUp
 * installs the list together with the prompt and TearDown removes both again, so a derived fixture
 * must call them, the base SetUp before it adds users. Tests then script answers in the prompt and
 * look through what it has shown.
 */
#pragma once
// Users in memory with an active user, access levels whose store counts its saves, every box
// recorded and passwords encoded with one iteration.
#include "app/shell/UserLogOn.h"
#include "app/shell/tests/LogOnTestSupport.h"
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
    // Counts the save and writes nothing, so a test can tell whether a save was asked for.
    void DoSave() override { ++Saves; }
};

class UsersFixture : public testing::Test {
protected:
    void SetUp() override
    {
        usersInMemory.Install(prompt);
    }
    void TearDown() override { usersInMemory.Remove(); }
    TUser *addUser(int ID, int Level, const QString &Password = QStringLiteral("secret"), bool Online = false)
    {
        TUser *user = TUserList::AddUser(ID);
        user->SetText(QStringLiteral("User %1").arg(ID));
        user->SetAccessLevel(Level);
        // The password is stored encoded, so tests must compare it with TPasswordDigest::Check and
        // not as text.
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

    TUsersInMemory usersInMemory;
    // Bound to a member of usersInMemory, so it has to stay declared after it.
    QTemporaryDir &dir = usersInMemory.Dir;
    TScriptedPrompt prompt;
    TCountedAccessLevels access;
};

} // namespace kv::test
