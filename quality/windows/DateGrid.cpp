/*
 * Lays out months as table columns and their days as rows, keeps marks on the days and paints
 * both. Row 0 holds the month titles and column 0 the week-day labels, so days begin at column 1,
 * row 1. The layout setters lead to rebuild, which writes fresh items; the marks live apart in
 * m_marks and are put back on the new cells by replaceMarks or RemarkAll. Clicks with Ctrl or
 * Shift reach the marks through multiSelectMarks. Painting runs from the delegate into DrawCell
 * and then into the owner's OnDrawCell.
 */
#include "quality/windows/DateGrid.h"

#include "app/components/grid/XLPaint.h"
#include "domain/quality/SamplingPlans.h"
#include "platform/rtl/Translate.h"

#include <QHeaderView>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace kv::quality::dategrid {

namespace {

// Width in pixels of the strip at a marked cell's right edge: a dot 9 wide with 2 free on either
// side.
constexpr int DotStrip = 13;

// Draws every cell through the grid: its own parts first, then the owner's drawing on top.
class TDateGridDelegate : public QStyledItemDelegate {
public:
    explicit TDateGridDelegate(TDateGrid *Grid) : QStyledItemDelegate(Grid), m_grid(Grid) {}
    void paint(QPainter *Painter, const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
    {
        // The base class paint is not called, so Qt's own selection and focus look is left out.
        // Saving and restoring around both steps keeps pens and brushes from leaking into the next
        // cell.
        Painter->save();
        m_grid->DrawCell(*Painter, Index.column(), Index.row(), Option.rect);
        Painter->restore();
        // The owner's drawing also runs between BeginUpdate and EndUpdate; the m_updating check
        // sits inside DrawCell alone.
        if (m_grid->OnDrawCell) {
            Painter->save();
            m_grid->OnDrawCell(*Painter, Index.column(), Index.row(), Option.rect);
            Painter->restore();
        }
    }

private:
    TDateGrid *m_grid;
};

} // namespace

// --- TCellList -----------------------------------------------------------------------------------

TCell *TCellList::FindCell(int Col, int Row) const
{
    for (const auto &cell : m_cells)
        if (cell->Col == Col && cell->Row == Row)
            return cell.get();
    return nullptr;
}

// Destroys the mark, so pointers to it from FindCell or Add are invalid afterwards.
void TCellList::RemoveCell(int Col, int Row)
{
    const auto it = std::find_if(m_cells.begin(), m_cells.end(),
                                 [&](const auto &Cell) { return Cell->Col == Col && Cell->Row == Row; });
    if (it != m_cells.end())
        m_cells.erase(it);
}

TCell *TCellList::Add(std::unique_ptr<TCell> Cell)
{
    // The vector holds pointers, so the address returned here stays valid when later marks make
    // the vector grow.
    m_cells.push_back(std::move(Cell));
    return m_cells.back().get();
}

// --- Names ---------------------------------------------------------------------------------------

TMonthNames::TMonthNames()
    : m_names{QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
              QStringLiteral("Maj"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
              QStringLiteral("Sep"), QStringLiteral("Okt"), QStringLiteral("Nov"), QStringLiteral("Des")}
{
}

QString TMonthNames::GetName(int N) const { return N >= 1 && N <= 12 ? m_names[std::size_t(N - 1)] : QString(); }

void TMonthNames::SetName(int N, const QString &Name)
{
    if (N >= 1 && N <= 12)
        m_names[std::size_t(N - 1)] = Name;
}

TDayNames::TDayNames()
    : m_names{ResourceString("Mo"), ResourceString("Tu"), ResourceString("We"), ResourceString("Th"),
              ResourceString("Fr"), ResourceString("Sa"), ResourceString("Su")}
{
    m_colors.fill(clWindowText);
}

QString TDayNames::DayName(int N) const
{
    // rebuild passes row % 7, which is 0 for the Sunday rows 7, 14 and so on.
    if (N == 0)
        N = 7;
    return N >= 1 && N <= 7 ? m_names[std::size_t(N - 1)] : QString();
}

void TDayNames::SetDayName(int N, const QString &Name)
{
    if (N >= 1 && N <= 7)
        m_names[std::size_t(N - 1)] = Name;
}

// Unlike DayName, 0 does not count as Sunday here and gives clWindowText.
TColor TDayNames::DayColor(int N) const { return N >= 1 && N <= 7 ? m_colors[std::size_t(N - 1)] : clWindowText; }

void TDayNames::SetDayColor(int N, TColor Color)
{
    if (N >= 1 && N <= 7)
        m_colors[std::size_t(N - 1)] = Color;
}

int TDayNames::DayNumber(const QString &Text) const
{
    // The label's text is the key, compared exactly: after a rename, labels still showing the old
    // name are not found until NamesChanged rewrites them.
    for (int i = 0; i < 7; ++i)
        if (m_names[std::size_t(i)] == Text)
            return i + 1;
    return 0;
}

TColor TDayNames::ColorOf(const QString &Text) const
{
    const int n = DayNumber(Text);
    return n ? m_colors[std::size_t(n - 1)] : clWindowText;
}

std::uint8_t TDayNames::DayBit(const QString &Text) const
{
    // Monday 1 … Sunday 7 counted as the schedules count (Sunday 1 … Saturday 7).
    const int n = DayNumber(Text);
    // Monday 1 becomes 1 % 7 + 1 = 2, Saturday 6 becomes 7 and Sunday 7 becomes 0 + 1 = 1.
    return n ? WeekDayBit(n % 7 + 1) : 0;
}

// --- TDateGrid -----------------------------------------------------------------------------------

TDateGrid::TDateGrid(QWidget *Parent) : QTableWidget(1, 1, Parent)
{
    setObjectName(QStringLiteral("DateGrid"));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setDefaultSectionSize(70);
    verticalHeader()->setDefaultSectionSize(15);
    // The minimums are lowered before column 0 is set to 21, because a header does not make a
    // section narrower than its minimum.
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(1);
    setColumnWidth(0, 21);
    setShowGrid(false); // the cells draw their own week lines
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // A view does not own its delegate; the grid passed as parent is what frees it.
    setItemDelegate(new TDateGridDelegate(this));
}

TDateGrid::~TDateGrid() = default;

QColor TDateGrid::Color(TColor Value) const { return ToQColor(Value, palette()); }

void TDateGrid::SetStartMonth(int Value)
{
    // There is no early return for an unchanged month, so this also refills a grid emptied by
    // ClearMarks, which SetYear with the same year does not.
    m_startMonth = std::clamp(Value, 1, 12);
    rebuild();
}

void TDateGrid::SetYear(int Value)
{
    if (Value == m_year)
        return;
    m_year = Value;
    rebuild();
}

void TDateGrid::SetMonthCount(int Value)
{
    Value = std::max(Value, 0);
    if (Value == GetMonthCount())
        return;
    setColumnCount(Value + 1);
    rebuild();
}

void TDateGrid::SetStartDate(TDateTime Value)
{
    m_startDate = Value;
    setColumnCount(2);
    // Set directly instead of through SetYear, so that the grid is rebuilt once, with the new year
    // and month both in place.
    m_year = YearOf(Value);
    SetStartMonth(MonthOf(Value));
}

void TDateGrid::SetEndDate(TDateTime Value)
{
    m_endDate = Value;
    int months = 0;
    // Counts from m_startDate, so the start date has to be set first. November 2023 to February
    // 2024 gives 12 + 2 - 11 + 1 = 4 months.
    if (Value > m_startDate)
        months = (YearOf(Value) - YearOf(m_startDate)) * 12 + MonthOf(Value) - MonthOf(m_startDate) + 1;
    SetMonthCount(months);
}

void TDateGrid::NamesChanged()
{
    // Colours and week-day bits are looked up by label text, so the labels must be rewritten. That
    // also replaces the day items, hence the marks are put back after it.
    rebuild();
    replaceMarks();
}

void TDateGrid::SetSelectedColor(TColor Value)
{
    // Recolours the corner cell and applies to later markings; existing marks keep the colours
    // they have collected.
    m_selectedColor = Value;
    viewport()->update();
}

void TDateGrid::SetMultiColor(TColor Value)
{
    // Days marked more than once change at the next paint, because DrawCell picks the dot's colour
    // while drawing.
    m_multiColor = Value;
    viewport()->update();
}

void TDateGrid::monthOfColumn(int Col, int &Month, int &Year) const
{
    // Months counted from January of m_year. With start month 11, column 3 gives 10 + 2 = 12,
    // which is month 1 of the following year.
    const int running = m_startMonth - 1 + Col - 1;
    Month = running % 12 + 1;
    Year = m_year + running / 12;
}

void TDateGrid::setText(int Col, int Row, const QString &Text)
{
    // The grid's methods take column before row, while Qt's item and setItem take row first.
    QTableWidgetItem *cell = item(Row, Col);
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(Row, Col, cell);
    }
    cell->setText(Text);
}

QString TDateGrid::CellText(int Col, int Row) const
{
    const QTableWidgetItem *cell = item(Row, Col);
    return cell ? cell->text() : QString();
}

TDateTime TDateGrid::CellDate(int Col, int Row) const
{
    // 0 means no day: a missing item gives it, and so does a title or label, whose item has no
    // DayRole value.
    const QTableWidgetItem *cell = item(Row, Col);
    return cell ? cell->data(DayRole).toDouble() : 0;
}

// Replaces the day items, so labels and times of marked days are lost. ColumnOfMonth and
// NamesChanged follow it with replaceMarks, MarkDate with RemarkAll.
void TDateGrid::rebuild()
{
    // Without a year there are no dates to lay out; a start month set earlier is kept until a year
    // arrives.
    if (m_year <= 0)
        return;
    for (int c = 1; c < columnCount(); ++c) {
        int month = 0, year = 0;
        monthOfColumn(c, month, year);
        setText(c, 0, m_monthNames.GetName(month) + QLatin1Char(' ') + QString::number(year));
    }
    // Must come before the week-day labels, since it adds the rows they are written to.
    fillDays();
    // Row 1 is a Monday at this point. The labels have to be written before the trimming below,
    // which moves them up together with their days.
    for (int r = 1; r < rowCount(); ++r)
        setText(0, r, m_dayNames.DayName(r % 7));
    const auto rowEmpty = [this](int Row) {
        for (int c = 1; c < columnCount(); ++c)
            if (CellDate(c, Row) != 0)
                return false;
        return true;
    };
    // Rows go while no month has a day in them. If March 2024 is the single month, its 1st is a
    // Friday, rows 1 to 4 go and row 1 is then labelled Friday. Code after this must therefore
    // read the label, not work out the week day from the row number.
    while (rowCount() > 1 && rowEmpty(1))
        removeRow(1);
    // With no month columns each row counts as empty, and the title row alone remains.
    while (rowCount() > 1 && rowEmpty(rowCount() - 1))
        setRowCount(rowCount() - 1);
    viewport()->update();
}

void TDateGrid::fillDays()
{
    for (int c = 1; c < columnCount(); ++c) {
        int month = 0, year = 0;
        monthOfColumn(c, month, year);
        const TDateTime first = EncodeDate(year, month, 1);
        const int w = DayOfTheWeek(first); // Monday 1 … Sunday 7
        const int days = DaysInAMonth(year, month);
        // The row count only grows here. For March 2024 w is 5 and days 31, so the days fill rows
        // 5 to 35 and 37 rows are asked for; rebuild trims the spare one.
        if (rowCount() < w + days + 1)
            setRowCount(w + days + 1);
        // takeItem hands the item over to the caller, so it must be deleted; deleting the nullptr
        // of an empty cell does nothing.
        for (int r = 1; r < rowCount(); ++r)
            delete takeItem(r, c);
        for (int d = 1; d <= days; ++d) {
            auto *cell = new QTableWidgetItem(QString::number(d));
            // A TDateTime counts whole days, so adding d - 1 gives midnight of day d.
            cell->setData(DayRole, first + d - 1);
            setItem(w + d - 1, c, cell);
        }
    }
}

// --- Marks ---------------------------------------------------------------------------------------

void TDateGrid::MarkCell(int Col, int Row, TDateTime Date)
{
    // A day already marked gains a colour but keeps its first date, and OnCellSelected is not
    // raised for it.
    if (TCell *mark = m_marks.FindCell(Col, Row)) {
        mark->AddColor(m_selectedColor);
    } else {
        auto made = std::make_unique<TCell>();
        made->Row = Row;
        made->Col = Col;
        made->Date = Date;
        made->AddColor(m_selectedColor);
        // The item takes over the time of day as well, so SelectedDate returns the mark's full
        // date and time.
        if (QTableWidgetItem *cell = item(Row, Col))
            cell->setData(DayRole, Date);
        TCell *added = m_marks.Add(std::move(made));
        // Runs before the label is written below, so the handler still finds the bare day number
        // in the cell. The mark it receives stays owned by m_marks.
        if (!m_quiet && !m_shiftClick && OnCellSelected)
            OnCellSelected(added);
    }
    // The day number is the text before the first blank (one digit or two).
    const QString text = CellText(Col, Row);
    // Text of at most two characters is a bare day number: "5" becomes "5  Inspection", and
    // marking it again gives "5  More inspections".
    setText(Col, Row,
            text.length() <= 2 ? text + QStringLiteral("  ") + ResourceString("Inspection")
                               : text.section(QLatin1Char(' '), 0, 0) + QStringLiteral("  ") + ResourceString("More inspections"));
}

void TDateGrid::UnmarkCell(int Col, int Row)
{
    if (!m_marks.FindCell(Col, Row))
        return;
    const QString text = CellText(Col, Row);
    // The label starts at the first blank, so "12  Inspection" goes back to "12". The item and its
    // DayRole value stay, so the cell still counts as a day.
    const int blank = text.indexOf(QLatin1Char(' '));
    setText(Col, Row, blank < 0 ? text : text.left(blank));
    m_marks.RemoveCell(Col, Row);
}

void TDateGrid::UnmarkCurrent()
{
    UnmarkCell(currentColumn(), currentRow());
    viewport()->update();
}

void TDateGrid::ClearMarks()
{
    m_marks.Clear();
    // The dates live in the items and go with them; month titles and week-day labels stay.
    for (int r = 1; r < rowCount(); ++r)
        for (int c = 1; c < columnCount(); ++c)
            delete takeItem(r, c);
    viewport()->update();
}

TDateTime TDateGrid::SelectedDate() const { return CellDate(currentColumn(), currentRow()); }

TCell *TDateGrid::MarkedCellAtCurrent() const { return m_marks.FindCell(currentColumn(), currentRow()); }

std::uint8_t TDateGrid::RowDayBit(int Row) const { return m_dayNames.DayBit(CellText(0, Row)); }

int TDateGrid::ColumnOfMonth(int Month, int Year)
{
    // The inverse of monthOfColumn: with start month 11, January of the next year gives 1 + 12 -
    // 11 + 1 = 3. Months before the first column give 0 or less, and no column is added for them.
    const int col = Month + 12 * (Year - m_year) - m_startMonth + 1;
    if (col > GetMonthCount()) {
        setColumnCount(col + 1);
        rebuild();
        // A month that starts earlier in the week brings back rows at the top: the marks move.
        replaceMarks();
    }
    return col;
}

void TDateGrid::FindDateCell(TDateTime Date, int &Col, int &Row)
{
    int year = 0, month = 0, day = 0;
    DecodeDate(Date, year, month, day);
    Col = ColumnOfMonth(month, year);
    Row = 0;
    if (Col < 1)
        return;
    // Trimming shifts the rows, so the day is searched for rather than calculated. The column is a
    // single month, which makes the day number enough, and comparing that ignores the time a
    // marked cell carries.
    for (int r = 1; r < rowCount(); ++r) {
        const TDateTime d = CellDate(Col, r);
        if (d != 0 && DayOf(d) == day) {
            Row = r;
            return;
        }
    }
}

void TDateGrid::MarkDate(TDateTime Date)
{
    // The old value is put back at the end rather than false, so RemarkAll can run inside MarkDate
    // without ending its quiet state.
    const bool wasQuiet = m_quiet;
    m_quiet = true;
    const int year = YearOf(Date), month = MonthOf(Date);
    // The date's month becomes the first column while the number of columns stays. Going from
    // March to January with three columns shows January to March; RemarkAll then adds columns for
    // marks in later months.
    if ((year == m_year && month < m_startMonth) || year < m_year) {
        m_year = year;
        SetStartMonth(month);
        if (m_marks.Count() > 0)
            RemarkAll();
    }
    int col = 0, row = 0;
    FindDateCell(Date, col, row);
    // Row is 0 when the column holds no days, as after ClearMarks, and then nothing is marked.
    if (col >= 1 && row >= 1)
        MarkCell(col, row, Date);
    m_quiet = wasQuiet;
    viewport()->update();
}

void TDateGrid::RemarkAll()
{
    const bool wasQuiet = m_quiet;
    m_quiet = true;
    // The list has to be empty before marking again, or MarkCell would find the old marks at their
    // former cells and add colours to those.
    const std::vector<std::unique_ptr<TCell>> old = m_marks.TakeAll();
    for (const auto &mark : old) {
        int col = 0, row = 0;
        FindDateCell(mark->Date, col, row);
        if (col < 1 || row < 1)
            continue;
        // Makes the text longer than two characters, which leads MarkCell to the "More
        // inspections" label; MarkCell keeps just the part before the first blank, so the time
        // itself does not stay.
        setText(col, row, CellText(col, row) + QLatin1Char(' ') + QLocale().toString(DateTimeToQDateTime(mark->Date).time(), QLocale::LongFormat));
        MarkCell(col, row, mark->Date);
    }
    m_quiet = wasQuiet;
}

void TDateGrid::replaceMarks()
{
    for (int i = 0; i < m_marks.Count(); ++i) {
        TCell *mark = m_marks.Items(i);
        int year = 0, month = 0, day = 0;
        DecodeDate(mark->Date, year, month, day);
        // Same formula as ColumnOfMonth, which cannot be called here: it adds missing columns and
        // then calls this method again.
        const int col = month + 12 * (year - m_year) - m_startMonth + 1;
        int row = 0;
        for (int r = 1; col >= 1 && col < columnCount() && r < rowCount() && !row; ++r)
            if (const TDateTime d = CellDate(col, r); d != 0 && DayOf(d) == day)
                row = r;
        if (!row)
            continue;
        mark->Col = col;
        mark->Row = row;
        // The item exists, because CellDate found a day in it. rebuild had set it to midnight, so
        // the mark's time is stored again.
        item(row, col)->setData(DayRole, mark->Date);
        setText(col, row,
                QString::number(day) + QStringLiteral("  ") +
                    ResourceString(mark->Colors.size() > 1 ? "More inspections" : "Inspection"));
    }
}

void TDateGrid::EndUpdate()
{
    m_updating = false;
    viewport()->update();
}

// --- Mouse and selection -------------------------------------------------------------------------

void TDateGrid::mousePressEvent(QMouseEvent *Event)
{
    if (Event->button() == Qt::LeftButton) {
        // Comparing the whole set of modifiers means that Ctrl and Shift together count as neither
        // kind of click.
        const Qt::KeyboardModifiers keys = Event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
        const bool onlyLeft = Event->buttons() == Qt::LeftButton;
        m_ctrlClick = onlyLeft && keys == Qt::ControlModifier;
        m_shiftClick = onlyLeft && keys == Qt::ShiftModifier;
    }
    // The flags are set before this call, because it can change the current cell and raise
    // OnSelectCell.
    QTableWidget::mousePressEvent(Event);
}

void TDateGrid::mouseReleaseEvent(QMouseEvent *Event)
{
    // Qt finishes the selection first; multiSelectMarks then reads the final state.
    QTableWidget::mouseReleaseEvent(Event);
    if (m_multiSelect && (m_ctrlClick || m_shiftClick))
        multiSelectMarks();
    m_ctrlClick = false;
    m_shiftClick = false;
}

// The marks follow the selection: a Shift-click marks the current day with its own date, every
// selected day is marked with the current day's date and every other day loses its mark.
void TDateGrid::multiSelectMarks()
{
    const int curCol = currentColumn(), curRow = currentRow();
    // A click on a title, a label or a cell without a day leaves the marks as they are.
    if (curCol < 1 || curRow < 1 || CellDate(curCol, curRow) == 0)
        return;
    // m_shiftClick is still set here, so MarkCell does not raise OnCellSelected for this day.
    if (m_shiftClick && !m_marks.FindCell(curCol, curRow))
        MarkCell(curCol, curRow, CellDate(curCol, curRow));
    const TDateTime date = CellDate(curCol, curRow);
    const bool wasShift = m_shiftClick;
    m_shiftClick = false; // each newly marked day is told
    for (int r = 1; r < rowCount(); ++r)
        for (int c = 1; c < columnCount(); ++c) {
            const QTableWidgetItem *cell = item(r, c);
            if (!cell || CellDate(c, r) == 0)
                continue;
            const bool marked = m_marks.FindCell(c, r) != nullptr;
            if (cell->isSelected() && !marked)
                MarkCell(c, r, date);
            else if (!cell->isSelected() && marked)
                UnmarkCell(c, r);
        }
    m_shiftClick = wasShift;
    viewport()->update();
}

void TDateGrid::currentChanged(const QModelIndex &Current, const QModelIndex &Previous)
{
    QTableWidget::currentChanged(Current, Previous);
    // Also reached when the keyboard or code moves the current cell, not just by a click.
    if (OnSelectCell && Current.isValid())
        OnSelectCell(Current.column(), Current.row());
}

// --- Drawing -------------------------------------------------------------------------------------

bool TDateGrid::WeekendRow(int Row) const
{
    // DrawCell asks about Row - 1, so row 0 must be answered with false.
    if (Row < 1 || Row >= rowCount())
        return false;
    const TColor colour = m_dayNames.ColorOf(CellText(0, Row));
    // A TColor keeps red in its lowest byte, so 0 to 255 are black and the pure reds; other
    // Saturday or Sunday colours give no box.
    return colour >= 0 && colour <= 255 && (colour == m_dayNames.DayColor(6) || colour == m_dayNames.DayColor(7));
}

void TDateGrid::DrawCell(QPainter &Painter, int Col, int Row, const QRect &Rect)
{
    const QString text = CellText(Col, Row);
    const QRect textRect = Rect.adjusted(1, 0, 0, 0);
    const QColor background = palette().color(QPalette::Base);
    if (Row == 0) {
        // The fixed header row (and the corner).
        Painter.fillRect(Rect, Color(clBtnFace));
        Painter.setPen(Color(clWindowText));
        Painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
        Painter.setPen(Color(clSilver));
        Painter.drawLine(Rect.bottomLeft(), Rect.bottomRight());
        Painter.drawLine(Rect.topRight(), Rect.bottomRight());
    } else {
        const bool current = Col >= 1 && Col == currentColumn() && Row == currentRow();
        Painter.fillRect(Rect, current ? Color(clNavy) : background);
        Painter.setPen(current ? Color(clWhite) : Color(clWindowText));
        Painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    // While updates are suspended, the plain background and text above are still drawn, but no
    // week lines, label colours or dots.
    if (m_updating)
        return;
    if (Col == 0 && Row >= 1) {
        // Paints over the plain text drawn above, now in the day's own colour on silver.
        Painter.fillRect(Rect, Color(clSilver));
        Painter.setPen(Color(m_dayNames.ColorOf(text)));
        Painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text);
        Painter.setPen(Color(clBlack));
        Painter.setBrush(Qt::NoBrush);
        Painter.drawRect(Rect.adjusted(0, 0, -1, -1));
    } else if (Col >= 1 && Row >= 1) {
        // Week lines: weekend rows are boxed in their label's colour.
        const bool weekend = WeekendRow(Row);
        Painter.setPen(weekend ? Color(m_dayNames.ColorOf(CellText(0, Row))) : Color(clSilver));
        Painter.drawLine(Rect.bottomLeft(), Rect.bottomRight());
        Painter.setPen(Color(clSilver));
        Painter.drawLine(Rect.topRight(), Rect.bottomRight());
        // The row below a weekend row draws that row's colour along its own top edge.
        if (WeekendRow(Row - 1)) {
            Painter.setPen(Color(m_dayNames.ColorOf(CellText(0, Row - 1))));
            Painter.drawLine(Rect.topLeft(), Rect.topRight());
        }
    } else if (Col == 0 && Row == 0) {
        // The corner shows the colour the next mark will get.
        Painter.fillRect(Rect, Color(m_selectedColor));
        Painter.setPen(Color(clBtnFace));
        Painter.setBrush(Qt::NoBrush);
        Painter.drawRect(Rect.adjusted(0, 0, -1, -1));
        Painter.drawRect(Rect.adjusted(1, 1, -2, -2));
    }
    if (const TCell *mark = m_marks.FindCell(Col, Row)) {
        // QRect's right() is the last pixel inside, hence the + 1: for a cell from 100 to 169 the
        // strip starts at 157 and is 13 wide. Its own background keeps a navy dot visible on the
        // navy current cell.
        const QRect strip(Rect.right() - DotStrip + 1, Rect.top(), DotStrip, Rect.height());
        Painter.fillRect(strip, background);
        Painter.setPen(background);
        Painter.setBrush(Qt::NoBrush);
        Painter.drawRect(strip.adjusted(0, 0, -1, -1));
        const QColor dot = Color(mark->DotColor(m_multiColor));
        Painter.setRenderHint(QPainter::Antialiasing, false);
        Painter.setPen(dot);
        Painter.setBrush(dot);
        // The dot shrinks with the row: 15 high gives 9, 8 high gives 4, and it is at least 1
        // high.
        Painter.drawEllipse(QRect(strip.left() + 2, strip.top() + 2, 9, std::min(9, std::max(1, strip.height() - 4))));
    }
}

} // namespace kv::quality::dategrid
