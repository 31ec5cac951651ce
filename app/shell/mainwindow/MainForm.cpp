/*
 * Builds the main window and carries it from construction through log-on and the opening of a
 * customer database to shut-down. The constructor creates the tree, pages, actions and status bar;
 * the first activation then runs LogOnAndLoad. OpenCustomerDatabase exchanges the database and
 * refills the tree. Log-on, database change and closing share ClearViews, which drops the window's
 * references to domain objects before those are replaced. The status bar timer rests during these
 * phases, and busy flags mark them for other code.
 */
#include "app/shell/mainwindow/MainForm.h"

#include "app/calc/UCalcRoom.h"
#include "app/shell/DMTimeFormats.h"
#include "app/shell/InformationForm.h"
#include "app/shell/LockKeys.h"
#include "app/shell/Messages.h"
#include "app/shell/OnlineUpdate.h"
#include "app/shell/StdFunctions.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/mainwindow/DMNewMain.h"
#include "app/shell/mainwindow/DirPersistent.h"
#include "app/shell/mainwindow/EmbeddedDatabase.h"
#include "app/shell/mainwindow/ExPopupList.h"
#include "app/shell/mainwindow/LevelTreeDelegate.h"
#include "domain/core/ProcessVariables.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "persistence/collector/Collector.h"
#include "persistence/collector/CollectorRegistry.h"
#include "persistence/settings/ProxySettings.h"
#include "persistence/settings/SystemSettings.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kv {

namespace {
// The one slot for the window's address, kept in a function so that both the accessor and the
// class reach it; it is null before construction and after destruction.
TMainForm *&instance()
{
    static TMainForm *form = nullptr;
    return form;
}
} // namespace

TMainForm *MainForm() { return instance(); }

// ---- construction ---------------------------------------------------------------------------------

TMainForm::TMainForm(QWidget *Owner)
    : TFormMainBase(QStringLiteral("MainForm"), Owner), m_changeList(std::make_unique<TChangeList>()),
      m_previewCalc(std::make_unique<calc::TCalcRoom>(nullptr)),
      m_pd(new TProblemDomain(this))
{
    // Set before anything else is built, so code called from the build steps already gets this
    // window from MainForm().
    instance() = this;
    setWindowTitle(QStringLiteral("Kalvora"));
    m_previewCalc->SetOnCalculated([this](calc::TCalcModel &Model) { ShowPreviewTimeCosts(Model); });
    // The change list gets three callbacks: whether a changed level is recalculated automatically,
    // how that is done, and how a customer is marked as needing recalculation.
    m_changeList->SetRecalculation(
        {[this] {
             // Automatic recalculation needs the user's behaviour setting, and the collector must
             // not forbid it. Without a collector the user's setting alone decides.
             return TUserList::GetTemporaryBehaviours().CalculateLevelWhenChanged
                    && !(m_pd->GetCollector() && m_pd->GetCollector()->GetNoAutomaticRecalculation());
         },
         [this](TLevel &Level, int Mode) {
             // An assigned RoomRecalculation replaces the built-in calculation entirely.
             if (RoomRecalculation)
                 RoomRecalculation(Level, Mode);
             else
                 recalculateRoom(Level, Mode);
         },
         [this](TCustomer &Customer) { MarkCustomerNeedsRecalc(Customer); }});
    // A first parameter with "/sp:" carries the report generator's aliases, and goes nowhere else.
    const QStringList arguments = QCoreApplication::arguments();
    // The test ignores case, but the text is passed on as typed: "/SP:Names" hands over "Names",
    // which is what follows the first four characters.
    if (arguments.size() > 1 && arguments.at(1).toLower().contains(QStringLiteral("/sp:")))
        m_doors.Reports->SaveAliases(arguments.at(1).mid(4));
    // Popup menus of the whole program tell the active window about their loop.
    new TExPopupList(this);
    m_dirPersistent = new TDirPersistent(this);
    m_dirPersistent->SetRegistryKey(regkeys::Base + QStringLiteral("\\Dirs"));
    if (TDMTimeFormats *formats = DMTimeFormats()) {
        // The handler found here is kept in the closure and runs first, so this window adds its
        // own refresh without displacing it.
        std::function<void()> saved = formats->OnChange;
        formats->OnChange = [this, saved] {
            if (saved)
                saved();
            TimeFormatsChanged();
        };
    }
    m_doors.Reports->SetActiveDepartmentType(1);
    // The layout comes first because later code finds pages by object name. FormCreate comes last,
    // as it looks up both pages and a menu action.
    buildLayout();
    buildDataPages();
    buildMenus();
    buildNavigation();
    buildEditActions();
    buildMarkingCommands();
    buildUniqueIDCommands();
    buildDragDrop();
    buildLevelSwitches();
    buildEditModeActions();
    buildDatabaseCommands();
    buildImportCommands();
    buildSettingsCommands();
    buildCustomerCommands();
    buildLevelDialogCommands();
    buildTrimCycleCommands();
    buildWorkStateCommands();
    buildBatchCommands();
    buildViewCommands();
    buildDrawingCommands();
    buildLayoutCommands();
    buildStatusBar();
    // The design size, which a first start without saved settings opens at and "Retrieve
    // Defaults" returns to (the tool bar starts with its captions).
    resize(785, 566);
    FormCreate();
}

// Calculates one level in a calculation object of its own, so the level held by m_previewCalc
// stays as it is. The figures are calculated first and then saved, and the window's time and cost
// displays are fed only when the level is the current one.
void TMainForm::recalculateRoom(TLevel &Level, int Mode)
{
    TCustomer *customer = Level.GetCustomerLevel();
    calc::TCalcRoom room(customer);
    room.SetValidateProgramCode(true);
    room.AssignLevel(&Level);
    // A level outside any customer is still calculated, just without a plan type and a period
    // profile.
    if (customer) {
        room.SetPlanType(customer->GetActivePlanType());
        room.SetPeriodProfile(customer->GetPeriodProfile());
    }
    // The time and cost displays belong to the current level: another level's figures (a row of
    // the level list, or each of many marked levels confirmed at once) do not go there.
    if (&Level == GetCurrentLevel())
        room.SetOnCalculated([this](calc::TCalcModel &Model) { ShowPreviewTimeCosts(Model); });
    room.Recalculate(true);
    // Mode 1 moves the level's previous totals up the tree; 0 rebuilds them from the sub-levels.
    room.SaveTimes(Mode == 1);
}

TMainForm::~TMainForm()
{
    // The application's events of the parts destroyed after this body must not reach the window.
    delete m_windowEvents;
    m_windowEvents = nullptr;
    if (ICollector *collector = TCollectorFactory::Existing())
        try {
            // An exception must not leave a destructor, as that would end the program; a failed
            // log-off is therefore dropped and the rest of the clean-up goes on.
            collector->LogOff();
        } catch (...) {
        }
    FreeNodeData();
    // The installed handler captures this window, so a later change of the time formats would call
    // into a destroyed object.
    if (TDMTimeFormats *formats = DMTimeFormats())
        formats->OnChange = nullptr;
    m_changeList->Clear();
    // The slot is cleared only while it still names this window; a form constructed later has put
    // its own address there.
    if (instance() == this)
        instance() = nullptr;
}

// Adds one page per pair of object name and caption. The name is the key by which Page() finds the
// page later, and the vertical layout made here is what buildLayout relies on when it adds
// contents.
QTabWidget *TMainForm::addPages(QTabWidget *Control, const std::vector<std::pair<QString, QString>> &Pages)
{
    for (const auto &[name, caption] : Pages) {
        auto *page = new QWidget(Control);
        page->setObjectName(name);
        new QVBoxLayout(page);
        Control->addTab(page, caption);
    }
    return Control;
}

// Builds from the outside in: a tab control has to exist with its pages before Page() can find
// them for the next nested control. The splitter is a child of the window from the start, so these
// lookups work before it becomes the central widget.
void TMainForm::buildLayout()
{
    auto *splitter = new QSplitter(this);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    auto *treePanel = new QWidget(splitter);
    treePanel->setObjectName(QStringLiteral("pnTreeView"));
    treePanel->setMinimumWidth(170);
    auto *treeLayout = new QVBoxLayout(treePanel);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    m_header = new QLabel(ResourceString("Main Data"), treePanel);
    m_header->setObjectName(QStringLiteral("Panel_Header_MainData"));
    treeLayout->addWidget(m_header);
    // The search box: closed (height 0) until the header's icon opens it; its children are placed
    // by panelSearchResize.
    m_searchPanel = new QWidget(treePanel);
    m_searchPanel->setObjectName(QStringLiteral("panelSearch"));
    m_searchPanel->setFixedHeight(0);
    // A closed box takes no room between the header and the tree either.
    m_searchPanel->hide();
    treeLayout->addWidget(m_searchPanel);
    m_search = new QLineEdit(m_searchPanel);
    m_search->setObjectName(QStringLiteral("edSearch"));
    m_search->setMaxLength(20);

    m_model = new TLevelTreeModel(this);
    m_model->SetPictures([this](int Index) { return levelPicture(Index); });
    m_tree = new QTreeView(treePanel);
    m_tree->setObjectName(QStringLiteral("MainTree"));
    // The model must be set before the connections below, because setting it gives the view a new
    // selection model.
    m_tree->setModel(m_model);
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);
    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setDragEnabled(true);
    m_tree->setMinimumHeight(101);
    // The view measures one row and uses that height for all of them, which the delegate has to
    // keep true.
    m_tree->setUniformRowHeights(true);
    m_delegate = new TLevelTreeDelegate([this](int Index) { return statePicture(Index); }, m_tree);
    m_tree->setItemDelegate(m_delegate);
    // The tree's row also takes the drawing tools when they are docked beside the tree.
    auto *treeRow = new QWidget(treePanel);
    treeRow->setObjectName(QStringLiteral("pnTreeRow"));
    auto *treeRowLayout = new QHBoxLayout(treeRow);
    treeRowLayout->setContentsMargins(0, 0, 0, 0);
    treeRowLayout->setSpacing(0);
    m_tree->setParent(treeRow);
    treeRowLayout->addWidget(m_tree, 1);
    treeLayout->addWidget(treeRow, 1);
    m_altInfo = new QWidget(treePanel);
    m_altInfo->setObjectName(QStringLiteral("pnAltInfo"));
    m_altInfo->setFixedHeight(4);
    auto *altInfoLayout = new QVBoxLayout(m_altInfo);
    altInfoLayout->setContentsMargins(0, 0, 0, 0);
    treeLayout->addWidget(m_altInfo);
    // The signal arrives when the branch is already open, so a refusal has to close it again. That
    // collapse sends its own signal, and MainTreeCollapsed runs for the refused node as well.
    connect(m_tree, &QTreeView::expanded, this, [this](const QModelIndex &Index) {
        if (!MainTreeExpanding(TLevelTreeModel::NodeOf(Index)))
            m_tree->collapse(Index);
        else
            MainTreeExpanded(TLevelTreeModel::NodeOf(Index));
    });
    connect(m_tree, &QTreeView::collapsed, this,
            [this](const QModelIndex &Index) { MainTreeCollapsed(TLevelTreeModel::NodeOf(Index)); });
    // When the current item is cleared the index is invalid and NodeOf gives null, so
    // MainTreeChange has to accept a null node.
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &Current) { MainTreeChange(TLevelTreeModel::NodeOf(Current)); });
    connect(m_tree->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { selectionChanged(); });

    auto *tabs = new QWidget(splitter);
    tabs->setObjectName(QStringLiteral("panelTabs"));
    auto *tabsLayout = new QVBoxLayout(tabs);
    tabsLayout->setContentsMargins(0, 0, 0, 0);
    m_pageData = new QTabWidget(tabs);
    m_pageData->setObjectName(QStringLiteral("PageControl_Data"));
    m_pageData->setMinimumHeight(344);
    tabsLayout->addWidget(m_pageData);
    addPages(m_pageData, {{QStringLiteral("TabSheet_Properties"), ResourceString("Properties")},
                          {QStringLiteral("TabSheet_CAD"), ResourceString("Drawing")},
                          {QStringLiteral("tsListview"), ResourceString("Listview")},
                          {QStringLiteral("tsDepartments"), ResourceString("Departments")},
                          {QStringLiteral("TabSheet_KeyFigures"), ResourceString("Key Figures")},
                          {QStringLiteral("tsPlans"), ResourceString("Plans")},
                          {QStringLiteral("tsEconomy"), ResourceString("Economy")}});

    QWidget *properties = Page(QStringLiteral("TabSheet_Properties"));
    m_pageProperties = new QTabWidget(properties);
    m_pageProperties->setObjectName(QStringLiteral("PageControl_Properties"));
    addPages(m_pageProperties, {{QStringLiteral("TabSheet_KeyInfo"), ResourceString("Key info")},
                                {QStringLiteral("TabSheet_SecondaryInfo"), ResourceString("Parameters")},
                                {QStringLiteral("TabSheet_FloorAndMethods"), ResourceString("Floor_x")},
                                {QStringLiteral("TabSheet_ServiceProfile"), ResourceString("Service level")},
                                {QStringLiteral("TabSheet_Quality"), ResourceString("Quality")},
                                {QStringLiteral("TabSheet_Other"), ResourceString("Other")},
                                {QStringLiteral("TabSheet_Departments"), ResourceString("Dep.")},
                                {QStringLiteral("TabSheet_Personnel2"), ResourceString("Personnel")},
                                {QStringLiteral("TabSheet_WindowCleaning"), ResourceString("W.C.")},
                                {QStringLiteral("TabSheet_Notes"), ResourceString("Notes")},
                                {QStringLiteral("TabSheet_Adresses"), ResourceString("Adresses")},
                                {QStringLiteral("TabSheet_Contacts"), ResourceString("Contact")},
                                {QStringLiteral("TabSheet_TimeCost"), ResourceString("Details")}});
    properties->layout()->addWidget(m_pageProperties);
    m_dbInfo = new QWidget(Page(QStringLiteral("TabSheet_KeyInfo")));
    m_dbInfo->setObjectName(QStringLiteral("Panel_DBInfo"));
    auto *dbInfoLayout = new QVBoxLayout(m_dbInfo);
    m_userDBPath = new QLabel(m_dbInfo);
    m_userDBPath->setObjectName(QStringLiteral("lblUserDatabase"));
    dbInfoLayout->addWidget(m_userDBPath);
    Page(QStringLiteral("TabSheet_KeyInfo"))->layout()->addWidget(m_dbInfo);
    auto *buttons = new QHBoxLayout;
    m_buttonRow = buttons;
    // Buttons appear in the order of the calls. The stretch added between them keeps the editing
    // buttons at the left and OK and Cancel at the right.
    const auto button = [properties, buttons](const QString &Name, const QString &Caption) {
        auto *b = new QPushButton(Caption, properties);
        b->setObjectName(Name);
        buttons->addWidget(b);
        return b;
    };
    m_btnNew = button(QStringLiteral("btnNew"), ResourceString("Add"));
    m_btnNewChild = button(QStringLiteral("btnNewChild"), ResourceString("Add Child"));
    m_btnDelete = button(QStringLiteral("btnDelete"), ResourceString("Delete Selected"));
    m_btnOther = button(QStringLiteral("btnOther"), ResourceString("Other"));
    buttons->addStretch();
    m_btnOK = button(QStringLiteral("btnOK"), ResourceString("OK"));
    m_btnCancel = button(QStringLiteral("btnCancel"), ResourceString("Cancel"));
    // Both stay disabled until there is an edit to finish; ClearViews reads the state of Cancel to
    // learn whether one is open.
    m_btnOK->setEnabled(false);
    m_btnCancel->setEnabled(false);
    connect(m_btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(m_btnCancel, &QPushButton::clicked, this, [this] { CancelLevelEdit(); });
    // The cast holds because addPages gives every page a QVBoxLayout; the plain QLayout interface
    // has no addLayout.
    static_cast<QVBoxLayout *>(properties->layout())->addLayout(buttons);

    QWidget *keyFigures = Page(QStringLiteral("TabSheet_KeyFigures"));
    m_pageKeyFigures = new QTabWidget(keyFigures);
    m_pageKeyFigures->setObjectName(QStringLiteral("PageControl_KeyFigures"));
    addPages(m_pageKeyFigures, {{QStringLiteral("tsBasisModelsEtc"), ResourceString("Basis Set")},
                                {QStringLiteral("TabSheet_Objects"), ResourceString("Object Sets")}});
    keyFigures->layout()->addWidget(m_pageKeyFigures);
    QWidget *basis = Page(QStringLiteral("tsBasisModelsEtc"));
    m_pageBasisModels = new QTabWidget(basis);
    m_pageBasisModels->setObjectName(QStringLiteral("PageControl_BasisModels"));
    addPages(m_pageBasisModels, {{QStringLiteral("tsBasisModels"), ResourceString("Basis Models")},
                                 {QStringLiteral("tsServiceProfiles"), ResourceString("Service Profiles")},
                                 {QStringLiteral("tsQualityProfiles"), ResourceString("Quality Profiles")},
                                 {QStringLiteral("tsRoomGroups"), ResourceString("Room Groups")},
                                 {QStringLiteral("tsAdditionalRequirements"), ResourceString("Additional Requirements")},
                                 {QStringLiteral("tsNIRProfiles"), ResourceString("NIR Profiles")},
                                 {QStringLiteral("tsNIRImpurities"), ResourceString("NIR Impurities")},
                                 {QStringLiteral("tsNIRRiscPoints"), ResourceString("NIR Risc Points")}});
    basis->layout()->addWidget(m_pageBasisModels);
    QWidget *plans = Page(QStringLiteral("tsPlans"));
    m_pagePlans = new QTabWidget(plans);
    m_pagePlans->setObjectName(QStringLiteral("PageControl_Plans"));
    addPages(m_pagePlans, {{QStringLiteral("TabSheet_WorkPlans"), ResourceString("Work Plans")},
                           {QStringLiteral("TabSheet_Personnel"), ResourceString("Personnel")},
                           {QStringLiteral("TabSheet_Teams"), ResourceString("Teams")}});
    plans->layout()->addWidget(m_pagePlans);

    splitter->addWidget(treePanel);
    splitter->addWidget(tabs);
    // Only the pages have a stretch factor, so extra width goes to them and the tree keeps its
    // size when the window grows.
    splitter->setStretchFactor(1, 1);
    connect(splitter, &QSplitter::splitterMoved, this, [this] { Splitter1Moved(); });
    connect(m_pageData, &QTabWidget::currentChanged, this, [this] { PlacePropertyPages(); });
    setCentralWidget(splitter);

    m_toolBar = addToolBar(ResourceString("Main"));
    m_toolBar->setObjectName(QStringLiteral("ToolBarMain"));

    // The timers get their intervals here but are not started. LogOnAndLoad starts the status bar
    // timer after a successful log-on.
    m_timerStatusbar = new QTimer(this);
    m_timerStatusbar->setObjectName(QStringLiteral("Timer_Statusbar"));
    m_timerStatusbar->setInterval(3000);
    connect(m_timerStatusbar, &QTimer::timeout, this, &TMainForm::Timer_StatusbarTimer);
    m_timerLoadNodeData = new QTimer(this);
    m_timerLoadNodeData->setObjectName(QStringLiteral("TimerLoadNodeData"));
    m_timerLoadNodeData->setInterval(500);
    connect(m_timerLoadNodeData, &QTimer::timeout, this, &TMainForm::TimerLoadNodeDataTimer);
    m_timerAccumulatedSums = new QTimer(this);
    m_timerAccumulatedSums->setObjectName(QStringLiteral("AccumulatedSumsTimer"));
    m_timerAccumulatedSums->setInterval(500);
}

void TMainForm::buildStatusBar()
{
    m_statusBar = new TStatusBar(this, 5, 70);
    m_statusBar->setObjectName(QStringLiteral("StatusBar"));
    const int widths[] = {70, 90, 40, 105};
    const QString texts[] = {ResourceString("LOGIN !!!"), ResourceString("Num/Caps: XXX"), QString(), ResourceString("Status:")};
    // Panels 0 to 3 have fixed widths. The loop centres them except panel 2, and panel 3 is set to
    // the left afterwards.
    for (int i = 0; i < 4; ++i) {
        m_statusBar->Panel(i)->setFixedWidth(widths[i]);
        m_statusBar->Panel(i)->setAlignment(i == 2 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
        m_statusBar->SetPanelText(i, texts[i]);
    }
    m_statusBar->Panel(3)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The last panel takes the remaining width, so its limits are opened and its policy set to
    // expand.
    m_statusBar->Panel(4)->setMinimumWidth(0);
    m_statusBar->Panel(4)->setMaximumWidth(QWIDGETSIZE_MAX);
    m_statusBar->Panel(4)->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setStatusBar(m_statusBar);
}

void TMainForm::FormCreate()
{
    m_pageProperties->setCurrentWidget(Page(QStringLiteral("TabSheet_KeyInfo")));
    // Without a collector these settings keep their defaults. LogOnAndLoad checks for the
    // collector again and closes the window if there is none.
    if (ICollector *collector = m_pd->GetCollector()) {
        m_alternativePropertyHeader = collector->GetAlternativePropertyHeader();
        Settings_Policy_CalculateWorkAreaRegardlessOfTime = collector->GetCalculateWorkAreaRegardlessOfTime();
        // The repair command is hidden for SQL Server and shown for the other connection types.
        if (QAction *repair = MenuAction(QStringLiteral("miRepairDatabase")))
            repair->setVisible(collector->GetConnectionType() != TConnectionType::ctSQLServer);
    }
    // Status texts of every library reach this window's status bar from now on.
    if (TMessages *messages = StdFunctions().Messages())
        messages->setParent(this, messages->windowFlags());
    m_doors.Drawing->Initialize();
    createObservers();
    PushEditSnapshot = [this](const std::vector<TLevel *> &Levels) {
        m_pd->PushEditCommand(std::vector<TObject *>(Levels.begin(), Levels.end()), false);
    };
}

// ---- busy set, status bar ---------------------------------------------------------------------------

void TMainForm::SetBusyFlag(int Reason)
{
    // Reasons outside 0 to 15 are ignored. A reason is a flag and not a counter: setting it twice
    // and clearing it once leaves it clear, so two users of the same reason must not overlap.
    if (Reason >= 0 && Reason < 16)
        m_busy.set(size_t(Reason));
}

void TMainForm::ClearBusyFlag(int Reason)
{
    if (Reason >= 0 && Reason < 16)
        m_busy.reset(size_t(Reason));
}

void TMainForm::SetStatusPanelText(int Panel, const QString &Text)
{
    // Painted at once, for long runs that do not return to the event loop; a panel already
    // showing the text (the edit state at every keystroke) needs no painting.
    if (m_statusBar->PanelText(Panel) == Text)
        return;
    m_statusBar->SetPanelText(Panel, Text);
    m_statusBar->repaint();
}

void TMainForm::ShowStatusMessage(const QString &Text, bool Beep)
{
    ShowStatusText(Text);
    if (Beep)
        QApplication::beep();
}

QString TMainForm::StatusPanelText(int Panel) const { return m_statusBar->PanelText(Panel); }

QString TMainForm::StatusBarHintAt(int X)
{
    // Each limit belongs to the field on its right: X = 141 still gives the lock-key text, X = 142
    // the one for the action bar.
    if (X < 52)
        return ResourceString("The current time");
    if (X < 142)
        return ResourceString("Num and Caps lock's current status");
    if (X < 182)
        return ResourceString("Refresh-/actionbar. Enable/disable by clicking on it or change settings in the userbased options.");
    if (X < 288)
        return ResourceString("Status for shown data");
    return ResourceString("Hint and information line");
}

void TMainForm::Timer_StatusbarTimer()
{
    // A tick does nothing while reason 3 is set or another window is active; the panels then keep
    // their last texts.
    if (IsBusy(3) || QApplication::activeWindow() != this)
        return;
    // The option buttons blink while something needs setting up.
    const int warning = CustomerSetupIncomplete() ? GetWarningResponse() : 0;
    // Response 1 alternates the images 47 and 48 from tick to tick, 2 holds 48, and any other
    // value puts 48 back to 47.
    if (warning == 1)
        m_customerOptionsImage = m_customerOptionsImage == 47 ? 48 : 47;
    else if (warning == 2)
        m_customerOptionsImage = 48;
    else if (m_customerOptionsImage == 48)
        m_customerOptionsImage = 47;
    setToolImage(QStringLiteral("toolbtnOptionsCustomer"), m_customerOptionsImage);
    if (!GetFirstTimeStart())
        m_databaseOptionsImage = m_databaseOptionsImage == 45 ? 49 : 45;
    else if (m_databaseOptionsImage == 49)
        m_databaseOptionsImage = 45;
    setToolImage(QStringLiteral("toolbtnOptionsDatabase"), m_databaseOptionsImage);
    // Whole rows are counted, and one marked row still shows the plain title. The longer title
    // with the count is set in 9 point instead of 11, and a later tick restores the size.
    const int marked = int(m_tree->selectionModel()->selectedRows().size());
    QFont font = m_header->font();
    if (marked > 1) {
        m_header->setText(ResourceString("Main Data  [%1 Marked]").arg(marked));
        font.setPointSize(9);
    } else {
        m_header->setText(ResourceString("Main Data"));
        font.setPointSize(11);
    }
    m_header->setFont(font);
    // On Linux the second field of this file is the resident memory in pages, counted here as 4 KB
    // each: 5000 pages show as 20000 K, with the locale's digit grouping. Where the file does not
    // exist the panel keeps its text.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (statm.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> fields = statm.readAll().split(' ');
        const qint64 kilobytes = fields.size() > 1 ? fields.at(1).toLongLong() * 4 : 0;
        SetStatusPanelText(0, QStringLiteral("M: ") + QLocale().toString(kilobytes) + QStringLiteral(" K"));
    }
    const TLockKeyState keys = LockKeysPort().State();
    // A key held down may be changing its toggle: the panel waits for the next tick.
    if (!keys.LockKeyHeld)
        SetStatusPanelText(1, keys.CapsLock ? (keys.NumLock ? ResourceString("Num/Caps: ON") : ResourceString("Caps lock: ON"))
                                            : (keys.NumLock ? ResourceString("Num lock: ON") : ResourceString("Num/Caps: OFF")));
}

void TMainForm::setToolImage(const QString &Name, int Index)
{
    QAction *action = MenuAction(Name);
    TDMNewMain *dm = DMNewMain();
    // A missing action or data module leaves the button as it is, so callers need not check for
    // either.
    if (action && dm)
        action->setIcon(dm->ilSmallToolBtn().Icon(Index));
}

// Checks a customer when it is first seen as the current one. The OID is remembered, so repeated
// calls for the same customer return false without asking for its connection settings again.
bool TMainForm::CustomerSetupIncomplete()
{
    TCustomer *customer = GetCurrentCustomer();
    if (!customer || customer->GetOID() == m_setupSeenCustomerOID)
        return false;
    m_setupSeenCustomerOID = customer->GetOID();
    return !customer->ConnectionSettingsOK();
}

int TMainForm::GetWarningResponse(bool Ask) const
{
    if (Ask) {
        SendImpossibleText(QStringLiteral("UserSettings.ResponseToWarning"));
        return 0;
    }
    TUser *user = TUserList::GetActiveUser();
    TUserSettings *settings = user ? user->GetSettings() : nullptr;
    const int setting = settings ? settings->GetWarningsCustomerConnections() : -1;
    // The stored values 0 to 2 become 1 to 3, which leaves 0 for no user, no settings or a value
    // out of range. A stored 0 thus gives the alternating image, 1 the steady one, and 2 gives 3,
    // which the status bar timer treats like no warning.
    return setting >= 0 && setting <= 2 ? setting + 1 : 0;
}

// Returns null for an unknown name, and buildLayout uses the result unchecked, so a page renamed
// in its list must be renamed at its lookups too.
QWidget *TMainForm::Page(const QString &Name) const { return findChild<QWidget *>(Name); }

namespace {
// Climbs the parents because QTabWidget puts its pages into an inner stacked widget; the direct
// parent of a page is therefore not the tab control.
QTabWidget *controlOf(QWidget *Page)
{
    for (QWidget *w = Page ? Page->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(w))
            return tabs;
    return nullptr;
}
} // namespace

bool TMainForm::PageShown(const QString &Name) const
{
    QWidget *page = Page(Name);
    QTabWidget *control = controlOf(page);
    // Tells whether the page's tab is visible, not whether the page is the selected one. For a
    // nested page only its own control is asked, so the outer page may be hidden all the same.
    return control && control->isTabVisible(control->indexOf(page));
}

void TMainForm::SetPageShown(const QString &Name, bool Shown)
{
    QWidget *page = Page(Name);
    if (QTabWidget *control = controlOf(page))
        control->setTabVisible(control->indexOf(page), Shown);
}

QAction *TMainForm::MenuAction(const QString &Name) const { return findChild<QAction *>(Name); }

// ---- activation, log-on ---------------------------------------------------------------------------

bool TMainForm::event(QEvent *Event)
{
    // Queued so that the log-on, which runs a modal dialog, does not start inside the delivery of
    // the activation event. With the window as context, the call is dropped if the window is
    // destroyed first.
    if (Event->type() == QEvent::WindowActivate)
        QTimer::singleShot(0, this, [this] { FormActivate(); });
    return TFormMainBase::event(Event);
}

void TMainForm::resizeEvent(QResizeEvent *Event)
{
    TFormMainBase::resizeEvent(Event);
    PlacePropertyPages();
}

void TMainForm::showEvent(QShowEvent *Event)
{
    TFormMainBase::showEvent(Event);
    // Every show goes back to the key info page, where the database panel lies.
    m_pageData->setCurrentWidget(Page(QStringLiteral("TabSheet_Properties")));
    m_pageProperties->setCurrentWidget(Page(QStringLiteral("TabSheet_KeyInfo")));
    for (const QString &name : {QStringLiteral("miDeveloper"), QStringLiteral("miQualityControl")})
        if (QAction *menu = MenuAction(name))
            menu->setVisible(true);
    m_dbInfo->raise();
    // Platforms that never activate a window (offscreen) still start the log-on once.
    QTimer::singleShot(0, this, [this] { FormActivate(); });
}

void TMainForm::FormActivate()
{
    // Both event() and showEvent queue this call, and reason 2 lets only the first one through.
    // During shut-down an activation must not start a new log-on.
    if (IsBusy(2) || m_shuttingDown)
        return;
    if (TDMNewMain *dm = DMNewMain())
        dm->actCustomerOptionsUpdate(dm->Action(QStringLiteral("actCustomerMenu")));
    // Set before LogOnAndLoad, because closing the log-on dialog activates this window again and
    // queues another call.
    SetBusyFlag(2);
    if (TDMNewMain *dm = DMNewMain())
        dm->RefreshPropertyTabs(true);
    // Paints the window now, since the modal log-on follows before control returns to the event
    // loop.
    repaint();
    LogOnAndLoad(true);
}

// Opens the user database, clears the views, runs the log-on dialog and then loads what depends on
// the user. Each failure closes the window and returns false, so a caller has nothing to undo.
bool TMainForm::LogOnAndLoad(bool FirstTime)
{
    ICollector *collector = m_pd->GetCollector();
    if (!collector) {
        close();
        return false;
    }
    // The default user directory has to be stored before LogOn, which on a first start would
    // otherwise run with none set.
    if (collector->GetConnectionType() != TConnectionType::ctSQLServer)
        PrepareEmbeddedUserDatabase(*collector);
    collector->LogOn(0);
    const QString userPath = collector->GetUserPath();
    // An empty user path after LogOn is taken as a failure to open the user database.
    if (userPath.isEmpty()) {
        close();
        return false;
    }
    ShowUserDatabasePath();
    // Stopped so that no tick updates the window during the dialog and the loading. It starts
    // again at the end, and on the failing paths it stays stopped because the window closes.
    m_timerStatusbar->stop();
    m_pageData->setCurrentWidget(Page(QStringLiteral("TabSheet_Properties")));
    m_pageProperties->setCurrentWidget(Page(QStringLiteral("TabSheet_KeyInfo")));
    SetBusyFlag(0);
    {
        // The inner block ends before the dialog opens, so reason 0 is not set while the user
        // types, and the guard clears it even when ClearViews throws.
        const auto clearBusy = OnScopeExit([this] { ClearBusyFlag(0); });
        ClearViews();
    }
    bool loggedOn = false;
    {
        TUserIDAndPasswordForm dialog(*this);
        // An assigned runner or input query replaces the dialog's own; unset ones leave its
        // defaults in place.
        if (LogOnModalRunner)
            dialog.ModalRunner = LogOnModalRunner;
        if (LogOnInputQuery)
            dialog.InputQuery = LogOnInputQuery;
        loggedOn = dialog.LogOn(FirstTime);
        ShowUserDatabasePath();
    }
    // A dialog that reports success is not enough: the steps below depend on an active user.
    if (!loggedOn || !TUserList::GetActiveUser()) {
        close();
        return false;
    }
    ApplyAccessRights();
    ShowStatusText(ResourceString("Loading Sets..."));
    m_doors.MasterData->RefreshKeyFigures();
    ShowStatusText(ResourceString("Loading default room texts"));
    BuildRoomTextLayoutMenus();
    ShowStatusText(ResourceString("Loading Personnel..."));
    ReloadPersonnelPage();
    ShowStatusText(QString());
    ShowUserDatabasePath();
    if (QAction *explorer = MenuAction(QStringLiteral("miExplorer")))
        explorer->setVisible(collector->GetConnectionType() != TConnectionType::ctSQLServer);
    m_doors.Digitizer->Switch(false);
    m_doors.Digitizer->Switch(true);
    if (TDMNewMain *dm = DMNewMain()) {
        dm->SetForceRefresh(true);
        dm->RequestIdleUpdate();
    }
    m_timerStatusbar->start();
    return true;
}

bool TMainForm::OpenCustomerDatabase()
{
    TUser *user = TUserList::GetActiveUser();
    TUserSettings *settings = user ? user->GetSettings() : nullptr;
    // Without a user or settings the path is empty and is passed on that way. For file databases a
    // relative path such as "Data" becomes the folder of that name in the user data folder.
    QString path = settings ? settings->GetDatabasePath() : QString();
    if (ICollector *collector = m_pd->GetCollector();
        collector && collector->GetConnectionType() != TConnectionType::ctSQLServer)
        path = PrepareEmbeddedCustomerDatabase(path);
    return OpenCustomerDatabase(path);
}

bool TMainForm::OpenCustomerDatabase(const QString &Path)
{
    ICollector *collector = m_pd->GetCollector();
    if (!collector)
        return false;
    QString path = Path;
    // A folder that has gone is reported and the open goes on with an empty path. SQL Server is
    // left out of the test, as its path need not be a folder on this machine.
    if (collector->GetConnectionType() != TConnectionType::ctSQLServer && !path.isEmpty() && !QFileInfo(path).isDir()) {
        m_dirPersistent->RemoveDirectory(path);
        MessageDlg(ResourceString("The Customer Database Do NOT exist\r\nPlease Select Another\r\n\r\nDatabase: %1").arg(path),
                   TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
        path.clear();
    }
    TBusyCursor busy;
    m_timerStatusbar->stop();
    bool result = false;
    SetBusyFlag(0);
    // The guard covers every way out, including the early return inside the try block, so reason 0
    // is cleared and the timer runs again after a failure too.
    const auto finally = OnScopeExit([this] {
        ClearBusyFlag(0);
        m_timerStatusbar->start();
    });
    try {
        // Read before the open, after which the collector reports the new path.
        const QString previous = collector->GetDataPath();
        // A refused open returns before ClearViews, so the tree and the pages stay as they were.
        if (!collector->OpenDataDatabase(path))
            return false;
        TheCurrentDatabasePath = collector->GetDataPath();
        ForgetSearchWindow();
        if (!previous.isEmpty())
            m_dirPersistent->AddDirectory(previous);
        // The views go before the domain is reset, because the tree's nodes hold plain pointers to
        // levels they do not own. The tree is reloaded only after both steps.
        ClearViews();
        collector->ResetProblemDomain(false);
        ReloadLevelTree();
        // The list keeps databases other than the open one: a change from A to B adds A and takes
        // B out.
        m_dirPersistent->RemoveDirectory(collector->GetDataPath());
        ShowDatabaseInfo(collector->GetDataPath());
        result = true;
    } catch (const std::exception &e) {
        // An exception may arrive after the views were cleared, so the window can be left with an
        // empty tree. The path the collector reports at that moment is taken off the list.
        m_dirPersistent->RemoveDirectory(collector->GetDataPath());
        MessageDlgCaption(ResourceString("Error!"), QString::fromUtf8(e.what()), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
        result = false;
    }
    return result;
}

void TMainForm::ClearViews()
{
    // An open edit is cancelled first, while its level and node still exist; click() runs the
    // connected CancelLevelEdit before it returns.
    if (m_btnCancel->isEnabled())
        m_btnCancel->click();
    // Cleared before the nodes are freed, so the selection handlers run now with no current node
    // and do not meet a dead one later.
    m_tree->selectionModel()->clear();
    FreeNodeData();
    m_model->Clear();
    // These point into the model that has just been emptied and would dangle.
    m_rememberedNodes.fill(nullptr);
    m_doors.DrawingTools->Reset();
    m_currentBasisSet = nullptr;
    m_currentCustomer = nullptr;
    // The preview's level and customer go with the database.
    m_previewCalc->AssignLevel(nullptr);
    m_previewCalc->SetCustomer(nullptr);
    // The pages' frames and the personnel list show objects of the database that goes.
    tsPlansHide();
    m_personnel->clear();
    m_doors.PropertyPages->ClearPropertyPages();
    m_pageKeyFigures->setCurrentWidget(Page(QStringLiteral("tsBasisModelsEtc")));
    m_pageData->setCurrentWidget(Page(QStringLiteral("TabSheet_Properties")));
    CloseListFrame();
    delete m_objectSetFrame.data();
    tsEconomyHide();
    FreeListViewFrame();
    m_dbInfo->raise();
    m_dbInfo->show();
    repaint();
}

void TMainForm::ShowUserDatabasePath()
{
    ICollector *collector = m_pd->GetCollector();
    m_userDBPath->setText(collector ? collector->GetUserPath() : QString());
}

// ---- ILogOnHost -----------------------------------------------------------------------------------

void TMainForm::RefreshWindow() { repaint(); }

void TMainForm::UpdateAndFocus()
{
    update();
    activateWindow();
}

bool TMainForm::GetFirstTimeStart()
{
    auto *system = dynamic_cast<TSystemSettings *>(TSettingsFactory::GetSystem());
    // The cast gives null for a missing settings object or one of another type, and either counts
    // as not being a first start.
    return system && system->GetFirstTimeStart();
}

void TMainForm::ClearFirstTimeStart()
{
    if (auto *system = dynamic_cast<TSystemSettings *>(TSettingsFactory::GetSystem())) {
        system->SetFirstTimeStart(false);
        // Saved at once, so the cleared flag does not depend on a later save.
        system->Save();
    }
}

bool TMainForm::EnterNewPassword(QString &Password, QString &Verification)
{
    return m_doors.Users->EnterNewPassword(Password, Verification);
}

// The close is queued, so the log-on code that asks for it can return before the window starts to
// shut down.
void TMainForm::Terminate() { QTimer::singleShot(0, this, [this] { close(); }); }

void TMainForm::SetLoading(bool On)
{
    if (TMessages *messages = StdFunctions().Messages()) {
        if (On)
            messages->StartLoadAnimation();
        else
            messages->StopLoadAnimation();
    }
}

bool TMainForm::CanShowWindow(const QString &Item)
{
    return Item == QLatin1String("miSelectlanguage") || Item == QLatin1String("miSystemInformation")
        || Item == QLatin1String("miCheckForUpdates")
        || (Item == QLatin1String("miChangePassword") && m_doors.Users->Present());
}

void TMainForm::ShowWindow(const QString &Item)
{
    // Opened from the log-in window, before anyone is logged on.
    if (Item == QLatin1String("miSystemInformation")) {
        TInformationForm(this, 0, true).exec();
    } else if (Item == QLatin1String("miCheckForUpdates")) {
        TFrDownload(this).exec();
    }
}

// ---- shut-down --------------------------------------------------------------------------------------

void TMainForm::closeEvent(QCloseEvent *Event)
{
    // The shut-down work is done before the base class handles the event, while all child widgets
    // still exist.
    FormClose();
    TFormMainBase::closeEvent(Event);
}

void TMainForm::FormClose()
{
    // A second close event finds the flag set and does nothing; the same flag keeps FormActivate
    // from logging on again.
    if (m_shuttingDown)
        return;
    TBusyCursor busy;
    ShowStatusText(ResourceString("Shutting Down..."));
    m_shuttingDown = true;
    m_timerStatusbar->stop();
    m_timerLoadNodeData->stop();
    m_timerAccumulatedSums->stop();
    m_pageData->setCurrentWidget(Page(QStringLiteral("TabSheet_Properties")));
    m_pageProperties->setCurrentWidget(Page(QStringLiteral("TabSheet_KeyInfo")));
    m_dbInfo->raise();
    // Reduces a multiple selection to the focused node before the views are cleared; the index is
    // valid only while the model still has its nodes.
    const QModelIndex focused = m_tree->currentIndex();
    if (focused.isValid()) {
        m_tree->scrollToTop();
        m_tree->selectionModel()->select(focused, QItemSelectionModel::ClearAndSelect);
    }
    // The views are cleared while the user is still active and the collector is at work, as
    // cancelling an open edit may need both. Only then is the user released.
    ClearViews();
    LogOffAndRelease();
    tsPlansHide();
}

// Releases the active user and writes out pending updates, but leaves the collector logged on; the
// destructor calls its LogOff. Stopping the timers once more is harmless when FormClose has
// already done so.
void TMainForm::LogOffAndRelease()
{
    m_timerStatusbar->stop();
    m_timerLoadNodeData->stop();
    m_timerAccumulatedSums->stop();
    try {
        ICollector *collector = m_pd->GetCollector();
        // An empty user path means the user database was not opened, and then the digitizer and
        // the drawing are not shut down here.
        if (collector && !collector->GetUserPath().isEmpty()) {
            m_doors.Digitizer->Switch(false);
            m_doors.Drawing->Finalize();
        }
        TUserList::SetActiveUser(0);
        if (collector)
            collector->FlushUpdates();
    } catch (...) {
        // The window closes in any case.
    }
}

} // namespace kv
