// The domain door: checked lists, the global list of a new object, the recalculation chain,
// accelerators and the preload's steps and progress.
#include "app/shell/bases/ProblemDomain.h"

#include "domain/core/ProcessVariables.h"
#include "domain/quality/AdditionalRequirements.h"
#include "domain/tests/support/ResultTables.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/quality/SampleCalcs.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/CalendarProfiles.h"
#include "domain/tests/support/MemoryProxies.h"
#include "domain/tests/support/ProcessState.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/ui/Ports.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace kv::test {
namespace {

// A list that loads nothing and counts its loads.
class TCountingList : public TBaseList {
    KV_CLASS(TCountingList)
public:
    using TBaseList::TBaseList;
    int GetCount() override
    {
        ++Loads;
        // Records whether both switches were on during the load. A later load overwrites the
        // value, so it tells about the last one. The preload test compares it with the switches'
        // state after the run.
        SwitchesSeen = dbDoNotInitList && dbDoNotUpdate;
        return 0;
    }
    int Loads = 0;
    bool SwitchesSeen = false;

protected:
    // With a protected destructor the list cannot live on the stack or be deleted by a test
    // directly. The factories create it with new and hand it over as a TBaseList.
    ~TCountingList() override = default;
};

// A list whose load fails.
class TFailingList : public TBaseList {
    KV_CLASS(TFailingList)
public:
    using TBaseList::TBaseList;
    // The preload test looks for this text in the error box, so the two must change together.
    int GetCount() override { throw EZVRException(QStringLiteral("The table is damaged.")); }

protected:
    ~TFailingList() override = default;
};

} // namespace
KV_IMPLEMENT_CLASS(TCountingList, TBaseList, KV_FACTORY(TCountingList))
KV_IMPLEMENT_CLASS(TFailingList, TBaseList, KV_FACTORY(TFailingList))
namespace {

// The lists and their factories belong to the process, not to a test. Each test therefore resets
// them before and after, so that no factory registered by one test serves the next.
class DomainDoor : public testing::Test {
protected:
    void SetUp() override
    {
        ResetProcessState();
        SetPromptPort(&prompt);
        SetStatusSink(&status);
    }
    void TearDown() override
    {
        // Both ports point at members of this fixture, which are destroyed after TearDown, so the
        // process must let go of them here.
        SetPromptPort(nullptr);
        SetStatusSink(nullptr);
        ResetProcessState();
    }
    // Registers a counting list for each kind but Except. That kind keeps what it had, which after
    // SetUp is no factory unless the test registers one itself.
    void every(TGlobalListKind Except)
    {
        for (int k = 0; k < GlobalListKindCount; ++k)
            if (TGlobalListKind(k) != Except)
                TPDList::GetInstance()->SetListFactory(TGlobalListKind(k), [] {
                    auto *list = new TCountingList();
                    list->SetPersistent(false); // no mappers here
                    // The cast fixes the lambda's return type as a TBaseList pointer; without it
                    // the lambda would return a TCountingList pointer.
                    return static_cast<TBaseList *>(list);
                });
    }

    TScriptedPrompt prompt;
    TRecordingStatusSink status;
};

TEST_F(DomainDoor, AControlWithoutObserverCopiesPastesAndUndoesItsOwnText)
{
    TProblemDomain pd;
    // With an empty command list, the undo caption and the undo below concern the paste alone.
    pd.GetCommandList().Clear();
    QLineEdit edit(QStringLiteral("north wing"));
    edit.setSelection(0, 5);
    EXPECT_TRUE(pd.CanCopy(&edit));
    EXPECT_TRUE(pd.CopyToClipboard(&edit));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("north"));
    // Moving the cursor to the end also drops the selection. The paste then appends, giving "north
    // wing" + "north"; with "north" still selected it would replace the word by itself.
    edit.setCursorPosition(edit.text().size());
    EXPECT_TRUE(pd.PasteFromClipboard(&edit));
    EXPECT_EQ(edit.text(), QStringLiteral("north wingnorth"));
    EXPECT_EQ(pd.UndoCaption(), QStringLiteral("Undo")) << "a text command has no kind";
    pd.Undo(&edit);
    EXPECT_EQ(edit.text(), QStringLiteral("north wing"));
    // The undo may leave a selection behind, so it is removed explicitly before the check that
    // nothing can be copied.
    edit.deselect();
    EXPECT_FALSE(pd.CanCopy(&edit));

    // Object text is only text that says so, and not larger than any copy makes.
    TRecordingClipboard clipboard;
    SetClipboardPort(&clipboard);
    // The port points at a local object. The guard is declared after it and so runs first, also
    // when an exception leaves the test early.
    const auto restore = OnScopeExit([] { SetClipboardPort(nullptr); });
    // This text has no marker line at its head, so it is refused and an empty string comes back.
    clipboard.Stored = QStringLiteral("north wing");
    EXPECT_EQ(pd.GetClipboardObjectText(), QString());
    clipboard.Stored = QStringLiteral("\"ZVROBJECT\"\r\n\"NewObject\"");
    EXPECT_EQ(pd.GetClipboardObjectText(), clipboard.Stored);
    // Keeps the accepted two lines, so that the line count can be tested without the long tail
    // added next.
    const QString blocks = clipboard.Stored;
    // Adds 64 << 20 = 67,108,864 characters behind a valid head. The marker is still there, so the
    // size is what gets the text refused.
    clipboard.Stored += QString(qsizetype(64) << 20, QLatin1Char('x'));
    EXPECT_EQ(pd.GetClipboardObjectText(), QString());
    // The head has two lines and each repeat adds one, which makes SpillLineLimit + 2 lines behind
    // a valid marker.
    clipboard.Stored = blocks + QStringLiteral("\r\n0 \"TRoom\"").repeated(TProblemDomain::SpillLineLimit);
    EXPECT_EQ(pd.GetClipboardObjectText(), QString()) << "more lines than a copy puts there";
}

TEST_F(DomainDoor, AListOfAnotherClassIsAClassCheckError)
{
    TProblemDomain pd;
    // An unregistered kind gives null, not an exception. The class check concerns a list that
    // exists.
    EXPECT_EQ(pd.GetCalendarProfileList(), nullptr); // not registered
    every(TGlobalListKind::glUser);
    // The factory answers with a TCountingList, which is no TCalendarProfileList, so the typed
    // getter throws instead of returning a wrongly cast pointer.
    EXPECT_THROW(pd.GetCalendarProfileList(), EInvalidCast);
    EXPECT_THROW(pd.GetPersonnelList(), EInvalidCast);
    TPDList::GetInstance()->SetListFactory(TGlobalListKind::glCalendarProfile,
                                           [] { return static_cast<TBaseList *>(new TCalendarProfileList()); });
    // Drops the lists made so far. The next get then asks the new factory and does not find the
    // counting list again.
    TPDList::GetInstance()->ResetLists(true);
    EXPECT_NE(pd.GetCalendarProfileList(), nullptr);
}

// One call of DoRecalc runs the facade's own handler first and then the handlers of the living
// components, each once.
TEST_F(DomainDoor, RecalculationChainsWithoutLoopsAndLeavesWithItsComponent)
{
    TPDInterface &facade = *TPDList::GetInstance();
    QStringList calls;
    facade.OnNeedRecalc = [&](TObject *, TObject *) { calls << QStringLiteral("facade"); };
    // Held by pointer so that the test can destroy this component while the facade goes on.
    auto a = std::make_unique<TProblemDomain>();
    a->SetOnNeedRecalc([&](TObject *, TObject *) { calls << QStringLiteral("a1"); });
    // A second handler replaces the first: neither a1 nor a2 turns up in the calls below.
    a->SetOnNeedRecalc([&](TObject *, TObject *) { calls << QStringLiteral("a2"); });
    {
        TProblemDomain b;
        b.SetOnNeedRecalc([&](TObject *, TObject *) { calls << QStringLiteral("b"); });
        // Set again while b is already in the chain. The order facade, a3, b shows that a keeps
        // its place before b and is still called once; hooking it in anew behind b could close a
        // ring.
        a->SetOnNeedRecalc([&](TObject *, TObject *) { calls << QStringLiteral("a3"); });
        facade.DoRecalc(nullptr);
        EXPECT_EQ(calls, (QStringList{QStringLiteral("facade"), QStringLiteral("a3"), QStringLiteral("b")}));
    }
    // b has gone out of scope here, and its handler must have left the chain with it.
    calls.clear();
    facade.DoRecalc(nullptr);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("facade"), QStringLiteral("a3")}));
    // The first component leaves as well, after which the facade's handler is the last one
    // standing.
    a.reset();
    calls.clear();
    facade.DoRecalc(nullptr);
    EXPECT_EQ(calls, QStringList{QStringLiteral("facade")});
}

// The letters are handed out in the order of the children. Add, Delete and Close take A, D and C.
// In Cancel both C and A are gone, so n is marked. "123" has no letter and stays as it is, "&Save"
// keeps its own mark, and in "R&&D" the doubled ampersand is text, so R is still to be had.
TEST_F(DomainDoor, AcceleratorsTakeTheFirstFreeLetterWhateverItsCase)
{
    QWidget form;
    QStringList captions{QStringLiteral("Add"), QStringLiteral("Delete"), QStringLiteral("Close"),
                         QStringLiteral("Cancel"), QStringLiteral("123"), QStringLiteral("&Save"),
                         QStringLiteral("R&&D")};
    std::vector<QAbstractButton *> buttons;
    for (const QString &caption : captions)
        buttons.push_back(new QPushButton(caption, &form));
    // Created after the buttons, so it comes after them among the form's children. The check box
    // is a child of the panel, not of the form.
    auto *panel = new QWidget(&form);
    auto *check = new QCheckBox(QStringLiteral("Archive"), panel);
    TProblemDomain::AssignAccelerators(&form, QString());
    const QStringList expected{QStringLiteral("&Add"), QStringLiteral("&Delete"), QStringLiteral("&Close"),
                               QStringLiteral("Ca&ncel"), QStringLiteral("123"), QStringLiteral("&Save"),
                               QStringLiteral("&R&&D")};
    for (size_t i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(buttons[i]->text(), expected[int(i)]);
    // The panel's children start from what the form had taken when the panel came.
    EXPECT_EQ(check->text(), QStringLiteral("Arc&hive"));
}

TEST_F(DomainDoor, ANewObjectGoesToTheListOfItsClass)
{
    every(TGlobalListKind::glUser);
    TProblemDomain pd;
    TOwned<TBaseObject> profile = MakeObjectOf(&TCalendarProfile::StaticClassInfo());
    // No mapper is registered for the object, as with the counting lists.
    profile->SetPersistent(false);
    ASSERT_TRUE(pd.AddToGlobalList(profile.get()));
    // This getter returns the plain base type without the class check of TProblemDomain, which
    // would throw for a counting list.
    TBaseList *list = TPDList::GetInstance()->GetCalendarProfileList();
    // Reads the raw items, because GetCount of a counting list gives 0 whatever it holds.
    ASSERT_EQ(list->RawItems().size(), 1u);
    EXPECT_EQ(list->RawItems().front(), profile.get());
    // The test's own reference goes at the end of the scope, so the object is taken out of the
    // list before that.
    list->Remove(profile.get());
    EXPECT_FALSE(pd.AddToGlobalList(nullptr));
}

TEST_F(DomainDoor, PreloadNumbersOnlyTheStepsThatSucceededAndStepsWithoutLoaderSendNothing)
{
    TProblemDomain pd;
    const std::vector<TPreloadStep> steps = pd.PreloadSteps();
    ASSERT_EQ(int(steps.size()), TProblemDomain::PreloadStepCount);
    // Every step has its loader.
    QStringList waiting;
    // Collects the texts of the steps instead of a flag, so that a failure names those without a
    // loader.
    for (const TPreloadStep &step : steps)
        if (!step.Load)
            waiting << step.Text;
    EXPECT_EQ(waiting, QStringList());

    // Period profiles fail to load: their step shows its box, the next one takes its number. The
    // steps that read tables through mappers find none here: they send nothing and show no box.
    every(TGlobalListKind::glPeriodProfile);
    // every() left this kind free for the failing list.
    TPDList::GetInstance()->SetListFactory(TGlobalListKind::glPeriodProfile, [] {
        auto *list = new TFailingList();
        list->SetPersistent(false);
        return static_cast<TBaseList *>(list);
    });
    pd.PreloadTables();
    ASSERT_GE(status.Posts.size(), 4);
    // The first number counts successes, the second is the number of steps. A step that fails or
    // sends nothing uses up no number.
    EXPECT_EQ(status.Posts[0].Text, QStringLiteral("Preloading tables ... [1/46] CalendarProfiles - OK"));
    EXPECT_EQ(status.Posts[0].Target, 4);
    EXPECT_EQ(status.Posts[1].Text, QStringLiteral("Preloading tables ... [2/46] ProgramKeys - OK"));
    EXPECT_EQ(status.Posts[2].Text, QStringLiteral("Preloading tables ... [3/46] Instructions - OK"));
    ASSERT_EQ(prompt.Shown.size(), 1) << prompt.Shown.back().Text.toStdString();
    EXPECT_TRUE(prompt.Shown[0].Text.startsWith(QStringLiteral("Error Loading Period Profiles")));
    EXPECT_TRUE(prompt.Shown[0].Text.contains(QStringLiteral("The table is damaged.")));
    EXPECT_EQ(prompt.Shown[0].Type, TMsgDlgType::mtError);
    // The cast holds because every() registered a TCountingList for this kind.
    auto *hygienic = static_cast<TCountingList *>(TPDList::GetInstance()->GetHygienicRoomTypeList());
    EXPECT_EQ(hygienic->Loads, 1);
    EXPECT_TRUE(hygienic->SwitchesSeen);
    // Both switches must be off again although one step threw in between; left on, they would
    // affect later work in the whole process.
    EXPECT_FALSE(dbDoNotInitList);
    EXPECT_FALSE(dbDoNotUpdate);
    // Of the 46 steps 22 succeeded and one showed its box, so the other 23 sent nothing.
    EXPECT_EQ(status.Posts.back().Text, QStringLiteral("Preloading tables ... [22/46] SystemSheets - OK"));
}

namespace {

// The global basis-set list, loaded, with the stored sets 1 and 2.
std::vector<TBasisSet *> twoBasisSets()
{
    TPDList::GetInstance()->SetListFactory(TGlobalListKind::glBasisSet,
                                           [] { return static_cast<TBaseList *>(new TBasisSetList()); });
    TBaseList *sets = TPDList::GetInstance()->GetBasisSetList();
    // Marked as loaded before the sets go in, so that the list counts as complete with these two.
    // No test here gives the basis-set mapper a table to fill it from.
    sets->SetLoaded(true);
    std::vector<TBasisSet *> set;
    for (int oid : {1, 2}) {
        // The numbers 1 and 2 are what the SetID columns of the fixture tables refer to.
        set.push_back(static_cast<TBasisSet *>(TBaseObject::CreateInstance(TBasisSet::StaticClassInfo(), nullptr, oid)));
        set.back()->SetLoaded(true);
        sets->Add(set.back(), false);
    }
    // The callers do not release these pointers. They use them up to ResetLists(true) at their end
    // and not after it.
    return set;
}

} // namespace

TEST_F(DomainDoor, AdditionalRequirementsAndTheNIRCatalogueLoadOverTheirMappers)
{
    TMemoryProxyList mappers; // the basis sets last: their lists go before the items' mappers
    mappers.AddProxy(TAdditionalRequirement::StaticClassInfo(), &TAdditionalRequirementList::StaticClassInfo());
    mappers.AddProxy(TNIRImpurity::StaticClassInfo(), &TNIRImpurityList::StaticClassInfo());
    mappers.AddProxy(TNIRRiscPoint::StaticClassInfo(), &TNIRRiscPointList::StaticClassInfo());
    mappers.AddProxy(TNIRHygieneProfile::StaticClassInfo(), &TNIRHygieneProfileList::StaticClassInfo());
    mappers.AddProxy(TNIRProfileRel::StaticClassInfo(), &TNIRProfileRelList::StaticClassInfo());
    mappers.AddProxy(TBasisSet::StaticClassInfo(), &TBasisSetList::StaticClassInfo());
    SetProcessProxyList(&mappers);
    const std::vector<TBasisSet *> set = twoBasisSets();
    // Hands a table to the mapper registered for a class, so AddProxy must have run for that class
    // before.
    auto fixture = [&](const TClassInfo &Class, TDataBaseTable Table) {
        static_cast<TMemoryProxy *>(mappers.GetProxy(&Class))->SetFixtureTable(std::move(Table));
    };
    // "Q1" occurs in sets 1 and 2, so the ID alone does not tell the rows apart; SetID does. The
    // row of set 99 has no set to go to and must be passed over without an error box.
    fixture(TAdditionalRequirement::StaticClassInfo(),
            MakeTable({"SetID", "IDX", "ID", "Name", "QuestionType", "Decimals"},
                   {{1, 11, "Q1", "Temperature", 0, 1}, {2, 21, "Q1", "Smell", 3, 0}, {99, 91, "Z", "Lost", 0, 0}}));
    fixture(TNIRImpurity::StaticClassInfo(),
            MakeTable({"SetID", "IDX", "ID", "Name", "ShortName"}, {{1, 31, "I1", "Dust", "D"}}));
    fixture(TNIRRiscPoint::StaticClassInfo(),
            MakeTable({"SetID", "IDX", "ID", "Name"}, {{1, 41, "Door", "Door handle"}, {1, 42, "Bed", "Bed frame"}}));
    fixture(TNIRHygieneProfile::StaticClassInfo(),
            MakeTable({"SetID", "IDX", "ID", "Name", "Impurity1"}, {{1, 51, "P1", "Wards", "I1"}}));
    // A relation finds its profile by number (OwnerIDX 51) but its risk point by the user ID,
    // "Door" or "Bed".
    fixture(TNIRProfileRel::StaticClassInfo(),
            MakeTable({"IDX", "OwnerIDX", "UserID", "Impurity1Max"}, {{61, 51, "Door", 2}, {62, 51, "Bed", 1}}));

    TProblemDomain pd;
    pd.PreloadTables();
    QStringList posted;
    for (const auto &post : status.Posts)
        posted << post.Text.section(QLatin1Char(']'), 1).trimmed();
    EXPECT_EQ(posted, (QStringList{"BasisSets - OK", "AdditionalRequirements - OK", "NIR Impurities - Loading OK",
                                   "NIR Risc Points - Loading OK", "NIR Profiles - Loading OK"}));
    // The streamed text is evaluated only when the check fails, and then there is a box for back()
    // to return.
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.back().Text.toStdString();
    ASSERT_EQ(set[0]->GetAdditionalRequirementList()->GetCount(), 1);
    EXPECT_EQ(set[0]->GetAdditionalRequirementList()->GetItems(0)->GetText(), QStringLiteral("Temperature"));
    // The stored QuestionType 3 of the "Smell" row arrives as arqYesNo.
    EXPECT_EQ(set[1]->GetAdditionalRequirementList()->GetItems(0)->GetQuestionType(), TAddReqQuestionType::arqYesNo);
    EXPECT_EQ(set[0]->GetNIRImpurityList()->GetCount(), 1);
    EXPECT_EQ(set[0]->GetNIRRiscPointList()->GetCount(), 2);
    TNIRHygieneProfile *wards = set[0]->GetNIRHygieneProfileList()->GetNIRHygieneProfileByID(QStringLiteral("P1"));
    ASSERT_NE(wards, nullptr);
    EXPECT_EQ(wards->GetOwner(), set[0]);
    TNIRProfileRelList *rels = wards->GetRiscPointList();
    ASSERT_EQ(rels->GetCount(), 2);
    // The relation to Bed comes first although its row is the second in the table. The order
    // agrees with the user IDs, not with the rows or their numbers 61 and 62.
    EXPECT_EQ(rels->GetItems(0)->GetNIRRiscPoint(), set[0]->GetNIRRiscPointList()->GetNIRRiscPointByID(42));
    EXPECT_EQ(rels->GetItems(1)->GetNIRRiscPoint(), set[0]->GetNIRRiscPointList()->GetNIRRiscPointByID(41));
    // A set without rows still has a list to ask, and it is empty.
    EXPECT_EQ(set[1]->GetNIRHygieneProfileList()->GetCount(), 0);
    EXPECT_FALSE(dbDoNotInitList || dbDoNotUpdate);
    // The order matters: the lists go while their mappers are still registered, then the process
    // forgets the local proxy list, and the mappers are emptied last.
    TPDList::GetInstance()->ResetLists(true);
    SetProcessProxyList(nullptr);
    mappers.Reset(true, true);
}

TEST_F(DomainDoor, HygienicRoomTypesAndQualityProfilesLoadOverTheirMappers)
{
    TMemoryProxyList mappers;
    mappers.AddProxy(THygienicRoomType::StaticClassInfo(), &THygienicRoomTypeList::StaticClassInfo());
    mappers.AddProxy(TQualityProfile::StaticClassInfo(), &TQualityProfileList::StaticClassInfo());
    mappers.AddProxy(TBasisSet::StaticClassInfo(), &TBasisSetList::StaticClassInfo());
    SetProcessProxyList(&mappers);
    RegisterSampleCalc();
    const std::vector<TBasisSet *> set = twoBasisSets();
    // All profiles of all basis sets in one table, ordered by set and user ID; set 99 is gone.
    TDataBaseTable profiles;
    const QStringList columns{"SetID", "IDX", "ID", "Name", "FloorDustLevel", "AQL"};
    for (const QString &column : columns)
        profiles.AddField(column, 0);
    // User ID "A" stands in both sets, so a profile filed under the wrong set would show in the
    // texts below.
    const QVariantList rows[] = {{1, 11, "A", "Offices", 3, 4.0}, {1, 12, "B", "Toilets", 4, 2.5},
                                 {2, 21, "A", "Halls", 2, 6.5}, {99, 91, "Z", "Lost", 1, 1.0}};
    for (const QVariantList &values : rows) {
        // The count before AddRow is the index of the row about to be added.
        const int row = profiles.RowCount();
        profiles.AddRow();
        for (int c = 0; c < values.size(); ++c)
            profiles.SetField(row, c, values[c]);
    }
    static_cast<TMemoryProxy *>(mappers.GetProxy(&TQualityProfile::StaticClassInfo()))->SetFixtureTable(std::move(profiles));

    TProblemDomain pd;
    pd.PreloadTables();
    QStringList posted;
    for (const auto &post : status.Posts)
        posted << post.Text.section(QLatin1Char(']'), 1).trimmed();
    EXPECT_EQ(posted, (QStringList{"HygienicRoomTypes - OK", "BasisSets - OK", "QualityProfiles - OK"}));
    EXPECT_TRUE(prompt.Shown.isEmpty());
    // The room types have a mapper but were given no table, so these entries do not come from rows
    // of this test.
    EXPECT_EQ(TPDList::GetInstance()->GetHygienicRoomTypeList()->GetCount(), HygienicRoomTypeCount);
    auto texts = [](TQualityProfileList *List) {
        QStringList out;
        for (TBaseObject *p : List->RawItems())
            out << p->GetUserID() + QLatin1Char('=') + p->GetText();
        return out;
    };
    EXPECT_EQ(texts(set[0]->GetQualityProfileList()), (QStringList{"A=Offices", "B=Toilets"}));
    EXPECT_EQ(texts(set[1]->GetQualityProfileList()), (QStringList{"A=Halls"}));
    // Looked up by the number 21, since the user ID "A" would also fit a profile of the other set.
    TQualityProfile *halls = set[1]->GetQualityProfileList()->GetQualityProfileByID(21);
    ASSERT_NE(halls, nullptr);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::pair{halls->GetFloorDustLevel(), halls->GetAQL()}), (std::pair{2, 6.5}));
    EXPECT_EQ(halls->GetOwner(), set[1]);
    EXPECT_FALSE(dbDoNotInitList || dbDoNotUpdate);

    TPDList::GetInstance()->ResetLists(true);
    SetProcessProxyList(nullptr);
    mappers.Reset(true, true);
}

} // namespace
} // namespace kv::test
