#pragma once
// The toggled lock keys, for the log-in dialog's notice and the main window's status bar. A small
// port: on X11 the keyboard's indicators are read through XKB; on any other platform (offscreen,
// Wayland) no key reads as on, since Qt offers no portable query of a toggle state.

#include <memory>

namespace kv {

struct TLockKeyState {
    bool CapsLock = false;
    bool ScrollLock = false;
    bool NumLock = false;
    // The Caps Lock or Num Lock key is held down at this moment (its toggle may be about to change).
    bool LockKeyHeld = false;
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

// The keyboard's "Caps Lock", "Scroll Lock" and "Num Lock" indicators of the X server the application shows on.
class TXkbLockKeys : public ILockKeysPort {
public:
    TLockKeyState State() override;
    // True when the application runs on an X server.
    static bool Available();
};

// The current port; until SetLockKeysPort the XKB reader on X11, else TNoLockKeys.
ILockKeysPort &LockKeysPort();
// The caller keeps ownership; nullptr restores the default.
void SetLockKeysPort(ILockKeysPort *Port);

// "[Caps Lock is ON]", "[Scroll Lock is ON]", "[Scroll-/Caps Lock is ON]" or empty.
const char *LockNotice(const TLockKeyState &State);

} // namespace kv
