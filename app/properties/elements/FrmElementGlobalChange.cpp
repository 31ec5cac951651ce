/*
 * Builds the window's widgets in code and moves values between them and m_data, the model member
 * that does the parsing and the write-back. ShowMethod fills the model and showData copies it into
 * the widgets; takeData copies the widgets back, both when OK is clicked and when the caller runs
 * StoreMethod. A new editable field therefore needs a line in showData and in takeData, or its
 * edit is lost. While the user types, FreqKeyUp lets the model normalise the frequency text, and a
 * timer blinks the two warning icons.
 */
#include "app/properties/elements/FrmElementGlobalChange.h"

#include "app/components/values/NumEdit.h"
#include "app/properties/elements/ElementDialog.h"
#include "app/components/values/ZVRComboBox.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace kv::elements {

// The member pointers are not deleted here: the widgets and the timer belong to this window
// through Qt's parent relation and go with it. The last addWidget call of a grid row raises row,
// so an extra widget for that row has to be placed before that call.
TElementGlobalChangeForm::TElementGlobalChangeForm(QWidget *Owner)
    : TDialogMainBase(QStringLiteral("ElementGlobalChangeForm"), Owner)
{
    setWindowTitle(ResourceString("Global change"));
    auto *grid = new QGridLayout(this);
    int row = 0;
    auto *header = new QLabel(ResourceString("Global change"), this);
    header->setObjectName(QStringLiteral("pnHeader"));
    grid->addWidget(header, row++, 0, 1, 4);
    ObjID = TRoomElementDialog::ReadOnlyEdit(this, QStringLiteral("ObjID"));
    // The model cuts the object ID to 12 characters as well, so the two limits have to change
    // together.
    ObjID->setMaxLength(12);
    ObjName = TRoomElementDialog::ReadOnlyEdit(this, QStringLiteral("ObjName"));
    MetID = TRoomElementDialog::ReadOnlyEdit(this, QStringLiteral("MetID"));
    MetName = TRoomElementDialog::ReadOnlyEdit(this, QStringLiteral("MetName"));
    grid->addWidget(new QLabel(ResourceString("Object"), this), row, 0);
    grid->addWidget(ObjID, row, 1);
    grid->addWidget(ObjName, row++, 2, 1, 2);
    grid->addWidget(new QLabel(ResourceString("Method"), this), row, 0);
    grid->addWidget(MetID, row, 1);
    grid->addWidget(MetName, row++, 2, 1, 2);
    // The index starts at 0 while names and labels count from 1: Times[0] is the field named
    // Time1. The model's Times array uses the same index.
    for (int i = 0; i < 5; ++i) {
        auto *edit = new components::TZVRNumEdit(this);
        edit->setObjectName(QStringLiteral("Time%1").arg(i + 1));
        edit->SetEnterAs(TEnterAs::eaCmin);
        edit->SetDecimals(0);
        Times[std::size_t(i)] = edit;
        grid->addWidget(new QLabel(ResourceString("Time %1").arg(i + 1), this), row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(new QLabel(ResourceString("Cmin."), this), row++, 2);
    }
    Cost = new QDoubleSpinBox(this);
    Cost->setObjectName(QStringLiteral("Cost"));
    Cost->setDecimals(5);
    // Without this call the spin box keeps Qt's default range of 0 to 99.99, and setValue would
    // clamp a larger or negative cost to it.
    Cost->setRange(-1e9, 1e9);
    grid->addWidget(new QLabel(ResourceString("Cost"), this), row, 0);
    grid->addWidget(Cost, row++, 1);
    cbWorkType = new components::TZVRComboBox(this);
    cbWorkType->setObjectName(QStringLiteral("cbWorkType"));
    grid->addWidget(new QLabel(ResourceString("Work Type"), this), row, 0);
    grid->addWidget(cbWorkType, row++, 1, 1, 2);
    Comment = new QPlainTextEdit(this);
    Comment->setObjectName(QStringLiteral("Comment"));
    Comment->setMaximumHeight(60);
    grid->addWidget(new QLabel(ResourceString("Comment"), this), row, 0);
    grid->addWidget(Comment, row++, 1, 1, 3);
    Freq = new QLineEdit(this);
    Freq->setObjectName(QStringLiteral("Freq"));
    cboxPeriodDefinition = new QComboBox(this);
    cboxPeriodDefinition->setObjectName(QStringLiteral("cboxPeriodDefinition"));
    grid->addWidget(new QLabel(ResourceString("Frequency"), this), row, 0);
    grid->addWidget(Freq, row, 1);
    grid->addWidget(cboxPeriodDefinition, row++, 2, 1, 2);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    for (QLabel *image : {Image1, Image2}) {
        image->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
        image->hide();
    }
    Label2 = new QLabel(ResourceString("Please note that these changes are global and will affect other Workplans, "
                                       "Rooms, Basis Models and the data that uses these..."),
                        this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    grid->addWidget(Image1, row, 0);
    grid->addWidget(Label2, row, 1, 1, 2);
    grid->addWidget(Image2, row++, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    bitbtnOK = new QPushButton(ResourceString("OK"), this);
    bitbtnOK->setObjectName(QStringLiteral("bitbtnOK"));
    bitbtnOK->setToolTip(ResourceString("Save supplementary time informations."));
    bitbtnOK->setDefault(true);
    bitbtnCancel = new QPushButton(ResourceString("Cancel"), this);
    bitbtnCancel->setObjectName(QStringLiteral("bitbtnCancel"));
    bitbtnCancel->setToolTip(ResourceString("Don't save supplementary time informations."));
    buttons->addWidget(bitbtnOK);
    buttons->addWidget(bitbtnCancel);
    grid->addLayout(buttons, row++, 0, 1, 4);
    connect(bitbtnOK, &QPushButton::clicked, this, &TElementGlobalChangeForm::bitbtnOKClick);
    connect(bitbtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    Freq->installEventFilter(this);
    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TElementGlobalChangeForm::Timer1Timer);
    Timer1->start();
}

// A null method leaves the window and m_frequency as they were. The frequency may be null; it is
// kept because the OK handler takes no arguments and has to know whether there is a frequency to
// check.
void TElementGlobalChangeForm::ShowMethod(TObjectMethod *Method, TObjectFreq *Frequency, const TPeriodProfile *Profile)
{
    if (!Method)
        return;
    m_frequency = Frequency;
    m_data.ShowMethod(Method, Frequency, Profile);
    showData();
}

void TElementGlobalChangeForm::showData()
{
    ObjID->setText(m_data.ObjID);
    ObjName->setText(m_data.ObjName);
    MetID->setText(m_data.MetID);
    MetName->setText(m_data.MetName);
    for (int i = 0; i < 5; ++i)
        Times[std::size_t(i)]->SetValueCmin(m_data.Times[std::size_t(i)]);
    Cost->setValue(m_data.Cost);
    // The work types depend on the object type, so the list is rebuilt for each method shown. The
    // current index comes last, because a combo box cannot select an item it does not have yet.
    cbWorkType->clear();
    cbWorkType->addItems(m_data.WorkTypes);
    cbWorkType->SetDefaultItem(m_data.DefaultWorkType);
    cbWorkType->setCurrentIndex(m_data.WorkType);
    Comment->setPlainText(m_data.Comment);
    Freq->setText(m_data.Freq);
    TRoomElementDialog::FillChoices(*cboxPeriodDefinition, m_data.Periods);
    cboxPeriodDefinition->setCurrentIndex(m_data.Period);
}

// The ID and name fields are read-only and are not read back. A combo box without a choice gives
// index -1, and the model tests the work type for that before storing it.
void TElementGlobalChangeForm::takeData()
{
    for (int i = 0; i < 5; ++i)
        m_data.Times[std::size_t(i)] = Times[std::size_t(i)]->GetValueCmin();
    m_data.Cost = Cost->value();
    m_data.WorkType = cbWorkType->currentIndex();
    m_data.Comment = Comment->toPlainText();
    m_data.Freq = Freq->text();
    m_data.Period = cboxPeriodDefinition->currentIndex();
}

// Reads the widgets again, so what is stored is what the window holds at the time of this call.
// The targets are the caller's arguments, not the remembered m_frequency.
bool TElementGlobalChangeForm::StoreMethod(TObjectMethod *Method, TObjectFreq *Frequency)
{
    takeData();
    return m_data.StoreMethod(Method, Frequency);
}

void TElementGlobalChangeForm::FreqKeyUp()
{
    QString text = Freq->text();
    m_data.FreqTyped(text);
    // setText moves the cursor to the end. Text that is already in its normal form is left alone,
    // otherwise the cursor would jump after every key, even an arrow key.
    if (Freq->text() != text)
        Freq->setText(text);
}

// Image1 alone decides the next state and both icons follow it, so they cannot get out of step.
// With the interval of 500 ms they show for half a second and are hidden for the next half.
void TElementGlobalChangeForm::Timer1Timer()
{
    const bool visible = !Image1->isVisible();
    Image1->setVisible(visible);
    Image2->setVisible(visible);
}

// Nothing is written to the method here: accept only closes the window with a positive result, and
// the write happens in StoreMethod. After a refusal the window stays open with everything the user
// entered.
void TElementGlobalChangeForm::bitbtnOKClick()
{
    takeData();
    if (!m_data.CanStore(m_frequency)) {
        // The frequency is shared by every room that uses the method: it keeps its old value.
        MessageDlg(ResourceString("The frequency is not valid. Please enter a valid frequency."), TMsgDlgType::mtError,
                   {TMsgDlgBtn::mbOK});
        Freq->setFocus();
        return;
    }
    accept();
}

bool TElementGlobalChangeForm::eventFilter(QObject *Watched, QEvent *Event)
{
    // On key release the line edit has already handled the key press, so its text includes the new
    // character. The event is not consumed and still goes to the base class.
    if (Watched == Freq && Event->type() == QEvent::KeyRelease)
        FreqKeyUp();
    return TDialogMainBase::eventFilter(Watched, Event);
}

} // namespace kv::elements
