/*
 * Shows a level's external DXF drawings in one list and the layers of the selected drawing in
 * another, and lets the user import, reload, tick, place, recolour and delete them. The rows carry
 * pointers to the domain objects, so a handler changes the object first and then refills its row.
 * Two flags steer the flow: m_busy silences the widget signals while code fills the controls, and
 * m_changed marks edits that NotifyChanged has not yet passed to the host. Longer work runs
 * through step, which checks write access and locks the controls. The level has to be set before
 * the first show, because that show fills the lists.
 */
#include "app/cad/tools/FrmExternalDrawing.h"

#include "app/cad/engine/CADDxfRooms.h"
#include "app/cad/engine/CADExternalDrawings.h"
#include "app/cad/engine/CADRepaint.h"
#include "app/cad/engine/EngineState.h"
#include "app/shell/bases/Observers.h"
#include "app/shell/bases/ProblemDomain.h"
#include "domain/drawings/ExternalDrawings.h"
#include "domain/helpers/RandomEngine.h"
#include "domain/helpers/ShellHelpers.h"
#include "domain/levels/Levels.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "persistence/settings/AccessLevelsSettings.h"
#include "persistence/settings/ProxySettings.h"
#include "platform/registry/Registry.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kv {

namespace {
// Column 0 of a row holds the raw, unowned pointer to its drawing or layer. Sorting moves rows
// freely, so a row's position must not be used as an index into the domain list.
constexpr int ObjectRole = Qt::UserRole;
// Holds ChangedFileImage or -1 on drawing rows. UpdateActions reads it back to decide whether
// Reload is available, so it is more than decoration.
constexpr int ImageRole = Qt::UserRole + 1;
constexpr int ChangedFileImage = 7;

// The box's entries in order with the DXF unit code each stands for.
struct TUnitEntry {
    const char *Caption;
    TCAD_DxfUnitsType Unit;
};
using U = TCAD_DxfUnitsType;
// The position in this table is the shared key of the combo box entries, of UnitActions and of the
// two lookup functions below, so a new unit needs just one entry here. The untranslated caption
// also forms the action's object name, for example acInches.
constexpr TUnitEntry kUnits[] = {{KV_TR_NOOP("Inches"), U::DxfInches},           {KV_TR_NOOP("Feet"), U::DxfFeet},
                                 {KV_TR_NOOP("Miles"), U::DxfMiles},             {KV_TR_NOOP("Millimeters"), U::DxfMilimeters},
                                 {KV_TR_NOOP("Centimeters"), U::DxfCentimeters}, {KV_TR_NOOP("Meters"), U::DxfMeters},
                                 {KV_TR_NOOP("Kilometers"), U::DxfKilometers},   {KV_TR_NOOP("Microinches"), U::DxfMicroinches},
                                 {KV_TR_NOOP("Mils"), U::DxfMils},               {KV_TR_NOOP("Yards"), U::DxfYards},
                                 {KV_TR_NOOP("Decimeters"), U::DxfDecimeters}};
constexpr int kUnitCount = int(std::size(kUnits));

// Answers false when the access object is absent, is of another class or has no level data entry,
// so a missing right counts as read-only.
bool levelDataWritable()
{
    auto *access = dynamic_cast<TAccessLevels *>(TSettingsFactory::GetAccess());
    return access && access->GetLevelData() && access->GetLevelData()->GetReadWriteEnabled();
}

// Packs red into the low byte and blue into the third, the reverse of the usual RRGGBB order. Red
// 255, green 128, blue 0 gives 255 + 128 * 256 = 33023, which is 0x0080FF.
TColor toColor(const QColor &C) { return TColor(C.red() | (C.green() << 8) | (C.blue() << 16)); }

QIcon swatch(TColor Colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // A QRect built from two points includes both corners, so the patch is 14 pixels wide and 13
    // high, with a transparent rim inside the 16 by 16 icon.
    p.fillRect(QRect(QPoint(1, 2), QPoint(14, 14)), CAD_QColor(Colour));
    return QIcon(pixmap);
}

// The cast is unchecked: T has to be the very type whose address the fill method stored. Drawing
// rows hold TExternalDrawing, layer rows hold TLayer.
template <typename T> T *objectOf(const QTreeWidgetItem *Row) { return static_cast<T *>(Row->data(0, ObjectRole).value<void *>()); }

// Column 0 sorts by the tick (ticked after unticked), the others by text without regard to case.
class TSortRow : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem &Other) const override
    {
        // A row that is not in a tree has no sort column to ask for, so it compares by the tick.
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        if (column == 0)
            return checkState(0) < Other.checkState(0);
        return text(column).compare(Other.text(column), Qt::CaseInsensitive) < 0;
    }
};
} // namespace

// Gives -1 for a unit outside the table, such as DxfUnitless. Passed to the combo box, that leaves
// it with no entry chosen, and propertiesChanged then keeps the drawing's own unit.
int MeasureUnitIndex(TCAD_DxfUnitsType Unit)
{
    for (int i = 0; i < kUnitCount; ++i)
        if (kUnits[i].Unit == Unit)
            return i;
    return -1;
}

// Not a full inverse of MeasureUnitIndex: index 3 gives millimetres, while -1 or 11 and above
// gives DxfUnitless instead of reading past the table.
TCAD_DxfUnitsType MeasureUnitOfIndex(int Index)
{
    return Index >= 0 && Index < kUnitCount ? kUnits[Index].Unit : TCAD_DxfUnitsType::DxfUnitless;
}

// Builds the name column from the parts that apply. A layer WALLS with LTID 12 and Flag 5 reads
// "WALLS - (12) - (F)", since 5 & 1 is 1; with LTID 0 and Flag 4 it is just "WALLS".
QString LayerRowText(const TLayer &Layer)
{
    QString text = Layer.GetLN();
    if (Layer.LTID != 0)
        text += QStringLiteral(" - (") + QString::number(Layer.LTID) + QLatin1Char(')');
    if ((Layer.Flag & 1) != 0)
        text += QStringLiteral(" - (F)");
    return text;
}

// The bound 0x1000000 is one above 0xFFFFFF, the largest value three colour bytes can hold.
TColor AutomaticLayerColor() { return TColor(TRandomEngine::Instance().Uniform(0x1000000)); }

// The order matters: actions come first because the toolbar, the menus and the lists' context
// menus take them, then the widgets, then the signals and the observer. Nothing is loaded here;
// the lists stay empty until the first show.
TFormExternalDrawing::TFormExternalDrawing(QWidget *Owner)
    : TDialogMainBase(QStringLiteral("FormExternalDrawing"), Owner), m_pd(new TProblemDomain(this))
{
    setWindowTitle(ResourceString("External Drawings"));
    resize(720, 480);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    tbMenu = new QMenuBar(this);
    tbMenu->setObjectName(QStringLiteral("tbMenu"));
    column->addWidget(tbMenu);
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    column->addWidget(ToolBar1);

    acImport = action("acImport", ResourceString("I&mport ..."), &TFormExternalDrawing::import);
    acImport->setShortcut(Qt::Key_F3);
    acReload = action("acReload", ResourceString("Reload"), &TFormExternalDrawing::reload);
    // Passing nullptr leaves the action unconnected, because its slot is QDialog::accept and not a
    // method of the type that action takes.
    acExit = action("acExit", ResourceString("Exit"), nullptr);
    acExit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    connect(acExit, &QAction::triggered, this, &QDialog::accept);
    acLayerColor = action("acLayerColor", ResourceString("Layer &Color ..."), &TFormExternalDrawing::layerColor);
    acLayerColorMenu = action("acLayerColorMenu", ResourceString("Layer &Color ..."), &TFormExternalDrawing::layerColorMenu);
    acLayerColorMenu->setShortcut(Qt::Key_F2);
    acAutoChangeColor = action("acAutoChangeColor", ResourceString("Change Color(s) A&utomatically"), &TFormExternalDrawing::autoChangeColor);
    acAutoChangeColor->setShortcut(Qt::Key_F9);
    acResetColorsToDXF = action("acResetColorsToDXF", ResourceString("Reset colors to DXF"), &TFormExternalDrawing::resetColorsToDXF);
    acCheckSelected = action("acCheckSelected", ResourceString("&Enable/disable selected layer(s)"), &TFormExternalDrawing::checkSelected);
    acCheckSelected->setShortcut(Qt::Key_F8);
    acMakeRoomsFromDXF = action("acMakeRoomsFromDXF", ResourceString("Make rooms from DXF"), &TFormExternalDrawing::makeRoomsFromDXF);
    acMakeRoomsFromDXF->setToolTip(ResourceString("Create rooms with drawing from active DXF layer with \"closed polylines\""));
    acRefresh = action("acRefresh", ResourceString("Refresh"), &TFormExternalDrawing::refresh);
    acRefresh->setToolTip(ResourceString("Refresh the drawing"));
    // F5 reloads a changed file when one is selected, else refreshes the drawing.
    acReload->setShortcut(Qt::Key_F5);
    acViewDrawingProp = action("acViewDrawingProp", ResourceString("View drawing properties"), &TFormExternalDrawing::viewDrawingProp);
    acViewDrawingProp->setCheckable(true);
    acViewDrawingProp->setChecked(true);
    EditDelete1 = action("EditDelete1", ResourceString("&Delete"), &TFormExternalDrawing::deleteSelected);
    EditDelete1->setShortcut(QKeySequence::Delete);
    EditSelectAll1 = action("EditSelectAll1", ResourceString("Select &All"), &TFormExternalDrawing::selectAll);
    EditSelectAll1->setShortcut(QKeySequence::SelectAll);
    acIndex = action("acIndex", ResourceString("&Index"), nullptr);
    acIndex->setShortcut(Qt::Key_F1);
    for (int i = 0; i < kUnitCount; ++i) {
        auto *unit = new QAction(ResourceString(kUnits[i].Caption), this);
        unit->setObjectName(QStringLiteral("ac") + QLatin1String(kUnits[i].Caption));
        unit->setCheckable(true);
        // The combo box is created further down; the lambda reads the member only when the action
        // is triggered, so the order does no harm.
        connect(unit, &QAction::triggered, this, [this, i] {
            cbMeasureUnit->setCurrentIndex(i);
            // A checkable action flips its own tick when triggered. Choosing the unit already set
            // changes no index and sends no signal, so without this call the current unit would
            // end up unticked.
            UpdateActions();
        });
        UnitActions << unit;
    }

    ToolBar1->addAction(acImport);
    ToolBar1->addAction(EditDelete1);
    tbLayerColor = new QToolButton(ToolBar1);
    tbLayerColor->setObjectName(QStringLiteral("tbLayerColor"));
    tbLayerColor->setDefaultAction(acLayerColor);
    tbLayerColor->setPopupMode(QToolButton::MenuButtonPopup);
    auto *colourMenu = new QMenu(tbLayerColor);
    colourMenu->addAction(acLayerColorMenu);
    colourMenu->addAction(acAutoChangeColor);
    colourMenu->addAction(acResetColorsToDXF);
    tbLayerColor->setMenu(colourMenu);
    tbLayerColor->setIcon(swatch(toColor(m_layerColour)));
    ToolBar1->addWidget(tbLayerColor);
    ToolBar1->addAction(acRefresh);
    ToolBar1->addAction(acMakeRoomsFromDXF);
    buildMenus();

    auto *split = new QSplitter(this);
    m_body = split;
    auto *left = new QWidget(split);
    auto *leftColumn = new QVBoxLayout(left);
    leftColumn->setContentsMargins(4, 0, 0, 0);
    lvDrawings = new QTreeWidget(left);
    lvDrawings->setObjectName(QStringLiteral("lvDrawings"));
    lvDrawings->setRootIsDecorated(false);
    lvDrawings->setHeaderLabels({ResourceString("Active"), ResourceString("File Name")});
    lvDrawings->setColumnWidth(0, 42);
    lvDrawings->setSelectionMode(QAbstractItemView::SingleSelection);
    lvDrawings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvDrawings->setContextMenuPolicy(Qt::ActionsContextMenu);
    lvDrawings->addActions({acImport, acReload, EditDelete1});
    lvDrawings->installEventFilter(this);
    lvDrawings->viewport()->installEventFilter(this);
    leftColumn->addWidget(lvDrawings, 1);
    paDrawingProp = new QGroupBox(ResourceString("Drawing properties"), left);
    paDrawingProp->setObjectName(QStringLiteral("paDrawingProp"));
    auto *props = new QGridLayout(paDrawingProp);
    edtX = new QSpinBox(paDrawingProp);
    edtX->setObjectName(QStringLiteral("edtX"));
    edtY = new QSpinBox(paDrawingProp);
    edtY->setObjectName(QStringLiteral("edtY"));
    for (QSpinBox *edit : {edtX, edtY}) {
        // The range is set before the signal is connected, and its limits fit a 32-bit int.
        edit->setRange(-2000000000, 2000000000);
        connect(edit, &QSpinBox::valueChanged, this, &TFormExternalDrawing::propertiesChanged);
    }
    props->addWidget(new QLabel(ResourceString("X coordinates"), paDrawingProp), 0, 0);
    props->addWidget(edtX, 0, 1);
    props->addWidget(new QLabel(ResourceString("Y coordinates"), paDrawingProp), 1, 0);
    props->addWidget(edtY, 1, 1);
    lbMeasureUnit = new QLabel(ResourceString("Measure unit:") + QLatin1Char(' '), paDrawingProp);
    lbMeasureUnit->setObjectName(QStringLiteral("lbMeasureUnit"));
    cbMeasureUnit = new QComboBox(paDrawingProp);
    cbMeasureUnit->setObjectName(QStringLiteral("cbMeasureUnit"));
    for (const TUnitEntry &unit : kUnits)
        cbMeasureUnit->addItem(ResourceString(unit.Caption));
    // Chosen before the connection below, so the preset does not run propertiesChanged.
    cbMeasureUnit->setCurrentIndex(MeasureUnitIndex(TCAD_DxfUnitsType::DxfMilimeters));
    connect(cbMeasureUnit, &QComboBox::currentIndexChanged, this, &TFormExternalDrawing::propertiesChanged);
    props->addWidget(lbMeasureUnit, 2, 0);
    props->addWidget(cbMeasureUnit, 2, 1);
    leftColumn->addWidget(paDrawingProp);
    SetSidePanel(left);

    lvLayers = new QTreeWidget(split);
    lvLayers->setObjectName(QStringLiteral("lvLayers"));
    lvLayers->setRootIsDecorated(false);
    lvLayers->setHeaderLabels({ResourceString("Active"), ResourceString("Name")});
    lvLayers->setColumnWidth(0, 42);
    lvLayers->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvLayers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvLayers->setContextMenuPolicy(Qt::ActionsContextMenu);
    // With ActionsContextMenu the list's own actions form its right-click menu, so this order is
    // the menu order.
    lvLayers->addActions({acCheckSelected, acLayerColorMenu, acAutoChangeColor, acResetColorsToDXF, acMakeRoomsFromDXF, EditSelectAll1});
    lvLayers->installEventFilter(this);
    lvLayers->viewport()->installEventFilter(this);
    split->addWidget(left);
    split->addWidget(lvLayers);
    split->setStretchFactor(1, 1);
    column->addWidget(split, 1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    column->addWidget(StatusBar1);

    for (QTreeWidget *list : {lvDrawings, lvLayers}) {
        list->header()->setSectionsClickable(true);
        // Sorting is done by hand through sortBy instead of setSortingEnabled, so rows stay put
        // while they are refilled and move only on a header click.
        connect(list->header(), &QHeaderView::sectionClicked, this, [this, list](int Column) { sortBy(list, Column); });
    }
    connect(lvDrawings, &QTreeWidget::itemChanged, this, &TFormExternalDrawing::drawingChanged);
    // Runs for the user's own choices. Code that changes the selection under m_busy gets no
    // reaction here and has to call ShowLayers and showProperties itself.
    connect(lvDrawings, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (m_busy)
            return;
        TExternalDrawing *drawing = SelectedDrawing();
        ShowLayers(drawing);
        showProperties(drawing);
        UpdateActions();
    });
    // Only the tick is changed here. That raises itemChanged, so a double click takes the same
    // route as a click on the box, write check included.
    connect(lvDrawings, &QTreeWidget::itemDoubleClicked, this, [](QTreeWidgetItem *Row) {
        Row->setCheckState(0, Row->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
    connect(lvLayers, &QTreeWidget::itemChanged, this, &TFormExternalDrawing::layerChanged);
    connect(lvLayers, &QTreeWidget::itemSelectionChanged, this, &TFormExternalDrawing::UpdateActions);
    connect(lvLayers, &QTreeWidget::itemDoubleClicked, this, [](QTreeWidgetItem *Row) {
        Row->setCheckState(0, Row->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });

    m_observer = new shell::TObserver(this);
    m_observer->SetPDClassName(QStringLiteral("TExternalDrawing"));
    m_observer->SetAssociateControl(lvDrawings);
    m_observer->OnGetSelected = [this](QObject *, std::vector<TObject *> &List) {
        for (QTreeWidgetItem *row : lvDrawings->selectedItems())
            List.push_back(objectOf<TExternalDrawing>(row));
    };
    m_observer->OnGetOwner = [this]() -> TObject * { return m_level; };
    // Refuses a paste when the text names a file already listed. It is a substring test without
    // regard to case, so a line containing "C:\PLANS\A.DXF" is refused when "C:\plans\a.dxf" is in
    // the list.
    m_observer->OnCanPaste = [this](TObject *, TProxyObject *, const QString &Line) {
        for (int i = 0; i < lvDrawings->topLevelItemCount(); ++i)
            if (Line.contains(objectOf<TExternalDrawing>(lvDrawings->topLevelItem(i))->GetFileName(), Qt::CaseInsensitive))
                return false;
        return true;
    };
    // Follows changes to drawings made elsewhere. Updates that arrive during the window's own
    // steps are dropped by the m_busy test, which is why those steps refill their rows or reload
    // the list themselves.
    m_observer->OnUpdate = [this](QObject *, TObject *Object, QObject *, TUpdateType Kind) {
        auto *drawing = dynamic_cast<TExternalDrawing *>(Object);
        if (!drawing || m_busy)
            return;
        QTreeWidgetItem *row = nullptr;
        for (int i = 0; i < lvDrawings->topLevelItemCount() && !row; ++i)
            if (objectOf<TExternalDrawing>(lvDrawings->topLevelItem(i)) == drawing)
                row = lvDrawings->topLevelItem(i);
        if (Kind == TUpdateType::utDelete) {
            // The pointer must be forgotten along with the object; otherwise ShowLayers would
            // compare against a drawing that is gone.
            if (m_shown == drawing)
                m_shown = nullptr;
            // The row may be null when the drawing was not listed, and deleting null does nothing.
            delete row;
            ShowLayers(SelectedDrawing());
        } else if (Kind == TUpdateType::utInsert && !row && drawing->GetOwner() == m_level) {
            // A drawing gets a new row only if it belongs to this window's level and has none yet,
            // so a repeated insert message cannot list it twice.
            fillDrawingRow(new TSortRow(lvDrawings), *drawing);
        } else if (row) {
            fillDrawingRow(row, *drawing);
        }
        UpdateActions();
    };
    UpdateActions();
}

// The child widgets still exist while this body runs, since the base class destroys them later.
// NotifyChanged needs that, because it reads the selection from the list.
TFormExternalDrawing::~TFormExternalDrawing()
{
    // A change the window did not refresh yet still reaches the drawing.
    if (m_changed)
        NotifyChanged();
}

// Creates an action under a fixed object name and connects it when a method is given. Adding it to
// the window itself keeps the shortcut working even for an action that no visible menu or button
// holds.
QAction *TFormExternalDrawing::action(const char *Name, const QString &Caption, void (TFormExternalDrawing::*Run)())
{
    auto *a = new QAction(Caption, this);
    a->setObjectName(QLatin1String(Name));
    a->setShortcutContext(Qt::WindowShortcut);
    if (Run)
        connect(a, &QAction::triggered, this, Run);
    addAction(a);
    return a;
}

void TFormExternalDrawing::buildMenus()
{
    QMenu *files = tbMenu->addMenu(ResourceString("&Files"));
    files->addActions({acImport, acReload});
    files->addSeparator();
    files->addAction(acExit);
    QMenu *edit = tbMenu->addMenu(ResourceString("&Edit"));
    edit->addActions({EditDelete1, EditSelectAll1});
    edit->addSeparator();
    edit->addActions({acCheckSelected, acMakeRoomsFromDXF});
    QMenu *view = tbMenu->addMenu(ResourceString("&View"));
    view->addActions({acViewDrawingProp, acRefresh});
    QMenu *formats = tbMenu->addMenu(ResourceString("F&ormats"));
    formats->addActions({acLayerColorMenu, acAutoChangeColor, acResetColorsToDXF});
    formats->addSeparator();
    formats->addActions(UnitActions);
    QMenu *help = tbMenu->addMenu(ResourceString("&Help"));
    help->addAction(acIndex);
}

void TFormExternalDrawing::ReadFormSettings(TRegistry &Registry)
{
    TDialogMainBase::ReadFormSettings(Registry);
    // With no stored value the panel keeps the state the constructor gave it, which is shown.
    if (Registry.ValueExists(QStringLiteral("PanelProp"))) {
        const bool shown = Registry.ReadBool(QStringLiteral("PanelProp"));
        paDrawingProp->setVisible(shown);
        acViewDrawingProp->setChecked(shown);
    }
}

void TFormExternalDrawing::WriteFormSettings(TRegistry &Registry)
{
    TDialogMainBase::WriteFormSettings(Registry);
    // The action's tick stands for the panel here; UpdateActions keeps the two equal.
    Registry.WriteBool(QStringLiteral("PanelProp"), acViewDrawingProp->isChecked());
}

// Stores the pointer and reads nothing. A null level is allowed: LoadDrawings then leaves the list
// empty and import returns at once.
void TFormExternalDrawing::SetLevel(TLevel *Level) { m_level = Level; }

// Runs one piece of work with a busy cursor, signals silenced and controls disabled. With Writes
// set it first checks the user's right to change level data; on refusal it tells the user, does
// not run Step and returns false.
bool TFormExternalDrawing::step(const std::function<void()> &Step, bool Writes)
{
    if (Writes && !levelDataWritable()) {
        ShowMessage(ResourceString("User is NOT ALLOWED to make changes to data"));
        return false;
    }
    TBusyCursor cursor;
    // The earlier value is kept and put back rather than set to false, so a step begun inside busy
    // code does not switch the signals on too early.
    const bool was = m_busy;
    m_busy = true;
    // The controls, not the window itself: a disabled window would lose its activation.
    const QList<QWidget *> controls{tbMenu, ToolBar1, m_body, StatusBar1};
    for (QWidget *w : controls)
        w->setEnabled(false);
    // A scope guard also runs when Step throws, so an exception cannot leave the window locked or
    // m_busy set. Enabling the containers does not enable children that UpdateActions disabled on
    // their own.
    const auto restore = OnScopeExit([this, was, controls] {
        for (QWidget *w : controls)
            w->setEnabled(true);
        m_busy = was;
    });
    Step();
    return true;
}

void TFormExternalDrawing::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    // Later shows, for instance after hiding the window, keep the lists and the selection as they
    // are.
    if (!m_firstActivation)
        return;
    step(
        [this] {
            lvDrawings->setEnabled(false);
            LoadDrawings();
            if (QTreeWidgetItem *first = lvDrawings->topLevelItem(0))
                lvDrawings->setCurrentItem(first);
            // The selection made above raised its signal under m_busy and was ignored, so layers
            // and properties are shown explicitly.
            ShowLayers(SelectedDrawing());
            showProperties(SelectedDrawing());
            lvDrawings->setEnabled(true);
        },
        false);
    m_firstActivation = false;
    UpdateActions();
}

// Writes a drawing's state into a new or existing row. Each setter can raise itemChanged, which
// drawingChanged would take for a user's tick, hence m_busy around the whole body.
void TFormExternalDrawing::fillDrawingRow(QTreeWidgetItem *Row, TExternalDrawing &Drawing)
{
    const bool was = m_busy;
    m_busy = true;
    const QFileInfo file(Drawing.GetFileName());
    Row->setData(0, ObjectRole, QVariant::fromValue<void *>(&Drawing));
    Row->setFlags(Row->flags() | Qt::ItemIsUserCheckable);
    Row->setCheckState(0, Drawing.GetActive() ? Qt::Checked : Qt::Unchecked);
    // The name comes first because the folder is the part that may be cut off: "C:/plans/a.dxf" is
    // shown as "a.dxf  [C:/plans]".
    Row->setText(1, file.fileName() + QStringLiteral("  [") + file.path() + QLatin1Char(']'));
    const bool changedOnDisk = Drawing.GetFileChanged();
    Row->setData(0, ImageRole, changedOnDisk ? ChangedFileImage : -1);
    Row->setIcon(0, changedOnDisk ? style()->standardIcon(QStyle::SP_BrowserReload) : QIcon());
    m_busy = was;
}

// Rebuilds all rows from the level. The selection is lost and m_shown is left alone, so callers
// select a row again or reset m_shown as they need.
void TFormExternalDrawing::LoadDrawings()
{
    const bool was = m_busy;
    m_busy = true;
    lvDrawings->clear();
    TExternalDrawingList *list = m_level ? m_level->GetExternalDrawings() : nullptr;
    for (int i = 0; list && i < list->GetCount(); ++i) {
        TExternalDrawing *drawing = list->GetItems(i);
        // A long read tells its progress in the status bar, painted at once, with no event loop.
        drawing->OnReadComponent = [this, count = 0]() mutable {
            if (++count % 64 == 0) {
                StatusBar1->showMessage(ResourceString("Reading ... %1").arg(count));
                StatusBar1->repaint();
            }
        };
        fillDrawingRow(new TSortRow(lvDrawings), *drawing);
    }
    // The flag is cleared here, so import and deleteSelected set it only after this call; set
    // earlier, their change would be forgotten.
    m_changed = false;
    m_busy = was;
}

// The list allows one selected row, so the first is the whole selection; null means none, and
// callers have to test for it.
TExternalDrawing *TFormExternalDrawing::SelectedDrawing() const
{
    const QList<QTreeWidgetItem *> rows = lvDrawings->selectedItems();
    return rows.isEmpty() ? nullptr : objectOf<TExternalDrawing>(rows.first());
}

void TFormExternalDrawing::fillLayerRow(QTreeWidgetItem *Row, const TLayer &Layer)
{
    const bool was = m_busy;
    m_busy = true;
    // The const is cast away because the colour and status handlers later write to the layer
    // through this pointer.
    Row->setData(0, ObjectRole, QVariant::fromValue<void *>(const_cast<TLayer *>(&Layer)));
    Row->setFlags(Row->flags() | Qt::ItemIsUserCheckable);
    Row->setCheckState(0, Layer.Status ? Qt::Checked : Qt::Unchecked);
    Row->setText(1, LayerRowText(Layer));
    Row->setIcon(1, swatch(Layer.Color));
    // This is the same role number as ObjectRole but in column 1, so it does not overwrite the
    // pointer in column 0.
    Row->setData(1, Qt::UserRole, QVariant::fromValue<qint64>(qint64(Layer.Color)));
    m_busy = was;
}

void TFormExternalDrawing::ShowLayers(TExternalDrawing *Drawing)
{
    // A drawing already shown is not listed again. For null the row count decides: after a
    // deletion both pointers are null while old rows remain, and those must still be cleared
    // because they point at the layers of a drawing that is gone. To force a rebuild for the same
    // drawing, set m_shown to null first.
    if (Drawing == m_shown && (Drawing || lvLayers->topLevelItemCount() == 0))
        return;
    const bool was = m_busy;
    m_busy = true;
    lvLayers->clear();
    m_shown = Drawing;
    if (Drawing) {
        const TLayerList &layers = Drawing->GetHolder().LayersTable;
        for (int i = 0; i < layers.GetCount(); ++i)
            if (TLayer *layer = layers.GetItems(i))
                fillLayerRow(new TSortRow(lvLayers), *layer);
    }
    m_busy = was;
}

// Fills the boxes under m_busy, so the values are not written back as if typed. Without a drawing
// the coordinates become 0 and the unit box keeps its last entry.
void TFormExternalDrawing::showProperties(TExternalDrawing *Drawing)
{
    const bool was = m_busy;
    m_busy = true;
    edtX->setValue(Drawing ? Drawing->GetXcm() : 0);
    edtY->setValue(Drawing ? Drawing->GetYcm() : 0);
    if (Drawing)
        cbMeasureUnit->setCurrentIndex(MeasureUnitIndex(Drawing->GetDxfMeasureUnit()));
    m_busy = was;
}

// Writes both coordinates and the unit whichever box changed. The edit is only marked in
// m_changed; the host hears of it at the next refresh or when the window is destroyed.
void TFormExternalDrawing::propertiesChanged()
{
    TExternalDrawing *drawing = SelectedDrawing();
    if (m_busy || !drawing)
        return;
    if (!levelDataWritable()) {
        // Without write access the typed value is replaced by the stored one, so the boxes do not
        // show something the drawing does not have.
        showProperties(drawing);
        return;
    }
    drawing->SetXcm(edtX->value());
    drawing->SetYcm(edtY->value());
    // No entry is chosen when the drawing's unit is outside the table. Skipping it lets the user
    // change X or Y without the unit turning into DxfUnitless.
    if (cbMeasureUnit->currentIndex() >= 0)
        drawing->SetDxfMeasureUnit(MeasureUnitOfIndex(cbMeasureUnit->currentIndex()));
    m_changed = true;
    UpdateActions();
}

// Walks the rows from top to bottom, so layers come in the order shown and not in the order they
// were selected.
std::vector<TLayer *> TFormExternalDrawing::selectedLayers() const
{
    std::vector<TLayer *> layers;
    for (int i = 0; i < lvLayers->topLevelItemCount(); ++i)
        if (lvLayers->topLevelItem(i)->isSelected())
            layers.push_back(objectOf<TLayer>(lvLayers->topLevelItem(i)));
    return layers;
}

// Opening a menu or running a step can take the focus off the list. m_layersFocused remembers the
// last list used, so the layer commands stay available then.
bool TFormExternalDrawing::layersActive() const
{
    // The layer list is the one the user works in: it has the focus or had it last.
    return !lvLayers->selectedItems().isEmpty() && (lvLayers->hasFocus() || m_layersFocused);
}

// Derives the state of the actions and property boxes anew from selection, focus and flags. It
// changes no domain data, so it can be called after any change, and has to be called after those
// that affect these inputs.
void TFormExternalDrawing::UpdateActions()
{
    const bool layers = layersActive();
    for (QAction *a : {acLayerColor, acLayerColorMenu, acAutoChangeColor, acResetColorsToDXF, acCheckSelected})
        a->setEnabled(layers);
    bool rooms = false;
    if (layers)
        for (const TLayer *layer : selectedLayers())
            rooms = rooms || (layer->Status && layer->LTID != 0);
    // One selected layer that is ticked and has a non-zero LTID is enough; makeRoomsFromDXF skips
    // the others. The host must also have supplied MakeRooms.
    acMakeRoomsFromDXF->setEnabled(rooms && bool(MakeRooms));
    QList<QTreeWidgetItem *> drawings = lvDrawings->selectedItems();
    acReload->setEnabled(!drawings.isEmpty() && drawings.first()->data(0, ImageRole).toInt() == ChangedFileImage);
    acRefresh->setEnabled(m_changed);
    const bool drawing = !drawings.isEmpty();
    // Delete acts on drawings only, so it is off while the user works in the layer list, where the
    // key could seem to mean the layers.
    EditDelete1->setEnabled(drawing && !m_layersFocused);
    edtX->setEnabled(drawing);
    edtY->setEnabled(drawing);
    cbMeasureUnit->setEnabled(drawing);
    EditSelectAll1->setEnabled(m_layersFocused);
    for (int i = 0; i < UnitActions.size(); ++i)
        UnitActions[i]->setChecked(cbMeasureUnit->currentIndex() == i);
    // isHidden tells whether the panel itself was hidden. isVisible would also be false while the
    // window is not yet on screen and would untick the action.
    acViewDrawingProp->setChecked(!paDrawingProp->isHidden());
}

// Notes which list is in use before the list handles the event, so the selection change that
// follows a click already sees the right m_layersFocused. The event is always handed on to the
// base class.
bool TFormExternalDrawing::eventFilter(QObject *Watched, QEvent *Event)
{
    // The list the user works in: the one that takes the focus, or the one clicked (a click gives
    // the focus, but only while the window is the active one).
    const bool focus = Event->type() == QEvent::FocusIn && (Watched == lvLayers || Watched == lvDrawings);
    const bool press = Event->type() == QEvent::MouseButtonPress && (Watched == lvLayers->viewport() || Watched == lvDrawings->viewport());
    if (focus || press) {
        const bool layers = Watched == lvLayers || Watched == lvLayers->viewport();
        if (layers != m_layersFocused) {
            m_layersFocused = layers;
            UpdateActions();
        }
    }
    if (Watched == lvDrawings->viewport() && Event->type() == QEvent::MouseButtonPress) {
        // The row under the mouse names itself in the hint (long names are cut off in the list).
        const auto *mouse = static_cast<QMouseEvent *>(Event);
        if (QTreeWidgetItem *row = lvDrawings->itemAt(mouse->position().toPoint()))
            lvDrawings->setToolTip(row->text(1));
    }
    return TDialogMainBase::eventFilter(Watched, Event);
}

// Prefers m_shown because the layer rows being edited belong to that drawing.
void TFormExternalDrawing::storeSelected()
{
    if (TExternalDrawing *drawing = m_shown ? m_shown : SelectedDrawing())
        drawing->Update();
}

// Passes a change on to the level, the host's callbacks and the selected drawing. It leaves
// m_changed as it is; refresh clears it.
void TFormExternalDrawing::NotifyChanged()
{
    if (m_level)
        m_level->SetExtDrawingDataExist(TDataExistState::deUnknown);
    // m_activated is set by a successful import or by ticking a drawing, so the host is not asked
    // to show DXF graphics before one of these has happened in this window.
    if (m_activated && OnShowDxfGraphics)
        OnShowDxfGraphics();
    if (TExternalDrawing *drawing = SelectedDrawing())
        drawing->SetGuidepointsChanged(true);
    if (OnChanged)
        OnChanged(true);
}

void TFormExternalDrawing::refresh()
{
    if (m_changed)
        NotifyChanged();
    m_changed = false;
    UpdateActions();
}

void TFormExternalDrawing::import()
{
    if (!m_level)
        return;
    QString file;
    if (ChooseFile) {
        file = ChooseFile();
    } else {
        QFileDialog dialog(this, ResourceString("Import"), QString(), ResourceString("DXF drawing (*.DXF)") + QStringLiteral(";;") + ResourceString("All files (*.*)"));
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            file = dialog.selectedFiles().first();
    }
    if (file.isEmpty())
        return;
    QString error;
    step([&] {
        // Errors are caught inside the step, so the list is rebuilt after a failed read too.
        // Exception derives from std::exception and therefore has to be caught first.
        try {
            m_level->GetExternalDrawings()->AddFile(file);
            m_activated = true;
        } catch (const Exception &E) {
            error = E.Message();
        } catch (const std::exception &E) {
            error = QString::fromLocal8Bit(E.what());
        }
        LoadDrawings();
    });
    // A file that could not be read is reported once the window is usable again.
    if (QTreeWidgetItem *first = lvDrawings->topLevelItem(0)) {
        lvDrawings->setCurrentItem(first);
        // Forces the layers to be listed again even when the first drawing is the one shown
        // before.
        m_shown = nullptr;
        ShowLayers(SelectedDrawing());
        showProperties(SelectedDrawing());
    }
    m_changed = true;
    UpdateActions();
    if (!error.isEmpty())
        ShowErrorBox(error);
}

void TFormExternalDrawing::reload()
{
    TExternalDrawing *drawing = SelectedDrawing();
    if (!drawing)
        return;
    if (MessageDlg(ResourceString("Are you sure you want to reload current selected file?"), TMsgDlgType::mtConfirmation,
                   {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) != TModalResult::mrYes)
        return;
    QString error;
    step([&] {
        try {
            drawing->ImportDrawing(drawing->GetFileName());
        } catch (const Exception &E) {
            error = E.Message();
        }
        fillDrawingRow(lvDrawings->selectedItems().first(), *drawing);
        // The drawing object stays the same but its layers have been read again, so without this
        // ShowLayers would return early and keep the rows of the earlier read.
        m_shown = nullptr;
        ShowLayers(drawing);
    });
    m_changed = true;
    UpdateActions();
    if (!error.isEmpty())
        ShowErrorBox(error);
}

// Shared by the three colour commands. Colour is called once per selected layer, so a callback may
// give one colour to all or a different one to each. The drawing is updated once after the loop,
// and the host is told at once through refresh.
void TFormExternalDrawing::colourLayers(const std::function<TColor(const TLayer &)> &Colour)
{
    if (!layersActive())
        return;
    step([&] {
        for (int i = 0; i < lvLayers->topLevelItemCount(); ++i) {
            QTreeWidgetItem *row = lvLayers->topLevelItem(i);
            if (!row->isSelected())
                continue;
            TLayer *layer = objectOf<TLayer>(row);
            layer->Color = Colour(*layer);
            fillLayerRow(row, *layer);
        }
        storeSelected();
        m_changed = true;
    });
    refresh();
}

void TFormExternalDrawing::layerColor()
{
    const TColor colour = toColor(m_layerColour);
    colourLayers([colour](const TLayer &) { return colour; });
}

void TFormExternalDrawing::layerColorMenu()
{
    if (!layersActive())
        return;
    QColor colour = m_layerColour;
    // Both ways of choosing report Cancel differently: ChooseColor returns false, the dialog
    // returns an invalid colour. The choice goes into a local copy, so cancelling keeps the
    // remembered colour.
    if (ChooseColor ? !ChooseColor(colour) : !(colour = QColorDialog::getColor(m_layerColour, this)).isValid())
        return;
    m_layerColour = colour;
    tbLayerColor->setIcon(swatch(toColor(colour)));
    // Going through the action runs layerColor with the colour just stored, so the button beside
    // it repeats the same colour later.
    acLayerColor->trigger();
}

void TFormExternalDrawing::autoChangeColor()
{
    colourLayers([](const TLayer &) { return AutomaticLayerColor(); });
}

void TFormExternalDrawing::resetColorsToDXF()
{
    // Colouring changes Color but not ColorNo, so the colour derived from the number can be
    // brought back after any recolouring here.
    colourLayers([](const TLayer &Layer) { return AutoCADToColor(Layer.ColorNo); });
}

// Gives all selected layers one common status, the opposite of what the majority has.
void TFormExternalDrawing::checkSelected()
{
    if (!layersActive())
        return;
    step([&] {
        int on = 0, off = 0;
        for (const TLayer *layer : selectedLayers())
            ++(layer->Status ? on : off);
        // With 1 on and 2 off all go on; with 3 on and 1 off all go off. A tie counts as on, so 2
        // and 2 go off, and a second run turns them all on.
        const bool status = on < off;
        for (int i = 0; i < lvLayers->topLevelItemCount(); ++i) {
            QTreeWidgetItem *row = lvLayers->topLevelItem(i);
            if (!row->isSelected())
                continue;
            objectOf<TLayer>(row)->Status = status;
            fillLayerRow(row, *objectOf<TLayer>(row));
        }
        m_changed = true;
        storeSelected();
    });
    refresh();
}

// An equal status returns early, so no redundant change is announced. The row's tick is not
// touched here; layerChanged calls this after the row has changed.
void TFormExternalDrawing::SetLayerStatus(TLayer &Layer, bool On)
{
    if (Layer.Status == On)
        return;
    Layer.Status = On;
    m_changed = true;
    refresh();
    storeSelected();
}

void TFormExternalDrawing::layerChanged(QTreeWidgetItem *Row, int Column)
{
    if (m_busy || Column != 0)
        return;
    TLayer *layer = objectOf<TLayer>(Row);
    const bool on = Row->checkState(0) == Qt::Checked;
    if (!levelDataWritable()) {
        // The tick has already flipped in the view, so the row is refilled from the unchanged
        // layer. fillLayerRow does this under m_busy, which keeps the correction from calling this
        // method again.
        fillLayerRow(Row, *layer);
        return;
    }
    SetLayerStatus(*layer, on);
    UpdateActions();
}

// Unlike a layer's tick, which is announced at once, a drawing's tick only sets m_changed and
// waits for refresh or the end of the window.
void TFormExternalDrawing::drawingChanged(QTreeWidgetItem *Row, int Column)
{
    if (m_busy || Column != 0)
        return;
    auto *drawing = objectOf<TExternalDrawing>(Row);
    const bool ticked = Row->checkState(0) == Qt::Checked;
    if (!levelDataWritable()) {
        fillDrawingRow(Row, *drawing);
        return;
    }
    step([&] {
        if (drawing->GetActive() != ticked) {
            m_changed = true;
            drawing->SetActive(ticked);
            if (ticked)
                m_activated = true;
        }
    });
    // A box can be ticked without its row being selected; the layers and properties shown belong
    // to the selected drawing, so they are left alone in that case.
    if (Row->isSelected()) {
        ShowLayers(drawing);
        showProperties(drawing);
    }
    UpdateActions();
}

void TFormExternalDrawing::makeRoomsFromDXF()
{
    if (!layersActive() || !MakeRooms || !levelDataWritable())
        return;
    QStringList done;
    TExternalDrawing *drawing = m_shown ? m_shown : SelectedDrawing();
    // The layers are collected into a vector before the first prompt, so a selection change during
    // the work does not disturb the loop.
    for (TLayer *layer : selectedLayers()) {
        if (!layer->Status || layer->LTID == 0)
            continue;
        TPrompt prompt;
        prompt.Caption = ResourceString("Creating Rooms from DXF");
        prompt.Text = ResourceString("Are you sure you want to create room drawings \r\nfrom DXF layer:") + QLatin1Char(' ') + layer->GetLN() + QLatin1Char('?');
        prompt.Type = TMsgDlgType::mtConfirmation;
        prompt.Buttons = {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo};
        // No is the default button, so pressing Enter by reflex creates nothing. Declining skips
        // this layer and the next one is still asked about.
        prompt.DefaultButton = TMsgDlgBtn::mbNo;
        if (PromptPort().Show(prompt) != TModalResult::mrYes)
            continue;
        EngineState &engine = CAD_Engine();
        try {
            MakeRooms(layer->GetLN(), layer->LTID);
            // The rooms are filled once, by a pass of the engine's own over the drawing: a repaint
            // depends on the page shown and can come again.
            CAD_ImportDxfRooms(drawing, m_level, layer->GetLN());
        } catch (const std::exception &E) {
            // Switched off on the failure path so that an exception cannot leave the engine in
            // this mode.
            engine.MakeRoomsMode = false;
            // Stopping here must not look like success: say what failed and what was done.
            const QString message = dynamic_cast<const Exception *>(&E) ? static_cast<const Exception &>(E).Message() : QString::fromLocal8Bit(E.what());
            ShowErrorBox(ResourceString("Rooms could not be made from DXF layer:") + QLatin1Char(' ') + layer->GetLN() + QStringLiteral("\r\n") + message
                         + QStringLiteral("\r\n\r\n") + ResourceString("Rooms were made from the layers:") + QLatin1Char(' ')
                         + (done.isEmpty() ? ResourceString("none") : done.join(QStringLiteral(", "))));
            return;
        }
        // Announced after each layer, so rooms already made are known to the host even if a later
        // layer fails. If A succeeds, B is declined and C fails, the message lists just A as done.
        NotifyChanged();
        done << layer->GetLN();
    }
}

void TFormExternalDrawing::viewDrawingProp()
{
    // Flips the panel by its own state and not by the action's tick; UpdateActions then brings the
    // tick into line.
    paDrawingProp->setVisible(paDrawingProp->isHidden());
    UpdateActions();
}

void TFormExternalDrawing::deleteSelected()
{
    // Del pressed while editing a coordinate is meant for the digits, not for the drawing.
    if (edtX->hasFocus() || edtY->hasFocus())
        return;
    if (lvDrawings->selectedItems().isEmpty())
        return;
    step([this] {
        lvDrawings->setFocus();
        const TUser *user = TUserList::GetActiveUser();
        const bool noQuestion = user && user->GetSettings() && user->GetSettings()->GetAcceptDelete();
        // The painter's entry of a drawing must go before the drawing does.
        for (QTreeWidgetItem *row : lvDrawings->selectedItems())
            CAD_RemoveExternalDrawing(objectOf<TExternalDrawing>(row));
        if (m_pd->DeleteSelected(noQuestion, lvDrawings)) {
            // The deleted drawing must not stay in m_shown. LoadDrawings leaves nothing selected,
            // so ShowLayers then gets null and empties the layer list.
            m_shown = nullptr;
            LoadDrawings();
            ShowLayers(SelectedDrawing());
        }
        m_changed = true;
    });
    UpdateActions();
}

// The drawing list takes a single selection, so the command applies to the layers alone.
void TFormExternalDrawing::selectAll()
{
    if (m_layersFocused)
        lvLayers->selectAll();
}

// The direction is kept per list, not per column, and flips at each header click, also when the
// click is on another column. If the flag was false, this click makes it true and sorts
// descending.
void TFormExternalDrawing::sortBy(QTreeWidget *List, int Column)
{
    const int which = List == lvLayers ? 1 : 0;
    m_sortColumn[which] = Column;
    m_descending[which] = !m_descending[which];
    List->sortItems(Column, m_descending[which] ? Qt::DescendingOrder : Qt::AscendingOrder);
}

} // namespace kv
