#pragma once
// Conversions for texts that come from outside the program (hand-held devices, imported files,
// numbers typed with any separators) or must travel on one line: tolerant number and date
// parsing, a small arithmetic evaluator, line-break encodings, folder codes and the packing of
// small states into the decimal digits of one integer.

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

#include <QString>

namespace kv {

// A floating-point division by zero.
KV_DECLARE_EXCEPTION(EZeroDivide, EMathError)

// Deepest nesting of brackets and signs the evaluators accept; deeper text counts as no number.
inline constexpr int MaxExpressionDepth = 256;

// Reduces Text to a leading minus, digits and at most one decimal mark (the last of "1.234,5"
// or "1,234.5"; "1,234,567" becomes "1234567").
void RemoveThousandAndOtherSeparators(QString &Text);
// Number typed with any separators and units (" 1.234,50 kr" is 1234.5); 0 when no number.
double TrimAndConvertStringToReal(const QString &Text);
// Value of an arithmetic expression with + - * / and brackets ("2 + 3 * (4 - 1)" is 11); 0 for text
// nested deeper than MaxExpressionDepth; raises EZeroDivide on a division by zero.
double ReduceAndCalculateAnExpression(const QString &Text);
// Sums and "x"-products of decimal numbers, groups first, as a number text ("2x(1+2)" gives "6");
// Text unchanged when it is no such expression.
QString EvalFunction(const QString &Text);
// Text read as a date and optional time "hh:mm:ss" by the first date form that fits: dd-mm-yyyy,
// mm/dd/yyyy, yyyy-mm-dd, yyyy/mm/dd, dd/mm/yyyy; false and Value = Default when none fits.
bool TryReadingDateTimeString(const QString &Text, TDateTime Default, TDateTime &Value);

// Every CR LF becomes the four characters "\*\.".
QString ReplaceCRLFto4Chars(const QString &Text);
// Every "\*\." becomes CR LF again.
QString Replace4CharsToCRLF(const QString &Text);
// Every CR LF becomes "//" (one way only).
QString ReplaceCRLFtoDoubleSlash(const QString &Text);

// Sum of the character codes of Text, modulo 2^32 as a 32-bit integer.
int DirectoryCode(const QString &Text);
// Sums of the character codes in chunks sized by the length of Text, each full chunk followed by
// Separator; the total sum alone when Separator is empty.
QString DirectoryCodeAsString(const QString &Text, const QString &Separator);
// The chunk sums of DirectoryCodeAsString written one after the other without separator.
QString DirectoryCodeAsStringForInspections(const QString &Text);

// Decimal digit of Value at Position counted from the right (1 = units); 0 when Value has fewer digits.
int IntegerPartFromStateInt(int Value, int Position);
// Value with its decimal digit at Position (from the right) replaced by Digit; Value unchanged when
// the result is no integer.
int IntegerPartToStateInt(int Value, int Digit, int Position);

} // namespace kv
