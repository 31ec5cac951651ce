#include "domain/core/MapperTransaction.h"

#include "domain/core/BaseLists.h"
#include "domain/core/BaseObjects.h"
#include "domain/core/Proxies.h"
#include "platform/rtl/ScopeGuard.h"

#include <cstdint>
#include <unordered_map>

namespace kv {

namespace {
TTransactionRunner transactionRunner = nullptr;
} // namespace

void SetTransactionRunner(TTransactionRunner Runner) { transactionRunner = Runner; }

void RunInTransaction(const std::function<void()> &Work)
{
    TProxyListBase *list = ProcessProxyList();
    if (!list || !transactionRunner) {
        Work();
        return;
    }
    transactionRunner(*list, Work);
}

void RunListInTransaction(TBaseList &List, const std::function<void()> &Work)
{
    List.GetCount(); // the stored items first, so that the ones Work adds can be told apart
    // An item is told by its address and key: an old item freed by Work may leave its address to a
    // new one, which then has a new key.
    std::unordered_map<const TBaseObject *, std::int32_t> old;
    for (const TBaseObject *item : List.RawItems())
        old.emplace(item, item->GetOID());
    // After a failed transaction the list reads again what the store kept; a failure of that read
    // is logged, the transaction's own failure is the one raised.
    const auto readAgain = OnScopeFailure([&] {
        try {
            const std::vector<TBaseObject *> items(List.RawItems().begin(), List.RawItems().end());
            for (TBaseObject *item : items) {
                const auto it = old.find(item);
                if (it != old.end() && it->second == item->GetOID()) {
                    item->Reload();
                    continue;
                }
                List.Remove(item);
                item->Free(); // its row, if any, went with the transaction
            }
            List.Reload();
            List.GetCount();
        } catch (...) {
            LogHandledFailure(QStringLiteral("Error reading a list again after a failed transaction"));
        }
    });
    RunInTransaction(Work);
}

} // namespace kv
