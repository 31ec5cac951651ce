/*
 * Builds the drawing page's commands as QActions, ties each to a rule, and keeps marks, texts and
 * enabled states in step with the engine and the user's settings. A click asks the rule again
 * through allowed(), runs a private method that changes engine state or settings, and ends for
 * most commands in UpdateActions(). That method takes one snapshot with ReadState() and applies it
 * to the action and rule pairs in m_rules. Menus about to open, tree and page changes and finished
 * mouse or key input lead there too. The constructor needs the window's menus, tree, pages and
 * doors in place.
 */
#include "app/cad/tools/DrawingViewActions.h"

#include "app/cad/engine/CADGuard.h"
#include "app/cad/engine/CADMeasure.h"
#include "app/cad/engine/CADViewport.h"
#include "app/cad/engine/EngineState.h"
#include "app/cad/patterns/GridManagers.h"
#include "app/cad/tools/DrawingToolsDoor.h"
#include "app/properties/FrmEditLevel.h"
#include "app/shell/StdFunctions.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/bases/UserRights.h"
#include "app/shell/mainwindow/MainForm.h"
#include "app/shell/mainwindow/MenuItems.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSettingsParts.h"
#include "domain/users/Users.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

namespace kv {

using namespace drawing_view;
using A = TDrawingAction;
using internal::CAD_Guarded;

namespace {

// The visible-levels box and its actions, by index.
const char *const visibleLevelNames[] = {"acVLCustomers", "acVLCustomer", "acVLBuilding", "acVLFloor", "acVLRoom"};
// The captions are only marked for translation here; ResourceString looks them up at run time.
// Their order must match visibleLevelNames and the index that LevelTypeOfVisibleLevelIndex takes,
// because menu and box both use the position as the level code's key.
const char *const visibleLevelCaptions[] = {KV_TR_NOOP("Customers"), KV_TR_NOOP("Customer"), KV_TR_NOOP("Building"), KV_TR_NOOP("Floor"), KV_TR_NOOP("Room")};
// The fixed scales 1:n of the scale menu.
constexpr int fixedScales[] = {50, 100, 200, 250, 300, 400, 500};
// The period actions' tags: the period types 1, 3, 5, 7, 8, 9.
constexpr int periodTags[] = {1, 3, 5, 7, 8, 9};
// The zoom actions' names by the zoom box's items.
const char *const zoomNames[] = {"acCadZoomToFit", "acCadZoomToHeight", "acCadZoomToWidth", "acCadZoom500", "acCadZoom250",
                                 "acCadZoom200",   "acCadZoom150",      "acCadZoom100",     "acCadZoom75",  "acCadZoom50",
                                 "acCadZoom25",    "acCadZoom10",       "acCadZoom5"};

// Stored as the "category" property of the period actions; choosePeriod finds the group by it, so
// both places have to use this one constant.
const char *const kPeriodCategory = "Period";

// Gives null when no user is active or the user has no settings, so callers test the result. It is
// fetched anew at each use instead of being kept, so a change of the active user takes effect at
// the next call.
TCADSettings *drawingSettings()
{
    TUser *user = TUserList::GetActiveUser();
    return user && user->GetSettings() ? user->GetSettings()->GetCAD() : nullptr;
}

// Null for an invalid index as well as for a tree row that carries no level.
// SelectNextRoomWithoutDrawing relies on both when it steps past the end of the tree.
TLevel *levelOf(const QModelIndex &Index)
{
    const TLevelTreeModel::TNode *node = Index.isValid() ? TLevelTreeModel::NodeOf(Index) : nullptr;
    return node ? node->Data.Level : nullptr;
}

} // namespace

// The order matters: the actions come first, then buildControls(), which looks them up by name for
// its tool bar, then the signal connections, and last a first UpdateActions() that gives
// everything its starting state. The form is the QObject parent, so it also ends this object's
// life.
TDrawingViewActions::TDrawingViewActions(TMainForm &Form) : QObject(&Form), m_form(Form)
{
    setObjectName(QStringLiteral("DrawingViewActions"));
    QMenu *drawing = menus::SubMenu(m_form.menuBar(), "miDrawing");

    // The editor's modes: the window's own two, with pan and zoom beside them; each follows the
    // engine's general state, not the group.
    QAction *select = m_form.MenuAction(QStringLiteral("acSelectMode"));
    QAction *draw = m_form.MenuAction(QStringLiteral("acDrawMode"));
    // An exclusive group would keep its own idea of which mode is checked. Pan and zoom are not
    // put into this group here, so in pan mode both select and draw must be able to stand
    // unchecked; UpdateActions sets the four marks from the engine instead.
    if (select && select->actionGroup())
        select->actionGroup()->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    // Does for actions the window already owns what add() does for new ones: registers the rule
    // and wraps the method in a check. The two differ only in who creates the action.
    const auto bind = [this](QAction *Action, TDrawingAction Rule, void (TDrawingViewActions::*Run)()) {
        m_rules.emplace_back(Action, Rule);
        connect(Action, &QAction::triggered, this, [this, Rule, Run] {
            if (allowed(Rule))
                (this->*Run)();
            // Runs even when the rule refused. Qt flips a checkable action's mark before it emits
            // triggered, so the mark has to be set back to what the engine really holds.
            UpdateActions();
        });
    };
    if (select) {
        bind(select, A::SelectMode, &TDrawingViewActions::selectMode);
        select->setShortcut(QKeySequence(Qt::Key_F4));
    }
    if (draw) {
        bind(draw, A::DrawMode, &TDrawingViewActions::drawMode);
        draw->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    }
    add("acPanMode", KV_TR_NOOP("&Pan Mode"), A::PanMode, &TDrawingViewActions::panMode, true)->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F4));
    add("acZoomMode", KV_TR_NOOP("&Zoom Mode"), A::ZoomMode, &TDrawingViewActions::zoomMode, true)->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F4));

    drawing->addSeparator();
    add("acZoomIn", KV_TR_NOOP("Zoom &In"), A::ZoomIn, &TDrawingViewActions::zoomIn)->setShortcut(QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus));
    add("acZoomOut", KV_TR_NOOP("Zoom &Out"), A::ZoomOut, &TDrawingViewActions::zoomOut)->setShortcut(QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus));
    add("acZoomToFitAll", KV_TR_NOOP("Zoom To Fit &All"), A::ZoomToFitAll, &TDrawingViewActions::zoomToFitAll)
        ->setShortcut(QKeySequence(Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier | Qt::Key_Plus));
    add("acZoomToFitSelected", KV_TR_NOOP("Zoom To Fit &Selected"), A::ZoomToFitSelected, &TDrawingViewActions::zoomToFitSelected)
        ->setShortcut(QKeySequence(Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier | Qt::Key_Minus));
    QMenu *zooms = drawing->addMenu(ResourceString("Zoom"));
    zooms->menuAction()->setObjectName(QStringLiteral("miCADZoom"));
    const QStringList zoomItems = CAD_ZoomPercentageItems();
    // The loop stops at the shorter of the two lists, so a name without a caption or a caption
    // without a name makes no action. The tag is the position in both lists and also the index in
    // the engine's zoom box.
    for (int tag = 0; tag < int(std::size(zoomNames)) && tag < zoomItems.size(); ++tag) {
        QAction *zoom = menus::AddItem(zooms, QString::fromLatin1(zoomNames[tag]), zoomItems[tag]);
        zoom->setCheckable(true);
        m_rules.emplace_back(zoom, A::ZoomChoice);
        connect(zoom, &QAction::triggered, this, [this, tag] {
            if (!allowed(A::ZoomChoice))
                return;
            // The apply call below is given no value, so the box has to hold the choice before it
            // runs. Moving the box by code does not emit activated, hence the explicit call.
            if (QComboBox *box = CAD_Engine().ZoomPercentage)
                box->setCurrentIndex(tag);
            CAD_Guarded("CAD_ApplyZoomPercentageChoice", [] { CAD_ApplyZoomPercentageChoice(); });
            UpdateActions();
        });
    }
    QMenu *levels = drawing->addMenu(ResourceString("Visible Levels"));
    levels->menuAction()->setObjectName(QStringLiteral("miCADVisibleLevels"));
    for (int tag = 0; tag < 5; ++tag) {
        QAction *level = menus::AddItem(levels, QString::fromLatin1(visibleLevelNames[tag]), ResourceString(visibleLevelCaptions[tag]));
        level->setCheckable(true);
        m_rules.emplace_back(level, A::VisibleLevels);
        connect(level, &QAction::triggered, this, [this, tag] {
            if (!allowed(A::VisibleLevels))
                return;
            // ShowLevelsChanged reads the level back from the box, so the box is moved first. The
            // move is silent, which keeps the change from being handled twice.
            SelectVisibleDrawingLevels(LevelTypeOfVisibleLevelIndex(tag));
            ShowLevelsChanged();
        });
    }

    drawing->addSeparator();
    add("acSnapToGrid", KV_TR_NOOP("Snap To &Grid"), A::SnapToGrid, &TDrawingViewActions::snapToGrid, true);
    add("acSnapToGuidelines", KV_TR_NOOP("Snap To G&uidelines"), A::SnapToGuidelines, &TDrawingViewActions::snapToGuidelines, true)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F11));
    add("acViewGuidelines", KV_TR_NOOP("Visible G&uidelines"), A::ViewGuidelines, &TDrawingViewActions::viewGuidelines, true);
    add("acViewGrid", KV_TR_NOOP("Visible &Grid"), A::ViewGrid, &TDrawingViewActions::viewGrid, true);
    // The last argument keeps this action out of the menu bar; it can still be found by name and
    // enabled by its rule. Next and previous room are made the same way.
    add("acViewPrintSections", KV_TR_NOOP("View &Printsections"), A::ViewPrintSections, &TDrawingViewActions::viewPrintSections, true, false);

    drawing->addSeparator();
    add("acDrawPlusWalls", KV_TR_NOOP("Draw &Walls"), A::DrawPlusWalls, &TDrawingViewActions::drawPlusWalls, true)->setShortcut(QKeySequence(Qt::Key_Return));
    add("acDrawMinusWalls", KV_TR_NOOP("&Subtract Area"), A::DrawMinusWalls, &TDrawingViewActions::drawMinusWalls, true);
    add("acDrawLines", KV_TR_NOOP("Draw &Lines"), A::DrawLines, &TDrawingViewActions::drawLines, true);
    add("acCopyDrawingToLevel", KV_TR_NOOP("Copy Drawing To Level"), A::CopyDrawingToLevel, &TDrawingViewActions::copyDrawingToLevel, true);
    add("acRuler", KV_TR_NOOP("Ruler"), A::Ruler, &TDrawingViewActions::ruler);
    QAction *create = add("acCreateNewDrawingLevel", KV_TR_NOOP("CreateNewLevel"), A::CreateNewDrawingLevel, &TDrawingViewActions::createNewDrawingLevel);
    create->setStatusTip(ResourceString("Create new room"));
    create->setShortcut(QKeySequence(Qt::Key_Insert));
    add("acNextObject", KV_TR_NOOP("&Next Room"), A::NextObject, &TDrawingViewActions::nextObject, false, false);
    // Shares the rule of the next room action, so both directions are enabled and disabled
    // together.
    add("acPreviousObject", KV_TR_NOOP("&Previous Room"), A::NextObject, &TDrawingViewActions::previousObject, false, false);
    add("acCloseObject", KV_TR_NOOP("Close"), A::CloseObject, &TDrawingViewActions::closeObject)->setShortcut(QKeySequence(Qt::Key_Escape));
    add("acContinueDrawing", KV_TR_NOOP("Continue Dra&wing"), A::ContinueDrawing, &TDrawingViewActions::continueDrawing, true)
        ->setStatusTip(ResourceString("Automatically select new room after drawing"));

    drawing->addSeparator();
    add("acSetFixPoint", KV_TR_NOOP("&Set Fixpoint"), A::SetFixPoint, &TDrawingViewActions::setFixPoint, true);
    add("acResetFixpoint", KV_TR_NOOP("&Reset Fixpoint"), A::ResetFixPoint, &TDrawingViewActions::resetFixPoint);
    add("acSetCalibrate", KV_TR_NOOP("&Set Calibration"), A::SetCalibrate, &TDrawingViewActions::setCalibrate, true);
    add("acResetCalibrate", KV_TR_NOOP("&Reset Calibration"), A::ResetCalibrate, &TDrawingViewActions::resetCalibrate);
    add("acRoomInfo", KV_TR_NOOP("&Room Info"), A::RoomInfo, &TDrawingViewActions::roomInfo);

    // The periods the grid display and the room texts show, in the window's period menu.
    QMenu *periods = m_form.ActivePeriodMenu();
    // Name and data differ on purpose: the name counts from 1 while the data holds the period
    // type. For n = 3 the action is called acPeriod4 and carries 7. The caption set here lasts
    // until UpdateActions replaces it with the customer's name for that type.
    for (int n = 0; n < 6; ++n) {
        auto *period = new QAction(ResourceString("Period %1").arg(periodTags[n]), &m_form);
        period->setObjectName(QStringLiteral("acPeriod%1").arg(n + 1));
        period->setCheckable(true);
        period->setData(periodTags[n]);
        period->setProperty("category", QString::fromLatin1(kPeriodCategory));
        period->setChecked(n == 0);
        m_form.addAction(period);
        if (periods)
            periods->addAction(period);
        m_periods.push_back(period);
        m_rules.emplace_back(period, A::Period);
        connect(period, &QAction::triggered, this, [this, period] {
            if (allowed(A::Period))
                choosePeriod(period);
            UpdateActions();
        });
    }

    buildControls();

    // The states follow the menus as they open, the tree, the pages and the mouse on the drawing.
    for (QMenu *menu : {drawing, zooms, levels})
        connect(menu, &QMenu::aboutToShow, this, [this] { UpdateActions(); });
    if (periods)
        connect(periods, &QMenu::aboutToShow, this, [this] { UpdateActions(); });
    // The pop-up menu gets the same QAction objects as the menu bar and tool bar, so one update
    // covers all of them. A name that MenuAction does not find is left out. This has to come after
    // the add() calls above, or their actions would not be there to be found.
    if (auto *cadMenu = m_form.Page(QStringLiteral("TabSheet_CAD"))->findChild<QMenu *>(QStringLiteral("pmCAD"))) {
        cadMenu->addSeparator();
        for (const char *name : {"acDrawPlusWalls", "acCloseObject", "acDeleteLastPoint", "acCreateNewDrawingLevel", "acNextObject",
                                 "acPreviousObject", "acDrawLines", "acDrawMinusWalls", "acSelectMode", "acDrawMode", "acPanMode",
                                 "acZoomMode", "acSnapToGuidelines", "acViewGuidelines", "acRoomInfo"})
            if (QAction *a = m_form.MenuAction(QString::fromLatin1(name)))
                cadMenu->addAction(a);
        connect(cadMenu, &QMenu::aboutToShow, this, [this] { UpdateActions(); });
    }
    // A single-shot timer of 0 ms runs once the event loop gets control again. Several starts
    // before that give one UpdateActions, and by then the tree and page slots of the triggering
    // signal have finished.
    auto *later = new QTimer(this);
    later->setSingleShot(true);
    later->setInterval(0);
    connect(later, &QTimer::timeout, this, [this] { UpdateActions(); });
    connect(m_form.MainTree()->selectionModel(), &QItemSelectionModel::currentChanged, later, qOverload<>(&QTimer::start));
    connect(m_form.PageControl_Data(), &QTabWidget::currentChanged, later, qOverload<>(&QTimer::start));
    // Separate from the delayed update: when the drawing page comes to the front, tools and
    // drawing are bound to the current level at once, while the action states follow from the
    // timer.
    connect(m_form.PageControl_Data(), &QTabWidget::currentChanged, this, [this] {
        if (m_form.IsDrawingActive())
            drawingPageShown();
    });
    // As after every input of the window: a click or a key may have changed the editor state, the
    // marking or the tree (one update, however many events came).
    m_updateLater = later;
    // A filter on the application sees the events of all widgets in the GUI thread, dialogs
    // included, so eventFilter has to narrow them down itself and stay cheap.
    qApp->installEventFilter(this);
    UpdateActions();
}

// Finds the instance by the object name set in the constructor, among the form's direct children
// only. Null until InstallDrawingViewActions has run for this form.
TDrawingViewActions *TDrawingViewActions::Of(TMainForm &Form)
{
    return Form.findChild<TDrawingViewActions *>(QStringLiteral("DrawingViewActions"), Qt::FindDirectChildrenOnly);
}

// Creates an action, registers its rule and connects it to a method. The action is returned so
// that the caller can chain a shortcut or a status tip. A Checkable action's mark is only an
// indicator: the method changes the engine or the settings, and UpdateActions then derives the
// mark from them.
QAction *TDrawingViewActions::add(const char *Name, const char *Caption, TDrawingAction Rule, void (TDrawingViewActions::*Run)(), bool Checkable,
                                  bool InMenu)
{
    QAction *action = nullptr;
    if (InMenu) {
        action = menus::AddItem(menus::SubMenu(m_form.menuBar(), "miDrawing"), QString::fromLatin1(Name), ResourceString(Caption));
    } else {
        // A hidden action: not in the menu bar, but enabled by its rule (a hidden QAction never is)
        // and reachable by its pop-up item and its shortcut.
        action = new QAction(ResourceString(Caption), &m_form);
        action->setObjectName(QString::fromLatin1(Name));
        m_form.addAction(action);
    }
    action->setCheckable(Checkable);
    m_rules.emplace_back(action, Rule);
    connect(action, &QAction::triggered, this, [this, Rule, Run] {
        // The command asks the rule again: a right or a level may have changed since the update.
        if (allowed(Rule))
            (this->*Run)();
        UpdateActions();
    });
    return action;
}

// Two jobs in one filter: it turns the scale edit into a button for the scale menu, and it starts
// the delayed update after input in the main window. Apart from a press on the scale edit, events
// go on to their receiver unchanged.
bool TDrawingViewActions::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == m_scale) {
        // The scale edit only shows the scale: a click pops the scale menu up, the focus goes on.
        if (Event->type() == QEvent::MouseButtonPress) {
            if (auto *scales = m_form.findChild<QMenu *>(QStringLiteral("pmnuCAD_Scale")))
                scales->popup(QCursor::pos());
            // Swallows the press, so the line edit neither moves its cursor nor starts a selection
            // under the open menu.
            return true;
        }
        // Qt is still in the middle of the focus change while this event is delivered, so the
        // focus is handed to the tree only after control is back in the event loop.
        if (Event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, this, [this] { focusTree(); });
    } else if ((Event->type() == QEvent::MouseButtonRelease || Event->type() == QEvent::KeyRelease) && m_updateLater
               && !m_updateLater->isActive()) {
        // Releases are used because the press and its handling are then over. Widgets of other
        // top-level windows, such as dialogs and pop-up menus, are ignored; a timer already
        // running is left alone, so a burst of releases cannot keep pushing the update back.
        if (auto *widget = qobject_cast<QWidget *>(Watched); widget && widget->window() == &m_form)
            m_updateLater->start();
    }
    return QObject::eventFilter(Watched, Event);
}

// Takes a fresh snapshot per call instead of trusting the enabled state, which may date from
// before the last change of level, rights or engine state.
bool TDrawingViewActions::allowed(TDrawingAction Rule) const { return Enabled(Rule, ReadState()); }

// Fills the info bar of the drawing page. Without the strip, or with a strip whose layout is not
// horizontal, nothing is built; that is why the other methods test m_showLevels, m_scale and
// m_calibrateValue before using them.
void TDrawingViewActions::buildControls()
{
    QWidget *strip = m_form.Page(QStringLiteral("TabSheet_CAD"))->findChild<QWidget *>(QStringLiteral("pnCADInfoBar"));
    auto *layout = strip ? qobject_cast<QHBoxLayout *>(strip->layout()) : nullptr;
    if (!layout)
        return;
    auto *bar = new QToolBar(strip);
    bar->setObjectName(QStringLiteral("CADToolBar01"));
    bar->setIconSize(QSize(16, 16));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // An empty name stands for a separator. The bar shows the menu's own actions, so its buttons
    // take over their text, mark, shortcut and enabled state without further code.
    for (const char *name : {"acSelectMode", "acDrawMode", "acPanMode", "acZoomMode", "", "acZoomIn", "acZoomOut", "acZoomToFitAll",
                             "acZoomToFitSelected", "", "acDrawPlusWalls", "acDrawMinusWalls", "acDrawLines", "acCreateNewDrawingLevel"}) {
        if (!*name)
            bar->addSeparator();
        else if (QAction *a = m_form.MenuAction(QString::fromLatin1(name)))
            bar->addAction(a);
    }
    // The tool bar creates the button for an action itself, so it can be named only after the
    // action was added. There is no button if the draw action was not found above.
    if (QWidget *drawButton = bar->widgetForAction(m_form.MenuAction(QStringLiteral("acDrawMode"))))
        drawButton->setObjectName(QStringLiteral("tbDrawMode"));

    m_showLevels = new QComboBox(strip);
    m_showLevels->setObjectName(QStringLiteral("cbCADShowLevels"));
    m_showLevels->setToolTip(ResourceString("How many levels should be visible"));
    for (const char *caption : visibleLevelCaptions)
        m_showLevels->addItem(ResourceString(caption));
    // activated comes from the user's choice alone, not from setCurrentIndex, so an update that
    // moves the box does not store the setting again.
    connect(m_showLevels, &QComboBox::activated, this, [this] { ShowLevelsChanged(); });

    // The drawing page shows the engine's scale box beside its zoom box; without a page the strip
    // carries one of its own.
    m_scale = m_form.Page(QStringLiteral("TabSheet_CAD"))->findChild<QLineEdit *>(QStringLiteral("edScale"));
    // Remembers who made the scale box. An edit found on the page already has its place and must
    // not be inserted into the strip again; in the list further down it is then replaced by null
    // and skipped.
    const bool ownScale = !m_scale;
    if (ownScale) {
        m_scale = new QLineEdit(QStringLiteral("1:100"), strip);
        m_scale->setObjectName(QStringLiteral("edScale"));
        m_scale->setReadOnly(true);
        m_scale->setFixedWidth(m_scale->fontMetrics().horizontalAdvance(QStringLiteral("1:50000")) + 12);
    }
    auto *scaleButton = new QToolButton(strip);
    scaleButton->setObjectName(QStringLiteral("sbScale"));
    scaleButton->setText(QStringLiteral("..."));
    auto *scales = new QMenu(&m_form);
    scales->setObjectName(QStringLiteral("pmnuCAD_Scale"));
    // The number is part of the object name, and the handler for aboutToShow below compares
    // against that name. Changing the name pattern in one place means changing it in the other.
    for (int n : fixedScales) {
        QAction *scale = menus::AddItem(scales, QStringLiteral("acScale%1").arg(n), QStringLiteral("1:%1").arg(n));
        scale->setCheckable(true);
        connect(scale, &QAction::triggered, this, [this, n] { setScale(n); });
    }
    connect(menus::AddItem(scales, QStringLiteral("acSetOtherScale"), ResourceString("Other Scale")), &QAction::triggered, this,
            [this] { setOtherScale(); });
    scales->addSeparator();
    connect(menus::AddItem(scales, QStringLiteral("acCalcScale"), ResourceString("Calculate Scale")), &QAction::triggered, this,
            [this] { calcScale(); });
    // The mark is worked out only when the menu opens. With a scale of 200 the entry acScale200 is
    // checked; with 125 no name matches and all fixed scales are unchecked. The entries for
    // another or a calculated scale are not checkable and are passed over.
    connect(scales, &QMenu::aboutToShow, this, [scales] {
        const int current = CAD_Engine().Digitizer.DrawingScale;
        for (QAction *a : scales->actions())
            if (a->isCheckable())
                a->setChecked(a->objectName() == QStringLiteral("acScale%1").arg(current));
    });
    connect(scaleButton, &QToolButton::clicked, this, [scales] { scales->popup(QCursor::pos()); });
    m_scale->installEventFilter(this);

    m_calibrateValue = new QLabel(strip);
    m_calibrateValue->setObjectName(QStringLiteral("pnCalibrateVal"));
    m_calibrateValue->setMinimumWidth(40);

    // Before the stretch that ends the strip.
    int at = layout->count();
    // Ends with the index of the last spacer, or with the item count if there is none, which
    // appends. With a spacer at index 2 the tool bar goes in at 2 and the level box at 3, and the
    // spacer moves to the right each time.
    for (int i = 0; i < layout->count(); ++i)
        if (layout->itemAt(i)->spacerItem())
            at = i;
    for (QWidget *w : std::initializer_list<QWidget *>{bar, m_showLevels, ownScale ? m_scale : nullptr, scaleButton, m_calibrateValue})
        if (w)
            layout->insertWidget(at++, w);
}

// Gathers in one value what the rules are judged by, so that all actions of one update see the
// same moment. Both the drawing and the drawing tools door are used without a test and must exist
// before the constructor's first update. Parts that have no source, such as the level data without
// a current level, keep the defaults of the struct.
drawing_view::TDrawingViewState TDrawingViewActions::ReadState() const
{
    TDrawingViewState s;
    IDrawingEngine &engine = *m_form.Doors().Drawing;
    s.DrawingShown = m_form.IsDrawingActive();
    s.HasCustomer = m_form.GetCurrentCustomer() != nullptr;
    s.General = int(engine.GeneralState());
    s.Sub = int(engine.DrawState());
    QAction *draw = m_form.MenuAction(QStringLiteral("acDrawMode"));
    // Read from the action's mark and not from the engine, so it shows what the last update or
    // click left there.
    s.DrawModeChecked = draw && draw->isChecked();
    s.DrawModeButtonDown = s.DrawModeChecked;
    s.MayDraw = TUserRights::MayWrite(TRightArea::raCADDrawing);
    s.MayEditLevels = TUserRights::MayWrite(TRightArea::raLevelData);
    if (const TCADSettings *settings = drawingSettings())
        s.OneDrawing = settings->GetOneDrawing();
    if (TLevel *level = m_form.GetCurrentLevel()) {
        s.Level.Exists = true;
        s.Level.Type = int(level->GetLevelType());
        // A lock on a parent counts as well, so a room in a locked floor is reported as locked.
        s.Level.Locked = level->LockStateSelfOrParent();
        s.Level.HasDrawing = level->HasDrawing();
    }
    const EngineState &e = CAD_Engine();
    s.MarkedItems = int(e.MarkedList.size());
    // The count is tested first; with an empty list front() would be undefined behaviour.
    s.MarkedIsWalls = s.MarkedItems == 1 && e.MarkedList.front().Kind == TCAD_ObjType::otWalls;
    s.FixPointOffsetX = e.Digitizer.FixPointOffsetX;
    s.FixPointOffsetY = e.Digitizer.FixPointOffsetY;
    s.CalibrationAngle = e.Digitizer.CalibrationAngle;
    s.SectionsPageShown = m_form.Doors().DrawingTools->SectionsPageShown();
    return s;
}

// Brings actions, boxes and labels in line with the current state and may be called at any time.
// It uses setChecked, which does not emit triggered, so no command runs from here and the update
// cannot call itself through the actions.
void TDrawingViewActions::UpdateActions()
{
    const TDrawingViewState s = ReadState();
    for (auto &[action, rule] : m_rules) {
        if (rule == A::CloseObject) {
            // Escape closes only while something can be closed: the item is shown, not disabled.
            action->setVisible(Enabled(rule, s));
            continue;
        }
        action->setEnabled(Enabled(rule, s));
    }
    const TCADSettings *settings = drawingSettings();
    // Names that are not found are passed over, so the list below may include actions a window
    // does not have.
    const auto check = [this](const char *Name, bool On) {
        if (QAction *a = m_form.MenuAction(QString::fromLatin1(Name)))
            a->setChecked(On);
    };
    // The numbers are the ones the mode methods pass to SetCADStateVars: General is the first
    // argument and Sub the second. After drawTool(1), for example, General is 2 and Sub is 1, so
    // both the draw mode and the walls action are marked.
    check("acSelectMode", s.General == 1);
    check("acDrawMode", s.DrawingShown && s.General == 2);
    check("acPanMode", s.General == 3);
    check("acZoomMode", s.General == 4);
    check("acSetFixPoint", s.General == 5);
    check("acSetCalibrate", s.General == 6);
    check("acDrawPlusWalls", s.Sub == 1);
    check("acDrawMinusWalls", s.Sub == 2);
    check("acDrawLines", s.Sub == 5);
    check("acCopyDrawingToLevel", s.Sub == 9);
    check("acContinueDrawing", CAD_Engine().ContinueDrawing);
    // Without an active user there is nothing to show, and the marks of the settings stay as they
    // were.
    if (settings) {
        check("acSnapToGrid", settings->GetGridSnap());
        check("acSnapToGuidelines", settings->GetGuidelinesSnap());
        check("acViewGuidelines", settings->GetGuidelinesShow());
        check("acViewGrid", settings->GetGridShow());
        check("acViewPrintSections", settings->GetPrintSectionsShow());
        const int code = int(settings->GetShowLevelType());
        for (int tag = 0; tag < 5; ++tag)
            check(visibleLevelNames[tag], code == LevelTypeOfVisibleLevelIndex(tag));
        // Also brings the box in line when the setting was changed elsewhere; the box's signals
        // are blocked meanwhile.
        SelectVisibleDrawingLevels(code);
    }
    const QString zoomText = CAD_Engine().ZoomPercentage ? CAD_Engine().ZoomPercentage->currentText() : QString();
    // Compared by caption, since the actions were given the texts of CAD_ZoomPercentageItems. If
    // the engine has no zoom box, or its text is none of these captions, no entry is checked.
    for (const char *name : zoomNames)
        if (QAction *zoom = m_form.MenuAction(QString::fromLatin1(name)))
            zoom->setChecked(zoom->text() == zoomText);
    // The room information's tree item follows its action.
    if (QAction *item = m_form.MenuAction(QStringLiteral("pmnuCADRoomInfo")))
        item->setVisible(Enabled(A::RoomInfo, s));

    const TCalibrationLook look = CalibrationLook(s.CalibrationAngle);
    // The caption is put together anew from the base text each time, so suffixes from earlier
    // updates do not pile up.
    if (QAction *calibrate = m_form.MenuAction(QStringLiteral("acSetCalibrate")))
        calibrate->setText(ResourceString("Set Calibration") + look.CaptionSuffix);
    if (m_calibrateValue)
        m_calibrateValue->setText(look.PanelText);
    if (m_scale)
        m_scale->setText(QStringLiteral("1:%1").arg(CAD_Engine().Digitizer.DrawingScale));

    TCustomer *customer = m_form.GetCurrentCustomer();
    // The names are asked for with the current customer, so they are renewed with each update. The
    // period type in the action's data stays fixed and is what choosePeriod uses.
    for (QAction *period : m_periods)
        period->setText(TStdFunctions::GetPeriodTypeName(customer, TPeriodType(period->data().toInt()), true, false, false));
}

void TDrawingViewActions::drawingPageShown()
{
    // The tool window and the drawing follow the level the tree shows, once the page is painted.
    m_form.repaint();
    TBusyCursor busy;
    // The tools are bound before the forced repaint, so that the drawing is painted with the grid
    // manager already on the level the tree shows.
    m_form.Doors().DrawingTools->BindLevel(m_form.GetCurrentLevel(), true);
    repaint(true);
}

// ---- helpers ------------------------------------------------------------------------------------------

void TDrawingViewActions::focusTree()
{
    QTreeView *tree = m_form.MainTree();
    if (tree->isVisible() && tree->isEnabled())
        tree->setFocus();
}

// Writes the active user's settings back. Callers change the value first and then call this;
// without a user or settings it does nothing.
void TDrawingViewActions::storeSettings()
{
    if (TUser *user = TUserList::GetActiveUser(); user && user->GetSettings())
        user->GetSettings()->Update();
}

// All repaints of these commands go through the window, which gets Force handed on. Only the
// change to the drawing page passes true in this code.
void TDrawingViewActions::repaint(bool Force) { m_form.RepaintDrawing(Force); }

// ---- visible levels ---------------------------------------------------------------------------------

void TDrawingViewActions::SelectVisibleDrawingLevels(int Code)
{
    if (!m_showLevels)
        return;
    // Keeps the box from reporting this move as a change; the blocker ends with the method.
    const QSignalBlocker quiet(m_showLevels);
    m_showLevels->setCurrentIndex(VisibleLevelIndexOfLevelType(Code));
}

// The one place where a new choice of visible levels takes effect, for the box and for the menu.
// It reads the box, stores the level type, repaints, refreshes the grid and then updates the
// marks. The setting is stored before the repaint, so the new value is in place when the drawing
// is made again.
void TDrawingViewActions::ShowLevelsChanged()
{
    focusTree();
    const int code = LevelTypeOfVisibleLevelIndex(m_showLevels ? m_showLevels->currentIndex() : -1);
    if (TCADSettings *settings = drawingSettings()) {
        settings->SetShowLevelType(TLevelType(code));
        storeSettings();
    }
    repaint(false);
    // Tools() is not part of the IDrawingTools interface, so the concrete door is needed here.
    // With another implementation the cast gives null and the step is left out.
    auto *tools = dynamic_cast<TDrawingToolsDoor *>(m_form.Doors().DrawingTools.get());
    if (code == int(TLevelType::ltBranch) && tools)
        tools->Tools().StopGridAssignMode();
    if (TGridManager *grid = m_form.Doors().DrawingTools->GridManager())
        grid->Refresh();
    UpdateActions();
}

// ---- modes and zoom ------------------------------------------------------------------------------------

void TDrawingViewActions::selectMode() { m_form.Doors().Drawing->SetCADStateVars(1, 0); }

void TDrawingViewActions::drawMode()
{
    // Entering draw mode also brings up the design tool bar; the other modes only set the engine's
    // state.
    m_form.ShowDesignToolBar();
    m_form.Doors().Drawing->SetCADStateVars(2, 0);
}

void TDrawingViewActions::panMode() { m_form.Doors().Drawing->SetCADStateVars(3, 0); }

void TDrawingViewActions::zoomMode() { m_form.Doors().Drawing->SetCADStateVars(4, 0); }

void TDrawingViewActions::zoomIn()
{
    TBusyCursor busy;
    CAD_Guarded("CAD_ZoomIn", [] { CAD_ZoomIn(false); });
}

void TDrawingViewActions::zoomOut()
{
    TBusyCursor busy;
    CAD_Guarded("CAD_ZoomOut", [] { CAD_ZoomOut(false); });
}

void TDrawingViewActions::zoomToFitAll()
{
    TBusyCursor busy;
    m_form.Doors().Drawing->ZoomToFitAll();
}

void TDrawingViewActions::zoomToFitSelected()
{
    TBusyCursor busy;
    m_form.Doors().Drawing->ZoomToFitSelected();
}

// ---- snapping and view switches -----------------------------------------------------------------------

void TDrawingViewActions::snapToGrid()
{
    // The two snapping modes exclude each other: switching this one on switches the guidelines
    // off, while switching it off leaves the other as it is. With guidelines on, the first call
    // gives grid on and guidelines off, a second call leaves both off. Each call stores both
    // values with one update.
    if (TCADSettings *settings = drawingSettings()) {
        settings->SetGridSnap(!settings->GetGridSnap());
        if (settings->GetGridSnap())
            settings->SetGuidelinesSnap(false);
        storeSettings();
    }
}

void TDrawingViewActions::snapToGuidelines()
{
    // Mirror image of snapToGrid; a change to the mutual exclusion has to be made in both methods.
    if (TCADSettings *settings = drawingSettings()) {
        settings->SetGuidelinesSnap(!settings->GetGuidelinesSnap());
        if (settings->GetGuidelinesSnap())
            settings->SetGridSnap(false);
        storeSettings();
    }
}

// A view switch: the setting flipped and stored, the drawing repainted.
void TDrawingViewActions::toggleView(bool (TCADSettings::*Get)() const, void (TCADSettings::*Set)(bool))
{
    // Getter and setter are passed as member pointers and must belong to the same setting, or one
    // value would be overwritten with the inverse of another. Without settings the drawing is
    // still repainted.
    if (TCADSettings *settings = drawingSettings()) {
        (settings->*Set)(!(settings->*Get)());
        storeSettings();
    }
    repaint(false);
}

void TDrawingViewActions::viewGuidelines() { toggleView(&TCADSettings::GetGuidelinesShow, &TCADSettings::SetGuidelinesShow); }

void TDrawingViewActions::viewGrid() { toggleView(&TCADSettings::GetGridShow, &TCADSettings::SetGridShow); }

void TDrawingViewActions::viewPrintSections() { toggleView(&TCADSettings::GetPrintSectionsShow, &TCADSettings::SetPrintSectionsShow); }

// ---- drawing -------------------------------------------------------------------------------------------

void TDrawingViewActions::drawTool(int Sub)
{
    IDrawingEngine &engine = *m_form.Doors().Drawing;
    // Choosing the active tool again switches it off and leaves plain draw mode. With Sub = 1 the
    // first call sets (2, 1) and the second finds 1 active and sets (2, 0).
    if (int(engine.DrawState()) == Sub) {
        engine.SetCADStateVars(2, 0);
    } else {
        engine.SetCADStateVars(2, Sub);
        // The pointer is moved only if it is outside the drawing, so a tool started by shortcut
        // does not make it jump away from the spot the user is pointing at.
        if (!CAD_MouseOverDrawing())
            engine.PlaceMouseInViewport();
    }
    focusTree();
}

void TDrawingViewActions::copyDrawingToLevel()
{
    IDrawingEngine &engine = *m_form.Doors().Drawing;
    // A switch like drawTool, with one more step on the way in: the transparent view is turned on
    // first. Leaving the mode does not turn it off again. The test uses the enum value and the
    // call the number 9, so the two must stay equal.
    if (engine.DrawState() != TCAD_DrawStates::dsCopyDrawing) {
        if (QAction *transparent = m_form.MenuAction(QStringLiteral("acViewTransparent")))
            transparent->setChecked(true);
        engine.SetCADStateVars(2, 9);
    } else {
        engine.SetCADStateVars(2, 0);
    }
    focusTree();
}

// Switches the ruler on and off. While it is on, the info display uses style 5, and the style
// found at the start is kept in m_savedInfoStyle for the way back.
void TDrawingViewActions::ruler()
{
    IDrawingEngine &engine = *m_form.Doors().Drawing;
    if (engine.DrawState() == TCAD_DrawStates::dsRulerAtoB) {
        engine.SetCADStateVars(2, 0);
        m_form.SetDrawingInfoStyle(m_savedInfoStyle);
    } else {
        // Must be read before the next line sets the ruler's style, or that style would be
        // restored later.
        m_savedInfoStyle = m_form.DrawingInfoStyle();
        m_form.SetDrawingInfoStyle(5);
        engine.SetCADStateVars(2, 7);
        engine.PlaceMouseInViewport();
    }
    focusTree();
}

// Asks for a new level in a dialog and starts drawing in it. Nothing happens without a current
// level, and a cancelled dialog changes neither the remembered ID nor the engine state.
void TDrawingViewActions::createNewDrawingLevel()
{
    TLevel *current = m_form.GetCurrentLevel();
    if (!current)
        return;
    // Decides between inside and beside. A level whose type is below ltRoomGrp takes a new room
    // into its own list; from ltRoomGrp on, the new level gets the same type as the current one
    // and goes into the parent's list. Without a parent, the domain's list is used.
    const bool child = int(current->GetLevelType()) < int(TLevelType::ltRoomGrp);
    TLevel *owner = child ? current : current->GetParentLevel();
    TLevelList *list = owner ? owner->GetLevelList() : m_form.PD().GetLevelList();
    if (!list)
        return;
    TFormEditLevel dialog(&m_form);
    dialog.SetList(list);
    dialog.SetNewMode(true);
    dialog.LevelType = child ? TLevelType::ltRoom : current->GetLevelType();
    // Gives the ID field the same length limit as the user number field of the main window, since
    // the ID is copied to the user number further down.
    if (auto *number = m_form.findChild<QLineEdit *>(QStringLiteral("edUserNumber")))
        dialog.edtID->setMaxLength(number->maxLength());
    TUser *user = TUserList::GetActiveUser();
    const int step = user && user->GetSettings() ? user->GetSettings()->GetAutomaticIDSteps() : 1;
    // The last ID is passed on as a starting point only if the current level has the same parent
    // as at the last creation; otherwise the search starts from an empty ID. m_lastRoomParent is
    // only compared here and never dereferenced.
    const bool sameParent = m_lastRoomParent && current->GetParentLevel() == m_lastRoomParent;
    dialog.edtID->setText(dialog.GetNextFreeID(sameParent ? m_lastRoomID : QString(), step));
    dialog.edtName->setText(QStringLiteral("??"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    auto *created = dynamic_cast<TLevel *>(dialog.GetObject());
    if (!created)
        return;
    // Remembered only after a level was really created, as the basis for the next proposal.
    m_lastRoomID = created->GetUserID();
    m_lastRoomParent = current->GetParentLevel();
    created->SetUserNumber(created->GetUserID());
    // The new level is selected before the engine goes into the walls tool, so that it is the
    // current level when drawing starts.
    m_form.SelectLevelNode(created);
    m_form.Doors().Drawing->SetCADStateVars(2, 1);
}

// ---- fix point and calibration -------------------------------------------------------------------------

void TDrawingViewActions::setFixPoint()
{
    m_form.Doors().Drawing->SetCADStateVars(5, 0);
    m_form.Doors().Drawing->PlaceMouseInViewport();
    // Marks the first point as not yet picked, so that a point left from an earlier run is not
    // taken for the start of this one.
    CAD_Engine().Digitizer.FixPointFirst = {CAD_UnsetCoordinate, CAD_UnsetCoordinate};
}

void TDrawingViewActions::resetFixPoint()
{
    TCAD_Digitizer &d = CAD_Engine().Digitizer;
    // Takes back the offset only; the engine's mode stays as it is. The repaint shows the drawing
    // without the shift.
    d.FixPointOffsetX = d.FixPointOffsetY = 0;
    repaint(false);
}

void TDrawingViewActions::setCalibrate()
{
    m_form.Doors().Drawing->SetCADStateVars(6, 0);
    m_form.Doors().Drawing->PlaceMouseInViewport();
    // As with the fix point, the first point of an earlier calibration must not count for the new
    // one.
    CAD_Engine().Digitizer.CalibrationFirst = {CAD_UnsetCoordinate, CAD_UnsetCoordinate};
}

void TDrawingViewActions::resetCalibrate()
{
    // An angle of 0 means no calibration; caption and panel text follow from it in the
    // UpdateActions that comes after the command.
    CAD_Engine().Digitizer.CalibrationAngle = 0;
    repaint(false);
}

// ---- scale ---------------------------------------------------------------------------------------------

void TDrawingViewActions::setScale(int N)
{
    internal::CAD_Guarded("CAD_SetScale", [N] { CAD_SetScale(N); });
    // The entries of the scale menu call this directly and do not run UpdateActions, so the new
    // scale is written to the box here.
    if (m_scale)
        m_scale->setText(QStringLiteral("1:%1").arg(N));
}

void TDrawingViewActions::setOtherScale()
{
    const int current = CAD_Engine().Digitizer.DrawingScale;
    QString text = QString::number(current);
    if (!InputQuery(ResourceString("Input new scale"), ResourceString("Scale 1:XXX  (25-5000)"), text))
        return;
    // ScaleEntry judges the typed text against the current scale. A refused entry gives a message,
    // an entry to apply sets the scale, and any other result ends without message or change.
    const TEntry entry = ScaleEntry(text, current);
    if (entry.Kind == TEntryKind::Refused)
        MessageDlgCaption(ResourceString("Error in scale"), ResourceString("Scale must be between 1:25 and 1:5000"), TMsgDlgType::mtError,
                          {TMsgDlgBtn::mbOK});
    else if (entry.Kind == TEntryKind::Apply)
        setScale(entry.Value);
}

// Asks for a real length and lets the user measure the matching distance in the drawing. The
// method itself sets no scale; it only hands the length to the engine's ruler action.
void TDrawingViewActions::calcScale()
{
    QString text = QStringLiteral("0");
    if (!InputQuery(ResourceString("Input new calculated length in cm."), ResourceString("XXX cm.  (10-10000 cm.)"), text))
        return;
    const TEntry entry = CalculatedLengthEntry(text);
    if (entry.Kind == TEntryKind::Refused) {
        MessageDlgCaption(ResourceString("Error in calculated length"), ResourceString("New calculated length must be between 10 and 10000 cm."),
                          TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
    } else if (entry.Kind == TEntryKind::Apply) {
        IDrawingEngine &engine = *m_form.Doors().Drawing;
        // The engine's mode is set before the ruler action starts with the length, and the pointer
        // is placed in the viewport in between, ready for the first point.
        engine.SetCADStateVars(7, 0);
        engine.PlaceMouseInViewport();
        engine.StartRulerAction(entry.Value);
    }
}

// ---- rooms ---------------------------------------------------------------------------------------------

void TDrawingViewActions::SelectNextRoomWithoutDrawing(bool Forward)
{
    QTreeView *tree = m_form.MainTree();
    QModelIndex node = tree->currentIndex();
    while (node.isValid()) {
        // indexBelow and indexAbove follow the rows as displayed, so levels under a collapsed node
        // are not visited. Past either end they return an invalid index, which ends the loop.
        node = Forward ? tree->indexBelow(node) : tree->indexAbove(node);
        TLevel *level = levelOf(node);
        if (level && !level->HasDrawing())
            break;
    }
    if (node.isValid()) {
        // Drops any other selection and selects the whole row. The change of the current index
        // also starts the delayed update.
        tree->selectionModel()->setCurrentIndex(node, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        focusTree();
    } else {
        // Reached without a current row or when no further level qualifies. The tree's selection
        // stays unchanged and only the engine is told.
        m_form.Doors().Drawing->SetCADStateVars(-1, 0);
    }
}

void TDrawingViewActions::closeObject()
{
    QWidget *properties = m_form.Page(QStringLiteral("TabSheet_Properties"));
    auto *cancel = m_form.findChild<QAbstractButton *>(QStringLiteral("btnCancel"));
    // The same command serves two pages. While the properties page is in front and its cancel
    // button can be used, the command presses that button; otherwise it cancels the running action
    // of the drawing, if the drawing is active.
    if (properties && m_form.PageControl_Data()->currentWidget() == properties && cancel && cancel->isEnabled() && cancel->isVisible()) {
        cancel->click();
        return;
    }
    if (m_form.IsDrawingActive())
        m_form.Doors().Drawing->CancelCurrentAction();
}

// The flag lives in the engine and is not stored with the user's settings; the mark follows in
// UpdateActions.
void TDrawingViewActions::continueDrawing() { CAD_Engine().ContinueDrawing = !CAD_Engine().ContinueDrawing; }

void TDrawingViewActions::roomInfo()
{
    if (auto *info = m_form.findChild<QWidget *>(QStringLiteral("CAD_InfoForm"))) {
        info->setEnabled(true);
        info->show();
    }
}

// Names the level that takes the new rooms; null means the top list of the domain. That is the
// answer without a current level and on the first row of the tree. In edit state 1 the parent of
// the current level is taken instead, and a parent with the OID -1 counts as none.
TLevel *TDrawingViewActions::parentForNewRooms() const
{
    TLevel *current = m_form.GetCurrentLevel();
    QTreeView *tree = m_form.MainTree();
    if (!current || tree->currentIndex() == tree->model()->index(0, 0))
        return nullptr;
    if (m_form.GetEditState() == 1) {
        TLevel *owner = current->GetParentLevel();
        return owner && owner->GetOID() != -1 ? owner : nullptr;
    }
    return current;
}

// Adds Count rooms to the list under the chosen parent and returns them in the order they were
// made. The result is empty without a current tree row, for a Count below 1 or without a list.
std::vector<TLevel *> TDrawingViewActions::AddNewRooms(const QString &Layer, int Count)
{
    std::vector<TLevel *> rooms;
    if (!m_form.MainTree()->currentIndex().isValid() || Count < 1)
        return rooms;
    TLevel *current = m_form.GetCurrentLevel();
    // Taken before the new-level type is switched to room; restore puts this value back at the
    // end.
    const TLevelType saved = current ? current->GetLevelType() : m_form.GetNewLevelType();
    TLevel *parent = parentForNewRooms();
    TLevelList *list = parent ? parent->GetLevelList() : m_form.PD().GetLevelList();
    if (!list)
        return rooms;
    TUser *user = TUserList::GetActiveUser();
    const int step = AutomaticStep(user && user->GetSettings() ? user->GetSettings()->GetAutomaticIDSteps() : 0);
    // The rooms-import mode stays off: a repaint while the rooms are made would fill them, and
    // the import that follows would find them taken.
    m_form.SetNewLevelType(TLevelType::ltRoom);
    // Brackets the additions as one update of the list. Each BeginUpdate needs its EndUpdate,
    // which is why restore runs on the normal way out and also when an exception passes through.
    list->BeginUpdate();
    const auto restore = [&] {
        list->EndUpdate();
        m_form.SetNewLevelType(saved);
    };
    try {
        for (int i = 1; i <= Count; ++i) {
            // Searched inside the loop, because each room already added with its ID changes what
            // is free. The search also comes before Add, while the new room without an ID is not
            // yet in the list.
            const QString id = NextFreeRoomID(*list, step);
            TLevel *room = list->Add(TLevelType::ltRoom);
            room->SetLevelType(TLevelType::ltRoom);
            room->SetUserID(id);
            room->SetUserNumber(UserNumberOfID(id, step));
            // Layer and running number, counted from 1, are packed into the text. For the layer A
            // and a Count of 2 the rooms get "#ZVR#A#1" and "#ZVR#A#2".
            room->SetText(QStringLiteral("#ZVR#") + Layer + QLatin1Char('#') + QString::number(i));
            rooms.push_back(room);
        }
    } catch (...) {
        // Rooms added before the exception stay in the list, but the caller does not receive them.
        restore();
        throw;
    }
    restore();
    return rooms;
}

// Adds one room under the current level and gives it BasisModel. Unlike AddNewRooms it does not
// fall back to the domain's list: without a current level, its list or a model it returns null and
// changes nothing.
TLevel *TDrawingViewActions::AddLevelFromBasisModel(TBaseObject *BasisModel)
{
    TLevel *parent = m_form.GetCurrentLevel();
    TLevelList *list = parent ? parent->GetLevelList() : nullptr;
    if (!list || !BasisModel)
        return nullptr;
    TUser *user = TUserList::GetActiveUser();
    const int step = AutomaticStep(user && user->GetSettings() ? user->GetSettings()->GetAutomaticIDSteps() : 0);
    const TLevelType saved = m_form.GetNewLevelType();
    m_form.SetNewLevelType(TLevelType::ltRoom);
    // Puts the form's new-level type back on any way out, exceptions included. The old value must
    // be read before the switch to room above.
    struct TRestore {
        TMainForm &Form;
        TLevelType Type;
        ~TRestore() { Form.SetNewLevelType(Type); }
    } restore{m_form, saved};
    const QString id = NextFreeRoomID(*list, step);
    TLevel *room = list->Add(TLevelType::ltRoom);
    room->SetLevelType(TLevelType::ltRoom);
    room->SetUserID(id);
    room->SetUserNumber(UserNumberOfID(id, step));
    room->SetNewBasisModel(BasisModel);
    return room;
}

void TDrawingViewActions::choosePeriod(QAction *Period)
{
    // Goes through the form's actions by category and not through m_periods, so the clicked action
    // is unchecked as well. It is checked again right after the loop, which keeps exactly this one
    // marked even when the user clicks the period already active.
    for (QAction *a : m_form.actions())
        if (a->property("category").toString() == QLatin1String(kPeriodCategory))
            a->setChecked(false);
    Period->setChecked(true);
    if (TGridManager *grid = m_form.Doors().DrawingTools->GridManager()) {
        // The type is set and the old legend cleared before Refresh, so that the refresh works
        // with the new period and not on top of entries from the former one.
        grid->PeriodType = TPeriodType(Period->data().toInt());
        grid->ClearLegend();
        grid->Refresh();
    }
    repaint(false);
}

// Can be called repeatedly: a form that already has its actions is left alone. The new object is
// not kept here, since its constructor makes the form its parent and the form deletes it.
void InstallDrawingViewActions(TMainForm &Form)
{
    if (!TDrawingViewActions::Of(Form))
        new TDrawingViewActions(Form);
}

} // namespace kv
