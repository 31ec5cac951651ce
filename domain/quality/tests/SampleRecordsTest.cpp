// The records of a sampled room: INSTA 800 counts with their normal and modified meaning, DS 2451
// hygiene records with their bulk builders, and NIR records with their profile references.
#include "domain/quality/NIRHygieneProfiles.h"
#include "domain/quality/SampleHygienics.h"
#include "domain/quality/SampleNIRs.h"
#include "domain/quality/SampleScales.h"
#include "domain/quality/tests/SampleLevelFixture.h"

#include "domain/core/DataBaseTable.h"
#include "domain/tests/support/ResultTables.h"
#include "domain/core/PDInterface.h"
#include "platform/rtl/SysUtils.h"

#include <climits>

namespace kv::test {
namespace {

// The tests share one room in one dated inspection, and most records are attached to that room.
// Scales need this link: they read the area from the room and the normal or modified mode from the
// scheme above it. Switching the mode on the scheme therefore changes how an existing scale
// answers.
class SampleRecords : public SampleLevelTest {
protected:
    SampleRecords()
    {
        // Set before the inspection and room exist, so both are created under a scheme with this
        // flag off.
        scheme->SetINSTA800Inspection(false);
        inspection = plan()->SetInspection(EncodeDate(2026, 3, 2));
        room = static_cast<TSampleLevel *>(inspection->GetSampleLevelList()->Add());
    }
    // A stored scale of the room's floor.
    TSampleScale *floorScale()
    {
        // The scale joins the room as its floor record, which is what gives it an area, a scheme
        // and an agreed level. A scale merely made, or merely owned by the room, lacks the last of
        // these.
        auto *scale = make<TSampleScale>();
        room->SetFloorLevel(scale);
        return scale;
    }
    TInspection *inspection = nullptr;
    TSampleLevel *room = nullptr;
};

// The easy total sums garbage, dust and small spots, 1 + 2 + 3 = 6. In the hard total only dust
// has been set, which gives 4.
TEST_F(SampleRecords, TotalsAddTheEasyAndHardCountsAndRaiseOnOverflow)
{
    TSampleScale *scale = floorScale();
    scale->SetGarbageEasy(1);
    scale->SetDustEasy(2);
    scale->SetSmallSpotsEasy(3);
    scale->SetDustHard(4);
    EXPECT_EQ(scale->GetTotalGreesEasy(), 6);
    EXPECT_EQ(scale->GetTotalGreesHard(), 4);
    // The total is also published as a property, so generic code that goes through the class info
    // must get the same 6 as a direct call.
    const TPropInfo *total = TSampleScale::StaticClassInfo().FindProperty(QStringLiteral("TotalGreesEasy"));
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->Get(*scale).toInt(), 6);
    // Away from the in-memory mapper, which reads every published value (the totals too).
    scale->SetPersistent(false);
    // With the dust count still at 4, this value alone takes the hard total to INT_MAX + 3. The
    // sum must raise instead of wrapping round to a negative count.
    scale->SetGarbageHard(INT_MAX - 1);
    scale->SetSmallSpotsHard(INT_MAX - 1);
    EXPECT_THROW(scale->GetTotalGreesHard(), EIntOverflow);
    // Brings the hard total back to 4, so a later read of the published values no longer raises.
    scale->SetGarbageHard(0);
    scale->SetSmallSpotsHard(0);
}

// The same fields carry two meanings. In a normal inspection the levels are derived and the level
// setters leave the counts alone; in a modified one the entered level is kept in a count field,
// and the getter reads it back from there.
TEST_F(SampleRecords, LevelsAreComputedInANormalInspectionAndEnteredInAModifiedOne)
{
    TSampleScale *scale = floorScale();
    scale->SetRequiredGreesLevel(4);
    scale->SetRequiredBigSpotsLevel(3);
    scheme->SetNormalInspection(true);
    // Both calls must have no effect in normal mode: the dust counts stay 0, and the accepted
    // level is the required 4, not the 1 passed in.
    scale->SetGreesLevel(3);
    scale->SetAcceptGreesLevel(1);
    EXPECT_EQ(scale->GetDustEasy(), 0);
    EXPECT_EQ(scale->GetDustHard(), 0);
    EXPECT_EQ(scale->GetAcceptGreesLevel(), 4);
    EXPECT_EQ(scale->GetAcceptBigSpotsLevel(), 3);
    room->SetArea(20);
    // The expected value comes from the calculator itself, with zero counts and the room's area of
    // 20, so the test does not repeat the rating table.
    EXPECT_EQ(scale->GetGreesLevel(),
              ProcessSampleCalc()->Insta800QualityLevel(0, 0, 20));

    // From here an entered level overwrites a count. The surface level 3 lands in DustEasy and its
    // accepted level 5 in DustHard, while the big spot levels 2 and 1 land in BigSpotsEasy and
    // BigSpotsHard.
    scheme->SetNormalInspection(false);
    scale->SetGreesLevel(3);
    scale->SetBigSpotsLevel(2);
    scale->SetAcceptGreesLevel(5);
    scale->SetAcceptBigSpotsLevel(1);
    EXPECT_EQ(scale->GetDustEasy(), 3);
    EXPECT_EQ(scale->GetGreesLevel(), 3);
    EXPECT_EQ(scale->GetBigSpotsEasy(), 2);
    EXPECT_EQ(scale->GetDustHard(), 5);
    EXPECT_EQ(scale->GetAcceptGreesLevel(), 5);
    EXPECT_EQ(scale->GetBigSpotsHard(), 1);

    // A scale that is not one of the room's four records has no agreed level.
    scheme->SetNormalInspection(true);
    // Normal mode is restored first, because in modified mode the accepted level would be read
    // from the dust count. Ownership by the room is not enough here: the scale fills none of its
    // places, so the answer is -1.
    auto *stray = make<TSampleScale>();
    stray->SetOwner(room);
    EXPECT_EQ(stray->GetAcceptGreesLevel(), -1);
}

// The two fallbacks differ: an accepted level that cannot be determined is -1, while a computed
// level without a calculator is 0.
TEST_F(SampleRecords, WithoutCalculatorOrRoomTheLevelsFallBack)
{
    auto *loose = make<TSampleScale>();
    EXPECT_EQ(loose->GetAcceptGreesLevel(), -1);
    EXPECT_EQ(loose->GetAcceptBigSpotsLevel(), -1);
    // The factory belongs to a shared singleton, so clearing it affects code outside this test
    // until it is registered again.
    TPDList::GetInstance()->SetSampleCalcFactory({});
    TSampleScale *scale = floorScale();
    // A high count shows that the 0 below comes from the absent calculator and not from an empty
    // scale.
    scale->SetBigSpotsEasy(90);
    EXPECT_EQ(scale->GetGreesLevel(), 0);
    EXPECT_EQ(scale->GetBigSpotsLevel(), 0);
    // Puts the calculator back for later users of the singleton. The checks above are EXPECTs,
    // which carry on after a failure; an ASSERT there could leave the function before this line.
    RegisterSampleCalc();
}

// The inspection is made directly instead of through a plan, so the walk upwards from the scale
// finds no scheme to tell it which mode applies.
TEST_F(SampleRecords, ARoomWithoutSchemeAboveItRaises)
{
    auto *orphan = make<TInspection>();
    auto *lost = static_cast<TSampleLevel *>(orphan->GetSampleLevelList()->Add());
    auto *scale = make<TSampleScale>();
    scale->SetPersistent(false); // the in-memory mapper would read the raising levels on a write
    lost->SetWallLevel(scale);
    // EXPECT_THROW would check just the type, so the message needs a handler. ADD_FAILURE records
    // the failure without throwing and cannot end up in that handler.
    try {
        scale->GetGreesLevel();
        ADD_FAILURE() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Error finding Sample levels Scheme"));
    }
    // The setter raises as well, since it has to know the mode before it can decide whether to
    // store the level.
    EXPECT_THROW(scale->SetAcceptGreesLevel(2), Exception);
}

// Acceptance takes a level above 0 and no rejection, so level 0 without rejection counts as
// neither. A rejection wins over the level: level 2 with rejection gives 0 accepted and 1
// rejected.
TEST_F(SampleRecords, HygieneCountsOfAcceptedAndRejected)
{
    struct Case {
        std::int32_t Level;
        bool Rejected;
        std::int32_t Accepted, RejectedCount;
    };
    for (const Case &c : {Case{0, false, 0, 0}, Case{2, false, 1, 0}, Case{2, true, 0, 1}, Case{0, true, 0, 1}}) {
        auto *record = make<THygGrip>();
        record->SetHygienicLevelAcceptance(c.Level);
        record->SetRejected(c.Rejected);
        EXPECT_EQ(record->GetAcceptedAsInteger(), c.Accepted) << c.Level << c.Rejected;
        EXPECT_EQ(record->GetRejectedAsInteger(), c.RejectedCount) << c.Level << c.Rejected;
    }
}

// The numbers 1 to 6 are all different, so two fields swapped in the copy would show up. The flags
// are set to true so that a skipped one can be told from an unset one.
TEST_F(SampleRecords, ACopiedHygieneRecordTakesEveryStoredValueIntoAnotherKind)
{
    auto *source = make<THygGrip>();
    source->SetHumanBio(1);
    source->SetDustVisible(2);
    source->SetDustHardlyVisible(3);
    source->SetWasteLooseDirtVisible(4);
    source->SetWasteLooseDirtHardlyVisible(5);
    source->SetRejected(true);
    source->SetCheckHumanBio(true);
    source->SetHygienicLevelAcceptance(6);
    auto *target = make<THygTable>();
    target->Assign(source);
    EXPECT_EQ(target->GetHumanBio(), 1);
    EXPECT_EQ(target->GetDustVisible(), 2);
    EXPECT_EQ(target->GetDustHardlyVisible(), 3);
    EXPECT_EQ(target->GetWasteLooseDirtVisible(), 4);
    EXPECT_EQ(target->GetWasteLooseDirtHardlyVisible(), 5);
    EXPECT_TRUE(target->GetRejected());
    EXPECT_TRUE(target->GetCheckHumanBio());
    EXPECT_EQ(target->GetHygienicLevelAcceptance(), 6);
}

// Both builders look a row up by its IDX and hand back nullptr when there is nothing to build,
// without raising.
TEST_F(SampleRecords, BuildersReadTheirRows)
{
    TDataBaseTable scales = MakeTable(
        {"IDX", "GarbageHard", "GarbageEasy", "DustEasy", "BigSpotsHard", "DustHard", "SmallSpotsHard", "BigSpotsEasy",
         "SmallSpotsEasy", "BigSpotsLevel", "GreesLevel", "RequiredBigSpotsLevel", "RequiredGreesLevel"},
        {{81, 1, 2, 3, 4, 5, 6, 7, 8, 4, 2, 3, 4}});
    // ID 0 means no record, and 99 has no row in the table; both give nullptr.
    EXPECT_EQ(TSampleScale::AddSampleScaleFromDBTable(scales, 0, room), nullptr);
    EXPECT_EQ(TSampleScale::AddSampleScaleFromDBTable(scales, 99, room), nullptr);
    // The mode is set before the build because a level entered in a modified inspection is stored
    // in the counts: a BigSpotsLevel of 4 would then replace the 7 in BigSpotsEasy.
    scheme->SetNormalInspection(true);
    TSampleScale *scale = TSampleScale::AddSampleScaleFromDBTable(scales, 81, room);
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->GetOID(), 81);
    EXPECT_EQ(scale->GetOwner(), room);
    EXPECT_TRUE(scale->GetLoaded());
    EXPECT_EQ(scale->GetBigSpotsEasy(), 7); // the level column of 4 does not reach it
    EXPECT_EQ(scale->GetDustEasy(), 3);
    EXPECT_EQ(scale->GetRequiredGreesLevel(), 4);
    // Filling a record from its row must not write it straight back to the database.
    EXPECT_EQ(proxy(TSampleScale::StaticClassInfo()).CallCount(QStringLiteral("Update")), 0);

    // The last column name is cut to its first 23 characters, "WasteLooseDirtHardlyVis". The
    // builder has to find the value 5 under that shortened name.
    TDataBaseTable hygiene = MakeTable({"IDX", "Rejected", "HygienicLevelAcceptance", "CheckHumanBio", "HumanBio",
                                          "DustVisible", "DustHardlyVisible", "WasteLooseDirtVisible",
                                          QStringLiteral("WasteLooseDirtHardlyVisible").left(23)},
                                         {{91, true, 3, true, 1, 2, 3, 4, 5}});
    EXPECT_EQ(TSampleHygienic::AddSampleHygienicFromDBTable(hygiene, 0, room, THygTable::StaticClassInfo()), nullptr);
    // The class passed in decides what is created, so it must be a concrete hygiene kind. A class
    // from outside the family and the family's base class are both refused, although row 91
    // exists.
    EXPECT_EQ(TSampleHygienic::AddSampleHygienicFromDBTable(hygiene, 91, room, TSampleScale::StaticClassInfo()),
              nullptr);
    EXPECT_EQ(TSampleHygienic::AddSampleHygienicFromDBTable(hygiene, 91, room, TSampleHygienic::StaticClassInfo()),
              nullptr);
    TSampleHygienic *record =
        TSampleHygienic::AddSampleHygienicFromDBTable(hygiene, 91, room, THygTable::StaticClassInfo());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->ClassType(), &THygTable::StaticClassInfo());
    EXPECT_TRUE(record->GetRejected());
    EXPECT_TRUE(record->GetCheckHumanBio());
    EXPECT_EQ(record->GetHygienicLevelAcceptance(), 3);
    EXPECT_EQ(record->GetWasteLooseDirtHardlyVisible(), 5);
    EXPECT_EQ(record->GetDustHardlyVisible(), 3);
    EXPECT_TRUE(record->GetLoaded());
}

// The used profile type selects which of the three slots the inspected getters read. Until it is
// set they return nullptr or empty text, even though the three texts are filled.
TEST_F(SampleRecords, NIRRecordsHandOutTheInspectedProfile)
{
    auto *nir = make<TSampleNIRPrimary>();
    nir->SetOwner(room);
    nir->SetNIRInfoTextPrimary(QStringLiteral("primary"));
    nir->SetNIRInfoTextSecondary(QStringLiteral("secondary"));
    nir->SetNIRInfoTextTertiary(QStringLiteral("tertiary"));
    EXPECT_EQ(nir->GetUsedNIRProfile(), TNIRHygieneProfileType::nptNone);
    EXPECT_EQ(nir->GetInspectedNIRProfile(), nullptr);
    EXPECT_TRUE(nir->GetInspectedNIRInfo().isEmpty());
    EXPECT_FALSE(nir->ImpurityActive(1));
    EXPECT_EQ(nir->AmountOfImpurityActive(), 0);
    // Unlike a hygiene record, which needs a level above 0, a NIR record counts as accepted as
    // long as it is not rejected.
    EXPECT_EQ(nir->GetAcceptedAsInteger(), 1);
    EXPECT_EQ(nir->GetRejectedAsInteger(), 0);
    // An unset profile reads as the empty placeholder.
    ASSERT_NE(nir->GetNIRProfilePrimary(), nullptr);
    EXPECT_TRUE(nir->GetNIRProfilePrimary()->GetEmptyInstance());

    nir->SetUsedNIRProfile(TNIRHygieneProfileType::nptSecondary);
    EXPECT_EQ(nir->GetInspectedNIRInfo(), QStringLiteral("secondary"));
    auto *profile = static_cast<TQC_NIRHygieneProfile *>(inspection->GetNIRHygieneProfileList()->Add());
    profile->SetUserID(QStringLiteral("P2"));
    auto *impurity = static_cast<TQC_NIRImpurity *>(inspection->GetNIRImpurityList()->Add());
    impurity->SetUserID(QStringLiteral("I1"));
    impurity->SetText(QStringLiteral("Dust"));
    impurity->SetShortName(QStringLiteral("D"));
    // Impurities are addressed by slot number, so filling slot 2 makes ImpurityActive(2) true and
    // the count 1. The name reported is the text "Dust", not the short name "D".
    profile->SetImpurity2(impurity);
    nir->SetNIRProfileSecondary(profile);
    EXPECT_EQ(nir->GetInspectedNIRProfile(), profile);
    EXPECT_TRUE(nir->ImpurityActive(2));
    EXPECT_EQ(nir->ImpurityName(2), QStringLiteral("Dust"));
    EXPECT_EQ(nir->AmountOfImpurityActive(), 1);

    TMemoryProxy &mapper = proxy(TSampleNIRPrimary::StaticClassInfo());
    // Drops the calls logged by the setup above, so the counts below belong to the two text
    // changes alone.
    mapper.ClearCalls();
    // Setting the value already held must not cause a write; the changed text after it causes
    // exactly one.
    nir->SetNIRInfoTextPrimary(QStringLiteral("primary"));
    EXPECT_EQ(mapper.CallCount(QStringLiteral("Update"), nir), 0);
    nir->SetNIRInfoTextPrimary(QStringLiteral("changed"));
    EXPECT_EQ(mapper.CallCount(QStringLiteral("Update"), nir), 1);
}

// A reference can be loaded by user ID alone, with no matching profile at hand. The copy must keep
// that ID instead of losing the reference.
TEST_F(SampleRecords, CopyingANIRRecordKeepsAnUnresolvedReference)
{
    auto *source = make<TSampleNIRExtra>();
    source->LoadNIRProfileID(TNIRHygieneProfileType::nptSecondary, QStringLiteral("P9"));
    source->SetUsedNIRProfile(TNIRHygieneProfileType::nptSecondary);
    source->SetInspectedNIRProfileID(QStringLiteral("P9"));
    source->SetInspectedNIRProfileName(QStringLiteral("Wards"));
    source->SetNIRInfoTextSecondary(QStringLiteral("Bed frames"));
    source->SetRejected(true);
    auto *target = make<TSampleNIRExtra>();
    target->Assign(source);
    TBaseObject *copied = target->NIRProfileRef(TNIRHygieneProfileType::nptSecondary);
    ASSERT_NE(copied, nullptr);
    EXPECT_LT(copied->GetOID(), 0);
    EXPECT_EQ(copied->GetUserIDEx(), QStringLiteral("P9"));
    EXPECT_NE(copied, source->NIRProfileRef(TNIRHygieneProfileType::nptSecondary));
    EXPECT_EQ(target->GetUsedNIRProfile(), TNIRHygieneProfileType::nptSecondary);
    EXPECT_EQ(target->GetInspectedNIRProfileID(), QStringLiteral("P9"));
    EXPECT_EQ(target->GetInspectedNIRProfileName(), QStringLiteral("Wards"));
    EXPECT_EQ(target->GetInspectedNIRInfo(), QStringLiteral("Bed frames"));
    EXPECT_TRUE(target->GetRejected());
    EXPECT_EQ(target->GetAcceptedAsInteger(), 0);
}

// A record copied into a room of another inspection names the profile by its user ID among that
// inspection's own copies: the source inspection's copy may go without taking the reference along.
TEST_F(SampleRecords, ACopiedNIRRecordNamesTheProfileAmongItsOwnInspectionsCopies)
{
    // Adds a profile to the given inspection's own list. The default user ID is the same for both
    // inspections, and that match is what lets a copied record find its counterpart.
    const auto copyOf = [](TInspection *Owner, const char *UserID = "H1") {
        auto *profile = static_cast<TQC_NIRHygieneProfile *>(Owner->GetNIRHygieneProfileList()->Add());
        profile->SetUserID(QLatin1String(UserID));
        return profile;
    };
    TQC_NIRHygieneProfile *theirs = copyOf(inspection);
    auto *source = make<TSampleNIRPrimary>();
    room->SetSampleNIRPrimary(source);
    source->SetNIRProfile(TNIRHygieneProfileType::nptPrimary, theirs);

    TInspection *other = plan()->SetInspection(EncodeDate(2026, 4, 6));
    TQC_NIRHygieneProfile *mine = copyOf(other);
    auto *otherRoom = static_cast<TSampleLevel *>(other->GetSampleLevelList()->Add());
    auto *target = make<TSampleNIRPrimary>();
    // The target must be in its room before Assign, because the room leads to the inspection whose
    // profiles are searched for "H1".
    otherRoom->SetSampleNIRPrimary(target);
    target->Assign(source);
    // Deletes the profile the source pointed to. If the target had taken over that pointer instead
    // of looking up its own inspection's copy, its reference would be lost here.
    theirs->Delete();

    TBaseObject *kept = target->NIRProfileRef(TNIRHygieneProfileType::nptPrimary);
    ASSERT_NE(kept, nullptr) << "the reference went with the source inspection's copy";
    EXPECT_EQ(kept->GetUserIDEx(), QStringLiteral("H1"));
    EXPECT_EQ(target->GetNIRProfile(TNIRHygieneProfileType::nptPrimary), mine);
    // Within one inspection the copy is the same profile.
    auto *sibling = make<TSampleNIRExtra>();
    room->SetSampleNIRExtra(sibling);
    TQC_NIRHygieneProfile *again = copyOf(inspection, "H2");
    source->SetNIRProfile(TNIRHygieneProfileType::nptSecondary, again);
    // Source and sibling share a room, so the lookup of "H2" ends at the very same object.
    sibling->Assign(source);
    EXPECT_EQ(sibling->GetNIRProfile(TNIRHygieneProfileType::nptSecondary), again);
}

} // namespace
} // namespace kv::test
