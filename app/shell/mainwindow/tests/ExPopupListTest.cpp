// The popup-menu loop as the active window hears of it: entered with the first menu shown, left
// and closed once when the last one (a submenu's parent) goes.
#include "app/shell/mainwindow/ExPopupList.h"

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

} // namespace
} // namespace kv::test
