#pragma once
// The one domain facade of the process. The main program and every library it loads reach the
// global lists of the domain model, the mappers, the sample calculator, the scratch result tables,
// the command list and the translation hook through TPDList::GetInstance().
//
// The global lists belong to the domain areas that define their classes. Each area registers how
// its list is made (SetListFactory) when its library part is initialised; until then the facade
// answers nullptr for that list. Lists are created on first request, owned by the facade and freed
// together by ResetLists.

#include "domain/core/BaseLists.h"
#include "domain/core/CommandList.h"
#include "domain/core/DataBaseTable.h"
#include "platform/typinfo/TypInfo.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kv {

class ISampleCalc; // the sample calculator, defined by the quality-inspection model
class TProxyBase;
class TProxyListBase;

// The global lists, one per domain area.
enum class TGlobalListKind : std::uint8_t {
    glBasisSet, glCalendarProfile, glCeilingObjectSet, glSystemFont, glDefaultRoomTexts, glFloorObjectSet,
    glSystemGrid, glInstruction, glInventoryObjectSet, glInvestment, glLevel, glMaterial, glOutdoorObjectSet,
    glPeriodProfile, glPersonnel, glProgramCode, glProgramKey, glReportDrawing, glResultField, glSalary,
    glSectionLayout, glSuppTimeObjectSet, glMasterSystemSheet, glTeam, glUser, glVariable, glWallObjectSet,
    glWindowObjectSet, glSyncFolder,
    // The standard hygienic room types, built once by the sample calculator.
    glHygienicRoomType,
};
inline constexpr int GlobalListKindCount = int(TGlobalListKind::glHygienicRoomType) + 1;

// The twelve reusable result tables of the bulk loaders; the ordinal is the table's number.
enum class TScratchTable : std::uint8_t {
    // Every cost-information row. Filled by the program's preloading before any customer is loaded;
    // read by the customer loader and the work-plan bulk load.
    sctCostInfos = 1,
    // Address and contact rows of the loaded levels. Filled by the level-tree loader; read by the
    // address and contact lists.
    sctAddresses = 2,
    sctContacts = 3,
    // Level-graphics rows of the loaded levels. Filled by the level-tree loader; read by the level
    // graphics lists.
    sctLevelGraphics = 4,
    // Every row of "LevelImages" ordered by owner. Filled by the program's preloading; read by the
    // level image lists.
    sctLevelImages = 5,
    // The "Previous" column of all levels. Filled by the main program when the database is opened;
    // read by the level list to tell whether a level has children.
    sctLevelParents = 6,
    // Personnel and team rows. Filled by the program's preloading; read by the level-tree loader
    // into each customer's personnel and team lists.
    sctPersonnel = 7,
    sctTeams = 8,
    // Relation lines of the loaded levels and their sub-lines. Filled by the level-tree loader;
    // read by the relation lists while the load runs.
    sctLevelRelations = 9,
    sctLevelSubRelations = 10,
    // Furnishing relations of work plans and the relations belonging to them. Filled by the
    // work-plan bulk load; read by it and by the work plans' relation lists.
    sctWorkPlanRelations = 11,
    sctWorkPlanSubRelations = 12,
};
inline constexpr int ScratchTableCount = 12;

// Callbacks of the main program's observers (clipboard and selection handling).
using THandleSelected = std::function<void(QObject *ActiveControl, std::vector<TObject *> &List)>;
using TGetOwner = std::function<TObject *(QObject *ActiveControl)>;
using TIsSelected = std::function<bool(QObject *ActiveControl)>;
using TCanPaste = std::function<bool(QObject *ActiveControl, TObject *AOwner, TObject *BaseObject)>;
using TGetClass = std::function<const TClassInfo *(QObject *ActiveControl, const TClassInfo *BaseClass)>;

// Events the main program's problem-domain component installs.
using TNeedRecalcEvent = std::function<void(TObject *Sender, TObject *Obj)>;
using TSearchMatchEvent = std::function<bool(TObject *Obj)>;
using TSearchFilterAsTextEvent = std::function<void(QString &Text)>;
// Turns a text into the user's language.
using TTranslateTextEvent = std::function<QString(const QString &Text)>;

// Makes one global list with no owner (the caller owns it).
using TGlobalListFactory = std::function<TBaseList *()>;
// Loads a new list in bulk from result tables.
using TBulkListLoader = std::function<void(TBaseList &List)>;
// Makes the default customer (OID -1, marked as the default; the caller owns it).
using TDefaultCustomerFactory = std::function<TBaseObject *()>;
// The process's sample calculator (owned by the quality-inspection model).
using TSampleCalcFactory = std::function<ISampleCalc *()>;

class TPDInterface : public TObject {
public:
    TPDInterface() = default;
    TPDInterface(const TPDInterface &) = delete;
    TPDInterface &operator=(const TPDInterface &) = delete;

    // A new object of AClass from its mapper (CreateInstance(0)); nullptr without mapper list or mapper.
    virtual TBaseObject *NewObject(const TClassInfo &AClass) = 0;
    // The global list of Kind, created on first request; nullptr while its area has not registered it.
    virtual TBaseList *GetList(TGlobalListKind Kind) = 0;
    // The command list (lives as long as the facade).
    virtual TCommandList &GetCommandList() = 0;
    // The default customer, created on first request; nullptr while no factory is registered.
    virtual TBaseObject *GetDefaultCustomer() = 0;
    // The mapper list's mapper for AClass / for the class registered under AClassName; nullptr
    // without a mapper list or mapper.
    virtual TProxyBase *GetProxy(const TClassInfo &AClass) = 0;
    virtual TProxyBase *GetProxyByName(const QString &AClassName) = 0;
    // The installed mapper list; nullptr while no database is open.
    virtual TProxyListBase *GetProxyList() = 0;
    // The sample calculator; nullptr while none is registered.
    virtual ISampleCalc *GetSampleCalc() = 0;
    // Scratch table Table, created on first use and reused afterwards.
    virtual TDataBaseTable &GetDataBaseTable(TScratchTable Table) = 0;
    // Text through the translation callback; Text itself when none is installed.
    virtual QString TranslateText(const QString &Text) = 0;
    // Adds Obj to / removes it from the object registry (never freed by it).
    virtual void RegisterObject(TObject *Obj) = 0;
    virtual void UnRegisterObject(TObject *Obj) = 0;
    // Frees the global lists (AAll: also the ones that survive a log-off) and resets the mappers;
    // shows "Error destroying all lists" when freeing fails and goes on; EZVRException passes.
    virtual void ResetLists(bool AAll) = 0;
    // Installs the mapper list of the process (not owned); nullptr also frees the default customer.
    virtual void SetProxyList(TProxyListBase *AList) = 0;
    // Installs the translation callback (empty: none).
    virtual void SetTranslateTextEvent(TTranslateTextEvent ACallback) = 0;

    // The global lists by name.
    TBaseList *GetBasisSetList() { return GetList(TGlobalListKind::glBasisSet); }
    TBaseList *GetCalendarProfileList() { return GetList(TGlobalListKind::glCalendarProfile); }
    TBaseList *GetCeilingObjectSetList() { return GetList(TGlobalListKind::glCeilingObjectSet); }
    TBaseList *GetSystemFontList() { return GetList(TGlobalListKind::glSystemFont); }
    TBaseList *GetDefaultRoomTextsList() { return GetList(TGlobalListKind::glDefaultRoomTexts); }
    TBaseList *GetFloorObjectSetList() { return GetList(TGlobalListKind::glFloorObjectSet); }
    TBaseList *GetSystemGridList() { return GetList(TGlobalListKind::glSystemGrid); }
    TBaseList *GetInstructionList() { return GetList(TGlobalListKind::glInstruction); }
    TBaseList *GetInventoryObjectSetList() { return GetList(TGlobalListKind::glInventoryObjectSet); }
    TBaseList *GetInvestmentList() { return GetList(TGlobalListKind::glInvestment); }
    // On a SQL Server connection a new level list is loaded in bulk (see SetLevelListLoader).
    TBaseList *GetLevelList() { return GetList(TGlobalListKind::glLevel); }
    TBaseList *GetMaterialList() { return GetList(TGlobalListKind::glMaterial); }
    TBaseList *GetOutdoorObjectSetList() { return GetList(TGlobalListKind::glOutdoorObjectSet); }
    TBaseList *GetPeriodProfileList() { return GetList(TGlobalListKind::glPeriodProfile); }
    TBaseList *GetPersonnelList() { return GetList(TGlobalListKind::glPersonnel); }
    TBaseList *GetProgramCodeList() { return GetList(TGlobalListKind::glProgramCode); }
    TBaseList *GetProgramKeyList() { return GetList(TGlobalListKind::glProgramKey); }
    TBaseList *GetReportDrawingList() { return GetList(TGlobalListKind::glReportDrawing); }
    TBaseList *GetResultFieldList() { return GetList(TGlobalListKind::glResultField); }
    TBaseList *GetSalaryList() { return GetList(TGlobalListKind::glSalary); }
    TBaseList *GetSectionLayoutList() { return GetList(TGlobalListKind::glSectionLayout); }
    TBaseList *GetSuppTimeObjectSetList() { return GetList(TGlobalListKind::glSuppTimeObjectSet); }
    TBaseList *GetMasterSystemSheetList() { return GetList(TGlobalListKind::glMasterSystemSheet); }
    TBaseList *GetTeamList() { return GetList(TGlobalListKind::glTeam); }
    TBaseList *GetUserList() { return GetList(TGlobalListKind::glUser); }
    TBaseList *GetVariableList() { return GetList(TGlobalListKind::glVariable); }
    TBaseList *GetWallObjectSetList() { return GetList(TGlobalListKind::glWallObjectSet); }
    TBaseList *GetWindowObjectSetList() { return GetList(TGlobalListKind::glWindowObjectSet); }
    TBaseList *GetSyncFolderList() { return GetList(TGlobalListKind::glSyncFolder); }
    // Fetched once from the sample calculator and kept until ResetLists.
    TBaseList *GetHygienicRoomTypeList() { return GetList(TGlobalListKind::glHygienicRoomType); }

    // Set by ResetLists while the application object is being destroyed; placeholders are then
    // no longer made.
    bool GetDestroying() const { return m_destroying; }
    void SetDestroying(bool Value) { m_destroying = Value; }

    // Raises OnNeedRecalc(this, Obj) when assigned.
    void DoRecalc(TObject *Obj);
    // OnSearchMatchEvent's answer; true when none is assigned.
    bool SearchMatch(TObject *Obj);
    // The text the filter events produce; empty when none is assigned.
    QString SearchFilterAsTextSingleLine();
    QString SearchFilterAsTextMultiLine();

    TNeedRecalcEvent OnNeedRecalc;
    TSearchMatchEvent OnSearchMatchEvent;
    TSearchFilterAsTextEvent OnSearchFilterAsTextSingleLineEvent;
    TSearchFilterAsTextEvent OnSearchFilterAsTextMultiLineEvent;

private:
    bool m_destroying = false;
};

class TPDList : public TPDInterface {
public:
    // The facade of the process, created on the first call; freed when the library is unloaded.
    static TPDList *GetInstance();

    // Frees what it still holds without mapper calls (the lists are marked not persistent).
    ~TPDList() override;

    TBaseObject *NewObject(const TClassInfo &AClass) override;
    TBaseList *GetList(TGlobalListKind Kind) override;
    // The global list of Kind if it was made already: neither makes nor loads it.
    TBaseList *MadeList(TGlobalListKind Kind) const { return m_lists[std::size_t(Kind)].get(); }
    TCommandList &GetCommandList() override { return m_commandList; }
    TBaseObject *GetDefaultCustomer() override;
    TProxyBase *GetProxy(const TClassInfo &AClass) override;
    TProxyBase *GetProxyByName(const QString &AClassName) override;
    TProxyListBase *GetProxyList() override { return m_proxyList; }
    ISampleCalc *GetSampleCalc() override;
    TDataBaseTable &GetDataBaseTable(TScratchTable Table) override;
    QString TranslateText(const QString &Text) override;
    void RegisterObject(TObject *Obj) override;
    void UnRegisterObject(TObject *Obj) override;
    void ResetLists(bool AAll) override;
    void SetProxyList(TProxyListBase *AList) override;
    // Frees the default customer (made again on next use); its links name the mappers' objects, so
    // it goes before they do.
    void FreeDefaultCustomer();
    void SetTranslateTextEvent(TTranslateTextEvent ACallback) override { m_translate = std::move(ACallback); }

    // How the list of Kind is made (an empty factory: none); a list already made stays until reset.
    void SetListFactory(TGlobalListKind Kind, TGlobalListFactory Factory);
    // Loads a new level list in bulk on a SQL Server connection.
    void SetLevelListLoader(TBulkListLoader Loader) { m_levelListLoader = std::move(Loader); }
    void SetDefaultCustomerFactory(TDefaultCustomerFactory Factory) { m_defaultCustomerFactory = std::move(Factory); }
    void SetSampleCalcFactory(TSampleCalcFactory Factory) { m_sampleCalcFactory = std::move(Factory); }
    // The objects registered with RegisterObject, in order.
    const std::vector<TObject *> &RegisteredObjects() const { return m_registry; }

private:
    TPDList() = default;
    // Marks the list of Kind not persistent and frees it.
    void freeList(TGlobalListKind Kind);

    TProxyListBase *m_proxyList = nullptr;
    std::array<TOwned<TBaseList>, GlobalListKindCount> m_lists;
    std::array<TGlobalListFactory, GlobalListKindCount> m_factories;
    TBulkListLoader m_levelListLoader;
    TOwned<TBaseObject> m_defaultCustomer;
    TDefaultCustomerFactory m_defaultCustomerFactory;
    TSampleCalcFactory m_sampleCalcFactory;
    std::array<std::unique_ptr<TDataBaseTable>, ScratchTableCount> m_tables;
    std::vector<TObject *> m_registry; // not owned
    TCommandList m_commandList;
    TTranslateTextEvent m_translate;
};

} // namespace kv
