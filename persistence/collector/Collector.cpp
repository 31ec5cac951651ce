/*
 * Keeps one session between the domain objects and the chosen database: a single collector owns
 * the data interface, which talks to the database, and the mapper list, which loads and writes
 * objects through it. LogOn creates both and opens the user database, OpenDataDatabase then
 * switches to a data database, and LogOff writes what is pending and releases both. Changes from
 * other sessions arrive as events of the data interface, are applied to the loaded objects and
 * passed to observers. Most methods do nothing or return an empty result while the interface or
 * mapper list is missing, so they can be called before log-on and after log-off.
 */
#include "persistence/collector/Collector.h"

#include "domain/core/BaseLists.h"
#include "domain/core/PDInterface.h"
#include "domain/core/ProcessVariables.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "persistence/collector/CollectorPrompts.h"
#include "persistence/collector/CollectorRegistry.h"
#include "persistence/collector/ObserverBases.h"
#include "persistence/data/DataSelection.h"
#include "persistence/data/ParadoxManager.h"
#include "persistence/data/SQLServerManager.h"
#include "persistence/data/SQLServerSelection.h"
#include "persistence/mapping/ProxyList.h"
#include "persistence/mapping/ProxyObject.h"
#include "persistence/settings/ProxySettings.h"
#include "persistence/sync/ChangeManager.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>

namespace kv {

namespace {

// Multi-line texts are written with line feed, then carriage return.

// Declared before the finalization below, so it is destroyed after that has freed the collector.
std::unique_ptr<TCollector> theCollector;
std::unique_ptr<TCollector> &collectorSlot() { return theCollector; }

// This slot and the two below are function-local statics, built on first use, so the static
// setters can fill them before any collector exists.
TDataInterfaceFactory &dataInterfaceFactory()
{
    static TDataInterfaceFactory factory;
    return factory;
}

TSQLServerLogon &sqlServerLogon()
{
    static TSQLServerLogon logon;
    return logon;
}

TTextQuery &textQuery()
{
    static TTextQuery query;
    return query;
}

// Exception carries its text as a QString; any other standard exception only has what(), which is
// read as UTF-8.
QString messageOf(const std::exception &e)
{
    const auto *ours = dynamic_cast<const Exception *>(&e);
    return ours ? ours->Message() : QString::fromUtf8(e.what());
}

QString connectError(const QString &Message)
{
    return ResourceString("An error occurred while connecting to the data source with the message:\n\r%1\n\r"
                          "Press OK to connect to another, or Cancel to exit!")
        .arg(Message);
}

TModalResult errorBox(const QString &text, TMsgDlgButtons buttons = {TMsgDlgBtn::mbOK})
{
    return MessageDlgCaption(ResourceString("Error"), text, TMsgDlgType::mtError, buttons);
}

void messageBox(const QString &text)
{
    MessageDlgCaption(ResourceString("Message"), text, TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
}

void shutDownMessage()
{
    messageBox(ResourceString("The application will shut down!\n\r\n\rPlease contact your local system administrator."));
}

// The collector is freed, ignoring any error, when the persistence library is unloaded.
struct TCollectorFinalization {
    ~TCollectorFinalization() { TCollectorFactory::FreeCollector(); }
} collectorFinalization;

} // namespace

// ---- factory ------------------------------------------------------------------------------------

ICollector *TCollectorFactory::GetCollector()
{
    // The slot is filled only after the constructor has returned, so Existing() still gives null
    // while the collector is being built.
    if (!collectorSlot())
        collectorSlot() = std::make_unique<TCollector>();
    return collectorSlot().get();
}

// Never creates a collector: null means none has been built yet or it has been freed.
ICollector *TCollectorFactory::Existing() { return collectorSlot().get(); }

void TCollectorFactory::FreeCollector()
{
    try {
        // reset() empties the slot before it destroys the object, so code that runs during the
        // destructor gets null from Existing(). A later GetCollector() builds a new collector.
        collectorSlot().reset();
    } catch (...) {
    }
}

void TCollector::SetDataInterfaceFactory(TDataInterfaceFactory Factory)
{
    // Takes effect at the next CreateDataInterface; an interface that already exists stays in use.
    dataInterfaceFactory() = std::move(Factory);
}

// The handler is looked up at the moment of each server logon, so replacing it also affects an
// interface that is already wired.
void TCollector::SetSQLServerLogon(TSQLServerLogon Logon) { sqlServerLogon() = std::move(Logon); }

void TCollector::SetTextQuery(TTextQuery Query) { textQuery() = std::move(Query); }

const TTextQuery &TCollector::TextQuery() { return textQuery(); }

// ---- life ---------------------------------------------------------------------------------------

TCollector::TCollector()
{
    // A missing value reads as 0. Only the ordinal of ctSQLServer selects the server and every
    // other number falls back to ctParadox, so a stray number cannot become an undefined enum
    // value.
    const int stored = TCollectorRegistry::ReadInteger(
        {regkeys::Base, QStringLiteral("DatabaseConnectionType"), TRegLookup::rlUserThenMachine}, 0);
    m_connectionType = stored == Ord(TConnectionType::ctSQLServer) ? TConnectionType::ctSQLServer
                                                                   : TConnectionType::ctParadox;
    CurrConnectionType = m_connectionType;
    // The provider captures a copy of the type instead of this, so it stays valid after the
    // collector is gone. The folder callbacks below do capture this, which is why the destructor
    // clears them.
    const TConnectionType type = m_connectionType;
    TSettingsFactory::SetConnectionTypeProvider([type] { return type; });
    TSettingsFactory::SetFolders({[this] { return GetUserPath(); }, [this] { return GetDataPath(); },
                                  [this] { return GetSystemSettingsFilePath(); }});

    // A one-shot request of the installation: create the external-import values where missing.
    if (TCollectorRegistry::ReadBool({regkeys::Base, QStringLiteral("CreateURLLinks")}, false)) {
        // The request is deleted before it is carried out, so an error in one of the calls below
        // does not make it run again at the next start. Their results are not used; they are
        // called for the values they create.
        TCollectorRegistry::Delete(regkeys::Base, QStringLiteral("CreateURLLinks"));
        GetImportViaURLs(true);
        GetURLUpdates();
        GetURLUpdateStates();
        GetURLUsers();
        GetURLCustomers();
        GetURLBuildings();
        GetURLFloors();
        GetURLRooms();
        GetURLDrawings();
        GetURLBasisModels();
    }
}

TCollector::~TCollector()
{
    // These callbacks point into this object, so they are removed before any part of it is torn
    // down.
    TSettingsFactory::SetFolders({});
    try {
        // An error here must not stop the cleanup below, nor leave the destructor.
        LogOff();
    } catch (...) {
    }
    // A log-off that failed early leaves the facade on this mapper list.
    if (m_proxyList && TPDList::GetInstance()->GetProxyList() == m_proxyList.get())
        TPDList::GetInstance()->SetProxyList(nullptr);
    // The mapper list holds a plain pointer to the data interface, so it has to go first.
    m_proxyList.reset();
    m_dataInterface.reset();
}

// ---- data interface ------------------------------------------------------------------------------

void TCollector::CreateDataInterface()
{
    // An interface from an earlier log-on is replaced. The domain lists are reset while it still
    // exists, and the mapper list is kept and pointed at the new one further down.
    if (m_dataInterface) {
        ResetProblemDomain(true);
        m_dataInterface.reset();
    }
    // An installed factory takes precedence over the built-in choice, and its null result is
    // final: the built-in one is not tried after it.
    m_dataInterface = dataInterfaceFactory() ? dataInterfaceFactory()(m_connectionType)
                                             : TDataInterface::CreateDataInterface(m_connectionType);
    if (!m_dataInterface) {
        // A kept mapper list would otherwise go on pointing at the interface freed above.
        if (m_proxyList)
            m_proxyList->SetDataInterface(nullptr);
        return;
    }
    // The events are connected before the mapper list gets the interface, so nothing can reach it
    // through the list without its handlers.
    wireEvents(*m_dataInterface);
    if (m_proxyList) {
        m_proxyList->SetDataInterface(m_dataInterface.get());
    } else {
        // Happens for the first interface and again after LogOff, which frees the list. The
        // observer callback and the registration with TPDList belong to the list, so a list that
        // is reused needs neither again.
        m_proxyList = std::make_unique<TProxyList>(m_dataInterface.get());
        m_proxyList->OnNotifyObservers = [this](TBaseObject *Obj, TUpdateType Kind) { NotifyObservers(Obj, Kind); };
        TPDList::GetInstance()->SetProxyList(m_proxyList.get());
    }
    // From here on the mapper list exists in both cases, so the server interface gets a valid
    // pointer.
    if (auto *server = dynamic_cast<TSQLServerInterface *>(m_dataInterface.get()))
        server->MapperList = m_proxyList.get();
}

// The handlers capture this without any guard. That holds because the collector owns the interface
// and releases it before its own members are destroyed.
void TCollector::wireEvents(TDataInterface &DataInterface)
{
    DataInterface.OnAfterConnect = [this](TObject *Sender) { AfterConnect(Sender); };
    DataInterface.OnBeforeDisconnect = [this](TObject *Sender) { BeforeDisconnect(Sender); };
    // Answers whether a class is observed in this session, through the Notify reference.
    DataInterface.OnRemoteNotify = [this](const QString &ClassName, bool &Notify) { Notify = HasObservers(ClassName); };
    DataInterface.OnRemoteChange = [this](int OID, const QString &ClassName, TUpdateType Kind) {
        RemoteChange(OID, ClassName, Kind);
    };
    // Gives 0 when there is no user list or the ID is not positive, so an ID of -1 is also
    // reported as 0.
    DataInterface.ActiveUserID = [] {
        const TUserList *users = TUserList::GlobalList();
        return users && users->GetActiveUserID() > 0 ? int(users->GetActiveUserID()) : 0;
    };
    if (auto *paradox = dynamic_cast<TParadoxInterface *>(&DataInterface)) {
        // The folders are read once, at this moment. The server interface below gets a function
        // for the user template folder instead and so sees later changes of it.
        paradox->UserTemplateFolder = GetUserTemplateFolder();
        paradox->LanguageTemplateFolder = GetUserTemplateLanguageFolder();
        paradox->UpdateDatabaseQuestion = UpdateDatabaseQuestion;
        // Workstations sharing the user database's folder exchange their changes through its change file.
        if (!paradox->ChangeManagerFactory)
            paradox->ChangeManagerFactory = [](const TOnRemoteChange &Callback) {
                return std::unique_ptr<IChangeManager>(TChangeFactory::CreateLocal(Callback));
            };
    }
    if (auto *server = dynamic_cast<TSQLServerInterface *>(&DataInterface)) {
        server->AccessDatabaseLookup = GetAccessDatabaseLookup();
        server->UserTemplateFolder = [this] { return GetUserTemplateFolder(); };
        // A handler the interface already has is kept. The default one refuses the logon with
        // false as long as no logon function has been installed.
        if (!server->LogonToSQLServer)
            server->LogonToSQLServer = [this](const QString &, TPgLogin &Login) {
                return sqlServerLogon() && sqlServerLogon()(*this, Login);
            };
        // A change folder is exchanged through its change file, any other name is the change service.
        if (!server->ChangeManagerFactory)
            server->ChangeManagerFactory = [](const QString &ChangePath, const TOnRemoteChange &Callback) {
                return std::unique_ptr<IChangeManager>(TSQLSelector::IsChangeFolder(ChangePath)
                                                           ? TChangeFactory::CreateLocal(Callback)
                                                           : TChangeFactory::CreateRemote(Callback));
            };
    }
}

void TCollector::AfterConnect(TObject *) { ResumeSynchronization(false); }

void TCollector::BeforeDisconnect(TObject *)
{
    // Open transactions are ended before the lists are reset, while the mapper list can still
    // reach the connection.
    EndTransactions();
    ResetProblemDomain(false);
}

bool TCollector::HasObservers(const QString &ClassName) const { return m_observers.ObserversOf(ClassName) != nullptr; }

// Null without a data interface or when the interface has no synchronization, so callers have to
// test the result. It is asked for anew each time, because a change of database may bring another
// manager.
IChangeManager *TCollector::changeManager() const
{
    return m_dataInterface ? m_dataInterface->GetSynchronization() : nullptr;
}

// ---- log-on and log-off ---------------------------------------------------------------------------

void TCollector::LogOn(int UserID)
{
    m_problemDomain = TPDList::GetInstance();
    CreateDataInterface();
    if (!m_dataInterface) {
        errorBox(ResourceString("An error occurred while connecting to the data source with the message:\n\r"
                                "There is no data interface for this connection type.\n\r"
                                "Press OK to connect to another, or Cancel to exit!"));
        return;
    }
    // The limit is read for the whole machine. If reading fails, the session counts as
    // single-user, and SynchronizationInterval then returns 0 because it needs at least 2 users.
    int maxUsers = 1;
    try {
        maxUsers = TCollectorRegistry::ReadInteger({regkeys::Base, MaxConcurrentUsersValue, TRegLookup::rlMachine},
                                                   DefaultMaxConcurrentUsers);
    } catch (const std::exception &) {
        maxUsers = 1;
    }
    m_dataInterface->SetMaxUsers(maxUsers);
    // Nobody is active while the database is being opened; the refusals below return with this
    // state.
    TUserList::SetActiveUser(0);

    const bool server = m_connectionType == TConnectionType::ctSQLServer;
    try {
        for (;;) {
            // Read again on every pass, since SelectUserDatabase hands a new choice to
            // SetUserDirectory before the loop repeats.
            const QString directory = GetUserDirectory();
            m_dataInterface->SetUserPath(directory);
            // A path that could not be opened shows as an empty user path. An exception, by
            // contrast, leaves the loop and ends the attempt without offering another database.
            if (!m_dataInterface->GetUserPath().isEmpty()) {
                // A user database without tables gets them before the user is looked up in it.
                if (m_proxyList && m_dataInterface->OpenedWithoutTables(TDatabaseType::dtUser))
                    m_dataInterface->VerifyDatabase(m_proxyList.get(), TDatabaseType::dtUser, {}, nullptr);
                TUserList::SetActiveUser(UserID);
                return;
            }
            // Without lookup permission on the server there is no other database to offer, so the
            // attempt ends here without a question.
            if (server && !GetAccessDatabaseLookup()) {
                messageBox(ResourceString("The program could not connect to the server.\n\rSolution: Make sure that the computer is\n\r"
                                          "connected to the server and then restart the program."));
                return;
            }
            const QString what =
                server ? ResourceString("The selected server / database does not exist,\n\ror you do not have permission to access it."
                                        "\n\r\n\rPath: %1\n\r\n\rPress OK to connect to another, or Cancel to exit!")
                       : ResourceString("The selected user database does not exist,\n\ror you do not have permission to access it."
                                        "\n\r\n\rPath: %1\n\r\n\rPress OK to connect to another, or Cancel to exit!");
            const TModalResult answer = errorBox(what.arg(directory), {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel});
            // Without a new choice the same folder would fail again: that ends like Cancel.
            if (answer != TModalResult::mrOk || !SelectUserDatabase()) {
                shutDownMessage();
                return;
            }
        }
    } catch (const std::exception &e) {
        errorBox(connectError(messageOf(e)));
    }
}

// A selection supplied by TDataSelectionFactory comes first, and only the server type has a
// built-in fallback. The result can be null, which both callers treat as nothing chosen.
std::unique_ptr<IDataSelection> TCollector::createSelection()
{
    std::unique_ptr<IDataSelection> selection = TDataSelectionFactory::CreateSelection(m_connectionType);
    if (!selection && m_connectionType == TConnectionType::ctSQLServer)
        selection = std::make_unique<TSQLSelection>(*this, textQuery());
    return selection;
}

bool TCollector::SelectUserDatabase()
{
    std::unique_ptr<IDataSelection> selection = createSelection();
    const QString name = selection ? selection->SelectUser(QString()) : QString();
    // An empty name means no choice was made, and then the lists, the path and the stored
    // directory all stay as they were.
    if (name.isEmpty())
        return false;
    // The lists still hold objects of the previous user database, so they are reset before the
    // path changes.
    TPDList::GetInstance()->ResetLists(true);
    if (m_dataInterface)
        m_dataInterface->SetUserPath(name);
    SetUserDirectory(name);
    return true;
}

// Returns an empty string when the user chooses nothing, and also when the server user has no
// lookup permission.
QString TCollector::SelectDataDatabase()
{
    if (m_connectionType == TConnectionType::ctSQLServer && !GetAccessDatabaseLookup())
        return {};
    std::unique_ptr<IDataSelection> selection = createSelection();
    return selection ? selection->SelectData(GetDataPath()) : QString();
}

void TCollector::terminateApplication()
{
    // The quit is queued, so it runs from the event loop after the current call chain has
    // returned; code after this call still executes.
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}

bool TCollector::hasActiveUser() const { return TUserList::GetActiveUser() != nullptr; }

// Switches the open data database, asking the user for one when Path is empty. With a Paradox
// database a failure lets the user pick another; on the server it leads to a message and a queued
// quit.
bool TCollector::OpenDataDatabase(const QString &Path)
{
    // Pending changes belong to the database that is still open, so they are written before the
    // path changes.
    FlushUpdates();
    QString path = Path.isEmpty() ? SelectDataDatabase() : Path;
    // Choosing the database that is already open counts as no switch: the result is false and
    // lists and settings stay untouched.
    if (path.isEmpty() || !m_dataInterface || path == GetDataPath())
        return false;
    if (!hasActiveUser())
        throw Exception(ResourceString("There are no user logged on!"));
    const bool server = m_connectionType == TConnectionType::ctSQLServer;
    auto serverFailure = [&](const QString &database) {
        if (!database.isEmpty())
            errorBox(ResourceString("An error occurred while trying to open database:\n\r\n\r%1\n\r\n\r"
                                    "Press OK to connect to another, or Cancel to exit!")
                         .arg(database));
        if (!GetAccessDatabaseLookup())
            errorBox(ResourceString("You don't have access permissions to change database.\n\r"
                                    "Please contact your local database administrator.\n\r\n\rThe application will shut down!"));
        terminateApplication();
    };

    try {
        SetDataPath(path);
    } catch (const std::exception &e) {
        if (server) {
            serverFailure(path);
        } else {
            if (errorBox(connectError(messageOf(e)), {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel})
                != TModalResult::mrOk)
                return false;
            // The chosen database replaces the failed one for the rest of the switch.
            path = SelectDataDatabase();
            if (path.isEmpty())
                return false;
            // This second attempt is outside the try block, so its error goes to the caller
            // instead of opening another question.
            SetDataPath(path);
        }
    }

    // Done after the new path is open and before anything is read from it, so that objects of the
    // old database are not taken for those of the new one.
    TPDList::GetInstance()->ResetLists(false);
    // Changing the path can bring a new change manager, which does not know the user's interval
    // yet.
    if (IChangeManager *manager = changeManager())
        manager->SetInterval(SynchronizationInterval());

    try {
        // A new database gets all its tables at once, in one write batch, rather than each in a
        // commit of its own when first used.
        if (!m_dataInterface->VersionVerify(m_proxyList.get(), TDatabaseType::dtData)
            || m_dataInterface->OpenedWithoutTables(TDatabaseType::dtData))
            m_dataInterface->VerifyDatabase(m_proxyList.get(), TDatabaseType::dtData, {}, nullptr);
    } catch (const std::exception &e) {
        if (server) {
            serverFailure(path);
        } else {
            errorBox(connectError(messageOf(e)));
            // Example: A fails here and the user picks B. The nested call does the whole switch
            // for B, including the settings, so this call must return at once or it would store A
            // as the user's database.
            const QString other = SelectDataDatabase();
            // The failed database is not the one the user goes on with: the retry's outcome counts.
            return other.isEmpty() ? false : OpenDataDatabase(other);
        }
    }

    // The path is stored only when it differs, so reopening the user's usual database causes no
    // write.
    if (TUser *user = TUserList::GetActiveUser())
        if (TUserSettings *settings = user->GetSettings(); settings && settings->GetDatabasePath() != path) {
            settings->SetDatabasePath(path);
            settings->Update();
        }
    if (TSettings *settings = TSettingsFactory::GetData())
        settings->Load();
    return true;
}

// Synchronization rests while the path changes and resumes on whichever manager the interface has
// afterwards. With an empty path no database is open, so it stays paused.
void TCollector::SetDataPath(const QString &Path)
{
    if (!m_dataInterface)
        return;
    PauseSynchronization();
    m_dataInterface->SetDataPath(Path);
    if (!Path.isEmpty())
        ResumeSynchronization(false);
}

// Can be called again, as the destructor does: once the interface and the mapper list are gone,
// the steps that depend on them are skipped.
void TCollector::LogOff()
{
    if (m_dataInterface)
        m_dataInterface->LogOff();
    TUserList::SetActiveUser(0);
    FlushUpdates();
    PauseSynchronization();
    if (m_proxyList) {
        // The error is held back until TPDList has let go of the list and the list is freed, so
        // the facade does not keep a pointer to it. After the rethrow the data interface still
        // exists; the next CreateDataInterface or the destructor releases it.
        std::exception_ptr failure;
        try {
            TPDList::GetInstance()->FreeDefaultCustomer();
            m_proxyList->Reset(true, true);
        } catch (...) {
            failure = std::current_exception();
        }
        TPDList::GetInstance()->SetProxyList(nullptr);
        m_proxyList.reset();
        if (failure)
            std::rethrow_exception(failure);
        TPDList::GetInstance()->ResetLists(true);
    }
    m_dataInterface.reset();
}

// Returns 0 when fewer than two users are allowed or no user settings are available. Otherwise the
// user's setting is multiplied, so a setting of 5 gives 5 * 1123 = 5615.
int TCollector::SynchronizationInterval() const
{
    if (!m_dataInterface || m_dataInterface->GetMaxUsers() < 2)
        return 0;
    TUser *user = TUserList::GetActiveUser();
    if (!user || !user->GetSettings())
        return 0;
    return user->GetSettings()->GetBehaviour()->GetDBUpdate() * 1123;
}

void TCollector::ApplyUserBehaviour()
{
    // Without an open data database there is nothing to adjust; OpenDataDatabase sets the interval
    // itself when one is opened.
    if (GetDataPath().isEmpty())
        return;
    if (IChangeManager *manager = changeManager())
        manager->SetInterval(SynchronizationInterval());
}

void TCollector::ResetProblemDomain(bool All)
{
    TPDList *domain = TPDList::GetInstance();
    try {
        // Errors are swallowed because this runs while an interface is being replaced or
        // disconnected, and that has to continue.
        domain->ResetLists(All);
    } catch (...) {
    }
    // When the domain itself is being destroyed, incoming changes would have no lists to go to, so
    // synchronization is paused.
    if (domain->GetDestroying()) {
        try {
            PauseSynchronization();
        } catch (...) {
        }
    }
}

// ---- changes of other users ------------------------------------------------------------------------

void TCollector::RemoteChange(int OID, const QString &ClassName, TUpdateType Kind)
{
    // An OID of -1 is no object but the report of a failed synchronization, and ClassName then
    // carries the error message. Only the first report is shown, so a failure that keeps recurring
    // does not open box after box.
    if (OID == -1) {
        if (m_synchronizationFailureReported)
            return;
        m_synchronizationFailureReported = true;
        // With a limit of 1, SynchronizationInterval returns 0 from now on.
        if (m_dataInterface)
            m_dataInterface->SetMaxUsers(1);
        errorBox(ResourceString("The synchronization faild.\n\rThe changes will not be synchronized with other users and data may be lost"
                                "\n\rSolution: Make sure that the computer is connected to the server and then\n\r"
                                "restart the program.\n\rError message: %1")
                     .arg(ClassName));
        return;
    }
    if (!m_proxyList)
        return;
    // A counter instead of a flag, so a nested change does not clear the mark of the outer one.
    // The scope guard lowers it on each way out, including exceptions.
    ++m_applyingRemoteChange;
    const auto applied = OnScopeExit([this] { --m_applyingRemoteChange; });
    auto *mapper = dynamic_cast<TProxyObject *>(m_proxyList->GetProxyByName(ClassName));
    if (!mapper)
        return;
    mapper->Refresh();
    TBaseObject *obj = mapper->FindSubject(OID);
    // An insert for an object that is already loaded is a repeat and is dropped without notifying
    // observers. Otherwise the object is created here and then treated like a changed one.
    if (Kind == TUpdateType::utInsert) {
        if (obj)
            return;
        obj = CreateRemoteInstance(*mapper, OID);
    }
    // Changes of objects this session has not loaded concern nobody here.
    if (!obj)
        return;
    // A deleted row can no longer be read, so the object keeps its last values and observers
    // receive it as it is.
    if (Kind != TUpdateType::utDelete)
        obj->Reload();
    NotifyObservers(obj, Kind);
}

// Creates the object for a row another session inserted and adds it to the matching list of its
// owner. An object without an owner or without a matching list is still returned, so observers
// hear of it.
TBaseObject *TCollector::CreateRemoteInstance(TProxyObject &Mapper, int OID)
{
    TBaseObject *obj = Mapper.CreateInstance(OID);
    if (!obj)
        return nullptr;
    // The row names the owner: read it before looking for the owner's list.
    obj->Init();
    TBaseObject *owner = obj->GetOwner();
    if (!owner)
        return obj;
    TBaseList *list = FindOwnerList(*owner, *obj);
    // Compares the object itself, not just the ID, so an object the list already holds is not
    // added twice. The scope guard calls EndInit even if Add throws.
    if (list && list->GetItemByID(OID, true) != obj) {
        obj->BeginInit();
        const auto end = OnScopeExit([obj] { obj->EndInit(); });
        list->Add(obj, true);
    }
    return obj;
}

// Goes through the owner's class properties and returns the first list whose mapper handles a
// class that Obj is or inherits from. If two lists would accept the object, the order of the
// properties decides. Null means that none fits.
TBaseList *TCollector::FindOwnerList(TBaseObject &Owner, const TBaseObject &Obj) const
{
    for (const TPropInfo *prop : Owner.ClassType()->Properties()) {
        // Properties that are not objects or have no getter are skipped before GetObject is called
        // on them.
        if (prop->Kind != TTypeKind::tkClass || !prop->HasGetObject())
            continue;
        auto *list = dynamic_cast<TBaseList *>(prop->GetObject(Owner));
        if (!list)
            continue;
        const TProxyListBase *mappers = m_proxyList.get();
        TProxyBase *listMapper = mappers ? m_proxyList->GetProxy(list->ClassType()) : nullptr;
        if (listMapper && listMapper->GetObjectClass() && Obj.InheritsFrom(*listMapper->GetObjectClass()))
            return list;
    }
    return nullptr;
}

// ---- transactions and pass-throughs --------------------------------------------------------------------

bool TCollector::BeginTransaction()
{
    if (!m_proxyList || m_proxyList->GetInTransaction())
        return false;
    m_proxyList->BeginTransaction();
    return true;
}

void TCollector::EndTransaction()
{
    if (m_proxyList)
        m_proxyList->EndTransaction();
}

void TCollector::EndTransactions()
{
    if (m_proxyList)
        m_proxyList->EndTransactions();
}

bool TCollector::GetInTransaction() { return m_proxyList && m_proxyList->GetInTransaction(); }

void TCollector::BeginAutoUpdate()
{
    if (m_proxyList)
        m_proxyList->BeginAutoUpdate();
}

void TCollector::EndAutoUpdate()
{
    if (m_proxyList)
        m_proxyList->EndAutoUpdate();
}

// OpenDataDatabase and LogOff rely on this to write pending changes before they leave the
// database.
void TCollector::FlushUpdates()
{
    if (m_proxyList)
        m_proxyList->Update(nullptr);
}

void TCollector::PauseSynchronization()
{
    if (IChangeManager *manager = changeManager())
        manager->Pause();
}

// Returns the manager so that the caller can go on using it, or null when there is no
// synchronization.
IChangeManager *TCollector::ResumeSynchronization(bool Reset)
{
    IChangeManager *manager = changeManager();
    if (manager)
        manager->Resume(Reset);
    return manager;
}

void TCollector::RefreshSynchronization()
{
    if (IChangeManager *manager = changeManager())
        manager->Refresh();
}

// Without a change manager the answer is false, so false does not prove that synchronization is
// running.
bool TCollector::GetSynchronizationPaused()
{
    IChangeManager *manager = changeManager();
    return manager && manager->GetPaused();
}

// Tells only that a data interface exists. After a refused user database it is still true although
// no database is open.
bool TCollector::IsConnected() { return m_dataInterface != nullptr; }

TConnectionType TCollector::GetConnectionType() { return m_connectionType; }

// An empty path stands for no open data database, and ApplyUserBehaviour depends on that.
QString TCollector::GetDataPath() { return m_dataInterface ? m_dataInterface->GetDataPath() : QString(); }

QString TCollector::GetUserPath() { return m_dataInterface ? m_dataInterface->GetUserPath() : QString(); }

QString TCollector::GetSessionText() { return m_sessionText; }

void TCollector::SetSessionText(const QString &Text) { m_sessionText = Text; }

void TCollector::CreateDatabase(const QString &Name, TDatabaseType Kind, TDBInfo *Info)
{
    if (m_dataInterface)
        m_dataInterface->CreateDatabase(Name, Kind, Info);
}

// Any exception becomes false, so a caller cannot tell a failed copy from a missing data
// interface.
bool TCollector::CopyFilesFromSource(const QString &Source, const QString &Dest)
{
    try {
        return m_dataInterface && m_dataInterface->CopyFilesFromSource(Source, Dest);
    } catch (...) {
        return false;
    }
}

void TCollector::RepairDB(TDatabaseType Kind)
{
    if (m_dataInterface)
        m_dataInterface->RepairDB(Kind);
}

// False can also mean that there is no data interface, not just a version that does not match.
bool TCollector::VersionVerify(TDatabaseType Kind)
{
    return m_dataInterface && m_dataInterface->VersionVerify(m_proxyList.get(), Kind);
}

// The connection type passed in is ignored; the answer comes from the current interface.
QString TCollector::GetDBVersionNo(TConnectionType)
{
    return m_dataInterface ? m_dataInterface->GetDBVersionNo() : QString();
}

void TCollector::VerifyDatabase(TDatabaseType Kind, TDBConnection *Connection, const TVerifyProgress &OnProgress)
{
    // The interface takes the progress callback before the connection, the reverse of this
    // method's own parameters.
    if (m_dataInterface)
        m_dataInterface->VerifyDatabase(m_proxyList.get(), Kind, OnProgress, Connection);
}

void TCollector::ExtractTranslateFile(QStringList &List)
{
    if (m_proxyList)
        m_proxyList->ExtractTranslateFile(List);
}

QString TCollector::GetShortPathName(const QString &LongPath)
{
    // No short names here: the path itself when it exists.
    return !LongPath.isEmpty() && QFileInfo::exists(LongPath) ? LongPath : QString();
}

} // namespace kv
