#pragma once
// The pattern kinds of the attributes and states of a level: value kinds (the pattern of one
// value object of the level), state kinds (patterns made for a state of the level) and interval
// kinds (classes of a figure of the level).

#include "app/cad/patterns/PatternOperations.h"

namespace kv {

// Kind 1: the floor object of the level's floor line.
class TFloorTypeOper : public TPatternOperation {
public:
    using TPatternOperation::TPatternOperation;
    void CollectLevelGrids() override;
    TBaseList *GetValueList(TCustomer *Customer) override;
    void AssignToLevel(TLevel *Level, TGrid *Grid) override;
    bool NeedsRecalc() const override { return true; }

protected:
    TGridType operationKind() const override { return TGridType::gtFloorType; }
};

// Kind 2: the service profile of the level's service record.
class TServiceProfileOpe : public TPatternOperation {
public:
    using TPatternOperation::TPatternOperation;
    void CollectLevelGrids() override;
    TBaseList *GetValueList(TCustomer *Customer) override;
    void AssignToLevel(TLevel *Level, TGrid *Grid) override;
    bool NeedsRecalc() const override { return true; }

protected:
    TGridType operationKind() const override { return TGridType::gtServiceProfile; }
};

// Kind 4: the quality profile of the level's service record.
class TQualityProfileOpe : public TPatternOperation {
public:
    using TPatternOperation::TPatternOperation;
    void CollectLevelGrids() override;
    TBaseList *GetValueList(TCustomer *Customer) override;
    void AssignToLevel(TLevel *Level, TGrid *Grid) override;

protected:
    TGridType operationKind() const override { return TGridType::gtQualityProfile; }
};

// Kind 7: the level's basis model; the legend lists the room models.
class TBasisModelOpe : public TPatternOperation {
public:
    using TPatternOperation::TPatternOperation;
    void CollectLevelGrids() override;
    TBaseList *GetValueList(TCustomer *Customer) override;
    void AssignToLevel(TLevel *Level, TGrid *Grid) override;
    bool NeedsRecalc() const override { return true; }

protected:
    TGridType operationKind() const override { return TGridType::gtBasisModel; }
};

// Kind 28: the level's window-cleaning basis model.
class TWPBasisModelOpe : public TBasisModelOpe {
public:
    using TBasisModelOpe::TBasisModelOpe;
    void CollectLevelGrids() override;
    void AssignToLevel(TLevel *Level, TGrid *Grid) override;

protected:
    TGridType operationKind() const override { return TGridType::gtWPBasisModel; }
};

// Kind 12: the room group of the level's basis model; shown only.
class TRoomGroupOpe : public TPatternOperation {
public:
    using TPatternOperation::TPatternOperation;
    void CollectLevelGrids() override;
    TBaseList *GetValueList(TCustomer *Customer) override;
    bool CanAssignByClick() const override { return false; }

protected:
    TGridType operationKind() const override { return TGridType::gtRoomGroup; }
};

// Kind 22: the level's inspector, one of the customer's personnel.
class TInspectorOpe : public TPatternOperation {
public:
    using TPatternOperation::TPatternOperation;
    void CollectLevelGrids() override;
    TBaseList *GetValueList(TCustomer *Customer) override;
    void AssignToLevel(TLevel *Level, TGrid *Grid) override;

protected:
    TGridType operationKind() const override { return TGridType::gtInspector; }
};

// Kinds 23 and 24: the staff of the level's mainly used work plan of the period; shown only.
class TAssistantOpe : public TPatternOperation {
public:
    using TPatternOperation::TPatternOperation;
    void CollectLevelGrids() override;
    TBaseList *GetValueList(TCustomer *Customer) override;
    bool CanAssignByClick() const override { return false; }

protected:
    TGridType operationKind() const override { return TGridType::gtAssistant; }
};

class TSupervisorOpe : public TPatternOperation {
public:
    using TPatternOperation::TPatternOperation;
    void CollectLevelGrids() override;
    TBaseList *GetValueList(TCustomer *Customer) override;
    bool CanAssignByClick() const override { return false; }

protected:
    TGridType operationKind() const override { return TGridType::gtSupervisor; }
};

// Kind 20: the level's hygienic room type, from the domain's list.
class THygienicRoomTypeOpe : public TPatternOperation {
public:
    using TPatternOperation::TPatternOperation;
    void CollectLevelGrids() override;
    TBaseList *GetValueList(TCustomer *Customer) override;
    void AssignToLevel(TLevel *Level, TGrid *Grid) override;

protected:
    TGridType operationKind() const override { return TGridType::gtHygienicRoomType; }
};

// Kind 36: the level's primary NIR hygiene profile.
class TNIRHygieneProfileOpe : public TPatternOperation {
public:
    using TPatternOperation::TPatternOperation;
    void CollectLevelGrids() override;
    TBaseList *GetValueList(TCustomer *Customer) override;
    void AssignToLevel(TLevel *Level, TGrid *Grid) override;

protected:
    TGridType operationKind() const override { return TGridType::gtNIRHygieneProfile; }
};

// Kind 29: the team of the level's mainly used work plan of the period; shown only.
class TTeamOpe : public TPatternOperation {
public:
    using TPatternOperation::TPatternOperation;
    void CollectLevelGrids() override;
    TBaseList *GetValueList(TCustomer *Customer) override;
    bool CanAssignByClick() const override { return false; }

protected:
    TGridType operationKind() const override { return TGridType::gtTeam; }
};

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
