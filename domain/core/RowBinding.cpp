/*
 * Matches the columns of a table to the properties of a class once, in the constructor, and
 * replays that list for each row loaded. The constructor settles for every bound column which
 * property is written and by which move, so Load only switches on the stored move and looks
 * nothing up by name. Columns are remembered by position, so a binding fits only tables with the
 * column layout it was built from.
 */
#include "domain/core/RowBinding.h"

#include "domain/core/DataBaseTable.h"
#include "domain/core/TableCells.h"

#include <algorithm>

namespace kv {

namespace {

// Compares the names exactly, case included, and takes the first property that matches; nullptr
// leaves the column unbound.
const TPropInfo *propertyStoredIn(const TClassInfo &Class, const QString &Column)
{
    for (const TPropInfo *p : Class.Properties())
        if (p->StoredColumn() == Column)
            return p;
    return nullptr;
}

} // namespace

// The typed move where the property has one for its kind, else through a variant.
TRowBinding::TMove TRowBinding::moveOf(const TPropInfo &p)
{
    // The choice also settles what a null cell does: an integer property with an ordinal setter
    // gets 0, while one without it moves as Variant and keeps its value.
    switch (p.Kind) {
    case TTypeKind::tkInteger: case TTypeKind::tkEnumeration: return p.HasSetOrdinal() ? TMove::Integer : TMove::Variant;
    case TTypeKind::tkInt64: return p.HasSetOrdinal() ? TMove::Int64 : TMove::Variant;
    case TTypeKind::tkBoolean: return p.HasSetOrdinal() ? TMove::Boolean : TMove::Variant;
    case TTypeKind::tkFloat: case TTypeKind::tkCurrency: return p.HasSetFloat() ? TMove::Float : TMove::Variant;
    case TTypeKind::tkDateTime: return p.HasSetFloat() ? TMove::DateTime : TMove::Variant;
    case TTypeKind::tkString: return p.HasSetText() ? TMove::Text : TMove::Variant;
    default: return TMove::Variant;
    }
}

TRowBinding::TRowBinding(const TClassInfo &Class, const TDataBaseTable &Table) : TRowBinding(Class, Table, {}) {}

TRowBinding::TRowBinding(const TClassInfo &Class, const TDataBaseTable &Table, std::initializer_list<const char *> Without)
    : m_class(&Class)
{
    // QLatin1String keeps the pointer and copies no text, so the names passed in must outlive the
    // binding, as string literals do.
    for (const char *column : Without)
        m_without.emplace_back(column);
    for (int c = 0; c < Table.FieldCount(); ++c) {
        const QString &name = Table.Field(c).Name;
        if (std::find(m_without.begin(), m_without.end(), name) != m_without.end())
            continue;
        const TPropInfo *p = propertyStoredIn(Class, name);
        if (!p)
            continue;
        // This comes before the checks below, so that ReadOnly, Kind and moveOf judge the property
        // that will really be written.
        p = &p->Stored(); // the write that only stores, where the class declares one
        if (p->ReadOnly() || p->Kind == TTypeKind::tkClass)
            continue;
        m_columns.push_back({c, p, moveOf(*p)});
    }
}

bool TRowBinding::Binds(const QString &Column) const
{
    // Columns passed over by the constructor, such as read-only or class-typed ones, answer false
    // here too.
    return std::any_of(m_columns.begin(), m_columns.end(), [&](const TColumn &c) { return c.Prop->StoredColumn() == Column; });
}

bool TRowBinding::LeavesOut(std::initializer_list<const char *> Without) const
{
    // The lengths are compared as well: a binding built without {"A", "B"} answers false for
    // {"A"}.
    return std::equal(m_without.begin(), m_without.end(), Without.begin(), Without.end(),
                      [](QLatin1String Left, const char *Right) { return Left == QLatin1String(Right); });
}

void TRowBinding::Load(const TDataBaseTable &Table, int Row, TObject &Object) const
{
    // The row's cells are found once, and a cell holding its column's plain type is read in place:
    // a bulk load reads every bound cell of every row.
    Load(cells::TRowCells(Table, Row), Table, Row, Object);
}

// Cells must belong to this same Row of Table: some moves read through Cells and others through
// Table, so a mismatch would mix two rows in one object.
void TRowBinding::Load(const cells::TRowCells &Cells, const TDataBaseTable &Table, int Row, TObject &Object) const
{
    for (const TColumn &c : m_columns) {
        const TPropInfo &p = *c.Prop;
        switch (c.Move) {
        case TMove::Integer: p.SetOrdinal(Object, Cells.Int(c.Column)); break;
        // TRowCells has no 64-bit getter, so this value comes from the table's variant.
        case TMove::Int64: p.SetOrdinal(Object, Table.GetField(Row, c.Column).toLongLong()); break;
        case TMove::Boolean: p.SetOrdinal(Object, Cells.Bool(c.Column)); break;
        case TMove::Float: p.SetFloat(Object, Cells.Float(c.Column)); break;
        case TMove::DateTime: {
            const double *moment = Cells.Plain<double>(c.Column);
            p.SetFloat(Object, moment ? *moment : Table.GetFieldAsDateTime(Row, c.Column));
            break;
        }
        case TMove::Text:
            if (const QString *text = Cells.Plain<QString>(c.Column))
                p.SetText(Object, *text);
            else
                p.SetText(Object, Table.GetFieldAsString(Row, c.Column));
            break;
        case TMove::Variant:
            if (const QVariant v = Table.GetField(Row, c.Column); !v.isNull())
                p.Set(Object, v);
            break;
        }
    }
}

} // namespace kv
