// The windows' observers on the collector: default answers without handlers, two observers on one
// control, a freed control.
#include "app/shell/bases/Observers.h"

#include "persistence/collector/Collector.h"
#include "domain/core/BaseObjects.h"
#include "domain/tests/support/ProcessState.h"
#include "platform/tests/support/EnvironmentGuard.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace kv::test {
namespace {

// Attaches real TObserver objects to plain QObject controls and calls the collector the way a
// window would, checking what it answers and which handlers run. The two small object classes give
// observers distinct class names to register for, so a notification can be traced to its receiver.
// The fixture frees the collector before and after a test, because observers are found through
// that one shared object.
class TTestWallSet : public TBaseObject {
    KV_CLASS(TTestWallSet)
public:
    using TBaseObject::TBaseObject;

protected:
    ~TTestWallSet() override = default;
};

class TTestFloorSet : public TBaseObject {
    KV_CLASS(TTestFloorSet)
public:
    using TBaseObject::TBaseObject;

protected:
    ~TTestFloorSet() override = default;
};

} // namespace
// The unnamed namespace is closed here and reopened below the two macros, so their definitions
// land in kv::test itself; the classes inside it are still found by ordinary lookup.
KV_IMPLEMENT_CLASS(TTestWallSet, TBaseObject, KV_FACTORY(TTestWallSet))
KV_IMPLEMENT_CLASS(TTestFloorSet, TBaseObject, KV_FACTORY(TTestFloorSet))
namespace {

using shell::TObserver;
using shell::TObserverText;

class WindowObservers : public testing::Test {
protected:
    void SetUp() override
    {
        ResetProcessState();
        TCollectorFactory::FreeCollector();
    }
    void TearDown() override { TCollectorFactory::FreeCollector(); }
    ICollector &Collector() { return *TCollectorFactory::GetCollector(); }

    // Must stay declared before the guards: their initialisers call dir.filePath, and destruction
    // in reverse order restores the environment before the directory is removed.
    QTemporaryDir dir;
    TEnvironmentGuard user{"KALVORA_REGISTRY_USER", QFile::encodeName(dir.filePath(QStringLiteral("user.json")))};
    TEnvironmentGuard machine{"KALVORA_REGISTRY_MACHINE", QFile::encodeName(dir.filePath(QStringLiteral("machine.json")))};
};

TEST_F(WindowObservers, WithoutAHandlerTheCallerDoesTheWorkItself)
{
    QObject control;
    TObserver observer;
    observer.SetAssociateControl(&control);
    observer.OnCopy = [](QString &Text) { Text = QStringLiteral("copied"); };
    TObserverText text;
    // With no OnCut set the answer is false, which tells the caller to act itself; the copy below
    // has a handler, so it answers true and hands the text back through the pointer.
    EXPECT_FALSE(Collector().ObserverCut(&control, &text));
    EXPECT_TRUE(Collector().ObserverCopy(&control, &text));
    EXPECT_EQ(text.Text, QStringLiteral("copied"));
    EXPECT_FALSE(Collector().ObserverDelete(&control, &text));
    EXPECT_FALSE(Collector().ObserverUndo(&control, &text, false));
    EXPECT_FALSE(Collector().ObserverAfterPaste(&control, nullptr));
    // The exception among the defaults: without a handler, pasting is allowed rather than
    // declined.
    EXPECT_TRUE(Collector().ObserverCanPaste(&control, nullptr, false, nullptr));
    EXPECT_EQ(Collector().ObserverGetOwner(&control), nullptr);
    EXPECT_EQ(Collector().ObserverGetClass(&control, nullptr), nullptr);

    observer.OnUndo = [](const QString &Text, TCommandType Kind) {
        EXPECT_EQ(Text, QStringLiteral("undo text"));
        EXPECT_EQ(Kind, TCommandType::ctDelete);
    };
    // The text and command kind packed here are what OnUndo receives as its two arguments; the
    // same ObserverUndo call returned false while no handler was set.
    TObserverText undo(QStringLiteral("undo text"), TCommandType::ctDelete);
    EXPECT_TRUE(Collector().ObserverUndo(&control, &undo, false));
}

TEST_F(WindowObservers, TwoObserversOfOneControlAreBothNotifiedButOnlyTheFirstGetsTheClipboard)
{
    QObject control;
    TObserver first, second;
    int firstUpdates = 0, secondUpdates = 0, secondCopies = 0;
    first.SetPDClassName(QStringLiteral("TTestWallSet"));
    first.SetAssociateControl(&control);
    second.SetPDClassName(QStringLiteral("TTestFloorSet"));
    second.SetAssociateControl(&control);
    first.OnUpdate = [&](QObject *Sender, TObject *, QObject *Associate, TUpdateType Kind) {
        EXPECT_EQ(Sender, &first);
        EXPECT_EQ(Associate, &control);
        EXPECT_EQ(Kind, TUpdateType::utInsert);
        ++firstUpdates;
    };
    second.OnUpdate = [&](QObject *, TObject *, QObject *, TUpdateType) { ++secondUpdates; };
    first.OnCopy = [](QString &Text) { Text = QStringLiteral("first"); };
    second.OnCopy = [&](QString &) { ++secondCopies; };

    TOwned<TBaseObject> wall = MakeObjectOf(&TTestWallSet::StaticClassInfo());
    TOwned<TBaseObject> floor = MakeObjectOf(&TTestFloorSet::StaticClassInfo());
    // No mapper behind these objects.
    wall->SetPersistent(false);
    floor->SetPersistent(false);
    Collector().EnableNotify();
    // One insert per class, yet both counters end at 1: the class name chosen with SetPDClassName
    // picks the receiver. Without that match each observer would count 2.
    Collector().NotifyObservers(wall.get(), TUpdateType::utInsert);
    Collector().NotifyObservers(floor.get(), TUpdateType::utInsert);
    EXPECT_EQ(firstUpdates, 1);
    EXPECT_EQ(secondUpdates, 1);

    TObserverText text;
    EXPECT_TRUE(Collector().ObserverCopy(&control, &text));
    EXPECT_EQ(text.Text, QStringLiteral("first"));
    EXPECT_EQ(secondCopies, 0);
}

TEST_F(WindowObservers, AFreedControlLeavesAnObserverNoClipboardCallFinds)
{
    auto control = std::make_unique<QObject>();
    // Kept because reset() clears the unique_ptr; afterwards the address serves as a lookup key
    // and is not dereferenced here.
    QObject *address = control.get();
    TObserver observer;
    observer.OnCopy = [](QString &) {};
    observer.SetAssociateControl(control.get());
    EXPECT_TRUE(Collector().ObserverExists(address));
    // The control dies first while the observer lives on, so the observer must drop its pointer
    // without being told to.
    control.reset();
    EXPECT_EQ(observer.GetAssociateControl(), nullptr);
    EXPECT_FALSE(Collector().ObserverExists(address));
}

TEST_F(WindowObservers, TheGroupingListIsForgottenWhenItGoes)
{
    TObserver observer;
    auto list = std::make_unique<shell::TObserverList>();
    observer.SetParentList(list.get());
    EXPECT_EQ(observer.GetParentList(), list.get());
    // The observer outlives its list and must then report null instead of the old address.
    list.reset();
    EXPECT_EQ(observer.GetParentList(), nullptr);
}

} // namespace
} // namespace kv::test
