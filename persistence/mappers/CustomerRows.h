#pragma once
// The stored rows of one customer's level tree, read in bulk while the whole customer is worked
// through (its recalculation), so that loading the tree costs a few statements per table instead
// of one select per level, list and line. One select reads the customer's level rows; the rows
// the levels own (plans, sums, totals, week plannings, department slots, relation lines and their
// sub-lines) are read a part of the tree at a time, each part's selects in one read transaction,
// and the parts let go in the order the tree is walked.
//
// The mappers' loads take their rows from the open scope: a level, a level's children, or an
// owner's list whose rows the scope has read is filled from them exactly as its own select would
// fill it. Each owner's rows are handed out once; a load the scope does not cover (another owner,
// a part let go, a second load of the same owner) selects as before. Both store types read the
// rows through the data interface (SelectRows, in its read brackets).
//
// Ownership: the scope owns the rows it read; it refers to the mapper list, which outlives it.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace kv {

class TCustomPersistent;
class TLevel;
class TProxyList;
class TProxyObject;

class TCustomerRows {
public:
    // Opens the scope of the stored customer CustomerOID on List's mappers and reads the level
    // rows; the tree is read in parts of PartLevels levels. An inactive scope without a level
    // mapper, on a store that does not hold rows in bulk, while another scope is open, or when the
    // read fails (every load then selects as before).
    TCustomerRows(TProxyList *List, std::int32_t CustomerOID, std::size_t PartLevels = 256);
    ~TCustomerRows();
    TCustomerRows(const TCustomerRows &) = delete;
    TCustomerRows &operator=(const TCustomerRows &) = delete;

    bool Active() const { return m_impl != nullptr; }
    // Selects the scope has run so far (its reads, not the loads it served).
    int Statements() const;

    // The loads of the mappers. Each answers false when the open scope does not cover the load
    // (the mapper then selects), else fills Obj from the rows read and sets Found to whether a
    // row was there.
    // A list of a level, line or sum that Mapper loads by owner.
    static bool InitList(TProxyObject &Mapper, TCustomPersistent *Obj, bool &Found);
    // One level (or room, or customer) by its key.
    static bool InitLevel(TProxyObject &Mapper, TLevel &Level, bool &Found);
    // The department slots of Level (every dimension).
    static bool InitDepartments(TProxyObject &Mapper, TLevel &Level, bool &Found);

private:
    class TImpl;
    // The open scope serving Mapper's list; nullptr when none.
    static TImpl *openFor(const TProxyObject &Mapper);
    static TImpl *s_open;
    std::unique_ptr<TImpl> m_impl;
};

} // namespace kv
