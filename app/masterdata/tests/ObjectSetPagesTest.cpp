// The object-set browser's object and table pages on SQLite: a planner creates objects with
// methods and times on the objects page, adds one method to several objects at once, and without
// the key-figures write right only looks.

#include "app/components/values/GridBox.h"
#include "app/components/values/NumEdit.h"
#include "app/masterdata/FraObjMet.h"
#include "app/masterdata/FraObjectSet.h"
#include "app/masterdata/FrmAddMethods.h"
#include "app/masterdata/FrmEditObjMeth.h"
#include "app/masterdata/FrmEditObject.h"
#include "app/masterdata/MethodTimes.h"
#include "app/masterdata/tests/BasisModelFixture.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace kv::test {
namespace {

void choose(components::TGridBox *Box, const QString &Text)
{
    Box->setText(Text);
    Box->UpdateItemIndexFromText();
    if (Box->OnChange)
        Box->OnChange();
}

class ObjectSetPages : public BasisModelTest {
protected:
    TObjectBaseSet *set(TObjectType Kind) const { return basisSet->ObjectSet(Kind); }
    TMethod *addMethod(TObjectType Kind, const char *ID)
    {
        auto *method = static_cast<TMethod *>(set(Kind)->GetMethodList()->Add());
        method->SetUserID(QLatin1String(ID));
        method->SetText(QLatin1String(ID) + QStringLiteral(" method"));
        db.List->Update(nullptr);
        return method;
    }
    TCustomObject *object(TObjectType Kind, const QString &ID) const
    {
        return dynamic_cast<TCustomObject *>(set(Kind)->GetObjectList()->GetItemByID(ID));
    }
    // The browser on the basis set's wall set, the objects page shown.
    std::unique_ptr<TFrameObjectSet> browser()
    {
        auto frame = std::make_unique<TFrameObjectSet>();
        frame->resize(900, 700);
        frame->SetBasisSet(basisSet);
        frame->ShowKind(TObjectType::otWall);
        frame->pcObjects->setCurrentIndex(TFrameObjectSet::pgObjects);
        frame->RefreshActivePage();
        return frame;
    }
    // A new object typed into the objects page's editor.
    static void newObject(TFrameObjMet &Page, const QString &ID)
    {
        Page.RunModal = [ID](QDialog &Dialog) {
            auto &editor = dynamic_cast<TFormEditObject &>(Dialog);
            editor.edtID->setText(ID);
            editor.edtName->setText(ID + QStringLiteral(" wall"));
            editor.btnOK->click();
            return Dialog.result();
        };
        Page.NewItem();
    }
    // A new object method of the selected object for MethodID with the times typed.
    static void newObjectMethod(TFrameObjMet &Page, const QString &MethodID, std::array<double, 5> Times)
    {
        Page.RunModal = [MethodID, Times](QDialog &Dialog) {
            auto &editor = dynamic_cast<TFormEditObjMeth &>(Dialog);
            choose(editor.cbMethods, MethodID);
            for (int i = 0; i < 5; ++i)
                editor.pnTimes->edTime[std::size_t(i)]->SetValueCmin(Times[std::size_t(i)]);
            EXPECT_TRUE(editor.btnOK->isEnabled()) << MethodID.toStdString();
            editor.btnOK->click();
            return Dialog.result();
        };
        Page.UpdateMethodActions();
        ASSERT_TRUE(Page.acNewObjMet->isEnabled());
        Page.acNewObjMet->trigger();
    }
};

TEST_F(ObjectSetPages, APlannerCreatesObjectsWithMethodsAndTimesOnTheObjectsPage)
{
    addMethod(TObjectType::otWall, "WASH");
    addMethod(TObjectType::otWall, "DUST");
    auto frame = browser();
    TFrameObjMet &page = *frame->FrameObjMet;
    ASSERT_EQ(page.GetList(), set(TObjectType::otWall)->GetObjectList());
    const int before = page.lvList->topLevelItemCount();

    newObject(page, QStringLiteral("TILE"));
    ASSERT_EQ(page.lvList->topLevelItemCount(), before + 1);
    ASSERT_NE(page.SelectedObject(), nullptr);
    EXPECT_EQ(page.SelectedObject()->GetUserID(), QStringLiteral("TILE"));
    newObjectMethod(page, QStringLiteral("WASH"), {12.5, 20, 0, 0, 1234.5});
    newObjectMethod(page, QStringLiteral("DUST"), {3, 0, 0, 0, 0});
    ASSERT_EQ(page.lvObjectMethods->topLevelItemCount(), 2) << "the base method is never listed";
    EXPECT_EQ(page.lvObjectMethods->topLevelItem(0)->text(0), QStringLiteral("DUST"));
    EXPECT_EQ(page.lvObjectMethods->topLevelItem(1)->text(1), QStringLiteral("WASH method"));
    page.UpdateMethodActions();
    EXPECT_FALSE(page.acNewObjMet->isEnabled()) << "every method of the set is assigned";

    frame.reset();

    db.List->Update(nullptr);
    logOn();
    TCustomObject *tile = object(TObjectType::otWall, QStringLiteral("TILE"));
    ASSERT_NE(tile, nullptr);
    TObjectMethod *wash = tile->GetObjectMethodList()->FindItem(QStringLiteral("WASH"));
    ASSERT_NE(wash, nullptr);
    EXPECT_DOUBLE_EQ(wash->GetTime1(), 12.5);
    EXPECT_DOUBLE_EQ(wash->GetTime2(), 20);
    EXPECT_DOUBLE_EQ(wash->GetTime5(), 1234.5);
    ASSERT_NE(tile->GetObjectMethodList()->FindItem(QStringLiteral("DUST")), nullptr);
}

TEST_F(ObjectSetPages, DeletingTheLastMethodRowSelectsTheNewLastRow)
{
    addMethod(TObjectType::otWall, "WASH");
    addMethod(TObjectType::otWall, "DUST");
    auto frame = browser();
    TFrameObjMet &page = *frame->FrameObjMet;
    newObject(page, QStringLiteral("TILE"));
    newObjectMethod(page, QStringLiteral("WASH"), {1, 0, 0, 0, 0});
    newObjectMethod(page, QStringLiteral("DUST"), {2, 0, 0, 0, 0});
    auto *last = page.lvObjectMethods->topLevelItem(1);
    page.lvObjectMethods->clearSelection();
    page.lvObjectMethods->setCurrentItem(last);
    last->setSelected(true);
    page.UpdateMethodActions();
    ASSERT_TRUE(page.acDeleteObjMet->isEnabled());
    page.acDeleteObjMet->trigger();
    ASSERT_EQ(page.lvObjectMethods->topLevelItemCount(), 1);
    EXPECT_EQ(page.lvObjectMethods->currentItem(), page.lvObjectMethods->topLevelItem(0));
}

TEST_F(ObjectSetPages, NewWithSeveralObjectsSelectedAddsTheMethodWhereItIsMissing)
{
    addMethod(TObjectType::otWall, "WASH");
    auto frame = browser();
    TFrameObjMet &page = *frame->FrameObjMet;
    for (const char *id : {"A1", "A2", "A3"})
        newObject(page, QLatin1String(id));
    object(TObjectType::otWall, QStringLiteral("A1"))->GetBaseMethod()->SetTime1(11);
    object(TObjectType::otWall, QStringLiteral("A3"))->GetBaseMethod()->SetTime3(33);
    page.SelectObject(object(TObjectType::otWall, QStringLiteral("A2")));
    newObjectMethod(page, QStringLiteral("WASH"), {99, 0, 0, 0, 0});
    db.List->Update(nullptr);

    page.ClearSelection();
    for (int i = 0; i < page.lvList->topLevelItemCount(); ++i)
        if (page.lvList->topLevelItem(i)->text(0).startsWith(QLatin1Char('A')))
            page.lvList->topLevelItem(i)->setSelected(true);
    ASSERT_EQ(page.GetSelectedCount(), 3);
    page.RunModal = [](QDialog &Dialog) {
        auto &add = dynamic_cast<TOKRightDlgAddMethods &>(Dialog);
        add.cbMethods->SetItemIndex(0);
        return int(QDialog::Accepted);
    };
    page.UpdateMethodActions();
    ASSERT_TRUE(page.acNewObjMet->isEnabled());
    page.acNewObjMet->trigger();
    db.List->Update(nullptr);
    logOn();
    const auto wash = [this](const char *ID) {
        return object(TObjectType::otWall, QLatin1String(ID))->GetObjectMethodList()->FindItem(QStringLiteral("WASH"));
    };
    ASSERT_NE(wash("A1"), nullptr);
    EXPECT_DOUBLE_EQ(wash("A1")->GetTime1(), 11);
    EXPECT_DOUBLE_EQ(wash("A2")->GetTime1(), 99) << "kept as it was";
    ASSERT_NE(wash("A3"), nullptr);
    EXPECT_DOUBLE_EQ(wash("A3")->GetTime3(), 33);
}

TEST_F(ObjectSetPages, WithoutTheWriteRightTheObjectsPageOnlyShows)
{
    addMethod(TObjectType::otWall, "WASH");
    auto frame = browser();
    TFrameObjMet &page = *frame->FrameObjMet;
    newObject(page, QStringLiteral("TILE"));
    newObjectMethod(page, QStringLiteral("WASH"), {1, 0, 0, 0, 0});
    page.lvObjectMethods->setCurrentItem(page.lvObjectMethods->topLevelItem(0));
    rights->SetLevel(1);
    page.UpdateActions();
    page.UpdateMethodActions();
    EXPECT_FALSE(page.acNew->isEnabled());
    EXPECT_FALSE(page.acNewObjMet->isEnabled());
    EXPECT_FALSE(page.acDeleteObjMet->isEnabled());
    EXPECT_TRUE(page.acEditObjMet->isEnabled());
    EXPECT_EQ(page.acEditObjMet->text(), QStringLiteral("Show"));
    EXPECT_EQ(page.acEdit->text(), QStringLiteral("Show"));
}

} // namespace
} // namespace kv::test
