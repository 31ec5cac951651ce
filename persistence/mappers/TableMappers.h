#pragma once
// The table mappers of the customer and user databases, registered with every new mapper list.

namespace kv {

class TProxyList;

// Creates and registers the table mappers on List in their fixed order.
void AddTableMappers(TProxyList &List);
// Makes every new mapper list create the table mappers (AddTableMappers).
void RegisterTableMappers();

} // namespace kv
