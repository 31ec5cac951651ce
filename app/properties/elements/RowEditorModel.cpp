/*
 * Holds the steps both row editors share: resetting the common values, showing the looked-up Item,
 * and moving the local frequency, period and plan type between a row and the controls. The derived
 * editors fill Item in FillFromLookup and then call showLookup. The right to key figures decides
 * here what is shown and whether a global change gets a target.
 */
#include "app/properties/elements/RowEditorModel.h"

#include "app/calc/UCalcElements.h"
#include "app/calc/UCalcRoom.h"
#include "app/shell/StdFunctions.h"
#include "app/shell/bases/UserRights.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/Methods.h"

#include <typeinfo>

namespace kv::elements {

bool KeyFiguresReadable() { return TUserRights::MayRead(TRightArea::raKeyFigures); }
bool KeyFiguresWritable() { return TUserRights::MayWrite(TRightArea::raKeyFigures); }

TRowEditorModel::TRowEditorModel(calc::TCalcModel &Model, calc::TCalcElements &Elements, int Mode, bool Editable)
    : m_model(Model), m_elements(Elements), m_mode(Mode), m_editable(Editable)
{
    LocalPeriods = LocalPeriodChoices(m_model.GetPeriodProfile());
}

// The comparison is exact: a class derived from TCalcRoom would not count as a room model, as it
// would with dynamic_cast.
bool TRowEditorModel::IsRoomModel() const { return typeid(m_model) == typeid(calc::TCalcRoom); }

void TRowEditorModel::GlobalChangeStored()
{
    // The rows are refreshed first, then the editor's own Item is looked up again.
    m_elements.RefreshFromBasisSet(ObjectType);
    FillFromLookup();
}

void TRowEditorModel::resetCommon()
{
    Local.Clear();
    LocalPeriods = LocalPeriodChoices(m_model.GetPeriodProfile());
    LocalPeriod = 0;
    MarkedTimeSet = m_elements.GetTimeSetID(ObjectType);
    TimesEnabled = KeyFiguresReadable();
}

void TRowEditorModel::showLookup()
{
    GlobalPeriodText = m_model.GetPeriodProfile()
                           ? PeriodConnectionText(m_model.GetPeriodProfile(), Ord(Item.PeriodType))
                           : QString();
    GlobalFrequencyHint = FrequencyHint(Item.FreqCount, Item.FreqKind);
    const bool readable = KeyFiguresReadable();
    // Only the shown copies are zeroed; Item keeps the real times and cost.
    ShownTimes = readable ? Item.Times : std::array<double, 5>{};
    ShownCost = readable ? Item.Cost : 0;
    WorkTypeName = TSFObjFuncs::GetWorkTypeName(Ord(Item.WorkType));
}

void TRowEditorModel::loadLocal(const calc::TCalcElement &Row)
{
    Local.Load(Row.LocFreqMultiDiv, Row.LocFreqPeriodType, Row.UseLocalFreq);
    // LocalPeriods must already be filled. A period it does not contain leaves LocalPeriod
    // unchanged.
    if (const int period = IndexOfCode(LocalPeriods, Ord(Row.LocPeriodType)); period >= 0)
        LocalPeriod = period;
    PlanType = PlanTypeIndexOf(Row.PlanType);
}

TRowEditorModel::TLocalValues TRowEditorModel::localValues() const
{
    // Missing selections fall back to all plan types and to period code 0; Count and Kind start as
    // no frequency before Parsed receives them.
    TLocalValues values{EnumValue<TPlanType>(CodeAt(PlanTypeChoices(), PlanType, Ord(TPlanType::ptAllPlanTypes))),
                        EnumValue<TPeriodType>(CodeAt(LocalPeriods, LocalPeriod, 0)), 0,
                        TFreqPeriodType::fptNoPeriodType};
    Local.Parsed(values.Count, values.Kind);
    return values;
}

TGlobalChangeTarget TRowEditorModel::targetOf(TObjectMethod *Method) const
{
    TGlobalChangeTarget target;
    const TBasisSet *basis = m_model.GetBasisSet();
    TFreqProfile *profile = m_model.GetFreqProfile(ObjectType);
    // A profile with OID -1 is not treated as a real one. In each refused case Method stays
    // nullptr, which callers read as no change allowed.
    if (!Method || !KeyFiguresWritable() || !basis || !basis->ObjectSet(ObjectType) || !profile ||
        profile->GetOID() == -1)
        return target;
    target.Method = Method;
    target.Frequency = Method->GetTObjectFreqList()->FindItem(profile);
    target.PeriodProfile = m_model.GetPeriodProfile();
    return target;
}

} // namespace kv::elements
