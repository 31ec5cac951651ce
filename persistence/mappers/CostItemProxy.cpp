/*
 * Moves result fields, materials, investments, salaries and variables between objects and their
 * whole-list tables. SetProperties in each mapper runs the base set-up and then declares the
 * table, for the cost items through one shared helper. Names, costs and comments travel by
 * published properties in the base GetValues and SetValues, after which each SetValues stores the
 * row's own key. Only variables need more: they refer to a result field, which is stored as a user
 * ID and comes back as a placeholder object.
 */
#include "persistence/mappers/CostItemProxy.h"

#include "persistence/mappers/MapperHelpers.h"
#include "domain/planning/SheetCosts.h"

namespace kv {

KV_IMPLEMENT_CLASS(TResultFieldProxy, TNoOwnerProxy, nullptr)
KV_IMPLEMENT_CLASS(TCostItemProxy, TProxyUser, nullptr)
KV_IMPLEMENT_CLASS(TMaterialProxy, TCostItemProxy, nullptr)
KV_IMPLEMENT_CLASS(TInvestmentProxy, TCostItemProxy, nullptr)
KV_IMPLEMENT_CLASS(TSalaryProxy, TProxyUser, nullptr)
KV_IMPLEMENT_CLASS(TVariableProxy, TProxyUser, nullptr)

namespace {

using F = TFieldType;

// The result field's place; the name, the cost, the comment and each kind's own columns are declared
// by the items' published properties (SheetCosts.cpp).
enum VariableColumn { vIDX, vID, vResultField = 4 };

// The user-database whole-list table of a cost item: IDX, then the mapper's own columns, all of them
// direct load.
void declareItemTable(TProxyObject &M, const TClassInfo &ObjectClass, const TClassInfo &ListClass, const QString &Table,
                      std::initializer_list<std::tuple<const char *, F, int>> Columns)
{
    // The classes, options and table name are set before the columns. The base SetProperties is
    // not called here, so each caller has to run it first.
    M.SetObjectClass(&ObjectClass);
    M.SetListClass(&ListClass);
    M.IncludeOption(TProxyOption::poListLoadAll);
    M.IncludeOption(TProxyOption::poAllAttribute);
    M.SetTableName(Table);
    TAttributeList &a = M.Attributes();
    // IDX is the key and comes first, at place 0. The columns passed in follow in the order given,
    // so ID lands directly behind it in the order of declaration.
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    for (const auto &[name, type, size] : Columns)
        a.AddAttribute(QLatin1String(name), type, size, false, true);
}

} // namespace

// ---- TResultFieldProxy ----------------------------------------------------------------------------------

void TResultFieldProxy::SetProperties()
{
    TNoOwnerProxy::SetProperties();
    SetObjectClass(&TResultField::StaticClassInfo());
    SetListClass(&TResultFieldList::StaticClassInfo());
    IncludeOption(TProxyOption::poListLoadAll);
    IncludeOption(TProxyOption::poAllAttribute);
    // Set explicitly because this mapper derives from TNoOwnerProxy, while the cost item mappers
    // derive from TProxyUser.
    IncludeOption(TProxyOption::poUserData);
    SetTableName(QStringLiteral("ResultField"));
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    a.AddAttribute(QStringLiteral("ID"), F::ftString, 12, false, true);
    // The name and comment are declared by the field's properties (SheetCosts.cpp).
}

void TResultFieldProxy::SetValues(TCustomPersistent *Obj)
{
    TNoOwnerProxy::SetValues(Obj);
    // The key is stored after the property moves, so that they cannot replace it in the row.
    StoreOwnKey(*this, Obj);
}

// ---- materials and investments ----------------------------------------------------------------------------

void TCostItemProxy::declareCostItem(const TClassInfo &ObjectClass, const TClassInfo &ListClass, const QString &Table)
{
    // Includes the base set-up, so the SetProperties of materials and investments consist of this
    // one call and must not run the base a second time.
    TProxyUser::SetProperties();
    declareItemTable(*this, ObjectClass, ListClass, Table,
                     {{"ID", F::ftString, 12}});
}

void TMaterialProxy::SetProperties()
{
    declareCostItem(TMaterial::StaticClassInfo(), TMaterialList::StaticClassInfo(), QStringLiteral("Materials"));
}

void TInvestmentProxy::SetProperties()
{
    declareCostItem(TInvestment::StaticClassInfo(), TInvestmentList::StaticClassInfo(), QStringLiteral("Investment"));
}

void TCostItemProxy::SetValues(TCustomPersistent *Obj)
{
    // Serves materials and investments alike, as neither adds a column that the properties do not
    // move.
    TProxyUser::SetValues(Obj);
    StoreOwnKey(*this, Obj);
}

// ---- TSalaryProxy ---------------------------------------------------------------------------------------

void TSalaryProxy::SetProperties()
{
    TProxyUser::SetProperties();
    declareItemTable(*this, TSalary::StaticClassInfo(), TSalaryList::StaticClassInfo(), QStringLiteral("Salary"),
                     {{"ID", F::ftString, 12}});
}

void TSalaryProxy::SetValues(TCustomPersistent *Obj)
{
    TProxyUser::SetValues(Obj);
    StoreOwnKey(*this, Obj);
}

// ---- TVariableProxy -------------------------------------------------------------------------------------

void TVariableProxy::SetProperties()
{
    TProxyUser::SetProperties();
    // ResultField is declared third here, but GetValues and SetValues address it at place 4. The
    // places between ID and it belong to columns declared by the properties, so adding, removing
    // or moving one of those means adjusting vResultField as well.
    declareItemTable(*this, TVariable::StaticClassInfo(), TVariableList::StaticClassInfo(), QStringLiteral("Variable"),
                     {{"ID", F::ftString, 12}, {"ResultField", F::ftString, 12}});
}

// The result field is stored by its user ID and read back as a reference to it.
void TVariableProxy::GetValues(TCustomPersistent *Obj)
{
    TProxyUser::GetValues(Obj);
    // The variable gets an empty TResultField carrying only the stored user ID, so reading a
    // variable does not depend on the result fields having been read before.
    if (auto *v = dynamic_cast<TVariable *>(Obj))
        v->LoadResultField(v->CreateEmptyObject(&TResultField::StaticClassInfo(), Attributes()[vResultField]->GetAsString()));
}

void TVariableProxy::SetValues(TCustomPersistent *Obj)
{
    TProxyUser::SetValues(Obj);
    StoreOwnKey(*this, Obj);
    if (auto *v = dynamic_cast<TVariable *>(Obj)) {
        const TResultField *field = v->GetResultField();
        // Only the user ID is written, never the field's key. A variable without a result field
        // stores an empty text.
        Attributes()[vResultField]->SetAsString(field ? field->GetUserID() : QString());
    }
}

} // namespace kv
