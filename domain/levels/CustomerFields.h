#pragma once
// The customer's plain settings as lists, so that fields, accessors, the published table and the
// copy are generated from one place. X(Name, Column): Column is the customer-info column.

// Inclusion switches (default true).
#define KV_CUSTOMER_SWITCHES(X)                                                                    \
    X(InclTechnicalTime) X(InclServiceTime) X(InclWindowCleanTime) X(InclOutdoorWorkTime)           \
    X(InclMachineTime) X(InclInspectionTime) X(InclQualInspecTime) X(InclOtherWork1Time)            \
    X(InclOtherWork2Time) X(InclOtherWork3Time)                                                    \
    X(InclCleaningFactor1) X(InclTechnicalFactor1) X(InclServiceFactor1) X(InclWindowCleanFactor1)  \
    X(InclOutdoorWorkFactor1) X(InclMachineFactor1) X(InclInspectionFactor1) X(InclQualInspecFactor1) \
    X(InclOtherWork1Factor1) X(InclOtherWork2Factor1) X(InclOtherWork3Factor1)                     \
    X(InclCleaningFactor2) X(InclTechnicalFactor2) X(InclServiceFactor2) X(InclWindowCleanFactor2)  \
    X(InclOutdoorWorkFactor2) X(InclMachineFactor2) X(InclInspectionFactor2) X(InclQualInspecFactor2) \
    X(InclOtherWork1Factor2) X(InclOtherWork2Factor2) X(InclOtherWork3Factor2)

// Header switches (default false): own header texts and hidden sub-entries of the grid kinds.
#define KV_CUSTOMER_HEADER_SWITCHES(X)                                                             \
    X(UseOwnHDTFloorType) X(UseOwnHDTServiceProfile) X(UseOwnHDTProgramCode)                       \
    X(UseOwnHDTQualityProfile) X(UseOwnHDTWorkPlan) X(UseOwnHDTWeekPlanning) X(UseOwnHDTBasisModel) \
    X(UseOwnHDTDepartment) X(UseOwnHDTDepartmentA) X(UseOwnHDTDepartmentB) X(UseOwnHDTDepartmentC)  \
    X(UseOwnHDTDepartmentD) X(UseOwnHDTDepartmentE) X(UseOwnHDTDepartmentF) X(UseOwnHDTDepartmentG) \
    X(UseOwnHDTDepartmentH) X(UseOwnHDTDepartmentI) X(UseOwnHDTDepartmentJ) X(UseOwnHDTInspection)  \
    X(UseOwnHDTFreqProfile) X(UseOwnHDTRoomGroup)                                                  \
    X(HideGridSubProgramCode) X(HideGridSubWorkPlan) X(HideGridSubWeekPlanning)                    \
    X(HideGridSubDepartment) X(HideGridSubInspection) X(HideGridSubFreqProfile)

// Inspection switches (default false).
#define KV_CUSTOMER_INSPECTION_SWITCHES(X)                                                         \
    X(UseUserNoAsPrimary) X(ShowResultOnTulmDevice) X(QuitInspectionOnRejection)                   \
    X(PhotoFunctionEnabled) X(DisableInfluenceINSTA800) X(DisableInfluenceHygienic)                \
    X(DisableInfluenceAddReq) X(DisableInfluenceNIR)

// Texts (default empty), stored in columns of their own names.
#define KV_CUSTOMER_TEXTS(X)                                                                       \
    X(PlanTypeName0) X(PlanTypeName1) X(PlanTypeName2) X(PlanTypeName3) X(PlanTypeName4)           \
    X(FreqTxtShortDaily) X(FreqTxtShortWeekly) X(FreqTxtShort14Days) X(FreqTxtShortMonthly)        \
    X(FreqTxtShortYearly) X(FreqTxtShortTrim) X(FreqTxtShortLight) X(FreqTxtShortThorough)         \
    X(FreqTxtLongDaily) X(FreqTxtLongWeekly) X(FreqTxtLong14Days) X(FreqTxtLongMonthly)            \
    X(FreqTxtLongYearly) X(FreqTxtLongTrim) X(FreqTxtLongLight) X(FreqTxtLongThorough)             \
    X(ISOName1) X(ISOName2) X(ISOName3) X(ISOName4) X(ISOName5) X(ISOName6)                        \
    X(AltLevel5Name) X(AltLevel6Name) X(Consultant) X(CurrentStatus) X(FolderLink) X(ImageFolderLink) \
    X(GridHDTxtFloorType) X(GridHDTxtServiceProfile) X(GridHDTxtProgramCode)                       \
    X(GridHDTxtQualityProfile) X(GridHDTxtWorkPlan) X(GridHDTxtWeekPlanning) X(GridHDTxtBasisModel) \
    X(GridHDTxtDepartment) X(GridHDTxtDepartmentA) X(GridHDTxtDepartmentB) X(GridHDTxtDepartmentC)  \
    X(GridHDTxtDepartmentD) X(GridHDTxtDepartmentE) X(GridHDTxtDepartmentF) X(GridHDTxtDepartmentG) \
    X(GridHDTxtDepartmentH) X(GridHDTxtDepartmentI) X(GridHDTxtDepartmentJ) X(GridHDTxtInspection)  \
    X(GridHDTxtFreqProfile) X(GridHDTxtRoomGroup) X(GridHDTxtActiveInactiveState)                  \
    X(GridHDTxtLockUnlockState)                                                                    \
    X(TrimRoundP1R1Name) X(TrimRoundP1R2Name) X(TrimRoundP1R3Name) X(TrimRoundP1R4Name)            \
    X(TrimRoundP1R5Name) X(TrimRoundP1R6Name) X(TrimRoundP1R7Name) X(TrimRoundP1R8Name)            \
    X(TrimRoundP2R1Name) X(TrimRoundP2R2Name) X(TrimRoundP2R3Name) X(TrimRoundP2R4Name)            \
    X(TrimRoundP2R5Name) X(TrimRoundP2R6Name) X(TrimRoundP2R7Name) X(TrimRoundP2R8Name)            \
    X(TrimRoundP3R1Name) X(TrimRoundP3R2Name) X(TrimRoundP3R3Name) X(TrimRoundP3R4Name)            \
    X(TrimRoundP3R5Name) X(TrimRoundP3R6Name) X(TrimRoundP3R7Name) X(TrimRoundP3R8Name)
