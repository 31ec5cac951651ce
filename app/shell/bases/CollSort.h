#pragma once
// Sorting of report-style list views by the clicked column; the same column clicked again reverses
// the order. One process-wide TCollSort serves every view with two memories of the sort state: one
// item per view, keyed by the view's and its owner's names, and 23 numbered slots that particular
// lists of the main window and the master-data windows use. Texts compare with CompareTextEx
// (case-insensitive, digit-led texts by length first, so "9" sorts before "10").
//
// A view's owner is the nearest ancestor that is a window or carries the dynamic property
// "componentOwner" (the frames set it), so two frames of one window keep their own sort states.

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace kv {

// The sort state of one view.
struct TSortItem {
    QString Key;
    int Column = -1;        // -1 before the first click
    bool Descending = true; // so the first click on any column sorts ascending
};

// The owning list of the views' sort states, in the order they were made.
using TSortList = std::vector<std::unique_ptr<TSortItem>>;

class TCollSort {
public:
    static constexpr int SlotCount = 23;

    // The key of View: its object name followed by its owner's.
    static QString ViewKey(const QTreeWidget *View);

    // The column-click handler of the per-view memory: a new column sorts ascending, the same one
    // again toggles the direction; then the view is sorted.
    void SortByColumn(QTreeWidget *View, int Column);
    // Sorts the view by its remembered state; a view without one is registered ascending by column 0.
    void Sort(QTreeWidget *View);
    // The per-view comparison of two rows of one view into Compare (kept as it came when one row
    // lacks the sorted column).
    void CompareItems(QTreeWidgetItem *Item1, QTreeWidgetItem *Item2, int &Compare);
    // The view's descending flag; false for a view without a state.
    bool IsDescending(const QTreeWidget *View) const;
    // The view's state; nullptr when it has none.
    const TSortItem *FindItem(const QTreeWidget *View) const;

    // The column-click handler of a numbered slot: a slot holding Column becomes -(Column + 10)
    // (descending), otherwise Column. A slot outside 0 … 22 only sorts (by its comparison, 0).
    void SortBySlot(int Slot, QTreeWidget *View, int Column);
    // The comparison of a slot into Compare; nothing for a slot outside 0 … 22.
    void CompareBySlot(int Slot, QTreeWidgetItem *Item1, QTreeWidgetItem *Item2, int &Compare) const;
    // The slot's value; 0 outside 0 … 22.
    std::int8_t GetSlot(int Slot) const;

private:
    TSortItem &itemOf(const QTreeWidget *View);

    TSortList m_items;
    std::array<std::int8_t, SlotCount> m_slots{};
};

// The program's one instance.
TCollSort &CollSort();

} // namespace kv
