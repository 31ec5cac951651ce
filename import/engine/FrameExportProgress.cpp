/*
 * Shows a caption and a bar for work whose total grows while it runs. AddToMaximum() raises the
 * total and Step() counts finished items; one timer carries the count to the bar, another folds
 * the frame away after the end. Both timers need a running event loop.
 */
#include "import/engine/FrameExportProgress.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace kv {

TFraExportProgress::TFraExportProgress(const QString &Caption, QWidget *Parent) : QFrame(Parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    m_lbName = new QLabel(Caption, this);
    m_lbName->setObjectName(QStringLiteral("lbName"));
    m_lbName->setMinimumWidth(160);
    m_progressBar1 = new QProgressBar(this);
    m_progressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar1->setRange(0, 0);
    m_progressBar1->setValue(0);
    m_progressBar1->setMinimumWidth(240);
    m_progressBar1->setFormat(QStringLiteral("%v / %m"));
    layout->addWidget(m_lbName);
    layout->addWidget(m_progressBar1, 1);

    // Step() only counts while this timer runs, so many quick steps cause one repaint every three
    // seconds.
    m_timerUpdateProgress = new QTimer(this);
    m_timerUpdateProgress->setInterval(3000);
    connect(m_timerUpdateProgress, &QTimer::timeout, this, [this] { m_progressBar1->setValue(m_count); });
    m_timerUpdateProgress->start();
    m_timerTerminate = new QTimer(this);
    m_timerTerminate->setInterval(5000);
    m_timerTerminate->setSingleShot(true);
    connect(m_timerTerminate, &QTimer::timeout, this, &TFraExportProgress::collapse);
}

QString TFraExportProgress::Caption() const
{
    return m_lbName->text();
}

void TFraExportProgress::AddToMaximum()
{
    ++m_maximum;
    // A range of 0..0 is Qt's busy bar; the value keeps it a plain one.
    m_progressBar1->setRange(0, m_maximum);
}

void TFraExportProgress::Step()
{
    ++m_count;
    if (!m_timerUpdateProgress->isActive())
        m_progressBar1->setValue(m_count);
    // With a maximum of 4, the fourth step starts the five-second wait; further steps during it do
    // not restart it.
    if (m_count >= m_maximum && !m_timerTerminate->isActive())
        m_timerTerminate->start();
}

void TFraExportProgress::HideBar()
{
    m_progressBar1->hide();
    m_lbName->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_timerUpdateProgress->stop();
}

void TFraExportProgress::collapse()
{
    // The bar can lag behind the count, so it gets the final value here. The frame is only reduced
    // to no height, not deleted.
    m_progressBar1->setValue(m_count);
    setFixedHeight(0);
}

} // namespace kv
