// The floor-method and service-profile recalls, the customer correction centre and the info-list
// conversion window over the room customer stored on SQLite (two plan types, five where a test
// says so; every room uses a basis model), with a floor type "RUG" naming its own methods.
#include "app/masterdata/CustomerCorrection.h"
#include "app/masterdata/FrmChangeInfoFromLists.h"
#include "app/masterdata/FrmCopyPlanTypeInfo.h"
#include "app/masterdata/FrmRecallBasisModelInfo.h"
#include "app/masterdata/FrmCustomerCorrectionCenter.h"
#include "app/masterdata/FrmRecallFloorTypeInfo.h"
#include "app/masterdata/FrmRecallServiceProfileInfo.h"
#include "app/masterdata/InfoListConversion.h"
#include "app/masterdata/RecallBasisModelInfo.h"
#include "app/masterdata/RecallFloorTypeInfo.h"
#include "app/masterdata/RecallServiceProfileInfo.h"

#include "app/masterdata/tests/BasisModelFixture.h"

#include "domain/levels/Customers.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/LevelLists.h"
#include "domain/planning/PlanTypes.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/ServiceInfos.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/Ports.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QTranslator>

namespace kv::test {
namespace {

using T = TPlanType;
using F = TModelFloorType;

// Drives the batch windows for recalling, correcting and converting a customer's connections,
// clicking their trees, plan type boxes and start buttons and then reading the rooms. SetUp adds
// the methods WAX and MOP and a floor type RUG whose first normal method is wax. A typical test
// stores its preparation, runs a window, logs on and fetches the rooms again by position, because
// earlier pointers belong to the objects loaded before. Some checks call the function behind a
// window directly. The scripted prompt is shared by the whole fixture: answers go in before a
// start, and the questions shown pile up over the test.
class RecallWindows : public BasisModelTest {
protected:
    void SetUp() override
    {
        BasisModelTest::SetUp();
        // Installed before a test can build a window. TearDown takes it back while the prompt
        // member still exists.
        SetPromptPort(&prompt);
        auto *set = static_cast<TFloorObjectSet *>(basisSet->GetFloObjectSet());
        const auto method = [set](const char *ID) {
            auto *m = static_cast<TMethod *>(set->GetMethodList()->Add());
            m->SetUserID(QString::fromLatin1(ID));
            return m;
        };
        wax = method("WAX");
        mop = method("MOP");
        rug = static_cast<TFloorObject *>(set->GetObjectList()->Add(TFloorObject::StaticClassInfo()));
        rug->SetUserID(QStringLiteral("RUG"));
        db.List->Update(nullptr);
        // SetNormalMet1 takes an entry of the floor type's own method list, not the method itself.
        // The links are therefore made first, and the one holding wax is searched for below.
        for (TMethod *m : {wax, mop})
            static_cast<TObjectMethod *>(rug->GetObjectMethodList()->Add())->SetMethod(m);
        db.List->Update(nullptr);
        // Normal method 1 is wax; the floor type names no second normal method and no spring method.
        for (int i = 0; i < rug->GetObjectMethodList()->GetCount(); ++i)
            if (auto *own = static_cast<TObjectMethod *>(rug->GetObjectMethodList()->GetItem(i)); own->GetMethod() == wax)
                rug->SetNormalMet1(own);
        db.List->Update(nullptr);
    }
    void TearDown() override
    {
        SetPromptPort(nullptr);
        BasisModelTest::TearDown();
    }
    // Counts rooms through the first building with three to a floor: room(1) is the second room of
    // the first floor, and room(3) gives 3 / 3 = 1 and 3 % 3 = 0, the first room of the second
    // floor. It reads customer on each call, so it also works after logOn.
    TLevel *room(int Index) const
    {
        TLevel *floor = customer->GetLevelList()->GetItems(0)->GetLevelList()->GetItems(Index / 3);
        return floor->GetLevelList()->GetItems(Index % 3);
    }
    static TBatchItems fields(std::initializer_list<int> Items)
    {
        TBatchItems result;
        for (int i : Items)
            result.Set(i, true);
        return result;
    }
    // Fits a form class whose constructor takes parent, levels, customer and customer list. The
    // caller owns the window, which is destroyed with the test body and so before TearDown clears
    // the prompt port.
    template <typename Form> std::unique_ptr<Form> window(const std::vector<TLevel *> &Levels)
    {
        TListOfCustomers list;
        list.FillFromTree(Levels);
        auto form = std::make_unique<Form>(nullptr, Levels, customer, list);
        form->show();
        return form;
    }
    // Searches all depths and returns the first match, or null if no caption fits. Where a caption
    // occurs under several groups, the leaf has to be reached through its group instead.
    static QTreeWidgetItem *node(TFormBatchBase &Form, const QString &Caption)
    {
        return Form.trProperties->findItems(Caption, Qt::MatchExactly | Qt::MatchRecursive).value(0);
    }
    // Counts groups and leaves alike, so the totals in the tests are higher than the number of
    // fields.
    static int nodes(TFormBatchBase &Form)
    {
        int count = 0;
        for (QTreeWidgetItemIterator it(Form.trProperties); *it; ++it)
            ++count;
        return count;
    }
    // Reads the mark from the customer's plan record; a missing record counts as not marked.
    bool marked(T PlanType)
    {
        TCustomerPlan *plan = customer->GetCustomerPlanList()->FindPlan(PlanType);
        return plan && plan->GetNeedsRecalc();
    }
    // The level must have a floor type, since without one its floor relation is null.
    static TFloorRelationList *lines(TLevel *Level) { return Level->GetFloorRelation()->GetFloorRelationList(); }
    // Gives days, floor and inventory of one period, widened to int so that a failed comparison
    // prints numbers instead of characters.
    static std::tuple<int, int, int> code(TLevel *Level, T PlanType, TPeriodType Period = TPeriodType::ptPeriod1)
    {
        std::int8_t days = 0, floor = 0, inventory = 0;
        Level->GetPlanList()->GetPlan(PlanType)->GetProgramInfo()->GetValues(Period, days, floor, inventory);
        return {days, floor, inventory};
    }
    // The profile belongs to the basis set loaded at that moment, so the pointer is for use up to
    // the next logOn only.
    TServiceProfile *profile(const char *ID)
    {
        auto *p = static_cast<TServiceProfile *>(basisSet->GetServiceProfileList()->Add());
        p->SetUserID(QString::fromLatin1(ID));
        db.List->Update(nullptr);
        return p;
    }

    TScriptedPrompt prompt;
    TMethod *wax = nullptr, *mop = nullptr;
    TFloorObject *rug = nullptr;
};

TEST_F(RecallWindows, FloorMethodsComeBackFromTheFloorTypeOnTwoAndFivePlanTypes)
{
    TLevel *r = room(0);
    r->SetNewFloor(rug);
    // Mop stands in two slots that must change in different ways: the normal one is to become wax,
    // the spring one is to be emptied because the floor type names no spring method.
    lines(r)->Add(mop, F::mftNormalMet1P2, T::ptPlanType1);
    lines(r)->Add(mop, F::mftSpringMet1, T::ptPlanType1);
    db.List->Update(nullptr);
    customer->SetNeedsRecalcPT(false, T::ptPlanType1);

    auto form = window<TFormRecallFloorTypeInfo>({r});
    // Select all gives 24 fields, 8 to 31, from 30 nodes, since the group nodes carry no field.
    EXPECT_EQ(nodes(*form), 30);
    form->btSelectAll->click();
    EXPECT_EQ(form->GetRecallItems(), fields({8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}));
    form->btSelectNone->click();
    for (const char *caption : {"Normal method 1, Period 2", "Normal method 2, Period 2", "Spring Cleaning, Method 1"})
        node(*form, QString::fromLatin1(caption))->setCheckState(0, Qt::Checked);
    // The three captions stand for 14, normal method 1 in period 2, 15, normal method 2 in period
    // 2, and 30, the first spring method.
    EXPECT_EQ(form->GetRecallItems(), fields({14, 15, 30}));
    form->cbPlanType[1]->click();
    // The busy sign shows while the run goes.
    bool busy = false;
    // The zero timer fires only when events are processed, and click returns only after the run. A
    // true value therefore shows that the run handles events while its busy sign is visible.
    QTimer::singleShot(0, form.get(), [&] { busy = form->Animate1->isVisibleTo(form.get()); });
    form->btStart->click();
    EXPECT_TRUE(busy);
    EXPECT_FALSE(form->Animate1->isVisibleTo(form.get()));
    EXPECT_TRUE(form->imLevelsOK->isVisibleTo(form.get()));
    db.List->Update(nullptr);

    logOn();
    r = room(0);
    // Period 2 takes the floor type's normal method 1, as periods 1 and 3 would.
    EXPECT_EQ(lines(r)->GetMethod(F::mftNormalMet1P2, T::ptPlanType1)->GetUserID(), QStringLiteral("WAX"));
    EXPECT_EQ(lines(r)->GetRelation(F::mftSpringMet1, T::ptPlanType1), nullptr) << "the floor type names none";
    EXPECT_EQ(lines(r)->GetRelation(F::mftNormalMet2P2, T::ptPlanType1), nullptr) << "no line made for an empty slot";
    EXPECT_EQ(lines(r)->GetMethod(F::mftSpringMet1, T::ptPlanType0), nullptr) << "not a target, no line made";
    EXPECT_TRUE(marked(T::ptPlanType1));

    // Five plan types: the last one is reached too.
    customer->SetPlanTypeAmountUsed(5);
    // Called directly, without a window, and checked in memory. Only field 14 is passed, which is
    // the first normal slot of period 2.
    RecallFloorTypeMethods(*r, *customer, T::ptPlanType4, fields({14}));
    EXPECT_EQ(lines(r)->GetMethod(F::mftNormalMet1P2, T::ptPlanType4)->GetUserID(), QStringLiteral("WAX"));

    // Without a floor type the level is left alone but its plan type still marked.
    TLevel *bare = room(1);
    customer->SetNeedsRecalcPT(false, T::ptPlanType0);
    RecallFloorTypeMethods(*bare, *customer, T::ptPlanType0, fields({8}));
    EXPECT_EQ(bare->GetFloorRelation(), nullptr);
    EXPECT_TRUE(marked(T::ptPlanType0));
}

// The profile is read from the plan of the active plan type and its values are written to the
// target plan. Source and target are different plans of the same room here.
TEST_F(RecallWindows, TheServiceProfileOfTheActivePlanIsRecalledIntoTheTargets)
{
    TServiceProfile *sp = profile("SP");
    sp->GetProgramInfo()->SetValues(TPeriodType::ptPeriod1, 5, 2, 1);
    sp->GetProgramInfo()->SetPgmP1(QStringLiteral("P1"));
    sp->GetProgramInfo()->SetAltPgmP2(QStringLiteral("ALT"));
    TLevel *r = room(0), *plain = room(1);
    // The test puts the profile on the active plan and later treats plan type 0 as no target, so
    // the two must be the same plan type.
    ASSERT_EQ(customer->GetActivePlanType(), T::ptPlanType0);
    r->GetActivePlan()->GetServiceInfo()->SetServiceProfile(sp);
    // Both plans of both rooms start at 9, 9, 9, which the profile's 5, 2, 1 does not contain. A
    // plan that still reads 9, 9, 9 was not written.
    for (T planType : {T::ptPlanType0, T::ptPlanType1})
        for (TLevel *level : {r, plain})
            level->GetPlanList()->GetPlan(planType)->GetProgramInfo()->SetValues(TPeriodType::ptPeriod1, 9, 9, 9);
    db.List->Update(nullptr);

    auto form = window<TFormRecallServiceProfileInfo>({r, plain});
    EXPECT_EQ(nodes(*form), 22);
    form->btSelectAll->click();
    TBatchItems all;
    // The tree starts at 33. Field 32, the service profile itself, is not offered, because here it
    // is the source of the values.
    for (int f = 33; f <= 49; ++f)
        all.Set(f, true);
    EXPECT_EQ(form->GetRecallItems(), all);
    form->SetRecallItems(fields({33, 34}));
    form->cbPlanType[1]->click();
    form->btStart->click();
    db.List->Update(nullptr);

    logOn();
    r = room(0);
    plain = room(1);
    // The program code carries days and both thorough values together; the unchecked id stays.
    EXPECT_EQ(code(r, T::ptPlanType1), std::tuple(5, 2, 1));
    EXPECT_EQ(r->GetPlanList()->GetPlan(T::ptPlanType1)->GetProgramInfo()->GetPgmP1(), QStringLiteral("P1"));
    EXPECT_TRUE(r->GetPlanList()->GetPlan(T::ptPlanType1)->GetProgramInfo()->GetAltPgmP2().isEmpty());
    EXPECT_EQ(code(r, T::ptPlanType0), std::tuple(9, 9, 9)) << "the active plan is no target here";
    EXPECT_EQ(code(plain, T::ptPlanType1), std::tuple(9, 9, 9)) << "no profile on its active plan";

    // A level without a profile marks nothing; five plan types reach the last.
    customer->SetNeedsRecalcPT(false, T::ptPlanType1);
    RecallServiceProfileFields(*plain, *customer, T::ptPlanType1, fields({34}));
    // This differs from the floor method recall, which marks the plan type even when the level has
    // no floor type.
    EXPECT_FALSE(marked(T::ptPlanType1));
    customer->SetPlanTypeAmountUsed(5);
    // Field 38 is passed this time, so the alternative ID that was left out of the window's run
    // arrives as well.
    RecallServiceProfileFields(*r, *customer, T::ptPlanType4, fields({34, 38}));
    EXPECT_EQ(code(r, T::ptPlanType4), std::tuple(5, 2, 1));
    EXPECT_EQ(r->GetPlanList()->GetPlan(T::ptPlanType4)->GetProgramInfo()->GetAltPgmP2(), QStringLiteral("ALT"));
}

// Adds rooms whose stored connections lead nowhere, which the tests of the correction centre need.
// The state comes from renaming library objects after the rooms were stored, not from deleting
// them.
class CorrectionCentre : public RecallWindows {
protected:
    // Rooms 0, 2 and 3 name a service profile and a floor type the library no longer holds (stored
    // under names since changed); room 1 names valid ones.
    void SetUp() override
    {
        RecallWindows::SetUp();
        TServiceProfile *sp = profile("GONE");
        for (int r : {0, 2, 3}) {
            room(r)->GetPlanList()->GetPlan(T::ptPlanType0)->GetServiceInfo()->SetServiceProfile(sp);
            room(r)->SetNewFloor(rug);
        }
        // The rooms have to be stored before the renames, so that their rows carry GONE and RUG.
        // Renaming first would store the valid names.
        db.List->Update(nullptr);
        sp->SetUserID(QStringLiteral("SP"));
        rug->SetUserID(QStringLiteral("RUG2"));
        // Connected after the renames, so room 1 is stored with SP and RUG2 and serves as the
        // valid counterpart.
        room(1)->GetPlanList()->GetPlan(T::ptPlanType0)->GetServiceInfo()->SetServiceProfile(sp);
        room(1)->SetNewFloor(rug);
        db.List->Update(nullptr);
        // Only reading everything again breaks the connections: the rooms look for GONE and RUG,
        // and the library now answers to SP and RUG2.
        logOn();
        // The library as read again.
        auto *set = static_cast<TFloorObjectSet *>(basisSet->GetFloObjectSet());
        // The pointers set by the base SetUp belong to the library loaded before, so they are
        // looked up again by ID.
        wax = static_cast<TMethod *>(set->GetMethodList()->GetItemByID(QStringLiteral("WAX")));
        mop = static_cast<TMethod *>(set->GetMethodList()->GetItemByID(QStringLiteral("MOP")));
        rug = static_cast<TFloorObject *>(set->GetObjectList()->GetItemByID(QStringLiteral("RUG2")));
        ASSERT_TRUE(wax && mop && rug);
    }
    // Returns the ID the plan holds, which is there even when no profile has that name; GONE can
    // be read this way.
    static QString profileID(TLevel *Level) { return Level->GetPlanList()->GetPlan(T::ptPlanType0)->GetServiceInfo()->ServiceProfileID(); }
};

// Both rooms go through the same run in delete mode. Room 0 loses its profile and floor type,
// while room 1 keeps SP and RUG2 because both still name an object.
TEST_F(CorrectionCentre, DeletingClearsOnlyConnectionsNamingNoObject)
{
    ASSERT_TRUE(TCustomerCorrection::InvalidServiceProfile(*room(0)->GetPlanList()->GetPlan(T::ptPlanType0)));
    ASSERT_TRUE(TCustomerCorrection::InvalidFloorType(*room(0)));
    ASSERT_FALSE(TCustomerCorrection::InvalidFloorType(*room(1)));

    auto form = window<TFormCustomerCorrectionCenter>({room(0), room(1)});
    EXPECT_EQ(nodes(*form), 61);
    EXPECT_TRUE(form->rbDeleteServiceProfiles()->isChecked());
    EXPECT_TRUE(form->rbDeleteFloorTypes()->isChecked());
    // Start stays disabled while neither a point nor a plan type has been chosen.
    EXPECT_FALSE(form->btStart->isEnabled());
    node(*form, QStringLiteral("Service profile"))->setCheckState(0, Qt::Checked);
    node(*form, QStringLiteral("Floor type (plantype independent)"))->setCheckState(0, Qt::Checked);
    // Field 6 is the floor type, which belongs to the level, and 32 the service profile, which
    // belongs to a plan.
    EXPECT_EQ(form->GetItems(), fields({6, 32}));
    // The caption over the boxes does not toggle them here.
    QTest::mouseClick(form->Panel61, Qt::LeftButton);
    EXPECT_TRUE(form->TargetPlanTypes().empty());
    // Plan type 0 is the one whose plans were given the profiles in SetUp.
    form->cbPlanType[0]->click();
    form->btStart->click();
    // With deleting chosen, invalid connections are cleared without a question; asking is the
    // other mode, tested below.
    EXPECT_TRUE(prompt.Shown.isEmpty());
    db.List->Update(nullptr);

    logOn();
    EXPECT_TRUE(profileID(room(0)).isEmpty());
    EXPECT_EQ(room(0)->GetFloorRelation(), nullptr);
    EXPECT_EQ(profileID(room(1)), QStringLiteral("SP"));
    EXPECT_EQ(room(1)->GetFloorRelation()->GetUserID(), QStringLiteral("RUG2"));
}

TEST_F(CorrectionCentre, AskingKeepsOnNoAndYesToAllClearsTheRestUnasked)
{
    // One object serves all four rooms, because the Yes to All given for room 2 must still hold
    // when room 3 comes.
    TCustomerCorrection correction(fields({32}), TCustomerCorrection::TInvalid::Ask, TCustomerCorrection::TInvalid::Ask);
    // Two answers are enough for four rooms: room 0 takes No, room 1 is valid and not asked about,
    // room 2 takes Yes to All, and room 3 is cleared without a question.
    prompt.Answers = {TModalResult::mrNo, TModalResult::mrYesToAll};
    for (int r : {0, 1, 2, 3})
        correction.CorrectPlanType(*room(r), *customer, T::ptPlanType0);
    ASSERT_EQ(prompt.Shown.size(), 2);
    EXPECT_TRUE(prompt.Shown[0].Text.contains(QStringLiteral("GONE")));
    EXPECT_EQ(profileID(room(0)), QStringLiteral("GONE")) << "No";
    EXPECT_EQ(profileID(room(1)), QStringLiteral("SP")) << "valid, not asked";
    EXPECT_TRUE(profileID(room(2)).isEmpty()) << "Yes to All";
    EXPECT_TRUE(profileID(room(3)).isEmpty()) << "cleared without asking";

    // One question per level, for all its plan types; the floor type has its own.
    TCustomerCorrection floors(fields({6}), TCustomerCorrection::TInvalid::Ask, TCustomerCorrection::TInvalid::Ask);
    prompt.Answers = {TModalResult::mrYes};
    floors.CorrectLevel(*room(0));
    // Shown still holds the two questions about profiles, so the floor type question makes three.
    EXPECT_EQ(prompt.Shown.size(), 3);
    EXPECT_EQ(room(0)->GetFloorRelation(), nullptr);
}

TEST_F(RecallWindows, TheCorrectionCentresFloorMethodLeavesTakeTheBasisModelsMethods)
{
    // The room and its model have the floor type; the model has wax in the first normal slot of period 1.
    TLevel *r = room(1);
    r->SetNewFloor(rug);
    TBasisModel *model = RecalledBasisModel(*r);
    ASSERT_NE(model, nullptr);
    auto *modelFloor = static_cast<TFloorRelation *>(model->GetFloorRelationList()->Add());
    modelFloor->SetItemType(TItemType::itObject);
    modelFloor->SetFloorRelatedType(F::mftFloor);
    // The model must name the room's own floor type, because methods are taken over only where the
    // two agree.
    modelFloor->SetRelation(rug);
    modelFloor->GetFloorRelationList()->Add(wax, F::mftNormalMet1P1);
    // Both slots start with mop. Only the normal one is checked later, so the trim slot shows that
    // the others are left alone.
    lines(r)->Add(mop, F::mftNormalMet1P1, T::ptPlanType1);
    lines(r)->Add(mop, F::mftTrimMet1P1, T::ptPlanType1);
    db.List->Update(nullptr);

    auto form = window<TFormCustomerCorrectionCenter>({r});
    QTreeWidgetItem *period1 = node(*form, QStringLiteral("Methods, period 1"));
    ASSERT_NE(period1, nullptr);
    period1->child(0)->setCheckState(0, Qt::Checked); // "Normal 1"
    // The leaf carries the same number as in the recall of basis-model information: 8 for normal
    // method 1 in period 1.
    EXPECT_EQ(form->GetItems(), fields({8}));
    form->cbPlanType[1]->click();
    form->btStart->click();
    // There has been no logOn since the setup, so the methods can be compared by pointer.
    EXPECT_EQ(lines(r)->GetMethod(F::mftNormalMet1P1, T::ptPlanType1), wax);
    EXPECT_EQ(lines(r)->GetMethod(F::mftTrimMet1P1, T::ptPlanType1), mop) << "not checked";
}

TEST_F(RecallWindows, TheOptionTreesShowTheDisplayTextsOfTheirCaptionKeys)
{
    QTranslator english;
    // The translation is loaded from the directory of the test program, and the test stops here if
    // it cannot be loaded.
    ASSERT_TRUE(english.load(QCoreApplication::applicationDirPath() + QStringLiteral("/Kalvora_9.qm")));
    // Installed before the windows are built, so that their trees are filled with translated
    // captions.
    QCoreApplication::installTranslator(&english);
    const auto captions = [](TFormBatchBase &Form) {
        QStringList all;
        for (QTreeWidgetItemIterator it(Form.trProperties); *it; ++it)
            all << (*it)->text(0);
        return all;
    };
    // Pairs each window with a caption its tree must show. An empty string means that the window
    // is only checked for leftover keys.
    std::vector<std::pair<std::unique_ptr<TFormBatchBase>, QString>> forms;
    forms.emplace_back(window<TFormRecallBasisModelInfo>({room(0)}), QStringLiteral("Area, gross"));
    forms.emplace_back(window<TFormCopyPlanTypeInfo>({room(0)}), QString());
    forms.emplace_back(window<TFormChangeInfoFromLists>({room(0)}), QString());
    forms.emplace_back(window<TFormRecallServiceProfileInfo>({room(0)}), QString());
    forms.emplace_back(window<TFormCustomerCorrectionCenter>({room(0)}), QString());
    for (auto &[form, expected] : forms) {
        const QStringList shown = captions(*form);
        // A caption that still contains "_list_" is a key that found no translation.
        for (const QString &caption : shown)
            EXPECT_FALSE(caption.contains(QStringLiteral("_list_"))) << form->windowTitle().toStdString() << ": " << caption.toStdString();
        if (!expected.isEmpty())
            EXPECT_TRUE(shown.contains(expected)) << form->windowTitle().toStdString();
    }
    // Taken off again so that later tests in the same process get the captions they look nodes up
    // by.
    QCoreApplication::removeTranslator(&english);
}

TEST_F(RecallWindows, TheConversionRenamesTheCheckedConnectionsAfterItsFile)
{
    // Room 0: model M1, floor type RUG, service profile SP; room 1: model M2, service profile KEEP.
    auto *set = static_cast<TFloorObjectSet *>(basisSet->GetFloObjectSet());
    auto *pvc = static_cast<TFloorObject *>(set->GetObjectList()->Add(TFloorObject::StaticClassInfo()));
    pvc->SetUserID(QStringLiteral("PVC"));
    TServiceProfile *sp = profile("SP"), *keep = profile("KEEP");
    // SP2 must exist in the basis set, because converting to an ID it lacks fails.
    profile("SP2");
    TLevel *r = room(0), *other = room(1);
    r->SetNewFloor(rug);
    // Both plan types get the same profile, so the one that is no target shows what an unconverted
    // plan looks like.
    for (T planType : {T::ptPlanType0, T::ptPlanType1}) {
        r->GetPlanList()->GetPlan(planType)->GetServiceInfo()->SetServiceProfile(sp);
        other->GetPlanList()->GetPlan(planType)->GetServiceInfo()->SetServiceProfile(keep);
    }
    db.List->Update(nullptr);
    customer->SetNeedsRecalcPT(false, T::ptPlanType1);
    QTemporaryDir dir;
    // Writes the text into the temporary directory and returns the path. The file is closed when
    // the lambda ends, so its content is complete before a conversion reads it.
    const auto file = [&dir](const char *Name, const char *Text) {
        const QString path = dir.filePath(QString::fromLatin1(Name));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(Text);
        return path;
    };
    // Sections name the kind of connection and each line maps an old ID to a new one. The key m1
    // is in lower case while the room's model is M1, so the match must ignore case. KEEP maps to
    // itself and has to come out unchanged.
    const QString conversion = file("conversion.ini", "[basismodel]\r\nm1=M3\r\n[FloorType]\r\nRUG=PVC\r\n"
                                                      "[ServiceProfile]\r\nSP=SP2\r\nKEEP=KEEP\r\n");

    auto form = window<TFormChangeInfoFromLists>({r, other});
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Infolist Conversion"));
    EXPECT_EQ(nodes(*form), 14);
    EXPECT_NE(node(*form, QStringLiteral("Hygienic roomtype id (plantype independent)")), nullptr);
    form->btSelectAll->click();
    TBatchItems points;
    for (int p = 0; p < 12; ++p)
        points.Set(p, true);
    EXPECT_EQ(form->GetChangeItems(), points);
    // Point 0 is the basis model and 2 the service profile. Point 1, the floor type, stays
    // unchecked although the file has a section for it.
    form->SetChangeItems(fields({0, 2}));
    form->cbPlanType[1]->click();
    // Points and a plan type are already chosen, so the missing file is the one thing that keeps
    // the button disabled.
    EXPECT_FALSE(form->btStart->isEnabled()) << "no conversion file yet";
    form->Edit1->setText(conversion);
    EXPECT_TRUE(form->btStart->isEnabled());
    form->btStart->click();
    EXPECT_TRUE(prompt.Shown.isEmpty());
    EXPECT_TRUE(form->imLevelsOK->isVisibleTo(form.get()));
    db.List->Update(nullptr);

    logOn();
    r = room(0);
    other = room(1);
    const auto profileOf = [](TLevel *Level, T PlanType) {
        return Level->GetPlanList()->GetPlan(PlanType)->GetServiceInfo()->ServiceProfileID();
    };
    // The basis model belongs to the room and not to a plan, so it changes for the whole room
    // although only plan type 1 is a target.
    EXPECT_EQ(r->GetBasisModel()->GetUserID(), QStringLiteral("M3"));
    EXPECT_EQ(other->GetBasisModel()->GetUserID(), QStringLiteral("M2")) << "not in the file";
    EXPECT_EQ(r->GetFloorRelation()->GetUserID(), QStringLiteral("RUG")) << "not checked";
    EXPECT_EQ(profileOf(r, T::ptPlanType1), QStringLiteral("SP2"));
    EXPECT_EQ(profileOf(r, T::ptPlanType0), QStringLiteral("SP")) << "no target";
    EXPECT_EQ(profileOf(other, T::ptPlanType1), QStringLiteral("KEEP"));
    EXPECT_TRUE(marked(T::ptPlanType1));

    // The floor type takes the new one's methods; a renaming to an ID the basis set lacks fails
    // and changes nothing.
    TInfoListConversion floors(conversion, fields({1}));
    // The same file is used with only the floor type point, which turns RUG into PVC. The result
    // is true when the level was converted.
    EXPECT_TRUE(floors.ConvertLevel(*r));
    EXPECT_EQ(r->GetFloorRelation()->GetUserID(), QStringLiteral("PVC"));
    // The file itself is accepted, since it has a line for the checked point. That GONE does not
    // exist comes out only when a level is converted.
    TInfoListConversion gone(file("gone.ini", "[FloorType]\r\nPVC=GONE\r\n"), fields({1}));
    EXPECT_THROW(gone.ConvertLevel(*r), Exception);
    EXPECT_EQ(r->GetFloorRelation()->GetUserID(), QStringLiteral("PVC"));
    // A level without a floor type gives false and no exception, even though the new ID does not
    // exist.
    EXPECT_FALSE(gone.ConvertLevel(*other)) << "no floor type to convert";

    // A file that is missing or converts nothing never starts a run.
    EXPECT_THROW(TInfoListConversion(dir.filePath(QStringLiteral("missing.ini")), fields({1})), Exception);
    // The file can be read but has no section for a checked point, and the constructor treats that
    // as an error just like a missing file.
    const QString empty = file("empty.ini", "[Other]\r\nA=B\r\n");
    EXPECT_THROW(TInfoListConversion(empty, fields({1})), Exception);
    auto again = window<TFormChangeInfoFromLists>({r});
    again->SetChangeItems(fields({0}));
    again->cbPlanType[0]->click();
    // A path in the field is enough to enable the button; the content is judged only after the
    // start, and the error then appears as a message.
    again->Edit1->setText(empty);
    prompt.Answers = {TModalResult::mrOk};
    again->btStart->click();
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Caption, QStringLiteral("Error!"));
    // Neither the sign for success nor the one for failure appears, because the run never began.
    EXPECT_FALSE(again->imLevelsOK->isVisibleTo(again.get()));
    EXPECT_FALSE(again->imLevelsNOTOK->isVisibleTo(again.get()));
}

} // namespace
} // namespace kv::test
