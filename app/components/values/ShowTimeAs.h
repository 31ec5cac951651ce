#pragma once
// Shared display settings of times (form, decimals, unit texts, null character, hiding) and the
// formatter that writes a time in cmin by them. Every linked TZVRShowTime holds a copy of the
// settings; a change here is pushed into each of them, so one choice restyles every display.

#include "app/components/values/ShowPeriod.h"
#include "domain/vocabulary/StateEnums.h"

#include <QChar>
#include <QString>

namespace kv::components {

class TZVRShowTime;

enum class TPeriodicValueReflection { pvrNoReflection, prvFromMinimumRound, pvrReflectAll };

// The settings a display copies from its settings object.
struct TTimeShowSettings {
    int CminDecimals = 2;
    QString CminText;
    int MinDecimals = 2;
    QString MinText;
    int HoursDecimals = 2;
    QString HoursText;
    QChar MinSecSeparator = QLatin1Char(':');
    bool MinSecHours = true;
    bool MinSecSecs = true;
    QString MinSecText;
    int FTEDecimals = 2;
    QString FTEText;
    TShowAs ShowAs = TShowAs::saCMin;
    bool ShowNullChar = false;
    QChar ShownNullChar = QLatin1Char('-');
    bool ShowTextsAsHint = false;
    bool Hidden = false;
    double FTEHours = 1.0;
    TPeriodicValueReflection PeriodicValueReflection = TPeriodicValueReflection::pvrNoReflection;

    // The unit text of the current form.
    QString UnitText() const;
};

// The text of a shown time Shown whose unconverted value is Value, by the settings' form (the null
// character for a zero Value when it is on); no unit text. Numbers through FormatFloat.
QString FormatTimeText(const TTimeShowSettings &Settings, double Value, double Shown);
// "0" or "0." and Decimals zeros (negative decimals count as 0).
QString DecimalsPattern(int Decimals);

class TZVRShowTimeAs : public TPeriodClient {
public:
    TZVRShowTimeAs() = default;
    ~TZVRShowTimeAs() override;

#define KV_TIME_SETTING(Type, Name)                                                                \
    Type Get##Name() const { return m_settings.Name; }                                             \
    void Set##Name(Type Value);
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
    KV_TIME_SETTING(bool, ShowTextsAsHint)
    KV_TIME_SETTING(bool, Hidden)
    KV_TIME_SETTING(double, FTEHours)
    KV_TIME_SETTING(TPeriodicValueReflection, PeriodicValueReflection)
#undef KV_TIME_SETTING
    bool GetShowHint() const { return m_showHint; }
    void SetShowHint(bool Value);
    // Read by the displays at their next refresh.
    QString GetHiddenText() const { return m_hiddenText; }
    void SetHiddenText(const QString &Value) { m_hiddenText = Value; }
    QString GetHintWhyHidden() const { return m_hintWhyHidden; }
    void SetHintWhyHidden(const QString &Value) { m_hintWhyHidden = Value; }
    const TTimeShowSettings &Settings() const { return m_settings; }

    // The period definitions (not owned); leaves the old ones' client list and joins the new one's.
    TZVRShowPeriod *GetZVRShowPeriod() const { return m_showPeriod.get(); }
    void SetZVRShowPeriod(TZVRShowPeriod *Value);

    // Appends Display and pushes every setting into it; RemoveDisplay drops it when present.
    void AddDisplay(TZVRShowTime *Display);
    void RemoveDisplay(TZVRShowTime *Display);
    bool HasDisplay(TZVRShowTime *Display) const { return m_displays.Contains(Display); }
    void RefreshDisplays() override;

    // HiddenText when hidden, else FormatTimeAs with the settings' form.
    QString FormatTime(TPeriodType PeriodType, double Value) const;
    // HiddenText when hidden, else Value × the shown factor (× the periodic week factor for saFTE)
    // written in form ShowAs.
    QString FormatTimeAs(TShowAs ShowAs, TPeriodType PeriodType, double Value) const;

    // The linked definitions' factors; 1 without definitions.
    double GetShownFactor(TPeriodType PeriodType) const;
    double GetPeriodicWeekFactor(TPeriodType PeriodType) const;
    double GetWeekFactor(TPeriodType PeriodType) const;

private:
    template <typename F> void forEachDisplay(F f);

    TTimeShowSettings m_settings;
    bool m_showHint = false;
    QString m_hiddenText = QStringLiteral("[XXX]");
    QString m_hintWhyHidden;
    TWeakRef<TZVRShowPeriod> m_showPeriod;
    TWeakList<TZVRShowTime> m_displays;
};

} // namespace kv::components
