#include "domain/core/BaseLists.h"
#include "domain/helpers/UniqueIDs.h"
#include "domain/core/tests/CoreFixture.h"
#include "domain/tests/support/RandomTexts.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace kv;
using namespace kv::test;

namespace {

class BaseList : public CoreTest {
protected:
    // A loaded list of OWNER's items with the given user IDs (texts are "t" + user ID).
    TTestItemList *listOf(const QStringList &userIDs, const QStringList &texts = {})
    {
        TTestItem *owner = storedItem("OWNER");
        for (int i = 0; i < userIDs.size(); ++i)
            storedItem(userIDs[i], i < texts.size() ? texts[i] : QString(), owner->GetOID());
        m_list.reset(new TTestItemList(owner));
        m_list->GetCount();
        return m_list.get();
    }
    static QStringList userIDs(TBaseList *list)
    {
        QStringList ids;
        for (int i = 0; i < list->GetCount(); ++i)
            ids << list->GetItem(i)->GetUserID();
        return ids;
    }
    TOwned<TTestItemList> m_list;
};

// An item answering another user ID than the stored one (as a calendar answers its number).
class TRenamedItem : public TBaseObject {
public:
    using TBaseObject::TBaseObject;
    QString GetUserID() const override { return Shown; }
    QString Shown;

protected:
    ~TRenamedItem() override = default;
};

// An item whose class lets lists compare its stored user ID in place.
class TInPlaceItem : public TBaseObject {
public:
    using TBaseObject::TBaseObject;
    const QString *StoredUserID() const override { return &LoadedUserID(); }

protected:
    ~TInPlaceItem() override = default;
};

} // namespace

TEST_F(BaseList, SortTypesOrderTheItems)
{
    TTestItemList *list = listOf({"b", "10", "A", "2"}, {"zeta", "alpha", "Gamma", "beta"});
    struct Case { int sortType; QStringList expected; };
    const Case cases[] = {
        {TBaseList::stUserID, {"2", "10", "A", "b"}},
        {TBaseList::stDecendingUserID, {"b", "A", "10", "2"}},
        {TBaseList::stText, {"10", "2", "A", "b"}},          // alpha beta Gamma zeta
        {TBaseList::stDecendingText, {"b", "A", "2", "10"}},
    };
    for (const Case &c : cases) {
        list->SetSortType(c.sortType);
        EXPECT_EQ(userIDs(list), c.expected) << c.sortType;
    }
    list->SetOnCompare([](TBaseObject *a, TBaseObject *b) { return b->GetText().size() - a->GetText().size(); });
    EXPECT_EQ(list->GetSortType(), TBaseList::stOnCompare);
    EXPECT_EQ(list->GetItem(3)->GetUserID(), "2"); // "beta" is the shortest text
    list->SetOnCompare({});
    EXPECT_EQ(list->GetSortType(), TBaseList::stUserID);
}

TEST_F(BaseList, AListIsSortedOnceUntilItChanges)
{
    // Lists of none, one and several items: after the first read nothing is left to sort, and an
    // item added asks for a sort again, which then orders it among the others.
    for (const QStringList &ids : {QStringList{}, QStringList{"m"}, QStringList{"m", "c"}}) {
        SCOPED_TRACE(qPrintable(ids.join(QLatin1Char(','))));
        TTestItemList *list = listOf(ids);
        EXPECT_FALSE(list->GetNeedSort());
        TTestItem *added = storedItem("a");
        list->Add(added, false);
        EXPECT_TRUE(list->GetNeedSort());
        EXPECT_EQ(list->GetItem(0), added);
        EXPECT_FALSE(list->GetNeedSort());
        // A comparison made for the sort is not kept past it.
        EXPECT_FALSE(list->HasComparison());
    }
}

TEST_F(BaseList, GetItemByUserIDIgnoresCaseAndLeavesUserIDOrder)
{
    TTestItemList *list = listOf({"x", "abc", "m"});
    list->SetSortType(TBaseList::stDecendingUserID);
    TBaseObject *found = list->GetItemByID(QStringLiteral("ABC"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetUserID(), "abc");
    EXPECT_EQ(list->GetSortType(), TBaseList::stUserID);
    EXPECT_EQ(userIDs(list), (QStringList{"abc", "m", "x"}));
    EXPECT_EQ(list->GetItemByID(QStringLiteral("nope")), nullptr);
    EXPECT_EQ(list->GetItemByID(QString()), nullptr);
    EXPECT_EQ(list->GetName(QStringLiteral("nope")), "<< The object do not exists! >>");
}

// The probe of a search is kept for the next one; a comparison that searches the same list again
// gets a probe of its own, so the outer search still compares its own user ID.
TEST_F(BaseList, ASearchInsideTheComparisonLeavesTheOuterSearchItsUserID)
{
    TTestItemList *list = listOf({"x", "abc", "m"});
    bool inner = false;
    int innerCalls = 0, innerAbove = 0;
    list->SetOnCompare([&](TBaseObject *a, TBaseObject *b) {
        if (!inner) {
            inner = true;
            ++innerCalls;
            innerAbove += list->DoCompare(QStringLiteral("zzz"), b) > 0 ? 1 : 0;
            inner = false;
        }
        return a->GetUserID().compare(b->GetUserID(), Qt::CaseInsensitive);
    });
    for (const char *id : {"ABC", "m", "X", "abc"}) {
        TBaseObject *found = list->GetItemByID(QString::fromLatin1(id));
        ASSERT_NE(found, nullptr) << id;
        EXPECT_EQ(found->GetUserID().compare(QString::fromLatin1(id), Qt::CaseInsensitive), 0) << id;
    }
    EXPECT_EQ(list->GetItemByID(QStringLiteral("n")), nullptr);
    EXPECT_GT(innerCalls, 0);
    EXPECT_EQ(innerAbove, innerCalls) << "every item sorts before zzz";
}

// After sorting by user ID, every item is found by its user ID, whatever mix of digit-led,
// bracketed and plain user IDs the list holds.
TEST_F(BaseList, EveryItemIsFoundByItsUserIDAfterSorting)
{
    QStringList ids{"(Cellar)", "Hall", "2nd floor", "(Annex building)"};
    for (const QString &text : kv::test::RandomSortTexts(5, 300))
        if (!text.isEmpty() && !ids.contains(text, Qt::CaseInsensitive))
            ids << text;
    TTestItemList *list = listOf(ids);
    list->SetSortType(TBaseList::stUserID);
    for (const QString &id : ids) {
        TBaseObject *found = list->GetItemByID(id.toLower());
        ASSERT_NE(found, nullptr) << id.toStdString();
        EXPECT_EQ(found->GetUserID(), id);
        ASSERT_TRUE(list->FindFirst(id)) << id.toStdString();
        EXPECT_EQ(list->GetActiveItem(), found);
    }
}

TEST_F(BaseList, FindFirstAndNextWalkEqualUserIDs)
{
    TTestItemList *list = listOf({"a", "b", "B", "c"});
    ASSERT_TRUE(list->FindFirst("b"));
    const int first = list->GetActiveIndex();
    EXPECT_EQ(first, 1);
    list->Next();
    EXPECT_EQ(list->GetActiveIndex(), 2);
    list->Next();
    EXPECT_EQ(list->GetActiveIndex(), -1);
    TBaseObject *other = list->GetItem(1);
    EXPECT_EQ(list->UserIDIndex(other), 2);
}

// The search position, the context customer and the events a list holds once they are set go
// again with an empty value: a miss after a hit leaves no active item, and a cleared change event
// is not called.
TEST_F(BaseList, AnEmptyValueClearsWhatWasSetBefore)
{
    TTestItemList *list = listOf({"a", "b"});
    TBaseObject *a = list->GetItem(0);
    int changes = 0;
    list->SetOnChange([&](TListNotification, TBaseObject *) { ++changes; });
    list->SetContextCustomer(a);
    ASSERT_TRUE(list->FindFirst("b"));
    EXPECT_EQ(list->GetActiveIndex(), 1);

    EXPECT_FALSE(list->FindFirst("zz"));
    EXPECT_EQ(list->GetActiveIndex(), -1);
    EXPECT_EQ(list->GetActiveItem(), nullptr);
    EXPECT_EQ(list->GetContextCustomer(), a);
    list->SetContextCustomer(nullptr);
    EXPECT_EQ(list->GetContextCustomer(), nullptr);

    list->SetOnCompare([](TBaseObject *x, TBaseObject *y) { return y->GetUserID().compare(x->GetUserID()); });
    EXPECT_TRUE(list->HasComparison());
    EXPECT_EQ(list->GetItem(0), list->GetItemByID(QStringLiteral("b")));
    list->SetOnCompare({});
    EXPECT_FALSE(list->HasComparison());
    EXPECT_FALSE(list->GetOnCompare());

    list->Add(storedItem("c"), false);
    EXPECT_EQ(changes, 1);
    list->SetOnChange({});
    EXPECT_FALSE(list->GetOnChange());
    list->Add(storedItem("d"), false);
    EXPECT_EQ(changes, 1);
}

TEST_F(BaseList, AFailingChangeHandlerIsReportedWithTheListsClassAndItsMessage)
{
    struct Case { std::function<void()> fail; const char *message; };
    const Case cases[] = {{[] { throw Exception(QStringLiteral("boom")); }, "boom"},
                          {[] { throw std::runtime_error("no room"); }, "no room"}};
    for (const Case &c : cases) {
        TTestItemList *list = listOf({"a"});
        list->SetOnChange([&](TListNotification, TBaseObject *) { c.fail(); });
        try {
            list->Add(storedItem("b"), false);
            ADD_FAILURE() << c.message << ": no failure reported";
        } catch (const EBaseError &e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Error Notify TTestItemList in PD.\n\rWith the message: ") + QLatin1String(c.message));
        }
        list->SetOnChange({});
    }
}

TEST_F(BaseList, FindViaUniqueIDContinuesAfterTheHit)
{
    TTestItemList *list = listOf({"a", "b", "c", "d"});
    list->GetItem(2)->SetUniqueIDInternally("U3");
    list->GetItem(3)->SetUniqueIDInternally("U3");
    int pos = 0;
    EXPECT_EQ(list->FindViaUniqueID("U3", pos), list->GetItem(2));
    EXPECT_EQ(pos, 3);
    EXPECT_EQ(list->FindViaUniqueID("U3", pos), list->GetItem(3));
    EXPECT_EQ(pos, 4);
    EXPECT_EQ(list->FindViaUniqueID("U3", pos), nullptr);
    EXPECT_EQ(pos, 4);
    TBaseObject *a = nullptr, *b = nullptr;
    ASSERT_TRUE(list->LocateEqualUniqueIDs(a, b));
    EXPECT_EQ(a, list->GetItem(2));
    EXPECT_EQ(b, list->GetItem(3));
}

TEST_F(BaseList, NextFreeUserID)
{
    QString advanced = "0099";
    ASSERT_TRUE(IncreseID(advanced));
    struct Case { QStringList ids; int n; QString expected; };
    const Case cases[] = {
        {{"5", "99", "7"}, 1, "100"},
        {{"5", "99"}, 3, "102"},
        {{"0099", "1"}, 1, advanced}, // not a canonical number: advanced as text
        {{}, 1, "??"},
    };
    for (const Case &c : cases) {
        TTestItemList *list = listOf(c.ids);
        EXPECT_EQ(list->FindNextFree(c.n), c.expected) << c.ids.join(',').toStdString();
    }
    TTestItemList *list = listOf({"A1", "A3"});
    EXPECT_EQ(list->FindNextFreeFromID("A1", 1), "A2");
    EXPECT_EQ(list->FindNextFreeFromID("A2", 1), "A4"); // A3 is taken: from the list's last ID
}

TEST_F(BaseList, NewItemIsIndexedWhenTheMapperGivesItsKey)
{
    TTestItemList *list = listOf({"a"});
    TBaseObject *n = list->Add();
    EXPECT_EQ(n->GetOID(), 0);
    EXPECT_EQ(n->GetOwnerList(), list);
    EXPECT_EQ(n->OwnerRef(), list->OwnerRef());
    n->SetUserID("new");
    ASSERT_GT(n->GetOID(), 0);
    EXPECT_EQ(list->GetItemByID(n->GetOID()), n);
    EXPECT_EQ(items.Rows().value(n->GetOID()).value("OwnerIDX").toInt(), list->OwnerRef()->GetOID());
}

TEST_F(BaseList, ChildrenOfANewOwnerAreNeverRead)
{
    TOwned<TTestItem> owner(new TTestItem(nullptr, 0));
    TOwned<TTestItemList> list(new TTestItemList(owner.get()));
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_EQ(items.CallCount("Init", list.get()), 0);
}

// Inside its owner's update bracket a list loads as anywhere else: answering empty there would
// look like an owner without children.
TEST_F(BaseList, ChildrenOfAStoredOwnerLoadInsideItsUpdateBracket)
{
    TTestItem *owner = storedItem("OWNER");
    storedItem("a", {}, owner->GetOID());
    storedItem("b", {}, owner->GetOID());
    TOwned<TTestItemList> list(new TTestItemList(owner));
    owner->BeginUpdate();
    EXPECT_EQ(list->GetCount(), 2);
    owner->EndUpdate();
    EXPECT_EQ(items.CallCount("Init", list.get()), 1);
}

// Lists of one to several hundred items (their item arrays pooled while small, from the heap
// beyond): items added one by one keep their order as the array grows, and so do the others when
// items leave from the front, the middle and the end.
TEST_F(BaseList, ItemsKeepTheirOrderThroughGrowthAndRemoval)
{
    for (const int count : {1, 2, 3, 17, 130, 300}) {
        SCOPED_TRACE(count);
        TTestItem *owner = storedItem("OWNER");
        TOwned<TTestItemList> list(new TTestItemList(owner));
        ASSERT_EQ(list->GetCount(), 0); // loaded, so that the items stored below are not read again
        std::vector<TBaseObject *> expected;
        for (int i = 0; i < count; ++i) {
            TTestItem *item = storedItem(QStringLiteral("I%1").arg(i, 4, 10, QLatin1Char('0')), {}, owner->GetOID());
            list->TBaseList::Add(item, false);
            expected.push_back(item);
            ASSERT_EQ(list->RawItems(), expected);
        }
        for (const std::size_t at : {std::size_t(0), expected.size() / 2, expected.size() - 1}) {
            if (expected.empty())
                break;
            const std::size_t i = std::min(at, expected.size() - 1);
            list->Remove(expected[i]);
            expected.erase(expected.begin() + std::ptrdiff_t(i));
            EXPECT_EQ(list->RawItems(), expected);
        }
        for (TBaseObject *item : expected)
            EXPECT_EQ(list->GetItemByID(item->GetOID(), true), item);
    }
}

// A load that reserves room for its rows first (fewer than it adds, as many, more, on an empty
// list and on one holding items) ends with the items, their order and their OIDs found as a list
// grown item by item does, also after items leave and others come.
TEST_F(BaseList, AReservedListHoldsAndFindsItsItemsAsAGrownOne)
{
    for (const int held : {0, 3}) {
        for (const int count : {1, 4, 5, 30, 130}) {
            for (const int reserved : {0, count / 2, count, count * 3}) {
                SCOPED_TRACE(QStringLiteral("held %1, count %2, reserved %3").arg(held).arg(count).arg(reserved).toStdString());
                TTestItem *owner = storedItem("OWNER");
                TOwned<TTestItemList> grown(new TTestItemList(owner)), reservedList(new TTestItemList(owner));
                ASSERT_EQ(grown->GetCount(), 0);
                ASSERT_EQ(reservedList->GetCount(), 0);
                std::vector<TBaseObject *> made;
                const auto addTo = [&](int n) {
                    for (int i = 0; i < n; ++i) {
                        TTestItem *item = storedItem(QStringLiteral("I%1").arg(made.size(), 4, 10, QLatin1Char('0')), {}, owner->GetOID());
                        made.push_back(item);
                        grown->TBaseList::Add(item, false);
                        reservedList->TBaseList::Add(item, false);
                    }
                };
                addTo(held);
                reservedList->Reserve(std::size_t(reserved));
                addTo(count);
                const auto same = [&] {
                    ASSERT_EQ(reservedList->RawItems(), grown->RawItems());
                    for (TBaseObject *item : made)
                        EXPECT_EQ(reservedList->GetItemByID(item->GetOID(), true), grown->GetItemByID(item->GetOID(), true));
                    EXPECT_EQ(reservedList->GetOIDIndex().Objects(), grown->GetOIDIndex().Objects());
                };
                same();
                for (const std::size_t at : {std::size_t(0), made.size() / 2}) {
                    TBaseObject *item = made[std::min(at, made.size() - 1)];
                    grown->Remove(item);
                    reservedList->Remove(item);
                }
                addTo(2);
                same();
            }
        }
    }
}

TEST_F(BaseList, ClearDropsItemsWithoutFreeingThem)
{
    TTestItemList *list = listOf({"a", "b"});
    TBaseObject *a = list->GetItem(0);
    int changes = 0;
    list->SetOnChange([&](TListNotification action, TBaseObject *) { changes += action == TListNotification::lnDeleted; });
    list->Clear();
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(list->GetLoaded());
    EXPECT_EQ(items.FindSubject(a->GetOID()), a); // still in the identity map
    EXPECT_EQ(list->GetCount(), 2);               // reloads
}

TEST_F(BaseList, DeleteAllDeletesRowsAndFreesItems)
{
    TTestItemList *list = listOf({"a", "b", "c"});
    const std::int32_t oid = list->GetItem(0)->GetOID();
    list->DeleteAll();
    EXPECT_TRUE(list->RawItems().empty());
    EXPECT_EQ(items.FindSubject(oid), nullptr);
    EXPECT_EQ(items.Rows().size(), 1); // only the owner's row is left
}

TEST_F(BaseList, ContainerDropsLinkRowsAndDestroyedObjects)
{
    TTestItemList *own = listOf({"a", "b"});
    TTestItem *groupOwner = storedItem("GROUP");
    TOwned<TTestGroup> group(new TTestGroup(groupOwner));
    group->SetLoaded(true);
    TBaseObject *a = own->GetItem(0);
    TBaseObject *b = own->GetItem(1);
    EXPECT_EQ(group->Add(a, true), 0);
    EXPECT_EQ(group->Add(a, true), -1);
    group->Add(b, true);
    EXPECT_EQ(groups.Links().size(), 2u);
    EXPECT_EQ(a->GetOwnerList(), own); // references keep their own list

    group->Delete(group->GetIndex(b));
    EXPECT_EQ(groups.Links().size(), 1u);
    EXPECT_TRUE(own->ItemExists(b));
    EXPECT_EQ(items.FindSubject(b->GetOID()), b);

    a->Free();
    EXPECT_EQ(group->RawItems().size(), 0u);
    EXPECT_EQ(group->GetItemByID(std::int32_t(1), true), nullptr);
    EXPECT_FALSE(own->ItemExists(a));
}

// Stored user IDs compared in place and GetUserID's answers where a class gives another one: the
// order is that of the answers, letter case aside, both ways.
TEST_F(BaseList, UserIDOrderFollowsWhatEachClassAnswers)
{
    auto list = MakeOwned<TBaseList>(nullptr);
    auto inPlace = MakeOwned<TInPlaceItem>();
    inPlace->SetUserIDEx(QStringLiteral("abc"));
    auto renamed = MakeOwned<TRenamedItem>();
    renamed->SetUserIDEx(QStringLiteral("AAA"));
    renamed->Shown = QStringLiteral("ABD");
    auto plain = MakeOwned<TBaseObject>();
    plain->SetUserIDEx(QStringLiteral("ABC"));
    const struct {
        TBaseObject *a, *b;
        int order;
    } cases[] = {{inPlace.get(), renamed.get(), -1}, {renamed.get(), inPlace.get(), 1}, {inPlace.get(), plain.get(), 0},
                 {plain.get(), renamed.get(), -1},   {renamed.get(), plain.get(), 1},   {inPlace.get(), nullptr, 1}};
    auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (const auto &c : cases) {
        EXPECT_EQ(sign(list->UserIDCompare(c.a, c.b)), c.order);
        EXPECT_EQ(sign(list->DecendingUserIDCompare(c.a, c.b)), -c.order);
    }
}
