/*
 * Pump adds a 50 ms limit on top of PumpNow, which bars nesting; both work on one static state
 * shared by the whole process.
 */
#include "app/recalc/MessagePump.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace kv::recalc {

namespace {

constexpr qint64 kIntervalMs = 50;

struct TPumpState {
    std::function<void()> Handler;
    QElapsedTimer Last;
    bool Inside = false;
};

TPumpState &state()
{
    static TPumpState s;
    return s;
}

} // namespace

bool TMessagePump::PumpNow()
{
    TPumpState &s = state();
    if (s.Inside)
        return false;
    s.Inside = true;
    // The destructor clears the flag, so a handler that throws does not block later pumps.
    struct TLeave {
        TPumpState &S;
        ~TLeave() { S.Inside = false; }
    } leave{s};
    if (s.Handler)
        s.Handler();
    else
        QCoreApplication::processEvents();
    // Timed from the end of the handler, so a slow one still leaves a full interval.
    s.Last.start();
    return true;
}

bool TMessagePump::Pump()
{
    const TPumpState &s = state();
    if (s.Last.isValid() && s.Last.elapsed() < kIntervalMs)
        return false;
    return PumpNow();
}

void TMessagePump::SetHandler(std::function<void()> Handler) { state().Handler = std::move(Handler); }

void TMessagePump::Reset() { state().Last.invalidate(); }

} // namespace kv::recalc
