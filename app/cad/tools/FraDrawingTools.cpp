#include "app/cad/tools/FraDrawingTools.h"

#include "app/cad/tools/DrawingToolManager.h"
#include "app/shell/bases/Observers.h"
#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv {

namespace {

// The title bar with its grip: four one-pixel lines between the two buttons.
class TTitleBar : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (width() <= 50)
            return;
        QPainter p(this);
        const QColor light = palette().color(QPalette::Light);
        const QColor shadow = palette().color(QPalette::Dark);
        const int right = width() - 25;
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

} // namespace

TFrameDrawingTools::TFrameDrawingTools(QWidget *Owner) : QDockWidget(Owner)
{
    setObjectName(QStringLiteral("FrameDrawingTools"));
    setWindowTitle(ResourceString("Drawing Tools"));
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setMinimumHeight(150);
    setMinimumWidth(182);

    auto *body = new QWidget(this);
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
    setWidget(body);
    // Docked, the window's own title bar stands in for the dock's.
    m_noTitle = new QWidget(this);
    setTitleBarWidget(m_noTitle);

    connect(btnMinMax, &QToolButton::clicked, this, [this] { MinMax(true); });
    connect(btnClose, &QToolButton::clicked, this, [this] { CloseWindow(); });
    connect(this, &QDockWidget::topLevelChanged, this, [this] { LayoutTitleBar(); });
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
    Expand();
}

TFrameDrawingTools::~TFrameDrawingTools() = default;

void TFrameDrawingTools::AddFramePage(QWidget *Frame, const QString &Caption)
{
    pcFrames->addTab(Frame, Caption);
    Frame->installEventFilter(this);
}

void TFrameDrawingTools::Expand()
{
    btnClose->setVisible(true);
    setMinimumWidth(ExpandedWidth);
    setMaximumWidth(QWIDGETSIZE_MAX);
    resize(ExpandedWidth, height());
    if (auto *host = qobject_cast<QMainWindow *>(parentWidget()); host && !isFloating() && host->dockWidgetArea(this) != Qt::NoDockWidgetArea)
        host->resizeDocks({this}, {ExpandedWidth}, Qt::Horizontal);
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
    pcFrames->setVisible(false);
    btnMinMax->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    btnMinMax->setProperty("imageIndex", 1);
}

void TFrameDrawingTools::MinMax(bool FromButton)
{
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
    const QPoint topLeft = mapToGlobal(Cursor - QPoint(10, 10));
    const QSize size(std::max(width(), ExpandedWidth), std::max(height(), 300));
    setFloating(true);
    setGeometry(QRect(topLeft, size));
    LayoutTitleBar();
}

void TFrameDrawingTools::Redock()
{
    if (!m_manager || !isFloating())
        return;
    setFloating(false);
    LayoutTitleBar();
    show();
}

void TFrameDrawingTools::LayoutTitleBar()
{
    // Floating, the window frame is the title bar; docked, the dock's is replaced by paTop.
    paTop->setVisible(!isFloating());
    if (isFloating())
        setTitleBarWidget(nullptr);
    else if (titleBarWidget() != m_noTitle) {
        m_noTitle = new QWidget(this);
        setTitleBarWidget(m_noTitle);
    }
    if (QLayout *layout = widget()->layout())
        layout->activate();
}

bool TFrameDrawingTools::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == paTop && Event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(Event);
        if (mouse->button() == Qt::LeftButton && !isFloating()) {
            FloatAt(paTop->mapTo(this, mouse->position().toPoint()));
            return true;
        }
    }
    // A double click anywhere on a floating window docks it back.
    if (Event->type() == QEvent::MouseButtonDblClick && Watched != paTop && isFloating()) {
        Redock();
        return true;
    }
    return QDockWidget::eventFilter(Watched, Event);
}

void TFrameDrawingTools::hideEvent(QHideEvent *Event)
{
    if (m_manager)
        m_manager->StopGridAssignMode();
    QDockWidget::hideEvent(Event);
}

} // namespace kv
