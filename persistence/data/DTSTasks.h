#pragma once
// Whole server databases copied, exported into exchange files and imported from them, each by a job
// that runs on a thread of its own and reports its end on the main thread. An exchange file (".sde")
// is an SQLite file holding every table of the database with its columns and rows, each value in the
// server's own text form (bytea as bytes), so numbers, dates and blobs come back exactly; a marker
// table names the format. The report file "Report.mdb" is an exchange file with the report tables.
//
// Connection strings name the sides only ("Data Source=" server or file, "Initial Catalog=" database);
// the log-in travels beside them and never inside a string.

#include "domain/core/DomainExceptions.h"
#include "persistence/data/PgConnection.h"

#include <QString>
#include <QStringList>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QTemporaryDir;

namespace kv {

enum class TDTSFunctions { dtsCopy = 0, dtsExport = 1, dtsImport = 2, dtsReportExport = 3 };

// Called on the main thread when a job ends: the failure, or nothing.
using TJobFinish = std::function<void(const Exception *failure)>;

// The value of Name in a connection string of Name=Value items separated by ";" (empty when missing).
QString ConnectionAttribute(const QString &connectionString, const QString &name);

// The exchange file's format marker: the table and the text its one row holds.
inline constexpr const char *kExchangeMarkerTable = "KalvoraExchange";
inline constexpr const char *kExchangeFormat = "Kalvora database exchange 1";

// One column of an exchange file's table that an import takes: its name, and whether it holds bytes.
struct TExchangeColumn {
    QString Name;
    bool Binary = false;
};

// Where the rows of an exchange file go. Columns is asked once per table the file lists, with the
// columns the file lists for it; it answers those it takes (an empty answer skips the table). Row
// then gets each row's values in that order (null, text, or bytes for a binary column), and
// TableDone ends the table.
class IExchangeTarget {
public:
    virtual ~IExchangeTarget() = default;
    virtual std::vector<TExchangeColumn> Columns(const QString &Table, const QStringList &Listed) = 0;
    virtual void Row(const QString &Table, const QVariantList &Values) = 0;
    virtual void TableDone(const QString &Table) = 0;
};

// Reads an exchange file (opened read-only and defensively: it is outside input) into Target. Raises
// Exception for a missing file, a file that is not an exchange file, or one that cannot be read (the
// message names the file's fault and the table it was reading).
void ReadExchangeFile(const QString &FileName, IExchangeTarget &Target);

class TCustomDTS : public QThread {
    Q_OBJECT
public:
    // A new job of that kind, not started; the caller sets source, destination and finish event.
    static TCustomDTS *CreateDTS(TDTSFunctions kind);
    ~TCustomDTS() override;

    void SetSource(const QString &text) { m_source = text; }
    QString GetSource() const { return m_source; }
    void SetDest(const QString &text) { m_dest = text; }
    QString GetDest() const { return m_dest; }
    // The server's log-in for the server side of the job.
    void SetLogin(const TPgLogin &login) { m_login = login; }
    const TPgLogin &Login() const { return m_login; }
    void SetPakageName(const QString &name) { m_pakageName = name; }
    QString PakageName() const { return m_pakageName; }
    // Limits the transfer to these tables (compared without case); empty: every table.
    void SetTables(const QStringList &tables) { m_tables = tables; }
    TJobFinish OnFinish;
    // True (the default): the job frees itself on the main thread after OnFinish. A caller that sets
    // it false waits for the job (WaitFor) and frees it itself.
    bool FreeOnTerminate = true;

    // Checks what the job needs and starts its thread; raises Exception when the job cannot start
    // (OnFinish is then not called).
    virtual void Run();
    // Waits for the job's thread and its hand-over to the main thread (served meanwhile).
    void WaitFor();
    QString ErrorText() const { return m_errorText; }

protected:
    TCustomDTS() = default;
    // Checks the connections before the start; raises Exception.
    virtual void InitConnections() {}
    // The transfer, on the job's thread.
    virtual void Transfer() = 0;
    void run() override;

    QString m_source, m_dest, m_pakageName, m_errorText;
    QStringList m_tables;
    TPgLogin m_login;

private:
    void ShowError();
    void DoNotifyFinish();

    std::optional<Exception> m_failure;
    bool m_handedOver = false;
};

// Server database (Source) into an exchange file (Dest).
class TExportDTS : public TCustomDTS {
    Q_OBJECT
public:
    TExportDTS();

protected:
    void InitConnections() override;
    // Makes sure the exchange file can be written; raises "Cut not copy a file, try again.".
    virtual void PrepareDestFile();
    void Transfer() override;
};

// The report tables of the user database into the report file.
class TReportExportDTS : public TExportDTS {
    Q_OBJECT
public:
    TReportExportDTS();
};

// Exchange file (Source) into a server database with the tables (Dest): rows with their keys.
class TImportDTS : public TCustomDTS {
    Q_OBJECT
public:
    TImportDTS();

protected:
    void InitConnections() override;
    void Transfer() override;
};

// Export into a temporary "Exchange.dat", then import from it. The file lies in a folder of this job's
// own, readable by this account only, so copies side by side never share it and nobody can plant or read
// it; the folder is removed however the copy ends.
class TCopyDTS : public TCustomDTS {
    Q_OBJECT
public:
    TCopyDTS();
    ~TCopyDTS() override;
    void Run() override;
    // This copy's exchange file while it runs; empty before Run and after the end.
    QString ExchangeFileName() const;

protected:
    void Transfer() override {}

private:
    void RemoveExchangeFolder();

    std::unique_ptr<QTemporaryDir> m_exchangeFolder;
};

// Moves every identity of the table past its largest key, so the next insert gets a higher one.
void MoveIdentitiesPastKeys(TPgConnection &connection, const QString &table);

} // namespace kv
