/*
 * Builds the common panel of an option and handles its switch, help icon, close icons and opening.
 * There is no separate flag for the activation: it is read from which lamp labels are hidden, and
 * Reset, SetActivated and IsActivated all work on that. Mouse events of the child widgets come
 * together in eventFilter, which calls the matching action. Setup stores the kind and texts, Reset
 * shows them, and SetLoadedActivation then fixes the state that Changed compares with.
 */
#include "tools/policy-editor/FrOptionStd.h"

#include "app/shell/Messages.h"
#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>

namespace kv::policy {

namespace {
// These heights serve the base Expand; a frame with other contents overrides it and sets its own.
constexpr int OpenHeight = 239;
constexpr int ClosedHeight = 74;

// The switch's look: a round lamp, green when on.
QPixmap lamp(const QColor &Colour)
{
    QPixmap pixmap(17, 17);
    // A new pixmap has undefined contents, so it is cleared first. The circle of 15 inside 17
    // pixels leaves a margin for its smoothed edge.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(90, 90, 90));
    painter.setBrush(Colour);
    painter.drawEllipse(1, 1, 15, 15);
    return pixmap;
}

// The label belongs to Parent and starts hidden; Reset or Expand decides when it appears.
QLabel *icon(QWidget *Parent, QStyle::StandardPixmap Which, int Size, int X, int Y)
{
    auto *label = new QLabel(Parent);
    label->setPixmap(QApplication::style()->standardIcon(Which).pixmap(Size, Size));
    label->setGeometry(X, Y, Size, Size);
    label->hide();
    return label;
}
} // namespace

TFrameOptionStandard::TFrameOptionStandard(QWidget *Parent)
    : QFrame(Parent)
{
    setFocusPolicy(Qt::TabFocus);
    resize(378, 75);
    pnBack = new QFrame(this);
    pnBack->setObjectName(QStringLiteral("pnBack"));
    pnBack->setAutoFillBackground(true);
    QPalette palette = pnBack->palette();
    palette.setColor(QPalette::Window, QColor(218, 223, 228));
    pnBack->setPalette(palette);
    pnBack->setFrameShape(QFrame::StyledPanel);
    // Without tracking, moves arrive only while a button is held, and the close icon could not
    // react to the pointer leaving it.
    pnBack->setMouseTracking(true);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    pnBack->setFont(font);
    pnBack->setGeometry(0, 0, width(), 75);
    pnBack->installEventFilter(this);

    lbHeader = new QLabel(pnBack);
    QFont bold(QStringLiteral("Arial"));
    bold.setPixelSize(12);
    bold.setBold(true);
    lbHeader->setFont(bold);
    lbHeader->move(10, 5);
    lbHeader->resize(270, 16);

    lbActivated = new QLabel(ResourceString("Activated"), pnBack);
    lbActivated->setGeometry(294, 4, 46, 17);
    imActivatedOff = new QLabel(pnBack);
    imActivatedOff->setPixmap(lamp(QColor(200, 60, 60)));
    imActivatedOff->setGeometry(341, 4, 17, 17);
    // Created after the red lamp at the same place, the green one lies on top and covers it.
    // Switching therefore only shows or hides the green lamp, while the red one stays shown as the
    // sign that a switch exists.
    imActivatedOn = new QLabel(pnBack);
    imActivatedOn->setPixmap(lamp(QColor(60, 180, 75)));
    imActivatedOn->setGeometry(341, 4, 17, 17);
    imActivatedOn->hide();
    for (QLabel *l : {lbActivated, imActivatedOff, imActivatedOn}) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }

    imXClose2 = icon(pnBack, QStyle::SP_DialogCloseButton, 13, 358, 2);
    // Stacked the same way: hiding this icon uncovers imXClose2 below it.
    imXClose = icon(pnBack, QStyle::SP_TitleBarCloseButton, 13, 358, 2);
    imXClose->setMouseTracking(true);
    imXClose->installEventFilter(this);
    imXClose2->installEventFilter(this);
    imInfo = icon(pnBack, QStyle::SP_MessageBoxInformation, 16, 357, 0);
    imInfo->setCursor(Qt::PointingHandCursor);
    imInfo->installEventFilter(this);

    // With this frame as the receiver, the connection ends when the frame is destroyed.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *Now) { focusMoved(Now); });
}

void TFrameOptionStandard::Setup(TActivationKind Kind, const QString &Help, const QString &Title, const QString &Header)
{
    m_kind = Kind;
    m_help = Help;
    m_title = Title;
    lbHeader->setText(Header);
}

// Kind 1 shows both lamps, the green covering the red; kind 2 hides both, which IsActivated reads
// as active. An unknown kind leaves the switch as it is.
void TFrameOptionStandard::Reset()
{
    switch (m_kind) {
    case 0:
        lbActivated->show();
        imActivatedOff->show();
        imActivatedOn->hide();
        break;
    case 1:
        lbActivated->show();
        imActivatedOff->show();
        imActivatedOn->show();
        break;
    case 2:
        lbActivated->hide();
        imActivatedOff->hide();
        imActivatedOn->hide();
        break;
    default:
        break;
    }
    imInfo->setVisible(HasHelp());
}

bool TFrameOptionStandard::IsActivated() const
{
    // isHidden tells whether the label itself was hidden, so the answer also holds before the
    // window is shown or while a parent is hidden. Green shown gives true, only red shown gives
    // false, both hidden gives true.
    return !imActivatedOn->isHidden() || (imActivatedOn->isHidden() && imActivatedOff->isHidden());
}

void TFrameOptionStandard::SetActivated(bool On)
{
    // With both lamps hidden there is no switch, and showing the green one here would make one
    // appear.
    if (!imActivatedOn->isHidden() || !imActivatedOff->isHidden())
        imActivatedOn->setVisible(On);
}

void TFrameOptionStandard::ToggleActivated() { SetActivated(!IsActivated()); }

bool TFrameOptionStandard::SetLoadedActivation(bool On)
{
    SetActivated(On);
    // Reads the state back instead of storing On: for kind 2 a loaded false still gives true, and
    // Changed would otherwise report a change nobody made.
    m_loadedActivation = IsActivated();
    return m_loadedActivation;
}

bool TFrameOptionStandard::Changed() const { return IsActivated() != m_loadedActivation; }

void TFrameOptionStandard::ShowHelp() { TMessages::ShowBalloon(this, m_title, m_help, false); }

// pnBack lies in no layout, so it is sized by hand, to the width the frame has at this moment.
void TFrameOptionStandard::SetBackHeight(int Height)
{
    pnBack->resize(width(), Height);
    setFixedHeight(Height);
}

void TFrameOptionStandard::ShowCloseIcons(bool Show)
{
    // m_hover set means that imXClose may have to be shown again at the next move outside the
    // close icons; eventFilter clears it once that is done.
    m_hover = Show;
    imXClose->setVisible(Show);
    imXClose2->setVisible(Show);
}

void TFrameOptionStandard::Expand(bool Open)
{
    if (Open) {
        raise();
        SetBackHeight(OpenHeight);
        // The info icon and the close icons overlap in the corner, so one is hidden before the
        // other appears, in both directions.
        imInfo->hide();
        ShowCloseIcons(true);
    } else {
        ShowCloseIcons(false);
        imInfo->setVisible(HasHelp());
        SetBackHeight(ClosedHeight);
    }
    m_open = Open;
}

// A child widget gets its own mouse events, so a move from the close icon straight onto Widget
// would not reach the filter of pnBack.
void TFrameOptionStandard::WatchBack(QWidget *Widget)
{
    Widget->setMouseTracking(true);
    Widget->installEventFilter(this);
}

bool TFrameOptionStandard::eventFilter(QObject *Watched, QEvent *Event)
{
    const QEvent::Type type = Event->type();
    // A double click toggles twice, as two clicks do: each of its presses arrives as a press.
    if (type == QEvent::MouseButtonPress && (Watched == lbActivated || Watched == imActivatedOff || Watched == imActivatedOn)) {
        ToggleActivated();
        return true;
    }
    if (type == QEvent::MouseButtonRelease && Watched == imInfo) {
        ShowHelp();
        return true;
    }
    if (type == QEvent::MouseButtonRelease && (Watched == imXClose || Watched == imXClose2)) {
        imXCloseClick();
        return true;
    }
    // Over imXClose the icon is hidden to uncover the one below; a move elsewhere brings it back
    // while the frame is open. Moves over imXClose2 are left out, or the two would flicker in
    // turn. The event is passed on, not consumed.
    if (type == QEvent::MouseMove) {
        if (Watched == imXClose) {
            // The highlighted close icon lies below.
            imXClose->hide();
            m_hover = true;
        } else if (Watched != imXClose2 && m_hover && m_open) {
            imXClose->show();
            m_hover = false;
        }
    }
    return QFrame::eventFilter(Watched, Event);
}

// A null Now (the application lost the focus) or a control in another window, such as a dialog,
// leaves the frame open. Expand is virtual, so a derived frame also puts away its own widgets.
void TFrameOptionStandard::focusMoved(QWidget *Now)
{
    // Leaving an open frame for another control of the window closes it.
    if (m_open && Now && Now->window() == window() && !isAncestorOf(Now) && Now != this)
        Expand(false);
}

} // namespace kv::policy
