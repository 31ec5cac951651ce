// The list frames of NIR impurities and risk points with their dialogs over lists kept by memory
// mappers: the short name taken from the name, OK without a short name, rights, new rows.

#include "app/masterdata/FraNIRCatalogues.h"
#include "app/masterdata/FrmEditNIRImpurity.h"

#include "app/shell/bases/tests/ListFixture.h"
#include "app/shell/bases/tests/RightsFixture.h"
#include "domain/quality/NIRImpurities.h"
#include "domain/users/UserSettings.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace kv::test {
namespace {

// Both tests drive a list frame and its edit dialog over two domain lists, each filled from one
// row in a memory proxy. A TRightsScope sets the right level first, then the frame gets its list,
// and a RunModal lambda plays the user inside NewItem or EditItem, so no modal loop waits for
// input. What the lambda changes is then read back from the domain list and from the frame's row.
class NIRCatalogues : public TFiveItems {
protected:
    NIRCatalogues()
        : impurityRows(mappers.AddProxy(TNIRImpurity::StaticClassInfo(), &TNIRImpurityList::StaticClassInfo())),
          pointRows(mappers.AddProxy(TNIRRiscPoint::StaticClassInfo(), &TNIRRiscPointList::StaticClassInfo()))
    {
        mappers.AddProxy(TUser::StaticClassInfo(), &TUserList::StaticClassInfo());
        mappers.AddProxy(TUserNotifyer::StaticClassInfo());
        RegisterUserList();
        // Both rows name this row in OwnerIDX and both lists are built on instances of it, which
        // is why each list starts with one entry.
        const std::int32_t set = items.AddRow({{"UserID", "SET"}});
        impurityRows.AddRow({{"UserID", "I1"}, {"Text", "Dust"}, {"ShortName", "D"}, {"OwnerIDX", set}});
        pointRows.AddRow({{"UserID", "Door"}, {"Text", "Door handle"}, {"Comment", "both sides"}, {"OwnerIDX", set}});
        impurities.reset(new TNIRImpurityList(static_cast<TTestItem *>(items.CreateInstance(set))));
        points.reset(new TNIRRiscPointList(static_cast<TTestItem *>(items.CreateInstance(set))));
    }
    ~NIRCatalogues() override
    {
        // The lists go before ResetLists runs. As members they would otherwise be destroyed after
        // this body, and so after the reset.
        impurities.reset();
        points.reset();
        TPDList::GetInstance()->ResetLists(true);
    }

    TMemoryProxy &impurityRows, &pointRows;
    TOwned<TNIRImpurityList> impurities;
    TOwned<TNIRRiscPointList> points;
};

TEST_F(NIRCatalogues, ANewImpurityTakesItsShortNameFromAFittingName)
{
    TRightsScope rights(9);
    TFrameNIRImpurityList frame;
    frame.SetList(impurities.get());
    frame.Reload();
    ASSERT_EQ(frame.lvList->topLevelItemCount(), 1);
    EXPECT_EQ(frame.lvList->topLevelItem(0)->text(TFrameNIRImpurityList::colShortName), QStringLiteral("D"));
    EXPECT_EQ(frame.lvList->headerItem()->text(TFrameNIRImpurityList::colShortName), QStringLiteral("Short/Column Name"));
    // These start with the values the test does not want, so the checks after NewItem also fail if
    // the dialog was never run.
    bool longNameOK = true;
    QString longNameShort = QStringLiteral("?");
    frame.RunModal = [&](QDialog &Dialog) {
        auto &edit = static_cast<TFormEditNIRImpurity &>(Dialog);
        EXPECT_EQ(edit.panelHeader->text(), QStringLiteral("NIR Impurity"));
        edit.edtID->setText(QStringLiteral("I2"));
        // This text is 25 characters long and does not fit as a short name: NameLeft leaves the
        // short name empty and OK stays disabled.
        edit.edtName->setText(QStringLiteral("A name of 25 characters.."));
        edit.NameLeft();
        longNameShort = edit.edtShortName->text();
        longNameOK = edit.btnOK->isEnabled();
        edit.edtName->setText(QStringLiteral("Grease"));
        edit.NameLeft();
        EXPECT_EQ(edit.edtShortName->text(), QStringLiteral("Grease"));
        EXPECT_TRUE(edit.btnOK->isEnabled());
        // A short name typed already stays.
        edit.edtName->setText(QStringLiteral("Grease film"));
        // The box still holds "Grease" from the previous NameLeft. A filled short name is not
        // overwritten, so changing the name later leaves it alone.
        edit.NameLeft();
        EXPECT_EQ(edit.edtShortName->text(), QStringLiteral("Grease"));
        // Save is called directly instead of clicking OK, and the result returned below tells the
        // frame that the dialog was accepted.
        edit.Save();
        return int(QDialog::Accepted);
    };
    frame.NewItem();
    EXPECT_TRUE(longNameShort.isEmpty());
    EXPECT_FALSE(longNameOK);
    ASSERT_EQ(impurities->GetCount(), 2);
    // The frame selects the new entry after an accepted dialog. With no selection the cast gives
    // null, which the ASSERT catches before created is used.
    auto *created = dynamic_cast<TNIRImpurity *>(frame.GetSelectedItem());
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetShortName(), QStringLiteral("Grease"));
    EXPECT_EQ(frame.FindItem(created)->text(TFrameNIRImpurityList::colShortName), QStringLiteral("Grease"));
    EXPECT_TRUE(frame.GetAdded());
}

TEST_F(NIRCatalogues, WithoutTheQualityRightTheFramesOnlyShow)
{
    // Level 4 is not enough to edit here, while the test above works with level 9.
    TRightsScope rights(4);
    TFrameNIRRiscPointList frame;
    frame.SetList(points.get());
    frame.Reload();
    ASSERT_EQ(frame.lvList->topLevelItemCount(), 1);
    EXPECT_EQ(frame.lvList->topLevelItem(0)->text(TFrameNIRRiscPointList::colComment), QStringLiteral("both sides"));
    frame.SelectObject(points->GetItem(0));
    EXPECT_EQ(frame.btnEdit->text(), QStringLiteral("Show"));
    EXPECT_FALSE(frame.btnNew->isEnabled());
    EXPECT_FALSE(frame.btnDelete->isEnabled());
    // Starting with true makes the later EXPECT_FALSE fail as well when EditItem opens no dialog.
    bool okEnabled = true;
    frame.RunModal = [&](QDialog &Dialog) {
        auto &edit = static_cast<TFormEditBase &>(Dialog);
        EXPECT_EQ(edit.panelHeader->text(), QStringLiteral("NIR Risc Point"));
        edit.edtName->setText(QStringLiteral("Renamed"));
        // The name is filled and changed at this point, so a disabled OK comes from the missing
        // right and not from an empty box.
        edit.UpdateOKButton();
        okEnabled = edit.btnOK->isEnabled();
        return int(QDialog::Rejected);
    };
    frame.EditItem();
    EXPECT_FALSE(okEnabled);
    EXPECT_EQ(points->GetItem(0)->GetText(), QStringLiteral("Door handle"));
    frame.NewItem(); // refused without the right: no dialog
    EXPECT_EQ(points->GetCount(), 1);
}

} // namespace
} // namespace kv::test
