/*
 * Supplies the signs and names that stand for cleaning frequencies, programme codes and planning
 * combinations. SymbolText finds the text of a key, first as a translation and then in a built-in
 * English table, and GetDefChar cuts it to one character by a shared index. The constructors copy
 * these defaults into m_symbols, so an existing object keeps its texts if the translation changes
 * later. DecodeFreq and AsString then build display text from the stored symbols. All of this
 * rests on position: the key lists, the index ranges and the symbol slots must keep the same
 * order.
 */
#include "domain/users/UserSymbols.h"

#include "platform/rtl/Translate.h"

#include <QHash>

namespace kv {

// The two bases, TTranslateSymbol and TFrequencySymbols, are registered without a factory. The
// three concrete frequency classes list no properties themselves, as the twelve are registered on
// TFrequencySymbols.
KV_IMPLEMENT_CLASS(TTranslateSymbol, TUserSettingsPart, nullptr)

#define KV_S(Class, Name) Published<Class, QString, const QString &>(#Name, &Class::Get##Name, &Class::Set##Name)
#define KV_FREQ_PROPS(Class)                                                                       \
    KV_S(Class, Period), KV_S(Class, Daily), KV_S(Class, Weekly), KV_S(Class, E14Day), KV_S(Class, Monthly),   \
        KV_S(Class, Yearly), KV_S(Class, Trim), KV_S(Class, Light), KV_S(Class, Thorough),               \
        KV_S(Class, Periodic1), KV_S(Class, Periodic2), KV_S(Class, Spring)
KV_IMPLEMENT_CLASS(TFrequencySymbols, TTranslateSymbol, nullptr, KV_FREQ_PROPS(TFrequencySymbols))
KV_IMPLEMENT_CLASS(TFrequencyChar, TFrequencySymbols, KV_FACTORY(TFrequencyChar))
KV_IMPLEMENT_CLASS(TFrequencyShortID, TFrequencySymbols, KV_FACTORY(TFrequencyShortID))
KV_IMPLEMENT_CLASS(TFrequencyLongID, TFrequencySymbols, KV_FACTORY(TFrequencyLongID))
KV_IMPLEMENT_CLASS(TProgramSymbols, TTranslateSymbol, KV_FACTORY(TProgramSymbols),
                   KV_S(TProgramSymbols, Every2thDay), KV_S(TProgramSymbols, Every2thPeriod),
                   KV_S(TProgramSymbols, Every3rdPeriod), KV_S(TProgramSymbols, Every4thPeriod),
                   KV_S(TProgramSymbols, Monthly), KV_S(TProgramSymbols, Times6AYear),
                   KV_S(TProgramSymbols, Times4AYear), KV_S(TProgramSymbols, Times3AYear),
                   KV_S(TProgramSymbols, Times2AYear), KV_S(TProgramSymbols, Yearly))
KV_IMPLEMENT_CLASS(TPlanningSymbols, TTranslateSymbol, KV_FACTORY(TPlanningSymbols),
                   KV_S(TPlanningSymbols, NoInvNoFlo), KV_S(TPlanningSymbols, NoInvLtFlo),
                   KV_S(TPlanningSymbols, NoInvThFlo), KV_S(TPlanningSymbols, LtInvNoFlo),
                   KV_S(TPlanningSymbols, LtInvLtFlo), KV_S(TPlanningSymbols, LtInvThFlo),
                   KV_S(TPlanningSymbols, ThInvNoFlo), KV_S(TPlanningSymbols, ThInvLtFlo),
                   KV_S(TPlanningSymbols, ThInvThFlo), KV_S(TPlanningSymbols, NoWork))
#undef KV_FREQ_PROPS
#undef KV_S

const std::array<const char *, 12> FrequencySymbolKeys = {
    "_FreqSymbole_Period", "_FreqSymbole_Daily", "_FreqSymbole_Weekly", "_FreqSymbole_Every14thDay",
    "_FreqSymbole_Monthly", "_FreqSymbole_Yearly", "_FreqSymbole_Trim", "_FreqSymbole_Light",
    "_FreqSymbole_Thorough", "_FreqSymbole_Periodic1Cleaning", "_FreqSymbole_Periodic2Cleaning",
    "_FreqSymbole_SpringCleaning"};
// Position i means the same frequency here as in FrequencySymbolKeys, for example 3 for the 14-day
// one. An entry added or moved in one frequency list has to be added or moved in all three.
const std::array<const char *, 12> FrequencyShortIDKeys = {
    "_ShortID_Period", "_ShortID_Daily", "_ShortID_Weekly", "_ShortID_14thday", "_ShortID_Monthly",
    "_ShortID_Yearly", "_ShortID_Trim", "_ShortID_Light", "_ShortID_Thorough", "_ShortID_Periodic1",
    "_ShortID_Periodic2", "_ShortID_Spring"};
// Read by position like the short IDs; the constructors loop to SymbolCount, which must not exceed
// the 12 entries.
const std::array<const char *, 12> FrequencyLongIDKeys = {
    "_LongID_Period", "_LongID_Daily", "_LongID_Weekly", "_LongID_14thday", "_LongID_Monthly",
    "_LongID_Yearly", "_LongID_Trim", "_LongID_Light", "_LongID_Thorough", "_LongID_Periodic1",
    "_LongID_Periodic2", "_LongID_Spring"};
// Entry k is default index 12 + k in GetDefChar and programme code -(k + 3) in AsString, so
// reordering the list changes what stored codes show.
const std::array<const char *, 10> ProgramSymbolKeys = {
    "_PgmSymbole_Every2ndDay", "_PgmSymbole_Every2ndPeriod", "_PgmSymbole_Every3rdPeriod",
    "_PgmSymbole_Every4thPeriod", "_PgmSymbole_Monthly", "_PgmSymbole_6TimesAYear", "_PgmSymbole_4TimesAYear",
    "_PgmSymbole_3TimesAYear", "_PgmSymbole_2TimesAYear", "_PgmSymbole_Yearly"};
// Eight keys for ten planning slots: the first slot, NoInvNoFlo, and the last, NoWork, get fixed
// characters from GetDefChar and need no text.
const std::array<const char *, 8> PlanningSymbolKeys = {
    "_PlanSymbol_NoInvLtFlo", "_PlanSymbol_NoInvThFlo", "_PlanSymbol_LtInvNoFlo", "_PlanSymbol_LtInvLtFlo",
    "_PlanSymbol_LtInvThFlo", "_PlanSymbol_ThInvNoFlo", "_PlanSymbol_ThInvLtFlo", "_PlanSymbol_ThInvThFlo"};

namespace {

// The English source texts. Symbols are the first characters, so within each set they differ,
// and no programme symbol is a digit, "-" or "." (programme texts are parsed with them).
struct TSourceText {
    // Read as Latin-1 and used unchanged as the resource key, so it must match the entry in the
    // key lists letter for letter. A repeated key would replace the earlier text in the hash.
    const char *Key;
    const char *English;
};
// The opening letters are P D W F M Y T L H I O S for frequencies, A S T F M B Q E H Y for
// programmes and F D I L M T U A for planning. A new wording must keep its set free of doubles:
// "Thorough" in place of "Heavy (thorough)" would clash with "Trim". The _SpecialFreqPhrase_
// entries are in none of the key lists above; they are found by passing their key to SymbolText.
constexpr TSourceText kSourceTexts[] = {
    {"_FreqSymbole_Period", "Period"},
    {"_FreqSymbole_Daily", "Daily"},
    {"_FreqSymbole_Weekly", "Weekly"},
    {"_FreqSymbole_Every14thDay", "Fortnightly"},
    {"_FreqSymbole_Monthly", "Monthly"},
    {"_FreqSymbole_Yearly", "Yearly"},
    {"_FreqSymbole_Trim", "Trim"},
    {"_FreqSymbole_Light", "Light"},
    {"_FreqSymbole_Thorough", "Heavy (thorough)"},
    {"_FreqSymbole_Periodic1Cleaning", "Intermediate (periodic 1) cleaning"},
    {"_FreqSymbole_Periodic2Cleaning", "Overhaul (periodic 2) cleaning"},
    {"_FreqSymbole_SpringCleaning", "Spring cleaning"},
    {"_ShortID_Period", "Per"},
    {"_ShortID_Daily", "Day"},
    {"_ShortID_Weekly", "Wk"},
    {"_ShortID_14thday", "Fn"},
    {"_ShortID_Monthly", "Mth"},
    {"_ShortID_Yearly", "Yr"},
    {"_ShortID_Trim", "Trim"},
    {"_ShortID_Light", "Lt"},
    {"_ShortID_Thorough", "Hvy"},
    {"_ShortID_Periodic1", "Int"},
    {"_ShortID_Periodic2", "Ovh"},
    {"_ShortID_Spring", "Spr"},
    {"_LongID_Period", "Period"},
    {"_LongID_Daily", "Day"},
    {"_LongID_Weekly", "Week"},
    {"_LongID_14thday", "Fortnight"},
    {"_LongID_Monthly", "Month"},
    {"_LongID_Yearly", "Year"},
    {"_LongID_Trim", "Trim"},
    {"_LongID_Light", "Light"},
    {"_LongID_Thorough", "Heavy"},
    {"_LongID_Periodic1", "Intermediate"},
    {"_LongID_Periodic2", "Overhaul"},
    {"_LongID_Spring", "Spring"},
    {"_PgmSymbole_Every2ndDay", "Alternate days"},
    {"_PgmSymbole_Every2ndPeriod", "Second period"},
    {"_PgmSymbole_Every3rdPeriod", "Third period"},
    {"_PgmSymbole_Every4thPeriod", "Fourth period"},
    {"_PgmSymbole_Monthly", "Monthly"},
    {"_PgmSymbole_6TimesAYear", "Bimonthly (6 times a year)"},
    {"_PgmSymbole_4TimesAYear", "Quarterly (4 times a year)"},
    {"_PgmSymbole_3TimesAYear", "Every four months (3 times a year)"},
    {"_PgmSymbole_2TimesAYear", "Half-yearly (2 times a year)"},
    {"_PgmSymbole_Yearly", "Yearly"},
    {"_PlanSymbol_NoInvLtFlo", "Floor light"},
    {"_PlanSymbol_NoInvThFlo", "Deep floor"},
    {"_PlanSymbol_LtInvNoFlo", "Inventory light"},
    {"_PlanSymbol_LtInvLtFlo", "Light all"},
    {"_PlanSymbol_LtInvThFlo", "Mixed: light inventory, deep floor"},
    {"_PlanSymbol_ThInvNoFlo", "Thorough inventory"},
    {"_PlanSymbol_ThInvLtFlo", "Uneven: thorough inventory, light floor"},
    {"_PlanSymbol_ThInvThFlo", "All thorough"},
    {"_SpecialFreqPhrase_Semi-daily", "Twice daily"},
    {"_SpecialFreqPhrase_Semi-weekly", "Twice weekly"},
    {"_SpecialFreqPhrase_Semi-monthly", "Twice monthly"},
    {"_SpecialFreqPhrase_Semi-yearly", "Twice yearly"},
    {"_SpecialFreqPhrase_Triannually", "Three times a year"},
    {"_SpecialFreqPhrase_Quarter-yearly", "Quarterly"},
    {"_SpecialFreqPhrase_Bidaily", "Every other day"},
    {"_SpecialFreqPhrase_Biweekly", "Every other week"},
    {"_SpecialFreqPhrase_Bimonthly", "Every other month"},
    {"_SpecialFreqPhrase_Biennially", "Every other year"},
    {"_SpecialFreqPhrase_Tridaily", "Every third day"},
    {"_SpecialFreqPhrase_Triweekly", "Every third week"},
    {"_SpecialFreqPhrase_Trimonthly", "Every six weeks"},
    {"_SpecialFreqPhrase_Triennially", "Every third year"},
    {"_SpecialFreqPhrase_Quad-weekly", "Every fourth week"},
    {"_SpecialFreqPhrase_Quad-monthly", "Every fourth month"},
    {"_SpecialFreqPhrase_Quadrennially", "Every fourth year"},
    {"_SpecialFreqPhrase_Quinquennially", "Every fifth year"},
};

const QHash<QString, QString> &sourceTexts()
{
    // Built once, on the first call, and kept for the rest of the run, so the returned reference
    // stays valid.
    static const QHash<QString, QString> texts = [] {
        QHash<QString, QString> h;
        for (const TSourceText &t : kSourceTexts)
            h.insert(QString::fromLatin1(t.Key), QString::fromUtf8(t.English));
        return h;
    }();
    return texts;
}

// An empty text gives an empty symbol, not a placeholder.
QString firstChar(const QString &Text) { return Text.left(1); }

} // namespace

QString SymbolText(const char *Key)
{
    const QString key = QString::fromLatin1(Key);
    const QString translated = ResourceString(Key);
    // Getting the key itself back counts as having no translation. The English text is tried next,
    // and a key unknown there too comes back as it is: "_ShortID_Weekly" gives "Wk" when
    // untranslated, while an unlisted key shows as its own name.
    if (translated != key)
        return translated;
    return sourceTexts().value(key, translated);
}

// One number range covers the three families: 0 to 11 frequencies, 12 to 21 programmes, 51 to 60
// planning. Without translations, 14 reads programme entry 2, "Third period", and gives "T"; 55
// reads planning entry 3, "Light all", and gives "L". Anything else, including the gap from 22 to
// 50, gives "?".
QString TTranslateSymbol::GetDefChar(int Index)
{
    if (Index >= 0 && Index <= 11)
        return firstChar(SymbolText(FrequencySymbolKeys[std::size_t(Index)]));
    if (Index >= 12 && Index <= 21)
        return firstChar(SymbolText(ProgramSymbolKeys[std::size_t(Index - 12)]));
    // Neither inventory nor floor work shows as a blank, not as an empty string, so the symbol
    // still has a width of one character.
    if (Index == 51)
        return QStringLiteral(" ");
    if (Index >= 52 && Index <= 59)
        return firstChar(SymbolText(PlanningSymbolKeys[std::size_t(Index - 52)]));
    // The character U+00F7 is set here directly and is not translated.
    if (Index == 60)
        return QString(QChar(247));
    return QStringLiteral("?");
}

// --- Frequency symbols ---------------------------------------------------------------------------

QString TFrequencySymbols::DecodeFreq(TFreqPeriodType PeriodType) const
{
    using F = TFreqPeriodType;
    // Combined types are two symbols joined without a separator, so the result depends on the set
    // in use: by default fptDailyThorough is "DH" with the characters, "DayHvy" with the short IDs
    // and "DayHeavy" with the long ones.
    const auto s = [this](TSymbol x) { return Symbol(x); };
    switch (PeriodType) {
    case F::fptNoPeriodType: return QString();
    case F::fptPeriod: return s(sPeriod);
    case F::fptDaily: return s(sDaily);
    case F::fptWeekly: return s(sWeekly);
    case F::fpt14Days: return s(sE14Day);
    case F::fptMonthly: return s(sMonthly);
    case F::fptYearly: return s(sYearly);
    case F::fptPeriodic1: return s(sPeriodic1);
    case F::fptPeriodic2: return s(sPeriodic2);
    case F::fptSpring: return s(sSpring);
    case F::fptTrim: return s(sTrim);
    case F::fptDailyTrim: return s(sDaily) + s(sTrim);
    case F::fptPeriodThorough: return s(sPeriod) + s(sThorough);
    case F::fptDailyThorough: return s(sDaily) + s(sThorough);
    case F::fptWeeklyThorough: return s(sWeekly) + s(sThorough);
    case F::fpt14DaysThorough: return s(sE14Day) + s(sThorough);
    case F::fptMonthlyThorough: return s(sMonthly) + s(sThorough);
    case F::fptPeriodLight: return s(sPeriod) + s(sLight);
    case F::fptDailyLight: return s(sDaily) + s(sLight);
    case F::fptWeeklyLight: return s(sWeekly) + s(sLight);
    case F::fpt14DaysLight: return s(sE14Day) + s(sLight);
    case F::fptMonthlyLight: return s(sMonthly) + s(sLight);
    case F::fptTrim1: case F::fptTrim2: case F::fptTrim3: case F::fptTrim4:
    case F::fptTrim5: case F::fptTrim6: case F::fptTrim7: case F::fptTrim8:
        // Numbered trims add a letter counted from fptTrim1, so fptTrim3 ends in "c" and fptTrim8
        // in "h". This needs the eight enumerators to have consecutive values.
        return s(sTrim) + QChar(u'a' + (Ord(PeriodType) - Ord(F::fptTrim1)));
    }
    // A value outside the cases yields the same empty text as fptNoPeriodType.
    return QString();
}

TFrequencyChar::TFrequencyChar(TUserSettings *ASettings) : TFrequencySymbols(ASettings)
{
    // Writes the slots directly instead of through assign, so building the object does not mark
    // the settings as changed. Past index 11 GetDefChar would deliver programme symbols.
    for (int i = 0; i < SymbolCount; ++i)
        m_symbols[std::size_t(i)] = GetDefChar(i);
}

TFrequencyShortID::TFrequencyShortID(TUserSettings *ASettings) : TFrequencySymbols(ASettings)
{
    // Takes the whole text, unlike TFrequencyChar, which keeps its first character.
    for (int i = 0; i < SymbolCount; ++i)
        m_symbols[std::size_t(i)] = SymbolText(FrequencyShortIDKeys[std::size_t(i)]);
}

TFrequencyLongID::TFrequencyLongID(TUserSettings *ASettings) : TFrequencySymbols(ASettings)
{
    for (int i = 0; i < SymbolCount; ++i)
        m_symbols[std::size_t(i)] = SymbolText(FrequencyLongIDKeys[std::size_t(i)]);
}

// --- Programme symbols ---------------------------------------------------------------------------

TProgramSymbols::TProgramSymbols(TUserSettings *ASettings) : TTranslateSymbol(ASettings)
{
    // The offset 12 is where the programme range starts in GetDefChar; the ten slots use it up to
    // 21.
    for (int i = 0; i < 10; ++i)
        m_symbols[std::size_t(i)] = GetDefChar(12 + i);
}

// Negative codes name a rhythm or a special mark and 0 to 31 are printed as numbers, which is why
// a programme symbol must not look like a digit or "-". For example, -5 reads slot 2,
// Every3rdPeriod, and 14 gives "14".
QString TProgramSymbols::AsString(int Code) const
{
    // -12 Yearly … -3 Every2thDay: the symbols in reverse order of their properties.
    if (Code >= -12 && Code <= -3)
        return m_symbols[std::size_t(-Code - 3)];
    if (Code == -2)
        return QStringLiteral("-");
    // An empty result is a regular answer for this code, distinct from the "?" for codes out of
    // range.
    if (Code == -1)
        return QString();
    if (Code >= 0 && Code <= 31)
        return QString::number(Code);
    return QStringLiteral("?");
}

// --- Planning symbols ----------------------------------------------------------------------------

TPlanningSymbols::TPlanningSymbols(TUserSettings *ASettings) : TTranslateSymbol(ASettings)
{
    m_symbols[0] = GetDefChar(51);
    // Slot i reads planning key i - 1: slot 5 asks for index 56, which is entry 4, light inventory
    // with deep floor, "M" by default. The slots thus follow the order of the published
    // properties.
    for (int i = 1; i <= 8; ++i)
        m_symbols[std::size_t(i)] = GetDefChar(51 + i);
    m_symbols[9] = GetDefChar(60);
}

// Index is used unchecked and must be 0 to 9.
void TPlanningSymbols::setSymbol(int Index, const QString &Value)
{
    // A symbol is kept at exactly one character: longer input is cut, and empty input becomes a
    // string holding the null character, not an empty string.
    QString c = Value.isEmpty() ? QString(QChar(0)) : Value.left(1);
    // The character U+00AE is stored as a blank.
    if (c == QChar(174))
        c = QStringLiteral(" ");
    // Compared after the clean-up, so setting "Light" over a stored "L" is no change and does not
    // notify the settings.
    assign(m_symbols[std::size_t(Index)], c);
}

} // namespace kv
