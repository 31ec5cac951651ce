#include "domain/levels/tests/RelationFixture.h"
#include "domain/core/ClassCast.h"
#include "domain/core/LookupScope.h"
#include "domain/core/RowBinding.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

namespace kv::test {
namespace {

using RelationBinding = RelationTest;

TEST_F(RelationBinding, ALineFollowsItsUserIDThroughTheObjectSet)
{
    makeCustomer();
    TBaseRelation *line = newLine(level, QStringLiteral("DESK"));
    EXPECT_EQ(line->GetRelation(), desk);
    EXPECT_EQ(line->GetObject(), desk);

    line->SetUserID(QStringLiteral("Desk")); // a change of letter case alone keeps the binding
    EXPECT_EQ(line->GetRelation(), desk);

    line->SetUserID(QStringLiteral("LAMP"));
    TBaseObject *placeholder = line->GetRelation();
    EXPECT_EQ(placeholder->GetOID(), -1);
    EXPECT_EQ(placeholder->GetUserIDEx(), QStringLiteral("LAMP"));
    flush();
    EXPECT_EQ(proxy(TInventoryObject::StaticClassInfo()).Rows().size(), 1u); // the placeholder is not written

    TCustomObject *lamp = invSet->GetObjectList()->Add(TInventoryObject::StaticClassInfo());
    lamp->SetUserID(QStringLiteral("LAMP"));
    flush();
    EXPECT_EQ(line->GetRelation(), lamp);

    line->SetUserID(QStringLiteral("DESK"));
    EXPECT_EQ(line->GetRelation(), desk);
    desk->Delete();
    desk = nullptr;
    TBaseObject *left = line->GetRelation();
    EXPECT_EQ(left->GetOID(), -1);
    EXPECT_EQ(left->GetUserIDEx(), QStringLiteral("DESK"));

    // No placeholder ever reached the mapper: LAMP's is its only row left.
    flush();
    const auto &rows = proxy(TInventoryObject::StaticClassInfo()).Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.begin().value().value(QStringLiteral("UserID")).toString(), QStringLiteral("LAMP"));
}

TEST_F(RelationBinding, WithoutObjectSetALineAnswersAPlaceholderNamedLikeIt)
{
    auto *owner = make<TLevel>(); // no customer above
    TBaseRelation *line = newLine(owner, QStringLiteral("DESK"));
    TBaseObject *related = line->GetRelation();
    ASSERT_NE(related, nullptr);
    EXPECT_EQ(related->GetOID(), -1);
    EXPECT_EQ(related->GetUserIDEx(), QStringLiteral("DESK"));
    EXPECT_EQ(line->GetObjectMethod(), nullptr);
    EXPECT_EQ(line->GetActiveFreqPeriod(), TFreqPeriodType::fptNoPeriodType);
}

TEST_F(RelationBinding, TheFrequencyInForce)
{
    makeCustomer();
    auto *profile = static_cast<TFreqProfile *>(invSet->GetFreqProfileList()->Add());
    profile->SetUserID(QStringLiteral("WEEK"));
    auto *freq = static_cast<TObjectFreq *>(desk->GetBaseMethod()->GetTObjectFreqList()->Add());
    freq->SetFreqProfile(profile);
    freq->SetFrequencyType(TFreqPeriodType::fptWeekly);
    freq->SetMultiplyDivide(3);
    freq->SetPeriodType(TPeriodType::ptPeriod2);
    auto *info = static_cast<TServiceInfo *>(TBaseObject::CreateInstance(TServiceInfo::StaticClassInfo(), level, 0));
    level->SetServiceInfo(info);
    flush();

    TBaseRelation *line = newLine(level, QStringLiteral("DESK"));
    // The three at once answer as the three one by one.
    const auto inForce = [line] {
        const TBaseRelation::TActiveFreq f = line->GetActiveFreq();
        EXPECT_EQ(f.FreqPeriod, line->GetActiveFreqPeriod());
        EXPECT_EQ(f.MultiplyDivide, line->GetActiveMultiplyDivide());
        EXPECT_EQ(f.Period, line->GetActivePeriod());
    };
    // No profile named by the service information: none.
    EXPECT_EQ(line->GetActiveFreqPeriod(), TFreqPeriodType::fptNoPeriodType);
    EXPECT_EQ(line->GetActiveMultiplyDivide(), 0);
    EXPECT_EQ(line->GetActivePeriod(), TPeriodType::ptNone);
    inForce();

    info->SetFreqProfile(TObjectType::otInventory, profile);
    EXPECT_EQ(line->GetObjectMethod(), desk->GetBaseMethod());
    EXPECT_EQ(line->GetFreqID(), QStringLiteral("WEEK"));
    EXPECT_EQ(line->GetActiveFreqPeriod(), TFreqPeriodType::fptWeekly);
    EXPECT_EQ(line->GetActiveMultiplyDivide(), 3);
    EXPECT_EQ(line->GetActivePeriod(), TPeriodType::ptPeriod2);
    inForce();

    line->SetFreqPeriodType(TFreqPeriodType::fptMonthly);
    line->SetMultiplyDivide(-2);
    line->SetLocalFreqPeriodConnection(TPeriodType::ptPeriod3);
    line->SetUseLocalFreq(true);
    EXPECT_EQ(line->GetActiveFreqPeriod(), TFreqPeriodType::fptMonthly);
    EXPECT_EQ(line->GetActiveMultiplyDivide(), -2);
    EXPECT_EQ(line->GetActivePeriod(), TPeriodType::ptPeriod3);
    inForce();
}

// What a line's look-ups found is kept apart from its stored fields and made by its first look-up:
// lines made side by side and read only afterwards, as a bulk load leaves them, answer alike
// whichever read comes first, and none answers from what another line found.
TEST_F(RelationBinding, WhicheverReadComesFirstEachLineAnswersForItself)
{
    makeCustomer();
    TObjectFreq *freq = deskWeekly(3);
    flush();

    using TRead = std::function<void(TBaseRelation *)>;
    const std::pair<const char *, TRead> firstReads[] = {
        {"relation", [](TBaseRelation *L) { L->GetRelation(); }},
        {"object set", [](TBaseRelation *L) { L->GetObjectSet(); }},
        {"object method", [](TBaseRelation *L) { L->GetObjectMethod(); }},
        {"frequency", [](TBaseRelation *L) { L->GetFreq(); }},
        {"frequency profile", [](TBaseRelation *L) { L->GetFreqID(); }},
        {"frequency in force", [](TBaseRelation *L) { L->GetActiveFreq(); }},
    };
    // A line named like no object, between the others: its answers must not leak to them.
    TBaseRelation *stranger = newLine(level, QStringLiteral("LAMP"));
    std::vector<TBaseRelation *> lines;
    for (std::size_t i = 0; i < std::size(firstReads); ++i)
        lines.push_back(newLine(level, QStringLiteral("DESK")));
    EXPECT_NE(stranger->GetObjectMethod(), desk->GetBaseMethod());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(firstReads[i].first);
        TBaseRelation *line = lines[i];
        firstReads[i].second(line);
        EXPECT_EQ(line->GetRelation(), desk);
        EXPECT_EQ(line->GetObjectSet(), invSet);
        EXPECT_EQ(line->GetObjectMethod(), desk->GetBaseMethod());
        EXPECT_EQ(line->GetFreq(), freq);
        EXPECT_EQ(line->GetFreqID(), QStringLiteral("WEEK"));
        EXPECT_EQ(line->GetActiveMultiplyDivide(), 3);
    }
    EXPECT_EQ(stranger->GetRelation()->GetOID(), -1);
    EXPECT_EQ(stranger->GetFreq(), nullptr);

    // The related object gone, every line answers a placeholder of its own user ID.
    desk->Delete();
    desk = nullptr;
    for (TBaseRelation *line : lines) {
        ASSERT_NE(line->GetRelation(), nullptr);
        EXPECT_EQ(line->GetRelation()->GetOID(), -1);
        EXPECT_EQ(line->GetRelation()->GetUserIDEx(), QStringLiteral("DESK"));
        EXPECT_EQ(line->GetFreq(), nullptr);
    }
}

// Formula, tagging and the two group texts: each set writes once when it changes and never when it
// does not; the change event of the related object fires on SetRelation.
TEST_F(RelationBinding, TheTextsOfALineAndItsChangeEvent)
{
    makeCustomer();
    TBaseRelation *line = newLine(level, QStringLiteral("DESK"));
    flush();
    using Get = QString (TBaseRelation::*)() const;
    using Set = void (TBaseRelation::*)(const QString &);
    const std::pair<Get, Set> texts[] = {{&TBaseRelation::GetFormula, &TBaseRelation::SetFormula},
                                         {&TBaseRelation::GetTagging, &TBaseRelation::SetTagging},
                                         {&TBaseRelation::GetGrouped1, &TBaseRelation::SetGrouped1},
                                         {&TBaseRelation::GetGrouped2, &TBaseRelation::SetGrouped2}};
    TMemoryProxy &lines = proxy(TInventoryRelation::StaticClassInfo());
    for (const auto &[get, set] : texts) {
        EXPECT_EQ((line->*get)(), QString());
        const int before = lines.CallCount(QStringLiteral("Update"), line);
        (line->*set)(QString());
        EXPECT_EQ(lines.CallCount(QStringLiteral("Update"), line), before);
        (line->*set)(QStringLiteral("T1"));
        EXPECT_EQ((line->*get)(), QStringLiteral("T1"));
        EXPECT_EQ(lines.CallCount(QStringLiteral("Update"), line), before + 1);
        (line->*set)(QStringLiteral("T1"));
        EXPECT_EQ(lines.CallCount(QStringLiteral("Update"), line), before + 1);
    }
    // Each text is its own.
    line->SetTagging(QStringLiteral("TAG"));
    EXPECT_EQ(line->GetFormula(), QStringLiteral("T1"));
    EXPECT_EQ(line->GetTagging(), QStringLiteral("TAG"));

    int changes = 0;
    line->SetOnChangeRelation([&](TBaseObject *Sender) { changes += Sender == line; });
    line->SetRelation(desk);
    EXPECT_EQ(changes, 1);
    line->SetOnChangeRelation({});
    EXPECT_FALSE(line->GetOnChangeRelation());
    line->SetRelation(desk);
    EXPECT_EQ(changes, 1);
}

// Reads repeated with nothing changed keep their answer; a change of any link on the way to the
// object or the frequency is seen at the next read.
TEST_F(RelationBinding, RepeatedReadsFollowEveryChangeOnTheWay)
{
    makeCustomer();
    auto *week = static_cast<TFreqProfile *>(invSet->GetFreqProfileList()->Add());
    week->SetUserID(QStringLiteral("WEEK"));
    auto *month = static_cast<TFreqProfile *>(invSet->GetFreqProfileList()->Add());
    month->SetUserID(QStringLiteral("MONTH"));
    for (auto [profile, times] : {std::pair{week, 3}, std::pair{month, 1}}) {
        auto *freq = static_cast<TObjectFreq *>(desk->GetBaseMethod()->GetTObjectFreqList()->Add());
        freq->SetFreqProfile(profile);
        freq->SetFrequencyType(TFreqPeriodType::fptWeekly);
        freq->SetMultiplyDivide(times);
    }
    auto *info = static_cast<TServiceInfo *>(TBaseObject::CreateInstance(TServiceInfo::StaticClassInfo(), level, 0));
    level->SetServiceInfo(info);
    info->SetFreqProfile(TObjectType::otInventory, week);
    flush();
    TBaseRelation *line = newLine(level, QStringLiteral("DESK"));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(line->GetRelation(), desk);
        EXPECT_EQ(line->GetActiveMultiplyDivide(), 3);
    }

    info->SetFreqProfile(TObjectType::otInventory, month);
    EXPECT_EQ(line->GetActiveMultiplyDivide(), 1);
    month->SetUserID(QStringLiteral("M2"));
    EXPECT_EQ(line->GetFreqID(), QStringLiteral("M2"));

    const TOtherBasis other = makeOtherBasis();
    flush();
    customer->SetBasisSet(other.Basis);
    EXPECT_EQ(line->GetRelation(), other.Desk);
    customer->SetBasisSet(basisSet);
    EXPECT_EQ(line->GetRelation(), desk);
}

// Outside a lookup scope each read looks its answer up afresh, so an edit between two reads is seen
// by the second without anyone telling the line; inside a scope the reads hand out what the first
// found, and what they kept ends with the scope.
TEST_F(RelationBinding, AnEditBetweenTwoReadsIsSeenOutsideAScopeAndKeptAnswersEndWithTheirScope)
{
    makeCustomer();
    deskWeekly(3);
    const auto [otherBasis, otherSet, otherDesk] = makeOtherBasis();
    flush();
    TBaseRelation *line = newLine(level, QStringLiteral("DESK"));

    EXPECT_EQ(line->GetObject(), desk);
    EXPECT_EQ(line->GetActiveMultiplyDivide(), 3);
    customer->SetBasisSet(otherBasis);
    EXPECT_EQ(line->GetObject(), otherDesk);
    EXPECT_EQ(line->GetObjectSet(), otherSet);
    EXPECT_EQ(line->GetActiveMultiplyDivide(), 0); // the other desk has no frequency

    {
        const TLookupScope scope;
        for (int read = 0; read < 2; ++read) {
            EXPECT_EQ(line->GetObject(), otherDesk) << read;
            EXPECT_EQ(line->GetObjectSet(), otherSet) << read;
        }
    }
    customer->SetBasisSet(basisSet);
    EXPECT_EQ(line->GetObject(), desk);
    EXPECT_EQ(line->GetActiveMultiplyDivide(), 3);
    {
        const TLookupScope scope; // a new scope looks up anew: nothing of the last one stands
        EXPECT_EQ(line->GetObjectSet(), invSet);
        EXPECT_EQ(line->GetObject(), desk);
    }
}

// Inside a lookup scope the domain is read, not re-linked: a change that re-points a reference
// there is a fault, reported at once by the debug build.
TEST_F(RelationBinding, ReLinkingInsideAScopeIsReportedByTheDebugBuild)
{
#ifdef NDEBUG
    GTEST_SKIP() << "reported by the debug build only";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    makeCustomer();
    TBasisSet *otherBasis = makeOtherBasis().Basis;
    flush();
    TBaseRelation *line = newLine(level, QStringLiteral("DESK"));
    const auto inScope = [&](const std::function<void()> &Edit) {
        const TLookupScope scope;
        EXPECT_EQ(line->GetObject(), desk);
        Edit();
    };
    EXPECT_DEATH(inScope([&] { customer->SetBasisSet(otherBasis); }), "re-pointed.*a link set to another object");
    EXPECT_DEATH(inScope([&] { desk->SetUserID(QStringLiteral("TABLE")); }), "re-pointed.*a user ID changed");
    EXPECT_DEATH(inScope([&] { line->SetOwner(customer); }), "re-pointed.*an object moved to another owner");
    // Reading, loading and binding inside a scope are no re-linking.
    inScope([&] { EXPECT_EQ(newLine(level, QStringLiteral("DESK"))->GetObject(), desk); });
#endif
}

// The object method and the frequency a line found are kept between reads; a list that gains or
// loses what they were looked up in is seen at the next read, though no link or key changed.
TEST_F(RelationBinding, KeptReadsSeeListsGainAndLoseTheirItems)
{
    makeCustomer();
    TObjectFreq *freq = deskWeekly(3);
    auto *wax = static_cast<TMethod *>(invSet->GetMethodList()->Add());
    wax->SetUserID(QStringLiteral("WAX"));
    // DESK's method WAX, made and named before it joins DESK's list.
    auto *deskWax = static_cast<TObjectMethod *>(TBaseObject::CreateInstance(TObjectMethod::StaticClassInfo(), desk, 0));
    deskWax->SetMethod(wax);
    flush();

    TBaseRelation *line = newLine(level, QStringLiteral("DESK"));
    auto *sub = static_cast<TBaseRelation *>(line->GetRelationList()->Add());
    sub->SetItemType(TItemType::itMethod);
    sub->SetUserID(QStringLiteral("WAX"));
    ASSERT_EQ(sub->GetRelation(), wax);
    TObjectFreqList *freqs = desk->GetBaseMethod()->GetTObjectFreqList();
    TObjectMethodList *methods = desk->GetObjectMethodList();
    const auto read = [&] { return std::pair{sub->GetObjectMethod(), line->GetActiveMultiplyDivide()}; };
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(read(), std::pair(static_cast<TObjectMethod *>(nullptr), 3));

    methods->Add(deskWax, true);
    EXPECT_EQ(read(), std::pair(deskWax, 3));
    freqs->Remove(freq);
    EXPECT_EQ(read(), std::pair(deskWax, 0));
    methods->Remove(deskWax);
    freqs->Add(freq, true);
    EXPECT_EQ(read(), std::pair(static_cast<TObjectMethod *>(nullptr), 3));
    // The base method itself leaves DESK's list: the object line finds none (a new one is made).
    TObjectMethod *base = desk->GetBaseMethod();
    methods->Remove(base);
    EXPECT_NE(line->GetObjectMethod(), base);
    EXPECT_EQ(line->GetActiveMultiplyDivide(), 0);
}

// Inside a lookup scope the objects that many lines of a library name are kept by user ID, more
// of them than a table first holds; the scope's end lets all of them go. Rounds of renames between
// scopes (two objects swap their IDs, one takes an ID that sorts where its old one stood, so that a
// kept answer would still stand in its place) must leave every look-up as a search of the list
// finds.
TEST_F(RelationBinding, KeptObjectsOfManyIDsAreLetGoWithTheirScope)
{
    makeCustomer();
    constexpr int n = 48;
    const auto id = [](int I) { return QStringLiteral("O%1").arg(I, 2, 10, QLatin1Char('0')); };
    std::vector<TCustomObject *> objects;
    for (int i = 0; i < n; ++i) {
        objects.push_back(invSet->GetObjectList()->Add(TInventoryObject::StaticClassInfo()));
        objects.back()->SetUserID(id(i));
    }
    flush();
    std::vector<TBaseRelation *> lines;
    for (int i = 0; i < n; ++i)
        lines.push_back(newLine(level, id(i)));
    const auto expectFound = [&](int Round) {
        const TLookupScope scope;
        for (int pass = 0; pass < 2; ++pass) // the second pass with what the first kept
            for (TBaseRelation *line : lines)
                EXPECT_EQ(line->FindRelatedObject(), invSet->GetObjectList()->GetItemByID(line->GetUserID()))
                    << "round " << Round << ", pass " << pass << ", line " << line->GetUserID().toStdString();
    };
    expectFound(0);
    for (int round = 1; round <= 6; ++round) {
        TCustomObject *a = objects[std::size_t(round * 5 % n)];
        TCustomObject *b = objects[std::size_t(round * 11 % n)];
        const QString idA = a->GetUserID(), idB = b->GetUserID();
        a->SetUserID(QStringLiteral("SWAP"));
        b->SetUserID(idA);
        a->SetUserID(idB);
        TCustomObject *c = objects[std::size_t(round * 7 % n)];
        c->SetUserID(c->GetUserID() + QStringLiteral("X"));
        flush();
        expectFound(round);
    }
}

// The first reads of the lines of one library share what they look up: the object set and the
// service profile of an owner, the object of a user ID, the frequency of a method under a profile.
// Each case reads one line, changes what a second line's first read depends on, and expects the
// second line to see the change.
TEST_F(RelationBinding, FirstReadsOfManyLinesFollowEachChangeBetweenThem)
{
    struct TWorld {
        TInventoryObjectSet *Set;
        TCustomObject *Desk, *Lamp;
        TFreqProfile *Week, *Month;
        TObjectFreq *DeskWeek = nullptr;
        TCustomer *Customer;
        TLevel *Room;
        TServiceInfo *Info;
    };
    int worlds = 0;
    // DESK (3 a week, once a month) and LAMP (2 a week), texts in the other order than the IDs.
    const auto build = [&] {
        TWorld w{};
        w.Set = make<TInventoryObjectSet>();
        w.Set->SetUserID(QStringLiteral("INV%1").arg(worlds));
        w.Week = static_cast<TFreqProfile *>(w.Set->GetFreqProfileList()->Add());
        w.Week->SetUserID(QStringLiteral("WEEK"));
        w.Month = static_cast<TFreqProfile *>(w.Set->GetFreqProfileList()->Add());
        w.Month->SetUserID(QStringLiteral("MONTH"));
        const auto object = [&](const char *ID, const char *Text, std::initializer_list<std::pair<TFreqProfile *, int>> Freqs) {
            TCustomObject *o = w.Set->GetObjectList()->Add(TInventoryObject::StaticClassInfo());
            o->SetUserID(QString::fromLatin1(ID));
            o->SetText(QString::fromLatin1(Text));
            for (auto [profile, times] : Freqs) {
                auto *freq = static_cast<TObjectFreq *>(o->GetBaseMethod()->GetTObjectFreqList()->Add());
                freq->SetFreqProfile(profile);
                freq->SetMultiplyDivide(times);
                if (!w.DeskWeek && profile == w.Week)
                    w.DeskWeek = freq;
            }
            return o;
        };
        w.Desk = object("DESK", "Z desk", {{w.Week, 3}, {w.Month, 1}});
        w.Lamp = object("LAMP", "A lamp", {{w.Week, 2}});
        auto *basis = make<TBasisSet>();
        basis->SetUserID(QStringLiteral("BS%1").arg(worlds));
        basis->SetInvObjectSet(w.Set);
        w.Customer = make<TCustomer>();
        w.Customer->SetUserID(QStringLiteral("C%1").arg(worlds));
        w.Customer->SetBasisSet(basis);
        w.Room = static_cast<TLevel *>(TBaseObject::CreateInstance(TLevel::StaticClassInfo(), w.Customer, 0));
        w.Room->SetOIDEx(900000 + worlds++);
        w.Info = static_cast<TServiceInfo *>(TBaseObject::CreateInstance(TServiceInfo::StaticClassInfo(), w.Room, 0));
        w.Room->SetServiceInfo(w.Info);
        w.Info->SetFreqProfile(TObjectType::otInventory, w.Week);
        flush();
        return w;
    };
    // Orders frequencies by their number, up or down, as no user-ID sort would.
    struct TByTimes : TSortDirector {
        explicit TByTimes(int ADirection) : TSortDirector(true), Direction(ADirection) {}
        int Sort(TBaseObject *A, TBaseObject *B) override
        {
            const int a = static_cast<TObjectFreq *>(A)->GetMultiplyDivide(), b = static_cast<TObjectFreq *>(B)->GetMultiplyDivide();
            return Direction * (a < b ? -1 : a > b ? 1 : 0);
        }
        int Direction;
    };

    struct TCase {
        const char *Change;
        const char *SecondID;
        std::function<void(TWorld &)> Make;
        std::function<TBaseObject *(TWorld &)> Related; // nullptr: a placeholder named SecondID
        int Times;
        std::function<void(TWorld &)> Before = {}; // before the first line's read
    };
    const TCase cases[] = {
        {"nothing", "DESK", [](TWorld &) {}, [](TWorld &w) { return w.Desk; }, 3},
        {"nothing, another object", "LAMP", [](TWorld &) {}, [](TWorld &w) { return w.Lamp; }, 2},
        {"an object joins the set", "CHAIR",
         [](TWorld &w) { w.Set->GetObjectList()->Add(TInventoryObject::StaticClassInfo())->SetUserID(QStringLiteral("CHAIR")); },
         [](TWorld &w) { return w.Set->GetObjectList()->GetItemByID(QStringLiteral("CHAIR")); }, 0},
        {"the object leaves the set", "DESK", [](TWorld &w) { w.Desk->Delete(); }, nullptr, 0},
        {"an object is renamed to the name looked for", "CHAIR",
         [](TWorld &w) { w.Lamp->SetUserID(QStringLiteral("CHAIR")); }, [](TWorld &w) { return w.Lamp; }, 2},
        {"the set is sorted by text", "DESK", [](TWorld &w) { w.Set->GetObjectList()->SetSortType(TBaseList::stText); },
         [](TWorld &w) { return w.Desk; }, 3},
        {"the customer takes another basis set", "DESK",
         [&](TWorld &w) {
             TWorld other = build();
             w.Customer->SetBasisSet(other.Customer->GetBasisSet());
             w.Desk = other.Desk;
         },
         [](TWorld &w) { return w.Desk; }, 3},
        // A new base method is made, without the frequencies.
        {"the object's base method leaves its list", "DESK",
         [](TWorld &w) { w.Desk->GetObjectMethodList()->Remove(w.Desk->GetBaseMethod()); }, [](TWorld &w) { return w.Desk; }, 0},
        {"the room's service profile changes", "DESK",
         [](TWorld &w) { w.Info->SetFreqProfile(TObjectType::otInventory, w.Month); }, [](TWorld &w) { return w.Desk; }, 1},
        {"the frequency moves to another profile", "DESK", [](TWorld &w) { w.DeskWeek->SetFreqProfile(w.Month); },
         [](TWorld &w) { return w.Desk; }, 0},
        // The frequencies keep the name they were given.
        {"the profile is renamed", "DESK", [](TWorld &w) { w.Week->SetUserID(QStringLiteral("W2")); },
         [](TWorld &w) { return w.Desk; }, 0},
        // A sort moves no link: the first of two frequencies of the profile is found as the list
        // stands.
        {"another frequency of the profile comes first", "DESK",
         [](TWorld &w) { w.Desk->GetBaseMethod()->GetTObjectFreqList()->SortList(new TByTimes(-1)); },
         [](TWorld &w) { return w.Desk; }, 7,
         [](TWorld &w) {
             TObjectFreqList *freqs = w.Desk->GetBaseMethod()->GetTObjectFreqList();
             auto *again = static_cast<TObjectFreq *>(freqs->Add());
             again->SetFreqProfile(w.Week);
             again->SetMultiplyDivide(7);
             freqs->GetCount();
             freqs->SortList(new TByTimes(1));
         }},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Change);
        TWorld w = build();
        TBaseRelation *first = newLine(w.Room, QStringLiteral("DESK"));
        TBaseRelation *missing = newLine(w.Room, QStringLiteral("CHAIR"));
        TBaseRelation *second = newLine(w.Room, QString::fromLatin1(c.SecondID));
        if (c.Before)
            c.Before(w);
        flush();
        ASSERT_EQ(first->GetRelation(), w.Desk);
        ASSERT_EQ(first->GetActiveMultiplyDivide(), 3);
        ASSERT_EQ(missing->GetRelation()->GetOID(), -1);
        c.Make(w);
        TBaseObject *related = second->GetRelation();
        if (TBaseObject *expected = c.Related ? c.Related(w) : nullptr) {
            EXPECT_EQ(related, expected);
        } else {
            ASSERT_NE(related, nullptr);
            EXPECT_EQ(related->GetOID(), -1);
            EXPECT_EQ(related->GetUserIDEx(), QString::fromLatin1(c.SecondID));
        }
        EXPECT_EQ(second->GetActiveMultiplyDivide(), c.Times);
    }
}

// A line bound and read again after an edit elsewhere keeps its object only while that object
// still stands in the line's object set. Each case binds a line, reads it again (kept), changes one
// source of the binding (or something beside it), and expects the line's next read to answer as
// a new line of the same owner and user ID does, object for object or placeholder for placeholder.
TEST_F(RelationBinding, ABoundLineReadAgainFollowsItsObjectItsSetAndItsOwner)
{
    struct TWorld {
        TInventoryObjectSet *Set;
        TCustomObject *Desk, *Lamp;
        TBasisSet *Basis;
        TCustomer *Customer;
        TLevel *Room;
    };
    int worlds = 0;
    const auto build = [&] {
        TWorld w{};
        const int n = worlds++;
        w.Set = make<TInventoryObjectSet>();
        w.Set->SetUserID(QStringLiteral("INV%1").arg(n));
        w.Desk = w.Set->GetObjectList()->Add(TInventoryObject::StaticClassInfo());
        w.Desk->SetUserID(QStringLiteral("DESK"));
        w.Lamp = w.Set->GetObjectList()->Add(TInventoryObject::StaticClassInfo());
        w.Lamp->SetUserID(QStringLiteral("LAMP"));
        w.Basis = make<TBasisSet>();
        w.Basis->SetUserID(QStringLiteral("BS%1").arg(n));
        w.Basis->SetInvObjectSet(w.Set);
        w.Customer = make<TCustomer>();
        w.Customer->SetUserID(QStringLiteral("C%1").arg(n));
        w.Customer->SetBasisSet(w.Basis);
        w.Room = static_cast<TLevel *>(TBaseObject::CreateInstance(TLevel::StaticClassInfo(), w.Customer, 0));
        w.Room->SetOIDEx(900000 + n);
        flush();
        return w;
    };
    struct TCase {
        const char *Change;
        // Changes w (other: a second world, its own DESK and LAMP); answers the owner the line
        // reads under afterwards.
        std::function<TLevel *(TWorld &w, TWorld &other, TBaseRelation *line)> Make;
    };
    const TCase cases[] = {
        {"nothing", [](TWorld &w, TWorld &, TBaseRelation *) { return w.Room; }},
        {"another object is renamed",
         [](TWorld &w, TWorld &, TBaseRelation *) {
             w.Lamp->SetUserID(QStringLiteral("LAMP2"));
             return w.Room;
         }},
        {"the object is deleted",
         [](TWorld &w, TWorld &, TBaseRelation *) {
             w.Desk->Delete();
             return w.Room;
         }},
        {"the customer takes another basis set",
         [](TWorld &w, TWorld &other, TBaseRelation *) {
             w.Customer->SetBasisSet(other.Basis);
             return w.Room;
         }},
        {"the basis set takes another object set",
         [](TWorld &w, TWorld &other, TBaseRelation *) {
             w.Basis->SetInvObjectSet(other.Set);
             return w.Room;
         }},
        {"the room moves to another customer",
         [](TWorld &w, TWorld &other, TBaseRelation *) {
             w.Room->SetOwner(other.Customer);
             return w.Room;
         }},
        {"the line moves to another customer's room",
         [](TWorld &w, TWorld &other, TBaseRelation *line) {
             w.Room->GetInventoryRelationList()->Remove(line);
             other.Room->GetInventoryRelationList()->Add(line, true);
             return other.Room;
         }},
    };
    // A rename of the linked object keeps the link, as it did before any read was kept.
    {
        TWorld w = build();
        TBaseRelation *line = newLine(w.Room, QStringLiteral("DESK"));
        flush();
        ASSERT_EQ(line->GetRelation(), w.Desk);
        w.Lamp->SetText(QStringLiteral("an edit elsewhere"));
        ASSERT_EQ(line->GetRelation(), w.Desk);
        w.Desk->SetUserID(QStringLiteral("DESK2"));
        flush();
        EXPECT_EQ(line->GetRelation(), w.Desk);
    }
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Change);
        TWorld w = build();
        TWorld other = build();
        TBaseRelation *line = newLine(w.Room, QStringLiteral("DESK"));
        flush();
        ASSERT_EQ(line->GetRelation(), w.Desk);
        other.Lamp->SetText(QStringLiteral("an edit elsewhere"));
        ASSERT_EQ(line->GetRelation(), w.Desk); // bound again from what it kept
        TLevel *owner = c.Make(w, other, line);
        flush();
        TBaseObject *related = line->GetRelation();
        TBaseObject *expected = newLine(owner, line->GetUserID())->GetRelation();
        ASSERT_NE(related, nullptr);
        ASSERT_NE(expected, nullptr);
        if (expected->GetOID() >= 0) {
            EXPECT_EQ(related, expected);
        } else {
            EXPECT_EQ(related->GetOID(), -1);
            EXPECT_EQ(related->GetUserIDEx(), expected->GetUserIDEx());
        }
        if (related->GetOID() >= 0)
            EXPECT_EQ(line->GetRelation(), related); // and the next read keeps it
    }
}

TEST_F(RelationBinding, TheFrequencyTextsFollowTheActiveUsersSymbols)
{
    mappers.AddProxy(TUser::StaticClassInfo(), &TUserList::StaticClassInfo());
    RegisterUserList();
    makeCustomer();
    TBaseRelation *line = newLine(level, QStringLiteral("DESK"));
    line->SetFreqPeriodType(TFreqPeriodType::fptWeekly);
    line->SetMultiplyDivide(3);
    line->SetUseLocalFreq(true);
    const auto texts = [line] { return QStringList{line->GetFrequency(), line->GetFreqShortID(), line->GetFreqLongID()}; };

    TUser *user = TUserList::AddUser(7);
    TUserSettings &settings = *user->GetSettings();
    settings.GetFrequencyChar()->SetWeekly(QStringLiteral("W"));
    settings.GetFrequencyShortID()->SetWeekly(QStringLiteral("wk"));
    settings.GetFrequencyLongID()->SetWeekly(QStringLiteral("week"));
    EXPECT_EQ(texts(), QStringList({"", "", ""})); // a user who is not the active one gives nothing

    TUserList::SetActiveUser(7);
    EXPECT_EQ(texts(), QStringList({"3W", "3/wk", "3 x week"}));
    EXPECT_EQ(line->GetGlobalFreq(TFreqTextType::ftShort), QStringLiteral("3/wk"));
    EXPECT_EQ(GetPropValue(*line, QStringLiteral("FreqLongID")).toString(), QStringLiteral("3 x week"));

    line->SetMultiplyDivide(-5);
    EXPECT_EQ(texts(), QStringList({"W5", "wk/5", "week / 5"}));
}

TEST_F(RelationBinding, SortOrderAndSearch)
{
    makeCustomer();
    TInventoryRelationList *list = level->GetInventoryRelationList();
    TBaseRelation *p2 = newLine(level, QStringLiteral("desk"));
    p2->SetLocalFreqPeriodConnection(TPeriodType::ptPeriod2);
    TBaseRelation *p1 = newLine(level, QStringLiteral("DESK"));
    p1->SetLocalFreqPeriodConnection(TPeriodType::ptPeriod1);
    TBaseRelation *a = newLine(level, QStringLiteral("A"));
    list->SortList();
    EXPECT_EQ(list->GetItems(0), a);
    EXPECT_EQ(list->GetItems(1), p1);
    EXPECT_EQ(list->GetItems(2), p2);
    EXPECT_EQ(list->FindItem(QStringLiteral("Desk"), TPeriodType::ptPeriod2), p2);
    EXPECT_EQ(list->FindItem(QStringLiteral("DESK"), TPlanType::ptPlanType1), nullptr);
    EXPECT_NE(list->FindItem(QStringLiteral("desk")), nullptr);
    EXPECT_EQ(list->GetItemByItem(p2), p2);
    EXPECT_EQ(list->GetItemByItem(desk), nullptr);
}

TEST_F(RelationBinding, APlainLineHasNoSubListAndCopiesWithoutPlanType)
{
    makeCustomer();
    auto *plain = make<TBaseRelation>();
    EXPECT_EQ(plain->GetRelationList(), nullptr);
    TBaseRelation *line = newLine(level, QStringLiteral("DESK"));
    line->SetAmount(4);
    line->SetPlanType(TPlanType::ptPlanType2);
    plain->Assign(line);
    EXPECT_EQ(plain->GetPlanType(), TPlanType::ptNoPlanType);
    EXPECT_EQ(plain->GetAmount(), 4);
    EXPECT_EQ(plain->GetItemType(), TItemType::itObject);
}

// Every kind of line and line list is made by its factory without being zeroed first: each starts
// from its own defaults, also in the block a used one of its kind left (the bulk pool hands that
// block out again; the address sanitizer fills a new block with garbage).
TEST_F(RelationBinding, FactoryMadeLinesAndListsStartFromTheirDefaults)
{
    for (int type = int(TObjectType::otInventory); type <= int(TObjectType::otOutdoor); ++type) {
        const TClassInfo &lineClass = TRelationList::RelationClassOf(TObjectType(type));
        const TClassInfo &listClass = *TRelationList::ListClassOf(TObjectType(type));
        SCOPED_TRACE(lineClass.ClassName.toStdString());
        {
            TOwned<TBaseObject> used = MakeObjectOf(&lineClass);
            auto *line = static_cast<TBaseRelation *>(used.get());
            line->SetPersistent(false);
            // Filled as a load fills it, through the stored forms.
            const std::pair<const char *, qlonglong> stored[] = {
                {"PlanType", qlonglong(TPlanType::ptPlanType2)}, {"ItemType", qlonglong(TItemType::itMethod)},
                {"LockedAmountFactor", 1}, {"UseLocalFreq", 1}, {"MultiplyDivide", 3}, {"DefaultTagged", 0},
                {"NoConfirmation", 1}};
            for (const auto &[name, value] : stored)
                lineClass.FindProperty(QString::fromLatin1(name))->Stored().SetOrdinal(*line, value);
            lineClass.FindProperty(QStringLiteral("Amount"))->Stored().SetFloat(*line, 7);
            line->SetRelationIndex(9);
            const TOwned<TRelationList> usedLines(static_cast<TRelationList *>(listClass.Factory()));
            usedLines->SetNeedSort(false);
            usedLines->SetContextCustomer(line);
        }
        TOwned<TBaseObject> made = MakeObjectOf(&lineClass);
        auto *line = static_cast<TBaseRelation *>(made.get());
        line->SetPersistent(false);
        EXPECT_EQ(line->GetOID(), 0);
        EXPECT_EQ(line->OwnerRef(), nullptr);
        EXPECT_EQ(line->RelationRef(), nullptr);
        EXPECT_EQ(line->RelationListRef(), nullptr);
        EXPECT_EQ(line->GetPlanType(), TPlanType::ptAllPlanTypes);
        EXPECT_EQ(line->GetItemType(), TItemType::itNone);
        EXPECT_EQ(line->GetAmount(), 0);
        EXPECT_FALSE(line->GetLockedAmountFactor());
        EXPECT_FALSE(line->GetUseLocalFreq());
        EXPECT_EQ(line->GetMultiplyDivide(), 0);
        EXPECT_TRUE(line->GetDefaultTagged());
        EXPECT_FALSE(line->GetNoConfirmation());
        EXPECT_EQ(line->GetRelationIndex(), 0);
        EXPECT_TRUE(line->GetFormula().isEmpty());
        const TOwned<TRelationList> lines(static_cast<TRelationList *>(listClass.Factory()));
        EXPECT_EQ(lines->OwnerRef(), nullptr);
        EXPECT_TRUE(lines->RawItems().empty());
        EXPECT_EQ(lines->GetActiveIndex(), -1);
        EXPECT_TRUE(lines->GetNeedSort());
        EXPECT_EQ(lines->GetContextCustomer(), nullptr);
    }
}

// Each owner kind makes its own sum lists on first use, owned by it; the base kind keeps none.
TEST_F(RelationBinding, EachOwnerKindMakesItsOwnSumLists)
{
    const TOwned<TObjectRelation> plain = MakeOwned<TObjectRelation>();
    plain->SetPersistent(false);
    EXPECT_EQ(plain->GetSums(), nullptr);
    EXPECT_EQ(plain->GetTotalSums(), nullptr);

    struct Case {
        TObjectRelation *Owner;
        const TClassInfo *Sums, *Totals;
    };
    const Case cases[] = {
        {make<TLevel>(), &TLevelSumList::StaticClassInfo(), &TLevelSumList::StaticClassInfo()},
        {make<TDepartment>(), &TDepartmentSumList::StaticClassInfo(), &TDepartmentTotalSumList::StaticClassInfo()},
        {make<TBasisModel>(), &TBasisModelSumList::StaticClassInfo(), nullptr},
        {make<TWorkPlan>(), &TWorkPlanSumList::StaticClassInfo(), &TWorkPlanTotalSumList::StaticClassInfo()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Owner->ClassName().toStdString());
        TTimeCostList *sums = c.Owner->GetSums();
        ASSERT_NE(sums, nullptr);
        EXPECT_EQ(sums->ClassType(), c.Sums);
        EXPECT_EQ(sums->OwnerRef(), c.Owner);
        EXPECT_EQ(c.Owner->GetSums(), sums);
        TTimeCostList *totals = c.Owner->GetTotalSums();
        EXPECT_EQ(totals ? totals->ClassType() : nullptr, c.Totals);
    }

    // A leaf level's totals are its own sums; a level with sub-levels answers its total list.
    makeCustomer();
    EXPECT_EQ(level->GetTotalSums(), level->GetSumList());
    level->GetLevelList()->Add(make<TLevel>(), true);
    EXPECT_EQ(level->GetTotalSums(), level->GetSumTotalList());
    EXPECT_NE(level->GetSumTotalList(), static_cast<TBaseList *>(level->GetSumList()));
}

// --- Loading --------------------------------------------------------------------------------------

const QStringList kColumns = {"IDX", "OwnerIDX", "ObjectType", "ItemType", "IDTxt", "PlanType", "Amount",
                              "FloorRelatedType", "ParameterType"};

class RelationLoading : public RelationTest {
protected:
    RelationLoading() { CurrConnectionType = TConnectionType::ctSQLServer; }

    TBasisModel *newModel(std::int32_t OID)
    {
        auto *model = static_cast<TBasisModel *>(TBaseObject::CreateInstance(TBasisModel::StaticClassInfo(), nullptr, 0));
        model->SetOIDEx(OID);
        return model;
    }
    TMemoryProxy &lineMapper() { return proxy(TFloorRelation::StaticClassInfo()); }
};

TEST_F(RelationLoading, ABasisModelSendsItsTwoConditionsAndFillsAllSevenLists)
{
    const QString lines = QStringLiteral("(DBType = 7) and (OwnerIDX = 7)\r\nOrder by OwnerIDX, ObjectType, IDX");
    const QString subLines = QStringLiteral("(DBType = 1) and (OwnerIDX in (101,102,103,104,105,106,107,200,201))\r\nOrder by OwnerIDX, ObjectType, IDX");
    std::vector<std::vector<QVariant>> rows;
    int idx = 101;
    for (int type = 1; type <= 7; ++type)
        rows.push_back({idx++, 7, type, 1, QStringLiteral("L%1").arg(type), 2, 1.5 * type, 0, 0});
    rows.push_back({200, 7, 9, 1, QStringLiteral("ODD"), 2, 1, 0, 0});    // unknown object type
    rows.push_back({201, 7, 3, 99, QStringLiteral("BAD"), 77, 1, 0, 999}); // ordinals out of range
    lineMapper().SetFixtureTable(lines, MakeTable(kColumns, rows));
    lineMapper().SetFixtureTable(subLines, MakeTable(kColumns, {{301, 101, 1, 2, QStringLiteral("M1"), 1, 1, 0, 0},
                                                                {302, 102, 2, 2, QStringLiteral("M2"), 1, 1, 9, 0},
                                                                {303, 102, 2, 2, QStringLiteral("M3"), 1, 1, 0, 0}}));
    dbDoNotInitList = false;
    dbDoNotUpdate = false;
    TBasisModel *model = newModel(7);
    bool seenDuringLoad = true;
    bool flagsDuringLoad = false;
    lineMapper().SetOnCall([&](const TProxyCall &Call) {
        if (Call.Op != QStringLiteral("SelectAllWhere"))
            return;
        seenDuringLoad = model->GetWallRelationList() != nullptr;
        flagsDuringLoad = dbDoNotInitList && dbDoNotUpdate;
    });
    // The first asked list loads all seven.
    TInventoryRelationList *inventory = model->GetInventoryRelationList();
    ASSERT_NE(inventory, nullptr);
    EXPECT_FALSE(seenDuringLoad);
    EXPECT_TRUE(flagsDuringLoad);
    EXPECT_FALSE(dbDoNotInitList);
    EXPECT_FALSE(dbDoNotUpdate);

    std::vector<QString> wheres;
    for (const TProxyCall &call : lineMapper().Calls())
        if (call.Op == QStringLiteral("SelectAllWhere"))
            wheres.push_back(call.Where);
    ASSERT_EQ(wheres.size(), 2u);
    EXPECT_EQ(wheres[0].toStdString(), lines.toStdString());
    EXPECT_EQ(wheres[1].toStdString(), subLines.toStdString());

    for (int type = 1; type <= 7; ++type) {
        TRelationList *list = model->ObjectRelationList(TObjectType(type));
        ASSERT_NE(list, nullptr) << type;
        EXPECT_TRUE(list->GetLoaded()) << type;
        TBaseRelation *line = list->FindItem(QStringLiteral("L%1").arg(type), TPlanType::ptPlanType0);
        ASSERT_NE(line, nullptr) << type;
        EXPECT_EQ(&TRelationList::RelationClassOf(TObjectType(type)), line->ClassType()) << type;
        EXPECT_DOUBLE_EQ(line->GetAmount(), 1.5 * type);
    }
    EXPECT_EQ(model->GetWallRelationList()->GetCount(), 2);
    TBaseRelation *bad = model->GetWallRelationList()->FindItem(QStringLiteral("BAD"), TPlanType::ptAllPlanTypes);
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(bad->GetItemType(), TItemType::itNone);
    EXPECT_EQ(bad->GetParameterType(), TParameterType::ptAmount);

    TRelationList *sub = inventory->GetItems(0)->GetRelationList();
    ASSERT_EQ(sub->GetCount(), 1);
    EXPECT_EQ(sub->GetItems(0)->GetUserID(), QStringLiteral("M1"));
    EXPECT_EQ(sub->GetItems(0)->GetOwner(), inventory->GetItems(0));
    auto *floorSub = static_cast<TFloorRelation *>(model->GetFloorRelationList()->GetItems(0))->GetFloorRelationList();
    ASSERT_EQ(floorSub->GetCount(), 2);
    EXPECT_TRUE(floorSub->GetLoaded());
    // A method line in slot 9 (normal method 2 of P2) took the slot's period and frequency kind.
    TFloorRelation *slot = floorSub->GetRelation(TModelFloorType::mftNormalMet2P2, TPlanType::ptNoPlanType);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->GetLocalFreqPeriodConnection(), TPeriodType::ptPeriod2);
    EXPECT_EQ(slot->GetFreqPeriodType(), TFreqPeriodType::fptWeeklyLight);
    EXPECT_EQ(lineMapper().CallCount(QStringLiteral("Update")), 0);
    lineMapper().SetOnCall({});
}

// Every stored column of a line moves into its property through the stored form, in a table whose
// columns stand in another order than the mapper's; the columns that are not one property each (key,
// owner, kind, user ID, floor slot) are left to the loader, and nothing is written.
TEST_F(RelationLoading, EveryStoredColumnMovesIntoItsPropertyAndNothingIsWritten)
{
    struct Column {
        const char *Name;
        QVariant Cell;
        QVariant Loaded; // as the stored form reads it back
    };
    const Column stored[] = {
        {"Priority", 2, 2},
        {"Grouped2", QStringLiteral("G2"), QStringLiteral("G2")},
        {"FreqPeriodType", int(TFreqPeriodType::fptMonthly), int(TFreqPeriodType::fptMonthly)},
        {"PlanType", int(TPlanType::ptPlanType3), int(TPlanType::ptPlanType3)},
        {"ItemType", int(TItemType::itGroup), int(TItemType::itGroup)},
        {"Amount", 12.25, 12.25},
        {"LockedAmountFactor", true, 1},
        {"ParameterType", int(TParameterType::ptAreaBased), int(TParameterType::ptAreaBased)},
        {"RoundType", int(TRoundType::rtAlwaysUp), int(TRoundType::rtAlwaysUp)},
        {"UseLocalFreq", true, 1},
        {"MultiplyDivide", -4, -4},
        {"LocalFreqPeriodConnection", int(TPeriodType::ptPeriod2), int(TPeriodType::ptPeriod2)},
        {"ParameterType2", int(TParameterType::ptCircumBased), int(TParameterType::ptCircumBased)},
        {"Formula", QStringLiteral("A*2"), QStringLiteral("A*2")},
        {"Tagging", QStringLiteral("T"), QStringLiteral("T")},
        {"DefaultTagged", false, 0},
        {"Grouped1", QStringLiteral("G1"), QStringLiteral("G1")},
        {"NoConfirmation", true, 1},
    };
    QStringList columns = {"IDTxt", "ObjectType", "OwnerIDX", "IDX"};
    std::vector<QVariant> row = {QStringLiteral("ALL"), int(TObjectType::otWall), 8, 401};
    for (const Column &c : stored) {
        columns << QString::fromLatin1(c.Name);
        row.push_back(c.Cell);
    }
    const TDataBaseTable table = MakeTable(columns, {row});
    const TRowBinding &binding = table.Binding(TBaseRelation::StaticClassInfo());
    for (const char *hook : {"IDTxt", "ObjectType", "OwnerIDX", "IDX"})
        EXPECT_FALSE(binding.Binds(QString::fromLatin1(hook))) << hook;
    lineMapper().SetFixtureTable(QStringLiteral("(DBType = 7) and (OwnerIDX = 8)\r\nOrder by OwnerIDX, ObjectType, IDX"),
                                 MakeTable(columns, {row}));
    lineMapper().SetFixtureTable(QStringLiteral("(DBType = 1) and (OwnerIDX in (401))\r\nOrder by OwnerIDX, ObjectType, IDX"),
                                 MakeTable(columns, {}));
    dbDoNotInitList = false;
    dbDoNotUpdate = false;
    TBasisModel *model = newModel(8);
    TWallRelationList *walls = model->GetWallRelationList();
    ASSERT_NE(walls, nullptr);
    ASSERT_EQ(walls->GetCount(), 1);
    TBaseRelation *line = walls->GetItems(0);
    EXPECT_EQ(line->GetOID(), 401);
    EXPECT_EQ(line->GetUserID(), QStringLiteral("ALL"));
    EXPECT_EQ(line->OwnerRef(), model);
    for (const Column &c : stored) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(binding.Binds(QString::fromLatin1(c.Name)));
        const TPropInfo &p = line->ClassType()->FindProperty(QString::fromLatin1(c.Name))->Stored();
        if (p.HasGetText())
            EXPECT_EQ(p.GetText(*line), c.Loaded.toString());
        else if (p.HasGetFloat())
            EXPECT_DOUBLE_EQ(p.GetFloat(*line), c.Loaded.toDouble());
        else
            EXPECT_EQ(p.GetOrdinal(*line), c.Loaded.toLongLong());
    }
    EXPECT_EQ(lineMapper().CallCount(QStringLiteral("Update")), 0);
}

// A stored ordinal outside its enumeration (rows of older versions) loads as the property's
// default; a basis outside it keeps the line class's own default basis (area for a floor line).
TEST_F(RelationLoading, AnOrdinalOutsideItsEnumerationLoadsAsItsDefault)
{
    const QStringList columns = {"IDX", "OwnerIDX", "ObjectType", "IDTxt", "ParameterType", "ParameterType2",
                                 "RoundType", "FreqPeriodType", "LocalFreqPeriodConnection", "Priority"};
    const std::vector<QVariant> outside = {999, 999, 999, 999, 999, 999};
    std::vector<std::vector<QVariant>> rows;
    for (const auto &[idx, type, id] : {std::tuple{501, TObjectType::otFloor, "F"}, std::tuple{502, TObjectType::otWall, "W"}}) {
        std::vector<QVariant> row = {idx, 9, int(type), QString::fromLatin1(id)};
        row.insert(row.end(), outside.begin(), outside.end());
        rows.push_back(row);
    }
    lineMapper().SetFixtureTable(QStringLiteral("(DBType = 7) and (OwnerIDX = 9)\r\nOrder by OwnerIDX, ObjectType, IDX"),
                                 MakeTable(columns, rows));
    lineMapper().SetFixtureTable(QStringLiteral("(DBType = 1) and (OwnerIDX in (501,502))\r\nOrder by OwnerIDX, ObjectType, IDX"),
                                 MakeTable(columns, {}));
    dbDoNotInitList = false;
    dbDoNotUpdate = false;
    TBasisModel *model = newModel(9);
    struct Case {
        TRelationList *List;
        TParameterType Basis;
    };
    for (const Case &c : {Case{model->ObjectRelationList(TObjectType::otFloor), TParameterType::ptAreaBased},
                          Case{model->ObjectRelationList(TObjectType::otWall), TParameterType::ptAmount}}) {
        ASSERT_NE(c.List, nullptr);
        ASSERT_EQ(c.List->GetCount(), 1);
        TBaseRelation *line = c.List->GetItems(0);
        SCOPED_TRACE(line->GetUserID().toStdString());
        EXPECT_EQ(line->GetParameterType(), c.Basis);
        EXPECT_EQ(line->GetParameterType2(), TParameterType::ptAmount);
        EXPECT_EQ(line->GetRoundType(), TRoundType::rtNotRounded);
        EXPECT_EQ(line->GetFreqPeriodType(), TFreqPeriodType::fptNoPeriodType);
        EXPECT_EQ(line->GetLocalFreqPeriodConnection(), TPeriodType::ptNone);
        EXPECT_EQ(line->GetPriority(), TPriority::priorityNone);
    }
}

TEST_F(RelationLoading, ANegativeModelSendsNothingAndAFailureRestoresTheFlags)
{
    TBasisModel *none = newModel(-1);
    for (int type = 1; type <= 7; ++type) {
        TRelationList *list = none->ObjectRelationList(TObjectType(type));
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->GetLoaded());
        EXPECT_EQ(list->GetCount(), 0);
    }
    EXPECT_EQ(lineMapper().CallCount(QStringLiteral("SelectAllWhere")), 0);

    for (bool before : {false, true}) {
        dbDoNotInitList = before;
        dbDoNotUpdate = before;
        lineMapper().FailNext(QStringLiteral("SelectAllWhere"), QStringLiteral("lost"));
        TBasisModel *model = newModel(8 + int(before));
        EXPECT_THROW(model->GetFloorRelationList(), Exception);
        EXPECT_EQ(dbDoNotInitList, before);
        EXPECT_EQ(dbDoNotUpdate, before);
        EXPECT_FALSE(model->GetLoadingRelations());
    }
    dbDoNotInitList = false;
    dbDoNotUpdate = false;
}

TEST_F(RelationLoading, ALevelReadsItsRowsFromTheScratchTables)
{
    TPDInterface *facade = TPDList::GetInstance();
    facade->GetDataBaseTable(TScratchTable::sctLevelRelations) =
        MakeTable(kColumns, {{11, 5, 1, 1, QStringLiteral("A"), 1, 1, 0, 0}, {12, 6, 1, 1, QStringLiteral("B"), 1, 1, 0, 0},
                             {13, 6, 6, 1, QStringLiteral("C"), 1, 1, 0, 0}});
    facade->GetDataBaseTable(TScratchTable::sctLevelSubRelations) =
        MakeTable(kColumns, {{21, 12, 1, 2, QStringLiteral("S"), 1, 1, 0, 0}});
    auto *owner = static_cast<TLevel *>(TBaseObject::CreateInstance(TLevel::StaticClassInfo(), nullptr, 0));
    owner->SetOIDEx(6);
    ASSERT_EQ(owner->GetInventoryRelationList()->GetCount(), 1);
    EXPECT_EQ(owner->GetInventoryRelationList()->GetItems(0)->GetUserID(), QStringLiteral("B"));
    EXPECT_EQ(owner->GetInventoryRelationList()->GetItems(0)->GetRelationList()->GetCount(), 1);
    EXPECT_EQ(owner->GetWindowRelationList()->GetCount(), 1);
    EXPECT_EQ(owner->GetWallRelationList()->GetCount(), 0);

    // The same scratch table refilled with its columns in another order: the next owner reads its
    // row by the new positions.
    QStringList reordered = kColumns;
    std::reverse(reordered.begin(), reordered.end());
    facade->GetDataBaseTable(TScratchTable::sctLevelRelations) =
        MakeTable(reordered, {{0, 0, 2.5, 1, QStringLiteral("D"), 1, 1, 7, 41}});
    auto *next = static_cast<TLevel *>(TBaseObject::CreateInstance(TLevel::StaticClassInfo(), nullptr, 0));
    next->SetOIDEx(7);
    ASSERT_EQ(next->GetInventoryRelationList()->GetCount(), 1);
    EXPECT_EQ(next->GetInventoryRelationList()->GetItems(0)->GetUserID(), QStringLiteral("D"));
    EXPECT_DOUBLE_EQ(next->GetInventoryRelationList()->GetItems(0)->GetAmount(), 2.5);
    EXPECT_EQ(next->GetInventoryRelationList()->GetItems(0)->GetOID(), 41);
    facade->GetDataBaseTable(TScratchTable::sctLevelRelations) = TDataBaseTable();
    facade->GetDataBaseTable(TScratchTable::sctLevelSubRelations) = TDataBaseTable();
}

// Scratch tables of many rows: each owner reads exactly its own rows and sub-lines, whatever order
// the rows come in and the owners ask in, also after the table is filled anew with as many rows
// laid out otherwise, and when its owner keys are not plain integers.
TEST_F(RelationLoading, EveryOwnerReadsItsOwnRowsOfALargeScratchTable)
{
    struct TLayout {
        const char *Name;
        int FirstOwner;
        int LinesOf[4]; // lines of owners FirstOwner + 4k + 0 … 3 (owners of 0 have none)
        bool Shuffled;
        bool TextKeys;
    };
    const TLayout layouts[] = {
        {"shuffled", 100, {3, 0, 2, 1}, true, false},
        {"in order", 100, {3, 0, 2, 1}, false, false},
        // As many rows as the one before, the runs shifted: what an owner read before says nothing.
        {"refilled", 100, {0, 3, 1, 2}, true, false},
        {"text keys", 100, {1, 2, 3, 0}, true, true},
    };
    constexpr int kOwners = 48;
    TPDInterface *facade = TPDList::GetInstance();
    const auto readOwner = [](int Owner) {
        auto *level = static_cast<TLevel *>(TBaseObject::CreateInstance(TLevel::StaticClassInfo(), nullptr, 0));
        level->SetOIDEx(Owner);
        QStringList read;
        for (TRelationList *list : {static_cast<TRelationList *>(level->GetInventoryRelationList()),
                                    static_cast<TRelationList *>(level->GetWindowRelationList())})
            for (int i = 0; i < list->GetCount(); ++i)
                read.append(list->GetItems(i)->GetUserID());
        read.sort();
        return std::pair{level, read};
    };
    int idx = 1000;
    for (const TLayout &layout : layouts) {
        std::vector<std::vector<QVariant>> rows, subRows;
        std::map<int, QStringList> expected; // owner -> its lines' user IDs
        std::map<QString, int> subLinesOf;   // line -> its sub-lines
        for (int o = 0; o < kOwners; ++o) {
            const int owner = layout.FirstOwner + o;
            for (int l = 0; l < layout.LinesOf[o % 4]; ++l) {
                const QString id = QStringLiteral("O%1-%2").arg(owner).arg(l);
                const int line = ++idx;
                const QVariant key = layout.TextKeys ? QVariant(QString::number(owner)) : QVariant(owner);
                rows.push_back({line, key, l == 2 ? 6 : 1, 1, id, 1, 1.0 + l, 0, 0});
                expected[owner].append(id);
                for (int s = 0; s < (o + l) % 3; ++s)
                    subRows.push_back({++idx, line, 1, 2, id + QStringLiteral("/%1").arg(s), 1, 1, 0, 0});
                subLinesOf[id] = (o + l) % 3;
            }
        }
        ASSERT_GE(rows.size(), 64u) << layout.Name;
        ASSERT_GE(subRows.size(), 64u) << layout.Name;
        if (layout.Shuffled) {
            std::reverse(rows.begin(), rows.end());
            std::rotate(subRows.begin(), subRows.begin() + subRows.size() / 3, subRows.end());
        }
        facade->GetDataBaseTable(TScratchTable::sctLevelRelations) = MakeTable(kColumns, rows);
        facade->GetDataBaseTable(TScratchTable::sctLevelSubRelations) = MakeTable(kColumns, subRows);

        // Owners ask out of order, with owners below, between and above those that have rows.
        std::vector<int> owners{layout.FirstOwner - 7, layout.FirstOwner + kOwners + 3};
        for (int o = kOwners - 1; o >= 0; o -= 2)
            owners.push_back(layout.FirstOwner + o);
        for (int o = 0; o < kOwners; o += 2)
            owners.push_back(layout.FirstOwner + o);
        for (const int owner : owners) {
            const auto [level, read] = readOwner(owner);
            QStringList want = expected[owner];
            want.sort();
            EXPECT_EQ(read, want) << layout.Name << " owner " << owner;
            for (TBaseRelation *line : {level->GetInventoryRelationList()->FindItem(read.value(0)),
                                        level->GetWindowRelationList()->FindItem(read.value(0), TPlanType::ptPlanType1)})
                if (line)
                    EXPECT_EQ(line->GetRelationList()->GetCount(), subLinesOf[line->GetUserID()])
                        << layout.Name << " " << line->GetUserID().toStdString();
        }
        if (std::string(layout.Name) != "in order")
            continue;
        // The same table changed in place, its rows still in owner order but the owners' runs
        // moved: every owner reads the rows it has now.
        TDataBaseTable &lines = facade->GetDataBaseTable(TScratchTable::sctLevelRelations);
        std::map<int, QStringList> moved;
        for (int r = 0; r < lines.RowCount(); ++r) {
            const int owner = layout.FirstOwner + 1 + r * kOwners / lines.RowCount();
            lines.SetField(r, 1, owner);
            lines.SetField(r, 0, ++idx); // lines of their own, not those read before
            moved[owner].append(lines.GetFieldAsString(r, 4));
        }
        for (int o = -1; o <= kOwners + 1; ++o) {
            QStringList want = moved[layout.FirstOwner + o];
            want.sort();
            EXPECT_EQ(readOwner(layout.FirstOwner + o).second, want) << "changed in place, owner " << layout.FirstOwner + o;
        }
        // The same table cleared and filled again with as many rows and columns, in owner order,
        // each owner's run one row later: its cells may lie where the old ones lay.
        std::vector<std::vector<QVariant>> refill;
        for (int r = 0; r < lines.RowCount(); ++r)
            refill.push_back({++idx, layout.FirstOwner + (r + 1) * kOwners / (lines.RowCount() + 1), 1, 1,
                              QStringLiteral("R%1").arg(r), 1, 1.0, 0, 0});
        const int rowCount = lines.RowCount();
        lines.Clear();
        for (const QString &c : kColumns)
            lines.AddField(c, 0);
        std::map<int, QStringList> refilled;
        for (int r = 0; r < rowCount; ++r) {
            lines.AddRow();
            for (std::size_t c = 0; c < refill[std::size_t(r)].size(); ++c)
                lines.SetField(r, int(c), refill[std::size_t(r)][c]);
            refilled[refill[std::size_t(r)][1].toInt()].append(refill[std::size_t(r)][4].toString());
        }
        for (int o = -1; o <= kOwners + 1; ++o) {
            QStringList want = refilled[layout.FirstOwner + o];
            want.sort();
            EXPECT_EQ(readOwner(layout.FirstOwner + o).second, want) << "refilled in place, owner " << layout.FirstOwner + o;
        }
    }
    facade->GetDataBaseTable(TScratchTable::sctLevelRelations) = TDataBaseTable();
    facade->GetDataBaseTable(TScratchTable::sctLevelSubRelations) = TDataBaseTable();
}

// Lines read in bulk are found by OID in their list, also when that is the first thing asked; the
// list of a line without sub-lines, and of a kind without lines, is empty and loaded and asks no
// mapper.
TEST_F(RelationLoading, LinesReadInBulkAreFoundByOIDAndEmptyListsAskNoMapper)
{
    const QStringList columns = kColumns + QStringList{"Formula", "Tagging"};
    TPDInterface *facade = TPDList::GetInstance();
    facade->GetDataBaseTable(TScratchTable::sctLevelRelations) =
        MakeTable(columns, {{12, 6, 1, 1, QStringLiteral("B"), 1, 1, 0, 0, QStringLiteral("2*A"), QString()},
                            {13, 6, 6, 1, QStringLiteral("C"), 1, 1, 0, 0, QString(), QString()},
                            {14, 6, 1, 1, QStringLiteral("E"), 1, 1, 0, 0, QString(), QStringLiteral("X")},
                            {15, 6, 1, 1, QStringLiteral("F"), 1, 1, 0, 0, QString(), QString()}});
    facade->GetDataBaseTable(TScratchTable::sctLevelSubRelations) =
        MakeTable(columns, {{21, 12, 1, 2, QStringLiteral("S"), 1, 1, 0, 0, QString(), QString()}});
    auto *owner = static_cast<TLevel *>(TBaseObject::CreateInstance(TLevel::StaticClassInfo(), nullptr, 0));
    owner->SetOIDEx(6);
    TInventoryRelationList *inventory = owner->GetInventoryRelationList();
    ASSERT_NE(inventory, nullptr);
    TBaseObject *e = inventory->GetItemByID(14, true);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(static_cast<TBaseRelation *>(e)->GetUserID(), QStringLiteral("E"));
    EXPECT_EQ(static_cast<TBaseRelation *>(e)->GetTagging(), QStringLiteral("X"));
    EXPECT_EQ(inventory->GetItemByID(13), nullptr); // a window line
    TBaseObject *c = owner->GetWindowRelationList()->GetItemByID(13);
    ASSERT_NE(c, nullptr);

    // A line taken out before the first look-up by OID is not found by it.
    TBaseObject *f = inventory->FindItem(QStringLiteral("F"));
    ASSERT_NE(f, nullptr);
    inventory->Remove(f);
    EXPECT_EQ(inventory->GetItemByID(15), nullptr);

    auto *b = static_cast<TBaseRelation *>(inventory->GetItemByID(12));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetFormula(), QStringLiteral("2*A"));
    TRelationList *bSub = b->GetRelationList();
    ASSERT_EQ(bSub->GetCount(), 1);
    TRelationList *sSub = bSub->GetItems(0)->GetRelationList();
    TRelationList *cSub = static_cast<TBaseRelation *>(c)->GetRelationList();
    TRelationList *wall = owner->GetWallRelationList();
    for (TRelationList *list : {sSub, cSub, wall}) {
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->GetLoaded());
        EXPECT_EQ(list->GetCount(), 0);
    }
    EXPECT_EQ(static_cast<TBaseRelation *>(c)->GetRelationList(), cSub);
    EXPECT_EQ(owner->GetWallRelationList(), wall);
    for (const TClassInfo *cls : {&TInventoryRelation::StaticClassInfo(), &TWindowRelation::StaticClassInfo(),
                                  &TWallRelation::StaticClassInfo()})
        EXPECT_EQ(proxy(*cls).CallCount(QStringLiteral("Init")), 0);
    facade->GetDataBaseTable(TScratchTable::sctLevelRelations) = TDataBaseTable();
    facade->GetDataBaseTable(TScratchTable::sctLevelSubRelations) = TDataBaseTable();
}

// A list the bulk load makes is read in user-ID order however its rows came, and one that stands
// already tells its change handler of every line a later load adds, in row order.
TEST_F(RelationLoading, ListsMadeByALoadKeepTheirOrderAndStandingListsTellOfEveryLine)
{
    TPDInterface *facade = TPDList::GetInstance();
    facade->GetDataBaseTable(TScratchTable::sctLevelRelations) =
        MakeTable(kColumns, {{11, 6, 1, 1, QStringLiteral("B"), 1, 1, 0, 0}, {12, 6, 1, 1, QStringLiteral("A"), 1, 1, 0, 0},
                             {13, 6, 6, 1, QStringLiteral("C"), 1, 1, 0, 0}, {14, 6, 6, 1, QStringLiteral("D"), 1, 1, 0, 0}});
    auto *owner = static_cast<TLevel *>(TBaseObject::CreateInstance(TLevel::StaticClassInfo(), nullptr, 0));
    owner->SetOIDEx(6);
    TInventoryRelationList *inventory = owner->GetInventoryRelationList();
    TWindowRelationList *window = owner->GetWindowRelationList();
    EXPECT_TRUE(inventory->GetNeedSort()); // B before A
    EXPECT_FALSE(window->GetNeedSort());
    ASSERT_EQ(inventory->GetCount(), 2);
    EXPECT_EQ(inventory->GetItems(0)->GetUserID(), QStringLiteral("A"));
    EXPECT_EQ(inventory->GetItems(1)->GetUserID(), QStringLiteral("B"));

    QStringList told;
    for (TRelationList *list : {static_cast<TRelationList *>(inventory), static_cast<TRelationList *>(window)})
        list->SetOnChange([&told](TListNotification Action, TBaseObject *Item) {
            told.append(QString::number(int(Action)) + static_cast<TBaseRelation *>(Item)->GetUserIDEx());
        });
    facade->GetDataBaseTable(TScratchTable::sctLevelRelations) =
        MakeTable(kColumns, {{21, 6, 6, 1, QStringLiteral("F"), 1, 1, 0, 0}, {22, 6, 1, 1, QStringLiteral("E"), 1, 1, 0, 0},
                             {23, 6, 6, 1, QStringLiteral("G"), 1, 1, 0, 0}});
    owner->AddObjectRelationsFromDBTable();
    EXPECT_EQ(told, (QStringList{"0F", "0E", "0G"}));
    EXPECT_EQ(inventory->GetCount(), 3);
    EXPECT_EQ(window->GetCount(), 4);
    facade->GetDataBaseTable(TScratchTable::sctLevelRelations) = TDataBaseTable();
}

// Every column of a row reaches its own field of the line read in bulk. A line read again (the
// mapper answers the line it made) takes every value anew: a column the second table lacks gives
// the default, the basis the line's own, and texts it carried are emptied.
TEST_F(RelationLoading, EachColumnOfARowReachesItsFieldAndALineReadAgainTakesTheDefaults)
{
    const QStringList all = {"IDX", "OwnerIDX", "ObjectType", "IDTxt", "PlanType", "ItemType", "Amount",
                             "LockedAmountFactor", "ParameterType", "RoundType", "UseLocalFreq", "MultiplyDivide",
                             "FreqPeriodType", "LocalFreqPeriodConnection", "ParameterType2", "FloorRelatedType",
                             "Formula", "Tagging", "DefaultTagged", "Grouped1", "Grouped2", "NoConfirmation", "Priority"};
    struct TExpected {
        TPlanType PlanType;
        TItemType ItemType;
        double Amount;
        bool LockedAmountFactor;
        TParameterType ParameterType;
        TRoundType RoundType;
        bool UseLocalFreq;
        std::int32_t MultiplyDivide;
        TFreqPeriodType FreqPeriodType;
        TPeriodType LocalFreqPeriodConnection;
        TParameterType ParameterType2;
        QString Formula, Tagging;
        bool DefaultTagged;
        QString Grouped1, Grouped2;
        bool NoConfirmation;
        TPriority Priority;
    };
    const TExpected full{TPlanType::ptPlanType1, TItemType::itGroup, 2.5, true, TParameterType(4), TRoundType::rtAlwaysUp,
                         true, 6, TFreqPeriodType::fptMonthly, TPeriodType::ptPeriod3, TParameterType(9),
                         QStringLiteral("2*A"), QStringLiteral("TAG"), false, QStringLiteral("G1"), QStringLiteral("G2"),
                         true, TPriority::priority2};
    const TExpected reread{TPlanType::ptAllPlanTypes, TItemType::itNone, 0, false, full.ParameterType,
                           TRoundType::rtNotRounded, false, 0, TFreqPeriodType::fptNoPeriodType, TPeriodType::ptNone,
                           TParameterType::ptAmount, QString(), QString(), true, QString(), QString(), false,
                           TPriority::priorityNone};
    const auto check = [](TBaseRelation *Line, const TExpected &E) {
        ASSERT_NE(Line, nullptr);
        EXPECT_EQ(Line->GetUserID(), QStringLiteral("W"));
        EXPECT_EQ(Line->GetPlanType(), E.PlanType);
        EXPECT_EQ(Line->GetItemType(), E.ItemType);
        EXPECT_DOUBLE_EQ(Line->GetAmount(), E.Amount);
        EXPECT_EQ(Line->GetLockedAmountFactor(), E.LockedAmountFactor);
        EXPECT_EQ(Line->GetParameterType(), E.ParameterType);
        EXPECT_EQ(Line->GetRoundType(), E.RoundType);
        EXPECT_EQ(Line->GetUseLocalFreq(), E.UseLocalFreq);
        EXPECT_EQ(Line->GetMultiplyDivide(), E.MultiplyDivide);
        EXPECT_EQ(Line->GetFreqPeriodType(), E.FreqPeriodType);
        EXPECT_EQ(Line->GetLocalFreqPeriodConnection(), E.LocalFreqPeriodConnection);
        EXPECT_EQ(Line->GetParameterType2(), E.ParameterType2);
        EXPECT_EQ(Line->GetFormula(), E.Formula);
        EXPECT_EQ(Line->GetTagging(), E.Tagging);
        EXPECT_EQ(Line->GetDefaultTagged(), E.DefaultTagged);
        EXPECT_EQ(Line->GetGrouped1(), E.Grouped1);
        EXPECT_EQ(Line->GetGrouped2(), E.Grouped2);
        EXPECT_EQ(Line->GetNoConfirmation(), E.NoConfirmation);
        EXPECT_EQ(Line->GetPriority(), E.Priority);
    };
    TPDInterface *facade = TPDList::GetInstance();
    facade->GetDataBaseTable(TScratchTable::sctLevelSubRelations) = TDataBaseTable();
    facade->GetDataBaseTable(TScratchTable::sctLevelRelations) =
        MakeTable(all, {{41, 6, 3, QStringLiteral("W"), 3, 3, 2.5, true, 4, 3, true, 6, 5, 5, 9, 0,
                         QStringLiteral("2*A"), QStringLiteral("TAG"), false, QStringLiteral("G1"), QStringLiteral("G2"),
                         true, 2}});
    auto *first = static_cast<TLevel *>(TBaseObject::CreateInstance(TLevel::StaticClassInfo(), nullptr, 0));
    first->SetOIDEx(6);
    ASSERT_EQ(first->GetWallRelationList()->GetCount(), 1);
    TBaseRelation *line = first->GetWallRelationList()->GetItems(0);
    {
        SCOPED_TRACE("every column");
        check(line, full);
    }

    facade->GetDataBaseTable(TScratchTable::sctLevelRelations) =
        MakeTable({"IDX", "OwnerIDX", "ObjectType", "IDTxt"}, {{41, 7, 3, QStringLiteral("W")}});
    auto *second = static_cast<TLevel *>(TBaseObject::CreateInstance(TLevel::StaticClassInfo(), nullptr, 0));
    second->SetOIDEx(7);
    ASSERT_EQ(second->GetWallRelationList()->GetCount(), 1);
    EXPECT_EQ(second->GetWallRelationList()->GetItems(0), line);
    {
        SCOPED_TRACE("read again without the columns");
        check(line, reread);
    }
    first->GetWallRelationList()->Remove(line);
    facade->GetDataBaseTable(TScratchTable::sctLevelRelations) = TDataBaseTable();
}

// Lines read in bulk stand in their list's order after the read, whichever order the rows came in:
// by user ID, then the other keys of the comparison, and for floor lines their floor type.
TEST_F(RelationLoading, LinesReadInBulkStandInTheirListsOrder)
{
    struct TCase {
        const char *Name;
        std::vector<std::vector<QVariant>> Rows; // of owner 6
        std::vector<std::int32_t> Order;         // the OIDs of the kind's list, in order
        TObjectType Kind;
    };
    const TCase cases[] = {
        {"in order", {{11, 6, 1, 1, "A", 1, 1, 0, 0}, {12, 6, 1, 1, "B", 1, 1, 0, 0}, {13, 6, 1, 1, "c", 1, 1, 0, 0}}, {11, 12, 13},
         TObjectType::otInventory},
        {"reversed", {{11, 6, 1, 1, "C", 1, 1, 0, 0}, {12, 6, 1, 1, "b", 1, 1, 0, 0}, {13, 6, 1, 1, "A", 1, 1, 0, 0}}, {13, 12, 11},
         TObjectType::otInventory},
        {"last out of place", {{11, 6, 3, 1, "A", 1, 1, 0, 0}, {12, 6, 3, 1, "C", 1, 1, 0, 0}, {13, 6, 3, 1, "B", 1, 1, 0, 0}}, {11, 13, 12},
         TObjectType::otWall},
        {"same user ID, plan types", {{11, 6, 1, 1, "A", 3, 1, 0, 0}, {12, 6, 1, 1, "A", 2, 1, 0, 0}}, {12, 11},
         TObjectType::otInventory},
        {"same user ID, floor types", {{11, 6, 2, 1, "F", 1, 1, 3, 0}, {12, 6, 2, 1, "F", 1, 1, 1, 0}}, {12, 11},
         TObjectType::otFloor},
    };
    TPDInterface *facade = TPDList::GetInstance();
    std::int32_t owner = 6;
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::vector<QVariant>> rows = c.Rows;
        for (auto &row : rows) { // each case its own owner and keys
            row[0] = row[0].toInt() + 100 * owner;
            row[1] = owner;
        }
        facade->GetDataBaseTable(TScratchTable::sctLevelRelations) = MakeTable(kColumns, rows);
        facade->GetDataBaseTable(TScratchTable::sctLevelSubRelations) = TDataBaseTable();
        auto *level = static_cast<TLevel *>(TBaseObject::CreateInstance(TLevel::StaticClassInfo(), nullptr, 0));
        level->SetOIDEx(owner);
        TRelationList *list = level->ObjectRelationList(c.Kind);
        ASSERT_EQ(list->GetCount(), int(c.Order.size()));
        for (std::size_t i = 0; i < c.Order.size(); ++i)
            EXPECT_EQ(list->GetItems(int(i))->GetOID(), c.Order[i] + 100 * owner) << i;
        ++owner;
    }
    facade->GetDataBaseTable(TScratchTable::sctLevelRelations) = TDataBaseTable();
}

// A line read in bulk takes its row's user ID whatever its cell holds (a text, a number, nothing),
// next to the fields read around it: its floor type, and its sub-lines with their own user IDs.
TEST_F(RelationLoading, ALineTakesItsRowsUserIDWhateverTheCellHolds)
{
    struct TCase {
        const char *Name;
        QVariant UserID;
        TObjectType Kind;
        QString Expected;
        int FloorType;
    };
    const TCase cases[] = {
        {"text", QStringLiteral("DESK"), TObjectType::otInventory, QStringLiteral("DESK"), 0},
        {"number", 42, TObjectType::otWall, QStringLiteral("42"), 0},
        {"null", QVariant(), TObjectType::otCeiling, QString(), 0},
        {"floor line", QStringLiteral("F1"), TObjectType::otFloor, QStringLiteral("F1"), 3},
    };
    TPDInterface *facade = TPDList::GetInstance();
    std::int32_t owner = 60;
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        const std::int32_t line = 1000 * owner;
        facade->GetDataBaseTable(TScratchTable::sctLevelRelations) =
            MakeTable(kColumns, {{line, owner, int(c.Kind), 1, c.UserID, 1, 1, c.FloorType, 0}});
        facade->GetDataBaseTable(TScratchTable::sctLevelSubRelations) =
            MakeTable(kColumns, {{line + 1, line, 1, 2, QStringLiteral("SUB"), 1, 1, 0, 0}});
        auto *level = static_cast<TLevel *>(TBaseObject::CreateInstance(TLevel::StaticClassInfo(), nullptr, 0));
        level->SetOIDEx(owner);
        TRelationList *list = level->ObjectRelationList(c.Kind);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetCount(), 1);
        TBaseRelation *read = list->GetItems(0);
        EXPECT_EQ(read->GetOID(), line);
        EXPECT_EQ(read->GetUserIDEx(), c.Expected);
        if (auto *floor = ClassCast<TFloorRelation>(read))
            EXPECT_EQ(int(floor->GetFloorRelatedType()), c.FloorType);
        TRelationList *sub = read->RelationListRef();
        ASSERT_NE(sub, nullptr);
        ASSERT_EQ(sub->GetCount(), 1);
        EXPECT_EQ(sub->GetItems(0)->GetUserIDEx(), QStringLiteral("SUB"));
        ++owner;
    }
    facade->GetDataBaseTable(TScratchTable::sctLevelRelations) = TDataBaseTable();
    facade->GetDataBaseTable(TScratchTable::sctLevelSubRelations) = TDataBaseTable();
}

// The kept mapper of a kind is the process's mapper of that kind, also after the process took
// another mapper list; the kept floor answer is the answer for the class last made, whatever
// kinds came in between.
TEST_F(RelationLoading, KindMappersFollowTheProcessMapperListAndTheClassMade)
{
    TRelationKindMappers kinds;
    kinds.Bind();
    const TClassInfo &floors = TFloorRelation::StaticClassInfo();
    const TClassInfo &walls = TWallRelation::StaticClassInfo();
    EXPECT_EQ(&kinds.MapperOf(floors), &proxy(floors));
    EXPECT_EQ(&kinds.MapperOf(walls), &proxy(walls));

    TMemoryProxyList other;
    other.AddProxy(floors, &TFloorRelationList::StaticClassInfo());
    other.AddProxy(walls, &TWallRelationList::StaticClassInfo());
    SetProcessProxyList(&other);
    kinds.Bind();
    EXPECT_EQ(&kinds.MapperOf(floors), other.GetProxy(&floors));
    EXPECT_EQ(&kinds.MapperOf(walls), other.GetProxy(&walls));
    SetProcessProxyList(&mappers);
    kinds.Bind();
    EXPECT_EQ(&kinds.MapperOf(floors), &proxy(floors));
    // Kinds in the order of one owner's lines, again for the next owner, then out of that order.
    const TClassInfo &ceilings = TCeilingRelation::StaticClassInfo();
    for (const TClassInfo *kind : {&floors, &walls, &ceilings, &floors, &walls, &ceilings, &ceilings, &walls, &floors, &ceilings, &floors})
        EXPECT_EQ(&kinds.MapperOf(*kind), &proxy(*kind)) << kind->ClassName.toStdString();

    const TOwned<TBaseObject> madeFloor = MakeObjectOf(&floors), madeWall = MakeObjectOf(&walls);
    auto *floor = static_cast<TBaseRelation *>(madeFloor.get()), *wall = static_cast<TBaseRelation *>(madeWall.get());
    floor->SetPersistent(false);
    wall->SetPersistent(false);
    EXPECT_EQ(kinds.AsFloor(floors, floor), floor);
    EXPECT_EQ(kinds.AsFloor(walls, wall), nullptr);
    // A mapper of the floor kind that made another class: that line is no floor line.
    EXPECT_EQ(kinds.AsFloor(floors, wall), nullptr);
    EXPECT_EQ(kinds.AsFloor(floors, floor), floor);
}

// Subclasses of a floor line and of a wall line without class information of their own: their
// class is their base's, their dynamic type is not.
class TFloorLineSub : public TFloorRelation {
public:
    using TFloorRelation::TFloorRelation;

protected:
    ~TFloorLineSub() override = default;
};
class TWallLineSub : public TWallRelation {
public:
    using TWallRelation::TWallRelation;

protected:
    ~TWallLineSub() override = default;
};

// The floor answer kept for the type last made is the class's answer for every line, whatever
// types (of one class or of several) a kind's mapper makes one after the other.
TEST_F(RelationLoading, KindMappersAnswerFloorLinesByClassWhateverTypesComeInTurn)
{
    TRelationKindMappers kinds;
    kinds.Bind();
    const TClassInfo &floors = TFloorRelation::StaticClassInfo();
    const TClassInfo &walls = TWallRelation::StaticClassInfo();
    const TOwned<TBaseObject> madeFloor = MakeObjectOf(&floors), madeWall = MakeObjectOf(&walls);
    const TOwned<TFloorLineSub> floorSub = MakeOwned<TFloorLineSub>();
    const TOwned<TWallLineSub> wallSub = MakeOwned<TWallLineSub>();
    auto *floor = static_cast<TBaseRelation *>(madeFloor.get()), *wall = static_cast<TBaseRelation *>(madeWall.get());
    for (TBaseRelation *line : {floor, wall, static_cast<TBaseRelation *>(floorSub.get()), static_cast<TBaseRelation *>(wallSub.get())})
        line->SetPersistent(false);
    ASSERT_EQ(floorSub->ClassType(), &floors);
    ASSERT_EQ(wallSub->ClassType(), &walls);
    const std::vector<TBaseRelation *> lines = {floor, floorSub.get(), floor, wall, wallSub.get(), floorSub.get(),
                                                wallSub.get(), wallSub.get(), floor, wall, floorSub.get(), floorSub.get()};
    for (const TClassInfo *kind : {&floors, &walls})
        for (std::size_t i = 0; i < lines.size(); ++i) {
            TFloorRelation *expected = ClassCast<TFloorRelation>(lines[i]);
            EXPECT_EQ(kinds.AsFloor(*kind, lines[i]), expected) << kind->ClassName.toStdString() << " line " << i;
        }
}

// The innermost load scope serves its thread; an inner scope's end brings the outer one back.
TEST_F(RelationLoading, LoadScopesNest)
{
    EXPECT_EQ(TRelationLoadScope::Current(), nullptr);
    {
        const TRelationLoadScope outer;
        TRelationKindMappers *kept = TRelationLoadScope::Current();
        ASSERT_NE(kept, nullptr);
        {
            const TRelationLoadScope inner;
            EXPECT_NE(TRelationLoadScope::Current(), kept);
        }
        EXPECT_EQ(TRelationLoadScope::Current(), kept);
    }
    EXPECT_EQ(TRelationLoadScope::Current(), nullptr);
}

// Lines of alternating kinds read in bulk across owners, inside a tree load's scope and outside
// one: each line is made by the mapper of its kind and a floor line takes its floor type, whatever
// kinds and owners came before it.
TEST_F(RelationLoading, LinesOfAlternatingKindsComeFromTheirOwnMappersWithOrWithoutALoadScope)
{
    TPDInterface *facade = TPDList::GetInstance();
    for (const bool scoped : {false, true}) {
        SCOPED_TRACE(scoped ? "in a load scope" : "without a load scope");
        // Keys of their own per pass: the identity maps keep the first pass's lines.
        const int k = scoped ? 100 : 0;
        facade->GetDataBaseTable(TScratchTable::sctLevelRelations) =
            MakeTable(kColumns, {{k + 12, k + 6, 1, 1, QStringLiteral("I6"), 1, 1, 1, 0},
                                 {k + 13, k + 6, 2, 1, QStringLiteral("F6"), 1, 1, 1, 0},
                                 {k + 14, k + 6, 3, 1, QStringLiteral("W6"), 1, 1, 1, 0},
                                 {k + 15, k + 7, 2, 1, QStringLiteral("F7"), 1, 1, 2, 0},
                                 {k + 16, k + 7, 3, 1, QStringLiteral("W7"), 1, 1, 2, 0},
                                 {k + 17, k + 8, 3, 1, QStringLiteral("W8"), 1, 1, 3, 0},
                                 {k + 18, k + 8, 2, 1, QStringLiteral("F8"), 1, 1, 3, 0}});
        facade->GetDataBaseTable(TScratchTable::sctLevelSubRelations) = TDataBaseTable();
        std::optional<TRelationLoadScope> scope;
        if (scoped)
            scope.emplace();
        const std::tuple<int, TModelFloorType, int> owners[] = {{6, TModelFloorType::mftFloor, 1},
                                                                {7, TModelFloorType::mftNormalMet1P1, 0},
                                                                {8, TModelFloorType::mftNormalMet2P1, 0}};
        for (const auto &[oid, floorType, inventory] : owners) {
            auto *owner = static_cast<TLevel *>(TBaseObject::CreateInstance(TLevel::StaticClassInfo(), nullptr, 0));
            owner->SetOIDEx(k + oid);
            TFloorRelationList *floors = owner->GetFloorRelationList();
            ASSERT_EQ(floors->GetCount(), 1) << oid;
            auto *floor = ClassCast<TFloorRelation>(floors->GetItems(0));
            ASSERT_NE(floor, nullptr) << oid;
            EXPECT_EQ(floor->GetFloorRelatedType(), floorType) << oid;
            EXPECT_EQ(proxy(TFloorRelation::StaticClassInfo()).FindSubject(floor->GetOID()), floor) << oid;
            TWallRelationList *walls = owner->GetWallRelationList();
            ASSERT_EQ(walls->GetCount(), 1) << oid;
            EXPECT_EQ(walls->GetItems(0)->ClassType(), &TWallRelation::StaticClassInfo()) << oid;
            EXPECT_EQ(proxy(TWallRelation::StaticClassInfo()).FindSubject(walls->GetItems(0)->GetOID()), walls->GetItems(0)) << oid;
            EXPECT_EQ(owner->GetInventoryRelationList()->GetCount(), inventory) << oid;
        }
    }
    facade->GetDataBaseTable(TScratchTable::sctLevelRelations) = TDataBaseTable();
}

TEST_F(RelationLoading, OnParadoxEachListLoadsItselfThroughItsMapper)
{
    CurrConnectionType = TConnectionType::ctParadox;
    auto *owner = static_cast<TLevel *>(TBaseObject::CreateInstance(TLevel::StaticClassInfo(), nullptr, 0));
    owner->SetOIDEx(6);
    TMemoryProxy &walls = proxy(TWallRelation::StaticClassInfo());
    walls.AddRow({{"UserID", "W1"}, {"OwnerIDX", 6}});
    walls.AddRow({{"UserID", "W2"}, {"OwnerIDX", 9}});
    TWallRelationList *list = owner->GetWallRelationList();
    EXPECT_EQ(list->GetCount(), 1);
    EXPECT_EQ(walls.CallCount(QStringLiteral("Init"), list), 1);
    EXPECT_EQ(proxy(TWindowRelation::StaticClassInfo()).CallCount(QStringLiteral("Init")), 0);
    EXPECT_EQ(owner->ObjectRelationList(TObjectType::otAllObjects), nullptr);
}

} // namespace
} // namespace kv::test
