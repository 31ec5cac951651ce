// "Scale Drawing" through the drawing tools' door, shown offscreen and driven by typing into its
// rows, clicking its buttons and choosing from the scale menu: each row gives the factor, the
// other rows follow on the screen, the edited row's radio button is checked, the radio buttons
// themselves change nothing, OK stays closed while the factor is 0 and Cancel gives no factor; the
// arithmetic's divisions by 0 alone.

#include "app/cad/tools/DrawingToolsDoor.h"
#include "app/cad/tools/FrmScaleDrawing.h"
#include "app/cad/tools/ScaleDrawing.h"
#include "app/components/values/NumEdit.h"
#include "utilities/FnpNumericEdit.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace kv::test {
namespace {

constexpr double kMarked = 100, kRooms = 40;

// The number a numeric edit shows.
double shown(QLineEdit *Edit)
{
    QString text = Edit->text();
    text.remove(QLatin1Char(','));
    return text.toDouble();
}

void type(QLineEdit *Edit, const char *Text)
{
    Edit->setFocus();
    Edit->selectAll();
    QTest::keyClicks(Edit, QLatin1String(Text));
}

class ScaleDrawing : public ::testing::Test {
protected:
    // Opens the dialog over a marked area of 100 m² and rooms of 40 m², runs Steps on it and
    // ends it with OK (Cancel when Ok is false); the door's answer and factor.
    bool ask(const std::function<void(TFormScaleDrawing &)> &Steps, bool Ok = true)
    {
        door.DialogRunner = [&](QDialog &Dialog) {
            auto &form = static_cast<TFormScaleDrawing &>(Dialog);
            form.show();
            QApplication::setActiveWindow(&form);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
            EXPECT_EQ(form.windowTitle(), QStringLiteral("Scale Drawing"));
            Steps(form);
            QTest::mouseClick(Ok ? form.btnOK : form.btnCancel, Qt::LeftButton);
            return form.result();
        };
        factor = -1;
        return door.AskScaleFactor(nullptr, kMarked, kRooms, factor);
    }
    TDrawingToolsDoor door{nullptr};
    double factor = -1;
};

TEST_F(ScaleDrawing, EachRowGivesTheFactorAndTheOthersFollow)
{
    struct TCase {
        const char *Name;
        std::function<void(TFrameScaleDrawing &)> Edit;
        double Factor, Future, Area, RoomArea, Percent;
        QRadioButton *TFrameScaleDrawing::*Row;
    };
    const TCase cases[] = {
        {"new scale 200", [](TFrameScaleDrawing &F) { type(F.neFutureDrawingScale, "200"); }, 2, 200, 400, 160, 200,
         &TFrameScaleDrawing::rbScale},
        {"current scale 50", [](TFrameScaleDrawing &F) { type(F.neCurrentDrawingScale, "50"); }, 2, 100, 400, 160, 200,
         &TFrameScaleDrawing::rbScale},
        {"new area 25", [](TFrameScaleDrawing &F) { type(F.neFutureArea2, "25"); }, 0.5, 50, 25, 10, 50, &TFrameScaleDrawing::rbArea},
        {"room area 160", [](TFrameScaleDrawing &F) { type(F.neFutureRoomArea, "160"); }, 2, 200, 400, 160, 200,
         &TFrameScaleDrawing::rbRoomArea},
        {"percentage 150", [](TFrameScaleDrawing &F) { type(F.neProcentage, "150"); }, 1.5, 150, 225, 90, 150,
         &TFrameScaleDrawing::rbProcentage},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_TRUE(ask([&](TFormScaleDrawing &Form) {
            TFrameScaleDrawing &f = *Form.FrameScaleDrawing;
            EXPECT_TRUE(f.rbScale->isChecked()) << "the scale row at start";
            EXPECT_EQ(shown(f.neCurrentArea1), kMarked);
            EXPECT_EQ(shown(f.neCurrentRoomArea), kRooms);
            c.Edit(f);
            EXPECT_TRUE((f.*c.Row)->isChecked());
            EXPECT_EQ(shown(f.neFutureDrawingScale), c.Future);
            EXPECT_NEAR(shown(f.neFutureArea1), c.Area, 0.005);
            EXPECT_NEAR(shown(f.neFutureArea2), c.Area, 0.005);
            EXPECT_NEAR(shown(f.neFutureRoomArea), c.RoomArea, 0.005);
            EXPECT_NEAR(shown(f.neProcentage), c.Percent, 0.00005);
            EXPECT_EQ(shown(f.neCurrentArea1), kMarked) << "the current values stay";
            EXPECT_TRUE(Form.btnOK->isEnabled());
        }));
        EXPECT_DOUBLE_EQ(factor, c.Factor);
    }
}

TEST_F(ScaleDrawing, TheMenuValueActsAsTypedAndTheRadioButtonsTriggerNothing)
{
    EXPECT_TRUE(ask([&](TFormScaleDrawing &Form) {
        TFrameScaleDrawing &f = *Form.FrameScaleDrawing;
        // The radio buttons are choices shown, no commands.
        QTest::mouseClick(f.rbProcentage, Qt::LeftButton);
        EXPECT_TRUE(f.rbProcentage->isChecked());
        EXPECT_EQ(shown(f.neFutureDrawingScale), 100);
        EXPECT_EQ(shown(f.neProcentage), 100);

        QTest::mouseClick(f.sbFutureDrawingScale, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.PopupMenu1));
        QAction *item = nullptr;
        for (QAction *a : f.PopupMenu1->actions())
            if (a->text() == QStringLiteral("250"))
                item = a;
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(f.PopupMenu1->actions().size(), 15);
        QTest::mouseClick(f.PopupMenu1, Qt::LeftButton, {}, f.PopupMenu1->actionGeometry(item).center());
        EXPECT_EQ(shown(f.neFutureDrawingScale), 250);
        EXPECT_EQ(shown(f.neCurrentDrawingScale), 100);
        EXPECT_TRUE(f.rbScale->isChecked());
        EXPECT_NEAR(shown(f.neFutureArea1), 625, 0.005);
        EXPECT_NEAR(shown(f.neProcentage), 250, 0.00005);
    }));
    EXPECT_DOUBLE_EQ(factor, 2.5);
}

TEST_F(ScaleDrawing, AZeroFactorKeepsOKClosedAndCancelGivesNone)
{
    EXPECT_TRUE(ask([&](TFormScaleDrawing &Form) {
        TFrameScaleDrawing &f = *Form.FrameScaleDrawing;
        type(f.neProcentage, "0");
        EXPECT_EQ(shown(f.neFutureDrawingScale), 0);
        EXPECT_FALSE(Form.btnOK->isEnabled()) << "0 % would collapse the marked parts";
        QTest::mouseClick(Form.btnOK, Qt::LeftButton);
        EXPECT_TRUE(Form.isVisible());
        QTest::keyClick(&Form, Qt::Key_Return);
        EXPECT_TRUE(Form.isVisible());
        type(f.neProcentage, "50");
        EXPECT_TRUE(Form.btnOK->isEnabled());
    }));
    EXPECT_DOUBLE_EQ(factor, 0.5);

    // A zero current scale divides into 0, not into a fault.
    EXPECT_TRUE(ask([&](TFormScaleDrawing &Form) {
        type(Form.FrameScaleDrawing->neCurrentDrawingScale, "0");
        EXPECT_FALSE(Form.btnOK->isEnabled());
        EXPECT_EQ(shown(Form.FrameScaleDrawing->neProcentage), 0);
        type(Form.FrameScaleDrawing->neCurrentDrawingScale, "100");
    }));
    EXPECT_DOUBLE_EQ(factor, 1);

    EXPECT_FALSE(ask([&](TFormScaleDrawing &Form) { type(Form.FrameScaleDrawing->neFutureDrawingScale, "300"); }, false));
    EXPECT_EQ(factor, -1) << "Cancel leaves the factor alone";
}

// Without widgets: a zero current scale, marked area or room area divides into 0, and every row
// follows from that 0.
TEST(ScaleDrawingRows, ADivisionByZeroGivesAFactorOf0)
{
    struct TCase {
        const char *Name;
        TScaleDrawingRows Rows;
        TScaleDrawingRows Expected;
    };
    const TCase cases[] = {
        {"current scale 0", ScaleByScales({0, 100, 40}, 200), {0, 200, 0, 0, 0}},
        {"marked area 0", ScaleByArea({100, 0, 40}, 25), {0, 0, 25, 0, 0}},
        {"room area 0", ScaleByRoomArea({100, 100, 0}, 160), {0, 0, 0, 160, 0}},
        {"percentage 0", ScaleByPercentage({100, 100, 40}, 0), {0, 0, 0, 0, 0}},
        {"a negative area", ScaleByArea({100, 100, 40}, -25), {0, 0, -25, -10, 0}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.Rows.Factor, c.Expected.Factor);
        EXPECT_EQ(c.Rows.FutureScale, c.Expected.FutureScale);
        EXPECT_EQ(c.Rows.MarkedArea, c.Expected.MarkedArea);
        EXPECT_EQ(c.Rows.RoomArea, c.Expected.RoomArea);
        EXPECT_EQ(c.Rows.Percentage, c.Expected.Percentage);
    }
}

} // namespace
} // namespace kv::test
