// The property pages following the tree selection: the refresh with its guards, the fillers of
// one level and of several levels, the pages' lock, and the context of the selected customer.
#include "app/properties/PropertyPages.h"

#include "app/properties/DepartmentsPage.h"

#include "app/properties/BasisModelPage.h"
#include "app/properties/ServiceLevelPage.h"

#include "app/components/values/GridBox.h"
#include "app/properties/AddressPage.h"
#include "app/properties/AreaPage.h"
#include "app/properties/ContactPage.h"
#include "app/properties/DepartmentPage.h"
#include "app/properties/FactorPage.h"
#include "app/properties/KeyInfoPage.h"
#include "app/properties/MultiSelection.h"
#include "app/properties/NotesPage.h"
#include "app/properties/QualityPage.h"
#include "app/properties/WindowCleaningPage.h"
#include "app/properties/PersonnelPage.h"
#include "app/shell/DMTimeFormats.h"
#include "app/shell/Messages.h"
#include "app/shell/StdFunctions.h"
#include "app/shell/mainwindow/MainForm.h"
#include "domain/helpers/ProgramSwitches.h"
#include "domain/levels/Customers.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/Levels.h"
#include "domain/timestandards/Objects.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/planning/TrimInfos.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/typinfo/TypInfo.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeView>

namespace kv {

namespace {

using components::TGridBox;

// The level-data pages, in the order their lock is set.
constexpr const char *kLevelPages[] = {"TabSheet_KeyInfo",        "TabSheet_SecondaryInfo", "TabSheet_FloorAndMethods",
                                       "TabSheet_ServiceProfile", "TabSheet_Quality",       "TabSheet_Other",
                                       "TabSheet_Departments",    "TabSheet_WindowCleaning", "TabSheet_Personnel2",
                                       "TabSheet_Adresses",       "TabSheet_Contacts",      "TabSheet_Notes"};

// Given to the address and contact buttons, both at index 0, when no level is selected.
const QColor kUnusedButton(255, 0, 0);

// A null object reads as an empty string, so callers can pass unset references straight in. In the
// fills of several levels an unset object therefore takes part in the comparison as an empty ID.
QString idOf(TBaseObject *Object) { return Object ? Object->GetUserID() : QString(); }
QString textOf(TBaseObject *Object) { return Object ? Object->GetText() : QString(); }

// Null when the level has no floor relation, when the relation has no object, or when that object
// is not a TBaseObject; callers treat the three cases alike.
TBaseObject *floorOf(TLevel &Level)
{
    TFloorRelation *relation = Level.GetFloorRelation();
    return relation ? dynamic_cast<TBaseObject *>(relation->GetObject()) : nullptr;
}

// Shows Object in the grid box as its one item, selected, so that the preview finds it there.
void showInBox(TGridBox &Box, TBaseObject *Object)
{
    // Emptying the list first keeps it at one item at most. A null Object leaves no item at all
    // and, through idOf, an empty text.
    Box.Clear();
    if (Object)
        Box.SetItemIndex(Box.Items().AddObject(Object->GetUserID(), Object));
    Box.setText(idOf(Object));
}

} // namespace

// ---- the refresh ----------------------------------------------------------------------------------

void TPropertyPages::RefreshLevelProperties(bool WithTimes)
{
    // A failed refresh stops every later one: the pages would show one level while the selection
    // moved on, and an edit would start from its values.
    if (m_form.GetShuttingDown() || m_form.GetBatchRunning() || m_form.IsBusy(6) || m_form.IsBusy(7)
        || m_form.GetEditState() != 0)
        return;
    // Flag 7 is among the guards tested above, so a refresh triggered from within this one returns
    // at once.
    m_form.SetBusyFlag(7);
    // Declared outside the try block, so it runs after the catch handler too: flag 7 is still set
    // while the message box is open, and a refresh arriving meanwhile is turned away.
    const auto running = OnScopeExit([this] { m_form.ClearBusyFlag(7); });
    try {
        m_form.MainTree()->viewport()->update();
        TLevel *level = m_form.GetCurrentLevel();
        if (level) {
            // FillPropertyPages can return without touching any page. Clearing these two here
            // keeps the former level's records from staying on them in that case.
            ClearAddressAndContactPages();
            const int type = int(level->GetLevelType());
            // Levels of types 1 to 4 bring the period definition and the personnel page up to date
            // first; a level of type 5, for example, goes straight on to its cleaning days.
            if (type >= 1 && type <= 4)
                RefreshCustomerPeriodDisplay();
            // Done here and not in the fill, so the room period display follows the selection even
            // when the fill returns early.
            ShowLevelCleaningDays(level);
            FillPropertyPages(WithTimes);
            RefreshNavigationHints();
            m_keyInfo->ShowLevelTypeControls(level->GetLevelType());
            m_form.SetNewLevelType(level->GetLevelType());
            // For a user without write rights the enabled state of the pages is left as it is,
            // here and in the branch without a level.
            if (m_form.UserCanWrite())
                EnableLevelPages(level->LockStateSelfOrParent());
        } else {
            // Without a level the fillers are not run. The type controls are set for ltNone, the
            // cleaning days become 0 and the key information page comes to the front.
            m_form.SetNewLevelType(TLevelType::ltNone);
            ShowLevelCleaningDays(nullptr);
            RefreshCustomerPeriodDisplay();
            m_addresses->SetAddressButtonColor(0, kUnusedButton);
            m_contacts->SetContactButtonColor(0, kUnusedButton);
            m_form.PageControl_Properties()->setCurrentWidget(m_form.Page(QStringLiteral("TabSheet_KeyInfo")));
            m_keyInfo->ShowLevelTypeControls(TLevelType::ltNone);
            m_keyInfo->HideLevelStateIcons();
            if (m_form.UserCanWrite())
                EnableLevelPages(false);
        }
        // While a level is being added, the type of the new level decides which building controls
        // show, not the type of the level selected in the tree.
        m_host->ShowBuildingLevelControls(m_form.IsAddingLevel() ? m_form.GetNewLevelType() : m_form.SelectedLevelType());
        m_contacts->RefreshContactCaptions();
        m_form.SetBrowseModeButtons();
    } catch (const std::exception &e) {
        const QString lf = QStringLiteral("\n\r");
        MessageDlgCaption(ResourceString("Error!"),
                          ResourceString("Error loading data, with message:") + QStringLiteral(" ") + lf
                              + QString::fromUtf8(e.what()) + lf + lf
                              + ResourceString("Contact your product service and restart the program."),
                          TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
        // Flag 6 is set here and not cleared on leaving, unlike flag 7. The first test of this
        // method reads it, which is what keeps later refreshes from running and the box from
        // coming up again.
        m_form.SetBusyFlag(6);
        // Locks regardless of write rights, unlike the two calls in the try block.
        EnableLevelPages(true);
    }
}

// Writes the current selection into the controls, either combined over several levels or from the
// one current level. The times are optional because they need the area page and the recalculation
// views as well.
void TPropertyPages::FillPropertyPages(bool WithTimes)
{
    const bool properties = m_form.PageControl_Data()->currentWidget() == m_form.Page(QStringLiteral("TabSheet_Properties"));
    // Nothing is filled while another data page is in front, unless the drawing is active. A
    // caller can't rely on the pages being current after this call.
    if (m_form.IsBusy(3) || !(properties || m_form.IsDrawingActive()))
        return;
    // Marks the controls as being written by the program for the whole fill, times included. The
    // scope guard clears it on an exception too, which RefreshLevelProperties then catches.
    m_form.SetBusyFlag(3);
    const auto filled = OnScopeExit([this] { m_form.ClearBusyFlag(3); });
    TLevel *level = m_form.GetCurrentLevel();
    TCustomer *customer = m_form.GetCurrentCustomer();
    // Stands before the branch because the icons follow the current level even when several are
    // selected.
    m_keyInfo->RefreshLevelStateIcons(level, customer);
    if (m_form.HasMultipleSelection()) {
        // The selected nodes once, for every combination below.
        const std::vector<TLevel *> levels = m_form.GetSelectedLevels();
        m_keyInfo->FillMulti(levels);
        fillModelMulti(levels);
        m_basisModel->FillMulti();
        m_departments->FillMulti(levels);
        m_factors->FillMulti(levels);
        m_areas->FillFurnishLevelMulti(levels);
        fillFloorMulti(levels);
        // Not combined: the switches and trim boxes show the current level alone. The same holds
        // for the personnel page and for the addresses, contacts and notes after the branch.
        fillOtherPage(level);
        m_serviceLevel->FillMulti(levels);
        m_quality->FillMulti(levels);
        // Several levels' window data are not shown as one; the preview keeps each level's own.
        m_windowCleaning->Fill(nullptr);
        m_personnel->Fill(level);
    } else {
        m_keyInfo->Fill(level);
        m_basisModel->Fill(level);
        fillModel(level);
        // These four pages keep what they showed where the installation switches them off.
        const bool single = !SpecialFeature10();
        // Read once and used twice, because the quality page comes after fillOtherPage, which runs
        // either way.
        if (single) {
            m_departments->Fill(level);
            m_factors->Fill(level);
            m_areas->FillFurnishLevel(level);
            fillFloor(level);
            m_serviceLevel->Fill(level);
        }
        fillOtherPage(level);
        if (single)
            m_quality->Fill(level);
        m_windowCleaning->Fill(level);
        m_personnel->Fill(level);
    }
    m_addresses->ShowLevelAddresses(level);
    m_contacts->ShowLevelContacts(level);
    m_notes->Fill(level);
    // Without times the area page and the level totals keep their former content.
    if (WithTimes) {
        m_areas->Fill(level);
        m_form.Doors().RecalcViews->AddLevelTotalTimes(level, false);
        m_form.Doors().RecalcViews->RefreshDetailsHeader();
    }
}

void TPropertyPages::fillModel(TLevel *Level)
{
    // A model of another class counts as none: the box, its text and the calculation marks are
    // then all set from null.
    auto *model = Level ? dynamic_cast<TBasisModel *>(Level->GetBasisModel()) : nullptr;
    // The controls are found by object name, so renaming one where it is created means changing
    // the name here and in fillModelMulti.
    showInBox(*m_form.findChild<TGridBox *>(QStringLiteral("cbBasisModel")), model);
    auto *text = m_form.findChild<QLineEdit *>(QStringLiteral("edBasisModelText"));
    text->setText(textOf(model));
    m_keyInfo->RefreshCalcMarks(model, Level);
    // The cast gives both list elements the type QLineEdit *, which the initializer list needs in
    // order to deduce one type.
    for (QLineEdit *edit : {static_cast<QLineEdit *>(m_form.findChild<TGridBox *>(QStringLiteral("cbBasisModel"))), text})
        ClearEditMark(*edit);
}

void TPropertyPages::fillModelMulti(const std::vector<TLevel *> &Levels)
{
    // IDs and texts are combined separately. Two models with different IDs but the same text can
    // thus differ in the box and still agree in the text edit.
    QString id = kCombineTextStart, text = kCombineTextStart;
    TBaseObject *common = nullptr;
    for (TLevel *level : Levels) {
        TBaseObject *model = level->GetBasisModel();
        CombineText(idOf(model), id);
        CombineText(textOf(model), text);
        // Ends as the last level's model, which stands for all of them only if the IDs agree. With
        // B1, B1 and B2 it ends as B2, and the test for kDifferingText below discards it.
        common = model;
    }
    auto *box = m_form.findChild<TGridBox *>(QStringLiteral("cbBasisModel"));
    // Must come before ShowEditValue: showInBox writes the object's own ID as text, or an empty
    // one for null, and would overwrite the combined value.
    showInBox(*box, id == kDifferingText ? nullptr : common);
    ShowEditValue(*box, id);
    ShowEditValue(*m_form.findChild<QLineEdit *>(QStringLiteral("edBasisModelText")), text);
}

// The one-level counterpart of fillFloorMulti. A null level, or one without a floor, empties the
// box and the text edit instead of leaving the former floor there.
void TPropertyPages::fillFloor(TLevel *Level)
{
    TBaseObject *floor = Level ? floorOf(*Level) : nullptr;
    auto *box = m_form.findChild<TGridBox *>(QStringLiteral("cbFloor"));
    showInBox(*box, floor);
    auto *text = m_form.findChild<QLineEdit *>(QStringLiteral("edFloorTypeTxt"));
    text->setText(textOf(floor));
    ClearEditMark(*box);
    ClearEditMark(*text);
}

void TPropertyPages::fillFloorMulti(const std::vector<TLevel *> &Levels)
{
    QString id = kCombineTextStart, text = kCombineTextStart;
    TBaseObject *common = nullptr;
    for (TLevel *level : Levels) {
        // As with the models, the last level's floor is kept and goes into the box only when the
        // combined ID is not kDifferingText. With no levels it stays null and the box list is
        // empty.
        common = floorOf(*level);
        CombineText(idOf(common), id);
        CombineText(textOf(common), text);
    }
    auto *box = m_form.findChild<TGridBox *>(QStringLiteral("cbFloor"));
    // Agreement is judged by ID, not by pointer: two floor objects with equal IDs count as the
    // same floor, and the last one becomes the item.
    showInBox(*box, id == kDifferingText ? nullptr : common);
    ShowEditValue(*box, id);
    ShowEditValue(*m_form.findChild<QLineEdit *>(QStringLiteral("edFloorTypeTxt")), text);
}

void TPropertyPages::fillOtherPage(TLevel *Level)
{
    QWidget *page = m_form.Page(QStringLiteral("TabSheet_Other"));
    if (!page || !Level)
        return;
    // The switches name the level property they show; the trim boxes their period and round.
    for (QCheckBox *box : page->findChildren<QCheckBox *>()) {
        // The box names its level property itself, so a new switch needs only this dynamic
        // property and no code here. A box without it, or with a name the class info does not
        // know, keeps its state.
        const QByteArray property = box->property("LevelProperty").toByteArray();
        if (!property.isEmpty())
            if (const TPropInfo *prop = TLevel::StaticClassInfo().FindProperty(QString::fromLatin1(property)))
                box->setChecked(prop->Get(*Level).toBool());
    }
    // Either record may be missing; all 24 boxes of its kind are then unchecked, so no round of
    // the former level stays ticked.
    TTrimInfo *used = Level->GetUsedTrimRounds();
    TTrimInfo2 *standard = Level->GetDoStdOnTrimRounds();
    for (int p = 1; p <= 3; ++p)
        for (int r = 1; r <= 8; ++r) {
            // Period 2, round 5 gives cbUsedTrimRoundP2R5. A box that does not exist is skipped,
            // so a layout may leave some out.
            if (auto *box = m_form.findChild<QAbstractButton *>(QStringLiteral("cbUsedTrimRoundP%1R%2").arg(p).arg(r)))
                box->setChecked(used && used->GetRound(p, r));
            if (auto *box = m_form.findChild<QAbstractButton *>(QStringLiteral("cbDoStdOnTrimRoundP%1R%2").arg(p).arg(r)))
                box->setChecked(standard && standard->GetRound(p, r));
        }
    // The captions come from the customer, not from the level. Without a customer or a period
    // profile they fall back to a numbered text such as "Period 2" in the user's language.
    TCustomer *customer = m_form.GetCurrentCustomer();
    TPeriodProfile *profile = customer ? customer->GetPeriodProfile() : nullptr;
    for (int p = 1; p <= 3; ++p)
        if (auto *box = m_form.findChild<QCheckBox *>(QStringLiteral("cboxInclDailyFreqInPeriod%1").arg(p)))
            box->setText(profile ? profile->GetPeriodNameN(p) : ResourceString("Period %1").arg(p));
}

// ---- the pages' state ---------------------------------------------------------------------------

void TPropertyPages::EnableLevelPages(bool Locked, const QString &Hint)
{
    for (const char *name : kLevelPages)
        if (QWidget *page = m_form.Page(QString::fromLatin1(name))) {
            // Qt disables the children along with the page. Enabling it again does not enable a
            // child that was disabled on its own.
            page->setEnabled(!Locked);
            // An empty hint leaves the present tooltip in place; the calls from the refresh pass
            // none and so do not remove an earlier one.
            if (!Hint.isEmpty())
                page->setToolTip(Hint);
        }
}

void TPropertyPages::ClearAddressAndContactPages()
{
    m_form.ClearPropertyPage(m_form.Page(QStringLiteral("TabSheet_Adresses")));
    m_form.ClearPropertyPage(m_form.Page(QStringLiteral("TabSheet_Contacts")));
}

void TPropertyPages::RefreshNavigationHints()
{
    const auto hint = [this](const char *Name, const QString &Text) {
        if (QWidget *button = m_form.findChild<QWidget *>(QString::fromLatin1(Name)))
            button->setToolTip(Text);
    };
    // Without a current level these two buttons keep their last hints; the hint for the child
    // level below is renewed in either case.
    if (TLevel *level = m_form.GetCurrentLevel()) {
        const QString name = TStdFunctions::GetLevelTypeName(level->GetLevelType());
        hint("sbNextGroup", ResourceString("Next %1").arg(name));
        hint("sbPrevGroup", ResourceString("Previous %1").arg(name));
    }
    const TMainForm::TNode *node = TLevelTreeModel::NodeOf(m_form.MainTree()->currentIndex());
    // Looks for the node remembered one step deeper than the current one: at depth 2 it asks for
    // depth 3. Without a current node or a remembered one the button gets the plain hint.
    const TMainForm::TNode *next = node ? m_form.GetRememberedNode(TLevelTreeModel::Depth(node) + 1) : nullptr;
    hint("sbChildOrPrevSel", next ? ResourceString("Next level    [SHIFT+] Previous selected next level item  (%1)").arg(next->Text)
                                  : ResourceString("Next level"));
}

// ---- the customer's context -------------------------------------------------------------------

void TPropertyPages::LoadCustomerContext(TCustomer *Customer)
{
    // Null changes nothing: the department tree, period definition and personnel stay those of the
    // former customer.
    if (!Customer)
        return;
    Customer->LoadAllDepartmentList();
    m_departmentsPage->FillTree();
    m_form.Doors().RecalcViews->ReadTrimRoundButtons();
    passPeriodDefinition(*Customer);
    m_form.ReloadPersonnelPage();
    // Asked last, so the message comes up when the customer's context has already been loaded.
    // Both conditions must hold.
    if (m_form.CustomerSetupIncomplete() && m_form.GetWarningResponse() == 3)
        TMessages::KeyFigureConnectionsMissing();
}

// The smaller counterpart of LoadCustomerContext for a changed selection: it neither loads
// departments nor warns. The trim-round buttons are read even without a customer.
void TPropertyPages::RefreshCustomerPeriodDisplay()
{
    m_form.Doors().RecalcViews->ReadTrimRoundButtons();
    if (TCustomer *customer = m_form.GetCurrentCustomer()) {
        passPeriodDefinition(*customer);
        m_form.ReloadPersonnelPage();
    }
}

// Both customer paths pass their periods through here, so the time formats get the same set of
// values from either. Without the formats object it does nothing.
void TPropertyPages::passPeriodDefinition(TCustomer &Customer)
{
    if (TDMTimeFormats *formats = DMTimeFormats())
        formats->SetPeriodDefinition(Customer.GetPeriodProfile(), Customer.GetCalendarData(), Customer.GetRoundsPerYearPeriodic1(),
                                     Customer.GetRoundsPerYearPeriodic2(), Customer.GetRoundsPerYearSpring(), 2);
}

// Null, or a level without program info, sets all three periods to 0. Writing them every time
// keeps the days of the former level from lingering in the display.
void TPropertyPages::ShowLevelCleaningDays(TLevel *Level)
{
    TDMTimeFormats *formats = DMTimeFormats();
    if (!formats)
        return;
    TProgramInfo *program = Level ? Level->GetProgramInfo() : nullptr;
    const auto days = [program](TPeriodType Period) { return program ? program->GetDays(Period) : std::int8_t(0); };
    formats->ShowPeriodRoom.SetPeriod1CleaningDays(days(TPeriodType::ptPeriod1));
    formats->ShowPeriodRoom.SetPeriod2CleaningDays(days(TPeriodType::ptPeriod2));
    formats->ShowPeriodRoom.SetPeriod3CleaningDays(days(TPeriodType::ptPeriod3));
}

} // namespace kv
