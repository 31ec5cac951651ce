#pragma once
// Relation calculators: the time of one furnishing line of a level, a basis model or a work plan,
// computed inside the domain model (not by the calculation engine) for the line's published time
// view. Time = base time (method time x amount) x period factor (work speed x occurrences per day
// x the owner's factors); the occurrences come from the programme days and the frequency of the
// line. The factors follow the engine, so that a line's time matches its room's result.

#include "domain/vocabulary/DomainEnums.h"
#include "platform/typinfo/TypInfo.h"

#include <functional>
#include <memory>

namespace kv {

class TBaseObject;
class TBaseRelation;
class TBasisModel;
class TCustomer;
class TLevel;
class TObjectMethod;
class TPeriodProfile;
class TProgramInfo;

// Factor per period group, for an explanation of a line's time.
class TPeriodFactor : public TObject {
    KV_CLASS(TPeriodFactor)
public:
    double GetPeriode1() const { return m_values[0]; }
    double GetPeriode1Trim() const { return m_values[1]; }
    double GetPeriode2() const { return m_values[2]; }
    double GetPeriode2Trim() const { return m_values[3]; }
    double GetPeriode3() const { return m_values[4]; }
    double GetPeriode3Trim() const { return m_values[5]; }
    double GetPeriodic1() const { return m_values[6]; }
    double GetPeriodic2() const { return m_values[7]; }
    double GetSpring() const { return m_values[8]; }

private:
    double m_values[9] = {};
};

// The factors that make up a line's period factor, for an explanation window.
class TFactorDescription : public TObject {
    KV_CLASS(TFactorDescription)
public:
    TFactorDescription();
    ~TFactorDescription() override;

    double GetWorkSpeed() const { return m_workSpeed; }
    double GetPersonelSupp() const { return m_personelSupp; }
    double GetDepartmentA() const { return m_departmentA; }
    double GetDepartmentB() const { return m_departmentB; }
    double GetDepartmentC() const { return m_departmentC; }
    double GetRoomGroup() const { return m_roomGroup; }
    double GetLevel() const { return m_level; }
    double GetAreaBased() const { return m_areaBased; }
    TPeriodFactor *GetEndCalcFactor() const { return m_endCalcFactor.get(); }
    TPeriodFactor *GetFreqPgmFactor() const { return m_freqPgmFactor.get(); }

private:
    double m_workSpeed = 0, m_personelSupp = 0, m_departmentA = 0, m_departmentB = 0, m_departmentC = 0;
    double m_roomGroup = 0, m_level = 0, m_areaBased = 0;
    std::unique_ptr<TPeriodFactor> m_endCalcFactor;
    std::unique_ptr<TPeriodFactor> m_freqPgmFactor;
};

// A calculator: answers for the period set last. It refers to its owner (the level, basis model or
// work plan above the line) and owns nothing.
class TCalculation {
public:
    explicit TCalculation(TBaseObject *Owner) : m_owner(Owner) {}
    TCalculation(const TCalculation &) = delete;
    TCalculation &operator=(const TCalculation &) = delete;
    virtual ~TCalculation() = default;

    void SetPeriod(TPeriodType Period) { m_period = Period; }
    TPeriodType GetPeriod() const { return m_period; }
    TBaseObject *GetOwner() const { return m_owner; }
    // The explanation of the factors; no calculator fills one, so always nullptr (owned by the
    // caller otherwise).
    std::unique_ptr<TFactorDescription> GetFactorDescription() { return CreateFactorDescription(); }

    // The line's amount as the calculation counts it; 0 here.
    virtual double GetAmount() { return 0; }
    // Centiminutes per day of the period.
    virtual double GetTime() = 0;
    virtual double GetBaseTime() = 0;
    virtual double GetPeriodFactor() = 0;
    virtual std::unique_ptr<TFactorDescription> CreateFactorDescription() = 0;

private:
    TBaseObject *m_owner;
    TPeriodType m_period = TPeriodType::ptNone;
};

// Picks the calculator for a line by the first level or relation above it.
class TCalculationFactory {
public:
    using TCreator = std::function<std::unique_ptr<TCalculation>(TBaseRelation *Relation, TBaseObject *Owner)>;
    // nullptr for a non-relation and for a line without a level, basis model or work plan above it.
    // The caller owns the result.
    static std::unique_ptr<TCalculation> CreateCalculator(TBaseObject *Relation);
    // From the line's owner upwards, the first level or relation; nullptr when none.
    static TBaseObject *FindCalculationOwner(TBaseRelation *Relation);
    // A creator used in place of the choice by owner kind (an empty one restores that choice).
    static void SetCreator(TCreator Creator);
};

// The common rules: time = base time x period factor, occurrences per day from the programme days
// and the line's frequency.
class TRelationCalculation : public TCalculation {
public:
    TRelationCalculation(TBaseRelation *Relation, TBaseObject *Owner) : TCalculation(Owner), m_relation(Relation) {}

    TBaseRelation *GetRelation() const { return m_relation; }

    // 0 when the period is not included; else base time x period factor, both above 0.
    double GetTime() override;
    // The method time of the line's time set and furnish level x the line's own amount.
    double GetBaseTime() override;
    // Work-speed factor x occurrences per day.
    double GetPeriodFactor() override;

    virtual TProgramInfo *GetProgramInfo() { return nullptr; }
    virtual std::int8_t GetFurnishLevel() { return 5; }
    virtual double GetWorkSpeedFactor() { return 1; }
    // Period 0 always; else an active period of the profile, or a line of a period or periodic
    // frequency kind.
    virtual bool PeriodIncluded();
    virtual TPeriodProfile *GetPeriodProfile() = 0;
    virtual std::uint8_t GetTimeSetID() = 0;

    // The object method the line stands for; nullptr when none.
    TObjectMethod *FindObjectMethod();
    // The method's work type; wtAllTypes without method.
    TWorkType GetWorkType();
    // Occurrences per day of the period (0 on any arithmetic failure).
    double GetOccurrencesPerDay();
    // The line's multiplier for the period: daily kinds count the trims beyond the first round.
    double GetMultiplyDivideFactor();
    double GetProgramDays();
    // Days per period of the programme's cleaning, thorough floor and thorough inventory codes.
    double GetCleaningDays();
    double GetThoroughFloorDays();
    double GetThoroughInventoryDays();
    double ConvertProgramDays(double Days);
    double GetWeeklyThoroughFactor();

private:
    double programDayValue(int Code);
    bool cleansThisPeriod();

    TBaseRelation *m_relation;
};

// Lines whose owner belongs to a customer: the customer's work speed counts.
class TCustomerBoundCalculation : public TRelationCalculation {
public:
    using TRelationCalculation::TRelationCalculation;
    // 100 / the customer's work speed of the line's work type (as the engine divides by it); 1
    // without customer.
    double GetWorkSpeedFactor() override;
    // From the owner: a customer itself, a level's customer; none under a basis model.
    TCustomer *FindCustomer();
};

class TBasisModelCalculation : public TRelationCalculation {
public:
    using TRelationCalculation::TRelationCalculation;
    // The amount times the basis model's values its parameter types name.
    double GetAmount() override;
    // x the room-group factor.
    double GetPeriodFactor() override;
    std::unique_ptr<TFactorDescription> CreateFactorDescription() override { return nullptr; }
    TProgramInfo *GetProgramInfo() override;
    std::int8_t GetFurnishLevel() override;
    // Daily kinds count only in periods where the basis model includes daily frequencies.
    bool PeriodIncluded() override;
    TPeriodProfile *GetPeriodProfile() override;
    std::uint8_t GetTimeSetID() override;

private:
    TBasisModel *model() const;
    double parameterValue(int ParameterType);
};

class TLevelCalculation : public TCustomerBoundCalculation {
public:
    using TCustomerBoundCalculation::TCustomerBoundCalculation;
    // x room group, personal supplement, departments, level factor, end calculation, area.
    double GetPeriodFactor() override;
    std::unique_ptr<TFactorDescription> CreateFactorDescription() override { return nullptr; }
    // The programme of the level's plan for the customer's active plan type; nullptr without one.
    TProgramInfo *GetProgramInfo() override;
    TPeriodProfile *GetPeriodProfile() override;
    // The customer's basis set's time set of the line's object type; 1 without one.
    std::uint8_t GetTimeSetID() override;

private:
    TLevel *level() const;
};

// Work plans have no period profile of their own: their lines answer 0.
class TWorkPlanCalculation : public TCustomerBoundCalculation {
public:
    using TCustomerBoundCalculation::TCustomerBoundCalculation;
    std::unique_ptr<TFactorDescription> CreateFactorDescription() override { return nullptr; }
    TPeriodProfile *GetPeriodProfile() override { return nullptr; }
    std::uint8_t GetTimeSetID() override { return 0; }
};

} // namespace kv
