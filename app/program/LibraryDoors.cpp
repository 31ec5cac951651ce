#include "app/program/LibraryDoors.h"

#include "persistence/libraries/ImportInterface.h"
#include "persistence/libraries/QualityInterface.h"
#include "persistence/libraries/RpInterface.h"

namespace kv {

void TReportGeneratorDoor::SaveAliases(const QString &Aliases) { TRpInterface::GetReference().SaveAliases(Aliases); }
void TReportGeneratorDoor::UpdateSystemReports() { TRpInterface::GetReference().UpdateSystemReports(); }
bool TReportGeneratorDoor::Print(int Kind, TObject *Obj, bool Flag) { return TRpInterface::GetReference().Print(Kind == 1, Obj, Flag); }
void TReportGeneratorDoor::Show(TRpUserLevel UserLevel, TObject *Obj) { TRpInterface::GetReference().Show(UserLevel, Obj); }
void TReportGeneratorDoor::PageSetup() { TRpInterface::GetReference().PageSetup(); }

void TQualityControlDoor::ShowCustomers(std::vector<TObject *> &Customers)
{
    TQualityInterface::GetReference().QualityControlManagementShowCustomerList(Customers);
}

bool TImportExportDoor::Import(TObject *Obj, bool Flag, const QString &File)
{
    return TImportInterface::GetReference().Import(Obj, Flag, File);
}
bool TImportExportDoor::ImportViaURLs(TObject *Obj, bool Flag) { return TImportInterface::GetReference().ImportViaURLs(Obj, Flag); }
void TImportExportDoor::Export(std::vector<TObject *> &Objects) { TImportInterface::GetReference().Export(Objects); }
void TImportExportDoor::ExportToExcel(std::vector<TObject *> &Objects) { TImportInterface::GetReference().ExportToExcel(Objects); }

} // namespace kv
