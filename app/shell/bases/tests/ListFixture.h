#pragma once
// A list of five items under one owner, kept by in-memory mappers, and a second list under another
// owner; the collector in a temporary registry, its notifications on. The frame and dialog tests'
// fixture.

#include "domain/core/BaseLists.h"
#include "domain/tests/support/MemoryProxies.h"
#include "domain/tests/support/ProcessState.h"
#include "domain/tests/support/TestClasses.h"
#include "persistence/collector/Collector.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "platform/ui/Ports.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::test {

class TFiveItems : public testing::Test {
protected:
    TFiveItems() : items(mappers.AddProxy(TTestItem::StaticClassInfo(), &TTestItemList::StaticClassInfo()))
    {
        ResetProcessState();
        TCollectorFactory::FreeCollector();
        SetProcessProxyList(&mappers);
        SetPromptPort(&prompt);
        const std::int32_t owner = items.AddRow({{"UserID", "OWNER"}});
        const std::int32_t otherOwner = items.AddRow({{"UserID", "OTHER"}});
        // Stored out of order: the views sort them.
        for (const char *id : {"B2", "A1", "E5", "C3", "D4"})
            items.AddRow({{"UserID", id}, {"Text", QStringLiteral("Name ") + QLatin1Char(id[0])}, {"OwnerIDX", owner}});
        items.AddRow({{"UserID", "X1"}, {"Text", "Elsewhere"}, {"OwnerIDX", otherOwner}});
        list.reset(new TTestItemList(static_cast<TTestItem *>(items.CreateInstance(owner))));
        other.reset(new TTestItemList(static_cast<TTestItem *>(items.CreateInstance(otherOwner))));
        TCollectorFactory::GetCollector()->EnableNotify();
    }
    ~TFiveItems() override
    {
        list.reset();
        other.reset();
        TCollectorFactory::FreeCollector();
        mappers.Reset(true, true);
        SetProcessProxyList(nullptr);
        SetPromptPort(nullptr);
        ResetProcessState();
    }
    ICollector &Collector() { return *TCollectorFactory::GetCollector(); }
    // The list's item with UserID.
    TBaseObject *item(const QString &UserID)
    {
        for (int i = 0; i < list->GetCount(); ++i)
            if (list->GetItem(i)->GetUserID() == UserID)
                return list->GetItem(i);
        return nullptr;
    }

    QTemporaryDir dir;
    TEnvironmentGuard user{"KALVORA_REGISTRY_USER", QFile::encodeName(dir.filePath(QStringLiteral("user.json")))};
    TEnvironmentGuard machine{"KALVORA_REGISTRY_MACHINE", QFile::encodeName(dir.filePath(QStringLiteral("machine.json")))};
    TScriptedPrompt prompt;
    TMemoryProxyList mappers;
    TMemoryProxy &items;
    TOwned<TTestItemList> list, other;
};

} // namespace kv::test
