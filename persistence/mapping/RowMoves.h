#pragma once
// Moving one row of a result table into a mapper's attributes: the one step every table-fed load shares.
#include "domain/core/DataBaseTable.h"

namespace kv {

class TAttributeList;
class TDataInterface;

// Values go into Attributes by position (the mapper's columns in declaration order), as many as the row,
// the table's FieldCount and the attributes all have. A value an attribute refuses is logged on Log and
// the row goes on.
void MoveRowIntoAttributes(TAttributeList &Attributes, const TRowFields &Values, int FieldCount, TDataInterface &Log);

} // namespace kv
