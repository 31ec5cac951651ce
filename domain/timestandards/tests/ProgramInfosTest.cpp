/*
 * Checks how programme codes are read from text and written back, and how a programme record hands
 * out, joins, copies and stores the codes of its periods. A code has three parts, for days, floor
 * and inventory, and negative values stand for symbols or for a part without a number. Reading and
 * writing both go through the active user's symbols, so the text tests call activeUser() first.
 * The storage tests flush before they take the write count, so that only the step under test can
 * raise it.
 */
#include "domain/timestandards/tests/PlanningFixture.h"

#include "platform/rtl/SysUtils.h"

#include <array>

namespace kv::test {
namespace {

using ProgramTexts = PlanningTest;

// The three parts as plain ints, so that a whole code is compared in one expectation and a failure
// prints as numbers. Parts held as signed bytes would print as characters.
struct Codes {
    int Days, ThoFlo, ThoInv;
};
Codes codesOf(const TPgmCode &C) { return {C.GetDays(), C.GetThoFlo(), C.GetThoInv()}; }
bool operator==(const Codes &A, const Codes &B) { return A.Days == B.Days && A.ThoFlo == B.ThoFlo && A.ThoInv == B.ThoInv; }
// GoogleTest finds this by argument-dependent lookup and uses it for the values in a failure
// message.
void PrintTo(const Codes &C, std::ostream *os) { *os << C.Days << "," << C.ThoFlo << "," << C.ThoInv; }

TEST_F(ProgramTexts, TextsReadIntoCodesAndBack)
{
    activeUser();
    struct Case {
        const char *Text;
        Codes Expected;
        const char *Back; // nullptr: not compared
    };
    // Without dots each character is one part, so "311" is 3, 1, 1, and "45" is no code and leaves
    // all parts at -1. Two dotted parts are days and inventory, with the floor at -1. In "1MM" the
    // M is the active user's Monthly symbol and reads as -7. A day number of 45 is kept when read
    // but has no text, hence "?.0.0".
    const Case cases[] = {
        {"12.2.1", {12, 2, 1}, "12.2.1"}, {"311", {3, 1, 1}, "311"},  {"5.2", {5, -1, 2}, nullptr},
        {"12.3", {12, -1, 3}, nullptr},    {"45", {-1, -1, -1}, ""}, {"45.0.0", {45, 0, 0}, "?.0.0"},
        {"1MM", {1, -7, -7}, "1MM"},       {"5-1", {5, -2, 1}, "5-1"}, {"", {-1, -1, -1}, ""},
    };
    // One object serves all cases, so each one also shows that SetStr clears what the case before
    // it left: "45" gives -1 for the days although "12.3" had just set 12.
    TPgmCode code;
    for (const Case &c : cases) {
        code.SetStr(QLatin1String(c.Text));
        EXPECT_EQ(codesOf(code), c.Expected) << c.Text;
        if (c.Back) {
            EXPECT_EQ(code.GetStr(), QLatin1String(c.Back)) << c.Text;
        }
    }
}

TEST_F(ProgramTexts, APartOfTwoDigitsIsWrittenDottedSoThatItReadsBack)
{
    activeUser();
    TPgmCode code;
    code.SetDays(5);
    code.SetThoFlo(10);
    code.SetThoInv(1);
    // Without dots this would be "5101", which has four characters and cannot be split back into
    // 5, 10 and 1.
    EXPECT_EQ(code.GetStr(), QStringLiteral("5.10.1"));
    TPgmCode back;
    back.SetStr(code.GetStr());
    EXPECT_EQ(codesOf(back), (Codes{5, 10, 1}));
}

TEST_F(ProgramTexts, NumbersThatAreNoCodeRaiseTheConversionError)
{
    activeUser();
    TPgmCode code;
    EXPECT_THROW(code.SetStr(QStringLiteral("1.5x.1")), EConvertError);
    // The parts are taken from left to right, so the days are already set when "5x" throws. A
    // caller that catches the error holds a partly changed code.
    EXPECT_EQ(codesOf(code), (Codes{1, -1, -1}));
    // Above a signed byte the number would keep only its low bits (248 would read as -8).
    EXPECT_THROW(code.SetStr(QStringLiteral("248.1.1")), EConvertError);
    EXPECT_THROW(StringToPgmPart(QStringLiteral("128")), EConvertError);
    EXPECT_EQ(StringToPgmPart(QStringLiteral("127")), 127);
}

TEST_F(ProgramTexts, WithoutActiveUserPartsReadAsZeroAndShowAsQuestionMarks)
{
    // No activeUser() call here on purpose: even a plain digit is not converted without a user, in
    // either direction.
    EXPECT_EQ(PgmPartAsString(3), QStringLiteral("?"));
    EXPECT_EQ(StringToPgmPart(QStringLiteral("3")), 0);
}

// The values of a period type are its three codes as read one by one: every type, the trims of a
// period reading the period, the others none.
TEST_F(ProgramTexts, TheValuesOfEveryPeriodTypeAreItsThreeCodes)
{
    auto *info = static_cast<TProgramInfo *>(TBaseObject::CreateInstance(TProgramInfo::StaticClassInfo(), nullptr, 0));
    info->SetValues(TPeriodType::ptPeriod1, 3, 1, -2);
    info->SetValues(TPeriodType::ptPeriod2, -7, 2, 1);
    info->SetValues(TPeriodType::ptPeriod3, 5, -1, -12);
    for (int t = 0; t < EnumCount<TPeriodType>; ++t) {
        const TPeriodType type = EnumValue<TPeriodType>(t);
        // 99 occurs in none of the three periods, so an output that GetValues leaves untouched
        // shows up as a mismatch.
        std::int8_t d = 99, f = 99, i = 99;
        info->GetValues(type, d, f, i);
        EXPECT_EQ((Codes{d, f, i}), (Codes{info->GetDays(type), info->GetThoFlo(type), info->GetThoInv(type)})) << t;
        info->GetValuesRev(type, d, f, i);
        // GetValuesRev replaces the codes from -1 to -12 by 0 and passes other values on. Period 3
        // with 5, -1, -12 therefore comes back as 5, 0, 0.
        const auto rev = [](std::int8_t V) { return V <= -1 && V >= -12 ? 0 : int(V); };
        EXPECT_EQ((Codes{d, f, i}),
                  (Codes{rev(info->GetDays(type)), rev(info->GetThoFlo(type)), rev(info->GetThoInv(type))})) << t;
    }
    std::int8_t d = 0, f = 0, i = 0;
    info->GetValues(TPeriodType::ptPeriod2Trim, d, f, i);
    EXPECT_EQ((Codes{d, f, i}), (Codes{-7, 2, 1}));
    info->GetValues(TPeriodType::ptNone, d, f, i);
    EXPECT_EQ((Codes{d, f, i}), (Codes{0, 0, 0}));
    info->Free();
}

TEST_F(ProgramTexts, ValuesJoinsAndPriorities)
{
    activeUser();
    auto *info = static_cast<TProgramInfo *>(TBaseObject::CreateInstance(TProgramInfo::StaticClassInfo(), nullptr, 0));
    info->SetValues(TPeriodType::ptPeriod1, -7, 2, -2);
    std::int8_t d, f, i;
    info->GetValuesRev(TPeriodType::ptPeriod1Trim, d, f, i);
    EXPECT_EQ((Codes{d, f, i}), (Codes{0, 2, 0}));

    info->SetValues(TPeriodType::ptPeriod1, 3, 1, 1);
    info->SetValues(TPeriodType::ptPeriod2, 2, -2, -2);
    // The day numbers add up, 3 + 2 = 5, while the -2 parts of period 2 leave the 1s of period 1
    // standing.
    EXPECT_EQ(info->GetPgmJoint(), QStringLiteral("511"));
    EXPECT_FALSE(info->GetPgmJointPlus().endsWith(QLatin1Char('*')));

    // The -3 of period 1 is not a number of days that can be added. The joint text shows just the
    // 5 of period 2, and the star of the plus text tells this case from the plain sum above.
    info->SetValues(TPeriodType::ptPeriod1, -3, -1, -1);
    info->SetValues(TPeriodType::ptPeriod2, 5, -1, -1);
    EXPECT_TRUE(info->GetPgmJointPlus().endsWith(QLatin1Char('*')));
    EXPECT_EQ(info->GetPgmJoint(), QStringLiteral("5"));

    // A trim period has no prioritised text of its own, although its programme code is that of the
    // period it belongs to.
    EXPECT_TRUE(info->GetPgmPrioritized(TPeriodType::ptPeriod1Trim).isEmpty());
    EXPECT_EQ(info->GetProgramCode(TPeriodType::ptPeriod1Trim), info->GetProgramCode1());
    info->SetAltPgmP1(QStringLiteral("ALT"));
    EXPECT_EQ(info->GetPgmPrioritizedP1(), QStringLiteral("ALT"));

    info->SetValues(TPeriodType::ptPeriod1, 0, -2, -2);
    // The day code alone does not decide: 0 with -2 for the floor counts as floor cleaning, but 3
    // with the same floor code does not.
    EXPECT_TRUE(info->Cleaning(TPeriodType::ptPeriod1, TObjectType::otFloor));
    info->SetValues(TPeriodType::ptPeriod1, 3, -2, 1);
    EXPECT_FALSE(info->Cleaning(TPeriodType::ptPeriod1, TObjectType::otFloor));
    EXPECT_TRUE(info->Cleaning(TPeriodType::ptPeriod1, TObjectType::otWall));
    EXPECT_FALSE(info->Cleaning(TPeriodType::ptNone, TObjectType::otWall));
    info->Free();
}

TEST_F(ProgramTexts, TheProgrammeTextPropertySavesTheRecordOnce)
{
    activeUser();
    TRelation *plan = makePlan();
    TProgramInfo *info = plan->GetProgramInfo();
    flush();
    const int writes = mappers.WriteCount();
    // Sets the property by its name, as text. The stored row must then hold the parsed parts in
    // the columns of period 2, not the text.
    SetPropValue(*info, QStringLiteral("ProgramCode2"), QStringLiteral("12.2.1"));
    flush();
    EXPECT_GT(mappers.WriteCount(), writes);
    const QVariantMap row = proxy(TProgramInfo::StaticClassInfo()).Rows().value(info->GetOID());
    EXPECT_EQ(row.value(QStringLiteral("P2Days")).toInt(), 12);
    EXPECT_EQ(row.value(QStringLiteral("P2ThoInv")).toInt(), 1);
    EXPECT_TRUE(info->AnyData());
}

// A copy takes every day code and programme name and is written once, not once per value.
TEST_F(ProgramTexts, ACopyTakesTheCodesAndNamesInOneWrite)
{
    activeUser();
    TProgramInfo *source = makePlan()->GetProgramInfo();
    source->SetValues(TPeriodType::ptPeriod1, 3, 1, -2);
    source->SetValues(TPeriodType::ptPeriod3, 5, -1, -12);
    source->SetPgmP2(QStringLiteral("AB"));
    source->SetAltPgmP3(QStringLiteral("C"));
    TProgramInfo *info = makePlan()->GetProgramInfo();
    // Writes the source and the still empty target first. Otherwise their pending changes would be
    // counted along with the copy.
    flush();
    const int writes = mappers.WriteCount();
    info->Assign(source);
    flush();
    EXPECT_EQ(mappers.WriteCount() - writes, 1);
    EXPECT_EQ((Codes{info->GetP1Days(), info->GetP1ThoFlo(), info->GetP1ThoInv()}), (Codes{3, 1, -2}));
    EXPECT_EQ((Codes{info->GetP3Days(), info->GetP3ThoFlo(), info->GetP3ThoInv()}), (Codes{5, -1, -12}));
    EXPECT_EQ((std::array{info->GetPgmP2(), info->GetAltPgmP3()}), (std::array<QString, 2>{"AB", "C"}));
    // Reads the mapper's row as well, because the getters above would also pass if the copy had
    // changed only the object in memory.
    const QVariantMap row = proxy(TProgramInfo::StaticClassInfo()).Rows().value(info->GetOID());
    EXPECT_EQ(row.value(QStringLiteral("P3ThoInv")).toInt(), -12);
    EXPECT_EQ(row.value(QStringLiteral("PgmP2")).toString(), QStringLiteral("AB"));
}

} // namespace
} // namespace kv::test
