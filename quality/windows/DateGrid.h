#pragma once
// A calendar of consecutive months side by side, one month a column, each day on the row of its
// week day, so that a row is one week day across all months. Days can be marked: a marked day
// carries a coloured dot and a label and remembers the date and time it was marked with. The date
// page shows the inspection days of a scheme or plan on it.
//
// Ownership: the grid owns its marks (TCellList owns its cells), its names and its items; the day
// of a cell is kept in the cell's item (role DayRole) and goes with it.

#include "app/components/grid/XLGrids.h"
#include "platform/rtl/DateUtils.h"

#include <QString>
#include <QTableWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace kv::quality::dategrid {

// The colours of a mark, one per marking.
using TColorList = std::vector<TColor>;

// One marked day: its grid cell, the date and time of its first mark and one colour per mark.
struct TCell {
    int Row = 0;
    int Col = 0;
    TDateTime Date = 0;
    TColorList Colors;

    void AddColor(TColor Color) { Colors.push_back(Color); }
    // The single colour of a day marked once, else Multi.
    TColor DotColor(TColor Multi) const { return Colors.size() == 1 ? Colors.front() : Multi; }
};

// The grid's marks in the order they were made; owns its cells.
class TCellList {
public:
    // The first cell at the grid cell; nullptr when none.
    TCell *FindCell(int Col, int Row) const;
    // Takes the cell at the grid cell out of the list (nothing when none).
    void RemoveCell(int Col, int Row);
    TCell *Add(std::unique_ptr<TCell> Cell);
    void Clear() { m_cells.clear(); }
    int Count() const { return int(m_cells.size()); }
    TCell *Items(int Index) const { return m_cells[std::size_t(Index)].get(); }
    // Empties the list and hands its cells to the caller.
    std::vector<std::unique_ptr<TCell>> TakeAll() { return std::move(m_cells); }

private:
    std::vector<std::unique_ptr<TCell>> m_cells;
};

// The twelve month names (Month01 … Month12).
class TMonthNames {
public:
    TMonthNames();
    // The name of month N; empty outside 1 to 12.
    QString GetName(int N) const;
    void SetName(int N, const QString &Name);

private:
    std::array<QString, 12> m_names;
};

// The seven day names (Day1 Monday … Day7 Sunday) and their colours.
class TDayNames {
public:
    TDayNames();
    // Day1 … Day7 for 1 to 7, Day7 for 0; empty otherwise.
    QString DayName(int N) const;
    void SetDayName(int N, const QString &Name);
    TColor DayColor(int N) const;
    void SetDayColor(int N, TColor Color);
    // The colour of the first day called Text; clWindowText when none is.
    TColor ColorOf(const QString &Text) const;
    // 1 (Monday) to 7 (Sunday) for the day called Text; 0 when none is.
    int DayNumber(const QString &Text) const;
    // The week-day bit of the day called Text (Monday 2 … Sunday 128); 0 when none is.
    std::uint8_t DayBit(const QString &Text) const;

private:
    std::array<QString, 7> m_names;
    std::array<TColor, 7> m_colors;
};

class TDateGrid : public QTableWidget {
    Q_OBJECT
public:
    // The item role that holds a day cell's date (a TDateTime).
    static constexpr int DayRole = Qt::UserRole + 1;
    static constexpr TColor clNavy = 0x800000;
    static constexpr TColor clSilver = 0xC0C0C0;
    static constexpr TColor clWhite = 0xFFFFFF;

    explicit TDateGrid(QWidget *Parent = nullptr);
    ~TDateGrid() override;

    // --- Layout -------------------------------------------------------------------------------------
    int GetStartMonth() const { return m_startMonth; }
    // Rebuilds the grid.
    void SetStartMonth(int Value);
    int GetYear() const { return m_year; }
    // A different value rebuilds the grid.
    void SetYear(int Value);
    int GetMonthCount() const { return columnCount() - 1; }
    // A different value sets the month columns and rebuilds.
    void SetMonthCount(int Value);
    TDateTime GetStartDate() const { return m_startDate; }
    // One month column, the date's year, then its month (which rebuilds).
    void SetStartDate(TDateTime Value);
    TDateTime GetEndDate() const { return m_endDate; }
    // The months from StartDate's month to Value's month, both counted; none when Value is not
    // after StartDate.
    void SetEndDate(TDateTime Value);
    TMonthNames &MonthNames() { return m_monthNames; }
    TDayNames &DayNames() { return m_dayNames; }
    // The names or colours changed: the grid takes them.
    void NamesChanged();

    // --- Marks --------------------------------------------------------------------------------------
    TColor GetSelectedColor() const { return m_selectedColor; }
    void SetSelectedColor(TColor Value);
    TColor GetMultiColor() const { return m_multiColor; }
    void SetMultiColor(TColor Value);
    bool GetMultiSelect() const { return m_multiSelect; }
    // Marking by Ctrl-click and Shift-click.
    void SetMultiSelect(bool Value) { m_multiSelect = Value; }
    const TCellList &Marks() const { return m_marks; }

    // Marks the day of Date, moving the view back when Date lies before the first month and on
    // when it lies after the last.
    void MarkDate(TDateTime Date);
    // Places every mark again on the cell of its date (each label then reads "More inspections").
    void RemarkAll();
    // Marks the day at the cell with Date, or adds SelectedColor to its mark.
    void MarkCell(int Col, int Row, TDateTime Date);
    // Gives the cell back its bare day number and drops its mark (nothing when unmarked).
    void UnmarkCell(int Col, int Row);
    void UnmarkCurrent();
    // Drops every mark and every day (the grid shows no dates until it is filled again).
    void ClearMarks();
    // The date of the current cell's day; 0 for a cell without a day.
    TDateTime SelectedDate() const;
    // The mark of the current cell; nullptr when unmarked.
    TCell *MarkedCellAtCurrent() const;
    // The week-day bit of the row's label.
    std::uint8_t RowDayBit(int Row) const;
    // The cell of Date's day: Col by ColumnOfMonth, Row 0 when the day is not there.
    void FindDateCell(TDateTime Date, int &Col, int &Row);
    // The column of the month (it is added when not shown yet).
    int ColumnOfMonth(int Month, int Year);
    // The day of a cell; 0 for a cell without a day.
    TDateTime CellDate(int Col, int Row) const;
    QString CellText(int Col, int Row) const;
    // The week row is boxed in its label's colour (a Saturday or Sunday colour from 0 to 255).
    bool WeekendRow(int Row) const;

    // Suspends the grid's own drawing; EndUpdate resumes it and repaints.
    void BeginUpdate() { m_updating = true; }
    void EndUpdate();
    bool Updating() const { return m_updating; }

    // Raised once a day is marked by a click (MultiSelect), with the new mark.
    std::function<void(TCell *)> OnCellSelected;
    // Raised when a cell becomes the current one.
    std::function<void(int Col, int Row)> OnSelectCell;
    // Raised after the grid drew a cell, to draw on top of it.
    std::function<void(QPainter &, int Col, int Row, const QRect &)> OnDrawCell;

    // --- For the cell drawing -----------------------------------------------------------------------
    // The stored colour as Qt colour (system colours from the grid's palette).
    QColor Color(TColor Value) const;
    // Draws the grid's own parts of the cell (the delegate calls it).
    void DrawCell(QPainter &Painter, int Col, int Row, const QRect &Rect);

protected:
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;

private:
    void rebuild();
    void fillDays();
    void setText(int Col, int Row, const QString &Text);
    void monthOfColumn(int Col, int &Month, int &Year) const;
    void multiSelectMarks();
    // Puts the marks on the cells of their dates again after the rows moved, keeping their labels.
    void replaceMarks();
    void currentChanged(const QModelIndex &Current, const QModelIndex &Previous) override;

    int m_startMonth = 1;
    int m_year = 0;
    TDateTime m_startDate = 0, m_endDate = 0;
    TMonthNames m_monthNames;
    TDayNames m_dayNames;
    TCellList m_marks;
    TColor m_selectedColor = clNavy;
    TColor m_multiColor = clBlack;
    bool m_multiSelect = false;
    bool m_ctrlClick = false, m_shiftClick = false;
    bool m_quiet = false; // the grid marks by itself: OnCellSelected stays quiet
    bool m_updating = false;
};

} // namespace kv::quality::dategrid

namespace kv::quality {
using dategrid::TDateGrid;
} // namespace kv::quality
