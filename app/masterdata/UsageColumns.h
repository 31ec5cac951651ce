#pragma once
// The usage columns of the basis-set list frames: how many of the customer's rooms use an object
// (a basis model, a service profile) and their net area, all, active and inactive, and the
// object's slice of the summary chart.

#include "domain/levels/Customers.h"

#include <optional>

class QTreeWidgetItem;

namespace kv {

class TFrameStdList;

// Rooms and area (in the shown area unit) in six columns from FirstColumn on: all, active,
// inactive.
void ShowUsageColumns(QTreeWidgetItem &Item, int FirstColumn, const TCustomer::TModelUsage &Usage);
// The chart slice of the object's rooms (none without rooms).
void AddUsageSlice(TFrameStdList &Frame, TBaseObject &Obj, const TCustomer::TModelUsage &Usage);

// A list's usage figures of one kind of object. While the list fills, every row reads the figures
// of one walk over the customer's rooms, made when the first row asks; otherwise (one row updated)
// the object is counted by itself.
class TListUsage {
public:
    using TWalk = TCustomer::TObjectUsage (TCustomer::*)();
    explicit TListUsage(TWalk Walk) : m_walk(Walk) {}
    void BeginFill() { m_filling = true; }
    // Forgets the walk: the rooms may change before the next fill.
    void EndFill()
    {
        m_filling = false;
        m_usage.reset();
    }
    // Obj's figures for Customer (none without a customer).
    TCustomer::TModelUsage Of(TCustomer *Customer, TBaseObject &Obj);

private:
    TWalk m_walk;
    bool m_filling = false;
    std::optional<TCustomer::TObjectUsage> m_usage;
};

} // namespace kv
