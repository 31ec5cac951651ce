/*
 * Builds the tool window on demand, finds its pages again by class in a list of watched frames,
 * and carries the shown level and its sections from the drawing to those pages. The setters store
 * what they are given and pass it to a page that already exists, while page creation hands the
 * stored values to a new page, so binding and page making may come in either order. A level change
 * loads the sections, then sets the grid manager's customer, then refreshes the grid filters, and
 * records the level last because the refresh compares old with new. Previewing and printing build
 * a temporary name from the grid manager's specific filter lists.
 */
#include "app/cad/tools/DrawingToolManager.h"

#include "app/cad/engine/DrawingHost.h"
#include "app/cad/patterns/GridManagers.h"
#include "app/cad/tools/DrawingDepth.h"
#include "app/cad/tools/FraDrawingTools.h"
#include "app/cad/tools/FraSymbolList.h"
#include "app/cad/tools/ToolPageFrames.h"
#include "domain/drawings/Sections.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/levels/WorkPlans.h"
#include "domain/planning/Personnel.h"
#include "domain/users/UserSettingsParts.h"
#include "platform/rtl/Translate.h"
#include "platform/ui/Ports.h"

#include <QTabWidget>

namespace kv {

namespace {

// The texts are translation keys: they stay untranslated here and go through ResourceString at
// each use. Label stands before the colon in FilterName; Selected and Subject fill %1 and %2 of
// the question.
struct TKindTexts {
    TSpecificListType Kind;
    const char *Label;
    const char *Subject; // "…named after the selected <subject>?"
    const char *Selected; // "A specific <selected> is selected…"
};

// One sentence, so that a translation may place the two subjects where its language wants them.
const char *const kQuestion = KV_TR_NOOP("A specific %1 is selected as a filter on the show griddata.\r\nDo you want the drawing temporarily named after the selected %2?");

// A kind without a row has neither label nor question. The three person kinds differ in label
// only: sltInspector is labelled "Inspector" but its question speaks of a "person", like those of
// sltAssistant and sltSupervisor.
constexpr TKindTexts kKinds[] = {
    {TSpecificListType::sltWorkPlan, KV_TR_NOOP("Workplan"), KV_TR_NOOP("workplan"), KV_TR_NOOP("workplan")},
    {TSpecificListType::sltDepartment, KV_TR_NOOP("Department"), KV_TR_NOOP("department"), KV_TR_NOOP("department")},
    {TSpecificListType::sltInspector, KV_TR_NOOP("Inspector"), KV_TR_NOOP("person"), KV_TR_NOOP("person")},
    {TSpecificListType::sltAssistant, KV_TR_NOOP("Assistant"), KV_TR_NOOP("person"), KV_TR_NOOP("person")},
    {TSpecificListType::sltSupervisor, KV_TR_NOOP("Supervisor"), KV_TR_NOOP("person"), KV_TR_NOOP("person")},
    {TSpecificListType::sltServiceProfile, KV_TR_NOOP("Service Profile"), KV_TR_NOOP("service profile"), KV_TR_NOOP("service profile")},
    {TSpecificListType::sltQualityProfile, KV_TR_NOOP("Quality Profile"), KV_TR_NOOP("quality profile"), KV_TR_NOOP("quality profile")},
    {TSpecificListType::sltRoomGroup, KV_TR_NOOP("Room Group"), KV_TR_NOOP("room group"), KV_TR_NOOP("room group")},
    {TSpecificListType::sltBasisModel, KV_TR_NOOP("Basis Model"), KV_TR_NOOP("basis model"), KV_TR_NOOP("basis model")},
    {TSpecificListType::sltFloorType, KV_TR_NOOP("Floor Type"), KV_TR_NOOP("floor type"), KV_TR_NOOP("floor type")},
    // The stored question has its own spelling of the subject.
    {TSpecificListType::sltHygienicRoomType, KV_TR_NOOP("Hygienic Roomtype"), KV_TR_NOOP("hygienic rooom type"), KV_TR_NOOP("hygienic room type")},
    {TSpecificListType::sltNIRHygieneProfile, KV_TR_NOOP("NIR Hygiene Profile"), KV_TR_NOOP("NIR hygiene profile"), KV_TR_NOOP("NIR hygiene profile")},
};

// The result points into the constant table, so it stays valid for the whole run. It is null for a
// kind without a row, which both callers test.
const TKindTexts *textsOf(TSpecificListType Kind)
{
    for (const TKindTexts &texts : kKinds)
        if (texts.Kind == Kind)
            return &texts;
    return nullptr;
}

// A null level yields a null customer, which lets SetLevel(nullptr) clear the grid manager's
// customer without a case of its own.
TCustomer *customerOf(TLevel *Level) { return Level ? Level->GetCustomerLevel() : nullptr; }

// The single object of a filter list as the drawing's name shows it.
QString describe(TSpecificListType Kind, TBaseObject *Object)
{
    // A work plan with a stored assistant (OID above 0) is named after that person. Assistant
    // "Smith" on plan "12" with text "North" gives "Smith  (12: North)"; without such an assistant
    // the plan takes the general form below, "North  (12)".
    if (Kind == TSpecificListType::sltWorkPlan)
        if (auto *plan = dynamic_cast<TWorkPlan *>(Object))
            if (TBaseObject *assistant = plan->GetAssistant(); assistant && assistant->GetOID() > 0)
                return assistant->GetText() + QStringLiteral("  (") + plan->GetUserID() + QStringLiteral(": ") + plan->GetText() + u')';
    return Object->GetText() + QStringLiteral("  (") + Object->GetUserID() + u')';
}

} // namespace

QString SpecificNamingQuestion(TSpecificListType Kind)
{
    const TKindTexts *texts = textsOf(Kind);
    if (!texts)
        return {};
    // Both texts go into one arg call, which replaces the two markers in a single pass, so a
    // percent sign inside a translated subject is not taken for a marker.
    return ResourceString(kQuestion).arg(ResourceString(texts->Selected), ResourceString(texts->Subject));
}

QString SpecificLabel(TSpecificListType Kind)
{
    const TKindTexts *texts = textsOf(Kind);
    return texts ? ResourceString(texts->Label) : QString();
}

TDrawingToolManager::TDrawingToolManager(QObject *Parent) : QObject(Parent), m_frames(std::make_unique<TFrameList>())
{
    // The factories are read only when a page is missing. Replacing one later has no effect on a
    // page that exists, but counts for the page made after Clear.
    MakeGridFrame = [](QWidget *Parent) { return new TFrameGridManager(Parent); };
    MakeSectionFrame = [](QWidget *Parent) { return new TFrameSectionList(Parent); };
    MakeSymbolFrame = [](QWidget *Parent) { return new TFrameSymbolList(Parent); };
}

// The QPointer reads null once the host has deleted the window, so only a living window is told
// that its manager is gone.
TDrawingToolManager::~TDrawingToolManager()
{
    // The window dies with its host; the frames the list still watches go now.
    if (m_toolWindow)
        m_toolWindow->SetManager(nullptr);
}

// A window that already exists stays where it was made; the new bar counts for the next one.
void TDrawingToolManager::SetControlBar(QWidget *Bar) { m_bar = Bar; }

void TDrawingToolManager::SetGridManager(TGridManager *Manager)
{
    m_gridManager = Manager;
    if (Manager)
        if (TFrameGridManager *frame = GetGridManagerFrame())
            frame->SetGridManager(Manager);
}

void TDrawingToolManager::SetOnSectionEdited(std::function<void(TSection *)> Handler)
{
    m_onSectionEdited = std::move(Handler);
    // An existing page gets the handler only when it is not empty; a page made later takes
    // whatever is stored.
    if (TFrameSectionList *frame = GetSectionListFrame(); frame && m_onSectionEdited)
        frame->OnSectionEdited = m_onSectionEdited;
}

void TDrawingToolManager::SetOnSectionAdded(std::function<void(TSection *)> Handler)
{
    m_onSectionAdded = std::move(Handler);
    if (TFrameSectionList *frame = GetSectionListFrame(); frame && m_onSectionAdded)
        frame->OnSectionAdded = m_onSectionAdded;
}

void TDrawingToolManager::SetOnRepaintSections(std::function<void()> Handler)
{
    m_onRepaintSections = std::move(Handler);
    if (TFrameSectionList *frame = GetSectionListFrame(); frame && m_onRepaintSections)
        frame->OnRepaintSections = m_onRepaintSections;
}

void TDrawingToolManager::SetOnMakeSectionPicture(std::function<void(TSection *)> Handler)
{
    m_onMakeSectionPicture = std::move(Handler);
    // Unlike the other three handlers, this one is passed on even when empty, so an existing page
    // can lose it.
    if (TFrameSectionList *frame = GetSectionListFrame())
        frame->OnMakeSectionPicture = m_onMakeSectionPicture;
}

TFrameDrawingTools *TDrawingToolManager::GetToolWindow()
{
    if (!m_bar)
        return nullptr;
    // The pointer is also null after the window was deleted from outside, and then the next call
    // makes a new one.
    if (!m_toolWindow) {
        m_toolWindow = new TFrameDrawingTools(m_bar);
        m_toolWindow->SetManager(this);
        m_toolWindow->setAutoFillBackground(true);
        m_toolWindow->SetControlBar(m_bar);
    }
    // Every call shows the window, even one the user has closed. Code that only wants to look must
    // use ToolWindow() or ToolWindowVisible().
    m_toolWindow->show();
    return m_toolWindow;
}

// A page is identified by its class alone, so the list may hold one frame of each class. An entry
// that yields null fails the cast and is passed over.
template <class T> T *TDrawingToolManager::findFrame() const
{
    for (int i = 0; i < m_frames->Count(); ++i)
        if (auto *frame = qobject_cast<T *>(m_frames->GetFrame(i)))
            return frame;
    return nullptr;
}

template <class T> T *TDrawingToolManager::getToolFrame(const std::function<T *(QWidget *)> &Make, const char *Caption)
{
    m_pageRequested = true;
    // An existing page is returned before the window is touched, so this path does not show the
    // window; afterPageStep does that.
    if (T *frame = findFrame<T>())
        return frame;
    TFrameDrawingTools *window = GetToolWindow();
    if (!window)
        return nullptr;
    // The tab widget becomes the frame's parent and thereby its owner, which is why the window
    // must exist before the frame is made.
    T *frame = Make(window->pcFrames);
    m_frames->Add(frame);
    window->AddFramePage(frame, ResourceString(Caption));
    return frame;
}

// May be called any number of times: pages that exist are kept, and the order of the three steps
// gives the order of the tabs.
void TDrawingToolManager::CreatePages()
{
    // Each page's one-time set-up is marked on the frame itself, so a new frame gets it again.
    const auto firstTime = [](QWidget *Frame) {
        // A null frame, as when there is no control bar, counts as not new, so the set-up blocks
        // are skipped without a test of their own. A property that was never set reads as false.
        if (!Frame || Frame->property("kvSetUp").toBool())
            return false;
        Frame->setProperty("kvSetUp", true);
        return true;
    };
    if (TFrameGridManager *grid = getToolFrame<TFrameGridManager>(MakeGridFrame, KV_TR_NOOP("Grid")); firstTime(grid)) {
        grid->SetGridManager(m_gridManager);
    }
    afterPageStep();
    if (TFrameSectionList *sections = getToolFrame<TFrameSectionList>(MakeSectionFrame, KV_TR_NOOP("Sections")); firstTime(sections)) {
        sections->OnMakeSectionPicture = m_onMakeSectionPicture;
        sections->OnSectionAdded = m_onSectionAdded;
        sections->OnSectionEdited = m_onSectionEdited;
        sections->OnRepaintSections = m_onRepaintSections;
        sections->SetSectionList(m_sectionList);
        // The sections of the shown customer come into the new page.
        TLevel *level = m_level;
        // Without this, SetLevel would see the same level and return at once. When no level is
        // shown it still returns at once, and the page keeps the section list handed over above.
        m_level = nullptr;
        SetLevel(level, false);
    }
    afterPageStep();
    if (TFrameSymbolList *symbols = getToolFrame<TFrameSymbolList>(MakeSymbolFrame, KV_TR_NOOP("Symbols"))) {
        if (firstTime(symbols)) {
            // The member is looked up at the moment of placing, so a handler assigned to the
            // manager after the page was made still works.
            symbols->OnStartPlacing = [this] {
                if (OnStartPlacing)
                    OnStartPlacing();
            };
        }
        // Runs on every call, not only for a new page.
        symbols->LoadCategories(false);
    }
    afterPageStep();
}

void TDrawingToolManager::afterPageStep()
{
    // The window shows (also after its close button hid it) and is expanded.
    if (TFrameDrawingTools *window = GetToolWindow())
        window->Expand();
}

namespace {
void showPage(TFrameDrawingTools *Window, QWidget *Frame, TDrawingToolManager &Manager)
{
    if (!Window || !Frame)
        return;
    // Must be read before the next line, after which the frame is the current page in either case.
    // Asking for the page already in front changes no tab, so the handler is then called by hand.
    const bool same = Window->pcFrames->currentWidget() == Frame;
    Window->pcFrames->setCurrentWidget(Frame);
    // A change of tab runs the handler itself.
    if (same)
        Manager.PageChanged();
}
} // namespace

void TDrawingToolManager::ShowGridPage()
{
    CreatePages();
    // CreatePages may only now have made the window, so m_toolWindow must not be read before it.
    // Without a control bar both arguments are null and nothing is shown.
    showPage(m_toolWindow, GetGridManagerFrame(), *this);
}

void TDrawingToolManager::ShowSectionsPage()
{
    CreatePages();
    showPage(m_toolWindow, GetSectionListFrame(), *this);
}

void TDrawingToolManager::ShowSymbolsPage()
{
    CreatePages();
    showPage(m_toolWindow, GetSymbolListFrame(), *this);
}

void TDrawingToolManager::ShowGridPageOfType(TGridType Type)
{
    ShowGridPage();
    // The frame is looked up again because it is still missing when no window could be made.
    if (TFrameGridManager *frame = GetGridManagerFrame())
        frame->SelectGridType(Type);
}

bool TDrawingToolManager::ToolWindowVisible() const { return m_toolWindow && m_toolWindow->isVisible(); }

TFrameSymbolList *TDrawingToolManager::GetSymbolListFrame() const { return findFrame<TFrameSymbolList>(); }
TFrameGridManager *TDrawingToolManager::GetGridManagerFrame() const { return findFrame<TFrameGridManager>(); }
TFrameSectionList *TDrawingToolManager::GetSectionListFrame() const { return findFrame<TFrameSectionList>(); }

// The order matters: assign mode, level and symbol placing are ended while the pages still exist,
// and the window loses its manager before it is deleted. The control bar, the grid manager and the
// handlers stay bound, so the pages can be made anew.
void TDrawingToolManager::Clear()
{
    if (m_gridManager)
        m_gridManager->SetAssignMode(false);
    SetLevel(nullptr, false);
    if (TFrameSymbolList *symbols = GetSymbolListFrame())
        symbols->SetPlacing(false);
    if (m_toolWindow) {
        m_toolWindow->SetManager(nullptr);
        delete m_toolWindow.data();
    }
    // The frames died with the window; the list only watched them.
    m_frames = std::make_unique<TFrameList>();
}

// ---- the shown level ------------------------------------------------------------------------------

void TDrawingToolManager::SetSectionsLevel(TLevel *Level)
{
    // Dropped first, so that a level without a customer leaves no list of the customer shown
    // before.
    m_sectionList = nullptr;
    TCustomer *customer = customerOf(Level);
    if (!customer)
        return;
    if (m_gridManager && m_gridManager->GetCustomer() != customer)
        m_gridManager->SetCustomer(customer);
    // The customer is read back from the grid manager, so that the sections come from the one the
    // grid works with. Without a grid manager it is the level's own.
    TCustomer *shown = m_gridManager ? m_gridManager->GetCustomer() : customer;
    if (shown) {
        m_sectionList = shown->GetSectionList();
        if (m_sectionList)
            m_sectionList->SetActiveSections(Level);
    }
}

void TDrawingToolManager::LoadSectionsForLevel(TLevel *Level)
{
    SetSectionsLevel(Level);
    // The page also gets a null list, which takes the former customer's sections away from it; the
    // repaint below is asked for only when there is a list.
    if (TFrameSectionList *frame = GetSectionListFrame())
        frame->SetSectionList(m_sectionList);
    if (m_sectionList && m_onRepaintSections)
        m_onRepaintSections();
}

void TDrawingToolManager::SetLevel(TLevel *Level, bool Force)
{
    if (!Force && Level == m_level)
        return;
    LoadSectionsForLevel(Level);
    // Loading the sections leaves the grid manager alone when the level has no customer, so this
    // line is what clears it for a null level.
    if (m_gridManager)
        m_gridManager->SetCustomer(customerOf(Level));
    if (GetGridManagerFrame())
        RefreshGridFrame(Level, Force);
    // Set last, because RefreshGridFrame reads m_level as the level left behind.
    m_level = Level;
}

void TDrawingToolManager::RefreshGridFrame(TLevel *Level, bool Force)
{
    TFrameGridManager *frame = GetGridManagerFrame();
    if (!frame)
        return;
    // The old level is dereferenced below, so a deleted level must have been reported to
    // ForgetLevel before the next change.
    TLevel *old = m_level;
    bool customerChanged = false, ownerChanged = false, roomChanged = false;
    if (old && Level) {
        customerChanged = m_gridManager && m_gridManager->GetCustomer() && customerOf(old) != customerOf(Level);
        TLevel *oldOwner = old->GetParentLevel();
        TLevel *newOwner = Level->GetParentLevel();
        ownerChanged = oldOwner && newOwner && oldOwner != newOwner;
        const TCADSettings *settings = CAD_DrawingSettings();
        // With the drawing shown down to rooms, going from the level with OID 41 to OID 42 under
        // the same parent reloads the filters in full; at any other depth those two count as no
        // change.
        roomChanged = settings && settings->GetShowLevelType() == drawing_depth::Rooms && old->GetOID() != Level->GetOID();
    }
    const bool full = Force || customerChanged || ownerChanged || roomChanged;
    // Coming from or going to no level without Force reloads with false. A move between two levels
    // that changes none of the three leaves the filters alone.
    if (full || !old || !Level)
        frame->ReloadSpecificFilters(full);
}

void TDrawingToolManager::ForgetLevel(TObject *Object)
{
    // Only the addresses are compared and no method of Object is called, so it may already be in
    // destruction.
    if (Object && Object == static_cast<TObject *>(m_level))
        m_level = nullptr;
}

// ---- what the drawing asks ------------------------------------------------------------------------

bool TDrawingToolManager::SymbolPlacementActive() const
{
    const TFrameSymbolList *symbols = GetSymbolListFrame();
    return symbols && symbols->IsPlacingSymbol();
}

bool TDrawingToolManager::ChosenSymbol(TCAD_SymbolChoice &Choice) const
{
    const TFrameSymbolList *symbols = GetSymbolListFrame();
    // On false, Choice is left as the caller passed it.
    if (!symbols || symbols->CurrentSymbolFile().isEmpty())
        return false;
    Choice.FileName = symbols->CurrentSymbolFile();
    Choice.Layer = symbols->Layer();
    Choice.Alignment = std::uint8_t(symbols->Positioning());
    Choice.ScalePercent = symbols->SymbolSize();
    return true;
}

void TDrawingToolManager::StopGridAssignMode()
{
    if (TFrameGridManager *frame = GetGridManagerFrame())
        frame->StopAssignMode();
}

void TDrawingToolManager::UpdateGridInfo()
{
    if (TFrameGridManager *frame = GetGridManagerFrame())
        frame->UpdateGridInfo();
}

void TDrawingToolManager::PageChanged()
{
    // Also reached when the Grid page is chosen while it is in front, so that ends assigning too.
    if (TFrameGridManager *frame = GetGridManagerFrame(); frame && m_gridManager && m_gridManager->IsAssignModeActive())
        frame->StopAssignMode();
    // The change has already hidden the Symbols page: placing is asked by its switch, so that
    // coming back to the page does not place again unasked.
    if (TFrameSymbolList *symbols = GetSymbolListFrame(); symbols && symbols->acAssignMode->isChecked())
        symbols->SetPlacing(false);
    if (OnRepaintDrawing)
        OnRepaintDrawing();
}

bool TDrawingToolManager::SectionsPageShown() const
{
    const TFrameSectionList *frame = GetSectionListFrame();
    // Qt reports a page as not visible while another tab is in front or the window is hidden.
    return frame && frame->isVisible() && frame->ListCanFocus();
}

bool TDrawingToolManager::CanPrintSections() const
{
    // The frame needs no null test here, because SectionsPageShown is true only when it exists.
    return SectionsPageShown() && !GetSectionListFrame()->SelectedSections().empty();
}

void TDrawingToolManager::SelectSection(TSection *Section)
{
    if (TFrameSectionList *frame = GetSectionListFrame()) {
        // Clearing first makes each call a fresh selection, even when Section is already the
        // selected one.
        frame->SelectSection(nullptr);
        frame->SelectSection(Section);
    }
}

// ---- printing -------------------------------------------------------------------------------------

bool TDrawingToolManager::askNaming(TSpecificListType Kind) const
{
    // Kinds without a question (team, work state) keep the sections' own texts.
    const QString question = SpecificNamingQuestion(Kind);
    if (question.isEmpty())
        return false;
    TPrompt prompt;
    prompt.Caption = ResourceString("Temporary named as specific selection?");
    prompt.Text = question;
    prompt.Type = TMsgDlgType::mtConfirmation;
    prompt.Buttons = {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo};
    prompt.DefaultButton = TMsgDlgBtn::mbNo;
    // Only an explicit Yes names the drawing; any other result leaves the sections' own texts.
    return PromptPort().Show(prompt) == TModalResult::mrYes;
}

QString TDrawingToolManager::FilterName(int List) const
{
    if (!m_gridManager)
        return {};
    // Any number other than 1 means the second list.
    const TSpecificList *objects = List == 1 ? m_gridManager->SpecificList1 : m_gridManager->SpecificList2;
    const TSpecificListType kind = List == 1 ? m_gridManager->SpecificType1 : m_gridManager->SpecificType2;
    QString name = SpecificLabel(kind) + QStringLiteral(": ");
    if (!objects)
        return name;
    // Several objects are shown by their IDs only, as in "Room Group: A1/B2". A single one is
    // described in full, as in "Department: North  (07)", and an empty list leaves just the label
    // and colon.
    if (objects->size() > 1) {
        QStringList ids;
        for (TBaseObject *object : *objects)
            ids << object->GetUserID();
        return name + ids.join(u'/');
    }
    if (objects->size() == 1)
        name += describe(kind, objects->front());
    return name;
}

void TDrawingToolManager::PreviewSections()
{
    TFrameSectionList *frame = GetSectionListFrame();
    if (!frame)
        return;
    QString name;
    if (m_gridManager && m_gridManager->HasSpecificList1() && askNaming(m_gridManager->SpecificType1))
        name = FilterName(1);
    // The two filters are asked about separately. Yes to both joins the names with " - "; Yes to
    // the second alone gives its name without the separator.
    if (m_gridManager && m_gridManager->HasSpecificList2() && askNaming(m_gridManager->SpecificType2)) {
        if (!name.isEmpty())
            name += QStringLiteral(" - ");
        name += FilterName(2);
    }
    frame->PreviewMarked(name);
}

void TDrawingToolManager::PrintSections(bool ToFile)
{
    TFrameSectionList *frame = GetSectionListFrame();
    if (!frame)
        return;
    QString name;
    // Printing uses the first list only, and only with exactly one object; the size is tested
    // before the question, so two objects print without a prompt.
    if (m_gridManager && m_gridManager->SpecificList1 && m_gridManager->SpecificList1->size() == 1
        && askNaming(m_gridManager->SpecificType1))
        name = FilterName(1);
    if (name.isEmpty()) {
        frame->PrintMarked(ToFile);
        return;
    }
    // The sections carry the name while they print and get their own texts back in any case.
    struct TRestore {
        std::vector<std::pair<TSection *, QString>> Texts;
        ~TRestore()
        {
            for (auto &[section, text] : Texts)
                section->SetTextEx(text);
        }
    } restore;
    for (TSection *section : frame->SelectedSections()) {
        // The old text is recorded before it is replaced, so a failure at any later section or in
        // printing still restores this one when restore goes out of scope.
        restore.Texts.emplace_back(section, section->GetText());
        section->SetTextEx(name);
    }
    frame->PrintMarked(ToFile);
}

} // namespace kv
