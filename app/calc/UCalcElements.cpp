#include "app/calc/UCalcElements.h"

namespace kv::calc {

// The row record and its calculation come with the rows of the collection; until then the
// collection holds none, and these walks visit nothing.

void TCalcElements::Reset() {}

void TCalcElements::CalcAll() {}

void TCalcElements::RefreshFromBasisSet(TObjectType) {}

} // namespace kv::calc
