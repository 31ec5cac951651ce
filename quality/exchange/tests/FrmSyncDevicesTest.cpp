// The device administration and the device editor offscreen over sync folders stored on SQLite,
// the editor's connection tests against the loopback FTP, FTP over TLS and SFTP servers; fields
// typed and buttons clicked, results read from the lamps, the log and the balloons.
#include "quality/exchange/FrmEditSyncDevice.h"
#include "quality/exchange/FrmSyncDevices.h"
#include "quality/exchange/FrameSyncDevice.h"
#include "quality/exchange/HandPCManeger.h"
#include "quality/exchange/SyncDevices.h"
#include "quality/exchange/tests/ExchangeServers.h"

#include "domain/helpers/ShellHelpers.h"
#include "persistence/mappers/SyncFolders.h"
#include "persistence/mappers/tests/UserMappersFixture.h"
#include "platform/ui/Ports.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace kv {
namespace {

using test::TExchangeServer;
using test::TServerKind;

// Column 1 of a log entry holds its message; the texts come back in the order of the log.
QStringList logTexts(const TFrEditSyncDevice &Editor)
{
    QStringList texts;
    for (int i = 0; i < Editor.lvLog->topLevelItemCount(); ++i)
        texts << Editor.lvLog->topLevelItem(i)->text(1);
    return texts;
}

// Compares the start of a line only, because many messages go on with parts that change from run
// to run, such as a generated file name.
bool logHas(const TFrEditSyncDevice &Editor, const QString &Start)
{
    for (const QString &text : logTexts(Editor))
        if (text.startsWith(Start))
            return true;
    return false;
}

// Sends real key events, so handlers that react to typing run as they do for a user; setText would
// not emit textEdited. An empty Text leaves the field cleared.
void type(QLineEdit *Edit, const QString &Text)
{
    Edit->selectAll();
    QTest::keyClick(Edit, Qt::Key_Delete);
    QTest::keyClicks(Edit, Text);
}

// The ports and the opener point into this fixture. The windows under test are locals of the test
// bodies, so they are gone before TearDown takes the ports away.
class SyncDeviceWindows : public test::UserMappersFixture {
protected:
    void SetUp() override
    {
        UserMappersFixture::SetUp();
        SetPromptPort(&prompts);
        SetInputQueryPort(&queries);
        SetLinkOpener([this](const QUrl &Url) {
            opened << Url;
            return true;
        });
    }
    void TearDown() override
    {
        QToolTip::hideText();
        SetLinkOpener({});
        SetInputQueryPort(nullptr);
        SetPromptPort(nullptr);
        UserMappersFixture::TearDown();
    }
    // An empty password stores a plain folder device with neither server nor user name; any other
    // password stores the loopback address and the test account with it.
    int store(const QString &Name, int Kind, const QString &Folder = {}, const QString &Password = {})
    {
        UserDB().Execute(QStringLiteral("INSERT INTO \"SyncFolders\" (\"Name\", \"Filepath\", \"UniqueID\", \"SyncPathType\", "
                                        "\"FTPServer\", \"FTPUserName\", \"FTPPassword\", \"FTPPort\") VALUES (?, ?, ?, ?, ?, ?, ?, 21)"),
                         {Name, Folder, QStringLiteral("7%1").arg(++m_ids, 18, 10, QLatin1Char('0')), Kind,
                          Password.isEmpty() ? QString() : QStringLiteral("127.0.0.1"), Password.isEmpty() ? QString() : QStringLiteral("insp"),
                          Password});
        return int(UserDB().LastInsertRowId());
    }
    // Reads the names off the tiles in list order, so a comparison checks the sorting along with
    // the content.
    QStringList tileNames(TFormSyncDevices &Window)
    {
        QStringList names;
        for (int i = 0; i < Window.TileCount(); ++i)
            names << Window.Devices().DeviceList().Items(i)->GetFrame()->lbName->text();
        return names;
    }
    // An editor on screen whose test module trusts Server's certificate and reads its known hosts.
    std::unique_ptr<TFrEditSyncDevice> editorFor(const TExchangeServer &Server, bool Sftp, const QString &Folder = {})
    {
        auto editor = std::make_unique<TFrEditSyncDevice>();
        // Certificate and known-hosts path have to be in place before the first click on the test
        // button, which is when the module connects.
        editor->TestModule().SetCACertificates(Server.Cert());
        editor->TestModule().SetKnownHostsFile(Server.KnownHosts());
        editor->show();
        type(editor->edFTPServer, QStringLiteral("127.0.0.1"));
        type(editor->edFTPUserName, TExchangeServer::User());
        type(editor->edFTPPassword, QStringLiteral("s3cret"));
        editor->fnumPort->setValue(Server.Port());
        type(editor->edFTPFolder, Folder);
        if (Sftp)
            QTest::mouseClick(editor->cbSFTP, Qt::LeftButton, {}, QPoint(5, editor->cbSFTP->height() / 2));
        return editor;
    }
    // True only when a balloon with the success text shows. False covers both no balloon and
    // another message, so callers look at the lamps or the text to tell the two apart.
    bool clickTest(TFrEditSyncDevice &Editor)
    {
        // Otherwise the success balloon of an earlier click could still be visible and be counted
        // again.
        QToolTip::hideText();
        QTest::mouseClick(Editor.btTestConnection, Qt::LeftButton);
        return QToolTip::isVisible() && QToolTip::text().contains(QStringLiteral("A valid connection was established!"));
    }

    TScriptedPrompt prompts;
    TScriptedInputQuery queries;
    QList<QUrl> opened;
    int m_ids = 0;
};

TEST_F(SyncDeviceWindows, NewDevicesGetTheirKindFromTheFieldsAndStoredPasswordsStayMasked)
{
    // Three kinds with the same valid folder: what decides about a tile is the kind, and only the
    // sync folder gets one.
    store(QStringLiteral("Handheld"), int(TSyncPathType::sptPDA), Root.path());
    store(QStringLiteral("Cloud"), int(TSyncPathType::sptZVRCloud), Root.path());
    store(QStringLiteral("Office"), int(TSyncPathType::sptSyncFolderDB), Root.path());
    TFormSyncDevices window;
    window.show();
    EXPECT_EQ(tileNames(window), (QStringList{"Office"})) << "hand-held devices and the cloud get no tile";

    struct TCase {
        const char *Name;
        const char *Password;
        bool Sftp;
        TSyncPathType Kind;
    };
    // With a password the SFTP box decides between the two server kinds. Without one the device
    // becomes a plain folder device, although server, user and the SFTP box are filled in.
    for (const TCase &c : {TCase{"Secure", "s3cret", true, TSyncPathType::sptSFTPSyncFolderDB},
                           TCase{"Plain", "s3cret", false, TSyncPathType::sptFTPSyncFolderDB},
                           TCase{"NoPassword", "", true, TSyncPathType::sptSyncFolderDB}}) {
        // Stands in for the modal dialog: the window calls it with the prepared editor and takes
        // the returned number as the dialog's result. It refers to the loop variable, so it must
        // not be called after its round; a new one is set before btnEdit is clicked.
        window.ShowEditor = [&c](TFrEditSyncDevice &Editor) {
            Editor.show();
            type(Editor.edDisplayName, QLatin1String(c.Name));
            type(Editor.edFTPServer, QStringLiteral("files.example.org"));
            type(Editor.edFTPUserName, QStringLiteral("insp"));
            type(Editor.edFTPPassword, QLatin1String(c.Password));
            type(Editor.edLocalSyncFolder, QDir::tempPath());
            if (c.Sftp)
                QTest::mouseClick(Editor.cbSFTP, Qt::LeftButton, {}, QPoint(5, Editor.cbSFTP->height() / 2));
            // The editor is left through its own OK button, so whatever that button does before
            // accepting is part of the test.
            QTest::mouseClick(Editor.btnOK, Qt::LeftButton);
            return Editor.result();
        };
        QTest::mouseClick(window.btnNew, Qt::LeftButton);
        Flush();
        TWinCEData *made = window.Devices().Targets().Find(QLatin1String(c.Name));
        ASSERT_NE(made, nullptr) << c.Name;
        EXPECT_EQ(RowValue("SyncFolders", "IDX", made->SyncFolder()->GetOID(), "SyncPathType").toInt(), int(c.Kind)) << c.Name;
    }
    EXPECT_EQ(tileNames(window), (QStringList{"NoPassword", "Office", "Plain", "Secure"}));

    // Editing a stored device: the password is there but masked, and cannot be shown.
    TSyncDeviceList &list = window.Devices().DeviceList();
    // The list is sorted by name, so index 3 is "Secure", the SFTP device stored with a password.
    // The click selects it for btnEdit.
    QTest::mouseClick(list.Items(3)->GetFrame()->lbName, Qt::LeftButton);
    // Both start with the value that would fail, so the test cannot pass if the editor hook is not
    // called.
    bool masked = false, showable = true;
    QString password;
    window.ShowEditor = [&](TFrEditSyncDevice &Editor) {
        masked = Editor.edFTPPassword->echoMode() == QLineEdit::Password;
        showable = Editor.miShowHidePassword->isEnabled();
        password = Editor.edFTPPassword->text();
        type(Editor.edDescription, QStringLiteral("Roof"));
        // Accepts without a click on OK; the window takes the typed description over from the
        // result alone.
        return int(QDialog::Accepted);
    };
    QTest::mouseClick(window.btnEdit, Qt::LeftButton);
    EXPECT_TRUE(masked);
    EXPECT_FALSE(showable);
    EXPECT_EQ(password, QStringLiteral("s3cret"));
    // Read through the existing list entry, so the running target has to be updated and not just
    // the stored row.
    EXPECT_EQ(list.Items(3)->WinCEData()->Settings().Description, QStringLiteral("Roof")) << "the target takes the edit over";
}

TEST_F(SyncDeviceWindows, ATileShowsItsLampAndSwitchInsideTheList)
{
    store(QStringLiteral("Office"), int(TSyncPathType::sptSyncFolderDB), Root.path());
    TFormSyncDevices window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    TFraSyncDevice *tile = window.Devices().DeviceList().Items(0)->GetFrame();
    EXPECT_EQ(tile->width(), 240);
    QWidget *list = window.scList->viewport();
    for (QWidget *part : {static_cast<QWidget *>(tile->imConnection), static_cast<QWidget *>(tile->rxswDisabledDevice)}) {
        // The part's corner is mapped into the viewport's coordinates. Full containment means that
        // lamp and switch can be reached without scrolling sideways.
        const QRect shown(part->mapTo(list, QPoint()), part->size());
        EXPECT_TRUE(list->rect().contains(shown)) << part->objectName().toStdString();
        EXPECT_TRUE(tile->rect().contains(QRect(part->mapTo(tile, QPoint()), part->size()))) << part->objectName().toStdString();
    }
    // Strictly less, so a long name cannot run under the lamp.
    EXPECT_EQ(tile->lbName->geometry().right() < tile->imConnection->geometry().left(), true) << "the name stops before the lamp";
}

TEST_F(SyncDeviceWindows, EightyDevicesDisableAdd)
{
    // Stores one device less than the limit, 79 of 80, to see the button both before and after the
    // last free place is taken. Two-digit numbers keep the names distinct.
    for (int i = 0; i < TFormSyncDevices::MaxDevices - 1; ++i)
        store(QStringLiteral("Device %1").arg(i, 2, 10, QLatin1Char('0')), int(TSyncPathType::sptSyncFolderDB));
    TFormSyncDevices window;
    EXPECT_EQ(window.TileCount(), 79);
    EXPECT_TRUE(window.btnNew->isEnabled());
    window.ShowEditor = [](TFrEditSyncDevice &Editor) {
        type(Editor.edDisplayName, QStringLiteral("Device 99"));
        return int(QDialog::Accepted);
    };
    // The click returns after the hook has accepted, so the new tile can be counted at once.
    QTest::mouseClick(window.btnNew, Qt::LeftButton);
    EXPECT_EQ(window.TileCount(), 80);
    EXPECT_FALSE(window.btnNew->isEnabled());
}

TEST_F(SyncDeviceWindows, ADeviceWithAnInspectionFileIsNotDeleted)
{
    QDir(Root.path()).mkpath(QStringLiteral("busy"));
    QDir(Root.path()).mkpath(QStringLiteral("free"));
    // This one file is what separates the two devices; their rows differ otherwise in name, id and
    // folder.
    test::WriteTestFile(Root.filePath(QStringLiteral("busy/Insp000001.dat")), "[State]\r\n");
    const int busy = store(QStringLiteral("Busy"), 2, Root.filePath(QStringLiteral("busy")));
    const int free = store(QStringLiteral("Free"), 2, Root.filePath(QStringLiteral("free")));
    TFormSyncDevices window;
    window.show();
    TSyncDeviceList &list = window.Devices().DeviceList();
    QTest::mouseClick(list.Items(0)->GetFrame()->lbName, Qt::LeftButton);
    // Control adds the second tile to the selection, so one click on Delete has to deal with both
    // devices.
    QTest::mouseClick(list.Items(1)->GetFrame()->lbName, Qt::LeftButton, Qt::ControlModifier);
    // One answer for two prompts: the first asks about "Free", the second tells that "Busy" stays.
    prompts.Answers = {TModalResult::mrYes};
    QTest::mouseClick(window.btnDelete, Qt::LeftButton);
    Flush();
    ASSERT_EQ(prompts.Shown.size(), 2);
    // "Free" is index 1 and comes first. Going from the end, a removed entry does not shift the
    // ones still to be handled.
    EXPECT_TRUE(prompts.Shown[0].Text.startsWith(QStringLiteral("Delete the sync device?\r\nFree\r\n"))) << "from the bottom up";
    EXPECT_EQ(prompts.Shown[1].Text,
              QStringLiteral("There is still active inspectiondata on the device.\r\nTherefore, You can't delete the the syncronize device."));
    // The refusal must not stop the deletion of the other device, nor may it touch the row or the
    // inspection file of the busy one.
    EXPECT_TRUE(RowValue("SyncFolders", "IDX", busy, "Name").isValid());
    EXPECT_FALSE(RowValue("SyncFolders", "IDX", free, "Name").isValid());
    EXPECT_EQ(tileNames(window), (QStringList{"Busy"}));
    EXPECT_TRUE(QFile::exists(Root.filePath(QStringLiteral("busy/Insp000001.dat"))));
}

TEST_F(SyncDeviceWindows, EditorFieldsPortFolderLampsAndAddresses)
{
    TFrEditSyncDevice editor;
    editor.show();
    // Ports above 9999 are typed in whole.
    editor.fnumPort->selectAll();
    QTest::keyClicks(editor.fnumPort, QStringLiteral("22222"));
    EXPECT_EQ(editor.fnumPort->value(), 22222);
    QTest::keyClicks(editor.fnumPort, QStringLiteral("9"));
    // A sixth digit would make 222229, above the highest port number. Whether the box refuses the
    // key or limits the value does not matter here.
    EXPECT_LE(editor.fnumPort->value(), 65535);

    type(editor.edLocalSyncFolder, Root.path());
    // The lamp follows the typing; no button is clicked for it.
    EXPECT_EQ(editor.LampState(TFrEditSyncDevice::imLocalSyncFolderValid), TFrEditSyncDevice::lsGood);
    type(editor.edLocalSyncFolder, Root.filePath(QStringLiteral("missing")));
    EXPECT_EQ(editor.LampState(TFrEditSyncDevice::imLocalSyncFolderValid), TFrEditSyncDevice::lsFailed);
    type(editor.edLocalSyncFolder, QString());
    EXPECT_EQ(editor.LampState(TFrEditSyncDevice::imLocalSyncFolderValid), TFrEditSyncDevice::lsFailed)
        << "clearing the field leaves the lamp";

    // An empty password: no connection is tried, no balloon; the folder is normalised still.
    type(editor.edFTPServer, QStringLiteral("127.0.0.1"));
    type(editor.edFTPUserName, QStringLiteral("insp"));
    type(editor.edFTPFolder, QStringLiteral("inspections\\2024\\"));
    EXPECT_FALSE(clickTest(editor));
    EXPECT_EQ(editor.edFTPFolder->text(), QStringLiteral("/inspections/2024"));
    // Off and not failed: with no attempt made there is no result to show.
    EXPECT_EQ(editor.LampState(TFrEditSyncDevice::imConnected), TFrEditSyncDevice::lsOff);
    EXPECT_EQ(editor.LampState(TFrEditSyncDevice::imValidConnection), TFrEditSyncDevice::lsOff);

    // The account address never holds the password, and only server and file addresses open.
    type(editor.edFTPPassword, QStringLiteral("s3cret"));
    // An answer without a value stands for a cancelled input box.
    queries.Answers = {std::optional<QString>()};
    // The middle button asks for an address to open instead of testing the connection. The
    // proposal is made of user, host and normalised folder, without the password typed just
    // before.
    QTest::mouseClick(editor.btTestConnection, Qt::MiddleButton);
    ASSERT_EQ(queries.Asked.size(), 1);
    EXPECT_EQ(queries.Asked[0].Caption, QStringLiteral("Access FTP-Account"));
    EXPECT_EQ(queries.Asked[0].Value, QStringLiteral("ftp://insp@127.0.0.1/inspections/2024"));
    EXPECT_TRUE(opened.isEmpty()) << "cancelled";
    // One refused address per rule: a script, a server address that carries a password, and a web
    // page. The last one is accepted, which also shows that the refusals did not end the series.
    for (const char *address : {"javascript:alert(1)", "ftp://insp:pw@127.0.0.1/x", "https://example.org/", "sftp://insp@h/x"})
        queries.Answers << QString::fromLatin1(address);
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(editor.btTestConnection, Qt::MiddleButton);
    EXPECT_EQ(opened, (QList<QUrl>{QUrl(QStringLiteral("sftp://insp@h/x"))}));
    // The double click opens the account address without asking, so it becomes the second entry of
    // the list.
    QTest::mouseDClick(editor.lbValidFolder, Qt::LeftButton);
    // value(1) gives an empty address when nothing was opened, so the test fails here instead of
    // reading past the end.
    EXPECT_EQ(opened.value(1), QUrl(QStringLiteral("ftp://insp@127.0.0.1/inspections/2024")));
    EXPECT_FALSE(opened.value(1).toString().contains(QStringLiteral("s3cret")));

    // "Show/Hide Password" unmasks a password typed here.
    EXPECT_EQ(editor.edFTPPassword->echoMode(), QLineEdit::Password);
    // The entry works for a password typed in this editor; for a stored one it is disabled, as the
    // first test checks.
    editor.miShowHidePassword->trigger();
    EXPECT_EQ(editor.edFTPPassword->echoMode(), QLineEdit::Normal);
}

TEST_F(SyncDeviceWindows, FtpTestFindsOrMakesTheFolderPartByPartAndSaysWhetherTlsCarriedIt)
{
    TExchangeServer server(TServerKind::Ftp);
    KV_REQUIRE_SERVER(server);
    // Neither a nor a/b exists on the server. The first click therefore finds a good connection
    // with a bad folder, and that is what enables the box for creating folders.
    auto editor = editorFor(server, false, QStringLiteral("a\\b"));
    EXPECT_FALSE(clickTest(*editor));
    EXPECT_EQ(editor->LampState(TFrEditSyncDevice::imValidFolder), TFrEditSyncDevice::lsFailed);
    EXPECT_EQ(editor->LampState(TFrEditSyncDevice::imValidConnection), TFrEditSyncDevice::lsGood);
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Not valid folder!")));
    ASSERT_TRUE(editor->cbAutoCreateFolders->isEnabled());
    EXPECT_TRUE(logHas(*editor, QStringLiteral("FTP connection established without TLS")));

    QTest::mouseClick(editor->cbAutoCreateFolders, Qt::LeftButton, {}, QPoint(5, editor->cbAutoCreateFolders->height() / 2));
    // With the box ticked, the same click creates a and then b inside it, and the test succeeds.
    EXPECT_TRUE(clickTest(*editor));
    EXPECT_TRUE(QFileInfo(QDir(server.Root()).filePath(QStringLiteral("a/b"))).isDir());
    EXPECT_EQ(editor->LampState(TFrEditSyncDevice::imValidFolder), TFrEditSyncDevice::lsGood);
    // Nothing is left to create, so the box is disabled again.
    EXPECT_FALSE(editor->cbAutoCreateFolders->isEnabled());
    // imConnected stands for the open connection and goes off with it, while the other lamps keep
    // the result of the test.
    EXPECT_EQ(editor->LampState(TFrEditSyncDevice::imConnected), TFrEditSyncDevice::lsOff) << "disconnected at the end";

    // A wrong password: the connection fails and no balloon shows.
    type(editor->edFTPPassword, QStringLiteral("wrong"));
    EXPECT_FALSE(clickTest(*editor));
    // Both lamps have to change to failed, although the click before left a good result behind.
    EXPECT_EQ(editor->LampState(TFrEditSyncDevice::imConnected), TFrEditSyncDevice::lsFailed);
    EXPECT_EQ(editor->LampState(TFrEditSyncDevice::imValidConnection), TFrEditSyncDevice::lsFailed);
    // The failed attempt is logged, but the password it used must not appear in any line.
    for (const QString &line : logTexts(*editor))
        EXPECT_FALSE(line.contains(QStringLiteral("wrong")));

    TExchangeServer tls(TServerKind::FtpTls);
    // If this second server cannot run, the test ends here as skipped, or as failed under CI,
    // although the part without TLS has already run.
    KV_REQUIRE_SERVER(tls);
    auto secured = editorFor(tls, false);
    // No folder was typed, so this click is about the connection alone. It succeeds because
    // editorFor gave the module this server's certificate.
    EXPECT_TRUE(clickTest(*secured));
    EXPECT_TRUE(logHas(*secured, QStringLiteral("FTP connection established over TLS")));
}

TEST_F(SyncDeviceWindows, SftpTestAsksForAnUnknownKeyAndMovesAGeneratedTestFile)
{
    TExchangeServer server(TServerKind::Sftp);
    KV_REQUIRE_SERVER(server);
    // The key has to be unknown for the question to appear, so no known-hosts file may be there.
    QFile::remove(server.KnownHosts());
    // The remote folder exists beforehand, so the test depends on the key and the file steps and
    // not on creating folders.
    QDir(server.Root()).mkpath(QStringLiteral("insp"));
    auto editor = editorFor(server, true, QStringLiteral("insp"));
    EXPECT_TRUE(editor->lvLog->isVisible());

    // No must leave no trace: the connection fails and the key is not written, so the next click
    // has to ask again.
    prompts.Answers = {TModalResult::mrNo};
    EXPECT_FALSE(clickTest(*editor));
    ASSERT_EQ(prompts.Shown.size(), 1);
    EXPECT_TRUE(prompts.Shown[0].Text.contains(QStringLiteral("not known")));
    EXPECT_TRUE(logHas(*editor, QStringLiteral("Server key [")));
    EXPECT_TRUE(logHas(*editor, QStringLiteral("Sftp failed [")));
    EXPECT_FALSE(QFile::exists(server.KnownHosts()));
    EXPECT_EQ(editor->LampState(TFrEditSyncDevice::imValidConnection), TFrEditSyncDevice::lsFailed);

    // Yes stores the key and lets the same test go on to log in and move its file.
    prompts.Answers = {TModalResult::mrYes};
    EXPECT_TRUE(clickTest(*editor));
    const QStringList log = logTexts(*editor);
    EXPECT_TRUE(logHas(*editor, QStringLiteral("Sftp Connection Established !")));
    // The expected texts stop after "(TestFile" because the rest of the generated name is not
    // known here.
    for (const char *step : {"Uploading test-file to sftp (TestFile", "Renaming test-file on sftp (TestFile",
                             "Remove test-file from sftp (TestFile", "Disconnecting"})
        EXPECT_TRUE(logHas(*editor, QLatin1String(step))) << step;
    for (const QString &line : log)
        EXPECT_FALSE(line.startsWith(QStringLiteral("Unable"))) << line.toStdString();
    // Upload, rename and remove have to leave the folder as empty as it was, also under the second
    // name.
    EXPECT_TRUE(QDir(QDir(server.Root()).filePath(QStringLiteral("insp"))).entryList(QDir::Files).isEmpty())
        << "the test file is gone again";

    // The stored key is the one the transfer module accepts from now on.
    TDataModuleFTPQual module;
    // TrustKey is false on purpose: Apply would otherwise overwrite the known-hosts file with the
    // server's own line, and the connection would no longer prove that the editor stored a usable
    // key.
    server.Apply(module, QStringLiteral("s3cret"), false);
    module.Connect();
    EXPECT_TRUE(module.IsConnected());
}

// Runs a transfer through the manager with neither a database nor a window. The server is held by
// pointer so that it can be stopped halfway.
TEST(DeviceManagerTransfers, ATargetSynchronizesWithItsTileShownAndAFailedTransferSaysSo)
{
    auto server = std::make_unique<TExchangeServer>(TServerKind::Ftp);
    KV_REQUIRE_SERVER(*server);
    QDir(server->Root()).mkpath(QStringLiteral("insp"));
    QTemporaryDir local;
    test::WriteTestFile(QDir(local.path()).filePath(QStringLiteral("Insp7.dat")), "[State]\r\n");
    TSyncTargetSettings settings;
    settings.UniqueID = QStringLiteral("ftp-ref");
    settings.Name = QStringLiteral("FTP North");
    settings.Kind = TSyncPathType::sptFTPSyncFolderDB;
    settings.LocalFolder = local.path();
    settings.Server = QStringLiteral("127.0.0.1");
    settings.UserName = TExchangeServer::User();
    settings.Password = QStringLiteral("s3cret");
    settings.RemoteFolder = QStringLiteral("insp");
    settings.Port = server->Port();
    std::vector<std::unique_ptr<TWinCEData>> targets;
    targets.push_back(std::make_unique<TWinCEData>(settings));
    THandPCManeger manager(std::move(targets), nullptr);
    // A transfer is pending once it has been marked. Both the count and the target's info must
    // show it, so that the 0 after the transfer means something.
    manager.MarkSyncNeeded(0);
    ASSERT_EQ(manager.PendingSyncCount(), 1);
    ASSERT_EQ(manager.TargetInfos().value(0).SyncPending, true);

    QList<bool> shown;
    int tilesDuring = 0;
    // Called with true when a tile is handed over and with false when it is taken back. The number
    // of tiles in use has to be read inside the call, as it is 0 again when SynchronizeTarget
    // returns.
    const quality::TTileHost host = [&](QWidget *Tile, bool Shown) {
        shown << Shown;
        if (Shown)
            tilesDuring = manager.DeviceTilesInUse();
        EXPECT_NE(qobject_cast<TFraSyncDevice *>(Tile), nullptr);
    };
    EXPECT_TRUE(manager.SynchronizeTarget(0, host, {}));
    // Exactly one showing and one hiding, in this order: a tile that is not taken back would stay
    // in its host.
    EXPECT_EQ(shown, (QList<bool>{true, false}));
    EXPECT_EQ(tilesDuring, 1);
    EXPECT_EQ(manager.DeviceTilesInUse(), 0) << "the tile is released";
    EXPECT_TRUE(QFile::exists(QDir(server->Root()).filePath(QStringLiteral("insp/Insp7.dat"))));
    EXPECT_EQ(manager.PendingSyncCount(), 0);

    // The settings still name the old port, where nothing listens any more, so the second transfer
    // fails on connecting.
    server.reset();
    manager.MarkSyncNeeded(0);
    EXPECT_FALSE(manager.SynchronizeTarget(0, host, {})) << "no server";
    EXPECT_EQ(manager.PendingSyncCount(), 0) << "the transfer cleared the flag when it started; the window sets it again";
}

TEST(SftpTestFile, HoldsAGeneratedTextNamingTheFile)
{
    const QByteArray text = SftpTestFileContent(QStringLiteral("TestFile42"));
    EXPECT_TRUE(text.contains("TestFile42"));
    EXPECT_FALSE(text.contains("[General]")) << "no settings";
}

} // namespace
} // namespace kv
