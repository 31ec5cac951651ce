#pragma once
// A temporary folder with the two registry hives of the process in it, and the settings rows of the
// server flavours kept in memory by a mapper list of the facade.
#include "persistence/settings/CustomSettings.h"
#include "persistence/settings/DataSettings.h"
#include "persistence/settings/SettingsRow.h"
#include "platform/registry/Registry.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "platform/typinfo/ComponentStream.h"

#include "domain/core/Proxies.h"
#include "domain/tests/support/MemoryProxies.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace kv::test {

// A settings-table mapper in memory: row 1 is a stream per column; Column names the column of a class.
class TMemorySettingsMapper : public TMemoryProxy, public ISettingsRowMapper {
public:
    TMemorySettingsMapper(TMemoryProxyList *List, const TClassInfo &ObjectClass, std::function<QString(const TSettings &)> Column)
        : TMemoryProxy(List, ObjectClass, nullptr), m_column(std::move(Column))
    {
    }
    bool InitSettings(TSettings &Settings) override
    {
        if (!m_rowExists)
            return false;
        const auto it = m_row.find(m_column(Settings));
        if (it != m_row.end())
            ReadComponentStream(it->second, Settings);
        return true;
    }
    void UpdateSettings(const TSettings &Settings) override
    {
        m_row[m_column(Settings)] = WriteComponentStream(Settings);
        m_rowExists = true;
    }

private:
    std::function<QString(const TSettings &)> m_column;
    std::map<QString, QByteArray> m_row;
    bool m_rowExists = false;
};

// A mapper list whose settings tables live in memory; installed in the facade while it exists.
class TMemorySettingsRows : public TMemoryProxyList {
public:
    TMemorySettingsRows() { SetProcessProxyList(this); }
    ~TMemorySettingsRows() override
    {
        if (ProcessProxyList() == this)
            SetProcessProxyList(nullptr);
    }
    TProxyBase *GetProxy(const TClassInfo *AClass) override
    {
        if (AClass == &TSettings::StaticClassInfo())
            return &m_users;
        if (AClass == &TDataSettings::StaticClassInfo())
            return &m_data;
        return TMemoryProxyList::GetProxy(AClass);
    }

private:
    TMemorySettingsMapper m_users{this, TSettings::StaticClassInfo(), [](const TSettings &s) { return s.ClassName(); }};
    TMemorySettingsMapper m_data{this, TDataSettings::StaticClassInfo(), [](const TSettings &) { return QStringLiteral("TDataSettings"); }};
};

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
