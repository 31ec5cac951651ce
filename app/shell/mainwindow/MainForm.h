#pragma once
// The program's main window: the level tree of the open customer database on the left, the data
// pages on the right, the tool bar, the main menu and the five-panel status bar. It logs on at its
// first activation, opens the user's customer database, keeps the busy set that guards every
// command against re-entry, records property edits in its change list and shuts down in a fixed
// order. The parts that come with their own windows are reached through the doors of
// Subsystems.h.
//
// OWNERSHIP: one instance (MainForm()); it owns its change list, its tree model with the nodes'
// data, its timers and its doors; levels belong to the domain lists.

#include "app/shell/UserLogOn.h"
#include "app/shell/bases/FormBase.h"
#include "app/shell/bases/FrameStdList.h"
#include "app/shell/bases/Observers.h"
#include "app/shell/mainwindow/ChangeList.h"
#include "app/shell/mainwindow/LevelTreeModel.h"
#include "app/shell/mainwindow/Subsystems.h"
#include "domain/vocabulary/DomainEnums.h"
#include "domain/vocabulary/StateEnums.h"

#include <QPointer>

#include <array>
#include <bitset>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QActionGroup;
class QHBoxLayout;
class QLabel;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;
class QMenu;
class QPoint;
class QPushButton;
class QResizeEvent;
class QScrollArea;
class QTabWidget;
class QTimer;
class QToolBar;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv::calc {
class TCalcModel;
class TCalcRoom;
}

namespace kv {

class TBasisModel;
class TBasisSet;
class TCustomer;
class TDefaultRoomTexts;
class TObjectBaseSet;
namespace components {
class TCustomGridBox;
}
class TDirPersistent;
class TPersonnel;
class TProxyBase;
class TProxyObject;
class TRegistry;
class TLevel;
class TLevelTreeDelegate;
class TProblemDomain;
class TStatusBar;
class TBaseObject;
class TDepartmentTree;
class TDrawingInfoPanel;
class THintTiming;
class TUserSettings;
struct TPropInfo;

class TMainForm : public TFormMainBase, public ILogOnHost {
    Q_OBJECT
public:
    using TNode = TLevelTreeModel::TNode;

    explicit TMainForm(QWidget *Owner = nullptr);
    ~TMainForm() override;

    // --- busy set and state ---------------------------------------------------------------------
    void SetBusyFlag(int Reason);
    void ClearBusyFlag(int Reason);
    bool IsBusy(int Reason) const { return Reason >= 0 && Reason < 16 && m_busy.test(size_t(Reason)); }
    // While the database is being opened or an import runs (busy reason 0).
    bool IsLoadingData() const { return IsBusy(0); }
    int GetEditState() const { return m_editState; }
    void SetEditState(int State) { m_editState = State; }
    bool GetShuttingDown() const { return m_shuttingDown; }
    // A modal batch (the recalculation window, a recall onto many levels) runs: the property
    // pages keep what they show meanwhile.
    bool GetBatchRunning() const { return m_batchRunning; }
    void SetBatchRunning(bool Running) { m_batchRunning = Running; }
    // Runs Batch with BatchRunning set, cleared again however it ends; the pages refresh after.
    void RunBatch(const std::function<void()> &Batch);
    // The recalculation window over the customers of the selection, as a batch; the end
    // calculation follows when the window asks for it.
    void RecalculateSelectedCustomers();
    // A level or a child level is being added.
    bool IsAddingLevel() const { return m_editState == 1 || m_editState == 2; }
    bool GetIsGuest() const { return m_isGuest; }
    bool GetAlternativePropertyHeader() const { return m_alternativePropertyHeader; }
    TChangeList &ChangeList() { return *m_changeList; }
    // The calculation the property edits of the focused level are previewed in; its level is
    // cleared after every save and cancel.
    calc::TCalcRoom &PreviewCalc() { return *m_previewCalc; }
    TProblemDomain &PD() { return *m_pd; }

    // --- status bar -----------------------------------------------------------------------------
    void SetStatusPanelText(int Panel, const QString &Text);
    void ShowStatusText(const QString &Text) { SetStatusPanelText(4, Text); }
    void ShowStatusMessage(const QString &Text, bool Beep);
    QString StatusPanelText(int Panel) const;
    TStatusBar *StatusBar() const { return m_statusBar; }
    // The status bar's hint for a mouse position.
    static QString StatusBarHintAt(int X);
    void Timer_StatusbarTimer();
    // The image indices the two blinking option buttons show now.
    int CustomerOptionsImage() const { return m_customerOptionsImage; }
    int DatabaseOptionsImage() const { return m_databaseOptionsImage; }
    // True once per newly selected customer whose basis set, period profile or calendar profile is missing.
    bool CustomerSetupIncomplete();
    // The active user's response to warnings: its setting 0, 1, 2 as 1, 2, 3; anything else 0.
    // Ask hands the question to the user-settings window through the message window and gives 0.
    int GetWarningResponse(bool Ask = false) const;

    // --- levels and selection -------------------------------------------------------------------
    TLevel *GetCurrentLevel() const;
    TCustomer *GetCurrentCustomer();
    // The levels of all selected nodes in selection order.
    std::vector<TLevel *> GetSelectedLevels() const;
    // The node of the level; none for no object or a negative OID. Never walks the tree.
    TNode *FindTreeNode(const TBaseObject *Object) const;
    void SelectLevelNode(TLevel *Level);
    TNode *RefreshLevelNode(TLevel *Level);
    TBasisSet *GetCurrentBasisSet();
    void SetCurrentBasisSet(TBasisSet *BasisSet);
    // The cached level type of the selection (ltNone without a level).
    TLevelType SelectedLevelType() const;

    // --- log-on, customer database and shut-down -----------------------------------------------
    bool LogOnAndLoad(bool FirstTime);
    bool OpenCustomerDatabase(const QString &Path);
    void ClearViews();
    void LogOffAndRelease();

    // --- the level tree -------------------------------------------------------------------------
    void RebuildLevelTree();
    void ReloadLevelTree();
    TNode *AddRootNode();
    void AddChildNodes(TNode *Parent, TLevel *ParentLevel);
    void LoadNodeChildren(TNode *Node);
    void LoadSubtreeChildren(TNode *Node);
    void LoadSelectedSubtree();
    TLevelNode NewLevelNode(std::int32_t OID, std::int32_t ParentOID, bool Loaded, TLevel *Level);
    void RefreshNodeState(TNode *Node, bool Recursive);
    void RefreshSubtreeStates(TNode *Node);
    void RefreshAllNodeStates();
    // Clears the sums of all plan types of Level (and, with WithChildren, of every level below),
    // skipping locked levels; nothing is recalculated.
    void ResetLevelSums(TLevel *Level, bool WithChildren);
    void MoveNodeToOwner(TNode *Node);
    void FreeNodeData();
    QString GetNodeStateHint(const TNode *Node) const;
    // The expanding handler: false when the expansion is refused (an edit is pending, the
    // domain loads a list).
    bool MainTreeExpanding(TNode *Node);
    // After an expansion or a collapse: the drawing follows the node.
    void MainTreeExpanded(TNode *Node);
    void MainTreeCollapsed(TNode *Node);
    // While the drawing is shown: a full redraw unless Level has the selected level's owner and type.
    void CheckSelectionKindChanged(TLevel *Level);
    // Binds the drawing tools to the node's level (unbound while deleting); nothing without a
    // node or a shown drawing.
    void BindDrawingTools(TNode *Node, bool Force);
    void LoadGlobalData();
    TNodeViewFlags ViewFlags() const;
    // Recursively refreshes the node of the customer's own level.
    void RefreshCustomerNode(TCustomer *Customer);

    // --- observers and the delayed property-page refresh ---------------------------------------
    // Refreshes the property pages once, one tick of TimerLoadNodeData after the requests stopped;
    // the flag of the first request of a series is the one used.
    void RequestPropertyRefresh(bool Flag);
    void TimerLoadNodeDataTimer();
    // The window's observer of that name ("obAddress", …); nullptr when none.
    shell::TObserver *Observer(const QString &Name) const;

    // --- level observers, navigation and the tree's pop-up items (MainFormNavigation.cpp) -------
    // A node for an inserted level, only under a parent whose children are loaded; nullptr else.
    TNode *AddLevelNode(TLevel *Level);
    void RemoveLevelNode(TLevel *Level);
    // May a pasted level of the export line's "LevelType" go under Target (none: at the top)?
    bool CanPasteLevel(TLevel *Target, TProxyBase *Mapper, const QString &Line) const;
    // The node last focused at that depth; nullptr when none.
    TNode *GetRememberedNode(int Depth) const;
    enum class TNavigation { PrevItem, NextItem, PrevGroup, NextGroup, Parent, ChildOrRemembered };
    // Marks and focuses the target of a navigation button; nothing without a focused node or target.
    void Navigate(TNavigation Button, bool Shift = false);
    void SelectNode(TNode *Node);
    enum class TTreeSort { ByName, ByIndex, ByNumber };
    void SortTree(TTreeSort Sort);
    void FullCollapse();
    void CollapseFocused();
    // A level is focused and it is a customer or inside one.
    bool CustomerLevelFocused() const;
    TNode *SelectCustomerNode(TCustomer *Customer);
    // The level list of the "Listview" page for the node.
    void ShowLevelList(TNode *Node);
    // Hands the call to the level list of the "Listview" page; nothing while it does not exist.
    void CallLevelList(IPropertyPages::TLevelListCall Call);

    // --- key-figure, plan and personnel pages (MainFormPages.cpp) ------------------------------
    TLevelType GetNewLevelType() const { return m_newLevelType; }
    void SetNewLevelType(TLevelType Type) { m_newLevelType = Type; }
    // The level type being edited: NewLevelType while a level is added, else the selected level's.
    TLevelType EditedLevelType() const;
    // Replaces the basis-model page's frame by one of the class (empty: none); nothing when the
    // frame is of that class already.
    void ShowBasisModelFrame(const QString &ClassName);
    void CloseListFrame() { ShowBasisModelFrame(QString()); }
    TFrameStdList *BasisModelFrame() const { return m_basisModelFrame; }
    QWidget *ObjectSetFrame() const { return m_objectSetFrame; }
    TFrameStdList *PlanListFrame() const { return m_planListFrame; }
    TFrameStdList *SheetsFrame() const { return m_sheetsFrame; }
    QWidget *LevelListFrame() const { return m_levelListFrame; }
    // The basis-model page's subtitle: the current customer with its first address that holds data.
    QString BasisModelSubTitle();
    void PageControl_BasisModelsChange();
    void PageControl_KeyFiguresChange();
    void PageControl_PlansChange();
    // Shows the basis-model page (by page name) on the "Key Figures" page.
    void ShowModelPage(const QString &PageName);
    // Shows the object-set frame's page for an object type (1 inventory … 7 outdoor) with its button down.
    void ShowObjectSetPage(int ObjectType, int Page);
    void ReloadPersonnelPage();
    QTreeWidgetItem *AddPersonnelItem(TPersonnel *Person);
    void UpdatePersonnelItem(TPersonnel *Person);
    void RemovePersonnelItem(TPersonnel *Person);
    QTreeWidgetItem *FindPersonnelItem(const TPersonnel *Person) const;
    QTreeWidget *PersonnelList() const { return m_personnel; }
    // The basis-model chooser for a basis-model box (a QLineEdit or an editable QComboBox).
    void cbBasisModelDblClick(QWidget *Box);
    // The basis-set list, from the button beside the basis-set page's caption.
    void acBasisSetsSBExecute();

    // --- data pages and window helpers ---------------------------------------------------------
    void tsEconomyShow();
    void tsEconomyHide();
    void tsListviewShow();
    void tsListviewHide();
    void tsPlansShow();
    void tsPlansHide();
    void FreeListViewFrame();
    void BeginBusyCursor();
    void EndBusyCursor();
    void SaveCursor();
    void RestoreCursor();

    // --- menus and tool bars (MainFormMenus.cpp) -----------------------------------------------
    void BuildRoomTextLayoutMenus();
    // With a current customer: checks the menu's item of the customer's default room-text set.
    void CheckCustomerRoomTextLayout(QMenu *Menu);
    // Checks the customer's default room-text set in both layout menus when it has one.
    void SelectCustomerRoomTextLayout(TCustomer *Customer);
    void CheckRoomTextLayoutByTag(std::int32_t OID);
    void ChooseRoomTextLayout(QAction *Item);
    // The set whose item is checked in miSetLayout; nullptr when none.
    TDefaultRoomTexts *GetSelectedRoomTextLayout() const;
    QMenu *LayoutMenu(int Which) const { return Which == 0 ? m_setLayout : m_cadTexts; }
    // The "&Data Properties" text of the focused level; empty when the tree has no focused level.
    QString DataPropertiesText() const;
    // The heap status line of the developer menu.
    static QString HeapStatusText();
    // Asks, then prints the active window.
    void PrintScreen();
    void ReadFormSettings(TRegistry &Registry) override;
    void WriteFormSettings(TRegistry &Registry) override;
    // --- view menu, plan types, printing and small page commands (MainFormViewMenu.cpp) ---------
    // The check marks of the opened "&View" menu, "Change Time &Format" and "Show Time/&Costs As".
    void miViewClick();
    void miChangeTimeFormatClick();
    void miShowTimeAsClick();
    // The time-format module's change: the previous handler first, then the headers' captions.
    void TimeFormatsChanged();
    // The plan-type pop-up at At, with a current customer; false when nothing popped up.
    bool ShowPlanTypePopup(const QPoint &At);
    QMenu *PlanTypePopup() const { return m_planTypePopup; }
    // The print and preview actions' enabling.
    void acPrintUpdate();
    // The "Key info" comment box's list: the distinct stored level comments.
    void KeyNote_CommentEnter();
    void SetDetailsMode(int Mode) { m_detailsMode = Mode >= 0 && Mode <= 2 ? Mode : m_detailsMode; }
    int GetDetailsMode() const { return m_detailsMode; }
    void ShowDesignToolBar();
    // The drawing's cursor by the active user's drawing-cursor setting (another value leaves it).
    void ApplyDrawingCursor();
    // The period shown in the drawing: the tag (QAction data) of the checked "S&elect Period" item;
    // 1 when the menu is empty or nothing is checked.
    int GetShownDrawingPeriod() const;
    QMenu *ActivePeriodMenu() const { return m_activePeriod; }
    // The level's visiting (1), post (2) or invoice (3) address; nullptr when it has none.
    static class TAdress *GetLevelAddress(TLevel *Level, int Type);

    // --- drawing-page commands (MainFormDrawing.cpp) -------------------------------------------------
    // Asks the engine to repaint while the drawing page shows and no undo runs (busy reason 8), or
    // when Forced; afterwards, always, the grid manager and the tool manager's panel refresh.
    void RepaintDrawing(bool Force);
    // The same, then the whole drawing zoomed to fit.
    void RepaintDrawingZoomAll(bool Force);
    // A forced repaint after an undo; the preview calculation lets go of its level.
    void RepaintAfterUndo();
    // The sum of the marked levels' net areas.
    double MarkedNetAreaSum() const;
    // The information labels' layout style 1 … 5 (stored in the user's InfoState); nothing when
    // it is shown already, other values change nothing more.
    void SetDrawingInfoStyle(int Style);
    int DrawingInfoStyle() const { return m_drawingInfoStyle; }
    // A click on the information panel: 1 → 2 → 3 → 1, 0 and 4 → 1, 5 and above stay.
    void pnCadInfoClick();
    // Called by the engine: On switches style 3 to 4, off switches 4 to 3; nothing otherwise.
    void ToggleDrawingInfoStyle(bool On);
    // The engine's texts of the information labels.
    void ShowDrawingInfo(const QString &CoordX, const QString &CoordY, const QString &Width, const QString &Height,
                         const QString &AtoB, const QString &M2);
    QWidget *DrawingInfoPanel() const;
    // The grid manager's events: before and after it assigns, the editor's state applied again;
    // after it assigned patterns of a grid type, the pages follow and the pending edit is committed.
    void GridManagerBeforeAssign();
    void GridManagerAfterAssign();
    void GridManagerReloadData(TGridType Type);
    // The enabled and checked states of the drawing commands, from the editor and the marks.
    void UpdateDrawingActions();
    // Scale Level Graphics: the length window, then the ruler with the entered length. Also the
    // engine's question after it measured Metres: true when the ruler started.
    bool AskLevelGraphicsScale(double Metres);
    // The "Drawn" and "Prof." marks: the drawing page with the focused level's drawing zoomed to.
    void pnDrawnRoomClick();
    // The five view switches as the user's settings have them; a changed value is stored.
    void SetViewComments(bool On);
    void SetViewDXFs(bool On);
    void SetViewTexts(bool On);
    void SetViewWeekplanning(bool On);
    void SetViewSymbols(bool On);
    // The drawing tools' dock position (0 … 3): stored for the user and applied when it changed.
    void SetDrawingToolsDock(int Position);
    int DrawingToolsDock() const { return m_drawingToolsDock; }
    // While the tool window shows: on the drawing page 3 becomes 2 with Splitter1 at 400 pixels or
    // more from the left, 2 becomes 3 below; on other pages 2 becomes 3.
    void AdjustDrawingToolsDock();
    // Splitter1 moved: the property pages are placed again and the tool bar's dock adjusted.
    void Splitter1Moved();

    // --- layout commands and shortcuts (MainFormLayout.cpp) -------------------------------------
    // The tree-panel widths of "Narrow", "Medium" and "Wide".
    static constexpr int kTreeWidthNarrow = 284, kTreeWidthMedium = 366, kTreeWidthWide = 542;
    // Sets the tree panel to Width as its constraints allow, re-places the pages and keeps the
    // width reached in the header's "Tag".
    void SetTreePanelWidth(int Width);
    // The header's double click: 366 → 542, 542 → 284, anything else → 366.
    void Panel_Header_MainDataDblClick();
    // The search box above the tree: open, close, and its edit's rules.
    void imgSearch1Click();
    void imgSearch2Click();
    void panelSearchResize();
    void edSearchChange();
    void edSearchExit();
    void edSearchKeyPress();
    // The calculation-kind marks of the key-info page: the object details, or the basis-model
    // list (AreaSimple: the editor opened on its area and simple calculation).
    void pnObjectsOnLevelClick();
    void pnM2BasedClick() { basisModelShortcut(false); }
    void pnAreaBasedTimeClick() { basisModelShortcut(true); }
    // The customer options opened on the entry of their page tree.
    void OpenCustomerOptionsAt(int Entry);
    void acPrintPDFBulkUpdate();
    void acPrintPDFBulkExecute();

    // --- customer folder and image links (MainFormLinks.cpp) ------------------------------------
    // Opens the current customer's documents (or image) folder; with Choose, or when the stored
    // link's folder is gone, the user picks the folder first and it is stored as the link.
    void OpenCustomerFolder(bool Choose);
    void OpenCustomerImageFolder(bool Choose);
    // The level's images as "[OK] " / "[??] " lines in an information box, then every listed
    // image that is safe to open handed to the desktop.
    void ShowLevelImages(TLevel *Level);
    // The same box without opening anything.
    void ListLevelImages(TLevel *Level);
    // The quick-link button: the customer options on a customer level, else the object details.
    void sbQuickLinkClick();
    // How the folder is picked (caption, start folder; empty result: cancelled). Tests script it;
    // empty: the platform's folder dialog.
    std::function<QString(const QString &Caption, const QString &Start)> FolderChooser;

    // --- clipboard, delete and undo (MainFormClipboard.cpp) --------------------------------------
    // The update handlers of the five edit actions, for the focused control and the current level.
    void UpdateEditActions();
    void edtCopyExecute();
    void edtCutExecute();
    void edtPasteExecute();
    // FromAction: called by the action (the drawing's marked graphics and data come first then).
    void edtDeleteExecute(bool FromAction = true);
    // Undo errors are shown in an error box.
    void edtUndoExecute();
    // Not on the root node of the tree, and on the drawing page only with something to delete there.
    bool CanDeleteHere() const;
    bool CanDeleteMarkedGraphics();
    bool CanDeleteDrawingData();
    // A marked level has a drawing and is not locked (the scan stops at the first).
    bool AnyMarkedLevelHasDrawing() const;
    bool CanResetTextAnchor();
    // The property pages of the selection, then the look of the focused node and all below it.
    void RefreshSelectionStates();
    // The main tool bar as wide as its buttons plus 5 pixels.
    void FitMainToolBar();
    // "Drawing" is the shown data page.
    bool IsDrawingActive() const;
    // With "Drawing" shown and a tree panel of at least 537 x 583 pixels the property pages sit
    // below the tree and OK/Cancel on a small panel of the drawing page; otherwise back on
    // "Properties". Runs on a page change, a splitter move and a resize.
    void PlacePropertyPages();
    // The property pages sit below the tree.
    bool ArePropertiesOnDrawing() const;
    // The panel below the tree that takes the property pages; the drawing page's OK/Cancel panel
    // (nullptr while the pages are on "Properties").
    QWidget *AltInfoPanel() const { return m_altInfo; }
    QWidget *DrawingButtonsPanel() const { return m_drawingButtons; }
    // Records the level as it is before an edit, as one undoable command.
    void PushEditCommandForLevel(TLevel *Level);
    QToolBar *MainToolBar() const { return m_toolBar; }

    // --- marking, navigation and find in the level tree (MainFormMarking.cpp) --------------------
    int GetSelectionCount() const;
    bool FocusedNodeMarked() const;
    // False without a focused node; else whether the marked levels touch more than one / any customer.
    bool SeveralCustomersMarked() const;
    bool AnyCustomerMarked() const;
    // True when the key is swallowed.
    bool MainTreeKeyDown(const QKeyEvent &Key);
    void MainTreeKeyUp();
    // Insert on the data page 0: "Add", with Shift "Add Child", when enabled.
    void ExecuteInsertAction(bool Shift);
    // Expands Index and every node below it, saying so in the status bar meanwhile.
    void ExpandNodeWithStatus(const QModelIndex &Index);
    void MainTreeMouseDown(const QMouseEvent &Mouse);
    // Starts drawing walls on the drawing page for a focused leaf node of the current customer.
    void MainTreeDblClick();
    void MainTreeSelectionChanged();
    // The tick of AccumulatedSumsTimer: the sums follow once the marked count held for a tick.
    void AccumulatedSumsTimerTimer();
    void AfterSelectionChange();
    void edtSelectAllExecute();
    void acFindExecute();
    // A new customer database: the search window goes and the search-all question is asked again.
    void ForgetSearchWindow();

    // --- drag and drop on the level tree (MainFormDragDrop.cpp) -------------------------------------
    // The lists whose selected item may be dropped on room-type levels.
    enum class TDropKind { Department, QualityProfile, ServiceProfile, BasisModel, WorkPlan };
    // Drops from Source (recognised by identity) assign what Selected gives; Dropped (may be empty) hears
    // of the object once the drop is carried out. The window does not own Source.
    void RegisterDropSource(QWidget *Source, TDropKind Kind, std::function<TBaseObject *()> Selected,
                            std::function<void(TBaseObject *)> Dropped = {});
    // The frame's rows may be dragged onto the tree; a drop refreshes the dropped object's row.
    void RegisterListFrameDrops(TFrameStdList &Frame, TDropKind Kind);
    // Whether a drag from Source may be dropped on Target (none: nothing under the mouse).
    bool MainTreeDragOver(QObject *Source, TNode *Target);
    void MainTreeDragDrop(QObject *Source, TNode *Target);

    // --- unique IDs (MainFormUniqueIDs.cpp) ---------------------------------------------------------
    void acCorrectUniqueIDsExecute();
    void acForceChangeUniqueIDsExecute();
    // Only in browse state: the marked levels in UserID order get rising, clock-based UserIDs.
    void acRenumberSelectedExecute();
    void CountDubletsFromSelectedClick();
    void CountAllDubletsClick();
    // Shows the first pair of top levels with equal non-empty unique IDs; changes nothing.
    void RemoveUniqueIDDublets1Click();

    // --- databases, folders and repair requests (MainFormDatabase.cpp) ----------------------------
    // The pages, the tree and the drawing tools as a database change leaves them.
    void ResetForDatabaseChange();
    // Opens the customer database at Path (empty: the selection dialog) as the "change database"
    // command does; FromRecent also frees the list-view frame and stops the load animation.
    void ChangeCustomerDatabase(const QString &Path, bool FromRecent = false);
    // The path, creation and change time of the customer database shown; the times keep their
    // previous texts when the folder has no "KVDB.ini".
    void ShowDatabaseInfo(const QString &Path);
    // The recent-folder items follow the list (Paradox sessions only).
    void DirPersistentChange();
    // The folder typed in "Manually Selecting Customerdatabase..." opens when it holds "KVDB.ini".
    void ManuallySelectCustomerDatabase();
    // Asks, then requests the repair of the customer (or user) database and closes the window.
    void RequestRepair(bool CustomerDatabase);

    // --- import, export, print, keys and dropped files (MainFormImport.cpp) ------------------------
    // The enabled and visible states of the File menu's commands.
    void UpdateFileCommands();
    // Kind 0 prints, 1 previews through the report generator.
    void PrintReport(int Kind, bool Flag);
    // A file or folder dropped on the tree (the first name only): a database folder opens, an
    // import file is imported under the focused level; anything else, or a drop while another
    // control has the focus, is ignored.
    void MainTreeDropFiles(const QStringList &Names);
    // The mouse pointer lies over the drawing's panel (edges included).
    bool IsCursorOverDrawing() const;

    // --- user settings, options commands and view switches (MainFormSettings.cpp) ---------------
    // The seven shown time formats, then the collector's user behaviour; the level list rebuilds
    // its columns.
    void ApplyTimeFormats();
    // The database's unit system, full-time hours and cost decimals to the value controls.
    void ApplyUnitSystem();
    void ApplyFTEHours();
    void ApplyCostDecimals();
    // Every tree node's caption again from the node-text settings.
    void RefreshNodeCaptions();
    // The hint line of the status bar (panel 4).
    void ShowApplicationHint(const QString &Hint);
    void ApplicationHint(const QString &Hint) override { ShowApplicationHint(Hint); }
    // The tooltip timing the application's hints follow.
    const THintTiming &HintTiming() const;
    // User options opened on Page (-1: the page shown last): on OK the changes take effect.
    void acUserOptionsExecute(int Page = -1);
    void acSystemOptionsExecute(IOptionsDialogs::TSystemStart Start = IOptionsDialogs::TSystemStart::Remembered);
    // The drawing options opened on Page (0 fonts, 1 grids, 2 room texts, 3 section layouts; -1: the
    // page shown last); afterwards the drawing tools follow the focused node's customer again.
    void acCADOptionsExecute(int Page = -1);
    // Characters arrived at the digitizer's port: handed to the digitizer's reader.
    void ComPort_DigitizerRxChar(IByteSource &Port, int Count) { m_doors.Digitizer->ReadReceived(Port, Count); }
    // Window size and place, tree width and data page as a new installation has them.
    void acRetrieveDefaultsExecute();
    // Captions on the main tool bar's buttons (40 pixels high) or none (26, buttons 22 pixels high).
    void ShowToolBarText(bool On);

    // --- customer commands (MainFormCustomers.cpp) ----------------------------------------------
    // The enabled state and captions of the customer, plan-type and work-state commands.
    void UpdateCustomerActions();
    void acCustomerOptionsExecute();
    void acRecalculateExecute();
    void acEndcalculationExecute();
    void acPlanTypeExecute(int Number);
    void acQualityControlManagementExecute();
    void acDepartmentsExecute();
    // A click on the recalculation (End: end-calculation) state image: the command when enabled.
    void StateImageClick(bool End);
    // The customer's name of plan type Number (0-4), or "Plantype n" when it has none.
    QString GetPlanTypeName(int Number);
    // The tip after customer options that set the needs-recalculation flag; true for Yes.
    bool AskRecalcAfterOptionChange();
    bool GetRecalcRunning() const { return m_recalcRunning; }
    // The department tree of the "Departments" page, kept current by obDepartmentsA.
    TDepartmentTree &DepartmentTree() const;
    // The department grouping shown (1-10 = A-J), also the one the reports use.
    int GetDepartmentGrouping() const { return m_departmentGrouping; }
    void SetDepartmentGrouping(int Grouping);

    // --- work states and maintenance commands on marked levels (MainFormWorkStates.cpp) ---------
    // Sets the work state on every marked level, each as one undoable edit; nothing while editing.
    void SetWorkStateOnMarked(TWorkState State);
    // Sets the work state on Level after (WithDescendants) all levels below it, loading them;
    // levels in state New stay so with KeepNew. No undo.
    void SetWorkStateRecursive(TLevel *Level, bool WithDescendants, bool KeepNew, TWorkState State);
    // "Inactive" and "locked" flipped on every marked level that may change.
    void ToggleInactive();
    void ToggleLock();
    // Appends a line to, or deletes a part of, the note (or the drawing text) of every marked level.
    void AddTextLineToMarked(bool DrawingText);
    void DeleteTextPartFromMarked(bool DrawingText);
    void acCopyLevelIDtoNumberExecute();
    void ShowBatchForm(TBatchForm Form);
    // The pop-up menu of a state image ("imWorkState", "imInActive", "imLocked") at the mouse.
    void PopupStateMenu(const QString &Image);
    // How the note and free-text commands ask for their text (tests script it; empty: the input box).
    TInputQuery InputQuery;

    // --- rights ---------------------------------------------------------------------------------
    void ApplyAccessRights();
    bool UserCanWrite() const;
    bool UserCanRead() const;
    // Read and write on the model data (basis models, profiles) and on the key figures.
    bool UserCanWriteModelData() const;
    bool UserCanWriteKeyFigures() const;

    // --- recording edits ------------------------------------------------------------------------
    // True when the call is part of a replay (the handler then writes into ChangeList().GetLevel()).
    bool NoteEditedControl(QObject *Sender, bool AffectsCalculation, TChangeList::TApply Apply);
    bool ForgetEditedControl(QObject *Sender, bool AffectsCalculation);
    // OK on a level-data page while editing existing levels.
    void ConfirmLevelEdit();
    // Cancel (the action "acCancel", Esc): the recorded edits are forgotten and the pages show the
    // level again; errors are shown in an error box.
    void CancelLevelEdit();
    // Sets the customer's needs-recalculation flag and refreshes its node when it was not set yet;
    // the previous flag.
    bool MarkCustomerNeedsRecalc(TCustomer &Customer);
    // --- property-page bookkeeping --------------------------------------------------------------
    // More than one tree node is marked.
    bool HasMultipleSelection() const;
    // 1 on the address page, 2 on the contact page, 0 on any other (Page: none for the active one).
    int GetAddressPageKind(const QWidget *Page = nullptr) const;
    // 0 on the level-data pages, 1 address, 2 contact, 3 anything else (none: the active page).
    int GetPropertyPageKind(const QWidget *Page = nullptr) const;
    // Whether the pending edit of a page of that kind (3: the active page) may be saved: on the
    // level-data pages when the program codes fit and the index is unique.
    bool CanSavePage(int Kind) const;
    // Saves the pending edit of a page of that kind (level data: CommitEdits, and the focused node's
    // look refreshed; an address or a contact: the record, through the pages).
    void SavePropertyPage(int Kind);
    // Finishes a pending edit: Cancel with several levels selected, else OK.
    void FinishPropertyEdit();
    // Browse mode: OK and Cancel off, Add, Add Child, Delete and Other by the page, the focused
    // level's locks and the user's rights.
    void SetBrowseModeButtons();
    // OK on a level-data page, Cancel on, Add, Add Child and Delete off, Other only below customer level.
    void SetEditModeButtons();
    // Enables a button, remembering the state of "Add" and "Add Child" for their actions.
    void SetButtonEnabled(QWidget *Button, bool Enabled);
    bool GetAddEnabled() const { return m_addEnabled; }
    bool GetAddChildEnabled() const { return m_addChildEnabled; }
    // The first level type above Type that the active user works with; Type + 1 when none.
    TLevelType NextAccessibleLevelType(TLevelType Type) const;
    // Empties the page's controls (busy reason 3 meanwhile) and sets its defaults.
    void ClearPropertyPage(QWidget *Page);
    void ClearAllPropertyPages();
    // The identification in edUserIndex fits the list the edited or new level is in.
    bool IsIndexUnique() const;
    // "Add" (StartID: the next free identification is searched from there) and "Add Child".
    void acAddExecute(const QString &StartID = QString());
    void acAddChildExecute();
    // A new level where the add mode puts it, of NewLevelType.
    TLevel *CreateNewLevel();
    // Saves a level-data page: the new level, or the edit of every marked, unlocked level.
    void CommitEdits();
    // OK: checks, the balloon when they fail, then the page saved by its kind.
    void btnOKClick();
    // The text of the last balloon OK showed.
    QString LastBalloonText() const { return m_lastBalloonText; }
    // How many marked levels kept their identification at the last OK (it would have repeated).
    int KeptIdentifications() const { return m_keptIdentifications; }
    // "+": several trim rounds may be shown at once; off, round 1 alone.
    void SetShownTrimRoundMulti(bool On);
    // The trim rounds whose buttons are down (round 1 when none).
    TTrimRoundTypes GetPressedTrimRounds() const;
    // The preview shows the shown trim rounds, then the views' own, total and details figures.
    void RefreshTimeCostViews();
    // The period (1 to 3) and round (1 to 8) a used-trim-round action's tag names; (0, 0) for others.
    static std::pair<int, int> UsedTrimRoundOfTag(int Tag);
    // The current customer uses the round the tag names.
    bool UsedTrimRoundEnabled(int Tag);
    // Status panel 3: "Status: " and the text of state 0 … 5.
    void ShowEditStateText(int State);
    // Centres Panel (a child of Box's content widget) in Box's viewport; scroll bars when it does not fit.
    static void CenterInViewport(QScrollArea *Box, QWidget *Panel);
    void RecalculateLevel(TLevel &Level);
    // Loads the level (none while adding one) with what the property pages show into PreviewCalc
    // and recalculates it, which shows the preview.
    void RecalcRoomFromEdits(TLevel *Level);
    // The after-recalculation handler of the preview and of the recalculation after OK: shows the
    // model's figures (a room calculation's only) in the time and cost displays.
    void ShowPreviewTimeCosts(calc::TCalcModel &Model);
    // "Object Details...": a level of customer-part type or below is focused, alone, readable and not being added.
    bool CanShowObjectDetails() const;
    // The room's elements in their window on the preview; confirmed, the room is recalculated and
    // its sums and elements stored.
    void acObjectDetailsExecute();
    // The work type chosen in the work-type box (all work types for its first item).
    TWorkType GetSelectedWorkType();
    // --- level dialogs and the commands the pages' boxes share (MainFormLevelDialogs.cpp) ----------
    // "Delete Selected": the level (level data), or the shown address or contact after asking;
    // on the drawing page the drawing data. Browsing and the pages refreshed afterwards.
    void btnDeleteClick();
    // A level of customer-part type or below is focused, alone and readable; for the instructions
    // also no level is being added.
    bool CanShowLevelDialog(bool Instructions) const;
    // The level's ISO codes; confirmed on an unlocked level, a new record of them is the level's.
    void acISOCodesExecute();
    // The level's instruction list; the state icons follow it.
    void acLevelInstructionsExecute();
    // Enabled states, icons and period names of the level dialogs and program-code lists.
    void UpdateLevelDialogActions();
    // The hidden "undo basis-model text" command is there while the flag is set.
    void SetBasisModelTextChanged(bool Changed);
    void acUndoBasisModelTextUpdate();
    // The seven frequency boxes and the quality-profile box refill their lists.
    void RefillFrequencyBoxes();
    // Lists the set's objects (group objects only with IncludeGroups) as quoted ID and name;
    // nothing while the box is dropped down.
    static void FillObjectGridBox(bool IncludeGroups, components::TCustomGridBox &Box, TObjectBaseSet *Set);
    // The floor-method boxes of periods 1 to 3, then the periodic and spring-cleaning boxes.
    void EnablePeriodicMethodBoxes();
    // The basis model the preview calculates with.
    void CalcRoomBasisModel(TBasisModel *Model);
    // --- trim-round grids and floor methods of other plan types (MainFormTrimCycle.cpp) --------
    // A row of eight trim-round boxes: all unchecked, all checked, or checked exactly where enabled.
    enum class TTrimRow { None, All, Enabled };
    struct TTrimBox {
        bool Checked = false, Enabled = false;
    };
    using TTrimGrid = std::array<std::array<TTrimBox, 8>, 3>;
    using TTrimPattern = std::array<TTrimRow, 3>;
    // The pattern a "P" button sets after the grid's present one ((1, 1, 1) from any other state).
    static TTrimPattern NextTrimRoundPattern(const TTrimGrid &Grid);
    // "P" of grid 0 (used rounds), 1 (standard work) or 2 (special): the next pattern, each changed
    // box running its click handler.
    void CycleTrimRoundGrid(int Grid);
    // The method boxes of the header kind (0 all, 1/3/5 periods 1 to 3, 7 and 8 periodic, 9 spring
    // cleaning) show the focused level's methods of that plan type; empty where it has none.
    void CopyMethodsFromPlanType(int PlanTypeCode, int Kind);
    // The plan-type menu of a period header, with a current customer and a focused level.
    void ShowFloorMethodsMenu(int Kind, const QPoint &At);

    // --- widgets --------------------------------------------------------------------------------
    QTreeView *MainTree() const { return m_tree; }
    TLevelTreeModel *TreeModel() const { return m_model; }
    TLevelTreeDelegate *TreeDelegate() const { return m_delegate; }
    QTabWidget *PageControl_Data() const { return m_pageData; }
    QTabWidget *PageControl_Properties() const { return m_pageProperties; }
    QTabWidget *PageControl_KeyFigures() const { return m_pageKeyFigures; }
    // A page of any page control by its name; nullptr when none.
    QWidget *Page(const QString &Name) const;
    // Whether a page is shown in its page control.
    bool PageShown(const QString &Name) const;
    void SetPageShown(const QString &Name, bool Shown);
    QWidget *DBInfoPanel() const { return m_dbInfo; }
    QAction *MenuAction(const QString &Name) const;
    // How the help, system and developer commands run their dialogs (tests script them; empty: exec).
    std::function<int(QDialog &)> ModalRunner;
    QTimer *StatusbarTimer() const { return m_timerStatusbar; }
    QTimer *LoadNodeDataTimer() const { return m_timerLoadNodeData; }
    QTimer *AccumulatedSumsTimer() const { return m_timerAccumulatedSums; }
    QPushButton *CancelButton() const { return m_btnCancel; }
    QPushButton *OKButton() const { return m_btnOK; }
    QPushButton *DeleteButton() const { return m_btnDelete; }
    QPushButton *OtherButton() const { return m_btnOther; }

    // --- doors ----------------------------------------------------------------------------------
    struct TDoors {
        std::unique_ptr<IPropertyPages> PropertyPages = std::make_unique<IPropertyPages>();
        std::unique_ptr<IRecalcViews> RecalcViews = std::make_unique<IRecalcViews>();
        std::unique_ptr<IMasterDataEditors> MasterData = std::make_unique<IMasterDataEditors>();
        std::unique_ptr<IWorkPlanning> WorkPlanning = std::make_unique<IWorkPlanning>();
        std::unique_ptr<IUserAdministration> Users = std::make_unique<IUserAdministration>();
        std::unique_ptr<ICostSheets> CostSheets = std::make_unique<ICostSheets>();
        std::unique_ptr<IDrawingEngine> Drawing = std::make_unique<IDrawingEngine>();
        std::unique_ptr<IDrawingTools> DrawingTools = std::make_unique<IDrawingTools>();
        std::unique_ptr<IDigitizer> Digitizer = std::make_unique<IDigitizer>();
        std::unique_ptr<IReportGenerator> Reports = std::make_unique<IReportGenerator>();
        std::unique_ptr<IImportExport> ImportExport = std::make_unique<IImportExport>();
        std::unique_ptr<IQualityControl> QualityControl = std::make_unique<IQualityControl>();
        std::unique_ptr<ISettingsDialogs> Settings = std::make_unique<ISettingsDialogs>();
        std::unique_ptr<IOptionsDialogs> Options = std::make_unique<IOptionsDialogs>();
        std::unique_ptr<IBatchForms> BatchForms = std::make_unique<IBatchForms>();
    };
    TDoors &Doors() { return m_doors; }
    // The undo snapshot of the levels an edit is about to change (filled by the undo commands).
    std::function<void(const std::vector<TLevel *> &Levels)> PushEditSnapshot;
    // Replaces the room calculation behind recalculations (empty: a TCalcRoom of the level's customer).
    std::function<void(TLevel &Level, int Mode)> RoomRecalculation;
    // How the log-in dialog runs modally and asks for a text (tests script them; empty: the dialogs).
    std::function<TModalResult(TUserIDAndPasswordForm &)> LogOnModalRunner;
    TInputQuery LogOnInputQuery;

    // --- ILogOnHost -----------------------------------------------------------------------------
    void RefreshWindow() override;
    void UpdateAndFocus() override;
    void ApplyUserSettings() override;
    void ShowStatusText(int Panel, const QString &Text) override { SetStatusPanelText(Panel, Text); }
    bool OpenCustomerDatabase() override;
    void ShowUserDatabasePath() override;
    void LoadCurrencyRates() override {}
    bool GetFirstTimeStart() override;
    void ClearFirstTimeStart() override;
    void FindLazyUsers() override { m_doors.Users->FindLazyUsers(); }
    bool EnterNewPassword(QString &Password, QString &Verification) override;
    void Terminate() override;
    void SetLoading(bool On) override;
    bool CanShowWindow(const QString &Item) override;
    void ShowWindow(const QString &Item) override;
    void ChangeUserPassword(std::int32_t UserID) override { m_doors.Users->ChangeUserPassword(UserID, false); }

protected:
    bool event(QEvent *Event) override;
    void showEvent(QShowEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;

private:
    void buildLayout();
    void buildMenus();
    void buildStatusBar();
    void buildPageMenus();
    // The help, system and developer commands (MainFormSupport.cpp).
    void buildSupportMenus();
    void buildDeveloperMenu();
    void buildViewCommands();
    int RunModal(QDialog &Dialog);
    TLevel *FocusedLevel() const;
    void RemoteGuest();
    // The level-data read and write right; false with a message without it.
    static bool LevelDataWritable();
    void ResetTimeCommand(TLevel *Level, bool WithChildren);
    void DeleteAllObjectsOnMarkedLevels();
    static QString SqlOleDbEnumeratorsText();
    void buildDataPages();
    void buildNavigation();
    void dataPageChanged(int Index);
    // Step 4 of a focus change: the shown data page follows the new node.
    void refreshShownDataPage(TNode *Node);
    void createLevelObservers();
    void buildEditActions();
    void buildMarkingCommands();
    void buildUniqueIDCommands();
    void buildDragDrop();
    void buildDatabaseCommands();
    // The batch windows of the "Maintenance" menu (MainFormBatch.cpp).
    void buildBatchCommands();
    void buildImportCommands();
    // A file-import run (ViaURLs: the external source, no tree update bracket) under the focused level.
    void runImport(const std::function<bool(TLevel *)> &Import, bool Bracket);
    void exportSelected(bool ToExcel);
    // The temporary pan and Shift mode of the drawing (the window's key events).
    void windowKeyDown(const QKeyEvent &Key);
    void windowKeyUp(const QKeyEvent &Key);
    struct TDropSource {
        QPointer<QWidget> Widget;
        TDropKind Kind;
        std::function<TBaseObject *()> Selected;
        std::function<void(TBaseObject *)> Dropped;
    };
    const TDropSource *dropSource(const QObject *Source) const;
    // On the "Properties" page only, asked unless the user accepts level drops without asking.
    bool confirmLevelMove();
    void moveDraggedLevels(TNode *Target);
    enum class TMarkRule { VisibleRooms, Invert, InvertRooms, ReduceRooms, ReduceActive, ReduceInactive };
    void markByRule(TMarkRule Rule);
    void markNested(TLevelType Type);
    // Marks exactly the nodes after the root that Keep accepts and focuses the first of them.
    void markNodes(const std::function<bool(TNode &, bool WasMarked)> &Keep);
    // Runs Mark with the selecting-by-command flag and the hourglass; the sums follow once after.
    void runMarkingCommand(const std::function<void()> &Mark);
    std::vector<TNode *> nodesInTreeOrder() const;
    // The customers of the marked levels; 0 without a focused node.
    int markedCustomerCount() const;
    // Every ancestor of the node is expanded.
    bool nodeVisible(const TNode *Node) const;
    // 0 all, 1 first, 2 next, 3 previous of the open search window; else acFind when enabled.
    void findAgain(int Step);
    bool fixUniqueIDs(TLevel &Level, bool Recursive, TUniqueIDFixingType &Mode);
    void obLevelGetSelected(std::vector<TObject *> &List);
    void obLevelSetSelected(const std::vector<TObject *> &List);
    TObject *obLevelGetOwner();
    bool obLevelCanPaste(TObject *Owner, TProxyObject *Mapper, const QString &Line);
    void obLevelUpdate(TObject *Obj, TUpdateType Kind);
    void obPersonnelUpdate(TObject *Obj, TUpdateType Kind);
    void obDefaultRoomTextsUpdate(TObject *Obj, TUpdateType Kind);
    void obPlanUpdate(TObject *Obj, TUpdateType Kind);
    QTabWidget *addPages(QTabWidget *Control, const std::vector<std::pair<QString, QString>> &Pages);
    void FormCreate();
    void FormActivate();
    void FormClose();
    void MainTreeChange(TNode *Node);
    void selectionChanged();
    void refreshNodeLook(TNode *Node);
    QIcon levelPicture(int Index) const;
    QIcon statePicture(int Index) const;
    void createObservers();
    using TObserverHandler = std::function<void(TObject *, TUpdateType)>;
    // An observer of the window for the domain class, calling OnUpdate.
    shell::TObserver *addObserver(const QString &Name, const QString &ClassName, TObserverHandler OnUpdate);
    void recalculateRoom(TLevel &Level, int Mode);
    void ApplyEditedFactors();
    void setToolImage(const QString &Name, int Index);
    void obAddressUpdate(TObject *Obj);
    void obDrawingUpdate(TObject *Obj);
    void obReportDrawingUpdate(TObject *Obj, TUpdateType Kind);
    void obBasisSetUpdate(TObject *Obj, TUpdateType Kind);
    void obExternalDrawingUpdate(TObject *Obj, TUpdateType Kind);
    void obRelationUpdate(TUpdateType Kind);
    void PGMInfoUpdate();
    void buildLevelSwitches();
    void buildEditModeActions();
    void buildLevelDialogCommands();
    void buildTrimCycleCommands();
    // The change handlers of the switches (Sender: the box, or the change list replaying it).
    void LevelSwitchChange(QObject *Sender, QCheckBox *Box, const TPropInfo &Property);
    void UsedTrimRoundChange(QObject *Sender, QCheckBox *Box, const TPropInfo &Property);
    bool MayUseLevelType(TLevelType Type) const;
    void startAdding(int State, const QString &StartID);
    bool AskConnectionsAfterCreate();
    void buildSettingsCommands();
    void buildDrawingCommands();
    void buildLayoutCommands();
    void basisModelShortcut(bool AreaSimple);
    // The folder of the link, picked when asked; Image: the image link.
    void openCustomerLinkFolder(bool Image, bool Choose);
    // The lines of the level's images and the files that are safe to open.
    QStringList levelImageLines(TLevel *Level, QStringList *Openable);
    // Checks the view switch (its place in the table of switches) and, when the user's drawing
    // settings differ, stores the value.
    void setViewSwitch(int Index, bool On);
    void buildWeekPlanningCommands();
    void applyDrawingToolsDock();
    void scaleMarkedParts();
    void updateFromDrawing(int Kind);
    void buildCustomerCommands();
    void buildDepartmentTree();
    void buildWorkStateCommands();
    // The tip question with its don't-show box; the setting takes the box's answer.
    bool askTip(const QString &Text, bool (TUserSettings::*Get)() const, void (TUserSettings::*Set)(bool));
    bool workStateCommandsAllowed() const;
    // The recalculation (End: the end-calculation) window, then the other one when it asks for it.
    void runRecalcWindow(bool End);

    std::unique_ptr<TChangeList> m_changeList;
    std::unique_ptr<calc::TCalcRoom> m_previewCalc;
    TProblemDomain *m_pd = nullptr;
    TDirPersistent *m_dirPersistent = nullptr;
    TDoors m_doors;

    QTreeView *m_tree = nullptr;
    TLevelTreeModel *m_model = nullptr;
    TLevelTreeDelegate *m_delegate = nullptr;
    QLabel *m_header = nullptr;
    QLineEdit *m_search = nullptr;
    // The search box (height 0 while closed), its two icons and its arrows.
    QWidget *m_searchPanel = nullptr;
    QWidget *m_imgSearch1 = nullptr;
    QWidget *m_imgSearch2 = nullptr;
    QWidget *m_upDownSearch = nullptr;
    QTabWidget *m_pageData = nullptr;
    QTabWidget *m_pageProperties = nullptr;
    QTabWidget *m_pageKeyFigures = nullptr;
    QTabWidget *m_pageBasisModels = nullptr;
    QTabWidget *m_pagePlans = nullptr;
    QWidget *m_dbInfo = nullptr;
    QLabel *m_userDBPath = nullptr;
    QPushButton *m_btnOK = nullptr;
    QPushButton *m_btnCancel = nullptr;
    QWidget *m_altInfo = nullptr;
    QWidget *m_drawingButtons = nullptr;
    QHBoxLayout *m_buttonRow = nullptr;
    QPushButton *m_btnNew = nullptr;
    QPushButton *m_btnNewChild = nullptr;
    QPushButton *m_btnDelete = nullptr;
    QPushButton *m_btnOther = nullptr;
    // The actions beside the mode buttons, made once with the menus (children of this window).
    QAction *m_acAdd = nullptr;
    QAction *m_acAddChild = nullptr;
    QAction *m_acCancel = nullptr;
    QToolBar *m_toolBar = nullptr;
    TStatusBar *m_statusBar = nullptr;
    QTimer *m_timerStatusbar = nullptr;
    QTimer *m_timerLoadNodeData = nullptr;
    QTimer *m_timerAccumulatedSums = nullptr;
    std::bitset<16> m_busy;
    bool m_selectingByCommand = false;
    bool m_afterSelectionRunning = false;
    bool m_markingByProgram = false;
    int m_sumsCountSeen = -100;
    bool m_searchAllConfirmed = false;
    std::vector<TDropSource> m_dropSources;
    int m_editState = 0;
    bool m_shuttingDown = false;
    // The application-wide filter of the window's keys and wheel: gone before the window's parts.
    QObject *m_windowEvents = nullptr;
    bool m_batchRunning = false;
    bool m_nodeRefreshRunning = false;
    bool m_isGuest = false;
    bool m_hideDeletedLevels = false;
    bool m_alternativePropertyHeader = false;
    bool m_basisModelTextChanged = false;
    QMenu *m_floorMethodsMenu = nullptr;
    int m_floorMethodsKind = 0;
    int m_expandDepth = 0;
    TCustomer *m_currentCustomer = nullptr;
    TBasisSet *m_currentBasisSet = nullptr;
    std::array<TNode *, 16> m_rememberedNodes{};
    int m_customerOptionsImage = 47;
    int m_databaseOptionsImage = 45;
    // The customer CustomerSetupIncomplete saw last (by OID: the object may be gone since).
    std::int32_t m_setupSeenCustomerOID = 0;
    int m_refreshRequests = 0;
    int m_refreshRequestsSeen = 0;
    bool m_refreshFlag = false;
    bool m_addEnabled = true;
    bool m_addChildEnabled = true;
    QString m_lastBalloonText;
    QActionGroup *m_trimRoundGroup = nullptr;
    int m_keptIdentifications = 0;
    TLevelType m_newLevelType = TLevelType::ltNone;
    // The frames made on show and freed on hide (children of their pages).
    QPointer<TFrameStdList> m_basisModelFrame;
    QString m_basisModelFrameClass;
    QPointer<QWidget> m_objectSetFrame;
    QPointer<TFrameStdList> m_planListFrame;
    // The customer whose plans the plan frame holds, once it holds any.
    std::optional<TCustomer *> m_planListCustomer;
    QPointer<TFrameStdList> m_sheetsFrame;
    QPointer<QWidget> m_levelListFrame;
    QWidget *m_shownDataPage = nullptr;
    QTreeWidget *m_personnel = nullptr;
    QMenu *m_setLayout = nullptr;
    QMenu *m_cadTexts = nullptr;
    std::optional<Qt::CursorShape> m_savedCursor;
    bool m_temporaryPan = false;
    TCAD_GeneralStates m_panReturnState = TCAD_GeneralStates::gsNone;
    std::optional<bool> m_importViaURLsVisible;
    QLineEdit *m_dataPathEdit = nullptr;
    QLabel *m_dbCreated = nullptr;
    QLabel *m_dbChanged = nullptr;

    bool m_recalcRunning = false;
    bool m_customerActionsQueued = false;
    int m_departmentGrouping = 1;
    // The batch forms' settings of their last use in this run, by TBatchForm; the copy starts
    // with all its 27 groups.
    std::array<std::array<int, 3>, 5> m_batchSettings{{{0x07FFFFFF, 0, 0}}};
    THintTiming *m_hintTiming = nullptr;
    // A child of the department tree widget.
    TDepartmentTree *m_departmentTree = nullptr;
    int m_busyCursors = 0;
    int m_detailsMode = 0;
    QMenu *m_planTypePopup = nullptr;
    QMenu *m_changeTimeFormat = nullptr;
    QMenu *m_showTimeAs = nullptr;
    QMenu *m_activePeriod = nullptr;
    TDrawingInfoPanel *m_drawingInfo = nullptr;
    int m_drawingInfoStyle = 0;
    int m_drawingToolsDock = 0;
};

// The program's main window; nullptr before it is made and after it is freed.
TMainForm *MainForm();

} // namespace kv
