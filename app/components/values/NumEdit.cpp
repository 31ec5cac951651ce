/*
 * Keeps one quantity in eleven units at once and shows it in the unit held by m_enterAs. A changed
 * number, typed or given to SetUnitValue, is stored under its unit, that unit is noted in
 * m_valueEnteredAs, and derive recomputes the other entries of m_values. Switching the displayed
 * unit only picks another entry and converts nothing. When a settings object is linked, clicks on
 * the unit label and choices in the popup menu go to it instead of changing this edit directly.
 */
#include "app/components/values/NumEdit.h"

#include "app/components/values/ShowTimeAs.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Translate.h"

#include <QActionGroup>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

namespace kv::components {

namespace {

using E = TEnterAs;

// The three areas must stay consistent with each other, because derive mixes them with the factors
// 144 and 9: 0.00064516 * 144 = 0.09290304, and that * 9 = 0.83612736.
constexpr double SqInM2 = 0.00064516;
constexpr double SqFtM2 = 0.09290304;
constexpr double SqYdM2 = 0.83612736;
constexpr double FootM = 0.3048;
constexpr double YardM = 0.9144;
// A minute has 100 cmin and 60 seconds, so one second is 100 / 60 cmin.
constexpr double CminPerSec = 1.6666666666666667;

} // namespace

TZVRNumEdit::TZVRNumEdit(QWidget *Parent) : TFixedDecimalEdit(Parent), m_unitDecimals(DefaultUnitDecimals())
{
    for (int i = 0; i < UnitCount; ++i)
        m_unitTexts[size_t(i)] = QString::fromUtf8(DefaultUnitTexts()[size_t(i)]);
    m_flags.UseTimeUnits = true;
    // Decimals and texts have to be in place before the first showUnitValue, which formats with
    // them.
    storeDecimals(m_unitDecimals[size_t(m_enterAs)]);
    showUnitValue();
}

TZVRNumEdit::~TZVRNumEdit()
{
    // Leaves the settings object's list of edits, so that it does not keep a pointer to a
    // destroyed edit.
    if (TZVRNumEditAs *settings = m_editAs.get())
        settings->RemoveEdit(this);
}

// Recomputes all units from the one just written. Each case first fills the entries its helper
// reads, then the helper spreads them to the rest, so the order inside a case matters. Time and
// amount are reciprocal: the amount is 6000 / cmin, the output of one hour at that time per piece.
void TZVRNumEdit::derive(TEnterAs Written)
{
    auto &v = m_values;
    const auto V = [&](E u) -> double & { return v[size_t(u)]; };
    const auto timeFamily = [&] {
        const double c = V(E::eaCmin);
        V(E::eaMin) = c / 100;
        V(E::eaSec) = c / CminPerSec;
        V(E::eaHours) = c / 100 / 60;
    };
    const auto squaresFromM2 = [&] {
        V(E::eaSqIn) = V(E::eaM2) / SqInM2;
        V(E::eaSqFt) = V(E::eaM2) / SqFtM2;
        V(E::eaSqYd) = V(E::eaM2) / SqYdM2;
    };
    const auto feetAndYards = [&] {
        V(E::eaFeet) = V(E::eaMeters) / FootM;
        V(E::eaYards) = V(E::eaMeters) / YardM;
    };
    // The unit system decides what the time refers to. With 150 cmin, 6000 / 150 = 40 is taken as
    // square metres in metric, but as square feet otherwise, which gives 5760 square inches and
    // about 3.716 square metres.
    const auto fromCmin = [&] {
        timeFamily();
        const double c = V(E::eaCmin);
        if (m_flags.UnitSystem == TUnitSystem::usMetric) {
            V(E::eaM2) = SafeDivide(6000, c);
            V(E::eaMeters) = V(E::eaM2);
            squaresFromM2();
        } else {
            V(E::eaSqFt) = SafeDivide(6000, c);
            V(E::eaSqIn) = V(E::eaSqFt) * 144;
            V(E::eaSqYd) = V(E::eaSqFt) / 9;
            V(E::eaM2) = V(E::eaSqIn) * SqInM2;
            V(E::eaMeters) = V(E::eaM2);
        }
        feetAndYards();
    };
    // Expects eaM2 to be filled. 40 square metres give 150 cmin, hence 1.5 minutes and 90 seconds.
    const auto fromM2 = [&] {
        V(E::eaMeters) = V(E::eaM2);
        V(E::eaCmin) = SafeDivide(6000, V(E::eaM2));
        timeFamily();
        squaresFromM2();
        feetAndYards();
    };
    // Expects all three square imperial entries to be filled. The time comes from square feet
    // here: 1440 square inches are 10 square feet, so 600 cmin.
    const auto fromSquareImperial = [&] {
        V(E::eaM2) = V(E::eaSqIn) * SqInM2;
        V(E::eaMeters) = V(E::eaM2);
        feetAndYards();
        V(E::eaCmin) = SafeDivide(6000, V(E::eaSqFt));
        timeFamily();
    };
    // Expects both feet and yards to be filled, since only metres are computed from them here.
    const auto fromLengthImperial = [&] {
        V(E::eaMeters) = V(E::eaFeet) * FootM;
        V(E::eaM2) = V(E::eaMeters);
        squaresFromM2();
        V(E::eaCmin) = SafeDivide(6000, V(E::eaM2));
        timeFamily();
    };
    // A copy, because V returns a reference into m_values and the helpers may overwrite that entry
    // with a rounded round trip, for example seconds to cmin and back.
    const double written = V(Written);
    switch (Written) {
    case E::eaCmin:
        fromCmin();
        break;
    case E::eaMin:
        V(E::eaCmin) = written * 100;
        fromCmin();
        break;
    case E::eaSec:
        V(E::eaCmin) = written * CminPerSec;
        fromCmin();
        break;
    case E::eaHours:
        V(E::eaCmin) = written * 6000;
        fromCmin();
        break;
    case E::eaM2:
        fromM2();
        break;
    case E::eaMeters:
        V(E::eaM2) = written;
        fromM2();
        break;
    case E::eaSqIn:
        V(E::eaSqFt) = written / 144;
        V(E::eaSqYd) = written / 1296;
        fromSquareImperial();
        break;
    case E::eaSqFt:
        V(E::eaSqIn) = written * 144;
        V(E::eaSqYd) = written / 9;
        fromSquareImperial();
        break;
    case E::eaSqYd:
        V(E::eaSqFt) = written * 9;
        V(E::eaSqIn) = written * 1296;
        fromSquareImperial();
        break;
    case E::eaFeet:
        V(E::eaYards) = written / 3;
        fromLengthImperial();
        break;
    case E::eaYards:
        V(E::eaFeet) = written * 3;
        fromLengthImperial();
        break;
    }
    V(Written) = written; // the written value stays exactly as written
}

QString TZVRNumEdit::pattern() const
{
    const QString p = DecimalsPattern(GetDecimals());
    return m_useThousandSeparator ? QLatin1Char(',') + p : p;
}

void TZVRNumEdit::showUnitValue() { setTextSilently(FormatFloat(pattern(), m_values[size_t(m_enterAs)])); }

void TZVRNumEdit::SetUnitValue(TEnterAs Unit, double Value)
{
    // An equal value also leaves m_valueEnteredAs as it was.
    if (m_values[size_t(Unit)] == Value)
        return;
    m_values[size_t(Unit)] = Value;
    m_valueEnteredAs = Unit;
    derive(Unit);
    showUnitValue();
}

double TZVRNumEdit::GetValueCminPerM2() const
{
    const double cmin = GetValueCmin();
    if (m_flags.UnitSystem == TUnitSystem::usMetric || cmin == 0)
        return cmin;
    // The held time is per square foot here, and a square metre holds about 10.76 of them: 150
    // cmin become about 1614.6. SetValueCminPerM2 multiplies by the same factor to get back.
    return cmin / SqFtM2;
}

void TZVRNumEdit::SetValueCminPerM2(double Value)
{
    if (!m_flags.M2Enabled)
        return;
    SetValueCmin(m_flags.UnitSystem == TUnitSystem::usMetric || Value == 0 ? Value : Value * SqFtM2);
}

void TZVRNumEdit::SetValue(double Value)
{
    const QString t = FormatFloat(pattern(), Value);
    // Compares formatted texts, so a value that differs only beyond the shown decimals does not
    // touch the text.
    if (t != text())
        setText(t);
}

void TZVRNumEdit::TextChangedByUser()
{
    const double v = TextValue();
    const bool valid = InLimits(v);
    // The number is stored even when it is outside the limits; only OnValidChange depends on them.
    // The first two callbacks run even if the number is unchanged.
    if (m_values[size_t(m_enterAs)] != v) {
        m_values[size_t(m_enterAs)] = v;
        m_valueEnteredAs = m_enterAs;
        derive(m_enterAs);
    }
    if (OnNewValueEntered)
        OnNewValueEntered();
    if (OnChange)
        OnChange();
    if (valid && OnValidChange)
        OnValidChange();
}

// True for a negative minimum and also when both limits are zero; limits of 0 to 10 give false.
bool TZVRNumEdit::MinusToggles() const { return GetMinValue() < 0 || (GetMinValue() == 0 && GetMaxValue() == 0); }

void TZVRNumEdit::SetEnterAs(TEnterAs Value)
{
    if (m_enterAs == Value)
        return;
    m_enterAs = Value;
    // Decimals are switched before the text is rebuilt, because pattern reads them.
    storeDecimals(m_unitDecimals[size_t(Value)]);
    showUnitValue();
    updateLabel();
}

void TZVRNumEdit::SetUnitDecimals(TEnterAs Unit, std::int8_t Value)
{
    if (m_unitDecimals[size_t(Unit)] == Value)
        return;
    m_unitDecimals[size_t(Unit)] = Value;
    // Reapplies the displayed unit's decimals whichever unit was changed, which also replaces a
    // number given through SetDecimals.
    storeDecimals(m_unitDecimals[size_t(m_enterAs)]);
    showUnitValue();
}

void TZVRNumEdit::SetUnitText(TEnterAs Unit, const QString &Value)
{
    if (m_unitTexts[size_t(Unit)] == Value)
        return;
    m_unitTexts[size_t(Unit)] = Value;
    if (Unit == m_enterAs)
        updateLabel();
}

void TZVRNumEdit::SetDecimals(int Value)
{
    storeDecimals(Value);
    showUnitValue();
}

void TZVRNumEdit::SetUseThousandSeparator(bool Value)
{
    if (m_useThousandSeparator == Value)
        return;
    m_useThousandSeparator = Value;
    showUnitValue();
}

void TZVRNumEdit::SetUnitSystem(TUnitSystem Value)
{
    // The flag is set first because CheckedUnit judges the current unit by it. If the unit stays
    // the same, SetEnterAs returns early and the text is not rebuilt.
    m_flags.UnitSystem = Value;
    SetEnterAs(CheckedUnit(m_enterAs, m_flags));
}

void TZVRNumEdit::SetZVRNumEditAs(TZVRNumEditAs *Value)
{
    // The old settings object must drop this edit before the link is overwritten. Passing nullptr
    // just unlinks.
    if (TZVRNumEditAs *old = m_editAs.get())
        old->RemoveEdit(this);
    m_editAs = Value;
    if (Value)
        Value->AddEdit(this);
}

void TZVRNumEdit::SetTextLabel(QLabel *Label)
{
    // Without this, clicks on the former label would still pass through eventFilter.
    if (m_label)
        m_label->removeEventFilter(this);
    m_label = Label;
    if (Label) {
        Label->installEventFilter(this);
        Label->setCursor(Qt::PointingHandCursor);
    }
    updateLabel();
}

void TZVRNumEdit::updateLabel()
{
    if (m_label)
        m_label->setText(GetUnitText(m_enterAs));
}

void TZVRNumEdit::UpdateHint() { setToolTip(text() + QLatin1Char(' ') + GetUnitText(m_enterAs)); }

void TZVRNumEdit::NextEnterAs()
{
    if (TZVRNumEditAs *settings = m_editAs.get())
        settings->NextEnterAs();
    else
        SetEnterAs(StepUnit(m_enterAs, m_flags, true));
}

void TZVRNumEdit::PreviousEnterAs()
{
    if (TZVRNumEditAs *settings = m_editAs.get())
        settings->PreviousEnterAs();
    else
        SetEnterAs(StepUnit(m_enterAs, m_flags, false));
}

bool TZVRNumEdit::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::MouseButtonPress && Watched == m_label) {
        const auto *mouse = static_cast<QMouseEvent *>(Event);
        if (mouse->button() == Qt::LeftButton)
            NextEnterAs();
        else if (mouse->button() == Qt::RightButton)
            PreviousEnterAs();
        // Every press on the label is consumed, also one of a button that changes nothing.
        return true;
    }
    return TFixedDecimalEdit::eventFilter(Watched, Event);
}

void TZVRNumEdit::Entering()
{
    // The text is rebuilt without separators before the base class handles entering; Leaving
    // restores them in the same order.
    SetUseThousandSeparator(false);
    TFixedDecimalEdit::Entering();
}

void TZVRNumEdit::Leaving()
{
    SetUseThousandSeparator(true);
    TFixedDecimalEdit::Leaving();
}

QMenu *TZVRNumEdit::BuildPopupMenu()
{
    if (!m_typePopup)
        return nullptr;
    TZVRNumEditAs *settings = m_editAs.get();
    const TUnitFlags flags = settings ? settings->Flags() : m_flags;
    const TEnterAs current = settings ? settings->GetEnterAs() : m_enterAs;
    const bool metric = flags.UnitSystem == TUnitSystem::usMetric;
    // Each call creates a new menu. It is a child of this edit and goes with it unless deleted
    // earlier.
    auto *menu = new QMenu(this);
    auto *units = new QActionGroup(menu);
    const E order[] = {E::eaCmin, E::eaMin, E::eaSec, E::eaHours, E::eaM2, E::eaSqIn,
                       E::eaSqFt, E::eaSqYd, E::eaMeters, E::eaFeet, E::eaYards};
    for (E unit : order) {
        QAction *item = menu->addAction(GetUnitText(unit));
        item->setCheckable(true);
        item->setActionGroup(units);
        // The check mark shows the display unit, while the default action below marks the unit the
        // value was written in; they differ after a mere change of display.
        item->setChecked(unit == current);
        bool visible = false;
        switch (unit) {
        case E::eaCmin:
        case E::eaMin:
        case E::eaSec:
            visible = flags.UseTimeUnits;
            break;
        case E::eaHours:
            visible = flags.UseTimeUnits && flags.UseHourUnit;
            break;
        case E::eaM2:
            visible = metric && flags.M2Enabled;
            break;
        case E::eaSqIn:
            visible = !metric && flags.M2Enabled && flags.UseSquareInchUnit;
            break;
        case E::eaSqFt:
        case E::eaSqYd:
            visible = !metric && flags.M2Enabled;
            break;
        case E::eaMeters:
            visible = metric && flags.UseLengthUnits;
            break;
        case E::eaFeet:
        case E::eaYards:
            visible = !metric && flags.UseLengthUnits;
            break;
        }
        item->setVisible(visible);
        if (unit == m_valueEnteredAs)
            menu->setDefaultAction(item);
        // The link is read again when the item is triggered, so a settings object that was
        // replaced or removed while the menu existed is not used.
        connect(item, &QAction::triggered, this, [this, unit] {
            if (TZVRNumEditAs *s = m_editAs.get())
                s->SetEnterAsByUser(unit);
            else
                SetEnterAs(unit);
        });
    }
    menu->addSeparator();
    QMenu *decimals = menu->addMenu(ResourceString("Decimals"));
    auto *group = new QActionGroup(decimals);
    for (int n = 0; n <= 5; ++n) {
        QAction *item = decimals->addAction(QString::number(n));
        item->setCheckable(true);
        item->setActionGroup(group);
        item->setChecked(n == GetUnitDecimals(m_enterAs));
        connect(item, &QAction::triggered, this, [this, n] {
            if (TZVRNumEditAs *s = m_editAs.get())
                s->SetUnitDecimals(m_enterAs, std::int8_t(n));
            else
                SetUnitDecimals(m_enterAs, std::int8_t(n));
        });
    }
    return menu;
}

} // namespace kv::components
