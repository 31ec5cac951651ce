/*
 * Puts status texts on the active window's status bar and shows the program's standard boxes and
 * balloons. PostStatus first brings a text to the thread the TMessages object lives in, then opens
 * a box for WM_IMPOSSIBLE or hands a WM_STATUSTEXT to showStatus, which picks the panel from
 * Target. The bar comes from a cached search of the active window, and the load animation is a
 * child of that bar with its own timer. Both are held by QPointer, since their window can be
 * destroyed between two texts. The small port classes at the end pass cursor, sound and clipboard
 * calls to Qt and do nothing without a suitable application object.
 */
#include "app/shell/Messages.h"

#include "app/shell/StdFunctions.h"
#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QThread>
#include <QTimerEvent>
#include <QToolTip>

namespace kv {

// --- TStatusBar ----------------------------------------------------------------------------------

TStatusBar::TStatusBar(QWidget *Parent, int Panels, int PanelWidth) : QStatusBar(Parent)
{
    setSizeGripEnabled(false);
    for (int i = 0; i < Panels; ++i) {
        auto *panel = new QLabel(this);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i));
        panel->setMinimumWidth(PanelWidth);
        addWidget(panel);
        m_panels.append(panel);
    }
}

// An index outside the panels gives an empty string, because QList::value yields a null pointer
// there.
QString TStatusBar::PanelText(int Index) const
{
    QLabel *panel = Panel(Index);
    return panel ? panel->text() : QString();
}

void TStatusBar::SetPanelText(int Index, const QString &Text)
{
    if (QLabel *panel = Panel(Index))
        panel->setText(Text);
}

void TStatusBar::SetSimpleText(const QString &Text)
{
    // Kept apart from the QStatusBar message, which Qt may replace or clear (a status tip, for
    // example), so SimpleText still returns the last text set here.
    m_simpleText = Text;
    showMessage(Text);
}

// --- TLoadAnimation ------------------------------------------------------------------------------

TLoadAnimation::TLoadAnimation(QWidget *Parent) : QWidget(Parent)
{
    // The gaps that paintEvent leaves between the blocks let the status bar show through.
    setAttribute(Qt::WA_TranslucentBackground);
    hide();
}

void TLoadAnimation::Play()
{
    // A second Play keeps the running timer instead of leaking it. At 120 ms a step, the highlight
    // goes round the eight blocks in 960 ms.
    if (!m_timer)
        m_timer = startTimer(120);
}

void TLoadAnimation::Stop()
{
    if (m_timer)
        killTimer(m_timer);
    // Zero is what Playing reads as stopped. m_frame stays as it is, so a later Play goes on from
    // the same block.
    m_timer = 0;
}

void TLoadAnimation::timerEvent(QTimerEvent *Event)
{
    // Timers started by the base class arrive here too and must not advance the picture.
    if (Event->timerId() != m_timer)
        return QWidget::timerEvent(Event);
    m_frame = (m_frame + 1) % 8;
    update();
}

void TLoadAnimation::paintEvent(QPaintEvent *)
{
    // A run of eight blocks with one moving highlight.
    QPainter painter(this);
    // At a width of 80 the step is 10, so the blocks are 8 pixels wide and start at x = 1, 11 and
    // so on up to 71. The lower bound keeps the step above zero on a widget narrower than 8
    // pixels.
    const int step = qMax(1, width() / 8);
    for (int i = 0; i < 8; ++i) {
        const QColor colour = i == m_frame ? palette().highlight().color() : palette().mid().color();
        painter.fillRect(QRect(i * step + 1, 1, step - 2, qMax(1, height() - 2)), colour);
    }
}

// --- TMessages: status texts ---------------------------------------------------------------------

TMessages::TMessages(QWidget *Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("Messages"));
    hide();
}

TMessages::~TMessages()
{
    // Another sink may have been set since; it must stay in place when this object goes.
    if (&StatusSink() == this)
        SetStatusSink(nullptr);
}

void TMessages::PostStatus(int Kind, const QString &Text, int Target)
{
    // Widgets may be touched only in their own thread. With this object as the context, Qt drops
    // the queued call if the object is destroyed before it is delivered.
    if (QThread::currentThread() != thread()) {
        const QString copy = Text; // the sender's text need not outlive the call
        QMetaObject::invokeMethod(this, [this, Kind, copy, Target] { PostStatus(Kind, copy, Target); },
                                  Qt::QueuedConnection);
        return;
    }
    // Any other Kind is ignored. The box for WM_IMPOSSIBLE does not use Target.
    if (Kind == WM_IMPOSSIBLE)
        Impossible(Text);
    else if (Kind == WM_STATUSTEXT)
        showStatus(Text, Target);
}

TStatusBar *TMessages::FindStatusBar(QWidget *Container)
{
    if (!Container)
        return nullptr;
    for (QObject *child : Container->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget)
            continue;
        if (auto *bar = qobject_cast<TStatusBar *>(widget))
            return bar;
        // The search finishes one child before it looks at the next, so a bar nested inside the
        // first child wins over a bar that is the second child itself.
        if (TStatusBar *inner = FindStatusBar(widget))
            return inner;
    }
    return nullptr;
}

TStatusBar *TMessages::GetActiveStatusBar()
{
    QWidget *active = QApplication::activeWindow();
    // A search that found no bar is remembered as well, so a window without one is not walked
    // again for every text. m_statusForm turns null when its window is destroyed, so a new window
    // at the same address is not taken for the old one.
    if (m_searched && m_statusForm == active && active)
        return m_statusBar;
    m_statusBar = nullptr;
    m_statusForm = active;
    // With no active window nothing counts as searched, and the next call looks again.
    m_searched = active != nullptr;
    if (active)
        m_statusBar = FindStatusBar(active);
    return m_statusBar;
}

// Target 2 switches the animation and writes to panel 4, Target 3 writes to panel 3 with a prefix,
// and any other Target is the panel's own index. A bar without panels takes the text as its simple
// text. A bar that has panels, but not the wanted one, drops it: Target 3 on a bar of three panels
// shows nothing.
void TMessages::showStatus(const QString &Text, int Target)
{
    TStatusBar *bar = GetActiveStatusBar();
    if (!bar)
        return;
    const int n = bar->PanelCount();
    // Each text for Target 2 toggles the animation: the first starts it, the next one stops it.
    if (Target == 2) {
        if (m_animation)
            StopLoadAnimation();
        else
            StartLoadAnimation();
        if (n > 4)
            bar->SetPanelText(4, Text);
        else if (n == 0)
            bar->SetSimpleText(Text);
    } else if (Target == 3) {
        const QString line = ResourceString("Status: %1").arg(Text);
        if (n > 3)
            bar->SetPanelText(3, line);
        else if (n == 0)
            bar->SetSimpleText(line);
    } else if (Target >= 0 && Target < n) {
        bar->SetPanelText(Target, Text);
    } else if (n == 0) {
        bar->SetSimpleText(Text);
    }
    // Progress texts of long main-thread work show before it goes on.
    bar->repaint();
}

void TMessages::StartLoadAnimation()
{
    TStatusBar *bar = GetActiveStatusBar();
    // More than two panels are needed because Panel(2) gives the width below and would be null
    // otherwise.
    if (!bar || bar->PanelCount() <= 2 || m_animation)
        return;
    auto *animation = new TLoadAnimation(bar);
    // The position is fixed in bar coordinates; only the size follows the bar, so a bar 24 pixels
    // high gives a picture 16 high.
    animation->setGeometry(163, 3, bar->Panel(2)->width(), qMax(1, bar->height() - 8));
    animation->show();
    animation->Play();
    m_animation = animation;
}

void TMessages::StopLoadAnimation()
{
    if (!m_animation)
        return;
    m_animation->Stop();
    m_animation->hide();
    // Deleting at once, not later, lets the next StartLoadAnimation find m_animation empty.
    delete m_animation.data();
    m_animation = nullptr;
}

// --- TMessages: boxes and texts ------------------------------------------------------------------

namespace {
void Box(const QString &Caption, const QString &Text, TMsgDlgType Type)
{
    MessageDlgCaption(Caption, Text, Type, {TMsgDlgBtn::mbOK});
}
} // namespace

void TMessages::NotImplemented()
{
    Box(ResourceString("Function call"), ResourceString("This feature is not implementet, yet !"), TMsgDlgType::mtInformation);
}

void TMessages::Impossible(const QString &Text)
{
    Box(ResourceString("Function call"), ResourceString("This should not be possible  (%1)").arg(Text),
        TMsgDlgType::mtInformation);
}

void TMessages::EditModeOperationRefused()
{
    Box(ResourceString("Operation falure"), ResourceString("You can't execute this operation,\r\nwhen you are in edit mode!"),
        TMsgDlgType::mtInformation);
}

void TMessages::KeyFigureConnectionsMissing()
{
    Box(ResourceString("WARNING"), ResourceString("Some of the connections between the customer and the key figures are missing!"),
        TMsgDlgType::mtWarning);
}

void TMessages::PasswordMismatch()
{
    Box(ResourceString("Inconsistency Error !"),
        ResourceString("Inconsistency between Password and Verification.  Please try again."), TMsgDlgType::mtError);
}

void TMessages::PasswordTooShort()
{
    // The 3 is only put into the text here; the length itself is not checked in this method.
    Box(ResourceString("Length Error !"),
        ResourceString("Password should have a minimum length of %1 characters.  Please try again.").arg(3),
        TMsgDlgType::mtError);
}

void TMessages::PasswordWrong()
{
    Box(ResourceString("Password Error !"), ResourceString("This entered password is not correct.  Please try again."),
        TMsgDlgType::mtError);
}

void TMessages::ShowNewUserDatabaseInfo()
{
    Box(ResourceString("New User-db"),
        ResourceString("This is probably the first time you start this program,\r\nusing this user-database.\r\nIf this is correct the user-id and password is probably\r\n\r\nUser-ID: 9999\r\nPassword: %1")
            .arg(InstallationSetting(QStringLiteral("DefaultPassword"))),
        TMsgDlgType::mtInformation);
}

void TMessages::ManualMissing(const QString &Path)
{
    Box(ResourceString("Missing file"),
        ResourceString("The manual file is missing.\r\n\r\nPlease contact Brinlow.\r\n\r\n(%1)").arg(Path),
        TMsgDlgType::mtError);
}

void TMessages::QuickGuideMissing(const QString &Path)
{
    Box(ResourceString("Missing file"),
        ResourceString("The \"quick guide\" file is missing.\r\n\r\nPlease contact Brinlow.\r\n\r\n(%1)").arg(Path),
        TMsgDlgType::mtError);
}

QString TMessages::GetIsEmptyText() { return ResourceString("<< The object do not exists! >>"); }
QString TMessages::GetDoesNotExistText() { return ResourceString("<< None existing >>"); }
QString TMessages::GetNoBasisSetText() { return ResourceString("<< No basisset assigned >>"); }
QString TMessages::GetNoObjectSetText() { return ResourceString("<< No objectset assigned >>"); }

void TMessages::ShowBalloon(QWidget *Control, const QString &Title, const QString &Text, bool AtLeft)
{
    if (!Control)
        return;
    const QPoint corner = AtLeft ? Control->rect().topLeft() : Control->rect().topRight();
    // Escaping comes first, so that the <br> put in for each line break survives as markup. The
    // two-argument arg fills both places in one pass, so a "%2" inside Title is not replaced by
    // Text.
    const QString html = QStringLiteral("<div style=\"width:500px\"><b>%1</b><br>%2</div>")
                             .arg(Title.toHtmlEscaped(), Text.toHtmlEscaped().replace(QStringLiteral("\r\n"), QStringLiteral("<br>")));
    QToolTip::showText(Control->mapToGlobal(corner), html, Control);
}

void TMessages::NotAllowedBalloon(QWidget *Control, bool AtLeft)
{
    ShowBalloon(Control, ResourceString("STOP !"), ResourceString("User is NOT ALLOWED to make changes to data"), AtLeft);
}

void TMessages::HelpNotImplementedBalloon(QWidget *Button)
{
    ShowBalloon(Button, ResourceString("Help"),
                ResourceString("The Help features are not implementet in the program, yet\r\nPlease use the manual, provided from the main menu [Help] -> [Manual...]"),
                true);
}

// --- TQtBusyCursor -------------------------------------------------------------------------------

void TQtBusyCursor::SetBusy(bool Busy)
{
    // Override cursors need a GUI application. They also stack: each SetBusy(true) must be matched
    // by one SetBusy(false) before the former cursor returns.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    if (Busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TQtBeep::Beep()
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QApplication::beep();
}

void TQtClipboard::SetText(const QString &Text)
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::clipboard()->setText(Text);
}

QString TQtClipboard::Text() const
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::clipboard()->text()
                                                                          : QString();
}

} // namespace kv
