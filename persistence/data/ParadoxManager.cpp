/*
 * Serves mappers from two SQLite databases, one for customer data and one for user data, as the
 * storage side of TDataInterface. connectionOf picks the database from the mapper's options, and
 * GetDataSet binds the mapper to a TSqliteTable shared by mappers of the same table, checking and
 * if need be repairing the structure first. Object and list calls then work through that table,
 * while the selects and the row cursor run statements of their own on the same connection. A
 * folder has to be opened with SetDataPath or SetUserPath before that, because prepareDataSet
 * skips a closed connection.
 */
#include "persistence/data/ParadoxManager.h"

#include "domain/core/DataBaseTable.h"
#include "persistence/data/SelectedAttributes.h"
#include "persistence/data/SessionPresence.h"
#include "persistence/data/SqliteColumnMoves.h"
#include "persistence/data/SqliteRowSet.h"
#include "persistence/data/SqliteTable.h"
#include "domain/core/ClassCast.h"
#include "persistence/mapping/ProxyObject.h"
#include "persistence/mapping/ProxyVariants.h"
#include "persistence/settings/DBInfoSettings.h"
#include "platform/rtl/ScopeGuard.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

namespace kv {

KV_IMPLEMENT_CLASS(TParadoxInterface, TDataInterface, nullptr)

namespace {

// The where-texts compare Boolean columns with 'True' and 'False', as the file databases read them;
// this store keeps a Boolean as 1 or 0, which never equals a text.
QString WithStoredBooleans(const QString &Where)
{
    // Both patterns need the equals sign, allow blanks after it and ignore letter case: "Paid =
    // 'True' AND Sent='false'" becomes "Paid = 1 AND Sent= 0". They are static so that they are
    // built once.
    static const QRegularExpression isTrue(QStringLiteral("=\\s*'True'"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression isFalse(QStringLiteral("=\\s*'False'"), QRegularExpression::CaseInsensitiveOption);
    QString result = Where;
    return result.replace(isTrue, QStringLiteral("= 1")).replace(isFalse, QStringLiteral("= 0"));
}

QString messageOf(const std::exception &e)
{
    // Exception keeps its text as a QString behind Message(); for other exceptions what() is read
    // as UTF-8.
    const auto *ours = dynamic_cast<const Exception *>(&e);
    return ours ? ours->Message() : QString::fromUtf8(e.what());
}

// Appends Value in decimal, as QString::number writes it.
void appendNumber(QString &Text, int Value)
{
    // Sixteen characters hold any 32-bit int, whose longest form "-2147483648" has 11, so to_chars
    // cannot run out of room.
    char digits[16];
    const char *end = std::to_chars(digits, digits + sizeof digits, Value).ptr;
    Text += QLatin1StringView(digits, end - digits);
}

void appendJoined(QString &Text, const QStringList &Items)
{
    for (qsizetype i = 0; i < Items.size(); ++i) {
        if (i > 0)
            Text += QLatin1Char(',');
        Text += Items[i];
    }
}

// Everything of a declaration a structure check compares with the file: two mappers of one table
// with other columns (the relation kinds) are checked each.
QString declarationText(const TTableDef &table)
{
    // Made at every log-on for every mapper: appended in place, into room taken once.
    qsizetype size = table.Name.size() + 8;
    // The 16 beyond the name cover five fixed characters and leave 11 for the two numbers. The sum
    // is only an estimate for reserve: a longer text still comes out right, at the cost of another
    // allocation.
    for (const TColumnDef &c : table.Columns)
        size += c.Name.size() + 16;
    for (const QString &key : table.KeyNames)
        size += key.size() + 1;
    for (const TIndexDef &index : table.Indexes) {
        size += index.Name.size() + 9;
        for (const QString &column : index.Columns)
            size += column.size() + 1;
    }
    QString text;
    text.reserve(size);
    // A table Notes with a key column ID (say type number 3, size 0) and a foreign key Owner (type
    // number 1, size 20), indexed by ByOwner, gives "Notes|ID 3 0k-|Owner 1 20-f|keys ID|index
    // ByOwner Owner". A property left out of this text could change without VerifyTable looking at
    // the file again.
    text += table.Name;
    for (const TColumnDef &c : table.Columns) {
        text += QLatin1Char('|');
        text += c.Name;
        text += QLatin1Char(' ');
        appendNumber(text, int(c.FieldType));
        text += QLatin1Char(' ');
        appendNumber(text, c.Size);
        text += QLatin1Char(c.IsKey ? 'k' : '-');
        text += QLatin1Char(c.IsForeignKey ? 'f' : '-');
    }
    text += QLatin1StringView("|keys ");
    appendJoined(text, table.KeyNames);
    for (const TIndexDef &index : table.Indexes) {
        text += QLatin1StringView("|index ");
        text += index.Name;
        text += QLatin1Char(' ');
        appendJoined(text, index.Columns);
    }
    return text;
}

} // namespace

TParadoxInterface::TParadoxInterface()
    : TDataInterface(TConnectionType::ctParadox),
      m_reservedNames{QStringLiteral("Size"), QStringLiteral("Message"), QStringLiteral("Password"),
                      QStringLiteral("Variable")}
{
}

TParadoxInterface::~TParadoxInterface()
{
    try {
        // The tables go before the connections they were made with are closed, and
        // DoBeforDisconnect runs while the customer database is still open. An exception leaving a
        // destructor would end the program, so an error just stops this sequence.
        m_presence.reset();
        m_tables.clear();
        if (m_customer.Connected())
            DoBeforDisconnect(&m_customer);
        m_customer.Close();
        m_user.Close();
    } catch (...) {
    }
}

std::unique_ptr<IChangeManager> TParadoxInterface::CreateSynchronization(const TOnRemoteChange &remoteChange)
{
    // A null manager is a valid answer: LogOn tests for it and goes on without an exchange.
    return ChangeManagerFactory ? ChangeManagerFactory(remoteChange) : nullptr;
}

void TParadoxInterface::LogOff()
{
    try {
        // The presence is given up only after the base class has logged off; if that throws,
        // m_presence and m_recordedUserDBID stay as they were.
        TDataInterface::LogOff();
        m_presence.reset();
        m_recordedUserDBID = 0;
    } catch (const std::exception &e) {
        throw Exception(QStringLiteral("Error logging off the database, with message ") + messageOf(e));
    }
}

void TParadoxInterface::LogOn(const QString &path)
{
    if (path.isEmpty())
        return;
    // Without the callback the session is entered under user number 0.
    const int userID = ActiveUserID ? ActiveUserID() : 0;
    try {
        // A damaged page would otherwise go unnoticed until the table that holds it is read.
        if (m_customer.Connected())
            checkIntegrity(m_customer);
        // 1. The customer database records the user database that works with it.
        m_recordedUserDBID = GetOrSetUserDataBaseID();
        // 2. This session becomes present; more sessions than allowed refuse the log-on.
        m_presence.reset();
        // Held locally until the count is accepted: a refused log-on throws, the object is
        // destroyed with the local pointer, and m_presence stays null.
        std::unique_ptr<TSessionPresence> presence;
        try {
            presence = std::make_unique<TSessionPresence>(path, userID);
        } catch (const EDBError &e) {
            // A write-protected database is still opened for reading; its sessions cannot be counted.
            if (e.Message() != QLatin1String(kReadOnlyDataSetText))
                throw;
        }
        // With a limit of 3 and three other sessions, Count gives 4 including this one, and the
        // message names 4 - 1 = 3 users. A limit of 0 or less switches the check off.
        const int users = TSessionPresence::Count(path);
        if (GetMaxUsers() > 0 && users > GetMaxUsers())
            throw Exception(QStringLiteral("The database is in use by %1 users; no more than %2 may work on it at "
                                           "the same time. Try again when another user has closed the program.")
                                .arg(users - 1)
                                .arg(GetMaxUsers()));
        m_presence = std::move(presence);
    } catch (const std::exception &e) {
        throw Exception(QStringLiteral("Error logging on to the database, with message ") + messageOf(e));
    }
    // 3. Without a change exchange the user works alone.
    if (IChangeManager *manager = GetSynchronization()) {
        try {
            // A failed LogIn does not fail the log-on: the session has passed the count above, and
            // only the user limit drops to 1 for later checks.
            manager->LogIn(userID, GetDBInfo(false).DatabaseID, GetUserPath());
        } catch (const std::exception &) {
            SetMaxUsers(1);
        }
    }
}

TSqliteConnection &TParadoxInterface::sqlite(TDBConnection *connection)
{
    // A null connection fails the cast as well, so it ends in the same EDBError as a connection of
    // another type.
    auto *c = dynamic_cast<TSqliteConnection *>(connection);
    if (!c)
        throw EDBError(QStringLiteral("Error accessing data set"));
    return *c;
}

TSqliteConnection &TParadoxInterface::connectionOf(TProxyObject *mapper)
{
    // Tables, checks and statements ask here unless a caller passes a connection, so the
    // poUserData option alone decides which file a mapper's rows live in.
    return mapper->HasOption(TProxyOption::poUserData) ? m_user : m_customer;
}

TSqliteTable *TParadoxInterface::tableOf(TProxyObject *mapper)
{
    // Callers test the result for null, and for Active() where rows are touched, because
    // GetDataSet may return without having opened the table.
    return ClassCast<TSqliteTable>(mapper->GetDataSet());
}

void TParadoxInterface::GetDataSet(TProxyObject *mapper)
{
    // Any failure but a structure error means the database cannot be reached: no repair then.
    auto markAccessFailure = OnScopeFailure([this] { m_accessFailure = true; });
    try {
        if (!mapper->GetDataSet()) {
            TSqliteConnection &connection = connectionOf(mapper);
            // The key joins the connection with the table name in lower case, so mappers that
            // spell "Notes" and "NOTES" share one table. m_tables owns it; the mapper gets a bare
            // pointer.
            auto &slot = m_tables[{&connection, mapper->GetTableName().toLower()}];
            if (!slot)
                slot = std::make_unique<TSqliteTable>(connection, mapper->GetTableName());
            mapper->SetDataSet(slot.get());
        }
        // Runs for a mapper that is already bound too, since its table may be closed or its
        // structure not yet verified.
        prepareDataSet(mapper);
    } catch (const EDBError &) {
        // An EDBError counts as a structure error, so the guard is called off and m_accessFailure
        // is not set. During a repair, or after an access failure, the method returns quietly and
        // may leave the table closed.
        markAccessFailure.Dismiss();
        if (m_verifying || m_accessFailure)
            return;
        // One automatic repair of the structure, then a second attempt.
        {
            // The flag keeps calls that come back into GetDataSet during the repair from starting
            // another one, and the scope guard clears it even when synchronize throws.
            m_verifying = true;
            const auto finish = OnScopeExit([this] { m_verifying = false; });
            synchronize(mapper, nullptr);
        }
        // The second attempt is outside the try, so its error reaches the caller and no third
        // attempt follows.
        prepareDataSet(mapper);
    }
}

void TParadoxInterface::prepareDataSet(TProxyObject *mapper)
{
    if (m_accessFailure || m_verifying)
        return;
    TSqliteTable *table = tableOf(mapper);
    if (!table)
        return;
    // Nothing is opened on a closed connection. A missing table is created from the mapper's
    // declaration first, so that Open finds it.
    if (!table->Active() && static_cast<TSqliteConnection *>(table->Connection())->Connected()) {
        if (!static_cast<TSqliteConnection *>(table->Connection())->TableExists(mapper->GetTableName()))
            synchronize(mapper, nullptr);
        table->Open(mapper->Attributes());
    }
    // Reached for a table that is already open too; VerifyTable returns at once when the mapper is
    // verified.
    VerifyTable(mapper, nullptr);
}

void TParadoxInterface::synchronize(TProxyObject *mapper, TDBConnection *connection)
{
    // A null connection stands for the mapper's own database.
    TSqliteConnection &c = connection ? sqlite(connection) : connectionOf(mapper);
    TSqliteDialect::Synchronize(c, TableDefOf(mapper->Attributes()));
    // Synchronize may have changed the columns beneath an open table, so the table is refreshed
    // against the mapper's attributes before further use.
    if (TSqliteTable *table = tableOf(mapper); table && table->Active())
        table->Refresh(mapper->Attributes());
}

QString TParadoxInterface::ConverReservedWord(TProxyObject *, const QString &name)
{
    // Letter case is ignored: "size" comes back quoted, "Title" comes back unchanged.
    return m_reservedNames.contains(name, Qt::CaseInsensitive) ? TSqliteDialect::Quote(name) : name;
}

// The answer is false for every error; writeAttributes and InitList log the error before they call
// this, ignore the result and go on with the next attribute.
bool TParadoxInterface::ErrorPropHandle(const std::exception &, TCustomAttribute *, TDataSet *) { return false; }

void TParadoxInterface::ExeSQL(TDBConnection *connection, const QString &statement)
{
    try {
        // The cast runs inside the try too, so a wrong connection is logged and raised in the same
        // form. The raised text ends with the statement, after a carriage return.
        sqlite(connection).Execute(statement);
    } catch (const std::exception &e) {
        AddErrorToLog(QStringLiteral("ERR: ") + messageOf(e), 1);
        throw EDBError(QStringLiteral("ERR:") + messageOf(e) + QLatin1Char('\r') + statement);
    }
}

bool TParadoxInterface::OpenedWithoutTables(TDatabaseType databaseType)
{
    // The flag counts only while its database is connected, and a VerifyDatabase that runs to its
    // end clears it.
    return databaseType == TDatabaseType::dtUser ? m_user.Connected() && m_userOpenedEmpty
                                                 : m_customer.Connected() && m_customerOpenedEmpty;
}

void TParadoxInterface::CheckTable(TProxyObject *mapper, TDBConnection *connection)
{
    TSqliteConnection &c = connection ? sqlite(connection) : connectionOf(mapper);
    // Only a missing table is handled here; the columns of an existing one are left to CheckFields
    // and its indexes to CheckIndex.
    if (!c.TableExists(mapper->GetTableName()))
        synchronize(mapper, &c);
}

void TParadoxInterface::VerifyDatabase(TProxyList *mapperList, TDatabaseType databaseType,
                                       const TVerifyProgress &progress, TDBConnection *connection)
{
    // One batch spans the whole verification. If the base class throws, neither Commit nor the
    // reset of the flag is reached, so OpenedWithoutTables answers as before.
    TWriteBatch batch(*this);
    TDataInterface::VerifyDatabase(mapperList, databaseType, progress, connection);
    batch.Commit();
    (databaseType == TDatabaseType::dtUser ? m_userOpenedEmpty : m_customerOpenedEmpty) = false;
}

void TParadoxInterface::VerifyTable(TProxyObject *mapper, TDBConnection *connection)
{
    if (mapper->GetVerified() || mapper->GetTableName().isEmpty())
        return;
    TSqliteConnection &c = connection ? sqlite(connection) : connectionOf(mapper);
    // During a repair or on a closed connection the base class does its check without MarkChecked,
    // so it is not remembered as a check of the file.
    if (m_verifying || !c.Connected()) {
        TDataInterface::VerifyTable(mapper, connection);
        return;
    }
    const QString declaration = declarationText(TableDefOf(mapper->Attributes()));
    // The connection remembers the declarations it has checked, so a second mapper with the same
    // declaration skips the comparison with the file. An open table is still refreshed, because
    // this mapper brings its own attribute list.
    if (c.WasChecked(declaration)) {
        mapper->SetVerified(true);
        if (TSqliteTable *table = tableOf(mapper); table && table->Active())
            table->Refresh(mapper->Attributes());
        return;
    }
    TDataInterface::VerifyTable(mapper, connection);
    // Recorded only after the check has returned; one that throws leaves no mark and is made again
    // at the next call.
    c.MarkChecked(declaration);
}

void TParadoxInterface::CheckFields(TProxyObject *mapper, TDBConnection *connection)
{
    synchronize(mapper, connection);
}

void TParadoxInterface::CheckIndex(TProxyObject *mapper, TDBConnection *connection)
{
    TSqliteConnection &c = connection ? sqlite(connection) : connectionOf(mapper);
    const TTableDef def = TableDefOf(mapper->Attributes());
    // Indexes are matched by name, ignoring case. One that exists under the name is left as it is,
    // whatever columns it covers.
    const QStringList existing = TSqliteDialect::StoredIndexes(c, def.Name);
    for (const TIndexDef &index : def.Indexes)
        if (!existing.contains(index.Name, Qt::CaseInsensitive))
            c.Execute(TSqliteDialect::CreateIndexSQL(def, index));
}

void TParadoxInterface::closeTables(TSqliteConnection &connection)
{
    // erase returns the next entry, so the walk goes on past a removed one. Call this before the
    // connection closes or changes folder, as SetUserPath and openCustomer do, because the tables
    // were made with that connection.
    for (auto it = m_tables.begin(); it != m_tables.end();)
        it = it->first.first == &connection ? m_tables.erase(it) : std::next(it);
}

void TParadoxInterface::SetUserPath(const QString &path)
{
    TDataInterface::SetUserPath(path);
    // A path that is no folder leaves the session without a user database: tables and connection
    // are closed and none of the checks below run.
    if (!QFileInfo(path).isDir()) {
        closeTables(m_user);
        m_user.Close();
        return;
    }
    const QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // Folders are compared in cleaned absolute form, so "/data/x/../user" counts as "/data/user"
    // and does not reopen it. Setting the same folder again keeps the tables but still runs the
    // checks below.
    if (!m_user.Connected() || m_user.Folder() != folder) {
        closeTables(m_user);
        openDatabase(m_user, folder, true);
    }
    checkIntegrity(m_user);
    // The update comes first because RecordedVersion, read for the next call, has to see the state
    // it leaves. Errors here reach the caller, while openCustomer drops those of the same two
    // steps.
    ForceVersionUpdate4100to5200(TDatabaseType::dtUser);
    CheckVersion(RecordedVersion(TDatabaseType::dtUser), TDatabaseType::dtUser);
    SetAsSystemFolder(folder, true);
}

void TParadoxInterface::SetDataPath(const QString &path)
{
    const QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // Taken before openCustomer, which closes the database this folder belongs to. When it is
    // empty there is nothing to go back to.
    const QString previous = m_customer.Folder();
    try {
        openCustomer(folder);
    } catch (...) {
        // A folder that does not open (missing, damaged, refused at the log-on) must not leave the
        // session without the database that was open: that one is opened again as it was.
        if (!previous.isEmpty() && previous != folder) {
            // A failure to reopen is dropped, so that the caller gets the first error, which the
            // plain throw below passes on.
            try {
                openCustomer(previous);
            } catch (...) {
            }
        }
        throw;
    }
}

void TParadoxInterface::openCustomer(const QString &folder)
{
    // The order matters: DoBeforDisconnect runs while the connection is open, presence and tables
    // go before Close, and DoAfterConnect runs only once the new folder has opened. The folder
    // already in use skips all this and goes straight to the version steps.
    if (m_customer.Folder() != folder) {
        if (m_customer.Connected())
            DoBeforDisconnect(&m_customer);
        m_presence.reset();
        closeTables(m_customer);
        m_customer.Close();
        openDatabase(m_customer, folder, false);
        DoAfterConnect(&m_customer);
    }
    try {
        ForceVersionUpdate4100to5200(TDatabaseType::dtData);
        CheckVersion(RecordedVersion(TDatabaseType::dtData), TDatabaseType::dtData);
    } catch (...) {
        // The collector checks the customer database's version itself.
    }
    // Reached only after openDatabase has returned, so the base class is not given a folder that
    // failed to open.
    TDataInterface::SetDataPath(folder);
}

void TParadoxInterface::readAttributes(TProxyObject *mapper, TSqliteTable &table, bool directOnly)
{
    TAttributeList &attributes = mapper->Attributes();
    for (int i = 0; i < attributes.GetCount(); ++i) {
        TCustomAttribute *a = attributes.GetItem(i);
        // With directOnly set, only attributes marked for direct loading are filled; InitObject
        // passes false to fill the whole object.
        if (!directOnly || a->GetDirectLoad())
            SetAttribute(&table, a);
    }
}

void TParadoxInterface::writeAttributes(TProxyObject *mapper, TSqliteTable &table, bool All)
{
    TAttributeList &attributes = mapper->Attributes();
    // positions runs parallel to the attribute list: entry i is the table's field for attribute i,
    // or -1 when the table has no such column.
    const std::vector<int> &positions = table.FieldPositions(attributes);
    for (int i = 0; i < attributes.GetCount(); ++i) {
        TCustomAttribute *a = attributes.GetItem(i);
        // An update writes just the attributes marked for saving. An insert (All) adds the others
        // that hold a value, but not automatic numbers, which the database assigns; InsertObject
        // puts in a supplied key itself.
        const bool write = a->GetSaveValue()
            || (All && a->GetFieldType() != TFieldType::ftAutoInc && !a->ValueIsNull());
        if (!write)
            continue;
        // One try per attribute: a value that cannot be written is logged, and the others still go
        // into the row.
        try {
            const int at = positions[std::size_t(i)];
            a->SetFieldValue(at >= 0 ? table.Fields(at) : table.FieldByName(a->Name())); // raises for a missing column
        } catch (const std::exception &e) {
            AddErrorToLog(QStringLiteral("Error getting attribut ") + a->Name() + QStringLiteral(", ") + messageOf(e), 4);
            ErrorPropHandle(e, a, &table);
        }
    }
}

bool TParadoxInterface::InitObject(TProxyObject *mapper, bool locate)
{
    try {
        TDataInterface::InitObject(mapper, locate);
        TSqliteTable *table = tableOf(mapper);
        if (!table || !table->Active())
            return false;
        // With locate, false tells the caller that no row has the object's keys. Without it the
        // values come from the row the table stands on.
        if (locate && !table->Locate(mapper->Attributes().KeyList()))
            return false;
        readAttributes(mapper, *table, false);
        return true;
    } catch (const std::exception &e) {
        // No return follows, so HandleError has to leave by an exception. InsertObject,
        // UpdateObject and DeleteObject rely on this too, as they would otherwise go on to their
        // announcement.
        HandleError(e, mapper, nullptr, 5, QStringLiteral("Error initializing"));
    }
}

bool TParadoxInterface::InitList(TProxyObject *mapper)
{
    try {
        TDataInterface::InitList(mapper);
        TSqliteTable *table = tableOf(mapper);
        if (!table || !table->Active())
            return false;
        const bool loadAll = mapper->HasOption(TProxyOption::poListLoadAll);
        const bool allColumns = mapper->HasOption(TProxyOption::poAllAttribute);
        // The rows of one owner come in the order of the mapper's index, as the old engine's
        // current index delivered them.
        QStringList order;
        // With an index on Owner and Date and the key ID the order is Owner, Date, ID; the key
        // gives rows with equal index values a fixed order. When no index has the mapper's index
        // name, only the keys remain.
        if (const TIndexItem *index = mapper->Attributes().IndexList().FieldByName(mapper->GetIndexName()))
            for (int i = 0; i < index->Attributes().GetCount(); ++i)
                order << index->Attributes().GetItem(i)->Name();
        for (int i = 0; i < mapper->Attributes().KeyList().GetCount(); ++i)
            order << mapper->Attributes().KeyList().GetItem(i)->Name();

        // Column positions and the way each value moves are resolved once per list, not once per row.
        struct TMove {
            TCustomAttribute *Attribute;
            int Field;  // -1: the table has no such column
            int Column; // in the select
            TSqliteTable::TColumnMove Kind;
        };
        TAttributeList &attributes = mapper->Attributes();
        // The table's column names differ in more than case: the position the table keeps for
        // the mapper's layout is the one column of each name.
        const std::vector<int> &positions = table->FieldPositions(attributes);
        std::vector<TMove> moves;
        std::vector<int> fields;
        for (int i = 0; i < attributes.GetCount(); ++i) {
            TCustomAttribute *a = attributes.GetItem(i);
            if (!allColumns && !a->GetDirectLoad())
                continue;
            // Positions 4, -1, 0 for attributes A, B, C give fields {4, 0}: A reads select column
            // 0, B gets no column and C reads column 1. The column number is the size of fields
            // before the push, so the two pushes must stay in this order.
            const int field = positions[std::size_t(i)];
            if (field < 0) {
                moves.push_back({a, -1, -1, TSqliteTable::TColumnMove::Field});
                continue;
            }
            moves.push_back({a, field, int(fields.size()), table->MoveOf(*a, field)});
            fields.push_back(field);
        }
        return table->ForEachRow(attributes.ForeignKeyList(), loadAll, order, fields, [&](const TSqliteStatement &row) {
            for (const TMove &move : moves) {
                if (move.Field < 0) {
                    SetAttribute(table, move.Attribute); // logs the missing column
                    continue;
                }
                // A value that cannot be moved costs only this attribute: the error is logged and
                // the row is still added.
                try {
                    table->MoveColumn(row, move.Column, move.Field, move.Kind, *move.Attribute);
                } catch (const std::exception &e) {
                    AddErrorToLog(QStringLiteral("Error setting attribut ") + move.Attribute->Name() + QStringLiteral(", ")
                                      + messageOf(e), 3);
                    ErrorPropHandle(e, move.Attribute, table);
                }
            }
            // The same attributes are filled again for the next row, so AddElement has to come
            // after the moves, while they hold this row's values.
            mapper->AddElement();
        });
    } catch (const std::exception &e) {
        HandleError(e, mapper, nullptr, 7, QStringLiteral("Error initializing"));
    }
}

bool TParadoxInterface::InsertObject(TProxyObject *mapper)
{
    try {
        TDataInterface::InsertObject(mapper);
        TSqliteTable *table = tableOf(mapper);
        if (!table || !table->Active())
            return false;
        table->NewRow();
        // A new row takes every value: an update that found no row (retried here as an insert)
        // has already marked the attributes as saved.
        writeAttributes(mapper, *table, true);
        // A row that went missing is inserted again under the key its object brings, so references
        // to the object stay valid.
        TCustomAttribute *ownKey = SuppliedAutoIncKey(mapper);
        if (ownKey)
            ownKey->SetFieldValue(table->FieldByName(ownKey->Name()));
        // InsertRow is told whether the row brings its own key; if not, the number is left to the
        // insert and read back below.
        table->InsertRow(ownKey != nullptr);
        // The keys read back from the row's fields by their known positions.
        TAttributeList &attributes = mapper->Attributes();
        const std::vector<int> &positions = table->FieldPositions(attributes);
        TWhereClauseList &keys = attributes.KeyList();
        // Read back because the insert may have assigned the key, which the object needs for later
        // updates and deletes. A key without a known position, or one whose read fails, falls
        // through to SetAttribute.
        for (int i = 0; i < keys.GetCount(); ++i) {
            TCustomAttribute *key = keys.GetItem(i);
            const int at = attributes.IndexOf(key);
            try {
                if (at >= 0 && positions[std::size_t(at)] >= 0) {
                    key->GetFieldValue(table->Fields(positions[std::size_t(at)]));
                    continue;
                }
            } catch (const std::exception &) {
            }
            SetAttribute(table, key); // reads it by name and logs what failed
        }
    } catch (const std::exception &e) {
        HandleError(e, mapper, nullptr, 5, QStringLiteral("Error updating"));
    }
    // Stands after the try, so only a row that was written is announced, and an error in
    // announcing it is not reported as a failed write.
    UpdateRemote(mapper, TUpdateType::utInsert);
    return true;
}

bool TParadoxInterface::UpdateObject(TProxyObject *mapper)
{
    bool found = false;
    try {
        TDataInterface::UpdateObject(mapper);
        TSqliteTable *table = tableOf(mapper);
        // A closed table raises here, where InsertObject and DeleteObject return false: false from
        // this method means that no row has the object's keys.
        if (!table || !table->Active())
            throw EDBError(QStringLiteral("Error accessing data set"));
        table->NewRow();
        writeAttributes(mapper, *table, false);
        found = table->UpdateRow(mapper->Attributes().KeyList());
    } catch (const std::exception &e) {
        HandleError(e, mapper, nullptr, 5, QStringLiteral("Error updating"));
    }
    if (found)
        UpdateRemote(mapper, TUpdateType::utUpdate);
    return found;
}

void TParadoxInterface::BeginWriteBatch()
{
    // Both databases take part, because the mappers written inside a batch can belong to either.
    // EndWriteBatch closes both again.
    m_customer.BeginBatch();
    m_user.BeginBatch();
}

void TParadoxInterface::EndWriteBatch()
{
    // Both batches are ended even when the first one fails, otherwise the user database would be
    // left inside its batch. Each error is logged, and the first is raised again after the loop.
    std::exception_ptr failure;
    for (TSqliteConnection *c : {&m_customer, &m_user}) {
        try {
            c->EndBatch();
        } catch (const std::exception &e) {
            AddErrorToLog(QStringLiteral("ERR: ") + messageOf(e), 1);
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

void TParadoxInterface::BeginUndoableWriteBatch()
{
    // Begun on both databases, to match RollbackWriteBatch, which takes back both.
    m_customer.BeginUndoableBatch();
    m_user.BeginUndoableBatch();
}

void TParadoxInterface::RollbackWriteBatch()
{
    m_customer.RollbackBatch();
    m_user.RollbackBatch();
}

bool TParadoxInterface::DeleteObject(TProxyObject *mapper, bool notify)
{
    bool deleted = false;
    try {
        TDataInterface::DeleteObject(mapper, notify);
        TSqliteTable *table = tableOf(mapper);
        if (!table || !table->Active())
            return false;
        deleted = table->Delete(mapper->Attributes().KeyList());
    } catch (const std::exception &e) {
        HandleError(e, mapper, nullptr, 2, QStringLiteral("Error deleting"));
    }
    // A delete that found no row is not announced, and notify lets the caller delete silently.
    if (deleted && notify)
        UpdateRemote(mapper, TUpdateType::utDelete);
    return deleted;
}

void TParadoxInterface::DeleteList(TProxyObject *mapper)
{
    try {
        GetDataSet(mapper);
        // The rows are chosen by the foreign key values and removed in one call; unlike
        // DeleteObject, no UpdateRemote follows for them.
        if (TSqliteTable *table = tableOf(mapper); table && table->Active())
            table->DeleteWhere(mapper->Attributes().ForeignKeyList());
    } catch (const std::exception &e) {
        HandleError(e, mapper, nullptr, 6, QStringLiteral("Error deleting"));
    }
}

QString TParadoxInterface::FieldTypeToStr(TCustomAttribute *attribute)
{
    return TSqliteDialect::ColumnType(attribute->GetFieldType(), attribute->GetSize());
}

void TParadoxInterface::RefreshProxy(TProxyObject *mapper)
{
    if (TSqliteTable *table = tableOf(mapper); table && table->Active())
        table->Refresh(mapper->Attributes());
}

void TParadoxInterface::Select(TProxyObject *mapper, const QStringList &fieldNames, QStringList &values)
{
    TDataInterface::Select(mapper, fieldNames, values);
    QStringList names;
    for (const QString &n : fieldNames)
        names << TSqliteDialect::Quote(n);
    TSqliteStatement query(connectionOf(mapper), QStringLiteral("SELECT DISTINCT %1 FROM %2")
                                                     .arg(names.join(QLatin1String(", ")),
                                                          TSqliteDialect::Quote(mapper->GetTableName())));
    // DISTINCT compares whole rows, so a single value can still come twice: the rows (A, B) and
    // (A, C) add A, B and C once each. The columns all feed the same list, and empty texts are
    // left out.
    while (query.Step())
        for (int i = 0; i < query.ColumnCount(); ++i) {
            const QString v = query.ColumnText(i);
            if (!v.isEmpty() && !values.contains(v))
                values << v;
        }
}

void TParadoxInterface::SelectAllWhere(TProxyObject *mapper, const QString &join, const QString &where,
                                       TDataBaseTable *table, const QVariantList &params)
{
    TDataInterface::SelectAllWhere(mapper, join, where, table, params);
    table->Clear();
    TAttributeList &attributes = mapper->Attributes();
    // The names are quoted below through TSqliteDialect::Quote, so the attribute list's own quotes
    // are cleared first.
    attributes.SetQuotes(QString(), QString());
    QStringList columns;
    const std::vector<const TCustomAttribute *> described = SelectedAttributes(*mapper, *table);
    if (table->SelectFields.isEmpty()) {
        // With a join each column is named after itself, so that an order by a name that the
        // joined tables share means the selected column, as it does on the server.
        for (const TCustomAttribute *a : described)
            columns << TSqliteDialect::Quote(mapper->GetTableName()) + QLatin1Char('.') + TSqliteDialect::Quote(a->Name())
                           + (join.isEmpty() ? QString() : QStringLiteral(" AS ") + TSqliteDialect::Quote(a->Name()));
    } else {
        // Fields chosen by the caller go out without the table name, so with a join each name has
        // to be unique among the joined tables.
        for (const QString &name : table->SelectFields)
            columns << TSqliteDialect::Quote(name);
    }
    try {
        TSqliteStatement query(connectionOf(mapper), selectSql(mapper, columns, table->Distinct, join, where));
        query.BindAll(params);
        // The cells are filled by position, so the fields must be added in the order of the
        // selected columns.
        for (const TCustomAttribute *a : described)
            table->AddField(a->Name(), int(a->GetFieldType()));
        // The smaller of the two counts keeps the loops within both the table's fields and the
        // statement's columns.
        const int columnCount = std::min(table->FieldCount(), query.ColumnCount());
        std::vector<TFieldType> types;
        for (int c = 0; c < columnCount; ++c)
            types.push_back(TFieldType(table->Field(c).FieldType));
        // One value per column is kept from the row before, so that equal texts in succession can
        // share their string.
        std::vector<QVariant> previous(static_cast<std::size_t>(columnCount));
        while (query.Step()) {
            TRowFields &cells = table->AddRow().Values;
            for (int c = 0; c < columnCount; ++c)
                query.ReadColumn(c, types[std::size_t(c)], cells[std::size_t(c)].Value, previous[std::size_t(c)]);
        }
    } catch (const std::exception &e) {
        HandleError(e, mapper, nullptr, 7, QStringLiteral("Error initializing"));
    }
}

QString TParadoxInterface::selectSql(TProxyObject *mapper, const QStringList &columns, bool distinct, const QString &join,
                                     const QString &where) const
{
    // For table Notes, column ID and the where "Done = 'True'" the result reads SELECT
    // "Notes"."ID", FROM "Notes" and WHERE Done = 1 on three lines. The columns must come in
    // quoted, and join is taken as it is; only where passes through WithStoredBooleans.
    QString sql = (distinct ? QStringLiteral("SELECT DISTINCT ") : QStringLiteral("SELECT "))
        + columns.join(QLatin1String(", ")) + QStringLiteral("\nFROM ") + TSqliteDialect::Quote(mapper->GetTableName());
    if (!join.isEmpty())
        sql += QLatin1Char('\n') + join;
    if (!where.isEmpty())
        sql += QStringLiteral("\nWHERE ") + WithStoredBooleans(where);
    return sql;
}

void TParadoxInterface::SelectRowsWhere(TProxyObject *mapper, const QString &join, const QString &where, TSqliteRowSet &Rows,
                                        const QVariantList &params)
{
    // The select does not read through the bound table, but GetDataSet gives the structure its
    // check and repair before the statement runs.
    GetDataSet(mapper);
    Rows = TSqliteRowSet();
    TAttributeList &attributes = mapper->Attributes();
    attributes.SetQuotes(QString(), QString());
    QStringList columns;
    columns.reserve(attributes.GetCount());
    const QString table = TSqliteDialect::Quote(mapper->GetTableName()) + QLatin1Char('.');
    for (int i = 0; i < attributes.GetCount(); ++i) {
        const TCustomAttribute *a = attributes.GetItem(i);
        columns << table + TSqliteDialect::Quote(a->Name());
        // The columns enter Rows in the order of the select, because AddRow gets nothing but the
        // statement to match them by. The kind of move comes from the declared type here, not from
        // the table's field as in InitList.
        Rows.AddColumn(a->Name(), TSqliteTable::MoveOf(*a, a->GetFieldType()), a->GetFieldType());
    }
    try {
        TSqliteStatement query(connectionOf(mapper), selectSql(mapper, columns, false, join, where));
        query.BindAll(params);
        while (query.Step())
            Rows.AddRow(query);
    } catch (const std::exception &e) {
        HandleError(e, mapper, nullptr, 7, QStringLiteral("Error initializing"));
    }
}

std::unique_ptr<TRowSet> TParadoxInterface::SelectRows(TProxyObject *mapper, const TRowSelect &select)
{
    QString where = select.Where;
    QVariantList params = select.Params;
    // Keys {3, 7} on column Owner with the where "A = ? OR B = ?" give "(A = ? OR B = ?) AND Owner
    // IN (SELECT "value" FROM json_each(?))", with "[3,7]" as the last parameter. The parentheses
    // hold the OR together. Passing the list as one parameter keeps the statement the same for any
    // number of keys and clear of SQLite's limit on parameters. An empty key list gives "[]",
    // which matches no row.
    if (!select.KeyColumn.isEmpty()) {
        QString keys;
        keys.reserve(qsizetype(select.Keys.size()) * 8 + 2);
        keys += QLatin1Char('[');
        for (std::size_t i = 0; i < select.Keys.size(); ++i) {
            if (i > 0)
                keys += QLatin1Char(',');
            keys += QString::number(select.Keys[i]);
        }
        keys += QLatin1Char(']');
        if (!where.isEmpty())
            where = QLatin1Char('(') + where + QStringLiteral(") AND ");
        where += select.KeyColumn + QStringLiteral(" IN (SELECT \"value\" FROM json_each(?))");
        // The mark for the keys is the last one in the text, so its value has to follow the
        // caller's parameters.
        params << keys;
    }
    if (!select.Order.isEmpty())
        where += QStringLiteral("\r\nORDER BY ") + select.Order;
    auto rows = std::make_unique<TSqliteRowSet>();
    SelectRowsWhere(mapper, select.Join, where, *rows, params);
    return rows;
}

bool TParadoxInterface::BeginReadTransaction()
{
    // True means that this call opened the transaction and EndReadTransaction is owed. After false
    // it must not be called, since its COMMIT would end a transaction begun elsewhere. Autocommit
    // is off exactly while a transaction is open.
    if (!m_customer.Connected() || !sqlite3_get_autocommit(m_customer.Handle()))
        return false; // within an open transaction the reads see one state of the file already
    try {
        // A plain BEGIN takes no lock yet; SQLite fixes the state that the reads see at the first
        // of them.
        m_customer.Execute(QStringLiteral("BEGIN"));
        return true;
    } catch (const std::exception &) {
        return false; // the reads then see the state of each statement
    }
}

void TParadoxInterface::EndReadTransaction()
{
    try {
        m_customer.Execute(QStringLiteral("COMMIT"));
    } catch (const std::exception &) {
        // A read transaction has nothing to lose.
    }
}

namespace {

// A select's rows moved from the statement into the mapper's attributes as each row comes: the
// typed moves of a list load, texts equal to the row before shared as the result table shares them.
class TSqliteRowCursor final : public TRowCursor {
public:
    struct TMove {
        TCustomAttribute *Attribute;
        int Column; // in the select
        int Field;  // in the table
        TSqliteTable::TColumnMove Kind;
    };
    // Moves[i] reads select column i.
    TSqliteRowCursor(TDataInterface &Data, TProxyObject &Mapper, TSqliteTable &Table, TSqliteConnection &Connection,
                     const QString &Sql, std::vector<TMove> Moves, std::vector<int> ColumnOf)
        : m_data(Data), m_mapper(Mapper), m_table(Table), m_query(Connection, Sql), m_moves(std::move(Moves)),
          m_columnOf(std::move(ColumnOf)), m_previous(m_moves.size()), m_textNull(m_moves.size(), true)
    {
    }
    // OpenRows binds the parameters through this, which has to happen before the first Fetch.
    TSqliteStatement &Query() { return m_query; }

    bool IsNull(int Attribute) const override
    {
        // Attribute is a position in the mapper's list, which m_columnOf turns into a select
        // column. Positions out of range and attributes that were not selected count as NULL.
        const int column = Attribute >= 0 && std::size_t(Attribute) < m_columnOf.size() ? m_columnOf[std::size_t(Attribute)] : -1;
        if (column < 0)
            return true;
        // A text column told its NULL when it was moved (the key columns a set-wide load asks for).
        if (m_moves[std::size_t(column)].Kind == TSqliteTable::TColumnMove::Text)
            return m_textNull[std::size_t(column)];
        return m_query.ColumnIsNull(column);
    }

protected:
    bool Fetch() override
    {
        bool row = false;
        try {
            // Errors that arise while the select runs appear here and not in OpenRows, so they get
            // the same handling a second time.
            row = m_query.Step();
        } catch (const std::exception &e) {
            m_data.HandleError(e, &m_mapper, nullptr, 7, QStringLiteral("Error initializing"));
        }
        if (!row) {
            // Past the last row every column reads NULL, as the statement answers then.
            std::fill(m_textNull.begin(), m_textNull.end(), true);
            return false;
        }
        sqlite3_stmt *statement = m_query.Handle();
        for (std::size_t i = 0; i < m_moves.size(); ++i) {
            const TMove &move = m_moves[i];
            try {
                // Texts go through the cache of recent strings. Other kinds try the direct move
                // first, and where MoveTyped declines, the table's MoveColumn does the work.
                // Passing i as the column is right because entry i reads select column i.
                if (move.Kind == TSqliteTable::TColumnMove::Text) {
                    move.Attribute->SetAsString(textOf(statement, i));
                } else if (!sqlitemoves::MoveTyped(statement, move.Column, move.Kind, *move.Attribute)) {
                    m_table.MoveColumn(m_query, move.Column, move.Field, move.Kind, *move.Attribute);
                }
            } catch (const std::exception &e) {
                m_data.AddErrorToLog(QStringLiteral("Error setting attribut ") + move.Attribute->Name() + QStringLiteral(", ")
                                         + messageOf(e), 3);
            }
        }
        return true;
    }

private:
    // The texts a column gave lately, by a hash of their bytes: the rows of a set repeat their key
    // and profile texts (owner IDs row after row, method and profile IDs in turn), and an ASCII
    // text met again shares its string instead of making another.
    struct TRecentTexts {
        // The size is fixed, so memory per column stays bounded however many different texts come;
        // a text that lands on a used slot replaces the older one.
        static constexpr std::size_t kSlots = 16;
        std::array<QString, kSlots> Texts;
    };

    // The text of select column Column (a null text for NULL), noting whether it was NULL.
    const QString &textOf(sqlite3_stmt *Statement, std::size_t Column)
    {
        // The method returns a reference, so the null text has to outlive the call.
        static const QString null;
        const sqlitemoves::TColumnText value = sqlitemoves::TextOf(Statement, int(Column));
        // Noted before the early return, so that IsNull answers for this row and not for the one
        // before.
        m_textNull[Column] = value.Text == nullptr;
        if (!value.Text)
            return null;
        const auto *text = reinterpret_cast<const unsigned char *>(value.Text);
        const int bytes = value.Bytes;
        std::size_t h = std::size_t(bytes);
        // The hash starts from the length, and the shift mixes higher bits in before the remainder
        // is taken. "A" gives 1 * 31 + 65 = 96 and slot 0; "AB" gives 127, then 4003, and 4003 ^
        // 31 leaves slot 12.
        for (int i = 0; i < bytes; ++i)
            h = h * 31u + text[i];
        QString &slot = m_previous[Column].Texts[(h ^ (h >> 7)) % TRecentTexts::kSlots];
        // Different texts can share a slot, so the bytes are compared before the string is reused.
        // The returned reference holds until another text of this column takes the slot.
        if (!slot.isNull() && IsSameAsciiText(slot, text, bytes))
            return slot;
        slot = QString::fromUtf8(value.Text, bytes);
        return slot;
    }

    TDataInterface &m_data;
    TProxyObject &m_mapper;
    TSqliteTable &m_table;
    TSqliteStatement m_query;
    // Has to stay declared before m_previous and m_textNull: members are initialised in the order
    // of declaration, and the constructor sizes both from it.
    std::vector<TMove> m_moves;
    std::vector<int> m_columnOf; // attribute position to select column; -1 when not selected
    std::vector<TRecentTexts> m_previous; // per move: the texts it gave lately
    std::vector<bool> m_textNull;         // per move: whether its text column holds NULL in this row
};

} // namespace

std::unique_ptr<TRowCursor> TParadoxInterface::OpenRows(TProxyObject *mapper, const QString &where, const QVariantList &params)
{
    GetDataSet(mapper);
    TSqliteTable *table = tableOf(mapper);
    // When no table could be opened, the base class's way of delivering rows serves instead.
    if (!table || !table->Active())
        return TDataInterface::OpenRows(mapper, where, params);
    TAttributeList &attributes = mapper->Attributes();
    attributes.SetQuotes(QString(), QString());
    std::vector<TSqliteRowCursor::TMove> moves;
    std::vector<int> columnOf(std::size_t(attributes.GetCount()), -1);
    QStringList columns;
    for (int i = 0; i < attributes.GetCount(); ++i) {
        TCustomAttribute *a = attributes.GetItem(i);
        int field = -1;
        for (int f = 0; f < table->FieldCount() && field < 0; ++f)
            if (table->Fields(f).FieldName().compare(a->Name(), Qt::CaseInsensitive) == 0)
                field = f;
        if (field < 0)
            continue; // verification adds every declared column; an undeclared one is not read
        // Both numbers are taken before the column is appended, so entry n of moves reads select
        // column n, as the cursor requires. For attributes A, X, B where the table lacks X,
        // columnOf becomes {0, -1, 1}.
        columnOf[std::size_t(i)] = int(columns.size());
        moves.push_back({a, int(columns.size()), field, table->MoveOf(*a, field)});
        columns << TSqliteDialect::Quote(mapper->GetTableName()) + QLatin1Char('.') + TSqliteDialect::Quote(a->Name());
    }
    // Without columns the select reads the constant 1, so the cursor still steps once for each
    // matching row.
    QString sql = QStringLiteral("SELECT ") + (columns.isEmpty() ? QStringLiteral("1") : columns.join(QLatin1String(", ")))
        + QStringLiteral("\nFROM ") + TSqliteDialect::Quote(mapper->GetTableName());
    if (!where.isEmpty())
        sql += QStringLiteral("\nWHERE ") + WithStoredBooleans(where);
    try {
        // The cursor keeps references to this interface, the mapper and the table, so all three
        // have to outlive it. moves and columnOf are handed over and must not be used afterwards.
        auto rows = std::make_unique<TSqliteRowCursor>(*this, *mapper, *table, connectionOf(mapper), sql, std::move(moves),
                                                       std::move(columnOf));
        rows->Query().BindAll(params);
        return rows;
    } catch (const std::exception &e) {
        HandleError(e, mapper, nullptr, 7, QStringLiteral("Error initializing"));
    }
}

void TParadoxInterface::DirectSQLStatement(TProxyObject *mapper, const QString &statement, const QVariantList &params)
{
    TDataInterface::DirectSQLStatement(mapper, statement, params);
    try {
        // The statement runs as given, without the Boolean rewriting of the where texts, so it has
        // to compare Boolean columns with 1 and 0 itself.
        connectionOf(mapper).Execute(statement, params);
    } catch (const std::exception &e) {
        HandleError(e, mapper, nullptr, 5, QStringLiteral("Error updating"));
    }
}

// The same count that LogOn compares with the user limit, here for any folder and without logging
// on.
int TParadoxInterface::FindUserCount(const QString &folder) { return TSessionPresence::Count(folder); }

} // namespace kv
