// The collector's registry values: per workstation, per user and the installation's policies.
#include "persistence/collector/Collector.h"

#include "domain/vocabulary/StateEnums.h"
#include "persistence/collector/CollectorRegistry.h"
#include "persistence/collector/FolderRefs.h"
#include "persistence/libraries/DllInterface.h"
#include "persistence/settings/DecryptEncrypt.h"
#include "persistence/settings/SecretKeys.h"

#include <QDir>
#include <QFileInfo>

namespace kv {

namespace {

QString joinPath(const QString &folder, const QString &name)
{
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

const QString kReportToLog = QStringLiteral("Report to LOG");
const QString kQuickSearch = QStringLiteral("Quick Search ");
const QString kInspectionSelection = QStringLiteral("Inspection Property Selection ");

} // namespace

// ---- the workstation ------------------------------------------------------------------------------

QString TCollector::GetUserDirectory()
{
    const QString name = m_connectionType == TConnectionType::ctSQLServer ? QStringLiteral("MachineName")
                                                                           : QStringLiteral("UserDirectory");
    return TCollectorRegistry::ReadString({regkeys::Base, name, TRegLookup::rlUserThenMachine});
}

void TCollector::SetUserDirectory(const QString &Path)
{
    const QString name = m_connectionType == TConnectionType::ctSQLServer ? QStringLiteral("MachineName")
                                                                           : QStringLiteral("UserDirectory");
    // A user who chose a folder of their own keeps it; otherwise the workstation's value changes.
    const bool own = !TCollectorRegistry::ReadString({regkeys::Base, name, TRegLookup::rlUser}).isEmpty();
    const bool machine = !own && TCollectorRegistry::MachineKeyWritable(regkeys::Base);
    TCollectorRegistry::WriteString(regkeys::Base, name, Path, machine);
}

bool TCollector::GetAccessServerOptions()
{
    return TCollectorRegistry::ReadBool({regkeys::Base, QStringLiteral("AccessServerOptions"), TRegLookup::rlMachine},
                                        false);
}

bool TCollector::GetAccessDatabaseOptions()
{
    return TCollectorRegistry::ReadBool(
        {regkeys::Base, QStringLiteral("AccessDatabaseOptions"), TRegLookup::rlMachine}, false);
}

bool TCollector::GetAccessDatabaseLookup()
{
    return TCollectorRegistry::ReadBool({regkeys::Base, QStringLiteral("AccessDatabaseLookup"), TRegLookup::rlMachine},
                                        false);
}

bool TCollector::GetAccessServerExplorer()
{
    return TCollectorRegistry::ReadBool({regkeys::Base, QStringLiteral("AccessServerExplorer"), TRegLookup::rlMachine},
                                        false);
}

int TCollector::GetSQLServerAuthenticationType()
{
    return TCollectorRegistry::ReadInteger(
        {regkeys::Base, QStringLiteral("SQLServerAuthenticationType"), TRegLookup::rlMachine, true}, 1);
}

void TCollector::SetSQLServerAuthenticationType(int Value)
{
    TCollectorRegistry::WriteInteger(regkeys::Base, QStringLiteral("SQLServerAuthenticationType"), Value, true);
}

// The remembered server password is enciphered under the installation's 4-digit key (values made by
// earlier versions under the standard key still read); the automatic log-in password is kept marked
// under the same key. Without the key nothing is remembered and nothing is ever written in clear.
QString TCollector::GetSQLServerPassword()
{
    const QString stored = TCollectorRegistry::ReadString(
        {regkeys::Base, QStringLiteral("SQLServerPassword"), TRegLookup::rlUser, true});
    const QString key = TSecretKeys::StoredSecretKey();
    if (stored.isEmpty() || key.isEmpty())
        return {};
    return TEncryption::Decryption(stored, key);
}

void TCollector::SetSQLServerPassword(const QString &Password)
{
    const QString key = TSecretKeys::StoredSecretKey();
    if (key.isEmpty()) {
        TCollectorRegistry::Delete(regkeys::Base, QStringLiteral("SQLServerPassword"));
        return;
    }
    TCollectorRegistry::WriteString(regkeys::Base, QStringLiteral("SQLServerPassword"),
                                    TEncryption::Encrypt(Password, key));
}

QString TCollector::GetAutomaticLogInPassword()
{
    const QString stored =
        TCollectorRegistry::ReadString({regkeys::Policy, QStringLiteral("Automatic Log-In Password"), TRegLookup::rlUser});
    return TSecretKeys::DecodeMarked(stored, TSecretKeys::StoredSecretKey());
}

void TCollector::SetAutomaticLogInPassword(const QString &Value)
{
    const QString stored = TSecretKeys::EncodeMarked(Value, TSecretKeys::StoredSecretKey());
    if (stored.isEmpty()) {
        TCollectorRegistry::Delete(regkeys::Policy, QStringLiteral("Automatic Log-In Password"));
        return;
    }
    TCollectorRegistry::WriteString(regkeys::Policy, QStringLiteral("Automatic Log-In Password"), stored);
}

// ---- external import -----------------------------------------------------------------------------------

namespace {
// The value name of an import-table number; empty for a number without table.
QString importTableName(std::uint8_t TableKind)
{
    switch (TableKind) {
    case 1: return QStringLiteral("URLUpdates");
    case 2: return QStringLiteral("URLUpdateStates");
    case 5: return QStringLiteral("URLBasisModels");
    case 6: return QStringLiteral("URLCustomers");
    case 7: return QStringLiteral("URLUsers");
    case 8: return QStringLiteral("URLBuildings");
    case 9: return QStringLiteral("URLFloors");
    case 10: return QStringLiteral("URLRooms");
    case 11: return QStringLiteral("URLDrawings");
    default: return {};
    }
}
} // namespace

QString TCollector::GetExternalImportURL(std::uint8_t TableKind)
{
    const QString name = importTableName(TableKind);
    if (name.isEmpty())
        return {};
    return TCollectorRegistry::ReadString({regkeys::ExternalImport, name, TRegLookup::rlUser, true});
}

QString TCollector::GetExternalImportFieldDefs(std::uint8_t TableKind)
{
    const QString name = importTableName(TableKind);
    if (name.isEmpty())
        return {};
    return TCollectorRegistry::ReadString(
        {regkeys::ExternalImport, name + QStringLiteral(" FieldDefs"), TRegLookup::rlUser, true});
}

bool TCollector::GetImportViaURLs(bool WriteWhenMissing)
{
    return TCollectorRegistry::ReadBool(
        {regkeys::ExternalImport, QStringLiteral("ImportViaURLs"), TRegLookup::rlUser, WriteWhenMissing}, false);
}

// ---- folders --------------------------------------------------------------------------------------------

QString TCollector::GetSystemSettingsFilePath()
{
    if (m_systemSettingsFolder.isEmpty()) {
        m_systemSettingsFolder = TCollectorRegistry::ReadString(
            {regkeys::Settings, QStringLiteral("System Settings FilePath"), TRegLookup::rlUserThenMachine});
        if (m_systemSettingsFolder.isEmpty())
            m_systemSettingsFolder = ProgramFolder();
    }
    return m_systemSettingsFolder;
}

void TCollector::SetSystemSettingsFilePath(const QString &Path)
{
    TCollectorRegistry::WriteString(regkeys::Settings, QStringLiteral("System Settings FilePath"), Path);
}

QString TCollector::GetUserTemplateFolder()
{
    if (m_userTemplateFolder.isEmpty()) {
        m_userTemplateFolder = joinPath(GetSystemSettingsFilePath(), QStringLiteral("UserTemplate"));
        if (!QFileInfo(m_userTemplateFolder).isDir())
            m_userTemplateFolder = joinPath(ProgramFolder(), QStringLiteral("UserTemplate"));
    }
    return m_userTemplateFolder;
}

QString TCollector::GetUserTemplateLanguageFolder() { return joinPath(GetUserTemplateFolder(), GetLanguageSubDir()); }

QString TCollector::GetGridSystemTemplateFile()
{
    return joinPath(GetUserTemplateLanguageFolder(), QStringLiteral("GridSystem.csi"));
}

QString TCollector::GetDefaultFontTemplateFile()
{
    return joinPath(GetUserTemplateLanguageFolder(), QStringLiteral("DefaultFont.csi"));
}

QString TCollector::GetRoomTextTemplateFile()
{
    return joinPath(GetUserTemplateLanguageFolder(), QStringLiteral("RoomText.csi"));
}

QString TCollector::GetSectionLayoutTemplateFile()
{
    return joinPath(GetUserTemplateLanguageFolder(), QStringLiteral("SectionLayout.csi"));
}

QString TCollector::folderOfToken(const QString &Token)
{
    if (Token.startsWith(QLatin1String("[FolderRef")) && Token.size() == 13)
        return TCollectorRegistry::ReadString({regkeys::Settings, Token});
    if (Token.contains(QLatin1String("CustomerDB")))
        return GetDataPath();
    return GetUserPath();
}

QString TCollector::ExpandFolderRefs(const QString &Path)
{
    return kv::ExpandFolderRefs(Path, [this](const QString &Token) { return folderOfToken(Token); });
}

QString TCollector::CollapseDatabaseFolderRefs(const QString &Path, const QString &Previous)
{
    return kv::CollapseDatabaseFolderRefs(Path, Previous, [this](const QString &Token) { return folderOfToken(Token); });
}

// ---- values with rules of their own ---------------------------------------------------------------------

bool TCollector::GetReportToLog()
{
    const bool stored = TCollectorRegistry::ReadBool({regkeys::KVSettings, kReportToLog}, true);
    // Only a stored False is kept: True is the default and leaves no value behind.
    if (stored && TCollectorRegistry::Exists(regkeys::KVSettings, kReportToLog))
        TCollectorRegistry::Delete(regkeys::KVSettings, kReportToLog);
    return stored;
}

void TCollector::SetReportToLog(bool Value)
{
    if (Value)
        TCollectorRegistry::Delete(regkeys::KVSettings, kReportToLog);
    else
        TCollectorRegistry::WriteBool(regkeys::KVSettings, kReportToLog, false);
}

QString TCollector::GetQuickSearch(int Index)
{
    return TCollectorRegistry::ReadString({regkeys::Settings, kQuickSearch + QString::number(Index)});
}

void TCollector::SetQuickSearch(int Index, const QString &Text)
{
    TCollectorRegistry::WriteString(regkeys::Settings, kQuickSearch + QString::number(Index), Text);
}

bool TCollector::QuickSearchExists(int Index)
{
    return TCollectorRegistry::Exists(regkeys::Settings, kQuickSearch + QString::number(Index));
}

QString TCollector::GetInspectionPropertySelection(int Index)
{
    return TCollectorRegistry::ReadString({regkeys::Settings, kInspectionSelection + QString::number(Index)});
}

void TCollector::SetInspectionPropertySelection(int Index, const QString &Text)
{
    TCollectorRegistry::WriteString(regkeys::Settings, kInspectionSelection + QString::number(Index), Text);
}

QStringList TCollector::GetInspectionPropertySelectionList(int Index)
{
    return TCollectorRegistry::ReadList({regkeys::Settings, kInspectionSelection + QString::number(Index)});
}

void TCollector::SetInspectionPropertySelectionList(int Index, const QStringList &List)
{
    TCollectorRegistry::WriteList(regkeys::Settings, kInspectionSelection + QString::number(Index), List);
}

bool TCollector::InspectionPropertySelectionExists(int Index)
{
    return TCollectorRegistry::Exists(regkeys::Settings, kInspectionSelection + QString::number(Index));
}

// ---- plain values ------------------------------------------------------------------------------------

QString TCollector::GetSQLServerLoginName()
{
    return TCollectorRegistry::ReadString({regkeys::Base, QStringLiteral("SQLServerLoginName"), TRegLookup::rlUser, true}, QString());
}

void TCollector::SetSQLServerLoginName(const QString &Value)
{
    TCollectorRegistry::WriteString(regkeys::Base, QStringLiteral("SQLServerLoginName"), Value);
}

bool TCollector::GetSQLServerSavePassword()
{
    return TCollectorRegistry::ReadBool({regkeys::Base, QStringLiteral("SQLServerSavePassword"), TRegLookup::rlUser, true}, false);
}

void TCollector::SetSQLServerSavePassword(bool Value)
{
    TCollectorRegistry::WriteBool(regkeys::Base, QStringLiteral("SQLServerSavePassword"), Value);
}

QString TCollector::GetURLUpdates()
{
    return TCollectorRegistry::ReadString({regkeys::ExternalImport, QStringLiteral("URLUpdates"), TRegLookup::rlUser, true}, QString());
}

QString TCollector::GetURLUpdateStates()
{
    return TCollectorRegistry::ReadString({regkeys::ExternalImport, QStringLiteral("URLUpdateStates"), TRegLookup::rlUser, true}, QString());
}

QString TCollector::GetURLUsers()
{
    return TCollectorRegistry::ReadString({regkeys::ExternalImport, QStringLiteral("URLUsers"), TRegLookup::rlUser, true}, QString());
}

QString TCollector::GetURLCustomers()
{
    return TCollectorRegistry::ReadString({regkeys::ExternalImport, QStringLiteral("URLCustomers"), TRegLookup::rlUser, true}, QString());
}

QString TCollector::GetURLBuildings()
{
    return TCollectorRegistry::ReadString({regkeys::ExternalImport, QStringLiteral("URLBuildings"), TRegLookup::rlUser, true}, QString());
}

QString TCollector::GetURLFloors()
{
    return TCollectorRegistry::ReadString({regkeys::ExternalImport, QStringLiteral("URLFloors"), TRegLookup::rlUser, true}, QString());
}

QString TCollector::GetURLRooms()
{
    return TCollectorRegistry::ReadString({regkeys::ExternalImport, QStringLiteral("URLRooms"), TRegLookup::rlUser, true}, QString());
}

QString TCollector::GetURLDrawings()
{
    return TCollectorRegistry::ReadString({regkeys::ExternalImport, QStringLiteral("URLDrawings"), TRegLookup::rlUser, true}, QString());
}

QString TCollector::GetURLBasisModels()
{
    return TCollectorRegistry::ReadString({regkeys::ExternalImport, QStringLiteral("URLBasisModels"), TRegLookup::rlUser, true}, QString());
}

QString TCollector::GetURLUpdatesFieldDefs()
{
    return TCollectorRegistry::ReadString({regkeys::ExternalImport, QStringLiteral("URLUpdates FieldDefs"), TRegLookup::rlUser, true}, QString());
}

QString TCollector::GetURLUpdateStatesFieldDefs()
{
    return TCollectorRegistry::ReadString({regkeys::ExternalImport, QStringLiteral("URLUpdateStates FieldDefs"), TRegLookup::rlUser, true}, QString());
}

QString TCollector::GetURLUsersFieldDefs()
{
    return TCollectorRegistry::ReadString({regkeys::ExternalImport, QStringLiteral("URLUsers FieldDefs"), TRegLookup::rlUser, true}, QString());
}

QString TCollector::GetURLCustomersFieldDefs()
{
    return TCollectorRegistry::ReadString({regkeys::ExternalImport, QStringLiteral("URLCustomers FieldDefs"), TRegLookup::rlUser, true}, QString());
}

QString TCollector::GetURLBuildingsFieldDefs()
{
    return TCollectorRegistry::ReadString({regkeys::ExternalImport, QStringLiteral("URLBuildings FieldDefs"), TRegLookup::rlUser, true}, QString());
}

QString TCollector::GetURLFloorsFieldDefs()
{
    return TCollectorRegistry::ReadString({regkeys::ExternalImport, QStringLiteral("URLFloors FieldDefs"), TRegLookup::rlUser, true}, QString());
}

QString TCollector::GetURLRoomsFieldDefs()
{
    return TCollectorRegistry::ReadString({regkeys::ExternalImport, QStringLiteral("URLRooms FieldDefs"), TRegLookup::rlUser, true}, QString());
}

QString TCollector::GetURLDrawingsFieldDefs()
{
    return TCollectorRegistry::ReadString({regkeys::ExternalImport, QStringLiteral("URLDrawings FieldDefs"), TRegLookup::rlUser, true}, QString());
}

QString TCollector::GetURLBasisModelsFieldDefs()
{
    return TCollectorRegistry::ReadString({regkeys::ExternalImport, QStringLiteral("URLBasisModels FieldDefs"), TRegLookup::rlUser, true}, QString());
}

QString TCollector::GetLastUsedSectionName()
{
    return TCollectorRegistry::ReadString({regkeys::Settings, QStringLiteral("Last Used Section Name"), TRegLookup::rlUser, true}, QString());
}

void TCollector::SetLastUsedSectionName(const QString &Value)
{
    TCollectorRegistry::WriteString(regkeys::Settings, QStringLiteral("Last Used Section Name"), Value);
}

bool TCollector::GetShowHiddenDirectories()
{
    return TCollectorRegistry::ReadBool({regkeys::Settings, QStringLiteral("Show Hidden Directories")}, false);
}

void TCollector::SetShowHiddenDirectories(bool Value)
{
    TCollectorRegistry::WriteBool(regkeys::Settings, QStringLiteral("Show Hidden Directories"), Value);
}

bool TCollector::GetShowExportFileLocation()
{
    return TCollectorRegistry::ReadBool({regkeys::Settings, QStringLiteral("Show Export File Location"), TRegLookup::rlUser, true}, false);
}

void TCollector::SetShowExportFileLocation(bool Value)
{
    TCollectorRegistry::WriteBool(regkeys::Settings, QStringLiteral("Show Export File Location"), Value);
}

bool TCollector::GetDeveloperFunctionsType1()
{
    return TCollectorRegistry::ReadBool({regkeys::Settings, QStringLiteral("Developer Functions Type 1")}, false);
}

bool TCollector::GetDeveloperFunctionsType2()
{
    return TCollectorRegistry::ReadBool({regkeys::Settings, QStringLiteral("Developer Functions Type 2")}, false);
}

bool TCollector::GetDeveloperFunctionsType3()
{
    return TCollectorRegistry::ReadBool({regkeys::Settings, QStringLiteral("Developer Functions Type 3")}, false);
}

bool TCollector::GetDeveloperFunctionsType4()
{
    return TCollectorRegistry::ReadBool({regkeys::Settings, QStringLiteral("Developer Functions Type 4")}, false);
}

bool TCollector::GetDeveloperFunctionsType5()
{
    return TCollectorRegistry::ReadBool({regkeys::Settings, QStringLiteral("Developer Functions Type 5")}, false);
}

int TCollector::GetPatternListDockPosition()
{
    return TCollectorRegistry::ReadInteger({regkeys::Settings, QStringLiteral("Pattern List Dock Position")}, 0);
}

void TCollector::SetPatternListDockPosition(int Value)
{
    TCollectorRegistry::WriteInteger(regkeys::Settings, QStringLiteral("Pattern List Dock Position"), Value);
}

bool TCollector::GetAutomaticLogIn()
{
    return TCollectorRegistry::ReadBool({regkeys::Policy, QStringLiteral("Automatic Log-In"), TRegLookup::rlUser, true}, false);
}

void TCollector::SetAutomaticLogIn(bool Value)
{
    TCollectorRegistry::WriteBool(regkeys::Policy, QStringLiteral("Automatic Log-In"), Value);
}

int TCollector::GetAutomaticLogInUserID()
{
    return TCollectorRegistry::ReadInteger({regkeys::Policy, QStringLiteral("Automatic Log-In User ID"), TRegLookup::rlUser, true}, 0);
}

void TCollector::SetAutomaticLogInUserID(int Value)
{
    TCollectorRegistry::WriteInteger(regkeys::Policy, QStringLiteral("Automatic Log-In User ID"), Value);
}

bool TCollector::GetWindowCleaningFirstPriority()
{
    return TCollectorRegistry::ReadBool({regkeys::Policy, QStringLiteral("Window Cleaning First Priority"), TRegLookup::rlUser, true}, false);
}

void TCollector::SetWindowCleaningFirstPriority(bool Value)
{
    TCollectorRegistry::WriteBool(regkeys::Policy, QStringLiteral("Window Cleaning First Priority"), Value);
}

bool TCollector::GetNoAutomaticRecalculation()
{
    return TCollectorRegistry::ReadBool({regkeys::Policy, QStringLiteral("No Automatic Recalculation"), TRegLookup::rlUser, true}, false);
}

void TCollector::SetNoAutomaticRecalculation(bool Value)
{
    TCollectorRegistry::WriteBool(regkeys::Policy, QStringLiteral("No Automatic Recalculation"), Value);
}

bool TCollector::GetNoNetRequest()
{
    return TCollectorRegistry::ReadBool({regkeys::Policy, QStringLiteral("No Net Request"), TRegLookup::rlUser, true}, false);
}

int TCollector::GetBackupSetsUsed()
{
    return TCollectorRegistry::ReadInteger({regkeys::Policy, QStringLiteral("Backup Sets Used"), TRegLookup::rlUser, true}, 3);
}

void TCollector::SetBackupSetsUsed(int Value)
{
    TCollectorRegistry::WriteInteger(regkeys::Policy, QStringLiteral("Backup Sets Used"), Value);
}

bool TCollector::GetNoBlendInAndOut()
{
    return TCollectorRegistry::ReadBool({regkeys::Policy, QStringLiteral("No Blend In And Out")}, false);
}

void TCollector::SetNoBlendInAndOut(bool Value)
{
    TCollectorRegistry::WriteBool(regkeys::Policy, QStringLiteral("No Blend In And Out"), Value);
}

int TCollector::GetInspectionPropertyPage()
{
    return TCollectorRegistry::ReadInteger({regkeys::Settings, QStringLiteral("Inspection Property Page")}, 1);
}

void TCollector::SetInspectionPropertyPage(int Value)
{
    TCollectorRegistry::WriteInteger(regkeys::Settings, QStringLiteral("Inspection Property Page"), Value);
}

QStringList TCollector::GetQuickAccessSymbols()
{
    return TCollectorRegistry::ReadList({regkeys::Settings, QStringLiteral("Quick Access Symbols")});
}

void TCollector::SetQuickAccessSymbols(const QStringList &List)
{
    TCollectorRegistry::WriteList(regkeys::Settings, QStringLiteral("Quick Access Symbols"), List);
}

QString TCollector::GetAlternativeCopyrightText()
{
    return TCollectorRegistry::ReadString({regkeys::Settings, QStringLiteral("Alternative Copyright Text")}, QString());
}

void TCollector::SetAlternativeCopyrightText(const QString &Value)
{
    TCollectorRegistry::WriteString(regkeys::Settings, QStringLiteral("Alternative Copyright Text"), Value);
}

bool TCollector::GetAlternativePropertyHeader()
{
    return TCollectorRegistry::ReadBool({regkeys::Settings, QStringLiteral("Alternative Property Header")}, false);
}

void TCollector::SetAlternativePropertyHeader(bool Value)
{
    TCollectorRegistry::WriteBool(regkeys::Settings, QStringLiteral("Alternative Property Header"), Value);
}

int TCollector::GetPDFResolution()
{
    return TCollectorRegistry::ReadInteger({regkeys::Settings, QStringLiteral("PDF Resolution")}, 300);
}

void TCollector::SetPDFResolution(int Value)
{
    TCollectorRegistry::WriteInteger(regkeys::Settings, QStringLiteral("PDF Resolution"), Value);
}

bool TCollector::GetPDFCompression()
{
    return TCollectorRegistry::ReadBool({regkeys::Settings, QStringLiteral("PDF Compression")}, false);
}

void TCollector::SetPDFCompression(bool Value)
{
    TCollectorRegistry::WriteBool(regkeys::Settings, QStringLiteral("PDF Compression"), Value);
}

bool TCollector::GetPDFAutomaticOverwrite()
{
    return TCollectorRegistry::ReadBool({regkeys::Settings, QStringLiteral("PDF Automatic Overwrite")}, false);
}

void TCollector::SetPDFAutomaticOverwrite(bool Value)
{
    TCollectorRegistry::WriteBool(regkeys::Settings, QStringLiteral("PDF Automatic Overwrite"), Value);
}

bool TCollector::GetPDFMakeCopyToDB()
{
    return TCollectorRegistry::ReadBool({regkeys::Settings, QStringLiteral("PDF Make Copy To DB")}, false);
}

void TCollector::SetPDFMakeCopyToDB(bool Value)
{
    TCollectorRegistry::WriteBool(regkeys::Settings, QStringLiteral("PDF Make Copy To DB"), Value);
}

QString TCollector::GetPDFDestinationPath()
{
    return TCollectorRegistry::ReadString({regkeys::Settings, QStringLiteral("PDF Destination Path")}, QString());
}

void TCollector::SetPDFDestinationPath(const QString &Value)
{
    TCollectorRegistry::WriteString(regkeys::Settings, QStringLiteral("PDF Destination Path"), Value);
}

bool TCollector::GetPDFInCustomerDocsFolder()
{
    return TCollectorRegistry::ReadBool({regkeys::Settings, QStringLiteral("PDF In Customer Docs Folder")}, false);
}

void TCollector::SetPDFInCustomerDocsFolder(bool Value)
{
    TCollectorRegistry::WriteBool(regkeys::Settings, QStringLiteral("PDF In Customer Docs Folder"), Value);
}

bool TCollector::GetPDFManualFilenameEdit()
{
    return TCollectorRegistry::ReadBool({regkeys::Settings, QStringLiteral("PDF Manual Filename Edit")}, false);
}

void TCollector::SetPDFManualFilenameEdit(bool Value)
{
    TCollectorRegistry::WriteBool(regkeys::Settings, QStringLiteral("PDF Manual Filename Edit"), Value);
}

bool TCollector::GetPDFDefaultPermissionPrintable()
{
    return TCollectorRegistry::ReadBool({regkeys::Settings, QStringLiteral("PDF Default Permission Printable")}, true);
}

void TCollector::SetPDFDefaultPermissionPrintable(bool Value)
{
    TCollectorRegistry::WriteBool(regkeys::Settings, QStringLiteral("PDF Default Permission Printable"), Value);
}

bool TCollector::GetPDFDefaultPermissionModify()
{
    return TCollectorRegistry::ReadBool({regkeys::Settings, QStringLiteral("PDF Default Permission Modify")}, true);
}

void TCollector::SetPDFDefaultPermissionModify(bool Value)
{
    TCollectorRegistry::WriteBool(regkeys::Settings, QStringLiteral("PDF Default Permission Modify"), Value);
}

bool TCollector::GetPDFDefaultPermissionCopy()
{
    return TCollectorRegistry::ReadBool({regkeys::Settings, QStringLiteral("PDF Default Permission Copy")}, true);
}

void TCollector::SetPDFDefaultPermissionCopy(bool Value)
{
    TCollectorRegistry::WriteBool(regkeys::Settings, QStringLiteral("PDF Default Permission Copy"), Value);
}

bool TCollector::GetPDFDefaultUseDateID()
{
    return TCollectorRegistry::ReadBool({regkeys::Settings, QStringLiteral("PDF Default Use Date ID")}, false);
}

void TCollector::SetPDFDefaultUseDateID(bool Value)
{
    TCollectorRegistry::WriteBool(regkeys::Settings, QStringLiteral("PDF Default Use Date ID"), Value);
}

bool TCollector::GetPDFDefaultUseUniqueDateID()
{
    return TCollectorRegistry::ReadBool({regkeys::Settings, QStringLiteral("PDF Default Use UniqueDate ID")}, false);
}

void TCollector::SetPDFDefaultUseUniqueDateID(bool Value)
{
    TCollectorRegistry::WriteBool(regkeys::Settings, QStringLiteral("PDF Default Use UniqueDate ID"), Value);
}

bool TCollector::GetPDFDefaultUseCustomerID()
{
    return TCollectorRegistry::ReadBool({regkeys::Settings, QStringLiteral("PDF Default Use Customer ID")}, false);
}

void TCollector::SetPDFDefaultUseCustomerID(bool Value)
{
    TCollectorRegistry::WriteBool(regkeys::Settings, QStringLiteral("PDF Default Use Customer ID"), Value);
}

bool TCollector::GetPDFDefaultUseCustomerName()
{
    return TCollectorRegistry::ReadBool({regkeys::Settings, QStringLiteral("PDF Default Use Customer Name")}, false);
}

void TCollector::SetPDFDefaultUseCustomerName(bool Value)
{
    TCollectorRegistry::WriteBool(regkeys::Settings, QStringLiteral("PDF Default Use Customer Name"), Value);
}

bool TCollector::GetPDFDefaultUseBuildingID()
{
    return TCollectorRegistry::ReadBool({regkeys::Settings, QStringLiteral("PDF Default Use Building ID")}, false);
}

void TCollector::SetPDFDefaultUseBuildingID(bool Value)
{
    TCollectorRegistry::WriteBool(regkeys::Settings, QStringLiteral("PDF Default Use Building ID"), Value);
}

bool TCollector::GetPDFDefaultUseBuildingName()
{
    return TCollectorRegistry::ReadBool({regkeys::Settings, QStringLiteral("PDF Default Use Building Name")}, false);
}

void TCollector::SetPDFDefaultUseBuildingName(bool Value)
{
    TCollectorRegistry::WriteBool(regkeys::Settings, QStringLiteral("PDF Default Use Building Name"), Value);
}

bool TCollector::GetPDFDefaultUseFloorID()
{
    return TCollectorRegistry::ReadBool({regkeys::Settings, QStringLiteral("PDF Default Use Floor ID")}, false);
}

void TCollector::SetPDFDefaultUseFloorID(bool Value)
{
    TCollectorRegistry::WriteBool(regkeys::Settings, QStringLiteral("PDF Default Use Floor ID"), Value);
}

bool TCollector::GetPDFDefaultUseFloorName()
{
    return TCollectorRegistry::ReadBool({regkeys::Settings, QStringLiteral("PDF Default Use Floor Name")}, false);
}

void TCollector::SetPDFDefaultUseFloorName(bool Value)
{
    TCollectorRegistry::WriteBool(regkeys::Settings, QStringLiteral("PDF Default Use Floor Name"), Value);
}

bool TCollector::GetPDFDefaultUseGridTypeName()
{
    return TCollectorRegistry::ReadBool({regkeys::Settings, QStringLiteral("PDF Default Use GridType Name")}, false);
}

void TCollector::SetPDFDefaultUseGridTypeName(bool Value)
{
    TCollectorRegistry::WriteBool(regkeys::Settings, QStringLiteral("PDF Default Use GridType Name"), Value);
}

bool TCollector::GetPDFDefaultUseSectionName()
{
    return TCollectorRegistry::ReadBool({regkeys::Settings, QStringLiteral("PDF Default Use Section Name")}, false);
}

void TCollector::SetPDFDefaultUseSectionName(bool Value)
{
    TCollectorRegistry::WriteBool(regkeys::Settings, QStringLiteral("PDF Default Use Section Name"), Value);
}

bool TCollector::GetPDFDefaultUseSpecificText()
{
    return TCollectorRegistry::ReadBool({regkeys::Settings, QStringLiteral("PDF Default Use Specific Text")}, false);
}

void TCollector::SetPDFDefaultUseSpecificText(bool Value)
{
    TCollectorRegistry::WriteBool(regkeys::Settings, QStringLiteral("PDF Default Use Specific Text"), Value);
}

QString TCollector::GetPDFDefaultPriorText()
{
    return TCollectorRegistry::ReadString({regkeys::Settings, QStringLiteral("PDF Default Prior Text")}, QString());
}

void TCollector::SetPDFDefaultPriorText(const QString &Value)
{
    TCollectorRegistry::WriteString(regkeys::Settings, QStringLiteral("PDF Default Prior Text"), Value);
}

QString TCollector::GetPDFDefaultAfterText()
{
    return TCollectorRegistry::ReadString({regkeys::Settings, QStringLiteral("PDF Default After Text")}, QString());
}

void TCollector::SetPDFDefaultAfterText(const QString &Value)
{
    TCollectorRegistry::WriteString(regkeys::Settings, QStringLiteral("PDF Default After Text"), Value);
}

int TCollector::GetUnitSystem()
{
    return TCollectorRegistry::ReadInteger({regkeys::Settings, QStringLiteral("Unit System")}, 0);
}

void TCollector::SetUnitSystem(int Value)
{
    TCollectorRegistry::WriteInteger(regkeys::Settings, QStringLiteral("Unit System"), Value);
}

double TCollector::GetFTEHours()
{
    return TCollectorRegistry::ReadFloat({regkeys::Settings, QStringLiteral("FTE Hours")}, 0.0);
}

void TCollector::SetFTEHours(double Value)
{
    TCollectorRegistry::WriteFloat(regkeys::Settings, QStringLiteral("FTE Hours"), Value);
}

int TCollector::GetCostsDecimals()
{
    return TCollectorRegistry::ReadInteger({regkeys::Settings, QStringLiteral("Costs Decimals")}, 2);
}

void TCollector::SetCostsDecimals(int Value)
{
    TCollectorRegistry::WriteInteger(regkeys::Settings, QStringLiteral("Costs Decimals"), Value);
}

QString TCollector::GetFolderRef01()
{
    return TCollectorRegistry::ReadString({regkeys::Settings, QStringLiteral("[FolderRef01]")}, QString());
}

void TCollector::SetFolderRef01(const QString &Value)
{
    TCollectorRegistry::WriteString(regkeys::Settings, QStringLiteral("[FolderRef01]"), Value);
}

QString TCollector::GetFolderRef02()
{
    return TCollectorRegistry::ReadString({regkeys::Settings, QStringLiteral("[FolderRef02]")}, QString());
}

void TCollector::SetFolderRef02(const QString &Value)
{
    TCollectorRegistry::WriteString(regkeys::Settings, QStringLiteral("[FolderRef02]"), Value);
}

QString TCollector::GetFolderRef03()
{
    return TCollectorRegistry::ReadString({regkeys::Settings, QStringLiteral("[FolderRef03]")}, QString());
}

void TCollector::SetFolderRef03(const QString &Value)
{
    TCollectorRegistry::WriteString(regkeys::Settings, QStringLiteral("[FolderRef03]"), Value);
}

QString TCollector::GetFolderRef04()
{
    return TCollectorRegistry::ReadString({regkeys::Settings, QStringLiteral("[FolderRef04]")}, QString());
}

void TCollector::SetFolderRef04(const QString &Value)
{
    TCollectorRegistry::WriteString(regkeys::Settings, QStringLiteral("[FolderRef04]"), Value);
}

QString TCollector::GetFolderRef05()
{
    return TCollectorRegistry::ReadString({regkeys::Settings, QStringLiteral("[FolderRef05]")}, QString());
}

void TCollector::SetFolderRef05(const QString &Value)
{
    TCollectorRegistry::WriteString(regkeys::Settings, QStringLiteral("[FolderRef05]"), Value);
}

QString TCollector::GetFolderRef06()
{
    return TCollectorRegistry::ReadString({regkeys::Settings, QStringLiteral("[FolderRef06]")}, QString());
}

void TCollector::SetFolderRef06(const QString &Value)
{
    TCollectorRegistry::WriteString(regkeys::Settings, QStringLiteral("[FolderRef06]"), Value);
}

QString TCollector::GetFolderRef07()
{
    return TCollectorRegistry::ReadString({regkeys::Settings, QStringLiteral("[FolderRef07]")}, QString());
}

void TCollector::SetFolderRef07(const QString &Value)
{
    TCollectorRegistry::WriteString(regkeys::Settings, QStringLiteral("[FolderRef07]"), Value);
}

QString TCollector::GetFolderRef08()
{
    return TCollectorRegistry::ReadString({regkeys::Settings, QStringLiteral("[FolderRef08]")}, QString());
}

void TCollector::SetFolderRef08(const QString &Value)
{
    TCollectorRegistry::WriteString(regkeys::Settings, QStringLiteral("[FolderRef08]"), Value);
}

QString TCollector::GetFolderRef09()
{
    return TCollectorRegistry::ReadString({regkeys::Settings, QStringLiteral("[FolderRef09]")}, QString());
}

void TCollector::SetFolderRef09(const QString &Value)
{
    TCollectorRegistry::WriteString(regkeys::Settings, QStringLiteral("[FolderRef09]"), Value);
}

QString TCollector::GetFolderRef10()
{
    return TCollectorRegistry::ReadString({regkeys::Settings, QStringLiteral("[FolderRef10]")}, QString());
}

void TCollector::SetFolderRef10(const QString &Value)
{
    TCollectorRegistry::WriteString(regkeys::Settings, QStringLiteral("[FolderRef10]"), Value);
}

QString TCollector::GetFolderRef11()
{
    return TCollectorRegistry::ReadString({regkeys::Settings, QStringLiteral("[FolderRef11]")}, QString());
}

void TCollector::SetFolderRef11(const QString &Value)
{
    TCollectorRegistry::WriteString(regkeys::Settings, QStringLiteral("[FolderRef11]"), Value);
}

QString TCollector::GetFolderRef12()
{
    return TCollectorRegistry::ReadString({regkeys::Settings, QStringLiteral("[FolderRef12]")}, QString());
}

void TCollector::SetFolderRef12(const QString &Value)
{
    TCollectorRegistry::WriteString(regkeys::Settings, QStringLiteral("[FolderRef12]"), Value);
}

QString TCollector::GetFolderRef13()
{
    return TCollectorRegistry::ReadString({regkeys::Settings, QStringLiteral("[FolderRef13]")}, QString());
}

void TCollector::SetFolderRef13(const QString &Value)
{
    TCollectorRegistry::WriteString(regkeys::Settings, QStringLiteral("[FolderRef13]"), Value);
}

QString TCollector::GetFolderRef14()
{
    return TCollectorRegistry::ReadString({regkeys::Settings, QStringLiteral("[FolderRef14]")}, QString());
}

void TCollector::SetFolderRef14(const QString &Value)
{
    TCollectorRegistry::WriteString(regkeys::Settings, QStringLiteral("[FolderRef14]"), Value);
}

QString TCollector::GetFolderRef15()
{
    return TCollectorRegistry::ReadString({regkeys::Settings, QStringLiteral("[FolderRef15]")}, QString());
}

void TCollector::SetFolderRef15(const QString &Value)
{
    TCollectorRegistry::WriteString(regkeys::Settings, QStringLiteral("[FolderRef15]"), Value);
}

QString TCollector::GetFolderRef16()
{
    return TCollectorRegistry::ReadString({regkeys::Settings, QStringLiteral("[FolderRef16]")}, QString());
}

void TCollector::SetFolderRef16(const QString &Value)
{
    TCollectorRegistry::WriteString(regkeys::Settings, QStringLiteral("[FolderRef16]"), Value);
}

QString TCollector::GetFolderRef17()
{
    return TCollectorRegistry::ReadString({regkeys::Settings, QStringLiteral("[FolderRef17]")}, QString());
}

void TCollector::SetFolderRef17(const QString &Value)
{
    TCollectorRegistry::WriteString(regkeys::Settings, QStringLiteral("[FolderRef17]"), Value);
}

QString TCollector::GetFolderRef18()
{
    return TCollectorRegistry::ReadString({regkeys::Settings, QStringLiteral("[FolderRef18]")}, QString());
}

void TCollector::SetFolderRef18(const QString &Value)
{
    TCollectorRegistry::WriteString(regkeys::Settings, QStringLiteral("[FolderRef18]"), Value);
}

QString TCollector::GetFolderRef19()
{
    return TCollectorRegistry::ReadString({regkeys::Settings, QStringLiteral("[FolderRef19]")}, QString());
}

void TCollector::SetFolderRef19(const QString &Value)
{
    TCollectorRegistry::WriteString(regkeys::Settings, QStringLiteral("[FolderRef19]"), Value);
}

QString TCollector::GetFolderRef20()
{
    return TCollectorRegistry::ReadString({regkeys::Settings, QStringLiteral("[FolderRef20]")}, QString());
}

void TCollector::SetFolderRef20(const QString &Value)
{
    TCollectorRegistry::WriteString(regkeys::Settings, QStringLiteral("[FolderRef20]"), Value);
}

int TCollector::GetKeepInspectionFilesBackupInDays()
{
    return TCollectorRegistry::ReadInteger({regkeys::Policy, QStringLiteral("Keep Inspection Files Backup In Days")}, 0);
}

void TCollector::SetKeepInspectionFilesBackupInDays(int Value)
{
    TCollectorRegistry::WriteInteger(regkeys::Policy, QStringLiteral("Keep Inspection Files Backup In Days"), Value);
}

int TCollector::GetKeepInspectionFilesBackupInMonths()
{
    return TCollectorRegistry::ReadInteger({regkeys::Policy, QStringLiteral("Keep Inspection Files Backup In Months"), TRegLookup::rlUser, true}, 0);
}

void TCollector::SetKeepInspectionFilesBackupInMonths(int Value)
{
    TCollectorRegistry::WriteInteger(regkeys::Policy, QStringLiteral("Keep Inspection Files Backup In Months"), Value);
}

int TCollector::GetKeepInspectionFilesBackupInSeconds()
{
    return TCollectorRegistry::ReadInteger({regkeys::Policy, QStringLiteral("Keep Inspection Files Backup In Seconds")}, 0);
}

void TCollector::SetKeepInspectionFilesBackupInSeconds(int Value)
{
    TCollectorRegistry::WriteInteger(regkeys::Policy, QStringLiteral("Keep Inspection Files Backup In Seconds"), Value);
}

bool TCollector::GetCalculateWorkAreaRegardlessOfTime()
{
    return TCollectorRegistry::ReadBool({regkeys::Policy, QStringLiteral("Calculate WorkArea Regardless Of Time"), TRegLookup::rlUser, true}, false);
}

} // namespace kv
