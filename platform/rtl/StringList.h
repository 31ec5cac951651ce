#pragma once
// A list of strings with an optional object per item, name=value access and the Pascal text forms
// (Text, CommaText, DelimitedText). Indexes are 0-based as Pascal's TStrings counts them.
// The list never owns the objects it carries: their owner is whoever put them in.

#include "platform/rtl/Exception.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace kv {

class TObject;

KV_DECLARE_EXCEPTION(EStringListError, Exception)
// A file that cannot be read or written by LoadFromFile/SaveToFile.
KV_DECLARE_EXCEPTION(EStreamError, Exception)
KV_DECLARE_EXCEPTION(EFOpenError, EStreamError)
KV_DECLARE_EXCEPTION(EFCreateError, EStreamError)

// What Add does with an item already in a sorted list.
enum class TDuplicates { dupIgnore = 0, dupAccept = 1, dupError = 2 };

class TStringList {
public:
    // Compares the items at index1 and index2 of list: < 0, 0, > 0.
    using TStringListSortCompare = std::function<int(const TStringList &list, int index1, int index2)>;

    // An empty, unsorted, case-insensitive list.
    TStringList() = default;

    // Appends s (sorted: inserts in order); returns its index. Sorted with dupIgnore and s present:
    // returns the present index; with dupError raises EStringListError; with dupAccept inserts
    // before the first equal item.
    int Add(const QString &s);
    // As Add, with object attached to the item.
    int AddObject(const QString &s, TObject *object);
    // Adds every item (and object) of other.
    void AddStrings(const TStringList &other);
    // Inserts s before index (0..Count); raises EStringListError on a sorted list or a bad index.
    void Insert(int index, const QString &s);
    // As Insert, with object attached.
    void InsertObject(int index, const QString &s, TObject *object);
    // Removes the item at index; raises EStringListError for a bad index.
    void Delete(int index);
    // Removes every item.
    void Clear();
    // Swaps two items with their objects; raises EStringListError for a bad index or on a sorted list.
    void Exchange(int index1, int index2);

    // Number of items.
    int Count() const { return int(m_items.size()); }
    // Item at index; raises EStringListError for a bad index.
    const QString &Strings(int index) const;
    // Same as Strings(index).
    const QString &operator[](int index) const { return Strings(index); }
    // Replaces the item at index; raises EStringListError for a bad index or on a sorted list.
    void SetStrings(int index, const QString &s);
    // Object of the item at index (may be null); raises EStringListError for a bad index.
    TObject *Objects(int index) const;
    // Attaches object to the item at index; raises EStringListError for a bad index.
    void SetObjects(int index, TObject *object);

    // Index of the item equal to s (CaseSensitive decides), -1 when absent; binary search when sorted.
    int IndexOf(const QString &s) const;
    // Index of the first item whose name is name (CaseSensitive decides), -1 when absent.
    int IndexOfName(const QString &name) const;
    // Index of the first item carrying object, -1 when absent.
    int IndexOfObject(const TObject *object) const;
    // Sorted: binary search; true when found. index = the item's index, or where s would be inserted.
    // Unsorted: linear search; index = Count when not found.
    bool Find(const QString &s, int &index) const;

    // Part of item index before the first NameValueSeparator; empty without separator.
    QString Names(int index) const;
    // Part after the separator of the first item named name; empty when there is none.
    QString Values(const QString &name) const;
    // Sets name's value: replaces the item, appends "name=value", or (empty value) deletes the item.
    void SetValues(const QString &name, const QString &value);
    // Part after the separator of item index (the whole item's remainder; empty without separator).
    QString ValueFromIndex(int index) const;
    // Replaces the value of item index, keeping its name; an empty value deletes the item.
    void SetValueFromIndex(int index, const QString &value);

    // Every item followed by CR LF.
    QString Text() const;
    // Replaces the items by the lines of text (split on CR LF, LF or CR; a final break adds no item).
    void SetText(const QString &text);
    // DelimitedText with ',' and '"', never strict.
    QString CommaText() const;
    // As SetDelimitedText with ',' and '"', never strict.
    void SetCommaText(const QString &text);
    // Items joined by Delimiter; an item with a blank or control character (not when strict), the
    // delimiter or the quote char is quoted with inner quotes doubled. A single empty item is "".
    QString DelimitedText() const;
    // Replaces the items by those in text: quoted items are dequoted; unless StrictDelimiter, blanks
    // also separate items and blanks around items are dropped.
    void SetDelimitedText(const QString &text);

    // Item separator of DelimitedText (default ',').
    QChar Delimiter() const { return m_delimiter; }
    void SetDelimiter(QChar c) { m_delimiter = c; }
    // Quote character of DelimitedText (default '"').
    QChar QuoteChar() const { return m_quoteChar; }
    void SetQuoteChar(QChar c) { m_quoteChar = c; }
    // When on, only the delimiter separates items and blanks are kept (default off).
    bool StrictDelimiter() const { return m_strictDelimiter; }
    void SetStrictDelimiter(bool on) { m_strictDelimiter = on; }
    // Separator of name=value items (default '=').
    QChar NameValueSeparator() const { return m_nameValueSeparator; }
    void SetNameValueSeparator(QChar c) { m_nameValueSeparator = c; }

    // Whether the list keeps itself in order (default off).
    bool Sorted() const { return m_sorted; }
    // Turning sorting on sorts the items at once.
    void SetSorted(bool on);
    // What Add does with an equal item in a sorted list (default dupIgnore).
    TDuplicates Duplicates() const { return m_duplicates; }
    void SetDuplicates(TDuplicates d) { m_duplicates = d; }
    // Off by default: comparisons ignore case.
    bool CaseSensitive() const { return m_caseSensitive; }
    // Re-sorts a sorted list under the new comparison.
    void SetCaseSensitive(bool on);

    // Sorts the items alphabetically (CaseSensitive decides); does nothing for a sorted list.
    void Sort();
    // Sorts with compare; does nothing for a sorted list.
    void CustomSort(const TStringListSortCompare &compare);

    // Replaces the items by the lines of a file in codePage (1252 or 437); a UTF-8 byte-order mark
    // makes it UTF-8. Raises EFOpenError when the file cannot be read, ECodePageError for another code page.
    void LoadFromFile(const QString &fileName, int codePage = 1252);
    // Writes Text to a file in codePage (no byte-order mark); raises EFCreateError when it cannot be
    // written, ECodePageError (file untouched) for an unsupported code page.
    void SaveToFile(const QString &fileName, int codePage = 1252) const;

    // The items as a QStringList (objects dropped).
    QStringList ToQStringList() const;

private:
    struct Item {
        QString s;
        TObject *object = nullptr;
    };

    int compareStrings(const QString &a, const QString &b) const;
    void checkIndex(int index) const;
    void insertItem(int index, const QString &s, TObject *object);
    void quickSort(int lo, int hi, const TStringListSortCompare &compare);

    std::vector<Item> m_items;
    QChar m_delimiter = QLatin1Char(',');
    QChar m_quoteChar = QLatin1Char('"');
    QChar m_nameValueSeparator = QLatin1Char('=');
    bool m_strictDelimiter = false;
    bool m_sorted = false;
    bool m_caseSensitive = false;
    TDuplicates m_duplicates = TDuplicates::dupIgnore;
};

} // namespace kv
