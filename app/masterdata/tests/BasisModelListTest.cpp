// The basis-model editor and list frame over a customer's basis set on SQLite: a new model made
// through the editor is stored with its object and sums and shows them after a new log-on;
// Page Down browses; the header rules; batch assignment, copying object details, the usage
// columns, the type texts, and a read-only user who can write nothing.

#include "app/calc/UCalcElements.h"
#include "app/calc/UCalcModel.h"
#include "app/components/values/NumEdit.h"
#include "app/components/values/ShowTime.h"
#include "app/masterdata/FraBasisModels.h"
#include "app/masterdata/FrmBasisModel.h"
#include "app/masterdata/FrmBasisModels.h"
#include "app/masterdata/tests/BasisModelFixture.h"
#include "domain/planning/AltCalcInfos.h"
#include "domain/timestandards/RoomGrps.h"
#include "persistence/mappers/tests/SqliteWriteCounter.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace kv::test {
namespace {

using F = TFrameBasisModels;

// Adds scripted prompts and list helpers to the stored room customer. No dialog waits for a
// person: a test puts a function in the frame's RunModal, which fills the dialog and returns the
// result it would have closed with. Edits reach the rows with db.List->Update(nullptr), and
// logOn() then reads everything anew. After it, models have to be fetched again through model(),
// and a new frame is needed to show the new objects.
class BasisModelList : public BasisModelTest {
protected:
    void SetUp() override
    {
        // The base builds the customer and logs on first; a frame made later in the test body
        // finds both the data and the prompt port ready.
        BasisModelTest::SetUp();
        SetPromptPort(&prompt);
    }
    void TearDown() override
    {
        // The port holds the address of a member of this fixture, so it is cleared before the
        // fixture and its prompt go away.
        SetPromptPort(nullptr);
        BasisModelTest::TearDown();
    }
    // Takes basisSet and customer as they are at the call, so a frame made before logOn() still
    // shows the earlier objects.
    std::unique_ptr<TFrameBasisModels> frame()
    {
        auto f = std::make_unique<TFrameBasisModels>();
        f->SetBasisSetAndCustomer(basisSet, customer);
        return f;
    }
    // Finds a row by the text of its ID column, so it also proves what the list displays. The
    // result is nullptr when no row has the ID; callers check it before reading cells.
    static QTreeWidgetItem *row(TFrameBasisModels &Frame, const QString &UserID)
    {
        for (int i = 0; i < Frame.lvList->topLevelItemCount(); ++i)
            if (Frame.lvList->topLevelItem(i)->text(F::colID) == UserID)
                return Frame.lvList->topLevelItem(i);
        return nullptr;
    }
    // Replaces the selection by the given rows, counted from 0. Each index must name an existing
    // row, because the item is used without a check. The current item is not set here; a test that
    // depends on it sets it itself.
    static void select(TFrameBasisModels &Frame, std::initializer_list<int> Rows)
    {
        Frame.lvList->clearSelection();
        for (int r : Rows)
            Frame.lvList->topLevelItem(r)->setSelected(true);
    }
    // An object row of the model's own kind, as "Object Details" adds one.
    static void addDesk(calc::TCalcModel &Model, double Amount)
    {
        calc::TCalcElements &rows = Model.GetElements();
        // The counter has to move on before it is read for in.OID below, otherwise the new row
        // would carry the number handed out before.
        rows.NextNewRecID();
        calc::TElementInput in;
        in.DBType = TDBType::dbBasisModel;
        in.ItemType = TItemType::itObject;
        in.ObjectType = TObjectType::otInventory;
        in.IDText = QStringLiteral("DESK");
        in.New = true;
        in.OID = rows.GetNewRecCounter();
        in.RelationIndex = 0;
        in.Amount = Amount;
        // The row brings its own frequency, once daily in period 1, so it yields time even in a
        // model without any frequency profile.
        in.UseLocalFreq = true;
        in.LocFreqPeriodType = TFreqPeriodType::fptDaily;
        in.LocFreqMultiDiv = 1;
        in.LocPeriodType = TPeriodType::ptPeriod1;
        rows.AddElement(in);
        // Adding a row alone is not relied on to change the sums; the recalculation makes the desk
        // count in what the editor shows next.
        Model.Recalculate(true);
    }
    // The frame's time text of a stored sum.
    static QString timeText(TBasisModel &Model, TPeriodType Period)
    {
        // Two decimals, as in the list's cells: the tests compare texts, so a sum of 1.5 has to
        // read "1.50" here too.
        return QString::number(Model.GetSumList()->GetTime(TObjectType::otAllObjects, TWorkType::wtAllTypes, Period), 'f', 2);
    }
    TRoomGrp *newRoomGroup(const char *UserID)
    {
        auto *group = static_cast<TRoomGrp *>(basisSet->GetRoomGrpList()->Add());
        group->SetUserID(QLatin1String(UserID));
        group->SetText(QStringLiteral("Group %1").arg(QLatin1String(UserID)));
        // Stored at once, so the group has its row before a model refers to it, and its insert is
        // over before a test starts counting writes. For "G1" the text becomes "Group G1", which
        // the batch prompt shows.
        db.List->Update(nullptr);
        return group;
    }

    // Answers are laid in by the test before the action, Shown keeps the prompts that came up, and
    // DefaultResult serves a test that lays in no answers.
    TScriptedPrompt prompt;
};

// Goes the whole way twice: a new model is entered, confirmed and stored, then read back after a
// log-on and opened in a second editor. The time is compared at each stage, so a sum that is only
// right on screen does not pass.
TEST_F(BasisModelList, ANewRoomModelIsStoredWithItsObjectAndSumsAndShownAgainAfterLogOn)
{
    auto list = frame();
    // The hook is set on the editor as it is created, so ObjectDetails() in the modal step below
    // ends in addDesk with 2 desks instead of a further window.
    list->OnEditorCreated = [](TBasisModelForm &Editor) {
        Editor.OnObjectDetails = [](calc::TCalcModel &Model) { addDesk(Model, 2); };
    };
    list->RunModal = [](QDialog &Dialog) {
        auto &editor = dynamic_cast<TBasisModelForm &>(Dialog);
        editor.BM_ID->setText(QStringLiteral("R25"));
        editor.BM_Name->setText(QStringLiteral("Office 25"));
        // Setting the text moves no focus, so leaving the name box is played by this call. It
        // copies the name into the short name, which is read back after the log-on.
        editor.NameExit();
        editor.BM_Area->setText(QStringLiteral("25"));
        editor.ObjectDetails();
        EXPECT_GT(editor.stSum[0]->GetValue(), 0);
        EXPECT_TRUE(editor.btnOK->isEnabled());
        return int(QDialog::Accepted);
    };
    list->NewItem();
    db.List->Update(nullptr);
    QTreeWidgetItem *item = row(*list, QStringLiteral("R25"));
    ASSERT_NE(item, nullptr);
    TBasisModel *made = model(QStringLiteral("R25"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(item->text(F::colArea), QStringLiteral("25.00"));
    EXPECT_GT(storedTime(made), 0);
    // The order must be that of the list's time columns: entry s is compared with column colTP1 +
    // s, each period followed by its trim value.
    const TPeriodType periods[] = {TPeriodType::ptPeriod1, TPeriodType::ptPeriod1Trim, TPeriodType::ptPeriod2,
                                   TPeriodType::ptPeriod2Trim, TPeriodType::ptPeriod3, TPeriodType::ptPeriod3Trim};
    for (int s = 0; s < 6; ++s)
        EXPECT_EQ(item->text(F::colTP1 + s), timeText(*made, periods[s])) << s;
    // Kept as a number, because the model it came from is replaced at the log-on.
    const double time = storedTime(made);

    logOn();
    made = model(QStringLiteral("R25"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetShortName(), QStringLiteral("Office 25"));
    // The level type was not touched in the editor, so this is the default a new model is stored
    // with.
    EXPECT_EQ(made->GetLevelType(), TLevelType::ltRoom);
    EXPECT_DOUBLE_EQ(storedTime(made), time);
    EXPECT_EQ(made->ObjectRelationList(TObjectType::otInventory)->GetCount(), 1);
    auto reopened = frame();
    int shown = 0;
    reopened->RunModal = [&](QDialog &Dialog) {
        auto &editor = dynamic_cast<TBasisModelForm &>(Dialog);
        ++shown;
        EXPECT_EQ(editor.BM_ID->text(), QStringLiteral("R25"));
        EXPECT_DOUBLE_EQ(editor.BM_Area->GetValueM2(), 25);
        EXPECT_DOUBLE_EQ(editor.stSum[0]->GetValue(), time);
        // Rejected closes the second editor without storing; this pass only looks.
        return int(QDialog::Rejected);
    };
    reopened->SelectObject(made);
    reopened->EditItem();
    // The expectations inside the function count only if it ran. Without this line an editor that
    // did not open would pass unnoticed.
    EXPECT_EQ(shown, 1);
}

// RunModal is called once for each row visited. Page Down on M1 and M2 leads to another call with
// the next model; on M3 no fourth call follows, and all three names must have been stored on the
// way.
TEST_F(BasisModelList, PageDownStoresAndMovesOnAndOnTheLastRowStoresAndCloses)
{
    auto list = frame();
    QStringList visited;
    list->RunModal = [&](QDialog &Dialog) {
        auto &editor = dynamic_cast<TBasisModelForm &>(Dialog);
        visited << editor.BM_ID->text();
        // The ID was appended just before, so the size is already 1 for M1, and its name becomes
        // "Browsed 1". The check at the end therefore expects i + 1 for model i.
        editor.BM_Name->setText(QStringLiteral("Browsed %1").arg(visited.size()));
        editor.show();
        // The release of the key is sent, not a full click. The result it leaves in the dialog is
        // returned below and tells the frame how to go on.
        QTest::keyRelease(&editor, Qt::Key_PageDown);
        return editor.result();
    };
    select(*list, {0});
    // Selection and current item are separate in a tree widget, so both are put on the first row
    // before the editor opens.
    list->lvList->setCurrentItem(list->lvList->topLevelItem(0));
    list->EditItem();
    EXPECT_EQ(visited, (QStringList{QStringLiteral("M1"), QStringLiteral("M2"), QStringLiteral("M3")}));
    db.List->Update(nullptr);
    logOn();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(model(i)->GetText(), QStringLiteral("Browsed %1").arg(i + 1));
}

TEST_F(BasisModelList, TheHeaderRulesOfIDNameShortNameAndLevelType)
{
    TBasisModelForm editor(nullptr, basisSet, TFormMode::fmAdd);
    editor.ClearFields();
    editor.BM_Name->setText(QStringLiteral("Name"));
    // The box turns the text into capitals, so "m1" meets the fixture's M1 and counts as taken. An
    // ID therefore cannot be made unique by its case.
    editor.BM_ID->setText(QStringLiteral("m1"));
    EXPECT_EQ(editor.BM_ID->text(), QStringLiteral("M1"));
    EXPECT_FALSE(editor.btnOK->isEnabled()) << "a taken ID";
    editor.BM_ID->setText(QStringLiteral("M9"));
    EXPECT_TRUE(editor.btnOK->isEnabled());
    editor.BM_Name->clear();
    EXPECT_FALSE(editor.btnOK->isEnabled());

    // The limit for taking the name over as short name lies at 20 characters: 20 fill the box, 21
    // leave it empty.
    for (const auto &[name, filled] : {std::pair{QString(20, QLatin1Char('n')), true}, std::pair{QString(21, QLatin1Char('n')), false}}) {
        // Emptied for each pass; otherwise the 20 letters of the first pass would still stand
        // there when the name of 21 is tried.
        editor.BM_ShortName->clear();
        editor.BM_Name->setText(name);
        editor.NameExit();
        EXPECT_EQ(editor.BM_ShortName->text().isEmpty(), !filled) << name.size();
    }

    TBasisModel *stored = model(0);
    stored->SetText(QStringLiteral("Stored"));
    // The level is set by number to show that 3 appears as "Room" and that storing the editor
    // writes ltRoom back.
    stored->SetLevelType(TLevelType(3));
    db.List->Update(nullptr);
    TBasisModelForm edit(nullptr, basisSet, TFormMode::fmUpdate);
    edit.ShowBasisModel(stored);
    EXPECT_EQ(edit.BM_LevelType->currentText(), QStringLiteral("Room"));
    EXPECT_TRUE(edit.btnOK->isEnabled()) << "the own ID is no taken ID";
    edit.StoreBasisModel(stored);
    db.List->Update(nullptr);
    logOn();
    EXPECT_EQ(model(0)->GetLevelType(), TLevelType::ltRoom);
}

TEST_F(BasisModelList, HeaderFieldsWriteTheModelOnlyWhenNotLoading)
{
    TBasisModelForm editor(nullptr, basisSet, TFormMode::fmAdd);
    editor.ClearFields();
    calc::TCalcModel &m = editor.CalcModel();
    // Each box is paired with a reader of the model value it feeds. The area box stands twice
    // because one entry has to reach two values, the net area and the BM one.
    const std::tuple<components::TZVRNumEdit *, std::function<double()>> fields[] = {
        {editor.BM_Area, [&] { return m.GetAreaNetto(); }},
        {editor.BM_Area, [&] { return m.GetAreaNettoBM(); }},
        {editor.BM_Circumference, [&] { return m.GetCircumference(); }},
        {editor.BM_Height, [&] { return m.GetHeight(); }}};
    for (const auto &[edit, read] : fields) {
        edit->setText(QStringLiteral("12.5"));
        EXPECT_DOUBLE_EQ(read(), 12.5) << edit->objectName().toStdString();
        {
            // While this object lives the editor counts as loading, so 3 stays in the box and the
            // model keeps 12.5. The block ends before the next pass, where typing has to reach the
            // model again.
            TBasisModelForm::TLoading loading(editor);
            edit->setText(QStringLiteral("3"));
        }
        EXPECT_DOUBLE_EQ(read(), 12.5) << edit->objectName().toStdString();
    }
    editor.BM_FurnishLevel->setValue(8);
    EXPECT_EQ(m.GetFurnishLevel(), 8);
}

TEST_F(BasisModelList, BatchAssignmentAnsweredNoThenYesToAllChangesTheSecondAndThird)
{
    TRoomGrp *group = newRoomGroup("G1");
    auto list = frame();
    select(*list, {0, 1, 2});
    // The first answer refuses M1. The second accepts M2 and covers the rest, so M3 is changed
    // without a prompt and only two prompts are shown for three models.
    prompt.Answers = {TModalResult::mrNo, TModalResult::mrYesToAll};
    list->AssignRoomGroup(group);
    ASSERT_EQ(prompt.Shown.size(), 2);
    // Only the start is compared, up to the ID of the first target. "1/3" is the place of this
    // target among the selected models.
    EXPECT_TRUE(prompt.Shown[0].Text.startsWith(
        QStringLiteral("More than one basismodel are selected as reciever of selected room group.\r\n\r\n1/3\r\n"
                       "Assign Room Group:  G1 Group G1\r\nTo Basismodel:  M1  ")))
        << prompt.Shown[0].Text.toStdString();
    db.List->Update(nullptr);
    logOn();
    // A model without a group gives an empty text, so the refused M1 can be compared like the
    // others.
    const auto groupOf = [](TBasisModel *M) { return M->GetRoomGrp() ? M->GetRoomGrp()->GetUserID() : QString(); };
    EXPECT_EQ(groupOf(model(0)), QString());
    EXPECT_EQ(groupOf(model(1)), QStringLiteral("G1"));
    EXPECT_EQ(groupOf(model(2)), QStringLiteral("G1"));
}

TEST_F(BasisModelList, CopyingANegativeLineReducesOrDeletesTheTargetsLines)
{
    // M1 (the source) takes 3 desks away; M2 has 5, M3 has 3.
    const double amounts[] = {-3, 5, 3};
    for (int i = 0; i < 3; ++i) {
        auto *desk = static_cast<TBaseRelation *>(model(i)->ObjectRelationList(TObjectType::otInventory)->GetItem(0));
        desk->SetAmount(amounts[i]);
        model(i)->SetLevelType(TLevelType::ltRoom);
    }
    db.List->Update(nullptr);
    auto list = frame();
    select(*list, {1, 2});
    // The dialog run here is the picker for the source. Its first row, M1, is chosen; an empty
    // list would hand over nullptr instead of reading a missing row.
    list->RunModal = [](QDialog &Dialog) {
        auto &picker = dynamic_cast<TFormBasisModels &>(Dialog);
        picker.SelectBasisModel(picker.FrameBasisModels->lvList->topLevelItemCount() ? static_cast<TBasisModel *>(
                                    TFrameStdList::ObjectOf(picker.FrameBasisModels->lvList->topLevelItem(0)))
                                                                                     : nullptr);
        return int(QDialog::Accepted);
    };
    prompt.Answers = {TModalResult::mrYesToAll};
    list->CopyObjectDetails();
    // One "yes to all" answers for both targets, so a second prompt would mean that the answer was
    // not carried over.
    EXPECT_EQ(prompt.Shown.size(), 1);
    db.List->Update(nullptr);
    logOn();
    TRelationList *second = model(1)->ObjectRelationList(TObjectType::otInventory);
    ASSERT_EQ(second->GetCount(), 1);
    EXPECT_EQ(static_cast<TBaseRelation *>(second->GetItem(0))->GetAmount(), 2);
    EXPECT_EQ(model(2)->ObjectRelationList(TObjectType::otInventory)->GetCount(), 0);
}

// The picker starts on the caller's model, else on the first row; Home reaching the window brings
// that row into view from the first column and keeps it chosen.
TEST_F(BasisModelList, TheBasisModelsWindowStartsOnTheCallersModelOrTheFirstRow)
{
    // Two passes: without a preselected model the first row is expected, with M3 preselected that
    // one.
    for (TBasisModel *preselected : {static_cast<TBasisModel *>(nullptr), model(2)}) {
        SCOPED_TRACE(preselected ? "preselected" : "none");
        TFormBasisModels window;
        window.SetBasisModelList(basisSet->GetBasisModelList());
        window.SetSelectionMode();
        // Small on purpose: the columns must not fit, or there would be nothing to scroll and Home
        // could not be seen to work.
        window.resize(320, 140);
        if (preselected)
            window.SelectBasisModel(preselected);
        window.show();
        QTreeWidget *list = window.FrameBasisModels->lvList;
        TBasisModel *expected = preselected ? preselected : model(0);
        EXPECT_EQ(TFrameStdList::ObjectOf(list->currentItem()), expected);
        EXPECT_EQ(window.GetSelectedBasisModels(), std::vector<TBasisModel *>{expected});

        QScrollBar *across = list->horizontalScrollBar();
        ASSERT_GT(across->maximum(), 0) << "the columns are wider than the window";
        EXPECT_EQ(across->value(), 0);
        across->setValue(across->maximum());
        // Scrolls to the end away from the chosen row: to the first row when M3 is chosen, to the
        // last when M1 is. Home then has to bring the row back in both directions.
        list->scrollToItem(list->topLevelItem(preselected ? 0 : list->topLevelItemCount() - 1));
        // The key goes to the window, not to the list, so the window itself has to pass it on.
        QTest::keyClick(&window, Qt::Key_Home);
        EXPECT_EQ(across->value(), 0);
        // The row is wider than the list: its start, with the first column, is what comes into view.
        const QRect row = list->visualItemRect(list->currentItem());
        EXPECT_TRUE(list->viewport()->rect().contains(QPoint(row.left() + 1, row.center().y())));
        EXPECT_EQ(TFrameStdList::ObjectOf(list->currentItem()), expected);
        EXPECT_EQ(window.GetSelectedBasisModels(), std::vector<TBasisModel *>{expected});
    }
}

// "Dev. options" sits 7 pixels below the button panel, whole, for every set of buttons: the list's,
// the picker's, and a set changed while the frame shows.
TEST_F(BasisModelList, TheDeveloperButtonShowsWholeBelowTheButtonPanel)
{
    using B = TFrameStdList::TStdButton;
    struct TCase {
        const char *Name;
        std::function<void(TFrameBasisModels &)> Setup;
    };
    const TCase cases[] = {
        {"list", [](TFrameBasisModels &) {}},
        {"picker", [](TFrameBasisModels &Frame) { Frame.SetupAsPicker(false); }},
        {"window", [](TFrameBasisModels &Frame) { Frame.SetButtons({B::sbNew, B::sbEdit, B::sbDelete, B::sbSelect, B::sbClose}); }},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        // Each button set is tried twice, because a layout that is right at the first showing need
        // not follow when the buttons change later.
        for (const bool changedWhileShown : {false, true}) {
            SCOPED_TRACE(changedWhileShown ? "changed while shown" : "before showing");
            std::unique_ptr<TFrameBasisModels> f = frame();
            f->resize(640, 360);
            if (!changedWhileShown)
                c.Setup(*f);
            f->show();
            // Positions are read only once the window is exposed; before that the layout may not
            // have been carried out.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
            if (changedWhileShown)
                c.Setup(*f);
            QToolButton *dev = f->btnDevOptions;
            ASSERT_TRUE(dev->isVisible());
            // Both rectangles are mapped into the frame's coordinates, as positions within
            // different parents could not be compared.
            const QRect panel(f->pnButtons->mapTo(f.get(), QPoint()), f->pnButtons->size());
            const QRect button(dev->mapTo(f.get(), QPoint()), dev->size());
            // Top plus height is used because QRect::bottom() lies one pixel higher. A panel
            // starting at 10 and 100 high puts the button at 117.
            EXPECT_EQ(button.top(), panel.top() + panel.height() + 7);
            EXPECT_EQ(button.left(), f->btnSelection->mapTo(f.get(), QPoint()).x());
            EXPECT_EQ(dev->visibleRegion(), QRegion(dev->rect())) << "clipped by its parent";
        }
    }
}

TEST_F(BasisModelList, TheUsageColumnsAreTheCustomersCountsOfEachModel)
{
    auto list = frame();
    list->SetShowChart(true);
    ASSERT_EQ(list->lvList->topLevelItemCount(), 3);
    // Three groups of columns: active and inactive rooms together, active ones alone, inactive
    // ones alone. Room count and area alternate, so group k lies 2 * k columns further on.
    const TActives states[] = {{TActivities::acActive, TActivities::acInactive}, {TActivities::acActive}, {TActivities::acInactive}};
    int used = 0;
    for (int i = 0; i < 3; ++i) {
        QTreeWidgetItem *item = row(*list, model(i)->GetUserID());
        for (int k = 0; k < 3; ++k) {
            const int rooms = customer->GetAmountByBaseObject(model(i), states[k]);
            used += rooms;
            EXPECT_EQ(item->text(F::colTotalRooms + 2 * k), QString::number(rooms)) << i << "/" << k;
            EXPECT_EQ(item->text(F::colTotalArea + 2 * k),
                      QString::number(customer->GetAreaByBaseObject(model(i), states[k]), 'f', 2))
                << i << "/" << k;
        }
    }
    // At least one count must be above zero, otherwise the comparisons above would hold for a list
    // full of zeros.
    EXPECT_GT(used, 0);
    EXPECT_TRUE(list->lvList->isColumnHidden(F::colArea));
    EXPECT_FALSE(list->lvList->isColumnHidden(F::colTotalRooms));
    list->SetShowChart(false);
    EXPECT_FALSE(list->lvList->isColumnHidden(F::colArea));
    EXPECT_TRUE(list->lvList->isColumnHidden(F::colTotalRooms));
    // The area column was hidden in between and has to return with its width, not merely become
    // visible.
    EXPECT_EQ(list->lvList->columnWidth(F::colArea), 80);
}

TEST_F(BasisModelList, TypeTextsAndImagesFollowLevelTypeMarkersAndComment)
{
    TBasisModel &m = *model(0);
    struct TCase {
        TLevelType Type;
        bool AreaBasedObjects, AreaData;
        const char *Text;
        int Image;
    };
    // A level name is followed by its markers in brackets, joined by a slash. Room has no name of
    // its own but keeps the brackets; ltCountry gives neither name nor brackets, only "m/SF", and
    // image -1.
    const TCase cases[] = {{TLevelType::ltCustomer, true, false, "Customer (m/SF)", 6},
                           {TLevelType::ltRoom, false, false, "", 0},
                           {TLevelType::ltRoom, true, true, "(m/SF/_Char_Calculation_Area)", 0},
                           {TLevelType::ltFloor, false, true, "Floor_x (_Char_Calculation_Area)", 2},
                           {TLevelType::ltBuilding, false, false, "Building", 4},
                           {TLevelType::ltCountry, true, false, "m/SF", -1}};
    m.SetCABT(true);
    for (const TCase &c : cases) {
        m.SetLevelType(c.Type);
        m.SetCOAB(c.AreaBasedObjects);
        // An otherwise empty calculation model serves only to write the area data into m. A daily
        // time of 1 brings the area marker, 0 leaves it out.
        calc::TCalcModel area;
        area.GetAreaCalcInfo().SetValue(kv::TAltCalcInfo::avDailyP1Time, c.AreaData ? 1 : 0);
        area.SaveAreaCalcInfo(m);
        EXPECT_EQ(F::GetTypeText(m), QLatin1String(c.Text));
        EXPECT_EQ(F::GetImageIndex(m), c.Image);
    }
    m.SetLevelType(TLevelType::ltRoom);
    m.SetComment(QStringLiteral("note"));
    // With a comment the image of a room changes from 0 to 1.
    EXPECT_EQ(F::GetImageIndex(m), 1);
}

TEST_F(BasisModelList, AReadOnlyUserFindsEveryWritingEntryOffAndWritesNothing)
{
    TRoomGrp *group = newRoomGroup("G1");
    // The level is lowered before the frame is made, but after the group was stored with full
    // rights.
    rights->SetLevel(1);
    auto list = frame();
    select(*list, {0, 1});
    // Raised by hand, as the menus are not really opened; the entries are switched on or off when
    // a menu is about to show.
    list->pmStd->aboutToShow();
    list->pmDeveloper->aboutToShow();
    for (QAction *a : {list->acNew, list->EditDelete1, list->acRecalculate, list->acCopyObjectDetails, list->acRemoveDuplicates,
                       list->acReplace})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    for (QMenu *m : {list->miSetRoomGroup, list->miSetHygienicRoomType, list->miSetNIRProfile[0], list->miSetNIRProfile[1],
                     list->miSetNIRProfile[2], list->miSetAdditionalRequirement})
        EXPECT_FALSE(m->isEnabled()) << m->objectName().toStdString();
    EXPECT_TRUE(list->acEdit->isEnabled());
    EXPECT_EQ(list->acEdit->text(), QStringLiteral("Show"));

    int modals = 0;
    list->RunModal = [&](QDialog &Dialog) {
        ++modals;
        if (auto *editor = dynamic_cast<TBasisModelForm *>(&Dialog)) {
            EXPECT_FALSE(editor->btnOK->isEnabled());
            // The name is changed and the dialog accepted although OK is off. A frame relying on
            // the disabled button alone would write this text.
            editor->BM_Name->setText(QStringLiteral("changed"));
        }
        return int(QDialog::Accepted);
    };
    // Prompts would be agreed to, so a count of zero cannot come from a declined question.
    prompt.DefaultResult = TModalResult::mrYesToAll;
    // Counting begins here, after the set-up has written its rows, and the last Update below
    // flushes pending changes before the count is read.
    TSqliteWriteCounter writes(db.Connection());
    list->NewItem();
    list->AssignRoomGroup(group);
    list->CopyObjectDetails();
    list->RemoveObjectDuplicates();
    list->ReplaceObjectReferences();
    list->Recalculate();
    list->EditItem();
    db.List->Update(nullptr);
    EXPECT_EQ(writes.Writes(), 0) << writes.Log.constData();
    EXPECT_EQ(modals, 1) << "only Show opens";
}

} // namespace
} // namespace kv::test
