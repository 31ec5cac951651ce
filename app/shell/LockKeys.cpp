#include "app/shell/LockKeys.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>
#include <X11/keysym.h>

namespace kv {

namespace {

ILockKeysPort *&CurrentPort()
{
    static ILockKeysPort *port = nullptr;
    return port;
}

Display *X11Display()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

bool IndicatorOn(Display *Dpy, const char *Name)
{
    // Only_if_exists: a keyboard without that indicator has no atom of that name to read.
    const Atom atom = XInternAtom(Dpy, Name, True);
    Bool on = False;
    return atom != None && XkbGetNamedIndicator(Dpy, atom, nullptr, &on, nullptr, nullptr) && on;
}

bool KeyDown(Display *Dpy, const char (&Keys)[32], KeySym Sym)
{
    const KeyCode code = XKeysymToKeycode(Dpy, Sym);
    return code != 0 && (Keys[code / 8] & (1 << (code % 8))) != 0;
}

} // namespace

bool TXkbLockKeys::Available() { return X11Display() != nullptr; }

TLockKeyState TXkbLockKeys::State()
{
    Display *dpy = X11Display();
    if (!dpy)
        return {};
    char keys[32] = {};
    XQueryKeymap(dpy, keys);
    return {IndicatorOn(dpy, "Caps Lock"), IndicatorOn(dpy, "Scroll Lock"), IndicatorOn(dpy, "Num Lock"),
            KeyDown(dpy, keys, XK_Caps_Lock) || KeyDown(dpy, keys, XK_Num_Lock)};
}

ILockKeysPort &LockKeysPort()
{
    static TNoLockKeys none;
    static TXkbLockKeys xkb;
    if (ILockKeysPort *port = CurrentPort())
        return *port;
    if (TXkbLockKeys::Available())
        return xkb;
    return none;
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
