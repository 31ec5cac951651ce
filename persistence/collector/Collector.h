#pragma once
// The collector: the one hub through which the programs and every library they load reach the
// persistence layer. It logs on to the user database, switches the customer database, logs off,
// turns the changes of other users into reloads and observer notifications, and reads and writes
// the workstation's and the user's registry values.
//
// Ownership: TCollectorFactory owns the single collector until FreeCollector (also run when the
// persistence library is unloaded). The collector owns the data interface (from log-on to log-off),
// the mapper list (from the first log-on to log-off) and the observer registry; it owns no observer.

#include "persistence/collector/ICollector.h"
#include "persistence/collector/ObserverList.h"

#include <functional>
#include <memory>

namespace kv {

class TBaseList;
class TProxyList;
class TPDInterface;
class TObserverBase;

struct TPgLogin;
class IDataSelection;

// Makes the back end of a connection type (the caller owns it); nullptr when there is none.
using TDataInterfaceFactory = std::function<std::unique_ptr<TDataInterface>(TConnectionType)>;
// Asks how to log in to the server of the user database (the log-in dialog); true for OK, with
// the log-in filled from the collector's values.
using TSQLServerLogon = std::function<bool(ICollector &, TPgLogin &)>;
// Asks for one text (caption, prompt, value in and out); false for Cancel.
using TTextQuery = std::function<bool(const QString &, const QString &, QString &)>;

class TCollectorFactory {
public:
    TCollectorFactory() = delete;
    // The single collector, made on the first call. Callers never free it.
    static ICollector *GetCollector();
    // The collector when one exists; nullptr otherwise (makes none).
    static ICollector *Existing();
    // Logs off and frees the collector; the next GetCollector makes a new one. Errors are ignored.
    static void FreeCollector();
};

// The machine value under the base key that limits how many sessions may work on one customer
// database at a time; DefaultMaxConcurrentUsers when missing, 1 when it cannot be read.
inline const QString MaxConcurrentUsersValue = QStringLiteral("Maximum Concurrent Users");
inline constexpr int DefaultMaxConcurrentUsers = 5;

class TCollector final : public ICollector {
public:
    // Reads the connection type and handles the one-shot "CreateURLLinks" request.
    TCollector();
    // Logs off; errors are ignored.
    ~TCollector();
    TCollector(const TCollector &) = delete;
    TCollector &operator=(const TCollector &) = delete;

    // How log-on makes the data interface; empty: TDataInterface::CreateDataInterface.
    static void SetDataInterfaceFactory(TDataInterfaceFactory Factory);
    // The server flavour's windows: how a log-on to a server asks for the log-in (none: every
    // log-on is cancelled) and the box that asks for a server or database name (none: Cancel).
    static void SetSQLServerLogon(TSQLServerLogon Logon);
    static void SetTextQuery(TTextQuery Query);
    static const TTextQuery &TextQuery();

    bool ObserverAfterPaste(QObject *Control, TObject *Obj) override;
    bool BeginTransaction() override;
    bool IsConnected() override;
    bool ObserverCanPaste(QObject *Control, TObject *Data, bool Flag, TProxyObject *Mapper) override;
    bool OpenDataDatabase(const QString &Path) override;
    bool ObserverCopy(QObject *Control, TObject *Obj) override;
    bool ObserverCut(QObject *Control, TObject *Obj) override;
    bool ObserverDelete(QObject *Control, TObject *Obj) override;
    const TClassInfo *ObserverGetClass(QObject *Control, const TClassInfo *DomainClass) override;
    TConnectionType GetConnectionType() override;
    QString GetDataPath() override;
    bool GetInTransaction() override;
    TBaseObject *ObserverGetOwner(QObject *Control) override;
    QString GetUserPath() override;
    bool ObserverExists(QObject *Control) override;
    QString GetUserDirectory() override;
    bool GetAccessServerOptions() override;
    bool GetAccessDatabaseOptions() override;
    bool GetAccessDatabaseLookup() override;
    bool GetAccessServerExplorer() override;
    int GetSQLServerAuthenticationType() override;
    void SetSQLServerAuthenticationType(int Value) override;
    QString GetSQLServerLoginName() override;
    void SetSQLServerLoginName(const QString &Name) override;
    QString GetSQLServerPassword() override;
    void SetSQLServerPassword(const QString &Password) override;
    bool GetSQLServerSavePassword() override;
    void SetSQLServerSavePassword(bool Value) override;
    QString GetSessionText() override;
    void SetSessionText(const QString &Text) override;
    QString GetURLUpdates() override;
    QString GetURLUpdateStates() override;
    QString GetURLUsers() override;
    QString GetURLCustomers() override;
    QString GetURLBuildings() override;
    QString GetURLFloors() override;
    QString GetURLRooms() override;
    QString GetURLDrawings() override;
    QString GetURLBasisModels() override;
    QString GetURLUpdatesFieldDefs() override;
    QString GetURLUpdateStatesFieldDefs() override;
    QString GetURLUsersFieldDefs() override;
    QString GetURLCustomersFieldDefs() override;
    QString GetURLBuildingsFieldDefs() override;
    QString GetURLFloorsFieldDefs() override;
    QString GetURLRoomsFieldDefs() override;
    QString GetURLDrawingsFieldDefs() override;
    QString GetURLBasisModelsFieldDefs() override;
    QString GetExternalImportURL(std::uint8_t TableKind) override;
    QString GetExternalImportFieldDefs(std::uint8_t TableKind) override;
    bool GetImportViaURLs(bool WriteWhenMissing) override;
    QString GetLastUsedSectionName() override;
    void SetLastUsedSectionName(const QString &Value) override;
    bool GetShowHiddenDirectories() override;
    void SetShowHiddenDirectories(bool Value) override;
    bool GetShowExportFileLocation() override;
    void SetShowExportFileLocation(bool Value) override;
    bool GetDeveloperFunctionsType1() override;
    bool GetDeveloperFunctionsType2() override;
    bool GetDeveloperFunctionsType3() override;
    bool GetDeveloperFunctionsType4() override;
    bool GetDeveloperFunctionsType5() override;
    int GetPatternListDockPosition() override;
    void SetPatternListDockPosition(int Value) override;
    QString GetSystemSettingsFilePath() override;
    void SetSystemSettingsFilePath(const QString &Path) override;
    QString GetUserTemplateFolder() override;
    QString GetUserTemplateLanguageFolder() override;
    bool GetAutomaticLogIn() override;
    int GetAutomaticLogInUserID() override;
    QString GetAutomaticLogInPassword() override;
    void SetAutomaticLogIn(bool Value) override;
    void SetAutomaticLogInUserID(int Value) override;
    void SetAutomaticLogInPassword(const QString &Value) override;
    bool GetReportToLog() override;
    void SetReportToLog(bool Value) override;
    bool GetWindowCleaningFirstPriority() override;
    void SetWindowCleaningFirstPriority(bool Value) override;
    bool GetNoAutomaticRecalculation() override;
    bool GetNoNetRequest() override;
    void SetNoAutomaticRecalculation(bool Value) override;
    int GetBackupSetsUsed() override;
    void SetBackupSetsUsed(int Value) override;
    bool GetNoBlendInAndOut() override;
    void SetNoBlendInAndOut(bool Value) override;
    QString GetQuickSearch(int Index) override;
    void SetQuickSearch(int Index, const QString &Text) override;
    bool QuickSearchExists(int Index) override;
    QString GetInspectionPropertySelection(int Index) override;
    void SetInspectionPropertySelection(int Index, const QString &Text) override;
    QStringList GetInspectionPropertySelectionList(int Index) override;
    void SetInspectionPropertySelectionList(int Index, const QStringList &List) override;
    bool InspectionPropertySelectionExists(int Index) override;
    int GetInspectionPropertyPage() override;
    void SetInspectionPropertyPage(int Value) override;
    QStringList GetQuickAccessSymbols() override;
    void SetQuickAccessSymbols(const QStringList &List) override;
    QString GetAlternativeCopyrightText() override;
    void SetAlternativeCopyrightText(const QString &Value) override;
    bool GetAlternativePropertyHeader() override;
    void SetAlternativePropertyHeader(bool Value) override;
    int GetPDFResolution() override;
    void SetPDFResolution(int Value) override;
    bool GetPDFCompression() override;
    void SetPDFCompression(bool Value) override;
    bool GetPDFAutomaticOverwrite() override;
    void SetPDFAutomaticOverwrite(bool Value) override;
    bool GetPDFMakeCopyToDB() override;
    void SetPDFMakeCopyToDB(bool Value) override;
    QString GetPDFDestinationPath() override;
    void SetPDFDestinationPath(const QString &Value) override;
    bool GetPDFInCustomerDocsFolder() override;
    void SetPDFInCustomerDocsFolder(bool Value) override;
    bool GetPDFManualFilenameEdit() override;
    void SetPDFManualFilenameEdit(bool Value) override;
    bool GetPDFDefaultPermissionPrintable() override;
    bool GetPDFDefaultPermissionModify() override;
    bool GetPDFDefaultPermissionCopy() override;
    void SetPDFDefaultPermissionPrintable(bool Value) override;
    void SetPDFDefaultPermissionModify(bool Value) override;
    void SetPDFDefaultPermissionCopy(bool Value) override;
    bool GetPDFDefaultUseDateID() override;
    void SetPDFDefaultUseDateID(bool Value) override;
    bool GetPDFDefaultUseUniqueDateID() override;
    void SetPDFDefaultUseUniqueDateID(bool Value) override;
    bool GetPDFDefaultUseCustomerID() override;
    void SetPDFDefaultUseCustomerID(bool Value) override;
    bool GetPDFDefaultUseCustomerName() override;
    void SetPDFDefaultUseCustomerName(bool Value) override;
    bool GetPDFDefaultUseBuildingID() override;
    void SetPDFDefaultUseBuildingID(bool Value) override;
    bool GetPDFDefaultUseBuildingName() override;
    void SetPDFDefaultUseBuildingName(bool Value) override;
    bool GetPDFDefaultUseFloorID() override;
    void SetPDFDefaultUseFloorID(bool Value) override;
    bool GetPDFDefaultUseFloorName() override;
    void SetPDFDefaultUseFloorName(bool Value) override;
    bool GetPDFDefaultUseGridTypeName() override;
    void SetPDFDefaultUseGridTypeName(bool Value) override;
    bool GetPDFDefaultUseSectionName() override;
    void SetPDFDefaultUseSectionName(bool Value) override;
    bool GetPDFDefaultUseSpecificText() override;
    void SetPDFDefaultUseSpecificText(bool Value) override;
    QString GetPDFDefaultPriorText() override;
    void SetPDFDefaultPriorText(const QString &Value) override;
    QString GetPDFDefaultAfterText() override;
    void SetPDFDefaultAfterText(const QString &Value) override;
    int GetUnitSystem() override;
    void SetUnitSystem(int Value) override;
    double GetFTEHours() override;
    void SetFTEHours(double Value) override;
    int GetCostsDecimals() override;
    void SetCostsDecimals(int Value) override;
    QString GetFolderRef01() override;
    void SetFolderRef01(const QString &Value) override;
    QString GetFolderRef02() override;
    void SetFolderRef02(const QString &Value) override;
    QString GetFolderRef03() override;
    void SetFolderRef03(const QString &Value) override;
    QString GetFolderRef04() override;
    void SetFolderRef04(const QString &Value) override;
    QString GetFolderRef05() override;
    void SetFolderRef05(const QString &Value) override;
    QString GetFolderRef06() override;
    void SetFolderRef06(const QString &Value) override;
    QString GetFolderRef07() override;
    void SetFolderRef07(const QString &Value) override;
    QString GetFolderRef08() override;
    void SetFolderRef08(const QString &Value) override;
    QString GetFolderRef09() override;
    void SetFolderRef09(const QString &Value) override;
    QString GetFolderRef10() override;
    void SetFolderRef10(const QString &Value) override;
    QString GetFolderRef11() override;
    void SetFolderRef11(const QString &Value) override;
    QString GetFolderRef12() override;
    void SetFolderRef12(const QString &Value) override;
    QString GetFolderRef13() override;
    void SetFolderRef13(const QString &Value) override;
    QString GetFolderRef14() override;
    void SetFolderRef14(const QString &Value) override;
    QString GetFolderRef15() override;
    void SetFolderRef15(const QString &Value) override;
    QString GetFolderRef16() override;
    void SetFolderRef16(const QString &Value) override;
    QString GetFolderRef17() override;
    void SetFolderRef17(const QString &Value) override;
    QString GetFolderRef18() override;
    void SetFolderRef18(const QString &Value) override;
    QString GetFolderRef19() override;
    void SetFolderRef19(const QString &Value) override;
    QString GetFolderRef20() override;
    void SetFolderRef20(const QString &Value) override;
    QString ExpandFolderRefs(const QString &Path) override;
    QString CollapseDatabaseFolderRefs(const QString &Path, const QString &Previous) override;
    int GetKeepInspectionFilesBackupInDays() override;
    void SetKeepInspectionFilesBackupInDays(int Value) override;
    int GetKeepInspectionFilesBackupInMonths() override;
    void SetKeepInspectionFilesBackupInMonths(int Value) override;
    int GetKeepInspectionFilesBackupInSeconds() override;
    void SetKeepInspectionFilesBackupInSeconds(int Value) override;
    bool GetCalculateWorkAreaRegardlessOfTime() override;
    bool ObserverUndo(QObject *Control, TObject *Data, bool Flag) override;
    void BeginAutoUpdate() override;
    bool SelectUserDatabase() override;
    void CreateDatabase(const QString &Name, TDatabaseType Kind, TDBInfo *Info) override;
    bool CopyFilesFromSource(const QString &Source, const QString &Dest) override;
    void EndAutoUpdate() override;
    void EndTransaction() override;
    void EndTransactions() override;
    void ExtractTranslateFile(QStringList &List) override;
    void ObserverGetSelected(QObject *Control, std::vector<TObject *> *List) override;
    void LogOff() override;
    void LogOn(int UserID) override;
    void ApplyUserBehaviour() override;
    void NotifyObservers(TBaseObject *Obj, TUpdateType Kind) override;
    void RefreshSynchronization() override;
    void RegisterObserver(TObserverBase *Observer) override;
    void RepairDB(TDatabaseType Kind) override;
    QString GetDBVersionNo(TConnectionType ConnectionType) override;
    bool VersionVerify(TDatabaseType Kind) override;
    void ResetProblemDomain(bool All) override;
    void SetUserDirectory(const QString &Path) override;
    void SetDataPath(const QString &Path) override;
    void ObserverSetSelected(QObject *Control, std::vector<TObject *> *List) override;
    void EnableNotify() override;
    void DisableNotify() override;
    void PauseSynchronization() override;
    IChangeManager *ResumeSynchronization(bool Reset) override;
    bool GetSynchronizationPaused() override;
    bool GetApplyingRemoteChange() override { return m_applyingRemoteChange > 0; }
    void UnregisterObserver(TObserverBase *Observer) override;
    void FlushUpdates() override;
    void VerifyDatabase(TDatabaseType Kind, TDBConnection *Connection, const TVerifyProgress &OnProgress) override;
    QString GetGridSystemTemplateFile() override;
    QString GetDefaultFontTemplateFile() override;
    QString GetRoomTextTemplateFile() override;
    QString GetSectionLayoutTemplateFile() override;
    QString GetShortPathName(const QString &LongPath) override;

    // ---- handlers of the data interface's events ----
    void AfterConnect(TObject *Sender);
    void BeforeDisconnect(TObject *Sender);
    // True when at least one observer watches the class.
    bool HasObservers(const QString &ClassName) const;
    // A change made by another user: reload and notify. OID -1 reports a failed exchange whose error
    // text ClassName carries.
    void RemoteChange(int OID, const QString &ClassName, TUpdateType Kind);

    TProxyList *GetMapperList() const { return m_proxyList.get(); }
    TDataInterface *GetDataInterface() const { return m_dataInterface.get(); }

private:
    void CreateDataInterface();
    void wireEvents(TDataInterface &DataInterface);
    // The selection registered for the connection type; on the server without one, the input boxes.
    std::unique_ptr<IDataSelection> createSelection();
    QString SelectDataDatabase();
    TBaseObject *CreateRemoteInstance(TProxyObject &Mapper, int OID);
    TBaseList *FindOwnerList(TBaseObject &Owner, const TBaseObject &Obj) const;
    // The synchronisation interval of step "open a customer database": DBUpdate x 1123 ms or 0.
    int SynchronizationInterval() const;
    bool hasActiveUser() const;
    void terminateApplication();
    // The folder a folder-reference token stands for.
    QString folderOfToken(const QString &Token);
    IChangeManager *changeManager() const;

    TObserverList m_observers;
    TPDInterface *m_problemDomain = nullptr;
    bool m_notifyEnabled = true;
    std::unique_ptr<TDataInterface> m_dataInterface;
    // Declared after the data interface: freed before it at destruction.
    std::unique_ptr<TProxyList> m_proxyList;
    bool m_synchronizationFailureReported = false;
    // Depth of RemoteChange calls (an observer's reaction may pass through it again).
    int m_applyingRemoteChange = 0;
    TConnectionType m_connectionType = TConnectionType::ctParadox;
    QString m_systemSettingsFolder;
    QString m_userTemplateFolder;
    QString m_sessionText;
};

} // namespace kv
