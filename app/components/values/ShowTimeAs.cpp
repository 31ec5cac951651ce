/*
 * Turns times in cmin into text and keeps a group of displays in one style. A setter stores its
 * value and pushes it into the linked displays, which redraw themselves where needed; AddDisplay
 * pushes the whole set into a newcomer. Factors for a period type come from the linked period
 * definitions, while FormatTimeText works on times already converted, so the displays and the
 * callers of FormatTime share one formatter.
 */
#include "app/components/values/ShowTimeAs.h"

#include "app/components/values/ShowTime.h"
#include "platform/rtl/SysUtils.h"

#include <cmath>

namespace kv::components {

QString DecimalsPattern(int Decimals)
{
    return Decimals <= 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(Decimals, QLatin1Char('0'));
}

QString TTimeShowSettings::UnitText() const
{
    switch (ShowAs) {
    case TShowAs::saCMin:
        return CminText;
    case TShowAs::saMinSecs:
        return MinSecText;
    case TShowAs::saMins:
        return MinText;
    case TShowAs::saHours:
        return HoursText;
    case TShowAs::saFTE:
        return FTEText;
    }
    return QString();
}

namespace {

// Splits a non-negative time, 100 cmin to the minute, into hours, minutes and seconds. For 12345
// cmin, 123 minutes and 45 cmin become 2 h, 3 min and 27 s, written "2:03:27" with the default
// settings.
QString minSecText(const TTimeShowSettings &s, double shown)
{
    double m = std::trunc(shown / 100);
    double sec = (shown - m * 100) / 100 * 60;
    double h = 0;
    if (m >= 60) {
        h = std::trunc(m / 60);
        m -= h * 60;
    }
    // Without a seconds part the time rounds to the minute: 150 cmin is 1 min 30 s and counts as 2
    // min, while fewer than 30 s are dropped.
    if (!s.MinSecSecs && sec >= 30) {
        sec = 0;
        m += 1;
    }
    // 59.5 s and more print as "60" when rounded, so they carry into the minute.
    if (sec >= 59.5) {
        sec = 0;
        m += 1;
    }
    // Minutes are whole here, so this catches the 60 left by a carry: 5999.5 cmin is 59 min 59.7 s
    // and ends as 1 h 0 min 0 s.
    if (m > 59.5) {
        m = 0;
        h += 1;
    }
    QString text;
    // Hours that exist are written even with MinSecHours off; that switch decides whether 150 cmin
    // reads "0:01:30" or "1:30".
    if (h > 0 || s.MinSecHours)
        text = FormatFloat(QStringLiteral("0"), h) + s.MinSecSeparator + FormatFloat(QStringLiteral("00"), m);
    else
        text = FormatFloat(QStringLiteral("0"), m);
    if (s.MinSecSecs)
        text += s.MinSecSeparator + FormatFloat(QStringLiteral("00"), sec);
    return text;
}

} // namespace

QString FormatTimeText(const TTimeShowSettings &Settings, double Value, double Shown)
{
    if (Value == 0 && Settings.ShowNullChar)
        return QString(Settings.ShownNullChar);
    // The sign is taken off first, since minSecText compares its parts with positive limits; -150
    // becomes "-" and the text of 150.
    QString sign;
    if (Shown < 0) {
        sign = QStringLiteral("-");
        Shown = -Shown;
    }
    switch (Settings.ShowAs) {
    case TShowAs::saCMin:
        return sign + FormatFloat(DecimalsPattern(Settings.CminDecimals), Shown);
    case TShowAs::saMins:
        return sign + FormatFloat(DecimalsPattern(Settings.MinDecimals), Shown / 100);
    case TShowAs::saHours:
        return sign + FormatFloat(DecimalsPattern(Settings.HoursDecimals), Shown / 100 / 60);
    case TShowAs::saFTE: {
        // 240000 cmin is 40 h, which gives 1 when FTEHours is 40. A zero or negative FTEHours
        // leaves plain hours and avoids a division by zero.
        const double hours = Shown / 100 / 60;
        return sign + FormatFloat(DecimalsPattern(Settings.FTEDecimals),
                                  Settings.FTEHours > 0 ? hours / Settings.FTEHours : hours);
    }
    case TShowAs::saMinSecs:
        return sign + minSecText(Settings, Shown);
    }
    return QString();
}

TZVRShowTimeAs::~TZVRShowTimeAs()
{
    if (TZVRShowPeriod *period = m_showPeriod.get())
        period->RemoveClient(this);
}

template <typename F> void TZVRShowTimeAs::forEachDisplay(F f)
{
    // Items() returns a copy of raw pointers, so f may change the list but must not destroy a
    // display still to be visited.
    for (TZVRShowTime *display : m_displays.Items())
        f(display);
}

// Nothing is compared here: the value goes to the displays even when this object already holds it,
// which brings a display that was set on its own back in line.
#define KV_TIME_SETTER(Type, Name)                                                                 \
    void TZVRShowTimeAs::Set##Name(Type Value)                                                     \
    {                                                                                              \
        m_settings.Name = Value;                                                                   \
        forEachDisplay([&](TZVRShowTime *d) { d->Set##Name(Value); });                             \
    }
KV_TIME_SETTER(int, CminDecimals)
KV_TIME_SETTER(QString, CminText)
KV_TIME_SETTER(int, MinDecimals)
KV_TIME_SETTER(QString, MinText)
KV_TIME_SETTER(int, HoursDecimals)
KV_TIME_SETTER(QString, HoursText)
KV_TIME_SETTER(QChar, MinSecSeparator)
KV_TIME_SETTER(bool, MinSecHours)
KV_TIME_SETTER(bool, MinSecSecs)
KV_TIME_SETTER(QString, MinSecText)
KV_TIME_SETTER(int, FTEDecimals)
KV_TIME_SETTER(QString, FTEText)
KV_TIME_SETTER(TShowAs, ShowAs)
KV_TIME_SETTER(bool, ShowNullChar)
KV_TIME_SETTER(QChar, ShownNullChar)
KV_TIME_SETTER(bool, ShowTextsAsHint)
KV_TIME_SETTER(bool, Hidden)
KV_TIME_SETTER(TPeriodicValueReflection, PeriodicValueReflection)
#undef KV_TIME_SETTER

void TZVRShowTimeAs::SetFTEHours(double Value)
{
    if (m_settings.FTEHours == Value)
        return;
    m_settings.FTEHours = Value;
    forEachDisplay([&](TZVRShowTime *d) { d->SetFTEHours(Value); });
}

void TZVRShowTimeAs::SetShowHint(bool Value)
{
    m_showHint = Value;
    forEachDisplay([&](TZVRShowTime *d) { d->SetShowHint(Value); });
}

void TZVRShowTimeAs::SetZVRShowPeriod(TZVRShowPeriod *Value)
{
    if (TZVRShowPeriod *old = m_showPeriod.get())
        old->RemoveClient(this);
    m_showPeriod = Value;
    if (Value)
        Value->AddClient(this);
}

void TZVRShowTimeAs::AddDisplay(TZVRShowTime *Display)
{
    if (!Display)
        return;
    // A display added twice is listed twice, and RemoveDisplay takes out one entry per call. The
    // texts for hidden times are not pushed; a display reads them through its own link.
    m_displays.Add(Display);
    const TTimeShowSettings &s = m_settings;
    Display->SetShowAs(s.ShowAs);
    Display->SetCminDecimals(s.CminDecimals);
    Display->SetCminText(s.CminText);
    Display->SetMinDecimals(s.MinDecimals);
    Display->SetMinText(s.MinText);
    Display->SetHoursDecimals(s.HoursDecimals);
    Display->SetHoursText(s.HoursText);
    Display->SetMinSecSeparator(s.MinSecSeparator);
    Display->SetMinSecHours(s.MinSecHours);
    Display->SetMinSecSecs(s.MinSecSecs);
    Display->SetMinSecText(s.MinSecText);
    Display->SetFTEDecimals(s.FTEDecimals);
    Display->SetFTEText(s.FTEText);
    Display->SetFTEHours(s.FTEHours);
    Display->SetShowNullChar(s.ShowNullChar);
    Display->SetShownNullChar(s.ShownNullChar);
    Display->SetShowTextsAsHint(s.ShowTextsAsHint);
    Display->SetShowHint(m_showHint);
    Display->SetHidden(s.Hidden);
    Display->SetPeriodicValueReflection(s.PeriodicValueReflection);
}

void TZVRShowTimeAs::RemoveDisplay(TZVRShowTime *Display) { m_displays.Remove(Display); }

void TZVRShowTimeAs::RefreshDisplays()
{
    // Redraws without a changed setting, as new factors need: the displays' own setters do nothing
    // when the value is equal.
    forEachDisplay([](TZVRShowTime *d) { d->Refresh(); });
}

QString TZVRShowTimeAs::FormatTime(TPeriodType PeriodType, double Value) const
{
    if (m_settings.Hidden)
        return m_hiddenText;
    return FormatTimeAs(m_settings.ShowAs, PeriodType, Value);
}

QString TZVRShowTimeAs::FormatTimeAs(TShowAs ShowAs, TPeriodType PeriodType, double Value) const
{
    if (m_settings.Hidden)
        return m_hiddenText;
    double shown = Value * GetShownFactor(PeriodType);
    if (ShowAs == TShowAs::saFTE)
        shown *= GetPeriodicWeekFactor(PeriodType);
    TTimeShowSettings s = m_settings;
    // The form is changed in a copy, so a caller can ask for another form without restyling the
    // displays.
    s.ShowAs = ShowAs;
    return FormatTimeText(s, Value, shown);
}

double TZVRShowTimeAs::GetShownFactor(TPeriodType PeriodType) const
{
    const TZVRShowPeriod *p = m_showPeriod.get();
    return p ? p->GetShownFactor(PeriodType) : 1.0;
}

double TZVRShowTimeAs::GetPeriodicWeekFactor(TPeriodType PeriodType) const
{
    const TZVRShowPeriod *p = m_showPeriod.get();
    return p ? p->GetPeriodicWeekFactor(PeriodType) : 1.0;
}

double TZVRShowTimeAs::GetWeekFactor(TPeriodType PeriodType) const
{
    const TZVRShowPeriod *p = m_showPeriod.get();
    return p ? p->GetWeekFactor(PeriodType) : 1.0;
}

} // namespace kv::components
