/*
 * Builds the dockable tool window and moves it between two homes: the layout of the control bar
 * and a small tool window created on demand. m_float records which home is current, and the size
 * hint, the title bar and the mouse handling follow it through isFloating(). A left click released
 * on the title bar floats the window; a double click or closing the tool window docks it back
 * through dockIntoBar. Collapsing works apart from this, by pinning the minimum and maximum width.
 * Page changes, deleted levels and hiding are passed to the manager when one is set.
 */
#include "app/cad/tools/FraDrawingTools.h"

#include "app/cad/tools/DrawingToolManager.h"
#include "app/shell/bases/Observers.h"
#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace kv {

namespace {

// The title bar with its grip: four one-pixel lines between the two buttons.
class TTitleBar : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        // At width 50 the grip lines would run only from x 20 to x 25, so nothing is drawn.
        if (width() <= 50)
            return;
        QPainter p(this);
        const QColor light = palette().color(QPalette::Light);
        const QColor shadow = palette().color(QPalette::Dark);
        const int right = width() - 25;
        // Light and shadow rows pair up into two raised bars. At the expanded width of 230 they
        // run from x 20 to x 205.
        for (const auto &[y, colour] : {std::pair{6, light}, {8, shadow}, {9, light}, {11, shadow}}) {
            p.setPen(colour);
            p.drawLine(20, y, right, y);
        }
        p.setPen(light);
        p.drawLine(19, 6, 19, 7);
        p.drawLine(19, 9, 19, 10);
        p.setPen(shadow);
        p.drawLine(right, 7, right, 8);
        p.drawLine(right, 10, right, 11);
    }
};

// The small tool window a floating tool window lives in: a title and no system menu. Closing it
// docks the tool window back, so it is never lost off the bar.
class TFloatWindow : public QWidget {
public:
    TFloatWindow(QWidget *Owner, std::function<void()> OnClose)
        : QWidget(Owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_onClose(std::move(OnClose))
    {
        setObjectName(QStringLiteral("FloatWindow"));
        auto *fill = new QVBoxLayout(this);
        fill->setContentsMargins(0, 0, 0, 0);
    }

protected:
    void closeEvent(QCloseEvent *Event) override
    {
        // Ignoring the event keeps Qt from closing the window itself; the callback moves the
        // contents out and disposes of it. If the callback docks nothing, the window stays open.
        Event->ignore();
        if (m_onClose)
            m_onClose();
    }

private:
    std::function<void()> m_onClose;
};

} // namespace

TFrameDrawingTools::TFrameDrawingTools(QWidget *Owner) : QFrame(Owner)
{
    setObjectName(QStringLiteral("FrameDrawingTools"));
    setWindowTitle(ResourceString("Drawing Tools"));
    setMinimumHeight(150);
    setMinimumWidth(182);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    QWidget *body = this;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    paTop = new TTitleBar(body);
    paTop->setObjectName(QStringLiteral("paTop"));
    paTop->setFixedHeight(TitleBarHeight);
    auto *bar = new QHBoxLayout(paTop);
    bar->setContentsMargins(0, 0, 0, 0);
    btnMinMax = new QToolButton(paTop);
    btnMinMax->setObjectName(QStringLiteral("btnMinMax"));
    btnMinMax->setAutoRaise(true);
    btnMinMax->setFixedSize(17, 17);
    btnClose = new QToolButton(paTop);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setAutoRaise(true);
    btnClose->setFixedSize(17, 17);
    btnClose->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    bar->addWidget(btnMinMax);
    bar->addStretch();
    bar->addWidget(btnClose);
    pcFrames = new QTabWidget(body);
    pcFrames->setObjectName(QStringLiteral("pcFrames"));
    pcFrames->setUsesScrollButtons(false);
    column->addWidget(paTop);
    column->addWidget(pcFrames, 1);
    // Collapsed, the title bar stays at the top.
    column->addStretch(0);

    connect(btnMinMax, &QToolButton::clicked, this, [this] { MinMax(true); });
    connect(btnClose, &QToolButton::clicked, this, [this] { CloseWindow(); });
    // The manager arrives later through SetManager, so this handler and the observers below test
    // for it first.
    connect(pcFrames, &QTabWidget::currentChanged, this, [this] {
        if (m_manager)
            m_manager->PageChanged();
    });
    paTop->installEventFilter(this);
    installEventFilter(this);

    // A deleted level that the pages show is forgotten at once.
    m_observers = new shell::TObserverList(this);
    for (const char *name : {"TRoom", "TLevel", "TCustomer"}) {
        auto *observer = new shell::TObserver(m_observers);
        observer->SetPDClassName(QString::fromLatin1(name));
        observer->SetAssociateControl(pcFrames);
        observer->OnUpdate = [this](QObject *, TObject *Object, QObject *, TUpdateType Kind) {
            if (m_manager && Kind == TUpdateType::utDelete)
                m_manager->ForgetLevel(Object);
        };
    }
    // Needs the buttons and pages made above, and replaces the first minimum width of 182 by 230.
    Expand();
}

TFrameDrawingTools::~TFrameDrawingTools()
{
    // The tool window of a floating window goes after it.
    if (m_float)
        m_float->deleteLater();
}

void TFrameDrawingTools::SetControlBar(QWidget *Bar)
{
    m_bar = Bar;
    dockIntoBar();
}

void TFrameDrawingTools::dockIntoBar()
{
    // m_float is cleared first so that LayoutTitleBar already sees a docked window. The old tool
    // window is released last, after the frame has been reparented to the bar, because a widget
    // deletes its children with it.
    QWidget *floatWindow = m_float;
    m_float = nullptr;
    if (m_bar) {
        setParent(m_bar);
        if (QLayout *layout = m_bar->layout())
            layout->addWidget(this);
    }
    // Docked, the bar takes the window's width; floating, the window follows its tool window.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    updateGeometry();
    LayoutTitleBar();
    if (floatWindow)
        floatWindow->deleteLater();
}

QSize TFrameDrawingTools::sizeHint() const
{
    const QSize natural = QFrame::sizeHint();
    // Docked, the hint follows the minimum width that Expand and Collapse set, 230 or 20;
    // floating, it asks for at least 230 by 300.
    return isFloating() ? natural.expandedTo(QSize(ExpandedWidth, 300)) : QSize(minimumWidth(), natural.height());
}

void TFrameDrawingTools::AddFramePage(QWidget *Frame, const QString &Caption)
{
    pcFrames->addTab(Frame, Caption);
    // Lets eventFilter see a double click on the page, which docks a floating window back.
    Frame->installEventFilter(this);
}

void TFrameDrawingTools::Expand()
{
    btnClose->setVisible(true);
    setMinimumWidth(ExpandedWidth);
    // Released before the resize, which the collapsed maximum of 20 pixels would otherwise clamp.
    setMaximumWidth(QWIDGETSIZE_MAX);
    resize(std::max(width(), ExpandedWidth), height());
    updateGeometry();
    pcFrames->setVisible(true);
    btnMinMax->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    btnMinMax->setProperty("imageIndex", 0);
}

void TFrameDrawingTools::Collapse()
{
    btnClose->setVisible(false);
    setMinimumWidth(CollapsedWidth);
    setMaximumWidth(CollapsedWidth);
    resize(CollapsedWidth, height());
    updateGeometry();
    pcFrames->setVisible(false);
    btnMinMax->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    btnMinMax->setProperty("imageIndex", 1);
}

void TFrameDrawingTools::MinMax(bool FromButton)
{
    // The minimum width doubles as the collapsed flag: Collapse sets it to 20, Expand to 230.
    if (FromButton && minimumWidth() != CollapsedWidth)
        Collapse();
    else
        Expand();
}

void TFrameDrawingTools::CloseWindow()
{
    MinMax(false);
    hide();
}

void TFrameDrawingTools::FloatAt(QPoint Cursor)
{
    if (isFloating())
        return;
    // Mapped while the frame is still in its old place, as reparenting changes the result.
    const QPoint topLeft = mapToGlobal(Cursor - QPoint(10, 10));
    const QSize size(std::max(width(), ExpandedWidth), std::max(height(), 300));
    QWidget *owner = m_bar ? m_bar->window() : window();
    // A frame that is its own top-level window cannot own the window it is about to move into, so
    // the owner is then null.
    auto *floatWindow = new TFloatWindow(owner == this ? nullptr : owner, [this] { Redock(); });
    floatWindow->setWindowTitle(windowTitle());
    m_float = floatWindow;
    setParent(floatWindow);
    floatWindow->layout()->addWidget(this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    LayoutTitleBar();
    // Reparenting hides a widget, so it has to be shown again.
    show();
    floatWindow->setGeometry(QRect(topLeft, size));
    floatWindow->show();
}

void TFrameDrawingTools::Redock()
{
    if (!m_manager || !isFloating())
        return;
    dockIntoBar();
    show();
}

void TFrameDrawingTools::LayoutTitleBar()
{
    // Floating, the tool window's frame is the title bar; docked, paTop is.
    paTop->setVisible(!isFloating());
    // Lays the pages out at once, so that they take up or give back the height of paTop.
    if (QLayout *column = layout())
        column->activate();
}

bool TFrameDrawingTools::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == paTop && Event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(Event);
        if (mouse->button() == Qt::LeftButton && !isFloating()) {
            // The position is in paTop's coordinates, while FloatAt expects the frame's.
            FloatAt(paTop->mapTo(this, mouse->position().toPoint()));
            return true;
        }
    }
    // A double click anywhere on a floating window docks it back.
    if (Event->type() == QEvent::MouseButtonDblClick && Watched != paTop && isFloating()) {
        Redock();
        return true;
    }
    return QFrame::eventFilter(Watched, Event);
}

void TFrameDrawingTools::hideEvent(QHideEvent *Event)
{
    // Reparenting a visible widget hides it, so floating and docking come through here too.
    if (m_manager)
        m_manager->StopGridAssignMode();
    QFrame::hideEvent(Event);
}

} // namespace kv
