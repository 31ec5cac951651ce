// The frequency-profile frame, its dialog and picker over a list kept by memory mappers, with and
// without the key-figures right; the ISO-code dialog's captions, counters, read-only mode and the
// level-data right.

#include "app/masterdata/FraFreqProfiles.h"
#include "app/masterdata/FrmEditFreqProfile.h"
#include "app/masterdata/FrmFreqList.h"
#include "app/masterdata/FrmISOCodes.h"

#include "app/shell/bases/tests/ListFixture.h"
#include "app/shell/bases/tests/RightsFixture.h"
#include "domain/planning/ISOInfos.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/users/UserSettings.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

namespace kv::test {
namespace {

// Serves frequency profiles from memory proxies to the frame, the edit dialog and the picker, and
// compares the widgets with the objects behind them. The constructor stores an owner row and two
// profiles that refer to it, then opens the list through that owner. The frame tests replace the
// modal loop with RunModal, where a lambda fills in the dialog and returns its result. Each test
// holds its own rights scope; after a level change on a living frame, UpdateActions brings the
// buttons up to date. The ISO-code test needs the registered classes but not the profiles.
class FreqProfiles : public TFiveItems {
protected:
    FreqProfiles() : profiles(mappers.AddProxy(TFloorFreq::StaticClassInfo(), &TFloorFreqList::StaticClassInfo()))
    {
        mappers.AddProxy(TUser::StaticClassInfo(), &TUserList::StaticClassInfo());
        mappers.AddProxy(TUserNotifyer::StaticClassInfo());
        mappers.AddProxy(TISOInfo::StaticClassInfo());
        RegisterUserList();
        // AddRow returns the new row's key, which becomes the OwnerIDX of both profiles and so
        // ties them to SET.
        const std::int32_t set = items.AddRow({{"UserID", "SET"}});
        for (const char *id : {"F1", "F2"})
            profiles.AddRow({{"UserID", id}, {"Text", QStringLiteral("Profile ") + QLatin1String(id)}, {"OwnerIDX", set}});
        freqs.reset(new TFloorFreqList(static_cast<TTestItem *>(items.CreateInstance(set))));
        // Both rows were found through their owner. A constructor cannot use ASSERT, which returns
        // from the function, so this is an EXPECT.
        EXPECT_EQ(freqs->GetCount(), 2);
    }
    ~FreqProfiles() override
    {
        // The list goes before the global lists are reset. The proxies are still there, since base
        // members are destroyed after this body has run.
        freqs.reset();
        TPDList::GetInstance()->ResetLists(true);
    }
    // Index 0 is F1 and index 1 is F2, in the order the rows were added.
    TBaseObject *profile(int I) { return freqs->GetItem(I); }
    QTreeWidgetItem *row(TFrameStdList &Frame, TBaseObject *Obj) { return Frame.FindItem(Obj); }

    TMemoryProxy &profiles;
    TOwned<TFloorFreqList> freqs;
};

TEST_F(FreqProfiles, WithoutTheKeyFiguresRightTheFrameShowsAndTheDialogNeverStores)
{
    TRightsScope rights(4); // key figures are written from level 8 on
    TFrameFreqProfiles frame;
    frame.SetList(freqs.get());
    frame.Reload();
    frame.SelectObject(profile(0));
    EXPECT_EQ(frame.btnEdit->text(), QStringLiteral("Show"));
    // The button stays usable under its other caption, so a profile can still be looked at without
    // the right.
    EXPECT_TRUE(frame.btnEdit->isEnabled());
    EXPECT_FALSE(frame.btnNew->isEnabled());
    EXPECT_FALSE(frame.btnDelete->isEnabled());
    // Starts as true, so the false expected below also proves that the runner was called.
    bool okEnabled = true;
    frame.RunModal = [&](QDialog &Dialog) {
        auto &edit = static_cast<TFormEditFreqProfile &>(Dialog);
        edit.edtName->setText(QStringLiteral("Renamed"));
        // Called by hand after the text is set from code, so the button's state does not hang on
        // which signals setText() sends.
        edit.UpdateOKButton();
        okEnabled = edit.btnOK->isEnabled();
        edit.Save(); // a store that reaches the dialog anyway is refused
        // Even an accepted dialog must leave the profile's text as it was.
        return int(QDialog::Accepted);
    };
    frame.EditItem();
    EXPECT_FALSE(okEnabled);
    EXPECT_EQ(profile(0)->GetText(), QStringLiteral("Profile F1"));
    // A delete by key finds nothing to do.
    QTest::keyRelease(frame.lvList, Qt::Key_Delete);
    EXPECT_EQ(freqs->GetCount(), 2);

    rights.SetLevel(9);
    // Same frame, same selection: only the level has changed, and the captions and actions are
    // worked out again from it.
    frame.UpdateActions();
    EXPECT_EQ(frame.btnEdit->text(), QStringLiteral("Edit"));
    EXPECT_TRUE(frame.btnNew->isEnabled());
    // Runs the same lambda once more; this time its Save goes through and the name changes.
    frame.EditItem();
    EXPECT_TRUE(okEnabled);
    EXPECT_EQ(profile(0)->GetText(), QStringLiteral("Renamed"));
}

TEST_F(FreqProfiles, ANewProfileIsCreatedSelectedAndAgainWhileAutoCreateIsOn)
{
    TRightsScope rights(9);
    // With this setting on, an accepted new profile is followed by another empty dialog, so the
    // runner has to end the chain itself.
    TUserList::GetActiveUser()->GetSettings()->SetAutoCreate(true);
    TFrameFreqProfiles frame;
    frame.SetList(freqs.get());
    frame.Reload();
    int shown = 0;
    frame.RunModal = [&](QDialog &Dialog) {
        auto &edit = static_cast<TFormEditFreqProfile &>(Dialog);
        if (++shown == 2)
            return int(QDialog::Rejected); // the second, empty dialog is cancelled
        EXPECT_TRUE(edit.GetNewMode());
        edit.edtID->setText(QStringLiteral("f1"));
        edit.edtName->setText(QStringLiteral("Taken"));
        edit.UpdateOKButton();
        EXPECT_FALSE(edit.btnOK->isEnabled()); // F1 in other case letters
        edit.edtID->setText(QStringLiteral("F3"));
        edit.UpdateOKButton();
        EXPECT_TRUE(edit.btnOK->isEnabled());
        // No OK click happens inside the runner, so it stores the profile itself before answering
        // Accepted.
        edit.Save();
        return int(QDialog::Accepted);
    };
    frame.NewItem();
    // One dialog was accepted and one cancelled; a third would mean that the chain goes on after a
    // cancel.
    EXPECT_EQ(shown, 2);
    ASSERT_EQ(freqs->GetCount(), 3);
    // The selection is read after the cancelled dialog: F3 has to remain selected, and GetAdded()
    // has to remain true.
    TBaseObject *created = frame.GetSelectedItem();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetUserID(), QStringLiteral("F3"));
    EXPECT_TRUE(frame.GetAdded());
}

TEST_F(FreqProfiles, AProfileWithACommentShowsTheCommentImage)
{
    TRightsScope rights(9);
    // Set before the frame loads, so this row gets its image from Reload; the other row gets it
    // later from a notification.
    profile(1)->SetComment(QStringLiteral("Only in summer"));
    TFrameFreqProfiles frame;
    frame.SetList(freqs.get());
    frame.Reload();
    EXPECT_EQ(row(frame, profile(0))->data(0, TFrameFreqProfiles::ImageRole).toInt(), 0);
    EXPECT_EQ(row(frame, profile(1))->data(0, TFrameFreqProfiles::ImageRole).toInt(), 1);
    // The row follows a change of the profile's comment.
    profile(0)->SetComment(QStringLiteral("Note"));
    // The observers are told by hand, and the row is then looked up again without another Reload.
    Collector().NotifyObservers(profile(0), TUpdateType::utUpdate);
    EXPECT_EQ(row(frame, profile(0))->data(0, TFrameFreqProfiles::ImageRole).toInt(), 1);
    EXPECT_TRUE(frame.GetHideHeader());
}

TEST_F(FreqProfiles, ThePickerSelectsAndAnswersTheChosenProfile)
{
    TRightsScope rights(9);
    TFormFreqList picker;
    picker.SetProfileList(freqs.get());
    picker.SetSelectionMode();
    EXPECT_EQ(picker.GetSelectedProfile(), nullptr);
    picker.SelectProfile(static_cast<TFreqProfile *>(profile(1)));
    EXPECT_EQ(picker.GetSelectedProfile(), profile(1));
    // isVisible() is true only for children of a shown window, so the picker must be shown before
    // its buttons are checked.
    picker.show();
    EXPECT_TRUE(picker.FrameFreqProfiles->btnSelection->isVisible());
    EXPECT_FALSE(picker.FrameFreqProfiles->btnNew->isVisible());
    // In selection mode this button closes the picker as accepted, with the profile chosen above.
    picker.FrameFreqProfiles->btnSelection->click();
    EXPECT_EQ(picker.result(), int(QDialog::Accepted));
}

TEST_F(FreqProfiles, ISOCodesCountUpAndStoreOnlyWhenWritable)
{
    TRightsScope rights(9);
    TISOCodesForm form;
    // The widget arrays count from 0, captions and ISO codes from 1: ISO_Code[2] belongs to code
    // 3.
    EXPECT_EQ(form.ISO_CodeTxt[2]->text(), QStringLiteral("ISO-code 3"));
    TOwned<TISOInfo> copy(static_cast<TISOInfo *>(TBaseObject::CreateInstance(TISOInfo::StaticClassInfo(), nullptr, -1)));
    copy->SetPersistent(false);
    TISOInfo &info = *copy;
    info.SetISOCode(1, QStringLiteral("A9"));
    info.SetISOCode(2, QStringLiteral("ZZ"));
    form.LoadFromISOInfo(info);
    form.btnPlus[0]->click();
    form.btnPlus[1]->click();
    form.btnPlus[2]->click(); // empty
    // The digit passes 9 and carries into the letter, A9 to B0. ZZ has nothing to carry into and
    // stays, and an empty code stays empty.
    EXPECT_EQ(form.ISO_Code[0]->text(), QStringLiteral("B0"));
    EXPECT_EQ(form.ISO_Code[1]->text(), QStringLiteral("ZZ"));
    EXPECT_EQ(form.ISO_Code[2]->text(), QString());
    // Typed key by key, as a user would, so that the field's own input handling turns the letters
    // into capitals.
    QTest::keyClicks(form.ISO_Code[3], QStringLiteral("ab1"));
    EXPECT_EQ(form.ISO_Code[3]->text(), QStringLiteral("AB1"));

    // Read-only: "Close", no Cancel, nothing stored.
    form.SetViewOnly(true);
    form.show();
    EXPECT_EQ(form.btnOK->text(), QStringLiteral("Close"));
    EXPECT_FALSE(form.btnCancel->isVisible());
    form.SaveToISOInfo(info);
    // The field already shows B0, so the unchanged A9 proves that the read-only form kept its
    // value back.
    EXPECT_EQ(info.GetISOCode(1), QStringLiteral("A9"));
    rights.SetLevel(1); // below the level-data write right
    // Closing a read-only form stores nothing and therefore needs no right.
    form.btnOK->click();
    EXPECT_EQ(form.result(), int(QDialog::Accepted));

    // Writable but without the right: the balloon, and the dialog stays open.
    form.SetViewOnly(false);
    form.show();
    // The earlier close left Accepted as the result; without this reset the check below would read
    // that old value.
    form.setResult(0);
    form.btnOK->click();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.result(), 0);
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("STOP !")));
    rights.SetLevel(9);
    form.btnOK->click();
    EXPECT_EQ(form.result(), int(QDialog::Accepted));
    form.SaveToISOInfo(info);
    // The counted-up and the typed code outlasted both the read-only phase and the refused click,
    // and are stored now.
    EXPECT_EQ(info.GetISOCode(1), QStringLiteral("B0"));
    EXPECT_EQ(info.GetISOCode(4), QStringLiteral("AB1"));
}

} // namespace
} // namespace kv::test
