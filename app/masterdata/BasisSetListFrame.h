#pragma once
// The base of the list frames of one basis set's objects (service profiles, room groups) that
// count the customer's rooms using each object: the basis set and customer shown, and the user's
// AutoCreate that repeats a confirmed new-object editor. Nothing is owned.

#include "app/shell/bases/FrameStdList.h"

namespace kv {

class TBasisSet;
class TCustomer;

class TBasisSetListFrame : public TFrameStdList {
    Q_OBJECT
public:
    using TFrameStdList::TFrameStdList;

    // A different basis set empties the chart and shows its list.
    void SetBasisSet(TBasisSet *BasisSet);
    TBasisSet *GetBasisSet() const { return m_basisSet; }
    // A different customer empties the chart and, with a basis set, reloads.
    void SetCustomer(TCustomer *Customer);
    TCustomer *GetCustomer() const { return m_customer; }
    void SetBasisSetAndCustomer(TBasisSet *BasisSet, TCustomer *Customer);

    // The active user's "AutoCreate" (false without an active user).
    static bool AutoCreateOn();

protected:
    // The basis set's list this frame shows.
    virtual TBaseList *ListOf(TBasisSet &BasisSet) const = 0;

    TBasisSet *m_basisSet = nullptr;
    TCustomer *m_customer = nullptr;
};

} // namespace kv
