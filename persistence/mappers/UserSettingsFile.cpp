/*
 * Translates a user's settings to and from INI text by means of one table of keys. Each entry ties
 * a section and key to a property path, a kind that governs conversion, and a default, so reading
 * and writing are loops over the same table. Paths are resolved by property name at run time,
 * which means a misspelt one is not caught when compiling. The tree texts are the exception to the
 * plain loop: their keys contain words of the running language, so the reader handles them
 * separately with an English fallback. A new setting normally needs just one more table entry.
 */
#include "persistence/mappers/UserSettingsFile.h"

#include "domain/users/UserLevelSettings.h"
#include "domain/users/UserSettings.h"
#include "domain/vocabulary/DomainEnums.h"
#include "platform/ini/IniFiles.h"
#include "platform/typinfo/TypInfo.h"

#include <QFileInfo>

#include <string_view>
#include <vector>

namespace kv {

namespace {

// How a key's text becomes a value.
enum class TKind {
    Int,      // decimal integer; another text reads as the default
    Bool,     // "1"/"0"; a non-zero integer is true
    Text,     // taken whole
    Char,     // first character; empty reads as the default character
    PgmChar,  // first character; empty keeps the current symbol
    KeepBool, // Boolean whose missing key keeps the current value
};

// One line of the file and the property behind it. Section and Key are the stored names, so
// changing either makes existing files read as if the key were missing.
struct TKey {
    QString Section;
    QString Key;
    QString Path; // published property path from TUserSettings, parts joined by "."
    TKind Kind;
    // The value of a missing integer or Boolean key; texts and symbols default to the values of new
    // settings (the running language's texts and symbols).
    int Default = 0;
};

// The object holding the last part of Path, and that part's name.
std::pair<TObject *, QString> resolve(TObject &Root, const QString &Path)
{
    // Splitting yields at least one part, so last() is valid even for a path without a dot such as
    // "AutoCreate", where the loop does not run and Root itself is the holder.
    const QStringList parts = Path.split(QLatin1Char('.'));
    TObject *obj = &Root;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        bool isLevel = false;
        // Only a part that is a number throughout counts as a level. In "LevelAccessList.5.Notes"
        // the first part fetches the collection by name, "5" finds the item of level type 5, and
        // "Notes" is returned as the name to read or set. Each part before the last must lead to
        // an existing object, as the result is used unchecked.
        const int level = parts[i].toInt(&isLevel);
        // A number names the item of a level type in a per-level collection.
        obj = isLevel ? static_cast<TUserCollection *>(obj)->Find(TLevelType(level))
                      : GetPropValue(*obj, parts[i]).value<TObject *>();
    }
    return {obj, parts.last()};
}

QVariant get(const TObject &Root, const QString &Path)
{
    // The cast only lets reading share resolve with set; nothing is changed through it.
    auto [obj, name] = resolve(const_cast<TObject &>(Root), Path);
    return GetPropValue(*obj, name);
}

void set(TObject &Root, const QString &Path, const QVariant &Value)
{
    auto [obj, name] = resolve(Root, Path);
    SetPropValue(*obj, name, Value);
}

// The level types whose tree texts the file keeps, with their English words.
const std::vector<std::pair<TLevelType, QString>> &treeLevels()
{
    // The order here is also the order in which the writer adds the tree keys.
    static const std::vector<std::pair<TLevelType, QString>> levels{
        {TLevelType::ltRegion, QStringLiteral("Region")},     {TLevelType::ltCustomer, QStringLiteral("Customer")},
        {TLevelType::ltBuilding, QStringLiteral("Building")}, {TLevelType::ltFloor, QStringLiteral("Floor")},
        {TLevelType::ltRoom, QStringLiteral("Room")}};
    return levels;
}

// The word of a level type in the running language ("Floor" always for floors).
QString levelWord(TLevelType Type, const QString &English)
{
    return Type == TLevelType::ltFloor ? English : LevelTypeToStr(Type);
}

// One entry of the tree texts: the key in the running language and its English form.
struct TTreeKey {
    TKey Key;
    // Used for reading only; the writer stores Key.Key, with the word of the running language.
    QString EnglishKey;
};

// Builds 30 entries, six for each of the five level types. The list is made anew on each call,
// unlike the two static tables it draws on, because levelWord depends on the running language;
// caching it would freeze the words of the first call.
std::vector<TTreeKey> treeKeys()
{
    // Pairs of key suffix and property name. For floors "s_Index" gives the key "Floors_Index" and
    // a path ending in ".Index", while "_Sort" gives "Floor_Sort" and ends in ".RegionSortType".
    static const std::vector<std::pair<QString, QString>> suffixes{
        {QStringLiteral("s_Index"), QStringLiteral("Index")},         {QStringLiteral("s_Number"), QStringLiteral("Number")},
        {QStringLiteral("s_Name"), QStringLiteral("Name")},           {QStringLiteral("s_ShortName"), QStringLiteral("ShortName")},
        {QStringLiteral("s_UniqueID"), QStringLiteral("UniqueID")},   {QStringLiteral("_Sort"), QStringLiteral("RegionSortType")}};
    std::vector<TTreeKey> keys;
    for (const auto &[type, english] : treeLevels()) {
        const QString word = levelWord(type, english);
        const QString item = QStringLiteral("LevelTreeSettingsList.%1.").arg(int(type));
        // The sort type is the one integer among the six, with default 0. Of the Booleans, Index
        // and Name start switched on and the other three switched off.
        for (const auto &[suffix, prop] : suffixes)
            keys.push_back({{QStringLiteral("TreeText"), word + suffix, item + prop,
                             prop == QLatin1String("RegionSortType") ? TKind::Int : TKind::Bool,
                             prop == QLatin1String("Index") || prop == QLatin1String("Name") ? 1 : 0},
                            english + suffix});
    }
    return keys;
}

std::vector<TKey> keysBefore() // "General" .. "Automation" (after the tree texts)
{
    using K = TKind;
    // The same key may occur in several sections: "Levels" appears in three of them with three
    // different properties, so a key identifies an entry only together with its section.
    return {
        {QStringLiteral("Behaviour"), QStringLiteral("Hint Wait"), QStringLiteral("Behaviour.HintWait"), K::Int, 5},
        {QStringLiteral("Behaviour"), QStringLiteral("Hint Show"), QStringLiteral("Behaviour.HintShow"), K::Int, 5},
        {QStringLiteral("Behaviour"), QStringLiteral("DB Update"), QStringLiteral("Behaviour.DBUpdate"), K::Int, 2},
        {QStringLiteral("Behaviour"), QStringLiteral("Hint In Listview"), QStringLiteral("Behaviour.HintInListView"), K::Bool, 1},
        {QStringLiteral("Automation"), QStringLiteral("Levels"), QStringLiteral("AutoCreate"), K::Bool, 0},
        {QStringLiteral("Automation, Delete"), QStringLiteral("Levels"), QStringLiteral("AcceptDelete"), K::Bool, 0},
        {QStringLiteral("Automation, Drag&Drop"), QStringLiteral("Levels"), QStringLiteral("AutoAcceptDragDropLevels"), K::Bool, 0},
        {QStringLiteral("Automation, Drag&Drop"), QStringLiteral("Departments"), QStringLiteral("AutoAcceptDragDropDepartments"), K::Bool, 0},
        {QStringLiteral("Automation, BasisModels"), QStringLiteral("Get Connected Methods"), QStringLiteral("AutoConnectObjectMethods"), K::Int, 0},
        {QStringLiteral("Warnings"), QStringLiteral("Customer Connections"), QStringLiteral("WarningsCustomerConnections"), K::Int, 0},
        {QStringLiteral("Automation"), QStringLiteral("AutomaticID"), QStringLiteral("AutomaticID"), K::Bool, 0},
        {QStringLiteral("Automation"), QStringLiteral("AutomaticIDSteps"), QStringLiteral("AutomaticIDSteps"), K::Int, 10},
        {QStringLiteral("Automation"), QStringLiteral("AutomaticDoorNo"), QStringLiteral("AutomaticDoorNo"), K::Bool, 0},
        {QStringLiteral("Automation"), QStringLiteral("AutomaticDoorNoSteps"), QStringLiteral("AutomaticDoorNoSteps"), K::Int, 10},
    };
}

// Builds the keys "Level 1" to "Level 15" for each section that covers the level. Four sections
// start at level 1 and three at level 5, which makes 4 x 15 + 3 x 11 = 93 keys.
std::vector<TKey> levelAccessKeys()
{
    // From is the lowest level number for which the section has a key.
    struct S { const char *Section; const char *Prop; int From; };
    static const S sections[] = {
        {"Level Access, On Creation", "UsedLevel", 1}, {"Visible Sec.info-Tab", "SecInfo", 5},
        {"Visible Floor info-Tab", "FloorInfo", 5},    {"Visible Serv. profile-Tab", "Service", 5},
        {"Visible Adresses-Tab", "Adress", 1},         {"Visible Contacts-Tab", "Contact", 1},
        {"Visible Notes-Tab", "Notes", 1}};
    std::vector<TKey> keys;
    // Levels form the outer loop, so level 1 adds four keys and level 5 adds seven. A missing key
    // defaults to 1, except under UsedLevel, where only levels 5, 8, 11 and 14 do and the others
    // default to 0.
    for (int n = 1; n <= 15; ++n)
        for (const S &s : sections)
            if (n >= s.From)
                keys.push_back({QString::fromLatin1(s.Section), QStringLiteral("Level %1").arg(n),
                                QStringLiteral("LevelAccessList.%1.%2").arg(n).arg(QLatin1String(s.Prop)), TKind::Bool,
                                s.From == 1 && s.Prop == std::string_view("UsedLevel")
                                    ? int(n == 5 || n == 8 || n == 11 || n == 14)
                                    : 1});
    return keys;
}

std::vector<TKey> keysAfter()
{
    using K = TKind;
    // Entries of kind KeepBool give no default because none is ever read for them: without a
    // usable key the current value stays.
    std::vector<TKey> k{
        {"Time format", "Cmin decimals", "TimeFormat.CminDecimals", K::Int, 0},
        {"Time format", "Hrs decimals", "TimeFormat.HrsDecimals", K::Int, 2},
        {"Time format", "Min decimals", "TimeFormat.MinDecimals", K::Int, 2},
        {"Time format", "FTE decimals", "TimeFormat.FTEDecimals", K::Int, 2},
        {"Time format", "Show zero hours", "TimeFormat.ShowZeroHours", K::Bool, 0},
        {"Time format", "Show seconds", "TimeFormat.ShowSeconds", K::Bool, 1},
        {"Time format", "Show null char", "TimeFormat.ShowNullChar", K::Bool, 1},
        {"SPECIALS", "Time Format", "TimeFormat.ShowAs", K::Int, 0},
        {"CAD", "Drawing Cursor", "CAD.DrawingCursor", K::Int, 0},
        {"CAD - Axis etc.", "Axis Show", "CAD.AxisShow", K::Bool, 1},
        {"CAD - Axis etc.", "Axis Color", "CAD.AxisColor", K::Int, 16711680},
        {"CAD - Axis etc.", "Grid Show", "CAD.GridShow", K::Bool, 1},
        {"CAD - Axis etc.", "Grid Color", "CAD.GridColor", K::Int, 14737632},
        {"CAD - Axis etc.", "Grid Style", "CAD.GridStyle", K::Int, 0},
        {"CAD - Axis etc.", "Grid Distance", "CAD.GridDistance", K::Int, 100},
        {"CAD - Axis etc.", "Guidelines Snap", "CAD.GuidelinesSnap", K::Bool, 0},
        {"CAD - Axis etc.", "Guidelines Show", "CAD.GuidelinesShow", K::Bool, 0},
        {"CAD - Axis etc.", "Guidelines Color", "CAD.GuidelinesColor", K::Int, 255},
        {"CAD - Axis etc.", "Guidelines Style", "CAD.GuidelinesStyle", K::Int, 2},
        {"CAD - Axis etc.", "Guidelines Distance", "CAD.GuidelinesDistance", K::Int, 12},
        {"CAD - Axis etc.", "Guidelines Invisibles", "CAD.GuidelinesInvisibles", K::Int, 0},
        {"CAD - Axis etc.", "PrintSections Show", "CAD.PrintSectionsShow", K::Bool, 0},
        {"CAD", "Show LevelType", "CAD.ShowLevelType", K::Int, 12},
        {"CAD", "One Drawing Per Level", "CAD.OneDrawing", K::Bool, 1},
        {"CAD", "Show SystemGrid Inactive", "CAD.SystemGridInactive", K::Bool, 1},
        {"CAD", "Show SystemGrid Unassigned", "CAD.SystemGridUnassigned", K::Bool, 1},
        {"CAD", "Show Grid Amount", "CAD.ShowGridAmount", K::Bool, 1},
        {"CAD", "Show Grid Area", "CAD.ShowGridArea", K::Bool, 0},
        {"CAD", "Darken Selection", "CAD.DarkenSelection", K::Bool, 1},
        {"CAD", "Show WP-Info On Specific", "CAD.ShowOnlyWPInfoInRelatedRoomsOnSpecificFiltering", K::Bool, 1},
        {"CAD", "SpecificRoomTextShow", "CAD.SpecificRoomTextShow", K::Int, 0},
        {"CAD", "ViewComments", "CAD.ViewComments", K::KeepBool},
        {"CAD", "ViewDXFs", "CAD.ViewDXFs", K::KeepBool},
        {"CAD", "ViewTexts", "CAD.ViewTexts", K::KeepBool},
        {"CAD", "ViewWeekplanning", "CAD.ViewWeekplanning", K::KeepBool},
        {"CAD", "ViewSymbols", "CAD.ViewSymbols", K::KeepBool},
    };
    // File key first, property name second. They differ where the key has a space or starts with a
    // digit, so "14 Days" under "Std Freq Symbols" leads to "FrequencyChar.E14Day".
    static const char *freq[][2] = {{"Period", "Period"},       {"Daily", "Daily"},         {"Weekly", "Weekly"},
                                    {"14 Days", "E14Day"},      {"Monthly", "Monthly"},     {"Yearly", "Yearly"},
                                    {"Trim", "Trim"},           {"Light", "Light"},         {"Thorough", "Thorough"},
                                    {"Periodic 1", "Periodic1"}, {"Periodic 2", "Periodic2"}, {"Spring", "Spring"}};
    // Each prefix ends in the dot that joins it to the property name. The twelve frequencies in
    // three sections give 36 keys; the symbols are cut to one character on reading, the two IDs
    // are taken whole.
    const std::pair<const char *, std::pair<const char *, TKind>> freqSections[] = {
        {"Std Freq Symbols", {"FrequencyChar.", K::Char}},
        {"Std Freq ShortID", {"FrequencyShortID.", K::Text}},
        {"Std Freq LongID", {"FrequencyLongID.", K::Text}}};
    for (const auto &[section, part] : freqSections)
        for (const auto &f : freq)
            k.push_back({section, f[0], QLatin1String(part.first) + QLatin1String(f[1]), part.second});
    // The suffix "_Char" belongs to the key alone: "Monthly_Char" leads to
    // "ProgramSymbols.Monthly".
    for (const char *p : {"Every2thDay", "Every2thPeriod", "Every3rdPeriod", "Every4thPeriod", "Monthly", "Times6AYear",
                          "Times4AYear", "Times3AYear", "Times2AYear", "Yearly"})
        k.push_back({"Std Pgm Symbols", QLatin1String(p) + QStringLiteral("_Char"),
                     QStringLiteral("ProgramSymbols.") + QLatin1String(p), K::PgmChar});
    // These keys end in "_Char" too but are of kind Text, so a symbol longer than one character
    // survives reading, and an empty one is stored as empty instead of keeping the current symbol.
    for (const char *p : {"NoInvNoFlo", "NoInvLtFlo", "NoInvThFlo", "LtInvNoFlo", "LtInvLtFlo", "LtInvThFlo",
                          "ThInvNoFlo", "ThInvLtFlo", "ThInvThFlo", "NoWork"})
        k.push_back({"Planning Symbols", QLatin1String(p) + QStringLiteral("_Char"),
                     QStringLiteral("PlanningSymbols.") + QLatin1String(p), K::Text});
    // Key and property names are not always alike: "Enter Time Format Decimals M2" goes to
    // DecimalsM2x. Check both columns when adding an entry.
    const std::vector<TKey> rest{
        {"Pictogram Colors", "NoCleaning", "PictoColor.NoCleaning", K::Int, 16777215},
        {"Pictogram Colors", "LtFlo", "PictoColor.LtFlo", K::Int, 65535},
        {"Pictogram Colors", "LtInv", "PictoColor.LtInv", K::Int, 65535},
        {"Pictogram Colors", "ThoFlo", "PictoColor.ThoFlo", K::Int, 255},
        {"Pictogram Colors", "ThoInv", "PictoColor.ThoInv", K::Int, 32768},
        {"TIPS", "Create Customer", "TipCreateCustomer", K::Bool, 1},
        {"TIPS", "Customer Option Factors", "TipCustomerOptionFactors", K::Bool, 1},
        {"Note & Log", "Date Mask", "NoteDateMask", K::Text},
        {"SPECIALS", "Show Details Object Relation", "ShowDetailsObjectRelation", K::Bool, 0},
        {"SPECIALS", "Level Icons", "LevelIconsVisible", K::Bool, 1},
        {"SPECIALS", "Info Icons", "InfoIconsVisible", K::Bool, 1},
        {"SPECIALS", "Workstate Icons", "WorkstateIconsVisible", K::Bool, 1},
        {"SPECIALS", "Workstate Overrool Info", "WorkstateOverroolInfo", K::Bool, 1},
        {"SPECIALS", "TabPos Data", "PageControlPos.Data", K::Int, 0},
        {"SPECIALS", "TabPos Properties", "PageControlPos.Properties", K::Int, 0},
        {"SPECIALS", "TabPos KeyFigures", "PageControlPos.KeyFigures", K::Int, 0},
        {"SPECIALS", "TabStyle Data", "PageControlStyle.Data", K::Int, 0},
        {"SPECIALS", "TabStyle Properties", "PageControlStyle.Properties", K::Int, 0},
        {"SPECIALS", "TabStyle KeyFigures", "PageControlStyle.KeyFigures", K::Int, 0},
        {"SPECIALS", "Database Path", "DatabasePath", K::Text},
        {"SPECIALS", "Enter Time Format", "EnterTimeFormat.EnterTimeAs", K::Int, 0},
        {"SPECIALS", "Enter Time Format Decimals Cmin", "EnterTimeFormat.DecimalsCmin", K::Int, 0},
        {"SPECIALS", "Enter Time Format Decimals Min", "EnterTimeFormat.DecimalsMin", K::Int, 3},
        {"SPECIALS", "Enter Time Format Decimals Sec", "EnterTimeFormat.DecimalsSec", K::Int, 0},
        {"SPECIALS", "Enter Time Format Decimals M2", "EnterTimeFormat.DecimalsM2x", K::Int, 0},
        {"SPECIALS", "Enter Time Format Decimals SqIn", "EnterTimeFormat.DecimalsSqIn", K::Int, 2},
        {"SPECIALS", "Enter Time Format Decimals SqFt", "EnterTimeFormat.DecimalsSqFt", K::Int, 2},
        {"SPECIALS", "Enter Time Format Decimals SqYd", "EnterTimeFormat.DecimalsSqYd", K::Int, 2},
    };
    k.insert(k.end(), rest.begin(), rest.end());
    // Here key and property share one name. The two unit choices default to 3 and 7, the seven
    // decimal counts to 2. Comparing through string_view compares the characters and not the
    // pointers.
    for (const char *p : {"EnterAreaAs", "EnterLengthAs", "DecimalsM2", "DecimalsSqIn", "DecimalsSqFt", "DecimalsSqYd",
                          "DecimalsMeters", "DecimalsFeet", "DecimalsYards"})
        k.push_back({"MeasurementFormat", p, QStringLiteral("MeasurementFormat.") + QLatin1String(p), K::Int,
                     p == std::string_view("EnterAreaAs") ? 3 : p == std::string_view("EnterLengthAs") ? 7 : 2});
    struct TFormatKind { const char *Name; int UnitType; };
    struct TFormatField { const char *Name; int Default; };
    // Three kinds with eight fields each give 24 keys. A field default of -1 is a marker, not a
    // value: it is replaced by the UnitType of the kind, so "Areabased - ObjUnitType" defaults to
    // 1 and "Perimeterbased - ObjUnitType" to 4, whereas "Areabased - TimeUnit" keeps its own 2.
    for (const TFormatKind kind : {TFormatKind{"Itembased", 0}, {"Areabased", 1}, {"Perimeterbased", 4}})
        for (const TFormatField field : {TFormatField{"TimeUnit", 2}, {"ObjUnitType", -1}, {"MultiplyUnit", 0},
                                         {"DecimalsCmin", 0}, {"DecimalsSec", 0}, {"DecimalsMin", 2}, {"DecimalsHour", 2},
                                         {"DecimalsProductionRate", 0}})
            k.push_back({"ObjectTimeFormat", QLatin1String(kind.Name) + QStringLiteral(" - ") + QLatin1String(field.Name),
                         QStringLiteral("ObjectTimeFormat.%1Format.%2").arg(QLatin1String(kind.Name), QLatin1String(field.Name)),
                         K::Int, field.Default < 0 ? kind.UnitType : field.Default});
    return k;
}

// The counterpart of assign: what is produced here must be text that assign accepts for the same
// kind. Booleans become "1" or "0" because words such as "true" would not parse as a number there.
QString textOf(const QVariant &Value, TKind Kind)
{
    switch (Kind) {
    case TKind::Bool:
    case TKind::KeepBool: return Value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case TKind::Int: return QString::number(Value.toLongLong());
    default: return Value.toString();
    }
}

// Reads one key (Text: its value, present: whether the file has it) into Settings.
void assign(TUserSettings &Settings, const TUserSettings &Fresh, const TKey &Key, const QString &Text, bool Present)
{
    bool ok = false;
    // Parsed once for all kinds, though only the numeric ones use it. Blanks around the number are
    // ignored; empty text, letters or a number beyond the range of int leave ok false, which
    // counts like a missing key.
    const int number = Text.trimmed().toInt(&ok);
    switch (Key.Kind) {
    case TKind::Int: set(Settings, Key.Path, Present && ok ? number : Key.Default); break;
    case TKind::Bool: set(Settings, Key.Path, Present && ok ? number != 0 : Key.Default != 0); break;
    // With no else branch, an absent or unreadable key leaves the property as the caller passed it
    // in, so the result depends on the earlier state of Settings.
    case TKind::KeepBool:
        if (Present && ok)
            set(Settings, Key.Path, number != 0);
        break;
    // A key that is present but empty sets an empty text; only a missing key brings in the text of
    // new settings.
    case TKind::Text: set(Settings, Key.Path, Present ? Text : get(Fresh, Key.Path).toString()); break;
    case TKind::Char:
        set(Settings, Key.Path, Present && !Text.isEmpty() ? Text.left(1) : get(Fresh, Key.Path).toString());
        break;
    // Missing and empty differ here: a missing key restores the symbol of new settings, an empty
    // one changes nothing. For Char both give the symbol of new settings.
    case TKind::PgmChar:
        if (!Present)
            set(Settings, Key.Path, get(Fresh, Key.Path).toString());
        else if (!Text.isEmpty())
            set(Settings, Key.Path, Text.left(1));
        break;
    }
}

// Gives the table in file order: the error colour, the tree texts if wanted, then the three
// remaining groups. The reader leaves the tree texts out because a plain TKey cannot carry their
// English form.
std::vector<TKey> keysOfFile(bool WithTree)
{
    std::vector<TKey> keys{{QStringLiteral("General"), QStringLiteral("Color - Error"), QStringLiteral("ColorError"), TKind::Int, 255}};
    if (WithTree)
        for (const TTreeKey &t : treeKeys())
            keys.push_back(t.Key);
    for (auto part : {keysBefore(), levelAccessKeys(), keysAfter()})
        keys.insert(keys.end(), part.begin(), part.end());
    return keys;
}

QString withSeparator(const QString &Path)
{
    // An empty path stays empty; adding a slash would turn a relative file name into one at the
    // root. Either kind of slash counts as a separator, so "data" becomes "data/" while "data/" is
    // unchanged.
    if (Path.isEmpty() || Path.endsWith(QLatin1Char('/')) || Path.endsWith(QLatin1Char('\\')))
        return Path;
    return Path + QLatin1Char('/');
}

} // namespace

QString TUserSettingsFile::GetFileName(const QString &UserPath, std::int32_t UserNumber)
{
    // The number is inserted as it stands: user 7 has "User7.INI", and the user numbered -1 has
    // "User-1.INI", which is a different file from "UserStandard.INI".
    return withSeparator(UserPath) + QStringLiteral("User%1.INI").arg(UserNumber);
}

QString TUserSettingsFile::GetStandardFileName(const QString &UserPath)
{
    return withSeparator(UserPath) + QStringLiteral("UserStandard.INI");
}

void TUserSettingsFile::ReadSettings(const QString &UserPath, std::int32_t UserNumber, TUserSettings &Settings)
{
    QString fileName = GetFileName(UserPath, UserNumber);
    // The choice is made for the whole file, not key by key: once a user has a file, keys missing
    // from it take their defaults and not the values of the standard file.
    if (!QFileInfo::exists(fileName))
        fileName = GetStandardFileName(UserPath);
    const TMemIniFile ini(fileName);
    // Supplies the defaults of texts and symbols, for which the table has no value of its own.
    const TUserSettings fresh;
    // Reads one key. The key with the running language's word wins when both forms are in the
    // file; the fallback is tried only if that one is missing. Presence is then tested again for
    // the key finally chosen, because assign treats a missing key and an empty value differently.
    const auto one = [&](const TKey &Key, const QString &Fallback) {
        QString key = Key.Key;
        if (!ini.ValueExists(Key.Section, key) && !Fallback.isEmpty())
            key = Fallback; // a file written in English keeps the English level words
        const bool present = ini.ValueExists(Key.Section, key);
        assign(Settings, fresh, Key, present ? ini.ReadString(Key.Section, key, QString()) : QString(), present);
    };
    for (const TKey &k : keysOfFile(false)) {
        one(k, {});
        // This key occurs once in the table, so the tree texts are read exactly once, at the same
        // place where the writer puts them.
        if (k.Key == QLatin1String("Color - Error"))
            for (const TTreeKey &t : treeKeys())
                one(t.Key, t.EnglishKey);
    }
    // No key in the table carries this property, so without this line an object that is filled
    // again would keep its previous value.
    Settings.GetCAD()->SetGridSnap(false);
}

void TUserSettingsFile::WriteSettings(const QString &UserPath, std::int32_t UserNumber, const TUserSettings &Settings)
{
    // Always the user's own file, even if the settings were read from the standard one. After the
    // first successful write that file exists, and ReadSettings no longer turns to the standard
    // file for this user.
    TMemIniFile ini(GetFileName(UserPath, UserNumber));
    // Every key is written, including those that equal their defaults, so a later change of a
    // default in the table does not affect users who already have a file.
    for (const TKey &k : keysOfFile(true))
        ini.WriteString(k.Section, k.Key, textOf(get(Settings, k.Path), k.Kind));
    // The loop above changes only the copy in memory; without this call nothing would reach the
    // disk.
    ini.UpdateFile();
}

} // namespace kv
