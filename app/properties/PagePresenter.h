#pragma once
// The base of the property pages' presenters: the edit protocol every change handler follows, and
// the making of the page's named controls at their places on the page's panel.

#include "app/properties/PageHost.h"

#include <QObject>
#include <QWidget>

#include <functional>
#include <span>

class QColor;
class QToolButton;

namespace kv {

class TBaseObject;
namespace components {
class TCustomGridBox;
}

// The text a grid box gives its name edit: the chosen object's name, "<< The object do not
// exists! >>" for a text that names none, nothing for an empty box.
void KeyInfoEditText(components::TCustomGridBox *Box, QString &Text);

class TPagePresenter : public QObject {
public:
    TPagePresenter(IPageHost &Host, QWidget &Panel) : QObject(&Panel), m_host(Host), m_panel(Panel) {}

protected:
    // What a change handler goes on with: nothing (busy 0 or 3), writing its value into the
    // replayed level, or updating the display after a change by the user.
    enum class TStep { Ignore, Replay, UserChange };
    TStep Note(QObject *Sender, bool Preview, TChangeList::TApply Apply);
    // Makes Object the box's selected item, added when the box does not list it; the box's change
    // fires unless it was selected already (then false).
    static bool Choose(components::TCustomGridBox &Box, TBaseObject *Object);
    // The kind buttons of a record page: kind 0 colours every caption, 1 … n that of one button,
    // any other kind none.
    static void ColourKindButtons(std::span<QToolButton *const> Buttons, int Kind, const QColor &Colour);
    // Sends a mail to the trimmed address; nothing for an empty one.
    static void MailTo(const std::function<bool(const QString &)> &Send, const QString &Address);
    // A control of class W named Name on Parent (none: the page's panel) at that place.
    template <typename W> W *Make(const char *Name, int Left, int Top, int Width, int Height, QWidget *Parent = nullptr)
    {
        auto *w = new W(Parent ? Parent : &m_panel);
        w->setObjectName(QString::fromLatin1(Name));
        w->setGeometry(Left, Top, Width, Height);
        return w;
    }
    // The busy reason held for the life of the guard; a guard inside another of the same reason
    // leaves it to the outer one.
    class TBusy {
    public:
        TBusy(IPageHost &Host, int Reason) : m_host(Host), m_reason(Reason), m_owns(!Host.IsBusy(Reason))
        {
            if (m_owns)
                m_host.SetBusyFlag(Reason);
        }
        ~TBusy()
        {
            if (m_owns)
                m_host.ClearBusyFlag(m_reason);
        }
        TBusy(const TBusy &) = delete;
        TBusy &operator=(const TBusy &) = delete;

    private:
        IPageHost &m_host;
        int m_reason;
        bool m_owns;
    };

    IPageHost &m_host;
    QWidget &m_panel;
};

} // namespace kv
