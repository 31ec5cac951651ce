/*
 * Keeps at most one progress dialog behind static calls. Start clears a former one through Stop,
 * disables the active window and shows the new dialog without waiting; SetText changes its text
 * while it is up. The caller has to poll Canceled during its work, since nothing here interrupts
 * it, and call Stop at the end so that the owner can be used again.
 */
#include "persistence/data/windows/FrmSQLProgress.h"
#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv {

namespace {
// Both pointers turn null by themselves when their widget is destroyed, so SetText, Canceled and
// Stop can test them even after the owner took the dialog with it.
QPointer<TFormSQLProgress> s_progress;
QPointer<QWidget> s_owner;
} // namespace

TFormSQLProgress::TFormSQLProgress(QWidget *owner) : QDialog(owner)
{
    setWindowTitle(ResourceString("Progress"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    lbText = new QLabel(this);
    // A busy indicator stands in for the system's copy-files and find-folder animations.
    pbBusy = new QProgressBar(this);
    pbBusy->setRange(0, 0);
    btnCancel = new QPushButton(ResourceString("Cancel"), this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lbText);
    layout->addWidget(pbBusy);
    layout->addWidget(btnCancel, 0, Qt::AlignHCenter);
    // The disabled button is itself the record of the wish to cancel, which Canceled reads.
    connect(btnCancel, &QPushButton::clicked, btnCancel, [this] { btnCancel->setEnabled(false); });
}

void TFormSQLProgress::closeEvent(QCloseEvent *event) { event->ignore(); }

TFormSQLProgress *TFormSQLProgress::Current() { return s_progress; }

void TFormSQLProgress::Start(const QString &text, int animation, bool showCancel)
{
    Stop();
    QWidget *owner = QApplication::activeWindow();
    s_owner = owner;
    s_progress = new TFormSQLProgress(owner);
    s_progress->lbText->setText(text);
    s_progress->pbBusy->setProperty("animation", animation);
    if (owner)
        owner->setEnabled(false);
    s_progress->btnCancel->setVisible(showCancel);
    // The window itself stays usable while its owner is disabled.
    s_progress->setEnabled(true);
    s_progress->show();
}

void TFormSQLProgress::SetText(const QString &text)
{
    if (s_progress)
        s_progress->lbText->setText(text);
}

bool TFormSQLProgress::Canceled() { return s_progress && !s_progress->btnCancel->isEnabled(); }

void TFormSQLProgress::Stop()
{
    if (s_owner)
        s_owner->setEnabled(true);
    s_owner = nullptr;
    // Deleting null does nothing, so Stop may be called with no window up.
    delete s_progress.data();
}

} // namespace kv
