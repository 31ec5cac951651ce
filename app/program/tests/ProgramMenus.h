#pragma once
// What the road tests of the started program share to work its menus as a person does: a caption
// without its mnemonic, and a path of the menu bar clicked item by item.

#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

namespace kv::test {

inline QString plain(QString Text)
{
    Text.remove(QLatin1Char('&'));
    return Text.trimmed();
}

// Clicks the visible, enabled items of Path on Bar, waiting for each sub-menu to open.
inline void ClickMenuPath(QMenuBar *Bar, const QStringList &Path)
{
    ASSERT_NE(Bar, nullptr);
    QMenu *open = nullptr;
    for (const QString &item : Path) {
        const QList<QAction *> actions = open ? open->actions() : Bar->actions();
        QAction *hit = nullptr;
        for (QAction *a : actions)
            if (a->isVisible() && plain(a->text()) == item)
                hit = a;
        ASSERT_NE(hit, nullptr) << item.toStdString();
        ASSERT_TRUE(hit->isEnabled()) << item.toStdString();
        if (!open)
            QTest::mouseClick(Bar, Qt::LeftButton, {}, Bar->actionGeometry(hit).center());
        else
            QTest::mouseClick(open, Qt::LeftButton, {}, open->actionGeometry(hit).center());
        if (QMenu *sub = hit->menu()) {
            ASSERT_TRUE(QTest::qWaitFor([sub] { return sub->isVisible(); }, 2000)) << item.toStdString();
            open = sub;
        }
    }
}

} // namespace kv::test
