/*
 * Remembers the first thread that calls the check and aborts when a later call comes from another
 * one.
 */
#include "domain/core/DomainThread.h"

#ifndef NDEBUG

#include <QtGlobal>

#include <atomic>
#include <thread>

namespace kv {

void AssertDomainThread()
{
    static std::atomic<std::thread::id> domainThread{};
    const std::thread::id self = std::this_thread::get_id();
    std::thread::id first = domainThread.load(std::memory_order_relaxed);
    if (first == self)
        return;
    // A failed exchange puts the winning thread's id into first, so the test below still compares
    // with the right thread.
    if (first == std::thread::id() && domainThread.compare_exchange_strong(first, self))
        return;
    if (first != self)
        qFatal("domain object used off the domain's thread");
}

} // namespace kv

#endif
