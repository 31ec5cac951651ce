#pragma once
// Small widget helpers shared by the page files of the customer options dialog (not exported).

#include <QColor>
#include <QPalette>
#include <QString>
#include <QToolButton>
#include <QWidget>

#include <cstdint>

namespace kv::customeroptions::detail {

template <typename W> W *named(W *Widget, const char *Name)
{
    Widget->setObjectName(QLatin1String(Name));
    return Widget;
}

inline QToolButton *toggle(QWidget *Parent, const QString &Name, const QString &Caption)
{
    auto *b = new QToolButton(Parent);
    b->setObjectName(Name);
    b->setText(Caption);
    b->setCheckable(true);
    return b;
}

// Fills the widget's background (Window) or its entry field (Base) with Color.
inline void setFill(QWidget *Widget, QPalette::ColorRole Role, const QColor &Color)
{
    QPalette pal = Widget->palette();
    pal.setColor(Role, Color);
    Widget->setPalette(pal);
    if (Role == QPalette::Window)
        Widget->setAutoFillBackground(true);
}

} // namespace kv::customeroptions::detail
