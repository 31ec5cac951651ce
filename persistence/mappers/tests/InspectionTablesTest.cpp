// The inspection tables on SQLite and on the server: a scheme's plans with their references by user
// ID, a plan's inspections with every stored column, an inspection's sampled rooms with their
// levels, record keys and their export into another customer, and a made inspection with all it
// holds found again in a new session.

#include "persistence/mappers/SampleLevelProxy.h"
#include "persistence/mappers/tests/DeclarationCheck.h"
#include "persistence/mappers/tests/PgMapperDatabase.h"

#include "domain/helpers/RandomEngine.h"
#include "domain/levels/Levels.h"
#include "domain/planning/Personnel.h"
#include "domain/quality/AdditionalRequirements.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/LevelImages.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/NIRImpurities.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/quality/SampleCalcs.h"
#include "domain/quality/SampleHygienics.h"
#include "domain/quality/SampleLevels.h"
#include "domain/quality/SampleNIRs.h"
#include "domain/quality/SampleScales.h"
#include "domain/quality/SamplingPlans.h"
#include "domain/quality/SamplingSchemes.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/ServiceInfos.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <type_traits>

namespace kv::test {
namespace {

class InspectionTablesTest : public testing::TestWithParam<TStoreFlavour> {
protected:
    InspectionTablesTest()
    {
        top = MakeOwned<TLevelList>();
        top->SetLoaded(true);
        customer = addCustomer("C1");
    }
    ~InspectionTablesTest() override
    {
        top->SetPersistent(false);
        top.reset();
    }
    void SetUp() override { KV_SKIP_WITHOUT_SERVER(GetParam()); }

    TCustomer *addCustomer(const char *UserID)
    {
        auto *c = static_cast<TCustomer *>(top->Add(TLevelType::ltCustomer));
        c->SetUserID(QLatin1String(UserID));
        db.List->Update(nullptr);
        return c;
    }
    // Building B1, floor F1 and the rooms R1 and R2 below Customer.
    std::pair<TLevel *, TLevel *> rooms(TCustomer *Customer)
    {
        TLevel *building = Customer->GetLevelList()->Add(TLevelType::ltBuilding);
        building->SetUserID(QStringLiteral("B1"));
        TLevel *floor = building->GetLevelList()->Add(TLevelType::ltFloor);
        floor->SetUserID(QStringLiteral("F1"));
        TLevel *r1 = floor->GetLevelList()->Add(TLevelType::ltRoom);
        r1->SetUserID(QStringLiteral("R1"));
        TLevel *r2 = floor->GetLevelList()->Add(TLevelType::ltRoom);
        r2->SetUserID(QStringLiteral("R2"));
        db.List->Update(nullptr);
        return {r1, r2};
    }
    template <typename C> C *make(TBaseObject *Owner = nullptr) { return db.Make<C>(Owner); }
    template <typename C> C *load(std::int32_t OID) { return db.Load<C>(OID); }
    QVariant row(const char *Table, const char *Key, std::int32_t Value, const char *Column)
    {
        return db.RowValue(Table, Key, Value, Column);
    }
    // Scheme S1 of Customer with a plan P1 and an inspection I1 in it.
    TInspection *inspection(TCustomer *Customer)
    {
        auto *scheme = make<TSamplingScheme>(Customer);
        scheme->SetUserID(QStringLiteral("S1"));
        auto *plan = make<TSamplingPlan>(scheme);
        plan->SetUserID(QStringLiteral("P1"));
        auto *i = make<TInspection>(plan);
        i->SetUserID(QStringLiteral("I1"));
        i->SetStartDate(46000.5);
        db.List->Update(nullptr);
        return i;
    }

    std::unique_ptr<TMapperStore> store = MakeMapperStore(GetParam());
    TMapperStore &db = *store;
    TOwned<TLevelList> top;
    TCustomer *customer = nullptr;
};

TEST_P(InspectionTablesTest, TablesAreDeclaredInTheirColumnOrder)
{
    ExpectDeclarations(db, {{&TSamplingPlan::StaticClassInfo(), "SamplingPlan", false,
                             {"ID", "AC", "PR", "CR", "AQL", "PlanMode", "QualityProfileID", "RC", "UserID", "Name",
                              "SamplingSchemeIDX", "LevelCount", "InspectorID", "UniqueID", "HygienicRoomTypeID",
                              "HygienicLevel", "CreateDateTime", "ChangeDateTime", "UsedSampleSizeType", "AC2", "RC2",
                              "GroupObjectID", "HistoricalStatus"}},
                            {&TInspection::StaticClassInfo(), "Inspection", false,
                             {"ID", "State", "StartDate", "Inspected", "SampleCount", "GaEqLevel", "SpEqLevel",
                              "GaWaLevel", "SpWaLevel", "GaFlLevel", "SpFlLevel", "GaLoLevel", "SpLoLevel", "Name",
                              "UserID", "SamplingPlanState", "SamplingPlanIDX", "UniqueID", "FileName",
                              "GenerateDateTime", "LevelCount", "AcceptanceNo", "RejectionNo", "SyncPathType",
                              "SyncReferenceName", "AcceptanceNoRound2", "RejectionNoRound2",
                              "DisableInfluenceINSTA800", "DisableInfluenceHygienic", "DisableInfluenceAddReq",
                              "Comment", "InspStates", "FileDateTime", "FinalizationDateTime",
                              "ExportedResultDateTime", "PrintedResultDateTime", "ActionHistory", "DirectoryCode",
                              "DisableInfluenceNIR", "Prop_StatisticalVersion", "Prop_AreaTypeSetID",
                              "Prop_AreaTypeSetName", "Prop_PlanTypeID", "Prop_PlanTypeName"}}});
    const TAttributeList &levels = db.MapperOf(TSampleLevel::StaticClassInfo()).Attributes();
    ASSERT_EQ(levels.GetCount(), 100);
    for (const auto &[at, name] : {std::pair{0, "IDX"}, {5, "State"}, {10, "ExtraLevel"}, {12, "Previous"},
                                   {17, "HygPatientLightIDX"}, {26, "HygOtherTechInstIDX"}, {32, "SampleNIRIDX"},
                                   {34, "Prop_AreaTypeID"}, {60, "Conn_DepartmentAID"}, {79, "Conn_DepartmentJName"},
                                   {80, "Res_INSTA"}, {99, "Req_INSTACeilingGrp2"}})
        EXPECT_EQ(levels.GetItem(at)->Name(), QLatin1String(name));
    EXPECT_EQ(db.MapperOf(TInspection::StaticClassInfo()).Get_SQL_SP_VersionStr(), QStringLiteral("_Vx03"));
    EXPECT_EQ(db.MapperOf(TSampleLevel::StaticClassInfo()).Get_SQL_SP_VersionStr(), QStringLiteral("_Vx02"));
    EXPECT_EQ(db.MapperOf(TInspection::StaticClassInfo()).GetUserIDName(), QStringLiteral("StartDate"));
    EXPECT_EQ(db.MapperOf(TSampleLevel::StaticClassInfo()).GetUserIDName(), QStringLiteral("UserIndex"));
    EXPECT_EQ(db.MapperOf(TSamplingPlan::StaticClassInfo()).GetUserIDName(), QStringLiteral("UserID"));
}

TEST_P(InspectionTablesTest, APlanKeepsItsNumbersAndNamesItsReferencesByUserID)
{
    auto *set = make<TBasisSet>();
    set->SetUserID(QStringLiteral("BS"));
    db.List->Update(nullptr);
    auto *profile = make<TQualityProfile>(set);
    profile->SetUserID(QStringLiteral("Q1"));
    auto *person = make<TPersonnel>();
    person->SetInits(QStringLiteral("AB"));
    auto *scheme = make<TSamplingScheme>(customer);
    scheme->SetUserID(QStringLiteral("S1"));
    scheme->SetSplittingType(TSampleSplittingType::ssplSupervisors);
    db.List->Update(nullptr);
    auto *p = make<TSamplingPlan>(scheme);
    p->SetUserID(QStringLiteral("P1"));
    p->SetText(QStringLiteral("Offices"));
    p->SetStoredAC(2);
    p->SetStoredRC(3);
    p->SetStoredAC2(4);
    p->SetStoredRC2(5);
    p->SetPR(0.25);
    p->SetCR(0.5);
    p->SetAQL(6.5);
    p->SetPlanMode(TPlanMode::pmTightened);
    p->SetUsedSampleSizeType(TSampleSizeType::ssSingleSample);
    p->SetHistoricalStatus(QStringLiteral("old"));
    ASSERT_TRUE(p->SetXQualityProfile(profile));
    ASSERT_TRUE(p->SetHygienicLevel(3));
    ASSERT_TRUE(p->SetGroupingObject(person));
    p->SetLevelCountEx(40);
    p->SetInspector(person);
    p->SetUniqueID(QStringLiteral("U-P1"));
    p->SetCreateDateTime(45000.25);
    auto *bare = make<TSamplingPlan>(scheme);
    bare->SetUserID(QStringLiteral("P2"));
    db.List->Update(nullptr);
    const std::int32_t oid = p->GetOID(), bareOID = bare->GetOID();
    const TDateTime changed = p->GetChangeDateTime();
    ASSERT_GT(oid, 0);
    EXPECT_EQ(db.Value("SamplingPlan", "ID", "\"UserID\" = ?", {"P1"}).toInt(), oid) << "the OID is the new ID";
    EXPECT_EQ(row("SamplingPlan", "ID", oid, "QualityProfileID").toString(), QStringLiteral("Q1"));
    EXPECT_EQ(row("SamplingPlan", "ID", oid, "InspectorID").toString(), QStringLiteral("AB"));
    EXPECT_EQ(row("SamplingPlan", "ID", oid, "GroupObjectID").toString(), QStringLiteral("AB"));
    EXPECT_EQ(row("SamplingPlan", "ID", oid, "SamplingSchemeIDX").toInt(), scheme->GetOID());
    for (const char *empty : {"QualityProfileID", "InspectorID", "HygienicRoomTypeID", "GroupObjectID"})
        EXPECT_TRUE(row("SamplingPlan", "ID", bareOID, empty).toString().isEmpty()) << empty;
    const std::int32_t schemeOID = scheme->GetOID();
    db.Reload();

    auto *back = load<TSamplingPlan>(oid);
    EXPECT_EQ(back->GetUserID(), QStringLiteral("P1"));
    EXPECT_EQ(back->GetText(), QStringLiteral("Offices"));
    EXPECT_EQ(back->GetStoredAC(), 2);
    EXPECT_EQ(back->GetStoredRC(), 3);
    EXPECT_EQ(back->GetStoredAC2(), 4);
    EXPECT_EQ(back->GetStoredRC2(), 5);
    EXPECT_DOUBLE_EQ(back->GetPR(), 0.25);
    EXPECT_DOUBLE_EQ(back->GetCR(), 0.5);
    EXPECT_DOUBLE_EQ(back->GetAQL(), 6.5);
    EXPECT_EQ(back->GetPlanMode(), TPlanMode::pmTightened);
    EXPECT_EQ(back->GetUsedSampleSizeType(), TSampleSizeType::ssSingleSample);
    EXPECT_EQ(back->GetLevelCountEx(), 40);
    EXPECT_EQ(back->GetHistoricalStatus(), QStringLiteral("old"));
    EXPECT_EQ(back->GetHygienicLevel(), 3);
    EXPECT_EQ(back->GetUniqueID(), QStringLiteral("U-P1"));
    EXPECT_DOUBLE_EQ(back->GetCreateDateTime(), 45000.25);
    EXPECT_DOUBLE_EQ(back->GetChangeDateTime(), changed);
    ASSERT_NE(back->OwnerRef(), nullptr);
    EXPECT_EQ(back->OwnerRef()->GetOID(), schemeOID);
    ASSERT_NE(back->GetXQualityProfile(), nullptr);
    EXPECT_EQ(back->GetXQualityProfile()->GetUserID(), QStringLiteral("Q1"));
    ASSERT_NE(back->GetInspector(), nullptr);
    EXPECT_EQ(back->GetInspector()->GetUserID(), QStringLiteral("AB"));
    EXPECT_EQ(back->GetPlanGroupingID(), QStringLiteral("AB"));
    auto *bareBack = load<TSamplingPlan>(bareOID);
    // An empty reference loads as the class's placeholder without user ID.
    EXPECT_TRUE(!bareBack->GetXQualityProfile() || bareBack->GetXQualityProfile()->GetUserID().isEmpty());
    EXPECT_TRUE(!bareBack->GetHygienicRoomType() || bareBack->GetHygienicRoomType()->GetUserID().isEmpty());
    EXPECT_EQ(bareBack->GetInspector(), nullptr);
}

TEST_P(InspectionTablesTest, AnInspectionKeepsEveryStoredColumnAndAnImportedOneIsNew)
{
    TInspection *i = inspection(customer);
    i->SetSampleState(TInspectionState::sRejected);
    i->SetInspected(true);
    i->SetSampleCount(13);
    for (int c = 0; c < 8; ++c)
        i->ProfileLevelCopies()[std::size_t(c)] = c + 1;
    i->SetText(QStringLiteral("First round"));
    i->SetActivePlanMode(TPlanMode::pmReduced);
    i->SetUniqueID(QStringLiteral("U-I1"));
    i->SetFileNamez(QStringLiteral("/sync/I1.xml"));
    i->SetGenerateDateTime(46001.25);
    i->SetLevelCountEx(80);
    i->SetAcceptanceNo(1);
    i->SetRejectionNo(2);
    i->SetAcceptanceNoRound2(3);
    i->SetRejectionNoRound2(4);
    i->SetSyncPathType(TSyncPathType::sptZVRCloud);
    i->SetSyncReferenceName(QStringLiteral("tablet 4"));
    i->SetDisableInfluenceINSTA800(true);
    i->SetDisableInfluenceAddReq(true);
    i->SetDisableInfluenceNIR(true);
    i->SetComment(QStringLiteral("north wing"));
    TInspectionWorkStates states;
    states.Include(TInspectionWorkState::iwsPrintedResult);
    states.Include(TInspectionWorkState::iwsHiddenInspection);
    i->SetInspStates(states);
    i->SetFileDateTime(46002);
    i->SetFinalizationDateTime(46003);
    i->SetExportedResultDateTime(46004);
    i->SetPrintedResultDateTime(46005);
    i->SetDirectoryCode(QStringLiteral("D7"));
    i->SetProp_StatisticalVersion(2);
    i->SetProp_AreaTypeSetID(QStringLiteral("AT"));
    i->SetProp_AreaTypeSetName(QStringLiteral("Area types"));
    i->SetProp_PlanTypeID(3);
    i->SetProp_PlanTypeName(QStringLiteral("Plan 3"));
    i->SetActionHistory(QStringLiteral("made\r\nsent"));
    db.List->Update(nullptr);
    const std::int32_t oid = i->GetOID(), planOID = i->OwnerRef()->GetOID();
    ASSERT_GT(oid, 0);
    EXPECT_EQ(db.Value("Inspection", "ID", "\"UserID\" = ?", {"I1"}).toInt(), oid) << "the OID is the new ID";
    EXPECT_EQ(row("Inspection", "ID", oid, "SamplingPlanIDX").toInt(), planOID);
    EXPECT_EQ(row("Inspection", "ID", oid, "State").toInt(), int(TInspectionState::sRejected));
    EXPECT_EQ(row("Inspection", "ID", oid, "SpLoLevel").toInt(), 8);
    db.Reload();

    auto *back = load<TInspection>(oid);
    EXPECT_DOUBLE_EQ(back->GetStartDate(), 46000.5);
    EXPECT_EQ(back->GetSampleState(), TInspectionState::sRejected);
    EXPECT_TRUE(back->GetInspected());
    EXPECT_EQ(back->GetSampleCount(), 13);
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(back->ProfileLevelCopies()[std::size_t(c)], c + 1) << c;
    EXPECT_EQ(back->GetUserID(), QStringLiteral("I1"));
    EXPECT_EQ(back->GetText(), QStringLiteral("First round"));
    EXPECT_EQ(back->GetActivePlanMode(), TPlanMode::pmReduced);
    EXPECT_EQ(back->GetUniqueID(), QStringLiteral("U-I1"));
    EXPECT_EQ(back->GetFileNamez(), QStringLiteral("/sync/I1.xml"));
    EXPECT_DOUBLE_EQ(back->GetGenerateDateTime(), 46001.25);
    EXPECT_EQ(back->GetLevelCountEx(), 80);
    EXPECT_EQ(back->GetAcceptanceNo(), 1);
    EXPECT_EQ(back->GetRejectionNo(), 2);
    EXPECT_EQ(back->GetAcceptanceNoRound2(), 3);
    EXPECT_EQ(back->GetRejectionNoRound2(), 4);
    EXPECT_EQ(back->GetSyncPathType(), TSyncPathType::sptZVRCloud);
    EXPECT_EQ(back->GetSyncReferenceName(), QStringLiteral("tablet 4"));
    EXPECT_TRUE(back->GetDisableInfluenceINSTA800());
    EXPECT_FALSE(back->GetDisableInfluenceHygienic());
    EXPECT_TRUE(back->GetDisableInfluenceAddReq());
    EXPECT_TRUE(back->GetDisableInfluenceNIR());
    EXPECT_EQ(back->GetComment(), QStringLiteral("north wing"));
    EXPECT_EQ(back->GetInspStates(), states);
    EXPECT_DOUBLE_EQ(back->GetFileDateTime(), 46002);
    EXPECT_DOUBLE_EQ(back->GetFinalizationDateTime(), 46003);
    EXPECT_DOUBLE_EQ(back->GetExportedResultDateTime(), 46004);
    EXPECT_DOUBLE_EQ(back->GetPrintedResultDateTime(), 46005);
    EXPECT_EQ(back->GetDirectoryCode(), QStringLiteral("D7"));
    EXPECT_EQ(back->GetProp_StatisticalVersion(), 2);
    EXPECT_EQ(back->GetProp_AreaTypeSetID(), QStringLiteral("AT"));
    EXPECT_EQ(back->GetProp_AreaTypeSetName(), QStringLiteral("Area types"));
    EXPECT_EQ(back->GetProp_PlanTypeID(), 3);
    EXPECT_EQ(back->GetProp_PlanTypeName(), QStringLiteral("Plan 3"));
    EXPECT_EQ(back->GetActionHistory(), QStringLiteral("made\r\nsent"));

    // An inspection read from object text is a new one, whatever key its line carries.
    TProxyObject &mapper = db.MapperOf(TInspection::StaticClassInfo());
    const QString line = mapper.ExportObject(back);
    auto *plan = load<TSamplingPlan>(planOID);
    auto *imported = make<TInspection>(plan);
    mapper.ImportObject(imported, line.section(QLatin1Char(' '), 1));
    db.List->Update(imported);
    db.List->Update(nullptr);
    EXPECT_GT(imported->GetOID(), 0);
    EXPECT_NE(imported->GetOID(), oid);
    EXPECT_EQ(row("Inspection", "ID", imported->GetOID(), "Name").toString(), QStringLiteral("First round"));
    EXPECT_EQ(db.Count("Inspection"), 2);
}

TEST_P(InspectionTablesTest, ASampledRoomKeepsItsLevelsRecordKeysAndPublishedValues)
{
    auto [r1, r2] = rooms(customer);
    TInspection *i = inspection(customer);
    auto *own = make<TSampleLevel>(i);
    own->SetLevel(r1);
    own->SetExtraLevel(r1);
    own->SetSampleState(TInspectionState::sRejected);
    own->SetArea(12.5);
    own->SetUserNumber(QStringLiteral("101"));
    own->SetInspectionDate(46000);
    own->SetInspectedDate(46000.5);
    own->SetText(QStringLiteral("Office"));
    own->SetUserID(QStringLiteral("R1"));
    own->SetComment(QStringLiteral("door stuck"));
    own->SetSortIndex(7);
    own->SetSampleRound(1);
    own->SetQualityProfileUserID(QStringLiteral("Q1"));
    own->SetQualityProfileText(QStringLiteral("Offices"));
    own->SetProp_AreaTypeID(QStringLiteral("AT1"));
    own->SetConn_DepartmentJName(QStringLiteral("Dept J"));
    own->SetRes_NIR(true);
    own->SetReq_INSTACeilingGrp2(3);
    auto *wall = make<TSampleScale>();
    wall->SetDustEasy(4);
    own->SetWallLevel(wall);
    auto *grip = make<THygGrip>();
    grip->SetHumanBio(2);
    own->SetHygGrip(grip);
    auto *nir = make<TSampleNIRPrimary>();
    nir->SetNIRInfoTextPrimary(QStringLiteral("wash"));
    own->SetSampleNIRPrimary(nir);
    auto *other = make<TSampleLevel>(i);
    other->SetLevel(r1);
    other->SetExtraLevel(r2);
    other->SetUserID(QStringLiteral("R1"));
    auto *none = make<TSampleLevel>(i);
    none->SetUserID(QStringLiteral("X"));
    db.List->Update(nullptr);
    const std::int32_t ownOID = own->GetOID(), otherOID = other->GetOID(), noneOID = none->GetOID();
    const std::int32_t wallOID = wall->GetOID(), gripOID = grip->GetOID(), nirOID = nir->GetOID();
    const std::int32_t r1OID = r1->GetOID(), r2OID = r2->GetOID(), inspectionOID = i->GetOID();
    ASSERT_GT(wallOID, 0);
    EXPECT_EQ(row("SampleLevel", "IDX", ownOID, "WallScaleIDX").toInt(), wallOID) << "the record's key is copied in";
    EXPECT_EQ(row("SampleLevel", "IDX", ownOID, "HygGripIDX").toInt(), gripOID);
    EXPECT_EQ(row("SampleLevel", "IDX", ownOID, "SampleNIRIDX").toInt(), nirOID);
    EXPECT_EQ(row("SampleLevel", "IDX", ownOID, "InventoryScaleIDX").toInt(), 0) << "a missing record leaves it empty";
    EXPECT_EQ(row("SampleLevel", "IDX", ownOID, "ExtraLevel").toInt(), -1) << "its own level is no extra level";
    EXPECT_EQ(row("SampleLevel", "IDX", otherOID, "ExtraLevel").toInt(), r2OID);
    EXPECT_EQ(row("SampleLevel", "IDX", noneOID, "LevelIDX").toInt(), -1);
    EXPECT_EQ(row("SampleLevel", "IDX", ownOID, "Previous").toInt(), inspectionOID);
    EXPECT_EQ(row("SampleLevel", "IDX", ownOID, "UserIndex").toString(), QStringLiteral("R1"));
    db.Reload();

    auto *back = load<TSampleLevel>(ownOID);
    EXPECT_EQ(back->GetStoredSampleState(), TInspectionState::sRejected);
    EXPECT_DOUBLE_EQ(back->GetArea(), 12.5);
    EXPECT_EQ(back->GetUserNumber(), QStringLiteral("101"));
    EXPECT_DOUBLE_EQ(back->GetInspectionDate(), 46000);
    EXPECT_DOUBLE_EQ(back->GetInspectedDate(), 46000.5);
    EXPECT_EQ(back->GetText(), QStringLiteral("Office"));
    EXPECT_EQ(back->GetUserID(), QStringLiteral("R1"));
    EXPECT_EQ(back->GetComment(), QStringLiteral("door stuck"));
    EXPECT_EQ(back->GetSortIndex(), 7);
    EXPECT_EQ(back->GetSampleRound(), 1);
    EXPECT_EQ(back->GetQualityProfileUserID(), QStringLiteral("Q1"));
    EXPECT_EQ(back->GetQualityProfileText(), QStringLiteral("Offices"));
    EXPECT_EQ(back->GetProp_AreaTypeID(), QStringLiteral("AT1"));
    EXPECT_EQ(back->GetConn_DepartmentJName(), QStringLiteral("Dept J"));
    EXPECT_TRUE(back->GetRes_NIR());
    EXPECT_FALSE(back->GetRes_INSTA());
    EXPECT_EQ(back->GetReq_INSTACeilingGrp2(), 3);
    EXPECT_EQ(back->GetLevel()->GetOID(), r1OID);
    EXPECT_FALSE(back->ExtraLevelSet());
    EXPECT_EQ(back->GetWallLevel()->GetOID(), wallOID);
    EXPECT_EQ(back->GetWallLevel()->GetDustEasy(), 4);
    EXPECT_EQ(back->GetHygGrip()->GetOID(), gripOID);
    EXPECT_EQ(back->GetHygGrip()->GetHumanBio(), 2);
    EXPECT_EQ(back->GetSampleNIRPrimary()->GetNIRInfoTextPrimary(), QStringLiteral("wash"));
    EXPECT_TRUE(back->GetEquipmentLevel()->GetEmptyInstance() || back->GetEquipmentLevel()->GetOID() <= 0);
    EXPECT_EQ(load<TSampleLevel>(otherOID)->GetExtraLevel()->GetOID(), r2OID);
    auto *noneBack = load<TSampleLevel>(noneOID);
    EXPECT_LE(noneBack->GetLevel()->GetOID(), 0) << "no level loads as the private placeholder";
    EXPECT_EQ(db.MapperOf(TLevel::StaticClassInfo()).FindSubject(-1), nullptr);
}

TEST_P(InspectionTablesTest, AnExportedRoomFindsItsLevelsInTheImportingCustomer)
{
    auto [r1, r2] = rooms(customer);
    TInspection *i = inspection(customer);
    auto *room = make<TSampleLevel>(i);
    room->SetLevel(r1);
    room->SetExtraLevel(r2);
    auto *wall = make<TSampleScale>();
    wall->SetDustEasy(4);
    room->SetWallLevel(wall);
    db.List->Update(nullptr);
    auto &mapper = static_cast<TSampleLevelProxy &>(db.MapperOf(TSampleLevel::StaticClassInfo()));
    const QString line = mapper.ExportObject(room).section(QLatin1Char(' '), 1);
    EXPECT_TRUE(line.contains(QStringLiteral("\"L1: ") + r1->UniqUserID() + QLatin1Char('"'))) << line.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral("\"L2: ") + r2->UniqUserID() + QLatin1Char('"')));
    EXPECT_EQ(r1->UniqUserID().section(QLatin1Char(':'), 0, 2), QStringLiteral("R1:F1:B1"));
    QString key;
    mapper.ExtractValue(line, QStringLiteral("WallScaleIDX"), key);
    EXPECT_EQ(key.toInt(), 0) << "an exported room carries no record keys";

    TCustomer *second = addCustomer("C2");
    auto [s1, s2] = rooms(second);
    EXPECT_EQ(mapper.ReplaceUserID(QStringLiteral("L1"), line, *second), s1->UniqUserID());
    TInspection *target = inspection(second);
    auto *imported = make<TSampleLevel>(target);
    mapper.ImportObject(imported, line);
    EXPECT_EQ(imported->GetLevel(), s1);
    EXPECT_EQ(imported->GetExtraLevel(), s2);

    // A path the customer lacks names no level.
    QString foreign = line;
    foreign.replace(QStringLiteral("\"L1: R1:"), QStringLiteral("\"L1: R9:"));
    auto *lost = make<TSampleLevel>(target);
    mapper.ImportObject(lost, foreign);
    EXPECT_FALSE(lost->GetLevel() == s1 || lost->GetLevel() == r1);
    EXPECT_EQ(lost->GetExtraLevel(), s2);
}

// In a new session a room's NIR record finds its profile by user ID among the inspection's copies
// as the stored copy, registered but not read: saving the record for another value must keep the
// profile's user ID in its row.
TEST_P(InspectionTablesTest, ARoomsNIRRecordFindsItsProfileAgainAfterASaveInANewSession)
{
    TLevel *r1 = rooms(customer).first;
    TInspection *i = inspection(customer);
    auto *profile = make<TQC_NIRHygieneProfile>(i);
    profile->SetUserID(QStringLiteral("H1"));
    auto *room = make<TSampleLevel>(i);
    room->SetLevel(r1);
    room->SetUserID(QStringLiteral("R1"));
    auto *nir = make<TSampleNIRPrimary>();
    room->SetSampleNIRPrimary(nir);
    nir->SetNIRProfile(TNIRHygieneProfileType::nptPrimary, profile);
    db.List->Update(nullptr);
    const std::int32_t inspectionOID = i->GetOID(), nirOID = nir->GetOID(), profileOID = profile->GetOID();
    ASSERT_GT(nirOID, 0);
    ASSERT_EQ(row("SampleNIR", "IDX", nirOID, "NIRProfilePrimary").toString(), QStringLiteral("H1"));
    ASSERT_EQ(row("SampleLevel", "IDX", room->GetOID(), "SampleNIRIDX").toInt(), nirOID);

    // The room's record as the inspection's results reach it in a new session (on the server
    // through the bulk load of the inspection's rooms).
    const auto storedRecord = [&]() -> TSampleNIR * {
        db.Reopen();
        TSampleLevelList *rooms = load<TInspection>(inspectionOID)->GetSampleLevelList();
        return rooms->GetCount() == 1 ? rooms->GetItems(0)->GetSampleNIRPrimary() : nullptr;
    };
    TSampleNIR *back = storedRecord();
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->GetOID(), nirOID);
    TBaseObject *found = back->GetNIRProfile(TNIRHygieneProfileType::nptPrimary);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetOID(), profileOID) << "resolved to the stored copy";
    back->SetNIRInfoTextPrimary(QStringLiteral("wash"));
    db.List->Update(nullptr);
    EXPECT_EQ(row("SampleNIR", "IDX", nirOID, "NIRInfoTextPrimary").toString(), QStringLiteral("wash"));
    EXPECT_EQ(row("SampleNIR", "IDX", nirOID, "NIRProfilePrimary").toString(), QStringLiteral("H1"));

    TSampleNIR *again = storedRecord();
    ASSERT_NE(again, nullptr);
    TBaseObject *foundAgain = again->GetNIRProfile(TNIRHygieneProfileType::nptPrimary);
    ASSERT_NE(foundAgain, nullptr);
    EXPECT_EQ(foundAgain->GetOID(), profileOID);
    EXPECT_EQ(foundAgain->GetUserID(), QStringLiteral("H1"));
    EXPECT_EQ(again->GetNIRInfoTextPrimary(), QStringLiteral("wash"));
}

// What a loaded room holds: its published values, state, levels and records (keys and a value each).
std::map<QString, QString> snapshot(TSampleLevel &Room)
{
    std::map<QString, QString> v;
    for (const TPropInfo *p : TSampleLevel::StaticClassInfo().Properties())
        if (!p->ReadOnly() && p->Kind != TTypeKind::tkClass)
            v[p->Name] = p->Get(Room).toString();
    const auto key = [](const TBaseObject *O) { return O && O->GetOID() > 0 ? O->GetOID() : -1; };
    v[QStringLiteral("~State")] = QString::number(int(Room.GetStoredSampleState()));
    v[QStringLiteral("~Level")] = QString::number(key(Room.GetLevel()));
    v[QStringLiteral("~ExtraLevel")] = QString::number(Room.ExtraLevelSet() ? key(Room.GetExtraLevel()) : -1);
    for (int s = 0; s < TSampleLevel::SurfaceCount; ++s) {
        TSampleScale *scale = Room.GetScale(TSampleLevel::TSurface(s));
        v[QStringLiteral("~Scale%1").arg(s)] = key(scale) > 0 ? QStringLiteral("%1/%2").arg(key(scale)).arg(scale->GetDustEasy())
                                                             : QStringLiteral("none");
    }
    for (int k = 0; k < TSampleLevel::HygieneKindCount; ++k) {
        TSampleHygienic *h = Room.GetHygiene(TSampleLevel::THygieneKind(k));
        v[QStringLiteral("~Hyg%1").arg(k)] = key(h) > 0 ? QStringLiteral("%1/%2").arg(key(h)).arg(h->GetHumanBio())
                                                       : QStringLiteral("none");
    }
    TSampleNIR *nir = Room.GetSampleNIRPrimary();
    v[QStringLiteral("~NIR")] = key(nir) > 0 ? QStringLiteral("%1/%2").arg(key(nir)).arg(nir->GetNIRInfoTextPrimary())
                                            : QStringLiteral("none");
    return v;
}

// The keys whose values differ, with both values; empty when the two are equal.
std::string differences(const std::map<QString, QString> &A, const std::map<QString, QString> &B)
{
    std::string out;
    for (const auto &[key, value] : A)
        if (auto it = B.find(key); it == B.end() || it->second != value)
            out += (key + QLatin1Char('=') + value + QStringLiteral(" vs ") + (it == B.end() ? QStringLiteral("-") : it->second) +
                    QStringLiteral("; ")).toStdString();
    if (A.size() != B.size())
        out += "sizes differ";
    return out;
}

TEST_P(InspectionTablesTest, AnInspectionsRoomListEqualsItsRoomsLoadedOneByOne)
{
    auto [r1, r2] = rooms(customer);
    TInspection *i = inspection(customer);
    std::vector<std::int32_t> oids;
    for (int n = 0; n < 3; ++n) {
        auto *room = make<TSampleLevel>(i);
        room->SetUserID(QStringLiteral("S%1").arg(n));
        room->SetText(QStringLiteral("Sample %1").arg(n));
        room->SetSampleState(n == 1 ? TInspectionState::sRejected : TInspectionState::sAccepted);
        room->SetConn_WorkPlanID(QStringLiteral("WP%1").arg(n));
        room->SetRes_INSTAWallGrp1(n);
        if (n < 2)
            room->SetLevel(n == 0 ? r1 : r2);
        if (n == 1)
            room->SetExtraLevel(r1);
        if (n != 2) {
            auto *scale = make<TSampleScale>();
            scale->SetDustEasy(n + 3);
            room->SetScale(n == 0 ? TSampleLevel::sfWall : TSampleLevel::sfLoft, scale);
        }
        if (n == 0) {
            auto *bedside = make<THygBedside>();
            bedside->SetHumanBio(5);
            room->SetHygBedside(bedside);
            auto *nir = make<TSampleNIRPrimary>();
            nir->SetNIRInfoTextPrimary(QStringLiteral("dry"));
            room->SetSampleNIRPrimary(nir);
        }
        db.List->Update(nullptr);
        oids.push_back(room->GetOID());
    }
    const std::int32_t planOID = i->OwnerRef()->GetOID(), r1OID = r1->GetOID();

    db.ReloadAsOpened();
    std::vector<std::map<QString, QString>> oneByOne;
    for (std::int32_t oid : oids)
        oneByOne.push_back(snapshot(*load<TSampleLevel>(oid)));
    db.ReloadAsOpened();
    // On the server the list comes in three bulk selects, on SQLite through the list's mapper.
    TInspectionList *inspections = load<TSamplingPlan>(planOID)->GetInspectionList();
    ASSERT_EQ(inspections->GetCount(), 1);
    TSampleLevelList *list = inspections->GetItems(0)->GetSampleLevelList();
    ASSERT_EQ(list->GetCount(), 3);
    // The bulk load builds the scale records from its own select; the mapper leaves them to be
    // read when used.
    auto *first = static_cast<TSampleLevel *>(list->GetItem(0));
    EXPECT_EQ(first->GetWallLevel()->GetLoaded(), GetParam() == TStoreFlavour::postgres);
    for (int n = 0; n < 3; ++n) {
        auto *room = static_cast<TSampleLevel *>(list->GetItem(n));
        EXPECT_EQ(room->GetOID(), oids[std::size_t(n)]);
        EXPECT_EQ(differences(snapshot(*room), oneByOne[std::size_t(n)]), std::string()) << n;
    }
    EXPECT_EQ(oneByOne[0].at(QStringLiteral("~Hyg1")).section(QLatin1Char('/'), 1), QStringLiteral("5"));
    EXPECT_EQ(oneByOne[1].at(QStringLiteral("~ExtraLevel")).toInt(), r1OID);
    EXPECT_EQ(oneByOne[0].at(QStringLiteral("~Level")).toInt(), r1OID);
}

// An inspection reached by its key alone in a new session (nothing of its plan, scheme or customer
// read before) brings the same rooms as one reached through its plan.
TEST_P(InspectionTablesTest, AnInspectionLoadedByItsKeyInANewSessionBringsItsRooms)
{
    auto [r1, r2] = rooms(customer);
    TInspection *i = inspection(customer);
    std::vector<std::int32_t> oids;
    for (int n = 0; n < 3; ++n) {
        auto *room = make<TSampleLevel>(i);
        room->SetUserID(QStringLiteral("S%1").arg(n));
        room->SetText(QStringLiteral("Sample %1").arg(n));
        room->SetLevel(n == 1 ? r2 : r1);
        auto *wall = make<TSampleScale>();
        wall->SetDustEasy(n + 1);
        room->SetWallLevel(wall);
        auto *grip = make<THygGrip>();
        grip->SetHumanBio(n + 2);
        room->SetHygGrip(grip);
        auto *nir = make<TSampleNIRPrimary>();
        nir->SetNIRInfoTextPrimary(QStringLiteral("nir %1").arg(n));
        room->SetSampleNIRPrimary(nir);
        db.List->Update(nullptr);
        oids.push_back(room->GetOID());
    }
    const std::int32_t inspectionOID = i->GetOID(), planOID = i->OwnerRef()->GetOID();

    db.Reopen();
    std::vector<std::map<QString, QString>> throughPlan;
    {
        TInspectionList *inspections = load<TSamplingPlan>(planOID)->GetInspectionList();
        ASSERT_EQ(inspections->GetCount(), 1);
        TSampleLevelList *list = inspections->GetItems(0)->GetSampleLevelList();
        for (int n = 0; n < list->GetCount(); ++n)
            throughPlan.push_back(snapshot(*list->GetItems(n)));
    }
    ASSERT_EQ(throughPlan.size(), oids.size());

    db.Reopen();
    TSampleLevelList *list = load<TInspection>(inspectionOID)->GetSampleLevelList();
    ASSERT_EQ(list->GetCount(), 3);
    for (int n = 0; n < 3; ++n) {
        TSampleLevel *room = list->GetItems(n);
        EXPECT_EQ(room->GetOID(), oids[std::size_t(n)]);
        EXPECT_EQ(room->GetText(), QStringLiteral("Sample %1").arg(n));
        EXPECT_EQ(room->GetWallLevel()->GetDustEasy(), n + 1);
        EXPECT_EQ(room->GetHygGrip()->GetHumanBio(), n + 2);
        EXPECT_EQ(room->GetSampleNIRPrimary()->GetNIRInfoTextPrimary(), QStringLiteral("nir %1").arg(n));
        EXPECT_EQ(differences(snapshot(*room), throughPlan[std::size_t(n)]), std::string()) << n;
    }
    EXPECT_EQ(list->GetItems(1)->GetLevel()->GetUserID(), QStringLiteral("R2"));
}

// The stored values of Object: each writable published value that is not an object, by name.
std::map<QString, QString> published(const TObject &Object)
{
    std::map<QString, QString> v;
    for (const TPropInfo *p : Object.ClassType()->Properties())
        if (!p->ReadOnly() && p->Kind != TTypeKind::tkClass)
            v[p->Name] = p->Get(Object).toString();
    return v;
}

// What a customer's one scheme holds down to the sampled rooms, by kind and key: the scheme, the
// levels in its bowl, its plans, their inspections with their strata and their copy of the NIR
// catalogue, and each sampled room with its records, levels, answers, inspected risk points and
// the photos of its level. Keyed so that the order a list is read in does not count.
using TSampling = std::map<QString, std::map<QString, QString>>;
QString keyOf(const char *Kind, const TBaseObject *O)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(Kind)).arg(O->GetOID());
}
// Each item of List by its key, with its published values and whatever Add puts beside them.
template <typename Fn = void (*)(TBaseObject &, std::map<QString, QString> &)>
void addItems(TSampling &Out, const char *Kind, TBaseList *List, const QString &Owner, Fn Add = nullptr)
{
    for (int n = 0; List && n < List->GetCount(); ++n) {
        TBaseObject *item = List->GetItem(n);
        std::map<QString, QString> &v = Out[keyOf(Kind, item)] = published(*item);
        v[QStringLiteral("~Owner")] = Owner;
        if constexpr (!std::is_pointer_v<Fn>)
            Add(*item, v);
        else if (Add)
            Add(*item, v);
    }
}
TSampling sampling(TCustomer &Customer)
{
    TSampling out;
    TSamplingSchemeList *schemes = Customer.GetSamplingSchemeList();
    if (schemes->GetCount() != 1)
        return out;
    auto *scheme = static_cast<TSamplingScheme *>(schemes->GetItem(0));
    out[keyOf("scheme", scheme)] = published(*scheme);
    TSchemeLevelList *bowl = scheme->GetAvailableRoomListBowl();
    for (int k = 0; k < bowl->GetCount(); ++k)
        out[QStringLiteral("bowl")][QString::number(bowl->GetLevel(k)->GetOID())] =
            bowl->GetLevel(k)->GetUserID() + (bowl->GetLoadAll(k) ? QStringLiteral(":True") : QStringLiteral(":False"));
    for (int n = 0; n < scheme->GetSamplingPlanList()->GetCount(); ++n) {
        TSamplingPlan *plan = scheme->GetSamplingPlanList()->GetSamplingPlan(n);
        out[keyOf("plan", plan)] = published(*plan);
        for (int i = 0; i < plan->GetInspectionList()->GetCount(); ++i) {
            TInspection *inspection = plan->GetInspectionList()->GetItems(i);
            const QString owner = QString::number(inspection->GetOID());
            out[keyOf("inspection", inspection)] = published(*inspection);
            addItems(out, "stratum", inspection->GetStrataDataList(), owner);
            addItems(out, "impurity copy", inspection->GetNIRImpurityList(), owner);
            addItems(out, "risk point copy", inspection->GetNIRRiscPointList(), owner);
            TQC_NIRHygieneProfileList *profiles = inspection->GetNIRHygieneProfileList();
            addItems(out, "profile copy", profiles, owner, [&out](TBaseObject &O, std::map<QString, QString> &V) {
                auto &profile = static_cast<TQC_NIRHygieneProfile &>(O);
                for (int m = 1; m <= TNIRHygieneProfile::ImpurityCount; ++m)
                    V[QStringLiteral("~Impurity%1").arg(m)] = profile.ImpurityID(m);
                addItems(out, "relation copy", profile.GetRiscPointList(), QString::number(O.GetOID()),
                         [](TBaseObject &R, std::map<QString, QString> &W) {
                             TBaseObject *point = static_cast<TNIRProfileRel &>(R).GetNIRRiscPoint();
                             W[QStringLiteral("~RiscPoint")] = point ? point->GetUserID() : QStringLiteral("none");
                         });
            });
            TSampleLevelList *sample = inspection->GetSampleLevelList();
            for (int r = 0; r < sample->GetCount(); ++r) {
                TSampleLevel *room = sample->GetItems(r);
                const QString roomKey = QString::number(room->GetOID());
                std::map<QString, QString> &v = out[keyOf("room", room)] = snapshot(*room);
                v[QStringLiteral("~LevelUserID")] = room->GetLevel()->GetUserID();
                v[QStringLiteral("~Inspection")] = owner;
                // The record's profiles: which copy each names and whether it is this inspection's.
                for (TSampleNIR *nir : {room->GetSampleNIRPrimary(), room->GetSampleNIRExtra()})
                    for (auto type : {TNIRHygieneProfileType::nptPrimary, TNIRHygieneProfileType::nptSecondary}) {
                        TBaseObject *profile = nir->GetNIRProfile(type);
                        v[QStringLiteral("~%1 profile %2").arg(nir->ClassName()).arg(int(type))] =
                            !profile || profile->GetEmptyInstance()
                                ? QStringLiteral("none")
                                : QStringLiteral("%1 %2 %3").arg(profile->GetUserID()).arg(profile->GetOID())
                                      .arg(profile->GetOwner() == inspection ? QStringLiteral("own") : QStringLiteral("other"));
                    }
                addItems(out, "answer", room->GetAddReqInspectionList(), roomKey);
                addItems(out, "inspected risk point", room->GetInspectedNIRRiscPointList(), roomKey);
                addItems(out, "image", room->GetLevel()->GetLevelImageList(), room->GetLevel()->GetUserID(),
                         [room](TBaseObject &I, std::map<QString, QString> &W) {
                             const TBaseObject *taken = static_cast<TLevelImage &>(I).GetSampleLevel();
                             W[QStringLiteral("~SampleLevel")] = !taken ? QStringLiteral("none")
                                                                 : taken == room ? QStringLiteral("this room")
                                                                                 : QString::number(taken->GetOID());
                         });
            }
        }
    }
    return out;
}

// How many entries of each kind (the word before a key's number).
std::map<std::string, int> kinds(const TSampling &Sampling)
{
    std::map<std::string, int> n;
    for (const auto &entry : Sampling)
        ++n[entry.first.section(QLatin1Char(' '), 0, -2).toStdString()];
    return n;
}

TEST_P(InspectionTablesTest, AMadeInspectionIsFoundAgainInANewSession)
{
    RegisterSampleCalc();
    TRandomEngine::Instance().Seed(2026);
    // The customer's basis set: its quality profile and its NIR catalogue (an impurity, a risk
    // point, a hygiene profile rating the point), which a NIR inspection copies.
    auto *set = make<TBasisSet>();
    set->SetUserID(QStringLiteral("BS"));
    db.List->Update(nullptr);
    auto *quality = make<TQualityProfile>(set);
    quality->SetUserID(QStringLiteral("Q1"));
    auto *impurity = static_cast<TNIRImpurity *>(set->GetNIRImpurityList()->Add());
    impurity->SetUserID(QStringLiteral("I1"));
    impurity->SetText(QStringLiteral("Dust"));
    impurity->SetShortName(QStringLiteral("D"));
    auto *point = static_cast<TNIRRiscPoint *>(set->GetNIRRiscPointList()->Add());
    point->SetUserID(QStringLiteral("Door"));
    point->SetText(QStringLiteral("Door handle"));
    auto *hygiene = static_cast<TNIRHygieneProfile *>(set->GetNIRHygieneProfileList()->Add());
    hygiene->SetUserID(QStringLiteral("H1"));
    hygiene->SetText(QStringLiteral("Wards"));
    hygiene->SetImpurity1(impurity);
    auto *rating = static_cast<TNIRProfileRel *>(hygiene->GetRiscPointList()->Add());
    rating->SetUserID(QStringLiteral("Door"));
    rating->SetNIRRiscPoint(point);
    rating->SetImpurity1Max(2);
    auto *question = static_cast<TAdditionalRequirement *>(set->GetAdditionalRequirementList()->Add());
    question->SetUserID(QStringLiteral("A1"));
    question->SetText(QStringLiteral("Doors closed"));
    question->SetQuestionType(TAddReqQuestionType::arqYesNo);
    customer->SetBasisSet(set);
    db.List->Update(nullptr);

    TLevel *building = customer->GetLevelList()->Add(TLevelType::ltBuilding);
    building->SetUserID(QStringLiteral("B1"));
    TLevel *floor = building->GetLevelList()->Add(TLevelType::ltFloor);
    floor->SetUserID(QStringLiteral("F1"));
    for (int n = 1; n <= 30; ++n) {
        TLevel *room = floor->GetLevelList()->Add(TLevelType::ltRoom);
        room->SetUserID(QStringLiteral("R%1").arg(n));
        room->SetText(QStringLiteral("Room %1").arg(n));
        room->SetAreaNetto(10 + n);
        room->GetServiceInfo()->SetQualityProfile(quality);
        room->SetNIRProfilePrimary(hygiene);
    }
    db.List->Update(nullptr);
    // Every level listed, the building's entry also standing for every room below it: read back,
    // the entry lists none of them twice.
    auto *scheme = make<TSamplingScheme>(customer);
    scheme->SetUserID(QStringLiteral("S1"));
    scheme->SetSplittingType(TSampleSplittingType::ssplJOINT);
    scheme->SetSampleSizeType(TSampleSizeType::ssSingleSample);
    scheme->SetNIRInspection(true);
    scheme->SetAddReqInspection(true);
    scheme->AddAllAvailableRoomsToBowl();
    db.List->Update(nullptr);
    TSchemeLevelList *bowl = scheme->GetAvailableRoomListBowl();
    for (int k = 0; k < bowl->GetCount(); ++k)
        if (bowl->GetLevel(k) == building)
            bowl->SetLoadAll(k, true);
    db.List->Update(nullptr);
    ASSERT_TRUE(scheme->NewMakeSamplingPlans());
    ASSERT_EQ(scheme->GetSamplingPlanList()->GetCount(), 1);
    TSamplingPlan *plan = scheme->GetSamplingPlanList()->GetSamplingPlan(0);
    plan->SetAQL(2.5);
    auto *spare = static_cast<TSamplingPlan *>(scheme->GetSamplingPlanList()->Add());
    spare->SetUserID(QStringLiteral("P2"));
    spare->SetText(QStringLiteral("Spare"));
    spare->SetAQL(4.0);
    TInspection *inspection = plan->SetInspection(EncodeDate(2026, 5, 4));
    db.List->Update(nullptr);
    ASSERT_TRUE(inspection->MakeInspection(true)) << inspection->GetActionHistory().toStdString();
    TSampleLevelList *drawn = inspection->GetSampleLevelList();
    ASSERT_GE(drawn->GetCount(), 3);
    ASSERT_EQ(inspection->GetNIRHygieneProfileList()->GetCount(), 1) << "the catalogue is copied";
    // A copy carries no relations of its own; the one given here is the copy's.
    auto *copyRating = static_cast<TQC_NIRProfileRel *>(
        inspection->GetNIRHygieneProfileList()->GetItems(0)->GetRiscPointList()->Add());
    copyRating->SetUserID(QStringLiteral("Door"));
    copyRating->SetImpurity1Max(1);
    // Results on three of the drawn rooms: counts, a hygiene finding, an answer, an inspected risk
    // point and a photo of the first room's level taken on that room.
    TSampleLevel *first = drawn->GetItems(0), *second = drawn->GetItems(1), *third = drawn->GetItems(2);
    first->GetWallLevel()->SetDustEasy(3);
    second->GetFloorLevel()->SetBigSpotsEasy(2);
    second->SetComment(QStringLiteral("door stuck"));
    auto *grip = make<THygGrip>();
    grip->SetHumanBio(4);
    third->SetHygGrip(grip);
    third->GetSampleNIRPrimary()->SetUsedNIRProfile(TNIRHygieneProfileType::nptPrimary);
    third->GetSampleNIRPrimary()->SetRejected(true);
    for (TSampleLevel *room : {first, second}) {
        auto *answer = static_cast<TAdditionalRequirementInspection *>(room->GetAddReqInspectionList()->Add());
        answer->SetUserID(QStringLiteral("A1"));
        answer->CopyAttrFromAddReq(question);
        answer->SetResultValue(room == first ? 1 : 0);
        answer->SetSampleLotNo(QStringLiteral("LOT-%1").arg(room->GetOID()));
    }
    auto *scored = static_cast<TInspectedNIRRiscPoint *>(third->GetInspectedNIRRiscPointList()->Add());
    scored->SetUserID(QStringLiteral("Door"));
    scored->SetImpurity1Max(2);
    scored->SetImpurity1Result(3);
    for (int n = 0; n < 2; ++n) {
        auto *stratum = static_cast<TStrataData *>(inspection->GetStrataDataList()->Add());
        stratum->SetStrataID(QStringLiteral("Q%1").arg(n + 1));
        stratum->SetStrataName(QStringLiteral("Stratum %1").arg(n + 1));
        stratum->SetSpacesInStrata(10 + n);
        stratum->SetCalculatedQuota(1.5 + n);
        stratum->SetNeededQuotaAmount(2 + n);
        stratum->SetPickedQuotaAmount(1 + n);
    }
    auto *photo = static_cast<TLevelImage *>(first->GetLevel()->GetLevelImageList()->Add());
    photo->SetImageLink(QStringLiteral("wall_1767225600000.jpg"));
    photo->SetSampleLevel(first);
    db.List->Update(nullptr);
    const QString photoKey = keyOf("image", photo);
    const std::int32_t firstRoom = first->GetOID(), secondRoom = second->GetOID(), thirdRoom = third->GetOID();
    const std::int32_t customerOID = customer->GetOID();
    const TSampling before = sampling(*customer);
    const std::map<std::string, int> expected{{"scheme", 1},        {"plan", 2},          {"inspection", 1},
                                              {"room", drawn->GetCount()}, {"stratum", 2},   {"impurity copy", 1},
                                              {"risk point copy", 1}, {"profile copy", 1},  {"relation copy", 1},
                                              {"answer", 2},        {"inspected risk point", 1}, {"image", 1},
                                              {"", 1}};
    ASSERT_EQ(kinds(before), expected);
    // The building, the floor and the rooms.
    ASSERT_EQ(before.at(QStringLiteral("bowl")).size(), std::size_t(32));
    ASSERT_EQ(before.at(QStringLiteral("bowl")).at(QString::number(building->GetOID())), QStringLiteral("B1:True"));
    ASSERT_EQ(before.at(QStringLiteral("room %1").arg(thirdRoom)).at(QStringLiteral("~TSampleNIRPrimary profile 1")).section(QLatin1Char(' '), 0, 0),
              QStringLiteral("H1"));

    db.Reopen();
    auto *back = dynamic_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(customerOID));
    ASSERT_NE(back, nullptr);
    const TSampling after = sampling(*back);
    for (const auto &[key, values] : before) {
        const auto found = after.find(key);
        ASSERT_NE(found, after.end()) << key.toStdString();
        EXPECT_EQ(differences(found->second, values), std::string()) << key.toStdString();
    }
    EXPECT_EQ(kinds(after), expected);
    // The entered results are in the rooms' own records, stored with their keys.
    const auto room = [&](std::int32_t OID) { return after.at(QStringLiteral("room %1").arg(OID)); };
    EXPECT_EQ(room(firstRoom).at(QStringLiteral("~Scale1")).section(QLatin1Char('/'), 1), QStringLiteral("3"));
    EXPECT_EQ(room(secondRoom).at(QStringLiteral("Comment")), QStringLiteral("door stuck"));
    EXPECT_GT(room(secondRoom).at(QStringLiteral("~Scale0")).section(QLatin1Char('/'), 0, 0).toInt(), 0);
    EXPECT_EQ(room(thirdRoom).at(QStringLiteral("~Hyg5")).section(QLatin1Char('/'), 1), QStringLiteral("4"));
    EXPECT_TRUE(room(thirdRoom).at(QStringLiteral("~TSampleNIRPrimary profile 1")).endsWith(QStringLiteral(" own")));
    EXPECT_EQ(after.at(photoKey).at(QStringLiteral("~SampleLevel")), QStringLiteral("this room"));
}

// A planner reopens the database, opens the customer in the tree and then its scheme: the
// building's entry brings the rooms below it that have a quality profile, read on demand from
// their service records.
TEST_P(InspectionTablesTest, ALoadAllEntryExpandsInANewSessionOpenedThroughTheTree)
{
    auto *set = make<TBasisSet>();
    set->SetUserID(QStringLiteral("BS"));
    db.List->Update(nullptr);
    auto *quality = make<TQualityProfile>(set);
    quality->SetUserID(QStringLiteral("Q1"));
    customer->SetBasisSet(set);
    db.List->Update(nullptr);
    const auto [r1, r2] = rooms(customer);
    TLevel *floor = r1->GetParentLevel();
    TLevel *bare = floor->GetLevelList()->Add(TLevelType::ltRoom);
    bare->SetUserID(QStringLiteral("R3"));
    for (TLevel *room : {r1, r2})
        room->GetServiceInfo()->SetQualityProfile(quality);
    db.List->Update(nullptr);
    auto *scheme = make<TSamplingScheme>(customer);
    scheme->SetUserID(QStringLiteral("S1"));
    scheme->GetAvailableRoomListBowl()->Add(floor->GetParentLevel(), false);
    scheme->GetAvailableRoomListBowl()->SetLoadAll(0, true);
    db.List->Update(nullptr);
    ASSERT_EQ(db.Count(QStringLiteral("SamplingSchemeLevel")), 1);

    db.Reopen();
    db.ReloadAsOpened();
    TBaseList *tree = TPDList::GetInstance()->GetLevelList();
    TCustomer *opened = nullptr;
    for (int i = 0; i < tree->GetCount(); ++i)
        if (tree->GetItem(i)->GetUserID() == QStringLiteral("C1"))
            opened = dynamic_cast<TCustomer *>(tree->GetItem(i));
    ASSERT_NE(opened, nullptr);
    ASSERT_EQ(opened->GetSamplingSchemeList()->GetCount(), 1);
    TSchemeLevelList *bowl =
        static_cast<TSamplingScheme *>(opened->GetSamplingSchemeList()->GetItem(0))->GetAvailableRoomListBowl();
    QStringList listed;
    for (int k = 0; k < bowl->GetCount(); ++k)
        listed << bowl->GetLevel(k)->GetUserID() + (bowl->GetLoadAll(k) ? QStringLiteral(":True") : QStringLiteral(":False"));
    listed.sort();
    EXPECT_EQ(listed.join(u' ').toStdString(), "B1:True R1:False R2:False");
}

INSTANTIATE_TEST_SUITE_P(Flavours, InspectionTablesTest, testing::Values(TStoreFlavour::sqlite, TStoreFlavour::postgres),
                         StoreFlavourName);

} // namespace
} // namespace kv::test
