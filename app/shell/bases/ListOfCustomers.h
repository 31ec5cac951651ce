#pragma once
// The sets of levels a command of the main window works on, taken from the level tree's selected
// nodes in the order they were selected: the distinct customers touched (for the recalculation and
// the batch forms that act on many customers) with the plan-type questions asked of the group, and
// the levels being dragged, reduced to what a move can take.
//
// Ownership: neither list owns the levels it holds; the domain model does. The caller makes a
// list for one command and frees it.

#include "domain/vocabulary/DomainEnums.h"

#include <QString>

#include <vector>

namespace kv {

class TCustomer;
class TLevel;

class TListOfCustomers {
public:
    // Clears the list, then takes the customer of each selected level (none above customers) in
    // order, each customer once.
    void FillFromTree(const std::vector<TLevel *> &SelectedLevels);
    int GetCount() const { return int(m_customers.size()); }
    TCustomer *GetCustomer(int Index) const { return m_customers[std::size_t(Index)]; }
    const std::vector<TCustomer *> &Customers() const { return m_customers; }
    // The last fill's selection held customers only (and at least one).
    bool GetOnlyCustomersMarked() const { return m_onlyCustomers; }

    // The most plan types any entry uses; 0 for an empty list.
    int GetMaxPlanTypesUsed() const;
    // 0: no entry uses the plan type, 1: some do, 2: all do (0 for an empty list).
    int GetPlanTypeUsage(TPlanType PlanType) const;
    // "n: " and the group's name of plan type n (ptPlanType0 ... ptPlanType4); "??" for others.
    QString GetPlanTypeName(TPlanType PlanType) const;
    // "0: " ... "4: " for ptPlanType0 ... ptPlanType4; empty for others.
    static QString GetPlanTypePrefix(TPlanType PlanType);
    // The name plan type Number (0-4) has in every entry; "[Plantype n]" when they differ or the
    // list is empty.
    QString GetCommonPlanTypeName(int Number) const;

private:
    std::vector<TCustomer *> m_customers;
    bool m_onlyCustomers = false;
};

class TListOfDraggedLevels {
public:
    // Fills and classifies the list from the selected levels in selection order: levels above
    // customers (with IncludeUpperLevels), levels below customers whose customer is not dragged
    // (with KeepLevelsBelowCustomers), otherwise the level's customer; with PruneRelated and
    // IncludeUpperLevels, entries related as child or ancestor of another are dropped; once a
    // customer was taken, levels below customers go.
    void FillFromTree(const std::vector<TLevel *> &SelectedLevels, bool IncludeUpperLevels = true,
                      bool KeepLevelsBelowCustomers = true, bool PruneRelated = true);
    int GetCount() const { return int(m_levels.size()); }
    TLevel *GetLevel(int Index) const { return m_levels[std::size_t(Index)]; }
    // The distinct customers of the entries, in entry order.
    const std::vector<TCustomer *> &GetCustomers();
    // False for nullptr; else whether a customer of the entries has Customer's OID.
    bool HasCustomer(const TCustomer *Customer);
    bool IsSingleCustomer() { return GetCustomers().size() == 1; }
    // Some entry is a room or has one below it.
    bool HasConnectedLevelType14() const;
    // Only customers and levels above them are dragged.
    bool LevelTypesAllowed() const { return int(m_minLevelType) <= 5 && int(m_maxLevelType) <= 5; }
    TLevelType GetMinLevelType() const { return m_minLevelType; }
    TLevelType GetMaxLevelType() const { return m_maxLevelType; }
    bool GetAnyLocked() const { return m_anyLocked; }

private:
    bool listed(const TLevel *Level) const;
    void pruneRelated();

    std::vector<TLevel *> m_levels;
    std::vector<TCustomer *> m_customers;
    bool m_customersStale = true;
    TLevelType m_minLevelType = TLevelType::ltNone;
    TLevelType m_maxLevelType = TLevelType::ltNone;
    bool m_anyLocked = false;
};

} // namespace kv
