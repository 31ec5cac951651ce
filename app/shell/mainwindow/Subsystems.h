#pragma once
// The main window's doors to the parts of the program that come with their own windows: the
// property pages, the recalculation views, the master-data and work-planning editors, the cost
// sheets, the floor-plan engine and its tools, the digitizer and the report generator. Each door
// does nothing until its part is there; the window calls through them and never includes them.

#include "app/shell/mainwindow/PreviewTimeCosts.h"
#include "domain/drawings/CADTypes.h"
#include "domain/vocabulary/DomainEnums.h"
#include "domain/vocabulary/StateEnums.h"

#include <QByteArray>
#include <QPointF>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace kv::calc {
class IRoomElementListParts;
class TCalcRoom;
}

namespace kv {

class TBaseList;
class TBaseObject;
class TObject;
class TBasisSet;
class TFrameStdList;
class TListOfCustomers;
class TFreqProfile;
class TISOInfo;
class TLevel;
class TSection;
class TCustomer;
class TDepartment;
class TDepartmentList;
class TTimeCostList;
class TWorkPlan;
class TDigitizerProfile;
class TDigitizerProfileList;
class TSystemSettings;
class IDigitizer;

// Property pages and level editing.
class IPropertyPages {
public:
    virtual ~IPropertyPages() = default;
    // Refreshes the pages of the selected level.
    virtual void RefreshLevelProperties(bool) {}
    // Loads the customer's lists, period data, departments and personnel.
    virtual void LoadCustomerContext(TCustomer *) {}
    // Clears the grid boxes of the pages.
    virtual void ClearPropertyPages() {}
    // Enables the floor-method editors of periods 1 to 3 that depend on the pages' values.
    virtual void EnableFloorMethodEditors() {}
    // Saves the address (1) or contact (2) being edited as a whole record.
    virtual void SaveRecordPage(int) {}
    // The program codes of periods 1 to 3 fit the current customer's period profile.
    virtual bool ValidateProgramCodes() { return true; }
    // Of the address (1) or contact (2) page: the shown record is stored; ...
    virtual bool RecordExists(int) { return false; }
    // ... it may be saved (an address with a name, a contact with a first name); ...
    virtual bool RecordSavable(int) { return false; }
    // ... the shown record deleted; false when there was none.
    virtual bool DeleteRecord(int) { return false; }
    // The seven frequency boxes and the quality-profile box refill their lists.
    virtual void RefillFrequencyBoxes() {}
    // The program-code list of type 0 … 5 (period 1, its alternate, period 2 …) for the edit of
    // that type, a picker when Picker; its chosen code goes into the edit.
    virtual void ChooseProgramCode(int /*Type*/, bool /*Picker*/) {}
    // The preview feeding: what the pages show goes into the preview calculation, in two parts
    // around the factors. First the edited areas, the furnish level, the basis model, the floor
    // and the floor methods; ...
    virtual void FeedPreviewLevelInputs(calc::TCalcRoom &) {}
    // ... then the trim rounds, daily-frequency, periodic-work and calculation switches, the window
    // parameters, program codes, frequencies, parameters and departments.
    virtual void FeedPreviewSwitches(calc::TCalcRoom &) {}
    // The value of the object type's factor spin edit in per cent; none when the edit is empty.
    virtual std::optional<double> FactorEdit(TObjectType) { return std::nullopt; }
    // The level-list frame of the "Listview" page on Parent (which owns it), with its column-layout
    // button "btnCols"; until the level catalogue is there, a plain list frame.
    virtual QWidget *CreateLevelListFrame(QWidget *Parent);
    // Shows List (none: no list) in a frame of CreateLevelListFrame with Selected as its selected row.
    virtual void ShowLevelListIn(QWidget &Frame, TBaseList *List, TLevel *Selected);
    // What the main window asks of that frame: its columns rebuilt after the display settings
    // changed, its rows sorted again after the user options changed, its list read again after the
    // active plan type changed.
    enum class TLevelListCall { BuildColumns, SortRows, ReloadList };
    virtual void CallLevelList(QWidget & /*Frame*/, TLevelListCall) {}
    // Refreshes the details header over the marked levels.
    virtual void RefreshDetailsHeader() {}
    // The contact pages' captions from the system's names of contact types.
    virtual void RefreshContactCaptions() {}
    // The furnish-level edit's hint: the name of its value in the database's furnish levels.
    virtual void RefreshFurnishLevelHint() {}
    // The pages' commands that follow the edit mode (the "#" suggestions while adding).
    virtual void RefreshEditModeActions() {}
    // The key information's shown difference between net and gross area, after its areas changed.
    virtual void RefreshAreaDifference() {}
    // The floor box refills its list and shows the focused level's floor relation, if it has one.
    virtual void RefillFloorBox() {}
};

// Recalculation and the time/cost views.
class IRecalcViews {
public:
    virtual ~IRecalcViews() = default;
    // The editors and pickers the object-details window opens; none: a set that opens nothing.
    virtual calc::IRoomElementListParts *RoomElementParts() { return nullptr; }
    virtual void RefreshPeriodCaptions() {}
    // The item index of the work-type box.
    virtual int WorkTypeIndex() { return 0; }
    // The trim rounds whose buttons are down.
    virtual TTrimRoundTypes ShownTrimRounds() { return TTrimRoundTypes{TTrimRoundType::trTrimRound1}; }
    // The shown trim rounds taken again from the pressed round buttons.
    virtual void ReadTrimRoundButtons() {}
    // One level's total figures into the key information's total displays: Add adds them to what
    // is shown, else they replace it.
    virtual void AddLevelTotalTimes(TLevel *, bool /*Add*/) {}
    // Shows the preview's figures in the details and key-information displays.
    virtual void ShowPreviewTimeCosts(const TPreviewTimeCosts &) {}
    // The Details page's header and figures for the marked levels, or the preview's totals while
    // an edit is pending.
    virtual void RefreshDetailsHeader() {}
    // The own, total and details figures again, after a recalculation or a plan-type or trim-round
    // change; nothing while an edit is pending.
    virtual void RefreshTimeCostViews() {}
    // The modal recalculation window over the customers of the selection, Customer (may be
    // nullptr) the current one; true when the end calculation is to follow.
    virtual bool Recalculate(QWidget * /*Owner*/, TCustomer *, const TListOfCustomers &) { return false; }
    // The modal end-calculation window of Customer; true when the recalculation is to follow.
    virtual bool EndCalculate(QWidget * /*Owner*/, TCustomer *) { return false; }
    // Recompute the own and the accumulated times and costs shown for the marked levels.
    virtual void RefreshOwnTimeCosts(const std::vector<TLevel *> &) {}
    virtual void RefreshTotalTimeCosts(const std::vector<TLevel *> &) {}
    // Trim figures apart from the period figures, and switching it.
    virtual bool ShowTrimSeparately() { return true; }
    virtual void ShowTrimTimeCosts(bool /*Separately*/) {}
    // The shown trim rounds as a byte (bit r-1 for round r, 255 all eight) and whether several
    // rounds are shown combined.
    virtual std::uint8_t ShownTrimRoundByte() { return 1; }
    virtual bool ShownTrimRoundsCombined() { return false; }
    virtual void ShowAllTrimRounds() {}
    // A round's action or button (1 … 8) chosen, with Shift to add it to the shown rounds.
    virtual void TrimRoundClicked(int /*Round*/, bool /*Shift*/) {}
    // Several rounds at once (on) or exactly one (off).
    virtual void SetTrimRoundMultiSelect(bool /*On*/) {}
    // The trim-round boxes of the pages follow the current customer's used rounds.
    virtual void EnableTrimRoundChecks() {}
    // The modal time/cost details window over Own and Total (either may be none; PlanTyped: a
    // list also keyed by plan type, read with Plan), opened on the total list when ShowTotal.
    virtual void ShowTimeDetails(QWidget * /*Owner*/, TTimeCostList * /*Own*/, TTimeCostList * /*Total*/, TPlanType /*Plan*/,
                                 bool /*ShowTotal*/, bool /*OwnPlanTyped*/, bool /*TotalPlanTyped*/)
    {
    }
};

// Master-data editors (basis sets, object sets, basis models).
class IMasterDataEditors {
public:
    virtual ~IMasterDataEditors() = default;
    // The basis-set list window; false when there is none yet.
    virtual bool ShowBasisSets() { return false; }
    virtual bool ShowObjectSets() { return false; }
    virtual void RefreshKeyFigures() {}
    // The list frame of the class ("TFrameBasisModels", "TFrameRoomGrpList", …) on Parent, which
    // owns it; until the editors are there, a plain list frame that shows no list.
    virtual TFrameStdList *CreateListFrame(const QString &ClassName, QWidget *Parent);
    // Fills a frame of CreateListFrame with the basis set's objects for the customer (either may be none).
    virtual void FillListFrame(TFrameStdList &Frame, const QString &ClassName, TBasisSet *BasisSet, TCustomer *Customer);
    // The object-set frame on Parent (which owns it): its page control "pcObjects" with five pages
    // and the checkable element buttons "btnInventory", "btnFloor", …
    virtual QWidget *CreateObjectSetFrame(QWidget *Parent);
    virtual void SetObjectSetFrameBasisSet(QWidget &, TBasisSet *) {}
    // The basis-model chooser ("Basis models") for a level type with Selected selected: true and
    // Chosen on OK.
    virtual bool ChooseBasisModel(TLevelType, TBasisSet *, TBaseObject * /*Selected*/, TBaseObject *& /*Chosen*/) { return false; }
    // The "Recalculate" window over a basis-model list frame (its rows and selection; may be none)
    // and its basis set: true when a run was started, false when there is no window yet.
    virtual bool RecalculateBasisModels(QWidget * /*Owner*/, TFrameStdList * /*Frame*/, TBasisSet *) { return false; }
    // On a basis-model list frame: the editor of its selected model opened on its area and simple
    // calculation page; nothing on another frame.
    virtual void EditSelectedAreaSimpleCalc(TFrameStdList &) {}
    // The frequency-profile list ("Freqency profiles") of an object set's profiles: true and Chosen on OK.
    virtual bool ChooseFrequencyProfile(TBaseObject * /*ObjectSet*/, const QString & /*Current*/, TBaseObject *& /*Chosen*/)
    {
        return false;
    }
    // The modal calendar, period and instruction lists.
    virtual void ShowCalendars() {}
    virtual void ShowPeriods() {}
    virtual void ShowInstructions() {}
    // The modal list of the instructions connected to Level (nothing for none).
    virtual void ShowLevelInstructions(QWidget * /*Owner*/, TLevel * /*Level*/) {}
    // The frequency-profile picker over Profiles with Current selected; the chosen profile, or
    // nullptr when cancelled (or when there is no picker yet).
    virtual TFreqProfile *PickFreqProfile(QWidget *, TBaseList *, TFreqProfile *) { return nullptr; }
    // The object-set picker over Sets (a global object-set list) with Current selected; the chosen
    // set, or nullptr when cancelled (or when there is no picker yet).
    virtual TBaseObject *PickObjectSet(QWidget *, TBaseList *, TBaseObject *) { return nullptr; }
    // The ISO-code dialog on Info (read-only when ViewOnly); true when confirmed and stored.
    virtual bool EditISOCodes(QWidget *, TISOInfo &, bool) { return false; }
};

// How an editor opened from a list was confirmed: plain OK, or Page Down / Page Up to go on with
// the next / previous entry of the list.
enum class TEditNavigation { enNone, enNext, enPrevious };

// Work planning, personnel and teams.
class IWorkPlanning {
public:
    virtual ~IWorkPlanning() = default;
    // The work-plan list frame on Parent (which owns it); a plain list frame until planning is there.
    virtual TFrameStdList *CreatePlanListFrame(QWidget *Parent);
    // Loads the customer's work plans into a frame of CreatePlanListFrame.
    virtual void LoadWorkPlans(TFrameStdList &, TCustomer *) {}
    // Called after the window filled its personnel list, for what the personnel page adds to it.
    virtual void ReloadPersonnelPage() {}
    virtual void FillTeamList() {}
    // The password change of the active user.
    virtual void ChangeUserPassword() {}
    // The work-plan editor on Plan of Customer, or on a new plan when Plan is nullptr; true when
    // confirmed and stored.
    virtual bool EditWorkPlan(QWidget *, TCustomer *, TWorkPlan *) { return false; }
    // The program-key editor, modal, with the periods of Customer (or none).
    virtual void ShowProgramKeys(QWidget *, TCustomer *) {}
    // The week planning of Customer, modal, with Plan (or none) bound first.
    virtual void ShowWeekPlanning(QWidget *, TCustomer *, TWorkPlan *) {}
    // The area planning of Customer, modal, with Plan (or none) made active; the application's
    // hints go to the window while it is open.
    virtual void ShowAreaPlanning(QWidget *, TCustomer *, TWorkPlan *) {}
    // The person (Team false) or team editor, modal, on Record, or on a new record when Record is
    // nullptr (stored in the customer's list when "Customer related" is ticked, else the global
    // one); true when stored, with how the editor was confirmed.
    virtual bool EditStaff(QWidget *, TCustomer *, TBaseObject * /*Record*/, bool /*Team*/, TEditNavigation &)
    {
        return false;
    }
    // The work-plan list of Customer as a picker; the chosen plan, nullptr when none or cancelled.
    virtual TWorkPlan *PickWorkPlan(QWidget *, TCustomer *) { return nullptr; }
    // The department editor, modal, on Department of Customer, or on a new department of Kind
    // added to AddTo when Department is nullptr (AsChild: a sub-department); true when stored.
    // RecalculationNeeded tells whether the edit changed what the customer's sums are made of,
    // Navigation how the editor was confirmed.
    virtual bool EditDepartment(QWidget *, TCustomer *, TDepartmentType /*Kind*/, TDepartmentList * /*AddTo*/,
                                TDepartment *, bool /*AsChild*/, bool & /*RecalculationNeeded*/, TEditNavigation &)
    {
        return false;
    }
};

// Users, passwords and access levels.
class IUserAdministration {
public:
    virtual ~IUserAdministration() = default;
    // False until the windows are there: the log-in's password item stays disabled.
    virtual bool Present() const { return false; }
    virtual void ShowUserAdministration() {}
    virtual void ShowAccessLevelDefinition() {}
    // The password dialog for that user; the current password is asked unless Administrator.
    virtual void ChangeUserPassword(std::int32_t, bool) {}
    virtual void FindLazyUsers() {}
    // A new password typed twice; false when cancelled.
    virtual bool EnterNewPassword(QString &, QString &) { return false; }
};

// Cost sheets and search.
class ICostSheets {
public:
    virtual ~ICostSheets() = default;
    // The sheets frame of the "Economy" page on Parent (which owns it), with its extra button
    // "Button1"; a plain list frame until the sheets are there.
    virtual TFrameStdList *CreateSheetsFrame(QWidget *Parent);
    // The modal economy list editor of the class ("TFormMaterials", …) for its global list.
    virtual void ShowEconomyEditor(const QString & /*ClassName*/, TBaseList *) {}
    // The level search window: whether one is open and whether its search runs now.
    virtual bool SearchWindowExists() { return false; }
    virtual bool SearchRunning() { return false; }
    // Makes the window (owned by Owner) when none is open.
    virtual void CreateSearchWindow(QWidget * /*Owner*/) {}
    // Shows the open window without blocking and loads the levels to be searched.
    virtual void ShowSearchWindow() {}
    // Step 0 runs the search, 1 first, 2 next, 3 previous match of the open window.
    virtual void SearchStep(int) {}
    // The open window's match test and its criteria as text (one line or several).
    virtual bool SearchMatches(TObject *) { return false; }
    virtual void SearchFilterText(QString &, bool /*MultiLine*/) {}
    // Frees the open window.
    virtual void FreeSearchWindow() {}
};

// The option dialogs of the system menu.
class ISettingsDialogs {
public:
    virtual ~ISettingsDialogs() = default;
    virtual void ShowDefaultCustomerOptions() {}
    // The customer's options, modal on Owner; true when confirmed and stored.
    virtual bool EditCustomerOptions(QWidget * /*Owner*/, TCustomer &) { return false; }
    // The entry of the options' page tree the next customer options open on.
    virtual void SetCustomerOptionsStartPage(int /*Entry*/) {}
};

// The user options and the system and database options. Until they are there, both answer Cancel.
class IOptionsDialogs {
public:
    virtual ~IOptionsDialogs() = default;
    // The active user's options (Defaults: the installation's default settings), modal on Owner,
    // opened on Page (-1: the page shown last); true on OK, with the settings taken from the dialog.
    virtual bool ShowUserOptions(QWidget * /*Owner*/, int /*Page*/, bool /*Defaults*/ = false) { return false; }
    enum class TSystemStart { Remembered, RuntimeSettings, DigitizerSettings };
    // The system and database options, modal on Owner; true on OK. The digitizer door (not owned)
    // takes the profile chosen there.
    virtual bool ShowSystemOptions(QWidget * /*Owner*/, TSystemStart, IDigitizer * /*Digitizer*/) { return false; }
};

// The five batch forms that copy plan types or recall connections onto the marked levels.
enum class TBatchForm { CopyPlanTypes, ChangeConnectionInfo, RecallBasisModelInfo, RecallServiceProfileInfo, RecallFloorTypeInfo };

class IBatchForms {
public:
    virtual ~IBatchForms() = default;
    // The form, modal on Owner, over the marked levels' customers, the current customer (may be
    // nullptr) and the marked levels. Settings holds the values of the form's last use going in
    // and the form's values coming out (Copy PlanTypes uses the first, Change Connection Info the
    // first as a 16-bit value, the recall forms all three).
    virtual void ShowBatchForm(TBatchForm, QWidget * /*Owner*/, const TListOfCustomers &, TCustomer *,
                               const std::vector<TLevel *> &, std::array<int, 3> & /*Settings*/)
    {
    }
    // The customer correction centre, modal on Owner, over the marked levels, the current customer
    // (may be nullptr) and the marked levels' customers; it keeps no selection.
    virtual void ShowCustomerCorrectionCenter(QWidget * /*Owner*/, const std::vector<TLevel *> &, TCustomer *,
                                              const TListOfCustomers &)
    {
    }
};

// The floor-plan drawing engine.
class IDrawingEngine {
public:
    virtual ~IDrawingEngine() = default;
    virtual void Initialize() {}
    virtual void Finalize() {}
    // Adds to the drawing's repaint flags ($08000000: the level's kind changed, $10000000: the
    // whole drawing again).
    virtual void SetRepaintFlags(std::uint32_t) {}
    // Takes a deleted external drawing out of the drawing view.
    virtual void RemoveExternalDrawing(TBaseObject *) {}
    // The editor draws (no tool half way) and something is marked on the drawing.
    virtual bool InDrawState() { return false; }
    virtual bool HasMarkedGraphics() { return false; }
    // Asks, then deletes the graphics marked on the drawing.
    virtual void AskDeleteMarkedGraphics() {}
    // Asks, then deletes the drawing data of the levels.
    virtual void AskDeleteDrawingData(const std::vector<TLevel *> &) {}
    // Unmarks what is marked on the drawing for the levels.
    virtual void Unmark(const std::vector<TLevel *> &) {}
    // One zoom step in or out, anchored at the mouse position.
    virtual void ZoomIn() {}
    virtual void ZoomOut() {}
    // The editor's general state.
    virtual TCAD_GeneralStates GeneralState() { return TCAD_GeneralStates::gsNone; }
    virtual void SetGeneralState(TCAD_GeneralStates) {}
    // The mouse position in drawing coordinates.
    virtual QPointF MouseInDrawing() { return {}; }
    // The start point and the active flag of the editor's pan.
    virtual void SetPanStart(QPointF) {}
    virtual void SetPanActive(bool) {}
    // The editor's draw sub-state (a tool half way: a wall, a ruler, a copy).
    virtual TCAD_DrawStates DrawState() { return TCAD_DrawStates::dsNone; }
    // Escape on the drawing: closes what is being drawn or leaves a fix-point, calibration,
    // scale or ruler state.
    virtual void CancelCurrentAction() {}
    // The current customer's default room-text set changed: the drawing lays its texts out again.
    virtual void ApplyRoomTextLayout() {}
    // The cursor over the drawing: 5, 6, 7 the drawing's own cursors, -3 the cross.
    virtual void SetDrawingCursor(int) {}
    // The main window's drawing commands, one engine routine each.
    // Repaints the whole drawing page, its drawing information included (what the repaint flags
    // add to it as well); unless Forced, only while the drawing page shows. Reason names the caller.
    virtual void Repaint(bool /*Forced*/, const QString & /*Reason*/) {}
    // Zooms so that the whole drawing fits the view, or the focused level's drawing.
    virtual void ZoomToFitAll() {}
    virtual void ZoomToFitSelected() {}
    // Anything is marked on the drawing; a wall, text group or text object is marked.
    virtual bool HasMarkedItems() { return false; }
    virtual bool HasMarkedDrawingObject() { return false; }
    // The index of the one marked level graphic; -1 when none or several are marked.
    virtual int SelectedLevelGraphicsIndex() { return -1; }
    // The summed area of the marked wall objects.
    virtual double MarkedObjectsArea() { return 0; }
    // Ask, then delete the texts of / reset the text anchors of the marked drawing objects.
    virtual void AskDeleteTexts() {}
    virtual void AskResetTextAnchor() {}
    // Asks, then stores the areas of the marked objects' levels from their drawings.
    virtual void RecalcAreaFromDrawing() {}
    // Switches the drawings of the marked rooms to measured quality (On) or to draft, asking first.
    virtual void SetProfessionalMode(bool /*On*/) {}
    // Stretches the marked objects by Factor in both directions.
    virtual void StretchMarkedObjects(double /*Factor*/) {}
    // The texts of all marked objects are grouped; and grouping them all, or ungrouping all when
    // all were grouped.
    virtual bool TextsGrouped() { return false; }
    virtual void ToggleTextsGrouped() {}
    // Sets the general state and the draw sub-state; -1 keeps a value.
    virtual void SetCADStateVars(int /*General*/, int /*Draw*/) {}
    // Puts the mouse pointer into the drawing, then starts the ruler with a known length in
    // hundredths (0: none).
    virtual void PlaceMouseInViewport() {}
    virtual void StartRulerAction(int /*Hundredths*/) {}
    // The marked level graphics: scaled by a percentage, stacked, their texts sized in points.
    virtual void ScaleLevelGraphics(double /*Percent*/) {}
    virtual void MoveLevelGraphicsToFront() {}
    virtual void MoveLevelGraphicsToBack() {}
    virtual void FontsizeTexts(int /*Points*/) {}
    // The level's area and circumference (as the flags say), area or circumference from its drawing.
    virtual void UpdateAreaFromDrawing(TLevel *, bool /*Area*/, bool /*Circumference*/) {}
    virtual void UpdateLevelArea(TLevel *) {}
    virtual void UpdateLevelCircumference(TLevel *) {}
    // The object being drawn on the focused level has a point (for sub-states 2 and 5 its current
    // polygon or line); the number of points the ruler holds.
    virtual bool CurrentObjectHasPoint() { return false; }
    virtual int RulerPointCount() { return 0; }
    // Takes back the last point of the object being drawn or of the ruler.
    virtual void DeleteLastPoint() {}
};

class TGridManager;

// The symbol chosen on the tool window's Symbols page for placing: its picture file, layer,
// alignment byte (the page's positioning) and size in percent.
struct TCAD_SymbolChoice {
    QString FileName;
    int Layer = 0;
    std::uint8_t Alignment = 0;
    double ScalePercent = 100;
};

// The drawing tools and the grid manager.
class IDrawingTools {
public:
    virtual ~IDrawingTools() = default;
    virtual void Reset() {}
    // Binds the tool manager to the level (none: unbound); Force binds even to the same customer.
    virtual void BindLevel(TLevel *, bool) {}
    // The drawing page's own printing and its print preview.
    virtual void Print() {}
    virtual void PrintPreview() {}
    // The tool manager has something to print.
    virtual bool CanPrint() { return false; }
    // Drawing walls that add area may start now; and starting it.
    virtual bool CanDrawPlusWalls() { return false; }
    virtual void DrawPlusWalls() {}
    // Draws the section again (its report drawing changed).
    virtual void RedrawSection(TSection *) {}
    // The pattern legend of the drawing (the painter and the mouse handling ask it); nullptr
    // while no drawing tools are installed.
    virtual TGridManager *GridManager() { return nullptr; }
    // After every repaint request: the grid manager's two views again, and the tool manager's
    // panel when it has a pending change.
    virtual void RefreshAfterRepaint() {}
    // The tool manager shows its tool window.
    virtual bool ToolWindowVisible() { return false; }
    // Binds the grid manager to the customer and shows the grid page of the type.
    virtual void ShowGridType(TCustomer *, TGridType) {}
    // The drawing tools' modal windows on Owner. Scale marked parts: the frame takes the marked
    // wall area and the marked levels' net area; true on OK with the factor it computed.
    virtual bool AskScaleFactor(QWidget * /*Owner*/, double /*MarkedArea*/, double /*NetArea*/, double & /*Factor*/) { return false; }
    // "Scale Level Graphics": a length in metres, starting with Metres; true on OK with the entry.
    virtual bool AskLevelGraphicsLength(QWidget * /*Owner*/, double & /*Metres*/) { return false; }
    // The external-drawing window of the level and the level-graphics window of the focused and
    // marked levels; Repaint is the main window's repaint (its argument: forced).
    virtual void ShowExternalDrawings(QWidget * /*Owner*/, TLevel *, const std::function<void(bool)> & /*Repaint*/) {}
    virtual void ShowLevelGraphics(QWidget * /*Owner*/, TLevel *, const std::vector<TLevel *> &, const std::function<void(bool)> & /*Repaint*/) {}
    // The properties window ("Level Names") of the level's level graphic Index; true on OK.
    virtual bool EditLevelGraphicsProperties(QWidget * /*Owner*/, TLevel *, int /*Index*/) { return false; }
    virtual void ShowVisibleSymbolLayers(QWidget * /*Owner*/) {}
    // The drawing options window, modal on Owner, opened on Page (0 fonts, 1 grids, 2 room texts,
    // 3 section layouts; -1: the page shown last).
    virtual void ShowDrawingOptions(QWidget * /*Owner*/, int /*Page*/) {}
    // The tool window's pages: shown (the window made on first use).
    virtual void ShowGridPage() {}
    virtual void ShowSectionsPage() {}
    virtual void ShowSymbolsPage() {}
    // What the drawing asks of the tool window: its sections page shows; a symbol is to be placed;
    // the grid information again; a section clicked in the drawing selected in the list.
    virtual bool SectionsPageShown() { return false; }
    virtual bool SymbolPlacementActive() { return false; }
    // The symbol the Symbols page places; false while none is chosen.
    virtual bool ChosenSymbol(TCAD_SymbolChoice &) { return false; }
    virtual void UpdateGridInfo() {}
    virtual void SelectSection(TSection *) {}
};

// Bytes received at a port and waiting to be read (the digitizer's serial port).
class IByteSource {
public:
    virtual ~IByteSource() = default;
    // Up to MaxCount of the waiting bytes, in order; fewer or none when fewer wait.
    virtual QByteArray Read(int MaxCount) = 0;
};

// The digitizer on its serial port.
class IDigitizer {
public:
    virtual ~IDigitizer() = default;
    // Count characters arrived at Port: the reader reads them, parses its points and feeds them to
    // the drawing while the digitizer is on.
    virtual void ReadReceived(IByteSource & /*Port*/, int /*Count*/) {}
    virtual void Switch(bool) {}
    // Switches it on when off and off when on.
    virtual void Toggle() {}
    // Its serial port is open.
    virtual bool PortOpen() { return false; }
    // Whether the connection is on.
    virtual bool IsOn() const { return false; }
    // Takes a profile's port, speed, stop, data and parity bits, flow control, resolution,
    // protocol, initialisation text and button assignments onto the connection.
    virtual void ApplyProfile(const TDigitizerProfile &) {}
    // The button assignment of profile ProfileIndex of Profiles, modal; true when OK stored the
    // codes into that profile.
    virtual bool AssignButtons(QWidget * /*Owner*/, TDigitizerProfileList & /*Profiles*/, int /*ProfileIndex*/) { return false; }
    // The profile dialog, modal: on profile Index of System's profiles, or on a new one for -1;
    // true when OK wrote the shown values into the profile (and, when Store, saved System).
    virtual bool EditProfile(QWidget * /*Owner*/, TSystemSettings & /*System*/, int /*Index*/, bool /*Store*/) { return false; }
};

// The report generator behind the library wrapper.
class IReportGenerator {
public:
    virtual ~IReportGenerator() = default;
    // The aliases handed over on the command line.
    virtual void SaveAliases(const QString &) {}
    virtual void SetActiveDepartmentType(int) {}
    // Replaces the system reports by the generator's originals.
    virtual void UpdateSystemReports() {}
    // Kind 0 prints, 1 previews the report on Obj (may be none); true when printed.
    virtual bool Print(int /*Kind*/, TObject *, bool /*Flag*/) { return false; }
    // The report designer on Obj (may be none) for the user level.
    virtual void Show(TRpUserLevel, TObject *) {}
    virtual void PageSetup() {}
};

// The import and export library behind its wrapper.
// The quality-control library.
class IQualityControl {
public:
    virtual ~IQualityControl() = default;
    // Opens the quality-control window for the customers (the caller keeps them) until it closes.
    virtual void ShowCustomers(std::vector<TObject *> &) {}
};

class IImportExport {
public:
    virtual ~IImportExport() = default;
    // Imports under Obj (a level; File empty: the library asks); true when something was imported.
    virtual bool Import(TObject *, bool /*Flag*/, const QString & /*File*/) { return false; }
    // Fetches the external source's data under Obj; true when something was imported.
    virtual bool ImportViaURLs(TObject *, bool /*Flag*/) { return false; }
    // Exports the objects (levels, customers) to an exchange file or to Excel; the caller keeps them.
    virtual void Export(std::vector<TObject *> &) {}
    virtual void ExportToExcel(std::vector<TObject *> &) {}
};

} // namespace kv
