// The message dialog: caption, icon, default and cancel buttons, and a layout that grows with the text.
#include "app/shell/bases/MessageDialog.h"

#include "platform/tests/support/EnvironmentGuard.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// Builds message dialogs and checks their buttons, texts and sizes, then answers some of them by
// key. A modal dialog blocks its caller, so each key press is queued by a timer before the dialog
// runs and is delivered from inside its event loop. The registry variable points into a temporary
// directory for the length of each test.
class MessageDialog : public testing::Test {
protected:
    // Presses Key in the modal dialog once it is up.
    static void pressLater(Qt::Key Key)
    {
        // A delay of 0 means as soon as an event loop runs, which here is the one of the dialog.
        // Without a modal widget the key is simply not sent.
        QTimer::singleShot(0, [Key] {
            if (QWidget *modal = QApplication::activeModalWidget())
                QTest::keyClick(modal, Key);
        });
    }
    // dir is declared ahead of userRoot because the initialiser of userRoot asks it for a path.
    QTemporaryDir dir;
    TEnvironmentGuard userRoot{"KALVORA_REGISTRY_USER", QFile::encodeName(dir.filePath(QStringLiteral("user.json")))};
};

TEST_F(MessageDialog, AYesNoConfirmationDefaultsToYesAndEscAnswersNo)
{
    TfmMessage dialog(nullptr, QStringLiteral("Set the connections now?"), TMsgDlgType::mtConfirmation,
                      {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, true);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Confirm"));
    ASSERT_NE(dialog.IconImage(), nullptr);
    // QPixmap has no comparison of its own, so the icons are compared as images, by their content.
    EXPECT_EQ(dialog.IconImage()->pixmap().toImage(),
              dialog.style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32).toImage());
    EXPECT_EQ(dialog.DefaultButton(), dialog.Button(TMsgDlgBtn::mbYes));
    EXPECT_TRUE(dialog.Button(TMsgDlgBtn::mbYes)->isDefault());
    EXPECT_EQ(dialog.CancelButton(), dialog.Button(TMsgDlgBtn::mbNo));
    EXPECT_EQ(dialog.Button(TMsgDlgBtn::mbYes)->text(), QStringLiteral("&Yes"));
    // The object name is the caption without the ampersand that marks the shortcut key.
    EXPECT_EQ(dialog.Button(TMsgDlgBtn::mbYes)->objectName(), QStringLiteral("Yes"));
    EXPECT_EQ(dialog.Button(TMsgDlgBtn::mbOK), nullptr);
    // The buttons stand in one centred row.
    const QPushButton *yes = dialog.Button(TMsgDlgBtn::mbYes), *no = dialog.Button(TMsgDlgBtn::mbNo);
    EXPECT_EQ(yes->y(), no->y());
    // The space left of Yes must equal the space right of No. QRect::right() is one less than the
    // edge, hence the further 1.
    EXPECT_EQ(yes->x() - 0, dialog.width() - no->geometry().right() - 1);
    EXPECT_EQ(dialog.CheckBox()->text(), QStringLiteral("Don't show this message again."));

    // The key is queued first, since Execute() returns only after the dialog has been answered.
    pressLater(Qt::Key_Escape);
    EXPECT_EQ(dialog.Execute(), TModalResult::mrNo);
    EXPECT_FALSE(dialog.DontShowAgain());

    TfmMessage enter(nullptr, QStringLiteral("Recalculate now?"), TMsgDlgType::mtConfirmation,
                     {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, false);
    // Return presses the default button, so the answer is Yes.
    pressLater(Qt::Key_Return);
    EXPECT_EQ(enter.Execute(), TModalResult::mrYes);
}

TEST_F(MessageDialog, ALongTextWrapsAndTheDialogGrowsWhileTheCheckBoxKeepsItsPlace)
{
    const int halfScreen = QGuiApplication::primaryScreen()->geometry().width() / 2;
    const QString shortText = QStringLiteral("Short.");
    QString longText;
    // Sixty times 18 characters make 1080, enough to need several lines at half the screen's
    // width.
    for (int i = 0; i < 60; ++i)
        longText += QStringLiteral("words that run on ");
    TfmMessage small(nullptr, shortText, TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK}, false);
    TfmMessage large(nullptr, longText, TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK}, false);
    TfmMessage withBox(nullptr, shortText, TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK}, true);
    EXPECT_TRUE(large.MessageLabel()->wordWrap());
    EXPECT_LE(large.MessageLabel()->width(), halfScreen);
    EXPECT_GT(large.MessageLabel()->height(), 3 * small.MessageLabel()->height());
    EXPECT_GT(large.height(), small.height());
    // The height is the same with and without the check box, so its room is kept even while it is
    // hidden.
    EXPECT_EQ(withBox.height(), small.height());
    // The dialogs are never shown, so isVisible() would be false for both; isVisibleTo() tells
    // whether the box would appear with its dialog.
    EXPECT_FALSE(small.CheckBox()->isVisibleTo(&small));
    EXPECT_TRUE(withBox.CheckBox()->isVisibleTo(&withBox));

    // The custom type brings no caption of its own and takes the application's display name, which
    // must therefore be set before the dialog is built.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Kalvora"));
    TfmMessage custom(nullptr, shortText, TMsgDlgType::mtCustom, {TMsgDlgBtn::mbOK}, false);
    EXPECT_EQ(custom.IconImage(), nullptr);
    EXPECT_EQ(custom.windowTitle(), QStringLiteral("Kalvora"));
    EXPECT_EQ(custom.DefaultButton(), custom.Button(TMsgDlgBtn::mbOK));
    // A single button serves as both default and cancel button.
    EXPECT_EQ(custom.CancelButton(), custom.Button(TMsgDlgBtn::mbOK));
}

TEST_F(MessageDialog, ThePromptPortShowsTheCaptionAndAnswersTheButton)
{
    TDialogPromptPort port;
    QString caption;
    // Show() blocks, so the caption is read from inside, while the dialog is up, and kept for the
    // check afterwards.
    QTimer::singleShot(0, [&caption] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            caption = modal->windowTitle();
            QTest::keyClick(modal, Qt::Key_Escape);
        }
    });
    EXPECT_EQ(port.Show(TPrompt{QStringLiteral("Warning"), QStringLiteral("Already running."), TMsgDlgType::mtWarning,
                                {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel}, std::nullopt}),
              TModalResult::mrCancel);
    EXPECT_EQ(caption, QStringLiteral("Warning"));
}

} // namespace
} // namespace kv::test
