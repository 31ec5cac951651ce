/*
 * Checks the method lines that hang below a room's floor line: how they are filled from a floor
 * type, looked up, emptied and given a period and frequency kind. A floor type carries twelve slot
 * methods and two standard ones; pointing a floor line at it fills the line's own sub-list with
 * one line per slot and plan type. Lookups in that sub-list take a slot and a plan type, and
 * without a plan type they go by the customer's active one, so the tests that fill or look up
 * slots make the customer first.
 */
#include "domain/levels/tests/RelationFixture.h"

namespace kv::test {
namespace {

class FloorRelations : public RelationTest {
protected:
    // A floor type PVC whose twelve slots are filled (methods S0 … S11) and which has two more
    // standard methods (STD1, STD2).
    TFloorObject *makeFloorType()
    {
        auto *floor = static_cast<TFloorObject *>(floSet->GetObjectList()->Add(TFloorObject::StaticClassInfo()));
        floor->SetUserID(QStringLiteral("PVC"));
        for (int i = 0; i < 14; ++i) {
            auto *method = static_cast<TMethod *>(floSet->GetMethodList()->Add());
            // The slot methods are S0 to S11; the last two passes use i - 11, so i = 12 becomes
            // STD1 and i = 13 becomes STD2.
            method->SetUserID(i < 12 ? QStringLiteral("S%1").arg(i) : QStringLiteral("STD%1").arg(i - 11));
            auto *om = static_cast<TObjectMethod *>(floor->GetObjectMethodList()->Add());
            om->SetMethod(method);
            if (i < 12)
                floor->SetSlot(i, om);
            else
                om->SetStandardMethod(true);
        }
        flush();
        return floor;
    }
    // The room's floor line, pointed at Floor.
    TFloorRelation *chooseFloor(TFloorObject *Floor)
    {
        // The relation is set last, when the line is already an object line of kind mftFloor; the
        // method lines the tests count are there once SetRelation returns.
        auto *line = static_cast<TFloorRelation *>(level->GetFloorRelationList()->Add());
        line->SetItemType(TItemType::itObject);
        line->SetFloorRelatedType(TModelFloorType::mftFloor);
        line->SetRelation(Floor);
        return line;
    }
    static int count(TFloorRelationList *List, TPlanType PlanType, bool Slots)
    {
        int n = 0;
        for (int i = 0; i < List->GetCount(); ++i) {
            TFloorRelation *r = List->GetItems(i);
            // Both sides of the last comparison are bools: with Slots true a line counts if it
            // sits in a slot, with false if its slot is mftNo, which is how the standard methods
            // are held.
            if (r->GetPlanType() == PlanType && (r->GetFloorRelatedType() != TModelFloorType::mftNo) == Slots)
                ++n;
        }
        return n;
    }
};

TEST_F(FloorRelations, ChoosingAFloorTypeFillsTheSlotsOfEveryPlanTypeInUse)
{
    makeCustomer();
    customer->SetPlanTypeAmountUsed(3); // plan types 0 to 2
    TFloorObject *floor = makeFloorType();
    TFloorRelation *line = chooseFloor(floor);
    TFloorRelationList *sub = line->GetFloorRelationList();
    // Twelve methods fill 24 slots: six are repeated over three periods (18) and six have one slot
    // (6). Three plan types give 72 slot lines, and the two standard methods add one line each for
    // five plan types, so 82 in all.
    EXPECT_EQ(sub->GetCount(), 3 * 24 + 10);
    for (TPlanType t : {TPlanType::ptPlanType0, TPlanType::ptPlanType1, TPlanType::ptPlanType2})
        EXPECT_EQ(count(sub, t, true), 24) << int(t);
    int standard = 0;
    for (TPlanType t : {TPlanType::ptPlanType0, TPlanType::ptPlanType1, TPlanType::ptPlanType2,
                        TPlanType::ptPlanType3, TPlanType::ptPlanType4}) {
        // Plan types 3 and 4 lie above the amount used, yet they hold the two standard methods
        // like the others.
        EXPECT_EQ(count(sub, t, false), 2) << int(t);
        standard += count(sub, t, false);
    }
    EXPECT_EQ(standard, 10);
    EXPECT_FALSE(line->GetAssigning());
    EXPECT_EQ(level->GetFloorRelation(), line);

    // Each programme got the same six methods; periodic and spring slots their own.
    EXPECT_EQ(sub->GetMethod(TModelFloorType::mftThoroughMet1P3, TPlanType::ptPlanType2)->GetUserID(), QStringLiteral("S8"));
    EXPECT_EQ(line->GetTheMethod(TModelFloorType::mftNormalMet2P1)->GetUserID(), QStringLiteral("S1"));
    EXPECT_EQ(GetPropValue(*line, QStringLiteral("SpringMet2")).value<TObject *>(),
              sub->GetMethod(TModelFloorType::mftSpringMet2, TPlanType::ptPlanType0));
    TFloorRelation *thorough = sub->GetRelation(TModelFloorType::mftThoroughMet2P2, TPlanType::ptPlanType1);
    EXPECT_EQ(thorough->GetLocalFreqPeriodConnection(), TPeriodType::ptPeriod2);
    EXPECT_EQ(thorough->GetFreqPeriodType(), TFreqPeriodType::fptWeeklyThorough);
    EXPECT_TRUE(thorough->GetUseLocalFreq());
    EXPECT_FALSE(thorough->ProgramRelated());
}

TEST_F(FloorRelations, ANewCustomerWithoutPlanTypesInUseStillGetsTheActiveOnesSlots)
{
    makeCustomer(); // PlanTypeAmountUsed 0, active plan type 0
    TFloorRelation *line = chooseFloor(makeFloorType());
    TFloorRelationList *sub = line->GetFloorRelationList();
    EXPECT_EQ(count(sub, TPlanType::ptPlanType0, true), 24);
    EXPECT_EQ(count(sub, TPlanType::ptPlanType1, true), 0);
    // Ten standard lines come whatever the amount used is; a total of 34 also shows that no slot
    // line was made for a type not in use.
    EXPECT_EQ(sub->GetCount(), 24 + 10);
}

TEST_F(FloorRelations, SlotLookupByPlanType)
{
    makeCustomer();
    // The active type differs from that of the first line added below, so a lookup that ignored
    // the active type would return other instead of all.
    customer->SetActivePlanType(TPlanType::ptPlanType1);
    auto *line = static_cast<TFloorRelation *>(level->GetFloorRelationList()->Add());
    TFloorRelationList *sub = line->GetFloorRelationList();
    auto *m1 = static_cast<TMethod *>(floSet->GetMethodList()->Add());
    m1->SetUserID(QStringLiteral("M1"));
    auto *m2 = static_cast<TMethod *>(floSet->GetMethodList()->Add());
    m2->SetUserID(QStringLiteral("M2"));
    flush();
    const TModelFloorType slot = TModelFloorType::mftTrimMet1P1;
    TFloorRelation *other = sub->Add(m1, slot, TPlanType::ptPlanType0);
    TFloorRelation *all = sub->Add(m2, slot, TPlanType::ptAllPlanTypes);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(sub->GetRelation(slot, TPlanType::ptNoPlanType), other); // first line whatever its plan type
    EXPECT_EQ(sub->GetRelation(slot, TPlanType::ptPlanType1), all);    // skips plan type 0, takes "all"
    EXPECT_EQ(sub->GetRelation(slot), all);                            // the active plan type is 1
    EXPECT_EQ(sub->GetRelation(TModelFloorType::mftSpringMet1), nullptr);

    // A placeholder method fills nothing; on an existing line it empties the slot: the line goes.
    TRef placeholder;
    placeholder = line->CreateEmptyObject(&TMethod::StaticClassInfo(), QStringLiteral("GONE"));
    EXPECT_EQ(sub->Add(static_cast<TMethod *>(placeholder), TModelFloorType::mftSpringMet1), nullptr);
    // With no plan type given, Add works on the active type 1. Its lookup lands on the line for
    // all plan types, so that one is deleted, while the line of plan type 0 stays.
    EXPECT_EQ(sub->Add(static_cast<TMethod *>(placeholder), slot), nullptr);
    EXPECT_EQ(sub->GetMethod(slot), nullptr);
    EXPECT_EQ(sub->GetRelation(slot, TPlanType::ptPlanType1), nullptr) << "the active plan type's line went";
    EXPECT_EQ(sub->GetRelation(slot, TPlanType::ptPlanType0), other);
    line->FreeObject(placeholder);

    line->SetTheMethod(nullptr, slot); // no line of the active plan type is left to delete
    EXPECT_EQ(sub->GetRelation(slot, TPlanType::ptPlanType1), nullptr);
    EXPECT_FALSE(sub->DeleteMethod(TModelFloorType::mftSpringMet2));
}

TEST_F(FloorRelations, TheSlotDerivesPeriodAndFrequencyKindOfMethodLinesOnly)
{
    struct Case { TModelFloorType Slot; TPeriodType Period; TFreqPeriodType Kind; };
    const Case cases[] = {
        {TModelFloorType::mftNormalMet1P1, TPeriodType::ptPeriod1, TFreqPeriodType::fptWeeklyLight},
        {TModelFloorType::mftThoroughMet2P2, TPeriodType::ptPeriod2, TFreqPeriodType::fptWeeklyThorough},
        {TModelFloorType::mftTrimMet2P3, TPeriodType::ptPeriod3, TFreqPeriodType::fptTrim},
        {TModelFloorType::mftPeriodic2Met1, TPeriodType::ptNone, TFreqPeriodType::fptPeriodic2},
        {TModelFloorType::mftSpringMet2, TPeriodType::ptNone, TFreqPeriodType::fptSpring},
        {TModelFloorType::mftFloor, TPeriodType::ptNone, TFreqPeriodType::fptWeeklyLight},
    };
    for (const Case &c : cases) {
        auto *method = make<TFloorRelation>();
        // The item type must be itMethod before the slot is set, since an object line keeps its
        // own period and kind.
        method->SetItemType(TItemType::itMethod);
        method->SetFloorRelatedType(c.Slot);
        EXPECT_EQ(method->GetLocalFreqPeriodConnection(), c.Period) << int(c.Slot);
        EXPECT_EQ(method->GetFreqPeriodType(), c.Kind) << int(c.Slot);
    }
    auto *object = make<TFloorRelation>();
    object->SetItemType(TItemType::itObject);
    // Period and kind go in before the slot: if an object line derived them from its slot too,
    // mftThoroughMet2P2 would turn them into ptPeriod2 and fptWeeklyThorough.
    object->SetLocalFreqPeriodConnection(TPeriodType::ptPeriod3);
    object->SetFreqPeriodType(TFreqPeriodType::fptMonthly);
    object->SetFloorRelatedType(TModelFloorType::mftThoroughMet2P2);
    EXPECT_EQ(object->GetLocalFreqPeriodConnection(), TPeriodType::ptPeriod3);
    EXPECT_EQ(object->GetFreqPeriodType(), TFreqPeriodType::fptMonthly);
    EXPECT_EQ(object->GetParameterType(), TParameterType::ptAreaBased);
}

} // namespace
} // namespace kv::test
