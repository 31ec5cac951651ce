#include "persistence/data/SQLSelector.h"

#include "domain/helpers/ProgramSwitches.h"
#include "persistence/collector/Collector.h"
#include "persistence/data/SQLServerManager.h"
#include "persistence/settings/DecryptEncrypt.h"
#include "persistence/settings/SecretKeys.h"
#include "platform/registry/Registry.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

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

QString TSQLSelector::GetConnectionString(const QString &server, bool servicesOff)
{
    ICollector *collector = TCollectorFactory::Existing();
    const int authentication = collector ? collector->GetSQLServerAuthenticationType() : 0;
    QString text;
    if (authentication == 1)
        text = QStringLiteral("Persist Security Info=False;User ID=\"\";Integrated Security=SSPI;Data Source=") + server
            + QLatin1Char(';');
    else if (authentication == 2)
        text = QStringLiteral("User ID=") + collector->GetSQLServerLoginName() + QStringLiteral(";Data Source=") + server
            + QLatin1Char(';');
    if (!text.isEmpty()) {
        if (servicesOff)
            text += QStringLiteral("Ole DB Services=0;");
        text += QStringLiteral("Application Name=Kalvora;");
    }
    SetConnectionString(server, text);
    return text;
}

void TSQLSelector::SetConnectionString(const QString &server, const QString &text)
{
    TConnectionString connection(text);
    connection.SetAttribute(QStringLiteral("Password"), QString());
    const QString key = TSecretKeys::StoredSecretKey();
    const QString stored = key.isEmpty() ? QString() : TEncryption::Encrypt(connection.GetText(), key);
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!reg.OpenKey(kServerInfo + server, true))
        return;
    if (stored.isEmpty())
        reg.DeleteValue(QStringLiteral("ConnectionString"));
    else
        reg.WriteString(QStringLiteral("ConnectionString"), stored);
}

QStringList TSQLSelector::GetServerNames(const TInputQuery &ask)
{
    TRegistry reg;
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    QStringList names;
    if (reg.OpenKeyReadOnly(kServerInfo.chopped(1)))
        names = reg.GetKeyNames();
    if (!names.isEmpty() || !ask)
        return names;
    QString server;
    if (ask(ResourceString("Server name"), ResourceString("Insert the server name, where the Microsoft SQL Server is located."),
            server)
        && !server.isEmpty()) {
        TRegistry create;
        create.SetRootKey(HKEY_LOCAL_MACHINE);
        create.CreateKey(kServerInfo + server);
        names << server;
    }
    return names;
}

QStringList TSQLSelector::GetServers(const TInputQuery &ask) { return GetServerNames(ask); }

bool TSQLSelector::ConnectionPorerties(const QString &server, const TConnectionDialog &dialog)
{
    TConnectionString connection(GetConnectionString(server, false));
    const QString changePath = GetChangePath(server);
    connection.SetAttribute(QStringLiteral("Extended Properties"), changePath);
    if (!dialog || !dialog(server, connection))
        return false;
    const QString edited = connection.GetAttribute(QStringLiteral("Extended Properties")).toString();
    if (edited != changePath) {
        SetChangePath(server, edited);
        MessageDlgCaption(ResourceString("Information"), ResourceString("For the change to take effect the program must be restarted"),
                          TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK});
    }
    connection.SetAttribute(QStringLiteral("Extended Properties"), QString());
    SetConnectionString(server, connection.GetText());
    return true;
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
    server.NewDatabase(CheckedDatabaseName(database), TDatabaseType::dtData);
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

QStringList TSQLSelector::GetCustomers(TSQLServerInterface &server, const QString &compound)
{
    const QString host = ExtractServer(compound);
    TPgConnection c(QStringLiteral("Customers"));
    c.Open(LoginFor(host.isEmpty() ? server.GetUserPath() : host, server.Login()),
           CheckedDatabaseName(ExtractDatabase(compound)));
    const TPgResult result =
        c.Exec(QStringLiteral("SELECT \"userindex\", \"name\" FROM \"levels\" WHERE \"previous\" = 0"));
    QStringList customers;
    for (int r = 0; r < result.Rows(); ++r)
        customers << result.Text(r, 0) + QLatin1Char(';') + result.Text(r, 1);
    return customers;
}

void TSQLSelector::VerifyDatabase(TSQLServerInterface &server, const QString &compound, const TVerifyProgress &progress)
{
    const QString host = ExtractServer(compound);
    server.VerifyDatabases(host.isEmpty() ? server.GetUserPath() : host, CheckedDatabaseName(ExtractDatabase(compound)),
                           progress);
}

} // namespace kv
