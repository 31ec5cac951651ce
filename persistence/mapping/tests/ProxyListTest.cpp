// The mapper list: write-behind, transactions, deletion from the queues, the update thread, the
// identity map and Reset, on a mapper whose writes are recorded instead of stored; write-behind and
// transactions again with real rows, on the in-memory data interface and on SQLite.
#include "persistence/mapping/ProxyList.h"
#include "persistence/mapping/ProxyObject.h"
#include "persistence/mapping/tests/MapperEnv.h"

#include "domain/core/BaseLists.h"
#include "persistence/data/DBErrorLog.h"
#include "persistence/data/ParadoxManager.h"
#include "persistence/data/SqliteEngine.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/tests/support/EnvironmentGuard.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSet>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <sqlite3.h>

namespace kv {

class TRoomItem : public TBaseObject {
    KV_CLASS(TRoomItem)
public:
    using TBaseObject::TBaseObject;

protected:
    ~TRoomItem() override = default;
};
class TRoomItemList : public TBaseList {
    KV_CLASS(TRoomItemList)
public:
    using TBaseList::TBaseList;

protected:
    ~TRoomItemList() override = default;
};
class TSiteItem : public TBaseObject {
    KV_CLASS(TSiteItem)
public:
    using TBaseObject::TBaseObject;

protected:
    ~TSiteItem() override = default;
};

// Refers to a site without a free notification while the site is its mapper's empty instance.
class TSiteHolder : public TBaseObject {
    KV_CLASS(TSiteHolder)
public:
    using TBaseObject::TBaseObject;
    TBaseObject *Site() { CreateAssociation(TSiteItem::StaticClassInfo(), m_site, nullptr); return m_site; }

protected:
    ~TSiteHolder() override { FreeObject(m_site); }

private:
    TRef m_site;
};

// Refers to a room as the domain classes refer to their partners: a removed partner leaves a
// placeholder of its user ID in the field.
class TRoomHolder : public TBaseObject {
    KV_CLASS(TRoomHolder)
public:
    using TBaseObject::TBaseObject;
    void Hold(TRefValue Room) { m_room = std::move(Room); FreeNotification(m_room); }
    TBaseObject *Room() { CreateAssociation(TRoomItem::StaticClassInfo(), m_room, nullptr); return m_room; }
    void Notification(TBaseObject *Partner, TOperation Operation) override
    {
        if (Partner && Partner == m_room)
            ChangeAssociation(m_room, Partner, Operation, nullptr);
        TBaseObject::Notification(Partner, Operation);
    }

protected:
    ~TRoomHolder() override { FreeObject(m_room); }

private:
    TRef m_room;
};

KV_IMPLEMENT_CLASS(TSiteHolder, TBaseObject, KV_FACTORY(TSiteHolder))
KV_IMPLEMENT_CLASS(TRoomHolder, TBaseObject, KV_FACTORY(TRoomHolder))
KV_IMPLEMENT_CLASS(TRoomItem, TBaseObject, KV_FACTORY(TRoomItem),
                   kv::Published("UserID", &TRoomItem::GetUserID, &TRoomItem::SetUserID),
                   kv::Published("Text", &TRoomItem::GetText, &TRoomItem::SetText))
KV_IMPLEMENT_CLASS(TRoomItemList, TBaseList, KV_FACTORY(TRoomItemList))
KV_IMPLEMENT_CLASS(TSiteItem, TBaseObject, KV_FACTORY(TSiteItem),
                   kv::Published("UserID", &TSiteItem::GetUserID, &TSiteItem::SetUserID))

namespace {

std::vector<QString> g_resetOrder;

// Records every write; a new object gets the next key as an insert would give it.
class TRecordingMapper : public TProxyObject {
public:
    TRecordingMapper(TProxyList *list, const TClassInfo *cls, const TClassInfo *listClass = nullptr, bool userData = false)
        : TProxyObject(list), m_cls(cls), m_listClass(listClass), m_userData(userData) {}
    void SetProperties() override
    {
        SetObjectClass(m_cls);
        if (m_listClass)
            SetListClass(m_listClass);
        if (m_userData)
            IncludeOption(TProxyOption::poUserData);
    }
    void InternalUpdate(TCustomPersistent *Obj) override
    {
        auto *o = dynamic_cast<TBaseObject *>(Obj);
        if (OnWrite)
            OnWrite(o);
        Writes.push_back(o->GetUserIDEx());
        if (o->GetOID() == 0 && !Unstored.contains(o->GetUserIDEx()))
            o->SetOIDEx(NextOID++);
    }
    void Reset(bool FreeObjects) override
    {
        g_resetOrder.push_back(GetObjectClass()->ClassName);
        TProxyObject::Reset(FreeObjects);
    }
    std::vector<QString> Writes;
    std::function<void(TBaseObject *)> OnWrite;
    std::int32_t NextOID = 100;
    // New objects of these user IDs get no key when written, as an empty record gets no row.
    QSet<QString> Unstored;

private:
    const TClassInfo *m_cls;
    const TClassInfo *m_listClass;
    bool m_userData;
};

class MapperListTest : public testing::Test {
protected:
    void SetUp() override
    {
        auto rooms = std::make_unique<TRecordingMapper>(&list, &TRoomItem::StaticClassInfo(), &TRoomItemList::StaticClassInfo());
        mapper = rooms.get();
        list.Add(std::move(rooms));
        auto sites = std::make_unique<TRecordingMapper>(&list, &TSiteItem::StaticClassInfo(), &TRoomItemList::StaticClassInfo(), true);
        siteMapper = sites.get();
        list.Add(std::move(sites));
        SetProcessProxyList(&list);
        list.OnNotifyObservers = [this](TBaseObject *o, TUpdateType kind) { notified.push_back({o, kind}); };
    }
    void TearDown() override
    {
        // A test's write hook may refer to its own locals: none runs once the test is over.
        mapper->OnWrite = nullptr;
        siteMapper->OnWrite = nullptr;
        list.Reset(true, true);
        SetProcessProxyList(nullptr);
    }
    // A stored, loaded object registered in the identity map (which owns it).
    TBaseObject *stored(std::int32_t oid, const QString &userID, TBaseObject *owner = nullptr,
                        TRecordingMapper *m = nullptr)
    {
        TBaseObject *o = (m ? m : mapper)->CreateInstance(oid);
        o->SetUserIDEx(userID);
        o->SetLoaded(true);
        o->BeginInit(); // no write-through while the test builds it
        if (owner)
            o->SetOwner(owner);
        o->EndInit();
        (m ? m : mapper)->RegisterSubject(o);
        return o;
    }

    TProxyList list{nullptr, false};
    TRecordingMapper *mapper = nullptr;
    TRecordingMapper *siteMapper = nullptr;
    std::vector<std::pair<TBaseObject *, TUpdateType>> notified;
};

TEST_F(MapperListTest, RepeatedSavesOfOneObjectCostOneWrite)
{
    TBaseObject *a = stored(1, "A");
    TBaseObject *b = stored(2, "B");
    mapper->Update(a);
    mapper->Update(a);
    EXPECT_TRUE(mapper->Writes.empty());
    mapper->Update(b);
    EXPECT_EQ(mapper->Writes, std::vector<QString>({"A"}));
    EXPECT_EQ(list.GetPendingObject(), b);
    ASSERT_EQ(notified.size(), 3u);
    EXPECT_EQ(notified[2].second, TUpdateType::utUpdate);
    list.Update(nullptr);
    list.Update(nullptr);
    EXPECT_EQ(mapper->Writes, std::vector<QString>({"A", "B"}));
    EXPECT_EQ(list.GetPendingObject(), nullptr);
}

TEST_F(MapperListTest, NewObjectIsInsertedAtOnceAndRegistered)
{
    TBaseObject *pending = stored(1, "P");
    mapper->Update(pending);
    TBaseObject *fresh = mapper->CreateInstance(0);
    EXPECT_TRUE(fresh->GetLoaded());
    EXPECT_GT(fresh->GetCreateDateTime(), 40000.0);
    fresh->SetUserIDEx("N");
    mapper->Update(fresh);
    EXPECT_EQ(mapper->Writes, std::vector<QString>({"P", "N"}));
    EXPECT_EQ(fresh->GetOID(), 100);
    EXPECT_EQ(mapper->FindSubject(100), fresh); // the identity map owns it from now on
    EXPECT_EQ(notified.back().second, TUpdateType::utInsert);
    EXPECT_EQ(list.GetPendingObject(), nullptr);
}

TEST_F(MapperListTest, SaveDuringAWriteIsQueuedAndBecomesPending)
{
    TBaseObject *a = stored(1, "A");
    TBaseObject *owner = stored(2, "Owner");
    TBaseObject *b = stored(3, "B");
    mapper->OnWrite = [&](TBaseObject *o) { if (o == a) list.Update(owner); };
    list.Update(a);
    list.Update(b); // writes A, which saves its owner
    EXPECT_EQ(mapper->Writes, std::vector<QString>({"A", "B"}));
    EXPECT_EQ(list.GetPendingObject(), owner);
    mapper->OnWrite = nullptr; // the hook reads this test's locals
}

TEST_F(MapperListTest, FailedWriteIsReportedAndTheNewObjectStillPends)
{
    TBaseObject *a = stored(1, "A");
    TBaseObject *b = stored(2, "B");
    mapper->OnWrite = [](TBaseObject *) { throw EDBError("disk full"); };
    list.Update(a);
    EXPECT_THROW(list.Update(b), EDBError);
    EXPECT_EQ(list.GetPendingObject(), b);
    mapper->OnWrite = nullptr;
}

TEST_F(MapperListTest, FailedBackgroundSaveIsWrittenToTheErrorLog)
{
    QTemporaryDir dir;
    const kv::test::TEnvironmentGuard logDir("KALVORA_DBLOG_DIR", QFile::encodeName(dir.path()));
    const auto restore = OnScopeExit([&] { mapper->OnWrite = nullptr; });
    mapper->OnWrite = [](TBaseObject *) { throw EDBError("disk full"); };
    list.Update(stored(1, "A"));
    TUpdateReceiver receiver(&list);
    receiver.SynUpdate(); // nobody to raise it to
    EXPECT_TRUE(TDBErrorLog(dir.path()).Lines().join('\n').contains("Error in the background save: disk full"));
}

TEST_F(MapperListTest, TransactionWritesLastSavedFirstAndEachObjectOnce)
{
    TBaseObject *a = stored(1, "A");
    TBaseObject *b = stored(2, "B");
    TBaseObject *c = stored(3, "C");
    list.Update(a); // pending before the transaction: written by BeginTransaction
    list.BeginTransaction();
    for (TBaseObject *o : {a, b, a, c})
        list.Update(o);
    EXPECT_EQ(mapper->Writes, std::vector<QString>({"A"}));
    EXPECT_EQ(list.GetPendingObject(), nullptr);
    list.EndTransaction();
    EXPECT_EQ(mapper->Writes, std::vector<QString>({"A", "C", "B", "A"}));
    EXPECT_FALSE(list.GetInTransaction());
}

// Inside a transaction a new object is written at once on each save: one that gets its key is not
// written again at the end, one that stays unstored (an empty record) is written again there, last
// saved first with the queued stored objects.
TEST_F(MapperListTest, NewObjectsSavedInATransactionAreWrittenAtOnceAndTheUnstoredAgainAtItsEnd)
{
    TBaseObject *a = stored(1, "A");
    TBaseObject *b = stored(2, "B");
    const auto fresh = [this](const char *UserID) {
        TBaseObject *o = mapper->CreateInstance(0);
        o->SetUserIDEx(QLatin1String(UserID));
        return o;
    };
    mapper->Unstored = {QStringLiteral("E")};
    TBaseObject *e = fresh("E");
    TBaseObject *s = fresh("S");
    list.BeginTransaction();
    for (TBaseObject *o : {a, e, b, s, e})
        mapper->Update(o);
    EXPECT_EQ(mapper->Writes, std::vector<QString>({"E", "S", "E"}));
    EXPECT_EQ(s->GetOID(), 100);
    EXPECT_EQ(e->GetOID(), 0);
    list.EndTransaction();
    EXPECT_EQ(mapper->Writes, std::vector<QString>({"E", "S", "E", "E", "B", "A"}));
    EXPECT_EQ(notified.back(), std::make_pair(s, TUpdateType::utInsert));
}

// An unstored new object saved again while it stands last or nearly last in the queue goes back to
// the end (behind what its write queued); whatever the layer is asked or told during that write
// sees it unqueued, as if it had left the queue for the write.
TEST_F(MapperListTest, AnUnstoredObjectSavedAgainIsQueuedAsIfItHadLeftTheQueueForItsWrite)
{
    struct TCase {
        const char *Name;
        // Runs during the second write of E; B is stored, not queued before.
        std::function<void(TBaseObject *E, TBaseObject *B)> During;
        std::vector<QString> Written;     // by the second save of E
        std::vector<QString> QueuedAfter; // the layer's queue after it, without C
        bool Throws = false;
    };
    const auto queueOf = [this] {
        std::vector<QString> ids;
        for (TCustomPersistent *o : list.CurrentLayer()->Queue())
            ids.push_back(static_cast<TBaseObject *>(o)->GetUserIDEx());
        return ids;
    };
    std::vector<QString> seenQueue;
    bool seenQueued = true;
    const TCase cases[] = {
        {"nothing", [](TBaseObject *, TBaseObject *) {}, {"E"}, {"A", "E"}},
        {"another save", [this](TBaseObject *, TBaseObject *B) { list.Update(B); }, {"E"}, {"A", "B", "E"}},
        {"its own save", [this](TBaseObject *E, TBaseObject *) { list.Update(E); }, {"E"}, {"A", "E"}},
        {"its own save, then another", [this](TBaseObject *E, TBaseObject *B) { list.Update(E); list.Update(B); },
         {"E"}, {"A", "E", "B"}},
        {"its own write", [this](TBaseObject *E, TBaseObject *) { mapper->Update(E); }, {"E", "E"}, {"A", "E"}},
        {"its deletion", [this](TBaseObject *E, TBaseObject *) { list.Delete(E); }, {"E"}, {"A", "E"}},
        {"questions", [&](TBaseObject *E, TBaseObject *) { seenQueued = list.CurrentLayer()->Contains(E); seenQueue = queueOf(); },
         {"E"}, {"A", "E"}},
        {"a failure", [](TBaseObject *, TBaseObject *) { throw EDBError("locked row"); }, {}, {"A", "E"}, true},
    };
    std::int32_t nextOID = 10;
    // C, when saved after the first save of E, stands behind it in the queue.
    for (const bool savedBehind : {false, true})
        for (const TCase &c : cases) {
            SCOPED_TRACE(testing::Message() << c.Name << (savedBehind ? ", C behind" : ""));
            TBaseObject *a = stored(nextOID++, "A");
            TBaseObject *b = stored(nextOID++, "B");
            TBaseObject *cBehind = stored(nextOID++, "C");
            mapper->Unstored = {QStringLiteral("E")};
            TBaseObject *e = mapper->CreateInstance(0);
            e->SetUserIDEx(QStringLiteral("E"));
            list.BeginTransaction();
            list.Update(a);
            mapper->Update(e);
            if (savedBehind)
                list.Update(cBehind);
            mapper->Writes.clear();
            int writesOfE = 0;
            mapper->OnWrite = [&](TBaseObject *o) {
                if (o == e && ++writesOfE == 1)
                    c.During(e, b);
            };
            if (c.Throws)
                EXPECT_THROW(mapper->Update(e), EDBError);
            else
                mapper->Update(e);
            mapper->OnWrite = nullptr;
            EXPECT_EQ(mapper->Writes, c.Written);
            std::vector<QString> queued = c.QueuedAfter;
            if (savedBehind)
                queued.insert(queued.begin() + 1, QStringLiteral("C"));
            EXPECT_EQ(queueOf(), queued);
            EXPECT_TRUE(list.CurrentLayer()->Contains(e));
            mapper->Writes.clear();
            list.EndTransaction();
            EXPECT_EQ(mapper->Writes, std::vector<QString>(queued.rbegin(), queued.rend()));
            EXPECT_EQ(e->GetOID(), 0);
        }
    EXPECT_FALSE(seenQueued);
    EXPECT_EQ(seenQueue, std::vector<QString>({"A", "C"}));

    // Stored by its second write: it leaves the queue.
    mapper->Writes.clear();
    TBaseObject *a = stored(1, "A");
    TBaseObject *e = mapper->CreateInstance(0);
    e->SetUserIDEx(QStringLiteral("E"));
    list.BeginTransaction();
    list.Update(a);
    mapper->Update(e);
    mapper->Unstored.clear();
    mapper->Update(e);
    EXPECT_GT(e->GetOID(), 0);
    EXPECT_FALSE(list.CurrentLayer()->Contains(e));
    EXPECT_EQ(queueOf(), std::vector<QString>({"A"}));
    list.EndTransaction();
    EXPECT_EQ(mapper->Writes, std::vector<QString>({"E", "E", "A"}));
}

// A deleted object leaves the transaction's queue wherever it stands in it; the others are written
// as they were queued, last first.
TEST_F(MapperListTest, ADeletedObjectLeavesTheTransactionQueueAndTheOthersKeepTheirOrder)
{
    struct TCase {
        const char *Deleted;
        std::vector<QString> Written;
    };
    const TCase cases[] = {
        {"A", {"D", "C", "B"}},
        {"B", {"D", "C", "A"}},
        {"C", {"D", "B", "A"}},
        {"D", {"C", "B", "A"}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Deleted);
        mapper->Writes.clear();
        // Fresh objects for each case: the identity map keeps those of the cases before.
        const std::int32_t firstOID = 10 * std::int32_t(&c - cases + 1);
        std::vector<TBaseObject *> queued;
        for (const char *id : {"A", "B", "C", "D"})
            queued.push_back(stored(firstOID + std::int32_t(queued.size()), QLatin1String(id)));
        list.BeginTransaction();
        for (TBaseObject *o : queued)
            list.Update(o);
        for (TBaseObject *o : queued)
            if (o->GetUserIDEx() == QLatin1String(c.Deleted))
                list.Delete(o);
        list.EndTransaction();
        EXPECT_EQ(mapper->Writes, c.Written);
    }
}

TEST_F(MapperListTest, NestedLayersEndInnerFirstAndEndTransactionsDiscards)
{
    TBaseObject *a = stored(1, "A");
    TBaseObject *b = stored(2, "B");
    list.BeginTransaction();
    list.Update(a);
    list.BeginTransaction();
    list.Update(b);
    list.EndTransaction();
    EXPECT_EQ(mapper->Writes, std::vector<QString>({"B"}));
    EXPECT_TRUE(list.GetInTransaction());
    list.Update(b);
    list.EndTransactions();
    EXPECT_FALSE(list.GetInTransaction());
    list.Update(nullptr);
    EXPECT_EQ(mapper->Writes, std::vector<QString>({"B"}));
}

// A failing write used to end the run silently and lose the rest of the queue.
TEST_F(MapperListTest, FailingTransactionRaisesAndKeepsTheUnwrittenObjects)
{
    TBaseObject *a = stored(1, "A");
    TBaseObject *b = stored(2, "B");
    TBaseObject *c = stored(3, "C");
    bool fail = true;
    mapper->OnWrite = [&](TBaseObject *o) {
        if (o == b && fail)
            throw Exception("locked row");
    };
    list.BeginTransaction();
    for (TBaseObject *o : {a, b, c})
        list.Update(o);
    EXPECT_THROW(list.EndTransaction(), EDBError);
    EXPECT_FALSE(list.GetInTransaction());
    EXPECT_EQ(mapper->Writes, std::vector<QString>({"C"}));
    fail = false;
    list.Update(nullptr);
    list.Update(nullptr);
    EXPECT_EQ(mapper->Writes, std::vector<QString>({"C", "B", "A"}));

    // Nested: the enclosing transaction takes over what the inner one could not write.
    fail = true;
    mapper->Writes.clear();
    list.BeginTransaction();
    list.Update(a);
    list.BeginTransaction();
    list.Update(b);
    EXPECT_THROW(list.EndTransaction(), EDBError);
    fail = false;
    list.EndTransaction();
    EXPECT_EQ(mapper->Writes, std::vector<QString>({"B", "A"}));
}

TEST_F(MapperListTest, DeletedObjectLeavesEveryQueue)
{
    TBaseObject *a = stored(1, "A");
    TBaseObject *b = stored(2, "B");
    list.BeginTransaction();
    list.Update(a);
    list.Update(b);
    list.BeginTransaction();
    list.Update(a);
    list.Delete(a);
    list.EndTransaction();
    list.EndTransaction();
    EXPECT_EQ(mapper->Writes, std::vector<QString>({"B"}));

    list.Update(a);
    list.Delete(a); // the flush writes the pending object; it is not pending afterwards
    EXPECT_EQ(list.GetPendingObject(), nullptr);
}

TEST_F(MapperListTest, IdentityMapReturnsTheLoadedObjectAndIgnoresCase)
{
    TBaseObject *owner = stored(7, "Site", nullptr, siteMapper);
    TBaseObject *other = stored(8, "Other", nullptr, siteMapper);
    TBaseObject *room = stored(42, "ab", owner);
    EXPECT_EQ(mapper->CreateInstance(42), room);
    EXPECT_TRUE(room->GetRegisteret());
    EXPECT_EQ(mapper->FindSubject("AB", owner), room);
    EXPECT_EQ(mapper->FindSubject("aB", owner), room);
    EXPECT_EQ(mapper->FindSubject("ab", other), nullptr);
    EXPECT_EQ(mapper->UserIDStrCode("ab", owner), "7:AB");
    EXPECT_EQ(mapper->UserIDStrCode("ab", nullptr), "X:AB");
    // The code's letters: ASCII ones upper-cased in place, other texts as toUpper gives them.
    TBaseObject *unstored = siteMapper->CreateInstance(0); // the mapper frees it at its reset
    unstored->SetOIDEx(-5);
    TBaseObject *wide = stored(2147483647, "Wide", nullptr, siteMapper);
    const struct {
        QString UserID;
        TBaseObject *Owner;
        QString Code;
    } codes[] = {
        {"", owner, "7:"},
        {"az@[`{09", owner, "7:AZ@[`{09"},
        {"Ab", unstored, "-5:AB"},
        {"r1", wide, "2147483647:R1"},
        {QString::fromUtf8("straße"), nullptr, QString::fromUtf8("X:STRASSE")},
        {QString::fromUtf8("äb"), owner, QString::fromUtf8("7:ÄB")},
    };
    for (const auto &c : codes)
        EXPECT_EQ(mapper->UserIDStrCode(c.UserID, c.Owner), c.Code) << qPrintable(c.UserID);

    room->SetUserIDEx("cd");
    mapper->GetObjectList().ChangeUserID("ab", room);
    EXPECT_EQ(mapper->FindSubject("ab", owner), nullptr);
    EXPECT_EQ(mapper->FindSubject("CD", owner), room);

    room->SetOIDEx(43);
    mapper->ChangeOID(room, 42);
    EXPECT_EQ(mapper->FindSubject(42), nullptr);
    EXPECT_EQ(mapper->FindSubject(43), room);

    // A reference by user ID resolves to the registered object of that owner.
    const TOwned<TBaseObject> placeholder = mapper->CreateAssociation(TRoomItem::StaticClassInfo(), "CD");
    TRefValue reference = TRefValue::View(placeholder.get());
    EXPECT_EQ(mapper->GetAssociation(reference, owner).get(), room);
    placeholder->SetPersistent(false);

    mapper->UnRegisterSubject(room);
    EXPECT_FALSE(room->GetRegisteret());
    EXPECT_EQ(mapper->FindSubject(43), nullptr);
    room->SetPersistent(false);
    room->Free();
}

// A load files each object it makes under its first user ID in one step: found by it (in any case,
// only under its owner) after the load, and re-keyed when it is changed later. So is one a load
// re-reads whose user ID the row changed.
TEST_F(MapperListTest, AUserIDSetWhileLoadingFilesTheObjectUnderIt)
{
    TBaseObject *owner = stored(7, "Site", nullptr, siteMapper);
    auto load = [&](std::int32_t oid, const QString &userID) {
        TBaseObject *o = mapper->CreateInstance(oid);
        o->BeginInit();
        o->SetOwner(owner);
        o->SetUserID(userID);
        o->EndInit();
        o->SetLoaded(true);
        return o;
    };
    TBaseObject *room = load(50, "ef");
    TBaseObject *next = load(51, "gh");
    EXPECT_EQ(mapper->FindSubject("EF", owner), room);
    EXPECT_EQ(mapper->FindSubject("gh", owner), next);
    EXPECT_EQ(mapper->FindSubject("ef", nullptr), nullptr);
    EXPECT_EQ(mapper->FindSubject(50), room);
    EXPECT_TRUE(mapper->Writes.empty()); // filling an object writes nothing

    room->SetUserID("ij");
    EXPECT_EQ(mapper->FindSubject("ef", owner), nullptr);
    EXPECT_EQ(mapper->FindSubject("IJ", owner), room);

    EXPECT_EQ(load(51, "kl"), next);
    EXPECT_EQ(mapper->FindSubject("gh", owner), nullptr);
    EXPECT_EQ(mapper->FindSubject("KL", owner), next);
}

// The placeholder a field holds is released after the field names the object it resolved to: its
// release must not reach the holder while the field still points at it (that made a second
// placeholder, which the resolved object then overwrote).
TEST_F(MapperListTest, ResolvingAPlaceholderLeavesOnlyTheResolvedObjectInTheField)
{
    TBaseObject *room = stored(42, "CD");
    TOwned<TBaseObject> placeholder = mapper->CreateAssociation(TRoomItem::StaticClassInfo(), "CD");
    TOwned<TRoomHolder> holder = MakeOwned<TRoomHolder>();
    holder->SetPersistent(false); // the holder itself has no mapper here
    holder->Hold(TRefValue(std::move(placeholder)));
    EXPECT_EQ(holder->Room(), room);
    EXPECT_EQ(holder->Room(), room);
    EXPECT_EQ(room->NotifyCount(), 1);
    holder.reset();
    EXPECT_EQ(room->NotifyCount(), 0);
    mapper->UnRegisterSubject(room);
    room->SetPersistent(false);
    room->Free();
}

// A placeholder whose user ID names no row is kept by the mapper (registered, so that the next
// look-up shares it): the field hands it over, and the holder's release does not free it.
TEST_F(MapperListTest, APlaceholderTheMapperKeepsIsNoLongerTheFieldsToFree)
{
    TOwned<TRoomHolder> holder = MakeOwned<TRoomHolder>();
    holder->SetPersistent(false); // the holder itself has no mapper here
    holder->Hold(TRefValue(mapper->CreateAssociation(TRoomItem::StaticClassInfo(), "NONE")));
    TBaseObject *kept = holder->Room();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetOID(), -1);
    EXPECT_TRUE(kept->GetRegisteret());
    TOwned<TRoomHolder> other = MakeOwned<TRoomHolder>();
    other->SetPersistent(false);
    other->Hold(TRefValue(mapper->CreateAssociation(TRoomItem::StaticClassInfo(), "NONE")));
    EXPECT_EQ(other->Room(), kept);
    holder.reset();
    other.reset();
    EXPECT_EQ(kept->NotifyCount(), 0);
    EXPECT_EQ(kept->GetUserIDEx(), "NONE"); // alive: the mapper frees it when it is reset
    EXPECT_EQ(mapper->FindAssociation("NONE", nullptr), kept);
}

TEST_F(MapperListTest, LookupsByClassAndName)
{
    EXPECT_EQ(list.GetProxy(&TRoomItem::StaticClassInfo()), mapper);
    EXPECT_EQ(list.GetProxy(&TRoomItemList::StaticClassInfo()), mapper); // the first registered keeps it
    // Asked in turn, each class gets its own mapper, and a class of none gets none.
    EXPECT_EQ(list.GetProxy(&TSiteItem::StaticClassInfo()), siteMapper);
    EXPECT_EQ(list.GetProxy(&TRoomItem::StaticClassInfo()), mapper);
    EXPECT_EQ(list.GetProxy(&TBaseObject::StaticClassInfo()), nullptr);
    EXPECT_EQ(list.GetProxyByName("TSiteItem"), siteMapper);
    EXPECT_EQ(list.GetProxyByName("TRoomItemList"), nullptr);
    EXPECT_EQ(list.GetProxyByName("TNothing"), nullptr);
    QStringList names{"Zone"};
    list.ExtractTranslateFile(names);
    EXPECT_EQ(names, QStringList({"OID", "Owner", "Text", "UserID", "Zone"}));
    TBaseObject *empty = mapper->GetEmpty();
    EXPECT_EQ(empty, mapper->GetEmpty());
    EXPECT_EQ(empty->GetOID(), -1);
    EXPECT_FALSE(empty->GetPersistent());
    // A class found as a list class answers the mapper registered later for its objects.
    EXPECT_EQ(list.GetProxy(&TRoomItemList::StaticClassInfo()), mapper);
    auto lists = std::make_unique<TRecordingMapper>(&list, &TRoomItemList::StaticClassInfo());
    TRecordingMapper *listMapper = lists.get();
    list.Add(std::move(lists));
    EXPECT_EQ(list.GetProxy(&TRoomItemList::StaticClassInfo()), listMapper);
}

TEST_F(MapperListTest, ResetFreesObjectsLastMapperFirst)
{
    for (int i = 1; i <= 5; ++i)
        stored(i, QString::number(i));
    stored(9, "S", nullptr, siteMapper);
    g_resetOrder.clear();
    list.Reset(true, false); // user-database mappers survive
    EXPECT_EQ(g_resetOrder, std::vector<QString>({"TRoomItem"}));
    EXPECT_EQ(mapper->FindSubject(3), nullptr);
    EXPECT_NE(siteMapper->FindSubject(9), nullptr);
    g_resetOrder.clear();
    list.Reset(true, true);
    EXPECT_EQ(g_resetOrder, std::vector<QString>({"TSiteItem", "TRoomItem"}));
    EXPECT_EQ(siteMapper->FindSubject(9), nullptr); // freed: the leak check of the sanitizer build agrees
}

// A reset empties the identity map in place for the next load: nothing of the objects it freed is
// found afterwards, by OID or by user ID, whether an object was filed, still waited for its
// user-ID entry, or had its OID changed without the map being told; the next load's objects are
// found under the same keys. With a few objects and with more than the map holds inline.
TEST_F(MapperListTest, AResetMapperFindsOnlyTheNextLoadsObjects)
{
    TBaseObject *owner = stored(7, "Site", nullptr, siteMapper);
    struct TRow {
        std::int32_t OID;
        QString UserID;
        std::int32_t MovedTo; // 0: not moved
        bool LookedUp;        // its user-ID entry made by a look-up before the reset
    };
    std::vector<TRow> few{
        {42, "ab", 0, true},
        {43, "cd", 0, false},
        {44, "ef", 77, false},
        {45, "gh", 78, true},
    };
    std::vector<TRow> many = few;
    for (int i = 0; i < 40; ++i)
        many.push_back({100 + i, QStringLiteral("p%1").arg(i), i % 7 == 0 ? 300 + i : 0, i % 3 == 0});
    for (const std::vector<TRow> *rows : {&few, &many}) {
        SCOPED_TRACE(rows->size());
        for (const TRow &r : *rows) {
            TBaseObject *o = stored(r.OID, r.UserID, owner);
            if (r.LookedUp)
                EXPECT_EQ(mapper->FindSubject(r.UserID, owner), o);
            if (r.MovedTo)
                o->SetOIDEx(r.MovedTo);
        }
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(pass);
            mapper->Reset(true);
            EXPECT_EQ(mapper->GetObjectList().Count(), 0);
            for (const TRow &r : *rows) {
                EXPECT_EQ(mapper->FindSubject(r.OID), nullptr) << r.OID;
                EXPECT_EQ(mapper->FindSubject(r.MovedTo), nullptr) << r.OID;
                EXPECT_EQ(mapper->FindSubject(r.UserID, owner), nullptr) << r.OID;
            }
            std::vector<TBaseObject *> next;
            for (const TRow &r : *rows)
                next.push_back(stored(r.OID, r.UserID, owner));
            for (std::size_t i = 0; i < rows->size(); ++i) {
                EXPECT_EQ(mapper->FindSubject((*rows)[i].OID), next[i]);
                EXPECT_EQ(mapper->FindSubject((*rows)[i].UserID, owner), next[i]);
            }
        }
        mapper->Reset(true);
    }
}

class MapperListStorageTest : public test::MapperEnvTest {
protected:
    // A stored item row, loaded through the mapper.
    TBaseObject *loaded(const QString &userID, const QString &text)
    {
        TBaseObject *o = Env().Items->CreateInstance(Env().StoreItemRow(userID, text, 0));
        o->GetUserID();
        return o;
    }
};
INSTANTIATE_TEST_SUITE_P(Storage, MapperListStorageTest, KV_MAPPER_ENVS, test::MapperEnvName);

TEST_P(MapperListStorageTest, PendingChangeReachesTheRowWhenAnotherObjectIsSaved)
{
    TBaseObject *a = loaded("A", "a0");
    TBaseObject *b = loaded("B", "b0");
    a->SetText("a1");
    a->SetText("a2");
    EXPECT_EQ(Env().ItemRowText(a->GetOID()), "a0");
    EXPECT_EQ(Env().List.GetPendingObject(), a);
    b->SetText("b1");
    EXPECT_EQ(Env().ItemRowText(a->GetOID()), "a2");
    EXPECT_EQ(Env().ItemRowText(b->GetOID()), "b0");
    Env().List.Update(nullptr);
    EXPECT_EQ(Env().ItemRowText(b->GetOID()), "b1");
    EXPECT_EQ(Env().List.GetPendingObject(), nullptr);
}

TEST_P(MapperListStorageTest, TransactionWritesItsObjectsAtItsEndAndNotTheDeletedOne)
{
    TBaseObject *a = loaded("A", "a0");
    TBaseObject *b = loaded("B", "b0");
    TBaseObject *c = loaded("C", "c0");
    const std::int32_t cOID = c->GetOID();
    Env().List.BeginTransaction();
    a->SetText("a1");
    b->SetText("b1");
    c->SetText("c1");
    EXPECT_EQ(Env().ItemRowText(a->GetOID()), "a0");
    EXPECT_EQ(Env().ItemRowText(b->GetOID()), "b0");
    c->Delete();
    EXPECT_FALSE(Env().ItemRowExists(cOID));
    Env().List.EndTransaction();
    EXPECT_FALSE(Env().List.GetInTransaction());
    EXPECT_EQ(Env().ItemRowText(a->GetOID()), "a1");
    EXPECT_EQ(Env().ItemRowText(b->GetOID()), "b1");
    EXPECT_FALSE(Env().ItemRowExists(cOID)); // not written back as a new row
    EXPECT_EQ(Env().RowCount("Items"), 2);
}

// A commit that fails at the end of a transaction undoes every write of the batch; the objects
// written before it used to be taken as saved and their changes lost.
class MapperListCommitTest : public MapperListStorageTest {};
INSTANTIATE_TEST_SUITE_P(Storage, MapperListCommitTest, testing::Values(&test::MakeSqliteMapperEnv), test::MapperEnvName);

TEST_P(MapperListCommitTest, FailedFinalCommitSavesTheWrittenObjectsAgain)
{
    auto *db = dynamic_cast<TParadoxInterface *>(Env().List.GetDataInterface());
    ASSERT_NE(db, nullptr);
    std::vector<sqlite3 *> handles;
    for (TDBConnection *c : {db->GetDatabase(), db->GetUserDatabase()})
        handles.push_back(static_cast<TSqliteConnection *>(c)->Handle());
    const auto refuse = [](void *) { return 1; }; // turns COMMIT into a rollback
    const auto allow = OnScopeExit([&] {
        for (sqlite3 *h : handles)
            sqlite3_commit_hook(h, nullptr, nullptr);
    });

    TBaseObject *a = loaded("A", "a0");
    TBaseObject *b = loaded("B", "b0");
    Env().List.BeginTransaction();
    a->SetText("a1");
    b->SetText("b1");
    TBaseObject *n = Env().Items->CreateInstance(0);
    n->SetUserID("N");
    n->SetText("n1");
    for (sqlite3 *h : handles)
        sqlite3_commit_hook(h, refuse, nullptr);
    EXPECT_THROW(Env().List.EndTransaction(), EDBError);
    EXPECT_FALSE(Env().List.GetInTransaction());
    EXPECT_EQ(Env().ItemRowText(a->GetOID()), "a0");
    EXPECT_EQ(Env().ItemRowText(b->GetOID()), "b0");
    EXPECT_EQ(Env().RowCount("Items"), 2);

    for (sqlite3 *h : handles)
        sqlite3_commit_hook(h, nullptr, nullptr);
    for (int i = 0; i < 4; ++i)
        Env().List.Update(nullptr);
    EXPECT_EQ(Env().ItemRowText(a->GetOID()), "a1");
    EXPECT_EQ(Env().ItemRowText(b->GetOID()), "b1");
    ASSERT_GT(n->GetOID(), 0);
    EXPECT_EQ(Env().ItemRowText(n->GetOID()), "n1"); // inserted again, not updated into a missing row
    EXPECT_EQ(Env().RowCount("Items"), 3);
}

TEST_P(MapperListCommitTest, FailedFinalCommitWritesTheLinkRecordsAgain)
{
    auto *db = dynamic_cast<TParadoxInterface *>(Env().List.GetDataInterface());
    ASSERT_NE(db, nullptr);
    std::vector<sqlite3 *> handles;
    for (TDBConnection *c : {db->GetDatabase(), db->GetUserDatabase()})
        handles.push_back(static_cast<TSqliteConnection *>(c)->Handle());
    const auto refuse = [](void *) { return 1; };
    const auto allow = OnScopeExit([&] {
        for (sqlite3 *h : handles)
            sqlite3_commit_hook(h, nullptr, nullptr);
    });

    TBaseObject *owner = loaded("OWNER", "o");
    TBaseObject *a = loaded("A", "a0");
    TBaseObject *b = loaded("B", "b0");
    TOwned<test::TTestLinkList> links(new test::TTestLinkList(owner, &test::TTestItem::StaticClassInfo()));
    Env().List.BeginTransaction();
    links->Add(a, false);
    links->Add(b, false);
    for (sqlite3 *h : handles)
        sqlite3_commit_hook(h, refuse, nullptr);
    EXPECT_THROW(Env().List.EndTransaction(), EDBError);
    EXPECT_EQ(Env().RowCount("Links"), 0);

    for (sqlite3 *h : handles)
        sqlite3_commit_hook(h, nullptr, nullptr);
    for (int i = 0; i < 4; ++i)
        Env().List.Update(nullptr);
    ASSERT_EQ(Env().RowCount("Links"), 2);
    for (TBaseObject *item : {a, b})
        EXPECT_EQ(Env().RowValue("Links", "ItemIDX", item->GetOID(), "OwnerIDX").toInt(), owner->GetOID());
}

// An optional record emptied inside the transaction loses its row in the batch; the failed commit
// brings the row back, so the record must still hold its key for the next write to delete it.
TEST_P(MapperListCommitTest, FailedFinalCommitDeletesTheEmptiedRowAgain)
{
    auto *db = dynamic_cast<TParadoxInterface *>(Env().List.GetDataInterface());
    ASSERT_NE(db, nullptr);
    std::vector<sqlite3 *> handles;
    for (TDBConnection *c : {db->GetDatabase(), db->GetUserDatabase()})
        handles.push_back(static_cast<TSqliteConnection *>(c)->Handle());
    const auto refuse = [](void *) { return 1; };
    const auto allow = OnScopeExit([&] {
        for (sqlite3 *h : handles)
            sqlite3_commit_hook(h, nullptr, nullptr);
    });

    TBaseObject *record = Env().Records->CreateInstance(0); // the mapper frees it
    record->SetOIDEx(42);
    record->SetText("note");
    Env().List.Update(nullptr);
    ASSERT_EQ(Env().RowCount("Records"), 1);
    TBaseObject *kept = Env().Items->CreateInstance(Env().StoreItemRow("A", "a0", 0));
    kept->GetUserID();

    Env().List.BeginTransaction();
    record->SetText("");
    kept->SetText("a1");
    for (sqlite3 *h : handles)
        sqlite3_commit_hook(h, refuse, nullptr);
    EXPECT_THROW(Env().List.EndTransaction(), EDBError);
    EXPECT_EQ(Env().RowCount("Records"), 1); // rolled back
    EXPECT_EQ(record->GetOID(), 42);
    EXPECT_EQ(Env().Records->FindSubject(42), record);

    for (sqlite3 *h : handles)
        sqlite3_commit_hook(h, nullptr, nullptr);
    for (int i = 0; i < 4; ++i)
        Env().List.Update(nullptr);
    EXPECT_EQ(Env().RowCount("Records"), 0);
    EXPECT_EQ(record->GetOID(), 0);
    EXPECT_EQ(Env().Records->FindSubject(42), nullptr);
    EXPECT_EQ(Env().ItemRowText(kept->GetOID()), "a1");
}

TEST(UpdateThread, FlushesThePendingObjectThroughTheEventLoop)
{
    int argc = 1;
    char name[] = "persistence_mapping_tests";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    TProxyList list(nullptr, true, std::chrono::milliseconds(2));
    auto rooms = std::make_unique<TRecordingMapper>(&list, &TRoomItem::StaticClassInfo());
    TRecordingMapper *mapper = rooms.get();
    list.Add(std::move(rooms));
    SetProcessProxyList(&list);
    TBaseObject *a = mapper->CreateInstance(1);
    a->SetUserIDEx("A");
    a->SetLoaded(true);
    list.Update(a);
    EXPECT_TRUE(list.AutoUpdateRunning());

    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] { if (!mapper->Writes.empty()) loop.quit(); });
    poll.start(1);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(mapper->Writes, std::vector<QString>({"A"}));
    EXPECT_EQ(list.GetPendingObject(), nullptr);
    list.EndAutoUpdate();
    EXPECT_FALSE(list.AutoUpdateRunning());
    list.Reset(true, true);
    SetProcessProxyList(nullptr);
}

// The holders' mapper is reset after the sites' mapper, whose empty instance a holder still
// refers to: the empty instance is freed only after every mapper's objects.
TEST(MapperListResetTest, AnEmptyInstanceOutlivesTheObjectsOfOtherMappers)
{
    TProxyList own(nullptr, false);
    auto holders = std::make_unique<TRecordingMapper>(&own, &TSiteHolder::StaticClassInfo());
    TRecordingMapper *holderMapper = holders.get();
    own.Add(std::move(holders));
    own.Add(std::make_unique<TRecordingMapper>(&own, &TSiteItem::StaticClassInfo()));
    SetProcessProxyList(&own);
    const auto detach = OnScopeExit([] { SetProcessProxyList(nullptr); });
    auto *holder = static_cast<TSiteHolder *>(holderMapper->CreateInstance(1));
    holder->SetLoaded(true);
    holderMapper->RegisterSubject(holder);
    ASSERT_TRUE(holder->Site()->GetEmptyInstance());
    g_resetOrder.clear();
    own.Reset(true, true); // the holder frees its reference after the sites' mapper was reset
    EXPECT_EQ(g_resetOrder, (std::vector<QString>{"TSiteItem", "TSiteHolder"}));
}

} // namespace
} // namespace kv
