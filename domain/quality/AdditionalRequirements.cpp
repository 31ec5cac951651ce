/*
 * Judges the answers to additional quality questions and turns answers and outcomes into text. An
 * answer is one floating-point number whose meaning depends on the question type: a plain value, a
 * percentage, yes or no, a bit mask of ticked checkpoints, or the zero-based index of a chosen
 * line. A requirement holds the question's settings; an inspection takes its own copy of them and
 * adds the result and its status. The outcome is worked out from status, acceptance and impact,
 * and the status texts are looked up from that. The macros tie the properties of both classes to
 * their table columns.
 */
#include "domain/quality/AdditionalRequirements.h"

#include "domain/core/DataBaseTable.h"
#include "domain/core/RowBinding.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Translate.h"
#include "platform/typinfo/FieldType.h"

#include <QRegularExpression>

#include <cmath>
#include <utility>

namespace kv {

// Both requirement tables keep the identity and the settings at the same places; the decimals
// sit at the place each table keeps them.
#define KV_ADDREQ_PUBLISH(Class, Name) kv::Published(#Name, &Class::Get##Name, &Class::Set##Name)
// At is the place of the column in the table, so it must agree with the stored layout; it doesn't
// follow from the order in which the properties are listed.
#define KV_ADDREQ_STORED(Class, Name, Type, At) KV_ADDREQ_PUBLISH(Class, Name).StoredIn(TFieldType::Type).ColumnAt(At)
// Places 6 to 17 are the same in both tables. Decimals differs because the places after 17 are
// used differently: 18 in the requirement table, but 21 for inspections, where 18 to 20 hold the
// result value, its status and the sample lot number.
#define KV_ADDREQ_PUBLISH_SETTINGS(Class, DecimalsAt)                                              \
    KV_ADDREQ_STORED(Class, QuestionType, ftInteger, 6), KV_ADDREQ_STORED(Class, MinValue, ftFloat, 7), \
        KV_ADDREQ_STORED(Class, MaxValue, ftFloat, 8), KV_ADDREQ_STORED(Class, AcceptanceValueMin, ftFloat, 9), \
        KV_ADDREQ_STORED(Class, AcceptanceValueMax, ftFloat, 10),                                  \
        KV_ADDREQ_STORED(Class, AcceptanceOutside, ftBoolean, 11),                                 \
        KV_ADDREQ_STORED(Class, Decimals, ftInteger, DecimalsAt),                                  \
        KV_ADDREQ_PUBLISH(Class, Checkpoints).StoredIn(TFieldType::ftMemo, 120).ColumnAt(12),      \
        KV_ADDREQ_STORED(Class, RejectionCheckPoints, ftInteger, 13),                              \
        KV_ADDREQ_STORED(Class, RejectionPoint, ftInteger, 15), KV_ADDREQ_STORED(Class, RejectionType, ftInteger, 16), \
        KV_ADDREQ_STORED(Class, ImpactType, ftInteger, 17),                                        \
        KV_ADDREQ_STORED(Class, CheckpointsAsAcceptance, ftBoolean, 14)
#define KV_ADDREQ_IDENTITY(Class)                                                                  \
    KV_QUALITY_STORED_IDENTITY(Class, 3),                                                          \
        kv::Published("Comment", &Class::GetComment, &Class::SetComment).StoredIn(TFieldType::ftMemo, 120).ColumnAt(4), \
        kv::Published("UniqueID", &Class::GetUniqueID, &Class::SetUniqueID).StoredIn(TFieldType::ftString, 20).ColumnAt(5)
using TAR = TAdditionalRequirement;
using TARI = TAdditionalRequirementInspection;
// InstructionOnFault and Formula are published without a field type or a column place, unlike the
// properties before them.
KV_IMPLEMENT_CLASS(TAdditionalRequirement, TGridObject, KV_FACTORY(TAdditionalRequirement),
                   KV_ADDREQ_IDENTITY(TAR), KV_ADDREQ_PUBLISH_SETTINGS(TAR, 18),
                   KV_ADDREQ_STORED(TAR, EnableSampleTaking, ftBoolean, 19), KV_ADDREQ_STORED(TAR, AutoFillOut, ftBoolean, 20),
                   KV_ADDREQ_STORED(TAR, DefaultValue, ftFloat, 21), KV_ADDREQ_PUBLISH(TAR, InstructionOnFault),
                   KV_ADDREQ_PUBLISH(TAR, Formula))
KV_IMPLEMENT_CLASS(TAdditionalRequirementList, TBaseList, KV_FACTORY(TAdditionalRequirementList))
KV_IMPLEMENT_CLASS(TAdditionalRequirementInspection, TBaseObject, KV_FACTORY(TAdditionalRequirementInspection),
                   KV_ADDREQ_IDENTITY(TARI), KV_ADDREQ_PUBLISH_SETTINGS(TARI, 21),
                   KV_ADDREQ_STORED(TARI, ResultValue, ftFloat, 18), KV_ADDREQ_STORED(TARI, ResultStatus, ftInteger, 19),
                   KV_ADDREQ_PUBLISH(TARI, SampleLotNo).StoredIn(TFieldType::ftString, 15).ColumnAt(20),
                   kv::PublishedReadOnly("Accepted", &TARI::GetAccepted),
                   kv::PublishedReadOnly("Rejected", &TARI::GetRejected),
                   kv::PublishedReadOnly("StatusAsInt", &TARI::GetStatusAsInt),
                   kv::PublishedReadOnly("StatusAsStr", &TARI::GetStatusAsStr),
                   kv::PublishedReadOnly("StatusAsStrShort", &TARI::GetStatusAsStrShort),
                   kv::PublishedReadOnly("StatusAsWingdingsSymbol", &TARI::GetStatusAsWingdingsSymbol),
                   kv::PublishedReadOnly("EnteredValueShort", &TARI::GetEnteredValueShort),
                   kv::PublishedReadOnly("EnteredValueLong", &TARI::GetEnteredValueLong))
KV_IMPLEMENT_CLASS(TAdditionalRequirementInspectionList, TBaseList, KV_FACTORY(TAdditionalRequirementInspectionList))
#undef KV_ADDREQ_IDENTITY
#undef KV_ADDREQ_PUBLISH_SETTINGS
#undef KV_ADDREQ_STORED
#undef KV_ADDREQ_PUBLISH

namespace {

// The whole part of an answer value; values beyond 64 bits saturate instead of overflowing.
std::int64_t wholePart(double Value)
{
    // NaN passes through the clamp unchanged, and converting it to an integer is undefined, so it
    // has to be caught first.
    if (std::isnan(Value))
        return 0;
    // The limit lies just below 2^63, about 9.22e18, so the cast stays in range. The fraction is
    // cut towards zero: 2.9 gives 2 and -2.9 gives -2.
    constexpr double limit = 9.2e18;
    return std::int64_t(std::trunc(std::clamp(Value, -limit, limit)));
}

// Bits count from 0, so 5 has bits 0 and 2 set.
bool bitSet(std::int64_t Bits, int Bit) { return (Bits >> Bit) & 1; }

// Bits 0, 1, ... while 2^b <= Limit.
template <typename Fn> bool anyBitUpTo(std::int64_t Limit, Fn &&Test)
{
    // Stopping at 63 keeps the shift off the sign bit. A limit of 5 tests bits 0, 1 and 2, for 1,
    // 2 and 4; a limit of zero or below tests nothing and gives false.
    for (int b = 0; b < 63 && (std::int64_t(1) << b) <= Limit; ++b)
        if (Test(b))
            return true;
    return false;
}

QString lineOrEmpty(const QStringList &Lines, std::int64_t Index)
{
    // The index is narrowed only after the range check, so a huge answer value can't wrap round to
    // a valid line.
    return Index >= 0 && Index < Lines.size() ? Lines[qsizetype(Index)] : QString();
}

} // namespace

bool RejectedRejectionCheckpoints(std::int64_t Checked, std::int64_t Rejecting)
{
    // Only ticked boxes can reject, so the walk may stop at the highest ticked bit. With 6 ticked
    // and 4 rejecting, bit 2 is in both and the answer is rejected; with 3 ticked it isn't. No
    // ticks never reject.
    return anyBitUpTo(Checked, [&](int b) { return bitSet(Checked, b) && bitSet(Rejecting, b); });
}

bool RejectedAcceptanceCheckpoints(std::int64_t Checked, std::int64_t Required)
{
    // The walk is bounded by the required mask, not by the ticks, because a missing tick can lie
    // above the highest one set. With 5 required and 1 ticked, bit 2 is missing and the answer is
    // rejected. An empty required mask rejects nothing.
    return anyBitUpTo(Required, [&](int b) { return bitSet(Required, b) && !bitSet(Checked, b); });
}

bool RejectedRejectionPoint(TAddReqRejectionType Type, std::int64_t Limit, std::int64_t Selection)
{
    using R = TAddReqRejectionType;
    // The type names the selections that are rejected, not those accepted. With a limit of 2,
    // arrEqualToOrLower rejects 0, 1 and 2, while arrLowerThan rejects only 0 and 1 of these.
    switch (Type) {
    case R::arrEqualToOrLower: return Selection <= Limit;
    case R::arrEqualToOrHigher: return Selection >= Limit;
    case R::arrLowerThan: return Selection < Limit;
    case R::arrHigherThan: return Selection > Limit;
    }
    // A type outside the four listed values, such as one read from a row, rejects nothing.
    return false;
}

QStringList CheckpointLines(const QString &Checkpoints)
{
    if (Checkpoints.isEmpty())
        return {};
    // The two-character break must come first in the pattern; otherwise one such break would split
    // twice and add an empty line.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = Checkpoints.split(breaks);
    // Only one empty line at the end is dropped, the one left by a closing break. Blank lines in
    // between must stay, because a line's position is its bit number or selection index: "A",
    // blank, "B" keeps B at 2.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

std::int8_t CheckedInt8(std::int64_t Value, const char *What)
{
    // The range is checked on the wide value before narrowing, since 200 would otherwise become
    // -56 unnoticed. What only names the value in the error text.
    if (!std::in_range<std::int8_t>(Value))
        throw EConvertError(QStringLiteral("%1 out of range (-128 to 127): %2").arg(QLatin1String(What)).arg(Value));
    return std::int8_t(Value);
}

bool TAddReqSettings::AcceptedValue(double Value) const
{
    using Q = TAddReqQuestionType;
    // NaN fails every comparison, so a range or percentage question rejects it both with and
    // without AcceptanceOutside.
    switch (QuestionType) {
    case Q::arqXtoY:
    case Q::arqPercentage:
        // The limits belong to the range in both cases. For 2 to 5, the inside rule accepts 2 and
        // 5 themselves, and the outside rule rejects them but accepts 1.9. The value is compared
        // with its fraction.
        if (AcceptanceOutside)
            return Value < AcceptanceValueMin || Value > AcceptanceValueMax;
        return AcceptanceValueMin <= Value && Value <= AcceptanceValueMax;
    case Q::arqCheckmarks:
        // The same mask serves two opposite rules: boxes that must all be ticked, or boxes of
        // which none may be. With a mask of 2 and an answer of 1, the first rule rejects and the
        // second accepts.
        return CheckpointsAsAcceptance ? !RejectedAcceptanceCheckpoints(wholePart(Value), RejectionCheckPoints)
                                       : !RejectedRejectionCheckpoints(wholePart(Value), RejectionCheckPoints);
    case Q::arqSelection:
        return !RejectedRejectionPoint(RejectionType, RejectionPoint, wholePart(Value));
    // A yes/no question has no rejection rule here, so both answers are accepted.
    case Q::arqYesNo:
        break;
    }
    return true;
}

// --- TAdditionalRequirement ----------------------------------------------------------------------

QString TAdditionalRequirement::GetDefaultValueAsString() const
{
    using Q = TAddReqQuestionType;
    switch (GetQuestionType()) {
    case Q::arqXtoY:
    case Q::arqCheckmarks:
    // For checkmarks this is the bit mask as a number, so boxes 1 and 3 give "5".
    case Q::arqSelection: return QString::number(wholePart(GetDefaultValue()));
    case Q::arqPercentage: return FloatToStr(GetDefaultValue());
    case Q::arqYesNo: break;
    }
    return QStringLiteral("0");
}

// Copies the settings, the sampling and fill-out options, the default value, the user ID and the
// text. Comment, unique ID, instruction and formula are left alone, and a null source changes
// nothing.
void TAdditionalRequirement::CopyAttributs(TAdditionalRequirement *Source)
{
    if (!Source)
        return;
    Init();
    BeginUpdate();
    // The settings are replaced as a whole, past their single setters, so the change must be
    // reported by hand, and only when something differed.
    if (assignChanged(m_settings, Source->Settings()))
        Update();
    SetEnableSampleTaking(Source->GetEnableSampleTaking());
    SetAutoFillOut(Source->GetAutoFillOut());
    SetDefaultValue(Source->GetDefaultValue());
    SetUserID(Source->GetUserID());
    SetText(Source->GetText());
    EndUpdate();
}

void TAdditionalRequirement::AssignTo(TBaseObject *Source)
{
    // A source of another class, or null, skips the fields of this class, but the base class is
    // still called with it.
    if (auto *source = dynamic_cast<TAdditionalRequirement *>(Source)) {
        if (assignChanged(m_settings, source->Settings()))
            Update();
        SetEnableSampleTaking(source->GetEnableSampleTaking());
        SetAutoFillOut(source->GetAutoFillOut());
        SetDefaultValue(source->GetDefaultValue());
    }
    TGridObject::AssignTo(Source);
}

void TAdditionalRequirementList::AddAdditionalReqFromDbTable(const TDataBaseTable &Table, TBaseList *Target, int Row)
{
    auto column = [&](const char *Name) { return Table.FieldIndexByName(QLatin1String(Name)); };
    const std::int32_t idx = Table.GetFieldAsInteger(Row, column("IDX"));
    TBaseList *target = Target ? Target : this;
    // The search runs in this list even when Target names another; Target only decides where a new
    // object is added. A question that is found is refilled in place, so pointers to it stay
    // valid.
    auto *question = dynamic_cast<TAdditionalRequirement *>(GetItemByID(idx, true));
    if (!question) {
        // The object gets the row's ID at creation, so it stands for that stored row and isn't a
        // new record.
        question = static_cast<TAdditionalRequirement *>(
            TBaseObject::CreateInstance(TAdditionalRequirement::StaticClassInfo(), nullptr, idx));
        target->BeginInit();
        target->Add(question, false);
        target->EndInit();
    }
    question->BeginInit();
    {
        // The guard closes the init bracket even if reading a column throws. The inner block makes
        // it end before the object is marked as loaded.
        const auto done = OnScopeExit([question] { question->EndInit(); });
        question->SetOIDEx(idx);
        // Inside the init bracket the setters store without writing; the unique ID is stored as it is,
        // without the published setter's notices.
        Table.Binding(TAdditionalRequirement::StaticClassInfo(), {"UniqueID"}).Load(Table, Row, *question);
        question->SetUniqueIDInternally(Table.GetFieldAsString(Row, column("UniqueID")));
    }
    // Reached only when the whole row was read; an exception above leaves the object without this
    // mark.
    question->SetLoaded(true);
}

// --- TAdditionalRequirementInspection ------------------------------------------------------------

TAddReqResult TAdditionalRequirementInspection::GetStatusAsInt() const
{
    using R = TAddReqResult;
    // The status comes first, so acceptance isn't asked for while there is no answer. An
    // unanswered value of 0 could otherwise pass for a real result.
    switch (GetResultStatus()) {
    case TAddReqResultStatus::arrsAwaiting: return R::arrAwaitingResult;
    case TAddReqResultStatus::arrsNone: return R::arrDontKnow;
    case TAddReqResultStatus::arrsEntered:
    case TAddReqResultStatus::arrsEnteredAfterAwaiting: break;
    }
    const bool accepted = GetAccepted();
    // The impact only picks the variant of accepted or rejected; it doesn't change the verdict. A
    // rejected answer with ariWarning gives arrRejectedWarning, which is shown as "Warning".
    switch (GetImpactType()) {
    case TAddReqImpactType::ariNone: return accepted ? R::arrAcceptedNoImpact : R::arrRejectedNoImpact;
    case TAddReqImpactType::ariReject: return accepted ? R::arrAccepted : R::arrRejected;
    case TAddReqImpactType::ariWarning: return accepted ? R::arrAcceptedWarning : R::arrRejectedWarning;
    }
    return R::arrDontKnow;
}

namespace {

// The texts are untranslated keys that the callers pass to ResourceString. Null texts mean there
// is nothing to show.
struct TStatusTexts {
    const char *Long, *Short;
    char16_t Symbol; // 0: none
};

TStatusTexts statusTexts(TAddReqResult Status)
{
    using R = TAddReqResult;
    switch (Status) {
    case R::arrDontKnow: break;
    case R::arrAwaitingResult: return {"Awaiting results", "Awaits", 0x36};
    // The three accepted outcomes look alike to the user, whatever their impact; only the rejected
    // ones are told apart.
    case R::arrAcceptedNoImpact:
    case R::arrAccepted:
    case R::arrAcceptedWarning: return {"Accepted", "Accept", 0xFC};
    case R::arrRejectedNoImpact: return {"Rejected (No impact)", "Rej. (No imp.)", 0x4B};
    case R::arrRejected: return {"Rejected", "Reject", 0xFB};
    case R::arrRejectedWarning: return {"Warning", "Warning", 0x4C};
    }
    // Shared by arrDontKnow and values outside the list. The callers turn it into an empty string
    // and must test for null before they use it.
    return {nullptr, nullptr, 0};
}

} // namespace

QString TAdditionalRequirementInspection::GetStatusAsStr() const
{
    const TStatusTexts t = statusTexts(GetStatusAsInt());
    return t.Long ? ResourceString(t.Long) : QString();
}

QString TAdditionalRequirementInspection::GetStatusAsStrShort() const
{
    const TStatusTexts t = statusTexts(GetStatusAsInt());
    return t.Short ? ResourceString(t.Short) : QString();
}

QString TAdditionalRequirementInspection::GetStatusAsWingdingsSymbol() const
{
    const TStatusTexts t = statusTexts(GetStatusAsInt());
    // The code picks a sign of the Wingdings font, so the text has to be drawn in that font to
    // have its meaning.
    return t.Symbol ? QString(QChar(t.Symbol)) : QString();
}

void TAdditionalRequirementInspection::EnteredResult()
{
    using S = TAddReqResultStatus;
    // Remembers whether the result had been awaited. A status that is already one of the entered
    // ones stays as it is, so repeated calls change nothing.
    if (GetResultStatus() == S::arrsNone)
        SetResultStatus(S::arrsEntered);
    else if (GetResultStatus() == S::arrsAwaiting)
        SetResultStatus(S::arrsEnteredAfterAwaiting);
}

bool TAdditionalRequirementInspection::ResultStatusEntered() const
{
    const TAddReqResultStatus s = GetResultStatus();
    return s == TAddReqResultStatus::arrsEntered || s == TAddReqResultStatus::arrsEnteredAfterAwaiting;
}

QString TAdditionalRequirementInspection::ResultAsCheckpoints(const QString &Separator, bool Long) const
{
    const std::int64_t value = wholePart(GetResultValue());
    const QStringList lines = Long ? CheckpointLines(GetCheckpoints()) : QStringList();
    QString result;
    // The callback returns false each time so that the walk doesn't stop at the first ticked bit.
    // The value 5 gives "1" and "3" with the separator between them, as boxes are numbered from 1.
    // In the long form a bit without a matching line shows as [?].
    anyBitUpTo(value, [&](int b) {
        if (bitSet(value, b)) {
            if (!result.isEmpty())
                result += Separator;
            if (!Long)
                result += QString::number(b + 1);
            else
                result += b < lines.size() ? lines[b] : QStringLiteral("[?]");
        }
        return false;
    });
    return result;
}

QString TAdditionalRequirementInspection::ResultAsSelection(bool Long) const
{
    const std::int64_t index = wholePart(GetResultValue());
    // The stored index starts at 0 but the short form counts from 1, so 0 is shown as "1". The
    // short form doesn't check that such a line exists; the long form shows "?" when it doesn't.
    if (!Long)
        return QString::number(index + 1);
    const QStringList lines = CheckpointLines(GetCheckpoints());
    return index >= 0 && index < lines.size() ? lines[qsizetype(index)] : QStringLiteral("?");
}

QString TAdditionalRequirementInspection::ResultAsText(const QString &Separator, bool Long) const
{
    using Q = TAddReqQuestionType;
    switch (GetQuestionType()) {
    case Q::arqXtoY: return QString::number(wholePart(GetResultValue()));
    case Q::arqCheckmarks: return ResultAsCheckpoints(Separator, Long);
    case Q::arqSelection: return ResultAsSelection(Long);
    // Yes starts at 1, so 0.5 reads as No.
    case Q::arqYesNo: return GetResultValue() >= 1 ? ResourceString("Yes") : ResourceString("No");
    case Q::arqPercentage:
        // Negative decimals are raised to 0 before formatting.
        return FloatToStrF(GetResultValue(), TFloatFormat::ffNumber, 18, std::max<int>(0, GetDecimals()));
    }
    return {};
}

QString TAdditionalRequirementInspection::MarkedCheckPointString(const QString &Checked, const QString &Unchecked,
                                                                 bool IncludeUnchecked) const
{
    const QStringList lines = CheckpointLines(GetCheckpoints());
    // A selection has just one chosen line, so the marks and IncludeUnchecked play no part. An
    // index without a line gives an empty text.
    if (GetQuestionType() == TAddReqQuestionType::arqSelection)
        return lineOrEmpty(lines, wholePart(GetResultValue()));
    if (GetQuestionType() != TAddReqQuestionType::arqCheckmarks)
        return {};
    const std::int64_t value = wholePart(GetResultValue());
    QString result;
    // An own flag is needed because the result can still be empty after the first line, when the
    // mark is empty and the checkpoint has no text. Testing the result would then lose a line
    // break.
    bool first = true;
    anyBitUpTo(value, [&](int b) {
        const bool checked = bitSet(value, b);
        if (!checked && !IncludeUnchecked)
            return false;
        if (!first)
            result += QStringLiteral("\r\n");
        first = false;
        const QString &mark = checked ? Checked : Unchecked;
        // The space belongs to the mark, so an empty mark leaves no gap. With lines A, B and C,
        // the mark "X" and the value 5, the checked lines are "X A" and "X C".
        if (!mark.isEmpty())
            result += mark + QLatin1Char(' ');
        result += lineOrEmpty(lines, b);
        return false;
    });
    return result;
}

void TAdditionalRequirementInspection::CopyAttrFromAddReq(TAdditionalRequirement *Question)
{
    if (!Question)
        return;
    Init();
    // Only the settings are taken; result, status and lot number stay. Later changes to the
    // question don't reach this inspection until the method is called again.
    if (assignChanged(m_settings, Question->Settings()))
        Update();
}

void TAdditionalRequirementInspection::CopyAttributs(TAdditionalRequirementInspection *Source)
{
    if (!Source)
        return;
    Init();
    BeginUpdate();
    // The copy also joins the source's owner, which AssignTo doesn't do.
    SetOwner(Source->GetOwner());
    if (assignChanged(m_settings, Source->Settings()))
        Update();
    SetResultValue(Source->GetResultValue());
    // The status is set after the value, so the source's status is what remains even if setting
    // the value moves it.
    SetResultStatus(Source->GetResultStatus());
    SetSampleLotNo(Source->GetSampleLotNo());
    EndUpdate();
}

void TAdditionalRequirementInspection::AssignTo(TBaseObject *Source)
{
    if (auto *source = dynamic_cast<TAdditionalRequirementInspection *>(Source)) {
        // As in CopyAttributs, the whole block is swapped and the change reported once. For a
        // source of another class only the base part is assigned.
        if (assignChanged(m_settings, source->Settings()))
            Update();
        SetResultValue(source->GetResultValue());
        SetResultStatus(source->GetResultStatus());
        SetSampleLotNo(source->GetSampleLotNo());
    }
    TBaseObject::AssignTo(Source);
}

TBaseObject *TAdditionalRequirementInspectionList::GetItemByID(const QString &UserID)
{
    Init();
    // Goes through the items in order and returns the first exact match, with upper and lower case
    // told apart, so of two equal IDs the earlier one wins. Null entries are skipped, and null is
    // returned when nothing matches.
    for (int i = 0; i < GetCount(); ++i)
        if (TBaseObject *item = GetItem(i); item && item->GetUserID() == UserID)
            return item;
    return nullptr;
}

} // namespace kv
