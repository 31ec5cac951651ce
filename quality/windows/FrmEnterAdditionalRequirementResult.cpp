/*
 * Builds and drives a dialog that takes one answer in a form chosen by question type: a single
 * character, a percentage, ticked check boxes, one radio button or no input at all. A setter hands
 * the values of an answer or a question to load(), which calls SetQuestionType() and then fills
 * the control of that type; ResultValue() reads the same control back as one double. m_type
 * therefore ties together what is shown, how arrange() lays it out and what is read. The limits
 * that load() stores are those the key and focus handlers, reached through eventFilter(), hold the
 * input to. The answer and question objects are only read here.
 */
#include "quality/windows/FrmEnterAdditionalRequirementResult.h"

#include "domain/helpers/UniqueIDs.h"
#include "domain/quality/AdditionalRequirements.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Translate.h"
#include "utilities/FnpNumericEdit.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <limits>

namespace kv::quality {

namespace {

// The width is the same for all layouts; only the height varies, with the question type and the
// compact mode. Positions at the right edge are derived from it: btnCancel starts at 513 - 87 =
// 426 and, being 75 wide, ends 12 pixels before the edge.
constexpr int DialogWidth = 513;
// The height of the objective-sample area: what the compact dialog saves.
constexpr int ObjectiveHeight = 101;

// The whole part of Value as a 64-bit number; 0 for a value no such number holds.
std::int64_t wholePart(double Value)
{
    // Tested before the cast, because converting a NaN or a double beyond the 64-bit range to an
    // integer is undefined in C++. 9.0e18 lies a little below 2^63 (about 9.22e18), so whatever
    // passes fits.
    if (!std::isfinite(Value) || std::fabs(Value) >= 9.0e18)
        return 0;
    // Cuts towards zero: 3.9 gives 3 and -3.9 gives -3.
    return std::int64_t(std::trunc(Value));
}

QLabel *label(const QString &Text, QWidget *Parent, int Left, int Top)
{
    auto *l = new QLabel(Text, Parent);
    l->move(Left, Top);
    // These labels stand in no layout, so nothing else would size them to their text. load() calls
    // adjustSize() again wherever it rewrites a range label.
    l->adjustSize();
    return l;
}

// A caption strip with a line under it, as the dialog's section headers.
QLabel *strip(const QString &Text, QWidget *Parent, int Left, int Top, int Width)
{
    auto *l = new QLabel(Text, Parent);
    QFont bold = l->font();
    bold.setBold(true);
    l->setFont(bold);
    l->setFrameShape(QFrame::NoFrame);
    l->setStyleSheet(QStringLiteral("border-bottom: 1px solid gray;"));
    l->setGeometry(Left, Top, Width, 17);
    return l;
}

} // namespace

// --- TColumnChoices -----------------------------------------------------------------------------

TColumnChoices::TColumnChoices(bool Radio, QWidget *Parent) : QWidget(Parent), m_radio(Radio) {}

void TColumnChoices::SetItems(const QStringList &Texts)
{
    // The buttons are destroyed at once, so pointers obtained from Item() earlier are invalid
    // afterwards, and the list has to be emptied before it is used again.
    qDeleteAll(m_items);
    m_items.clear();
    for (const QString &text : Texts) {
        QAbstractButton *item = m_radio ? static_cast<QAbstractButton *>(new QRadioButton(text, this))
                                        : static_cast<QAbstractButton *>(new QCheckBox(text, this));
        // The size is taken before the button is appended, so the number in the name equals the
        // index: the first one is item0.
        item->setObjectName(QStringLiteral("item%1").arg(m_items.size()));
        // A child created while its parent is already visible stays hidden until it is shown
        // explicitly.
        item->show();
        m_items << item;
    }
    // New buttons have no position yet, and no resize event follows a mere change of items.
    arrange();
}

void TColumnChoices::SetColumns(int Value)
{
    // A column count of at least 1 keeps arrange() from dividing by zero.
    m_columns = std::max(1, Value);
    arrange();
}

bool TColumnChoices::Checked(int Index) const
{
    // QList::value() gives a null pointer for an index outside the list, so such an index reads as
    // not ticked, and SetChecked() ignores it.
    QAbstractButton *item = Item(Index);
    return item && item->isChecked();
}

void TColumnChoices::SetChecked(int Index, bool Value)
{
    if (QAbstractButton *item = Item(Index)) {
        // Radio buttons of one parent exclude each other; unticking one needs that off for a moment.
        item->setAutoExclusive(false);
        item->setChecked(Value);
        // For check boxes m_radio is false, so they stay independent of each other.
        item->setAutoExclusive(m_radio);
    }
}

int TColumnChoices::ItemIndex() const
{
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items[i]->isChecked())
            return i;
    // ResultValue() passes this -1 on unchanged as the value of a selection in which nothing is
    // chosen.
    return -1;
}

void TColumnChoices::resizeEvent(QResizeEvent *Event)
{
    QWidget::resizeEvent(Event);
    arrange();
}

// Column by column, as the list fills: item i in column i div rows.
void TColumnChoices::arrange()
{
    if (m_items.isEmpty())
        return;
    // Rounded up, so that a part-filled last column still counts: 7 items in 2 columns give (7 +
    // 1) / 2 = 4 rows. Items 0 to 3 then stand in column 0 and 4 to 6 in column 1; item 5, for
    // example, has 5 / 4 = 1 as column and 5 % 4 = 1 as row.
    const int rows = (int(m_items.size()) + m_columns - 1) / m_columns;
    const int columnWidth = std::max(1, width() / m_columns);
    // The rows share the height but stay between 15 and 22 pixels. In a list 82 pixels high, 5
    // rows get 16 each, while 3 rows would get 27 and are held at 22.
    const int rowHeight = std::clamp(rows ? height() / rows : 17, 15, 22);
    for (int i = 0; i < m_items.size(); ++i)
        m_items[i]->setGeometry((i / rows) * columnWidth + 4, (i % rows) * rowHeight, columnWidth - 6, rowHeight);
}

// --- TFrEnterAdditionalRequirementResult --------------------------------------------------------

TFrEnterAdditionalRequirementResult::TFrEnterAdditionalRequirementResult(QWidget *Owner)
    : TDialogMainBase(QStringLiteral("FrEnterAdditionalRequirementResult"), Owner)
{
    setWindowTitle(ResourceString("Additional Requirements"));
    QFont tahoma = font();
    tahoma.setFamily(QStringLiteral("Tahoma"));
    tahoma.setPointSize(8);
    setFont(tahoma);
    resize(DialogWidth, 517);

    auto *stripe = new QFrame(this);
    // Taller than any height arrange() gives the dialog, so the stripe needs no resizing when the
    // type changes.
    stripe->setGeometry(0, 0, 8, 2000);
    stripe->setStyleSheet(QStringLiteral("background-color: #3a6ea5;"));
    paHeaderBase = new QLabel(QStringLiteral("Header"), this);
    paHeaderBase->setObjectName(QStringLiteral("paHeaderBase"));
    QFont bold = paHeaderBase->font();
    bold.setBold(true);
    paHeaderBase->setFont(bold);
    paHeaderBase->setFrameShape(QFrame::Panel);
    paHeaderBase->setGeometry(12, 4, DialogWidth - 20, 30);
    lbEnterResult = label(ResourceString("Enter result"), this, 16, 46);

    edMinMax = new QLineEdit(QStringLiteral("1"), this);
    edMinMax->setObjectName(QStringLiteral("edMinMax"));
    // With one character at most, the handlers and ResultValue() need to look at position 0 only.
    edMinMax->setMaxLength(1);
    edMinMax->setFont(bold);
    edMinMax->setGeometry(120, 43, 30, 21);
    // The filter sees the focus and key events before the edit does, which lets eventFilter()
    // replace a typed character instead of correcting it afterwards.
    edMinMax->installEventFilter(this);
    lbMinMax = label(QStringLiteral("(1 - 9)"), this, 160, 46);

    // The inputs of the different types occupy the same area of the dialog; SetQuestionType()
    // keeps all but one set hidden.
    fnPercentage = new TFnpNumericEdit(this);
    fnPercentage->setObjectName(QStringLiteral("fnPercentage"));
    fnPercentage->move(120, 43);
    fnPercentage->installEventFilter(this);
    lbPercentage = label(QStringLiteral("(0,00 - 100,00)"), this, 200, 46);

    lbCheckpoints = label(ResourceString("Select checkmark(s):"), this, 120, 43);
    clbCheckpoints = new TColumnChoices(false, this);
    clbCheckpoints->setObjectName(QStringLiteral("clbCheckpoints"));
    clbCheckpoints->setGeometry(120, 60, 375, 95);
    clbCheckpoints->SetColumns(2);

    rgRejectionPoint = new QGroupBox(ResourceString("Select the current level:"), this);
    rgRejectionPoint->setObjectName(QStringLiteral("rgRejectionPoint"));
    rgRejectionPoint->setGeometry(120, 40, 375, 105);
    rgItems = new TColumnChoices(true, rgRejectionPoint);
    rgItems->setGeometry(6, 18, 363, 82);

    paObjectiveSample = new QWidget(this);
    paObjectiveSample->setGeometry(12, 80, DialogWidth - 20, ObjectiveHeight);
    strip(ResourceString("Objective sample"), paObjectiveSample, 0, 4, DialogWidth - 20);
    lbSampleLotNo = label(ResourceString("Sample lot no."), paObjectiveSample, 4, 30);
    edSampleLotNo = new QLineEdit(paObjectiveSample);
    edSampleLotNo->setObjectName(QStringLiteral("edSampleLotNo"));
    edSampleLotNo->setMaxLength(15);
    edSampleLotNo->setGeometry(108, 27, 140, 21);
    edSampleLotNo->installEventFilter(this);
    // textEdited is emitted for the user's edits only, so the setText() below does not call this
    // handler again.
    connect(edSampleLotNo, &QLineEdit::textEdited, this, [this](const QString &Text) {
        const QString upper = Text.toUpper();
        if (upper != Text) {
            // setText() puts the cursor at the end. Without restoring it, typing a small letter in
            // the middle of the number would send the next one to the end.
            const int caret = edSampleLotNo->cursorPosition();
            edSampleLotNo->setText(upper);
            edSampleLotNo->setCursorPosition(caret);
        }
    });
    btnAutoGenerateLotNo = new QPushButton(ResourceString("Auto generate lot no."), paObjectiveSample);
    btnAutoGenerateLotNo->setObjectName(QStringLiteral("btnAutoGenerateLotNo"));
    btnAutoGenerateLotNo->setGeometry(256, 26, 150, 23);
    connect(btnAutoGenerateLotNo, &QPushButton::clicked, this, [this] { btnAutoGenerateLotNoClick(); });
    lbAwait = label(ResourceString("Await"), paObjectiveSample, 4, 58);
    cbAwaitResult = new QCheckBox(ResourceString("Await result from taken sample."), paObjectiveSample);
    cbAwaitResult->setObjectName(QStringLiteral("cbAwaitResult"));
    cbAwaitResult->setGeometry(108, 55, 300, 20);
    // Never shown: the expected date of a sample's result is not asked for here.
    lbExpectedResult = label(ResourceString("Expected result"), paObjectiveSample, 4, 82);
    dtpExpectedResult = new QDateEdit(paObjectiveSample);
    dtpExpectedResult->setGeometry(108, 79, 100, 21);
    for (QWidget *w : {static_cast<QWidget *>(lbExpectedResult), static_cast<QWidget *>(dtpExpectedResult)}) {
        w->hide();
        w->setEnabled(false);
    }

    lbComment = strip(ResourceString("Comment"), this, 12, 0, DialogWidth - 20);
    meComment = new QPlainTextEdit(this);
    meComment->setObjectName(QStringLiteral("meComment"));
    meComment->setReadOnly(true);

    btnOK = new QPushButton(ResourceString("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setToolTip(ResourceString("Save changes"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    btnCancel = new QPushButton(ResourceString("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setToolTip(ResourceString("Don't save changes"));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    btnHelp = new QPushButton(ResourceString("&Help"), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    // In a QDialog a focused auto-default button takes over the Enter key. With that switched off
    // for Help and Cancel, Enter still means OK while one of them has the focus.
    btnHelp->setAutoDefault(false);
    btnOK->setAutoDefault(true);
    btnCancel->setAutoDefault(false);

    // Has to come last: it shows, moves and tab-orders the widgets created above, whose pointers
    // have no value before that.
    SetQuestionType(TAddReqQuestionType::arqXtoY);
}

void TFrEnterAdditionalRequirementResult::SetRequirementInspection(TAdditionalRequirementInspection *Answer)
{
    // The same answer again changes nothing, so input already made survives; equally, changes made
    // inside that object meanwhile are not picked up.
    if (Answer == m_answer)
        return;
    m_isAnswer = Answer != nullptr;
    m_answer = Answer;
    // A null answer only clears the held pointer and the flag; the controls keep what they show.
    if (!Answer)
        return;
    load(Answer->GetText(), Answer->GetQuestionType(), Answer->GetCheckpoints(), Answer->GetMinValue(),
         Answer->GetMaxValue(), Answer->GetDecimals(), Answer->GetResultValue(), true);
    // Text set by code raises neither textEdited nor a key event, so it is not upper-cased and
    // does not tick cbAwaitResult. The status of the answer alone decides the check box in the
    // next line.
    edSampleLotNo->setText(Answer->GetSampleLotNo());
    cbAwaitResult->setChecked(Answer->GetResultStatus() == TAddReqResultStatus::arrsAwaiting);
}

void TFrEnterAdditionalRequirementResult::SetRequirement(TAdditionalRequirement *Question)
{
    if (Question == m_question)
        return;
    m_question = Question;
    if (!Question)
        return;
    const TAddReqQuestionType type = Question->GetQuestionType();
    // Only the two list types start from the question's default. The others get no value, so
    // load() sets their limits and leaves the entered text alone.
    const bool listed = type == TAddReqQuestionType::arqCheckmarks || type == TAddReqQuestionType::arqSelection;
    load(Question->GetText(), type, Question->GetCheckpoints(), Question->GetMinValue(), Question->GetMaxValue(),
         Question->GetDecimals(), listed ? std::optional<double>(Question->GetDefaultValue()) : std::nullopt, false);
}

void TFrEnterAdditionalRequirementResult::load(const QString &Text, TAddReqQuestionType Type,
                                               const QString &Checkpoints, double MinValue, double MaxValue,
                                               int Decimals, std::optional<double> Value, bool SetXtoY)
{
    paHeaderBase->setText(Text);
    SetQuestionType(Type);
    // The list and character types carry their answer in the whole part: a bit mask for check
    // marks, an index for a selection, a character code for X to Y. A percentage uses Value
    // itself.
    const std::int64_t whole = Value ? wholePart(*Value) : 0;
    switch (Type) {
    case TAddReqQuestionType::arqCheckmarks: {
        clbCheckpoints->SetItems(CheckpointLines(Checkpoints));
        clbCheckpoints->SetColumns(columnsFor(clbCheckpoints->Count(), true));
        // Bit i stands for item i: the value 5 (binary 101) ticks items 0 and 2. Shifts end at 62,
        // the highest bit below the sign, and a negative value ticks nothing.
        for (int i = 0; i < clbCheckpoints->Count(); ++i)
            clbCheckpoints->SetChecked(i, i < 63 && whole >= 0 && ((whole >> i) & 1) != 0);
        break;
    }
    case TAddReqQuestionType::arqSelection:
        rgItems->SetItems(CheckpointLines(Checkpoints));
        rgItems->SetColumns(columnsFor(rgItems->Count(), false));
        // An index outside the list, including the -1 of an unanswered selection, leaves all the
        // new buttons unticked.
        if (whole >= 0 && whole < rgItems->Count())
            rgItems->SetChecked(int(whole), true);
        break;
    case TAddReqQuestionType::arqPercentage: {
        // Kept apart from the edit's own limits, because fnPercentageExit() and ResultValue() fall
        // back on them.
        m_lowValue = MinValue;
        m_highValue = MaxValue;
        fnPercentage->SetDecimals(Decimals);
        fnPercentage->SetMinValue(MinValue);
        fnPercentage->SetMaxValue(MaxValue);
        TFormatSettings settings = FormatSettings();
        // The range text uses the decimal separator of the edit's locale, which may differ from
        // the one in the program's format settings.
        const QString point = fnPercentage->locale().decimalPoint();
        settings.DecimalSeparator = point.isEmpty() ? QLatin1Char('.') : point.at(0);
        // The dot in the pattern only marks the place of the separator. With 2 decimals the
        // pattern is 0.00, and limits of 0 and 100 read (0,00 - 100,00) where the separator is a
        // comma.
        const QString pattern = Decimals <= 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(Decimals, QLatin1Char('0'));
        lbPercentage->setText(QStringLiteral("(") + FormatFloat(pattern, MinValue, settings) + QStringLiteral(" - ") +
                              FormatFloat(pattern, MaxValue, settings) + QStringLiteral(")"));
        lbPercentage->adjustSize();
        if (Value)
            fnPercentage->SetValue(*Value);
        break;
    }
    case TAddReqQuestionType::arqXtoY: {
        // Character codes are one byte; a range outside it is held at its ends.
        m_lowChar = static_cast<unsigned char>(std::clamp<std::int64_t>(wholePart(MinValue), 0, 255));
        m_highChar = static_cast<unsigned char>(std::clamp<std::int64_t>(wholePart(MaxValue), 0, 255));
        // The limits are character codes, not digits: 49 and 57 are shown as (1 - 9).
        lbMinMax->setText(QStringLiteral("(") + QChar(m_lowChar) + QStringLiteral(" - ") + QChar(m_highChar) +
                          QStringLiteral(")"));
        lbMinMax->adjustSize();
        // Only an answer fills the edit; for a question the character already there stays.
        if (SetXtoY && Value)
            edMinMax->setText(QChar(char16_t(std::clamp<std::int64_t>(whole, 0, 0xFFFF))));
        break;
    }
    case TAddReqQuestionType::arqYesNo:
        break;
    }
}

int TFrEnterAdditionalRequirementResult::columnsFor(int Count, bool CheckList)
{
    // Check lists stay within 6 rows and radio groups within 5 until the fourth column is full.
    // Eleven check boxes thus take 2 columns, while eleven radio buttons take 3.
    if (CheckList)
        return Count < 7 ? 1 : Count <= 11 ? 2 : Count <= 18 ? 3 : 4;
    return Count < 6 ? 1 : Count <= 10 ? 2 : Count <= 15 ? 3 : 4;
}

double TFrEnterAdditionalRequirementResult::ResultValue() const
{
    switch (m_type) {
    case TAddReqQuestionType::arqXtoY:
        // An emptied edit (Delete bypasses the key rule) counts as the lowest character.
        return edMinMax->text().isEmpty() ? double(m_lowChar) : double(edMinMax->text().at(0).unicode());
    case TAddReqQuestionType::arqCheckmarks: {
        // The reverse of the bit test in load(): ldexp(1.0, i) is 2 to the power i, so items 0 and
        // 2 give 1 + 4 = 5. A double holds such sums exactly for lists of up to 53 items.
        double sum = 0;
        for (int i = 0; i < clbCheckpoints->Count(); ++i)
            if (clbCheckpoints->Checked(i))
                sum += std::ldexp(1.0, i);
        return sum;
    }
    case TAddReqQuestionType::arqSelection:
        return rgItems->ItemIndex();
    case TAddReqQuestionType::arqPercentage:
        // Text that cannot be converted counts as the low limit, as it does in fnPercentageExit(),
        // instead of passing the exception on to the caller.
        try {
            return fnPercentage->Value();
        } catch (const EConvertError &) {
            return m_lowValue;
        }
    case TAddReqQuestionType::arqYesNo:
        break;
    }
    return 0;
}

void TFrEnterAdditionalRequirementResult::SetHideObjectiveSample(bool Hide)
{
    m_compact = Hide;
    paObjectiveSample->setVisible(!Hide);
    // The height of the dialog and the place of the comment both depend on m_compact.
    arrange();
}

void TFrEnterAdditionalRequirementResult::SetQuestionType(TAddReqQuestionType Type)
{
    m_type = Type;
    using Q = TAddReqQuestionType;
    edMinMax->setVisible(Type == Q::arqXtoY);
    lbMinMax->setVisible(Type == Q::arqXtoY);
    fnPercentage->setVisible(Type == Q::arqPercentage);
    lbPercentage->setVisible(Type == Q::arqPercentage);
    lbCheckpoints->setVisible(Type == Q::arqCheckmarks);
    clbCheckpoints->setVisible(Type == Q::arqCheckmarks);
    rgRejectionPoint->setVisible(Type == Q::arqSelection);
    // Runs after m_type is set, since the layout is chosen by it. For a yes/no question none of
    // the comparisons above holds, so no input is shown.
    arrange();
}

// The type's input control first, then the objective sample, the comment and the buttons below
// it; yes/no questions leave the dialog as it is.
void TFrEnterAdditionalRequirementResult::arrange()
{
    using Q = TAddReqQuestionType;
    int height = 0, inputBottom = 0;
    QWidget *input = nullptr;
    switch (m_type) {
    case Q::arqXtoY:
        height = m_compact ? 209 : 310;
        inputBottom = 80;
        input = edMinMax;
        break;
    case Q::arqCheckmarks:
        lbCheckpoints->move(lbCheckpoints->x(), 43);
        clbCheckpoints->move(clbCheckpoints->x(), 60);
        height = m_compact ? 295 : 390;
        inputBottom = 160;
        input = clbCheckpoints;
        break;
    case Q::arqSelection:
        rgRejectionPoint->move(rgRejectionPoint->x(), 40);
        height = m_compact ? 285 : 380;
        inputBottom = 150;
        input = rgRejectionPoint;
        break;
    case Q::arqPercentage:
        fnPercentage->move(fnPercentage->x(), 43);
        lbPercentage->move(lbPercentage->x(), 46);
        height = m_compact ? 209 : 310;
        inputBottom = 80;
        input = fnPercentage;
        break;
    case Q::arqYesNo:
        return;
    }
    paObjectiveSample->move(paObjectiveSample->x(), inputBottom);
    // For X to Y, not compact, the comment starts at 80 + 101 = 181 and the buttons at 310 - 34 =
    // 276, which leaves the memo 276 - 181 - 30 = 65 pixels. Compact gives 175 - 80 - 30 = 65 as
    // well.
    const int commentTop = inputBottom + (m_compact ? 0 : ObjectiveHeight);
    const int buttonsTop = height - 34;
    lbComment->move(lbComment->x(), commentTop + 4);
    meComment->setGeometry(12, commentTop + 24, DialogWidth - 20, std::max(20, buttonsTop - commentTop - 30));
    btnHelp->setGeometry(12, buttonsTop, 75, 25);
    btnCancel->setGeometry(DialogWidth - 87, buttonsTop, 75, 25);
    btnOK->setGeometry(DialogWidth - 168, buttonsTop, 75, 25);
    // Fixes the minimum and the maximum size together, so the user cannot resize the dialog and
    // the positions above remain right.
    setFixedSize(DialogWidth, height);
    // The chain starts at the input of the current type, so it has to be built again whenever the
    // type changes.
    setTabOrder(input, edSampleLotNo);
    setTabOrder(edSampleLotNo, btnAutoGenerateLotNo);
    setTabOrder(btnAutoGenerateLotNo, cbAwaitResult);
    setTabOrder(cbAwaitResult, btnOK);
    setTabOrder(btnOK, btnCancel);
    input->setFocus();
}

QChar TFrEnterAdditionalRequirementResult::clamp(QChar Key) const
{
    // Upper case comes before the comparison. With a range from A to E, c becomes C, z is held at
    // E, and 1, whose code is below that of A, becomes A.
    const char16_t code = Key.toUpper().unicode();
    if (code < m_lowChar)
        return QChar(char16_t(m_lowChar));
    if (code > m_highChar)
        return QChar(char16_t(m_highChar));
    return QChar(code);
}

QChar TFrEnterAdditionalRequirementResult::edMinMaxKeyPress(QChar Key) const { return clamp(Key); }

void TFrEnterAdditionalRequirementResult::edMinMaxEnter()
{
    const QString text = edMinMax->text();
    // Brings a character entered under another range into the present one; an empty edit stays
    // empty.
    if (!text.isEmpty())
        edMinMax->setText(clamp(text.at(0)));
}

void TFrEnterAdditionalRequirementResult::fnPercentageExit()
{
    // Starting from the low limit means that unreadable text fails neither comparison below: it
    // stays in the edit, and ResultValue() reports the low limit for it.
    double value = m_lowValue;
    try {
        value = fnPercentage->Value();
    } catch (const EConvertError &) {
    }
    if (value < m_lowValue)
        fnPercentage->SetValue(m_lowValue);
    else if (value > m_highValue)
        fnPercentage->SetValue(m_highValue);
}

void TFrEnterAdditionalRequirementResult::btnAutoGenerateLotNoClick()
{
    edSampleLotNo->setText(GetUniqueIDStr3(2));
    // Ticked here because text set by code does not run the key handler that would otherwise do
    // it.
    cbAwaitResult->setChecked(true);
}

void TFrEnterAdditionalRequirementResult::edSampleLotNoKeyPress()
{
    // Only ever ticks the box; emptying the lot number later does not untick it.
    if (!edSampleLotNo->text().isEmpty())
        cbAwaitResult->setChecked(true);
}

bool TFrEnterAdditionalRequirementResult::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == edMinMax) {
        if (Event->type() == QEvent::FocusIn) {
            edMinMaxEnter();
        } else if (Event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(Event);
            const QString text = key->text();
            // Backspace, Tab and Enter carry control characters below the space, and Ctrl
            // combinations are shortcuts, so these go on to the edit as usual.
            if (!text.isEmpty() && text.at(0) >= QLatin1Char(' ') && !(key->modifiers() & Qt::ControlModifier)) {
                edMinMax->setText(edMinMaxKeyPress(text.at(0)));
                edMinMax->selectAll();
                // The key is used up here; passed on, the edit would also insert it in its raw
                // form.
                return true;
            }
        }
    } else if (Watched == fnPercentage) {
        // Checking on entry as well corrects a loaded value that lies outside the limits.
        if (Event->type() == QEvent::FocusIn || Event->type() == QEvent::FocusOut)
            fnPercentageExit();
    } else if (Watched == edSampleLotNo && Event->type() == QEvent::KeyPress) {
        // Does not consume the key, which still reaches the edit through the return below.
        edSampleLotNoKeyPress();
    }
    return TDialogMainBase::eventFilter(Watched, Event);
}

} // namespace kv::quality
