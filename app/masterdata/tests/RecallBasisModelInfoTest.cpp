// Recalling basis-model information onto the room customer's rooms (two plan types; every room
// uses a basis model) stored on SQLite.
#include "app/masterdata/RecallBasisModelInfo.h"
#include "app/masterdata/FrmRecallBasisModelInfo.h"

#include "app/masterdata/tests/BasisModelFixture.h"

#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/planning/ParameterInfos.h"
#include "domain/planning/PlanTypes.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/levels/FloorRelations.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/ServiceInfos.h"
#include "platform/ui/Ports.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace kv::test {
namespace {

using T = TPlanType;

// Checks how basis-model values are recalled onto a room, from the field catalogue through the
// functions that copy checked fields to the window that collects the choice and starts a run.
// SetUp gives the model values that differ from the room's own, so a copied field can be told from
// an untouched one. Tests name fields by catalogue number in a TBatchItems set; level fields land
// on the room itself, plan type fields on its plan for one plan type. Both room and bm point into
// the loaded customer tree, so after logOn a test fetches again whatever it still needs.
class RecallBasisModelInfo : public BasisModelTest {
protected:
    // The first room, which uses model M1 with a name, areas, a parameter and a program code of its own.
    void SetUp() override
    {
        // The base fixture has to run first, because the next lines already walk the customer's
        // tree.
        BasisModelTest::SetUp();
        TLevel *building = customer->GetLevelList()->GetItems(0);
        // Levels nest as building, floor, room, so index 0 at each depth gives the first room.
        room = building->GetLevelList()->GetItems(0)->GetLevelList()->GetItems(0);
        bm = RecalledBasisModel(*room);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with a
        // null model.
        ASSERT_NE(bm, nullptr);
        bm->SetText(QStringLiteral("Model text"));
        bm->SetShortName(QStringLiteral("MS"));
        bm->SetArea(42.5);
        bm->SetHeight(3.0);
        bm->GetParameterInfo()->SetParameterValue(1, 7.5);
        // The triple is days, floor, inventory, in the order GetValues hands it back: 4 days,
        // floor 1, inventory 2.
        bm->GetProgramInfo()->SetValues(TPeriodType::ptPeriod1, 4, 1, 2);
        bm->GetProgramInfo()->SetPgmP2(QStringLiteral("P2ID"));
        // The room starts with its own text and a gross area of 10 against the model's 42.5. An
        // unchecked field can then be proved to have kept its value.
        room->SetText(QStringLiteral("Room text"));
        room->SetAreaBrutto(10);
        db.List->Update(nullptr);
    }
    // Builds the set of checked fields: fields({0, 3}) marks 0 and 3 and leaves the other numbers
    // unset. Listing a number twice changes nothing.
    static TBatchItems fields(std::initializer_list<int> Items)
    {
        TBatchItems result;
        for (int i : Items)
            result.Set(i, true);
        return result;
    }
    // The mark sits on the customer's plan record, not on the room's plan. A missing record also
    // gives false, so a false result alone does not prove that a mark was cleared.
    bool marked(T PlanType)
    {
        TCustomerPlan *plan = customer->GetCustomerPlanList()->FindPlan(PlanType);
        return plan && plan->GetNeedsRecalc();
    }

    TLevel *room = nullptr;
    TBasisModel *bm = nullptr;
};

// An entry's Field must equal its position, because a field number is used directly as an index
// into the catalogue, here and in the checks of the kinds below.
TEST_F(RecallBasisModelInfo, TheCatalogueNumbersEveryFieldOnce)
{
    const std::vector<TRecallField> &catalogue = RecallFields();
    // The size is asserted rather than expected, since the loop below indexes up to
    // kRecallFieldCount and would read past the end of a shorter catalogue.
    ASSERT_EQ(catalogue.size(), std::size_t(kRecallFieldCount));
    for (int f = 0; f < kRecallFieldCount; ++f)
        EXPECT_EQ(catalogue[std::size_t(f)].Field, f);
    // The samples sit at the ends of the runs: 0 to 7 level, 8 to 31 and 32 to 49 plan type, 50 to
    // 73 level. Shifting a run by one number would therefore fail here.
    const struct {
        int Field;
        TRecallKind Kind;
    } kinds[] = {{0, TRecallKind::Level},     {7, TRecallKind::Level},     {8, TRecallKind::PlanType}, {31, TRecallKind::PlanType},
                 {32, TRecallKind::PlanType}, {49, TRecallKind::PlanType}, {50, TRecallKind::Level},   {73, TRecallKind::Level},
                 {74, TRecallKind::None},     {90, TRecallKind::Level}};
    for (const auto &k : kinds)
        EXPECT_EQ(catalogue[std::size_t(k.Field)].Kind, k.Kind) << k.Field;
    // Fields 8 to 31 are the floor method slots. Field 32 is of kind PlanType too but has no slot
    // and gives mftNo, so the kind alone does not tell whether a field is a floor method.
    EXPECT_EQ(RecallSlot(8), TModelFloorType::mftNormalMet1P1);
    EXPECT_EQ(RecallSlot(31), TModelFloorType::mftSpringMet2);
    EXPECT_EQ(RecallSlot(32), TModelFloorType::mftNo);
}

TEST_F(RecallBasisModelInfo, CheckedLevelFieldsTakeTheModelsValues)
{
    // Text, net area, height and parameter 1 are checked. Gross area and short name are left out
    // on purpose and must still hold the room's own values until the second call.
    RecallLevelFields(*room, *bm, fields({0, 3, 5, 54}));
    EXPECT_EQ(room->GetText().toStdString(), "Model text");
    EXPECT_EQ(room->GetAreaNetto(), 42.5);
    EXPECT_EQ(room->GetAreaBrutto(), 10) << "not checked";
    EXPECT_EQ(room->GetHeight(), 3.0);
    EXPECT_EQ(room->GetParameterInfo()->GetParameterValue(1), 7.5);
    EXPECT_NE(room->GetShortName().toStdString(), "MS");
    // Gross and net area take the model's one area.
    RecallLevelFields(*room, *bm, fields({1, 2}));
    EXPECT_EQ(room->GetAreaBrutto(), 42.5);
    EXPECT_EQ(room->GetShortName().toStdString(), "MS");
}

TEST_F(RecallBasisModelInfo, PlanTypeFieldsReachTheTargetPlanAndMarkIt)
{
    // Cleared first, so that a mark found afterwards can only come from the recall.
    customer->SetNeedsRecalcPT(false, T::ptPlanType1);
    RecallPlanTypeFields(*room, *static_cast<TCustomer *>(customer), *bm, T::ptPlanType1, fields({34, 36}));
    TPlan *plan = room->GetPlanList()->FindPlan(T::ptPlanType1);
    ASSERT_NE(plan, nullptr);
    std::int8_t days = 0, floor = 0, inventory = 0;
    plan->GetProgramInfo()->GetValues(TPeriodType::ptPeriod1, days, floor, inventory);
    // The int8_t values are widened to int because GoogleTest would print them as characters in a
    // failure message.
    EXPECT_EQ(std::tuple(int(days), int(floor), int(inventory)), std::tuple(4, 1, 2));
    EXPECT_EQ(plan->GetProgramInfo()->GetPgmP2().toStdString(), "P2ID");
    EXPECT_TRUE(marked(T::ptPlanType1));

    // Marked even when only level fields are checked.
    customer->SetNeedsRecalcPT(false, T::ptPlanType0);
    // Field 0 is of kind Level, so the mark cannot be the result of a value copied onto the plan.
    RecallPlanTypeFields(*room, *static_cast<TCustomer *>(customer), *bm, T::ptPlanType0, fields({0}));
    EXPECT_TRUE(marked(T::ptPlanType0));
}

// A run of fields 0-7 and 32-49 onto a room of a customer using two, then five plan types, with
// every plan type a target: the level takes the model's values, each used plan type's plan the
// records' values, and the plan types beyond the customer's count stay untouched.
TEST_F(RecallBasisModelInfo, LevelAndRecordFieldsReachEveryUsedTargetOnTwoAndFivePlanTypes)
{
    // The profiles get user IDs because the checks after logOn compare IDs; pointers taken now say
    // nothing about the objects read later.
    auto *sp = static_cast<TServiceProfile *>(basisSet->GetServiceProfileList()->Add());
    sp->SetUserID(QStringLiteral("SP"));
    auto *qp = static_cast<TQualityProfile *>(basisSet->GetQualityProfileList()->Add());
    qp->SetUserID(QStringLiteral("QP"));
    // Adds the profile to the list of the object set passed in. FF goes to the floor set and IF to
    // the inventory set, matching the object types they are assigned to on the model.
    const auto freq = [](TObjectBaseSet *Set, const char *ID) {
        auto *profile = static_cast<TFreqProfile *>(Set->GetFreqProfileList()->Add());
        profile->SetUserID(QString::fromLatin1(ID));
        return profile;
    };
    TFreqProfile *floorFreq = freq(basisSet->GetFloObjectSet(), "FF"), *deskFreq = freq(basisSet->GetInvObjectSet(), "IF");
    db.List->Update(nullptr);
    bm->SetCircumference(14);
    bm->SetFurnishLevel(7);
    bm->GetServiceInfo()->SetServiceProfile(sp);
    bm->GetServiceInfo()->SetQualityProfile(qp);
    bm->GetServiceInfo()->SetFreqProfile(TObjectType::otFloor, floorFreq);
    bm->GetServiceInfo()->SetFreqProfile(TObjectType::otInventory, deskFreq);
    TProgramInfo *program = bm->GetProgramInfo();
    // Each period has its own triple, with period 1 keeping 4, 1, 2 from SetUp, so a value written
    // to the wrong period shows up.
    program->SetValues(TPeriodType::ptPeriod2, 3, 2, 1);
    program->SetValues(TPeriodType::ptPeriod3, 2, 1, 0);
    program->SetPgmP1(QStringLiteral("P1ID"));
    program->SetPgmP3(QStringLiteral("P3ID"));
    program->SetAltPgmP1(QStringLiteral("A1"));
    program->SetAltPgmP3(QStringLiteral("A3"));
    db.List->Update(nullptr);
    // The OID is the same after logOn, while the pointer is not, so it is what finds this room
    // again.
    const std::int32_t roomOID = room->GetOID();

    // Fields 8 to 31, the floor methods, are left out: they depend on the floor type and have a
    // test of their own.
    TBatchItems all;
    for (int f = 0; f <= 7; ++f)
        all.Set(f, true);
    for (int f = 32; f <= 49; ++f)
        all.Set(f, true);
    const std::vector<T> every = {T::ptPlanType0, T::ptPlanType1, T::ptPlanType2, T::ptPlanType3, T::ptPlanType4};
    // The second pass starts from the room as the first one left it, with the model's level values
    // already in place. What it adds are the plans of the higher plan types.
    for (int used : {2, 5}) {
        SCOPED_TRACE(used);
        customer->SetPlanTypeAmountUsed(used);
        db.List->Update(nullptr);
        // The run is built inside the loop because room is replaced after each logOn; a run kept
        // from the first pass would still hold the old pointer.
        TBatchRun run({room}, {customer});
        run.SetTargetPlanTypes(every);
        // ADD_FAILURE records the message and lets the run go on, so the result of Run is asserted
        // separately.
        run.SetOnError([](const QString &Message) { ADD_FAILURE() << Message.toStdString(); });
        // The level work gets no plan type, while the work below gets one. Both receive the whole
        // set, so each recall function has to pass over the numbers of the other kind.
        run.SetLevelWork([&](TLevel &Level, TCustomer &) {
            RecallLevelFields(Level, *bm, all);
            return true;
        });
        run.SetWork([&](TLevel &Level, TCustomer &Customer, T PlanType) { RecallPlanTypeFields(Level, Customer, *bm, PlanType, all); });
        ASSERT_TRUE(run.Run());
        db.List->Update(nullptr);

        // Logging on before the checks makes them read the stored rows instead of the objects the
        // run has just changed in memory.
        logOn();
        room = static_cast<TLevel *>(customer->GetLevelList()->GetItems(0)->GetLevelList()->GetItems(0)->GetLevelList()->GetItemByID(roomOID, false));
        ASSERT_NE(room, nullptr);
        // The next pass copies from bm through the lambdas, which capture it by reference, so it
        // has to point at the newly read model.
        bm = RecalledBasisModel(*room);
        ASSERT_NE(bm, nullptr);
        EXPECT_EQ(room->GetText(), QStringLiteral("Model text"));
        EXPECT_EQ(room->GetShortName(), QStringLiteral("MS"));
        EXPECT_EQ(room->GetAreaBrutto(), 42.5);
        EXPECT_EQ(room->GetAreaNetto(), 42.5);
        EXPECT_EQ(room->GetCircumference(), 14);
        EXPECT_EQ(room->GetHeight(), 3.0);
        EXPECT_EQ(room->GetFurnishLevel(), 7);
        for (T planType : every) {
            SCOPED_TRACE(int(planType));
            TPlan *plan = room->GetPlanList()->FindPlan(planType);
            if (int(planType) - 1 > used) {
                // A plan type counts as untouched either when the room has no plan for it or when
                // its plan names no service profile.
                EXPECT_TRUE(!plan || plan->GetServiceInfo()->ServiceProfileID().isEmpty()) << "beyond the customer's count";
                continue;
            }
            ASSERT_NE(plan, nullptr);
            TServiceInfo *service = plan->GetServiceInfo();
            EXPECT_EQ(service->ServiceProfileID(), QStringLiteral("SP"));
            EXPECT_EQ(service->QualityProfileID(), QStringLiteral("QP"));
            EXPECT_EQ(service->FreqProfileID(TObjectType::otFloor), QStringLiteral("FF"));
            EXPECT_EQ(service->FreqProfileID(TObjectType::otInventory), QStringLiteral("IF"));
            TProgramInfo *codes = plan->GetProgramInfo();
            EXPECT_EQ(codes->GetPgmP1(), QStringLiteral("P1ID"));
            EXPECT_EQ(codes->GetPgmP2(), QStringLiteral("P2ID"));
            EXPECT_EQ(codes->GetPgmP3(), QStringLiteral("P3ID"));
            EXPECT_EQ(codes->GetAltPgmP1(), QStringLiteral("A1"));
            EXPECT_EQ(codes->GetAltPgmP3(), QStringLiteral("A3"));
            for (auto [period, expected] : {std::pair{TPeriodType::ptPeriod1, std::tuple(4, 1, 2)},
                                            std::pair{TPeriodType::ptPeriod2, std::tuple(3, 2, 1)},
                                            std::pair{TPeriodType::ptPeriod3, std::tuple(2, 1, 0)}}) {
                std::int8_t days = 0, floor = 0, inventory = 0;
                codes->GetValues(period, days, floor, inventory);
                EXPECT_EQ(std::tuple(int(days), int(floor), int(inventory)), expected) << int(period);
            }
            // The customer keeps the recalculation mark on its plan record of the plan type.
            EXPECT_TRUE(marked(planType) || !customer->GetCustomerPlanList()->FindPlan(planType));
        }
    }
}

// Two rooms start with mop in the same two slots, one on the model's floor type and one on PVC.
// After the same recall the first has wax in the normal slot and an empty spring slot, while the
// second still has mop in both.
TEST_F(RecallBasisModelInfo, FloorMethodsFollowTheModelOnlyOnItsFloorType)
{
    auto *set = static_cast<TFloorObjectSet *>(basisSet->GetFloObjectSet());
    ASSERT_NE(set, nullptr);
    const auto method = [set](const char *ID) {
        auto *m = static_cast<TMethod *>(set->GetMethodList()->Add());
        m->SetUserID(QString::fromLatin1(ID));
        return m;
    };
    TMethod *wax = method("WAX"), *mop = method("MOP");
    // Both floor types list both methods. The PVC room therefore does not keep mop merely because
    // its floor type lacks wax.
    const auto floorObject = [&](const char *ID) {
        auto *f = static_cast<TFloorObject *>(set->GetObjectList()->Add(TFloorObject::StaticClassInfo()));
        f->SetUserID(QString::fromLatin1(ID));
        for (TMethod *m : {wax, mop}) {
            auto *om = static_cast<TObjectMethod *>(f->GetObjectMethodList()->Add());
            om->SetMethod(m);
        }
        return f;
    };
    TFloorObject *carpet = floorObject("RUG"), *pvc = floorObject("PVC");
    db.List->Update(nullptr);
    // The model: rug, with wax in the first normal slot and the spring slot empty.
    auto *modelFloor = static_cast<TFloorRelation *>(bm->GetFloorRelationList()->Add());
    modelFloor->SetItemType(TItemType::itObject);
    modelFloor->SetFloorRelatedType(TModelFloorType::mftFloor);
    modelFloor->SetRelation(carpet);
    modelFloor->GetFloorRelationList()->Add(wax, TModelFloorType::mftNormalMet1P1);
    TLevel *other = room->GetParentLevel()->GetLevelList()->GetItems(1);
    // SetNewFloor comes before the lines are added, because they hang on the level's floor
    // relation, which a level without a floor type does not have.
    for (auto [level, floor] : {std::pair{room, carpet}, std::pair{other, pvc}}) {
        level->SetNewFloor(floor);
        TFloorRelationList *lines = level->GetFloorRelation()->GetFloorRelationList();
        lines->Add(mop, TModelFloorType::mftNormalMet1P1, T::ptPlanType1);
        lines->Add(mop, TModelFloorType::mftSpringMet1, T::ptPlanType1);
    }
    db.List->Update(nullptr);

    // As a run after the program's start finds them: everything read again from the rows (the
    // customer's rows were written by the room's area, which must keep its basis set).
    const std::int32_t roomOID = room->GetOID(), otherOID = other->GetOID();
    logOn();
    ASSERT_NE(basisSet, nullptr) << "the customer keeps its basis set";
    // Looks the room up from customer at the time of the call, so the same lambda works after each
    // logOn.
    const auto level = [&](std::int32_t OID) {
        TLevel *floor = customer->GetLevelList()->GetItems(0)->GetLevelList()->GetItems(0);
        return static_cast<TLevel *>(floor->GetLevelList()->GetItemByID(OID, false));
    };
    room = level(roomOID);
    other = level(otherOID);
    ASSERT_TRUE(room && other);
    bm = RecalledBasisModel(*room);
    ASSERT_NE(bm, nullptr);
    // Field 8 is the first normal slot of period 1 and 30 the first spring slot, the two slots
    // filled above.
    const TBatchItems floorFields = fields({8, 30});
    RecallPlanTypeFields(*room, *customer, *bm, T::ptPlanType1, floorFields);
    // The other room is handed the first room's model directly, so only the difference in floor
    // type can hold the methods back.
    RecallPlanTypeFields(*other, *customer, *bm, T::ptPlanType1, floorFields);
    db.List->Update(nullptr);
    logOn();
    room = level(roomOID);
    other = level(otherOID);
    ASSERT_TRUE(room && other);
    // A slot without a method reads as an empty string, which lets a cleared slot be compared in
    // the same way as a filled one.
    const auto methodID = [](TLevel *Level, TModelFloorType Slot) {
        TMethod *method = Level->GetFloorRelation()->GetFloorRelationList()->GetMethod(Slot, T::ptPlanType1);
        return method ? method->GetUserID() : QString();
    };
    EXPECT_EQ(methodID(room, TModelFloorType::mftNormalMet1P1), QStringLiteral("WAX"));
    EXPECT_EQ(methodID(room, TModelFloorType::mftSpringMet1), QString()) << "empty in the model";
    EXPECT_EQ(methodID(other, TModelFloorType::mftNormalMet1P1), QStringLiteral("MOP")) << "another floor type";
    EXPECT_EQ(methodID(other, TModelFloorType::mftSpringMet1), QStringLiteral("MOP"));
}

TEST_F(RecallBasisModelInfo, TheWindowOffersTheCatalogueAndAsksBeforeSpecialOptions)
{
    TScriptedPrompt prompt;
    // Questions from the window now go to the script, which replies from Answers and records what
    // was asked in Shown.
    SetPromptPort(&prompt);
    TListOfCustomers list;
    list.FillFromTree({room});
    TFormRecallBasisModelInfo form(nullptr, {room}, customer, list);
    int nodes = 0;
    // The iterator also visits nested items, so the 108 nodes include the groups as well as the
    // fields.
    for (QTreeWidgetItemIterator it(form.trProperties); *it; ++it)
        ++nodes;
    EXPECT_EQ(nodes, 108);

    form.btSelectAll->click();
    const TBatchItems all = form.GetRecallItems();
    // Select all passes over these fields, which have to be checked one by one. Field 90 is of
    // kind Level like field 0, so the kind does not decide this.
    for (int field : {2, 3, 4, 74, 75, 83, 90})
        EXPECT_FALSE(all.Contains(field)) << field;
    for (int field : {0, 1, 5, 6, 8, 31, 32, 49, 50, 73})
        EXPECT_TRUE(all.Contains(field)) << field;

    // The caption over the boxes checks every shown box, then, all checked, none.
    QTest::mouseClick(form.Panel61, Qt::LeftButton);
    EXPECT_EQ(form.TargetPlanTypes(), (std::vector<T>{T::ptPlanType0, T::ptPlanType1}));
    QTest::mouseClick(form.Panel61, Qt::LeftButton);
    EXPECT_TRUE(form.TargetPlanTypes().empty());

    // Net area asks first; No runs nothing.
    form.SetRecallItems(fields({0, 3}));
    form.show();
    // The second click on the caption left no target, so one plan type is checked again before the
    // start.
    form.cbPlanType[1]->click();
    prompt.Answers = {TModalResult::mrNo};
    form.btStart->click();
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Caption.toStdString(), "Special options?");
    EXPECT_EQ(room->GetText().toStdString(), "Room text");

    // The same window is started a second time with its choice unchanged; only the answer differs,
    // so the answer alone decides whether the run happens.
    prompt.Answers = {TModalResult::mrYes};
    form.btStart->click();
    EXPECT_EQ(room->GetText().toStdString(), "Model text");
    EXPECT_EQ(room->GetAreaNetto(), 42.5);
    EXPECT_TRUE(form.imLevelsOK->isVisibleTo(&form));
    // The script is a local object, so the port is cleared before it goes out of scope.
    SetPromptPort(nullptr);
}

} // namespace
} // namespace kv::test
