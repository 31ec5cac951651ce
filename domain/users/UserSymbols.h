#pragma once
// The symbols a user sees for frequencies, programme day codes and planning marks, with their
// defaults from the translated symbol keys ("_FreqSymbole_Daily" …) and the frequency texts built
// from them.

#include "domain/users/UserSettingsParts.h"

#include <QString>

#include <array>

namespace kv {

// The translated text of a symbol or phrase key; the English source text when the loaded
// translation has none; a key that is none of these passes through ResourceString.
QString SymbolText(const char *Key);

// The frequency, programme and planning keys in GetDefChar order.
extern const std::array<const char *, 12> FrequencySymbolKeys;
extern const std::array<const char *, 12> FrequencyShortIDKeys;
extern const std::array<const char *, 12> FrequencyLongIDKeys;
extern const std::array<const char *, 10> ProgramSymbolKeys;
extern const std::array<const char *, 8> PlanningSymbolKeys;

class TTranslateSymbol : public TUserSettingsPart {
    KV_CLASS(TTranslateSymbol)
public:
    using TUserSettingsPart::TUserSettingsPart;
    // The default symbol of an index: 0-11 the frequency keys, 12-21 the programme keys, 51 a
    // blank, 52-59 the planning keys, 60 "÷" (code 247); "?" for any other index. Symbols are the
    // first character of the translated text.
    static QString GetDefChar(int Index);
};

// Twelve texts, one per unit of a frequency.
class TFrequencySymbols : public TTranslateSymbol {
    KV_CLASS(TFrequencySymbols)
public:
    enum TSymbol { sPeriod, sDaily, sWeekly, sE14Day, sMonthly, sYearly, sTrim, sLight, sThorough, sPeriodic1,
                   sPeriodic2, sSpring, SymbolCount };

    using TTranslateSymbol::TTranslateSymbol;
    QString Symbol(TSymbol S) const { return m_symbols[std::size_t(S)]; }
    void SetSymbol(TSymbol S, const QString &Value) { assign(m_symbols[std::size_t(S)], Value); }

#define KV_FREQ_SYMBOL(Name)                                                                       \
    QString Get##Name() const { return Symbol(s##Name); }                                          \
    void Set##Name(const QString &Value) { SetSymbol(s##Name, Value); }
    KV_FREQ_SYMBOL(Period)
    KV_FREQ_SYMBOL(Daily)
    KV_FREQ_SYMBOL(Weekly)
    KV_FREQ_SYMBOL(E14Day)
    KV_FREQ_SYMBOL(Monthly)
    KV_FREQ_SYMBOL(Yearly)
    KV_FREQ_SYMBOL(Trim)
    KV_FREQ_SYMBOL(Light)
    KV_FREQ_SYMBOL(Thorough)
    KV_FREQ_SYMBOL(Periodic1)
    KV_FREQ_SYMBOL(Periodic2)
    KV_FREQ_SYMBOL(Spring)
#undef KV_FREQ_SYMBOL

    // The text of a unit: its symbol, combined with Trim, Thorough or Light, or Trim + "a" … "h"
    // for the trim rounds; empty for fptNoPeriodType.
    QString DecodeFreq(TFreqPeriodType PeriodType) const;

protected:
    std::array<QString, SymbolCount> m_symbols;
};

// The first characters of the translated "_FreqSymbole_" keys.
class TFrequencyChar : public TFrequencySymbols {
    KV_CLASS(TFrequencyChar)
public:
    explicit TFrequencyChar(TUserSettings *ASettings = nullptr);
};

// The whole translated "_ShortID_" texts.
class TFrequencyShortID : public TFrequencySymbols {
    KV_CLASS(TFrequencyShortID)
public:
    explicit TFrequencyShortID(TUserSettings *ASettings = nullptr);
};

// The whole translated "_LongID_" texts.
class TFrequencyLongID : public TFrequencySymbols {
    KV_CLASS(TFrequencyLongID)
public:
    explicit TFrequencyLongID(TUserSettings *ASettings = nullptr);
};

// The symbols of the programme day codes that are no day count.
class TProgramSymbols : public TTranslateSymbol {
    KV_CLASS(TProgramSymbols)
public:
    explicit TProgramSymbols(TUserSettings *ASettings = nullptr);

#define KV_PGM_SYMBOL(Name, I)                                                                     \
    QString Get##Name() const { return m_symbols[I]; }                                             \
    void Set##Name(const QString &Value) { assign(m_symbols[I], Value); }
    KV_PGM_SYMBOL(Every2thDay, 0)
    KV_PGM_SYMBOL(Every2thPeriod, 1)
    KV_PGM_SYMBOL(Every3rdPeriod, 2)
    KV_PGM_SYMBOL(Every4thPeriod, 3)
    KV_PGM_SYMBOL(Monthly, 4)
    KV_PGM_SYMBOL(Times6AYear, 5)
    KV_PGM_SYMBOL(Times4AYear, 6)
    KV_PGM_SYMBOL(Times3AYear, 7)
    KV_PGM_SYMBOL(Times2AYear, 8)
    KV_PGM_SYMBOL(Yearly, 9)
#undef KV_PGM_SYMBOL

    // The text of a day code: the symbols for -12 … -3, "-" for -2, empty for -1, the number for
    // 0 … 31, "?" otherwise.
    QString AsString(int Code) const;

private:
    std::array<QString, 10> m_symbols;
};

// One character per combination of inventory and floor work of a week plan, and "no work".
class TPlanningSymbols : public TTranslateSymbol {
    KV_CLASS(TPlanningSymbols)
public:
    explicit TPlanningSymbols(TUserSettings *ASettings = nullptr);

    // Writers keep the first character only, store "®" (code 174) as a blank and an empty text
    // as the character of code 0.
#define KV_PLAN_SYMBOL(Name, I)                                                                    \
    QString Get##Name() const { return m_symbols[I]; }                                             \
    void Set##Name(const QString &Value) { setSymbol(I, Value); }
    KV_PLAN_SYMBOL(NoInvNoFlo, 0)
    KV_PLAN_SYMBOL(NoInvLtFlo, 1)
    KV_PLAN_SYMBOL(NoInvThFlo, 2)
    KV_PLAN_SYMBOL(LtInvNoFlo, 3)
    KV_PLAN_SYMBOL(LtInvLtFlo, 4)
    KV_PLAN_SYMBOL(LtInvThFlo, 5)
    KV_PLAN_SYMBOL(ThInvNoFlo, 6)
    KV_PLAN_SYMBOL(ThInvLtFlo, 7)
    KV_PLAN_SYMBOL(ThInvThFlo, 8)
    KV_PLAN_SYMBOL(NoWork, 9)
#undef KV_PLAN_SYMBOL

private:
    void setSymbol(int Index, const QString &Value);
    std::array<QString, 10> m_symbols;
};

} // namespace kv
