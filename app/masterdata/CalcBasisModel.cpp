#include "app/masterdata/CalcBasisModel.h"

#include "domain/core/MapperTransaction.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"

namespace kv {

TCalcBasisModel::TCalcBasisModel(TBasisSet *BasisSet) { SetBasisSet(BasisSet); }

void TCalcBasisModel::RecalculateBasisModel(TBasisModel *Model)
{
    if (!Model || !CalcInstanceAccepted(Model, calc::TCalcState::csRecalculate, true))
        return;
    RunInTransaction([&] {
        SetBasisSet(Model->GetBasisSet());
        SetCalcOnChange(false);
        GetElements().Reset();
        AssignRelation(*Model);
        LoadElementsFromBasisModel(Model);
        // Switching on calculates every row once.
        SetCalcOnChange(true);
        StoreSumsInBasisModel(Model);
    });
}

void TCalcBasisModel::RecalculateAll()
{
    TBasisSet *set = GetBasisSet();
    if (!set)
        return;
    TBasisModelList *models = set->GetBasisModelList();
    // A model may be read in while the first is loaded: the count is taken on every step.
    for (int i = 0; i < models->GetCount(); ++i)
        RecalculateBasisModel(static_cast<TBasisModel *>(models->GetItem(i)));
}

} // namespace kv
