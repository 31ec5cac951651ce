#pragma once
// The families of per-surface, per-group and per-kind figures of sampled rooms, as X-macro lists:
// the room, its list's totals and the strata read the same members from them.

// The ten hygiene records in their fixed order (record name, kind class).
#define KV_SAMPLE_LEVEL_HYGIENE(X)                                                                 \
    X(PatientLight) X(Bedside) X(SinkAndFaucet) X(Screens) X(OtherSanitary) X(Grip) X(Table)       \
    X(Stands) X(TechInst) X(OtherTechInst)

// The per-surface verdicts and their figures: (surface name, surface, suffix, group, part). The
// rejection, error and INSTA 800 verdict families all have exactly these members.
#define KV_SURFACE_SUFFIXES(X, E, S)                                                               \
    X(E, S, , grAll, ptBoth) X(E, S, Gr1, gr1, ptBoth) X(E, S, Gr2, gr2, ptBoth)                   \
    X(E, S, Gr1Easy, gr1, ptEasy) X(E, S, Gr1Hard, gr1, ptHard) X(E, S, Gr2Hard, gr2, ptHard)
#define KV_SURFACE_VERDICTS(X)                                                                     \
    KV_SURFACE_SUFFIXES(X, Inventory, sfEquipment) X(Inventory, sfEquipment, Gr2Easy, gr2, ptEasy) \
    KV_SURFACE_SUFFIXES(X, Floor, sfFloor) X(Floor, sfFloor, Gr2Easy, gr2, ptEasy)                 \
    KV_SURFACE_SUFFIXES(X, Wall, sfWall) X(Wall, sfWall, Gr2Easy, gr2, ptEasy)                     \
    KV_SURFACE_SUFFIXES(X, Ceiling, sfLoft)
// The group verdicts as 0 or 1: (surface name, surface, group name, group, part name, part); the
// ceiling has no easy forms.
#define KV_GROUP_PARTS(X, E, S, G, GV, EASY)                                                       \
    X(E, S, G, GV, , ptBoth) EASY(X(E, S, G, GV, Easy, ptEasy)) X(E, S, G, GV, Hard, ptHard)
#define KV_WITH(...) __VA_ARGS__
#define KV_WITHOUT(...)
#define KV_GROUP_INTEGERS(X)                                                                       \
    KV_GROUP_PARTS(X, Inventory, sfEquipment, Grp1, gr1, KV_WITH)                                  \
    KV_GROUP_PARTS(X, Inventory, sfEquipment, Grp2, gr2, KV_WITH)                                  \
    KV_GROUP_PARTS(X, Floor, sfFloor, Grp1, gr1, KV_WITH) KV_GROUP_PARTS(X, Floor, sfFloor, Grp2, gr2, KV_WITH) \
    KV_GROUP_PARTS(X, Wall, sfWall, Grp1, gr1, KV_WITH) KV_GROUP_PARTS(X, Wall, sfWall, Grp2, gr2, KV_WITH) \
    KV_GROUP_PARTS(X, Ceiling, sfLoft, Grp1, gr1, KV_WITHOUT)                                      \
    KV_GROUP_PARTS(X, Ceiling, sfLoft, Grp2, gr2, KV_WITHOUT)
// The counts of a record read through the room: (prefix, surface, record property); the ceiling
// has its hard part only.
#define KV_SCALE_COUNTS_BOTH(X, P, S)                                                              \
    X(P, S, BigSpotsEasy) X(P, S, BigSpotsHard) X(P, S, BigSpotsLevel) X(P, S, DustEasy)           \
    X(P, S, DustHard) X(P, S, GarbageEasy) X(P, S, GarbageHard) X(P, S, GreesLevel)                \
    X(P, S, SmallSpotsEasy) X(P, S, SmallSpotsHard) X(P, S, TotalGreesEasy) X(P, S, TotalGreesHard)
#define KV_SCALE_COUNTS(X)                                                                         \
    KV_SCALE_COUNTS_BOTH(X, Inv, sfEquipment) KV_SCALE_COUNTS_BOTH(X, Flo, sfFloor)                \
    KV_SCALE_COUNTS_BOTH(X, Wall, sfWall) X(Cei, sfLoft, BigSpotsHard) X(Cei, sfLoft, BigSpotsLevel) \
    X(Cei, sfLoft, DustHard) X(Cei, sfLoft, GarbageHard) X(Cei, sfLoft, GreesLevel)                \
    X(Cei, sfLoft, SmallSpotsHard) X(Cei, sfLoft, TotalGreesHard)
// (prefix, surface)
#define KV_SURFACE_PREFIXES(X) X(Inv, sfEquipment) X(Flo, sfFloor) X(Wall, sfWall) X(Cei, sfLoft)
#define KV_SURFACE_NAMES(X) X(Inventory, sfEquipment) X(Floor, sfFloor) X(Wall, sfWall) X(Ceiling, sfLoft)

// The eight hygiene values summed per kind over a room list: (value, integer or Boolean).
#define KV_HYGIENE_SUM_VALUES(X, K)                                                                \
    X(K, HumanBio, std::int32_t) X(K, DustVisible, std::int32_t) X(K, DustHardlyVisible, std::int32_t) \
    X(K, WasteLooseDirtVisible, std::int32_t) X(K, WasteLooseDirtHardlyVisible, std::int32_t)       \
    X(K, Rejected, bool) X(K, CheckHumanBio, bool) X(K, HygienicLevelAcceptance, std::int32_t)

// The state and reason counts a stratum key selects (each a TSampleLevelList method and a stratum
// result of the same name).
#define KV_STRATA_COUNTS(X)                                                                        \
    X(TotalSpacesInspected) X(TotalSpacesAccepted) X(TotalSpacesAcceptedWithoutInspection)         \
    X(TotalSpacesRejected) X(SpacesRejectedOnINSTAError) X(SpacesAcceptedOnINSTA)                  \
    X(SpacesRejectedOnAddRequirementsError) X(SpacesAcceptedOnAddRequirements)                     \
    X(SpacesRejectedOnHygieneError) X(SpacesAcceptedOnHygiene) X(SpacesRejectedOnNIRError)         \
    X(SpacesAcceptedOnNIR) X(NIRAcceptedAsInteger) X(NIRRejectedAsInteger)
// The group-2 averages per part: (surface name, surface, part name, part); the ceiling has no easy
// part.
#define KV_GR2_AVERAGES(X)                                                                         \
    X(Inventory, sfEquipment, Easy, ptEasy) X(Inventory, sfEquipment, Hard, ptHard)                \
    X(Floor, sfFloor, Easy, ptEasy) X(Floor, sfFloor, Hard, ptHard) X(Wall, sfWall, Easy, ptEasy)  \
    X(Wall, sfWall, Hard, ptHard) X(Ceiling, sfLoft, Hard, ptHard)
// The average levels: (prefix, surface, kind) for the dust and spot levels reached and agreed.
#define KV_LEVEL_AVERAGE_KINDS(X, P, S)                                                            \
    X(P, S, BigSpots) X(P, S, Grees) X(P, S, AgreedDust) X(P, S, AgreedSpot)
#define KV_LEVEL_AVERAGES(X)                                                                       \
    KV_LEVEL_AVERAGE_KINDS(X, Inv, sfEquipment) KV_LEVEL_AVERAGE_KINDS(X, Flo, sfFloor)            \
    KV_LEVEL_AVERAGE_KINDS(X, Wall, sfWall) KV_LEVEL_AVERAGE_KINDS(X, Cei, sfLoft)
