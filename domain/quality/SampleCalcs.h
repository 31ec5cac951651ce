#pragma once
// The sample calculator: the one holder of the sampling constants of the process. From built-in
// tables it answers sample sizes and acceptance (Ac) and rejection (Re) numbers after ISO 2859-1
// (general inspection level II) or the INSTA 800 plans, code letters, limiting qualities and risks,
// INSTA 800 quality levels and the DS 2451 hygienic room types with their acceptance rules.
//
// Impossible inputs give numbers, not errors: 0 for a lot of 0 or less or an input outside the
// tables, -1 for a second sample that the plan or the lot does not allow.
//
// Ownership: the quality model owns the one calculator (ProcessSampleCalc) and frees it when the
// domain library is unloaded; the facade's GetSampleCalc hands it out. Lists from
// CreateHygienicRoomTypeList belong to the caller, their types to the type's mapper (as every
// object a mapper makes with a key).

#include "domain/vocabulary/InspectionEnums.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace kv {

class THygienicRoomTypeList;
class TSampleHygienic;

// The limits a required quality level allows a sampled room.
struct TInsta800InspectionPartResult {
    std::int32_t CountLimitEasy = 0;
    std::int32_t PercentLimitEasy = 0;
    std::int32_t CountLimitHard = 0;
    std::int32_t PercentLimitHard = 0;
    bool operator==(const TInsta800InspectionPartResult &) const = default;
};

// The number of the DS 2451 hygienic room types.
inline constexpr int HygienicRoomTypeCount = 60;

class ISampleCalc {
public:
    virtual ~ISampleCalc() = default;

    // Ac and Re of inspecting the whole lot: the integer part of Lot x AQL / 100 + 0.5 (0 for a lot
    // or an AQL of 0 or less), Re one more.
    virtual int TotalSampleAcceptance(int Lot, double AQL) const = 0;
    virtual int TotalSampleRejection(int Lot, double AQL) const = 0;
    // Ac, Re and the sample size of a lot (SampleNumber 0: the first sample, else the second of a
    // double sample). SizeType asks for a kind of sampling and tells which one answered: a double
    // plan that is missing or too large for the lot falls back to single, a single one to the
    // total sample. 0 for a lot of 0 or less, a plan mode the ISO tables do not serve or an unknown
    // statistics; -1 for a second sample without a plan (SizeType unchanged).
    virtual int GetAcceptanceNumber(int Lot, TPlanMode Mode, double AQL, TSampleStatisticsType Statistics,
                                    int SampleNumber, TSampleSizeType &SizeType) const = 0;
    virtual int GetRejectionNumber(int Lot, TPlanMode Mode, double AQL, TSampleStatisticsType Statistics,
                                   int SampleNumber, TSampleSizeType &SizeType) const = 0;
    virtual int GetSampleSize(int Lot, TPlanMode Mode, double AQL, TSampleStatisticsType Statistics,
                              int SampleNumber, TSampleSizeType &SizeType) const = 0;
    // The ISO 2859-1 code letter of a lot for level II; "%" for a lot of 0 or less, "1" for one room.
    virtual void GetCodeLetter(int Lot, QString &Letter) const = 0;
    // The INSTA 800 quality level (1-5) that the error counts of a room of Size reach; 0 for none.
    virtual int Insta800QualityLevel(int EasyCount, int HardCount, double Size) const = 0;
    // The lot, but at most the single sample size of the code letter's first character; 0 for an
    // unknown letter or a plan mode the ISO tables do not serve.
    virtual int LimitToSampleSize(int Lot, const QString &CodeLetter, double AQL, TPlanMode Mode) const = 0;
    // The limiting quality of an AQL (three times it).
    virtual double GetLQ(double AQL) const = 0;
    // The INSTA 800 quality level (1-5) that the error percentages reach; 0 for none.
    virtual int Insta800PercentQualityLevel(int EasyPercent, int HardPercent) const = 0;
    // The limits of count level CountLevel and percentage level PercentLevel (1-5) for a room of
    // Size; zeros for levels outside 1-5.
    virtual TInsta800InspectionPartResult Insta800PartResult(int CountLevel, int PercentLevel, double Size) const = 0;
    // Appends the AQLs users choose from ("2.5", "4.0", "6.5", "10.0" in the locale's separator).
    virtual void FillAQLList(QStringList &List) const = 0;
    // The producer's and consumer's risk (percent) of the code letter's single plan; both 0 for an
    // unknown letter, both unchanged for a plan mode the tables do not serve.
    virtual void GetRiskValues(const QString &CodeLetter, TPlanMode Mode, double AQL, double &ProducerRisk,
                               double &ConsumerRisk) const = 0;

    // Judges Sample at hygienic level Level: sets its HygienicLevelAcceptance, then the human-bio,
    // dust and waste rules in turn (stopping at the first failure); Rejected is the opposite of
    // the answer.
    bool CheckSampleHygienic(std::int8_t Level, TSampleHygienic &Sample) const;

    // The row (0-59) of a hygienic room type code; -1 when none.
    virtual int HygienicRoomTypeIndex(int Code) const = 0;
    // The translated name of a type given by code, or by row when IsRow; empty when none.
    virtual void HygienicRoomTypeName(int CodeOrRow, bool IsRow, QString &Name) const = 0;
    // The values of a type given by code, or by row when IsRow; 0 (false) when none.
    virtual int GetHRTHygienicLevel(int CodeOrRow, bool IsRow) const = 0;
    virtual bool GetHRTHumanBio(int CodeOrRow, bool IsRow) const = 0;
    virtual int GetHRTPatientLight(int CodeOrRow, bool IsRow) const = 0;
    virtual int GetHRTBedside(int CodeOrRow, bool IsRow) const = 0;
    virtual int GetHRTSinkAndFaucet(int CodeOrRow, bool IsRow) const = 0;
    virtual int GetHRTScreen(int CodeOrRow, bool IsRow) const = 0;
    virtual int GetHRTOtherSanitary(int CodeOrRow, bool IsRow) const = 0;
    virtual int GetHRTGrip(int CodeOrRow, bool IsRow) const = 0;
    virtual int GetHRTTable(int CodeOrRow, bool IsRow) const = 0;
    virtual int GetHRTStands(int CodeOrRow, bool IsRow) const = 0;
    virtual int GetHRTTechInst(int CodeOrRow, bool IsRow) const = 0;
    virtual int GetHRTOtherTechInst(int CodeOrRow, bool IsRow) const = 0;
    // A new list of the 60 types in table order, made through the type's mapper and keyed by code
    // (the caller owns the list, the mapper the types); raises when no mapper serves the type.
    virtual THygienicRoomTypeList *CreateHygienicRoomTypeList() const = 0;

    // Whether the counts of a sampled object pass the rules of hygienic level Level.
    virtual bool CheckHygienicValues(std::int8_t Level, std::int8_t HumanBio, std::int8_t DustVisible,
                                     std::int8_t DustHardlyVisible, std::int8_t WasteVisible,
                                     std::int8_t WasteHardlyVisible) const = 0;
    virtual bool HumanBioAccepted(std::int8_t HumanBio, std::uint8_t Level) const = 0;
    virtual bool DustAccepted(std::int8_t Visible, std::int8_t HardlyVisible, std::uint8_t Level) const = 0;
    virtual bool WasteAccepted(std::int8_t Visible, std::int8_t HardlyVisible, std::uint8_t Level) const = 0;
};

// The calculator of the process (never nullptr).
ISampleCalc *ProcessSampleCalc();
// Registers the calculator with the facade and the facade's hygienic room types over it (no list
// while no mapper serves the type); done when the domain library loads (again by tests that reset
// the facade).
void RegisterSampleCalc();

} // namespace kv
