// The scheme page's inspection types: the four type panels, the rules that tie other settings to
// the selection, the quality 1-5 input, the switches that keep a type's result out of the verdict
// and the names generated from the types.

#include "quality/windows/FrameScheme.h"

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

namespace kv::quality {

namespace {
// One row per panel. Suffix ends the object names of the frame and its two labels, Box is the
// check box's whole object name, and Header and Subtext pass through ResourceString before they
// are shown.
struct TTypePanel {
    const char *Suffix, *Header, *Subtext, *Box;
};
// By panel number: 1 INSTA 800, 2 hygienic, 3 additional requirements, 4 NIR.
const TTypePanel kPanels[4] = {
    {"INSTA800", "DS/INSTA 800", "Assessment and rating of cleaning quality", "cbINSTA800"},
    {"DS2451", "DS/2451-10 (Hygienic)", "Infection control in the health care sector", "cbDS2451"},
    {"AdditionalRequirements", "Additional Requirements Inspection", "Preset controlpoints per room",
     "cbAdditionalRequirements"},
    {"NIR", "NIR", "Nationale Infectionshygiejnisk Retningslinier", "cbNIR"},
};
// Where each panel stands: the page lists them 1, 3 in the first row and 2, 4 in the second.
const QPoint kPanelPlace[4] = {{130, 0}, {130, 76}, {336, 0}, {336, 76}};
} // namespace

// Builds the four panels, the two INSTA radio buttons and the switches, without running the rules.
// Everything made here is hidden, disabled or unticked at first where it depends on the selection,
// so a later ApplyInspectionTypeRules has to bring the page in line with the boxes.
void TFraScheme::buildInspectionTypes(int Top)
{
    QWidget *back = PanelBack;
    auto *section = new QLabel(ResourceString("Inspection Type"), back);
    QFont bold = section->font();
    bold.setBold(true);
    section->setFont(bold);
    section->setGeometry(130, Top, 200, 18);
    for (int i = 0; i < 4; ++i) {
        const TTypePanel &info = kPanels[i];
        auto *panel = new QFrame(back);
        panel->setObjectName(QStringLiteral("pnInspectionPanel%1").arg(QLatin1String(info.Suffix)));
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setAutoFillBackground(true);
        panel->setGeometry(kPanelPlace[i].x(), Top + 20 + kPanelPlace[i].y(), 200, 72);
        panel->setCursor(Qt::PointingHandCursor);
        // The frame and its labels hand their events to this object's eventFilter first. The
        // labels cover much of the panel and get mouse events of their own, so each needs the
        // filter too; the check box has none and handles its clicks itself.
        panel->installEventFilter(this);
        auto *box = new QCheckBox(panel);
        box->setObjectName(QLatin1String(info.Box));
        box->setGeometry(178, 4, 18, 18);
        auto *header = new QLabel(ResourceString(info.Header), panel);
        header->setObjectName(QStringLiteral("lbInspectionHeader%1").arg(QLatin1String(info.Suffix)));
        header->setWordWrap(true);
        header->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        header->setGeometry(6, 4, 170, 30);
        auto *subtext = new QLabel(ResourceString(info.Subtext), panel);
        subtext->setObjectName(QStringLiteral("lbInspectionSubtext%1").arg(QLatin1String(info.Suffix)));
        subtext->setWordWrap(true);
        subtext->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        subtext->setGeometry(6, 32, 190, 26);
        QFont small = subtext->font();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        subtext->setFont(small);
        auto *influence = new QLabel(ResourceString("Disabled influence"), panel);
        influence->setGeometry(6, 57, 100, 14);
        influence->setFont(small);
        influence->hide();
        for (QLabel *l : {header, subtext, influence})
            l->installEventFilter(this);
        // The arrays count from 0 while the methods take panel numbers from 1. They must be filled
        // before applyPanelLook(i + 1) below, which reads the panel, box and header from them.
        pnInspectionPanel[i] = panel;
        cbInspectionType[i] = box;
        lbInspectionHeader[i] = header;
        lbInspectionSubtext[i] = subtext;
        lbDisabledInfluence[i] = influence;
        // Set by hand or by the rules alike: a changed box runs its click, as a user's click would.
        connect(box, &QCheckBox::toggled, this, [this, i] { inspectionTypeClick(i + 1); });
        applyPanelLook(i + 1);
    }
    lbModifiedInput = new QLabel(ResourceString("Modified Input: Quality 1-5"), pnInspectionPanel[0]);
    lbModifiedInput->setGeometry(100, 57, 98, 14);
    lbModifiedInput->setFont(lbDisabledInfluence[0]->font());
    lbModifiedInput->installEventFilter(this);
    lbModifiedInput->hide();

    rbTypeNormalInsta = new QRadioButton(ResourceString("Official Standard"), back);
    rbTypeNormalInsta->setObjectName(QStringLiteral("rbTypeNormalInsta"));
    rbTypeNormalInsta->setChecked(true);
    rbTypeNormalInsta->hide();
    rbTypeModifiedInsta = new QRadioButton(ResourceString("Modified Standard  (Quality 1-5)"), back);
    rbTypeModifiedInsta->setObjectName(QStringLiteral("rbTypeModifiedInsta"));
    rbTypeModifiedInsta->setEnabled(false);
    rbTypeModifiedInsta->setToolTip(ResourceString("Modified Standard  (Reduced sample size / Joint quality profiles)"));
    rbTypeModifiedInsta->hide();
    // Qt has already checked the button when clicked arrives, and clicked also comes when it was
    // checked before. The rules run once for the new choice and again after quality 1-5 is
    // switched off, because that switch is what keeps panels 2 and 4 locked. With sampling plans
    // present the stored settings come back instead.
    connect(rbTypeNormalInsta, &QRadioButton::clicked, this, [this] {
        if (m_loading)
            return;
        ApplyInspectionTypeRules();
        if (HasSamplingPlans()) {
            undoSettings();
            return;
        }
        // setChecked on an action does not emit triggered, so quality1To5Execute and its question
        // stay out of this path.
        acQuality1To5->setChecked(false);
        ApplyInspectionTypeRules();
        Changed(rbTypeNormalInsta);
    });
    connect(rbTypeModifiedInsta, &QRadioButton::clicked, this, [this] { inspectionTypeClick(1); });

    auto influenceAction = [this](const char *Name, const char *Caption) {
        auto *action = new QAction(ResourceString(Caption), this);
        action->setObjectName(QLatin1String(Name));
        action->setCheckable(true);
        action->setEnabled(false);
        // The handler hangs on triggered, which comes from a user's action and not from
        // setChecked. UpdateInfluenceActions and influenceExecute can therefore untick a switch
        // without starting the handler again.
        connect(action, &QAction::triggered, this, [this, action] { influenceExecute(action); });
        return action;
    };
    acDisableInfluence_Insta800 = influenceAction("acDisableInfluence_Insta800", "Disable \"INSTA800\" Influence On Results");
    acDisableInfluence_Hygiene =
        influenceAction("acDisableInfluence_Hygiene", "Disable \"DSF 2451 Hygiene\" Influence On Results");
    acDisableInfluence_AddReq =
        influenceAction("acDisableInfluence_AddReq", "Disable \"Additional Requirement\" Influence On Results");
    acDisableInfluence_NIR = influenceAction("acDisableInfluence_NIR", "Disable \"NIR\" Influence On Results");
    acQuality1To5 = new QAction(ResourceString("Modified INSTA 800 Inspection - Quality Level 1-5 Input"), this);
    acQuality1To5->setObjectName(QStringLiteral("acQuality1To5"));
    acQuality1To5->setCheckable(true);
    acQuality1To5->setToolTip(ResourceString(
        "Quality Level 1-5\r\nEnter quality level 1-5 instead of amount of impurities.\r\n\r\nDo the inspection, by "
        "determining the level of quality on the various inspection points.\r\nThis inspection type is not available "
        "to send to Tulm (smartphone/tablet app) at this time.\r\nTherefor the functionality to send inspection to "
        "these devices will be disabled, if this option is selected."));
    connect(acQuality1To5, &QAction::triggered, this, [this] { quality1To5Execute(); });
}

// Maps a panel number to its switch. Any number other than 1, 2 or 3 gives the NIR switch, so the
// loops that call this must stay within 1 to 4.
QAction *TFraScheme::influenceSwitch(int No) const
{
    switch (No) {
    case 1: return acDisableInfluence_Insta800;
    case 2: return acDisableInfluence_Hygiene;
    case 3: return acDisableInfluence_AddReq;
    default: return acDisableInfluence_NIR;
    }
}

// No is a panel number from 1 to 4 and is not checked before it indexes the array.
bool TFraScheme::InspectionTypeSelected(int No) const { return cbInspectionType[No - 1]->isChecked(); }

bool TFraScheme::AnyInspectionTypeSelected() const
{
    return InspectionTypeSelected(1) || InspectionTypeSelected(2) || InspectionTypeSelected(3) || InspectionTypeSelected(4);
}

bool TFraScheme::SeveralInspectionTypesSelected() const
{
    int n = 0;
    for (int no = 1; no <= 4; ++no)
        n += InspectionTypeSelected(no) ? 1 : 0;
    return n >= 2;
}

// Colours are taken from the page's own palette and not from the panel's, so repeated calls do not
// build on an earlier result. A disabled panel gets the disabled look whether or not its box is
// ticked, and that branch leaves the header's font weight as it was.
void TFraScheme::applyPanelLook(int No)
{
    QFrame *panel = pnInspectionPanel[No - 1];
    const bool selected = cbInspectionType[No - 1]->isChecked();
    const QPalette &own = palette();
    QPalette colours = panel->palette();
    QColor text;
    if (!panel->isEnabled()) {
        colours.setColor(QPalette::Window, own.color(QPalette::Inactive, QPalette::Highlight).lighter(150));
        text = own.color(QPalette::Active, QPalette::HighlightedText);
    } else if (selected) {
        colours.setColor(QPalette::Window, own.color(QPalette::Active, QPalette::Highlight));
        text = own.color(QPalette::Active, QPalette::HighlightedText);
        QFont f = lbInspectionHeader[No - 1]->font();
        f.setBold(true);
        lbInspectionHeader[No - 1]->setFont(f);
    } else {
        colours.setColor(QPalette::Window, own.color(QPalette::Active, QPalette::Light));
        text = own.color(QPalette::Active, QPalette::WindowText);
        QFont f = lbInspectionHeader[No - 1]->font();
        f.setBold(false);
        lbInspectionHeader[No - 1]->setFont(f);
    }
    colours.setColor(QPalette::WindowText, text);
    colours.setColor(QPalette::Disabled, QPalette::WindowText, text);
    panel->setPalette(colours);
}

// A changed box already runs inspectionTypeClick through its toggled signal, but that returns at
// once while m_loading is set, and no signal comes when the value stays the same. The direct call
// renews the look in those cases too.
void TFraScheme::SetInspectionTypeSelected(bool Value, int No)
{
    cbInspectionType[No - 1]->setChecked(Value);
    applyPanelLook(No);
}

void TFraScheme::SetInspectionTypeEnabled(bool Value, int No)
{
    pnInspectionPanel[No - 1]->setEnabled(Value);
    applyPanelLook(No);
}

// Runs for each change of a box, whether from the user or from the rules. The grouping is chosen
// first, then the rules run, and the name comes last so that it reflects the selection left after
// the rules or an undo.
void TFraScheme::inspectionTypeClick(int No)
{
    if (m_loading)
        return;
    applyPanelLook(No);
    switch (No) {
    case 1:
        // Without INSTA 800 the grouping follows what remains, hygienic first: types 2 and 3 left
        // give hygienic levels, 3 or 4 without 2 gives JOINT, and nothing left keeps the grouping
        // as it is.
        if (!InspectionTypeSelected(1)) {
            if (InspectionTypeSelected(2)) {
                SetGrouping(TSampleSplittingType::ssplHygienicLevels);
                SetStratification(TSampleStratificationType::sstrNone);
            } else if (InspectionTypeSelected(4) || InspectionTypeSelected(3)) {
                SetGrouping(TSampleSplittingType::ssplJOINT);
                SetStratification(TSampleStratificationType::sstrNone);
            }
        }
        inspectionTypeChanged();
        break;
    case 2:
        // JOINT has to be set before the rules run, because their own fallback from hygienic
        // levels tries quality profiles first.
        if (!InspectionTypeSelected(2) && InspectionTypeSelected(3) && !InspectionTypeSelected(1))
            SetGrouping(TSampleSplittingType::ssplJOINT);
        inspectionTypeChanged();
        RefreshCaptions();
        break;
    default: inspectionTypeChanged(); break;
    }
    renewGeneratedName();
}

// Replaces the name when it is blank or one that ComposeSchemeName could have made for the same
// date. A name that was typed, or that carries another date, stays. One time value serves both the
// test and the new name, so the two cannot disagree on the date.
void TFraScheme::renewGeneratedName()
{
    const TDateTime t = CurrentTime();
    if (!edtName->text().trimmed().isEmpty() && !IsGeneratedSchemeName(edtName->text(), t))
        return;
    edtName->setText(ComposeSchemeName(InspectionTypeSelected(1), InspectionTypeSelected(3), InspectionTypeSelected(2),
                                       InspectionTypeSelected(4), t));
}

// The rules run even when plans exist; undoSettings then reloads the stored settings over their
// effect, and Changed is not called.
void TFraScheme::inspectionTypeChanged()
{
    ApplyInspectionTypeRules();
    if (HasSamplingPlans())
        undoSettings();
    else
        Changed(nullptr);
}

// A scheme with plans keeps its settings: the page shows the stored ones again.
void TFraScheme::undoSettings()
{
    LoadSettings();
    const bool wasLoading = m_loading;
    m_loading = true;
    // Puts back the earlier value instead of plain false, so an undo within a running load does
    // not end that load's protection. While the flag is set, boxes changed by the rules do not
    // reach the body of inspectionTypeClick.
    const auto restore = OnScopeExit([this, wasLoading] { m_loading = wasLoading; });
    ApplyInspectionTypeRules();
}

// Brings the dependent settings in line with the ticked types. Unticking a box below emits
// toggled, which can lead back here through inspectionTypeClick; m_rulesRunning makes such an
// inner call skip the rules and just refresh the captions. The order matters: quality 1-5 is
// settled first, then panels 2 and 4, then the grouping, then the influence switches, each step
// reading what the one before left.
void TFraScheme::ApplyInspectionTypeRules()
{
    if (!m_rulesRunning) {
        m_rulesRunning = true;
        const auto done = OnScopeExit([this] { m_rulesRunning = false; });
        const bool insta = InspectionTypeSelected(1);
        rbTypeNormalInsta->setEnabled(insta);
        // The modified radio button counts only together with INSTA 800. It then forces quality
        // 1-5 on and the JOINT grouping, and the lines below lock those choices against change.
        const bool modified = insta && rbTypeModifiedInsta->isChecked();
        if (modified) {
            acQuality1To5->setChecked(true);
            SetGrouping(TSampleSplittingType::ssplJOINT);
        }
        acQuality1To5->setEnabled(insta && !modified);
        Action(QStringLiteral("acGroupingQualityProfiles"))->setEnabled(!modified);
        Action(QStringLiteral("acGroupingJOINT"))->setEnabled(!modified);
        // Must come before the test below: with INSTA 800 unticked the quality input goes off, and
        // panels 2 and 4 are released in the same run.
        if (!insta)
            acQuality1To5->setChecked(false);
        if (acQuality1To5->isChecked()) {
            for (int no : {2, 4}) {
                // Unticking comes before disabling because the look of a disabled panel does not
                // reset the bold header; the panel has to be drawn as unselected while it is still
                // enabled.
                SetInspectionTypeSelected(false, no);
                SetInspectionTypeEnabled(false, no);
            }
        } else {
            SetInspectionTypeEnabled(true, 2);
            SetInspectionTypeEnabled(true, 4);
        }
        QAction *hygienicLevels = Action(QStringLiteral("acGroupingHygienicLevels"));
        if (InspectionTypeSelected(2)) {
            hygienicLevels->setEnabled(true);
        } else {
            hygienicLevels->setEnabled(false);
            // Hygienic levels cannot stay as the grouping without type 2. For example, with types
            // 1 and 2 ticked and this grouping, turning on quality 1-5 unticks type 2 above, and
            // the grouping moves to quality profiles, or to JOINT if that action is the one
            // enabled.
            if (m_grouping == TSampleSplittingType::ssplHygienicLevels) {
                if (Action(QStringLiteral("acGroupingQualityProfiles"))->isEnabled()) {
                    SetGrouping(TSampleSplittingType::ssplQualityProfiles);
                    SetStratification(TSampleStratificationType::sstrNone);
                } else if (Action(QStringLiteral("acGroupingJOINT"))->isEnabled()) {
                    SetGrouping(TSampleSplittingType::ssplJOINT);
                    SetStratification(TSampleStratificationType::sstrNone);
                }
            }
        }
        UpdateInfluenceActions();
    }
    RefreshCaptions();
}

// A switch is available when its type is ticked along with at least one other. With types 1 and 4
// ticked and switch 1 on, unticking 4 leaves a single type, so switch 1 is disabled and cleared
// and the INSTA 800 result counts again.
void TFraScheme::UpdateInfluenceActions()
{
    const bool several = SeveralInspectionTypesSelected();
    for (int no = 1; no <= 4; ++no) {
        QAction *action = influenceSwitch(no);
        const bool enabled = InspectionTypeSelected(no) && several;
        action->setEnabled(enabled);
        // A switch that is on stays on while it is enabled and goes off otherwise; one that is off
        // is never turned on here.
        if (action->isChecked())
            action->setChecked(enabled);
    }
    UpdateInfluenceLabels();
}

// Meant to be asked after a switch has changed, so the count of checked ones includes it. With two
// enabled, the first gives 2 > 1 and is accepted; the second gives 2 > 2, which fails, and
// influenceExecute takes it back.
bool TFraScheme::CanDisableInfluence() const
{
    int enabled = 0, checked = 0;
    for (int no = 1; no <= 4; ++no) {
        enabled += influenceSwitch(no)->isEnabled() ? 1 : 0;
        checked += influenceSwitch(no)->isChecked() ? 1 : 0;
    }
    return enabled >= 2 && enabled > checked;
}

void TFraScheme::influenceExecute(QAction *Switch)
{
    if (!CanDisableInfluence())
        Switch->setChecked(false);
    UpdateInfluenceLabels();
    Changed(nullptr);
}

// The summary text reads as modified when a switch is on or when quality 1-5 is on, even with no
// influence disabled. It is left out while there is no Panel to hold it.
void TFraScheme::UpdateInfluenceLabels()
{
    bool any = acQuality1To5->isChecked();
    for (int no = 1; no <= 4; ++no) {
        lbDisabledInfluence[no - 1]->setVisible(influenceSwitch(no)->isChecked());
        any = any || influenceSwitch(no)->isChecked();
    }
    lbModifiedInput->setVisible(acQuality1To5->isChecked());
    if (DisableInfluenceSel.Panel)
        DisableInfluenceSel.Panel->setText(any ? QStringLiteral(" [Modified]")
                                               : QLatin1Char(' ') + ResourceString("[None]"));
}

void TFraScheme::quality1To5Execute()
{
    // The action has already changed state when triggered arrives, so isChecked is the new state
    // and the question comes up only on turning the input on. Any answer but yes turns it off
    // again, and the rules run either way.
    if (acQuality1To5->isChecked()
        && MessageDlg(ResourceString("Are you sure that you want to use this alternative registration?\r\nThis "
                                     "registration is NOT supported on the mobile device app Tulm.\r\n\r\nDo you want "
                                     "to select this option ?"),
                      TMsgDlgType::mtInformation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo})
               != TModalResult::mrYes)
        acQuality1To5->setChecked(false);
    inspectionTypeChanged();
    RefreshCaptions();
}

// The arguments run INSTA 800, additional requirements, hygienic, NIR, which is panel order 1, 3,
// 2, 4; being plain bools, they would swap without an error. One type gives its long name, several
// give short names in table order, such as "INSTA800, NIR" for 1 and 4, and none leaves just two
// spaces and the date in brackets.
QString TFraScheme::ComposeSchemeName(bool Insta800, bool AddReq, bool Hygienic, bool NIR, TDateTime Date)
{
    struct TName {
        bool Selected;
        const char *Long, *Short;
    };
    const TName types[4] = {{Insta800, "DS/INSTA800", "INSTA800"},
                            {Hygienic, "DS/2451-10 (Hygienic)", "DS/2451-10"},
                            {NIR, "NIR (Risc Point Accessment)", "NIR"},
                            {AddReq, "Additional Requirements", "Add.Req."}};
    const int n = int(Insta800) + int(AddReq) + int(Hygienic) + int(NIR);
    QString text;
    for (const TName &type : types) {
        if (!type.Selected)
            continue;
        if (n == 1) {
            text = ResourceString(type.Long);
        } else {
            if (!text.isEmpty())
                text += QStringLiteral(", ");
            text += ResourceString(type.Short);
        }
    }
    return text + QStringLiteral("  (") + FormatDateTime(QStringLiteral("yyyy/mm/dd"), Date) + QLatin1Char(')');
}

// Tries every selection, since the box has already changed by the time the old name is tested. The
// bits follow the argument order of ComposeSchemeName: flags 9 is 1 + 8, INSTA 800 and NIR. The
// match is exact and untrimmed, as flags 0 gives a name that starts with two spaces, so a single
// edited character makes the name count as typed.
bool TFraScheme::IsGeneratedSchemeName(const QString &Name, TDateTime Date)
{
    for (int flags = 0; flags < 16; ++flags)
        if (Name == ComposeSchemeName(flags & 1, flags & 2, flags & 4, flags & 8, Date))
            return true;
    // The plain title with the date also counts as generated, so the first choice of a type may
    // replace it.
    return Name == ResourceString("Sampling Scheme") + QLatin1Char(' ') + FormatDateTime(QStringLiteral("yyyy/mm/dd"), Date);
}

} // namespace kv::quality
