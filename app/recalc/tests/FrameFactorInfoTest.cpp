// The factor information frame over a plain calculation model: the factors it shows, that the same
// row is not shown twice, and the rows it does not explain.

#include "app/recalc/FrameFactorInfo.h"

#include "app/calc/UCalcElements.h"
#include "app/calc/UCalcModel.h"
#include "app/components/values/ShowTime.h"
#include "app/shell/StdFunctions.h"
#include "utilities/tests/QtApplicationEnvironment.h"

namespace kv::test {
namespace {

// One desk row in a bare calculation model, with no database; each test changes the model's
// percentages and reads the displays by name.
class FactorFrame : public testing::Test {
protected:
    FactorFrame()
    {
        calc::TElementInput in;
        in.ItemType = TItemType::itObject;
        in.ObjectType = TObjectType::otInventory;
        in.OID = -2;
        in.IDText = QStringLiteral("DESK");
        in.Amount = 1;
        in.WorkType = TWorkType::wtCleaning;
        // AddElement answers the row's index, which is what SetElementIndex takes.
        desk = model.GetElements().AddElement(in);
        frame.SetModel(&model);
    }
    QString text(const char *Display) { return frame.Display(QLatin1String(Display))->text(); }

    // Declared before the frame, which reads it through a pointer: members are destroyed in
    // reverse order, so the model outlives the frame.
    calc::TCalcModel model;
    TFrameFactorInfo frame;
    int desk = -1;
};

TEST_F(FactorFrame, WorkSpeedAndSupplementShowAsFactorAndPercentage)
{
    // A work speed is a percentage of the whole, 90 / 100 = 0.9, while a supplement is added to
    // the whole, 1 + 2.5 / 100 = 1.025.
    model.SetWorkSpeedCleaning(90);
    model.SetPersSuppCleaning(2.5);
    model.SetFactorInv(100);
    frame.SetElementIndex(desk);
    EXPECT_EQ(text("vfWorkspeedFactor"), QStringLiteral("0.9000"));
    EXPECT_EQ(text("vfWorkspeedValue"), QStringLiteral("90"));
    EXPECT_EQ(text("vfPersSuppFactor"), QStringLiteral("1.0250"));
    EXPECT_EQ(text("vfPersSuppValue"), QStringLiteral("2.50"));
    EXPECT_EQ(text("vfLevelFactor"), QStringLiteral("1.0000"));
    EXPECT_EQ(text("vfRoomGrpFactor"), QStringLiteral("1.0000"));
    EXPECT_EQ(text("vfRoomGrpValue"), QStringLiteral("-")); // zero
    EXPECT_EQ(text("vfDepAFactor"), QStringLiteral("1.0000"));
    EXPECT_EQ(text("vfEndCalcSpFactor"), QStringLiteral("1.0000"));
    EXPECT_EQ(frame.WorkTypeText(), TSFObjFuncs::GetWorkTypeName(Ord(TWorkType::wtCleaning)));

    // The same row again changes nothing; Refresh shows the model as it is now.
    model.SetWorkSpeedCleaning(100);
    frame.SetElementIndex(desk);
    EXPECT_EQ(text("vfWorkspeedFactor"), QStringLiteral("0.9000"));
    // Refresh reads the model again even though the index is unchanged, and answers true because
    // the row can be explained.
    EXPECT_TRUE(frame.Refresh());
    EXPECT_EQ(text("vfWorkspeedFactor"), QStringLiteral("1.0000"));
    EXPECT_EQ(text("vfWorkspeedValue"), QStringLiteral("100"));
}

TEST_F(FactorFrame, RowsThatAreNotCalculatedLeaveTheDisplaysAlone)
{
    model.SetWorkSpeedCleaning(90);
    frame.SetElementIndex(desk);
    // Changed after the desk was shown, so a frame that wrongly redrew for one of the rows below
    // would give itself away with 0.5000 instead of 0.9000.
    model.SetWorkSpeedCleaning(50);
    calc::TCalcElements &rows = model.GetElements();
    for (int i = 0; i < rows.Count(); ++i) {
        const TItemType type = rows.GetElement(i)->ItemType;
        if (type != TItemType::itHeader && type != TItemType::itSpace)
            continue;
        frame.SetElementIndex(i);
        EXPECT_EQ(text("vfWorkspeedFactor"), QStringLiteral("0.9000")) << i;
    }
    // An index past the end is accepted and leaves the displays as they were; Refresh then answers
    // false, having no row to explain.
    frame.SetElementIndex(rows.Count() + 3);
    EXPECT_FALSE(frame.Refresh());
    EXPECT_EQ(text("vfWorkspeedFactor"), QStringLiteral("0.9000"));
}

} // namespace
} // namespace kv::test
