/*
 * Shows a customer's levels in a left tree and the levels of the chosen plan's work list in a
 * right tree, and moves work between them through a TAreaPlanning controller that decides what
 * each move does. The rows hold no written figures: they ask for them when painted, so a change
 * drops the kept figures and requests a repaint. The customer has to be set before the first show,
 * which loads the left tree; choosing a plan then builds the right tree, whose rows take their
 * captions from the left one. Moves by button, key, double click or drop end in the same
 * recalculation and figure refresh. The automatic selection runs one step per turn of the event
 * loop, and the work-type popup changes the same controller and refreshes the rows it touched.
 */
#include "app/planning/FrmWorkPlanning.h"

#include "app/components/grid/XLCells.h"
#include "app/components/grid/XLGrid.h"
#include "app/components/grid/XLGrids.h"
#include "app/components/grid/XLView.h"
#include "app/components/trees/TreeManager.h"
#include "app/planning/FrmWeekPlanning.h"
#include "app/planning/WorkPlanBox.h"
#include "app/shell/DMTimeFormats.h"
#include "app/shell/bases/UserRights.h"
#include "domain/core/ClassCast.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/levels/WorkPlans.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QCursor>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <functional>

namespace kv {

using planning::TAreaPlanning;
using planning::TPassRange;
using planning::TPopupMode;

namespace {

// The column numbers are shared by both trees, their header items, the delegate and the rows'
// data(); levelTree creates exactly these three columns.
constexpr int ColName = 0, ColBasis = 1, ColTrim = 2;
const QColor KindHighlight(232, 236, 179);

// A null Node gives nullptr, so currentItem() can be passed even when the tree has no current row.
// Rows of the right tree carry their level themselves and are read through rightLevel instead.
TLevel *nodeLevel(const QTreeWidgetItem *Node)
{
    return Node ? ClassCast<TLevel>(TTreeManager::NodeObject(Node)) : nullptr;
}

// The caption follows the active user's settings; with no active user, or one without settings,
// the level's own text is used.
QString nodeText(const TLevel *Level)
{
    TUser *user = TUserList::GetActiveUser();
    return user && user->GetSettings() ? user->GetSettings()->GetNodeText(Level) : Level->GetText();
}

// Exactly the nodes of Levels selected (and scrolled to), without selection signals.
template <typename F> void selectNodes(QTreeWidget *Tree, const std::vector<TLevel *> &Levels, F &&NodeOf)
{
    // Only the tree widget's signals are blocked, not those of its selection model, so the view
    // still repaints while the listeners of itemSelectionChanged stay quiet. Callers therefore
    // refresh the selection figures themselves.
    QSignalBlocker block(Tree);
    Tree->clearSelection();
    // Levels without a node in this tree are skipped, so a selection can be carried over from the
    // other tree unchecked.
    for (TLevel *level : Levels)
        if (QTreeWidgetItem *node = NodeOf(level)) {
            node->setSelected(true);
            Tree->scrollToItem(node);
        }
}

// The figure columns are right-aligned by the trees' delegate: no node carries an alignment of its own.
class TFigureDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base call fills Option from the model, alignment included, so the alignment has to be
    // set after it or it would be overwritten.
    void initStyleOption(QStyleOptionViewItem *Option, const QModelIndex &Index) const override
    {
        QStyledItemDelegate::initStyleOption(Option, Index);
        if (Index.column() == ColBasis || Index.column() == ColTrim)
            Option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }
};

// A row of either tree whose figures and strike-out are not stored in it but asked for when the
// view shows the row: only the rows painted are worked out (a tree of 20 000 levels shows a few
// dozen), and a changed row needs no writing, only a notice to the view.
class TFigureNode : public QTreeWidgetItem {
public:
    // Tells the view that the row's figures changed. The item's notice names only the columns it
    // stores (the name), and the view repaints only those: the whole row is repainted as well.
    void Changed()
    {
        emitDataChanged();
        if (QTreeWidget *tree = treeWidget())
            tree->viewport()->update(tree->visualItemRect(this));
    }
    // The row's strike-out; nothing for a node without a level.
    std::optional<bool> Struck() const
    {
        // Asking may work the row out first, as row() does so on demand.
        const planning::TAreaRow *r = row();
        return r ? std::optional(r->StruckOut) : std::nullopt;
    }

    // Just three cases are answered on demand: the text of the two figure columns and the font of
    // the name of a struck-out row. Everything else, and a row without figures, falls through to
    // what the item stores.
    QVariant data(int Column, int Role) const override
    {
        if (Role == Qt::DisplayRole && (Column == ColBasis || Column == ColTrim)) {
            if (const planning::TAreaRow *r = row())
                return Column == ColBasis ? r->Basis : r->Trim;
        } else if (Role == Qt::FontRole && Column == ColName) {
            if (const planning::TAreaRow *r = row(); r && r->StruckOut) {
                // Starts from the item's stored font and only adds the strike-out, so any other
                // font setting of the row survives.
                QFont font = QTreeWidgetItem::data(Column, Role).value<QFont>();
                font.setStrikeOut(true);
                return font;
            }
        }
        return QTreeWidgetItem::data(Column, Role);
    }

protected:
    // The row's figures; nullptr for a node without a level.
    virtual const planning::TAreaRow *row() const = 0;
    // The parent row's strike-out, handed down so that no row walks up its ancestors: a shown row's
    // parent is shown too, so its row has been worked out already.
    std::optional<bool> parentStruck() const
    {
        // A top-level row has no parent(); the cast then gives nullptr and the controller is
        // handed nullopt, meaning that nothing is known from above.
        const auto *above = dynamic_cast<const TFigureNode *>(parent());
        return above ? above->Struck() : std::nullopt;
    }
};

// A left row: the controller keeps its figures per level until a move or a choice touches it.
class TLeftNode : public TFigureNode {
public:
    // The node keeps the window and not the controller, because SetCustomer can put a new
    // controller in place; Planning() is asked anew each time. The window must outlive its nodes,
    // which its destructor sees to by clearing the trees.
    explicit TLeftNode(const TFrWorkPlanning &Window) : m_window(Window) {}

protected:
    const planning::TAreaRow *row() const override
    {
        TLevel *level = nodeLevel(this);
        // The pointer leads to the controller's own row, so it is for immediate use and must not
        // be kept across a call that changes the controller.
        return level ? &m_window.Planning().LeftRow(*level, parentStruck()) : nullptr;
    }

private:
    const TFrWorkPlanning &m_window;
};

// A right row keeps its figures itself until the window forgets them (after a move, a popup press or
// a changed choice).
class TRightNode : public TFigureNode {
public:
    // The level is held by reference and must live as long as the row.
    TRightNode(const TFrWorkPlanning &Window, TLevel &Level) : m_window(Window), m_level(Level) {}
    TLevel &Level() const { return m_level; }
    // The figures are worked out again when the row is next shown.
    void Forget() { m_row.reset(); }

protected:
    const planning::TAreaRow *row() const override
    {
        // On the first request parentStruck() makes the parent work out its own row, which asks
        // its parent in turn, so a deep row fills its ancestors from the top down. Later requests
        // use the kept row until Forget() empties it.
        if (!m_row)
            m_row = m_window.Planning().RightRow(m_level, parentStruck());
        return &*m_row;
    }

private:
    const TFrWorkPlanning &m_window;
    TLevel &m_level;
    // Mutable because row() is const, as Qt's data() requires, yet fills it. Empty means not
    // worked out since the last Forget().
    mutable std::optional<planning::TAreaRow> m_row;
};

// Recognises a right row by its type; a null node or a row of the left tree gives nullptr.
TLevel *rightLevel(const QTreeWidgetItem *Node)
{
    const auto *node = dynamic_cast<const TRightNode *>(Node);
    return node ? &node->Level() : nullptr;
}

// Works for the rows of either tree; null and other items are ignored.
void changed(QTreeWidgetItem *Node)
{
    if (auto *node = dynamic_cast<TFigureNode *>(Node))
        node->Changed();
}

QToolButton *toggle(const QString &Name, const QString &Caption, QWidget *Parent)
{
    auto *b = new QToolButton(Parent);
    b->setObjectName(Name);
    b->setText(Caption);
    b->setCheckable(true);
    return b;
}

QLabel *figure(const QString &Name, QWidget *Parent)
{
    auto *l = new QLabel(Parent);
    l->setObjectName(Name);
    // A label does not paint its background by itself; without this the highlight that showKind
    // puts into the palette's Window colour would not be seen.
    l->setAutoFillBackground(true);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(70);
    return l;
}

QTreeWidget *levelTree(const QString &Name, const QString &Title, QWidget *Parent)
{
    auto *t = new QTreeWidget(Parent);
    t->setObjectName(Name);
    t->setColumnCount(3);
    t->setHeaderLabels({Title, ResourceString("Basis"), ResourceString("Trim_x")});
    t->setSelectionMode(QAbstractItemView::ExtendedSelection);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setDragEnabled(true);
    t->setAcceptDrops(true);
    // The view starts drags and shows drop targets, but the drop itself is taken over by
    // eventFilter, so the item move built into QTreeWidget does not happen.
    t->setDragDropMode(QAbstractItemView::DragDrop);
    // With this policy the tree emits customContextMenuRequested, which opens the work-type popup.
    t->setContextMenuPolicy(Qt::CustomContextMenu);
    // The last column must not stretch, so that the name column alone takes up the spare width and
    // the figure columns keep theirs.
    t->header()->setStretchLastSection(false);
    t->header()->setSectionResizeMode(ColName, QHeaderView::Stretch);
    t->headerItem()->setTextAlignment(ColBasis, Qt::AlignRight);
    t->headerItem()->setTextAlignment(ColTrim, Qt::AlignRight);
    // setItemDelegate does not take ownership; the tree as parent deletes the delegate.
    t->setItemDelegate(new TFigureDelegate(t));
    return t;
}

} // namespace

// Builds the controls first, then connects them, and creates the controller near the end. Until
// that exists eventFilter passes everything on, so code placed before that point must not reach
// for m_planning.
TFrWorkPlanning::TFrWorkPlanning(QWidget *Owner) : TDialogMainBase(QStringLiteral("FrWorkPlanning"), Owner)
{
    setWindowTitle(ResourceString("Area Planning"));
    setMinimumSize(780, 560);
    auto *main = new QVBoxLayout(this);
    auto *header = new QLabel(ResourceString("Area Planning / Work Assignment"), this);
    header->setObjectName(QStringLiteral("pnHeader"));
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    main->addWidget(header);

    // The plan and its figures.
    auto *top = new QHBoxLayout;
    cbWorkPlan = new QComboBox(this);
    cbWorkPlan->setObjectName(QStringLiteral("cbWorkPlan"));
    cbWorkPlan->setToolTip(ResourceString("Selected workplan"));
    cbWorkPlan->setMaxVisibleItems(15);
    cbWorkPlan->setMinimumWidth(200);
    planning::SetUpWorkPlanBox(*cbWorkPlan);
    edName = new QLineEdit(this);
    edName->setObjectName(QStringLiteral("edName"));
    edName->setReadOnly(true);
    stPeriodType = new QLabel(QStringLiteral("[]"), this);
    stPeriodType->setObjectName(QStringLiteral("stPeriodType"));
    top->addWidget(cbWorkPlan);
    top->addWidget(edName, 1);
    top->addWidget(stPeriodType);
    main->addLayout(top);

    auto *settings = new QGridLayout;
    auto *round = new QGroupBox(ResourceString("Round"), this);
    auto *roundLayout = new QHBoxLayout(round);
    sbBasis = toggle(QStringLiteral("sbBasis"), ResourceString("Basis work"), round);
    sbTrim = toggle(QStringLiteral("sbTrim"), ResourceString("Shift work"), round);
    sbBasisAndTrim = toggle(QStringLiteral("sbBasisAndTrim"), ResourceString("Basis/Shift work"), round);
    // A button group is exclusive by default, so pressing one kind releases the other two.
    // kindClick relies on this when it checks a single button.
    auto *kinds = new QButtonGroup(this);
    for (QToolButton *b : {sbBasis, sbTrim, sbBasisAndTrim}) {
        kinds->addButton(b);
        roundLayout->addWidget(b);
    }
    sbBasis->setChecked(true);
    settings->addWidget(round, 0, 0);

    pnShiftWorkRounds = new QGroupBox(ResourceString("Shift Work Rounds"), this);
    pnShiftWorkRounds->setObjectName(QStringLiteral("pnShiftWorkRounds"));
    // A group box has no click signal. The filter sees presses on its title and free space, which
    // press all rounds at once.
    pnShiftWorkRounds->installEventFilter(this);
    auto *roundsLayout = new QHBoxLayout(pnShiftWorkRounds);
    // Rounds count from 1 and the array from 0: the button captioned "3" is sbTrimRound[2] and
    // reports round 3. The buttons are in no button group because several rounds can be down
    // together.
    for (int r = 0; r < 8; ++r) {
        QToolButton *b = toggle(QStringLiteral("sbTrimRound%1").arg(r + 1), QString::number(r + 1), pnShiftWorkRounds);
        b->setToolTip(ResourceString("Shown trim round\r\n(Use [Shift]+button to multiselect)"));
        // The click toggles the button by itself, but showTrimRounds then sets it to what the
        // controller says, so the controller has the last word on which rounds are down.
        connect(b, &QToolButton::clicked, this, [this, r] { trimRoundPress(r + 1); });
        roundsLayout->addWidget(b);
        sbTrimRound[std::size_t(r)] = b;
    }
    SpeedButton1 = new QToolButton(pnShiftWorkRounds);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(ResourceString("ALL"));
    roundsLayout->addWidget(SpeedButton1);
    settings->addWidget(pnShiftWorkRounds, 0, 1);

    auto *assignWork = new QGroupBox(ResourceString("Assign work"), this);
    auto *assignLayout = new QGridLayout(assignWork);
    sbAssignWP = toggle(QStringLiteral("sbAssignWP"), ResourceString("Defined On Workplan"), assignWork);
    sbAssignAll = toggle(QStringLiteral("sbAssignAll"), ResourceString("All available work"), assignWork);
    sbWorkAllAvalible = toggle(QStringLiteral("sbWorkAllAvalible"), ResourceString("With/Without Time"), assignWork);
    sbWorkTimeOnly = toggle(QStringLiteral("sbWorkTimeOnly"), ResourceString("Only With Time"), assignWork);
    // Two separate groups make two independent pairs: which work is offered, and whether it must
    // have time, can be combined freely.
    auto *pairs = new QButtonGroup(this);
    pairs->addButton(sbAssignWP);
    pairs->addButton(sbAssignAll);
    auto *times = new QButtonGroup(this);
    times->addButton(sbWorkAllAvalible);
    times->addButton(sbWorkTimeOnly);
    sbAssignWP->setChecked(true);
    sbWorkAllAvalible->setChecked(true);
    assignLayout->addWidget(sbAssignWP, 0, 0);
    assignLayout->addWidget(sbAssignAll, 0, 1);
    assignLayout->addWidget(sbWorkAllAvalible, 0, 2);
    assignLayout->addWidget(sbWorkTimeOnly, 0, 3);
    settings->addWidget(assignWork, 1, 0, 1, 2);

    auto *info = new QGroupBox(ResourceString("Workplan info"), this);
    info->setObjectName(QStringLiteral("pnWorkPlanInfo"));
    auto *infoLayout = new QGridLayout(info);
    stTotal = figure(QStringLiteral("stTotal"), info);
    stOwnTime = figure(QStringLiteral("stOwnTime"), info);
    stTimeUsed = figure(QStringLiteral("stTimeUsed"), info);
    stTimeAvalible = figure(QStringLiteral("stTimeAvalible"), info);
    neArea = figure(QStringLiteral("neArea"), info);
    const std::pair<const char *, QLabel *> planFigures[] = {
        {KV_TR_NOOP("Norm:"), stTotal},
        {KV_TR_NOOP("Own time:"), stOwnTime},
        {KV_TR_NOOP("Assigned:"), stTimeUsed},
        {KV_TR_NOOP("Free:"), stTimeAvalible},
        {KV_TR_NOOP("Area:"), neArea}};
    int row = 0;
    for (const auto &[caption, label] : planFigures) {
        infoLayout->addWidget(new QLabel(ResourceString(caption), info), row, 0);
        infoLayout->addWidget(label, row++, 1);
    }
    settings->addWidget(info, 0, 2, 2, 1);
    settings->setColumnStretch(1, 1);
    main->addLayout(settings);

    // The two trees with the move buttons between them.
    auto *trees = new QHBoxLayout;
    treeLevels = levelTree(QStringLiteral("treeLevels"), ResourceString("Buildings, floors and rooms"), this);
    treeWPLevels = levelTree(QStringLiteral("treeWPLevels"), ResourceString("Assigned / Planned Work"), this);
    treeLevels->headerItem()->setTextAlignment(ColBasis, Qt::AlignRight);
    auto *moves = new QVBoxLayout;
    sbAssign = new QToolButton(this);
    sbAssign->setObjectName(QStringLiteral("sbAssign"));
    sbAssign->setText(QStringLiteral(">"));
    sbAssign->setToolTip(ResourceString("Assign selected 'room(s)' to active workplan."));
    sbUnAssign = new QToolButton(this);
    sbUnAssign->setObjectName(QStringLiteral("sbUnAssign"));
    sbUnAssign->setText(QStringLiteral("<"));
    sbUnAssign->setToolTip(ResourceString("Unassign selected 'room(s)'."));
    // clicked() does not report the right mouse button, which here means "reassign", so the press
    // is caught by the filter.
    sbUnAssign->installEventFilter(this);
    // The two selection toggles are deliberately in no button group: an exclusive group would not
    // let both be up, which is their state whenever no selection is being made.
    // selectionButtonToggled releases the other one instead.
    sbSelectAllFree = toggle(QStringLiteral("sbSelectAllFree"), QStringLiteral("*"), this);
    sbSelectAllFree->setToolTip(ResourceString("Select all with avalible workplan workparts"));
    sbSelectAllFreeWithTime = toggle(QStringLiteral("sbSelectAllFreeWithTime"), QStringLiteral("*t"), this);
    sbSelectAllFreeWithTime->setToolTip(ResourceString("Select all with avalible workplan workpart-time"));
    moves->addStretch();
    for (QToolButton *b : {sbAssign, sbUnAssign, sbSelectAllFree, sbSelectAllFreeWithTime})
        moves->addWidget(b);
    moves->addStretch();
    trees->addWidget(treeLevels, 1);
    trees->addLayout(moves);
    trees->addWidget(treeWPLevels, 1);
    main->addLayout(trees, 1);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));

    // The selection figures of both sides.
    auto *figures = new QHBoxLayout;
    // Builds one side's panel and hands its labels back through references to the window's
    // pointers. Prefix goes into the object names: empty gives "fnLevelArea", "WP" gives
    // "fnWPLevelArea".
    const auto selectionPanel = [this](const QString &Name, QLabel *&Area, QLabel *&B, QLabel *&T, QLabel *&BT,
                                       QLabel *&TrimLabel, QLabel *&SumLabel, const QString &Prefix) {
        auto *panel = new QGroupBox(ResourceString("(0) Selected elements"), this);
        panel->setObjectName(Name);
        auto *layout = new QGridLayout(panel);
        Area = figure(QStringLiteral("fn%1LevelArea").arg(Prefix), panel);
        B = figure(QStringLiteral("st%1LevelTimeB").arg(Prefix), panel);
        T = figure(QStringLiteral("st%1LevelTimeT").arg(Prefix), panel);
        BT = figure(QStringLiteral("st%1LevelTimeBT").arg(Prefix), panel);
        TrimLabel = new QLabel(ResourceString("Trim:"), panel);
        SumLabel = new QLabel(ResourceString("Sum:"), panel);
        layout->addWidget(new QLabel(ResourceString("Area:"), panel), 0, 0);
        layout->addWidget(Area, 0, 1);
        layout->addWidget(new QLabel(ResourceString("Basis:"), panel), 0, 2);
        layout->addWidget(B, 0, 3);
        layout->addWidget(TrimLabel, 1, 2);
        layout->addWidget(T, 1, 3);
        layout->addWidget(SumLabel, 1, 0);
        layout->addWidget(BT, 1, 1);
        // Clicking a time label chooses its kind of work, see eventFilter; the area label is left
        // out because it belongs to no kind.
        for (QLabel *l : {B, T, BT})
            l->installEventFilter(this);
        return panel;
    };
    pnLevelInfo = selectionPanel(QStringLiteral("pnLevelInfo"), fnLevelArea, stLevelTimeB, stLevelTimeT, stLevelTimeBT,
                                 lbTrim, lbSum, QString());
    pnWPLevelInfo = selectionPanel(QStringLiteral("pnWPLevelInfo"), fnWPLevelArea, stWPLevelTimeB, stWPLevelTimeT,
                                   stWPLevelTimeBT, lbWPTrim, lbWPSum, QStringLiteral("WP"));
    figures->addWidget(pnLevelInfo);
    figures->addWidget(pnWPLevelInfo);
    main->addLayout(figures);

    auto *buttons = new QHBoxLayout;
    btnTimeFormat = new QPushButton(QStringLiteral("50/0:30"), this);
    btnTimeFormat->setObjectName(QStringLiteral("btnTimeFormat"));
    btnTimeFormat->setToolTip(ResourceString("Change time format (settings can be changed in usersettings)"));
    btnClose = new QPushButton(ResourceString("&Closex"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    buttons->addWidget(btnTimeFormat);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    main->addLayout(buttons);
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    // ShowHintInStatusBar finds its label by position, so these two have to stay in this order,
    // with the stretched one for hints second.
    StatusBar->addWidget(new QLabel(this));
    StatusBar->addWidget(new QLabel(this), 1);
    main->addWidget(StatusBar);

    m_treeManager = new TTreeManager(this);
    m_treeManager->SetTree(treeLevels);
    // Both hooks are set before showEvent loads the tree, so each left row is a TLeftNode and has
    // its caption from the start.
    m_treeManager->OnAddNode = [](QObject *, QTreeWidgetItem *Node, TBaseObject *Object) {
        if (auto *level = dynamic_cast<TLevel *>(Object))
            Node->setText(ColName, nodeText(level));
    };
    m_treeManager->MakeNode = [this](TBaseObject *) { return new TLeftNode(*this); };
    m_popup = new planning::TFrWorkPlanningTimeGrid(this);
    // A Qt::Popup window closes on a click outside it. The Hide event that follows is what
    // eventFilter turns into PopupDeactivated.
    m_popup->setWindowFlags(Qt::Popup);
    m_popup->installEventFilter(this);
    m_popup->Sheet().OnCellClick = [this](TXLSheet *, TXLPoint Cell) { PopupCellClick(Cell); };
    // The header sectors are filtered for mouse presses that set whole columns, rows or the whole
    // grid, the client sector for the Space key.
    for (TXLSector sector : {TXLSector::sCols, TXLSector::sRows, TXLSector::sTitle, TXLSector::sClient})
        if (TXLView *view = m_popup->Grid()->View(sector))
            view->installEventFilter(this);

    // Key presses arrive at the tree, drops at its viewport, so both need the filter.
    for (QTreeWidget *tree : {treeLevels, treeWPLevels}) {
        tree->installEventFilter(this);
        tree->viewport()->installEventFilter(this);
    }

    connect(cbWorkPlan, &QComboBox::currentIndexChanged, this, [this] { cbWorkPlanChange(); });
    connect(sbBasis, &QToolButton::clicked, this, [this] { kindClick(TBasisTrimType::btBasis); });
    connect(sbTrim, &QToolButton::clicked, this, [this] { kindClick(TBasisTrimType::btTrim); });
    connect(sbBasisAndTrim, &QToolButton::clicked, this, [this] { kindClick(TBasisTrimType::btBasisAndTrim); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] {
        // Without a customer or a plan there are no used rounds to press.
        if (!m_customer || !WorkPlan())
            return;
        m_planning->PressUsedRounds();
        showTrimRounds();
        choicesChanged();
    });
    // All four buttons share one handler that reads the state of both pairs, so it does not matter
    // which of them was pressed.
    for (QToolButton *b : {sbAssignWP, sbAssignAll, sbWorkAllAvalible, sbWorkTimeOnly})
        connect(b, &QToolButton::clicked, this, [this] {
            m_planning->SetAssignAll(sbAssignAll->isChecked());
            m_planning->SetOnlyWithTime(sbWorkTimeOnly->isChecked());
            RefreshLeftRows();
        });
    connect(sbAssign, &QToolButton::clicked, this, &TFrWorkPlanning::sbAssignClick);
    connect(sbUnAssign, &QToolButton::clicked, this, &TFrWorkPlanning::sbUnAssignClick);
    connect(sbSelectAllFree, &QToolButton::toggled, this,
            [this](bool Down) { selectionButtonToggled(sbSelectAllFree, false, Down); });
    connect(sbSelectAllFreeWithTime, &QToolButton::toggled, this,
            [this](bool Down) { selectionButtonToggled(sbSelectAllFreeWithTime, true, Down); });
    const std::pair<const char *, TPassRange> ranges[] = {{KV_TR_NOOP("From top"), TPassRange::prFromTop},
                                                          {KV_TR_NOOP("From current position"), TPassRange::prFromCurrent},
                                                          {KV_TR_NOOP("Underlaying, from current position"), TPassRange::prUnderlying}};
    // The init capture copies the range, since a structured binding cannot be captured by name
    // before C++20.
    for (const auto &[caption, range] : ranges)
        connect(PopupMenu1->addAction(ResourceString(caption)), &QAction::triggered, this, [this, range = range] {
            // The menu serves both selection buttons; the one remembered when the menu opened
            // tells whether only work with time counts.
            if (m_passButton)
                StartSelection(m_passButton == sbSelectAllFreeWithTime, range);
        });
    connect(PopupMenu1, &QMenu::aboutToHide, this, [this] {
        // A menu closed without a choice releases the button (after a chosen item has started).
        QTimer::singleShot(0, this, [this] {
            // QMenu announces that it hides before it triggers the chosen action. Checked at once,
            // m_pass would still be empty and the button would be released under a selection about
            // to start; one turn later a set m_pass shows that an item was chosen.
            if (!m_pass && m_passButton)
                StopSelection();
        });
    });
    connect(treeLevels, &QTreeWidget::itemSelectionChanged, this, &TFrWorkPlanning::refreshLeftFigures);
    connect(treeWPLevels, &QTreeWidget::itemSelectionChanged, this, &TFrWorkPlanning::refreshRightFigures);
    connect(treeLevels, &QTreeWidget::currentItemChanged, this, &TFrWorkPlanning::leftCurrentChanged);
    connect(treeWPLevels, &QTreeWidget::currentItemChanged, this, &TFrWorkPlanning::rightCurrentChanged);
    // Only rows without children react, because a double click on an inner row folds or unfolds
    // it.
    connect(treeLevels, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *Node) {
        if (Node->childCount() == 0 && sbAssign->isEnabled())
            sbAssignClick();
    });
    connect(treeWPLevels, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *Node) {
        if (Node->childCount() == 0 && sbUnAssign->isEnabled())
            sbUnAssignClick();
    });
    connect(treeLevels, &QTreeWidget::customContextMenuRequested, this, [this] { OpenPopup(TPopupMode::pmLeftTree); });
    connect(treeWPLevels, &QTreeWidget::customContextMenuRequested, this, [this] { OpenPopup(TPopupMode::pmRightTree); });
    connect(btnTimeFormat, &QPushButton::clicked, this, [this] {
        DMTimeFormats()->ShowNextTimeFormat();
        // The rows hand out their figures as ready text, so the new format appears only after the
        // kept ones are dropped: the controller's here, the right rows' own in refreshRightRows.
        m_planning->ForgetRows();
        RefreshLeftRows();
        refreshRightRows();
        refreshPlanFigures();
    });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    // A controller without a customer lets the slots and setEnabledStates work before SetCustomer,
    // and its presence switches eventFilter on.
    m_planning = std::make_unique<TAreaPlanning>(nullptr);
    setEnabledStates();
    // Never narrower than the controls need: translated captions may be longer than the English.
    setMinimumSize(main->minimumSize().expandedTo(QSize(780, 560)));
}

TFrWorkPlanning::~TFrWorkPlanning()
{
    // The pass was created on *m_planning, so it goes before the controller does.
    m_pass.reset();
    // The tree manager refers to the tree and its nodes.
    delete m_treeManager;
    // The rows ask the controller for their figures: they go before it does.
    treeLevels->clear();
    treeWPLevels->clear();
}

bool TFrWorkPlanning::mayWrite() const { return TUserRights::MayWrite(TRightArea::raWorkPlanning); }

TWorkPlan *TFrWorkPlanning::WorkPlan() const { return m_planning->WorkPlan(); }

// A null customer is stored and nothing else happens. The left tree is not loaded here but in the
// first showEvent, so the customer has to be set before the window is first shown.
void TFrWorkPlanning::SetCustomer(TCustomer *Customer)
{
    m_customer = Customer;
    if (!Customer)
        return;
    fillWorkPlanBox();
    // The constructor's controller has no customer and is replaced here. No row is left with the
    // old one, since rows reach it through the window.
    if (!m_planning->Customer())
        m_planning = std::make_unique<TAreaPlanning>(Customer);
    showTrimRounds();
}

void TFrWorkPlanning::fillWorkPlanBox() { planning::FillWorkPlanBox(*cbWorkPlan, m_customer); }

void TFrWorkPlanning::SetWorkPlan(TWorkPlan *Plan)
{
    m_chosen = Plan;
    if (!Plan)
        return;
    // The box must not start the change by itself here: before the first show only its index is
    // set and showEvent does the rest, afterwards cbWorkPlanChange is called exactly once below.
    QSignalBlocker block(cbWorkPlan);
    // The box entries carry the plan's address as a number. A plan that is not in the box gives
    // index -1, on which cbWorkPlanChange does nothing.
    cbWorkPlan->setCurrentIndex(cbWorkPlan->findData(QVariant::fromValue(quintptr(Plan))));
    if (!m_firstActivation)
        cbWorkPlanChange();
}

void TFrWorkPlanning::ShowHintInStatusBar(const QString &Hint)
{
    // value(1) gives nullptr rather than failing if there is no second label.
    if (auto *panel = StatusBar->findChildren<QLabel *>().value(1))
        panel->setText(Hint);
}

void TFrWorkPlanning::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    // The loading below happens at the first show only; hiding and showing again keeps the trees
    // and their selections.
    if (!m_firstActivation)
        return;
    // From here on SetWorkPlan applies a plan at once instead of leaving it to this method.
    m_firstActivation = false;
    kindClick(TBasisTrimType::btBasis);
    // The left tree is started before the plan is applied, because the right rows look up their
    // captions in it.
    if (m_customer)
        m_treeManager->LoadLevel(m_customer, false);
    cbWorkPlanChange();
    setEnabledStates();
}

void TFrWorkPlanning::cbWorkPlanChange()
{
    if (cbWorkPlan->currentIndex() < 0)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The left tree may still be filling in the background. It has to be complete before
    // RebuildRightTree, whose rows copy their captions from the left nodes.
    m_treeManager->WaitForThread();
    auto *plan = reinterpret_cast<TWorkPlan *>(cbWorkPlan->currentData().value<quintptr>());
    // Choosing the current plan again keeps the right tree and its selection. Override cursors
    // stack, so this early exit has to restore the one set above just as the normal end does.
    if (plan == WorkPlan()) {
        QApplication::restoreOverrideCursor();
        return;
    }
    m_planning->SetWorkPlan(plan);
    stPeriodType->setText(planning::WorkPlanBoxPeriodText(*cbWorkPlan));
    edName->setText(plan->GetText());
    stTotal->setText(m_planning->FormatTime(plan->GetDispTimeOverall()));
    showTrimRounds();
    RebuildRightTree();
    RefreshLeftRows();
    refreshPlanFigures();
    // NoUpdate makes the first row current for the keyboard without selecting it, so the selection
    // figures do not start with a row the user never picked.
    if (treeWPLevels->topLevelItemCount() > 0)
        treeWPLevels->setCurrentItem(treeWPLevels->topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
    setEnabledStates();
    showKind();
    QApplication::restoreOverrideCursor();
}

void TFrWorkPlanning::setEnabledStates()
{
    TWorkPlan *plan = WorkPlan();
    // Without a plan or the write right both trees and the move buttons are disabled as a whole,
    // not only the moves.
    const bool write = plan && mayWrite();
    for (QWidget *w : std::initializer_list<QWidget *>{treeLevels, treeWPLevels, sbAssign, sbUnAssign, sbSelectAllFree,
                                                       sbSelectAllFreeWithTime})
        w->setEnabled(write);
    if (!plan) {
        for (QWidget *w : {sbBasis, sbTrim, sbBasisAndTrim})
            w->setEnabled(false);
        return;
    }
    const TPeriodType period = plan->GetPeriodType();
    // Only plans of these three period types distinguish basis and trim work. The kind buttons and
    // the trim and sum labels need such a plan and the write right.
    const bool periods = period == TPeriodType::ptPeriod1 || period == TPeriodType::ptPeriod2 || period == TPeriodType::ptPeriod3;
    for (QWidget *w : std::initializer_list<QWidget *>{sbBasis, sbTrim, sbBasisAndTrim, lbTrim, lbSum, lbWPTrim, lbWPSum,
                                                       stLevelTimeT, stLevelTimeBT, stWPLevelTimeT, stWPLevelTimeBT})
        w->setEnabled(periods && write);
    // The Trim column depends on the read right, not the write right: a user who may only read a
    // plan of these types still sees it. For other types it is hidden if the controller calls the
    // plan periodic, and otherwise its visibility stays as it was.
    if (periods) {
        const bool shown = TUserRights::MayRead(TRightArea::raWorkPlanning);
        treeLevels->setColumnHidden(ColTrim, !shown);
        treeWPLevels->setColumnHidden(ColTrim, !shown);
    } else if (m_planning->PeriodicPlan()) {
        treeLevels->setColumnHidden(ColTrim, true);
        treeWPLevels->setColumnHidden(ColTrim, true);
    }
}

// --- Choices -----------------------------------------------------------------------------------------

void TFrWorkPlanning::kindClick(TBasisTrimType Kind)
{
    // Also called without a button press, from showEvent and from clicks on the figure labels, so
    // the button is checked here. setChecked does not emit clicked(), so this does not call itself
    // again.
    QToolButton *button = Kind == TBasisTrimType::btBasis ? sbBasis : Kind == TBasisTrimType::btTrim ? sbTrim : sbBasisAndTrim;
    button->setChecked(true);
    // The controller has to know the kind first, as showKind and the left rows read it from there.
    m_planning->SetChosenKind(Kind);
    showKind();
    RefreshLeftRows();
}

void TFrWorkPlanning::showKind()
{
    const TBasisTrimType kind = m_planning->ChosenKind();
    // btBasis gives basis only, btTrim gives trim only and btBasisAndTrim gives both. The sum
    // label is highlighted in the last case alone, when all three time labels of each side light
    // up.
    const bool basis = kind != TBasisTrimType::btTrim, trim = kind != TBasisTrimType::btBasis;
    const auto paint = [](QLabel *L, bool On) {
        QPalette p = L->palette();
        p.setColor(QPalette::Window, On ? KindHighlight : QApplication::palette().color(QPalette::Base));
        L->setPalette(p);
    };
    paint(stLevelTimeB, basis);
    paint(stWPLevelTimeB, basis);
    paint(stLevelTimeT, trim);
    paint(stWPLevelTimeT, trim);
    paint(stLevelTimeBT, basis && trim);
    paint(stWPLevelTimeBT, basis && trim);
    for (QTreeWidget *tree : {treeLevels, treeWPLevels}) {
        // An empty brush takes the header's own colour off again and gives it back to the style.
        tree->headerItem()->setBackground(ColBasis, basis ? QBrush(KindHighlight) : QBrush());
        tree->headerItem()->setBackground(ColTrim, trim ? QBrush(KindHighlight) : QBrush());
    }
}

void TFrWorkPlanning::trimRoundPress(int Round)
{
    // The Shift key is read at the moment of the press; with it several rounds can be down at
    // once.
    m_planning->PressTrimRound(Round, QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier));
    showTrimRounds();
    choicesChanged();
}

void TFrWorkPlanning::showTrimRounds()
{
    for (int r = 1; r <= 8; ++r) {
        QToolButton *b = sbTrimRound[std::size_t(r - 1)];
        // Down and used are two different things: down decides whether the button is pressed in,
        // used only colours its caption.
        b->setChecked(m_planning->RoundDown(r));
        QPalette p = b->palette();
        // A round the plan does not use gets the text colour of a disabled button but stays
        // enabled, so it can still be pressed.
        p.setColor(QPalette::ButtonText, QApplication::palette().color(m_planning->RoundUsed(r) ? QPalette::Active : QPalette::Disabled,
                                                                       QPalette::ButtonText));
        b->setPalette(p);
    }
}

void TFrWorkPlanning::choicesChanged()
{
    RefreshLeftRows();
    refreshRightRows();
    refreshLeftFigures();
}

// --- Rows ----------------------------------------------------------------------------------------------

void TFrWorkPlanning::refreshLeftRow(QTreeWidgetItem *Node) { changed(Node); }

// The rows work out their figures when they are painted; the kept ones the controller forgot are
// worked out again then.
void TFrWorkPlanning::RefreshLeftRows() { treeLevels->viewport()->update(); }

void TFrWorkPlanning::refreshLeftRowOf(TLevel *Level)
{
    // The controller's kept figures go first; a repaint alone would show the old ones again. The
    // level may have no node in the left tree, and then forgetting is enough.
    m_planning->ForgetRow(*Level);
    if (QTreeWidgetItem *node = LeftNode(Level))
        refreshLeftRow(node);
}

void TFrWorkPlanning::refreshRightRow(QTreeWidgetItem *Node)
{
    if (auto *node = dynamic_cast<TRightNode *>(Node)) {
        // A right row keeps its own figures, so it has to forget them before the view asks again.
        node->Forget();
        node->Changed();
    }
}

QTreeWidgetItem *TFrWorkPlanning::makeRightNode(TLevel &Level)
{
    auto *node = new TRightNode(*this, Level);
    // The left tree shows every level with the caption the user's settings give it.
    const QTreeWidgetItem *left = LeftNode(&Level);
    node->setText(ColName, left ? left->text(ColName) : nodeText(&Level));
    // The node is entered in the lookup at once, before it is in the tree; placing it is up to the
    // caller. emplace keeps an existing entry, so a level must not have a right node yet. Whoever
    // deletes a node has to erase its entry as well.
    m_rightNodes.emplace(&Level, node);
    return node;
}

void TFrWorkPlanning::refreshRightRows()
{
    // Rows out of sight forget their figures too, which costs little: they are worked out again
    // only when scrolled into view.
    for (QTreeWidgetItemIterator it(treeWPLevels); *it; ++it)
        if (auto *node = dynamic_cast<TRightNode *>(*it))
            node->Forget();
    treeWPLevels->viewport()->update();
}

QTreeWidgetItem *TFrWorkPlanning::LeftNode(const TLevel *Level) const { return m_treeManager->FindNode(Level); }

QTreeWidgetItem *TFrWorkPlanning::RightNode(const TLevel *Level) const
{
    const auto found = m_rightNodes.find(Level);
    return found == m_rightNodes.end() ? nullptr : found->second;
}

QTreeWidgetItem *TFrWorkPlanning::addRightNode(QTreeWidgetItem *LeftNode)
{
    TLevel *level = nodeLevel(LeftNode);
    if (!level)
        return nullptr;
    // An existing node ends the recursion below. After the first room of a floor is added, the
    // second one finds the floor and needs no further ancestors.
    if (QTreeWidgetItem *existing = RightNode(level))
        return existing;
    // The ancestors are added first. With an empty right tree, a room under floor and building
    // climbs to the building, which becomes the top row, and then floor and room are hung in on
    // the way back.
    QTreeWidgetItem *parent = LeftNode->parent() ? addRightNode(LeftNode->parent()) : nullptr;
    QTreeWidgetItem *node = makeRightNode(*level);
    if (parent) {
        // setExpanded has an effect only on an item that is in a tree. The recursion has already
        // put the parent there.
        parent->addChild(node);
        parent->setExpanded(true);
    } else {
        treeWPLevels->addTopLevelItem(node);
    }
    return node;
}

void TFrWorkPlanning::RebuildRightTree()
{
    // clear() deletes the nodes, so the lookup has to be emptied with it or RightNode would return
    // deleted ones.
    treeWPLevels->clear();
    m_rightNodes.clear();
    if (!WorkPlan())
        return;
    // The rows come from the controller's index of the work list, each after its parent. The nodes are
    // put together outside the tree and handed over at once: inside it every node added would be a
    // change signal for the view. Their figures are worked out when they are painted.
    QList<QTreeWidgetItem *> top;
    // The ancestors of the current row with their nodes.
    std::vector<std::pair<const TLevel *, QTreeWidgetItem *>> above;
    // The nodes to open are remembered here, since setExpanded has no effect while they are
    // outside the tree.
    std::vector<QTreeWidgetItem *> inner;
    for (TLevel *level : m_planning->RightTreeLevels()) {
        // Drops rows that are no ancestors of this one. For building A, floor 1, room 1, room 2,
        // floor 2: at room 2 the last entry is room 1, which is popped to leave floor 1; at floor
        // 2, room 2 and floor 1 are popped to leave A. If no entry is the parent, the stack runs
        // empty and the row becomes a top row.
        while (!above.empty() && above.back().first != level->GetParentLevel())
            above.pop_back();
        QTreeWidgetItem *node = makeRightNode(*level);
        if (above.empty()) {
            top.append(node);
        } else {
            // Tested before the child is added: a count of 0 means that this is the first child,
            // so each inner node is listed once.
            if (above.back().second->childCount() == 0)
                inner.push_back(above.back().second);
            above.back().second->addChild(node);
        }
        above.emplace_back(level, node);
    }
    treeWPLevels->addTopLevelItems(top);
    // Every inner node of the right tree is an ancestor of planned work, so all of them are open. Only
    // they are opened: the view's expandAll records every node, the rooms too, as an expanded index
    // the model then keeps up to date, and the view lays the tree out once when it is next shown.
    for (QTreeWidgetItem *node : inner)
        node->setExpanded(true);
}

void TFrWorkPlanning::removeUnplannedRightNodes()
{
    // The rows are listed first, because the loop below goes backwards and deletes as it goes.
    std::vector<QTreeWidgetItem *> nodes;
    for (QTreeWidgetItemIterator it(treeWPLevels); *it; ++it)
        nodes.push_back(*it);
    // Children come after their parents, so from the end a parent is seen after its children left.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if (TLevel *level = rightLevel(*it); (*it)->childCount() == 0 && level && !m_planning->Planned(*level)) {
            // The lookup entry goes before the node. Deleting an item also takes it out of its
            // parent, so when the last room of a floor leaves, the floor is seen next with no
            // children and leaves as well if it has no planned work of its own, and so on up to
            // the building.
            m_rightNodes.erase(level);
            delete *it;
        }
}

// --- Figures ------------------------------------------------------------------------------------------

void TFrWorkPlanning::refreshPlanFigures()
{
    const planning::TAreaPlanFigures f = m_planning->PlanFigures();
    stOwnTime->setText(m_planning->FormatTime(f.OwnTime));
    stTimeUsed->setText(m_planning->FormatTime(f.Assigned));
    stTimeAvalible->setText(m_planning->FormatTime(f.Free));
    // Areas show two decimals, so 12.5 reads "12.50".
    neArea->setText(QString::number(f.Area, 'f', 2));
    neArea->setToolTip(f.AreaHint);
}

void TFrWorkPlanning::refreshLeftFigures()
{
    showSelectionFigures(m_planning->LeftFigures(SelectedLeft()), *pnLevelInfo,
                         {fnLevelArea, stLevelTimeB, stLevelTimeT, stLevelTimeBT});
}

void TFrWorkPlanning::refreshRightFigures()
{
    showSelectionFigures(m_planning->RightFigures(SelectedRight()), *pnWPLevelInfo,
                         {fnWPLevelArea, stWPLevelTimeB, stWPLevelTimeT, stWPLevelTimeBT});
}

void TFrWorkPlanning::showSelectionFigures(const planning::TAreaSelectionFigures &Figures, QGroupBox &Box,
                                           const std::array<QLabel *, 4> &AreaBasisTrimSum)
{
    // The labels are passed by position as area, basis, trim and sum, so the callers' lists have
    // to keep this order.
    Box.setTitle(ResourceString("(%1) Selected elements").arg(Figures.Count));
    AreaBasisTrimSum[0]->setText(QString::number(Figures.Area, 'f', 2));
    AreaBasisTrimSum[1]->setText(m_planning->FormatTime(Figures.Basis));
    AreaBasisTrimSum[2]->setText(m_planning->FormatTime(Figures.Trim));
    AreaBasisTrimSum[3]->setText(m_planning->FormatTime(Figures.Sum()));
}

// --- Selections ---------------------------------------------------------------------------------------

std::vector<TLevel *> TFrWorkPlanning::SelectedLeft() const
{
    // Rows without a level are left out, so the result can be shorter than the tree's selection.
    std::vector<TLevel *> levels;
    for (QTreeWidgetItem *node : treeLevels->selectedItems())
        if (TLevel *level = nodeLevel(node))
            levels.push_back(level);
    return levels;
}

std::vector<TLevel *> TFrWorkPlanning::SelectedRight() const
{
    std::vector<TLevel *> levels;
    for (QTreeWidgetItem *node : treeWPLevels->selectedItems())
        if (TLevel *level = rightLevel(node))
            levels.push_back(level);
    return levels;
}

void TFrWorkPlanning::SelectLeft(const std::vector<TLevel *> &Levels)
{
    selectNodes(treeLevels, Levels, [this](const TLevel *L) { return LeftNode(L); });
    // selectNodes keeps the selection signal back, so the figures that normally follow it are
    // refreshed by hand.
    RefreshLeftRows();
    refreshLeftFigures();
}

void TFrWorkPlanning::SelectRight(const std::vector<TLevel *> &Levels)
{
    selectNodes(treeWPLevels, Levels, [this](const TLevel *L) { return RightNode(L); });
    refreshRightFigures();
}

void TFrWorkPlanning::leftCurrentChanged()
{
    // Only the tree that has the focus leads the other; changes made by code, such as filling the
    // tree, do not spread. m_syncing keeps the two handlers from answering each other.
    if (m_syncing || !treeLevels->hasFocus())
        return;
    m_syncing = true;
    // Left to right only the current level is carried over, and only if it is in the right tree;
    // otherwise the right selection stays as it is.
    if (TLevel *level = nodeLevel(treeLevels->currentItem()); level && RightNode(level))
        SelectRight({level});
    m_syncing = false;
}

void TFrWorkPlanning::rightCurrentChanged()
{
    if (m_syncing || !treeWPLevels->hasFocus())
        return;
    m_syncing = true;
    // Right to left the whole selection is carried over.
    SelectLeft(SelectedRight());
    m_syncing = false;
}

// --- Moves --------------------------------------------------------------------------------------------

void TFrWorkPlanning::afterMove()
{
    // The controller has to recalculate before the figures below are read from it.
    m_planning->Recalculate();
    refreshPlanFigures();
    refreshLeftFigures();
    refreshRightFigures();
}

void TFrWorkPlanning::sbAssignClick()
{
    // Insert, a double click and a drop lead here as well as the button, so the enabled state is
    // checked again; it stands for the plan and the write right.
    if (!sbAssign->isEnabled() || !WorkPlan())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (QTreeWidgetItem *node : treeLevels->selectedItems()) {
        TLevel *level = nodeLevel(node);
        if (!level)
            continue;
        // Assign tells whether the level gave the plan any work. Only then does it get a right
        // row, together with missing ancestors; the left row is repainted in either case.
        const bool any = m_planning->Assign(*level);
        refreshLeftRow(node);
        if (any)
            addRightNode(node);
    }
    // A level already in the right tree keeps its node but may have gained work, so the kept
    // figures of all right rows are dropped.
    refreshRightRows();
    afterMove();
    QApplication::restoreOverrideCursor();
}

void TFrWorkPlanning::sbUnAssignClick()
{
    if (!sbUnAssign->isEnabled() || !WorkPlan())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    moveRightSelection([this](TLevel &Level) { m_planning->Unassign(Level); });
    QApplication::restoreOverrideCursor();
}

void TFrWorkPlanning::Reassign()
{
    // Reached by the right mouse button on the unassign button and takes the same path as
    // unassigning; only the controller call differs.
    if (!sbUnAssign->isEnabled() || !WorkPlan())
        return;
    moveRightSelection([this](TLevel &Level) { m_planning->Reassign(Level); });
}

void TFrWorkPlanning::moveRightSelection(const std::function<void(TLevel &)> &Move)
{
    // The last selected row first.
    const QList<QTreeWidgetItem *> selected = treeWPLevels->selectedItems();
    // Nothing is deleted inside this loop. Rows left without work go in removeUnplannedRightNodes
    // afterwards, so the node pointers in the copied list stay valid throughout.
    for (auto it = selected.rbegin(); it != selected.rend(); ++it)
        if (TLevel *level = rightLevel(*it)) {
            Move(*level);
            refreshLeftRowOf(level);
            refreshRightRow(*it);
        }
    // The selection is given up before rows are deleted, so the figures that follow do not count
    // levels that have just left.
    treeWPLevels->clearSelection();
    removeUnplannedRightNodes();
    afterMove();
}

// --- Automatic selection ------------------------------------------------------------------------------

void TFrWorkPlanning::selectionButtonToggled(QToolButton *Button, bool WithTime, bool Down)
{
    (void)WithTime;
    // A button that goes up ends the selection only if it is the one that started it.
    if (!Down) {
        if (m_passButton == Button)
            StopSelection();
        return;
    }
    QToolButton *other = Button == sbSelectAllFree ? sbSelectAllFreeWithTime : sbSelectAllFree;
    {
        // Blocked, because the other button's toggled signal would come back into this method and
        // could stop the selection being set up.
        QSignalBlocker block(other);
        other->setChecked(false);
    }
    m_pass.reset();
    m_passButton = Button;
    // An invisible window opens no menu; StartSelection can then be called directly with a range.
    if (isVisible())
        PopupMenu1->popup(QCursor::pos());
}

void TFrWorkPlanning::StartSelection(bool WithTime, TPassRange Range)
{
    // The levels are listed in tree order, parents before their children; PassRange uses this
    // order and the current level to pick those to visit.
    std::vector<TLevel *> order;
    for (QTreeWidgetItemIterator it(treeLevels); *it; ++it)
        if (TLevel *level = nodeLevel(*it))
            order.push_back(level);
    TLevel *current = nodeLevel(treeLevels->currentItem());
    if (!current && !order.empty() && Range == TPassRange::prFromCurrent)
        treeLevels->setCurrentItem(treeLevels->topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
    m_passButton = WithTime ? sbSelectAllFreeWithTime : sbSelectAllFree;
    {
        // For a call that did not come through the button, it is checked here. Blocked, since its
        // toggled signal would open the range menu again.
        QSignalBlocker block(m_passButton);
        m_passButton->setChecked(true);
    }
    // A new pass starts from nothing selected and only adds rows.
    treeLevels->clearSelection();
    m_pass.emplace(*m_planning, WithTime, TAreaPlanning::PassRange(order, current, Range));
    // StopSelection takes this cursor off again, as long as it still finds a pass.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    QTimer::singleShot(0, this, &TFrWorkPlanning::selectionStep);
}

void TFrWorkPlanning::selectionStep()
{
    // Escape may have stopped the selection after the timer was set; the late call then finds no
    // pass and the chain of steps ends.
    if (!m_pass)
        return;
    // A step may visit a level without selecting it. Comparing the counts shows whether
    // LastSelected() is new.
    const std::size_t before = m_pass->Selected().size();
    const bool more = m_pass->Step();
    if (m_pass->Selected().size() > before)
        if (QTreeWidgetItem *node = LeftNode(m_pass->LastSelected())) {
            // Without the block each added row would work out the figures of the whole selection
            // again; they are refreshed once at the end.
            QSignalBlocker block(treeLevels);
            node->setSelected(true);
            treeLevels->scrollToItem(node);
        }
    if (more) {
        // One level per turn of the event loop keeps the window responsive and Escape working.
        QTimer::singleShot(0, this, &TFrWorkPlanning::selectionStep);
        return;
    }
    // Read now, because StopSelection destroys the pass.
    const bool reachedEnd = m_pass->ReachedEnd();
    StopSelection();
    RefreshLeftRows();
    if (reachedEnd)
        refreshLeftFigures();
}

void TFrWorkPlanning::StopSelection()
{
    // Remembered before the reset, so the cursor is restored only if a pass had set one. Also
    // called with no pass, when the range menu is closed without a choice. The rows selected so
    // far stay selected.
    const bool running = m_pass.has_value();
    m_pass.reset();
    for (QToolButton *b : {sbSelectAllFree, sbSelectAllFreeWithTime}) {
        QSignalBlocker block(b);
        b->setChecked(false);
    }
    m_passButton = nullptr;
    if (running)
        QApplication::restoreOverrideCursor();
}

// --- Work-type popup -----------------------------------------------------------------------------------

void TFrWorkPlanning::fillPopup()
{
    // The popup describes the selection of the tree it was opened from.
    const std::vector<TLevel *> levels = m_popupMode == TPopupMode::pmRightTree ? SelectedRight() : SelectedLeft();
    TXLSheet &sheet = m_popup->Sheet();
    for (int c = 0; c < planning::TimeGridColumns; ++c)
        for (int w = 1; w <= planning::TimeGridWorkTypes; ++w) {
            if (!planning::TimeGridShowsPair(c, w))
                continue;
            const planning::TPopupCell cell = m_planning->PopupCell(m_popupMode, levels, c, w);
            // Work types count from 1 and sheet rows from 0: work type 3 stands in row 2.
            // PopupCellClick adds the 1 back.
            sheet.SetCellValue(c, w - 1, cell.Text);
            sheet.GetCell(c, w - 1)->SetColor(cell.Colour);
            sheet.GetCell(c, w - 1)->SetHint(cell.Hint);
        }
    const bool right = m_popupMode == TPopupMode::pmRightTree;
    const std::pair<const char *, planning::TColor> legend[] = {
        {right ? KV_TR_NOOP("Selected tasks.") : KV_TR_NOOP("Free workplan tasks."), planning::clLime},
        {right ? KV_TR_NOOP("Partly selected tasks.") : KV_TR_NOOP("Partly free workplan tasks."), planning::ColourLightGreen},
        {right ? KV_TR_NOOP("Tasks selected by other workplans.") : KV_TR_NOOP("Planned tasks."), planning::clRed},
        {right ? KV_TR_NOOP("Tasks partly selected by other workplans.") : KV_TR_NOOP("Partly planned tasks."), planning::ColourRed}};
    // The four legend lines take rows 11 to 14 of the first column; their wording depends on the
    // tree, the colours do not.
    for (int i = 0; i < 4; ++i) {
        sheet.SetCellValue(0, 11 + i, ResourceString(legend[i].first));
        sheet.GetCell(0, 11 + i)->SetColor(legend[i].second);
    }
    sheet.InvalidateSector(TXLSector::sClient);
    // The grid marks its selection by inverting it, which would hide the colour of the cell just
    // pressed; the current cell stays for Space.
    if (TXLView *cells = m_popup->Grid()->View(TXLSector::sClient))
        cells->ClearSelection();
}

void TFrWorkPlanning::OpenPopup(TPopupMode Mode)
{
    if (!WorkPlan())
        return;
    m_popupMode = Mode;
    // Filled before it is shown, so it never appears with the colours of the previous selection.
    fillPopup();
    m_popup->move(QCursor::pos());
    m_popup->show();
}

void TFrWorkPlanning::PopupCellClick(TXLPoint Cell)
{
    const std::vector<TLevel *> levels = SelectedRight();
    // Presses act on the right tree's selection in both modes. False means that the controller
    // changed nothing, so no refresh is needed.
    if (!m_planning->PopupPress(m_popupMode, levels, Cell.X, Cell.Y + 1))
        return;
    fillPopup();
    refreshPlanFigures();
    refreshRightFigures();
    // Work taken or released for the plan also changes what the left tree shows for the same
    // levels, so their rows are dropped and repainted too.
    for (TLevel *level : levels)
        refreshLeftRowOf(level);
    for (QTreeWidgetItem *node : treeWPLevels->selectedItems())
        refreshRightRow(node);
    refreshLeftFigures();
}

void TFrWorkPlanning::PopupHeaderPress(int Column, int WorkType, bool Add)
{
    const std::vector<TLevel *> levels = SelectedRight();
    // A Column or WorkType of -1 stands for all of them: (-1, -1) comes from the title, (2, -1)
    // from the header of column 2 and (-1, 3) from the row header of work type 3.
    if (!m_planning->PopupHeaderPress(m_popupMode, levels, Column, WorkType, Add))
        return;
    fillPopup();
    refreshPlanFigures();
    refreshRightFigures();
    for (TLevel *level : levels)
        refreshLeftRowOf(level);
    refreshLeftFigures();
}

void TFrWorkPlanning::PopupDeactivated()
{
    // The controller is told in both modes; the tidying below is needed only after the right
    // tree's popup.
    m_planning->PopupClosed();
    if (m_popupMode != TPopupMode::pmRightTree)
        return;
    // Rows that lost all their work are removed only now. Doing it during the presses would take
    // them out of the selection the popup works on, and a work type just released could not be
    // pressed again.
    removeUnplannedRightNodes();
    // Runs after the removal, so only rows that still exist are visited. Presses on the popup's
    // headers leave the right rows alone, and their figures catch up here.
    for (QTreeWidgetItem *node : treeWPLevels->selectedItems())
        refreshRightRow(node);
    refreshPlanFigures();
}

// --- Events -------------------------------------------------------------------------------------------

void TFrWorkPlanning::keyPressEvent(QKeyEvent *Event)
{
    // A QDialog closes on Escape. While a selection button is down the key only releases it, even
    // if no range has been chosen yet; the next Escape closes the window.
    if (Event->key() == Qt::Key_Escape && (sbSelectAllFree->isChecked() || sbSelectAllFreeWithTime->isChecked())) {
        StopSelection();
        return;
    }
    TDialogMainBase::keyPressEvent(Event);
}

bool TFrWorkPlanning::eventFilter(QObject *Watched, QEvent *Event)
{
    // Children announce themselves while the constructor still builds the window.
    if (!m_planning)
        return TDialogMainBase::eventFilter(Watched, Event);
    const QEvent::Type type = Event->type();
    // Returning false lets the popup go on hiding in the normal way.
    if (Watched == m_popup && type == QEvent::Hide) {
        PopupDeactivated();
        return false;
    }
    if (type == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(Event);
        // Caught here as well, because the key first goes to the widget that has the focus.
        // Returning true keeps it from going on to the dialog, which would close.
        if (key->key() == Qt::Key_Escape && SelectionRunning()) {
            StopSelection();
            return true;
        }
        // Space on the popup's current cell presses it, as a click does.
        if (auto *view = qobject_cast<TXLView *>(Watched);
            view && view->Sector() == TXLSector::sClient && key->key() == Qt::Key_Space) {
            PopupCellClick(view->CurrentCell());
            return true;
        }
        if (Watched == treeLevels) {
            switch (key->key()) {
            case Qt::Key_Insert: sbAssignClick(); return true;
            case Qt::Key_Delete:
                // Delete on the left unassigns the same levels by way of the right selection;
                // levels without a right row drop out there.
                SelectRight(SelectedLeft());
                sbUnAssignClick();
                return true;
            case Qt::Key_Space:
                // Space carries the selection to the other tree and moves the focus along, so the
                // next key acts there. The right tree does the same in reverse.
                SelectRight(SelectedLeft());
                treeWPLevels->setFocus();
                return true;
            default: break;
            }
        } else if (Watched == treeWPLevels) {
            switch (key->key()) {
            case Qt::Key_Delete: sbUnAssignClick(); return true;
            case Qt::Key_Space:
                SelectLeft(SelectedRight());
                treeLevels->setFocus();
                return true;
            default: break;
            }
        }
    }
    if (type == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(Event);
        if (Watched == sbUnAssign && mouse->button() == Qt::RightButton) {
            Reassign();
            return true;
        }
        // Presses on the round buttons are taken by the buttons themselves; what arrives here hit
        // the box around them.
        if (Watched == pnShiftWorkRounds) {
            m_planning->PressAllRounds();
            showTrimRounds();
            choicesChanged();
            return true;
        }
        // The labels of both sides set the same choice, since there is only one kind for the
        // window. The press is not swallowed and still reaches the label.
        if (Watched == stLevelTimeB || Watched == stWPLevelTimeB)
            kindClick(TBasisTrimType::btBasis);
        else if (Watched == stLevelTimeT || Watched == stWPLevelTimeT)
            kindClick(TBasisTrimType::btTrim);
        else if (Watched == stLevelTimeBT || Watched == stWPLevelTimeBT)
            kindClick(TBasisTrimType::btBasisAndTrim);
        if (auto *view = qobject_cast<TXLView *>(Watched)) {
            // On the popup's headers the left button adds the work, any other button takes it
            // away.
            const bool add = mouse->button() == Qt::LeftButton;
            TXLPoint cell;
            switch (view->Sector()) {
            case TXLSector::sTitle: PopupHeaderPress(-1, -1, add); return true;
            case TXLSector::sCols:
                // A press beside the cells changes nothing but is swallowed all the same, so the
                // view does not act on it.
                if (view->CellAt(mouse->position().toPoint(), false, cell))
                    PopupHeaderPress(cell.X, -1, add);
                return true;
            case TXLSector::sRows:
                // Sheet row 0 is work type 1, hence the + 1. Rows from TimeGridWorkTypes on hold
                // no work type and are ignored.
                if (view->CellAt(mouse->position().toPoint(), false, cell) && cell.Y < planning::TimeGridWorkTypes)
                    PopupHeaderPress(-1, cell.Y + 1, add);
                return true;
            default: break;
            }
        }
    }
    if (type == QEvent::Drop) {
        auto *drop = static_cast<QDropEvent *>(Event);
        // Dragging between the trees moves work; the nodes themselves never move.
        if (Watched == treeWPLevels->viewport() && drop->source() == treeLevels && sbAssign->isEnabled())
            sbAssignClick();
        else if (Watched == treeLevels->viewport() && drop->source() == treeWPLevels && sbUnAssign->isEnabled())
            sbUnAssignClick();
        // With a move action the source tree would delete the dragged rows once the drag ends, so
        // the drop is accepted with no action. Returning true keeps the target tree from inserting
        // copies, and a drop within the same tree does nothing.
        drop->setDropAction(Qt::IgnoreAction);
        drop->accept();
        return true;
    }
    return TDialogMainBase::eventFilter(Watched, Event);
}

} // namespace kv
