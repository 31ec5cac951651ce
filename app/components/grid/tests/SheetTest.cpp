/*
 * Exercises a sheet through its public calls: storing and converting cells, line sizes, unions,
 * formatting, redraw requests and print pages. Sheet coordinates start at 0 in the client area,
 * and -1 reaches the title lines, while a section counts its own cells from 0. FindCell only looks
 * a cell up, whereas GetCell creates a missing one, so tests use the first to prove absence. Where
 * notifications matter, a counting view is attached after the setup, so that the setup itself is
 * not counted, and detached before the test ends.
 */
#include "app/components/grid/XLCells.h"
#include "app/components/grid/XLPorts.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

using namespace kv;

namespace {
// Counts what a sheet tells its grid.
struct RecordingView : IXLSheetUser {
    // Requests for a rectangle and for a section share one counter, while a redraw of everything
    // has its own. That lets a test tell single redraws from the one that closes an update
    // bracket.
    int Invalidations = 0, All = 0, Lines = 0, Destroying = 0;
    void InvalidateRect(TXLSector, const TXLRect &, bool) override { ++Invalidations; }
    void InvalidateSector(TXLSector) override { ++Invalidations; }
    void InvalidateAll() override { ++All; }
    void PrintAreaChanged() override {}
    void SelectionChanged(TXLSector) override {}
    void LinesChanged(TSet<TXLAxis>) override { ++Lines; }
    void LineSizeChanged(TXLAxis, bool, int) override { ++Lines; }
    void SectorChanged(TXLSector, const TXLRect &) override {}
    void SheetDestroying() override { ++Destroying; }
    void EditedCellChanged(TXLCell *) override { ++EditedChanges; }
    void UnionsChanged(bool) override {}
    int EditedChanges = 0;
};
} // namespace

TEST(Sheet, ACellAsksOnceForARedrawUntilItIsPainted)
{
    TXLSheet sheet;
    TXLCell *cell = sheet.GetCell(1, 1);
    // Clears the redraw request the new cell may still have pending. While one is pending, further
    // changes send nothing, and the first change below would go uncounted.
    cell->Painted();
    RecordingView view;
    sheet.Attach(&view);
    cell->SetAsString(QStringLiteral("a"));
    cell->SetAsString(QStringLiteral("b"));
    TXLFont font = cell->Font();
    font.Style = 2;
    cell->SetFont(font);
    // Two texts and a font are three changes but one request, because the cell stays invalidated
    // until Painted is called. After that the next change asks again.
    EXPECT_EQ(view.Invalidations, 1);
    EXPECT_TRUE(cell->Invalidated());
    cell->Painted();
    cell->SetAsString(QStringLiteral("c"));
    EXPECT_EQ(view.Invalidations, 2);
    // The view is declared after the sheet and so destroyed before it. Without this call the sheet
    // would be left with a pointer to a dead object.
    sheet.Detach(&view);
}

// While a cell is being edited, changes to its font, alignment or format are reported to the grid,
// but a new value or colour is not.
TEST(Sheet, TheEditedCellTellsTheGridWhenItsEditorNoLongerFits)
{
    TXLSheet sheet;
    TXLCell *cell = sheet.GetCell(0, 0);
    RecordingView view;
    sheet.Attach(&view);
    cell->SetEditing(true);
    cell->SetAsString(QStringLiteral("typed")); // the editor storing its value
    cell->SetColor(clRed);
    EXPECT_EQ(view.EditedChanges, 0);
    TXLFont font = cell->Font();
    font.Style = 1;
    cell->SetFont(font);
    cell->SetHorzAlign(THorzAlign::haCenter);
    cell->SetFormat(QStringLiteral(">LL"));
    // One report each for the font, the alignment and the format.
    EXPECT_EQ(view.EditedChanges, 3);
    cell->SetEditing(false);
    // The same kind of change as above, but editing has ended, so the count has to stay at 3.
    cell->SetHorzAlign(THorzAlign::haRight);
    EXPECT_EQ(view.EditedChanges, 3);
    sheet.Detach(&view);
}

TEST(Sheet, NewSheetAndCellPositions)
{
    TXLSheet sheet;
    EXPECT_EQ(sheet.ColCount(), 5);
    EXPECT_EQ(sheet.RowCount(), 5);
    EXPECT_EQ(sheet.TitleCols(), 1);
    EXPECT_EQ(sheet.GetLineSize(0, TXLAxis::sCols), 60);
    EXPECT_EQ(sheet.GetLineSize(-1, TXLAxis::sRows), 15);
    // A new sheet stores no cells. The lookup returns null here, and the GetCell call that follows
    // creates a string cell at the same place.
    EXPECT_EQ(sheet.FindCell(0, 0), nullptr);
    TXLCell *cell = sheet.GetCell(0, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(&cell->CellClass(), &TXLCString::Class());
    TXLCell *corner = sheet.GetCell(-1, -1);
    EXPECT_EQ(corner->Section()->Sector(), TXLSector::sTitle);
    // With one title column and one title row, sheet position (-1, -1) is place (0, 0) within the
    // title section. The name path keeps the sheet's coordinates.
    EXPECT_EQ(corner->Col(), 0);
    EXPECT_EQ(corner->Row(), 0);
    EXPECT_EQ(corner->GetNamePath(), QStringLiteral("Cell [-1, -1]"));
    EXPECT_EQ(sheet.PutCell(2, 2, &TXLCString::Class()), nullptr); // absent already reads as one
    EXPECT_EQ(sheet.FindCell(2, 2), nullptr);
}

TEST(Sheet, PutCellConvertsTheValue)
{
    TXLSheet sheet;
    sheet.SetCellValue(1, 1, QStringLiteral("42"));
    sheet.GetCell(1, 1)->SetHint(QStringLiteral("note"));
    // Putting another class on a stored cell replaces it and carries the value over by conversion,
    // here the text 42 to the number 42. The old cell pointer must not be used afterwards, hence
    // the new assignment.
    TXLCell *cell = sheet.PutCell(1, 1, &TXLCInteger::Class());
    EXPECT_EQ(&cell->CellClass(), &TXLCInteger::Class());
    EXPECT_EQ(cell->AsInteger(), 42);
    sheet.SetCellValue(2, 1, QStringLiteral("abc"));
    cell = sheet.PutCell(2, 1, &TXLCInteger::Class());
    EXPECT_EQ(cell->AsInteger(), 0); // a failed conversion leaves the empty value
}

TEST(Sheet, ShrinkingCountsCutCellsAndUnions)
{
    TXLSheet sheet;
    // The sheet starts with five columns, so it is widened before cells and unions are placed
    // further right.
    sheet.SetColCount(10);
    for (int c = 0; c < 10; ++c) {
        sheet.SetCellValue(c, 0, QStringLiteral("x"));
        // Row -1 belongs to a title section. Shrinking has to cut the cells there too, not only
        // those in the client section.
        sheet.SetCellValue(c, -1, QStringLiteral("t"));
    }
    sheet.Section(TXLSector::sClient)->Merge({1, 2, 5, 3});
    sheet.Section(TXLSector::sClient)->Merge({4, 3, 6, 4});
    // With three columns left, the union over columns 1 to 4 is clipped to columns 1 and 2. The
    // one starting at column 4 lies wholly outside and disappears.
    sheet.SetColCount(3);
    for (int c = 3; c < 10; ++c) {
        EXPECT_EQ(sheet.FindCell(c, 0), nullptr);
        EXPECT_EQ(sheet.FindCell(c, -1), nullptr);
    }
    EXPECT_NE(sheet.FindCell(2, 0), nullptr);
    const auto &unions = sheet.Section(TXLSector::sClient)->Unions();
    ASSERT_EQ(unions.size(), 1u);
    EXPECT_EQ(unions[0]->Rect(), (TXLRect{1, 2, 3, 3}));
}

TEST(Sheet, LineSizes)
{
    TXLSheet sheet;
    sheet.SetLineSize(2, TXLAxis::sCols, 100);
    // A new default size also replaces the size that column 2 had been given on its own, so 100
    // becomes 70.
    sheet.SetDefSize(TXLAxis::sCols, 70);
    EXPECT_EQ(sheet.GetLineSize(2, TXLAxis::sCols), 70);
    sheet.SetMaxSize(TXLAxis::sCols, 200);
    // The request for 500 is held to the maximum of 200.
    sheet.SetLineSize(2, TXLAxis::sCols, 500);
    EXPECT_EQ(sheet.GetLineSize(2, TXLAxis::sCols), 200);
    // The handler receives the size by reference, and what it leaves there is used: 500 goes in
    // and 80 is stored.
    sheet.OnSizing = [](TXLSheet *, TXLAxis, int, int &size) { size = 80; };
    sheet.SetLineSize(2, TXLAxis::sCols, 500);
    EXPECT_EQ(sheet.GetLineSize(2, TXLAxis::sCols), 80);
    sheet.OnSizing = nullptr;
    sheet.SetLineSize(9, TXLAxis::sCols, 90); // beyond the count: ignored
    // Asking for a line past the count is allowed and yields the default size.
    EXPECT_EQ(sheet.GetLineSize(9, TXLAxis::sCols), 70);
    sheet.SetLineSize(-1, TXLAxis::sCols, 33);
    EXPECT_EQ(sheet.GetLineSize(-1, TXLAxis::sCols), 33);
}

TEST(Sheet, BestFitMeasuresTextAndFallsBackToTheDefault)
{
    TXLSheet sheet;
    // A size of -1 asks for the best fit. This column has no text to measure yet, so it gets the
    // default of 60; with forty letters in it the same call yields more than 100.
    sheet.SetLineSize(1, TXLAxis::sCols, -1);
    EXPECT_EQ(sheet.GetLineSize(1, TXLAxis::sCols), 60);
    sheet.SetCellValue(1, 2, QString(40, QLatin1Char('W')));
    sheet.SetLineSize(1, TXLAxis::sCols, -1);
    EXPECT_GT(sheet.GetLineSize(1, TXLAxis::sCols), 100);
}

TEST(Sheet, WidthMergesAndSplits)
{
    TXLSheet sheet;
    sheet.SetCellValue(2, 1, QStringLiteral("b"));
    sheet.SetCellValue(3, 1, QStringLiteral("c"));
    TXLCell *cell = sheet.GetCell(1, 1);
    // Widening to three columns merges columns 1 to 3 of the row and deletes the cells that end up
    // covered. Setting the width back to 1 removes the union again.
    cell->SetWidth(3);
    EXPECT_EQ(cell->GetRect(), (TXLRect{1, 1, 4, 2}));
    EXPECT_EQ(sheet.FindCell(2, 1), nullptr);
    EXPECT_EQ(sheet.FindCell(3, 1), nullptr);
    EXPECT_EQ(sheet.GetCell(3, 1), cell); // inside the union: its top-left
    // The name path gives the last covered column, 3, where the rectangle gives the exclusive
    // edge, 4.
    EXPECT_EQ(cell->GetNamePath(), QStringLiteral("Cells [1, 1 : 3, 1]"));
    cell->SetWidth(1);
    EXPECT_TRUE(sheet.Section(TXLSector::sClient)->Unions().empty());
}

// Merging makes the area uniform. A colour found at the top-left place spreads over the whole
// union, and a border that runs along only part of an edge is dropped.
TEST(Sheet, UnionsUnifyBordersAndColours)
{
    TXLSheet sheet;
    TXLSection *s = sheet.Section(TXLSector::sClient);
    s->SetBorder({1, 1, 2, 2}, TXLSide::sLeft, EncodeBorder(1, clBlack)); // left edge, one row only
    s->SetListValue(kColorValue, {1, 1, 2, 2}, clRed);
    s->Merge({1, 1, 3, 3});
    bool uniform = true;
    // Only row 1 had a left border, but the edge of the union spans rows 1 and 2, so no border is
    // left.
    EXPECT_EQ(s->GetBorder({1, 1, 3, 3}, TXLSide::sLeft, uniform), 0);
    for (int y = 1; y < 3; ++y)
        for (int x = 1; x < 3; ++x)
            EXPECT_EQ(s->ListValue(kColorValue, x, y), clRed);
}

TEST(Sheet, RowListValuesReadAsListValueDoesPlaceByPlace)
{
    TXLSheet sheet;
    sheet.SetColCount(6);
    sheet.SetRowCount(4);
    TXLSection *s = sheet.Section(TXLSector::sClient);
    // The stored stretches leave gaps: row 1 has its own colour in columns 1, 2 and 5, and row 2
    // its own alignment in columns 0 and 1. Reading a row has to fill the gaps with defaults.
    s->SetListValue(kColorValue, {1, 1, 3, 2}, clRed);
    s->SetListValue(kColorValue, {5, 1, 6, 2}, clBlack);
    s->SetListValue(kLayoutValue, {0, 2, 2, 3}, TXLLayout{THorzAlign::haRight}.Encode());
    // Row 0 holds no line at all: the base style's values; rows 1 and 2 mix stored and default.
    for (int index : {kColorValue, kLayoutValue, kStylesValue})
        for (int row = 0; row < 3; ++row) {
            // One slot for each of the six columns; the values are then compared with single
            // lookups, place by place.
            std::array<std::int32_t, 6> values{};
            s->RowListValues(index, row, values);
            for (int col = 0; col < 6; ++col)
                EXPECT_EQ(values[std::size_t(col)], s->ListValue(index, col, row)) << index << " " << col << " " << row;
        }
    std::array<std::int32_t, 6> colors{};
    s->RowListValues(kColorValue, 1, colors);
    EXPECT_EQ(colors[1], clRed);
    EXPECT_EQ(colors[5], clBlack);
    // Column 0 of row 1 has no colour of its own and so reads the one from the base client style.
    EXPECT_EQ(colors[0], sheet.BaseClientStyle().GetStored(kColorValue));
}

TEST(Sheet, PrefetchAheadChangesNothingAndReadsOnlyWhatIsStored)
{
    // Rows with cells of several classes, rows without cells or lines, gaps past a block of rows,
    // formatting lines in some rows only; asked for every row a writer could pass, and past both
    // ends.
    TXLSheet sheet;
    sheet.SetColCount(20);
    sheet.SetRowCount(60);
    TXLSection *s = sheet.Section(TXLSector::sClient);
    // The step between columns depends on the row: row 0 fills every column, row 1 every second
    // and row 2 every third.
    for (int row : {0, 1, 2, 5, 17, 18, 40})
        for (int col = 0; col < 20; col += row % 3 + 1)
            sheet.GetCell(col, row)->SetAsString(QStringLiteral("r%1c%2").arg(row).arg(col));
    // Column 3 of row 1 and column 4 of row 17 are places the steps above left empty, so these
    // calls add cells of other classes between the strings.
    s->PutCell(3, 1, &TXLCDouble::Class())->SetAsFloat(2.5);
    s->PutCell(4, 17, &TXLCBoolean::Class())->SetAsBoolean(true);
    s->SetListValue(kColorValue, {0, 2, 20, 6}, clRed);
    s->SetListValue(kLayoutValue, {2, 17, 5, 19}, TXLLayout{THorzAlign::haRight}.Encode());
    // The written bytes serve as a snapshot. They are compared after the prefetching to show that
    // the stored content is the same.
    const QByteArray before = sheet.WriteData();
    const TXLCell *probe = s->FindCell(0, 5); // the section remembers row 5 for the next look-up
    // The sheet has rows 0 to 59, so the loop runs twenty rows past either end.
    for (int row = -20; row < 80; ++row)
        s->PrefetchAhead(row);
    EXPECT_EQ(s->FindCell(0, 5), probe);
    EXPECT_EQ(sheet.WriteData(), before);
    EXPECT_EQ(sheet.FindCell(3, 1)->AsFloat(), 2.5);
    TXLSection *titles = sheet.Section(TXLSector::sCols);
    for (int row = -2; row < 3; ++row)
        titles->PrefetchAhead(row); // a section without rows
}

TEST(Sheet, FormattingACellGivesItsRowANewVersionAndItsValueDoesNot)
{
    TXLSheet sheet;
    sheet.SetColCount(4);
    sheet.SetRowCount(4);
    TXLSection *s = sheet.Section(TXLSector::sClient);
    TXLCell *cell = sheet.GetCell(1, 2);
    // The row exists because GetCell has just stored a cell in it. That cell stays to the end, so
    // the row never runs empty while this pointer is in use, even when its neighbour is deleted.
    const TXLRow *row = s->Row(2);
    std::uint64_t version = row->Version();
    cell->SetAsString(QStringLiteral("text"));
    EXPECT_EQ(row->Version(), version);
    // The changes depend on their order: the hint is set before it is cleared, and the cell at (2,
    // 2) is created before the last step deletes it.
    const std::vector<std::function<void()>> changes = {
        [&] {
            TXLFont font = cell->Font();
            font.Style = 1;
            cell->SetFont(font);
        },
        [&] { cell->SetHint(QStringLiteral("hint")); },
        [&] { s->SetHint(cell, QString()); },
        [&] { cell->SetProps(TXLProps{TXLProp::prValue}); },
        [&] { cell->SetHorzAlign(THorzAlign::haRight); },
        [&] { sheet.PutCell(2, 2, &TXLCInteger::Class()); },
        [&] { s->DeleteCell(s->FindCell(2, 2)); },
    };
    // The version is taken anew after each step, so every change has to differ from the state just
    // before it and not merely from the start. The index names the failing step.
    for (std::size_t k = 0; k < changes.size(); ++k) {
        changes[k]();
        EXPECT_NE(row->Version(), version) << k;
        version = row->Version();
    }
    // Colours and layouts live in lines of their own, which change with them.
    cell->SetColor(clRed);
    const TDefSList *colors = s->ListLine(kColorValue, 2);
    ASSERT_NE(colors, nullptr);
    version = colors->Version();
    cell->SetColor(0x00FF00);
    EXPECT_NE(colors->Version(), version);
    version = colors->Version();
    sheet.BaseClientStyle().SetColor(0xFF0000); // the line's default follows the base style
    EXPECT_NE(colors->Version(), version);
}

TEST(Sheet, WriteCellSetsValueAndLookWithOneRedraw)
{
    TXLSheet sheet;
    sheet.SetColCount(6);
    sheet.SetRowCount(6);
    TXLCell *cell = sheet.GetCell(1, 2);
    // Set beforehand because the look carries no vertical alignment. Writing the look must replace
    // the horizontal part of the layout and leave this part alone.
    cell->SetVertAlign(TVertAlign::vaBottom);
    cell->Painted();
    RecordingView view;
    sheet.Attach(&view);
    TXLCellLook look;
    look.Color = clRed;
    look.Font.Style = 1;
    look.Font.Color = 0xFF0000;
    look.HorzAlign = THorzAlign::haCenter;
    EXPECT_EQ(sheet.WriteCell(1, 2, QStringLiteral("1,234.5"), look), cell);
    // Value, colour, font and alignment all change in one call, yet a single redraw is requested.
    EXPECT_EQ(view.Invalidations, 1);
    EXPECT_EQ(cell->AsString(), QStringLiteral("1,234.5"));
    EXPECT_EQ(cell->Color(), clRed);
    EXPECT_EQ(cell->Font(), look.Font);
    EXPECT_EQ(cell->HorzAlign(), THorzAlign::haCenter);
    EXPECT_EQ(cell->VertAlign(), TVertAlign::vaBottom); // the rest of the layout stays
    for (TXLProp group : {TXLProp::prValue, TXLProp::prColor, TXLProp::prLayout, TXLProp::prFont})
        EXPECT_TRUE(cell->Props().Contains(group)) << int(group);
    // A new cell, a merged one (its look covers the union) and one outside the sheet.
    TXLCell *wide = sheet.GetCell(2, 4);
    wide->SetWidth(2);
    // Column 3 lies inside the union that starts at column 2, so the text goes to the top-left
    // cell, while the colour must also read back at the covered place.
    ASSERT_NE(sheet.WriteCell(3, 4, QStringLiteral("w"), look), nullptr);
    EXPECT_EQ(wide->AsString(), QStringLiteral("w"));
    EXPECT_EQ(sheet.Section(TXLSector::sClient)->ListValue(kColorValue, 3, 4), clRed);
    EXPECT_EQ(sheet.WriteCell(-5, -5, QStringLiteral("x"), look), nullptr);
    sheet.Detach(&view);
}

TEST(Sheet, WriteCellOnTheEditedCellTellsTheGridOnce)
{
    TXLSheet sheet;
    TXLCell *cell = sheet.GetCell(0, 0);
    RecordingView view;
    sheet.Attach(&view);
    cell->SetEditing(true);
    sheet.WriteCell(0, 0, QStringLiteral("a"), TXLCellLook{});
    // Font and layout are written together and would each concern the editor, but the grid hears
    // of it once.
    EXPECT_EQ(view.EditedChanges, 1);
    sheet.Detach(&view);
}

// Within an update bracket a change sends no redraw of its own. Brackets nest, and only the
// outermost EndUpdate sends one redraw of everything.
TEST(Sheet, UpdatesBracketRedraws)
{
    TXLSheet sheet;
    RecordingView view;
    sheet.Attach(&view);
    // Attaching the same view a second time has no effect; otherwise the redraw at the end would
    // be counted twice.
    sheet.Attach(&view);
    sheet.BeginUpdate();
    sheet.BeginUpdate();
    sheet.SetCellValue(0, 0, QStringLiteral("x"));
    sheet.EndUpdate();
    EXPECT_EQ(view.All, 0);
    sheet.EndUpdate();
    EXPECT_EQ(view.Invalidations, 0);
    EXPECT_EQ(view.All, 1);
    EXPECT_TRUE(sheet.Modified());
    sheet.Detach(&view);
}

TEST(Sheet, PrintPagesWithTheNoPrinterFallback)
{
    TXLSheet sheet;
    EXPECT_EQ(sheet.PrintResolution(), 600);
    EXPECT_EQ(sheet.GetPrintPageCount(), 1);
    sheet.SetColCount(17);
    // Each break is the column after the last one on its page: columns 0 to 10 go on the first
    // page and 11 to 16 on the second.
    EXPECT_EQ(sheet.PrintBreaks(TXLAxis::sCols), (std::vector<int>{11, 17}));
    EXPECT_EQ(sheet.GetPrintPageCount(), 2);
    sheet.SetLineSize(0, TXLAxis::sCols, 5000); // wider than a page: still no empty page before it
    // The oversized column 0 gets a page to itself. A first break of 0 would mean a page without
    // any column.
    EXPECT_EQ(sheet.PrintBreaks(TXLAxis::sCols).front(), 1);
}

TEST(Sheet, ForEachCellVisitsUnionsOnceAndCanCreate)
{
    TXLSheet sheet;
    sheet.Section(TXLSector::sClient)->Merge({0, 0, 2, 2});
    int seen = sheet.ForEachCell({-1, -1, 5, 5}, true, [](TXLCell *) { return false; });
    // The area spans 6 by 6 places including the titles, which makes 36. The 2 by 2 union counts
    // as one cell instead of four, leaving 33. Passing true creates the missing cells.
    EXPECT_EQ(seen, 36 - 3);
    int stopAfter = 0;
    // The callback ends the walk by returning true, and the cell it stopped at is included in the
    // result. Missing cells are not created this time, but the walk above has already stored them.
    seen = sheet.ForEachCell({0, 0, 5, 5}, false, [&](TXLCell *) { return ++stopAfter == 2; });
    EXPECT_EQ(seen, 2);
}
