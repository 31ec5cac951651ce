/*
 * Runs the edit dialog for an additional requirement, with four input types on one form: letters,
 * numbers, check marks and selection points. ShowObject loads the object into the controls and
 * StoreObject writes them back; in between, the range handlers keep the values consistent and end
 * in Redraw, which refreshes the bar, the REVERT box and the captions. The letter sliders hold
 * character codes, so letters and numbers both reach Redraw as doubles. m_loading holds back the
 * correcting handlers while an object is loaded. The marks are remembered in four members, from
 * which CheckpointsChanged restores the rebuilt button groups.
 */
#include "app/masterdata/FrmEditAdditionalRequirement.h"

#include "app/components/values/MemoMask.h"
#include "app/shell/bases/UpperCaseValidator.h"
#include "domain/quality/AdditionalRequirements.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"

#include <QAction>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>

#include <cmath>

namespace kv {

using namespace addreq;
using Q = TAddReqQuestionType;

namespace {

// Green is the accepted part of the bar and red the rejected part; REVERT swaps the two. The
// marker colour shows the default value.
const QColor kGreen(196, 255, 196), kRed(255, 174, 183), kMarker(79, 198, 255);

// An empty field gives a null QChar, which the callers test before using it as a limit.
QChar charOf(const QLineEdit *Edit) { return Edit->text().isEmpty() ? QChar() : Edit->text().at(0); }

// Types without an entry of their own, a yes/no question among them, fall to the letters entry.
int itemOf(Q Type)
{
    switch (Type) {
    case Q::arqPercentage: return TFormEditAdditionalRequirement::itPercentage;
    case Q::arqCheckmarks: return TFormEditAdditionalRequirement::itCheckmarks;
    case Q::arqSelection: return TFormEditAdditionalRequirement::itSelection;
    default: return TFormEditAdditionalRequirement::itLetters;
    }
}

// The array follows the order of the entries in cbDefinitionType. No entry leads to arqYesNo,
// which is why StoreObject has to keep that type by itself; an index outside 0 to 3, such as -1
// for no choice, gives arqXtoY.
Q typeOf(int Item)
{
    constexpr Q kTypes[] = {Q::arqXtoY, Q::arqPercentage, Q::arqCheckmarks, Q::arqSelection};
    return Item >= 0 && Item < 4 ? kTypes[Item] : Q::arqXtoY;
}

QDoubleSpinBox *numberBox(QWidget *Parent, const char *Name)
{
    auto *box = new QDoubleSpinBox(Parent);
    box->setObjectName(QLatin1String(Name));
    // The wide range leaves the real limits to the rules applied in the handlers; a spin box would
    // otherwise clamp at its default of 0 to 99.99.
    box->setRange(-1e9, 1e9);
    box->setDecimals(2);
    return box;
}

QSlider *slider(QWidget *Parent, const char *Name)
{
    auto *s = new QSlider(Qt::Horizontal, Parent);
    s->setObjectName(QLatin1String(Name));
    s->setFocusPolicy(Qt::NoFocus); // the sliders never keep the keyboard focus
    return s;
}

} // namespace

// ---- mark group ---------------------------------------------------------------------------------------

TMarkGroup::TMarkGroup(bool Exclusive, QWidget *Parent) : QWidget(Parent), m_exclusive(Exclusive)
{
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(2, 2, 2, 2);
}

// Replaces all buttons, so every mark is lost and the caller must set the marks again afterwards,
// as CheckpointsChanged does.
void TMarkGroup::SetItems(const QStringList &Items, int Columns)
{
    // Deleting a button also takes it out of the grid and out of its button group.
    for (QAbstractButton *b : m_buttons)
        delete b;
    m_buttons.clear();
    // At least one column, since the row count below divides by it.
    m_columns = std::max(1, Columns);
    // Rounds up, and the items then run down the columns: 7 items in 3 columns need (7 + 2) / 3 =
    // 3 rows, and item 4 lands in row 4 % 3 = 1, column 4 / 3 = 1.
    const int rows = (int(Items.size()) + m_columns - 1) / m_columns;
    auto *group = m_exclusive ? new QButtonGroup(this) : nullptr;
    for (int i = 0; i < Items.size(); ++i) {
        QAbstractButton *b = m_exclusive ? static_cast<QAbstractButton *>(new QRadioButton(Items[i], this))
                                         : static_cast<QAbstractButton *>(new QCheckBox(Items[i], this));
        if (group)
            group->addButton(b, i);
        m_grid->addWidget(b, rows ? i % rows : 0, rows ? i / rows : 0);
        // The clicked signal comes from the user's clicks and not from setChecked, so SetMarks and
        // SetIndex do not report a change.
        connect(b, &QAbstractButton::clicked, this, [this] {
            if (OnUserChange)
                OnUserChange();
        });
        m_buttons.push_back(b);
    }
}

QList<bool> TMarkGroup::Marks() const
{
    QList<bool> marks;
    for (QAbstractButton *b : m_buttons)
        marks << b->isChecked();
    return marks;
}

// Items beyond the end of the list are unmarked, and surplus entries are ignored.
void TMarkGroup::SetMarks(const QList<bool> &Marks)
{
    for (int i = 0; i < Count(); ++i)
        m_buttons[std::size_t(i)]->setChecked(i < Marks.size() && Marks[i]);
}

// Gives the first checked item, or -1 when none is.
int TMarkGroup::Index() const
{
    for (int i = 0; i < Count(); ++i)
        if (m_buttons[std::size_t(i)]->isChecked())
            return i;
    return -1;
}

// An index out of range, such as -1, changes nothing. Right after SetItems this leaves no item
// chosen.
void TMarkGroup::SetIndex(int Index)
{
    if (Index >= 0 && Index < Count())
        m_buttons[std::size_t(Index)]->setChecked(true);
}

// ---- bar ----------------------------------------------------------------------------------------------

TAddReqBar::TAddReqBar(QWidget *Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("pbBar"));
    // The width is fixed because Redraw computes the spans in pixels for exactly BarWidth.
    setFixedSize(BarWidth, 18);
}

void TAddReqBar::SetSpans(TBarSpan Acceptance, TBarSpan Marker)
{
    m_acceptance = Acceptance;
    m_marker = Marker;
    update();
}

void TAddReqBar::SetReverted(bool Value)
{
    m_reverted = Value;
    update();
}

// The spans stay the same under REVERT; only the colours change places, so the selected part turns
// red and the rest green.
QColor TAddReqBar::AcceptanceColour() const { return m_reverted ? kRed : kGreen; }
QColor TAddReqBar::RangeColour() const { return m_reverted ? kGreen : kRed; }

void TAddReqBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Painted from back to front: the whole range, the selected part over it, and the marker last
    // so that it stays visible. The marker leaves 2 pixels free above and below, 14 of the 18
    // pixels high.
    painter.fillRect(rect(), RangeColour());
    painter.fillRect(QRect(m_acceptance.Left, 0, m_acceptance.Width, height()), AcceptanceColour());
    painter.fillRect(QRect(m_marker.Left, 2, m_marker.Width, height() - 4), kMarker);
}

// ---- dialog -------------------------------------------------------------------------------------------

TFormEditAdditionalRequirement::TFormEditAdditionalRequirement(QWidget *Owner)
    : TFormEditBase(QStringLiteral("FormEditAdditionalRequirement"), Owner)
{
    panelHeader->setText(ResourceString("Additional Requirement"));
    SetWriteArea(TRightArea::raModelData);
    setFixedSize(640, 720);

    // Definition and options.
    auto *definition = new QGroupBox(ResourceString("Requirement Definition"), this);
    auto *defLayout = new QGridLayout(definition);
    cbDefinitionType = new QComboBox(definition);
    cbDefinitionType->setObjectName(QStringLiteral("cbDefinitionType"));
    // The order of the entries is the order of the item constants, which itemOf, typeOf and
    // showPage rely on.
    cbDefinitionType->addItems({ResourceString("Minimum to Maximum (Letters or numbers)"),
                                ResourceString("Minimum to Maximum (Percentage or Values)"), ResourceString("Checkmarks"),
                                ResourceString("Selection Points")});
    defLayout->addWidget(new QLabel(ResourceString("Input type"), definition), 0, 0);
    defLayout->addWidget(cbDefinitionType, 0, 1, 1, 2);
    cbImpact = new QComboBox(definition);
    cbImpact->setObjectName(QStringLiteral("cbImpact"));
    // The index is stored as the impact type by a plain cast, so the order here must match that
    // enumeration.
    cbImpact->addItems({ResourceString("Do nothing"), ResourceString("Reject room"), ResourceString("Warning status")});
    defLayout->addWidget(new QLabel(ResourceString("Impact type"), definition), 1, 0);
    defLayout->addWidget(cbImpact, 1, 1);
    cbSampleTaking =
        new QCheckBox(ResourceString("Enable sample taking while inspecting a space, using this additional requirement."), definition);
    cbSampleTaking->setObjectName(QStringLiteral("cbSampleTaking"));
    defLayout->addWidget(new QLabel(ResourceString("Sample Taking"), definition), 2, 0);
    defLayout->addWidget(cbSampleTaking, 2, 1, 1, 2);
    cbAutoInspect =
        new QCheckBox(ResourceString("Automatic fill our requirement default value, when inspection of room is done."), definition);
    cbAutoInspect->setObjectName(QStringLiteral("cbAutoInspect"));
    cbAutoInspect->setToolTip(ResourceString(
        "Then inspecting a room, using Tulm Quality Inspection,\r\nand entering the additional requirements list and\r\neven "
        "thou this requirement isn't entered, when leaving the room,\r\nand in Tulm going back to the room list,\r\nthis "
        "additional requirement is filled out with the default value."));
    defLayout->addWidget(new QLabel(ResourceString("Auto inspect"), definition), 3, 0);
    defLayout->addWidget(cbAutoInspect, 3, 1, 1, 2);
    lbValuesBar = new QLabel(cbDefinitionType->itemText(0), this);
    lbValuesBar->setObjectName(QStringLiteral("lbValuesBar"));
    lbValuesBar->setFrameShape(QFrame::StyledPanel);

    // The min-max page: one panel for both range types.
    pcPages = new QStackedWidget(this);
    pgMinMax = new QWidget(pcPages);
    auto *mm = new QGridLayout(pgMinMax);
    pnLetters = new QWidget(pgMinMax);
    auto *lg = new QGridLayout(pnLetters);
    edtMinChar = new QLineEdit(pnLetters);
    edtMinChar->setObjectName(QStringLiteral("edtMinChar"));
    edtMaxChar = new QLineEdit(pnLetters);
    edtMaxChar->setObjectName(QStringLiteral("edtMaxChar"));
    for (QLineEdit *e : {edtMinChar, edtMaxChar}) {
        // One character only, because the sliders take its code as their limit.
        e->setMaxLength(1);
        e->setValidator(new TUpperCaseValidator(e));
        e->setMaximumWidth(40);
    }
    tbAccMin = slider(pnLetters, "tbAccMin");
    tbAccMax = slider(pnLetters, "tbAccMax");
    tbDefault = slider(pnLetters, "tbDefault");
    lbAccMinChar = new QLabel(pnLetters);
    lbAccMaxChar = new QLabel(pnLetters);
    lbDefaultChar = new QLabel(pnLetters);
    lg->addWidget(new QLabel(ResourceString("Min."), pnLetters), 0, 0);
    lg->addWidget(edtMinChar, 0, 1);
    lg->addWidget(new QLabel(ResourceString("Max."), pnLetters), 0, 2);
    lg->addWidget(edtMaxChar, 0, 3);
    lg->addWidget(tbAccMin, 1, 0, 1, 3);
    lg->addWidget(lbAccMinChar, 1, 3);
    lg->addWidget(tbAccMax, 2, 0, 1, 3);
    lg->addWidget(lbAccMaxChar, 2, 3);
    lg->addWidget(new QLabel(ResourceString("Default Value"), pnLetters), 3, 0);
    lg->addWidget(tbDefault, 3, 1, 1, 2);
    lg->addWidget(lbDefaultChar, 3, 3);
    pnNumbers = new QWidget(pgMinMax);
    auto *ng = new QGridLayout(pnNumbers);
    neMin = numberBox(pnNumbers, "neMin");
    neMax = numberBox(pnNumbers, "neMax");
    neAccMin = numberBox(pnNumbers, "neAccMin");
    neAccMax = numberBox(pnNumbers, "neAccMax");
    neDefault = numberBox(pnNumbers, "neDefault");
    tbDecimals = slider(pnNumbers, "tbDecimals");
    tbDecimals->setRange(0, 4);
    ng->addWidget(new QLabel(ResourceString("Min."), pnNumbers), 0, 0);
    ng->addWidget(neMin, 0, 1);
    ng->addWidget(new QLabel(ResourceString("Max."), pnNumbers), 0, 2);
    ng->addWidget(neMax, 0, 3);
    ng->addWidget(neAccMin, 1, 1);
    ng->addWidget(neAccMax, 1, 3);
    ng->addWidget(new QLabel(ResourceString("Default Value"), pnNumbers), 2, 0);
    ng->addWidget(neDefault, 2, 1);
    ng->addWidget(new QLabel(ResourceString("Decimals"), pnNumbers), 2, 2);
    ng->addWidget(tbDecimals, 2, 3);
    cbRevert = new QCheckBox(ResourceString("REVERT - Acceptance is outside selected range"), pgMinMax);
    cbRevert->setObjectName(QStringLiteral("cbRevert"));
    // Stays off until Redraw finds room for rejection on both sides of the selected range.
    cbRevert->setEnabled(false);
    auto *summary = new QGridLayout();
    lbInputMin = new QLabel(pgMinMax);
    lbInputMax = new QLabel(pgMinMax);
    lbInputDefault = new QLabel(pgMinMax);
    lbAccHeader = new QLabel(ResourceString("Acceptance Range"), pgMinMax);
    lbAccMinCaption = new QLabel(ResourceString("Minimum:"), pgMinMax);
    lbAccMaxCaption = new QLabel(ResourceString("Maximum:"), pgMinMax);
    lbAccMin = new QLabel(pgMinMax);
    lbAccMax = new QLabel(pgMinMax);
    summary->addWidget(new QLabel(ResourceString("Input Range"), pgMinMax), 0, 0);
    summary->addWidget(new QLabel(ResourceString("Minimum:"), pgMinMax), 1, 0);
    summary->addWidget(lbInputMin, 1, 1);
    summary->addWidget(new QLabel(ResourceString("Maximum:"), pgMinMax), 2, 0);
    summary->addWidget(lbInputMax, 2, 1);
    summary->addWidget(new QLabel(ResourceString("Default:"), pgMinMax), 3, 0);
    summary->addWidget(lbInputDefault, 3, 1);
    summary->addWidget(lbAccHeader, 0, 2);
    summary->addWidget(lbAccMinCaption, 1, 2);
    summary->addWidget(lbAccMin, 1, 3);
    summary->addWidget(lbAccMaxCaption, 2, 2);
    summary->addWidget(lbAccMax, 2, 3);
    pbBar = new TAddReqBar(pgMinMax);
    mm->addWidget(new QLabel(ResourceString("Range"), pgMinMax), 0, 0);
    mm->addWidget(pnLetters, 1, 0);
    mm->addWidget(pnNumbers, 2, 0);
    mm->addWidget(new QLabel(ResourceString("Options"), pgMinMax), 3, 0);
    mm->addWidget(cbRevert, 4, 0);
    mm->addLayout(summary, 5, 0);
    mm->addWidget(pbBar, 6, 0, Qt::AlignLeft);

    // Check marks and selection points share the memo of item texts.
    meCheckpoints = new QPlainTextEdit(this);
    meCheckpoints->setObjectName(QStringLiteral("meCheckpoints"));
    // Lets eventFilter see the key presses before the memo does.
    meCheckpoints->installEventFilter(this);
    lbCheckpointsNote = new QLabel(ResourceString("At most %1 items can be marked.").arg(MaxMarkedItems), this);
    lbCheckpointsNote->setObjectName(QStringLiteral("lbCheckpointsNote"));
    pgCheckmarks = new QWidget(pcPages);
    auto *cm = new QVBoxLayout(pgCheckmarks);
    cbNeededForAcceptance = new QCheckBox(ResourceString("Checkmark(s) needed for acceptance."), pgCheckmarks);
    cbNeededForAcceptance->setObjectName(QStringLiteral("cbNeededForAcceptance"));
    lbRejectionMarks = new QLabel(ResourceString("Select the rejection values on checkmark(s):"), pgCheckmarks);
    // The check marks use check boxes, where several can be marked; the selection page below uses
    // the exclusive kind with radio buttons.
    clbRejection = new TMarkGroup(false, pgCheckmarks);
    clbDefault = new TMarkGroup(false, pgCheckmarks);
    cm->addWidget(cbNeededForAcceptance);
    cm->addWidget(lbRejectionMarks);
    cm->addWidget(clbRejection);
    cm->addWidget(new QLabel(ResourceString("Default checkmark(s):"), pgCheckmarks));
    cm->addWidget(clbDefault);
    cm->addStretch();
    pgSelection = new QWidget(pcPages);
    auto *sm = new QVBoxLayout(pgSelection);
    rgRejectionPoint = new TMarkGroup(true, pgSelection);
    rgDefaultPoint = new TMarkGroup(true, pgSelection);
    auto *conditions = new QGroupBox(ResourceString("Rejection conditions:"), pgSelection);
    auto *condLayout = new QHBoxLayout(conditions);
    rbAboveInList = new QRadioButton(ResourceString("Selected and above in list"), conditions);
    rbBelowInList = new QRadioButton(ResourceString("Selected and below in list"), conditions);
    // One of the two conditions is always chosen, so StoreObject needs to ask only for the other
    // one.
    rbAboveInList->setChecked(true);
    condLayout->addWidget(rbAboveInList);
    condLayout->addWidget(rbBelowInList);
    sm->addWidget(new QLabel(ResourceString("Select the rejection point:"), pgSelection));
    sm->addWidget(rgRejectionPoint);
    sm->addWidget(new QLabel(ResourceString("Default selected value:"), pgSelection));
    sm->addWidget(rgDefaultPoint);
    sm->addWidget(conditions);
    sm->addStretch();
    pcPages->addWidget(pgMinMax);
    pcPages->addWidget(pgCheckmarks);
    pcPages->addWidget(pgSelection);

    // Relies on the base form having a QVBoxLayout; the cast does not check it. The five widgets
    // go in from position 2 on, in the order listed.
    auto *layout = static_cast<QVBoxLayout *>(this->layout());
    int at = 2;
    for (QWidget *w : {static_cast<QWidget *>(definition), static_cast<QWidget *>(lbValuesBar),
                       static_cast<QWidget *>(meCheckpoints), static_cast<QWidget *>(lbCheckpointsNote),
                       static_cast<QWidget *>(pcPages)})
        layout->insertWidget(at++, w);

    // Only created here; ShowObject locks the input type and puts this action in the form's
    // context menu to unlock it.
    acEnableInputType = new QAction(ResourceString("Enable The Possibility To Change \"Input Type\""), this);
    connect(acEnableInputType, &QAction::triggered, cbDefinitionType, [this] { cbDefinitionType->setEnabled(true); });

    // The first values of a new requirement.
    tbAccMin->setRange('1', '9');
    tbAccMax->setRange('1', '9');
    tbDefault->setRange('1', '9');
    edtMinChar->setText(QStringLiteral("1"));
    edtMaxChar->setText(QStringLiteral("9"));
    tbAccMin->setValue('1');
    tbAccMax->setValue('9');
    tbDefault->setValue('5');
    // These first values are set before the signals are connected, so no handler corrects them on
    // the way.
    setNumbers(TNumberRange{});
    tbDecimals->setValue(2);
    setDecimals(2);

    // The activated signal reports only a user's choice, so showPage can set the index without
    // marking the type as chosen.
    connect(cbDefinitionType, &QComboBox::activated, this, &TFormEditAdditionalRequirement::InputTypeChosen);
    // The textEdited signal is silent on setText, so the two character handlers can correct each
    // other's field without calling each other in turn.
    connect(edtMinChar, &QLineEdit::textEdited, this, &TFormEditAdditionalRequirement::MinCharChanged);
    connect(edtMaxChar, &QLineEdit::textEdited, this, &TFormEditAdditionalRequirement::MaxCharChanged);
    connect(tbAccMin, &QSlider::valueChanged, this, [this](int Value) {
        // The two acceptance sliders cannot cross: with the maximum at '7', a minimum dragged to
        // '8' goes back to '7'. Setting the value calls this handler once more, then with a value
        // that passes.
        if (Value > tbAccMax->value())
            tbAccMin->setValue(tbAccMax->value());
        Redraw();
    });
    connect(tbAccMax, &QSlider::valueChanged, this, [this](int Value) {
        if (Value < tbAccMin->value())
            tbAccMax->setValue(tbAccMin->value());
        Redraw();
    });
    connect(tbDefault, &QSlider::valueChanged, this, [this] { Redraw(); });
    connect(neMin, &QDoubleSpinBox::valueChanged, this, [this] { NumberMinChanged(); });
    connect(neMin, &QDoubleSpinBox::editingFinished, this, [this] { NumberMinChanged(); });
    // While the user types, a new maximum is only drawn; the other numbers are adjusted when the
    // field is left. Typing 50 passes through 5, and that 5 must not pull the rest of the range
    // down.
    connect(neMax, &QDoubleSpinBox::valueChanged, this, [this] { Redraw(); });
    connect(neMax, &QDoubleSpinBox::editingFinished, this, &TFormEditAdditionalRequirement::NumberMaxLeft);
    connect(neAccMin, &QDoubleSpinBox::valueChanged, this, [this](double Value) {
        // The acceptance minimum likewise cannot pass the maximum, except during loading, when the
        // maximum may still be the old one.
        if (!m_loading && Value > neAccMax->value())
            neAccMin->setValue(neAccMax->value());
        // The default value is held inside the acceptance range; setNumbers lifts these limits
        // again before it writes a new set of values.
        neDefault->setMinimum(neAccMin->value());
        Redraw();
    });
    connect(neAccMax, &QDoubleSpinBox::valueChanged, this, [this] {
        neDefault->setMaximum(neAccMax->value());
        Redraw();
    });
    connect(neDefault, &QDoubleSpinBox::valueChanged, this, [this] { Redraw(); });
    connect(neAccMin, &QDoubleSpinBox::editingFinished, this, &TFormEditAdditionalRequirement::AcceptanceMinLeft);
    connect(neAccMax, &QDoubleSpinBox::editingFinished, this, &TFormEditAdditionalRequirement::AcceptanceMaxLeft);
    // Leaving the default value applies the same rule as leaving the acceptance maximum.
    connect(neDefault, &QDoubleSpinBox::editingFinished, this, &TFormEditAdditionalRequirement::AcceptanceMaxLeft);
    connect(tbDecimals, &QSlider::valueChanged, this, [this](int Value) {
        setDecimals(Value);
        Redraw();
    });
    connect(cbRevert, &QCheckBox::toggled, this, [this](bool Value) {
        // The bar gets its new colours first, then Redraw changes the captions to match.
        pbBar->SetReverted(Value);
        Redraw();
    });
    connect(meCheckpoints, &QPlainTextEdit::textChanged, this, &TFormEditAdditionalRequirement::CheckpointsChanged);
    connect(cbNeededForAcceptance, &QCheckBox::toggled, this, [this](bool Value) {
        lbRejectionMarks->setText(Value ? ResourceString("Select the checkmark(s) needed for acceptance:")
                                        : ResourceString("Select the rejection values on checkmark(s):"));
    });
    // A click in one of the four groups saves the marks of all four, so they survive the next
    // rebuild of the buttons.
    for (TMarkGroup *g : {clbRejection, clbDefault, rgRejectionPoint, rgDefaultPoint})
        g->OnUserChange = [this] { rememberMarks(); };

    showPage(itLetters);
    CheckpointsChanged();
}

// The combo box decides which set of controls counts, so its index must be current before Redraw
// runs.
bool TFormEditAdditionalRequirement::letters() const { return cbDefinitionType->currentIndex() == itLetters; }

void TFormEditAdditionalRequirement::showPage(int Item)
{
    // Set first, since Redraw at the end reads the index to choose between sliders and number
    // boxes.
    cbDefinitionType->setCurrentIndex(Item);
    lbValuesBar->setText(cbDefinitionType->itemText(Item));
    // Letters and percentage share a page and show one of its two panels each. The comparison
    // relies on these two being the lowest items, as does the memo test below with the two
    // highest.
    pcPages->setCurrentWidget(Item <= itPercentage ? pgMinMax : Item == itCheckmarks ? pgCheckmarks : pgSelection);
    pnLetters->setVisible(Item == itLetters);
    pnNumbers->setVisible(Item == itPercentage);
    const bool memo = Item >= itCheckmarks;
    meCheckpoints->setVisible(memo);
    lbCheckpointsNote->setVisible(memo);
    meCheckpoints->setFixedHeight(Item == itCheckmarks ? 73 : 65);
    Redraw();
}

void TFormEditAdditionalRequirement::InputTypeChosen(int Item)
{
    // Tells StoreObject that a stored yes/no question may now change its type.
    m_typeChosen = true;
    showPage(Item);
}

// ---- letters ------------------------------------------------------------------------------------------

void TFormEditAdditionalRequirement::setLetterLimits()
{
    // The three sliders share the same limits, and one whose value falls outside is moved to the
    // edge: with '3' as the new minimum, a slider at '1' goes to '3'. An empty field leaves its
    // old limit in force.
    const QChar min = charOf(edtMinChar), max = charOf(edtMaxChar);
    if (!min.isNull())
        for (QSlider *s : {tbAccMin, tbAccMax, tbDefault})
            s->setMinimum(min.unicode());
    if (!max.isNull())
        for (QSlider *s : {tbAccMin, tbAccMax, tbDefault})
            s->setMaximum(max.unicode());
    Redraw();
}

void TFormEditAdditionalRequirement::MinCharChanged()
{
    const QChar min = charOf(edtMinChar);
    if (!m_loading && !min.isNull()) {
        // Lets the rule move the maximum along when the new minimum calls for it, and writes the
        // field only if it differs. While the minimum field is empty there is nothing to compare,
        // so the maximum stays.
        const QChar max = MaxAfterMinChange(min, charOf(edtMaxChar));
        if (max != charOf(edtMaxChar))
            edtMaxChar->setText(QString(max));
    }
    // Comes after the correction, so the sliders get both limits as a consistent pair.
    setLetterLimits();
}

// The mirror of MinCharChanged: here the maximum stands and the minimum gives way.
void TFormEditAdditionalRequirement::MaxCharChanged()
{
    const QChar max = charOf(edtMaxChar);
    if (!m_loading && !max.isNull()) {
        const QChar min = MinAfterMaxChange(charOf(edtMinChar), max);
        if (min != charOf(edtMinChar))
            edtMinChar->setText(QString(min));
    }
    setLetterLimits();
}

// ---- numbers ------------------------------------------------------------------------------------------

TNumberRange TFormEditAdditionalRequirement::numbers() const
{
    // The order is that of the fields of TNumberRange: the input range, the acceptance range, then
    // the default.
    return {neMin->value(), neMax->value(), neAccMin->value(), neAccMax->value(), neDefault->value()};
}

void TFormEditAdditionalRequirement::setNumbers(const TNumberRange &R)
{
    {
        // Without the blockers the handlers would work on a half-written set. Going from an
        // acceptance range of 1 to 3 to one of 5 to 8, the new minimum 5 would meet the old
        // maximum 3 and be pulled back to it.
        const QSignalBlocker b1(neMin), b2(neMax), b3(neAccMin), b4(neAccMax), b5(neDefault);
        // The acceptance handlers may have narrowed this box, which would then clamp the new
        // default value.
        neDefault->setRange(-1e9, 1e9);
        neMin->setValue(R.Min);
        neMax->setValue(R.Max);
        neAccMin->setValue(R.AccMin);
        neAccMax->setValue(R.AccMax);
        neDefault->setValue(R.Default);
    }
    // The blocked signals would each have redrawn; one call makes up for them all.
    Redraw();
}

void TFormEditAdditionalRequirement::setDecimals(int Decimals)
{
    for (QDoubleSpinBox *box : {neMin, neMax, neAccMin, neAccMax, neDefault}) {
        // Redraw calls this method, and the rounding can change a value, so an open signal would
        // start another Redraw from within.
        const QSignalBlocker blocker(box);
        // Read before the change and set again after it. Fewer decimals round the value itself and
        // not just its display: 2.38 with one decimal becomes 2.4, and going back to two gives
        // 2.40.
        const double value = box->value();
        box->setDecimals(Decimals);
        box->setValue(value);
    }
}

// This and the next three handlers work alike: read all five numbers, let one domain rule adjust
// them as a set, and write them back with signals blocked. Loading skips them, so stored values
// are shown without being adjusted.
void TFormEditAdditionalRequirement::NumberMinChanged()
{
    if (m_loading)
        return;
    TNumberRange r = numbers();
    MinimumChanged(r);
    setNumbers(r);
}

void TFormEditAdditionalRequirement::NumberMaxLeft()
{
    if (m_loading)
        return;
    TNumberRange r = numbers();
    MaximumLeft(r);
    setNumbers(r);
}

void TFormEditAdditionalRequirement::AcceptanceMinLeft()
{
    if (m_loading)
        return;
    TNumberRange r = numbers();
    AcceptanceMinimumLeft(r);
    setNumbers(r);
}

// Serves two fields, the acceptance maximum and the default value.
void TFormEditAdditionalRequirement::AcceptanceMaxLeft()
{
    if (m_loading)
        return;
    TNumberRange r = numbers();
    AcceptanceMaximumLeft(r);
    setNumbers(r);
}

// ---- redraw -------------------------------------------------------------------------------------------

void TFormEditAdditionalRequirement::Redraw()
{
    // There is nothing to draw on before the bar exists.
    if (!pbBar)
        return;
    const bool isLetters = letters();
    double min, max, a, b, d;
    if (isLetters) {
        // Any of the three sliders would do for the input range, as they are always given the same
        // limits.
        min = tbAccMin->minimum();
        max = tbAccMin->maximum();
        a = tbAccMin->value();
        b = tbAccMax->value();
        d = tbDefault->value();
    } else {
        const TNumberRange r = numbers();
        min = r.Min, max = r.Max, a = r.AccMin, b = r.AccMax, d = r.Default;
        // The numbers are read before this, so the bar is drawn from the values as they were
        // before any rounding.
        setDecimals(tbDecimals->value());
    }
    const std::optional<TBarSpan> bar = AcceptanceBar(min, max, a, b, isLetters, TAddReqBar::BarWidth);
    const std::optional<TBarSpan> marker = DefaultMarker(min, max, d, isLetters, TAddReqBar::BarWidth);
    // When no span can be computed the bar keeps its last one rather than going blank.
    pbBar->SetSpans(bar.value_or(pbBar->Acceptance()), marker.value_or(pbBar->Marker()));

    // Reverting needs a rejected part on both sides, so the acceptance range must lie strictly
    // inside the input range: '3' to '7' within '1' to '9' qualifies, '1' to '7' does not.
    const bool revertable = isLetters ? tbAccMin->value() > tbAccMin->minimum() && tbAccMax->value() < tbAccMax->maximum()
                                      : min < a && b < max;
    // Clearing the box calls Redraw again through its handler. That inner call finds the box clear
    // and does not come back here, so the nesting ends after one level.
    if (!revertable && cbRevert->isChecked())
        cbRevert->setChecked(false);
    cbRevert->setEnabled(revertable);

    // Letters turn the code back into its character, 53 into "5". Numbers are written without
    // trailing zeros whatever the decimals are set to, so 2.50 reads 2.5.
    const auto text = [isLetters](double V) {
        return isLetters ? QString(QChar(int(V))) : QString::number(V);
    };
    lbInputMin->setText(text(min));
    lbInputMax->setText(text(max));
    lbInputDefault->setText(text(d));
    lbAccMin->setText(text(a));
    lbAccMax->setText(text(b));
    if (isLetters) {
        lbAccMinChar->setText(QString(QChar(tbAccMin->value())));
        lbAccMaxChar->setText(QString(QChar(tbAccMax->value())));
        lbDefaultChar->setText(QString(QChar(tbDefault->value())));
    }
    // Read only now, because the step above may have cleared the box. Under REVERT the same two
    // values mark where rejection starts, hence the other captions.
    const bool reverted = cbRevert->isChecked();
    lbAccHeader->setText(reverted ? ResourceString("Rejection Range") : ResourceString("Acceptance Range"));
    lbAccMinCaption->setText(reverted ? ResourceString("Under:") : ResourceString("Minimum:"));
    lbAccMaxCaption->setText(reverted ? ResourceString("Over:") : ResourceString("Maximum:"));
}

// ---- check marks and selection points -----------------------------------------------------------------

bool TFormEditAdditionalRequirement::eventFilter(QObject *Watched, QEvent *Event)
{
    // A full memo takes Backspace only.
    if (Watched == meCheckpoints && Event->type() == QEvent::KeyPress &&
        meCheckpoints->document()->blockCount() >= MaxMarkedItems &&
        static_cast<QKeyEvent *>(Event)->key() != Qt::Key_Backspace)
        return true;
    // Other events, and keys while the memo still has room, take the base's normal way.
    return TFormEditBase::eventFilter(Watched, Event);
}

void TFormEditAdditionalRequirement::CheckpointsChanged()
{
    QStringList lines = CheckpointLines(meCheckpoints->toPlainText());
    if (lines.size() > MaxMarkedItems) {
        // Pasted text beyond the limit is cut off rather than shown unmarkable.
        lines = lines.mid(0, MaxMarkedItems);
        // Setting the text would otherwise call this method again.
        const QSignalBlocker blocker(meCheckpoints);
        meCheckpoints->setPlainText(lines.join(QStringLiteral("\r\n")));
    }
    const int n = int(lines.size());
    // All four groups are rebuilt from the same lines on every change of the text, whichever page
    // is shown.
    clbRejection->SetItems(lines, CheckListColumns(n));
    clbDefault->SetItems(lines, CheckListColumns(n));
    rgRejectionPoint->SetItems(lines, RadioGroupColumns(n));
    rgDefaultPoint->SetItems(lines, RadioGroupColumns(n));
    // The new buttons start unmarked and get their marks from the members, not from the old
    // buttons. The members are not shortened with the text: if item 3 is the rejection point and
    // its line is deleted and typed again without a click in between, it is chosen again.
    clbRejection->SetMarks(MarksOf(m_rejectMask, n));
    clbDefault->SetMarks(MarksOf(m_defaultMask, n));
    rgRejectionPoint->SetIndex(m_rejectPoint);
    rgDefaultPoint->SetIndex(m_defaultPoint);
}

// Reads all four groups at once, so marks of lines that no longer exist are forgotten with the
// next click.
void TFormEditAdditionalRequirement::rememberMarks()
{
    m_rejectMask = MaskOf(clbRejection->Marks());
    m_defaultMask = MaskOf(clbDefault->Marks());
    m_rejectPoint = rgRejectionPoint->Index();
    m_defaultPoint = rgDefaultPoint->Index();
}

// ---- object -------------------------------------------------------------------------------------------

void TFormEditAdditionalRequirement::ShowObject()
{
    // With no object, or one of another kind, only the base's fields are shown.
    auto *req = dynamic_cast<TAdditionalRequirement *>(GetObject());
    if (!req) {
        TFormEditBase::ShowObject();
        return;
    }
    m_loading = true;
    // Ends the loading state on every way out, so the handlers cannot stay switched off.
    const auto loaded = OnScopeExit([this] { m_loading = false; });
    TFormEditBase::ShowObject();
    // Kept for StoreObject, which needs the type as it was loaded; the combo box cannot show a
    // yes/no question.
    m_shownType = req->GetQuestionType();
    m_typeChosen = false;
    // A yes/no question has no page of its own: the first input type stays shown.
    if (m_shownType != Q::arqYesNo)
        showPage(itemOf(m_shownType));
    // The input type of a loaded requirement is locked until the user picks the context menu
    // action added below.
    cbDefinitionType->setEnabled(false);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    addAction(acEnableInputType);
    tbDecimals->setValue(req->GetDecimals());
    // Called as well as the slider, which sends no signal if its value does not change. It must
    // come before the numbers, or they would be rounded to the previous setting.
    setDecimals(req->GetDecimals());
    cbSampleTaking->setChecked(req->GetEnableSampleTaking());
    cbAutoInspect->setChecked(req->GetAutoFillOut());
    if (m_shownType == Q::arqPercentage) {
        // The default box keeps its present value for now and gets the stored one at the end of
        // the method.
        setNumbers({req->GetMinValue(), req->GetMaxValue(), req->GetAcceptanceValueMin(), req->GetAcceptanceValueMax(),
                    neDefault->value()});
    } else {
        // Range before values, because the sliders clamp. The stored doubles hold character codes
        // and are cut to whole numbers.
        for (QSlider *s : {tbAccMin, tbAccMax, tbDefault})
            s->setRange(int(std::trunc(req->GetMinValue())), int(std::trunc(req->GetMaxValue())));
        tbAccMin->setValue(int(std::trunc(req->GetAcceptanceValueMin())));
        tbAccMax->setValue(int(std::trunc(req->GetAcceptanceValueMax())));
        // A stored 65 shows as "A"; zero or less is no character to show, so the fields fall back
        // to "1" and "9". Setting the text does not call the character handlers, so the slider
        // ranges set above stay.
        edtMinChar->setText(req->GetMinValue() > 0 ? QString(QChar(int(req->GetMinValue()))) : QStringLiteral("1"));
        edtMaxChar->setText(req->GetMaxValue() > 0 ? QString(QChar(int(req->GetMaxValue()))) : QStringLiteral("9"));
    }
    // Only provisional: Redraw switches the box off and clears it if the acceptance range touches
    // an end of the input range.
    cbRevert->setEnabled(true);
    cbRevert->setChecked(req->GetAcceptanceOutside());
    Redraw();
    // The remembered marks must be in place before the memo gets its text below, because that
    // change rebuilds the groups and marks them from these members.
    m_rejectMask = std::uint32_t(req->GetRejectionCheckPoints());
    m_rejectPoint = req->GetRejectionPoint();
    // The one stored default means something different for each type: a mask of items for check
    // marks, an item's index for selection points, a character code for letters, and the number
    // itself for percentages.
    const std::int64_t def = std::int64_t(std::trunc(req->GetDefaultValue()));
    if (m_shownType == Q::arqCheckmarks)
        m_defaultMask = std::uint32_t(def);
    if (m_shownType == Q::arqSelection)
        m_defaultPoint = int(def);
    meCheckpoints->setPlainText(req->GetCheckpoints());
    cbNeededForAcceptance->setChecked(req->GetCheckpointsAsAcceptance());
    (req->GetRejectionType() == TAddReqRejectionType::arrEqualToOrHigher ? rbBelowInList : rbAboveInList)->setChecked(true);
    cbImpact->setCurrentIndex(int(req->GetImpactType()));
    // The number is set from the untruncated value. The box accepts it because setNumbers has
    // opened its range above.
    if (m_shownType == Q::arqPercentage)
        neDefault->setValue(req->GetDefaultValue());
    else if (m_shownType != Q::arqCheckmarks && m_shownType != Q::arqSelection)
        tbDefault->setValue(int(def));
}

void TFormEditAdditionalRequirement::StoreObject()
{
    // The base stores its own part first, whatever kind of object it is.
    TFormEditBase::StoreObject();
    auto *req = dynamic_cast<TAdditionalRequirement *>(GetObject());
    if (!req)
        return;
    const int item = cbDefinitionType->currentIndex();
    // A stored yes/no question keeps its type unless the user picked another input type.
    const bool keepType = !GetNewMode() && m_shownType == Q::arqYesNo && !m_typeChosen;
    const Q type = keepType ? Q::arqYesNo : typeOf(item);
    req->SetQuestionType(type);
    req->SetDecimals(std::int8_t(tbDecimals->value()));
    req->SetEnableSampleTaking(cbSampleTaking->isChecked());
    req->SetAutoFillOut(cbAutoInspect->isChecked());
    // A kept yes/no question has only the letters page on show, and those values are not its own;
    // its stored range and default therefore stay untouched.
    if (!keepType) {
        // A box that is switched off does not count, even if it were ticked.
        const bool outside = cbRevert->isChecked() && cbRevert->isEnabled();
        if (item == itLetters) {
            // The input range is taken from the slider limits and not from the two character
            // fields, so an emptied field still stores its last valid limit. '1' to '9' is stored
            // as 49 to 57.
            req->SetMinValue(tbAccMin->minimum());
            req->SetMaxValue(tbAccMin->maximum());
            req->SetAcceptanceValueMin(tbAccMin->value());
            req->SetAcceptanceValueMax(tbAccMax->value());
            req->SetDefaultValue(tbDefault->value());
            req->SetAcceptanceOutside(outside);
        } else if (item == itPercentage) {
            const TNumberRange r = numbers();
            req->SetMinValue(r.Min);
            req->SetMaxValue(r.Max);
            req->SetAcceptanceValueMin(r.AccMin);
            req->SetAcceptanceValueMax(r.AccMax);
            req->SetDefaultValue(r.Default);
            req->SetAcceptanceOutside(outside);
        } else if (item == itCheckmarks) {
            // Counterpart of loading m_defaultMask: the marks go into the default value as one
            // number.
            req->SetDefaultValue(MaskOf(clbDefault->Marks()));
        } else {
            // With no item chosen this stores -1, which SetIndex ignores when the requirement is
            // shown again.
            req->SetDefaultValue(rgDefaultPoint->Index());
        }
    }
    // From here on the values are stored for each input type, also those on pages the user did not
    // see.
    req->SetCheckpoints(meCheckpoints->toPlainText());
    req->SetCheckpointsAsAcceptance(cbNeededForAcceptance->isChecked());
    // ShowObject casts back to unsigned, so a mask that uses the top bit passes through the signed
    // field unchanged.
    req->SetRejectionCheckPoints(std::int32_t(MaskOf(clbRejection->Marks())));
    req->SetRejectionPoint(rgRejectionPoint->Index());
    // "Below in list" means the higher item positions, hence equal to or higher.
    req->SetRejectionType(rbBelowInList->isChecked() ? TAddReqRejectionType::arrEqualToOrHigher
                                                     : TAddReqRejectionType::arrEqualToOrLower);
    // A combo box without a choice has index -1 and is stored as the first entry, "Do nothing".
    req->SetImpactType(TAddReqImpactType(std::max(0, cbImpact->currentIndex())));
}

} // namespace kv
