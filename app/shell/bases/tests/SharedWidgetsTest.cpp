// The shared widgets the plug-ins use, in a target that links only the shared UI library and the
// domain library: the pick list and the risk-point row of a hygiene profile.

#include "app/shell/bases/FormSelect.h"
#include "app/shell/bases/FrameNIRProfileRiscPoint.h"

#include "domain/core/BaseObjects.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QPointer>
#include <QSignalSpy>
#include <QTreeWidget>

namespace kv::test {
namespace {

using picklist::TFormSelect;

// The list starts empty; a test that needs entries calls rows() itself, so the state before and
// after filling can be compared.
class PickList : public testing::Test {
protected:
    PickList()
    {
        select.SetHeaderText(QStringLiteral("Add Risc Points"));
        select.SetCriteriaText(QStringLiteral("Risc Points"));
        select.HideAddAndDelete();
        select.SetMultiSelect(true);
    }
    void rows()
    {
        // The object given with a row is what SelectedObjects returns for it.
        select.AddItem(QStringLiteral("P1"), QStringLiteral("Door handle"), a.get());
        select.AddItem(QStringLiteral("P2"), QStringLiteral("Tap"), b.get());
    }
    // Gives null for an index without a row, so rows() has to run first.
    QTreeWidgetItem *row(int Index) { return select.ListView1->topLevelItem(Index); }

    TFormSelect select;
    TOwned<TBaseObject> a = MakeOwned<TBaseObject>(), b = MakeOwned<TBaseObject>();
};

TEST_F(PickList, OkFollowsWhetherAnyRowIsSelected)
{
    EXPECT_FALSE(select.btnOK->isEnabled());
    EXPECT_EQ(select.pnHeader->text(), QStringLiteral("Add Risc Points"));
    // isHidden tells of an explicit hide and so works although the dialog is never shown.
    EXPECT_TRUE(select.pnAddDelete->isHidden());
    rows();
    EXPECT_FALSE(select.btnOK->isEnabled());
    row(0)->setSelected(true);
    row(1)->setSelected(true);
    EXPECT_TRUE(select.btnOK->isEnabled());
    // One of two selected rows goes. OK must stay enabled, because it depends on whether a
    // selection is left and not on the last change.
    row(0)->setSelected(false);
    EXPECT_TRUE(select.btnOK->isEnabled());
    EXPECT_EQ(select.SelectedObjects(), (std::vector<TBaseObject *>{b.get()}));
    row(1)->setSelected(false);
    EXPECT_FALSE(select.btnOK->isEnabled());
}

TEST_F(PickList, ADoubleClickAcceptsOnlyWhenAllowed)
{
    rows();
    // The row is selected for both attempts, so DoubleClickAccepts alone makes the difference
    // between 0 and 1 accepted signals.
    row(1)->setSelected(true);
    QSignalSpy accepted(&select, &QDialog::accepted);
    select.ListDoubleClicked();
    EXPECT_EQ(accepted.count(), 0);
    select.DoubleClickAccepts = true;
    select.ListDoubleClicked();
    EXPECT_EQ(accepted.count(), 1);
    // An editable row would open an editor on the double click.
    EXPECT_FALSE(row(0)->flags() & Qt::ItemIsEditable);
}

TEST(RiskPointRow, ColumnsSwitchAndTheRowShowsItsState)
{
    TFrameNIRProfileRiscPoint row;
    EXPECT_EQ(row.height(), TFrameNIRProfileRiscPoint::RowHeight);
    // A row without a risk point shows question marks in place of its ID and name.
    row.SetRiskPoint(nullptr);
    EXPECT_EQ(row.lbID->text(), QStringLiteral("??"));
    EXPECT_EQ(row.lbName->text(), QStringLiteral("???"));
    // Columns count from 1 in the methods and from 0 in the arrays, so column 2 is edMax[1]. The
    // value -1 switches a column off for this row: its editor is hidden even though the column is
    // in use.
    row.SetMax(2, -1);
    row.SetMax(1, 99);
    for (int c = 1; c <= 3; ++c)
        row.SetColumnUsed(c, true);
    // isVisibleTo answers as if the row itself were shown, which it is not yet.
    EXPECT_FALSE(row.edMax[1]->isVisibleTo(&row));
    EXPECT_TRUE(row.edMax[0]->isVisibleTo(&row));
    EXPECT_FALSE(row.edMax[3]->isVisibleTo(&row)); // column 4 is not used
    EXPECT_EQ(row.GetMax(2), -1);
    // Up on 99 keeps 99.
    row.show();
    QTest::keyClick(row.edMax[0], Qt::Key_Up);
    EXPECT_EQ(row.GetMax(1), 99);
    // One step down from 99 gives 98, and this also shows that the press of Up before it left no
    // hidden surplus.
    QTest::keyClick(row.edMax[0], Qt::Key_Down);
    EXPECT_EQ(row.GetMax(1), 98);
    EXPECT_TRUE(row.IsChanged());

    // The switches show in edit mode only.
    EXPECT_FALSE(row.btOn[1]->isVisibleTo(&row));
    row.SetEditMode(true);
    // The switch on offer depends on the state: column 2 stands at -1 and offers On, column 1 has
    // a value and offers Off.
    EXPECT_TRUE(row.btOn[1]->isVisibleTo(&row));
    EXPECT_TRUE(row.btOff[0]->isVisibleTo(&row));
    row.ToggleColumn(2);
    // Switched on again, the column takes the value that its editor holds in place of -1.
    EXPECT_EQ(row.GetMax(2), row.edMax[1]->value());

    // A stored point deleted outside edit mode hides; in edit mode it shows pink.
    row.SetEditMode(false);
    row.DeletePressed();
    EXPECT_TRUE(row.IsDeleted());
    EXPECT_TRUE(row.isHidden());
    // The deletion is a mark on a row that still exists, so edit mode can bring it back into view
    // with its button for adding it again.
    row.SetEditMode(true);
    EXPECT_FALSE(row.isHidden());
    EXPECT_EQ(row.PanelColour(), QColor(255, 223, 228));
    EXPECT_TRUE(row.btReAdd->isVisibleTo(&row));
    row.ReAddPressed();
    EXPECT_FALSE(row.IsDeleted());
    row.SetAdded(true);
    EXPECT_EQ(row.PanelColour(), TFrameNIRProfileRiscPoint::AddedColour);
    // In a new profile the colour for added rows is left out, although this row is still marked as
    // added.
    row.SetProfileIsNew(true);
    EXPECT_NE(row.PanelColour(), TFrameNIRProfileRiscPoint::AddedColour);
}

TEST(RiskPointRow, AnAddedRowFreesItselfAndTheHeaderDrawsTheNames)
{
    // The row frees itself, so it must be on the heap. The QPointer turns null when that happens.
    QPointer<TFrameNIRProfileRiscPoint> row = new TFrameNIRProfileRiscPoint();
    row->SetAdded(true);
    row->DeletePressed();
    // The row is still there when DeletePressed returns. It goes later, while the check below lets
    // the event loop run for up to two seconds.
    EXPECT_TRUE(row);
    QTRY_VERIFY_WITH_TIMEOUT(!row, 2000);

    TFrameNIRProfileRiscPointHeader header;
    EXPECT_EQ(header.height(), TFrameNIRProfileRiscPointHeader::HeaderHeight);
    EXPECT_EQ(header.Image().size(), QSize(271, 102));
    header.SetImpurityNames({QStringLiteral("Dust"), QStringLiteral("Hair"), QString(), QString(), QString()});
    EXPECT_EQ(header.ImpurityNames()[1], QStringLiteral("Hair"));
    // Something was drawn in the first column and nothing in the third.
    bool inked = false, blank = true;
    // Goes through the whole picture of 271 by 102 pixels. The bands 0 to 39 and 110 to 149 lie in
    // the first and the third column; the third has an empty name and must stay fully transparent.
    for (int y = 0; y < 102; ++y)
        for (int x = 0; x < 271; ++x) {
            const bool ink = qAlpha(header.Image().pixel(x, y)) > 0;
            if (x < 40)
                inked = inked || ink;
            if (x >= 110 && x < 150)
                blank = blank && !ink;
        }
    EXPECT_TRUE(inked);
    EXPECT_TRUE(blank);
}

} // namespace
} // namespace kv::test
