/*
 * Builds the property pages of the main window and keeps one set of shared controls that travels
 * between them. buildPages makes a scroll box and a fixed panel per tab and the page objects on
 * them; buildSharedControls makes the boxes that several pages show, in a hidden holder. When a
 * tab changes, PageControl_PropertiesChange first saves or cancels the edit being left, then
 * PlaceSharedControls moves the shared controls to the new page. The pages reach the main window
 * through TMainFormHost, and the window calls back through the forwarding methods of
 * TPropertyPages. Controls are mostly found by object name, so a name must stay the same wherever
 * it is spelled.
 */
#include "app/properties/PropertyPages.h"

#include "app/components/values/GridBox.h"
#include "app/masterdata/FraPgmCode.h"
#include "app/masterdata/FraServProfList.h"
#include "app/masterdata/FrmProgramCodes.h"
#include "app/masterdata/FrmServiceProfileSelection.h"
#include "persistence/collector/Collector.h"
#include "app/properties/AddressPage.h"
#include "app/properties/AreaPage.h"
#include "app/properties/BasisSetBox.h"
#include "app/properties/BasisModelPage.h"
#include "app/properties/ContactPage.h"
#include "app/properties/DepartmentPage.h"
#include "app/properties/DepartmentsPage.h"
#include "app/properties/PageTabPopup.h"
#include "app/properties/StaffPages.h"
#include "app/properties/FactorPage.h"
#include "app/properties/FraLevelList.h"
#include "app/properties/KeyInfoPage.h"
#include "app/properties/NotesPage.h"
#include "app/properties/QualityPage.h"
#include "app/properties/ServiceLevelPage.h"
#include "app/properties/WindowCleaningPage.h"
#include "app/properties/PersonnelPage.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/mainwindow/DMNewMain.h"
#include "app/shell/mainwindow/MainForm.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/Levels.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/users/UserLevelSettings.h"
#include "domain/users/UserSettings.h"
#include "domain/users/Users.h"
#include "persistence/settings/DataSettings.h"
#include "persistence/settings/ProxySettings.h"
#include "platform/rtl/Translate.h"

#include <QSpinBox>

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>

#include <map>

namespace kv {

namespace {

using components::TCustomGridBox;
using components::TGridBox;

// The main window as the pages' host.
class TMainFormHost : public IPageHost, public IServiceLevelHost {
public:
    // Runs inside the initialiser list of TPropertyPages, before that object has any page, so it
    // may only store the two references and must not call into Pages.
    TMainFormHost(TMainForm &Form, TPropertyPages &Pages) : m_form(Form), m_pages(Pages) {}
    bool NoteEditedControl(QObject *Sender, bool Preview, TChangeList::TApply Apply) override
    {
        return m_form.NoteEditedControl(Sender, Preview, std::move(Apply));
    }
    TLevel *ReplayLevel() const override { return m_form.ChangeList().GetLevel(); }
    QObject *ReplayControl() const override { return m_form.ChangeList().CurrentControl(); }
    bool IsBusy(int Reason) const override { return m_form.IsBusy(Reason); }
    void SetBusyFlag(int Reason) override { m_form.SetBusyFlag(Reason); }
    void ClearBusyFlag(int Reason) override { m_form.ClearBusyFlag(Reason); }
    int GetEditState() const override { return m_form.GetEditState(); }
    bool IsAddingLevel() const override { return m_form.IsAddingLevel(); }
    TLevel *CurrentLevel() const override { return m_form.GetCurrentLevel(); }
    TCustomer *CurrentCustomer() const override { return m_form.GetCurrentCustomer(); }
    TBasisSet *CurrentBasisSet() const override { return m_form.GetCurrentBasisSet(); }
    TBaseList *HygienicRoomTypes() const override { return m_form.PD().GetHygienicRoomTypeList(); }
    // Goes to the pages instead of the form: EnableFloorMethodEditors sets the edit state and the
    // buttons and also unlocks the floor methods.
    void BeginEdit() override { m_pages.EnableFloorMethodEditors(); }
    void ConfirmEdit() override
    {
        // Confirms through the button's own click, so whatever is connected to OK runs just as for
        // the user. While the button is disabled nothing happens.
        if (m_form.OKButton()->isEnabled())
            m_form.OKButton()->click();
    }
    void BeginRecordEdit(bool Exists) override
    {
        // State and caption are numbered differently: an existing record gets state 3 and text 3,
        // a new one state 1 and text 2. The buttons follow once the state is set.
        m_form.SetEditState(Exists ? 3 : 1);
        m_form.ShowEditStateText(Exists ? 3 : 2);
        m_form.SetEditModeButtons();
    }
    void EndRecordEdit() override
    {
        // The counterpart of BeginRecordEdit: state and text both return to 0 before the buttons
        // do.
        m_form.SetEditState(0);
        m_form.ShowEditStateText(0);
        m_form.SetBrowseModeButtons();
    }
    void FinishPropertyEdit() override { m_form.FinishPropertyEdit(); }
    bool CanSavePage(int Kind) const override { return m_form.CanSavePage(Kind); }
    void SetBrowseModeButtons() override { m_form.SetBrowseModeButtons(); }
    void SetEditModeButtons() override { m_form.SetEditModeButtons(); }
    TLevelType GetNewLevelType() const override { return m_form.GetNewLevelType(); }
    void SetNewLevelType(TLevelType Type) override { m_form.SetNewLevelType(Type); }
    bool CurrentIsFirstNode() const override
    {
        // The validity test matters for an empty tree, where the current index and index(0, 0) are
        // both invalid and would compare equal.
        const QModelIndex current = m_form.MainTree()->currentIndex();
        return current.isValid() && current == m_form.MainTree()->model()->index(0, 0);
    }
    std::vector<TLevelType> CurrentChildTypes() const override
    {
        // Looks at the direct children only and keeps their order and duplicates, so two child
        // levels of one type give two entries. Nodes without a level are left out, and without a
        // current node the result is empty.
        std::vector<TLevelType> types;
        if (const TMainForm::TNode *node = TLevelTreeModel::NodeOf(m_form.MainTree()->currentIndex()))
            for (const auto &child : node->Children)
                if (child->Data.Level)
                    types.push_back(child->Data.Level->GetLevelType());
        return types;
    }
    bool IsDefaultLevelType(TLevelType Type) const override
    {
        // Without an active user, settings or an access entry for the type, the answer is false.
        TUser *user = TUserList::GetActiveUser();
        TUserSettings *settings = user ? user->GetSettings() : nullptr;
        TLevelAccess *access = settings ? settings->GetLevelAccessList()->GetItems(Type) : nullptr;
        return access && access->GetUsedLevel();
    }
    std::int32_t ActiveUserID() const override
    {
        // 0 stands for nobody being logged on.
        TUser *user = TUserList::GetActiveUser();
        return user ? user->GetID() : 0;
    }
    QString FurnishLevelName(int Level) const override
    {
        // An empty string comes back when the data settings are of another class or hold no
        // furnish level names; RefreshFurnishLevelHint then simply sets an empty tool tip.
        auto *data = dynamic_cast<TDataSettings *>(TSettingsFactory::GetData());
        return data && data->GetFurnishLevel() ? data->GetFurnishLevel()->GetName(Level) : QString();
    }
    QString ContactTypeName(int Type) const override
    {
        auto *data = dynamic_cast<TDataSettings *>(TSettingsFactory::GetData());
        return data && data->GetContact() ? data->GetContact()->GetName(Type) : QString();
    }
    void ShowStatusMessage(const QString &Text) override { m_form.ShowStatusMessage(Text, true); }
    bool ChooseFrequencyProfile(TBaseObject *ObjectSet, const QString &Current, TBaseObject *&Chosen) override
    {
        return m_form.Doors().MasterData->ChooseFrequencyProfile(ObjectSet, Current, Chosen);
    }
    TProgramCodeList *ProgramCodes() override { return m_form.PD().GetProgramCodeList(); }
    TServiceProfile *PickServiceProfile(TBasisSet *BasisSet) override
    {
        // The picker lives on the stack, so the selected profile is read before the return
        // destroys it. A dialog left in any way but Accepted gives null.
        TServiceProfileSelectionForm picker(&m_form);
        picker.FrServProfList->SetBasisSet(BasisSet);
        return m_pages.RunProgramCodeList(picker) == QDialog::Accepted ? picker.GetSelectedProfile() : nullptr;
    }
    bool SynchronizationActive() override
    {
        // Without a collector no remote change can be under way, so the answer is false.
        ICollector *collector = TCollectorFactory::Existing();
        return collector && collector->GetApplyingRemoteChange();
    }
    std::optional<QString> PickProgramCode(TPgmType Type, bool Picker) override
    {
        TProgramCodeDescriptionListForm list(&m_form);
        // Type and mode are set before the list is run. Cancelling and accepting without a
        // selection both give nullopt, so a caller never receives an empty code.
        list.SetProgramType(Type);
        list.SetSelectMode(Picker);
        if (m_pages.RunProgramCodeList(list) != QDialog::Accepted || list.SelectedID().isEmpty())
            return std::nullopt;
        return list.SelectedID();
    }
    void ShowBuildingLevelControls(TLevelType Type) override
    {
        if (TDMNewMain *dm = DMNewMain())
            dm->ShowBuildingLevelControls(Type);
    }
    // The form hands out a reference, so the pointer made from it is not null.
    calc::TCalcRoom *Preview() const override { return &m_form.PreviewCalc(); }
    void ShowFocusedDrawing() override { m_form.pnDrawnRoomClick(); }
    void KeyInfoLink(TKeyInfoLink Link) override
    {
        using L = TKeyInfoLink;
        // Opening and choosing a folder share one call in the form, and the flag tells them apart:
        // false opens, true chooses.
        switch (Link) {
        case L::Folder: m_form.OpenCustomerFolder(false); break;
        case L::ChooseFolder: m_form.OpenCustomerFolder(true); break;
        case L::ImageFolder: m_form.OpenCustomerImageFolder(false); break;
        case L::ChooseImageFolder: m_form.OpenCustomerImageFolder(true); break;
        case L::ShowImages: m_form.ShowLevelImages(m_form.GetCurrentLevel()); break;
        case L::ListImages: m_form.ListLevelImages(m_form.GetCurrentLevel()); break;
        case L::QuickLink: m_form.sbQuickLinkClick(); break;
        }
    }
    void CalcKindShortcut(TCalcKindShortcut Shortcut) override
    {
        switch (Shortcut) {
        case TCalcKindShortcut::ObjectDetails: m_form.pnObjectsOnLevelClick(); break;
        case TCalcKindShortcut::BasisModel: m_form.pnM2BasedClick(); break;
        case TCalcKindShortcut::AreaSimpleCalc: m_form.pnAreaBasedTimeClick(); break;
        }
    }

private:
    TMainForm &m_form;
    TPropertyPages &m_pages;
};

// The pages with their scroll boxes and centred panels.
struct TPageLayout {
    // Object names. Page must already exist in the form; ScrollBox and Panel are given to the
    // widgets that buildPages creates and are used later to find them again.
    const char *Page, *ScrollBox, *Panel;
};
// PlaceSharedControls compares the page names as text, so a page renamed here must be renamed
// there too. The three names do not always match: TabSheet_Personnel2 goes with
// ScrollBox_Personnel and Panel_Personnel.
constexpr TPageLayout kPages[] = {
    {"TabSheet_KeyInfo", "ScrollBox_KeyInfo", "Panel_KeyInfo"},
    {"TabSheet_SecondaryInfo", "ScrollBox_SecondaryInfo", "Panel_SecondaryInfo"},
    {"TabSheet_FloorAndMethods", "ScrollBox_FloorAndMethods", "Panel_FloorAndMethods"},
    {"TabSheet_ServiceProfile", "ScrollBox_ServiceProfile", "Panel_ServiceProfile"},
    {"TabSheet_Quality", "ScrollBox_Quality", "Panel_Quality"},
    {"TabSheet_Other", "ScrollBox_Other", "Panel_Other"},
    {"TabSheet_Departments", "ScrollBox_Departments", "Panel_Departments"},
    {"TabSheet_Personnel2", "ScrollBox_Personnel", "Panel_Personnel"},
    {"TabSheet_WindowCleaning", "ScrollBox_WindowCleaning", "Panel_WindowCleaning"},
    {"TabSheet_Notes", "ScrollBox_Notes", "Panel_Notes"},
    {"TabSheet_Adresses", "ScrollBox_Adresses", "Panel_Adresses"},
    {"TabSheet_Contacts", "ScrollBox_Contacts", "Panel_Contacts"},
    {"TabSheet_TimeCost", "ScrollBox_TimeCost", "Panel_TimeCost"},
};

// Parent owns the new widget, and Place is in the parent's coordinates. The object name is what
// later lookups through findChild rely on.
template <typename W> W *make(QWidget *Parent, const QString &Name, const QRect &Place)
{
    auto *w = new W(Parent);
    w->setObjectName(Name);
    w->setGeometry(Place);
    return w;
}

// The time and cost notebook on the pages, and its captions over the columns of the own and
// total figures, in the strip the notebook's pages leave free at their top (their grids give
// the header columns 62 + 28 pixels, spaced by 4).
constexpr int kTimeCostTop = 140, kTimeCostLeft = 340;
// The own column starts after both header columns and two gaps: 62 + 4 + 28 + 4 = 98. The total
// column follows one 57 pixel caption and one gap later: 98 + 57 + 4 = 159. With the notebook at
// 340, the captions stand at 438 and 499.
constexpr int kCaptionTop = kTimeCostTop + 1, kOwnCaptionLeft = kTimeCostLeft + 98, kTotalCaptionLeft = kTimeCostLeft + 159;

// Moves a control onto Parent at its place.
void put(QWidget *Control, QWidget *Parent, int Top, int Left = -1, int Width = -1, int Height = -1)
{
    // A missing control or parent is passed over, so a page that lacks one of the shared controls
    // still gets the others.
    if (!Control || !Parent)
        return;
    // Only a control hidden on purpose (a level type without it) stays hidden on its new page.
    const bool hidden = Control->testAttribute(Qt::WA_WState_Hidden) && Control->testAttribute(Qt::WA_WState_ExplicitShowHide);
    // setParent hides a widget, so the hidden state has to be read before this call and visibility
    // set again at the end.
    Control->setParent(Parent);
    // A negative Left keeps the control's present x.
    Control->move(Left < 0 ? Control->x() : Left, Top);
    // A negative width or height keeps the present one. A size given on one page therefore stays
    // on the next, unless that page passes its own.
    if (Width >= 0 || Height >= 0)
        Control->resize(Width >= 0 ? Width : Control->width(), Height >= 0 ? Height : Control->height());
    Control->setVisible(!hidden);
}
// Gives Control place Order (0 first) among the controls of its parent that Tab reaches.
void tabPlace(QWidget *Control, int Order)
{
    // Without a control or a parent there is no order to change.
    QWidget *parent = Control ? Control->parentWidget() : nullptr;
    if (!parent)
        return;
    // The focus chain is a ring through the whole window, so the walk ends when it is back at the
    // parent. Only direct children that accept Tab are collected. Control itself is left out, so
    // that placing it again does not list it twice.
    std::vector<QWidget *> chain;
    for (QWidget *w = parent->nextInFocusChain(); w && w != parent; w = w->nextInFocusChain())
        if (w->parentWidget() == parent && w != Control && (w->focusPolicy() & Qt::TabFocus))
            chain.push_back(w);
    // An Order beyond the end is cut to the chain's length: with two other controls, Order 6 makes
    // this one the third.
    chain.insert(chain.begin() + std::min<std::ptrdiff_t>(Order, std::ptrdiff_t(chain.size())), Control);
    // Linking each neighbour to the next fixes the whole order; setTabOrder handles one pair at a
    // time.
    for (size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}
} // namespace

// The host is made first because the pages built in the body all take it.
TPropertyPages::TPropertyPages(TMainForm &Form) : m_form(Form), m_host(std::make_unique<TMainFormHost>(Form, *this))
{
    // The order of the steps counts. buildPages makes the panels and the key information, area and
    // factor pages; buildSharedControls makes the boxes that are looked up by name below. The
    // quality, service level and basis model pages come after that, each taking references to
    // pages made before it.
    buildPages();
    buildSharedControls();
    // Both lookups go by name and class, so a control of another class under the same name gives
    // null.
    const auto shared = [this](const char *Name) { return m_form.findChild<TGridBox *>(QString::fromLatin1(Name)); };
    const auto edit = [this](const char *Name) { return m_form.findChild<QLineEdit *>(QString::fromLatin1(Name)); };
    m_quality = new TQualityPage(*m_host, *panel("Panel_Quality"), *panel("Panel_ServiceProfile"),
                                 {shared("cbQualProfID"), shared("gbHygienicRoomType"), edit("edQualProfTxt"),
                                  edit("edHygienicRoomType"), edit("edHygienicLevel")});
    const auto frames = [&] {
        // The names count from 1 and the array from 0: FrPgmCode1 lands in f[0], FrPgmCode3 in
        // f[2].
        std::array<TFrPgmCode *, 3> f{};
        for (int n = 0; n < 3; ++n)
            f[size_t(n)] = m_form.findChild<TFrPgmCode *>(QStringLiteral("FrPgmCode%1").arg(n + 1));
        return f;
    };
    const auto edits = [&](const char *Prefix) {
        // Appends 1 to 3 to the prefix, so "KeyInfo_PgmP" collects KeyInfo_PgmP1, KeyInfo_PgmP2
        // and KeyInfo_PgmP3.
        std::array<QLineEdit *, 3> e{};
        for (int n = 0; n < 3; ++n)
            e[size_t(n)] = edit((QByteArray(Prefix) + QByteArray::number(n + 1)).constData());
        return e;
    };
    // The page gets the same object twice, as page host and as service level host. The cast holds
    // because the constructor always puts a TMainFormHost into m_host.
    m_serviceLevel = new TServiceLevelPage(*m_host, static_cast<TMainFormHost &>(*m_host), *panel("Panel_ServiceProfile"),
                                           {shared("cbServProfID"), shared("cbWinFreqID"), edit("edServProfTxt"),
                                            edit("KeyInfo_Win_Name"), edits("KeyInfo_PgmP"), edits("KeyInfo_AltPgmP"), frames(),
                                            {m_factors->seFactorFlo, m_factors->seFactorInv, m_factors->seFactorWal,
                                             m_factors->seFactorCei, m_factors->seFactorSup, m_factors->seFactorWin,
                                             m_factors->seFactorOut}},
                                           *m_quality);
    m_basisModel = new TBasisModelPage(*m_host, *panel("Panel_SecondaryInfo"), *panel("Panel_FloorAndMethods"),
                                       {shared("cbBasisModel"), shared("cbFloor"), edit("edBasisModelText"), edit("edFloorTypeTxt")},
                                       {*m_keyInfo, *m_areas, *m_quality, *m_serviceLevel});
    m_windowCleaning = new TWindowCleaningPage(*m_host, *panel("Panel_WindowCleaning"), *shared("cbBasisModel"));
    // The window cleaning page has no way to the master data itself, so it asks through this hook.
    // Null means that nothing was chosen.
    m_windowCleaning->PickModel = [this](TBaseObject *Current) -> TBaseObject * {
        TBaseObject *chosen = nullptr;
        const bool picked =
            m_form.Doors().MasterData->ChooseBasisModel(m_form.EditedLevelType(), m_form.GetCurrentBasisSet(), Current, chosen);
        return picked ? chosen : nullptr;
    };
    // A right click on a period header offers the level's methods of another plan type.
    for (const auto &[name, headerKind] : {std::pair{"pnPeriod1_1", 1}, std::pair{"pnPeriod2_1", 3}, std::pair{"pnPeriod3_1", 5},
                                           std::pair{"lbPeriodic1Met", 7}, std::pair{"lbPeriodic2Met", 8}, std::pair{"lbSpringMet", 9}})
        if (QWidget *header = panel(name); header) {
            // A structured binding cannot be captured by a lambda before C++20, so the number is
            // copied into a plain constant first.
            const int kind = headerKind;
            header->setContextMenuPolicy(Qt::CustomContextMenu);
            // The signal gives the point in the header's own coordinates, while a menu opens at a
            // screen position.
            connect(header, &QWidget::customContextMenuRequested, this,
                    [this, header, kind](const QPoint &At) { m_form.ShowFloorMethodsMenu(kind, header->mapToGlobal(At)); });
        }
    // The button does the same as a double click in the box, and so passes the box, not itself.
    if (auto *choice = m_form.findChild<QToolButton *>(QStringLiteral("sbBasisModel")))
        connect(choice, &QToolButton::clicked, this, [this] { m_form.cbBasisModelDblClick(panel("cbBasisModel")); });
    // A new level type lists the basis models that suit it.
    m_keyInfo->OnLevelTypeChosen = [this] { m_basisModel->cbBasisModelEnter(); };
    // Both notebooks lead to one handler. It works out from their current pages what was left and
    // what is shown, so it need not know which of them changed.
    connect(Form.PageControl_Properties(), &QTabWidget::currentChanged, this, [this] { PageControl_PropertiesChange(); });
    connect(Form.PageControl_Data(), &QTabWidget::currentChanged, this, [this] { PageControl_PropertiesChange(); });
    // No change signal comes for the page already open, so it is remembered and given its controls
    // here. From now on PageControl_PropertiesChange does both.
    m_previousPage = Form.PageControl_Properties()->currentWidget();
    PlaceSharedControls(m_previousPage);
    // Every editing control of the pages takes the keyboard rules.
    for (QWidget *panel : {panel("Panel_KeyInfo"), panel("Panel_SecondaryInfo"), panel("Panel_FloorAndMethods"),
                           panel("Panel_ServiceProfile"), panel("Panel_Quality"), panel("Panel_WindowCleaning"),
                           panel("pnSharedControls")})
        for (QWidget *w : panel->findChildren<QWidget *>())
            if (qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QPlainTextEdit *>(w))
            {
                // By now some shared controls sit on the open page and the rest still wait in
                // pnSharedControls; searching the holder as well as the panels catches them
                // wherever they are. The filter stays with a control when it moves to another
                // page.
                w->installEventFilter(this);
                m_keyControls.insert(w);
            }
    for (const char *name : {"edUserIndex", "edUserNumber", "edName", "edShortName", "neAreaNetto", "neAreaNettox", "neAreaBrutto",
                             "neCircumference", "neHeight", "seFurnishLevel", "cbBasisModel", "cbFloor"})
        if (QWidget *w = panel(name)) {
            // Several of these controls already have the filter from the loop above. Qt does not
            // call a filter twice for that, it only moves it to the front. The two sets tell
            // eventFilter which rules apply to a control.
            w->installEventFilter(this);
            m_markControls.insert(w);
        }
    m_departmentsPage = new TDepartmentsPage(m_form);
    m_staffPages = new TStaffPages(m_form);
    m_tabPopup = new TPageTabPopup(m_form);
    new TBasisSetBox(m_form);
    // Connected after the handler above, and Qt calls slots in the order of connection: an edit
    // left on the property pages is saved or cancelled before the sums are worked out again.
    connect(Form.PageControl_Data(), &QTabWidget::currentChanged, this, [this] {
        if (m_form.PageControl_Data()->currentWidget() == m_form.Page(QStringLiteral("tsDepartments"))) {
            m_departmentsPage->UpdateButtons();
            m_departmentsPage->RefreshSums();
        }
    });
    // Comes last because it calls nearly every page, so they must all exist.
    ClearPropertyPages();
}

TPropertyPages::~TPropertyPages() = default;

// Keeps a mark in the "Tag" property of the two grid boxes: 1 for the one that got the focus, 0
// for the other. Any other marked control, edName for instance, clears both. When the focus goes
// to a control outside m_markControls, cbFloor keeps its mark, while eventFilter clears that of
// cbBasisModel.
void TPropertyPages::MarkActiveGridBox(QObject *Sender)
{
    QWidget *model = panel("cbBasisModel");
    QWidget *floor = panel("cbFloor");
    model->setProperty("Tag", 0);
    floor->setProperty("Tag", 0);
    if (Sender == model || Sender == floor)
        Sender->setProperty("Tag", 1);
}

// Finds any widget of the form by name, not just panels, at whatever depth. That is why a shared
// control is found no matter which page holds it. Null if there is none; with two of the same name
// only one would be found.
QWidget *TPropertyPages::panel(const char *Name) const { return m_form.findChild<QWidget *>(QString::fromLatin1(Name)); }

void TPropertyPages::buildPages()
{
    // For each tab: page, scroll box, content widget and, inside that, the panel that carries the
    // controls.
    for (const TPageLayout &layout : kPages) {
        QWidget *page = m_form.Page(QString::fromLatin1(layout.Page));
        auto *box = new QScrollArea(page);
        box->setObjectName(QString::fromLatin1(layout.ScrollBox));
        box->setFrameShape(QFrame::NoFrame);
        auto *content = new QWidget;
        // The scroll area takes ownership of the content, which was made without a parent.
        box->setWidget(content);
        auto *panel = make<QWidget>(content, QString::fromLatin1(layout.Panel), QRect(0, 0, 560, 390));
        // The panel keeps this size whatever the window does: a larger viewport centres it, a
        // smaller one scrolls.
        panel->setFixedSize(560, 390);
        // The viewport's resize events reach eventFilter, which centres the panel again.
        box->viewport()->installEventFilter(this);
        // Goes in at the top with stretch 1, so the box takes the spare height and what the page
        // already held stays below.
        if (auto *vertical = qobject_cast<QBoxLayout *>(page->layout()))
            vertical->insertWidget(0, box, 1);
    }
    // The database information lies over the key information page, not below it: in front while
    // no level is shown, hidden behind otherwise.
    if (QWidget *keyPage = m_form.Page(QStringLiteral("TabSheet_KeyInfo")))
        if (QWidget *dbInfo = m_form.DBInfoPanel(); dbInfo && dbInfo->parentWidget() == keyPage) {
            // As long as the layout managed it, the information would get a row of its own and
            // could not cover the scroll box.
            if (keyPage->layout())
                keyPage->layout()->removeWidget(dbInfo);
            // A child widget does not paint its background by itself; the page's controls would
            // show through.
            dbInfo->setAutoFillBackground(true);
            dbInfo->setGeometry(keyPage->rect());
            // Out of the layout, the panel no longer follows the page's size by itself, so
            // eventFilter sets its geometry on every resize of the page.
            keyPage->installEventFilter(this);
        }
    m_keyInfo = new TKeyInfoPage(*m_host, *panel("Panel_KeyInfo"));
    // Shares its panel with the key information page.
    m_areas = new TAreaPage(*m_host, *panel("Panel_KeyInfo"));
    m_notes = new TNotesPage(*m_host, *panel("Panel_Notes"));
    m_departments = new TDepartmentPage(*m_host, *panel("Panel_Departments"));
    m_factors = new TFactorPage(*m_host, *panel("Panel_ServiceProfile"));
    m_addresses = new TAddressPage(*m_host, *panel("Panel_Adresses"));
    m_contacts = new TContactPage(*m_host, *panel("Panel_Contacts"));
    // The personnel page's inspector buttons pick from department list I.
    QWidget *personnel = panel("Panel_Personnel");
    // The list is asked for when it is needed instead of being fetched once here.
    m_personnel = new TPersonnelPage(*m_host, *personnel, [this] { return m_form.PD().GetPersonnelList(); });
    for (const char *name : {"sbInspector", "SpeedButton3"}) {
        auto *button = personnel->findChild<QToolButton *>(QString::fromLatin1(name));
        if (!button) {
            // Only made when the page did not bring the button along. The first letter chooses the
            // row, and its case counts: "sbInspector" goes to top 30, "SpeedButton3" to 56.
            button = make<QToolButton>(personnel, QString::fromLatin1(name), QRect(526, name[0] == 's' ? 30 : 56, 22, 22));
            button->setText(QStringLiteral("..."));
        }
        button->setProperty("Tag", 9);
        // The department page handles the pick, so m_departments has to exist before this loop. It
        // is also the connection's context: the connection ends with it.
        connect(button, &QToolButton::clicked, m_departments, [this, button] { m_departments->DepartmentIDDblClick(button); });
    }
    connect(m_keyInfo->sbAreaOrLengths, &QToolButton::clicked, m_areas, [this] { m_areas->sbAreaOrLengthsClick(); });
    QWidget *keyInfo = panel("Panel_KeyInfo");
    // The captions stay on this page while the boxes beneath them come and go. PlaceSharedControls
    // puts each box at its caption's lower edge: 92 + 18 = 110 for the basis model, 214 + 18 = 232
    // for floor and furnish level.
    make<QLabel>(keyInfo, QStringLiteral("lblBasisModel"), QRect(4, 92, 120, 18))->setText(ResourceString("Basis model"));
    make<QLabel>(keyInfo, QStringLiteral("lblFloorType"), QRect(4, 214, 120, 18))->setText(ResourceString("Floor"));
    make<QLabel>(keyInfo, QStringLiteral("lblFurnishLevel"), QRect(270, 214, 60, 18))->setText(ResourceString("Furnish"));
    // The panels that hold the service profile and the program codes on two pages, and the quality
    // and hygiene headers.
    auto *notebook = keyInfo->findChild<QStackedWidget *>(QStringLiteral("nbServProfAndPgms"));
    // Panel_KeyInfo was created empty above, so the stack comes from the page objects built on it,
    // and this must stay after them. It needs at least three pages: 0 for the service profile, 1
    // for the programs, 2 for the alternative programs.
    make<QWidget>(notebook->widget(0), QStringLiteral("pnServProf"), QRect(0, 0, 330, 26));
    make<QWidget>(notebook->widget(1), QStringLiteral("pnPgm1"), QRect(0, 0, 330, 56));
    make<QWidget>(notebook->widget(2), QStringLiteral("pnAltPgm1"), QRect(0, 0, 330, 56));
    QWidget *service = panel("Panel_ServiceProfile");
    make<QWidget>(service, QStringLiteral("pnPgm2"), QRect(4, 90, 330, 56));
    make<QWidget>(service, QStringLiteral("pnAltPgm2"), QRect(4, 150, 330, 56));
    // Holds the two headers only. The boxes that belong to them are placed on Panel_ServiceProfile
    // itself, over the gaps left here below each header.
    QWidget *qualAndHyg = make<QWidget>(service, QStringLiteral("Panel_QualAndHyg"), QRect(4, 210, 550, 100));
    make<QLabel>(qualAndHyg, QStringLiteral("Panel_QualHeader"), QRect(0, 0, 290, 18))->setText(ResourceString("Quality profile"));
    make<QLabel>(qualAndHyg, QStringLiteral("Panel_HygieneHeader"), QRect(0, 44, 290, 18))->setText(ResourceString("Hygienic room type"));
    QWidget *quality = panel("Panel_Quality");
    make<QLabel>(quality, QStringLiteral("Panel_QualHeader2"), QRect(4, 30, 550, 20))->setText(ResourceString("Quality profile"));
    make<QLabel>(quality, QStringLiteral("Panel_HygieneHeader2"), QRect(4, 120, 550, 20))->setText(ResourceString("Hygienic room type"));
}

void TPropertyPages::buildSharedControls()
{
    // They wait here, unseen, until a page places them.
    QWidget *keyInfo = make<QWidget>(&m_form, QStringLiteral("pnSharedControls"), QRect());
    keyInfo->hide();
    // The top is 0 throughout because put always sets a new one; the widths given here mostly
    // last.
    const auto grid = [keyInfo](const char *Name, int Width) {
        return make<TGridBox>(keyInfo, QString::fromLatin1(Name), QRect(4, 0, Width, 22));
    };
    const auto text = [keyInfo](const char *Name, int Left, int Width) {
        auto *e = make<QLineEdit>(keyInfo, QString::fromLatin1(Name), QRect(Left, 0, Width, 22));
        // These fields show the text that belongs to the code in the box beside them, so they take
        // no typing.
        e->setReadOnly(true);
        return e;
    };
    grid("cbBasisModel", 108);
    make<QToolButton>(keyInfo, QStringLiteral("sbBasisModel"), QRect(300, 0, 20, 18))->setText(QStringLiteral("..."));
    text("edBasisModelText", 115, 180);
    grid("cbFloor", 108);
    text("edFloorTypeTxt", 115, 150);
    grid("cbServProfID", 108);
    text("edServProfTxt", 115, 180);
    grid("cbQualProfID", 108);
    text("edQualProfTxt", 115, 180);
    grid("gbHygienicRoomType", 108);
    text("edHygienicRoomType", 115, 180);
    // A whole number; narrow enough to leave the time and cost notebook free.
    text("edHygienicLevel", 300, 36);
    grid("cbWinFreqID", 108);
    text("KeyInfo_Win_Name", 115, 222);
    // Three columns, 108 pixels apart, start at 4, 112 and 220. An edit of 80, a gap of 2 and a
    // button of 20 make 102, which is also the width of the frame below. PlaceSharedControls uses
    // the same steps, so both must change together.
    for (int n = 1; n <= 3; ++n) {
        const QString i = QString::number(n);
        const int left = 4 + (n - 1) * 108;
        make<QLineEdit>(keyInfo, QStringLiteral("KeyInfo_PgmP") + i, QRect(left, 0, 80, 22));
        make<QToolButton>(keyInfo, QStringLiteral("sbtnProgPeriod") + i, QRect(left + 82, 0, 20, 22));
        make<TFrPgmCode>(keyInfo, QStringLiteral("FrPgmCode") + i, QRect(left, 0, 102, 26));
        make<QLabel>(keyInfo, QStringLiteral("lbAlt") + i, QRect(left, 0, 80, 16))->setText(ResourceString("Alt. %1").arg(i));
        make<QLineEdit>(keyInfo, QStringLiteral("KeyInfo_AltPgmP") + i, QRect(left, 0, 80, 22));
        make<QToolButton>(keyInfo, QStringLiteral("sbtnAltProgPeriod") + i, QRect(left + 82, 0, 20, 22));
    }
    // Room for the captions, a header row and six rows of figures (a period's normal and trim
    // rows, or the periodic times above their costs).
    auto *notebook = make<QStackedWidget>(keyInfo, QStringLiteral("Notebook_TimeCost2"),
                                          QRect(kTimeCostLeft, kTimeCostTop, 216, 212));
    notebook->addWidget(new QWidget(notebook));
    // Made after the notebook, so the captions lie above it where they overlap.
    make<QLabel>(keyInfo, QStringLiteral("lbOwnTime"), QRect(kOwnCaptionLeft, kCaptionTop, 57, 16))->setText(ResourceString("Own"));
    make<QLabel>(keyInfo, QStringLiteral("lbTotalTime"), QRect(kTotalCaptionLeft, kCaptionTop, 57, 16))
        ->setText(ResourceString("Total"));
}

// Chooses the arrangement by the page's object name. A page without a branch, such as the notes or
// addresses, or a null page moves nothing: the controls stay on the page that had them last.
void TPropertyPages::PlaceSharedControls(QWidget *Page)
{
    const QString name = Page ? Page->objectName() : QString();
    const auto c = [this](const char *Name) { return panel(Name); };
    // Puts the three program columns on two panels. On Pgm the edits stand at 2 and the frames at
    // 28, ending at 54 of the panel's 56 pixels; on Alt a caption stands above each edit.
    const auto programs = [&](QWidget *Pgm, QWidget *Alt) {
        for (int n = 1; n <= 3; ++n) {
            const QString i = QString::number(n);
            const int left = 4 + (n - 1) * 108;
            put(m_form.findChild<QWidget *>(QStringLiteral("KeyInfo_PgmP") + i), Pgm, 2, left);
            put(m_form.findChild<QWidget *>(QStringLiteral("sbtnProgPeriod") + i), Pgm, 2, left + 82);
            put(m_form.findChild<QWidget *>(QStringLiteral("FrPgmCode") + i), Pgm, 28, left);
            put(m_form.findChild<QWidget *>(QStringLiteral("lbAlt") + i), Alt, 2, left);
            put(m_form.findChild<QWidget *>(QStringLiteral("KeyInfo_AltPgmP") + i), Alt, 20, left);
            put(m_form.findChild<QWidget *>(QStringLiteral("sbtnAltProgPeriod") + i), Alt, 20, left + 82);
        }
    };
    const auto timeCost = [&](QWidget *Panel) {
        // The notebook goes first: a widget that gets a new parent is put on top of its siblings,
        // so the captions must follow or the notebook could cover them.
        put(c("Notebook_TimeCost2"), Panel, kTimeCostTop, kTimeCostLeft);
        put(c("lbOwnTime"), Panel, kCaptionTop, kOwnCaptionLeft);
        put(c("lbTotalTime"), Panel, kCaptionTop, kTotalCaptionLeft);
    };
    // Gives 0 for a missing control, which then places its followers from the top of the panel.
    const auto topOf = [&](const char *Name) { return c(Name) ? c(Name)->y() : 0; };
    if (name == QLatin1String("TabSheet_KeyInfo")) {
        QWidget *p = c("Panel_KeyInfo");
        put(c("cbFloor"), p, 232, 4);
        put(c("edFloorTypeTxt"), p, 232, 115);
        put(c("seFurnishLevel"), p, 232, 270);
        put(c("cbBasisModel"), p, 110, 4);
        put(c("edBasisModelText"), p, 110, 115);
        put(c("sbBasisModel"), p, 113, 300);
        put(c("cbServProfID"), c("pnServProf"), 2, 4);
        // The width is given because the service profile page changes it and would otherwise leave
        // its own behind.
        put(c("edServProfTxt"), c("pnServProf"), 2, 115, 180);
        programs(c("pnPgm1"), c("pnAltPgm1"));
        timeCost(p);
        // Tab places are set after all the moves, since tabPlace counts the controls already on
        // the panel. They go in rising order, so a later insertion does not push an earlier one
        // from its place.
        tabPlace(c("cbBasisModel"), 3);
        tabPlace(c("cbFloor"), 6);
        tabPlace(c("seFurnishLevel"), 7);
        // This box sits in pnServProf, a different parent, so its 0 counts there and not among the
        // controls of the panel.
        tabPlace(c("cbServProfID"), 0);
    } else if (name == QLatin1String("TabSheet_SecondaryInfo")) {
        QWidget *p = c("Panel_SecondaryInfo");
        put(c("cbBasisModel"), p, 62, 4);
        put(c("edBasisModelText"), p, 62, 115);
        put(c("sbBasisModel"), p, 65, 300);
        timeCost(p);
        tabPlace(c("cbBasisModel"), 0);
    } else if (name == QLatin1String("TabSheet_FloorAndMethods")) {
        QWidget *p = c("Panel_FloorAndMethods");
        put(c("cbFloor"), p, 62, 4);
        put(c("edFloorTypeTxt"), p, 62, 115);
        put(c("seFurnishLevel"), p, 62, 270);
        timeCost(p);
        tabPlace(c("cbFloor"), 1);
        tabPlace(c("seFurnishLevel"), 2);
    } else if (name == QLatin1String("TabSheet_ServiceProfile")) {
        QWidget *p = c("Panel_ServiceProfile");
        // Above the programmes, left of the frequency rows.
        put(c("cbServProfID"), p, 40, 120);
        // Starts 3 pixels after the box, which ends at 120 + 108 = 228, and stops 6 pixels short
        // of the frequency captions.
        put(c("edServProfTxt"), p, 40, 231, TServiceLevelPage::FreqCaptionLeft - 6 - 231);
        // The boxes follow the header panel if it is moved. From its top at 210 they come to 210 +
        // 18 = 228, under the first header, and 210 + 44 + 18 = 272, under the second.
        const int qual = topOf("Panel_QualAndHyg");
        put(c("cbQualProfID"), p, qual + 18, 4);
        put(c("edQualProfTxt"), p, qual + 18, 115);
        put(c("gbHygienicRoomType"), p, qual + 62, 4);
        put(c("edHygienicRoomType"), p, qual + 62, 115);
        put(c("edHygienicLevel"), p, qual + 62, 300);
        // The boxes are siblings of this panel and lie within its area. Sent to the back, it
        // cannot cover them or take their clicks.
        c("Panel_QualAndHyg")->lower();
        programs(c("pnPgm2"), c("pnAltPgm2"));
        const int window = TServiceLevelPage::FreqRowTop(5);
        // The window row is as high as its neighbours here.
        put(c("cbWinFreqID"), p, window, TServiceLevelPage::FreqBoxLeft, TServiceLevelPage::FreqBoxWidth, 18);
        put(c("KeyInfo_Win_Name"), p, window, TServiceLevelPage::FreqNameLeft, TServiceLevelPage::FreqNameWidth, 18);
        timeCost(p);
        tabPlace(c("cbServProfID"), 0);
        tabPlace(c("cbQualProfID"), 3);
        tabPlace(c("gbHygienicRoomType"), 4);
        tabPlace(c("cbWinFreqID"), 9);
    } else if (name == QLatin1String("TabSheet_Quality")) {
        QWidget *p = c("Panel_Quality");
        timeCost(p);
        // The headers are 20 pixels high, so 21 leaves one pixel between header and box: from a
        // header top of 30 the box comes to 51.
        const int qual = topOf("Panel_QualHeader2") + 21;
        put(c("cbQualProfID"), p, qual, 4);
        put(c("edQualProfTxt"), p, qual, 115);
        const int hygiene = topOf("Panel_HygieneHeader2") + 21;
        put(c("gbHygienicRoomType"), p, hygiene, 4);
        put(c("edHygienicRoomType"), p, hygiene, 115);
        put(c("edHygienicLevel"), p, hygiene, 300);
        tabPlace(c("cbQualProfID"), 0);
        tabPlace(c("gbHygienicRoomType"), 1);
    } else if (name == QLatin1String("TabSheet_Other")) {
        timeCost(c("Panel_Other"));
    } else if (name == QLatin1String("TabSheet_Departments")) {
        timeCost(c("Panel_Departments"));
    } else if (name == QLatin1String("TabSheet_Personnel2")) {
        timeCost(c("Panel_Personnel"));
    } else if (name == QLatin1String("TabSheet_WindowCleaning")) {
        QWidget *p = c("Panel_WindowCleaning");
        // The full sizes are given because the service profile page makes these two controls 18
        // pixels high.
        put(c("cbWinFreqID"), p, 62, 4, 108, 22);
        put(c("KeyInfo_Win_Name"), p, 62, 115, 282, 22);
        tabPlace(c("cbWinFreqID"), 0);
    }
}

// Ends an edit when its page is left. Without an edit only the buttons are set.
void TPropertyPages::leavePropertyPage(QWidget *Previous)
{
    if (m_form.GetEditState() != 0) {
        const int kind = m_form.GetPropertyPageKind(Previous);
        // An edit that cannot be saved, or one begun with several levels selected, is cancelled
        // through the button, so it takes the same way as when the user cancels. Otherwise it is
        // saved without asking.
        if (!m_form.CanSavePage(kind) || m_form.HasMultipleSelection()) {
            if (m_form.CancelButton()->isEnabled())
                m_form.CancelButton()->click();
        } else {
            m_form.SavePropertyPage(kind);
        }
    }
    // Runs in every case, so the new page starts in browse mode.
    m_form.SetBrowseModeButtons();
}

void TPropertyPages::PageControl_PropertiesChange()
{
    // The list belongs to the page being left and is closed before anything is saved or moved.
    m_form.CloseListFrame();
    QWidget *active = m_form.PageControl_Properties()->currentWidget();
    // The properties can also be shown on the drawing; they then count as open although another
    // data tab is in front.
    const bool onProperties = m_form.PageControl_Data()->currentWidget() == m_form.Page(QStringLiteral("TabSheet_Properties"))
                           || m_form.ArePropertiesOnDrawing();
    if (onProperties) {
        // Moving between property pages of the same address page kind keeps the edit running,
        // since those pages work on the same record. Only a change of kind, as from a level's page
        // to the addresses, ends it.
        if (m_previousPage && active != m_previousPage
            && m_form.GetAddressPageKind(active) != m_form.GetAddressPageKind(m_previousPage))
            leavePropertyPage(m_previousPage);
    } else if (m_dataPageWasProperties) {
        // The user went to another data tab. The property notebook itself did not change, so its
        // current page is the one being left. The flag is reset just below, so further changes
        // among other tabs do not end an edit again.
        leavePropertyPage(active);
    }
    // Both are updated only after the comparisons above, which need the former values.
    m_dataPageWasProperties = onProperties;
    m_previousPage = active;
    m_form.DeleteButton()->setVisible(m_form.GetAddressPageKind(active) != 0);
    // Comes after the save, so that the page being left still has its controls while it is saved.
    PlaceSharedControls(active);
    // The drawing's dock and tool bars follow through the drawing doors once they are there.
}

// Returns true when the key has been used up, which keeps it from the control; false lets the
// control handle it as usual.
bool TPropertyPages::KeyInfo_KeyDwn(QObject *Sender, int Key)
{
    // F2 or Space in the basis-model box opens the basis-model choice, when it may.
    if (Sender == panel("cbBasisModel") && (Key == Qt::Key_F2 || Key == Qt::Key_Space))
        if (auto *choice = m_form.findChild<QToolButton *>(QStringLiteral("sbBasisModel")); choice && choice->isEnabled()) {
            // With the choice disabled, the key falls through to the rules below and on to the
            // box.
            choice->click();
            return true;
        }
    // These controls use the page keys themselves, to move through a list or a text, and keep
    // them.
    const bool list = qobject_cast<QComboBox *>(Sender) || dynamic_cast<TCustomGridBox *>(Sender)
                   || qobject_cast<QPlainTextEdit *>(Sender) || qobject_cast<QTextEdit *>(Sender);
    if ((Key == Qt::Key_PageUp || Key == Qt::Key_PageDown) && !list) {
        QTreeView *tree = m_form.MainTree();
        const QModelIndex current = tree->currentIndex();
        // Moves by visible rows, so children of a collapsed node are skipped.
        const QModelIndex next = Key == Qt::Key_PageUp ? tree->indexAbove(current) : tree->indexBelow(current);
        if (next.isValid())
            tree->selectionModel()->setCurrentIndex(next, QItemSelectionModel::ClearAndSelect);
        // The key is used up at the first or last row too, where there is nowhere to go.
        return true;
    }
    if (Key == Qt::Key_Delete) {
        // In the other states an edit is already running. The key is not used up here, so the
        // control still deletes the text afterwards.
        const int state = m_form.GetEditState();
        // Deleting text begins an edit, as a typed key does.
        if (state == 0 || state == 4 || state == 5)
            EnableFloorMethodEditors();
    }
    return false;
}

bool TPropertyPages::eventFilter(QObject *Watched, QEvent *Event)
{
    // A key the control left goes on to its parents, the scroll box among them: only the
    // control's own key counts.
    if (Event->type() == QEvent::KeyPress && m_keyControls.contains(Watched))
        return KeyInfo_KeyDwn(Watched, static_cast<QKeyEvent *>(Event)->key());
    // The focus and resize events are only watched; they go on to their widgets.
    if (Event->type() == QEvent::FocusIn && m_markControls.contains(Watched))
        MarkActiveGridBox(Watched);
    // Leaving the box withdraws its mark even when the next control is not among the marked ones.
    if (Event->type() == QEvent::FocusOut && Watched == panel("cbBasisModel"))
        Watched->setProperty("Tag", 0);
    if (Event->type() == QEvent::Resize && Watched == m_form.Page(QStringLiteral("TabSheet_KeyInfo")))
        if (QWidget *dbInfo = m_form.DBInfoPanel())
            dbInfo->setGeometry(static_cast<QWidget *>(Watched)->rect());
    // The filter is told only which viewport changed, so the table is searched for the scroll box
    // it belongs to. Resizes of other widgets match none.
    if (Event->type() == QEvent::Resize)
        for (const TPageLayout &layout : kPages) {
            auto *box = m_form.findChild<QScrollArea *>(QString::fromLatin1(layout.ScrollBox));
            if (box && box->viewport() == Watched)
                TMainForm::CenterInViewport(box, panel(layout.Panel));
        }
    return false;
}

// Shows the pages with no level: a null level is each page's sign to empty itself. It may only run
// once all these pages have been made.
void TPropertyPages::ClearPropertyPages()
{
    m_keyInfo->Fill(nullptr);
    m_areas->Fill(nullptr);
    m_areas->FillFurnishLevel(nullptr);
    m_factors->Fill(nullptr);
    m_notes->Fill(nullptr);
    m_departments->Fill(nullptr);
    m_quality->Fill(nullptr);
    m_basisModel->Fill(nullptr);
    m_serviceLevel->Fill(nullptr);
    m_windowCleaning->Fill(nullptr);
    m_personnel->Fill(nullptr);
    m_addresses->ShowLevelAddresses(nullptr);
    m_contacts->ShowLevelContacts(nullptr);
    m_keyInfo->HideLevelStateIcons();
}

// Starts an edit, or refreshes the controls of one already running. The pages call it through
// BeginEdit, and the Delete key through KeyInfo_KeyDwn.
void TPropertyPages::EnableFloorMethodEditors()
{
    // Only the idle state becomes 3; a running edit, such as the adding of a level, keeps its own
    // state.
    if (m_form.GetEditState() == 0)
        m_form.SetEditState(3);
    m_form.SetEditModeButtons();
    // A level being added stays "Create".
    m_form.ShowEditStateText(m_form.IsAddingLevel() ? 2 : 3);
    // Whoever asks IsBusy(3) while the three periods are being enabled gets true. The flag has to
    // be cleared again before returning.
    m_form.SetBusyFlag(3);
    for (int period = 1; period <= 3; ++period)
        m_basisModel->EnableFloorMethods(period);
    m_form.ClearBusyFlag(3);
}

bool TPropertyPages::ValidateProgramCodes() { return m_serviceLevel->ValidateProgramCodes(); }

// In the four record methods Kind 1 means the address and 2 the contact. Any other kind has no
// record and gives false, or does nothing.
bool TPropertyPages::RecordExists(int Kind)
{
    return Kind == 1 ? m_addresses->AddressExists : Kind == 2 && m_contacts->ContactExists;
}

bool TPropertyPages::RecordSavable(int Kind)
{
    // One field decides: the name for an address, the first name for a contact.
    if (Kind == 1)
        return !m_addresses->Adr[TAddressPage::Name]->text().isEmpty();
    return Kind == 2 && !m_contacts->Contact[TContactPage::FirstName]->text().isEmpty();
}

bool TPropertyPages::DeleteRecord(int Kind)
{
    if (Kind == 1)
        return m_addresses->DeleteAddress();
    return Kind == 2 && m_contacts->DeleteContact();
}

void TPropertyPages::RefillFrequencyBoxes()
{
    // Entering a box is what fills its list, so the handlers are called as if the user had gone
    // into each one.
    for (int kind = 0; kind < TServiceLevelPage::KindCount; ++kind)
        m_serviceLevel->cbFreqIDEnter(kind);
    m_quality->cbQualProfIDEnter();
}

void TPropertyPages::ChooseProgramCode(int Type, bool Picker)
{
    // Keeps the index below within the three edits.
    if (Type < 0 || Type > 5)
        return;
    // Even types are the programs, odd ones the alternatives, and half the type gives the column.
    // Type 3 is odd and 3 / 2 = 1, so it means the second alternative program.
    const auto &edits = Type % 2 == 0 ? m_serviceLevel->KeyInfo_Pgm : m_serviceLevel->KeyInfo_AltPgm;
    m_serviceLevel->KeyInfo_PgmDblClick(edits[size_t(Type / 2)], Picker);
}

void TPropertyPages::RefreshContactCaptions() { m_contacts->RefreshContactCaptions(); }

void TPropertyPages::RefreshAreaDifference() { m_areas->RefreshAreaDifference(); }

void TPropertyPages::RefillFloorBox()
{
    // The list is filled first and the text set after it, so the box ends up showing the level's
    // own floor. Without a level or a floor relation the text is left as the refill made it.
    m_basisModel->cbFloorEnter();
    TLevel *level = m_host->CurrentLevel();
    if (TFloorRelation *relation = level ? level->GetFloorRelation() : nullptr)
        m_basisModel->cbFloor->setText(relation->GetText());
}

void TPropertyPages::RefreshFurnishLevelHint()
{
    // Reads the value now in the box, which may not be saved yet.
    m_areas->seFurnishLevel->setToolTip(m_host->FurnishLevelName(m_areas->seFurnishLevel->value()));
}

void TPropertyPages::RefreshEditModeActions()
{
    // Each new level's number follows its own index: what the last one typed is forgotten.
    const bool adding = m_form.IsAddingLevel();
    // Only the step from not adding to adding clears the text. Later refreshes during the same add
    // keep what was typed.
    if (adding && !m_wasAdding)
        m_keyInfo->LastIndexText.clear();
    // Kept for the next call, which needs it to notice the change.
    m_wasAdding = adding;
    m_keyInfo->UpdateSuggestionActions();
}

void TPropertyPages::SaveRecordPage(int Kind)
{
    if (Kind == 1)
        m_addresses->SaveAddress();
    else if (Kind == 2)
        m_contacts->SaveContact();
}

QWidget *TPropertyPages::CreateLevelListFrame(QWidget *Parent)
{
    // The three hooks capture this object, so the frame must not use them once the pages are gone.
    auto *frame = new TFrameLevelList(Parent);
    frame->OnLevelSelected = [this](TLevel *Level) { m_form.SelectLevelNode(Level); };
    // The second argument is not needed here, and the level must not be null.
    frame->OnRecalcLevel = [this](TLevel *Level, int) { m_form.RecalculateLevel(*Level); };
    frame->CanWrite = [this] { return m_form.UserCanWrite(); };
    return frame;
}

void TPropertyPages::ShowLevelListIn(QWidget &Frame, TBaseList *List, TLevel *Selected)
{
    auto *frame = qobject_cast<TFrameLevelList *>(&Frame);
    // A frame of another class was not made by CreateLevelListFrame and is left to the base class.
    if (!frame)
        return IPropertyPages::ShowLevelListIn(Frame, List, Selected);
    // The list goes in before the selection, because the level to select is looked for among its
    // rows.
    frame->SetLevelList(List);
    frame->SelectObject(Selected);
}

void TPropertyPages::CallLevelList(QWidget &Frame, TLevelListCall Call)
{
    auto *frame = qobject_cast<TFrameLevelList *>(&Frame);
    // Calls for a frame of another class are dropped.
    if (!frame)
        return;
    switch (Call) {
    case TLevelListCall::BuildColumns: frame->BuildColumns(); break;
    case TLevelListCall::SortRows: frame->SortRows(); break;
    case TLevelListCall::ReloadList: frame->ReloadList(); break;
    }
}

// The constructor has finished before the door is set, so calls that the form makes through this
// door in the meantime do not reach the new pages. The door owns them, and installing again
// replaces the old ones.
void InstallPropertyPages(TMainForm &Form) { Form.Doors().PropertyPages = std::make_unique<TPropertyPages>(Form); }

} // namespace kv
