#pragma once
// The access levels as the definitions window edits them: per area the two boundaries, per guest
// type and area a right, the nine level names, and the moves a user of level A may make on them.
// Nothing reaches the settings before Save or SaveNames, and both need read/write rights in the
// system-settings area. The geometry is the window's: nine level rows of RowHeight pixels from the
// top (level 9 first) and a strip of one row below level 1.

#include "domain/vocabulary/StateEnums.h"

#include <QString>

#include <array>
#include <optional>

namespace kv {

class TAccessLevels;

class TAccessLevelModel {
public:
    static constexpr int AreaCount = 9;
    static constexpr int RowHeight = 24;
    // A drag counts for a row only this far below the row's top.
    static constexpr int SnapMargin = 15;
    // The nine level rows and the strip below level 1.
    static constexpr int BarHeight = 10 * RowHeight;

    // Levels are the settings object (not owned; it lives while the program runs); ActiveLevel is
    // the active user's level (0 when nobody is logged on).
    TAccessLevelModel(TAccessLevels &Levels, int ActiveLevel);

    // The stored values again (also "Reload").
    void Load();

    int GetReadWrite(int Area) const { return m_readWrite.at(size_t(Area)); }
    int GetNoAccess(int Area) const { return m_noAccess.at(size_t(Area)); }
    TAccessType GetGuest(int Guest, int Area) const { return m_guests.at(size_t(Guest - 1)).at(size_t(Area)); }
    QString GetLevelName(int Level) const { return m_names.at(size_t(Level - 1)); }
    int GetActiveLevel() const { return m_active; }

    // The active user's stored right in an area.
    TAccessType OwnAccess(int Area) const;

    // The green shape's height from the bar's top and the red shape's from its bottom.
    static int FullAccessHeight(int ReadWrite) { return (10 - ReadWrite) * RowHeight; }
    static int NoAccessHeight(int NoAccess) { return (NoAccess + 1) * RowHeight; }

    // Drags of the boundaries to a proposed shape height (from the top for the green shape, from
    // the bottom for the red one): the new boundary, or none when the move is refused. A refused
    // move changes nothing.
    std::optional<int> MoveFullAccess(int Area, int ProposedHeight);
    std::optional<int> MoveNoAccess(int Area, int ProposedHeight);

    // One press on a guest panel: down by one, from 0 to the user's own right; nothing when the
    // user has less than the panel's right. The value afterwards.
    TAccessType StepGuest(int Guest, int Area);

    // Whether the active user may store the settings.
    bool CanSave() const;
    // Writes boundaries and guest rights into the settings and saves them; false (nothing written)
    // without the right.
    bool Save();

    // A level's name may be changed only up to the user's own level.
    bool CanEditName(int Level) const { return Level >= 1 && Level <= 9 && Level <= m_active; }
    // Names[0] is level 1's; the names of levels the user may not edit are kept as stored. Saves the
    // settings; false (nothing written) without the right.
    bool SaveNames(const std::array<QString, 9> &Names);

private:
    // The row (1 …) a height falls into, counted from the shape's edge; 0 when none.
    static int SnapRow(int Height);

    TAccessLevels &m_levels;
    int m_active;
    std::array<int, AreaCount> m_readWrite{};
    std::array<int, AreaCount> m_noAccess{};
    std::array<std::array<TAccessType, AreaCount>, 3> m_guests{};
    std::array<QString, 9> m_names;
};

} // namespace kv
