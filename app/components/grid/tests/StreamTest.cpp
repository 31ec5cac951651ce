/*
 * Checks the binary form of sheets and stylers in two layers: the bare data block from WriteData
 * and WriteStyles, and the component stream that wraps it with named properties. Output is
 * compared with golden files and with records assembled by hand, then read into a fresh object and
 * written again. Other tests cut or overwrite bytes at computed offsets and check what a failed
 * read leaves behind. Styles are stored apart from the sheet, so a styler has to be filled and
 * attached before the sheet's cells are read.
 */
#include "platform/tests/support/TestPaths.h"
#include "app/components/grid/XLCells.h"
#include "platform/rtl/DateUtils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kv;

namespace {

// Yields an empty array when the file cannot be opened, so a missing golden file shows up as a
// difference in ExpectGolden.
QByteArray Golden(const QString &name)
{
    QFile f(kv::test::SourcePath(QStringLiteral("app/components/grid/tests/data/")) + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Counts the sections a sheet asks to redraw.
struct RecordingView : IXLSheetUser {
    int Sectors = 0;
    void InvalidateRect(TXLSector, const TXLRect &, bool) override {}
    // The comparison adds 1 for the client section and 0 for any other.
    void InvalidateSector(TXLSector sector) override { Sectors += sector == TXLSector::sClient; }
    void InvalidateAll() override {}
    void PrintAreaChanged() override {}
    void SelectionChanged(TXLSector) override {}
    void LinesChanged(TSet<TXLAxis>) override {}
    void LineSizeChanged(TXLAxis, bool, int) override {}
    void SectorChanged(TXLSector, const TXLRect &) override {}
    void SheetDestroying() override {}
    void EditedCellChanged(TXLCell *) override {}
    void UnionsChanged(bool) override {}
};

// Compares with a golden file; on a difference the actual bytes are left beside the test binary.
void ExpectGolden(const QByteArray &actual, const QString &name)
{
    const QByteArray expected = Golden(name);
    if (actual != expected) {
        QFile out(QDir::temp().filePath(name + QStringLiteral(".actual")));
        if (out.open(QIODevice::WriteOnly))
            out.write(actual);
        // Records the failure without leaving the test, so the checks after the comparison still
        // run.
        ADD_FAILURE() << name.toStdString() << " differs; actual bytes in " << out.fileName().toStdString();
    }
}

// Encodes a number with the writer the sheets use. It takes four bytes, low byte first, and the
// hand-made records and offsets below rely on that width.
QByteArray Int(std::int32_t v)
{
    TXLWriter w;
    WriteInteger(w, v);
    return w.Data();
}

// A sheet with unions, borders, a styler style and cells of several classes.
void FillRich(TXLSheet &sheet, TXLStyler &styler)
{
    // The styler belongs to the caller, who declares it before the sheet so that it outlives the
    // sheet. It is attached before any cell is given one of its styles.
    sheet.SetStyler(&styler);
    TXLStyle *bold = styler.Add(QStringLiteral("Bold"));
    TXLFont f;
    f.Style = 1;
    f.Height = -13;
    bold->SetFont(f);
    bold->SetColor(clRed);
    // The counts come first because a size set for a line beyond the count is ignored.
    sheet.SetColCount(8);
    sheet.SetRowCount(12);
    sheet.SetLineSize(1, TXLAxis::sRows, 30);
    sheet.SetLineSize(-1, TXLAxis::sCols, 80);
    sheet.SetCellValue(0, -1, QStringLiteral("Room"));
    sheet.SetCellValue(-1, 0, QStringLiteral("1"));
    sheet.Section(TXLSector::sClient)->Merge({0, 0, 3, 1});
    sheet.SetCellValue(0, 0, QStringLiteral("Ground floor"));
    sheet.GetCell(0, 0)->SetStyle(bold);
    sheet.GetCell(0, 0)->SetHint(QStringLiteral("merged"));
    sheet.GetCell(1, 2)->SetSides({TXLSide::sLeft, TXLSide::sBottom});
    sheet.PutCell(1, 3, &TXLCBoolean::Class())->SetAsBoolean(true);
    sheet.PutCell(2, 3, &TXLCCurrency::Class())->SetAsCurrencyRaw(1234567);
    TXLCell *date = sheet.PutCell(3, 3, &TXLCDateTime::Class());
    date->SetAsDateTime(EncodeDateTime(2010, 12, 24, 17, 30, 0, 0));
    date->SetFormat(QStringLiteral("DD.MM.YYYY h:nn"));
    TXLCell *d = sheet.PutCell(4, 3, &TXLCDouble::Class());
    d->SetAsFloat(0.125);
    d->SetFormat(QStringLiteral("0.###%")); // not in the list: written as text
    d->SetHorzAlign(THorzAlign::haRight);
    auto *strings = static_cast<TXLCStrings *>(sheet.PutCell(5, 3, &TXLCStrings::Class()));
    strings->SetLines({QStringLiteral("a"), QStringLiteral("b")});
    // For a string list the integer value selects the line: index 1 shows the second one, b, which
    // the round trip checks.
    strings->SetAsInteger(1);
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::blue);
    static_cast<TXLCPicture *>(sheet.PutCell(6, 3, &TXLCPicture::Class()))->SetImage(image);
    sheet.PutCell(7, 3, &TXLCUrl::Class())->SetAsString(QStringLiteral("https://example.org"));
}

} // namespace

TEST(GridStream, DefaultSheetGolden)
{
    TXLSheet sheet;
    const QByteArray data = sheet.WriteData();
    ExpectGolden(data, QStringLiteral("default.xlg"));
    // The fields spelt out: signature, client base style record.
    EXPECT_EQ(data.left(4), QByteArray("XLG\x16", 4));
    EXPECT_EQ(data.mid(8, 2), QByteArray("\xff\x03", 2));
    // The font record starts at offset 10, after the signature (4), the record size (4) and two
    // more bytes. Its name is preceded by its length, here 5.
    const QByteArray font = Int(5) + "Arial" + Int(1) + Int(0) + Int(-11) + Int(std::int32_t(0x80000008u));
    EXPECT_EQ(data.mid(10, font.size()), font);
    const QByteArray control = Int(946) + Int(0) + Int(0);
    EXPECT_EQ(data.mid(10 + font.size(), 12), control);
    QByteArray values;
    for (int i = 0; i < 8; ++i)
        values += Int(0);
    values += Int(clWindow) + Int(0) + Int(0) + Int(0x02100000) + Int(clRed) + Int(clBtnFace);
    // The values start at 10 + 25 + 12 = 47, where 25 is the length of the font record. Fourteen
    // integers follow, eight of them zero at the front.
    EXPECT_EQ(data.mid(22 + font.size(), values.size()), values);
    // The record size includes its own four bytes: 4 + 2 + 25 + 12 + 48 + 8 = 99. The next style
    // record therefore begins at 4 + 99 = 103.
    const int clientSize = 4 + 2 + int(font.size()) + 12 + 48 + 8;
    EXPECT_EQ(data.mid(4, 4), Int(clientSize));
    // Skips to the twelfth integer in the values of the second record (11 * 4 = 44 bytes in). At
    // this place the first record holds 0x02100000, so the two base styles differ here.
    EXPECT_EQ(data.mid(4 + clientSize + 4 + 2 + font.size() + 12 + 44, 4), Int(0x00220000));
    EXPECT_EQ(data.right(17), QByteArray(1, '\0') + Int(0) + Int(0) + Int(0) + Int(0));
    // Writing the data does not mark the sheet as changed.
    EXPECT_FALSE(sheet.Modified());
}

TEST(GridStream, ColumnWidthAndIntegerCellGolden)
{
    TXLSheet sized;
    sized.SetLineSize(2, TXLAxis::sCols, 100);
    const QByteArray a = sized.WriteData();
    ExpectGolden(a, QStringLiteral("colwidth.xlg"));
    // Sixteen integers, one per line, each holding the difference from the default size. Column 2
    // sits at byte 8, and its width of 100 is stored as 100 - 60 = 40.
    QByteArray items(64, '\0');
    items.replace(8, 4, Int(40));
    EXPECT_TRUE(a.contains(QByteArray(1, '\x04') + QByteArray(1, '\0') + Int(5) + Int(1) + Int(0) + items));

    TXLSheet sheet;
    sheet.PutCell(3, 7, &TXLCInteger::Class())->SetAsInteger(42);
    const QByteArray b = sheet.WriteData();
    ExpectGolden(b, QStringLiteral("integer.xlg"));
    // The cell record in order: row 7, column 3, class code, size, two bytes of properties and the
    // value. The size of 10 covers itself (4), the properties (2) and the value (4). Two closing
    // -1 entries follow.
    const QByteArray cell = Int(7) + Int(3) + Int(1033) + Int(10) + QByteArray("\x00\x01", 2) + Int(42) + Int(-1) + Int(-1);
    EXPECT_TRUE(b.endsWith(Int(2) + cell)); // SectionFlags: cells follow

    TXLSheet read;
    read.ReadData(b);
    ASSERT_NE(read.FindCell(3, 7), nullptr); // beyond the row count, still read
    EXPECT_EQ(read.FindCell(3, 7)->AsInteger(), 42);
}

TEST(GridStream, RichSheetRoundTripsToTheSameBytes)
{
    TXLStyler styler;
    TXLSheet sheet;
    FillRich(sheet, styler);
    const QByteArray data = sheet.WriteData();
    ExpectGolden(data, QStringLiteral("rich.xlg"));
    ExpectGolden(styler.WriteStyles(), QStringLiteral("rich.styles"));

    TXLStyler styler2;
    // Cells refer to styles by index, so the second styler must hold its styles, and be attached
    // to the copy, before the sheet data is read.
    styler2.ReadStyles(styler.WriteStyles());
    TXLSheet copy;
    copy.SetStyler(&styler2);
    // The data block does not set the counts. They have to match beforehand, or the stored line
    // sizes would not fit.
    copy.SetColCount(8);
    copy.SetRowCount(12);
    copy.ReadData(data);
    // Writing the copy again gives the strongest check: anything lost or altered by the read would
    // change the bytes.
    EXPECT_EQ(copy.WriteData(), data);
    EXPECT_FALSE(copy.Modified());
    EXPECT_EQ(copy.GetLineSize(1, TXLAxis::sRows), 30);
    EXPECT_EQ(copy.GetCell(2, 0), copy.GetCell(0, 0)); // the union
    // The style must come from the copy's own styler, not from the one the data was written with.
    EXPECT_EQ(copy.GetCell(0, 0)->Style(), styler2.Style(0));
    EXPECT_EQ(copy.GetCell(0, 0)->Font().Style, 1);
    EXPECT_EQ(copy.GetCell(0, 0)->Hint(), QStringLiteral("merged"));
    EXPECT_TRUE(copy.GetCell(1, 3)->AsBoolean());
    EXPECT_EQ(copy.GetCell(2, 3)->AsCurrencyRaw(), 1234567);
    // The value 0.125 shown as a percentage. This format was written as text, so the check also
    // proves that the text was read back.
    EXPECT_EQ(copy.GetCell(4, 3)->DisplayText(), QStringLiteral("12.5%"));
    EXPECT_EQ(copy.GetCell(4, 3)->HorzAlign(), THorzAlign::haRight);
    EXPECT_EQ(copy.GetCell(5, 3)->DisplayText(), QStringLiteral("b"));
    EXPECT_EQ(static_cast<TXLCPicture *>(copy.GetCell(6, 3))->Picture().NaturalSize(), QSize(4, 3));
    EXPECT_TRUE(copy.GetCell(1, 2)->Sides().Contains(TXLSide::sBottom));

    // Without a styler the style index resolves to no style.
    TXLSheet lone;
    lone.ReadData(data);
    EXPECT_EQ(lone.GetCell(0, 0)->Style(), nullptr);
    EXPECT_FALSE(lone.GetCell(0, 0)->Props().Contains(TXLProp::prBasedOn));
}

TEST(GridStream, ForeignSignature)
{
    TXLSheet sheet;
    sheet.SetCellValue(0, 0, QStringLiteral("x"));
    try {
        // Everything after the first four bytes is a valid sheet, so the signature alone causes
        // the error.
        sheet.ReadData(QByteArray("XLF\x16", 4) + TXLSheet().WriteData().mid(4));
        FAIL() << "no error";
    } catch (const EXLGridError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Unknown XLGrid Stream format!"));
    }
    // The cell set above is gone: a failed ReadData does not bring back the earlier content, and
    // the sheet does not count as modified.
    EXPECT_EQ(sheet.FindCell(0, 0), nullptr);
    EXPECT_FALSE(sheet.Modified());
}

TEST(GridStream, DamageInsideARecordIsSkippedOutsideItEndsTheRead)
{
    TXLSheet source;
    source.PutCell(0, 0, &TXLCInteger::Class())->SetAsInteger(1);
    source.PutCell(1, 0, &TXLCInteger::Class())->SetAsInteger(2);
    const QByteArray good = source.WriteData();
    // Marks the column field of the first cell, the anchor for all offsets below. Section flags
    // lie at -8, the row at -4, the class code at +4, the size at +8 and the properties at +12.
    const qsizetype first = good.indexOf(Int(0) + Int(1033)); // column 0, class code
    ASSERT_GT(first, 0);

    QByteArray unknownClass = good;
    // A cell of unknown class is passed over with the help of its size field, so the cell after it
    // is still read.
    unknownClass.replace(first + 4, 4, Int(4711));
    TXLSheet a;
    a.ReadData(unknownClass);
    EXPECT_EQ(a.FindCell(0, 0), nullptr);
    EXPECT_EQ(a.FindCell(1, 0)->AsInteger(), 2);

    QByteArray badProps = good; // a format index beyond the class's list, inside the record
    badProps.replace(first + 12, 2, QByteArray("\x02\x01", 2));
    TXLSheet b;
    b.ReadData(badProps);
    EXPECT_EQ(b.FindCell(1, 0)->AsInteger(), 2);

    // Each case overwrites four bytes of structure outside a cell's own content. The reader can
    // then no longer tell where the next record begins and has to give up.
    struct Case {
        const char *what;
        qsizetype at;
        QByteArray bytes;
    } cases[] = {
        {"size below 4", first + 8, Int(2)},
        {"size beyond the data", first + 8, Int(0x7fffffff)},
        {"row beyond the limit", first - 4, Int(0x7fffff00)},
        {"unknown section flags", first - 8, Int(0x10000)},
    };
    for (const Case &c : cases) {
        // Every case damages a new copy, so the errors do not add up.
        QByteArray bad = good;
        bad.replace(c.at, c.bytes.size(), c.bytes);
        TXLSheet sheet;
        EXPECT_THROW(sheet.ReadData(bad), EXLGridError) << c.what;
        EXPECT_FALSE(sheet.Modified());
        // The read brackets itself as an update. The bracket must be closed on the error path too,
        // or the sheet would stay silent from then on.
        EXPECT_FALSE(sheet.Updating());
    }
}

TEST(GridStream, EveryTruncationFailsCleanly)
{
    TXLStyler styler;
    TXLSheet sheet;
    FillRich(sheet, styler);
    const QByteArray data = sheet.WriteData();
    // Cuts the data at every third length. A shortened block may be read or refused, but an
    // exception of any other type would escape the handler and fail the test.
    for (qsizetype n = 0; n < data.size(); n += 3) {
        TXLSheet s;
        s.SetColCount(8);
        s.SetRowCount(12);
        try {
            s.ReadData(data.left(n));
        } catch (const EXLGridError &) {
        }
        EXPECT_FALSE(s.Updating());
    }
    const QByteArray styles = styler.WriteStyles();
    // Starts at one byte because an empty block is legitimate: it is what a styler without styles
    // writes.
    for (qsizetype n = 1; n < styles.size(); ++n) {
        TXLStyler s;
        EXPECT_THROW(s.ReadStyles(styles.left(n)), EXLGridError) << n;
    }
}

TEST(GridStream, StylesBlock)
{
    TXLStyler styler;
    EXPECT_TRUE(styler.WriteStyles().isEmpty());
    styler.Add(QStringLiteral("A"))->SetHorzAlign(THorzAlign::haCenter);
    styler.Add(QStringLiteral("B"));
    const QByteArray data = styler.WriteStyles();
    TXLStyler copy;
    copy.ReadStyles(data);
    ASSERT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.Style(0)->HorzAlign(), THorzAlign::haCenter);
    EXPECT_EQ(copy.WriteStyles(), data);

    QByteArray twice = data;
    // Finds the name B by its length prefix. The name itself begins four bytes later, and
    // replacing one letter by another keeps all lengths valid.
    const qsizetype b = twice.lastIndexOf(Int(1) + "B");
    twice.replace(b + 4, 1, "A");
    TXLStyler dup;
    try {
        dup.ReadStyles(twice);
        FAIL() << "no error";
    } catch (const EXLGridError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Style named A already exists!"));
    }
    // The style read before the duplicate remains. The component stream is stricter and leaves
    // none.
    EXPECT_EQ(dup.Count(), 1);
}

TEST(GridStream, SaveToFileWritesTheComponentStreamThatReadsBackTheSameXLData)
{
    QTemporaryDir dir;
    TXLSheet sheet;
    sheet.SetTitle(QStringLiteral("Plan"));
    sheet.SetColCount(30);
    sheet.SetPrintGridLines(true);
    sheet.SetLineSize(2, TXLAxis::sCols, 100);
    sheet.SetCellValue(0, 0, QStringLiteral("x"));
    sheet.SetCellValue(3, 7, 42);
    const QByteArray data = sheet.WriteData();
    // Set by hand so that the check after saving shows SaveToFile clearing the flag.
    sheet.SetModified(true);
    const QString file = dir.filePath(QStringLiteral("sheet.dfm"));
    sheet.SaveToFile(file);
    EXPECT_FALSE(sheet.Modified());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray stream = f.readAll();
    // The stream opens with its four-byte signature, then the class name preceded by its length of
    // 8: 4 + 1 + 8 = 13 bytes.
    ASSERT_TRUE(stream.startsWith(QByteArray("TPF0\x08TXLSheet", 13)));
    // The counts precede the block, so its lines fit when it is read.
    EXPECT_LT(stream.indexOf("\x08" "ColCount"), stream.indexOf("\x06" "XLData\x0A"));

    TXLSheet copy;
    ReadComponentStream(stream, copy);
    EXPECT_EQ(copy.Title(), QStringLiteral("Plan"));
    EXPECT_EQ(copy.ColCount(), 30);
    EXPECT_TRUE(copy.PrintGridLines());
    EXPECT_EQ(copy.WriteData(), data);
    EXPECT_EQ(copy.GetCellValue(3, 7).toInt(), 42);

    // From the start of the entry, the length byte (1), the name (6) and the type byte (1) are
    // skipped. The four-byte length of the block lies at offset 8.
    const qsizetype lengthAt = stream.indexOf("\x06" "XLData\x0A") + 8;
    auto withLength = [&](std::int32_t n) {
        QByteArray s = stream;
        s.replace(lengthAt, 4, QByteArray(reinterpret_cast<const char *>(&n), 4));
        return s;
    };
    QByteArray foreign = stream;
    foreign.replace(QByteArray("XLG\x16"), QByteArray("XLF\x16"));
    // A length one byte too long, a negative length and a foreign signature inside an otherwise
    // valid stream. Title and column count come before the block, so they may have been read
    // already when the error shows.
    for (const QByteArray &bad : {withLength(std::int32_t(data.size() + 1)), withLength(-4), foreign}) {
        TXLSheet target;
        target.SetTitle(QStringLiteral("Mine"));
        target.SetCellValue(1, 1, QStringLiteral("kept"));
        // Snapshot of the target. Unlike a bare ReadData, a failed component read has to leave
        // title, counts and cells as they were.
        const QByteArray before = target.WriteData();
        EXPECT_THROW(ReadComponentStream(bad, target), EReadError);
        EXPECT_EQ(target.Title(), QStringLiteral("Mine"));
        EXPECT_EQ(target.ColCount(), TXLSheet().ColCount());
        EXPECT_EQ(target.WriteData(), before);
    }
    // The directories do not exist, so the file cannot be created, and the failure arrives as the
    // grid's own error type.
    EXPECT_THROW(sheet.SaveToFile(dir.filePath(QStringLiteral("no/such/dir/x"))), EXLGridError);
}

TEST(GridStream, TheBackgroundTravelsAsItsDataBetweenTheTitleRowsAndReadOnly)
{
    TXLSheet plain;
    EXPECT_EQ(WriteComponentStream(plain).indexOf("Background"), -1); // no picture, no entry

    TXLSheet sheet;
    RecordingView view;
    sheet.Attach(&view);
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::green);
    sheet.SetBackground(image);
    // Setting the picture sends one redraw for the client section.
    EXPECT_EQ(view.Sectors, 1); // the client section redraws
    EXPECT_TRUE(sheet.Modified());
    sheet.SetReadOnly(true);
    const QByteArray stream = WriteComponentStream(sheet);
    // The literal is split after the length byte because B is a hexadecimal digit and would
    // otherwise be taken into the escape.
    const qsizetype at = stream.indexOf(QByteArray("\x0F" "Background.Data\x0A"));
    ASSERT_GT(at, stream.indexOf("TitleRows"));
    EXPECT_LT(at, stream.indexOf("ReadOnly"));
    // The platform picture's data: the graphic's class name, then the PNG.
    EXPECT_EQ(stream.mid(at + 21, 10), QByteArray("\x09TPngImage"));
    // The picture starts at 31: name length (1), name (15), type (1) and block length (4) make 21,
    // and the class name with its length byte takes 10 more.
    EXPECT_EQ(stream.mid(at + 31, 4), QByteArray("\x89PNG"));

    TXLSheet copy;
    ReadComponentStream(stream, copy);
    EXPECT_EQ(copy.Background()->Picture().Image().size(), QSize(3, 2));
    EXPECT_EQ(copy.Background()->Picture().Image().pixelColor(1, 1), QColor(Qt::green));

    QByteArray damaged = stream;
    // Overwrites the third byte of the picture, the N of its signature. Lengths and class name
    // stay valid, so only decoding the picture can fail.
    damaged[at + 33] = 'X'; // no PNG any more
    TXLSheet target;
    EXPECT_THROW(ReadComponentStream(damaged, target), EReadError);
    EXPECT_TRUE(target.Background()->Picture().IsEmpty());
    sheet.Detach(&view);
}

TEST(GridStream, StylerStoresItsStylesAsABinaryProperty)
{
    TXLStyler styler;
    EXPECT_EQ(WriteComponentStream(styler).indexOf("Styles"), -1); // no styles, no entry
    styler.Add(QStringLiteral("A"));
    styler.Add(QStringLiteral("B"));
    const QByteArray stream = WriteComponentStream(styler);
    TXLStyler copy;
    ReadComponentStream(stream, copy);
    EXPECT_EQ(copy.WriteStyles(), styler.WriteStyles());

    QByteArray twice = stream;
    // Renames the second style to A, matching it together with its four-byte length so that no
    // other B is hit.
    twice.replace(QByteArray("\x01\x00\x00\x00" "B", 5), QByteArray("\x01\x00\x00\x00" "A", 5));
    TXLStyler empty;
    EXPECT_THROW(ReadComponentStream(twice, empty), EReadError);
    EXPECT_EQ(empty.Count(), 0); // not even the first style stays
}

TEST(GridStream, SheetRefersToItsStylerByComponentName)
{
    TXLSheet plain;
    EXPECT_EQ(WriteComponentStream(plain).indexOf("Styler"), -1); // no styler, no entry

    TXLStyler styler;
    styler.SetName(QStringLiteral("XLStyler1"));
    TXLStyle *bold = styler.Add(QStringLiteral("Bold"));
    TXLSheet sheet;
    sheet.SetStyler(&styler);
    sheet.GetCell(1, 1)->SetStyle(bold);
    const QByteArray stream = WriteComponentStream(sheet);
    // The entry holds the name of the property, a type byte and the name of the component with its
    // length of 9. No style data is included.
    const qsizetype at = stream.indexOf(QByteArray("\x06Styler\x07\x09XLStyler1"));
    ASSERT_GT(at, stream.indexOf("PrintGridLines"));
    // The styler has to come before the counts, and so before the cell data, because the cells
    // look up their styles while being read.
    EXPECT_LT(at, stream.indexOf("ColCount"));

    TXLSheet copy;
    ReadComponentStream(stream, copy);
    // The reader finds the living styler by its name, so the copy shares that same object and its
    // cells point to the same styles.
    EXPECT_EQ(copy.Styler(), &styler);
    EXPECT_EQ(copy.FindCell(1, 1)->Style(), bold);

    // A name no live styler carries leaves the sheet without one, and its cells without styles.
    styler.SetName(QStringLiteral("Other"));
    TXLSheet orphan;
    ReadComponentStream(stream, orphan);
    EXPECT_EQ(orphan.Styler(), nullptr);
    EXPECT_EQ(orphan.FindCell(1, 1)->Style(), nullptr);
}
