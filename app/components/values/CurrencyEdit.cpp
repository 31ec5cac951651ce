/*
 * Keeps an amount as it was entered, with its currency, and derives the shown text from it, so
 * that switching currencies back and forth does not pile up rounding. RefreshAmount goes from the
 * entered amount to the text; RecordEntered goes the other way after typing or SetValue. Shared
 * settings, when joined, supply the period factor, take precedence with their exchange, and
 * receive the currency and decimals chosen by label click or menu, which they push back to their
 * edits.
 */
#include "app/components/values/CurrencyEdit.h"

#include "app/components/values/ShowTimeAs.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Translate.h"

#include <QActionGroup>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>

namespace kv::components {

TZVRCurrencyEdit::TZVRCurrencyEdit(QWidget *Parent) : TFixedDecimalEdit(Parent)
{
    // The decimals must be stored first, because pattern() reads them.
    storeDecimals(2);
    setTextSilently(FormatFloat(pattern(), 0));
}

TZVRCurrencyEdit::~TZVRCurrencyEdit()
{
    if (TZVRCurrencyEditAs *settings = m_editAs.get())
        settings->RemoveDisplay(this);
}

QString TZVRCurrencyEdit::pattern() const { return DecimalsPattern(GetDecimals()); }

TZVRCurrencyExchange *TZVRCurrencyEdit::exchange() const
{
    // The settings' exchange wins; the edit's own one serves when there are no settings or they
    // have no exchange.
    if (TZVRCurrencyEditAs *settings = m_editAs.get())
        if (TZVRCurrencyExchange *e = settings->GetZVRCurrencyExchange())
            return e;
    return m_exchange.get();
}

// Compares formatted texts, not numbers: with two decimals, 5.001 over a shown 5.00 changes
// nothing, and the recorded amount and currency stay as they were.
void TZVRCurrencyEdit::SetValue(double Value)
{
    const QString t = FormatFloat(pattern(), Value);
    if (t == text())
        return;
    setText(t);
    RecordEntered();
}

void TZVRCurrencyEdit::RecordEntered()
{
    m_valueEnteredAs = m_enterAs;
    // Records the number in the text, thus already rounded to the shown decimals.
    m_valueEntered = TextValue();
    if (m_autoHint) {
        const TZVRCurrencyExchange *e = exchange();
        setToolTip(FloatToStr(m_valueEntered) + QLatin1Char(' ') +
                   (e ? TZVRCurrencyExchange::GetCode(m_enterAs) : QStringLiteral("?")));
    }
}

void TZVRCurrencyEdit::SetEnterAs(TCurrency Value)
{
    m_enterAs = Value;
    RefreshAmount();
    updateLabel();
}

// The amount is read in ValueEnteredAs. SetValueEnteredAs only stores, so call it first for the
// text to come out in the right currency.
void TZVRCurrencyEdit::SetValueEntered(double Value)
{
    m_valueEntered = Value;
    RefreshAmount();
}

void TZVRCurrencyEdit::SetPeriodType(TPeriodType Value)
{
    if (m_periodType == Value)
        return;
    m_periodType = Value;
    RefreshAmount();
}

void TZVRCurrencyEdit::SetDecimals(int Value)
{
    // The number is read before the pattern changes. It comes from the text, not from
    // ValueEntered, so digits cut by fewer decimals return only when RefreshAmount computes the
    // amount anew.
    const double v = TextValue();
    storeDecimals(Value);
    setTextSilently(FormatFloat(pattern(), v));
}

// Scales by the period factor, then converts. 100 entered at rate 7.5, with factor 12 and a shown
// currency of rate 1, gives 9000. ValueEntered itself stays untouched.
void TZVRCurrencyEdit::RefreshAmount()
{
    const TZVRCurrencyEditAs *settings = m_editAs.get();
    const double a = m_valueEntered * (settings ? settings->GetShownFactor(m_periodType) : 1.0);
    const TZVRCurrencyExchange *e = exchange();
    setText(FormatFloat(pattern(), e ? e->Convert(m_valueEnteredAs, m_enterAs, a) : 0.0));
}

void TZVRCurrencyEdit::TextChangedByUser()
{
    if (OnChange)
        OnChange();
    // OnValidChange follows OnChange, and only for a number within the limits.
    if (InLimits(TextValue()) && OnValidChange)
        OnValidChange();
}

void TZVRCurrencyEdit::keyReleaseEvent(QKeyEvent *Event)
{
    // The base class handles the key first, so that the text is recorded after it.
    TFixedDecimalEdit::keyReleaseEvent(Event);
    RecordEntered();
}

void TZVRCurrencyEdit::SetZVRCurrencyExchange(TZVRCurrencyExchange *Value)
{
    m_exchange = Value;
    updateLabel();
}

void TZVRCurrencyEdit::SetZVRCurrencyEditAs(TZVRCurrencyEditAs *Value)
{
    // Setting the same settings again must not add this edit to their list a second time.
    if (m_editAs.get() == Value)
        return;
    if (TZVRCurrencyEditAs *old = m_editAs.get())
        old->RemoveDisplay(this);
    m_editAs = Value;
    if (Value)
        Value->AddDisplay(this);
    updateLabel();
}

void TZVRCurrencyEdit::SetTextLabel(QLabel *Label)
{
    // The former label loses the filter, so its clicks no longer reach this edit's eventFilter.
    if (m_label)
        m_label->removeEventFilter(this);
    m_label = Label;
    if (Label) {
        Label->installEventFilter(this);
        Label->setCursor(Qt::PointingHandCursor);
    }
    updateLabel();
}

void TZVRCurrencyEdit::updateLabel()
{
    if (!m_label)
        return;
    const TZVRCurrencyExchange *e = exchange();
    m_label->setText(e ? TZVRCurrencyExchange::GetCode(m_enterAs) : ResourceString("No connection..."));
}

void TZVRCurrencyEdit::NextCurrency()
{
    // The settings step from their own currency and hand the result to each joined edit, this one
    // included, so nothing is set here.
    if (TZVRCurrencyEditAs *settings = m_editAs.get())
        settings->NextCurrency();
    else
        SetEnterAs(TZVRCurrencyEditAs::StepCurrency(m_enterAs, exchange(), true));
}

void TZVRCurrencyEdit::PreviousCurrency()
{
    if (TZVRCurrencyEditAs *settings = m_editAs.get())
        settings->PreviousCurrency();
    else
        SetEnterAs(TZVRCurrencyEditAs::StepCurrency(m_enterAs, exchange(), false));
}

bool TZVRCurrencyEdit::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::MouseButtonPress && Watched == m_label) {
        const auto *mouse = static_cast<QMouseEvent *>(Event);
        if (mouse->button() == Qt::LeftButton)
            NextCurrency();
        else if (mouse->button() == Qt::RightButton)
            PreviousCurrency();
        // Every press on the label is consumed, also one of a button that changes nothing.
        return true;
    }
    return TFixedDecimalEdit::eventFilter(Watched, Event);
}

// Returns null when the popup is switched off. The menu is a child of the edit and is deleted with
// it at the latest.
QMenu *TZVRCurrencyEdit::BuildPopupMenu()
{
    if (!m_popupCurrency)
        return nullptr;
    TZVRCurrencyEditAs *settings = m_editAs.get();
    const TZVRCurrencyExchange *e = exchange();
    const TCurrency current = settings ? settings->GetEnterAs() : m_enterAs;
    auto *menu = new QMenu(this);
    QMenu *currencies = menu->addMenu(ResourceString("Currency"));
    auto *group = new QActionGroup(currencies);
    for (TCurrency c : PublishedCurrencyOrder()) {
        // Without an exchange the submenu stays empty, since no currency has a rate.
        if (!e || e->GetRate(c) == 0)
            continue;
        QAction *item = currencies->addAction(TZVRCurrencyExchange::GetCode(c));
        item->setCheckable(true);
        item->setActionGroup(group);
        item->setData(int(c));
        item->setChecked(c == current);
        // The check mark shows the current currency, the default item the one the amount was
        // entered in; the two can differ.
        if (c == m_valueEnteredAs)
            currencies->setDefaultAction(item);
        connect(item, &QAction::triggered, this, [this, c] {
            // The settings are looked up when the item is triggered, as they may have gone since
            // the menu was built.
            if (TZVRCurrencyEditAs *s = m_editAs.get())
                s->SetEnterAs(c);
            else
                SetEnterAs(c);
        });
    }
    QMenu *decimals = menu->addMenu(ResourceString("Decimals"));
    auto *decimalGroup = new QActionGroup(decimals);
    for (int n = 0; n <= 4; ++n) {
        QAction *item = decimals->addAction(QString::number(n));
        item->setCheckable(true);
        item->setActionGroup(decimalGroup);
        item->setChecked(n == GetDecimals());
        connect(item, &QAction::triggered, this, [this, n] {
            if (TZVRCurrencyEditAs *s = m_editAs.get())
                s->SetDecimals(n);
            else
                SetDecimals(n);
        });
    }
    return menu;
}

} // namespace kv::components
