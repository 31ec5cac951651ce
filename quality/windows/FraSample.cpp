/*
 * Shows the rooms of an inspection either as one sheet for the current index or as a column of
 * rows, with a bar for counts, mode and navigation. SetInspection only stores the inspection,
 * resets the index and marks the column as outdated; the frames appear once Rebuild is called. The
 * buttons and actions change the index or the mode and then rebuild or scroll. The index refers to
 * the full room list, also while only rejected rooms are shown, and the frame vector mirrors the
 * column from top to bottom.
 */
#include "quality/windows/FraSample.h"

#include "domain/helpers/UniqueIDs.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/SampleLevels.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Translate.h"
#include "quality/windows/FrmInspectionResultInsta800.h"
#include "quality/windows/FrmInspectionResultListView.h"

#include <QAction>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace kv::quality {

TfaSample::TfaSample(QWidget *Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("FrameSample"));
    resize(489, 600);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    paTop = new QWidget(this);
    paTop->setObjectName(QStringLiteral("paTop"));
    paTop->setFixedHeight(28);
    column->addWidget(paTop);
    auto *bar = new QHBoxLayout(paTop);
    bar->setContentsMargins(2, 0, 2, 0);
    auto label = [this, bar](const char *Name) {
        auto *l = new QLabel(paTop);
        l->setObjectName(QLatin1String(Name));
        bar->addWidget(l);
        return l;
    };
    stRoomAccepted = label("stRoomAccepted");
    SetSymbolCell(stRoomAccepted, ResultSymbol::Accepted, Qt::green);
    lbAccepted = label("lbAccepted");
    stRoomNOTAccepted = label("stRoomNOTAccepted");
    SetSymbolCell(stRoomNOTAccepted, ResultSymbol::Frown, QColor());
    QPalette red = stRoomNOTAccepted->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    stRoomNOTAccepted->setPalette(red);
    stRoomNOTAccepted->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    lbRejected = label("lbRejected");
    stRoomPendignTestResults = label("stRoomPendignTestResults");
    SetSymbolCell(stRoomPendignTestResults, ResultSymbol::Awaiting, QColor(255, 128, 0));
    lbPendingTestResults = label("lbPendingTestResults");
    // Hidden until refreshCounts finds at least one awaited room.
    stRoomPendignTestResults->hide();
    lbPendingTestResults->hide();
    for (QLabel *l : {stRoomAccepted, stRoomNOTAccepted, stRoomPendignTestResults})
        l->setFixedWidth(20);
    bar->addStretch();
    auto button = [this, bar](const char *Name, const QString &Hint, const QString &Text) {
        auto *b = new QToolButton(paTop);
        b->setObjectName(QLatin1String(Name));
        b->setToolTip(Hint);
        b->setText(Text);
        b->setCheckable(true);
        bar->addWidget(b);
        return b;
    };
    sbShowRoomDetails = button("sbShowRoomDetails", ResourceString("Show Room Details"), QStringLiteral("\u25A4"));
    sbShowListView = button("sbShowListView", ResourceString("Show list view"), QStringLiteral("\u2630"));
    // The group is exclusive, so checking one mode unchecks the other and one of the two stays
    // checked after the line below that checks the details mode.
    auto *group = new QButtonGroup(this);
    group->addButton(sbShowRoomDetails);
    group->addButton(sbShowListView);
    sbShowRoomDetails->setChecked(true);
    sbShowOnlyRejected = button("sbShowOnlyRejected", ResourceString("Only show rejected rooms in listing"), QStringLiteral("\u2718"));
    sbShowOnlyRejected->setEnabled(false);
    lbCount = label("lbCount");
    ScrollToPrevious = new QAction(QStringLiteral("\u25C0"), this);
    ScrollToPrevious->setObjectName(QStringLiteral("ScrollToPrevious"));
    ScrollToNext = new QAction(QStringLiteral("\u25B6"), this);
    ScrollToNext->setObjectName(QStringLiteral("ScrollToNext"));
    btnPrevious = new QToolButton(paTop);
    btnPrevious->setObjectName(QStringLiteral("btnPrevious"));
    // As default action it also gives the button its text and enabled state, so the update methods
    // need to touch only the action.
    btnPrevious->setDefaultAction(ScrollToPrevious);
    btnNext = new QToolButton(paTop);
    btnNext->setObjectName(QStringLiteral("btnNext"));
    btnNext->setDefaultAction(ScrollToNext);
    bar->addWidget(btnPrevious);
    bar->addWidget(btnNext);
    connect(ScrollToNext, &QAction::triggered, this, &TfaSample::ScrollToNextExecute);
    connect(ScrollToPrevious, &QAction::triggered, this, &TfaSample::ScrollToPreviousExecute);
    connect(sbShowRoomDetails, &QToolButton::clicked, this, &TfaSample::SwitchDetailsOrListExecute);
    connect(sbShowListView, &QToolButton::clicked, this, &TfaSample::SwitchDetailsOrListExecute);
    connect(sbShowOnlyRejected, &QToolButton::clicked, this, &TfaSample::sbShowOnlyRejectedClick);

    scSample = new QScrollArea(this);
    scSample->setObjectName(QStringLiteral("scSample"));
    scSample->setFrameShape(QFrame::NoFrame);
    scSample->setWidgetResizable(true);
    scSample->setBackgroundRole(QPalette::Base);
    m_column = new QWidget(scSample);
    m_column->setAutoFillBackground(true);
    QPalette white = m_column->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_column->setPalette(white);
    m_columnLayout = new QVBoxLayout(m_column);
    m_columnLayout->setContentsMargins(0, 0, 0, 0);
    m_columnLayout->setSpacing(0);
    // The stretch stays the last layout item and pushes the frames to the top; makeFrame relies on
    // it when it appends.
    m_columnLayout->addStretch();
    scSample->setWidget(m_column);
    // Catches the wheel over the viewport itself; makeFrame installs the same filter on each
    // frame.
    scSample->viewport()->installEventFilter(this);
    column->addWidget(scSample, 1);
    ScrollToNextUpdate();
    ScrollToPreviousUpdate();
}

int TfaSample::roomCount() const { return m_inspection ? m_inspection->GetSampleLevelList()->GetCount() : 0; }

// The button can be checked yet disabled, because SetInspection disables it without unchecking it;
// navigation then moves through all rooms.
bool TfaSample::onlyRejected() const { return sbShowOnlyRejected->isEnabled() && sbShowOnlyRejected->isChecked(); }

void TfaSample::SetInspection(TInspection *Inspection)
{
    // Setting the same inspection again keeps the index and the frames, and marks nothing for
    // rebuilding.
    if (Inspection == m_inspection)
        return;
    m_inspection = Inspection;
    m_index = 0;
    sbShowOnlyRejected->setEnabled(Inspection && Inspection->RejectedCount() > 0);
    // Rebuild returns at once unless this is set. Until it runs, the column still holds the frames
    // of the previous inspection.
    m_pending = true;
    refreshCounts();
    if (!Inspection) {
        // Rebuild does nothing without an inspection, so the old frames have to be removed here.
        // Deleting a frame also takes it out of the layout.
        for (QWidget *f : m_frames)
            delete f;
        m_frames.clear();
        lbCount->clear();
    }
    ScrollToNextUpdate();
    ScrollToPreviousUpdate();
}

void TfaSample::refreshCounts()
{
    if (!m_inspection) {
        lbAccepted->clear();
        lbRejected->clear();
        lbPendingTestResults->clear();
        return;
    }
    lbAccepted->setText(QString::number(m_inspection->AcceptedCount()));
    lbRejected->setText(QString::number(m_inspection->RejectedCount()));
    const int pending = m_inspection->PTR();
    lbPendingTestResults->setText(QString::number(pending));
    stRoomPendignTestResults->setVisible(pending > 0);
    lbPendingTestResults->setVisible(pending > 0);
}

void TfaSample::refreshPosition()
{
    if (!m_inspection)
        return;
    // The index counts from 0 and the display from 1: index 4 of 12 rooms reads "5 / 12".
    lbCount->setText(QString::number(m_index + 1) + QStringLiteral(" / ") + QString::number(roomCount()));
    QPalette p = lbCount->palette();
    p.setColor(QPalette::WindowText, onlyRejected() ? Qt::red : Qt::black);
    lbCount->setPalette(p);
}

// Adds a frame to both the layout and m_frames at the same end, which keeps the two in the same
// order.
void TfaSample::makeFrame(QWidget *Frame, int Index, bool AtTop)
{
    // The callers give every row the same base name; the appended ID tells them apart.
    Frame->setObjectName(Frame->objectName() + GetZVRGlobalUniqueFileID(Now(), 0));
    Frame->installEventFilter(this);
    // Position count - 1 lies just before the stretch: with one frame and the stretch the count is
    // 2, so the new frame goes to position 1.
    m_columnLayout->insertWidget(AtTop ? 0 : m_columnLayout->count() - 1, Frame);
    if (AtTop)
        m_frames.insert(m_frames.begin(), Frame);
    else
        m_frames.push_back(Frame);
    Frame->adjustSize();
    // The frame added last decides the step; in list mode that is the topmost row.
    m_wheelStep = Frame->sizeHint().height();
    (void)Index;
}

void TfaSample::Rebuild()
{
    if (!m_inspection || !m_pending)
        return;
    scSample->hide();
    for (QWidget *f : m_frames)
        delete f;
    m_frames.clear();
    TSampleLevelList *rooms = m_inspection->GetSampleLevelList();
    // Sorting comes before any access by index, since m_index and the row indexes refer to the
    // sorted order.
    rooms->SortList();
    const int count = rooms->GetCount();
    // Keeps the index inside a list that has shrunk: index 5 with 3 rooms becomes 2, and an empty
    // list gives 0.
    if (m_index >= count)
        m_index = count > 0 ? count - 1 : 0;
    if (sbShowListView->isChecked()) {
        // Runs backwards because each row is inserted at the top, so the lowest index ends up
        // first. Skipped rooms leave gaps: row->Index() is the place in the full list, not in the
        // column.
        for (int i = count - 1; i >= 0; --i) {
            auto *room = static_cast<TSampleLevel *>(rooms->GetItem(i));
            if (sbShowOnlyRejected->isChecked() && room->GetSampleState() != TInspectionState::sRejected)
                continue;
            auto *row = new TfrInspectionResultListView(m_column);
            row->setObjectName(QStringLiteral("FrameInspectionResultListView"));
            row->SetIndex(i);
            row->LoadSampleLevel(room);
            makeFrame(row, i, true);
        }
    } else if (count > 0) {
        auto *sheet = new TfrInspResInsta800Item(m_column);
        sheet->setObjectName(QStringLiteral("FrameInspResult"));
        sheet->SetIndex(m_index);
        sheet->LoadSampleLevel(static_cast<TSampleLevel *>(rooms->GetItem(m_index)));
        // A change in the sheet updates only the counts in the bar; the sheet itself is not
        // rebuilt.
        sheet->SetOnChange([this] { refreshCounts(); });
        makeFrame(sheet, m_index, false);
    }
    scSample->show();
    m_pending = false;
    refreshPosition();
    ScrollToNextUpdate();
    ScrollToPreviousUpdate();
}

// Without rooms the limit is -1, so index 0 leaves the action disabled. With 3 rooms it is enabled
// at 0 and 1.
void TfaSample::ScrollToNextUpdate() { ScrollToNext->setEnabled(m_inspection && m_index < roomCount() - 1); }

void TfaSample::ScrollToPreviousUpdate() { ScrollToPrevious->setEnabled(m_inspection && m_index > 0); }

// Searches from the start whatever the current index is, and leaves the index alone when no room
// is rejected.
void TfaSample::FindFirstRejectedRoom()
{
    if (!m_inspection || m_inspection->RejectedCount() <= 0)
        return;
    TSampleLevelList *rooms = m_inspection->GetSampleLevelList();
    for (int i = 0; i < rooms->GetCount(); ++i)
        if (static_cast<TSampleLevel *>(rooms->GetItem(i))->GetSampleState() == TInspectionState::sRejected) {
            m_index = i;
            return;
        }
}

// Starts after the current room and does not wrap around; the index stays put when no later room
// is rejected. The inspection must be set, which ScrollToNextExecute checks first.
void TfaSample::FindNextRejectedRoom()
{
    TSampleLevelList *rooms = m_inspection->GetSampleLevelList();
    for (int i = m_index + 1; i < rooms->GetCount(); ++i)
        if (static_cast<TSampleLevel *>(rooms->GetItem(i))->GetSampleState() == TInspectionState::sRejected) {
            m_index = i;
            return;
        }
}

// The mirror of FindNextRejectedRoom, with the same precondition: it walks down to 0 and keeps the
// index if it finds nothing.
void TfaSample::FindPreviousRejectedRoom()
{
    TSampleLevelList *rooms = m_inspection->GetSampleLevelList();
    for (int i = m_index - 1; i >= 0; --i)
        if (static_cast<TSampleLevel *>(rooms->GetItem(i))->GetSampleState() == TInspectionState::sRejected) {
            m_index = i;
            return;
        }
}

void TfaSample::ScrollToNextExecute()
{
    // Checked again here because the method is public and can be called without the action, whose
    // enabled state would otherwise guard it.
    if (!m_inspection || m_index >= roomCount() - 1)
        return;
    if (onlyRejected())
        FindNextRejectedRoom();
    else
        ++m_index;
    afterMove();
}

void TfaSample::ScrollToPreviousExecute()
{
    if (!m_inspection || m_index <= 0)
        return;
    if (onlyRejected())
        FindPreviousRejectedRoom();
    else
        --m_index;
    afterMove();
}

// Brings the view in line with a changed index. The details mode holds a single sheet, so another
// room needs a rebuild; the list already holds its rows and only scrolls.
void TfaSample::afterMove()
{
    if (sbShowRoomDetails->isChecked()) {
        m_pending = true;
        Rebuild();
    } else if (!onlyRejected()) {
        // Rows are matched by their stored index rather than by their position in m_frames.
        for (QWidget *f : m_frames)
            if (auto *row = qobject_cast<TfrInspectionResultListView *>(f); row && row->Index() == m_index)
                scSample->ensureWidgetVisible(row, 0, 0);
    }
    refreshPosition();
    ScrollToNextUpdate();
    ScrollToPreviousUpdate();
}

void TfaSample::SwitchDetailsOrListExecute()
{
    // The index is kept, so going from the list to the details opens the room last navigated to.
    m_pending = true;
    Rebuild();
}

void TfaSample::sbShowOnlyRejectedClick()
{
    // The sheet shows whatever room the index points at, so switching the filter on has to move it
    // to a rejected one. The list filters its rows in Rebuild and keeps the index.
    if (sbShowOnlyRejected->isChecked() && sbShowRoomDetails->isChecked())
        FindFirstRejectedRoom();
    m_pending = true;
    Rebuild();
}

// Turns each wheel event into a scroll by one frame height, whatever the size of the turn, and
// consumes it so that neither the frame nor the scroll area handles it too.
bool TfaSample::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::Wheel && m_wheelStep > 0) {
        const int delta = static_cast<QWheelEvent *>(Event)->angleDelta().y();
        // A purely horizontal wheel movement has no vertical delta and takes the normal path.
        if (delta != 0) {
            QScrollBar *bar = scSample->verticalScrollBar();
            // A negative delta means scrolling down: with a step of 40, position 80 becomes 120.
            // The scroll bar itself limits the value to its range.
            bar->setValue(bar->value() + (delta < 0 ? m_wheelStep : -m_wheelStep));
            return true;
        }
    }
    return QWidget::eventFilter(Watched, Event);
}

} // namespace kv::quality
