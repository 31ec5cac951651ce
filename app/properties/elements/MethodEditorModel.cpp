/*
 * Loads, looks up and writes one method row of a calculation. LoadOwnerObject finds the object row
 * the method hangs under and collects that object's selectable methods. SetMethodID and
 * LoadElement then look the method up by OwnerID and MethodID together, so the owner has to be
 * loaded first. Write turns the values into a new row or changes the row at ElementIndex.
 */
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


namespace kv::elements {

using IT = TItemType;

TRoomElementMethodModel::TRoomElementMethodModel(calc::TCalcModel &Model, calc::TCalcElements &Elements, int Mode,
                                                 bool Editable)
    : TRowEditorModel(Model, Elements, Mode, Editable)
{
}

void TRoomElementMethodModel::ClearFields()
{
    OwnerID.clear();
    OwnerName.clear();
    MethodID.clear();
    Item = calc::TBasisSetItem{};
    resetCommon();
}

void TRoomElementMethodModel::LoadOwnerObject(int Index)
{
    m_owner = nullptr;
    Methods.clear();
    int at = Index;
    // Climbs over sibling method rows: with the object at row 4 and its methods at 5 to 7, Index 6
    // steps through 5 and stops at 4.
    while (at >= 0 && m_elements.GetElement(at) && m_elements.GetElement(at)->ItemType == IT::itMethod)
        --at;
    const calc::TCalcElement *row = m_elements.GetElement(at);
    if (!row || (row->ItemType != IT::itObject && row->ItemType != IT::itGroup && row->ItemType != IT::itGrpObj))
        return;
    // Taken from the row before the basis set is asked, so the owner is still named when the
    // lookup below finds no object and Methods stays empty.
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
        // The base method is recognised by its catalogue entry or by its user ID. A method without
        // a catalogue entry is therefore still offered unless its ID is a base method's.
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
    loadLocal(*e);
}

void TRoomElementMethodModel::SetMethodID(const QString &Value)
{
    MethodID = Value;
    FillFromLookup();
}

void TRoomElementMethodModel::FillFromLookup()
{
    // Emptied first so that no value of the previously chosen method remains. Only the lookup key
    // is upper case; MethodID keeps its spelling.
    Item = calc::TBasisSetItem{};
    m_model.LookupObjectMethod(ObjectType, OwnerID, MethodID.toUpper(), Item);
    showLookup();
}

TCustomObject *TRoomElementMethodModel::ownerObject() const { return m_owner; }

TGlobalChangeTarget TRoomElementMethodModel::GlobalChangeTarget() const
{
    TCustomObject *object = ownerObject();
    TObjectMethodList *methods = object ? object->GetObjectMethodList() : nullptr;
    return targetOf(methods ? methods->FindItem(MethodID.toUpper()) : nullptr);
}

bool TRoomElementMethodModel::Write()
{
    if (!OkEnabled())
        return false;
    const TLocalValues v = localValues();
    if (m_mode == calc::kEditorNewRow) {
        // The period, kind and count go in here in the opposite order to ChangeElement below,
        // which takes count, kind and period.
        NewElementIndex = m_model.AddMethodElement(ObjectType, v.Plan, v.Period, v.Kind, v.Count, Local.UseLocal,
                                                   MethodID, OwnerReference);
        return true;
    }
    // Method rows take amount, parameters and rounding from their object row.
    m_elements.ChangeElement(ElementIndex, MethodID, 0, false, TParameterType::ptAmount, TParameterType::ptAmount,
                             TRoundType::rtNotRounded, v.Plan, Local.UseLocal, v.Count, v.Kind, v.Period);
    return true;
}

} // namespace kv::elements
