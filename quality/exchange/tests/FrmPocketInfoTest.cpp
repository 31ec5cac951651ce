// The device information window offscreen over a device folder: its fields and folder state,
// "Clean up" of old inspection files confirmed through the prompt port, and the folder handed to
// the recorded opener.
#include "quality/exchange/FrmPocketInfo.h"
#include "quality/exchange/WinCEData.h"
#include "quality/exchange/tests/ExchangeServers.h"

#include "domain/helpers/ShellHelpers.h"
#include "platform/ui/Ports.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace kv {
namespace {

// Needs no database: the target is built from settings that a test can change before constructing
// it. The prompts and opened folders are recorded in members.
class PocketInfo : public testing::Test {
protected:
    PocketInfo()
    {
        // The port keeps the address of a member, so the destructor has to clear it before the
        // members go.
        SetPromptPort(&prompts);
        SetLinkOpener([this](const QUrl &Url) {
            opened << Url;
            return true;
        });
        folder = dir.filePath(QStringLiteral("device"));
        QDir().mkpath(folder);
        settings.Name = QStringLiteral("Tablet 7");
        settings.Description = QStringLiteral("Second floor");
        settings.Kind = TSyncPathType::sptSyncFolderDB;
        settings.LocalFolder = folder;
    }
    ~PocketInfo() override
    {
        // The window goes first, while the ports it may use are still set.
        window.reset();
        SetLinkOpener({});
        SetPromptPort(nullptr);
    }
    QString file(const QString &Name) const { return QDir(folder).filePath(Name); }
    void show(TWinCEData &Target)
    {
        window = std::make_unique<TfrPocketInfo>();
        window->ShowTarget(&Target);
        window->show();
        // A failed ASSERT ends this helper only, and the test runs on with the failure recorded.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QTemporaryDir dir;
    QString folder;
    TSyncTargetSettings settings;
    TScriptedPrompt prompts;
    QList<QUrl> opened;
    std::unique_ptr<TfrPocketInfo> window;
};

TEST_F(PocketInfo, CleanUpShowsForOldFilesOnlyAndDeletesWhatIsConfirmed)
{
    // Three files serve two runs: the first deletes one and stops at the second, which leaves two
    // for "Yes to All".
    test::WriteTestFile(file(QStringLiteral("old_Insp1.dat_2026")), "a");
    test::WriteTestFile(file(QStringLiteral("old_Insp2.dat_2026")), "b");
    test::WriteTestFile(file(QStringLiteral("old_Insp3.dat_2026")), "c");
    TWinCEData target(settings);
    show(target);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pocket PC Information"));
    EXPECT_EQ(window->edName->text(), QStringLiteral("Tablet 7"));
    EXPECT_EQ(window->edDeviceType->text(), QStringLiteral("Local Sync Folder"));
    EXPECT_EQ(window->edDescription->text(), QStringLiteral("Second floor"));
    EXPECT_EQ(window->edFolder->text(), folder + QLatin1Char('/'));
    EXPECT_TRUE(window->imFolderOK->isVisible());
    EXPECT_FALSE(window->imFolderNotOK->isVisible());
    EXPECT_TRUE(window->btnFolder->isEnabled());
    ASSERT_TRUE(window->btnCleanUp->isVisible());

    // Yes for the first, No ends the run: the button stays for what is left.
    prompts.Answers = {TModalResult::mrYes, TModalResult::mrNo};
    QTest::mouseClick(window->btnCleanUp, Qt::LeftButton);
    // Two prompts for three files show that No ends the run and does not merely skip one file: the
    // third is not asked about.
    ASSERT_EQ(prompts.Shown.size(), 2);
    EXPECT_EQ(prompts.Shown[0].Text, QStringLiteral("Delete File: ") + file(QStringLiteral("old_Insp1.dat_2026")));
    EXPECT_EQ(prompts.Shown[0].Type, TMsgDlgType::mtConfirmation);
    EXPECT_TRUE(prompts.Shown[0].Buttons.Contains(TMsgDlgBtn::mbYesToAll));
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("old_Insp1.dat_2026"))));
    EXPECT_TRUE(QFileInfo::exists(file(QStringLiteral("old_Insp2.dat_2026"))));
    EXPECT_TRUE(window->btnCleanUp->isVisible());

    // Yes to All deletes the rest without asking again, and the button goes.
    prompts.Shown.clear();
    prompts.Answers = {TModalResult::mrYesToAll};
    QTest::mouseClick(window->btnCleanUp, Qt::LeftButton);
    EXPECT_EQ(prompts.Shown.size(), 1);
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(window->btnCleanUp->isVisible());
}

TEST_F(PocketInfo, AnInspectionFileHidesCleanUpAndAMissingFolderDisablesTheFolderButton)
{
    // This file alone would bring the button up, as in the test before. It is the current
    // inspection file beside it that hides the button.
    test::WriteTestFile(file(QStringLiteral("old_Insp1.dat_2026")), "a");
    test::WriteTestFile(file(QStringLiteral("Insp4.dat")), "[Inspection]");
    TWinCEData target(settings);
    show(target);
    EXPECT_FALSE(window->btnCleanUp->isVisible()) << "an inspection is still on the device";

    QTest::mouseClick(window->btnFolder, Qt::LeftButton);
    // The size is asserted before the element is read. The opened folder has no trailing slash,
    // although the field shows one.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(folder));

    // The whole text is selected by a click.
    QTest::mouseClick(window->edFolder, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(window->edFolder->selectedText(), window->edFolder->text());

    // The same window is given a second target, so the fields and pictures have to be replaced and
    // not just filled: the good-folder picture must go when the other one appears. The folder
    // button goes off because there is nothing to open, and no clean-up is offered for a folder
    // that does not exist.
    settings.Name = QStringLiteral("Gone");
    settings.LocalFolder = dir.filePath(QStringLiteral("gone"));
    TWinCEData missing(settings);
    window->ShowTarget(&missing);
    EXPECT_EQ(window->edName->text(), QStringLiteral("Gone"));
    EXPECT_TRUE(window->imFolderNotOK->isVisible());
    EXPECT_FALSE(window->imFolderOK->isVisible());
    EXPECT_EQ(window->imFolderNotOK->toolTip(), QStringLiteral("Folder do NOT exist !!!"));
    EXPECT_FALSE(window->btnFolder->isEnabled());
    EXPECT_FALSE(window->btnCleanUp->isVisible());
    QTest::mouseClick(window->btnClose, Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

} // namespace
} // namespace kv
