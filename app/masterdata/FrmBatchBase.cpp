#include "app/masterdata/FrmBatchBase.h"

#include "app/shell/Messages.h"
#include "app/shell/StdFunctions.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/levels/WorkPlans.h"
#include "persistence/collector/Collector.h"
#include "persistence/settings/AccessLevelsSettings.h"
#include "persistence/settings/ProxySettings.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kv {

namespace {

bool levelDataWritable()
{
    auto *access = dynamic_cast<TAccessLevels *>(TSettingsFactory::GetAccess());
    return access && access->GetLevelData() && access->GetLevelData()->GetReadWriteEnabled();
}

// The code (2-6) a box stands for.
TPlanType codeOf(int Box) { return TPlanType(int(TPlanType::ptPlanType0) + Box); }

} // namespace

TFormBatchBase::TFormBatchBase(const QString &Name, QWidget *Owner, std::vector<TLevel *> Levels, TCustomer *CurrentCustomer,
                               const TListOfCustomers &Customers)
    : TDialogMainBase(Name, Owner), m_levels(std::move(Levels)), m_currentCustomer(CurrentCustomer), m_customers(Customers)
{
    // The self-correction writes: only for users who may change level data.
    if (levelDataWritable())
        for (TCustomer *customer : m_customers.Customers())
            if (TWorkPlanList *plans = customer->GetWorkPlanList())
                for (int i = 0; i < plans->GetCount(); ++i)
                    static_cast<TWorkPlan *>(plans->GetItem(i))->CorrectObject();
}

void TFormBatchBase::Build(const TBatchTexts &Texts, const std::vector<TBatchNode> &Nodes)
{
    m_texts = Texts;
    setWindowTitle(Texts.Caption);
    auto *layout = new QVBoxLayout(this);
    auto *header = new QLabel(Texts.Caption, this);
    header->setObjectName(QStringLiteral("panelHeader"));
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    layout->addWidget(header);
    auto *columns = new QHBoxLayout;
    layout->addLayout(columns, 1);

    // The option tree.
    auto *left = new QVBoxLayout;
    columns->addLayout(left, 1);
    auto *itemsCaption = new QLabel(Texts.ItemsCaption, this);
    itemsCaption->setObjectName(QStringLiteral("Panel3"));
    left->addWidget(itemsCaption);
    trProperties = new QTreeWidget(this);
    trProperties->setObjectName(QStringLiteral("trProperties"));
    trProperties->setHeaderHidden(true);
    trProperties->setRootIsDecorated(false);
    trProperties->setItemsExpandable(false);
    // Always expanded: no expand buttons.
    trProperties->setStyleSheet(QStringLiteral("QTreeView::branch { image: none; border-image: none; }"));
    trProperties->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Room for the deepest captions (the correction centre's program codes) without eliding them.
    trProperties->setMinimumWidth(360);
    std::vector<QTreeWidgetItem *> nodes;
    std::vector<bool> overRadios(Nodes.size());
    for (const TBatchNode &node : Nodes)
        if (node.Radio && node.Parent >= 0)
            overRadios[std::size_t(node.Parent)] = true;
    for (std::size_t n = 0; n < Nodes.size(); ++n) {
        const TBatchNode &node = Nodes[n];
        QTreeWidgetItem *item = node.Parent < 0 ? new QTreeWidgetItem(trProperties) : new QTreeWidgetItem(nodes.at(std::size_t(node.Parent)));
        nodes.push_back(item);
        if (node.Radio) {
            // The button shows the caption; the node itself has no check mark.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            auto *button = new QRadioButton(node.Caption);
            button->setObjectName(QStringLiteral("trPropertiesRadio%1").arg(n));
            m_radioNodes[int(n)] = button;
            continue;
        }
        item->setText(0, node.Caption);
        // Radio choices below a node do not make its check mark.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable
                       | (overRadios[n] ? Qt::NoItemFlags : Qt::ItemIsAutoTristate));
        item->setCheckState(0, Qt::Unchecked);
        if (node.Item >= 0)
            m_itemNodes[node.Item] = item;
    }
    // Siblings choose among themselves; the first is chosen at first.
    std::map<QTreeWidgetItem *, QButtonGroup *> groups;
    for (const auto &[n, button] : m_radioNodes) {
        QTreeWidgetItem *item = nodes[std::size_t(n)];
        QButtonGroup *&group = groups[item->parent()];
        if (!group) {
            group = new QButtonGroup(trProperties);
            button->setChecked(true);
        }
        group->addButton(button);
        trProperties->setItemWidget(item, 0, button);
    }
    trProperties->expandAll();
    connect(trProperties, &QTreeWidget::itemCollapsed, trProperties, [this](QTreeWidgetItem *Item) { trProperties->expandItem(Item); });
    connect(trProperties, &QTreeWidget::itemChanged, this, [this] {
        RefreshStart();
        if (!m_constructing)
            trProperties->setFocus();
    });
    left->addWidget(trProperties, 1);
    auto *selectButtons = new QHBoxLayout;
    btSelectAll = new QPushButton(Texts.SelectAllCaption, this);
    btSelectAll->setObjectName(QStringLiteral("btSelectAll"));
    btSelectNone = new QPushButton(ResourceString("Select &none"), this);
    btSelectNone->setObjectName(QStringLiteral("btSelectNone"));
    selectButtons->addWidget(btSelectAll);
    selectButtons->addWidget(btSelectNone);
    left->addLayout(selectButtons);
    const auto selectAll = [this](bool On) {
        TBatchItems items;
        for (const auto &[item, node] : m_itemNodes)
            items.Set(item, On && SelectableByAll(item));
        SetItems(items);
        RefreshStart();
    };
    connect(btSelectAll, &QPushButton::clicked, this, [selectAll] { selectAll(true); });
    connect(btSelectNone, &QPushButton::clicked, this, [selectAll] { selectAll(false); });
    auto *treeMenu = new QMenu(trProperties);
    treeMenu->setObjectName(QStringLiteral("pmProperties"));
    QAction *all = treeMenu->addAction(QString(Texts.SelectAllCaption).remove(QLatin1Char('&')));
    all->setObjectName(QStringLiteral("pmiSelectAll"));
    QAction *none = treeMenu->addAction(ResourceString("Unselect all"));
    none->setObjectName(QStringLiteral("pmiUnSelectAll"));
    connect(all, &QAction::triggered, this, [selectAll] { selectAll(true); });
    connect(none, &QAction::triggered, this, [selectAll] { selectAll(false); });
    trProperties->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(trProperties, &QWidget::customContextMenuRequested, treeMenu, [treeMenu] { treeMenu->popup(QCursor::pos()); });

    // Plan types, regarding, options, progress.
    auto *right = new QVBoxLayout;
    m_planTypesColumn = right;
    columns->addLayout(right);
    right->addWidget(new QLabel(ResourceString("To plantype(s)"), this));
    Panel61 = new QLabel(Texts.PlanTypesCaption, this);
    Panel61->setObjectName(QStringLiteral("Panel61"));
    Panel61->installEventFilter(this);
    right->addWidget(Panel61);
    auto *planTypes = new QWidget(this);
    auto *planTypesLayout = new QVBoxLayout(planTypes);
    for (int b = 0; b < 5; ++b) {
        cbPlanType[std::size_t(b)] = new QCheckBox(ResourceString("Plantype %1").arg(b), planTypes);
        cbPlanType[std::size_t(b)]->setObjectName(QStringLiteral("cbPlanType%1").arg(b));
        cbPlanType[std::size_t(b)]->setProperty("Tag", int(codeOf(b)));
        planTypesLayout->addWidget(cbPlanType[std::size_t(b)]);
        connect(cbPlanType[std::size_t(b)], &QCheckBox::clicked, this, [this] { PlanTypesChanged(); });
    }
    planTypes->setContextMenuPolicy(Qt::CustomContextMenu);
    auto *planTypeMenu = new QMenu(planTypes);
    planTypeMenu->setObjectName(QStringLiteral("pmPlanTypes"));
    QAction *allTypes = planTypeMenu->addAction(ResourceString("Select all"));
    allTypes->setObjectName(QStringLiteral("pmiSelectAllPlanTypes"));
    QAction *noTypes = planTypeMenu->addAction(ResourceString("Unselect all"));
    noTypes->setObjectName(QStringLiteral("pmiUnSelectAllPlanTypes"));
    connect(allTypes, &QAction::triggered, this, [this] { selectAllPlanTypes(true); });
    connect(noTypes, &QAction::triggered, this, [this] { selectAllPlanTypes(false); });
    connect(planTypes, &QWidget::customContextMenuRequested, planTypeMenu, [planTypeMenu] { planTypeMenu->popup(QCursor::pos()); });
    right->addWidget(planTypes);
    right->addWidget(new QLabel(ResourceString("Regarding"), this));
    rbDoLevels = new QRadioButton(ResourceString("All selected levels"), this);
    rbDoLevels->setObjectName(QStringLiteral("rbDoLevels"));
    rbDoLevels->setChecked(true);
    rbDoCustomers = new QRadioButton(ResourceString("Current selected customer"), this);
    rbDoCustomers->setObjectName(QStringLiteral("rbDoCustomers"));
    right->addWidget(rbDoLevels);
    right->addWidget(rbDoCustomers);
    auto *options = new QGroupBox(ResourceString("Options"), this);
    auto *optionsLayout = new QVBoxLayout(options);
    cbDoNOTLockedLevels = new QCheckBox(Texts.LockedCaption, options);
    cbDoNOTLockedLevels->setObjectName(QStringLiteral("cbDoNOTLockedLevels"));
    cbDoNOTLockedLevels->setChecked(true);
    optionsLayout->addWidget(cbDoNOTLockedLevels);
    right->addWidget(options);
    right->addStretch();

    auto *progress = new QGroupBox(ResourceString("Progress"), this);
    auto *progressLayout = new QGridLayout(progress);
    progressLayout->addWidget(new QLabel(QStringLiteral("0"), progress), 0, 0);
    pbProgress = new QProgressBar(progress);
    pbProgress->setObjectName(QStringLiteral("pbProgress"));
    pbProgress->setTextVisible(false);
    progressLayout->addWidget(pbProgress, 0, 1);
    lbMaxNo = new QLabel(QStringLiteral("..."), progress);
    lbMaxNo->setObjectName(QStringLiteral("lbMaxNo"));
    progressLayout->addWidget(lbMaxNo, 0, 2);
    // A bar without range moves by itself: the window's sign of work while the levels are counted.
    Animate1 = new QProgressBar(progress);
    Animate1->setObjectName(QStringLiteral("Animate1"));
    Animate1->setRange(0, 0);
    Animate1->setTextVisible(false);
    Animate1->setMaximumWidth(60);
    Animate1->hide();
    progressLayout->addWidget(Animate1, 1, 0);
    pnInfo = new QLabel(progress);
    pnInfo->setObjectName(QStringLiteral("pnInfo"));
    pnInfo->hide();
    progressLayout->addWidget(pnInfo, 1, 1);
    imLevelsOK = new QLabel(ResourceString("OK"), progress);
    imLevelsOK->setObjectName(QStringLiteral("imLevelsOK"));
    imLevelsOK->hide();
    imLevelsNOTOK = new QLabel(ResourceString("NOT OK"), progress);
    imLevelsNOTOK->setObjectName(QStringLiteral("imLevelsNOTOK"));
    imLevelsNOTOK->hide();
    progressLayout->addWidget(imLevelsOK, 1, 2);
    progressLayout->addWidget(imLevelsNOTOK, 1, 2);
    layout->addWidget(progress);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    btStart = new QPushButton(ResourceString("&Start"), this);
    btStart->setObjectName(QStringLiteral("btStart"));
    btStop = new QPushButton(ResourceString("S&top"), this);
    btStop->setObjectName(QStringLiteral("btStop"));
    btStop->setEnabled(false);
    btClose = new QPushButton(ResourceString("Close"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    for (QPushButton *b : {btStart, btStop, btClose})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(btStart, &QPushButton::clicked, this, [this] { Start(); });
    connect(btStop, &QPushButton::clicked, this, [this] {
        if (m_run)
            m_run->Stop();
    });
    connect(btClose, &QPushButton::clicked, this, &QDialog::reject);
}

QRadioButton *TFormBatchBase::RadioNode(int Node) const
{
    const auto found = m_radioNodes.find(Node);
    return found == m_radioNodes.end() ? nullptr : found->second;
}

void TFormBatchBase::Finish()
{
    if (m_currentCustomer) {
        TErrorCorrection::CorrectActivePlanType(m_currentCustomer);
        const int used = m_customers.GetMaxPlanTypesUsed();
        for (int b = 0; b < 5; ++b) {
            QCheckBox *box = cbPlanType[std::size_t(b)];
            box->setText(m_customers.GetPlanTypeName(codeOf(b)));
            box->setVisible(used >= int(codeOf(b)) - 1);
            QFont font = box->font();
            font.setBold(codeOf(b) == m_currentCustomer->GetActivePlanType());
            box->setFont(font);
        }
    }
    PlanTypesChanged();
    const TRegardingChoice choice = ChooseRegarding(m_levels, m_customers.GetCount());
    rbDoLevels->setText(choice.LevelsCaption);
    rbDoCustomers->setText(choice.CustomersCaption);
    rbDoLevels->setEnabled(choice.LevelsEnabled);
    if (choice.CustomersChecked)
        rbDoCustomers->setChecked(true);
    m_constructing = false;
    RefreshStart();
}

TBatchItems TFormBatchBase::GetItems() const
{
    TBatchItems items;
    for (const auto &[item, node] : m_itemNodes)
        items.Set(item, node->checkState(0) == Qt::Checked);
    return items;
}

void TFormBatchBase::SetItems(const TBatchItems &Items)
{
    for (const auto &[item, node] : m_itemNodes)
        node->setCheckState(0, Items.Contains(item) ? Qt::Checked : Qt::Unchecked);
}

std::vector<TPlanType> TFormBatchBase::TargetPlanTypes() const
{
    std::vector<TPlanType> codes;
    for (int b = 0; b < 5; ++b) {
        const QCheckBox *box = cbPlanType[std::size_t(b)];
        if (box->isEnabled() && !box->isHidden() && box->isChecked())
            codes.push_back(codeOf(b));
    }
    return codes;
}

void TFormBatchBase::RefreshStart()
{
    if (!btStart)
        return;
    btStart->setEnabled(Startable() && !GetItems().Empty() && !TargetPlanTypes().empty());
    btStop->setEnabled(false);
    btClose->setEnabled(true);
    btStart->setDefault(true);
    if (!m_constructing && btStart->isEnabled())
        btStart->setFocus();
}

bool TFormBatchBase::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == Panel61 && PlanTypesToggle()
        && (Event->type() == QEvent::MouseButtonPress || Event->type() == QEvent::MouseButtonDblClick)) {
        TogglePlanTypes();
        return true;
    }
    return TDialogMainBase::eventFilter(Watched, Event);
}

void TFormBatchBase::TogglePlanTypes()
{
    bool allChecked = true;
    for (QCheckBox *box : cbPlanType)
        if (!box->isHidden())
            allChecked = allChecked && box->isEnabled() && box->isChecked();
    selectAllPlanTypes(!allChecked);
}

void TFormBatchBase::selectAllPlanTypes(bool On)
{
    for (QCheckBox *box : cbPlanType)
        box->setChecked(On && !box->isHidden());
    PlanTypesChanged();
}

void TFormBatchBase::Start()
{
    if (!Startable())
        return;
    if (!levelDataWritable()) {
        TMessages::NotAllowedBalloon(btStart, true);
        return;
    }
    if (rbDoCustomers->isChecked()
        && MessageDlgCaption(m_texts.QuestionCaption, m_texts.QuestionText, TMsgDlgType::mtConfirmation,
                             {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo})
               != TModalResult::mrYes)
        return;
    if (!ConfirmRun())
        return;
    m_run.emplace(m_levels, m_customers.Customers());
    m_run->SetMode(rbDoCustomers->isChecked() ? TBatchRun::TMode::Customers : TBatchRun::TMode::Levels);
    m_run->SetSkipLocked(cbDoNOTLockedLevels->isChecked());
    m_run->SetTargetPlanTypes(TargetPlanTypes());
    m_run->SetSyncHold(CollectorSyncHold(TCollectorFactory::Existing()));
    m_run->SetWork([this](TLevel &Level, TCustomer &Customer, TPlanType PlanType) { PlanTypeWork(Level, Customer, PlanType); });
    m_run->SetLevelWork([this](TLevel &Level, TCustomer &Customer) { return LevelWork(Level, Customer); });
    m_run->SetOnTick([this](int Position, int Count, const QString &Info) {
        pbProgress->setMaximum(Count);
        lbMaxNo->setText(QString::number(Count));
        pbProgress->setValue(Position);
        pnInfo->setText(Info);
        // Stop must be clickable while the run goes.
        QCoreApplication::processEvents();
    });
    setRunning(true);
    const auto leave = OnScopeExit([this] {
        setRunning(false);
        btStart->setEnabled(m_run->Stopped());
        (m_result ? imLevelsOK : imLevelsNOTOK)->show();
    });
    pnInfo->setText(ResourceString("Please wait..."));
    pnInfo->show();
    m_result = false;
    m_result = m_run->Run();
}

void TFormBatchBase::setRunning(bool On)
{
    Animate1->setVisible(On);
    if (On) {
        imLevelsOK->hide();
        imLevelsNOTOK->hide();
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        pnInfo->hide();
        pbProgress->setValue(0);
        QApplication::restoreOverrideCursor();
    }
    // The levels choice and the locked-level option stay as the run had them.
    if (On) {
        rbDoLevels->setEnabled(false);
        cbDoNOTLockedLevels->setEnabled(false);
    }
    for (QCheckBox *box : cbPlanType)
        box->setEnabled(!On);
    trProperties->setEnabled(!On);
    btSelectAll->setEnabled(!On);
    btSelectNone->setEnabled(!On);
    rbDoCustomers->setEnabled(!On);
    btStart->setEnabled(false);
    btStop->setEnabled(On);
    btClose->setEnabled(!On);
    (On ? btStop : btClose)->setDefault(true);
    (On ? btStop : btClose)->setFocus();
    SetRunning(On);
    // After any run the boxes take part again, so that a new run has its targets.
    if (!On)
        PlanTypesChanged();
}

} // namespace kv
