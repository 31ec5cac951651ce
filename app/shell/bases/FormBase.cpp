/*
 * Restores a window's layout from the registry at each show and writes it back when it is hidden
 * or destroyed. The window classes at the end drive this: the constructor sets the object name and
 * calls formCreated, show and hide events lead to formShown and formHidden, and the destructor
 * calls formDestroying. Loading and saving open the key named after the window and pass it to the
 * virtual ReadFormSettings or WriteFormSettings, so descendants can share it; tool bars follow in
 * the same key. The hint handlers and the main form are kept once for the whole process and shared
 * by the windows.
 */
#include "app/shell/bases/FormBase.h"

#include "app/shell/bases/Retranslate.h"
#include "platform/registry/Registry.h"
#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace kv {

// --- THintChain ----------------------------------------------------------------------------------

namespace {

// Built on first use, so a form may register at any point of start-up. The pointers are not owned:
// a handler has to be removed before it dies.
std::vector<THintChain::IHandler *> &Handlers()
{
    static std::vector<THintChain::IHandler *> handlers;
    return handlers;
}

// The application's hint: a status tip that reached a window.
class THintFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        // A status tip climbs from the widget under the mouse through its parents and passes this
        // filter at each step. Reacting at the window alone hands each tip on once.
        if (Event->type() == QEvent::StatusTip && Watched->isWidgetType() && static_cast<QWidget *>(Watched)->isWindow())
            THintChain::Dispatch(static_cast<QStatusTipEvent *>(Event)->tip());
        // The event goes on to its receiver, so a window's own status bar still gets the tip.
        return false;
    }
};

void EnsureHintFilter()
{
    // The application owns the filter, and the QPointer turns null when it goes. Without an
    // application nothing is installed, and the next Add tries again.
    static QPointer<QObject> filter;
    if (!filter && QCoreApplication::instance()) {
        filter = new THintFilter(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
    }
}

// A QPointer, so that once the main form is destroyed referenceForm finds none instead of a
// dangling pointer.
QPointer<QWidget> &MainForm()
{
    static QPointer<QWidget> form;
    return form;
}

// The full geometry of the form's screen, else of the primary one; with no screen at all a nominal
// 1024 x 768 keeps the centring arithmetic usable.
QRect ScreenOf(const QWidget *Form)
{
    const QScreen *screen = Form->screen() ? Form->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 1024, 768);
}

} // namespace

void THintChain::Add(IHandler *Handler)
{
    Handlers().push_back(Handler);
    EnsureHintFilter();
}

void THintChain::Remove(IHandler *Handler)
{
    auto &handlers = Handlers();
    // Takes out every entry equal to Handler and leaves the order of the others, so the newest
    // remaining form becomes current. Removing an absent handler does nothing, which lets both
    // formDestroying and the destructor call this.
    handlers.erase(std::remove(handlers.begin(), handlers.end(), Handler), handlers.end());
}

THintChain::IHandler *THintChain::Current()
{
    return Handlers().empty() ? nullptr : Handlers().back();
}

void THintChain::Dispatch(const QString &Hint)
{
    if (IHandler *handler = Current())
        handler->ApplicationHint(Hint);
}

// --- TFormBase -----------------------------------------------------------------------------------

QString TFormBase::SettingsRoot() { return QStringLiteral("\\SOFTWARE\\Brinlow\\Kalvora\\FormSettings"); }

QWidget *TFormBase::ApplicationMainForm() { return MainForm(); }
void TFormBase::SetApplicationMainForm(QWidget *Form) { MainForm() = Form; }

TFormBase::TFormBase(QWidget *Form) : m_form(Form) {}

TFormBase::~TFormBase() { THintChain::Remove(this); }

void TFormBase::formCreated()
{
    // Needs the object name, since HasFormSettings builds the key from it. The answer is taken
    // here, before this window has saved anything of its own.
    m_centreOnOwner = !HasFormSettings();
    THintChain::Add(this);
}

void TFormBase::formShown()
{
    if (m_centreOnOwner && !m_shown) {
        // The first show without saved settings: the design size, centred on the reference form.
        const QWidget *reference = referenceForm();
        // A 400 x 300 form over a reference of 800 x 600 at (100, 100) goes to x = 100 + (800 -
        // 400) / 2 = 300 and y = 100 + (600 - 300) / 2 = 250. Results below zero become 0.
        const QRect area = reference ? QRect(reference->pos(), reference->size()) : ScreenOf(m_form);
        m_form->move(std::max(0, area.x() + (area.width() - m_form->width()) / 2),
                     std::max(0, area.y() + (area.height() - m_form->height()) / 2));
    }
    // Set before loading; from here on centring is over and formHidden may save. With no stored
    // settings the load returns early and the centred place stands.
    m_shown = true;
    LoadFormSettings();
}

void TFormBase::formHidden()
{
    // Saved while the descendant still exists, so that its own values are written too.
    if (m_shown)
        SaveFormSettings();
}

void TFormBase::formDestroying()
{
    // Off the chain first, so no hint can reach a form that is being taken apart.
    THintChain::Remove(this);
    // This runs from the window class's destructor, when a descendant's part is already gone: the
    // virtual calls inside end at this level and write the common values only.
    SaveFormSettings();
}

void TFormBase::ApplicationHint(const QString &) {}

// Makes the same test as LoadFormSettings. A registry error counts as no settings, so the window
// is then centred on its first show.
bool TFormBase::HasFormSettings() const
{
    try {
        TRegistry reg;
        return reg.OpenKeyReadOnly(SettingsRoot() + QLatin1Char('\\') + m_form->objectName())
               && reg.ValueExists(QStringLiteral("WindowState"));
    } catch (const std::exception &) {
        return false;
    }
}

bool TFormBase::HasDialogBorder() const
{
    // A fixed size makes both limits equal. An untouched widget has a minimum of 0 x 0 and a very
    // large maximum, so it counts as resizable.
    return m_form->minimumSize() == m_form->maximumSize();
}

void TFormBase::SetPanelWidth(int Value)
{
    // Kept even when there is no panel yet, so a width read before SetSidePanel is applied there.
    // Zero or less is stored but resizes nothing.
    m_panelWidth = Value;
    if (m_sidePanel && Value > 0)
        m_sidePanel->resize(Value, m_sidePanel->height());
}

void TFormBase::SetSidePanel(QWidget *Control)
{
    if (!Control)
        return;
    // Set before loading, because SetPanelWidth, reached through the load, resizes m_sidePanel. A
    // null Control has left the earlier panel in place.
    m_sidePanel = Control;
    // Zero means that no width has been read or set. The load is a full one, so it also applies
    // the window's size, place and tool bars again.
    if (m_panelWidth == 0)
        LoadFormSettings();
    // Covers the width that was known before this panel arrived, when no load takes place.
    if (m_panelWidth > 0)
        Control->resize(m_panelWidth, Control->height());
}

QWidget *TFormBase::referenceForm() const
{
    // The parent may be any widget inside the owner; its window is what counts for centring.
    if (QWidget *owner = m_form->parentWidget())
        return owner->window();
    QWidget *main = MainForm();
    // The main form is not its own reference: it gets nullptr and is centred on the screen.
    return main && main != m_form ? main : nullptr;
}

QList<QToolBar *> TFormBase::ToolBars() const
{
    QList<QToolBar *> result;
    // A std::function rather than auto, because the lambda calls itself by name.
    const std::function<void(QWidget *)> walk = [&](QWidget *Container) {
        for (QObject *child : Container->children()) {
            auto *widget = qobject_cast<QWidget *>(child);
            // Child windows have a layout of their own. A floating tool bar is a window too, so it
            // is neither saved nor restored while it floats.
            if (!widget || widget->isWindow())
                continue;
            if (auto *bar = qobject_cast<QToolBar *>(widget))
                result.append(bar); // a tool bar inside it is not looked at
            else
                walk(widget);
        }
    };
    walk(m_form);
    return result;
}

namespace {

// Minimized is tested first, so a window that is both minimized and maximized gives 1. Full screen
// matches neither test and gives 0.
int StateNumber(Qt::WindowStates State)
{
    if (State & Qt::WindowMinimized)
        return 1;
    if (State & Qt::WindowMaximized)
        return 2;
    return 0;
}

// The inverse of StateNumber; an unknown stored number gives a normal window.
Qt::WindowState StateOf(int Number)
{
    switch (Number) {
    case 1:
        return Qt::WindowMinimized;
    case 2:
        return Qt::WindowMaximized;
    default:
        return Qt::WindowNoState;
    }
}

void OpenRoot(TRegistry &Registry)
{
    Registry.OpenKey(TFormBase::SettingsRoot(), true);
    Registry.CloseKey();
}

// Left and Top are the frame's corner (what x() and y() answer). A window placed while it is being
// shown has no frame yet, so move() puts its inner area there, and the window manager then adds
// the title bar above it: the window would creep up by its title bar on every restart. Once the
// window is on screen its frame is known, and the inner area goes where the frame's corner is the
// stored place.
class TFramePlacer : public QObject {
public:
    // Parented to the native window, so it cannot outlive the object it filters. The form is held
    // by a QPointer, as it may go first.
    TFramePlacer(QWidget *Form, QPoint FrameCorner)
        : QObject(Form->windowHandle()), m_form(Form), m_frameCorner(FrameCorner)
    {
        Form->windowHandle()->installEventFilter(this);
    }

    static void Place(QWidget *Form, QPoint FrameCorner)
    {
        // For a child widget, or a form that has no native window yet, this move is all that
        // happens.
        Form->move(FrameCorner);
        QWindow *window = Form->windowHandle();
        if (!Form->isWindow() || !window)
            return;
        for (TFramePlacer *earlier : window->findChildren<TFramePlacer *>(Qt::FindDirectChildrenOnly))
            delete earlier;
        // An exposed window already has its frame, so the move above was exact; only one still to
        // appear needs the correction.
        if (!window->isExposed())
            new TFramePlacer(Form, FrameCorner);
    }

    // The inner area's place for a frame with these margins whose corner is FrameCorner.
    static QPoint InnerPlace(QPoint FrameCorner, const QMargins &Frame)
    {
        // With the corner at (100, 100) and margins of 8 on the left and 31 on top, the inner area
        // starts at (108, 131).
        return FrameCorner + QPoint(Frame.left(), Frame.top());
    }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        auto *window = qobject_cast<QWindow *>(Watched);
        // Expose also arrives when a window is covered up or hidden; only the one that leaves it
        // visible tells that the frame margins can be used.
        if (Event->type() != QEvent::Expose || !window || !window->isExposed())
            return false;
        // A window maximized or minimized in the meantime is left where the window manager put it.
        if (m_form && m_form->windowState() == Qt::WindowNoState) {
            const QPoint inner = InnerPlace(m_frameCorner, window->frameMargins());
            // geometry() excludes the frame, unlike pos(), so it is compared with the inner place;
            // when they agree the window isn't touched.
            if (m_form->geometry().topLeft() != inner)
                m_form->setGeometry(QRect(inner, m_form->size()));
        }
        // Works once. Deletion is deferred because the object is still inside its own event
        // filter, and taking the filter off keeps further expose events from moving a window the
        // user has dragged since.
        deleteLater();
        window->removeEventFilter(this);
        return false;
    }

private:
    QPointer<QWidget> m_form;
    QPoint m_frameCorner;
};

} // namespace

void TFormBase::LoadFormSettings()
{
    try {
        TRegistry reg;
        OpenRoot(reg);
        // Without WindowState the key counts as never saved: nothing is read, and the window,
        // panel and tool bars stay as they are.
        if (!reg.OpenKey(SettingsRoot() + QLatin1Char('\\') + m_form->objectName(), false)
            || !reg.ValueExists(QStringLiteral("WindowState")))
            return;
        ReadFormSettings(reg);
        for (QToolBar *bar : ToolBars()) {
            const QString name = bar->objectName();
            // The object name is the prefix of the value names: a bar named tbMain has tbMainLeft
            // and tbMainTop. A bar with no name or no stored Left keeps its place.
            if (name.isEmpty() || !reg.ValueExists(name + QStringLiteral("Left")))
                continue;
            const int top = reg.ReadInteger(name + QStringLiteral("Top"));
            bar->move(bar->x(), top);
            bar->move(reg.ReadInteger(name + QStringLiteral("Left")), top);
        }
    } catch (const std::exception &) {
        // A damaged or missing key leaves the window at its design place.
    }
}

void TFormBase::ReadFormSettings(TRegistry &Registry)
{
    const int state = Registry.ReadInteger(QStringLiteral("WindowState"));
    if (state == 0) {
        m_form->setWindowState(Qt::WindowNoState);
        const int top = Registry.ReadInteger(QStringLiteral("Top"));
        const int left = Registry.ReadInteger(QStringLiteral("Left"));
        // A fixed-size window takes its stored place but keeps its design size.
        if (!HasDialogBorder())
            m_form->resize(Registry.ReadInteger(QStringLiteral("Width")), Registry.ReadInteger(QStringLiteral("Height")));
        TFramePlacer::Place(m_form, QPoint(left, top));
        const QRect screen = ScreenOf(m_form);
        const int width = m_form->width(), height = m_form->height();
        // On a 1920 x 1080 screen, a window 300 high with Top -295 gives -295 + 300 - 10 = -5 and
        // is centred anew; with Top -280 the sum is 10 and the place stays. On the other side a
        // Top above 1080 fails.
        if (top + height - 10 < 0 || screen.height() < top || left + width - 10 < 0 || screen.width() < left)
            centreAndClamp(Registry);
        else
            m_showTitle = Registry.ReadBool(QStringLiteral("ShowTitle"));
    } else {
        // The normal size and place first, then the state, so that restoring leaves it there.
        m_form->setWindowState(Qt::WindowNoState);
        centreAndClamp(Registry);
        m_form->setWindowState(StateOf(state));
    }
    // Optional, since WriteFormSettings stores it only for a form that has a side panel.
    if (Registry.ValueExists(QStringLiteral("PanelWidth")))
        SetPanelWidth(Registry.ReadInteger(QStringLiteral("PanelWidth")));
}

void TFormBase::centreAndClamp(TRegistry &Registry)
{
    const QRect screen = ScreenOf(m_form);
    // A stored width of 2500 becomes 1920 on a screen 1920 wide, so settings from a larger screen
    // still fit.
    if (!HasDialogBorder())
        m_form->resize(std::min(Registry.ReadInteger(QStringLiteral("Width")), screen.width()),
                       std::min(Registry.ReadInteger(QStringLiteral("Height")), screen.height()));
    // Read back after resizing, because the form's size limits may have changed what was asked
    // for.
    const int width = m_form->width(), height = m_form->height();
    int left, top;
    if (const QWidget *reference = referenceForm()) {
        left = reference->x() + (reference->width() - width) / 2;
        top = reference->y() + (reference->height() - height) / 2;
    } else {
        left = (screen.width() - width) / 2;
        top = (screen.height() - height) / 2;
    }
    // A window wider than its reference can come out negative: 500 over 300 at x = 50 gives 50 +
    // (300 - 500) / 2 = -50, which becomes 0.
    m_form->move(std::max(0, left), std::max(0, top));
}

// Reads the key named after Form, but ShowTitle and PanelWidth go to this object's own fields and
// panel. Tool bars are not restored, and the stored place is used without the on-screen test of
// ReadFormSettings.
void TFormBase::LoadFormSettingsOf(QWidget *Form)
{
    if (!Form)
        return;
    try {
        TRegistry reg;
        OpenRoot(reg);
        if (!reg.OpenKey(SettingsRoot() + QLatin1Char('\\') + Form->objectName(), false)
            || !reg.ValueExists(QStringLiteral("WindowState")))
            return;
        const int state = reg.ReadInteger(QStringLiteral("WindowState"));
        Form->setWindowState(StateOf(state));
        if (state == 0) {
            Form->resize(reg.ReadInteger(QStringLiteral("Width")), reg.ReadInteger(QStringLiteral("Height")));
            TFramePlacer::Place(Form, QPoint(reg.ReadInteger(QStringLiteral("Left")), reg.ReadInteger(QStringLiteral("Top"))));
            m_showTitle = reg.ReadBool(QStringLiteral("ShowTitle"));
        }
        if (reg.ValueExists(QStringLiteral("PanelWidth")))
            SetPanelWidth(reg.ReadInteger(QStringLiteral("PanelWidth")));
    } catch (const std::exception &) {
    }
}

void TFormBase::SaveFormSettings()
{
    try {
        // The window's values reach the settings file in one save.
        TRegistryWriteBatch batch;
        TRegistry reg;
        if (!reg.OpenKey(SettingsRoot() + QLatin1Char('\\') + m_form->objectName(), true))
            return;
        WriteFormSettings(reg);
        // bar->x() and bar->y() are relative to the bar's parent, the same terms in which
        // LoadFormSettings moves it back.
        for (QToolBar *bar : ToolBars()) {
            const QString name = bar->objectName();
            if (name.isEmpty())
                continue;
            reg.WriteInteger(name + QStringLiteral("Left"), bar->x());
            reg.WriteInteger(name + QStringLiteral("Top"), bar->y());
        }
        batch.Commit();
    } catch (const std::exception &) {
        // Settings that cannot be written are simply not remembered.
    }
}

// x() and y() give the frame's corner while width() and height() leave the frame out; TFramePlacer
// and resize() expect exactly this pair, so the two must change together.
void TFormBase::WriteFormSettings(TRegistry &Registry)
{
    Registry.WriteInteger(QStringLiteral("Width"), m_form->width());
    Registry.WriteInteger(QStringLiteral("Top"), m_form->y());
    Registry.WriteInteger(QStringLiteral("Left"), m_form->x());
    Registry.WriteInteger(QStringLiteral("Height"), m_form->height());
    Registry.WriteInteger(QStringLiteral("WindowState"), StateNumber(m_form->windowState()));
    // Without a side panel a PanelWidth stored earlier is left untouched.
    if (m_sidePanel)
        Registry.WriteInteger(QStringLiteral("PanelWidth"), m_sidePanel->width());
    Registry.WriteBool(QStringLiteral("ShowTitle"), m_showTitle);
}

void TFormBase::SaveFormSettingsOf(QWidget *Form)
{
    if (!Form)
        return;
    try {
        TRegistryWriteBatch batch;
        TRegistry reg;
        if (reg.OpenKey(SettingsRoot() + QLatin1Char('\\') + Form->objectName(), true))
            WriteFormSettingsOf(Form, reg);
        batch.Commit();
    } catch (const std::exception &) {
    }
}

// Size, place and state come from Form, the panel width and title switch from this object,
// mirroring LoadFormSettingsOf.
void TFormBase::WriteFormSettingsOf(QWidget *Form, TRegistry &Registry)
{
    Registry.WriteInteger(QStringLiteral("Width"), Form->width());
    Registry.WriteInteger(QStringLiteral("Top"), Form->y());
    Registry.WriteInteger(QStringLiteral("Left"), Form->x());
    Registry.WriteInteger(QStringLiteral("Height"), Form->height());
    Registry.WriteInteger(QStringLiteral("WindowState"), StateNumber(Form->windowState()));
    if (m_sidePanel)
        Registry.WriteInteger(QStringLiteral("PanelWidth"), m_sidePanel->width());
    Registry.WriteBool(QStringLiteral("ShowTitle"), m_showTitle);
}

// Adds up the buttons' present widths, so it has to run after they got their final size. Three
// visible buttons 23 wide give 69; spacing and margins are not added.
void TFormBase::FitToolBarWidth(QToolBar *ToolBar)
{
    int width = 0;
    for (QAction *action : ToolBar->actions())
        if (QWidget *button = ToolBar->widgetForAction(action); button && action->isVisible())
            width += button->width();
    ToolBar->resize(width, ToolBar->height());
}

void TFormBase::ArrangeToolBar(QToolBar *ToolBar, QWidget *ControlBar)
{
    QList<QWidget *> buttons;
    for (QAction *action : ToolBar->actions())
        if (QWidget *button = ToolBar->widgetForAction(action))
            buttons.append(button);
    if (buttons.isEmpty()) {
        ToolBar->resize(0, ToolBar->height());
        return;
    }
    // A bar 30 high becomes 22, its buttons 23 x 22 and the control bar at least 26. A bar of 22
    // or less follows its first button: a height of 20 gives 20 for the bar and 24 for the control
    // bar.
    if (ToolBar->height() > 22) {
        if (ControlBar)
            ControlBar->setMinimumHeight(26);
        ToolBar->resize(ToolBar->width(), 22);
        for (QWidget *button : buttons)
            button->setFixedSize(23, 22);
    } else {
        const int buttonHeight = buttons.first()->height();
        if (ControlBar)
            ControlBar->setMinimumHeight(buttonHeight + 4);
        ToolBar->resize(ToolBar->width(), buttonHeight);
    }
    // Last, because the branch above may have changed the button widths that are summed here.
    FitToolBarWidth(ToolBar);
}

// --- Window classes ------------------------------------------------------------------------------

TFormMainBase::TFormMainBase(const QString &Name, QWidget *Owner) : QMainWindow(Owner), TFormBase(this)
{
    // The name comes before formCreated, which already looks up the registry key made from it.
    setObjectName(Name);
    formCreated();
}

// Called in the destructor's body, while the QMainWindow part is still whole and can be asked for
// its name, size and tool bars.
TFormMainBase::~TFormMainBase() { formDestroying(); }

void TFormMainBase::showEvent(QShowEvent *Event)
{
    QMainWindow::showEvent(Event);
    // Spontaneous events come from the window system, as when a minimized window is restored;
    // reloading then would throw away what the user changed since the show.
    if (!Event->spontaneous())
        formShown();
}

void TFormMainBase::hideEvent(QHideEvent *Event)
{
    if (!Event->spontaneous())
        formHidden();
    QMainWindow::hideEvent(Event);
}

void TFormMainBase::changeEvent(QEvent *Event)
{
    QMainWindow::changeEvent(Event);
    if (Event->type() == QEvent::LanguageChange)
        RetranslateShownTexts(this);
}

// Follows the same sequence as TFormMainBase; the two differ only in their Qt base class, so a
// change to one belongs in the other.
TDialogMainBase::TDialogMainBase(const QString &Name, QWidget *Owner) : QDialog(Owner), TFormBase(this)
{
    setObjectName(Name);
    formCreated();
}

TDialogMainBase::~TDialogMainBase() { formDestroying(); }

void TDialogMainBase::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    if (!Event->spontaneous())
        formShown();
}

void TDialogMainBase::hideEvent(QHideEvent *Event)
{
    // Accepting or rejecting a dialog hides it, so its settings are saved on either way out.
    if (!Event->spontaneous())
        formHidden();
    QDialog::hideEvent(Event);
}

void TDialogMainBase::changeEvent(QEvent *Event)
{
    QDialog::changeEvent(Event);
    if (Event->type() == QEvent::LanguageChange)
        RetranslateShownTexts(this);
}

// The dialog owns the buttons, but Row has no parent until the caller adds it to a layout. No
// signals are connected here; that too is the caller's part.
TDialogButtons OkCancelHelpButtons(QWidget *Dialog, const QString &OkHint, const QString &CancelHint)
{
    TDialogButtons b{};
    b.OK = new QPushButton(ResourceString("OK"), Dialog);
    b.OK->setObjectName(QStringLiteral("btnOK"));
    b.OK->setToolTip(OkHint);
    b.OK->setDefault(true);
    b.Cancel = new QPushButton(ResourceString("Cancel"), Dialog);
    b.Cancel->setObjectName(QStringLiteral("btnCancel"));
    if (!CancelHint.isEmpty())
        b.Cancel->setToolTip(CancelHint);
    b.Help = new QPushButton(ResourceString("Help"), Dialog);
    b.Help->setObjectName(QStringLiteral("btnHelp"));
    // Hidden explicitly, or it would appear together with the dialog. It is not in Row either, so
    // whoever shows it must also place it.
    b.Help->hide();
    b.Row = new QHBoxLayout;
    b.Row->addStretch();
    b.Row->addWidget(b.OK);
    b.Row->addWidget(b.Cancel);
    return b;
}

} // namespace kv
