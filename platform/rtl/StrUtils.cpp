/*
 * Turns 1-based positions into QString's 0-based ones, with guards for arguments that QString
 * would read differently.
 */
#include "platform/rtl/StrUtils.h"

#include <algorithm>

namespace kv {

int Pos(const QString &sub, const QString &s, int offset)
{
    if (sub.isEmpty() || offset < 1 || offset > s.size())
        return 0;
    // A miss needs no branch of its own: indexOf gives -1, and the added one makes it 0. For "b"
    // in "abcb" from offset 3, the search starts at index 2, hits index 3 and returns 4.
    return int(s.indexOf(sub, offset - 1)) + 1;
}

int PosEx(const QString &sub, const QString &s, int offset)
{
    return Pos(sub, s, offset);
}

QString Copy(const QString &s, int index, int count)
{
    if (index < 1)
        index = 1;
    if (count <= 0 || index > s.size())
        return QString();
    // For "abcde" with index 4 and count 10, min(10, 5 - 3) leaves 2 characters, "de".
    return s.mid(index - 1, std::min<qsizetype>(count, s.size() - (index - 1)));
}

void Delete(QString &s, int index, int count)
{
    if (index < 1 || index > s.size() || count <= 0)
        return;
    s.remove(index - 1, std::min<qsizetype>(count, s.size() - (index - 1)));
}

void Insert(const QString &sub, QString &s, int index)
{
    // In qsizetype: index - 1 overflows an int at its lowest value.
    const qsizetype at = std::clamp<qsizetype>(qsizetype(index) - 1, 0, s.size());
    s.insert(at, sub);
}

QString LeftStr(const QString &s, int count)
{
    // QString::left takes a negative count as the whole string, so this test makes it empty
    // instead.
    return count <= 0 ? QString() : s.left(count);
}

QString RightStr(const QString &s, int count)
{
    return count <= 0 ? QString() : s.right(count);
}

QString MidStr(const QString &s, int start, int count)
{
    return Copy(s, start, count);
}

QString ReverseString(const QString &s)
{
    QString r = s;
    std::reverse(r.begin(), r.end());
    return r;
}

QString DupeString(const QString &s, int count)
{
    return count <= 0 ? QString() : s.repeated(count);
}

} // namespace kv
