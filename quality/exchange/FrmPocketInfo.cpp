#include "quality/exchange/FrmPocketInfo.h"

#include "app/shell/Messages.h"
#include "domain/helpers/ShellHelpers.h"
#include "platform/ui/Ports.h"
#include "quality/exchange/WinCEData.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace kv {

namespace {

QLabel *picture(QWidget *Parent, const char *Name, QStyle::StandardPixmap Icon, int Size, const QString &Hint = {})
{
    auto *label = new QLabel(Parent);
    label->setObjectName(QLatin1String(Name));
    label->setPixmap(QApplication::style()->standardIcon(Icon).pixmap(Size, Size));
    label->setToolTip(Hint);
    return label;
}

// The confirmation of one old file: 1 Yes, 2 Yes to All, 0 anything else.
int confirmDeletion(const QString &Text)
{
    switch (MessageDlg(Text, TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbYesToAll})) {
    case TModalResult::mrYes: return 1;
    case TModalResult::mrYesToAll: return 2;
    default: return 0;
    }
}

} // namespace

TfrPocketInfo::TfrPocketInfo(QWidget *Owner) : TDialogMainBase(QStringLiteral("frPocketInfo"), Owner)
{
    setWindowTitle(QStringLiteral("Pocket PC Information"));
    auto *grid = new QGridLayout(this);
    imFolder = picture(this, "imFolder", QStyle::SP_DirIcon, 48);
    grid->addWidget(imFolder, 0, 0, 2, 1, Qt::AlignTop);

    const auto field = [this, grid](const char *Name, int Row, const QString &Caption) {
        auto *caption = new QLabel(Caption, this);
        grid->addWidget(caption, Row, 1, Qt::AlignTop);
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(Name));
        edit->setReadOnly(true);
        edit->setMinimumWidth(260);
        edit->installEventFilter(this);
        grid->addWidget(edit, Row, 2);
        return edit;
    };
    edName = field("edName", 0, QStringLiteral("Display name"));
    edDeviceType = field("edDeviceType", 1, QStringLiteral("Device type"));
    edFolder = field("edFolder", 2, QStringLiteral("Synchronization") + QLatin1Char('\n') + QStringLiteral("folder"));
    edDescription = field("edDescription", 3, QStringLiteral("Description"));

    btnFolder = new QPushButton(QStringLiteral("..."), this);
    btnFolder->setObjectName(QStringLiteral("btnFolder"));
    btnFolder->setToolTip(QStringLiteral("Show syncronization folder"));
    btnFolder->setFixedWidth(28);
    grid->addWidget(btnFolder, 2, 3);
    connect(btnFolder, &QPushButton::clicked, this, [this] {
        if (m_target)
            ExecuteLink(m_target->LocalFolder(), false);
    });
    imFolderOK = picture(this, "imFolderOK", QStyle::SP_DialogApplyButton, 20, QStringLiteral("Folder is existing and OK"));
    imFolderNotOK = picture(this, "imFolderNotOK", QStyle::SP_MessageBoxCritical, 20, QStringLiteral("Folder do NOT exist !!!"));
    grid->addWidget(imFolderOK, 2, 0, Qt::AlignCenter);
    grid->addWidget(imFolderNotOK, 2, 0, Qt::AlignCenter);
    imFolderNotOK->hide();

    auto *buttons = new QHBoxLayout;
    btnCleanUp = new QPushButton(QStringLiteral("Clean up"), this);
    btnCleanUp->setObjectName(QStringLiteral("btnCleanUp"));
    btnCleanUp->hide();
    connect(btnCleanUp, &QPushButton::clicked, this, &TfrPocketInfo::btnCleanUpClick);
    btnHelp = new QPushButton(QStringLiteral("Help"), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    connect(btnHelp, &QPushButton::clicked, this, [this] { TMessages::HelpNotImplementedBalloon(btnHelp); });
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setDefault(true);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(btnCleanUp);
    buttons->addStretch();
    buttons->addWidget(btnHelp);
    buttons->addWidget(btnClose);
    grid->addLayout(buttons, 4, 0, 1, 4);
}

void TfrPocketInfo::ShowTarget(TWinCEData *Target)
{
    if (!Target)
        return;
    if (Target != m_target) {
        m_target = Target;
        edName->setText(Target->GetName());
        edDeviceType->setText(Target->KindCaption());
        edDescription->setText(Target->Settings().Description);
        edFolder->setText(Target->LocalFolder());
    }
    showFolderState();
}

void TfrPocketInfo::showFolderState()
{
    const bool exists = m_target->SyncFolderExists();
    imFolderOK->setVisible(exists);
    imFolderNotOK->setVisible(!exists);
    btnFolder->setEnabled(exists);
    btnCleanUp->setVisible(m_target->HasNoInspectionFile() && !m_target->FindOldInspectionFile().isEmpty());
}

void TfrPocketInfo::btnCleanUpClick()
{
    if (!m_target)
        return;
    m_target->DeleteOldInspectionFiles(true, confirmDeletion);
    showFolderState();
}

bool TfrPocketInfo::eventFilter(QObject *Watched, QEvent *Event)
{
    // After the press has placed the cursor, the whole text is selected.
    if (Event->type() == QEvent::MouseButtonRelease)
        if (auto *edit = qobject_cast<QLineEdit *>(Watched))
            edit->selectAll();
    return TDialogMainBase::eventFilter(Watched, Event);
}

} // namespace kv
