#pragma once
// The read-only display of a plain number (factors, amounts, counts) with fixed decimals, an
// optional unit text behind it and an optional null character for zero. It converts nothing.

#include <QLineEdit>

#include <functional>

namespace kv::components {

class TZVRShowValue : public QLineEdit {
public:
    explicit TZVRShowValue(QWidget *Parent = nullptr);
    // Never narrower than the figure it shows.
    QSize minimumSizeHint() const override;

    double GetValue() const { return m_value; }
    // Stores (no comparison) and refreshes.
    void SetValue(double Value);
    // These refresh when the value differs.
    int GetDecimals() const { return m_decimals; }
    void SetDecimals(int Value);
    bool GetShowNullChar() const { return m_showNullChar; }
    void SetShowNullChar(bool Value);
    QChar GetShownNullChar() const { return m_shownNullChar; }
    void SetShownNullChar(QChar Value);
    QString GetExtensionText() const { return m_extensionText; }
    void SetExtensionText(const QString &Value);
    bool GetThousandSeparator() const { return m_thousandSeparator; }
    void SetThousandSeparator(bool Value);
    // Stored only.
    bool GetShowTextsAsHint() const { return m_showTextsAsHint; }
    void SetShowTextsAsHint(bool Value) { m_showTextsAsHint = Value; }

    void Refresh();
    // Fires for text changes that do not come from Refresh.
    std::function<void()> OnChange;

private:
    template <typename T> void setAndRefresh(T &Field, const T &Value)
    {
        if (Field == Value)
            return;
        Field = Value;
        Refresh();
    }

    double m_value = 0;
    int m_decimals = 2;
    bool m_showNullChar = true;
    QChar m_shownNullChar = QLatin1Char('-');
    QString m_extensionText;
    bool m_thousandSeparator = false;
    bool m_showTextsAsHint = false;
    bool m_refreshing = false;
};

} // namespace kv::components
