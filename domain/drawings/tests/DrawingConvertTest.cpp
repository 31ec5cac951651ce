/*
 * Checks the byte string in which a drawing is stored, mostly by encoding a drawing built in
 * memory, decoding the bytes and comparing both ends. Some tests cut or change single bytes to
 * reach the reader's errors. Encoding drops points that decoding can work out again, so a decoded
 * drawing may hold more points than its source; the stable measure is that encoding it again gives
 * the same bytes.
 */
#include "domain/drawings/CADFunc.h"
#include "domain/drawings/tests/CADPoints.h"
#include "domain/drawings/DrawingConvert.h"

#include <gtest/gtest.h>

#include <random>

namespace kv {
namespace {

using PT = TCAD_PointType;

using test::pt;
using test::table;

// Count is stored apart from the vector and has to agree with it, so it is set here for each
// drawing. Starting from InitializeCADPtr leaves the extents unset until a conversion fills them.
std::unique_ptr<TCAD_CADObjectsRec> drawingOf(std::vector<TCAD_CADObjectRec> objects)
{
    auto d = InitializeCADPtr();
    d->Objects = std::move(objects);
    d->Count = static_cast<std::int32_t>(d->Objects.size());
    return d;
}

TCAD_TxtRec text(TCAD_TextRefType ref, double size = 10)
{
    TCAD_TxtRec t;
    t.TextRef = ref;
    t.FontSize = size;
    t.FontName = QStringLiteral("Arial");
    return t;
}

// The pointer is not const because encoding updates the extents of the drawing it is given.
QByteArray encode(TCAD_CADObjectsRec *d)
{
    return TDrawingToStr(nullptr).Convert(d);
}

std::unique_ptr<TCAD_CADObjectsRec> decode(const QByteArray &s)
{
    return TDrawingToPtr(nullptr).Convert(s);
}

// The marker text returned when nothing was raised makes a missing error show up as an ordinary
// mismatch in EXPECT_EQ.
QString readError(const QByteArray &s)
{
    try {
        decode(s);
    } catch (const ECADException &e) {
        return e.Message();
    }
    return QStringLiteral("<no error>");
}

TEST(DrawingString, EmptyDrawingsAndTheSmallestObject)
{
    // A drawing without objects becomes an empty string, and an empty string decodes to a null
    // pointer, not to an empty drawing. Callers have to check for null.
    auto none = drawingOf({});
    EXPECT_TRUE(encode(none.get()).isEmpty());
    EXPECT_EQ(decode(QByteArray()), nullptr);

    auto one = drawingOf({TCAD_CADObjectRec()});
    const QByteArray s = encode(one.get());
    ASSERT_EQ(s.size(), 63);
    // The object count is a word at index 2, low byte first: 01 00 means 1. The 02 after it opens
    // the object, 03 follows at index 5, and 24 bytes later 04 stands at index 30. The last byte,
    // hexadecimal 63, is the closing 99.
    EXPECT_EQ(s.left(5), QByteArray::fromHex("0100010002"));
    EXPECT_EQ(s.at(5), 3);
    EXPECT_EQ(s.mid(30, 8), QByteArray::fromHex("0405000000000006"));
    EXPECT_EQ(s.at(38), 7);
    EXPECT_EQ(s.right(6), QByteArray::fromHex("000001081363"));

    // Ends right after 99: the next id reads as 0.
    auto back = decode(s);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Count, 1);
    // 100 is skipped at the top level.
    auto skipped = decode(QByteArray::fromHex("6400"));
    // Unlike the empty string, bytes that hold no object still give a drawing, with Count 0 and
    // the default quality.
    ASSERT_NE(skipped, nullptr);
    EXPECT_EQ(skipped->Count, 0);
    EXPECT_EQ(skipped->Quality, TCAD_QualityType::qlMeasured);
}

TEST(DrawingString, OutlinesAreWrittenReducedAndReadBackExpanded)
{
    TCAD_CADObjectRec o;
    // The second point is about 0.2 from the first and counts as a duplicate; the other three form
    // the half circle.
    o.Walls = table({pt(100, 0, PT::ptPlusWallStart), pt(100.2, 0.1), pt(0, 100), pt(-100, 0, PT::pt3PtArcEnd)});
    o.MinusWalls.push_back(table({pt(-10, 10, PT::ptMinusWallStart), pt(10, 10, PT::ptMinusWall),
                                  pt(10, 30, PT::ptMinusWall), pt(-10, 30, PT::ptMinusWall)}));
    o.Symbols.Count = 3;
    auto d = drawingOf({o});
    const QByteArray s = encode(d.get());
    // The duplicate is gone from the string only; the arc widened the drawing's extents.
    EXPECT_EQ(d->Objects[0].Walls.Count, 4);
    EXPECT_GT(d->MaxY, 99.0);
    // Symbols are stored as a count only: 0b, then 03 00 for 3, then 0c. This is why the count
    // comes back below while the symbol list stays empty.
    EXPECT_TRUE(s.contains(QByteArray::fromHex("0b03000c13")));

    auto back = decode(s);
    ASSERT_NE(back, nullptr);
    const TCAD_CADObjectRec &r = back->Objects[0];
    EXPECT_EQ(r.Walls.Count, 63); // S, 60 generated, M, E
    EXPECT_EQ(r.Symbols.Count, 3);
    EXPECT_TRUE(r.Symbols.Symbols.empty());
    // The half circle's polygon area, less the 20 x 20 square.
    EXPECT_NEAR(r.AreaBrutto, 1.5707, 1e-3);
    EXPECT_NEAR(r.AreaNetto, r.AreaBrutto - 0.04, 1e-12);
    EXPECT_NEAR(r.Circumference, CalcLength(r.Walls) + 0.8, 1e-12);
    EXPECT_NEAR(back->MaxX, 100, 1e-9);
    // The reread drawing writes the same string.
    EXPECT_EQ(encode(back.get()), s);
}

TEST(DrawingString, TextsKeepTheirRoundedSizeAndFullReference)
{
    TCAD_CADObjectRec o;
    o.Walls = table({pt(0, 0, PT::ptPlusWallStart), pt(100, 0), pt(100, 100)});
    o.Texts.Anchor = pt(50, 50, PT::ptTextAnchor);
    // 300 does not fit in one byte, so this reference survives only through the full references
    // written after the closing 99.
    o.Texts.Texts = {text(TCAD_TextRefType(300), 9.5), text(TCAD_TextRefType::trName)};
    o.Texts.Texts[0].FontName = QString::fromUtf8("Caf\xc3\xa9");
    o.Texts.Texts[0].FontStyle = {TFontStyle::fsBold, TFontStyle::fsStrikeOut};
    o.Texts.Count = 2;
    auto d = drawingOf({o});
    const QByteArray s = encode(d.get());
    // 99, then the explicit end and the two full references.
    EXPECT_EQ(s.right(6), QByteArray::fromHex("6300" "2c01" "0200"));
    // The name is stored as a length word, 4, and one byte per character; the accented letter is
    // the single byte e9, not its two UTF-8 bytes.
    EXPECT_TRUE(s.contains(QByteArray("\x04\x00" "Caf\xe9", 6)));

    auto back = decode(s);
    ASSERT_NE(back, nullptr);
    const TCAD_TxtRec &t = back->Objects[0].Texts.Texts[0];
    // The size is stored as a whole number, so 9.5 comes back as 10.
    EXPECT_EQ(t.FontSize, 10.0);
    EXPECT_EQ(t.TextRef, TCAD_TextRefType(300));
    EXPECT_EQ(t.FontName, QString::fromUtf8("Caf\xc3\xa9"));
    EXPECT_EQ(t.FontStyle, (TFontStyles{TFontStyle::fsBold, TFontStyle::fsStrikeOut}));
    // A reader of the byte form alone sees the low byte.
    auto byteForm = decode(s.left(s.size() - 5));
    EXPECT_EQ(byteForm->Objects[0].Texts.Texts[0].TextRef, TCAD_TextRefType(300 & 0xFF));

    // A drawing without texts has no extension.
    TCAD_CADObjectRec plain;
    auto p = drawingOf({plain});
    EXPECT_EQ(encode(p.get()).back(), char(99));
}

TEST(DrawingString, ReaderErrors)
{
    auto d = drawingOf({TCAD_CADObjectRec()});
    const QByteArray s = encode(d.get());
    const QByteArray cutInReal = s.left(10);
    // The cut falls inside the first real number, which starts at index 6. The number in the
    // message equals the length of the input, 10 here and 9 in the count test below.
    EXPECT_EQ(readError(cutInReal), QStringLiteral("Error in ReadAsRealSize=[10]"));
    // Without its last two bytes the string ends where another id is due. The missing id reads as
    // 0 and fails the check.
    EXPECT_EQ(readError(s.left(s.size() - 2)), QStringLiteral("Error in CheckID!"));
    EXPECT_EQ(readError(QByteArray::fromHex("01")), QStringLiteral("Error in ReadAsWord"));
    EXPECT_EQ(readError(QByteArray::fromHex("07")), QStringLiteral("Error in CheckID!"));
    // The reader is a named object here so that LastID can still be asked after the exception; it
    // is 255 then, not the 05 of the input.
    TDrawingToPtr reader(nullptr);
    EXPECT_THROW(reader.Convert(QByteArray::fromHex("05")), ECADException);
    EXPECT_EQ(reader.LastID(), 255);
}

TEST(DrawingString, CountsAreCheckedAgainstTheBytes)
{
    // A header promising 65535 objects and a table of 65535 points, with nothing behind them.
    EXPECT_EQ(readError(QByteArray::fromHex("0100ffff0205" "00ffff")), QStringLiteral("Error in ReadAsRealSize=[9]"));
    // More object records than the header says grow the array.
    auto two = drawingOf({TCAD_CADObjectRec(), TCAD_CADObjectRec()});
    QByteArray s = encode(two.get());
    // Index 2 is the low byte of the object count, so this turns 2 into 1 while both records stay
    // in the string.
    s[2] = 1;
    auto back = decode(s);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Count, 2);
    // Fewer records leave an empty entry.
    s[2] = 3;
    back = decode(s);
    EXPECT_EQ(back->Count, 3);
}

TEST(DrawingString, WhatDoesNotFitRaisesInsteadOfWrapping)
{
    TCAD_CADObjectRec o;
    // Counts are stored as words, which end at 65 535. Cut down to 16 bits, 70 000 would become
    // 4464 and the reader would lose its place; the length of a font name has the same limit.
    o.Walls.Points.resize(70000);
    for (int i = 0; i < 70000; ++i)
        o.Walls.Points[i] = pt(i, i % 2);
    o.Walls.Count = 70000;
    auto d = drawingOf({o});
    EXPECT_THROW(encode(d.get()), ECADException);

    TCAD_CADObjectRec named;
    named.Texts.Texts = {text(TCAD_TextRefType::trIndex)};
    named.Texts.Texts[0].FontName = QString(70000, QLatin1Char('x'));
    named.Texts.Count = 1;
    auto n = drawingOf({named});
    EXPECT_THROW(encode(n.get()), ECADException);
}

TEST(DrawingString, RandomDrawingsEncodeDecodeEncodeToTheSameBytes)
{
    // The fixed seed repeats the same number sequence in each run. The order in which arguments of
    // one call are evaluated is up to the compiler, so pt(coord(), coord()) may still give other
    // drawings elsewhere.
    std::mt19937 rng(20261215);
    // Quarters are exact in binary, so coordinates between -25 000 and 25 000 carry no rounding of
    // their own into the comparison.
    auto coord = [&] { return std::uniform_int_distribution<int>(-100000, 100000)(rng) / 4.0; };
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    for (int round = 0; round < 40; ++round) {
        std::vector<TCAD_CADObjectRec> objects(1 + pick(4));
        for (TCAD_CADObjectRec &o : objects) {
            o.StretchRotate = {coord(), coord(), coord()};
            // 0 to 7 points, so empty outlines occur too. After the start point about one in four
            // is an arc end, even where too few points precede it for an arc.
            const int n = pick(8);
            for (int i = 0; i < n; ++i)
                o.Walls.Points.push_back(pt(coord(), coord(), i == 0 ? PT::ptPlusWallStart
                                                              : (pick(4) == 0 ? PT::pt3PtArcEnd : PT::ptPlusWall)));
            o.Walls.Count = n;
            o.Walls.Layer = pick(256);
            for (int m = pick(3); m > 0; --m)
                o.MinusWalls.push_back(table({pt(coord(), coord(), PT::ptMinusWallStart), pt(coord(), coord(), PT::ptMinusWall),
                                              pt(coord(), coord(), PT::ptMinusWall)}));
            for (int l = pick(3); l > 0; --l)
                o.Lines.push_back(table({pt(coord(), coord(), PT::ptLineStart), pt(coord(), coord(), PT::ptLine)}, pick(256)));
            o.Texts.Anchor = pt(coord(), coord(), PT::ptTextAnchor);
            o.Texts.Flag = pick(2);
            for (int t = pick(4); t > 0; --t) {
                // References run to 321, beyond one byte, so that the full references at the end
                // of the string are needed. Sizes are whole numbers.
                TCAD_TxtRec x = text(TCAD_TextRefType(pick(322)), pick(40));
                x.Pos = pt(coord(), coord(), PT::ptText);
                x.Color = static_cast<TColor>(rng());
                x.FontStyle = TFontStyles::FromBits(pick(16));
                x.Frame = {static_cast<TColor>(rng()), TBrushStyle(pick(8)), static_cast<TColor>(rng()),
                           static_cast<std::uint8_t>(pick(256)), TCAD_FrameStyle(pick(2))};
                o.Texts.Texts.push_back(x);
            }
            o.Texts.Count = static_cast<std::int32_t>(o.Texts.Texts.size());
            o.Symbols.Count = pick(3);
        }
        auto d = drawingOf(std::move(objects));
        d->Quality = TCAD_QualityType(pick(2));
        const QByteArray first = encode(d.get());
        auto back = decode(first);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->Quality, d->Quality);
        // Bytes are compared and not the drawings, because the decoded one contains expanded arcs
        // that its source does not have.
        EXPECT_EQ(encode(back.get()), first) << "round " << round;
    }
}

} // namespace
} // namespace kv
