// The system and database options window over settings kept in memory: the update-search texts,
// the write right on Save and the digitizer buttons, imports held until Save, the digitizer
// profiles through a recording digitizer, and the runtime switches.
#include "app/shell/SystemAndDatabaseOptions.h"

#include "app/shell/mainwindow/Subsystems.h"
#include "domain/core/PDInterface.h"
#include "domain/tests/support/MemoryProxies.h"
#include "domain/tests/support/ProcessState.h"
#include "domain/users/Users.h"
#include "persistence/settings/DataSettings.h"
#include "persistence/settings/LocalSettings.h"
#include "persistence/settings/SystemSettings.h"
#include "platform/tests/support/EnvironmentGuard.h"
#include "platform/ui/Ports.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolTip>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace kv::test {

class TTestLocalSettings : public TLocalSettings {
    KV_CLASS(TTestLocalSettings)
public:
    int Saves = 0;

protected:
    void DoLoad() override {}
    void DoSave() override { ++Saves; }
};

class TTestSystemSettings : public TSystemSettings {
    KV_CLASS(TTestSystemSettings)
public:
    int Saves = 0;

protected:
    void DoLoad() override {}
    void DoSave() override { ++Saves; }
};

class TTestDataSettings : public TDataSettings {
    KV_CLASS(TTestDataSettings)
public:
    int Saves = 0;

protected:
    void DoLoad() override {}
    void DoSave() override { ++Saves; }
};

KV_IMPLEMENT_CLASS(TTestLocalSettings, TLocalSettings, KV_FACTORY(TTestLocalSettings))
KV_IMPLEMENT_CLASS(TTestSystemSettings, TSystemSettings, KV_FACTORY(TTestSystemSettings))
KV_IMPLEMENT_CLASS(TTestDataSettings, TDataSettings, KV_FACTORY(TTestDataSettings))

namespace {

// Records what the window asks of the serial port.
class TRecordingDigitizer : public IDigitizer {
public:
    void Switch(bool On) override { Calls << (On ? QStringLiteral("on") : QStringLiteral("off")); }
    void ApplyProfile(const TDigitizerProfile &Profile) override { Calls << QStringLiteral("apply ") + Profile.GetName(); }
    QStringList Calls;
};

const TDateTime Noon = 46000.5; // a fixed "now"

TEST(UpdateSearchTexts, LastAndNextSearchFollowTheDateTheDaysAndTheSwitch)
{
    struct TCase {
        double DaysAgo;
        int Days;
        bool Look;
        const char *Last;
        const char *Next;
    };
    const TCase cases[] = {
        {0.25, 1, true, "Today", "Tomorrow"},
        {40, 30, true, "40 days ago", "At next pgm.start"},
        {1.25, 1, true, "Yesterday", "At next pgm.start"},
        {0, 5, false, "Today", "Never"},
    };
    for (const TCase &c : cases) {
        const auto [last, next] = UpdateSearchTexts(Noon - c.DaysAgo, Noon, c.Days, c.Look);
        EXPECT_EQ(last, QStringLiteral("Last search:\t") + QString::fromLatin1(c.Last)) << c.DaysAgo;
        EXPECT_EQ(next, QStringLiteral("Next search:\t") + QString::fromLatin1(c.Next)) << c.DaysAgo;
    }
    // A search still ahead shows its date.
    const auto [last, next] = UpdateSearchTexts(Noon - 2, Noon, 10, true);
    EXPECT_EQ(last, QStringLiteral("Last search:\t2 days ago"));
    EXPECT_EQ(next, QStringLiteral("Next search:\t") + DateToStr(Noon + 8));
}

class SystemOptions : public testing::Test {
protected:
    void SetUp() override
    {
        ResetProcessState();
        SetPromptPort(&prompt);
        mappers.AddProxy(TUser::StaticClassInfo(), &TUserList::StaticClassInfo());
        SetProcessProxyList(&mappers);
        RegisterUserList();
        TUserList::GetTemporaryBehaviours().SetDefaultValues();
        TSystemAndDatabaseOptionsForm::SetRememberedPage(0);
        for (const char *name : {"Tablet A", "Tablet B", "Tablet C"})
            system.GetDigitizerProfiles()->AddProfile()->SetName(QString::fromLatin1(name));
        system.GetDigitizerProfiles()->SetActiveProfile(system.GetDigitizerProfiles()->GetItem(1));
        system.SetCalendarProfile(0);
        local.SetAuto(true);
        local.SetDays(1);
        local.SetLastAutoDate(Noon - 0.25);
    }
    void TearDown() override
    {
        SetPromptPort(nullptr);
        TPDList::GetInstance()->ResetLists(true);
        mappers.Reset(true, true);
        SetProcessProxyList(nullptr);
        ResetProcessState();
    }
    std::unique_ptr<TSystemAndDatabaseOptionsForm> form()
    {
        TSystemOptionsServices s;
        s.Local = &local;
        s.System = &system;
        s.Data = &data;
        s.Digitizer = &digitizer;
        s.CanWriteSystemSettings = [this] { return canWrite; };
        s.GetUnitSystem = [this] { return unitSystem; };
        s.SetUnitSystem = [this](int V) { unitSystem = V; };
        s.NoAutomaticRecalculation = [this] { return noRecalculation; };
        s.Now = [] { return Noon; };
        s.ConfirmDelete = [] { return true; };
        return std::make_unique<TSystemAndDatabaseOptionsForm>(std::move(s));
    }
    QString file(const char *Name) const { return dir.filePath(QString::fromLatin1(Name)); }
    QLineEdit *contactEdit(TSystemAndDatabaseOptionsForm &F, int N) { return F.Page(4)->findChildren<QLineEdit *>()[N - 1]; }

    QTemporaryDir dir;
    TEnvironmentGuard user{"KALVORA_REGISTRY_USER", QFile::encodeName(dir.filePath(QStringLiteral("user.json")))};
    TEnvironmentGuard machine{"KALVORA_REGISTRY_MACHINE", QFile::encodeName(dir.filePath(QStringLiteral("machine.json")))};
    TMemoryProxyList mappers;
    TScriptedPrompt prompt;
    TTestLocalSettings local;
    TTestSystemSettings system;
    TTestDataSettings data;
    TRecordingDigitizer digitizer;
    bool canWrite = true;
    bool noRecalculation = false;
    int unitSystem = 0;
};

TEST_F(SystemOptions, TheSearchLabelsFollowTheSwitchAndTheDays)
{
    auto f = form();
    EXPECT_EQ(f->LastSearchLabel()->text(), QStringLiteral("Last search:\tToday"));
    EXPECT_EQ(f->NextSearchLabel()->text(), QStringLiteral("Next search:\tTomorrow"));
    auto *look = f->Page(0)->findChild<QCheckBox *>(QStringLiteral("LookForUpdates"));
    auto *days = f->Page(0)->findChild<QSpinBox *>(QStringLiteral("UpdateDays"));
    look->setChecked(false);
    EXPECT_EQ(f->NextSearchLabel()->text(), QStringLiteral("Next search:\tNever"));
    EXPECT_FALSE(days->isEnabled());
    look->setChecked(true);
    days->setValue(3);
    EXPECT_EQ(f->NextSearchLabel()->text(), QStringLiteral("Next search:\t") + DateToStr(Noon - 0.25 + 3));
}

TEST_F(SystemOptions, SaveStoresEveryPageWithTheWriteRight)
{
    auto f = form();
    contactEdit(*f, 2)->setText(QStringLiteral("Caretaker"));
    f->SwitchTree()->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    f->Save();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(data.GetContact()->StoredName(2), QStringLiteral("Caretaker"));
    EXPECT_EQ(local.Saves, 1);
    EXPECT_EQ(data.Saves, 1);
    EXPECT_FALSE(TUserList::GetTemporaryBehaviours().SetDataOnLevelFromServiceProfile);
}

TEST_F(SystemOptions, WithoutTheWriteRightNothingIsStoredAndTheBalloonShows)
{
    canWrite = false;
    auto f = form();
    f->show();
    contactEdit(*f, 1)->setText(QStringLiteral("Janitor"));
    f->Save();
    EXPECT_EQ(f->result(), QDialog::Accepted); // the dialog closes with OK in every case
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("NOT ALLOWED"))) << QToolTip::text().toStdString();
    f->SelectProfile(0);
    f->DeleteProfile(1);
    EXPECT_EQ(data.GetContact()->StoredName(1), QString());
    EXPECT_EQ(local.Saves + system.Saves + data.Saves, 0);
    EXPECT_EQ(system.GetDigitizerProfiles()->Count(), 3);
    EXPECT_EQ(system.GetDigitizerProfiles()->ActiveIndex(), 1);
    EXPECT_TRUE(digitizer.Calls.isEmpty());
}

TEST_F(SystemOptions, ImportsWaitForSaveAndACancelLeavesTheSettings)
{
    TTestDataSettings other;
    other.GetContact()->SetUseOwnNames(true);
    other.GetContact()->SetStoredName(3, QStringLiteral("Supplier"));
    other.SaveToFile(file("data.opt"));
    TTestSystemSettings otherSystem;
    otherSystem.SetCalendarProfile(7);
    otherSystem.SaveToFile(file("system.opt"));
    {
        auto f = form();
        ASSERT_TRUE(f->ImportDatabaseOptions(file("data.opt")));
        ASSERT_TRUE(f->ImportSystemOptions(file("system.opt")));
        EXPECT_EQ(contactEdit(*f, 3)->text(), QStringLiteral("Supplier"));
        f->reject();
    }
    EXPECT_EQ(data.GetContact()->StoredName(3), QString());
    EXPECT_EQ(system.GetCalendarProfile(), 0);

    canWrite = false;
    {
        auto f = form();
        ASSERT_TRUE(f->ImportDatabaseOptions(file("data.opt")));
        f->Save();
    }
    EXPECT_EQ(data.GetContact()->StoredName(3), QString());

    canWrite = true;
    auto f = form();
    ASSERT_TRUE(f->ImportDatabaseOptions(file("data.opt")));
    ASSERT_TRUE(f->ImportSystemOptions(file("system.opt")));
    f->Save();
    EXPECT_EQ(data.GetContact()->StoredName(3), QStringLiteral("Supplier"));
    EXPECT_EQ(system.GetCalendarProfile(), 7);
    EXPECT_EQ(data.Saves, 1);
    EXPECT_EQ(system.Saves, 1);
}

TEST_F(SystemOptions, ADamagedImportShowsTheErrorAndKeepsThePages)
{
    data.GetContact()->SetStoredName(1, QStringLiteral("Janitor"));
    data.SaveToFile(file("full.opt"));
    QFile full(file("full.opt"));
    ASSERT_TRUE(full.open(QIODevice::ReadOnly));
    QFile cut(file("cut.opt"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(full.readAll().chopped(8));
    cut.close();
    data.GetContact()->SetStoredName(1, QStringLiteral("Porter"));
    auto f = form();
    EXPECT_FALSE(f->ImportDatabaseOptions(file("cut.opt")));
    EXPECT_FALSE(f->ImportSystemOptions(file("missing.opt")));
    ASSERT_EQ(prompt.Shown.size(), 2);
    for (const TPrompt &p : prompt.Shown)
        EXPECT_EQ(p.Text, QStringLiteral("The program in counted an error while importing the file, try another file."));
    EXPECT_EQ(f->ShownData(), &data);
    EXPECT_EQ(contactEdit(*f, 1)->text(), QStringLiteral("Porter"));
}

TEST_F(SystemOptions, DeletingTheActiveProfileMakesTheFirstRemainingOneActive)
{
    auto f = form();
    ASSERT_EQ(f->ProfileList()->topLevelItemCount(), 3);
    f->DeleteProfile(1);
    TDigitizerProfileList *profiles = system.GetDigitizerProfiles();
    ASSERT_EQ(profiles->Count(), 2);
    ASSERT_NE(profiles->GetActiveProfile(), nullptr);
    EXPECT_EQ(profiles->GetActiveProfile()->GetName(), QStringLiteral("Tablet A"));
    EXPECT_EQ(digitizer.Calls, (QStringList{"off", "apply Tablet A", "on", "off", "on"}));
    EXPECT_GE(system.Saves, 2); // the deletion and the selection
    EXPECT_EQ(f->ProfileList()->topLevelItemCount(), 2);
}

TEST_F(SystemOptions, UnderTheRecalculationPolicyTheLastSwitchIsReadOnly)
{
    noRecalculation = true;
    TUserList::GetTemporaryBehaviours().CalculateLevelWhenChanged = false;
    auto f = form();
    QTreeWidgetItem *last = f->SwitchTree()->topLevelItem(2);
    ASSERT_EQ(last->text(0), QStringLiteral("Calculate level when changed and saved."));
    EXPECT_EQ(last->checkState(0), Qt::PartiallyChecked);
    EXPECT_FALSE(last->flags() & Qt::ItemIsUserCheckable);
    f->Save();
    EXPECT_FALSE(TUserList::GetTemporaryBehaviours().CalculateLevelWhenChanged);
    // A greyed basis-model switch counts as on.
    auto g = form();
    QTreeWidgetItem *model = g->SwitchTree()->topLevelItem(1);
    ASSERT_EQ(model->childCount(), 12);
    model->setCheckState(0, Qt::PartiallyChecked);
    model->child(11)->setCheckState(0, Qt::Unchecked);
    g->Save();
    EXPECT_TRUE(TUserList::GetTemporaryBehaviours().SetDataOnLevelFromBasisModel);
    EXPECT_FALSE(TUserList::GetTemporaryBehaviours().SetWindowParameterValues);
}

TEST_F(SystemOptions, TheNextWindowOpensOnTheLastPage)
{
    {
        auto f = form();
        f->OpenOnRuntimeSettings();
        EXPECT_EQ(f->CurrentPage(), TSystemAndDatabaseOptionsForm::RuntimePage);
        f->SelectPage(6);
    }
    auto f = form();
    EXPECT_EQ(f->CurrentPage(), 6);
    EXPECT_EQ(f->NodeHint(4), QStringLiteral("Database Options - Contacts........."));
}

} // namespace
} // namespace kv::test
