#pragma once
// The daily database error log: one text file per day, "DBLog<yyyy-MM-dd>.txt" in the per-user
// "dblog" folder, whose first line is its own path. Records never hold passwords or connection strings.

#include <QString>
#include <QStringList>

#include <functional>

namespace kv {

class TDBErrorLog {
public:
    // Chooses the day's file (in folder, or the default folder when empty) and loads it when it exists.
    explicit TDBErrorLog(const QString &folder = {});

    // The default folder: $KALVORA_DBLOG_DIR when set, else the per-user data folder + "/dblog".
    static QString DefaultFolder();

    // Appends a record (line breaks of text become blanks) and rewrites the file; never raises.
    void Add(const QString &text, int number, const QString &userPath, const QString &dataPath);
    // Writes the log when it holds a record; never raises.
    void Flush() const;

    // Full path of the day's file (the log's first line).
    const QString &FileName() const { return m_fileName; }
    const QStringList &Lines() const { return m_lines; }

    // Removes what must never reach a log: password values and connection-string items.
    static QString Sanitize(const QString &text);

private:
    QString m_fileName;
    QStringList m_lines;
};

} // namespace kv
