#pragma once
// The one door of the programs and of every library they load to the persistence layer: log-on
// and databases, transactions, synchronisation with other users, observers, and the settings of
// the workstation and the user in the registry. Callers built apart from the persistence library
// hold it from TCollectorFactory::GetCollector and never free it; the operations keep their
// numbered order, which is the contract with those callers.

#include "domain/vocabulary/StateEnums.h"
#include "persistence/data/DataManagerBase.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace kv {

class TBaseObject;
struct TClassInfo;
class TDBInfo;
class TObject;
class TObserverBase;
class TProxyObject;

class ICollector {
public:
    // 1. The AfterPaste operation of the observer bound to Control; False when there is none.
    virtual bool ObserverAfterPaste(QObject *Control, TObject *Obj) = 0;
    // 2. Starts a transaction of the mapper list unless one is open; True when it started one.
    virtual bool BeginTransaction() = 0;
    // 3. True while a data interface exists.
    virtual bool IsConnected() = 0;
    // 4. The CanPaste answer of the observer bound to Control for the mapper's domain class; True when there is none.
    virtual bool ObserverCanPaste(QObject *Control, TObject *Data, bool Flag, TProxyObject *Mapper) = 0;
    // 5. Opens a customer database.
    virtual bool OpenDataDatabase(const QString &Path) = 0;
    // 6. The Copy operation of the observer bound to Control; False when there is none.
    virtual bool ObserverCopy(QObject *Control, TObject *Obj) = 0;
    // 7. The Cut operation of that observer; False when there is none.
    virtual bool ObserverCut(QObject *Control, TObject *Obj) = 0;
    // 8. The Delete operation of that observer; False when there is none.
    virtual bool ObserverDelete(QObject *Control, TObject *Obj) = 0;
    // 9. The GetClass answer of the observer bound to Control (and, when DomainClass is given, registered for it); nullptr when there is none.
    virtual const TClassInfo *ObserverGetClass(QObject *Control, const TClassInfo *DomainClass) = 0;
    // 10. Connection type read at creation.
    virtual TConnectionType GetConnectionType() = 0;
    // 11. Customer database path of the data interface; empty without one.
    virtual QString GetDataPath() = 0;
    // 12. The mapper list is inside a transaction.
    virtual bool GetInTransaction() = 0;
    // 13. The GetOwner answer of the observer bound to Control; nullptr when there is none.
    virtual TBaseObject *ObserverGetOwner(QObject *Control) = 0;
    // 14. User database path of the data interface; empty without one.
    virtual QString GetUserPath() = 0;
    // 15. An observer is bound to Control.
    virtual bool ObserverExists(QObject *Control) = 0;
    // 16. "UserDirectory" (Paradox) or "MachineName" (SQL Server) of the base key.
    virtual QString GetUserDirectory() = 0;
    // 17. "AccessServerOptions".
    virtual bool GetAccessServerOptions() = 0;
    // 18. "AccessDatabaseOptions".
    virtual bool GetAccessDatabaseOptions() = 0;
    // 19. "AccessDatabaseLookup".
    virtual bool GetAccessDatabaseLookup() = 0;
    // 20. "AccessServerExplorer".
    virtual bool GetAccessServerExplorer() = 0;
    // 21. "SQLServerAuthenticationType".
    virtual int GetSQLServerAuthenticationType() = 0;
    // 22. Writes "SQLServerAuthenticationType".
    virtual void SetSQLServerAuthenticationType(int Value) = 0;
    // 23. "SQLServerLoginName".
    virtual QString GetSQLServerLoginName() = 0;
    // 24. Writes "SQLServerLoginName".
    virtual void SetSQLServerLoginName(const QString &Name) = 0;
    // 25. The remembered server password ("SQLServerPassword", enciphered); empty without the installation's key.
    virtual QString GetSQLServerPassword() = 0;
    // 26. Remembers the server password enciphered; without the installation's key nothing is stored.
    virtual void SetSQLServerPassword(const QString &Password) = 0;
    // 27. "SQLServerSavePassword".
    virtual bool GetSQLServerSavePassword() = 0;
    // 28. Writes "SQLServerSavePassword".
    virtual void SetSQLServerSavePassword(bool Value) = 0;
    // 29. The session text held in memory for this run of the program.
    virtual QString GetSessionText() = 0;
    // 30. Sets the session text.
    virtual void SetSessionText(const QString &Text) = 0;
    // 31. "URLUpdates".
    virtual QString GetURLUpdates() = 0;
    // 32. "URLUpdateStates".
    virtual QString GetURLUpdateStates() = 0;
    // 33. "URLUsers".
    virtual QString GetURLUsers() = 0;
    // 34. "URLCustomers".
    virtual QString GetURLCustomers() = 0;
    // 35. "URLBuildings".
    virtual QString GetURLBuildings() = 0;
    // 36. "URLFloors".
    virtual QString GetURLFloors() = 0;
    // 37. "URLRooms".
    virtual QString GetURLRooms() = 0;
    // 38. "URLDrawings".
    virtual QString GetURLDrawings() = 0;
    // 39. "URLBasisModels".
    virtual QString GetURLBasisModels() = 0;
    // 40. "URLUpdates FieldDefs".
    virtual QString GetURLUpdatesFieldDefs() = 0;
    // 41. "URLUpdateStates FieldDefs".
    virtual QString GetURLUpdateStatesFieldDefs() = 0;
    // 42. "URLUsers FieldDefs".
    virtual QString GetURLUsersFieldDefs() = 0;
    // 43. "URLCustomers FieldDefs".
    virtual QString GetURLCustomersFieldDefs() = 0;
    // 44. "URLBuildings FieldDefs".
    virtual QString GetURLBuildingsFieldDefs() = 0;
    // 45. "URLFloors FieldDefs".
    virtual QString GetURLFloorsFieldDefs() = 0;
    // 46. "URLRooms FieldDefs".
    virtual QString GetURLRoomsFieldDefs() = 0;
    // 47. "URLDrawings FieldDefs".
    virtual QString GetURLDrawingsFieldDefs() = 0;
    // 48. "URLBasisModels FieldDefs".
    virtual QString GetURLBasisModelsFieldDefs() = 0;
    // 49. URL of an import table.
    virtual QString GetExternalImportURL(std::uint8_t TableKind) = 0;
    // 50. Field definitions of an import table.
    virtual QString GetExternalImportFieldDefs(std::uint8_t TableKind) = 0;
    // 51. "ImportViaURLs"; writes False when missing and asked to.
    virtual bool GetImportViaURLs(bool WriteWhenMissing) = 0;
    // 52. "Last Used Section Name".
    virtual QString GetLastUsedSectionName() = 0;
    // 53. Writes "Last Used Section Name".
    virtual void SetLastUsedSectionName(const QString &Value) = 0;
    // 54. "Show Hidden Directories".
    virtual bool GetShowHiddenDirectories() = 0;
    // 55. Writes "Show Hidden Directories".
    virtual void SetShowHiddenDirectories(bool Value) = 0;
    // 56. "Show Export File Location".
    virtual bool GetShowExportFileLocation() = 0;
    // 57. Writes "Show Export File Location".
    virtual void SetShowExportFileLocation(bool Value) = 0;
    // 58. "Developer Functions Type 1".
    virtual bool GetDeveloperFunctionsType1() = 0;
    // 59. "Developer Functions Type 2".
    virtual bool GetDeveloperFunctionsType2() = 0;
    // 60. "Developer Functions Type 3".
    virtual bool GetDeveloperFunctionsType3() = 0;
    // 61. "Developer Functions Type 4".
    virtual bool GetDeveloperFunctionsType4() = 0;
    // 62. "Developer Functions Type 5".
    virtual bool GetDeveloperFunctionsType5() = 0;
    // 63. "Pattern List Dock Position".
    virtual int GetPatternListDockPosition() = 0;
    // 64. Writes "Pattern List Dock Position".
    virtual void SetPatternListDockPosition(int Value) = 0;
    // 65. "System Settings FilePath" or the program folder.
    virtual QString GetSystemSettingsFilePath() = 0;
    // 66. Writes "System Settings FilePath".
    virtual void SetSystemSettingsFilePath(const QString &Path) = 0;
    // 67. Folder of the user templates.
    virtual QString GetUserTemplateFolder() = 0;
    // 68. Language folder of the user templates.
    virtual QString GetUserTemplateLanguageFolder() = 0;
    // 69. "Automatic Log-In".
    virtual bool GetAutomaticLogIn() = 0;
    // 70. "Automatic Log-In User ID".
    virtual int GetAutomaticLogInUserID() = 0;
    // 71. The automatic log-in password (marked and enciphered; an unmarked older value reads as it stands).
    virtual QString GetAutomaticLogInPassword() = 0;
    // 72. Writes "Automatic Log-In".
    virtual void SetAutomaticLogIn(bool Value) = 0;
    // 73. Writes "Automatic Log-In User ID".
    virtual void SetAutomaticLogInUserID(int Value) = 0;
    // 74. Stores the automatic log-in password marked and enciphered; without the installation's key nothing.
    virtual void SetAutomaticLogInPassword(const QString &Value) = 0;
    // 75. "Report to LOG".
    virtual bool GetReportToLog() = 0;
    // 76. Sets "Report to LOG".
    virtual void SetReportToLog(bool Value) = 0;
    // 77. "Window Cleaning First Priority".
    virtual bool GetWindowCleaningFirstPriority() = 0;
    // 78. Writes "Window Cleaning First Priority".
    virtual void SetWindowCleaningFirstPriority(bool Value) = 0;
    // 79. "No Automatic Recalculation".
    virtual bool GetNoAutomaticRecalculation() = 0;
    // 80. Writes "No Automatic Recalculation".
    virtual void SetNoAutomaticRecalculation(bool Value) = 0;
    // "No Net Request": the installation forbids the program's own requests to the network.
    virtual bool GetNoNetRequest() = 0;
    // 81. "Backup Sets Used".
    virtual int GetBackupSetsUsed() = 0;
    // 82. Writes "Backup Sets Used".
    virtual void SetBackupSetsUsed(int Value) = 0;
    // 83. "No Blend In And Out".
    virtual bool GetNoBlendInAndOut() = 0;
    // 84. Writes "No Blend In And Out".
    virtual void SetNoBlendInAndOut(bool Value) = 0;
    // 85. "Quick Search " + Index.
    virtual QString GetQuickSearch(int Index) = 0;
    // 86. Writes "Quick Search " + Index.
    virtual void SetQuickSearch(int Index, const QString &Text) = 0;
    // 87. "Quick Search " + Index exists.
    virtual bool QuickSearchExists(int Index) = 0;
    // 88. "Inspection Property Selection " + Index as one string.
    virtual QString GetInspectionPropertySelection(int Index) = 0;
    // 89. Writes it as one string.
    virtual void SetInspectionPropertySelection(int Index, const QString &Text) = 0;
    // 90. The same value as a list; a new list that the caller frees.
    virtual QStringList GetInspectionPropertySelectionList(int Index) = 0;
    // 91. Writes it as a list.
    virtual void SetInspectionPropertySelectionList(int Index, const QStringList &List) = 0;
    // 92. The value exists.
    virtual bool InspectionPropertySelectionExists(int Index) = 0;
    // 93. "Inspection Property Page".
    virtual int GetInspectionPropertyPage() = 0;
    // 94. Writes "Inspection Property Page".
    virtual void SetInspectionPropertyPage(int Value) = 0;
    // 95. "Quick Access Symbols"; a new list that the caller frees.
    virtual QStringList GetQuickAccessSymbols() = 0;
    // 96. Writes "Quick Access Symbols".
    virtual void SetQuickAccessSymbols(const QStringList &List) = 0;
    // 97. "Alternative Copyright Text".
    virtual QString GetAlternativeCopyrightText() = 0;
    // 98. Writes "Alternative Copyright Text".
    virtual void SetAlternativeCopyrightText(const QString &Value) = 0;
    // 99. "Alternative Property Header".
    virtual bool GetAlternativePropertyHeader() = 0;
    // 100. Writes "Alternative Property Header".
    virtual void SetAlternativePropertyHeader(bool Value) = 0;
    // 101. "PDF Resolution".
    virtual int GetPDFResolution() = 0;
    // 102. Writes "PDF Resolution".
    virtual void SetPDFResolution(int Value) = 0;
    // 103. "PDF Compression".
    virtual bool GetPDFCompression() = 0;
    // 104. Writes "PDF Compression".
    virtual void SetPDFCompression(bool Value) = 0;
    // 105. "PDF Automatic Overwrite".
    virtual bool GetPDFAutomaticOverwrite() = 0;
    // 106. Writes "PDF Automatic Overwrite".
    virtual void SetPDFAutomaticOverwrite(bool Value) = 0;
    // 107. "PDF Make Copy To DB".
    virtual bool GetPDFMakeCopyToDB() = 0;
    // 108. Writes "PDF Make Copy To DB".
    virtual void SetPDFMakeCopyToDB(bool Value) = 0;
    // 109. "PDF Destination Path".
    virtual QString GetPDFDestinationPath() = 0;
    // 110. Writes "PDF Destination Path".
    virtual void SetPDFDestinationPath(const QString &Value) = 0;
    // 111. "PDF In Customer Docs Folder".
    virtual bool GetPDFInCustomerDocsFolder() = 0;
    // 112. Writes "PDF In Customer Docs Folder".
    virtual void SetPDFInCustomerDocsFolder(bool Value) = 0;
    // 113. "PDF Manual Filename Edit".
    virtual bool GetPDFManualFilenameEdit() = 0;
    // 114. Writes "PDF Manual Filename Edit".
    virtual void SetPDFManualFilenameEdit(bool Value) = 0;
    // 115. "PDF Default Permission Printable".
    virtual bool GetPDFDefaultPermissionPrintable() = 0;
    // 116. "PDF Default Permission Modify".
    virtual bool GetPDFDefaultPermissionModify() = 0;
    // 117. "PDF Default Permission Copy".
    virtual bool GetPDFDefaultPermissionCopy() = 0;
    // 118. Writes "PDF Default Permission Printable".
    virtual void SetPDFDefaultPermissionPrintable(bool Value) = 0;
    // 119. Writes "PDF Default Permission Modify".
    virtual void SetPDFDefaultPermissionModify(bool Value) = 0;
    // 120. Writes "PDF Default Permission Copy".
    virtual void SetPDFDefaultPermissionCopy(bool Value) = 0;
    // 121. "PDF Default Use Date ID".
    virtual bool GetPDFDefaultUseDateID() = 0;
    // 122. Writes "PDF Default Use Date ID".
    virtual void SetPDFDefaultUseDateID(bool Value) = 0;
    // 123. "PDF Default Use UniqueDate ID".
    virtual bool GetPDFDefaultUseUniqueDateID() = 0;
    // 124. Writes "PDF Default Use UniqueDate ID".
    virtual void SetPDFDefaultUseUniqueDateID(bool Value) = 0;
    // 125. "PDF Default Use Customer ID".
    virtual bool GetPDFDefaultUseCustomerID() = 0;
    // 126. Writes "PDF Default Use Customer ID".
    virtual void SetPDFDefaultUseCustomerID(bool Value) = 0;
    // 127. "PDF Default Use Customer Name".
    virtual bool GetPDFDefaultUseCustomerName() = 0;
    // 128. Writes "PDF Default Use Customer Name".
    virtual void SetPDFDefaultUseCustomerName(bool Value) = 0;
    // 129. "PDF Default Use Building ID".
    virtual bool GetPDFDefaultUseBuildingID() = 0;
    // 130. Writes "PDF Default Use Building ID".
    virtual void SetPDFDefaultUseBuildingID(bool Value) = 0;
    // 131. "PDF Default Use Building Name".
    virtual bool GetPDFDefaultUseBuildingName() = 0;
    // 132. Writes "PDF Default Use Building Name".
    virtual void SetPDFDefaultUseBuildingName(bool Value) = 0;
    // 133. "PDF Default Use Floor ID".
    virtual bool GetPDFDefaultUseFloorID() = 0;
    // 134. Writes "PDF Default Use Floor ID".
    virtual void SetPDFDefaultUseFloorID(bool Value) = 0;
    // 135. "PDF Default Use Floor Name".
    virtual bool GetPDFDefaultUseFloorName() = 0;
    // 136. Writes "PDF Default Use Floor Name".
    virtual void SetPDFDefaultUseFloorName(bool Value) = 0;
    // 137. "PDF Default Use GridType Name".
    virtual bool GetPDFDefaultUseGridTypeName() = 0;
    // 138. Writes "PDF Default Use GridType Name".
    virtual void SetPDFDefaultUseGridTypeName(bool Value) = 0;
    // 139. "PDF Default Use Section Name".
    virtual bool GetPDFDefaultUseSectionName() = 0;
    // 140. Writes "PDF Default Use Section Name".
    virtual void SetPDFDefaultUseSectionName(bool Value) = 0;
    // 141. "PDF Default Use Specific Text".
    virtual bool GetPDFDefaultUseSpecificText() = 0;
    // 142. Writes "PDF Default Use Specific Text".
    virtual void SetPDFDefaultUseSpecificText(bool Value) = 0;
    // 143. "PDF Default Prior Text".
    virtual QString GetPDFDefaultPriorText() = 0;
    // 144. Writes "PDF Default Prior Text".
    virtual void SetPDFDefaultPriorText(const QString &Value) = 0;
    // 145. "PDF Default After Text".
    virtual QString GetPDFDefaultAfterText() = 0;
    // 146. Writes "PDF Default After Text".
    virtual void SetPDFDefaultAfterText(const QString &Value) = 0;
    // 147. "Unit System".
    virtual int GetUnitSystem() = 0;
    // 148. Writes "Unit System".
    virtual void SetUnitSystem(int Value) = 0;
    // 149. "FTE Hours".
    virtual double GetFTEHours() = 0;
    // 150. Writes "FTE Hours".
    virtual void SetFTEHours(double Value) = 0;
    // 151. "Costs Decimals".
    virtual int GetCostsDecimals() = 0;
    // 152. Writes "Costs Decimals".
    virtual void SetCostsDecimals(int Value) = 0;
    // 153. "[FolderRef01]".
    virtual QString GetFolderRef01() = 0;
    // 154. Writes "[FolderRef01]".
    virtual void SetFolderRef01(const QString &Value) = 0;
    // 155. "[FolderRef02]".
    virtual QString GetFolderRef02() = 0;
    // 156. Writes "[FolderRef02]".
    virtual void SetFolderRef02(const QString &Value) = 0;
    // 157. "[FolderRef03]".
    virtual QString GetFolderRef03() = 0;
    // 158. Writes "[FolderRef03]".
    virtual void SetFolderRef03(const QString &Value) = 0;
    // 159. "[FolderRef04]".
    virtual QString GetFolderRef04() = 0;
    // 160. Writes "[FolderRef04]".
    virtual void SetFolderRef04(const QString &Value) = 0;
    // 161. "[FolderRef05]".
    virtual QString GetFolderRef05() = 0;
    // 162. Writes "[FolderRef05]".
    virtual void SetFolderRef05(const QString &Value) = 0;
    // 163. "[FolderRef06]".
    virtual QString GetFolderRef06() = 0;
    // 164. Writes "[FolderRef06]".
    virtual void SetFolderRef06(const QString &Value) = 0;
    // 165. "[FolderRef07]".
    virtual QString GetFolderRef07() = 0;
    // 166. Writes "[FolderRef07]".
    virtual void SetFolderRef07(const QString &Value) = 0;
    // 167. "[FolderRef08]".
    virtual QString GetFolderRef08() = 0;
    // 168. Writes "[FolderRef08]".
    virtual void SetFolderRef08(const QString &Value) = 0;
    // 169. "[FolderRef09]".
    virtual QString GetFolderRef09() = 0;
    // 170. Writes "[FolderRef09]".
    virtual void SetFolderRef09(const QString &Value) = 0;
    // 171. "[FolderRef10]".
    virtual QString GetFolderRef10() = 0;
    // 172. Writes "[FolderRef10]".
    virtual void SetFolderRef10(const QString &Value) = 0;
    // 173. "[FolderRef11]".
    virtual QString GetFolderRef11() = 0;
    // 174. Writes "[FolderRef11]".
    virtual void SetFolderRef11(const QString &Value) = 0;
    // 175. "[FolderRef12]".
    virtual QString GetFolderRef12() = 0;
    // 176. Writes "[FolderRef12]".
    virtual void SetFolderRef12(const QString &Value) = 0;
    // 177. "[FolderRef13]".
    virtual QString GetFolderRef13() = 0;
    // 178. Writes "[FolderRef13]".
    virtual void SetFolderRef13(const QString &Value) = 0;
    // 179. "[FolderRef14]".
    virtual QString GetFolderRef14() = 0;
    // 180. Writes "[FolderRef14]".
    virtual void SetFolderRef14(const QString &Value) = 0;
    // 181. "[FolderRef15]".
    virtual QString GetFolderRef15() = 0;
    // 182. Writes "[FolderRef15]".
    virtual void SetFolderRef15(const QString &Value) = 0;
    // 183. "[FolderRef16]".
    virtual QString GetFolderRef16() = 0;
    // 184. Writes "[FolderRef16]".
    virtual void SetFolderRef16(const QString &Value) = 0;
    // 185. "[FolderRef17]".
    virtual QString GetFolderRef17() = 0;
    // 186. Writes "[FolderRef17]".
    virtual void SetFolderRef17(const QString &Value) = 0;
    // 187. "[FolderRef18]".
    virtual QString GetFolderRef18() = 0;
    // 188. Writes "[FolderRef18]".
    virtual void SetFolderRef18(const QString &Value) = 0;
    // 189. "[FolderRef19]".
    virtual QString GetFolderRef19() = 0;
    // 190. Writes "[FolderRef19]".
    virtual void SetFolderRef19(const QString &Value) = 0;
    // 191. "[FolderRef20]".
    virtual QString GetFolderRef20() = 0;
    // 192. Writes "[FolderRef20]".
    virtual void SetFolderRef20(const QString &Value) = 0;
    // 193. Replaces folder references by folders.
    virtual QString ExpandFolderRefs(const QString &Path) = 0;
    // 194. Replaces folders by folder references, preferring those of Previous.
    virtual QString CollapseDatabaseFolderRefs(const QString &Path, const QString &Previous) = 0;
    // 195. "Keep Inspection Files Backup In Days".
    virtual int GetKeepInspectionFilesBackupInDays() = 0;
    // 196. Writes "Keep Inspection Files Backup In Days".
    virtual void SetKeepInspectionFilesBackupInDays(int Value) = 0;
    // 197. "Keep Inspection Files Backup In Months".
    virtual int GetKeepInspectionFilesBackupInMonths() = 0;
    // 198. Writes "Keep Inspection Files Backup In Months".
    virtual void SetKeepInspectionFilesBackupInMonths(int Value) = 0;
    // 199. "Keep Inspection Files Backup In Seconds".
    virtual int GetKeepInspectionFilesBackupInSeconds() = 0;
    // 200. Writes "Keep Inspection Files Backup In Seconds".
    virtual void SetKeepInspectionFilesBackupInSeconds(int Value) = 0;
    // 201. "Calculate WorkArea Regardless Of Time".
    virtual bool GetCalculateWorkAreaRegardlessOfTime() = 0;
    // 202. The Undo operation of the observer bound to Control; False when there is none.
    virtual bool ObserverUndo(QObject *Control, TObject *Data, bool Flag) = 0;
    // 203. The mapper list's BeginAutoUpdate.
    virtual void BeginAutoUpdate() = 0;
    // 204. Lets the user choose a user database.
    virtual bool SelectUserDatabase() = 0;
    // 205. Creates a database through the data interface.
    virtual void CreateDatabase(const QString &Name, TDatabaseType Kind, TDBInfo *Info) = 0;
    // 206. Copies database files through the data interface; False on any error.
    virtual bool CopyFilesFromSource(const QString &Source, const QString &Dest) = 0;
    // 207. The mapper list's EndAutoUpdate.
    virtual void EndAutoUpdate() = 0;
    // 208. Ends one transaction level of the mapper list.
    virtual void EndTransaction() = 0;
    // 209. Ends all transaction levels of the mapper list.
    virtual void EndTransactions() = 0;
    // 210. The mapper list's ExtractTranslateFile.
    virtual void ExtractTranslateFile(QStringList &List) = 0;
    // 211. The GetSelected operation of the observer bound to Control (fills List); nothing when there is no observer or no List.
    virtual void ObserverGetSelected(QObject *Control, std::vector<TObject *> *List) = 0;
    // 212. Logs off.
    virtual void LogOff() = 0;
    // 213. Logs on to the user database.
    virtual void LogOn(int UserID) = 0;
    // 214. Sets the synchronisation interval from the active user.
    virtual void ApplyUserBehaviour() = 0;
    // 215. Notifies the observers registered for Obj's class.
    virtual void NotifyObservers(TBaseObject *Obj, TUpdateType Kind) = 0;
    // 216. Runs a synchronisation at once when the timer runs.
    virtual void RefreshSynchronization() = 0;
    // 217. Registers an observer.
    virtual void RegisterObserver(TObserverBase *Observer) = 0;
    // 218. Repairs a database through the data interface.
    virtual void RepairDB(TDatabaseType Kind) = 0;
    // 219. Version number of the database; empty without a data interface.
    virtual QString GetDBVersionNo(TConnectionType ConnectionType) = 0;
    // 220. Verifies the version of a database; False without a data interface.
    virtual bool VersionVerify(TDatabaseType Kind) = 0;
    // 221. Resets the domain facade's lists.
    virtual void ResetProblemDomain(bool All) = 0;
    // 222. Stores the workstation's user directory.
    virtual void SetUserDirectory(const QString &Path) = 0;
    // 223. Sets the customer database path with synchronisation paused.
    virtual void SetDataPath(const QString &Path) = 0;
    // 224. The SetSelected operation of the observer bound to Control.
    virtual void ObserverSetSelected(QObject *Control, std::vector<TObject *> *List) = 0;
    // 225. Switches observer notification on.
    virtual void EnableNotify() = 0;
    // 226. Switches observer notification off.
    virtual void DisableNotify() = 0;
    // 227. Runs one synchronisation when the timer runs, then pauses.
    virtual void PauseSynchronization() = 0;
    // 228. Optionally clears the change queue, resumes, returns the change manager.
    virtual IChangeManager *ResumeSynchronization(bool Reset) = 0;
    // 229. True while synchronisation is paused.
    virtual bool GetSynchronizationPaused() = 0;
    // True only while a change received from another user is being applied (its reload and
    // notification): what the observers do then is no edit of this session's user.
    virtual bool GetApplyingRemoteChange() = 0;
    // 230. Unregisters an observer.
    virtual void UnregisterObserver(TObserverBase *Observer) = 0;
    // 231. Writes the pending object of the mapper list.
    virtual void FlushUpdates() = 0;
    // 232. Verifies a database through the data interface.
    virtual void VerifyDatabase(TDatabaseType Kind, TDBConnection *Connection, const TVerifyProgress &OnProgress) = 0;
    // 233. "GridSystem.csi" in the template language folder.
    virtual QString GetGridSystemTemplateFile() = 0;
    // 234. "DefaultFont.csi" in the template language folder.
    virtual QString GetDefaultFontTemplateFile() = 0;
    // 235. "RoomText.csi" in the template language folder.
    virtual QString GetRoomTextTemplateFile() = 0;
    // 236. "SectionLayout.csi" in the template language folder.
    virtual QString GetSectionLayoutTemplateFile() = 0;
    // 237. Short (8.3) form of a path.
    virtual QString GetShortPathName(const QString &LongPath) = 0;

protected:
    // Nobody frees the collector through this interface.
    ~ICollector() = default;
};

} // namespace kv
