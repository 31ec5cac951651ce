// The scheme page offscreen: the week days and their bit set, the period, OK with its identifier,
// name and refusals, the further selected schemes, the defaults for new schemes and the room-pool
// check after a change of types.

#include "quality/windows/SchemeDefaults.h"
#include "quality/windows/tests/SchemePageFixture.h"

#include "domain/levels/Levels.h"
#include "domain/quality/SchemeLevelLists.h"
#include "platform/registry/Registry.h"

#include <QDateTimeEdit>
#include <QSpinBox>

namespace kv::test {
namespace {

class SchemePage : public TSchemePageFixture {
protected:
    // Whether the day image shows the grey ball of an excluded day.
    bool grey(int Day) const
    {
        const QColor centre = page->imDay[Day]->pixmap().toImage().pixelColor(8, 8);
        return centre.red() == centre.green() && centre.green() == centre.blue();
    }
};

TEST_F(SchemePage, ExcludedDaysRoundTripThroughTheWeekDayBits)
{
    s2->SetINSTA800Inspection(true);
    page->SetObject(s2);
    for (int d = 0; d < 7; ++d)
        EXPECT_FALSE(grey(d)) << "day " << d;
    click(page->imDay[0]);
    EXPECT_TRUE(grey(0));
    EXPECT_EQ(page->GetDaysStr(), QStringLiteral("Mo"));
    ok();
    EXPECT_EQ(s2->GetInspectDays(), 2);

    s2->SetInspectDays(192);
    page->SetObject(s1);
    page->SetObject(s2);
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(grey(d), d >= 5) << "day " << d;
    EXPECT_EQ(page->GetDaysStr(), QStringLiteral("Sa, Su"));
    // A second click on a grey day makes it an inspection day again.
    click(page->imDay[6]);
    click(page->imDay[2]);
    ok();
    EXPECT_EQ(s2->GetInspectDays(), 64 | 8);
}

TEST_F(SchemePage, LoadingAnEmptyPeriodTakesTheCurrentTime)
{
    s2->SetInspectStart(0);
    s2->SetInspectStop(EncodeDate(2024, 6, 30));
    page->SetObject(s2);
    EXPECT_DOUBLE_EQ(s2->GetInspectStart(), clock);
    EXPECT_DOUBLE_EQ(s2->GetInspectStop(), EncodeDate(2024, 6, 30));
    EXPECT_EQ(page->dtpStartDate->date(), QDate(2024, 1, 31));
    EXPECT_FALSE(page->ButtonsVisible()) << "loading is no edit";
}

TEST_F(SchemePage, OkFillsABlankIdentifierFromTheClockAndKeepsATypedName)
{
    page->SetObject(s2);
    clickType(1);
    page->edtID->selectAll();
    QTest::keyClicks(page->edtID, QStringLiteral("   "));
    page->edtName->selectAll();
    QTest::keyClicks(page->edtName, QStringLiteral("  Wards east "));
    ok();
    EXPECT_EQ(page->edtID->text(), QStringLiteral("240131 09:05:07"));
    EXPECT_EQ(page->edtID->text().size(), 15);
    EXPECT_EQ(s2->GetUserID(), QStringLiteral("240131 09:05:07"));
    EXPECT_EQ(s2->GetText(), QStringLiteral("Wards east"));
    EXPECT_TRUE(s2->GetINSTA800Inspection());
    EXPECT_FALSE(page->ButtonsVisible());
}

TEST_F(SchemePage, GeneratedNamesFollowTheTypesUntilTheUserNamesTheScheme)
{
    page->SetObject(s2);
    page->edtName->clear();
    clickType(1);
    EXPECT_EQ(page->edtName->text(), QStringLiteral("DS/INSTA800  (2024/01/31)"));
    clickType(3);
    EXPECT_EQ(page->edtName->text(), QStringLiteral("INSTA800, Add.Req.  (2024/01/31)"));
    // The window's name for a new scheme counts as generated too.
    page->edtName->setText(QStringLiteral("Sampling Scheme 2024/01/31"));
    clickType(3);
    EXPECT_EQ(page->edtName->text(), QStringLiteral("DS/INSTA800  (2024/01/31)"));
    // A generated name of an earlier day is the user's now.
    page->edtName->setText(QStringLiteral("DS/INSTA800  (2024/01/30)"));
    clickType(4);
    EXPECT_EQ(page->edtName->text(), QStringLiteral("DS/INSTA800  (2024/01/30)"));
    ok();
    EXPECT_EQ(s2->GetText(), QStringLiteral("DS/INSTA800  (2024/01/30)"));

    // At OK an empty name, or today's generated name of other types, becomes the name of the types.
    page->edtName->clear();
    ok();
    EXPECT_EQ(s2->GetText(), QStringLiteral("INSTA800, NIR  (2024/01/31)"));
    page->edtName->setText(QStringLiteral("DS/2451-10 (Hygienic)  (2024/01/31)"));
    ok();
    EXPECT_EQ(s2->GetText(), QStringLiteral("INSTA800, NIR  (2024/01/31)"));
}

TEST_F(SchemePage, AFurtherSelectedSchemeTakesTheNameOnly)
{
    s2->SetINSTA800Inspection(true);
    s2->SetInspectStart(EncodeDate(2024, 2, 1));
    const TDateTime start = s2->GetInspectStart();
    const int count = s2->GetInspectCount();
    page->SetObject(s2);
    page->edtName->setText(QStringLiteral("Shared name"));
    page->edtID->setText(QStringLiteral("X9"));
    click(page->imDay[0]);
    clickType(2);
    page->dtpStartDate->setDate(QDate(2030, 1, 1));
    page->Save(true);
    EXPECT_EQ(s2->GetText(), QStringLiteral("Shared name"));
    EXPECT_EQ(s2->GetUserID(), QStringLiteral("S2"));
    EXPECT_EQ(s2->GetInspectDays(), 0);
    EXPECT_FALSE(s2->GetHygienicInspection());
    EXPECT_DOUBLE_EQ(s2->GetInspectStart(), start);
    EXPECT_EQ(s2->GetInspectCount(), count);
}

TEST_F(SchemePage, OkWritesTheDefaultsThatANewSchemeTakes)
{
    // Reduced inspection is offered by no menu: a scheme stored with it passes it on.
    s2->SetInspectionLevel(TInspectionLevel::ilReduced);
    const bool admin = s2->GetAdminInspectionsManually();
    page->SetObject(s2);
    clickType(1);
    clickType(4);
    EXPECT_EQ(caption(page->SwitchingRulesSel), QStringLiteral(" Reduced [Not yet implemented]"));
    ASSERT_TRUE(choose(page->StatisticsTypeSel, QStringLiteral("Insta 800, rev. 2011")));
    ASSERT_TRUE(choose(page->SampleSizeTypeSel, QStringLiteral("Double Sampling Plan")));
    ASSERT_TRUE(choose(page->DisableInfluenceSel, QStringLiteral("Disable \"NIR\" Influence On Results")));
    click(page->cbPhotoFunctionEnabled);
    click(page->cbShowResultOnTulmDevice);
    click(page->imDay[6]);
    ok();

    TRegistry registry;
    ASSERT_TRUE(registry.OpenKeyReadOnly(QStringLiteral("\\SOFTWARE\\Brinlow\\Kalvora\\FormSettings\\FraScheme")));
    EXPECT_EQ(registry.GetValueNames().size(), 18);
    EXPECT_EQ(registry.ReadInteger(QStringLiteral("InspectionTypeNIR")), 1);
    EXPECT_EQ(registry.ReadInteger(QStringLiteral("SettingsPhotoFunctionEnabled")), 0);
    EXPECT_EQ(registry.ReadInteger(QStringLiteral("InspectionDays")), 128);

    const quality::TSchemeDefaultValues expected{
        {"INSTA800Inspection", true}, {"HygienicInspection", false}, {"Level1To5Inspection", false},
        {"AddReqInspection", false}, {"NIRInspection", true}, {"SampleStatisticsType", 1}, {"SampleSizeType", 2},
        {"InspectionLevel", 1}, {"SwitchingNotUsed", true}, {"ShowResultOnTulmDevice", true},
        {"QuitInspectionOnRejection", false}, {"AdminInspectionsManually", admin}, {"PhotoFunctionEnabled", false},
        {"DisableInfluenceINSTA800", false}, {"DisableInfluenceHygienic", false}, {"DisableInfluenceAddReq", false},
        {"DisableInfluenceNIR", true}, {"InspectDays", 128}};
    const quality::TSchemeDefaultValues read = quality::ReadSchemeDefaults();
    ASSERT_EQ(read.size(), 18);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(read.value(it.key()).toInt(), it.value().toInt()) << it.key().toStdString();

    // A new scheme takes every value the page wrote, these four among them.
    auto *fresh = static_cast<TSamplingScheme *>(c2->GetSamplingSchemeList()->Add());
    // Start from the opposite of what the page wrote, so that each value shows.
    fresh->SetPhotoFunctionEnabled(true);
    fresh->SetSwitchingNotUsed(false);
    fresh->SetSampleStatisticsType(TSampleStatisticsType::ssDSISO2859_1);
    quality::ApplySchemeDefaults(*fresh);
    EXPECT_TRUE(fresh->GetNIRInspection());
    EXPECT_EQ(fresh->GetInspectionLevel(), TInspectionLevel::ilReduced);
    EXPECT_EQ(fresh->GetSampleStatisticsType(), TSampleStatisticsType::ssInsta800Rev2011);
    EXPECT_TRUE(fresh->GetSwitchingNotUsed());
    EXPECT_FALSE(fresh->GetPhotoFunctionEnabled());
    EXPECT_EQ(fresh->GetSampleSizeType(), TSampleSizeType::ssDoubleSample);
    EXPECT_TRUE(fresh->GetDisableInfluenceNIR());
    EXPECT_EQ(fresh->GetInspectDays(), 128);
    EXPECT_TRUE(fresh->GetShowResultOnTulmDevice());
}

TEST_F(SchemePage, NewSchemeDefaultsWithoutTheKeyOrWithBadValuesLeaveTheDomainDefaults)
{
    auto *fresh = static_cast<TSamplingScheme *>(c2->GetSamplingSchemeList()->Add());
    quality::ApplySchemeDefaults(*fresh);
    EXPECT_TRUE(fresh->GetPhotoFunctionEnabled()) << "photo documentation is on unless the user turned it off";
    EXPECT_FALSE(fresh->GetINSTA800Inspection());

    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(quality::SchemeDefaultsKey(), true));
    registry.WriteString(QStringLiteral("InspectionTypeNIR"), QStringLiteral("yes")); // wrong type
    registry.WriteInteger(QStringLiteral("StatisticsType"), 0);
    registry.WriteInteger(QStringLiteral("SettingsRequireDrawingRepresentation"), 1);
    registry.WriteString(QStringLiteral("EditableProps"), QStringLiteral("Tab = \"TAB 1\";\"Floor\""));
    quality::ApplySchemeDefaults(*fresh);
    EXPECT_FALSE(fresh->GetNIRInspection());
    EXPECT_EQ(fresh->GetSampleStatisticsType(), TSampleStatisticsType::ssDSISO2859_1);
    EXPECT_TRUE(fresh->GetSelectOnlyRoomsWithDrawing());
    EXPECT_EQ(fresh->GetEditableProps(), QStringLiteral("Tab = \"TAB 1\";\"Floor\""));
}

TEST_F(SchemePage, OkRefusesWithoutTypeWithoutInspectionDayOrWithoutAmount)
{
    s2->SetText(QStringLiteral("Kitchens"));
    page->SetObject(s2);
    page->edtName->setText(QStringLiteral("Kitchens 2"));
    ok();
    EXPECT_EQ(s2->GetText(), QStringLiteral("Kitchens"));
    EXPECT_TRUE(page->ButtonsVisible());
    EXPECT_TRUE(page->Balloon().LastText().startsWith(QStringLiteral("You need to select one inspection type")));

    clickType(1);
    for (int d = 0; d < 7; ++d)
        click(page->imDay[d]);
    ok();
    EXPECT_EQ(s2->GetText(), QStringLiteral("Kitchens"));
    EXPECT_TRUE(page->Balloon().LastText().startsWith(QStringLiteral("All week days are excluded.")));
    click(page->imDay[3]);

    page->edtInspectCount->selectAll();
    QTest::keyClicks(page->edtInspectCount, QStringLiteral("0"));
    ok();
    EXPECT_EQ(s2->GetText(), QStringLiteral("Kitchens"));
    EXPECT_TRUE(page->Balloon().LastText().startsWith(QStringLiteral("The inspection amount must be 1 at least.")));

    // A text that is no number is stored as 1.
    page->edtInspectCount->selectAll();
    QTest::keyClicks(page->edtInspectCount, QStringLiteral("x"));
    ok();
    EXPECT_EQ(s2->GetText(), QStringLiteral("Kitchens 2"));
    EXPECT_EQ(s2->GetInspectCount(), 1);
    EXPECT_EQ(s2->GetInspectDays(), 0xFE & ~16);
}

TEST_F(SchemePage, AStartAfterTheEndMovesTheEnd)
{
    s2->SetInspectStart(EncodeDate(2024, 2, 1));
    s2->SetInspectStop(EncodeDate(2024, 3, 1));
    s2->SetINSTA800Inspection(true);
    page->SetObject(s2);
    page->dtpStartDate->setDate(QDate(2024, 4, 15));
    EXPECT_EQ(page->dtpStopDate->date(), QDate(2024, 4, 15));
    EXPECT_TRUE(page->ButtonsVisible());
    // An end before the start is taken as typed.
    page->dtpStopDate->setDate(QDate(2024, 4, 1));
    EXPECT_EQ(page->dtpStartDate->date(), QDate(2024, 4, 15));
    ok();
    EXPECT_EQ(DateTimeToQDate(s2->GetInspectStart()), QDate(2024, 4, 15));
    EXPECT_EQ(DateTimeToQDate(s2->GetInspectStop()), QDate(2024, 4, 1));
}

TEST_F(SchemePage, TheArrowsCountOnFromTheTypedAmount)
{
    s2->SetINSTA800Inspection(true);
    s2->SetInspectCount(3);
    page->SetObject(s2);
    EXPECT_EQ(page->edtInspectCount->text(), QStringLiteral("3"));
    page->edtInspectCount->selectAll();
    QTest::keyClicks(page->edtInspectCount, QStringLiteral("7"));
    page->udCount->setFocus();
    QTest::keyClick(page->udCount, Qt::Key_Up);
    EXPECT_EQ(page->edtInspectCount->text(), QStringLiteral("8"));
    ok();
    EXPECT_EQ(s2->GetInspectCount(), 8);
}

TEST_F(SchemePage, OnlyAChangeOfTypesChecksTheRoomPool)
{
    // A room without hygienic room type qualifies for INSTA 800 lists only while hygiene is off.
    TLevel *room = c1->GetLevelList()->Add(TLevelType::ltRoom);
    room->SetUserID(QStringLiteral("R1"));
    s2->GetAvailableRoomListBowl()->Add(room, false);
    s2->SetAddReqInspection(true);
    page->SetObject(s2);
    EXPECT_TRUE(page->stBowlInfo->text().endsWith(QStringLiteral("Amount: 1 spaces")));

    page->edtName->setText(QStringLiteral("Renamed"));
    clickType(4);
    clickType(4);
    ok();
    EXPECT_EQ(s2->GetSpacesInBowl(), 1) << "types back as stored: no check";
    EXPECT_TRUE(page->Balloon().LastText().isEmpty());

    clickType(2);
    ok();
    EXPECT_EQ(s2->GetSpacesInBowl(), 0);
    EXPECT_EQ(page->Balloon().LastText(),
              QStringLiteral("The rooms available for inspection have been reduced\r\ndue to the fact that inspection "
                             "type has been changed."));
    EXPECT_TRUE(page->stBowlInfo->text().endsWith(QStringLiteral("Amount: 0 spaces")));
    EXPECT_TRUE(page->stBowlInfo->isVisible());
}

} // namespace
} // namespace kv::test
