#pragma once
// The calendar page of the quality-control window: the planned inspection days of one sampling
// scheme or plan on a date grid, one dot per inspection in the plan's colour, the week days on
// which the scheme places no inspection banded in light red. It tells the window whether an
// inspection may be added or removed at the selected day. The page is a dock widget: floated
// out, closing its window puts it back into its home panel.
//
// Ownership: the page owns its grid and buttons; the shown scheme or plan belongs to the model,
// the home panel to the window.

#include "quality/windows/DateGrid.h"

#include <QDockWidget>

#include <functional>

class QLabel;
class QToolButton;

namespace kv {
class TBaseObject;
class TSamplingPlan;
class TSamplingScheme;
} // namespace kv

namespace kv::quality {

class TFraDate : public QDockWidget {
    Q_OBJECT
public:
    // The light red of the excluded week days.
    static constexpr TColor ExcludedDayColor = 0x6060FF;

    explicit TFraDate(QWidget *Parent = nullptr);

    // Shows the inspection days of every plan of the scheme (each show replaces all marks).
    void ShowScheme(TSamplingScheme *Scheme);
    // Shows the inspection days of the plan within its scheme's period.
    void ShowPlan(TSamplingPlan *Plan);
    // An inspection day may be added at the current cell: the grid has the focus, the cell has no
    // mark and the shown scheme or plan has room for another inspection.
    bool CanAddInspection() const;
    // The inspection at the current cell of the shown plan may be removed (never with a scheme).
    bool CanRemoveInspection() const;
    void UnmarkCurrentDay() { DateGrid->UnmarkCurrent(); }
    // The plan holds fewer inspections than its scheme's InspectCount.
    static bool PlanHasRoom(TSamplingPlan *Plan);
    // Some plan of the scheme has room.
    static bool SchemeHasRoom(TSamplingScheme *Scheme);
    TBaseObject *ShownObject() const { return m_shown; }

    void btnZoomInClick();
    void btnZoomOutClick();

    // The panel the page lives in while docked (set by the owner).
    QWidget *HomePanel = nullptr;
    // The colour in which the plan's inspection days are marked (the owner answers it).
    std::function<void(TSamplingPlan *, TColor &)> OnGetPlanColor;

    TDateGrid *DateGrid = nullptr;
    QLabel *paTop = nullptr;
    QToolButton *btnZoomIn = nullptr;
    QToolButton *btnZoomOut = nullptr;

protected:
    // Closing the floating page docks it back into its home panel.
    void closeEvent(QCloseEvent *Event) override;

private:
    void show(TBaseObject *Shown, TSamplingScheme *Scheme, TSamplingPlan *OnlyPlan);
    void markPlan(TSamplingPlan *Plan);
    void drawCell(QPainter &Painter, int Col, int Row, const QRect &Rect);
    void selectCell(int Col, int Row);
    void dockHome();
    // The grid's sizes; In: zoomed in (only zooming out is offered then).
    void zoom(int FontSize, int ColWidth, int RowHeight, int LabelWidth, bool In);
    TSamplingScheme *shownScheme() const;
    TSamplingPlan *shownPlan() const;

    TBaseObject *m_shown = nullptr;
};

} // namespace kv::quality
