/*
 * Keeps strings, each with an object pointer, in one vector and finds them by index, text, name or
 * object. The sorted flag steers the rest: while it is set, Find searches by halves and AddObject
 * picks the place, so string writes at a chosen index are refused or turned into a removal and a
 * new add. Reading text, delimited text or a file clears the list and goes through AddObject, so
 * sorting and duplicate rules apply to loaded items too. One comparison, compareStrings, serves
 * both order and equality, so changing its case rule re-sorts a sorted list.
 */
#include "platform/rtl/StringList.h"

#include "platform/codepage/CodePages.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Translate.h"

#include <QFile>

#include <algorithm>

namespace kv {

namespace {

const QString lineBreak = QStringLiteral("\r\n");

// Control characters such as tabs and line breaks count as blanks too, not just the space.
bool isBlank(QChar c)
{
    return c.unicode() <= ' ';
}

} // namespace

int TStringList::compareStrings(const QString &a, const QString &b) const
{
    return m_caseSensitive ? AnsiCompareStr(a, b) : AnsiCompareText(a, b);
}

void TStringList::checkIndex(int index) const
{
    if (index < 0 || index >= Count())
        throw EStringListError(ResourceString("List index out of bounds (%1)").arg(index));
}

// Checks nothing itself: the caller must pass an index in 0..Count() and, on a sorted list, the
// one that keeps the order.
void TStringList::insertItem(int index, const QString &s, TObject *object)
{
    m_items.insert(m_items.begin() + index, Item{s, object});
}

int TStringList::Add(const QString &s)
{
    return AddObject(s, nullptr);
}

int TStringList::AddObject(const QString &s, TObject *object)
{
    int index = Count();
    // An unsorted list skips the search, so index stays at Count() and the item is appended
    // whatever the duplicates setting. On a sorted list Find sets index even on a miss: adding "b"
    // to "a", "c" gives 1.
    if (m_sorted && Find(s, index)) {
        switch (m_duplicates) {
        case TDuplicates::dupIgnore:
            // The existing item stays as it is, and the object passed in is not stored.
            return index;
        case TDuplicates::dupError:
            throw EStringListError(ResourceString("String list does not allow duplicates"));
        case TDuplicates::dupAccept:
            // Before the first equal item, where the search stopped, as the platform's list does.
            break;
        }
    }
    insertItem(index, s, object);
    return index;
}

void TStringList::AddStrings(const TStringList &other)
{
    // A copy, so that adding a list to itself stops at its original items.
    const std::vector<Item> items = other.m_items;
    for (const Item &item : items)
        AddObject(item.s, item.object);
}

void TStringList::Insert(int index, const QString &s)
{
    InsertObject(index, s, nullptr);
}

void TStringList::InsertObject(int index, const QString &s, TObject *object)
{
    if (m_sorted)
        throw EStringListError(ResourceString("Operation not allowed on sorted list"));
    // Unlike checkIndex, this accepts Count() itself, which appends.
    if (index < 0 || index > Count())
        throw EStringListError(ResourceString("List index out of bounds (%1)").arg(index));
    insertItem(index, s, object);
}

void TStringList::Delete(int index)
{
    checkIndex(index);
    m_items.erase(m_items.begin() + index);
}

void TStringList::Clear()
{
    m_items.clear();
}

void TStringList::Exchange(int index1, int index2)
{
    if (m_sorted)
        throw EStringListError(ResourceString("Operation not allowed on sorted list"));
    checkIndex(index1);
    checkIndex(index2);
    std::swap(m_items[size_t(index1)], m_items[size_t(index2)]);
}

// The reference points into the list, so copy the string before adding or removing items.
const QString &TStringList::Strings(int index) const
{
    checkIndex(index);
    return m_items[size_t(index)].s;
}

void TStringList::SetStrings(int index, const QString &s)
{
    if (m_sorted)
        throw EStringListError(ResourceString("Operation not allowed on sorted list"));
    checkIndex(index);
    m_items[size_t(index)].s = s;
}

TObject *TStringList::Objects(int index) const
{
    checkIndex(index);
    return m_items[size_t(index)].object;
}

// Allowed on a sorted list, since the order depends on the strings alone.
void TStringList::SetObjects(int index, TObject *object)
{
    checkIndex(index);
    m_items[size_t(index)].object = object;
}

int TStringList::IndexOf(const QString &s) const
{
    int index = 0;
    // The result of Find decides, not index, which on a miss holds an insertion point.
    return Find(s, index) ? index : -1;
}

bool TStringList::Find(const QString &s, int &index) const
{
    if (!m_sorted) {
        for (int i = 0; i < Count(); ++i) {
            if (compareStrings(m_items[size_t(i)].s, s) == 0) {
                index = i;
                return true;
            }
        }
        index = Count();
        return false;
    }
    // Lower bound, so that with duplicates the first equal item is found.
    int lo = 0;
    int hi = Count();
    // Items before lo sort below s, and items from hi on do not. Searching "b" in "a", "b", "b",
    // "c" takes mid 2, 1 and 0, moving hi to 2, then 1, then lo to 1, the first "b".
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (compareStrings(m_items[size_t(mid)].s, s) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    index = lo;
    // When every item sorts below s, lo ends at Count(), so the range test must come before the
    // item is read.
    return lo < Count() && compareStrings(m_items[size_t(lo)].s, s) == 0;
}

// Scans even a sorted list, because the sort order covers the whole item and not the name alone.
// An item without a separator never matches, not even an empty name.
int TStringList::IndexOfName(const QString &name) const
{
    for (int i = 0; i < Count(); ++i) {
        const QString &s = m_items[size_t(i)].s;
        const qsizetype sep = s.indexOf(m_nameValueSeparator);
        if (sep >= 0 && compareStrings(s.left(sep), name) == 0)
            return i;
    }
    return -1;
}

// A null object finds the first item that has none.
int TStringList::IndexOfObject(const TObject *object) const
{
    for (int i = 0; i < Count(); ++i)
        if (m_items[size_t(i)].object == object)
            return i;
    return -1;
}

QString TStringList::Names(int index) const
{
    const QString &s = Strings(index);
    const qsizetype sep = s.indexOf(m_nameValueSeparator);
    return sep < 0 ? QString() : s.left(sep);
}

QString TStringList::ValueFromIndex(int index) const
{
    const QString &s = Strings(index);
    const qsizetype sep = s.indexOf(m_nameValueSeparator);
    // Splits at the first separator: with '=' as separator, "a=b=c" has the name "a" and the value
    // "b=c". An item without a separator gives the same empty result as one with an empty value.
    return sep < 0 ? QString() : s.mid(sep + 1);
}

QString TStringList::Values(const QString &name) const
{
    const int i = IndexOfName(name);
    return i < 0 ? QString() : ValueFromIndex(i);
}

void TStringList::SetValues(const QString &name, const QString &value)
{
    const int i = IndexOfName(name);
    // An empty value removes the item, or does nothing when the name is absent, so this call never
    // stores a bare "name=".
    if (value.isEmpty()) {
        if (i >= 0)
            Delete(i);
        return;
    }
    const QString item = name + m_nameValueSeparator + value;
    if (i < 0) {
        Add(item);
    } else if (m_sorted) {
        // A sorted list may not be written in place: take the item out and add it in order.
        TObject *object = m_items[size_t(i)].object;
        // The object is fetched first, as the item is gone after this. Removing before adding also
        // keeps the old item from counting as a duplicate of the new one.
        Delete(i);
        AddObject(item, object);
    } else {
        m_items[size_t(i)].s = item;
    }
}

void TStringList::SetValueFromIndex(int index, const QString &value)
{
    // Names checks the index and raises when it is out of range, which covers the direct accesses
    // to m_items below.
    const QString name = Names(index);
    if (value.isEmpty()) {
        Delete(index);
        return;
    }
    const QString item = name + m_nameValueSeparator + value;
    if (m_sorted) {
        TObject *object = m_items[size_t(index)].object;
        Delete(index);
        AddObject(item, object);
    } else {
        m_items[size_t(index)].s = item;
    }
}

QString TStringList::Text() const
{
    QString r;
    // The last item gets a line break too, so a list holding one empty string differs from an
    // empty list and SetText can restore it.
    for (const Item &item : m_items)
        r += item.s + lineBreak;
    return r;
}

void TStringList::SetText(const QString &text)
{
    Clear();
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        Add(text.mid(start, i - start));
        // CR LF counts as one break, while a lone CR or LF also ends a line. In "a\r\nb" the CR at
        // 1 adds "a", the LF is skipped and start becomes 3.
        if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // Adds a last line that has no break. Text ending in a break leaves start at n, so no extra
    // empty item appears.
    if (start < n)
        Add(text.mid(start));
}

QString TStringList::DelimitedText() const
{
    // A single empty item would otherwise give an empty string, the same as an empty list, so it
    // is written as a pair of quotes.
    if (Count() == 1 && m_items[0].s.isEmpty())
        return QString(2, m_quoteChar);
    QString r;
    for (size_t k = 0; k < m_items.size(); ++k) {
        const QString &s = m_items[k].s;
        // Quotes just the items that SetDelimitedText could split or misread. Blanks matter only
        // without strict mode, where they separate items as well.
        const bool quote = std::any_of(s.begin(), s.end(), [this](QChar c) {
            return c == m_quoteChar || c == m_delimiter || c.isNull() || (!m_strictDelimiter && isBlank(c));
        });
        if (k > 0)
            r += m_delimiter;
        r += quote ? AnsiQuotedStr(s, m_quoteChar) : s;
    }
    return r;
}

void TStringList::SetDelimitedText(const QString &text)
{
    Clear();
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto skipBlanks = [&]() {
        if (!m_strictDelimiter)
            while (i < n && isBlank(text[i]))
                ++i;
    };
    skipBlanks();
    // With ',' and '"' as delimiter and quote, a,"b""c" gives two items: a, then b"c. A quote is
    // special only as an item's first character; later in an unquoted item it is plain text.
    while (i < n) {
        QString item;
        if (text[i] == m_quoteChar) {
            // Quoted: up to the closing quote, doubled quotes standing for one.
            for (++i; i < n; ++i) {
                if (text[i] == m_quoteChar) {
                    if (i + 1 < n && text[i + 1] == m_quoteChar) {
                        item += m_quoteChar;
                        ++i;
                    } else {
                        ++i;
                        break;
                    }
                } else {
                    item += text[i];
                }
            }
        } else {
            const qsizetype start = i;
            while (i < n && text[i] != m_delimiter && (m_strictDelimiter || !isBlank(text[i])))
                ++i;
            item = text.mid(start, i - start);
        }
        Add(item);
        skipBlanks();
        if (i < n && text[i] == m_delimiter) {
            // A delimiter at the very end stands for one more empty item, which the loop would
            // miss because i then reaches n: "a," gives "a" and "".
            if (i + 1 == n)
                Add(QString());
            ++i;
            skipBlanks();
        }
    }
}

QString TStringList::CommaText() const
{
    // Only the items are copied, so the delimiter, quote and strict settings are those of a new
    // list, not of this one.
    TStringList copy;
    copy.m_items = m_items;
    return copy.DelimitedText();
}

void TStringList::SetCommaText(const QString &text)
{
    // Parsed in a new list for its default settings, then added here so that this list's sorting
    // and duplicate rules apply.
    TStringList parsed;
    parsed.SetDelimitedText(text);
    Clear();
    AddStrings(parsed);
}

void TStringList::SetSorted(bool on)
{
    // Sort must run before the flag is set, as CustomSort returns at once on a sorted list. Equal
    // items already present are kept, whatever the duplicates setting.
    if (on && !m_sorted)
        Sort();
    m_sorted = on;
}

void TStringList::SetCaseSensitive(bool on)
{
    if (on == m_caseSensitive)
        return;
    m_caseSensitive = on;
    if (m_sorted) {
        // Lowered for the moment so that CustomSort does the work. The new case rule is already
        // stored above, since compareStrings reads it during the sort.
        m_sorted = false;
        Sort();
        m_sorted = true;
    }
}

void TStringList::Sort()
{
    CustomSort([](const TStringList &list, int a, int b) {
        return list.compareStrings(list.m_items[size_t(a)].s, list.m_items[size_t(b)].s);
    });
}

void TStringList::CustomSort(const TStringListSortCompare &compare)
{
    // A sorted list is left alone: another order would break the binary search in Find.
    if (m_sorted || Count() < 2)
        return;
    quickSort(0, Count() - 1, compare);
}

// In-place quicksort through item indexes, as the comparison function sees the list itself.
void TStringList::quickSort(int lo, int hi, const TStringListSortCompare &compare)
{
    while (lo < hi) {
        int i = lo;
        int j = hi;
        // The pivot is an index, so it must follow its item when a swap moves it. For "c", "a",
        // "b" the pivot is 1; swapping 0 and 1 puts "a" first and the pivot becomes 0.
        int pivot = lo + (hi - lo) / 2;
        do {
            // The scans have no bounds test and rely on compare to stop them, so it must give a
            // consistent order and 0 for an item against itself. Equal items may change places.
            while (compare(*this, i, pivot) < 0)
                ++i;
            while (compare(*this, j, pivot) > 0)
                --j;
            if (i <= j) {
                if (i != j) {
                    std::swap(m_items[size_t(i)], m_items[size_t(j)]);
                    if (pivot == i)
                        pivot = j;
                    else if (pivot == j)
                        pivot = i;
                }
                ++i;
                --j;
            }
        } while (i <= j);
        // Recurse into the smaller part, loop over the larger one: bounded stack depth.
        if (j - lo < hi - i) {
            quickSort(lo, j, compare);
            lo = i;
        } else {
            quickSort(i, hi, compare);
            hi = j;
        }
    }
}

void TStringList::LoadFromFile(const QString &fileName, int codePage)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(ResourceString("Cannot open file \"%1\". %2").arg(fileName, file.errorString()));
    // The whole file is read before SetText clears the list, and a failed open leaves the old
    // items in place.
    QByteArray bytes = file.readAll();
    // A UTF-8 byte order mark overrides codePage, and its three bytes are cut off so that they do
    // not end up in the first item.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        SetText(QString::fromUtf8(bytes.mid(3)));
    else
        SetText(DecodeCodePage(bytes, codePage));
}

void TStringList::SaveToFile(const QString &fileName, int codePage) const
{
    // Encoded first: an unsupported code page must not leave an emptied file behind.
    const QByteArray bytes = EncodeCodePage(Text(), codePage);
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EFCreateError(ResourceString("Cannot create file \"%1\". %2").arg(fileName, file.errorString()));
    // QFile buffers its writes, so an error such as a full disk may show only at the flush.
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw EFCreateError(ResourceString("Cannot create file \"%1\". %2").arg(fileName, file.errorString()));
}

QStringList TStringList::ToQStringList() const
{
    QStringList r;
    r.reserve(Count());
    for (const Item &item : m_items)
        r.append(item.s);
    return r;
}

} // namespace kv
