#pragma once
// The quality-control window that the quality-control library opens for the customers the main
// program hands over: the base window's tree and pages, the calendar page of schemes and plans,
// the result details of inspected inspections, the window's settings, the decoration of
// inspection nodes (state texts, pictures, grey outside the filter and hidden after a delay), a
// five-second refresh of every node and the counted pause that long operations put around the
// window's timers.
//
// Ownership: the window owns its pages, timers, hide timers and device-exchange manager; the
// customer list belongs to the caller and must outlive the window.

#include "quality/windows/FrmINSTAMain.h"

#include "domain/vocabulary/InspectionEnums.h"
#include "platform/rtl/Set.h"

#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QKeySequence;
class QDialog;
class QPushButton;
class QMouseEvent;
class QTimer;
class QToolBar;

namespace kv::quality {

class IHandPCManeger;
class TFraDate;
class TFraSampleList;
class TInspectionOutsideFilterTimerList;
struct TResultsExportScope;

// An action of the window with its object name, caption and keys.
QAction *MakeWindowAction(QObject *Owner, const char *Name, const QString &Caption, const QKeySequence &Keys = {});

enum class TDateOption { doRandomDates, doSameDates, doNoInspections };
using TDateOptions = TSet<TDateOption>;
using TInspectionStates = TSet<TInspectionState>;

// The window's save dialog for text files (overwrite prompt): filter "Text|pattern|…", the name
// offered and the folder it opens in.
struct TSaveTextFileDialog {
    QString Filter, FileName, InitialDir;
    // Asks for the file; true with FileName the chosen path, false when cancelled.
    bool Execute(QWidget *Parent);
    // Answers in place of the dialog when set (tests): the chosen path, empty for cancel.
    static std::function<QString(const TSaveTextFileDialog &)> &Chooser();
};

class TfrQualControlManagement : public TFormMain {
    Q_OBJECT
public:
    // Seconds an inspection node outside the filter stays grey before it goes.
    static constexpr int HideDelaySeconds = 25;
    // Page indexes of the page sheet.
    enum TPage { pgMain = 0, pgCalender = 1, pgResultDetails = 2, pgInspectionList = 3, pgAwaiting = 4, pgStatistics = 5 };

    explicit TfrQualControlManagement(QWidget *Owner = nullptr);
    ~TfrQualControlManagement() override;

    // --- What the other parts of the window use -----------------------------------------------
    // The inspections of the selected nodes: each after the one taken before when its node
    // stands after that one in the tree, otherwise first.
    std::vector<TInspection *> GetSelectedInspections() const;
    // A counted bracket around long operations: the evaluation and state-refresh timers are off
    // while any pause is open and get their earlier states back when the last one closes.
    void PauseTimers();
    void ResumeTimers();
    bool TimersPaused() const { return FPauseCount > 0; }
    // An information balloon at a tool button (or any control).
    void ShowBalloon(QWidget *Button, const QString &Title, const QString &Text);
    // Texts, pictures and colour of the inspection's node; starts or cancels its hide timer.
    void UpdateInspectionNode(TInspection *Inspection);
    // The state picture: 9 exported and printed, 7 exported, 6 result printed, 5 printed before
    // the inspection, else by the active plan mode when the scheme switches (1 to 4), else -1.
    static int InspectionStateImageIndex(TInspection *Inspection);
    TDateOptions GetDateOptions() const { return FDateOptions; }
    TInspectionOutsideFilterTimerList &HideTimers() const { return *FHideTimers; }
    IHandPCManeger *DeviceManager() const { return FDeviceManager.get(); }
    // Replaces the device-exchange manager (the window owns it); the hidden device list follows.
    void SetDeviceManager(std::unique_ptr<IHandPCManeger> Manager);

    // --- Handlers --------------------------------------------------------------------------------
    void TimerIntervalStateChangeTimer();
    void acExpandCollapseAutomaticExecute();
    void acEditablePropertyDefinitionsExecute();
    void DateActionChanged();
    // The making actions: a scheme, an inspection or a calendar day's inspections; the room
    // collection of the selected scheme; generated plans and inspections.
    void ActionNewExecute();
    void ActionAddRoomsExecute();
    void ActionAutoGenNewExecute();
    // The not-started inspections on the calendar's selected day below the selected node.
    void RemoveInspectionsOnCalendarDay();
    bool CanAddNew() const;
    // Cut, copy, paste and delete: enabled by the focus, the selection and the write right; they
    // act on the active control through the domain door.
    void UpdateEditActions();
    void EditCutExecute();
    void EditCopyExecute();
    void EditPasteExecute();
    void EditDeleteExecute();
    // Before the tree's selection changes or a node closes: commits the shown page's edits; false
    // (the tree refuses) while the page still holds edits.
    bool TreeMayChange();
    // Printing and exporting: print (or preview) the selection by its state group; the inspections
    // of the selected nodes in selection order, empty with the state-difference error as soon as
    // one is outside Group; the two exports with their options in the order of the actions; the
    // strata figures of the selected inspection ("TESTER").
    void Print(bool Preview);
    std::vector<TInspection *> SelectedInspectionsInStates(TInspectionStates Group);
    void ExportInspectionResults(bool IncludeResults, bool IncludePlanned, bool OnlyStrata, bool AddReqOnly, bool WithAddReq,
                                 bool WithWorkPlans);
    void ExportAddReqResultsSpecial(bool IncludeResults, bool IncludePlanned, bool OnlyStrata, bool AddReqOnly, bool WithScales,
                                    std::uint8_t RequirementColumns);
    void TesterExecute();
    void UpdatePrintActions();

    // --- Devices: sending, synchronising and evaluating (FrmQualControlDevices.cpp) -------------
    // The send, customer-information and synchronisation menus from the manager's targets.
    void BuildDeviceMenus();
    void UpdateDeviceActions();
    // Pops a device menu up (at the mouse, or at At when given); the information box instead when
    // the send or customer-information menu holds no entry.
    void PopupDeviceMenu(QMenu *Menu, bool SyncMenu);
    void SendMenuClick(int Target);
    void SendInspections(int Target, bool WithCustomerInfo);
    void CustomerInfoMenuClick(int Target);
    void SendCustomerInfos(int Target);
    void SyncMenuClick(QAction *Entry);
    void SynchronizeDevices(int Tag, const QString &Group = {});
    void SynchronizeNecessaryDevices();
    QString SyncQueueText() const;
    void TimerSyncNessesaryDevicesTimer();
    void TimerSyncroTimer();
    void EvaluateReturnedFiles();
    void WithdrawUnusedCustomerFiles();
    // The plan of the inspection has an AQL (a not-started or unset mode becomes normal on the
    // way); else the error boxes and false.
    bool CheckAQL(TInspection *Inspection);
    void DownloadPhotos(bool ForSelectedInspections);
    void ImportCustomerChanges(const QString &FileName);
    void RelocateMissingInspectionFiles();
    void AdministrateDevices();
    void SetStatus(const QString &Text);
    // The deferred synchronisation's busy counter (above 0 while inspections are written or cancelled).
    int SyncBusy() const { return TimerSyncNessesaryDevices->property("busy").toInt(); }
    void RaiseSyncBusy(int Step);

    // --- Starting, cancelling and reopening (FrmQualControlInspections.cpp) -----------------------
    void UpdateInspectionActions();
    void ActionManualExecute();
    void ActionAddResultExecute();
    void ActionUndoInspectExecute();
    void acReOpenEndedInspectionExecute();
    void acReOpenEndedInspectionFileExecute();
    void acChangeInspectionFilePlacementExecute();
    void acSpecialInputFileNameRefExecute();
    void acRemakeInspectionFileExecute();
    // Refreshes the shown page unless it holds edits.
    void RefreshShownFrame();

    // How the administration window and the change-file dialog are shown (tests replace them).
    std::function<void()> ShowDeviceAdministration;
    std::function<QString()> ChooseChangeFile;
    std::function<void(QDialog &)> ShowResultEntry;

    QAction *acToDevice = nullptr, *acSyncronizeSyncFolders = nullptr, *acSyncCustomerInfos = nullptr,
            *acDownloadAllPhotoFilesFromFTP = nullptr, *acDownloadInspectionSpecificPhotos = nullptr,
            *acImportCustomerChanges = nullptr, *acAdministrateSyncFolders = nullptr,
            *acStartEvaluationOfInspectionFiles = nullptr;
    QAction *ActionManual = nullptr, *ActionAddResult = nullptr, *ActionUndoInspect = nullptr, *acReOpenEndedInspection = nullptr,
            *acReOpenEndedInspectionFile = nullptr, *acChangeInspectionFilePlacement = nullptr,
            *acSpecialInputFileNameRef = nullptr, *acRemakeInspectionFile = nullptr;
    QMenu *SendMenu = nullptr, *CustomerInfoMenu = nullptr, *SyncMenu = nullptr, *TreeSendMenu = nullptr;
    QWidget *scSyncDevices = nullptr;
    QPushButton *btnStopEvaluation = nullptr;

    // --- Slots of the base window ------------------------------------------------------------------
    void ReadFormSettings(TRegistry &Registry) override;
    void WriteFormSettings(TRegistry &Registry) override;
    bool AddInspectionNode(TInspection *Inspection, QTreeWidgetItem *Parent) override;
    void RefreshNode(TBaseObject *Object) override;
    void ShowToolBarTitles(bool Value) override;
    void ShowPageFrame(TFraBase *Page) override;
    void FillTree(const TObjectPointers *Customers) override;
    void NodeForgotten(const TBaseObject *Object) override;

    QAction *ActionNew = nullptr, *ActionAddRooms = nullptr, *ActionAutoGenNew = nullptr;
    QAction *ActionSameDates = nullptr, *ActionRandom = nullptr, *ActionNoInspections = nullptr;
    QAction *acEditablePropertyDefinitions = nullptr, *acExpandCollapseAutomatic = nullptr;
    QMenu *Filter1 = nullptr, *Functions1 = nullptr, *Settings1 = nullptr, *DeveloperFunctions1 = nullptr;
    QAction *miTest = nullptr, *miTESTER = nullptr;
    QAction *ActionPrint = nullptr, *ActionPreview = nullptr;
    QAction *ActionExportResults = nullptr, *ActionExportResultsOnlyStrata = nullptr, *ActionExportResultsAddReqOnly = nullptr,
            *ActionExportAddReqSpecial = nullptr, *ActionExportInspections = nullptr, *ActionExportInspectionsAndResults = nullptr;
    TSaveTextFileDialog SaveTextFileDialog1;
    QToolBar *ToolBarMain = nullptr, *ToolBarInspection = nullptr;
    QMenu *PopupMenuTree = nullptr;
    QWidget *TabSheetCalender = nullptr, *paDock = nullptr, *TabSheetResultDetails = nullptr;
    TFraDate *FraDate = nullptr;
    TFraSampleList *FraSampleList = nullptr;
    QComboBox *cbDevices = nullptr;
    QTimer *TimerSyncro = nullptr, *TimerIntervalStateChange = nullptr, *TimerSyncNessesaryDevices = nullptr;

    // Fields the other parts of the window share.
    TDateOptions FDateOptions;
    QRect FDockedFrameBounds;
    int FSelectedDeviceIndex = 0;
    bool FRemindSyncOnClose = true;
    bool FFirstPaint = true;
    bool FWriteAccess = false;
    bool FClosing = false;
    bool FEvaluating = false;
    bool FSyncingNecessary = false;
    int FPauseCount = 0;

signals:
    // The window accepted a close.
    void Closed();

protected:
    void showEvent(QShowEvent *Event) override;
    void paintEvent(QPaintEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void buildActions();
    void buildMenusAndBars();
    void buildPages();
    void fillDeviceList();
    void rebuildDateOptions();
    void buildMakingActions();
    void updateMakingActions();
    bool insertOnCalendarDay(TSamplingPlan *Plan);
    bool treeKey(QKeyEvent *Event);
    bool treeMouse(QMouseEvent *Event);
    void buildEditActions();
    void buildPrintActions();
    // The save dialog, then Write over the window's customers and selection; the information box.
    void runExport(bool IncludeResults, bool IncludePlanned,
                   const std::function<int(const TResultsExportScope &, const QString &)> &Write);
    void planColour(TSamplingPlan *Plan, std::int32_t &Colour) const;
    void buildDeviceActions();
    void buildInspectionActions();
    void addTargetEntries(QMenu *Menu, const std::function<void(int)> &Click);
    bool targetUsable(int Target);
    void showTile(QWidget *Tile, bool Shown);
    QList<TCustomer *> windowCustomers() const;

    std::unique_ptr<TInspectionOutsideFilterTimerList> FHideTimers;
    std::unique_ptr<IHandPCManeger> FDeviceManager;
    bool m_syncroWasOn = false, m_stateWasOn = false;
};

} // namespace kv::quality
