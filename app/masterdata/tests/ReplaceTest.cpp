// The "Replace" window over the basis models of a basis set on SQLite: exact, kind-bound
// re-pointing of object lines, a pick list of each ID once, and nothing written without the right.

#include "app/masterdata/FrmReplace.h"
#include "app/masterdata/tests/BasisModelFixture.h"
#include "app/search/FrmSearchSelect.h"
#include "persistence/mappers/tests/SqliteWriteCounter.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace kv::test {
namespace {

// Each test starts from three basis models whose object lines share IDs across models, letter case
// and object kinds, so a replacement that matches too loosely shows up at once. The tests type
// into the window's fields, call its handlers directly and compare the models' line IDs, in memory
// and after another log-on. Added lines are written during set-up, because the write counters used
// later must see nothing but the window's own changes.
class Replace : public BasisModelTest {
protected:
    void SetUp() override
    {
        BasisModelTest::SetUp();
        // M1: DESK, desk, BIN; M2: DESK; M3: its desk line only. Floor lines of ID DESK in M3.
        line(model(0), TObjectType::otInventory, "desk");
        line(model(0), TObjectType::otInventory, "BIN");
        line(model(2), TObjectType::otFloor, "DESK");
        // Without this flush the added lines would still be pending and would count as writes in
        // the tests that expect none.
        db.List->Update(nullptr);
    }
    void line(TBasisModel *Model, TObjectType Kind, const char *UserID)
    {
        // The cast is unchecked, so Kind must be one whose relation list creates TBaseRelation
        // items.
        auto *relation = static_cast<TBaseRelation *>(Model->ObjectRelationList(Kind)->Add());
        relation->SetItemType(TItemType::itObject);
        relation->SetUserID(QLatin1String(UserID));
        relation->SetAmount(1);
    }
    // Every model's inventory line IDs, sorted per model.
    QStringList inventoryIDs()
    {
        QStringList ids;
        for (int m = 0; m < 3; ++m) {
            QStringList own;
            TRelationList *lines = model(m)->ObjectRelationList(TObjectType::otInventory);
            for (int l = 0; l < lines->GetCount(); ++l)
                own << lines->GetItem(l)->GetUserID();
            // Sorting makes the result independent of line order in the list. Upper case sorts
            // before lower case, so model 0 starts as "BIN,DESK,desk".
            own.sort();
            ids << own.join(QLatin1Char(','));
        }
        return ids;
    }
};

TEST_F(Replace, OnlyTheExactIDOfTheChosenKindIsRepointedAndStored)
{
    TFormReplace window;
    window.SetBasisModelList(basisSet->GetBasisModelList());
    window.show();
    // The five inventory lines hold three different IDs, as DESK occurs in every model and "desk"
    // counts as an ID of its own. The order of the answer is not part of the check, hence the
    // sort.
    QStringList offered = window.DistinctIDs();
    offered.sort();
    EXPECT_EQ(offered, (QStringList{QStringLiteral("BIN"), QStringLiteral("DESK"), QStringLiteral("desk")}));
    window.edtSelect->setText(QStringLiteral("DESK"));
    window.edtValue->setText(QStringLiteral("TABLE"));
    window.ReplaceClick();
    const QStringList expected{QStringLiteral("BIN,TABLE,desk"), QStringLiteral("TABLE"), QStringLiteral("TABLE")};
    EXPECT_EQ(inventoryIDs(), expected);
    {
        // The same values again find nothing to change.
        TSqliteWriteCounter writes(db.Connection());
        // No inventory line is called DESK any more, and "desk" is no match. The flush that
        // follows would also write anything the first click had left pending, so zero writes shows
        // that the first click stored its own changes.
        window.ReplaceClick();
        db.List->Update(nullptr);
        EXPECT_EQ(writes.Writes(), 0) << writes.Log.constData();
    }
    logOn();
    EXPECT_EQ(inventoryIDs(), expected);
    // This floor line has the replaced ID but another kind than the one chosen, so it must keep
    // it.
    EXPECT_EQ(model(2)->ObjectRelationList(TObjectType::otFloor)->GetItem(0)->GetUserID(), QStringLiteral("DESK"));

    // Without a list nothing happens.
    TFormReplace empty;
    // TABLE is now an inventory ID in all three models, so only the list that was never set keeps
    // this click from finding lines.
    empty.edtSelect->setText(QStringLiteral("TABLE"));
    empty.ReplaceClick();
    EXPECT_TRUE(empty.DistinctIDs().isEmpty());
}

TEST_F(Replace, ThePickListOffersEachIDOnceAndFillsSelect)
{
    TFormReplace window;
    window.SetBasisModelList(basisSet->GetBasisModelList());
    QStringList offered;
    // The hook stands in for running the dialog, so the test does not block. It acts on the pick
    // list as a user would and returns the dialog's result code.
    window.RunModal = [&](TFormSearchSelect &Pick) {
        for (int i = 0; i < Pick.lbSearch->count(); ++i)
            offered << Pick.lbSearch->item(i)->text();
        Pick.lbSearch->item(0)->setSelected(true);
        return int(QDialog::Accepted);
    };
    // Only model 2 has a floor line, so the list holds one entry and item 0 exists for the hook.
    window.cbReplace->setCurrentIndex(1); // Floor
    window.SelectClick();
    EXPECT_EQ(offered, QStringList{QStringLiteral("DESK")});
    EXPECT_EQ(window.edtSelect->text(), QStringLiteral("DESK"));

    // The hooks append to this list, so the floor result has to go before the next run.
    offered.clear();
    window.cbReplace->setCurrentIndex(0);
    window.RunModal = [&](TFormSearchSelect &Pick) {
        for (int i = 0; i < Pick.lbSearch->count(); ++i)
            offered << Pick.lbSearch->item(i)->text();
        return int(QDialog::Rejected);
    };
    window.SelectClick();
    EXPECT_EQ(offered.size(), 3);
    // The rejected dialog leaves the ID from the accepted pick in place.
    EXPECT_EQ(window.edtSelect->text(), QStringLiteral("DESK"));
}

TEST_F(Replace, WithoutTheModelDataRightReplaceIsDisabledAndWritesNothing)
{
    // The level is lowered before the window is built, so the window never sees the higher one.
    rights->SetLevel(1);
    TFormReplace window;
    window.SetBasisModelList(basisSet->GetBasisModelList());
    window.show();
    EXPECT_FALSE(window.btnReplace->isEnabled());
    window.edtSelect->setText(QStringLiteral("DESK"));
    window.edtValue->setText(QStringLiteral("TABLE"));
    TSqliteWriteCounter writes(db.Connection());
    // A disabled button ignores clicks, so the handler is called directly to show that it refuses
    // by itself.
    window.ReplaceClick();
    db.List->Update(nullptr);
    EXPECT_EQ(writes.Writes(), 0) << writes.Log.constData();
    // The comparison is with whole entries. Models 1 and 2 have one inventory line each, so a
    // replacement would turn their entries into exactly "TABLE".
    EXPECT_FALSE(inventoryIDs().contains(QStringLiteral("TABLE")));
}

} // namespace
} // namespace kv::test
