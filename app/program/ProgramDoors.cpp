#include "app/program/ProgramDoors.h"

#include "app/cad/patterns/PatternDialogs.h"
#include "app/cad/tools/DrawingToolsDoor.h"
#include "app/cad/tools/DrawingViewActions.h"
#include "app/cad/tools/ReportDrawingStore.h"
#include "app/masterdata/BatchFormsDoor.h"
#include "app/masterdata/MasterDataDoor.h"
#include "app/planning/FraWorkPlanList.h"
#include "app/planning/UserAdministrationDoor.h"
#include "app/program/CostSheetsDoor.h"
#include "app/program/DigitizerInstall.h"
#include "app/program/DrawingEngineInstall.h"
#include "app/program/LibraryDoors.h"
#include "app/planning/WorkPlanningDoor.h"
#include "app/properties/PropertyPages.h"
#include "app/properties/StaffPages.h"
#include "app/properties/customeroptions/CustomerOptionsDoor.h"
#include "app/properties/customeroptions/FrmCustomerOptions.h"
#include "app/recalc/RecalcDoor.h"
#include "app/shell/OptionsDialogsDoor.h"
#include "app/shell/mainwindow/MainForm.h"
#include "domain/core/PDInterface.h"
#include "domain/levels/WorkPlans.h"
#include "platform/rtl/Translate.h"

#include <memory>

namespace kv {

namespace {

// The customer options open the master-data editors' calendar and period windows.
class TCustomerOptionsWindows : public ICustomerOptionsWindows {
public:
    void ShowCalendars(QWidget *Owner, TCalendarProfile *Current) override { TMasterDataDoor::ShowCalendarsOf(Owner, Current); }
    void ShowPeriods(QWidget *Owner, TPeriodProfile *Current) override { TMasterDataDoor::ShowPeriodsOf(Owner, Current); }
};

// The editors of the work-planning library, with the team list of the plans page, which the
// property pages keep.
class TProgramWorkPlanning : public TWorkPlanningDoor {
public:
    explicit TProgramWorkPlanning(TMainForm &Form) : m_form(Form) {}
    // The list's time details go to the recalculation views: the plan's total sums by its plan type.
    TFrameStdList *CreatePlanListFrame(QWidget *Parent) override
    {
        TFrameStdList *frame = TWorkPlanningDoor::CreatePlanListFrame(Parent);
        if (auto *plans = dynamic_cast<TFrameWorkPlanList *>(frame))
            plans->ShowTimeDetails = [this](QWidget *Owner, TWorkPlan &Plan) {
                m_form.Doors().RecalcViews->ShowTimeDetails(Owner, nullptr, Plan.GetSumTotalList(), Plan.GetPlanType(), true, false, false);
            };
        return frame;
    }
    void FillTeamList() override
    {
        if (auto *pages = dynamic_cast<TPropertyPages *>(m_form.Doors().PropertyPages.get()))
            pages->StaffPages().FillTeamList();
    }

private:
    TMainForm &m_form;
};

} // namespace

void RegisterProgramWindows()
{
    static TCustomerOptionsWindows customerOptionsWindows;
    ICustomerOptionsWindows::Register(&customerOptionsWindows);
}

void InstallProgramDoors(TMainForm &Form)
{
    // The domain's own texts (level and plan names it puts together) speak the program's language.
    TPDList::GetInstance()->SetTranslateTextEvent([](const QString &Text) { return ResourceString(Text.toUtf8().constData()); });
    Form.Doors().Users = std::make_unique<TUserAdministrationDoor>(&Form);
    Form.Doors().MasterData = std::make_unique<TMasterDataDoor>();
    Form.Doors().BatchForms = std::make_unique<TBatchFormsDoor>();
    Form.Doors().WorkPlanning = std::make_unique<TProgramWorkPlanning>(Form);
    Form.Doors().Settings = std::make_unique<TCustomerOptionsDoor>(&Form);
    Form.Doors().Options = std::make_unique<TOptionsDialogsDoor>();
    InstallPropertyPages(Form);
    InstallRecalcViews(Form);
    Form.Doors().Reports = std::make_unique<TReportGeneratorDoor>();
    InstallReportDrawingStore();
    Form.Doors().ImportExport = std::make_unique<TImportExportDoor>();
    Form.Doors().QualityControl = std::make_unique<TQualityControlDoor>();
    InstallDrawingEngine(Form);
    Form.Doors().DrawingTools = std::make_unique<TDrawingToolsDoor>(&Form.PD(), &Form, [&Form] { Form.RepaintDrawing(true); });
    RegisterPatternDialogs(&Form.PD());
    InstallDrawingViewActions(Form);
    Form.Doors().CostSheets = std::make_unique<TProgramCostSheets>(&Form);
    InstallDigitizer(Form);
}

} // namespace kv
