#include "domain/core/BaseObjects.h"
#include "domain/core/ClassCast.h"
#include "domain/core/HashList.h"
#include "domain/core/TreeModifyers.h"
#include "domain/core/tests/CoreFixture.h"

#include <gtest/gtest.h>

#include "domain/helpers/UniqueIDs.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/ScopeGuard.h"

#include <thread>
#include <type_traits>

using namespace kv;
using namespace kv::test;
using S = TBaseStateMember;

namespace {

class BaseObject : public CoreTest {};

// Only Free destroys a domain object or list: a plain delete does not compile, nor does an object
// on the stack, nor a delete through the root class; a plain TObject descendant outside the
// domain is deletable, so the check is not vacuous.
template <typename T> concept PlainDeletable = requires(T *p) { delete p; };
static_assert(!PlainDeletable<TCustomPersistent> && !PlainDeletable<TBaseObject> && !PlainDeletable<TTestHolder>
              && !PlainDeletable<TTestItemList> && !PlainDeletable<TTestGroup>);
static_assert(!std::is_destructible_v<TTestItem> && !std::is_destructible_v<TTestRecord>);
static_assert(!PlainDeletable<TObject> && !std::is_destructible_v<TObject>);
static_assert(PlainDeletable<TTestObject> && std::is_destructible_v<TTestObject>);

QString wrapped(const QString &head, const QString &message)
{
    return head + QStringLiteral("\n\rWith the message: ") + message;
}

} // namespace

TEST_F(BaseObject, LazyInitCallsTheMapperOnceAndNeverForNewOrPlaceholder)
{
    TTestItem *a = storedItem("A", "alpha");
    items.ClearCalls();
    EXPECT_EQ(a->GetText(), "alpha");
    EXPECT_EQ(a->GetComment(), "");
    a->Init();
    EXPECT_EQ(items.CallCount("Init", a), 1);
    EXPECT_EQ(a->GetState(), TBaseState{S::bsLoaded});

    TOwned<TTestItem> fresh(new TTestItem(nullptr, 0));
    TOwned<TTestItem> placeholder(new TTestItem(nullptr, -1));
    fresh->GetText();
    placeholder->GetText();
    EXPECT_EQ(items.CallCount("Init"), 1);
}

TEST_F(BaseObject, ReloadReadsTheRowAgainOnNextAccess)
{
    TTestItem *a = storedItem("A", "alpha");
    a->GetText();
    a->Reload();
    EXPECT_FALSE(a->GetLoaded());
    a->GetText();
    EXPECT_EQ(items.CallCount("Init", a), 2);
}

TEST_F(BaseObject, TenChangesInNestedBracketsWriteOnce)
{
    TTestItem *a = storedItem("A");
    a->GetText();
    items.ClearCalls();
    a->BeginUpdate();
    a->BeginUpdate();
    a->SetText("t");
    a->SetComment("c");
    a->SetShortNote("s");
    a->SetLinkRef1("1");
    a->SetLinkRef2("2");
    a->SetLinkRef3("3");
    a->SetActionHistory("h");
    a->SetUniqueID("U");
    a->SetAttentionStates({TAttentionState::asProgramCodeInvalid});
    a->SetUserID("B");
    a->EndUpdate();
    EXPECT_EQ(items.CallCount("Update"), 0);
    a->EndUpdate();
    EXPECT_EQ(items.CallCount("Update"), 1);
    mappers.Update(nullptr);
    EXPECT_EQ(items.Rows().value(a->GetOID()).value("Text").toString(), "t");
}

// Sets each member of E alone, then all at once, through Set and reads each back through Get;
// answers the set of all.
template <typename E, typename TSetter, typename TGetter> TSet<E> setEachMemberThenAll(TBaseObject *A, TSetter Set, TGetter Get)
{
    TSet<E> all;
    for (int m = 0; m < EnumCount<E>; ++m) {
        const TSet<E> one{E(m)};
        (A->*Set)(one);
        EXPECT_EQ((A->*Get)(), one) << m;
        all += one;
    }
    (A->*Set)(all);
    EXPECT_EQ((A->*Get)(), all);
    return all;
}

// The life-cycle state, the attention states and the internal marking are each kept in no more
// bits than their members need: every member alone, and all at once, reads back as set, and the
// same set again writes nothing.
TEST_F(BaseObject, EachSetOfAnObjectKeepsEveryMember)
{
    TTestItem *a = storedItem("A");
    a->GetText();
    const TAttentionStates allAttention =
        setEachMemberThenAll<TAttentionState>(a, &TBaseObject::SetAttentionStates, &TBaseObject::GetAttentionStates);
    setEachMemberThenAll<TInternalMarkingType>(a, &TBaseObject::SetInternalMarking, &TBaseObject::GetInternalMarking);
    items.ClearCalls();
    a->SetAttentionStates(allAttention);
    EXPECT_EQ(items.CallCount("Update"), 0);

    const TBaseState stored = a->GetState();
    TBaseState allState;
    for (int m = 0; m <= int(TBaseStateMember::bsClearing); ++m) {
        const auto member = TBaseStateMember(m);
        a->SetState({member});
        EXPECT_EQ(a->GetState(), TBaseState{member}) << m;
        EXPECT_TRUE(a->HasState(member)) << m;
        a->ExcludeState(member);
        EXPECT_TRUE(a->GetState().Empty()) << m;
        allState.Include(member);
    }
    a->SetState(allState);
    EXPECT_EQ(a->GetState(), allState);
    a->SetState(stored);
}

TEST_F(BaseObject, UnchangedValuesAndCaseOnlyUserIDChangesWriteNothing)
{
    TTestItem *a = storedItem("ABC", "same");
    a->GetText();
    items.ClearCalls();
    a->SetText("same");
    a->SetUserID("abc");
    EXPECT_EQ(a->GetUserID(), "ABC");
    // Only a to z fold: an accented letter in another case is a change.
    a->SetUserID(QString::fromUtf8("ABC\xc3\xa9"));
    a->SetUserID(QString::fromUtf8("ABC\xc3\x89"));
    EXPECT_EQ(items.CallCount("Update"), 2);
}

TEST_F(BaseObject, SetterLoadsFirstSoTheStoredValueCannotOverwriteIt)
{
    TTestItem *a = storedItem("A", "stored");
    a->SetComment("typed");
    EXPECT_EQ(a->GetComment(), "typed");
    EXPECT_EQ(a->GetText(), "stored");
}

TEST_F(BaseObject, ObjectWithoutUserIDIsNotWrittenUntilItGetsOne)
{
    TBaseObject *n = items.CreateInstance(0);
    items.ClearCalls();
    n->SetText("x");
    EXPECT_EQ(items.CallCount("Update"), 0);
    n->SetUserID("N");
    EXPECT_EQ(items.CallCount("Update"), 1);
    EXPECT_GT(n->GetOID(), 0);
    EXPECT_TRUE(n->GetFlagPossibleUniqueIDError()); // its unique ID predates the key
}

// The rarely set texts: an empty value for one never set is no change; a value is written once,
// read back, and clearing it again is a change.
TEST_F(BaseObject, RarelySetTextsWriteOnlyRealChanges)
{
    struct Case {
        const char *name;
        void (TBaseObject::*set)(const QString &);
        QString (TBaseObject::*get)() const;
    };
    const Case cases[] = {
        {"ShortNote", &TBaseObject::SetShortNote, &TBaseObject::GetShortNote},
        {"ActionHistory", &TBaseObject::SetActionHistory, &TBaseObject::GetActionHistory},
        {"LinkRef1", &TBaseObject::SetLinkRef1, &TBaseObject::GetLinkRef1},
        {"LinkRef2", &TBaseObject::SetLinkRef2, &TBaseObject::GetLinkRef2},
        {"LinkRef3", &TBaseObject::SetLinkRef3, &TBaseObject::GetLinkRef3},
    };
    for (const Case &c : cases) {
        TTestItem *a = storedItem(c.name);
        TTestItem *other = storedItem(QStringLiteral("other") + c.name);
        a->GetText();
        items.ClearCalls();
        (a->*c.set)(QString());
        (a->*c.set)(QStringLiteral(""));
        EXPECT_EQ(items.CallCount("Update"), 0) << c.name;
        (a->*c.set)(QStringLiteral("value"));
        (a->*c.set)(QStringLiteral("value"));
        EXPECT_EQ(items.CallCount("Update", a), 1) << c.name;
        EXPECT_EQ((a->*c.get)(), "value") << c.name;
        for (const Case &d : cases)
            if (&d != &c)
                EXPECT_EQ((a->*d.get)(), "") << c.name << " leaks into " << d.name;
        EXPECT_EQ((other->*c.get)(), "") << c.name;
        (a->*c.set)(QString());
        EXPECT_EQ(items.CallCount("Update", a), 2) << c.name;
        EXPECT_EQ((a->*c.get)(), "") << c.name;
    }
}

// The unique ID of a new object carries the second it was made in, though drawn when first read;
// a load overwrites it unread, a change outside a load compares with it.
TEST_F(BaseObject, UniqueIDIsStampedWhenMadeAndDrawnWhenFirstRead)
{
    static TDateTime moment; // read by the pinned clock, a plain function
    moment = EncodeDateTime(2024, 2, 29, 23, 59, 59, 900);
    SetUniqueIDClock([] { return moment; });
    const auto restore = OnScopeExit([] { SetUniqueIDClock({}); });
    TOwned<TTestItem> made(new TTestItem(nullptr, 0));
    moment = EncodeDateTime(2024, 3, 1, 0, 0, 1, 0);
    const QString id = made->GetUniqueID();
    ASSERT_EQ(id.size(), 19);
    EXPECT_EQ(id.left(12), "240229235959");
    EXPECT_EQ(made->GetUniqueID(), id);
    TOwned<TTestItem> second(new TTestItem(nullptr, 0));
    EXPECT_EQ(second->GetUniqueID().left(12), "240301000001");
    EXPECT_NE(second->GetUniqueID(), id);
    // First read long after it was made: the time of the read (see GetUniqueIDStr19Made).
    TOwned<TTestItem> late(new TTestItem(nullptr, 0));
    moment = EncodeDateTime(2024, 3, 1, 0, 11, 2, 0);
    EXPECT_EQ(late->GetUniqueID().left(12), "240301001102");

    TOwned<TTestItem> loaded(new TTestItem(nullptr, 0));
    loaded->BeginInit();
    loaded->SetUniqueID(QStringLiteral("STORED"));
    loaded->EndInit();
    EXPECT_EQ(loaded->GetUniqueID(), "STORED");
    TOwned<TTestItem> loadedEmpty(new TTestItem(nullptr, 0));
    loadedEmpty->BeginInit();
    loadedEmpty->SetUniqueID(QString());
    loadedEmpty->EndInit();
    EXPECT_EQ(loadedEmpty->GetUniqueID(), "") << "a stored empty ID stays empty";

    TTestItem *a = storedItem("A");
    a->GetText();
    TTestItem *b = storedItem("B");
    b->GetText();
    items.ClearCalls();
    a->SetUniqueID(QString()); // the unread ID was not empty: a change
    EXPECT_EQ(items.CallCount("Update", a), 1);
    EXPECT_EQ(a->GetUniqueID(), "");
    b->SetUniqueIDInternally(QStringLiteral("INTERNAL"));
    EXPECT_EQ(b->GetUniqueID(), "INTERNAL");
    EXPECT_EQ(items.CallCount("Update", b), 0);
}

// Domain objects live on the domain's thread (the first that makes one): debug builds report one
// made on another thread.
TEST_F(BaseObject, MakingAnObjectOffTheDomainsThreadIsReported)
{
#ifdef NDEBUG
    GTEST_SKIP() << "reported by the debug build only";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            TOwned<TTestItem> here(new TTestItem(nullptr, 0));
            std::thread other([] { TOwned<TTestItem> off(new TTestItem(nullptr, 0)); });
            other.join();
        },
        "off the domain's thread");
#endif
}

TEST_F(BaseObject, SetOIDIsIgnoredOnALoadedStoredObject)
{
    TTestItem *a = storedItem("A");
    const std::int32_t oid = a->GetOID();
    a->GetText();
    a->SetOID(oid + 50);
    EXPECT_EQ(a->GetOID(), oid);
    a->IncludeState(S::bsUpdatingInternal);
    a->SetOID(oid + 50);
    a->ExcludeState(S::bsUpdatingInternal);
    EXPECT_EQ(a->GetOID(), oid + 50);
    EXPECT_EQ(items.FindSubject(oid + 50), a);
}

TEST_F(BaseObject, VetoInTheDeleteVisitorKeepsTheObjectInItsList)
{
    TTestItem *owner = storedItem("OWNER");
    TTestItem *a = storedItem("A", "", owner->GetOID());
    TOwned<TTestItemList> list(new TTestItemList(owner));
    ASSERT_EQ(list->GetCount(), 1);
    ASSERT_EQ(list->GetItem(0), a);

    TDeleteModifyer vetoing;
    int asked = 0;
    vetoing.SetOnModify([&](TObject *, bool &Continue) { ++asked; Continue = false; });
    a->Delete(vetoing);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(list->GetCount(), 1);
    EXPECT_EQ(a->GetState(), TBaseState{S::bsDeleting});
    EXPECT_TRUE(items.Rows().contains(a->GetOID()));

    const std::int32_t oid = a->GetOID();
    a->ClearState();
    a->Delete();
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_FALSE(items.Rows().contains(oid));
    EXPECT_EQ(items.FindSubject(oid), nullptr);
}

TEST_F(BaseObject, MapperFailuresAreWrappedWithTheClassName)
{
    TTestItem *a = storedItem("A");
    items.FailNext("Init", "boom");
    try {
        a->GetText();
        FAIL();
    } catch (const EBaseError &e) {
        EXPECT_EQ(e.Message(), wrapped("Error initializing TTestItem in PD.", "boom"));
    }
    EXPECT_TRUE(a->GetLoaded());
    a->SetUserIDEx("A"); // the failed load left it without one

    items.FailNext("Update", "disk full");
    try {
        a->SetText("x");
        FAIL();
    } catch (const EBaseError &e) {
        EXPECT_EQ(e.Message(), wrapped("Error updating TTestItem in PD.", "disk full"));
    }
    EXPECT_EQ(a->GetState(), TBaseState{S::bsLoaded});

    items.FailNext("DestroyInstance", "locked");
    const std::int32_t oid = a->GetOID();
    try {
        a->Free();
        FAIL();
    } catch (const EBaseError &e) {
        EXPECT_EQ(e.Message(), wrapped("Error destroying TTestItem in PD. OID: " + QString::number(oid), "locked"));
    }
    EXPECT_EQ(items.FindSubject(oid), nullptr); // freed all the same
}

TEST_F(BaseObject, HeldThroughTheRootClassItIsFreedByItsProtocol)
{
    TTestItem *a = storedItem("A");
    TTestItem *partner = storedItem("B");
    partner->FreeNotification(a);
    const std::int32_t oid = a->GetOID();
    TObjectPtr<> held(a);
    held.reset();
    EXPECT_EQ(items.CallCount("DestroyInstance", a), 1);
    EXPECT_EQ(items.FindSubject(oid), nullptr);
    EXPECT_EQ(partner->NotifyCount(), 0); // told of the removal, the link is gone
}

TEST_F(BaseObject, MissingMapperIsReported)
{
    TOwned<TBaseObjectEx> x(new TBaseObjectEx(nullptr, 5));
    try {
        x->GetText();
        FAIL();
    } catch (const EBaseError &e) {
        EXPECT_EQ(e.Message(), "There are no Proxy assigned to TBaseObjectEx");
    }
    x->SetPersistent(false);
}

TEST_F(BaseObject, AssignCopiesFieldsWithOneWrite)
{
    TTestItem *source = storedItem("SRC", "text");
    source->SetComment("comment");
    TTestItem *target = storedItem("DST");
    target->GetText();
    items.ClearCalls();
    target->Assign(source);
    EXPECT_EQ(items.CallCount("Update", target), 1);
    EXPECT_EQ(target->GetUserID(), "SRC");
    EXPECT_EQ(target->GetText(), "text");
    EXPECT_EQ(target->GetComment(), "comment");
}

TEST_F(BaseObject, IdentityHelpersWalkTheOwnerChain)
{
    TTestItem *top = storedItem("TOP");
    TTestItem *mid = storedItem("MID", "", top->GetOID());
    TTestItem *leaf = storedItem("LEAF", "", mid->GetOID());
    mid->SetOwner(top);
    leaf->SetOwner(mid);
    EXPECT_EQ(leaf->UniqUserID(), "LEAF:MID:TOP");
    EXPECT_TRUE(leaf->IsOwner(top));
    EXPECT_FALSE(top->IsOwner(leaf));
    EXPECT_EQ(leaf->GetUniqueID().size(), 19);
    EXPECT_TRUE(TBaseObject::SortProperty("UserID"));
    EXPECT_FALSE(TBaseObject::SortProperty("Comment"));
}

TEST_F(BaseObject, ActionHistoryPrependsEntries)
{
    TTestItem *a = storedItem("A");
    a->ActionHistory_AddingActionFreeTextx("first");
    a->ActionHistory_AddingAction(TActionHistoryPropertyType::ahptGeneralUpdate, "second");
    const QString h = a->GetActionHistory();
    EXPECT_TRUE(h.contains("#02\tsecond\r\n")) << h.toStdString();
    EXPECT_LT(h.indexOf("second"), h.indexOf("first"));
    EXPECT_TRUE(h.endsWith("\tfirst\r\n"));
}

TEST_F(BaseObject, PublishesOIDAndOwner)
{
    TTestItem *owner = storedItem("O");
    TTestItem *a = storedItem("A");
    SetPropValue(*a, "Owner", QVariant::fromValue(static_cast<TObject *>(owner)));
    EXPECT_EQ(a->GetOwner(), owner);
    EXPECT_EQ(GetPropValue(*a, "OID").toInt(), a->GetOID());
    EXPECT_EQ(TClassRegistry::Find("TBaseObject"), &TBaseObject::StaticClassInfo());
}

namespace {
// A class with its own class table and a subclass sharing it (no KV_CLASS of its own).
class TCastBase : public TObject {
    KV_CLASS(TCastBase)
};
class TCastHidden : public TCastBase {};
KV_IMPLEMENT_CLASS(TCastBase, TObject, nullptr)
} // namespace

// The class-table walk answers for classes with a table of their own; a class that shares its
// parent's table cannot be told from the parent by the table, whatever was asked before.
TEST(ClassCast, WalksOwnTablesAndTellsSharedTablesApartByType)
{
    TCastBase base;
    TCastHidden hidden;
    TObject *asBase = &base, *asHidden = &hidden;
    EXPECT_EQ(ClassCast<TCastBase>(asHidden), &hidden);
    EXPECT_EQ(ClassCast<TCastBase>(asBase), &base);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(ClassCast<TCastHidden>(asBase), nullptr);
        EXPECT_EQ(ClassCast<TCastHidden>(asHidden), &hidden);
    }
    const TObject *constHidden = &hidden;
    EXPECT_EQ(ClassCast<const TCastBase>(constHidden), &hidden);
    EXPECT_EQ(ClassCast<TBaseObject>(asBase), nullptr);
    EXPECT_EQ(ClassCast<TCastBase>(static_cast<TObject *>(nullptr)), nullptr);
}
