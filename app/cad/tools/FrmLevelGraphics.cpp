/*
 * Lists the graphics of the marked levels and lets the user add, delete, order, show, lock, frame
 * and preview them; two smaller dialogs edit one graphic's properties and ask for a real length. A
 * list row keeps a plain pointer to its graphic, and its texts, tick and icon are rebuilt from
 * that graphic after a change. Editing commands test the write right, alter the graphic, refill
 * rows and then report through OnChanged. Changes made elsewhere come in through the observer.
 * m_busy is shared by the list code to keep its own widget updates from being taken for user
 * input.
 */
#include "app/cad/tools/FrmLevelGraphics.h"

#include "app/cad/engine/CADRepaint.h"
#include "app/components/values/NumEdit.h"
#include "app/components/values/NumEditAs.h"
#include "app/planning/FrmPersonnel.h"
#include "app/shell/bases/Observers.h"
#include "app/shell/bases/ProblemDomain.h"
#include "domain/drawings/LevelGraphics.h"
#include "domain/levels/Levels.h"
#include "domain/users/Users.h"
#include "domain/users/UserSettings.h"
#include "persistence/collector/Collector.h"
#include "persistence/collector/ICollector.h"
#include "persistence/settings/AccessLevelsSettings.h"
#include "persistence/settings/ProxySettings.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace kv {

namespace {
// Column 0 carries two extra values: Qt::UserRole holds the graphic's address, and this role holds
// the picture number from LevelGraphicsImage.
constexpr int ImageRole = Qt::UserRole + 1;

// The list in display order again: changed sort orders do not mark it unsorted themselves.
void resort(TLevelGraphicsList &List)
{
    List.SetNeedSort(true);
    List.SortList();
}

// False as well when the access object is of another type or has no level data entry, so a missing
// setting denies writing. UpdateActions does not look at this right, so the commands that edit a
// graphic have to ask here themselves.
bool levelDataWritable()
{
    auto *access = dynamic_cast<TAccessLevels *>(TSettingsFactory::GetAccess());
    return access && access->GetLevelData() && access->GetLevelData()->GetReadWriteEnabled();
}

// The right behind the properties dialog, which is a different one from the level data right the
// list window asks for.
bool systemSettingsWritable()
{
    auto *access = dynamic_cast<TAccessLevels *>(TSettingsFactory::GetAccess());
    return access && access->GetSystemSettings() && access->GetSystemSettings()->GetReadWriteEnabled();
}

// Packs red into the lowest byte, then green, then blue: red 255, green 128, blue 0 gives 255 +
// 128 * 256 = 33023, or 0x0080FF. CAD_QColor is used for the way back, so the two must agree on
// this byte order.
TColor toColor(const QColor &C) { return TColor(C.red() | (C.green() << 8) | (C.blue() << 16)); }

void showColour(QPushButton &Panel, TColor Colour)
{
    // The number is kept as a property beside the style sheet so that shownColour gets back
    // exactly what was set, without parsing the style text. Writer and reader both go through a
    // 64-bit integer.
    Panel.setProperty("Colour", QVariant::fromValue<qint64>(qint64(Colour)));
    Panel.setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;").arg(CAD_QColor(Colour).name()));
}

// A button that never went through showColour has no such property and reads as 0; the
// constructors therefore paint their colour buttons once before use.
TColor shownColour(const QPushButton &Panel) { return TColor(Panel.property("Colour").toLongLong()); }

// Colour is both the starting value and the result. A set hook replaces the colour dialog
// entirely; in the dialog's case Colour stays untouched when the user cancels.
bool pickColour(const std::function<bool(QColor &)> &Hook, QWidget *Owner, QColor &Colour)
{
    if (Hook)
        return Hook(Colour);
    const QColor chosen = QColorDialog::getColor(Colour, Owner);
    // QColorDialog reports a cancel by returning an invalid colour.
    if (!chosen.isValid())
        return false;
    Colour = chosen;
    return true;
}

// The row pictures: a mark per kind, struck through for a missing file, a lock for locked ones.
QIcon rowIcon(int Image)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    const bool symbol = (Image - 15) % 2 == 1 || Image == 21;
    p.setBrush(symbol ? QColor(0, 128, 0) : QColor(0, 64, 192));
    p.drawRect(2, 2, 11, 11);
    // 17 and 18 are the numbers LevelGraphicsImage gives for a missing file (15 + 2 and 16 + 2).
    if (Image == 17 || Image == 18) {
        p.setPen(QPen(Qt::red, 2));
        p.drawLine(1, 1, 14, 14);
    } else if (Image >= 20) {
        // Numbers from 20 up are the locked ones (15 + 5 and 16 + 5); the lock is a small yellow
        // square in the lower right corner.
        p.setBrush(Qt::yellow);
        p.drawRect(8, 8, 7, 7);
    }
    return QIcon(pixmap);
}
} // namespace

// Shows the zero-based order as a one-based number: 0 gives " 01", 8 gives " 09" and 9 gives "
// 10". The list is sorted by this text, and the leading zero makes text order equal number order
// up to 99.
QString LevelGraphicsCaption(int SortOrder)
{
    return (SortOrder <= 8 ? QStringLiteral(" 0") : QStringLiteral(" ")) + QString::number(SortOrder + 1);
}

QString DisplayOrderText(TDisplayOrderType Order)
{
    switch (Order) {
    case TDisplayOrderType::dotForeground: return ResourceString("In front");
    case TDisplayOrderType::dotBackground: return ResourceString("Behind");
    default: return ResourceString("Unknown");
    }
}

// A missing file takes precedence over the lock: a locked symbol whose file is gone gives 16 + 2 =
// 18, while with its file present it gives 16 + 5 = 21. An unlocked picture with its file is plain
// 15. rowIcon depends on these numbers, so change both together.
int LevelGraphicsImage(TLevelGraphicsType Type, bool FileExists, bool Locked)
{
    const bool symbol = Type == TLevelGraphicsType::lgtSymbol || Type == TLevelGraphicsType::lgtSymbolUserDefined;
    const int base = symbol ? 16 : 15;
    if (!FileExists)
        return base + 2;
    return Locked ? base + 5 : base;
}

// ---- "Level Graphics" -----------------------------------------------------------------------

TFormLevelGraphics::TFormLevelGraphics(QWidget *Owner, std::vector<TLevel *> Marked, TLevel *Current)
    : TDialogMainBase(QStringLiteral("FormLevelGraphics"), Owner), m_marked(std::move(Marked)), m_current(Current),
      m_pd(new TProblemDomain(this))
{
    setWindowTitle(ResourceString("Level Graphics"));
    resize(620, 420);
    auto *column = new QVBoxLayout(this);
    ToolBar = new QToolBar(this);
    ToolBar->setObjectName(QStringLiteral("ToolBar1"));
    column->addWidget(ToolBar);
    // action() appends to ToolBar, so the toolbar must exist by now, and the order of these calls
    // is the order of the buttons.
    acAddGraphicsExternal = action("acAddGraphicsExternal", ResourceString("&Add  ..."), ResourceString("Open file"), &TFormLevelGraphics::addGraphicsExternal);
    acAddGraphicsExternal->setShortcut(Qt::Key_F3);
    EditDelete1 = action("EditDelete1", ResourceString("&Delete"), QString(), &TFormLevelGraphics::deleteSelected);
    EditDelete1->setShortcut(QKeySequence::Delete);
    ToolBar->addSeparator();
    acInFront = action("acInFront", ResourceString("In front"), ResourceString("Move in front of drawing"), &TFormLevelGraphics::inFront);
    acToBack = action("acToBack", ResourceString("To back"), ResourceString("Move behind drawing"), &TFormLevelGraphics::toBack);
    acMoveUp = action("acMoveUp", ResourceString("Move Up"), QString(), &TFormLevelGraphics::moveUp);
    acMoveDown = action("acMoveDown", ResourceString("Move Down"), QString(), &TFormLevelGraphics::moveDown);
    acLockUnlock = action("acLockUnlock", ResourceString("Lock/Unlock Graphics"), QString(), &TFormLevelGraphics::lockUnlock);
    ToolBar->addSeparator();
    acViewPicture = action("acViewPicture", ResourceString("View Picture"), QString(), &TFormLevelGraphics::viewPicture);
    // Built by hand, not with action(), because that helper would also put a button on the
    // toolbar. The colour field and the "Change" button trigger this action instead.
    acFrameColor = new QAction(ResourceString("Frame color"), this);
    acFrameColor->setObjectName(QStringLiteral("acFrameColor"));
    connect(acFrameColor, &QAction::triggered, this, &TFormLevelGraphics::frameColor);
    acNoFrame = new QAction(ResourceString("Off"), this);
    acNoFrame->setObjectName(QStringLiteral("acNoFrame"));
    connect(acNoFrame, &QAction::triggered, this, &TFormLevelGraphics::noFrame);
    acPreview = new QAction(ResourceString("Preview"), this);
    acPreview->setObjectName(QStringLiteral("acPreview"));
    EditSelectAll1 = new QAction(ResourceString("Select &All"), this);
    EditSelectAll1->setObjectName(QStringLiteral("EditSelectAll1"));
    EditSelectAll1->setShortcut(QKeySequence::SelectAll);
    connect(EditSelectAll1, &QAction::triggered, this, &TFormLevelGraphics::selectAll);
    acExit = new QAction(ResourceString("Exit"), this);
    acExit->setObjectName(QStringLiteral("acExit"));
    acExit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    connect(acExit, &QAction::triggered, this, &QDialog::accept);
    // Qt honours an action's shortcut only when the action belongs to a widget; these two are on
    // neither the toolbar nor the list, so they are attached to the window.
    addActions({EditSelectAll1, acExit});

    auto *body = new QHBoxLayout;
    lvDrawings = new QTreeWidget(this);
    lvDrawings->setObjectName(QStringLiteral("lvDrawings"));
    lvDrawings->setRootIsDecorated(false);
    lvDrawings->setHeaderLabels({ResourceString("Active"), ResourceString("Display"), ResourceString("File Name")});
    // Wide enough for the tick, the picture and " 10".
    lvDrawings->setColumnWidth(0, 84);
    lvDrawings->setColumnWidth(1, 60);
    lvDrawings->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Stops the texts from being edited in place; the tick box still reacts, since Qt handles
    // check state apart from the edit triggers.
    lvDrawings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With this policy Qt builds the context menu from the actions added to the list on the next
    // line.
    lvDrawings->setContextMenuPolicy(Qt::ActionsContextMenu);
    lvDrawings->addActions({acAddGraphicsExternal, EditDelete1, acInFront, acToBack, acMoveUp, acMoveDown, acLockUnlock, acViewPicture});
    body->addWidget(lvDrawings, 1);

    auto *side = new QVBoxLayout;
    auto *picture = new QGroupBox(ResourceString("Picture"), this);
    auto *pictureLayout = new QVBoxLayout(picture);
    auto *pictureTop = new QHBoxLayout;
    sbViewPicture = new QToolButton(picture);
    sbViewPicture->setObjectName(QStringLiteral("sbViewPicture"));
    sbViewPicture->setText(ResourceString("View"));
    sbViewPicture->setToolTip(ResourceString("View selected picture in full size."));
    // Off until ShowSelectedProps finds a selected graphic whose file exists.
    sbViewPicture->setEnabled(false);
    connect(sbViewPicture, &QToolButton::clicked, this, &TFormLevelGraphics::viewPicture);
    cbPreview = new QCheckBox(ResourceString("Preview"), picture);
    cbPreview->setObjectName(QStringLiteral("cbPreview"));
    cbPreview->setEnabled(false);
    connect(cbPreview, &QCheckBox::toggled, this, &TFormLevelGraphics::preview);
    pictureTop->addWidget(sbViewPicture);
    pictureTop->addWidget(cbPreview);
    pictureLayout->addLayout(pictureTop);
    Preview_Image = new QLabel(picture);
    Preview_Image->setObjectName(QStringLiteral("Preview_Image"));
    Preview_Image->setFixedSize(160, 120);
    Preview_Image->setAlignment(Qt::AlignCenter);
    Preview_Image->setCursor(Qt::PointingHandCursor);
    Preview_Image->installEventFilter(this);
    pictureLayout->addWidget(Preview_Image);
    side->addWidget(picture);

    auto *frame = new QGroupBox(ResourceString("Frame"), this);
    auto *frameLayout = new QGridLayout(frame);
    frameLayout->addWidget(new QLabel(ResourceString("Frame color"), frame), 0, 0);
    pnColor = new QPushButton(frame);
    pnColor->setObjectName(QStringLiteral("pnColor"));
    pnColor->setFixedSize(40, 20);
    showColour(*pnColor, 0);
    connect(pnColor, &QPushButton::clicked, acFrameColor, &QAction::trigger);
    frameLayout->addWidget(pnColor, 0, 1);
    btnFrameColor = new QPushButton(ResourceString("Change"), frame);
    btnFrameColor->setObjectName(QStringLiteral("btnFrameColor"));
    connect(btnFrameColor, &QPushButton::clicked, acFrameColor, &QAction::trigger);
    frameLayout->addWidget(btnFrameColor, 0, 2);
    frameLayout->addWidget(new QLabel(ResourceString("Frame width"), frame), 1, 0);
    edtFrameWidth = new QLineEdit(QStringLiteral("1"), frame);
    edtFrameWidth->setObjectName(QStringLiteral("edtFrameWidth"));
    // Display field only; the width is changed with the spin box next to it, whose handler copies
    // the value here.
    edtFrameWidth->setReadOnly(true);
    edtFrameWidth->setFixedWidth(40);
    frameLayout->addWidget(edtFrameWidth, 1, 1);
    udFrameWidth = new QSpinBox(frame);
    udFrameWidth->setObjectName(QStringLiteral("udFrameWidth"));
    udFrameWidth->setRange(0, 100);
    // Fires for the user's changes and also when code sets the value, hence the m_busy test:
    // without it, selecting another row would write the shown width back as an edit. UpdateActions
    // comes last because the "Off" action depends on the text just set.
    connect(udFrameWidth, &QSpinBox::valueChanged, this, [this](int Value) {
        if (m_busy)
            return;
        edtFrameWidth->setText(QString::number(Value));
        edit([Value](TLevelGraphics &G) { G.SetFrameWidth(Value); });
        UpdateActions();
    });
    frameLayout->addWidget(udFrameWidth, 1, 2);
    btNoFrame = new QPushButton(ResourceString("Off"), frame);
    btNoFrame->setObjectName(QStringLiteral("btNoFrame"));
    connect(btNoFrame, &QPushButton::clicked, acNoFrame, &QAction::trigger);
    frameLayout->addWidget(btNoFrame, 2, 1);
    side->addWidget(frame);
    side->addStretch();
    body->addLayout(side);
    column->addLayout(body, 1);

    connect(lvDrawings, &QTreeWidget::itemChanged, this, &TFormLevelGraphics::rowChanged);
    connect(lvDrawings, &QTreeWidget::itemSelectionChanged, this, &TFormLevelGraphics::selectionChanged);

    m_observer = new shell::TObserver(this);
    m_observer->SetPDClassName(QStringLiteral("TLevelGraphics"));
    m_observer->SetAssociateControl(lvDrawings);
    // Hands over the graphics of all selected rows, unlike SelectedGraphic, which yields just the
    // current one.
    m_observer->OnGetSelected = [this](QObject *, std::vector<TObject *> &List) {
        for (QTreeWidgetItem *row : lvDrawings->selectedItems())
            List.push_back(static_cast<TLevelGraphics *>(row->data(0, Qt::UserRole).value<void *>()));
    };
    m_observer->OnGetOwner = [this]() -> TObject * { return m_current; };
    // Keeps the list in step with changes reported for a graphic. Objects of other types are
    // ignored, and so is anything reported while the form itself is filling widgets. A graphic
    // without a row still leads to a redraw request.
    m_observer->OnUpdate = [this](QObject *, TObject *Object, QObject *, TUpdateType Kind) {
        auto *graphic = dynamic_cast<TLevelGraphics *>(Object);
        if (!graphic || m_busy)
            return;
        QTreeWidgetItem *row = RowOf(graphic);
        if (Kind == TUpdateType::utDelete) {
            // Deleting a QTreeWidgetItem also takes it out of its tree, and a null row, for a
            // graphic that is not listed, is harmless here.
            delete row;
        } else if (row) {
            fillRow(row, *graphic);
        }
        if (OnChanged)
            OnChanged(false);
    };
    UpdateActions();
}

TFormLevelGraphics::~TFormLevelGraphics() = default;

// Creates a toolbar action that runs a member function. With an empty Hint the tool tip is left
// alone, and Qt then derives one from the caption.
QAction *TFormLevelGraphics::action(const char *Name, const QString &Caption, const QString &Hint, void (TFormLevelGraphics::*Run)())
{
    auto *a = ToolBar->addAction(Caption);
    a->setObjectName(QLatin1String(Name));
    if (!Hint.isEmpty())
        a->setToolTip(Hint);
    connect(a, &QAction::triggered, this, Run);
    return a;
}

void TFormLevelGraphics::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    // The list is loaded on the first show only; showing the window again keeps rows and selection
    // as they were.
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    {
        // The inner block limits the busy cursor to the loading itself.
        TBusyCursor busy;
        lvDrawings->setEnabled(false);
        LoadGraphics();
        lvDrawings->setEnabled(true);
    }
    // Selecting a row normally triggers selectionChanged, but an empty list gives no such signal;
    // the two calls below make sure the fields and actions are set in that case too.
    if (QTreeWidgetItem *first = lvDrawings->topLevelItem(0))
        lvDrawings->setCurrentItem(first);
    ShowSelectedProps();
    UpdateActions();
}

// Rebuilds a row entirely from its graphic, for new rows as well as changed ones. Setting texts
// and tick emits itemChanged, which rowChanged would take for a click, so m_busy is raised
// meanwhile. The old value is put back instead of false because LoadGraphics calls this with the
// flag already set.
void TFormLevelGraphics::fillRow(QTreeWidgetItem *Row, TLevelGraphics &Graphic)
{
    const bool was = m_busy;
    m_busy = true;
    // The row does not own the graphic. The address is stored as void* from a TLevelGraphics*, so
    // readers must ask for void* and cast back to that same type.
    Row->setData(0, Qt::UserRole, QVariant::fromValue<void *>(&Graphic));
    Row->setText(0, LevelGraphicsCaption(Graphic.GetSortOrder()));
    Row->setText(1, DisplayOrderText(Graphic.GetDisplayOrderType()));
    Row->setText(2, Graphic.GetFileName());
    Row->setFlags(Row->flags() | Qt::ItemIsUserCheckable);
    Row->setCheckState(0, Graphic.GetVisible() ? Qt::Checked : Qt::Unchecked);
    const int image = LevelGraphicsImage(Graphic.GetGraphicsType(), QFileInfo::exists(Graphic.GetFileName()), Graphic.GetLocked());
    Row->setData(0, ImageRole, image);
    Row->setIcon(0, rowIcon(image));
    m_busy = was;
}

// Throws all rows away and lists the graphics of every marked level anew, so row pointers and the
// selection from before are lost. Null levels and levels without a list are skipped.
void TFormLevelGraphics::LoadGraphics()
{
    const bool was = m_busy;
    m_busy = true;
    lvDrawings->clear();
    for (TLevel *level : m_marked) {
        TLevelGraphicsList *list = level ? level->GetLevelGraphicsList() : nullptr;
        for (int i = 0; list && i < list->GetCount(); ++i) {
            fillRow(new QTreeWidgetItem(lvDrawings), *list->GetItems(i));
            if (OnChanged)
                OnChanged(false);
        }
    }
    // A fresh load counts as unchanged, which is why addGraphicsExternal calls changed() after
    // loading and not before.
    m_changed = false;
    // Of the marked levels, just the last one is renumbered here; the rows must already exist,
    // because their captions are refilled as well.
    if (!m_marked.empty())
        resortCurrent(m_marked.back());
    // Sorts by the caption text of column 0, so graphics of several levels are mixed: the ones
    // numbered " 01" of each level come first, then those numbered " 02".
    lvDrawings->sortItems(0, Qt::AscendingOrder);
    m_busy = was;
}

// Closes gaps and duplicates in the sort order by setting each graphic's order to its position in
// the sorted list: 0, 2, 5 becomes 0, 1, 2, shown as " 01", " 02", " 03".
void TFormLevelGraphics::resortCurrent(TLevel *Level)
{
    TLevelGraphicsList *list = Level ? Level->GetLevelGraphicsList() : nullptr;
    if (!list)
        return;
    resort(*list);
    // An order that already fits is not set again, so graphics in the right place are left
    // untouched.
    for (int i = 0; i < list->GetCount(); ++i)
        if (list->GetItems(i)->GetSortOrder() != i)
            list->GetItems(i)->SetSortOrder(std::int16_t(i));
    // A second pass after all numbers are final, so that the captions show the new order. Graphics
    // without a row are passed over.
    for (int i = 0; i < list->GetCount(); ++i)
        if (QTreeWidgetItem *row = RowOf(list->GetItems(i)))
            fillRow(row, *list->GetItems(i));
}

// The current row counts only while it is also selected, since Qt keeps a current row after it has
// been deselected. With several rows selected this is still a single graphic, so the commands
// built on it change one graphic, whereas deleting covers the whole selection.
TLevelGraphics *TFormLevelGraphics::SelectedGraphic() const
{
    QTreeWidgetItem *row = lvDrawings->currentItem();
    if (!row || !row->isSelected())
        return nullptr;
    return static_cast<TLevelGraphics *>(row->data(0, Qt::UserRole).value<void *>());
}

// Compares addresses and never looks into the graphic, so it can also be asked about an object
// that is being deleted. Gives null when the graphic has no row.
QTreeWidgetItem *TFormLevelGraphics::RowOf(const TLevelGraphics *Graphic) const
{
    for (int i = 0; i < lvDrawings->topLevelItemCount(); ++i)
        if (lvDrawings->topLevelItem(i)->data(0, Qt::UserRole).value<void *>() == Graphic)
            return lvDrawings->topLevelItem(i);
    return nullptr;
}

// Copies the selected graphic's frame into the fields, or black and width 1 when there is none.
// Viewing and preview need the file on disk, so they are enabled by its existence and not just by
// the selection.
void TFormLevelGraphics::ShowSelectedProps()
{
    TLevelGraphics *g = SelectedGraphic();
    const bool exists = g && QFileInfo::exists(g->GetFileName());
    sbViewPicture->setEnabled(exists);
    cbPreview->setEnabled(exists);
    const bool was = m_busy;
    // udFrameWidth->setValue would otherwise run the spin box handler and edit the graphic that
    // was merely selected.
    m_busy = true;
    showColour(*pnColor, g ? g->GetFrameColor() : 0);
    edtFrameWidth->setText(QString::number(g ? g->GetFrameWidth() : 1));
    udFrameWidth->setValue(g ? g->GetFrameWidth() : 1);
    m_busy = was;
}

// Derives which commands are possible from the selection and from the text in edtFrameWidth, so
// ShowSelectedProps has to run first when the selection changes. The right to write is not
// considered here.
void TFormLevelGraphics::UpdateActions()
{
    TLevelGraphics *g = SelectedGraphic();
    const bool row = !lvDrawings->selectedItems().isEmpty();
    EditDelete1->setEnabled(row);
    // The two order commands exclude each other: a graphic behind the drawing can only go in front
    // and the reverse. With any other order value both are off.
    acInFront->setEnabled(g && g->GetDisplayOrderType() == TDisplayOrderType::dotBackground);
    acToBack->setEnabled(g && g->GetDisplayOrderType() == TDisplayOrderType::dotForeground);
    acMoveUp->setEnabled(g && g->SortOrderCanMoveUp());
    acMoveDown->setEnabled(g && g->SortOrderCanMoveDown());
    for (QAction *a : {acLockUnlock, acFrameColor, acViewPicture, acPreview})
        a->setEnabled(g);
    acNoFrame->setEnabled(row && edtFrameWidth->text() != QLatin1String("0"));
    // The side buttons merely trigger the actions and do not follow their enabled state by
    // themselves, so it is copied over by hand.
    btnFrameColor->setEnabled(acFrameColor->isEnabled());
    pnColor->setEnabled(acFrameColor->isEnabled());
    btNoFrame->setEnabled(acNoFrame->isEnabled());
    udFrameWidth->setEnabled(g);
}

void TFormLevelGraphics::changed()
{
    m_changed = true;
    if (OnChanged)
        OnChanged(false);
}

// Common path for changing the selected graphic: test selection and right, run Work, refill the
// row, report the change. False means Work did not run, which lets noFrame leave its fields alone.
bool TFormLevelGraphics::edit(const std::function<void(TLevelGraphics &)> &Work)
{
    TLevelGraphics *g = SelectedGraphic();
    if (!g || !levelDataWritable())
        return false;
    Work(*g);
    if (QTreeWidgetItem *row = RowOf(g))
        fillRow(row, *g);
    changed();
    return true;
}

void TFormLevelGraphics::rowChanged(QTreeWidgetItem *Row, int Column)
{
    // Just column 0 has a tick box.
    if (m_busy || Column != 0)
        return;
    auto *g = static_cast<TLevelGraphics *>(Row->data(0, Qt::UserRole).value<void *>());
    const bool ticked = Row->checkState(0) == Qt::Checked;
    // itemChanged reports any change of the cell, not just the tick, so a tick that already
    // matches the graphic is no user action.
    if (!g || ticked == g->GetVisible())
        return;
    if (!levelDataWritable()) {
        // Without the right to write, the row is refilled from the graphic, which puts the tick
        // back to where it was.
        fillRow(Row, *g);
        return;
    }
    TBusyCursor busy;
    // Does not go through edit(), because the tick box clicked may belong to a row other than the
    // selected one.
    g->SetVisible(ticked);
    changed();
}

// The order matters: ShowSelectedProps decides whether the preview box is enabled and sets the
// width text, updatePreview reads the first and UpdateActions the second.
void TFormLevelGraphics::selectionChanged()
{
    if (m_busy)
        return;
    ShowSelectedProps();
    updatePreview();
    UpdateActions();
}

void TFormLevelGraphics::updatePreview()
{
    TLevelGraphics *g = SelectedGraphic();
    if (cbPreview->isEnabled() && cbPreview->isChecked() && g && QFileInfo::exists(g->GetFileName())) {
        QImage image(g->GetFileName());
        // Only a picture larger than the box is shrunk; a small one keeps its size.
        if (image.width() > Preview_Image->width() || image.height() > Preview_Image->height())
            image = image.scaled(Preview_Image->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Scaling keeps the proportions: a 400 x 100 picture in the 160 x 120 box becomes 160 x
        // 40. A file that cannot be read as a picture gives an empty image, which has size 0, is
        // not scaled and leaves the box blank.
        Preview_Image->setPixmap(QPixmap::fromImage(image));
    } else {
        Preview_Image->clear();
    }
}

// Adds a picture to the current level, which need not be among the marked ones. The picture starts
// unscaled at offset 0, visible, unlocked, behind the drawing and without a frame.
void TFormLevelGraphics::addGraphicsExternal()
{
    if (!m_current || !levelDataWritable())
        return;
    QString file;
    if (ChoosePicture) {
        file = ChoosePicture();
    } else {
        QStringList patterns;
        // Builds the dialog's filter from the formats Qt can read at run time, as in "*.bmp
        // *.png".
        for (const QByteArray &format : QImageReader::supportedImageFormats())
            patterns << QStringLiteral("*.") + QString::fromLatin1(format);
        file = QFileDialog::getOpenFileName(this, ResourceString("Open file"), QString(),
                                            ResourceString("Pictures") + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QStringLiteral(")"));
    }
    // An empty name means that the choice was cancelled; nothing has been added to the list yet.
    if (file.isEmpty())
        return;
    TLevelGraphicsList *list = m_current->GetLevelGraphicsList();
    auto *g = static_cast<TLevelGraphics *>(list->Add());
    // The setters up to EndUpdate are bracketed as one update of the new graphic.
    g->BeginUpdate();
    g->SetGraphicsType(TLevelGraphicsType::lgtPicture);
    g->SetFileName(file);
    g->SetOffsetX(0);
    g->SetOffsetY(0);
    g->SetScaleX(1);
    g->SetScaleY(1);
    g->SetVisible(true);
    g->SetLocked(false);
    g->SetDisplayOrderType(TDisplayOrderType::dotBackground);
    g->SetFrameColor(0);
    g->SetFrameWidth(0);
    g->SetAlignment(TCAD_Placement::plNoAlignment);
    g->SetLayer(0);
    // The graphic is already in the list, so the count includes it: with three graphics before,
    // the count is 4 and the order 3, shown as " 04", which places it last.
    g->SetSortOrder(std::int16_t(list->GetCount() - 1));
    g->EndUpdate();
    if (OnTransparentRooms)
        OnTransparentRooms();
    resort(*list);
    // Rebuilds all rows, so the new row can be looked up only afterwards. If the current level is
    // not marked, there is no such row and the selection stays empty.
    LoadGraphics();
    if (QTreeWidgetItem *row = RowOf(g))
        lvDrawings->setCurrentItem(row);
    changed();
}

void TFormLevelGraphics::deleteSelected()
{
    if (lvDrawings->selectedItems().isEmpty() || !levelDataWritable())
        return;
    TBusyCursor busy;
    lvDrawings->setFocus();
    // The user's delete setting decides whether noQuestion is passed as true; without an active
    // user or settings it is false.
    const TUser *user = TUserList::GetActiveUser();
    const bool noQuestion = user && user->GetSettings() && user->GetSettings()->GetAcceptDelete();
    // Rows are not removed here: they go when the observer reports each deleted graphic with
    // utDelete.
    m_pd->DeleteSelected(noQuestion, lvDrawings);
    m_changed = true;
    if (OnChanged)
        OnChanged(false);
    UpdateActions();
}

// Tests the order again, so that a graphic already in front is not written and reported as
// changed. UpdateActions then swaps which of the two order actions is enabled.
void TFormLevelGraphics::inFront()
{
    TLevelGraphics *g = SelectedGraphic();
    if (g && g->GetDisplayOrderType() == TDisplayOrderType::dotBackground)
        edit([](TLevelGraphics &G) { G.SetDisplayOrderType(TDisplayOrderType::dotForeground); });
    UpdateActions();
}

void TFormLevelGraphics::toBack()
{
    TLevelGraphics *g = SelectedGraphic();
    if (g && g->GetDisplayOrderType() == TDisplayOrderType::dotForeground)
        edit([](TLevelGraphics &G) { G.SetDisplayOrderType(TDisplayOrderType::dotBackground); });
    UpdateActions();
}

void TFormLevelGraphics::moveUp() { move(true); }
void TFormLevelGraphics::moveDown() { move(false); }

// Both directions share this path. Nothing is refreshed or reported when the graphic cannot move
// that way or the move itself returns false.
void TFormLevelGraphics::move(bool Up)
{
    TLevelGraphics *g = SelectedGraphic();
    if (!g || !levelDataWritable() || !(Up ? g->SortOrderCanMoveUp() : g->SortOrderCanMoveDown()))
        return;
    if (!(Up ? g->SortOrderMoveUp() : g->SortOrderMoveDown()))
        return;
    if (auto *list = dynamic_cast<TLevelGraphicsList *>(g->GetOwnerList()))
        resort(*list);
    // More than one graphic may carry a new number after a move, so all captions are refilled.
    // This has to come before sortItems, which compares those captions. Going by index works
    // because the tree does not sort by itself while rows change.
    for (int i = 0; i < lvDrawings->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = lvDrawings->topLevelItem(i);
        fillRow(row, *static_cast<TLevelGraphics *>(row->data(0, Qt::UserRole).value<void *>()));
    }
    lvDrawings->sortItems(0, Qt::AscendingOrder);
    changed();
    UpdateActions();
}

void TFormLevelGraphics::lockUnlock()
{
    // Refilling the row inside edit() also changes the icon, for example from 15 to 20 for a
    // picture being locked.
    edit([](TLevelGraphics &G) { G.SetLocked(!G.GetLocked()); });
}

void TFormLevelGraphics::frameColor()
{
    // Asked before the dialog opens, so that nobody picks a colour that could not be stored.
    if (!SelectedGraphic() || !levelDataWritable())
        return;
    QColor colour = CAD_QColor(shownColour(*pnColor));
    if (!pickColour(ChooseColor, this, colour))
        return;
    showColour(*pnColor, toColor(colour));
    edit([&](TLevelGraphics &G) { G.SetFrameColor(toColor(colour)); });
}

void TFormLevelGraphics::noFrame()
{
    if (lvDrawings->selectedItems().isEmpty() || edtFrameWidth->text() == QLatin1String("0"))
        return;
    // When the edit is refused, the fields keep the width they show.
    if (!edit([](TLevelGraphics &G) { G.SetFrameWidth(0); }))
        return;
    const bool was = m_busy;
    // The width is already stored; without the flag, setting the spin box to 0 would run its
    // handler and edit the graphic a second time.
    m_busy = true;
    edtFrameWidth->setText(QStringLiteral("0"));
    udFrameWidth->setValue(0);
    m_busy = was;
    // The width text is "0" now, which turns the "Off" action and its button off.
    UpdateActions();
}

void TFormLevelGraphics::viewPicture()
{
    TLevelGraphics *g = SelectedGraphic();
    if (!g || !QFileInfo::exists(g->GetFileName()))
        return;
    const QImage image(g->GetFileName());
    // The window lives on the stack and is gone when this method returns, so a RunPicture hook may
    // use it during the call but must not keep it.
    TPersonnelPictureForm window(image, this);
    window.setWindowTitle(QString());
    // An unreadable file gives a null image; the window then opens in its default size.
    if (!image.isNull())
        window.resize(image.size());
    if (RunPicture)
        RunPicture(window);
    else
        window.exec();
}

void TFormLevelGraphics::preview() { updatePreview(); }

void TFormLevelGraphics::selectAll()
{
    // The shortcut applies to the whole window, so the focus test keeps it from selecting rows
    // while another control is in use.
    if (lvDrawings->hasFocus())
        lvDrawings->selectAll();
}

// ---- "Level Names": the graphic's properties -------------------------------------------------

TFormLevelGraphicsProps::TFormLevelGraphicsProps(QWidget *Owner) : TDialogMainBase(QStringLiteral("FormLevelGraphicsProps"), Owner)
{
    setWindowTitle(ResourceString("Level Names"));
    auto *column = new QVBoxLayout(this);
    auto *header = new QLabel(ResourceString("Graphics properties"), this);
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    column->addWidget(header);
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(ResourceString("Frame color"), this), 0, 0);
    pnColor = new QPushButton(this);
    pnColor->setObjectName(QStringLiteral("pnColor"));
    pnColor->setFixedSize(40, 20);
    showColour(*pnColor, 0);
    grid->addWidget(pnColor, 0, 1);
    btnChange = new QPushButton(ResourceString("Change..."), this);
    btnChange->setObjectName(QStringLiteral("btnChange"));
    grid->addWidget(btnChange, 0, 2);
    grid->addWidget(new QLabel(ResourceString("Frame width"), this), 1, 0);
    edtFrameWidth = new QLineEdit(QStringLiteral("1"), this);
    edtFrameWidth->setObjectName(QStringLiteral("edtFrameWidth"));
    grid->addWidget(edtFrameWidth, 1, 1);
    udFrameWidth = new QSpinBox(this);
    udFrameWidth->setObjectName(QStringLiteral("udFrameWidth"));
    udFrameWidth->setRange(0, 100);
    // The copy goes one way, from the spin box to the text field. A number typed into the field
    // does not move the spin box, and Save reads the field.
    connect(udFrameWidth, &QSpinBox::valueChanged, this, [this](int V) { edtFrameWidth->setText(QString::number(V)); });
    grid->addWidget(udFrameWidth, 1, 2);
    btNoFrame = new QPushButton(ResourceString("Off"), this);
    btNoFrame->setObjectName(QStringLiteral("btNoFrame"));
    // Sets the text alone; the spin box keeps its number, so after 5 and "Off" it still shows 5
    // while Save stores 0.
    connect(btNoFrame, &QPushButton::clicked, this, [this] { edtFrameWidth->setText(QStringLiteral("0")); });
    grid->addWidget(btNoFrame, 1, 3);
    grid->addWidget(new QLabel(ResourceString("Visibility"), this), 2, 0);
    cbVisibleGraphics = new QCheckBox(ResourceString("Visible graphics"), this);
    cbVisibleGraphics->setObjectName(QStringLiteral("cbVisibleGraphics"));
    grid->addWidget(cbVisibleGraphics, 2, 1, 1, 3);
    grid->addWidget(new QLabel(ResourceString("Layer Location"), this), 3, 0);
    fnumLayerNo = new QSpinBox(this);
    fnumLayerNo->setObjectName(QStringLiteral("fnumLayerNo"));
    fnumLayerNo->setRange(1, 9);
    grid->addWidget(fnumLayerNo, 3, 1);
    grid->addWidget(new QLabel(ResourceString("Locked"), this), 4, 0);
    cbLockedGraphics = new QCheckBox(ResourceString("Locked graphics"), this);
    cbLockedGraphics->setObjectName(QStringLiteral("cbLockedGraphics"));
    grid->addWidget(cbLockedGraphics, 4, 1, 1, 3);
    column->addLayout(grid);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    btSave = new QPushButton(ResourceString("Save"), this);
    btSave->setObjectName(QStringLiteral("btSave"));
    btSave->setToolTip(ResourceString("Save all changes to option values."));
    BitBtnCancel = new QPushButton(ResourceString("Cancel"), this);
    BitBtnCancel->setObjectName(QStringLiteral("BitBtnCancel"));
    BitBtnCancel->setToolTip(ResourceString("Don't save changes."));
    buttons->addWidget(btSave);
    buttons->addWidget(BitBtnCancel);
    column->addLayout(buttons);
    connect(pnColor, &QPushButton::clicked, this, &TFormLevelGraphicsProps::changeColor);
    connect(btnChange, &QPushButton::clicked, this, &TFormLevelGraphicsProps::changeColor);
    // The dialog closes only after a successful Save; with an invalid width it stays open with the
    // entries intact.
    connect(btSave, &QPushButton::clicked, this, [this] {
        if (Save())
            accept();
    });
    connect(BitBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Takes the graphic to edit, without owning it, and loads its values. Null is kept too, which
// makes Save refuse, and leaves the fields as they are.
void TFormLevelGraphicsProps::SetLevelGraphics(TLevelGraphics *Graphic)
{
    m_graphic = Graphic;
    if (!Graphic)
        return;
    showColour(*pnColor, Graphic->GetFrameColor());
    // The spin box comes before the text field on purpose: it is limited to 100 and copies its
    // value into the field. For a width of 150 the field would first read "100", and the next line
    // then puts the real 150 there.
    udFrameWidth->setValue(Graphic->GetFrameWidth());
    edtFrameWidth->setText(QString::number(Graphic->GetFrameWidth()));
    cbVisibleGraphics->setChecked(Graphic->GetVisible());
    cbLockedGraphics->setChecked(Graphic->GetLocked());
    // The layer applies to symbols only; for others the field is disabled and shows 1, the lowest
    // value of its range.
    fnumLayerNo->setEnabled(Graphic->IsSymbol());
    fnumLayerNo->setValue(Graphic->IsSymbol() ? Graphic->GetLayer() : 1);
}

// Reads the graphic again on every show, so entries left over from a cancelled round are dropped
// and changes made in between are seen.
void TFormLevelGraphicsProps::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    btSave->setEnabled(systemSettingsWritable());
    SetLevelGraphics(m_graphic);
}

// Changes just the colour field; the graphic gets the colour in Save.
void TFormLevelGraphicsProps::changeColor()
{
    QColor colour = CAD_QColor(shownColour(*pnColor));
    if (pickColour(ChooseColor, this, colour))
        showColour(*pnColor, toColor(colour));
}

// Writes the fields to the graphic in one go. The width is checked before the first setter, so a
// refused entry leaves the graphic wholly unchanged.
bool TFormLevelGraphicsProps::Save()
{
    if (!m_graphic || !systemSettingsWritable())
        return false;
    bool ok = false;
    // Spaces around the number are accepted: " 12 " gives 12, while "12.5" or an empty field is
    // refused.
    const int width = edtFrameWidth->text().trimmed().toInt(&ok);
    if (!ok) {
        ShowErrorBox(ResourceString("'%1' is not a valid integer value").arg(edtFrameWidth->text()));
        return false;
    }
    m_graphic->BeginUpdate();
    m_graphic->SetFrameColor(shownColour(*pnColor));
    m_graphic->SetFrameWidth(width);
    m_graphic->SetVisible(cbVisibleGraphics->isChecked());
    m_graphic->SetLocked(cbLockedGraphics->isChecked());
    // A picture added by the list window has layer 0, which the field with its range of 1 to 9
    // shows as 1; saving that would alter the layer, so it is stored for symbols alone.
    if (m_graphic->IsSymbol())
        m_graphic->SetLayer(fnumLayerNo->value());
    m_graphic->EndUpdate();
    return true;
}

// ---- "Scale Level Graphics" -------------------------------------------------------------------

TFormScaleLevelGraphics::TFormScaleLevelGraphics(QWidget *Owner)
    : TDialogMainBase(QStringLiteral("FormScaleLevelGraphics"), Owner), m_lengthEditAs(std::make_unique<components::TZVRNumEditAs>())
{
    setWindowTitle(ResourceString("Scale Level Graphics"));
    auto *column = new QVBoxLayout(this);
    auto *header = new QLabel(ResourceString("Scale Selected Level Graphics"), this);
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    column->addWidget(header);
    column->addWidget(new QLabel(ResourceString("Please enter the \"real\" size of a part of the level graphics,\r\nand afterwards pointing it out on the screen (left/right or top/buttom)"), this));
    neLength = new components::TZVRNumEdit(this);
    neLength->setObjectName(QStringLiteral("neLength"));
    neLength->SetUseTimeUnits(false);
    neLength->SetUseLengthUnits(true);
    neLength->SetUnitDecimals(TEnterAs::eaMeters, 2);
    neLength->SetEnterAs(TEnterAs::eaMeters);
    neLength->SetMinValue(0);
    neLength->SetMaxValue(1000000.0);
    m_lengthEditAs->SetUseLengthUnits(true);
    m_lengthEditAs->SetUseTimeUnits(false);
    m_lengthEditAs->SetEnterAs(TEnterAs::eaMeters);
    // The edit gets a plain pointer to the unit helper, which stays owned by this dialog; the
    // destructor undoes this link.
    neLength->SetZVRNumEditAs(m_lengthEditAs.get());
    column->addWidget(neLength);
    cbUnitSystem = new QComboBox(this);
    cbUnitSystem->setObjectName(QStringLiteral("cbUnitSystem"));
    cbUnitSystem->addItems({ResourceString("Metric Unit System (cm/m/m2)"), ResourceString("Imperial Unit System (In/Ft/Yd/Sq Ft/Sq Yd)")});
    // Without a collector the member's initial unit system is used.
    if (ICollector *collector = TCollectorFactory::GetCollector())
        m_unitSystem = collector->GetUnitSystem() == 1 ? TUnitSystem::usImperial : TUnitSystem::usMetric;
    // Casting the enum to an index relies on its values following the order of the two entries
    // above, metric first.
    cbUnitSystem->setCurrentIndex(int(m_unitSystem));
    // Set directly because the box's signal is connected only afterwards, so choosing the initial
    // entry does not reach the helper.
    m_lengthEditAs->SetUnitSystem(m_unitSystem);
    // Only the edit's display units follow the box; the user's setting stays.
    connect(cbUnitSystem, &QComboBox::currentIndexChanged, this,
            [this](int Index) { m_lengthEditAs->SetUnitSystem(Index == 1 ? TUnitSystem::usImperial : TUnitSystem::usMetric); });
    column->addWidget(cbUnitSystem);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOK = new QPushButton(ResourceString("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(ResourceString("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    column->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    SetLengthMetres(100);
}

// The helper is a member and is destroyed before the QWidget base deletes its child widgets;
// without this line the edit would hold a dangling pointer in between.
TFormScaleLevelGraphics::~TFormScaleLevelGraphics() { neLength->SetZVRNumEditAs(nullptr); }

double TFormScaleLevelGraphics::LengthMetres() const { return neLength->GetValueMeter(); }

void TFormScaleLevelGraphics::SetLengthMetres(double Metres) { neLength->SetUnitValue(TEnterAs::eaMeters, Metres); }

// Whole hundredths of a metre, with the rest cut off: 1.239 m gives 123. The small addend makes up
// for binary rounding: 0.29 * 100 comes out just below 29 and would be cut to 28 without it.
int TFormScaleLevelGraphics::GetLengthHundredths() const { return int(std::trunc(LengthMetres() * 100.0 + 1e-7)); }

} // namespace kv
