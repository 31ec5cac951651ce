/*
 * Hosts the result list of one inspection and lets it leave the page as a window of its own.
 * FloatSample takes the list out of the layout; when its window is hidden, eventFilter queues
 * DropDock, which puts it back. SetInspection and Rebuild pass straight through to the list.
 */
#include "quality/windows/FrameSampleList.h"

#include "quality/windows/FraSample.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace kv::quality {

TFraSampleList::TFraSampleList(QWidget *Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("FraSampleList"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FrameSample = new TfaSample(this);
    layout->addWidget(FrameSample);
    FrameSample->scSample->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FrameSample->scSample->verticalScrollBar()->setSingleStep(10);
    FrameSample->installEventFilter(this);
    m_dockedGeometry = FrameSample->geometry();
}

void TFraSampleList::SetInspection(TInspection *Inspection)
{
    m_inspection = Inspection;
    if (Inspection)
        FrameSample->SetInspection(Inspection);
}

void TFraSampleList::Rebuild() { FrameSample->Rebuild(); }

void TFraSampleList::FloatSample()
{
    if (FrameSample->isWindow())
        return;
    // The place is read while the list is still docked; DropDock restores it.
    m_dockedGeometry = FrameSample->geometry();
    layout()->removeWidget(FrameSample);
    // Changing the parent hides a widget, hence the show that follows.
    FrameSample->setParent(nullptr, Qt::Tool);
    FrameSample->show();
}

void TFraSampleList::DropDock(TfaSample *Source)
{
    if (!Source)
        return;
    Source->setParent(this);
    static_cast<QVBoxLayout *>(layout())->addWidget(Source);
    Source->setGeometry(m_dockedGeometry);
    Source->show();
}

bool TFraSampleList::eventFilter(QObject *Watched, QEvent *Event)
{
    // A floating result list whose window was closed comes back onto the page.
    if (Watched == FrameSample && Event->type() == QEvent::Hide && FrameSample->isWindow())
        QTimer::singleShot(0, this, [this] {
            // This runs one event loop turn after the hide, so the state is tested again: a list
            // shown or docked meanwhile stays as it is.
            if (FrameSample->isWindow() && !FrameSample->isVisible())
                DropDock(FrameSample);
        });
    return QWidget::eventFilter(Watched, Event);
}

} // namespace kv::quality
