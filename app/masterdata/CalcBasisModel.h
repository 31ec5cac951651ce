#pragma once
// The calculation model that recalculates stored basis models and writes their sums back: each
// model is loaded with its object lines, calculated once and its sums stored, in one transaction.
// Before each model the calc-instance handler is asked (action csRecalculate, step flag set); a
// refusal leaves the model as it was. With ValidateProgramCode on, too high programme codes are
// written back corrected while the model loads.

#include "app/calc/UCalcModel.h"

namespace kv {

class TBasisModel;
class TBasisSet;

class TCalcBasisModel : public calc::TCalcModel {
public:
    // The basis set's period profile and calendar data (none for nullptr); not owned.
    explicit TCalcBasisModel(TBasisSet *BasisSet = nullptr);

    // Recalculates one model and stores its sums; nothing for nullptr or a refused model. A
    // failure leaves the model's stored rows as they were and propagates.
    void RecalculateBasisModel(TBasisModel *Model);
    // Every model of the basis set's model list, in list order (nothing without a basis set).
    void RecalculateAll();
};

} // namespace kv
