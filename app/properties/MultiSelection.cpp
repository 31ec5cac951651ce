/*
 * Folds values one by one into an accumulator that keeps the differs marker once it is reached.
 */
#include "app/properties/MultiSelection.h"

namespace kv {

bool CombineText(const QString &Value, QString &Acc)
{
    if (Acc == kDifferingText)
        return true;
    // Values "a", "a", "b" leave Acc at "a", "a", "[]".
    if (Acc == kCombineTextStart)
        Acc = Value;
    else if (Acc != Value)
        Acc = kDifferingText;
    return Acc == kDifferingText;
}

void CombineNumber(double &Acc, double Value)
{
    if (Acc == kDifferingNumber)
        return;
    if (Acc == kCombineNumberStart)
        Acc = Value;
    else if (Acc != Value)
        Acc = kDifferingNumber;
}

} // namespace kv
