#include "domain/vocabulary/InspectionEnums.h"

#include "EnumTestSupport.h"

using namespace kv;
using kvtest::ForEachValue;
using kvtest::Xx;

namespace {

// Both the source texts and a translation must read back: the texts are compared in the current language.
class InspectionTexts : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        kvtest::App();
        if (GetParam()) {
            ASSERT_TRUE(QCoreApplication::installTranslator(&m_translator));
        }
    }
    void TearDown() override { QCoreApplication::removeTranslator(&m_translator); }

private:
    kvtest::PrefixTranslator m_translator;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Languages, InspectionTexts, ::testing::Bool(), [](const testing::TestParamInfo<bool> &info) {
    return std::string(info.param ? "Translated" : "Source");
});

TEST_P(InspectionTexts, SpecialStateTextsRoundTrip)
{
    ForEachValue<TInspectionState>([](TInspectionState s) {
        const TInspectionState back = StrToStateSpecial(StateToStrSpecial(s));
        EXPECT_EQ(back, s == TInspectionState::sNotStartedCanceled ? TInspectionState::sNotStarted : s) << Ord(s);
    });
    EXPECT_EQ(StrToStateSpecial(StateToStrExt(TInspectionState::sNotStartedCanceled)), TInspectionState::sNotStarted);
    EXPECT_EQ(StrToStateSpecial(""), TInspectionState::sNone);
    EXPECT_EQ(StrToStateSpecial(StateToStrSpecial(TInspectionState::sAccepted).toUpper()), TInspectionState::sNone);
}

TEST_P(InspectionTexts, StateFilterTextsRoundTrip)
{
    ForEachValue<TInspectionStateFilter>([](TInspectionStateFilter f) {
        EXPECT_FALSE(InspectionStateFilterToStr(f).isEmpty());
        EXPECT_EQ(StrToInspectionStateFilter(InspectionStateFilterToStr(f)), f) << Ord(f);
    });
    EXPECT_EQ(StrToInspectionStateFilter("Nonsense"), TInspectionStateFilter::isfNoFilter);
    EXPECT_EQ(StrToInspectionStateFilter(InspectionStateFilterToStr(TInspectionStateFilter::isfActive) + " "),
              TInspectionStateFilter::isfNoFilter);
}

TEST(InspectionEnums, StateTextForms)
{
    struct Case {
        TInspectionState State;
        const char *Plain;
        const char *Ext;
        const char *Special;
    };
    // The rows where the three forms differ.
    const Case cases[] = {
        {TInspectionState::sSendToManualInput, "Not Inspected", "Manual Input", "Manual Input"},
        {TInspectionState::sSendToDevice, "Not Inspected", "Send to Device Server", "Send to Device Server"},
        {TInspectionState::sNone, "", "", "[None]"},
        {TInspectionState::sAcceptedWithoutInspection, "", "", "Accepted Without Inspection"},
        {TInspectionState::sNotStartedCanceled, "Not Started, Canceled", "Not Started, Canceled", "Not Started"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(StateToStr(c.State), c.Plain);
        EXPECT_EQ(StateToStrExt(c.State), c.Ext);
        EXPECT_EQ(StateToStrSpecial(c.State), c.Special);
    }
    EXPECT_TRUE(StateToStrSpecial(EnumValue<TInspectionState>(10)).isEmpty());
}

TEST(InspectionEnums, FilterMembership)
{
    // Character k is "1" when state k passes the filter.
    const char *passes[] = {"1111111111", "1000010001", "0100000010", "0010000000", "0001000100",
                            "0000100000", "0000001000", "0001100100", "0110000010"};
    static_assert(std::size(passes) == std::size_t(EnumCount<TInspectionStateFilter>));
    ForEachValue<TInspectionStateFilter>([&](TInspectionStateFilter f) {
        ForEachValue<TInspectionState>([&](TInspectionState s) {
            EXPECT_EQ(InspectionStateInInspectionStateFilter(s, f), passes[Ord(f)][Ord(s)] == '1')
                << "filter " << Ord(f) << " state " << Ord(s);
        });
        // The filter table and the set strings share one layout.
        if (f != TInspectionStateFilter::isfNoFilter) {
            TInspectionStates set;
            ForEachValue<TInspectionState>([&](TInspectionState s) {
                if (InspectionStateInInspectionStateFilter(s, f))
                    set.Include(s);
            });
            EXPECT_EQ(SetOfToString(set), passes[Ord(f)]);
        }
    });
}

TEST(InspectionEnums, SetStrings)
{
    using S = TInspectionState;
    struct Case {
        const char *Text;
        TInspectionStates Set;
    };
    const Case cases[] = {
        {"0001100000", {S::sAccepted, S::sRejected}},
        {"0000000000", {}},
        {"1111111111", TInspectionStates::FromBits(0x3FF)},
        {"1000000001", {S::sNotStarted, S::sNotStartedCanceled}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(SetOfToString(c.Set), c.Text);
        EXPECT_EQ(StringToSetOf(c.Text), c.Set) << c.Text;
    }
    EXPECT_EQ(StringToSetOf("0001"), (TInspectionStates{S::sAccepted}));         // short text
    EXPECT_EQ(StringToSetOf("0x01Y"), (TInspectionStates{S::sAccepted}));        // other characters are "0"
    EXPECT_EQ(StringToSetOf("000000000011111"), TInspectionStates());           // beyond the tenth ignored
    EXPECT_TRUE(StringToSetOf("").Empty());

    using O = TInspectionOptionType;
    EXPECT_EQ(InspectionOptionTypesToStr({O::qcotOpt1}), "10");
    EXPECT_EQ(InspectionOptionTypesToStr({O::qcotOpt1, O::qcotOpt2}), "11");
    EXPECT_EQ(InspectionOptionTypesToStr({}), "00");
    EXPECT_EQ(StrToInspectionOptionTypes("10"), (TInspectionOptionTypes{O::qcotOpt1}));
    EXPECT_EQ(StrToInspectionOptionTypes("011"), (TInspectionOptionTypes{O::qcotOpt2}));
    EXPECT_TRUE(StrToInspectionOptionTypes("").Empty());
}

using InspectionTranslated = kvtest::TranslatedTexts;

TEST_F(InspectionTranslated, PlanModesWorkStatesAndStratifications)
{
    EXPECT_EQ(PlanModeToStr(TPlanMode::pmNotEnded), "???");
    EXPECT_EQ(PlanModeToStr(TPlanMode::pmNone), Xx("Normal"));
    EXPECT_EQ(PlanModeToStr(TPlanMode::pmCanceled), Xx("Cancelled"));
    EXPECT_EQ(PlanModeToStr(TPlanMode::pmEnded), Xx("Ended"));
    ForEachValue<TInspectionWorkState>([](TInspectionWorkState w) {
        EXPECT_TRUE(InspectionWorkStateToStr(w).startsWith("xx:"));
    });
    EXPECT_EQ(InspectionWorkStateToStr(TInspectionWorkState::iwsUploadedSuccessfully),
              Xx("Inspectionfile Successfully Uploaded"));

    using ST = TSampleStratificationType;
    ForEachValue<ST>([](ST s) {
        const QString fixed = StratificationTypeToStrUNTRANSLATED(s);
        const TDepartmentType dep = StratificationTypeToDepartmentType(s);
        if (s == ST::sstrNIRHygieneProfiles || s == ST::sstrNIRHygieneLevels) {
            EXPECT_TRUE(fixed.isEmpty());
            EXPECT_TRUE(StratificationTypeToStr(s).isEmpty());
        } else if (dep != TDepartmentType::dtNone) {
            EXPECT_EQ(StratificationTypeToStr(s), DepartmentResourceString(dep));
            EXPECT_EQ(fixed, QStringLiteral("Department, Type ") + QChar(u'A' + Ord(dep) - 1));
        } else {
            EXPECT_EQ(StratificationTypeToStr(s), "xx:" + fixed);
        }
    });
    EXPECT_EQ(StratificationTypeToDepartmentType(ST::sstrDepartmentsA), TDepartmentType::dtDepA);
    EXPECT_EQ(StratificationTypeToDepartmentType(ST::sstrDepartmentsJ), TDepartmentType::dtDepJ);
    EXPECT_EQ(StratificationTypeToDepartmentType(ST::sstrWorkPlans), TDepartmentType::dtNone);
}

TEST(InspectionEnums, SplittingDepartments)
{
    using SP = TSampleSplittingType;
    ForEachValue<SP>([](SP s) {
        const int k = Ord(s) - Ord(SP::ssplDepartmentsA);
        const TDepartmentType expected =
            k >= 0 && k < 10 ? EnumValue<TDepartmentType>(k + 1) : TDepartmentType::dtNone;
        EXPECT_EQ(SampleSplittingTypeToDepartmentType(s), expected) << Ord(s);
    });
}

TEST(InspectionEnums, ImportFields)
{
    // Each field's caption is its value name without the "ut" prefix, and its import type is named
    // after the part before the underscore.
    const QStringList &names = EnumInfoOf<TURLTempFieldDef>()->Names;
    const QStringList &imports = EnumInfoOf<TURLImportType>()->Names;
    const QHash<QString, QString> importOf{{"BasisModel", "uitBasisModels"}, {"Customer", "uitCustomers"},
                                           {"User", "uitUsers"},             {"Building", "uitBuildings"},
                                           {"Floor", "uitFloors"},           {"Room", "uitRooms"},
                                           {"Drawing", "uitDrawings"}};
    ForEachValue<TURLTempFieldDef>([&](TURLTempFieldDef f) {
        const QString caption = URLTempFieldDefCaption(f);
        EXPECT_EQ(caption, names[Ord(f)].mid(2));
        EXPECT_EQ(imports[Ord(URLImportTypeFromFieldDef(f))], importOf.value(caption.section(u'_', 0, 0)))
            << caption.toStdString();
    });
    EXPECT_EQ(URLImportTypesFromFieldDefs({TURLTempFieldDef::utRoom_Area, TURLTempFieldDef::utRoom_DepartmentB,
                                           TURLTempFieldDef::utUser_Name}),
              (TURLImportTypes{TURLImportType::uitRooms, TURLImportType::uitUsers}));
    EXPECT_TRUE(URLImportTypesFromFieldDefs({}).Empty());

    EXPECT_EQ(URLImportTypeCaption(TURLImportType::uitBasisModels), "Room Categories (Basis Models)");
    EXPECT_EQ(URLImportTypeCaption(TURLImportType::uitUsers), "Users (Department A+B)");
    EXPECT_TRUE(URLImportTypeCaption(TURLImportType::uitUnused1).isEmpty());
    EXPECT_TRUE(URLImportTypeCaption(TURLImportType::uitUnused2).isEmpty());
    EXPECT_EQ(URLImportTypeCaption(TURLImportType::uitDrawings), "Drawings");
}
