#pragma once
// The program's parts of the element list window: the object and method row editors, the factor
// information frame, and the basis-model and work-plan list windows as multi-selection pickers.

#include "app/calc/RoomElementListParts.h"

namespace kv {

class TRoomElementParts : public calc::IRoomElementListParts {
public:
    std::unique_ptr<calc::IRoomElementObjectEditor> CreateObjectEditor(QWidget *Owner, bool Editable, int Mode,
                                                                       calc::TCalcElements &Elements,
                                                                       calc::TCalcModel &Model) override;
    std::unique_ptr<calc::IRoomElementMethodEditor> CreateMethodEditor(QWidget *Owner, bool Editable, int Mode,
                                                                       calc::TCalcElements &Elements,
                                                                       calc::TCalcModel &Model) override;
    // The basis models of List limited to LevelType; false on Close or with nothing chosen.
    bool PickBasisModels(QWidget *Owner, TLevelType LevelType, TBasisModelList *List,
                         std::vector<TBasisModel *> &Picked) override;
    // Every work plan of the work-plan model's customer, unfiltered; false for another model.
    bool PickWorkPlans(QWidget *Owner, calc::TCalcModel &Model, std::vector<TWorkPlan *> &Picked) override;
    calc::IFactorInfoFrame *CreateFactorInfoFrame(QWidget *Parent) override;
};

} // namespace kv
