#pragma once
// The rows of a calculation model, in section order. The model resets the collection, calculates
// every row and re-reads the rows of an object type from the basis set through it.

#include "domain/vocabulary/DomainEnums.h"

namespace kv::calc {

class TCalcModel;

class TCalcElements {
public:
    // An empty collection of AModel (not owned).
    explicit TCalcElements(TCalcModel *AModel) : m_model(AModel) {}
    TCalcElements(const TCalcElements &) = delete;
    TCalcElements &operator=(const TCalcElements &) = delete;

    TCalcModel *GetModel() const { return m_model; }
    // Rows, deleted-record list and counters start afresh.
    void Reset();
    // Calculates every row in collection order.
    void CalcAll();
    // Re-reads the looked-up fields of every row of ObjectType (otAllObjects: every row) and
    // calculates them.
    void RefreshFromBasisSet(TObjectType ObjectType);

private:
    TCalcModel *m_model;
};

} // namespace kv::calc
