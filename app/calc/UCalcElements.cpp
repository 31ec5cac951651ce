/*
 * Keeps the rows of a calculation in section order and turns each row's amount, frequency and unit
 * time into times, costs and average daily factors for 30 period types. A new row gets its index
 * from placeOf, its basis values through putFromBasisSet and its place in the list from
 * putElement; CalcElementAt then fills the results that the sums and maxima read. The rows are
 * pointers into a pool owned by m_ownRows, and removed ones wait in m_spareRows for reuse. Walks
 * over one object type stop at the first later section, so the rows must stay grouped in
 * SectionOrder.
 */
#include "app/calc/UCalcElements.h"

#include "app/calc/UCalcModel.h"
#include "app/shell/StdFunctions.h"
#include "domain/helpers/TextHelpers.h"
#include "domain/timestandards/BasisSet.h"
#include "platform/rtl/Translate.h"
#include "platform/typinfo/PublishedField.h"

#include <bit>

namespace kv::calc {

namespace {

using PT = TPeriodType;
using FK = TFreqPeriodType;

// This list drives both the rows that AddSectionRows lays out and the ranks in kSectionRanks. The
// two must agree, because walks over the rows stop as soon as the rank of the requested type is
// passed.
constexpr std::array<TObjectType, 7> SectionOrder = {TObjectType::otFloor,   TObjectType::otInventory,
                                                     TObjectType::otWall,    TObjectType::otCeiling,
                                                     TObjectType::otWindow,  TObjectType::otSuppTime,
                                                     TObjectType::otOutdoor};

// Period type of trim round Round (2-8) of period state State (1, 3, 5).
constexpr int trimRoundIndex(int State, int Round) { return 10 + (State - 1) / 2 * 7 + Round - 2; }

// Bits 1 to 30: the period types with results.
constexpr std::uint64_t kPeriodBits = ((std::uint64_t(1) << 31) - 1) & ~std::uint64_t(1);
// The trim period types (2, 4, 6 and 10 on) as the bits of a period-type set.
constexpr std::uint64_t kTrimPeriodTypeBits = (1u << 2) | (1u << 4) | (1u << 6) | (std::uint64_t(0x1FFFFF) << 10);

// The names of the 30 values of each family, by period type.
QString periodBase(int P, bool Factor)
{
    // Indexed directly by P; the empty entry only fills place 0, which the test below never reads.
    static const char *const first[] = {"", "1", "1Trim", "2", "2Trim", "3", "3Trim"};
    if (P >= 1 && P <= 6)
        return (Factor ? QStringLiteral("P") : QStringLiteral("Period")) + QLatin1String(first[P]);
    if (P == 7 || P == 8)
        return QStringLiteral("Periodic%1").arg(P - 6);
    if (P == 9)
        return Factor ? QStringLiteral("Spring") : QStringLiteral("SpringClean");
    // The inverse of trimRoundIndex: 19 gives (19 - 10) / 7 + 1 = period 2 and (19 - 10) % 7 + 2 =
    // round 4, hence Period2Trim4, and trimRoundIndex(3, 4) leads back to 19.
    const int period = (P - 10) / 7 + 1;
    const int round = (P - 10) % 7 + 2;
    return (Factor ? QStringLiteral("P%1Trim%2") : QStringLiteral("Period%1Trim%2")).arg(period).arg(round);
}

// Makes the property of one array place. The family's member pointer and the place are captured by
// value, so the same lambdas serve times, costs and factors. P is used unchecked as an index, and
// the casts take for granted that the object is a TCalcElement.
TPropInfo periodValue(TPeriodValues TCalcElement::*Family, int P, const QString &Name)
{
    TPropInfo p;
    p.Name = Name;
    p.Kind = TTypeKind::tkFloat;
    const auto at = std::size_t(P);
    p.DefineGet([Family, at](const TObject &o) { return QVariant((static_cast<const TCalcElement &>(o).*Family)[at]); });
    p.DefineSet([Family, at](TObject &o, const QVariant &v) { (static_cast<TCalcElement &>(o).*Family)[at] = v.toDouble(); });
    // The double accessors reach the same place without wrapping the value in a QVariant.
    p.DefineGetFloat([Family, at](const TObject &o) { return (static_cast<const TCalcElement &>(o).*Family)[at]; });
    p.DefineSetFloat([Family, at](TObject &o, double d) { (static_cast<TCalcElement &>(o).*Family)[at] = d; });
    return p;
}

// Appends the properties in period-type order. Period type 2 becomes Period1TrimTime or
// Period1TrimCost, and AvgDailyFactorP1Trim in the factor family, where Suffix is not used.
void appendFamily(std::vector<TPropInfo> &Props, TPeriodValues TCalcElement::*Family, bool Factor, const char *Suffix)
{
    for (int p = 1; p <= 30; ++p) {
        const QString base = periodBase(p, Factor);
        Props.push_back(periodValue(Family, p, Factor ? QStringLiteral("AvgDailyFactor") + base
                                                      : base + QLatin1String(Suffix)));
    }
}

std::vector<TPropInfo> elementProperties()
{
    using E = TCalcElement;
    std::vector<TPropInfo> props = {
        PublishedField<&E::DBType, E>("DBType"), PublishedField<&E::ItemType, E>("ItemType"),
        PublishedField<&E::ObjectType, E>("ObjectType"), PublishedField<&E::PlanType, E>("PlanType"),
        PublishedField<&E::OID, E>("OID"), PublishedField<&E::RelationIndex, E>("RelationIndex"),
        PublishedField<&E::New, E>("New"), PublishedField<&E::Locked, E>("Locked"), PublishedField<&E::IDText, E>("IDText"),
        PublishedField<&E::NameText, E>("NameText"), PublishedField<&E::UnitText, E>("UnitText"),
        PublishedField<&E::Amount, E>("Amount"), PublishedField<&E::Formula, E>("Formula"),
        PublishedField<&E::LockedAmountFactor, E>("LockedAmountFactor"), PublishedField<&E::ParameterA, E>("ParameterA"),
        PublishedField<&E::ParameterB, E>("ParameterB"), PublishedField<&E::RoundType, E>("RoundType"),
        PublishedField<&E::UseLocalFreq, E>("UseLocalFreq"), PublishedField<&E::LocFreqMultiDiv, E>("LocFreqMultiDiv"),
        PublishedField<&E::LocFreqPeriodType, E>("LocFreqPeriodType"),
        PublishedField<&E::LocPeriodType, E>("LocPeriodType"), PublishedField<&E::GlobalFreqText, E>("GlobalFreqText"),
        PublishedField<&E::GlobalPeriodType, E>("GlobalPeriodType"), PublishedField<&E::WorkType, E>("WorkType"),
        PublishedField<&E::Time, E>("Time")};
    // The 30 times follow the unit time Time, and further down the costs follow Cost, so both
    // families stand beside their single value in the property order.
    appendFamily(props, &E::Times, false, "Time");
    props.push_back(PublishedField<&E::Cost, E>("Cost"));
    appendFamily(props, &E::Costs, false, "Cost");
    props.push_back(PublishedField<&E::ModelFloorType, E>("ModelFloorType"));
    appendFamily(props, &E::AvgDailyFactors, true, "");
    props.push_back(PublishedField<&E::Priority>("Priority"));
    return props;
}

} // namespace

} // namespace kv::calc

namespace kv {
using calc::TCalcElement;
using calc::TCalcElements;
KV_IMPLEMENT_CLASS(TCalcElement, TObject, nullptr, calc::elementProperties())
KV_IMPLEMENT_CLASS(TCalcElements, TObject, nullptr,
                   kv::Published("NewRecCounter", &TCalcElements::GetNewRecCounter),
                   kv::Published("FloorPos", &TCalcElements::GetFloorPos),
                   kv::Published("RecOffset", &TCalcElements::GetRecOffset, &TCalcElements::SetRecOffset))
} // namespace kv

namespace kv::calc {

// --- TCalcElement --------------------------------------------------------------------------------

void TCalcElement::InitValues()
{
    // Puts every published value back to its empty state, and with them the parsed global
    // frequency, which has no property of its own. The owner and the occurrence hints are not
    // touched here; newRow sets those.
    DBType = TDBType::dbNone;
    ItemType = TItemType::itNone;
    ObjectType = TObjectType::otAllObjects;
    PlanType = TPlanType::ptAllPlanTypes;
    // -1 stands for "no record", the same answer OIDAt gives for a missing row. Section rows use 0
    // instead.
    OID = -1;
    RelationIndex = -1;
    New = Locked = UseLocalFreq = LockedAmountFactor = false;
    IDText.clear();
    NameText.clear();
    UnitText.clear();
    GlobalFreqText.clear();
    Formula.clear();
    Amount = 0;
    ParameterA = ParameterB = TParameterType::ptAmount;
    RoundType = TRoundType::rtNotRounded;
    LocFreqMultiDiv = 0;
    LocFreqPeriodType = FK::fptNoPeriodType;
    LocPeriodType = GlobalPeriodType = PT::ptNone;
    WorkType = TWorkType::wtAllTypes;
    ClearTimes();
    ClearCosts();
    ClearAvgDailyFactors();
    ModelFloorType = TModelFloorType::mftNo;
    CustomObject = nullptr;
    Priority = TPriority::priorityNone;
    m_globalFreqCount = 0;
    m_globalFreqKind = FK::fptNoPeriodType;
}

// Clears the unit time Time as well as the calculated times. ClearResults of the list is the one
// that keeps the unit values, so it is the one to use before a new calculation.
void TCalcElement::ClearTimes()
{
    Time = 0;
    Times.fill(0);
}

void TCalcElement::ClearCosts()
{
    Cost = 0;
    Costs.fill(0);
}

void TCalcElement::ClearAvgDailyFactors() { AvgDailyFactors.fill(0); }

// One flag switches the whole frequency: with UseLocalFreq the row's own period, count and kind
// apply, otherwise the global ones. This getter and the two below must test it alike, or a local
// count would be combined with a global period.
TPeriodType TCalcElement::GetFreqPeriodConnection() const { return UseLocalFreq ? LocPeriodType : GlobalPeriodType; }

void TCalcElement::GetFreqValues(std::int32_t &Count, TFreqPeriodType &Kind) const
{
    Count = UseLocalFreq ? LocFreqMultiDiv : m_globalFreqCount;
    Kind = UseLocalFreq ? LocFreqPeriodType : m_globalFreqKind;
}

TFreqPeriodType TCalcElement::GetFreqPeriodTypeConnection() const
{
    return UseLocalFreq ? LocFreqPeriodType : m_globalFreqKind;
}

// Text, count and kind are written together because CalcElement works from the count and kind and
// never reads the text. Assigning GlobalFreqText alone would leave the calculation on the old
// frequency.
void TCalcElement::SetGlobalFreq(QString Text, std::int32_t Count, TFreqPeriodType Kind)
{
    GlobalFreqText = std::move(Text);
    m_globalFreqCount = Count;
    m_globalFreqKind = Kind;
}

// For callers that have only the text: parses it into count and kind, but stores the text as
// given, not in its normalised form. Empty text gives count 0 and no period type.
void TCalcElement::SetGlobalFreqText(const QString &Text)
{
    int count = 0;
    TFreqPeriodType kind = FK::fptNoPeriodType;
    QString normalised;
    if (!Text.isEmpty()) {
        try {
            TStdFunctions::ParseFrequencyText(Text, count, kind, normalised);
        } catch (const Exception &) {
            count = 0; // a count past the integer range gives no frequency
            kind = FK::fptNoPeriodType;
        }
    }
    SetGlobalFreq(Text, count, kind);
}

// Place 0 of the arrays is not a period type. 0 and anything outside 1 to 30 give 0 instead of an
// array access, and GetTime and GetCost keep the same rule.
double TCalcElement::GetAvgDailyFactor(int PeriodType) const
{
    return PeriodType >= 1 && PeriodType <= 30 ? AvgDailyFactors[std::size_t(PeriodType)] : 0;
}

double TCalcElement::GetMaxAvgDailyFactor() const
{
    // The maximum starts at 0, so a row without a factor above 0 gives 0.
    double m = 0;
    for (int p = 1; p <= 30; ++p)
        m = std::max(m, AvgDailyFactors[std::size_t(p)]);
    return m;
}

double TCalcElement::GetTime(int PeriodType) const
{
    return PeriodType >= 1 && PeriodType <= 30 ? Times[std::size_t(PeriodType)] : 0;
}

double TCalcElement::GetCost(int PeriodType) const
{
    return PeriodType >= 1 && PeriodType <= 30 ? Costs[std::size_t(PeriodType)] : 0;
}

bool TCalcElement::HasConvertedUnit() const
{
    const auto converted = [](TParameterType T) {
        switch (Ord(T)) {
        case 1: case 2: case 28: case 29: case 33: case 34: case 35: case 66: case 67: case 68:
            return true;
        default:
            return false;
        }
    };
    // ParameterB counts only beside a ParameterA other than ptAmount. This matches amountOf, which
    // does not look at ParameterB when ParameterA is ptAmount.
    return converted(ParameterA) || (ParameterA != TParameterType::ptAmount && converted(ParameterB));
}

QString TCalcElement::GetShownUnitText() const
{
    // A row without a list, a list without a model and a model without display formats all fall
    // back to the stored UnitText.
    const TCalcModel *model = m_owner ? m_owner->GetModel() : nullptr;
    const ICalcDisplayFormats *formats = model ? model->GetDisplayFormats() : nullptr;
    return formats && HasConvertedUnit() ? formats->LocalizeUnitText(UnitText) : UnitText;
}

namespace {
double shownTrimSum(const TCalcElement &Row, const TPeriodValues &Values, TPeriodType Period)
{
    const TCalcModel *model = Row.GetOwner() ? Row.GetOwner()->GetModel() : nullptr;
    if (!model)
        return 0;
    // The model's choice of shown trim rounds, narrowed to Period, decides which of the 30 values
    // are added up.
    const TPeriodTypes types = TrimRoundsToPeriodTypes(model->GetSelectedTrimRoundsShown(), Period);
    double sum = 0;
    for (int p = 1; p <= 30; ++p)
        if (types.Contains(EnumValue<PT>(p)))
            sum += Values[std::size_t(p)];
    return sum;
}
} // namespace

double TCalcElement::GetShownTrimTime(TPeriodType Period) const { return shownTrimSum(*this, Times, Period); }

double TCalcElement::GetShownTrimCost(TPeriodType Period) const { return shownTrimSum(*this, Costs, Period); }

// --- TCalcElements: layout -------------------------------------------------------------------------

TCalcElements::TCalcElements(TCalcModel *AModel) : m_model(AModel) { InitElements(); }

// Only m_ownRows frees rows. m_rows and m_spareRows hold plain pointers to the same objects and
// must never delete one.
TCalcElements::~TCalcElements() = default;

// Gives nullptr outside the list, so the -1 of a failed search can be passed straight in;
// FindElementByOID and GetModelFloorIDText rely on that.
TCalcElement *TCalcElements::GetElement(int Index) const
{
    return Index >= 0 && Index < Count() ? m_rows[std::size_t(Index)] : nullptr;
}

namespace {
void prefetchRange(const void *Begin, const void *End)
{
    const auto *p = static_cast<const char *>(Begin);
    const auto *end = static_cast<const char *>(End);
    for (; p < end; p += 64)
        __builtin_prefetch(p);
    // Steps of 64 bytes from an unaligned start can miss the last cache line. A range from byte 60
    // to 130 touches 60 and 124, in the lines at 0 and 64, while its last byte 129 lies in the
    // line at 128. The range must not be empty.
    __builtin_prefetch(end - 1);
}
} // namespace

// Only hints to the processor: no result changes if the call is left out. The caller passes the
// index of the row it is working on, and near the end of the list the distances that would run
// past it are skipped.
void TCalcElements::prefetchRowsAhead(int Index, bool TimeMode) const
{
    // Rows ahead: far enough for the row's lines to arrive before its texts are asked for through
    // them, and those before the row is written.
    constexpr std::size_t rowAhead = 4, textsAhead = 2;
    const std::size_t n = m_rows.size();
    if (std::size_t(Index) + rowAhead < n) {
        const TCalcElement &row = *m_rows[std::size_t(Index) + rowAhead];
        // The fields and the times (the shown flags read them in a cost sheet too), the costs a
        // cost sheet shows (with the trim rounds).
        prefetchRange(&row, row.Times.data() + row.Times.size());
        if (!TimeMode)
            prefetchRange(&row.Cost, row.Costs.data() + row.Costs.size());
    }
    if (std::size_t(Index) + textsAhead < n) {
        const TCalcElement &row = *m_rows[std::size_t(Index) + textsAhead];
        // Reading the text's data pointer touches the row itself, so this distance must stay
        // smaller than rowAhead, whose prefetch has by then brought in the row's fields.
        for (const QString *text : {&row.IDText, &row.NameText, &row.UnitText, &row.GlobalFreqText})
            __builtin_prefetch(text->constData());
    }
}

// Lets all rows go and lays out the empty sections again. The row objects stay alive in the spare
// list, so a pointer kept from before still points at an object, but that object may soon be a
// different row.
void TCalcElements::InitElements()
{
    m_lastPlaced = nullptr;
    // Must come before m_rows is cleared, otherwise the rows would stay owned by m_ownRows but
    // could never be handed out again.
    m_spareRows.insert(m_spareRows.end(), m_rows.begin(), m_rows.end());
    m_rows.clear();
    m_deleted.clear();
    AddSectionRows();
}

void TCalcElements::Reset()
{
    // InitElements leaves these two alone, so only a Reset starts the new-record counter and the
    // remembered floor row afresh.
    m_newRecCounter = -1;
    m_floorPos = -1;
    InitElements();
}

// Hands out a row with whatever its last use left in it. The callers newRow and newRowToPut differ
// in how much of that they clear.
TCalcElement *TCalcElements::takeRow()
{
    // The spare list is never longer than the number of rows owned. With 2 rows owned and room for
    // 2, the third row first reserves room for 6.
    if (m_spareRows.empty()) {
        // Room for every row among the spare ones: letting rows go never allocates.
        if (m_spareRows.capacity() < m_ownRows.size() + 1)
            m_spareRows.reserve(2 * (m_ownRows.size() + 1));
        m_ownRows.push_back(std::make_unique<TCalcElement>(this));
        return m_ownRows.back().get();
    }
    TCalcElement *row = m_spareRows.back();
    m_spareRows.pop_back();
    return row;
}

// For rows that are filled field by field, as the section rows are: everything is reset, because
// nothing will overwrite what is left.
TCalcElement *TCalcElements::newRow()
{
    TCalcElement *row = takeRow();
    row->m_owner = this;
    row->InitValues();
    row->m_occurrenceHints.fill(TCalcElement::kNoHint);
    return row;
}

// For putElement, which overwrites all of the TElementFields part at once. Only values outside
// that part need clearing, namely results, priority and hints, and the texts are not emptied just
// to be assigned again. A new result field on the row has to be cleared here as well.
TCalcElement *TCalcElements::newRowToPut()
{
    TCalcElement *row = takeRow();
    row->m_owner = this;
    row->ClearTimes();
    row->ClearCosts();
    row->ClearAvgDailyFactors();
    row->Priority = TPriority::priorityNone;
    row->m_occurrenceHints.fill(TCalcElement::kNoHint);
    return row;
}

void TCalcElements::AddSectionRows()
{
    // Each section is a header row followed by a space row, 14 rows for the seven types. placeOf
    // starts at the header and stops at the space row of the type, so both must exist for an
    // object to be placed.
    for (TObjectType type : SectionOrder)
        for (TItemType item : {TItemType::itHeader, TItemType::itSpace}) {
            TCalcElement *row = newRow();
            row->ItemType = item;
            row->ObjectType = type;
            // The section rows share OID 0, so a search for 0 finds the first of them and not a
            // particular section.
            row->OID = 0;
            row->RelationIndex = 0;
            row->Locked = true;
            row->LocFreqMultiDiv = 0;
            m_rows.push_back(row);
        }
}

// Finds the index for a new row without changing the list. Objects and groups are placed by ID
// text within their section, methods and group objects behind their owner. The result is -1 when
// the section or the owner is missing or the item type is another one; addElement then adds
// nothing.
int TCalcElements::placeOf(const TElementInput &Input) const
{
    const int n = Count();
    switch (Input.ItemType) {
    case TItemType::itObject:
    case TItemType::itGroup: {
        int i = 0;
        // The shortcut of ordered adds: the objects before the last placed row do not sort after
        // it, so an ID that is not below its ID can be searched from there on. The pointer
        // comparison notices when rows inserted in front have moved it to another index; the
        // search then starts at the section header again.
        if (m_lastPlaced && m_lastPlacedIndex < n && m_rows[std::size_t(m_lastPlacedIndex)] == m_lastPlaced &&
            m_lastPlaced->ObjectType == Input.ObjectType && CompareTextEx(Input.IDText, m_lastPlaced->IDText) >= 0) {
            i = m_lastPlacedIndex;
        } else {
            while (i < n && !(m_rows[std::size_t(i)]->ItemType == TItemType::itHeader &&
                              m_rows[std::size_t(i)]->ObjectType == Input.ObjectType))
                ++i;
        }
        // Objects with an equal ID are passed, so a duplicate lands behind the existing one. In a
        // section with A1, a method of A1 and B1, the ID A5 takes the index of B1, behind the
        // method. Group rows are not compared. Without a header, i starts beyond n here and the
        // result is -1.
        for (++i; i < n; ++i) {
            const TCalcElement &row = *m_rows[std::size_t(i)];
            if ((row.ItemType == TItemType::itObject && CompareTextEx(Input.IDText, row.IDText) < 0) ||
                (row.ItemType == TItemType::itSpace && row.ObjectType == Input.ObjectType))
                return i;
        }
        return -1;
    }
    case TItemType::itMethod:
    case TItemType::itGrpObj: {
        // The owner is found by its OID and must be in the list already, so an object has to be
        // added before its methods and a group before its group objects.
        const int owner = IndexOfOID(Input.RelationIndex);
        if (owner < 0)
            return -1;
        // Passes the methods directly behind the owner. A new method therefore goes after them,
        // and a new group object goes in front of the group objects already there.
        for (int i = owner + 1; i < n; ++i)
            if (m_rows[std::size_t(i)]->ItemType != TItemType::itMethod)
                return i;
        return -1;
    }
    default:
        return -1;
    }
}

// Between this call and EndOrderedAdds, addElement remembers where it put the last object or
// group. Adds sorted by ID then search only from there on; an ID out of order is still placed
// correctly, only with a search from its header.
void TCalcElements::BeginOrderedAdds()
{
    m_orderedAdds = true;
    m_lastPlaced = nullptr;
}

void TCalcElements::EndOrderedAdds()
{
    m_orderedAdds = false;
    m_lastPlaced = nullptr;
}

int TCalcElements::AddElement(const TElementInput &Input)
{
    // addElement moves the texts out of its argument and the lookup writes into it, so a const
    // input needs a copy. The overload for temporaries skips that copy and leaves its argument
    // used up.
    TElementInput own = Input;
    return addElement(own);
}

int TCalcElements::AddElement(TElementInput &&Input) { return addElement(Input); }

int TCalcElements::addElement(TElementInput &Input)
{
    // Each model floor type has at most one row, so the old one goes first, for the floor itself
    // together with its methods. This must precede placeOf, because deleting shifts the indexes.
    // The old row is gone even when the new one then finds no place.
    if (Input.ModelFloorType != TModelFloorType::mftNo)
        DeleteModelFloorRow(Input.ModelFloorType);
    const int index = placeOf(Input);
    if (index < 0)
        return index;
    const bool placedBySearch = Input.ItemType == TItemType::itObject || Input.ItemType == TItemType::itGroup;
    putFromBasisSet(true, index, Input);
    // Remembered only after the insert, when the row exists. Methods and group objects are placed
    // by owner, not by ID, so they cannot serve as a starting point for the next search.
    if (m_orderedAdds && placedBySearch) {
        m_lastPlaced = m_rows[std::size_t(index)];
        m_lastPlacedIndex = index;
    }
    return index;
}

void TCalcElements::PutElementFromBasisSet(bool Insert, int Index, TElementInput Input)
{
    putFromBasisSet(Insert, Index, Input);
}

// Lets the model fill in the basis values, then stores the row. The argument is changed and moved
// from. Without a model the input is stored just as it came.
void TCalcElements::putFromBasisSet(bool Insert, int Index, TElementInput &in)
{
    if (!m_model)
        return putElement(Insert, Index, in);
    if (in.ItemType != TItemType::itMethod) {
        m_model->LookupObjectTimeOf(in);
        return putElement(Insert, Index, in);
    }
    TBasisSetItem item = TakeLookupItem(in);
    // A method is looked up by two texts, its owner's ID and its own, so the owner row must be in
    // the list and carry its final ID by now. The time is written straight into the input, the
    // other values through the item.
    m_model->LookupObjectMethodTime(in.ObjectType, GetIDTextOfOID(in.RelationIndex), in.IDText, item, in.Time);
    PutLookupItem(std::move(item), in);
    in.UnitText.clear(); // a method row shows no unit
    putElement(Insert, Index, in);
}

void TCalcElements::PutElement(bool Insert, int Index, TElementInput Input) { putElement(Insert, Index, Input); }

// Inserts a new row at Index, which may equal Count() to append, or rewrites the row there. An
// index out of range changes nothing. A rewrite keeps the row's position, even under a new ID, and
// its old results until the row is calculated again.
void TCalcElements::putElement(bool Insert, int Index, TElementInput &Input)
{
    TCalcElement *row = nullptr;
    if (!Insert)
        m_lastPlaced = nullptr; // a row rewritten may be one the last search passed
    if (Insert) {
        if (Index < 0 || Index > Count())
            return;
        // The range test has to come first: newRowToPut takes a row from the pool, and nothing
        // would put it back if the insert did not happen.
        row = *m_rows.insert(m_rows.begin() + Index, newRowToPut());
    } else if (!(row = GetElement(Index))) {
        return;
    }
    QString freq = std::move(Input.GlobalFreqText);
    // Assigns only the TElementFields part, so the row keeps its owner, results, priority and
    // hints. The frequency text was taken out before, because it is set below together with its
    // count and kind.
    static_cast<TElementFields &>(*row) = std::move(static_cast<TElementFields &>(Input));
    // A count or kind already known is taken over without parsing. Only a text that comes with
    // neither is parsed, as for an input that was filled by hand.
    if (Input.GlobalFreqKind != FK::fptNoPeriodType || Input.GlobalFreqCount != 0 || freq.isEmpty())
        row->SetGlobalFreq(std::move(freq), Input.GlobalFreqCount, Input.GlobalFreqKind);
    else
        row->SetGlobalFreqText(freq);
    // m_floorPos holds the OID of the floor row, not its index, so inserting or removing rows does
    // not invalidate it. AddFloorMethod uses it as the owner of the floor methods.
    if (row->ModelFloorType == TModelFloorType::mftFloor)
        m_floorPos = row->OID;
}

// --- Model floor -----------------------------------------------------------------------------------

int TCalcElements::AddModelFloor(const QString &IDText, TDBType DBType)
{
    // Must run before m_newRecCounter is read as the OID further down, so that the row gets the id
    // of this record and not of the one before.
    NextNewRecID();
    TElementInput in;
    in.DBType = DBType;
    in.ItemType = TItemType::itObject;
    in.ModelFloorType = TModelFloorType::mftFloor;
    in.LocPeriodType = PT::ptPeriod1;
    in.ParameterA = TParameterType::ptAreaBased;
    in.IDText = IDText;
    in.Locked = true;
    in.New = true;
    in.RelationIndex = 0;
    in.OID = m_newRecCounter;
    in.PlanType = TPlanType::ptAllPlanTypes;
    in.ObjectType = TObjectType::otFloor;
    const int index = AddElement(in);
    // putElement has already stored the OID if the row was placed. Setting it here again also
    // covers the failed case with -1, which makes AddFloorMethod refuse to add methods.
    m_floorPos = index >= 0 ? in.OID : -1;
    return index;
}

int TCalcElements::AddFloorMethod(TModelFloorType Type, const QString &IDText, TDBType DBType)
{
    const int v = Ord(Type);
    // A floor method needs its owner, so AddModelFloor has to come first. The floor row's own type
    // and mftNo are not methods and are turned away as well.
    if (m_floorPos == -1 || v < Ord(TModelFloorType::mftNormalMet1P1))
        return -1;
    PT period = PT::ptPeriod1;
    FK kind = FK::fptNoPeriodType;
    if (v <= Ord(TModelFloorType::mftTrimMet2P3)) {
        static constexpr FK kinds[] = {FK::fptWeeklyLight, FK::fptWeeklyThorough, FK::fptTrim};
        // Period and kind are read from the ordinal: up to mftTrimMet2P3 there are six types per
        // period, in pairs per kind. For v = 11, (11 - 2) / 6 = 1 gives period type 3, and (11 -
        // 2) % 6 / 2 = 1 gives fptWeeklyThorough. Reordering the enum would break this.
        period = EnumValue<PT>(1 + 2 * ((v - 2) / 6));
        kind = kinds[(v - 2) % 6 / 2];
    } else {
        static constexpr FK kinds[] = {FK::fptPeriodic1, FK::fptPeriodic2, FK::fptSpring};
        // From 20 on again two types share a kind: 20 and 21 are fptPeriodic1, 22 and 23
        // fptPeriodic2, 24 and 25 fptSpring. The period stays ptPeriod1, which CalcElement does
        // not look at for these kinds.
        kind = kinds[(v - 20) / 2];
    }
    NextNewRecID();
    TElementInput in;
    in.DBType = DBType;
    in.ItemType = TItemType::itMethod;
    in.ModelFloorType = Type;
    in.LocPeriodType = period;
    in.LocFreqPeriodType = kind;
    in.UseLocalFreq = true;
    in.LockedAmountFactor = true;
    in.IDText = IDText;
    in.Locked = true;
    in.New = true;
    in.RelationIndex = m_floorPos;
    in.OID = m_newRecCounter;
    in.PlanType = m_model ? m_model->GetSelectedPlanType() : TPlanType::ptAllPlanTypes;
    in.ObjectType = TObjectType::otFloor;
    const int index = AddElement(in);
    // A method that found no place has index -1, which CalcElementAt ignores.
    CalcElementAt(index);
    return index;
}

void TCalcElements::DeleteModelFloorRow(TModelFloorType Type)
{
    if (const int index = IndexOfModelFloor(Type); index >= 0)
        DeleteElement(index);
    // Also forgotten when no floor row was found, so that no floor method can be added to an owner
    // that does not exist.
    if (Type == TModelFloorType::mftFloor)
        m_floorPos = -1;
}

// The comparison is exact, including case. A missing row counts as empty text, so any ID is a
// change for it and an empty one is not.
bool TCalcElements::ModelFloorIDChanged(TModelFloorType Type, const QString &Text) const
{
    return Text != GetModelFloorIDText(Type);
}

QString TCalcElements::GetModelFloorIDText(TModelFloorType Type) const
{
    const TCalcElement *row = GetElement(IndexOfModelFloor(Type));
    return row ? row->IDText : QString();
}

// --- Deleting --------------------------------------------------------------------------------------

void TCalcElements::DeleteElement(int Index)
{
    const TCalcElement *row = GetElement(Index);
    if (!row)
        return;
    // Copied before anything is removed, since the row object goes back to the pool.
    const std::int32_t oid = row->OID;
    // The dependent rows go first, found by their RelationIndex and walked from the end so that a
    // removal does not shift rows still to be visited. When one stood above the row, Index moves
    // up with it: from 5, a removal at 3 makes it 4, one at 7 leaves it.
    for (int i = Count() - 1; i >= 0; --i)
        if (i != Index && m_rows[std::size_t(i)]->RelationIndex == oid) {
            RemoveRow(i);
            if (i < Index)
                --Index;
        }
    // Has to precede RemoveRow, because it reads the row at Index. Only this row is put on the
    // list of deleted rows, not the dependent rows removed above.
    RememberDeleted(Index);
    RemoveRow(Index);
}

void TCalcElements::RemoveRow(int Index)
{
    // Removing a row shifts indexes and may hit the remembered row itself, so the next ordered add
    // has to search from its header again.
    m_lastPlaced = nullptr;
    if (Index >= 0 && Index < Count()) {
        // The row goes back to the pool instead of being freed. Dependent rows and the list of
        // deleted rows are not handled here; that is up to DeleteElement.
        m_spareRows.push_back(m_rows[std::size_t(Index)]);
        m_rows.erase(m_rows.begin() + Index);
    }
}

void TCalcElements::DeleteElementsOfDBType(TDBType DBType)
{
    // Walked from the end so that removing a row does not skip the next one. These rows are
    // dropped without an entry in m_deleted, unlike a row removed through DeleteElement.
    for (int i = Count() - 1; i >= 0; --i) {
        const TCalcElement &row = *m_rows[std::size_t(i)];
        if (row.DBType == DBType && Ord(row.ItemType) >= 1 && Ord(row.ItemType) <= 4)
            RemoveRow(i);
    }
}

void TCalcElements::SetLockedOfDBType(TDBType DBType, bool Value)
{
    for (auto &row : m_rows)
        if (row->DBType == DBType)
            row->Locked = Value;
}

void TCalcElements::RememberDeleted(int Index)
{
    // Rows still marked New are left out of the list; for the others, database type, OID and
    // object type are kept.
    if (const TCalcElement *row = GetElement(Index); row && !row->New)
        m_deleted.push_back({row->DBType, row->OID, row->ObjectType});
}

void TCalcElements::ForgetDeleted(int ListIndex)
{
    if (ListIndex >= 0 && ListIndex < int(m_deleted.size()))
        m_deleted.erase(m_deleted.begin() + ListIndex);
}

// --- Lookups ---------------------------------------------------------------------------------------

int TCalcElements::IndexOfOID(std::int32_t OID) const
{
    // The first match from the top wins. The search is linear, so callers that need several values
    // of an owner should look it up once, as GetRowInputs does.
    for (int i = 0; i < Count(); ++i)
        if (m_rows[std::size_t(i)]->OID == OID)
            return i;
    return -1;
}

TCalcElement *TCalcElements::FindElementByOID(std::int32_t OID) const { return GetElement(IndexOfOID(OID)); }

std::int32_t TCalcElements::OIDAt(int Index) const
{
    const TCalcElement *row = GetElement(Index);
    return row ? row->OID : -1;
}

int TCalcElements::IndexOfModelFloor(TModelFloorType Type) const
{
    for (int i = 0; i < Count(); ++i)
        if (m_rows[std::size_t(i)]->ModelFloorType == Type)
            return i;
    return -1;
}

QString TCalcElements::GetIDTextOfOID(std::int32_t OID) const
{
    const TCalcElement *row = FindElementByOID(OID);
    return row ? row->IDText : QString();
}

// --- Amounts ---------------------------------------------------------------------------------------

double TCalcElements::GetAmount(int Index) const
{
    const TCalcElement *row = GetElement(Index);
    // The owner is searched only for methods and group objects; an object or group gets its amount
    // from its own fields.
    return row ? rowAmount(*row, isOwned(*row) ? ownerIndex(Index) : -1) : 0;
}

bool TCalcElements::isOwned(const TCalcElement &Row)
{
    return Row.ItemType == TItemType::itMethod || Row.ItemType == TItemType::itGrpObj;
}

// An object or group calculates its own amount, a method takes that of its owner, and a group
// object multiplies its own with that of its group. With a group of 4 and a group object of 2, the
// group object counts 8 and a method below it also 8. Owner is the index found by ownerIndex;
// without one the amount is 0.
double TCalcElements::rowAmount(const TCalcElement &Row, int Owner) const
{
    switch (Row.ItemType) {
    case TItemType::itObject:
    case TItemType::itGroup:
        return CalcAmount(Row.ParameterA, Row.ParameterB, Row.Amount, Row.RoundType);
    case TItemType::itMethod:
        return Owner >= 0 ? GetAmount(Owner) : 0;
    case TItemType::itGrpObj:
        return Owner >= 0 ? CalcAmount(Row.ParameterA, Row.ParameterB, Row.Amount, Row.RoundType) * GetAmount(Owner)
                          : 0;
    default:
        return 0;
    }
}

int TCalcElements::ownerIndex(int Index) const
{
    // Searches upwards from the row, then downwards, and so finds the nearest row above with the
    // OID.
    const TCalcElement *row = GetElement(Index);
    if (!row)
        return -1;
    // The owner comes before its methods and group objects: look there first.
    const std::int32_t oid = row->RelationIndex;
    for (int i = Index - 1; i >= 0; --i)
        if (m_rows[std::size_t(i)]->OID == oid)
            return i;
    for (int i = Index + 1; i < Count(); ++i)
        if (m_rows[std::size_t(i)]->OID == oid)
            return i;
    return -1;
}

// The row whose parameters apply: the owner for a method or group object, else the row itself. It
// is nullptr when the row or the owner is missing, and the getters below then give false or
// ptAmount.
const TCalcElement *TCalcElements::parameterRow(int Index) const
{
    const TCalcElement *row = GetElement(Index);
    if (row && isOwned(*row))
        return GetElement(ownerIndex(Index));
    return row;
}

bool TCalcElements::GetLockedAmountFactor(int Index) const
{
    const TCalcElement *row = parameterRow(Index);
    return row && row->LockedAmountFactor;
}

TParameterType TCalcElements::GetParameterA(int Index) const
{
    const TCalcElement *row = parameterRow(Index);
    return row ? row->ParameterA : TParameterType::ptAmount;
}

TParameterType TCalcElements::GetParameterB(int Index) const
{
    const TCalcElement *row = parameterRow(Index);
    return row ? row->ParameterB : TParameterType::ptAmount;
}

// Gives CalcElementAt the same four values as GetAmount, GetLockedAmountFactor, GetParameterA and
// GetParameterB, but with one owner search for all of them. A change to one of those getters has
// to be made here too. A missing row gives the default inputs.
TCalcElements::TRowInputs TCalcElements::GetRowInputs(int Index) const
{
    TRowInputs inputs;
    const TCalcElement *row = GetElement(Index);
    if (!row)
        return inputs;
    const int owner = isOwned(*row) ? ownerIndex(Index) : -1;
    inputs.Amount = rowAmount(*row, owner);
    if (const TCalcElement *params = isOwned(*row) ? GetElement(owner) : row) {
        inputs.LockedAmountFactor = params->LockedAmountFactor;
        inputs.ParameterA = params->ParameterA;
        inputs.ParameterB = params->ParameterB;
    }
    return inputs;
}

// Looks up the model's value for a parameter type. Has tells a real 0 from "no such value": it is
// false without a model and for types not listed. With Shown set, the values passed through area,
// length and volume come in the display units, if the model has display formats.
double TCalcElements::modelValue(TParameterType Type, bool &Has, bool Shown) const
{
    Has = m_model != nullptr;
    if (!m_model)
        return 0;
    const TCalcModel &m = *m_model;
    const ICalcDisplayFormats *formats = Shown ? m.GetDisplayFormats() : nullptr;
    const auto area = [formats](double V) { return formats ? formats->AreaToShownUnit(V) : V; };
    const auto length = [formats](double V) { return formats ? formats->LengthToShownUnit(V) : V; };
    const auto volume = [formats](double V) { return formats ? formats->VolumeToShownUnit(V) : V; };
    const int t = Ord(Type);
    // The numbered parameters are ranges of consecutive enum values and are handled before the
    // switch. The fourth value from ptParameter11 on, for example, has offset 3 and reads
    // parameter 3 + 11 = 14.
    if (t >= Ord(TParameterType::ptParameter1) && t <= Ord(TParameterType::ptParameter10))
        return m.GetParamValue(t - Ord(TParameterType::ptParameter1) + 1);
    if (t >= Ord(TParameterType::ptParameter11) && t <= Ord(TParameterType::ptParameter11) + 9)
        return m.GetParamValue(t - Ord(TParameterType::ptParameter11) + 11);
    if (t >= Ord(TParameterType::ptWPParameter1) && t <= Ord(TParameterType::ptWPParameter1) + 8)
        return m.GetWPParamValue(t - Ord(TParameterType::ptWPParameter1) + 1);
    using P = TParameterType;
    switch (Type) {
    case P::ptAreaBased: return area(m.GetAreaNetto());
    case P::ptCircumBased: return length(m.GetCircumference());
    case P::ptLevelAmount: return m.GetLevelAmount();
    case P::ptLevelAmountWTime: return m.GetLevelAmountWTime();
    case P::ptLevelAreaWTime: return m.GetLevelAreaWTime();
    case P::ptLevelCircumWTime: return m.GetLevelCircumWTime();
    case P::ptPersons: return m.GetParamPersonsValue();
    case P::ptWindows: return m.GetWPAmount();
    case P::ptWindowsArea: return area(m.GetWPArea());
    case P::ptWindowsCurcumference: return length(m.GetWPCircumference());
    case P::ptSmallSizePane: return m.GetWPSmallPanes();
    case P::ptNormalSizePane: return m.GetWPNormalPanes();
    case P::ptLargeSizePane: return m.GetWPLargePanes();
    case P::ptHeightBased: return length(m.GetHeight());
    case P::ptVolumeBased: return volume(m.GetVolume());
    case P::ptWallSpaceBased: return area(m.GetWallSpace());
    case P::ptHeightBasedWTime: return length(m.GetLevelHeightWTime());
    case P::ptVolumeBasedWTime: return volume(m.GetLevelVolumeWTime());
    case P::ptWallSpaceBasedWTime: return area(m.GetLevelWallSpaceWTime());
    case P::ptBuildingAmount: return m.GetBuildingAmount();
    case P::ptBuildingShifts: return m.GetBuildingShifts();
    case P::ptBuildingShiftsPlus: return m.GetBuildingShiftsPlus();
    case P::ptBuildingFloorAmount: return m.GetBuildingFloorAmount();
    case P::ptBuildingFloorShifts: return m.GetBuildingFloorShifts();
    case P::ptBuildingFloorShiftsPlus: return m.GetBuildingFloorShiftsPlus();
    default:
        Has = false;
        return 0;
    }
}

// Multiplies Amount by the values of the two parameters and rounds the product once at the end. An
// amount of 0.5 with an area of 120 and 3 persons gives 180 before rounding. With ptAmount as
// ParameterA the amount stands alone and ParameterB is not looked at.
double TCalcElements::amountOf(TParameterType ParameterA, TParameterType ParameterB, double Amount,
                               TRoundType RoundType, bool Shown) const
{
    double v = Amount;
    if (ParameterA != TParameterType::ptAmount) {
        bool has = false;
        const double a = modelValue(ParameterA, has, Shown);
        // A first parameter without a value makes the whole amount 0, while a second one without a
        // value is left out of the product.
        v = has ? v * a : 0;
        if (ParameterB != TParameterType::ptAmount) {
            const double b = modelValue(ParameterB, has, Shown);
            if (has)
                v *= b;
        }
    }
    return TCalc::RoundByType(RoundType, v);
}

double TCalcElements::CalcAmount(TParameterType ParameterA, TParameterType ParameterB, double Amount,
                                 TRoundType RoundType) const
{
    return amountOf(ParameterA, ParameterB, Amount, RoundType, false);
}

double TCalcElements::CalcShownAmount(TParameterType ParameterA, TParameterType ParameterB, double Amount,
                                      TRoundType RoundType) const
{
    return amountOf(ParameterA, ParameterB, Amount, RoundType, true);
}

// Needs a model and an access object that allows it; if either is missing the figures count as not
// readable and are shown hidden.
bool TCalcElements::KeyFiguresReadable() const
{
    const IKeyFigureAccess *access = m_model ? m_model->GetKeyFigureAccess() : nullptr;
    return access && access->KeyFiguresReadable();
}

QString TCalcElements::GetShownTimeText(TPeriodType, double Value) const
{
    if (!KeyFiguresReadable())
        return ResourceString("[Hidden]");
    // m_model can be used without a test here, because KeyFiguresReadable is false without a
    // model.
    const ICalcDisplayFormats *formats = m_model->GetDisplayFormats();
    return formats ? formats->FormatTime(Value, m_model->GetShownDBTime()) : QString::number(Value);
}

QString TCalcElements::GetShownCostText(TPeriodType, double Value) const
{
    if (!KeyFiguresReadable())
        return ResourceString("[Hidden]");
    const ICalcDisplayFormats *formats = m_model->GetDisplayFormats();
    return formats ? formats->FormatCost(Value, m_model->GetShownDBTime()) : QString::number(Value);
}

int TCalcElements::GetTimeSetID(TObjectType ObjectType) const
{
    // 0 means no time set: there is no basis, or the type is not one of the seven with ordinals 1
    // to 7.
    TBasisSet *basis = m_model ? m_model->GetBasisSet() : nullptr;
    if (!basis || Ord(ObjectType) < 1 || Ord(ObjectType) > 7)
        return 0;
    return basis->GetTimeID(ObjectType);
}

namespace {

// The place of an object type's section among the rows; 100 for a type without section. The rows'
// walks ask it of every row: the places by type come from a table made from SectionOrder.
constexpr int kNoSection = 100;
constexpr auto kSectionRanks = [] {
    // Filled while compiling, so a section type with an ordinal above 7 would be a compile error.
    // Ranks start at 1: the floor has 1, the wall 3, the outdoor section 7.
    std::array<int, 8> ranks{};
    ranks.fill(kNoSection);
    for (std::size_t i = 0; i < SectionOrder.size(); ++i)
        ranks[std::size_t(Ord(SectionOrder[i]))] = int(i) + 1;
    return ranks;
}();
int sectionRank(TObjectType T)
{
    const auto t = std::size_t(Ord(T));
    return t < kSectionRanks.size() ? kSectionRanks[t] : kNoSection;
}

} // namespace

// Tells a walk over the rows when it can stop. For the wall (3) a ceiling row (4) is past and an
// inventory row (2) is not. A row type without section is past every section, and for otAllObjects
// no row is past.
bool TCalcElements::IsPastObjectType(TObjectType RowType, TObjectType Requested)
{
    if (Requested == TObjectType::otAllObjects)
        return false;
    return sectionRank(RowType) > sectionRank(Requested);
}

QString TCalcElements::GetObjectTypeHeader(TObjectType ObjectType)
{
    switch (ObjectType) {
    case TObjectType::otInventory: return ResourceString("INVENTORY");
    // The design-time caption, in capitals as the other headings (without a catalogue: "FLOOR_X").
    case TObjectType::otFloor: return ResourceString("Floor_x").toUpper();
    case TObjectType::otWall: return ResourceString("WALL");
    case TObjectType::otCeiling: return ResourceString("CEILING");
    case TObjectType::otSuppTime: return ResourceString("SUPPLEMENTARY TIME");
    case TObjectType::otWindow: return ResourceString("WINDOW");
    case TObjectType::otOutdoor: return ResourceString("OUTDOOR");
    default: return QStringLiteral("ERROR!");
    }
}

// --- Sums and maxima -------------------------------------------------------------------------------

namespace {
bool planPasses(TPlanType Requested, TPlanType Row, bool Costs)
{
    // Times and costs differ in one case: a request for ptNoPlanType takes all rows for times, but
    // for costs only those of no plan type or of all plan types.
    const bool all = Costs ? Requested == TPlanType::ptAllPlanTypes
                           : Requested == TPlanType::ptNoPlanType || Requested == TPlanType::ptAllPlanTypes;
    return all || Row == TPlanType::ptNoPlanType || Row == TPlanType::ptAllPlanTypes || Row == Requested;
}
} // namespace

double TCalcElements::periodSum(TPeriodType PeriodType, TObjectType ObjectType, TPlanType PlanType, TWorkType WorkType,
                                bool Costs) const
{
    // An object type that does not have the work type gives 0 without a walk over the rows.
    if (!TSFObjFuncs::ObjectTypeHasWorkType(Ord(ObjectType), Ord(WorkType)))
        return 0;
    double sum = 0;
    for (const auto &row : m_rows) {
        // The rows stand in section order, so none of the requested type can follow. Without that
        // order the sum would miss rows.
        if (IsPastObjectType(row->ObjectType, ObjectType))
            break;
        if ((ObjectType == TObjectType::otAllObjects || row->ObjectType == ObjectType) &&
            (WorkType == TWorkType::wtAllTypes || row->WorkType == WorkType) && planPasses(PlanType, row->PlanType, Costs))
            sum += Costs ? row->GetCost(Ord(PeriodType)) : row->GetTime(Ord(PeriodType));
    }
    return sum;
}

double TCalcElements::GetPeriodTimeSum(TPeriodType PeriodType, TObjectType ObjectType, TPlanType PlanType,
                                       TWorkType WorkType) const
{
    double sum = periodSum(PeriodType, ObjectType, PlanType, WorkType, false);
    // Time sums are passed through NearZeroSetToZero before they are returned; cost sums are
    // returned as added up.
    NearZeroSetToZero(sum);
    return sum;
}

double TCalcElements::GetPeriodCostSum(TPeriodType PeriodType, TObjectType ObjectType, TPlanType PlanType,
                                       TWorkType WorkType) const
{
    return periodSum(PeriodType, ObjectType, PlanType, WorkType, true);
}

double TCalcElements::GetMaxAvgDailyFactor(TPeriodType PeriodType, TObjectType ObjectType, TWorkType WorkType) const
{
    if (!TSFObjFuncs::ObjectTypeHasWorkType(Ord(ObjectType), Ord(WorkType)))
        return 0;
    // The largest factor of the rows that match, with the weekly light and weekly thorough maxima
    // kept apart for the rule at the end.
    double m = 0, light = 0, thorough = 0;
    for (const auto &row : m_rows) {
        if (IsPastObjectType(row->ObjectType, ObjectType))
            break;
        if ((ObjectType != TObjectType::otAllObjects && row->ObjectType != ObjectType) ||
            (WorkType != TWorkType::wtAllTypes && row->WorkType != WorkType))
            continue;
        const double f = row->GetAvgDailyFactor(Ord(PeriodType));
        m = std::max(m, f);
        if (Ord(row->ItemType) >= 1 && Ord(row->ItemType) <= 4) {
            const TFreqPeriodType kind = row->GetFreqPeriodTypeConnection();
            if (kind == FK::fptWeeklyLight)
                light = std::max(light, f);
            else if (kind == FK::fptWeeklyThorough)
                thorough = std::max(thorough, f);
        }
    }
    // From 1 on the single maximum stands. Below that, the light and thorough maxima are added if
    // that is more: light 0.6 and thorough 0.2 give 0.8 instead of 0.6. With a maximum of 1.2 the
    // result stays 1.2.
    if (m >= 1)
        return m;
    return light + thorough > m ? light + thorough : m;
}

std::vector<double> TCalcElements::GetMaxAvgDailyFactors(const std::vector<TFactorKey> &Keys) const
{
    // A sum's factor walks the rows once per sum, so a model with many sums would walk them many
    // times: here every row is read once and passes its factors to the keys it counts for (its
    // own object and work type and the "all" of each). The maxima and the rule that ends them are
    // those of GetMaxAvgDailyFactor, the section break included.
    constexpr int Objects = 8, Works = 12;
    struct TAcc { double Max = 0, Light = 0, Thorough = 0; };
    std::vector<double> result(Keys.size(), 0);
    std::vector<TAcc> acc(Keys.size());
    // The keys grouped by object and work type (counting sort), each with its period.
    std::array<int, Objects * Works + 1> first{};
    // One slot per pair of object and work type: object type 2 with work type 3 is slot 2 * 12 + 3
    // = 27.
    const auto slotOf = [](TObjectType O, TWorkType W) { return Ord(O) * Works + Ord(W); };
    const auto inRange = [](const TFactorKey &K) {
        return Ord(K.ObjectType) >= 0 && Ord(K.ObjectType) < Objects && Ord(K.WorkType) >= 0 && Ord(K.WorkType) < Works;
    };
    // Whether an object type has a work type, asked once per pair.
    std::array<signed char, Objects * Works> has;
    has.fill(-1);
    // A key that does not count is put in no group, so its accumulator stays empty and its result
    // 0, as in GetMaxAvgDailyFactor. In the table, -1 means not asked yet.
    const auto counts = [&](const TFactorKey &K) {
        if (!inRange(K))
            return false;
        signed char &h = has[std::size_t(slotOf(K.ObjectType, K.WorkType))];
        if (h < 0)
            h = TSFObjFuncs::ObjectTypeHasWorkType(Ord(K.ObjectType), Ord(K.WorkType)) ? 1 : 0;
        return h == 1;
    };
    // The periods 1-30 asked for: a factor of another period is 0.
    std::uint64_t asked = 0;
    for (const TFactorKey &k : Keys)
        if (counts(k)) {
            // Counted one place further on, so that the running sums below turn first[s] into the
            // start of slot s and first[s + 1] into its end. For keys in slots 5, 5 and 7 the
            // starts become 0 for slot 5, 2 for slot 7 and 3 for slot 8.
            ++first[std::size_t(slotOf(k.ObjectType, k.WorkType)) + 1];
            if (Ord(k.PeriodType) >= 1 && Ord(k.PeriodType) <= 30)
                asked |= std::uint64_t(1) << Ord(k.PeriodType);
        }
    for (std::size_t i = 1; i < first.size(); ++i)
        first[i] += first[i - 1];
    std::vector<int> grouped(std::size_t(first.back()));
    {
        // A copy serves as the moving write position, because first is still needed unchanged to
        // find the groups during the walk.
        std::array<int, Objects * Works + 1> next = first;
        for (std::size_t i = 0; i < Keys.size(); ++i)
            if (counts(Keys[i]))
                grouped[std::size_t(next[std::size_t(slotOf(Keys[i].ObjectType, Keys[i].WorkType))]++)] = int(i);
    }
    // The walk for a requested object type ends at its first row past the type's section: a row is
    // past it once any row up to it is, so the highest section rank met so far tells, in the one
    // walk over the rows.
    const int n = int(m_rows.size());
    std::array<int, Objects> rankOf{};
    // Place 0 stands for all object types and has no section; pass does not compare ranks for it.
    for (int o = 1; o < Objects; ++o)
        rankOf[std::size_t(o)] = sectionRank(TObjectType(o));
    int highestRank = 0;
    for (int i = 0; i < n; ++i) {
        const TCalcElement &row = *m_rows[std::size_t(i)];
        // Must stay ahead of the skip below: a row without factors can still be the one that ends
        // the walk for an object type.
        highestRank = std::max(highestRank, sectionRank(row.ObjectType));
        // The maxima start at 0: a row without a factor above 0 in a period asked for leaves them.
        bool raises = false;
        // bits &= bits - 1 clears the lowest bit set, so each period asked for is tested once,
        // until one factor above 0 is found. The mask holds only bits 1 to 30, so the index stays
        // within the array.
        for (std::uint64_t bits = asked; bits != 0 && !raises; bits &= bits - 1)
            raises = row.AvgDailyFactors[std::size_t(std::countr_zero(bits))] > 0;
        if (!raises)
            continue;
        const int o = Ord(row.ObjectType), w = Ord(row.WorkType);
        const bool counted = Ord(row.ItemType) >= 1 && Ord(row.ItemType) <= 4;
        const TFreqPeriodType kind = counted ? row.GetFreqPeriodTypeConnection() : TFreqPeriodType();
        const bool light = counted && kind == FK::fptWeeklyLight, thorough = counted && kind == FK::fptWeeklyThorough;
        // Passes the row's factors to all keys of one slot. The rank test takes the place of the
        // break in GetMaxAvgDailyFactor: once a later section has been met, no row counts for O
        // any more, not even one of that type. Types outside the table have no keys and are
        // skipped.
        const auto pass = [&](int O, int W) {
            if (O < 0 || O >= Objects || W < 0 || W >= Works || (O != 0 && highestRank > rankOf[std::size_t(O)]))
                return;
            const int slot = O * Works + W;
            for (int g = first[std::size_t(slot)]; g < first[std::size_t(slot) + 1]; ++g) {
                const int k = grouped[std::size_t(g)];
                TAcc &a = acc[std::size_t(k)];
                const double f = row.GetAvgDailyFactor(Ord(Keys[std::size_t(k)].PeriodType));
                a.Max = std::max(a.Max, f);
                if (light)
                    a.Light = std::max(a.Light, f);
                else if (thorough)
                    a.Thorough = std::max(a.Thorough, f);
            }
        };
        // A row of the "all" types meets its keys twice; a maximum does not mind.
        for (int O : {o, 0})
            for (int W : {w, 0})
                pass(O, W);
    }
    for (std::size_t k = 0; k < Keys.size(); ++k) {
        const TAcc &a = acc[k];
        // The same closing rule as in GetMaxAvgDailyFactor; the two must be changed together.
        result[k] = a.Max >= 1 ? a.Max : (a.Light + a.Thorough > a.Max ? a.Light + a.Thorough : a.Max);
    }
    return result;
}

// --- Calculation -----------------------------------------------------------------------------------

void TCalcElements::CalcAll()
{
    // From the top down, which matters for the model floor: its amount becomes 1 only when its own
    // row is calculated, and its methods further down read that amount.
    for (int i = 0; i < Count(); ++i)
        CalcElementAt(i);
}

void TCalcElements::CalcElementAt(int Index)
{
    TCalcElement *row = GetElement(Index);
    if (!row)
        return;
    if (Ord(row->ItemType) >= 1 && Ord(row->ItemType) <= 4) {
        // The floor row always counts once. It has to be set before GetRowInputs, which calculates
        // from the stored amount.
        if (row->ModelFloorType == TModelFloorType::mftFloor)
            row->Amount = 1;
        // Inputs that may belong to the owner are gathered here, so CalcElement itself never has
        // to search for another row.
        const TRowInputs inputs = GetRowInputs(Index);
        CalcElement(inputs.LockedAmountFactor, inputs.ParameterA, inputs.Amount, inputs.ParameterB, *row);
    } else {
        ClearResults(*row);
    }
}

// Clears calculated values only; the unit time Time, the unit cost Cost and all inputs of the row
// stay.
void TCalcElements::ClearResults(TCalcElement &Row)
{
    Row.Times.fill(0);
    Row.Costs.fill(0);
    Row.AvgDailyFactors.fill(0);
}

// Works in stages: settle the kind and count, ask the model for the occurrences per period state,
// clear the periods that do not apply, then turn occurrences into times and costs. Until the
// multiplication by unit further down, Times holds occurrences, not times.
void TCalcElements::CalcElement(bool LockedAmountFactor, TParameterType ParameterA, double Amount,
                                TParameterType /*ParameterB: not in the occurrences*/, TCalcElement &Row)
{
    // Times and factors are filled in here and there below; the costs are written whole.
    Row.Times.fill(0);
    Row.AvgDailyFactors.fill(0);
    // An inactive or missing model gives no results. The costs are cleared here because the code
    // that normally overwrites them is not reached.
    if (!m_model || m_model->GetInActive()) {
        Row.Costs.fill(0);
        return;
    }
    const TCalcModel &m = *m_model;
    const TObjectType objectType = Row.ObjectType;
    const TWorkType workType = Row.WorkType;
    const TModelFloorType floorType = Row.ModelFloorType;
    // 0 means that no period is fixed, and the row then counts in each of the states 1, 3 and 5.
    const int c = Ord(Row.GetFreqPeriodConnection());
    std::int32_t count = 0;
    TFreqPeriodType kind = FK::fptNoPeriodType;
    Row.GetFreqValues(count, kind);
    double f = count;

    // Rare frequencies move to periodic or spring cleaning.
    if (floorType == TModelFloorType::mftNo &&
        (m.GetSplitFactorPeriodic1() != 0 || m.GetSplitFactorPeriodic2() != 0 || m.GetSplitFactorSpringClean() != 0)) {
        // Tested from the rarest limit upwards; a limit of 0 is never met because d is above 0.
        // With limits 0.01, 0.02 and 0.05, d = 0.015 becomes fptPeriodic2, and a rounds factor of
        // 0.3 then gives f = 0.3 / 0.015 = 20. Without a match, kind and f stay as they were.
        const double d = m.GetDailyFrequency(kind, f);
        if (d > 0) {
            if (d <= m.GetSplitFactorSpringClean()) {
                kind = FK::fptSpring;
                f = TCalc::SafeDivide(m.GetRoundsPerYearFactorSpringClean(), d);
            } else if (d <= m.GetSplitFactorPeriodic2()) {
                kind = FK::fptPeriodic2;
                f = TCalc::SafeDivide(m.GetRoundsPerYearFactorPeriodic2(), d);
            } else if (d <= m.GetSplitFactorPeriodic1()) {
                kind = FK::fptPeriodic1;
                f = TCalc::SafeDivide(m.GetRoundsPerYearFactorPeriodic1(), d);
            }
        }
    }

    auto &times = Row.Times;
    auto &factors = Row.AvgDailyFactors;
    // Asks the model about one period state. The return value counts for the state itself and
    // Extra for its trim period; Raw and RawExtra are the matching daily factors. The hint kept
    // per state belongs to this row, which is why a reused row has its hints reset.
    const auto occurrences = [&](int State, double &Extra, double &Raw, double &RawExtra) {
        const TCalcModel::TOccurrences v =
            m.RowOccurrences(kind, EnumValue<PT>(State), f, objectType, workType, ParameterA, LockedAmountFactor,
                             floorType, Row.m_occurrenceHints[std::size_t(State)]);
        Extra = v.Extra;
        Raw = v.Raw;
        RawExtra = v.RawExtra;
        return v.Occurrences;
    };
    const auto selected = [c](int State) { return c == 0 || c == State; };
    // Taken after the split above, so a row moved to periodic or spring cleaning is handled as
    // such from here on.
    const int k = Ord(kind);
    if (kind == FK::fptPeriodic1 || kind == FK::fptPeriodic2 || kind == FK::fptSpring) {
        // These kinds fill a single period and ignore the row's period connection.
        const int state = k; // 7, 8, 9 are the periodic states too
        double extra = 0, raw = 0, rawExtra = 0;
        times[std::size_t(state)] = occurrences(state, extra, raw, rawExtra);
        factors[std::size_t(state)] = raw;
    } else {
        const bool dailyAll = kind == FK::fptDailyThorough || kind == FK::fptDailyLight;
        // States 1, 3 and 5 are the main periods, and state + 1 is the trim period belonging to
        // each.
        for (int state : {1, 3, 5}) {
            if (dailyAll) {
                // For fptDailyThorough and fptDailyLight an ordinary row counts in all three
                // states, whatever its connection. A model floor row keeps to its own.
                if (floorType != TModelFloorType::mftNo && c != state)
                    continue;
            } else if (!selected(state)) {
                continue;
            }
            const auto s = std::size_t(state);
            double extra = 0, raw = 0, rawExtra = 0;
            const double value = occurrences(state, extra, raw, rawExtra);
            if (kind == FK::fptTrim || kind == FK::fptTrim1) {
                // A trim frequency gives time only in the trim period, so the state's own
                // occurrences are not used. Both factors are still recorded.
                times[s + 1] = extra;
                factors[s] = raw;
                factors[s + 1] = rawExtra;
            } else if (k >= Ord(FK::fptTrim2) && k <= Ord(FK::fptTrim8)) {
                // Subtracting 21 from the ordinal gives the trim round: ordinal 25 is round 4,
                // which in state 3 has period type 10 + 7 + 2 = 19. The trim factor goes to that
                // round instead of to state + 1.
                const auto r = std::size_t(trimRoundIndex(state, k - 21));
                times[r] = extra;
                factors[s] = raw;
                factors[r] = rawExtra;
            } else {
                times[s] = value;
                factors[s] = raw;
                // The trim factor is recorded for every remaining kind, but trim time only for the
                // daily kinds tested below.
                factors[s + 1] = rawExtra;
                if (kind == FK::fptDaily || kind == FK::fptDailyTrim || dailyAll)
                    times[s + 1] = extra;
            }
        }
        // In a work plan model a daily row without a fixed period also gets the two periodic
        // states and spring cleaning.
        if (kind == FK::fptDaily && c == 0 && m.IsWorkPlanModel())
            for (int state : {7, 8, 9}) {
                double extra = 0, raw = 0, rawExtra = 0;
                times[std::size_t(state)] = occurrences(state, extra, raw, rawExtra);
                factors[std::size_t(state)] = raw;
            }
        // Must follow the loop above, because it copies that loop's trim results to every standard
        // round the model has switched on. The states 1, 3 and 5 become the period numbers 1, 2
        // and 3 for GetDoStdTrim.
        if (kind == FK::fptTrim)
            for (int state : {1, 3, 5})
                if (selected(state))
                    for (int r = 2; r <= 8; ++r)
                        if (m.GetDoStdTrim(state / 2 + 1, r)) {
                            times[std::size_t(trimRoundIndex(state, r))] = times[std::size_t(state + 1)];
                            factors[std::size_t(trimRoundIndex(state, r))] = factors[std::size_t(state + 1)];
                        }
    }

    if (!m.GetIncludePeriodic1Calculation())
        times[7] = factors[7] = 0;
    if (!m.GetIncludePeriodic2Calculation())
        times[8] = factors[8] = 0;
    if (!m.GetIncludeSpringCleaningCalculation())
        times[9] = factors[9] = 0;
    // A row of another plan type than the model's has no results.
    if (Ord(m.GetPlanType()) >= Ord(TPlanType::ptPlanType0) && Row.PlanType != TPlanType::ptNoPlanType &&
        Row.PlanType != TPlanType::ptAllPlanTypes && Row.PlanType != m.GetPlanType()) {
        // The costs still hold the values of the last calculation at this point, so leaving early
        // has to clear them too.
        ClearResults(Row);
        return;
    }

    // The occurrences become times and the object's own cost is priced in straight passes over
    // all periods; the period types not calculated are then dropped, and the hourly rates added
    // to the periods with time.
    std::uint64_t dropped = ~m.GetCalcPeriodTypes().Bits();
    if (!m.GetCalcTrimBasedTime())
        dropped |= kTrimPeriodTypeBits;
    dropped &= kPeriodBits;
    // Time per occurrence for the whole amount: a unit time of 2 and an amount of 50 make 100, so
    // 0.2 occurrences give a time of 20.
    const double unit = Row.Time * Amount;
    auto &costs = Row.Costs;
    for (std::size_t i = 1; i <= 30; ++i)
        times[i] *= unit;
    if (m.GetCalcObjectAndMethodBasedCosts()) {
        const double rowCost = Row.Cost;
        // Priced by the daily factor, not by the time, so a row with a unit cost but no unit time
        // still has costs.
        for (std::size_t i = 1; i <= 30; ++i)
            costs[i] = rowCost * factors[i] * Amount;
    } else {
        costs.fill(0);
    }
    // Must come before the hourly rates: a dropped period has no time left and so gets no cost
    // from them either.
    for (std::uint64_t bits = dropped; bits != 0; bits &= bits - 1) {
        const auto i = std::size_t(std::countr_zero(bits));
        times[i] = factors[i] = costs[i] = 0;
    }
    const bool customer = m.GetCalcCustomerBasedCosts();
    const bool workPlan = m.GetCalcWorkPlanBasedCosts();
    const bool departments = m.GetCalcDepartmentBasedCosts();
    if (customer || workPlan || departments) {
        // Which periods have time differs from row to row: find them without a branch each.
        std::uint64_t timed = 0;
        for (std::size_t i = 1; i <= 30; ++i)
            timed |= std::uint64_t(times[i] != 0) << i;
        // Set up once per row for its object and work type, then asked only for the periods that
        // have time.
        const TCalcModel::THourlyRateRow rates(m, objectType, workType);
        for (; timed != 0; timed &= timed - 1) {
            const int p = std::countr_zero(timed);
            const auto i = std::size_t(p);
            const double t = times[i];
            const TCalcModel::THourlyRates rate = rates.PerCentiminute(p);
            double cost = costs[i];
            // Each kind of rate that is switched on is added to the object's own cost. With an own
            // cost of 5, a time of 20 and a customer rate of 0.5, the cost becomes 15.
            if (customer)
                cost += rate.Customer * t;
            if (workPlan)
                cost += rate.WorkPlan * t;
            if (departments)
                cost += rate.Departments * t;
            costs[i] = cost;
        }
    }

    // Must stay last: the hourly costs above are calculated from these times, even when the model
    // does not want the times themselves.
    if (!m.GetCalcObjectBasedTime())
        times.fill(0);
}

void TCalcElements::RefreshFromBasisSet(TObjectType ObjectType)
{
    if (!m_model)
        return;
    // Fetches the basis values again for the rows of one object type, or of all. Rows are updated
    // in place: ID, amount, local frequency and position stay.
    for (int i = 0; i < Count(); ++i) {
        TCalcElement &row = *m_rows[std::size_t(i)];
        if (IsPastObjectType(row.ObjectType, ObjectType))
            break;
        if (ObjectType != TObjectType::otAllObjects && row.ObjectType != ObjectType)
            continue;
        // Filled with the row's present values first, so that whatever a lookup does not write
        // goes back to the row unchanged.
        TBasisSetItem item;
        item.Name = row.NameText;
        item.UnitText = row.UnitText;
        item.Object = row.CustomObject;
        item.WorkType = row.WorkType;
        item.Cost = row.Cost;
        item.FreqText = row.GlobalFreqText;
        item.FreqCount = row.m_globalFreqCount;
        item.FreqKind = row.m_globalFreqKind;
        item.PeriodType = row.GlobalPeriodType;
        switch (row.ItemType) {
        case TItemType::itObject:
        case TItemType::itGroup:
        case TItemType::itGrpObj:
            m_model->LookupObjectTime(row.ObjectType, row.IDText, item, row.Time);
            // Only objects, groups and group objects take over the unit and the custom object; a
            // method keeps what it had.
            row.CustomObject = item.Object;
            row.UnitText = item.UnitText;
            break;
        case TItemType::itMethod:
            m_model->LookupObjectMethodTime(row.ObjectType, GetIDTextOfOID(row.RelationIndex), row.IDText, item,
                                            row.Time);
            break;
        default:
            break;
        }
        if (Ord(row.ItemType) >= Ord(TItemType::itObject) && Ord(row.ItemType) <= Ord(TItemType::itGrpObj)) {
            row.Cost = item.Cost;
            row.WorkType = item.WorkType;
            row.GlobalPeriodType = item.PeriodType;
            // Sets text, count and kind from the item in one call, so the text is not parsed
            // again.
            row.SetGlobalFreq(item.FreqText, item.FreqCount, item.FreqKind);
            row.NameText = item.Name;
        }
        // When the model does not calculate on change, the old results stay and the caller has to
        // calculate later.
        if (m_model->GetCalcOnChange())
            CalcElementAt(i);
    }
}


// --- Changes from the row editors ------------------------------------------------------------------

namespace {
// Every value of Row, so that a lookup that writes nothing keeps what the row had.
TElementInput inputOf(const TCalcElement &Row)
{
    TElementInput in;
    in.DBType = Row.DBType;
    in.ItemType = Row.ItemType;
    in.ObjectType = Row.ObjectType;
    in.PlanType = Row.PlanType;
    in.OID = Row.OID;
    in.RelationIndex = Row.RelationIndex;
    in.New = Row.New;
    in.Locked = Row.Locked;
    in.IDText = Row.IDText;
    in.NameText = Row.NameText;
    in.UnitText = Row.UnitText;
    in.Amount = Row.Amount;
    in.Formula = Row.Formula;
    in.LockedAmountFactor = Row.LockedAmountFactor;
    in.ParameterA = Row.ParameterA;
    in.ParameterB = Row.ParameterB;
    in.RoundType = Row.RoundType;
    in.UseLocalFreq = Row.UseLocalFreq;
    in.LocFreqMultiDiv = Row.LocFreqMultiDiv;
    in.LocFreqPeriodType = Row.LocFreqPeriodType;
    in.LocPeriodType = Row.LocPeriodType;
    in.GlobalFreqText = Row.GlobalFreqText;
    // With count and kind copied along, putElement takes them over and does not parse the text
    // again.
    in.GlobalFreqCount = Row.GetGlobalFreqCount();
    in.GlobalFreqKind = Row.GetGlobalFreqKind();
    in.GlobalPeriodType = Row.GlobalPeriodType;
    in.WorkType = Row.WorkType;
    in.Time = Row.Time;
    in.Cost = Row.Cost;
    in.ModelFloorType = Row.ModelFloorType;
    in.CustomObject = Row.CustomObject;
    return in;
}
} // namespace

void TCalcElements::ChangeElement(int Index, const QString &IDText, double Amount, bool LockedAmountFactor,
                                  TParameterType ParameterA, TParameterType ParameterB, TRoundType RoundType,
                                  TPlanType PlanType, bool UseLocalFreq, std::int32_t LocFreqMultiDiv,
                                  TFreqPeriodType LocFreqPeriodType, TPeriodType LocPeriodType)
{
    // An amount given without a formula empties the row's formula, so that the old one does not
    // stay behind with a number it did not produce.
    ChangeElementText(Index, IDText, Amount, QString(), LockedAmountFactor, ParameterA, ParameterB, RoundType,
                      PlanType, UseLocalFreq, LocFreqMultiDiv, LocFreqPeriodType, LocPeriodType);
}

void TCalcElements::ChangeElementText(int Index, const QString &IDText, double Amount, const QString &Formula,
                                      bool LockedAmountFactor, TParameterType ParameterA, TParameterType ParameterB,
                                      TRoundType RoundType, TPlanType PlanType, bool UseLocalFreq,
                                      std::int32_t LocFreqMultiDiv, TFreqPeriodType LocFreqPeriodType,
                                      TPeriodType LocPeriodType)
{
    const TCalcElement *row = GetElement(Index);
    if (!row)
        return;
    // Starts from a copy of the row, so its identity, names and basis values survive and only the
    // edited values are replaced. The copy is also needed because the row is overwritten by the
    // call at the end.
    TElementInput in = inputOf(*row);
    in.IDText = IDText;
    in.Amount = Amount;
    in.Formula = Formula;
    in.LockedAmountFactor = LockedAmountFactor;
    in.ParameterA = ParameterA;
    in.ParameterB = ParameterB;
    in.RoundType = RoundType;
    in.PlanType = PlanType;
    in.UseLocalFreq = UseLocalFreq;
    in.LocFreqMultiDiv = LocFreqMultiDiv;
    in.LocFreqPeriodType = LocFreqPeriodType;
    in.LocPeriodType = LocPeriodType;
    // Rewrites the row after a lookup under its new ID. The results are not calculated here, and
    // the row is not moved to where the new ID would sort.
    PutElementFromBasisSet(false, Index, in);
}

void TCalcElements::ChangeElementAndMethods(int Index, const QString &IDText, double Amount, const QString &Formula,
                                            bool LockedAmountFactor, TParameterType ParameterA,
                                            TParameterType ParameterB, TRoundType RoundType, TPlanType PlanType,
                                            bool UseLocalFreq, std::int32_t LocFreqMultiDiv,
                                            TFreqPeriodType LocFreqPeriodType, TPeriodType LocPeriodType)
{
    ChangeElementText(Index, IDText, Amount, Formula, LockedAmountFactor, ParameterA, ParameterB, RoundType, PlanType,
                      UseLocalFreq, LocFreqMultiDiv, LocFreqPeriodType, LocPeriodType);
    const TCalcElement *last = GetElement(Index);
    for (int j = Index + 1; last && last->ItemType == TItemType::itGrpObj && j < Count(); ++j) {
        // Written back with its own values, but the lookup may answer differently now: a method is
        // looked up by its owner's ID text, which the change above may have replaced.
        PutElementFromBasisSet(false, j, inputOf(*m_rows[std::size_t(j)]));
        last = m_rows[std::size_t(j)];
    }
}

} // namespace kv::calc
