/*
 * Gives the fuzz targets a shared room to evaluate their texts on. The first call of FuzzRoom
 * registers the classes, installs in-memory mappers for the whole process and builds the tree;
 * later calls return the same room. Whatever a target changes in it therefore stays for the
 * following inputs.
 */
#pragma once
// One room in an in-memory level tree, with parameter values 1-20 (some 0), a comment and a
// department, for the fuzz targets of the texts a user types on levels. Made once, never freed.

#include "domain/levels/tests/LevelTreeClasses.h"
#include "domain/levels/tests/RecordDoubles.h"

namespace kv::fuzz {

inline TLevel &FuzzRoom()
{
    struct TEnv {
        test::TMemoryProxyList mappers;
        TLevel *room = nullptr;
        TEnv()
        {
            RegisterLevelList();
            RegisterDefaultCustomer();
            for (const test::TMapperClass &c : test::LevelTreeMapperClasses())
                mappers.AddProxy(*c.Class, c.List, c.Table);
            mappers.AddProxy(test::TTestParameterInfo::StaticClassInfo());
            SetProcessProxyList(&mappers);
            auto *top = MakeOwned<TLevelList>().release();
            top->SetLoaded(true);
            auto *customer = static_cast<TCustomer *>(top->Add(TLevelType::ltCustomer));
            TDepartmentList *deps = customer->DepartmentList(TDepartmentType::dtDepA);
            deps->SetLoaded(true);
            auto *dep = static_cast<TDepartment *>(deps->Add());
            dep->SetUserID(QStringLiteral("D1"));
            // This text and the room's comment contain "~" marks themselves, so text taken from
            // them can bring in further placeholders.
            dep->SetText(QStringLiteral("Dep ~1~^x^"));
            room = customer->GetLevelList()->Add(TLevelType::ltRoom);
            room->SetDepartmentA(dep);
            room->SetComment(QStringLiteral("~7~ note"));
            room->SetAreaNetto(12.5);
            auto *p = static_cast<test::TTestParameterInfo *>(
                TBaseObject::CreateInstance(test::TTestParameterInfo::StaticClassInfo(), room, 0));
            // Gives 1.5 for 1, 3 for 2 and 0 for 3; the lines below then replace 4 and 5 with a
            // negative and a huge value.
            for (int n = 0; n <= 20; ++n)
                p->SetValue(n, n % 3 == 0 ? 0 : n * 1.5);
            p->SetValue(4, -2);
            p->SetValue(5, 1e300);
            room->SetParameterInfo(p);
        }
    };
    static TEnv *env = new TEnv;
    return *env->room;
}

} // namespace kv::fuzz
