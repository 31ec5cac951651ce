#pragma once
// The choice lists the row editors share (rounding, local period, plan type, methods on create,
// the two parameter lists by model kind), what their entries read as, and the calculation preview
// of an object row. No widgets: the dialogs show these lists and hand back the chosen index.

#include "domain/vocabulary/DomainEnums.h"
#include "domain/vocabulary/ParameterTypes.h"

#include <QString>

#include <vector>

namespace kv {
class TPeriodProfile;
}

namespace kv::calc {
class TCalcModel;
}

namespace kv::elements {

struct TChoice {
    QString Text;
    int Code = 0;
};
using TChoices = std::vector<TChoice>;

// The index of the first entry of Code; -1 when none.
int IndexOfCode(const TChoices &Choices, int Code);
// The code of entry Index; Default for no entry (-1) or one outside.
int CodeAt(const TChoices &Choices, int Index, int Default);

// "Not rounded" 0 … "Always round down (min.1)" 5.
TChoices RoundingChoices();
// "All periods" 0 and the profile's three period names as 1, 3 and 5 (only "All periods" without
// a profile).
TChoices LocalPeriodChoices(const TPeriodProfile *Profile);
// "All Plantypes" 1, "Plantype 0" … "Plantype 4" 2 … 6.
TChoices PlanTypeChoices();
// "Don't include methods" 0, "Include 'standard' methods" 1, "Include all the methods" 2.
TChoices IncludeMethodChoices();
// The parameter list of the model's kind (a work plan's or else a room's): the first starts with
// "Unit based" and has "Formula", the second starts with "[Not used]" and has no "Formula". The
// entries P1 … P20 and WC P1 … WC P8 carry the model's parameter texts. Codes are TParameterType.
TChoices ParameterChoices(const calc::TCalcModel &Model, bool Second);

// The plan type an entry reads as: 1 without one; loading selects 2 … 6, any other "All Plantypes".
int PlanTypeIndexOf(TPlanType PlanType);
// The entry of the stored rounding, its top bit cleared.
int RoundingIndexOf(TRoundType RoundType);

// The name of period type 0, 1, 3 or 5 in the list of the profile: "All periods" or the period's
// name; "Error" for any other type.
QString PeriodConnectionText(const TPeriodProfile *Profile, int PeriodType);

// The hint of a frequency: the active user's short identification, a line feed and the long one;
// empty without a short identification or without an active user.
QString FrequencyHint(int Count, TFreqPeriodType Kind);

// Parses a frequency text in the user's letters into Count, Kind and its normal form: false when
// it names no frequency (no kind, a count of 0 or one beyond the integer range); the text then
// comes back as typed.
bool ParseFrequency(const QString &Text, int &Count, TFreqPeriodType &Kind, QString &Normalised);

// The local frequency of both row editors: its text, hint and "Use local" switch. The text is
// remembered when the edit is entered; each key normalises it, and a text changed since it was
// remembered switches "Use local" on when it is not empty and off when it is.
class TLocalFrequency {
public:
    QString Text, Hint;
    bool UseLocal = false;
    void Clear();
    void Load(int Count, TFreqPeriodType Kind, bool Use);
    void Entered() { m_last = Text; }
    // Typed becomes the normal form.
    void Typed(QString &Typed);
    // The count and kind of the text (0 and no kind when it names none).
    void Parsed(int &Count, TFreqPeriodType &Kind) const;

private:
    QString m_last;
};

// The value the model gives parameter Type in the shown units: areas, lengths and volumes through
// the time-format module (as stored without one), the formula evaluated against a room model's
// level (0 for other models).
double ShownParameterValue(const calc::TCalcModel &Model, TParameterType Type, const QString &Formula);
// "2.00 X 12.50 = 25.00", with a second factor when both parameters are set, and the raw value in
// brackets after the rounded one when rounding changed it.
QString PreviewText(const calc::TCalcModel &Model, TParameterType ParameterA, TParameterType ParameterB,
                    double Amount, TRoundType RoundType, const QString &Formula);

} // namespace kv::elements
