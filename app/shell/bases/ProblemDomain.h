#pragma once
// The windows' one door to the domain: the facade's global lists with their proper classes, the
// bulk preload of a customer database's master data, the facade's recalculation and search events,
// and the collector. Every instance talks to the same facade and collector, so all share one state.

#include "domain/core/PDInterface.h"
#include "domain/core/TreeModifyers.h"
#include "domain/vocabulary/DomainEnums.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

#include <QWidget>

namespace kv {

class ICollector;
class TBasisSet;
class TBasisSetList;
class TCalendarProfileList;
class TCeilingObjectSetList;
class TSystemFontList;
class TDefaultRoomTextsList;
class TFloorObjectSetList;
class TSystemGridList;
class TInventoryObjectSetList;
class TLevelList;
class TOutdoorObjectSetList;
class TSuppTimeObjectSetList;
class TWallObjectSetList;
class TWindowObjectSetList;
class TPeriodProfileList;
class TProgramKeyList;
class TProgramCodeList;
class TInvestmentList;
class TMaterialList;
class TSalaryList;
class TVariableList;
class TResultFieldList;
class TMasterSystemSheetList;
class TUserList;
class THygienicRoomTypeList;
class TCustomer;
class TObjectBaseSet;
class TProxyBase;

KV_DECLARE_EXCEPTION(EInvalidCast, Exception)
KV_DECLARE_EXCEPTION(EPDError, Exception)

// One step of the preload: its progress text, the text of its error box and what it loads (empty
// while the domain classes it loads come later: such a step sends nothing). Ready, when set, tells
// whether the tables the step reads have their mappers; a step that is not ready sends nothing
// either and shows no box.
struct TPreloadStep {
    QString Text;
    QString ErrorText;
    std::function<void()> Load;
    std::function<bool()> Ready;
};

class TProblemDomain : public QObject {
    Q_OBJECT
public:
    explicit TProblemDomain(QObject *Owner = nullptr);
    // Takes its dispatcher out of the facade's recalculation chain.
    ~TProblemDomain() override;

    TPDInterface &Facade() const { return *m_facade; }

    // The facade's lists, checked to be of their class (EInvalidCast otherwise); nullptr while the
    // list's area has not registered it. The lists belong to the facade.
    TBasisSetList *GetBasisSetList();
    TCalendarProfileList *GetCalendarProfileList();
    TCeilingObjectSetList *GetCeilingObjectSetList();
    TSystemFontList *GetSystemFontList();
    TDefaultRoomTextsList *GetDefaultRoomTextsList();
    TFloorObjectSetList *GetFloorObjectSetList();
    TSystemGridList *GetSystemGridList();
    TInventoryObjectSetList *GetInventoryObjectSetList();
    TLevelList *GetLevelList();
    TOutdoorObjectSetList *GetOutdoorObjectSetList();
    TSuppTimeObjectSetList *GetSuppTimeObjectSetList();
    TWallObjectSetList *GetWallObjectSetList();
    TWindowObjectSetList *GetWindowObjectSetList();
    TPeriodProfileList *GetPeriodProfileList();
    TProgramKeyList *GetProgramKeyList();
    TProgramCodeList *GetProgramCodeList();
    TInvestmentList *GetInvestmentList();
    TMaterialList *GetMaterialList();
    TSalaryList *GetSalaryList();
    TVariableList *GetVariableList();
    TResultFieldList *GetResultFieldList();
    TMasterSystemSheetList *GetMasterSystemSheetList();
    TUserList *GetUserList();
    THygienicRoomTypeList *GetHygienicRoomTypeList();
    // Lists whose classes come with later areas: checked by class name.
    TBaseList *GetPersonnelList();
    TBaseList *GetTeamList();
    TBaseList *GetInstructionList();
    TBaseList *GetReportDrawingList();
    TBaseList *GetSectionLayoutList();

    TCustomer *GetDefaultCustomer();
    ISampleCalc *GetSampleCalculator() { return m_facade->GetSampleCalc(); }
    TCommandList &GetCommandList() { return m_facade->GetCommandList(); }
    // Fetched at the first call and kept.
    ICollector *GetCollector();
    void ResetLists() { m_facade->ResetLists(false); }
    void ConfirmCommands();

    // --- The undo of every window (the facade's command list) -----------------------------------
    // A new object made by List's parameterless Add and recorded as an undoable insert; nullptr
    // when the list made none.
    TBaseObject *AddNewObject(TBaseList &List);
    // Records an undoable insert of an object made elsewhere.
    void PushInsertCommand(TBaseObject *Obj);
    // Records a change of a control's own text, undone by the control.
    void PushSystemCommand();
    // True when a command waits on the stack or the focused text control can undo.
    bool CanUndo();
    // "Undo" and the newest command's kind ("Undo Insert"); "Undo" alone when there is none.
    QString UndoCaption();
    // Takes the newest command off the stack and reverses it in Control (first offered to
    // Control's observer). Any error comes back as one EPDError "Error undoing!" with its two
    // explanation lines; the command is gone by then.
    void Undo(QObject *Control);
    // Deletes the objects selected in Control, asking first unless NoQuestion; the commands that
    // refer to a deleted object are dropped. A control without an observer clears its selected
    // text. An error shows "There seems to be some problems\r\nwith deleting current level!".
    // True when objects were deleted.
    bool DeleteSelected(bool NoQuestion, QObject *Control);

    // Records the objects as they are before an edit (their blocks without sub-lists) for Control
    // = the focused widget; with Confirm the command waits for ConfirmCommands.
    void PushEditCommand(const std::vector<TObject *> &Objects, bool Confirm);

    // --- The object clipboard ---------------------------------------------------------------------
    // Objects travel as text: the header line "\"ZVROBJECT\"" and one block per object, each
    // beginning "\"NewObject\"" and holding the export lines of the object and all below it. More
    // than SpillLineLimit lines go to the spill file, which the header then names.
    static constexpr int SpillLineLimit = 1000;
    // Control's observer reports a selected object.
    bool HasSelectedObjects(QObject *Control);
    // Selected objects, or, in a control without an observer, selected text.
    bool CanCopy(QObject *Control);
    // Control has an observer, or the clipboard holds text.
    bool CanPaste(QObject *Control);
    // Copy and cut of the objects selected in Control (a control without an observer copies or
    // cuts its text). False when nothing went on the clipboard; a cancelled copy leaves it as it
    // was, while a cut that has begun deleting always puts its text there.
    bool CopyToClipboard(QObject *Control);
    bool CutToClipboard(QObject *Control);
    // Imports the clipboard's object text under the owner Control's observer names (a control
    // without an observer pastes its text). Import errors come back as EPDError.
    bool PasteFromClipboard(QObject *Control);
    // The clipboard text when it holds "\"ZVROBJECT" and is not larger than a copy can be; else empty.
    QString GetClipboardObjectText();
    // Lines: the deep blocks of Objects, with the header line in front when AddHeader (spilt as
    // AddCopyHeader does). False when there is no text.
    bool BuildCopyText(QStringList &Lines, bool AddHeader, const TModifyEvent &Progress, const std::vector<TObject *> &Objects);
    // Puts the header line in front of the blocks; above SpillLineLimit lines the blocks go to the
    // spill file and the header names it. When that file cannot be written, Lines becomes empty.
    static void AddCopyHeader(QStringList &Lines);
    // Imports object text under Target (nullptr: the global lists); ImportedObjects are the
    // objects made. False when no error occurred but the import stopped; EPDError on errors.
    bool ImportObjects(const QString &Text, TBaseObject *Target, TModifyEvent Progress);
    // The whole paste of Text into Control under Target: the header (a spill file is followed only
    // when it is this program's own), the object-set class fix-up, the import. Errors other than
    // the program's own come back as EPDError "Error importing." with the cause.
    bool ImportText(QObject *Control, const QString &Text, TModifyEvent Progress, TBaseObject *Target);
    // The progress hook of every export, delete and import walk: stops once the cancel window was
    // cancelled, shows the object there, and lets events run every 1000 objects.
    void ImportProgress(TObject *Obj, bool &Continue);
    // This user's spill file (its folder is readable by the user only).
    static QString SpillFilePath();

    // Adds a top-level object to the global list of its class (Add(Obj, true)); an object of any
    // other class is added nowhere. True when a list took it.
    bool AddToGlobalList(TBaseObject *Obj);

    // A new list of the objects selected in the active control (the caller owns the vector).
    std::vector<TObject *> GetSelectedObjects();
    TObject *FirstSelectedObject();
    const TClassInfo *GetObserverClass(QObject *Control, const TClassInfo *Class);

    // Gives the buttons, check boxes and radio buttons Component owns (and theirs, each branch with
    // a copy of Used) a "&" mnemonic on the first letter not yet taken, compared without case.
    static void AssignAccelerators(QObject *Component, QString Used);
    // One button: its text without its first mnemonic, then "&" before the first free letter.
    static QString AcceleratedText(const QString &Text, QString &Used);

    // The bulk preload: every step of PreloadSteps in order, the progress text
    // "Preloading tables ... [n/46] " + text as status panel 4 after each step that succeeded.
    void PreloadTables();
    // The 46 steps, in their order.
    std::vector<TPreloadStep> PreloadSteps();
    static constexpr int PreloadStepCount = 46;

    // Level rows that have no stored drawing (CAD empty) are marked as having none (DrawingDataExist
    // 1), in one transaction. Only when this user is the only one online: another user's open
    // level is never rewritten behind their back. Returns the number of levels marked.
    int RepairDrawingStates();
    // The object set SetID in the list of ObjectType (1 inventory ... 7 outdoor), by the list's OID
    // index; nullptr when it has none.
    TObjectBaseSet *SetOfType(std::int32_t SetID, int ObjectType);
    // The first of the seven lists (inventory, floor, wall, ceiling, supplementary time, window,
    // outdoor) that has SetID.
    TObjectBaseSet *SetOfRow(std::int32_t SetID);

    // Calls the previous facade handler, then this one; each only when assigned. Setting it again
    // keeps the chain free of loops.
    void SetOnNeedRecalc(TNeedRecalcEvent Event);
    const TNeedRecalcEvent &GetOnNeedRecalc() const { return m_onNeedRecalc; }
    void SetOnSearchMatchEvent(TSearchMatchEvent Event);
    void SetOnSearchFilterAsTextSingleLineEvent(TSearchFilterAsTextEvent Event);
    void SetOnSearchFilterAsTextMultiLineEvent(TSearchFilterAsTextEvent Event);
    // Fired for every object a paste or import created.
    std::function<void(TObject *Obj)> AfterImport;

    // The objects of the latest paste or import (not owned).
    std::vector<TBaseObject *> &ImportedObjects() { return m_importedObjects; }
    QWidget *TargetControl() const { return m_targetControl; }
    void SetTargetControl(QWidget *Control) { m_targetControl = Control; }

private:
    struct TRecalcDispatcher {
        TProblemDomain *Owner;
        void operator()(TObject *Sender, TObject *Obj) const;
    };
    static TProblemDomain *DispatcherOwner(const TNeedRecalcEvent &Event);
    bool InRecalcChain() const;
    void preloadList(TGlobalListKind Kind);
    // The object tables of steps 27 to 30: selected and cleaned once, read by the four steps.
    struct TObjectTables;
    void preloadObjectSets(TGlobalListKind Kind);
    void preloadLevelParents();
    void preloadScratchTable(const TClassInfo &Class, const QString &Where, TScratchTable Table);
    void preloadObjectSetMethods();
    void preloadObjectSetFreqProfiles();
    void prepareObjectTables();
    void preloadObjects(int Part);
    void reserveIdentityMaps(const TObjectTables &Tables);
    void preloadObjectGroups();
    void preloadRoomGroups();
    // All profiles of all basis sets, each row into its basis set's list.
    void preloadQualityProfiles();
    // The basis sets' additional requirements and NIR catalogues (impurities and risk points
    // before the profiles, whose relations point at the risk points).
    void preloadAdditionalRequirements();
    void preloadNIRImpurities();
    void preloadNIRRiscPoints();
    void preloadNIRProfiles();
    void preloadServiceProfiles();
    void preloadBasisModels();
    void preloadSystemGrids();
    void preloadStaff(const TClassInfo &Class, TGlobalListKind Kind, TScratchTable Table);
    TBasisSet *basisSetOfRow(const TDataBaseTable &Table, int Row);
    TBaseList *objectSetList(TObjectType Type);
    bool aloneOnline();
    bool copyOrCut(QObject *Control, bool Cut);
    bool copyCore(QObject *Control, bool Cut);
    // The blocks of Objects; BlockStarts gets the first line of each block.
    QStringList exportBlocks(const std::vector<TObject *> &Objects, bool Deep, const TModifyEvent &Progress,
                             std::vector<int> *BlockStarts = nullptr);
    // Deletes each object with the delete walk (the commands about every deleted object go too)
    // until the cancel window is cancelled; returns how many were begun.
    int deleteObjects(const std::vector<TBaseObject *> &Objects);
    void restoreEdit(const TCommand &Command);
    TModifyEvent progress();
    TProxyBase *findMapper(const TClassInfo &Class);
    TProxyBase &mapperOf(const TClassInfo &Class);
    bool listReady(TGlobalListKind Kind);

    std::unique_ptr<TObjectTables> m_objectTables;

    TPDInterface *m_facade;
    ICollector *m_collector = nullptr;
    QPointer<QWidget> m_targetControl;
    // The control of the running paste, also when it is no widget.
    QPointer<QObject> m_targetObject;
    std::vector<TBaseObject *> m_importedObjects;
    int m_progressCounter = 0;
    TNeedRecalcEvent m_onNeedRecalc;
    TNeedRecalcEvent m_previousRecalc;
    bool m_installed = false;
    TSearchMatchEvent m_onSearchMatch;
    TSearchFilterAsTextEvent m_onSearchSingleLine;
    TSearchFilterAsTextEvent m_onSearchMultiLine;
};

} // namespace kv
