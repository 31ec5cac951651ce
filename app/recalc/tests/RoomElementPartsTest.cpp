// The element list window with the program's parts (not fakes) over the wall library on SQLite:
// a new object through the real object editor, and the factor window with the real frame.

#include "app/properties/elements/tests/ElementFixture.h"

#include "app/calc/FrmFactorInfo.h"
#include "app/calc/FrmRoomElementList.h"
#include "app/calc/CalcDisplay.h"
#include "app/components/grid/XLGrid.h"
#include "app/components/values/GridBox.h"
#include "app/components/values/ShowTime.h"
#include "app/properties/elements/FrmRoomElementObject.h"
#include "app/recalc/FrameFactorInfo.h"
#include "app/recalc/RecalcDoor.h"
#include "app/recalc/RoomElementParts.h"
#include "app/masterdata/FraBasisModels.h"
#include "app/masterdata/FrmBasisModels.h"
#include "domain/levels/ObjectRelations.h"
#include "domain/timestandards/BasisModels.h"
#include "platform/ui/Ports.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QTreeWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace kv::test {
namespace {

// Works the element list window together with the real TRoomElementParts, so its commands open the
// program's own dialogs. Those dialogs are modal and block the command, so a test first queues a
// zero timer; it fires in the dialog's event loop, finds the dialog as the active modal widget,
// operates it and closes it. Only then does the command return and the test compare the model's
// rows. The later tests need no dialog loop: they build the factor window or ask the recalculation
// door for the parts directly. Readable lets the model give out key figures.
class Readable : public calc::IKeyFigureAccess {
public:
    bool KeyFiguresReadable() const override { return true; }
};

class ProgramParts : public ElementLibrary {
protected:
    ProgramParts()
    {
        // The members already exist when the constructor body runs, so their addresses can be
        // handed out here.
        SetPromptPort(&prompts);
        model.SetKeyFigureAccess(&access);
    }
    // The destructor body runs before prompts is destroyed, so the port never points to a dead
    // object.
    ~ProgramParts() override { SetPromptPort(nullptr); }
    // Returns the row of the wall header, or -1 if the model has none; the caller passes it on
    // unchecked.
    int wallHeader()
    {
        for (int i = 0; i < rows().Count(); ++i)
            if (row(i).ItemType == TItemType::itHeader && row(i).ObjectType == TObjectType::otWall)
                return i;
        return -1;
    }

    TScriptedPrompt prompts;
    Readable access;
    TRoomElementParts parts;
};

TEST_F(ProgramParts, TheNewObjectCommandAddsTheRowsThroughTheObjectEditor)
{
    calc::TfrRoomElementList window(nullptr, false, false, model, parts);
    window.show();
    // The current row is set to the wall header first, as the new object is to appear among the
    // walls.
    window.Grid()->SetCurRow(wallHeader());
    bool seen = false;
    // Has to be queued before the key press, which does not return until the editor is closed. An
    // ASSERT in here leaves only the lambda, so the check of seen afterwards is what ends the test
    // if no editor came up.
    QTimer::singleShot(0, [&] {
        auto *editor = qobject_cast<elements::TFrRoomElementObject *>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        seen = true;
        EXPECT_EQ(editor->windowTitle(), QStringLiteral("Object"));
        editor->BMO_ID->setText(QStringLiteral("PANEL"));
        // The change handler is called by hand, so the test does not depend on setText()
        // triggering it.
        editor->BMO_IDChange();
        // Brings the object's method along, which is why a WIPE row is expected below the PANEL
        // row.
        editor->Data().IncludeMethods = 1;
        editor->bitbtnOK->click();
    });
    QTest::keyClick(window.Grid()->ClientView(), Qt::Key_Insert);
    ASSERT_TRUE(seen);
    EXPECT_EQ(wallRows(model), (QStringList{"1 PANEL ", "2 WIPE PANEL"}));
    // New rows are numbered downwards, and the object was added before its method. If the counter
    // stands at -2 after both, the method has -2 and the object -2 + 1 = -1.
    const int added = rows().IndexOfOID(rows().GetNewRecCounter() + 1);
    EXPECT_EQ(window.Grid()->CurRow(), added);
    EXPECT_EQ(row(added).NameText, QStringLiteral("Panel"));
    EXPECT_EQ(row(added).Time, 5); // the basis set's time set, looked up again after OK
}

// The basis-model list opens as a picker of room models only; the models picked with Ctrl held
// bring their wall lines in as new rows, the rows already there stay.
TEST_F(ProgramParts, TheBasisModelImportPicksRoomModelsInTheListAndAddsTheirLines)
{
    // Adds a basis model for one kind of level with a single wall line, which refers to its object
    // by user ID, and writes it to the database.
    const auto addModel = [&](const char *ID, TLevelType Level, TCustomObject *Line) {
        auto *m = static_cast<TBasisModel *>(basis->GetBasisModelList()->Add());
        m->SetUserID(QLatin1String(ID));
        m->SetLevelType(Level);
        auto *relation = static_cast<TBaseRelation *>(m->ObjectRelationList(TObjectType::otWall)->Add());
        relation->SetItemType(TItemType::itObject);
        relation->SetUserID(Line->GetUserID());
        relation->SetAmount(1);
        db.List->Update(nullptr);
        return m;
    };
    addModel("R1", TLevelType::ltRoom, board);
    // A floor model between the two room models; it must be missing from the picker's list.
    addModel("F1", TLevelType::ltFloor, panel);
    addModel("R2", TLevelType::ltRoom, tile);
    // One row is there before the import, so the test can tell adding from replacing.
    model.AddObjectElement(TObjectType::otWall, TPlanType::ptAllPlanTypes, TPeriodType::ptNone,
                           TFreqPeriodType::fptNoPeriodType, 0, false, TRoundType::rtNotRounded,
                           TParameterType::ptAmount, TParameterType::ptAmount, false, QString(), 1,
                           QStringLiteral("PANEL"));
    const QStringList before = wallRows(model);

    calc::TfrRoomElementList window(nullptr, false, false, model, parts);
    window.show();
    // Closing comes first because it must leave the rows as they were; after the selecting pass,
    // before would no longer fit.
    for (bool choose : {false, true}) {
        SCOPED_TRACE(choose ? "Select" : "Close");
        // Fresh for each pass. If the picker does not open, it stays empty and the comparison with
        // R1 and R2 fails.
        QStringList listed;
        QTimer::singleShot(0, [&] {
            auto *picker = qobject_cast<TFormBasisModels *>(QApplication::activeModalWidget());
            ASSERT_NE(picker, nullptr);
            QTreeWidget *list = picker->FrameBasisModels->lvList;
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                listed << static_cast<TBasisModel *>(TFrameStdList::ObjectOf(list->topLevelItem(i)))->GetUserID();
            if (!choose) {
                QTest::mouseClick(picker->FrameBasisModels->btnClose, Qt::LeftButton);
                // Nothing may be clicked after the close button, as the picker is on its way out.
                return;
            }
            for (int i = 0; i < list->topLevelItemCount(); ++i) {
                const QRect at = list->visualItemRect(list->topLevelItem(i));
                // The first click selects one model and the others are added with Ctrl; without it
                // each click would replace the selection and only R2 would be imported. The item
                // rectangles are in viewport coordinates, so the clicks go to the viewport.
                QTest::mouseClick(list->viewport(), Qt::LeftButton, i ? Qt::ControlModifier : Qt::NoModifier,
                                  at.center());
            }
            QTest::mouseClick(picker->FrameBasisModels->btnSelection, Qt::LeftButton);
        });
        window.acImportObjectsBM->trigger();
        EXPECT_EQ(listed, (QStringList{"R1", "R2"}));
        if (!choose)
            EXPECT_EQ(wallRows(model), before);
    }
    QStringList expected = before;
    expected << QStringLiteral("1 BOARD ") << QStringLiteral("1 TILE ");
    QStringList got = wallRows(model);
    // Both lists are sorted, so the test fixes which rows exist but not where the import puts
    // them.
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected);
    // Imported rows carry the basis model as their source.
    for (int i = 0; i < rows().Count(); ++i)
        if (row(i).IDText == QStringLiteral("BOARD") || row(i).IDText == QStringLiteral("TILE"))
            EXPECT_EQ(row(i).DBType, TDBType::dbBasisModel) << row(i).IDText.toStdString();
}

TEST_F(ProgramParts, TheFactorWindowShowsTheFrameForTheSelectedRow)
{
    const int at = model.AddObjectElement(TObjectType::otWall, TPlanType::ptAllPlanTypes, TPeriodType::ptNone,
                                          TFreqPeriodType::fptNoPeriodType, 0, false, TRoundType::rtNotRounded,
                                          TParameterType::ptAmount, TParameterType::ptAmount, false, QString(), 1,
                                          QStringLiteral("PANEL"));
    // Set before the window is built, so the frame can show it from the start.
    model.SetWorkSpeedCleaning(80);
    calc::TfrRoomElementList window(nullptr, false, false, model, parts);
    // The window is never shown or executed; constructing it is enough to get the frame filled for
    // the row.
    calc::TFormFactorInfo info(&window, at, model, parts);
    // The cast succeeds only if the parts supplied the real frame, which is the point of this
    // test.
    auto *frame = dynamic_cast<TFrameFactorInfo *>(info.Frame());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetModel(), &model);
    EXPECT_EQ(frame->GetElementIndex(), at);
    EXPECT_EQ(frame->Display(QStringLiteral("vfWorkspeedValue"))->text(), QStringLiteral("80"));
}

TEST_F(ProgramParts, TheRecalculationDoorHandsThePartsToTheMainWindow)
{
    TRecalcDoor door;
    calc::IRoomElementListParts *given = door.RoomElementParts();
    ASSERT_NE(given, nullptr);
    // Starts with one null entry, so an empty list afterwards proves that a failed pick clears it
    // and does not merely leave it alone.
    std::vector<TBasisModel *> picked{nullptr};
    EXPECT_FALSE(given->PickBasisModels(nullptr, TLevelType::ltRoom, nullptr, picked));
    EXPECT_TRUE(picked.empty());
    // Only the creation of an editor for a new row is checked; it is not opened.
    auto editor = given->CreateMethodEditor(nullptr, true, calc::kEditorNewRow, rows(), model);
    EXPECT_NE(editor, nullptr);
}

} // namespace
} // namespace kv::test
