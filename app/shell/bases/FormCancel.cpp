/*
 * Shows the progress of one long operation and keeps its owner window out of reach meanwhile.
 * ShowCancelWindow closes any earlier window, disables the active window's children and shows the
 * new one; CloseCancelWindow undoes this. In between, each ShowObject call updates the labels and
 * runs pending events, which is what lets a click on Cancel get through. Cancel stops nothing by
 * itself: it sets a flag that the operation has to read through Cancelled.
 */
#include "app/shell/bases/FormCancel.h"

#include "domain/core/BaseObjects.h"
#include "domain/levels/Levels.h"
#include "domain/vocabulary/DomainEnums.h"
#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

namespace kv {

namespace {
// Turns null by itself if the window is destroyed along with its owner.
QPointer<TFormCancel> g_current;
// The owner's child widgets the window disabled (and only those are enabled again).
QList<QPointer<QWidget>> g_disabled;
// The window that was active when the cancel window came; it is active again after it.
QPointer<QWidget> g_owner;

QString captionOf(TFormCancel::TMode Mode)
{
    switch (Mode) {
    case TFormCancel::cmInserting: return ResourceString("Inserting") + QStringLiteral("...");
    case TFormCancel::cmCopying: return ResourceString("Copying") + QStringLiteral("...");
    case TFormCancel::cmDeleting: break;
    }
    // Reached for cmDeleting and for any value outside the enum, so a caption is always returned.
    return ResourceString("Deleting") + QStringLiteral("...");
}
} // namespace

TFormCancel::TFormCancel(QWidget *Owner, TMode Mode)
    : QWidget(Owner, Qt::Tool | Qt::WindowStaysOnTopHint), m_mode(Mode)
{
    setObjectName(QStringLiteral("FormCancel"));
    setWindowTitle(captionOf(Mode));
    auto *grid = new QGridLayout(this);
    // A busy bar stands for the animation of files being copied or recycled.
    auto *animate = new QProgressBar(this);
    animate->setObjectName(QStringLiteral("Animate"));
    animate->setRange(0, 0);
    animate->setTextVisible(false);
    grid->addWidget(animate, 0, 0, 1, 2);
    const auto row = [this, grid](int Row, const QString &Caption, const QString &Name) {
        grid->addWidget(new QLabel(Caption, this), Row, 0);
        auto *value = new QLabel(this);
        value->setObjectName(Name);
        grid->addWidget(value, Row, 1);
        return value;
    };
    m_userID = row(1, ResourceString("User index:"), QStringLiteral("lbUserID"));
    m_objectName = row(2, ResourceString("Object name:"), QStringLiteral("lbObjectName"));
    m_name = row(3, ResourceString("Name:"), QStringLiteral("lbName"));
    m_counterLabel = row(4, ResourceString("Counter:"), QStringLiteral("lblCounter"));
    m_counterLabel->setText(ResourceString("Preparing data...    Please wait...."));
    m_cancel = new QPushButton(ResourceString("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    grid->addWidget(m_cancel, 5, 0, 1, 2, Qt::AlignCenter);
    connect(m_cancel, &QPushButton::clicked, this, &TFormCancel::Cancel);
    adjustSize();
    // After adjustSize, since rect().center() has to be half of the final size.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QString ShownObjectKind(const TBaseObject &Object)
{
    // A level read from the clipboard has no type yet: its class names it then.
    if (const auto *level = dynamic_cast<const TLevel *>(&Object); level && level->GetLevelType() != TLevelType::ltNone)
        return LevelTypeToStr(level->GetLevelType());
    QString name = Object.ClassName();
    // The T goes only before another capital: "Table" or a lone "T" stays whole.
    if (name.size() > 1 && name.front() == QLatin1Char('T') && name.at(1).isUpper())
        name.remove(0, 1);
    return ResourceString(name.toUtf8().constData());
}

void TFormCancel::ShowObject(TObject *Obj)
{
    auto *object = dynamic_cast<TBaseObject *>(Obj);
    // Objects without a user ID are skipped entirely: not counted, not signalled, and no events
    // run for them.
    if (!object || object->GetUserID().isEmpty())
        return;
    m_userID->setText(object->GetUserID());
    m_objectName->setText(ShownObjectKind(*object));
    m_name->setText(object->GetText());
    ++m_counter;
    m_counterLabel->setText(QString::number(m_counter));
    emit ObjectShown(m_counter);
    // Kept last, because the events run here may cancel or close this window.
    QCoreApplication::processEvents();
}

void TFormCancel::Cancel()
{
    m_cancelled = true;
    // Also shuts out Esc, which keyPressEvent accepts only while the button is enabled.
    m_cancel->setEnabled(false);
    close();
}

void TFormCancel::closeEvent(QCloseEvent *Event)
{
    // A delete walk half done cannot be left without its window.
    if (m_mode == cmDeleting && !m_closing)
        Event->ignore();
    else
        QWidget::closeEvent(Event);
}

void TFormCancel::keyPressEvent(QKeyEvent *Event)
{
    if (Event->key() == Qt::Key_Escape && m_cancel->isEnabled())
        Cancel();
    else
        QWidget::keyPressEvent(Event);
}

TFormCancel *CurrentCancelWindow() { return g_current.data(); }

TFormCancel *ShowCancelWindow(TFormCancel::TMode Mode)
{
    // Must come first: children disabled for an earlier window would otherwise be found disabled
    // below, and the new run would mix with the old list and owner.
    CloseCancelWindow();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Taken before the new window shows and becomes active itself; with no active window there is
    // no owner and nothing is disabled.
    QWidget *owner = QApplication::activeWindow();
    g_owner = owner;
    if (owner)
        for (QWidget *child : owner->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (child->isEnabled() && !child->isWindow()) {
                child->setEnabled(false);
                g_disabled.append(child);
            }
    g_current = new TFormCancel(owner, Mode);
    QApplication::restoreOverrideCursor();
    g_current->show();
    return g_current.data();
}

void CloseCancelWindow()
{
    // A child may have been destroyed during the operation; its QPointer is then null and is
    // passed over.
    for (const QPointer<QWidget> &child : std::as_const(g_disabled))
        if (child)
            child->setEnabled(true);
    g_disabled.clear();
    if (TFormCancel *window = g_current.data()) {
        // Cleared before closing, so CurrentCancelWindow gives nullptr to code that runs during
        // the close.
        g_current.clear();
        // Lets closeEvent accept the close even in delete mode.
        window->m_closing = true;
        window->close();
        delete window;
    }
    if (QWidget *owner = g_owner.data()) {
        g_owner.clear();
        owner->activateWindow();
    }
}

} // namespace kv
