#include "persistence/data/DataManagerBase.h"

#include "domain/core/DataBaseTable.h"
#include "persistence/data/DBErrorLog.h"
#include "persistence/data/ParadoxManager.h"
#include "persistence/data/SelectedAttributes.h"
#include "persistence/mapping/RowMoves.h"
#include "persistence/data/SQLServerManager.h"
#include "persistence/mapping/Attributes.h"
#include "persistence/mapping/ProxyList.h"
#include "persistence/mapping/ProxyObject.h"
#include "persistence/settings/DBInfoSettings.h"
#include "persistence/settings/ProxySettings.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/ScopeGuard.h"

#include <random>

namespace kv {

KV_IMPLEMENT_CLASS(TDataInterface, TObject, nullptr)

IChangeManager::~IChangeManager() = default;

namespace {

const QString kLineBreak = QStringLiteral("\n\r");

QString classNameOf(TProxyObject *mapper)
{
    if (!mapper)
        return {};
    if (const TClassInfo *c = mapper->GetObjectClass())
        return c->ClassName;
    return mapper->ClassName();
}

} // namespace

TDataInterface::TDataInterface(TConnectionType connectionType)
    : m_connectionType(connectionType), m_errorLog(std::make_unique<TDBErrorLog>())
{
}

TDataInterface::~TDataInterface()
{
    try {
        m_changeManager.reset();
        m_errorLog->Flush();
    } catch (...) {
    }
}

std::unique_ptr<TDataInterface> TDataInterface::CreateDataInterface(TConnectionType connectionType)
{
    if (connectionType == TConnectionType::ctParadox)
        return std::make_unique<TParadoxInterface>();
    if (connectionType == TConnectionType::ctSQLServer)
        return std::make_unique<TSQLServerInterface>();
    return nullptr;
}

void TDataInterface::LogOff()
{
    if (m_changeManager && m_maxUsers > 1) {
        m_changeManager->LogOut();
        m_changeManager.reset();
    }
}

QString TDataInterface::ConverReservedWord(TProxyObject *, const QString &name) { return name; }

void TDataInterface::CheckFields(TProxyObject *, TDBConnection *) {}

void TDataInterface::RollbackWriteBatch()
{
    try {
        EndWriteBatch();
    } catch (const std::exception &e) {
        AddErrorToLog(QStringLiteral("ERR: ") + QString::fromLocal8Bit(e.what()), 1);
    }
    AddErrorToLog(QStringLiteral("ERR: The writes of a failed transaction could not be undone"), 1);
}

void TDataInterface::SetDataPath(const QString &path) { LogOn(path); }

void TDataInterface::SetUserPath(const QString &) { TSettingsFactory::Clear(); }

bool TDataInterface::DeleteObject(TProxyObject *mapper, bool)
{
    GetDataSet(mapper);
    return false;
}

bool TDataInterface::InitList(TProxyObject *mapper)
{
    GetDataSet(mapper);
    return true;
}

bool TDataInterface::InitObject(TProxyObject *mapper, bool)
{
    GetDataSet(mapper);
    return false;
}

bool TDataInterface::InsertObject(TProxyObject *mapper)
{
    GetDataSet(mapper);
    return false;
}

bool TDataInterface::UpdateObject(TProxyObject *mapper)
{
    GetDataSet(mapper);
    return false;
}

void TDataInterface::RepairDB(TDatabaseType) {}

bool TDataInterface::CopyFilesFromSource(const QString &, const QString &) { return false; }

void TDataInterface::Select(TProxyObject *mapper, const QStringList &, QStringList &) { GetDataSet(mapper); }

void TDataInterface::SelectAllWhere(TProxyObject *mapper, const QString &, const QString &, TDataBaseTable *,
                                    const QVariantList &)
{
    GetDataSet(mapper);
}

TRowCursor::~TRowCursor() = default;

namespace {

// The rows of a select held in a result table and moved one by one, as InitListFromRows moves them.
class TTableRowCursor final : public TRowCursor {
public:
    TTableRowCursor(TDataInterface &Data, TProxyObject &Mapper) : m_data(Data), m_mapper(Mapper) {}
    TDataBaseTable Table;

    bool IsNull(int Attribute) const override
    {
        if (m_row < 0 || m_row >= Table.RowCount())
            return true;
        const TRowFields &values = Table.Row(m_row).Values;
        return Attribute < 0 || std::size_t(Attribute) >= values.size() || values[std::size_t(Attribute)].Value.isNull();
    }

protected:
    bool Fetch() override
    {
        if (m_row + 1 >= Table.RowCount()) {
            m_row = Table.RowCount();
            return false;
        }
        MoveRowIntoAttributes(m_mapper.Attributes(), Table.Row(++m_row).Values, Table.FieldCount(), m_data);
        return true;
    }

private:
    TDataInterface &m_data;
    TProxyObject &m_mapper;
    int m_row = -1;
};

} // namespace

std::unique_ptr<TRowCursor> TDataInterface::OpenRows(TProxyObject *mapper, const QString &where, const QVariantList &params)
{
    auto rows = std::make_unique<TTableRowCursor>(*this, *mapper);
    SelectAllWhere(mapper, QString(), where, &rows->Table, params);
    return rows;
}

TRowSet::~TRowSet() = default;

std::unique_ptr<TRowSet> TDataInterface::SelectRows(TProxyObject *, const TRowSelect &) { return nullptr; }

void TDataInterface::BeginReadBatch()
{
    if (m_readDepth++ == 0)
        m_readBegan = BeginReadTransaction();
}

void TDataInterface::EndReadBatch()
{
    if (m_readDepth > 0 && --m_readDepth == 0 && std::exchange(m_readBegan, false))
        EndReadTransaction();
}

TWriteBatch::~TWriteBatch()
{
    if (m_ended)
        return;
    try {
        m_data.EndWriteBatch();
    } catch (const std::exception &) {
        // The back end has logged it; the failure that left the scope is the one reported.
    }
}

void TWriteBatch::Commit()
{
    m_ended = true;
    m_data.EndWriteBatch();
}

std::vector<const TCustomAttribute *> SelectedAttributes(TProxyObject &Mapper, const TDataBaseTable &Table)
{
    TAttributeList &attributes = Mapper.Attributes();
    std::vector<const TCustomAttribute *> all;
    for (int i = 0; i < attributes.GetCount(); ++i)
        if (Table.SelectFields.isEmpty() || Table.SelectFields.contains(attributes.GetItem(i)->Name(), Qt::CaseInsensitive))
            all.push_back(attributes.GetItem(i));
    if (Table.SelectFields.isEmpty())
        return all;
    // The result's columns come in the order asked, not in the mapper's.
    std::vector<const TCustomAttribute *> asked;
    for (const QString &name : Table.SelectFields)
        for (const TCustomAttribute *a : all)
            if (a->Name().compare(name, Qt::CaseInsensitive) == 0) {
                asked.push_back(a);
                break;
            }
    return asked.size() == std::size_t(Table.SelectFields.size()) ? asked : all;
}

void TDataInterface::DirectSQLStatement(TProxyObject *mapper, const QString &, const QVariantList &)
{
    GetDataSet(mapper);
}

void TDataInterface::GetValue(TAttributeList *criteria, const QString &fieldName, QVariant &value,
                              TProxyObject *mapper)
{
    value = -1;
    try {
        GetDataSet(mapper);
        TDataBaseTable rows;
        QStringList conditions;
        QVariantList params;
        for (int i = 0; i < criteria->GetCount(); ++i) {
            const TCustomAttribute *a = criteria->GetItem(i);
            // Texts match whatever the case of their letters, as the old engine's locate did.
            const bool text = a->GetFieldType() == TFieldType::ftString;
            conditions << QLatin1Char('"') + QString(a->Name()).replace(QLatin1Char('"'), QLatin1String("\"\""))
                    + (text ? QStringLiteral("\" = ? COLLATE NOCASE") : QStringLiteral("\" = ?"));
            params << a->GetValue();
        }
        rows.SelectFields << fieldName;
        SelectAllWhere(mapper, QString(), conditions.join(QStringLiteral(" AND ")) + QStringLiteral(" LIMIT 1"),
                       &rows, params);
        if (rows.RowCount() > 0 && rows.FieldCount() > 0)
            value = rows.GetField(0, 0);
    } catch (const std::exception &e) {
        HandleError(e, mapper, nullptr, 8, QStringLiteral("Error initializing"));
    }
}

void TDataInterface::VerifyTable(TProxyObject *mapper, TDBConnection *connection)
{
    // A mapper that names no table (its objects are built in memory) has nothing to check.
    if (mapper->GetVerified() || mapper->GetTableName().isEmpty())
        return;
    mapper->SetVerified(true);
    try {
        CheckTable(mapper, connection);
        GetDataSet(mapper);
        CheckFields(mapper, connection);
        CheckIndex(mapper, connection);
    } catch (const std::exception &e) {
        // A table that failed its check is not reported as verified.
        mapper->SetVerified(false);
        const QString message = dynamic_cast<const Exception *>(&e) ? static_cast<const Exception &>(e).Message()
                                                                    : QString::fromUtf8(e.what());
        AddErrorToLog(message + QStringLiteral(" on ") + mapper->GetTableName(), 1);
        throw EDBError(message + QStringLiteral(" on ") + mapper->GetTableName() + QStringLiteral(" in ")
                       + mapper->ClassName());
    }
}

void TDataInterface::AddErrorToLog(const QString &text, int number)
{
    try {
        m_errorLog->Add(text, number, GetUserPath(), GetDataPath());
    } catch (...) {
    }
}

void TDataInterface::HandleError(const std::exception &error, TProxyObject *mapper, TDBConnection *, int number,
                                 const QString &text)
{
    const QString className = classNameOf(mapper);
    const auto *ours = dynamic_cast<const Exception *>(&error);
    const QString message = ours ? ours->Message() : QString::fromUtf8(error.what());
    AddErrorToLog(text + QLatin1Char(' ') + className + QLatin1Char(' ') + message, number);
    if (message == QLatin1String("Cannot modify a read-only dataset"))
        throw EDBError(QStringLiteral("Data is write protected and cannot be modified"));
    throw EDBError(text + QLatin1Char(' ') + className + QStringLiteral(" in DB.") + kLineBreak + message + kLineBreak
                   + kLineBreak + QStringLiteral("Close the program and repair the data."));
}

void TDataInterface::SetAttribute(TDataSet *dataSet, TCustomAttribute *attribute)
{
    try {
        attribute->GetFieldValue(dataSet->FieldByName(attribute->Name()));
    } catch (const std::exception &e) {
        const auto *ours = dynamic_cast<const Exception *>(&e);
        AddErrorToLog(QStringLiteral("Error setting attribut ") + attribute->Name() + QStringLiteral(", ")
                          + (ours ? ours->Message() : QString::fromUtf8(e.what())),
                      3);
        ErrorPropHandle(e, attribute, dataSet);
    }
}

QString TDataInterface::ExtractFieldSQL(TCustomAttribute *attribute, TProxyObject *mapper)
{
    return ConverReservedWord(mapper, attribute->Name()) + QLatin1Char(' ') + FieldTypeToStr(attribute)
        + QStringLiteral(", ");
}

QString TDataInterface::GetPrimaryNames(TProxyObject *mapper)
{
    return mapper->GetKeyFieldName().replace(QLatin1Char(';'), QLatin1Char(','));
}

QString TDataInterface::GenerateCreateTableSQL(TProxyObject *mapper)
{
    TAttributeList &attributes = mapper->Attributes();
    QString sql = QStringLiteral("Create Table \"") + mapper->GetTableName() + QStringLiteral("\"(");
    for (int i = 0; i < attributes.KeyList().GetCount(); ++i)
        sql += ExtractFieldSQL(attributes.KeyList().GetItem(i), mapper);
    for (int i = 0; i < attributes.GetCount(); ++i)
        if (!attributes.GetItem(i)->GetIsKey())
            sql += ExtractFieldSQL(attributes.GetItem(i), mapper);
    return sql + QStringLiteral("PRIMARY KEY (") + GetPrimaryNames(mapper) + QStringLiteral("))");
}

void TDataInterface::VerifyDatabase(TProxyList *mapperList, TDatabaseType databaseType,
                                    const TVerifyProgress &progress, TDBConnection *connection)
{
    m_verifying = true;
    const auto finish = OnScopeExit([this] { m_verifying = false; });
    for (TProxyObject *mapper : mapperList->ExtractList()) {
        const bool userTable = mapper->HasOption(TProxyOption::poUserData);
        if (userTable == (databaseType == TDatabaseType::dtUser)) {
            mapper->SetVerified(false);
            VerifyTable(mapper, connection);
        }
        if (progress)
            progress(this);
    }
    UpdateVersion(databaseType);
}

QString TDataInterface::PrepareSQLStr(const QString &text)
{
    if (!text.contains(QLatin1Char('\'')))
        return text;
    QString result = text;
    return result.replace(QLatin1Char('\''), QLatin1String("''"));
}

TDBConnection *TDataInterface::GetProxyDatabase(TProxyObject *mapper)
{
    return mapper->HasOption(TProxyOption::poUserData) ? GetUserDatabase() : GetDatabase();
}

void TDataInterface::RefreshProxy(TProxyObject *) {}

void TDataInterface::UpdateRemote(TProxyObject *mapper, TUpdateType updateType)
{
    if (mapper->HasOption(TProxyOption::poNoRemoteNotify) || m_maxUsers == 1)
        return;
    IChangeManager *manager = GetSynchronization();
    if (!manager || manager->GetPaused())
        return;
    const TWhereClauseList &keys = mapper->Attributes().KeyList();
    if (keys.GetCount() == 0)
        return;
    const int oid = keys.GetItem(0)->GetAsInteger();
    const QString className = classNameOf(mapper);
    if (DoRemoteNotify(className))
        manager->Notify(oid, className, updateType);
}

bool TDataInterface::DoRemoteNotify(const QString &className)
{
    bool notify = true;
    if (OnRemoteNotify)
        OnRemoteNotify(className, notify);
    return notify;
}

void TDataInterface::DoAfterConnect(TObject *sender)
{
    if (OnAfterConnect)
        OnAfterConnect(sender);
}

void TDataInterface::DoBeforDisconnect(TObject *sender)
{
    if (OnBeforeDisconnect)
        OnBeforeDisconnect(sender);
}

double TDataInterface::Today() const { return m_today ? m_today() : DateOf(Now()); }

QString TDataInterface::CurrentVersioning() const
{
    return Today() < kVersion52Day ? QStringLiteral("4.1.0.0") : QStringLiteral("5.2.0.0");
}

int TDataInterface::GetNewDBID()
{
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> draw(1, 2147483646);
    return draw(generator);
}

bool TDataInterface::VersionVerify(TProxyList *mapperList, TDatabaseType databaseType)
{
    if (databaseType == TDatabaseType::dtData && mapperList)
        if (auto *settings = dynamic_cast<TProxyObject *>(mapperList->GetProxyByName(QStringLiteral("TDataSettings"))))
            VerifyTable(settings, nullptr);
    return CheckVersion(RecordedVersion(databaseType), databaseType);
}

void TDataInterface::UpdateVersion(TDatabaseType databaseType)
{
    if (databaseType == TDatabaseType::dtData && GetUserPath().isEmpty())
        return;
    RecordVersion(databaseType, GetDBVersionNo());
}

QString TDataInterface::RecordedVersion(TDatabaseType databaseType)
{
    const bool isUser = databaseType == TDatabaseType::dtUser;
    const QString folder = isUser ? GetUserPath() : GetDataPath();
    if (folder.isEmpty())
        return {};
    return TDBIniFile(DBInfoFileName(folder, isUser)).GetDatabaseVersion();
}

void TDataInterface::RecordVersion(TDatabaseType databaseType, const QString &version)
{
    const bool isUser = databaseType == TDatabaseType::dtUser;
    const QString folder = isUser ? GetUserPath() : GetDataPath();
    if (folder.isEmpty())
        return;
    TDBIniFile ini(DBInfoFileName(folder, isUser));
    if (ini.GetDatabaseVersion() != version)
        ini.SetDatabaseVersion(version);
}

void TDataInterface::SetMaxUsers(int maxUsers)
{
    m_maxUsers = maxUsers;
    if (maxUsers < 2)
        if (IChangeManager *manager = GetSynchronization())
            manager->SetInterval(0);
}

IChangeManager *TDataInterface::GetSynchronization()
{
    if (!m_changeManager)
        m_changeManager = CreateSynchronization(OnRemoteChange);
    return m_changeManager.get();
}

} // namespace kv
