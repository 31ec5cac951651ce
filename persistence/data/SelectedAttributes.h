#pragma once
// The columns a select of the data interfaces fills a result table with.

#include <vector>

namespace kv {

class TCustomAttribute;
class TDataBaseTable;
class TProxyObject;

// The mapper's attributes a select fills Table with, in the order of its columns: all of them, or
// the table's SelectFields in the order asked.
std::vector<const TCustomAttribute *> SelectedAttributes(TProxyObject &Mapper, const TDataBaseTable &Table);

} // namespace kv
