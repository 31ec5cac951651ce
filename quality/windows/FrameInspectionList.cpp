/*
 * Builds a seven-column list of inspections and keeps its rows in ascending order of one chosen
 * column. The tree's own sorting stays off, so order changes only when AddRow or SetSortColumn
 * calls sortItems. That call compares rows through TRow, which hands the decision back to the
 * frame's ListViewInspectCompare and its m_sortColumn.
 */
#include "quality/windows/FrameInspectionList.h"

#include "domain/helpers/TextHelpers.h"
#include "platform/rtl/DateUtils.h"

#include <QHeaderView>
#include <QTreeWidget>

#include <algorithm>

namespace kv::quality {

namespace {

// A row sorts by its frame's comparison.
class TRow : public QTreeWidgetItem {
public:
    // The row keeps a reference to the frame, so it must not be compared once the frame is gone.
    TRow(const TFraInspectionList &Frame, const QStringList &Texts) : QTreeWidgetItem(Texts), m_frame(Frame) {}
    bool operator<(const QTreeWidgetItem &Other) const override { return m_frame.ListViewInspectCompare(this, &Other) < 0; }

private:
    const TFraInspectionList &m_frame;
};

// The caption's date; an unreadable caption counts as the earliest date.
TDateTime captionDate(const QTreeWidgetItem *Item)
{
    TDateTime date = 0;
    return TryStrToDate(Item->text(0), date) ? date : 0;
}

} // namespace

TFraInspectionList::TFraInspectionList(QWidget *Parent) : TFraBasePanel(Parent)
{
    setObjectName(QStringLiteral("FraInspectionList"));
    // Qt holds back the resize event of a hidden widget until it is shown, so resizeEvent does not
    // run here while ListViewInspect is still null.
    resize(551, 600);
    paHeaderBase->setText(QStringLiteral("Inspection List"));
    ListViewInspect = new QTreeWidget(PanelBack);
    ListViewInspect->setObjectName(QStringLiteral("ListViewInspect"));
    ListViewInspect->setRootIsDecorated(false);
    ListViewInspect->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewInspect->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewInspect->setColumnCount(7);
    ListViewInspect->setHeaderLabels({QString(), QStringLiteral("Date"), QStringLiteral("Time"), QStringLiteral("Inspection mode"),
                                      QStringLiteral("Accepted"), QStringLiteral("Rejected"), QStringLiteral("Result")});
    QHeaderView *header = ListViewInspect->header();
    header->setSectionsClickable(false);
    header->setSectionsMovable(false);
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    header->setStretchLastSection(false);
    const int widths[] = {25, 75, 53, 95, 58, 58, 120};
    for (int c = 0; c < 7; ++c)
        ListViewInspect->setColumnWidth(c, widths[c]);
    for (int c : {4, 5})
        ListViewInspect->headerItem()->setTextAlignment(c, Qt::AlignCenter);
    // With sorting off, changing the text of an existing row does not move it until the next
    // sortItems.
    ListViewInspect->setSortingEnabled(false);
}

int TFraInspectionList::ListViewInspectCompare(const QTreeWidgetItem *A, const QTreeWidgetItem *B) const
{
    // Dates compare as values, since their texts would order by leading characters.
    if (m_sortColumn == 0) {
        const TDateTime a = captionDate(A), b = captionDate(B);
        return a < b ? -1 : a > b ? 1 : 0;
    }
    return CompareTextEx(A->text(m_sortColumn), B->text(m_sortColumn));
}

QTreeWidgetItem *TFraInspectionList::AddRow(const QStringList &Texts)
{
    auto *row = new TRow(*this, Texts);
    for (int c : {4, 5})
        row->setTextAlignment(c, Qt::AlignCenter);
    ListViewInspect->addTopLevelItem(row);
    // The new row is appended last, then the whole list is sorted again.
    ListViewInspect->sortItems(m_sortColumn, Qt::AscendingOrder);
    return row;
}

void TFraInspectionList::SetSortColumn(int Column)
{
    m_sortColumn = Column;
    ListViewInspect->sortItems(m_sortColumn, Qt::AscendingOrder);
}

void TFraInspectionList::resizeEvent(QResizeEvent *Event)
{
    TFraBasePanel::resizeEvent(Event);
    // At 551 by 600 the list gets 531 by 550; the clamp keeps tiny frames from giving negative
    // sizes.
    ListViewInspect->setGeometry(10, 40, std::max(0, width() - 20), std::max(0, height() - 50));
}

} // namespace kv::quality
