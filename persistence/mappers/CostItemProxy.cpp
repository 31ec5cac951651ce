#include "persistence/mappers/CostItemProxy.h"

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

enum ResultFieldColumn { rIDX, rID, rName, rComment };
enum CostColumn { cIDX, cID, cName, cUnitType, cCost, cComment };
enum SalaryColumn { sIDX, sID, sName, sPeriod, sVariable, sCost, sComment };
enum VariableColumn { vIDX, vID, vName, vFormula, vResultField, vCost, vComment, vPercentCost };

// The user-database whole-list table of a cost item: IDX, then its columns, all of them direct load.
void declareItemTable(TProxyObject &M, const TClassInfo &ObjectClass, const TClassInfo &ListClass, const QString &Table,
                      std::initializer_list<std::tuple<const char *, F, int>> Columns)
{
    M.SetObjectClass(&ObjectClass);
    M.SetListClass(&ListClass);
    M.IncludeOption(TProxyOption::poListLoadAll);
    M.IncludeOption(TProxyOption::poAllAttribute);
    M.SetTableName(Table);
    TAttributeList &a = M.Attributes();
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
    IncludeOption(TProxyOption::poUserData);
    SetTableName(QStringLiteral("ResultField"));
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("IDX"), F::ftAutoInc, 0, true);
    a.AddAttribute(QStringLiteral("ID"), F::ftString, 12, false, true);
    a.AddAttribute(QStringLiteral("Name"), F::ftString, 50);
    a.AddAttribute(QStringLiteral("Comment"), F::ftMemo, 120);
}

void TResultFieldProxy::GetValues(TCustomPersistent *Obj)
{
    auto *r = dynamic_cast<TResultField *>(Obj);
    if (!r)
        return;
    const TAttributeList &a = Attributes();
    SetOID(r, a[rIDX]->GetValue());
    r->SetUserID(a[rID]->GetAsString());
    r->SetText(a[rName]->GetAsString());
    r->SetComment(a[rComment]->GetAsString());
}

void TResultFieldProxy::SetValues(TCustomPersistent *Obj)
{
    auto *r = dynamic_cast<TResultField *>(Obj);
    if (!r)
        return;
    TAttributeList &a = Attributes();
    a[rIDX]->SetAsInteger(r->GetOID());
    a[rID]->SetAsString(r->GetUserID());
    a[rName]->SetAsString(r->GetText());
    a[rComment]->SetAsString(r->GetComment());
}

// ---- materials and investments ----------------------------------------------------------------------------

void TCostItemProxy::declareCostItem(const TClassInfo &ObjectClass, const TClassInfo &ListClass, const QString &Table)
{
    TProxyUser::SetProperties();
    declareItemTable(*this, ObjectClass, ListClass, Table,
                     {{"ID", F::ftString, 12}, {"Name", F::ftString, 50}, {"UnitType", F::ftString, 12},
                      {"Cost", F::ftCurrency, 0}, {"Comment", F::ftMemo, 120}});
}

void TMaterialProxy::SetProperties()
{
    declareCostItem(TMaterial::StaticClassInfo(), TMaterialList::StaticClassInfo(), QStringLiteral("Materials"));
}

void TInvestmentProxy::SetProperties()
{
    declareCostItem(TInvestment::StaticClassInfo(), TInvestmentList::StaticClassInfo(), QStringLiteral("Investment"));
}

void TCostItemProxy::GetValues(TCustomPersistent *Obj)
{
    auto *c = dynamic_cast<TCost *>(Obj);
    if (!c)
        return;
    const TAttributeList &a = Attributes();
    SetOID(c, a[cIDX]->GetValue());
    c->SetUserID(a[cID]->GetAsString());
    c->SetText(a[cName]->GetAsString());
    c->SetUnitType(a[cUnitType]->GetAsString());
    c->SetCost(a[cCost]->GetAsFloat());
    c->SetComment(a[cComment]->GetAsString());
}

void TCostItemProxy::SetValues(TCustomPersistent *Obj)
{
    auto *c = dynamic_cast<TCost *>(Obj);
    if (!c)
        return;
    TAttributeList &a = Attributes();
    a[cIDX]->SetAsInteger(c->GetOID());
    a[cID]->SetAsString(c->GetUserID());
    a[cName]->SetAsString(c->GetText());
    a[cUnitType]->SetAsString(c->GetUnitType());
    a[cCost]->SetAsFloat(c->GetCost());
    a[cComment]->SetAsString(c->GetComment());
}

// ---- TSalaryProxy ---------------------------------------------------------------------------------------

void TSalaryProxy::SetProperties()
{
    TProxyUser::SetProperties();
    declareItemTable(*this, TSalary::StaticClassInfo(), TSalaryList::StaticClassInfo(), QStringLiteral("Salary"),
                     {{"ID", F::ftString, 12}, {"Name", F::ftString, 50}, {"Period", F::ftSmallint, 0},
                      {"Variable", F::ftBoolean, 0}, {"Cost", F::ftCurrency, 0}, {"Comment", F::ftMemo, 120}});
}

void TSalaryProxy::GetValues(TCustomPersistent *Obj)
{
    auto *s = dynamic_cast<TSalary *>(Obj);
    if (!s)
        return;
    const TAttributeList &a = Attributes();
    SetOID(s, a[sIDX]->GetValue());
    s->SetUserID(a[sID]->GetAsString());
    s->SetText(a[sName]->GetAsString());
    s->SetPeriod(TPeriodType(std::uint8_t(a[sPeriod]->GetAsInteger())));
    s->SetVariable(a[sVariable]->GetAsBoolean());
    s->SetCost(a[sCost]->GetAsFloat());
    s->SetComment(a[sComment]->GetAsString());
}

void TSalaryProxy::SetValues(TCustomPersistent *Obj)
{
    auto *s = dynamic_cast<TSalary *>(Obj);
    if (!s)
        return;
    TAttributeList &a = Attributes();
    a[sIDX]->SetAsInteger(s->GetOID());
    a[sID]->SetAsString(s->GetUserID());
    a[sName]->SetAsString(s->GetText());
    a[sPeriod]->SetAsInteger(std::uint8_t(s->GetPeriod()));
    a[sVariable]->SetAsBoolean(s->GetVariable());
    a[sCost]->SetAsFloat(s->GetCost());
    a[sComment]->SetAsString(s->GetComment());
}

// ---- TVariableProxy -------------------------------------------------------------------------------------

void TVariableProxy::SetProperties()
{
    TProxyUser::SetProperties();
    declareItemTable(*this, TVariable::StaticClassInfo(), TVariableList::StaticClassInfo(), QStringLiteral("Variable"),
                     {{"ID", F::ftString, 12}, {"Name", F::ftString, 50}, {"Formula", F::ftString, 200},
                      {"ResultField", F::ftString, 12}, {"Cost", F::ftCurrency, 0}, {"Comment", F::ftMemo, 120},
                      {"PercentCost", F::ftBoolean, 0}});
}

void TVariableProxy::GetValues(TCustomPersistent *Obj)
{
    auto *v = dynamic_cast<TVariable *>(Obj);
    if (!v)
        return;
    const TAttributeList &a = Attributes();
    SetOID(v, a[vIDX]->GetValue());
    v->SetUserID(a[vID]->GetAsString());
    v->SetText(a[vName]->GetAsString());
    v->SetFormula(a[vFormula]->GetAsString());
    v->LoadResultField(v->CreateEmptyObject(&TResultField::StaticClassInfo(), a[vResultField]->GetAsString()));
    v->SetCost(a[vCost]->GetAsFloat());
    v->SetComment(a[vComment]->GetAsString());
    v->SetPercentCost(a[vPercentCost]->GetAsBoolean());
}

void TVariableProxy::SetValues(TCustomPersistent *Obj)
{
    auto *v = dynamic_cast<TVariable *>(Obj);
    if (!v)
        return;
    TAttributeList &a = Attributes();
    a[vIDX]->SetAsInteger(v->GetOID());
    a[vID]->SetAsString(v->GetUserID());
    a[vName]->SetAsString(v->GetText());
    a[vFormula]->SetAsString(v->GetFormula());
    const TResultField *field = v->GetResultField();
    a[vResultField]->SetAsString(field ? field->GetUserID() : QString());
    a[vCost]->SetAsFloat(v->GetCost());
    a[vComment]->SetAsString(v->GetComment());
    a[vPercentCost]->SetAsBoolean(v->GetPercentCost());
}

} // namespace kv
