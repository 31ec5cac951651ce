/*
 * Shows one room of the result list as a small grid of labels with its editable comment below.
 * LoadSampleLevel keeps the room pointer and copies the room's values into the labels, so a later
 * change in the room shows only after another load. Data flows back through the memo alone: its
 * textChanged signal reaches meCommentChange, which passes the text to the room unless m_loading
 * says that the text came from a load. The event filter watches the labels and the memo and steers
 * the keyboard focus and the memo's scroll bar.
 */
#include "quality/windows/FrmInspectionResultListView.h"

#include "domain/levels/Levels.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Translate.h"
#include "domain/quality/SampleLevels.h"
#include "quality/windows/FrmInspectionResultInsta800.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace kv::quality {

TfrInspectionResultListView::TfrInspectionResultListView(QWidget *Parent) : QWidget(Parent)
{
    setFixedWidth(451);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus); // takes the focus from the memo so that the wheel scrolls the list
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    PanelListView = new QWidget(this);
    PanelListView->setObjectName(QStringLiteral("PanelListView"));
    column->addWidget(PanelListView);
    auto *g = new QGridLayout(PanelListView);
    g->setSpacing(0);
    g->setContentsMargins(2, 2, 2, 2);
    // Mouse tracking is set per widget, so each label needs its own to report moves with no button
    // held. The label under the mouse receives those moves, not the row, which is why the filter
    // goes on each label.
    auto cell = [this](const char *Name, const QString &Text) {
        auto *l = new QLabel(Text, PanelListView);
        l->setObjectName(QLatin1String(Name));
        l->setFrameShape(QFrame::Box);
        l->setMouseTracking(true);
        l->installEventFilter(this);
        return l;
    };
    stListViewBuildingID = cell("stListViewBuildingID", ResourceString("ID:"));
    stListViewBuilding = cell("stListViewBuilding", ResourceString("Building:"));
    stListViewFloorID = cell("stListViewFloorID", ResourceString("ID:"));
    stListViewFloor = cell("stListViewFloor", ResourceString("Floor:"));
    stListViewRoomID = cell("stListViewRoomID", ResourceString("User number:"));
    stListViewName = cell("stListViewName", ResourceString("Name:"));
    QFont bold = stListViewName->font();
    bold.setBold(true);
    stListViewName->setFont(bold);
    stListViewArea = cell("stListViewArea", ResourceString("Area:"));
    stListViewInspectedDate = cell("stListViewInspectedDate", ResourceString("InspDate:"));
    stListViewExtraRoom = cell("stListViewExtraRoom", QStringLiteral("[EX]"));
    stListViewExtraRoom->setToolTip(ResourceString("Inspection is done on the extra room/space."));
    stListViewExtraRoom->hide();
    stListViewRoomAccepted = cell("stListViewRoomAccepted", {});
    SetSymbolCell(stListViewRoomAccepted, ResultSymbol::Accepted, Qt::green);
    stListViewRoomNOTAccepted = cell("stListViewRoomNOTAccepted", {});
    SetSymbolCell(stListViewRoomNOTAccepted, ResultSymbol::Rejected, Qt::red);
    stListViewRoomPendignTestResults = cell("stListViewRoomPendignTestResults", {});
    SetSymbolCell(stListViewRoomPendignTestResults, ResultSymbol::Awaiting, QColor(255, 128, 0));
    stListViewRoomPendignTestResults->setToolTip(ResourceString("Awaiting result(s)"));
    // The three symbols share grid cell (0, 3), and LoadSampleLevel shows at most one of them. The
    // equal width keeps the column alike whichever it is.
    for (QLabel *l : {stListViewRoomAccepted, stListViewRoomNOTAccepted, stListViewRoomPendignTestResults})
        l->setFixedWidth(20);
    stSampleLevelIndex = cell("stSampleLevelIndex", ResourceString("Index"));
    g->addWidget(stListViewBuildingID, 0, 0);
    g->addWidget(stListViewBuilding, 0, 1);
    g->addWidget(stListViewFloorID, 1, 0);
    g->addWidget(stListViewFloor, 1, 1);
    g->addWidget(stListViewRoomID, 2, 0);
    g->addWidget(stListViewName, 2, 1);
    g->addWidget(stListViewArea, 0, 2);
    g->addWidget(stListViewInspectedDate, 1, 2);
    g->addWidget(stListViewExtraRoom, 2, 2);
    g->addWidget(stListViewRoomAccepted, 0, 3);
    g->addWidget(stListViewRoomNOTAccepted, 0, 3);
    g->addWidget(stListViewRoomPendignTestResults, 0, 3);
    g->addWidget(stSampleLevelIndex, 2, 3);
    g->setColumnStretch(1, 1);

    PanelComment = new QWidget(this);
    PanelComment->setObjectName(QStringLiteral("PanelComment"));
    column->addWidget(PanelComment);
    meComment = MakeCommentPanel(PanelComment, this);
    connect(meComment, &QPlainTextEdit::textChanged, this, &TfrInspectionResultListView::meCommentChange);
    auto *splitter = new QWidget(this);
    splitter->setFixedHeight(1);
    // A plain QWidget paints its palette's Window colour only with this switched on; without it
    // the one-pixel line would not get its dark blue.
    splitter->setAutoFillBackground(true);
    QPalette sp = splitter->palette();
    sp.setColor(QPalette::Window, QColor(0, 64, 128));
    splitter->setPalette(sp);
    column->addWidget(splitter);
}

// Index counts from 0 and the label from 1, so index 0 shows as "1". It may be set before or after
// LoadSampleLevel, which applies the stored index again.
void TfrInspectionResultListView::SetIndex(int Index)
{
    m_index = Index;
    stSampleLevelIndex->setText(QString::number(Index + 1));
}

void TfrInspectionResultListView::LoadSampleLevel(TSampleLevel *Room)
{
    // Stored before the null check, so a null room also ends the writing of comments:
    // meCommentChange does nothing to a room once m_room is null.
    m_room = Room;
    if (!Room)
        return;
    const QLocale locale;
    // The user number is optional: ID "12" with number "A3" gives "12, A3 ", without a number just
    // "12 ".
    stListViewRoomID->setText(Room->GetUserNumber().isEmpty()
                                  ? Room->GetUserID() + u' '
                                  : Room->GetUserID() + QStringLiteral(", ") + Room->GetUserNumber() + u' ');
    stListViewName->setText(QStringLiteral("  ") + Room->GetText());
    stListViewArea->setText(ResourceString("Area") + QStringLiteral(": ") + locale.toString(Room->GetArea(), 'f', 2));
    const QDateTime inspected = DateTimeToQDateTime(Room->GetInspectedDate());
    stListViewInspectedDate->setText(locale.toString(inspected.date(), QLocale::ShortFormat) + QStringLiteral(" - ") +
                                     locale.toString(inspected.time(), QLocale::ShortFormat));
    TLevel *floor = Room->GetFloor();
    if (floor && floor->GetOID() >= 0) {
        stListViewFloorID->setText(floor->GetUserID() + u' ');
        stListViewFloor->setText(QStringLiteral("  ") + floor->GetText());
        TLevel *building = Room->GetBuilding();
        if (building && building->GetOID() >= 0) {
            stListViewBuildingID->setText(building->GetUserID() + u' ');
            stListViewBuilding->setText(QStringLiteral("  ") + building->GetText());
        }
    }
    stListViewExtraRoom->setVisible(Room->IsExtraLevelUsed());
    // setPlainText emits textChanged at once. Without the flag, merely showing a room would write
    // its comment back, and with changed line ends too, since the memo returns "\n" where the room
    // may hold "\r\n".
    m_loading = true;
    meComment->setPlainText(Room->GetComment());
    m_loading = false;
    updateCommentScrollBar();
    stListViewRoomAccepted->setVisible(Room->GetSampleState() == TInspectionState::sAccepted);
    stListViewRoomNOTAccepted->setVisible(Room->GetSampleState() == TInspectionState::sRejected);
    stListViewRoomPendignTestResults->hide();
    // Pending test results outrank the sample state: a room that is already accepted or rejected
    // still shows only the waiting symbol. A room in neither state and with nothing pending shows
    // no symbol.
    if (Room->GetPendingTestResults()) {
        stListViewRoomAccepted->hide();
        stListViewRoomNOTAccepted->hide();
        stListViewRoomPendignTestResults->show();
    }
    SetIndex(m_index);
    adjustSize();
}

void TfrInspectionResultListView::meCommentChange()
{
    if (!m_loading && m_room)
        m_room->SetComment(meComment->toPlainText());
    updateCommentScrollBar();
}

void TfrInspectionResultListView::updateCommentScrollBar()
{
    UpdateCommentScrollBar(meComment);
}

bool TfrInspectionResultListView::eventFilter(QObject *Watched, QEvent *Event)
{
    if (!meComment) // events before the memo is made
        return QWidget::eventFilter(Watched, Event);
    // The scroll bar rule depends on the focus, so it is applied again when the memo gains or
    // loses it. A mouse move takes the focus to the row, except while this row's own memo has it,
    // so that moving the mouse does not interrupt typing there.
    if (Watched == meComment && (Event->type() == QEvent::FocusIn || Event->type() == QEvent::FocusOut))
        updateCommentScrollBar();
    else if (Event->type() == QEvent::MouseMove && !meComment->hasFocus())
        setFocus();
    // Events are only observed, never swallowed here, so the labels and the memo still handle them
    // as usual.
    return QWidget::eventFilter(Watched, Event);
}

} // namespace kv::quality
