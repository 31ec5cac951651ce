#include "app/recalc/RoomElementParts.h"

#include "app/properties/elements/FrmRoomElementMethod.h"
#include "app/properties/elements/FrmRoomElementObject.h"
#include "app/recalc/FrameFactorInfo.h"

namespace kv {

std::unique_ptr<calc::IRoomElementObjectEditor> TRoomElementParts::CreateObjectEditor(QWidget *Owner, bool Editable,
                                                                                      int Mode,
                                                                                      calc::TCalcElements &Elements,
                                                                                      calc::TCalcModel &Model)
{
    return std::make_unique<elements::TFrRoomElementObject>(Owner, Model, Elements, Mode, Editable);
}

std::unique_ptr<calc::IRoomElementMethodEditor> TRoomElementParts::CreateMethodEditor(QWidget *Owner, bool Editable,
                                                                                      int Mode,
                                                                                      calc::TCalcElements &Elements,
                                                                                      calc::TCalcModel &Model)
{
    return std::make_unique<elements::TFrRoomElementMethod>(Owner, Model, Elements, Mode, Editable);
}

bool TRoomElementParts::PickBasisModels(QWidget *, TLevelType, TBasisModelList *, std::vector<TBasisModel *> &Picked)
{
    Picked.clear();
    return false;
}

bool TRoomElementParts::PickWorkPlans(QWidget *, calc::TCalcModel &, std::vector<TWorkPlan *> &Picked)
{
    Picked.clear();
    return false;
}

calc::IFactorInfoFrame *TRoomElementParts::CreateFactorInfoFrame(QWidget *Parent)
{
    return new TFrameFactorInfo(Parent);
}

} // namespace kv
