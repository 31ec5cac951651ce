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
#include "app/shell/bases/Observers.h"
#include "app/shell/mainwindow/ChangeList.h"
#include "app/shell/mainwindow/LevelTreeModel.h"
#include "app/shell/mainwindow/Subsystems.h"
#include "domain/vocabulary/DomainEnums.h"

#include <QPointer>

#include <array>
#include <bitset>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolBar;
class QTreeView;

namespace kv::calc {
class TCalcModel;
class TCalcRoom;
}

namespace kv {

class TBasisSet;
class TCustomer;
class TDirPersistent;
class TLevel;
class TLevelTreeDelegate;
class TProblemDomain;
class TStatusBar;
class TBaseObject;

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
    int GetEditState() const { return m_editState; }
    void SetEditState(int State) { m_editState = State; }
    bool GetShuttingDown() const { return m_shuttingDown; }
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
    void MoveNodeToOwner(TNode *Node);
    void FreeNodeData();
    QString GetNodeStateHint(const TNode *Node) const;
    // The expanding handler: false when the expansion is refused.
    bool MainTreeExpanding(TNode *Node);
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

    // --- rights ---------------------------------------------------------------------------------
    void ApplyAccessRights();
    bool UserCanWrite() const;
    bool UserCanRead() const;

    // --- recording edits ------------------------------------------------------------------------
    // True when the call is part of a replay (the handler then writes into ChangeList().GetLevel()).
    bool NoteEditedControl(QObject *Sender, bool AffectsCalculation, TChangeList::TApply Apply);
    bool ForgetEditedControl(QObject *Sender, bool AffectsCalculation);
    // OK on a level-data page while editing existing levels.
    void ConfirmLevelEdit();
    // Cancel: forgets the recorded edits.
    void CancelLevelEdit();
    void MarkCustomerNeedsRecalc(TCustomer &Customer);
    void RecalculateLevel(TLevel &Level);
    // Loads the level (none while adding one) with what the property pages show into PreviewCalc
    // and recalculates it, which shows the preview.
    void RecalcRoomFromEdits(TLevel *Level);
    // The after-recalculation handler of the preview and of the recalculation after OK: shows the
    // model's figures (a room calculation's only) in the time and cost displays.
    void ShowPreviewTimeCosts(calc::TCalcModel &Model);
    // The work type chosen in the work-type box (all work types for its first item).
    TWorkType GetSelectedWorkType();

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
    QTimer *StatusbarTimer() const { return m_timerStatusbar; }
    QTimer *LoadNodeDataTimer() const { return m_timerLoadNodeData; }
    QTimer *AccumulatedSumsTimer() const { return m_timerAccumulatedSums; }
    QPushButton *CancelButton() const { return m_btnCancel; }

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
    void closeEvent(QCloseEvent *Event) override;

private:
    void buildLayout();
    void buildMenus();
    void buildStatusBar();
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
    void recalculateRoom(TLevel &Level, int Mode);
    void ApplyEditedFactors();
    void setToolImage(const QString &Name, int Index);
    void obAddressUpdate(TObject *Obj);
    void obDrawingUpdate(TObject *Obj);
    void obBasisSetUpdate(TObject *Obj, TUpdateType Kind);
    void obExternalDrawingUpdate(TObject *Obj, TUpdateType Kind);
    void obRelationUpdate(TUpdateType Kind);
    void PGMInfoUpdate();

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
    QTabWidget *m_pageData = nullptr;
    QTabWidget *m_pageProperties = nullptr;
    QTabWidget *m_pageKeyFigures = nullptr;
    QTabWidget *m_pageBasisModels = nullptr;
    QTabWidget *m_pagePlans = nullptr;
    QWidget *m_dbInfo = nullptr;
    QLabel *m_userDBPath = nullptr;
    QPushButton *m_btnOK = nullptr;
    QPushButton *m_btnCancel = nullptr;
    QPushButton *m_btnNew = nullptr;
    QPushButton *m_btnNewChild = nullptr;
    QPushButton *m_btnDelete = nullptr;
    QPushButton *m_btnOther = nullptr;
    QToolBar *m_toolBar = nullptr;
    TStatusBar *m_statusBar = nullptr;
    QTimer *m_timerStatusbar = nullptr;
    QTimer *m_timerLoadNodeData = nullptr;
    QTimer *m_timerAccumulatedSums = nullptr;
    std::bitset<16> m_busy;
    int m_editState = 0;
    bool m_shuttingDown = false;
    bool m_nodeRefreshRunning = false;
    bool m_isGuest = false;
    bool m_hideDeletedLevels = false;
    bool m_alternativePropertyHeader = false;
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
};

// The program's main window; nullptr before it is made and after it is freed.
TMainForm *MainForm();

} // namespace kv
