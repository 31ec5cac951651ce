/*
 * Recalculates basis models over one of three scopes, the selected rows, one basis set or all
 * basis sets, and reports progress in the dialog. ScopeClick counts the scope and readies the
 * buttons, StartClick checks the right and asks for confirmation, and Run does the work inside the
 * click's call. The calculation calls back into CalcInstance, which lets pending events through,
 * moves the bar and answers from m_stopped whether to go on. Because events are handled during a
 * run, setRunning locks the controls that could change or restart it.
 */
#include "app/masterdata/FrmRecalcBasisModels.h"

#include "app/masterdata/CalcBasisModel.h"
#include "app/masterdata/CaptionPanel.h"
#include "app/shell/bases/FrameStdList.h"
#include "app/shell/bases/UserRights.h"
#include "domain/core/PDInterface.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

namespace kv {

namespace {

// The rows' basis models, all or the selected ones, in row order.
std::vector<TBasisModel *> rowModels(const QTreeWidget *View, bool SelectedOnly)
{
    std::vector<TBasisModel *> models;
    if (!View)
        return models;
    for (int i = 0; i < View->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = View->topLevelItem(i);
        if (SelectedOnly && !item->isSelected())
            continue;
        if (auto *model = dynamic_cast<TBasisModel *>(TFrameStdList::ObjectOf(item)))
            models.push_back(model);
    }
    return models;
}

} // namespace

TFrRecalcBasisModels::TFrRecalcBasisModels(QWidget *Owner, QTreeWidget *ListView, TBasisSet *BasisSet)
    : TDialogMainBase(QStringLiteral("FrRecalcBasisModels"), Owner), m_listView(ListView), m_basisSet(BasisSet)
{
    setWindowTitle(ResourceString("Recalculate"));
    auto *layout = new QVBoxLayout(this);
    auto *header = new QLabel(ResourceString("Recalculate") + QLatin1Char('\n') + ResourceString("Basismodels"), this);
    layout->addWidget(header);

    auto *scopes = new QGroupBox(this);
    auto *scopeLayout = new QVBoxLayout(scopes);
    const auto radio = [&](const char *Name, const char *Caption) {
        auto *button = new QRadioButton(ResourceString(Caption), scopes);
        button->setObjectName(QLatin1String(Name));
        scopeLayout->addWidget(button);
        // Uses clicked and not toggled, because setChecked does not raise it; ScopeClick can
        // therefore check the button without calling itself again.
        connect(button, &QRadioButton::clicked, this, [this, button] { ScopeClick(button); });
        return button;
    };
    rbSelectedBasisModels = radio("rbSelectedBasisModels", KV_TR_NOOP("Recalculate the selected basismodels."));
    rbAllBasisModels = radio("rbAllBasisModels", KV_TR_NOOP("Recalculate all basismodels in basisset."));
    rbAllBasisSets = radio("rbAllBasisSets", KV_TR_NOOP("Recalculate all basismodels in all basissets."));
    rbSelectedBasisModels->setChecked(true);
    layout->addWidget(scopes);

    auto *options = new QGroupBox(ResourceString("Calculation options"), this);
    auto *optionLayout = new QVBoxLayout(options);
    cbValidateProgramCodes = new QCheckBox(ResourceString("Validate and correct programcodes."), options);
    cbValidateProgramCodes->setObjectName(QStringLiteral("cbValidateProgramCodes"));
    optionLayout->addWidget(cbValidateProgramCodes);
    layout->addWidget(options);

    auto *progress = new QHBoxLayout;
    progress->addWidget(new QLabel(ResourceString("Progress"), this));
    pbProgress = new QProgressBar(this);
    pbProgress->setObjectName(QStringLiteral("pbProgress"));
    pbProgress->setRange(0, 0);
    pbProgress->setTextVisible(false);
    progress->addWidget(pbProgress, 1);
    lbMaxNo = new QLabel(QStringLiteral("0"), this);
    lbMaxNo->setObjectName(QStringLiteral("lbMaxNo"));
    progress->addWidget(lbMaxNo);
    layout->addLayout(progress);
    pnProgress = new TCaptionPanel(ResourceString("Recalculation progress info"), this);
    pnProgress->setObjectName(QStringLiteral("pnProgress"));
    layout->addWidget(pnProgress);

    auto *logBox = new QGroupBox(ResourceString("Log info"), this);
    auto *logLayout = new QHBoxLayout(logBox);
    meLog = new QPlainTextEdit(logBox);
    meLog->setObjectName(QStringLiteral("meLog"));
    meLog->setReadOnly(true);
    logLayout->addWidget(meLog, 1);
    imRecalcOK = new QLabel(logBox);
    imRecalcOK->setObjectName(QStringLiteral("imRecalcOK"));
    imRecalcOK->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(32));
    imRecalcNOTOK = new QLabel(logBox);
    imRecalcNOTOK->setObjectName(QStringLiteral("imRecalcNOTOK"));
    imRecalcNOTOK->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32));
    imRecalcOK->hide();
    imRecalcNOTOK->hide();
    logLayout->addWidget(imRecalcOK);
    logLayout->addWidget(imRecalcNOTOK);
    layout->addWidget(logBox, 1);

    auto *buttons = new QHBoxLayout;
    const auto button = [&](const char *Name, const QString &Caption, const char *Hint) {
        auto *b = new QPushButton(Caption, this);
        b->setObjectName(QLatin1String(Name));
        if (Hint)
            b->setToolTip(ResourceString(Hint));
        buttons->addWidget(b);
        return b;
    };
    btStart = button("btStart", ResourceString("Start"), KV_TR_NOOP("Start recalculation"));
    btStop = button("btStop", ResourceString("Stop"), KV_TR_NOOP("Stop recalculation"));
    btClose = button("btClose", ResourceString("&Close"), nullptr);
    btHelp = button("btHelp", ResourceString("Help    "), KV_TR_NOOP("Help (F1)"));
    // During a run Escape works as Stop's shortcut and does not reach the dialog as its cancel
    // key. A disabled button's shortcut is inactive, so this holds only while Stop is enabled.
    btStop->setShortcut(QKeySequence(Qt::Key_Escape));
    btStop->setEnabled(false);
    btStart->setDefault(true);
    layout->addLayout(buttons);
    connect(btStart, &QPushButton::clicked, this, &TFrRecalcBasisModels::StartClick);
    connect(btStop, &QPushButton::clicked, this, &TFrRecalcBasisModels::StopClick);
    connect(btClose, &QPushButton::clicked, this, &QDialog::accept);
    m_tabStop = rbSelectedBasisModels;
}

TFrRecalcBasisModels::~TFrRecalcBasisModels() = default;

void TFrRecalcBasisModels::showEvent(QShowEvent *Event)
{
    TDialogMainBase::showEvent(Event);
    // Showing the dialog again returns it to the selected-models scope and counts the rows
    // selected at that moment.
    ScopeClick(rbSelectedBasisModels);
}

// The list that owns the given set comes first; the global list serves when there is no set or it
// has no owner.
TBaseList *TFrRecalcBasisModels::BasisSets() const
{
    if (m_basisSet && m_basisSet->GetOwnerList())
        return m_basisSet->GetOwnerList();
    return TPDList::GetInstance()->GetBasisSetList();
}

// Its three cases have to match those of runScope, or the bar would not end at its maximum. For
// all sets the model counts are added up: sets with 4 and 3 models give 7.
int TFrRecalcBasisModels::scopeCount() const
{
    if (rbSelectedBasisModels->isChecked())
        return int(rowModels(m_listView, true).size());
    if (rbAllBasisModels->isChecked())
        return m_listView ? m_listView->topLevelItemCount() : 0;
    int count = 0;
    if (TBaseList *sets = BasisSets())
        for (int i = 0; i < sets->GetCount(); ++i)
            if (auto *set = dynamic_cast<TBasisSet *>(sets->GetItem(i)))
                count += set->GetBasisModelList()->GetCount();
    return count;
}

void TFrRecalcBasisModels::setMaximum(int Count)
{
    pbProgress->setRange(0, Count);
    pbProgress->setValue(0);
    lbMaxNo->setText(QString::number(Count));
}

void TFrRecalcBasisModels::ScopeClick(QRadioButton *Sender)
{
    if (Sender)
        Sender->setChecked(true);
    // Start is enabled again here because setRunning leaves it disabled after a run that was not
    // stopped. It has to be enabled before it can take the focus.
    btStart->setEnabled(TUserRights::MayWrite(TRightArea::raModelData));
    btStart->setDefault(true);
    btStart->setFocus();
    btStop->setEnabled(false);
    btClose->setEnabled(true);
    setMaximum(scopeCount());
    // Moves the tab stop from the previous radio button to the clicked one, which also takes the
    // focus back from Start. When the scope has not changed, as on first show, the focus stays on
    // Start.
    if (Sender && Sender != m_tabStop) {
        if (m_tabStop)
            m_tabStop->setFocusPolicy(Qt::NoFocus);
        Sender->setFocusPolicy(Qt::StrongFocus);
        m_tabStop = Sender;
        Sender->setFocus();
    }
}

void TFrRecalcBasisModels::StartClick()
{
    // Recalculating stores sums (and perhaps corrected codes): it needs the model-data right.
    if (!TUserRights::MayWrite(TRightArea::raModelData))
        return;
    // The question appears only when correction is ticked, and any answer but Yes leaves before
    // Run. Run itself asks nothing and checks no right, so both have to be settled here.
    if (cbValidateProgramCodes->isChecked()
        && MessageDlgCaption(ResourceString("Change incorrect programcodes?"),
                             ResourceString("You have selected to validate and correct programcodes.\r\nThis means that all basismodels "
                                "with a \"wrong\" (to high) programcode,\r\nwill be changed to a valid one, and can NOT be set "
                                "back to the original.\r\n\r\nDo you still want to continue?"),
                             TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo})
               != TModalResult::mrYes)
        return;
    Run();
}

// Run is still on the call stack while CalcInstance handles events. The scope and option controls
// are disabled so that they keep the values the run started with, Start so that no second run
// nests in the first, and Close so that it cannot end the dialog meanwhile.
void TFrRecalcBasisModels::setRunning(bool Running)
{
    for (QWidget *w : {static_cast<QWidget *>(rbSelectedBasisModels), static_cast<QWidget *>(rbAllBasisModels),
                       static_cast<QWidget *>(rbAllBasisSets), static_cast<QWidget *>(cbValidateProgramCodes)})
        w->setEnabled(!Running);
    btStop->setEnabled(Running);
    btClose->setEnabled(!Running);
    if (Running) {
        btStart->setEnabled(false);
        btStop->setDefault(true);
        btStop->setFocus();
    } else {
        // Start comes back at once only after a stopped run; otherwise the user picks a scope
        // again, which enables it through ScopeClick.
        btStart->setEnabled(m_stopped && TUserRights::MayWrite(TRightArea::raModelData));
        btClose->setDefault(true);
        btClose->setFocus();
    }
}

// The callback captures this dialog, so the returned object must not outlive it; runScope keeps it
// local. States other than csRecalculate are reported as deleting.
std::unique_ptr<TCalcBasisModel> TFrRecalcBasisModels::newModel(TBasisSet *BasisSet)
{
    auto model = std::make_unique<TCalcBasisModel>(BasisSet);
    model->SetOnCalcInstance([this](TBaseObject *Instance, calc::TCalcState State, bool Step, bool &Accept) {
        CalcInstance(Instance, State == calc::TCalcState::csRecalculate, Step, Accept);
    });
    model->SetValidateProgramCode(cbValidateProgramCodes->isChecked());
    return model;
}

void TFrRecalcBasisModels::runScope()
{
    if (rbSelectedBasisModels->isChecked()) {
        auto model = newModel(nullptr);
        // The rows are collected once before the loop, so a selection that changes while events
        // are handled does not alter which models are visited.
        for (TBasisModel *basisModel : rowModels(m_listView, true))
            model->RecalculateBasisModel(basisModel);
    } else if (rbAllBasisModels->isChecked()) {
        newModel(m_basisSet)->RecalculateAll();
    } else if (TBaseList *sets = BasisSets()) {
        // Each set gets its own calculation object, but the bar is not reset between them: after a
        // set of 4 models it goes on from 4 towards the total.
        for (int i = 0; i < sets->GetCount(); ++i)
            if (auto *set = dynamic_cast<TBasisSet *>(sets->GetItem(i)))
                newModel(set)->RecalculateAll();
    }
}

void TFrRecalcBasisModels::Run()
{
    // Set before the first model is touched, so it also holds after a stopped or failed run, which
    // may already have stored sums.
    m_recalculated = true;
    imRecalcOK->hide();
    imRecalcNOTOK->hide();
    meLog->clear();
    m_stopped = false;
    setRunning(true);
    meLog->appendPlainText(ResourceString("Starting basismodel recalc."));
    try {
        // Counts again, as the selection may differ from the one at the last scope click, and puts
        // the bar back to 0.
        setMaximum(scopeCount());
        runScope();
        pnProgress->setAlignment(Qt::AlignCenter);
        pnProgress->setText(ResourceString("Recalculation progress info"));
        imRecalcOK->show();
        meLog->appendPlainText(ResourceString("Basismodels recalculated."));
    } catch (const std::exception &E) {
        imRecalcNOTOK->show();
        // Unlocks the dialog before the message box opens, so the controls are already in their
        // idle state behind it.
        setRunning(false);
        ShowErrorBox(QString::fromUtf8(E.what()));
        return;
    }
    setRunning(false);
}

void TFrRecalcBasisModels::CalcInstance(TBaseObject *Instance, bool Recalculating, bool Step, bool &Accept)
{
    // Read before the events are handled, so a stop arriving in the call below takes effect at the
    // next callback. This model is still accepted.
    Accept = !m_stopped;
    // Lets Stop be pressed between models.
    QApplication::processEvents();
    if (!Accept || !Instance)
        return;
    pnProgress->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The four values go into one arg call, which replaces them in a single pass; a "%1" inside a
    // model's name is therefore left as text.
    pnProgress->setText(ResourceString("%1: %2 sums %3 %4")
                            .arg(Recalculating ? ResourceString("Recalculating") : ResourceString("Deleting"), Instance->ClassName(),
                                 Instance->GetUserID(), Instance->GetText()));
    // Callbacks without Step change the text but not the bar, so several reports on one model can
    // count as a single step.
    if (Step)
        pbProgress->setValue(pbProgress->value() + 1);
}

} // namespace kv
