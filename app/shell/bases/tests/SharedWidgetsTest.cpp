// The shared widgets the plug-ins use, in a target that links only the shared UI library and the
// domain library: the pick list.

#include "app/shell/bases/FormSelect.h"

#include "domain/core/BaseObjects.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

namespace kv::test {
namespace {

using picklist::TFormSelect;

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
        select.AddItem(QStringLiteral("P1"), QStringLiteral("Door handle"), a.get());
        select.AddItem(QStringLiteral("P2"), QStringLiteral("Tap"), b.get());
    }
    QTreeWidgetItem *row(int Index) { return select.ListView1->topLevelItem(Index); }

    TFormSelect select;
    TOwned<TBaseObject> a = MakeOwned<TBaseObject>(), b = MakeOwned<TBaseObject>();
};

TEST_F(PickList, OkFollowsWhetherAnyRowIsSelected)
{
    EXPECT_FALSE(select.btnOK->isEnabled());
    EXPECT_EQ(select.pnHeader->text(), QStringLiteral("Add Risc Points"));
    EXPECT_TRUE(select.pnAddDelete->isHidden());
    rows();
    EXPECT_FALSE(select.btnOK->isEnabled());
    row(0)->setSelected(true);
    row(1)->setSelected(true);
    EXPECT_TRUE(select.btnOK->isEnabled());
    row(0)->setSelected(false);
    EXPECT_TRUE(select.btnOK->isEnabled());
    EXPECT_EQ(select.SelectedObjects(), (std::vector<TBaseObject *>{b.get()}));
    row(1)->setSelected(false);
    EXPECT_FALSE(select.btnOK->isEnabled());
}

TEST_F(PickList, ADoubleClickAcceptsOnlyWhenAllowed)
{
    rows();
    row(1)->setSelected(true);
    QSignalSpy accepted(&select, &QDialog::accepted);
    select.ListDoubleClicked();
    EXPECT_EQ(accepted.count(), 0);
    select.DoubleClickAccepts = true;
    select.ListDoubleClicked();
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_FALSE(row(0)->flags() & Qt::ItemIsEditable);
}

} // namespace
} // namespace kv::test
