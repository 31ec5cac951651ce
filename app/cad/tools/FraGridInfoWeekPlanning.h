#pragma once
// The information frame of the week-planning legend: the base frame's ID and name, and buttons
// that rotate the cleaning days of the rooms marked in the drawing one day left or right (the
// work, or with Shift the thorough inventory days, with Ctrl the thorough floor days, with both
// the two thorough sets), and one that opens the room information window.
//
// OWNERSHIP: the level list owns nothing (the levels belong to the level tree).

#include "app/planning/FrameGridInfo.h"

#include <functional>
#include <vector>

class QToolButton;

namespace kv {

class TLevel;

class TFrameGridInfoWeekPlanning : public TFrameGridInfo {
    Q_OBJECT
public:
    using TMarkedLevels = std::function<void(std::vector<TLevel *> &Levels)>;
    // Refresh reloads the legend (and so repaints the drawing); Marked fills the list with the
    // levels marked in the drawing.
    TFrameGridInfoWeekPlanning(QWidget *Parent, std::function<void()> Refresh, TMarkedLevels Marked);
    ~TFrameGridInfoWeekPlanning() override;

    int GetInfoHeight() const override { return 81; }
    // One day left (Right false) or right for the marked levels, by the keys held at the click.
    void Rotate(bool Right, Qt::KeyboardModifiers Keys);

    QToolButton *SpeedButton1;
    QToolButton *btShiftLeft;
    QToolButton *btShiftRight;

private:
    std::vector<TLevel *> m_levels;
    std::function<void()> m_refresh;
    TMarkedLevels m_marked;
};

} // namespace kv
