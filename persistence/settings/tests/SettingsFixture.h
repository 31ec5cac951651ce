#pragma once
// A temporary folder with the two registry hives of the process in it.
#include "platform/registry/Registry.h"
#include "platform/tests/support/EnvironmentGuard.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::test {

class SettingsFixture : public ::testing::Test {
protected:
    QString PathOf(const QString &Name) const { return Root.filePath(Name); }
    // Writes a string value to the program key of the machine hive.
    static void SetMachineValue(const QString &Name, const QString &Value)
    {
        TRegistry reg;
        reg.SetRootKey(TRootKey::HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\SOFTWARE\\Brinlow\\Kalvora"), true));
        reg.WriteString(Name, Value);
    }

    QTemporaryDir Root;
    TEnvironmentGuard UserHive{"KALVORA_REGISTRY_USER", QFile::encodeName(Root.filePath(QStringLiteral("user.json")))};
    TEnvironmentGuard MachineHive{"KALVORA_REGISTRY_MACHINE",
                                  QFile::encodeName(Root.filePath(QStringLiteral("machine.json")))};
};

} // namespace kv::test
