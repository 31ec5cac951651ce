/*
 * Edits one object or group row and writes it, with its dependent rows, into the calculation. A
 * new ID runs through SetID and FillFromLookup, which fill Item and Exists; the group checks, the
 * default parameters and the global change target all build on these two. Changes to the formula
 * or the ID end in UpdatePreview. Write adds an object with its methods, or a group with its
 * members and their methods, or changes the existing row.
 */
#include "app/properties/elements/ObjectEditorModel.h"

#include "app/calc/RoomElementListParts.h"
#include "app/calc/UCalcElements.h"
#include "app/calc/UCalcRoom.h"
#include "app/shell/StdFunctions.h"
#include "domain/levels/Formulas.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"


namespace kv::elements {

using P = TParameterType;

namespace {

// Without a user list, an active user or settings the answer is imNone, so no methods are
// preselected.
TIncludeMethods userIncludeMethods()
{
    const TUser *user = TUserList::GlobalList() ? TUserList::GetActiveUser() : nullptr;
    const TUserSettings *settings = user ? user->GetSettings() : nullptr;
    return settings ? settings->GetAutoConnectObjectMethods() : TIncludeMethods::imNone;
}

// Units without a parameter of their own, such as utUnitBased, count by amount.
P unitParameter(TUnitType Unit)
{
    switch (Unit) {
    case TUnitType::utAreaBased: return P::ptAreaBased;
    case TUnitType::utCircumBased: return P::ptCircumBased;
    case TUnitType::utHeightBased: return P::ptHeightBased;
    case TUnitType::utVolumeBased: return P::ptVolumeBased;
    case TUnitType::utWallSpaceBased: return P::ptWallSpaceBased;
    default: return P::ptAmount;
    }
}

} // namespace

TRoomElementObjectModel::TRoomElementObjectModel(calc::TCalcModel &Model, calc::TCalcElements &Elements, int Mode,
                                                 bool Editable)
    : TRowEditorModel(Model, Elements, Mode, Editable)
{
    Parameters1 = ParameterChoices(m_model, false);
    Parameters2 = ParameterChoices(m_model, true);
}

void TRoomElementObjectModel::InitNewObject(bool IncludeMethodsOnCreate)
{
    ID.clear();
    Item = calc::TBasisSetItem{};
    Item.UnitText = QStringLiteral("?");
    Item.Name = QStringLiteral("__________");
    Exists = false;
    Amount = 1;
    Parameters1 = ParameterChoices(m_model, false);
    Parameters2 = ParameterChoices(m_model, true);
    Parameter1 = Parameter2 = 0;
    IncludeMethodsEnabled = IncludeMethodsOnCreate;
    IncludeMethods = IndexOfCode(IncludeMethodChoices(), Ord(userIncludeMethods()));
    CalcAreaBased = true;
    resetCommon();
}

void TRoomElementObjectModel::LoadElement()
{
    const calc::TCalcElement *e = m_elements.GetElement(ElementIndex);
    if (!e)
        return;
    // Has to come before the parameters: for an existing object SetID puts the unit's default into
    // parameter 1 and resets parameter 2, which would overwrite the row's stored choices.
    SetID(e->IDText);
    Amount = e->Amount;
    SetParameterA(e->ParameterA);
    SetParameterB(e->ParameterB);
    // A rounding type that is not in the list gives a negative index and falls back to the first
    // entry.
    Rounding = std::max(0, RoundingIndexOf(e->RoundType));
    // The switch is the inverse of the row's flag; Write turns it back into locked.
    CalcAreaBased = !e->LockedAmountFactor;
    loadLocal(*e);
    // Comes last because it ends in UpdatePreview, which needs the amount, parameters and rounding
    // set above.
    SetFormula(e->Formula);
}

void TRoomElementObjectModel::SetID(const QString &Value)
{
    ID = Value;
    FillFromLookup();
    // An area based object, for example, sets parameter 1 to ptAreaBased. An unknown ID leaves
    // both parameters as they were. The preview is computed again because FillFromLookup built it
    // with the old parameters.
    if (Exists && Item.Object) {
        SetParameterA(unitParameter(Item.Object->GetUnitType()));
        Parameter2 = 0;
        UpdatePreview();
    }
}

void TRoomElementObjectModel::FillFromLookup()
{
    Item = calc::TBasisSetItem{};
    if (!ID.isEmpty())
        Item.UnitText = QStringLiteral("?");
    // An entry without an Object counts as not existing, and so does an empty ID whatever the
    // lookup returns.
    Exists = m_model.LookupObject(ObjectType, ID, Item) && !ID.isEmpty() && Item.Object;
    // IsGroup would otherwise survive a failed lookup and switch off the local frequency and the
    // methods choice.
    if (!Exists)
        Item.IsGroup = false;
    showLookup();
    UpdatePreview();
}

void TRoomElementObjectModel::UpdatePreview()
{
    Preview = PreviewText(m_model, ParameterA(), ParameterB(), Amount, TRoundType(CodeAt(RoundingChoices(), Rounding, 0)),
                          Formula);
}

void TRoomElementObjectModel::SetFormula(const QString &Value)
{
    Formula = Value;
    if (IsRoomModel()) {
        // The cast relies on IsRoomModel's exact type check. The result is calculated from the
        // reduced text, so the reduction comes first; without a level both texts keep their
        // previous values.
        if (TLevel *level = static_cast<calc::TCalcRoom &>(m_model).GetLevel()) {
            FormulaReduced = ExchangeBrachetsToReal(Formula, *level);
            FormulaResult = CalculateFormula(FormulaReduced, *level);
        }
    }
    UpdatePreview();
}

// Only an existing group row has its ID locked; a new row may still be given a group's ID.
bool TRoomElementObjectModel::IDEnabled() const { return !(m_mode == calc::kEditorExistingRow && IsGroup()); }

TObjectFocus TRoomElementObjectModel::InitialFocus() const
{
    // With the ID locked the clicked column is ignored: column 7 on an existing group becomes 1
    // and ends at the amount, since a group has no local frequency to edit.
    const int column = IDEnabled() ? FocusColumn : 1;
    if (column == 2)
        return AmountEnabled() ? TObjectFocus::foAmount : TObjectFocus::foParameter1;
    if (column == 7)
        return TObjectFocus::foLocalFreq;
    if (IDEnabled())
        return TObjectFocus::foID;
    return AmountEnabled() ? TObjectFocus::foAmount : TObjectFocus::foParameter1;
}

TBaseList *TRoomElementObjectModel::PickerList() const
{
    const TBasisSet *basis = m_model.GetBasisSet();
    TObjectBaseSet *set = basis ? basis->ObjectSet(ObjectType) : nullptr;
    return set ? set->GetObjectList() : nullptr;
}

TCustomObject *TRoomElementObjectModel::CurrentObject() const { return Exists ? Item.Object : nullptr; }

TGlobalChangeTarget TRoomElementObjectModel::GlobalChangeTarget() const
{
    TCustomObject *object = CurrentObject();
    return targetOf(object ? object->GetBaseMethod() : nullptr);
}

TParameterType TRoomElementObjectModel::ParameterA() const
{
    return EnumValue<P>(CodeAt(Parameters1, Parameter1, Ord(P::ptAmount)));
}
TParameterType TRoomElementObjectModel::ParameterB() const
{
    return EnumValue<P>(CodeAt(Parameters2, Parameter2, Ord(P::ptAmount)));
}
void TRoomElementObjectModel::SetParameterA(TParameterType Type) { Parameter1 = IndexOfCode(Parameters1, Ord(Type)); }
void TRoomElementObjectModel::SetParameterB(TParameterType Type) { Parameter2 = IndexOfCode(Parameters2, Ord(Type)); }

// Adds method rows under the row OwnerOID, without a local frequency and never for the base
// method. For an object with the standard method WIPE and the non-standard POLISH, imStandard adds
// WIPE alone and imAll adds both.
void TRoomElementObjectModel::addMethods(TCustomObject &Object, TIncludeMethods Which, TPlanType PlanType,
                                         std::int32_t OwnerOID)
{
    if (Which == TIncludeMethods::imNone)
        return;
    TObjectMethodList *methods = Object.GetObjectMethodList();
    const int n = methods ? methods->GetCount() : 0;
    for (int i = 0; i < n; ++i) {
        TObjectMethod *om = methods->GetItems(i);
        const TMethod *method = om ? om->GetMethod() : nullptr;
        if (!om || (method && method->IsBaseMethod()) || IsBaseMethodID(om->GetUserID()))
            continue;
        if (Which == TIncludeMethods::imAll || om->GetStandardMethod())
            m_model.AddMethodElement(ObjectType, PlanType, TPeriodType::ptPeriod1, TFreqPeriodType::fptNoPeriodType, 0,
                                     false, om->GetUserID(), OwnerOID);
    }
}

bool TRoomElementObjectModel::Write()
{
    if (!OkEnabled())
        return false;
    const TLocalValues v = localValues();
    const TPlanType plan = v.Plan;
    const TPeriodType period = v.Period;
    const int count = v.Count;
    const TFreqPeriodType kind = v.Kind;
    const auto rounding = EnumValue<TRoundType>(CodeAt(RoundingChoices(), Rounding, 0));
    const bool locked = !CalcAreaBased;
    // The Add calls below take b before a, the Change calls a before b. Both have the same type,
    // so the compiler does not notice a swap.
    const P a = ParameterA(), b = ParameterB();
    if (m_mode == calc::kEditorNewRow) {
        if (!IsGroup()) {
            NewElementIndex = m_model.AddObjectElement(ObjectType, plan, period, kind, count, Local.UseLocal, rounding, b, a,
                                                       locked, Formula, Amount, ID);
            const calc::TCalcElement *row = m_elements.GetElement(NewElementIndex);
            const auto which = EnumValue<TIncludeMethods>(CodeAt(IncludeMethodChoices(), IncludeMethods, 0));
            if (row && Item.Object && IncludeMethodsEnabled)
                addMethods(*Item.Object, which, plan, row->OID);
            return true;
        }
        NewElementIndex = m_model.AddGroupElement(ObjectType, plan, rounding, b, a, locked, Formula, Amount, ID);
        const calc::TCalcElement *group = m_elements.GetElement(NewElementIndex);
        // If the object is not a TGroupObject, the group row is still added but gets no members.
        auto *object = dynamic_cast<TGroupObject *>(Item.Object);
        TGroupBaseList *members = object ? object->GetMemberList() : nullptr;
        // Read once before the loop, so the group row's pointer is not needed after further rows
        // have been added.
        const std::int32_t groupOID = group ? group->OID : -1;
        const int n = members ? members->GetCount() : 0;
        for (int i = 0; i < n; ++i) {
            TCustomObject *member = members->GetItems(i);
            if (!member)
                continue;
            // The amount is the member's own from the group's list; the group row's Amount is not
            // multiplied in here. A group of PANEL x 2 and BOARD x 3 gives member rows with 2 and
            // 3.
            const int at = m_model.AddGroupMemberElement(ObjectType, plan, TRoundType::rtNotRounded, P::ptAmount,
                                                         P::ptAmount, locked, QString(), double(members->GetAmount(i)),
                                                         member->GetUserID(), groupOID);
            // Members get their standard methods whatever the methods box says; that choice
            // applies to single objects only.
            if (const calc::TCalcElement *row = m_elements.GetElement(at))
                addMethods(*member, TIncludeMethods::imStandard, plan, row->OID);
        }
        return true;
    }
    // A group's change goes through ChangeElementAndMethods, a single object's through
    // ChangeElementText, which leaves the choice of function to the looked-up Item.
    if (IsGroup())
        m_elements.ChangeElementAndMethods(ElementIndex, ID, Amount, Formula, locked, a, b, rounding, plan, Local.UseLocal,
                                           count, kind, period);
    else
        m_elements.ChangeElementText(ElementIndex, ID, Amount, Formula, locked, a, b, rounding, plan, Local.UseLocal, count,
                                     kind, period);
    return true;
}

} // namespace kv::elements
