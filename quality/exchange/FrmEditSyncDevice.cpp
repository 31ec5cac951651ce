/*
 * Lets the user edit a sync device and try out its settings before saving them. The constructor
 * builds the form and connects it; folder fields go through setFolder, which also sets their
 * lamps. The test button leads to RunConnectionTest, which picks the FTP or SFTP test, and both
 * work on the one m_module, report through lamps and log, and leave their finding about the remote
 * folder in m_folderMissing. From that flag RunConnectionTest decides whether automatic folder
 * creation is offered, so creating a folder takes a second test with the box ticked. Each test has
 * to end disconnected, because the SFTP test refuses to start on an open connection.
 */
#include "quality/exchange/FrmEditSyncDevice.h"

#include "app/shell/Messages.h"
#include "domain/helpers/DateRanges.h"
#include "domain/helpers/ShellHelpers.h"
#include "domain/helpers/UniqueIDs.h"
#include "platform/rtl/DateUtils.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTemporaryFile>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace kv {

namespace {

// MaxLength limits what can be typed and also cuts text set from code, so a longer stored value
// would be shortened when it is put into the field.
QLineEdit *field(QWidget *Parent, const char *Name, int MaxLength)
{
    auto *edit = new QLineEdit(Parent);
    edit->setObjectName(QLatin1String(Name));
    edit->setMaxLength(MaxLength);
    return edit;
}

QCheckBox *box(QWidget *Parent, const char *Name, const QString &Caption)
{
    auto *check = new QCheckBox(Caption, Parent);
    check->setObjectName(QLatin1String(Name));
    return check;
}

// "Server key [...]" shows the SHA-256 of the key blob, as ssh tools do, in hexadecimal pairs.
QString fingerprint(const QString &Key)
{
    // The key is expected as words separated by spaces, with the base64 blob as the second: of
    // "type blob comment" only "blob" is decoded and hashed. The 32 hash bytes become 32 pairs
    // joined by colons, 95 characters. A text without a space would yield the hash of an empty
    // blob.
    const QByteArray blob = QByteArray::fromBase64(Key.section(QLatin1Char(' '), 1, 1).toLatin1());
    return QString::fromLatin1(QCryptographicHash::hash(blob, QCryptographicHash::Sha256).toHex(':'));
}

} // namespace

// The content depends on nothing but the name: for "TestFile7" the first line reads "Connection
// test file TestFile7". Lines end in CR LF on every platform.
QByteArray SftpTestFileContent(const QString &Name)
{
    return "Connection test file " + Name.toUtf8() + "\r\nWritten by the sync device editor and removed again.\r\n";
}

TFrEditSyncDevice::TFrEditSyncDevice(QWidget *Owner)
    : TDialogMainBase(QStringLiteral("FrEditSyncDevice"), Owner), m_module(std::make_unique<TDataModuleFTPQual>())
{
    setWindowTitle(QStringLiteral("User Defined Sync Device"));
    auto *main = new QVBoxLayout(this);
    auto *header = new QLabel(QStringLiteral("Sync device (user defined)"), this);
    QFont bold = header->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    header->setFont(bold);
    main->addWidget(header);

    // Registers the label in Lamps before setLamp is called, since setLamp writes the picture
    // through that array. The event filter makes the lamp clickable.
    const auto lamp = [this](int Index, const char *Name) {
        auto *label = new QLabel(this);
        label->setObjectName(QLatin1String(Name));
        label->installEventFilter(this);
        Lamps[Index] = label;
        setLamp(Index, lsOff);
        return label;
    };
    // Gives each label the event filter, so that eventFilter can react to clicks on the ones it
    // knows; clicks on the others pass through.
    const auto caption = [this](const QString &Text, const char *Name = nullptr) {
        auto *label = new QLabel(Text, this);
        if (Name)
            label->setObjectName(QLatin1String(Name));
        label->installEventFilter(this);
        return label;
    };

    auto *device = new QGridLayout;
    main->addLayout(device);
    edDisplayName = field(this, "edDisplayName", 50);
    edDeviceType = field(this, "edDeviceType", 15);
    edDeviceType->setReadOnly(true);
    edDescription = field(this, "edDescription", 120);
    edLocalSyncFolder = field(this, "edLocalSyncFolder", 32767);
    btLocalSyncFolder = new QPushButton(QStringLiteral("..."), this);
    btLocalSyncFolder->setObjectName(QStringLiteral("btLocalSyncFolder"));
    btLocalSyncFolder->setFixedWidth(28);
    device->addWidget(caption(QStringLiteral("Display name")), 0, 0);
    device->addWidget(edDisplayName, 0, 1, 1, 2);
    device->addWidget(caption(QStringLiteral("Device type")), 1, 0);
    device->addWidget(edDeviceType, 1, 1, 1, 2);
    device->addWidget(caption(QStringLiteral("Local Sync Folder")), 2, 0);
    device->addWidget(edLocalSyncFolder, 2, 1);
    device->addWidget(btLocalSyncFolder, 2, 2);
    device->addWidget(lamp(imLocalSyncFolderValid, "imLocalSyncFolderValid"), 2, 3);
    lbLocalValidFolder = caption(QStringLiteral("Valid folder"), "lbLocalValidFolder");
    device->addWidget(lbLocalValidFolder, 2, 4);
    device->addWidget(caption(QStringLiteral("Description")), 3, 0);
    device->addWidget(edDescription, 3, 1, 1, 2);

    auto *external = new QGroupBox(QStringLiteral("ALTERNATIVE: External Sync Folder"), this);
    auto *externalGrid = new QGridLayout(external);
    edExternalSyncFolder = field(external, "edExternalSyncFolder", 32767);
    btExternalSyncFolder = new QPushButton(QStringLiteral("..."), external);
    btExternalSyncFolder->setObjectName(QStringLiteral("btExternalSyncFolder"));
    btExternalSyncFolder->setFixedWidth(28);
    externalGrid->addWidget(new QLabel(QStringLiteral("External Sync Folder"), external), 0, 0);
    externalGrid->addWidget(edExternalSyncFolder, 0, 1);
    externalGrid->addWidget(btExternalSyncFolder, 0, 2);
    externalGrid->addWidget(lamp(imExternalSyncFolderValid, "imExternalSyncFolderValid"), 0, 3);
    lbExternalValidFolder = caption(QStringLiteral("Valid folder"), "lbExternalValidFolder");
    externalGrid->addWidget(lbExternalValidFolder, 0, 4);
    main->addWidget(external);

    auto *server = new QGroupBox(QStringLiteral("FTP and SFTP Settings"), this);
    auto *serverGrid = new QGridLayout(server);
    edFTPServer = field(server, "edFTPServer", 120);
    edFTPUserName = field(server, "edFTPUserName", 120);
    edFTPPassword = field(server, "edFTPPassword", 120);
    edFTPPassword->setEchoMode(QLineEdit::Password);
    // Replaces the line edit's usual context menu by the one below, which holds just the show/hide
    // item.
    edFTPPassword->setContextMenuPolicy(Qt::CustomContextMenu);
    miShowHidePassword = new QAction(QStringLiteral("Show/Hide Password"), this);
    miShowHidePassword->setObjectName(QStringLiteral("miShowHidePassword"));
    connect(miShowHidePassword, &QAction::triggered, this, [this] {
        edFTPPassword->setEchoMode(edFTPPassword->echoMode() == QLineEdit::Password ? QLineEdit::Normal : QLineEdit::Password);
    });
    connect(edFTPPassword, &QWidget::customContextMenuRequested, this, [this](const QPoint &At) {
        // The menu deletes itself on closing. The action belongs to the dialog and is only lent to
        // the menu, so it survives for the next one.
        auto *menu = new QMenu(edFTPPassword);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addAction(miShowHidePassword);
        menu->popup(edFTPPassword->mapToGlobal(At));
    });
    edFTPFolder = field(server, "edFTPFolder", 120);
    auto *portBox = new QGroupBox(QStringLiteral("Port"), server);
    auto *portLayout = new QHBoxLayout(portBox);
    fnumPort = new QSpinBox(portBox);
    fnumPort->setObjectName(QStringLiteral("fnumPort"));
    // Every TCP port: servers often listen above 9999.
    fnumPort->setRange(1, 65535);
    fnumPort->setValue(21);
    portLayout->addWidget(fnumPort);
    auto *modeBox = new QGroupBox(QStringLiteral("Mode"), server);
    auto *modeLayout = new QVBoxLayout(modeBox);
    cbSFTP = box(modeBox, "cbSFTP", QStringLiteral("SFTP"));
    cbSFTP->setToolTip(QStringLiteral("Use Secure File Transfer Protocol. Without it the connection uses FTP, over TLS "
                                      "whenever the server offers it."));
    cbFTPPassive = box(modeBox, "cbFTPPassive", QStringLiteral("Passive"));
    cbFTPPassive->setChecked(true);
    cbFTPPassive->hide();
    modeLayout->addWidget(cbSFTP);
    modeLayout->addWidget(cbFTPPassive);
    cbAutoCreateFolders = box(server, "cbAutoCreateFolders", QStringLiteral("Automatic create folder, if it dosen't exist"));
    // Stays locked until a test has reached the server and found the folder missing;
    // RunConnectionTest unlocks it.
    cbAutoCreateFolders->setEnabled(false);
    btTestConnection = new QPushButton(QStringLiteral("Test connection"), server);
    btTestConnection->setObjectName(QStringLiteral("btTestConnection"));
    btTestConnection->installEventFilter(this);
    connect(btTestConnection, &QPushButton::clicked, this, [this] { RunConnectionTest(); });

    serverGrid->addWidget(new QLabel(QStringLiteral("Host"), server), 0, 0);
    serverGrid->addWidget(edFTPServer, 0, 1);
    serverGrid->addWidget(portBox, 0, 2, 2, 1);
    serverGrid->addWidget(modeBox, 2, 2, 2, 1);
    serverGrid->addWidget(new QLabel(QStringLiteral("User Name"), server), 1, 0);
    serverGrid->addWidget(edFTPUserName, 1, 1);
    serverGrid->addWidget(new QLabel(QStringLiteral("Password"), server), 2, 0);
    serverGrid->addWidget(edFTPPassword, 2, 1);
    serverGrid->addWidget(new QLabel(QStringLiteral("Unique Folder"), server), 3, 0);
    serverGrid->addWidget(edFTPFolder, 3, 1);
    serverGrid->addWidget(cbAutoCreateFolders, 4, 1);
    auto *lamps = new QGridLayout;
    lamps->addWidget(lamp(imConnected, "imConnected"), 0, 0);
    lamps->addWidget(new QLabel(QStringLiteral("Connected"), server), 0, 1);
    lamps->addWidget(lamp(imSendRecieve, "imSendRecieve"), 1, 0);
    lamps->addWidget(new QLabel(QStringLiteral("Send/Recieve"), server), 1, 1);
    lamps->addWidget(lamp(imValidConnection, "imValidConnection"), 2, 0);
    lbValidConnection = caption(QStringLiteral("Valid connection"), "lbValidConnection");
    lamps->addWidget(lbValidConnection, 2, 1);
    lamps->addWidget(lamp(imValidFolder, "imValidFolder"), 3, 0);
    lbValidFolder = caption(QStringLiteral("Valid folder"), "lbValidFolder");
    lamps->addWidget(lbValidFolder, 3, 1);
    serverGrid->addLayout(lamps, 0, 3, 4, 1);
    serverGrid->addWidget(btTestConnection, 4, 3);
    main->addWidget(server);

    lvLog = new QTreeWidget(this);
    lvLog->setObjectName(QStringLiteral("lvLog"));
    lvLog->setHeaderLabels({QStringLiteral("Time"), QStringLiteral("Event")});
    lvLog->setRootIsDecorated(false);
    lvLog->setMinimumHeight(140);
    // Starts hidden but takes entries all the same, so what was logged before is there when the
    // log is shown.
    lvLog->hide();
    main->addWidget(lvLog);

    auto *options = new QGroupBox(QStringLiteral("FTP and SFTP Options"), this);
    auto *optionsLayout = new QVBoxLayout(options);
    cbDownloadImagesFromFTP = box(options, "cbDownloadImagesFromFTP",
                                  QStringLiteral("Download customer related images, if any, from FTP server."));
    cbDeleteDownloadedFTPImages = box(options, "cbDeleteDownloadedFTPImages", QStringLiteral("When downloaded, delete it from FTP server."));
    for (QCheckBox *check : {cbDownloadImagesFromFTP, cbDeleteDownloadedFTPImages}) {
        // Both options are shown ticked and locked: the user sees them but cannot change them
        // here.
        check->setChecked(true);
        check->setEnabled(false);
        optionsLayout->addWidget(check);
    }
    main->addWidget(options);

    auto *grouping = new QGroupBox(QStringLiteral("Grouping Sync Device"), this);
    auto *groupingLayout = new QHBoxLayout(grouping);
    edGrouping = field(grouping, "edGrouping", 80);
    edGrouping->setToolTip(QStringLiteral("Create one or more group names for this device. Separate the names by space, comma, "
                                          "\"/\", \"\\\", \"#\" or semicolon; put a name that holds a separator in quotes."));
    groupingLayout->addWidget(new QLabel(QStringLiteral("Group(s)"), grouping));
    groupingLayout->addWidget(edGrouping);
    rxswDisabledDevice = box(grouping, "rxswDisabledDevice", QStringLiteral("Active"));
    // Ticked means active, the opposite of what the name suggests.
    rxswDisabledDevice->setChecked(true);
    rxswDisabledDevice->setToolTip(QStringLiteral("Activate/Deactivate the syncronization possibility for the device/folder."));
    groupingLayout->addWidget(rxswDisabledDevice);
    main->addWidget(grouping);

    auto *buttons = new QHBoxLayout;
    btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setToolTip(QStringLiteral("Save changes"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setToolTip(QStringLiteral("Don't save changes"));
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    main->addLayout(buttons);

    // textEdited comes from typing and not from setText, so the setText inside setFolder cannot
    // call back into this handler.
    connect(edLocalSyncFolder, &QLineEdit::textEdited, this, [this](const QString &Text) {
        if (!Text.isEmpty())
            SetLocalSyncFolder(Text);
    });
    connect(edExternalSyncFolder, &QLineEdit::textEdited, this, [this](const QString &Text) {
        if (!Text.isEmpty())
            SetExternalSyncFolder(Text);
    });
    connect(btLocalSyncFolder, &QPushButton::clicked, this, [this] { chooseFolder(edLocalSyncFolder, imLocalSyncFolderValid); });
    connect(btExternalSyncFolder, &QPushButton::clicked, this,
            [this] { chooseFolder(edExternalSyncFolder, imExternalSyncFolderValid); });
    edLocalSyncFolder->installEventFilter(this);
    edExternalSyncFolder->installEventFilter(this);
    // toggled also fires when code changes the box, so loading an SFTP device into the dialog
    // opens the log just as a click does.
    connect(cbSFTP, &QCheckBox::toggled, this, &TFrEditSyncDevice::showLog);
}

TFrEditSyncDevice::~TFrEditSyncDevice() = default;

QPixmap TFrEditSyncDevice::LampPicture(TLampState State)
{
    // Indexed directly by TLampState, so the colours must keep the order of that enumeration, and
    // a new state needs its colour at the same position.
    static const QColor colours[] = {QColor(150, 150, 150), QColor(220, 40, 40), QColor(250, 200, 40), QColor(40, 190, 60)};
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colours[State].darker(170));
    painter.setBrush(colours[State]);
    painter.drawEllipse(QRectF(1.5, 1.5, 11, 11));
    return pixmap;
}

// Changes the remembered state and the picture together. Setting a pixmap on the label directly
// would let the two drift apart.
void TFrEditSyncDevice::setLamp(int Lamp, TLampState State)
{
    m_lampStates[Lamp] = State;
    Lamps[Lamp]->setPixmap(LampPicture(State));
}

void TFrEditSyncDevice::SetLocalSyncFolder(const QString &Folder) { setFolder(edLocalSyncFolder, imLocalSyncFolderValid, Folder); }

void TFrEditSyncDevice::SetExternalSyncFolder(const QString &Folder)
{
    setFolder(edExternalSyncFolder, imExternalSyncFolderValid, Folder);
}

// Common end of typing, choosing and setting a folder from code. An empty path turns the lamp off,
// an existing folder makes it good, and any other text counts as failed, so the lamp is red while
// a path is only half typed.
void TFrEditSyncDevice::setFolder(QLineEdit *Edit, int Lamp, const QString &Folder)
{
    // setText would move the cursor to the end. While the user types, the text is already equal,
    // and skipping the call keeps the cursor in its place.
    if (Edit->text() != Folder)
        Edit->setText(Folder);
    setLamp(Lamp, Folder.isEmpty() ? lsOff : IsAFolderAndExists(Folder) ? lsGood : lsFailed);
}

// ChooseFolder, when set, takes the place of the system's folder dialog. An empty answer means
// cancelled and leaves field and lamp alone.
void TFrEditSyncDevice::chooseFolder(QLineEdit *Edit, int Lamp)
{
    const QString folder = ChooseFolder ? ChooseFolder(Edit->text())
                                        : QFileDialog::getExistingDirectory(this, QStringLiteral("Select a destination directory"), Edit->text());
    if (!folder.isEmpty())
        setFolder(Edit, Lamp, QDir::toNativeSeparators(folder));
}

void TFrEditSyncDevice::openFolderOf(QLineEdit *Edit) const
{
    if (IsAFolderAndExists(Edit->text()))
        ExecuteLink(Edit->text(), false);
}

void TFrEditSyncDevice::showLog(bool Shown)
{
    // Without this check a repeated call with the same value would add or remove the log's height
    // once more.
    if (Shown == m_logShown)
        return;
    m_logShown = Shown;
    lvLog->setVisible(Shown);
    const int height = lvLog->minimumHeight();
    // The window grows and shrinks by the log's minimum height of 140: 600 becomes 740 when shown
    // and 600 again when hidden, so the fields above keep their size.
    resize(width(), this->height() + (Shown ? height : -height));
}

// Builds the address from the fields as they stand now, with the user name but without the
// password. Backslashes become slashes and exactly one leading slash is put in front if the folder
// had one or none: "\data\in" gives the path "/data/in", "data" gives "/data", and an empty folder
// gives "/".
QString TFrEditSyncDevice::AccountAddress() const
{
    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setUserName(edFTPUserName->text());
    url.setHost(edFTPServer->text());
    QString folder = edFTPFolder->text();
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    url.setPath(QLatin1Char('/') + (folder.startsWith(QLatin1Char('/')) ? folder.mid(1) : folder));
    return url.toString();
}

// Offers the address for editing first; cancelling the query opens nothing. Whatever the user
// leaves in the box is opened, trimmed of outer spaces.
void TFrEditSyncDevice::accessAccount()
{
    QString address = AccountAddress();
    if (!InputQuery(QStringLiteral("Access FTP-Account"), QStringLiteral("Address"), address))
        return;
    OpenRemoteFolder(QUrl(address.trimmed()));
}

// Adds mouse shortcuts to parts that have no click signal for them: a middle click on the test
// button, double clicks on folder fields and on the remote folder's lamp or label, and single
// clicks on the local and external folder lamps and labels.
bool TFrEditSyncDevice::eventFilter(QObject *Watched, QEvent *Event)
{
    const QEvent::Type type = Event->type();
    // The type is tested before the cast, as only a mouse event may be read as QMouseEvent.
    if (Watched == btTestConnection && type == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent *>(Event)->button() == Qt::MiddleButton) {
        accessAccount();
        return true;
    }
    if (type == QEvent::MouseButtonDblClick) {
        if (Watched == edLocalSyncFolder)
            chooseFolder(edLocalSyncFolder, imLocalSyncFolderValid);
        else if (Watched == edExternalSyncFolder)
            chooseFolder(edExternalSyncFolder, imExternalSyncFolderValid);
        else if (Watched == lbValidFolder || Watched == Lamps[imValidFolder])
            OpenRemoteFolder(QUrl(AccountAddress()));
        else
            return TDialogMainBase::eventFilter(Watched, Event);
        // Consumed here, so a double click in a folder field opens the chooser and does not select
        // a word.
        return true;
    }
    // A release is acted on but not consumed; it still goes on to the base class below.
    if (type == QEvent::MouseButtonRelease) {
        if (Watched == lbLocalValidFolder || Watched == Lamps[imLocalSyncFolderValid])
            openFolderOf(edLocalSyncFolder);
        else if (Watched == lbExternalValidFolder || Watched == Lamps[imExternalSyncFolderValid])
            openFolderOf(edExternalSyncFolder);
    }
    return TDialogMainBase::eventFilter(Watched, Event);
}

void TFrEditSyncDevice::AddLogEntry(const QString &Text, bool Error)
{
    // The tree given as parent takes ownership of the row, and lvLog->clear() deletes it.
    auto *row = new QTreeWidgetItem(lvLog, {QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss")), Text});
    row->setIcon(0, style()->standardIcon(Error ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxInformation));
    lvLog->scrollToItem(row);
}

// --- Connection test ---------------------------------------------------------------------------

bool TFrEditSyncDevice::RunConnectionTest()
{
    lvLog->clear();
    // The normalized path is written back, so the user sees the very folder that is tested, and
    // the tests read it from the field.
    if (!edFTPFolder->text().isEmpty())
        edFTPFolder->setText(TDataModuleFTPQual::NormalizePath(edFTPFolder->text()));
    // The SFTP test can open a question that runs its own event loop; the locked button keeps a
    // second test from starting on the same module meanwhile.
    btTestConnection->setEnabled(false);
    bool ok = false;
    {
        // Lives until the end of this block, so it covers the test itself and is gone before the
        // balloons are shown.
        const TBusyCursor busy;
        m_folderMissing = false;
        // With host, user name or password empty no test is started: the result is false, and the
        // lamps keep what they showed.
        if (!edFTPServer->text().isEmpty() && !edFTPUserName->text().isEmpty() && !edFTPPassword->text().isEmpty()) {
            try {
                ok = cbSFTP->isChecked() ? TestSftpConnection() : TestFtpConnection();
            } catch (...) {
                ok = false;
            }
        }
    }
    // A missing folder goes before success: with a good connection but no folder only the folder
    // warning appears. The user can then tick the box and test again, and that second run creates
    // the folder.
    if (m_folderMissing) {
        cbAutoCreateFolders->setEnabled(true);
        TMessages::ShowBalloon(cbAutoCreateFolders, QStringLiteral("Not valid folder!"),
                               QStringLiteral("Try to enable the automatic creation of folder(s), if you are SURE about the destination!"), true);
    } else {
        cbAutoCreateFolders->setEnabled(false);
        // The tick does not outlast the need for it. Once a test ends without a missing folder,
        // which includes a failed connection, creation has to be allowed anew.
        cbAutoCreateFolders->setChecked(false);
        if (ok)
            TMessages::ShowBalloon(lbValidConnection, QStringLiteral("Server connection"),
                                   QStringLiteral("A valid connection was established!"), true);
    }
    btTestConnection->setEnabled(true);
    return ok;
}

// Probes by entering the folder, then goes back to the root so that the probe does not leave the
// session in another folder.
bool TFrEditSyncDevice::ftpFolderExists(const QString &Folder)
{
    const bool exists = m_module->ChangeFolder(TDataModuleFTPQual::NormalizePath(Folder), false);
    m_module->ChangeFolder(QStringLiteral("/"), false);
    return exists;
}

// Walks down from the root and creates only the parts it cannot enter. For "/a/b/c" with "a"
// present it enters "a", makes and enters "b", then "c", and returns to the root. It stops at the
// first failure; parts made until then stay on the server.
bool TFrEditSyncDevice::createFtpFolders(const QString &Folder)
{
    const QStringList parts = TDataModuleFTPQual::NormalizePath(Folder).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (!m_module->ChangeFolder(QStringLiteral("/"), false))
        return false;
    for (const QString &part : parts) {
        if (m_module->ChangeFolder(part, false))
            continue;
        try {
            // Only EFtpQualError means that the part could not be made. Other exceptions go up to
            // TestFtpConnection, which then treats the whole test as failed.
            m_module->MakeFolder(part, false);
        } catch (const EFtpQualError &) {
            return false;
        }
        if (!m_module->ChangeFolder(part, false))
            return false;
    }
    return m_module->ChangeFolder(QStringLiteral("/"), false);
}

// The result speaks of the connection alone: a missing remote folder shows in its lamp and in
// m_folderMissing, but the test still returns true.
bool TFrEditSyncDevice::TestFtpConnection()
{
    // Resets the lamps by counting from imConnected to imValidFolder, so the order of these
    // indices in their enumeration matters.
    for (int lamp = imConnected; lamp <= imValidFolder; ++lamp)
        setLamp(lamp, lsOff);
    setLamp(imConnected, lsWorking);
    setLamp(imValidConnection, lsWorking);
    m_folderMissing = false;
    TDataModuleFTPQual &module = *m_module;
    // The module may still hold a session from before; it is closed first so that the settings
    // below apply to a new connection.
    module.Disconnect();
    module.SetConnectionKind(TDataModuleFTPQual::ckFTP);
    module.SetHost(edFTPServer->text());
    module.SetUserName(edFTPUserName->text());
    module.SetPassword(edFTPPassword->text());
    module.SetPort(fnumPort->value());
    bool ok = false;
    try {
        module.Connect();
        setLamp(imConnected, lsGood);
        // The log tells which protocol carried the test; it shows even without SFTP.
        AddLogEntry(module.UsesTls() ? QStringLiteral("FTP connection established over TLS (explicit)")
                                     : QStringLiteral("FTP connection established without TLS (plain FTP)"),
                    false);
        lvLog->setVisible(true);
        const QString folder = edFTPFolder->text();
        if (folder.isEmpty())
            setLamp(imValidFolder, lsGood);
        else if (cbAutoCreateFolders->isChecked())
            setLamp(imValidFolder, createFtpFolders(folder) ? lsGood : lsWorking);
        else if (ftpFolderExists(folder))
            setLamp(imValidFolder, lsGood);
        else {
            setLamp(imValidFolder, lsFailed);
            m_folderMissing = true;
        }
        ok = true;
    } catch (const std::exception &) {
        module.Disconnect();
        setLamp(imConnected, lsFailed);
    }
    // After success the session is closed and this lamp goes off, while imValidConnection keeps
    // the result. After an exception the module is already disconnected, so the red lamp stays.
    if (module.IsConnected()) {
        module.Disconnect();
        setLamp(imConnected, lsOff);
    }
    setLamp(imValidConnection, ok ? lsGood : lsFailed);
    return ok;
}

// Connects in up to two attempts. The first either succeeds, fails outright or stops at a server
// key that is not known; after the user has agreed and the key is stored, the second attempt can
// go through.
bool TFrEditSyncDevice::connectSftp()
{
    TDataModuleFTPQual &module = *m_module;
    module.Connect();
    // Without an offered key there is nothing to ask the user, so the first attempt's result is
    // final.
    if (module.IsConnected() || module.OfferedHostKey().isEmpty())
        return module.IsConnected();
    AddLogEntry(QStringLiteral("Server key [") + fingerprint(module.OfferedHostKey()) + QStringLiteral("] received"), false);
    // Has to come before the question below: a key that differs from the stored one is refused
    // outright and cannot be accepted with a click on Yes.
    if (module.OfferedHostKeyChanged()) {
        AddLogEntry(QStringLiteral("The server's key differs from the key stored for it; the connection is refused"), true);
        return false;
    }
    // Both values go into one arg call, which replaces the markers in a single pass; a host text
    // containing "%2" would not be filled in again.
    const QString question = QStringLiteral("The server %1 presented a key that is not known:\r\n%2\r\n\r\nDo you trust this server?")
                                 .arg(module.GetHost(), fingerprint(module.OfferedHostKey()));
    if (MessageDlgCaption(QStringLiteral("Unknown server key"), question, TMsgDlgType::mtConfirmation,
                          {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) != TModalResult::mrYes) {
        AddLogEntry(QStringLiteral("The server's key was not trusted"), true);
        return false;
    }
    // The second attempt checks the key against the stored ones, so without storing it there is no
    // point in connecting again.
    if (!module.TrustOfferedHostKey()) {
        AddLogEntry(QStringLiteral("The server's key could not be stored"), true);
        return false;
    }
    module.Connect();
    return module.IsConnected();
}

// Runs a full round on the server: log-in, folder check, then upload, rename and removal of a
// small file. It returns true once the log-in worked; later trouble shows in the log and in the
// folder lamp.
bool TFrEditSyncDevice::TestSftpConnection()
{
    TDataModuleFTPQual &module = *m_module;
    // Left before any lamp or setting is changed, so the open session keeps the settings it was
    // made with.
    if (module.IsConnected()) {
        MessageDlg(QStringLiteral("Already connected"), TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
        return false;
    }
    for (int lamp = imConnected; lamp <= imValidFolder; ++lamp)
        setLamp(lamp, lsOff);
    m_folderMissing = false;
    module.SetConnectionKind(TDataModuleFTPQual::ckSFTP);
    module.SetHost(edFTPServer->text());
    module.SetPort(fnumPort->value());
    module.SetUserName(edFTPUserName->text());
    module.SetPassword(edFTPPassword->text());
    AddLogEntry(QStringLiteral("Connecting to ") + edFTPServer->text(), false);
    setLamp(imConnected, lsWorking);
    setLamp(imValidConnection, lsWorking);

    if (!connectSftp()) {
        // The module gives no error text when, for instance, the user declined the key, so a fixed
        // text stands in.
        const QString reason = module.LastError().isEmpty() ? QStringLiteral("no connection") : module.LastError();
        AddLogEntry(QStringLiteral("Sftp failed [") + reason + QStringLiteral("]"), true);
        module.Disconnect();
        setLamp(imValidConnection, lsFailed);
        setLamp(imConnected, lsFailed);
        return false;
    }
    AddLogEntry(QStringLiteral("Authentication succeeded"), false);
    setLamp(imConnected, lsGood);
    setLamp(imValidConnection, lsGood);
    AddLogEntry(QStringLiteral("Sftp Connection Established !"), false);

    const QString login = module.CurrentFolder();
    const QString folder = edFTPFolder->text();
    // Used for the log entry only; the calls below get the folder itself. The slash at the end of
    // the log-in folder is dropped to avoid a double one: "/home/" and "/in" give "/home/in".
    QString absolute = login;
    if (!folder.isEmpty())
        absolute = (login.endsWith(QLatin1Char('/')) ? login.chopped(1) : login) + folder;
    AddLogEntry(QStringLiteral("Absolute Path Requested [") + absolute + QStringLiteral("]"), false);

    AddLogEntry(QStringLiteral("Checking if directory exists [") + folder + QStringLiteral("]"), false);
    // An empty folder means the log-in folder, which exists by nature, so the server is not asked.
    bool exists = folder.isEmpty() || module.FolderExists(folder, true);
    if (!exists) {
        AddLogEntry(QStringLiteral("Directory do NOT exist"), true);
        // Set before the attempt to create it and cleared only after the last part is made. If
        // creation fails midway, the flag stays and RunConnectionTest keeps the box available.
        m_folderMissing = true;
        if (cbAutoCreateFolders->isChecked()) {
            setLamp(imValidFolder, lsWorking);
            AddLogEntry(QStringLiteral("Making a SFTP directory") + folder, false);
            // Part by part, from the log-in folder down.
            QString made;
            try {
                for (const QString &part : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
                    // For "/a/b" this asks for "/a" and then for "/a/b" and makes just what is
                    // missing, since a folder can be made only inside an existing one.
                    made += QLatin1Char('/') + part;
                    if (!module.FolderExists(made, true))
                        module.MakeFolder(made, true);
                }
                m_folderMissing = false;
                exists = true;
            } catch (const std::exception &e) {
                AddLogEntry(QStringLiteral("Failed to create directory \"") + folder + QStringLiteral("\", ") + QString::fromUtf8(e.what()),
                            true);
            }
        }
    }
    setLamp(imValidFolder, m_folderMissing ? lsFailed : lsGood);

    // Without the folder no file is sent, so a test never leaves its file somewhere the user did
    // not name.
    if (exists) {
        if (!folder.isEmpty()) {
            AddLogEntry(QStringLiteral("Changing directory to ") + folder, false);
            if (module.ChangeFolder(folder, true))
                cbAutoCreateFolders->setEnabled(false);
            else
                AddLogEntry(QStringLiteral("Unable to change directory: [") + folder + QStringLiteral("]"), true);
        }
        setLamp(imSendRecieve, lsWorking);
        // The name contains an ID made from the current time, to keep it apart from other files in
        // the folder.
        QString name = QStringLiteral("TestFile") + GetZVRGlobalUniqueFileID(DateTime2UnivDateTime(Now()), 2);
        AddLogEntry(QStringLiteral("Uploading test-file to sftp (") + name + QStringLiteral(")"), false);
        // A generated text: the program's own settings never leave the machine.
        QTemporaryFile local(QDir::temp().filePath(QStringLiteral("kalvora-sftp-test-XXXXXX.txt")));
        // The flush brings the text to disk before Upload reads the file by its name. Closing does
        // not delete a QTemporaryFile; it is removed when local goes out of scope, after the
        // upload.
        const bool written = local.open() && local.write(SftpTestFileContent(name)) >= 0 && local.flush();
        local.close();
        if (!written || !module.Upload(local.fileName(), name)) {
            AddLogEntry(QStringLiteral("Unable to upload test-file: [") + name + QStringLiteral("]"), true);
        } else {
            setLamp(imSendRecieve, lsGood);
            // Captures name by reference, so the second call looks for the file under its new name
            // after a rename. A missing file or an exception is logged and does not stop the test,
            // so the removal is still tried.
            const auto existsTest = [&] {
                AddLogEntry(QStringLiteral("File exists test-file on sftp (") + name + QStringLiteral(")"), false);
                try {
                    if (module.FileSize(name) < 0)
                        AddLogEntry(QStringLiteral("Unable to find test-file: [") + name + QStringLiteral("]"), true);
                } catch (const std::exception &e) {
                    AddLogEntry(QStringLiteral("Unable to find test-file: [") + QString::fromUtf8(e.what()) + QStringLiteral("]"), true);
                }
            };
            existsTest();
            AddLogEntry(QStringLiteral("Renaming test-file on sftp (") + name + QStringLiteral("XX)"), false);
            // Only a rename that worked changes the name, so the removal meets the file.
            if (module.RenameFile(name, name + QStringLiteral("XX")))
                name += QStringLiteral("XX");
            else
                AddLogEntry(QStringLiteral("Unable to rename test-file: [") + name + QStringLiteral("]"), true);
            existsTest();
            AddLogEntry(QStringLiteral("Remove test-file from sftp (") + name + QStringLiteral(")"), false);
            module.DeleteFile(name);
            // Whether the file was removed is judged by looking for it again and not by the delete
            // call. An exception leaves gone false, so the removal is then logged as not
            // confirmed.
            bool gone = false;
            try {
                gone = module.FileSize(name) < 0;
            } catch (const std::exception &) {
            }
            if (!gone)
                AddLogEntry(QStringLiteral("Unable to remove test-file: [") + name + QStringLiteral("]"), true);
        }
        // This lamp only tells that a file exchange is going on and goes off whatever the outcome;
        // failures are found in the log.
        setLamp(imSendRecieve, lsOff);
    }
    // Undoes the folder change from above before the session ends.
    module.ReturnToLoginFolder();
    if (module.IsConnected()) {
        // Needed for the next run as well, which would otherwise stop at the check for an open
        // connection.
        module.Disconnect();
        AddLogEntry(QStringLiteral("Disconnecting"), false);
        AddLogEntry(QStringLiteral("Sftp connection closed"), false);
        setLamp(imConnected, lsOff);
    }
    return true;
}

} // namespace kv
