// The selector's copy, export and import of whole databases, each by a job of its own.
#include "persistence/data/SQLSelector.h"

#include "domain/helpers/ProgramSwitches.h"
#include "persistence/data/SQLServerManager.h"
#include "persistence/data/ReportDataInterface.h"
#include "persistence/data/ReportUpdate.h"
#include "platform/rtl/ScopeGuard.h"

#include <QDir>

#include <QCoreApplication>

namespace kv {

namespace {

// The job string of a compound on the interface's server (a compound without server names it).
QString jobString(TSQLServerInterface &server, const QString &compound)
{
    // A compound such as "host/Shop" becomes "Data Source=host;Initial Catalog=ZVR_Shop". A name
    // the server would not keep as typed raises here, so it never gets into a job string.
    const QString name = TSQLSelector::ExtractServer(compound);
    return QStringLiteral("Data Source=") + (name.isEmpty() ? server.GetUserPath() : name) + QStringLiteral(";Initial Catalog=")
        + TSQLSelector::CheckedDatabaseName(TSQLSelector::ExtractDatabase(compound));
}

// Hands the prepared job over to itself: after Run has returned, the caller must not touch the
// pointer again. The log-in travels separately because the job strings name only server and
// database.
void start(TCustomDTS *job, TSQLServerInterface &server, const QString &source, const QString &dest, TJobFinish onFinish)
{
    job->SetSource(source);
    job->SetDest(dest);
    job->SetLogin(server.Login());
    // Set before Run, since the job may finish at any moment once it runs.
    job->OnFinish = std::move(onFinish);
    // A job that started frees itself when it finishes; one that failed to start is freed here.
    const auto drop = OnScopeFailure([job] { delete job; });
    job->Run();
}

} // namespace

void TSQLSelector::Copy(TSQLServerInterface &server, const QString &sourceCompound, const QString &destCompound,
                        TJobFinish onFinish)
{
    // The destination must exist before the job connects to it. When its creation raises, no job
    // has been made and nothing needs freeing.
    NewDatabase(server, ExtractDatabase(destCompound));
    start(TCustomDTS::CreateDTS(TDTSFunctions::dtsCopy), server, jobString(server, sourceCompound),
          jobString(server, destCompound), std::move(onFinish));
}

void TSQLSelector::Export(TSQLServerInterface &server, const QString &sourceCompound, const QString &fileName,
                          TJobFinish onFinish)
{
    // The destination is a file, so "Data Source=" carries the file name and no catalog follows.
    start(TCustomDTS::CreateDTS(TDTSFunctions::dtsExport), server, jobString(server, sourceCompound),
          QStringLiteral("Data Source=") + fileName, std::move(onFinish));
}

void TSQLSelector::Import(TSQLServerInterface &server, const QString &fileName, const QString &destCompound,
                          TJobFinish onFinish)
{
    NewDatabase(server, ExtractDatabase(destCompound));
    // With a finish event the job owns itself and this call returns at once; the branch below
    // keeps the job here and waits for it.
    if (onFinish) {
        start(TCustomDTS::CreateDTS(TDTSFunctions::dtsImport), server, QStringLiteral("Data Source=") + fileName,
              jobString(server, destCompound), std::move(onFinish));
        return;
    }
    std::unique_ptr<TCustomDTS> job(TCustomDTS::CreateDTS(TDTSFunctions::dtsImport));
    // The unique_ptr frees the job, so the job must not free itself as well when it ends.
    job->FreeOnTerminate = false;
    job->SetSource(QStringLiteral("Data Source=") + fileName);
    job->SetDest(jobString(server, destCompound));
    job->SetLogin(server.Login());
    job->Run();
    // Without this wait the unique_ptr would delete the job while it is still working.
    job->WaitFor();
}

QStringList TSQLSelector::ImportParadox(TSQLServerInterface &server, const QString &folder, const QString &destCompound,
                                        const TNotifyParadoxImport &onNotify)
{
    const QString database = ExtractDatabase(destCompound);
    try {
        NewDatabase(server, database);
        // Local to the try block, so on an error the import object is destroyed before the handler
        // below runs.
        TParadoxImport import(folder);
        import.OnNotify = onNotify;
        import.SetDestConnectionString(jobString(server, destCompound), server.Login());
        import.Import();
        return import.Skipped();
    } catch (const std::exception &) {
        try {
            if (server.DatabaseExists(CheckedDatabaseName(database)))
                DeleteDatabase(server, database);
        } catch (const std::exception &) {
        }
        return {};
    }
}

void TSQLSelector::ImportParadoxReports(TSQLServerInterface &server, const QString &userTemplateFolder, TJobFinish onExported)
{
    const std::unique_ptr<IReportData> data = TReportDataFactory::CreateReportData(TConnectionType::ctSQLServer, server, userTemplateFolder);
    // Runs to its end before the export starts, so the export reads the items already written.
    TReportUpdate::UpdateReports(data->GetItemTable(), 1, {}, userTemplateFolder);
    // The catalog is the name of the open user database as its connection holds it, already
    // complete. The job gets plain strings only, so it does not depend on the report data object,
    // which goes when this function returns.
    start(TCustomDTS::CreateDTS(TDTSFunctions::dtsReportExport), server,
          QStringLiteral("Data Source=") + server.GetUserPath() + QStringLiteral(";Initial Catalog=") + server.GetUserDatabase()->Folder(),
          QStringLiteral("Data Source=") + QDir(userTemplateFolder).filePath(ReportFileName()), std::move(onExported));
}

} // namespace kv
