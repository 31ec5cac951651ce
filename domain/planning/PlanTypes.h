#pragma once
// Plans: a level's plan of one plan type (service profile, programme, factors, parameters and the
// cleaning days of the programme, with an inactive flag and a tagging text) and a customer's
// end-calculation settings per plan type with the recalculation mark. A plan turns its programme
// into concrete cycle days (the programme key) and checks them against the customer's period
// profile.

#include "domain/core/BaseLists.h"
#include "domain/levels/Relations.h"

#include <array>

namespace kv {

class TDataBaseTable;
class TPeriodProfile;

class TPlan : public TRelation {
    KV_CLASS(TPlan)
public:
    using TRelation::TRelation;

    // Loads only while the plan type is still unset.
    TPlanType GetPlanType() const;
    void SetPlanType(TPlanType Value);
    bool GetInActive() const;
    // Writes only on a change.
    void SetInActive(bool Value);
    QString GetTagging() const;
    void SetTagging(const QString &Value);

    // Stored records (OID >= 1), the inactive flag or a tagging text count as data; the
    // parameters do not.
    bool AnyData() const override;
    // The source's plan type, flag and tagging without writing, then the records.
    void AssignTo(TBaseObject *Source) override;
    void ModifyChildren(TCustomModifyer &Modifyer) override;

    // The period profile of the owning level's customer; nullptr without either.
    TPeriodProfile *GetPeriodProfile() const;
    // The cleaning days of the period group of PeriodType (periods 1-6); empty for the others.
    TDays GetDays(TPeriodType PeriodType) const;
    void GetIntValues(TPeriodType PeriodType, int &DayCount, int &ThoFloCount, int &ThoInvCount,
                      TDateTime &WeekStartDate) const;
    // Every member is a day of PeriodType within the cycle length (false without a profile unless
    // Days is empty).
    bool DaysInPeriodType(TPeriodType PeriodType, TDays Days) const;
    // Positions among the first Count members of Days become those members (thorough days are
    // placed on cleaning days).
    static TDays MoveDaysToPgmDays(TDays Days, TDays Positions, int Count);
    // Position i becomes the cycle day i steps into the period; empty without a profile.
    TDays MoveDaysToPeriodType(TPeriodType PeriodType, TDays Positions) const;
    // Writes the period's cleaning and thorough days from the programme and the programme keys,
    // with the week of today as week start; nothing without a profile.
    void SetAsPgmKey(TPeriodType PeriodType);
    // Rewrites the programme key of each of the periods 1, 3, 5 whose days lie outside the
    // period, whose counts differ from the programme or which has no week start.
    void CheckOrSetAsPgmKey();
    // The marked days of period 1, 3 or 5 (0: all three) fit the profile's day counts; true for
    // other period types and without a profile.
    bool CheckValidationOfPgmCode(TPeriodType PeriodType) const;
    // Work replaced by one work code per cycle day from the programme code of PeriodType and the
    // cleaning days; a day of another period is wpNoWorkDay, or left out with PeriodDaysOnly.
    // Empty without a profile, for period types from 7 on, and with PeriodDaysOnly when the
    // period has no cleaning days.
    void GetWeekPlanWorkArray(TPeriodType PeriodType, bool PeriodDaysOnly, TWeekPlanWorkArray &Work) const;

    // --- Codes and texts of the week plan (all days of the cycle) ----------------------------------
    // One character per cycle day for the week-planning editor ("P" closes the digit form).
    QString GetWeekPlanWorkCode(TPeriodType PeriodType, TWeekPlanningThoroughTxt Kind) const;
    // Bit i + 1 per shown day i of the first 28 (a monthly listing's later days would reach the
    // marks); the digit form marks the first thorough day in bit 29 or 30, negated for inventory.
    std::int32_t GetWeekPlanWorkCodeSubtype(TPeriodType PeriodType, TWeekPlanningThoroughTxt Kind) const;
    // The work is of the kind the display shows.
    static bool WeekPlanningShowText(TWeekPlanWorkType Work, TWeekPlanningThoroughTxt Kind);
    // Every day of the period is shown (an empty array: false).
    static bool WeekPlanningEveryDay(const TWeekPlanWorkArray &Work, TWeekPlanningThoroughTxt Kind);
    // The name of the weekday of cycle day Index for a text mode, with the week marked on request.
    static QString GetPlanText(int Index, TPeriodType PeriodType, TDisplayModes Mode, bool WeekMarks);
    static QString WeekPlanningAsTextShort(TPeriodType PeriodType, const TWeekPlanWorkArray &Work,
                                           TWeekPlanningThoroughTxt Kind, bool CommaWithBlank);
    static QString WeekPlanningAsTextPartlyShort(TPeriodType PeriodType, const TWeekPlanWorkArray &Work,
                                                 TWeekPlanningThoroughTxt Kind, bool CommaWithBlank);
    static QString WeekPlanningAsTextLong(TPeriodType PeriodType, const TWeekPlanWorkArray &Work,
                                          TWeekPlanningThoroughTxt Kind, bool CommaWithBlank);
    // The active user's planning symbols of the days; empty without an active user.
    static QString WeekPlanningAsSymbols(const TWeekPlanWorkArray &Work, bool Blank, bool WithNoWorkDays,
                                         const QString &Separator);
    // The week plan of PeriodType as the display mode shows it; the divided kind gives a floor and
    // an inventory part, each after its heading.
    QString WeekPlanningAsText(TPeriodType PeriodType, TDisplayModes Mode, TWeekPlanningThoroughTxt Kind,
                               bool FirstFlag, bool SecondFlag, const QString &Separator) const;

protected:
    ~TPlan() override = default;

private:
    bool periodFits(TPeriodType PeriodType) const;

    TPlanType m_planType = TPlanType::ptNoPlanType;
    bool m_inActive = false;
    QString m_tagging;
};

class TPlanList : public TBaseList {
    KV_CLASS(TPlanList)
public:
    using TBaseList::TBaseList;

    TPlan *GetItems(int Index) { return static_cast<TPlan *>(GetItem(Index)); }
    using TBaseList::Add;
    // Outside a load an unsaved plan of the same plan type is removed first, so that a list keeps
    // at most one unsaved plan per type; a stored one stays.
    int Add(TBaseObject *Item, bool APrepare) override;
    // Deletes the first plan of PlanType when it is not stored and not initialising or updating.
    void RemovePlan(TPlanType PlanType);
    // The first plan of PlanType in list order; nullptr when none.
    TPlan *FindPlan(TPlanType PlanType);
    // The active plan type of the owner's customer; ptNoPlanType without one (or for an owner
    // with a negative OID).
    TPlanType GetActivePlanType();
    // The plan of the active plan type, added when missing (never nullptr).
    TPlan *GetActivePlan();
    // The owner's customer uses PlanType; false without a customer.
    bool PlanTypeUsed(TPlanType PlanType);
    // FindPlan, or a new plan of PlanType when the customer uses that type; nullptr otherwise.
    TPlan *GetPlan(TPlanType PlanType);
    // The plan of the line's "PlanType" (found or added); nullptr when the value is no plan type.
    TBaseObject *GetImportObject(TImportModifyer &Modifyer) override;
    TBaseObject *GetItemByItem(const TBaseObject *Item) override;
    // By plan type; a missing item first.
    int UserIDCompare(TBaseObject *Item1, TBaseObject *Item2) override;
    // Loads the owner's plans with their records from preloaded tables.
    void AddPlansFromDBTable(TDataBaseTable &Plans, TDataBaseTable &ServiceInfos, TDataBaseTable &ProgramInfos,
                             TDataBaseTable &FactorInfos, TDataBaseTable &CleaningDays);

protected:
    ~TPlanList() override = default;

private:
    TPlan *addPlan(TPlanType PlanType);
};

class TCustomerPlan : public TBaseObject {
    KV_CLASS(TCustomerPlan)
public:
    explicit TCustomerPlan(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    // Loads only while the plan type is still unset.
    TPlanType GetPlanType() const;
    void SetPlanType(TPlanType Value);
    bool GetNeedsRecalc() const;
    // Writes on a change.
    void SetNeedsRecalc(bool Value);
    // Copies the recalculation mark only.
    void AssignTo(TBaseObject *Source) override;

    // No end calculation anywhere: factors 1, targets 0, not marked; writes nothing.
    void Clear();
    // The end calculation of the group of PeriodType (1, 3, 5, 7, 8, 9) is given; false for
    // every other period type.
    bool PeriodActive(TPeriodType PeriodType) const;
    // The group's factor when PeriodActive, else 1.
    double GetEndCalculation(TPeriodType PeriodType) const;

    // The end calculation of each period group (P1, P2, P3, Pc1, Pc2, Sp: 0-5): the end-calculated
    // time, production and factor, the average production, a saved copy of the time, and which
    // value is in force. Groups outside 0-5 read 0 and ecNone and store nothing.
    static constexpr int EndCalcGroupCount = 6;
    enum class TEndCalcValue { Time, Production, Factor, AvgProduction, TimeOrig, Count };
    double GetEndCalcValue(int Group, TEndCalcValue Kind) const;
    // Writes on a change.
    void SetEndCalcValue(int Group, TEndCalcValue Kind, double Value);
    TEndCalcFactor GetEndCalcActive(int Group) const;
    void SetEndCalcActive(int Group, TEndCalcFactor Value);
    // When the end-calculation editor saved the time copy (kept in memory only).
    TDateTime GetEndCalcTimeOrigSetDateTime(int Group) const;
    void SetEndCalcTimeOrigSetDateTime(int Group, TDateTime Value);
    // The end-calculation factor of a group: 1 stands for no correction.
    double GetEndCalcFactor(int Group) const { return GetEndCalcValue(Group, TEndCalcValue::Factor); }
    void SetEndCalcFactor(int Group, double Value) { SetEndCalcValue(Group, TEndCalcValue::Factor, Value); }
#define KV_ENDCALC_VALUE(Name, I, Kind)                                                            \
    double GetEndCalc##Name##Kind() const { return GetEndCalcValue(I, TEndCalcValue::Kind); }       \
    void SetEndCalc##Name##Kind(double V) { SetEndCalcValue(I, TEndCalcValue::Kind, V); }
#define KV_ENDCALC_GROUP(Name, I)                                                                  \
    TEndCalcFactor GetEndCalc##Name##Active() const { return GetEndCalcActive(I); }                \
    void SetEndCalc##Name##Active(TEndCalcFactor V) { SetEndCalcActive(I, V); }                    \
    KV_ENDCALC_VALUE(Name, I, Factor) KV_ENDCALC_VALUE(Name, I, Production)                        \
    KV_ENDCALC_VALUE(Name, I, AvgProduction) KV_ENDCALC_VALUE(Name, I, Time)                       \
    KV_ENDCALC_VALUE(Name, I, TimeOrig)                                                            \
    TDateTime GetEndCalc##Name##TimeOrigSetDateTime() const { return GetEndCalcTimeOrigSetDateTime(I); } \
    void SetEndCalc##Name##TimeOrigSetDateTime(TDateTime V) { SetEndCalcTimeOrigSetDateTime(I, V); }
    KV_ENDCALC_GROUP(P1, 0) KV_ENDCALC_GROUP(P2, 1) KV_ENDCALC_GROUP(P3, 2)
    KV_ENDCALC_GROUP(Pc1, 3) KV_ENDCALC_GROUP(Pc2, 4) KV_ENDCALC_GROUP(Sp, 5)
#undef KV_ENDCALC_GROUP
#undef KV_ENDCALC_VALUE
    template <int G, TEndCalcValue K> double GetEndCalcValueN() const { return GetEndCalcValue(G, K); }
    template <int G, TEndCalcValue K> void SetEndCalcValueN(double V) { SetEndCalcValue(G, K, V); }
    template <int G> TEndCalcFactor GetEndCalcActiveN() const { return GetEndCalcActive(G); }
    template <int G> void SetEndCalcActiveN(TEndCalcFactor V) { SetEndCalcActive(G, V); }
    template <int G> TDateTime GetEndCalcTimeOrigSetDateTimeN() const { return GetEndCalcTimeOrigSetDateTime(G); }
    template <int G> void SetEndCalcTimeOrigSetDateTimeN(TDateTime V) { SetEndCalcTimeOrigSetDateTime(G, V); }

    // The group (0-5) of the period types 1, 3, 5, 7, 8, 9; -1 for every other type.
    static int EndCalcGroupOf(TPeriodType PeriodType);

protected:
    ~TCustomerPlan() override = default;

private:
    TPlanType m_planType = TPlanType::ptNoPlanType;
    bool m_needsRecalc = false;
    using TEndCalcValues = std::array<std::array<double, std::size_t(TEndCalcValue::Count)>, EndCalcGroupCount>;
    TEndCalcValues m_endCalc{};
    std::array<TEndCalcFactor, EndCalcGroupCount> m_endCalcActive{};
    std::array<TDateTime, EndCalcGroupCount> m_timeOrigSetDateTime{};
};

class TCustomerPlanList : public TBaseList {
    KV_CLASS(TCustomerPlanList)
public:
    using TBaseList::TBaseList;

    TCustomerPlan *GetItems(int Index) { return static_cast<TCustomerPlan *>(GetItem(Index)); }
    // The first plan of PlanType; nullptr when none.
    TCustomerPlan *FindPlan(TPlanType PlanType);
    // The active plan type of the owning customer; ptNoPlanType without one.
    TPlanType GetActivePlanType();
    // The plan of the active plan type, added when missing.
    TCustomerPlan *GetActivePlan();
    // The plan of the line's "PlanType", or a new one when there is none (or no plan type).
    TBaseObject *GetImportObject(TImportModifyer &Modifyer) override;
    TBaseObject *GetItemByItem(const TBaseObject *Item) override;
    // By plan type; a missing item first.
    int UserIDCompare(TBaseObject *Item1, TBaseObject *Item2) override;
    // Loads the owner's customer plans from a preloaded table.
    void AddPlansFromDbTable(TDataBaseTable &Table);

protected:
    ~TCustomerPlanList() override = default;
};

// The plan type of an import line's "PlanType": the ordinal 0-6 written as a plain decimal
// number; -1 for a missing value, junk or an ordinal out of range.
int ImportedPlanType(TImportModifyer &Modifyer);

} // namespace kv
