// Photos of a level: the time stamp in their names, their path in the customer's image folder
// (plain file names only) and the bulk load from the preloaded "LevelImages" rows.
#include "domain/quality/LevelImages.h"
#include "domain/quality/tests/SampleLevelFixture.h"

#include "domain/core/PDInterface.h"
#include "domain/core/ProcessVariables.h"
#include "domain/levels/LevelAttachments.h"
#include "domain/tests/support/ResultTables.h"
#include "platform/rtl/DateUtils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kv::test {
namespace {

// The fixture keeps two levels apart: the images go to the level made here by default, while the
// sample room belongs to a level of its own. The tests change process-wide values, namely the
// image clock, the database path and the preloaded table, and the destructor puts these back even
// when a test stops early.
class LevelImages : public SampleLevelTest {
protected:
    LevelImages()
    {
        mappers.AddProxy(TLevelImage::StaticClassInfo(), &TLevelImageList::StaticClassInfo());
        registered.push_back(&TLevelImage::StaticClassInfo());
        level = customer->GetLevelList()->Add(TLevelType::ltRoom);
        sample = sampleRoom(plan()->SetInspection(EncodeDate(2026, 3, 2)));
        previousPath = TheCurrentDatabasePath;
    }
    ~LevelImages() override
    {
        TLevelImage::SetClock({});
        TheCurrentDatabasePath = previousPath;
        TPDList::GetInstance()->GetDataBaseTable(TScratchTable::sctLevelImages) = TDataBaseTable();
    }
    // OnRoom ties the image to the sample room, and Of hangs it on another level than the default
    // one. The two are independent, so an image can name a room whose level does not hold it.
    TLevelImage *image(const QString &Link, bool OnRoom = true, TLevel *Of = nullptr)
    {
        auto *made = static_cast<TLevelImage *>((Of ? Of : level)->GetLevelImageList()->Add());
        made->SetImageLink(Link);
        if (OnRoom)
            made->SetSampleLevel(sample);
        return made;
    }

    TLevel *level = nullptr;
    TSampleLevel *sample = nullptr;
    QString previousPath;
};

TEST_F(LevelImages, TheNameCarriesTheTimeTheRoomsPhotoWasTaken)
{
    // The last number in the name counts milliseconds since 1970 in UTC: 1483272000000 is 1
    // January 2017, 12:00. The tolerance of 1e-9 days is about 0.09 ms and absorbs the rounding
    // from milliseconds to a fraction of a day.
    const TDateTime noon = EncodeDate(2017, 1, 1) + 0.5;
    EXPECT_NEAR(image(QStringLiteral("IMG_20170101_1483272000000.jpg"))->GetDateTimeTemp(), noon, 1e-9);
    EXPECT_NEAR(image(QStringLiteral("IMG_20170101_1483272000000.jpeg"))->GetDateTimeTemp(), noon, 1e-9);
    // The same name gives 0 when the image belongs to no room, so the time is read for room photos
    // only.
    EXPECT_EQ(image(QStringLiteral("IMG_20170101_1483272000000.jpg"), false)->GetDateTimeTemp(), 0);
    // A name without a time stamp falls back on the clock, which is fixed here at a quarter past a
    // whole day, 06:00, to make the result exact.
    TLevelImage::SetClock([] { return TDateTime(46000.25); });
    EXPECT_EQ(image(QStringLiteral("photo.jpg"))->GetDateTimeTemp(), 46000.25);
    EXPECT_EQ(sample->GetImageCount(), 0); // the images hang on another level than the room's
    // The room counts the images on its own level that name it, so this is the first one it sees.
    image(QStringLiteral("x_1.jpg"), true, sample->GetLevel());
    EXPECT_EQ(sample->GetImageCount(), 1);
}

TEST_F(LevelImages, LinksAreFoundExactly)
{
    image(QStringLiteral("A.jpg"));
    EXPECT_TRUE(level->GetLevelImageList()->LocateByImageLink(QStringLiteral("A.jpg")));
    EXPECT_FALSE(level->GetLevelImageList()->LocateByImageLink(QStringLiteral("a.jpg")));
}

TEST_F(LevelImages, ThePhotoLiesInTheImageFolderAndOnlyThere)
{
    QTemporaryDir dir;
    TheCurrentDatabasePath = dir.path();
    TLevelImage *plain = image(QStringLiteral("room.jpg"));
    // The path is formed whether or not the file exists; only GetValidLink looks at the disk.
    EXPECT_EQ(plain->GetPhoto(), dir.path() + QStringLiteral("/room.jpg"));
    EXPECT_FALSE(plain->GetValidLink());
    QFile file(dir.filePath(QStringLiteral("room.jpg")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(plain->GetValidLink());

    QFile outside(dir.filePath(QStringLiteral("../x.jpg")));
    // A link with any folder part is refused, with either kind of slash. That includes the full
    // path of room.jpg, which exists in the right folder, so the form of the link decides and not
    // where it leads.
    for (const QString &link : {QStringLiteral("../x.jpg"), QStringLiteral("a/b.jpg"), QStringLiteral("a\\b.jpg"),
                                dir.filePath(QStringLiteral("room.jpg")), QStringLiteral("..")}) {
        TLevelImage *refused = image(link);
        EXPECT_TRUE(refused->GetPhoto().isEmpty()) << qPrintable(link);
        EXPECT_FALSE(refused->GetValidLink()) << qPrintable(link);
    }
}

TEST_F(LevelImages, EachLevelLoadsItsOwnRowsOfThePreloadedTable)
{
    // Creates a level under a fixed key, as if it came from a stored row, so that the OwnerIDX
    // values of the table have something to match.
    auto storedLevel = [](std::int32_t Key) {
        auto *made = static_cast<TLevel *>(TBaseObject::CreateInstance(TLevel::StaticClassInfo(), nullptr, Key));
        made->SetLoaded(true);
        return made;
    };
    TLevel *first = storedLevel(7001), *second = storedLevel(7002);
    auto *stored = static_cast<TSampleLevel *>(TBaseObject::CreateInstance(TSampleLevel::StaticClassInfo(), nullptr, 8001));
    stored->SetLoaded(true);
    // Rows 501 and 502 belong to level 7001 and row 503 to level 7002. Only 501 names an existing
    // room; the -1 in 502 must load as no room.
    TPDList::GetInstance()->GetDataBaseTable(TScratchTable::sctLevelImages) =
        MakeTable({"IDX", "OwnerIDX", "ImageLink", "SampleLevelIDX"},
                  {{501, 7001, "a.jpg", 8001}, {502, 7001, "b.jpg", -1}, {503, 7002, "c.jpg", 0}});
    TOwned<TLevelImageList> firstList = MakeOwned<TLevelImageList>(first);
    TOwned<TLevelImageList> secondList = MakeOwned<TLevelImageList>(second);
    // Both lists read the same table and pick their rows by the key of their owner, which leaves 2
    // for the first and 1 for the second.
    firstList->AddLevelImagesFromDBTable();
    secondList->AddLevelImagesFromDBTable();
    ASSERT_EQ(firstList->GetCount(), 2);
    ASSERT_EQ(secondList->GetCount(), 1);
    EXPECT_TRUE(firstList->GetLoaded());
    EXPECT_EQ(firstList->GetItems(0)->GetIDX(), 501);
    EXPECT_EQ(firstList->GetItems(0)->GetSampleLevel(), stored);
    EXPECT_EQ(firstList->GetItems(1)->GetSampleLevel(), nullptr);
    EXPECT_EQ(secondList->GetItems(0)->GetImageLink(), QStringLiteral("c.jpg"));
    // Filling the properties from rows must not count as an edit, otherwise loading would write
    // each image straight back.
    EXPECT_EQ(proxy(TLevelImage::StaticClassInfo()).CallCount(QStringLiteral("Update")), 0);
}

} // namespace
} // namespace kv::test
