#pragma once
// Areas measured on a level's drawing written back to the level, a default room-text set applied
// to the marked rooms or the rooms selected in the main tree, and the grouping of the marked
// objects' texts. CAD_UpdateAreaFromDrawing itself is declared in CADDrawing.h.

namespace kv {

class TLevel;
class TDefaultRoomTexts;

// The level's areas only, or its circumference only, from its drawing.
void CAD_UpdateLevelArea(TLevel *Level);
void CAD_UpdateLevelCircumference(TLevel *Level);
// Every marked room (nothing marked: every room selected in the main tree) gets exactly the set's
// texts, grouped, in the set's order. Locked levels are left as they are.
void CAD_ApplyDefaultRoomTexts(TDefaultRoomTexts *Set);
// Without Apply: the texts of every marked object are grouped. With Apply: groups them all when
// any was ungrouped, else ungroups them all, and answers whether they are grouped now.
bool CAD_ToggleTextsGrouped(bool Apply);

} // namespace kv
