// The observer registry: by class name and by control, the notification walk, the requests.
#include "persistence/collector/tests/CollectorFixture.h"

#include "domain/core/HashList.h"

#include <QHash>

namespace kv::test {
namespace {

// Every test here starts with a collector that has already logged on, because SetUp runs before
// each test body.
class ObserversTest : public CollectorFixture {
protected:
    // Objects are made by their mappers, which log-on brings.
    void SetUp() override
    {
        CollectorFixture::SetUp();
        Collector().LogOn(7);
    }
};

// The caller owns the returned object; each test puts it straight into a TOwned, so it is freed
// even when an assertion ends the test early.
TBaseObject *NewRoom()
{
    return TBaseObject::CreateInstance(TTestRoom::StaticClassInfo(), nullptr, 0);
}

TEST_F(ObserversTest, AnObserverUnregisteredDuringTheWalkIsNotCalled)
{
    TOwned<TBaseObject> room(NewRoom());
    TRecordingObserver first(QStringLiteral("TTestRoom"));
    auto second = std::make_unique<TRecordingObserver>(QStringLiteral("TTestRoom"));
    // third stands behind the two that leave, so its count shows that the walk goes on past the
    // gaps.
    TRecordingObserver third(QStringLiteral("TTestRoom"));
    // The first observer unregisters itself and frees the second.
    first.OnUpdate = [&] {
        // Observers leave in two ways while the walk stands on first: by clearing the class name
        // and by destruction. A walk that still held second's pointer would call a freed object.
        first.SetPDObjectType({});
        second.reset();
    };
    Collector().NotifyObservers(room.get(), TUpdateType::utUpdate);
    EXPECT_EQ(first.Updates.size(), 1u);
    EXPECT_EQ(third.Updates.size(), 1u);
    // On the second walk first stays at 1 and third rises to 2, so the removal lasts beyond the
    // walk in which it happened.
    Collector().NotifyObservers(room.get(), TUpdateType::utUpdate);
    EXPECT_EQ(first.Updates.size(), 1u);
    EXPECT_EQ(third.Updates.size(), 2u);
    // A null object is accepted and reaches no observer: third stays at 2.
    Collector().NotifyObservers(nullptr, TUpdateType::utUpdate);
    EXPECT_EQ(third.Updates.size(), 2u);
}

TEST_F(ObserversTest, NamesWithTheSameHashStayApart)
{
    // Maps each hash to the latest name that gave it, to find two different names with one hash.
    // Names are upper-cased before hashing, as class names match regardless of case.
    QHash<std::int32_t, QString> seen;
    QString a, b;
    // A million names are ample for a 32-bit hash: if it spreads evenly, about 10^12 / 2 / 2^32,
    // or some 116, colliding pairs can be expected. The loop ends at the first.
    for (int i = 0; a.isEmpty() && i < 1000000; ++i) {
        const QString name = QStringLiteral("TClass%1").arg(i);
        const std::int32_t hash = TCustomHashList::StrToHash(name.toUpper());
        if (seen.contains(hash)) {
            // The older name must be read before the insert below, which replaces it under the
            // same hash.
            a = seen.value(hash);
            b = name;
        }
        seen.insert(hash, name);
    }
    ASSERT_FALSE(a.isEmpty());
    TRecordingObserver onA(a), onB(b);
    EXPECT_TRUE(Hub().HasObservers(a));
    EXPECT_TRUE(Hub().HasObservers(b));
    // Removing b's observer must compare names, not just hashes, or a would lose its observer too.
    onB.SetPDObjectType({});
    EXPECT_TRUE(Hub().HasObservers(a));
    EXPECT_FALSE(Hub().HasObservers(b));
}

TEST_F(ObserversTest, ClassChangeMovesTheUpdates)
{
    TOwned<TBaseObject> room(NewRoom());
    TRecordingObserver observer(QStringLiteral("TLevel"));
    observer.SetPDObjectType(QStringLiteral("TTestRoom"));
    EXPECT_FALSE(Hub().HasObservers(QStringLiteral("TLevel")));
    Collector().NotifyObservers(room.get(), TUpdateType::utInsert);
    EXPECT_EQ(observer.Updates.size(), 1u);
}

TEST_F(ObserversTest, ClassNamesMatchIgnoringCaseAndSurroundingBlanks)
{
    TOwned<TBaseObject> room(NewRoom());
    TRecordingObserver observer(QStringLiteral("  ttestroom "));
    EXPECT_TRUE(Hub().HasObservers(QStringLiteral("TTESTROOM")));
    Collector().NotifyObservers(room.get(), TUpdateType::utDelete);
    // ASSERT rather than EXPECT, since the next line reads element 0.
    ASSERT_EQ(observer.Updates.size(), 1u);
    EXPECT_EQ(observer.Updates[0].second, TUpdateType::utDelete);
}

TEST_F(ObserversTest, RequestsGoToTheObserverOfTheControl)
{
    QObject control, other;
    TOwned<TBaseObject> room(NewRoom());
    // Without an observer: the neutral answers.
    EXPECT_FALSE(Collector().ObserverExists(&control));
    EXPECT_FALSE(Collector().ObserverCopy(&control, room.get()));
    EXPECT_FALSE(Collector().ObserverCut(&control, room.get()));
    EXPECT_FALSE(Collector().ObserverDelete(&control, room.get()));
    EXPECT_FALSE(Collector().ObserverAfterPaste(&control, room.get()));
    EXPECT_FALSE(Collector().ObserverUndo(&control, nullptr, false));
    // The one neutral answer that is true: with no observer to object, pasting is allowed.
    EXPECT_TRUE(Collector().ObserverCanPaste(&control, nullptr, false, nullptr));
    EXPECT_EQ(Collector().ObserverGetClass(&control, nullptr), nullptr);
    EXPECT_EQ(Collector().ObserverGetOwner(&control), nullptr);

    // Found by control even without a class; never updated then.
    TRecordingObserver first({}, &control);
    TRecordingObserver second(QStringLiteral("TTestRoom"), &control);
    // Only first gets an owner, so the owner and the selection found below show that first, not
    // second, answers for the control.
    first.Owner = room.get();
    EXPECT_TRUE(Collector().ObserverExists(&control));
    EXPECT_TRUE(Collector().ObserverCopy(&control, room.get()));
    EXPECT_FALSE(Collector().ObserverCanPaste(&control, nullptr, false, nullptr));
    EXPECT_EQ(Collector().ObserverGetOwner(&control), room.get());
    std::vector<TObject *> selected;
    Collector().ObserverGetSelected(&control, &selected);
    EXPECT_EQ(selected, std::vector<TObject *>{room.get()});
    // A null list is tolerated.
    Collector().ObserverGetSelected(&control, nullptr);
    // Among the observers of a class only the second serves the control.
    EXPECT_EQ(Collector().ObserverGetClass(&control, &TTestRoom::StaticClassInfo()), &TTestRoom::StaticClassInfo());
    EXPECT_EQ(Collector().ObserverGetClass(&other, &TTestRoom::StaticClassInfo()), nullptr);
    Collector().NotifyObservers(room.get(), TUpdateType::utUpdate);
    EXPECT_TRUE(first.Updates.empty());
    EXPECT_EQ(second.Updates.size(), 1u);
    // Unregistering the second also drops the control's entry.
    second.SetAssociate(nullptr);
    EXPECT_FALSE(Collector().ObserverExists(&control));
}

TEST_F(ObserversTest, ADestroyedControlIsForgotten)
{
    // Declared outside the block so that it outlives the control. The association then falls back
    // to null while the registration by class name stays.
    TRecordingObserver observer(QStringLiteral("TTestRoom"));
    {
        QObject control;
        observer.SetAssociate(&control);
        EXPECT_TRUE(Collector().ObserverExists(&control));
    }
    EXPECT_EQ(observer.GetAssociate(), nullptr);
    EXPECT_TRUE(Hub().HasObservers(QStringLiteral("TTestRoom")));
}

} // namespace
} // namespace kv::test
