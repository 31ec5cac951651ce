#pragma once
// Long runs on the main thread (recalculations, counting, loops over marked levels) keep the
// window usable by letting pending window messages through now and then. Letting them through
// costs far more than a callback of the engine, so it happens at most every 50 ms, and never from
// inside a message it is letting through (a click that starts another loop).

#include <functional>

namespace kv::recalc {

class TMessagePump {
public:
    // Lets pending messages through unless that happened less than 50 ms ago or a pump is in
    // progress; true when it did.
    static bool Pump();
    // Lets them through now (still not from inside a pump); true when it did.
    static bool PumpNow();
    // What letting messages through does (empty: QCoreApplication::processEvents), for tests.
    static void SetHandler(std::function<void()> Handler);
    // Forgets when messages were last let through, so the next Pump runs.
    static void Reset();
};

} // namespace kv::recalc
