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

class QComboBox;
class QMouseEvent;
class QTimer;
class QToolBar;

namespace kv::quality {

class IHandPCManeger;
class TFraDate;
class TFraSampleList;
class TInspectionOutsideFilterTimerList;
struct TResultsExportScope;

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

    std::unique_ptr<TInspectionOutsideFilterTimerList> FHideTimers;
    std::unique_ptr<IHandPCManeger> FDeviceManager;
    bool m_syncroWasOn = false, m_stateWasOn = false;
};

} // namespace kv::quality
