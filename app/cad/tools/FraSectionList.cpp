/*
 * Lists the active print sections of a drawing, lets the user change their print settings, and
 * turns the selected ones into previews, paper prints or PDF files. RefillList builds the rows,
 * and each row carries a raw section pointer that the selection methods read back. A change of
 * selection fills the settings widgets, and user input there is written straight back to the
 * section, with m_updating keeping the two directions apart. Printing goes through PrepareDrawing,
 * which needs a section list added before the job is handed on. The dialogs, the report generator
 * and the main window are reached through replaceable function members, tested for being set where
 * they are called.
 */
#include "app/cad/tools/FraSectionList.h"

#include "app/cad/engine/CADGeneral.h"
#include "app/cad/engine/CADSections.h"
#include "app/cad/engine/DrawingHost.h"
#include "app/cad/engine/EngineState.h"
#include "app/cad/engine/FrmEditSection.h"
#include "app/cad/patterns/GridManagers.h"
#include "app/cad/tools/FraDrawingTools.h"
#include "app/cad/tools/FrmSectionToPDF.h"
#include "app/shell/bases/Observers.h"
#include "app/shell/bases/UserRights.h"
#include "domain/drawings/ReportDrawings.h"
#include "domain/drawings/Sections.h"
#include "domain/users/UserSettingsParts.h"
#include "persistence/collector/Collector.h"
#include "persistence/collector/ICollector.h"
#include "persistence/libraries/RpInterface.h"
#include "persistence/settings/Version.h"
#include "platform/rtl/Translate.h"

#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPropertyAnimation>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace kv {

namespace {

// Both heights are values of the panel's maximumHeight, the property that the slide animates. The
// shut height equals the panel's minimum height, so the slide can reach its end.
constexpr int kPanelOpen = 145;
constexpr int kPanelShut = 1;

// TColor keeps red in the lowest byte and blue in the third, so 0x0000FF becomes pure red and
// 0xFF0000 pure blue.
QColor qcolor(TColor C) { return QColor(C & 0xFF, (C >> 8) & 0xFF, (C >> 16) & 0xFF); }

// Reads back the pointer RefillList stored in column 0. The row does not keep the section alive,
// so the rows must be rebuilt after sections are deleted and before the result is used.
TSection *sectionOf(QTreeWidgetItem *Item) { return Item ? static_cast<TSection *>(Item->data(0, Qt::UserRole).value<void *>()) : nullptr; }

// The specific text of a job: the one object of the first filter of kinds 1 to 11 or 14.
QString specificText(TGridManager *Grid)
{
    // Exactly one object is required; a filter with two or more objects gives an empty text, as
    // does a missing grid.
    if (!Grid || !Grid->SpecificList1 || Grid->SpecificList1->size() != 1)
        return {};
    const int kind = Ord(Grid->SpecificType1);
    if (!((kind >= 1 && kind <= 11) || kind == 14))
        return {};
    TBaseObject *object = Grid->SpecificList1->front();
    // The result is the object's text, two spaces and its user ID in brackets, for example "Oak
    // (12)".
    return object ? object->GetText() + QStringLiteral("  (") + object->GetUserID() + u')' : QString();
}

} // namespace

// Draws from the outside in, and the order matters because later frames cover earlier ones. Row 0
// is left in the background colour.
QImage SectionSwatch(TColor Color, const QColor &Background)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Background);
    QPainter p(&image);
    // Frames as (left, top)-(right, bottom) with the right and bottom edges outside.
    const auto frame = [&p](int L, int T, int R, int B, const QColor &C) {
        p.setPen(C);
        p.setBrush(Qt::NoBrush);
        // With a one pixel pen, drawRect covers one pixel more than the given width and height,
        // hence the -1. The frame 0, 1, 15, 15 thus covers columns 0 to 14 and rows 1 to 14.
        p.drawRect(L, T, R - L - 1, B - T - 1);
    };
    // The grey frame is a shadow: the next two frames cover its left and top edges, so that only
    // column 15 and row 15 stay visible.
    frame(1, 2, 16, 16, Qt::lightGray);
    frame(0, 1, 15, 15, qcolor(Color));
    frame(1, 2, 14, 14, qcolor(Color));
    frame(2, 3, 13, 13, qcolor(CAD_LightenColor(Color, 50)));
    // A QRect made from two points includes both corners, so this fills columns 3 to 11 and rows 4
    // to 11, just inside the last frame.
    p.fillRect(QRect(QPoint(3, 4), QPoint(11, 11)), qcolor(CAD_LightenColor(Color, 90)));
    return image;
}

// Accepts both kinds of separator, also mixed: "D:\data\north/" first loses its last character and
// then gives "north". A location without separators is returned whole, and one made only of
// separators gives an empty name.
QString DatabaseNameOf(const QString &Location)
{
    QString name = Location;
    while (name.endsWith(u'\\') || name.endsWith(u'/'))
        name.chop(1);
    // lastIndexOf gives -1 for a separator that does not occur, so the larger value is the last
    // separator of either kind, or -1 if there is none.
    const int cut = std::max(name.lastIndexOf(u'\\'), name.lastIndexOf(u'/'));
    return cut >= 0 ? name.mid(cut + 1) : name;
}

// Sets the default functions first, then builds the widgets, and connects most of the signals
// last, so that setting up ranges and values does not call handlers that need widgets not created
// yet.
TFrameSectionList::TFrameSectionList(QWidget *Parent) : QFrame(Parent)
{
    setObjectName(QStringLiteral("FrameSectionList"));
    // The tool window sets the width; the page's toolbar and panel must not widen it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    MakePicture = [](TSection *Section, TPagePicture &Picture) { CAD_MakeSectionPicture(Section, Picture); };
    Print = [](bool Preview, report::TDrawing *Job) { return TRpInterface::GetReference().Print(Preview, Job, false); };
    PrintToFile = [](report::TDrawing *Job) { return TRpInterface::GetReference().PrintToFile(Job); };
    OpenFile = [](const QString &Path) { QDesktopServices::openUrl(QUrl::fromLocalFile(Path)); };
    // The raw dialog result is passed on because PrintMarked has to tell "make" from "make and
    // show". The path is composed while the dialog still exists, and a file name stored in the
    // section takes precedence over it.
    RunPDFDialog = [this](TSectionList *List, TSection *Section, report::TDrawing *Job, QString &Path) {
        TFormSectiontoPDF dialog(this);
        dialog.SetList(List);
        dialog.SetNewMode(false);
        dialog.SetObject(Section);
        dialog.SetDrawing(Job);
        const int result = dialog.exec();
        Path = dialog.ComposeFilePath();
        if (Section && !Section->GetFileName().isEmpty())
            Path = Section->GetFileName();
        return result;
    };
    // A new section starts with a random colour, while an existing one is loaded into the dialog.
    // Name is filled on cancel too, so callers must go by the return value.
    RunSectionDialog = [this](TSectionList *List, TSection *Section, bool New, QString &Name) {
        TFormEditSection dialog(this);
        dialog.SetList(List);
        dialog.SetNewMode(New);
        if (New)
            dialog.SetRandomColor();
        else
            dialog.SetObject(Section);
        const bool ok = dialog.exec() == QDialog::Accepted;
        Name = dialog.edtName->text().trimmed();
        return ok;
    };

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("tbSections"));
    // Creates an action that is both a toolbar button and an action of the frame. A null hint
    // leaves the default tooltip, and an empty key leaves the action without a shortcut.
    const auto action = [this, bar](const char *Name, const char *Caption, const char *Hint, const QKeySequence &Key) {
        auto *a = new QAction(ResourceString(Caption), this);
        a->setObjectName(QString::fromLatin1(Name));
        if (Hint)
            a->setToolTip(ResourceString(Hint));
        if (!Key.isEmpty()) {
            a->setShortcut(Key);
            // Limits keys such as Insert and Delete to the time when the focus is in this frame or
            // one of its children, so they stay free for other parts of the window.
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
        bar->addAction(a);
        addAction(a);
        return a;
    };
    acNew = action("acNew", KV_TR_NOOP("New"), KV_TR_NOOP("New Section"), QKeySequence(Qt::Key_Insert));
    acEdit = action("acEdit", KV_TR_NOOP("Edit"), KV_TR_NOOP("Edit Section"), QKeySequence(Qt::Key_F2));
    acDelete = action("acDelete", KV_TR_NOOP("Delete"), KV_TR_NOOP("Delete Section"), QKeySequence(Qt::Key_Delete));
    acFindRooms = action("acFindRooms", KV_TR_NOOP("Find Marked Section Associated Rooms"), nullptr, {});
    acPDF = action("acPDF", KV_TR_NOOP("PDF"), KV_TR_NOOP("Make PDF (Printable Document File) Of Drawings"), {});
    acPrint = action("acPrint", KV_TR_NOOP("&Print ..."), KV_TR_NOOP("Prints drawings"), QKeySequence(Qt::CTRL | Qt::Key_P));
    acPreview = action("acPreview", KV_TR_NOOP("Print Pre&view ..."), KV_TR_NOOP("Opens the Print Preview window"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    acViewPrintSections = action("acViewPrintSections", KV_TR_NOOP("View Printsections (On/Off)"), nullptr, {});
    acViewPrintSections->setCheckable(true);
    // The dock of the tool window, as on the Grid page.
    auto *dockMenu = new QMenu(ResourceString("Dock"), this);
    const auto dockItem = [dockMenu](const char *Name, const char *Caption, bool Checkable) {
        QAction *a = dockMenu->addAction(ResourceString(Caption));
        a->setObjectName(QString::fromLatin1(Name));
        a->setCheckable(Checkable);
        return a;
    };
    acDockRight = dockItem("acDockRight", KV_TR_NOOP("Dock Right Of Drawing"), true);
    acDockLeft = dockItem("acDockLeft", KV_TR_NOOP("Dock Left Of Drawing"), true);
    acDockTree = dockItem("acDockTree", KV_TR_NOOP("Dock Beside Main Tree"), true);
    dockMenu->addSeparator();
    acDockAgain = dockItem("acDockAgain", KV_TR_NOOP("Dock again"), false);
    // The check marks are read from the host whenever the menu opens, since the dock can change
    // without this page being told.
    connect(dockMenu, &QMenu::aboutToShow, this, &TFrameSectionList::showDockStates);
    connect(acDockRight, &QAction::triggered, this, [this] { dock(0); });
    connect(acDockLeft, &QAction::triggered, this, [this] { dock(1); });
    connect(acDockTree, &QAction::triggered, this, [this] { dock(2); });
    // Docking again leaves the stored position alone; the other three entries set a position first
    // and then redock.
    connect(acDockAgain, &QAction::triggered, this, [this] {
        if (OnRedock)
            OnRedock();
    });
    QAction *dockEntry = dockMenu->menuAction();
    dockEntry->setObjectName(QStringLiteral("miDock"));
    bar->addAction(dockEntry);
    // The parents are searched when the function is called, not now, so the page may be placed in
    // its tool window later. Without such a parent the call does nothing.
    OnRedock = [this] {
        for (QWidget *w = parentWidget(); w; w = w->parentWidget())
            if (auto *tools = qobject_cast<TFrameDrawingTools *>(w)) {
                tools->Redock();
                return;
            }
    };
    layout->addWidget(bar);

    ListView = new QTreeWidget(this);
    ListView->setObjectName(QStringLiteral("ListView"));
    ListView->setRootIsDecorated(false);
    ListView->setHeaderLabels({ResourceString("Color"), ResourceString("Name"), ResourceString("Scale")});
    ListView->setColumnWidth(0, 38);
    ListView->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    ListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(ListView, 1);
    // A click on a column header sorts the rows by it; the list itself keeps its order.
    ListView->header()->setSectionsClickable(true);
    // The first click on a column sorts ascending, a second click on the same column descending, a
    // third ascending again. Sorting happens once per click; RefillList adds the rows in the order
    // of the section list again.
    connect(ListView->header(), &QHeaderView::sectionClicked, this, [this](int Column) {
        const bool again = m_sortColumn == Column && m_sortOrder == Qt::AscendingOrder;
        const Qt::SortOrder order = again ? Qt::DescendingOrder : Qt::AscendingOrder;
        m_sortColumn = Column;
        m_sortOrder = order;
        ListView->sortItems(Column, order);
    });

    btnPanel = new QToolButton(this);
    btnPanel->setObjectName(QStringLiteral("btnPanel"));
    btnPanel->setText(ResourceString("Settings"));
    btnPanel->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(btnPanel);
    pnSettings = new QFrame(this);
    pnSettings->setObjectName(QStringLiteral("pnSettings"));
    pnSettings->setMaximumHeight(kPanelOpen);
    pnSettings->setMinimumHeight(kPanelShut);
    auto *grid = new QGridLayout(pnSettings);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->addWidget(new QLabel(ResourceString("Position:"), pnSettings), 0, 0);
    auto *paper = new QFrame(pnSettings);
    paper->setFrameShape(QFrame::Box);
    auto *paperGrid = new QGridLayout(paper);
    paperGrid->setContentsMargins(2, 2, 2, 2);
    // Uses clicked, which only user action emits. When showSelected sets the boxes from a section,
    // positionClicked is therefore not called.
    const auto position = [this, paper, paperGrid](const char *Name, const char *Hint, int Row, int Column) {
        auto *b = new QCheckBox(paper);
        b->setObjectName(QString::fromLatin1(Name));
        b->setToolTip(ResourceString(Hint));
        paperGrid->addWidget(b, Row, Column);
        connect(b, &QCheckBox::clicked, this, [this, b] { positionClicked(b); });
        return b;
    };
    // The boxes stand around the rim of a 3 by 3 grid with an empty centre. Their placement values
    // come from positionBoxes, not from the grid cell, the creation order or the key in the hint.
    cbLeftTop = position("cbLeftTop", KV_TR_NOOP("Press Ctrl+1 to enable or disable object"), 0, 0);
    cbLeftMiddle = position("cbLeftMiddle", KV_TR_NOOP("Press Ctrl+4 to enable or disable object"), 1, 0);
    cbLeftBottom = position("cbLeftBottom", KV_TR_NOOP("Press Ctrl+6 to enable or disable object"), 2, 0);
    cbRightTop = position("cbRightTop", KV_TR_NOOP("Press Ctrl+3 to enable or disable object"), 0, 2);
    cbRightMiddle = position("cbRightMiddle", KV_TR_NOOP("Press Ctrl+5 to enable or disable object"), 1, 2);
    cbRightBottom = position("cbRightBottom", KV_TR_NOOP("Press Ctrl+8 to enable or disable object"), 2, 2);
    cbTopMiddle = position("cbTopMiddle", KV_TR_NOOP("Press Ctrl+2 to enable or disable object"), 0, 1);
    cbBottomMiddle = position("cbBottomMiddle", KV_TR_NOOP("Press Ctrl+7 to enable or disable object"), 2, 1);
    grid->addWidget(paper, 1, 0, 3, 1);
    grid->addWidget(new QLabel(ResourceString("Column(s):"), pnSettings), 0, 1);
    seColumns = new QSpinBox(pnSettings);
    seColumns->setObjectName(QStringLiteral("seColumns"));
    seColumns->setRange(1, 10);
    grid->addWidget(seColumns, 0, 2);
    auto *columnRow = new QHBoxLayout;
    // Shortcuts for 1 to 6 columns; larger values are set in the spin box. A click only changes
    // the spin box, whose valueChanged handler then stores the setting, so there is one path for
    // both controls.
    for (int i = 1; i <= 6; ++i) {
        auto *b = new QToolButton(pnSettings);
        b->setObjectName(QStringLiteral("btnColumns%1").arg(i));
        b->setText(QString::number(i));
        b->setCheckable(true);
        b->setAutoExclusive(true);
        connect(b, &QToolButton::clicked, this, [this, i] { seColumns->setValue(i); });
        columnRow->addWidget(b);
        // The button for value n must stay at index n - 1, as the spin box handler looks it up
        // that way.
        ColumnButtons.push_back(b);
    }
    grid->addLayout(columnRow, 1, 1, 1, 2);
    grid->addWidget(new QLabel(ResourceString("Drawing name:"), pnSettings), 2, 1);
    edtName = new QLineEdit(pnSettings);
    edtName->setObjectName(QStringLiteral("edtName"));
    grid->addWidget(edtName, 2, 2);
    grid->addWidget(new QLabel(ResourceString("Show info:"), pnSettings), 3, 1);
    auto *infoRow = new QHBoxLayout;
    cbAmount = new QCheckBox(ResourceString("Amount"), pnSettings);
    cbAmount->setObjectName(QStringLiteral("cbAmount"));
    cbArea = new QCheckBox(ResourceString("Area"), pnSettings);
    cbArea->setObjectName(QStringLiteral("cbArea"));
    infoRow->addWidget(cbAmount);
    infoRow->addWidget(cbArea);
    grid->addLayout(infoRow, 3, 2);
    layout->addWidget(pnSettings);
    m_slide = new QPropertyAnimation(pnSettings, "maximumHeight", this);
    // The division is done in integers: 144 / 5 gives 28 steps, and 28 * 10 gives 280 ms.
    m_slide->setDuration((kPanelOpen - kPanelShut) / 5 * 10); // 5 pixels per 10 ms

    connect(ListView, &QTreeWidget::itemSelectionChanged, this, [this] {
        showSelected();
        updateActions();
    });
    connect(ListView, &QTreeWidget::itemDoubleClicked, this, [this] { editSection(false); });
    // This also runs when showSelected sets the value. The matching button is then still checked,
    // while settingChanged returns early because m_updating is set.
    connect(seColumns, &QSpinBox::valueChanged, this, [this](int Value) {
        if (Value >= 1 && Value <= 6)
            ColumnButtons[Value - 1]->setChecked(true);
        settingChanged();
    });
    connect(cbAmount, &QCheckBox::clicked, this, &TFrameSectionList::settingChanged);
    connect(cbArea, &QCheckBox::clicked, this, &TFrameSectionList::settingChanged);
    // textEdited reports typing only, not setText. If the field is cleared, the section gets back
    // the name it had when it was shown: clearing "Wall A" leaves the field empty and the section
    // named "Wall A". The row keeps its old text until the next RefillList.
    connect(edtName, &QLineEdit::textEdited, this, [this] {
        if (TSection *s = selected(); s && !m_updating)
            s->SetTextEx(edtName->text().isEmpty() ? m_rememberedName : edtName->text());
    });
    connect(btnPanel, &QToolButton::clicked, this, &TFrameSectionList::togglePanel);
    connect(acNew, &QAction::triggered, this, [this] { editSection(true); });
    connect(acEdit, &QAction::triggered, this, [this] { editSection(false); });
    connect(acDelete, &QAction::triggered, this, &TFrameSectionList::deleteSection);
    connect(acPDF, &QAction::triggered, this, [this] {
        ListView->setFocus();
        PrintMarked(true);
    });
    connect(acPrint, &QAction::triggered, this, [this] {
        ListView->setFocus();
        PrintMarked(false);
    });
    connect(acPreview, &QAction::triggered, this, [this] {
        ListView->setFocus();
        PreviewMarked({});
    });
    connect(acFindRooms, &QAction::triggered, this, &TFrameSectionList::findAssociatedRooms);
    // The new state is the opposite of the stored setting, not the action's own check mark, which
    // Qt has already flipped. updateActions then sets the mark from the setting, so it goes off
    // again when there are no settings.
    connect(acViewPrintSections, &QAction::triggered, this, [this](bool) {
        if (TCADSettings *settings = CAD_DrawingSettings())
            settings->SetPrintSectionsShow(!settings->GetPrintSectionsShow());
        updateActions();
        if (Host.RepaintDrawing && !m_updating)
            Host.RepaintDrawing();
    });
    // The main window's Delete finds the selected sections through this observer; a stored report
    // drawing that changes is seen through the other.
    auto *sectionObserver = new shell::TObserver(this);
    sectionObserver->SetPDClassName(QStringLiteral("TSection"));
    sectionObserver->SetAssociateControl(ListView);
    sectionObserver->OnGetSelected = [this](QObject *, std::vector<TObject *> &List) {
        for (TSection *s : SelectedSections())
            List.push_back(s);
    };
    // Without a section list there is no owner to report.
    sectionObserver->OnGetOwner = [this]() -> TObject * { return m_list ? m_list->GetOwner() : nullptr; };
    auto *drawingObserver = new shell::TObserver(this);
    drawingObserver->SetPDClassName(QStringLiteral("TReportDrawing"));
    drawingObserver->SetAssociateControl(ListView);
    // Only updates of a stored drawing matter here; the other kinds of change are ignored.
    drawingObserver->OnUpdate = [this](QObject *, TObject *Object, QObject *, TUpdateType Kind) {
        if (Kind == TUpdateType::utUpdate)
            reportDrawingChanged(Object);
    };
    // No section is selected yet, so this puts the default values in the settings widgets and
    // disables the actions that need a row.
    showSelected();
    updateActions();
}

TFrameSectionList::~TFrameSectionList() = default;

// Searches the whole section list, so sections without a row are reported as well. The loop does
// not stop at the first match, because several sections can share one report drawing.
void TFrameSectionList::reportDrawingChanged(TObject *Drawing)
{
    if (!m_list || !Drawing || !OnSectionEdited)
        return;
    for (int i = 0; i < m_list->GetCount(); ++i)
        if (TSection *s = m_list->GetItems(i); s && static_cast<TObject *>(s->GetReportDrawing()) == Drawing)
            OnSectionEdited(s);
}

void TFrameSectionList::showDockStates()
{
    const bool floating = Host.ToolWindowFloating && Host.ToolWindowFloating();
    // -1 stands for an unknown position and leaves all three positions unchecked.
    const int position = Host.DockPosition ? Host.DockPosition() : -1;
    acDockAgain->setEnabled(floating);
    acDockRight->setChecked(!floating && position == 0);
    acDockLeft->setChecked(!floating && position == 1);
    // Position 3 also counts as beside the tree, so the entry is then checked but disabled. While
    // the tool window floats, no position is checked and only docking again reflects the state.
    acDockTree->setChecked(!floating && (position == 2 || position == 3));
    acDockTree->setEnabled(position != 3);
}

void TFrameSectionList::dock(int Position)
{
    // The position must be set before redocking, because the redock uses the position the main
    // window holds at that time.
    if (Host.SetDockPosition)
        Host.SetDockPosition(Position);
    if (OnRedock)
        OnRedock();
}

// showSelected and settingChanged both use the index in this vector as the placement value.
// Changing the order would give sections another legend position than the box the user ticked.
std::vector<QCheckBox *> TFrameSectionList::positionBoxes() const
{
    // In the order of the placement values 0 to 7.
    return {cbLeftTop, cbLeftMiddle, cbLeftBottom, cbRightTop, cbRightMiddle, cbRightBottom, cbTopMiddle, cbBottomMiddle};
}

// A null list empties the page. The list must outlive its use here or be replaced by another call,
// since only the pointer is kept.
void TFrameSectionList::SetSectionList(TSectionList *List)
{
    m_list = List;
    RefillList();
}

void TFrameSectionList::RefillList()
{
    // These pointers are only compared with those of the current list and never followed, so
    // sections may have been deleted since the last fill.
    const std::vector<TSection *> remembered = SelectedSections();
    {
        // Without the block, clearing and reselecting would run the selection handler on a
        // half-filled list. That is why the settings and actions are refreshed by hand after the
        // block ends.
        const QSignalBlocker block(ListView);
        ListView->clear();
        if (m_list) {
            const QColor background = ListView->palette().color(QPalette::Base);
            for (int i = 0; i < m_list->GetCount(); ++i) {
                TSection *s = m_list->GetItems(i);
                // Inactive sections get no row, so a row number is not an index into the section
                // list; use sectionOf to get from a row to its section.
                if (!s || !s->GetSectionActive())
                    continue;
                auto *item = new QTreeWidgetItem(ListView);
                item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void *>(s)));
                item->setIcon(0, QIcon(QPixmap::fromImage(SectionSwatch(s->GetColor(), background))));
                item->setText(1, s->GetText());
                item->setText(2, s->GetScaleText());
                if (std::find(remembered.begin(), remembered.end(), s) != remembered.end())
                    item->setSelected(true);
            }
        }
    }
    showSelected();
    updateActions();
    if (OnRepaintSections)
        OnRepaintSections();
}

// The result follows the rows from top to bottom as currently sorted, not the order in which the
// user selected them.
std::vector<TSection *> TFrameSectionList::SelectedSections() const
{
    std::vector<TSection *> result;
    for (int i = 0; i < ListView->topLevelItemCount(); ++i)
        if (QTreeWidgetItem *item = ListView->topLevelItem(i); item->isSelected())
            result.push_back(sectionOf(item));
    return result;
}

// Picks the one section that the settings, the edit dialog and the preview work on. The current
// row can be unselected, for example after a Ctrl+click, and then the topmost selected row is
// used: with A and C selected and B current, the result is A.
TSection *TFrameSectionList::selected() const
{
    QTreeWidgetItem *item = ListView->currentItem();
    if (item && item->isSelected())
        return sectionOf(item);
    const auto all = SelectedSections();
    return all.empty() ? nullptr : all.front();
}

// Null, or a section without a row, matches nothing and leaves the selection empty. After a change
// to the list, call RefillList first so that the section has a row to select.
void TFrameSectionList::SelectSection(TSection *Section)
{
    ListView->clearSelection();
    for (int i = 0; i < ListView->topLevelItemCount(); ++i)
        if (QTreeWidgetItem *item = ListView->topLevelItem(i); sectionOf(item) == Section) {
            ListView->setCurrentItem(item);
            item->setSelected(true);
        }
}

// isVisible is false while any parent is hidden, so this also fails when the page itself is not on
// screen.
bool TFrameSectionList::ListCanFocus() const { return isVisible() && isEnabled() && ListView->isEnabled(); }

void TFrameSectionList::showSelected()
{
    // Setting the spin box emits valueChanged. The flag keeps settingChanged from writing to the
    // section while the other widgets still show the previous one.
    m_updating = true;
    TSection *s = selected();
    edtName->setText(s ? s->GetText() : QString());
    m_rememberedName = edtName->text();
    // Only the display is limited here: a section with 0 columns shows 1, one with 12 shows 10,
    // and the section itself is not changed.
    seColumns->setValue(s ? std::clamp(s->GetColumns(), 1, 10) : 1);
    // With no section the right top box is shown as the default. A placement that has no box, such
    // as hidden, leaves all the boxes unchecked.
    const int placement = s ? Ord(s->GetLegendPlacment()) : Ord(TPlacement::plRightUp);
    const auto boxes = positionBoxes();
    for (int i = 0; i < int(boxes.size()); ++i)
        boxes[i]->setChecked(i == placement);
    cbAmount->setChecked(s && s->GetShowGridAmountOnPrint());
    cbArea->setChecked(s && s->GetShowGridAreaOnPrint());
    m_updating = false;
}

// Makes the boxes exclusive but, unlike radio buttons, lets all of them be off. Clicking the
// checked box again unchecks it, and settingChanged then stores the legend as hidden.
void TFrameSectionList::positionClicked(QCheckBox *Box)
{
    if (m_positionGuard)
        return;
    m_positionGuard = true;
    for (QCheckBox *b : positionBoxes())
        if (b != Box)
            b->setChecked(false);
    m_positionGuard = false;
    settingChanged();
}

// Writes all the settings from the widgets, not just the one that changed. The widgets must
// therefore show the selected section completely before this may run, which showSelected ensures
// through m_updating.
void TFrameSectionList::settingChanged()
{
    TSection *s = selected();
    if (!s || m_updating)
        return;
    TPlacement placement = TPlacement::plHidden;
    const auto boxes = positionBoxes();
    for (int i = 0; i < int(boxes.size()); ++i)
        if (boxes[i]->isChecked()) {
            placement = static_cast<TPlacement>(i);
            break;
        }
    s->SetLegendPlacment(placement);
    s->SetColumns(seColumns->value());
    s->SetShowGridAmountOnPrint(cbAmount->isChecked());
    s->SetShowGridAreaOnPrint(cbArea->isChecked());
    // The repaint comes after the last setter, so the drawing sees all the new values together.
    if (Host.RepaintDrawing)
        Host.RepaintDrawing();
}

// Call this after anything that affects the selection, the list, the rights or the host. Host is
// still empty during construction, so deleting and the print section view stay disabled until a
// later call finds it filled.
void TFrameSectionList::updateActions()
{
    const bool row = !SelectedSections().empty();
    const bool mayWrite = TUserRights::MayWrite(TRightArea::raLevelData);
    acNew->setEnabled(m_list && mayWrite);
    acEdit->setEnabled(row && mayWrite);
    acDelete->setEnabled(row && mayWrite && Host.DeleteSelected);
    acFindRooms->setEnabled(row);
    acPDF->setEnabled(row);
    acPrint->setEnabled(row);
    acPreview->setEnabled(row);
    // A missing host function counts as no, so print sections can be toggled only when the host
    // confirms that the drawing page is active.
    const bool drawingPage = Host.DrawingPageActive ? Host.DrawingPageActive() : false;
    const bool drawingMode = Host.DrawingModeOn ? Host.DrawingModeOn() : false;
    acViewPrintSections->setEnabled(drawingPage && !drawingMode);
    const TCADSettings *settings = CAD_DrawingSettings();
    acViewPrintSections->setChecked(settings && settings->GetPrintSectionsShow());
}

void TFrameSectionList::editSection(bool New)
{
    if (!m_list || (!New && !selected()) || !RunSectionDialog)
        return;
    if (New && Host.PressSelectionMode)
        Host.PressSelectionMode();
    TSection *section = New ? nullptr : selected();
    // The dialog does not return the new section. It is recognised by the list having grown, and
    // is then taken from the end of the list.
    const int before = m_list->GetCount();
    QString name;
    if (!RunSectionDialog(m_list, section, New, name))
        return;
    if (New) {
        // If the dialog was confirmed but the list did not grow, section is null: nothing is
        // reported as added, and SelectSection clears the selection.
        section = m_list->GetCount() > before ? m_list->GetItems(m_list->GetCount() - 1) : nullptr;
        if (OnSectionAdded && section)
            OnSectionAdded(section);
    } else if (OnSectionEdited) {
        OnSectionEdited(section);
    }
    RefillList();
    SelectSection(section);
}

void TFrameSectionList::deleteSection()
{
    if (!selected() || !Host.DeleteSelected)
        return;
    const int count = ListView->topLevelItemCount();
    // Remembers the place of the current row, so that a neighbour can be selected afterwards. With
    // fewer than two rows nothing would be left to select, hence -1.
    const int index = count >= 2 ? ListView->indexOfTopLevelItem(ListView->currentItem()) : -1;
    // The main window deletes what the focused list's observer reports.
    if (ListCanFocus())
        ListView->setFocus();
    // The rows may hold pointers to deleted sections after this call, so the list is refilled
    // before any row is read for its section.
    Host.DeleteSelected();
    RefillList();
    if (index >= 0 && ListView->topLevelItemCount() > 0) {
        // The row that moved up into the old place is selected. With five rows, deleting row 1
        // selects the new row 1, while deleting row 4 leaves four rows and selects min(4, 3) = 3.
        QTreeWidgetItem *item = ListView->topLevelItem(std::min(index, ListView->topLevelItemCount() - 1));
        ListView->clearSelection();
        ListView->setCurrentItem(item);
        item->setSelected(true);
        if (ListCanFocus())
            ListView->setFocus();
    }
}

void TFrameSectionList::findAssociatedRooms()
{
    TSection *section = selected();
    IDrawingHost *host = CAD_Engine().Host;
    if (!section || !host)
        return;
    ListView->setVisible(false);
    TSectionLevelList *levels = section->GetLevelList();
    TLevel *previous = nullptr;
    bool first = true;
    for (int i = 0; i < levels->GetCount(); ++i) {
        TLevel *level = levels->GetItems(i);
        // Skips a level only if it directly follows itself: A, A, B, A is handled as A, B, A.
        // Repeating A later just adds its node to the selection again.
        if (!level || level == previous)
            continue;
        previous = level;
        const QModelIndex node = host->FindTreeNode(level);
        if (!node.isValid())
            continue;
        // The first node found replaces the tree's selection and later ones extend it. Levels
        // without a node do not clear the flag, so the old selection is replaced even if the first
        // levels are not in the tree.
        if (first)
            host->SelectNodeAlone(node);
        else
            host->AddNodeToSelection(node);
        first = false;
    }
    if (Host.ZoomToFit)
        Host.ZoomToFit();
    ListView->setVisible(true);
}

void TFrameSectionList::togglePanel()
{
    m_panelExpanded = !m_panelExpanded;
    m_slide->stop();
    // Starts from the present height, so a click during the slide turns it round without a jump:
    // stopped at 60 on the way open, it runs from 60 down to 1.
    m_slide->setStartValue(pnSettings->maximumHeight());
    m_slide->setEndValue(m_panelExpanded ? kPanelOpen : kPanelShut);
    m_slide->start();
}

// Fills in everything except the section list, which the caller adds. Missing host functions give
// empty texts and no grid type.
void TFrameSectionList::PrepareDrawing(report::TDrawing &Job) const
{
    TGridManager *grid = Host.GridManager ? Host.GridManager() : nullptr;
    Job.GridType = grid ? grid->GetGridType() : TGridType::gtNone;
    Job.SpecificText = specificText(grid);
    Job.CompanyName = Host.CompanyName ? Host.CompanyName() : QString();
    Job.DatabaseLocation = Host.DatabaseLocation ? Host.DatabaseLocation() : QString();
    Job.DatabaseName = DatabaseNameOf(Job.DatabaseLocation);
    QString version;
    // A version that cannot be read must not stop the print; the text then simply has nothing in
    // place of the #.
    try {
        version = TVersion().GetVersionString();
    } catch (const std::exception &) {
    }
    // The placeholder is filled after translation, so each language can put the version where its
    // sentence needs it.
    Job.PrintedByText = ResourceString("Printed using Kalvora, ver. # from Brinlow").replace(u'#', version);
    Job.OnDrawPicture = MakePicture;
    Job.OnPageSize = [](TSection *Section) { return QSizeF(CAD_SectionPaperWidth(Section), CAD_SectionPaperHeight(Section)); };
    // The section device is set up before the engine's render resolution is read; keep the two in
    // this order.
    Job.OnPictureResolution = [] {
        CAD_SetupSectionDevice(nullptr);
        return int(CAD_Engine().RenderResolution);
    };
    ICollector *collector = Collector ? Collector : TCollectorFactory::GetCollector();
    const int resolution = collector ? collector->GetPDFResolution() : 300;
    // Only 300, 400 and 600 are passed on. A stored 450 becomes 300, the same value as when there
    // are no settings.
    Job.PDFResolution = resolution == 400 || resolution == 600 ? resolution : 300;
}

namespace {

// Builds a temporary, non-persistent list for one job, in the order given, so a job can cover some
// of the sections while m_list stays as it is.
TOwned<TSectionList> jobList(const std::vector<TSection *> &Sections)
{
    TOwned<TSectionList> list = MakeOwned<TSectionList>();
    list->SetPersistent(false);
    for (TSection *s : Sections)
        list->Add(s, false);
    return list;
}

} // namespace

// Previews a single section even if several rows are selected, namely the one selected() picks.
void TFrameSectionList::PreviewMarked(const QString &Name)
{
    TSection *section = selected();
    if (!section || !Print)
        return;
    // The section keeps its own text whatever the preview does.
    struct TRestore {
        // The text is saved before the new name is set and put back when the function is left,
        // also by an exception. The job is declared later and so destroyed first, which means the
        // section keeps the temporary name as long as the job exists. With an empty Name nothing
        // is written back.
        TSection *Section;
        QString Text;
        bool Active;
        ~TRestore()
        {
            if (Active)
                Section->SetTextEx(Text);
        }
    } restore{section, section->GetText(), !Name.isEmpty()};
    if (!Name.isEmpty())
        section->SetTextEx(Name);
    report::TDrawing job;
    PrepareDrawing(job);
    job.SetSectionList(jobList({section}));
    if (ListCanFocus())
        ListView->setFocus();
    Print(true, &job);
}

void TFrameSectionList::PrintMarked(bool ToFile)
{
    std::vector<TSection *> sections = SelectedSections();
    if (sections.empty())
        return;
    report::TDrawing job;
    PrepareDrawing(job);
    // Grouping below only finds neighbours, so sections of one report drawing must first be
    // brought together. Drawing IDs 7, 3, 7 become 3, 7, 7 and give two jobs, one with one section
    // and one with two. The stable sort keeps the row order within a group.
    std::stable_sort(sections.begin(), sections.end(),
                     [](TSection *A, TSection *B) { return A->GetReportDrawingOID() < B->GetReportDrawingOID(); });
    for (auto first = sections.begin(); first != sections.end();) {
        auto last = std::find_if(first, sections.end(),
                                 [&](TSection *S) { return S->GetReportDrawingOID() != (*first)->GetReportDrawingOID(); });
        const std::vector<TSection *> group(first, last);
        // Must come before the continue statements below, or a skipped group would be processed
        // again without end.
        first = last;
        // One job object serves all the groups; only its section list is exchanged, while the
        // values from PrepareDrawing stay.
        job.SetSectionList(jobList(group));
        if (!ToFile) {
            if (Print)
                Print(false, &job);
            continue;
        }
        // The dialog works on the last section of the group, whose file name can decide the path.
        // A group has at least one section, so back() is valid.
        TSection *section = group.back();
        QString path;
        const int result = RunPDFDialog ? RunPDFDialog(m_list, section, &job, path) : 0;
        // Cancelling skips only this group and the next one still gets its dialog. A missing
        // dialog function gives 0, which counts as cancelled.
        if (result != QDialog::Accepted && result != mrSectionPDFShow)
            continue;
        // Path and choice are kept before the file is written, so LastPDFPath also names a file
        // whose writing failed.
        m_lastPDFPath = path;
        m_showAfterPDF = result == mrSectionPDFShow;
        if (OnSectionEdited)
            OnSectionEdited(section);
        // The file is opened only if it was written and the user chose to show it.
        const bool written = PrintToFile && PrintToFile(&job);
        if (written && m_showAfterPDF && OpenFile)
            OpenFile(path);
    }
    // The job's list goes with the job; the sections stay listed.
    RefillList();
    // This is the last section in drawing ID order, not necessarily the lowest row. After printing
    // on paper it alone stays selected.
    if (!sections.empty())
        SelectSection(sections.back());
    // After PDF output the whole former selection is restored. RefillList has created new rows, so
    // they are found again by their section pointers.
    if (ToFile) {
        ListView->clearSelection();
        for (TSection *s : sections)
            for (int i = 0; i < ListView->topLevelItemCount(); ++i)
                if (sectionOf(ListView->topLevelItem(i)) == s)
                    ListView->topLevelItem(i)->setSelected(true);
    }
}

} // namespace kv
