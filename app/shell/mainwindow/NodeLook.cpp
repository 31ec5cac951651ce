/*
 * Turns a level's states into its look in the tree in two steps: ReadNodeStates queries the level,
 * and ComputeNodeLook applies the display rule to plain values without touching the level. There
 * is one slot for the state icon, so the order in which the checks overwrite it sets their
 * priority.
 */
#include "app/shell/mainwindow/NodeLook.h"

#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"

namespace kv {

TNodeLook ComputeNodeLook(const TNodeStates &States, const TNodeViewFlags &Flags)
{
    using namespace nodeicons;
    TNodeLook look;
    look.Image = States.IconType;
    int s = States.StateIconType == 255 ? 0 : States.StateIconType;
    if (States.IsCustomer) {
        // A pending recalculation replaces the level's own icon, while a correction alone shifts
        // it: icon 3 becomes 12.
        if (States.NeedsRecalc)
            s = States.EndCalcCorrection ? NeedsRecalcWithCorrection : NeedsRecalc;
        else if (States.EndCalcCorrection)
            s += CorrectionOffset;
        if (!States.ConnectionSettingsOK)
            s = SettingsMissing;
    }
    // This has to come before the lock check, so that the lock icon shows even with info icons
    // switched off.
    if (!Flags.InfoIconsVisible && s != SettingsMissing)
        s = -1;
    if (States.InactiveSelf) {
        look.StrikeOut = true;
        look.Overlay = InactiveSelf;
    } else if (States.InactiveThroughParent) {
        look.StrikeOut = true;
        look.Overlay = InactiveThroughParent;
    }
    if (States.LockedSelfOrParent) {
        s = Locked;
        look.Italic = true;
    }
    if (States.Deleted) {
        look.StrikeOut = true;
        look.Underline = true;
        look.Italic = true;
    }
    int w = -1;
    if (Flags.WorkstateIconsVisible && States.WorkState != 0) {
        // States 1 to 14 give icons 31 to 44, and 15 to 24 give 21 to 30. Other values leave w at
        // -1, which means no work-state icon.
        if (States.WorkState >= 1 && States.WorkState <= 14)
            w = States.WorkState + 30;
        else if (States.WorkState >= 15 && States.WorkState <= 24)
            w = States.WorkState + 6;
    }
    // The settings-missing mark is never overruled.
    if (w >= 0 && s != SettingsMissing && (s <= 0 || Flags.WorkstateOverroolInfo))
        s = w;
    // Icon 0 counts as no icon, just like -1.
    look.StateIndex = s == 0 ? -1 : s;
    return look;
}

TNodeStates ReadNodeStates(TLevel &Level)
{
    TNodeStates states;
    // A list the icon is computed from may have no table in this database yet: the kind's own
    // picture and no state then, rather than no tree.
    try {
        states.IconType = Level.GetIconType();
    } catch (const std::exception &) {
        states.IconType = int(Level.GetLevelType());
    }
    try {
        states.StateIconType = Level.GetStateIconType();
    } catch (const std::exception &) {
        states.StateIconType = 0;
    }
    // For other levels the customer fields keep their defaults, with the connection settings
    // counted as OK, so no customer mark appears.
    if (Level.GetLevelType() == TLevelType::ltCustomer)
        if (auto *customer = dynamic_cast<TCustomer *>(&Level)) {
            states.IsCustomer = true;
            states.NeedsRecalc = customer->GetNeedsRecalc();
            states.EndCalcCorrection = customer->AnyEndCalcFactorCorrection();
            states.ConnectionSettingsOK = customer->ConnectionSettingsOK();
        }
    states.InactiveSelf = Level.GetInActive();
    // The level's own inactivity takes precedence, so at most one of the two flags is set.
    states.InactiveThroughParent = !states.InactiveSelf && Level.InActiveParent();
    states.LockedSelfOrParent = Level.LockStateSelfOrParent();
    states.Deleted = Level.GetDeleteState();
    states.WorkState = int(Level.GetWorkState());
    return states;
}

} // namespace kv
