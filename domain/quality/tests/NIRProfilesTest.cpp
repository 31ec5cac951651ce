// The NIR catalogue: impurities and risk points with their row loaders, hygiene profiles with their
// relations and copies, and the judging of inspected risk points.
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/tests/QualityFixture.h"

#include "domain/core/DataBaseTable.h"
#include "domain/tests/support/ResultTables.h"
#include "platform/rtl/SysUtils.h"

namespace kv::test {
namespace {

// The catalogue hangs on one basis set: impurities, risk points and profiles belong to it, and
// identifiers are looked up within it. Relations join a profile to a risk point and carry the five
// maxima. The tests build these by hand or from in-memory tables, then read them back through the
// profile, its relations or the inspected copies.
class NIRProfiles : public QualityTest {
protected:
    NIRProfiles()
    {
        // Each class is paired with the list class that holds it, for the catalogue and for the
        // TQC_ copies alike. A class missing here would have no proxy for its objects.
        for (const auto &[cls, list] : std::initializer_list<std::pair<const TClassInfo *, const TClassInfo *>>{
                 {&TNIRImpurity::StaticClassInfo(), &TNIRImpurityList::StaticClassInfo()},
                 {&TNIRRiscPoint::StaticClassInfo(), &TNIRRiscPointList::StaticClassInfo()},
                 {&TNIRHygieneProfile::StaticClassInfo(), &TNIRHygieneProfileList::StaticClassInfo()},
                 {&TNIRProfileRel::StaticClassInfo(), &TNIRProfileRelList::StaticClassInfo()},
                 {&TQC_NIRImpurity::StaticClassInfo(), &TQC_NIRImpurityList::StaticClassInfo()},
                 {&TQC_NIRRiscPoint::StaticClassInfo(), &TQC_NIRRiscPointList::StaticClassInfo()},
                 {&TQC_NIRHygieneProfile::StaticClassInfo(), &TQC_NIRHygieneProfileList::StaticClassInfo()},
                 {&TQC_NIRProfileRel::StaticClassInfo(), &TQC_NIRProfileRelList::StaticClassInfo()},
                 {&TInspectedNIRRiscPoint::StaticClassInfo(), &TInspectedNIRRiscPointList::StaticClassInfo()}}) {
            mappers.AddProxy(*cls, list);
            registered.push_back(cls);
        }
        set = make<TBasisSet>();
        set->SetUserID(QStringLiteral("BS"));
    }
    TNIRImpurity *impurity(const QString &UserID, const QString &ShortName)
    {
        auto *i = make<TNIRImpurity>();
        // The owner matters: a profile of this set finds the impurity by its identifier only
        // because both belong to the same set.
        i->SetOwner(set);
        i->SetUserID(UserID);
        i->SetText(UserID + QStringLiteral(" name"));
        i->SetShortName(ShortName);
        return i;
    }
    TNIRRiscPoint *riscPoint(const QString &UserID)
    {
        auto *p = make<TNIRRiscPoint>();
        p->SetOwner(set);
        p->SetUserID(UserID);
        return p;
    }
    TNIRHygieneProfile *profile(const QString &UserID)
    {
        auto *p = static_cast<TNIRHygieneProfile *>(set->GetNIRHygieneProfileList()->Add());
        p->SetUserID(UserID);
        p->SetText(UserID + QStringLiteral(" profile"));
        return p;
    }
    // Point may be null, which leaves the relation without an identifier and without a risk point.
    TNIRProfileRel *relation(TNIRHygieneProfile *Profile, TNIRRiscPoint *Point)
    {
        auto *r = static_cast<TNIRProfileRel *>(Profile->GetRiscPointList()->Add());
        if (Point)
            r->SetUserID(Point->GetUserID());
        // Setting the identifier can already bind a risk point or a placeholder. The point comes
        // last, so the object passed in is the one that stands.
        r->SetNIRRiscPoint(Point);
        return r;
    }
    TBasisSet *set = nullptr;
};

TEST_F(NIRProfiles, AnImpurityWithoutShortNameIsNotActive)
{
    TNIRHygieneProfile *p = profile(QStringLiteral("P1"));
    p->SetImpurity1(impurity(QStringLiteral("I1"), QStringLiteral("D")));
    // This impurity has a name but no short name. The name can still be read below, yet the
    // impurity counts as not active.
    p->SetImpurity3(impurity(QStringLiteral("I3"), QString()));
    EXPECT_TRUE(p->ImpurityActive(1));
    EXPECT_FALSE(p->ImpurityActive(2));
    EXPECT_FALSE(p->ImpurityActive(3));
    EXPECT_EQ(p->ImpurityName(3), QStringLiteral("I3 name"));
    EXPECT_EQ(p->GetImpurity1ShortName(), QStringLiteral("D"));
    // Impurities are numbered 1 to 5. The numbers just outside, 0 and 6, read as inactive and
    // empty instead of failing.
    for (int outside : {0, 6}) {
        EXPECT_FALSE(p->ImpurityActive(outside));
        EXPECT_TRUE(p->ImpurityShortName(outside).isEmpty());
        EXPECT_TRUE(p->ImpurityName(outside).isEmpty());
    }
    // An unset impurity reads as the empty placeholder.
    ASSERT_NE(p->GetImpurity2(), nullptr);
    EXPECT_TRUE(p->GetImpurity2()->GetEmptyInstance());
}

TEST_F(NIRProfiles, AStoredImpurityIDIsResolvedOnItsFirstRead)
{
    TNIRImpurity *dust = impurity(QStringLiteral("I1"), QStringLiteral("D"));
    TNIRHygieneProfile *p = profile(QStringLiteral("P1"));
    // Only the identifier is stored here; the object is looked up in the basis set when
    // GetImpurity1 is called.
    p->LoadImpurityID(1, QStringLiteral("I1"));
    p->LoadImpurityID(2, QStringLiteral("MISSING"));
    EXPECT_EQ(p->GetImpurity1(), dust);
    EXPECT_TRUE(p->IsImpurity1Active());
    // An identifier the basis set lacks stays on its placeholder.
    EXPECT_EQ(p->ImpurityID(2), QStringLiteral("MISSING"));
    // The unresolved impurity keeps its identifier but has no short name, so it is not active.
    EXPECT_FALSE(p->ImpurityActive(2));
}

TEST_F(NIRProfiles, RelationsFollowTheirRiscPoints)
{
    TNIRHygieneProfile *p = profile(QStringLiteral("P1"));
    p->SetImpurity2(impurity(QStringLiteral("I2"), QStringLiteral("S")));
    TNIRRiscPoint *door = riscPoint(QStringLiteral("Door"));
    TNIRProfileRel *r = relation(p, door);
    // A relation judges an impurity only if the profile names an active one and the maximum is not
    // switched off. Here the second passes on both counts until the maximum becomes -1.
    r->SetImpurity2Max(3);
    EXPECT_TRUE(r->GetImpurity2Active());
    EXPECT_FALSE(r->GetImpurity1Active()); // the profile names no first impurity
    r->SetImpurity2Max(-1);
    EXPECT_FALSE(r->GetImpurity2Active());

    // Binding by identifier ignores letter case, so "DOOR" keeps the existing risk point.
    r->SetUserID(QStringLiteral("DOOR"));
    EXPECT_EQ(r->GetNIRRiscPoint(), door);
    r->SetUserID(QStringLiteral("Window"));
    // An unknown identifier does not leave the relation empty: it gets a placeholder that carries
    // the identifier. Its negative object id tells it from a stored risk point.
    TBaseObject *placeholder = r->RiscPointRef();
    ASSERT_NE(placeholder, nullptr);
    EXPECT_NE(placeholder, door);
    EXPECT_LT(placeholder->GetOID(), 0);
    EXPECT_EQ(placeholder->GetUserIDEx(), QStringLiteral("Window"));
    // A placeholder takes the next identifier itself.
    r->SetUserID(QStringLiteral("Bed"));
    EXPECT_EQ(r->RiscPointRef(), placeholder);
    EXPECT_EQ(placeholder->GetUserIDEx(), QStringLiteral("Bed"));
}

TEST_F(NIRProfiles, LookupsByRiscPointDistinguishLetterCase)
{
    TNIRHygieneProfile *p = profile(QStringLiteral("P1"));
    TNIRRiscPoint *door = riscPoint(QStringLiteral("Door"));
    TNIRProfileRel *r = relation(p, door);
    EXPECT_EQ(p->GetRiscPointList()->GetByRiscPointID(QStringLiteral("Door")), r);
    // This lookup compares exactly, unlike setting the identifier of a relation, which would take
    // "DOOR" for "Door".
    EXPECT_EQ(p->GetRiscPointList()->GetByRiscPointID(QStringLiteral("DOOR")), nullptr);
    EXPECT_EQ(p->GetRiscPointList()->GetByRiscPoint(door), r);
    EXPECT_EQ(p->GetRiscPointList()->GetByRiscPoint(riscPoint(QStringLiteral("Other"))), nullptr);

    auto list = MakeOwned<TInspectedNIRRiscPointList>();
    list->SetLoaded(true);
    auto *inspected = static_cast<TInspectedNIRRiscPoint *>(list->Add());
    inspected->SetUserID(QStringLiteral("Door"));
    EXPECT_EQ(list->GetByRiscPointID(QStringLiteral("Door")), inspected);
    EXPECT_EQ(list->GetByRiscPointID(QStringLiteral("door")), nullptr);
    EXPECT_EQ(list->GetItemByID(QStringLiteral("door")), nullptr);
    list->SetPersistent(false);
}

TEST_F(NIRProfiles, AnInspectionsCopyTakesTheImpuritiesButNoRelations)
{
    TNIRHygieneProfile *p = profile(QStringLiteral("P1"));
    p->SetImpurity1(impurity(QStringLiteral("I1"), QStringLiteral("D")));
    // No impurity I4 exists in the set, so this identifier can only reach a copy if Assign passes
    // on unresolved ones too.
    p->LoadImpurityID(4, QStringLiteral("I4"));
    relation(p, riscPoint(QStringLiteral("Door")));
    auto *copy = make<TQC_NIRHygieneProfile>();
    copy->Assign(p);
    EXPECT_EQ(copy->GetUserID(), QStringLiteral("P1"));
    EXPECT_EQ(copy->GetText(), QStringLiteral("P1 profile"));
    // Runs over the unset numbers as well, which must stay empty in the copy.
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(copy->ImpurityID(n), p->ImpurityID(n)) << n;
    EXPECT_EQ(copy->GetRiscPointList()->GetCount(), 0);
    // The copy starts with an empty relation list, but of its own list class, so relations added
    // later get the matching type.
    EXPECT_NE(dynamic_cast<TQC_NIRProfileRelList *>(copy->GetRiscPointList()), nullptr);

    auto *twin = static_cast<TNIRHygieneProfile *>(set->GetNIRHygieneProfileList()->Add());
    twin->Assign(p);
    // Assigning between two plain profiles shares the impurity objects and, unlike the copy above,
    // takes the relation along.
    EXPECT_EQ(twin->GetImpurity1(), p->GetImpurity1());
    EXPECT_EQ(twin->ImpurityID(4), QStringLiteral("I4"));
    EXPECT_EQ(twin->GetRiscPointList()->GetCount(), 1);
}

TEST_F(NIRProfiles, InspectedRiscPointsJudgeScoresAgainstMaxima)
{
    struct Case {
        std::int8_t Max, Result;
        bool Accepted, Active;
        std::int8_t Exceeding;
    };
    // A result of 5 against a maximum of 3 exceeds by 5 - 3 = 2 and is rejected, while 3 against 3
    // is still accepted. A -1 on either side switches the judging off. Another negative maximum
    // such as -2 stays active but never rejects, and a maximum of 0 is a real limit.
    const Case cases[] = {
        {3, 3, true, true, 0}, {3, 5, false, true, 2}, {-1, 7, true, false, 0},
        {2, -1, true, false, 0}, {-2, 4, true, true, 0}, {0, 0, true, true, 0},
    };
    for (const Case &c : cases) {
        auto *point = make<TInspectedNIRRiscPoint>();
        point->SetImpurity1Max(c.Max);
        point->SetImpurity1Result(c.Result);
        EXPECT_EQ(point->GetImpurity1Accepted(), c.Accepted) << int(c.Max) << "/" << int(c.Result);
        EXPECT_EQ(point->GetImpurity1Rejected(), !c.Accepted) << int(c.Max) << "/" << int(c.Result);
        EXPECT_EQ(point->GetImpurity1Active(), c.Active) << int(c.Max) << "/" << int(c.Result);
        EXPECT_EQ(point->GetImpurity1ExceedingErrors(), c.Exceeding) << int(c.Max) << "/" << int(c.Result);
        // Only the first impurity has values, so the verdict on the whole point must equal the
        // verdict on that one.
        EXPECT_EQ(point->GetAccepted(), c.Accepted);
    }
    auto *point = make<TInspectedNIRRiscPoint>();
    for (int n = 1; n <= 5; ++n) {
        point->SetImpurityMax(n, 2);
        point->SetImpurityResult(n, 1);
    }
    EXPECT_TRUE(point->GetAccepted());
    // One impurity over its maximum, 3 against 2, rejects the whole point although the other four
    // pass.
    point->SetImpurity5Result(3);
    EXPECT_TRUE(point->GetRejected());
    // Other impurity numbers: accepted, not active, 0 and 0.
    EXPECT_TRUE(point->ImpurityAccepted(6));
    EXPECT_FALSE(point->ImpurityActive(0));
    EXPECT_EQ(point->ImpurityResult(6), 0);
    EXPECT_EQ(point->ImpurityExceedingErrorValue(6), 0);
    // Wider values are refused, never wrapped.
    EXPECT_THROW(point->SetImpurityResultChecked(1, 200), EConvertError);
    EXPECT_EQ(point->GetImpurity1Result(), 1);
}

TEST_F(NIRProfiles, CatalogueRowsLoadedTwiceAreOneItem)
{
    // Both rows carry the key 31 but differ in their texts, so the second load shows whether the
    // item is updated or added again.
    TDataBaseTable rows = MakeTable({"IDX", "ID", "Name", "ShortName", "Comment"},
                                      {{31, "I1", "Dust", "", "c"}, {31, "I1", "Dust (new)", "D", ""}});
    TNIRImpurityList *impurities = set->GetNIRImpurityList();
    impurities->SetLoaded(true);
    impurities->GetObjectsDirectlyFromDbTable(rows, 0);
    ASSERT_EQ(impurities->GetCount(), 1);
    EXPECT_TRUE(impurities->GetItems(0)->GetShortName().isEmpty());
    // The row is matched by its key: the count stays 1 and the existing item takes the new name
    // and short name.
    impurities->GetObjectsDirectlyFromDbTable(rows, 1);
    ASSERT_EQ(impurities->GetCount(), 1);
    TNIRImpurity *dust = impurities->GetNIRImpurityByID(31);
    ASSERT_NE(dust, nullptr);
    EXPECT_EQ(dust->GetText(), QStringLiteral("Dust (new)"));
    EXPECT_EQ(dust->GetShortName(), QStringLiteral("D"));
    EXPECT_TRUE(dust->GetLoaded());
    EXPECT_EQ(impurities->GetNIRImpurityByID(32), nullptr);

    auto copies = MakeOwned<TQC_NIRImpurityList>();
    copies->SetLoaded(true);
    // The list of copies loads from the same row layout as the catalogue.
    copies->GetObjectsDirectlyFromDbTable(rows, 1);
    EXPECT_NE(copies->GetNIRImpurity(0), nullptr);
    copies->SetPersistent(false);
}

TEST_F(NIRProfiles, TheExtendedLoaderBuildsProfilesWithSortedRelations)
{
    // The order of the rows and the letter case are chosen for the sort check further down:
    // comparing by character code would put "Window" before "door", as capitals come first.
    TDataBaseTable points = MakeTable({"IDX", "ID", "Name", "Comment"},
                                        {{51, "Window", "w", ""}, {52, "door", "d", ""}});
    TNIRRiscPointList *riscPoints = set->GetNIRRiscPointList();
    riscPoints->SetLoaded(true);
    for (int row = 0; row < points.RowCount(); ++row)
        riscPoints->GetObjectsDirectlyFromDbTable(points, row);
    TDataBaseTable profiles = MakeTable({"IDX", "ID", "Name", "Comment", "Impurity1", "Impurity2", "Impurity3",
                                           "Impurity4", "Impurity5"},
                                          {{61, "P1", "First", "", "I1", "", "I3", "", ""},
                                           {62, "P2", "Second", "", "", "", "", "", ""}});
    // Rows 71, 73 and 74 belong to profile 61 and row 72 to profile 62. They are mixed so that the
    // loader has to select by OwnerIDX, and row 73 names a risk point that is not in the set.
    TDataBaseTable relations = MakeTable(
        {"IDX", "OwnerIDX", "UserID", "Impurity1Max", "Impurity2Max", "Impurity3Max", "Impurity4Max", "Impurity5Max"},
        {{71, 61, "Window", 3, -1, 2, -1, -1},
         {72, 62, "door", 1, 1, 1, 1, 1},
         {73, 61, "Unknown", 0, 0, 0, 0, 0},
         {74, 61, "door", 5, 5, 5, 5, 5}});
    TNIRHygieneProfileList *list = set->GetNIRHygieneProfileList();
    list->SetLoaded(true);
    // The risk points were loaded before this, as the relations are bound to them and sorted by
    // them while the profiles load.
    for (int row = 0; row < profiles.RowCount(); ++row)
        list->GetObjectsDirectlyFromDbTableEXTENDED(profiles, row, relations);
    // Profile row 0 is loaded a second time along with its relations; the count of 3 below shows
    // that rows 71, 73 and 74 were recognised by their keys.
    list->GetObjectsDirectlyFromDbTableEXTENDED(profiles, 0, relations); // again: nothing doubles
    ASSERT_EQ(list->GetCount(), 2);
    TNIRHygieneProfile *first = list->GetNIRHygieneProfileByID(QStringLiteral("P1"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ImpurityID(1), QStringLiteral("I1"));
    EXPECT_EQ(first->ImpurityID(3), QStringLiteral("I3"));
    EXPECT_TRUE(first->ImpurityID(2).isEmpty());
    TNIRProfileRelList *rels = first->GetRiscPointList();
    ASSERT_EQ(rels->GetCount(), 3);
    // The unknown risk point has none and sorts first; then door before Window (letter case aside).
    EXPECT_EQ(rels->GetItems(0)->GetOID(), 73);
    EXPECT_EQ(rels->GetItems(0)->GetNIRRiscPoint(), nullptr);
    // Row 74 comes before row 71 although it was read later, since "door" sorts ahead of "Window".
    EXPECT_EQ(rels->GetItems(1)->GetNIRRiscPoint(), riscPoints->GetNIRRiscPointByID(52));
    EXPECT_EQ(rels->GetItems(2)->GetNIRRiscPoint(), riscPoints->GetNIRRiscPointByID(51));
    EXPECT_EQ(rels->GetItems(2)->GetImpurity1Max(), 3);
    // The -1 from the row is kept as it is and not turned into 0, which would be a limit instead
    // of an impurity left out.
    EXPECT_EQ(rels->GetItems(2)->GetImpurity2Max(), -1);
    EXPECT_TRUE(rels->GetItems(2)->GetLoaded());
    EXPECT_EQ(list->GetNIRHygieneProfileByID(QStringLiteral("P2"))->GetRiscPointList()->GetCount(), 1);
    // A profile that is already in this list is found as itself, and a null profile gives null.
    EXPECT_EQ(list->GetNIRProfileFromRelatedTableNIRProfile(first), first);
    EXPECT_EQ(list->GetNIRProfileFromRelatedTableNIRProfile(nullptr), nullptr);
}

} // namespace
} // namespace kv::test
