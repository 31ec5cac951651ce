#include "persistence/settings/DataSettings.h"

#include "domain/levels/Customers.h"
#include "domain/users/Users.h"
#include "persistence/data/DataManagerBase.h"
#include "persistence/settings/ProxySettings.h"
#include "persistence/settings/SettingsRow.h"
#include "persistence/sync/ChangeFile.h"
#include "platform/ini/IniFiles.h"
#include "platform/rtl/Translate.h"

namespace kv {

KV_IMPLEMENT_CLASS(TDBSettingsChild, TObject, nullptr,
                   Published("UseOwnNames", &TDBSettingsChild::GetUseOwnNames, &TDBSettingsChild::SetUseOwnNames))
// Contact names are streamed as the getters answer them; the other tables stream their stored names.
#define KV_EFFECTIVE(C, N) Published("Type" #N "Name", &C::GetType##N##Name, &C::SetType##N##Name)
#define KV_STORED(C, N) Published<C, QString, const QString &>("Type" #N "Name", &C::Stored##N, &C::SetType##N##Name)
KV_IMPLEMENT_CLASS(TDBContact, TDBSettingsChild, nullptr, KV_EFFECTIVE(TDBContact, 1), KV_EFFECTIVE(TDBContact, 2),
                   KV_EFFECTIVE(TDBContact, 3), KV_EFFECTIVE(TDBContact, 4), KV_EFFECTIVE(TDBContact, 5))
KV_IMPLEMENT_CLASS(TDBISO, TDBSettingsChild, nullptr, KV_STORED(TDBISO, 1), KV_STORED(TDBISO, 2), KV_STORED(TDBISO, 3),
                   KV_STORED(TDBISO, 4), KV_STORED(TDBISO, 5), KV_STORED(TDBISO, 6))
KV_IMPLEMENT_CLASS(TDBFurnishLevel, TDBSettingsChild, nullptr, KV_STORED(TDBFurnishLevel, 1),
                   KV_STORED(TDBFurnishLevel, 2), KV_STORED(TDBFurnishLevel, 3), KV_STORED(TDBFurnishLevel, 4),
                   KV_STORED(TDBFurnishLevel, 5), KV_STORED(TDBFurnishLevel, 6), KV_STORED(TDBFurnishLevel, 7),
                   KV_STORED(TDBFurnishLevel, 8), KV_STORED(TDBFurnishLevel, 9))
#undef KV_EFFECTIVE
#undef KV_STORED
#define KV_L(N) Published<TDBSymbolLayer, QString, const QString &>("Layer" #N, &TDBSymbolLayer::Stored##N, &TDBSymbolLayer::SetLayer##N)
#define KV_V(N) Published("Layer" #N "Visible", &TDBSymbolLayer::GetLayer##N##Visible, &TDBSymbolLayer::SetLayer##N##Visible)
KV_IMPLEMENT_CLASS(TDBSymbolLayer, TDBSettingsChild, nullptr, KV_L(1), KV_L(2), KV_L(3), KV_L(4), KV_L(5), KV_L(6),
                   KV_L(7), KV_L(8), KV_L(9), KV_V(1), KV_V(2), KV_V(3), KV_V(4), KV_V(5), KV_V(6), KV_V(7), KV_V(8),
                   KV_V(9))
#undef KV_L
#undef KV_V
#define KV_O(Name) PublishedReadOnly(#Name, &TDataSettings::Get##Name)
KV_IMPLEMENT_CLASS(TDataSettings, TSettings, nullptr, KV_O(Contact), KV_O(ISO), KV_O(FurnishLevel), KV_O(DataInfo),
                   KV_O(SymbolLayers))
#undef KV_O
KV_IMPLEMENT_CLASS(TParadoxDataSettings, TDataSettings, KV_FACTORY(TParadoxDataSettings))
KV_IMPLEMENT_CLASS(TSQLDataSettings, TDataSettings, KV_FACTORY(TSQLDataSettings))

namespace {

const bool kRegistered = (RegisterDataSettings(), true);

template <size_t N> QString pick(const std::array<const char *, N> &Texts, int Type)
{
    return Type >= 1 && Type <= int(N) ? ResourceString(Texts[size_t(Type - 1)]) : QString();
}

const std::array<const char *, 5> kContactTexts{"Contact 1", "Contact 2", "Contact 3", "Contact 4", "Contact 5"};
const std::array<const char *, 6> kISOTexts{"ISO-code 1", "ISO-code 2", "ISO-code 3", "ISO-code 4", "ISO-code 5", "ISO-code 6"};
const std::array<const char *, 9> kLayerTexts{"Layer 1", "Layer 2", "Layer 3", "Layer 4", "Layer 5",
                                              "Layer 6", "Layer 7", "Layer 8", "Layer 9"};

QString customerISOName(const TCustomer &C, int Type)
{
    switch (Type) {
    case 1: return C.GetISOName1();
    case 2: return C.GetISOName2();
    case 3: return C.GetISOName3();
    case 4: return C.GetISOName4();
    case 5: return C.GetISOName5();
    case 6: return C.GetISOName6();
    default: return {};
    }
}

const QString kUseOwn = QStringLiteral("Use Userdefined");

} // namespace

void RegisterDataSettings()
{
    TSettingsFactory::RegisterGroup(TSettingsGroup::sgData, [](TConnectionType type) -> std::unique_ptr<TSettings> {
        if (type == TConnectionType::ctSQLServer)
            return std::make_unique<TSQLDataSettings>();
        return std::make_unique<TParadoxDataSettings>();
    });
}

TCustomer *TDBSettingsChild::GetCustomer() const { return m_owner ? m_owner->GetCurrentCustomer() : nullptr; }

QString TDBContact::GetName(int Type) const
{
    if (Type < 1 || Type > 5)
        return {};
    if (const TCustomer *c = GetCustomer(); c && c->GetUseOwnContactNames())
        return c->GetContactName(Type);
    return GetUseOwnNames() ? StoredName(Type) : pick(kContactTexts, Type);
}

QString TDBISO::GetName(int Type) const
{
    if (Type < 1 || Type > 6)
        return {};
    if (const TCustomer *c = GetCustomer(); c && c->GetUseOwnISONames())
        return customerISOName(*c, Type);
    return GetUseOwnNames() ? StoredName(Type) : pick(kISOTexts, Type);
}

QString TDBFurnishLevel::GetName(int Type) const
{
    if (Type < 1 || Type > 9)
        return ResourceString("Error!");
    if (GetUseOwnNames())
        return StoredName(Type);
    switch (Type) {
    case 1: return ResourceString("Furnish free");
    case 5: return ResourceString("Normal furnished");
    case 9: return ResourceString("Full furnished");
    default: return {};
    }
}

QString TDBSymbolLayer::GetLayerName(int N) const
{
    if (N < 1 || N > 9)
        return {};
    return GetUseOwnNames() ? StoredName(N) : pick(kLayerTexts, N);
}

// ---- TDataSettings --------------------------------------------------------------------------------

TDataSettings::TDataSettings()
    : m_contact(std::make_unique<TDBContact>(this)), m_iso(std::make_unique<TDBISO>(this)),
      m_furnishLevel(std::make_unique<TDBFurnishLevel>(this)), m_dataInfo(std::make_unique<TDBInfoSettings>(this)),
      m_symbolLayers(std::make_unique<TDBSymbolLayer>(this))
{
}

TDataSettings::~TDataSettings() = default;

// ---- the file flavour -----------------------------------------------------------------------------

TParadoxDataSettings::TParadoxDataSettings() { Load(); }

QString TParadoxDataSettings::Folder()
{
    return TUserList::GetActiveUser() ? TSettingsFactory::DataPath() : QString();
}

int TParadoxDataSettings::CheckDatabaseID(TDBIniFile &Info)
{
    // Under the change file's lock, so that two workstations opening a new database at once agree on
    // one ID: the first draws it and enters itself as a client, the second then finds that client.
    TClientContainer changes(TSettingsFactory::UserPath());
    int id = Info.GetDatabaseID();
    if (id == 0) {
        id = TDataInterface::GetNewDBID();
        Info.SetDatabaseID(id);
    }
    if (changes.CountDataID(id) == 0) {
        id = TDataInterface::GetNewDBID();
        Info.SetDatabaseID(id);
    }
    if (const TUser *user = TUserList::GetActiveUser()) {
        const TFileClient *own = changes.FindClient(user->GetID());
        if (!own || own->DataID != id) {
            changes.Remove(user->GetID());
            changes.Add(user->GetID(), id);
        }
    }
    return id;
}

void TParadoxDataSettings::DoLoad()
{
    const QString folder = Folder();
    if (folder.isEmpty())
        return;
    const QString fileName = DBInfoFileName(folder, false);
    {
        TDBIniFile info(fileName);
        CheckDatabaseID(info);
    }
    const TMemIniFile ini(fileName);
    GetDataInfo()->LoadFromIni(ini, false);
    const QString contacts = QStringLiteral("Contacts");
    GetContact()->SetUseOwnNames(ini.ReadBool(contacts, kUseOwn, false));
    for (int n = 1; n <= 5; ++n)
        GetContact()->SetStoredName(n, ini.ReadString(contacts, QStringLiteral("Contact %1").arg(n), QString()));
    const QString layers = QStringLiteral("Symbol Layers");
    GetSymbolLayers()->SetUseOwnNames(ini.ReadBool(layers, kUseOwn, false));
    for (int n = 1; n <= 9; ++n)
        GetSymbolLayers()->SetStoredName(n, ini.ReadString(layers, QStringLiteral("Layer %1").arg(n), QString()));
    for (int n = 1; n <= 9; ++n)
        GetSymbolLayers()->SetLayerVisible(ini.ReadBool(layers, QStringLiteral("Layer %1 Visible").arg(n), true), n);
    const QString iso = QStringLiteral("ISO");
    GetISO()->SetUseOwnNames(ini.ReadBool(iso, kUseOwn, false));
    for (int n = 1; n <= 6; ++n)
        GetISO()->SetStoredName(n, ini.ReadString(iso, QStringLiteral("ISO %1").arg(n), QString()));
    const QString furnish = QStringLiteral("Furnish Levels");
    GetFurnishLevel()->SetUseOwnNames(ini.ReadBool(furnish, kUseOwn, false));
    for (int n = 1; n <= 9; ++n)
        GetFurnishLevel()->SetStoredName(n, ini.ReadString(furnish, QStringLiteral("Level %1").arg(n), QString()));
    SetLoaded(true);
}

void TParadoxDataSettings::DoSave()
{
    const QString folder = Folder();
    if (folder.isEmpty() || !GetLoaded())
        return;
    TMemIniFile ini(DBInfoFileName(folder, false));
    GetDataInfo()->SaveToIni(ini, false);
    const QString contacts = QStringLiteral("Contacts");
    ini.WriteBool(contacts, kUseOwn, GetContact()->GetUseOwnNames());
    for (int n = 1; n <= 5; ++n)
        ini.WriteString(contacts, QStringLiteral("Contact %1").arg(n), GetContact()->GetName(n));
    const QString layers = QStringLiteral("Symbol Layers");
    ini.WriteBool(layers, kUseOwn, GetSymbolLayers()->GetUseOwnNames());
    for (int n = 1; n <= 9; ++n)
        ini.WriteString(layers, QStringLiteral("Layer %1").arg(n), GetSymbolLayers()->StoredName(n));
    for (int n = 1; n <= 9; ++n)
        ini.WriteBool(layers, QStringLiteral("Layer %1 Visible").arg(n), GetSymbolLayers()->GetLayerVisible(n));
    const QString iso = QStringLiteral("ISO");
    ini.WriteBool(iso, kUseOwn, GetISO()->GetUseOwnNames());
    for (int n = 1; n <= 6; ++n)
        ini.WriteString(iso, QStringLiteral("ISO %1").arg(n), GetISO()->StoredName(n));
    const QString furnish = QStringLiteral("Furnish Levels");
    ini.WriteBool(furnish, kUseOwn, GetFurnishLevel()->GetUseOwnNames());
    for (int n = 1; n <= 9; ++n)
        ini.WriteString(furnish, QStringLiteral("Level %1").arg(n), GetFurnishLevel()->StoredName(n));
    ini.UpdateFile();
}

// ---- the server flavour ---------------------------------------------------------------------------

TSQLDataSettings::TSQLDataSettings() { Load(); }

void TSQLDataSettings::DoLoad() { TSettingsRow::Init(*this, TDataSettings::StaticClassInfo()); }

void TSQLDataSettings::DoSave() { TSettingsRow::InternalUpdate(*this, TDataSettings::StaticClassInfo()); }

} // namespace kv
