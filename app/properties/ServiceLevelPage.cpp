/*
 * Drives the service level page: the service profile, the three periods' program codes with their
 * alternates, and one frequency row per object type. An edit in a control reaches its change
 * handler, which passes it to Note; when Note answers Replay, the same handler writes the
 * control's value to the replay level instead. Fill and FillMulti show stored data under busy
 * reason 3, by which the handlers tell shown values from typed ones. FeedPreview goes the other
 * way and hands the shown codes and frequencies to the calculation model, using m_codesShown to
 * decide whether a period's frame or the stored program counts.
 */
#include "app/properties/ServiceLevelPage.h"

#include "app/calc/UCalcRoom.h"
#include "app/components/values/GridBox.h"
#include "app/masterdata/FraPgmCode.h"
#include "app/properties/MultiSelection.h"
#include "app/properties/QualityPage.h"
#include "app/shell/StdFunctions.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/planning/FactorInfos.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ProgramCodes.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/ServiceInfos.h"
#include "domain/users/Users.h"
#include "utilities/EditAlign.h"
#include "platform/rtl/Translate.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>

namespace kv {

using components::TGridBox;

namespace {

// One frequency row: the object names of its box, name edit, difference mark and caption label,
// then the short caption, the full hint and the object type by which profiles are looked up.
struct TKind {
    const char *Box, *Name, *Mark, *Label, *Caption, *Hint;
    TObjectType Type;
};
// The position in this table is the Kind used throughout the page. cbFreqID, edFreqName, seFactor
// and lbFreqOBS share the index, and freqSetters in FeedPreview lists its setters in the same
// order, so a row moved here has to move there as well.
constexpr TKind kKinds[TServiceLevelPage::KindCount] = {
    {"cbFloFreqID", "KeyInfo_Flo_Name", "lbFreqFloorOBS", "lbFreqFloor", KV_TR_NOOP("Flo"), KV_TR_NOOP("Floor"), TObjectType::otFloor},
    {"cbInvFreqID", "KeyInfo_Inv_Name", "lbFreqInventoryOBS", "lbFreqInventory", KV_TR_NOOP("Inv"), KV_TR_NOOP("Inventory"), TObjectType::otInventory},
    {"cbWalFreqID", "KeyInfo_Wal_Name", "lbFreqWallOBS", "lbFreqWall", KV_TR_NOOP("Wal"), KV_TR_NOOP("Wall"), TObjectType::otWall},
    {"cbCeiFreqID", "KeyInfo_Cei_Name", "lbFreqCeilingOBS", "lbFreqCeiling", KV_TR_NOOP("Cei"), KV_TR_NOOP("Ceiling"), TObjectType::otCeiling},
    {"cbSupFreqID", "KeyInfo_Sup_Name", "lbFreqSupplTimeOBS", "lbFreqSupplTime", KV_TR_NOOP("Sup"), KV_TR_NOOP("Suppl. time"), TObjectType::otSuppTime},
    {"cbWinFreqID", "KeyInfo_Win_Name", "lbFreqWindowOBS", "lbFreqWindow", KV_TR_NOOP("Win"), KV_TR_NOOP("Window"), TObjectType::otWindow},
    {"cbOutFreqID", "KeyInfo_Out_Name", "lbFreqOutdoorOBS", "lbFreqOutdoor", KV_TR_NOOP("Out"), KV_TR_NOOP("Outdoor"), TObjectType::otOutdoor},
};
// These three tables are indexed by the zero-based period: index 1 gives ptP2 for the normal code,
// ptAltP2 for the alternate and ptPeriod2 for reading the stored days.
constexpr TPgmType kPgmTypes[3] = {TPgmType::ptP1, TPgmType::ptP2, TPgmType::ptP3};
constexpr TPgmType kAltTypes[3] = {TPgmType::ptAltP1, TPgmType::ptAltP2, TPgmType::ptAltP3};
constexpr TPeriodType kPeriods[3] = {TPeriodType::ptPeriod1, TPeriodType::ptPeriod2, TPeriodType::ptPeriod3};

// Both helpers turn a missing object into an empty text, so a caller that shows a level without a
// profile clears the box rather than having to test for null.
QString idOf(const TBaseObject *Object) { return Object ? Object->GetUserID() : QString(); }
QString textOf(const TBaseObject *Object) { return Object ? Object->GetText() : QString(); }

// Gives the object behind a box's text. An emptied box counts as no choice, whatever its grid
// still has selected, so clearing the text is how a relation gets removed; the callers cast the
// result to the type they need.
TBaseObject *chosen(const components::TCustomGridBox &Box)
{
    return Box.text().isEmpty() ? nullptr : dynamic_cast<TBaseObject *>(Box.GetSelectedObject());
}


// Gives a label the look of a difference mark and hides it. It stays hidden until
// RefreshDifferenceMarks finds a difference to show.
QLabel *mark(QLabel *Label, const QString &Hint)
{
    Label->setText(QStringLiteral("(!)"));
    Label->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    Label->setToolTip(Hint);
    Label->hide();
    return Label;
}

// Reads one program text by zero-based period: Period 1 with Alternate set gives GetAltPgmP2. A
// null program gives an empty text, which lets the Fill methods and the profile defaults clear the
// edits without a test of their own.
QString pgmText(TProgramInfo *Program, int Period, bool Alternate)
{
    if (!Program)
        return QString();
    switch (Period) {
    case 0: return Alternate ? Program->GetAltPgmP1() : Program->GetPgmP1();
    case 1: return Alternate ? Program->GetAltPgmP2() : Program->GetPgmP2();
    default: return Alternate ? Program->GetAltPgmP3() : Program->GetPgmP3();
    }
}

// Counterpart of pgmText for replay. It takes a reference, so the caller must have a program
// record at hand.
void setPgmText(TProgramInfo &Program, int Period, bool Alternate, const QString &Text)
{
    switch (Period) {
    case 0: return Alternate ? Program.SetAltPgmP1(Text) : Program.SetPgmP1(Text);
    case 1: return Alternate ? Program.SetAltPgmP2(Text) : Program.SetPgmP2(Text);
    default: return Alternate ? Program.SetAltPgmP3(Text) : Program.SetPgmP3(Text);
    }
}

} // namespace

// Kind is used as an index without a check and must lie in 0 to KindCount - 1.
TObjectType TServiceLevelPage::KindType(int Kind) { return kKinds[Kind].Type; }

// Takes over the shared controls, makes the rest on Panel and connects the handlers. The shared
// pointers are bound in the initialiser list because the body already places and connects them.
TServiceLevelPage::TServiceLevelPage(IPageHost &Host, IServiceLevelHost &Window, QWidget &Panel, const TShared &Shared,
                                     TQualityPage &Quality)
    : TPagePresenter(Host, Panel), cbServProfID(Shared.cbServProfID), edServProfTxt(Shared.edServProfTxt),
      KeyInfo_Pgm(Shared.KeyInfo_Pgm), KeyInfo_AltPgm(Shared.KeyInfo_AltPgm), FrPgmCode(Shared.FrPgmCode), seFactor(Shared.seFactor),
      m_window(Window),
      m_quality(Quality)
{
    // One row per object type right of the programmes, above the time and cost block: its caption,
    // the frequency profile with its name, the factor and the difference mark.
    for (int k = 0; k < KindCount; ++k) {
        const int top = FreqRowTop(k);
        const TKind &kind = kKinds[k];
        // The short names of the time and cost columns, to fit the panel; the hint gives the whole.
        QLabel *caption = Make<QLabel>(kind.Label, FreqCaptionLeft, top, FreqBoxLeft - FreqCaptionLeft - 2, 18);
        caption->setText(ResourceString(kind.Caption));
        caption->setToolTip(ResourceString(kind.Hint));
        // The window row uses the box and name edit handed in through Shared, while the other rows
        // make their own. From here on both sorts are treated alike, including the change handler
        // and the event filter.
        if (kind.Type == TObjectType::otWindow) {
            cbFreqID[k] = Shared.cbWinFreqID;
            edFreqName[k] = Shared.KeyInfo_Win_Name;
        } else {
            cbFreqID[k] = Make<TGridBox>(kind.Box, FreqBoxLeft, top, FreqBoxWidth, 18);
            edFreqName[k] = Make<QLineEdit>(kind.Name, FreqNameLeft, top, FreqNameWidth, 18);
            edFreqName[k]->setReadOnly(true);
        }
        cbFreqID[k]->setProperty("Tag", k);
        cbFreqID[k]->SetAssociatedEdit(edFreqName[k]);
        cbFreqID[k]->OnEditText = KeyInfoEditText;
        // The box passes itself as Sender. That is how the handlers tell a change made in the
        // control from a call made by replay.
        cbFreqID[k]->OnChange = [this, k] { cbFreqIDChange(k, cbFreqID[size_t(k)]); };
        cbFreqID[k]->installEventFilter(this);
        // The factor page records and shows the factors; here they take their row and the popup.
        seFactor[k]->setGeometry(FreqNameLeft + FreqNameWidth + 2, top, 46, 18);
        seFactor[k]->setContextMenuPolicy(Qt::CustomContextMenu);
        // exec blocks until the menu closes, so m_popupFactor names the clicked factor box just
        // while an action can fire. The "Set Factor To" actions compare against it to find their
        // row.
        connect(seFactor[k], &QWidget::customContextMenuRequested, this, [this, k](const QPoint &At) {
            m_popupFactor = seFactor[size_t(k)];
            pmFactors->exec(seFactor[size_t(k)]->mapToGlobal(At));
            m_popupFactor = nullptr;
        });
        lbFreqOBS[k] = mark(Make<QLabel>(kind.Mark, FreqNameLeft + FreqNameWidth + 48, top, 16, 18),
                            ResourceString("Difference attention !!\nThe frequency differs from the serviceprofile setting."));
    }

    lbServProf = Make<QLabel>("lbServProf", 4, 42, 112, 18);
    lbServProf->setText(ResourceString("Service profile"));

    // The programmes and their alternates, one above the other by the switch.
    lbProgramAlt = Make<QLabel>("lbProgramAlt", 4, 72, 90, 16);
    lbProgramAlt->setText(ResourceString("Program"));
    sbPgm = Make<QToolButton>("sbPgm", 96, 70, 20, 18);
    sbPgm->setText(QStringLiteral("<>"));
    connect(sbPgm, &QToolButton::clicked, this, [this] { sbPgmClick(); });
    // The pages are looked up by name among Panel's children, so they must exist before this
    // constructor runs. The order of the names matters: sbPgmClick takes index 0 as the normal
    // programs and index 1 as the alternates.
    nbPgms = Make<QStackedWidget>("nbPgms", 4, 90, 330, 116);
    for (const char *name : {"pnPgm2", "pnAltPgm2"})
        if (auto *page = Panel.findChild<QWidget *>(QString::fromLatin1(name))) {
            nbPgms->addWidget(page);
            page->move(0, 0);
        }
    lbProgramOBS = mark(Make<QLabel>("lbProgramOBS", 120, 72, 20, 16),
                        ResourceString("Difference attention !!\nThe program differs from the serviceprofile setting."));
    lbQualityProfileOBS = mark(Make<QLabel>("lbQualityProfileOBS", 298, 212, 20, 16),
                               ResourceString("Difference attention !!\nThe quality profile differs from the serviceprofile setting."));
    lbNoticeQualityAndHygienic = Make<QLabel>("lbNoticeQualityAndHygienic", 318, 212, 14, 16);
    lbNoticeQualityAndHygienic->setText(QStringLiteral("!"));
    lbNoticeQualityAndHygienic->hide();

    for (int p = 0; p < 3; ++p) {
        // The length limit and the event filter go to both edits of a period. The filter gives
        // them F3 and the double click, and the normal ones the check on leaving.
        for (QLineEdit *edit : {KeyInfo_Pgm[size_t(p)], KeyInfo_AltPgm[size_t(p)]}) {
            edit->setMaxLength(3);
            edit->installEventFilter(this);
        }
        // textChanged also fires for setText, so these handlers run when the page is filled from a
        // level, too. They rely on the busy reasons, not on the signal, to recognise typing.
        connect(KeyInfo_Pgm[size_t(p)], &QLineEdit::textChanged, this, [this, p] { KeyInfo_PgmChange(p, KeyInfo_Pgm[size_t(p)]); });
        connect(KeyInfo_AltPgm[size_t(p)], &QLineEdit::textChanged, this,
                [this, p] { KeyInfo_AltPgmChange(p, KeyInfo_AltPgm[size_t(p)]); });
        TFrPgmCode *frame = FrPgmCode[size_t(p)];
        frame->OnChange = [this, p] { FrPgmCodeChange(p, FrPgmCode[size_t(p)]); };
        // Focus lands on the three parts and not on the frame around them, so the filter is
        // installed on each part; eventFilter maps a part back to its period.
        for (QWidget *part : {static_cast<QWidget *>(frame->P1), static_cast<QWidget *>(frame->P2), static_cast<QWidget *>(frame->P3)})
            part->installEventFilter(this);
    }

    cbServProfID->SetAssociatedEdit(edServProfTxt);
    cbServProfID->OnEditText = KeyInfoEditText;
    cbServProfID->OnChange = [this] { cbServProfIDChange(cbServProfID); };
    cbServProfID->installEventFilter(this);
    buildFactorMenu();
}

// Builds the popup shared by the factor boxes: set one, set all, and the choice of step. It is
// made once, and the box it applies to is known from m_popupFactor when an action fires.
void TServiceLevelPage::buildFactorMenu()
{
    pmFactors = new QMenu(&m_panel);
    pmFactors->setObjectName(QStringLiteral("pmFactors"));
    QMenu *one = pmFactors->addMenu(ResourceString("Set Factor To"));
    QMenu *all = pmFactors->addMenu(ResourceString("Set All Factors To"));
    // Twenty entries in each submenu, from 200% down to 10%. The lambdas capture percent by value,
    // since the loop variable is gone by the time an action is triggered.
    for (int percent = 200; percent >= 10; percent -= 10) {
        const QString caption = QString::number(percent) + QLatin1Char('%');
        connect(one->addAction(caption), &QAction::triggered, this, [this, percent] {
            for (int k = 0; k < KindCount; ++k)
                if (seFactor[size_t(k)] == m_popupFactor)
                    SetFactorTo(k, percent);
        });
        connect(all->addAction(caption), &QAction::triggered, this, [this, percent] { SetAllFactorsTo(percent); });
    }
    // The action group makes the two steps exclude each other, so checking one unchecks the other.
    auto *steps = new QActionGroup(pmFactors);
    QAction *byOne = pmFactors->addAction(ResourceString("Increase/decrease with 1"));
    QAction *byTen = pmFactors->addAction(ResourceString("Increase/decrease with 10"));
    for (QAction *a : {byOne, byTen}) {
        a->setCheckable(true);
        steps->addAction(a);
    }
    connect(byOne, &QAction::triggered, this, [this] { SetFactorIncrement(1); });
    connect(byTen, &QAction::triggered, this, [this] { SetFactorIncrement(10); });
    // The check mark is set anew at each opening from the first factor's step, which stands for
    // the others because SetFactorIncrement gives them the same one. setChecked does not emit
    // triggered, so showing the menu changes no step.
    connect(pmFactors, &QMenu::aboutToShow, this, [this, byOne, byTen] {
        (seFactor[0]->singleStep() == 1 ? byOne : byTen)->setChecked(true);
    });
}

// ---- service profile --------------------------------------------------------------------------

void TServiceLevelPage::cbServProfIDEnter()
{
    // The list is filled when the box is entered, so it follows the basis set of that moment.
    // Without a basis set the old entries are dropped, unless the list is open just then and the
    // user would see it emptied.
    TBasisSet *set = m_host.CurrentBasisSet();
    TBusy busy(m_host, 3);
    if (set)
        TStdFunctions::FillGridBox(*cbServProfID, set->GetServiceProfileList());
    else if (!cbServProfID->DroppedDown())
        cbServProfID->Items().Clear();
}

// Records the chosen profile or, on replay, relates the level to it; null removes the relation.
// With the user's setting on, a profile picked in the box also fills in its frequencies, quality
// profile and programs.
void TServiceLevelPage::cbServProfIDChange(QObject *Sender)
{
    auto *profile = dynamic_cast<TServiceProfile *>(chosen(*cbServProfID));
    const bool follow = TUserList::GetTemporaryBehaviours().SetDataOnLevelFromServiceProfile;
    if (Note(Sender, true, [this](QObject *S) { cbServProfIDChange(S); }) == TStep::Replay)
        m_host.ReplayLevel()->SetNewServiceProfileRelation(profile);
    // The defaults follow only a change made in the box itself outside busy reason 3. Without that
    // test, showing a level through Fill would overwrite its own frequencies and programs with
    // those of its profile.
    if (!m_host.IsBusy(3) && Sender == cbServProfID && follow)
        ShowServiceProfileDefaults(profile);
}

// Copies the profile's settings into the controls as if the user had typed them. Without a profile
// nothing is touched, so emptying the profile box keeps the values the level already has.
void TServiceLevelPage::ShowServiceProfileDefaults(TServiceProfile *Profile)
{
    if (!Profile)
        return;
    // No busy reason: every control filled records its own change.
    for (int k = 0; k < KindCount; ++k) {
        // The list must be loaded before the text is set, because UpdateItemIndexFromText looks
        // the identification up among the box's items. A type without a frequency profile clears
        // its box and name.
        cbFreqIDEnter(k);
        TFreqProfile *freq = Profile->GetFreqProfile(kKinds[k].Type);
        cbFreqID[size_t(k)]->setText(idOf(freq));
        cbFreqID[size_t(k)]->UpdateItemIndexFromText();
        edFreqName[size_t(k)]->setText(textOf(freq));
    }
    // Unlike the frequencies, the quality profile is left as it stands when the service profile
    // names none.
    if (TQualityProfile *quality = Profile->GetQualityProfile(); quality && !quality->GetUserID().isEmpty()) {
        m_quality.cbQualProfIDEnter();
        m_quality.cbQualProfID->setText(quality->GetUserID());
        m_quality.cbQualProfID->UpdateItemIndexFromText();
        m_quality.edQualProfTxt->setText(quality->GetText());
    }
    TProgramInfo *program = Profile->GetProgramInfo();
    for (int p = 0; p < 3; ++p) {
        // The code text goes in before the frame's values. Its change handler may load the frame
        // from the program code found under that text, and the service profile's own days and
        // thorough values must win over those.
        KeyInfo_Pgm[size_t(p)]->setText(pgmText(program, p, false));
        if (program) {
            TFrPgmCode &frame = *FrPgmCode[size_t(p)];
            frame.SetDays(program->GetDays(kPeriods[p]));
            frame.SetFloorThorough(program->GetThoFlo(kPeriods[p]));
            frame.SetInventoryThorough(program->GetThoInv(kPeriods[p]));
            // Called directly so that the three values are recorded together, after the last of
            // them is in place.
            FrPgmCodeChange(p, &frame);
        }
        KeyInfo_AltPgm[size_t(p)]->setText(pgmText(program, p, true));
    }
}

// ---- program codes ----------------------------------------------------------------------------

std::optional<int> TServiceLevelPage::periodDays(int Period) const
{
    // Gives the days of the customer's period, or nothing when there is no customer or no real
    // period profile; an OID of -1 counts as none. Whether there is a value does not depend on
    // Period, which ValidateProgramCodes relies on.
    TCustomer *customer = m_host.CurrentCustomer();
    TPeriodProfile *profile = customer ? customer->GetPeriodProfile() : nullptr;
    if (!profile || profile->GetOID() == -1)
        return std::nullopt;
    // Periods count from 0 on this page and from 1 in the profile, so Period 0 asks for
    // GetPeriodDaysN(1).
    return int(profile->GetPeriodDaysN(Period + 1));
}

void TServiceLevelPage::cbServProfIDDblClick()
{
    // A null result from the picker means no choice, and the level keeps its profile.
    TServiceProfile *picked = m_window.PickServiceProfile(m_host.CurrentBasisSet());
    if (!picked)
        return;
    // The list is loaded first so that Choose can find the picked profile in it. When Choose
    // returns false, the change handler is called by hand, so that the pick is handled all the
    // same.
    cbServProfIDEnter();
    if (!Choose(*cbServProfID, picked))
        cbServProfIDChange(cbServProfID);
    edServProfTxt->setText(picked->GetText());
}

// Handles a changed program code: updates the frames' day limits, loads the frame from a known
// code, colours the text, then records it. On replay the text is written whether or not the code
// is known.
void TServiceLevelPage::KeyInfo_PgmChange(int Period, QObject *Sender)
{
    if (m_window.SynchronizationActive())
        return;
    // The limits are set before a code's values go into the frame. The clamp keeps the number
    // within a byte: 365 days become 253, where the bare cast would wrap round to 109. Without a
    // period profile the frames keep the limit they have.
    for (int p = 0; p < 3; ++p)
        if (const std::optional<int> days = periodDays(p))
            FrPgmCode[size_t(p)]->SetPeriodDays(std::uint8_t(std::clamp(*days, 0, 253)));
    QLineEdit *edit = KeyInfo_Pgm[size_t(Period)];
    TProgramCodeList *codes = m_window.ProgramCodes();
    TProgramCode *code = codes && !edit->text().isEmpty() ? codes->FindPgmCode(edit->text(), kPgmTypes[Period]) : nullptr;
    const bool found = code != nullptr;
    // Typed by the user (not replayed, not shown): the frame takes the code's values and records them.
    if (code && Sender == edit && !m_host.IsBusy(3)) {
        FrPgmCode[size_t(Period)]->SetProgramCode(code);
        FrPgmCodeChange(Period, FrPgmCode[size_t(Period)]);
    }
    // A text that matches no code turns red, but an empty one does not, since having no program is
    // a valid entry. The normal colour is taken from the default palette, which undoes an earlier
    // red.
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, found || edit->text().isEmpty() ? QPalette().color(QPalette::Text) : QColor(255, 0, 0));
    edit->setPalette(palette);
    if (Note(Sender, true, [this, Period](QObject *S) { KeyInfo_PgmChange(Period, S); }) == TStep::Replay)
        setPgmText(*m_host.ReplayLevel()->GetProgramInfo(), Period, false, edit->text());
}

// Clears an unknown code when the edit loses focus. While typing, a half-entered code may be
// unknown and is merely red, so the rejection waits until here. A missing code list counts as
// unknown as well.
void TServiceLevelPage::KeyInfo_PgmExit(int Period)
{
    QLineEdit *edit = KeyInfo_Pgm[size_t(Period)];
    if (m_host.GetEditState() == 0 || edit->text().isEmpty())
        return;
    TProgramCodeList *codes = m_window.ProgramCodes();
    if (codes && codes->FindPgmCode(edit->text(), kPgmTypes[Period]))
        return;
    m_window.ShowStatusMessage(ResourceString("Error in ProgramInfo!!!!"));
    // Clearing fires textChanged, so KeyInfo_PgmChange runs with an empty text and takes back the
    // red colour.
    edit->clear();
}

// The alternate counterpart of KeyInfo_PgmChange. It checks and colours the code but leaves the
// frame alone, as the frame's days and thorough values belong to the normal program.
void TServiceLevelPage::KeyInfo_AltPgmChange(int Period, QObject *Sender)
{
    QLineEdit *edit = KeyInfo_AltPgm[size_t(Period)];
    // Codes are upper case: a lower-case letter typed is replaced, which runs this handler again.
    if (const QString upper = edit->text().toUpper(); upper != edit->text()) {
        // setText moves the cursor to the end, so the position is put back; otherwise a letter
        // typed in the middle would send the next one to the end. Typing b between A and C gives
        // ABC with the cursor still after B.
        const int cursor = edit->cursorPosition();
        edit->setText(upper);
        edit->setCursorPosition(cursor);
        return;
    }
    if (Sender == edit && !m_host.IsBusy(3) && !m_host.IsBusy(0)) {
        // Red as long as no program code of the edit's type has exactly this identification.
        TProgramCodeList *codes = m_window.ProgramCodes();
        const bool found = codes && codes->FindPgmCode(edit->text(), kAltTypes[Period]);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Text, found ? QPalette().color(QPalette::Text) : QColor(255, 0, 0));
        edit->setPalette(palette);
    }
    if (Note(Sender, false, [this, Period](QObject *S) { KeyInfo_AltPgmChange(Period, S); }) == TStep::Replay)
        setPgmText(*m_host.ReplayLevel()->GetProgramInfo(), Period, true, KeyInfo_AltPgm[size_t(Period)]->text());
}

// Finds the period and the sort of code by comparing Edit with the six program edits, and asks the
// window for a code of that type. An empty optional leaves the text alone; an edit that is none of
// the six is ignored.
void TServiceLevelPage::KeyInfo_PgmDblClick(QLineEdit *Edit, bool Picker)
{
    for (int p = 0; p < 3; ++p)
        for (const bool alternate : {false, true})
            if ((alternate ? KeyInfo_AltPgm : KeyInfo_Pgm)[size_t(p)] == Edit) {
                // The picked code goes in by setText, so it takes the same way through the change
                // handler as a typed one.
                if (const std::optional<QString> id = m_window.PickProgramCode((alternate ? kAltTypes : kPgmTypes)[p], Picker))
                    Edit->setText(*id);
                return;
            }
}

// Sets the period's real limit when the user enters the frame, because Fill and FillMulti show
// stored codes with a limit of 31 days.
void TServiceLevelPage::FrPgmCodeEnter(int Period)
{
    if (const std::optional<int> days = periodDays(Period))
        FrPgmCode[size_t(Period)]->SetPeriodDays(std::uint8_t(std::clamp(*days, 0, 253)));
}

void TServiceLevelPage::FrPgmCodeChange(int Period, QObject *Sender)
{
    // Before recording, which previews at once.
    if (!m_host.IsBusy(0) && !m_host.IsBusy(3) && !m_host.ReplayControl())
        m_codesShown[size_t(Period)] = true;
    if (Note(Sender, true, [this, Period](QObject *S) { FrPgmCodeChange(Period, S); }) != TStep::Replay)
        return;
    const TFrPgmCode &frame = *FrPgmCode[size_t(Period)];
    // Asked again for each value: the first write can turn a shared empty record into the level's own.
    using TSetter = void (TProgramInfo::*)(std::int8_t);
    // Row is the period and column the part, in the order of values below: Period 1 with part 2
    // calls SetP2ThoInv.
    static constexpr TSetter setters[3][3] = {{&TProgramInfo::SetP1Days, &TProgramInfo::SetP1ThoFlo, &TProgramInfo::SetP1ThoInv},
                                              {&TProgramInfo::SetP2Days, &TProgramInfo::SetP2ThoFlo, &TProgramInfo::SetP2ThoInv},
                                              {&TProgramInfo::SetP3Days, &TProgramInfo::SetP3ThoFlo, &TProgramInfo::SetP3ThoInv}};
    const std::int8_t values[3] = {frame.GetDays(), frame.GetFloorThorough(), frame.GetInventoryThorough()};
    for (int part = 0; part < 3; ++part)
        (m_host.ReplayLevel()->GetProgramInfo()->*setters[Period][part])(values[part]);
}

// Tells whether the codes fit their periods, stopping at the first frame that fails. Without a
// customer or period profile there is nothing to check against, and the answer is true.
bool TServiceLevelPage::ValidateProgramCodes()
{
    // Asking for period 0 is enough to make the dereference in the loop valid, since periodDays
    // depends on the customer's profile and not on the period number.
    if (!m_host.CurrentCustomer() || !periodDays(0))
        return true;
    for (int p = 0; p < 3; ++p) {
        TFrPgmCode &frame = *FrPgmCode[size_t(p)];
        if (!frame.isEnabled())
            continue;
        if (!frame.CheckDaysInPeriod(std::uint8_t(std::clamp(*periodDays(p), 0, 253))))
            return false;
    }
    return true;
}

void TServiceLevelPage::sbPgmClick()
{
    // normal is the state before the click, so the page and the caption are both set to the
    // opposite: from index 0 the stack goes to 1 and the caption to "Alt. program".
    const bool normal = nbPgms->currentIndex() == 0;
    nbPgms->setCurrentIndex(normal ? 1 : 0);
    lbProgramAlt->setText(normal ? ResourceString("Alt. program") : ResourceString("Program"));
}

// ---- frequencies and factors ------------------------------------------------------------------

TBaseObject *TServiceLevelPage::objectSet(int Kind) const
{
    TBasisSet *set = m_host.CurrentBasisSet();
    return set ? set->ObjectSet(kKinds[Kind].Type) : nullptr;
}

// Loads the row's frequency profiles into its box. Besides focus, the code that shows texts calls
// it, as does FeedPreview, since an identification can be resolved only once the items are there.
// Busy reason 3 covers the filling, so it does not pass for an edit.
void TServiceLevelPage::cbFreqIDEnter(int Kind)
{
    auto *set = dynamic_cast<TObjectBaseSet *>(objectSet(Kind));
    TGridBox &box = *cbFreqID[size_t(Kind)];
    TBusy busy(m_host, 3);
    if (set)
        TStdFunctions::FillGridBox(box, set->GetFreqProfileList());
    else if (!box.DroppedDown())
        box.Items().Clear();
}

// Records the row's frequency or, on replay, writes it to the level's service information under
// the row's object type. An empty box writes null and so removes the profile.
void TServiceLevelPage::cbFreqIDChange(int Kind, QObject *Sender)
{
    if (Note(Sender, true, [this, Kind](QObject *S) { cbFreqIDChange(Kind, S); }) == TStep::Replay)
        m_host.ReplayLevel()->GetServiceInfo()->SetFreqProfile(kKinds[Kind].Type,
                                                               dynamic_cast<TFreqProfile *>(chosen(*cbFreqID[size_t(Kind)])));
}

void TServiceLevelPage::cbFreqIDDblClick(int Kind)
{
    TGridBox &box = *cbFreqID[size_t(Kind)];
    TBaseObject *set = objectSet(Kind);
    // Without an object set there is no profile to choose from, so the box is emptied instead of
    // opening the dialog.
    if (!set) {
        box.clear();
        return;
    }
    // The dialog has three outcomes: false leaves the box alone, true with a null profile empties
    // it, and true with a profile selects that one.
    TBaseObject *picked = nullptr;
    if (!m_window.ChooseFrequencyProfile(set, box.text(), picked))
        return;
    cbFreqIDEnter(Kind);
    if (!picked)
        box.clear();
    else if (!Choose(box, picked))
        cbFreqIDChange(Kind, &box);
}

// Setting a spin box to the value it holds emits nothing. With 100 shown and 100 chosen, the value
// goes to 99 and back, so the factor's change handling runs. 99 is none of the menu's percentages,
// which are multiples of ten.
void TServiceLevelPage::SetFactorTo(int Kind, int Percent)
{
    // Through 99, so that the edit changes even when it shows Percent already.
    seFactor[size_t(Kind)]->setValue(99);
    seFactor[size_t(Kind)]->setValue(Percent);
}

void TServiceLevelPage::SetAllFactorsTo(int Percent)
{
    // Two passes rather than SetFactorTo for each row: by the time the first box reaches Percent,
    // the others have left their old values.
    for (QSpinBox *factor : seFactor)
        factor->setValue(99);
    for (QSpinBox *factor : seFactor)
        factor->setValue(Percent);
}

void TServiceLevelPage::SetFactorIncrement(int Step)
{
    for (QSpinBox *factor : seFactor)
        factor->setSingleStep(Step);
}

// ---- marks and showing ------------------------------------------------------------------------

void TServiceLevelPage::RefreshDifferenceMarks(TLevel *Level)
{
    TServiceInfo *service = Level ? Level->GetServiceInfo() : nullptr;
    TServiceProfile *profile = service ? service->GetServiceProfile() : nullptr;
    // An OID of -1 marks a placeholder that counts as no profile. With nothing to compare against,
    // the marks are hidden rather than showing each setting as different.
    if (!profile || profile->GetOID() == -1) {
        lbProgramOBS->hide();
        lbQualityProfileOBS->hide();
        for (QLabel *m : lbFreqOBS)
            m->hide();
    } else {
        // Level is not null in this branch, because the profile was reached through it.
        TProgramInfo *own = Level->GetProgramInfo(), *theirs = profile->GetProgramInfo();
        lbProgramOBS->setVisible(own && theirs && !own->Compare(*theirs, false));
        lbQualityProfileOBS->setVisible(service->QualityProfileID() != profile->QualityProfileID());
        for (int k = 0; k < KindCount; ++k)
            lbFreqOBS[size_t(k)]->setVisible(service->FreqProfileID(kKinds[k].Type) != profile->FreqProfileID(kKinds[k].Type));
    }
    // The notice about quality and hygiene does not depend on the service profile, so it is worked
    // out even when the marks above were hidden. It needs a hygienic room type.
    if (!Level || !Level->GetHygienicRoomType()) {
        lbNoticeQualityAndHygienic->hide();
        return;
    }
    switch (Level->GetQualityHygenicConnectionError()) {
    case TQualityHygenicConnectionErrorType::qhcError:
        lbNoticeQualityAndHygienic->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
        lbNoticeQualityAndHygienic->setToolTip(ResourceString("According to the DSF 2451 standard description, the quality profile\n"
                                                              "is to low for the current selected hygenic roomtypes hygenic level."));
        lbNoticeQualityAndHygienic->show();
        break;
    case TQualityHygenicConnectionErrorType::qhcNotice:
        lbNoticeQualityAndHygienic->setStyleSheet(QStringLiteral("color: yellow; font-weight: bold"));
        lbNoticeQualityAndHygienic->setToolTip(ResourceString("According to the DSF 2451 standard description, the selected hygenic roomtype\n"
                                                              "are better merged with another quality profile."));
        lbNoticeQualityAndHygienic->show();
        break;
    default: lbNoticeQualityAndHygienic->hide();
    }
}

// Hides the marks when no level is shown, including the hygienic mark, which the quality page owns
// and RefreshDifferenceMarks does not touch.
void TServiceLevelPage::HideInfoLabels()
{
    lbProgramOBS->hide();
    lbQualityProfileOBS->hide();
    for (QLabel *m : lbFreqOBS)
        m->hide();
    m_quality.lbHygienicRoomTypeOBS->hide();
    lbNoticeQualityAndHygienic->hide();
}

// Shows one level, or empties the controls for null. Busy reason 3 is held throughout, so the
// service profile handler does not pull in defaults and the program handler does not load a code's
// values over the stored ones.
void TServiceLevelPage::Fill(TLevel *Level)
{
    TBusy busy(m_host, 3);
    TServiceInfo *service = Level ? Level->GetServiceInfo() : nullptr;
    TServiceProfile *profile = service ? service->GetServiceProfile() : nullptr;
    cbServProfID->setText(profile && profile->GetOID() != -1 ? profile->GetUserID() : QString());
    cbServProfID->UpdateItemIndexFromText();
    edServProfTxt->setText(profile && profile->GetOID() != -1 ? profile->GetText() : QString());
    for (int k = 0; k < KindCount; ++k) {
        TFreqProfile *freq = service ? service->GetFreqProfile(kKinds[k].Type) : nullptr;
        cbFreqID[size_t(k)]->setText(idOf(freq));
        cbFreqID[size_t(k)]->UpdateItemIndexFromText();
        edFreqName[size_t(k)]->setText(textOf(freq));
    }
    TProgramInfo *program = Level ? Level->GetProgramInfo() : nullptr;
    for (int p = 0; p < 3; ++p) {
        // The edits come before the frame, as their change handler sets the frames' day limits
        // from the customer's period.
        KeyInfo_Pgm[size_t(p)]->setText(pgmText(program, p, false));
        KeyInfo_AltPgm[size_t(p)]->setText(pgmText(program, p, true));
        // Shown as stored (a frame holds at most a month of days): the period's limit comes when
        // the frame is entered or checked.
        FrPgmCode[size_t(p)]->SetPeriodDays(31);
        // The frame gets the values stored in the program record, which may differ from those of
        // the program code shown beside it.
        if (program)
            FrPgmCode[size_t(p)]->SetCodes(program->GetDays(kPeriods[p]), program->GetThoFlo(kPeriods[p]), program->GetThoInv(kPeriods[p]));
        else
            FrPgmCode[size_t(p)]->Clear();
    }
    if (Level)
        RefreshDifferenceMarks(Level);
    else
        HideInfoLabels();
    // The frames now mirror the level, so FeedPreview may read them directly.
    m_codesShown.fill(true);
}

// Shows what several levels have in common. Levels must hold at least one entry and no nulls:
// combining begins from kCombineTextStart, which the first level's text replaces. Two levels with
// the same code show that code; two with different ones show the differs marker.
void TServiceLevelPage::FillMulti(const std::vector<TLevel *> &Levels)
{
    TBusy busy(m_host, 3);
    const auto serviceOf = [](TLevel *L) { return L->GetServiceInfo(); };
    QString profileID = kCombineTextStart, profileText = kCombineTextStart;
    for (TLevel *level : Levels) {
        TServiceInfo *service = serviceOf(level);
        TServiceProfile *profile = service ? service->GetServiceProfile() : nullptr;
        // A placeholder profile is combined as an empty text, so a level without a profile and one
        // with a profile count as differing.
        const bool real = profile && profile->GetOID() != -1;
        CombineText(real ? profile->GetUserID() : QString(), profileID);
        CombineText(real ? profile->GetText() : QString(), profileText);
    }
    cbServProfID->setText(profileID);
    cbServProfID->UpdateItemIndexFromText();
    edServProfTxt->setText(profileText);
    for (int p = 0; p < 3; ++p) {
        QString pgm = kCombineTextStart, alt = kCombineTextStart;
        for (TLevel *level : Levels) {
            CombineText(pgmText(level->GetProgramInfo(), p, false), pgm);
            CombineText(pgmText(level->GetProgramInfo(), p, true), alt);
        }
        KeyInfo_Pgm[size_t(p)]->setText(pgm);
        KeyInfo_AltPgm[size_t(p)]->setText(alt);
        FrPgmCode[size_t(p)]->SetPeriodDays(31);
    }
    for (int k = 0; k < KindCount; ++k) {
        cbFreqIDEnter(k);
        QString id = kCombineTextStart, text = kCombineTextStart;
        for (TLevel *level : Levels) {
            TServiceInfo *service = serviceOf(level);
            TFreqProfile *freq = service ? service->GetFreqProfile(kKinds[k].Type) : nullptr;
            CombineText(idOf(freq), id);
            CombineText(textOf(freq), text);
        }
        cbFreqID[size_t(k)]->setText(id);
        cbFreqID[size_t(k)]->UpdateItemIndexFromText();
        edFreqName[size_t(k)]->setText(text);
    }
    // The frames were not filled with the levels' codes, so FeedPreview must not read them. Each
    // period's flag comes back when the user edits its frame.
    m_codesShown.fill(false);
}

// Puts the page's codes and frequencies into the preview model. Values the page cannot show, such
// as those behind a differs marker, are taken from Current instead.
void TServiceLevelPage::FeedPreview(calc::TCalcRoom &Preview, TLevel *Current)
{
    const bool adding = m_host.IsAddingLevel();
    // A level being added has no stored values to fall back on, so both the program and the
    // service information are treated as absent and the controls alone count.
    TProgramInfo *program = Current && !adding ? Current->GetProgramInfo() : nullptr;
    using TSetter = void (calc::TCalcModel::*)(std::int8_t);
    static constexpr TSetter setters[3][3] = {
        {&calc::TCalcModel::SetP1Days, &calc::TCalcModel::SetP1ThoFlo, &calc::TCalcModel::SetP1ThoInv},
        {&calc::TCalcModel::SetP2Days, &calc::TCalcModel::SetP2ThoFlo, &calc::TCalcModel::SetP2ThoInv},
        {&calc::TCalcModel::SetP3Days, &calc::TCalcModel::SetP3ThoFlo, &calc::TCalcModel::SetP3ThoInv}};
    for (int p = 0; p < 3; ++p) {
        std::array<std::int8_t, 3> codes{};
        // The period's codes come from the frame if it is valid to read or a level is being added,
        // otherwise from the stored program. With neither, the preview keeps the codes it has.
        if (m_codesShown[size_t(p)] || adding) {
            const TFrPgmCode &frame = *FrPgmCode[size_t(p)];
            codes = {frame.GetDays(), frame.GetFloorThorough(), frame.GetInventoryThorough()};
        } else if (program) {
            codes = {program->GetDays(kPeriods[p]), program->GetThoFlo(kPeriods[p]), program->GetThoInv(kPeriods[p])};
        } else {
            continue;
        }
        for (int part = 0; part < 3; ++part)
            (Preview.*setters[p][part])(codes[size_t(part)]);
    }
    using TFreqSetter = void (calc::TCalcModel::*)(TFreqProfile *);
    // Must list the setters in the order of kKinds. A swap would compile and feed, for example,
    // the wall frequency to the ceiling.
    static constexpr TFreqSetter freqSetters[KindCount] = {
        &calc::TCalcModel::SetFloFreqID, &calc::TCalcModel::SetInvFreqID, &calc::TCalcModel::SetWalFreqID,
        &calc::TCalcModel::SetCeiFreqID, &calc::TCalcModel::SetSupFreqID, &calc::TCalcModel::SetWinFreqID,
        &calc::TCalcModel::SetOutFreqID};
    TServiceInfo *service = Current && !adding ? Current->GetServiceInfo() : nullptr;
    for (int k = 0; k < KindCount; ++k) {
        TFreqProfile *stored = service ? service->GetFreqProfile(kKinds[k].Type) : nullptr;
        TGridBox &box = *cbFreqID[size_t(k)];
        TFreqProfile *shown = nullptr;
        // The differs marker is no identification and would match no profile, so Current's stored
        // frequency is used. An empty box leaves shown null, and that null is passed on, clearing
        // the preview's frequency.
        if (box.text() == kDifferingText) {
            shown = stored;
        } else if (!box.text().isEmpty()) {
            // Entering the row loads the list, so that the shown identification can be resolved
            // even if the box never had focus.
            cbFreqIDEnter(k);
            shown = dynamic_cast<TFreqProfile *>(box.GetSelectedObject());
            // A profile outside the set's list (or without a list) is still the level's own.
            if ((!shown || shown->GetUserID() != box.text()) && stored && stored->GetUserID() == box.text())
                shown = stored;
        }
        (Preview.*freqSetters[k])(shown);
    }
}

// Gathers focus, F3 and double clicks of the watched controls. It returns false except for F3 in a
// program edit, so the controls still handle these events themselves.
bool TServiceLevelPage::eventFilter(QObject *Watched, QEvent *Event)
{
    const auto kindOf = [this](QObject *W) {
        for (int k = 0; k < KindCount; ++k)
            if (cbFreqID[size_t(k)] == W)
                return k;
        return -1;
    };
    // Looks at the normal program edits alone, so the check on leaving does not apply to the
    // alternates: an unknown alternate code stays, in red.
    const auto periodOf = [this](QObject *W) {
        for (int p = 0; p < 3; ++p)
            if (KeyInfo_Pgm[size_t(p)] == W)
                return p;
        return -1;
    };
    const auto frameOf = [this](QObject *W) {
        for (int p = 0; p < 3; ++p)
            for (QObject *part : {static_cast<QObject *>(FrPgmCode[size_t(p)]->P1), static_cast<QObject *>(FrPgmCode[size_t(p)]->P2),
                                  static_cast<QObject *>(FrPgmCode[size_t(p)]->P3)})
                if (part == W)
                    return p;
        return -1;
    };
    const auto programEdit = [this](QObject *W) -> QLineEdit * {
        for (int p = 0; p < 3; ++p)
            for (QLineEdit *edit : {KeyInfo_Pgm[size_t(p)], KeyInfo_AltPgm[size_t(p)]})
                if (edit == W)
                    return edit;
        return nullptr;
    };
    if (QLineEdit *edit = programEdit(Watched)) {
        // F3 is taken on key press and consumed, while a double click is passed on to the edit
        // after the picker closes.
        const bool f3 = Event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(Event)->key() == Qt::Key_F3;
        if (f3 || Event->type() == QEvent::MouseButtonDblClick) {
            KeyInfo_PgmDblClick(edit, true);
            return f3;
        }
    }
    // Stands apart from the chain below because a frame's parts are neither the profile box nor
    // frequency boxes; the event goes on through that chain without matching.
    if (Event->type() == QEvent::FocusIn && frameOf(Watched) >= 0)
        FrPgmCodeEnter(frameOf(Watched));
    if (Event->type() == QEvent::FocusIn) {
        if (Watched == cbServProfID)
            cbServProfIDEnter();
        else if (const int k = kindOf(Watched); k >= 0)
            cbFreqIDEnter(k);
    } else if (Event->type() == QEvent::FocusOut) {
        if (const int p = periodOf(Watched); p >= 0)
            KeyInfo_PgmExit(p);
    } else if (Event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(Event)->key() == Qt::Key_F3) {
        // F3 in a frequency box does what its double click does.
        if (const int k = kindOf(Watched); k >= 0)
            cbFreqIDDblClick(k);
    } else if (Event->type() == QEvent::MouseButtonDblClick) {
        if (Watched == cbServProfID)
            cbServProfIDDblClick();
        else if (const int k = kindOf(Watched); k >= 0)
            cbFreqIDDblClick(k);
    }
    return false;
}

} // namespace kv
