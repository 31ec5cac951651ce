#pragma once
// How the property pages show the values of several selected levels at once: a value they all
// hold, or a marker that they differ. A combination starts from a start marker that no level
// holds, takes the first level's value and turns into the differs marker at the first level
// that holds another.

#include <QString>

namespace kv {

// Start marker of a text combination: no level looked at yet.
inline const QString kCombineTextStart = QStringLiteral("-99778866");
// The selected levels hold different texts.
inline const QString kDifferingText = QStringLiteral("[]");
inline constexpr double kCombineNumberStart = -99778866.0;
// The selected levels hold different numbers; shown as its text where a number is shown as text.
inline constexpr double kDifferingNumber = -11554433.0;
inline const QString kDifferingNumberText = QStringLiteral("-11554433");

// Combines Value into Acc; true once Acc is the differs marker (a text loop may stop then).
bool CombineText(const QString &Value, QString &Acc);
// Combines Value into Acc; a number loop never stops early.
void CombineNumber(double &Acc, double Value);

} // namespace kv
