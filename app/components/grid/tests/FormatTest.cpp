/*
 * Checks how cell formatting is stored, inherited and read back through a sheet. Setters on a cell
 * write to property lists held by the sheet's sections, and some tests read these lists directly
 * to see what was really stored. Where a cell has no value of its own and no named style, it
 * answers from the base style of its section. Named styles live in a styler, which has to be
 * attached to the sheet before its styles can be used.
 */
#include "app/components/grid/XLCells.h"

#include <gtest/gtest.h>

using namespace kv;

TEST(Formatting, NewCellsReadTheBaseStyle)
{
    TXLSheet sheet;
    TXLCell *cell = sheet.GetCell(1, 1);
    EXPECT_EQ(cell->HorzAlign(), THorzAlign::haLeft);
    EXPECT_EQ(cell->VertAlign(), TVertAlign::vaBottom);
    EXPECT_EQ(cell->WrapMode(), TWrapMode::wmWrapWords);
    EXPECT_EQ(cell->Color(), clWindow);
    EXPECT_EQ(sheet.GetCell(1, -1)->HorzAlign(), THorzAlign::haCenter);
    EXPECT_EQ(sheet.GetCell(1, -1)->Frame(), TXLFrame::frFlatUp);
    // Reading the defaults above must not leave any entries behind.
    EXPECT_TRUE(sheet.Section(TXLSector::sClient)->PropList(7).IsEmpty());
}

TEST(Formatting, ColoursKeepTheirStoredForm)
{
    TXLSheet sheet;
    TXLCell *cell = sheet.GetCell(2, 3);
    cell->SetColor(clRed);
    EXPECT_EQ(cell->Color(), clRed);
    cell->SetColor(clWindow);
    // Setting the base colour again removes the entry instead of storing clWindow; the line for
    // row 3 remains, but empty.
    const TSList *line = sheet.Section(TXLSector::sClient)->PropList(4).List(3);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->IsEmpty());
    cell->SetColor(clBlack);
    EXPECT_EQ(cell->Color(), clNone); // black reads as none
    EXPECT_EQ(DecodeColor(std::int32_t(0xE0000005u)), std::int32_t(0x80000005u)); // system colour kept
    int width;
    TColor colour;
    DecodeBorder(EncodeBorder(2, clRed), width, colour);
    EXPECT_EQ(width, 2);
    EXPECT_EQ(colour, clRed);
    EXPECT_EQ(EncodeBorder(1, clNone), 0);
}

TEST(Formatting, SidesOnARange)
{
    TXLSheet sheet;
    TXLSection *s = sheet.Section(TXLSector::sClient);
    TXLCell *cell = sheet.GetCell(1, 1);
    // The cell now covers columns 1 and 2 and rows 1 and 2, so each side has to be written for two
    // positions.
    cell->SetHeight(2);
    cell->SetWidth(2);
    cell->SetSides({TXLSide::sLeft, TXLSide::sTop});
    for (int row : {1, 2})
        EXPECT_EQ(s->PropList(0).List(1)->Get(row), 0x20000000);
    for (int col : {1, 2})
        EXPECT_EQ(s->PropList(1).List(1)->Get(col), 0x20000000);
    // Neighbours share an edge: the left side of column 1 is the right side of column 0.
    EXPECT_TRUE(sheet.GetCell(0, 1)->Sides().Contains(TXLSide::sRight));
    s->SetBorder({1, 2, 2, 3}, TXLSide::sLeft, EncodeBorder(2, clBlack));
    EXPECT_FALSE(cell->Sides().Contains(TXLSide::sLeft)); // two widths along the edge
}

TEST(Formatting, EditorsAndFormats)
{
    TXLSheet sheet;
    static const TXLEditorClass editors[3] = {{"TEditA"}, {"TEditB"}, {"TEditC"}};
    // The first editor is listed twice but counted once, and it keeps index 0.
    XLManager().RegisterEditors({&TXLCString::Class()}, {&editors[0], &editors[1], &editors[2], &editors[0]});
    EXPECT_EQ(XLManager().EditorCount(&TXLCString::Class()), 3);
    EXPECT_EQ(XLManager().IndexOfEditor(&TXLCString::Class(), &editors[0]), 0);
    TXLCell *cell = sheet.GetCell(0, 0);
    // An index beyond the three editors falls back to 0.
    cell->SetEditor(7);
    EXPECT_EQ(cell->Editor(), 0);
    cell->SetEditorClass(&editors[2]);
    EXPECT_EQ(cell->GetEditorClass(), &editors[2]);
    static const TXLEditorClass stranger{"TEditX"};
    EXPECT_THROW(cell->SetEditorClass(&stranger), EXLGridError);
    // The refused class left the earlier choice in place.
    EXPECT_EQ(cell->Editor(), 2);
    cell->SetFormat(QStringLiteral("0|spin"));
    EXPECT_EQ(cell->DisplayFormat(), QStringLiteral("0"));
}

TEST(Formatting, NamedStylesAndTheirRemoval)
{
    TXLStyler styler;
    TXLSheet sheet;
    sheet.SetStyler(&styler);
    TXLStyle *money = styler.Add(QStringLiteral("Money"));
    EXPECT_THROW(styler.Add(QStringLiteral("Money")), EXLGridError);
    money->SetValueClass(&TXLCDouble::Class());
    money->SetFormat(QStringLiteral("#,##0.00"));
    money->SetHorzAlign(THorzAlign::haRight);

    TXLCell *d = sheet.PutCell(0, 0, &TXLCDouble::Class());
    TXLCell *i = sheet.PutCell(1, 0, &TXLCInteger::Class());
    d->SetStyle(money);
    i->SetStyle(money);
    EXPECT_EQ(d->Format(), QStringLiteral("#,##0.00"));
    EXPECT_EQ(i->Format(), QStringLiteral("0")); // another value class keeps its own format
    EXPECT_EQ(d->HorzAlign(), THorzAlign::haRight);
    money->SetColor(clRed);
    EXPECT_EQ(d->Color(), clRed);

    // The style already gives this alignment, so it does not become the cell's own; without the
    // style the base value returns.
    d->SetHorzAlign(THorzAlign::haRight);
    d->SetStyle(nullptr);
    EXPECT_EQ(d->HorzAlign(), THorzAlign::haLeft);
    EXPECT_FALSE(d->Props().Contains(TXLProp::prLayout));

    TXLStyler other;
    TXLStyle *foreign = other.Add(QStringLiteral("X"));
    EXPECT_THROW(d->SetStyle(foreign), EXLGridError);

    // Deleting a style also detaches the cells that use it.
    styler.Delete(0);
    EXPECT_EQ(i->Style(), nullptr);
    EXPECT_EQ(i->HorzAlign(), THorzAlign::haLeft);
}

TEST(Formatting, BaseStyleChangesReachTheirSectionsOnly)
{
    TXLSheet sheet;
    sheet.BaseClientStyle().SetColor(clRed);
    EXPECT_EQ(sheet.GetCell(0, 0)->Color(), clRed);
    EXPECT_EQ(sheet.GetCell(0, -1)->Color(), clBtnFace);
    sheet.BaseTitleStyle().SetHorzAlign(THorzAlign::haRight);
    EXPECT_EQ(sheet.GetCell(-1, 0)->HorzAlign(), THorzAlign::haRight);
    EXPECT_EQ(sheet.GetCell(1, 1)->HorzAlign(), THorzAlign::haLeft);
}
