#include "app/shell/bases/CollSort.h"

#include "domain/helpers/TextHelpers.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <algorithm>
#include <numeric>

namespace kv {

namespace {

// The owner whose name joins the view's in its key.
const QObject *OwnerOf(const QTreeWidget *View)
{
    for (const QObject *p = View->parent(); p; p = p->parent()) {
        if (p->property("componentOwner").toBool())
            return p;
        if (p->isWidgetType() && static_cast<const QWidget *>(p)->isWindow())
            return p;
    }
    return nullptr;
}

// What a slot's value sorts by: a column and a direction; no column for a value that sorts nothing.
struct TSlotOrder {
    int Column = -1;
    bool Descending = false;
};

TSlotOrder SlotOrder(int Value)
{
    if (Value == 0)
        return {0, false};
    if (Value >= 1 && Value <= 50)
        return {Value, false};
    if (Value == -10)
        return {0, true};
    if (Value <= -11 && Value >= -50)
        return {-Value - 10, true};
    return {};
}

// The text a slot compares: the column's text, empty for a row without that column.
QString SlotText(const QTreeWidgetItem *Item, int Column)
{
    return Column < Item->columnCount() ? Item->text(Column) : QString();
}

// Puts the view's rows into Order (positions into Rows), keeping the current and selected rows.
void Reorder(QTreeWidget *View, const QList<QTreeWidgetItem *> &Rows, const std::vector<int> &Order)
{
    bool moved = false;
    for (int i = 0; i < int(Order.size()) && !moved; ++i)
        moved = Order[std::size_t(i)] != i;
    if (!moved)
        return;
    QList<QTreeWidgetItem *> sorted;
    sorted.reserve(Rows.size());
    for (int i : Order)
        sorted.append(Rows[i]);
    QTreeWidgetItem *current = View->currentItem();
    const QList<QTreeWidgetItem *> selected = View->selectedItems();
    const bool updates = View->updatesEnabled();
    View->setUpdatesEnabled(false);
    QTreeWidgetItem *root = View->invisibleRootItem();
    const QList<QTreeWidgetItem *> taken = root->takeChildren();
    root->addChildren(sorted);
    if (current)
        View->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    for (QTreeWidgetItem *item : selected)
        item->setSelected(true);
    View->setUpdatesEnabled(updates);
}

QList<QTreeWidgetItem *> RowsOf(const QTreeWidget *View)
{
    QList<QTreeWidgetItem *> rows;
    const int n = View->topLevelItemCount();
    rows.reserve(n);
    for (int i = 0; i < n; ++i)
        rows.append(View->topLevelItem(i));
    return rows;
}

// A stable sort of the rows by one column's texts, read once.
void SortRowsBy(QTreeWidget *View, const QList<QTreeWidgetItem *> &Rows, const std::vector<int> &Positions,
                const std::vector<QString> &Texts, bool Descending)
{
    std::vector<int> sortedPositions = Positions;
    std::stable_sort(sortedPositions.begin(), sortedPositions.end(), [&](int A, int B) {
        const int c = CompareTextEx(Texts[std::size_t(A)], Texts[std::size_t(B)]);
        return Descending ? c > 0 : c < 0;
    });
    std::vector<int> order(std::size_t(Rows.size()));
    std::iota(order.begin(), order.end(), 0);
    // Rows outside Positions keep their places; the sorted ones fill the places of the others.
    for (std::size_t i = 0; i < Positions.size(); ++i)
        order[std::size_t(Positions[i])] = sortedPositions[i];
    Reorder(View, Rows, order);
}

} // namespace

QString TCollSort::ViewKey(const QTreeWidget *View)
{
    const QObject *owner = OwnerOf(View);
    return View->objectName() + (owner ? owner->objectName() : QString());
}

TSortItem &TCollSort::itemOf(const QTreeWidget *View)
{
    const QString key = ViewKey(View);
    for (const auto &item : m_items)
        if (item->Key == key)
            return *item;
    m_items.push_back(std::make_unique<TSortItem>());
    m_items.back()->Key = key;
    return *m_items.back();
}

const TSortItem *TCollSort::FindItem(const QTreeWidget *View) const
{
    const QString key = ViewKey(View);
    for (const auto &item : m_items)
        if (item->Key == key)
            return item.get();
    return nullptr;
}

bool TCollSort::IsDescending(const QTreeWidget *View) const
{
    const TSortItem *item = FindItem(View);
    return item && item->Descending;
}

namespace {

void Click(TSortItem &Item, int Column)
{
    Item.Descending = Column == Item.Column && !Item.Descending;
    Item.Column = Column;
}

} // namespace

void TCollSort::SortByColumn(QTreeWidget *View, int Column)
{
    Click(itemOf(View), Column);
    Sort(View);
}

void TCollSort::Sort(QTreeWidget *View)
{
    TSortItem &item = itemOf(View);
    if (item.Column < 0)
        Click(item, 0);
    const int column = item.Column;
    const QList<QTreeWidgetItem *> rows = RowsOf(View);
    std::vector<int> positions;
    std::vector<QString> texts(std::size_t(rows.size()));
    positions.reserve(std::size_t(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        if (column >= rows[i]->columnCount())
            continue; // no such sub-item: the row stays where it is
        positions.push_back(i);
        texts[std::size_t(i)] = rows[i]->text(column);
    }
    SortRowsBy(View, rows, positions, texts, item.Descending);
}

void TCollSort::CompareItems(QTreeWidgetItem *Item1, QTreeWidgetItem *Item2, int &Compare)
{
    TSortItem &item = itemOf(Item1->treeWidget());
    if (item.Column < 0)
        Click(item, 0);
    const int c = item.Column;
    if (c >= Item1->columnCount() || c >= Item2->columnCount())
        return;
    Compare = CompareTextEx(Item1->text(c), Item2->text(c));
    if (item.Descending)
        Compare = -Compare;
}

std::int8_t TCollSort::GetSlot(int Slot) const
{
    return Slot >= 0 && Slot < SlotCount ? m_slots[std::size_t(Slot)] : 0;
}

void TCollSort::SortBySlot(int Slot, QTreeWidget *View, int Column)
{
    if (Slot >= 0 && Slot < SlotCount) {
        std::int8_t &value = m_slots[std::size_t(Slot)];
        // A signed byte, as the slots always were: columns past 117 wrap.
        value = value == Column ? std::int8_t(-(Column + 10)) : std::int8_t(Column);
    }
    const TSlotOrder order = SlotOrder(GetSlot(Slot));
    if (Slot < 0 || Slot >= SlotCount || order.Column < 0)
        return; // every comparison answers 0: the view keeps its order
    const QList<QTreeWidgetItem *> rows = RowsOf(View);
    std::vector<int> positions(std::size_t(rows.size()));
    std::iota(positions.begin(), positions.end(), 0);
    std::vector<QString> texts;
    texts.reserve(std::size_t(rows.size()));
    for (const QTreeWidgetItem *row : rows)
        texts.push_back(SlotText(row, order.Column));
    SortRowsBy(View, rows, positions, texts, order.Descending);
}

void TCollSort::CompareBySlot(int Slot, QTreeWidgetItem *Item1, QTreeWidgetItem *Item2, int &Compare) const
{
    if (Slot < 0 || Slot >= SlotCount)
        return;
    const TSlotOrder order = SlotOrder(m_slots[std::size_t(Slot)]);
    if (order.Column < 0) {
        Compare = 0;
        return;
    }
    const QString a = SlotText(Item1, order.Column), b = SlotText(Item2, order.Column);
    Compare = order.Descending ? CompareTextEx(b, a) : CompareTextEx(a, b);
}

TCollSort &CollSort()
{
    static TCollSort instance;
    return instance;
}

} // namespace kv
