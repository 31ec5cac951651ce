#pragma once
// The quality-control window itself over the fixture's customers: shown and active, its nodes
// clicked, its menu items chosen with the mouse, the save dialog answered and the message boxes
// recorded.

#include "quality/windows/tests/QualityWindowFixture.h"

#include "quality/windows/FrmQualControlManagement.h"

#include "platform/ui/Ports.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace kv::test {

class TQualControlFixture : public TQualityWindowFixture {
protected:
    TQualControlFixture()
    {
        SetPromptPort(&prompt);
        quality::TSaveTextFileDialog::Chooser() = [this](const quality::TSaveTextFileDialog &Dialog) {
            offered.push_back(Dialog.FileName);
            filters.push_back(Dialog.Filter);
            return answer;
        };
    }
    ~TQualControlFixture() override
    {
        qc.reset();
        quality::TSaveTextFileDialog::Chooser() = {};
        SetPromptPort(nullptr);
    }
    quality::TfrQualControlManagement &openQc()
    {
        qc = std::make_unique<quality::TfrQualControlManagement>();
        customers = {c1, c2};
        qc->SetCustomers(&customers);
        qc->ExpandAllNodes();
        qc->show();
        qc->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(qc.get()));
        return *qc;
    }
    // Clicks the object's node, with Modifier to add it to the selection.
    void qclick(const TBaseObject *Object, Qt::KeyboardModifiers Modifier = Qt::NoModifier)
    {
        QTreeWidgetItem *n = qc->FindNode(Object);
        ASSERT_NE(n, nullptr);
        qc->TreeView->scrollToItem(n);
        const QRect row = qc->TreeView->visualItemRect(n);
        QTest::mouseClick(qc->TreeView->viewport(), Qt::LeftButton, Modifier, QPoint(row.left() + 40, row.center().y()));
        QCoreApplication::processEvents();
    }
    // Opens the menu of the menu bar and clicks the item; false when the item is not enabled.
    bool choose(const char *Menu, QAction *Item)
    {
        auto *menu = qc->findChild<QMenu *>(QLatin1String(Menu));
        EXPECT_NE(menu, nullptr);
        if (!menu || !Item->isEnabled())
            return false;
        QMenuBar *bar = qc->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(Item).center());
        QCoreApplication::processEvents();
        return true;
    }
    QString lastMessage() const { return prompt.Shown.isEmpty() ? QString() : prompt.Shown.back().Text; }

    TScriptedPrompt prompt;
    std::unique_ptr<quality::TfrQualControlManagement> qc;
    // What the save dialog answers (empty: cancel) and what it was offered.
    QString answer;
    QStringList offered, filters;
};

} // namespace kv::test
