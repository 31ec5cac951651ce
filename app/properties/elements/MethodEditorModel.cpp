#include "app/properties/elements/MethodEditorModel.h"

#include "app/calc/RoomElementListParts.h"
#include "app/calc/UCalcElements.h"
#include "app/calc/UCalcRoom.h"
#include "app/shell/StdFunctions.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"

#include <typeinfo>

namespace kv::elements {

using IT = TItemType;

TRoomElementMethodModel::TRoomElementMethodModel(calc::TCalcModel &Model, calc::TCalcElements &Elements, int Mode,
                                                 bool Editable)
    : m_model(Model), m_elements(Elements), m_mode(Mode), m_editable(Editable)
{
    LocalPeriods = LocalPeriodChoices(m_model.GetPeriodProfile());
}

bool TRoomElementMethodModel::IsRoomModel() const { return typeid(m_model) == typeid(calc::TCalcRoom); }

void TRoomElementMethodModel::ClearFields()
{
    OwnerID.clear();
    OwnerName.clear();
    MethodID.clear();
    Item = calc::TBasisSetItem{};
    Local.Clear();
    LocalPeriods = LocalPeriodChoices(m_model.GetPeriodProfile());
    LocalPeriod = 0;
    MarkedTimeSet = m_elements.GetTimeSetID(ObjectType);
    TimesEnabled = KeyFiguresReadable();
}

void TRoomElementMethodModel::LoadOwnerObject(int Index)
{
    m_owner = nullptr;
    Methods.clear();
    int at = Index;
    while (at >= 0 && m_elements.GetElement(at) && m_elements.GetElement(at)->ItemType == IT::itMethod)
        --at;
    const calc::TCalcElement *row = m_elements.GetElement(at);
    if (!row || (row->ItemType != IT::itObject && row->ItemType != IT::itGroup && row->ItemType != IT::itGrpObj))
        return;
    OwnerID = row->IDText;
    OwnerName = row->NameText;
    const TBasisSet *basis = m_model.GetBasisSet();
    if (!basis || !basis->ObjectSet(row->ObjectType))
        return;
    calc::TBasisSetItem item;
    if (!m_model.LookupObject(row->ObjectType, row->IDText, item) || !item.Object)
        return;
    m_owner = item.Object;
    TObjectMethodList *methods = m_owner->GetObjectMethodList();
    const int n = methods ? methods->GetCount() : 0;
    for (int i = 0; i < n; ++i) {
        TObjectMethod *om = methods->GetItems(i);
        const TMethod *method = om ? om->GetMethod() : nullptr;
        if (om && !(method && method->IsBaseMethod()) && !IsBaseMethodID(om->GetUserID()))
            Methods.push_back(om);
    }
}

void TRoomElementMethodModel::LoadElement()
{
    const calc::TCalcElement *e = m_elements.GetElement(ElementIndex);
    if (!e)
        return;
    SetMethodID(e->IDText);
    Local.Load(e->LocFreqMultiDiv, e->LocFreqPeriodType, e->UseLocalFreq);
    if (const int period = IndexOfCode(LocalPeriods, Ord(e->LocPeriodType)); period >= 0)
        LocalPeriod = period;
    PlanType = PlanTypeIndexOf(e->PlanType);
}

void TRoomElementMethodModel::SetMethodID(const QString &Value)
{
    MethodID = Value;
    FillFromLookup();
}

void TRoomElementMethodModel::FillFromLookup()
{
    Item = calc::TBasisSetItem{};
    m_model.LookupObjectMethod(ObjectType, OwnerID, MethodID.toUpper(), Item);
    GlobalPeriodText = PeriodConnectionText(m_model.GetPeriodProfile(), Ord(Item.PeriodType));
    GlobalFrequencyHint = FrequencyHint(Item.FreqCount, Item.FreqKind);
    const bool readable = KeyFiguresReadable();
    ShownTimes = readable ? Item.Times : std::array<double, 5>{};
    ShownCost = readable ? Item.Cost : 0;
    WorkTypeName = TSFObjFuncs::GetWorkTypeName(Ord(Item.WorkType));
}

TCustomObject *TRoomElementMethodModel::ownerObject() const { return m_owner; }

TGlobalChangeTarget TRoomElementMethodModel::GlobalChangeTarget() const
{
    TGlobalChangeTarget target;
    const TBasisSet *basis = m_model.GetBasisSet();
    TFreqProfile *profile = m_model.GetFreqProfile(ObjectType);
    if (!KeyFiguresWritable() || !basis || !basis->ObjectSet(ObjectType) || !profile || profile->GetOID() == -1)
        return target;
    TCustomObject *object = ownerObject();
    TObjectMethodList *methods = object ? object->GetObjectMethodList() : nullptr;
    TObjectMethod *method = methods ? methods->FindItem(MethodID.toUpper()) : nullptr;
    if (!method)
        return target;
    target.Method = method;
    target.Frequency = method->GetTObjectFreqList()->FindItem(profile);
    target.PeriodProfile = m_model.GetPeriodProfile();
    return target;
}

void TRoomElementMethodModel::GlobalChangeStored()
{
    m_elements.RefreshFromBasisSet(ObjectType);
    FillFromLookup();
}

bool TRoomElementMethodModel::Write()
{
    if (!OkEnabled())
        return false;
    int count = 0;
    TFreqPeriodType kind = TFreqPeriodType::fptNoPeriodType;
    Local.Parsed(count, kind);
    const auto plan = EnumValue<TPlanType>(CodeAt(PlanTypeChoices(), PlanType, Ord(TPlanType::ptAllPlanTypes)));
    const auto period = EnumValue<TPeriodType>(CodeAt(LocalPeriods, LocalPeriod, 0));
    if (m_mode == calc::kEditorNewRow) {
        NewElementIndex = m_model.AddMethodElement(ObjectType, plan, period, kind, count, Local.UseLocal, MethodID,
                                                   OwnerReference);
        return true;
    }
    // Method rows take amount, parameters and rounding from their object row.
    m_elements.ChangeElement(ElementIndex, MethodID, 0, false, TParameterType::ptAmount, TParameterType::ptAmount,
                             TRoundType::rtNotRounded, plan, Local.UseLocal, count, kind, period);
    return true;
}

} // namespace kv::elements
