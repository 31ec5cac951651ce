#include "quality/windows/FrameInspectionList.h"

#include "domain/helpers/TextHelpers.h"
#include "platform/rtl/DateUtils.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

namespace kv::quality {

namespace {

// A row sorts by its frame's comparison.
class TRow : public QTreeWidgetItem {
public:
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

TFraInspectionList::TFraInspectionList(QWidget *Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("FraInspectionList"));
    resize(551, 600);
    setFocusPolicy(Qt::TabFocus);
    PanelBack = new QFrame(this);
    PanelBack->setObjectName(QStringLiteral("PanelBack"));
    PanelBack->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PanelBack->setLineWidth(2);
    Shape1 = new QFrame(PanelBack);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setAutoFillBackground(true);
    QPalette strip = Shape1->palette();
    strip.setColor(QPalette::Window, palette().color(QPalette::Inactive, QPalette::Highlight));
    Shape1->setPalette(strip);
    PanelCaption = new QLabel(QStringLiteral("Inspection List"), PanelBack);
    PanelCaption->setObjectName(QStringLiteral("PanelCaption"));
    PanelCaption->setAutoFillBackground(true);
    QPalette bar = PanelCaption->palette();
    bar.setColor(QPalette::Window, palette().color(QPalette::Active, QPalette::Highlight));
    bar.setColor(QPalette::WindowText, palette().color(QPalette::Active, QPalette::HighlightedText));
    PanelCaption->setPalette(bar);
    QFont bold(QStringLiteral("MS Sans Serif"));
    bold.setPixelSize(16);
    bold.setBold(true);
    PanelCaption->setFont(bold);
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
    ListViewInspect->setSortingEnabled(false);
    resizeEvent(nullptr);
}

int TFraInspectionList::ListViewInspectCompare(const QTreeWidgetItem *A, const QTreeWidgetItem *B) const
{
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
    if (Event)
        QWidget::resizeEvent(Event);
    PanelBack->setGeometry(rect());
    const QRect inner = PanelBack->contentsRect();
    Shape1->setGeometry(inner.left(), inner.top(), 116, inner.height());
    PanelCaption->setGeometry(inner.left(), inner.top(), inner.width(), 24);
    ListViewInspect->setGeometry(inner.left() + 8, inner.top() + 32, inner.width() - 16, inner.height() - 40);
}

} // namespace kv::quality
