// The option frames offscreen, driven by input events and read from their controls.

#include "tools/policy-editor/FrOptionAmount.h"
#include "tools/policy-editor/FrOptionCheckBox.h"
#include "tools/policy-editor/FrOptionFolderSelect.h"
#include "tools/policy-editor/FrOptionPasswordAccess.h"

#include "platform/ui/Ports.h"
#include "utilities/EditAlign.h"
#include "utilities/FnpNumericEdit.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>

using namespace kv;
using namespace kv::policy;

namespace {

void Click(QWidget *W) { QTest::mouseClick(W, Qt::LeftButton); }

// A folder with the marker file and one without, side by side.
struct TFolders {
    TFolders(const QString &Marker)
    {
        QDir(dir.path()).mkdir(QStringLiteral("good"));
        QDir(dir.path()).mkdir(QStringLiteral("plain"));
        QFile file(QDir(Good()).filePath(Marker));
        file.open(QIODevice::WriteOnly);
    }
    QString Good() const { return dir.filePath(QStringLiteral("good")); }
    QString Plain() const { return dir.filePath(QStringLiteral("plain")); }
    QTemporaryDir dir;
};

class FolderFrameTest : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override
    {
        SetInputQueryPort(&queries);
        frame.Setup(2, QStringLiteral("help"), QStringLiteral("title"), QStringLiteral("header"));
        frame.Configure(0, QStringLiteral("Path:"), marker, QString(), QStringLiteral("prompt"), QStringLiteral("caption"));
        frame.Reset();
        frame.show();
    }
    void TearDown() override { SetInputQueryPort(nullptr); }
    // Opens the frame with the tree at Folder's parent and clicks Folder in the tree.
    void SelectInTree(const QString &Folder)
    {
        QTreeView *tree = frame.stwPath;
        const QModelIndex index = frame.Folders->index(Folder);
        ASSERT_TRUE(index.isValid());
        tree->scrollTo(index);
        QTRY_VERIFY(tree->visualRect(frame.Folders->index(Folder)).isValid());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(frame.Folders->index(Folder)).center());
        QCOMPARE(frame.SelectedFolder(), QDir::toNativeSeparators(Folder));
    }

    QString marker = QString::fromLatin1(GetParam());
    TFolders folders{marker};
    TScriptedInputQuery queries;
    TFrameOptionFolderSelect frame;
};

TEST_P(FolderFrameTest, AcceptsOnlyAFolderWithTheMarkerByTreeAndByTypedEntry)
{
    frame.SetValues(true, folders.dir.path());
    Click(frame.sbSelectPath);
    ASSERT_TRUE(frame.stwPath->isVisible());
    SelectInTree(folders.Plain());
    EXPECT_FALSE(frame.btnSelect->isEnabled());
    SelectInTree(folders.Good());
    ASSERT_TRUE(frame.btnSelect->isEnabled());
    Click(frame.btnSelect);
    EXPECT_FALSE(frame.stwPath->isVisible());
    EXPECT_EQ(frame.edPath->text(), QDir::toNativeSeparators(folders.Good()));
    EXPECT_TRUE(frame.Changed());

    // Typed: the plain folder and a missing one are dropped, the marked one is taken.
    frame.SetValues(true, QString());
    queries.Answers = {folders.Plain(), folders.dir.filePath(QStringLiteral("missing")), folders.Good()};
    for (int i = 0; i < 2; ++i) {
        Click(frame.edPath);
        EXPECT_EQ(frame.edPath->text(), QString());
    }
    // An empty field starts the query with the last typed text.
    Click(frame.edPath);
    ASSERT_EQ(queries.Asked.size(), 3);
    EXPECT_EQ(queries.Asked[2].Value, folders.dir.filePath(QStringLiteral("missing")));
    EXPECT_EQ(queries.Asked[2].Caption, QStringLiteral("caption"));
    EXPECT_EQ(frame.edPath->text(), folders.Good());
    // Cancel changes nothing.
    queries.Answers = {std::nullopt};
    Click(frame.edPath);
    EXPECT_EQ(frame.edPath->text(), folders.Good());
}

INSTANTIATE_TEST_SUITE_P(Markers, FolderFrameTest, ::testing::Values("KVUser.ini", "Encryption.KVC"));

TEST(FolderFrame, DefaultAndAStoredFolderThatIsGone)
{
    TFolders folders(QStringLiteral("KVUser.ini"));
    TFrameOptionFolderSelect frame;
    frame.Setup(2, QString(), QString(), QString());
    // Without a default the button stays hidden.
    frame.Configure(0, QString(), QStringLiteral("KVUser.ini"), QString(), QString(), QString());
    frame.show();
    Click(frame.sbSelectPath);
    EXPECT_FALSE(frame.btnDefault->isVisible());
    Click(frame.btnCancel);

    const QString invalidDefault = folders.Plain();
    frame.Configure(0, QString(), QStringLiteral("KVUser.ini"), invalidDefault, QString(), QString());
    EXPECT_EQ(frame.edPath->text(), QString()) << "an invalid default is not shown by Configure";
    const QString gone = folders.dir.filePath(QStringLiteral("gone"));
    frame.SetValues(true, gone);
    EXPECT_EQ(frame.edPath->text(), gone);
    EXPECT_FALSE(frame.Changed());
    Click(frame.sbSelectPath);
    EXPECT_FALSE(frame.btnSelect->isEnabled());
    EXPECT_EQ(frame.height(), 239);
    ASSERT_TRUE(frame.btnDefault->isVisible());
    Click(frame.btnDefault);
    EXPECT_EQ(frame.edPath->text(), invalidDefault);
    EXPECT_EQ(frame.height(), 58);
    EXPECT_TRUE(frame.Changed());
}

TEST(OptionFrame, SwitchOfKindZeroAndTheAlwaysActiveKindTwo)
{
    TFrameOptionCheckBox frame;
    frame.Setup(0, QStringLiteral("help"), QStringLiteral("title"), QString());
    frame.Reset();
    frame.show();
    EXPECT_TRUE(frame.SetLoadedActivation(true));
    EXPECT_TRUE(frame.imActivatedOn->isVisible());
    Click(frame.lbActivated);
    EXPECT_FALSE(frame.imActivatedOn->isVisible());
    EXPECT_TRUE(frame.Changed());
    Click(frame.imActivatedOff);
    EXPECT_TRUE(frame.imActivatedOn->isVisible());
    EXPECT_FALSE(frame.Changed());
    QTest::mouseDClick(frame.lbActivated, Qt::LeftButton);
    EXPECT_FALSE(frame.Changed()) << "a double click is two clicks";

    ASSERT_TRUE(frame.imInfo->isVisible());
    Click(frame.imInfo);
    QTRY_VERIFY(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("help")));
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("title")));
    QToolTip::hideText();

    TFrameOptionCheckBox always;
    always.Setup(2, QString(), QString(), QString());
    always.Reset();
    always.show();
    EXPECT_FALSE(always.lbActivated->isVisible());
    EXPECT_FALSE(always.imInfo->isVisible()) << "no help, no info icon";
    always.SetLoadedActivation(false);
    always.SetActivated(false);
    EXPECT_TRUE(always.IsActivated());
    EXPECT_FALSE(always.TFrameOptionStandard::Changed());
}

TEST(OptionFrame, AmountStaysInItsRangeButShowsAStoredValueOutsideIt)
{
    struct Case {
        int Loaded;
        QToolButton *TFrameOptionAmount::*Button;
        int Expected;
    };
    const Case cases[] = {{5, &TFrameOptionAmount::sbUp, 5},
                          {1, &TFrameOptionAmount::sbDown, 1},
                          {9, &TFrameOptionAmount::sbUp, 9},
                          {9, &TFrameOptionAmount::sbDown, 8},
                          {3, &TFrameOptionAmount::sbUp, 4}};
    for (const Case &c : cases) {
        TFrameOptionAmount frame;
        frame.Setup(2, QString(), QString(), QString());
        frame.Configure(QStringLiteral("Backup sets"), 1, 3, 5);
        frame.show();
        frame.SetValues(true, qint8(c.Loaded));
        EXPECT_EQ(frame.stAmount->text(), QString::number(c.Loaded));
        Click(frame.*c.Button);
        EXPECT_EQ(frame.stAmount->text(), QString::number(c.Expected)) << c.Loaded;
        EXPECT_EQ(frame.Changed(), c.Expected != c.Loaded) << c.Loaded;
        EXPECT_EQ(frame.GetValues().second, c.Expected);
    }
}

TEST(OptionFrame, PasswordTypedAgainIsUnchangedAndAnEmptyIDFails)
{
    TFrameOptionPasswordAccess frame;
    frame.Setup(0, QString(), QString(), QString());
    frame.Reset();
    frame.show();
    frame.SetValues(true, 9999, QStringLiteral("secret"));
    EXPECT_EQ(frame.EditAlign1->echoMode(), QLineEdit::Password);
    EXPECT_EQ(frame.FnpNumericEdit2->text(), QStringLiteral("9999"));
    for (QLineEdit *edit : {static_cast<QLineEdit *>(frame.FnpNumericEdit2), static_cast<QLineEdit *>(frame.EditAlign1)}) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
    }
    QTest::keyClicks(frame.FnpNumericEdit2, QStringLiteral("9999"));
    QTest::keyClicks(frame.EditAlign1, QStringLiteral("secret"));
    EXPECT_FALSE(frame.Changed());
    QTest::keyClick(frame.EditAlign1, Qt::Key_Backspace);
    EXPECT_TRUE(frame.Changed());
    QTest::keyClick(frame.EditAlign1, Qt::Key_T);

    // An emptied ID is read only while the activation is unchanged.
    // (The numeric edit keeps a number under the keyboard; an empty field comes from elsewhere.)
    frame.FnpNumericEdit2->setText(QString());
    EXPECT_ANY_THROW(frame.Changed());
    Click(frame.lbActivated);
    EXPECT_TRUE(frame.Changed());
}

TEST(OptionFrame, CheckBoxLabelsToggleOnlyAnEnabledBox)
{
    TFrameOptionCheckBox frame;
    frame.Configure(2, QStringLiteral("description"), QStringLiteral("caption"), QStringLiteral("header"), QString(),
                    QString(), QString());
    frame.show();
    frame.SetValues(true, false);
    Click(frame.lbDescription);
    EXPECT_TRUE(frame.CheckBox1->isChecked());
    EXPECT_TRUE(frame.Changed());
    Click(frame.lbCheckHeader);
    EXPECT_FALSE(frame.Changed());
    frame.CheckBox1->setEnabled(false);
    Click(frame.lbCheckHeader);
    EXPECT_FALSE(frame.CheckBox1->isChecked());
}

} // namespace
