#pragma once
// The pattern kinds of the attributes and states of a level: value kinds (the pattern of one
// value object of the level), state kinds (patterns made for a state of the level) and interval
// kinds (classes of a figure of the level).

#include "app/cad/patterns/PatternOperations.h"

namespace kv {

// A kind whose pattern is the value pattern of one object the level refers to. The kind's
// description says how the object is read, which objects the legend of all values lists, and
// how a chosen object is written back (none: the kind is shown only).
class TValueKindOpe : public TPatternOperation {
public:
    struct TKind {
        TGridType Kind;
        // The level's value; nullptr when it has none.
        TGridObject *(*ValueOf)(TPatternOperation &Operation, TLevel &Level);
        // The values of the legend of all values; nullptr when there are none.
        TBaseList *(*Values)(TPatternOperation &Operation, TCustomer *Customer);
        // Writes the value Grid stands for (nullptr: removes it); nullptr: not assigned by click.
        void (*Write)(TLevel &Level, TGrid *Grid);
        bool Recalc;
    };

    void CollectLevelGrids() override;
    TBaseList *GetValueList(TCustomer *Customer) override;
    void AssignToLevel(TLevel *Level, TGrid *Grid) override;
    bool CanAssignByClick() const override { return m_kind.Write != nullptr; }
    bool NeedsRecalc() const override { return m_kind.Recalc; }

protected:
    // Kind is a static description that outlives the operation.
    TValueKindOpe(TProblemDomain *ADomain, const TKind &Kind) : TPatternOperation(ADomain), m_kind(Kind) {}
    TGridType operationKind() const override { return m_kind.Kind; }

private:
    const TKind &m_kind;
};

#define KV_VALUE_KIND(Class, Base)                                                                 \
    class Class : public Base {                                                                    \
    public:                                                                                        \
        explicit Class(TProblemDomain *ADomain);                                                   \
                                                                                                   \
    protected:                                                                                     \
        using Base::Base;                                                                          \
    };

// Kind 1: the floor object of the level's floor line.
KV_VALUE_KIND(TFloorTypeOper, TValueKindOpe)
// Kind 2: the service profile of the level's service record.
KV_VALUE_KIND(TServiceProfileOpe, TValueKindOpe)
// Kind 4: the quality profile of the level's service record.
KV_VALUE_KIND(TQualityProfileOpe, TValueKindOpe)
// Kind 7: the level's basis model; the legend lists the room models.
KV_VALUE_KIND(TBasisModelOpe, TValueKindOpe)
// Kind 28: the level's window-cleaning basis model.
KV_VALUE_KIND(TWPBasisModelOpe, TBasisModelOpe)
// Kind 12: the room group of the level's basis model; shown only.
KV_VALUE_KIND(TRoomGroupOpe, TValueKindOpe)
// Kind 22: the level's inspector, one of the customer's personnel.
KV_VALUE_KIND(TInspectorOpe, TValueKindOpe)
// Kinds 23, 24 and 29: the assistant, the supervisor and the team of the level's mainly used work
// plan of the period; shown only.
KV_VALUE_KIND(TAssistantOpe, TValueKindOpe)
KV_VALUE_KIND(TSupervisorOpe, TValueKindOpe)
KV_VALUE_KIND(TTeamOpe, TValueKindOpe)
// Kind 20: the level's hygienic room type, from the domain's list.
KV_VALUE_KIND(THygienicRoomTypeOpe, TValueKindOpe)
// Kind 36: the level's primary NIR hygiene profile.
KV_VALUE_KIND(TNIRHygieneProfileOpe, TValueKindOpe)
#undef KV_VALUE_KIND

// Kind 13: "[Inactive]" (sub type 0) and "[Active]" (sub type 1) by the level's own flag.
class TActiveInactiveStateOpe : public TPatternOperation {
public:
    using TPatternOperation::TPatternOperation;
    void CollectLevelGrids() override;
    void FillLegend(TCustomer *Customer, TSelectedList &Legend) override;
    // The state of the key; removing (nullptr) toggles the state.
    void AssignToLevel(TLevel *Level, TGrid *Grid) override;
    bool NeedsRecalc() const override { return true; }

protected:
    TGridType operationKind() const override { return TGridType::gtActiveInactiveState; }
};

// Kind 14: "[Locked]" (sub type 0) and "[Unlocked]" (sub type 1); the one kind assigned to locked levels.
class TLockUnlockStateOpe : public TPatternOperation {
public:
    using TPatternOperation::TPatternOperation;
    void CollectLevelGrids() override;
    void FillLegend(TCustomer *Customer, TSelectedList &Legend) override;
    void AssignToLevel(TLevel *Level, TGrid *Grid) override;

protected:
    TGridType operationKind() const override { return TGridType::gtLockUnlockState; }
};

// Kind 16: the caption of the level's work state (none for state 0).
class TWorkStateOpe : public TPatternOperation {
public:
    using TPatternOperation::TPatternOperation;
    void CollectLevelGrids() override;
    void FillLegend(TCustomer *Customer, TSelectedList &Legend) override;
    // The state whose caption is the key; a key that names none and removing give state 0.
    void AssignToLevel(TLevel *Level, TGrid *Grid) override;

protected:
    TGridType operationKind() const override { return TGridType::gtWorkState; }
};

// Kind 17: the level's furnish level, "Level" and the number; the legend offers 1 to 9.
class TFurnishLevelOpe : public TPatternOperation {
public:
    using TPatternOperation::TPatternOperation;
    void CollectLevelGrids() override;
    void FillLegend(TCustomer *Customer, TSelectedList &Legend) override;
    // The key read as a number (0 when it is none); removing gives 5.
    void AssignToLevel(TLevel *Level, TGrid *Grid) override;
    bool NeedsRecalc() const override { return true; }

protected:
    TGridType operationKind() const override { return TGridType::gtFurnishLevel; }
};

// Kind 21: the hygienic level (1 … 5) of the level's hygienic room type; shown only.
class THygienicLevelOpe : public TPatternOperation {
public:
    using TPatternOperation::TPatternOperation;
    void CollectLevelGrids() override;
    void FillLegend(TCustomer *Customer, TSelectedList &Legend) override;
    bool CanAssignByClick() const override { return false; }

protected:
    TGridType operationKind() const override { return TGridType::gtHygienicLevel; }
};

// Classes of a figure of the level: Start, Start + Step, moving by Step + 1 within [Min, Max].
class TIntervalOpe : public TPatternOperation {
public:
    using TPatternOperation::TPatternOperation;
    void CollectLevelGrids() override;
    bool CanAssignByClick() const override { return false; }
    // The figure of CurrentObject.
    virtual double GetValue() = 0;
    virtual TGridType GetIntervalGridType() const = 0;
    // The class [Lo, Hi] of Value; false for a value outside [Min, Max] (and NaN).
    bool Classify(double Value, std::int64_t &Lo, std::int64_t &Hi) const;

    std::int32_t Start = 0;
    std::int32_t Max = 0;
    std::int32_t Step = 0;
    std::int32_t Min = 0;

protected:
    TGridType operationKind() const override { return GetIntervalGridType(); }
};

// Kind 19: the net area in classes of 20 m2 (0-19, 20-39 ...).
class TAreaNettoOpe : public TIntervalOpe {
public:
    explicit TAreaNettoOpe(TProblemDomain *ADomain);
    double GetValue() override;
    TGridType GetIntervalGridType() const override { return TGridType::gtAreaNetto; }
};

// Kind 25: the production area of the legend's period in classes of 50 m2 (0-49, 50-99 ...).
class TProductionAreaOpe : public TIntervalOpe {
public:
    explicit TProductionAreaOpe(TProblemDomain *ADomain);
    // Periods 1, 2, 3 read the level's production area of that period; 0 for any other period.
    double GetValue() override;
    TGridType GetIntervalGridType() const override { return TGridType::gtProductionArea; }
};

} // namespace kv
