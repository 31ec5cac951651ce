/*
 * Takes over the application's tooltip requests and shows the text itself after the user's delay.
 * The event filter notes the widget and position and starts a single-shot timer, whose timeout
 * calls show(). A new request restarts that timer and replaces the one still waiting.
 */
#include "app/shell/mainwindow/HintTiming.h"

#include <QApplication>
#include <QHelpEvent>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

namespace kv {

THintTiming::THintTiming(QObject *Owner) : QObject(Owner), m_wakeUp(new QTimer(this))
{
    m_wakeUp->setSingleShot(true);
    connect(m_wakeUp, &QTimer::timeout, this, &THintTiming::show);
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

THintTiming::~THintTiming()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void THintTiming::Apply(int HintWait, int HintShow)
{
    m_wakeUpMs = std::max(0, HintWait) * 200;
    m_displayMs = std::max(0, HintShow) * 500;
    if (!HintsShown())
        QToolTip::hideText();
}

bool THintTiming::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() != QEvent::ToolTip || m_showing || !Watched->isWidgetType())
        return false;
    // The tooltip shows from here, or not at all.
    if (!HintsShown())
        return true;
    m_widget = static_cast<QWidget *>(Watched);
    m_globalPos = static_cast<QHelpEvent *>(Event)->globalPos();
    // The style has already waited its own wake-up time before the request came.
    const int waited = m_widget->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, m_widget);
    // With a setting of 600 ms and a style that has waited 400 ms, 200 ms remain; a longer style
    // delay gives 0, never a negative interval.
    m_wakeUp->start(std::max(0, m_wakeUpMs - waited));
    return true;
}

void THintTiming::show()
{
    // The widget may have been destroyed during the wait, which leaves the guarded pointer null.
    if (!m_widget || m_widget->toolTip().isEmpty())
        return;
    m_showing = true;
    QToolTip::showText(m_globalPos, m_widget->toolTip(), m_widget, QRect(), m_displayMs);
    m_showing = false;
}

} // namespace kv
