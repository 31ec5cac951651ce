#pragma once
// The customer's plain settings as lists, so that fields, accessors, the published table with
// their columns and the copy are generated from one place. A switch is X(Name, Place), a text
// X(Name, FieldType, Size, Place): Place is the column's position in the customer-info table.

// Inclusion switches (default true).
#define KV_CUSTOMER_SWITCHES(X)                                                                                \
    X(InclTechnicalTime, 7) X(InclServiceTime, 9) X(InclWindowCleanTime, 11) X(InclOutdoorWorkTime, 12)        \
    X(InclMachineTime, 13) X(InclInspectionTime, 14) X(InclQualInspecTime, 15) X(InclOtherWork1Time, 16)       \
    X(InclOtherWork2Time, 17) X(InclOtherWork3Time, 18) X(InclCleaningFactor1, 5)                              \
    X(InclTechnicalFactor1, 10) X(InclServiceFactor1, 6) X(InclWindowCleanFactor1, 19)                         \
    X(InclOutdoorWorkFactor1, 21) X(InclMachineFactor1, 23) X(InclInspectionFactor1, 25)                       \
    X(InclQualInspecFactor1, 27) X(InclOtherWork1Factor1, 29) X(InclOtherWork2Factor1, 31)                     \
    X(InclOtherWork3Factor1, 33) X(InclCleaningFactor2, 8) X(InclTechnicalFactor2, 2)                          \
    X(InclServiceFactor2, 3) X(InclWindowCleanFactor2, 20) X(InclOutdoorWorkFactor2, 22)                       \
    X(InclMachineFactor2, 24) X(InclInspectionFactor2, 26) X(InclQualInspecFactor2, 28)                        \
    X(InclOtherWork1Factor2, 30) X(InclOtherWork2Factor2, 32) X(InclOtherWork3Factor2, 34)

// Header switches (default false): own header texts and hidden sub-entries of the grid kinds.
#define KV_CUSTOMER_HEADER_SWITCHES(X)                                                                         \
    X(UseOwnHDTFloorType, 133) X(UseOwnHDTServiceProfile, 134) X(UseOwnHDTProgramCode, 135)                    \
    X(UseOwnHDTQualityProfile, 136) X(UseOwnHDTWorkPlan, 137) X(UseOwnHDTWeekPlanning, 138)                    \
    X(UseOwnHDTBasisModel, 139) X(UseOwnHDTDepartment, 140) X(UseOwnHDTDepartmentA, 141)                       \
    X(UseOwnHDTDepartmentB, 142) X(UseOwnHDTDepartmentC, 143) X(UseOwnHDTDepartmentD, 197)                     \
    X(UseOwnHDTDepartmentE, 198) X(UseOwnHDTDepartmentF, 199) X(UseOwnHDTDepartmentG, 200)                     \
    X(UseOwnHDTDepartmentH, 201) X(UseOwnHDTDepartmentI, 202) X(UseOwnHDTDepartmentJ, 203)                     \
    X(UseOwnHDTInspection, 144) X(UseOwnHDTFreqProfile, 145) X(UseOwnHDTRoomGroup, 146)                        \
    X(HideGridSubProgramCode, 147) X(HideGridSubWorkPlan, 148) X(HideGridSubWeekPlanning, 149)                 \
    X(HideGridSubDepartment, 150) X(HideGridSubInspection, 151) X(HideGridSubFreqProfile, 152)

// Inspection switches (default false).
#define KV_CUSTOMER_INSPECTION_SWITCHES(X)                                                                     \
    X(UseUserNoAsPrimary, 187) X(ShowResultOnTulmDevice, 188) X(QuitInspectionOnRejection, 189)                \
    X(PhotoFunctionEnabled, 205) X(DisableInfluenceINSTA800, 206) X(DisableInfluenceHygienic, 207)             \
    X(DisableInfluenceAddReq, 208) X(DisableInfluenceNIR, 210)

// Texts (default empty), stored in columns of their own names.
#define KV_CUSTOMER_TEXTS(X)                                                                                   \
    X(PlanTypeName0, ftString, 30, 71) X(PlanTypeName1, ftString, 30, 63) X(PlanTypeName2, ftString, 30, 68)   \
    X(PlanTypeName3, ftString, 30, 73) X(PlanTypeName4, ftString, 30, 65)                                      \
    X(FreqTxtShortDaily, ftString, 6, 89) X(FreqTxtShortWeekly, ftString, 6, 86)                               \
    X(FreqTxtShort14Days, ftString, 6, 74) X(FreqTxtShortMonthly, ftString, 6, 85)                             \
    X(FreqTxtShortYearly, ftString, 6, 70) X(FreqTxtShortTrim, ftString, 6, 83)                                \
    X(FreqTxtShortLight, ftString, 6, 66) X(FreqTxtShortThorough, ftString, 6, 80)                             \
    X(FreqTxtLongDaily, ftString, 20, 67) X(FreqTxtLongWeekly, ftString, 20, 76)                               \
    X(FreqTxtLong14Days, ftString, 20, 84) X(FreqTxtLongMonthly, ftString, 20, 93)                             \
    X(FreqTxtLongYearly, ftString, 20, 82) X(FreqTxtLongTrim, ftString, 20, 79)                                \
    X(FreqTxtLongLight, ftString, 20, 69) X(FreqTxtLongThorough, ftString, 20, 87)                             \
    X(ISOName1, ftString, 30, 60) X(ISOName2, ftString, 30, 91) X(ISOName3, ftString, 30, 61)                  \
    X(ISOName4, ftString, 30, 72) X(ISOName5, ftString, 30, 64) X(ISOName6, ftString, 30, 75)                  \
    X(AltLevel5Name, ftString, 30, 81) X(AltLevel6Name, ftString, 30, 78) X(Consultant, ftString, 30, 92)      \
    X(CurrentStatus, ftString, 30, 88) X(FolderLink, ftBlob, 240, 186) X(ImageFolderLink, ftBlob, 240, 204)    \
    X(GridHDTxtFloorType, ftString, 50, 119) X(GridHDTxtServiceProfile, ftString, 50, 120)                     \
    X(GridHDTxtProgramCode, ftString, 50, 121) X(GridHDTxtQualityProfile, ftString, 50, 122)                   \
    X(GridHDTxtWorkPlan, ftString, 50, 123) X(GridHDTxtWeekPlanning, ftString, 50, 124)                        \
    X(GridHDTxtBasisModel, ftString, 50, 125) X(GridHDTxtDepartment, ftString, 50, 126)                        \
    X(GridHDTxtDepartmentA, ftString, 50, 127) X(GridHDTxtDepartmentB, ftString, 50, 128)                      \
    X(GridHDTxtDepartmentC, ftString, 50, 129) X(GridHDTxtDepartmentD, ftString, 50, 190)                      \
    X(GridHDTxtDepartmentE, ftString, 50, 191) X(GridHDTxtDepartmentF, ftString, 50, 192)                      \
    X(GridHDTxtDepartmentG, ftString, 50, 193) X(GridHDTxtDepartmentH, ftString, 50, 194)                      \
    X(GridHDTxtDepartmentI, ftString, 50, 195) X(GridHDTxtDepartmentJ, ftString, 50, 196)                      \
    X(GridHDTxtInspection, ftString, 50, 130) X(GridHDTxtFreqProfile, ftString, 50, 131)                       \
    X(GridHDTxtRoomGroup, ftString, 50, 132) X(TrimRoundP1R1Name, ftString, 30, 153)                           \
    X(TrimRoundP1R2Name, ftString, 30, 154) X(TrimRoundP1R3Name, ftString, 30, 155)                            \
    X(TrimRoundP1R4Name, ftString, 30, 156) X(TrimRoundP1R5Name, ftString, 30, 157)                            \
    X(TrimRoundP1R6Name, ftString, 30, 158) X(TrimRoundP1R7Name, ftString, 30, 159)                            \
    X(TrimRoundP1R8Name, ftString, 30, 160) X(TrimRoundP2R1Name, ftString, 30, 161)                            \
    X(TrimRoundP2R2Name, ftString, 30, 162) X(TrimRoundP2R3Name, ftString, 30, 163)                            \
    X(TrimRoundP2R4Name, ftString, 30, 164) X(TrimRoundP2R5Name, ftString, 30, 165)                            \
    X(TrimRoundP2R6Name, ftString, 30, 166) X(TrimRoundP2R7Name, ftString, 30, 167)                            \
    X(TrimRoundP2R8Name, ftString, 30, 168) X(TrimRoundP3R1Name, ftString, 30, 169)                            \
    X(TrimRoundP3R2Name, ftString, 30, 170) X(TrimRoundP3R3Name, ftString, 30, 171)                            \
    X(TrimRoundP3R4Name, ftString, 30, 172) X(TrimRoundP3R5Name, ftString, 30, 173)                            \
    X(TrimRoundP3R6Name, ftString, 30, 174) X(TrimRoundP3R7Name, ftString, 30, 175)                            \
    X(TrimRoundP3R8Name, ftString, 30, 176)

// Header texts the customer-info table has no column for: they last as long as the session.
#define KV_CUSTOMER_UNSTORED_TEXTS(X) X(GridHDTxtActiveInactiveState) X(GridHDTxtLockUnlockState)
