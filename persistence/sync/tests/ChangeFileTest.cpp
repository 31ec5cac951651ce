// The shared change file and the exchange through it: client entries read back as written, damaged
// content counts as none, a held file is waited for and given up on, expired clients leave, and each
// client of the same customer database receives the others' changes once.
#include "persistence/sync/ChangeFile.h"
#include "persistence/sync/LocalChange.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace kv;

namespace {

constexpr auto U = TUpdateType::utUpdate;
constexpr auto I = TUpdateType::utInsert;
constexpr auto D = TUpdateType::utDelete;

const QString kHeld = QStringLiteral("The program could not read from the synchronization file");

QByteArray fileText(const QString &Folder)
{
    QFile raw(TClientContainer::FileName(Folder));
    return raw.open(QIODevice::ReadOnly) ? raw.readAll() : QByteArray();
}

// ASSERT_TRUE returns from this helper alone, not from the calling test. The file is closed, and
// so flushed, when raw goes out of scope.
void writeFile(const QString &Folder, const QByteArray &Text)
{
    QFile raw(TClientContainer::FileName(Folder));
    ASSERT_TRUE(raw.open(QIODevice::WriteOnly | QIODevice::Truncate));
    raw.write(Text);
}

// A fixed clock for the timestamps and their expiry, moved on by the tests.
class ChangeFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        // The lambda reads Clock at each call, so a test moves time on by assigning to it.
        TClientContainer::SetClock([this] { return Clock; });
    }
    // The lambda points at this fixture and must be replaced before the fixture is destroyed.
    void TearDown() override { TClientContainer::SetClock({}); }

    // Stands for one session of a user; calling it again for the same user acts like a new program
    // run on the same file.
    TLocalChanger changer(int UserID, int DataID = 1234)
    {
        TLocalChanger c;
        c.UserID = UserID;
        c.DataID = DataID;
        c.Path = Dir.path();
        return c;
    }

    // A new folder for each test, removed with the fixture, so no change file carries over.
    QTemporaryDir Dir;
    QDateTime Clock{QDate(2026, 12, 15), QTime(10, 0, 0)};
};

TEST_F(ChangeFileTest, ClientsAndTheirChangesReadBackAsWritten)
{
    {
        // The scopes matter: the container writes the file back when it is destroyed, and the text
        // can be checked only after that.
        TClientContainer file(Dir.path());
        EXPECT_EQ(file.GetCount(), 0);
        file.Add(3, 1234).Changes.push_back({I, 77, QStringLiteral("TLevel")});
        file.Add(4, 99);
    }
    const QByteArray text = fileText(Dir.path());
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\""));
    {
        TClientContainer again(Dir.path());
        ASSERT_EQ(again.GetCount(), 2);
        // Client 4 belongs to database 99 and is not counted.
        EXPECT_EQ(again.CountDataID(1234), 1);
        ASSERT_NE(again.FindClient(3), nullptr);
        ASSERT_EQ(again.FindClient(3)->Changes.size(), 1u);
        EXPECT_EQ(again.FindClient(3)->Changes[0], (TFileChange{I, 77, QStringLiteral("TLevel")}));
        EXPECT_EQ(again.FindClient(3)->Timestamp, QStringLiteral("2026-12-15 10:00:00"));
    }
    EXPECT_EQ(fileText(Dir.path()), text); // read and written back unchanged
    {
        TClientContainer again(Dir.path());
        again.Remove(3);
        EXPECT_EQ(again.FindClient(3), nullptr);
        EXPECT_EQ(again.GetCount(), 1);
    }
}

TEST_F(ChangeFileTest, UnreadableOrEmptyContentIsAnEmptyClientList)
{
    // The second text breaks off inside a client whose id was already read; that entry must not
    // survive.
    for (const QByteArray &text : {QByteArray(), QByteArray("<clients><client><id>3</id>")}) {
        writeFile(Dir.path(), text);
        {
            TClientContainer file(Dir.path());
            EXPECT_EQ(file.GetCount(), 0);
        }
        // Closing the view wrote a valid document without clients in place of the bad text.
        TChangeDocument read;
        EXPECT_TRUE(ReadChangeDocument(fileText(Dir.path()), read)); // replaced by this view
    }
}

TEST_F(ChangeFileTest, ASecondOpenInTheSameProcessGivesUpWhileTheFileIsHeld)
{
    // Stays open to the end of the test, so the second open runs out its 300 ms.
    TClientContainer first(Dir.path());
    try {
        TClientContainer second(Dir.path(), 300);
        FAIL() << "the held file was opened twice";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), kHeld);
    }
}

TEST_F(ChangeFileTest, ASecondProcessHoldingTheFileMakesTheOpenGiveUp)
{
    { TClientContainer create(Dir.path()); }
    // Encoded before the fork, because the child keeps to plain system calls.
    const QByteArray name = QFile::encodeName(TClientContainer::FileName(Dir.path()));
    // The child reports over ready whether it got the lock; release keeps it alive, lock in hand,
    // until the parent closes its end.
    int ready[2], release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Only plain system calls in the child: lock, report, wait for the parent, leave.
        ::close(ready[0]);
        ::close(release[1]);
        const int fd = ::open(name.constData(), O_RDWR);
        // Zeroed, so that start and length 0 cover the whole file and l_pid is 0, as F_OFD_SETLK
        // demands.
        struct flock lock {};
        lock.l_type = F_WRLCK;
        const char ok = fd >= 0 && ::fcntl(fd, F_OFD_SETLK, &lock) == 0 ? '1' : '0';
        (void)!::write(ready[1], &ok, 1);
        char c;
        (void)!::read(release[0], &c, 1);
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    // Closing the pipe ends the child's read and so must precede waitpid, which would otherwise
    // wait forever. As a scope guard it also runs when an assertion leaves the test early.
    const auto reap = OnScopeExit([&] {
        ::close(release[1]);
        int status = 0;
        ::waitpid(child, &status, 0);
    });
    char ok = 0;
    // Blocks until the child has tried the lock, so the open below cannot come too early.
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(ok, '1');
    try {
        TClientContainer held(Dir.path(), 500);
        FAIL() << "the file held by another process was opened";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), kHeld);
    }
}

TEST_F(ChangeFileTest, ANewFileThatCannotBeCreatedRaisesAtOnce)
{
    // Waiting does not make a missing folder appear: the creation error is expected here, not the
    // message of a held file, despite the 60-second time-out.
    const QString missing = Dir.filePath(QStringLiteral("no/such/folder"));
    try {
        TClientContainer file(missing, 60000);
        FAIL() << "a file was created in a missing folder";
    } catch (const Exception &e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Cannot create file"))) << e.Message().toStdString();
    }
}

TEST_F(ChangeFileTest, LogInRefusesAnUnexpiredEntryOfTheSameDatabaseOnly)
{
    changer(7).LogIn();
    // Exactly 600 seconds is the last moment at which the entry still counts.
    Clock = Clock.addSecs(600);
    try {
        changer(7).LogIn();
        FAIL() << "a second log-in of the same user was accepted";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("The user is already logged on!"));
    }
    changer(7, 99).LogIn(); // another database replaces the entry
    {
        TClientContainer file(Dir.path());
        ASSERT_EQ(file.GetCount(), 1);
        EXPECT_EQ(file.GetItem(0).DataID, 99);
    }
    Clock = Clock.addSecs(601);
    changer(7, 99).LogIn(); // expired: a crashed session does not lock the user out
    changer(7, 99).LogOut();
    TClientContainer file(Dir.path());
    EXPECT_EQ(file.GetCount(), 0);
}

TEST_F(ChangeFileTest, ClientsOlderThan600SecondsLeaveAtAnotherClientsExchange)
{
    // Both sides of the limit, for past and future stamps: 600 and -600 keep client 1, 601 and
    // -601 remove it.
    for (int age : {600, 601, -600, -601}) {
        writeFile(Dir.path(), {});
        {
            TClientContainer file(Dir.path());
            file.Add(1, 1234);
            // A negative age puts the stamp ahead of the clock: -601 gives 10:10:01.
            file.GetItem(0).Timestamp = ChangeTimestamp(Clock.addSecs(-age));
            file.GetItem(0).Changes.push_back({U, 5, QStringLiteral("TLevel")});
            file.Add(2, 1234);
        }
        changer(2).Exchange();
        TClientContainer file(Dir.path());
        EXPECT_EQ(file.FindClient(1) != nullptr, std::abs(age) <= 600) << age;
    }
}

TEST_F(ChangeFileTest, EntriesStayValidWhateverTheTimeSeparator)
{
    const QChar old = FormatSettings().TimeSeparator;
    // The setting outlives the test, so it is put back even when an assertion ends the test early.
    const auto restore = OnScopeExit([old] { FormatSettings().TimeSeparator = old; });
    FormatSettings().TimeSeparator = QLatin1Char('.');
    changer(1).LogIn();
    changer(2).LogIn();
    Clock = Clock.addSecs(300);
    TLocalChanger second = changer(2);
    second.Changes.Add(5, QStringLiteral("TLevel"), U);
    second.Exchange();
    TLocalChanger first = changer(1);
    first.Exchange();
    ASSERT_EQ(first.Changes.GetCount(), 1); // not expired, so the change waited for it
    TClientContainer file(Dir.path());
    // The exchange renewed the stamp, with colons although the setting is a full stop.
    EXPECT_EQ(file.FindClient(1)->Timestamp, QStringLiteral("2026-12-15 10:05:00"));
}

TEST_F(ChangeFileTest, ExchangeDeliversToTheOtherClientsOfTheSameDatabaseOnce)
{
    for (int user : {1, 2, 3})
        changer(user).LogIn();
    changer(4, 99).LogIn();

    TLocalChanger one = changer(1);
    one.Changes.Add(5, QStringLiteral("TLevel"), U);
    one.Changes.Add(5, QStringLiteral("TBasisModel"), I);
    one.Exchange();
    EXPECT_EQ(one.Changes.GetCount(), 0); // nothing waited for user 1

    TLocalChanger three = changer(3);
    three.Changes.Add(5, QStringLiteral("TLevel"), D);
    three.Exchange();
    // User 1's two changes arrive as sent; user 3's own deletion goes to the others and not back.
    ASSERT_EQ(three.Changes.GetCount(), 2);
    EXPECT_EQ(three.Changes.FindItem(5, QStringLiteral("TBasisModel"))->UpdateType, I);

    TLocalChanger two = changer(2);
    two.Exchange();
    ASSERT_EQ(two.Changes.GetCount(), 2); // one key in two classes: two changes, the later kind merged
    // User 1's update was merged with user 3's deletion while it waited.
    EXPECT_EQ(two.Changes.FindItem(5, QStringLiteral("TLevel"))->UpdateType, D);
    EXPECT_EQ(two.Changes.FindItem(5, QStringLiteral("TBasisModel"))->UpdateType, I);
    two.Exchange();
    EXPECT_EQ(two.Changes.GetCount(), 0); // received once

    TLocalChanger four = changer(4, 99);
    four.Exchange();
    EXPECT_EQ(four.Changes.GetCount(), 0); // another customer database
    TLocalChanger late = changer(5);
    late.Exchange(); // not logged on: enters itself, receives nothing
    EXPECT_EQ(late.Changes.GetCount(), 0);
    // Opened only after the exchanges, each of which had to hold the file itself.
    TClientContainer file(Dir.path());
    EXPECT_NE(file.FindClient(5), nullptr);
}

} // namespace
