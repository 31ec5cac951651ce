// The popup-menu loop as the active window hears of it: entered with the first menu shown, left
// and closed once when the last one (a submenu's parent) goes.
#include "app/shell/mainwindow/ExPopupList.h"
#include "app/shell/mainwindow/MenuSeparators.h"

#include "utilities/tests/QtApplicationEnvironment.h"

#include <QMenu>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

class TListeningWindow : public QWidget {
public:
    std::vector<int> Heard;

protected:
    bool event(QEvent *Event) override
    {
        if (Event->type() >= QEvent::User)
            Heard.push_back(int(Event->type()));
        return QWidget::event(Event);
    }
};

TEST(ExPopupList, TheActiveWindowHearsOneLoopForAMenuWithItsSubmenu)
{
    TListeningWindow window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    TExPopupList list;
    QMenu menu;
    QMenu *sub = menu.addMenu(QStringLiteral("More"));
    sub->addAction(QStringLiteral("Item"));
    menu.popup(window.mapToGlobal(QPoint(10, 10)));
    sub->popup(window.mapToGlobal(QPoint(40, 10)));
    EXPECT_EQ(window.Heard, std::vector<int>{0xAFFE});
    sub->hide();
    EXPECT_EQ(window.Heard, std::vector<int>{0xAFFE}) << "the parent menu is still open";
    menu.hide();
    EXPECT_EQ(window.Heard, (std::vector<int>{0xAFFE, 0xAFFD, 0xAFFF}));
}

// The drawing popup's separators follow their groups: a group with no visible item takes its
// separator along, the ruler's separator belongs to no group.
TEST(MenuSeparators, EachSeparatorShowsExactlyWhenAnItemOfItsGroupDoes)
{
    QMenu menu;
    const std::vector<menus::TSeparatorGroup> &groups = menus::DrawingPopupSeparatorGroups();
    ASSERT_EQ(groups.size(), 7u);
    std::vector<QAction *> separators;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (g == 6) {
            menu.addAction(QStringLiteral("Ruler"))->setObjectName(QStringLiteral("pmnuCADRuler"));
            separators.push_back(menu.addSeparator());
            menu.addAction(QStringLiteral("Level state"))->setObjectName(QStringLiteral("pmnuCADLevelState"));
        }
        for (const QString &name : groups[g])
            menu.addAction(name)->setObjectName(name);
        separators.push_back(menu.addSeparator());
    }
    menu.addAction(QStringLiteral("Room information"))->setObjectName(QStringLiteral("pmnuCADRoomInformation"));
    QAction *ruler = separators[6];
    separators.erase(separators.begin() + 6);
    const auto item = [&](const QString &Name) { return menu.findChild<QAction *>(Name); };

    struct TCase {
        std::vector<QString> Hidden;
        std::vector<bool> Shown;
    };
    const TCase cases[] = {
        {{}, {true, true, true, true, true, true, true}},
        {{QStringLiteral("pmnuCADitemCloseObject")}, {true, true, true, true, true, true, true}},
        {{QStringLiteral("pmnuCADitemCloseObject"), QStringLiteral("pmnuCADitemDeletePoint")}, {true, false, true, true, true, true, true}},
        {{QStringLiteral("pmnuCADDrawWalls"), QStringLiteral("pmnuCADTexts"), QStringLiteral("pmnuCADLevelGraphics"),
          QStringLiteral("pmnuCADRecalculateAreaFromDrawingdata")},
         {false, true, true, true, true, true, false}},
    };
    for (const TCase &c : cases) {
        for (const menus::TSeparatorGroup &group : groups)
            for (const QString &name : group)
                item(name)->setVisible(std::find(c.Hidden.begin(), c.Hidden.end(), name) == c.Hidden.end());
        ruler->setVisible(false);
        menus::TieSeparatorsToGroups(menu, groups);
        for (std::size_t s = 0; s < separators.size(); ++s)
            EXPECT_EQ(separators[s]->isVisible(), c.Shown[s]) << "separator " << s << " with " << c.Hidden.size() << " hidden";
        EXPECT_FALSE(ruler->isVisible()) << "the ruler's separator is left alone";
    }
}

} // namespace
} // namespace kv::test
