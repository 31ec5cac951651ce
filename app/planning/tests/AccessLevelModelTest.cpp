// The access-level model: rights by the boundaries, the moves a level may make, guest steps,
// the shapes' heights and the level names a user may change.
#include "app/planning/AccessLevelModel.h"
#include "app/planning/FrmAccessLevelDefinition.h"

#include "app/planning/tests/UsersFixture.h"

#include <QLineEdit>
#include <QPushButton>

namespace kv::test {
namespace {

using M = TAccessLevelModel;
using AccessModel = UsersFixture;

// The proposed height that snaps to row r (counted from the shape's edge).
int rowHeight(int Row) { return (Row - 1) * M::RowHeight + M::SnapMargin + 1; }

TEST_F(AccessModel, RightsFollowTheBoundariesAndTheGuestRecords)
{
    access.GetEconomy()->SetReadWrite(7);
    access.GetEconomy()->SetNoAccess(2);
    access.GetGuest2()->SetEconomy(TAccessType::atRead);
    access.GetGuest1()->SetEconomy(TAccessType::atReadWrite);
    EXPECT_EQ(access.GetEconomy()->GetAccessType(5), TAccessType::atRead);
    EXPECT_EQ(access.GetEconomy()->GetAccessType(7), TAccessType::atReadWrite);
    EXPECT_EQ(access.GetEconomy()->GetAccessType(2), TAccessType::atNo);
    EXPECT_EQ(access.GetEconomy()->GetAccessType(3), TAccessType::atRead);
    EXPECT_EQ(access.GetEconomy()->GetAccessType(-2), TAccessType::atRead);

    // The model's moves change the stored right only on Save.
    access.GetSystemSettings()->SetReadWrite(6);
    M model(access, 9);
    ASSERT_EQ(model.MoveNoAccess(4, rowHeight(5)), 4);
    EXPECT_EQ(access.GetEconomy()->GetAccessType(3), TAccessType::atRead);
    ASSERT_TRUE(model.Save());
    EXPECT_EQ(access.Saves, 1);
    EXPECT_EQ(access.GetEconomy()->GetAccessType(3), TAccessType::atNo);
    EXPECT_EQ(access.GetEconomy()->GetAccessType(5), TAccessType::atRead);
}

TEST_F(AccessModel, ALevelSixUserMovesOnlyWithinHisOwnLevel)
{
    access.GetKeyFigures()->SetReadWrite(8);
    access.GetKeyFigures()->SetNoAccess(2);
    access.GetModelData()->SetReadWrite(6);
    access.GetModelData()->SetNoAccess(1);
    M model(access, 6);
    // A green boundary above his level stays.
    EXPECT_FALSE(model.MoveFullAccess(0, rowHeight(5)));
    EXPECT_EQ(model.GetReadWrite(0), 8);
    // From 6 up to 7 (row 3) is above him; down to 4 (row 6) is fine.
    EXPECT_FALSE(model.MoveFullAccess(1, rowHeight(3)));
    EXPECT_EQ(model.GetReadWrite(1), 6);
    EXPECT_EQ(model.MoveFullAccess(1, rowHeight(6)), 4);
    // A red boundary may not cover level 6 (NoAccess 6 is row 7 from the bottom); up to 5 it may.
    EXPECT_FALSE(model.MoveNoAccess(0, rowHeight(7)));
    EXPECT_EQ(model.MoveNoAccess(0, rowHeight(6)), 5);
    // A red boundary already over his level cannot be moved by him at all.
    M low(access, 2);
    EXPECT_FALSE(low.MoveNoAccess(0, rowHeight(1)));
    // The green shape never reaches into the red one (model data: NoAccess 1).
    EXPECT_FALSE(model.MoveFullAccess(1, rowHeight(9)));
    EXPECT_EQ(model.GetReadWrite(1), 4);
}

TEST_F(AccessModel, ADragSnapsOnlyPastTheMarginOfARow)
{
    M model(access, 9);
    const int top = 3 * M::RowHeight; // row 4 from the top: ReadWrite 6
    EXPECT_FALSE(model.MoveFullAccess(2, top + M::SnapMargin));
    EXPECT_EQ(model.MoveFullAccess(2, top + M::SnapMargin + 1), 6);
    EXPECT_EQ(model.MoveFullAccess(2, top + M::RowHeight - 1), 6);
    // No row: above the bar or in the strip below level 1.
    EXPECT_FALSE(model.MoveFullAccess(2, 3));
    EXPECT_FALSE(model.MoveFullAccess(2, 9 * M::RowHeight + 20));
}

TEST_F(AccessModel, GuestPanelsStepDownWithinTheUsersOwnRight)
{
    access.GetCADDrawing()->SetReadWrite(9);
    access.GetCADDrawing()->SetNoAccess(2);
    access.GetGuest1()->SetCADDrawing(TAccessType::atReadWrite);
    access.GetGuest2()->SetCADDrawing(TAccessType::atNo);
    // Level 5 only reads CAD drawings: the panel at 2 stays, the one at 0 goes to his read.
    M reader(access, 5);
    EXPECT_EQ(reader.StepGuest(1, 6), TAccessType::atReadWrite);
    EXPECT_EQ(reader.StepGuest(2, 6), TAccessType::atRead);
    // Level 9 edits them: 0 becomes 2, then 1, then 0.
    M writer(access, 9);
    EXPECT_EQ(writer.StepGuest(2, 6), TAccessType::atReadWrite);
    EXPECT_EQ(writer.StepGuest(2, 6), TAccessType::atRead);
    EXPECT_EQ(writer.StepGuest(2, 6), TAccessType::atNo);
    EXPECT_EQ(access.GetGuest2()->GetCADDrawing(), TAccessType::atNo);
}

TEST_F(AccessModel, TheShapesCoverTheirRowsInTheWindow)
{
    access.GetLevelData()->SetReadWrite(9);
    access.GetLevelData()->SetNoAccess(0);
    access.GetWorkPlanning()->SetReadWrite(1);
    access.GetWorkPlanning()->SetNoAccess(8);
    TAccessLevelDefinitionForm form(access, 9);
    // ReadWrite 9: only the row of level 9; NoAccess 0: only the strip below level 1.
    EXPECT_EQ(form.Bar(2)->FullAccessHeight(), M::RowHeight);
    EXPECT_EQ(form.Bar(2)->NoAccessHeight(), M::RowHeight);
    EXPECT_EQ(M::BarHeight - form.Bar(2)->NoAccessHeight(), 9 * M::RowHeight);
    EXPECT_EQ(form.Bar(3)->FullAccessHeight(), 9 * M::RowHeight);
    EXPECT_EQ(form.Bar(3)->NoAccessHeight(), 9 * M::RowHeight);
    // A refused drop leaves the shape where it was.
    EXPECT_FALSE(form.Bar(2)->DropEdge(true, M::BarHeight));
    EXPECT_EQ(form.Bar(2)->FullAccessHeight(), M::RowHeight);
}

TEST_F(AccessModel, SavingNeedsTheSystemSettingsRightAndKeepsNamesAboveTheUser)
{
    access.GetSystemSettings()->SetReadWrite(5);
    access.GetSystemSettings()->SetNoAccess(2);
    const QString nine = access.GetAccessLevelName(9);
    M reader(access, 4);
    EXPECT_FALSE(reader.CanSave());
    EXPECT_FALSE(reader.Save());
    EXPECT_FALSE(reader.SaveNames({}));
    EXPECT_EQ(access.Saves, 0);

    access.GetSystemSettings()->SetReadWrite(4);
    M model(access, 4);
    TLevelNamesForm names(model);
    for (int l = 1; l <= 9; ++l)
        EXPECT_EQ(names.NameEdit(l)->isEnabled(), l <= 4) << l;
    EXPECT_TRUE(names.SaveButton()->isEnabled());
    std::array<QString, 9> typed;
    for (int l = 1; l <= 9; ++l)
        typed[size_t(l - 1)] = QStringLiteral("Name %1").arg(l);
    ASSERT_TRUE(model.SaveNames(typed));
    EXPECT_EQ(access.Saves, 1);
    EXPECT_EQ(access.GetAccessLevelName(4), QStringLiteral("Name 4"));
    EXPECT_EQ(access.GetAccessLevelName(1), QStringLiteral("Name 1"));
    EXPECT_EQ(access.GetAccessLevelName(5), TAccessLevels::DefaultLevelName(5));
    EXPECT_EQ(access.GetAccessLevelName(9), nine);
}

} // namespace
} // namespace kv::test
