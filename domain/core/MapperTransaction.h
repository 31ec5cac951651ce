#pragma once
// Transactions for domain operations that must store all or nothing (an import replacing a list's
// items). The domain's mapper interface has no transactions; the persistence library installs the
// one runner that brackets work in a transaction of the mapper list, as it installs the bound select.

#include <functional>

namespace kv {

class TBaseList;
class TProxyListBase;

using TTransactionRunner = void (*)(TProxyListBase &List, const std::function<void()> &Work);

// Installs the runner (the persistence library, once); nullptr removes it.
void SetTransactionRunner(TTransactionRunner Runner);

// Runs Work as one transaction of the process mapper list: what it saves is stored together at its
// end; when Work or the store fails, none of its writes stays in the database, its unstored changes
// are dropped and the failure propagates. Without a mapper list or runner Work runs alone.
void RunInTransaction(const std::function<void()> &Work);

// RunInTransaction for work that changes List. After a failure the list is read again: the items
// Work added are freed and the others read back from their rows, so list and rows agree again.
void RunListInTransaction(TBaseList &List, const std::function<void()> &Work);

} // namespace kv
