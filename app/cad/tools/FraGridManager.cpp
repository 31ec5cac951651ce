/*
 * Runs the legend page of the drawing tools: choosing a grid type, listing its grids, filtering by
 * two specific slots, assigning with the brush, colouring, and sliding an information panel open.
 * The controls are built once; SetGridManager then binds a manager, which holds the grid type, the
 * legend rows and the filter pointers. User choices reach the manager through ApplyGridType or
 * RefreshLegend, and its OnRepaint comes back to DoGridManagerRepaint. The filter lists belong to
 * the frame and are parsed again from the edit texts. Counts and areas of the rows are cached for
 * painting until they are marked stale.
 */
#include "app/cad/tools/FraGridManager.h"

#include "app/cad/engine/CADRepaint.h"
#include "app/cad/engine/CADSelection.h"
#include "app/cad/engine/CADTextValues.h"
#include "app/cad/engine/DrawingHost.h"
#include "app/cad/engine/EngineState.h"
#include "app/cad/patterns/GridManagers.h"
#include "app/cad/tools/DrawingDepth.h"
#include "app/cad/tools/FraDrawingTools.h"
#include "app/cad/tools/FraGridInfoWeekPlanning.h"
#include "app/cad/tools/SpecificPickers.h"
#include "app/planning/FrameGridInfo.h"
#include "app/shell/DMTimeFormats.h"
#include "app/shell/bases/Observers.h"
#include "app/shell/bases/UserRights.h"
#include "app/shell/mainwindow/MainForm.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Departments.h"
#include "domain/levels/Levels.h"
#include "domain/timestandards/Grids.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSettingsParts.h"
#include "domain/users/Users.h"
#include "platform/ui/Ports.h"

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPropertyAnimation>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace kv {

namespace {

constexpr int SlideStep = 25;     // pixels per tick
constexpr int SlideTickMs = 5;    // the tick of the slide
// A closed panel keeps one pixel; setInfoTarget uses the same value as its lower limit.
constexpr int ClosedHeight = 1;
constexpr char LegendMime[] = "application/x-kalvora-legend-rows";

TCADSettings *drawingSettings() { return CAD_DrawingSettings(); }

// Called after a flag has been changed in the settings object. With no active user or no settings
// object nothing is stored.
void storeUserSettings()
{
    if (TUser *user = TUserList::GetActiveUser(); user && user->GetSettings())
        user->GetSettings()->Update();
}

TMainForm *mainForm() { return MainForm(); }

void showStatus(const QString &Text)
{
    if (TMainForm *form = mainForm())
        form->ShowStatusText(Text);
}

// $00BBGGRR split into its channels; a colour of 0 or less counts as black.
struct TRgb {
    int R = 0, G = 0, B = 0;
};
TRgb channels(TColor Color)
{
    if (Color <= 0)
        return {};
    // Red sits in the lowest byte: 0x00FF8000 gives R 0, G 128, B 255.
    return {Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF};
}
// The inverse of channels for values from 0 to 255: colorOf(31, 63, 255) is 31 + 16128 + 16711680
// = 16727839.
TColor colorOf(int R, int G, int B) { return R + 256 * G + 65536 * B; }

// The grid's new fill colour, written as the random and range commands write it.
void writeFillColor(TGrid &Grid, TColor Color)
{
    // Picture and fill colour change within one update. EndUpdate is called on the normal path and
    // in the handler, so an exception cannot leave the grid inside an open update.
    Grid.BeginUpdate();
    try {
        if (!Grid.GetBitmap().isNull()) {
            // An existing picture is painted over as well, because pictureColor looks at its first
            // pixel before it looks at the fill colour. The conversion comes first since QPainter
            // cannot paint on indexed images, and the painter is ended before the image is handed
            // on.
            QImage picture = Grid.GetBitmap().convertToFormat(QImage::Format_RGB32);
            QPainter painter(&picture);
            painter.fillRect(QRect(0, 0, 16, 16), CAD_QColor(Color));
            painter.end();
            Grid.SetBitmap(picture);
        }
        Grid.SetFillColor(Color);
    } catch (...) {
        Grid.EndUpdate();
        throw;
    }
    Grid.EndUpdate();
}

// The brush colour of the grid's pattern picture: the colour of its first pixel, else the fill.
TColor pictureColor(TGrid &Grid)
{
    // SetRandomGridColor takes white here as the sign of an unassigned grid, so a grid with a
    // picture is judged by pixel (0, 0), whatever its fill colour says.
    const QImage &picture = Grid.GetBitmap();
    if (picture.isNull())
        return Grid.GetFillColor();
    const QColor c = picture.pixelColor(0, 0);
    return colorOf(c.red(), c.green(), c.blue());
}

TGridLevelList *rowOfIndex(const QModelIndex &Index)
{
    // The record hangs on the item in column 0, so an index from either column is moved there
    // first. The result is null when the index comes from another kind of model.
    auto *model = qobject_cast<const QStandardItemModel *>(Index.model());
    return model ? TSelectedList::RowOf(model->itemFromIndex(Index.siblingAtColumn(0))) : nullptr;
}

// Passes the painting back to the frame, where the row figures and the display options are kept.
// The delegate is a child of the frame and holds it by reference.
class TLegendDelegate : public QStyledItemDelegate {
public:
    TLegendDelegate(TFrameGridManager &Frame) : QStyledItemDelegate(&Frame), m_frame(Frame) {}
    void paint(QPainter *Painter, const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
    {
        if (Index.column() == 0)
            m_frame.DrawLegendMarker(*Painter, Option, Index);
        else
            m_frame.DrawLegendText(*Painter, Option, Index);
    }
    QSize sizeHint(const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(Option, Index);
        // At least 18 pixels, so that the grey mark painted by DrawLegendMarker, which ends 13
        // pixels below the top, fits into the row.
        size.setHeight(std::max(size.height(), 18));
        return size;
    }

private:
    TFrameGridManager &m_frame;
};

// The legend: rows are dragged out as a marker the specific edits accept.
class TLegendView : public QTreeView {
public:
    using QTreeView::QTreeView;

protected:
    void startDrag(Qt::DropActions) override
    {
        if (selectionModel()->selectedRows().isEmpty())
            return;
        // The data is only a marker that a legend drag is under way. The drop handler reads the
        // rows from the list's own selection, so the selection must still stand when the drop
        // arrives.
        auto *drag = new QDrag(this);
        auto *data = new QMimeData;
        data->setData(QLatin1String(LegendMime), QByteArray("1"));
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
    }
};

QAction *checkable(QMenu *Menu, const QString &Caption)
{
    QAction *action = Menu->addAction(Caption);
    action->setCheckable(true);
    return action;
}

struct TKindEntry {
    const char *Caption;
    TSpecificListType Kind;
};

} // namespace

QString AssignModeRefusedText()
{
    return ResourceString("Unable to use assign mode, while visible cad parts exceeds \"customer\".\r\n\r\nChange visible drawing levels in the menu [View] -> [Visible Drawing Levels].");
}

TGridInfoPanel::TGridInfoPanel(QWidget *Parent) : QFrame(Parent)
{
    setObjectName(QStringLiteral("pnGridInfo"));
    setLayout(new QVBoxLayout);
    layout()->setContentsMargins(0, 0, 0, 0);
    setFixedHeight(ClosedHeight);
}

// --- Construction --------------------------------------------------------------------------------

TFrameGridManager::TFrameGridManager(QWidget *Parent) : QFrame(Parent)
{
    setObjectName(QStringLiteral("FrameGridManager"));
    m_lists[0] = std::make_unique<TSpecificList>();
    m_lists[1] = std::make_unique<TSpecificList>();
    // Must return a number from 0 up to but not including Bound; the colour commands build their
    // channels from that range. It is a member, so another source can be put in its place.
    Random = [](int Bound) { return int(QRandomGenerator::global()->bounded(Bound)); };
    // The ancestors are searched at each call and not once here, because the frame can be given
    // another parent after its construction.
    OnRedock = [this] {
        for (QWidget *w = parentWidget(); w; w = w->parentWidget())
            if (auto *tools = qobject_cast<TFrameDrawingTools *>(w)) {
                tools->Redock();
                return;
            }
    };
    // The order of these steps is fixed: buildMenus puts actions made by buildControls into the
    // context menu, the observers attach to lvGrids, and the slide animates pnGridInfo. m_built is
    // set last; until then eventFilter only hands events to the base class.
    buildControls();
    buildMenus();
    for (const char *cls : {"TGrid", "TSystemGrid"}) {
        auto *observer = new shell::TObserver(this);
        observer->SetPDClassName(QLatin1String(cls));
        observer->SetAssociateControl(lvGrids);
        observer->OnUpdate = [this](QObject *, TObject *Object, QObject *, TUpdateType Kind) { gridChanged(Object, Kind); };
    }
    // Qt looks the property up by this name at run time, so it must match the one declared on the
    // panel.
    m_slide = new QPropertyAnimation(pnGridInfo, "slideHeight", this);
    m_slide->setEasingCurve(QEasingCurve::Linear);
    updateActions();
    m_built = true;
}

TFrameGridManager::~TFrameGridManager()
{
    // Set first, because the child widgets are still alive and may paint or send events while the
    // frame is being taken down. The legend painters, gridChanged and eventFilter test this flag.
    m_destroying = true;
    m_slide->stop();
    if (m_manager) {
        // Undoes SetGridManager. The manager would otherwise keep a handler, lists and widgets
        // that are about to be destroyed. Lists and widgets are cleared only where the manager
        // still points to this frame's own, so that a binding made by someone else in the meantime
        // stays.
        m_manager->OnRepaint = m_savedRepaint;
        if (m_manager->SpecificList1 == m_lists[0].get())
            m_manager->SpecificList1 = nullptr;
        if (m_manager->SpecificList2 == m_lists[1].get())
            m_manager->SpecificList2 = nullptr;
        if (m_manager->GetListView() == lvGrids)
            m_manager->SetListView(nullptr);
        if (m_manager->GetComboBox() == cbGrids)
            m_manager->SetComboBox(nullptr);
    }
}

void TFrameGridManager::buildControls()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);

    auto *typeRow = new QHBoxLayout;
    typeRow->addWidget(new QLabel(ResourceString("Grid Type"), this));
    cbGrids = new QComboBox(this);
    cbGrids->setObjectName(QStringLiteral("cbGrids"));
    cbGrids->setMaxVisibleItems(100);
    typeRow->addWidget(cbGrids, 1);
    layout->addLayout(typeRow);

    auto *subRow = new QHBoxLayout;
    lbSubType = new QLabel(ResourceString("Sub Type"), this);
    edSubtype = new QLineEdit(this);
    edSubtype->setObjectName(QStringLiteral("edSubtype"));
    edSubtype->setReadOnly(true);
    btnGridColor = new QToolButton(this);
    btnGridColor->setObjectName(QStringLiteral("btnGridColor"));
    subRow->addWidget(lbSubType);
    subRow->addWidget(edSubtype, 1);
    subRow->addWidget(btnGridColor);
    layout->addLayout(subRow);
    lbSubType->hide();
    edSubtype->hide();
    btnGridColor->hide();
    // The field is read-only; a click on it triggers the sub type action through eventFilter.
    edSubtype->installEventFilter(this);

    // buildSpecificRow appends to layout() and casts it to QVBoxLayout, so the frame's layout has
    // to be installed before this call.
    for (int slot = 1; slot <= 2; ++slot)
        buildSpecificRow(slot, this);

    auto *toolbar = new QToolBar(this);
    toolbar->setIconSize(QSize(16, 16));
    acEdit = toolbar->addAction(ResourceString("Edit"));
    acEdit->setToolTip(ResourceString("Edit grid"));
    acShowModeSwitch = toolbar->addAction(ResourceString("Show used / all"));
    acShowModeSwitch->setIconText(ResourceString("Used/all"));
    acShowModeSwitch->setCheckable(true);
    tbShowMode = new QToolButton(toolbar);
    tbShowMode->setText(ResourceString("Show mode"));
    tbShowMode->setToolTip(ResourceString("Change show mode"));
    tbShowMode->setPopupMode(QToolButton::InstantPopup);
    toolbar->addWidget(tbShowMode);
    acNonSpecificTextInfo = toolbar->addAction(ResourceString("Non Specific Text Info"));
    acNonSpecificTextInfo->setIconText(ResourceString("Text info"));
    acNonSpecificTextInfo->setToolTip(ResourceString("Change text info on rooms, not within\r\nthe scope of a \"Specific\" selection below."));
    layout->addWidget(toolbar);
    // The page is narrow: the assign commands get a row of their own.
    toolbar = new QToolBar(this);
    toolbar->setIconSize(QSize(16, 16));
    acAssignItem = toolbar->addAction(ResourceString("Assign"));
    acAssignItem->setObjectName(QStringLiteral("acAssignItem"));
    acAssignItem->setToolTip(ResourceString("Assign selected grid to the rooms clicked on by the brush."));
    acAssignItem->setCheckable(true);
    acRemoveItem = toolbar->addAction(ResourceString("Remove"));
    acRemoveItem->setObjectName(QStringLiteral("acRemoveItem"));
    acRemoveItem->setToolTip(ResourceString("Remove grid of the selected type from the rooms clicked on by the brush."));
    acRemoveItem->setCheckable(true);
    acRefresh = toolbar->addAction(ResourceString("Refresh"));
    acRefresh->setToolTip(ResourceString("Refresh grid list and data"));
    acRefresh->setStatusTip(ResourceString("Refresh data"));
    acRefresh->setShortcut(Qt::Key_F5);
    acRefresh->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    layout->addWidget(toolbar);

    pnGridInfo = new TGridInfoPanel(this);
    layout->addWidget(pnGridInfo);

    auto *bar = new QHBoxLayout;
    btnMinMax = new QToolButton(this);
    btnMinMax->setObjectName(QStringLiteral("btnMinMax"));
    btnMinMax->setText(QStringLiteral("^"));
    // Stays disabled until RebuildGridInfo has an information frame to show.
    btnMinMax->setEnabled(false);
    edSearchField = new QLineEdit(ResourceString("Enter search text here..."), this);
    edSearchField->setObjectName(QStringLiteral("edSearchField"));
    edSearchField->installEventFilter(this);
    btnSearch = new QToolButton(this);
    acSearch = new QAction(QStringLiteral(">"), this);
    acSearch->setToolTip(ResourceString("Next"));
    btnSearch->setDefaultAction(acSearch);
    bar->addWidget(btnMinMax);
    bar->addWidget(edSearchField, 1);
    bar->addWidget(btnSearch);
    layout->addLayout(bar);
    // The prompt is ordinary text in the field. This call greys it; eventFilter makes the same
    // call when the focus comes and goes.
    searchFieldEntered(false);

    lvGrids = new TLegendView(this);
    lvGrids->setObjectName(QStringLiteral("lvGrids"));
    lvGrids->setRootIsDecorated(false);
    lvGrids->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvGrids->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvGrids->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvGrids->setDragEnabled(true);
    lvGrids->setDragDropMode(QAbstractItemView::DragOnly);
    lvGrids->setItemDelegate(new TLegendDelegate(*this));
    lvGrids->setContextMenuPolicy(Qt::CustomContextMenu);
    lvGrids->header()->setMinimumSectionSize(22);
    lvGrids->header()->setSectionsClickable(true);
    lvGrids->installEventFilter(this);
    layout->addWidget(lvGrids, 1);

    acSubTypeSelection = new QAction(ResourceString("Select sub type to gridtype"), this);
    acSubTypeSelection->setIconText(QStringLiteral("..."));
    btnGridColor->setDefaultAction(acSubTypeSelection);
    btnGridColor->setToolTip(ResourceString("Select sub type to gridtype"));

    connect(cbGrids, &QComboBox::currentIndexChanged, this, [this] {
        // The mode ends before the type changes, so that a running brush does not go on with
        // another type. Mode 0 in the next call also rebuilds the information panel.
        leaveAssignMode();
        ApplyGridType(1, 0);
        lvGrids->setFocus();
    });
    connect(acSubTypeSelection, &QAction::triggered, this, [this] {
        ApplyGridType(m_lastSlot, 2);
        lvGrids->setFocus();
    });
    connect(acAssignItem, &QAction::triggered, this, [this] { actionItemExecute(acAssignItem); });
    connect(acRemoveItem, &QAction::triggered, this, [this] { actionItemExecute(acRemoveItem); });
    connect(acRefresh, &QAction::triggered, this, [this] {
        if (m_manager)
            RefreshLegend();
    });
    connect(acShowModeSwitch, &QAction::triggered, this, [this] {
        if (m_manager)
            RefreshLegend();
    });
    connect(acEdit, &QAction::triggered, this, [this] {
        // A toolbar button takes no focus when it is clicked, so the list still has it here if it
        // was the last control used.
        if (m_manager && lvGrids->hasFocus() && selectedRowIndex() >= 0)
            m_manager->EditSelectedGrid();
    });
    connect(acNonSpecificTextInfo, &QAction::triggered, this, [this] {
        if (!m_manager)
            return;
        m_manager->NextNonSpecificTextInfo();
        RefreshLegend();
    });
    connect(acSearch, &QAction::triggered, this, [this] {
        // Each press may wrap round once: SearchNext sets the flag when it starts again from the
        // top and gives up after that pass. Typing needs no reset, as changed text starts from row
        // 0 anyway.
        m_searchWrapped = false;
        SearchNext(edSearchField->text());
    });
    // textEdited is raised by the user's typing but not by setText, so putting the prompt into the
    // field starts no search.
    connect(edSearchField, &QLineEdit::textEdited, this, [this](const QString &Text) {
        if (edSearchField->hasFocus() && acSearch->isEnabled())
            SearchNext(Text);
    });
    connect(btnMinMax, &QToolButton::clicked, this, [this] {
        m_infoExpanded = !m_infoExpanded;
        startSlide();
    });
    connect(lvGrids->header(), &QHeaderView::sectionClicked, this, [this](int Column) { sortLegend(Column); });
}

void TFrameGridManager::buildSpecificRow(int Slot, QWidget *Parent)
{
    // Slots count from 1 and the arrays from 0, here and wherever a slot is used as an index. Only
    // the second row's object names carry a suffix.
    const std::size_t i = std::size_t(Slot - 1);
    auto *row = new QHBoxLayout;
    const QString suffix = Slot == 2 ? QStringLiteral("2") : QString();
    lbSpecificFor[i] = new QLabel(ResourceString("Specific For %1").arg(ResourceString("Workplan(s)")), Parent);
    lbSpecificFor[i]->setObjectName(QStringLiteral("lbSpecificFor") + suffix);
    btnSpecificType[i] = new QToolButton(Parent);
    btnSpecificType[i]->setObjectName(QStringLiteral("btnSpecificType") + suffix);
    btnSpecificType[i]->setText(QStringLiteral("v"));
    btnSpecificType[i]->setToolTip(ResourceString("Select sub type to gridtype"));
    edtWorkPlan[i] = new QLineEdit(Parent);
    edtWorkPlan[i]->setObjectName(QStringLiteral("edtWorkPlan") + suffix);
    edtWorkPlan[i]->setAcceptDrops(true);
    edtWorkPlan[i]->installEventFilter(this);
    btnWorkPlan[i] = new QToolButton(Parent);
    btnWorkPlan[i]->setObjectName(QStringLiteral("btnWorkPlan") + suffix);
    btnWorkPlan[i]->setText(QStringLiteral("..."));
    btnWorkPlan[i]->setToolTip(ResourceString("Select workplans"));
    btnDetachSpecificWorkplans[i] = new QToolButton(Parent);
    btnDetachSpecificWorkplans[i]->setObjectName(QStringLiteral("btnDetachSpecificWorkplans") + suffix);
    btnDetachSpecificWorkplans[i]->setText(QStringLiteral("x"));
    btnDetachSpecificWorkplans[i]->setToolTip(ResourceString("Remove selection of specific workplans."));
    // UpdateDetachButton shows it while the slot's list holds objects.
    btnDetachSpecificWorkplans[i]->hide();
    for (QWidget *w : std::initializer_list<QWidget *>{lbSpecificFor[i], edtWorkPlan[i], btnSpecificType[i], btnWorkPlan[i],
                                                        btnDetachSpecificWorkplans[i]})
        w->setProperty("tag", Slot);
    lbSpecificFor[i]->installEventFilter(this);
    auto *label = new QHBoxLayout;
    label->addWidget(btnSpecificType[i]);
    label->addWidget(lbSpecificFor[i], 1);
    static_cast<QVBoxLayout *>(layout())->addLayout(label);
    row->addWidget(edtWorkPlan[i], 1);
    row->addWidget(btnWorkPlan[i]);
    row->addWidget(btnDetachSpecificWorkplans[i]);
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
    connect(btnSpecificType[i], &QToolButton::clicked, this, [this, Slot] { specificClicked(Slot); });
    connect(btnWorkPlan[i], &QToolButton::clicked, this, [this, Slot] {
        // The type menu and the sub type action work on the slot used last, so it is noted before
        // the picker opens.
        m_lastSlot = Slot;
        OpenSpecificPicker(Slot);
    });
    connect(btnDetachSpecificWorkplans[i], &QToolButton::clicked, this, [this, Slot] { ClearSpecificList(Slot); });
}

void TFrameGridManager::buildMenus()
{
    pmLegend = new QMenu(this);
    // The toolbar's own action objects are put into this menu, so enabling or checking one of them
    // shows in both places.
    pmLegend->addAction(acEdit);
    QMenu *colours = pmLegend->addMenu(ResourceString("Color Assignment (Automatic)"));
    acRandomUnassigned = colours->addAction(ResourceString("Random - On Unassigned"));
    acRandomSelected = colours->addAction(ResourceString("Random - On Selected"));
    acRandomAll = colours->addAction(ResourceString("Random - On All"));
    colours->addSeparator();
    acRangeTopBottom = colours->addAction(ResourceString("Color Range - From Top Item To Bottom Item"));
    acRangeTopSelected = colours->addAction(ResourceString("Color Range - From Top Item To Selected"));
    acRangeSelectedBottom = colours->addAction(ResourceString("Color Range - From Selected To Bottom Item"));
    acRangeViaSelected = colours->addAction(ResourceString("Color Range - From Top Item, Via Selected (Reference Point), To Bottom Item"));
    colours->addSeparator();
    for (int i = 0; i < 4; ++i) {
        acColorTheme[std::size_t(i)] = colours->addAction(ResourceString("Set Color Theme %1").arg(i + 1));
        acColorTheme[std::size_t(i)]->setEnabled(false);
    }
    acRandomPatternSelected = colours->addAction(ResourceString("Set random colors/patterns on selected grid"));
    acRandomPatternAll = colours->addAction(ResourceString("Set random colors/patterns on all grids"));
    pmLegend->addAction(acShowModeSwitch);
    pmLegend->addAction(acAssignItem);
    pmLegend->addAction(acRemoveItem);
    QMenu *dockMenu = pmLegend->addMenu(ResourceString("Dock"));
    acDockRight = checkable(dockMenu, ResourceString("Dock Right Of Drawing"));
    acDockLeft = checkable(dockMenu, ResourceString("Dock Left Of Drawing"));
    acDockTree = checkable(dockMenu, ResourceString("Dock Beside Main Tree"));
    dockMenu->addSeparator();
    acDockAgain = dockMenu->addAction(ResourceString("Dock again"));
    connect(dockMenu, &QMenu::aboutToShow, this, [this] { showDockMenuStates(); });
    connect(acDockRight, &QAction::triggered, this, [this] { dock(0); });
    connect(acDockLeft, &QAction::triggered, this, [this] { dock(1); });
    connect(acDockTree, &QAction::triggered, this, [this] { dock(2); });
    connect(acDockAgain, &QAction::triggered, this, [this] {
        if (OnRedock)
            OnRedock();
    });
    for (QAction *a : {acRandomUnassigned, acRandomSelected, acRandomAll, acRandomPatternSelected, acRandomPatternAll})
        connect(a, &QAction::triggered, this, [this, a] { randomCommand(a); });
    for (QAction *a : {acRangeTopBottom, acRangeTopSelected, acRangeSelectedBottom, acRangeViaSelected})
        connect(a, &QAction::triggered, this, [this, a] { colorRangeCommand(a); });
    connect(lvGrids, &QWidget::customContextMenuRequested, this, [this](QPoint At) {
        // Rights and selection may have changed since the last update, so the states are worked
        // out again before the menu appears.
        updateActions();
        pmLegend->popup(lvGrids->viewport()->mapToGlobal(At));
    });

    pmShowMode = new QMenu(this);
    acShowInactive = checkable(pmShowMode, ResourceString("Show inactive identification"));
    acShowBlank = checkable(pmShowMode, ResourceString("Show blank identifikation"));
    acShowBeforeInactivity = checkable(pmShowMode, ResourceString("Show assignment before inactivity"));
    pmShowMode->addSeparator();
    acShowOnlyWPInfo = checkable(pmShowMode, ResourceString("Show Only Weekplanning Info On Specific Filtering"));
    pmShowMode->addSeparator();
    acShowAmount = checkable(pmShowMode, ResourceString("Show amount on each grid"));
    acShowArea = checkable(pmShowMode, ResourceString("Show area on each grid"));
    pmShowMode->addSeparator();
    acRecalcOnChange = checkable(pmShowMode, ResourceString("Recalculate level on assign/unassign"));
    tbShowMode->setMenu(pmShowMode);
    connect(pmShowMode, &QMenu::aboutToShow, this, [this] { updateActions(); });
    for (QAction *a : {acShowInactive, acShowBlank, acShowBeforeInactivity, acShowOnlyWPInfo, acShowAmount, acShowArea,
                       acRecalcOnChange})
        connect(a, &QAction::triggered, this, [this, a] { toggleSetting(a); });

    pmSpecificType = new QMenu(this);
    const auto add = [this](QMenu *Menu, const QString &Caption, TSpecificListType Kind, int DepType) {
        QAction *a = Menu->addAction(Caption);
        // One menu serves both slots: specificClicked stores the slot in m_lastSlot before it
        // opens the menu, and the slot is read when the action runs. Kind and department type are
        // fixed for each entry.
        connect(a, &QAction::triggered, this, [this, Kind, DepType] { ChooseSpecificType(m_lastSlot, Kind, DepType); });
        return a;
    };
    using K = TSpecificListType;
    add(pmSpecificType, ResourceString("Workplan(s)"), K::sltWorkPlan, 1);
    pmSpecificType->addSeparator();
    add(pmSpecificType, ResourceString("Inspector(s)"), K::sltInspector, 1);
    add(pmSpecificType, ResourceString("Assistant(s)"), K::sltAssistant, 1);
    add(pmSpecificType, ResourceString("Supervisor(s)"), K::sltSupervisor, 1);
    add(pmSpecificType, ResourceString("Team(s)"), K::sltTeam, 1);
    pmSpecificType->addSeparator();
    add(pmSpecificType, ResourceString("Basis Model(s)"), K::sltBasisModel, 1);
    add(pmSpecificType, ResourceString("Room Group(s)"), K::sltRoomGroup, 1);
    pmSpecificType->addSeparator();
    add(pmSpecificType, ResourceString("Floor Type(s)"), K::sltFloorType, 1);
    pmSpecificType->addSeparator();
    QMenu *departments = pmSpecificType->addMenu(ResourceString("Departments"));
    std::vector<QAction *> depActions;
    // Department types run from 1 to 10, so the action of type 4 stands at index 3. The captions
    // given here are replaced each time the menu opens.
    for (int type = 1; type <= 10; ++type)
        depActions.push_back(add(departments, DepartmentResourceString(EnumValue<TDepartmentType>(type)), K::sltDepartment, type));
    pmSpecificType->addSeparator();
    add(pmSpecificType, ResourceString("Service Profile(s)"), K::sltServiceProfile, 1);
    add(pmSpecificType, ResourceString("Quality Profile(s)"), K::sltQualityProfile, 1);
    add(pmSpecificType, ResourceString("Hygienic Room Type(s)"), K::sltHygienicRoomType, 1);
    // The vector is captured by copy, because the local one is gone by the time the menu opens.
    // The captions are asked for at each opening, since they depend on the customer of the manager
    // bound at that moment.
    connect(pmSpecificType, &QMenu::aboutToShow, this, [this, depActions] {
        for (int type = 1; type <= 10; ++type)
            depActions[std::size_t(type - 1)]->setText(GetDepartmentCaption(type));
    });
}

// --- Binding -------------------------------------------------------------------------------------

void TFrameGridManager::SetGridManager(TGridManager *Manager)
{
    if (Manager == m_manager)
        return;
    // The old manager gets back the handler it had before the binding, so its repaints no longer
    // come to this frame.
    if (m_manager)
        m_manager->OnRepaint = m_savedRepaint;
    m_manager = Manager;
    if (!Manager) {
        updateActions();
        return;
    }
    // The stored settings are the source and the manager works on copies. toggleSetting keeps the
    // two in step afterwards.
    if (TCADSettings *settings = drawingSettings()) {
        Manager->SetShowInactive(settings->GetSystemGridInactive());
        Manager->SetShowOnlyWPInfoOnSpecific(settings->GetShowOnlyWPInfoInRelatedRoomsOnSpecificFiltering());
        Manager->SetNonSpecificTextInfo(std::uint8_t(Ord(settings->GetSpecificRoomTextShow())));
        Manager->SetShowGridAmount(settings->GetShowGridAmount());
        Manager->SetShowGridArea(settings->GetShowGridArea());
        Manager->SetShowUnassignedPattern(settings->GetSystemGridUnassigned());
        Manager->SetRecalculateLevelOnChanges(settings->GetRecalcOnGridChange());
    }
    Manager->SetListView(lvGrids);
    Manager->SetComboBox(cbGrids);
    // The frame applies a choice itself (the specific filter first): the manager's own change
    // handler would apply it a second time, and ask for the inspection options twice.
    disconnect(cbGrids, &QComboBox::currentIndexChanged, Manager, nullptr);
    Manager->SpecificList1 = m_lists[0].get();
    Manager->SpecificList2 = m_lists[1].get();
    // An empty slot is no filter: the manager gets none for it until its text names objects.
    if (Manager->GetCustomer()) {
        ParseSpecificText(1);
        ParseSpecificText(2);
    } else {
        // Without a customer no text can be looked up, so only the present contents of the lists
        // decide whether the manager gets a filter.
        Manager->SpecificList1 = SpecificList(1).empty() ? nullptr : &SpecificList(1);
        Manager->SpecificList2 = SpecificList(2).empty() ? nullptr : &SpecificList(2);
    }
    // Kept for unbinding only; the previous handler is not called while the frame is bound.
    m_savedRepaint = Manager->OnRepaint;
    Manager->OnRepaint = [this](TGridManager &) { DoGridManagerRepaint(); };
    // Connections from an earlier binding go first; otherwise the handlers would pile up with each
    // new manager.
    for (const QMetaObject::Connection &c : m_legendConnections)
        disconnect(c);
    m_legendConnections.clear();
    QAbstractItemModel *model = lvGrids->model();
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        m_legendConnections.push_back(connect(model, signal, this, [this] { markFiguresStale(); }));
    m_legendConnections.push_back(connect(model, &QAbstractItemModel::modelReset, this, [this] { markFiguresStale(); }));
    // A view gets a new selection model when a model is set on it, so this connection belongs to
    // the binding and cannot be made once in buildControls.
    m_legendConnections.push_back(connect(lvGrids->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        UpdateGridInfo();
        updateActions();
    }));
    m_manager->GetLegend().Model().setHorizontalHeaderLabels({ResourceString("Grid"), ResourceString("Name")});
    lvGrids->header()->setStretchLastSection(true);
    lvGrids->setColumnWidth(0, 60);
    updateActions();
}

void TFrameGridManager::DoGridManagerRepaint()
{
    // The legend is collected while the rooms paint: every pass, not only the changed ones.
    CAD_Engine().FullRepaint = true;
    CAD_Repaint(true, QStringLiteral("RepaintCAD"));
    // Tested only after the repaint, since painting the drawing needs no manager while the steps
    // below do.
    if (!m_manager)
        return;
    // The pair encloses nothing. It is there for what the manager does when an update ends, and it
    // comes after the repaint because the legend is collected while the rooms paint.
    m_manager->BeginUpdate();
    m_manager->EndUpdate();
    markFiguresStale();
    showSubTypeText();
    lvGrids->viewport()->update();
}

void TFrameGridManager::showSubTypeText()
{
    // GetGridHeader fills the text for the current level. An empty text, also the result without a
    // manager, hides the whole sub type row; any other text brings back what buildControls had
    // hidden.
    QString text;
    if (m_manager) {
        TMainForm *form = mainForm();
        TLevel *level = form ? form->GetCurrentLevel() : nullptr;
        m_manager->GetGridHeader(level, text);
    }
    edSubtype->setText(text);
    edSubtype->setToolTip(text);
    for (QWidget *w : std::initializer_list<QWidget *>{edSubtype, lbSubType, btnGridColor})
        w->setVisible(!text.isEmpty());
}

// --- Assign mode ---------------------------------------------------------------------------------

bool TFrameGridManager::CanEditLevelData() const { return TUserRights::MayWrite(TRightArea::raLevelData); }

void TFrameGridManager::actionItemExecute(QAction *Clicked)
{
    TCADSettings *settings = drawingSettings();
    const int depth = settings ? Ord(settings->GetShowLevelType()) : 0;
    if (depth < Ord(drawing_depth::Customer) - 1) {
        leaveAssignMode();
        // leaveAssignMode returns early when no mode is running, so both actions are unchecked
        // here too: Qt has already toggled the clicked one, and it would look active after the
        // refusal.
        acAssignItem->setChecked(false);
        acRemoveItem->setChecked(false);
        ShowErrorBox(AssignModeRefusedText());
        return;
    }
    // The action may have been enabled before the rights changed: asked again as it runs.
    if (!m_manager || !CanEditLevelData() || !m_manager->CanAssignByClick()) {
        leaveAssignMode();
        acAssignItem->setChecked(false);
        acRemoveItem->setChecked(false);
        return;
    }
    // Qt has already toggled the clicked action: its state before the click is the opposite.
    const bool wasChecked = !Clicked->isChecked();
    // The two actions exclude each other. Clicking Remove while Assign is on leaves only Remove
    // checked, and StartAssignMode then switches the running mode over; clicking the checked
    // action again leaves both off. setChecked does not raise triggered, so these calls do not
    // come back here.
    acAssignItem->setChecked(false);
    acRemoveItem->setChecked(false);
    Clicked->setChecked(!wasChecked);
    if (Clicked->isChecked())
        StartAssignMode();
    else
        leaveAssignMode();
}

void TFrameGridManager::StartAssignMode()
{
    if (!m_manager)
        return;
    // Read from the check mark, so the caller has to set the actions first. It is set before
    // SetAssignMode so that the mode starts with the right direction.
    m_manager->RemoveMode = acRemoveItem->isChecked();
    m_manager->SetAssignMode(true);
    setCursors(m_manager->RemoveMode ? Qt::ForbiddenCursor : Qt::PointingHandCursor);
    showStatus(ResourceString("Assigning"));
}

void TFrameGridManager::setCursors(Qt::CursorShape Shape)
{
    // The rows are shown in the list's viewport, a widget of its own, so it gets the cursor as
    // well. The arrow stands for no special cursor: unsetCursor lets the parent's cursor apply
    // again.
    for (QWidget *w : std::initializer_list<QWidget *>{this, lvGrids, lvGrids->viewport()}) {
        if (Shape == Qt::ArrowCursor)
            w->unsetCursor();
        else
            w->setCursor(Shape);
    }
}

void TFrameGridManager::leaveAssignMode()
{
    // Changes of the grid type call this whether or not a mode is running. Without the test each
    // of them would wipe the status text and reset the cursors.
    if (!m_manager || !m_manager->AssignMode)
        return;
    m_manager->SetAssignMode(false);
    showStatus(QString());
    m_manager->RemoveMode = false;
    acAssignItem->setChecked(false);
    acRemoveItem->setChecked(false);
    setCursors(Qt::ArrowCursor);
}

void TFrameGridManager::StopAssignMode() { leaveAssignMode(); }

// --- Grid type -----------------------------------------------------------------------------------

void TFrameGridManager::SelectGridType(TGridType Type)
{
    // The entries carry their type; their captions need not be the type's name.
    int index = cbGrids->findData(Ord(Type));
    if (index < 0)
        index = cbGrids->findText(GridTypeToStr(Type));
    if (index < 0)
        return;
    {
        // The signal is blocked and the steps of its handler follow below, so the type is applied
        // exactly once. This also covers an index that was already current, for which Qt would
        // raise no signal at all.
        const QSignalBlocker quiet(cbGrids);
        cbGrids->setCurrentIndex(index);
    }
    leaveAssignMode();
    ApplyGridType(1, 0);
    lvGrids->setFocus();
}

void TFrameGridManager::ApplyGridType(int Slot, int Mode)
{
    // Mode is passed on to the manager: this frame uses 0 for a new grid type, 1 after a change in
    // a filter slot and 2 for the sub type action. The slot's text is parsed before the manager
    // selects the type, so that it finds the list up to date. Any slot other than 2 counts as slot
    // 1.
    ParseSpecificText(Slot == 2 ? 2 : 1);
    // setChecked raises no triggered signal, so switching back to all grids does not start a
    // RefreshLegend here.
    acShowModeSwitch->setChecked(false);
    if (m_manager)
        m_manager->SelectGridTypeFromCombo(Mode);
    if (Mode == 0)
        RebuildGridInfo();
    markFiguresStale();
    updateActions();
}

void TFrameGridManager::RefreshLegend()
{
    if (!m_manager)
        return;
    TSelectedList &legend = m_manager->GetLegend();
    // The legend is cleared below, so the selected row cannot be kept. Its first level is
    // remembered instead and given to ApplyToLevel after the reload. Nothing is remembered in
    // remove mode or when the row has no levels.
    TLevel *remembered = nullptr;
    if (!m_manager->RemoveMode)
        if (TGridLevelList *row = legend.GetSelectedRow(); row && !row->Levels.empty())
            remembered = row->Levels.front();
    // One repaint of the legend for the whole reload.
    lvGrids->setUpdatesEnabled(false);
    // Turns the updates on again also when the reload throws; otherwise the list would stay
    // frozen.
    const auto enable = qScopeGuard([this] { lvGrids->setUpdatesEnabled(true); });
    legend.Clear();
    if (acShowModeSwitch->isChecked())
        m_manager->ShowUsedValues();
    else
        m_manager->ShowAllValues();
    if (remembered)
        m_manager->ApplyToLevel(remembered, true);
    markFiguresStale();
    lvGrids->viewport()->update();
}

void TFrameGridManager::gridChanged(TObject *Object, TUpdateType Kind)
{
    if (!m_manager || m_destroying)
        return;
    auto *changed = dynamic_cast<TGrid *>(Object);
    QStandardItemModel &model = m_manager->GetLegend().Model();
    // The view row of the changed grid, or -1 when it is not listed or the object is no TGrid. The
    // search stops at the first hit.
    int shown = -1;
    for (int r = 0; changed && r < model.rowCount() && shown < 0; ++r)
        if (TGridLevelList *row = TSelectedList::RowOf(model.item(r, 0)); row && row->Grid == changed)
            shown = r;
    if (Kind == TUpdateType::utDelete) {
        if (shown < 0)
            return;
        // The row stays in the legend's records without its view item or its pattern.
        if (TGridLevelList *row = TSelectedList::RowOf(model.item(shown, 0))) {
            // Both pointers are cleared before removeRow, which deletes the view item the record
            // points to. The grid itself is being deleted, and the painters skip a record without
            // one.
            row->ListItem = nullptr;
            row->Grid = nullptr;
        }
        model.removeRow(shown);
        markFiguresStale();
        return;
    }
    // A new grid may belong in the legend although it is not listed yet, so an insert refreshes in
    // any case. An update matters only for a grid that is shown.
    if (Kind == TUpdateType::utInsert || (Kind == TUpdateType::utUpdate && shown >= 0))
        m_manager->Refresh();
}

// --- Information panel ---------------------------------------------------------------------------

void TFrameGridManager::FinishSlide()
{
    // stop() leaves the panel at whatever height it had reached, so the end height is read first
    // and then set by hand. Without a running slide nothing changes.
    if (m_slide->state() == QAbstractAnimation::Running) {
        const int end = m_slide->endValue().toInt();
        m_slide->stop();
        pnGridInfo->SetSlideHeight(end);
    }
}

void TFrameGridManager::startSlide()
{
    // The slide starts from the present height, so one that is reversed half way turns round
    // without a jump. Any running slide is stopped even when the height already fits, or it would
    // move the panel away again.
    const int from = pnGridInfo->height();
    const int to = m_infoExpanded ? m_infoTarget : ClosedHeight;
    m_slide->stop();
    if (from == to)
        return;
    // 25 pixels per 5 ms tick; the last tick takes only what is left.
    const int ticks = (std::abs(to - from) + SlideStep - 1) / SlideStep;
    m_slide->setStartValue(from);
    m_slide->setEndValue(to);
    // From 1 to 81 pixels the distance is 80, which makes (80 + 24) / 25 = 4 ticks and a slide of
    // 20 ms.
    m_slide->setDuration(ticks * SlideTickMs);
    m_slide->start();
}

void TFrameGridManager::setInfoTarget(int Height)
{
    // The target is held to at least the closed height. While the panel is collapsed only the
    // number is stored, and the slide happens when the user expands it.
    m_infoTarget = std::uint16_t(std::max(ClosedHeight, Height));
    if (m_infoExpanded)
        startSlide();
}

void TFrameGridManager::RebuildGridInfo()
{
    const bool expanded = m_infoExpanded;
    if (m_info) {
        // The old frame goes only once the panel has reached its end height: no message loop runs
        // while it is released.
        FinishSlide();
        m_info->hide();
        // deleteLater postpones the deletion to the event loop. Taking the parent away removes the
        // frame from the panel at once, so the new frame does not have to share the space with it.
        m_info->deleteLater();
        m_info->setParent(nullptr);
        m_info = nullptr;
    }
    const QVariant data = cbGrids->currentData();
    // The entries carry the type's ordinal as data. An entry without data, or with a number
    // outside the enumeration, counts as gtNone and falls into the default branch.
    const TGridType type = data.isValid() && InEnumRange<TGridType>(data.toInt()) ? EnumValue<TGridType>(data.toInt()) : TGridType::gtNone;
    using G = TGridType;
    switch (type) {
    case G::gtWorkPlan:
        m_info = new TFrameGridInfoWorkPlan(pnGridInfo);
        break;
    case G::gtWeekPlanning:
        m_info = new TFrameGridInfoWeekPlanning(
            pnGridInfo, [this] { RefreshLegend(); },
            [this](std::vector<TLevel *> &Levels) {
                // Levels are delivered only while a week-planning frame is the current one; after
                // its replacement the list stays as it was passed in.
                if (dynamic_cast<TFrameGridInfoWeekPlanning *>(m_info))
                    CAD_GetMarkedLevels(Levels);
            });
        break;
    // These types have no information frame and the panel keeps its height; the default branch
    // sets it to closed.
    case G::gtDefault:
    case G::gtInspectionResult:
    case G::gtInspectionResultAcceptedRejected:
    case G::gtWorkPlanGroupingA:
    case G::gtWorkPlanGroupingB:
    case G::gtBuildingFloor:
    case G::gtBuilding:
    case G::gtBuildingAndBuildingFloor:
    case G::gtPriorityState:
        break;
    default:
        setInfoTarget(ClosedHeight);
        break;
    }
    btnMinMax->setEnabled(m_info != nullptr);
    if (!m_info)
        return;
    pnGridInfo->layout()->addWidget(m_info);
    m_info->pnHeader->setText(cbGrids->currentText());
    m_info->show();
    m_infoExpanded = expanded;
    // The expanded or collapsed state carries over from the previous frame: an expanded panel
    // slides to the new height, a collapsed one only takes over the target.
    setInfoTarget(m_info->GetInfoHeight());
    UpdateGridInfo();
}

void TFrameGridManager::UpdateGridInfo()
{
    if (!m_info || !m_manager)
        return;
    m_info->ShowGridInfo(m_manager->GetSelectedGrid(), m_manager->IsAssignModeActive(), m_manager->RemoveMode);
}

// --- Legend painting -----------------------------------------------------------------------------

QString TFrameGridManager::LegendSuffix(double Area, int Count, bool ShowAmount, bool ShowArea)
{
    // Without a formats object an area of 12.5 and a count of 3 give " [12.50 m² / 3]" with both
    // options on, " [3]" with the amount alone and " [12.50 m²]" with the area alone. The leading
    // space parts it from the grid's text.
    if (!ShowAmount && !ShowArea)
        return {};
    QString area, unit;
    if (ShowArea) {
        if (TDMTimeFormats *formats = DMTimeFormats()) {
            area = formats->FormatArea(Area);
            unit = formats->GetAreaUnitText();
        } else {
            area = QString::number(Area, 'f', 2);
            unit = QStringLiteral("m²");
        }
    }
    if (ShowAmount && ShowArea)
        return QStringLiteral(" [%1 %2 / %3]").arg(area, unit).arg(Count);
    if (ShowAmount)
        return QStringLiteral(" [%1]").arg(Count);
    return QStringLiteral(" [%1 %2]").arg(area, unit);
}

void TFrameGridManager::remakeFigures()
{
    // The figures are keyed by the address of the row record, so old entries must not outlive the
    // rows they were made for. SetGridManager connects the model's insert, remove and reset
    // signals to markFiguresStale for this reason.
    m_figures.clear();
    m_figuresStale = false;
    if (!m_manager)
        return;
    const bool amount = m_manager->ShowGridAmount, area = m_manager->ShowGridArea;
    TSelectedList &legend = m_manager->GetLegend();
    for (int i = 0; i < legend.Count(); ++i) {
        const TGridLevelList &row = *legend.Row(i);
        TRowFigures figures;
        figures.Count = int(row.Levels.size());
        figures.Area = TGridLevelList::SumAreaNetto(row);
        figures.Suffix = LegendSuffix(figures.Area, figures.Count, amount, area);
        m_figures.emplace(&row, std::move(figures));
    }
}

const TFrameGridManager::TRowFigures &TFrameGridManager::RowFigures(const TGridLevelList &Row)
{
    // Called while the list paints: the first row painted after a change figures the whole legend,
    // and the following rows are only looked up.
    if (m_figuresStale)
        remakeFigures();
    auto found = m_figures.find(&Row);
    if (found == m_figures.end()) {
        // A row added after the refresh (assignment by click): figured on its own.
        TRowFigures figures;
        figures.Count = int(Row.Levels.size());
        figures.Area = TGridLevelList::SumAreaNetto(Row);
        figures.Suffix = m_manager ? LegendSuffix(figures.Area, figures.Count, m_manager->ShowGridAmount, m_manager->ShowGridArea) : QString();
        found = m_figures.emplace(&Row, std::move(figures)).first;
    }
    // The reference leads into the cache, so it must not be kept past the next remake of the
    // figures.
    return found->second;
}

int TFrameGridManager::DrawWeekPictogram(QPainter &Painter, const QRect &Rect, const TWeekPlanWorkArray &Work,
                                         const TPictoColor *Colors)
{
    // The left edge of a day: 7 pixels a day, 7 more between weeks and 3 more before the sixth and
    // seventh day of a week. Counted from 0 at the left, day 4 stands at 28, day 5 at 35 + 3 = 38
    // and day 7 at 49 + 7 = 56.
    const auto dayX = [&](int Day) { return Rect.left() + 7 * Day + 7 * (Day / 7) + (Day % 7 >= 5 ? 3 : 0); };
    const int top = Rect.top();
    const auto colour = [&](int Which) -> QColor {
        if (!Colors)
            return Qt::white;
        // Index 0 is the colour for no cleaning, 1 and 2 are the floor colours, 3 and 4 the
        // inventory colours; the halves below choose by these numbers. Without the user's colours
        // each half is white.
        const int values[] = {Colors->GetNoCleaning(), Colors->GetLtFlo(), Colors->GetThoFlo(), Colors->GetLtInv(), Colors->GetThoInv()};
        return CAD_QColor(values[Which]);
    };
    Painter.save();
    // Days without work first, then the working days over them.
    for (int day = 0; day < int(Work.size()); ++day) {
        const int x = dayX(day);
        // A box that would pass the right edge is left out whole. Rect.right() is the last pixel
        // inside, hence the + 1: in a rectangle 60 pixels wide, day 7 at 56 would need 64 and is
        // skipped.
        if (x + 8 > Rect.right() + 1 || Ord(Work[std::size_t(day)]) != 0)
            continue;
        Painter.setPen(QColor(0x66, 0x66, 0x66));
        Painter.setBrush(QColor(0xDD, 0xDD, 0xDD));
        Painter.drawRect(x, top, 7, 14);
        Painter.drawLine(x + 3, top + 7, x + 5, top + 7);
    }
    // Neighbouring boxes share a border, since drawRect with a width of 7 covers 8 pixels while
    // days stand 7 apart. Drawn second, the black border of a working day wins over the grey one.
    for (int day = 0; day < int(Work.size()); ++day) {
        const int x = dayX(day);
        const int code = Ord(Work[std::size_t(day)]);
        if (x + 8 > Rect.right() + 1 || code < 1 || code > 9)
            continue;
        // The codes 1 to 9 form a three by three table with the inventory as row and the floor as
        // column. Code 6 gives (6 - 1) / 3 = 1 and (6 - 1) % 3 = 2: light inventory work over a
        // thorough floor.
        const int inventory = (code - 1) / 3, floor = (code - 1) % 3;
        // NoCleaning 0, light 1, thorough 2 → the user's colour of each half.
        const QColor upper = colour(inventory == 0 ? 0 : inventory == 1 ? 3 : 4);
        const QColor lower = colour(floor == 0 ? 0 : floor == 1 ? 1 : 2);
        Painter.setPen(Qt::black);
        Painter.setBrush(upper);
        Painter.drawRect(x, top, 7, 7);
        Painter.setBrush(lower);
        Painter.drawRect(x, top + 7, 7, 7);
    }
    Painter.restore();
    // The room reserved for the boxes, whether or not all of them were drawn. For 14 days it is
    // 112 pixels, while the last box ends at 101 + 8 = 109, so text placed after it does not touch
    // the boxes.
    return 8 * int(Work.size());
}

void TFrameGridManager::DrawLegendText(QPainter &Painter, const QStyleOptionViewItem &Option, const QModelIndex &Index)
{
    if (m_destroying)
        return;
    // Painting runs inside Qt's event handling, which does not support exceptions passing through
    // it, so they end here.
    try {
        const bool selected = Option.state & QStyle::State_Selected;
        const QPalette &palette = Option.palette;
        Painter.fillRect(Option.rect, selected ? palette.highlight() : palette.base());
        // gridChanged may have detached the record from its grid; such a row gets its background
        // and nothing else.
        TGridLevelList *row = rowOfIndex(Index);
        if (!row || !row->Grid || !m_manager)
            return;
        const TRowFigures &figures = RowFigures(*row);
        Painter.save();
        QFont font = Option.font;
        // Italics mark a grid that no level in the legend uses.
        font.setItalic(figures.Count == 0);
        Painter.setFont(font);
        Painter.setPen(selected ? palette.highlightedText().color() : palette.text().color());
        const QRect text = Option.rect.adjusted(2, 2, 0, 0);
        const QString gridText = row->Grid->GetText();
        const TGridType type = row->Grid->GetGridType();
        using G = TGridType;
        // The choice goes in order: the grid's own text, with the figures only when levels use it;
        // for four types without a text the user ID alone; for week planning shown as pictograms
        // the boxes followed by the figures; and for everything else the figures alone.
        if (!gridText.isEmpty()) {
            Painter.drawText(text, Qt::AlignLeft | Qt::AlignTop, figures.Count > 0 ? gridText + figures.Suffix : gridText);
        } else if (type == G::gtDefault || type == G::gtActiveInactiveState || type == G::gtLockUnlockState || type == G::gtInactive) {
            Painter.drawText(text, Qt::AlignLeft | Qt::AlignTop, row->Grid->GetUserID());
        } else if (type == G::gtWeekPlanning && figures.Count > 0 &&
                   m_manager->GetWeekPlanningDisplayMode() == Ord(TDisplayModes::dmPictogram)) {
            Painter.fillRect(Option.rect.adjusted(0, 1, 0, 0), selected ? palette.highlight() : palette.base());
            TWeekPlanWorkArray work;
            // The work of the row's first level stands for the whole row. The branch requires a
            // count above 0, as front() on an empty list is undefined.
            if (TLevel *level = row->Levels.front())
                level->GetWeekPlanWorkArray(CAD_ShownDrawingPeriod(), false, work);
            TUser *user = TUserList::GetActiveUser();
            const TPictoColor *colors = user && user->GetSettings() ? user->GetSettings()->GetPictoColor() : nullptr;
            const int width = DrawWeekPictogram(Painter, Option.rect.adjusted(0, 1, 0, 0), work, colors);
            Painter.drawText(text.adjusted(width, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, figures.Suffix);
        } else {
            Painter.drawText(text, Qt::AlignLeft | Qt::AlignTop, figures.Suffix);
        }
        Painter.restore();
    } catch (...) {
        // A row that cannot be painted stays partly painted; the legend goes on.
    }
}

void TFrameGridManager::DrawLegendMarker(QPainter &Painter, const QStyleOptionViewItem &Option, const QModelIndex &Index)
{
    if (m_destroying)
        return;
    try {
        const bool selected = Option.state & QStyle::State_Selected;
        const QPalette &palette = Option.palette;
        Painter.fillRect(Option.rect, selected ? palette.highlight() : palette.base());
        TGridLevelList *row = rowOfIndex(Index);
        const QRect r = Option.rect;
        const QVariant image = Index.data(Qt::DecorationRole);
        // The column is laid out by fixed offsets from its left edge: the picture at 2, the grey
        // mark of a grid that is not a system grid at 17 and the caption at 24.
        if (image.canConvert<QPixmap>())
            Painter.drawPixmap(r.left() + 2, r.top() + 1, image.value<QPixmap>());
        if (row && row->Grid && !row->Grid->GetIsSystemGrid()) {
            Painter.setPen(Qt::gray);
            Painter.setBrush(QColor(0xC0, 0xC0, 0xC0));
            Painter.drawRect(r.left() + 17, r.top() + 2, 5, 11);
            Painter.drawLine(r.left() + 17, r.top() + 2, r.left() + 17, r.top() + 13);
        }
        Painter.setPen(selected ? palette.highlightedText().color() : palette.text().color());
        Painter.drawText(r.adjusted(24, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, Index.data(Qt::DisplayRole).toString());
    } catch (...) {
    }
}

void TFrameGridManager::sortLegend(int Column)
{
    if (!m_manager)
        return;
    QStandardItemModel &model = m_manager->GetLegend().Model();
    // A second click on the same column turns the order round, and another column starts
    // ascending. The present direction is read from the header's indicator, so it has to be read
    // before the indicator is set below.
    const bool same = Column == m_sortColumn;
    m_sortColumn = Column;
    const Qt::SortOrder order = same && lvGrids->header()->sortIndicatorOrder() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    lvGrids->header()->setSortIndicator(Column, order);
    // Values carrying program codes list by their sub type while the first column is in use.
    if (Column == 0 && m_manager->GetGridType() == TGridType::gtProgramCode) {
        QList<QList<QStandardItem *>> rows;
        // takeRow hands the items over without deleting them, so each row taken out here has to be
        // appended again after the sort or its items would be lost to the legend.
        while (model.rowCount() > 0)
            rows.push_back(model.takeRow(0));
        std::stable_sort(rows.begin(), rows.end(), [](const auto &A, const auto &B) {
            const TGridLevelList *a = TSelectedList::RowOf(A.front()), *b = TSelectedList::RowOf(B.front());
            // Rows without a grid come first and count as equal among themselves. Sorting them out
            // before the sub types are compared avoids the null pointers and keeps the comparison
            // consistent, as std::stable_sort requires. Rows of the same sub type stay in their
            // former order.
            const bool aNone = !a || !a->Grid, bNone = !b || !b->Grid;
            if (aNone || bNone)
                return aNone && !bNone;
            return a->Grid->GetSubType() < b->Grid->GetSubType();
        });
        for (auto &row : rows)
            model.appendRow(row);
        return;
    }
    model.sort(Column, order);
}

// --- Colours -------------------------------------------------------------------------------------

void TFrameGridManager::SetRandomGridColor(int Row, bool OnlyUnassigned)
{
    if (!m_manager || Row < 0 || Row >= m_manager->GridCount())
        return;
    TGrid *grid = m_manager->GetGrid(Row);
    if (!grid)
        return;
    // White is the sign of an unassigned grid here. Without OnlyUnassigned the grid is recoloured
    // whatever its present colour is.
    if (OnlyUnassigned && pictureColor(*grid) != clWhite)
        return;
    int r, g, b;
    // Each channel takes one of the eight values 31, 63, 95 and so on up to 255: a Random result
    // of 3 gives (3 + 1) * 32 - 1 = 127. Pure white is drawn again, since it would mark the grid
    // as unassigned. A Random that kept returning 7 would never leave this loop.
    do {
        r = (Random(8) + 1) * 32 - 1;
        g = (Random(8) + 1) * 32 - 1;
        b = (Random(8) + 1) * 32 - 1;
    } while (r == 255 && g == 255 && b == 255);
    writeFillColor(*grid, colorOf(r, g, b));
}

void TFrameGridManager::SetColorRange(int FirstRow, int LastRow)
{
    if (!m_manager)
        return;
    // The two end rows keep their colours and only the rows between them are written, so there
    // must be at least one between. The test also catches an empty legend, where the last row is
    // -1, and ends given in the wrong order.
    const int n = LastRow - FirstRow;
    if (n < 2)
        return;
    TGrid *first = m_manager->GetGrid(FirstRow), *last = m_manager->GetGrid(LastRow);
    if (!first || !last)
        return;
    const TRgb start = channels(first->GetFillColor()), end = channels(last->GetFillColor());
    // Integer division truncates toward zero, as the steps are meant to.
    const int stepR = (end.R - start.R) / n, stepG = (end.G - start.G) / n, stepB = (end.B - start.B) / n;
    // From red 10 to red 110 over n = 4 the step is 25, and the rows between get 35, 60 and 85.
    // From 10 to 20 the step is 2, giving 12, 14 and 16, so what the division drops is left for
    // the last step. A missing grid in between is skipped without shifting the others.
    for (int i = 1; i < n; ++i)
        if (TGrid *grid = m_manager->GetGrid(FirstRow + i))
            writeFillColor(*grid, colorOf(start.R + stepR * i, start.G + stepG * i, start.B + stepB * i));
}

int TFrameGridManager::selectedRowIndex() const
{
    if (!lvGrids->selectionModel())
        return -1;
    // With several rows selected the first entry of the selection counts, which need not be the
    // topmost row. The result is -1 when nothing is selected.
    const QModelIndexList rows = lvGrids->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void TFrameGridManager::randomCommand(QAction *Action)
{
    if (!m_manager)
        return;
    const int count = m_manager->GridCount();
    const int selected = selectedRowIndex();
    if ((Action == acRandomSelected || Action == acRandomPatternSelected) && selected < 0)
        return;
    {
        // One legend refresh at the end, not one per stored pattern.
        m_manager->BeginUpdate();
        // The guard ends the update when this inner block closes, also after an exception, so
        // RefreshLegend below runs outside the update.
        const auto end = qScopeGuard([this] { m_manager->EndUpdate(); });
        if (Action == acRandomSelected || Action == acRandomPatternSelected)
            SetRandomGridColor(selected, false);
        else
            for (int row = 0; row < count; ++row)
                SetRandomGridColor(row, Action == acRandomUnassigned);
    }
    RefreshLegend();
}

void TFrameGridManager::colorRangeCommand(QAction *Action)
{
    if (!m_manager)
        return;
    const int last = m_manager->GridCount() - 1;
    const int selected = selectedRowIndex();
    // Only the range from top to bottom can do without a selected row; the other three use it as
    // an end or as the reference point.
    if (Action != acRangeTopBottom && selected < 0)
        return;
    {
        m_manager->BeginUpdate();
        const auto end = qScopeGuard([this] { m_manager->EndUpdate(); });
        if (Action == acRangeTopBottom)
            SetColorRange(0, last);
        else if (Action == acRangeTopSelected)
            SetColorRange(0, selected);
        else if (Action == acRangeSelectedBottom)
            SetColorRange(selected, last);
        else {
            // The reference row ends the first range and starts the second. SetColorRange does not
            // write its end rows, so the second call finds that row's colour unchanged.
            SetColorRange(0, selected);
            SetColorRange(selected, last);
        }
    }
    RefreshLegend();
}

// --- Display options -----------------------------------------------------------------------------

void TFrameGridManager::updateActions()
{
    TCADSettings *settings = drawingSettings();
    // The check marks follow the stored settings. setChecked raises no triggered signal, so
    // bringing them in line does not run toggleSetting.
    if (settings) {
        acShowInactive->setChecked(settings->GetSystemGridInactive());
        acShowBlank->setChecked(settings->GetSystemGridUnassigned());
        acShowBeforeInactivity->setChecked(settings->GetSystemGridShowGridBeforeInactity());
        acShowOnlyWPInfo->setChecked(settings->GetShowOnlyWPInfoInRelatedRoomsOnSpecificFiltering());
        acShowAmount->setChecked(settings->GetShowGridAmount());
        acShowArea->setChecked(settings->GetShowGridArea());
        acRecalcOnChange->setChecked(settings->GetRecalcOnGridChange());
    }
    // Needs a bound manager that allows assigning by click and the right to write level data.
    // actionItemExecute repeats the test, because these states are only as fresh as the last call
    // here.
    const bool canAssign = m_manager && m_manager->CanAssignByClick() && CanEditLevelData();
    acAssignItem->setEnabled(canAssign);
    acRemoveItem->setEnabled(canAssign);
    acSubTypeSelection->setEnabled(m_manager && m_manager->HasOptions());
    acNonSpecificTextInfo->setEnabled(m_manager && (m_manager->HasSpecificList1() || m_manager->HasSpecificList2()));
    acEdit->setEnabled(m_manager && selectedRowIndex() >= 0);
}

void TFrameGridManager::toggleSetting(QAction *Action)
{
    TCADSettings *settings = drawingSettings();
    if (!m_manager || !settings)
        return;
    // Each branch flips the setting and then reads it back for the manager, so the two agree
    // whatever the check mark says. updateActions puts the marks right at the end.
    if (Action == acShowInactive) {
        settings->SetSystemGridInactive(!settings->GetSystemGridInactive());
        m_manager->SetShowInactive(settings->GetSystemGridInactive());
    } else if (Action == acShowBlank) {
        settings->SetSystemGridUnassigned(!settings->GetSystemGridUnassigned());
        m_manager->SetShowUnassignedPattern(settings->GetSystemGridUnassigned());
    } else if (Action == acShowBeforeInactivity) {
        settings->SetSystemGridShowGridBeforeInactity(!settings->GetSystemGridShowGridBeforeInactity());
        m_manager->SetShowGridBeforeInactivity(settings->GetSystemGridShowGridBeforeInactity());
    } else if (Action == acShowOnlyWPInfo) {
        settings->SetShowOnlyWPInfoInRelatedRoomsOnSpecificFiltering(!settings->GetShowOnlyWPInfoInRelatedRoomsOnSpecificFiltering());
        m_manager->SetShowOnlyWPInfoOnSpecific(settings->GetShowOnlyWPInfoInRelatedRoomsOnSpecificFiltering());
    } else if (Action == acShowAmount) {
        settings->SetShowGridAmount(!settings->GetShowGridAmount());
        m_manager->SetShowGridAmount(settings->GetShowGridAmount());
    } else if (Action == acShowArea) {
        settings->SetShowGridArea(!settings->GetShowGridArea());
        m_manager->SetShowGridArea(settings->GetShowGridArea());
    } else if (Action == acRecalcOnChange) {
        settings->SetRecalcOnGridChange(!settings->GetRecalcOnGridChange());
        m_manager->SetRecalculateLevelOnChanges(settings->GetRecalcOnGridChange());
    }
    // The recalculation option changes nothing in what the legend lists, so it alone needs no
    // reload.
    if (Action != acRecalcOnChange)
        RefreshLegend();
    storeUserSettings();
    updateActions();
}

// --- Search --------------------------------------------------------------------------------------

bool TFrameGridManager::SearchNext(const QString &Text)
{
    if (!m_manager)
        return false;
    // New text starts again from the top, while the same text goes on after the last hit; that is
    // how repeated presses step through the matches.
    if (Text != m_searchText) {
        m_searchText = Text;
        m_searchNext = 0;
    }
    // Both sides are compared in upper case, so case does not matter. Empty text is contained in
    // any caption and matches the next row.
    const QString wanted = Text.toUpper();
    QStandardItemModel &model = m_manager->GetLegend().Model();
    for (;;) {
        for (int row = m_searchNext; row < model.rowCount(); ++row) {
            // The columns after the first are joined with commas and searched as one string; the
            // caption in column 0 is searched on its own.
            QStringList sub;
            for (int column = 1; column < model.columnCount(); ++column)
                if (QStandardItem *item = model.item(row, column))
                    sub << item->text();
            const QString caption = model.item(row, 0) ? model.item(row, 0)->text() : QString();
            if (caption.toUpper().contains(wanted) || sub.join(u',').toUpper().contains(wanted)) {
                const QModelIndex index = model.index(row, 0);
                // Select adds the row to the selection without clearing it, so rows found earlier
                // stay selected.
                lvGrids->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
                lvGrids->scrollTo(index);
                m_searchNext = row + 1;
                return true;
            }
        }
        if (m_searchWrapped)
            return false;
        // The second pass runs over the whole list from the top. If it finds nothing either, the
        // flag ends the loop above.
        m_searchWrapped = true;
        m_searchNext = 0;
    }
}

void TFrameGridManager::searchFieldEntered(bool Entered)
{
    const QString prompt = ResourceString("Enter search text here...");
    QPalette palette = edSearchField->palette();
    // On entering, only the prompt is removed and typed text stays. On leaving, an empty field
    // gets the grey prompt back, while typed text keeps its colour.
    if (Entered) {
        if (edSearchField->text() == prompt)
            edSearchField->clear();
        palette.setColor(QPalette::Text, palette.color(QPalette::WindowText));
    } else if (edSearchField->text().isEmpty() || edSearchField->text() == prompt) {
        edSearchField->setText(prompt);
        palette.setColor(QPalette::Text, QColor(0xC0, 0xC0, 0xC0));
    }
    edSearchField->setPalette(palette);
}

// --- Docking -------------------------------------------------------------------------------------

void TFrameGridManager::showDockMenuStates()
{
    TFrameDrawingTools *dockWindow = nullptr;
    for (QWidget *w = parentWidget(); w && !dockWindow; w = w->parentWidget())
        dockWindow = qobject_cast<TFrameDrawingTools *>(w);
    const bool floating = dockWindow && dockWindow->isFloating();
    TMainForm *form = mainForm();
    const int position = form ? form->DrawingToolsDock() : -1;
    // The entries 0, 1 and 2 match the numbers passed to dock(). Position 3 is also shown as
    // beside the tree, but that entry is then disabled. While the window floats no place is marked
    // and only then can it be docked again; without a main window the position is -1, which marks
    // none.
    acDockAgain->setEnabled(floating);
    acDockRight->setChecked(!floating && position == 0);
    acDockLeft->setChecked(!floating && position == 1);
    acDockTree->setChecked(!floating && (position == 2 || position == 3));
    acDockTree->setEnabled(position != 3);
}

void TFrameGridManager::dock(int Position)
{
    // The new place is set before the redocking, so a floating window is docked only after the
    // main window knows the position.
    if (TMainForm *form = mainForm())
        form->SetDrawingToolsDock(Position);
    if (OnRedock)
        OnRedock();
}

// --- Events --------------------------------------------------------------------------------------

bool TFrameGridManager::eventFilter(QObject *Watched, QEvent *Event)
{
    // Events reach the filter while the controls are still being made.
    if (!m_built || m_destroying)
        return QFrame::eventFilter(Watched, Event);
    // Only F3 is used up here. The focus events have to go on to the field itself, which needs
    // them to show its cursor and take the typing.
    if (Watched == edSearchField) {
        if (Event->type() == QEvent::FocusIn)
            searchFieldEntered(true);
        else if (Event->type() == QEvent::FocusOut)
            searchFieldEntered(false);
        else if (Event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(Event)->key() == Qt::Key_F3) {
            acSearch->trigger();
            return true;
        }
        return false;
    }
    if (Watched == edSubtype && (Event->type() == QEvent::MouseButtonRelease || Event->type() == QEvent::MouseButtonDblClick)) {
        if (acSubTypeSelection->isEnabled())
            acSubTypeSelection->trigger();
        return false;
    }
    for (int slot = 1; slot <= 2; ++slot) {
        const std::size_t i = std::size_t(slot - 1);
        if (Watched == lbSpecificFor[i] && Event->type() == QEvent::MouseButtonRelease) {
            specificClicked(slot);
            return true;
        }
        if (Watched != edtWorkPlan[i])
            continue;
        switch (Event->type()) {
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            m_lastSlot = slot;
            OpenSpecificPicker(slot);
            return true;
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
            auto *drag = static_cast<QDragMoveEvent *>(Event);
            // Accepted are only drags that start in this frame's own list, carry the legend's
            // marker and come while the grid type has objects a slot can hold. The list is
            // compared by address, so a legend in another window does not count.
            const bool ok = drag->source() == lvGrids && drag->mimeData()->hasFormat(QLatin1String(LegendMime)) && CanDragToSpecific();
            if (ok)
                drag->acceptProposedAction();
            else
                drag->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(Event);
            if (drop->source() == lvGrids && CanDragToSpecific()) {
                drop->acceptProposedAction();
                DropLegendRows(slot);
            }
            // Used up even when refused, so that the line edit does not insert the dropped data as
            // text.
            return true;
        }
        default:
            break;
        }
    }
    if ((Watched == lvGrids) && Event->type() == QEvent::FocusIn)
        updateActions();
    return QFrame::eventFilter(Watched, Event);
}

// --- Specific filters ----------------------------------------------------------------------------

void TFrameGridManager::specificClicked(int Slot)
{
    m_lastSlot = Slot;
    pmSpecificType->popup(QCursor::pos());
}

TSpecificListType TFrameGridManager::SpecificKind(int Slot) const
{
    if (!m_manager)
        return TSpecificListType::sltNone;
    return Slot == 2 ? m_manager->SpecificType2 : m_manager->SpecificType1;
}

int TFrameGridManager::SpecificDepartmentType(int Slot) const
{
    // Type 1 is also what the menu passes for kinds that have no department type.
    if (!m_manager)
        return 1;
    return Slot == 2 ? m_manager->SpecificSubType2 : m_manager->SpecificSubType1;
}

QString TFrameGridManager::GetDepartmentCaption(int DepartmentType) const
{
    // The customer's own name is used when the customer has one in use for this type, otherwise
    // the standard name. A number outside the enumeration gives an empty text.
    TCustomer *customer = m_manager ? m_manager->GetCustomer() : nullptr;
    if (customer && customer->GetGridTypeSubNameUseOwn(TGridType::gtDepartment, DepartmentType))
        return customer->GetGridTypeSubNameUsed(TGridType::gtDepartment, DepartmentType);
    if (!InEnumRange<TDepartmentType>(DepartmentType))
        return {};
    return DepartmentResourceString(EnumValue<TDepartmentType>(DepartmentType));
}

void TFrameGridManager::UpdateSpecificLabel(int Slot)
{
    using K = TSpecificListType;
    QString word;
    switch (SpecificKind(Slot)) {
    case K::sltWorkPlan: word = ResourceString("Workplan(s)"); break;
    case K::sltDepartment:
        if (InEnumRange<TDepartmentType>(SpecificDepartmentType(Slot)))
            word = DepartmentResourceString(EnumValue<TDepartmentType>(SpecificDepartmentType(Slot)));
        break;
    case K::sltInspector: word = ResourceString("Inspector(s)"); break;
    case K::sltAssistant: word = ResourceString("Assistant(s)"); break;
    case K::sltSupervisor: word = ResourceString("Supervisor(s)"); break;
    case K::sltServiceProfile: word = ResourceString("Service Profile(s)"); break;
    case K::sltQualityProfile: word = ResourceString("Quality Profile(s)"); break;
    case K::sltRoomGroup: word = ResourceString("Room Group(s)"); break;
    case K::sltBasisModel: word = ResourceString("Basis Model"); break;
    case K::sltFloorType: word = ResourceString("Floor type"); break;
    case K::sltHygienicRoomType: word = ResourceString("Hygienic Roomtype"); break;
    case K::sltTeam: word = ResourceString("Team"); break;
    case K::sltNIRHygieneProfile: word = ResourceString("NIR Hygiene Profile(s)"); break;
    default: return; // none and work states keep the label
    }
    lbSpecificFor[std::size_t(Slot - 1)]->setText(ResourceString("Specific For %1").arg(word));
}

void TFrameGridManager::UpdateDetachButton(int Slot)
{
    btnDetachSpecificWorkplans[std::size_t(Slot - 1)]->setVisible(!SpecificList(Slot).empty());
    // The text info action depends on whether the manager has a specific list, so the action
    // states are renewed along with the button.
    updateActions();
}

void TFrameGridManager::ChooseSpecificType(int Slot, TSpecificListType Kind, int DepartmentType)
{
    // Cleared while the old kind is still set: the edit's text is emptied too, so names of the old
    // kind are not looked up under the new one.
    ClearSpecificList(Slot);
    if (m_manager) {
        if (Slot == 2) {
            m_manager->SetSpecificType2(Kind);
            m_manager->SetSpecificSubType2(std::uint8_t(DepartmentType));
        } else {
            m_manager->SetSpecificType1(Kind);
            m_manager->SetSpecificSubType1(std::uint8_t(DepartmentType));
        }
    }
    UpdateSpecificLabel(Slot);
    OpenSpecificPicker(Slot);
}

void TFrameGridManager::ClearSpecificList(int Slot)
{
    SpecificList(Slot).clear();
    // The text has to be emptied before ApplyGridType, which parses it again; the old names would
    // otherwise fill the list once more.
    WriteSpecificText(Slot);
    ApplyGridType(Slot, 1);
    UpdateDetachButton(Slot);
}

void TFrameGridManager::OpenSpecificPicker(int Slot)
{
    if (!m_manager)
        return;
    const TSpecificListType kind = SpecificKind(Slot);
    // No value leaves the slot as it was. A value replaces the slot's contents, and an empty
    // vector therefore removes the filter. RunPicker, when set, is used in place of the built-in
    // picker.
    std::optional<std::vector<TBaseObject *>> chosen;
    try {
        if (RunPicker)
            chosen = RunPicker(Slot, kind);
        else
            chosen = RunSpecificPicker(this, *m_manager, kind, SpecificDepartmentType(Slot));
    } catch (...) {
        // The button and the actions are brought in line with the unchanged list before the
        // exception goes on to the caller.
        UpdateDetachButton(Slot);
        throw;
    }
    if (chosen) {
        if (TMainForm *form = mainForm())
            form->RepaintDrawing(true);
        TSpecificList &list = SpecificList(Slot);
        list.assign(chosen->begin(), chosen->end());
        // ApplyGridType parses this text and fills the list anew, so a chosen object stays in the
        // filter only if its ID leads back to it in the look-up.
        WriteSpecificText(Slot);
        ApplyGridType(Slot, 1);
    }
    UpdateDetachButton(Slot);
}

void TFrameGridManager::ParseSpecificText(int Slot)
{
    if (!m_manager)
        return;
    // The edit's text is the source and the list is derived from it. The manager points straight
    // at this list, so changes to it are seen there without another call.
    TSpecificList &list = SpecificList(Slot);
    (Slot == 2 ? m_manager->SpecificList2 : m_manager->SpecificList1) = &list;
    list.clear();
    QString text = edtWorkPlan[std::size_t(Slot - 1)]->text();
    TCustomer *customer = m_manager->GetCustomer();
    // A null pointer is how the manager is told that a slot has no filter. Text that is not empty
    // keeps the list attached, even when none of its entries is found. Without a customer the
    // legend is cleared as well.
    if (!customer || text.isEmpty()) {
        (Slot == 2 ? m_manager->SpecificList2 : m_manager->SpecificList1) = nullptr;
        if (!customer)
            m_manager->ClearLegend();
        return;
    }
    // An entry that finds no object is left out of the list, while its text stays in the edit.
    for (const QString &entry : SplitSpecificText(text))
        if (TBaseObject *found = LookUpSpecific(*customer, SpecificKind(Slot), SpecificDepartmentType(Slot), entry))
            list.push_back(found);
}

void TFrameGridManager::WriteSpecificText(int Slot)
{
    QString text;
    for (TBaseObject *object : SpecificList(Slot)) {
        try {
            text += object->GetUserID() + u';';
        } catch (...) {
            text += QStringLiteral("??;");
        }
    }
    edtWorkPlan[std::size_t(Slot - 1)]->setText(text);
}

void TFrameGridManager::ReloadSpecificFilters(bool Full)
{
    // Looking the texts up again replaces the object pointers in both lists. Full then reloads the
    // legend as the refresh command does; otherwise the manager's own Refresh follows.
    ParseSpecificText(1);
    ParseSpecificText(2);
    for (int slot = 1; slot <= 2; ++slot)
        UpdateDetachButton(slot);
    if (Full)
        RefreshLegend();
    else if (m_manager)
        m_manager->Refresh();
}

bool TFrameGridManager::CanDragToSpecific() const
{
    if (!m_manager)
        return false;
    using G = TGridType;
    // DropLegendRows converts the type with GridTypeToSpecificListType, so a type added here needs
    // a counterpart there and grids that refer to an object.
    switch (m_manager->GetGridType()) {
    case G::gtFloorType:
    case G::gtServiceProfile:
    case G::gtQualityProfile:
    case G::gtWorkPlan:
    case G::gtBasisModel:
    case G::gtDepartment:
    case G::gtRoomGroup:
    case G::gtHygienicRoomType:
    case G::gtInspector:
    case G::gtAssistant:
    case G::gtSupervisor:
    case G::gtTeam:
        return true;
    default:
        return false;
    }
}

void TFrameGridManager::DropLegendRows(int Slot)
{
    if (!CanDragToSpecific())
        return;
    const TGridType type = m_manager->GetGridType();
    QModelIndexList rows = lvGrids->selectionModel()->selectedRows();
    // selectedRows need not come in the order of the legend. Sorting by row makes the list and its
    // text follow the rows from top to bottom.
    std::sort(rows.begin(), rows.end(), [](const QModelIndex &A, const QModelIndex &B) { return A.row() < B.row(); });
    // For departments the type of the first dropped row holds for the whole slot. With other grid
    // types, or when that row has no department, the slot's former value is kept.
    int depType = SpecificDepartmentType(Slot);
    if (type == TGridType::gtDepartment && !rows.isEmpty())
        if (TGridLevelList *row = rowOfIndex(rows.front()); row && row->Grid)
            if (auto *department = dynamic_cast<TDepartment *>(row->Grid->GridObjectRef()))
                depType = Ord(department->GetDepType());
    const TSpecificListType kind = GridTypeToSpecificListType(type);
    // Kind and department type are set before the text is applied, because ParseSpecificText looks
    // the IDs up under the slot's current kind.
    if (Slot == 2) {
        m_manager->SetSpecificType2(kind);
        m_manager->SetSpecificSubType2(std::uint8_t(depType));
    } else {
        m_manager->SetSpecificType1(kind);
        m_manager->SetSpecificSubType1(std::uint8_t(depType));
    }
    UpdateSpecificLabel(Slot);
    TSpecificList &list = SpecificList(Slot);
    list.clear();
    // Rows without a grid or without an object behind it are passed over. If none is left the text
    // becomes empty, and the slot ends up without a filter.
    for (const QModelIndex &index : rows)
        if (TGridLevelList *row = rowOfIndex(index); row && row->Grid && row->Grid->GridObjectRef())
            list.push_back(row->Grid->GridObjectRef());
    WriteSpecificText(Slot);
    ApplyGridType(Slot, 1);
    UpdateDetachButton(Slot);
}

} // namespace kv
