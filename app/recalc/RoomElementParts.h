#pragma once
// The program's parts of the element list window: the object and method row editors, the factor
// information frame, and stand-ins for the basis-model and work-plan pickers, which open nothing
// until the master-data and work-planning editors bring their pickers.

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
    // Stand-ins: nothing is picked.
    bool PickBasisModels(QWidget *Owner, TLevelType LevelType, TBasisModelList *List,
                         std::vector<TBasisModel *> &Picked) override;
    bool PickWorkPlans(QWidget *Owner, calc::TCalcModel &Model, std::vector<TWorkPlan *> &Picked) override;
    calc::IFactorInfoFrame *CreateFactorInfoFrame(QWidget *Parent) override;
};

} // namespace kv
