/*
 * Runs a main window with a tree of customers, sampling schemes, plans and inspections on the left
 * and one editing page per object class on the right. Filling goes down the domain lists level by
 * level, and while filters are in effect a scheme or plan without a passing inspection is taken
 * out again. m_nodes maps objects to their nodes and must change in step with the tree: newNode()
 * enters them, and forgetSubtree() or ClearTree() remove them and make the pages let go before
 * nodes are deleted. The current node picks the page by the class of its object. Pages report
 * edited names and IDs back to the tree, while observers report inserts, updates and deletions in
 * the domain.
 */
#include "quality/windows/FrmINSTAMain.h"

#include "quality/windows/FrameBase.h"
#include "quality/windows/InspectionFilterActions.h"

#include "app/shell/bases/Observers.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/bases/UserRights.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/quality/SamplingPlans.h"
#include "domain/quality/SamplingSchemes.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "persistence/collector/Collector.h"
#include "platform/registry/Registry.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWhatsThis>

namespace kv::quality {

namespace {

// Column 0 holds the text, the picture and the data roles of a node, so the status text goes into
// the next one.
constexpr int ColStatus = 1;

// A node sorts among its siblings by the window's comparison.
class TNode : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem &Other) const override { return TFormMain::TreeViewCompare(this, &Other) < 0; }
};

QAction *makeAction(QObject *Owner, const char *Name, const QString &Caption, const QKeySequence &Keys = {})
{
    auto *action = new QAction(Caption, Owner);
    action->setObjectName(QLatin1String(Name));
    action->setShortcut(Keys);
    return action;
}

QString nodeTextOf(TCustomer *Customer)
{
    TUser *user = TUserList::GetActiveUser();
    TUserSettings *settings = user ? user->GetSettings() : nullptr;
    // Without an active user, or without settings for that user, the customer's own text is used.
    return settings ? settings->GetNodeText(Customer) : Customer->GetText();
}

// The focused line edit, the target of the standard edit actions.
QLineEdit *focusedEdit() { return qobject_cast<QLineEdit *>(QApplication::focusWidget()); }

} // namespace

// The filter gets a function, not a list, so the customers are determined when it asks for them.
// That matters at this point, because CustomerList() may need ProblemDomain, which is created only
// in the body.
TFormMain::TFormMain(const QString &Name, QWidget *Owner, const std::vector<TPageMaker> &Pages)
    : TFormMainBase(Name, Owner), Filter([this] { return CustomerList(); })
{
    setWindowTitle(QStringLiteral("INSTA800"));
    resize(796, 533);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    ProblemDomain = new TProblemDomain(this);
    // The order of the three calls counts: buildMenus() attaches popups to ScrollBox and
    // PageControl and reads the selection of the tree, and buildObservers() ties its observers to
    // TreeView.
    buildForm();
    buildMenus();
    buildObservers();
    FilterActions = new TInspectionFilterActions(*this);
    Filter.OnRefresh = [this] { RefreshTree(true); };
    // Set after FilterActions exists, since the callback uses the pointer without a check.
    Filter.OnChanged = [this] { FilterActions->Update(); };
    // The side panel reads the stored settings: the filter's fields have their values by now.
    SetSidePanel(paLeft);
    for (const TPageMaker &make : Pages)
        addFrame(make(TabSheetMain));
}

TFormMain::~TFormMain()
{
    // Written here while the filter still exists; the form base's own write at destruction comes
    // too late for the window's values.
    SaveFormSettings();
    // The host's main window was covered by this one.
    if (QWidget *main = ApplicationMainForm(); main && main != this)
        main->update();
    // Each page applies its pending changes while the tree and its nodes still exist.
    m_currentFrame = nullptr;
    for (TFraBase *page : m_frames)
        delete page;
    // Loops over the pages, such as the one in forgetSubtree(), must not meet pointers to deleted
    // pages during the rest of the teardown.
    m_frames.clear();
    m_nodes.clear();
}

void TFormMain::buildForm()
{
    PanelMain = new QWidget(this);
    PanelMain->setObjectName(QStringLiteral("PanelMain"));
    setCentralWidget(PanelMain);
    auto *mainLayout = new QVBoxLayout(PanelMain);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);

    Splitter1 = new QSplitter(Qt::Horizontal, PanelMain);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    mainLayout->addWidget(Splitter1, 1);

    paLeft = new QWidget(Splitter1);
    paLeft->setObjectName(QStringLiteral("paLeft"));
    paLeft->resize(208, paLeft->height());
    auto *leftLayout = new QVBoxLayout(paLeft);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    PanelHeader = new QLabel(QStringLiteral("Overview"), paLeft);
    PanelHeader->setObjectName(QStringLiteral("PanelHeader"));
    PanelHeader->setAutoFillBackground(true);
    QPalette header = PanelHeader->palette();
    // The colours are read from the active group but set without naming one, so they apply to all
    // groups and the header looks the same while the window is inactive.
    header.setColor(QPalette::Window, palette().color(QPalette::Active, QPalette::Highlight));
    header.setColor(QPalette::WindowText, palette().color(QPalette::Active, QPalette::HighlightedText));
    PanelHeader->setPalette(header);
    QFont bold = PanelHeader->font();
    bold.setPixelSize(13);
    bold.setBold(true);
    PanelHeader->setFont(bold);
    PanelHeader->setAlignment(Qt::AlignCenter);
    PanelHeader->setMinimumHeight(22);
    leftLayout->addWidget(PanelHeader);

    TreeView = new QTreeWidget(paLeft);
    TreeView->setObjectName(QStringLiteral("TreeView"));
    TreeView->setColumnCount(3);
    TreeView->setHeaderLabels({QString(), QStringLiteral("Status"), QStringLiteral("Send to")});
    TreeView->setColumnWidth(0, 350);
    TreeView->setColumnWidth(1, 100);
    TreeView->setColumnWidth(2, 100);
    TreeView->header()->setSectionsMovable(false);
    TreeView->header()->setSectionsClickable(false);
    // Nodes keep the order in which they were added until SortTree() is called.
    TreeView->setSortingEnabled(false);
    TreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Several nodes may be selected for the mark actions and the observers, while the page on the
    // right follows the single current node.
    TreeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TreeView->setSelectionBehavior(QAbstractItemView::SelectRows);
    TreeView->setTextElideMode(Qt::ElideRight);
    // Twice as wide as high, because setNodeImages() may place two pictures of 16 pixels side by
    // side.
    TreeView->setIconSize(QSize(32, 16));
    leftLayout->addWidget(TreeView, 1);
    // Two separate signals are needed: the current node decides the page, the set of selected
    // nodes decides which mark actions are enabled.
    connect(TreeView, &QTreeWidget::currentItemChanged, this, [this] { TreeViewChange(); });
    connect(TreeView, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateMarkActions(); });

    ScrollBox = new QScrollArea(Splitter1);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setFrameShape(QFrame::NoFrame);
    // The contents keep a size of their own, which CenterDataView() adjusts; scroll bars appear
    // when the view is smaller.
    ScrollBox->setWidgetResizable(false);
    // Dragging the splitter resizes the viewport but not the window, so resizeEvent() alone would
    // miss it and a centered page would end up off center.
    ScrollBox->viewport()->installEventFilter(this);
    auto *scrolled = new QWidget;
    scrolled->setObjectName(QStringLiteral("ScrollBoxContents"));
    // The page area of 561 by 425 plus its margins, which gives 577 by 449.
    scrolled->resize(8 + 561 + 8, 16 + 425 + 8);
    ScrollBox->setWidget(scrolled);
    PageControl = new QTabWidget(scrolled);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->setGeometry(8, 15, 561, 425);
    TabSheetMain = new QWidget;
    TabSheetMain->setObjectName(QStringLiteral("TabSheetMain"));
    PageControl->addTab(TabSheetMain, QString());
    // Connected only after the tab was added: a first tab becomes current at once, which would
    // call PageControlChange() while the window is still being built.
    connect(PageControl, &QTabWidget::currentChanged, this, &TFormMain::PageControlChange);
    Splitter1->addWidget(paLeft);
    Splitter1->addWidget(ScrollBox);
    // Extra width goes to the pages; the tree keeps its width when the window grows.
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({208, 796 - 208});

    PanelBottom = new QWidget(PanelMain);
    PanelBottom->setObjectName(QStringLiteral("PanelBottom"));
    PanelBottom->setFixedHeight(24);
    auto *bottomLayout = new QHBoxLayout(PanelBottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    StatusBar = new QStatusBar(PanelBottom);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    for (const auto &[name, width] : {std::pair{"StatusPanel0", 300}, {"StatusPanel1", 40}, {"StatusPanel2", 200}}) {
        auto *panel = new QLabel(StatusBar);
        panel->setObjectName(QLatin1String(name));
        panel->setMinimumWidth(width);
        StatusBar->addWidget(panel);
    }
    bottomLayout->addWidget(StatusBar);
    mainLayout->addWidget(PanelBottom);
}

void TFormMain::buildMenus()
{
    ActionClose = makeAction(this, "ActionClose", QStringLiteral("&Close"));
    connect(ActionClose, &QAction::triggered, this, &QWidget::close);
    EditCut = makeAction(this, "EditCut", QStringLiteral("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
    EditCopy = makeAction(this, "EditCopy", QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    EditPaste = makeAction(this, "EditPaste", QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    EditDelete = makeAction(this, "EditDelete", QStringLiteral("&Delete"), QKeySequence(Qt::Key_Delete));
    EditSelectAll = makeAction(this, "EditSelectAll", QStringLiteral("Select &All"));
    // The standard edit actions work on the focused edit of a page.
    const auto onEdit = [this](QAction *Action, std::function<void(QLineEdit &)> Apply) {
        Action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // The target is looked up when the action fires. With anything but a line edit in focus
        // the action does nothing.
        connect(Action, &QAction::triggered, this, [Apply] {
            if (QLineEdit *edit = focusedEdit())
                Apply(*edit);
        });
    };
    onEdit(EditCut, [](QLineEdit &Edit) { Edit.cut(); });
    onEdit(EditCopy, [](QLineEdit &Edit) { Edit.copy(); });
    onEdit(EditPaste, [](QLineEdit &Edit) { Edit.paste(); });
    onEdit(EditDelete, [](QLineEdit &Edit) { Edit.del(); });
    onEdit(EditSelectAll, [](QLineEdit &Edit) { Edit.selectAll(); });
    ActionShowTitle = makeAction(this, "ActionShowTitle", QStringLiteral("Show title"));
    ActionShowTitle->setCheckable(true);
    ActionShowTitle->setToolTip(QStringLiteral("Show toolbar button titles"));
    connect(ActionShowTitle, &QAction::triggered, this, &TFormMain::ActionShowTitleExecute);
    // The popup entry is the same action object as the menu entry, so both share one check mark,
    // and closeEvent() can read it through either name.
    pmShowTitle = ActionShowTitle;
    acShowID = makeAction(this, "acShowID", QStringLiteral("Show Index"));
    acShowID->setCheckable(true);
    // triggered comes from the user or from trigger(), not from setChecked(). ReadFormSettings()
    // can therefore restore the check without rebuilding the tree.
    connect(acShowID, &QAction::triggered, this, &TFormMain::acShowIDExecute);
    ActionCenter = makeAction(this, "ActionCenter", QStringLiteral("Center data view"));
    ActionCenter->setCheckable(true);
    connect(ActionCenter, &QAction::triggered, this, &TFormMain::ActionCenterExecute);
    ActionHelp = makeAction(this, "ActionHelp", QStringLiteral("&Help Index"), QKeySequence(Qt::Key_F1));
    // No help system is installed: the help keyword is shown where the help would open.
    connect(ActionHelp, &QAction::triggered, this,
            [this] { QWhatsThis::showText(mapToGlobal(QPoint(0, 0)), QStringLiteral("Vuroduzedoro"), this); });
    ActionAbout = makeAction(this, "ActionAbout", QStringLiteral("&About"));

    acRemoveMarkingExportedResult =
        makeAction(this, "acRemoveMarkingExportedResult", QStringLiteral("Remove Marking \"Exported Result\""));
    acRemoveMarkingPrintedResults =
        makeAction(this, "acRemoveMarkingPrintedResults", QStringLiteral("Remove Marking \"Printed Results\""));
    acRemoveMarkingPrintedBeforeInspection = makeAction(this, "acRemoveMarkingPrintedBeforeInspection",
                                                        QStringLiteral("Remove Marking \"Printed Before Inspection\""));
    acSetManualHiddenInspection = makeAction(this, "acSetManualHiddenInspection", QStringLiteral("Manually Hide Inspection(s)"));
    acRemoveManualHiddenInspectionFlag =
        makeAction(this, "acRemoveManualHiddenInspectionFlag", QStringLiteral("Remove \"Manually Hidden Inspection\" Flag"));
    acSelectAllExpandedInspections =
        makeAction(this, "acSelectAllExpandedInspections", QStringLiteral("Select All Expanded Inspections"));
    connect(acRemoveMarkingExportedResult, &QAction::triggered, this, &TFormMain::acRemoveMarkingExportedResultExecute);
    connect(acRemoveMarkingPrintedResults, &QAction::triggered, this, &TFormMain::acRemoveMarkingPrintedResultsExecute);
    connect(acSetManualHiddenInspection, &QAction::triggered, this, &TFormMain::acSetManualHiddenInspectionExecute);
    connect(acRemoveManualHiddenInspectionFlag, &QAction::triggered, this,
            &TFormMain::acRemoveManualHiddenInspectionFlagExecute);
    connect(acSelectAllExpandedInspections, &QAction::triggered, this, &TFormMain::acSelectAllExpandedInspectionsExecute);
    for (QAction *advanced : {acRemoveMarkingExportedResult, acRemoveMarkingPrintedResults, acRemoveMarkingPrintedBeforeInspection,
                              acSetManualHiddenInspection, acRemoveManualHiddenInspectionFlag, acSelectAllExpandedInspections})
        advanced->setProperty("category", QStringLiteral("Advanced"));

    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File1"));
    file->addAction(ActionClose);
    QMenu *edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("Edit1"));
    edit->addActions({EditCut, EditCopy, EditPaste, EditDelete, EditSelectAll});
    QMenu *view = menuBar()->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("View1"));
    view->addActions({ActionShowTitle, acShowID, ActionCenter});
    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Help1"));
    help->addAction(ActionHelp);
    help->addSeparator();
    help->addAction(ActionAbout);

    PopupMenuCoolBar = new QMenu(this);
    PopupMenuCoolBar->setObjectName(QStringLiteral("PopupMenuCoolBar"));
    PopupMenuCoolBar->addAction(pmShowTitle);
    PopupMenuCenter = new QMenu(this);
    PopupMenuCenter->setObjectName(QStringLiteral("PopupMenuCenter"));
    PopupMenuCenter->addAction(ActionCenter);
    for (QWidget *w : {static_cast<QWidget *>(ScrollBox), static_cast<QWidget *>(PageControl)}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        // The signal carries a position relative to the widget that sent it, so each connection
        // captures its own widget for the conversion.
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint &At) { PopupMenuCenter->popup(w->mapToGlobal(At)); });
    }
    // Nothing is selected yet, so this starts the marking actions that depend on the selection as
    // disabled.
    UpdateMarkActions();
}

void TFormMain::buildObservers()
{
    // The list exists even when no observer is made below.
    ObserverList1 = new shell::TObserverList(this);
    ObserverList1->setObjectName(QStringLiteral("ObserverList1"));
    // Observers register with the collector; a window made without one has none.
    if (!TCollectorFactory::Existing())
        return;
    // Makes one observer for one domain class. All of them share the same handlers and the tree,
    // so observerUpdate() has to find out the kind of object itself.
    const auto add = [this](const char *Name, const char *ClassName) {
        auto *observer = new shell::TObserver(ObserverList1);
        observer->setObjectName(QLatin1String(Name));
        observer->SetParentList(ObserverList1);
        observer->SetPDClassName(QLatin1String(ClassName));
        observer->SetAssociateControl(TreeView);
        observer->OnUpdate = [this](QObject *, TObject *Obj, QObject *, TUpdateType Kind) { observerUpdate(Obj, Kind); };
        observer->OnGetSelected = [this](QObject *, std::vector<TObject *> &List) {
            // Nodes without an object are left out of the list that is handed back.
            for (QTreeWidgetItem *node : TreeView->selectedItems())
                if (TBaseObject *object = NodeObject(node))
                    List.push_back(object);
        };
        observer->OnSetSelected = [this](QObject *, std::vector<TObject *> &List) {
            // The given objects replace the selection. Those without a node, for instance because
            // the filter hides them, are passed over by SelectNodeOf().
            TreeView->clearSelection();
            for (TObject *object : List)
                if (auto *base = dynamic_cast<TBaseObject *>(object))
                    SelectNodeOf(base);
        };
        return observer;
    };
    obScheme = add("obScheme", "TSamplingScheme");
    obPlan = add("obPlan", "TSamplingPlan");
    obInspection = add("obInspection", "TInspection");
}

void TFormMain::observerUpdate(TObject *Object, TUpdateType Kind)
{
    auto *object = dynamic_cast<TBaseObject *>(Object);
    if (!object)
        return;
    switch (Kind) {
    case TUpdateType::utUpdate:
        RefreshNode(object);
        break;
    case TUpdateType::utInsert:
        // No parent is known here: a scheme goes under the customer selected in the tree, a plan
        // or an inspection under the node of its owner. When that node is missing, nothing is
        // added.
        if (auto *scheme = dynamic_cast<TSamplingScheme *>(object))
            InsertSchemeNode(scheme);
        else if (auto *plan = dynamic_cast<TSamplingPlan *>(object))
            AddPlanNode(plan, true, nullptr);
        else if (auto *inspection = dynamic_cast<TInspection *>(object))
            AddInspectionNode(inspection, nullptr);
        break;
    case TUpdateType::utDelete:
        // Also makes pages that show the object or something below it release it.
        RemoveNode(object);
        break;
    default:
        break;
    }
}

void TFormMain::addFrame(TFraBase *Page)
{
    // A maker may return null, in which case the window simply has no such page.
    if (!Page)
        return;
    Page->setParent(TabSheetMain);
    Page->move(0, 0);
    Page->hide();
    // Class descriptions are compared by address. The page for TCustomer stays disabled for every
    // user; the others follow the write right, which is read once, when the page is added.
    const bool customer = &Page->EditedClass() == &TCustomer::StaticClassInfo();
    Page->setEnabled(!customer && mayWrite());
    Page->OnUserIDChanged = [this, Page](const QString &UserID) { FrameIDChanged(Page, UserID); };
    Page->OnNameChanged = [this, Page](const QString &Name) { FrameNameChanged(Page, Name); };
    m_frames.push_back(Page);
}

bool TFormMain::mayWrite() { return TUserRights::MayWrite(TRightArea::raQualityInspec); }

// --- The tree ------------------------------------------------------------------------------------

void TFormMain::SetTreeImages(std::vector<QIcon> Images, std::vector<QIcon> StateImages)
{
    m_images = std::move(Images);
    m_stateImages = std::move(StateImages);
    // The composed pictures were drawn from the previous lists and would otherwise be used again
    // for the same pair of indexes.
    m_composedImages.clear();
    // Each node carries its two indexes as data, so its pictures can be renewed without asking the
    // domain object again.
    for (const auto &[object, node] : m_nodes)
        setNodeImages(node, node->data(0, nrImageIndex).toInt(), node->data(0, nrStateIndex).toInt());
}

void TFormMain::setNodeImages(QTreeWidgetItem *Node, int Image, int StateImage)
{
    Node->setData(0, nrImageIndex, Image);
    Node->setData(0, nrStateIndex, StateImage);
    // An index outside the list gives an empty icon. Callers rely on this when they pass -1 for no
    // state picture, and it also covers nodes made before any pictures are set.
    const auto picture = [](const std::vector<QIcon> &List, int Index) {
        return Index >= 0 && size_t(Index) < List.size() ? List[size_t(Index)] : QIcon();
    };
    const QIcon image = picture(m_images, Image), state = picture(m_stateImages, StateImage);
    if (state.isNull()) {
        Node->setIcon(0, image);
        return;
    }
    // The state picture stands left of the node's picture, as one icon; each pair is drawn once.
    QIcon &both = m_composedImages[{Image, StateImage}];
    // The lookup above enters an empty icon for a new pair, which is the sign to draw it. A scheme
    // with properties uses the pair 1 and 10: the first such node draws it, later ones find it
    // ready.
    if (both.isNull()) {
        QPixmap pixmap(32, 16);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        state.paint(&painter, QRect(0, 0, 16, 16));
        image.paint(&painter, QRect(16, 0, 16, 16));
        painter.end();
        both = QIcon(pixmap);
    }
    Node->setIcon(0, both);
}

QTreeWidgetItem *TFormMain::newNode(QTreeWidgetItem *Parent, TBaseObject *Object, const QString &Text, bool Bold,
                                    int PointSize, int Image, int StateImage)
{
    auto *node = Parent ? new TNode(Parent) : new TNode(TreeView);
    // The node stores the bare address and keeps nothing alive, so it has to leave the tree before
    // its object is gone.
    node->setData(0, nrObject, QVariant::fromValue(reinterpret_cast<quintptr>(Object)));
    node->setText(0, Text);
    QFont font = TreeView->font();
    font.setBold(Bold);
    font.setPointSize(PointSize);
    node->setFont(0, font);
    setNodeImages(node, Image, StateImage);
    // One entry per object: a second node for the same object would take over the entry of the
    // first.
    m_nodes[Object] = node;
    return node;
}

QString TFormMain::NodeText(TBaseObject *Object) const
{
    // With Show Index on, a scheme with the ID S1 and the text Offices reads "S1, Offices".
    // Customers and inspections show their text alone.
    if (acShowID->isChecked() && (dynamic_cast<TSamplingScheme *>(Object) || dynamic_cast<TSamplingPlan *>(Object)))
        return Object->GetUserID() + QStringLiteral(", ") + Object->GetText();
    return Object->GetText();
}

void TFormMain::setSchemeProperties(QTreeWidgetItem *Node, TSamplingScheme *Scheme)
{
    const bool properties = !Scheme->GetEditableProps().isEmpty();
    setNodeImages(Node, 1, properties ? 10 : -1);
    Node->setText(ColStatus, properties ? QStringLiteral("[Incl. Properties]") : QString());
}

void TFormMain::ClearTree()
{
    // Pages go first, while the nodes they point to still exist; the nodes are deleted by the
    // clear() at the end.
    for (TFraBase *page : m_frames)
        if (page->GetNode())
            page->ReleaseObject();
    for (const auto &[object, node] : m_nodes)
        NodeForgotten(object);
    m_nodes.clear();
    TreeView->clear();
}

// A customer is shown even when none of its schemes is.
QTreeWidgetItem *TFormMain::AddCustomerNode(TCustomer *Customer)
{
    QTreeWidgetItem *node = newNode(nullptr, Customer, nodeTextOf(Customer), true, 8, 0, -1);
    TSamplingSchemeList *schemes = Customer->GetSamplingSchemeList();
    // A missing scheme list is treated like an empty one.
    for (int i = 0; schemes && i < schemes->GetCount(); ++i)
        AddSchemeNode(schemes->GetItems(i), false, node);
    node->setExpanded(true);
    return node;
}

namespace {

std::vector<TCustomer *> customersOf(const TObjectPointers *Customers, TProblemDomain *Domain)
{
    std::vector<TCustomer *> customers;
    // A null pointer means all customers of the domain, whereas an empty list means none.
    if (Customers) {
        for (TObject *object : *Customers)
            if (auto *customer = dynamic_cast<TCustomer *>(object))
                customers.push_back(customer);
    } else if (TLevelList *levels = Domain->GetLevelList()) {
        for (int i = 0; i < levels->GetCount(); ++i)
            if (auto *customer = dynamic_cast<TCustomer *>(levels->GetItem(i));
                customer && customer->GetLevelType() == TLevelType::ltCustomer)
                customers.push_back(customer);
    }
    return customers;
}

} // namespace

std::vector<TCustomer *> TFormMain::CustomerList() const { return customersOf(m_customers, ProblemDomain); }

void TFormMain::FillTree(const TObjectPointers *Customers)
{
    // Without the blocker, clearing and filling would report current-node changes and bring up
    // pages on a half-built tree. Callers set the current node afterwards, which shows the page
    // once.
    const QSignalBlocker quiet(TreeView);
    const TInspectionFilter::TFillScope fill(Filter);
    ClearTree();
    // The list is used for this fill only; SetCustomers() is the one that stores it for later
    // refreshes.
    for (TCustomer *customer : customersOf(Customers, ProblemDomain))
        AddCustomerNode(customer);
}

void TFormMain::FillCustomerTree()
{
    const QSignalBlocker quiet(TreeView);
    const TInspectionFilter::TFillScope fill(Filter);
    ClearTree();
    // Shows one customer's branch, or an empty tree when Customer is null.
    if (Customer)
        AddCustomerNode(Customer);
}

bool TFormMain::AddSchemeNode(TSamplingScheme *Scheme, bool CheckExisting, QTreeWidgetItem *Parent)
{
    if (CheckExisting && FindNode(Scheme))
        return false;
    // The node is made before it is known whether anything below it will show, because the plans
    // need a parent to be added to.
    QTreeWidgetItem *node = newNode(Parent, Scheme, NodeText(Scheme), true, 7, 1, -1);
    setSchemeProperties(node, Scheme);
    bool shown = false;
    TSamplingPlanList *plans = Scheme->GetSamplingPlanList();
    // The call stands to the left of the || on purpose. The other way round, the first plan shown
    // would stop the remaining ones from being added. AddPlanNode() does the same with its
    // inspections.
    for (int i = 0; plans && i < plans->GetCount(); ++i)
        shown = AddPlanNode(plans->GetSamplingPlan(i), false, node) || shown;
    // Without filters an empty scheme stays in the tree, yet the result is false: it tells whether
    // an inspection was added below, not whether the scheme has a node.
    if (FiltersInEffect() && !shown) {
        // Deleting alone would leave m_nodes and the pages with dangling pointers.
        forgetSubtree(node);
        delete node;
    }
    return shown;
}

bool TFormMain::AddPlanNode(TSamplingPlan *Plan, bool CheckExisting, QTreeWidgetItem *Parent)
{
    if (CheckExisting && FindNode(Plan))
        return false;
    // Needed for inserts reported by an observer, which do not know the parent node. A plan whose
    // scheme is not in the tree is left out.
    if (!Parent)
        Parent = FindNode(Plan->GetOwner());
    if (!Parent)
        return false;
    QTreeWidgetItem *node = newNode(Parent, Plan, NodeText(Plan), true, 7, 2, -1);
    bool shown = false;
    TInspectionList *inspections = Plan->GetInspectionList();
    for (int i = 0; inspections && i < inspections->GetCount(); ++i)
        shown = AddInspectionNode(inspections->GetItems(i), node) || shown;
    // This also applies to a newly inserted plan: while filters are in effect it gets no lasting
    // node until one of its inspections passes.
    if (FiltersInEffect() && !shown) {
        forgetSubtree(node);
        delete node;
    }
    return shown;
}

bool TFormMain::AddInspectionNode(TInspection *Inspection, QTreeWidgetItem *Parent)
{
    const bool passes = InspectionPassesFilter(Inspection);
    const QString unit = Inspection->GetSyncReferenceName();
    // The unit is collected before a refused inspection is left out, so m_sendToUnits also covers
    // inspections the filter hides. Each name is entered once.
    if (!unit.isEmpty() && !m_sendToUnits.contains(unit))
        m_sendToUnits << unit;
    if (!passes)
        return false;
    if (!Parent)
        Parent = FindNode(Inspection->GetOwner());
    // An inspection may pass the filter and still have no place, for example when the plan's node
    // was dropped earlier for lack of visible inspections.
    if (!Parent)
        return false;
    newNode(Parent, Inspection, Inspection->GetText(), false, 8, InspectionImageIndex(Inspection), PlanModeStateIndex(Inspection));
    return true;
}

bool TFormMain::InspectionPassesFilter(TInspection *Inspection) { return Filter.InspectionPassesFilter(Inspection); }

bool TFormMain::FiltersInEffect() const { return Filter.FiltersInEffect(); }

void TFormMain::ReadFormSettings(TRegistry &Registry)
{
    TFormMainBase::ReadFormSettings(Registry);
    // Each value is read on its own: a missing one keeps the check it has.
    for (const auto &[name, action] : {std::pair{"DataViewCenter", ActionCenter}, {"ShowID", acShowID}}) {
        try {
            if (Registry.ValueExists(QLatin1String(name)))
                action->setChecked(Registry.ReadBool(QLatin1String(name)));
        } catch (const ERegistryException &) {
        }
    }
    Filter.ReadSettings(Registry);
}

void TFormMain::WriteFormSettings(TRegistry &Registry)
{
    TFormMainBase::WriteFormSettings(Registry);
    // The value names here and in ReadFormSettings() must stay the same, or the stored state is no
    // longer found.
    Registry.WriteBool(QStringLiteral("DataViewCenter"), ActionCenter->isChecked());
    Registry.WriteBool(QStringLiteral("ShowID"), acShowID->isChecked());
    Filter.WriteSettings(Registry);
}

void TFormMain::RefreshNode(TBaseObject *Object)
{
    QTreeWidgetItem *node = FindNode(Object);
    // Objects the filter left out have no node, so an update for them is no error.
    if (!node)
        return;
    if (auto *inspection = dynamic_cast<TInspection *>(Object))
        node->setText(0, inspection->GetText());
    else if (auto *scheme = dynamic_cast<TSamplingScheme *>(Object))
        setSchemeProperties(node, scheme);
}

int TFormMain::InspectionImageIndex(TInspection *Inspection)
{
    using S = TInspectionState;
    using P = TSyncPathType;
    // Cancellation comes before the state: a canceled inspection gets the same picture however far
    // it had come.
    if (Inspection->GetActivePlanMode() == TPlanMode::pmCanceled)
        return 8;
    switch (Inspection->GetSampleState()) {
    case S::sNotStarted:
    case S::sNone:
    case S::sNotStartedCanceled:
        return 3;
    case S::sSendToManualInput:
        return 4;
    case S::sSendToDevice:
        switch (Inspection->GetSyncPathType()) {
        case P::sptSyncFolderDB:
        case P::sptExtraSyncFolder:
            return 12;
        case P::sptFTPSyncFolderDB:
        case P::sptSFTPSyncFolderDB:
            // A file error outranks an update from the server: 11 for the error, 10 when updated,
            // 9 otherwise. The cloud path below follows the same order with 15, 14 and 13.
            return Inspection->InspectionFileError() ? 11 : Inspection->GetBeenUpdatedFromServerFile() ? 10 : 9;
        case P::sptZVRCloud:
            return Inspection->InspectionFileError() ? 15 : Inspection->GetBeenUpdatedFromServerFile() ? 14 : 13;
        default:
            return 8;
        }
    case S::sAccepted:
        return 5;
    case S::sRejected:
    case S::sAcceptedWithoutInspection:
        return 6;
    case S::sAwaitingResults:
        return 7;
    case S::sReopenedForManualInput:
        return 16;
    }
    // Reached only by a state the switch does not list, which then looks like one not started.
    return 3;
}

int TFormMain::PlanModeStateIndex(TInspection *Inspection)
{
    switch (Inspection->GetActivePlanMode()) {
    case TPlanMode::pmReduced:
        return 1;
    case TPlanMode::pmNormal:
        return 2;
    case TPlanMode::pmTightened:
        return 3;
    default:
        // 0 is an index like the others, unlike the -1 used for schemes, so these inspections get
        // the first state picture if the list has one.
        return 0;
    }
}

void TFormMain::SetCustomers(const TObjectPointers *Customers)
{
    // Only the pointer is kept and RefreshTree() reads it again later, so the caller's list must
    // stay alive until another one is set.
    m_customers = Customers;
    FillTree(m_customers);
    // Happens after FillTree() has returned and its signal blocker is gone, so this selection does
    // bring up the page.
    if (TreeView->topLevelItemCount() > 0)
        TreeView->setCurrentItem(TreeView->topLevelItem(0));
}

void TFormMain::RefreshTree(bool ExpandAll)
{
    FillTree(m_customers);
    // The earlier selection is not restored: every refresh ends on the first customer.
    if (TreeView->topLevelItemCount() > 0)
        TreeView->setCurrentItem(TreeView->topLevelItem(0));
    if (ExpandAll)
        ExpandAllNodes();
}

TBaseObject *TFormMain::SelectedObject() const { return NodeObject(TreeView->currentItem()); }

QTreeWidgetItem *TFormMain::SelectedCustomerNode() const
{
    // Climbs from the current node, which itself counts. From an inspection the way leads over
    // plan and scheme to the customer.
    for (QTreeWidgetItem *node = TreeView->currentItem(); node; node = node->parent())
        if (dynamic_cast<TCustomer *>(NodeObject(node)))
            return node;
    return nullptr;
}

TCustomer *TFormMain::SelectedCustomer() const { return dynamic_cast<TCustomer *>(NodeObject(SelectedCustomerNode())); }

QTreeWidgetItem *TFormMain::FindNode(const TBaseObject *Object) const
{
    if (!Object)
        return nullptr;
    const auto it = m_nodes.find(Object);
    return it == m_nodes.end() ? nullptr : it->second;
}

QTreeWidgetItem *TFormMain::FindInspectionNode(TInspection *Inspection) const
{
    QTreeWidgetItem *node = FindNode(Inspection);
    if (!node)
        return nullptr;
    // Only a node inside the branch of the inspection's own customer counts.
    QTreeWidgetItem *customer = FindNode(Inspection->Customer());
    // A customer that is null or has no node matches no ancestor, because up is never null inside
    // the loop.
    for (QTreeWidgetItem *up = node->parent(); up; up = up->parent())
        if (up == customer)
            return node;
    return nullptr;
}

void TFormMain::SelectNodeOf(const TBaseObject *Object)
{
    if (QTreeWidgetItem *node = FindNode(Object))
        node->setSelected(true);
}

void TFormMain::SelectFirstNodeOf(const TBaseObject *Object) { SelectNodeOf(Object); }

void TFormMain::forgetSubtree(QTreeWidgetItem *Node)
{
    // Children first. No item is deleted here: the caller deletes Node afterwards, and that frees
    // the whole subtree.
    for (int i = 0; i < Node->childCount(); ++i)
        forgetSubtree(Node->child(i));
    const TBaseObject *object = NodeObject(Node);
    // The entry is removed only if it belongs to this very node, since the same object may
    // meanwhile have been entered with another one.
    if (const auto it = m_nodes.find(object); it != m_nodes.end() && it->second == Node) {
        m_nodes.erase(it);
        NodeForgotten(object);
    }
    // A page showing a node that goes (or its object) must not keep either.
    for (TFraBase *page : m_frames)
        if (page->GetNode() == Node || page->GetEditObject() == object)
            page->ReleaseObject();
}

void TFormMain::RemoveNode(const TBaseObject *Object)
{
    QTreeWidgetItem *node = FindNode(Object);
    if (!node)
        return;
    forgetSubtree(node);
    // Signals are not blocked here. If the current node goes, the tree may choose another one, and
    // its page then comes up.
    delete node;
}

void TFormMain::InsertSchemeNode(TSamplingScheme *Scheme)
{
    if (FindNode(Scheme))
        return;
    // The scheme goes under the customer of the current node; with no such customer it is not
    // inserted.
    QTreeWidgetItem *parent = SelectedCustomerNode();
    if (!parent)
        return;
    QTreeWidgetItem *node = newNode(parent, Scheme, NodeText(Scheme), true, 7, 1, -1);
    setSchemeProperties(node, Scheme);
    TSamplingPlanList *plans = Scheme->GetSamplingPlanList();
    // The results are ignored, unlike in AddSchemeNode(): an inserted scheme keeps its node even
    // when filters hide everything below it.
    for (int i = 0; plans && i < plans->GetCount(); ++i)
        AddPlanNode(plans->GetSamplingPlan(i), false, node);
}

int TFormMain::TreeViewCompare(const QTreeWidgetItem *A, const QTreeWidgetItem *B)
{
    TBaseObject *a = NodeObject(A), *b = NodeObject(B);
    // A node without an object ranks equal to any other.
    if (!a || !b)
        return 0;
    // Testing one side is enough, because the tree puts only schemes next to a scheme.
    if (dynamic_cast<TSamplingScheme *>(a))
        return CompareText(a->GetUserID(), b->GetUserID());
    auto *planA = dynamic_cast<TSamplingPlan *>(a);
    auto *planB = dynamic_cast<TSamplingPlan *>(b);
    if (planA && planB) {
        // Plans with the same ID are put in order by the ID of their quality profile.
        if (const int byID = CompareText(planA->GetUserID(), planB->GetUserID()); byID != 0)
            return byID;
        TQualityProfile *qa = planA->GetXQualityProfile(), *qb = planB->GetXQualityProfile();
        return CompareText(qa ? qa->GetUserID() : QString(), qb ? qb->GetUserID() : QString());
    }
    auto *inspectionA = dynamic_cast<TInspection *>(a);
    auto *inspectionB = dynamic_cast<TInspection *>(b);
    if (inspectionA && inspectionB) {
        const TDateTime da = inspectionA->GetStartDate(), db = inspectionB->GetStartDate();
        // Inspections go by start date, the earliest first when sorted in ascending order.
        return da < db ? -1 : da > db ? 1 : 0;
    }
    // Customers end up here and count as equal, so sorting gives them no order by name.
    return 0;
}

void TFormMain::SortTree() { TreeView->sortItems(0, Qt::AscendingOrder); }

void TFormMain::ExpandAllNodes() { TreeView->expandAll(); }

// --- Pages ---------------------------------------------------------------------------------------

TFraBase *TFormMain::FrameForObject(const TBaseObject *Object) const
{
    if (!Object)
        return nullptr;
    for (TFraBase *page : m_frames)
        if (&page->EditedClass() == Object->ClassType())
            return page;
    return nullptr;
}

TFraBase *TFormMain::ShowSelectedPage()
{
    TFraBase *page = FrameForObject(SelectedObject());
    // With nothing selected, or no page for the class, the page shown so far stays as it is.
    if (!page)
        return nullptr;
    if (m_currentFrame && m_currentFrame != page) {
        // The page being left applies its edits before it is hidden. When both nodes use the same
        // page this step is skipped, and the change goes through SetNode() alone.
        m_currentFrame->ApplyChanges();
        m_currentFrame->hide();
    }
    // If another tab was in front, this comes back through PageControlChange(0) into this method
    // once. The index is 0 by then, so no further signal follows.
    PageControl->setCurrentIndex(0);
    page->raise();
    page->show();
    ShowPageFrame(page);
    m_currentFrame = page;
    return page;
}

void TFormMain::ShowPageFrame(TFraBase *Page) { Page->SetNode(TreeView->currentItem()); }

bool TFormMain::PageIsEditing() const { return m_currentFrame && m_currentFrame->ButtonsVisible(); }

bool TFormMain::PageCanConfirm() const { return PageIsEditing() && m_currentFrame->btnOk; }

bool TFormMain::ConfirmPage()
{
    if (!PageCanConfirm())
        return false;
    // Goes through the button as a user's click would. A disabled button ignores it, and the
    // result is true all the same.
    m_currentFrame->btnOk->click();
    return true;
}

void TFormMain::TreeViewChange()
{
    const TBusyCursor busy;
    ShowSelectedPage();
}

void TFormMain::PageControlChange(int Index)
{
    // Going to the second tab confirms a modified page first; coming back to the first shows the
    // page for the current node again.
    if (Index == 1 && m_currentFrame && m_currentFrame->GetEditState().Contains(TEditStateFlag::esModified))
        m_currentFrame->btnOkClick();
    else if (Index == 0)
        ShowSelectedPage();
}

// The text goes to the node the page is writing (during OK over several selected nodes each in
// turn), which is the focused node while the user types.
void TFormMain::FrameNameChanged(TFraBase *Page, const QString &Name)
{
    QTreeWidgetItem *node = Page->GetNode();
    TBaseObject *object = NodeObject(node);
    if (!object)
        return;
    // Rebuilds the text in the form NodeText() gives it, but with the name being written.
    // Inspections carry no ID in the tree.
    if (acShowID->isChecked() && !dynamic_cast<TInspection *>(object))
        node->setText(0, object->GetUserID() + QStringLiteral(", ") + Name);
    else
        node->setText(0, Name);
}

void TFormMain::FrameIDChanged(TFraBase *Page, const QString &UserID)
{
    QTreeWidgetItem *node = Page->GetNode();
    TBaseObject *object = NodeObject(node);
    // The ID is part of the text only while Show Index is on, and inspections do not show it.
    if (!object || !acShowID->isChecked() || dynamic_cast<TInspection *>(object))
        return;
    // The counterpart of FrameNameChanged(): here the ID comes from the page and the name from the
    // object.
    node->setText(0, UserID + QStringLiteral(", ") + object->GetText());
}

// --- View actions ----------------------------------------------------------------------------------

void TFormMain::acShowIDExecute()
{
    const TBusyCursor busy;
    // Node texts are composed when the nodes are made, so the whole tree is built anew. The nodes
    // are not all expanded afterwards.
    RefreshTree(false);
}

void TFormMain::ActionShowTitleExecute() { ShowToolBarTitles(ActionShowTitle->isChecked()); }

void TFormMain::ActionCenterExecute()
{
    if (ActionCenter->isChecked())
        CenterDataView();
    else
        PageControl->move(8, 16);
}

void TFormMain::CenterDataView()
{
    QWidget *area = ScrollBox->viewport();
    QWidget *contents = ScrollBox->widget();
    // In a view of 800 by 500 the offsets are (800 - 561) / 2 = 119 and (500 - 425) / 2 = 37, so
    // the page moves to 119, 37.
    const int dx = (area->width() - PageControl->width()) / 2;
    const int dy = (area->height() - PageControl->height()) / 2;
    QPoint at = PageControl->pos();
    // When the free space is no more than the margin, the page keeps its present coordinate and is
    // not pushed out of view.
    if (dx > 8)
        at.setX(dx);
    if (dy > 16)
        at.setY(dy);
    // At least as large as the view, and large enough to hold the page at its new place, so that
    // the scroll bars can reach all of it.
    contents->resize(std::max(area->width(), at.x() + PageControl->width()), std::max(area->height(), at.y() + PageControl->height()));
    PageControl->move(at);
}

QMenu *TFormMain::createPopupMenu() { return PopupMenuCoolBar; }

void TFormMain::resizeEvent(QResizeEvent *Event)
{
    TFormMainBase::resizeEvent(Event);
    if (ActionCenter->isChecked())
        CenterDataView();
}

bool TFormMain::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == ScrollBox->viewport() && Event->type() == QEvent::Resize && ActionCenter->isChecked())
        CenterDataView();
    return TFormMainBase::eventFilter(Watched, Event);
}

void TFormMain::showEvent(QShowEvent *Event)
{
    const TBusyCursor busy;
    // The stored title switch shows the tool-bar titles once.
    if (GetShowTitle() && !ActionShowTitle->isChecked())
        ActionShowTitle->trigger();
    TFormMainBase::showEvent(Event);
}

void TFormMain::closeEvent(QCloseEvent *Event)
{
    SetShowTitle(pmShowTitle->isChecked());
    // The open page's edits are applied before the base class handles the closing.
    if (TFraBase *page = ShowSelectedPage())
        page->ApplyChanges();
    TFormMainBase::closeEvent(Event);
}

// --- Marks of the selected inspections ---------------------------------------------------------------

std::vector<TInspection *> TFormMain::SelectedInspections() const
{
    std::vector<TInspection *> inspections;
    // Selected customers, schemes and plans are skipped, so the mark actions never reach through
    // to the inspections below them.
    for (QTreeWidgetItem *node : TreeView->selectedItems())
        if (auto *inspection = dynamic_cast<TInspection *>(NodeObject(node)))
            inspections.push_back(inspection);
    return inspections;
}

void TFormMain::UpdateMarkActions()
{
    bool exported = false, printed = false, hideable = false, hidden = false;
    // One fitting inspection is enough to enable an action. With one exported and one not
    // exported, the action is enabled, and its handler then skips the second.
    for (TInspection *inspection : SelectedInspections()) {
        exported = exported || inspection->GetBeenExportedToCSV();
        printed = printed || inspection->GetBeenPrintedResult();
        hideable = hideable || (inspection->Status_Done() && !inspection->GetBeenHidden());
        hidden = hidden || inspection->GetBeenHidden();
    }
    acRemoveMarkingExportedResult->setEnabled(exported);
    acRemoveMarkingPrintedResults->setEnabled(printed);
    acRemoveMarkingPrintedBeforeInspection->setEnabled(false);
    acSetManualHiddenInspection->setEnabled(hideable);
    acRemoveManualHiddenInspectionFlag->setEnabled(hidden);
}

// A user without the write right of quality inspection changes no mark, whatever enabled the
// action: the pages are disabled for him, but the actions themselves are not.
template <typename Change> void TFormMain::changeSelectedInspections(Change &&Apply)
{
    if (!mayWrite())
        return;
    // The loop runs over a list made beforehand, so a change of the selection caused by a setter
    // does not disturb it.
    for (TInspection *inspection : SelectedInspections())
        Apply(*inspection);
    // Changing a mark does not change the selection, so no signal would bring the enabled states
    // up to date.
    UpdateMarkActions();
}

void TFormMain::acRemoveMarkingExportedResultExecute()
{
    changeSelectedInspections([](TInspection &Inspection) {
        // Inspections without the mark are left alone, so no setter is called on them needlessly.
        if (!Inspection.GetBeenExportedToCSV())
            return;
        Inspection.SetBeenExportedToCSV(false);
        // The time of the export belongs to the mark and is reset with it; the printed mark is
        // handled in the same way.
        Inspection.SetExportedResultDateTime(0);
    });
}

void TFormMain::acRemoveMarkingPrintedResultsExecute()
{
    changeSelectedInspections([](TInspection &Inspection) {
        if (!Inspection.GetBeenPrintedResult())
            return;
        Inspection.SetBeenPrintedResult(false);
        Inspection.SetPrintedResultDateTime(0);
    });
}

void TFormMain::acSetManualHiddenInspectionExecute()
{
    changeSelectedInspections([](TInspection &Inspection) {
        // The selection may be mixed, so each inspection is tested again by the rule that enabled
        // the action: done and not hidden yet.
        if (Inspection.Status_Done() && !Inspection.GetBeenHidden())
            Inspection.SetBeenHidden(true);
    });
}

void TFormMain::acRemoveManualHiddenInspectionFlagExecute()
{
    changeSelectedInspections([](TInspection &Inspection) {
        // Stricter than the test that enables the action, which asks for the hidden flag alone: an
        // inspection that is not done keeps its flag.
        if (Inspection.Status_Done() && Inspection.GetBeenHidden())
            Inspection.SetBeenHidden(false);
    });
}

void TFormMain::acSelectAllExpandedInspectionsExecute()
{
    // The iterator also visits nodes inside collapsed branches, which is why the ancestors are
    // checked for each node.
    for (QTreeWidgetItemIterator it(TreeView); *it; ++it) {
        QTreeWidgetItem *node = *it;
        bool open = true;
        // Stops at the first collapsed ancestor. An inspection counts only if its plan, its scheme
        // and its customer are all expanded.
        for (QTreeWidgetItem *up = node->parent(); up && open; up = up->parent())
            open = up->isExpanded();
        // Assigning false to all other nodes makes the result replace the earlier selection
        // instead of adding to it.
        node->setSelected(open && dynamic_cast<TInspection *>(NodeObject(node)));
    }
}

} // namespace kv::quality
