#include "app/properties/elements/ElementDialog.h"

#include "app/properties/elements/FrmElementGlobalChange.h"
#include "app/properties/elements/RowEditorModel.h"

#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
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
    RunModal = [](QDialog &Dialog) { return Dialog.exec(); };
}

void TRoomElementDialog::SetEditText(QLineEdit &Edit, const QString &Text)
{
    if (Edit.text() != Text) {
        const QSignalBlocker block(Edit);
        Edit.setText(Text);
    }
}

void TRoomElementDialog::SelectIndex(QComboBox &Box, int Index)
{
    if (Box.currentIndex() != Index) {
        const QSignalBlocker block(Box);
        Box.setCurrentIndex(Index);
    }
}

QLineEdit *TRoomElementDialog::ReadOnlyEdit(QWidget *Parent, const QString &Name)
{
    auto *edit = new QLineEdit(Parent);
    edit->setObjectName(Name);
    edit->setReadOnly(true);
    return edit;
}

void TRoomElementDialog::FillChoices(QComboBox &Box, const TChoices &Choices)
{
    const QSignalBlocker block(Box);
    Box.clear();
    for (const TChoice &c : Choices)
        Box.addItem(c.Text, c.Code);
}

void TRoomElementDialog::watchDetails(std::initializer_list<QWidget *> Widgets)
{
    for (QWidget *w : Widgets) {
        w->installEventFilter(this);
        m_details.insert(w);
    }
}

void TRoomElementDialog::watchLocalFrequency(QLineEdit *Edit, TLocalFrequency &Local)
{
    m_localFrequency = Edit;
    m_local = &Local;
    Edit->installEventFilter(this);
}

void TRoomElementDialog::runGlobalChange(TRowEditorModel &Model)
{
    const TGlobalChangeTarget target = Model.GlobalChangeTarget();
    if (target.Method) {
        TElementGlobalChangeForm form(this);
        form.ShowMethod(target.Method, target.Frequency, target.PeriodProfile);
        if (RunModal(form) == QDialog::Accepted && form.StoreMethod(target.Method, target.Frequency))
            Model.GlobalChangeStored();
    }
    Model.FillFromLookup();
}

void TRoomElementDialog::markTimes(const std::array<QLineEdit *, 5> &Times, QLineEdit &Cost,
                                   const TRowEditorModel &Model)
{
    const QColor mark(232, 236, 179);
    for (int i = 0; i < 5; ++i) {
        QLineEdit *edit = Times[std::size_t(i)];
        edit->setStyleSheet(i + 1 == Model.MarkedTimeSet ? QStringLiteral("background-color: %1").arg(mark.name())
                                                         : QString());
        edit->setEnabled(Model.TimesEnabled);
    }
    Cost.setEnabled(Model.TimesEnabled);
}

bool TRoomElementDialog::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == m_localFrequency) {
        if (Event->type() == QEvent::FocusIn)
            m_local->Entered();
        else if (Event->type() == QEvent::KeyRelease)
            localFrequencyKeyUp();
    } else if (Event->type() == QEvent::MouseButtonPress && m_details.count(Watched)) {
        globalChangeClick();
        return true;
    }
    return TDialogMainBase::eventFilter(Watched, Event);
}

void TRoomElementDialog::showEvent(QShowEvent *Event)
{
    // The pages a subclass builds after this base are laid over the buttons: they come to the
    // front again, or the mouse would reach the page below them.
    placeButtons();
    TDialogMainBase::showEvent(Event);
    if (!m_activated) {
        m_activated = true;
        FormActivate();
    }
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
