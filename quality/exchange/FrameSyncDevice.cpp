/*
 * Draws one sync device as a small panel from which the user can check, transfer, open or switch
 * it. SetDevice ties the tile to its entry, and ShowTarget copies the target's data into the
 * labels and its kind into m_kind, by which the later operations choose between folder and server
 * work. Each operation shows the busy animation, works on the target, with m_module where a server
 * is involved, and puts the switch back. Mouse events of the parts meet in eventFilter. When a
 * target's kind changes, ShowTarget has to run again before the next operation.
 */
#include "quality/exchange/FrameSyncDevice.h"

#include "app/shell/Messages.h"
#include "domain/helpers/ShellHelpers.h"
#include "quality/exchange/SyncDevices.h"
#include "quality/exchange/WinCEData.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTimer>

namespace kv {

namespace {

const QString kStandardNotes = QStringLiteral("TulmStandardNotes.txt");

int kindOf(TSyncPathType Kind) { return int(Kind); }

// Decides which way the operations go: true means work with a server through m_module, false means
// plain folder work. A further server kind has to be added here and also needs its picture and
// type text in ShowTarget.
bool remoteKind(int Kind)
{
    return Kind == int(TSyncPathType::sptFTPSyncFolderDB) || Kind == int(TSyncPathType::sptSFTPSyncFolderDB);
}

// A device picture of the style's icon, with a badge for the server kinds.
QPixmap kindPicture(QStyle::StandardPixmap Icon, const QString &Badge)
{
    QPixmap pixmap = QApplication::style()->standardIcon(Icon).pixmap(32, 32);
    if (Badge.isEmpty())
        return pixmap;
    // The badge covers the lowest 12 of the 32 pixel rows (20 to 31) over the full width, so the
    // upper part of the icon stays visible.
    QPainter painter(&pixmap);
    QFont font = painter.font();
    font.setPixelSize(9);
    font.setBold(true);
    painter.setFont(font);
    const QRect badge(0, 20, 32, 12);
    painter.fillRect(badge, QColor(40, 90, 170));
    painter.setPen(Qt::white);
    painter.drawText(badge, Qt::AlignCenter, Badge);
    return pixmap;
}

// Lets pending paints and timers run but keeps clicks and keys queued, so that a second click
// cannot enter switchClicked while the first is still at work.
void processPending() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

} // namespace

// Builds the parts first and sets their look last: placeParts, ShowUnselected and ShowStateUnknown
// touch the panel, labels and lamp, which must exist by then.
TFraSyncDevice::TFraSyncDevice(QWidget *Parent) : QFrame(Parent), m_module(std::make_unique<TDataModuleFTPQual>())
{
    setObjectName(QStringLiteral("FraSyncDevice"));
    // The views give the tile its width (the administration 240, the quality-control window its
    // panel's); lamp, switch and animation keep to the right edge (resizeEvent).
    setFixedHeight(72);
    setMinimumWidth(200);
    paSearch = new QFrame(this);
    paSearch->setObjectName(QStringLiteral("paSearch"));
    paSearch->setFrameShape(QFrame::StyledPanel);
    paSearch->setAutoFillBackground(true);

    // The pictures lie on top of each other at the same spot and start hidden; ShowTarget shows
    // the one that fits the kind.
    const auto picture = [this](const char *Name, QStyle::StandardPixmap Icon, const QString &Badge) {
        auto *label = new QLabel(paSearch);
        label->setObjectName(QLatin1String(Name));
        label->setGeometry(6, 6, 32, 32);
        label->setPixmap(kindPicture(Icon, Badge));
        label->hide();
        return label;
    };
    imPDA = picture("imPDA", QStyle::SP_ComputerIcon, {});
    imFolder = picture("imFolder", QStyle::SP_DirIcon, {});
    imFTP = picture("imFTP", QStyle::SP_DriveNetIcon, QStringLiteral("FTP"));
    imSFTP = picture("imSFTP", QStyle::SP_DriveNetIcon, QStringLiteral("SFTP"));

    const auto label = [this](const char *Name, int Top, int Width) {
        auto *l = new QLabel(paSearch);
        l->setObjectName(QLatin1String(Name));
        l->setGeometry(44, Top, Width, 15);
        return l;
    };
    lbName = label("lbName", 4, 190);
    QFont bold = lbName->font();
    bold.setBold(true);
    lbName->setFont(bold);
    lbDeviceType = label("lbDeviceType", 20, 190);
    lbGrouping = label("lbGrouping", 36, 190);
    lbFTPHost = label("lbFTPHost", 52, 190);
    // Shares row 52 with lbFTPHost, which is why it is hidden at once; showing both would print
    // one text over the other.
    lbPath = label("lbPath", 52, 190);
    lbPath->hide();

    imConnection = new QLabel(paSearch);
    imConnection->setObjectName(QStringLiteral("imConnection"));
    imConnection->setGeometry(250, 6, 16, 16);

    rxswDisabledDevice = new QCheckBox(paSearch);
    rxswDisabledDevice->setObjectName(QStringLiteral("rxswDisabledDevice"));
    // Only the box itself, so that a click anywhere on the switch turns it.
    rxswDisabledDevice->resize(rxswDisabledDevice->sizeHint());
    rxswDisabledDevice->setToolTip(QStringLiteral("Activate/Deactivate the syncronization possibility for the device/folder."));
    // The delay lets the click finish before the target is changed. With the tile as the timer's
    // context, the call is dropped when the tile is destroyed within the 100 ms.
    connect(rxswDisabledDevice, &QCheckBox::clicked, this, [this] { QTimer::singleShot(100, this, [this] { switchClicked(); }); });

    AnimateLoading = new TLoadAnimation(paSearch);
    AnimateLoading->setObjectName(QStringLiteral("AnimateLoading"));
    AnimateLoading->resize(48, 14);

    // The switch and the animation are left out on purpose: eventFilter swallows left clicks, and
    // a filtered check box could no longer be toggled.
    for (QWidget *part : std::initializer_list<QWidget *>{paSearch, imPDA, imFolder, imFTP, imSFTP, imConnection, lbName,
                                                           lbDeviceType, lbGrouping, lbPath, lbFTPHost})
        part->installEventFilter(this);
    buildMenu();
    resize(280, 72);
    // Qt holds back the resize event of a widget that is not shown yet, so the parts are placed by
    // hand here.
    placeParts();
    // Called from the constructor, this runs the version of this class even when a derived class
    // overrides it.
    ShowUnselected();
    ShowStateUnknown();
}

// Lays out the parts from the right edge. At width 280 the labels get 280 - 44 - 46 = 190 pixels
// and the lamp starts at 250; at the minimum of 200 the labels shrink to 110. The panel fills the
// whole tile, so clicks land on a watched part.
void TFraSyncDevice::placeParts()
{
    const int w = width();
    paSearch->setGeometry(rect());
    for (QLabel *label : {lbName, lbDeviceType, lbGrouping, lbFTPHost, lbPath})
        label->setGeometry(44, label->y(), std::max(40, w - 44 - 46), label->height());
    imConnection->move(w - 30, 6);
    rxswDisabledDevice->move(w - 30, 46);
    AnimateLoading->move(w - 54, 48);
}

void TFraSyncDevice::resizeEvent(QResizeEvent *Event)
{
    QFrame::resizeEvent(Event);
    placeParts();
}

TFraSyncDevice::~TFraSyncDevice() = default;

void TFraSyncDevice::buildMenu()
{
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
    ShowLocalSyncFolder = PopupMenu->addAction(QStringLiteral("Show Local Sync Folder"), this, [this] { openLocalFolder(); });
    PopupMenu->addSeparator();
    CheckConnectionItem = PopupMenu->addAction(QStringLiteral("Check Connection"), this, [this] { CheckConnection(); });
    SyncronizeDevice = PopupMenu->addAction(QStringLiteral("Syncronize Device With FTP"), this, [this] { Synchronize(true); });
    PopupMenu->addSeparator();
    MakeCopy = PopupMenu->addAction(QStringLiteral("Make a copy of the device"));
    PopupMenu->addSeparator();
    EditStandardNotes = PopupMenu->addAction(QStringLiteral("Edit Standard Notes"), this, [this] { openStandardNotes(); });
    CopyStandardNotes = PopupMenu->addAction(QStringLiteral("Copy Standard Notes From System"), this, [this] { openLocalFolder(); });
}

// Brings the menu items in line with the device just before the menu opens; nothing else refreshes
// them. Without a target, notes is false.
void TFraSyncDevice::updateMenu()
{
    TWinCEData *target = Target();
    const bool notes = target && QFileInfo(QDir(target->LocalFolder()).filePath(kStandardNotes)).isFile();
    SyncronizeDevice->setEnabled(remoteKind(m_kind));
    MakeCopy->setEnabled(false);
    EditStandardNotes->setEnabled(notes);
    CopyStandardNotes->setEnabled(!notes);
}

void TFraSyncDevice::contextMenuEvent(QContextMenuEvent *Event)
{
    updateMenu();
    PopupMenu->popup(Event->globalPos());
    Event->accept();
}

// Passing nullptr detaches the tile, and Target then yields nullptr, but the texts last shown
// stay. The lamp is not touched here either, as it tells the outcome of a check or transfer and
// not a property of the device.
void TFraSyncDevice::SetDevice(TSyncDevice *Device)
{
    m_device = Device;
    if (Device && Device->WinCEData())
        ShowTarget(Device->WinCEData());
    if (Device && Device->Selected())
        ShowSelected();
}

// Asked afresh at each use and not kept, so the tile follows when its entry gets another target.
TWinCEData *TFraSyncDevice::Target() const { return m_device ? m_device->WinCEData() : nullptr; }

// --- Looks ---------------------------------------------------------------------------------------

void TFraSyncDevice::ShowSelected()
{
    QPalette panel = paSearch->palette();
    panel.setColor(QPalette::Window, palette().color(QPalette::Highlight));
    paSearch->setPalette(panel);
    QPalette name = lbName->palette();
    name.setColor(QPalette::WindowText, Qt::white);
    lbName->setPalette(name);
    m_selected = true;
}

void TFraSyncDevice::ShowUnselected()
{
    QPalette panel = paSearch->palette();
    panel.setColor(QPalette::Window, palette().color(QPalette::Button));
    paSearch->setPalette(panel);
    QPalette name = lbName->palette();
    name.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
    lbName->setPalette(name);
    m_selected = false;
}

void TFraSyncDevice::ShowTarget(TWinCEData *Target)
{
    if (!Target)
        return;
    // The kind is kept for remoteKind in the operations and the menu. A kind that matches none of
    // the four tests below shows no picture and falls back to KindCaption.
    m_kind = kindOf(Target->GetKind());
    imPDA->setVisible(m_kind == int(TSyncPathType::sptPDA));
    imFolder->setVisible(m_kind == int(TSyncPathType::sptSyncFolderDB) || m_kind == int(TSyncPathType::sptExtraSyncFolder));
    imFTP->setVisible(m_kind == int(TSyncPathType::sptFTPSyncFolderDB));
    imSFTP->setVisible(m_kind == int(TSyncPathType::sptSFTPSyncFolderDB));
    lbName->setText(Target->GetName());
    if (m_kind == int(TSyncPathType::sptFTPSyncFolderDB))
        lbDeviceType->setText(QStringLiteral("FTP:// ") + Target->Settings().Server);
    else if (m_kind == int(TSyncPathType::sptSFTPSyncFolderDB))
        lbDeviceType->setText(QStringLiteral("SFTP:// ") + Target->Settings().Server);
    else
        lbDeviceType->setText(Target->KindCaption());
    lbGrouping->setText(Target->GetGrouping());
    lbPath->setText(Target->LocalFolder());
    lbFTPHost->setText(remoteKind(m_kind) ? QStringLiteral("../ ") + Target->Settings().RemoteFolder : QString());
    // The switch means active, the reverse of its name and of IsDisabled. setChecked does not emit
    // clicked, so showing a target never runs switchClicked.
    rxswDisabledDevice->setChecked(!Target->IsDisabled());
}

QPixmap TFraSyncDevice::LampPicture(int Picture)
{
    static const QColor colours[] = {QColor(170, 170, 170), QColor(40, 180, 60), QColor(255, 150, 0), QColor(220, 40, 40)};
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Keeps the index within the four colours: -1 gives grey (0), 7 gives red (3).
    const QColor colour = colours[qBound(0, Picture, 3)];
    painter.setPen(colour.darker(170));
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    painter.setBrush(colour.lighter(160));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(4.5, 3.5, 5, 4));
    return pixmap;
}

// Replaces the message together with the picture. A call without Message thus clears an older
// warning, and a lamp that turned good opens no stale balloon.
void TFraSyncDevice::SetConnectionLamp(int Picture, const QString &Message)
{
    m_lamp = qBound(0, Picture, 3);
    m_lampMessage = Message;
    imConnection->setPixmap(LampPicture(m_lamp));
}

void TFraSyncDevice::ShowBusy()
{
    rxswDisabledDevice->hide();
    AnimateLoading->show();
    AnimateLoading->Play();
    // Paints at once, because the work that follows can keep the event loop from running and the
    // animation would otherwise appear too late.
    repaint();
}

void TFraSyncDevice::HideBusy()
{
    AnimateLoading->Stop();
    AnimateLoading->hide();
    rxswDisabledDevice->show();
}

// --- Operations ----------------------------------------------------------------------------------

std::function<void(const QString &)> TFraSyncDevice::statusLabel()
{
    // The callback may be kept by the transfer, so it holds a guarded pointer and does nothing
    // once the label is gone. The repaint makes each step visible even while no events are
    // processed.
    return [label = QPointer<QLabel>(lbDeviceType)](const QString &Text) {
        if (!label)
            return;
        label->setText(Text);
        label->repaint();
    };
}

// A folder device passes with its local folder alone; a server device needs the folder and the
// server. A missing folder turns the lamp red for a folder device, but the balloon text is set
// only if no external folder is configured.
bool TFraSyncDevice::CheckConnection()
{
    ShowBusy();
    bool answer = false;
    TWinCEData *target = Target();
    if (target && !target->IsDisabled()) {
        const bool folder = target->SyncFolderExists();
        if (!remoteKind(m_kind)) {
            if (folder) {
                SetConnectionLamp(1);
                answer = true;
            } else {
                SetConnectionLamp(3, target->Settings().ExternalFolder.isEmpty() ? QStringLiteral("The Local Sync Folder is missing")
                                                                                  : QString());
            }
        } else {
            const bool server = target->CheckConnection(*m_module);
            // Two checks give three outcomes: both passed is lamp 1, one passed is lamp 2, none is
            // lamp 3. With the folder present and the server unreachable, passed is 1 and the
            // message names the server; when both fail, the server message wins as well.
            const int passed = int(folder) + int(server);
            const QString message = !server ? QStringLiteral("Couldn't connect to server")
                                            : QStringLiteral("The Local Sync Folder is missing");
            if (passed == 2) {
                SetConnectionLamp(1);
                answer = true;
            } else {
                SetConnectionLamp(passed == 1 ? 2 : 3, message);
            }
        }
    }
    HideBusy();
    return answer;
}

bool TFraSyncDevice::Synchronize(bool WithCustomerInfo)
{
    ShowBusy();
    bool ok = false;
    if (TWinCEData *target = Target()) {
        std::uint8_t flags = 0;
        if (!remoteKind(m_kind)) {
            const bool folder = target->SyncFolderExists();
            // Files are copied only when an external folder is set and the local folder exists.
            // Without an external folder the result is simply whether the local folder is there.
            if (!target->Settings().ExternalFolder.isEmpty() && folder) {
                SetConnectionLamp(1);
                ok = target->SyncWithExternalFolder(flags, statusLabel());
                SetConnectionLamp(ok ? 1 : 3);
            } else {
                ok = folder;
                SetConnectionLamp(folder ? 1 : 3);
            }
        } else {
            // statusLabel writes the transfer's steps into this label, so its text is saved here
            // and put back after the transfer.
            const QString type = lbDeviceType->text();
            // The target outlives a tile that is freed first: the handlers look whether it is still there.
            const QPointer<TFraSyncDevice> self(this);
            // In the server branch the lamp is driven by these two handlers and not by the result
            // in ok.
            target->SetOnConnected([self] {
                if (self)
                    self->ShowStateConnected();
            });
            target->SetOnConnectionFailed([self] {
                if (self)
                    self->ShowStateFailed();
            });
            ok = target->SyncWithServer(*m_module, WithCustomerInfo, statusLabel(), flags, true);
            lbDeviceType->setText(type);
        }
    }
    HideBusy();
    return ok;
}

// Frames both kinds of photo download. For a folder device or a tile without target Fetch is not
// called.
void TFraSyncDevice::downloadPhotos(const TPhotoFetch &Fetch)
{
    ShowBusy();
    TWinCEData *target = Target();
    if (target && remoteKind(m_kind)) {
        SetConnectionLamp(1);
        const QString type = lbDeviceType->text();
        std::uint8_t flags = 0;
        Fetch(*target, statusLabel(), flags);
        lbDeviceType->setText(type);
    }
    HideBusy();
}

void TFraSyncDevice::DownloadPhotos(const QList<TCustomer *> &Customers)
{
    // Capturing the list by reference is enough, since downloadPhotos calls Fetch before it
    // returns. Storing the function for later would leave the reference dangling.
    downloadPhotos([this, &Customers](TWinCEData &Target, const TSyncStepText &Status, std::uint8_t &Flags) {
        Target.FetchCustomerPhotosFromServer(*m_module, Customers, Status, Flags);
    });
}

void TFraSyncDevice::DownloadInspectionPhotos(const QList<TInspection *> &Inspections)
{
    downloadPhotos([this, &Inspections](TWinCEData &Target, const TSyncStepText &Status, std::uint8_t &Flags) {
        Target.FetchInspectionPhotosFromServer(*m_module, Inspections, Status, Flags);
    });
}

// --- Mouse and menu ------------------------------------------------------------------------------

void TFraSyncDevice::openLocalFolder() const
{
    TWinCEData *target = Target();
    if (target && target->SyncFolderExists())
        ExecuteLink(target->LocalFolder(), false);
}

void TFraSyncDevice::openStandardNotes() const
{
    TWinCEData *target = Target();
    if (target && target->SyncFolderExists())
        ExecuteLink(QDir(target->LocalFolder()).filePath(kStandardNotes), false);
}

// Carries the switch over to the target. Pending events are processed before and after the change,
// with user input held back.
void TFraSyncDevice::switchClicked()
{
    processPending();
    TWinCEData *target = Target();
    if (!target)
        return;
    target->SetDisabled(!rxswDisabledDevice->isChecked());
    processPending();
    // The target has the last word: if it did not take the change, the switch goes back to the
    // target's real state.
    rxswDisabledDevice->setChecked(!target->IsDisabled());
}

// Handles the left button for all watched parts. Other buttons and plain moves pass through, so a
// right click still leads to the context menu.
bool TFraSyncDevice::eventFilter(QObject *Watched, QEvent *Event)
{
    auto *mouse = dynamic_cast<QMouseEvent *>(Event);
    if (!mouse || mouse->button() != Qt::LeftButton)
        return QFrame::eventFilter(Watched, Event);
    // Each press is taken here, so that a label's press does not reach the panel a second time.
    const bool picture = Watched == imPDA || Watched == imFolder || Watched == imFTP || Watched == imSFTP;
    switch (Event->type()) {
    case QEvent::MouseButtonPress:
        // On a double click Qt sends a press first and then a double-click event in place of the
        // second press, so Click runs once for the pair.
        if (m_device)
            m_device->Click(mouse->modifiers(), mouse->buttons());
        return true;
    case QEvent::MouseButtonRelease:
        if (Watched == imConnection && !m_lampMessage.isEmpty())
            TMessages::ShowBalloon(imConnection, QStringLiteral("Warning"), m_lampMessage, true);
        return true;
    case QEvent::MouseButtonDblClick:
        // A double click on a kind picture opens the local folder; on the two folder labels it
        // does nothing but is still consumed.
        if (picture)
            openLocalFolder();
        else if (Watched != lbPath && Watched != lbFTPHost && OnDblClick)
            OnDblClick(this);
        return true;
    default: return QFrame::eventFilter(Watched, Event);
    }
}

} // namespace kv
