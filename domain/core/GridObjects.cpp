/*
 * Links an object to its display pattern and to the customer above it, and forwards its counts.
 * Both links are found on demand: GetGrid runs InitGrid while no pattern is stored, and InitGrid
 * asks GetCustomer, which walks up the owners once and keeps the answer, even a null one. Object
 * and pattern refer to each other, so the methods that change the link have to look after both
 * sides. The six counts do not use the kept customer but the context customer of the list that
 * holds the object.
 */
#include "domain/core/GridObjects.h"

#include "domain/core/ClassCast.h"
#include "domain/core/PDInterface.h"
#include "domain/timestandards/Grids.h"

namespace kv {

KV_IMPLEMENT_CLASS(TGridObject, TBaseObjectEx, nullptr)

bool InheritsFromClassName(const TObject *Obj, const QString &ClassName)
{
    for (const TClassInfo *c = Obj ? Obj->ClassType() : nullptr; c; c = c->Parent)
        if (c->ClassName == ClassName)
            return true;
    return false;
}

namespace {

// Whether Obj is of the customer class or a class below it; the answers are kept per class.
bool isCustomerObject(const TObject *Obj)
{
    const TClassInfo *cls = Obj ? Obj->ClassType() : nullptr;
    if (!cls)
        return false;
    static TKeptClassTest customer;
    return customer.Ask(cls, [Obj] { return InheritsFromClassName(Obj, QStringLiteral("TCustomer")); });
}

// The customer's own pattern list, published by the customer class as "GridList".
TGridList *customerGridList(TBaseObject *Customer)
{
    if (!Customer || !IsPublishedProp(*Customer, QStringLiteral("GridList")))
        return nullptr;
    // A property value that is no TGridList becomes nullptr here, which InitGrid treats like a
    // customer without a list of its own.
    return dynamic_cast<TGridList *>(GetPropValue(*Customer, QStringLiteral("GridList")).value<TObject *>());
}

} // namespace

TGrid *TGridObject::GetGrid()
{
    if (!m_grid)
        InitGrid();
    return m_grid;
}

void TGridObject::SetGrid(TGrid *G)
{
    if (G == m_grid)
        return;
    TGrid *old = m_grid;
    // The new pattern is stored before either side is told, so a nested SetGrid(G) would end at
    // the test above. The old pattern is released only if it still names this object; it may have
    // been given to another one meanwhile.
    m_grid = G;
    if (old && old->GridObjectRef() == this)
        old->SetGridObject(nullptr);
    if (G)
        G->SetGridObject(this);
}

TBaseObject *TGridObject::GetCustomer()
{
    if (m_customerFound)
        return m_customer;
    // The walk stops at the customer, at a placeholder (OID below 0) or at the top; the class test
    // of the object it stopped at is not made twice.
    TBaseObject *current = this;
    bool customer = false;
    // The class test comes before the OID test, so a customer with a negative OID also ends the
    // walk as a customer; an OID of -1 is then answered with nullptr below.
    while (current && !(customer = isCustomerObject(current)) && current->GetOID() >= 0)
        current = current->GetOwner();
    m_customer = current && customer && current->GetOID() != -1 ? current : nullptr;
    m_customerFound = true;
    return m_customer;
}

void TGridObject::SetCustomer(TBaseObject *C)
{
    if (C != m_customer && m_grid)
        SetGrid(nullptr);
    // A null C counts as found too: GetCustomer then answers nullptr without walking the owners
    // until the flag is reset.
    m_customer = C;
    m_customerFound = true;
}

void TGridObject::InitGrid()
{
    TBaseObject *customer = GetCustomer();
    auto *system = dynamic_cast<TGridList *>(TPDList::GetInstance()->GetSystemGridList());
    TGrid *grid = nullptr;
    if (TGridList *own = customerGridList(customer))
        grid = own->FindGrid(this);
    if (!grid && system)
        grid = system->FindGrid(this);
    // A new pattern goes into the system list, never into the customer's own, and takes this
    // object's type and user ID. Without a customer or a system list nothing is made and GetGrid
    // answers nullptr.
    if (!grid && customer && system) {
        grid = static_cast<TGrid *>(system->Add());
        grid->SetGridType(system->ObjToGridType(this));
        grid->SetUserID(GetUserID());
    }
    if (grid)
        grid->SetGridObject(this);
}

// Gives nullptr for an object in no list, for a list without a context customer and for one that
// does not offer the counting; the callers turn each case into 0.
ICustomerCounts *TGridObject::contextCounter() const
{
    TBaseList *list = GetOwnerList();
    return list ? dynamic_cast<ICustomerCounts *>(list->GetContextCustomer()) : nullptr;
}

namespace {
const TActives kAll{TActivities::acActive, TActivities::acInactive};
const TActives kActive{TActivities::acActive};
const TActives kInactive{TActivities::acInactive};
} // namespace

double TGridObject::GetAmountByBaseObject()
{
    ICustomerCounts *c = contextCounter();
    return c ? c->GetAmountByBaseObject(this, kAll) : 0;
}

double TGridObject::GetAmountActiveByBaseObject()
{
    ICustomerCounts *c = contextCounter();
    return c ? c->GetAmountByBaseObject(this, kActive) : 0;
}

double TGridObject::GetAmountInactiveByBaseObject()
{
    ICustomerCounts *c = contextCounter();
    return c ? c->GetAmountByBaseObject(this, kInactive) : 0;
}

double TGridObject::GetAreaByBaseObject()
{
    ICustomerCounts *c = contextCounter();
    return c ? c->GetAreaByBaseObject(this, kAll) : 0;
}

double TGridObject::GetAreaActiveByBaseObject()
{
    ICustomerCounts *c = contextCounter();
    return c ? c->GetAreaByBaseObject(this, kActive) : 0;
}

double TGridObject::GetAreaInactiveByBaseObject()
{
    ICustomerCounts *c = contextCounter();
    return c ? c->GetAreaByBaseObject(this, kInactive) : 0;
}

void TGridObject::Notification(TBaseObject *Partner, TOperation Operation)
{
    if (Partner && Partner == m_grid) {
        // The grid is linked, never owned: the field's answer is a view.
        TRef grid;
        // ChangeAggregation works on a TRef, so the link is copied in and the result copied back;
        // the cast relies on it leaving a TGrid or nullptr.
        grid = m_grid;
        ChangeAggregation(grid, Partner, Operation, nullptr);
        m_grid = static_cast<TGrid *>(grid);
    }
    TBaseObjectEx::Notification(Partner, Operation);
}

void TGridObject::DropReference(TBaseObject *Partner)
{
    TBaseObjectEx::DropReference(Partner);
    if (Partner == m_grid)
        m_grid = nullptr;
    // m_customerFound stays set, so GetCustomer answers nullptr from here on instead of walking
    // through owners that may be going away too.
    if (Partner == m_customer)
        m_customer = nullptr;
}

void TGridObject::ClearAssociations()
{
    TBaseObjectEx::ClearAssociations();
    if (m_grid) {
        TGrid *grid = m_grid;
        // Cleared first, so that a call coming back from the pattern finds no link left. A pattern
        // that already names another object keeps that link, and only the free notification is
        // withdrawn.
        m_grid = nullptr;
        if (grid->GridObjectRef() == this)
            grid->SetGridObject(nullptr);
        else
            RemoveFreeNotification(grid);
    }
    m_customer = nullptr;
    m_customerFound = false;
}

void TGridObject::DoReload()
{
    // Only the customer is forgotten, since the owners may differ after a reload; the pattern link
    // stays.
    m_customer = nullptr;
    m_customerFound = false;
}

} // namespace kv
