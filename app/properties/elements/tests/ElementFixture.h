#pragma once
// A wall library stored in a customer database of SQLite, for the row editors: a weekday/weekend
// period profile, a wall object set with the frequency profile "WP", and the objects
//   PANEL  unit based, a comment, base method (time 2 = 5, cost 1.5, cleaning, "2 a week" in
//          period 1) and the methods WIPE (standard) and POLISH (not standard);
//   BOARD  area based, its base method only;
//   TILE   unit based, the standard method SCRUB;
//   GRP    a group of PANEL x 2, BOARD x 3 and TILE x 4.
// The calculation model is a basis model's on that library, with a net area of 12.5 m2; the
// logged-on user's access level is set per test (9 reads and writes key figures, 1 neither).

#include "app/calc/UCalcElements.h"
#include "app/calc/UCalcModel.h"
#include "app/shell/bases/tests/RightsFixture.h"
#include "app/shell/StdFunctions.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "persistence/mappers/tests/MapperDatabase.h"

#include <gtest/gtest.h>

#include <optional>

namespace kv::test {

class ElementLibrary : public testing::Test {
protected:
    ElementLibrary()
    {
        RegisterUserList();
        rights.emplace(9);
        period = make<TPeriodProfile>();
        period->SetUserID(QStringLiteral("1"));
        period->SetStandardData();
        period->SetPeriodName1(QStringLiteral("Weekdays"));
        period->SetPeriodName2(QStringLiteral("Weekend"));
        period->SetPeriodName3(QStringLiteral("Holidays"));
        db.List->Update(nullptr);
        basis = make<TBasisSet>();
        basis->SetUserID(QStringLiteral("BS"));
        basis->SetPeriodProfile(period);
        db.List->Update(nullptr);
        walls = make<TWallObjectSet>();
        walls->SetUserID(QStringLiteral("WAL"));
        db.List->Update(nullptr);
        basis->SetObjectSet(TObjectType::otWall, walls);
        basis->SetTimeID(TObjectType::otWall, 2);
        profile = static_cast<TFreqProfile *>(walls->GetFreqProfileList()->Add());
        profile->SetUserID(QStringLiteral("WP"));
        db.List->Update(nullptr);

        panel = object("PANEL", "Panel", TUnitType::utUnitBased);
        panel->SetComment(QStringLiteral("mind the edges"));
        TObjectMethod *base = panel->GetBaseMethod();
        base->SetTime2(5);
        base->SetCost(1.5);
        base->SetWorkType(TWorkType::wtCleaning);
        baseFreq = frequency(*base, 2, TFreqPeriodType::fptWeekly, TPeriodType::ptPeriod1);
        wipe = method(*panel, "WIPE", "Wipe", true);
        polish = method(*panel, "POLISH", "Polish", false);
        board = object("BOARD", "Board", TUnitType::utAreaBased);
        tile = object("TILE", "Tile", TUnitType::utUnitBased);
        method(*tile, "SCRUB", "Scrub", true);
        group = static_cast<TGroupObject *>(walls->GetObjectList()->AddGrpObj());
        group->SetUserID(QStringLiteral("GRP"));
        group->SetText(QStringLiteral("Wall group"));
        db.List->Update(nullptr);
        for (auto [member, amount] : {std::pair{panel, 2}, {board, 3}, {tile, 4}}) {
            TGroupBaseList *members = group->GetMemberList();
            members->Add(member, false);
            members->SetAmounts(members->GetCount() - 1, amount);
        }
        db.List->Update(nullptr);

        prepare(model);
    }

    // The library on Model, with the fixture's area.
    void prepare(calc::TCalcModel &Model)
    {
        Model.SetBasisSet(basis);
        Model.SetPeriodProfile(period);
        Model.SetWalFreqID(profile);
        Model.SetAreaNetto(12.5);
    }

    template <typename T> T *make()
    {
        auto *object = static_cast<T *>(TBaseObject::CreateInstance(T::StaticClassInfo(), nullptr, 0));
        object->Update();
        return object;
    }
    TCustomObject *object(const char *ID, const char *Text, TUnitType Unit)
    {
        TCustomObject *o = walls->GetObjectList()->Add(TWallObject::StaticClassInfo());
        o->SetUserID(QLatin1String(ID));
        o->SetText(QLatin1String(Text));
        o->SetUnitText(QStringLiteral("pcs"));
        o->SetUnitType(Unit);
        db.List->Update(nullptr);
        return o;
    }
    TObjectMethod *method(TCustomObject &Object, const char *ID, const char *Text, bool Standard)
    {
        auto *catalogue = static_cast<TMethod *>(walls->GetMethodList()->Add());
        catalogue->SetUserID(QLatin1String(ID));
        catalogue->SetText(QLatin1String(Text));
        db.List->Update(nullptr);
        auto *m = static_cast<TObjectMethod *>(Object.GetObjectMethodList()->Add());
        m->SetMethod(catalogue);
        m->SetTime2(3);
        m->SetWorkType(TWorkType::wtCleaning);
        m->SetStandardMethod(Standard);
        db.List->Update(nullptr);
        return m;
    }
    TObjectFreq *frequency(TObjectMethod &Method, int Count, TFreqPeriodType Kind, TPeriodType Period)
    {
        auto *f = static_cast<TObjectFreq *>(Method.GetTObjectFreqList()->Add());
        f->SetFreqProfile(profile);
        f->SetMultiplyDivide(Count);
        f->SetFrequencyType(Kind);
        f->SetPeriodType(Period);
        db.List->Update(nullptr);
        return f;
    }
    calc::TCalcElements &rows() { return model.GetElements(); }
    const calc::TCalcElement &row(int Index) { return *rows().GetElement(Index); }
    // The rows of the wall section (object, method, group and group-object rows) as "kind ID
    // owner-ID" lines, in order.
    QStringList wallRows(calc::TCalcModel &Model)
    {
        QStringList out;
        calc::TCalcElements &all = Model.GetElements();
        for (int i = 0; i < all.Count(); ++i) {
            const calc::TCalcElement &e = *all.GetElement(i);
            if (e.ObjectType != TObjectType::otWall || e.ItemType == TItemType::itHeader ||
                e.ItemType == TItemType::itSpace)
                continue;
            out << QStringLiteral("%1 %2 %3").arg(Ord(e.ItemType)).arg(e.IDText, all.GetIDTextOfOID(e.RelationIndex));
        }
        return out;
    }

    TMapperDatabase db;
    std::optional<TRightsScope> rights;
    TPeriodProfile *period = nullptr;
    TBasisSet *basis = nullptr;
    TObjectBaseSet *walls = nullptr;
    TFreqProfile *profile = nullptr;
    TCustomObject *panel = nullptr, *board = nullptr, *tile = nullptr;
    TGroupObject *group = nullptr;
    TObjectMethod *wipe = nullptr, *polish = nullptr;
    TObjectFreq *baseFreq = nullptr;
    calc::TCalcModel model;
};

} // namespace kv::test
