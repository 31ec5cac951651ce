/*
 * Loads room groups in bulk from two mapper tables, one with the groups and one with their
 * percentage supplements, and checks the objects that result. The groups are selected first,
 * because the supplements are fetched for the groups found, and then each row is turned into a
 * list entry with its supplement attached. The three rows cover a supplement that exists, none at
 * all, and a reference to a missing row.
 */
#include "domain/timestandards/tests/TimeStandardFixture.h"

namespace kv::test {
namespace {

using RoomGroups = TimeStandardTest;

TEST_F(RoomGroups, BulkLoadFromTheMapperTables)
{
    // WTSPInfoIDX leads to the supplement's IDX: 7 exists, -1 names none and 99 has no row.
    proxy(TRoomGrp::StaticClassInfo())
        .SetFixtureTable(MakeTable({"IDX", "ID", "Name", "Comment", "LinkRef1", "LinkRef2", "LinkRef3", "WTSPInfoIDX"},
                                   {{11, "OFF", "Offices", "c", "L1", "", "L3", 7},
                                    {12, "WC", "Toilets", "", "", "L2", "", -1},
                                    {13, "HALL", "Halls", "", "", "", "", 99}}));
    // IDX 7 is there twice on purpose. If the second row won, the floor would read 99 instead of
    // 15.
    proxy(TWTSPInfo::StaticClassInfo())
        .SetFixtureTable(MakeTable({"IDX", "Floor", "Inventory", "Wall", "Ceiling", "Window", "SupplTime", "Outdoor"},
                                   {{7, 15.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0}, {7, 99.0, 0, 0, 0, 0, 0, 0}}));
    TOwned<TRoomGrpList> list(new TRoomGrpList());
    TDataBaseTable groups;
    TBaseObject::SelectAllWhere(TRoomGrp::StaticClassInfo(), QString(), QString(), groups);
    TDataBaseTable supplements;
    TWTSPInfo::CheckAndLoadWTSPInfoDBTable(groups, supplements);
    ASSERT_EQ(groups.RowCount(), 3);
    for (int pass = 0; pass < 2; ++pass) // loading again updates the groups in place
        for (int r = 0; r < groups.RowCount(); ++r)
            list->AddRoomGroupFromDbTable(groups, supplements, list.get(), r);

    // Six calls over two passes leave three groups, so a row whose group is already in the list
    // does not add another.
    ASSERT_EQ(list->GetCount(), 3);
    auto *offices = static_cast<TRoomGrp *>(list->GetItemByID(QStringLiteral("OFF")));
    ASSERT_NE(offices, nullptr);
    EXPECT_EQ(offices->GetOID(), 11);
    EXPECT_EQ(offices->GetText(), QStringLiteral("Offices"));
    EXPECT_EQ(offices->GetComment(), QStringLiteral("c"));
    EXPECT_EQ(offices->GetLinkRef1(), QStringLiteral("L1"));
    EXPECT_EQ(offices->GetLinkRef3(), QStringLiteral("L3"));
    EXPECT_TRUE(offices->GetLoaded());
    TWTSPInfo *supplement = offices->GetWTSPInfo();
    ASSERT_NE(supplement, nullptr);
    EXPECT_EQ(supplement->GetOID(), 7);
    // The supplement points back to the group that holds it, not to the list.
    EXPECT_EQ(supplement->OwnerRef(), offices);
    struct Expect {
        TObjectType type;
        double percent;
    };
    // Each column has a different value, so a mix-up between object types cannot go unnoticed.
    // otAllObjects has no column and reads 0.
    for (const Expect &e : {Expect{TObjectType::otFloor, 15}, Expect{TObjectType::otInventory, 1},
                            Expect{TObjectType::otWall, 2}, Expect{TObjectType::otCeiling, 3},
                            Expect{TObjectType::otWindow, 4}, Expect{TObjectType::otSuppTime, 5},
                            Expect{TObjectType::otOutdoor, 6}, Expect{TObjectType::otAllObjects, 0}})
        EXPECT_EQ(supplement->GetWTSP(e.type), e.percent) << int(e.type); // the first row of IDX 7

    // Without a stored supplement (none named, or a missing row) a group has a fresh one of zeros.
    for (const char *id : {"WC", "HALL"}) {
        auto *group = static_cast<TRoomGrp *>(list->GetItemByID(QLatin1String(id)));
        ASSERT_NE(group, nullptr) << id;
        // Callers can use GetWTSPInfo() without a null check on such groups, and AnyData() tells
        // whether there is anything in it.
        ASSERT_NE(group->GetWTSPInfo(), nullptr) << id;
        EXPECT_FALSE(group->GetWTSPInfo()->AnyData()) << id;
        EXPECT_EQ(group->GetWTSPInfo()->GetWTSP(TObjectType::otFloor), 0) << id;
    }
    EXPECT_EQ(static_cast<TRoomGrp *>(list->GetItemByID(QStringLiteral("WC")))->GetLinkRef2(), QStringLiteral("L2"));
}

} // namespace
} // namespace kv::test
