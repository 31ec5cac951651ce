// Quality profiles with their levels, AQL and bulk load; the hygienic room types the calculator
// builds.
#include "domain/quality/tests/QualityFixture.h"

#include "domain/core/DataBaseTable.h"

namespace kv::test {
namespace {

// Creates quality profiles and hygienic room types over in-memory mappers and checks what they
// store and how their lists are filled. The profile tests write levels by setter or by table row
// and read them back by getter, kind and property name. The room type tests compare the list
// handed out by the facade with the calculator's own table, row by row, then try the validity and
// warning rules on a single object. Both groups rely on the base constructor, which registers the
// mappers and the calculator before a test body runs.
class QualityProfiles : public QualityTest {};

// Each level is written through its named setter, then read by kind and by property name, so the
// three ways must meet in one stored value.
TEST_F(QualityProfiles, LowestLevelAndTheNamedLevelsShareOneStorage)
{
    TQualityProfile *p = profile();
    // With no level set the lowest level reads -1, which keeps "nothing set" apart from a real
    // level 0.
    EXPECT_EQ(p->GetLowestLevel(), -1);
    EXPECT_EQ(p->GetAQL(), 0.0);
    using Setter = void (TQualityProfile::*)(std::int32_t);
    const struct {
        Setter Set;
        TQualityProfile::TLevelKind Kind;
        std::int32_t Value;
        const char *Property;
    } levels[] = {
        {&TQualityProfile::SetEquipmentDustLevel, TQualityProfile::EquipmentDust, 3, "EquipmentDustLevel"},
        {&TQualityProfile::SetEquipmentSpotLevel, TQualityProfile::EquipmentSpot, 4, "EquipmentSpotLevel"},
        {&TQualityProfile::SetFloorDustLevel, TQualityProfile::FloorDust, 2, "FloorDustLevel"},
        {&TQualityProfile::SetFloorSpotLevel, TQualityProfile::FloorSpot, 5, "FloorSpotLevel"},
        {&TQualityProfile::SetLoftDustLevel, TQualityProfile::LoftDust, 3, "LoftDustLevel"},
        {&TQualityProfile::SetLoftSpotLevel, TQualityProfile::LoftSpot, 3, "LoftSpotLevel"},
        {&TQualityProfile::SetWallDustLevel, TQualityProfile::WallDust, 4, "WallDustLevel"},
        {&TQualityProfile::SetWallSpotLevel, TQualityProfile::WallSpot, 4, "WallSpotLevel"},
    };
    for (const auto &l : levels)
        (p->*l.Set)(l.Value);
    // The smallest of 3, 4, 2, 5, 3, 3, 4 and 4 is the floor dust level, 2. No other level has
    // that value, so leaving it out of the minimum would give 3.
    EXPECT_EQ(p->GetLowestLevel(), 2);
    for (const auto &l : levels) {
        EXPECT_EQ(p->GetLevel(l.Kind), l.Value) << l.Property;
        const TPropInfo *prop = TQualityProfile::StaticClassInfo().FindProperty(QLatin1String(l.Property));
        // Stops the test on an unknown property name, because the next line dereferences the
        // pointer.
        ASSERT_NE(prop, nullptr) << l.Property;
        EXPECT_EQ(prop->Get(*p).toInt(), l.Value) << l.Property;
    }
    p->SetAQL(2.5);
    EXPECT_EQ(TQualityProfile::StaticClassInfo().FindProperty(QStringLiteral("AQL"))->Get(*p).toDouble(), 2.5);

    // The copy is a second profile with unset levels, so the values found below can only have come
    // through Assign.
    TQualityProfile *copy = profile();
    copy->Assign(p);
    EXPECT_EQ(copy->GetAQL(), 2.5);
    for (const auto &l : levels)
        EXPECT_EQ(copy->GetLevel(l.Kind), l.Value) << l.Property;
}

// Both rows carry IDX 41. The first load must create the profile and the second must update that
// same object.
TEST_F(QualityProfiles, ARowLoadedTwiceIsOneProfile)
{
    TDataBaseTable table;
    // The order of these 16 columns is the order of the values in the two rows below, which are
    // stored by position and not by name.
    for (const char *column : {"IDX", "ID", "Name", "Comment", "InventoryDustLevel", "InventorySpotLevel",
                               "FloorDustLevel", "FloorSpotLevel", "CeilingDustLevel", "CeilingSpotLevel",
                               "WallDustLevel", "WallSpotLevel", "AQL", "LinkRef1", "LinkRef2", "LinkRef3"})
        table.AddField(QLatin1String(column), 0);
    const QVariantList first{41, "Q1", "Offices", "weekly", 1, 2, 3, 4, 5, 4, 3, 2, 6.5, "a", "b", "c"};
    const QVariantList again{41, "Q1", "Offices (new)", "", 4, 4, 4, 4, 4, 4, 4, 3, 4.0, "", "", ""};
    for (const QVariantList &values : {first, again}) {
        // The row count taken before AddRow is the index of the row about to be added: 0, then 1.
        const int row = table.RowCount();
        table.AddRow();
        for (int c = 0; c < values.size(); ++c)
            table.SetField(row, c, values[c]);
    }
    TOwned<TQualityProfileList> list = MakeOwned<TQualityProfileList>();
    list->SetLoaded(true);
    list->AddQualityProfileFromDbTable(table, list.get(), 0);
    TQualityProfile *p = list->GetQualityProfile(0);
    EXPECT_EQ(p->GetOID(), 41);
    EXPECT_EQ((std::array{p->GetUserID(), p->GetText(), p->GetComment(), p->GetLinkRef1(), p->GetLinkRef3()}),
              (std::array<QString, 5>{"Q1", "Offices", "weekly", "a", "c"}));
    // The stored columns of equipment and loft are named after inventory and ceiling.
    EXPECT_EQ((std::array{p->GetEquipmentDustLevel(), p->GetEquipmentSpotLevel(), p->GetFloorDustLevel(),
                          p->GetFloorSpotLevel(), p->GetLoftDustLevel(), p->GetLoftSpotLevel(), p->GetWallDustLevel(),
                          p->GetWallSpotLevel()}),
              (std::array{1, 2, 3, 4, 5, 4, 3, 2}));
    EXPECT_EQ(p->GetAQL(), 6.5);
    EXPECT_TRUE(p->GetLoaded());
    // The list finds a profile by its IDX value; an unknown one gives null.
    EXPECT_EQ(list->GetQualityProfileByID(41), p);
    EXPECT_EQ(list->GetQualityProfileByID(42), nullptr);

    list->AddQualityProfileFromDbTable(table, list.get(), 1);
    ASSERT_EQ(list->GetCount(), 1);
    // The pointer must stay the same, so code that already holds the profile sees the new values.
    EXPECT_EQ(list->GetQualityProfile(0), p);
    EXPECT_EQ(p->GetText(), QStringLiteral("Offices (new)"));
    // The second row has 4 everywhere but in WallSpotLevel, which is 3. A level left over from the
    // first row, such as its 1 or 2, would pull the minimum below 3.
    EXPECT_EQ(p->GetLowestLevel(), 3);
    list->SetPersistent(false);
}

class HygienicRoomTypes : public QualityTest {};

TEST_F(HygienicRoomTypes, TheFacadeListHoldsTheSixtyTypesOfTheTable)
{
    ISampleCalc &calc = *ProcessSampleCalc();
    // Without mappers there is no list yet.
    SetProcessProxyList(nullptr);
    // The null answer must not be remembered: the same call has to deliver a list once the mappers
    // are back.
    EXPECT_EQ(TPDList::GetInstance()->GetHygienicRoomTypeList(), nullptr);
    SetProcessProxyList(&mappers);
    TBaseList *list = TPDList::GetInstance()->GetHygienicRoomTypeList();
    ASSERT_NE(list, nullptr);
    // Asking again returns the same list object, not a newly built one.
    EXPECT_EQ(TPDList::GetInstance()->GetHygienicRoomTypeList(), list);
    ASSERT_EQ(list->GetCount(), HygienicRoomTypeCount);
    for (int row = 0; row < HygienicRoomTypeCount; ++row) {
        auto *type = dynamic_cast<THygienicRoomType *>(list->GetItem(row));
        ASSERT_NE(type, nullptr);
        const int code = type->GetOID();
        // List position and table row must agree, since the checks below use the loop index as the
        // row for the calculator.
        EXPECT_EQ(calc.HygienicRoomTypeIndex(code), row);
        EXPECT_EQ(type->GetUserID(), QString::number(code));
        QString name;
        calc.HygienicRoomTypeName(row, true, name);
        EXPECT_EQ(type->GetText(), name);
        EXPECT_FALSE(type->GetPersistent());
        EXPECT_EQ(type->GetOwnerList(), list);
        // The bool is cast to int so that all twelve values fit one std::array and can be compared
        // in a single step.
        const std::array got{type->GetHygienicLevel(), int(type->GetHumanBio()), type->GetPatientLight(),
                             type->GetBedside(), type->GetSinkAndFaucet(), type->GetScreen(), type->GetOtherSanitary(),
                             type->GetGrip(), type->GetTable(), type->GetStands(), type->GetTechInst(),
                             type->GetOtherTechInst()};
        const std::array expected{calc.GetHRTHygienicLevel(row, true), int(calc.GetHRTHumanBio(row, true)),
                                  calc.GetHRTPatientLight(row, true), calc.GetHRTBedside(row, true),
                                  calc.GetHRTSinkAndFaucet(row, true), calc.GetHRTScreen(row, true),
                                  calc.GetHRTOtherSanitary(row, true), calc.GetHRTGrip(row, true),
                                  calc.GetHRTTable(row, true), calc.GetHRTStands(row, true),
                                  calc.GetHRTTechInst(row, true), calc.GetHRTOtherTechInst(row, true)};
        EXPECT_EQ(got, expected) << code;
        // Held by its mapper under its code, never stored.
        EXPECT_EQ(proxy(THygienicRoomType::StaticClassInfo()).FindSubject(code), type);
    }
    EXPECT_EQ(list->GetItem(36)->GetOID(), 40450);
    // A second list refers to the same types.
    TOwned<THygienicRoomTypeList> other(calc.CreateHygienicRoomTypeList());
    EXPECT_EQ(other->GetCount(), HygienicRoomTypeCount);
    // Comparing pointers at the last row, 59, shows that the second list shares the objects and
    // does not build its own.
    EXPECT_EQ(other->GetItems(59), list->GetItem(59));
    EXPECT_EQ(proxy(THygienicRoomType::StaticClassInfo()).CallCount(QStringLiteral("Update")), 0);
}

TEST_F(HygienicRoomTypes, ValidDataAndTheWarningAgainstAQualityLevel)
{
    TOwned<THygienicRoomType> type = MakeOwned<THygienicRoomType>();
    EXPECT_FALSE(type->GetPersistent());
    // A new type with nothing entered is not valid. One sanitary value or the human bio flag is
    // enough, and the grip is set back to 0 before the flag is tried so that each is tested alone.
    EXPECT_FALSE(type->ValidData());
    type->SetGrip(1);
    EXPECT_TRUE(type->ValidData());
    type->SetGrip(0);
    type->SetHumanBio(true);
    EXPECT_TRUE(type->ValidData());

    using E = TQualityHygenicConnectionErrorType;
    // Hygienic levels 4 and 5 are satisfied by an equal quality level and give an error one below
    // it. Level 2 is not: quality 2 gives a notice and 3 is needed. Quality -1, the lowest level
    // of a profile with none set, passes at hygienic level 0 and gives a notice at 1.
    const struct {
        std::int32_t Hygienic, Quality;
        E Expected;
    } cases[] = {{2, 2, E::qhcNotice}, {2, 3, E::qhcNone}, {4, 3, E::qhcError}, {4, 4, E::qhcNone},
                 {5, 4, E::qhcError},  {5, 5, E::qhcNone}, {0, -1, E::qhcNone}, {1, -1, E::qhcNotice}};
    for (const auto &c : cases) {
        type->SetHygienicLevel(c.Hygienic);
        EXPECT_EQ(type->QualityHygenicConnectionError(c.Quality), c.Expected) << c.Hygienic << "/" << c.Quality;
    }
}

} // namespace
} // namespace kv::test
