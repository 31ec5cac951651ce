/*
 * Builds one menu for three tab widgets and applies its choices to the one that was right-clicked
 * last. An event filter on the tab bars catches the press, Prepare notes the widget as the target
 * and sets the check marks, and the menu's actions then change that target. SetPosition and
 * SetStyle change the widget first and then store the choice for the active user.
 */
#include "app/properties/PageTabPopup.h"

#include "app/shell/mainwindow/MainForm.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSettingsParts.h"
#include "domain/users/Users.h"
#include "platform/rtl/Translate.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>

namespace kv {

namespace {
// The index is the number passed around as position or style: position 2 is "Left" here and West
// in kQtPositions, so those two tables must keep the same order.
constexpr const char *kPositions[] = {KV_TR_NOOP("Top"), KV_TR_NOOP("Bottom"), KV_TR_NOOP("Left"), KV_TR_NOOP("Right")};
constexpr const char *kStyles[] = {KV_TR_NOOP("Tabs"), KV_TR_NOOP("Buttons"), KV_TR_NOOP("Flat Buttons")};
constexpr QTabWidget::TabPosition kQtPositions[] = {QTabWidget::North, QTabWidget::South, QTabWidget::West, QTabWidget::East};
} // namespace

TPageTabPopup::TPageTabPopup(TMainForm &Form) : QObject(&Form), m_form(Form)
{
    m_menu = new QMenu(&Form);
    m_menu->setObjectName(QStringLiteral("pmnuTabFunctions"));
    QMenu *positions = m_menu->addMenu(ResourceString("Change Tabsheet Position to..."));
    positions->setObjectName(QStringLiteral("pmiChangeTabPos"));
    auto *positionGroup = new QActionGroup(m_menu);
    for (int p = 0; p < 4; ++p) {
        QAction *a = positions->addAction(ResourceString(kPositions[p]));
        a->setCheckable(true);
        positionGroup->addAction(a);
        // p is copied into the lambda, while m_target is read when the action fires, so one menu
        // can serve all three widgets.
        connect(a, &QAction::triggered, this, [this, p] {
            if (m_target)
                SetPosition(*m_target, p);
        });
    }
    m_styles = m_menu->addMenu(ResourceString("Change Tabsheet Style to..."));
    m_styles->setObjectName(QStringLiteral("pmiChangeTabStyle"));
    auto *styleGroup = new QActionGroup(m_menu);
    for (int s = 0; s < 3; ++s) {
        QAction *a = m_styles->addAction(ResourceString(kStyles[s]));
        a->setCheckable(true);
        styleGroup->addAction(a);
        connect(a, &QAction::triggered, this, [this, s] {
            if (m_target)
                SetStyle(*m_target, s);
        });
    }
    // Presses on the tabs go to the tab bar, so the filter sits there; the bar's parent widget
    // later leads back to the page control.
    for (QTabWidget *pages : {Form.PageControl_Data(), Form.PageControl_Properties(), Form.PageControl_KeyFigures()})
        if (pages)
            pages->tabBar()->installEventFilter(this);
}

int TPageTabPopup::PositionOf(const QTabWidget &Pages)
{
    for (int p = 0; p < 4; ++p)
        if (Pages.tabPosition() == kQtPositions[p])
            return p;
    return 0;
}

int TPageTabPopup::StyleOf(const QTabWidget &Pages)
{
    // The property holds the exact style, since document mode is on for both 1 and 2. Without a
    // valid property, document mode reads as 1 and its absence as 0.
    bool ok = false;
    const int style = Pages.property("TabStyle").toInt(&ok);
    if (ok && style >= 0 && style <= 2)
        return style;
    return Pages.documentMode() ? 1 : 0;
}

void TPageTabPopup::Prepare(QTabWidget &Pages)
{
    m_target = &Pages;
    // The position submenu is taken from the menu's first action, so it must stay the first one
    // added in the constructor.
    const QList<QAction *> positions = m_menu->actions().first()->menu()->actions();
    for (int p = 0; p < positions.size(); ++p)
        positions[p]->setChecked(p == PositionOf(Pages));
    m_styles->menuAction()->setEnabled(PositionOf(Pages) == 0);
    const QList<QAction *> styles = m_styles->actions();
    for (int s = 0; s < styles.size(); ++s)
        styles[s]->setChecked(s == StyleOf(Pages));
}

void TPageTabPopup::SetPosition(QTabWidget &Pages, int Position)
{
    if (Position < 0 || Position > 3)
        return;
    // A move also resets the style: flat buttons on top (style 2) that go to the left become plain
    // tabs, on screen and in the settings.
    Pages.setProperty("TabStyle", 0);
    Pages.setDocumentMode(false);
    Pages.setTabPosition(kQtPositions[Position]);
    store(Pages, Position, 0);
}

void TPageTabPopup::SetStyle(QTabWidget &Pages, int Style)
{
    if (Style < 0 || Style > 2)
        return;
    Pages.setProperty("TabStyle", Style);
    Pages.setDocumentMode(Style != 0);
    // Position -1 tells store to leave the saved position alone.
    store(Pages, -1, Style);
}

void TPageTabPopup::store(QTabWidget &Pages, int Position, int Style)
{
    TUser *user = TUserList::GetActiveUser();
    TUserSettings *settings = user ? user->GetSettings() : nullptr;
    // Without a user or settings the widget keeps its new look, but nothing is saved.
    if (!settings)
        return;
    TPagecontrolPos &positions = *settings->GetPageControlPos();
    TPagecontrolStyle &styles = *settings->GetPageControlStyle();
    const auto position = TTabPosition(Position);
    const auto style = TTabStyle(Style);
    if (&Pages == m_form.PageControl_Data()) {
        if (Position >= 0)
            positions.SetData(position);
        styles.SetData(style);
    } else if (&Pages == m_form.PageControl_Properties()) {
        if (Position >= 0)
            positions.SetProperties(position);
        styles.SetProperties(style);
    } else if (&Pages == m_form.PageControl_KeyFigures()) {
        if (Position >= 0)
            positions.SetKeyFigures(position);
        styles.SetKeyFigures(style);
    }
    settings->Update();
}

bool TPageTabPopup::eventFilter(QObject *Watched, QEvent *Event)
{
    // The type is tested first because the cast holds only for mouse events.
    if (Event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent *>(Event)->button() != Qt::RightButton)
        return false;
    auto *pages = qobject_cast<QTabWidget *>(static_cast<QWidget *>(Watched)->parentWidget());
    if (!pages)
        return false;
    Prepare(*pages);
    m_menu->popup(static_cast<QMouseEvent *>(Event)->globalPosition().toPoint());
    // The press is swallowed here, so the tab bar does not see it.
    return true;
}

} // namespace kv
