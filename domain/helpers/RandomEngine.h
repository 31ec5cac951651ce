#pragma once
// The one pseudo-random engine of the process: every draw (the rooms of an inspection, the random
// parts of unique identifiers) comes from it. The program seeds it from the clock when it starts;
// the domain library never seeds it. Tests reseed it or replace it by a scripted source.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <random>

namespace kv {

// Returns a uniform integer 0 … n-1 for n >= 1.
using TRandomSource = std::function<int(int n)>;

class TRandomEngine {
public:
    // The engine of the process.
    static TRandomEngine &Instance();

    // Starts the engine's sequence again from Seed.
    void Seed(std::uint64_t Seed);
    // Seeds the engine from the clock; called once by the program at start-up.
    void SeedFromClock();
    // Replaces the engine by Source for every draw; an empty function restores the engine.
    void SetSource(TRandomSource Source);
    // True while a scripted source stands in for the engine; read without a lock.
    bool Scripted() const { return m_scripted.load(std::memory_order_relaxed); }

    // A uniform integer 0 … N-1 (0 for N below 2).
    int Uniform(int N);
    // Calls Draws with a draw function (N -> 0 … N-1) that serves one run of draws together: from
    // the engine under one hold of its lock, or from the scripted source outside it.
    template <typename F> void Batch(F &&Draws)
    {
        TRandomSource source;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            if (!m_source) {
                Draws([this](int N) { return drawLocked(N); });
                return;
            }
            source = m_source;
        }
        Draws([&source](int N) { return N < 2 ? 0 : source(N); });
    }

private:
    TRandomEngine() = default;
    int drawLocked(int N) { return N < 2 ? 0 : std::uniform_int_distribution<int>(0, N - 1)(m_engine); }

    std::mutex m_lock;
    std::mt19937_64 m_engine;
    TRandomSource m_source;
    std::atomic<bool> m_scripted{false};
};

} // namespace kv
