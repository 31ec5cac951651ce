/*
 * Checks the small records that hang on planning objects: trim switches, parameters and their
 * captions, alternative calculations, factors, ISO codes and period totals. Records are made new
 * or loaded from tables built in memory, and each test then reads their values and counts the
 * updates their mapper received. The fixture installs one list of memory mappers for the whole
 * process, so it must be in place before the first record is made and stay until the last is gone.
 * The tests cover default values, writing on change, the rule by which each class reports data,
 * loading by key and copying between records.
 */
#include "domain/core/DataBaseTable.h"
#include "domain/core/PDInterface.h"
#include "domain/core/Proxies.h"
#include "domain/planning/AltCalcInfos.h"
#include "domain/planning/FactorInfos.h"
#include "domain/planning/ISOInfos.h"
#include "domain/planning/ParameterInfos.h"
#include "domain/planning/ParameterTextInfos.h"
#include "domain/planning/PeriodTotalInfos.h"
#include "domain/planning/TrimInfos.h"
#include "domain/planning/WPParameterInfos.h"
#include "domain/tests/support/MemoryProxies.h"
#include "domain/tests/support/ResultTables.h"
#include "platform/rtl/SysUtils.h"

#include <gtest/gtest.h>

#include <functional>

namespace kv::test {
namespace {

using P = TPeriodType;
using R = TTrimRoundType;

class InfoRecords : public testing::Test {
protected:
    InfoRecords()
    {
        // A mapper is registered for each class the tests instantiate, TBaseObject included,
        // because the owner is a plain TBaseObject. A new record class under test has to be added
        // here.
        for (const TClassInfo *cls :
             {&TTrimInfo::StaticClassInfo(), &TTrimInfo2::StaticClassInfo(), &TTrimInfoWP::StaticClassInfo(),
              &TParameterInfo::StaticClassInfo(), &TWPParameterInfo::StaticClassInfo(),
              &TParameterTextInfo::StaticClassInfo(), &TWPParameterTextInfo::StaticClassInfo(),
              &TAltCalcInfo::StaticClassInfo(), &TAreaCalcInfo::StaticClassInfo(),
              &TSimpleCalcInfo::StaticClassInfo(), &TFactorInfo::StaticClassInfo(), &TISOInfo::StaticClassInfo(),
              &TPeriodTotalInfo::StaticClassInfo(), &TBaseObject::StaticClassInfo()})
            mappers.AddProxy(*cls);
        // Must come before the first make, since creating a record and finding its mapper go
        // through the installed list.
        SetProcessProxyList(&mappers);
        owner = make<TBaseObject>();
    }
    ~InfoRecords() override
    {
        // The order matters: the domain lists are emptied while the mappers are still installed,
        // then the mappers themselves, and last the process pointer is cleared. The list is a
        // member and dies after this body, so the pointer would otherwise be left dangling.
        TPDList::GetInstance()->ResetLists(true);
        mappers.Reset(true, true);
        SetProcessProxyList(nullptr);
    }

    // The cast is sound because the class information handed over is that of T itself.
    template <typename T> T *make() { return static_cast<T *>(TBaseObject::CreateInstance(T::StaticClassInfo(), nullptr, 0)); }
    // A record that is not stored: filled inside an initialisation bracket, so nothing is written.
    template <typename T> T *unstored(const std::function<void(T &)> &Fill)
    {
        T *record = make<T>();
        // A setter called outside this bracket would count as a change and be written, which would
        // turn the record into a stored one and alter what AnyData answers for some classes.
        record->BeginInit();
        Fill(*record);
        record->EndInit();
        return record;
    }
    int writesOf(TBaseObject *Obj)
    {
        // The count covers the object's whole life and belongs to that object alone. Tests that
        // have already changed a record therefore compare with a count taken earlier. The cast
        // relies on the installed mappers being memory mappers.
        return static_cast<TMemoryProxy &>(Obj->GetProxyBase()).CallCount(QStringLiteral("Update"), Obj);
    }

    TMemoryProxyList mappers;
    TBaseObject *owner = nullptr;
};

TEST_F(InfoRecords, TrimSwitchesByPeriodTypeAndRound)
{
    TTrimInfo *trim = make<TTrimInfo>();
    // A new record has all 24 switches on, three periods by eight rounds. This is its neutral
    // state, so AnyData is false until one of them is turned off.
    for (int p = 1; p <= 3; ++p)
        for (int r = 1; r <= 8; ++r)
            EXPECT_TRUE(trim->GetRound(p, r)) << p << r;
    EXPECT_FALSE(trim->AnyData());

    trim->SetTrimRoundP2R3(false);
    EXPECT_TRUE(trim->AnyData());
    struct Case {
        P type;
        R round;
        bool value;
    };
    // With P2R3 alone turned off, an answer of false can come from that switch only. Period 2 and
    // its trim types all lead to it, whatever number the type ends in: ptPeriod2Trim8 with round 3
    // still reads P2R3. Types outside the three periods, and a missing round, answer true.
    for (const Case &c : {Case{P::ptPeriod2Trim3, R::trTrimRound3, false}, Case{P::ptPeriod2, R::trTrimRound3, false},
                          Case{P::ptPeriod2Trim, R::trTrimRound3, false}, Case{P::ptPeriod2Trim8, R::trTrimRound3, false},
                          Case{P::ptPeriod1, R::trTrimRound3, true}, Case{P::ptPeriod3Trim3, R::trTrimRound3, true},
                          Case{P::ptPeriod2, R::trTrimRound2, true}, Case{P::ptPeriodic1, R::trTrimRound1, true},
                          Case{P::ptSpring, R::trTrimRound3, true}, Case{P::ptNone, R::trTrimRound3, true},
                          Case{P::ptPeriod2, R::trNone, true}})
        EXPECT_EQ(trim->GetTrimRoundValue(c.type, c.round), c.value) << int(c.type) << " " << int(c.round);

    // Outside P1-P3 or without a round nothing is written.
    const int before = writesOf(trim);
    trim->SetTrimRoundValue(P::ptPeriodic1, R::trTrimRound1, false);
    trim->SetTrimRoundValue(P::ptPeriod1, R::trNone, false);
    trim->SetTrimRoundValue(P::ptPeriod2Trim5, R::trTrimRound3, false); // already off
    EXPECT_EQ(writesOf(trim), before);
    // The period comes from the type and the round from the second argument, so ptPeriod3Trim7
    // with round 8 sets P3R8, not P3R7.
    trim->SetTrimRoundValue(P::ptPeriod3Trim7, R::trTrimRound8, false);
    EXPECT_FALSE(trim->GetTrimRoundP3R8());
    EXPECT_EQ(writesOf(trim), before + 1);

    trim->SetAllON();
    EXPECT_FALSE(trim->AnyData());
    trim->SetAllOFF();
    EXPECT_FALSE(trim->GetTrimRoundValue(P::ptPeriod1, R::trTrimRound1));
    // Three writes since the baseline: one for P3R8, one for turning everything on and one for
    // turning everything off. The bulk setters write once however many switches they change.
    EXPECT_EQ(writesOf(trim), before + 3);

    // Here the neutral state is different: round 1 on and rounds 2 to 8 off.
    TTrimInfoWP *wp = make<TTrimInfoWP>();
    EXPECT_TRUE(wp->GetTrimRound1());
    for (int r = 2; r <= 8; ++r)
        EXPECT_FALSE(wp->GetTrimRoundValue(EnumValue<R>(r))) << r;
    EXPECT_TRUE(wp->GetTrimRoundValue(R::trNone));
    EXPECT_FALSE(wp->AnyData());
    wp->SetTrimRoundValue(R::trTrimRound5, true);
    EXPECT_TRUE(wp->AnyData());
    // Round 5 is back at its default, but round 1 is now off. Data means a departure from the
    // defaults in either direction, not a switch that is on.
    wp->SetTrimRound5(false);
    wp->SetTrimRound1(false);
    EXPECT_TRUE(wp->AnyData());
}

// Every setter loads first, writes a change once and an unchanged value never.
TEST_F(InfoRecords, SettersWriteOnlyChanges)
{
    struct Case {
        const char *name;
        std::function<TBaseObject *()> make;
        std::function<void(TBaseObject *)> set;
    };
    // Each value must differ from what a new record holds, or the first call would write nothing
    // and the count of 1 would fail. That is why trims are turned off, the work-plan round 8 is
    // turned on and the factor is 90 instead of 100.
    const std::vector<Case> cases = {
        {"trim", [&] { return make<TTrimInfo>(); }, [](TBaseObject *o) { static_cast<TTrimInfo *>(o)->SetTrimRoundP1R4(false); }},
        {"trim2", [&] { return make<TTrimInfo2>(); }, [](TBaseObject *o) { static_cast<TTrimInfo2 *>(o)->SetTrimRoundP3R1(false); }},
        {"trimWP", [&] { return make<TTrimInfoWP>(); }, [](TBaseObject *o) { static_cast<TTrimInfoWP *>(o)->SetTrimRound8(true); }},
        {"parameter", [&] { return make<TParameterInfo>(); }, [](TBaseObject *o) { static_cast<TParameterInfo *>(o)->SetParameterValue15(2.5); }},
        {"persons", [&] { return make<TParameterInfo>(); }, [](TBaseObject *o) { static_cast<TParameterInfo *>(o)->SetParameterValuePersons(3); }},
        {"wp", [&] { return make<TWPParameterInfo>(); }, [](TBaseObject *o) { static_cast<TWPParameterInfo *>(o)->SetWidth(1.25); }},
        {"text", [&] { return make<TParameterTextInfo>(); }, [](TBaseObject *o) { static_cast<TParameterTextInfo *>(o)->SetParameterText20(QStringLiteral("Desks")); }},
        {"alt", [&] { return make<TAreaCalcInfo>(); }, [](TBaseObject *o) { static_cast<TAreaCalcInfo *>(o)->SetTrimP2Cost(7); }},
        {"factor", [&] { return make<TFactorInfo>(); }, [](TBaseObject *o) { static_cast<TFactorInfo *>(o)->SetWindow(90); }},
        {"iso", [&] { return make<TISOInfo>(); }, [](TBaseObject *o) { static_cast<TISOInfo *>(o)->SetISOCode6(QStringLiteral("9001")); }},
        {"total", [&] { return make<TPeriodTotalInfo>(); }, [](TBaseObject *o) { static_cast<TPeriodTotalInfo *>(o)->SetSpring(4.5); }},
    };
    for (const Case &c : cases) {
        TBaseObject *record = c.make();
        c.set(record);
        EXPECT_EQ(writesOf(record), 1) << c.name;
        // The same value a second time must leave the count at 1, which shows that the setter
        // compares before it writes.
        c.set(record);
        EXPECT_EQ(writesOf(record), 1) << c.name;
        EXPECT_TRUE(record->AnyData()) << c.name;
    }
    // Out-of-range indexes neither read nor write anything.
    TParameterInfo *parameter = make<TParameterInfo>();
    // Valid indexes run from 1 to 20, so 21 and 0 are the nearest ones outside. A read at 21 gives
    // 0 instead of raising an error.
    parameter->SetParameterValue(21, 1);
    parameter->SetParameterValue(0, 1);
    EXPECT_EQ(writesOf(parameter), 0);
    EXPECT_EQ(parameter->GetParameterValue(21), 0);
}

TEST_F(InfoRecords, EachRecordDecidesByItsOwnRuleWhetherItHasData)
{
    // Row 5 holds the neutral 100 in each column, and row 6 differs from it in Floor alone, so the
    // two tell whether a stored record or a changed value decides.
    TDataBaseTable zeros = MakeTable({"IDX", "Floor", "Inventory", "Wall", "Ceiling", "Window", "SupplementaryTime", "Outdoor"},
                                     {{5, 100, 100, 100, 100, 100, 100, 100}, {6, 90, 100, 100, 100, 100, 100, 100}});
    // The row has a key and no values, so the record loaded from it is stored but holds zeros.
    TDataBaseTable parameters = MakeTable({"IDX"}, {{3}});
    struct Case {
        const char *name;
        std::function<TBaseObject *()> make;
        bool anyData;
    };
    // The rules differ by class. Parameters count as data once stored, even if all are 0. Factors
    // need both: stored and some value other than 100, so an unstored 90 and a stored 100 both
    // answer false. ISO codes, totals, alternatives and captions go by their values and answer
    // true without being stored.
    const std::vector<Case> cases = {
        {"new parameters", [&] { return make<TParameterInfo>(); }, false},
        {"stored parameters, all 0",
         [&] { return TParameterInfo::AddParameterInfoFromDBTable(parameters, 3, owner); }, true},
        {"new factors", [&] { return make<TFactorInfo>(); }, false},
        {"unstored factor 90", [&] { return unstored<TFactorInfo>([](TFactorInfo &f) { f.SetFloor(90); }); }, false},
        {"stored factors 100", [&] { return TFactorInfo::AddFactorInfoFromDBTable(zeros, 5, owner); }, false},
        {"stored factor 90", [&] { return TFactorInfo::AddFactorInfoFromDBTable(zeros, 6, owner); }, true},
        {"unstored ISO code", [&] { return unstored<TISOInfo>([](TISOInfo &i) { i.SetISOCode2(QStringLiteral("A")); }); }, true},
        {"new ISO", [&] { return make<TISOInfo>(); }, false},
        {"unstored total", [&] { return unstored<TPeriodTotalInfo>([](TPeriodTotalInfo &t) { t.SetPeriod3(1); }); }, true},
        {"new totals", [&] { return make<TPeriodTotalInfo>(); }, false},
        {"new alternative", [&] { return make<TSimpleCalcInfo>(); }, false},
        {"unstored alternative", [&] { return unstored<TSimpleCalcInfo>([](TSimpleCalcInfo &a) { a.SetSpringCost(1); }); }, true},
        {"unstored caption", [&] { return unstored<TWPParameterTextInfo>([](TWPParameterTextInfo &t) { t.SetParameterText1(QStringLiteral("x")); }); }, true},
        {"unstored trims all on, stored none", [&] { return unstored<TTrimInfo>([](TTrimInfo &) {}); }, false},
    };
    for (const Case &c : cases) {
        TBaseObject *record = c.make();
        // Loaders can return null, and the next line uses the pointer, so the check has to end the
        // test.
        ASSERT_NE(record, nullptr) << c.name;
        EXPECT_EQ(record->AnyData(), c.anyData) << c.name;
    }
}

TEST_F(InfoRecords, AccessorsByCode)
{
    TFactorInfo *factor = make<TFactorInfo>();
    factor->SetSupplementaryTime(80);
    // A code without a factor of its own gives 0, not the neutral 100 that an untouched factor
    // such as Outdoor returns.
    EXPECT_EQ(factor->GetFactor(TObjectType::otAllObjects), 0);
    EXPECT_EQ(factor->GetFactor(TObjectType::otSuppTime), 80);
    EXPECT_EQ(factor->GetFactor(TObjectType::otOutdoor), 100);

    TPeriodTotalInfo *total = make<TPeriodTotalInfo>();
    total->SetPeriod2Trim(4);
    total->SetSpring(9);
    EXPECT_EQ(total->GetTotal(P::ptPeriod2Trim), 4);
    EXPECT_EQ(total->GetTotal(P::ptSpring), 9);
    // Totals are kept per exact type: the 4 set for ptPeriod2Trim does not show under
    // ptPeriod2Trim2. This differs from the trim switches, where the types of one period share a
    // value.
    EXPECT_EQ(total->GetTotal(P::ptPeriod2Trim2), 0);
    EXPECT_EQ(total->GetTotal(P::ptNone), 0);
}

// Gives the static loaders one shape, table, key and owner in, record out, so that one loop can
// test them all. They return different classes, which the function type converts to the common
// base.
struct LoaderCase {
    const char *name;
    const TClassInfo *cls;
    std::function<TBaseObject *(TDataBaseTable &, std::int32_t, TBaseObject *)> load;
};

TEST_F(InfoRecords, LoadersTakeTheMappersInstanceOfTheRow)
{
    // The class listed with each loader is the one it must create. The base alternative is loaded
    // as itself, beside the area and simple kinds derived from it.
    const std::vector<LoaderCase> loaders = {
        {"trim", &TTrimInfo::StaticClassInfo(), TTrimInfo::AddTrimInfoFromDBTable},
        {"trim2", &TTrimInfo2::StaticClassInfo(), TTrimInfo2::AddTrimInfoFromDBTable},
        {"trimWP", &TTrimInfoWP::StaticClassInfo(), TTrimInfoWP::AddTrimInfoWPFromDBTable},
        {"parameter", &TParameterInfo::StaticClassInfo(), TParameterInfo::AddParameterInfoFromDBTable},
        {"wp", &TWPParameterInfo::StaticClassInfo(), TWPParameterInfo::AddWPParameterInfoFromDBTable},
        {"text", &TParameterTextInfo::StaticClassInfo(), TParameterTextInfo::AddParameterTextInfoFromDBTable},
        {"wp text", &TWPParameterTextInfo::StaticClassInfo(), TWPParameterTextInfo::AddParameterTextInfoFromDBTable},
        {"alt", &TAltCalcInfo::StaticClassInfo(), TAltCalcInfo::AddAltCalcInfoFromDBTable},
        {"area", &TAreaCalcInfo::StaticClassInfo(), TAreaCalcInfo::AddAreaCalcInfoFromDBTable},
        {"simple", &TSimpleCalcInfo::StaticClassInfo(), TSimpleCalcInfo::AddSimpleCalcInfoFromDBTable},
        {"factor", &TFactorInfo::StaticClassInfo(), TFactorInfo::AddFactorInfoFromDBTable},
        {"iso", &TISOInfo::StaticClassInfo(), TISOInfo::AddISOInfoFromDBTable},
    };
    // Rows out of key order: the lookup sorts the table by "IDX" itself.
    TDataBaseTable table = MakeTable({"IDX"}, {{40}, {7}, {22}});
    // One table serves all loaders with the same key 22. This works because each class has a
    // mapper of its own, so equal keys of different classes do not meet.
    for (const LoaderCase &c : loaders) {
        // Three ways to have no record: key 0, a negative key, and 8, which falls between the
        // existing 7 and 22 and so must not settle on a neighbour.
        EXPECT_EQ(c.load(table, 0, owner), nullptr) << c.name;
        EXPECT_EQ(c.load(table, -3, owner), nullptr) << c.name;
        EXPECT_EQ(c.load(table, 8, owner), nullptr) << c.name;
        TBaseObject *record = c.load(table, 22, owner);
        ASSERT_NE(record, nullptr) << c.name;
        EXPECT_EQ(record->ClassType(), c.cls) << c.name;
        EXPECT_EQ(record->GetOID(), 22) << c.name;
        EXPECT_EQ(record->OwnerRef(), owner) << c.name;
        EXPECT_TRUE(record->GetLoaded()) << c.name;
        // The loaded record must be registered under its key in the mapper of its class, which is
        // what lets the second load below find it again.
        EXPECT_EQ(TBaseObject::GetProxy(*c.cls).FindSubject(22), record) << c.name;
        EXPECT_EQ(c.load(table, 22, owner), record) << c.name; // the identity map's, not a second one
        // Filling a record from its row must not count as a change, though the values differ from
        // the defaults in other tests.
        EXPECT_EQ(writesOf(record), 0) << c.name;
    }
}

TEST_F(InfoRecords, LoadersReadTheirColumns)
{
    TDataBaseTable trims = MakeTable({"IDX", "TrimRoundP1R1", "TrimRoundP2R3", "TrimRoundP3R8"}, {{4, true, false, true}});
    TTrimInfo2 *trim = TTrimInfo2::AddTrimInfoFromDBTable(trims, 4, owner);
    EXPECT_TRUE(trim->GetTrimRoundP1R1());
    EXPECT_FALSE(trim->GetTrimRoundP2R3());
    EXPECT_TRUE(trim->GetTrimRoundP3R8());

    // Both values are the opposite of a new record's, which has round 1 on and round 4 off, so
    // they can only have come from the row.
    TDataBaseTable wpTrims = MakeTable({"IDX", "TrimRound1", "TrimRound4"}, {{4, false, true}});
    TTrimInfoWP *wpTrim = TTrimInfoWP::AddTrimInfoWPFromDBTable(wpTrims, 4, owner);
    EXPECT_FALSE(wpTrim->GetTrimRound1());
    EXPECT_TRUE(wpTrim->GetTrimRound4());

    // The first and last numbered columns guard the ends of the range, and persons is a separate
    // column beside them.
    TDataBaseTable parameters = MakeTable({"IDX", "Param1", "Param20", "ParamPersons"}, {{9, 1.5, 20.0, 3.0}});
    TParameterInfo *parameter = TParameterInfo::AddParameterInfoFromDBTable(parameters, 9, owner);
    EXPECT_EQ(parameter->GetParameterValue1(), 1.5);
    EXPECT_EQ(parameter->GetParameterValue20(), 20);
    EXPECT_EQ(parameter->GetParameterValuePersons(), 3);

    // The values are all different, so a column read into the wrong field would show up in the
    // checks.
    TDataBaseTable wp = MakeTable({"IDX", "Param9", "WPAmount", "WPArea", "SmallPanes", "NormalPanes", "LargePanes",
                                   "WPLength", "WPWidth", "WPCircumference"},
                                  {{9, 9.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0}});
    TWPParameterInfo *wpParameter = TWPParameterInfo::AddWPParameterInfoFromDBTable(wp, 9, owner);
    EXPECT_EQ(wpParameter->GetParameterValue(9), 9);
    EXPECT_EQ(wpParameter->GetAmount(), 1);
    EXPECT_EQ(wpParameter->GetLargePanes(), 5);
    EXPECT_EQ(wpParameter->GetCircumference(), 8);

    // A basis model's work-plan captions are a record of their own class, under their own mapper.
    TDataBaseTable texts = MakeTable({"IDX", "ParamText1", "ParamText20"}, {{9, "Chairs", "Lamps"}});
    TWPParameterTextInfo *captions = TWPParameterTextInfo::AddParameterTextInfoFromDBTable(texts, 9, owner);
    EXPECT_EQ(captions->GetParameterText1(), QStringLiteral("Chairs"));
    EXPECT_EQ(captions->GetParameterText20(), QStringLiteral("Lamps"));
    // The same key must be unknown to the mapper of the other caption class, or a later load there
    // would find the wrong kind of record.
    EXPECT_EQ(TBaseObject::GetProxy(TParameterTextInfo::StaticClassInfo()).FindSubject(9), nullptr);

    TDataBaseTable alt = MakeTable({"IDX", "DailyP1Time", "SpringCost", "WeeklyP3Time"}, {{9, 12.0, 3.5, 7.0}});
    TAreaCalcInfo *area = TAreaCalcInfo::AddAreaCalcInfoFromDBTable(alt, 9, owner);
    EXPECT_EQ(area->GetDailyP1Time(), 12);
    EXPECT_EQ(area->GetSpringCost(), 3.5);
    EXPECT_EQ(area->GetWeeklyP3Time(), 7);
    // The table has no column for this cost, and the field then reads as 0 without an error.
    EXPECT_EQ(area->GetDailyP1Cost(), 0);

    TDataBaseTable factors = MakeTable({"IDX", "Floor", "Outdoor"}, {{9, 80, 120}});
    TFactorInfo *factor = TFactorInfo::AddFactorInfoFromDBTable(factors, 9, owner);
    EXPECT_EQ(factor->GetFloor(), 80);
    EXPECT_EQ(factor->GetOutdoor(), 120);

    // The codes are kept as text even where they look like numbers.
    TDataBaseTable iso = MakeTable({"IDX", "ISOCode1", "ISOCode6"}, {{9, "14001", "9001"}});
    TISOInfo *codes = TISOInfo::AddISOInfoFromDBTable(iso, 9, owner);
    EXPECT_EQ(codes->GetISOCode1(), QStringLiteral("14001"));
    EXPECT_EQ(codes->GetISOCode6(), QStringLiteral("9001"));
    // The element type is spelled out because the pointers are of different classes, from which no
    // common type would be deduced. Each record has just been loaded, so no update may have been
    // counted.
    for (TBaseObject *record : std::initializer_list<TBaseObject *>{trim, wpTrim, parameter, wpParameter, captions, area, factor, codes})
        EXPECT_EQ(writesOf(record), 0) << record->ClassName().toStdString();
}

TEST_F(InfoRecords, AssignCopiesTheValuesWithOneWrite)
{
    TParameterInfo *source = make<TParameterInfo>();
    source->SetParameterValue7(7);
    source->SetParameterValuePersons(2);
    TParameterInfo *target = make<TParameterInfo>();
    target->Assign(source);
    EXPECT_EQ(target->GetParameterValue7(), 7);
    EXPECT_EQ(target->GetParameterValuePersons(), 2);
    // Two values differ from the target's defaults, yet copying them makes one update, not one for
    // each setter.
    EXPECT_EQ(writesOf(target), 1);

    TTrimInfo *trims = make<TTrimInfo>();
    trims->SetTrimRoundP1R2(false);
    TTrimInfo2 *copy = make<TTrimInfo2>();
    // Copying works between the two trim classes. P1R2 arrives turned off, and P1R3 stays on as in
    // the source, so values are copied switch by switch.
    copy->Assign(trims);
    EXPECT_FALSE(copy->GetTrimRoundP1R2());
    EXPECT_TRUE(copy->GetTrimRoundP1R3());

    TSimpleCalcInfo *simple = make<TSimpleCalcInfo>();
    simple->SetThoroughP2Time(30);
    TAreaCalcInfo *area = make<TAreaCalcInfo>();
    area->Assign(simple); // both are alternative calculations
    EXPECT_EQ(area->GetThoroughP2Time(), 30);
    // A factor record is no alternative calculation, so the copy is refused with an exception. The
    // check after it shows that the 30 copied before is left as it was.
    EXPECT_THROW(area->Assign(make<TFactorInfo>()), EConvertError);
    EXPECT_EQ(area->GetThoroughP2Time(), 30);

    TWPParameterInfo *wp = make<TWPParameterInfo>();
    wp->SetParameterValue3(3);
    wp->SetSmallPanes(12);
    TWPParameterInfo *wpCopy = make<TWPParameterInfo>();
    // The copy has to carry both the numbered parameters and the fields of the work-plan record,
    // hence one value of each kind.
    wpCopy->Assign(wp);
    EXPECT_EQ(wpCopy->GetParameterValue3(), 3);
    EXPECT_EQ(wpCopy->GetSmallPanes(), 12);
}

} // namespace
} // namespace kv::test
