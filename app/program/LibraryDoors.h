#pragma once
// The main window's doors to the libraries the persistence layer loads by name: the report
// generator, the quality-control library and the import and export library, each behind its lazy
// wrapper.

#include "app/shell/mainwindow/Subsystems.h"

namespace kv {

class TReportGeneratorDoor : public IReportGenerator {
public:
    void SaveAliases(const QString &Aliases) override;
    void UpdateSystemReports() override;
    bool Print(int Kind, TObject *Obj, bool Flag) override;
    void Show(TRpUserLevel UserLevel, TObject *Obj) override;
    void PageSetup() override;
};

class TQualityControlDoor : public IQualityControl {
public:
    void ShowCustomers(std::vector<TObject *> &Customers) override;
};

class TImportExportDoor : public IImportExport {
public:
    bool Import(TObject *Obj, bool Flag, const QString &File) override;
    bool ImportViaURLs(TObject *Obj, bool Flag) override;
    void Export(std::vector<TObject *> &Objects) override;
    void ExportToExcel(std::vector<TObject *> &Objects) override;
};

} // namespace kv
