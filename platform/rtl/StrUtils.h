#pragma once
// Pascal string routines. POSITIONS ARE 1-BASED, as in Pascal: the first character is 1, "not
// found" is 0. Out-of-range positions and counts are clipped as Pascal clips them; nothing raises.

#include <QString>

namespace kv {

// 1-based position of the first sub in s at or after offset; 0 when absent, sub empty or offset < 1.
int Pos(const QString &sub, const QString &s, int offset = 1);
// Same as Pos (the older Pascal name).
int PosEx(const QString &sub, const QString &s, int offset = 1);
// count characters of s from 1-based index; index < 1 counts from 1, count past the end is clipped.
QString Copy(const QString &s, int index, int count);
// Removes count characters of s from 1-based index; nothing when index is outside 1..Length(s).
void Delete(QString &s, int index, int count);
// Inserts sub into s before 1-based index; index < 1 inserts at the start, past the end appends.
void Insert(const QString &sub, QString &s, int index);
// First count characters of s (all of them when shorter).
QString LeftStr(const QString &s, int count);
// Last count characters of s (all of them when shorter).
QString RightStr(const QString &s, int count);
// Same as Copy.
QString MidStr(const QString &s, int start, int count);
// s with its characters in reverse order.
QString ReverseString(const QString &s);
// s repeated count times; empty for count <= 0.
QString DupeString(const QString &s, int count);

} // namespace kv
