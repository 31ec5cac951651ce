#pragma once
// Additional requirements: the further questions of a basis set asked at every inspected room
// (TAdditionalRequirement), and the answers of one sampled room (TAdditionalRequirementInspection),
// each with its own copy of the question's settings so that later edits of the question leave old
// results alone.
//
// Ownership: a basis set owns its question list, a sampled room its answer list; the lists own
// their items through the mappers' identity maps.

#include "domain/core/DataBaseTable.h"
#include "domain/quality/Inspections.h"

#include <cstdint>

namespace kv {

// The settings a question and its answers share, with the judging of an answer value.
struct TAddReqSettings {
    TAddReqQuestionType QuestionType = TAddReqQuestionType::arqXtoY;
    double MinValue = 0, MaxValue = 0;
    double AcceptanceValueMin = 0, AcceptanceValueMax = 0;
    bool AcceptanceOutside = false;
    std::int8_t Decimals = 0;
    QString Checkpoints;
    std::int32_t RejectionCheckPoints = 0;
    bool CheckpointsAsAcceptance = false;
    std::int32_t RejectionPoint = 0;
    TAddReqRejectionType RejectionType = TAddReqRejectionType::arrEqualToOrLower;
    TAddReqImpactType ImpactType = TAddReqImpactType::ariNone;

    // True when Value passes the question (types outside the list always pass).
    bool AcceptedValue(double Value) const;
    bool operator==(const TAddReqSettings &) const = default;
};

// Check-mark and selection tests of a whole answer value.
// True when a bit set in both Checked and Rejecting (tried from bit 0 while 2^b <= Checked).
bool RejectedRejectionCheckpoints(std::int64_t Checked, std::int64_t Rejecting);
// True when a bit of Required (tried while 2^b <= Required) is missing from Checked.
bool RejectedAcceptanceCheckpoints(std::int64_t Checked, std::int64_t Required);
// True when Selection is on the rejected side of Limit; false for an unknown type.
bool RejectedRejectionPoint(TAddReqRejectionType Type, std::int64_t Limit, std::int64_t Selection);
// The lines of a checkpoint text (CR LF, CR or LF between lines; no line after a final break).
QStringList CheckpointLines(const QString &Checkpoints);
// Signed 8-bit value of a wider one; raises EConvertError outside -128 ... 127 (never wraps).
std::int8_t CheckedInt8(std::int64_t Value, const char *What);

// Getter (loads first) and setter (stores a change) of one shared setting.
#define KV_ADDREQ_SETTING(Type, Name)                                                              \
    Type Get##Name() const                                                                         \
    {                                                                                              \
        EnsureInit();                                                                              \
        return m_settings.Name;                                                                    \
    }                                                                                              \
    void Set##Name(Type Value)                                                                     \
    {                                                                                              \
        Init();                                                                                    \
        if (assignChanged(m_settings.Name, Value))                                                 \
            Update();                                                                              \
    }
#define KV_ADDREQ_SETTINGS                                                                         \
    KV_ADDREQ_SETTING(TAddReqQuestionType, QuestionType)                                           \
    KV_ADDREQ_SETTING(double, MinValue)                                                            \
    KV_ADDREQ_SETTING(double, MaxValue)                                                            \
    KV_ADDREQ_SETTING(double, AcceptanceValueMin)                                                  \
    KV_ADDREQ_SETTING(double, AcceptanceValueMax)                                                  \
    KV_ADDREQ_SETTING(bool, AcceptanceOutside)                                                     \
    KV_ADDREQ_SETTING(std::int8_t, Decimals)                                                       \
    KV_ADDREQ_SETTING(QString, Checkpoints)                                                        \
    KV_ADDREQ_SETTING(std::int32_t, RejectionCheckPoints)                                          \
    KV_ADDREQ_SETTING(bool, CheckpointsAsAcceptance)                                               \
    KV_ADDREQ_SETTING(std::int32_t, RejectionPoint)                                                \
    KV_ADDREQ_SETTING(TAddReqRejectionType, RejectionType)                                         \
    KV_ADDREQ_SETTING(TAddReqImpactType, ImpactType)                                               \
    const TAddReqSettings &Settings() const                                                        \
    {                                                                                              \
        EnsureInit();                                                                              \
        return m_settings;                                                                         \
    }                                                                                              \
    /* Decimals from a wider value (device import, result tables): raises outside -128 ... 127. */ \
    void SetDecimalsChecked(std::int64_t Value) { SetDecimals(CheckedInt8(Value, "Decimals")); }

class TAdditionalRequirementList;

// A question of a basis set.
class TAdditionalRequirement : public TGridObject {
    KV_CLASS(TAdditionalRequirement)
public:
    using TGridObject::TGridObject;
    KV_ADDREQ_SETTINGS
    KV_SAMPLE_FIELD(bool, EnableSampleTaking, m_enableSampleTaking)
    KV_SAMPLE_FIELD(bool, AutoFillOut, m_autoFillOut)
    KV_SAMPLE_FIELD(double, DefaultValue, m_defaultValue)
    // Kept in memory only.
    KV_SAMPLE_FIELD(QString, InstructionOnFault, m_instructionOnFault)
    KV_SAMPLE_FIELD(QString, Formula, m_formula)

    bool AcceptedValue(double Value) const { return Settings().AcceptedValue(Value); }
    // The default as text: the whole part for X-to-Y, check marks and selection, the general float
    // form for a percentage, "0" for yes/no.
    QString GetDefaultValueAsString() const;
    // Takes Source's settings, default and sample switches, then its UserID and Text (not the
    // memory-only texts).
    void CopyAttributs(TAdditionalRequirement *Source);
    // Copies the settings, then the inherited fields.
    void AssignTo(TBaseObject *Source) override;

protected:
    ~TAdditionalRequirement() override = default;

private:
    TAddReqSettings m_settings;
    bool m_enableSampleTaking = false, m_autoFillOut = false;
    double m_defaultValue = 0;
    QString m_instructionOnFault, m_formula;
};

// The questions of one basis set.
class TAdditionalRequirementList : public TBaseList {
    KV_CLASS(TAdditionalRequirementList)
public:
    using TBaseList::TBaseList;
    TAdditionalRequirement *GetItems(int Index) { return static_cast<TAdditionalRequirement *>(GetItem(Index)); }
    // Loads row Row of a result table of "AddReq" into the question with that "IDX" in this list,
    // made (no owner) and added to Target (this list when nullptr) when there is none; marks it
    // loaded.
    void AddAdditionalReqFromDbTable(const TDataBaseTable &Table, TBaseList *Target, int Row);

protected:
    ~TAdditionalRequirementList() override = default;
};

// The answer of one sampled room to one question.
class TAdditionalRequirementInspection : public TBaseObject {
    KV_CLASS(TAdditionalRequirementInspection)
public:
    using TBaseObject::TBaseObject;
    KV_ADDREQ_SETTINGS
    KV_SAMPLE_FIELD(double, ResultValue, m_resultValue)
    KV_SAMPLE_FIELD(TAddReqResultStatus, ResultStatus, m_resultStatus)
    KV_SAMPLE_FIELD(QString, SampleLotNo, m_sampleLotNo)

    bool AcceptedValue(double Value) const { return Settings().AcceptedValue(Value); }
    bool GetAccepted() const { return AcceptedValue(GetResultValue()); }
    bool GetRejected() const { return !GetAccepted(); }
    // The status combined with the judgement of the value and the impact.
    TAddReqResult GetStatusAsInt() const;
    QString GetStatusAsStr() const;
    QString GetStatusAsStrShort() const;
    // The character code of the status in the Wingdings font (windows map it to a glyph).
    QString GetStatusAsWingdingsSymbol() const;
    QString GetEnteredValueShort() const { return ResultAsText(QStringLiteral(", "), false); }
    QString GetEnteredValueLong() const { return ResultAsText(QStringLiteral(", "), true); }

    // arrsNone -> arrsEntered, arrsAwaiting -> arrsEnteredAfterAwaiting; others unchanged.
    void EnteredResult();
    bool ResultStatusEntered() const;
    // The answer as text by question type (Long: checkpoint lines instead of numbers).
    QString ResultAsText(const QString &Separator, bool Long) const;
    QString ResultAsCheckpoints(const QString &Separator, bool Long) const;
    QString ResultAsSelection(bool Long) const;
    // The checked checkpoints, one line each after Checked and a blank; with IncludeUnchecked also
    // the unchecked ones (among those not above the value) after Unchecked. Empty for other types.
    QString MarkedCheckPointString(const QString &Checked, const QString &Unchecked, bool IncludeUnchecked) const;

    // Takes the question's settings without storing each one.
    void CopyAttrFromAddReq(TAdditionalRequirement *Question);
    // Takes Source's owner, settings, value, status and lot number.
    void CopyAttributs(TAdditionalRequirementInspection *Source);
    void AssignTo(TBaseObject *Source) override;

protected:
    ~TAdditionalRequirementInspection() override = default;

private:
    TAddReqSettings m_settings;
    double m_resultValue = 0;
    TAddReqResultStatus m_resultStatus = TAddReqResultStatus::arrsNone;
    QString m_sampleLotNo;
};

// The answers of one sampled room.
class TAdditionalRequirementInspectionList : public TBaseList {
    KV_CLASS(TAdditionalRequirementInspectionList)
public:
    using TBaseList::TBaseList;
    TAdditionalRequirementInspection *GetItems(int Index)
    {
        return static_cast<TAdditionalRequirementInspection *>(GetItem(Index));
    }
    // Loads the list, then the first answer whose UserID is exactly UserID; nullptr when none.
    TBaseObject *GetItemByID(const QString &UserID) override;
    using TBaseList::GetItemByID;

protected:
    ~TAdditionalRequirementInspectionList() override = default;
};

#undef KV_ADDREQ_SETTINGS
#undef KV_ADDREQ_SETTING

} // namespace kv
