#include "domain/core/BaseObjects.h"
#include "domain/core/PDInterface.h"
#include "domain/core/tests/CoreFixture.h"

#include <gtest/gtest.h>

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

// An object linked to many partners (a set and its objects) finds them by an index: their order,
// look-ups and removals stay as with a few, also across the point where the index is made.
TEST_F(ObjectLinks, ManyPartnersKeepTheirOrderThroughRemovalsAndRelinking)
{
    TTestItem *hub = storedItem("H");
    std::vector<TBaseObject *> partners;
    for (int i = 0; i < 20; ++i) {
        partners.push_back(storedItem(QStringLiteral("P%1").arg(i)));
        hub->FreeNotification(partners.back());
    }
    EXPECT_EQ(hub->NotifyList(), partners);
    std::vector<TBaseObject *> left;
    for (int i = 0; i < 20; ++i)
        if (i == 0 || i == 7 || i == 8 || i == 19)
            hub->RemoveFreeNotification(partners[std::size_t(i)]);
        else
            left.push_back(partners[std::size_t(i)]);
    hub->FreeNotification(partners[7]); // linked again: now the last
    hub->FreeNotification(partners[1]); // linked already
    left.push_back(partners[7]);
    EXPECT_EQ(hub->NotifyList(), left);
    EXPECT_EQ(hub->NotifyCount(), int(left.size()));
    EXPECT_EQ(partners[0]->NotifyCount(), 0);
    for (TBaseObject *p : left) {
        EXPECT_EQ(p->NotifyList(), std::vector<TBaseObject *>{hub});
        hub->RemoveFreeNotification(p);
        EXPECT_EQ(p->NotifyCount(), 0);
    }
    EXPECT_EQ(hub->NotifyCount(), 0);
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

TEST_F(ObjectLinks, PlaceholderOfAMissingRowResolvesWhenTheRowAppears)
{
    TOwned<TTestHolder> holder(new TTestHolder(nullptr, 0));
    TBaseObject *p = holder->CreateEmptyObject(&TTestItem::StaticClassInfo(), "LATE");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetText(), "<< The object do not exists! >>");
    holder->FreeObject(p);
    EXPECT_EQ(p, nullptr);
    EXPECT_EQ(holder->NotifyCount(), 0);
    EXPECT_EQ(holder->CreateEmptyObject(&TTestItem::StaticClassInfo(), ""), items.GetEmpty());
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
        EXPECT_EQ(holder->CreateEmptyObject(c.Class, c.UserID), nullptr) << c.UserID.toStdString();
    facade.SetDestroying(false);
    EXPECT_EQ(items.CallCount("CreateInstance"), 0);
    EXPECT_EQ(holder->NotifyCount(), 0);
    TBaseObject *p = holder->CreateEmptyObject(&TTestItem::StaticClassInfo(), "BACK");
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
