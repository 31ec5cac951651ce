#pragma once
// The header panels the grid manager of the floor-plan editor shows above its legend: ID and name
// of the selected display pattern, and for the work-plan legend the area and the times of the
// pattern's work plan. The grid manager sizes its panel to GetInfoHeight and calls ShowGridInfo
// with its refresh state.

#include <QFrame>

class QLabel;

namespace kv {

class TGrid;
class TWorkPlan;
namespace components {
class TZVRNumEdit;
class TZVRShowTime;
} // namespace components

class TFrameGridInfo : public QFrame {
    Q_OBJECT
public:
    explicit TFrameGridInfo(QWidget *Parent);

    virtual int GetInfoHeight() const { return 67; }
    // The pattern's ID and name; none empties both. AssignMode and Remove are the grid manager's
    // refresh flags: either asks for a recalculation where there is one.
    virtual void ShowGridInfo(TGrid *Grid, bool AssignMode, bool Remove);

    QLabel *lbID;
    QLabel *lbName;
    QLabel *pnHeader;

protected:
    // Where derived frames add their rows.
    QWidget *Body() const { return m_body; }

private:
    QWidget *m_body;
};

class TFrameGridInfoWorkPlan : public TFrameGridInfo {
    Q_OBJECT
public:
    explicit TFrameGridInfoWorkPlan(QWidget *Parent);

    int GetInfoHeight() const override { return 194; }
    // Also the area and the five times of the pattern's work plan (zeros without one), after
    // recalculating a plan with space-related objects when a flag is set; a failed recalculation
    // leaves the stored values.
    void ShowGridInfo(TGrid *Grid, bool AssignMode, bool Remove) override;
    // The shared area settings to their next entry unit, and the caption after them.
    void lbAreaPerHourHeaderClick();

    components::TZVRNumEdit *neArea;
    components::TZVRNumEdit *neAreaPerHour;
    components::TZVRShowTime *stTotal;
    components::TZVRShowTime *stOwnTime;
    components::TZVRShowTime *stAssignedTime;
    components::TZVRShowTime *stTotalAssignedTime;
    components::TZVRShowTime *stTimeAvalible;
    QLabel *lbArea;
    QLabel *lbAreaPerHourHeader;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void showAreaPerHourCaption();
};

} // namespace kv
