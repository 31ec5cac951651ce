/*
 * Decides whether a user may do nothing, read, or read and write in each of nine program areas,
 * and keeps the settings behind that decision. An area compares the active user's level with its
 * two thresholds, while levels -1 to -3 are passed to one of three guest profiles that hold a
 * fixed right per area. The base settings object owns the areas, guests and level names and fills
 * them with defaults; its two flavours then load over them, one from an INI file and one through a
 * settings row. Areas are known by an index from 0 to 8, and every table here depends on the same
 * order.
 */
#include "persistence/settings/AccessLevelsSettings.h"

#include "domain/users/Users.h"
#include "persistence/settings/ProxySettings.h"
#include "persistence/settings/SettingsRow.h"
#include "platform/ini/IniFiles.h"
#include "platform/rtl/Translate.h"

namespace kv {

#define KV_RW(Class) Published("ReadWrite", &Class::GetReadWrite, &Class::SetReadWrite), \
                     Published("NoAccess", &Class::GetNoAccess, &Class::SetNoAccess)
// Only the two flavours at the end of this list carry a factory. The areas and guests get nullptr,
// as the constructor of TAccessLevels creates them itself.
KV_IMPLEMENT_CLASS(TAccessChilde, TObject, nullptr)
KV_IMPLEMENT_CLASS(TAccess, TAccessChilde, nullptr, KV_RW(TAccess))
#undef KV_RW
KV_IMPLEMENT_CLASS(TAccessKeyFigures, TAccess, nullptr)
KV_IMPLEMENT_CLASS(TAccessModelData, TAccess, nullptr)
KV_IMPLEMENT_CLASS(TAccessLevelData, TAccess, nullptr)
KV_IMPLEMENT_CLASS(TAccessWorkPlanning, TAccess, nullptr)
KV_IMPLEMENT_CLASS(TAccessEconomy, TAccess, nullptr)
KV_IMPLEMENT_CLASS(TAccessQualityInspec, TAccess, nullptr)
KV_IMPLEMENT_CLASS(TAccessCADDrawing, TAccess, nullptr)
KV_IMPLEMENT_CLASS(TAccessSystemSettings, TAccess, nullptr)
KV_IMPLEMENT_CLASS(TAccessReportLayouts, TAccess, nullptr)
#define KV_G(Name) Published(#Name, &TAccessGuest::Get##Name, &TAccessGuest::Set##Name)
KV_IMPLEMENT_CLASS(TAccessGuest, TAccessChilde, nullptr, KV_G(KeyFigures), KV_G(ModelData), KV_G(LevelData),
                   KV_G(WorkPlanning), KV_G(Economy), KV_G(QualityInspec), KV_G(CADDrawing), KV_G(SystemSettings),
                   KV_G(ReportLayouts))
#undef KV_G
#define KV_A(Name) PublishedReadOnly(#Name, &TAccessLevels::Get##Name)
#define KV_N(N) Published("AccessLevelName" #N, &TAccessLevels::GetAccessLevelName##N, &TAccessLevels::SetAccessLevelName##N)
KV_IMPLEMENT_CLASS(TAccessLevels, TSettings, nullptr, KV_A(KeyFigures), KV_A(ModelData), KV_A(LevelData),
                   KV_A(WorkPlanning), KV_A(Economy), KV_A(QualityInspec), KV_A(CADDrawing), KV_A(SystemSettings),
                   KV_A(ReportLayouts), KV_A(Guest1), KV_A(Guest2), KV_A(Guest3), KV_N(1), KV_N(2), KV_N(3), KV_N(4),
                   KV_N(5), KV_N(6), KV_N(7), KV_N(8), KV_N(9))
#undef KV_A
#undef KV_N
KV_IMPLEMENT_CLASS(TParadoxAccessLevelsSettings, TAccessLevels, KV_FACTORY(TParadoxAccessLevelsSettings))
KV_IMPLEMENT_CLASS(TSQLAccessLevelsSettings, TAccessLevels, KV_FACTORY(TSQLAccessLevelsSettings))

namespace {

// The comma expression runs the registration while this file's statics are initialised; the bool
// exists only to give that call a place.
const bool kRegistered = (RegisterAccessLevelsSettings(), true);

// The area of an access object by its class, in the fixed order; 0 (key figures) for others.
int areaOf(const TAccess &Access)
{
    const TClassInfo *cls = Access.ClassType();
    // The position in this list is the area index, so it must match the order of m_areas,
    // CreationThresholds and the area numbers in the key tables below. A class moved here alone
    // would make guests get the right of another area.
    const TClassInfo *order[] = {&TAccessKeyFigures::StaticClassInfo(),   &TAccessModelData::StaticClassInfo(),
                                 &TAccessLevelData::StaticClassInfo(),    &TAccessWorkPlanning::StaticClassInfo(),
                                 &TAccessEconomy::StaticClassInfo(),      &TAccessQualityInspec::StaticClassInfo(),
                                 &TAccessCADDrawing::StaticClassInfo(),   &TAccessSystemSettings::StaticClassInfo(),
                                 &TAccessReportLayouts::StaticClassInfo()};
    // Classes are compared for identity, so a class derived from one of the nine does not match
    // and ends up as area 0.
    for (int i = 0; i < 9; ++i)
        if (cls == order[i])
            return i;
    return 0;
}

} // namespace

void RegisterAccessLevelsSettings()
{
    TSettingsFactory::RegisterGroup(TSettingsGroup::sgAccess, [](TConnectionType type) -> std::unique_ptr<TSettings> {
        // Every connection type other than SQL Server gets the INI file flavour.
        if (type == TConnectionType::ctSQLServer)
            return std::make_unique<TSQLAccessLevelsSettings>();
        return std::make_unique<TParadoxAccessLevelsSettings>();
    });
}

// ---- TAccess -------------------------------------------------------------------------------------

TAccessType TAccess::GetAccessType(int Level) const
{
    // Guest levels are negated into guest numbers, so -2 asks guest 2. They never reach the
    // thresholds, and without an owner or a guest the answer is atNo.
    if (Level >= -3 && Level <= -1) {
        const TAccessGuest *guest = GetAccessLevels() ? GetAccessLevels()->GetGuest(-Level) : nullptr;
        return guest ? guest->GetAccess(*this) : TAccessType::atNo;
    }
    // The read-and-write test comes first, so it wins if the thresholds overlap. With 8 and 6,
    // level 8 may write, level 7 may read and level 6 gets nothing. With 7 and 6 no level is left
    // that may only read.
    if (Level >= m_readWrite)
        return TAccessType::atReadWrite;
    if (Level > m_noAccess)
        return TAccessType::atRead;
    return TAccessType::atNo;
}

// Without an active user there is no access to any area.
TAccessType TAccess::GetAccess() const
{
    const TUser *user = TUserList::GetActiveUser();
    return user ? GetAccessType(user->GetAccessLevel()) : TAccessType::atNo;
}

// ---- TAccessGuest --------------------------------------------------------------------------------

TAccessType TAccessGuest::GetAccess(const TAccess &Access) const { return GetArea(areaOf(Access)); }

// True if the active user has at least the guest's right in every area. One area where the guest
// may do more is enough for false, and so is a missing owner. The comparison uses the numeric
// values of TAccessType, so the enumerators must stay ordered from least to most access.
bool TAccessGuest::Check() const
{
    const TAccessLevels *levels = GetAccessLevels();
    if (!levels)
        return false;
    for (int i = 0; i < AreaCount; ++i)
        if (int(levels->GetArea(i)->GetAccess()) < int(GetArea(i)))
            return false;
    return true;
}

// ---- TAccessLevels -------------------------------------------------------------------------------

TAccessLevels::TAccessLevels()
{
    // The list order gives the area index. The number pairs are repeated in CreationThresholds,
    // which supplies the defaults for missing INI keys, so both must be changed together.
    m_areas = {CreateAccess<TAccessKeyFigures>(8, 6),   CreateAccess<TAccessModelData>(8, 1),
               CreateAccess<TAccessLevelData>(2, 0),    CreateAccess<TAccessWorkPlanning>(4, 2),
               CreateAccess<TAccessEconomy>(7, 2),      CreateAccess<TAccessQualityInspec>(6, 1),
               CreateAccess<TAccessCADDrawing>(7, 6),   CreateAccess<TAccessSystemSettings>(9, 0),
               CreateAccess<TAccessReportLayouts>(5, 1)};
    for (auto &g : m_guests)
        g = std::make_unique<TAccessGuest>(this);
    for (int level = 1; level <= 9; ++level)
        m_names[size_t(level - 1)] = DefaultLevelName(level);
}

TAccessLevels::~TAccessLevels() = default;

// Returns the read-and-write threshold first, then the no-access one. The index is not checked:
// callers must pass 0 to 8.
std::pair<std::int8_t, std::int8_t> TAccessLevels::CreationThresholds(int Area)
{
    static const std::pair<std::int8_t, std::int8_t> values[] = {{8, 6}, {8, 1}, {2, 0}, {4, 2}, {7, 2},
                                                                  {6, 1}, {7, 6}, {9, 0}, {5, 1}};
    return values[Area];
}

// Guests are numbered from 1 but stored from 0; any number outside 1 to 3 gives nullptr.
TAccessGuest *TAccessLevels::GetGuest(int N) const
{
    return N >= 1 && N <= 3 ? m_guests[size_t(N - 1)].get() : nullptr;
}

QString TAccessLevels::GetAccessLevelName(int Level) const
{
    return Level >= 1 && Level <= 9 ? m_names[size_t(Level - 1)] : QStringLiteral("??");
}

// Levels outside 1 to 9 are ignored, so guest levels cannot be given a name here.
void TAccessLevels::SetAccessLevelName(int Level, const QString &Value)
{
    if (Level >= 1 && Level <= 9)
        m_names[size_t(Level - 1)] = Value;
}

QString TAccessLevels::GetAccessLevelIDAsStr(int Level)
{
    if (Level >= 1 && Level <= 9)
        return QString::number(Level);
    switch (Level) {
    case -1: return ResourceString("G1");
    case -2: return ResourceString("G2");
    case -3: return ResourceString("G3");
    default: return QStringLiteral("??");
    }
}

QString TAccessLevels::DefaultLevelName(int Level)
{
    static const char *const names[] = {"Level 1", "Level 2", "Level 3", "Level 4", "Level 5",
                                        "Level 6", "Level 7", "Level 8", "Administrator"};
    return Level >= 1 && Level <= 9 ? ResourceString(names[Level - 1]) : QString();
}

// ---- the file flavour ----------------------------------------------------------------------------

namespace {

// One stored threshold: section, key, area, and whether it is the read-and-write threshold. The key
// figures keep their read-and-write threshold under "No Access" and their no-access threshold in a
// section "Editable"; files already written depend on that layout.
struct TThresholdKey {
    const char *Section;
    const char *Key;
    int Area;
    // Picks the setter and the default when loading and the getter when saving, whatever the key
    // is called. A missing "No Access" key under "Key Figures" therefore loads as 8, the
    // read-and-write default of area 0.
    bool ReadWrite;
};

// Loading and saving both walk this table, which keeps them in step.
constexpr TThresholdKey kThresholdKeys[] = {
    {"CAD Drawing", "No Access", 6, false},     {"CAD Drawing", "Editable", 6, true},
    {"Economy", "No Access", 4, false},         {"Economy", "Editable", 4, true},
    {"Key Figures", "No Access", 0, true},      {"Editable", "Editable", 0, false},
    {"Level Data", "No Access", 2, false},      {"Level Data", "Editable", 2, true},
    {"Model Data", "No Access", 1, false},      {"Model Data", "Editable", 1, true},
    {"Quality Inspec.", "No Access", 5, false}, {"Quality Inspec.", "Editable", 5, true},
    {"Report Layouts", "No Access", 8, false},  {"Report Layouts", "Editable", 8, true},
    {"System Settings", "No Access", 7, false}, {"System Settings", "Editable", 7, true},
    {"Work Planning", "No Access", 3, false},   {"Work Planning", "Editable", 3, true},
};

// The keys of a guest section with their areas.
constexpr std::pair<const char *, int> kGuestKeys[] = {
    {"CAD Drawing", 6},     {"Economy", 4},         {"Key Figures", 0},     {"Level Data", 2},      {"Model Data", 1},
    {"Quality Inspec.", 5}, {"Report Layouts", 8},  {"System Settings", 7}, {"Work Planning", 3}};

QString guestSection(int N) { return QStringLiteral("Guest no. %1").arg(N); }

} // namespace

// The base constructor has already built the areas, guests and default names that loading
// overwrites. A virtual call made from that constructor would not yet reach the overrides of this
// class.
TParadoxAccessLevelsSettings::TParadoxAccessLevelsSettings() { Load(); }

QString TParadoxAccessLevelsSettings::FileName()
{
    // A separator is added only to a non-empty folder that lacks one. With an empty path the bare
    // file name is left, not a file in the root folder.
    QString folder = TSettingsFactory::UserPath();
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("AccessLevel.INI");
}

void TParadoxAccessLevelsSettings::DoLoad()
{
    const TMemIniFile ini(FileName());
    // The key is always the untranslated "Level 1" to "Level 9"; only the fallback value goes
    // through ResourceString.
    for (int level = 1; level <= 9; ++level)
        SetAccessLevelName(level, ini.ReadString(QStringLiteral("Level Names"), QStringLiteral("Level %1").arg(level),
                                                 DefaultLevelName(level)));
    for (const TThresholdKey &k : kThresholdKeys) {
        TAccess *area = GetArea(k.Area);
        const auto [readWrite, noAccess] = CreationThresholds(k.Area);
        const int value = ini.ReadInteger(QLatin1String(k.Section), QLatin1String(k.Key), k.ReadWrite ? readWrite : noAccess);
        // Clamped before narrowing, since the thresholds are 8 bits wide: a stored 300 becomes
        // 127, where a plain cast would wrap to 44.
        const auto narrow = std::int8_t(qBound(-128, value, 127));
        if (k.ReadWrite)
            area->SetReadWrite(narrow);
        else
            area->SetNoAccess(narrow);
    }
    for (int n = 1; n <= 3; ++n)
        for (const auto &[key, area] : kGuestKeys) {
            const int value = ini.ReadInteger(guestSection(n), QLatin1String(key), 0);
            // The range is tested before the cast, so a stored 3 or -1 gives the guest no access
            // instead of an invalid enumerator. A missing key reads as 0.
            GetGuest(n)->SetArea(area, value >= 0 && value <= 2 ? TAccessType(value) : TAccessType::atNo);
        }
}

// Writes the same sections and keys that DoLoad reads. Values clamped or replaced while loading
// are stored in their corrected form.
void TParadoxAccessLevelsSettings::DoSave()
{
    TMemIniFile ini(FileName());
    for (int level = 1; level <= 9; ++level)
        ini.WriteString(QStringLiteral("Level Names"), QStringLiteral("Level %1").arg(level), GetAccessLevelName(level));
    for (const TThresholdKey &k : kThresholdKeys) {
        const TAccess *area = GetArea(k.Area);
        ini.WriteInteger(QLatin1String(k.Section), QLatin1String(k.Key), k.ReadWrite ? area->GetReadWrite() : area->GetNoAccess());
    }
    for (int n = 1; n <= 3; ++n)
        for (const auto &[key, area] : kGuestKeys)
            ini.WriteInteger(guestSection(n), QLatin1String(key), int(GetGuest(n)->GetArea(area)));
    // Must come last, after all values have been set in the in-memory file.
    ini.UpdateFile();
}

// ---- the server flavour --------------------------------------------------------------------------

TSQLAccessLevelsSettings::TSQLAccessLevelsSettings() { Load(); }

// No keys, defaults or clamping appear in this flavour: the object itself is handed to
// TSettingsRow. DoSave passes the same class info, so the two calls should be changed together.
void TSQLAccessLevelsSettings::DoLoad() { TSettingsRow::Init(*this, TSettings::StaticClassInfo()); }

void TSQLAccessLevelsSettings::DoSave() { TSettingsRow::InternalUpdate(*this, TSettings::StaticClassInfo()); }

} // namespace kv
