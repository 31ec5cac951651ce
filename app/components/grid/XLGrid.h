#pragma once
// The spreadsheet grid control: shows a sheet through four views (client cells, column band, row
// band, corner), keeps the sheet's line sizes scaled to its zoom, runs the mouse operations
// (selecting, sizing lines), zooms and scrolls with the wheel, scrolls together with linked grids
// and hosts the in-place editor. The sheet tells it about changes through IXLSheetUser.

#include "app/components/grid/XLView.h"

#include <QFrame>
#include <QPointer>
#include <QTimer>

class QScrollBar;

namespace kv {

class TXLEdit;

enum class TXLScroll { sbHorizontal = 1, sbVertical = 2 };
using TXLScrolls = TSet<TXLScroll>;

class TXLGrid : public QFrame, public IXLSheetUser {
    Q_OBJECT
public:
    static constexpr int MinScale = 25, MaxScale = 500;
    static const TXLOptions DefaultOptions;

    explicit TXLGrid(QWidget *parent = nullptr);
    ~TXLGrid() override;

    TXLSheet *Sheet() const { return m_sheet; }
    void SetSheet(TXLSheet *sheet);
    int Scale() const { return m_scale; }
    // Held in 25 … 500.
    void SetScale(int value);
    TXLOptions Options() const { return m_options; }
    void SetOptions(TXLOptions value);
    bool HasOption(TXLOption option) const { return m_options.Contains(option); }
    TXLScrolls Scrolls() const { return m_scrolls; }
    void SetScrolls(TXLScrolls value);
    TXLDirection EnterDir() const { return m_enterDir; }
    void SetEnterDir(TXLDirection value) { m_enterDir = value; }
    TXLGrid *HorzLink() const { return m_horzLink; }
    TXLGrid *VertLink() const { return m_vertLink; }
    void SetHorzLink(TXLGrid *grid);
    void SetVertLink(TXLGrid *grid);

    TXLView *View(TXLSector sector) const { return m_views[size_t(sector)]; }
    TXLView *ClientView() const { return View(TXLSector::sClient); }
    TXLEdit *EditorHost() const { return m_edit; }
    // The view that holds the editor host.
    TXLView *EditorView() const;
    QScrollBar *ScrollBar(TXLAxis axis) const { return m_bars[size_t(axis)]; }
    // Scaled line list: axis × 2 + 1 for client lines, + 0 for title lines (in section order).
    const TXLSizeList &LineList(int index) const { return m_lines[size_t(index)]; }
    int ToScreen(int sheetSize) const;
    int ToSheet(int screenSize) const;

    // The current cell of the editor's view in sheet coordinates (title lines negative).
    TXLPoint CurPos() const;
    int CurCol() const { return CurPos().X; }
    int CurRow() const { return CurPos().Y; }
    void SetCurPos(int col, int row);
    void SetCurRow(int row) { SetCurPos(CurCol(), row); }
    TXLSelection *Selection() const;
    // 0 not editing, 1 editing in navigation mode, 2 editing.
    int EditMode() const;
    void SetEditMode(int mode);
    void MoveByEnter(TXLDirection direction, bool reverse);
    TXLDirection LastDirection() const { return m_lastDir; }
    void SetLastDirection(TXLDirection value) { m_lastDir = value; }

    // The mouse operation, driven by the views.
    void MouseDown(TXLView *view, QPoint point, Qt::KeyboardModifiers modifiers, bool doublePress);
    void MouseMove(TXLView *view, QPoint point, Qt::KeyboardModifiers modifiers);
    void MouseUp(TXLView *view, QPoint point, Qt::KeyboardModifiers modifiers);
    void CancelMouseOperation();
    bool MouseOperationRunning() const { return m_op.State != 0; }
    bool Sizing() const { return m_op.Handler == THandler::hSizing && m_op.State != 0; }
    // Where the dotted line of a line being sized runs in a view (false when not there).
    bool SizingLine(const TXLView *view, TXLAxis &axis, int &pixel) const;
    Qt::CursorShape CursorForPoint(TXLView *view, QPoint point);
    // The client view scrolled: linked grids follow.
    void ClientScrolled();
    // Copies the sheet's line sizes scaled; the views' extents follow.
    void RebuildLineLists();
    void Realign();
    // Fired by the views.
    void FireSelChanged(TXLView *view) { emit SelChanged(view); }
    void FireCurChanged();
    void FireEditModeChanged() { emit EditModeChanged(); }
    void CellClicked(TXLView *view, TXLPoint cell, bool doubleClick);

    // IXLSheetUser
    void InvalidateRect(TXLSector sector, const TXLRect &rect, bool borders) override;
    void InvalidateSector(TXLSector sector) override;
    void InvalidateAll() override;
    void PrintAreaChanged() override;
    void SelectionChanged(TXLSector sector) override;
    void LinesChanged(TSet<TXLAxis> axes) override;
    void LineSizeChanged(TXLAxis axis, bool client, int index) override;
    void SectorChanged(TXLSector sector, const TXLRect &rect) override;
    void SheetDestroying() override;
    void EditedCellChanged(TXLCell *cell) override;
    void UnionsChanged(bool rebuild) override;

signals:
    void CellClick(kv::TXLPoint cell);
    void CellDblClick(kv::TXLPoint cell);
    void SelChanged(kv::TXLView *view);
    void CurChanged(kv::TXLEdit *host);
    void SheetChanged();
    void EditModeChanged();
    void ScaleChanged();
    void ColDblClick(QPoint point);
    void RowDblClick(QPoint point);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    enum class THandler { hNone, hSelecting, hSizing };
    struct TMouseOp {
        int State = 0; // 0 idle, 1 pressed, 2 dragging, 3 released, 4 cancelled
        THandler Handler = THandler::hNone;
        QPointer<TXLView> View;
        int Line = 0;
        TXLAxis Axis = TXLAxis::sCols;
        bool Client = false;
        int Start = 0;      // pixel of the line's start in the view (origin added)
        int Before = 0;     // sheet size before the drag
        int LastDrawn = 0;  // screen size last drawn
        int NewSize = 0;    // sheet size
    };
    THandler HandlerFor(TXLView *view, QPoint point, int *line, TXLAxis *axis);
    void RunHandler(TXLView *view, QPoint point, Qt::KeyboardModifiers modifiers, bool doublePress);
    void Selecting(TXLView *view, QPoint point, Qt::KeyboardModifiers modifiers, bool doublePress);
    void SizingStep(TXLView *view, QPoint point, Qt::KeyboardModifiers modifiers, bool doublePress);
    void AutoScroll();
    void StopOperation();
    void FollowLink(TXLGrid *partner, bool horizontal, bool vertical);
    int SheetLineIndex(TXLAxis axis, bool client, int line) const;

    TXLSheet *m_sheet = nullptr;
    int m_scale = 100;
    TXLOptions m_options = DefaultOptions;
    TXLScrolls m_scrolls{TXLScroll::sbHorizontal, TXLScroll::sbVertical};
    TXLDirection m_enterDir = TXLDirection::dAuto;
    TXLDirection m_lastDir = TXLDirection::dDown;
    TXLGrid *m_horzLink = nullptr;
    TXLGrid *m_vertLink = nullptr;
    std::array<TXLSizeList, 4> m_lines;
    TXLEdit *m_edit = nullptr;
    std::array<TXLView *, 4> m_views{};
    std::array<QScrollBar *, 2> m_bars{};
    TMouseOp m_op;
    QTimer m_autoScroll;
    bool m_following = false;
    bool m_destroying = false;
};

} // namespace kv
