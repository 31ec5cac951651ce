#include "app/shell/LockKeys.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>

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

} // namespace

bool TXkbLockKeys::Available() { return X11Display() != nullptr; }

TLockKeyState TXkbLockKeys::State()
{
    Display *dpy = X11Display();
    if (!dpy)
        return {};
    return {IndicatorOn(dpy, "Caps Lock"), IndicatorOn(dpy, "Scroll Lock")};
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
