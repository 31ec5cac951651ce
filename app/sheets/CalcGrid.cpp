/*
 * Shows a scrolling sheet of text cells with a title row and title column, lets the user select,
 * size and edit cells, and writes the rows to a CSV file. Texts and object pointers sit in two
 * flat tables indexed Row * m_colCount + Col, where row 0 and column 0 hold the titles. Mouse,
 * keys and editor change the current cell, the anchor and the selection; painting and geometry
 * read them together with the scroll positions. After a move, ChangeCell reports the cell left and
 * the cell entered and reloads an open editor. An editor's text must be stored by closeEditor or
 * SetCells before the current cell changes, because both ends of an edit refer to m_col and m_row.
 */
#include "app/sheets/CalcGrid.h"

#include "app/sheets/SheetTexts.h"
#include "platform/codepage/CodePages.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/Ports.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>
#include <QScrollBar>

#include <algorithm>

namespace kv::sheets {

namespace {

// Pixels between neighbouring cells. Each column takes ColWidth + GridLine across and each row
// RowHeight + GridLine down, so painting, CellRect and cellAt must add it alike or clicks would
// miss the drawn cells.
constexpr int GridLine = 1;

// Spans the cell range between two corners given in any order. Both corners belong to the result:
// (5, 2) and (3, 7) give columns 3 to 5 and rows 2 to 7, a QRect of width 3 and height 6.
QRect normalised(QPoint A, QPoint B)
{
    return QRect(QPoint(std::min(A.x(), B.x()), std::min(A.y(), B.y())), QPoint(std::max(A.x(), B.x()), std::max(A.y(), B.y())));
}

// Drops characters from the end (FromFront: from the front) until Text fits Width.
QString cut(const QFontMetrics &Metrics, QString Text, int Width, bool FromFront)
{
    // Measures again after each dropped character. A Width of zero or less ends with an empty
    // string, not an endless loop.
    while (!Text.isEmpty() && Metrics.horizontalAdvance(Text) > Width)
        Text = FromFront ? Text.mid(1) : Text.left(Text.size() - 1);
    return Text;
}

} // namespace

// --- The in-place editor -------------------------------------------------------------------------

TInplaceEditEx::TInplaceEditEx(TCalcGrid *Grid) : QLineEdit(Grid->viewport()), m_grid(Grid)
{
    setObjectName(QStringLiteral("InplaceEdit"));
    setFrame(false);
    // Without an explicit hide, Qt would show this child along with the grid, and Editing(), which
    // asks isHidden(), would report an edit that nobody began.
    hide();
}

// The grid gets each key first through editorKey, which answers true when it used the key to end
// the edit or to move. Other keys are ordinary typing for the line edit.
void TInplaceEditEx::keyPressEvent(QKeyEvent *Event)
{
    if (!m_grid->editorKey(Event))
        QLineEdit::keyPressEvent(Event);
    // What the line does not use (Shift alone, say) must not reach the grid, whose cell events
    // would load the cell's text over what is being typed.
    Event->accept();
}

// --- The grid ------------------------------------------------------------------------------------

TCalcGrid::TCalcGrid(QWidget *Parent) : QAbstractScrollArea(Parent)
{
    setObjectName(QStringLiteral("CalcGrid"));
    setFocusPolicy(Qt::StrongFocus);
    // The sizing cursor shows over the title lines.
    viewport()->setMouseTracking(true);
    // Must exist before the counts are set: SetColCount and SetRowCount can reach SetCurrent,
    // whose placeEditor asks the editor for its state. The viewport is its parent, so Qt deletes
    // it.
    m_editor = new TInplaceEditEx(this);
    SetColCount(2);
    SetRowCount(2);
    // Set after the counts, because columns added by SetColCount start at DefaultColWidth, column
    // 0 included.
    m_colWidths[0] = TitleColWidth;
}

TCalcGrid::~TCalcGrid() = default;

// Changes the number of columns, title column included, and keeps the texts, objects and widths of
// the columns that remain. Two is the minimum, one title and one cell column, which keeps the
// ranges 1 to m_colCount - 1 used elsewhere from being empty.
void TCalcGrid::SetColCount(int Count)
{
    Count = std::max(2, Count);
    if (Count == m_colCount)
        return;
    // A row's length is part of every index, so the tables are rebuilt rather than resized. Going
    // from 3 to 5 columns moves cell (1, 2) from index 2 * 3 + 1 = 7 to 2 * 5 + 1 = 11; a plain
    // resize would leave the texts in the wrong cells.
    std::vector<QString> cells(std::size_t(Count * m_rowCount));
    std::vector<TObject *> objects(cells.size(), nullptr);
    for (int r = 0; r < m_rowCount; ++r)
        for (int c = 0; c < std::min(Count, m_colCount); ++c) {
            cells[std::size_t(r * Count + c)] = m_cells[std::size_t(r * m_colCount + c)];
            objects[std::size_t(r * Count + c)] = m_objects[std::size_t(r * m_colCount + c)];
        }
    m_cells = std::move(cells);
    m_objects = std::move(objects);
    m_colWidths.resize(std::size_t(Count), DefaultColWidth);
    m_colCount = Count;
    // Comes after m_colCount is updated, since SetCurrent clamps against the new count.
    if (m_col >= Count)
        SetCurrent(Count - 1, m_row);
    writeTitles();
    updateScrollBars();
    viewport()->update();
}

// Changes the number of rows, title row included, with the same minimum of two. Rows lie one after
// another in the tables, so a resize at the end keeps the index of each remaining cell and no
// copying is needed.
void TCalcGrid::SetRowCount(int Count)
{
    Count = std::max(2, Count);
    if (Count == m_rowCount)
        return;
    m_cells.resize(std::size_t(Count * m_colCount));
    m_objects.resize(m_cells.size(), nullptr);
    m_rowHeights.resize(std::size_t(Count), DefaultRowHeight);
    m_rowCount = Count;
    if (m_row >= Count)
        SetCurrent(m_col, Count - 1);
    writeTitles();
    updateScrollBars();
    viewport()->update();
}

// Rewrites the column names in row 0 and the row numbers in column 0 after a count change. A text
// stored in those cells through SetCells is lost then; the corner cell (0, 0) is left as it is.
void TCalcGrid::writeTitles()
{
    // With either count at 0 the table has no elements, and the loops could write past its end.
    if (m_cells.empty())
        return;
    for (int c = 1; c < m_colCount; ++c)
        m_cells[std::size_t(c)] = ColumnName(c);
    for (int r = 1; r < m_rowCount; ++r)
        m_cells[std::size_t(r * m_colCount)] = QString::number(r);
}

// Gives 0 for a column outside the grid, so callers can add up widths without checking the index
// first.
int TCalcGrid::ColWidth(int Col) const
{
    return Col >= 0 && Col < m_colCount ? m_colWidths[std::size_t(Col)] : 0;
}

void TCalcGrid::SetColWidth(int Col, int Width)
{
    if (Col < 0 || Col >= m_colCount)
        return;
    // Zero is allowed and hides the column: CellRect then returns an empty rectangle for its
    // cells.
    m_colWidths[std::size_t(Col)] = std::max(0, Width);
    updateScrollBars();
    // A changed width moves or resizes the cell under an open editor, so the editor has to follow.
    placeEditor();
    viewport()->update();
}

int TCalcGrid::RowHeight(int Row) const
{
    return Row >= 0 && Row < m_rowCount ? m_rowHeights[std::size_t(Row)] : 0;
}

void TCalcGrid::SetRowHeight(int Row, int Height)
{
    if (Row < 0 || Row >= m_rowCount)
        return;
    m_rowHeights[std::size_t(Row)] = std::max(0, Height);
    updateScrollBars();
    placeEditor();
    viewport()->update();
}

// An index outside the grid reads as an empty string.
QString TCalcGrid::Cells(int Col, int Row) const
{
    if (Col < 0 || Row < 0 || Col >= m_colCount || Row >= m_rowCount)
        return {};
    return m_cells[std::size_t(Row * m_colCount + Col)];
}

// Stores a text and asks for a repaint; an index outside the grid is ignored. An open editor is
// not touched, it takes the cell's text when ChangeCell or openEditor loads it.
void TCalcGrid::SetCells(int Col, int Row, const QString &Text)
{
    if (Col < 0 || Row < 0 || Col >= m_colCount || Row >= m_rowCount)
        return;
    m_cells[std::size_t(Row * m_colCount + Col)] = Text;
    viewport()->update();
}

TObject *TCalcGrid::Objects(int Col, int Row) const
{
    if (Col < 0 || Row < 0 || Col >= m_colCount || Row >= m_rowCount)
        return nullptr;
    return m_objects[std::size_t(Row * m_colCount + Col)];
}

// Stores the bare pointer. The grid does not own the object: clearing, resizing or destroying the
// grid drops the pointer without deleting what it points to.
void TCalcGrid::SetObjects(int Col, int Row, TObject *Object)
{
    if (Col >= 0 && Row >= 0 && Col < m_colCount && Row < m_rowCount)
        m_objects[std::size_t(Row * m_colCount + Col)] = Object;
}

// Empties the cells and restores default sizes while keeping the counts, the titles, and the sizes
// of the title column and title row. The object pointers are reset for the title cells too.
void TCalcGrid::ClearGrid()
{
    for (int c = 1; c < m_colCount; ++c)
        m_colWidths[std::size_t(c)] = DefaultColWidth;
    for (int r = 1; r < m_rowCount; ++r)
        m_rowHeights[std::size_t(r)] = DefaultRowHeight;
    for (int r = 1; r < m_rowCount; ++r)
        for (int c = 1; c < m_colCount; ++c)
            m_cells[std::size_t(r * m_colCount + c)].clear();
    std::fill(m_objects.begin(), m_objects.end(), nullptr);
    updateScrollBars();
    viewport()->update();
}

// Makes one cell current and reduces the selection to it. Out-of-range values are clamped, so
// callers may pass m_row + 10 or m_col - 1 unchecked; in a grid of 20 rows, row 25 becomes 19. No
// cell events fire for the move itself, the key handlers call ChangeCell afterwards.
void TCalcGrid::SetCurrent(int Col, int Row)
{
    m_col = std::clamp(Col, 1, m_colCount - 1);
    m_row = std::clamp(Row, 1, m_rowCount - 1);
    m_anchor = QPoint(m_col, m_row);
    m_selection = QRect(m_col, m_row, 1, 1);
    // Before placeEditor, because scrolling changes the rectangle that the editor is placed on.
    ensureVisible(m_col, m_row);
    placeEditor();
    viewport()->update();
}

void TCalcGrid::SetSelection(const QRect &Selection)
{
    // Cuts the range down to the cells right of and below the titles. A range wholly outside
    // leaves an empty selection. The current cell and the anchor stay where they are.
    m_selection = Selection.normalized() & QRect(1, 1, m_colCount - 1, m_rowCount - 1);
    viewport()->update();
}

void TCalcGrid::SetFlat(bool Value)
{
    m_flat = Value;
    viewport()->update();
}

// Holds back painting until the matching EndUpdate. Calls nest, and painting resumes when the
// count is back at 0.
void TCalcGrid::BeginUpdate() { ++m_updateLock; }

void TCalcGrid::EndUpdate()
{
    // A surplus EndUpdate leaves the count at 0; a negative count would let a later BeginUpdate
    // fail to stop painting.
    if (m_updateLock > 0)
        --m_updateLock;
    m_wholeRows = m_wholeCols = false;
    viewport()->update();
}

// --- Geometry ------------------------------------------------------------------------------------

int TCalcGrid::leftCol() const { return horizontalScrollBar()->value() + 1; }
// The scroll bars count whole rows and columns, not pixels. Value 0 puts row 1 directly below the
// title row, which itself does not scroll.
int TCalcGrid::topRow() const { return verticalScrollBar()->value() + 1; }

// Finds a cell's rectangle in viewport pixels, or an empty one when the cell is scrolled off, has
// no width or height, or starts past the edge. A cell that is partly cut off still gets its full
// rectangle. With a title column of 40, columns of 60 and column 3 leftmost, column 5 starts at 41
// + 61 + 61 = 163.
QRect TCalcGrid::CellRect(int Col, int Row) const
{
    if (Col < 0 || Row < 0 || Col >= m_colCount || Row >= m_rowCount)
        return {};
    if ((Col > 0 && Col < leftCol()) || (Row > 0 && Row < topRow()))
        return {};
    int x = 0, y = 0;
    if (Col > 0) {
        x = ColWidth(0) + GridLine;
        for (int c = leftCol(); c < Col; ++c)
            x += ColWidth(c) + GridLine;
    }
    if (Row > 0) {
        y = RowHeight(0) + GridLine;
        for (int r = topRow(); r < Row; ++r)
            y += RowHeight(r) + GridLine;
    }
    const QRect rect(x, y, ColWidth(Col), RowHeight(Row));
    if (rect.isEmpty() || x >= viewport()->width() || y >= viewport()->height())
        return {};
    return rect;
}

// Walks the same widths as CellRect and stops at the first cell whose end lies beyond the point. A
// pixel on a grid line belongs to the cell left of it or above it. Title cells count as hits with
// index 0; past the last column or row the result is false and one index stays -1.
bool TCalcGrid::cellAt(const QPoint &At, int &Col, int &Row) const
{
    Col = Row = -1;
    int x = ColWidth(0) + GridLine;
    if (At.x() < x)
        Col = 0;
    for (int c = leftCol(); Col < 0 && c < m_colCount; ++c) {
        x += ColWidth(c) + GridLine;
        if (At.x() < x)
            Col = c;
    }
    int y = RowHeight(0) + GridLine;
    if (At.y() < y)
        Row = 0;
    for (int r = topRow(); Row < 0 && r < m_rowCount; ++r) {
        y += RowHeight(r) + GridLine;
        if (At.y() < y)
            Row = r;
    }
    return Col >= 0 && Row >= 0;
}

// Finds the column whose right-hand line is within two pixels of the point, inside the title row.
// A column from 41 with width 60 has its line at 101 and answers to 99 through 103. 0 means none,
// which is free for that use because the title column is not sized here.
int TCalcGrid::sizingColAt(const QPoint &At) const
{
    if (At.y() >= RowHeight(0))
        return 0;
    for (int c = std::max(1, leftCol()); c < m_colCount; ++c) {
        const QRect rect = CellRect(c, 0);
        if (rect.isEmpty())
            break;
        if (std::abs(At.x() - (rect.right() + 1)) <= 2)
            return c;
    }
    return 0;
}

// The same search down the title column, for the line below each row; 0 means none.
int TCalcGrid::sizingRowAt(const QPoint &At) const
{
    if (At.x() >= ColWidth(0))
        return 0;
    for (int r = std::max(1, topRow()); r < m_rowCount; ++r) {
        const QRect rect = CellRect(0, r);
        if (rect.isEmpty())
            break;
        if (std::abs(At.y() - (rect.bottom() + 1)) <= 2)
            return r;
    }
    return 0;
}

// One step is one column or row. The maximum of count - 2 lets the last one become the leftmost or
// topmost: with 10 columns the value ends at 8 and leftCol() at 9.
void TCalcGrid::updateScrollBars()
{
    horizontalScrollBar()->setRange(0, std::max(0, m_colCount - 2));
    horizontalScrollBar()->setPageStep(5);
    verticalScrollBar()->setRange(0, std::max(0, m_rowCount - 2));
    verticalScrollBar()->setPageStep(10);
}

// Scrolls just far enough to show the cell in full. Moving the bars runs scrollContentsBy, which
// ends an edit and leaves the entered cell.
void TCalcGrid::ensureVisible(int Col, int Row)
{
    const auto fits = [](int Space, int From, int To, const std::function<int(int)> &Size) {
        int used = 0;
        for (int i = From; i <= To; ++i)
            used += Size(i) + GridLine;
        return used <= Space;
    };
    // Room left for scrolling cells beside the title column. With 200 pixels and columns of 60,
    // columns 1 to 5 need 305 and 2 to 5 need 244, so the loop stops at leftmost column 3, where
    // 183 fits.
    const int width = viewport()->width() - ColWidth(0) - GridLine;
    const int height = viewport()->height() - RowHeight(0) - GridLine;
    const auto colSize = [this](int C) { return ColWidth(C); };
    const auto rowSize = [this](int R) { return RowHeight(R); };
    if (Col < leftCol())
        horizontalScrollBar()->setValue(Col - 1);
    else
        while (Col > leftCol() && !fits(width, leftCol(), Col, colSize))
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() + 1);
    if (Row < topRow())
        verticalScrollBar()->setValue(Row - 1);
    else
        while (Row > topRow() && !fits(height, topRow(), Row, rowSize))
            verticalScrollBar()->setValue(verticalScrollBar()->value() + 1);
}

// --- Painting ------------------------------------------------------------------------------------

QColor TCalcGrid::cellBackColor(int Col, int Row) const
{
    QColor color = palette().color(QPalette::Base);
    // The handler's colour is a starting point: the selection highlight replaces it, and title
    // cells take grey or the button colour whatever the handler chose.
    if (OnDrawBack)
        OnDrawBack(const_cast<TCalcGrid *>(this), Col, Row, color);
    if (Col > 0 && Row > 0) {
        const bool current = Col == m_col && Row == m_row && hasFocus();
        if (inSelection(Col, Row) && !current)
            color = palette().color(QPalette::Highlight);
    } else {
        // Titles of the selected rows and columns are grey. For a selection of columns 2 to 4, the
        // titles of columns 2, 3 and 4 change.
        const bool selected = Col == 0 ? Row >= m_selection.top() && Row <= m_selection.bottom()
                                       : Col >= m_selection.left() && Col <= m_selection.right();
        color = selected ? QColor(128, 128, 128) : palette().color(QPalette::Button);
    }
    return color;
}

void TCalcGrid::prepareCellFont(QFont &Font, QColor &TextColor, int Col, int Row) const
{
    if (Col > 0 && Row > 0) {
        // White exactly where the background is the highlight: the current cell keeps its colour
        // while the grid has the focus, and its text must stay readable on it.
        const bool current = Col == m_col && Row == m_row && hasFocus();
        if (inSelection(Col, Row) && !current)
            TextColor = Qt::white;
        return;
    }
    // The titles of the current column and row are bold, which shows the current cell's position
    // even inside a large selection.
    if ((Row == 0 && Col == m_col) || (Col == 0 && Row == m_row)) {
        Font.setBold(true);
        TextColor = Qt::black;
    }
}

void TCalcGrid::drawTitle(QPainter &Painter, int Col, int Row, const QRect &Rect)
{
    Painter.fillRect(Rect, cellBackColor(Col, Row));
    QFont font = this->font();
    QColor text = palette().color(QPalette::ButtonText);
    prepareCellFont(font, text, Col, Row);
    // Marks the two titles that belong to the current cell. m_flat removes the raised edge but not
    // the bold text.
    const bool raised = (Row == 0 && Col == m_col && Col > 0) || (Col == 0 && Row == m_row && Row > 0);
    if (raised && !m_flat) {
        // Twice, the second one pixel inside: a button standing out.
        for (int inset = 0; inset < 2; ++inset) {
            const QRect r = Rect.adjusted(inset, inset, -inset, -inset);
            Painter.setPen(palette().color(QPalette::Shadow));
            Painter.drawLine(r.bottomLeft(), r.bottomRight());
            Painter.drawLine(r.topRight(), r.bottomRight());
            Painter.setPen(palette().color(QPalette::Light));
            Painter.drawLine(r.topLeft(), r.topRight());
            Painter.drawLine(r.topLeft(), r.bottomLeft());
        }
    }
    Painter.setFont(font);
    Painter.setPen(text);
    Painter.drawText(Rect, Qt::AlignCenter, Cells(Col, Row));
    if (OnDrawCell)
        OnDrawCell(this, Col, Row, Rect);
}

// Paints one row in passes: backgrounds and grid lines, then texts, then the OnDrawCell handler.
// Texts come later because a long one may run over empty neighbours, whose backgrounds would
// otherwise cover it.
void TCalcGrid::paintRow(QPainter &Painter, int Row, int Top, int Height)
{
    const QColor lines = palette().color(QPalette::Button).darker(115);
    struct TShown {
        int Col;
        QRect Rect;
    };
    std::vector<TShown> shown;
    shown.push_back({0, QRect(0, Top, ColWidth(0), Height)});
    // Takes in each column that starts inside the viewport, even if its end is cut off. Columns
    // scrolled off to the left are missing, so a long text in one of them does not spill into
    // view.
    for (int c = leftCol(), x = ColWidth(0) + GridLine; c < m_colCount && x < viewport()->width(); x += ColWidth(c) + GridLine, ++c)
        shown.push_back({c, QRect(x, Top, ColWidth(c), Height)});

    // Backgrounds and lines first, so that a spilling text lies over its empty neighbours.
    for (const TShown &cell : shown) {
        // The line right of the cell is one pixel longer than the cell is high, so it also fills
        // the corner where it meets the line below.
        Painter.fillRect(QRect(cell.Rect.right() + 1, Top, GridLine, Height + GridLine), lines);
        Painter.fillRect(QRect(cell.Rect.left(), cell.Rect.bottom() + 1, cell.Rect.width() + GridLine, GridLine), lines);
        if (Row == 0 || cell.Col == 0)
            drawTitle(Painter, cell.Col, Row, cell.Rect);
        else
            Painter.fillRect(cell.Rect, cellBackColor(cell.Col, Row));
    }
    if (Row == 0)
        return;

    const auto empty = [this, Row](int Col) { return Cells(Col, Row).isEmpty(); };
    // The widths of the empty cells right of Col up to the first filled one or the last column.
    const auto roomRight = [&](int Col, int &Last) {
        int room = 0;
        Last = Col;
        for (int c = Col + 1; c < m_colCount && empty(c); ++c) {
            room += ColWidth(c) + GridLine;
            Last = c;
        }
        return room;
    };
    const auto roomLeft = [&](int Col, int &First) {
        int room = 0;
        First = Col;
        // Stops at the leftmost scrolled column, so that a text never spills over the title
        // column.
        for (int c = Col - 1; c >= std::max(1, leftCol()) && empty(c); --c) {
            room += ColWidth(c) + GridLine;
            First = c;
        }
        return room;
    };

    for (const TShown &cell : shown) {
        const int c = cell.Col;
        if (c == 0 || empty(c))
            continue;
        QFont font = this->font();
        int alignment = caLeft;
        // The handlers may change font, alignment and colour before anything is measured.
        // prepareCellFont runs after them, so a selected text turns white whatever colour was
        // chosen.
        if (OnDrawFont)
            OnDrawFont(font, c, Row, alignment);
        QColor textColor = palette().color(QPalette::Text);
        if (OnDrawTextColor)
            OnDrawTextColor(c, Row, textColor);
        prepareCellFont(font, textColor, c, Row);
        const QFontMetrics metrics(font);
        QString text = Cells(c, Row);
        const int width = metrics.horizontalAdvance(text);
        QRect textRect = cell.Rect;
        QRect area = cell.Rect; // what the text may paint over
        int first = c, last = c;
        Qt::Alignment align = Qt::AlignLeft;
        if (alignment == caRight) {
            align = Qt::AlignRight;
            if (width < cell.Rect.width() - 1) {
                textRect.setRight(cell.Rect.right() - 1);
            } else {
                // A right-aligned text grows to the left and loses characters from the front if it
                // still does not fit, so its end stays readable.
                area.setLeft(cell.Rect.left() - roomLeft(c, first));
                text = cut(metrics, text, area.width() - 2, true);
                textRect = area.adjusted(0, 0, -2, 0);
            }
        } else if (alignment == caCenter) {
            align = Qt::AlignHCenter;
            if (width > cell.Rect.width()) {
                // Spreads the excess over both sides. A text of 100 in a cell of 60 needs 20 on
                // each side; if the left neighbour is filled, only the right 20 are granted and
                // the clip hides the first 20 pixels. The text rectangle keeps its full width so
                // that the text stays centred on its own cell.
                const int half = (width - cell.Rect.width() + 1) / 2;
                const int left = std::min(half, roomLeft(c, first)), right = std::min(half, roomRight(c, last));
                area = cell.Rect.adjusted(-left, 0, right, 0);
                textRect = cell.Rect.adjusted(-half, 0, half, 0);
            }
        } else {
            textRect.setLeft(cell.Rect.left() + 2);
            // A text of 100 in a cell of 60 with one empty neighbour of 60 gets an area of 121 and
            // stays whole. If the neighbour is filled, the room is 0 and the text is cut to 58
            // pixels.
            if (width > cell.Rect.width() - 2) {
                area.setRight(cell.Rect.right() + roomRight(c, last));
                text = cut(metrics, text, area.width() - 2, false);
                textRect.setRight(area.right());
            }
        }
        // Wipes the neighbours' backgrounds and the lines between them with this cell's colour, so
        // the spilled text stands on one unbroken strip.
        if (first != c || last != c) {
            Painter.fillRect(area, cellBackColor(c, Row));
            m_overflows.push_back({c, Row, first, last, cell.Rect});
        }
        Painter.save();
        // Keeps glyphs inside the granted area; for a centred text this clip is the only thing
        // that shortens it.
        Painter.setClipRect(area);
        Painter.setFont(font);
        Painter.setPen(textColor);
        Painter.drawText(textRect.adjusted(0, 1, 0, 0), int(align | Qt::AlignTop) | Qt::TextSingleLine, text);
        Painter.restore();
    }
    // Last, so that a handler draws over finished texts, spilled ones included. The title column
    // is skipped because drawTitle has already made its call.
    if (OnDrawCell)
        for (const TShown &cell : shown)
            if (cell.Col > 0)
                OnDrawCell(this, cell.Col, Row, cell.Rect);
}

// Draws a black frame round the part of the selection that is in view. The search stops at the
// first cell that is not visible, so selecting a whole column costs no more than the rows on
// screen.
void TCalcGrid::drawSelectionFrame(QPainter &Painter)
{
    const int left = std::max(m_selection.left(), leftCol()), top = std::max(m_selection.top(), topRow());
    int right = left, bottom = top;
    for (int c = left; c <= m_selection.right() && IsCellVisible(c, top); ++c)
        right = c;
    for (int r = top; r <= m_selection.bottom() && IsCellVisible(left, r); ++r)
        bottom = r;
    const QRect from = CellRect(left, top), to = CellRect(right, bottom);
    if (from.isEmpty() || to.isEmpty())
        return;
    const QRect cells = from.united(to);
    // On the lines around the cells, and once more one pixel outside: two pixels.
    for (int ring = 1; ring <= 2; ++ring) {
        const QRect r = cells.adjusted(-ring, -ring, ring, ring);
        Painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), Qt::black);
        Painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), Qt::black);
        Painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), Qt::black);
        Painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), Qt::black);
    }
}

// Repaints the whole viewport on each request, whatever region was asked for. The title row comes
// first, then the rows from topRow() down, and the frame last because its outer ring lies on
// neighbouring cells.
void TCalcGrid::paintEvent(QPaintEvent *)
{
    if (!m_paintAllowed || m_updateLock > 0)
        return;
    m_overflows.clear();
    QPainter painter(viewport());
    // Points to a local painter, so it is valid only while this method runs and must be null again
    // before the painter is destroyed.
    m_painter = &painter;
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Window));
    paintRow(painter, 0, 0, RowHeight(0));
    for (int r = topRow(), y = RowHeight(0) + GridLine; r < m_rowCount && y < viewport()->height(); y += RowHeight(r) + GridLine, ++r)
        paintRow(painter, r, y, RowHeight(r));
    drawSelectionFrame(painter);
    m_painter = nullptr;
}

// Returning true marks the paint request as handled, so nothing is drawn between BeginUpdate and
// EndUpdate; EndUpdate asks for the repaint.
bool TCalcGrid::viewportEvent(QEvent *Event)
{
    if (Event->type() == QEvent::Paint && m_updateLock > 0)
        return true;
    return QAbstractScrollArea::viewportEvent(Event);
}

void TCalcGrid::resizeEvent(QResizeEvent *Event)
{
    QAbstractScrollArea::resizeEvent(Event);
    placeEditor();
    viewport()->update();
}

void TCalcGrid::scrollContentsBy(int, int)
{
    // The cell being edited leaves the picture: its edit ends and it is left.
    closeEditor();
    if (m_enteredCol != 0 && OnExitCell)
        OnExitCell(this, m_enteredCol, m_enteredRow, m_enteredEditor);
    // 0 means that no cell is entered. Without it, the next ChangeCell would report the same exit
    // a second time.
    m_enteredCol = 0;
    viewport()->update();
}

void TCalcGrid::focusInEvent(QFocusEvent *Event)
{
    QAbstractScrollArea::focusInEvent(Event);
    viewport()->update();
}

void TCalcGrid::focusOutEvent(QFocusEvent *Event)
{
    QAbstractScrollArea::focusOutEvent(Event);
    viewport()->update();
}

// --- Cell events ---------------------------------------------------------------------------------

void TCalcGrid::ChangeCell()
{
    if (m_enteredCol != 0 && OnExitCell)
        OnExitCell(this, m_enteredCol, m_enteredRow, m_enteredEditor);
    // Remembered separately from m_col and m_row, which have already moved on when the next exit
    // is reported. The editor flag tells the exit handler whether an editor was open at entry.
    m_enteredCol = m_col;
    m_enteredRow = m_row;
    m_enteredEditor = Editing();
    if (OnEnterCell)
        OnEnterCell(this, m_col, m_row, m_enteredEditor);
    // Asked again after the handler, which may have opened or closed the editor or changed the
    // text. Whatever was typed and not yet stored is replaced here.
    if (Editing())
        m_editor->setText(Cells(m_col, m_row));
}

// Painting is off while the handler runs, so half-finished changes do not show; one repaint
// follows.
void TCalcGrid::click()
{
    m_paintAllowed = false;
    if (OnClick)
        OnClick(this);
    m_paintAllowed = true;
    viewport()->update();
}

// --- Mouse ---------------------------------------------------------------------------------------

void TCalcGrid::mousePressEvent(QMouseEvent *Event)
{
    setFocus();
    const bool shift = Event->modifiers() & Qt::ShiftModifier;
    if (Event->button() == Qt::LeftButton) {
        // A title line: the column or row is sized, nothing is selected.
        m_sizingCol = sizingColAt(Event->position().toPoint());
        m_sizingRow = m_sizingCol ? 0 : sizingRowAt(Event->position().toPoint());
        if (m_sizingCol || m_sizingRow)
            return;
    }
    // A right click leaves the selection alone, so it can act on the selected cells, but
    // ChangeCell still runs.
    if (Event->button() != Qt::RightButton) {
        const bool wasRows = m_wholeRows, wasCols = m_wholeCols;
        m_wholeRows = m_wholeCols = false;
        int c = 0, r = 0;
        if (Event->button() == Qt::LeftButton && cellAt(Event->position().toPoint(), c, r)) {
            if (r == 0 && c > 0) {
                // Shift after a column click widens the range and never narrows it: with columns 2
                // to 4 selected, column 6 gives 2 to 6 and column 3 leaves 2 to 4.
                const int from = shift && wasCols ? std::min(m_selection.left(), c) : c;
                const int to = shift && wasCols ? std::max(m_selection.right(), c) : c;
                // Must come before m_col and m_row change, since closeEditor stores the text in
                // the current cell.
                closeEditor();
                m_selection = QRect(QPoint(from, 1), QPoint(to, m_rowCount - 1));
                m_wholeCols = true;
                m_col = m_selection.right();
                m_row = m_selection.bottom();
            } else if (c == 0 && r > 0) {
                const int from = shift && wasRows ? std::min(m_selection.top(), r) : r;
                const int to = shift && wasRows ? std::max(m_selection.bottom(), r) : r;
                closeEditor();
                m_selection = QRect(QPoint(1, from), QPoint(m_colCount - 1, to));
                m_wholeRows = true;
                m_col = m_selection.right();
                m_row = m_selection.bottom();
            } else if (c > 0 && r > 0) {
                closeEditor();
                if (shift) {
                    // From the selection's corner to the clicked cell; the current cell stays.
                    m_selection = m_selection.left() < c ? normalised(m_selection.topLeft(), QPoint(c, r))
                                                         : normalised(QPoint(c, r), m_selection.bottomRight());
                } else {
                    m_col = c;
                    m_row = r;
                    m_anchor = QPoint(c, r);
                    m_selection = QRect(c, r, 1, 1);
                    m_dragging = true;
                    ensureVisible(c, r);
                }
            }
        }
    }
    viewport()->update();
    ChangeCell();
}

void TCalcGrid::mouseMoveEvent(QMouseEvent *Event)
{
    const QPoint at = Event->position().toPoint();
    if (m_sizingCol) {
        // The new width runs from the column's left edge to the mouse. At least 1 pixel remains,
        // because at 0 CellRect would be empty and the next move would have no left edge to
        // measure from.
        SetColWidth(m_sizingCol, std::max(1, at.x() - CellRect(m_sizingCol, 0).left()));
        return;
    }
    if (m_sizingRow) {
        SetRowHeight(m_sizingRow, std::max(1, at.y() - CellRect(0, m_sizingRow).top()));
        return;
    }
    if (!(Event->buttons() & Qt::LeftButton))
        viewport()->setCursor(sizingColAt(at)   ? Qt::SplitHCursor
                              : sizingRowAt(at) ? Qt::SplitVCursor
                                                : Qt::ArrowCursor);
    int c = 0, r = 0;
    // Titles are left out, so a drag across them keeps the last range instead of pulling row or
    // column 0 into the selection.
    if (m_dragging && (Event->buttons() & Qt::LeftButton) && cellAt(at, c, r) && c > 0 && r > 0) {
        m_selection = normalised(m_anchor, QPoint(c, r));
        viewport()->update();
    }
}

void TCalcGrid::mouseReleaseEvent(QMouseEvent *Event)
{
    // The end of a sizing drag is not a click, so OnClick is not called.
    if (m_sizingCol || m_sizingRow) {
        m_sizingCol = m_sizingRow = 0;
        return;
    }
    m_dragging = false;
    QAbstractScrollArea::mouseReleaseEvent(Event);
    click();
}

// --- Keyboard ------------------------------------------------------------------------------------

void TCalcGrid::moveBy(int DCol, int DRow, bool Extend)
{
    if (!Extend) {
        SetCurrent(m_col + DCol, m_row + DRow);
        return;
    }
    // The far corner moves; the current cell stays the anchor.
    QPoint corner(m_selection.left() == m_anchor.x() ? m_selection.right() : m_selection.left(),
                  m_selection.top() == m_anchor.y() ? m_selection.bottom() : m_selection.top());
    corner += QPoint(DCol, DRow);
    corner.setX(std::clamp(corner.x(), 1, m_colCount - 1));
    corner.setY(std::clamp(corner.y(), 1, m_rowCount - 1));
    m_selection = normalised(m_anchor, corner);
    ensureVisible(corner.x(), corner.y());
    viewport()->update();
}

// Handles keys while the grid itself has the focus. Keys that move, open the editor or are
// modifiers alone end with ChangeCell; the default branch makes its own calls where it needs them.
void TCalcGrid::keyPressEvent(QKeyEvent *Event)
{
    const Qt::KeyboardModifiers modifiers = Event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // While whole rows or columns are selected, a key with a modifier does nothing here, so the
    // selection survives.
    if ((m_wholeRows || m_wholeCols) && modifiers)
        return;
    m_keyInProgress = Event->key();
    const bool shift = modifiers & Qt::ShiftModifier;
    bool cellEvents = true;
    switch (Event->key()) {
    case Qt::Key_Left: moveBy(-1, 0, shift); break;
    case Qt::Key_Right: moveBy(1, 0, shift); break;
    case Qt::Key_Up: moveBy(0, -1, shift); break;
    case Qt::Key_Down: moveBy(0, 1, shift); break;
    case Qt::Key_Tab: moveBy(1, 0, false); break;
    case Qt::Key_Backtab: moveBy(-1, 0, false); break;
    case Qt::Key_Home: SetCurrent(1, m_row); break;
    case Qt::Key_End: SetCurrent(m_colCount - 1, m_row); break;
    case Qt::Key_PageDown: SetCurrent(m_col, m_row + verticalScrollBar()->pageStep()); break;
    case Qt::Key_PageUp: SetCurrent(m_col, m_row - verticalScrollBar()->pageStep()); break;
    case Qt::Key_F2:
    case Qt::Key_Return:
    case Qt::Key_Enter: openEditor(false); break;
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt: break;
    default:
        cellEvents = false;
        if (Event->matches(QKeySequence::Paste)) {
            pasteMessage();
        } else if (!Event->text().isEmpty() && Event->text().at(0).isPrint() && !(modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
            // A typed character opens the editor with it.
            openEditor(false);
            // Before setText, because ChangeCell reloads the open editor from the cell and would
            // overwrite the typed character.
            ChangeCell();
            m_editor->setText(Event->text());
        } else {
            QAbstractScrollArea::keyPressEvent(Event);
        }
    }
    if (cellEvents) {
        m_wholeRows = m_wholeCols = false;
        ChangeCell();
    }
    m_keyInProgress = 0;
}

// --- Editor --------------------------------------------------------------------------------------

bool TCalcGrid::Editing() const { return !m_editor->isHidden(); }

void TCalcGrid::placeEditor()
{
    if (!Editing())
        return;
    const QRect rect = CellRect(m_col, m_row);
    if (rect.isEmpty()) {
        m_editor->hide();
        return;
    }
    m_editor->setGeometry(rect);
}

void TCalcGrid::openEditor(bool SelectAll)
{
    const QRect rect = CellRect(m_col, m_row);
    // A cell out of view has an empty rectangle; the editor then opens in the top left corner with
    // the cell's size.
    m_editor->setGeometry(rect.isEmpty() ? QRect(0, 0, ColWidth(m_col), RowHeight(m_row)) : rect);
    m_editor->setText(Cells(m_col, m_row));
    m_editor->show();
    m_editor->setFocus();
    if (SelectAll)
        m_editor->selectAll();
}

// Stores the text in the current cell and hides the editor. Without an open editor it does
// nothing, so callers need not ask first.
void TCalcGrid::closeEditor()
{
    if (!Editing())
        return;
    SetCells(m_col, m_row, m_editor->text());
    // Asked before hiding, because a hidden widget loses the focus. The grid takes it over only
    // from the editor, not from some other widget.
    const bool focused = m_editor->hasFocus();
    m_editor->hide();
    if (focused)
        setFocus();
}

void TCalcGrid::SetEditing(bool On)
{
    if (On)
        openEditor(false);
    else
        closeEditor();
    click();
}

// Decides which keys leave the line edit; true means the key is used up. Where the edit ends with
// a move, the text is stored first, then the cell changes, and ChangeCell reports it.
bool TCalcGrid::editorKey(QKeyEvent *Event)
{
    const int caret = m_editor->cursorPosition();
    const bool noSelection = !m_editor->hasSelectedText();
    switch (Event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The edit ends here and goes on a row lower, except in the last column.
        SetCells(m_col, m_row, m_editor->text());
        if (m_col < m_colCount - 1 && m_row < m_rowCount - 1)
            SetCurrent(m_col, m_row + 1);
        placeEditor();
        if (!Editing())
            openEditor(false);
        m_editor->setFocus();
        ChangeCell();
        return true;
    case Qt::Key_Left:
        // The caret must be at the very start with nothing selected; otherwise the key moves the
        // caret inside the text. Right mirrors this at the end of the text.
        if (caret != 0 || m_col < 2 || !noSelection)
            return false;
        closeEditor();
        moveBy(-1, 0, false);
        ChangeCell();
        return true;
    case Qt::Key_Right:
        if (caret != m_editor->text().size() || m_col >= m_colCount - 1 || !noSelection)
            return false;
        closeEditor();
        moveBy(1, 0, false);
        ChangeCell();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const bool up = Event->key() == Qt::Key_Up;
        if ((up && m_row <= 1) || (!up && m_row >= m_rowCount - 1))
            return true; // nothing to go to: the caret stays
        closeEditor();
        moveBy(0, up ? -1 : 1, false);
        ChangeCell();
        return true;
    }
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        closeEditor();
        // No edge test is needed: SetCurrent clamps, so Tab in the last column ends the edit and
        // stays there.
        moveBy(Event->key() == Qt::Key_Tab ? 1 : -1, 0, false);
        ChangeCell();
        return true;
    case Qt::Key_Escape:
        // The grid keeps what it showed.
        m_editor->hide();
        setFocus();
        return true;
    default: return false;
    }
}

void TCalcGrid::PasteIntoEditor()
{
    if (!Editing())
        return;
    // ChangeCell reloads the editor from the cell, so the typed text is stored first. The reload
    // also moves the caret to the end, hence the saved position.
    SetCells(m_col, m_row, m_editor->text());
    const int caret = m_editor->cursorPosition();
    ChangeCell();
    m_editor->setCursorPosition(caret);
    m_editor->insert(ClipboardPort().Text());
}

void TCalcGrid::ClearEditorSelection()
{
    if (Editing() && m_editor->hasSelectedText())
        m_editor->del();
}

void TCalcGrid::CopyEditorSelection()
{
    if (Editing() && m_editor->hasSelectedText())
        ClipboardPort().SetText(m_editor->selectedText());
}

void TCalcGrid::pasteMessage()
{
    // Opening the editor puts the caret behind the cell's text, so the clipboard is appended to
    // it. The insert follows ChangeCell, which would otherwise replace it, and the result is
    // stored at once while the editor stays open.
    openEditor(false);
    ChangeCell();
    click();
    m_editor->insert(ClipboardPort().Text());
    SetCells(m_col, m_row, m_editor->text());
}

// --- Export --------------------------------------------------------------------------------------

bool TCalcGrid::SaveToCsv(const QString &FileName, QString *Error) const
{
    TStringList lines;
    for (int r = 1; r < m_rowCount; ++r) {
        TStringList row;
        for (int c = 0; c < m_colCount; ++c)
            row.Add(Cells(c, r));
        const QString text = row.CommaText();
        // The row number of the title column is not written.
        const qsizetype comma = text.indexOf(QLatin1Char(','));
        lines.Add(comma < 0 ? QString() : text.mid(comma + 1));
    }
    QSaveFile file(FileName);
    const QByteArray bytes = EncodeCodePage(lines.Text(), 1252);
    // QSaveFile writes to a temporary file and replaces the target at commit(). A failed open or
    // short write stops before that, so an existing file keeps its content.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (Error)
            *Error = file.errorString();
        return false;
    }
    return true;
}

} // namespace kv::sheets
