/*
 * Guards the process's single generator and its scripted replacement with one mutex, while Uniform
 * draws through Batch.
 */
#include "domain/helpers/RandomEngine.h"

#include <chrono>

namespace kv {

TRandomEngine &TRandomEngine::Instance()
{
    static TRandomEngine engine;
    return engine;
}

void TRandomEngine::Seed(std::uint64_t Seed)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_engine.seed(Seed);
}

void TRandomEngine::SeedFromClock()
{
    // Seed takes the lock itself; the mutex is not recursive, so it must not be held here.
    Seed(std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
}

void TRandomEngine::SetSource(TRandomSource Source)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_source = std::move(Source);
    m_scripted.store(bool(m_source), std::memory_order_relaxed);
}

int TRandomEngine::Uniform(int N)
{
    int value = 0;
    Batch([&](auto &&Draw) { value = Draw(N); });
    return value;
}

} // namespace kv
