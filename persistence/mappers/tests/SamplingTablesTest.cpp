// The sampling tables on SQLite and on the server: a basis set's quality profiles, a customer's
// sampling schemes (the negated and upgraded columns) and the link rows of a scheme's levels with
// the LoadAll expansion, and an inspection's strata.

#include "persistence/mappers/tests/DeclarationCheck.h"
#include "persistence/mappers/tests/PgMapperDatabase.h"

#include "domain/levels/Levels.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/quality/SamplingSchemes.h"
#include "domain/quality/SchemeLevelLists.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/ServiceInfos.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// Stores sampling records through the mappers, then compares the raw columns and the objects
// loaded again. The fixture keeps one saved customer in a level list it owns; the schemes are
// created under that customer, and one test also builds its tree of levels there. Several tests
// alter rows directly with SQL between saving and Reload, to produce states that the setters do
// not write. Extra lists that a test creates go into the fixture, which must free them before the
// levels they point to.
class SamplingTablesTest : public testing::TestWithParam<TStoreFlavour> {
protected:
    // Members are initialised before this body runs, so db is ready. The customer is saved here
    // because a scheme's CustomerIDX must hold its stored OID.
    SamplingTablesTest()
    {
        top = MakeOwned<TLevelList>();
        top->SetLoaded(true);
        customer = static_cast<TCustomer *>(top->Add(TLevelType::ltCustomer));
        customer->SetUserID(QStringLiteral("C1"));
        db.List->Update(nullptr);
    }
    // The members are destroyed only after this body, so the store still exists while the lists
    // are freed. The scheme lists go first because they hold pointers to levels owned by top.
    // Persistence is switched off on each list before it is freed.
    ~SamplingTablesTest() override
    {
        for (TOwned<TBaseList> &list : lists)
            list->SetPersistent(false);
        lists.clear();
        top->SetPersistent(false);
        top.reset();
    }
    void SetUp() override { KV_SKIP_WITHOUT_SERVER(GetParam()); }

    template <typename C> C *make(TBaseObject *Owner = nullptr) { return db.Make<C>(Owner); }
    template <typename C> C *load(std::int32_t OID) { return db.Load<C>(OID); }
    // Takes the key column as an argument because the tables differ: SamplingScheme is keyed by
    // ID, the others read here by IDX.
    QVariant row(const char *Table, const char *Key, std::int32_t Value, const char *Column)
    {
        return db.RowValue(Table, Key, Value, Column);
    }
    // Saves the scheme at once, so its OID is the row key on return. Settings made by the caller
    // afterwards need another Update and reach the existing row.
    TSamplingScheme *scheme(const char *UserID)
    {
        auto *s = make<TSamplingScheme>(customer);
        s->SetUserID(QLatin1String(UserID));
        db.List->Update(nullptr);
        return s;
    }

    std::unique_ptr<TMapperStore> store = MakeMapperStore(GetParam());
    TMapperStore &db = *store;
    TOwned<TLevelList> top;
    // Not owned: it points into top and is valid as long as that list lives.
    TCustomer *customer = nullptr;
    std::vector<TOwned<TBaseList>> lists;
};

TEST_P(SamplingTablesTest, TablesAreDeclaredInTheirColumnOrder)
{
    // The link table has no key column of its own; a row is identified by its scheme and level
    // together.
    ExpectDeclarations(db, {{&TQualityProfile::StaticClassInfo(), "QualityProfile", false,
                             {"IDX", "ID", "InventoryDustLevel", "InventorySpotLevel", "FloorDustLevel", "FloorSpotLevel",
                              "WallDustLevel", "WallSpotLevel", "CeilingDustLevel", "CeilingSpotLevel", "AQL", "Name",
                              "Comment", "SetID", "LinkRef1", "LinkRef2", "LinkRef3"}},
                            {&TSchemeLevelList::StaticClassInfo(), "SamplingSchemeLevel", false,
                             {"SamplingSchemeIDX", "LevelIDX", "LoadAll"}},
                            {&TStrataData::StaticClassInfo(), "StrataData", false,
                             {"IDX", "OwnerIDX", "StrataOID", "StrataID", "StrataName", "SpacesInStrata", "CalculatedQuota",
                              "NeededQuotaAmount", "PickedQuotaAmount"}}});
    const TAttributeList &scheme = db.MapperOf(TSamplingScheme::StaticClassInfo()).Attributes();
    // Fatal because the positions read below go up to 37, the last of 38 columns.
    ASSERT_EQ(scheme.GetCount(), 38);
    // The first entry spells out std::pair so that the element type can be deduced; the others may
    // then be bare braces.
    for (const auto &[at, name] : {std::pair{0, "ID"}, {7, "CustomerIDX"}, {8, "NormalInspection"}, {18, "RevisionType"},
                                   {34, "NIHGInspection"}, {37, "BowlDateTime"}})
        EXPECT_EQ(scheme.GetItem(at)->Name(), QLatin1String(name));
    EXPECT_EQ(db.MapperOf(TSamplingScheme::StaticClassInfo()).Get_SQL_SP_VersionStr(), QStringLiteral("_Vx01"));
    EXPECT_EQ(db.MapperOf(TQualityProfile::StaticClassInfo()).Get_SQL_SP_VersionStr(), QStringLiteral("_Vx01"));
    EXPECT_TRUE(db.MapperOf(TSchemeLevelList::StaticClassInfo()).HasOption(TProxyOption::poAllAttribute));
    // An easy trap: in SamplingScheme the column ID is the row key and UserID the user's text,
    // while in QualityProfile the column ID is the user's text and IDX the key.
    EXPECT_EQ(db.MapperOf(TSamplingScheme::StaticClassInfo()).GetUserIDName(), QStringLiteral("UserID"));
    EXPECT_EQ(db.MapperOf(TQualityProfile::StaticClassInfo()).GetUserIDName(), QStringLiteral("ID"));
}

TEST_P(SamplingTablesTest, AQualityProfileKeepsItsLevelsOwnerAndLinks)
{
    auto *set = make<TBasisSet>();
    set->SetUserID(QStringLiteral("BS"));
    db.List->Update(nullptr);
    auto *p = make<TQualityProfile>(set);
    p->SetUserID(QStringLiteral("Q1"));
    p->SetText(QStringLiteral("Offices"));
    p->SetAQL(2.5);
    // Property and column names differ: Equipment is stored under Inventory and Loft under
    // Ceiling. The raw checks below pin this, as a swap of two columns in both reading and writing
    // would pass the reload unnoticed.
    p->SetEquipmentDustLevel(4);
    p->SetLoftSpotLevel(2);
    p->SetWallDustLevel(3);
    p->SetLinkRef2(QStringLiteral("link two"));
    // Has no basis set, so SetID is written as -1 and the owner must load as null.
    auto *orphan = make<TQualityProfile>();
    orphan->SetUserID(QStringLiteral("Q0"));
    db.List->Update(nullptr);
    const std::int32_t oid = p->GetOID(), setOID = set->GetOID(), orphanOID = orphan->GetOID();
    EXPECT_EQ(row("QualityProfile", "IDX", oid, "InventoryDustLevel").toInt(), 4);
    EXPECT_EQ(row("QualityProfile", "IDX", oid, "CeilingSpotLevel").toInt(), 2);
    EXPECT_EQ(row("QualityProfile", "IDX", oid, "SetID").toInt(), setOID);
    EXPECT_EQ(row("QualityProfile", "IDX", orphanOID, "SetID").toInt(), -1);
    db.Reload();

    auto *back = load<TQualityProfile>(oid);
    EXPECT_EQ(back->GetUserID(), "Q1");
    EXPECT_EQ(back->GetText(), "Offices");
    EXPECT_DOUBLE_EQ(back->GetAQL(), 2.5);
    EXPECT_EQ(back->GetEquipmentDustLevel(), 4);
    EXPECT_EQ(back->GetLoftSpotLevel(), 2);
    EXPECT_EQ(back->GetWallDustLevel(), 3);
    // Never set in this test: an unset level is -1, so it stays distinct from a level of 0.
    EXPECT_EQ(back->GetFloorDustLevel(), -1);
    EXPECT_EQ(back->GetLinkRef2(), "link two");
    ASSERT_NE(back->OwnerRef(), nullptr);
    EXPECT_EQ(back->OwnerRef()->GetOID(), setOID);
    EXPECT_EQ(load<TQualityProfile>(orphanOID)->OwnerRef(), nullptr);
}

TEST_P(SamplingTablesTest, ASchemeStoresNormalInspectionNegatedAndNeverTheHygieneKind)
{
    TSamplingScheme *s = scheme("S1");
    // The load depends on the revision: a row with RevisionType 0 is converted to another setup,
    // as the first-layout test shows. A later revision keeps that conversion out of this test.
    s->SetRevisionType(TRevisionType::rtRev2010);
    s->SetNormalInspection(true);
    s->SetHygienicInspection(true);
    s->SetPlanType(TPlanType::ptPlanType1);
    s->SetEditableProps(QStringLiteral("InspectDays"));
    db.List->Update(nullptr);
    const std::int32_t oid = s->GetOID();
    // After the insert the OID is the row's generated key.
    EXPECT_GT(oid, 0);
    EXPECT_EQ(db.Value("SamplingScheme", "ID", "\"UserID\" = ?", {"S1"}).toInt(), oid);
    // The column holds the opposite of the property: set to true above, stored as 0.
    EXPECT_EQ(row("SamplingScheme", "ID", oid, "NormalInspection").toInt(), 0);
    // The scheme was set to hygienic, yet the column is written as 0. The flag is still read,
    // which the direct update below demonstrates by storing true and finding it in the loaded
    // scheme.
    EXPECT_EQ(row("SamplingScheme", "ID", oid, "NIHGInspection").toInt(), 0);
    EXPECT_EQ(row("SamplingScheme", "ID", oid, "CustomerIDX").toInt(), customer->GetOID());
    db.Execute(QStringLiteral("UPDATE \"SamplingScheme\" SET \"NIHGInspection\" = ? WHERE \"ID\" = ?"), {true, oid});
    db.Reload();

    auto *back = load<TSamplingScheme>(oid);
    EXPECT_TRUE(back->GetNormalInspection());
    EXPECT_TRUE(back->GetHygienicInspection());
    EXPECT_EQ(back->GetPlanType(), TPlanType::ptPlanType1);
    EXPECT_EQ(back->GetEditableProps(), "InspectDays");
    EXPECT_EQ(back->GetRevisionType(), TRevisionType::rtRev2010);
    EXPECT_EQ(back->GetUserID(), "S1");

    // The other direction of the negation: a column of true must load as false.
    db.Execute(QStringLiteral("UPDATE \"SamplingScheme\" SET \"NormalInspection\" = ? WHERE \"ID\" = ?"), {true, oid});
    db.Reload();
    EXPECT_FALSE(load<TSamplingScheme>(oid)->GetNormalInspection());
}

TEST_P(SamplingTablesTest, ARowOfTheFirstLayoutLoadsAsAnInstaSchemeOfTheCurrentRevision)
{
    struct TCase {
        bool NormalColumn, NIR;
        TInsta800InspectionType Type;
        TSampleSplittingType Splitting;
        std::int32_t OID = 0;
    };
    // The first column value is negated on loading, so false means normal inspection and is
    // expected to give the standard type, while true gives the modified one. The NIR flag changes
    // along with it, so the pair covers both values of both columns.
    TCase cases[] = {{false, true, TInsta800InspectionType::qitInsta800Standard, TSampleSplittingType::ssplQualityProfiles},
                     {true, false, TInsta800InspectionType::qitInsta800Modified, TSampleSplittingType::ssplNone}};
    // Taken by reference, because the OID noted in the loop is needed after the reload.
    for (TCase &c : cases) {
        TSamplingScheme *s = scheme(c.NormalColumn ? "OLD2" : "OLD1");
        s->SetHygienicInspection(true);
        // Stored as quality profiles so that sstrNone after loading shows the conversion at work
        // and not a default.
        s->SetStratificationType(TSampleStratificationType::sstrQualityProfiles);
        db.List->Update(nullptr);
        c.OID = s->GetOID();
        // The mapper writes the current layout, so the row is turned back by SQL: RevisionType 0
        // is what makes the load treat it as old.
        db.Execute(QStringLiteral("UPDATE \"SamplingScheme\" SET \"RevisionType\" = 0, \"NormalInspection\" = ?, "
                                  "\"NIRInspection\" = ? WHERE \"ID\" = ?"),
                   {c.NormalColumn, c.NIR, c.OID});
    }
    db.Reload();
    for (const TCase &c : cases) {
        auto *back = load<TSamplingScheme>(c.OID);
        EXPECT_TRUE(back->GetINSTA800Inspection());
        EXPECT_FALSE(back->GetHygienicInspection());
        EXPECT_EQ(back->GetInsta800InspectionType(), c.Type);
        EXPECT_EQ(back->GetSampleSizeType(), TSampleSizeType::ssSingleSample);
        EXPECT_EQ(back->GetSplittingType(), c.Splitting);
        EXPECT_EQ(back->GetStratificationType(), TSampleStratificationType::sstrNone);
        EXPECT_EQ(back->GetRevisionType(), TRevisionType::rtRev200X);
        EXPECT_EQ(back->GetNIRInspection(), c.NIR) << "the stored NIR flag wins over the upgrade";
    }
}

TEST_P(SamplingTablesTest, ALoadAllEntryBringsTheProfiledLevelsBelowItOnce)
{
    auto *set = make<TBasisSet>();
    set->SetUserID(QStringLiteral("BS"));
    db.List->Update(nullptr);
    auto *profile = make<TQualityProfile>(set);
    profile->SetUserID(QStringLiteral("Q1"));
    db.List->Update(nullptr);
    // The tree is customer, building, floor and three rooms. Two rooms get the quality profile;
    // the floor and the room called plain do not, and so must be missing from the expansion.
    TLevel *building = customer->GetLevelList()->Add(TLevelType::ltBuilding);
    TLevel *floor = building->GetLevelList()->Add(TLevelType::ltFloor);
    TLevel *profiled = floor->GetLevelList()->Add(TLevelType::ltRoom);
    TLevel *plain = floor->GetLevelList()->Add(TLevelType::ltRoom);
    TLevel *listed = floor->GetLevelList()->Add(TLevelType::ltRoom);
    int number = 0;
    for (TLevel *level : {building, floor, profiled, plain, listed})
        level->SetUserID(QStringLiteral("L%1").arg(++number));
    for (TLevel *room : {profiled, listed})
        room->GetServiceInfo()->SetQualityProfile(profile);
    db.List->Update(nullptr);
    TSamplingScheme *s = scheme("S1");
    TSchemeLevelList *bowl = s->GetAvailableRoomListBowl();
    // Saved before the building is added, so the listed room has a link row of its own and sits at
    // index 0 in the list.
    bowl->Add(listed, false);
    db.List->Update(nullptr);
    bowl->Add(building, false);
    db.List->Update(nullptr);
    // Index 1 is the building, added second. Its row already exists, so this has to change that
    // row: the count stays at 2 and LoadAll becomes 1.
    bowl->SetLoadAll(1, true);
    db.List->Update(nullptr);
    EXPECT_EQ(db.Count("SamplingSchemeLevel", "\"SamplingSchemeIDX\" = ?", {s->GetOID()}), 2);
    EXPECT_EQ(db.Value("SamplingSchemeLevel", "LoadAll", "\"LevelIDX\" = ?", {building->GetOID()}).toInt(), 1);
    EXPECT_EQ(db.Value("SamplingSchemeLevel", "LoadAll", "\"LevelIDX\" = ?", {listed->GetOID()}).toInt(), 0);

    // A second list of the scheme reads the link rows.
    lists.push_back(TOwned<TBaseList>(MakeOwned<TSchemeLevelList>(s).release()));
    auto &loaded = static_cast<TSchemeLevelList &>(*lists.back());
    std::vector<TLevel *> levels;
    for (int i = 0; i < loaded.GetCount(); ++i)
        levels.push_back(loaded.GetLevel(i));
    // Rows in LevelIDX order; the building's room with a profile follows it, the listed one stays once.
    const bool buildingFirst = building->GetOID() < listed->GetOID();
    const std::vector<TLevel *> expected =
        buildingFirst ? std::vector<TLevel *>{building, profiled, listed} : std::vector<TLevel *>{listed, building, profiled};
    EXPECT_EQ(levels, expected);
    EXPECT_TRUE(loaded.GetLoadAll(buildingFirst ? 0 : 1));
    for (int i = 0; i < loaded.GetCount(); ++i)
        if (loaded.GetLevel(i) != building)
            EXPECT_FALSE(loaded.GetLoadAll(i)) << i;
    // The loaded list now holds three entries for two rows. Saving again must not turn the
    // expanded room into a link row.
    db.List->Update(nullptr);
    EXPECT_EQ(db.Count("SamplingSchemeLevel", "\"SamplingSchemeIDX\" = ?", {s->GetOID()}), 2) << "expanded levels have no row";
    (void)plain;
}

TEST_P(SamplingTablesTest, AStratumKeepsItsQuotas)
{
    auto *d = make<TStrataData>();
    d->SetStrataOID(17);
    d->SetStrataID(QStringLiteral("Q1"));
    d->SetStrataName(QStringLiteral("Offices"));
    d->SetSpacesInStrata(40);
    // A fraction next to the whole needed and picked amounts, so a column that cut off decimals
    // would be noticed.
    d->SetCalculatedQuota(7.25);
    d->SetNeededQuotaAmount(8);
    d->SetPickedQuotaAmount(5);
    db.List->Update(nullptr);
    const std::int32_t oid = d->GetOID();
    ASSERT_GT(oid, 0);
    // Without an inspection the owner column is left empty.
    EXPECT_EQ(row("StrataData", "IDX", oid, "OwnerIDX").toInt(), 0);
    db.Reload();

    auto *back = load<TStrataData>(oid);
    EXPECT_EQ(back->GetStrataOID(), 17);
    EXPECT_EQ(back->GetStrataID(), "Q1");
    EXPECT_EQ(back->GetStrataName(), "Offices");
    EXPECT_EQ(back->GetSpacesInStrata(), 40);
    EXPECT_DOUBLE_EQ(back->GetCalculatedQuota(), 7.25);
    EXPECT_EQ(back->GetNeededQuotaAmount(), 8);
    EXPECT_EQ(back->GetPickedQuotaAmount(), 5);
    EXPECT_EQ(back->OwnerRef(), nullptr);
}

// Runs the six tests on both flavours; a difference between the two databases then shows up as one
// failing run of the pair.
INSTANTIATE_TEST_SUITE_P(Flavours, SamplingTablesTest, testing::Values(TStoreFlavour::sqlite, TStoreFlavour::postgres),
                         StoreFlavourName);

} // namespace
} // namespace kv::test
