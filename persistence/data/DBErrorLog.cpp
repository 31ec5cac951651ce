/*
 * Keeps one day's error log in memory as a list of lines and rewrites the whole file whenever a
 * record is added. The constructor fixes the file name and loads what an earlier run wrote, so new
 * records follow the old ones. Add cleans the message, appends the record and calls Flush, which
 * replaces the file in one step.
 */
#include "persistence/data/DBErrorLog.h"

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace kv {

namespace {

const QString kLineBreak = QStringLiteral("\n\r"); // record parts: LF then CR, as all multi-line texts

} // namespace

QString TDBErrorLog::DefaultFolder()
{
    const QByteArray overridden = qgetenv("KALVORA_DBLOG_DIR");
    if (!overridden.isEmpty())
        return QString::fromLocal8Bit(overridden);
    return QDir(UserDataFolder()).filePath(QStringLiteral("dblog"));
}

TDBErrorLog::TDBErrorLog(const QString &folder)
{
    const QString dir = folder.isEmpty() ? DefaultFolder() : folder;
    // The date in the name is fixed: a regional short date format may hold "/", which is no file name.
    m_fileName = QDir(dir).filePath(QStringLiteral("DBLog%1.txt").arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
    QFile file(m_fileName);
    if (file.open(QIODevice::ReadOnly)) {
        const QString content = QString::fromUtf8(file.readAll());
        m_lines = content.split(QStringLiteral("\r\n"));
        // Flush ends the file with a line break, which split turns into an empty last part; kept,
        // it would add a blank line at each load.
        if (!m_lines.isEmpty() && m_lines.last().isEmpty())
            m_lines.removeLast();
    }
    if (m_lines.isEmpty())
        m_lines << m_fileName;
}

QString TDBErrorLog::Sanitize(const QString &text)
{
    // Two or more Name=Value items in a row are replaced as a whole: "Host=a;Port=1;User=b"
    // becomes "<connection string>". A lone "pwd: abc" is left to the second pattern and becomes
    // "pwd=***".
    static const QRegularExpression connectionString(
        QStringLiteral("(?:[A-Za-z][A-Za-z ]*=[^;]*;){2,}[^;\\s]*"));
    static const QRegularExpression password(
        QStringLiteral("\\b(password|pwd)\\s*[=:]\\s*\\S+"), QRegularExpression::CaseInsensitiveOption);
    QString result = text;
    result.replace(connectionString, QStringLiteral("<connection string>"));
    result.replace(password, QStringLiteral("\\1=***"));
    return result;
}

void TDBErrorLog::Add(const QString &text, int number, const QString &userPath, const QString &dataPath)
{
    try {
        QString message = Sanitize(text);
        message.replace(QLatin1Char('\r'), QLatin1Char(' '));
        message.replace(QLatin1Char('\n'), QLatin1Char(' '));
        const QStringList parts{
            QStringLiteral("  Date time   : ") + DateTimeToStr(Now()),
            QStringLiteral("  Error nr    : DB ") + QString::number(number),
            QStringLiteral("  Message     : ") + message,
            QStringLiteral("  UserDB path : ") + userPath,
            QStringLiteral("  DataDB path : ") + dataPath,
        };
        // The five parts form one list element. LF CR between them is not the CR LF at which the
        // constructor splits, so a reloaded record stays one element.
        m_lines << QString() << QStringLiteral("--") << parts.join(kLineBreak) << QStringLiteral("--");
        Flush();
    } catch (...) {
        // Logging must never turn one database error into another.
    }
}

void TDBErrorLog::Flush() const
{
    // With only the heading line there is no record, so a day without errors leaves no file.
    if (m_lines.size() <= 1)
        return;
    try {
        QDir().mkpath(QFileInfo(m_fileName).absolutePath());
        // QSaveFile writes beside the target and replaces it on commit, so a failed write keeps
        // the previous log. The record stays in m_lines for the next Flush.
        QSaveFile file(m_fileName);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write((m_lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
        file.commit();
    } catch (...) {
    }
}

} // namespace kv
