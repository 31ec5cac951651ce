#pragma once
// The scheme page alone in a shown host over the stored customers of TQualityWindowFixture, with
// S2 reset to plain defaults, the page's clock pinned to 31 January 2024 09:05:07, scripted
// prompts and helpers that click a selector panel and a menu entry as the user would.

#include "quality/windows/EditablePropertiesDialog.h"
#include "quality/windows/FrameScheme.h"
#include "quality/windows/tests/QualityWindowFixture.h"

#include "platform/rtl/DateUtils.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace kv::test {

class TSchemePageFixture : public TQualityWindowFixture {
protected:
    TSchemePageFixture()
    {
        quality::TFraScheme::SetClock([this] { return clock; });
        SetPromptPort(&prompts);
        // S2 as a plain new scheme: every day an inspection day, ISO 2859-1 with switching, photos on.
        s2->SetInspectDays(0);
        s2->SetSampleStatisticsType(TSampleStatisticsType::ssDSISO2859_1);
        s2->SetSwitchingNotUsed(false);
        s2->SetPhotoFunctionEnabled(true);
        host.resize(600, 820);
        page = new quality::TFraScheme(&host);
        page->resize(553, 800);
        host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    ~TSchemePageFixture() override
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        delete page;
        SetPromptPort(nullptr);
        quality::TFraScheme::SetClock({});
        quality::SetEditablePropertiesDialogMaker({});
    }

    static void click(QWidget *Widget) { QTest::mouseClick(Widget, Qt::LeftButton, {}, Widget->rect().center()); }
    // Clicks the type panel No (1 INSTA 800, 2 hygienic, 3 additional requirements, 4 NIR).
    void clickType(int No) { click(page->lbInspectionHeader[No - 1]); }
    bool typeChecked(int No) const { return page->cbInspectionType[No - 1]->isChecked(); }
    // Clicks the selector's panel; the menu it opened.
    QMenu *open(const quality::TFraScheme::TSelector &Selector)
    {
        click(Selector.Panel);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        EXPECT_NE(menu, nullptr) << "no menu opened at " << Selector.Panel->objectName().toStdString();
        return menu;
    }
    static QAction *entry(QMenu *Menu, const QString &Caption)
    {
        for (QAction *action : Menu->actions())
            if (action->text() == Caption)
                return action;
        ADD_FAILURE() << "no entry " << Caption.toStdString();
        return nullptr;
    }
    // Opens the selector and clicks the entry with that caption; false when it is not offered.
    bool choose(const quality::TFraScheme::TSelector &Selector, const QString &Caption)
    {
        QMenu *menu = open(Selector);
        if (!menu)
            return false;
        QAction *action = entry(menu, Caption);
        if (!action || !action->isEnabled()) {
            menu->close();
            return false;
        }
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        if (menu->isVisible())
            menu->close();
        return true;
    }
    // The captions of the entries the selector's menu offers (enabled), in menu order.
    QStringList offered(const quality::TFraScheme::TSelector &Selector)
    {
        QStringList captions;
        QMenu *menu = open(Selector);
        if (!menu)
            return captions;
        for (QAction *action : menu->actions())
            if (!action->isSeparator() && action->isEnabled())
                captions << action->text();
        menu->close();
        return captions;
    }
    static QString caption(const quality::TFraScheme::TSelector &Selector) { return Selector.Panel->text(); }
    void ok() { click(page->btnOk); }

    TDateTime clock = EncodeDateTime(2024, 1, 31, 9, 5, 7, 0);
    TScriptedPrompt prompts;
    QWidget host;
    quality::TFraScheme *page = nullptr;
};

} // namespace kv::test
