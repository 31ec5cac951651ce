// The main program: the start-up sequence with the program's modules and main window.
#include "app/masterdata/MasterDataDoor.h"
#include "app/planning/UserAdministrationDoor.h"
#include "app/planning/WorkPlanningDoor.h"
#include "app/properties/PropertyPages.h"
#include "app/properties/customeroptions/CustomerOptionsDoor.h"
#include "app/properties/customeroptions/FrmCustomerOptions.h"
#include "app/recalc/RecalcDoor.h"
#include "app/shell/OptionsDialogsDoor.h"
#include "app/shell/Startup.h"
#include "app/shell/mainwindow/MainForm.h"
#include "app/shell/mainwindow/MainProgram.h"
#include "persistence/mappers/TableMappers.h"

#include <QApplication>

#include <memory>

namespace {

// The customer options open the master-data editors' calendar and period windows.
class TCustomerOptionsWindows : public kv::ICustomerOptionsWindows {
public:
    void ShowCalendars(QWidget *Owner, kv::TCalendarProfile *Current) override { kv::TMasterDataDoor::ShowCalendarsOf(Owner, Current); }
    void ShowPeriods(QWidget *Owner, kv::TPeriodProfile *Current) override { kv::TMasterDataDoor::ShowPeriodsOf(Owner, Current); }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Kalvora"));
    kv::RegisterTableMappers();
    TCustomerOptionsWindows customerOptionsWindows;
    kv::ICustomerOptionsWindows::Register(&customerOptionsWindows);
    kv::TStartupParts parts;
    kv::TMainProgram program(parts);
    // The main window reaches the editors of later parts only through its doors.
    program.OnMainFormCreated = [](kv::TMainForm &Form) {
        Form.Doors().Users = std::make_unique<kv::TUserAdministrationDoor>(&Form);
        Form.Doors().MasterData = std::make_unique<kv::TMasterDataDoor>();
        Form.Doors().WorkPlanning = std::make_unique<kv::TWorkPlanningDoor>();
        Form.Doors().Settings = std::make_unique<kv::TCustomerOptionsDoor>(&Form);
        Form.Doors().Options = std::make_unique<kv::TOptionsDialogsDoor>();
        kv::InstallPropertyPages(Form);
        kv::InstallRecalcViews(Form);
    };
    return kv::RunStartup(parts);
}
