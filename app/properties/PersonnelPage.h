#pragma once
// The level's fields on the "Personnel" property page: the inspector box, listing the current
// customer's personnel and then the global personnel it does not hold, and the work-plan
// connections grid with each stored work plan the level's sums are planned in, once.
//
// OWNERSHIP: a child of its panel; the controls belong to the panel.

#include "app/properties/PagePresenter.h"

#include <functional>

class QCheckBox;
class QTreeWidget;

namespace kv {

class TBaseList;
namespace components {
class TGridBox;
}

class TPersonnelPage : public TPagePresenter {
public:
    // GlobalPersonnel: the domain's personnel list (may be none).
    TPersonnelPage(IPageHost &Host, QWidget &Panel, std::function<TBaseList *()> GlobalPersonnel);

    components::TGridBox *gbInspector = nullptr;
    QTreeWidget *tgWorkplanConnections = nullptr;
    QCheckBox *cbUpdateWorkPlanConnections = nullptr;

    // A replay gives the level the selected person as its inspector.
    void gbInspectorChange(QObject *Sender);
    // The box's items afresh: the customer's persons, then the global ones it does not hold (" [+]").
    void gbInspectorEnter();
    void cbUpdateWorkPlanConnectionsClick();
    // The grid of the work plans of Level's sums under the customer's active plan type; empty
    // (and nothing more) without a level.
    void FillLevelTimeGrid(TLevel *Level);
    // Shows the level's inspector (none: empty) without recording anything.
    void Fill(TLevel *Level);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    std::function<TBaseList *()> m_globalPersonnel;
};

} // namespace kv
