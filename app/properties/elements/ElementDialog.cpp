#include "app/properties/elements/ElementDialog.h"

#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>
#include <QWhatsThis>

namespace kv::elements {

namespace {
TUserSettings *activeSettings()
{
    TUser *user = TUserList::GlobalList() ? TUserList::GetActiveUser() : nullptr;
    return user ? user->GetSettings() : nullptr;
}
constexpr int DialogWidth = 560;
constexpr int ButtonStep = 88; // the distance between OK and Cancel
} // namespace

TRoomElementDialog::TRoomElementDialog(const QString &Name, QWidget *Owner, bool Editable, int HeightWithDetails,
                                       int HeightWithoutDetails)
    : TDialogMainBase(Name, Owner), m_editable(Editable), m_withDetails(HeightWithDetails),
      m_withoutDetails(HeightWithoutDetails)
{
    pnButtons = new QWidget(this);
    pnButtons->setObjectName(QStringLiteral("pnButtons"));
    bitbtnOK = new QPushButton(QStringLiteral("OK"), pnButtons);
    bitbtnOK->setObjectName(QStringLiteral("bitbtnOK"));
    bitbtnCancel = new QPushButton(QStringLiteral("Cancel"), pnButtons);
    bitbtnCancel->setObjectName(QStringLiteral("bitbtnCancel"));
    bitbtnHelp = new QPushButton(QStringLiteral("Help"), pnButtons);
    bitbtnHelp->setObjectName(QStringLiteral("bitbtnHelp"));
    bitbtnHelp->hide();
    for (QPushButton *b : {bitbtnOK, bitbtnCancel, bitbtnHelp})
        b->setAutoDefault(false);
    bitbtnOK->setGeometry(0, 4, 80, 25);
    bitbtnCancel->setGeometry(ButtonStep, 4, 80, 25);
    pnButtons->resize(2 * ButtonStep, 33);
    sbDetails = new QToolButton(this);
    sbDetails->setObjectName(QStringLiteral("sbDetails"));
    sbDetails->setText(QStringLiteral("Details"));
    sbDetails->setCheckable(true);
    const TUserSettings *settings = activeSettings();
    sbDetails->setChecked(settings && settings->GetShowDetailsObjectRelation());
    if (!m_editable) {
        // View mode: Close in OK's place, nothing to confirm.
        bitbtnCancel->setText(QStringLiteral("Close"));
        bitbtnCancel->move(bitbtnOK->pos());
        bitbtnOK->hide();
        bitbtnOK->setEnabled(false);
        pnButtons->resize(pnButtons->width() - ButtonStep, pnButtons->height());
    } else {
        bitbtnOK->setDefault(true);
    }
    connect(bitbtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(bitbtnHelp, &QPushButton::clicked, this,
            [this] { QWhatsThis::showText(mapToGlobal(QPoint(0, 0)), objectName(), this); });
    connect(sbDetails, &QToolButton::clicked, this, &TRoomElementDialog::sbDetailsClick);
    setFixedWidth(DialogWidth);
    sbDetailsClick();
}

bool TRoomElementDialog::DetailsShown() const { return sbDetails->isChecked(); }

void TRoomElementDialog::sbDetailsClick()
{
    setFixedHeight(DetailsShown() ? m_withDetails : m_withoutDetails);
    placeButtons();
}

void TRoomElementDialog::placeButtons()
{
    const int h = DetailsShown() ? m_withDetails : m_withoutDetails;
    pnButtons->move(DialogWidth - pnButtons->width() - 8, h - pnButtons->height() - 4);
    sbDetails->move(8, h - 30);
    pnButtons->raise();
    sbDetails->raise();
}

void TRoomElementDialog::keyPressEvent(QKeyEvent *Event)
{
    if (Event->key() == Qt::Key_F1) {
        QWhatsThis::showText(mapToGlobal(QPoint(0, 0)), objectName(), this);
        return;
    }
    if ((Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) && !bitbtnOK->isEnabled()) {
        Event->accept(); // nothing to confirm
        return;
    }
    TDialogMainBase::keyPressEvent(Event);
}

void TRoomElementDialog::storeDetailsSetting()
{
    if (m_stored)
        return;
    m_stored = true;
    if (TUserSettings *settings = activeSettings()) {
        settings->SetShowDetailsObjectRelation(DetailsShown());
        settings->Update();
    }
}

void TRoomElementDialog::closeEvent(QCloseEvent *Event)
{
    storeDetailsSetting();
    TDialogMainBase::closeEvent(Event);
}

void TRoomElementDialog::done(int Result)
{
    storeDetailsSetting();
    TDialogMainBase::done(Result);
}

} // namespace kv::elements
