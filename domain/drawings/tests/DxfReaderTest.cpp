/*
 * Runs whole DXF inputs through TDxfReader and checks the header values, tables and entities it
 * leaves in a TListHolder. The input is either a fixture from the fuzz corpus or a few lines given
 * in the test; both helpers return the reader together with its holder, as the results are spread
 * over the two. Many checks address entities by position, so the expected order of a fixture's
 * components is part of each test. The decoding of text codes is tested by itself, without a
 * reader.
 */
#include "platform/tests/support/TestPaths.h"
#include "domain/drawings/DxfReader.h"
#include "domain/helpers/ShellHelpers.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>

namespace kv {
namespace {

using E = TCAD_EntityTypes;

// The holder must be declared first: the reader is built on it, and members are made in order of
// declaration and destroyed in reverse.
struct Parsed {
    TListHolder holder;
    TDxfReader reader{holder};
};

std::unique_ptr<Parsed> parseFile(const char *name)
{
    auto p = std::make_unique<Parsed>();
    QFile file(kv::test::SourcePath(QStringLiteral("domain/drawings/fuzz/corpus/dxf/")) + QLatin1String(name));
    // The ASSERT macros return without a value and cannot be used in a function that returns one.
    // A failed open is therefore recorded here and the calling test still goes on.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    p->reader.Parse(file);
    return p;
}

std::unique_ptr<Parsed> parseText(const QByteArray &text)
{
    auto p = std::make_unique<Parsed>();
    QBuffer buffer;
    // QBuffer accepts new data only while it is closed, so setData() comes before open(). What
    // Parse() throws passes on to the caller.
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    p->reader.Parse(buffer);
    return p;
}

TEST(DxfReader, TablesLayersAndEntities)
{
    auto p = parseFile("r12-entities.dxf");
    const TListHolder &h = p->holder;
    EXPECT_EQ(p->reader.MeasureUnit, TCAD_DxfUnitsType::DxfMeters);
    EXPECT_EQ(p->reader.ExtMin, (TCAD_XYRec{-5, -6}));
    EXPECT_EQ(p->reader.ExtMax, (TCAD_XYRec{1000, 500}));

    ASSERT_EQ(h.LTypeTable.GetCount(), 2);
    EXPECT_EQ(h.LTypeTable.GetItems(1)->LN, "DASHED");
    // In the tables LID counts from 1, so the entry at index 1 has LID 2. In entities LID and LTID
    // are zero-based indexes into these tables: the first line below has LTID 1 and means DASHED.
    EXPECT_EQ(h.LTypeTable.GetItems(1)->LID, 2);
    // The stray line's layer "NOWHERE" is appended.
    ASSERT_EQ(h.LayersTable.GetCount(), 4);
    auto *walls = h.LayersTable.Item<TLayer>(1);
    ASSERT_NE(walls, nullptr);
    EXPECT_EQ(walls->LN, "WALLS");
    EXPECT_EQ(walls->LID, 2);
    // Handles are read as hexadecimal numbers.
    EXPECT_EQ(walls->H, 0x1A);
    EXPECT_EQ(walls->Color, AutoCADToColor(1));
    EXPECT_TRUE(walls->Status);
    // One closed POLYLINE and one closed LWPOLYLINE are drawn on it.
    EXPECT_EQ(walls->LTID, 2);
    auto *doors = h.LayersTable.Item<TLayer>(2);
    EXPECT_FALSE(doors->Status); // frozen and switched off
    // ColorNo keeps the minus sign that marks a layer switched off, while Color is made from the
    // number without it, here 5.
    EXPECT_EQ(doors->ColorNo, -5);
    EXPECT_EQ(doors->Color, AutoCADToColor(5));
    EXPECT_EQ(doors->PlottingFlag, 1);

    const TCADList &e = h.EntitiesTable;
    // An old-style polyline takes several rows, here 2 to 6: POLYLINE, three VERTEX and SEQEND.
    // The LWPOLYLINE at row 7 holds its vertices inside itself. The positions used below follow
    // from this.
    const std::vector<E> kinds = {E::E_LINE,   E::E_LINE,   E::E_POLYLINE, E::E_VERTEX, E::E_VERTEX,
                                  E::E_VERTEX, E::E_SEQEND, E::E_LWPOLYLINE, E::E_ARC,  E::E_CIRCLE,
                                  E::E_TEXT,   E::E_MTEXT,  E::E_POINT,  E::E_ELLIPSE};
    // Fatal on purpose, since the checks below reach into the list by fixed positions.
    ASSERT_EQ(e.GetCount(), int(kinds.size()));
    for (int i = 0; i < e.GetCount(); ++i)
        EXPECT_EQ(e.GetItems(i)->Kind, kinds[std::size_t(i)]) << i;

    auto *line = e.Item<TLine>(0);
    EXPECT_EQ(line->LID, 1);
    EXPECT_EQ(line->LTID, 1);
    EXPECT_EQ(line->H, 0x2F);
    EXPECT_EQ(line->X2, 1000);
    auto *stray = e.Item<TLine>(1);
    EXPECT_EQ(stray->LID, 3);
    // 65535 lies far outside the two-entry line type table, so code that uses LTID as an index has
    // to check its range first.
    EXPECT_EQ(stray->LTID, 65535);
    EXPECT_EQ((std::array<double, 4>{stray->X1, stray->Y1, stray->X2, stray->Y2}),
              (std::array<double, 4>{1.5, 2.5, 3.5, 4.5}));
    EXPECT_EQ(e.Item<TVertex>(4)->Krum, 0.5);

    auto *lw = e.Item<TLWPolyline>(7);
    ASSERT_EQ(lw->Vertices.Count(), 4);
    EXPECT_EQ(lw->NoOfVertices, 4);
    EXPECT_EQ(lw->Vertices.GetItems(1).Krum, 1.0);
    EXPECT_EQ(lw->Vertices.GetItems(2).X1, 50);
    EXPECT_EQ(lw->Vertices.GetItems(2).Y1, 50);

    auto *arc = e.Item<TArc>(8);
    EXPECT_EQ(arc->X1, -10);
    EXPECT_EQ(arc->Y1, 0);
    EXPECT_EQ(arc->StAng, 90);
    EXPECT_EQ(arc->EndAng, 180);
    EXPECT_EQ(e.Item<TCircle>(9)->Radius, 7.5);

    auto *text = e.Item<TText>(10);
    EXPECT_EQ(text->T, QString(QChar(176)) + " C");
    EXPECT_EQ(text->H, 0xA0);
    EXPECT_EQ(text->TextStyleName, "STANDARD");
    auto *mtext = e.Item<TMText>(11);
    // Values are trimmed on the right, but not the leading chunks of a long text.
    EXPECT_EQ(mtext->T, QString::fromUtf8("Caf\xc3\xa9 \xe2\x94\x80 end"));
    EXPECT_EQ(mtext->Rotate, 90);
    EXPECT_EQ(e.Item<TPoint_dxf>(12)->Thickness, 2);
    EXPECT_EQ(e.Item<TEllipse>(13)->Ratio, 0.5);
}

TEST(DxfReader, BlocksAndInserts)
{
    auto p = parseFile("blocks-inserts.dxf");
    EXPECT_EQ(p->reader.MeasureUnit, TCAD_DxfUnitsType::DxfMilimeters);
    const TCADList &b = p->holder.BlocksTable;
    // The table is one flat list: each block is its BLOCK row, its entities and its ENDBLK row.
    // DOOR fills rows 0 to 3 and the second block rows 4 to 6.
    ASSERT_EQ(b.GetCount(), 7);
    EXPECT_EQ(b.Item<TBlock>(0)->LN, "DOOR");
    EXPECT_EQ(b.Item<TBlock>(0)->X1, 1);
    auto *inner = b.Item<TInsert_2>(5);
    ASSERT_NE(inner, nullptr);
    // BlockStRow and BlockEndRow are the rows of the BLOCK and ENDBLK that the insert refers to,
    // both included. This insert stands inside the second block and points to the first.
    EXPECT_EQ(inner->BlockStRow, 0);
    EXPECT_EQ(inner->BlockEndRow, 3);

    const TCADList &e = p->holder.EntitiesTable;
    ASSERT_EQ(e.GetCount(), 3);
    auto *door = e.Item<TInsert_2>(0);
    EXPECT_EQ(door->BlockStRow, 0);
    EXPECT_EQ(door->BlockEndRow, 3);
    EXPECT_EQ(door->ScaleX, 2);
    EXPECT_EQ(door->ScaleY, 1);
    EXPECT_EQ(door->Rotate, 30);
    auto *ghost = e.Item<TInsert_2>(1);
    // -1 in both fields means that no block was found for the name, so test for it before using
    // them as rows.
    EXPECT_EQ(ghost->BlockStRow, -1);
    EXPECT_EQ(ghost->BlockEndRow, -1);
    auto *mirrored = e.Item<TInsert_2>(2);
    EXPECT_EQ(mirrored->BlockStRow, 4);
    EXPECT_EQ(mirrored->BlockEndRow, 6);
    EXPECT_EQ(mirrored->X1, -5);
    EXPECT_EQ(mirrored->ScaleX, -1);
    EXPECT_EQ(mirrored->Rotate, -10);
}

TEST(DxfReader, OddInputIsSkippedNotTrusted)
{
    auto p = parseFile("odd-lines.dxf");
    EXPECT_EQ(p->reader.MeasureUnit, TCAD_DxfUnitsType::DxfInches); // $INSUNITS 0 leaves it to $MEASUREMENT
    const TCADList &e = p->holder.EntitiesTable;
    // The hidden and the paper-space line make nothing.
    ASSERT_EQ(e.GetCount(), 6);
    auto *three = e.Item<TLWPolyline>(0);
    ASSERT_EQ(three->Vertices.Count(), 3);
    EXPECT_EQ(three->Vertices.GetItems(2).X1, 4); // the fourth vertex overwrote the third
    // A closed polyline on an undeclared layer is counted on the layer appended for it; the huge
    // count is not trusted.
    EXPECT_EQ(e.Item<TLWPolyline>(1)->LID, 1);
    EXPECT_EQ(p->holder.LayersTable.GetItems(1)->LTID, 1);
    EXPECT_EQ(e.Item<TLWPolyline>(2)->Vertices.Count(), 1);
    EXPECT_EQ(p->holder.LayersTable.GetItems(0)->LTID, 1);
    // Inside an embedded object nothing is read; values that do not convert are not stored.
    EXPECT_EQ(e.Item<TLine>(3)->X1, 0);
    auto *bad = e.Item<TLine>(4);
    // A bad number costs only itself: X1 and Y1 keep their initial 0, while X2 of the same line is
    // still read.
    EXPECT_EQ(bad->X1, 0);
    EXPECT_EQ(bad->Y1, 0);
    EXPECT_EQ(bad->X2, 2);
    EXPECT_EQ(e.GetItems(5)->Kind, E::E_MLINE);
}

TEST(DxfReader, HeaderLookaheadAndLineEnds)
{
    // A variable without its value does not swallow the next section.
    auto p = parseText("0\nSECTION\n2\nHEADER\n9\n$EXTMIN\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\n1\n"
                       "20\n2\n0\nEOF");
    // Where the value of $EXTMIN should be, the reader meets code 0 and has to leave that pair for
    // the main loop. If it used up the ENDSEC, the sections after it would be misread and the
    // point lost.
    ASSERT_EQ(p->holder.EntitiesTable.GetCount(), 1);
    EXPECT_EQ(p->holder.EntitiesTable.Item<TPoint_dxf>(0)->X1, 1);
    EXPECT_EQ(p->reader.ExtMin, (TCAD_XYRec{0, 0}));

    // Unlike a bad coordinate, a handle that is not hexadecimal stops the whole parse with an
    // exception.
    EXPECT_THROW(parseText("0\nSECTION\n2\nENTITIES\n0\nLINE\n5\nZZ\n0\nEOF\n"), EConvertError);
}

TEST(DxfReader, AGridOfInsertsTakesBoundedMemoryWhateverItsCounts)
{
    // 30 000 x 30 000 copies from a few bytes: the file's copies are bounded, the rest is read on.
    auto p = parseText("0\nSECTION\n2\nENTITIES\n0\nINSERT\n2\nTILE\n70\n30000\n71\n30000\n44\n1\n45\n1\n"
                       "0\nINSERT\n2\nTILE\n70\n2\n0\nLINE\n8\n0\n10\n7\n0\nENDSEC\n0\nEOF\n");
    const TCADList &e = p->holder.EntitiesTable;
    // Row 0 is the first insert, rows 1 to 65536 are its copies, row 65537 is the second insert
    // and row 65538 the line. The second insert asks for two columns but gets no copy, because the
    // bound counts for the whole file and is already used up.
    ASSERT_EQ(e.GetCount(), 1 + 65536 + 1 + 1);
    // Copies fill one row of the grid after another at spacing 1, so number k stands in column k %
    // 30000 and row k / 30000: 65535 gives X 5535 and Y 2.
    EXPECT_EQ(e.Item<TInsert_2>(65535)->X1, 65535 % 30000);
    EXPECT_EQ(e.Item<TInsert_2>(65535)->Y1, 65535 / 30000);
    EXPECT_EQ(e.Item<TLine>(65538)->X1, 7);
}

TEST(DxfReader, TextEscapes)
{
    // Codes that do not fit stay as typed: a number needs three digits, with 159 and 256 already
    // out of range, and \U+ needs a capital U, four hexadecimal digits and no surrogate. The
    // letters work in either case; u, o and k only switch a style and vanish. In "%%%%%176" the
    // first three signs give "%", and the remaining "%%176" gives the degree sign.
    const struct {
        // Bytes, not a QString, because the encoding is tested too: valid UTF-8 is taken as such,
        // and otherwise single bytes are read as in Windows-1252, where 0x80 is the euro sign.
        QByteArray raw;
        QString text;
    } cases[] = {
        {"%%176", QString(QChar(176))},
        {"a%%160b%%255", QStringLiteral("a") + QChar(160) + "b" + QChar(255)},
        {"%%159 %%256 %%x %%17 %%", "%%159 %%256 %%x %%17 %%"},
        {"%%c100", QString::fromUtf8("\xc3\x98" "100")},
        {"%%d%%C%%P%%D%%%", QString::fromUtf8("\xc2\xb0\xc3\x98\xc2\xb1\xc2\xb0%")},
        {"%%uunder%%U %%oover%%k%%K", "under over"},
        // One pass from the left: what a code gives is not read again.
        {"%%%%176", "%%176"},
        {"%%%%%176", QStringLiteral("%") + QChar(176)},
        {"\\U+0025%176", "%%176"},
        {"\\U+00E9", QString(QChar(0xE9))},
        {"\\U+00e9\\U+0041\\U+20AC\\U+03a9", QString(QChar(0xE9)) + "A" + QChar(0x20AC) + QChar(0x3A9)},
        {"\\U+2500\\U+2502\\U+2588\\U+2591\\U+2501", QString::fromUtf8("\xe2\x94\x80\xe2\x94\x82\xe2\x96\x88\xe2\x96\x91\xe2\x94\x81")},
        {"\\U+D800 \\U+00G0 \\u+00E9 \\U+00E", "\\U+D800 \\U+00G0 \\u+00E9 \\U+00E"},
        {"caf\xc3\xa9", QString::fromUtf8("caf\xc3\xa9")},
        {"caf\xe9", QString::fromUtf8("caf\xc3\xa9")},
        {"\x80", QString(QChar(0x20AC))},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DecodeDxfText(c.raw), c.text) << c.raw.toStdString();
}

} // namespace
} // namespace kv
