#pragma once
// Text, number and version helpers shared by the domain classes, the lists and the windows:
// comparing and cutting texts, turning multi-line texts into one line and back, safe file names,
// program versions and keeping rounding noise out of calculated numbers.

#include <QChar>
#include <QString>
#include <QVariant>

#include <memory>

namespace kv {

class TStringList;

// Case-insensitive comparison in which two texts that begin with a digit sort by length first (9
// before 10, while "Room 9" and "Room 10" compare as plain texts); any other pair compares as plain
// text, so digit-led texts come after "(Annex)" and before "Hall". A total order: < 0, 0, > 0.
int CompareTextEx(const QString &A, const QString &B);
// CompareTextEx(A, B), then CompareTextEx(C, D) on a tie; unless EmptyFirst, an empty A or B sorts last.
int CompareTextExPlusGroup(const QString &A, const QString &B, const QString &C, const QString &D, bool EmptyFirst);
// The system's one version comparison (program, database and update versions alike): "a.b.c.d"
// compared part by part as numbers, a missing part counting 0 ("5.2" equals "5.2.0.0") and a part
// that is no number -1: 1 when A is newer, -1 when older, 0 when equal or when either text is empty.
int CompareVersion(const QString &A, const QString &B);

// "[" + S + "]".
QString BracketText(const QString &S);
// "[" + S + ": " + T + "]".
QString BracketText(const QString &S, const QString &T);
// Integers as decimal text, real and date values as date-and-time text, texts as they are, Booleans
// as "True"/"False"; an empty text for every other kind (null, invalid, lists).
QString VarToStr(const QVariant &Value);
// Number of occurrences of C in S, ignoring case.
int OccurencesOfChar(const QString &S, QChar C);
// Replaces the first occurrence of Old in S by New; false (S unchanged) when Old is not found or empty.
bool ExhangeText(QString &S, const QString &Old, const QString &New);
// The value of a "name = value" line, trimmed; the whole text trimmed when it holds no "= ".
QString PropertyStrippedValue(const QString &S);
// Removes blanks from both ends of S in place; true when nothing is left.
bool IsOnlyEmptySpaces(QString &S);
// S with \ / : * ? " < > | replaced by "_"; commas become blanks with ReplaceComma, full stops
// become the middle dot "·" with ReplaceDot.
QString ReplaceBannedFileNameChars(const QString &S, bool ReplaceComma, bool ReplaceDot);

// List cleared and filled with the items of S delimited by Separator (double quotes group items,
// blanks also split); the list is created when List is empty.
void SplitTextWithSeparatorsToList(const QString &S, QChar Separator, std::unique_ptr<TStringList> &List);
// As above into an existing list.
void SplitTextWithSeparatorsToList(const QString &S, QChar Separator, TStringList &List);
// The items of S split at its first "/,;\#|" outside quotes ("," when none); quotes are the
// double quote when S holds one, else the apostrophe when it holds one. Null for an empty S.
std::unique_ptr<TStringList> SplitTextToListUnknownSeparator(const QString &S);

// Multi-line text as one line: the lines joined with Separator, leading empty lines dropped
// (a line feed followed by a carriage return counts as a line break too).
QString SplittingMemo(const QString &Text, const QString &Separator);
// The reverse of SplittingMemo: Text cut at each Separator and joined with CR LF.
QString JoiningMemo(const QString &Text, const QString &Separator);

// 0 when -0.0000001 < X < 0.0000001, X otherwise. Inline, as is the next: the calculation asks
// them for every sum of every row.
constexpr double NearZeroSetResToZero(double X) { return (X > -0.0000001 && X < 0.0000001) ? 0.0 : X; }
// X set to 0 when -0.0000001 < X < 0.0000001.
constexpr void NearZeroSetToZero(double &X) { X = NearZeroSetResToZero(X); }
// Dividend / Divisor; 0 when Divisor is 0.
double DivideWithoutError(double Dividend, double Divisor);

} // namespace kv
