// The model's frequency lists: the rows' frequencies per object type, work type, count, period
// state and kind with their times, costs and occurrences, for the week plannings.

#include "app/calc/UCalcModel.h"

#include "domain/timestandards/ObjWorkTypeFreqs.h"

#include <algorithm>

namespace kv::calc {

namespace {

// Header and space rows are left out of both lists below.
bool isFramingRow(const TCalcElement &Row)
{
    return Row.ItemType == TItemType::itHeader || Row.ItemType == TItemType::itSpace;
}

} // namespace

std::unique_ptr<TObjWorkTypeFreqList> TCalcModel::GetObjWorkTypeFreqList()
{
    auto list = std::make_unique<TObjWorkTypeFreqList>();
    TCalcElements &rows = *m_elements;
    // The rows mostly share a handful of frequencies: their occurrences are worked out once.
    withRecalcCaches([&] {
        for (int i = 0; i < rows.Count(); ++i) {
            TCalcElement &row = *rows.GetElement(i);
            // Changes the row itself, not a copy, and must come before GetRowInputs, which
            // supplies the amount for the sums further down.
            if (row.ModelFloorType == TModelFloorType::mftFloor)
                row.Amount = 1;
            if (isFramingRow(row))
                continue;
            std::int32_t count = 0;
            TFreqPeriodType kind = TFreqPeriodType::fptNoPeriodType;
            row.GetFreqValues(count, kind);
            // A frequency the list does not take is passed over before the row's owner is sought.
            if (!OkToAddFreqToList(kind, count))
                continue;
            const TCalcElements::TRowInputs inputs = rows.GetRowInputs(i);
            const double amount = inputs.Amount;
            const bool locked = inputs.LockedAmountFactor;
            const TParameterType a = inputs.ParameterA;
            const auto add = [&](TPeriodType State) {
                // The row's calculation left where it found its occurrences: mostly the entry
                // this list's key is cached in too.
                const auto s = std::size_t(Ord(State));
                // A state beyond the row's hint array gets this throwaway hint, so the array is
                // not indexed outside its bounds. For the others, the reference lets
                // RowOccurrences use and update the row's own hint.
                std::uint16_t noHint = TCalcElement::kNoHint;
                std::uint16_t &hint = s < row.m_occurrenceHints.size() ? row.m_occurrenceHints[s] : noHint;
                const TOccurrences v = RowOccurrences(kind, State, count, row.ObjectType, row.WorkType, a, locked,
                                                      row.ModelFloorType, hint);
                const double o = v.Occurrences, extra = v.Extra;
                // A frequency that does not occur in this state makes no entry, however much time
                // the row has.
                if (o == 0 && extra == 0)
                    return;
                TObjWorkTypeFreq &entry = *list->FindOrAdd(row.ObjectType, row.WorkType, count, State, kind);
                // Time and cost add up over the rows sharing an entry, but the occurrences are
                // set, since they belong to the frequency. Times 2 and 1.5 with amounts 3 and 4
                // give 6 + 6 = 12, while an occurrence value of 5 stays 5.
                entry.TimeSum += row.Time * amount;
                entry.CostSum += amount * row.Cost;
                entry.FreqValue = o;
                entry.ExtraFreqValue = extra;
            };
            const TPeriodType connection = row.GetFreqPeriodConnection();
            // A row tied to no period counts in all three, each with its own occurrences, so its
            // time can appear in up to three entries.
            if (connection == TPeriodType::ptNone) {
                add(TPeriodType::ptPeriod1);
                add(TPeriodType::ptPeriod2);
                add(TPeriodType::ptPeriod3);
            } else {
                add(connection);
            }
        }
    });
    // Sorted once after all rows are in; the caller then owns the list.
    list->SortIt();
    return list;
}

void TCalcModel::FillObjWorkTypeFreqList(TObjWorkTypeFreqList *List, const TObjWorkTypePairs &Pairs,
                                         TPeriodType DefaultState) const
{
    // Adds to what List already holds: it is neither cleared before nor sorted afterwards.
    if (!List)
        return;
    const TCalcElements &rows = *m_elements;
    for (int i = 0; i < rows.Count(); ++i) {
        const TCalcElement &row = *rows.GetElement(i);
        // Rows with a floor type are left out here, unlike in GetObjWorkTypeFreqList.
        if (isFramingRow(row) || row.ModelFloorType != TModelFloorType::mftNo)
            continue;
        const TCalcElements::TRowInputs inputs = rows.GetRowInputs(i);
        const bool locked = inputs.LockedAmountFactor;
        const TParameterType a = inputs.ParameterA;
        const TParameterType b = inputs.ParameterB;
        TPeriodType state = row.GetFreqPeriodConnection();
        // An unconnected row goes into the one state the caller names, not into all three periods.
        if (state == TPeriodType::ptNone)
            state = DefaultState;
        std::int32_t count = 0;
        TFreqPeriodType kind = TFreqPeriodType::fptNoPeriodType;
        row.GetFreqValues(count, kind);
        if (!OkToShowFreqInList(kind, count))
            continue;
        // The call returns these through references; only extra is used for the entry.
        double extra = 0, raw = 0, rawExtra = 0;
        const double o = CalcPeriodOccurrences(kind, state, count, row.ObjectType, row.WorkType, a, b, locked,
                                               row.ModelFloorType, extra, raw, rawExtra);
        if (o == 0 && extra == 0)
            continue;
        const std::pair<TObjectType, TWorkType> pair{row.ObjectType, row.WorkType};
        // Only pairs the caller asked for are listed, so an empty Pairs adds nothing.
        if (std::find(Pairs.begin(), Pairs.end(), pair) == Pairs.end())
            continue;
        TObjWorkTypeFreq &entry = *List->FindOrAdd(row.ObjectType, row.WorkType, count, state, kind);
        // The row's time and cost are added as they stand, without the amount: a time of 2 adds 2
        // whatever the amount is.
        entry.TimeSum += row.Time;
        entry.CostSum += row.Cost;
        entry.FreqValue = o;
        entry.ExtraFreqValue = extra;
    }
}

} // namespace kv::calc
