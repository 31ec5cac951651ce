/*
 * Registers the settings parts with their published properties and turns times in centiminutes
 * into display text. A setter stores through assign, which calls changed, and that passes the news
 * to the owning settings. For a time, TTimeFormat first copies the customer's yearly figures into
 * its own fields, then convert picks the notation and the FTE branch reads those fields back. The
 * figures stay on the object after the call, so a conversion depends on the last customer loaded,
 * and one object cannot serve two conversions at the same time.
 */
#include "domain/users/UserSettingsParts.h"

#include "domain/core/BaseObjects.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/users/UserSettings.h"
#include "platform/rtl/SysUtils.h"

#include <cmath>

namespace kv {

// One Name yields the property string and both accessor names, so renaming a getter or setter also
// renames the published property, and code that looks it up by string must follow.
#define KV_P(Class, Name) Published(#Name, &Class::Get##Name, &Class::Set##Name)

// The base gets nullptr where the concrete parts pass KV_FACTORY. TObjectTimeFormat publishes its
// three formats read-only: their values change through their own properties, but the objects are
// not replaced.
KV_IMPLEMENT_CLASS(TUserSettingsPart, TObject, nullptr)
KV_IMPLEMENT_CLASS(TBehaviour, TUserSettingsPart, KV_FACTORY(TBehaviour), KV_P(TBehaviour, HintWait),
                   KV_P(TBehaviour, HintShow), KV_P(TBehaviour, DBUpdate), KV_P(TBehaviour, HintInListView))
KV_IMPLEMENT_CLASS(TPictoColor, TUserSettingsPart, KV_FACTORY(TPictoColor), KV_P(TPictoColor, NoCleaning),
                   KV_P(TPictoColor, LtFlo), KV_P(TPictoColor, LtInv), KV_P(TPictoColor, ThoFlo),
                   KV_P(TPictoColor, ThoInv))
KV_IMPLEMENT_CLASS(TCADSettings, TUserSettingsPart, KV_FACTORY(TCADSettings), KV_P(TCADSettings, OneDrawing),
                   KV_P(TCADSettings, ShowLevelType), KV_P(TCADSettings, DrawingCursor),
                   KV_P(TCADSettings, AxisShow), KV_P(TCADSettings, AxisColor), KV_P(TCADSettings, GridSnap),
                   KV_P(TCADSettings, GridShow), KV_P(TCADSettings, GridColor), KV_P(TCADSettings, GridStyle),
                   KV_P(TCADSettings, GridDistance), KV_P(TCADSettings, GuidelinesSnap),
                   KV_P(TCADSettings, GuidelinesShow), KV_P(TCADSettings, GuidelinesColor),
                   KV_P(TCADSettings, GuidelinesStyle), KV_P(TCADSettings, GuidelinesDistance),
                   KV_P(TCADSettings, GuidelinesInvisibles), KV_P(TCADSettings, PrintSectionsShow),
                   KV_P(TCADSettings, InfoState), KV_P(TCADSettings, TemporaryHoldingDownShift),
                   KV_P(TCADSettings, TemporaryHoldingDownPanButton), KV_P(TCADSettings, ViewTexts),
                   KV_P(TCADSettings, ViewWeekplanning), KV_P(TCADSettings, ViewComments),
                   KV_P(TCADSettings, ViewSymbols), KV_P(TCADSettings, ViewDXFs),
                   KV_P(TCADSettings, SystemGridInactive), KV_P(TCADSettings, SystemGridUnassigned),
                   KV_P(TCADSettings, RecalcOnGridChange), KV_P(TCADSettings, DarkenSelection),
                   KV_P(TCADSettings, ShowGridAmount), KV_P(TCADSettings, ShowGridArea),
                   KV_P(TCADSettings, ShowOnlyWPInfoInRelatedRoomsOnSpecificFiltering),
                   KV_P(TCADSettings, SpecificRoomTextShow), KV_P(TCADSettings, SystemGridShowGridBeforeInactity))
KV_IMPLEMENT_CLASS(TPagecontrolPos, TUserSettingsPart, KV_FACTORY(TPagecontrolPos), KV_P(TPagecontrolPos, Data),
                   KV_P(TPagecontrolPos, Properties), KV_P(TPagecontrolPos, KeyFigures))
KV_IMPLEMENT_CLASS(TPagecontrolStyle, TUserSettingsPart, KV_FACTORY(TPagecontrolStyle),
                   KV_P(TPagecontrolStyle, Data), KV_P(TPagecontrolStyle, Properties),
                   KV_P(TPagecontrolStyle, KeyFigures))
KV_IMPLEMENT_CLASS(TTimeFormat, TUserSettingsPart, KV_FACTORY(TTimeFormat), KV_P(TTimeFormat, ShowAs),
                   KV_P(TTimeFormat, CminDecimals), KV_P(TTimeFormat, HrsDecimals), KV_P(TTimeFormat, MinDecimals),
                   KV_P(TTimeFormat, FTEDecimals), KV_P(TTimeFormat, FTEHours), KV_P(TTimeFormat, ShowZeroHours),
                   KV_P(TTimeFormat, ShowSeconds), KV_P(TTimeFormat, ShowNullChar))
KV_IMPLEMENT_CLASS(TBaseTimeFormat, TUserSettingsPart, KV_FACTORY(TBaseTimeFormat), KV_P(TBaseTimeFormat, TimeUnit),
                   KV_P(TBaseTimeFormat, ObjUnitType), KV_P(TBaseTimeFormat, MultiplyUnit),
                   KV_P(TBaseTimeFormat, DecimalsCmin), KV_P(TBaseTimeFormat, DecimalsSec),
                   KV_P(TBaseTimeFormat, DecimalsMin), KV_P(TBaseTimeFormat, DecimalsHour),
                   KV_P(TBaseTimeFormat, DecimalsProductionRate))
KV_IMPLEMENT_CLASS(TObjectTimeFormat, TUserSettingsPart, KV_FACTORY(TObjectTimeFormat),
                   PublishedReadOnly("ItembasedFormat", &TObjectTimeFormat::GetItembasedFormat),
                   PublishedReadOnly("AreabasedFormat", &TObjectTimeFormat::GetAreabasedFormat),
                   PublishedReadOnly("PerimeterbasedFormat", &TObjectTimeFormat::GetPerimeterbasedFormat))
KV_IMPLEMENT_CLASS(TEnterTimeFormat, TUserSettingsPart, KV_FACTORY(TEnterTimeFormat),
                   KV_P(TEnterTimeFormat, EnterTimeAs), KV_P(TEnterTimeFormat, DecimalsCmin),
                   KV_P(TEnterTimeFormat, DecimalsM2x), KV_P(TEnterTimeFormat, DecimalsMin),
                   KV_P(TEnterTimeFormat, DecimalsSec), KV_P(TEnterTimeFormat, DecimalsSqIn),
                   KV_P(TEnterTimeFormat, DecimalsSqFt), KV_P(TEnterTimeFormat, DecimalsSqYd))
KV_IMPLEMENT_CLASS(TMeasurementFormat, TUserSettingsPart, KV_FACTORY(TMeasurementFormat),
                   KV_P(TMeasurementFormat, EnterAreaAs), KV_P(TMeasurementFormat, EnterLengthAs),
                   KV_P(TMeasurementFormat, DecimalsM2), KV_P(TMeasurementFormat, DecimalsSqIn),
                   KV_P(TMeasurementFormat, DecimalsSqFt), KV_P(TMeasurementFormat, DecimalsSqYd),
                   KV_P(TMeasurementFormat, DecimalsMeters), KV_P(TMeasurementFormat, DecimalsFeet),
                   KV_P(TMeasurementFormat, DecimalsYards))

#undef KV_P

void TUserSettingsPart::changed()
{
    // A part built without settings just keeps its new value. The pointer is not owned, so the
    // settings object must outlive a part that can still be changed.
    if (m_settings)
        m_settings->Update();
}

// Each inner format gets the same ASettings, so a change in one reaches the settings directly,
// without passing through this object.
TObjectTimeFormat::TObjectTimeFormat(TUserSettings *ASettings)
    : TUserSettingsPart(ASettings),
      m_item(std::make_unique<TBaseTimeFormat>(ASettings, TObjUnitType::utItem)),
      m_area(std::make_unique<TBaseTimeFormat>(ASettings, TObjUnitType::utM2)),
      m_perimeter(std::make_unique<TBaseTimeFormat>(ASettings, TObjUnitType::utMeter))
{
}

TObjectTimeFormat::~TObjectTimeFormat() = default;

// --- TTimeFormat ---------------------------------------------------------------------------------

namespace {

// "0" or "0." followed by one "0" per decimal.
QString decimalsPattern(int Decimals)
{
    // A negative count is treated like 0; 2 gives "0.00".
    return Decimals > 0 ? QStringLiteral("0.") + QString(Decimals, QLatin1Char('0')) : QStringLiteral("0");
}

// Reads a figure by its published name, so any TBaseObject will do as customer. A name that is not
// published gives 0 without an error, which also hides a misspelt name.
double publishedReal(const TBaseObject &Object, const char *Name)
{
    const QString name = QString::fromLatin1(Name);
    return IsPublishedProp(Object, name) ? GetPropValue(Object, name).toDouble() : 0.0;
}

} // namespace

void TTimeFormat::SettingCustomerRelatedInfo(const TBaseObject *Customer, TPeriodType PeriodType)
{
    // Cleared before any early return, so that no figure of the previous customer survives when
    // this one is null or lacks a profile.
    m_roundsPeriodic1 = m_roundsPeriodic2 = m_roundsSpring = m_daysPerYear = m_weeks = 0;
    if (!Customer)
        return;
    m_roundsPeriodic1 = publishedReal(*Customer, "RoundsPerYearPeriodic1");
    m_roundsPeriodic2 = publishedReal(*Customer, "RoundsPerYearPeriodic2");
    m_roundsSpring = publishedReal(*Customer, "RoundsPerYearSpring");
    const QString profileName = QStringLiteral("PeriodProfile");
    if (!IsPublishedProp(*Customer, profileName))
        return;
    // The cast gives nullptr for an empty property and for an object of another class; both leave
    // weeks and days at 0, as does a profile whose OID is -1.
    const auto *profile = dynamic_cast<const TPeriodProfile *>(GetPropValue(*Customer, profileName).value<TObject *>());
    if (!profile || profile->GetOID() == -1)
        return;
    m_weeks = profile->GetWeeks();
    m_daysPerYear = profile->PeriodDaysPerYear(PeriodType);
}

QString TTimeFormat::ConvertTimeViaUser(TCMin Time, TPeriodType PeriodType, const TBaseObject *Customer)
{
    // Must come before convert, which is const and reads the stored figures instead of the
    // customer.
    SettingCustomerRelatedInfo(Customer, PeriodType);
    return convert(Time, PeriodType);
}

QString TTimeFormat::ConvertTimeViaUserX(TCMin Time)
{
    // Also wipes figures kept from an earlier customer. With days and weeks at 0, FTE is then just
    // hours divided by FTEHours, if that is set.
    SettingCustomerRelatedInfo(nullptr, TPeriodType::ptNone);
    return convert(Time, TPeriodType::ptNone);
}

QString TTimeFormat::convert(TCMin Time, TPeriodType PeriodType) const
{
    if (Time == 0 && m_showNullChar)
        return QStringLiteral("-");
    // The sign is split off because the truncation and rounding limits in ConvertCMinToMinSec work
    // on a non-negative time: -150 becomes "-" and 1:30.
    const QString sign = Time < 0 ? QStringLiteral("-") : QString();
    const double t = std::fabs(Time);
    switch (m_showAs) {
    case TShowAs::saCMin: return sign + FormatFloat(decimalsPattern(m_cminDecimals), t);
    case TShowAs::saMins: return sign + FormatFloat(decimalsPattern(m_minDecimals), t / 100);
    case TShowAs::saHours: return sign + FormatFloat(decimalsPattern(m_hrsDecimals), t / 100 / 60);
    case TShowAs::saMinSecs: return sign + ConvertCMinToMinSec(t);
    // Without FTEHours there is no division into full-time posts, and the hours are shown whole.
    case TShowAs::saFTE: return sign + ConvertFTE(m_fteHours > 0 ? m_fteDecimals : 0, PeriodType, t);
    }
    // Reached only when the stored ShowAs matches none of the cases.
    return QString();
}

QString TTimeFormat::ConvertCMinToMinSec(TCMin Time) const
{
    // Splits into whole minutes and remaining seconds, 100 centiminutes being 60 seconds: 6150
    // gives m = 61 and s = 30, then h = 1 and m = 1, shown as "1:01:30".
    double m = double(Trunc(Time / 100));
    double s = (Time - 100 * m) / 100 * 60;
    double h = 0;
    if (m >= 60) {
        h = double(Trunc(m / 60));
        m -= 60 * h;
    }
    // With seconds hidden, half a minute or more rounds up, so 6150 shows as "1:02".
    if (!m_showSeconds && s >= 30) {
        m += 1;
        s = 0;
    }
    // Seconds that would print as "60" carry into the minutes: 5999.5 gives 59 min 59.7 s, then 60
    // min 0 s.
    if (s > 59.5) {
        m += 1;
        s = 0;
    }
    // Runs after both minute carries, since either can raise m to 60; the example above ends as
    // "1:00:00".
    if (m > 59.5) {
        h += 1;
        m = 0;
    }
    QString text;
    if (h > 0 || m_showZeroHours)
        text = FormatFloat(QStringLiteral("0"), h) + u':' + FormatFloat(QStringLiteral("00"), m);
    else
        text = FormatFloat(QStringLiteral("0"), m);
    if (m_showSeconds)
        text += u':' + FormatFloat(QStringLiteral("00"), s);
    return text;
}

QString TTimeFormat::ConvertFTE(int Decimals, TPeriodType PeriodType, TCMin Time) const
{
    // Worked example: 12000 centiminutes are 2 hours; with 250 days a year, 40 FTEHours and 50
    // weeks that is 2 * 250 / 40 / 50 = 0.25.
    double hours = Time / 100 / 60;
    switch (PeriodType) {
    case TPeriodType::ptPeriodic1: hours *= m_roundsPeriodic1; break;
    case TPeriodType::ptPeriodic2: hours *= m_roundsPeriodic2; break;
    case TPeriodType::ptSpring: hours *= m_roundsSpring; break;
    // Here a missing day count leaves the hours unscaled, while in the three cases above a round
    // count of 0 makes the result 0.
    default:
        if (m_daysPerYear != 0)
            hours *= m_daysPerYear;
        break;
    }
    // Both divisors are tested first, so a missing one skips its step instead of dividing by zero.
    if (m_fteHours > 0)
        hours /= m_fteHours;
    if (m_weeks != 0)
        hours /= m_weeks;
    return FormatFloat(decimalsPattern(Decimals), hours);
}

} // namespace kv
