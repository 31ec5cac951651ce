// The main window's batch windows over the marked levels: they open from the "Maintenance" menu
// of the Customer menu on the marked levels, the focused customer and the marked levels' customers.
#include "app/shell/mainwindow/MainForm.h"

#include "app/shell/mainwindow/MenuItems.h"

#include "app/shell/bases/ListOfCustomers.h"
#include "domain/levels/Levels.h"
#include "platform/rtl/Translate.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTreeView>

namespace kv {

void TMainForm::buildBatchCommands()
{
    QMenu *customer = menus::SubMenu(menuBar(), "miCustomer");
    QMenu *maintenance = customer->addMenu(ResourceString("Maintenance"));
    maintenance->menuAction()->setObjectName(QStringLiteral("miMaintenance"));
    // The batch commands of the Edit menu, again under Customer > Maintenance, as its first block.
    for (const char *name :
         {"acCopyPlanTypes", "acRecallBasisModelInfo", "acRecallServiceProfileInfo", "acRecallFloorTypeInfo", "acChangeConnectionInfo"})
        if (QAction *action = MenuAction(QString::fromLatin1(name)))
            maintenance->addAction(action);
    // At customers and below.
    connect(maintenance, &QMenu::aboutToShow, this, [this, maintenance] {
        const TLevel *level = FocusedLevel();
        const bool enabled = level && int(level->GetLevelType()) > 4;
        for (QAction *action : maintenance->actions())
            action->setEnabled(enabled);
    });
}

} // namespace kv
