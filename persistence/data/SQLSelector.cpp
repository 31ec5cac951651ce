#include "persistence/data/SQLSelector.h"

#include "domain/helpers/ProgramSwitches.h"
#include "persistence/data/SQLServerManager.h"
#include "platform/registry/Registry.h"

#include <QDir>

namespace kv {

namespace {

const QString kServerInfo = QStringLiteral("\\SOFTWARE\\Brinlow\\Kalvora\\ServerInfo\\");
const QString kCreated = QStringLiteral("Created ");

QString readServerValue(const QString &server, const QString &name, const QString &fallback)
{
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!reg.OpenKeyReadOnly(kServerInfo + server) || !reg.ValueExists(name))
        return fallback;
    return reg.ReadString(name);
}

void writeServerValue(const QString &server, const QString &name, const QString &value)
{
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    if (reg.OpenKey(kServerInfo + server, true))
        reg.WriteString(name, value);
}

} // namespace

QString TSQLSelector::GetChangePath(const QString &server)
{
    return readServerValue(server, QStringLiteral("ChangePath"), QStringLiteral("Scripts"));
}

void TSQLSelector::SetChangePath(const QString &server, const QString &path)
{
    writeServerValue(server, QStringLiteral("ChangePath"), path);
}

QString TSQLSelector::GetChangesXMLPath(const QString &server)
{
    return readServerValue(server, QStringLiteral("LastChangesXMLPath"), QString());
}

void TSQLSelector::SetChangesXMLPath(const QString &server, const QString &path)
{
    writeServerValue(server, QStringLiteral("LastChangesXMLPath"), path);
}

bool TSQLSelector::IsChangeFolder(const QString &changePath)
{
    return !changePath.isEmpty() && QDir::isAbsolutePath(changePath);
}

QString TSQLSelector::ExtractServer(const QString &compound)
{
    const qsizetype slash = compound.indexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : compound.left(slash);
}

QString TSQLSelector::ExtractDatabase(const QString &compound)
{
    const qsizetype slash = compound.indexOf(QLatin1Char('/'));
    return slash < 0 ? compound : compound.mid(slash + 1);
}

QString TSQLSelector::CheckedDatabaseName(const QString &name)
{
    const QString full = FullSQLDatabaseName(name);
    if (name.isEmpty() || full.contains(QChar(0)) || full.toUtf8().size() > 63)
        throw Exception(QStringLiteral("The database name \"%1\" cannot be used: it must not be empty, hold a NUL "
                                       "character or be longer than 63 bytes with the prefix \"ZVR_\".")
                            .arg(QString(name).remove(QChar(0))));
    return full;
}

TPgLogin TSQLSelector::LoginFor(const QString &server, const TPgLogin &typed)
{
    TPgLogin login = typed;
    const qsizetype colon = server.lastIndexOf(QLatin1Char(':'));
    login.Host = colon < 0 ? server : server.left(colon);
    login.Port = colon < 0 ? QString() : server.mid(colon + 1);
    if (login.User.isEmpty()) {
        login.User = qEnvironmentVariable("USER");
        login.Password.clear();
    }
    return login;
}

QString TSQLSelector::CreatedComment(const QDateTime &created)
{
    return kCreated + created.toString(Qt::ISODate);
}

QDateTime TSQLSelector::CreatedOf(const QString &comment)
{
    if (!comment.startsWith(kCreated))
        return {};
    return QDateTime::fromString(comment.mid(kCreated.size()), Qt::ISODate);
}

QStringList TSQLSelector::GetDatabases(TSQLServerInterface &server, bool withCreated)
{
    const TPgResult result = server.ServerConnection().Exec(
        QStringLiteral("SELECT datname, shobj_description(oid, 'pg_database') FROM pg_catalog.pg_database "
                       "WHERE left(datname, 4) = 'ZVR_' ORDER BY datname"));
    QStringList names;
    for (int r = 0; r < result.Rows(); ++r) {
        QString name = result.Text(r, 0).mid(4);
        if (withCreated) {
            const QDateTime created = CreatedOf(result.IsNull(r, 1) ? QString() : result.Text(r, 1));
            name += QLatin1Char(';') + (created.isValid() ? created.toString(Qt::ISODate) : QString());
        }
        names << name;
    }
    return names;
}

void TSQLSelector::NewDatabase(TSQLServerInterface &server, const QString &database)
{
    server.CreateDatabase(CheckedDatabaseName(database), TDatabaseType::dtData, nullptr);
}

void TSQLSelector::Rename(TSQLServerInterface &server, const QString &oldName, const QString &newName)
{
    const QString from = CheckedDatabaseName(oldName), to = CheckedDatabaseName(newName);
    server.CloseDatabase(from);
    TPgConnection &c = server.ServerConnection();
    c.Exec(QStringLiteral("ALTER DATABASE ") + c.QuoteIdentifier(from) + QStringLiteral(" RENAME TO ") + c.QuoteIdentifier(to));
}

void TSQLSelector::DeleteDatabase(TSQLServerInterface &server, const QString &database)
{
    const QString full = CheckedDatabaseName(database);
    server.CloseDatabase(full);
    TPgConnection &c = server.ServerConnection();
    c.Exec(QStringLiteral("DROP DATABASE ") + c.QuoteIdentifier(full));
}

} // namespace kv
