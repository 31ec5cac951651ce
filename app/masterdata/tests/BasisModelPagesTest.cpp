// The basis-model editor's pages over the room customer's basis set on SQLite: a service profile
// fills frequencies and programmes, a floor object its 24 methods, a period without days closes
// its programme, window length and width give area and circumference, and the parameter, switch
// and NIR fields reach the calculation model and the stored model.

#include "app/calc/UCalcElements.h"
#include "app/calc/UCalcModel.h"
#include "app/components/values/GridBox.h"
#include "app/components/values/NumEdit.h"
#include "app/masterdata/FraBasisModels.h"
#include "app/masterdata/FraPgmCode.h"
#include "app/masterdata/FrmBasisModel.h"
#include "app/masterdata/FraTimeParamsBasisModel.h"
#include "app/masterdata/tests/BasisModelFixture.h"
#include "domain/planning/ParameterInfos.h"
#include "domain/planning/ParameterTextInfos.h"
#include "domain/planning/WPParameterInfos.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/ServiceInfos.h"
#include "persistence/collector/Collector.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "utilities/EditAlign.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QWhatsThis>

namespace kv::test {
namespace {

using Form = TBasisModelForm;

// Drives the editor directly, without the list frame, except in the test that confirms a new
// model. The helpers store profiles and floors in the basis set first, because the editor's boxes
// take typed IDs and look the objects up there. Typing fills the dependent boxes and the
// calculation model at once; the stored model changes only with StoreBasisModel, and its rows with
// the following Update.
class BasisModelPages : public BasisModelTest {
protected:
    TFreqProfile *freqProfile(TObjectType Type, const char *UserID)
    {
        // Each object type has its own set with its own profile list, so the type decides in which
        // frequency box the ID can be found.
        auto *profile = static_cast<TFreqProfile *>(basisSet->ObjectSet(Type)->GetFreqProfileList()->Add());
        profile->SetUserID(QLatin1String(UserID));
        profile->SetText(QStringLiteral("Freq %1").arg(QLatin1String(UserID)));
        db.List->Update(nullptr);
        return profile;
    }
    // S1: floor F1 and inventory I1, programme "A" (5 days, 1, 2) and alternate "B" in period 1.
    TServiceProfile *serviceProfile()
    {
        // The frequency profiles come first because the service profile refers to them.
        TFreqProfile *floor = freqProfile(TObjectType::otFloor, "F1");
        TFreqProfile *inventory = freqProfile(TObjectType::otInventory, "I1");
        auto *profile = static_cast<TServiceProfile *>(basisSet->GetServiceProfileList()->Add());
        profile->SetUserID(QStringLiteral("S1"));
        profile->SetText(QStringLiteral("Standard"));
        profile->SetFreqProfile(TObjectType::otFloor, floor);
        profile->SetFreqProfile(TObjectType::otInventory, inventory);
        // Only period 1 is filled. The programme of period 2 stays empty, which a test uses to
        // show that an empty value of the profile overwrites too.
        profile->GetProgramInfo()->SetPgmP1(QStringLiteral("A"));
        profile->GetProgramInfo()->SetAltPgmP1(QStringLiteral("B"));
        profile->GetProgramInfo()->SetP1Days(5);
        profile->GetProgramInfo()->SetP1ThoFlo(1);
        profile->GetProgramInfo()->SetP1ThoInv(2);
        db.List->Update(nullptr);
        return profile;
    }
    // PVC in the floor set, its twelve slots filled by the methods S0 … S11.
    TFloorObject *floorType(const char *UserID)
    {
        TObjectBaseSet *set = basisSet->GetFloObjectSet();
        auto *floor = static_cast<TFloorObject *>(set->GetObjectList()->Add(TFloorObject::StaticClassInfo()));
        floor->SetUserID(QLatin1String(UserID));
        floor->SetText(QStringLiteral("Floor %1").arg(QLatin1String(UserID)));
        // The floor is stored before the methods are attached to it, so it has its row when they
        // refer to it.
        db.List->Update(nullptr);
        // The method IDs are made from the floor's ID and the slot: PVCS0 to PVCS11. Two floors
        // therefore share no method ID, and a box left over from the other floor shows up.
        for (int i = 0; i < TFloorObject::SlotCount; ++i) {
            auto *method = static_cast<TMethod *>(set->GetMethodList()->Add());
            method->SetUserID(QStringLiteral("%1S%2").arg(QLatin1String(UserID)).arg(i));
            // A slot does not point at the method itself but at an entry of the floor's own method
            // list, which carries the method.
            auto *om = static_cast<TObjectMethod *>(floor->GetObjectMethodList()->Add());
            om->SetMethod(method);
            floor->SetSlot(i, om);
        }
        db.List->Update(nullptr);
        return floor;
    }
    std::unique_ptr<Form> shownEditor(TBasisModel *Model)
    {
        auto editor = std::make_unique<Form>(nullptr, basisSet, TFormMode::fmUpdate);
        // The calculation model is loaded first, then the fields are shown. Both steps are needed,
        // since the one holds the values to calculate with and the other what the boxes display.
        editor->CalcModel().LoadBasisModel(Model);
        editor->ShowBasisModel(Model);
        return editor;
    }
    std::unique_ptr<Form> newEditor()
    {
        auto editor = std::make_unique<Form>(nullptr, basisSet, TFormMode::fmAdd);
        // Clearing puts the defaults of a new model into the fields; without it a test would start
        // from an editor that has not been filled.
        editor->ClearFields();
        return editor;
    }
};

TEST_F(BasisModelPages, AServiceProfileOverwritesFrequenciesAndProgrammesAndAnUnmatchedIDEmptiesThem)
{
    serviceProfile();
    TFreqProfile *other = freqProfile(TObjectType::otFloor, "F2");
    auto editor = newEditor();
    calc::TCalcModel &m = editor->CalcModel();
    const auto floorBox = [&] { return editor->cbFreqID[0]; };
    // Typed beforehand to see it go: the profile has nothing for period 2, and choosing it must
    // empty this box instead of leaving "X".
    editor->BM_ProgPeriod[1]->setText(QStringLiteral("X"));
    editor->cbServProf->setText(QStringLiteral("S1"));
    EXPECT_EQ(editor->edServProfText->text(), QStringLiteral("Standard"));
    EXPECT_EQ(floorBox()->text(), QStringLiteral("F1"));
    EXPECT_EQ(editor->edFreqName[0]->text(), QStringLiteral("Freq F1"));
    EXPECT_EQ(editor->cbFreqID[1]->text(), QStringLiteral("I1"));
    ASSERT_NE(m.GetFloFreqID(), nullptr);
    EXPECT_EQ(m.GetFloFreqID()->GetUserID(), QStringLiteral("F1"));
    EXPECT_EQ(m.GetInvFreqID()->GetUserID(), QStringLiteral("I1"));
    EXPECT_EQ(editor->BM_ProgPeriod[0]->text(), QStringLiteral("A"));
    EXPECT_EQ(editor->BM_ProgPeriod[1]->text(), QString()) << "the profile's empty period 2";
    EXPECT_EQ(editor->BM_AltProgPeriod[0]->text(), QStringLiteral("B"));
    // The three values are the days, the floor thoroughness and the inventory thoroughness of the
    // programme in period 1, as set in the profile.
    EXPECT_EQ(editor->ProgramValues(0), (std::array<std::int8_t, 3>{5, 1, 2}));
    EXPECT_EQ(m.GetP1Days(), 5);
    EXPECT_EQ(m.GetP1ThoInv(), 2);

    // A typed frequency of another profile goes into the model by itself.
    floorBox()->setText(QStringLiteral("F2"));
    EXPECT_EQ(m.GetFloFreqID(), other);
    // An ID without a profile shows the missing text and clears the model's reference, so the
    // calculation does not go on with F2.
    floorBox()->setText(QStringLiteral("F9"));
    EXPECT_EQ(editor->edFreqName[0]->text(), Form::MissingObjectText());
    EXPECT_EQ(m.GetFloFreqID(), nullptr);

    // F3 in a frequency box and a double click in the service box open their pickers.
    QStringList opened;
    // Stands in for running the pickers: it notes which window was asked for and rejects it, so
    // the boxes keep their texts.
    editor->RunPicker = [&](QDialog &Picker) {
        opened << QString::fromLatin1(Picker.metaObject()->className());
        return int(QDialog::Rejected);
    };
    // The floor box holds the unknown F9 here; its picker has to open all the same.
    QTest::keyRelease(floorBox(), Qt::Key_F3);
    QTest::mouseDClick(editor->cbServProf, Qt::LeftButton);
    EXPECT_EQ(opened, (QStringList{QStringLiteral("kv::TFormFreqList"), QStringLiteral("kv::TServiceProfileSelectionForm")}));

    // An unknown service profile does not leave the values of the last one in place: frequencies
    // and programmes are emptied together with the model's references.
    editor->cbServProf->setText(QStringLiteral("S9"));
    EXPECT_EQ(editor->edServProfText->text(), Form::MissingObjectText());
    for (std::size_t k = 0; k < Form::FreqKinds.size(); ++k)
        EXPECT_EQ(editor->cbFreqID[k]->text(), QString()) << k;
    EXPECT_EQ(editor->BM_ProgPeriod[0]->text(), QString());
    EXPECT_EQ(editor->BM_AltProgPeriod[0]->text(), QString());
    // An emptied programme has -1 in all three values, which keeps it apart from one with 0 days.
    EXPECT_EQ(editor->ProgramValues(0), (std::array<std::int8_t, 3>{-1, -1, -1}));
    EXPECT_EQ(m.GetInvFreqID(), nullptr);
}

// The programme-code frames under the periods show the chosen code's parts, and a part typed
// into a frame reaches the calculation model and the stored model.
TEST_F(BasisModelPages, TheProgrammeCodeFramesShowTheCodesPartsAndTakeWhatIsTyped)
{
    serviceProfile();
    TBasisModel *stored = model(0);
    db.List->Update(nullptr);
    Form editor(nullptr, basisSet, TFormMode::fmUpdate);
    editor.CalcModel().LoadBasisModel(stored);
    editor.ShowBasisModel(stored);
    // The window is shown because the part is typed with real key events, for which its box takes
    // the focus.
    editor.show();
    editor.cbServProf->setText(QStringLiteral("S1"));
    TFrPgmCode *frame = editor.FrPgmCode[0];
    ASSERT_NE(frame, nullptr);
    // The array counts from 0, the object names from 1.
    EXPECT_EQ(frame->objectName(), QStringLiteral("FrPgmCode1"));
    EXPECT_EQ((std::array<std::int8_t, 3>{frame->GetDays(), frame->GetFloorThorough(), frame->GetInventoryThorough()}),
              (std::array<std::int8_t, 3>{5, 1, 2}));
    EXPECT_EQ(frame->P1->text(), QStringLiteral("5"));

    frame->P1->setFocus();
    // With the text selected the key replaces the 5; otherwise the digits would stand side by side
    // instead of giving 3.
    frame->P1->selectAll();
    QTest::keyClicks(frame->P1, QStringLiteral("3"));
    EXPECT_EQ(editor.ProgramValues(0)[0], 3);
    EXPECT_EQ(editor.CalcModel().GetP1Days(), 3);
    editor.StoreBasisModel(stored);
    db.List->Update(nullptr);
    logOn();
    EXPECT_EQ(model(0)->GetProgramInfo()->GetDays(TPeriodType::ptPeriod1), 3);
    // Only the typed part may change: the inventory thoroughness is still the 2 that came from the
    // profile.
    EXPECT_EQ(model(0)->GetProgramInfo()->GetThoInv(TPeriodType::ptPeriod1), 2);
}

TEST_F(BasisModelPages, AStoredModelShowsItsOwnFrequenciesNotItsProfilesAndStoresThemBack)
{
    TServiceProfile *profile = serviceProfile();
    TFreqProfile *own = freqProfile(TObjectType::otFloor, "F2");
    TBasisModel *stored = model(0);
    stored->GetServiceInfo()->SetServiceProfile(profile);
    // The model deliberately differs from its profile, F2 against F1 and "Q" against "A". Showing
    // a stored model must not apply the profile again, or these values would be lost on opening.
    stored->GetServiceInfo()->SetFreqProfile(TObjectType::otFloor, own);
    stored->GetProgramInfo()->SetPgmP1(QStringLiteral("Q"));
    db.List->Update(nullptr);

    Form editor(nullptr, basisSet, TFormMode::fmUpdate);
    editor.CalcModel().LoadBasisModel(stored);
    editor.ShowBasisModel(stored);
    EXPECT_EQ(editor.cbServProf->text(), QStringLiteral("S1"));
    EXPECT_EQ(editor.cbFreqID[0]->text(), QStringLiteral("F2"));
    EXPECT_EQ(editor.BM_ProgPeriod[0]->text(), QStringLiteral("Q"));
    // No inventory profile I9 exists. The typed ID is kept all the same and stored as the
    // reference.
    editor.cbFreqID[1]->setText(QStringLiteral("I9"));
    editor.StoreBasisModel(stored);
    db.List->Update(nullptr);
    logOn();
    TServiceInfo *service = model(0)->GetServiceInfo();
    EXPECT_EQ(service->GetServiceProfile()->GetUserID(), QStringLiteral("S1"));
    EXPECT_EQ(service->FreqProfileID(TObjectType::otFloor), QStringLiteral("F2"));
    EXPECT_EQ(service->FreqProfileID(TObjectType::otInventory), QStringLiteral("I9")) << "a reference by the typed ID";
    EXPECT_EQ(model(0)->GetProgramInfo()->GetPgmP1(), QStringLiteral("Q"));
}

TEST_F(BasisModelPages, AnotherFloorObjectRefillsAllTwentyFourMethodsAndAnEmptyBoxEmptiesThem)
{
    TFloorObject *pvc = floorType("PVC");
    TFloorObject *tile = floorType("TILE");
    auto editor = newEditor();
    calc::TCalcModel &m = editor->CalcModel();
    // Two floors in turn: the second pass starts with all boxes filled by PVC, so a box that is
    // only filled when empty would fail.
    for (TFloorObject *floor : {pvc, tile}) {
        editor->cbFloor->setText(floor->GetUserID());
        EXPECT_EQ(editor->eFloor_TXT->text(), floor->GetText());
        EXPECT_EQ(m.GetFloor(), floor);
        for (std::size_t s = 0; s < Form::FloorMethodKinds.size(); ++s) {
            // The expected method is asked of the floor for each kind. There are twice as many
            // kinds as slots, so several kinds lead to the same slot.
            TObjectMethod *method = floor->GetMethodByType(Form::FloorMethodKinds[s]);
            ASSERT_NE(method, nullptr) << s;
            // Box and calculation model are compared separately, because the box could show the
            // new method while the calculation still used the former one.
            EXPECT_EQ(editor->cbFloorMethod[s]->text(), method->GetUserID()) << s;
            EXPECT_EQ(m.GetElements().GetModelFloorIDText(Form::FloorMethodKinds[s]), method->GetUserID()) << s;
        }
    }
    // The three periods share the defaults.
    EXPECT_EQ(editor->cbFloorMethod[0]->text(), editor->cbFloorMethod[12]->text());
    // One box typed over goes into the model alone.
    editor->cbFloorMethod[3]->setText(QStringLiteral("TILES0"));
    EXPECT_EQ(m.GetElements().GetModelFloorIDText(Form::FloorMethodKinds[3]), QStringLiteral("TILES0"));

    editor->cbFloor->setText(QStringLiteral("NOFLOOR"));
    EXPECT_EQ(editor->eFloor_TXT->text(), Form::MissingObjectText());
    // An empty box means no floor, unlike an unknown ID: the reference is gone and every method is
    // emptied in the boxes and in the model.
    editor->cbFloor->setText(QString());
    EXPECT_EQ(m.GetFloor(), nullptr);
    for (std::size_t s = 0; s < Form::FloorMethodKinds.size(); ++s) {
        EXPECT_EQ(editor->cbFloorMethod[s]->text(), QString()) << s;
        EXPECT_EQ(m.GetElements().GetModelFloorIDText(Form::FloorMethodKinds[s]), QString()) << s;
    }
}

TEST_F(BasisModelPages, APeriodWithoutDaysShowsItsProgrammeEmptyAndDisabledAndStoresItEmpty)
{
    // Period 2 is switched off for the whole basis set before the editor is made; the model still
    // has a programme for it, which must not be shown.
    basisSet->GetPeriodProfile()->SetPeriodDays2(0);
    TBasisModel *stored = model(0);
    // Asks the model on each call, so the checks after storing read what it holds then.
    const auto program = [stored] { return stored->GetProgramInfo(); };
    program()->SetPgmP1(QStringLiteral("A"));
    program()->SetPgmP2(QStringLiteral("B"));
    program()->SetAltPgmP2(QStringLiteral("C"));
    program()->SetP2Days(3);
    db.List->Update(nullptr);
    Form editor(nullptr, basisSet, TFormMode::fmUpdate);
    editor.CalcModel().LoadBasisModel(stored);
    editor.ShowBasisModel(stored);
    EXPECT_TRUE(editor.BM_ProgPeriod[0]->isEnabled());
    EXPECT_EQ(editor.BM_ProgPeriod[0]->text(), QStringLiteral("A"));
    EXPECT_FALSE(editor.BM_ProgPeriod[1]->isEnabled());
    EXPECT_FALSE(editor.BM_AltProgPeriod[1]->isEnabled());
    EXPECT_EQ(editor.BM_ProgPeriod[1]->text(), QString());
    EXPECT_EQ(editor.BM_AltProgPeriod[1]->text(), QString());
    // Storing writes the emptied boxes, so the former "B", "C" and 3 days are removed from the
    // model, the days becoming -1. Period 1 keeps its "A".
    editor.StoreBasisModel(stored);
    EXPECT_EQ(program()->GetPgmP2(), QString());
    EXPECT_EQ(program()->GetAltPgmP2(), QString());
    EXPECT_EQ(program()->GetP2Days(), -1);
    EXPECT_EQ(program()->GetPgmP1(), QStringLiteral("A"));
}

TEST_F(BasisModelPages, WindowLengthAndWidthGiveAreaAndCircumferenceAlsoBeyondOneHundred)
{
    auto editor = shownEditor(model(0));
    calc::TCalcModel &m = editor->CalcModel();
    struct TCase {
        double Length, Width, Area, Circumference;
    };
    // The area is length times width, the circumference twice their sum: 2 by 1.5 gives 3 and 7,
    // 20 by 10 gives 200 and 60. The last case takes both sides at the limit of 100, where the
    // area of 10000 must not be held to that limit.
    for (const TCase &c : {TCase{2, 1.5, 3, 7}, TCase{20, 10, 200, 60}, TCase{100, 100, 10000, 400}}) {
        editor->fnWindowsLength->SetValue(c.Length);
        editor->fnWindowsWidth->SetValue(c.Width);
        EXPECT_DOUBLE_EQ(editor->fnWindowsArea->GetValue(), c.Area) << c.Length;
        EXPECT_DOUBLE_EQ(m.GetWPArea(), c.Area) << c.Length;
        EXPECT_DOUBLE_EQ(editor->fnWindowsCircumference->GetValue(), c.Circumference) << c.Length;
        EXPECT_DOUBLE_EQ(m.GetWPCircumference(), c.Circumference) << c.Length;
    }
    // A typed area stands until length or width change again; a length above 100 is no entry.
    editor->fnWindowsArea->SetValue(5);
    EXPECT_DOUBLE_EQ(m.GetWPArea(), 5);
    // 150 is over the limit and is not taken, so it triggers no new calculation and the typed 5
    // stands.
    editor->fnWindowsLength->SetValue(150);
    EXPECT_DOUBLE_EQ(m.GetWPArea(), 5);
    // A valid length replaces the typed area. The width is still 100 from the last case above, so
    // the result is 3 * 100 = 300.
    editor->fnWindowsLength->SetValue(3);
    EXPECT_DOUBLE_EQ(m.GetWPArea(), 300);
    editor->fnWindowsAmount->SetValue(4);
    editor->fnWindowPanesSmall->SetValue(6);
    // Boxes count from 0, parameters from 1: box 2 is parameter 3.
    editor->fnWCParameterValue[2]->SetValue(7);
    EXPECT_DOUBLE_EQ(m.GetWPAmount(), 4);
    EXPECT_DOUBLE_EQ(m.GetWPSmallPanes(), 6);
    EXPECT_DOUBLE_EQ(m.GetWPParamValue(3), 7);
    // The window frequency box follows the page shown.
    editor->SelectPage(Form::pgWindows);
    // There is one window frequency box for two pages. Selecting a page moves it there, so its
    // typed text does not have to be kept equal in two places.
    EXPECT_TRUE(editor->Page(Form::pgWindows)->isAncestorOf(editor->cbFreqID[5]));
    editor->SelectPage(Form::pgPgmFreq);
    EXPECT_TRUE(editor->Page(Form::pgPgmFreq)->isAncestorOf(editor->cbFreqID[5]));
    // Without window rows only the total row is shown.
    editor->FillWindowFrequencies();
    ASSERT_EQ(editor->tgWPResults->topLevelItemCount(), 1);
    EXPECT_EQ(editor->tgWPResults->topLevelItem(0)->text(0), QStringLiteral("Total"));

    TBasisModel *stored = model(0);
    // Length 3, width 100 and area 300 are stored as three values of their own, and after the
    // log-on they are read back as such.
    editor->StoreBasisModel(stored);
    db.List->Update(nullptr);
    logOn();
    TWPParameterInfo *wp = model(0)->GetWPParameterInfo();
    EXPECT_DOUBLE_EQ(wp->GetLength(), 3);
    EXPECT_DOUBLE_EQ(wp->GetWidth(), 100);
    EXPECT_DOUBLE_EQ(wp->GetArea(), 300);
    EXPECT_DOUBLE_EQ(wp->GetAmount(), 4);
    EXPECT_DOUBLE_EQ(wp->GetParameterValue(3), 7);
}

TEST_F(BasisModelPages, WithWindowCleaningFirstTheEditorOpensOnWindowsAndTheLaterTabsStayAndF1ShowsItsTopic)
{
    QTemporaryDir dir;
    // The user settings are directed to a file in a temporary directory before the collector is
    // asked for. The directory is declared first, so it still exists when the guard ends.
    TEnvironmentGuard userRoot{"KALVORA_REGISTRY_USER", QFile::encodeName(dir.filePath(QStringLiteral("user.json")))};
    ICollector *collector = TCollectorFactory::GetCollector();
    ASSERT_NE(collector, nullptr);
    // Reads the tab texts from left to right, so the order is compared as well as the names.
    const auto tabs = [](Form &Editor) {
        QStringList texts;
        for (int i = 0; i < Editor.PageControl1->count(); ++i)
            texts << Editor.PageControl1->tabText(i);
        return texts;
    };
    {
        Form plain(nullptr, basisSet, TFormMode::fmAdd);
        // The double ampersand is Qt's way of writing a plain one in a tab text; tabText() returns
        // it as it was set.
        EXPECT_EQ(tabs(plain).first(), QStringLiteral("Pgm. && Freq."));
        EXPECT_EQ(plain.PageControl1->currentWidget(), plain.Page(Form::pgPgmFreq));
    }
    // Set before the editor is constructed, since the order of the pages is settled there. The
    // editor above was made without it and opens on programmes and frequencies.
    collector->SetWindowCleaningFirstPriority(true);
    Form editor(nullptr, basisSet, TFormMode::fmAdd);
    EXPECT_EQ(tabs(editor), (QStringList{QStringLiteral("Windows"), QStringLiteral("Pgm. && Freq."),
                                         QStringLiteral("Floor methods"), QStringLiteral("Parameters"),
                                         QStringLiteral("NIR / Calc."), QStringLiteral("Area-/Simple Calc."),
                                         QStringLiteral("Details"), QStringLiteral("Comment/Link")}));
    EXPECT_EQ(editor.PageControl1->currentWidget(), editor.Page(Form::pgWindows));
    EXPECT_TRUE(editor.Page(Form::pgWindows)->isAncestorOf(editor.cbFreqID[5]));
    // The pages behave by what they are, not by their tab: tab 1 takes the window box back, tab 5
    // builds the time-parameter frame.
    editor.SelectPage(1);
    EXPECT_TRUE(editor.Page(Form::pgPgmFreq)->isAncestorOf(editor.cbFreqID[5]));
    editor.SelectPage(5);
    EXPECT_NE(editor.Page(Form::pgAreaSimple)->findChild<TFrTimeParamsBasisModel *>(), nullptr);
    // The collector comes from a factory and is not owned by this test, so the setting is taken
    // back; later editors would otherwise open with the other order.
    collector->SetWindowCleaningFirstPriority(false);

    // F1 names the window's help topic.
    editor.show();
    QTest::keyClick(&editor, Qt::Key_F1);
    EXPECT_TRUE(QTest::qWaitFor([] {
        // Qt shows the help text in a top-level window of a class it does not make public, so the
        // window is found by its class name. It may appear a little later, hence the wait of up to
        // a second.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && QLatin1String(w->metaObject()->className()) == QLatin1String("QWhatsThat"))
                return true;
        return false;
    }, 1000));
    // The help window belongs to the application, not to the editor, and would otherwise stay open
    // for the next test.
    QWhatsThis::hideText();
}

TEST_F(BasisModelPages, TwoWindowRowsOfFourTimesAYearMakeOneRowOfTheirSummedTime)
{
    auto editor = newEditor();
    calc::TCalcModel &m = editor->CalcModel();
    // Two separate rows of the same object with amounts 1 and 3 but the same frequency. Grouped by
    // frequency they make one line.
    for (double amount : {1.0, 3.0}) {
        calc::TCalcElements &rows = m.GetElements();
        // Called in each pass, so the two rows get different numbers.
        rows.NextNewRecID();
        calc::TElementInput in;
        in.DBType = TDBType::dbBasisModel;
        in.ItemType = TItemType::itObject;
        in.ObjectType = TObjectType::otWindow;
        in.IDText = QStringLiteral("PANE");
        in.New = true;
        in.OID = rows.GetNewRecCounter();
        in.RelationIndex = 0;
        in.Amount = amount;
        in.UseLocalFreq = true;
        // No period type with the number 4 stands for four times a year, and the table shows it as
        // "4".
        in.LocFreqPeriodType = TFreqPeriodType::fptNoPeriodType;
        in.LocFreqMultiDiv = 4;
        in.LocPeriodType = TPeriodType::ptPeriod1;
        rows.AddElement(in);
    }
    // The table takes its times from calculated rows, so the calculation has to come before the
    // table is filled.
    m.Recalculate(true);
    editor->FillWindowFrequencies();
    QTreeWidget *table = editor->tgWPResults;
    // One frequency row and the total. Without the grouping there would be three.
    ASSERT_EQ(table->topLevelItemCount(), 2);
    EXPECT_EQ(table->topLevelItem(0)->text(0), QStringLiteral("4"));
    EXPECT_EQ(table->topLevelItem(1)->text(0), QStringLiteral("Total"));
    // With a single frequency, its time must equal the total. This fails if only one of the two
    // rows is counted.
    EXPECT_EQ(table->topLevelItem(0)->text(2), table->topLevelItem(1)->text(2));
    // The two time columns must differ; equal texts would mean that one figure was written twice
    // or that both are zero.
    EXPECT_NE(table->topLevelItem(0)->text(1), table->topLevelItem(0)->text(2));
}

TEST_F(BasisModelPages, ParametersSwitchesAndNIRReachTheModelUnlessLoadingAndAreStored)
{
    auto editor = shownEditor(model(0));
    calc::TCalcModel &m = editor->CalcModel();
    // The boxes count from 0, the parameters from 1, so this value and the text below belong to
    // parameter 3.
    editor->BM_PStdValue[2]->SetValue(4);
    editor->cbParameterText[2]->setEditText(QStringLiteral("Desks"));
    EXPECT_DOUBLE_EQ(m.GetParamValue(3), 4);
    EXPECT_EQ(m.GetParamText(3), QStringLiteral("Desks"));
    {
        // While this object lives the fields can change without reaching the model: it keeps 4 and
        // its object-based time, which the fixture switched on.
        Form::TLoading loading(*editor);
        editor->BM_PStdValue[2]->SetValue(9);
        editor->cbCalcObjectBasedTime->setChecked(false);
    }
    EXPECT_DOUBLE_EQ(m.GetParamValue(3), 4);
    EXPECT_TRUE(m.GetCalcObjectBasedTime());
    // The fields now differ from the model, because the loading block changed only them. Both are
    // set back so that the later steps start from equal values.
    editor->cbCalcObjectBasedTime->setChecked(true);
    editor->BM_PStdValue[2]->SetValue(4);

    // New-model defaults, then each switch writes its model input.
    auto fresh = newEditor();
    for (QCheckBox *box : fresh->cboxInclDailyFreqInPeriod)
        EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(fresh->cbCalcAreaBasedTime->isChecked());
    EXPECT_FALSE(fresh->cbCalcObjectsAreaBased->isChecked());
    // Switched on first because a check box reports only a real change: setting false on a box
    // that is already off would not call the editor, and the check would prove nothing.
    editor->cbCalcAreaBasedTime->setChecked(true);
    editor->cbCalcSimpleBasedTime->setChecked(true);
    editor->cboxInclDailyFreqInPeriod[1]->setChecked(true);
    const std::pair<QCheckBox *, std::function<bool()>> switches[] = {
        {editor->cbCalcAreaBasedTime, [&] { return m.GetCalcAreaBasedTime(); }},
        {editor->cbCalcObjectBasedTime, [&] { return m.GetCalcObjectBasedTime(); }},
        {editor->cbCalcSimpleBasedTime, [&] { return m.GetCalcSimpleBasedTime(); }},
        {editor->cboxInclDailyFreqInPeriod[1], [&] { return m.GetInclDailyFreqsP2(); }}};
    for (const auto &[box, read] : switches) {
        box->setChecked(false);
        EXPECT_FALSE(read()) << box->objectName().toStdString();
    }
    // Tried in the other direction, from off to on, so that one of the stored switches comes back
    // as true.
    editor->cbCalcObjectsAreaBased->setChecked(true);
    EXPECT_TRUE(m.GetCalcObjectsAreaBased());

    // An ID that no NIR entry has; the text box says so instead of staying empty.
    editor->cbNIR[0]->setText(QStringLiteral("N9"));
    EXPECT_EQ(editor->edNIRText[0]->text(), QStringLiteral("<< None existing >>"));
    editor->cbNIRInfo[1]->setEditText(QStringLiteral("Dry"));

    TBasisModel *stored = model(0);
    editor->StoreBasisModel(stored);
    db.List->Update(nullptr);
    logOn();
    TBasisModel *back = model(0);
    EXPECT_DOUBLE_EQ(back->GetParameterInfo()->GetParameterValue(3), 4);
    EXPECT_EQ(back->GetParameterTextInfo()->GetParameterText(3), QStringLiteral("Desks"));
    // The switches are read back after the log-on: the four turned off are false, COAB alone is
    // true.
    EXPECT_FALSE(back->GetCABT());
    EXPECT_FALSE(back->GetCOBT());
    EXPECT_FALSE(back->GetCSBT());
    EXPECT_TRUE(back->GetCOAB());
    EXPECT_FALSE(back->GetIDFIP2());
    EXPECT_EQ(back->GetNIRInfoTextSecondary(), QStringLiteral("Dry"));

    // Entering a text box offers the texts stored so far.
    auto next = newEditor();
    // Other boxes are entered than the ones typed into, 7 instead of 2 and 0 instead of 1. The
    // offered texts are thus shared between the boxes of a kind.
    for (QComboBox *box : {next->cbParameterText[7], next->cbNIRInfo[0]}) {
        QFocusEvent in(QEvent::FocusIn);
        // The list is filled when the box gets the focus. The event is sent directly, so the
        // editor need not be shown.
        QApplication::sendEvent(box, &in);
    }
    EXPECT_NE(next->cbParameterText[7]->findText(QStringLiteral("Desks")), -1);
    EXPECT_NE(next->cbNIRInfo[0]->findText(QStringLiteral("Dry")), -1);

    // The last step closes the circle: what was stored is loaded into a new editor and must stand
    // in its fields.
    Form shown(nullptr, basisSet, TFormMode::fmUpdate);
    shown.CalcModel().LoadBasisModel(back);
    shown.ShowBasisModel(back);
    EXPECT_DOUBLE_EQ(shown.BM_PStdValue[2]->GetValue(), 4);
    EXPECT_FALSE(shown.cbCalcAreaBasedTime->isChecked());
    EXPECT_FALSE(shown.cboxInclDailyFreqInPeriod[1]->isChecked());
    EXPECT_EQ(shown.cbNIRInfo[1]->currentText(), QStringLiteral("Dry"));
}

// Follows a new model through the frame with the floor and the service profile typed as IDs, then
// through the list, the rows and a second editor. It joins what the other tests check one by one.
TEST_F(BasisModelPages, ANewRoomModelWithAFloorAndAServiceProfileIsConfirmedWithItsSums)
{
    serviceProfile();
    floorType("PVC");
    auto list = std::make_unique<TFrameBasisModels>();
    list->SetBasisSetAndCustomer(basisSet, customer);
    list->RunModal = [](QDialog &Dialog) {
        auto &editor = dynamic_cast<Form &>(Dialog);
        editor.BM_ID->setText(QStringLiteral("R25"));
        editor.BM_Name->setText(QStringLiteral("Office 25"));
        editor.BM_Area->setText(QStringLiteral("25"));
        // Only the IDs are typed. The floor fills its methods and the profile its frequencies and
        // programmes, and these derived values are what is checked after the log-on.
        editor.cbFloor->setText(QStringLiteral("PVC"));
        editor.cbServProf->setText(QStringLiteral("S1"));
        EXPECT_TRUE(editor.btnOK->isEnabled());
        return int(QDialog::Accepted);
    };
    list->NewItem();
    db.List->Update(nullptr);
    QTreeWidgetItem *row = nullptr;
    for (int i = 0; i < list->lvList->topLevelItemCount(); ++i)
        if (list->lvList->topLevelItem(i)->text(TFrameBasisModels::colID) == QStringLiteral("R25"))
            row = list->lvList->topLevelItem(i);
    // Stops the test here when the new row is missing, since the lines below read its cells.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(TFrameBasisModels::colArea), QStringLiteral("25.00"));
    const TPeriodType periods[] = {TPeriodType::ptPeriod1, TPeriodType::ptPeriod1Trim, TPeriodType::ptPeriod2,
                                   TPeriodType::ptPeriod2Trim, TPeriodType::ptPeriod3, TPeriodType::ptPeriod3Trim};
    // Column colTP1 + s belongs to entry s, so the array has to keep the order of the columns.
    // Both sides are texts with two decimals.
    for (int s = 0; s < 6; ++s)
        EXPECT_EQ(row->text(TFrameBasisModels::colTP1 + s), QString::number(storedTime(model(QStringLiteral("R25")), periods[s]), 'f', 2)) << s;
    logOn();
    TBasisModel *made = model(QStringLiteral("R25"));
    ASSERT_NE(made, nullptr);
    EXPECT_DOUBLE_EQ(made->GetArea(), 25);
    EXPECT_EQ(made->GetServiceInfo()->GetServiceProfile()->GetUserID(), QStringLiteral("S1"));
    EXPECT_EQ(made->GetServiceInfo()->FreqProfileID(TObjectType::otFloor), QStringLiteral("F1"));
    EXPECT_EQ(made->GetProgramInfo()->GetPgmP1(), QStringLiteral("A"));
    TFloorRelation *floor = made->GetFloorRelation();
    ASSERT_NE(floor, nullptr);
    // The relation can exist without a floor behind it, so both pointers are checked before the ID
    // is read.
    ASSERT_NE(floor->GetRelation(), nullptr);
    EXPECT_EQ(floor->GetRelation()->GetUserID(), QStringLiteral("PVC"));

    auto reopened = std::make_unique<TFrameBasisModels>();
    reopened->SetBasisSetAndCustomer(basisSet, customer);
    int shown = 0;
    reopened->RunModal = [&](QDialog &Dialog) {
        auto &editor = dynamic_cast<Form &>(Dialog);
        ++shown;
        EXPECT_EQ(editor.cbFloor->text(), QStringLiteral("PVC"));
        EXPECT_EQ(editor.eFloor_TXT->text(), QStringLiteral("Floor PVC"));
        // The ID of the method in slot 0: the first method box shows what the floor PVC supplied
        // when the model was entered.
        EXPECT_EQ(editor.cbFloorMethod[0]->text(), QStringLiteral("PVCS0"));
        EXPECT_EQ(editor.cbFreqID[0]->text(), QStringLiteral("F1"));
        return int(QDialog::Rejected);
    };
    reopened->SelectObject(made);
    reopened->EditItem();
    // Proves that the editor opened at all; the checks in the function above run only then.
    EXPECT_EQ(shown, 1);
}

} // namespace
} // namespace kv::test

namespace kv::test {
namespace {

// Saves each page of the editor over a filled model as a picture when KALVORA_SHOT_DIR is set
// (a look at the layout; nothing is compared).
TEST_F(BasisModelPages, EachPageCanBePicturedWithTheFixturesData)
{
    const QString dir = qEnvironmentVariable("KALVORA_SHOT_DIR");
    // Skipped before any data is built, so an ordinary run without the variable costs only the
    // set-up of the fixture.
    if (dir.isEmpty())
        GTEST_SKIP() << "KALVORA_SHOT_DIR not set";
    serviceProfile();
    floorType("PVC");
    Form editor(nullptr, basisSet, TFormMode::fmAdd);
    editor.ClearFields();
    editor.BM_ID->setText(QStringLiteral("R25"));
    editor.BM_Name->setText(QStringLiteral("Office 25"));
    editor.BM_Area->setText(QStringLiteral("25"));
    editor.cbFloor->setText(QStringLiteral("PVC"));
    editor.cbServProf->setText(QStringLiteral("S1"));
    // A window of 2 by 1.5, so the windows page shows a derived area and circumference and not
    // empty boxes.
    editor.fnWindowsLength->SetValue(2);
    editor.fnWindowsWidth->SetValue(1.5);
    editor.resize(900, 650);
    editor.show();
    // Takes the first five tabs by their place, which gives the files basis-model-page-0.png to
    // basis-model-page-4.png.
    for (int page = 0; page < 5; ++page) {
        editor.SelectPage(page);
        // Lets the page just selected be laid out and painted before it is grabbed.
        QApplication::processEvents();
        // Saving does not create the directory; if it is missing or cannot be written to, save()
        // returns false and the test fails.
        EXPECT_TRUE(editor.grab().save(QStringLiteral("%1/basis-model-page-%2.png").arg(dir).arg(page)));
    }
}

} // namespace
} // namespace kv::test
