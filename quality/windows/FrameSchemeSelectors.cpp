// The scheme page's setting selectors: a caption panel and a "..." button per setting, both opening
// a popup menu of actions. An action's execute step sets the page's value and marks the page
// modified; its update step renews its checked and enabled state whenever the menu opens. The
// room-property selector opens the editable-properties dialog.

#include "quality/windows/EditablePropertiesDialog.h"
#include "quality/windows/FrameScheme.h"

#include "domain/levels/Customers.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace kv::quality {

namespace {
using Split = TSampleSplittingType;
using Strat = TSampleStratificationType;

// The letters give the ten department types their captions and the last character of their action
// names; both department loops run over exactly these ten, so the string and the loop bound must
// change together.
const char *const kLetters = "ABCDEFGHIJ";
} // namespace

// Builds the four parts of one selector under names derived from Name: for "Grouping" they are
// lbGrouping, pnGrouping, sbGrouping and pmGrouping. The parts are children of PanelBack or of the
// page, so the returned struct holds plain pointers and can be copied without any question of
// ownership.
TFraScheme::TSelector TFraScheme::makeSelector(const QString &Name, const QString &Header, int Top)
{
    TSelector selector;
    selector.Header = new QLabel(Header, PanelBack);
    selector.Header->setObjectName(QStringLiteral("lb") + Name);
    selector.Header->setGeometry(130, Top, 132, 22);
    selector.Panel = new QLabel(PanelBack);
    selector.Panel->setObjectName(QStringLiteral("pn") + Name);
    selector.Panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    selector.Panel->setGeometry(264, Top, 250, 22);
    selector.Panel->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so the page has to watch the panel's events through its own
    // eventFilter.
    selector.Panel->installEventFilter(this);
    selector.Button = new QToolButton(PanelBack);
    selector.Button->setObjectName(QStringLiteral("sb") + Name);
    selector.Button->setText(QStringLiteral("..."));
    selector.Button->setGeometry(516, Top, 22, 22);
    selector.Menu = new QMenu(this);
    selector.Menu->setObjectName(QStringLiteral("pm") + Name);
    QToolButton *button = selector.Button;
    // The local struct is gone once this method returns, so the handler looks up the member that
    // owns the clicked button at click time. It must pass the member itself and not a copy,
    // because openSelector recognises the room-property selector by its address. A selector
    // missing from this list would have a dead button.
    connect(button, &QToolButton::clicked, this, [this, Name, button] {
        for (const TSelector *s : {&StatisticsTypeSel, &SampleSizeTypeSel, &SwitchingRulesSel, &GroupingSel,
                                   &StratificationSel, &PeriodTypeSel, &PlanTypeSel, &DisableInfluenceSel,
                                   &PropertyEditabilitySel})
            if (s->Button == button)
                openSelector(*s, button->mapToGlobal(QPoint(0, button->height())));
    });
    return selector;
}

// Makes one menu entry out of two steps: Execute runs when the user picks it, Update runs each
// time Menu is about to open. Name becomes the object name under which Action finds the entry
// later, so it has to be unique on the page. The text of Name is copied, so the caller's buffer
// may be temporary.
QAction *TFraScheme::addEntry(QMenu *Menu, const char *Name, const QString &Caption, std::function<void()> Execute,
                              std::function<void(QAction *)> Update)
{
    auto *action = new QAction(Caption, this);
    action->setObjectName(QLatin1String(Name));
    // Picking a checkable action flips its own check mark, even if its value was already the
    // current one. The mark is therefore only a display: Update sets it again from the page's
    // value at the next opening.
    action->setCheckable(true);
    Menu->addAction(action);
    // Listening to triggered and not to toggled keeps setChecked in the update steps from running
    // Execute. Changed is called here and not in the setters, so code that calls a setter directly
    // does not mark the page modified through it.
    connect(action, &QAction::triggered, this, [this, Execute] {
        Execute();
        Changed(nullptr);
    });
    // With the action as context object the connection ends when the action is destroyed, so
    // Update is not called with a dangling pointer.
    connect(Menu, &QMenu::aboutToShow, action, [action, Update] { Update(action); });
    return action;
}

// Searches the page's children by exact, case-sensitive object name. This works for the menu
// entries because addEntry makes the page their parent.
QAction *TFraScheme::Action(const QString &Name) const { return findChild<QAction *>(Name); }

QString TFraScheme::entryCaption(const char *Name) const
{
    // An unknown name gives an empty text instead of a crash, so a misspelt action name shows up
    // as a blank panel.
    QAction *action = Action(QLatin1String(Name));
    return action ? action->text() : QString();
}

// Runs in three stages: make all selectors, fill their menus, then write the first captions. The
// influence switches and acQuality1To5 are put on a menu here but not created here, so they must
// exist before this call. The caption calls at the end look actions up by name and so need the
// filled menus.
void TFraScheme::buildSelectors(int Top)
{
    auto *section = new QLabel(ResourceString("Statistics"), PanelBack);
    QFont bold = section->font();
    bold.setBold(true);
    section->setFont(bold);
    section->setGeometry(130, Top, 200, 18);
    StatisticsTypeSel = makeSelector(QStringLiteral("StatisticsType"), ResourceString("Statistics Type"), Top + 20);
    SampleSizeTypeSel = makeSelector(QStringLiteral("SampleSizeType"), ResourceString("Sampling Plan Type"), Top + 44);
    SwitchingRulesSel = makeSelector(QStringLiteral("SwitchingRules"), ResourceString("Switching Rules"), Top + 68);
    GroupingSel = makeSelector(QStringLiteral("Grouping"), ResourceString("Grouping Inspections"), Top + 92);
    StratificationSel = makeSelector(QStringLiteral("Stratification"), ResourceString("Stratification"), Top + 116);
    PeriodTypeSel = makeSelector(QStringLiteral("PeriodType"), ResourceString("Period Type"), Top + 140);
    PlanTypeSel = makeSelector(QStringLiteral("PlanType"), ResourceString("Plan Type"), Top + 164);
    auto *options = new QLabel(ResourceString("Options"), PanelBack);
    options->setFont(bold);
    options->setGeometry(130, Top + 276, 200, 18);
    DisableInfluenceSel = makeSelector(QStringLiteral("DisableInfluence"), ResourceString("Special Options"), Top + 296);
    PropertyEditabilitySel =
        makeSelector(QStringLiteral("PropertyEditability"), ResourceString("Room Properties"), Top + 320);
    // The menu names of the design: the two that differ from their panels.
    SampleSizeTypeSel.Menu->setObjectName(QStringLiteral("pmSamplingPlan"));
    // Entries can be chosen only while the scheme has no sampling plans. The update steps take a
    // copy of this lambda, since they run long after this local is gone; the question is asked
    // afresh at each menu opening.
    const auto noPlans = [this] { return !HasSamplingPlans(); };

    // Statistics type.
    for (const auto &row : {std::tuple{"acInsta800Rev2011", "Insta 800, rev. 2011", TSampleStatisticsType::ssInsta800Rev2011},
                                        std::tuple{"acISO2859", "DS/ISO 2859-1", TSampleStatisticsType::ssDSISO2859_1}}) {
        const auto name = std::get<0>(row);
        const auto caption = std::get<1>(row);
        const auto value = std::get<2>(row);
        addEntry(
            StatisticsTypeSel.Menu, name, ResourceString(caption), [this, value] { SetStatisticsType(value); },
            [this, value, noPlans](QAction *A) {
                A->setChecked(m_statisticsType == value);
                A->setEnabled(noPlans());
            });
    }

    // Sampling-plan type.
    using Size = TSampleSizeType;
    for (const auto &row : {std::tuple{"acSingleSP", "Single Sampling Plan", Size::ssSingleSample},
                                        std::tuple{"acDoubleSP", "Double Sampling Plan", Size::ssDoubleSample},
                                        std::tuple{"acTotalSP", "Total Sampling Plan", Size::ssTotalSample}}) {
        const auto name = std::get<0>(row);
        const auto caption = std::get<1>(row);
        const auto value = std::get<2>(row);
        addEntry(
            SampleSizeTypeSel.Menu, name, ResourceString(caption),
            [this, value] {
                // A total sampling plan goes with grouping, not with stratification. With
                // stratification by quality profiles and no grouping, the first call leaves both
                // at none and the second sets grouping by quality profiles. If stratification is
                // already none, the chosen grouping stays. The rule belongs to this entry:
                // SetSampleSizeType alone does not touch either value.
                SetSampleSizeType(value);
                if (value == Size::ssTotalSample && m_stratification != Strat::sstrNone) {
                    SetStratification(Strat::sstrNone);
                    SetGrouping(Split::ssplQualityProfiles);
                }
            },
            [this, value, noPlans](QAction *A) {
                const Size current = m_sampleSizeType == Size::ssUndefined ? Size::ssSingleSample : m_sampleSizeType;
                A->setChecked(current == value);
                A->setEnabled(noPlans());
            });
    }

    // Switching rules.
    using L = TInspectionLevel;
    // One entry stands for a pair of values, the inspection level and the flag that switching is
    // not used. Offered is false for entries that are listed but cannot be chosen.
    struct TRule {
        const char *Name, *Caption;
        L Level;
        bool NotUsed, Offered;
    };
    for (const TRule &rule : {TRule{"acNormalNoShift", "Normal, No Shift", L::ilNormal, true, true},
                              TRule{"acNormal", "Normal", L::ilNormal, false, true},
                              TRule{"acReduced", "Reduced [Not yet implemented]", L::ilReduced, false, false},
                              TRule{"acTightened", "Tightened [Not yet implemented]", L::ilTightened, false, false}}) {
        const L level = rule.Level;
        const bool notUsed = rule.NotUsed, offered = rule.Offered;
        addEntry(
            SwitchingRulesSel.Menu, rule.Name, ResourceString(rule.Caption),
            [this, level, notUsed] {
                SetInspectionLevel(level);
                SetSwitchingNotUsed(notUsed);
            },
            [this, level, notUsed, offered, noPlans](QAction *A) {
                // Two entries share ilNormal, so only there does the flag decide between them:
                // ilNormal with the flag set checks acNormalNoShift, without it acNormal. For the
                // other levels the flag is ignored, otherwise ilReduced with the flag set would
                // check nothing.
                A->setChecked(m_inspectionLevel == level && (level != L::ilNormal || m_switchingNotUsed == notUsed));
                A->setEnabled(offered && noPlans());
            });
    }

    // Grouping.
    auto grouping = [&](const char *Name, const char *Caption, Split Value, bool WithPeriod = false) {
        // WithPeriod marks groupings that also need a period type and a plan type. The entries
        // passing true must be the same three values for which SetGrouping shows those two
        // selectors; otherwise defaults would be set out of sight or the selectors would appear
        // without them.
        QAction *action = addEntry(
            GroupingSel.Menu, Name, ResourceString(Caption),
            [this, Value, WithPeriod] { WithPeriod ? groupingWithPeriod(Value) : SetGrouping(Value); },
            [this, Value, noPlans](QAction *A) {
                A->setChecked(m_grouping == Value);
                A->setEnabled(noPlans());
            });
        // The list ties each action to the ordinal of its value. RefreshCaptions uses it to find
        // the text for a value, and noStratification to get from an action name back to a value.
        m_groupingEntries.emplace_back(action, Ord(Value));
        return action;
    };
    addEntry(
        GroupingSel.Menu, "acNoGrouping", ResourceString("[No Grouping]   (Stratification Used)"), [this] { noGrouping(); },
        [this, noPlans](QAction *A) {
            A->setChecked(m_grouping == Split::ssplNone);
            A->setEnabled(noPlans());
        });
    m_groupingEntries.emplace_back(Action(QStringLiteral("acNoGrouping")), Ord(Split::ssplNone));
    // This entry is not made with the helper above because its update step treats the enabled flag
    // differently; it therefore has to be entered in the list by hand.
    QAction *joint = addEntry(
        GroupingSel.Menu, "acGroupingJOINT", ResourceString("Jointed (All In One Inspection)"),
        [this] { SetGrouping(Split::ssplJOINT); },
        [this, noPlans](QAction *A) {
            A->setChecked(m_grouping == Split::ssplJOINT);
            // The flag the type rules cleared stays cleared: the opening only ever clears it.
            A->setEnabled(A->isEnabled() && noPlans());
        });
    m_groupingEntries.emplace_back(joint, Ord(Split::ssplJOINT));
    grouping("acGroupingQualityProfiles", "Quality Profiles", Split::ssplQualityProfiles);
    grouping("acGroupingHygienicLevels", "Hygienic Levels", Split::ssplHygienicLevels)->setEnabled(false);
    grouping("acGroupingHygienicRoomTypes", "Hygienic RoomTypes", Split::ssplHygienicRoomTypes)->setEnabled(false);
    grouping("acGroupingNIRHygieneProfilesPrimary", "NIR Hygiene Profiles (Primary)", Split::ssplNIRHygieneProfiles);
    GroupingSel.Menu->addSeparator();
    grouping("acGroupingPrimaryWorkplans", "Workplans (Primary)", Split::ssplPrimaryWorkplans, true)->setEnabled(false);
    grouping("acGroupingLeaders", "Supervisors", Split::ssplSupervisors, true);
    grouping("acGroupingAssistants", "Assistants", Split::ssplAssistants, true);
    grouping("acGroupingInspector", "Inspector", Split::ssplInspector);
    GroupingSel.Menu->addSeparator();
    for (int k = 0; k < 10; ++k) {
        const QByteArray name = QByteArray("acGroupingDepartments") + kLetters[k];
        const QString caption = ResourceString("Departments, Type %1").arg(QLatin1Char(kLetters[k]));
        // The value is computed from the first department type, so the ten enumerators must follow
        // one another in letter order. For k = 2 this gives the entry acGroupingDepartmentsC with
        // the value two after ssplDepartmentsA.
        QAction *action = grouping(name.constData(), "", Split(Ord(Split::ssplDepartmentsA) + k));
        // The caption carries a letter filled in at run time, so it replaces the empty one passed
        // to the helper.
        action->setText(caption);
    }
    GroupingSel.Menu->addSeparator();
    grouping("acGroupingRoomGroups", "Room Groups", Split::ssplRoomGroups);

    // Stratification.
    auto stratification = [&](const char *Name, const char *Caption, Strat Value) {
        QAction *action = addEntry(
            StratificationSel.Menu, Name, ResourceString(Caption), [this, Value] { SetStratification(Value); },
            [this, Value, noPlans](QAction *A) {
                A->setChecked(m_stratification == Value);
                // Under a total sampling plan no stratification can be picked, which keeps the
                // user from undoing the change made when that plan was chosen. The entry for no
                // stratification lacks this condition and stays available.
                A->setEnabled(noPlans() && m_sampleSizeType != TSampleSizeType::ssTotalSample);
            });
        m_stratificationEntries.emplace_back(action, Ord(Value));
        return action;
    };
    QAction *noStrat = addEntry(
        StratificationSel.Menu, "acStratificationNoStratification", ResourceString("[No Stratification]   (Grouping Used)"),
        [this] { noStratification(); },
        [this, noPlans](QAction *A) {
            A->setChecked(m_stratification == Strat::sstrNone);
            A->setEnabled(noPlans());
        });
    m_stratificationEntries.emplace_back(noStrat, Ord(Strat::sstrNone));
    stratification("acStratificationQualityProfiles", "Quality Profiles", Strat::sstrQualityProfiles);
    stratification("acStratificationHygienicLevels", "Hygienic Levels", Strat::sstrHygienicLevels);
    stratification("acStratificationHygienicRoomTypes", "Hygienic Room Types", Strat::sstrHygienicRoomTypes);
    stratification("acStratificationNIRHygieneProfiles", "NIR Hygiene Profiles (Primary)", Strat::sstrNIRHygieneProfiles);
    StratificationSel.Menu->addSeparator();
    stratification("acStratificationAssistants", "Assistants", Strat::sstrAssistants)->setEnabled(false);
    stratification("acStratificationSupervisors", "Supervisors", Strat::sstrSupervisors)->setEnabled(false);
    stratification("acStratificationWorkplans", "Workplans (Primary)", Strat::sstrWorkPlans)->setEnabled(false);
    stratification("acStratificationInspectors", "Inspectors", Strat::sstrInspectors)->setEnabled(false);
    StratificationSel.Menu->addSeparator();
    stratification("acStratificationBuildings", "Buildings", Strat::sstrBuildings);
    stratification("acStratificationBuildingFloors", "Building Floors", Strat::sstrBuildingFloors);
    stratification("acStratificationBasicRoomTypes", "Basic Models", Strat::sstrBasisModels);
    stratification("acStratificationRoomGroups", "Room Groups", Strat::sstrRoomGroups);
    StratificationSel.Menu->addSeparator();
    for (int k = 0; k < 10; ++k) {
        const QByteArray name = QByteArray("acStratificationDepartmentsType") + kLetters[k];
        // As with the grouping entries, this relies on ten consecutive enumerators starting at
        // sstrDepartmentsA.
        QAction *action = stratification(name.constData(), "", Strat(Ord(Strat::sstrDepartmentsA) + k));
        action->setText(ResourceString("Departments, Type %1").arg(QLatin1Char(kLetters[k])));
    }

    // Period type (acNoPeriodType is on no menu; it holds the caption of no period type).
    acNoPeriodType = new QAction(ResourceString("[No Period Type]"), this);
    acNoPeriodType->setObjectName(QStringLiteral("acNoPeriodType"));
    for (const auto &row : {std::pair{"acPeriodType1", TPeriodType::ptPeriod1},
                               std::pair{"acPeriodType2", TPeriodType::ptPeriod2},
                               std::pair{"acPeriodType3", TPeriodType::ptPeriod3}}) {
        const auto name = std::get<0>(row);
        const auto value = std::get<1>(row);
        // The caption is left empty here because it depends on the customer's period profile;
        // UpdatePeriodTypeCaptions writes it at the end of the build and again when the customer
        // changes.
        addEntry(
            PeriodTypeSel.Menu, name, QString(), [this, value] { SetPeriodType(value); },
            [this, value, noPlans](QAction *A) {
                A->setChecked(m_periodType == value);
                A->setEnabled(noPlans());
            });
    }

    // Plan type.
    for (int n = 0; n <= 4; ++n) {
        // The entry for 0 is spelled with a small t, unlike the other four. SetPlanType looks the
        // entries up under the same spellings and uses the result without a null test, so a rename
        // must be made in both places.
        const QByteArray name = n == 0 ? QByteArray("acPlantype0") : "acPlanType" + QByteArray::number(n);
        const TPlanType value = TPlanType(Ord(TPlanType::ptPlanType0) + n);
        addEntry(
            PlanTypeSel.Menu, name.constData(), ResourceString("Plan Type %1").arg(n),
            [this, value] { SetPlanType(value); },
            [this, value, noPlans](QAction *A) {
                A->setChecked(m_planType == value);
                // With a customer only the plan types that customer uses can be picked; without
                // one all five are offered.
                A->setEnabled(noPlans() && (!m_customer || m_customer->PlanTypeUsed(value)));
            });
    }

    // Special options: the influence switches and the quality 1-5 input.
    for (QAction *action : {acDisableInfluence_Insta800, acDisableInfluence_Hygiene, acDisableInfluence_AddReq,
                            acDisableInfluence_NIR})
        DisableInfluenceSel.Menu->addAction(action);
    DisableInfluenceSel.Menu->addSeparator();
    DisableInfluenceSel.Menu->addAction(acQuality1To5);
    // Several switches can be changed in this menu, and the labels are renewed whenever it closes,
    // also when it is dismissed without a choice.
    connect(DisableInfluenceSel.Menu, &QMenu::aboutToHide, this, [this] { UpdateInfluenceLabels(); });

    // The page starts without grouping, so the period and plan type have no use yet. They are
    // hidden here because ShowPeriodAndPlanType is otherwise called only when a grouping is set.
    ShowPeriodAndPlanType(false);
    UpdatePeriodTypeCaptions();
    updatePlanTypeCaption();
    RefreshCaptions();
    UpdateInfluenceLabels();
}

void TFraScheme::openSelector(const TSelector &Selector, const QPoint &Pos)
{
    // The room-property menu has no lasting entries and is rebuilt on each opening, so it cannot
    // simply be popped up like the others. The test compares addresses: a copy of the selector
    // would fall through to the plain popup.
    if (&Selector == &PropertyEditabilitySel) {
        BuildEditabilityMenu(Pos);
        return;
    }
    Selector.Menu->popup(Pos);
}

// --- Setters --------------------------------------------------------------------------------------

void TFraScheme::SetStatisticsType(TSampleStatisticsType Value)
{
    // Choosing INSTA 800 also sets the flag that switching is not used; going back to DS/ISO
    // 2859-1 leaves that flag as it is. Code that sets both values must call SetSwitchingNotUsed
    // after this method, or a false set earlier is overwritten.
    m_statisticsType = Value;
    if (Value == TSampleStatisticsType::ssInsta800Rev2011)
        SetSwitchingNotUsed(true);
    RefreshCaptions();
}

void TFraScheme::SetSampleSizeType(TSampleSizeType Value)
{
    // A stored undefined type is the single sampling plan.
    m_sampleSizeType = Value == TSampleSizeType::ssUndefined ? TSampleSizeType::ssSingleSample : Value;
    RefreshCaptions();
}

void TFraScheme::SetSwitchingNotUsed(bool Value)
{
    m_switchingNotUsed = Value;
    RefreshCaptions();
}

void TFraScheme::SetInspectionLevel(TInspectionLevel Value)
{
    m_inspectionLevel = Value;
    RefreshCaptions();
}

void TFraScheme::SetGrouping(TSampleSplittingType Value)
{
    // Grouping and stratification exclude each other, and this method and SetStratification call
    // one another to keep it so. The recursion ends because the nested call passes none. Example:
    // grouping by assistants while stratified by quality profiles stores the grouping, clears the
    // stratification, and then shows the period and plan type.
    m_grouping = Value;
    // A scheme needs one of the two, so asking for no grouping while there is no stratification
    // gives grouping by quality profiles.
    if (m_grouping == Split::ssplNone && m_stratification == Strat::sstrNone)
        m_grouping = Split::ssplQualityProfiles;
    RefreshCaptions();
    if (m_grouping != Split::ssplNone)
        SetStratification(Strat::sstrNone);
    ShowPeriodAndPlanType(m_grouping == Split::ssplSupervisors || m_grouping == Split::ssplPrimaryWorkplans
                          || m_grouping == Split::ssplAssistants);
}

void TFraScheme::SetStratification(TSampleStratificationType Value)
{
    // The new value must be stored before SetGrouping is called: that method reads it, and finding
    // none there it would fall back to quality profiles and clear the stratification again.
    // Passing none changes only the stratification, so the caller has to choose a grouping
    // afterwards.
    m_stratification = Value;
    RefreshCaptions();
    if (m_stratification != Strat::sstrNone)
        SetGrouping(Split::ssplNone);
}

void TFraScheme::SetPeriodType(TPeriodType Value)
{
    m_periodType = Value;
    updatePeriodCaption();
}

void TFraScheme::SetPlanType(TPlanType Value)
{
    m_planType = Value;
    // Checks exactly one of the five entries. ptPlanType3 gives own = 3 and checks the third; a
    // value outside 1 to 4 checks entry 0. The entries must already exist, so this cannot run
    // before buildSelectors.
    for (int n = 0; n <= 4; ++n) {
        const QString name = n == 0 ? QStringLiteral("acPlantype0") : QStringLiteral("acPlanType%1").arg(n);
        const int own = Ord(Value) - Ord(TPlanType::ptPlanType0);
        Action(name)->setChecked(own >= 1 && own <= 4 ? own == n : n == 0);
    }
    updatePlanTypeCaption();
}

void TFraScheme::ShowPeriodAndPlanType(bool Value)
{
    // Only the visibility changes. The stored period type and plan type survive hiding, so a user
    // who leaves a supervisor grouping and returns finds the earlier choices.
    for (const TSelector *selector : {&PeriodTypeSel, &PlanTypeSel}) {
        selector->Header->setVisible(Value);
        selector->Panel->setVisible(Value);
        selector->Button->setVisible(Value);
    }
}

void TFraScheme::groupingWithPeriod(TSampleSplittingType Value)
{
    // Fills in a period type and a plan type only where none is set, so an earlier choice is kept.
    // On a page with neither and no customer, picking supervisors gives period 1 and plan type 0;
    // with a customer the plan type is the customer's active one.
    SetGrouping(Value);
    if (m_periodType == TPeriodType::ptNone)
        SetPeriodType(TPeriodType::ptPeriod1);
    if (m_planType == TPlanType::ptNoPlanType)
        SetPlanType(m_customer ? m_customer->GetActivePlanType() : TPlanType::ptPlanType0);
}

void TFraScheme::noGrouping()
{
    // Dropping the grouping means picking a stratification, so the names are tried in this order
    // of preference and the first enabled entry wins. SetStratification then clears the grouping
    // itself. If no candidate is enabled, the grouping stays as it was.
    for (const char *name : {"acStratificationQualityProfiles", "acStratificationNIRHygieneProfiles",
                             "acStratificationHygienicRoomTypes", "acStratificationHygienicLevels",
                             "acStratificationAssistants", "acStratificationSupervisors", "acStratificationInspectors"})
        for (const auto &[action, value] : m_stratificationEntries)
            if (action->objectName() == QLatin1String(name) && action->isEnabled()) {
                SetStratification(Strat(value));
                return;
            }
}

void TFraScheme::noStratification()
{
    // Clears first, then tries the groupings in order of preference. The choice does not depend on
    // the present grouping: with assistants set, picking no stratification moves to the joint
    // grouping if that entry is enabled. If no candidate is enabled, a grouping already set is
    // kept.
    SetStratification(Strat::sstrNone);
    for (const char *name : {"acGroupingJOINT", "acGroupingQualityProfiles", "acGroupingNIRHygieneProfilesPrimary",
                             "acGroupingHygienicRoomTypes", "acGroupingHygienicLevels"})
        for (const auto &[action, value] : m_groupingEntries)
            if (action->objectName() == QLatin1String(name) && action->isEnabled()) {
                SetGrouping(Split(value));
                return;
            }
}

// --- Captions -------------------------------------------------------------------------------------

void TFraScheme::RefreshCaptions()
{
    // The room-property selector is the last one made, so its panel stands for all of them; making
    // another selector after it would break this test. SetGrouping, SetPeriodType and SetPlanType
    // also reach controls that are not covered by it, so they need the finished selectors.
    if (!PropertyEditabilitySel.Panel)
        return; // still building the selectors
    const auto show = [](QLabel *Panel, const QString &Text) { Panel->setText(QLatin1Char(' ') + Text); };
    // Joining the lines treats a list of nothing but empty lines like an empty list.
    // BuildEditabilityMenu uses the same test, so panel and check mark agree.
    show(PropertyEditabilitySel.Panel, m_editableProps.join(QString()).isEmpty() ? ResourceString("[No Editability]")
                                                                                  : ResourceString("[Assigned Properties]"));
    show(StatisticsTypeSel.Panel, entryCaption(m_statisticsType == TSampleStatisticsType::ssInsta800Rev2011
                                                   ? "acInsta800Rev2011"
                                                   : "acISO2859"));
    // Whatever is neither double nor total is shown as the single plan, in line with the reading
    // of an undefined type in SetSampleSizeType.
    show(SampleSizeTypeSel.Panel, entryCaption(m_sampleSizeType == TSampleSizeType::ssDoubleSample  ? "acDoubleSP"
                                               : m_sampleSizeType == TSampleSizeType::ssTotalSample ? "acTotalSP"
                                                                                                    : "acSingleSP"));
    // The level is tested before the flag, since the flag only tells the two normal entries apart:
    // a reduced level with the flag set still shows the reduced caption.
    show(SwitchingRulesSel.Panel,
         entryCaption(m_inspectionLevel == TInspectionLevel::ilReduced     ? "acReduced"
                      : m_inspectionLevel == TInspectionLevel::ilTightened ? "acTightened"
                      : m_switchingNotUsed                                 ? "acNormalNoShift"
                                                                           : "acNormal"));
    if (m_grouping == Split::ssplBuildings || m_grouping == Split::ssplBuildingFloors) {
        GroupingSel.Panel->setText(QStringLiteral(" ?"));
    } else if (Ord(m_grouping) > Ord(Split::ssplNIRHygieneProfiles)) {
        GroupingSel.Panel->setText(QStringLiteral(" ????"));
    } else {
        for (const auto &[action, value] : m_groupingEntries)
            if (value == Ord(m_grouping))
                show(GroupingSel.Panel, action->text());
    }
    if (Ord(m_stratification) <= Ord(Strat::sstrNIRHygieneProfiles))
        for (const auto &[action, value] : m_stratificationEntries)
            if (value == Ord(m_stratification))
                show(StratificationSel.Panel, action->text());
}

void TFraScheme::updatePeriodCaption()
{
    // The name from the customer's period profile comes first; an empty name or a missing profile
    // or customer leads to the built-in texts. Without a customer, ptPeriod2 is shown as 'Period
    // 2' in its quotes.
    TPeriodProfile *profile = m_customer ? m_customer->GetPeriodProfile() : nullptr;
    QString text = profile ? profile->GetName(m_periodType) : QString();
    if (text.isEmpty()) {
        switch (m_periodType) {
        case TPeriodType::ptNone: text = ResourceString("[No Period Type]"); break;
        case TPeriodType::ptPeriod1: text = ResourceString("'Period 1'"); break;
        case TPeriodType::ptPeriod2: text = ResourceString("'Period 2'"); break;
        case TPeriodType::ptPeriod3: text = ResourceString("'Period 3'"); break;
        default: text = m_customer ? m_customer->PeriodTypeToStr(m_periodType) : QString(); break;
        }
    }
    PeriodTypeSel.Panel->setText(QLatin1Char(' ') + text);
}

void TFraScheme::updatePlanTypeCaption()
{
    // The customer's own name for the plan type wins. Otherwise the distance from ptPlanType0
    // gives the number: ptPlanType3 yields "Plantype 3", and anything outside 0 to 4 counts as no
    // plan type.
    QString text = m_customer ? m_customer->GetPlanTypeName(m_planType) : QString();
    if (text.isEmpty()) {
        const int n = Ord(m_planType) - Ord(TPlanType::ptPlanType0);
        text = n >= 0 && n <= 4 ? ResourceString("Plantype %1").arg(n) : ResourceString("[No Plan Type]");
    }
    PlanTypeSel.Panel->setText(QLatin1Char(' ') + text);
}

void TFraScheme::UpdatePeriodTypeCaptions()
{
    acNoPeriodType->setText(ResourceString("[No Period Type]"));
    TPeriodProfile *profile = m_customer ? m_customer->GetPeriodProfile() : nullptr;
    const char *const texts[3] = {"'Period 1'", "'Period 2'", "'Period 3'"};
    const TPeriodType types[3] = {TPeriodType::ptPeriod1, TPeriodType::ptPeriod2, TPeriodType::ptPeriod3};
    for (int k = 0; k < 3; ++k) {
        // The numbers 1 to 3 must match the entry names given in buildSelectors, because the
        // action is used without a null test.
        QAction *action = Action(QStringLiteral("acPeriodType%1").arg(k + 1));
        const QString name = profile ? profile->GetName(types[k]) : QString();
        // The menu shows the built-in text and the profile's name together, the panel only the
        // name: a first period named Summer reads 'Period 1': Summer in the menu and Summer on the
        // panel.
        action->setText(name.isEmpty() ? ResourceString(texts[k]) : ResourceString(texts[k]) + QStringLiteral(": ") + name);
        if (profile)
            action->setEnabled(profile->PeriodActive(types[k]));
    }
    if (profile)
        acNoPeriodType->setEnabled(false);
    // Both panels take their texts from the customer, so they have to be written again even though
    // the stored period and plan type have not changed.
    updatePeriodCaption();
    updatePlanTypeCaption();
}

// --- Room-property selector ------------------------------------------------------------------------

void TFraScheme::BuildEditabilityMenu(const QPoint &Pos)
{
    QMenu *menu = PropertyEditabilitySel.Menu;
    // The entries belong to the menu, so clearing it deletes them together with their connections;
    // repeated openings do not pile up entries.
    menu->clear();
    const bool assigned = !m_editableProps.join(QString()).isEmpty();
    for (const auto &row : {std::pair{-1, "[No Editability]"}, std::pair{0, "[Assign/Edit Properties...]"}}) {
        const int tag = row.first;
        QAction *entry = menu->addAction(ResourceString(row.second));
        entry->setCheckable(true);
        entry->setChecked(tag == 0 ? assigned : !assigned);
        entry->setData(tag);
        // These entries bypass addEntry, which would mark the page modified on every pick. Here
        // the user can still cancel the warning or the dialog, so Changed is called only where the
        // list is really replaced or cleared.
        connect(entry, &QAction::triggered, this, [this, tag] { PropertyEditabilityClick(tag); });
    }
    menu->popup(Pos);
}

void TFraScheme::PropertyEditabilityClick(int Tag)
{
    if (Tag < 0) {
        // The count is tested first, so without any counted property there is neither a question
        // nor a change. Any answer but OK leaves the list and the modified state alone.
        if (CountEditableProperties(m_editableProps) > 0
            && MessageDlg(ResourceString("Are you sure that you want to disable previous(ly) set property editabilites?"),
                          TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel})
                   == TModalResult::mrOk) {
            m_editableProps.clear();
            Changed(nullptr);
            RefreshCaptions();
        }
        return;
    }
    // Tag 0 leads to editing the page's own list; a positive tag is the number of a stored
    // selection, and the list passed along is then ignored.
    EditProperties(m_editableProps, Tag);
}

void TFraScheme::EditProperties(const QStringList &List, int Selection)
{
    // The maker may be empty or return nothing; the request then ends silently with the list
    // unchanged. The unique_ptr frees the dialog on every way out, so Result has to be copied into
    // the page's list before this method ends.
    const TEditablePropertiesDialogMaker &maker = EditablePropertiesDialogMaker();
    std::unique_ptr<IEditablePropertiesDialog> dialog = maker ? maker(this) : nullptr;
    if (!dialog)
        return;
    if (Selection > 0)
        dialog->LoadSelection(Selection);
    else
        dialog->LoadList(List);
    dialog->SetOfferLastSettings(true);
    // Cancelling returns before the list is touched, so the page is neither changed nor marked
    // modified.
    if (!dialog->Execute())
        return;
    m_editableProps = dialog->Result();
    RefreshCaptions();
    Changed(nullptr);
}

// Works on text lines where a quoted name or tab may come first and each property follows as a
// semicolon and a quoted text. Name = "Hall";"Floor";"Area" loses its name part, and the remaining
// ;"Floor";"Area" counts 2.
int TFraScheme::CountEditableProperties(const QStringList &List)
{
    const QChar quote = QLatin1Char('"');
    // Drops Count characters, then everything up to and including the next quote (all without one).
    const auto skipQuoted = [quote](QString &Line, int Count) {
        Line.remove(0, Count);
        // A missing closing quote uses up the rest of the line, so a final ;"Floor without its end
        // still counts as one property.
        const qsizetype end = Line.indexOf(quote);
        Line.remove(0, end < 0 ? Line.size() : end + 1);
    };
    int count = 0;
    // The line is taken by value because counting eats it up; the caller's list stays intact.
    for (QString line : List) {
        // The 8 is the seven characters of the label plus the opening quote; for the tab label
        // below it is six plus one. The characters are dropped from the start of the line wherever
        // the label was found, so the label is expected to come first.
        if (line.contains(QLatin1String("Name = ")))
            skipQuoted(line, 8);
        if (line.contains(QLatin1String("Tab = ")))
            skipQuoted(line, 7);
        // Each pass removes at least one character, so the loop ends on any input. Text that does
        // not begin a property is skipped one character at a time without being counted.
        while (!line.isEmpty()) {
            if (line.startsWith(QLatin1String(";\""))) {
                skipQuoted(line, 2);
                ++count;
            } else {
                line.remove(0, 1);
            }
        }
    }
    return count;
}

} // namespace kv::quality
