#pragma once
// A list page of inspections (date, time, inspection mode, accepted and rejected rooms, result) on
// a hidden sheet of the derived quality-control window, in the pages' plain look; its owner fills
// the list.

#include "quality/windows/FrameBasePanel.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace kv::quality {

class TFraInspectionList : public TFraBasePanel {
    Q_OBJECT
public:
    explicit TFraInspectionList(QWidget *Parent = nullptr);

    // < 0 when A goes before B: by the date in the captions for sort column 0 (earlier first), else
    // by the texts of that column (CompareTextEx).
    int ListViewInspectCompare(const QTreeWidgetItem *A, const QTreeWidgetItem *B) const;
    // Adds a row (caption: the date in the short date format) in the list's order.
    QTreeWidgetItem *AddRow(const QStringList &Texts);
    int SortColumn() const { return m_sortColumn; }
    // Orders the rows by the column (0: by date).
    void SetSortColumn(int Column);

    QTreeWidget *ListViewInspect = nullptr;

protected:
    void resizeEvent(QResizeEvent *Event) override;

private:
    int m_sortColumn = 0;
};

} // namespace kv::quality
