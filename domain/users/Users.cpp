/*
 * Describes how users map to their table columns and implements loading, writing and online marks
 * for a user, together with the list that finds users and tracks the active one. Getters and
 * setters load the row on demand, and a setter that changes a value ends in Update. The online
 * mark has a path of its own: Activate writes it once and starts a timer whose ticks renew it
 * through a TUserNotifyer, so the rest of the row stays untouched. The static TUserList methods
 * forward to the list held by TPDList, which must have its factory registered before it can create
 * one. All online times come from one replaceable clock guarded by a mutex.
 */
#include "domain/users/Users.h"
#include "platform/typinfo/FieldType.h"

#include "domain/core/AssignChanged.h"
#include "domain/core/DataBaseTable.h"
#include "domain/core/PDInterface.h"
#include "domain/core/Proxies.h"
#include "domain/users/UserSettings.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"

#include <QTimer>

#include <algorithm>
#include <mutex>

namespace kv {

using S = TBaseStateMember;

// The user's number is the table's key and the settings its packed column: the mapper declares
// those; every other column is declared here at its place.
KV_IMPLEMENT_CLASS(TUser, TBaseObject, KV_FACTORY(TUser),
                   Published<TUser, QString, const QString &>("Text", &TUser::GetText, &TUser::SetText)
                       .StoredAs("Name").StoredIn(TFieldType::ftString, 50).LoadedDirectly().ColumnAt(4),
                   Published("ID", &TUser::GetID, &TUser::SetID),
                   Published("AccessLevel", &TUser::GetAccessLevel, &TUser::SetAccessLevel)
                       .StoredIn(TFieldType::ftSmallint).ColumnAt(3),
                   Published("Inits", &TUser::GetInits, &TUser::SetInits)
                       .StoredAs("UserInit").StoredIn(TFieldType::ftString, 3).ColumnAt(2),
                   Published("Department", &TUser::GetDepartment, &TUser::SetDepartment)
                       .StoredIn(TFieldType::ftString, 30).ColumnAt(5),
                   Published("Telephone", &TUser::GetTelephone, &TUser::SetTelephone)
                       .StoredIn(TFieldType::ftString, 30).ColumnAt(6),
                   Published("Email", &TUser::GetEmail, &TUser::SetEmail)
                       .StoredIn(TFieldType::ftString, 30).ColumnAt(7),
                   // Wide enough for the self-describing password digest.
                   Published("Password", &TUser::GetPassword, &TUser::SetPassword)
                       .StoredIn(TFieldType::ftString, 128).ColumnAt(9),
                   Published("CreationDateTime", &TUser::GetCreationDateTime, &TUser::SetCreationDateTime,
                             TTypeKind::tkDateTime)
                       .StoredIn(TFieldType::ftDateTime).ColumnAt(10),
                   Published("UpdateDateTime", &TUser::GetUpdateDateTime, &TUser::SetUpdateDateTime,
                             TTypeKind::tkDateTime)
                       .StoredIn(TFieldType::ftDateTime).LoadedDirectly().ColumnAt(11),
                   Published("IsOnline", &TUser::GetOnline, &TUser::SetOnline)
                       .StoredAs("Online").StoredIn(TFieldType::ftBoolean).LoadedDirectly().ColumnAt(8),
                   Published("OnlineDateTime", &TUser::GetOnlineDateTime, &TUser::SetOnlineDateTime,
                             TTypeKind::tkDateTime)
                       .StoredIn(TFieldType::ftDateTime).LoadedDirectly().ColumnAt(12))
KV_IMPLEMENT_CLASS(TUserNotifyer, TBaseObject, KV_FACTORY(TUserNotifyer))
KV_IMPLEMENT_CLASS(TUserList, TBaseList, KV_FACTORY(TUserList))

namespace {

struct TClockState {
    std::mutex Lock;
    TUserClock Clock;
};

TClockState &clockState()
{
    // A function-local static is built at first use, so the clock also works when other static
    // initialisers ask for the time.
    static TClockState state;
    return state;
}

// The initialiser exists for its side effect: it registers the list factory while static objects
// are being set up.
const bool kRegistered = (RegisterUserList(), true);

} // namespace

void RegisterUserList()
{
    // Only the factory is handed over; no list is built here.
    TPDList::GetInstance()->SetListFactory(TGlobalListKind::glUser,
                                           [] { return static_cast<TBaseList *>(new TUserList()); });
}

void SetUserClock(TUserClock Clock)
{
    std::lock_guard<std::mutex> guard(clockState().Lock);
    clockState().Clock = std::move(Clock);
}

TDateTime UserNow()
{
    TUserClock clock;
    {
        std::lock_guard<std::mutex> guard(clockState().Lock);
        // The clock is copied under the lock and called after its release. The mutex is not
        // recursive, so a clock that itself called SetUserClock or UserNow would otherwise block.
        clock = clockState().Clock;
    }
    return clock ? clock() : Now();
}

// --- TUser ---------------------------------------------------------------------------------------

TUser::TUser(TBaseObject *AOwner, std::int32_t AOID)
    : TBaseObject(AOwner, AOID), m_settings(std::make_unique<TUserSettings>(this))
{
    // One reading serves all four times, so they are exactly equal and
    // OnLineDateTimeChangeSinceLast reports no change on a fresh user.
    const TDateTime now = UserNow();
    m_creationDateTime = now;
    m_updateDateTime = now;
    m_onlineDateTime = now;
    m_lastOnlineDateTime = now;
    m_online = AOID != -1;
}

TUser::~TUser() = default;

// The setter loads before it assigns; otherwise a later load could overwrite the new value, and
// the comparison would run against an unloaded field. Setting an equal value causes no write.
#define KV_USER_FIELD(Type, Name, Field)                                                           \
    Type TUser::Get##Name() const { EnsureInit(); return Field; }                                  \
    void TUser::Set##Name(Type Value) { Init(); if (assignChanged(Field, Value)) Update(); }
#define KV_USER_TEXT(Name, Field)                                                                  \
    QString TUser::Get##Name() const { EnsureInit(); return Field; }                               \
    void TUser::Set##Name(const QString &Value) { Init(); if (assignChanged(Field, Value)) Update(); }

KV_USER_FIELD(std::int32_t, AccessLevel, m_accessLevel)
KV_USER_TEXT(Inits, m_inits)
KV_USER_TEXT(Department, m_department)
KV_USER_TEXT(Telephone, m_telephone)
KV_USER_TEXT(Email, m_email)
KV_USER_TEXT(Password, m_password)
KV_USER_FIELD(TDateTime, CreationDateTime, m_creationDateTime)
KV_USER_FIELD(TDateTime, UpdateDateTime, m_updateDateTime)
KV_USER_FIELD(TDateTime, OnlineDateTime, m_onlineDateTime)
#undef KV_USER_FIELD
#undef KV_USER_TEXT

bool TUser::GetOnline() const
{
    EnsureInit();
    return m_online;
}

void TUser::SetOnline(bool Value)
{
    Init();
    if (!assignChanged(m_online, Value))
        return;
    // The timer goes before the write, so no later tick can mark the user online again.
    if (!Value)
        m_timer.reset();
    Update();
}

// Loads only when no state flag at all is set. The initializing flag makes the state non-empty, so
// setters the mapper calls on this user return from their nested Init at once instead of loading
// again.
void TUser::Init()
{
    if (!GetState().Empty())
        return;
    IncludeState(S::bsInitializing);
    const auto finish = OnScopeExit([this] {
        // Loaded is set before initializing is cleared, so the state is never empty in between.
        // The guard also runs when the mapper throws, which leaves the user marked loaded.
        IncludeState(S::bsLoaded);
        ExcludeState(S::bsInitializing);
    });
    WrapMapperCall(QStringLiteral("Error initializing "), QStringLiteral(" in PD."), [&] { GetProxyBase().Init(this); });
}

// The base class decides first, and for every key but -1 its answer is final. For key -1 a
// declined write is repeated here directly through the mapper, unless the user is being loaded,
// updated or destroyed. Without the loading check, setters called during a load would write the
// row back.
bool TUser::Update()
{
    const bool stored = TBaseObject::Update();
    if (stored || GetOID() != -1)
        return stored;
    if (GetInitializing() || GetUpdating() || GetDestroying())
        return false;
    IncludeState(S::bsUpdating);
    const auto finish = OnScopeExit([this] {
        ExcludeState(S::bsUpdating);
        IncludeState(S::bsLoaded);
    });
    WrapMapperCall(QStringLiteral("Error updating "), QStringLiteral(" in PD."), [&] { GetProxyBase().Update(this); });
    return true;
}

void TUser::ForceReload()
{
    if (GetUpdating() || HasState(S::bsUpdatingInternal))
        return;
    // Only the loaded flag is removed. Init reads the row again only if the state is then empty,
    // so any other flag still set holds the reload back.
    ExcludeState(S::bsLoaded);
}

void TUser::Activate()
{
    Init();
    // Written at once because the first timer tick comes only after a full interval.
    SendOnlineStatus();
    StartTimer();
}

void TUser::SendOnlineStatus()
{
    Init();
    // Only the online columns are written, through the notifier's own mapper, so the fields are
    // set without the user's own write.
    m_online = true;
    m_onlineDateTime = UserNow();
    const TOwned<TUserNotifyer> notifyer = MakeOwned<TUserNotifyer>(this);
    notifyer->Update();
}

// Converts seconds to milliseconds with a lower limit: 0 gives 2000, 1 gives 1000 raised to 2000,
// and 30 gives 30000.
int TUser::OnlineTimerIntervalFor(int DBUpdateSeconds)
{
    if (DBUpdateSeconds <= 0)
        return MinOnlineTimerInterval;
    return std::max(MinOnlineTimerInterval, DBUpdateSeconds * 1000);
}

void TUser::StartTimer()
{
    m_timer.reset();
    TBehaviour *behaviour = m_settings->GetBehaviour();
    // Storing 2 makes the setting agree with the interval really used, since both 1 and 2 lead to
    // 2000 ms.
    if (behaviour->GetDBUpdate() == 1)
        behaviour->SetDBUpdate(2);
    m_timer = std::make_unique<QTimer>();
    m_timer->setInterval(OnlineTimerIntervalFor(behaviour->GetDBUpdate()));
    // Capturing this is sound because the user owns the timer: the connection ends with the timer,
    // at the latest when the user is destroyed.
    QObject::connect(m_timer.get(), &QTimer::timeout, [this] { onlineTick(); });
    m_timer->start();
}

void TUser::onlineTick()
{
    // A failing write must not leave the event loop; the next tick tries again.
    try {
        SendOnlineStatus();
    } catch (...) {
        LogHandledFailure(QStringLiteral("Online status"));
    }
}

// A timer with the right interval is left alone, so repeated calls do not restart its countdown.
// If DBUpdate went from 10 to 30, the interval of 10000 no longer matches 30000 and a new timer is
// made. A timer paused by SetOnlineTimerEnabled still counts as present and stays paused.
void TUser::ConnectionON()
{
    if (!m_timer || m_timer->interval() != OnlineTimerIntervalFor(m_settings->GetBehaviour()->GetDBUpdate()))
        StartTimer();
}

void TUser::SetOnlineTimerEnabled(bool Value)
{
    if (!m_timer)
        return;
    // Pausing keeps the timer and its interval. Starting one that already runs begins its interval
    // afresh.
    if (Value)
        m_timer->start();
    else
        m_timer->stop();
}

bool TUser::GetOnlineTimerEnabled() const { return m_timer && m_timer->isActive(); }

int TUser::GetOnlineTimerInterval() const { return m_timer ? m_timer->interval() : 0; }

// Unlike SetOnline(false), this asks for a write even when the user is already offline. Init must
// precede the assignment, because a load afterwards could bring the old mark back.
void TUser::SetOffline()
{
    m_timer.reset();
    Init();
    m_online = false;
    Update();
}

// Compares the fields in memory without loading the user. Each call consumes the change, so a
// second call returns false until the online time moves again.
bool TUser::OnLineDateTimeChangeSinceLast()
{
    const bool changed = m_onlineDateTime != m_lastOnlineDateTime;
    m_lastOnlineDateTime = m_onlineDateTime;
    return changed;
}

// --- TUserNotifyer -------------------------------------------------------------------------------

TUserNotifyer::TUserNotifyer(TUser *AUser) : TBaseObject(nullptr, -1), m_user(AUser) {}

bool TUserNotifyer::Update()
{
    if (!m_user)
        return false;
    IncludeState(S::bsUpdating);
    const auto finish = OnScopeExit([this] {
        ExcludeState(S::bsUpdating);
        IncludeState(S::bsLoaded);
    });
    // The mapper is looked up for the notifier's class but receives the user, which is what limits
    // the write to the online columns. The updating flag is set on the notifier, so the user's own
    // state does not change.
    WrapMapperCall(QStringLiteral("Error updating "), QStringLiteral(" in PD."), [&] { GetProxyBase().Update(m_user); });
    return true;
}

// --- TTemporaryBehaviours ------------------------------------------------------------------------

void TTemporaryBehaviours::SetDefaultValues() { *this = TTemporaryBehaviours{}; }

// --- TUserList -----------------------------------------------------------------------------------

TUserList::TUserList(TBaseObject *AOwner) : TBaseList(AOwner) {}

TUserList::~TUserList() = default;

TUser *TUserList::AddNewUser(std::int32_t ID)
{
    auto *user = static_cast<TUser *>(TBaseObject::CreateInstance(TUser::StaticClassInfo(), nullptr, 0));
    // The number is set before Add, so the list receives the user under its final ID. No check for
    // an existing user with that ID is made here.
    user->SetID(ID);
    Add(user, true);
    return user;
}

TUser *TUserList::CreateDefaultUser()
{
    TUser *user = AddNewUser(9999);
    // The bracket holds the setters together, as each of them would otherwise ask for a write of
    // its own.
    user->BeginUpdate();
    user->SetText(ResourceString("<< Default user >>"));
    user->SetInits(ResourceString("XXX"));
    user->SetAccessLevel(9);
    // Nobody uses the new user yet: marked on line it could never log on.
    user->SetOnline(false);
    user->EndUpdate();
    return user;
}

int TUserList::Locate(std::int32_t ID)
{
    // Number 0 is no user; asking for it must not load the list. The installation's default
    // settings belong to user -1, who is found like any other.
    if (ID == 0)
        return -1;
    const int n = GetCount();
    for (int i = 0; i < n; ++i)
        if (static_cast<TUser *>(RawItems()[std::size_t(i)])->GetID() == ID)
            return i;
    return -1;
}

TUser *TUserList::Find(std::int32_t ID)
{
    const int i = Locate(ID);
    return i < 0 ? nullptr : static_cast<TUser *>(RawItems()[std::size_t(i)]);
}

// With user 5 active, passing 7 first writes user 5 offline and then makes 7 the active number.
// Passing -1 only clears the number and leaves user 5 online with his timer running. The old user
// must be handled before the assignment, since GetUser finds him by m_activeUserID. The new user
// is not marked online here; that takes Activate.
void TUserList::SetActiveUserID(std::int32_t ID)
{
    if (ID != -1 && ID != m_activeUserID)
        if (TUser *previous = GetUser())
            previous->SetOffline();
    m_activeUserID = ID;
}

void TUserList::SetUserOffLine(std::int32_t ID)
{
    if (TUser *user = Find(ID))
        user->SetOnline(false);
}

int TUserList::UserIDCompare(TBaseObject *Item1, TBaseObject *Item2)
{
    // A null item sorts before any user, and two nulls are equal.
    if (!Item1 || !Item2)
        return Item1 ? 1 : Item2 ? -1 : 0;
    const std::int32_t a = static_cast<TUser *>(Item1)->GetID();
    const std::int32_t b = static_cast<TUser *>(Item2)->GetID();
    // Comparing instead of subtracting avoids overflow for IDs far apart.
    return a < b ? -1 : a > b ? 1 : 0;
}

QString TUserList::OnlineCondition()
{
    // The sort clause is part of the condition text, so any further condition has to go in front
    // of it.
    return QStringLiteral("(\"Users\".Online = 'True')\r\nOrder by \"Users\".IDX");
}

// Asks the database rather than this list, so marks set by other workstations count too. Only the
// key column is fetched, one row per online user.
int TUserList::OnlineCount()
{
    TDataBaseTable table;
    table.AddField(QStringLiteral("IDX"), 0);
    TBaseObject::SelectAllWhere(TUser::StaticClassInfo(), QString(), OnlineCondition(), table);
    return table.RowCount();
}

TTemporaryBehaviours &TUserList::TemporaryBehaviours()
{
    if (!m_temporaryBehaviours)
        m_temporaryBehaviours = std::make_unique<TTemporaryBehaviours>();
    return *m_temporaryBehaviours;
}

// The cast yields nullptr both for a missing list and for one of another class, so every caller
// here tests the result.
TUserList *TUserList::GlobalList() { return dynamic_cast<TUserList *>(TPDList::GetInstance()->GetUserList()); }

TUser *TUserList::GetActiveUser()
{
    TUserList *list = GlobalList();
    TUser *user = list ? list->GetUser() : nullptr;
    if (user)
        user->Init();
    return user;
}

TUser *TUserList::FindUser(std::int32_t ID)
{
    TUserList *list = GlobalList();
    TUser *user = list ? list->Find(ID) : nullptr;
    if (user)
        user->Init();
    return user;
}

void TUserList::SetActiveUser(std::int32_t ID)
{
    if (TUserList *list = GlobalList())
        list->SetActiveUserID(ID);
}

TUser *TUserList::AddUser(std::int32_t ID)
{
    TUserList *list = GlobalList();
    // Adding needs a list to add to, so its absence is an error here, whereas the lookups answer
    // nullptr.
    if (!list)
        throw EBaseError(ResourceString("There is no user list."));
    return list->AddNewUser(ID);
}

TTemporaryBehaviours &TUserList::GetTemporaryBehaviours()
{
    TUserList *list = GlobalList();
    if (!list)
        throw EBaseError(ResourceString("There is no user list."));
    return list->TemporaryBehaviours();
}

} // namespace kv
