/*
 * Writes one time as text, rebuilt when the value, the period type or a setting changes. Refresh
 * takes a factor from the linked settings object, hands both the stored and the converted time to
 * FormatTimeText and puts the unit behind the figure or in the hint. While the control writes its
 * own text, m_refreshing keeps OnChange silent. Links are changed through SetZVRShowTimeAs, which
 * keeps this pointer and the settings' display list in step.
 */
#include "app/components/values/ShowTime.h"

#include "app/components/values/FigureBox.h"

namespace kv::components {

QSize TZVRShowTime::minimumSizeHint() const { return FigureMinimumSize(*this, QLineEdit::minimumSizeHint()); }

TZVRShowTime::TZVRShowTime(QWidget *Parent) : QLineEdit(Parent)
{
    setReadOnly(true);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFocusPolicy(Qt::NoFocus);
    resize(57, sizeHint().height());
    connect(this, &QLineEdit::textChanged, this, [this] {
        updateGeometry();
        if (!m_refreshing && OnChange)
            OnChange();
    });
    Refresh();
}

TZVRShowTime::~TZVRShowTime()
{
    // Runs before the TLinkable base ends this object's life token, so RemoveDisplay can still
    // find the entry. A settings object destroyed earlier reads as null here.
    if (TZVRShowTimeAs *settings = m_showTimeAs.get())
        settings->RemoveDisplay(this);
}

void TZVRShowTime::SetShowHint(bool Value)
{
    m_showHint = Value;
    setToolTip(m_showHint ? m_hint : QString());
}

void TZVRShowTime::setHint(const QString &Hint)
{
    m_hint = Hint;
    setToolTip(m_showHint ? m_hint : QString());
}

void TZVRShowTime::SetValue(double Value)
{
    if (m_value == Value)
        return;
    m_value = Value;
    Refresh();
}

void TZVRShowTime::SetPeriodType(TPeriodType Value)
{
    if (m_periodType == Value)
        return;
    m_periodType = Value;
    Refresh();
}

void TZVRShowTime::Clear()
{
    // Refresh is not used, as it would write a zero such as "0.00" or the null character; the box
    // stays empty until the next Refresh.
    m_value = 0;
    m_refreshing = true;
    clear();
    m_refreshing = false;
}

void TZVRShowTime::SetZVRShowTimeAs(TZVRShowTimeAs *Value)
{
    if (TZVRShowTimeAs *old = m_showTimeAs.get())
        old->RemoveDisplay(this);
    // Stored before AddDisplay, because the setters called there can run Refresh, which reads the
    // factors through this link.
    m_showTimeAs = Value;
    if (Value)
        Value->AddDisplay(this);
}

void TZVRShowTime::Refresh()
{
    m_refreshing = true;
    const TZVRShowTimeAs *settings = m_showTimeAs.get();
    if (m_settings.Hidden) {
        setText(settings ? settings->GetHiddenText() : QStringLiteral("[XXX]"));
        setHint(settings ? settings->GetHintWhyHidden() : QString());
    } else {
        double shown = m_value;
        if (settings) {
            const bool periodic = m_periodType == TPeriodType::ptPeriodic1 || m_periodType == TPeriodType::ptPeriodic2 ||
                                  m_periodType == TPeriodType::ptSpring;
            // A full-time equivalent is always counted from the time per week.
            if (m_settings.ShowAs == TShowAs::saFTE)
                shown *= periodic ? settings->GetPeriodicWeekFactor(m_periodType) : settings->GetWeekFactor(m_periodType);
            else
                shown *= settings->GetShownFactor(m_periodType);
        }
        // The null character goes by m_value, so a time that merely converts to zero still prints
        // as a number.
        QString text = FormatTimeText(m_settings, m_value, shown);
        const bool nullChar = m_value == 0 && m_settings.ShowNullChar;
        const QString unit = m_settings.UnitText();
        if (!nullChar && !m_settings.ShowTextsAsHint && !unit.isEmpty())
            text += QLatin1Char(' ') + unit;
        setText(text);
        setHint(m_settings.ShowTextsAsHint ? text + QLatin1Char(' ') + unit : QString());
    }
    m_refreshing = false;
}

} // namespace kv::components
