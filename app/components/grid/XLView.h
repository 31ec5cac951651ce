#pragma once
// One section of a sheet on screen: paints it, scrolls it in pixels, keeps the current cell and
// the selected range, hit-tests cells and line borders and turns keys into cell moves. What
// concerns the whole control (options, scale, the mouse operation, the editor) it asks its grid.

#include "app/components/grid/XLRanges.h"

#include <QPixmap>
#include <QRegion>
#include <QWidget>

#include <array>

class QScrollBar;

namespace kv {

class TXLGrid;

enum class TXLDirection { dNone, dRight, dDown, dLeft, dUp, dAuto };

enum class TXLOption {
    oTitleCols, oTitleRows, oVertLines, oHorzLines, oColSizing, oRowSizing, oDrawFocus, oPrintLayout,
    oReadOnly, oPermEdit, oRowSelect, oRangeSelect, oTracking, oWrapKeys
};
using TXLOptions = TSet<TXLOption>;

// Results of SizingHitTest.
enum class TXLHit { hNone = 0, hCell = 1, hColBorder = 2, hRowBorder = 3 };

class TXLView : public QWidget, private IXLSheetUser {
    Q_OBJECT
public:
    TXLView(TXLGrid *grid, TXLSector sector, QWidget *parent);
    ~TXLView() override;

    TXLGrid *Grid() const { return m_grid; }
    TXLSector Sector() const { return m_sector; }
    TXLSection *Section() const { return m_section; }
    void SetSection(TXLSection *section);
    TXLSelection &Selection() { return m_selection; }
    // The grid's scaled line list this view uses on an axis.
    const TXLSizeList &Lines(TXLAxis axis) const;

    QPoint Origin() const { return m_origin; }
    QSize Extent() const { return m_extent; }
    const TXLRect &SelectionRect() const { return m_selRect; }
    TXLPoint Anchor() const { return m_anchor; }
    TXLPoint CurrentCell() const { return m_current; }
    int ScrollFactor(TXLAxis axis) const { return m_factor[size_t(axis)]; }

    // The cell under a view point (the union's origin inside a union); false outside the extent
    // unless anyPosition.
    bool CellAt(QPoint point, bool anyPosition, TXLPoint &cell) const;
    // The cells a pixel rectangle touches, clipped to the section; false when none.
    bool CellsInRect(const QRect &pixels, TXLRect &cells) const;
    // Mode 0 as is, 1 the inner frame, 2 the focus frame; false outside the section.
    bool CellRectToPixels(const TXLRect &cells, int mode, QRect &pixels) const;
    void ScrollTo(int x, int y);
    void ClampOrigin(QPoint origin);
    void ScrollIntoView(const TXLRect &cells);
    void SetExtent(int width, int height);
    void SetCurrentCell(TXLPoint cell, bool collapse, bool reveal);
    void SetSelection(TXLRect cells, TXLPoint oldCurrent);
    void ClearSelection();
    // Re-applies the selection after the unions changed.
    void ReapplySelection();
    bool CanSelectCell(TXLPoint cell) const;
    bool CanEditCell(TXLPoint cell) const;
    void InvalidateCells(const TXLRect &cells, bool ring);
    // The next selectable cell in a direction; false when there is none.
    bool MoveInDirection(TXLPoint &cell, TXLDirection direction, bool rangeFirst) const;
    // Which border (or cell) a view point is on; line gets the line whose border it is.
    TXLHit SizingHitTest(QPoint point, int *line = nullptr) const;
    // A line of this view changed its size: the part behind it moves, the extent follows.
    void LineSizeChanged(TXLAxis axis, int line, int newSize, int oldSize);
    // While locked the view neither repaints nor invalidates itself.
    void BeginUpdate() { ++m_updates; }
    void EndUpdate();
    bool Locked() const { return m_updates > 0; }
    // Scroll bars of the client view.
    void SetScrollBars(QScrollBar *horizontal, QScrollBar *vertical);
    void UpdateScrollBars();
    // The region that is shown inverted as the selection (view pixels).
    QRegion SelectionRegion() const;
    // Brings the shown inversion up to date: repaints only what changed.
    void UpdateSelectionRegion();
    // In a title band view: its lines that belong to the client view's selected range, drawn
    // raised (empty when none are marked).
    TXLRect MarkedLines() const;
    // The view's key handling, also used by the editor host for keys it passes on.
    void HandleKey(QKeyEvent *event);
    void HandleKeyPress(QChar key, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Outside the cells no menu opens; over them the grid's menu does.
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool focusNextPrevChild(bool) override { return false; }

private:
    // The selection range object notifies the grid through this view (not through the sheet).
    void InvalidateRect(TXLSector, const TXLRect &, bool) override {}
    void InvalidateSector(TXLSector) override {}
    void InvalidateAll() override {}
    void PrintAreaChanged() override {}
    void SelectionChanged(TXLSector sector) override;
    void LinesChanged(TSet<TXLAxis>) override {}
    void LineSizeChanged(TXLAxis, bool, int) override {}
    void SectorChanged(TXLSector, const TXLRect &) override {}
    void SheetDestroying() override {}
    void EditedCellChanged(TXLCell *) override {}
    void UnionsChanged(bool) override {}

    int ColCount() const;
    int RowCount() const;
    TXLPoint UnionOrigin(TXLPoint cell) const;
    TXLRect GrowToUnions(TXLRect rect) const;
    // The whole lines of this band, and the client view's range over the same lines.
    TXLRect WholeLines(TXLRect rect) const;
    TXLRect ClientLines(const TXLRect &rect) const;
    // Repaints the title lines whose marking changed.
    void UpdateTitleMarks();
    TXLRect Clip(TXLRect rect) const;
    bool HoldsEditor() const;
    void ScrollAction(TXLAxis axis, int action);
    void MoveCorner(int dx, int dy, bool home, bool end);
    void PaintPageBreaks(QPainter &painter);
    void PaintBackground(QPainter &painter, const QRect &area);

    TXLGrid *m_grid;
    TXLSector m_sector;
    TXLSection *m_section = nullptr;
    TXLSelection m_selection;
    int m_updates = 0;
    std::array<int, 2> m_factor{1, 1};
    QSize m_extent;
    QPoint m_origin;
    TXLRect m_selRect;
    TXLPoint m_anchor;
    TXLPoint m_current;
    QRegion m_shownRegion;
    TXLRect m_marked;
    QPixmap m_tile; // the sheet's background picture, made once per picture
    qint64 m_tileKey = 0;
    QScrollBar *m_bars[2] = {nullptr, nullptr};
    bool m_settingBars = false;
};

} // namespace kv
