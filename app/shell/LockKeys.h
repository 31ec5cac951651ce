#pragma once
// The toggled lock keys, for the log-in dialog's notice. A small port: the keyboard state is read
// by the platform; without a reader (as in this build, which has no XKB development files) no key
// reads as on.

#include <memory>

namespace kv {

struct TLockKeyState {
    bool CapsLock = false;
    bool ScrollLock = false;
};

class ILockKeysPort {
public:
    virtual ~ILockKeysPort() = default;
    virtual TLockKeyState State() = 0;
};

// Reads nothing: no key is on.
class TNoLockKeys : public ILockKeysPort {
public:
    TLockKeyState State() override { return {}; }
};

// The current port; TNoLockKeys until SetLockKeysPort.
ILockKeysPort &LockKeysPort();
// The caller keeps ownership; nullptr restores the default.
void SetLockKeysPort(ILockKeysPort *Port);

// "[Caps Lock is ON]", "[Scroll Lock is ON]", "[Scroll-/Caps Lock is ON]" or empty.
const char *LockNotice(const TLockKeyState &State);

} // namespace kv
