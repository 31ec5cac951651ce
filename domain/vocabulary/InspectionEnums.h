#pragma once
// Enumerations of quality inspections, sampling, hand-held devices and the import from web addresses,
// with their texts and the conversions between texts, sets and values. Stored by ordinal.

#include "domain/vocabulary/StateEnums.h"

#include <QString>

namespace kv {

// --- Inspections and sampling ------------------------------------------------------------------

KV_DECLARE_ENUM(TPlanMode, pmNotStarted, pmNotEnded, pmReduced, pmNormal, pmTightened, pmCanceled, pmNone, pmEnded)
// Inspection severity of ISO 2859-1.
KV_DECLARE_ENUM(TInspectionLevel, ilNormal, ilReduced, ilTightened)
KV_DECLARE_ENUM(TInspectionState, sNotStarted, sSendToManualInput, sSendToDevice, sAccepted, sRejected, sNone,
                sAwaitingResults, sAcceptedWithoutInspection, sReopenedForManualInput, sNotStartedCanceled)
KV_DECLARE_ENUM(TInspectionStateFilter, isfNoFilter, isfNotStarted, isfSendToManualInput, isfSendToDevice,
                isfAccepted, isfRejected, isfAwaitingResults, isfInspected, isfActive)
KV_DECLARE_ENUM(TInspectionPartResult, iprNone, iprAccepted, iprAcceptedWithErrors, iprAcceptedDueToSettings,
                iprRejected)
KV_DECLARE_ENUM(TInspectionWorkState, iwsNone, iwsUnknown, iwsPrintedBeforeInspection, iwsUpdatedFromServerFile,
                iwsExportedResultCSV, iwsPrintedResult, iwsHiddenInspection, iwsUploadedSuccessfully)
KV_DECLARE_ENUM(TInspectionDisplayModes, idmInspect, idmInspectionResult, idmQualityProfiles, idmHygienicLevels,
                idmSupervisors, idmJOINT, idmHygienicRoomTypes, idmPrimaryWorkplans, idmAssistants, idmInspector,
                idmDepartmentsA, idmDepartmentsB, idmDepartmentsC, idmDepartmentsD, idmDepartmentsE,
                idmDepartmentsF, idmDepartmentsG, idmDepartmentsH, idmDepartmentsI, idmDepartmentsJ, idmRoomGroups,
                idmInspectionResultAcceptedRejected, idmNIRHygieneProfiles)
KV_DECLARE_ENUM(TNIRHygieneProfileType, nptNone, nptPrimary, nptSecondary, nptTertiary)
KV_DECLARE_ENUM(THygienicObjectType, hoNone, hoPatientLight, hoBedside, hoSinkAndFaucet, hoScreens,
                hoHygOtherSanitary, hoGrip, hoTable, hoStands, hoTechInst, hoOtherTechInst)
KV_DECLARE_ENUM(THygienicMainRiscFactorType, hmrfNone, hmrfHumanBio, hmrfDust, hmrfWasteAndLooseDirt)
KV_DECLARE_ENUM(THygienicRiscFactorType, hrfNone, hrfHumanBio, hrfDustVisible, hrfDustHardlyVisible,
                hrfWasteLooseDirtVisible, hrfWasteLooseDirtHardlyVisible)
KV_DECLARE_ENUM(TRevisionType, rtUnknown, rtRev200X, rtRev2010)
KV_DECLARE_ENUM(TNIRRevisionType, nrtUnknown, nrtRev2019)
// INSTA 800, DS 2451, an additional requirement or NIR.
KV_DECLARE_ENUM(TInspectionType, itNoneX, itINSTA800, itDS2451, itAddReq, itNIR)
KV_DECLARE_ENUM(TInsta800InspectionType, qitInsta800Unknown, qitInsta800Standard, qitInsta800Modified)
// ISO 2859-1 or the INSTA 800 (2011 revision) sampling tables.
KV_DECLARE_ENUM(TSampleStatisticsType, ssDSISO2859_1, ssInsta800Rev2011)
KV_DECLARE_ENUM(TSampleSizeType, ssUndefined, ssSingleSample, ssDoubleSample, ssTotalSample)
KV_DECLARE_ENUM(TSampleSplittingType, ssplNone, ssplQualityProfiles, ssplHygienicLevels, ssplSupervisors,
                ssplJOINT, ssplHygienicRoomTypes, ssplPrimaryWorkplans, ssplAssistants, ssplBuildings,
                ssplBuildingFloors, ssplInspector, ssplDepartmentsA, ssplDepartmentsB, ssplDepartmentsC,
                ssplDepartmentsD, ssplDepartmentsE, ssplDepartmentsF, ssplDepartmentsG, ssplDepartmentsH,
                ssplDepartmentsI, ssplDepartmentsJ, ssplRoomGroups, ssplNIRHygieneProfiles, ssplNIRHygieneLevels)
KV_DECLARE_ENUM(TSampleStratificationType, sstrNone, sstrQualityProfiles, sstrHygienicLevels, sstrSupervisors,
                sstrRoomGroups, sstrBuildings, sstrBuildingFloors, sstrDepartmentsA, sstrDepartmentsB,
                sstrDepartmentsC, sstrDepartmentsD, sstrDepartmentsE, sstrDepartmentsF, sstrDepartmentsG,
                sstrDepartmentsH, sstrDepartmentsI, sstrDepartmentsJ, sstrWorkPlans, sstrBasisModels,
                sstrHygienicRoomTypes, sstrAssistants, sstrInspectors, sstrNIRHygieneProfiles, sstrNIRHygieneLevels)
KV_DECLARE_ENUM(TObjectiveMeasuringStatus, omsNone, omsMeasurementTaken, omsWaitingForResult, omsWaitingForResultX,
                omsWaitingForResultY, omsMustTakeNewMeasurement, omsMeasurementLost, omsResultAccepted,
                omsResultRejected)
KV_DECLARE_ENUM(TInspectionOptionType, qcotOpt1, qcotOpt2)
KV_DECLARE_ENUM(TQualityHygenicConnectionErrorType, qhcNone, qhcError, qhcNotice)
KV_DECLARE_ENUM(TAddReqResultStatus, arrsNone, arrsEntered, arrsAwaiting, arrsEnteredAfterAwaiting)
KV_DECLARE_ENUM(TAddReqQuestionType, arqXtoY, arqCheckmarks, arqSelection, arqYesNo, arqPercentage)
KV_DECLARE_ENUM(TAddReqRejectionType, arrEqualToOrLower, arrEqualToOrHigher, arrLowerThan, arrHigherThan)
KV_DECLARE_ENUM(TAddReqImpactType, ariNone, ariReject, ariWarning)
KV_DECLARE_ENUM(TAddReqResult, arrDontKnow, arrAwaitingResult, arrAcceptedNoImpact, arrRejectedNoImpact,
                arrAccepted, arrRejected, arrAcceptedWarning, arrRejectedWarning)
KV_DECLARE_ENUM(TValueEqualType, vetEqualTo, vetNotEqualTo, vetLowerThan, vetHigherThan)

// --- Devices and synchronisation -------------------------------------------------------------------

// Where inspection files go; sptZVRCloud is the system's own cloud service.
KV_DECLARE_ENUM(TSyncPathType, sptNone, sptPDA, sptSyncFolderDB, sptFTPSyncFolderDB, sptExtraSyncFolder,
                sptZVRCloud, sptSFTPSyncFolderDB)
KV_DECLARE_ENUM(TLedLightType, lltGray, lltGreen, lltOrange, lltRed)
KV_DECLARE_ENUM(TSyncStatus, ssLocalFolderMissing, ssFTPSyncFolderMissing, ssLocalFileMissing, ssFPTFileMissing,
                ssFTPNoConnection, ssExternalSyncFolderMissing, ssUnknownError)
KV_DECLARE_ENUM(TDeviceSyncStatusType, dsstWaitingToSync, dsstReadyToStartSync, dsstSynchronizing,
                dsstReadyForDeletion)
KV_DECLARE_ENUM(TActionHistoryDataBaseType, ahdbtInspection)
KV_DECLARE_ENUM(TActionHistoryPropertyType, ahptGeneralProperties, ahptGeneralAdd, ahptGeneralUpdate,
                ahptGeneralDelete, ahptInspectionState, ahptInspectionWorkStates, ahptErrorCorrection,
                ahptInspectionFileGenerated, ahptDataImported)
KV_DECLARE_ENUM(TAdditionalRequirementsListRequestType, arlrtNone, arlrtAllBasisSetRelated,
                arlrtPresentInInspection, arlrtPresentOnBasisModels)

// --- Import from web addresses ---------------------------------------------------------------------

KV_DECLARE_ENUM(TURLImportType, uitNone, uitUpdates, uitUpdateStates, uitUnused1, uitUnused2, uitBasisModels,
                uitCustomers, uitUsers, uitBuildings, uitFloors, uitRooms, uitDrawings)
KV_DECLARE_ENUM(TURLActionType, uatDoNothing, uatOverwrite, uatOverwriteIfEmpty)
KV_DECLARE_ENUM(TURLTempFieldDef, utBasisModel_ID, utBasisModel_Name, utCustomer_ID, utCustomer_Name, utUser_Number,
                utUser_Name, utBuilding_Number, utBuilding_Name, utFloor_Number, utFloor_Name, utRoom_DoorNumber,
                utRoom_Name, utRoom_Area, utRoom_Perimeter, utRoom_Category, utRoom_DepartmentA,
                utRoom_DepartmentB, utDrawing_DrawingData)

using TInspectionStates = TSet<TInspectionState>;
using TInspectionWorkStates = TSet<TInspectionWorkState>;
using THygienicObjectTypes = TSet<THygienicObjectType>;
using THygienicMainRiscFactorTypes = TSet<THygienicMainRiscFactorType>;
using THygienicRiscFactorTypes = TSet<THygienicRiscFactorType>;
using TInspectionOptionTypes = TSet<TInspectionOptionType>;
using TValueEqualTypes = TSet<TValueEqualType>;
using TSyncStatuses = TSet<TSyncStatus>;
using TAdditionalRequirementsListRequestTypes = TSet<TAdditionalRequirementsListRequestType>;
using TURLImportTypes = TSet<TURLImportType>;
using TURLTempFieldDefs = TSet<TURLTempFieldDef>;

// --- Texts and conversions -----------------------------------------------------------------------

// Translated state texts in three forms (list, extended, special); empty where a form has none and for
// out-of-range values.
QString StateToStr(TInspectionState value);
QString StateToStrExt(TInspectionState value);
QString StateToStrSpecial(TInspectionState value);
// The state whose StateToStrSpecial text equals text exactly; "Not Started, Canceled" gives sNotStarted;
// any other text sNone.
TInspectionState StrToStateSpecial(const QString &text);
// Translated text of a plan mode ("???" fixed for pmNotEnded, "Normal" also for pmNone); empty out of range.
QString PlanModeToStr(TPlanMode value);
// "[None]", "Not Started", ... "Active" (translated); empty when out of range.
QString InspectionStateFilterToStr(TInspectionStateFilter value);
// Inverse of InspectionStateFilterToStr (exact comparison); unknown texts and "[None]" give isfNoFilter.
TInspectionStateFilter StrToInspectionStateFilter(const QString &text);
// Whether a state passes a filter of the inspection list.
bool InspectionStateInInspectionStateFilter(TInspectionState state, TInspectionStateFilter filter);
// Ten characters, the k-th "1" when state k-1 is in the set, otherwise "0".
QString SetOfToString(TInspectionStates states);
// The states k-1 whose character k is "1"; other characters count as "0", beyond the tenth are ignored.
TInspectionStates StringToSetOf(const QString &text);
// Two characters, "1" or "0" for qcotOpt1 and qcotOpt2.
QString InspectionOptionTypesToStr(TInspectionOptionTypes options);
// Character 1 = qcotOpt1, character 2 = qcotOpt2 ("1" sets it); further characters are ignored.
TInspectionOptionTypes StrToInspectionOptionTypes(const QString &text);
// "[None]", "[Unknown]", "Printed Before Inspection", ... (translated); empty when out of range.
QString InspectionWorkStateToStr(TInspectionWorkState value);
// Translated text of a stratification ("_list_Department A" for the departments); empty when it has none.
QString StratificationTypeToStr(TSampleStratificationType value);
// Fixed text of a stratification for files and logs ("Department, Type A" ...); empty when it has none.
QString StratificationTypeToStrUNTRANSLATED(TSampleStratificationType value);
// sstrDepartmentsA..J -> dtDepA..J, all others dtNone.
TDepartmentType StratificationTypeToDepartmentType(TSampleStratificationType value);
// ssplDepartmentsA..J -> dtDepA..J, all others dtNone.
TDepartmentType SampleSplittingTypeToDepartmentType(TSampleSplittingType value);

// Fixed field name of an import field: the value name without its "ut" prefix ("Room_Area").
QString URLTempFieldDefCaption(TURLTempFieldDef value);
// The import that a field belongs to (uitBasisModels ... uitDrawings); uitNone when out of range.
TURLImportType URLImportTypeFromFieldDef(TURLTempFieldDef value);
// The imports of all fields in the set.
TURLImportTypes URLImportTypesFromFieldDefs(TURLTempFieldDefs fields);
// Translated caption of an import ("Rooms"); empty for the unused values and when out of range.
QString URLImportTypeCaption(TURLImportType value);

} // namespace kv
