// The shared change file: client entries read back as written, damaged content counts as none,
// and a second writer waits for the first and gives up after its time.
#include "persistence/sync/ChangeFile.h"

#include "platform/rtl/Exception.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kv;

namespace {

TEST(ChangeFileTest, ClientsAndTheirChangesReadBackAsWritten)
{
    QTemporaryDir dir;
    {
        TClientContainer file(dir.path());
        EXPECT_EQ(file.GetCount(), 0);
        file.Add(3, 1234).Changes.push_back({2, 77, QStringLiteral("TLevel")});
        file.Add(4, 99);
    }
    QFile raw(TClientContainer::FileName(dir.path()));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray text = raw.readAll();
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\""));
    raw.close();

    TClientContainer again(dir.path());
    ASSERT_EQ(again.GetCount(), 2);
    EXPECT_EQ(again.CountDataID(1234), 1);
    ASSERT_NE(again.FindClient(3), nullptr);
    ASSERT_EQ(again.FindClient(3)->Changes.size(), 1u);
    EXPECT_EQ(again.FindClient(3)->Changes[0].OID, 77);
    EXPECT_EQ(again.FindClient(3)->Changes[0].Name, QStringLiteral("TLevel"));
    EXPECT_EQ(again.FindClient(3)->Timestamp.size(), 19);
    again.Remove(3);
    EXPECT_EQ(again.FindClient(3), nullptr);
    EXPECT_EQ(again.GetCount(), 1);
}

TEST(ChangeFileTest, UnreadableContentIsAnEmptyClientList)
{
    QTemporaryDir dir;
    QFile raw(TClientContainer::FileName(dir.path()));
    ASSERT_TRUE(raw.open(QIODevice::WriteOnly));
    raw.write("<clients><client><id>3</id>");
    raw.close();
    TClientContainer file(dir.path());
    EXPECT_EQ(file.GetCount(), 0);
}

TEST(ChangeFileTest, ASecondWriterGivesUpWhileTheFileIsHeld)
{
    QTemporaryDir dir;
    TClientContainer first(dir.path());
    try {
        TClientContainer second(dir.path(), 300);
        FAIL() << "the held file was opened twice";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("The program could not read from the synchronization file"));
    }
}

} // namespace
