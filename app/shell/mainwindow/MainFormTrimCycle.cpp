// Two conveniences of the property pages: the "P" buttons of the "Other" page step a grid of
// trim-round boxes through a fixed cycle of patterns, and the period headers of the floor page
// copy the level's methods of another plan type into their method boxes.
#include "app/shell/mainwindow/MainForm.h"

#include "domain/levels/FloorRelations.h"
#include "domain/levels/Levels.h"
#include "domain/timestandards/Methods.h"
#include "platform/rtl/Translate.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace kv {

namespace {

// The three grids: box names and the button that cycles each.
constexpr const char *kGridBoxes[3] = {"cbUsedTrimRoundP%1R%2", "cbDoStdOnTrimRoundP%1R%2", "cbSpecialTrimRoundP%1R%2"};
// Shares its index with kGridBoxes: button 0 cycles the first set of names. In those names %1 is
// the period from 1 to 3 and %2 the box within it from 1 to 8.
constexpr const char *kGridButtons[3] = {"SpeedButton10", "SpeedButton11", "SpeedButton12"};

using TRow = TMainForm::TTrimRow;
using TPattern = std::array<TRow, 3>;

// Each pattern and the one the button sets after it, tried in this order.
constexpr std::pair<TPattern, TPattern> kCycle[] = {
    {{TRow::All, TRow::All, TRow::All}, {TRow::None, TRow::None, TRow::None}},
    {{TRow::None, TRow::None, TRow::None}, {TRow::Enabled, TRow::Enabled, TRow::Enabled}},
    {{TRow::Enabled, TRow::Enabled, TRow::Enabled}, {TRow::All, TRow::All, TRow::None}},
    {{TRow::All, TRow::All, TRow::None}, {TRow::Enabled, TRow::Enabled, TRow::None}},
    {{TRow::Enabled, TRow::Enabled, TRow::None}, {TRow::All, TRow::None, TRow::All}},
    {{TRow::All, TRow::None, TRow::All}, {TRow::Enabled, TRow::None, TRow::Enabled}},
    {{TRow::Enabled, TRow::None, TRow::Enabled}, {TRow::All, TRow::None, TRow::None}},
    {{TRow::All, TRow::None, TRow::None}, {TRow::Enabled, TRow::None, TRow::None}},
    {{TRow::Enabled, TRow::None, TRow::None}, {TRow::None, TRow::All, TRow::None}},
    {{TRow::None, TRow::All, TRow::None}, {TRow::None, TRow::Enabled, TRow::None}},
    {{TRow::None, TRow::Enabled, TRow::None}, {TRow::None, TRow::None, TRow::All}},
    {{TRow::None, TRow::None, TRow::All}, {TRow::None, TRow::None, TRow::Enabled}},
};
// Taken when the grid matches no pattern on the left side of kCycle, as after a manual change to
// single boxes.
constexpr TPattern kRestart = {TRow::All, TRow::All, TRow::All};

// Whether a box should be ticked under a row's pattern. A disabled box is ticked under All but not
// under Enabled, which is the one difference between the two.
bool wanted(TRow Row, bool Enabled) { return Row == TRow::All || (Row == TRow::Enabled && Enabled); }

// The method boxes of the floor page by the header kind that selects them (0 selects all).
struct TMethodGroup {
    // Compared with the kind of the clicked header. A kind other than 0 that is not in the table,
    // such as 2, matches no group and changes no box.
    int Kind;
    std::array<const char *, 6> Boxes;
};
constexpr TMethodGroup kMethodGroups[] = {
    {1, {"cbNormalMethod1P1", "cbNormalMethod2P1", "cbThoroughMethod1P1", "cbThoroughMethod2P1", "cbTrimMethod1P1", "cbTrimMethod2P1"}},
    {3, {"cbNormalMethod1P2", "cbNormalMethod2P2", "cbThoroughMethod1P2", "cbThoroughMethod2P2", "cbTrimMethod1P2", "cbTrimMethod2P2"}},
    {5, {"cbNormalMethod1P3", "cbNormalMethod2P3", "cbThoroughMethod1P3", "cbThoroughMethod2P3", "cbTrimMethod1P3", "cbTrimMethod2P3"}},
    {7, {"cbPeriodic1Method1", "cbPeriodic1Method2"}},
    {8, {"cbPeriodic2Method1", "cbPeriodic2Method2"}},
    {9, {"cbSpringMethod1", "cbSpringMethod2"}},
};

} // namespace

// Recognises the present pattern from the boxes alone, with no stored position, so the cycle goes
// on correctly after boxes were set by hand or by loading a level.
TMainForm::TTrimPattern TMainForm::NextTrimRoundPattern(const TTrimGrid &Grid)
{
    const auto has = [&Grid](const TTrimPattern &Pattern) {
        for (size_t p = 0; p < 3; ++p)
            for (const TTrimBox &box : Grid[p])
                if (box.Checked != wanted(Pattern[p], box.Enabled))
                    return false;
        return true;
    };
    // The first match wins, which counts where patterns look alike: in a row without disabled
    // boxes, All and Enabled ask for the same ticks.
    for (const auto &[current, next] : kCycle)
        if (has(current))
            return next;
    return kRestart;
}

void TMainForm::CycleTrimRoundGrid(int Grid)
{
    if (Grid < 0 || Grid > 2)
        return;
    std::array<std::array<QCheckBox *, 8>, 3> boxes{};
    TTrimGrid state{};
    // A box's own state counts, not that of a page or window disabled around it.
    const auto enabled = [this](const QCheckBox *Box) { return Box->isEnabledTo(this); };
    for (int p = 1; p <= 3; ++p)
        for (int r = 1; r <= 8; ++r) {
            QCheckBox *box = findChild<QCheckBox *>(QString::fromLatin1(kGridBoxes[Grid]).arg(p).arg(r));
            // One missing box ends the call before anything has changed, because the whole grid is
            // read before the first box is set.
            if (!box)
                return;
            boxes[size_t(p - 1)][size_t(r - 1)] = box;
            state[size_t(p - 1)][size_t(r - 1)] = {box->isChecked(), enabled(box)};
        }
    const TTrimPattern next = NextTrimRoundPattern(state);
    for (size_t p = 0; p < 3; ++p)
        for (QCheckBox *box : boxes[p]) {
            // The enabled state is asked again for each box, as the click handlers run for earlier
            // boxes may have changed it since the grid was read.
            const bool on = wanted(next[p], enabled(box));
            // Boxes that are already right are left alone, so their click handlers do not run.
            if (box->isChecked() == on)
                continue;
            // A disabled box changes too; its click handler runs as for a click.
            box->setChecked(on);
            // setChecked raises toggled but not clicked, so handlers connected to clicked would
            // miss the change without this.
            Q_EMIT box->clicked(on);
        }
}

// Overwrites the method boxes of one header kind, or of all groups for kind 0, with the user IDs
// of the methods the selected level has for the given plan type. This fills the boxes; nothing is
// written to the level here.
void TMainForm::CopyMethodsFromPlanType(int PlanTypeCode, int Kind)
{
    TLevel *level = GetCurrentLevel();
    if (!level)
        return;
    TFloorRelation *floor = level->GetFloorRelation();
    TFloorRelationList *methods = floor ? floor->GetFloorRelationList() : nullptr;
    for (const TMethodGroup &group : kMethodGroups) {
        if (Kind != 0 && Kind != group.Kind)
            continue;
        for (const char *name : group.Boxes) {
            // Groups 7 to 9 name two boxes each, which leaves the other four entries of the array
            // null.
            auto *box = name ? findChild<QLineEdit *>(QString::fromLatin1(name)) : nullptr;
            if (!box)
                continue;
            const auto slot = TModelFloorType(box->property("Tag").toInt());
            TMethod *method = methods ? methods->GetMethod(slot, TPlanType(PlanTypeCode)) : nullptr;
            // A missing method empties the box instead of keeping its old text. The same happens
            // to all chosen boxes when the level has no floor relation.
            box->setText(method ? method->GetUserID() : QString());
        }
    }
}

void TMainForm::ShowFloorMethodsMenu(int Kind, const QPoint &At)
{
    if (!GetCurrentCustomer() || !GetCurrentLevel())
        return;
    // Stored before the menu opens: popup returns at once, and the menu's actions read the kind
    // later, when one of them is triggered.
    m_floorMethodsKind = Kind;
    m_floorMethodsMenu->popup(At);
}

void TMainForm::buildTrimCycleCommands()
{
    // Without the page the three buttons are left out, but the menu below is still built, since
    // ShowFloorMethodsMenu uses it without a check.
    if (QWidget *page = Page(QStringLiteral("TabSheet_Other"))) {
        auto *buttons = new QHBoxLayout;
        for (int grid = 0; grid < 3; ++grid) {
            auto *button = new QToolButton(page);
            button->setObjectName(QString::fromLatin1(kGridButtons[grid]));
            button->setText(QStringLiteral("P"));
            buttons->addWidget(button);
            connect(button, &QToolButton::clicked, this, [this, grid] { CycleTrimRoundGrid(grid); });
        }
        buttons->addStretch();
        page->layout()->addItem(buttons);
    }
    m_floorMethodsMenu = new QMenu(this);
    m_floorMethodsMenu->setObjectName(QStringLiteral("pmnuFloorMethods"));
    for (int n = 0; n <= 4; ++n) {
        QAction *copy = m_floorMethodsMenu->addAction(ResourceString("Copy Methods From PlanType %1").arg(n));
        copy->setObjectName(QStringLiteral("acCopyMethodsFromPlanType%1").arg(n));
        // The plan type is fixed for each entry, n = 3 giving ptPlanType0 + 3, while the kind is
        // read at the click. One menu can so serve all the period headers.
        connect(copy, &QAction::triggered, this, [this, n] { CopyMethodsFromPlanType(int(TPlanType::ptPlanType0) + n, m_floorMethodsKind); });
    }
}

} // namespace kv
