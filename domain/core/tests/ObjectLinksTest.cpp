#include "domain/core/BaseObjects.h"
#include "domain/core/PDInterface.h"
#include "domain/core/tests/CoreFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace kv;
using namespace kv::test;

namespace {

class ObjectLinks : public CoreTest {};

} // namespace

TEST_F(ObjectLinks, LinksAreMutualAndRemovableBothWays)
{
    TTestItem *a = storedItem("A");
    TTestItem *b = storedItem("B");
    a->FreeNotification(b);
    EXPECT_EQ(a->NotifyList(), std::vector<TBaseObject *>{b});
    EXPECT_EQ(b->NotifyList(), std::vector<TBaseObject *>{a});
    a->FreeNotification(b);
    EXPECT_EQ(a->NotifyCount(), 1);
    a->RemoveFreeNotification(b);
    EXPECT_EQ(a->NotifyCount(), 0);
    EXPECT_EQ(b->NotifyCount(), 0);
}

TEST_F(ObjectLinks, ManyLinksKeepTheirOrderThroughRemovalsAndRelinking)
{
    // A library object linked by many lines: the links stay in link order, removals and
    // re-links are found whether few or many links are held, and freeing the hub unlinks all.
    TTestItem *hub = storedItem("HUB");
    std::vector<TBaseObject *> partners, expected;
    for (int i = 0; i < 60; ++i) {
        partners.push_back(storedItem(QStringLiteral("P%1").arg(i)));
        hub->FreeNotification(partners.back());
    }
    for (int i = 0; i < 60; ++i) {
        if (i % 3 == 0 || (i >= 10 && i < 59))
            hub->RemoveFreeNotification(partners[std::size_t(i)]);
        else
            expected.push_back(partners[std::size_t(i)]);
    }
    EXPECT_EQ(hub->NotifyList(), expected);
    hub->FreeNotification(partners[0]);
    hub->FreeNotification(partners[1]); // already linked: no second link
    expected.push_back(partners[0]);
    EXPECT_EQ(hub->NotifyList(), expected);
    EXPECT_EQ(partners[0]->NotifyList(), std::vector<TBaseObject *>{hub});
    hub->RemoveFreeNotification(partners[4]);
    expected.erase(std::find(expected.begin(), expected.end(), partners[4]));
    EXPECT_EQ(hub->NotifyList(), expected);
    EXPECT_EQ(hub->NotifyCount(), int(expected.size()));
    for (int i = 10; i < 59; ++i)
        hub->FreeNotification(partners[std::size_t(i)]);
    EXPECT_EQ(hub->NotifyCount(), int(expected.size()) + 49);
    hub->Free();
    for (TBaseObject *p : partners)
        EXPECT_EQ(p->NotifyCount(), 0) << p->GetUserID().toStdString();
}

TEST_F(ObjectLinks, PartnersOfSeveralManyLinkHubsAreFoundInEach)
{
    // An object tells the one many-link table it stands in where it stands; the other hubs that
    // hold it find it apart from that. Through removals, re-links, compactions and a hub freed,
    // every hub must find each partner where it stands: no lost, doubled or wrongly dropped link.
    TTestItem *first = storedItem("FIRST");
    TTestItem *second = storedItem("SECOND");
    std::vector<TBaseObject *> partners, inFirst, inSecond;
    for (int i = 0; i < 40; ++i) {
        partners.push_back(storedItem(QStringLiteral("P%1").arg(i)));
        first->FreeNotification(partners.back());
        second->FreeNotification(partners.back());
    }
    inFirst = inSecond = partners;
    const auto unlink = [](TBaseObject *Hub, std::vector<TBaseObject *> &Linked, TBaseObject *P) {
        Hub->RemoveFreeNotification(P);
        Linked.erase(std::find(Linked.begin(), Linked.end(), P));
    };
    const auto link = [](TBaseObject *Hub, std::vector<TBaseObject *> &Linked, TBaseObject *P) {
        Hub->FreeNotification(P);
        Hub->FreeNotification(P); // linked already: no second link
        Linked.push_back(P);
    };
    for (int i = 0; i < 40; i += 4)
        unlink(first, inFirst, partners[std::size_t(i)]);
    link(first, inFirst, partners[0]);
    link(first, inFirst, partners[4]);
    EXPECT_EQ(first->NotifyList(), inFirst);
    // Most links of the second hub go, so that its next link compacts it; then one more goes.
    for (int i = 5; i < 35; ++i)
        unlink(second, inSecond, partners[std::size_t(i)]);
    link(second, inSecond, partners[10]);
    unlink(second, inSecond, partners[36]);
    unlink(second, inSecond, partners[2]);
    EXPECT_EQ(second->NotifyList(), inSecond);
    EXPECT_EQ(first->NotifyList(), inFirst);
    // The first hub goes; the second holds all partners again, then few, and is compacted; then
    // some partners leave it for a third hub and come back.
    first->Free();
    for (TBaseObject *p : partners)
        if (std::find(inSecond.begin(), inSecond.end(), p) == inSecond.end())
            link(second, inSecond, p);
    const std::vector<TBaseObject *> keep{partners[0], partners[1], partners[3], partners[4], partners[10], inSecond.back()};
    for (TBaseObject *p : partners)
        if (std::find(keep.begin(), keep.end(), p) == keep.end())
            unlink(second, inSecond, p);
    link(second, inSecond, partners[20]);
    EXPECT_EQ(second->NotifyList(), inSecond);
    TTestItem *third = storedItem("THIRD");
    std::vector<TBaseObject *> inThird;
    for (int i = 21; i < 40; ++i)
        link(third, inThird, partners[std::size_t(i)]);
    for (const int i : {0, 4, 10}) {
        unlink(second, inSecond, partners[std::size_t(i)]);
        link(third, inThird, partners[std::size_t(i)]);
    }
    for (const int i : {0, 4, 10})
        link(second, inSecond, partners[std::size_t(i)]);
    EXPECT_EQ(second->NotifyList(), inSecond);
    EXPECT_EQ(third->NotifyList(), inThird);
    for (TBaseObject *p : partners) {
        std::vector<TBaseObject *> hubs;
        for (TBaseObject *hub : {static_cast<TBaseObject *>(second), static_cast<TBaseObject *>(third)})
            if (const std::vector<TBaseObject *> list = hub->NotifyList(); std::find(list.begin(), list.end(), p) != list.end())
                hubs.push_back(hub);
        std::vector<TBaseObject *> own = p->NotifyList();
        std::sort(own.begin(), own.end());
        std::sort(hubs.begin(), hubs.end());
        EXPECT_EQ(own, hubs) << p->GetUserID().toStdString();
    }
    second->Free();
    third->Free();
    for (TBaseObject *p : partners)
        EXPECT_EQ(p->NotifyCount(), 0) << p->GetUserID().toStdString();
}

TEST_F(ObjectLinks, ALibraryHubAndTheRoomHubsOfItsPartnersEachFindEveryPartner)
{
    // Lines linked by their rooms first (hubs of twenty, past the scan) and then by the library
    // object they name (a hub of hundreds): each partner stands in the back slot of one hub and
    // apart in the others, and the slot moves to the larger hub. Through removals in a scattered
    // order, re-links and links of partners held already, every hub must find each partner exactly
    // once: a lost one would be linked twice, a stale one never let go.
    constexpr int rooms = 15, perRoom = 20, n = rooms * perRoom;
    std::vector<TTestItem *> roomHubs;
    std::vector<std::vector<TBaseObject *>> inRoom(rooms);
    std::vector<TBaseObject *> partners;
    for (int r = 0; r < rooms; ++r) {
        roomHubs.push_back(storedItem(QStringLiteral("ROOM%1").arg(r)));
        for (int i = 0; i < perRoom; ++i) {
            partners.push_back(storedItem(QStringLiteral("P%1").arg(partners.size())));
            roomHubs.back()->FreeNotification(partners.back());
            inRoom[std::size_t(r)].push_back(partners.back());
        }
    }
    TTestItem *library = storedItem("LIBRARY");
    for (TBaseObject *p : partners)
        library->FreeNotification(p);
    std::vector<TBaseObject *> inLibrary = partners;
    const auto roomOf = [&](int Partner) { return std::size_t(Partner / perRoom); };
    for (int k = 0; k < n; ++k) {
        const int at = k * 7 % n;
        TBaseObject *p = partners[std::size_t(at)];
        if (k % 5 == 4) {
            library->FreeNotification(p); // linked already: no second link
            roomHubs[roomOf(at)]->FreeNotification(p);
            continue;
        }
        // Every other partner leaves the library, every third leaves its room; some come back.
        if (k % 2 == 0) {
            library->RemoveFreeNotification(p);
            inLibrary.erase(std::find(inLibrary.begin(), inLibrary.end(), p));
        }
        if (k % 3 == 0) {
            roomHubs[roomOf(at)]->RemoveFreeNotification(p);
            auto &room = inRoom[roomOf(at)];
            room.erase(std::find(room.begin(), room.end(), p));
        }
        if (k % 4 == 0) {
            library->FreeNotification(p);
            inLibrary.push_back(p);
        }
    }
    EXPECT_EQ(library->NotifyList(), inLibrary);
    for (int r = 0; r < rooms; ++r)
        EXPECT_EQ(roomHubs[std::size_t(r)]->NotifyList(), inRoom[std::size_t(r)]) << "room " << r;
    for (TBaseObject *p : inLibrary)
        library->FreeNotification(p);
    EXPECT_EQ(library->NotifyList(), inLibrary);
    for (int i = 0; i < n; ++i) {
        TBaseObject *p = partners[std::size_t(i)];
        const auto &room = inRoom[roomOf(i)];
        const int held = int(std::count(inLibrary.begin(), inLibrary.end(), p) + std::count(room.begin(), room.end(), p));
        EXPECT_EQ(p->NotifyCount(), held) << p->GetUserID().toStdString();
    }
    // The library goes: the rooms still find each of their partners, and let each go once.
    library->Free();
    for (int r = 0; r < rooms; ++r) {
        EXPECT_EQ(roomHubs[std::size_t(r)]->NotifyList(), inRoom[std::size_t(r)]) << "room " << r;
        for (TBaseObject *p : inRoom[std::size_t(r)]) {
            roomHubs[std::size_t(r)]->FreeNotification(p);
            roomHubs[std::size_t(r)]->RemoveFreeNotification(p);
        }
        EXPECT_EQ(roomHubs[std::size_t(r)]->NotifyCount(), 0) << "room " << r;
    }
    for (TBaseObject *p : partners)
        EXPECT_EQ(p->NotifyCount(), 0) << p->GetUserID().toStdString();
}

// A room hub whose partners' back slots went to the library hub holds them in its positions; when
// it then compacts (after many removals, on the next link) it places them again, while partners
// new to it are placed without being held before. Either way each hub finds every partner once.
TEST_F(ObjectLinks, AHubCompactingPartnersHeldApartAndNewOnesFindsEachOnce)
{
    TTestItem *room = storedItem("ROOM");
    TTestItem *library = storedItem("LIBRARY");
    std::vector<TBaseObject *> partners;
    for (int i = 0; i < 60; ++i) {
        partners.push_back(storedItem(QStringLiteral("P%1").arg(i)));
        room->FreeNotification(partners.back());
    }
    for (int i = 0; i < 200; ++i)
        library->FreeNotification(i < 60 ? partners[std::size_t(i)] : storedItem(QStringLiteral("L%1").arg(i)));
    std::vector<TBaseObject *> inRoom;
    for (int i = 0; i < 60; ++i) {
        if (i % 4 == 3)
            inRoom.push_back(partners[std::size_t(i)]);
        else
            room->RemoveFreeNotification(partners[std::size_t(i)]);
    }
    // New partners after the removals: the first of them compacts the room's table.
    for (int i = 0; i < 30; ++i) {
        TBaseObject *p = storedItem(QStringLiteral("N%1").arg(i));
        room->FreeNotification(p);
        if (i % 2 == 0)
            library->FreeNotification(p);
        inRoom.push_back(p);
    }
    EXPECT_EQ(room->NotifyList(), inRoom);
    // Linked already, asked from either side: no second link anywhere.
    for (TBaseObject *p : inRoom) {
        room->FreeNotification(p);
        p->FreeNotification(room);
    }
    EXPECT_EQ(room->NotifyList(), inRoom);
    EXPECT_EQ(library->NotifyCount(), 215);
    const std::vector<TBaseObject *> inLibrary = library->NotifyList();
    for (TBaseObject *p : inRoom) {
        const bool linked = std::count(inLibrary.begin(), inLibrary.end(), p) > 0;
        EXPECT_EQ(p->NotifyCount(), linked ? 2 : 1) << p->GetUserID().toStdString();
    }
    for (TBaseObject *p : inRoom)
        room->RemoveFreeNotification(p);
    EXPECT_EQ(room->NotifyCount(), 0);
    EXPECT_EQ(library->NotifyCount(), 215);
    library->Free();
    for (TBaseObject *p : partners)
        EXPECT_EQ(p->NotifyCount(), 0) << p->GetUserID().toStdString();
}

TEST_F(ObjectLinks, DestroyingTheOwnerClearsTheOwnerReference)
{
    TTestItem *owner = storedItem("OWNER");
    TTestItem *child = storedItem("CHILD");
    child->SetOwner(owner);
    std::vector<TOperation> seen;
    child->SetOnNotification([&](TBaseObject *, TOperation op) { seen.push_back(op); });
    owner->Free();
    EXPECT_EQ(child->OwnerRef(), nullptr);
    EXPECT_EQ(child->NotifyCount(), 0);
    EXPECT_EQ(seen, std::vector<TOperation>{TOperation::opRemove});
}

TEST_F(ObjectLinks, TypingIntoTheSharedEmptyRecordCreatesARealRecord)
{
    TTestItem *unused = storedItem("X");
    (void)unused;
    const std::int32_t oid = holders.AddRow({{"UserID", "H"}, {"OwnerIDX", 0}});
    auto *holder = static_cast<TTestHolder *>(holders.CreateInstance(oid));
    TTestRecord *empty = holder->GetRecord();
    ASSERT_TRUE(empty->GetEmptyInstance());
    EXPECT_EQ(empty, records.GetEmpty());

    empty->SetText("typed");
    TTestRecord *real = holder->GetRecord();
    ASSERT_NE(real, empty);
    EXPECT_FALSE(real->GetEmptyInstance());
    EXPECT_EQ(real->GetText(), "typed");
    EXPECT_EQ(real->OwnerRef(), holder);
    EXPECT_GT(real->GetOID(), 0); // written once: records need no user ID
    // The shared empty record is clean again.
    EXPECT_EQ(empty->GetText(), "");
    EXPECT_EQ(empty->GetCurrentParent(), nullptr);
    EXPECT_EQ(empty->GetOID(), -1);
}

TEST_F(ObjectLinks, FreeingAHolderNeverFreesTheSharedEmptyInstance)
{
    TOwned<TTestHolder> holder(new TTestHolder(nullptr, 0));
    TTestRecord *empty = holder->GetRecord();
    TTestItem *emptyItem = holder->GetItem();
    holder.reset();
    EXPECT_EQ(records.GetEmpty(), empty);
    EXPECT_TRUE(empty->GetEmptyInstance()); // still alive: leak and use-after-free checkers agree
    EXPECT_EQ(items.GetEmpty(), emptyItem);
}

TEST_F(ObjectLinks, DestroyedAssociationBecomesAPlaceholderWithItsUserID)
{
    TTestItem *target = storedItem("T1", "target");
    target->GetText();
    TOwned<TTestHolder> holder(new TTestHolder(nullptr, 0));
    holder->SetItem(target);
    EXPECT_EQ(holder->GetItem(), target);
    target->Free();
    TBaseObject *ref = holder->ItemRef();
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->GetOID(), -1);
    EXPECT_EQ(ref->GetUserIDEx(), "T1");
    EXPECT_FALSE(ref->ValidObjectExists());
    EXPECT_EQ(ref->GetText(), "<< The object do not exists! >>");
    // The holder frees its private placeholder (checked by the leak checker).
}

// A placeholder handed to a field is that field's: it is freed exactly once, whichever way the field
// lets go of it, and the registered object the field names afterwards stays the mapper's.
TEST_F(ObjectLinks, AFieldFreesTheOnePlaceholderItOwnsWhicheverWayItLetsGo)
{
    TTestItem *stored = storedItem("S1", "stored");
    const std::int32_t storedOID = stored->GetOID();
    struct Case {
        const char *Name;
        std::function<void(TOwned<TTestHolder> &)> LetGo;
        bool NamesStored; // the field names the stored item afterwards
    };
    const Case cases[] = {
        {"set to none", [](TOwned<TTestHolder> &h) { h->SetItem(nullptr); }, false},
        {"set to the stored item", [&](TOwned<TTestHolder> &h) { h->SetItem(stored); }, true},
        {"resolved to the stored row", [](TOwned<TTestHolder> &h) { h->GetItem(); }, true},
        {"holder freed", [](TOwned<TTestHolder> &h) { h.reset(); }, false},
    };
    for (const Case &c : cases) {
        const int before = TTestItem::Live();
        TOwned<TTestHolder> holder(new TTestHolder(nullptr, 0));
        holder->LoadItem(holder->CreateEmptyObject(&TTestItem::StaticClassInfo(), "S1"));
        TBaseObject *placeholder = holder->ItemRef();
        ASSERT_NE(placeholder, nullptr) << c.Name;
        EXPECT_NE(placeholder, stored) << c.Name;
        EXPECT_EQ(TTestItem::Live(), before + 1) << c.Name;
        c.LetGo(holder);
        EXPECT_EQ(TTestItem::Live(), before) << c.Name;
        if (holder) {
            EXPECT_EQ(holder->ItemRef(), c.NamesStored ? stored : nullptr) << c.Name;
            EXPECT_EQ(holder->NotifyCount(), c.NamesStored ? 1 : 0) << c.Name;
            holder.reset();
        }
        EXPECT_EQ(TTestItem::Live(), before) << c.Name;
        EXPECT_EQ(items.FindSubject(storedOID), stored) << c.Name;
        EXPECT_EQ(stored->NotifyCount(), 0) << c.Name;
    }
}

// A field that only views an object frees nothing: not a registered object, not another field's
// placeholder; the placeholder's own field frees it once, and a view of it is dropped then.
TEST_F(ObjectLinks, AFieldThatViewsAnObjectNeverFreesIt)
{
    TTestItem *stored = storedItem("S2", "stored");
    ASSERT_EQ(stored->GetUserID(), "S2"); // loaded, so that its removal leaves its user ID behind
    const int before = TTestItem::Live();
    TOwned<TTestHolder> owner(new TTestHolder(nullptr, 0));
    owner->LoadItem(owner->CreateEmptyObject(&TTestItem::StaticClassInfo(), "MISSING"));
    auto *placeholder = static_cast<TTestItem *>(owner->ItemRef());
    TOwned<TTestHolder> first(new TTestHolder(nullptr, 0));
    TOwned<TTestHolder> second(new TTestHolder(nullptr, 0));
    first->SetItem(placeholder);
    second->SetItem(placeholder);
    TOwned<TTestHolder> viewer(new TTestHolder(nullptr, 0));
    viewer->SetItem(stored);
    EXPECT_EQ(TTestItem::Live(), before + 1);

    first.reset();
    viewer.reset();
    EXPECT_EQ(TTestItem::Live(), before + 1);
    EXPECT_EQ(owner->ItemRef(), placeholder);
    EXPECT_EQ(items.FindSubject(stored->GetOID()), stored);
    EXPECT_EQ(stored->NotifyCount(), 0);

    owner.reset();
    EXPECT_EQ(TTestItem::Live(), before);
    EXPECT_EQ(second->ItemRef(), nullptr); // dropped, not freed a second time
    second.reset();
    EXPECT_EQ(TTestItem::Live(), before);

    // A removed partner leaves a placeholder of its user ID, which the field then owns.
    TOwned<TTestHolder> holder(new TTestHolder(nullptr, 0));
    holder->SetItem(stored);
    stored->Free();
    EXPECT_EQ(TTestItem::Live(), before);
    ASSERT_NE(holder->ItemRef(), nullptr);
    EXPECT_EQ(holder->ItemRef()->GetUserIDEx(), "S2");
    holder.reset();
    EXPECT_EQ(TTestItem::Live(), before - 1);
}

TEST_F(ObjectLinks, PlaceholderOfAMissingRowResolvesWhenTheRowAppears)
{
    TOwned<TTestHolder> holder(new TTestHolder(nullptr, 0));
    TRef p;
    p = holder->CreateEmptyObject(&TTestItem::StaticClassInfo(), "LATE");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetText(), "<< The object do not exists! >>");
    holder->FreeObject(p);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(holder->NotifyCount(), 0);
    EXPECT_EQ(holder->CreateEmptyObject(&TTestItem::StaticClassInfo(), "").get(), items.GetEmpty());
}

TEST_F(ObjectLinks, NoPlaceholderIsMadeWhileTheFacadeIsBeingDestroyed)
{
    TOwned<TTestHolder> holder(new TTestHolder(nullptr, 0));
    struct Case {
        const TClassInfo *Class;
        QString UserID;
    };
    const Case cases[] = {{nullptr, "X"}, {&TBaseObject::StaticClassInfo(), ""},
                          {&TTestItem::StaticClassInfo(), "GONE"}, {&TTestItem::StaticClassInfo(), ""}};
    TPDList &facade = *TPDList::GetInstance();
    facade.SetDestroying(true);
    items.ClearCalls();
    for (const Case &c : cases)
        EXPECT_EQ(holder->CreateEmptyObject(c.Class, c.UserID).get(), nullptr) << c.UserID.toStdString();
    facade.SetDestroying(false);
    EXPECT_EQ(items.CallCount("CreateInstance"), 0);
    EXPECT_EQ(holder->NotifyCount(), 0);
    TRef p;
    p = holder->CreateEmptyObject(&TTestItem::StaticClassInfo(), "BACK");
    ASSERT_NE(p, nullptr);
    holder->FreeObject(p);
}

TEST_F(ObjectLinks, AFailingPartnerIsDroppedFromTheWalk)
{
    TTestItem *a = storedItem("A");
    TTestItem *bad = storedItem("BAD");
    TTestItem *good = storedItem("GOOD");
    a->FreeNotification(bad);
    a->FreeNotification(good);
    bad->SetOnNotification([](TBaseObject *, TOperation op) {
        if (op == TOperation::opUserIDChange)
            throw Exception("no");
    });
    int goodSeen = 0;
    good->SetOnNotification([&](TBaseObject *, TOperation) { ++goodSeen; });
    a->NotifyObjects(TOperation::opUserIDChange);
    EXPECT_EQ(goodSeen, 1);
    EXPECT_EQ(a->NotifyList(), std::vector<TBaseObject *>{good});
    EXPECT_EQ(bad->NotifyCount(), 0);
    // The dropped failure is not lost: it reaches the mapper list's error log.
    ASSERT_EQ(mappers.Failures.size(), 1);
    EXPECT_TRUE(mappers.Failures[0].startsWith("Error notifying TTestItem of TTestItem")) << mappers.Failures[0].toStdString();
    EXPECT_TRUE(mappers.Failures[0].endsWith(": no"));
}

TEST_F(ObjectLinks, BulkTeardownInAnyOrderLeavesNoDanglingReference)
{
    const std::int32_t oid = holders.AddRow({{"UserID", "H"}, {"OwnerIDX", 0}});
    auto *holder = static_cast<TTestHolder *>(holders.CreateInstance(oid));
    holder->GetRecord()->SetText("typed");
    TTestItem *target = storedItem("T");
    holder->SetItem(target);
    ASSERT_FALSE(holder->GetRecord()->GetEmptyInstance());
    // Records and items go first, silently; the holder must not keep pointers to them.
    records.Reset(true);
    items.Reset(true);
    EXPECT_EQ(holder->RecordRef(), nullptr);
    EXPECT_EQ(holder->ItemRef(), nullptr);
    EXPECT_EQ(holder->NotifyCount(), 0);
}

TEST_F(ObjectLinks, ASoleLinkAndALinkTableBehaveAlike)
{
    // An object with one partner holds it without a table; a second partner makes the table. The
    // walk, the drop of a failing partner and the unlinking must not tell the two forms apart.
    for (const int partners : {1, 2, 3}) {
        SCOPED_TRACE(partners);
        TTestItem *a = storedItem("A");
        std::vector<TTestItem *> linked;
        std::vector<int> seen(std::size_t(partners), 0);
        for (int i = 0; i < partners; ++i) {
            linked.push_back(storedItem(QStringLiteral("P%1").arg(i)));
            linked.back()->SetOnNotification([&seen, i](TBaseObject *, TOperation op) {
                if (op == TOperation::opUserIDChange)
                    ++seen[std::size_t(i)];
                if (op == TOperation::opAccChange && i == 0)
                    throw Exception("no");
            });
            a->FreeNotification(linked.back());
            a->FreeNotification(linked.back()); // linked already: no second link
        }
        EXPECT_EQ(a->NotifyCount(), partners);
        a->NotifyObjects(TOperation::opUserIDChange);
        EXPECT_EQ(seen, std::vector<int>(std::size_t(partners), 1));
        // The first partner fails and is dropped both ways; the others stay in link order.
        a->NotifyObjects(TOperation::opAccChange);
        std::vector<TBaseObject *> rest(linked.begin() + 1, linked.end());
        EXPECT_EQ(a->NotifyList(), rest);
        EXPECT_EQ(linked[0]->NotifyCount(), 0);
        // Linked again, then unlinked from the partner's side.
        a->FreeNotification(linked[0]);
        rest.push_back(linked[0]);
        EXPECT_EQ(a->NotifyList(), rest);
        for (TTestItem *p : linked)
            p->RemoveFreeNotification(a);
        EXPECT_EQ(a->NotifyCount(), 0);
        EXPECT_TRUE(a->NotifyList().empty());
        // A partner freed while linked as the only one leaves no link behind.
        a->FreeNotification(linked[0]);
        linked[0]->Free();
        EXPECT_EQ(a->NotifyCount(), 0);
        for (TTestItem *p : linked)
            if (p != linked[0])
                p->SetOnNotification({});
        mappers.Failures.clear();
    }
}

TEST_F(ObjectLinks, LinkingTellsEachNewPartnerOnceInTheOrderOfTheLinks)
{
    // Who hears opInsert from whom, and in which order, when one side links: the partner first,
    // then the side that linked; a side that holds the other already hears nothing. A handler
    // that drops a link while it is told is linked again by the same call. Sole partners, small
    // tables and many-link tables alike.
    struct TCase {
        const char *Name;
        int HubPartners; // partners linked to the hub before
        bool PartnerHoldsHub; // the partner holds the hub already (one-sided link)
        bool HubHoldsPartner; // the hub holds the partner already
        bool HubDropsOnInsert; // the hub drops its link to the partner when told of it
    };
    const TCase cases[] = {
        {"fresh, sole", 0, false, false, false},
        {"fresh, small table", 3, false, false, false},
        {"fresh, many-link table", 40, false, false, false},
        {"partner holds the hub, sole", 0, true, false, false},
        {"partner holds the hub, table", 20, true, false, false},
        {"hub holds the partner", 5, false, true, false},
        {"hub holds the partner, many-link table", 40, false, true, false},
        {"hub drops while told, sole", 0, false, false, true},
        {"hub drops while told, table", 3, false, false, true},
        {"hub drops while told, many-link table", 40, false, false, true},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TTestItem *hub = storedItem("HUB");
        for (int i = 0; i < c.HubPartners; ++i)
            hub->FreeNotification(storedItem(QStringLiteral("P%1").arg(i)));
        TTestItem *partner = storedItem("NEW");
        if (c.PartnerHoldsHub) {
            partner->FreeNotification(hub);
            hub->RemoveNotification(partner);
        }
        if (c.HubHoldsPartner) {
            hub->FreeNotification(partner);
            partner->RemoveNotification(hub);
        }
        std::vector<std::pair<TBaseObject *, TBaseObject *>> told; // (told, by)
        bool dropped = false;
        hub->SetOnNotification([&](TBaseObject *By, TOperation op) {
            if (op != TOperation::opInsert)
                return;
            told.emplace_back(hub, By);
            if (c.HubDropsOnInsert && !dropped) {
                dropped = true;
                hub->RemoveNotification(By);
            }
        });
        partner->SetOnNotification([&](TBaseObject *By, TOperation op) {
            if (op == TOperation::opInsert)
                told.emplace_back(partner, By);
        });
        const int hubBefore = hub->NotifyCount();
        hub->FreeNotification(partner);
        std::vector<std::pair<TBaseObject *, TBaseObject *>> expected;
        if (!c.HubHoldsPartner) {
            expected.emplace_back(partner, hub);
            if (!c.PartnerHoldsHub)
                expected.emplace_back(hub, partner);
            if (c.HubDropsOnInsert)
                expected.emplace_back(partner, hub); // linked again, the partner told again
        }
        EXPECT_EQ(told, expected);
        EXPECT_EQ(hub->NotifyCount(), hubBefore + (c.HubHoldsPartner ? 0 : 1));
        const std::vector<TBaseObject *> hubLinks = hub->NotifyList();
        EXPECT_EQ(std::count(hubLinks.begin(), hubLinks.end(), partner), 1);
        EXPECT_EQ(hubLinks.back(), partner);
        // The hub holding the partner before is the one case that stays one-sided.
        EXPECT_EQ(partner->NotifyList(), c.HubHoldsPartner ? std::vector<TBaseObject *>{} : std::vector<TBaseObject *>{hub});
        hub->SetOnNotification({});
        partner->SetOnNotification({});
        hub->Free();
        EXPECT_EQ(partner->NotifyCount(), 0);
    }
}

TEST_F(ObjectLinks, PartnersLinkedDuringAWalkGrowTheOrderWithoutLosingTheWalk)
{
    // A partner told of a change links more partners to the object walking its links: the link
    // order grows under the walk (from the few held inline into the pool, and again there). The
    // walk still tells each partner it started with once, last to first, and the new ones stay
    // linked after them in link order.
    for (const int before : {1, 3, 4, 9, 20}) {
        SCOPED_TRACE(before);
        TTestItem *hub = storedItem("HUB");
        std::vector<TBaseObject *> partners;
        std::vector<TBaseObject *> told;
        for (int i = 0; i < before; ++i) {
            auto *p = storedItem(QStringLiteral("P%1").arg(i));
            partners.push_back(p);
            hub->FreeNotification(p);
        }
        std::vector<TBaseObject *> added;
        for (TBaseObject *p : partners)
            static_cast<TTestItem *>(p)->SetOnNotification([&, p](TBaseObject *, TOperation op) {
                if (op != TOperation::opUserIDChange)
                    return;
                told.push_back(p);
                for (int k = 0; k < 7; ++k) {
                    auto *q = storedItem(QStringLiteral("N%1").arg(added.size()));
                    added.push_back(q);
                    hub->FreeNotification(q);
                }
            });
        hub->NotifyObjects(TOperation::opUserIDChange);
        EXPECT_EQ(told, std::vector<TBaseObject *>(partners.rbegin(), partners.rend()));
        std::vector<TBaseObject *> expected = partners;
        expected.insert(expected.end(), added.begin(), added.end());
        EXPECT_EQ(hub->NotifyList(), expected);
        for (TBaseObject *q : added)
            EXPECT_EQ(q->NotifyList(), std::vector<TBaseObject *>{hub});
        for (TBaseObject *p : partners)
            static_cast<TTestItem *>(p)->SetOnNotification({});
        hub->Free();
        for (TBaseObject *p : expected)
            EXPECT_EQ(p->NotifyCount(), 0);
    }
}
