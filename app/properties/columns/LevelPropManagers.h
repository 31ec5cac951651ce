#pragma once
// The property manager of levels: the catalogue of 378 level-property columns in one fixed order
// (the level list, the quality-control and the import/export grids show it; exports read each
// column's order, property name and value kind), and the choice lists that follow the customer
// of the levels shown.
//
// OWNERSHIP: the manager owns its columns (TPropManager); the customer context and the objects of
// the choice entries belong to the domain. The context is held through a free-notification link:
// a customer freed meanwhile empties the customer-dependent choices.

#include "app/properties/columns/PropManagers.h"

namespace kv {
class TCustomer;
class TDepartmentList;
}

namespace kv::props {

class TLevelPropManager : public TPropManager {
public:
    TLevelPropManager();
    ~TLevelPropManager() override;

    // The catalogue, in its order; read-only columns only when the manager includes them.
    void RegisterColumns() override;
    // The customer above what Context (a list or an object) holds: the customer of the owner
    // level; nil when the owner is no level (the root list).
    void SetContext(TObject *Context) override;
    // Nothing for the customer already held; else holds it and refills every customer-dependent
    // choice list (only the empty entry without a customer).
    void SetCustomerContext(TCustomer *Customer);
    TCustomer *CustomerContext() const;

    // The column of that caption gets the empty entry and then the departments of List as a tree:
    // each department, then its sub-departments, two more blanks in front per depth. Nothing when
    // no column has the caption.
    void FillDepartmentChoices(const QString &Caption, TDepartmentList *List);
    static void AddDepartments(TDepartmentList *List, TStringList &Choices, const QString &Indent);

    // How many columns the catalogue has (read-only ones included).
    static constexpr int CatalogueSize = 378;

private:
    void refill();

    TOwned<TObjectHold> m_context;
};

} // namespace kv::props
