// The main window's side of the drawing page: its repaint requests, the commands on the drawings
// of the marked levels, the ruler and level-graphics commands, the information panel, the week
// planning shown on the drawing, the area updates from drawing data and the drawing tools' dock.
// The engine and its tools do the work behind the doors; this file decides what each command
// passes and when it is enabled.
#include "app/shell/mainwindow/MainForm.h"

#include "app/calc/UCalcRoom.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/bases/UserRights.h"
#include "app/shell/mainwindow/DrawingInfoPanel.h"
#include "app/shell/mainwindow/MenuItems.h"
#include "domain/drawings/Fonts.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSettingsParts.h"
#include "domain/users/Users.h"
#include "persistence/collector/ICollector.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QAction>
#include <QActionGroup>
#include <QChildEvent>
#include <QCursor>
#include <QHBoxLayout>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QSplitterHandle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <cmath>

namespace kv {

namespace {

using menus::AddItem;
using GS = TCAD_GeneralStates;

// The bar the drawing tools dock into, beside the drawing or the tree: as wide as the window docked
// in it, and shown only while that window shows.
class TControlBar : public QWidget {
public:
    // The object name is the bar's only handle: applyDrawingToolsDock looks up "cbDrawingTool" and
    // casts the result to this class without a check, so no other widget in the window may carry
    // that name. The bar starts hidden because nothing is docked in it yet.
    explicit TControlBar(QWidget *Parent) : QWidget(Parent)
    {
        setObjectName(QStringLiteral("cbDrawingTool"));
        auto *fill = new QVBoxLayout(this);
        fill->setContentsMargins(2, 2, 2, 2);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        hide();
    }
    // Asks isHidden rather than isVisible, because children of a hidden bar are never visible and
    // the bar could then not come back. A child that is a window of its own, such as a floating
    // tool window that still has the bar as parent, does not count. With no children the bar
    // hides.
    void Refresh()
    {
        bool shown = false;
        for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            shown = shown || (!w->isWindow() && !w->isHidden());
        setVisible(shown);
    }

protected:
    bool event(QEvent *Event) override
    {
        if (Event->type() == QEvent::ChildAdded) {
            // A child may still be under construction when ChildAdded arrives, so nothing is asked
            // of it here beyond being a widget; its later show and hide events do the rest.
            // Installing the same filter twice does no harm, as Qt keeps one entry for each filter
            // object.
            if (auto *w = qobject_cast<QWidget *>(static_cast<QChildEvent *>(Event)->child()))
                w->installEventFilter(this);
        } else if (Event->type() == QEvent::ChildRemoved) {
            // A child that leaves sends the bar no hide event it could rely on, so the bar counts
            // its remaining children at once.
            Refresh();
        }
        return QWidget::event(Event);
    }
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        // The ToParent events also arrive while the bar itself is hidden. Plain Show events do
        // not, so a window shown inside the hidden bar would go unnoticed. The event is passed on,
        // never swallowed.
        if (Event->type() == QEvent::ShowToParent || Event->type() == QEvent::HideToParent)
            Refresh();
        return QWidget::eventFilter(Watched, Event);
    }
};

// The repaint flag of the whole drawing.
constexpr std::uint32_t kRepaintWholeDrawing = 0x10000000;
// Level-graphics part sizes in centimetres.
constexpr int kLevelGraphicsMinSize = 1, kLevelGraphicsMaxSize = 50000;

// Null when no user is active or the user has no settings; callers must test the result before
// using it.
TCADSettings *drawingSettings()
{
    TUser *user = TUserList::GetActiveUser();
    return user && user->GetSettings() ? user->GetSettings()->GetCAD() : nullptr;
}

// The entered metres in whole centimetres; the small allowance keeps 0.29 m at 29 cm, which the
// binary fraction would put just below.
double centimetres(double Metres) { return std::trunc(Metres * 100.0 + (Metres >= 0 ? 1e-7 : -1e-7)); }

// The view switches' captions and hints.
struct TViewSwitch {
    const char *Action, *Caption, *Hint;
};

// The week-planning display modes and texts on the drawing, by their tags.
struct TWPItem {
    const char *Action, *Caption;
    // The tag is the number cast to the customer's setting when the item is chosen, and compared
    // with that setting to place the check mark. It is also kept as the action's data.
    int Tag;
};
// The tags must equal the values of TDisplayModes, since they are cast to it unchecked.
// UpdateDrawingActions also counts on 3 to 5 being the text modes and 1 the pictogram.
const TWPItem displayModes[] = {{"acCADWPShowAsNotShown", KV_TR_NOOP("Not shown"), 0},
                                {"acCADWPShowAsPictogram", KV_TR_NOOP("Pictogram"), 1},
                                {"acCADWPShowAsSymbols", KV_TR_NOOP("Symbols"), 2},
                                {"acCADWPShowAsTextsShort", KV_TR_NOOP("Texts. short"), 3},
                                {"acCADWPShowAsTextsPartlyShort", KV_TR_NOOP("Texts, partly short"), 4},
                                {"acCADWPShowAsTextsLong", KV_TR_NOOP("Texts, long"), 5}};
// Tags are values of TWeekPlanningThoroughTxt, not positions: the last entry is 6 and there is
// none for 5, so a customer whose setting is 5 gets no check mark here.
const TWPItem thoroughTexts[] = {{"acCADWPShowTextAsThFlo", KV_TR_NOOP("Thorough floor"), 0},
                                 {"acCADWPShowTextAsThInv", KV_TR_NOOP("Thorough inventory"), 1},
                                 {"acCADWPShowTextAsThFloAndInv", KV_TR_NOOP("Thorough floor and inventory"), 2},
                                 {"acCADWPShowTextAsThFloOrInv", KV_TR_NOOP("Thorough floor or inventory"), 3},
                                 {"acCADWPShowTextAsThFloOrInvDevided", KV_TR_NOOP("Thorough floor or inventory, devided"), 4},
                                 {"acCADWPShowTextAsCleaningDays", KV_TR_NOOP("Cleaning days"), 6}};

} // namespace

// ---- repaint requests -------------------------------------------------------------------------------

void TMainForm::RepaintDrawing(bool Force)
{
    // Force overrides both conditions, the drawing page being active and the busy state. The
    // drawing tools are refreshed in either case, even when the drawing itself was not repainted.
    if ((IsDrawingActive() && !IsBusy(8)) || Force)
        m_doors.Drawing->Repaint(Force, QStringLiteral("RepaintCAD"));
    m_doors.DrawingTools->RefreshAfterRepaint();
}

void TMainForm::RepaintDrawingZoomAll(bool Force)
{
    if ((IsDrawingActive() && !IsBusy(8)) || Force) {
        // The repaint comes before the zoom, and both are skipped together when the page is
        // inactive or busy and Force is not set.
        m_doors.Drawing->Repaint(Force, QStringLiteral("RepaintCADZoomToSeeAll"));
        TBusyCursor busy;
        m_doors.Drawing->ZoomToFitAll();
    }
    m_doors.DrawingTools->RefreshAfterRepaint();
}

void TMainForm::RepaintAfterUndo()
{
    // Forced, so the drawing is repainted after an undo even if its page is not the active one.
    RepaintDrawing(true);
    m_previewCalc->AssignLevel(nullptr);
}

// Sums the net areas of the marked levels and skips null entries; without marked levels it is 0.
// scaleMarkedParts hands it to the scale dialog beside the area of the marked drawing objects.
double TMainForm::MarkedNetAreaSum() const
{
    double sum = 0;
    for (TLevel *level : GetSelectedLevels())
        if (level)
            sum += level->GetAreaNetto();
    return sum;
}

// ---- the information panel --------------------------------------------------------------------------

void TMainForm::SetDrawingInfoStyle(int Style)
{
    // An unchanged style ends here, so neither the user's setting nor the panel is touched again.
    if (Style == m_drawingInfoStyle)
        return;
    m_drawingInfoStyle = Style;
    // Only a style within the range of TCADInfoState is stored for the user. Any other number
    // still becomes the current style and reaches the panel, but leaves the stored setting as it
    // was.
    if (TCADSettings *settings = drawingSettings(); settings && Style >= 0 && Style <= int(TCADInfoState::cisAtoB))
        settings->SetInfoState(TCADInfoState(Style));
    m_drawingInfo->ApplyStyle(Style);
}

void TMainForm::pnCadInfoClick()
{
    // The click goes on from the user's stored style and takes the window's own only when there
    // are no settings. The cycle is 1, 2, 3 and back to 1; styles 0 and 4 also lead to 1, and any
    // other number stays as it is. A stored 4, for instance, becomes 1.
    const TCADSettings *settings = drawingSettings();
    const int stored = settings ? int(settings->GetInfoState()) : m_drawingInfoStyle;
    int next = stored;
    if (stored == 1)
        next = 2;
    else if (stored == 2)
        next = 3;
    else if (stored == 0 || stored == 3 || stored == 4)
        next = 1;
    SetDrawingInfoStyle(next);
}

void TMainForm::ToggleDrawingInfoStyle(bool On)
{
    // Switches between styles 3 and 4 only. In any other style the call does nothing, so switching
    // off after the user has clicked on to style 1 does not bring style 3 back.
    if (On && m_drawingInfoStyle == 3)
        SetDrawingInfoStyle(4);
    else if (!On && m_drawingInfoStyle == 4)
        SetDrawingInfoStyle(3);
}

void TMainForm::ShowDrawingInfo(const QString &CoordX, const QString &CoordY, const QString &Width, const QString &Height,
                                const QString &AtoB, const QString &M2)
{
    m_drawingInfo->SetTexts({CoordX, CoordY, Width, Height, AtoB, M2});
}

QWidget *TMainForm::DrawingInfoPanel() const { return m_drawingInfo; }

// ---- grid manager events -------------------------------------------------------------------------

void TMainForm::GridManagerBeforeAssign() { m_doors.Drawing->SetCADStateVars(-1, -1); }

void TMainForm::GridManagerAfterAssign() { m_doors.Drawing->SetCADStateVars(-1, -1); }

void TMainForm::GridManagerReloadData(TGridType Type)
{
    // A changed floor type only refills the floor box. Every other grid type refreshes the level
    // properties and then recalculates the focused level's room from the edits. Both ways end in
    // CommitEdits, which must stay last so that it follows the refill or recalculation.
    if (Type == TGridType::gtFloorType) {
        m_doors.PropertyPages->RefillFloorBox();
    } else {
        m_doors.PropertyPages->RefreshLevelProperties(true);
        RecalcRoomFromEdits(GetCurrentLevel());
    }
    CommitEdits();
}

// ---- building the commands ---------------------------------------------------------------------------

void TMainForm::buildDrawingCommands()
{
    QMenu *drawing = menus::SubMenu(menuBar(), "miDrawing");
    // These helpers live only while the menus are built. Handlers are moved into the connections,
    // so a handler must not capture one of the helpers by reference.
    const auto on = [this](QAction *Action, std::function<void()> Run) { connect(Action, &QAction::triggered, this, std::move(Run)); };
    const auto item = [&on](QMenu *Menu, const char *Name, const char *Caption, std::function<void()> Run = {}) {
        // Caption may be empty but not null, as its first character is read. An empty one leaves
        // the text blank, which acGridTypeWorkPlans uses: UpdateDrawingActions fills in its text.
        QAction *a = AddItem(Menu, QString::fromLatin1(Name), *Caption ? ResourceString(Caption) : QString());
        // Without a handler nothing is connected, since calling an empty std::function throws.
        // Such an action just holds a state or is connected elsewhere; acDrawMode, for example, is
        // read through MenuAction.
        if (Run)
            on(a, std::move(Run));
        return a;
    };
    const auto checkable = [&item](QMenu *Menu, const char *Name, const char *Caption, std::function<void()> Run = {}) {
        QAction *a = item(Menu, Name, Caption, std::move(Run));
        a->setCheckable(true);
        return a;
    };

    // The editor's modes and what the engine reads of the window's switches.
    drawing->addSeparator();
    // An action group is exclusive by default, so checking one mode unchecks the other. Selection
    // mode is checked at the start.
    auto *modes = new QActionGroup(this);
    modes->addAction(checkable(drawing, "acSelectMode", KV_TR_NOOP("&Selection Mode")))->setChecked(true);
    modes->addAction(checkable(drawing, "acDrawMode", KV_TR_NOOP("&Drawing Mode")));
    // The action is checked anew before the engine hears the state it now shows.
    checkable(drawing, "acProfessional", KV_TR_NOOP("&Calculate Areas"), [this] {
        m_doors.Drawing->SetProfessionalMode(MenuAction(QStringLiteral("acProfessional"))->isChecked());
        if (MainTree()->isVisible() && MainTree()->isEnabled())
            MainTree()->setFocus();
    })->setStatusTip(ResourceString("Calculate Areas On / Off (Professional / Draft)"));
    checkable(drawing, "acViewLevelGraphics", KV_TR_NOOP("Visible Graphics/Images"))->setChecked(true);
    checkable(drawing, "acRoomsUntouchables", KV_TR_NOOP("Rooms Untouchable"));
    // The room-text layouts' menu is enabled as the drawing's text-layout command.
    m_setLayout->menuAction()->setObjectName(QStringLiteral("acTextLayout"));

    // The commands on the drawings of the marked levels.
    drawing->addSeparator();
    // The condition is asked again when the command runs, because the enabled state is only as
    // recent as the last UpdateDrawingActions and the selection or drawing may have changed since.
    item(drawing, "acCADDeleteTexts", KV_TR_NOOP("Delete text from selected room(s)"), [this] {
        if (CanDeleteDrawingData())
            m_doors.Drawing->AskDeleteTexts();
    });
    item(drawing, "acCADDeleteDrawingData", KV_TR_NOOP("Delete ALL drawing data on selected room(s)"),
         [this] { m_doors.Drawing->AskDeleteDrawingData(GetSelectedLevels()); })
        ->setStatusTip(ResourceString("Deletes the selected levels drawing data,\r\neven thou you are not on the drawing tabsheet."));
    item(drawing, "acCADResetTextAnchor", KV_TR_NOOP("Reset text anchor on selected room(s)"), [this] {
        if (CanResetTextAnchor())
            m_doors.Drawing->AskResetTextAnchor();
    });
    item(drawing, "acCADRecalcAreaFromDrawingData", KV_TR_NOOP("Recalculate area from drawing data on selected room(s)"), [this] {
        if (CanDeleteDrawingData())
            m_doors.Drawing->RecalcAreaFromDrawing();
    });
    item(drawing, "acDeleteLines", KV_TR_NOOP("Delete lines from the selected room(s)"));
    checkable(drawing, "acTextsGrouped", KV_TR_NOOP("Texts Grouped"), [this] { m_doors.Drawing->ToggleTextsGrouped(); });
    QAction *lastPoint = item(drawing, "acDeleteLastPoint", KV_TR_NOOP("Delete Last Point"), [this] { m_doors.Drawing->DeleteLastPoint(); });
    lastPoint->setStatusTip(ResourceString("Delete last point"));
    lastPoint->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));

    // Scaling, the ruler and the level graphics.
    drawing->addSeparator();
    item(drawing, "acScaleDrawing", KV_TR_NOOP("Scale Marked Drawing Parts"), [this] { scaleMarkedParts(); });
    // The state is set before the ruler starts, so that the engine knows what the measured line is
    // for. The 0 means that no length was entered beforehand; AskLevelGraphicsScale passes the
    // entered centimetres instead. The handlers below copy this lambda, as it ends with the
    // function.
    const auto ruler = [this](GS State) {
        m_doors.Drawing->SetCADStateVars(int(State), 0);
        m_doors.Drawing->PlaceMouseInViewport();
        m_doors.Drawing->StartRulerAction(0);
    };
    item(drawing, "acScaleByRuler", KV_TR_NOOP("Scale By Ruler (Selected Drawingparts)"), [ruler] { ruler(GS::gsScaleByRuler); });
    item(drawing, "acCADMeasureLength", KV_TR_NOOP("Measure length (Ruler)"), [ruler] { ruler(GS::gsUseRuler); });
    item(drawing, "acExternalDrawings", KV_TR_NOOP("External drawings ..."), [this] {
        TBusyCursor busy;
        // The tools get RepaintDrawing as a callback, so their repaint requests go through the
        // same active and busy conditions as the window's own. The focused level's tree node is
        // refreshed after the call returns.
        m_doors.DrawingTools->ShowExternalDrawings(this, GetCurrentLevel(), [this](bool Force) { RepaintDrawing(Force); });
        RefreshNodeState(FindTreeNode(GetCurrentLevel()), false);
    });
    item(drawing, "acLevelGraphics", KV_TR_NOOP("Level Graphics"), [this] {
        TBusyCursor busy;
        m_doors.DrawingTools->ShowLevelGraphics(this, GetCurrentLevel(), GetSelectedLevels(), [this](bool Force) { RepaintDrawing(Force); });
        RefreshNodeState(FindTreeNode(GetCurrentLevel()), false);
    });
    checkable(drawing, "acMoveDXF", KV_TR_NOOP("Move D&XF Graphics"));

    QMenu *graphics = drawing->addMenu(ResourceString("Level Graphics Tools"));
    graphics->menuAction()->setObjectName(QStringLiteral("acDrawingMenu"));
    // The 0 tells AskLevelGraphicsScale that the command was chosen by the user and no length has
    // been measured.
    item(graphics, "acScaleLevelGraphics", KV_TR_NOOP("Scale Level Graphics"), [this] { AskLevelGraphicsScale(0); })
        ->setStatusTip(ResourceString("Scale level graphics"));
    item(graphics, "acLevelGraphicsProperties", KV_TR_NOOP("Level &Graphics Properties"), [this] {
        TBusyCursor busy;
        // Nothing is repainted unless the edit reports a change. The flag has to be set before
        // Repaint, which would otherwise not know that the whole drawing is meant.
        if (m_doors.DrawingTools->EditLevelGraphicsProperties(this, GetCurrentLevel(), m_doors.Drawing->SelectedLevelGraphicsIndex())) {
            m_doors.Drawing->SetRepaintFlags(kRepaintWholeDrawing);
            m_doors.Drawing->Repaint(true, QStringLiteral("acLevelGraphicsPropertiesExecute"));
        }
    });
    graphics->addSeparator();
    struct TPercent {
        const char *Name, *Caption;
        double Percent;
    };
    // The percentage is copied into each handler, because the list and its loop variable are gone
    // by the time a command runs.
    for (const TPercent &p : {TPercent{"acScaleLevelGraphics05pct", KV_TR_NOOP("Scale 5%"), 5}, TPercent{"acScaleLevelGraphics075pct", KV_TR_NOOP("Scale 7,5%"), 7.5},
                              TPercent{"acScaleLevelGraphics10pct", KV_TR_NOOP("Scale 10%"), 10}, TPercent{"acScaleLevelGraphics15pct", KV_TR_NOOP("Scale 15%"), 15},
                              TPercent{"acScaleLevelGraphics25pct", KV_TR_NOOP("Scale 25%"), 25}, TPercent{"acScaleLevelGraphics50pct", KV_TR_NOOP("Scale 50%"), 50},
                              TPercent{"acScaleLevelGraphics100pct", KV_TR_NOOP("Scale 100 %"), 100}})
        item(graphics, p.Name, p.Caption, [this, percent = p.Percent] { m_doors.Drawing->ScaleLevelGraphics(percent); });
    graphics->addSeparator();
    item(graphics, "acMoveToFront", KV_TR_NOOP("Move To &Front"), [this] { m_doors.Drawing->MoveLevelGraphicsToFront(); })
        ->setStatusTip(ResourceString("Move selected graphics in front of other graphics"));
    item(graphics, "acMoveToBack", KV_TR_NOOP("Move To &Back"), [this] { m_doors.Drawing->MoveLevelGraphicsToBack(); })
        ->setStatusTip(ResourceString("Move selected graphics behind other graphics"));
    QMenu *sizes = graphics->addMenu(ResourceString("Text Size"));
    sizes->menuAction()->setObjectName(QStringLiteral("miFontsizeTexts"));
    // The action names pad the size to two digits, so 6 gives acFontsizeTexts06pt and 10 gives
    // acFontsizeTexts10pt. Code that looks an action up by name must pad in the same way.
    for (int points : {6, 8, 10, 12, 16, 20, 24, 28, 36, 48})
        on(AddItem(sizes, QStringLiteral("acFontsizeTexts%1pt").arg(points, 2, 10, QLatin1Char('0')), ResourceString("Size %1 pt").arg(points)),
           [this, points] { m_doors.Drawing->FontsizeTexts(points); });

    // The grid page of the work plans.
    item(drawing, "acGridTypeWorkPlans", "", [this] { m_doors.DrawingTools->ShowGridType(GetCurrentCustomer(), TGridType::gtWorkPlan); });

    // The drawing-tool window's pages.
    drawing->addSeparator();
    item(drawing, "acDefinePatterns", KV_TR_NOOP("P&atterns"), [this] { m_doors.DrawingTools->ShowGridPage(); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_O));
    item(drawing, "acDefinePrintSections", KV_TR_NOOP("Pr&int Sections"), [this] { m_doors.DrawingTools->ShowSectionsPage(); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P));
    item(drawing, "acDefineGraphicSymbols", KV_TR_NOOP("Graphic Symbols"), [this] { m_doors.DrawingTools->ShowSymbolsPage(); })
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_G));

    buildWeekPlanningCommands();

    // The period menu at the mouse, from the drawing page's pop-up menu.
    if (auto *cadMenu = Page(QStringLiteral("TabSheet_CAD"))->findChild<QMenu *>(QStringLiteral("pmCAD"))) {
        QAction *period = AddItem(cadMenu, QStringLiteral("acSelectPeriod"), ResourceString("S&elect Period"));
        on(period, [this] { m_activePeriod->popup(QCursor::pos()); });
        connect(cadMenu, &QMenu::aboutToShow, this, [this] { UpdateDrawingActions(); });
    }

    // The area and circumference updates of the maintenance menu.
    if (QAction *maintenance = MenuAction(QStringLiteral("miMaintenance")); maintenance && maintenance->menu()) {
        QMenu *menu = maintenance->menu();
        menu->addSeparator();
        item(menu, "acUpdateAreaAndCircumference", KV_TR_NOOP("Update Marked Area And Circumference Fields (from Drawing Data)"), [this] { updateFromDrawing(0); });
        item(menu, "acUpdateArea", KV_TR_NOOP("Update Marked Area Fields (from Drawing Data)"), [this] { updateFromDrawing(1); });
        item(menu, "acUpdateCircumference", KV_TR_NOOP("Update Marked Circumference Field (from Drawing Data)"), [this] { updateFromDrawing(2); });
        connect(menu, &QMenu::aboutToShow, this, [this] { UpdateDrawingActions(); });
    }

    // The information panel and the symbols' switch above the drawing.
    QWidget *page = Page(QStringLiteral("TabSheet_CAD"));
    auto *strip = new QWidget(page);
    strip->setObjectName(QStringLiteral("pnCADInfoBar"));
    // As high as the panel: the drawing below takes the rest of the page.
    strip->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(2, 2, 2, 2);
    m_drawingInfo = new TDrawingInfoPanel(strip);
    m_drawingInfo->OnClick = [this] { pnCadInfoClick(); };
    stripLayout->addWidget(m_drawingInfo);
    auto *symbols = new QToolButton(strip);
    symbols->setObjectName(QStringLiteral("tbViewSymbols"));
    // The button takes its text, enabled state and check mark from acViewSymbols, so that action
    // must exist by now. A right click opens the choice of symbol layers instead of switching.
    symbols->setDefaultAction(MenuAction(QStringLiteral("acViewSymbols")));
    symbols->setToolButtonStyle(Qt::ToolButtonTextOnly);
    symbols->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(symbols, &QWidget::customContextMenuRequested, this, [this] { m_doors.DrawingTools->ShowVisibleSymbolLayers(this); });
    stripLayout->addWidget(symbols);
    stripLayout->addStretch();
    page->layout()->addWidget(strip);
    // Called only after m_drawingInfo is set, since a change of style goes straight to the panel.
    SetDrawingInfoStyle(1);
    // Below the strip: the drawing, with the drawing tools' bar left or right of it.
    auto *client = new QWidget(page);
    client->setObjectName(QStringLiteral("pnCADClient"));
    auto *clientLayout = new QHBoxLayout(client);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    clientLayout->setSpacing(0);
    // The cast relies on the page having a vertical box layout. The stretch of 1 gives the drawing
    // all the height that the strip leaves over.
    static_cast<QVBoxLayout *>(page->layout())->addWidget(client, 1);
    auto *drawingHost = new QWidget(client);
    drawingHost->setObjectName(QStringLiteral("pnCADHost"));
    new QVBoxLayout(drawingHost);
    drawingHost->layout()->setContentsMargins(0, 0, 0, 0);
    clientLayout->addWidget(drawingHost, 1);
    // No pointer is kept: the parent owns the bar, and applyDrawingToolsDock finds it by name and
    // puts it into a layout. It must therefore be created before that call.
    new TControlBar(client);

    // The stored position goes directly into the member, and without a collector the member keeps
    // its value. SetDrawingToolsDock would not do here: it returns early when the position is
    // unchanged, and otherwise writes it back to the collector.
    if (ICollector *collector = m_pd->GetCollector())
        m_drawingToolsDock = collector->GetPatternListDockPosition();
    applyDrawingToolsDock();

    for (QMenu *menu : {drawing, graphics})
        connect(menu, &QMenu::aboutToShow, this, [this] { UpdateDrawingActions(); });
    // The dock is checked on a page change because position 2, beside the tree, is kept only while
    // the drawing page is active.
    connect(m_pageData, &QTabWidget::currentChanged, this, [this] {
        UpdateDrawingActions();
        AdjustDrawingToolsDock();
    });
    // Once after the tree settled, however many selection changes came before.
    auto *afterSelection = new QTimer(this);
    // A single shot with interval 0 fires when control returns to the event loop, and starting it
    // again only restarts it. Twenty selection changes in one go thus lead to one update.
    afterSelection->setSingleShot(true);
    afterSelection->setInterval(0);
    connect(afterSelection, &QTimer::timeout, this, [this] { UpdateDrawingActions(); });
    // This follows the selection model the tree has now. Giving the tree another model would also
    // replace its selection model, and the connection would have to be made again.
    connect(m_tree->selectionModel(), &QItemSelectionModel::selectionChanged, afterSelection, qOverload<>(&QTimer::start));
    UpdateDrawingActions();
}

void TMainForm::buildWeekPlanningCommands()
{
    QMenu *drawing = menus::SubMenu(menuBar(), "miDrawing");
    QMenu *planning = drawing->addMenu(ResourceString("Weekplanning"));
    planning->menuAction()->setObjectName(QStringLiteral("miCADWeekplanning"));
    // Only copies of the item's strings and tag are kept, so a temporary item, as for the two
    // periods, is fine.
    const auto add = [this](QMenu *Menu, const TWPItem &Item, std::function<void(TCustomer &)> Set) {
        QAction *a = AddItem(Menu, QString::fromLatin1(Item.Action), ResourceString(Item.Caption));
        a->setCheckable(true);
        a->setData(Item.Tag);
        connect(a, &QAction::triggered, this, [this, Set = std::move(Set)] {
            // The customer is looked up when the command runs, not when the menu is built, so the
            // choice goes to whichever customer is current then. Without one nothing happens. The
            // repaint is forced so that the new setting shows at once.
            if (TCustomer *customer = GetCurrentCustomer()) {
                Set(*customer);
                RepaintDrawing(true);
            }
        });
    };
    for (const TWPItem &mode : displayModes)
        add(planning, mode, [tag = mode.Tag](TCustomer &C) { C.SetWeekPlanningDisplayMode(TDisplayModes(tag)); });
    QMenu *texts = planning->addMenu(ResourceString("Show Text As"));
    texts->menuAction()->setObjectName(QStringLiteral("acCADWPShowTextAs"));
    for (const TWPItem &text : thoroughTexts)
        add(texts, text, [tag = text.Tag](TCustomer &C) { C.SetWeekPlanningThoroughTxt(TWeekPlanningThoroughTxt(tag)); });
    QMenu *periods = planning->addMenu(ResourceString("For Period(s)"));
    periods->menuAction()->setObjectName(QStringLiteral("acCADWPForPeriods"));
    // For the periods the tag is only the action's data; the handler passes its own true or false.
    add(periods, {"acCADWPForPeriodsActivePeriod", KV_TR_NOOP("Active period"), 1}, [](TCustomer &C) { C.SetWeekPlanningSelectedPeriod(true); });
    add(periods, {"acCADWPForPeriodsAllPeriods", KV_TR_NOOP("All periods"), 0}, [](TCustomer &C) { C.SetWeekPlanningSelectedPeriod(false); });
    // Each submenu refreshes the states itself, since the check marks come from the customer and
    // not from an action group.
    for (QMenu *menu : {planning, texts, periods})
        connect(menu, &QMenu::aboutToShow, this, [this] { UpdateDrawingActions(); });
}

// ---- enabled and checked states -------------------------------------------------------------------

void TMainForm::UpdateDrawingActions()
{
    // The delayed selection timer or a menu can still call this while the window closes or before
    // the problem domain is there.
    if (m_shuttingDown || !m_pd)
        return;
    // Returns the action, or null if no such command was built, so that the caller can go on to
    // set its check mark or text. Setting a check mark here does not run the command: setChecked
    // sends toggled, while the handlers listen to triggered.
    const auto set = [this](const char *Name, bool On) {
        QAction *a = MenuAction(QString::fromLatin1(Name));
        if (a)
            a->setEnabled(On);
        return a;
    };
    IDrawingEngine &engine = *m_doors.Drawing;
    const bool shown = IsDrawingActive();
    TCustomer *customer = GetCurrentCustomer();
    const bool drawingActive = shown && customer;
    const bool levelData = TUserRights::MayWrite(TRightArea::raLevelData);
    const bool drawings = TUserRights::MayWrite(TRightArea::raCADDrawing);
    // True only in the general drawing state with no drawing step under way; scaling is offered in
    // this state alone.
    const bool drawState = engine.GeneralState() == GS::gsDraw && engine.DrawState() == TCAD_DrawStates::dsNone;
    const bool marked = engine.HasMarkedItems();
    const bool oneGraphic = engine.SelectedLevelGraphicsIndex() >= 0;
    // Read without a null test, so acDrawMode must have been created before the first call.
    const bool drawMode = MenuAction(QStringLiteral("acDrawMode"))->isChecked();
    TLevel *focused = GetCurrentLevel();
    // Without a focused level the type is -1, which would pass the upper limit for external
    // drawings; that is why the conditions below test the level first.
    const int focusedType = focused ? int(focused->GetLevelType()) : -1;

    set("acCADDeleteTexts", CanDeleteDrawingData() && levelData);
    set("acCADDeleteDrawingData", AnyMarkedLevelHasDrawing() && levelData);
    set("acCADResetTextAnchor", CanResetTextAnchor() && levelData);
    set("acCADRecalcAreaFromDrawingData", CanDeleteDrawingData());
    set("acScaleDrawing", marked && drawState);
    // The check mark needs the command to be enabled as well, so a disabled command never appears
    // checked.
    if (QAction *grouped = set("acTextsGrouped", shown && engine.HasMarkedDrawingObject() && drawings))
        grouped->setChecked(grouped->isEnabled() && engine.TextsGrouped());
    set("acExternalDrawings", focused && focusedType <= int(TLevelType::ltRoomGrp) && drawings);
    set("acLevelGraphics", focused && focusedType > int(TLevelType::ltCustomerPart) && drawings);
    set("acProfessional", shown && drawMode);
    // Disabled first, then enabled only if the drawing is active with a customer and there is at
    // least one default room text to choose from.
    if (QAction *layouts = set("acTextLayout", false)) {
        TDefaultRoomTextsList *list = m_pd->GetDefaultRoomTextsList();
        layouts->setEnabled(drawingActive && list && list->GetCount() > 0);
    }
    set("acDrawingMenu", drawMode);
    set("acMoveDXF", shown && focused && focused->HasExternalDrawings());
    set("acScaleLevelGraphics", oneGraphic && drawState);
    set("acScaleByRuler", drawState && marked);
    set("acLevelGraphicsProperties", oneGraphic);
    // Two cases allow this: a drawing step in sub-state 1, 2 or 5 whose current object has a
    // point, or general state 8, 9 or 10 with more than one ruler point. A ruler with a single
    // point therefore has none to delete, one with two does.
    if (QAction *lastPoint = set("acDeleteLastPoint", [&] {
            if (!shown)
                return false;
            const int sub = int(engine.DrawState());
            const int general = int(engine.GeneralState());
            return ((sub == 1 || sub == 2 || sub == 5) && engine.CurrentObjectHasPoint())
                   || ((general == 8 || general == 9 || general == 10) && engine.RulerPointCount() > 1);
        }()))
        lastPoint->setVisible(lastPoint->isEnabled());
    // The drawing actions' common condition; the tree's room-information item follows it.
    set("acSelectPeriod", drawingActive);
    if (QAction *roomInfo = MenuAction(QStringLiteral("pmnuCADRoomInfo")))
        roomInfo->setVisible(drawingActive);
    // The caption is set on every update, as the action was created with a blank one.
    if (QAction *workPlans = set("acGridTypeWorkPlans", true))
        workPlans->setText(GridTypeToStr(TGridType::gtWorkPlan));
    for (const char *name : {"acUpdateAreaAndCircumference", "acUpdateArea", "acUpdateCircumference"})
        set(name, levelData);

    // The week planning as the current customer shows it.
    const int mode = customer ? int(customer->GetWeekPlanningDisplayMode()) : -1;
    const int thorough = customer ? int(customer->GetWeekPlanningThoroughTxt()) : -1;
    for (const TWPItem &item : displayModes)
        if (QAction *a = set(item.Action, customer))
            a->setChecked(mode == item.Tag);
    set("acCADWPShowTextAs", customer && mode >= 3 && mode <= 5);
    for (const TWPItem &item : thoroughTexts)
        if (QAction *a = set(item.Action, customer))
            a->setChecked(thorough == item.Tag);
    set("acCADWPForPeriods", customer && mode == 1);
    // The two period items are opposites of one setting, so exactly one is checked for a customer.
    // Both test the customer first; without one neither is checked.
    if (QAction *active = set("acCADWPForPeriodsActivePeriod", customer))
        active->setChecked(customer && customer->GetWeekPlanningSelectedPeriod());
    if (QAction *all = set("acCADWPForPeriodsAllPeriods", customer))
        all->setChecked(customer && !customer->GetWeekPlanningSelectedPeriod());
}

// ---- scaling ----------------------------------------------------------------------------------------

void TMainForm::scaleMarkedParts()
{
    // The dialog receives the drawn area and the levels' net area to compare, and returns the
    // factor through the reference. If it is cancelled, nothing is stretched.
    double factor = 1.0;
    if (m_doors.DrawingTools->AskScaleFactor(this, m_doors.Drawing->MarkedObjectsArea(), MarkedNetAreaSum(), factor)) {
        TBusyCursor busy;
        m_doors.Drawing->StretchMarkedObjects(factor);
    }
}

bool TMainForm::AskLevelGraphicsScale(double Metres)
{
    // A length other than 0 comes from the engine and is offered as the dialog's starting value; 0
    // means the menu command. The result is true only when the ruler action has been started.
    const bool fromEngine = Metres != 0;
    double entered = Metres;
    if (!m_doors.DrawingTools->AskLevelGraphicsLength(this, entered))
        return false;
    // An entry of 2.5 m becomes 250. An entry of 0.005 m is cut to 0 and ends the call without a
    // message, like a cancelled dialog.
    const double value = centimetres(entered);
    if (value == 0)
        return false;
    // Both limits are allowed: 500 m gives 50000 and passes, 500.01 m gives 50001 and is refused
    // with the message. A negative entry such as -1 m gives -100 and is refused too.
    if (value < kLevelGraphicsMinSize || value > kLevelGraphicsMaxSize) {
        MessageDlgCaption(ResourceString("Error in size selection"), ResourceString("Level graphics part size must be between 1 and 50.000 cm"),
                          TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
        return false;
    }
    if (!fromEngine) {
        // The command: only for the one marked graphic, in the level-graphics scale state.
        if (m_doors.Drawing->SelectedLevelGraphicsIndex() < 0)
            return false;
        // Only the command sets the state and moves the mouse; a call from the engine leaves both
        // as they are and just starts the ruler with the new length.
        m_doors.Drawing->SetCADStateVars(int(GS::gsCalcLevelGraphicsScale), 0);
        m_doors.Drawing->PlaceMouseInViewport();
    }
    m_doors.Drawing->StartRulerAction(int(value));
    return true;
}

// ---- the drawing of the focused level ------------------------------------------------------------

void TMainForm::pnDrawnRoomClick()
{
    QWidget *page = Page(QStringLiteral("TabSheet_CAD"));
    // Does nothing if the drawing page is not among the tabs or its tab is hidden, so a click
    // cannot bring up a page the window does not offer.
    if (m_pageData->indexOf(page) < 0 || !m_pageData->isTabVisible(m_pageData->indexOf(page)))
        return;
    // The page is switched first, so that the zoom works on the drawing as it is shown. The switch
    // itself updates the commands and the dock through currentChanged.
    m_pageData->setCurrentWidget(page);
    m_doors.Drawing->ZoomToFitSelected();
    PlacePropertyPages();
}

void TMainForm::updateFromDrawing(int Kind)
{
    for (TLevel *level : GetSelectedLevels()) {
        if (!level)
            continue;
        // The level is named before its update begins, so the status text tells which one is being
        // worked on. Null entries are skipped, and the closing text also appears when nothing is
        // marked.
        ShowStatusText(ResourceString("Updating %1").arg(level->GetText()));
        switch (Kind) {
        case 0: m_doors.Drawing->UpdateAreaFromDrawing(level, true, true); break;
        case 1: m_doors.Drawing->UpdateLevelArea(level); break;
        default: m_doors.Drawing->UpdateLevelCircumference(level); break;
        }
    }
    ShowStatusText(ResourceString("Updating Done..."));
}

// ---- the drawing tools' dock ----------------------------------------------------------------------

void TMainForm::SetDrawingToolsDock(int Position)
{
    if (Position == m_drawingToolsDock)
        return;
    // The member must be set before applyDrawingToolsDock, which reads the position from it. The
    // collector keeps the position for the next time the commands are built.
    m_drawingToolsDock = Position;
    if (ICollector *collector = m_pd->GetCollector())
        collector->SetPatternListDockPosition(Position);
    applyDrawingToolsDock();
}

void TMainForm::AdjustDrawingToolsDock()
{
    // While the tool window is hidden the dock stays where it is, whatever the splitter or the
    // page does.
    if (!m_doors.DrawingTools->ToolWindowVisible())
        return;
    auto *splitter = findChild<QSplitter *>(QStringLiteral("Splitter1"));
    // The left edge of the handle between the first two panes, in window coordinates. Handle 0 is
    // never shown by Qt, so handle 1 is the first real one. Without a second pane the value is 0,
    // which counts as narrow.
    const int splitterLeft = splitter && splitter->count() > 1 ? splitter->handle(1)->mapTo(this, QPoint(0, 0)).x() : 0;
    if (IsDrawingActive()) {
        // With the handle at 520 the bar moves from the drawing's left side (3) to the tree (2);
        // dragged back to 350, it returns to 3. Positions 0 and 1 are never changed here. Each
        // move goes through SetDrawingToolsDock and is therefore stored.
        if (m_drawingToolsDock == 3 && splitterLeft >= 400)
            SetDrawingToolsDock(2);
        else if (m_drawingToolsDock == 2 && splitterLeft < 400)
            SetDrawingToolsDock(3);
    } else if (m_drawingToolsDock == 2) {
        // Away from the drawing page the bar must not stay beside the tree. It waits at 3 and goes
        // back to 2 when the page is opened again, if there is room.
        SetDrawingToolsDock(3);
    }
}

void TMainForm::applyDrawingToolsDock()
{
    // 0 right of the drawing, 1 and 3 left of it, 2 right of the tree; others leave the bar be.
    auto *bar = static_cast<TControlBar *>(findChild<QWidget *>(QStringLiteral("cbDrawingTool")));
    // Before the bar is built, or with a position outside 0 to 3, nothing is moved.
    if (!bar || m_drawingToolsDock < 0 || m_drawingToolsDock > 3)
        return;
    QWidget *row = findChild<QWidget *>(m_drawingToolsDock == 2 ? QStringLiteral("pnTreeRow") : QStringLiteral("pnCADClient"));
    // The target row must have a horizontal box layout; otherwise the bar stays in its present
    // place.
    auto *layout = row ? qobject_cast<QHBoxLayout *>(row->layout()) : nullptr;
    if (!layout)
        return;
    const bool right = m_drawingToolsDock == 0 || m_drawingToolsDock == 2;
    // Changing the parent hides a widget in Qt, which is one reason for the Refresh at the end.
    if (bar->parentWidget() != row)
        bar->setParent(row);
    // Taken out first, so that the bar is not in the layout twice and the count below leaves it
    // out. In a row of drawing and bar, the count is then 1, and the bar goes in at index 1, to
    // the right of the drawing.
    layout->removeWidget(bar);
    layout->insertWidget(right ? layout->count() : 0, bar);
    bar->Refresh();
}

void TMainForm::Splitter1Moved()
{
    PlacePropertyPages();
    AdjustDrawingToolsDock();
}

} // namespace kv
