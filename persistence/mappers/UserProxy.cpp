/*
 * Moves users between objects and rows of the table Users, and their settings to the place the
 * connection calls for. The attribute list carries the values of a row, while GetValues and
 * SetValues choose between a blob attribute and an INI file named by the user number. That number
 * is both key and OID, so reading sets it before the other values are loaded. The second mapper
 * reuses this key handling with a list of four columns, so code that indexes the settings
 * attribute must not run for it.
 */
#include "persistence/mappers/UserProxy.h"

#include "domain/core/ProcessVariables.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "persistence/mappers/UserSettingsFile.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/typinfo/ComponentStream.h"

#include <QFile>

#include <utility>

namespace kv {

KV_IMPLEMENT_CLASS(TUserProxy, TNotAutoOID, nullptr)
KV_IMPLEMENT_CLASS(TUserNotifyProxy, TUserProxy, nullptr)

namespace {
// The columns between the key and the settings are declared by the user's published properties
// (Users.cpp); the hooks move the key and the settings.
enum Column { cIDX, cUserID, cSettings = 13 };

bool onFileDatabase() { return CurrConnectionType == TConnectionType::ctParadox; }
} // namespace

void ReadUserSettingsBlob(const QByteArray &Blob, TUserSettings &Settings)
{
    if (Blob.isEmpty())
        return;
    // The size is checked before any parsing, so an oversized blob raises with Settings untouched;
    // a blob of exactly the limit still passes.
    if (Blob.size() > MaxComponentFileSize)
        throw EReadError(QStringLiteral("Stream too large"));
    // The stream names its class; ReadComponentStream refuses any other than the settings' own.
    ReadComponentStream(Blob, Settings);
}

void TUserProxy::SetProperties()
{
    using FT = TFieldType;
    TNotAutoOID::SetProperties();
    SetObjectClass(&TUser::StaticClassInfo());
    SetListClass(&TUserList::StaticClassInfo());
    IncludeOption(TProxyOption::poListLoadAll);
    IncludeOption(TProxyOption::poUserData);
    IncludeOption(TProxyOption::poNoRemoteNotify);
    SetTableName(QStringLiteral("Users"));
    TAttributeList &a = Attributes();
    // The Column positions index this list: adding or moving an attribute ahead of Settings, here
    // or among the published properties, means changing cSettings too.
    a.AddAttribute(QStringLiteral("IDX"), FT::ftAutoInc);
    a.AddItem(QStringLiteral("UserID"), QStringLiteral("ID"), FT::ftSmallint)->SetIsKey(true);
    a.AddAttribute(QStringLiteral("Settings"), FT::ftBlob, 240);
    a.AddAttribute(QStringLiteral("Ping1"), FT::ftInteger);
    a.AddAttribute(QStringLiteral("Ping2"), FT::ftInteger);
}

bool TUserProxy::Validate(TCustomPersistent *Obj)
{
    const auto *u = dynamic_cast<TUser *>(Obj);
    return u && u->GetID() != 0;
}

void TUserProxy::UpdateKeys(TCustomPersistent *Obj)
{
    auto *u = dynamic_cast<TUser *>(Obj);
    // A stored 0 means there is no number to take over, so the user keeps its own.
    const int stored = Attributes()[cUserID]->GetAsInteger();
    if (u && stored != 0 && u->GetID() != stored)
        SetOID(u, stored);
}

void TUserProxy::GetValues(TCustomPersistent *Obj)
{
    auto *u = dynamic_cast<TUser *>(Obj);
    if (!u)
        return;
    const TAttributeList &a = Attributes();
    // The number is the key: set through the mapper, which registers the user under it.
    const std::int32_t id = a[cUserID]->GetAsInteger();
    SetOID(u, id);
    TNotAutoOID::GetValues(Obj);
    if (onFileDatabase()) {
        ReadSettings(id, *u->GetSettings());
    } else if (const auto *blob = dynamic_cast<const TBlobAttribute *>(a[cSettings])) {
        ReadUserSettingsBlob(blob->Stream(), *u->GetSettings());
    }
}

void TUserProxy::SetValues(TCustomPersistent *Obj)
{
    auto *u = dynamic_cast<TUser *>(Obj);
    if (!u)
        return;
    // The base call comes first because it fills the UserID attribute, from which WriteSettings
    // below takes the number of the file.
    TNotAutoOID::SetValues(Obj);
    TAttributeList &a = Attributes();
    a[cIDX]->SetAsInteger(u->GetID());
    if (!onFileDatabase())
        a[cSettings]->SetComponent(*u->GetSettings());
    else if (u->GetSettings()->GetChanged())
        WriteSettings(a[cUserID]->GetAsInteger(), *u->GetSettings());
}

TBaseObject *TUserProxy::CreateInstance(std::int32_t AOID)
{
    // TUserNotifyProxy has another object class, so it takes the base path even for -1.
    if (AOID != -1 || GetObjectClass() != &TUser::StaticClassInfo())
        return TNotAutoOID::CreateInstance(AOID);
    if (!m_defaultUser)
        m_defaultUser = TNotAutoOID::CreateInstance(AOID);
    return m_defaultUser;
}

bool TUserProxy::UpdateObject(TCustomPersistent *Obj)
{
    if (TNotAutoOID::UpdateObject(Obj))
        return true;
    // The base inserts rows under keys above 0 only.
    auto *u = dynamic_cast<TUser *>(Obj);
    if (!u || u->GetID() != -1)
        return false;
    // The insert is forced for this one call, and the guard clears the mark even if the write
    // raises; otherwise a later update would still see it set.
    SetForceInsert(u, true);
    const auto finish = OnScopeExit([this, u] { SetForceInsert(u, false); });
    return TProxyObject::UpdateObject(Obj);
}

void TUserProxy::Reset(bool FreeObjects)
{
    // With FreeObjects false the default user is only forgotten here, and the next request for -1
    // creates another.
    TBaseObject *defaults = std::exchange(m_defaultUser, nullptr);
    TNotAutoOID::Reset(FreeObjects);
    if (defaults && FreeObjects) {
        defaults->SetPersistent(false);
        defaults->Free();
    }
}

void TUserProxy::DeleteInstance(TCustomPersistent *Obj)
{
    // The row goes first: if its deletion raises, the settings file is still there.
    TNotAutoOID::DeleteInstance(Obj);
    const auto *u = dynamic_cast<TUser *>(Obj);
    if (u && onFileDatabase())
        QFile::remove(GetFileName(u->GetID()));
}

QString TUserProxy::GetFileName(std::int32_t UserNumber)
{
    return TUserSettingsFile::GetFileName(GetDataManager().GetUserPath(), UserNumber);
}

void TUserProxy::ReadSettings(std::int32_t UserNumber, TUserSettings &Settings)
{
    TUserSettingsFile::ReadSettings(GetDataManager().GetUserPath(), UserNumber, Settings);
}

void TUserProxy::WriteSettings(std::int32_t UserNumber, const TUserSettings &Settings)
{
    TUserSettingsFile::WriteSettings(GetDataManager().GetUserPath(), UserNumber, Settings);
}

// ---- TUserNotifyProxy ----------------------------------------------------------------------------

void TUserNotifyProxy::SetProperties()
{
    using FT = TFieldType;
    TUserProxy::SetProperties();
    SetObjectClass(&TUserNotifyer::StaticClassInfo());
    TAttributeList &a = Attributes();
    // Drops the inherited columns. IDX and UserID must come back in the same order, because cIDX
    // and cUserID index this list as well.
    a.Clear();
    a.AddAttribute(QStringLiteral("IDX"), FT::ftAutoInc);
    a.AddItem(QStringLiteral("UserID"), QStringLiteral("ID"), FT::ftSmallint)->SetIsKey(true);
    a.AddItem(QStringLiteral("Online"), QStringLiteral("IsOnline"), FT::ftBoolean)->SetDirectLoad(true);
    a.AddAttribute(QStringLiteral("OnlineDateTime"), FT::ftDateTime, 0, false, true);
}

// Goes past TUserProxy::SetValues to its base, since that method would index the settings
// attribute at position 13, which this list of four does not have.
void TUserNotifyProxy::SetValues(TCustomPersistent *Obj)
{
    auto *u = dynamic_cast<TUser *>(Obj);
    if (!u)
        return;
    // The number, the mark and its time by their properties; the row's own key by hand.
    TNotAutoOID::SetValues(Obj);
    Attributes()[cIDX]->SetAsInteger(u->GetOID());
}

void TUserNotifyProxy::Update(TCustomPersistent *Obj)
{
    if (!Obj)
        return;
    TMapperLock lock(*this);
    InternalUpdate(Obj);
}

} // namespace kv
