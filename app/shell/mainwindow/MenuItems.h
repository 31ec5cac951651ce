#pragma once
// Finding the main window's menus by object name and adding named items to them, shared by the
// files that build the menus.

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace kv::menus {

// The drop-down menu of the bar's item Name; nullptr when none.
inline QMenu *SubMenu(QMenuBar *Bar, const char *Name)
{
    for (QAction *a : Bar->actions())
        if (a->menu() && a->objectName() == QLatin1String(Name))
            return a->menu();
    return nullptr;
}

// A new item of Menu named Name (the menu owns it).
inline QAction *AddItem(QMenu *Menu, const QString &Name, const QString &Caption, const QKeySequence &Keys = {})
{
    QAction *a = Menu->addAction(Caption);
    a->setObjectName(Name);
    a->setShortcut(Keys);
    return a;
}

} // namespace kv::menus
