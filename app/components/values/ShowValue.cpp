/*
 * Shows a number with fixed decimals, or a null character for zero, and a unit behind either.
 * Setters store a field and call Refresh, which rebuilds the whole text and raises m_refreshing
 * around setText so that OnChange stays silent.
 */
#include "app/components/values/ShowValue.h"

#include "app/components/values/FigureBox.h"

#include "app/components/values/ShowTimeAs.h"
#include "platform/rtl/SysUtils.h"

namespace kv::components {

QSize TZVRShowValue::minimumSizeHint() const { return FigureMinimumSize(*this, QLineEdit::minimumSizeHint()); }

TZVRShowValue::TZVRShowValue(QWidget *Parent) : QLineEdit(Parent)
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

void TZVRShowValue::SetValue(double Value)
{
    // Without a comparison, setting the same number again also applies a ShowTextsAsHint changed
    // since the last refresh.
    m_value = Value;
    Refresh();
}

void TZVRShowValue::SetDecimals(int Value) { setAndRefresh(m_decimals, Value); }
void TZVRShowValue::SetShowNullChar(bool Value) { setAndRefresh(m_showNullChar, Value); }
void TZVRShowValue::SetShownNullChar(QChar Value) { setAndRefresh(m_shownNullChar, Value); }
void TZVRShowValue::SetExtensionText(const QString &Value) { setAndRefresh(m_extensionText, Value); }
void TZVRShowValue::SetThousandSeparator(bool Value) { setAndRefresh(m_thousandSeparator, Value); }

void TZVRShowValue::Refresh()
{
    QString text;
    if (m_value == 0 && m_showNullChar) {
        text = QString(m_shownNullChar);
    } else {
        // The pattern begins with "0", so the prefix turns two decimals into "#,##0.00" and 1234.5
        // is grouped in thousands.
        QString pattern = DecimalsPattern(m_decimals);
        if (m_thousandSeparator && m_value >= 1000)
            pattern.prepend(QStringLiteral("#,##"));
        text = FormatFloat(pattern, m_value);
    }
    if (!m_extensionText.isEmpty())
        text += QLatin1Char(' ') + m_extensionText;
    m_refreshing = true;
    setText(text);
    // The tool tip repeats the full text, unit included.
    setToolTip(m_showTextsAsHint ? text : QString());
    m_refreshing = false;
}

} // namespace kv::components
