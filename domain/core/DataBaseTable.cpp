/*
 * Builds a result table in memory and answers typed reads, sorts and key searches on it. Rows are
 * only views into cell blocks, so filling takes cells from the last block and sorting moves views,
 * not values. Columns are declared first, rows are then appended and filled, and a search sorts
 * the table on demand before its binary search. Sorting and searching share CompareValues, which
 * keeps the row order and the search condition consistent. Adding a row or writing through
 * SetField drops the sorted flag, while changes of rows, columns or order renew the layout stamp
 * by which readers notice that positions may have moved.
 */
#include "domain/core/DataBaseTable.h"
#include "domain/core/RowBinding.h"
#include "domain/core/TextOrder.h"

#include "domain/helpers/TextHelpers.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

#include <QDateTime>
#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <iterator>
#include <limits>
#include <string>

namespace kv {

namespace {

bool isNull(const QVariant &v)
{
    // An empty text inside a variant is not null in Qt 6, so it goes on to the text conversions
    // and sorts after a real null.
    return !v.isValid() || v.isNull();
}

bool isNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Bool:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Char: case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool isIntegral(const QVariant &v)
{
    // Booleans count as integral, so true compares equal to the integer 1.
    return isNumber(v) && v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float;
}

// A text that is wholly a number in the invariant form, so a search value of either kind meets
// a numeric column.
bool textAsNumber(const QVariant &v, double &out)
{
    // Only texts are parsed; an empty text fails the conversion and so is not taken for zero.
    if (v.typeId() != QMetaType::QString)
        return false;
    bool ok = false;
    // QString's conversion ignores the user's locale: " 1e3 " gives 1000, while "12,5" fails. The
    // output is written even on failure, so it counts only when the result is true.
    out = v.toString().trimmed().toDouble(&ok);
    return ok;
}

int sign(double d)
{
    // Keeps the sign of a fractional difference that a cast to int would lose: 2.5 against 2.1
    // gives 1, not 0.
    return d < 0 ? -1 : (d > 0 ? 1 : 0);
}

// Integer keys and values are the common case of every bulk load: read them without a conversion.
bool plainInteger(const QVariant &v, int type, qlonglong &out)
{
    // The type must be the variant's own typeId, because the stored bytes are read directly as
    // that type. Other integer types return false, leave the output alone and take the general
    // route of the caller.
    switch (type) {
    case QMetaType::Int: out = *static_cast<const int *>(v.constData()); return true;
    case QMetaType::LongLong: out = *static_cast<const qlonglong *>(v.constData()); return true;
    default: return false;
    }
}
bool plainInteger(const QVariant &v, qlonglong &out)
{
    return plainInteger(v, v.typeId(), out);
}

} // namespace

TDataBaseTable::TDataBaseTable() = default;
// Defined here because the header only forward-declares TRowBinding, and destroying the owned
// bindings needs the complete type.
TDataBaseTable::~TDataBaseTable() = default;

// The row views stay valid after the move: the vector of blocks changes owner, but the cell arrays
// themselves stay at their addresses.
TDataBaseTable::TDataBaseTable(TDataBaseTable &&other) noexcept
    : SelectFields(std::move(other.SelectFields)), Distinct(other.Distinct), m_fields(std::move(other.m_fields)),
      m_blocks(std::move(other.m_blocks)), m_blockUsed(other.m_blockUsed), m_blockSize(other.m_blockSize),
      m_reservedRows(other.m_reservedRows), m_rows(std::move(other.m_rows)), m_bindings(std::move(other.m_bindings)),
      m_sorted(other.m_sorted)
{
    std::copy(std::begin(other.m_sortKeys), std::end(other.m_sortKeys), m_sortKeys);
    // Copying the counters left them set in the source; clearing it brings them back in line with
    // its emptied vectors, so it can be filled again.
    other.Clear();
}

TDataBaseTable &TDataBaseTable::operator=(TDataBaseTable &&other) noexcept
{
    // Without this test a self-assignment would end by clearing the table's own contents.
    if (this != &other) {
        SelectFields = std::move(other.SelectFields);
        Distinct = other.Distinct;
        m_fields = std::move(other.m_fields);
        m_rows = std::move(other.m_rows);
        m_bindings = std::move(other.m_bindings);
        m_blocks = std::move(other.m_blocks);
        m_blockUsed = other.m_blockUsed;
        m_blockSize = other.m_blockSize;
        m_reservedRows = other.m_reservedRows;
        std::copy(std::begin(other.m_sortKeys), std::end(other.m_sortKeys), m_sortKeys);
        m_sorted = other.m_sorted;
        changed();
        other.Clear();
    }
    return *this;
}

void TDataBaseTable::Clear()
{
    m_rows.clear();
    m_blocks.clear();
    m_blockUsed = m_blockSize = 0;
    m_reservedRows = 0;
    m_fields.clear();
    m_bindings.clear();
    // The sort keys keep their old column positions, but they mean nothing until the next sort
    // sets this flag again.
    m_sorted = false;
    changed();
}

const TRowBinding &TDataBaseTable::Binding(const TClassInfo &Class) const { return Binding(Class, {}); }

const TRowBinding &TDataBaseTable::Binding(const TClassInfo &Class, std::initializer_list<const char *> Without) const
{
    // A cached binding fits only if both the class and the set of left-out columns agree. Bindings
    // are held by pointer, so a returned reference survives later additions to the list, but not
    // AddField or Clear.
    for (const auto &b : m_bindings)
        if (&b->Class() == &Class && b->LeavesOut(Without))
            return *b;
    return *m_bindings.emplace_back(std::make_unique<TRowBinding>(Class, *this, Without));
}

void TDataBaseTable::AddField(const QString &name, int fieldType)
{
    m_fields.push_back(std::make_unique<TDBFieldAttr>(name, fieldType));
    // Bindings describe the old set of columns and must be made anew. The sorted flag may stay,
    // since a new column goes to the end and changes neither the key positions nor the row order.
    m_bindings.clear();
    changed();
    if (!m_rows.empty())
        widenRows();
}

// Rows made before a column was added get a block of the new width, their values moved over.
void TDataBaseTable::widenRows()
{
    const std::size_t width = m_fields.size();
    // With 3 rows and a third column added, this makes 9 cells and the second row starts at cell
    // 3. Cells of the new column stay null.
    auto block = std::make_unique<TDatabaseField[]>(m_rows.size() * width);
    TDatabaseField *cell = block.get();
    for (TDataBaseRow &row : m_rows) {
        for (std::size_t c = 0; c < row.Values.size(); ++c)
            cell[c].Value = std::move(row.Values[c].Value);
        row.Values.m_first = cell;
        row.Values.m_count = width;
        cell += width;
    }
    // The old blocks may be freed only now, when every value has been moved and every row points
    // into the new block.
    m_blocks.clear();
    // The block counts as full, so the next AddRow starts another one.
    m_blockSize = m_blockUsed = m_rows.size() * width;
    m_blocks.push_back(std::move(block));
}

void TDataBaseTable::ReserveRows(int count)
{
    // The count is the total number of rows expected, not an addition to those present; a negative
    // count announces none.
    m_reservedRows = size_t(std::max(0, count));
    m_rows.reserve(m_reservedRows);
    changed();
}

// Count cells together from the last block, else from a new one: as large as the rows still
// announced, else as large as the rows so far (so the blocks of a long fill grow geometrically).
TDatabaseField *TDataBaseTable::takeCells(std::size_t count)
{
    // A table without columns has rows without cells, and needs no block for them.
    if (count == 0)
        return nullptr;
    if (m_blocks.empty() || m_blockSize - m_blockUsed < count) {
        const std::size_t announced = m_reservedRows > m_rows.size() ? m_reservedRows - m_rows.size() : 0;
        // Unannounced rows get blocks for 16, 16, 32 and 64 rows in turn, as the 1st, 17th, 33rd
        // and 65th row ask for cells. After ReserveRows(1000) on an empty table, one block holds
        // all 1000.
        const std::size_t rows = std::max({announced, m_rows.size(), std::size_t(16)});
        // A full block is never enlarged, because rows point into it; another is added instead.
        m_blocks.push_back(std::make_unique<TDatabaseField[]>(rows * count));
        m_blockSize = rows * count;
        m_blockUsed = 0;
    }
    TDatabaseField *first = m_blocks.back().get() + m_blockUsed;
    m_blockUsed += count;
    return first;
}

TDataBaseRow &TDataBaseTable::AddRow()
{
    const std::size_t width = m_fields.size();
    // The cells are taken before the row is appended, so takeCells sees the number of earlier rows
    // when it sizes a block.
    TDatabaseField *cells = takeCells(width);
    m_rows.push_back(TDataBaseRow(cells, width));
    // The caller fills the cells through the returned reference, which does not touch this flag,
    // so a row must be filled before the next sort or search.
    m_sorted = false;
    changed();
    // The reference lasts only until the row vector reallocates or is sorted; it should not be
    // kept across further AddRow calls.
    return m_rows.back();
}

void TDataBaseTable::SetField(int row, int col, const QVariant &value)
{
    if (row < 0 || row >= RowCount() || col < 0 || col >= int(m_rows[size_t(row)].Values.size()))
        return;
    m_rows[size_t(row)].Values[size_t(col)].Value = value;
    // Any write drops the flag, even one to a column that is no sort key, so the next search by
    // key sorts or at least checks the rows again.
    m_sorted = false;
}

void TDataBaseTable::SetField(int row, int col, QVariant &&value)
{
    if (row < 0 || row >= RowCount() || col < 0 || col >= int(m_rows[size_t(row)].Values.size()))
        return;
    m_rows[size_t(row)].Values[size_t(col)].Value = std::move(value);
    m_sorted = false;
}

int TDataBaseTable::FieldIndexByName(const QString &name) const
{
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i]->Name == name)
            return int(i);
    return -1;
}

QVariant TDataBaseTable::GetField(int row, int col) const
{
    if (row < 0 || row >= RowCount() || col < 0)
        return QString();
    const auto &values = m_rows[size_t(row)].Values;
    if (col >= int(values.size()))
        return QString();
    return values[size_t(col)].Value;
}

int TDataBaseTable::GetFieldAsInteger(int row, int col) const
{
    if (const QVariant *p = valueAt(row, col)) {
        if (!p->isValid()) // most cells of a wide bulk-load row
            return 0;
        qlonglong i = 0;
        // A 64-bit value beyond the range of int yields 0 instead of a truncated number:
        // 3000000000 reads as 0.
        if (plainInteger(*p, i))
            return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max() ? int(i) : 0;
    }
    const QVariant v = GetField(row, col);
    if (isNull(v))
        return 0;
    bool ok = false;
    // Other types go through their text: the double 7.0 becomes "7" and reads as 7, while 7.5 is
    // no integer text and reads as 0.
    const int i = v.toString().toInt(&ok);
    return ok ? i : 0;
}

const QVariant *TDataBaseTable::valueAt(int row, int col) const
{
    if (row < 0 || row >= RowCount() || col < 0 || col >= int(m_rows[size_t(row)].Values.size()))
        return nullptr;
    return &m_rows[size_t(row)].Values[size_t(col)].Value;
}

double TDataBaseTable::GetFieldAsFloat(int row, int col) const
{
    if (const QVariant *p = valueAt(row, col)) {
        if (!p->isValid())
            return 0;
        if (p->typeId() == QMetaType::Double)
            return *static_cast<const double *>(p->constData());
    }
    const QVariant v = GetField(row, col);
    if (isNull(v))
        return 0;
    if (isNumber(v))
        return v.toDouble();
    double d = 0;
    return TryStrToFloat(v.toString(), d) ? d : 0;
}

bool TDataBaseTable::GetFieldAsBoolean(int row, int col) const
{
    // Outside the table the value is the empty text, which is no Boolean.
    const QVariant *p = valueAt(row, col);
    // Only a stored Boolean can give true; the integer 1 and the text "true" both read as false.
    return p && p->isValid() && p->typeId() == QMetaType::Bool && *static_cast<const bool *>(p->constData());
}

QString TDataBaseTable::GetFieldAsString(int row, int col) const
{
    if (const QVariant *p = valueAt(row, col)) {
        if (!p->isValid())
            return QString();
        if (p->typeId() == QMetaType::QString)
            return *static_cast<const QString *>(p->constData());
    }
    const QVariant v = GetField(row, col);
    return isNull(v) ? QString() : v.toString();
}

double TDataBaseTable::GetFieldAsDateTime(int row, int col) const
{
    if (const QVariant *p = valueAt(row, col)) {
        if (!p->isValid())
            return 0;
        if (p->typeId() == QMetaType::Double) // as the server's driver reads a date-time
            return *static_cast<const double *>(p->constData());
    }
    const QVariant v = GetField(row, col);
    if (isNull(v))
        return 0;
    if (v.typeId() == QMetaType::QDateTime)
        return QDateTimeToDateTime(v.toDateTime());
    // A date without a time counts as the start of that day.
    if (v.typeId() == QMetaType::QDate)
        return QDateTimeToDateTime(v.toDate().startOfDay());
    if (isNumber(v))
        return v.toDouble();
    double d = 0;
    // Numeric text is tried before ISO text: "45000.5" is taken as the date-time number itself,
    // while "2024-03-01" is not wholly a number and goes on to the date parser. Text that fits
    // neither gives 0.
    if (textAsNumber(v, d))
        return d;
    const QDateTime parsed = QDateTime::fromString(v.toString(), Qt::ISODate);
    return parsed.isValid() ? QDateTimeToDateTime(parsed) : 0;
}

QVariant TDataBaseTable::GetFieldAsVariant(int row, int col) const
{
    const QVariant v = GetField(row, col);
    // Replaces null by the empty text, so the caller gets a valid variant in every case.
    return isNull(v) ? QVariant(QString()) : v;
}

bool TDataBaseTable::GetFieldAsBitmap(int row, int col, QImage &bitmap) const
{
    const QVariant v = GetField(row, col);
    // Picture bytes held as text are taken one byte per character, which preserves only characters
    // up to 255.
    const QByteArray bytes = v.typeId() == QMetaType::QByteArray ? v.toByteArray() : v.toString().toLatin1();
    if (bytes.isEmpty())
        return false;
    // A stored picture is outside input: its header must not make the decoder allocate without
    // bound, and a broken picture leaves the target untouched.
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    // Must come before the read that allocates the image. The setting is static in QImageReader,
    // so it also holds for other readers in the process from then on.
    reader.setAllocationLimit(BitmapAllocationLimitMB);
    QImage decoded;
    if (!reader.read(&decoded))
        return false;
    bitmap = std::move(decoded);
    return true;
}

QVariant TDataBaseTable::VarStrToUpperCase(const QVariant &value)
{
    return value.typeId() == QMetaType::QString ? QVariant(value.toString().toUpper()) : value;
}

// Tries the rules from narrow to general: two texts, two plain integers, nulls, two numbers, a
// number with a numeric text, and finally both as text. So the integer 5 equals the text " 5 ",
// whereas 5 against "abc" is compared as text.
int TDataBaseTable::CompareValues(const QVariant &a, const QVariant &b)
{
    // The searches of the bulk loads compare values of one kind: texts with texts, integers with
    // integers. Those take the general rule's result without its conversions.
    const int ta = a.typeId(), tb = b.typeId();
    if (ta == QMetaType::QString && tb == QMetaType::QString) {
        const QString &sa = *static_cast<const QString *>(a.constData());
        const QString &sb = *static_cast<const QString *>(b.constData());
        int order = 0;
        // The quick order counts only when AsciiTextOrder reports success; otherwise CompareTextEx
        // decides.
        return AsciiTextOrder(sa, sb, order) ? order : CompareTextEx(sa, sb);
    }
    qlonglong ia = 0, ib = 0;
    if (plainInteger(a, ta, ia) && plainInteger(b, tb, ib))
        return ia < ib ? -1 : (ia > ib ? 1 : 0);
    const bool na = isNull(a), nb = isNull(b);
    // Two nulls are equal, so null keys can be searched for; this must precede the conversions,
    // which would turn a null into an empty text.
    if (na || nb)
        return na == nb ? 0 : (na ? -1 : 1);
    double da = 0, db = 0;
    const bool numA = isNumber(a), numB = isNumber(b);
    if (numA && numB) {
        // Large integers are not compared as doubles, which cannot tell 9007199254740993 from
        // 9007199254740992.
        if (isIntegral(a) && isIntegral(b)) {
            const qlonglong ia = a.toLongLong(), ib = b.toLongLong();
            return ia < ib ? -1 : (ia > ib ? 1 : 0);
        }
        return sign(a.toDouble() - b.toDouble());
    }
    if (numA && textAsNumber(b, db))
        return sign(a.toDouble() - db);
    if (numB && textAsNumber(a, da))
        return sign(da - b.toDouble());
    return CompareTextEx(a.toString(), b.toString());
}

int TDataBaseTable::compareKeys(const TDataBaseRow &row, const int *cols, std::size_t count, const QVariant *values) const
{
    // The first key that differs decides, as in the sort; values[k] belongs to the column cols[k].
    for (std::size_t k = 0; k < count; ++k) {
        const int c = CompareValues(row.Values[size_t(cols[k])].Value, values[k]);
        if (c != 0)
            return c;
    }
    return 0;
}

void TDataBaseTable::SortDBTable(const QString &f1, const QString &f2, const QString &f3, const QString &f4)
{
    const QString names[4] = {f1, f2, f3, f4};
    std::vector<int> keys;
    for (int i = 0; i < 4; ++i) {
        // Unused keys stay as -1 at their place, while the local list is closed up: names for
        // columns 2, none and 5 store 2, -1, 5, -1 and sort by 2, then 5.
        m_sortKeys[i] = names[i].isEmpty() ? -1 : FieldIndexByName(names[i]);
        if (m_sortKeys[i] >= 0)
            keys.push_back(m_sortKeys[i]);
    }
    const auto less = [&keys](const auto &x, const auto &y) {
        for (int k : keys) {
            const int c = CompareValues(x.Values[size_t(k)].Value, y.Values[size_t(k)].Value);
            if (c != 0)
                return c < 0;
        }
        return false;
    };
    // Stable, so rows with equal keys keep their selected order; rows that came in that order (the
    // selects order by their keys) are only checked.
    if (!std::is_sorted(m_rows.begin(), m_rows.end(), less)) {
        std::stable_sort(m_rows.begin(), m_rows.end(), less);
        // The layout is stamped only if rows may have moved; a table already in order keeps its
        // stamp, and readers keep what they know of its rows.
        changed();
    }
    m_sorted = true;
}

bool TDataBaseTable::sortedBy(const int *keys, std::size_t count) const
{
    if (!m_sorted)
        return false;
    // The used sort keys, in order, must begin with the asked ones.
    std::size_t matched = 0;
    // Sorted by columns 2 and 5, a search by 2 alone is served, but one by 5 is not, and one by 2,
    // 5 and 7 matches only two of three keys. The test for a full match comes before the
    // comparison, which keeps the index into the asked keys in range.
    for (const int k : m_sortKeys) {
        if (k < 0)
            continue;
        if (matched == count)
            break;
        if (k != keys[matched])
            return false;
        ++matched;
    }
    return matched == count;
}

int TDataBaseTable::FindRow(const QVariant &value, const QString &fieldName)
{
    // The second and third keys have empty names and drop out. Among duplicates the first in
    // sorted order is found.
    return FindFirstRow(value, {}, {}, fieldName);
}

// May sort the table, after which row positions obtained earlier can stand for other rows.
int TDataBaseTable::FindFirstRow(const QVariant &v1, const QVariant &v2, const QVariant &v3,
                                 const QString &f1, const QString &f2, const QString &f3)
{
    if (m_rows.empty())
        return -1;
    const QString *names[3] = {&f1, &f2, &f3};
    const QVariant *given[3] = {&v1, &v2, &v3};
    // Searches run once per owner of a bulk load (and once per relation line for its sub-lines):
    // the keys are held without an allocation or a copy.
    int cols[3];
    QVariant values[3];
    std::size_t count = 0;
    for (int i = 0; i < 3; ++i) {
        if (names[i]->isEmpty())
            continue;
        // The remembered position survives Clear and changes of columns, so both its range and the
        // column's name are checked before it is used.
        int &last = m_lastFound[i];
        if (last < 0 || std::size_t(last) >= m_fields.size() || m_fields[std::size_t(last)]->Name != *names[i])
            last = FieldIndexByName(*names[i]);
        const int c = last;
        // An unknown name fails the whole search, unlike in SortDBTable, which would ignore it and
        // so match on fewer keys.
        if (c < 0)
            return -1;
        // Named keys are closed up: if only the first and third names are given, their values take
        // places 0 and 1 and the count is 2.
        values[count] = *given[i];
        cols[count++] = c;
    }
    if (count == 0)
        return -1;
    // A binary search needs rows in the comparator's order: the database's own order (collation,
    // negative numbers) is not trusted.
    if (!sortedBy(cols, count))
        SortDBTable(m_fields[size_t(cols[0])]->Name, count > 1 ? m_fields[size_t(cols[1])]->Name : QString(),
                    count > 2 ? m_fields[size_t(cols[2])]->Name : QString());
    // The 0 is a dummy, as lower_bound wants a value; the real keys come through the capture.
    const auto it = std::lower_bound(m_rows.begin(), m_rows.end(), 0, [&](const TDataBaseRow &row, int) {
        return compareKeys(row, cols, count, values) < 0;
    });
    // The bound is the first row not below the keys and still has to be tested for equality. In 3,
    // 5, 5, 9 a search for 5 gives row 1, and one for 6 stops at the 9 and gives -1.
    if (it == m_rows.end() || compareKeys(*it, cols, count, values) != 0)
        return -1;
    return int(it - m_rows.begin());
}

// Looks at one row only, so it walks through all matches only while the rows keep the order
// FindFirstRow gave them for the same keys. A search by other keys in between can reorder the
// table and break the walk.
int TDataBaseTable::FindNextRow(int row, const QVariant &v1, const QVariant &v2, const QVariant &v3,
                                const QString &f1, const QString &f2, const QString &f3) const
{
    // A failed search's -1 can be passed in directly and ends the loop.
    if (row < 0 || row + 1 >= RowCount())
        return -1;
    const QString names[3] = {f1, f2, f3};
    const QVariant given[3] = {v1, v2, v3};
    const TDataBaseRow &next = m_rows[size_t(row + 1)];
    for (int i = 0; i < 3; ++i) {
        if (names[i].isEmpty())
            continue;
        const int c = FieldIndexByName(names[i]);
        if (c < 0 || CompareValues(next.Values[size_t(c)].Value, given[i]) != 0)
            return -1;
    }
    return row + 1;
}

QString TDataBaseTable::MakeIDXListStr(const QString &fieldName, const QString &filterField,
                                       const QVariant &filterValue) const
{
    const int col = FieldIndexByName(fieldName);
    if (col < 0)
        return {};
    const int filter = filterField.isEmpty() ? -1 : FieldIndexByName(filterField);
    // An unknown filter column gives an empty list, not the list of all rows.
    if (!filterField.isEmpty() && filter < 0)
        return {};
    // A whole tree's levels are listed on every load: the cells are compared where they lie, not
    // through a copy of each, and the list is written as it goes.
    const QVariant missing = QString(); // what GetField answers for a cell a short row lacks
    qlonglong wanted = 0;
    // Whether the wanted value is a plain integer is settled once, before the loop; cells that are
    // not plain integers still go through CompareValues.
    const bool integerFilter = filter >= 0 && plainInteger(filterValue, wanted);
    // The digits are written in place (a list of thousands of customers made a text per key) and
    // widened to a QString once.
    std::string ids;
    for (int r = 0; r < RowCount(); ++r) {
        if (filter >= 0) {
            const QVariant *cell = valueAt(r, filter);
            qlonglong value = 0;
            if (integerFilter && cell && plainInteger(*cell, value) ? value != wanted
                                                                    : CompareValues(cell ? *cell : missing, filterValue) != 0)
                continue;
        }
        const int id = GetFieldAsInteger(r, col);
        // Drops nulls and unreadable values too, since they read as 0. Duplicates stay: 7, null,
        // -2, 7, 12 gives "7,7,12".
        if (id <= 0)
            continue;
        // digits10 is 9 for a 32-bit int, so there are 11 places, enough for the ten digits of
        // 2147483647 and a sign; the conversion cannot run out of room.
        char digits[std::numeric_limits<int>::digits10 + 2];
        const auto written = std::to_chars(std::begin(digits), std::end(digits), id);
        if (!ids.empty())
            ids += ',';
        // to_chars writes no terminating zero, so the end of the digits is taken from its result.
        ids.append(digits, written.ptr);
    }
    return ids.empty() ? QString() : QString::fromLatin1(ids.data(), qsizetype(ids.size()));
}

} // namespace kv
