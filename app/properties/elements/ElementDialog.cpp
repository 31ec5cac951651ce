/*
 * Carries the shared shell of the row editors and moves values between its widgets and one row
 * model. A subclass first builds its body and then names model and controls through bindRow,
 * because showing the dialog and handling its input both use that model. The first show runs the
 * lookup, fills the controls and sets the focus. After that, user edits go straight into the model
 * through signal handlers and the event filter, while the show path mostly sets widgets with
 * signals blocked so that displaying a value does not write it back. OK writes the model, and
 * closing by whatever route stores the details state once.
 */
#include "app/properties/elements/ElementDialog.h"

#include "app/properties/elements/FrmElementGlobalChange.h"
#include "app/properties/elements/RowEditorModel.h"

#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Translate.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>
#include <QWhatsThis>

namespace kv::elements {

namespace {
// Null without a user list, an active user or settings of that user, so callers test the result.
// The list is checked first, and the active user is only asked for when one exists.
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
    bitbtnOK = new QPushButton(ResourceString("OK"), pnButtons);
    bitbtnOK->setObjectName(QStringLiteral("bitbtnOK"));
    bitbtnCancel = new QPushButton(ResourceString("Cancel"), pnButtons);
    bitbtnCancel->setObjectName(QStringLiteral("bitbtnCancel"));
    bitbtnHelp = new QPushButton(ResourceString("Help"), pnButtons);
    bitbtnHelp->setObjectName(QStringLiteral("bitbtnHelp"));
    bitbtnHelp->hide();
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // whichever has the focus. With this off, Enter goes to the explicit default, OK.
    for (QPushButton *b : {bitbtnOK, bitbtnCancel, bitbtnHelp})
        b->setAutoDefault(false);
    bitbtnOK->setGeometry(0, 4, 80, 25);
    bitbtnCancel->setGeometry(ButtonStep, 4, 80, 25);
    pnButtons->resize(2 * ButtonStep, 33);
    sbDetails = new QToolButton(this);
    sbDetails->setObjectName(QStringLiteral("sbDetails"));
    sbDetails->setText(ResourceString("Details"));
    sbDetails->setCheckable(true);
    const TUserSettings *settings = activeSettings();
    // setChecked does not emit clicked, so the height for this state is applied by the direct
    // sbDetailsClick call at the end of the constructor.
    sbDetails->setChecked(settings && settings->GetShowDetailsObjectRelation());
    if (!m_editable) {
        // View mode: Close in OK's place, nothing to confirm.
        bitbtnCancel->setText(ResourceString("Close"));
        bitbtnCancel->move(bitbtnOK->pos());
        bitbtnOK->hide();
        bitbtnOK->setEnabled(false);
        // The strip loses one step, 176 to 88, so placeButtons still aligns its right edge: x
        // becomes 560 - 88 - 8 = 464 instead of 376.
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

// Skips an equal text because setText moves the cursor to the end and drops the undo history,
// which would disturb typing: the dialog is shown again after every key in the local frequency.
void TRoomElementDialog::SetEditText(QLineEdit &Edit, const QString &Text)
{
    if (Edit.text() != Text) {
        const QSignalBlocker block(Edit);
        Edit.setText(Text);
    }
}

// The block keeps the currentIndexChanged handlers of bindRow from taking a displayed index for a
// user's choice.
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

// Clearing a box and adding its first entry both change the current index. Unblocked, that would
// overwrite the model's index with -1 and then 0. The box is left on its first entry, so the real
// index has to be selected afterwards.
void TRoomElementDialog::FillChoices(QComboBox &Box, const TChoices &Choices)
{
    const QSignalBlocker block(Box);
    Box.clear();
    for (const TChoice &c : Choices)
        Box.addItem(c.Text, c.Code);
}

// Has to run before addLabel, which uses the body and grid made here. The body keeps this height
// when the details are switched.
QWidget *TRoomElementDialog::buildBody(int Height)
{
    m_body = new QWidget(this);
    m_body->setGeometry(0, 0, DialogWidth, Height);
    m_grid = new QGridLayout(m_body);
    return m_body;
}

QLabel *TRoomElementDialog::addLabel(const QString &Text, int Row, int Col)
{
    auto *label = new QLabel(Text, m_body);
    m_grid->addWidget(label, Row, Col);
    return label;
}

// Keeps a pointer to Model but a copy of Controls, so the model must live as long as the dialog
// uses it. The control pointers are used unchecked and must all be set. The memo is watched
// through its viewport, since that is the widget that receives the mouse presses of a scroll area.
void TRoomElementDialog::bindRow(TRowEditorModel &Model, const TRowControls &Controls,
                                 std::initializer_list<QWidget *> MoreDetails)
{
    m_row = &Model;
    m_rowControls = Controls;
    const TRowControls &c = m_rowControls;
    FillChoices(*c.PlanType, PlanTypeChoices());
    c.PlanType->setEnabled(Model.PlanTypeEnabled());
    c.PlanTypeLabel->setEnabled(Model.PlanTypeEnabled());
    std::vector<QWidget *> details(c.Times.begin(), c.Times.end());
    details.insert(details.end(), {c.Cost, c.GlobalFreq, c.GlobalPeriod, c.Memo->viewport()});
    details.insert(details.end(), MoreDetails);
    for (QWidget *w : details) {
        w->installEventFilter(this);
        m_details.insert(w);
    }
    // Watched for focus and keys only. It is not put in m_details, so a click here edits the text
    // and does not open the global change.
    c.LocalFreq->installEventFilter(this);
    connect(c.UseLocal, &QCheckBox::toggled, this, [this](bool On) { m_row->Local.UseLocal = On; });
    connect(c.LocalPeriod, &QComboBox::currentIndexChanged, this, [this](int I) { m_row->LocalPeriod = I; });
    connect(c.PlanType, &QComboBox::currentIndexChanged, this, [this](int I) { m_row->PlanType = I; });
    connect(bitbtnOK, &QPushButton::clicked, this, &TRoomElementDialog::bitbtnOKClick);
}

// Refilling the periods leaves that box on its first entry. showRow must follow to select the
// model's period again.
void TRoomElementDialog::resetRow()
{
    const TRowControls &c = m_rowControls;
    FillChoices(*c.LocalPeriod, m_row->LocalPeriods);
    const QColor mark(232, 236, 179);
    // MarkedTimeSet counts from 1 and the array from 0: a value of 3 colours Times[2], and 0
    // colours none. The empty style removes an earlier mark.
    for (int i = 0; i < 5; ++i) {
        QLineEdit *edit = c.Times[std::size_t(i)];
        edit->setStyleSheet(i + 1 == m_row->MarkedTimeSet ? QStringLiteral("background-color: %1").arg(mark.name())
                                                          : QString());
        edit->setEnabled(m_row->TimesEnabled);
    }
    c.Cost->setEnabled(m_row->TimesEnabled);
}

// Writes model to widgets only. It can run after each key, so unchanged texts and indexes are left
// alone.
void TRoomElementDialog::showRow()
{
    const TRowControls &c = m_rowControls;
    const TRowEditorModel &d = *m_row;
    SetEditText(*c.GlobalFreq, d.Item.FreqText);
    c.GlobalFreq->setToolTip(d.GlobalFrequencyHint);
    SetEditText(*c.GlobalPeriod, d.GlobalPeriodText);
    SetEditText(*c.LocalFreq, d.Local.Text);
    c.LocalFreq->setToolTip(d.Local.Hint);
    {
        const QSignalBlocker block(c.UseLocal);
        c.UseLocal->setChecked(d.Local.UseLocal);
    }
    SelectIndex(*c.LocalPeriod, d.LocalPeriod);
    SelectIndex(*c.PlanType, d.PlanType);
    // Times are shown without decimals and the cost with five, so 12.4 reads as 12 while a cost of
    // 1.5 keeps its trailing zeros.
    for (int i = 0; i < 5; ++i)
        SetEditText(*c.Times[std::size_t(i)], FloatToStrF(d.ShownTimes[std::size_t(i)], TFloatFormat::ffFixed, 15, 0));
    SetEditText(*c.Cost, FloatToStrF(d.ShownCost, TFloatFormat::ffFixed, 15, 5));
    SetEditText(*c.WorkType, d.WorkTypeName);
    // Compared first for the same reason as the edits: setPlainText would reset the cursor and the
    // undo history.
    if (c.Memo->toPlainText() != d.Item.Comment)
        c.Memo->setPlainText(d.Item.Comment);
    bitbtnOK->setEnabled(d.OkEnabled());
}

void TRoomElementDialog::loadRow()
{
    m_row->LoadElement();
    showData();
}

void TRoomElementDialog::FormActivate()
{
    m_row->FillFromLookup();
    showData();
    if (QWidget *focus = initialFocus())
        focus->setFocus();
}

// When Write returns false the dialog stays open with the user's input intact.
void TRoomElementDialog::bitbtnOKClick()
{
    if (m_row->Write())
        accept();
}

// Typed normalises the local copy, which is then dropped. What the user sees comes back from the
// model through showData.
void TRoomElementDialog::localFrequencyKeyUp()
{
    QString text = m_rowControls.LocalFreq->text();
    m_row->Local.Typed(text);
    showData();
}

// The store runs only after an accepted window, and GlobalChangeStored only if StoreMethod
// succeeded. The lookup and the show run in every case, even when the window was cancelled or the
// model offered no method.
void TRoomElementDialog::globalChangeClick()
{
    const TGlobalChangeTarget target = m_row->GlobalChangeTarget();
    if (target.Method) {
        TElementGlobalChangeForm form(this);
        form.ShowMethod(target.Method, target.Frequency, target.PeriodProfile);
        if (RunModal(form) == QDialog::Accepted && form.StoreMethod(target.Method, target.Frequency))
            m_row->GlobalChangeStored();
    }
    m_row->FillFromLookup();
    showData();
}

// Reacts on key release because the edit has taken in the character by then. Focus and key events
// go on to the edit, but a press on a looked-up value is consumed, so the widget never handles the
// click itself.
bool TRoomElementDialog::eventFilter(QObject *Watched, QEvent *Event)
{
    if (m_row && Watched == m_rowControls.LocalFreq) {
        if (Event->type() == QEvent::FocusIn)
            m_row->Local.Entered();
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
    // A dialog can receive further show events, for instance when it is hidden and shown again.
    // The flag keeps these from repeating the lookup over values already edited, and is set before
    // the call so that a nested show cannot start it twice.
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

// Calculates from the stored heights, not from the widget's current one. With a height of 400 the
// strip, 33 high, lands at y = 363 and the details button at 370.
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
    // In view mode OK is disabled, as it is whenever the model does not allow it. Enter is
    // swallowed here before QDialog's own key handling sees it.
    if ((Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) && !bitbtnOK->isEnabled()) {
        Event->accept(); // nothing to confirm
        return;
    }
    TDialogMainBase::keyPressEvent(Event);
}

// Reached from both closeEvent and done, and closing a visible QDialog by its window button passes
// through both. The flag limits this to one update per dialog object.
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

// accept and reject both end here, so OK, Cancel and Escape store the details state without a
// close event.
void TRoomElementDialog::done(int Result)
{
    storeDetailsSetting();
    TDialogMainBase::done(Result);
}

} // namespace kv::elements
