#pragma once
// A new server database filled from a database folder of the file store (its tables file, opened
// read-only), table by table and row by row, keeping every key. Each row is written on its own, so a
// row that fails never undoes the rows before it. A table the server does not have, or a value too
// long or out of range for its column, ends that table and the import goes on; such tables are
// listed in Skipped when "Finish" is sent.

#include "persistence/data/PgConnection.h"

#include <QString>
#include <QStringList>

#include <functional>

struct sqlite3;

namespace kv {

class TParadoxImport;

// Called before each row (TableName the table) and once at the end with "Finish"; Continue is true
// on entry and false asks the import to stop after the current table.
using TNotifyParadoxImport = std::function<void(TParadoxImport &sender, const QString &tableName, bool &Continue)>;

class TParadoxImport {
public:
    explicit TParadoxImport(QString folder) : m_folder(std::move(folder)) {}
    TParadoxImport(const TParadoxImport &) = delete;
    TParadoxImport &operator=(const TParadoxImport &) = delete;

    // Sets the destination ("Data Source=" server, "Initial Catalog=" database) and opens it.
    void SetDestConnectionString(const QString &text, const TPgLogin &login);
    QString GetDestConnectionString() const { return m_dest; }
    TNotifyParadoxImport OnNotify;

    // Imports every table of the folder; "Finish" is sent in every case. An error other than the two
    // that end a table is raised as "Error inserting into <table>. <message>".
    void Import();
    bool Cancelled() const { return m_cancelled; }
    // The tables that ended early, each with the reason and the row it ended at.
    const QStringList &Skipped() const { return m_skipped; }

private:
    bool DoNotifyImport(const QString &name);
    void Insert(sqlite3 *folder, const QString &name);

    QString m_folder;
    QString m_dest;
    TPgConnection m_connection{QStringLiteral("ParadoxImport")};
    bool m_cancelled = false;
    QStringList m_skipped;
};

} // namespace kv
