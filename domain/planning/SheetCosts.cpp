/*
 * Implements the priced items that formulas refer to and the result fields that cells deliver,
 * along with the property tables that map both to stored columns. Getters that return a member
 * call EnsureInit first, while the setters written out here call Init, compare, and call Update
 * when the value differs. An item builds its own bracketed reference text, and a variable searches
 * its formula for that text to find a reference to itself. A variable also links to a result field
 * that can be removed independently, so its notification methods must clear the link.
 */
#include "domain/planning/SheetCosts.h"

#include "domain/core/AssignChanged.h"
#include "domain/planning/CellFormulas.h"
#include "domain/planning/SheetCells.h"
#include "platform/typinfo/FieldType.h"

#include <algorithm>

namespace kv {

// UserID and Text are kept in the columns ID and Name, so the published name and the stored name
// must not be mixed up. TCost below passes no factory because its pure virtual GetCharPresentation
// makes it impossible to create on its own.
KV_IMPLEMENT_CLASS(TResultField, TBaseObject, KV_FACTORY(TResultField),
                   kv::Published("UserID", &TResultField::GetUserID, &TResultField::SetUserID).StoredAs("ID"),
                   kv::Published("Text", &TResultField::GetText, &TResultField::SetText).StoredAs("Name")
                       .StoredIn(TFieldType::ftString, 50).ColumnAt(2),
                   kv::Published("Comment", &TResultField::GetComment, &TResultField::SetComment)
                       .StoredIn(TFieldType::ftMemo, 120))
KV_IMPLEMENT_CLASS(TResultFieldList, TBaseList, KV_FACTORY(TResultFieldList))
// Each cost table holds IDX and ID, the name, its kind's own columns, then the cost and the comment;
// the item lists load whole, every column with the keys.
KV_IMPLEMENT_CLASS(TCost, TBaseObject, nullptr,
                   kv::Published("UserID", &TCost::GetUserID, &TCost::SetUserID).StoredAs("ID"),
                   kv::Published("Text", &TCost::GetText, &TCost::SetText).StoredAs("Name")
                       .StoredIn(TFieldType::ftString, 50).ColumnAt(2).LoadedDirectly(),
                   kv::Published("Cost", &TCost::GetCost, &TCost::SetCost)
                       .StoredIn(TFieldType::ftCurrency).LoadedDirectly(),
                   kv::Published("Comment", &TCost::GetComment, &TCost::SetComment)
                       .StoredIn(TFieldType::ftMemo, 120).LoadedDirectly())
KV_IMPLEMENT_CLASS(TMaterial, TCost, KV_FACTORY(TMaterial),
                   kv::Published("UnitType", &TMaterial::GetUnitType, &TMaterial::SetUnitType)
                       .StoredIn(TFieldType::ftString, 12).ColumnAt(3).LoadedDirectly())
KV_IMPLEMENT_CLASS(TInvestment, TCost, KV_FACTORY(TInvestment),
                   kv::Published("UnitType", &TInvestment::GetUnitType, &TInvestment::SetUnitType)
                       .StoredIn(TFieldType::ftString, 12).ColumnAt(3).LoadedDirectly())
KV_IMPLEMENT_CLASS(TSalary, TCost, KV_FACTORY(TSalary),
                   kv::Published("Period", &TSalary::GetPeriod, &TSalary::SetPeriod)
                       .StoredIn(TFieldType::ftSmallint).ColumnAt(3).LoadedDirectly(),
                   kv::Published("Variable", &TSalary::GetVariable, &TSalary::SetVariable)
                       .StoredIn(TFieldType::ftBoolean).ColumnAt(4).LoadedDirectly())
KV_IMPLEMENT_CLASS(TVariable, TCost, KV_FACTORY(TVariable),
                   kv::Published("Formula", &TVariable::GetFormula, &TVariable::SetFormula)
                       .StoredIn(TFieldType::ftString, 200).ColumnAt(3).LoadedDirectly(),
                   kv::Published("PercentCost", &TVariable::GetPercentCost, &TVariable::SetPercentCost)
                       .StoredIn(TFieldType::ftBoolean).ColumnAt(7).LoadedDirectly())
KV_IMPLEMENT_CLASS(TMaterialList, TBaseList, KV_FACTORY(TMaterialList))
KV_IMPLEMENT_CLASS(TInvestmentList, TBaseList, KV_FACTORY(TInvestmentList))
KV_IMPLEMENT_CLASS(TSalaryList, TBaseList, KV_FACTORY(TSalaryList))
KV_IMPLEMENT_CLASS(TVariableList, TBaseList, KV_FACTORY(TVariableList))

void TResultFieldList::Forget(const TBaseObject *Field)
{
    // The search compares pointers and never looks inside Field, so a destroyed object or one that
    // was never in the list can be passed; the latter changes nothing.
    const auto it = std::find(m_items.begin(), m_items.end(), Field);
    if (it == m_items.end())
        return;
    m_items.erase(it);
    // The index is refilled from the remaining items, since taking out one entry by its OID would
    // mean reading Field, which may be gone already. Each successful call therefore costs a pass
    // over the list.
    m_oidIndex.Clear();
    for (TBaseObject *item : m_items)
        AddToBTree(item);
}

void TResultFieldList::ForgetAll()
{
    // Items and index must be emptied together, or a lookup by OID could still reach a field the
    // list has let go.
    m_items.clear();
    m_oidIndex.Clear();
}

double TCost::GetCost() const
{
    EnsureInit();
    return m_cost;
}

void TCost::SetCost(double Value)
{
    Init();
    if (assignChanged(m_cost, Value))
        Update();
}

// Held here for all four kinds, but only materials and investments publish it as a stored column.
QString TCost::GetUnitType() const
{
    EnsureInit();
    return m_unitType;
}

void TCost::SetUnitType(const QString &Value)
{
    SetStringField(m_unitType, Value);
}

QString TCost::GetCostText() const
{
    // A material with ID 12 and text Steel gives "[M 12, Steel]". The text is part of the
    // reference, so renaming the item changes what GetCostText returns.
    return QLatin1Char('[') + GetCharPresentation() + QLatin1Char(' ') + GetUserID() + QStringLiteral(", ") + GetText()
           + QLatin1Char(']');
}

// Copies from Source into this object, in spite of the name.
void TCost::AssignTo(TBaseObject *Source)
{
    // The cost and the kind's own columns; the name and comment stay the target's own.
    if (auto *src = dynamic_cast<TCost *>(Source))
        CopyStoredProperties(*src, *this, {"Text", "Comment"});
    TBaseObject::AssignTo(Source);
}

TPeriodType TSalary::GetPeriod() const
{
    EnsureInit();
    return m_period;
}

void TSalary::SetPeriod(TPeriodType Value)
{
    Init();
    if (assignChanged(m_period, Value))
        Update();
}

bool TSalary::GetVariable() const
{
    EnsureInit();
    return m_variable;
}

void TSalary::SetVariable(bool Value)
{
    Init();
    if (assignChanged(m_variable, Value))
        Update();
}

TVariable::~TVariable() { FreeObject(m_resultField); }

QString TVariable::GetCostText() const
{
    // Leaves the text out, so a variable's reference stays the same when it is renamed.
    return QStringLiteral("[F ") + GetUserID() + QLatin1Char(']');
}

QString TVariable::GetFormula() const
{
    EnsureInit();
    return m_formula;
}

void TVariable::SetFormula(const QString &Value)
{
    SetStringField(m_formula, Value);
}

bool TVariable::GetPercentCost() const
{
    EnsureInit();
    return m_percentCost;
}

void TVariable::SetPercentCost(bool Value)
{
    Init();
    if (assignChanged(m_percentCost, Value))
        Update();
}

TResultField *TVariable::GetResultField() const
{
    EnsureInit();
    return static_cast<TResultField *>(m_resultField);
}

void TVariable::SetResultField(TResultField *Value)
{
    LoadResultField(TRefValue::View(Value));
}

void TVariable::LoadResultField(TRefValue Value)
{
    Init();
    // This test must come before the release below: when Value views the field already held,
    // FreeObject would let go of the very object about to be kept.
    if (m_resultField == Value.get())
        return;
    FreeObject(m_resultField);
    m_resultField = std::move(Value);
    // Registers for the field's removal, which then arrives in Notification. A null Value leaves
    // the variable without a field and still counts as a change.
    if (m_resultField)
        FreeNotification(m_resultField);
    Update();
}

bool TVariable::SelfReference() const
{
    // A plain, case-sensitive text search: with ID 7, "[F 7]*2" matches and "[F 77]*2" does not,
    // because the closing bracket is part of the text.
    return GetFormula().contains(GetCostText());
}

QString TVariable::ReplaceReference(std::int32_t Col, std::int32_t Row) const
{
    // Works on a copy, so the stored formula keeps its reference. With ID 7, "[F 7]+[F 7]" becomes
    // the cell name followed by "+[F 7]"; a formula without the reference comes back unchanged.
    QString formula = GetFormula();
    const QString own = GetCostText();
    if (const qsizetype at = formula.indexOf(own); at >= 0)
        formula.replace(at, own.size(), TCellFunction::CellToStr(Col, Row));
    return formula;
}

void TVariable::AssignTo(TBaseObject *Source)
{
    // The result field is not among the published properties of TVariable, so it is handed over
    // separately. Source and copy then refer to the same field.
    if (auto *src = dynamic_cast<TVariable *>(Source))
        SetResultField(src->GetResultField());
    TCost::AssignTo(Source);
}

void TVariable::ClearAssociations()
{
    TCost::ClearAssociations();
    FreeObject(m_resultField);
}

void TVariable::Notification(TBaseObject *Partner, TOperation Operation)
{
    // The partner is already being removed, so the link is set to null instead of going through
    // FreeObject.
    if (Operation == TOperation::opRemove && Partner && Partner == m_resultField)
        m_resultField = nullptr;
    TCost::Notification(Partner, Operation);
}

void TVariable::DropReference(TBaseObject *Partner)
{
    TCost::DropReference(Partner);
    if (Partner == m_resultField)
        m_resultField = nullptr;
}

} // namespace kv
