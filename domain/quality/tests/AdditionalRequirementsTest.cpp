// Judging additional-requirement answers, their status texts and their texts, and the row loader
// of the questions.
#include "domain/quality/AdditionalRequirements.h"
#include "domain/quality/tests/QualityFixture.h"

#include "domain/core/DataBaseTable.h"
#include "platform/rtl/SysUtils.h"

namespace kv::test {
namespace {

using Q = TAddReqQuestionType;
using R = TAddReqResult;
using S = TAddReqResultStatus;

// These tests check how an answer to an additional requirement is judged, put into words, moved
// from status to status, and filled from a question or a table row. The fixture registers the
// question and answer classes with the mappers before a test body runs, and answer() hands out a
// fresh answer of a given type. The table-driven tests take a new answer for each case, so no
// setting carries over from one case to the next, and they attach the case's name or values to a
// failure.
class AdditionalRequirements : public QualityTest {
protected:
    AdditionalRequirements()
    {
        // Each pair joins a class with the class of its list, and the loop passes both to the
        // mappers, so a further class for these tests is added here as such a pair.
        for (const auto &[cls, list] : std::initializer_list<std::pair<const TClassInfo *, const TClassInfo *>>{
                 {&TAdditionalRequirement::StaticClassInfo(), &TAdditionalRequirementList::StaticClassInfo()},
                 {&TAdditionalRequirementInspection::StaticClassInfo(),
                  &TAdditionalRequirementInspectionList::StaticClassInfo()}}) {
            mappers.AddProxy(*cls, list);
            registered.push_back(cls);
        }
    }
    TAdditionalRequirementInspection *answer(Q Type)
    {
        auto *a = make<TAdditionalRequirementInspection>();
        a->SetQuestionType(Type);
        return a;
    }
};

TEST_F(AdditionalRequirements, JudgesEachQuestionType)
{
    struct Case {
        const char *Name;
        Q Type;
        std::function<void(TAdditionalRequirementInspection &)> Setup;
        double Value;
        bool Accepted;
    };
    // Returns a setup function that sets the limits 2 and 5. Outside is captured by value because
    // the setup runs after this call has ended. Without the flag both limits are accepted and 5.01
    // is not; with it the limits themselves are rejected and 1.99 is accepted.
    auto range = [](bool Outside) {
        return [Outside](TAdditionalRequirementInspection &A) {
            A.SetAcceptanceValueMin(2);
            A.SetAcceptanceValueMax(5);
            A.SetAcceptanceOutside(Outside);
        };
    };
    // The result value carries the checked marks as bits. As rejecting marks, one shared bit is
    // enough to reject: 0b0110 and 0b0100 share a bit, 0b0011 and 0b0100 do not. As required
    // marks, all of them must be present: 0b0111 covers 0b0101, while 0b0001 lacks one.
    auto marks = [](std::int32_t Bits, bool AsAcceptance) {
        return [=](TAdditionalRequirementInspection &A) {
            A.SetRejectionCheckPoints(Bits);
            A.SetCheckpointsAsAcceptance(AsAcceptance);
        };
    };
    // The limit itself passes: a selection of 1 is rejected and 2 is accepted.
    auto lowerThan2 = [](TAdditionalRequirementInspection &A) {
        A.SetRejectionType(TAddReqRejectionType::arrLowerThan);
        A.SetRejectionPoint(2);
    };
    // The percentage case shows that this type follows the same range rule as x-to-y. The yes/no
    // cases are given limits too, yet 0 is accepted although it lies below the minimum of 2, so
    // limits play no part for that type.
    const Case cases[] = {
        {"x-to-y lower bound", Q::arqXtoY, range(false), 2, true},
        {"x-to-y upper bound", Q::arqXtoY, range(false), 5, true},
        {"x-to-y above", Q::arqXtoY, range(false), 5.01, false},
        {"outside lower bound", Q::arqXtoY, range(true), 2, false},
        {"outside upper bound", Q::arqXtoY, range(true), 5, false},
        {"outside below", Q::arqXtoY, range(true), 1.99, true},
        {"percentage as x-to-y", Q::arqPercentage, range(false), 5.01, false},
        {"rejecting mark checked", Q::arqCheckmarks, marks(0b0100, false), 0b0110, false},
        {"rejecting mark unchecked", Q::arqCheckmarks, marks(0b0100, false), 0b0011, true},
        {"required marks all checked", Q::arqCheckmarks, marks(0b0101, true), 0b0111, true},
        {"required mark missing", Q::arqCheckmarks, marks(0b0101, true), 0b0001, false},
        {"selection below limit", Q::arqSelection, lowerThan2, 1, false},
        {"selection at limit", Q::arqSelection, lowerThan2, 2, true},
        {"yes", Q::arqYesNo, range(false), 1, true},
        {"no", Q::arqYesNo, range(false), 0, true},
    };
    for (const Case &c : cases) {
        TAdditionalRequirementInspection *a = answer(c.Type);
        c.Setup(*a);
        a->SetResultValue(c.Value);
        EXPECT_EQ(a->GetAccepted(), c.Accepted) << c.Name;
        EXPECT_EQ(a->GetRejected(), !c.Accepted) << c.Name;
    }
    // The question judges with the same settings.
    auto *question = make<TAdditionalRequirement>();
    question->SetQuestionType(Q::arqXtoY);
    question->SetAcceptanceValueMin(2);
    question->SetAcceptanceValueMax(5);
    // The value is passed in as an argument here rather than stored first as a result.
    EXPECT_TRUE(question->AcceptedValue(5));
    EXPECT_FALSE(question->AcceptedValue(5.01));
}

TEST_F(AdditionalRequirements, CombinedStatusAndItsTexts)
{
    // A Symbol of 0 means that an empty string is expected; the last check turns it into QString()
    // instead of a string holding a null character.
    struct Case {
        S Status;
        TAddReqImpactType Impact;
        double Value; // accepted when 1 (yes/no would never reject, so x-to-y 0..1)
        R Result;
        const char *Long, *Short;
        char16_t Symbol;
    };
    using I = TAddReqImpactType;
    // The status decides first: while a result is awaited, values 1 and 5 give the same outcome.
    // Once a result is entered, the limits 0 to 1 accept or reject it, and the impact type picks
    // the variant. With a warning impact, 5 is rejected but worded "Warning", while an accepted
    // value reads "Accepted" under each impact, though its result code differs.
    const Case cases[] = {
        {S::arrsNone, I::ariReject, 5, R::arrDontKnow, "", "", 0},
        {S::arrsAwaiting, I::ariReject, 1, R::arrAwaitingResult, "Awaiting results", "Awaits", 0x36},
        {S::arrsAwaiting, I::ariReject, 5, R::arrAwaitingResult, "Awaiting results", "Awaits", 0x36},
        {S::arrsEntered, I::ariReject, 1, R::arrAccepted, "Accepted", "Accept", 0xFC},
        {S::arrsEntered, I::ariReject, 5, R::arrRejected, "Rejected", "Reject", 0xFB},
        {S::arrsEnteredAfterAwaiting, I::ariReject, 5, R::arrRejected, "Rejected", "Reject", 0xFB},
        {S::arrsEntered, I::ariNone, 1, R::arrAcceptedNoImpact, "Accepted", "Accept", 0xFC},
        {S::arrsEntered, I::ariNone, 5, R::arrRejectedNoImpact, "Rejected (No impact)", "Rej. (No imp.)", 0x4B},
        {S::arrsEntered, I::ariWarning, 1, R::arrAcceptedWarning, "Accepted", "Accept", 0xFC},
        {S::arrsEntered, I::ariWarning, 5, R::arrRejectedWarning, "Warning", "Warning", 0x4C},
    };
    for (const Case &c : cases) {
        TAdditionalRequirementInspection *a = answer(Q::arqXtoY);
        a->SetAcceptanceValueMin(0);
        a->SetAcceptanceValueMax(1);
        a->SetImpactType(c.Impact);
        a->SetResultStatus(c.Status);
        a->SetResultValue(c.Value);
        const QString label = QStringLiteral("%1/%2/%3").arg(int(c.Status)).arg(int(c.Impact)).arg(c.Value);
        EXPECT_EQ(a->GetStatusAsInt(), c.Result) << qPrintable(label);
        EXPECT_EQ(a->GetStatusAsStr(), QLatin1String(c.Long)) << qPrintable(label);
        EXPECT_EQ(a->GetStatusAsStrShort(), QLatin1String(c.Short)) << qPrintable(label);
        EXPECT_EQ(a->GetStatusAsWingdingsSymbol(), c.Symbol ? QString(QChar(c.Symbol)) : QString()) << qPrintable(label);
    }
}

TEST_F(AdditionalRequirements, AnswersAsText)
{
    const QString lines = QStringLiteral("Floor\r\nDesk\r\nBin");
    struct Case {
        Q Type;
        QString Checkpoints;
        double Value;
        bool Long;
        const char *Text;
    };
    // Marks are bits counted from the first line: 0b101 is lines one and three, giving "Floor,
    // Bin" in long form and the numbers "1, 3" in short form. With only two lines the third bit
    // has no text and shows as "[?]". A selection is an index from 0, so 1 is "Desk" but "2" in
    // short form, and -1 or 3 falls outside the three lines and gives "?". The x-to-y value 7.9
    // loses its fraction, and 0.5 does not count as yes.
    const Case cases[] = {
        {Q::arqCheckmarks, lines, 0b101, true, "Floor, Bin"},
        {Q::arqCheckmarks, QStringLiteral("Floor\r\nDesk"), 0b101, true, "Floor, [?]"},
        {Q::arqCheckmarks, lines, 0b101, false, "1, 3"},
        {Q::arqCheckmarks, lines, 0, true, ""},
        {Q::arqSelection, lines, -1, true, "?"},
        {Q::arqSelection, lines, 3, true, "?"},
        {Q::arqSelection, lines, 1, true, "Desk"},
        {Q::arqSelection, lines, 1, false, "2"},
        {Q::arqXtoY, {}, 7.9, true, "7"},
        {Q::arqYesNo, {}, 1, true, "Yes"},
        {Q::arqYesNo, {}, 0.5, true, "No"},
    };
    for (const Case &c : cases) {
        TAdditionalRequirementInspection *a = answer(c.Type);
        a->SetCheckpoints(c.Checkpoints);
        a->SetResultValue(c.Value);
        EXPECT_EQ(a->ResultAsText(QStringLiteral(", "), c.Long), QLatin1String(c.Text)) << int(c.Type) << " " << c.Value;
    }
    TAdditionalRequirementInspection *marks = answer(Q::arqCheckmarks);
    marks->SetCheckpoints(lines);
    marks->SetResultValue(0b101);
    // The two entered-value getters must give the same text as ResultAsText with a comma and a
    // space between the parts.
    EXPECT_EQ(marks->GetEnteredValueLong(), QStringLiteral("Floor, Bin"));
    EXPECT_EQ(marks->GetEnteredValueShort(), QStringLiteral("1, 3"));
    // The last argument decides whether unchecked points are listed as well. Either way the lines
    // are joined by a line break, with none after the last.
    EXPECT_EQ(marks->MarkedCheckPointString(QStringLiteral("(x)"), QStringLiteral("( )"), false),
              QStringLiteral("(x) Floor\r\n(x) Bin"));
    EXPECT_EQ(marks->MarkedCheckPointString(QStringLiteral("(x)"), QStringLiteral("( )"), true),
              QStringLiteral("(x) Floor\r\n( ) Desk\r\n(x) Bin"));
    TAdditionalRequirementInspection *percent = answer(Q::arqPercentage);
    percent->SetDecimals(2);
    percent->SetResultValue(1234.5);
    // The expected text is produced by FloatToStrF, so the test does not fix which decimal or
    // thousands separator is in use.
    EXPECT_EQ(percent->ResultAsText(QStringLiteral(", "), true),
              FloatToStrF(1234.5, TFloatFormat::ffNumber, 18, 2));
}

TEST_F(AdditionalRequirements, EnteringAResultMovesTheStatusOn)
{
    // An answer that was awaited keeps that fact after the result is entered. The two entered
    // statuses map to themselves, so entering a result again changes nothing.
    const std::pair<S, S> moves[] = {{S::arrsNone, S::arrsEntered},
                                     {S::arrsAwaiting, S::arrsEnteredAfterAwaiting},
                                     {S::arrsEntered, S::arrsEntered},
                                     {S::arrsEnteredAfterAwaiting, S::arrsEnteredAfterAwaiting}};
    for (const auto &[from, to] : moves) {
        TAdditionalRequirementInspection *a = answer(Q::arqXtoY);
        a->SetResultStatus(from);
        a->EnteredResult();
        EXPECT_EQ(a->GetResultStatus(), to) << int(from);
        EXPECT_TRUE(a->ResultStatusEntered());
    }
}

TEST_F(AdditionalRequirements, DecimalsFromWiderValuesAreRefusedOutsideEightBits)
{
    TAdditionalRequirementInspection *a = answer(Q::arqPercentage);
    // -128 is the lowest signed 8-bit value and 128 is one above the highest. Plain narrowing
    // would turn 128 into -128, the value already stored, so only the exception shows that it was
    // refused.
    a->SetDecimalsChecked(-128);
    EXPECT_EQ(a->GetDecimals(), -128);
    EXPECT_THROW(a->SetDecimalsChecked(128), EConvertError);
    EXPECT_EQ(a->GetDecimals(), -128);
    const TPropInfo *decimals = TAdditionalRequirementInspection::StaticClassInfo().FindProperty(QStringLiteral("Decimals"));
    // The same limit must hold when the value arrives through the property. Narrowed to eight
    // bits, 300 would become 44, which the check after this would notice.
    EXPECT_THROW(decimals->Set(*a, QVariant(300)), Exception);
    EXPECT_EQ(a->GetDecimals(), -128);
}

TEST_F(AdditionalRequirements, AnAnswerTakesTheQuestionsSettings)
{
    auto *question = make<TAdditionalRequirement>();
    question->SetUserID(QStringLiteral("Q1"));
    question->SetQuestionType(Q::arqSelection);
    question->SetCheckpoints(QStringLiteral("a\r\nb"));
    question->SetRejectionPoint(1);
    question->SetImpactType(TAddReqImpactType::ariWarning);
    question->SetDefaultValue(4);
    // The answer starts with another question type, so the check below proves that the type was
    // really copied.
    TAdditionalRequirementInspection *a = answer(Q::arqXtoY);
    a->CopyAttrFromAddReq(question);
    EXPECT_EQ(a->GetQuestionType(), Q::arqSelection);
    EXPECT_EQ(a->GetCheckpoints(), QStringLiteral("a\r\nb"));
    EXPECT_EQ(a->GetRejectionPoint(), 1);
    EXPECT_EQ(a->GetImpactType(), TAddReqImpactType::ariWarning);
    // The user ID stays behind when an answer takes over a question's settings. Copying one
    // question to another, as below, does carry it over.
    EXPECT_TRUE(a->GetUserID().isEmpty());
    EXPECT_EQ(question->GetDefaultValueAsString(), QStringLiteral("4"));

    auto *copy = make<TAdditionalRequirement>();
    copy->CopyAttributs(question);
    EXPECT_EQ(copy->GetUserID(), QStringLiteral("Q1"));
    EXPECT_EQ(copy->GetCheckpoints(), QStringLiteral("a\r\nb"));
    EXPECT_EQ(copy->GetDefaultValue(), 4.0);
}

TEST_F(AdditionalRequirements, ARowLoadedTwiceIsOneQuestion)
{
    TDataBaseTable table;
    const char *columns[] = {"IDX", "ID", "Name", "Comment", "UniqueID", "QuestionType", "MinValue", "MaxValue",
                             "AcceptanceValueMin", "AcceptanceValueMax", "AcceptanceOutside", "Checkpoints",
                             "RejectionCheckPoints", "CheckpointsAsAcceptance", "RejectionPoint", "RejectionType",
                             "ImpactType", "Decimals", "EnableSampleTaking", "AutoFillOut", "DefaultValue"};
    for (const char *column : columns)
        table.AddField(QLatin1String(column), 0);
    // Values belong to columns by position, so both lists must keep the same length and order; 17
    // stands under IDX and becomes the OID, while "Q7" stands under ID and becomes the user ID.
    const QVariantList row{17, "Q7", "Temperature", "in the cold room", "UNIQUE-0000000000017", int(Q::arqXtoY), 0.0,
                           10.0, 2.0, 5.0, true, "", 0, false, 0, 0, int(TAddReqImpactType::ariReject), -1, true, false,
                           3.5};
    // Both rows are identical, so loading the second one has to find the question made from the
    // first instead of adding another.
    for (int n = 0; n < 2; ++n) {
        table.AddRow();
        for (int c = 0; c < row.size(); ++c)
            table.SetField(n, c, row[c]);
    }
    auto list = MakeOwned<TAdditionalRequirementList>();
    list->SetLoaded(true);
    list->AddAdditionalReqFromDbTable(table, nullptr, 0);
    list->AddAdditionalReqFromDbTable(table, nullptr, 1);
    // This has to stop the test on failure, since the lines below read the first item.
    ASSERT_EQ(list->GetCount(), 1);
    TAdditionalRequirement *q = list->GetItems(0);
    EXPECT_EQ(q->GetOID(), 17);
    EXPECT_EQ(q->GetUserID(), QStringLiteral("Q7"));
    EXPECT_EQ(q->GetText(), QStringLiteral("Temperature"));
    EXPECT_EQ(q->GetUniqueID(), QStringLiteral("UNIQUE-0000000000017"));
    EXPECT_TRUE(q->GetAcceptanceOutside());
    EXPECT_EQ(q->GetAcceptanceValueMax(), 5.0);
    EXPECT_EQ(q->GetDecimals(), -1);
    EXPECT_TRUE(q->GetEnableSampleTaking());
    EXPECT_EQ(q->GetDefaultValue(), 3.5);
    EXPECT_TRUE(q->GetLoaded());
    // Filling a question from a table row must not write it back to the database.
    EXPECT_EQ(proxy(TAdditionalRequirement::StaticClassInfo()).CallCount(QStringLiteral("Update")), 0);
    list->SetPersistent(false);
}

} // namespace
} // namespace kv::test
