/*
 * Checks fill patterns: decoding stored pictures, carrying a picture through the component stream,
 * and looking up a pattern when none exist. Two helpers produce image bytes and a third wraps them
 * in a database row, from which a field or a whole pattern is read. A picture that cannot be
 * decoded leaves the previous image in place, and the pattern itself still loads. Patterns created
 * here have no owner, so the tests free them.
 */
#include "domain/timestandards/tests/TimeStandardFixture.h"

#include "platform/rtl/ScopeGuard.h"
#include "platform/typinfo/ComponentStream.h"

#include <QBuffer>
#include <QImageWriter>

namespace kv::test {
namespace {

using Patterns = TimeStandardTest;

QByteArray encoded(const QImage &Image)
{
    // The buffer writes into this array through a pointer, so the array is declared first and
    // outlives it.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.write(Image);
    return bytes;
}

QImage filled(int Width, int Height)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    // A new QImage has undefined pixels; without the fill, the later comparisons would be
    // unreliable.
    image.fill(Qt::red);
    return image;
}

// A pattern row with bitmap only (FillColor -1), so the stored picture is decoded.
TDataBaseTable patternRow(const QByteArray &Picture)
{
    return MakeTable({"IDX", "GridBackColor", "FillColor", "GridIndex", "Name", "Bitmap"},
                     {{5, -1, -1, 0, "P", Picture}});
}

TEST_F(Patterns, StoredPicturesAreDecodedWithinTheAllocationLimit)
{
    // Serves as the target's earlier content. Its 2 x 2 size differs from the valid 3 x 4 picture,
    // so success and refusal cannot be confused.
    const QImage marker = filled(2, 2);
    struct Case {
        const char *name;
        QByteArray bytes;
        bool decoded;
    };
    const int overLimit = 4200; // 4200 x 4200 x 4 bytes: a little over the limit, well under Qt's own
    // The picture needs 70,560,000 bytes, about 67 MB. If the limit is raised beyond that, the
    // build stops here instead of the case failing for no clear reason. The literal has to change
    // together with overLimit.
    static_assert(4200LL * 4200 * 4 > BitmapAllocationLimitMB * 1024LL * 1024);
    // The second entry has a valid PNG signature with junk behind it. The third declares 60000 x
    // 60000 pixels but supplies 3 bytes, so its size has to be refused on the header's word.
    const Case cases[] = {
        {"small picture", encoded(filled(3, 4)), true},
        {"broken picture", QByteArrayLiteral("\x89PNG\r\n\x1a\nnot a picture"), false},
        {"header claiming 60000 x 60000, little data", QByteArrayLiteral("P6\n60000 60000\n255\n\x01\x02\x03"), false},
        {"real picture over the limit", encoded(filled(overLimit, overLimit)), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TDataBaseTable table = patternRow(c.bytes);
        QImage target = marker;
        EXPECT_EQ(table.GetFieldAsBitmap(0, table.FieldIndexByName(QStringLiteral("Bitmap")), target), c.decoded);
        if (c.decoded)
            EXPECT_EQ(target.size(), QSize(3, 4));
        else
            EXPECT_EQ(target, marker); // untouched

        TGrid *grid = TGrid::CreateGridFromDBTable(table, 5);
        ASSERT_NE(grid, nullptr);
        EXPECT_TRUE(grid->GetOnlyBitmap());
        // A refused picture does not stop the pattern from loading: the name is there and only the
        // bitmap is null.
        EXPECT_EQ(grid->GetBitmap().isNull(), !c.decoded);
        EXPECT_EQ(grid->GetUserID(), QStringLiteral("P"));
        grid->Free();
    }
}

// The picture travels in the component stream as "Bitmap.Data"; reading it saves the pattern.
TEST_F(Patterns, ThePictureRoundTripsThroughTheComponentStream)
{
    auto *source = static_cast<TGrid *>(TBaseObject::CreateInstance(TGrid::StaticClassInfo(), nullptr, 7));
    auto *target = static_cast<TGrid *>(TBaseObject::CreateInstance(TGrid::StaticClassInfo(), nullptr, 8));
    // The guard frees both patterns even if an assertion leaves the test early or reading throws.
    const auto freeGrids = OnScopeExit([&] { source->Free(); target->Free(); });
    for (TGrid *g : {source, target}) {
        g->SetLoaded(true);
        g->SetUserID(QStringLiteral("P%1").arg(g->GetOID()));
        g->SetFillColor(clNone); // bitmap only: no default fill is drawn
    }
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    // A single differing pixel in the last corner reveals swapped rows, columns or colours, which
    // a uniform image would hide.
    image.setPixelColor(2, 1, Qt::yellow);
    source->SetBitmap(image);

    const QByteArray stream = WriteComponentStream(*source);
    EXPECT_TRUE(ComponentStreamToText(stream).contains("Bitmap.Data = {"));
    TMemoryProxy &grids = proxy(TGrid::StaticClassInfo());
    // Drops the calls recorded during setup, so that an update found below comes from reading the
    // stream.
    grids.ClearCalls();
    ReadComponentStream(stream, *target);
    // Decoding may choose another pixel format, so the image is converted before it is compared.
    EXPECT_EQ(target->GetBitmap().convertToFormat(QImage::Format_ARGB32), image);
    ASSERT_FALSE(grids.Calls().empty());
    EXPECT_EQ(grids.Calls().back().Op, QStringLiteral("Update"));
    EXPECT_EQ(grids.Calls().back().Obj, target);

    // No picture, no data; damaged data is refused and keeps the picture.
    auto *empty = static_cast<TGrid *>(TBaseObject::CreateInstance(TGrid::StaticClassInfo(), nullptr, 9));
    const auto freeEmpty = OnScopeExit([&] { empty->Free(); });
    empty->SetLoaded(true);
    empty->SetFillColor(clNone);
    EXPECT_FALSE(ComponentStreamToText(WriteComponentStream(*empty)).contains("Bitmap"));
    QByteArray damaged = ComponentStreamToText(stream);
    // These are the first four bytes of the PNG signature in hexadecimal. The replacement has the
    // same length, so the stream stays well formed and only the picture is damaged.
    damaged.replace("89504E47", "00000000");
    EXPECT_THROW(ReadComponentStream(ComponentTextToStream(damaged), *target), EReadError);
    EXPECT_EQ(target->GetBitmap().convertToFormat(QImage::Format_ARGB32), image);
}

TEST_F(Patterns, AnObjectWithoutCustomerCreatesNoPatternInAnEmptySystemList)
{
    auto *system = static_cast<TGridList *>(TPDList::GetInstance()->GetSystemGridList());
    ASSERT_NE(system, nullptr);
    // The list has to be empty at the start, otherwise a null pattern below would prove nothing.
    ASSERT_EQ(system->GetCount(), 0);
    auto *set = make<TWallObjectSet>();
    TCustomObject *wall = set->GetObjectList()->Add(TWallObject::StaticClassInfo());
    wall->SetUserID(QStringLiteral("W1"));
    TCustomObject *group = set->GetObjectList()->AddGrpObj();
    group->SetUserID(QStringLiteral("G1"));
    EXPECT_EQ(wall->GetGrid(), nullptr);
    EXPECT_EQ(group->GetGrid(), nullptr);
    EXPECT_EQ(static_cast<TFreqProfile *>(set->GetFreqProfileList()->Add())->GetGrid(), nullptr);
    // Checked after the three lookups, because a lookup might return null and still have added an
    // entry.
    EXPECT_EQ(system->GetCount(), 0);
}

} // namespace
} // namespace kv::test
