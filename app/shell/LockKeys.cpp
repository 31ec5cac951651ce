#include "app/shell/LockKeys.h"

namespace kv {

namespace {

ILockKeysPort *&CurrentPort()
{
    static ILockKeysPort *port = nullptr;
    return port;
}

} // namespace

ILockKeysPort &LockKeysPort()
{
    static TNoLockKeys none;
    ILockKeysPort *port = CurrentPort();
    return port ? *port : none;
}

void SetLockKeysPort(ILockKeysPort *Port) { CurrentPort() = Port; }

const char *LockNotice(const TLockKeyState &State)
{
    if (State.CapsLock && State.ScrollLock)
        return "[Scroll-/Caps Lock is ON]";
    if (State.CapsLock)
        return "[Caps Lock is ON]";
    if (State.ScrollLock)
        return "[Scroll Lock is ON]";
    return "";
}

} // namespace kv
