#pragma once
// The columns of a result table bound to the published properties of one class: the one road by
// which bulk loads move a row into an object. A column named exactly like a property (or as the property
// says it is stored) with a setter moves into it through the typed setter of the property's stored form (TPropInfo::Stored), read as the table's typed getters read it
// (a null cell gives 0, false or the empty text; a property of another kind keeps its value). Built once per column layout of a table
// (TDataBaseTable::Binding), so a load finds no column by name per row.
//
// Ownership: the table owns its bindings; a binding refers to the class's property table, which
// lives as long as the class is loaded.

#include "platform/typinfo/TypInfo.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace kv {

class TDataBaseTable;
namespace cells {
class TRowCells;
}

class TRowBinding {
public:
    // Binds the columns of Table to the writable published properties of Class; references to
    // other objects are not bound (their keys need their loader).
    TRowBinding(const TClassInfo &Class, const TDataBaseTable &Table);
    // The same without the columns named in Without: the loader moves them itself.
    TRowBinding(const TClassInfo &Class, const TDataBaseTable &Table, std::initializer_list<const char *> Without);

    const TClassInfo &Class() const { return *m_class; }
    // Whether the table's column of that name moves into a property.
    bool Binds(const QString &Column) const;
    // Whether the binding leaves out exactly the columns named in Without, in that order.
    bool LeavesOut(std::initializer_list<const char *> Without) const;
    // Moves the bound cells of Row into Object, an instance of the class or a descendant. A value
    // the property refuses raises EPropertyError naming the property (the values before it are in).
    void Load(const TDataBaseTable &Table, int Row, TObject &Object) const;
    // The same with the row's cells its caller found already (Cells of Row of Table).
    void Load(const cells::TRowCells &Cells, const TDataBaseTable &Table, int Row, TObject &Object) const;

private:
    enum class TMove : std::uint8_t { Integer, Int64, Boolean, Float, DateTime, Text, Variant };
    struct TColumn {
        int Column;
        const TPropInfo *Prop;
        TMove Move;
    };
    static TMove moveOf(const TPropInfo &Prop);

    const TClassInfo *m_class;
    std::vector<TColumn> m_columns; // in the order of the table's columns
    std::vector<QLatin1String> m_without;
};

} // namespace kv
