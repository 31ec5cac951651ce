#pragma once
// How a node of the level tree looks: its image, state icon, overlay and font style, computed from
// the level's states and the active user's view flags.

#include <cstdint>

namespace kv {

class TLevel;

// The view flags of the active user's settings.
struct TNodeViewFlags {
    bool InfoIconsVisible = true;
    bool WorkstateIconsVisible = true;
    bool WorkstateOverroolInfo = false;
};

// What the rule reads of a level.
struct TNodeStates {
    int IconType = 0;
    // The level's own state icon; 255 reads as 0.
    int StateIconType = 0;
    bool IsCustomer = false;
    bool NeedsRecalc = false;
    bool EndCalcCorrection = false;
    bool ConnectionSettingsOK = true;
    bool InactiveSelf = false;
    bool InactiveThroughParent = false;
    bool LockedSelfOrParent = false;
    bool Deleted = false;
    int WorkState = 0;
};

struct TNodeLook {
    int Image = 0;
    // -1: none.
    int StateIndex = -1;
    int Overlay = -1;
    bool StrikeOut = false;
    bool Italic = false;
    bool Underline = false;
    bool operator==(const TNodeLook &) const = default;
};

// The state icons and overlays the rule gives.
namespace nodeicons {
inline constexpr int RootImage = 16;
inline constexpr int NeedsRecalc = 8;
inline constexpr int CorrectionOffset = 9;
inline constexpr int SettingsMissing = 17;
inline constexpr int Locked = 20;
inline constexpr int NeedsRecalcWithCorrection = 36;
inline constexpr int InactiveThroughParent = 63;
inline constexpr int InactiveSelf = 62;
inline constexpr int Count = 64;
} // namespace nodeicons

TNodeLook ComputeNodeLook(const TNodeStates &States, const TNodeViewFlags &Flags);
// The states of a level as the rule reads them.
TNodeStates ReadNodeStates(TLevel &Level);

} // namespace kv
