#pragma once
// The read-only, right-aligned display of one time in cmin. It keeps its own copy of every display
// setting; linked to a TZVRShowTimeAs it takes that object's settings, which restyle it later.

#include "app/components/values/ShowTimeAs.h"

#include <QLineEdit>

#include <functional>

namespace kv::components {

class TZVRShowTime : public QLineEdit, public TLinkable {
public:
    explicit TZVRShowTime(QWidget *Parent = nullptr);
    // Never narrower than the figure it shows.
    QSize minimumSizeHint() const override;
    ~TZVRShowTime() override;

    // Setters store and refresh only when the value differs (ShowTextsAsHint: stored only).
#define KV_TIME_SETTING(Type, Name)                                                                \
    Type Get##Name() const { return m_settings.Name; }                                             \
    void Set##Name(Type Value)                                                                     \
    {                                                                                              \
        if (m_settings.Name == Value)                                                              \
            return;                                                                                \
        m_settings.Name = Value;                                                                   \
        Refresh();                                                                                 \
    }
    KV_TIME_SETTING(int, CminDecimals)
    KV_TIME_SETTING(QString, CminText)
    KV_TIME_SETTING(int, MinDecimals)
    KV_TIME_SETTING(QString, MinText)
    KV_TIME_SETTING(int, HoursDecimals)
    KV_TIME_SETTING(QString, HoursText)
    KV_TIME_SETTING(QChar, MinSecSeparator)
    KV_TIME_SETTING(bool, MinSecHours)
    KV_TIME_SETTING(bool, MinSecSecs)
    KV_TIME_SETTING(QString, MinSecText)
    KV_TIME_SETTING(int, FTEDecimals)
    KV_TIME_SETTING(QString, FTEText)
    KV_TIME_SETTING(TShowAs, ShowAs)
    KV_TIME_SETTING(bool, ShowNullChar)
    KV_TIME_SETTING(QChar, ShownNullChar)
    KV_TIME_SETTING(bool, Hidden)
    KV_TIME_SETTING(double, FTEHours)
    KV_TIME_SETTING(TPeriodicValueReflection, PeriodicValueReflection)
#undef KV_TIME_SETTING
    bool GetShowTextsAsHint() const { return m_settings.ShowTextsAsHint; }
    void SetShowTextsAsHint(bool Value) { m_settings.ShowTextsAsHint = Value; }
    // The hint is shown as the tool tip while ShowHint is on.
    bool GetShowHint() const { return m_showHint; }
    void SetShowHint(bool Value);
    QString Hint() const { return m_hint; }
    QString GetVersion() const { return QStringLiteral("1.00.01"); }

    double GetValue() const { return m_value; }
    void SetValue(double Value);
    TPeriodType GetPeriodType() const { return m_periodType; }
    void SetPeriodType(TPeriodType Value);
    // Empties the text and sets Value to 0.
    void Clear();

    // Leaves the old settings' list and joins the new one, which pushes its settings.
    TZVRShowTimeAs *GetZVRShowTimeAs() const { return m_showTimeAs.get(); }
    void SetZVRShowTimeAs(TZVRShowTimeAs *Value);

    // Text of the current value and settings, with the hint; OnChange stays silent.
    void Refresh();
    // Fires for text changes that do not come from Refresh.
    std::function<void()> OnChange;

private:
    void setHint(const QString &Hint);

    TTimeShowSettings m_settings;
    bool m_showHint = false;
    QString m_hint;
    double m_value = 0;
    TPeriodType m_periodType = TPeriodType::ptNone;
    TWeakRef<TZVRShowTimeAs> m_showTimeAs;
    bool m_refreshing = false;
};

} // namespace kv::components
