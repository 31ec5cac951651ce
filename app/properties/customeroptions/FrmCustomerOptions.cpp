/*
 * Builds and runs a modal, multi-page settings dialog for one customer, with a tree to pick the
 * page and a model object, m_model, that holds the values being edited. The build functions create
 * the controls, the show functions copy the model into them, and readControls copies them back
 * just before the model stores. SetCustomer and LoadOptions fill the model and then redraw through
 * showPages, where -1 stands for the whole set of pages. Many controls also react while the user
 * works, so m_filling and copies of model data keep programmatic changes from being taken for user
 * input. Calendar and period figures are shared between pages, and showCalculationData refreshes
 * them in one go.
 */
#include "app/properties/customeroptions/FrmCustomerOptions.h"
#include "app/properties/customeroptions/FrmCustomerOptionsWidgets.h"

#include "app/components/grid/XLCells.h"
#include "app/components/grid/XLGrid.h"
#include "app/components/grid/XLPaint.h"
#include "app/components/grid/XLView.h"
#include "app/components/values/GridBox.h"
#include "app/components/values/NumEdit.h"
#include "app/shell/Messages.h"
#include "app/shell/StdFunctions.h"
#include "app/shell/bases/UserRights.h"
#include "domain/core/PDInterface.h"
#include "domain/levels/Customers.h"
#include "domain/timestandards/CalendarProfiles.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "platform/rtl/Translate.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QDoubleValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <limits>

namespace kv {

using customeroptions::TCustomerCostGroups;
using customeroptions::TCustomerOptionsModel;
using customeroptions::WorkTypeCount;
using customeroptions::detail::named;
using customeroptions::detail::toggle;

namespace {

// Null until Register is called. The pointer is stored as given and is not deleted here, so the
// registered object has to outlive its use.
ICustomerOptionsWindows *registeredWindows = nullptr;

// Indexed by page number. The order must match pageNames and the list of built pages in the
// constructor, or a tree node would open the wrong page.
const TOptionNode nodes[customeroptions::PageCount] = {
    {KV_TR_NOOP("General options"), "", "Xxxx.........", -1},
    {KV_TR_NOOP("Connections"), "", "Xxxx.........", -1},
    {KV_TR_NOOP("Workspeed and Pers. %-supp."), "", "Xxxx.........", -1},
    {KV_TR_NOOP("Costs"), "", "Xxxx.........", -1},
    {KV_TR_NOOP("Calculation - Production"), "", "Xxxx.........", -1},
    {KV_TR_NOOP("Calculation - Other"), "", "Xxxx.........", -1},
    {KV_TR_NOOP("Trim"), "", "Xxxx.........", -1},
    {KV_TR_NOOP("Trim - CAD graphics"), "", "Xxxx.........", -1},
    {KV_TR_NOOP("Plan types"), "", "Xxxx.........", -1},
    {KV_TR_NOOP("Frequency texts"), "", "Xxxx.........", -1},
    {KV_TR_NOOP("Contact Types"), "", "Xxxx.........", -1},
    {KV_TR_NOOP("ISO codes"), "", "Xxxx.........", -1},
    {KV_TR_NOOP("CAD - Gridtype headers"), "", "Xxxx.........", -1},
};
// Object names for the pages, in the same order as nodes. The constructor assigns them by index.
const char *const pageNames[customeroptions::PageCount] = {
    "tsGeneralOptions", "tsConnections", "tsWorkSpeedAndPersSupp", "tsCosts", "tsCalculationProduction",
    "tsCalculationOther", "tsTrim", "tsTrimCADGraphics", "tsPlanTypes", "tsFrequencyTexts", "tsContactTypes",
    "tsProgramSymbols", "tsPatternTypeHeaders"};

// Per work type: label, edit names, include box, factor buttons, formula text.
struct TWorkTypeRow {
    // Incl is null for a work type that has no include box. Such a row is always part of the
    // calculation, and code that uses cbIncl has to test for null.
    const char *Label, *Speed, *Supp, *Incl, *Factor1, *Factor2, *Formula;
};
// The row index is the work type index in the model's WorkSpeed, PersonalSupp, Include,
// SpeedFactor and SuppFactor arrays. Moving a row here would attach its controls to another type's
// values.
const TWorkTypeRow workTypeRows[WorkTypeCount] = {
    {KV_TR_NOOP("Cleaning"), "neWSCleaning", "nePSCleaning", nullptr, "sbCleaningTimeFactor1", "sbCleaningTimeFactor2", KV_TR_NOOP("( Cleaning Time /")},
    {KV_TR_NOOP("Technical"), "neWSTechnical", "nePSTechnical", "cbInclTechnicalTime", "sbTechnicalTimeFactor1", "sbTechnicalTimeFactor2", KV_TR_NOOP("( Technical Time /")},
    {KV_TR_NOOP("Service"), "neWSService", "nePSService", "cbInclServiceTime", "sbServiceTimeFactor1", "sbServiceTimeFactor2", KV_TR_NOOP("( Service Time /")},
    {KV_TR_NOOP("Window cleaning"), "neWSWindowCleaning", "nePSWindowCleaning", "cbInclWindowCleaning", "sbWindowCleaningFactor1", "sbWindowCleaningFactor2", KV_TR_NOOP("( Window clean. /")},
    {KV_TR_NOOP("Outdoor work"), "neWSOutdoorWork", "nePSOutdoorWork", "cbInclOutdoorWork", "sbOutdoorWorkFactor1", "sbOutdoorWorkFactor2", KV_TR_NOOP("( Outdoor work /")},
    {KV_TR_NOOP("Machine"), "neWSMachine", "nePSMachine", "cbInclMachine", "sbMachineFactor1", "sbMachineFactor2", KV_TR_NOOP("( Machine /")},
    {KV_TR_NOOP("Inspection_Cleaning"), "neWSInspection", "nePSInspection", "cbInclInspection", "sbInspectionFactor1", "sbInspectionFactor2", KV_TR_NOOP("( Inspection /")},
    {KV_TR_NOOP("Quality inspec."), "neWSQualityInspection", "nePSQualityInspection", "cbInclQualityInspection", "sbQualityInspectionFactor1", "sbQualityInspectionFactor2", KV_TR_NOOP("( Quality inspec. /")},
    {KV_TR_NOOP("Other work, t.1"), "neWSOtherWorkType1", "nePSOtherWorkType1", "cbInclOtherWork1", "sbOtherWork1Factor1", "sbOtherWork1Factor2", KV_TR_NOOP("( Other work, t.1 /")},
    {KV_TR_NOOP("Other work, t.2"), "neWSOtherWorkType2", "nePSOtherWorkType2", "cbInclOtherWork2", "sbOtherWork2Factor1", "sbOtherWork2Factor2", KV_TR_NOOP("( Other work, t.2 /")},
    {KV_TR_NOOP("Other work, t.3"), "neWSOtherWorkType3", "nePSOtherWorkType3", "cbInclOtherWork3", "sbOtherWork3Factor1", "sbOtherWork3Factor2", KV_TR_NOOP("( Other work, t.3 /")},
};
// Column titles of the cost grid. Entry c is written to sheet column c + 1, because column 0 holds
// the work type titles.
const char *const objectTitles[TCustomerCostGroups::ColumnCount] = {KV_TR_NOOP("Floor"), KV_TR_NOOP("Inv."), KV_TR_NOOP("Wall"), KV_TR_NOOP("Cei."), KV_TR_NOOP("Win."), KV_TR_NOOP("Out."), KV_TR_NOOP("Supp.")};
// Row titles of the cost grid, with entry r in sheet row r + 1. They are a separate list from
// workTypeRows and some texts differ, such as "Inspection" against "Inspection_Cleaning".
const char *const workTitles[TCustomerCostGroups::RowCount] = {
    KV_TR_NOOP("Cleaning"), KV_TR_NOOP("Technical"), KV_TR_NOOP("Service"), KV_TR_NOOP("Window cleaning"), KV_TR_NOOP("Outdoor work"), KV_TR_NOOP("Machine"), KV_TR_NOOP("Inspection"),
    KV_TR_NOOP("Quality inspection"), KV_TR_NOOP("Other work, type 1"), KV_TR_NOOP("Other work, type 2"), KV_TR_NOOP("Other work, type 3")};
// Starting captions of the cost period buttons. The first three are replaced by the names from the
// period profile as soon as showCalculationData runs; the last three stay.
const char *const costPeriodCaptions[6] = {KV_TR_NOOP("Period 1"), KV_TR_NOOP("Period 2"), KV_TR_NOOP("Period 3"), KV_TR_NOOP("Periodic 1"), KV_TR_NOOP("Periodic 2"), KV_TR_NOOP("Spring Cleaning")};

// A field the user can select and copy from but not type in. It is used for names that the code
// looks up from an ID.
QLineEdit *readOnlyEdit(QWidget *Parent, const char *Name)
{
    auto *e = named(new QLineEdit(Parent), Name);
    e->setReadOnly(true);
    return e;
}

// Uses the colour from the active user's settings, and red when there is no active user or the
// user has no settings.
QColor userErrorColor()
{
    TUser *user = TUserList::GetActiveUser();
    const TColor color = user && user->GetSettings() ? TColor(user->GetSettings()->GetColorError()) : clRed;
    // The palette is passed along because the stored value is a TColor, which has to be turned
    // into a Qt colour.
    return ToQColor(color, QApplication::palette());
}

// Works on a copy of the widget's palette and changes just the text role, so its other colours
// stay as they are.
void setTextColor(QWidget *Widget, const QColor &Color)
{
    QPalette pal = Widget->palette();
    pal.setColor(QPalette::Text, Color);
    Widget->setPalette(pal);
}

} // namespace

// A later call replaces the earlier registration, and passing null removes it.
void ICustomerOptionsWindows::Register(ICustomerOptionsWindows *Windows) { registeredWindows = Windows; }
ICustomerOptionsWindows *ICustomerOptionsWindows::Registered() { return registeredWindows; }

// The page tree, page stack and start page handling come from the base class, which gets the nodes
// and a pair of model functions for reading and writing the start page. The constructor adds the
// pages, the description area and the buttons, and ends without a customer.
TCustomerOptionsNewForm::TCustomerOptionsNewForm(QWidget *Owner)
    : TOptionTreeDialog(QStringLiteral("CustomerOptionsNewForm"), nodes,
                        {&TCustomerOptionsModel::StartPage, &TCustomerOptionsModel::SetStartPage}, Owner,
                        TTreeLook::FlatNodeTips)
{
    setWindowTitle(ResourceString("Customer Options"));
    setModal(true);
    // The model is marked as loading for as long as the controls are being created. The flag is
    // cleared at the end, before the first SetCustomer call.
    m_model.SetLoading(true);
    m_model.CollectCustomers();
    // Held in a replaceable function, so the folder dialog can be swapped without touching
    // ChooseFolder. A replacement must keep the contract that an empty string means the user
    // cancelled.
    BrowseFolder = [](QWidget *Parent, const QString &Caption, const QString &Start) {
        return QFileDialog::getExistingDirectory(Parent, Caption, Start, QFileDialog::ShowDirsOnly);
    };

    auto *layout = new QVBoxLayout(this);
    auto *body = new QHBoxLayout;
    named(treeviewOptions, "treeviewOptions");
    named(PageControl, "PageControl");
    // A braced list is evaluated from left to right, so the pages are built in page number order.
    // They must exist before the first show call, since showCalculationData writes to controls on
    // the connections, costs and trim pages together.
    const std::array<QWidget *, customeroptions::PageCount> built = {
        buildGeneralPage(), buildConnectionsPage(), buildWorkSpeedPage(), buildCostsPage(), buildProductionPage(),
        buildRoundsPage(), buildTrimPage(), buildTrimGraphicsPage(), buildPlanTypesPage(), buildFrequencyTextsPage(),
        buildContactNamesPage(), buildISONamesPage(), buildHeadersPage()};
    // The index in the page stack becomes the page number used by LoadOptions, showPages and the
    // tree.
    for (int i = 0; i < customeroptions::PageCount; ++i) {
        QWidget *page = built[size_t(i)];
        page->setObjectName(QLatin1String(pageNames[i]));
        PageControl->addWidget(page);
    }
    treeviewOptions->setMinimumWidth(190);
    treeviewOptions->setMaximumWidth(230);
    body->addWidget(treeviewOptions);
    body->addWidget(PageControl, 1);
    layout->addLayout(body, 1);

    auto *bottom = new QHBoxLayout;
    auto *description = new QVBoxLayout;
    auto *head = new QHBoxLayout;
    head->addWidget(new QLabel(ResourceString("Description"), this));
    // Shown when the model is in default mode, where BlinkTimer makes it blink by switching its
    // enabled state.
    lblDefaultSettings = named(new QLabel(ResourceString("DEFAULT SETTINGS"), this), "lblDefaultSettings");
    QFont bold = lblDefaultSettings->font();
    bold.setBold(true);
    lblDefaultSettings->setFont(bold);
    lblDefaultSettings->setVisible(false);
    head->addWidget(lblDefaultSettings);
    head->addStretch(1);
    description->addLayout(head);
    memoDescription = named(new QPlainTextEdit(this), "memoDescription");
    memoDescription->setReadOnly(true);
    memoDescription->setMaximumHeight(60);
    description->addWidget(memoDescription);
    bottom->addLayout(description, 1);
    bitbtnDefault = named(new QPushButton(ResourceString("Default"), this), "bitbtnDefault");
    bitbtnDefault->setToolTip(ResourceString("Reload default values for this option-sheet."));
    bitbtnOK = named(new QPushButton(ResourceString("Save"), this), "bitbtnOK");
    bitbtnCancel = named(new QPushButton(ResourceString("Cancelx"), this), "bitbtnCancel");
    // Push buttons in a QDialog are auto-default unless told otherwise, so pressing Enter in an
    // edit could trigger Save or open the defaults menu.
    bitbtnOK->setAutoDefault(false);
    bitbtnDefault->setAutoDefault(false);
    bottom->addWidget(bitbtnDefault);
    bottom->addWidget(bitbtnOK);
    bottom->addWidget(bitbtnCancel);
    layout->addLayout(bottom);

    pmnuDefault = named(new QMenu(this), "pmnuDefault");
    // The position in this list is the number DefaultMenuItem receives: 0 for the current page, 1
    // for the whole set of pages, 2 for another customer's settings. Both places must change
    // together.
    const char *const defaultItems[] = {KV_TR_NOOP("Defaults for this page"), KV_TR_NOOP("Defaults to all pages"), KV_TR_NOOP("Other customers settings")};
    for (int i = 0; i < 3; ++i)
        connect(pmnuDefault->addAction(ResourceString(defaultItems[i])), &QAction::triggered, this, [this, i] { DefaultMenuItem(i); });
    // popup returns at once and the chosen action is delivered through its triggered signal.
    connect(bitbtnDefault, &QPushButton::clicked, this, [this] { pmnuDefault->popup(QCursor::pos()); });
    connect(bitbtnOK, &QPushButton::clicked, this, [this] { SaveClick(); });
    connect(bitbtnCancel, &QPushButton::clicked, this, &QDialog::reject);

    BlinkTimer = named(new QTimer(this), "BlinkTimer");
    // Length of the first phase, in milliseconds. The timer is not started here; SetCustomer
    // starts it in default mode and stops it otherwise.
    BlinkTimer->setInterval(1400);
    connect(BlinkTimer, &QTimer::timeout, this, [this] { BlinkTick(); });

    m_model.SetLoading(false);
    // Puts the label, the timer and the buttons into their state for no customer. With null the
    // pages are not drawn, so the controls keep the contents they were built with.
    SetCustomer(nullptr);
}

TCustomerOptionsNewForm::~TCustomerOptionsNewForm() = default;

// --- Frame ------------------------------------------------------------------------------------------

void TCustomerOptionsNewForm::SetCustomer(TCustomer *Customer)
{
    // The model must have the new customer first, because DefaultMode, CanSave and CanLoadDefaults
    // below are asked for that customer.
    m_model.SetCustomer(Customer);
    const bool defaultMode = m_model.DefaultMode();
    lblDefaultSettings->setVisible(defaultMode);
    // The label may have been left disabled by the last blink. Enabling it makes the next blink
    // start from the normal look.
    lblDefaultSettings->setEnabled(true);
    if (defaultMode)
        BlinkTimer->start(1400);
    else
        BlinkTimer->stop();
    // Both buttons follow the model. SaveClick asks CanSave again, so saving does not depend on
    // the button state alone.
    bitbtnOK->setEnabled(m_model.CanSave());
    bitbtnDefault->setEnabled(m_model.CanLoadDefaults());
    if (Customer)
        showPages(-1);
}

// If there is no default customer, or the object is of another class, the cast gives null and the
// dialog goes into its state without a customer.
void TCustomerOptionsNewForm::ShowDefaultCustomer()
{
    SetCustomer(dynamic_cast<TCustomer *>(TPDList::GetInstance()->GetDefaultCustomer()));
}

// Takes another customer's values into the model for one page, or for the whole set with -1, and
// redraws what was replaced. A null source or a page number outside -1 to PageCount - 1 is
// ignored. Writing to the current customer is a separate step, done by StoreOptions.
void TCustomerOptionsNewForm::LoadOptions(TCustomer *Source, int Page)
{
    if (!Source || Page < -1 || Page >= customeroptions::PageCount)
        return;
    m_model.LoadOptions(Source, Page);
    showPages(Page);
}

// Redraws one page, or the whole set with -1. A page's show function can reach further than its
// own page: showConnections also renews the period captions on the costs and trim pages through
// showCalculationData.
void TCustomerOptionsNewForm::showPages(int Page)
{
    const bool all = Page == -1;
    if (all || Page == customeroptions::opGeneralOptions)
        showGeneral();
    if (all || Page == customeroptions::opConnections)
        showConnections();
    if (all || Page == customeroptions::opWorkSpeedAndPersSupp)
        showWorkSpeeds();
    if (all || Page == customeroptions::opCosts) {
        // The grid is painted from the groups in the model, and the loop below then fills the
        // cost, relation and lock controls of each group.
        PaintCostGrid();
        for (int n = 0; n < TCustomerCostGroups::GroupCount; ++n)
            showCostGroup(n);
        // Periods count from 1 and buttons from 0, so period 4 checks button 3, "Periodic 1".
        // Checking a button in the exclusive group releases the previous one. setChecked does not
        // emit idClicked, so CostPeriodClick is not run from here.
        const int period = TCustomerOptionsModel::CostPeriod();
        for (int p = 0; p < 6; ++p)
            spCostPeriod[size_t(p)]->setChecked(p + 1 == period);
    }
    if (all || Page == customeroptions::opCalculationProduction)
        showProduction();
    if (all || Page == customeroptions::opCalculationOther)
        showRounds();
    if (all || Page == customeroptions::opTrim)
        showTrim();
    if (all || Page == customeroptions::opTrimCADGraphics)
        showTrimGraphics();
    if (all || Page == customeroptions::opPlanTypes)
        showPlanTypes();
    if (all || Page == customeroptions::opFrequencyTexts)
        showFrequencyTexts();
    if (all || Page == customeroptions::opContactTypes)
        showContactNames();
    if (all || Page == customeroptions::opProgramSymbols)
        showISONames();
    if (all || Page == customeroptions::opPatternTypeHeaders)
        showHeaders();
}

// Each time the dialog is shown, the figures that depend on calendar and period profiles are
// worked out again and the remembered start page is selected. The base class handles the event
// first.
void TCustomerOptionsNewForm::showEvent(QShowEvent *Event)
{
    TOptionTreeDialog::showEvent(Event);
    showCalculationData();
    showFrequencyLetters();
    SelectPage(TCustomerOptionsModel::StartPage());
}

void TCustomerOptionsNewForm::BlinkTick()
{
    // Disabled for 600 ms, enabled for 1400 ms.
    const bool enable = !lblDefaultSettings->isEnabled();
    // The enabled state doubles as the memory of which phase the blinking is in, so no extra field
    // is needed.
    lblDefaultSettings->setEnabled(enable);
    // Changing the interval of a running timer restarts it with the new length. That lets one
    // timer produce two phases of different length.
    BlinkTimer->setInterval(enable ? 1400 : 600);
}

// Replaces the text in the description area. An empty hint clears it.
void TCustomerOptionsNewForm::ApplicationHint(const QString &Hint) { memoDescription->setPlainText(Hint); }

// Item is the position in the menu built by the constructor. A missing default customer becomes
// null here, and LoadOptions then returns without changing anything.
void TCustomerOptionsNewForm::DefaultMenuItem(int Item)
{
    auto *defaults = dynamic_cast<TCustomer *>(TPDList::GetInstance()->GetDefaultCustomer());
    if (Item == 0)
        LoadOptions(defaults, CurrentPage());
    else if (Item == 1)
        LoadOptions(defaults, -1);
    else if (Item == 2)
        TMessages::NotImplemented();
}

// Tests first that the model can save, then that the user may write level data. If the right is
// missing, a balloon appears at the Save button and the dialog stays open with the input intact.
// It closes as accepted after storing.
void TCustomerOptionsNewForm::SaveClick()
{
    if (!m_model.CanSave())
        return;
    if (!TUserRights::MayWrite(TRightArea::raLevelData)) {
        TMessages::NotAllowedBalloon(bitbtnOK, false);
        return;
    }
    StoreOptions();
    accept();
}

void TCustomerOptionsNewForm::StoreOptions()
{
    // Most edits live in the controls until this call, so the model would store old values if it
    // were not run first.
    readControls();
    m_model.StoreOptions();
}

// Reports a change to the model by the control's object name. The names given in the build
// functions are therefore part of the program's logic and not just labels. A null sender is
// ignored.
void TCustomerOptionsNewForm::propertyOnChange(QObject *Sender)
{
    if (Sender)
        m_model.NoteChanged(Sender->objectName());
}

// The counterpart of the show functions: copies the state of the controls into the model. Add a
// new option to both sides, or it will be displayed but not saved, or the other way round.
void TCustomerOptionsNewForm::readControls()
{
    auto &g = m_model.General;
    g.Consultant = cbConsultant->currentText();
    g.CurrentStatus = cbCurrentStatus->currentText();
    g.FolderLink = edFolderLink->text();
    g.ImageFolderLink = edImageFolderLink->text();
    g.UseAltLevelNames = chkboxUseAltLevelNames->isChecked();
    g.AltLevel5Name = cbLevel05User->currentText();
    g.AltLevel6Name = cbLevel06User->currentText();
    g.UseUserNoAsPrimary = cbUseUserNoAsPrimary->isChecked();
    g.DisplayModeItem = cbWeekPlanningDisplayMode->currentIndex();
    g.ThoroughTxtItem = cbWeekPlanningThoroughTxt->currentIndex();
    g.SelectedPeriodItem = cbWeekPlanningSelectedPeriod->currentIndex();
    g.GroupingItem = cbDisplayedGroupSorting->currentIndex();
    auto &c = m_model.Connections;
    // The text counts when it matches a row of the list. With free text that selects nothing, an
    // empty ID is stored.
    c.BasisSetID = cbBasisSetID->GetItemIndex() >= 0 ? cbBasisSetID->text() : QString();
    c.CalendarID = seCalendarID->value();
    c.CalendarYear = seCalendarYear->value();
    c.PeriodID = sePeriodID->value();
    auto &p = m_model.Production;
    for (int i = 0; i < WorkTypeCount; ++i) {
        // Clamped again here because an edit that is empty or still has the focus may not have
        // passed its editingFinished handler. Text that is not a number reads as 0 before the
        // clamping.
        p.WorkSpeed[size_t(i)] = TCustomerOptionsModel::ClampSpeed(neWS[size_t(i)]->text().toInt());
        // Parsed with the same locale that showWorkSpeeds formats with, so a decimal comma is
        // understood where the locale uses one.
        p.PersonalSupp[size_t(i)] = TCustomerOptionsModel::ClampSupplement(QLocale().toDouble(nePS[size_t(i)]->text()));
        // A work type without an include box, such as Cleaning, is stored as included.
        p.Include[size_t(i)] = !cbIncl[size_t(i)] || cbIncl[size_t(i)]->isChecked();
        p.SpeedFactor[size_t(i)] = sbFactor1[size_t(i)]->isChecked();
        p.SuppFactor[size_t(i)] = sbFactor2[size_t(i)]->isChecked();
    }
    // Just the figures beside the grid are read here. The assignment of groups to cells is already
    // in the model, since mouse actions change m_model.Costs directly.
    for (int n = 0; n < TCustomerCostGroups::GroupCount; ++n) {
        auto &cost = m_model.Costs.Groups[size_t(n)];
        cost.Cost = neCostType[size_t(n)]->GetValue();
        cost.Locked = sbLockedCost[size_t(n)]->isChecked();
        cost.SalaryID = gbCostRelation[size_t(n)]->text();
    }
    readRoundPages();
    readNamePages();
}

// Receives events of the controls the build functions registered with this filter. The branches
// are not exclusive, and the event goes on to the base class in each case, so the controls keep
// their own behaviour.
bool TCustomerOptionsNewForm::eventFilter(QObject *Watched, QEvent *Event)
{
    const QEvent::Type type = Event->type();
    // Suggestion lists are refreshed when the box gets the focus. fillSuggestions ignores a combo
    // box that has no suggestion source.
    if (type == QEvent::FocusIn)
        if (auto *combo = qobject_cast<QComboBox *>(Watched))
            fillSuggestions(combo);
    if (qobject_cast<TXLView *>(Watched) && (type == QEvent::MouseButtonPress || type == QEvent::MouseMove))
        gridMouse(Watched, Event);
    if (type == QEvent::MouseButtonDblClick) {
        // Goes through the button's click, so a double click does the same lookup and refresh as
        // pressing the button.
        if (Watched == seCalendarID || Watched == seCalendarYear)
            sbCalendar->click();
        else if (Watched == sePeriodID)
            sbPeriod->click();
    }
    if (type == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(Event)->button() == Qt::LeftButton) {
        // The position in stTrimUsed is the round index passed to TrimRoundClick.
        if (const auto round = std::find(stTrimUsed.begin(), stTrimUsed.end(), Watched); round != stTrimUsed.end())
            TrimRoundClick(int(round - stTrimUsed.begin()));
        // A widget takes part by carrying the dynamic property "colorPanel", whose number is
        // handed to ColorClick. Without the property the variant is invalid and nothing happens.
        if (const QVariant panel = Watched->property("colorPanel"); panel.isValid())
            ColorClick(panel.toInt());
    }
    // A colour panel presses its group's button.
    if (type == QEvent::MouseButtonPress && Watched->objectName().startsWith(QLatin1String("pnX"))) {
        // The group number is the rest of the object name: "pnX3" gives 3 and presses sbX[2]. A
        // rest that is not a number gives 0 and fails the range check. click is used instead of
        // setChecked because it emits idClicked, which sets DownGroup.
        const int group = Watched->objectName().mid(3).toInt();
        if (group >= 1 && group <= TCustomerCostGroups::GroupCount)
            sbX[size_t(group - 1)]->click();
    }
    return TOptionTreeDialog::eventFilter(Watched, Event);
}

// --- General options ----------------------------------------------------------------------------------

void TCustomerOptionsNewForm::fillSuggestions(QComboBox *Combo)
{
    // Doubles as the test whether this box was made by suggestingCombo.
    const auto suggestions = m_suggestions.constFind(Combo);
    if (suggestions == m_suggestions.constEnd())
        return;
    // Clearing the box also empties its edit line, so what the user typed is saved here and put
    // back at the end. The blocker keeps the refill from being reported by the box as a change.
    const QString text = Combo->currentText();
    const QSignalBlocker block(Combo);
    Combo->clear();
    Combo->addItems((*suggestions)());
    Combo->setEditText(text);
}

// Makes an editable box whose list is computed when it gets the focus. MaxLength 0 means no limit,
// and Sorted selects alphabetical insertion of typed entries instead of none.
QComboBox *TCustomerOptionsNewForm::suggestingCombo(QWidget *Page, const QString &Name, int MaxLength,
                                                    std::function<QStringList()> Suggestions, bool Sorted)
{
    auto *c = new QComboBox(Page);
    c->setObjectName(Name);
    c->setEditable(true);
    c->setInsertPolicy(Sorted ? QComboBox::InsertAlphabetically : QComboBox::NoInsert);
    if (MaxLength > 0)
        c->lineEdit()->setMaxLength(MaxLength);
    c->installEventFilter(this);
    // textEdited fires for typing but not for setEditText, so filling the page from the model does
    // not count as a change. Choosing from the list arrives through activated on the next line.
    connect(c->lineEdit(), &QLineEdit::textEdited, this, [this, c] { propertyOnChange(c); });
    connect(c, &QComboBox::activated, this, [this, c] { propertyOnChange(c); });
    // Kept per box for fillSuggestions. The function runs at focus time, so the list reflects the
    // model at that moment.
    m_suggestions.insert(c, std::move(Suggestions));
    return c;
}

QWidget *TCustomerOptionsNewForm::buildGeneralPage()
{
    auto *page = new QWidget(this);
    auto *form = new QFormLayout(page);
    // Getter is a pointer to the customer function whose values are offered, which lets the four
    // boxes share one builder.
    const auto suggesting = [this, page](const char *Name, bool Sorted, int MaxLength, QString (TCustomer::*Getter)() const) {
        return suggestingCombo(page, QLatin1String(Name), MaxLength, [this, Getter] { return m_model.Suggestions(Getter); }, Sorted);
    };
    cbConsultant = suggesting("cbConsultant", true, 0, &TCustomer::GetConsultant);
    cbCurrentStatus = suggesting("cbCurrentStatus", true, 0, &TCustomer::GetCurrentStatus);
    form->addRow(ResourceString("Consultant"), cbConsultant);
    form->addRow(ResourceString("Current status"), cbCurrentStatus);
    // Builds an edit with a browse and an open button. The members are passed by reference and
    // assigned first, because the lambdas below copy the pointer when they are connected. Which is
    // 0 for the document folder and 1 for the image folder.
    const auto link = [this, page](QLineEdit *&Edit, QToolButton *&Browse, QToolButton *&Open, const char *EditName,
                                   const char *BrowseName, const char *OpenName, int Which) {
        Edit = named(new QLineEdit(page), EditName);
        Browse = named(new QToolButton(page), BrowseName);
        Browse->setText(QStringLiteral("..."));
        Open = named(new QToolButton(page), OpenName);
        Open->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
        // textChanged also fires for setText, so a folder put in by ChooseFolder is reported as a
        // change.
        connect(Edit, &QLineEdit::textChanged, this, [this, Edit] { propertyOnChange(Edit); });
        connect(Browse, &QToolButton::clicked, this, [this, Which] { ChooseFolder(Which); });
        connect(Open, &QToolButton::clicked, this, [this, Which] { OpenFolderLink(Which); });
        auto *row = new QHBoxLayout;
        row->addWidget(Edit, 1);
        row->addWidget(Browse);
        row->addWidget(Open);
        return row;
    };
    form->addRow(ResourceString("Folder Link"), link(edFolderLink, sbFolderLink, Image1, "edFolderLink", "sbFolderLink", "Image1", 0));
    form->addRow(ResourceString("Image Folder Link"),
                 link(edImageFolderLink, sbImageFolderLink, Image2, "edImageFolderLink", "sbImageFolderLink", "Image2", 1));
    const auto check = [this, page](const char *Name, const char *Caption) {
        auto *c = named(new QCheckBox(ResourceString(Caption), page), Name);
        connect(c, &QCheckBox::toggled, this, [this, c] { propertyOnChange(c); });
        return c;
    };
    form->addRow(new QLabel(ResourceString("Alternative level names"), page));
    chkboxUseAltLevelNames = check("chkboxUseAltLevelNames", KV_TR_NOOP("Use the alternative level names"));
    form->addRow(chkboxUseAltLevelNames);
    cbLevel05User = suggesting("cbLevel05User", false, 30, &TCustomer::GetAltLevel5Name);
    cbLevel06User = suggesting("cbLevel06User", false, 30, &TCustomer::GetAltLevel6Name);
    form->addRow(ResourceString("Customer"), cbLevel05User);
    form->addRow(ResourceString("Customer Part"), cbLevel06User);
    // Uses activated, which fires for a user's choice and not for setCurrentIndex, so showGeneral
    // can select items without reporting changes.
    const auto list = [this, page](const char *Name, const QStringList &Items) {
        auto *c = named(new QComboBox(page), Name);
        c->addItems(Items);
        connect(c, &QComboBox::activated, this, [this, c] { propertyOnChange(c); });
        return c;
    };
    cbDefRoomTexts = list("cbDefRoomTexts", {});
    form->addRow(ResourceString("Default room texts"), cbDefRoomTexts);
    cbUseUserNoAsPrimary = check("cbUseUserNoAsPrimary", KV_TR_NOOP("Use number (door no.) as primary identification (printing)."));
    form->addRow(cbUseUserNoAsPrimary);
    form->addRow(new QLabel(ResourceString("Weekplanning display mode"), page));
    cbWeekPlanningDisplayMode = list("cbWeekPlanningDisplayMode",
                                     {ResourceString("Not shown"), ResourceString("Pictogram"), ResourceString("Symbols"),
                                      ResourceString("Texts, short"), ResourceString("Texts, partly short"), ResourceString("Texts, long")});
    cbWeekPlanningThoroughTxt = list("cbWeekPlanningThoroughTxt",
                                     {ResourceString("Thorough floor"), ResourceString("Thorough inventory"),
                                      ResourceString("Thorough floor and inventory"), ResourceString("Thorough floor or inventory"),
                                      ResourceString("Thorough floor or inventory, devided"), ResourceString("Cleaning days")});
    cbWeekPlanningSelectedPeriod = list("cbWeekPlanningSelectedPeriod", {ResourceString("Active period"), ResourceString("All periods")});
    // Item 0 means no grouping, and the ten types follow: A is item 1 and J is item 10.
    // GroupingItem holds this index.
    QStringList grouping{ResourceString("[Not used]")};
    for (char l = 'A'; l <= 'J'; ++l)
        grouping << ResourceString("Department, Type %1").arg(QLatin1Char(l));
    cbDisplayedGroupSorting = list("cbDisplayedGroupSorting", grouping);
    // Kept out of the form layout and hidden, yet still filled and read, so its index travels
    // between the model and the box like the others.
    cbDisplayedGroupSorting->setVisible(false);
    // currentIndexChanged fires for changes made in code as well, unlike activated. The two
    // dependent boxes therefore follow the display mode however it was changed.
    connect(cbWeekPlanningDisplayMode, &QComboBox::currentIndexChanged, this, [this](int Item) {
        m_model.General.DisplayModeItem = Item;
        cbWeekPlanningThoroughTxt->setEnabled(m_model.General.ThoroughTxtEnabled());
        cbWeekPlanningSelectedPeriod->setEnabled(m_model.General.SelectedPeriodEnabled());
    });
    form->addRow(ResourceString("Show as"), cbWeekPlanningDisplayMode);
    form->addRow(ResourceString("Show text as"), cbWeekPlanningThoroughTxt);
    form->addRow(ResourceString("For period(s)"), cbWeekPlanningSelectedPeriod);
    return page;
}

void TCustomerOptionsNewForm::showGeneral()
{
    // A reference to the live model and not a copy, which matters for the display mode below,
    // where a handler writes to the same structure.
    const auto &g = m_model.General;
    cbConsultant->setEditText(g.Consultant);
    cbCurrentStatus->setEditText(g.CurrentStatus);
    edFolderLink->setText(g.FolderLink);
    edImageFolderLink->setText(g.ImageFolderLink);
    chkboxUseAltLevelNames->setChecked(g.UseAltLevelNames);
    cbLevel05User->setEditText(g.AltLevel5Name);
    cbLevel06User->setEditText(g.AltLevel6Name);
    cbUseUserNoAsPrimary->setChecked(g.UseUserNoAsPrimary);
    cbDefRoomTexts->clear();
    // The list may be missing, and the box then stays empty.
    if (TBaseList *sets = TPDList::GetInstance()->GetDefaultRoomTextsList())
        for (int i = 0; i < sets->GetCount(); ++i)
            cbDefRoomTexts->addItem(sets->GetItem(i)->GetText());
    cbDefRoomTexts->model()->sort(0);
    cbDefRoomTexts->setCurrentIndex(-1); // the customer holds no room-text set yet
    // Copied before the box is touched, because setting the index runs a handler that writes to
    // DisplayModeItem. An index outside the box's items would arrive there as -1, and the copy
    // puts the stored mode back before the enabled states are worked out.
    const int mode = g.DisplayModeItem;
    cbWeekPlanningDisplayMode->setCurrentIndex(mode);
    cbWeekPlanningThoroughTxt->setCurrentIndex(g.ThoroughTxtItem);
    cbWeekPlanningSelectedPeriod->setCurrentIndex(g.SelectedPeriodItem);
    m_model.General.DisplayModeItem = mode;
    // Set here as well, since the handler does not run when the box already shows this mode.
    cbWeekPlanningThoroughTxt->setEnabled(g.ThoroughTxtEnabled());
    cbWeekPlanningSelectedPeriod->setEnabled(g.SelectedPeriodEnabled());
    cbDisplayedGroupSorting->setCurrentIndex(g.GroupingItem);
}

// Link 0 is the document folder, other values the image folder. The result goes into the edit and
// reaches the model later through readControls.
void TCustomerOptionsNewForm::ChooseFolder(int Link)
{
    QLineEdit *edit = Link == 0 ? edFolderLink : edImageFolderLink;
    // DataPath is an optional function; without one an empty path is used. The same path must
    // serve FolderStart and FolderToLink, which turn a link into a start folder and the chosen
    // folder back into a link.
    const QString data = m_model.DataPath ? m_model.DataPath() : QString();
    const QString caption = Link == 0 ? ResourceString("Select a directory for customers documents")
                                      : ResourceString("Select a directory for customers images/pictures");
    const QString chosen = BrowseFolder(this, caption, TCustomerOptionsModel::FolderStart(data, edit->text()));
    // Cancelling the dialog leaves the link as it was.
    if (chosen.isEmpty())
        return;
    edit->setText(TCustomerOptionsModel::FolderToLink(data, chosen));
}

// Opens the folder for the text now in the edit, even if it has not been saved. Without a customer
// nothing happens, because the customer object turns the link into a full path.
void TCustomerOptionsNewForm::OpenFolderLink(int Link)
{
    TCustomer *customer = m_model.Customer();
    if (!customer)
        return;
    const QString data = m_model.DataPath ? m_model.DataPath() : QString();
    // The link comes from the shared database: only the folder opener, which opens nothing but an
    // existing folder.
    const QString folder = Link == 0 ? customer->FolderLinkLong(data, edFolderLink->text())
                                     : customer->ImageFolderLinkLong(data, edImageFolderLink->text());
    StdFunctions().OpenFolder(folder);
}

// --- Connections ----------------------------------------------------------------------------------------

QWidget *TCustomerOptionsNewForm::buildConnectionsPage()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    cbBasisSetID = named(new components::TGridBox(page), "cbBasisSetID");
    cbBasisSetID->SetSelectType(components::TGBSelectType::stRow);
    cbBasisSetID->SetDropDownRows(5);
    BasisSet_Name = readOnlyEdit(page, "BasisSet_Name");
    grid->addWidget(new QLabel(ResourceString("Basis Set conn."), page), 0, 0);
    grid->addWidget(cbBasisSetID, 0, 1);
    grid->addWidget(BasisSet_Name, 0, 2, 1, 3);
    // Runs when the user picks or types a basis set. A known set brings its own calendar, year and
    // period with it; otherwise the name field shows a message and the spins keep their values.
    cbBasisSetID->OnChange = [this] {
        // showConnections fills this box itself. Without this test, displaying a customer would
        // overwrite the customer's own calendar and period with those of the basis set.
        if (m_filling)
            return;
        TBaseObject *set = cbBasisSetID->GetSelectedObject() ? dynamic_cast<TBaseObject *>(cbBasisSetID->GetSelectedObject()) : nullptr;
        if (set && m_model.TakeBasisSet(set->GetUserID())) {
            // Each spin's change handler writes all calendar fields back from the spins: the
            // basis set's figures are read before the first one changes.
            const auto taken = m_model.Connections;
            seCalendarID->setValue(taken.CalendarID);
            seCalendarYear->setValue(taken.CalendarYear);
            sePeriodID->setValue(taken.PeriodID);
            BasisSet_Name->setText(set->GetText());
        } else
            BasisSet_Name->setText(ResourceString("<< The object do not exists! >>"));
        propertyOnChange(cbBasisSetID);
    };
    // Profiles are offered by OID without a limit and the year as stored, so that any stored
    // connection shows and saves unchanged.
    const auto spin = [this, page](const char *Name) {
        auto *s = named(new QSpinBox(page), Name);
        s->setRange(0, std::numeric_limits<int>::max());
        s->installEventFilter(this);
        return s;
    };
    seCalendarID = spin("seCalendarID");
    seCalendarYear = spin("seCalendarYear");
    // Widens the range that the helper gave, so negative years are accepted too.
    seCalendarYear->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    sePeriodID = spin("sePeriodID");
    CalendarInformation = readOnlyEdit(page, "CalendarInformation");
    PeriodName = readOnlyEdit(page, "PeriodName");
    sbCalendar = named(new QToolButton(page), "sbCalendar");
    sbCalendar->setText(QStringLiteral("..."));
    sbPeriod = named(new QToolButton(page), "sbPeriod");
    sbPeriod->setText(QStringLiteral("..."));
    grid->addWidget(new QLabel(ResourceString("Calendar"), page), 1, 0);
    grid->addWidget(new QLabel(ResourceString("ID"), page), 1, 1);
    grid->addWidget(new QLabel(ResourceString("Year"), page), 1, 2);
    grid->addWidget(new QLabel(ResourceString("Information"), page), 1, 3);
    grid->addWidget(seCalendarID, 2, 1);
    grid->addWidget(seCalendarYear, 2, 2);
    grid->addWidget(CalendarInformation, 2, 3);
    grid->addWidget(sbCalendar, 2, 4);
    grid->addWidget(new QLabel(ResourceString("Period definition"), page), 3, 0);
    grid->addWidget(sePeriodID, 3, 1);
    grid->addWidget(PeriodName, 3, 3);
    grid->addWidget(sbPeriod, 3, 4);
    // ID and year are written as a pair, since together they name the calendar data. The name and
    // the derived figures are then looked up again.
    const auto calendarChanged = [this] {
        m_model.Connections.CalendarID = seCalendarID->value();
        m_model.Connections.CalendarYear = seCalendarYear->value();
        CalendarInformation->setText(m_model.CalendarName());
        showCalculationData();
    };
    const auto periodChanged = [this] {
        m_model.Connections.PeriodID = sePeriodID->value();
        PeriodName->setText(m_model.PeriodName());
        showCalculationData();
    };
    connect(seCalendarID, &QSpinBox::valueChanged, this, [this, calendarChanged] { calendarChanged(); propertyOnChange(seCalendarID); });
    connect(seCalendarYear, &QSpinBox::valueChanged, this, [this, calendarChanged] { calendarChanged(); propertyOnChange(seCalendarYear); });
    connect(sePeriodID, &QSpinBox::valueChanged, this, [this, periodChanged] { periodChanged(); propertyOnChange(sePeriodID); });
    // Opens the calendar window at the current profile, or with null if the ID or the list is not
    // found. The refresh afterwards runs even if the ID is unchanged, because the profile itself
    // may have been edited in that window.
    connect(sbCalendar, &QToolButton::clicked, this, [this, calendarChanged] {
        auto *calendar = dynamic_cast<TCalendarProfile *>(
            TPDList::GetInstance()->GetCalendarProfileList() ? TPDList::GetInstance()->GetCalendarProfileList()->GetItemByID(seCalendarID->value()) : nullptr);
        if (Windows)
            Windows->ShowCalendars(this, calendar);
        calendarChanged();
    });
    // Same pattern as for the calendar: look up, open the window if one is available, then refresh
    // in case the profile was changed there.
    connect(sbPeriod, &QToolButton::clicked, this, [this, periodChanged] {
        auto *period = dynamic_cast<TPeriodProfile *>(
            TPDList::GetInstance()->GetPeriodProfileList() ? TPDList::GetInstance()->GetPeriodProfileList()->GetItemByID(sePeriodID->value()) : nullptr);
        if (Windows)
            Windows->ShowPeriods(this, period);
        periodChanged();
    });

    const auto number = [page](const char *Name) { return named(new QLabel(QStringLiteral("0"), page), Name); };
    neWeeks = number("neWeeks");
    neMonths = number("neMonths");
    grid->addWidget(new QLabel(ResourceString("Weeks/year"), page), 4, 0);
    grid->addWidget(neWeeks, 4, 1);
    grid->addWidget(new QLabel(ResourceString("Taken from the calendar"), page), 4, 2);
    grid->addWidget(new QLabel(ResourceString("Months/year"), page), 5, 0);
    grid->addWidget(neMonths, 5, 1);
    grid->addWidget(new QLabel(ResourceString("Taken from the calendar"), page), 5, 2);
    grid->addWidget(new QLabel(ResourceString("Days per. year"), page), 6, 1);
    const char *const headers[3] = {"pnP1_1", "pnP2_1", "pnP3_1"};
    const char *const days[3] = {"neP1DaysPerYear", "neP2DaysPerYear", "neP3DaysPerYear"};
    // Period n + 1 sits in grid row 7 + n. showCalculationData relies on this when it moves the
    // holiday fields next to a period.
    for (int n = 0; n < 3; ++n) {
        pnPeriod[size_t(n)] = named(new QLabel(ResourceString("Period %1").arg(n + 1), page), headers[n]);
        nePeriodDaysPerYear[size_t(n)] = number(days[n]);
        grid->addWidget(pnPeriod[size_t(n)], 7 + n, 0);
        grid->addWidget(nePeriodDaysPerYear[size_t(n)], 7 + n, 1);
    }
    pnHolidays = named(new QLabel(ResourceString("Holidays"), page), "pnHolidays");
    lblHolidays = named(new QLabel(ResourceString("of this"), page), "lblHolidays");
    neHolidays = number("neHolidays");
    grid->addWidget(pnHolidays, 7, 2);
    grid->addWidget(lblHolidays, 7, 3);
    grid->addWidget(neHolidays, 7, 4);
    grid->setRowStretch(10, 1);
    return page;
}

void TCustomerOptionsNewForm::showConnections()
{
    // A copy on purpose. Each spin set below runs a handler that writes to m_model.Connections,
    // and the year handler also writes the calendar ID, so a reference would change halfway
    // through.
    const auto c = m_model.Connections;
    // Keeps the box's OnChange from adopting the basis set's figures while the list and the text
    // are being set.
    m_filling = true;
    TStdFunctions::FillGridBox(*cbBasisSetID, TPDList::GetInstance()->GetBasisSetList());
    cbBasisSetID->setText(QString());
    cbBasisSetID->setText(c.BasisSetID);
    m_filling = false;
    BasisSet_Name->setText(m_model.BasisSetName());
    seCalendarID->setValue(c.CalendarID);
    seCalendarYear->setValue(c.CalendarYear);
    sePeriodID->setValue(c.PeriodID);
    // Puts back the stored values after the spin handlers have run, including an ID that the
    // spin's range would have altered.
    m_model.Connections = c;
    // Looked up again from the restored values. The spin handlers do not run for a value that has
    // not changed, so they cannot be relied on for these texts.
    CalendarInformation->setText(m_model.CalendarName());
    PeriodName->setText(m_model.PeriodName());
    showCalculationData();
}

// Spreads the results of the model's calculation over several pages: figures and error colours on
// the connections page, period names on the costs page, and names on the trim page. It needs those
// pages to be built.
void TCustomerOptionsNewForm::showCalculationData()
{
    const customeroptions::TCalculationData data = m_model.CalculationData();
    const auto show = [](QLabel *Label, double Value, int Decimals) { Label->setText(QLocale().toString(Value, 'f', Decimals)); };
    show(neWeeks, data.Weeks, 2);
    show(neMonths, data.Months, 2);
    show(neHolidays, data.Holidays, 0);
    for (int n = 0; n < 3; ++n) {
        show(nePeriodDaysPerYear[size_t(n)], data.PeriodDays[size_t(n)], 0);
        pnPeriod[size_t(n)]->setText(data.PeriodNames[size_t(n)]);
        spCostPeriod[size_t(n)]->setText(data.PeriodNames[size_t(n)]);
    }
    showTrimPeriodNames(data);
    // Without a period profile, or with a negative row, the holiday fields are left as they are.
    // Row 0 hides them, and a higher row shows them beside that period.
    if (data.PeriodProfileFound && data.HolidayRow >= 0) {
        const bool shown = data.HolidayRow > 0;
        pnHolidays->setVisible(shown);
        lblHolidays->setVisible(shown);
        neHolidays->setVisible(shown);
        if (shown) {
            // Adding a widget that is already in the grid moves it. HolidayRow 2 gives grid row 8,
            // which is the row of Period 2, since that period was placed at 7 + 1.
            auto *grid = static_cast<QGridLayout *>(pnHolidays->parentWidget()->layout());
            grid->addWidget(pnHolidays, 6 + data.HolidayRow, 2);
            grid->addWidget(lblHolidays, 6 + data.HolidayRow, 3);
            grid->addWidget(neHolidays, 6 + data.HolidayRow, 4);
        }
    }
    const QColor normal = QApplication::palette().color(QPalette::Text);
    // ID and year get the error colour together when no calendar data is found for the pair. The
    // period ID is judged separately.
    const QColor calendar = data.CalendarDataFound ? normal : userErrorColor();
    setTextColor(seCalendarID, calendar);
    setTextColor(seCalendarYear, calendar);
    setTextColor(sePeriodID, data.PeriodProfileFound ? normal : userErrorColor());
}

// --- Work speeds and production -------------------------------------------------------------------------

QWidget *TCustomerOptionsNewForm::buildWorkSpeedPage()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    grid->addWidget(new QLabel(ResourceString("Work speed"), page), 0, 1);
    grid->addWidget(new QLabel(ResourceString("Pers. %-supp."), page), 0, 2);
    for (int i = 0; i < WorkTypeCount; ++i) {
        const TWorkTypeRow &row = workTypeRows[i];
        grid->addWidget(new QLabel(ResourceString(row.Label), page), i + 1, 0);
        neWS[size_t(i)] = named(new QLineEdit(page), row.Speed);
        neWS[size_t(i)]->setMaxLength(3);
        // The validator belongs to the edit and is deleted with it. It limits typing to 0 to 999,
        // while the range the model accepts is set by ClampSpeed.
        neWS[size_t(i)]->setValidator(new QIntValidator(0, 999, neWS[size_t(i)]));
        nePS[size_t(i)] = named(new QLineEdit(page), row.Supp);
        auto *supp = new QDoubleValidator(0, 999, 2, nePS[size_t(i)]);
        // The default notation would also accept exponents such as "1e2".
        supp->setNotation(QDoubleValidator::StandardNotation);
        nePS[size_t(i)]->setValidator(supp);
        grid->addWidget(neWS[size_t(i)], i + 1, 1);
        grid->addWidget(nePS[size_t(i)], i + 1, 2);
        QLineEdit *ws = neWS[size_t(i)], *ps = nePS[size_t(i)];
        // The captions of the factor buttons on the production page show these figures, so they
        // are renewed with each keystroke.
        connect(ws, &QLineEdit::textChanged, this, [this, ws, i] { showFactorCaptions(i); propertyOnChange(ws); });
        connect(ps, &QLineEdit::textChanged, this, [this, ps, i] { showFactorCaptions(i); propertyOnChange(ps); });
        // Leaving an edit brings its value into range.
        connect(ws, &QLineEdit::editingFinished, this, [ws] {
            // The text is rewritten from the number, so "007" becomes "7" even when the value is
            // in range.
            ws->setText(QString::number(TCustomerOptionsModel::ClampSpeed(ws->text().toInt())));
        });
        connect(ps, &QLineEdit::editingFinished, this, [ps] {
            const double value = QLocale().toDouble(ps->text());
            // An accepted value keeps the form in which it was typed. The text is replaced just
            // when clamping changes the number.
            if (value != TCustomerOptionsModel::ClampSupplement(value))
                ps->setText(QLocale().toString(TCustomerOptionsModel::ClampSupplement(value), 'f', 2));
        });
    }
    grid->setRowStretch(WorkTypeCount + 1, 1);
    return page;
}

// Setting the texts fires textChanged when they differ, which also brings the factor captions up
// to date. Supplements are shown with two decimals.
void TCustomerOptionsNewForm::showWorkSpeeds()
{
    for (int i = 0; i < WorkTypeCount; ++i) {
        neWS[size_t(i)]->setText(QString::number(m_model.Production.WorkSpeed[size_t(i)]));
        nePS[size_t(i)]->setText(QLocale().toString(m_model.Production.PersonalSupp[size_t(i)], 'f', 2));
    }
}

QWidget *TCustomerOptionsNewForm::buildProductionPage()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    grid->addWidget(new QLabel(ResourceString("Production"), page), 0, 0);
    grid->addWidget(new QLabel(ResourceString("= Working Area  /  Working Time"), page), 0, 1, 1, 4);
    grid->addWidget(new QLabel(ResourceString("Working Time"), page), 1, 0);
    grid->addWidget(new QLabel(ResourceString("Workspeed"), page), 1, 2);
    grid->addWidget(new QLabel(ResourceString("Pers. %-supp."), page), 1, 4);
    for (int i = 0; i < WorkTypeCount; ++i) {
        const TWorkTypeRow &row = workTypeRows[i];
        // Rows 0 and 1 hold the headings, so work type 0 is in row 2.
        const int r = i + 2;
        auto *term = new QLabel(ResourceString(row.Formula), page);
        auto *times = new QLabel(QStringLiteral(")  *"), page);
        // The plus sign joins a line to the next one, so the last work type has none.
        auto *plus = new QLabel(i + 1 < WorkTypeCount ? QStringLiteral("+") : QString(), page);
        sbFactor1[size_t(i)] = toggle(page, QLatin1String(row.Factor1), QString());
        sbFactor2[size_t(i)] = toggle(page, QLatin1String(row.Factor2), QString());
        // Without an include box cbIncl keeps its null entry, and the line cannot be switched off.
        if (row.Incl) {
            cbIncl[size_t(i)] = named(new QCheckBox(ResourceString(row.Label), page), row.Incl);
            QCheckBox *incl = cbIncl[size_t(i)];
            QToolButton *f1 = sbFactor1[size_t(i)], *f2 = sbFactor2[size_t(i)];
            // Greys out the whole term of the formula when the work type is left out. The factor
            // buttons keep their checked state and show it again when the type is included.
            connect(incl, &QCheckBox::toggled, this, [this, incl, term, times, plus, f1, f2](bool On) {
                for (QWidget *w : std::initializer_list<QWidget *>{term, times, plus, f1, f2})
                    w->setEnabled(On);
                propertyOnChange(incl);
            });
            grid->addWidget(incl, r, 5);
        }
        for (QToolButton *b : {sbFactor1[size_t(i)], sbFactor2[size_t(i)]})
            connect(b, &QToolButton::toggled, this, [this, b, i] { showFactorCaptions(i); propertyOnChange(b); });
        grid->addWidget(term, r, 1);
        grid->addWidget(sbFactor1[size_t(i)], r, 2);
        grid->addWidget(times, r, 3);
        grid->addWidget(sbFactor2[size_t(i)], r, 4);
        grid->addWidget(plus, r, 6);
    }
    sbFunctions = named(new QToolButton(page), "sbFunctions");
    sbFunctions->setText(ResourceString("Select"));
    sbFunctions->setToolTip(ResourceString("Other functions"));
    auto *menu = named(new QMenu(page), "pmCalculationProduction");
    const char *const presets[] = {KV_TR_NOOP("All"), KV_TR_NOOP("None"), KV_TR_NOOP("Cleaning, Technical, Machine")};
    // The position in the list is the preset number that ApplyProductionPreset receives.
    for (int p = 0; p < 3; ++p)
        connect(menu->addAction(ResourceString(presets[p])), &QAction::triggered, this, [this, p] { ProductionPresetClick(p); });
    sbFunctions->setMenu(menu);
    sbFunctions->setPopupMode(QToolButton::InstantPopup);
    grid->addWidget(sbFunctions, WorkTypeCount + 2, 0);
    grid->setRowStretch(WorkTypeCount + 3, 1);
    return page;
}

void TCustomerOptionsNewForm::showFactorCaptions(int WorkType)
{
    // The work speed page is built before the production page, so its edits can exist while the
    // factor buttons do not. The null test covers that time.
    if (WorkType < 0 || WorkType >= WorkTypeCount || !sbFactor1[size_t(WorkType)])
        return;
    // Read from the edits and not from the model, so the captions follow what is being typed
    // before it is stored.
    const int speed = neWS[size_t(WorkType)]->text().toInt();
    const double supp = QLocale().toDouble(nePS[size_t(WorkType)]->text());
    sbFactor1[size_t(WorkType)]->setText(
        TCustomerOptionsModel::SpeedFactorCaption(speed, sbFactor1[size_t(WorkType)]->isChecked()));
    sbFactor2[size_t(WorkType)]->setText(
        TCustomerOptionsModel::SupplementFactorCaption(supp, sbFactor2[size_t(WorkType)]->isChecked()));
}

void TCustomerOptionsNewForm::showProduction()
{
    const auto &p = m_model.Production;
    for (int i = 0; i < WorkTypeCount; ++i) {
        if (cbIncl[size_t(i)]) {
            // toggled is emitted just for a real change. Setting the opposite first makes sure
            // that the term and its buttons get the right enabled state.
            cbIncl[size_t(i)]->setChecked(!p.Include[size_t(i)]); // the handler runs either way
            cbIncl[size_t(i)]->setChecked(p.Include[size_t(i)]);
        }
        sbFactor1[size_t(i)]->setChecked(p.SpeedFactor[size_t(i)]);
        sbFactor2[size_t(i)]->setChecked(p.SuppFactor[size_t(i)]);
        showFactorCaptions(i);
    }
}

// The preset changes the model, and the page is then redrawn from it.
void TCustomerOptionsNewForm::ProductionPresetClick(int Preset)
{
    m_model.ApplyProductionPreset(Preset);
    showProduction();
}

// --- Costs ---------------------------------------------------------------------------------------------

QWidget *TCustomerOptionsNewForm::buildCostsPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(ResourceString("Costs, split on periods, object- and worktype"), page));
    auto *periods = new QHBoxLayout;
    auto *periodGroup = new QButtonGroup(page);
    for (int p = 0; p < 6; ++p) {
        const char *const names[] = {"spCostPeriod1", "spCostPeriod2", "spCostPeriod3", "spCostPeriodic1", "spCostPeriodic2", "spCostSpringCleaning"};
        spCostPeriod[size_t(p)] = toggle(page, QLatin1String(names[p]), ResourceString(costPeriodCaptions[p]));
        // The button ID is the period number from 1 to 6 that CostPeriodClick passes on.
        periodGroup->addButton(spCostPeriod[size_t(p)], p + 1);
        periods->addWidget(spCostPeriod[size_t(p)]);
    }
    spCostPeriod[0]->setChecked(true);
    // idClicked comes from clicks and not from setChecked, so showPages can mark the current
    // period without switching it.
    connect(periodGroup, &QButtonGroup::idClicked, this, [this](int Id) { CostPeriodClick(Id); });
    periods->addStretch(1);
    layout->addLayout(periods);

    m_sheet = std::make_unique<TXLSheet>();
    // One title column and one title row are added, so object type c and work type r are at cell c
    // + 1, r + 1. PaintCostGrid and gridMouse depend on this offset.
    m_sheet->SetColCount(1 + TCustomerCostGroups::ColumnCount);
    m_sheet->SetRowCount(1 + TCustomerCostGroups::RowCount);
    m_sheet->SetTitleCols(1);
    m_sheet->SetTitleRows(1);
    m_sheet->SetColDefWidth(60);
    m_sheet->SetRowDefHeight(19);
    m_sheet->SetLineSize(0, TXLAxis::sCols, 120);
    m_sheet->SetReadOnly(true);
    for (int c = 0; c < TCustomerCostGroups::ColumnCount; ++c)
        m_sheet->SetCellValue(c + 1, 0, ResourceString(objectTitles[c]));
    for (int r = 0; r < TCustomerCostGroups::RowCount; ++r) {
        m_sheet->SetCellValue(0, r + 1, ResourceString(workTitles[r]));
        for (int c = 0; c < TCustomerCostGroups::ColumnCount; ++c)
            if (TCustomerCostGroups::Valid(c, r))
                m_sheet->PutCell(c + 1, r + 1, &TXLCBoolean::Class());
    }
    XLGridWorkTypes = new TXLGrid(page);
    XLGridWorkTypes->setObjectName(QStringLiteral("XLGridWorkTypes"));
    XLGridWorkTypes->SetOptions({TXLOption::oTitleCols, TXLOption::oTitleRows, TXLOption::oVertLines, TXLOption::oReadOnly});
    XLGridWorkTypes->SetSheet(m_sheet.get());
    // 120 for the title column, seven columns of 60 and a margin of 40 make a width of 580. The
    // height is twelve rows of 19, one title and eleven work types, plus 40, which is 268.
    XLGridWorkTypes->setMinimumSize(120 + 7 * 60 + 40, 19 * 12 + 40);
    // Mouse events reach the views inside the grid and not the grid itself, so the filter goes on
    // those. Views created after this point would not be covered.
    for (TXLView *view : XLGridWorkTypes->findChildren<TXLView *>()) {
        view->installEventFilter(this);
        view->setMouseTracking(true);
    }
    layout->addWidget(XLGridWorkTypes, 1);

    auto *groups = new QHBoxLayout;
    auto *groupButtons = new QButtonGroup(page);
    // One menu serves the buttons of the whole row; the handler of the button that was
    // right-clicked knows its own group.
    auto *assign = named(new QMenu(page), "pmnuAssign");
    QAction *all = assign->addAction(ResourceString("Assign to all object-/worktypes"));
    assign->addAction(ResourceString("Lock all costs to current value (do not update automatically)"));
    assign->addAction(ResourceString("Unlock all costs"));
    for (int g = 1; g <= TCustomerCostGroups::GroupCount; ++g) {
        QToolButton *b = toggle(page, QStringLiteral("sbX%1").arg(g), QString::number(g));
        b->setToolTip(ResourceString("Assigning \"Cost Group %1\" to specific types of work (object-/worktype).\n"
                                     "Left-click to assign and right-click to remove assingment.").arg(g));
        b->setContextMenuPolicy(Qt::CustomContextMenu);
        groupButtons->addButton(b, g);
        sbX[size_t(g - 1)] = b;
        auto *swatch = new QLabel(page);
        // The number in this name is what eventFilter parses to find the group button.
        swatch->setObjectName(QStringLiteral("pnX%1").arg(g));
        swatch->setFixedSize(14, 14);
        QPalette pal = swatch->palette();
        pal.setColor(QPalette::Window, ToQColor(TCustomerCostGroups::GroupColor(g), pal));
        swatch->setPalette(pal);
        // A label does not paint its own background by default, so the colour would not be seen
        // without this.
        swatch->setAutoFillBackground(true);
        swatch->installEventFilter(this);
        groups->addWidget(b);
        groups->addWidget(swatch);
        connect(b, &QWidget::customContextMenuRequested, this, [this, assign, all, b, g](const QPoint &At) {
            // exec waits for the choice and returns null when the menu is dismissed. The group
            // assigned is the one whose button was right-clicked, which need not be the one
            // pressed down.
            if (assign->exec(b->mapToGlobal(At)) == all) {
                m_model.Costs.AssignAll(g);
                PaintCostGrid();
                propertyOnChange(XLGridWorkTypes);
            }
        });
    }
    sbX[0]->setChecked(true);
    // Also runs for a press on a colour swatch, because eventFilter forwards it as a click on the
    // button.
    connect(groupButtons, &QButtonGroup::idClicked, this, [this](int Id) { m_model.Costs.DownGroup = Id; });
    groups->addStretch(1);
    layout->addLayout(groups);

    auto *costs = new QGridLayout;
    for (int n = 0; n < TCustomerCostGroups::GroupCount; ++n) {
        costs->addWidget(new QLabel(QString::number(n + 1), page), n, 0);
        neCostType[size_t(n)] = new components::TZVRNumEdit(page);
        neCostType[size_t(n)]->setObjectName(QStringLiteral("neCostType%1").arg(n + 1));
        neCostType[size_t(n)]->SetDecimals(5);
        neCostType[size_t(n)]->setToolTip(ResourceString("Cost per hour for current customers \"Cost Group %1\"").arg(n + 1));
        sbLockedCost[size_t(n)] = toggle(page, QStringLiteral("sbLockedCost%1").arg(n + 1), ResourceString("Lock"));
        gbCostRelation[size_t(n)] = new components::TGridBox(page);
        gbCostRelation[size_t(n)]->setObjectName(QStringLiteral("gbCostRelation%1").arg(n + 1));
        gbCostRelation[size_t(n)]->SetSelectType(components::TGBSelectType::stRow);
        gbCostRelation[size_t(n)]->SetDropDownRows(15);
        edCostRelationText[size_t(n)] = readOnlyEdit(page, "");
        edCostRelationText[size_t(n)]->setObjectName(QStringLiteral("edCostRelationText%1").arg(n + 1));
        sbReloadCostRelationValue[size_t(n)] = toggle(page, QStringLiteral("sbReloadCostRelationValue%1").arg(n + 1), QStringLiteral("↻"));
        // toggle makes a button that stays down. Reloading is a single action, so this one is made
        // to spring back.
        sbReloadCostRelationValue[size_t(n)]->setCheckable(false);
        costs->addWidget(neCostType[size_t(n)], n, 1);
        costs->addWidget(new QLabel(ResourceString("Cost/hour"), page), n, 2);
        costs->addWidget(sbLockedCost[size_t(n)], n, 3);
        costs->addWidget(gbCostRelation[size_t(n)], n, 4);
        costs->addWidget(edCostRelationText[size_t(n)], n, 5);
        costs->addWidget(sbReloadCostRelationValue[size_t(n)], n, 6);
        // Choosing another salary relation first brings the model up to date with the ID and the
        // cost on screen. ApplyRelation then gets the lock as the button shows it, and the row is
        // redrawn from the result.
        gbCostRelation[size_t(n)]->OnChange = [this, n] {
            if (m_filling)
                return;
            auto &g = m_model.Costs.Groups[size_t(n)];
            g.SalaryID = gbCostRelation[size_t(n)]->text();
            g.Cost = neCostType[size_t(n)]->GetValue();
            m_model.Costs.ApplyRelation(n, sbLockedCost[size_t(n)]->isChecked());
            showCostGroup(n);
            propertyOnChange(gbCostRelation[size_t(n)]);
        };
        neCostType[size_t(n)]->OnValidChange = [this, n] {
            // showCostGroup sets this edit itself, and without the test that would start the
            // handler again.
            if (m_filling)
                return;
            m_model.Costs.Groups[size_t(n)].Cost = neCostType[size_t(n)]->GetValue();
            // A typed cost may no longer agree with the chosen relation, so the relation is
            // checked and the row redrawn with the outcome.
            m_model.Costs.CheckRelation(n);
            showCostGroup(n);
            propertyOnChange(neCostType[size_t(n)]);
        };
        connect(sbReloadCostRelationValue[size_t(n)], &QToolButton::clicked, this, [this, n] {
            m_model.Costs.Groups[size_t(n)].SalaryID = gbCostRelation[size_t(n)]->text();
            // Passes false whatever the lock button shows, so an explicit reload is not treated as
            // locked.
            m_model.Costs.ApplyRelation(n, false);
            showCostGroup(n);
            propertyOnChange(sbReloadCostRelationValue[size_t(n)]);
        });
        connect(sbLockedCost[size_t(n)], &QToolButton::toggled, this, [this, n] { propertyOnChange(sbLockedCost[size_t(n)]); });
    }
    layout->addLayout(costs);
    return page;
}

// Carries the group assignments from the model into the sheet: a cell is ticked when it has a
// group and takes that group's colour. Call it after each change to the assignments or the period,
// since the sheet does not follow the model by itself.
void TCustomerOptionsNewForm::PaintCostGrid()
{
    for (int r = 0; r < TCustomerCostGroups::RowCount; ++r)
        for (int c = 0; c < TCustomerCostGroups::ColumnCount; ++c)
            if (TXLCell *cell = TCustomerCostGroups::Valid(c, r) ? m_sheet->FindCell(c + 1, r + 1) : nullptr) {
                // Group 0 means that no cost group is assigned to this combination.
                const int group = m_model.Costs.Group(c, r);
                cell->SetFormat(QString()); // drawn as a check box, not as a text
                cell->SetAsBoolean(group != 0);
                cell->SetColor(TCustomerCostGroups::GroupColor(group));
            }
    // The cells are drawn by widgets inside the grid, so these are asked to repaint as well as the
    // grid.
    XLGridWorkTypes->update();
    for (QWidget *w : XLGridWorkTypes->findChildren<QWidget *>())
        w->update();
}

// The model has to change period before painting, because the grid shows the assignments of the
// current period.
void TCustomerOptionsNewForm::CostPeriodClick(int Period)
{
    m_model.Costs.SwitchPeriod(Period);
    PaintCostGrid();
}

void TCustomerOptionsNewForm::showCostGroup(int N)
{
    const auto &g = m_model.Costs.Groups[size_t(N)];
    // The old value is restored at the end instead of false, so a call made while another fill is
    // running does not end that fill early.
    const bool filling = m_filling;
    m_filling = true;
    // The salary list is loaded on first use. Later calls find rows in the box and skip the work.
    if (gbCostRelation[size_t(N)]->Items().Count() == 0)
        TStdFunctions::FillGridBox(*gbCostRelation[size_t(N)], m_model.Costs.SalaryList());
    if (gbCostRelation[size_t(N)]->text() != g.SalaryID)
        gbCostRelation[size_t(N)]->setText(g.SalaryID);
    edCostRelationText[size_t(N)]->setText(g.SalaryName);
    neCostType[size_t(N)]->SetValue(g.Cost);
    QPalette pal = neCostType[size_t(N)]->palette();
    // The normal colour is set explicitly too, so the red disappears again once the model clears
    // the mark.
    pal.setColor(QPalette::Base, g.Red ? QColor(Qt::red) : QApplication::palette().color(QPalette::Base));
    neCostType[size_t(N)]->setPalette(pal);
    sbLockedCost[size_t(N)]->setChecked(g.Locked);
    m_filling = filling;
}

// Turns a mouse event in a grid view into an assignment. A press starts the action, and moving
// with a button held extends it over further cells. The model does the change and the grid is
// repainted from it.
void TCustomerOptionsNewForm::gridMouse(QObject *View, QEvent *Event)
{
    auto *view = qobject_cast<TXLView *>(View);
    auto *mouse = static_cast<QMouseEvent *>(Event);
    TXLPoint cell;
    // -1 means no usable cell and stays in place when the pointer is outside the cells.
    int col = -1, row = -1;
    if (view && view->CellAt(mouse->position().toPoint(), true, cell)) {
        // Takes off the title column, so column 3 and row 2 of the sheet become object type 2 and
        // work type 1, "Wall" and "Technical". A title cell gives -1, and so does a position
        // beyond the last column.
        col = cell.X - 1 < TCustomerCostGroups::ColumnCount ? cell.X - 1 : -1;
        row = cell.Y - 1 < TCustomerCostGroups::RowCount ? cell.Y - 1 : -1;
    }
    if (Event->type() == QEvent::MouseButtonPress) {
        if (mouse->button() != Qt::LeftButton && mouse->button() != Qt::RightButton)
            return;
        // The position may be -1 here, unlike in the drag branch, which tests it first. The last
        // argument tells the left button from the right.
        m_model.Costs.Press(col, row, mouse->button() == Qt::LeftButton);
        PaintCostGrid();
        propertyOnChange(XLGridWorkTypes);
    } else if ((mouse->buttons() & (Qt::LeftButton | Qt::RightButton)) && TCustomerCostGroups::Valid(col, row)) {
        // A move event has no single button, so the held buttons are tested, and left wins if both
        // are down. The change was already reported by the press that began the drag.
        m_model.Costs.Drag(col, row, (mouse->buttons() & Qt::LeftButton) != 0);
        PaintCostGrid();
    }
}

} // namespace kv
