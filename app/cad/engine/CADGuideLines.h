#pragma once
// Guide lines and snapping: the four guide-line tables of CAD_Engine().GuideLines, the snapping of
// one value onto a line or a whole number of guide-line distances from it, the snapping of drawing
// points (external-drawing points first, then the guide lines), and the placing of level graphics.
// The rebuild of the drawing information records its values without snapping; they are merged
// into the tables in one pass when it ends (CAD_FinishGuidelines), which gives the tables the
// same entries and counts as inserting them one by one.

#include "app/cad/engine/EngineState.h"

#include <vector>

namespace kv {

class TLevelGraphics;

// The values of a table, ascending (a view over its entries).
class TCAD_GuideLineValues {
public:
    class const_iterator {
    public:
        using Base = std::vector<TCAD_GuideLineEntry>::const_iterator;
        explicit const_iterator(Base At) : m_at(At) {}
        double operator*() const { return m_at->Value; }
        const_iterator &operator++()
        {
            ++m_at;
            return *this;
        }
        bool operator==(const const_iterator &) const = default;

    private:
        Base m_at;
    };
    explicit TCAD_GuideLineValues(const TCAD_GuideLineTable &Table) : m_entries(Table.Entries) {}
    const_iterator begin() const { return const_iterator(m_entries.begin()); }
    const_iterator end() const { return const_iterator(m_entries.end()); }

private:
    const std::vector<TCAD_GuideLineEntry> &m_entries;
};
inline TCAD_GuideLineValues CAD_GuideLineValues(const TCAD_GuideLineTable &Table) { return TCAD_GuideLineValues(Table); }

// Snaps Value against Table: onto the nearest line, or a whole number of Step from it, while it
// lies within (GuidelinesInvisibles + 0.5) x Step of it. Insert enters the value (an equal one
// counts once more); Remove takes one count off an equal entry, dropping it at 0 (a value not in
// the table is left alone). With a Step of 0 or less nothing snaps. True when Value moved.
bool CAD_GuidelineSnap(double &Value, TCAD_GuideLineTable &Table, bool Snap, bool Insert, double Step, bool Remove);
// Merges the recorded values of every table into its entries.
void CAD_FinishGuidelines();

// The drawing point after snapping: arc points (ptExp) as given; otherwise with Snap and the
// user's guideline snapping on, onto an external-drawing point (acViewDXFs checked) or the guide
// lines; Insert records it. The point itself unless Snap and (guideline or grid snapping) hold.
TCAD_XYRec CAD_SnapDrawingPoint(const TCAD_PtInfoRec &Pt, bool Snap, bool Insert);
// A point of the mouse handling: snapped while the mouse moves (nothing recorded).
TCAD_XYRec CAD_SnapDrawingPoint(const TCAD_XYRec &Pt);
// The same, recording with Record (the drawing-information refresh passes no Snap and Record).
TCAD_XYRec CAD_SnapDrawingPoint(const TCAD_XYRec &Pt, bool Snap, bool Record);

// Records every point of the walls and minus-walls tables of Drawing (lines are no guide lines).
void CAD_RecordDrawingGuidelines(const TCAD_CADObjectsRec &Drawing);

// The level-graphics tables hold the graphics' places (their offsets, the centres of their boxes),
// each graphic counted once at its X and its Y.
// Places Graphic at Pos: with Snap and guideline snapping, dropped into the smallest candidate room
// that takes it (centred there when that level has no graphics yet; moved to that level) and
// then false; otherwise its X and Y snapped to the level-graphics tables with steps Width and
// Height (symbols only) and entered there. Out is the place.
bool CAD_SnapLevelGraphic(const TCAD_XYRec &Pos, bool Snap, double Width, TCAD_XYRec &Out, TLevelGraphics *Graphic,
                          double Height);
// With Record the graphic's place enters the level-graphics tables (the rebuild's record).
void CAD_SnapLevelGraphic(TLevelGraphics *Graphic, bool Snap, bool Record);
// Takes a place's X and Y out of the level-graphics tables; true when the Y value moved.
bool CAD_RemoveLevelGraphicGuidelines(const TCAD_XYRec &Pos);

// Moves Pt onto the nearest point of the shown external drawings within 3 guide-line distances
// (the first found on equal distances) and makes its drawing's entry the current one. Nothing
// without Enabled. True when a point was found.
bool CAD_SnapToExternalPoint(TCAD_XYRec &Pt, bool Enabled);

} // namespace kv
