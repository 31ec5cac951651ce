#pragma once
// Base of the domain objects drawn with a display pattern in floor plans (objects, frequency
// profiles, relation owners): finds and links its pattern, finds the customer above it and hands
// the counting of its amount and area in that customer's rooms to the customer.

#include "domain/core/BaseObjects.h"
#include "domain/vocabulary/StateEnums.h"

namespace kv {

class TGrid;
class TGridList;

// The counting a customer offers its grid objects; the customer class implements it.
class ICustomerCounts {
public:
    virtual ~ICustomerCounts() = default;
    // Amount / area of Obj in the customer's rooms whose activity is in Activities.
    virtual double GetAmountByBaseObject(TBaseObject *Obj, TActives Activities) = 0;
    virtual double GetAreaByBaseObject(TBaseObject *Obj, TActives Activities) = 0;
};

// True when Obj's class or one of its ancestors is named ClassName (classes of later areas are
// recognised by name, so that this layer needs none of their headers).
bool InheritsFromClassName(const TObject *Obj, const QString &ClassName);

class TGridObject : public TBaseObjectEx {
    KV_CLASS(TGridObject)
public:
    using TBaseObjectEx::TBaseObjectEx;

    // The pattern; looked up (InitGrid) while none is set; nullptr when none was found or made.
    TGrid *GetGrid();
    // Stores G and makes this object G's grid object; nothing when G is the current pattern.
    void SetGrid(TGrid *G);
    // The pattern as stored, without a lookup.
    TGrid *GridRef() const { return m_grid; }
    // The customer above this object, cached; nullptr when there is none or it is a placeholder.
    virtual TBaseObject *GetCustomer();
    // Caches C; a different customer releases the pattern reference first.
    void SetCustomer(TBaseObject *C);
    // Finds the pattern in the customer's list, then the system list; makes a system pattern for an
    // object of a customer when neither has one.
    virtual void InitGrid();

    // Amount and area in the rooms of the holding list's context customer (all, active, inactive
    // rooms); 0 when the object is in no list or its list names no customer.
    double GetAmountByBaseObject();
    double GetAmountActiveByBaseObject();
    double GetAmountInactiveByBaseObject();
    double GetAreaByBaseObject();
    double GetAreaActiveByBaseObject();
    double GetAreaInactiveByBaseObject();

    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    void ClearAssociations() override;
    void DoReload() override;

private:
    ICustomerCounts *contextCounter() const;

    TGrid *m_grid = nullptr; // linked, not owned
    TBaseObject *m_customer = nullptr;
    bool m_customerFound = false;

protected:
    ~TGridObject() override = default;
};

} // namespace kv
