#pragma once
// In-memory levels and customers with sampling schemes for the tree managers, and one picker tree.

#include "app/components/trees/TreeManager.h"
#include "domain/levels/tests/LevelTreeFixture.h"
#include "domain/quality/SamplingSchemes.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QTreeWidget>

#include <memory>

namespace kv::test {

class TreeFixture : public LevelTreeTest {
protected:
    // A level of Type under Owner with its OID; without Owner one of Top, by default a list of the
    // test's own.
    TLevel *level(TLevel *Owner, TLevelType Type, std::int32_t OID, TLevelList *Top = nullptr)
    {
        const TClassInfo &cls = Type == TLevelType::ltCustomer ? TCustomer::StaticClassInfo() : TLevel::StaticClassInfo();
        auto *result = static_cast<TLevel *>(TBaseObject::CreateInstance(cls, nullptr, OID));
        result->BeginInit();
        result->LoadLevelType(Type);
        result->EndInit();
        result->GetLevelList()->SetLoaded(true);
        result->SetTextEx(QStringLiteral("L%1").arg(OID));
        if (Owner) {
            Owner->GetLevelList()->Add(result, true);
        } else if (Top) {
            Top->Add(result, true);
        } else {
            if (!topList)
                topList = MakeOwned<TLevelList>();
            topList->SetLoaded(true);
            topList->Add(result, true);
        }
        return result;
    }
    TLevel *root() { return level(nullptr, TLevelType::ltCountry, ++nextOID); }
    template <typename T> T *item(TBaseList *List, std::int32_t OID)
    {
        auto *obj = static_cast<T *>(TBaseObject::CreateInstance(T::StaticClassInfo(), List->OwnerRef(), OID));
        obj->SetTextEx(QStringLiteral("%1 %2").arg(T::StaticClassInfo().ClassName).arg(OID));
        List->Add(obj, true);
        return obj;
    }
    // The nodes of the tree in tree order with their depth.
    std::vector<std::pair<TBaseObject *, int>> nodes() const
    {
        std::vector<std::pair<TBaseObject *, int>> result;
        for (QTreeWidgetItemIterator it(tree.get()); *it; ++it) {
            int depth = 0;
            for (QTreeWidgetItem *p = (*it)->parent(); p; p = p->parent())
                ++depth;
            result.emplace_back(TTreeManager::NodeObject(*it), depth);
        }
        return result;
    }
    // Lets the event loop run one round: one slice of a running load.
    static void oneSlice() { QCoreApplication::processEvents(); }

    std::unique_ptr<QTreeWidget> tree = std::make_unique<QTreeWidget>();
    std::int32_t nextOID = 100000;
};

} // namespace kv::test
