/*
 * Builds and runs a two-column list of domain objects with its button column, popup menu and
 * optional summary chart. SetList only stores the list. Reload then runs the virtual FillList,
 * which creates the rows, and later inserts, changes and deletes arrive through the observers and
 * obGenUpdate, one row at a time. Buttons, keys and double clicks end in the same QActions, whose
 * state UpdateActions recomputes from the selection, the write right, the clipboard and the undo
 * stack. A row holds a bare object pointer that FindItem compares by identity, so a row has to go
 * when its object does.
 */
#include "app/shell/bases/FrameStdList.h"

#include "app/components/values/NumEditAs.h"
#include "app/shell/bases/CollSort.h"
#include "app/shell/bases/Retranslate.h"
#include "app/shell/bases/FormEditBase.h"
#include "app/shell/bases/SummaryChart.h"
#include "domain/core/BaseLists.h"
#include "domain/core/BaseObjects.h"
#include "domain/core/ProcessVariables.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

namespace kv {

namespace {

constexpr int ButtonPanelWidth = 100;
constexpr int HeaderTop = 8, HeaderLeft = 16, HeaderHeight = 24;
constexpr int ShownTop = 40, ShownLeft = 16, Margin = 8;

// The vertical position is only a start value, since stackButtons moves each visible button. The
// width leaves 5 pixels on either side of the panel: 100 - 10 = 90.
QPushButton *MakeButton(QWidget *Parent, const char *Name, const QString &Caption)
{
    auto *b = new QPushButton(Caption, Parent);
    b->setObjectName(QString::fromLatin1(Name));
    b->setGeometry(5, 4, ButtonPanelWidth - 10, 25);
    return b;
}

// Sets no shortcut: the list's keys come in through eventFilter and lvListKeyUp instead.
QAction *MakeAction(QObject *Parent, const char *Name, const QString &Caption)
{
    auto *a = new QAction(Caption, Parent);
    a->setObjectName(QString::fromLatin1(Name));
    return a;
}

} // namespace

// Creates the widgets before the observers and actions that refer to them, and calls SetButtons,
// layoutControls and UpdateActions last because they touch nearly all of them. Virtual calls made
// in here reach this class's own versions, not a descendant's override, so a descendant with its
// own SetButtons has to call it again itself.
TFrameStdList::TFrameStdList(const QString &Name, QWidget *Parent)
    : QWidget(Parent)
{
    setObjectName(Name);
    // The owner of the list view's sort state.
    setProperty("componentOwner", true);
    resize(520, 360);

    pnBack = new QWidget(this);
    pnBack->setObjectName(QStringLiteral("pnBack"));
    pnHeader = new QLabel(ResourceString("Header text"), pnBack);
    pnHeader->setObjectName(QStringLiteral("pnHeader"));
    pnHeader->setFrameShape(QFrame::StyledPanel);
    pnHeader->setIndent(6);

    lvList = new QTreeWidget(pnBack);
    lvList->setObjectName(QStringLiteral("lvList"));
    lvList->setRootIsDecorated(false);
    lvList->setUniformRowHeights(true);
    lvList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvList->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvList->setHeaderLabels({ResourceString("ID"), ResourceString("Name")});
    lvList->setColumnWidth(0, 100);
    lvList->header()->setStretchLastSection(true);
    lvList->header()->setSectionsClickable(true);
    // Lets eventFilter see the key releases that go to the list view, without a subclass of
    // QTreeWidget.
    lvList->installEventFilter(this);

    pnButtons = new QWidget(pnBack);
    pnButtons->setObjectName(QStringLiteral("pnButtons"));
    btnNew = MakeButton(pnButtons, "btnNew", ResourceString("Add"));
    btnEdit = MakeButton(pnButtons, "btnEdit", ResourceString("Edit"));
    btnDelete = MakeButton(pnButtons, "btnDelete", ResourceString("Delete"));
    btnSelection = MakeButton(pnButtons, "btnSelection", ResourceString("Select"));
    btnHelp = MakeButton(pnButtons, "btnHelp", ResourceString("Help    "));
    btnHelp->setToolTip(ResourceString("Help (F1)"));
    btnClose = MakeButton(pnButtons, "btnClose", ResourceString("&Close"));
    btnNew->setDefault(true);

    lbCountCaption = new QLabel(ResourceString("Count"), pnBack);
    lbCount = new QLabel(QStringLiteral("0"), pnBack);
    lbSelectCountCaption = new QLabel(ResourceString("Selected"), pnBack);
    lbSelectedCount = new QLabel(QStringLiteral("0"), pnBack);
    // The counters start hidden, yet their texts are kept up to date, so a descendant only has to
    // show them.
    for (QLabel *l : {lbCountCaption, lbCount, lbSelectCountCaption, lbSelectedCount})
        l->hide();
    lbCountCaption->setObjectName(QStringLiteral("lbCountCaption"));
    lbCount->setObjectName(QStringLiteral("lbCount"));
    lbSelectCountCaption->setObjectName(QStringLiteral("lbSelectCountCaption"));
    lbSelectedCount->setObjectName(QStringLiteral("lbSelectedCount"));

    ChartSumming = new TSummaryChart(pnBack);
    ChartSumming->SetOtherText(ResourceString("Other"));
    ChartSumming->hide();

    PD = new TProblemDomain(this);
    PD->setObjectName(QStringLiteral("PD"));
    osList = new shell::TObserverList(this);
    osList->setObjectName(QStringLiteral("osList"));
    obGen = new shell::TObserver(this);
    obGen->setObjectName(QStringLiteral("obGen"));
    obGen->SetParentList(osList);
    obGen->SetAssociateControl(lvList);
    obGen->OnUpdate = [this](QObject *, TObject *Obj, QObject *, TUpdateType Kind) { obGenUpdate(Obj, Kind); };
    // Asks for the selected objects one by one until the first nullptr. Each call scans the rows
    // from the top, and the objects come in row order, not in the order of selection.
    obGen->OnGetSelected = [this](QObject *, std::vector<TObject *> &List) {
        for (int i = 0; TBaseObject *obj = GetSelectedObject(i); ++i)
            List.push_back(obj);
    };
    // SelectObject clears the previous selection each time, so of several objects the last one
    // that has a row stays selected. Objects of another type become null in the cast and are
    // skipped.
    obGen->OnSetSelected = [this](QObject *, std::vector<TObject *> &List) {
        for (TObject *o : List)
            SelectObject(dynamic_cast<TBaseObject *>(o));
        // Takes the focus only inside the active window, so that an update in a background window
        // does not move its focus.
        if (window()->isActiveWindow() && lvList->isEnabled() && lvList->isVisible())
            lvList->setFocus();
    };
    // Looks at m_list when called, because the list is normally set after construction and may be
    // exchanged later.
    obGen->OnGetOwner = [this]() -> TObject * { return m_list ? m_list->GetOwner() : nullptr; };

    acNew = MakeAction(this, "acNew", ResourceString("New"));
    acEdit = MakeAction(this, "acEdit", ResourceString("Edit"));
    EditCopy1 = MakeAction(this, "EditCopy1", ResourceString("&Copy"));
    EditCut1 = MakeAction(this, "EditCut1", ResourceString("Cu&t"));
    EditDelete1 = MakeAction(this, "EditDelete1", ResourceString("Delete"));
    EditPaste1 = MakeAction(this, "EditPaste1", ResourceString("&Paste"));
    EditUndo1 = MakeAction(this, "EditUndo1", ResourceString("&Undo"));
    acSelectAll = MakeAction(this, "acSelectAll", ResourceString("Select &All"));
    connect(acNew, &QAction::triggered, this, [this] { NewItem(); });
    connect(acEdit, &QAction::triggered, this, [this] { EditItem(); });
    connect(EditCopy1, &QAction::triggered, this, &TFrameStdList::EditCopy1Execute);
    connect(EditCut1, &QAction::triggered, this, &TFrameStdList::EditCut1Execute);
    connect(EditDelete1, &QAction::triggered, this, &TFrameStdList::EditDelete1Execute);
    connect(EditPaste1, &QAction::triggered, this, &TFrameStdList::EditPaste1Execute);
    connect(EditUndo1, &QAction::triggered, this, [this] {
        TBusyCursor busy;
        // Undo is given the focused widget, whereas copy, cut, paste and delete name the list view
        // explicitly.
        PD->Undo(QApplication::focusWidget());
        UpdateActions();
    });
    connect(acSelectAll, &QAction::triggered, lvList, &QTreeWidget::selectAll);
    // Sends a button's click through its action, so button, menu and key share one handler and one
    // enabled state.
    const auto bind = [](QPushButton *Button, QAction *Action) {
        QObject::connect(Button, &QPushButton::clicked, Action, [Action] {
            if (Action->isEnabled())
                Action->trigger();
        });
    };
    bind(btnNew, acNew);
    bind(btnEdit, acEdit);
    bind(btnDelete, EditDelete1);
    connect(btnSelection, &QPushButton::clicked, this, &TFrameStdList::btnSelectionClick);
    connect(btnClose, &QPushButton::clicked, this, [this] { window()->close(); });

    pmStd = new QMenu(this);
    pmStd->setObjectName(QStringLiteral("pmStd"));
    pmStd->addAction(EditUndo1);
    pmStd->addSeparator();
    pmStd->addActions({EditCut1, EditCopy1, EditPaste1, EditDelete1});
    pmStd->addSeparator();
    pmStd->addAction(acSelectAll);
    // The clipboard and the undo stack can change without any event in this frame, so the state is
    // renewed just before the menu appears.
    connect(pmStd, &QMenu::aboutToShow, this, &TFrameStdList::UpdateActions);
    lvList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lvList, &QWidget::customContextMenuRequested, this, [this](const QPoint &At) {
        if (lvList->contextMenuPolicy() == Qt::CustomContextMenu)
            pmStd->popup(lvList->viewport()->mapToGlobal(At));
    });

    connect(lvList->header(), &QHeaderView::sectionClicked, this, &TFrameStdList::lvListColumnClick);
    connect(lvList, &QTreeWidget::itemDoubleClicked, this, [this] { lvListDblClick(); });
    connect(lvList, &QTreeWidget::itemSelectionChanged, this, [this] {
        lbSelectedCount->setText(QString::number(GetSelectedCount()));
        UpdateActions();
    });

    SetButtons({TStdButton::sbNew, TStdButton::sbEdit, TStdButton::sbDelete, TStdButton::sbClose});
    // Qt holds back the resize event of a hidden widget until it is shown, so the first layout has
    // to be made here.
    layoutControls();
    UpdateActions();
}

TFrameStdList::~TFrameStdList()
{
    // The observer goes first: no notification reaches a half-destroyed frame.
    delete obGen;
}

// Rows of the former list stay until Reload or FillList runs. From here on, obGenUpdate accepts
// inserted objects of the new list only.
void TFrameStdList::SetList(TBaseList *List)
{
    m_list = List;
    UpdateActions();
}

void TFrameStdList::Reload()
{
    TBusyCursor busy;
    m_busy = true;
    // The guard clears the flag even when a descendant's FillList throws.
    const auto done = OnScopeExit([this] { m_busy = false; });
    FillList();
}

void TFrameStdList::FillList()
{
    lvList->repaint();
    lvList->setUpdatesEnabled(false);
    // The rows bring their chart values anew, and the pie is drawn once when all are in: the old
    // slices go and the new ones come in one drawing.
    ChartSumming->BeginUpdate();
    ChartSumming->Clear();
    // Set up before any row is touched, so each way out pairs BeginUpdate with EndUpdate and turns
    // painting on again. Without it an exception would leave the view frozen.
    const auto update = OnScopeExit([this] {
        ChartSumming->EndUpdate();
        lvList->setUpdatesEnabled(true);
        countChanged();
        UpdateActions();
    });
    try {
        // Deletes the row items only; the objects belong to the domain list.
        lvList->clear();
        if (m_list) {
            const int n = m_list->GetCount();
            for (int i = 0; i < n; ++i)
                AddListItem(m_list->GetItem(i));
        }
        // Sorts once after the loop instead of placing each row as it is added.
        CollSort().Sort(lvList);
    } catch (const std::exception &) {
        MessageDlg(ResourceString("Error loading list!"), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
    }
}

// Column 0's tag decides the order. For an object with text "Hall" and user ID "17", tag 1 gives
// "Hall", "17"; another tag, or none (read as 0), gives "17", "Hall".
void TFrameStdList::RowTexts(const TBaseObject *Obj, QString &Caption, QString &Second) const
{
    if (ColumnTag(0) == 1) {
        Caption = Obj->GetText();
        Second = Obj->GetUserID();
    } else {
        Caption = Obj->GetUserID();
        Second = Obj->GetText();
    }
}

// Obj must not be null, since RowTexts reads it. There is no test for an existing row: a second
// call for the same object makes a second row, which is why RunEditDialog asks FindItem first.
QTreeWidgetItem *TFrameStdList::AddListItem(TBaseObject *Obj)
{
    QString caption, second;
    RowTexts(Obj, caption, second);
    auto *item = new QTreeWidgetItem(lvList, {caption, second});
    // The pointer is stored as a plain integer and does not keep the object alive. ObjectOf is the
    // matching way back, so both must use the same role and type.
    item->setData(0, ObjectRole, QVariant::fromValue(quintptr(Obj)));
    countChanged();
    return item;
}

TBaseObject *TFrameStdList::ObjectOf(const QTreeWidgetItem *Item)
{
    return Item ? reinterpret_cast<TBaseObject *>(Item->data(0, ObjectRole).value<quintptr>()) : nullptr;
}

// Scans the top-level rows and returns the first whose pointer is equal; the object itself is
// never read. The null test keeps a row without an object from matching a null argument.
QTreeWidgetItem *TFrameStdList::FindItem(const TBaseObject *Obj) const
{
    if (!Obj)
        return nullptr;
    for (int i = 0, n = lvList->topLevelItemCount(); i < n; ++i)
        if (ObjectOf(lvList->topLevelItem(i)) == Obj)
            return lvList->topLevelItem(i);
    return nullptr;
}

void TFrameStdList::UpdateListItem(TBaseObject *Obj)
{
    QTreeWidgetItem *item = FindItem(Obj);
    if (!item)
        return;
    QString caption, second;
    RowTexts(Obj, caption, second);
    item->setText(0, caption);
    // Setting a text beyond the last column would extend the item, so a one-column row made by a
    // descendant stays as it is.
    if (item->columnCount() > 1)
        item->setText(1, second);
}

// Uses Obj only for comparison. Deleting a QTreeWidgetItem also takes it out of its view, and
// deleting the nullptr of an object without a row does nothing. The busy flag lets handlers of the
// resulting selection change recognise the removal.
void TFrameStdList::DeleteListItem(TBaseObject *Obj)
{
    m_busy = true;
    const auto done = OnScopeExit([this] { m_busy = false; });
    delete FindItem(Obj);
    countChanged();
}

// Goes through the virtual UpdateListItem so that a descendant's texts are used. Each call
// searches from the top again, so the cost grows with the square of the rows: 1000 rows take about
// 500,000 comparisons.
void TFrameStdList::UpdateAllItems()
{
    for (int i = 0, n = lvList->topLevelItemCount(); i < n; ++i)
        UpdateListItem(ObjectOf(lvList->topLevelItem(i)));
}

void TFrameStdList::SelectObject(TBaseObject *Obj)
{
    QTreeWidgetItem *item = FindItem(Obj);
    if (!item)
        return;
    lvList->clearSelection();
    lvList->setCurrentItem(item);
    item->setSelected(true);
    lvList->scrollToItem(item);
}

TBaseObject *TFrameStdList::GetSelectedItem()
{
    QTreeWidgetItem *current = lvList->currentItem();
    // The current row need not be selected: Ctrl+click can deselect a row that keeps the focus. In
    // that case the first selected row counts.
    if (current && current->isSelected())
        return ObjectOf(current);
    return GetSelectedObject(0);
}

TBaseObject *TFrameStdList::GetSelectedObject(int N) const
{
    for (int i = 0, n = lvList->topLevelItemCount(); i < n; ++i) {
        QTreeWidgetItem *item = lvList->topLevelItem(i);
        // N is lowered only at selected rows, because the left test comes first. With rows A to D,
        // B and D selected and N = 1, B lowers N to 0 and D is returned.
        if (item->isSelected() && N-- == 0)
            return ObjectOf(item);
    }
    return nullptr;
}

int TFrameStdList::GetSelectedCount() const { return int(lvList->selectedItems().size()); }

void TFrameStdList::ClearSelection() { lvList->clearSelection(); }

void TFrameStdList::SetButtons(TStdButtons Buttons)
{
    Buttons.Exclude(TStdButton::sbHelp); // the help system has no list topics
    m_buttons = Buttons;
    stackButtons();
}

// Stacks the visible buttons without gaps for the hidden ones. New, Edit, Delete and Close land at
// 4, 32, 60 and 94; the height adds up to 3 * 28 + 34 = 118, and the panel becomes 124 high.
void TFrameStdList::stackButtons()
{
    // Must keep the order of TStdButton, because the index is cast to the enum to test the set.
    QPushButton *const buttons[] = {btnNew, btnEdit, btnDelete, btnSelection, btnHelp, btnClose};
    int height = 0, top = 0;
    bool first = true;
    for (int i = 0; i < 6; ++i) {
        QPushButton *b = buttons[i];
        const bool visible = m_buttons.Contains(TStdButton(i));
        b->setVisible(visible);
        if (!visible)
            continue;
        const int step = i < 3 ? SmallStep : LargeStep;
        top = first ? 4 : top + step;
        first = false;
        b->move(b->x(), top);
        height += step;
    }
    // With no visible button the panel is hidden but keeps its position, so the list does not grow
    // into its space.
    if (height < 1) {
        pnButtons->hide();
        return;
    }
    pnButtons->resize(ButtonPanelWidth, height + 6);
    pnButtons->show();
}

void TFrameStdList::SetupAsPicker(bool MultiSelect)
{
    SetButtons({TStdButton::sbSelect, TStdButton::sbHelp, TStdButton::sbClose});
    lvList->setSelectionMode(MultiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    // Select mode makes a double click press Select and turns off the keys of lvListKeyUp.
    m_selectMode = true;
    lvList->setContextMenuPolicy(Qt::NoContextMenu);
    btnNew->setDefault(false);
    btnSelection->setDefault(true);
}

// Since select mode is not set here, a double click still edits and the keys still work, unless
// the caller also uses SetSelectMode.
void TFrameStdList::SetupAsPickerWithEdit(bool MultiSelect)
{
    SetButtons({TStdButton::sbNew, TStdButton::sbEdit, TStdButton::sbDelete, TStdButton::sbSelect, TStdButton::sbHelp,
                TStdButton::sbClose});
    lvList->setSelectionMode(MultiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    btnNew->setDefault(false);
    btnSelection->setDefault(true);
}

// Stores the new value before Reload, so that a FillList reading GetShowChart sees it. Switching
// on does not bring the chart to the front; that is left to ShowChart.
void TFrameStdList::SetShowChart(bool Value)
{
    if (Value == m_showChart)
        return;
    m_showChart = Value;
    if (!Value)
        ShowChart(false);
    Reload();
}

// False as long as the window itself is hidden, unlike the isVisibleTo tests in ShowChart and
// layoutControls, which ask only about the chart within this frame.
bool TFrameStdList::IsChartVisible() const { return ChartSumming->isVisible(); }

// Sets the geometry before the early return, so a repeated call still fits the chart to the list.
void TFrameStdList::ShowChart(bool Visible)
{
    ChartSumming->setGeometry(lvList->x(), lvList->y(), lvList->width(), lvList->height());
    if (ChartSumming->isVisibleTo(this) == Visible)
        return;
    ChartSumming->setVisible(Visible);
    if (Visible)
        ChartSumming->raise();
    else
        ChartSumming->lower();
}

// Area is taken as square metres. Without a format, Name "Hall", Text "Clean", Area 12.5 and Count
// 3 give the label "Hall: Clean  [12.5 m2 / 3]". With a format, slice size and label both use the
// converted value, so the format should be set before the rows are filled and not changed between
// slices.
void TFrameStdList::AddChartValue(const QString &Name, const QString &Text, double Area, int Count)
{
    if (Count <= 0)
        return;
    double value = Area;
    QString areaText = QString::number(Area), unitText = QStringLiteral("m2");
    if (m_areaFormat) {
        value = components::AreaToUnit(m_areaFormat->GetEnterAs(), Area);
        areaText = m_areaFormat->FormatValue(value);
        unitText = m_areaFormat->GetUnitText();
    }
    ChartSumming->AddValue(value, Name + QStringLiteral(": ") + Text + QStringLiteral("  [") + areaText +
                                      QLatin1Char(' ') + unitText + QStringLiteral(" / ") + QString::number(Count) +
                                      QLatin1Char(']'));
}

void TFrameStdList::SetChartTitle(const QString &Text) { ChartSumming->SetTitle(Text); }

void TFrameStdList::SetChartFooter(const QString &Text) { ChartSumming->SetFooter(Text); }

void TFrameStdList::SetHideHeader(bool Value)
{
    if (Value == m_hideHeader)
        return;
    m_hideHeader = Value;
    pnHeader->setVisible(!Value);
    layoutControls();
}

// Places the buttons first, because the list's width is derived from their x, and the chart last,
// because it copies the list's geometry. At 520 x 360 with the header shown, the buttons start at
// x = 520 - 100 - 8 = 412 and the list is 412 - 16 - 8 = 388 wide and 360 - 40 - 8 = 312 high.
// Hiding the header moves the top from 40 to 8 and adds 32 to the height.
void TFrameStdList::layoutControls()
{
    pnBack->setGeometry(rect());
    const int w = pnBack->width(), h = pnBack->height();
    pnHeader->setGeometry(HeaderLeft, HeaderTop, w - 2 * HeaderLeft, HeaderHeight);
    const int top = m_hideHeader ? HeaderTop : ShownTop;
    const int left = m_hideHeader ? HeaderLeft : ShownLeft;
    pnButtons->move(w - ButtonPanelWidth - Margin, top);
    lvList->setGeometry(left, top, pnButtons->x() - left - Margin, h - top - Margin);
    const int labelsTop = h - Margin - 40;
    lbCountCaption->setGeometry(pnButtons->x() + 5, labelsTop, 60, 18);
    lbCount->setGeometry(pnButtons->x() + 65, labelsTop, 35, 18);
    lbSelectCountCaption->setGeometry(pnButtons->x() + 5, labelsTop + 20, 60, 18);
    lbSelectedCount->setGeometry(pnButtons->x() + 65, labelsTop + 20, 35, 18);
    // A hidden chart can wait, since ShowChart sets the geometry when it opens it.
    if (ChartSumming->isVisibleTo(this))
        ChartSumming->setGeometry(lvList->geometry());
}

void TFrameStdList::resizeEvent(QResizeEvent *Event)
{
    QWidget::resizeEvent(Event);
    layoutControls();
}

int TFrameStdList::ColumnTag(int Column) const { return lvList->headerItem()->data(Column, TagRole).toInt(); }

void TFrameStdList::SetColumnTag(int Column, int Tag) { lvList->headerItem()->setData(Column, TagRole, Tag); }

void TFrameStdList::countChanged() { lbCount->setText(QString::number(lvList->topLevelItemCount())); }

void TFrameStdList::SetWriteArea(TRightArea Area)
{
    m_writeArea = Area;
    UpdateActions();
}

// Has to run after each change that affects a command; handlers also call it before they rely on
// an enabled state.
void TFrameStdList::UpdateActions()
{
    const bool selected = GetSelectedCount() > 0;
    const bool mayWrite = MayWrite();
    acNew->setEnabled(m_list != nullptr && mayWrite);
    // Needs no write right: without it the dialog still opens, and RunEditDialog makes it not
    // editable.
    acEdit->setEnabled(selected);
    EditDelete1->setEnabled(selected && mayWrite);
    // The list view, as for Delete: a frame in a window that is not active works on its own rows.
    const bool copyable = PD->CanCopy(lvList);
    EditCopy1->setEnabled(copyable);
    EditCut1->setEnabled(copyable && mayWrite);
    EditPaste1->setEnabled(mayWrite && m_list != nullptr && PD->CanPaste(lvList) && !PD->GetClipboardObjectText().isEmpty());
    if (m_writeArea) {
        const QString edit = mayWrite ? QStringLiteral("Edit") : QStringLiteral("Show");
        acEdit->setText(edit);
        acEdit->setToolTip(edit);
        btnEdit->setText(edit);
        btnEdit->setToolTip(edit);
    }
    EditUndo1->setEnabled(PD->CanUndo());
    EditUndo1->setText(PD->UndoCaption());
    // The buttons copy the actions' state, so these lines must follow all the setEnabled calls
    // above.
    btnNew->setEnabled(acNew->isEnabled());
    btnEdit->setEnabled(acEdit->isEnabled());
    btnDelete->setEnabled(EditDelete1->isEnabled());
}

void TFrameStdList::EditDelete1Execute()
{
    // Disabled without the right; the command may still arrive by a key or a menu.
    if (!MayWrite())
        return;
    TBusyCursor busy;
    if (lvList->isEnabled() && lvList->isVisible())
        lvList->setFocus();
    const TUser *user = TUserList::GetActiveUser();
    // Without an active user or settings this is false, so the question is asked.
    const bool accepted = user && user->GetSettings() && user->GetSettings()->GetAcceptDelete();
    // The list view, not the focus: a frame in a window that is not active deletes its own rows.
    if (PD->DeleteSelected(accepted, lvList))
        m_deleted = true;
    UpdateActions();
}

void TFrameStdList::clipboardCommand(QAction *Action, const std::function<void()> &Work)
{
    // Disabled without the right or a selection; the command may still arrive by a key or a menu.
    UpdateActions();
    if (!Action->isEnabled())
        return;
    TBusyCursor busy;
    Work();
    // The work may have changed the clipboard, the selection or the undo stack; after a copy, for
    // example, Paste may become available.
    UpdateActions();
}

void TFrameStdList::EditCopy1Execute() { clipboardCommand(EditCopy1, [this] { PD->CopyToClipboard(lvList); }); }

void TFrameStdList::EditCut1Execute()
{
    clipboardCommand(EditCut1, [this] {
        // A successful cut counts as a deletion, so GetDeleted reports it too.
        if (PD->CutToClipboard(lvList))
            m_deleted = true;
    });
}

void TFrameStdList::EditPaste1Execute() { clipboardCommand(EditPaste1, [this] { PD->PasteFromClipboard(lvList); }); }

void TFrameStdList::lvListColumnClick(int Column) { CollSort().SortByColumn(lvList, Column); }

// Picks in select mode if the Select button belongs to the frame's set, otherwise edits.
void TFrameStdList::lvListDblClick()
{
    if (m_selectMode && btnSelection->isVisibleTo(this)) {
        btnSelection->click();
        return;
    }
    UpdateActions();
    if (acEdit->isEnabled())
        acEdit->trigger();
}

// In select mode the keys do nothing, so a picker cannot change the list by keyboard. The press
// helper looks at a button's enabled state, not at whether it is shown.
void TFrameStdList::lvListKeyUp(int Key)
{
    if (m_selectMode)
        return;
    UpdateActions();
    const auto press = [](QPushButton *Button) {
        if (Button->isEnabled())
            Button->click();
    };
    switch (Key) {
    case Qt::Key_Space: press(btnEdit); break;
    case Qt::Key_Insert: press(btnNew); break;
    case Qt::Key_Delete: press(btnDelete); break;
    default: break;
    }
}

bool TFrameStdList::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == lvList && Event->type() == QEvent::KeyRelease) {
        auto *key = static_cast<QKeyEvent *>(Event);
        // A held key sends repeated releases marked as auto-repeat. Skipping them gives one
        // command per key press.
        if (!key->isAutoRepeat())
            lvListKeyUp(key->key());
    }
    return QWidget::eventFilter(Watched, Event);
}

// With OnSelect assigned, the handler decides what happens and the window stays open. Otherwise
// the surrounding dialog ends, with Rejected when no row is selected, so that Accepted implies a
// selection. In a window that is not a dialog nothing follows.
void TFrameStdList::btnSelectionClick()
{
    TBusyCursor busy;
    if (OnSelect) {
        OnSelect(this);
        return;
    }
    if (auto *dialog = qobject_cast<QDialog *>(window()))
        dialog->done(GetSelectedCount() > 0 ? QDialog::Accepted : QDialog::Rejected);
}

// Turns a domain notification into a row change through the virtual row methods, so descendants'
// overrides apply.
void TFrameStdList::obGenUpdate(TObject *Obj, TUpdateType UpdateType)
{
    if (dbDoNotInitList)
        return; // a bulk load: the frame fills itself afterwards
    auto *obj = dynamic_cast<TBaseObject *>(Obj);
    if (!obj)
        return;
    switch (UpdateType) {
    case TUpdateType::utUpdate: UpdateListItem(obj); break;
    case TUpdateType::utInsert:
        // Objects of the same class may belong to other lists, so only those owned by the shown
        // list get a row. Update and delete need no such test, because without a row they change
        // nothing.
        if (m_list && obj->GetOwnerList() == m_list)
            AddListItem(obj);
        break;
    case TUpdateType::utDelete: DeleteListItem(obj); break;
    default: break;
    }
}

bool TFrameStdList::AutoCreateOn()
{
    const TUser *user = TUserList::GetActiveUser();
    return user && user->GetSettings() && user->GetSettings()->GetAutoCreate();
}

// The selection and owner callbacks are copied from obGen at this moment, so a descendant that
// replaces them has to do so before this call. Updates go straight to obGenUpdate, whatever
// obGen's own OnUpdate holds.
std::vector<shell::TObserver *> TFrameStdList::ObserveAlso(std::initializer_list<const char *> ClassNames)
{
    std::vector<shell::TObserver *> observers;
    for (const char *kind : ClassNames) {
        auto *observer = new shell::TObserver(this);
        observer->setObjectName(QStringLiteral("ob") + QLatin1String(kind));
        observer->SetParentList(osList);
        observer->SetAssociateControl(lvList);
        observer->SetPDClassName(QLatin1String(kind));
        observer->OnUpdate = [this](QObject *, TObject *Obj, QObject *, TUpdateType Kind) { obGenUpdate(Obj, Kind); };
        observer->OnGetSelected = obGen->OnGetSelected;
        observer->OnSetSelected = obGen->OnSetSelected;
        observer->OnGetOwner = obGen->OnGetOwner;
        observers.push_back(observer);
    }
    return observers;
}

// Hands over right, list, object and mode before RunModal. False covers a cancelled run, a missing
// selection and a confirmed edit alike; only a confirmed new object gives true, which is what
// keeps RepeatWhileAutoCreate going.
bool TFrameStdList::RunEditDialog(TFormEditBase &Dialog, bool New, const std::function<int(QDialog &)> &RunModal)
{
    Dialog.SetEditable(MayWrite());
    Dialog.SetList(GetList());
    if (!New) {
        TBaseObject *selected = GetSelectedItem();
        if (!selected)
            return false;
        Dialog.SetObject(selected);
    }
    Dialog.SetNewMode(New);
    if (RunModal(Dialog) != QDialog::Accepted)
        return false;
    // Set for new objects as well, so a confirmed creation leaves both the edited and the added
    // mark.
    MarkEdited();
    if (!New) {
        UpdateListItem(Dialog.GetObject());
        return false;
    }
    MarkAdded();
    if (Dialog.GetObject() && !FindItem(Dialog.GetObject()))
        AddListItem(Dialog.GetObject());
    SelectObject(Dialog.GetObject());
    return true;
}

void TFrameStdList::RepeatWhileAutoCreate(const std::function<bool()> &NewOne)
{
    // NewOne runs before the setting is read, so it is called at least once, and a change of
    // AutoCreate takes effect after the current run. With the setting on, two confirmed objects
    // and a cancelled third make three calls.
    while (NewOne() && AutoCreateOn()) {
    }
}

} // namespace kv

namespace kv {

// The captions were fetched once in the constructor, so they have to be renewed when the language
// changes.
void TFrameStdList::changeEvent(QEvent *Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::LanguageChange)
        RetranslateShownTexts(this);
}

} // namespace kv
