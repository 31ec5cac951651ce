/*
 * The enumerations here are declared through macros that number their values in the order written,
 * and the functions at the end turn several of them into text and, for parameter types and grid
 * types, back again. Formula text enters through StrToParameter, which returns the type and hands
 * the stripped text back by reference; a grid type leads on to its caption, its sub-type caption
 * and the list type behind its legend. The two wide enumerations have their counts asserted, so a
 * lost or extra value stops the build. The set aliases cover enumerations of 37, 27 and 12 values,
 * which fit the 64 bits of a TSet.
 */
#pragma once
// The larger vocabularies of the domain: the kinds of amount an object in a room can be based on,
// the data a room text on a floor plan can show, the colouring patterns of level views, the groups
// of level properties, and the class names of owner kinds. Their short texts also serve as the
// names by which formulas refer to a room's values. Stored by ordinal: never reorder, only append.

#include "domain/vocabulary/EnumDecl.h"
#include "platform/rtl/Set.h"

#include <QString>

#include <cstdint>

namespace kv {

// What an object's amount in a room is based on. Two bytes: there are more than 256 kinds.
// ptParameterType109 … ptParameterType199 are reserved; ptParameterTypeNone stands for none.
KV_DECLARE_WIDE_ENUM(TParameterType,
    ptAmount, ptAreaBased, ptCircumBased, ptParameter1, ptParameter2, ptParameter3, ptParameter4, ptParameter5,
    ptParameter6, ptParameter7, ptParameter8, ptParameter9, ptParameter10, ptLevelAmount, ptLevelAmountWTime,
    ptLevelAreaWTime, ptLevelCircumWTime, ptPersons, ptWPParameter1, ptWPParameter2, ptWPParameter3,
    ptWPParameter4, ptWPParameter5, ptWPParameter6, ptWPParameter7, ptWPParameter8, ptWPParameter9, ptWindows,
    ptWindowsArea, ptWindowsCurcumference, ptSmallSizePane, ptNormalSizePane, ptLargeSizePane, ptHeightBased,
    ptVolumeBased, ptWallSpaceBased, ptWallSpacePercentage, ptFactorFloor, ptFactorInventory, ptFactorWalls,
    ptFactorCeiling, ptFactorWindows, ptFactorSupplTime, ptFactorOutdoor, ptCustomerPersonalSuppService,
    ptCustomerPersonalSuppTechnical, ptCustomerPersonalSuppCleaning, ptCustomerPersonalSuppWindowCleaning,
    ptCustomerPersonalSuppOutdoorWork, ptCustomerPersonalSuppMachine, ptCustomerPersonalSuppInspection,
    ptCustomerPersonalSuppQualityInspection, ptCustomerPersonalSuppOtherWorkType1,
    ptCustomerPersonalSuppOtherWorkType2, ptCustomerPersonalSuppOtherWorkType3, ptCustomerWorkSpeedService,
    ptCustomerWorkSpeedTechnical, ptCustomerWorkSpeedCleaning, ptCustomerWorkSpeedWindowCleaning,
    ptCustomerWorkSpeedOutdoorWork, ptCustomerWorkSpeedMachine, ptCustomerWorkSpeedInspection,
    ptCustomerWorkSpeedQualityInspection, ptCustomerWorkSpeedOtherWorkType1, ptCustomerWorkSpeedOtherWorkType2,
    ptCustomerWorkSpeedOtherWorkType3, ptHeightBasedWTime, ptVolumeBasedWTime, ptWallSpaceBasedWTime,
    ptWindowsWTime, ptWindowsAreaWTime, ptWindowsCurcumferenceWTime, ptBuildingAmount, ptBuildingShifts,
    ptBuildingShiftsPlus, ptBuildingFloorAmount, ptBuildingFloorShifts, ptBuildingFloorShiftsPlus,
    ptParameterFormula, ptParameter11, ptParameter12, ptParameter13, ptParameter14, ptParameter15,
    ptParameter16, ptParameter17, ptParameter18, ptParameter19, ptParameter20, ptCustomerParameter01,
    ptCustomerParameter02, ptCustomerParameter03, ptCustomerParameter04, ptCustomerParameter05,
    ptCustomerParameter06, ptCustomerParameter07, ptCustomerParameter08, ptCustomerParameter09,
    ptCustomerParameter10, ptCustomerParameter11, ptCustomerParameter12, ptCustomerParameter13,
    ptCustomerParameter14, ptCustomerParameter15, ptCustomerParameter16, ptCustomerParameter17,
    ptCustomerParameter18, ptCustomerParameter19, ptCustomerParameter20, ptRGParameter01, ptRGParameter02,
    ptRGParameter03, ptRGParameter04, ptRGParameter05, ptRGParameter06, ptRGParameter07, ptRGParameter08,
    ptRGParameter09, ptRGParameter10, ptRGParameter11, ptRGParameter12, ptRGParameter13, ptRGParameter14,
    ptRGParameter15, ptRGParameter16, ptRGParameter17, ptRGParameter18, ptRGParameter19, ptRGParameter20,
    ptRGParameterSwitch01, ptRGParameterSwitch02, ptRGParameterSwitch03, ptRGParameterSwitch04,
    ptRGParameterSwitch05, ptRGParameterSwitch06, ptRGParameterSwitch07, ptRGParameterSwitch08,
    ptRGParameterSwitch09, ptRGParameterSwitch10, ptRGParameterSwitch11, ptRGParameterSwitch12,
    ptRGParameterSwitch13, ptRGParameterSwitch14, ptRGParameterSwitch15, ptRGParameterSwitch16,
    ptRGParameterSwitch17, ptRGParameterSwitch18, ptRGParameterSwitch19, ptRGParameterSwitch20,
    ptDepAParameter1, ptDepAParameter2, ptDepAParameter3, ptDepAParameter4, ptDepAParameter5, ptDepAParameter6,
    ptDepBParameter1, ptDepBParameter2, ptDepBParameter3, ptDepBParameter4, ptDepBParameter5, ptDepBParameter6,
    ptDepCParameter1, ptDepCParameter2, ptDepCParameter3, ptDepCParameter4, ptDepCParameter5, ptDepCParameter6,
    ptDepDParameter1, ptDepDParameter2, ptDepDParameter3, ptDepDParameter4, ptDepDParameter5, ptDepDParameter6,
    ptDepEParameter1, ptDepEParameter2, ptDepEParameter3, ptDepEParameter4, ptDepEParameter5, ptDepEParameter6,
    ptDepFParameter1, ptDepFParameter2, ptDepFParameter3, ptDepFParameter4, ptDepFParameter5, ptDepFParameter6,
    ptDepGParameter1, ptDepGParameter2, ptDepGParameter3, ptDepGParameter4, ptDepGParameter5, ptDepGParameter6,
    ptDepHParameter1, ptDepHParameter2, ptDepHParameter3, ptDepHParameter4, ptDepHParameter5, ptDepHParameter6,
    ptDepIParameter1, ptDepIParameter2, ptDepIParameter3, ptDepIParameter4, ptDepIParameter5, ptDepIParameter6,
    ptDepJParameter1, ptDepJParameter2, ptDepJParameter3, ptDepJParameter4, ptDepJParameter5, ptDepJParameter6,
    ptRoomGrpParameter01, ptRoomGrpParameter02, ptRoomGrpParameter03, ptRoomGrpParameter04,
    ptRoomGrpParameter05, ptParameterSwitch01, ptParameterSwitch02, ptParameterSwitch03, ptParameterSwitch04,
    ptParameterSwitch05, ptParameterSwitch06, ptParameterSwitch07, ptParameterSwitch08, ptParameterSwitch09,
    ptParameterSwitch10, ptDepartmentConnectionSwitchTypeA, ptDepartmentConnectionSwitchTypeB,
    ptDepartmentConnectionSwitchTypeC, ptDepartmentConnectionSwitchTypeD, ptDepartmentConnectionSwitchTypeE,
    ptDepartmentConnectionSwitchTypeF, ptDepartmentConnectionSwitchTypeG, ptDepartmentConnectionSwitchTypeH,
    ptDepartmentConnectionSwitchTypeI, ptDepartmentConnectionSwitchTypeJ, ptParameterType109,
    ptParameterType110, ptParameterType111, ptParameterType112, ptParameterType113, ptParameterType114,
    ptParameterType115, ptParameterType116, ptParameterType117, ptParameterType118, ptParameterType119,
    ptParameterType120, ptParameterType121, ptParameterType122, ptParameterType123, ptParameterType124,
    ptParameterType125, ptParameterType126, ptParameterType127, ptParameterType128, ptParameterType129,
    ptParameterType130, ptParameterType131, ptParameterType132, ptParameterType133, ptParameterType134,
    ptParameterType135, ptParameterType136, ptParameterType137, ptParameterType138, ptParameterType139,
    ptParameterType140, ptParameterType141, ptParameterType142, ptParameterType143, ptParameterType144,
    ptParameterType145, ptParameterType146, ptParameterType147, ptParameterType148, ptParameterType149,
    ptParameterType150, ptParameterType151, ptParameterType152, ptParameterType153, ptParameterType154,
    ptParameterType155, ptParameterType156, ptParameterType157, ptParameterType158, ptParameterType159,
    ptParameterType160, ptParameterType161, ptParameterType162, ptParameterType163, ptParameterType164,
    ptParameterType165, ptParameterType166, ptParameterType167, ptParameterType168, ptParameterType169,
    ptParameterType170, ptParameterType171, ptParameterType172, ptParameterType173, ptParameterType174,
    ptParameterType175, ptParameterType176, ptParameterType177, ptParameterType178, ptParameterType179,
    ptParameterType180, ptParameterType181, ptParameterType182, ptParameterType183, ptParameterType184,
    ptParameterType185, ptParameterType186, ptParameterType187, ptParameterType188, ptParameterType189,
    ptParameterType190, ptParameterType191, ptParameterType192, ptParameterType193, ptParameterType194,
    ptParameterType195, ptParameterType196, ptParameterType197, ptParameterType198, ptParameterType199,
    ptParameterTypeNone)
static_assert(EnumCount<TParameterType> == 326);

// The data a room text on a floor plan shows. trTextType204 … trTextType299 are reserved.
KV_DECLARE_WIDE_ENUM(TCAD_TextRefType,
    trIndex, trNumber, trName, trShortName, trAreaBrutto, trAreaNetto, trAreaTotalNetto, trCircumference,
    trFloorTypeID, trFloorTypeName, trServiceProfileID, trServiceProfileName, trQualityProfileID,
    trQualityProfileName, trFlMethNorm1ActualPeriodID, trFlMethNorm1ActualPeriodName,
    trFlMethNorm2ActualPeriodID, trFlMethNorm2ActualPeriodName, trFlMethThor1ActualPeriodID,
    trFlMethThor1ActualPeriodName, trFlMethThor2ActualPeriodID, trFlMethThor2ActualPeriodName,
    trFlMethTrim1ActualPeriodID, trFlMethTrim1ActualPeriodName, trFlMethTrim2ActualPeriodID,
    trFlMethTrim2ActualPeriodName, trFlMethNorm1Period1ID, trFlMethNorm1Period1Name, trFlMethNorm2Period1ID,
    trFlMethNorm2Period1Name, trFlMethThor1Period1ID, trFlMethThor1Period1Name, trFlMethThor2Period1ID,
    trFlMethThor2Period1Name, trFlMethTrim1Period1ID, trFlMethTrim1Period1Name, trFlMethTrim2Period1ID,
    trFlMethTrim2Period1Name, trFlMethNorm1Period2ID, trFlMethNorm1Period2Name, trFlMethNorm2Period2ID,
    trFlMethNorm2Period2Name, trFlMethThor1Period2ID, trFlMethThor1Period2Name, trFlMethThor2Period2ID,
    trFlMethThor2Period2Name, trFlMethTrim1Period2ID, trFlMethTrim1Period2Name, trFlMethTrim2Period2ID,
    trFlMethTrim2Period2Name, trFlMethNorm1Period3ID, trFlMethNorm1Period3Name, trFlMethNorm2Period3ID,
    trFlMethNorm2Period3Name, trFlMethThor1Period3ID, trFlMethThor1Period3Name, trFlMethThor2Period3ID,
    trFlMethThor2Period3Name, trFlMethTrim1Period3ID, trFlMethTrim1Period3Name, trFlMethTrim2Period3ID,
    trFlMethTrim2Period3Name, trFlMethMet1Periodic1ID, trFlMethMet1Periodic1Name, trFlMethMet2Periodic1ID,
    trFlMethMet2Periodic1Name, trFlMethMet1Periodic2ID, trFlMethMet1Periodic2Name, trFlMethMet2Periodic2ID,
    trFlMethMet2Periodic2Name, trFlMethMet1SpringID, trFlMethMet1SpringName, trFlMethMet2SpringID,
    trFlMethMet2SpringName, trProgramActualPeriodCode, trProgramActualPeriodID, trProgramActualPeriodName,
    trAltProgramActualPeriodID, trAltProgramActualPeriodName, trProgramPeriod1Code, trProgramPeriod1ID,
    trProgramPeriod1Name, trAltProgramPeriod1ID, trAltProgramPeriod1Name, trProgramPeriod2Code,
    trProgramPeriod2ID, trProgramPeriod2Name, trAltProgramPeriod2ID, trAltProgramPeriod2Name,
    trProgramPeriod3Code, trProgramPeriod3ID, trProgramPeriod3Name, trAltProgramPeriod3ID,
    trAltProgramPeriod3Name, trFreqFloorID, trFreqFloorName, trFreqInventoryID, trFreqInventoryName,
    trFreqWallsID, trFreqWallsName, trFreqCeilingID, trFreqCeilingName, trFreqSupplTimeID, trFreqSupplTimeName,
    trFreqWindowsID, trFreqWindowsName, trFreqOutdoorID, trFreqOutdoorName, trAvgDailyTimeBasisActualPeriod,
    trAvgDailyTimeTrimActualPeriod, trAvgDailyTimeTotalActualPeriod, trAvgDailyTimeBasisPeriod1,
    trAvgDailyTimeTrimPeriod1, trAvgDailyTimeTotalPeriod1, trAvgDailyTimeBasisPeriod2,
    trAvgDailyTimeTrimPeriod2, trAvgDailyTimeTotalPeriod2, trAvgDailyTimeBasisPeriod3,
    trAvgDailyTimeTrimPeriod3, trAvgDailyTimeTotalPeriod3, trFreeTxt, trFreeTxtPeriod1, trFreeTxtPeriod2,
    trFreeTxtPeriod3, trInstructionList, trComment, trDepartment1ID, trDepartment1Name, trDepartment2ID,
    trDepartment2Name, trDepartment3ID, trDepartment3Name, trISOString1, trISOString2, trISOString3,
    trISOString4, trISOString5, trISOString6, trJobPlanID, trAssistantID, trLeaderID, trWeekplanning, trNote,
    trPgmJoint, trAvgDailyTimePeriodic1, trAvgDailyTimePeriodic2, trAvgDailyTimeSpringCleaning,
    trAvgDailyCostBasisActivePeriod, trAvgDailyCostTrimActivePeriod, trAvgDailyCostTotalActivePeriod,
    trAvgDailyCostBasisPeriod1, trAvgDailyCostTrimPeriod1, trAvgDailyCostTotalPeriod1,
    trAvgDailyCostBasisPeriod2, trAvgDailyCostTrimPeriod2, trAvgDailyCostTotalPeriod2,
    trAvgDailyCostBasisPeriod3, trAvgDailyCostTrimPeriod3, trAvgDailyCostTotalPeriod3, trAvgDailyCostPeriodic1,
    trAvgDailyCostPeriodic2, trAvgDailyCostSpringCleaning, trPgmPrioritizedActualPeriod, trPgmPrioritizedP1,
    trPgmPrioritizedP2, trPgmPrioritizedP3, trTrimRounds, trDepartmentDID, trDepartmentDName, trDepartmentEID,
    trDepartmentEName, trDepartmentFID, trDepartmentFName, trDepartmentGID, trDepartmentGName, trDepartmentHID,
    trDepartmentHName, trDepartmentIID, trDepartmentIName, trDepartmentJID, trDepartmentJName, trInspectorID,
    trInspectorName, trAssistantName, trLeaderName, trIdentification, trHeight, trWallPercentage,
    trWindowPercentage, trVolume, trWallSpace, trHygieneLevel, trProgramActualPeriodCodeCleaningDays,
    trProgramActualPeriodCodeThoroughFloor, trProgramActualPeriodCodeThoroughInventory,
    trProgramPeriod1CodeCleaningDays, trProgramPeriod1CodeThoroughFloor, trProgramPeriod1CodeThoroughInventory,
    trProgramPeriod2CodeCleaningDays, trProgramPeriod2CodeThoroughFloor, trProgramPeriod2CodeThoroughInventory,
    trProgramPeriod3CodeCleaningDays, trProgramPeriod3CodeThoroughFloor, trProgramPeriod3CodeThoroughInventory,
    trTextType204, trTextType205, trTextType206, trTextType207, trTextType208, trTextType209, trTextType210,
    trTextType211, trTextType212, trTextType213, trTextType214, trTextType215, trTextType216, trTextType217,
    trTextType218, trTextType219, trTextType220, trTextType221, trTextType222, trTextType223, trTextType224,
    trTextType225, trTextType226, trTextType227, trTextType228, trTextType229, trTextType230, trTextType231,
    trTextType232, trTextType233, trTextType234, trTextType235, trTextType236, trTextType237, trTextType238,
    trTextType239, trTextType240, trTextType241, trTextType242, trTextType243, trTextType244, trTextType245,
    trTextType246, trTextType247, trTextType248, trTextType249, trTextType250, trTextType251, trTextType252,
    trTextType253, trTextType254, trTextType255, trTextType256, trTextType257, trTextType258, trTextType259,
    trTextType260, trTextType261, trTextType262, trTextType263, trTextType264, trTextType265, trTextType266,
    trTextType267, trTextType268, trTextType269, trTextType270, trTextType271, trTextType272, trTextType273,
    trTextType274, trTextType275, trTextType276, trTextType277, trTextType278, trTextType279, trTextType280,
    trTextType281, trTextType282, trTextType283, trTextType284, trTextType285, trTextType286, trTextType287,
    trTextType288, trTextType289, trTextType290, trTextType291, trTextType292, trTextType293, trTextType294,
    trTextType295, trTextType296, trTextType297, trTextType298, trTextType299, trParameterAll,
    trParameterAllPacked, trParameter1Always, trParameter2Always, trParameter3Always, trParameter4Always,
    trParameter5Always, trParameter6Always, trParameter7Always, trParameter8Always, trParameter9Always,
    trParameterPersonnelAlways, trParameter1IfPresent, trParameter2IfPresent, trParameter3IfPresent,
    trParameter4IfPresent, trParameter5IfPresent, trParameter6IfPresent, trParameter7IfPresent,
    trParameter8IfPresent, trParameter9IfPresent, trParameterPersonnelIfPresent)
static_assert(EnumCount<TCAD_TextRefType> == 322);

// Colouring patterns of the level views.
KV_DECLARE_ENUM(TGridType, gtNone, gtFloorType, gtServiceProfile, gtProgramCode, gtQualityProfile, gtWorkPlan,
                gtWeekPlanning, gtBasisModel, gtDepartment, gtInspection, gtFreqProfile, gtDefault, gtRoomGroup,
                gtActiveInactiveState, gtLockUnlockState, gtInactive, gtWorkState, gtFurnishLevel, gtParameters,
                gtAreaNetto, gtHygienicRoomType, gtHygienicLevel, gtInspector, gtAssistant, gtSupervisor,
                gtProductionArea, gtInspectionResult, gtInspectionResultAcceptedRejected, gtWPBasisModel, gtTeam,
                gtWorkPlanGroupingA, gtWorkPlanGroupingB, gtBuildingFloor, gtBuilding, gtBuildingAndBuildingFloor,
                gtPriorityState, gtNIRHygieneProfile)
using TGridTypes = TSet<TGridType>;

// The ordinals run from lpgtNone at 0 to lpgtISODefinitions at 16, so a value-initialised variable
// means no group. Position carries the meaning: a value inserted before lpgtFactors (6) would take
// over 6 and push lpgtFactors to 7, and data stored earlier would then name the wrong group. A new
// group therefore goes after lpgtISODefinitions as 17, and LevelPropertyGroupTypeToStr needs a
// caption for it.
KV_DECLARE_ENUM(TLevelPropertyGroupType, lpgtNone, lpgtDefault, lpgtLocation, lpgtFloorAndMethods, lpgtParameters,
                lpgtOtherParameters, lpgtFactors, lpgtServiceInfo, lpgtQualityLevel, lpgtDepartments, lpgtDimensions,
                lpgtStatistics, lpgtTime, lpgtCost, lpgtWorkplan, lpgtWindowPolish, lpgtISODefinitions)
// The kind of owner of shared rows such as object relations.
KV_DECLARE_ENUM(TDBType, dbNone, dbRelation, dbLevel, dbAdress, dbContact, dbDepartment, dbBasisSet, dbBasisModel,
                dbBasisModelObj, dbServiceProfile, dbQualityProfile, dbPersonnel, dbCalendarProfile, dbCalendarData,
                dbRoomSet, dbWorkPlan, dbPeriodProfile, dbPgmCode, dbInstruction, dbObject, dbObjectMethod, dbMethod,
                dbFreqProfile, dbObjectSet, dbCustomer, dbWPBasisModel)
KV_DECLARE_ENUM(TParameterAdjustmentType, patNone, patAreaBased, patCircumBased, patLevelAmount, patLevelAmountWTime,
                patLevelAreaWTime, patLevelCircumWTime, patPersons, patWindows, patWindowsArea,
                patWindowsCurcumference, patSmallSizePane, patNormalSizePane, patLargeSizePane, patHeightBased,
                patVolumeBased, patWallSpaceBased, patWallSpacePercentage)
KV_DECLARE_ENUM(TCADInfoState, cisNone, cisAll, cisCoords, cisCoordsPlus1, cisCoordsPlus2, cisAtoB)
KV_DECLARE_ENUM(TSpecificListType, sltNone, sltWorkPlan, sltDepartment, sltInspector, sltAssistant, sltSupervisor,
                sltServiceProfile, sltQualityProfile, sltRoomGroup, sltBasisModel, sltFloorType, sltHygienicRoomType,
                sltTeam, sltWorkState, sltNIRHygieneProfile)
KV_DECLARE_ENUM(TGridSelectState, gssSelectGrid, gssUpdate, gssSelectSub)
KV_DECLARE_ENUM(TLevelPropertyDependencyType, lpdtNone, lpdtAreaTypeMaster, lpdtAreaTypeDependant,
                lpdtServiceProfileMaster, lpdtServiceProfileDependant, lpdtFloorTypeMaster, lpdtFloorTypeDependant,
                lpdtWPAreaTypeMaster, lpdtWPAreaTypeDependant)
KV_DECLARE_ENUM(TPDObjectType, pdLevel, pdCustomer, pdRoom)
KV_DECLARE_ENUM(TErrorType, etDepartment, etProgramCode, etFreqProfile, etBasisModel, etQualityProfile, etWorkPlan)
KV_DECLARE_ENUM(TPlanRelatedPropertyType, prfInActivity, prfFloorTypeID, prfServiceProfileID, prfQualityProfileID,
                prfProgramPeriod1ID, prfProgramPeriod2ID, prfProgramPeriod3ID, prfProgramPeriod1Code,
                prfProgramPeriod2Code, prfProgramPeriod3Code, prfAltProgramPeriod1ID, prfAltProgramPeriod2ID,
                prfAltProgramPeriod3ID, prfFreqFloorID, prfFreqInventoryID, prfFreqWallsID, prfFreqCeilingID,
                prfFreqWindowsID, prfFreqSupplTimeID, prfFreqOutdoorID, prfFactorFloor, prfFactorInventory,
                prfFactorWalls, prfFactorCeiling, prfFactorWindows, prfFactorSupplTime, prfFactorOutdoor)
using TPlanRelatedPropertyTypes = TSet<TPlanRelatedPropertyType>;
// The connections of a level that a change can touch, numbered 0 to 11. There is no value for
// "none": ciptBasisModelID is 0, so a value-initialised variable already names a real connection,
// and "nothing changed" is expressed by an empty TChangeConnectionInfoTypes. The seven frequency
// links, ciptFreqFloorID to ciptFreqOutdoorID, are 4 to 10 and follow the same order as
// prfFreqFloorID to prfFreqOutdoorID, which are 13 to 19. The two enumerations differ by 9 there,
// so an ordinal of one must not be cast to the other.
KV_DECLARE_ENUM(TChangeConnectionInfoType, ciptBasisModelID, ciptFloorTypeID, ciptServiceProfileID,
                ciptQualityProfileID, ciptFreqFloorID, ciptFreqInventoryID, ciptFreqWallsID, ciptFreqCeilingID,
                ciptFreqWindowsID, ciptFreqSupplTimeID, ciptFreqOutdoorID, ciptHygienicRoomtypeID)
using TChangeConnectionInfoTypes = TSet<TChangeConnectionInfoType>;
// The kind of value an input field takes. fitUnknown is 0, so a field whose kind was never set
// reads as unknown and not as an integer; the real kinds are 1 (fitInteger) to 6 (fitBoolean).
// fitString and fitMemo are separate kinds although both hold text, as are fitInteger and fitFloat
// for numbers, so code that switches on the kind has to handle both members of each pair.
KV_DECLARE_ENUM(TFieldInputType, fitUnknown, fitInteger, fitFloat, fitString, fitMemo, fitList, fitBoolean)
KV_DECLARE_ENUM(TPropertyTabSheetDBType, ptLevelData, ptAdressData, ptContactData, ptUnknown)
KV_DECLARE_ENUM(TSortListView, slBasisModel, slServiceProfile, slPgm, slObjects, slMethods, slObjMets,
                slObjGrpElements, slNonSelectedObjs, slFreqProfiles, slQualProfile, slBasisSet, slFloSet, slInvSet,
                slWalSet, slCeiSet, slWinSet, slSupSet, slOutSet, slPersonnel, slWorkingPlans, slInstructions,
                slRoomGrps, slTeams)

// Short name of a parameter type ("Amount", "P1", "WP3", "Fact.Flo" …); empty for the kinds without
// one (ptWallSpacePercentage and ptCustomerParameter01 on).
QString ParameterToStr(TParameterType Value);
// The parameter type a formula or column text names. Stripped := Text without its first "[" and,
// when there was one, its first "]", trimmed. A decimal number 0 … 325 gives that ordinal; any other
// number ptParameterTypeNone. Otherwise the short names (not "Formula") are compared ignoring case,
// "P01" … "P09" and "WP01" … "WP09" also naming parameters 1 to 9; no match gives ptParameterTypeNone.
TParameterType StrToParameter(const QString &Text, QString &Stripped);

// Translated caption of what a room text shows; empty for the reserved and unused kinds.
QString TextRefTypeToStr(TCAD_TextRefType Value);

// Caption of a grid type, passed through the facade's translation; "[None]" for the types without
// a caption of their own.
QString GridTypeToStr(TGridType Value);
// The grid type whose caption equals Text exactly; gtNone when none does.
TGridType StrToGridType(const QString &Text);
// For gtProgramCode the caption of programme sub-type Sub, for gtDepartment the caption of
// department type Sub; empty otherwise or when Sub is out of range. Extra is not used.
QString GridTypeSubToStr(TGridType Value, int Sub, int Extra);
// The list type that backs a grid type's legend; sltNone when it has none.
TSpecificListType GridTypeToSpecificListType(TGridType Value);

// Translated caption of a level property group.
QString LevelPropertyGroupTypeToStr(TLevelPropertyGroupType Value);
// Class name of an owner kind ("TLevel" …); empty for the kinds without a class of their own.
QString DBTypeToStr(TDBType Value);
// "TLevel", "TCustomer" or "TRoom".
QString PDObjectTypeToStr(TPDObjectType Value);
// Translated caption of an error kind; empty for etWorkPlan.
QString ErrorTypeToStr(TErrorType Value);

} // namespace kv
