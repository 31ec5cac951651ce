/*
 * Keeps a popup menu's separators in step with its items, which the groups name by object name.
 * Visibility is read as it stands at the call, so the tie has to be made again after items are
 * shown or hidden.
 */
#include "app/shell/mainwindow/MenuSeparators.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace kv::menus {

void TieSeparatorsToGroups(QMenu &Menu, const std::vector<TSeparatorGroup> &Groups)
{
    const QList<QAction *> actions = Menu.actions();
    for (const TSeparatorGroup &group : Groups) {
        qsizetype last = -1;
        bool anyVisible = false;
        for (qsizetype i = 0; i < actions.size(); ++i)
            if (group.end() != std::find(group.begin(), group.end(), actions[i]->objectName())) {
                // Hidden items move the index too, so the separator is found even when the whole
                // group is hidden and has to disappear.
                last = i;
                anyVisible = anyVisible || actions[i]->isVisible();
            }
        if (last < 0)
            continue;
        // With items at 0 and 1, the second hidden, and a separator at 2, last is 1 and the
        // separator shows. The search passes over ordinary items, so if two groups reach the same
        // separator, the later group decides.
        for (qsizetype i = last + 1; i < actions.size(); ++i)
            if (actions[i]->isSeparator()) {
                actions[i]->setVisible(anyVisible);
                break;
            }
    }
}

const std::vector<TSeparatorGroup> &DrawingPopupSeparatorGroups()
{
    // Built on the first call and kept, so the returned reference stays valid between calls.
    static const std::vector<TSeparatorGroup> groups = {
        {QStringLiteral("pmnuCADDrawWalls")},
        {QStringLiteral("pmnuCADitemCloseObject"), QStringLiteral("pmnuCADitemDeletePoint")},
        {QStringLiteral("pmnuCADCreateNewLevel"), QStringLiteral("pmnuCADitemNextObject"), QStringLiteral("pmnuCADitemPreviousObject")},
        {QStringLiteral("pmnuCADDrawLines"), QStringLiteral("pmnuCADSubtractArea"), QStringLiteral("pmnuCADDeleteDrawing")},
        {QStringLiteral("pmnuCADitemSelectionMode"), QStringLiteral("pmnuCADitemDrawingMode"), QStringLiteral("pmnuCADitemPanMode"),
         QStringLiteral("pmnuCADitemZoomPartMode")},
        {QStringLiteral("pmnuCADSnapToGuidelines"), QStringLiteral("pmnuCADViewGuidelines")},
        {QStringLiteral("pmnuCADTexts"), QStringLiteral("pmnuCADLevelGraphics"), QStringLiteral("pmnuCADRecalculateAreaFromDrawingdata")}};
    return groups;
}

} // namespace kv::menus
