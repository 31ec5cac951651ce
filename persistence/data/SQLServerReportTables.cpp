// The report tables that a new user database on the server gets from the user template folder.
#include "persistence/data/SQLServerManager.h"

#include "persistence/data/DTSTasks.h"
#include "persistence/data/ReportUpdate.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace kv {

namespace {

// Runs each line of the file as one statement; false when the file is missing.
bool executeSQLReports(TPgConnection &connection, const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (!line.isEmpty())
            connection.Exec(line);
    }
    return true;
}

} // namespace

bool TSQLServerInterface::CreateReportTables()
{
    const QString folder = UserTemplateFolder ? UserTemplateFolder() : QString();
    if (folder.isEmpty() || !executeSQLReports(m_user, QDir(folder).filePath(QStringLiteral("Report.txt"))))
        return false;
    std::unique_ptr<TCustomDTS> job(TCustomDTS::CreateDTS(TDTSFunctions::dtsImport));
    job->SetPakageName(QStringLiteral("ReportImport"));
    job->FreeOnTerminate = false;
    job->SetSource(QStringLiteral("Data Source=") + QDir(folder).filePath(ReportFileName()));
    job->SetDest(QStringLiteral("Data Source=") + m_server + QStringLiteral(";Initial Catalog=") + m_user.Folder());
    job->SetLogin(m_login);
    job->Run();
    job->WaitFor();
    executeSQLReports(m_user, QDir(folder).filePath(QStringLiteral("ReportIndex.txt")));
    return true;
}

} // namespace kv
