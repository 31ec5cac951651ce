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
#include "platform/ui/Ports.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace kv::test {
namespace {

class Readable : public calc::IKeyFigureAccess {
public:
    bool KeyFiguresReadable() const override { return true; }
};

class ProgramParts : public ElementLibrary {
protected:
    ProgramParts()
    {
        SetPromptPort(&prompts);
        model.SetKeyFigureAccess(&access);
    }
    ~ProgramParts() override { SetPromptPort(nullptr); }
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
    window.Grid()->SetCurRow(wallHeader());
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto *editor = qobject_cast<elements::TFrRoomElementObject *>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr);
        seen = true;
        EXPECT_EQ(editor->windowTitle(), QStringLiteral("Object"));
        editor->BMO_ID->setText(QStringLiteral("PANEL"));
        editor->BMO_IDChange();
        editor->Data().IncludeMethods = 1;
        editor->bitbtnOK->click();
    });
    QTest::keyClick(window.Grid()->ClientView(), Qt::Key_Insert);
    ASSERT_TRUE(seen);
    EXPECT_EQ(wallRows(model), (QStringList{"1 PANEL ", "2 WIPE PANEL"}));
    const int added = rows().IndexOfOID(rows().GetNewRecCounter() + 1);
    EXPECT_EQ(window.Grid()->CurRow(), added);
    EXPECT_EQ(row(added).NameText, QStringLiteral("Panel"));
    EXPECT_EQ(row(added).Time, 5); // the basis set's time set, looked up again after OK
}

TEST_F(ProgramParts, TheFactorWindowShowsTheFrameForTheSelectedRow)
{
    const int at = model.AddObjectElement(TObjectType::otWall, TPlanType::ptAllPlanTypes, TPeriodType::ptNone,
                                          TFreqPeriodType::fptNoPeriodType, 0, false, TRoundType::rtNotRounded,
                                          TParameterType::ptAmount, TParameterType::ptAmount, false, QString(), 1,
                                          QStringLiteral("PANEL"));
    model.SetWorkSpeedCleaning(80);
    calc::TfrRoomElementList window(nullptr, false, false, model, parts);
    calc::TFormFactorInfo info(&window, at, model, parts);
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
    std::vector<TBasisModel *> picked{nullptr};
    EXPECT_FALSE(given->PickBasisModels(nullptr, TLevelType::ltRoom, nullptr, picked));
    EXPECT_TRUE(picked.empty());
    auto editor = given->CreateMethodEditor(nullptr, true, calc::kEditorNewRow, rows(), model);
    EXPECT_NE(editor, nullptr);
}

} // namespace
} // namespace kv::test
