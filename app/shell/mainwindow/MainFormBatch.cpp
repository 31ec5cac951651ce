// The main window's batch windows over the marked levels: they open from the "Maintenance" menu
// of the Customer menu on the marked levels, the focused customer and the marked levels' customers.
#include "app/shell/mainwindow/MainForm.h"

#include "app/shell/mainwindow/MenuItems.h"

#include "app/shell/bases/ListOfCustomers.h"
#include "domain/levels/Levels.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTreeView>

namespace kv {

void TMainForm::buildBatchCommands()
{
    QMenu *customer = menus::SubMenu(menuBar(), "miCustomer");
    QMenu *maintenance = customer->addMenu(QStringLiteral("Maintenance"));
    maintenance->menuAction()->setObjectName(QStringLiteral("miMaintenance"));
    const std::tuple<const char *, const char *, const char *> windows[] = {
        {"acCopyPlanTypes", "Copy PlanTypes", "TFormCopyPlanTypeInfo"},
        {"acRecallBasisModelInfo", "Recall Basis Model Info", "TFormRecallBasisModelInfo"}};
    for (const auto &[name, caption, window] : windows) {
        QAction *action = menus::AddItem(maintenance, QString::fromLatin1(name), QString::fromLatin1(caption));
        connect(action, &QAction::triggered, this, [this, window = QString::fromLatin1(window)] {
            if (!m_tree->currentIndex().isValid())
                return;
            const std::vector<TLevel *> levels = GetSelectedLevels();
            TListOfCustomers customers;
            customers.FillFromTree(levels);
            // The pages and the tree show what the run changed, also after an error.
            struct TRefresh {
                TMainForm *Form;
                ~TRefresh()
                {
                    Form->m_doors.PropertyPages->RefreshLevelProperties(true);
                    Form->m_tree->viewport()->update();
                }
            } refresh{this};
            m_doors.MasterData->ShowBatchWindow(window, this, levels, GetCurrentCustomer(), customers);
        });
    }
    // At customers and below.
    connect(maintenance, &QMenu::aboutToShow, this, [this, maintenance] {
        const TLevel *level = FocusedLevel();
        const bool enabled = level && int(level->GetLevelType()) > 4;
        for (QAction *action : maintenance->actions())
            action->setEnabled(enabled);
    });
}

} // namespace kv
