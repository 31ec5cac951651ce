// The service-profile list frame and editor over a basis set on SQLite: a new profile is stored
// with its frequency profiles (a typed ID that names none stays a reference by that ID), a taken
// ID keeps OK off, the row shows the profile, and a read-only user cannot confirm.

#include "app/components/values/GridBox.h"
#include "app/masterdata/FraServProfList.h"
#include "app/masterdata/FrmServiceProfile.h"
#include "app/masterdata/FrmServiceProfileSelection.h"
#include "app/masterdata/tests/BasisModelFixture.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/ServiceInfos.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace kv::test {
namespace {

class ServiceProfiles : public BasisModelTest {
protected:
    void SetUp() override
    {
        BasisModelTest::SetUp();
        auto *daily = static_cast<TFreqProfile *>(basisSet->ObjectSet(TObjectType::otInventory)->GetFreqProfileList()->Add());
        daily->SetUserID(QStringLiteral("D"));
        daily->SetText(QStringLiteral("Daily"));
        db.List->Update(nullptr);
    }
    TServiceProfile *profile(const QString &UserID)
    {
        return static_cast<TServiceProfile *>(basisSet->GetServiceProfileList()->GetItemByID(UserID));
    }
};

TEST_F(ServiceProfiles, ANewProfileIsStoredWithItsFrequencyProfilesAndShownInItsRow)
{
    TFrameServProfList frame;
    frame.SetBasisSetAndCustomer(basisSet, customer);
    frame.RunModal = [](QDialog &Dialog) {
        auto &editor = dynamic_cast<TServiceProfileForm &>(Dialog);
        EXPECT_FALSE(editor.cbFreqID[6]->isEnabled()) << "outdoor";
        editor.edID->setText(QStringLiteral("sp1"));
        editor.edName->setText(QStringLiteral("Standard"));
        EXPECT_TRUE(editor.btnOK->isEnabled());
        editor.cbFreqID[0]->setText(QStringLiteral("D"));
        editor.cbFreqID[0]->UpdateItemIndexFromText();
        editor.cbFreqID[2]->setText(QStringLiteral("NONE"));
        editor.cbFreqID[2]->UpdateItemIndexFromText();
        editor.RefreshNames();
        EXPECT_EQ(editor.edFreqName[0]->text(), QStringLiteral("Daily"));
        EXPECT_EQ(editor.edFreqName[2]->text(), QStringLiteral("<< The object do not exists! >>"));
        editor.SP_AltPgm[1]->setText(QStringLiteral("a1"));
        return int(QDialog::Accepted);
    };
    frame.NewItem();
    db.List->Update(nullptr);
    QTreeWidgetItem *row = frame.FindItem(profile(QStringLiteral("SP1")));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(TFrameServProfList::colInv), QStringLiteral("D"));
    EXPECT_EQ(row->text(TFrameServProfList::colWall), QStringLiteral("NONE"));
    EXPECT_EQ(row->text(TFrameServProfList::colAlt2), QStringLiteral("A1"));
    EXPECT_EQ(row->text(TFrameServProfList::colTotalRooms), QStringLiteral("-"));

    logOn();
    TServiceProfile *stored = profile(QStringLiteral("SP1"));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetText(), QStringLiteral("Standard"));
    ASSERT_NE(stored->GetFreqProfile(TObjectType::otInventory), nullptr);
    EXPECT_EQ(stored->GetFreqProfile(TObjectType::otInventory)->GetUserID(), QStringLiteral("D"));
    EXPECT_EQ(stored->FreqProfileID(TObjectType::otWall), QStringLiteral("NONE"));

    // The same ID again is refused; the stored profile shows in the editor.
    TServiceProfileForm again(nullptr, basisSet, nullptr, TFormMode::fmAdd);
    again.edID->setText(QStringLiteral("SP1"));
    again.edName->setText(QStringLiteral("Other"));
    EXPECT_FALSE(again.btnOK->isEnabled());
    TServiceProfileForm edit(nullptr, basisSet, stored, TFormMode::fmUpdate);
    EXPECT_EQ(edit.cbFreqID[0]->text(), QStringLiteral("D"));
    EXPECT_EQ(edit.edFreqName[0]->text(), QStringLiteral("Daily"));
    EXPECT_FALSE(edit.edID->isEnabled());
    EXPECT_TRUE(edit.btnOK->isEnabled());
    rights->SetLevel(1);
    edit.UpdateOKButton();
    EXPECT_FALSE(edit.btnOK->isEnabled());
}

TEST_F(ServiceProfiles, ThePickerAnswersTheSelectedProfiles)
{
    for (const char *id : {"A", "B"}) {
        auto *p = static_cast<TServiceProfile *>(basisSet->GetServiceProfileList()->Add());
        p->SetUserID(QLatin1String(id));
    }
    db.List->Update(nullptr);
    TServiceProfileSelectionForm picker;
    picker.FrServProfList->SetBasisSet(basisSet);
    picker.SetMultiSelection();
    EXPECT_EQ(picker.GetSelectedProfile(), nullptr);
    picker.FrServProfList->lvList->selectAll();
    EXPECT_EQ(picker.GetSelectedProfiles().size(), 2u);
    EXPECT_NE(picker.GetSelectedProfile(), nullptr);
}

} // namespace
} // namespace kv::test
