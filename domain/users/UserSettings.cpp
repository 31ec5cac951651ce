/*
 * Holds a user's settings, publishes them by name for the component stream, and turns levels and
 * frequencies into display text. Simple values pass through assign, which stores a differing value
 * and calls Update; the parts are created on first access and receive this object as their owner.
 * Tree captions combine a level's data with the matching level-tree entry. Frequency texts combine
 * a signed number with a unit text from one of the three frequency parts, where the sign decides
 * on which side of the unit the number stands.
 */
#include "domain/users/UserSettings.h"

#include "domain/levels/Levels.h"
#include "domain/users/Users.h"
#include "platform/rtl/Translate.h"
#include "platform/typinfo/ComponentStream.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kv {

// Fits properties whose getter and setter use the same type. The two QString properties spell out
// their template arguments instead, since they return by value but are set by const reference.
#define KV_P(Name) Published(#Name, &TUserSettings::Get##Name, &TUserSettings::Set##Name)
// Read-only means that the pointer cannot be replaced; the part behind it can still be modified.
// Reading such a property creates the part if it does not exist yet.
#define KV_PART(Name, Getter) PublishedReadOnly(#Name, &TUserSettings::Getter)
KV_IMPLEMENT_CLASS(TUserSettings, TObject, KV_FACTORY(TUserSettings), KV_P(ColorError), KV_P(AutoCreate),
                   KV_P(AcceptDelete), KV_P(AutoAcceptDragDropLevels), KV_P(AutoAcceptDragDropDepartments),
                   KV_P(AutoConnectObjectMethods), KV_P(WarningsCustomerConnections), KV_P(TipCreateCustomer),
                   KV_P(TipCustomerOptionFactors),
                   Published<TUserSettings, QString, const QString &>("NoteDateMask", &TUserSettings::GetNoteDateMask,
                                                                      &TUserSettings::SetNoteDateMask),
                   KV_P(ShowDetailsObjectRelation), KV_P(LevelIconsVisible), KV_P(InfoIconsVisible),
                   KV_P(WorkstateIconsVisible), KV_P(WorkstateOverroolInfo),
                   Published<TUserSettings, QString, const QString &>("DatabasePath", &TUserSettings::GetDatabasePath,
                                                                      &TUserSettings::SetDatabasePath),
                   KV_P(AutomaticID), KV_P(AutomaticIDSteps), KV_P(AutomaticDoorNo), KV_P(AutomaticDoorNoSteps),
                   KV_PART(PictoColor, GetPictoColor), KV_PART(LevelAccessList, GetLevelAccessList),
                   KV_PART(LevelTreeSettingsList, GetLevelTreeSettingsList), KV_PART(TimeFormat, GetTimeFormat),
                   KV_PART(CAD, GetCAD), KV_PART(Behaviour, GetBehaviour), KV_PART(FrequencyChar, GetFrequencyChar),
                   KV_PART(FrequencyShortID, GetFrequencyShortID), KV_PART(FrequencyLongID, GetFrequencyLongID),
                   KV_PART(ProgramSymbols, GetProgramSymbols), KV_PART(PlanningSymbols, GetPlanningSymbols),
                   KV_PART(PageControlPos, GetPageControlPos), KV_PART(PageControlStyle, GetPageControlStyle),
                   KV_PART(EnterTimeFormat, GetEnterTimeFormat), KV_PART(MeasurementFormat, GetMeasurementFormat),
                   KV_PART(ObjectTimeFormat, GetObjectTimeFormat))
#undef KV_P
#undef KV_PART

TUserSettings::TUserSettings(TUser *AUser)
    : m_user(AUser), m_noteDateMask(ResourceString("Date: #1   Time: #2   /#3"))
{
}

TUserSettings::~TUserSettings() = default;

void TUserSettings::Update()
{
    // Free-standing settings have no user and are marked at once. While the user is initializing,
    // new values are stored but leave the mark untouched.
    if (!m_user || !m_user->GetInitializing())
        m_changed = true;
}

// The placeholder is expanded before storing, so the getter and a saved file contain the resulting
// folder and not the placeholder.
void TUserSettings::SetDatabasePath(const QString &Value)
{
    static const QString installDir = QStringLiteral("<INSTALLDIR>");
    QString path = Value;
    const qsizetype at = path.indexOf(installDir);
    if (at >= 0) {
        // Qt can report the program's folder only while an application object exists; without one
        // the current directory stands in.
        const QString program = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                             : QDir::currentPath();
        // The separator belongs to the inserted text: with the program in /opt/app,
        // "<INSTALLDIR>Data" becomes "/opt/app/Data". Only the inserted folder is converted to
        // native separators; the rest of Value stays as given.
        path.replace(at, installDir.size(), QDir::toNativeSeparators(program + QLatin1Char('/')));
    }
    // The comparison uses the expanded path, so setting the same placeholder text again is no
    // change while the folder is the same.
    assign(m_databasePath, path);
}

// These getters are const yet may allocate, which is why the part members are mutable. Once made,
// a part is not replaced, so the returned pointer stays valid until the settings are destroyed;
// callers must not delete it.
TPictoColor *TUserSettings::GetPictoColor() const { return part(m_pictoColor); }
TLevelAccessList *TUserSettings::GetLevelAccessList() const { return part(m_levelAccessList); }
TLevelTreeSettingsList *TUserSettings::GetLevelTreeSettingsList() const { return part(m_levelTreeSettingsList); }
TTimeFormat *TUserSettings::GetTimeFormat() const { return part(m_timeFormat); }
TCADSettings *TUserSettings::GetCAD() const { return part(m_cad); }
TBehaviour *TUserSettings::GetBehaviour() const { return part(m_behaviour); }
TFrequencyChar *TUserSettings::GetFrequencyChar() const { return part(m_frequencyChar); }
TFrequencyShortID *TUserSettings::GetFrequencyShortID() const { return part(m_frequencyShortID); }
TFrequencyLongID *TUserSettings::GetFrequencyLongID() const { return part(m_frequencyLongID); }
TProgramSymbols *TUserSettings::GetProgramSymbols() const { return part(m_programSymbols); }
TPlanningSymbols *TUserSettings::GetPlanningSymbols() const { return part(m_planningSymbols); }
TPagecontrolPos *TUserSettings::GetPageControlPos() const { return part(m_pageControlPos); }
TPagecontrolStyle *TUserSettings::GetPageControlStyle() const { return part(m_pageControlStyle); }
TEnterTimeFormat *TUserSettings::GetEnterTimeFormat() const { return part(m_enterTimeFormat); }
TMeasurementFormat *TUserSettings::GetMeasurementFormat() const { return part(m_measurementFormat); }
TObjectTimeFormat *TUserSettings::GetObjectTimeFormat() const { return part(m_objectTimeFormat); }

// The stored set follows the class table at the top: a member without a published entry, such as a
// formatting hook, is not written.
void TUserSettings::SaveToFile(const QString &FileName) const { WriteComponentResFile(FileName, *this); }

void TUserSettings::LoadFromFile(const QString &FileName) { ReadComponentResFile(FileName, *this); }

QString TUserSettings::GetNodeText(const TLevel *Level) const
{
    // A null Level gives an empty caption, and so does an empty level-tree list, the one case in
    // which EntryFor returns nullptr.
    const TLevelTreeSettings *entry = Level ? GetLevelTreeSettingsList()->EntryFor(Level->GetLevelType()) : nullptr;
    if (!entry)
        return QString();
    using S = TLevelSortType;
    const S first = entry->GetRegionSortType();
    QString text;
    const auto add = [&text](const QString &Part) { text += Part + QStringLiteral(", "); };
    // Pulls the sort part to the front, but only if it is switched on. With lstText and the
    // default flags, user ID 12 and name Office give "Office, 12"; with lstUserID no branch
    // applies and the fixed order below gives "12, Office".
    if (first == S::lstDoorNr && entry->GetNumber())
        add(Level->GetUserNumber());
    else if (first == S::lstText && entry->GetName())
        add(Level->GetTextDisplayed());
    else if (first == S::lstShortName && entry->GetShortName())
        add(Level->GetShortNameDisplayed());
    else if (first == S::lstUniqueID && entry->GetUniqueID())
        add(Level->GetUniqueID());
    // From here on the parts follow in fixed order, and each test against first keeps the part
    // already placed in front from appearing twice.
    if (entry->GetUniqueID() && first != S::lstUniqueID)
        add(Level->GetUniqueID());
    if (entry->GetIndexShown())
        add(Level->GetUserID());
    if (entry->GetNumber() && first != S::lstDoorNr)
        add(Level->GetUserNumber());
    if (entry->GetName() && first != S::lstText)
        add(Level->GetTextDisplayed());
    if (entry->GetShortName() && first != S::lstShortName)
        add(Level->GetShortNameDisplayed());
    // Each added part brings its own trailing separator, so the last one is cut off. With no part
    // switched on the text is empty and nothing is cut.
    if (text.endsWith(QStringLiteral(", ")))
        text.chop(2);
    return text;
}

// --- Frequency texts ---------------------------------------------------------------------------

QString TUserSettings::DecodeFreq(int Frequency, TFreqPeriodType PeriodType) const
{
    // With a unit symbol W, 2 gives "2W", -2 gives "W2" and 0 gives "W". Unlike the short and long
    // texts, a unit without a symbol does not fall back to the yearly one.
    const QString symbol = GetFrequencyChar()->DecodeFreq(PeriodType);
    if (Frequency > 0)
        return QString::number(Frequency) + symbol;
    // Widened before negating, because the smallest int has no positive counterpart in int:
    // -2147483648 must become 2147483648.
    if (Frequency < 0)
        return symbol + QString::number(-qint64(Frequency));
    return symbol;
}

namespace {

// The unit's text, or the yearly one when the unit has none and there is a frequency.
QString unitText(const TFrequencySymbols &Symbols, int Frequency, TFreqPeriodType PeriodType)
{
    // With frequency 0 an empty unit text stays empty, so no yearly text appears where there is no
    // frequency.
    const QString text = Symbols.DecodeFreq(PeriodType);
    return text.isEmpty() && Frequency != 0 ? Symbols.DecodeFreq(TFreqPeriodType::fptYearly) : text;
}

// n + Before + unit for a positive frequency, unit + After + n for a negative one.
QString insertMulti(int Frequency, const QString &Unit, const QString &Before, const QString &After)
{
    // With unit W and "/" on both sides, 3 gives "3/W", -3 gives "W/3" and 0 gives "W" alone.
    if (Frequency > 0)
        return QString::number(Frequency) + Before + Unit;
    if (Frequency < 0)
        return Unit + After + QString::number(-qint64(Frequency));
    return Unit;
}

} // namespace

QString TUserSettings::DecodeFreqShortID(int Frequency, TFreqPeriodType PeriodType) const
{
    const QString unit = unitText(*GetFrequencyShortID(), Frequency, PeriodType);
    return insertMulti(Frequency, unit, QStringLiteral("/"), QStringLiteral("/"));
}

QString TUserSettings::DecodeFreqLongID(int Frequency, TFreqPeriodType PeriodType) const
{
    const QString unit = unitText(*GetFrequencyLongID(), Frequency, PeriodType);
    // The phrase is looked up by the original PeriodType, not by the yearly fallback: 2 with a
    // textless unit that has no phrase reads "2 x" and the yearly text, not the semi-yearly
    // phrase. An empty phrase, whether from a missing pair or an empty translation, leads to the
    // number form.
    const QString phrase = SpecialPhraseFrequencies(Frequency, PeriodType);
    return phrase.isEmpty() ? insertMulti(Frequency, unit, QStringLiteral(" x "), QStringLiteral(" / ")) : phrase;
}

// Static, since the phrases depend on the number and unit alone and not on the texts a user has
// set.
QString TUserSettings::SpecialPhraseFrequencies(int Frequency, TFreqPeriodType PeriodType)
{
    using F = TFreqPeriodType;
    // Key is a lookup key handed to SymbolText, so its spelling must match the symbol texts
    // exactly; it is not display text itself.
    struct TPhrase { int Frequency; F Unit; const char *Key; };
    // A positive number counts times per unit, a negative one units per time: 2 with fptWeekly is
    // semi-weekly, -2 is biweekly. Each pair occurs once, so the row order does not affect the
    // result. 0, 1 and -1 have no row and are written in the number form by DecodeFreqLongID.
    static constexpr TPhrase phrases[] = {
        {2, F::fptDaily, "_SpecialFreqPhrase_Semi-daily"},
        {2, F::fptWeekly, "_SpecialFreqPhrase_Semi-weekly"},
        {2, F::fptMonthly, "_SpecialFreqPhrase_Semi-monthly"},
        {2, F::fptYearly, "_SpecialFreqPhrase_Semi-yearly"},
        {3, F::fptYearly, "_SpecialFreqPhrase_Triannually"},
        {4, F::fptYearly, "_SpecialFreqPhrase_Quarter-yearly"},
        {-2, F::fptDaily, "_SpecialFreqPhrase_Bidaily"},
        {-2, F::fptWeekly, "_SpecialFreqPhrase_Biweekly"},
        {-2, F::fptMonthly, "_SpecialFreqPhrase_Bimonthly"},
        {-2, F::fptYearly, "_SpecialFreqPhrase_Biennially"},
        {-3, F::fptDaily, "_SpecialFreqPhrase_Tridaily"},
        {-3, F::fptWeekly, "_SpecialFreqPhrase_Triweekly"},
        {-3, F::fpt14Days, "_SpecialFreqPhrase_Trimonthly"},
        {-3, F::fptYearly, "_SpecialFreqPhrase_Triennially"},
        {-4, F::fptWeekly, "_SpecialFreqPhrase_Quad-weekly"},
        {-4, F::fptMonthly, "_SpecialFreqPhrase_Quad-monthly"},
        {-4, F::fptYearly, "_SpecialFreqPhrase_Quadrennially"},
        {-5, F::fptYearly, "_SpecialFreqPhrase_Quinquennially"},
    };
    // Both number and unit must match: 3 has a phrase with fptYearly but none with fptWeekly.
    for (const TPhrase &p : phrases)
        if (p.Frequency == Frequency && p.Unit == PeriodType)
            return SymbolText(p.Key);
    return QString();
}

} // namespace kv
