#pragma once
// The rows of one select of a mapper's columns, held for a reader that hands them out later and in
// another order than they came (a whole customer's tree read a part at a time while its levels
// load), and the select that reads them: a key list of the rows' owners that each back end binds
// as one value, so that a select of hundreds of keys is parsed as one of a few.
//
// Ownership: a set owns its values; the attribute list a row moves into is the caller's.

#include <QString>
#include <QVariant>

#include <cstdint>
#include <vector>

namespace kv {

class TAttributeList;
class TDataInterface;

class TRowSet {
public:
    virtual ~TRowSet();
    virtual int RowCount() const = 0;
    // Position of the column named exactly Name (case-sensitive); -1 when none.
    virtual int FieldIndexByName(const QString &Name) const = 0;
    // The value as an int (the set's keys); 0 for NULL and outside the set.
    virtual int GetFieldAsInteger(int Row, int Column) const = 0;
    // Moves row Row into Attributes (column i into attribute i, the mapper's declaration order); a
    // value an attribute refuses is logged to Log and the rest of the row still moves.
    virtual void MoveRow(int Row, TAttributeList &Attributes, TDataInterface &Log) const = 0;
    // Whether MoveRow of Row sets every attribute of Attributes, leaving them as clearing them first
    // would; false sends the caller to clear them before the move.
    virtual bool MovesWhole(int Row, const TAttributeList &Attributes) const = 0;
};

// What TDataInterface::SelectRows reads from a mapper's table: every declared column of the rows
// that Join and Where admit and whose KeyColumn is one of Keys, in Order. Where and Join are
// fragments as the mappers hand them to SelectAllWhere; Where's markers are bound from Params.
struct TRowSelect {
    QString Join;
    QString Where;     // empty: no condition but the keys
    QVariantList Params;
    QString KeyColumn; // empty: no key list
    std::vector<std::int32_t> Keys;
    QString Order;     // the columns of ORDER BY; empty: none
};

} // namespace kv
