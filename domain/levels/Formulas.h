#pragma once
// Amount formulas: a room's values in square brackets ([P1]*2+([AreaM2]-10)/4) replaced by its
// numbers, then plain arithmetic without precedence, strictly left to right, brackets the only
// grouping. A formula is user text: nothing here raises, and every loop is bounded by the text.

#include <QString>

namespace kv {

class TLevel;

// The value of Formula for Level as text (float-to-text with the locale's decimal separator);
// whatever cannot be read counts as 0.
QString CalculateFormula(const QString &Formula, TLevel &Level);
// Formula with every bracketed reference replaced by its value ("#X#" for an unknown name); a
// closing bracket before the first opening one is dropped.
QString ExchangeBrachetsToReal(const QString &Formula, TLevel &Level);
// Left := the 1-based position of the first "(" of the greatest depth, Right := the first ")" after
// it; false when there is no "(" or no such ")".
bool StrongestBracketPos(const QString &Text, int &Left, int &Right);
// Evaluates a formula without references (brackets and blanks are dropped) as text. A "-" at the
// start or right after an operator is the sign of the number that follows.
QString ReduceFormulaPart(const QString &Text);

} // namespace kv
