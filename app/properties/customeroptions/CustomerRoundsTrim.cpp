/*
 * Copies the round, trim and trim-graphics values between their holders and a customer, and keeps
 * the three parting frequencies in order. Typed and loaded partings take one path: ChangeParting
 * parses the text, settle compares the daily frequencies and replaces a parting that is too
 * frequent, then the round count is raised to its minimum. Those comparisons go through the
 * DailyFrequency callback, so it has to be set before Load or ChangeParting; without it every
 * frequency counts as 0, and no parting is replaced and no count raised. The trim and graphics
 * holders are plain copies with a mapping between indexes or items and the domain's enums.
 */
#include "app/properties/customeroptions/CustomerRoundsTrim.h"

#include "app/shell/StdFunctions.h"
#include "domain/levels/Customers.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSymbols.h"
#include "domain/users/Users.h"
#include "platform/rtl/SysUtils.h"

#include <algorithm>
#include <limits>

namespace kv::customeroptions {

namespace {

using TCountGet = std::int16_t (TCustomer::*)() const;
using TCountSet = void (TCustomer::*)(std::int16_t);
using TKindGet = TFreqPeriodType (TCustomer::*)() const;
using TKindSet = void (TCustomer::*)(TFreqPeriodType);
using TRoundsGet = double (TCustomer::*)() const;
using TRoundsSet = void (TCustomer::*)(double);
// The customer's accessors for one round as member pointers, so that Load and Store can loop over
// the rounds.
struct TRoundFields {
    TRoundsGet GetRounds;
    TRoundsSet SetRounds;
    TCountGet GetCount;
    TCountSet SetCount;
    TKindGet GetKind;
    TKindSet SetKind;
};
// Pastes the round's name onto six accessor names, in the member order of TRoundFields; Spring
// gives GetRoundsPerYearSpring and so on.
#define KV_ROUND(Name)                                                                             \
    {&TCustomer::GetRoundsPerYear##Name, &TCustomer::SetRoundsPerYear##Name,                       \
     &TCustomer::GetFreqSplitMultiplyDivide##Name, &TCustomer::SetFreqSplitMultiplyDivide##Name,    \
     &TCustomer::GetFreqSplitFreqPeriodType##Name, &TCustomer::SetFreqSplitFreqPeriodType##Name}
// Indexed by TRound, so the entries must stay in the order of that enum.
const std::array<TRoundFields, TCustomerRounds::RoundCount> roundFields = {{
    KV_ROUND(Periodic1), KV_ROUND(Periodic2), KV_ROUND(Spring)}};
#undef KV_ROUND

// The text with its letters in the case of the active user's frequency letters: the edits show
// lower case. A round letter a-h after the trim letter stays as it is.
QString inUserCase(const QString &Text)
{
    TUser *user = TUserList::GetActiveUser();
    // Without an active user or settings there are no letters to go by, and the text stays as
    // typed.
    if (!user || !user->GetSettings())
        return Text;
    const TFrequencyChar &letters = *user->GetSettings()->GetFrequencyChar();
    const QString trim = letters.Symbol(TFrequencySymbols::sTrim);
    QString result;
    for (QChar c : Text) {
        // The test looks at the converted result, so the trim letter is recognised in whichever
        // case it was typed. With T as trim letter, "ta" becomes "Ta", even if A is itself a
        // frequency letter.
        const bool round = !result.isEmpty() && !trim.isEmpty() && result.back() == trim[0] && c >= QLatin1Char('a') &&
                           c <= QLatin1Char('h');
        for (int s = 0; !round && s < TFrequencySymbols::SymbolCount; ++s) {
            const QString letter = letters.Symbol(TFrequencySymbols::TSymbol(s));
            // Only the first character of a symbol counts, and the first symbol that matches wins;
            // digits and other characters without a match pass through.
            if (!letter.isEmpty() && letter[0].toCaseFolded() == c.toCaseFolded()) {
                c = letter[0];
                break;
            }
        }
        result += c;
    }
    return result;
}

// Reads a parting text; a count beyond what the customer stores reads as no frequency.
TParting parse(const QString &Text)
{
    TParting p;
    try {
        TStdFunctions::ParseFrequencyText(inUserCase(Text), p.Count, p.Kind, p.Text);
    } catch (const EIntOverflow &) {
        // An empty parting: count 0, no period type, no text.
        return {};
    }
    // Store narrows the count to 16 bits; 32768 would not fit, so it is dropped here together with
    // its text.
    if (p.Count > std::numeric_limits<std::int16_t>::max() || p.Count < std::numeric_limits<std::int16_t>::min())
        return {};
    return p;
}

// Period 1-3 as the period type its rounds belong to.
TPeriodType basePeriod(int Period) { return TPeriodType(Ord(TPeriodType::ptPeriod1) + 2 * (Period - 1)); }

} // namespace

double TCustomerRounds::daily(int Which) const
{
    const TParting &p = Partings[size_t(Which)];
    return DailyFrequency ? DailyFrequency(p.Kind, p.Count) : 0;
}

double TCustomerRounds::MinimumRounds(int Which) const
{
    // The daily share of one occurrence a year is the divisor: with 0.004 for yearly and 0.2 for
    // the parting, the minimum is 50 rounds. A share of 0 means the year is unknown and must not
    // be divided by.
    const double year = DailyFrequency ? DailyFrequency(TFreqPeriodType::fptYearly, 0) : 0;
    return year == 0 ? 0 : daily(Which) / year;
}

void TCustomerRounds::RaiseRounds(int Which)
{
    Rounds[size_t(Which)] = std::max(Rounds[size_t(Which)], MinimumRounds(Which));
}

void TCustomerRounds::RoundsToMinimum()
{
    // Unlike RaiseRounds this also lowers counts, and sets them to 0 where the minimum is 0.
    for (int r = 0; r < RoundCount; ++r)
        Rounds[size_t(r)] = MinimumRounds(r);
}

void TCustomerRounds::ChangeParting(int Which, const QString &Text)
{
    // Which indexes the arrays unchecked from here on.
    if (Which < 0 || Which >= RoundCount)
        return;
    Partings[size_t(Which)] = parse(Text);
    settle(Which);
}

void TCustomerRounds::settle(int Which)
{
    // A parting that takes another's text runs the same rules for itself.
    const auto take = [this](int To, int From) {
        // The recursion ends because the copied parting now equals its source, and the comparisons
        // below replace only on strictly greater.
        Partings[size_t(To)] = Partings[size_t(From)];
        settle(To);
    };
    const double p1 = daily(rPeriodic1), p2 = daily(rPeriodic2);
    // A periodic 1 without a frequency gives 0, so any positive periodic 2 exceeds it and is
    // replaced by that empty parting as well.
    if (p2 != 0 && p2 > p1)
        take(rPeriodic2, rPeriodic1);
    const double spring = daily(rSpring);
    if (spring != 0) {
        // Read again, since periodic 2 may just have been replaced. Periodic 1 is the limit that
        // matters for spring when periodic 2 has no frequency.
        const double p1Now = daily(rPeriodic1), p2Now = daily(rPeriodic2);
        if (p2Now != 0 && spring > p2Now)
            take(rSpring, rPeriodic2);
        else if (p1Now != 0 && spring > p1Now)
            take(rSpring, rPeriodic1);
    }
    // Raises the round being settled; a round that took another's parting was raised in its own
    // call.
    RaiseRounds(Which);
}

void TCustomerRounds::Load(TCustomer &Source)
{
    // The counts are read before the partings, because ChangeParting may raise them and a later
    // read would undo that.
    for (int r = 0; r < RoundCount; ++r)
        Rounds[size_t(r)] = (Source.*roundFields[size_t(r)].GetRounds)();
    // Ascending order matters: periodic 2 is checked against periodic 1, and spring against both,
    // so the limits have to be loaded first.
    for (int r = 0; r < RoundCount; ++r) {
        const TRoundFields &f = roundFields[size_t(r)];
        ChangeParting(r, TStdFunctions::FormatFrequencyText((Source.*f.GetCount)(), (Source.*f.GetKind)()));
    }
    CommonAreaItem = Ord(Source.GetCalcCommonAreaType());
    CommonAreaOnItem = Ord(Source.GetCalcCommonAreaOnType());
}

void TCustomerRounds::Store(TCustomer &Target) const
{
    for (int r = 0; r < RoundCount; ++r) {
        const TRoundFields &f = roundFields[size_t(r)];
        (Target.*f.SetRounds)(Rounds[size_t(r)]);
        // Count and kind are taken from the text again, so a change to a parting's Count or Kind
        // alone is not stored.
        const TParting p = parse(Partings[size_t(r)].Text);
        (Target.*f.SetCount)(std::int16_t(p.Count));
        (Target.*f.SetKind)(p.Kind);
    }
    // An item outside the enum, such as -1, leaves the target's setting as it was.
    if (CommonAreaItem >= 0 && CommonAreaItem <= Ord(TCalcCommonAreaType::ctCalcDuringXXX))
        Target.SetCalcCommonAreaType(TCalcCommonAreaType(CommonAreaItem));
    if (CommonAreaOnItem >= 0 && CommonAreaOnItem <= Ord(TCalcCommonAreaOnType::ctFloor))
        Target.SetCalcCommonAreaOnType(TCalcCommonAreaOnType(CommonAreaOnItem));
}

// --- Trim rounds --------------------------------------------------------------------------------------

bool TCustomerTrim::NoneUsed() const
{
    return std::none_of(Used.begin(), Used.end(), [](bool U) { return U; });
}

void TCustomerTrim::SetPeriod(int Period, bool Value)
{
    // Another period would write outside the array. Period 2 fills indexes 8 to 15.
    if (Period >= 1 && Period <= 3)
        std::fill_n(Used.begin() + Index(Period, 1), 8, Value);
}

void TCustomerTrim::Load(TCustomer &Source, bool WithUsed)
{
    for (int p = 1; p <= 3; ++p)
        for (int r = 1; r <= 8; ++r) {
            Names[size_t(Index(p, r))] = Source.GetTrimRoundName(basePeriod(p), r);
            // Without WithUsed the flags keep whatever the holder had before.
            if (WithUsed)
                Used[size_t(Index(p, r))] = Source.GetTrimRoundUsed(basePeriod(p), r);
        }
}

void TCustomerTrim::Store(TCustomer &Target, bool WithUsed) const
{
    for (int p = 1; p <= 3; ++p)
        for (int r = 1; r <= 8; ++r)
            Target.SetTrimRoundName(basePeriod(p), r, Names[size_t(Index(p, r))]);
    // Through the level each time: the record the level holds may change when one is written.
    for (int p = 1; WithUsed && p <= 3; ++p)
        for (int r = 1; r <= 8; ++r)
            Target.SetTrimRoundUsed(basePeriod(p), r, Used[size_t(Index(p, r))]);
}

// --- Trim graphics --------------------------------------------------------------------------------------

void TCustomerTrimGraphics::Load(TCustomer &Source)
{
    using G = TTrimRoundInfoGraphicsType;
    // Anything but tgText reads as 0 and is therefore stored back as tgNone.
    BasicItem = Source.GetBasisRoundGraphicsShownInfo() == G::tgText ? 1 : 0;
    BasicText = Source.GetBasisRoundGraphicsText();
    BasicColorText = Source.GetBasisRoundGraphicsColorText();
    BasicColorBackground = Source.GetBasisRoundGraphicsColorBackground();
    const G trim = Source.GetTrimRoundGraphicsShownInfo();
    TrimItem = trim == G::tgText ? 1 : trim == G::tgID ? 2 : 0;
    TextBefore = Source.GetTrimRoundGraphicsTextBefore();
    TextAfter = Source.GetTrimRoundGraphicsTextAfter();
    TrimColorText = Source.GetTrimRoundGraphicsColorText();
    TrimColorBackground = Source.GetTrimRoundGraphicsColorBackground();
}

void TCustomerTrimGraphics::Store(TCustomer &Target) const
{
    using G = TTrimRoundInfoGraphicsType;
    Target.SetBasisRoundGraphicsShownInfo(BasicItem == 1 ? G::tgText : G::tgNone);
    Target.SetBasisRoundGraphicsText(BasicText);
    Target.SetBasisRoundGraphicsColorText(BasicColorText);
    Target.SetBasisRoundGraphicsColorBackground(BasicColorBackground);
    // The reverse of the mapping in Load; an item other than 1 or 2 stores tgNone.
    Target.SetTrimRoundGraphicsShownInfo(TrimItem == 2 ? G::tgID : TrimItem == 1 ? G::tgText : G::tgNone);
    Target.SetTrimRoundGraphicsTextBefore(TextBefore);
    Target.SetTrimRoundGraphicsTextAfter(TextAfter);
    Target.SetTrimRoundGraphicsColorText(TrimColorText);
    Target.SetTrimRoundGraphicsColorBackground(TrimColorBackground);
}

} // namespace kv::customeroptions
