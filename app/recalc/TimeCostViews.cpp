#include "app/recalc/TimeCostViews.h"

#include "app/calc/UCalcRoom.h"
#include "app/components/values/ShowCost.h"
#include "app/components/values/ShowTime.h"
#include "app/components/values/ShowValue.h"
#include "app/components/values/ZVRComboBox.h"
#include "app/recalc/AccumulatedParameters.h"
#include "app/recalc/MessagePump.h"
#include "app/recalc/TimeRepresentation.h"
#include "app/shell/StdFunctions.h"
#include "app/shell/mainwindow/MainForm.h"
#include "domain/helpers/ProgramSwitches.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/planning/ParameterInfos.h"
#include "domain/planning/TrimInfos.h"
#include "domain/planning/WPParameterInfos.h"
#include "domain/users/Users.h"
#include "platform/ui/Ports.h"

#include <QBoxLayout>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QGridLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

namespace kv {

namespace {

using components::TZVRShowCost;
using components::TZVRShowTime;
using components::TZVRShowValue;

constexpr const char *kObjectNames[8] = {"Flo", "Inv", "Wal", "Cei", "Win", "Sup", "Out", "SUM"};

// The period part of a display's name and whether it carries the normal + trim suffix.
struct TColumnName {
    TPreviewColumn Column;
    const char *Details;
    const char *Key;
    bool Plus;
};
constexpr TColumnName kColumns[pcCount] = {
    {pcP1, "Period1", "P1", false},           {pcP1Trim, "Period1T", "P1T", false}, {pcP1Plus, "Period1", "P1", true},
    {pcP2, "Period2", "P2", false},           {pcP2Trim, "Period2T", "P2T", false}, {pcP2Plus, "Period2", "P2", true},
    {pcP3, "Period3", "P3", false},           {pcP3Trim, "Period3T", "P3T", false}, {pcP3Plus, "Period3", "P3", true},
    {pcPeriodic1, "Periodic1", "Periodic1", false}, {pcPeriodic2, "Periodic2", "Periodic2", false},
    {pcSpring, "Spring", "Spring", false}};

bool isAreaColumn(TPreviewColumn Column)
{
    for (TPreviewColumn c : TTimeCostFigures::AreaColumns)
        if (c == Column)
            return true;
    return false;
}

QString detailsName(const char *Kind, std::size_t Row, const TColumnName &C)
{
    return QStringLiteral("%1_%2_%3%4")
        .arg(QLatin1String(Kind), QLatin1String(C.Details), QLatin1String(kObjectNames[Row]),
             C.Plus ? QStringLiteral("PLUS") : QString());
}

QString keyName(const char *Kind, const TColumnName &C, bool Total)
{
    QString name = QLatin1String(Kind) + QLatin1String(C.Key);
    if (Total)
        name += QStringLiteral("Total");
    if (C.Plus)
        name += QStringLiteral("PLUS");
    return name;
}

template <typename W> W *display(QWidget *Page, QGridLayout *Grid, const QString &Name, int Row, int Column)
{
    auto *w = new W(Page);
    w->setObjectName(Name);
    w->setReadOnly(true);
    Grid->addWidget(w, Row, Column);
    return w;
}

QToolButton *button(QWidget *Parent, QLayout *Layout, const char *Name, const char *Caption, QButtonGroup *Group)
{
    auto *b = new QToolButton(Parent);
    b->setObjectName(QLatin1String(Name));
    b->setText(QLatin1String(Caption));
    b->setCheckable(true);
    Group->addButton(b);
    Layout->addWidget(b);
    return b;
}

// The pages of the details notebook and the columns each shows.
constexpr const char *kDetailPages[7] = {"Time Period 1,2,3",   "Cost Period 1,2,3",    "Time Periodic/Spring",
                                         "Time representation", "Area Period 1,2,3",    "Area Periodic/Spring",
                                         "Other"};

bool isPeriodic(TPreviewColumn Column) { return Column >= pcPeriodic1; }

} // namespace

QComboBox *AddWorkTypeBox(QWidget *Parent, QBoxLayout *Bar)
{
    auto *box = new components::TZVRComboBox(Parent);
    box->setObjectName(QStringLiteral("cbWorkType"));
    QStringList names;
    TSFObjFuncs::FillWorkTypeNames(names, 0);
    box->addItems(names);
    box->setCurrentIndex(0);
    Bar->addWidget(box);
    return box;
}

TTimeCostViews::TTimeCostViews(TMainForm &Form) : QObject(&Form), m_form(Form)
{
    auto *panel = Form.findChild<QWidget *>(QStringLiteral("Panel_TimeCost"));
    if (!panel) {
        // Without the property pages the displays still exist, unseen.
        panel = new QWidget(&Form);
        panel->setObjectName(QStringLiteral("Panel_TimeCost"));
        panel->hide();
    }
    buildDetails(panel);
    buildKeyInformation();
    buildTrimRounds(panel);
    m_showTrimSeparately = false;
    ShowTrimTimeCosts(true);
    m_trim.SetByte(TUserList::GetTemporaryBehaviours().ShownTrimRounds);
    if (QItemSelectionModel *selection = Form.MainTree() ? Form.MainTree()->selectionModel() : nullptr) {
        connect(selection, &QItemSelectionModel::selectionChanged, this, [this, selection] {
            m_markedNow = int(selection->selectedRows().size());
            m_form.AccumulatedSumsTimer()->start();
            EnableTrimRoundChecks();
        });
    }
    connect(Form.AccumulatedSumsTimer(), &QTimer::timeout, this, &TTimeCostViews::AccumulatedSumsTick);
}

void TTimeCostViews::buildDetails(QWidget *Panel)
{
    auto *layout = new QVBoxLayout(Panel);
    m_header = new QLabel(QStringLiteral("Details"), Panel);
    m_header->setObjectName(QStringLiteral("PanelHeaderDetails"));
    layout->addWidget(m_header);

    auto *bar = new QHBoxLayout;
    layout->addLayout(bar);
    auto *detailGroup = new QButtonGroup(this);
    m_timeCost = button(Panel, bar, "sbTimeCostDetails", "Time/Cost", detailGroup);
    m_timeCost->setChecked(true);
    m_area = button(Panel, bar, "sbAreaDetails", "Area", detailGroup);
    m_representation = button(Panel, bar, "sbRepresentationDetails", "Represent.", detailGroup);
    m_keyFigures = button(Panel, bar, "sbKeyFigureDetails", "Key Figures", detailGroup);
    connect(detailGroup, &QButtonGroup::buttonClicked, this, [this] { UpdateDetailsView(); });
    auto *details = new QToolButton(Panel);
    details->setObjectName(QStringLiteral("sbDetails"));
    details->setText(QStringLiteral(" »"));
    details->setToolTip(QStringLiteral("Switch between periods and time/cost."));
    bar->addWidget(details);
    connect(details, &QToolButton::clicked, this, &TTimeCostViews::DetailsClicked);
    m_details = details;
    auto *sumGroup = new QButtonGroup(this);
    m_totals = button(Panel, bar, "sbTotalDetails", "Totals", sumGroup);
    m_totals->setChecked(true);
    m_own = button(Panel, bar, "sbOwnDetails", "Own", sumGroup);
    m_workTypeCaption = new QLabel(QStringLiteral("Work type"), Panel);
    m_workTypeCaption->setObjectName(QStringLiteral("lbWorkTypeOrPeriod"));
    bar->addWidget(m_workTypeCaption);
    m_workType = AddWorkTypeBox(Panel, bar);

    auto *labels = new QHBoxLayout;
    layout->addLayout(labels);
    for (std::size_t row = 0; row < 8; ++row) {
        m_columnLabels[row] = new QLabel(QLatin1String(kObjectNames[row]), Panel);
        m_columnLabels[row]->setObjectName(QStringLiteral("lbDetails") + QLatin1String(kObjectNames[row]));
        labels->addWidget(m_columnLabels[row]);
    }
    m_notebook = new QStackedWidget(Panel);
    m_notebook->setObjectName(QStringLiteral("Notebook_TimeCost"));
    layout->addWidget(m_notebook);
    std::array<QGridLayout *, 7> grids{};
    for (std::size_t p = 0; p < grids.size(); ++p) {
        auto *page = new QWidget(m_notebook);
        page->setObjectName(QLatin1String(kDetailPages[p]));
        grids[p] = new QGridLayout(page);
        m_notebook->addWidget(page);
    }
    m_representationPage = new TTimeRepresentationPage(m_notebook->widget(3));
    grids[3]->addWidget(m_representationPage, 0, 0);
    m_representationPage->OnPeriodChange = [this] { RefreshDetailsHeader(); };
    for (std::size_t row = 0; row < 8; ++row) {
        for (const TColumnName &c : kColumns) {
            const bool periodic = isPeriodic(c.Column);
            const int column = periodic ? c.Column - pcPeriodic1 : c.Column;
            QGridLayout *time = grids[periodic ? 2 : 0];
            QGridLayout *cost = grids[periodic ? 2 : 1];
            m_times[row][c.Column] = display<TZVRShowTime>(m_notebook->widget(periodic ? 2 : 0), time,
                                                           detailsName("Sum", row, c), column, int(row));
            m_costs[row][c.Column] = display<TZVRShowCost>(m_notebook->widget(periodic ? 2 : 1), cost,
                                                           detailsName("Cost", row, c),
                                                           periodic ? column + 3 : column, int(row));
            if (isAreaColumn(c.Column)) {
                const int page = periodic ? 5 : 4;
                m_areas[row][c.Column] = display<TZVRShowValue>(m_notebook->widget(page), grids[std::size_t(page)],
                                                                detailsName("Area", row, c), column, int(row));
            }
        }
    }
    connect(m_workType, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { RefreshDetailsHeader(); });
    connect(sumGroup, &QButtonGroup::buttonClicked, this, [this] { RefreshDetailsHeader(); });
}

void TTimeCostViews::buildKeyInformation()
{
    // The key information's displays sit in the notebook the pages share; their pages are made
    // here when the notebook has fewer.
    auto *notebook = m_form.findChild<QStackedWidget *>(QStringLiteral("Notebook_TimeCost2"));
    if (!notebook) {
        notebook = new QStackedWidget(&m_form);
        notebook->setObjectName(QStringLiteral("Notebook_TimeCost2"));
        notebook->hide();
    }
    const char *pages[] = {"Average daily time", "Average daily cost", "Periodic/Spring"};
    while (notebook->count() < 3)
        notebook->addWidget(new QWidget(notebook));
    m_levelSums = notebook;
    std::array<QGridLayout *, 3> grids{};
    for (int p = 0; p < 3; ++p) {
        QWidget *page = notebook->widget(p);
        page->setObjectName(QLatin1String(pages[p]));
        grids[std::size_t(p)] = new QGridLayout(page);
        grids[std::size_t(p)]->setContentsMargins(0, 0, 0, 0);
    }
    for (const TColumnName &c : kColumns) {
        const bool periodic = isPeriodic(c.Column);
        const int row = periodic ? c.Column - pcPeriodic1 : c.Column;
        QWidget *timePage = notebook->widget(periodic ? 2 : 0);
        QWidget *costPage = notebook->widget(periodic ? 2 : 1);
        QGridLayout *time = grids[periodic ? 2 : 0];
        QGridLayout *cost = grids[periodic ? 2 : 1];
        const int costColumn = periodic ? 2 : 0;
        m_ownTimes[c.Column] = display<TZVRShowTime>(timePage, time, keyName("stTime", c, false), row, 0);
        m_totalTimes[c.Column] = display<TZVRShowTime>(timePage, time, keyName("stTime", c, true), row, 1);
        m_ownCosts[c.Column] = display<TZVRShowCost>(costPage, cost, keyName("ceCost", c, false), row, costColumn);
        m_totalCosts[c.Column] = display<TZVRShowCost>(costPage, cost, keyName("ceCost", c, true), row, costColumn + 1);
    }
    const auto caption = [&](const QString &Name, const QString &Text) {
        auto *label = m_form.findChild<QLabel *>(Name);
        if (!label) {
            label = new QLabel(Text, notebook->parentWidget());
            label->setObjectName(Name);
        }
        return label;
    };
    m_ownCaption = caption(QStringLiteral("lbOwnTime"), QStringLiteral("Own"));
    m_totalCaption = caption(QStringLiteral("lbTotalTime"), QStringLiteral("Total"));
}

void TTimeCostViews::buildTrimRounds(QWidget *Panel)
{
    auto *bar = new QHBoxLayout;
    static_cast<QVBoxLayout *>(Panel->layout())->insertLayout(1, bar);
    auto *header = new QPushButton(QStringLiteral("Shift Rounds"), Panel);
    header->setObjectName(QStringLiteral("pnTrimHeader"));
    header->setToolTip(QStringLiteral("Shown trim round"));
    header->setFlat(true);
    bar->addWidget(header);
    connect(header, &QPushButton::clicked, this, &TTimeCostViews::ShowAllTrimRounds);
    for (int r = 1; r <= 8; ++r) {
        auto *b = new QToolButton(Panel);
        b->setObjectName(QStringLiteral("sbTrimRound%1").arg(r));
        b->setText(QString::number(r));
        b->setProperty("Tag", 1 << (r - 1));
        b->setToolTip(QStringLiteral("Shown trim round\r\n(Use [Shift]+button to multiselect)"));
        b->setCheckable(true);
        b->setChecked(r == 1);
        bar->addWidget(b);
        connect(b, &QToolButton::clicked, this,
                [this, r] { TrimRoundClicked(r, QApplication::keyboardModifiers() & Qt::ShiftModifier); });
        m_trimButtons[std::size_t(r - 1)] = b;
    }
    for (const char *name : {"stTimeP1T", "stTimeP1TTotal"})
        m_form.findChild<QWidget *>(QLatin1String(name))->installEventFilter(this);

    const char *families[] = {"cbUsedTrimRoundP%1R%2", "cbDoStdOnTrimRoundP%1R%2", "cbSpecialTrimRoundP%1R%2"};
    for (std::size_t f = 0; f < 3; ++f)
        for (int p = 1; p <= 3; ++p)
            for (int r = 1; r <= 8; ++r) {
                auto *box = pageControl<QCheckBox>(QString::fromLatin1(families[f]).arg(p).arg(r), "Panel_Other");
                m_trimChecks[f][std::size_t(p - 1)][std::size_t(r - 1)] = box;
                // The special boxes share the do-standard boxes' handlers.
                if (f > 0)
                    connect(box, &QCheckBox::clicked, this, [this, p, r] { doStdClicked(p, r); });
            }
    EnableTrimRoundChecks();
}

void TTimeCostViews::TrimRoundClicked(int Round, bool Shift)
{
    m_trim.ClickButton(Round, Shift, m_trimDown);
    showTrimButtons();
    SetShownTrimRounds(m_trim.Byte());
    RefreshTimeCostViews();
}

void TTimeCostViews::ShowAllTrimRounds()
{
    m_trim.ShowAllRounds(m_trimDown);
    showTrimButtons();
    SetShownTrimRounds(m_trim.Byte());
    RefreshTimeCostViews();
}

void TTimeCostViews::showTrimButtons()
{
    for (std::size_t r = 0; r < 8; ++r)
        m_trimButtons[r]->setChecked(m_trimDown[r]);
}

void TTimeCostViews::ShowNextTrimRound()
{
    if (m_trim.Multi())
        m_trim.SetMulti(false);
    else
        m_trim.SetByte(TShownTrimRounds::NextRound(m_trim.Byte()));
    SetShownTrimRounds(m_trim.Byte());
    RefreshTimeCostViews();
}

bool TTimeCostViews::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(Event)->button() == Qt::LeftButton) {
        ShowNextTrimRound();
        return true;
    }
    return QObject::eventFilter(Watched, Event);
}

void TTimeCostViews::EnableTrimRoundChecks()
{
    TCustomer *customer = m_form.GetCurrentCustomer();
    const TTrimInfo *used = customer ? customer->GetUsedTrimRounds() : nullptr;
    for (const auto &family : m_trimChecks)
        for (std::size_t p = 0; p < 3; ++p)
            for (std::size_t r = 0; r < 8; ++r)
                family[p][r]->setEnabled(used && used->GetRound(int(p) + 1, int(r) + 1));
}

void TTimeCostViews::doStdClicked(int Period, int Round)
{
    QAbstractButton *box = m_trimChecks[1][std::size_t(Period - 1)][std::size_t(Round - 1)];
    // The standard work of period 1, round 1 is always done: its box cannot be cleared.
    if (Period == 1 && Round == 1) {
        box->setChecked(true);
        return;
    }
    TChangeList::TApply apply = [this, box, Period, Round](QObject *) {
        if (TLevel *level = m_form.ChangeList().GetLevel())
            if (TTrimInfo *rounds = level->GetDoStdOnTrimRounds())
                rounds->SetRound(Period, Round, box->isChecked());
    };
    // Recorded as an edit of the do-standard box, whichever of the two was clicked; OK replays it
    // onto every selected level.
    m_form.NoteEditedControl(box, true, std::move(apply));
}

void TTimeCostViews::DetailsClicked()
{
    ++m_detailsCycle;
    if (m_area->isChecked() && m_detailsCycle == 1)
        m_detailsCycle = 2;
    if (m_detailsCycle > 2)
        m_detailsCycle = 0;
    UpdateDetailsView();
}

void TTimeCostViews::UpdateDetailsView()
{
    const auto labels = [this](bool Shown) {
        for (QLabel *l : m_columnLabels)
            l->setVisible(Shown);
        m_details->setVisible(Shown);
    };
    int page = -1;
    if (m_timeCost->isChecked() || m_keyFigures->isChecked()) {
        labels(true);
        m_details->setToolTip(QStringLiteral("Switch between periods and time/cost."));
        page = m_detailsCycle;
    } else if (m_area->isChecked()) {
        labels(true);
        m_details->setToolTip(QStringLiteral("Switch between periods."));
        page = m_detailsCycle < 2 ? 4 : 5;
    } else if (m_representation->isChecked()) {
        labels(false);
        m_details->setToolTip(QString());
        m_own->setChecked(true);
        page = 3;
    }
    if (page >= 0)
        ShowDetailsPage(page);
}

void TTimeCostViews::ShowDetailsPage(int Page)
{
    m_notebook->setCurrentIndex(Page);
    const bool representation = Page == 3;
    for (QLabel *l : m_columnLabels)
        l->setVisible(!representation);
    m_workType->setVisible(!representation);
    m_workTypeCaption->setText(representation ? QStringLiteral("Period") : QStringLiteral("Work type"));
    RefreshDetailsHeader();
}

int TTimeCostViews::GetTimeCostPage() const { return m_notebook->currentIndex(); }

void TTimeCostViews::ShowTrimTimeCosts(bool Separately)
{
    if (Separately == m_showTrimSeparately)
        return;
    m_showTrimSeparately = Separately;
    const auto apply = [Separately](auto &Columns) {
        for (const TColumnName &c : kColumns)
            if (c.Column != pcPeriodic1 && c.Column != pcPeriodic2 && c.Column != pcSpring)
                if (QWidget *w = Columns[c.Column])
                    w->setVisible(c.Plus ? !Separately : Separately);
    };
    for (std::size_t row = 0; row < 8; ++row) {
        apply(m_times[row]);
        apply(m_costs[row]);
    }
    apply(m_ownTimes);
    apply(m_totalTimes);
    apply(m_ownCosts);
    apply(m_totalCosts);
}

void TTimeCostViews::NextLevelSumsPage() { m_levelSums->setCurrentIndex((m_levelSums->currentIndex() + 1) % 3); }

int TTimeCostViews::WorkTypeIndex() const { return std::max(0, m_workType->currentIndex()); }

void TTimeCostViews::SetShownTrimRounds(std::uint8_t Byte)
{
    m_trim.SetByte(Byte);
    TUserList::GetTemporaryBehaviours().ShownTrimRounds = Byte;
}

void TTimeCostViews::ReadTrimRoundButtons()
{
    m_trim.ReadButtons(m_trimDown);
    SetShownTrimRounds(m_trim.Byte());
}

bool TTimeCostViews::keyFiguresDown() const { return m_keyFigures->isChecked(); }
bool TTimeCostViews::ownDown() const { return m_own->isChecked(); }

std::vector<TLevel *> TTimeCostViews::markedLevels() const
{
    std::vector<TLevel *> levels = m_form.GetSelectedLevels();
    if (levels.empty())
        if (TLevel *current = m_form.GetCurrentLevel())
            levels.push_back(current);
    return levels;
}

// --- the details refresh -------------------------------------------------------------------------

void TTimeCostViews::RefreshDetailsHeader()
{
    const std::vector<TLevel *> marked = m_form.GetSelectedLevels();
    m_header->setText(marked.size() > 1 ? QStringLiteral("Details  [%1 Marked]").arg(marked.size())
                                        : QStringLiteral("Details"));
    if (m_form.GetCurrentLevel()) {
        if (ownDown())
            ShowDetailOwn();
        else
            ShowDetailTotals();
    }
    EnableTimeCostDisplays();
}

void TTimeCostViews::ShowDetailTotals()
{
    if (m_form.GetEditState() != 0) {
        ShowRoomTimeCosts();
        return;
    }
    const std::vector<TLevel *> levels = markedLevels();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        ShowLevelTotalTimeCosts(*levels[i], i == 0);
        if (SpecialFeature08())
            break;
    }
}

void TTimeCostViews::ShowDetailOwn()
{
    // While an edit is pending the preview fills the own figures itself.
    if (m_form.GetEditState() != 0)
        return;
    const std::vector<TLevel *> levels = markedLevels();
    for (std::size_t i = 0; i < levels.size(); ++i) {
        ShowLevelOwnTimeCosts(*levels[i], i == 0);
        if (SpecialFeature08())
            break;
    }
}

void TTimeCostViews::ShowLevelOwnTimeCosts(TLevel &Level, bool First)
{
    TCustomer *customer = m_form.GetCurrentCustomer();
    if (GetTimeCostPage() == 3) {
        // The sheet reads the current level's own sums, whichever marked level asked.
        if (TLevel *current = m_form.GetCurrentLevel(); current && customer)
            m_representationPage->ShowOwn(*current, *customer);
        return;
    }
    if (!customer)
        return;
    m_figures.AddSumList(*Level.GetSumList(), m_form.GetSelectedWorkType(), First, Level.GetAreaNetto(),
                         Level.GetActivePlanType(), m_trim);
    writeDetails();
}

void TTimeCostViews::ShowLevelTotalTimeCosts(TLevel &Level, bool First)
{
    TCustomer *customer = m_form.GetCurrentCustomer();
    if (GetTimeCostPage() == 3)
        m_representationPage->ShowTotal(Level, customer);
    if (!customer)
        return;
    m_figures.AddSumList(*Level.GetSumTotalList(), m_form.GetSelectedWorkType(), First, Level.GetAreaTotalNetto(),
                         customer->GetActivePlanType(), m_trim);
    writeDetails();
}

void TTimeCostViews::EnableTimeCostDisplays()
{
    const int work = Ord(m_form.GetSelectedWorkType());
    for (std::size_t row = 0; row + 1 < 8; ++row) {
        const bool enabled = TSFObjFuncs::ObjectTypeHasWorkType(Ord(TPreviewTimeCosts::RowObjectTypes[row]), work);
        for (std::size_t c = 0; c < pcCount; ++c) {
            m_times[row][c]->setEnabled(enabled);
            m_costs[row][c]->setEnabled(enabled);
        }
    }
}

void TTimeCostViews::writeDetails()
{
    const bool keyFigures = keyFiguresDown();
    for (std::size_t row = 0; row < 8; ++row) {
        for (std::size_t c = 0; c < pcCount; ++c) {
            const auto column = TPreviewColumn(c);
            m_times[row][c]->SetValue(m_figures.ShownTime(row, column, keyFigures));
            m_costs[row][c]->SetValue(m_figures.ShownCost(row, column, keyFigures));
            if (m_areas[row][c])
                m_areas[row][c]->SetValue(m_figures.Area(row, column));
        }
    }
}

void TTimeCostViews::writeKeyInformation(bool Own, bool Totals)
{
    for (std::size_t c = 0; c < pcCount; ++c) {
        if (Own) {
            m_ownTimes[c]->SetValue(m_figures.Own().Time[c]);
            m_ownCosts[c]->SetValue(m_figures.Own().Cost[c]);
        }
        if (Totals) {
            m_totalTimes[c]->SetValue(m_figures.Totals().Time[c]);
            m_totalCosts[c]->SetValue(m_figures.Totals().Cost[c]);
        }
    }
}

// --- the preview ---------------------------------------------------------------------------------

void TTimeCostViews::ShowPreviewTimeCosts(const TPreviewTimeCosts &Figures)
{
    m_figures.ShowPreview(Figures);
    writeDetails();
    writeKeyInformation(true, true);
}

void TTimeCostViews::ShowRoomTimeCosts()
{
    m_figures.ShowRoomTotals(m_form.PreviewCalc(), m_form.GetSelectedWorkType());
    writeDetails();
    writeKeyInformation(false, true);
}

// --- the key information of the marked levels ----------------------------------------------------

void TTimeCostViews::RefreshOwnTimeCosts()
{
    m_form.SaveCursor();
    m_form.BeginBusyCursor();
    const std::vector<TLevel *> levels = m_form.GetSelectedLevels();
    const int n = int(levels.size());
    m_markedNow = n;
    bool ended = false;
    for (int i = 0; i < n; ++i) {
        if (const std::optional<int> count = MarkedLevelProgress(i, n))
            PostStatus(WM_STATUSTEXT, QStringLiteral("Calculate Accumulated Sums... %1/%2").arg(*count).arg(n - 1), 4);
        recalc::TMessagePump::Pump();
        if (m_markedNow < i + 1) {
            ended = true;
            break;
        }
        TLevel *level = levels[std::size_t(i)];
        auto *customer = dynamic_cast<TCustomer *>(level->GetCustomer());
        m_figures.AddOwn(customer ? level->GetSumList() : nullptr, i > 0, customer ? customer->GetActivePlanType()
                                                                                   : TPlanType::ptNoPlanType, m_trim);
        if (m_form.GetCurrentCustomer())
            m_figures.AddAreas(*level, i > 0);
        if (SpecialFeature08())
            break;
    }
    if (!ended) {
        RefreshAccumulatedParameters(levels);
        RefreshAccumulatedWPParameters(levels);
        writeKeyInformation(true, false);
        markAccumulated(n > 1);
        m_ownCaption->setText(n > 1 ? QStringLiteral("Own [%1]").arg(n) : QStringLiteral("Own"));
    }
    m_form.EndBusyCursor();
    m_form.RestoreCursor();
}

namespace {

// Runs Each over the levels with the progress text of Caption; stops after the first with
// "Special Feature 09".
void parameterLoop(const std::vector<TLevel *> &Levels, const QString &Caption, const std::function<void(TLevel &)> &Each)
{
    const int n = int(Levels.size());
    for (int i = 0; i < n; ++i) {
        if (const std::optional<int> count = MarkedLevelProgress(i, n))
            PostStatus(WM_STATUSTEXT, QStringLiteral("%1 %2/%3").arg(Caption).arg(*count).arg(n - 1), 4);
        if (TLevel *level = Levels[std::size_t(i)])
            Each(*level);
        if (SpecialFeature09())
            break;
    }
}

} // namespace

template <typename W> W *TTimeCostViews::pageControl(const QString &Name, const char *Page)
{
    if (auto *w = m_form.findChild<W *>(Name))
        return w;
    QWidget *page = m_form.findChild<QWidget *>(QLatin1String(Page));
    if (!page) {
        page = new QWidget(&m_form);
        page->setObjectName(QLatin1String(Page));
        page->hide();
    }
    auto *w = new W(page);
    w->setObjectName(Name);
    return w;
}

void TTimeCostViews::showParameters(const TAccumulatedParameters &Sums, const char *Text, const char *Number,
                                    const char *Panel, int Marked)
{
    for (int n = 1; n <= Sums.Size(); ++n) {
        const QString i = QString::number(n);
        auto *text = pageControl<QLineEdit>(QLatin1String(Text).arg(i));
        text->setToolTip(Sums.Texts(n).Hint());
        text->setProperty("Tag", Sums.Texts(n).Count());
        if (SpecialFeature09())
            continue;
        auto *panel = pageControl<QLabel>(QLatin1String(Panel).arg(i));
        const bool visible = Sums.PanelVisible(n, Marked);
        panel->setVisible(visible);
        if (visible) {
            pageControl<QLineEdit>(QLatin1String(Number).arg(i))->setToolTip(Sums.SumText(n));
            panel->setText(Sums.SumText(n));
        }
    }
}

void TTimeCostViews::RefreshAccumulatedParameters(const std::vector<TLevel *> &Levels)
{
    QStringList headings;
    for (int n = 1; n <= TParameterInfo::ValueCount; ++n)
        headings << QStringLiteral("Parameter %1").arg(n);
    TAccumulatedParameters sums(headings);
    for (const char *nir : {"edNIRPrimaryInfo", "edNIRSecondaryInfo", "edNIRTertiaryInfo"})
        if (auto *w = m_form.findChild<QWidget *>(QLatin1String(nir))) {
            w->setToolTip(QString());
            w->setProperty("Tag", 0);
        }
    parameterLoop(Levels, QStringLiteral("Calculate Accumulated Parameters..."), [&](TLevel &Level) {
        const TParameterInfo *info = Level.GetParameterInfo();
        for (int n = 1; n <= sums.Size(); ++n)
            sums.Add(n, info ? info->GetParameterValue(n) : 0, Level.GetParameterText(n));
    });
    showParameters(sums, "eParam%1Txt", "fnParam%1", "lbParam%1MultiCount", int(Levels.size()));
}

void TTimeCostViews::RefreshAccumulatedWPParameters(const std::vector<TLevel *> &Levels)
{
    QStringList headings;
    for (int n = 1; n <= 8; ++n)
        headings << QStringLiteral("_list_WP_Parameter, type %1").arg(n);
    TAccumulatedParameters sums(headings);
    parameterLoop(Levels, QStringLiteral("Calculate Accumulated Parameters..."), [&](TLevel &Level) {
        const TWPParameterInfo *info = Level.GetWPParameterInfo();
        for (int n = 1; n <= sums.Size(); ++n)
            sums.Add(n, info ? info->GetParameterValue(n) : 0, Level.GetWPParameterText(n));
    });
    showParameters(sums, "eWPParam%1Txt", "fnWPParam%1", "pnWPSumW%1", int(Levels.size()));
}

void TTimeCostViews::RefreshTotalTimeCosts()
{
    QItemSelectionModel *selection = m_form.MainTree()->selectionModel();
    const QModelIndexList marked = selection->selectedRows();
    const int n = int(marked.size());
    bool warn = false;
    for (int i = 0; i < n; ++i) {
        const QModelIndex index = marked[i];
        if (index.parent().isValid() && selection->isSelected(index.parent()))
            warn = true;
        TLevel *level = TLevelTreeModel::NodeOf(index)->Data.Level;
        auto *customer = level ? dynamic_cast<TCustomer *>(level->GetCustomer()) : nullptr;
        m_figures.AddTotals(customer ? level->GetSumTotalList() : nullptr, i > 0,
                            customer ? customer->GetActivePlanType() : TPlanType::ptNoPlanType, m_trim);
        if (SpecialFeature08())
            break;
    }
    writeKeyInformation(false, true);
    m_totalCaption->setText(n <= 1 ? QStringLiteral("Total")
                                       : QStringLiteral("Total [%1%2]").arg(n).arg(warn ? QStringLiteral(" !!") : QString()));
}

void TTimeCostViews::AddLevelTotalTimes(TLevel &Level, bool Add)
{
    auto *customer = dynamic_cast<TCustomer *>(Level.GetCustomer());
    m_figures.AddTotals(customer ? Level.GetSumTotalList() : nullptr, Add,
                        customer ? customer->GetActivePlanType() : TPlanType::ptNoPlanType, m_trim);
    writeKeyInformation(false, true);
}

void TTimeCostViews::markAccumulated(bool Several)
{
    const QColor face = Several ? QColor(0xFF, 0xFF, 0xE1) : m_form.palette().color(QPalette::Button);
    for (std::size_t c = 0; c < pcCount; ++c) {
        for (QWidget *w : {static_cast<QWidget *>(m_ownTimes[c]), static_cast<QWidget *>(m_ownCosts[c]),
                           static_cast<QWidget *>(m_totalTimes[c]), static_cast<QWidget *>(m_totalCosts[c])}) {
            QPalette p = w->palette();
            p.setColor(QPalette::Base, face);
            w->setPalette(p);
        }
    }
}

void TTimeCostViews::RefreshTimeCostViews()
{
    if (m_form.ChangeList().Count() != 0)
        return;
    RefreshOwnTimeCosts();
    RefreshTotalTimeCosts();
    RefreshDetailsHeader();
}

void TTimeCostViews::AccumulatedSumsTick()
{
    const int marked = m_markedNow;
    if (marked != m_lastMarkedCount) {
        m_lastMarkedCount = marked;
        return;
    }
    m_form.AccumulatedSumsTimer()->stop();
    m_lastMarkedCount = -1;
    PostStatus(WM_STATUSTEXT, QStringLiteral("Calculate Accumulated Sums..."), 4);
    RefreshOwnTimeCosts();
    RefreshTotalTimeCosts();
    RefreshDetailsHeader();
    PostStatus(WM_STATUSTEXT, QString(), 4);
}

} // namespace kv
