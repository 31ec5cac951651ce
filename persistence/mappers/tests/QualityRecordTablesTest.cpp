// The quality-inspection record tables on SQLite and on the server: additional requirements and
// their answers, inspected risk points, the NIR catalogue in its two twins, and the scale, hygiene
// and NIR records of a sampled room.

#include "persistence/mappers/tests/DeclarationCheck.h"
#include "persistence/mappers/tests/PgMapperDatabase.h"

#include "domain/quality/AdditionalRequirements.h"
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/SampleHygienics.h"
#include "domain/quality/SampleNIRs.h"
#include "domain/quality/SampleScales.h"
#include "domain/timestandards/BasisSet.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// Writes quality-inspection records through the mappers and checks them from two sides: the raw
// column values in the table, and the objects loaded again from it. The tests of stored data
// follow one path: build records with make, write the pending ones with db.List->Update, note
// their OIDs, look at columns through row, reset the session with Reload or Reopen, then load by
// OID and compare. The OIDs are copied before the reset because they are what leads back to the
// records afterwards. The first test covers the table declarations alone, with no rows. The suite
// runs on both store flavours.
class QualityRecordTablesTest : public testing::TestWithParam<TStoreFlavour> {
protected:
    void SetUp() override { KV_SKIP_WITHOUT_SERVER(GetParam()); }

    // Without an Owner the record stands alone. Several tests use that on purpose, to pin what the
    // owner column holds in such a row (-1 in the tables checked here).
    template <typename C> C *make(TBaseObject *Owner = nullptr) { return db.Make<C>(Owner); }
    template <typename C> C *load(std::int32_t OID) { return db.Load<C>(OID); }
    // Reads the column straight from the table, past the loaded objects, so a wrong write cannot
    // be hidden by a matching wrong read. The key column is fixed to IDX, so a table keyed
    // otherwise cannot be read through it.
    QVariant row(const char *Table, std::int32_t IDX, const char *Column) { return db.RowValue(Table, "IDX", IDX, Column); }
    // The set is saved before it is returned, so it already has its stored OID when a test
    // compares that OID with a child's SetID column.
    TBasisSet *basisSet()
    {
        auto *set = make<TBasisSet>();
        set->SetUserID(QStringLiteral("BS"));
        db.List->Update(nullptr);
        return set;
    }

    // Must stay declared before db: members are initialised in declaration order, and db binds to
    // the object this pointer owns. GetParam can be used here because the parameter is set before
    // the fixture is constructed.
    std::unique_ptr<TMapperStore> store = MakeMapperStore(GetParam());
    TMapperStore &db = *store;
};

TEST_P(QualityRecordTablesTest, TablesAreDeclaredInTheirColumnOrder)
{
    // Twelve columns that the requirement and its answer share, in the same order. They are listed
    // once, so a change to the shared block is checked against both tables.
    const std::vector<const char *> settings{
        "QuestionType", "MinValue", "MaxValue", "AcceptanceValueMin", "AcceptanceValueMax", "AcceptanceOutside",
        "Checkpoints", "RejectionCheckPoints", "CheckpointsAsAcceptance", "RejectionPoint", "RejectionType",
        "ImpactType"};
    // Head is taken by value, so each call extends its own copy and leaves settings as it was for
    // the next table. For AddReq this gives 6 leading columns, the 12 shared ones at positions 6
    // to 17, and 4 at the end, 22 in all.
    auto with = [](std::vector<const char *> Head, const std::vector<const char *> &Middle,
                   std::initializer_list<const char *> Tail) {
        Head.insert(Head.end(), Middle.begin(), Middle.end());
        Head.insert(Head.end(), Tail);
        return Head;
    };
    // The order of the names counts as well as the names. Watch the position of SetID: it is
    // second in AddReq but last in the impurity, risk point and hygiene profile tables. The twins
    // repeat the same columns under a table name that starts with QC, so a column added to one
    // twin's declaration has to be judged for the other too.
    ExpectDeclarations(
        db, {{&TAdditionalRequirement::StaticClassInfo(), "AddReq", false,
              with({"IDX", "SetID", "ID", "Name", "Comment", "UniqueID"}, settings,
                   {"Decimals", "EnableSampleTaking", "AutoFillOut", "DefaultValue"})},
             {&TAdditionalRequirementInspection::StaticClassInfo(), "AddReqInsp", false,
              with({"IDX", "OwnerIDX", "ID", "Name", "Comment", "UniqueID"}, settings,
                   {"ResultValue", "ResultStatus", "SampleLotNo", "Decimals"})},
             {&TInspectedNIRRiscPoint::StaticClassInfo(), "SampleLevelInspNIR", false,
              {"IDX", "OwnerIDX", "ID", "Name", "UniqueID", "Impurity1Max", "Impurity2Max", "Impurity3Max",
               "Impurity4Max", "Impurity5Max", "Impurity1Result", "Impurity2Result", "Impurity3Result",
               "Impurity4Result", "Impurity5Result"}},
             {&TNIRImpurity::StaticClassInfo(), "NIRImpurity", false, {"IDX", "ID", "Name", "ShortName", "Comment", "SetID"}},
             {&TQC_NIRImpurity::StaticClassInfo(), "QCNIRImpurity", false,
              {"IDX", "ID", "Name", "ShortName", "Comment", "SetID"}},
             {&TNIRRiscPoint::StaticClassInfo(), "NIRRiscPoint", false, {"IDX", "ID", "Name", "Comment", "SetID"}},
             {&TQC_NIRRiscPoint::StaticClassInfo(), "QCNIRRiscPoint", false, {"IDX", "ID", "Name", "Comment", "SetID"}},
             {&TNIRHygieneProfile::StaticClassInfo(), "NIRHygieneProfile", false,
              {"IDX", "ID", "Name", "Comment", "Impurity1", "Impurity2", "Impurity3", "Impurity4", "Impurity5", "SetID"}},
             {&TQC_NIRHygieneProfile::StaticClassInfo(), "QCNIRHygieneProfile", false,
              {"IDX", "ID", "Name", "Comment", "Impurity1", "Impurity2", "Impurity3", "Impurity4", "Impurity5", "SetID"}},
             {&TNIRProfileRel::StaticClassInfo(), "NIRProfileRel", false,
              {"IDX", "OwnerIDX", "UserID", "Impurity1Max", "Impurity2Max", "Impurity3Max", "Impurity4Max",
               "Impurity5Max"}},
             {&TQC_NIRProfileRel::StaticClassInfo(), "QCNIRProfileRel", false,
              {"IDX", "OwnerIDX", "UserID", "Impurity1Max", "Impurity2Max", "Impurity3Max", "Impurity4Max",
               "Impurity5Max"}},
             {&TSampleScale::StaticClassInfo(), "SampleScale", false,
              {"IDX", "GarbageHard", "GarbageEasy", "DustEasy", "BigSpotsHard", "DustHard", "SmallSpotsHard",
               "BigSpotsEasy", "SmallSpotsEasy", "BigSpotsLevel", "GreesLevel", "RequiredBigSpotsLevel",
               "RequiredGreesLevel"}},
             {&TSampleNIRExtra::StaticClassInfo(), "SampleNIR", false,
              {"IDX", "Rejected", "NIRProfilePrimary", "NIRProfileSecondary", "NIRProfileTertiary", "UsedNIRProfile",
               "NIRInfoTextPrimary", "NIRInfoTextSecondary", "NIRInfoTextTertiary", "InspectedNIRProfileID",
               "InspectedNIRProfileName"}}});
    // The hygiene kinds are separate classes with separate mappers, yet they share one table. The
    // loop therefore checks the table name per kind, and prints the class name on a mismatch to
    // tell which kind went wrong.
    for (const TClassInfo *kind : TSampleHygienic::KindClasses()) {
        TProxyObject &m = db.MapperOf(*kind);
        EXPECT_EQ(m.GetTableName(), QStringLiteral("SampleHygienic")) << kind->ClassName.toStdString();
        // Index 8 is the ninth column, counted from zero. The column name is shorter than the
        // property it holds, which the round-trip test sets through
        // SetWasteLooseDirtHardlyVisible.
        EXPECT_EQ(m.Attributes().GetItem(8)->Name(), QStringLiteral("WasteLooseDirtHardlyVis"));
    }
    // Equal columns do not mean equal mappers: the two profile twins differ in this option, so one
    // declaration cannot simply be copied over the other.
    EXPECT_TRUE(db.MapperOf(TQC_NIRHygieneProfile::StaticClassInfo()).HasOption(TProxyOption::poAllAttribute));
    EXPECT_FALSE(db.MapperOf(TNIRHygieneProfile::StaticClassInfo()).HasOption(TProxyOption::poAllAttribute));
    EXPECT_TRUE(db.MapperOf(TNIRProfileRel::StaticClassInfo()).HasOption(TProxyOption::poAllAttribute));
    // The user ID sits in a column called UserID for a relation but in ID for a requirement.
    // Look-ups by user ID depend on the mapper naming the right one.
    EXPECT_EQ(db.MapperOf(TNIRProfileRel::StaticClassInfo()).GetUserIDName(), QStringLiteral("UserID"));
    EXPECT_EQ(db.MapperOf(TAdditionalRequirement::StaticClassInfo()).GetUserIDName(), QStringLiteral("ID"));
}

TEST_P(QualityRecordTablesTest, RequirementsAndAnswersKeepTheirSettings)
{
    TBasisSet *set = basisSet();
    // Created with the set as owner, which is what later fills SetID and brings OwnerRef back
    // after loading.
    auto *q = make<TAdditionalRequirement>(set);
    q->SetUserID(QStringLiteral("Q1"));
    q->SetText(QStringLiteral("Doors closed"));
    q->SetQuestionType(TAddReqQuestionType::arqYesNo);
    // A negative value, to show that the sign survives the column and the load.
    q->SetDecimals(-1);
    // The line break inside the text has to come back unchanged as carriage return plus line feed.
    q->SetCheckpoints(QStringLiteral("a\r\nb"));
    q->SetImpactType(TAddReqImpactType::ariWarning);
    q->SetDefaultValue(1);
    q->SetAutoFillOut(true);
    // Taken before the save so that the loaded requirement can be compared with it: the ID must be
    // the stored one, not one generated anew on loading.
    const QString unique = q->GetUniqueID();
    auto *answer = make<TAdditionalRequirementInspection>();
    answer->SetUserID(QStringLiteral("Q1"));
    // Copies the question's settings into the answer while the question is still unsaved. The
    // answer never gets a question type of its own in this test, so arqYesNo after the reload
    // proves that the copied settings were stored in the answer's row.
    answer->CopyAttrFromAddReq(q);
    answer->SetResultValue(1);
    answer->SetResultStatus(TAddReqResultStatus::arrsEnteredAfterAwaiting);
    answer->SetSampleLotNo(QStringLiteral("LOT-7"));
    auto *point = make<TInspectedNIRRiscPoint>();
    point->SetUserID(QStringLiteral("Door"));
    point->SetImpurity3Result(4);
    // The negative maximum goes with the active check at the end of this test: with -2 stored,
    // impurity 3 still counts as active.
    point->SetImpurity3Max(-2);
    db.List->Update(nullptr);
    const std::int32_t qOID = q->GetOID(), aOID = answer->GetOID(), pOID = point->GetOID(), setOID = set->GetOID();
    // Pins the stored number of arqYesNo. Reordering the enumeration would change the meaning of
    // existing rows, and this line would then fail.
    EXPECT_EQ(row("AddReq", qOID, "QuestionType").toInt(), 3);
    EXPECT_EQ(row("AddReq", qOID, "Decimals").toInt(), -1);
    EXPECT_EQ(row("AddReq", qOID, "SetID").toInt(), setOID);
    // The answer was made without an owner, which is written as -1. On loading that becomes a null
    // owner again rather than a search for a record numbered -1.
    EXPECT_EQ(row("AddReqInsp", aOID, "OwnerIDX").toInt(), -1);
    EXPECT_EQ(row("SampleLevelInspNIR", pOID, "Impurity3Result").toInt(), 4);
    db.Reload();

    auto *q2 = load<TAdditionalRequirement>(qOID);
    EXPECT_EQ(q2->GetUserID(), QStringLiteral("Q1"));
    EXPECT_EQ(q2->GetText(), QStringLiteral("Doors closed"));
    EXPECT_EQ(q2->GetQuestionType(), TAddReqQuestionType::arqYesNo);
    EXPECT_EQ(q2->GetDecimals(), -1);
    EXPECT_EQ(q2->GetCheckpoints(), QStringLiteral("a\r\nb"));
    EXPECT_EQ(q2->GetImpactType(), TAddReqImpactType::ariWarning);
    EXPECT_TRUE(q2->GetAutoFillOut());
    EXPECT_EQ(q2->GetDefaultValue(), 1.0);
    EXPECT_EQ(q2->GetUniqueID(), unique);
    // Fatal on purpose, since the next line dereferences the owner.
    ASSERT_NE(q2->OwnerRef(), nullptr);
    EXPECT_EQ(q2->OwnerRef()->GetOID(), setOID);
    auto *a2 = load<TAdditionalRequirementInspection>(aOID);
    EXPECT_EQ(a2->GetOwner(), nullptr);
    EXPECT_EQ(a2->GetQuestionType(), TAddReqQuestionType::arqYesNo);
    EXPECT_EQ(a2->GetResultStatus(), TAddReqResultStatus::arrsEnteredAfterAwaiting);
    EXPECT_EQ(a2->GetSampleLotNo(), QStringLiteral("LOT-7"));
    // The outcome has no column among those declared for AddReqInsp, so it is worked out from the
    // loaded fields: here a yes/no question with result 1 and a warning impact gives
    // arrAcceptedWarning.
    EXPECT_EQ(a2->GetStatusAsInt(), TAddReqResult::arrAcceptedWarning);
    auto *p2 = load<TInspectedNIRRiscPoint>(pOID);
    EXPECT_EQ(p2->GetUserID(), QStringLiteral("Door"));
    EXPECT_EQ(p2->GetImpurity3Result(), 4);
    EXPECT_EQ(p2->GetImpurity3Max(), -2);
    EXPECT_TRUE(p2->GetImpurity3Active());
}

TEST_P(QualityRecordTablesTest, TheExactClassChoosesTheNIRTable)
{
    TBasisSet *set = basisSet();
    // The profile and its QC twin below both get the user ID P1, so the table they land in is what
    // tells them apart.
    auto *library = make<TNIRHygieneProfile>(set);
    library->SetUserID(QStringLiteral("P1"));
    // Slots 1 and 3 are filled by user ID alone; no impurity I1 or I3 is created in this test. The
    // gap at slot 2 shows that a filled slot keeps its number and does not move up.
    library->LoadImpurityID(1, QStringLiteral("I1"));
    library->LoadImpurityID(3, QStringLiteral("I3"));
    library->SetText(QStringLiteral("Wards"));
    auto *relation = make<TNIRProfileRel>(library);
    relation->LoadRiscPointID(QStringLiteral("Door"));
    relation->SetImpurity2Max(3);
    auto *copy = make<TQC_NIRHygieneProfile>();
    copy->SetUserID(QStringLiteral("P1"));
    // Its owner has not been saved yet and has no row key at this point. Both are written by the
    // one Update below, and the relation's OwnerIDX must end up with the key the profile received
    // there.
    auto *copyRelation = make<TQC_NIRProfileRel>(copy);
    copyRelation->LoadRiscPointID(QStringLiteral("Bed"));
    copyRelation->SetImpurity1Max(1);
    // This impurity and the risk point after it have no set, so their SetID columns must hold -1.
    auto *impurity = make<TNIRImpurity>();
    impurity->SetUserID(QStringLiteral("I0"));
    auto *point = make<TQC_NIRRiscPoint>();
    point->SetUserID(QStringLiteral("R0"));
    db.List->Update(nullptr);
    const std::int32_t libraryOID = library->GetOID(), relationOID = relation->GetOID(), copyOID = copy->GetOID(),
                       copyRelationOID = copyRelation->GetOID();
    EXPECT_EQ(row("NIRHygieneProfile", libraryOID, "ID").toString(), QStringLiteral("P1"));
    EXPECT_EQ(row("QCNIRHygieneProfile", copyOID, "ID").toString(), QStringLiteral("P1"));
    EXPECT_EQ(row("QCNIRProfileRel", copyRelationOID, "UserID").toString(), QStringLiteral("Bed"));
    EXPECT_EQ(row("QCNIRProfileRel", copyRelationOID, "OwnerIDX").toInt(), copyOID);
    EXPECT_EQ(row("NIRProfileRel", relationOID, "OwnerIDX").toInt(), libraryOID);
    // Converting to a string and testing for empty accepts a NULL as well as an empty text, so the
    // check does not depend on which of the two is stored.
    for (const char *empty : {"Impurity2", "Impurity4", "Impurity5"})
        EXPECT_TRUE(row("NIRHygieneProfile", libraryOID, empty).toString().isEmpty()) << empty;
    EXPECT_EQ(row("NIRImpurity", impurity->GetOID(), "SetID").toInt(), -1);
    EXPECT_EQ(row("QCNIRRiscPoint", point->GetOID(), "SetID").toInt(), -1);
    db.Reload();

    auto *back = load<TNIRHygieneProfile>(libraryOID);
    EXPECT_EQ(back->GetText(), QStringLiteral("Wards"));
    EXPECT_EQ(back->ImpurityID(1), QStringLiteral("I1"));
    EXPECT_EQ(back->ImpurityID(3), QStringLiteral("I3"));
    for (int n : {2, 4, 5})
        EXPECT_TRUE(back->ImpurityID(n).isEmpty()) << n;
    auto *relationBack = load<TNIRProfileRel>(relationOID);
    EXPECT_EQ(relationBack->GetImpurity2Max(), 3);
    // No risk point called Door is created in this test, yet the reference is not null: it leads
    // to an object that carries the user ID from the relation's row.
    ASSERT_NE(relationBack->RiscPointRef(), nullptr);
    EXPECT_EQ(relationBack->RiscPointRef()->GetUserIDEx(), QStringLiteral("Door"));
    EXPECT_NE(dynamic_cast<TQC_NIRHygieneProfile *>(load<TQC_NIRHygieneProfile>(copyOID)), nullptr);
}

TEST_P(QualityRecordTablesTest, SampleRecordsRoundTrip)
{
    auto *scale = make<TSampleScale>();
    scale->SetGarbageEasy(1);
    scale->SetDustHard(5);
    // The three values on the easy and hard sides differ from one another, so columns swapped in
    // the mapper would show up. DustEasy is left unset and must load as 0.
    scale->SetBigSpotsEasy(12);
    scale->SetRequiredGreesLevel(4);
    // One of the hygiene kinds; its row is expected in the shared SampleHygienic table, not in one
    // named after the class.
    auto *grip = make<THygGrip>();
    grip->SetRejected(true);
    grip->SetHygienicLevelAcceptance(3);
    grip->SetWasteLooseDirtHardlyVisible(7);
    auto *nir = make<TSampleNIRExtra>();
    // Sets the link by user ID, with no profile P1 stored in this test. The secondary slot stays
    // unset: its column must be empty and its reference null after loading.
    nir->LoadNIRProfileID(TNIRHygieneProfileType::nptPrimary, QStringLiteral("P1"));
    nir->SetUsedNIRProfile(TNIRHygieneProfileType::nptPrimary);
    nir->SetNIRInfoTextPrimary(QStringLiteral("wash twice"));
    nir->SetRejected(true);
    db.List->Update(nullptr);
    const std::int32_t scaleOID = scale->GetOID(), gripOID = grip->GetOID(), nirOID = nir->GetOID();
    // The computed levels are written for other readers; a stored level does not reach the record.
    db.Execute(QStringLiteral("UPDATE \"SampleScale\" SET \"GreesLevel\" = 5, \"BigSpotsLevel\" = 4 WHERE \"IDX\" = ?"),
            {scaleOID});
    EXPECT_EQ(row("SampleHygienic", gripOID, "WasteLooseDirtHardlyVis").toInt(), 7);
    EXPECT_TRUE(row("SampleNIR", nirOID, "NIRProfileSecondary").toString().isEmpty());
    db.Reload();

    auto *s = load<TSampleScale>(scaleOID);
    EXPECT_EQ(s->GetGarbageEasy(), 1);
    EXPECT_EQ(s->GetDustHard(), 5);
    EXPECT_EQ(s->GetBigSpotsEasy(), 12);
    EXPECT_EQ(s->GetDustEasy(), 0);
    EXPECT_EQ(s->GetRequiredGreesLevel(), 4);
    auto *g = load<THygGrip>(gripOID);
    EXPECT_TRUE(g->GetRejected());
    EXPECT_EQ(g->GetHygienicLevelAcceptance(), 3);
    EXPECT_EQ(g->GetWasteLooseDirtHardlyVisible(), 7);
    auto *n = load<TSampleNIRExtra>(nirOID);
    EXPECT_TRUE(n->GetRejected());
    EXPECT_EQ(n->GetUsedNIRProfile(), TNIRHygieneProfileType::nptPrimary);
    EXPECT_EQ(n->GetNIRInfoTextPrimary(), QStringLiteral("wash twice"));
    // The reference is typed as the base class, so the cast below does real work: it shows that a
    // sample's profile resolves to the QC twin and not to the library class of the same user ID.
    TBaseObject *primary = n->NIRProfileRef(TNIRHygieneProfileType::nptPrimary);
    ASSERT_NE(primary, nullptr);
    EXPECT_NE(dynamic_cast<TQC_NIRHygieneProfile *>(primary), nullptr);
    EXPECT_EQ(primary->GetUserIDEx(), QStringLiteral("P1"));
    EXPECT_EQ(n->NIRProfileRef(TNIRHygieneProfileType::nptSecondary), nullptr);
}

// A profile's link to a stored impurity as a look-up hands it out (registered, not read yet) is
// written with the impurity's stored user ID, and stays through a later save of the profile.
TEST_P(QualityRecordTablesTest, AnImpurityNotReadYetKeepsItsLinkThroughSaves)
{
    TBasisSet *set = basisSet();
    auto *impurity = make<TNIRImpurity>(set);
    impurity->SetUserID(QStringLiteral("I1"));
    auto *library = make<TNIRHygieneProfile>(set);
    library->SetUserID(QStringLiteral("P1"));
    db.List->Update(nullptr);
    const std::int32_t libraryOID = library->GetOID(), impurityOID = impurity->GetOID();
    // Resets the session so that the impurity is no longer the filled object built above. Without
    // this the save below would find the user ID in memory and the case would not arise.
    db.Reload();

    // Nothing here asks the impurity for its user ID. The write has to obtain it, or the Impurity1
    // column would lose its text.
    load<TNIRHygieneProfile>(libraryOID)->SetImpurity(1, load<TNIRImpurity>(impurityOID));
    db.List->Update(nullptr);
    EXPECT_EQ(row("NIRHygieneProfile", libraryOID, "Impurity1").toString(), QStringLiteral("I1"));
    db.Reload();
    // Changes another value and leaves the link untouched. The row is then saved from a freshly
    // loaded profile, and Impurity1 must come through unharmed.
    load<TNIRHygieneProfile>(libraryOID)->SetComment(QStringLiteral("changed"));
    db.List->Update(nullptr);
    EXPECT_EQ(row("NIRHygieneProfile", libraryOID, "Comment").toString(), QStringLiteral("changed"));
    db.Reload();

    EXPECT_EQ(load<TNIRHygieneProfile>(libraryOID)->ImpurityID(1), QStringLiteral("I1"));
}

// In a new session a relation's risk point is looked up by user ID through the profile's
// relation list and handed out as the stored point, registered but not read: saving the relation
// for another value must keep the point's user ID in its row.
TEST_P(QualityRecordTablesTest, ARelationsRiscPointIsFoundAgainAfterASaveInANewSession)
{
    TBasisSet *set = basisSet();
    // The records are added through the set's and the profile's own lists instead of make, because
    // the look-up under test goes through these lists. Add is cast down to the type that the list
    // holds.
    auto *point = static_cast<TNIRRiscPoint *>(set->GetNIRRiscPointList()->Add());
    point->SetUserID(QStringLiteral("Door"));
    auto *profile = static_cast<TNIRHygieneProfile *>(set->GetNIRHygieneProfileList()->Add());
    profile->SetUserID(QStringLiteral("P1"));
    auto *relation = static_cast<TNIRProfileRel *>(profile->GetRiscPointList()->Add());
    relation->SetUserID(QStringLiteral("Door"));
    relation->SetNIRRiscPoint(point);
    db.List->Update(nullptr);
    const std::int32_t setOID = set->GetOID(), pointOID = point->GetOID(), relationOID = relation->GetOID();
    // Stops here if the relation got no row key, because the later row checks use it as their key.
    ASSERT_GT(relationOID, 0);
    ASSERT_EQ(row("NIRProfileRel", relationOID, "UserID").toString(), QStringLiteral("Door"));

    // The relation of the set's profile, as the profile editor reaches it in a new session.
    const auto storedRelation = [&]() -> TNIRProfileRel * {
        db.Reopen();
        auto *s = load<TBasisSet>(setOID);
        TNIRHygieneProfileList *profiles = s->GetNIRHygieneProfileList();
        if (profiles->GetCount() != 1)
            return nullptr;
        TNIRProfileRelList *relations = profiles->GetItems(0)->GetRiscPointList();
        return relations->GetCount() == 1 ? relations->GetItems(0) : nullptr;
    };
    TNIRProfileRel *back = storedRelation();
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->GetNIRRiscPoint(), nullptr);
    // Compares the OID and does not ask for the user ID. Reading that here could fill the point
    // before the save and so bypass the case being tested; it is checked in the second session
    // below.
    EXPECT_EQ(back->GetNIRRiscPoint()->GetOID(), pointOID) << "resolved to the stored point";
    back->SetImpurity2Max(4);
    db.List->Update(nullptr);
    EXPECT_EQ(row("NIRProfileRel", relationOID, "Impurity2Max").toInt(), 4);
    EXPECT_EQ(row("NIRProfileRel", relationOID, "UserID").toString(), QStringLiteral("Door"));

    TNIRProfileRel *again = storedRelation();
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again->GetNIRRiscPoint(), nullptr);
    EXPECT_EQ(again->GetNIRRiscPoint()->GetOID(), pointOID);
    EXPECT_EQ(again->GetNIRRiscPoint()->GetUserID(), QStringLiteral("Door"));
    EXPECT_EQ(again->GetImpurity2Max(), 4);
}

// Runs the six tests once per flavour, twelve runs in all, with StoreFlavourName supplying the
// name of each run.
INSTANTIATE_TEST_SUITE_P(Flavours, QualityRecordTablesTest, testing::Values(TStoreFlavour::sqlite, TStoreFlavour::postgres),
                         StoreFlavourName);

} // namespace
} // namespace kv::test
