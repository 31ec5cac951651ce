#include "app/shell/bases/ProblemDomain.h"

#include "app/shell/bases/PreloadCleaning.h"

#include "domain/core/ProcessVariables.h"
#include "domain/core/Proxies.h"
#include "domain/drawings/Fonts.h"
#include "domain/levels/Adresses.h"
#include "domain/levels/Customers.h"
#include "domain/levels/LevelLists.h"
#include "domain/planning/SheetCosts.h"
#include "domain/planning/Sheets.h"
#include "domain/quality/QualityProfiles.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/CalendarProfiles.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/Grids.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/ObjectWorkTypes.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ProgramCodes.h"
#include "domain/users/Users.h"
#include "persistence/collector/Collector.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/ui/Ports.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWidget>

namespace kv {

namespace {

// True when Info or one of its ancestors is named Name: lists and objects of areas that come later
// are known here by name only.
bool ClassIsNamed(const TClassInfo *Info, const QString &Name)
{
    for (; Info; Info = Info->Parent)
        if (Info->ClassName == Name)
            return true;
    return false;
}

TBaseList *CheckedByName(TBaseList *List, const QString &Name)
{
    if (List && !ClassIsNamed(List->ClassType(), Name))
        throw EInvalidCast(QStringLiteral("Invalid class typecast: %1 is no %2").arg(List->ClassName(), Name));
    return List;
}

template <typename T>
T *Checked(TBaseList *List)
{
    return static_cast<T *>(CheckedByName(List, T::StaticClassInfo().ClassName));
}

// Sets both domain switches for the lifetime of the guard and clears them however it ends.
auto DomainSwitchesOn()
{
    dbDoNotInitList = true;
    dbDoNotUpdate = true;
    return OnScopeExit([] {
        dbDoNotInitList = false;
        dbDoNotUpdate = false;
    });
}

} // namespace

TProblemDomain::TProblemDomain(QObject *Owner) : QObject(Owner), m_facade(TPDList::GetInstance()) {}

TProblemDomain::~TProblemDomain()
{
    // The facade outlives every window: a dispatcher left behind would call a freed component.
    if (!m_installed)
        return;
    TNeedRecalcEvent &top = m_facade->OnNeedRecalc;
    if (DispatcherOwner(top) == this) {
        top = m_previousRecalc;
        return;
    }
    for (TProblemDomain *pd = DispatcherOwner(top); pd; pd = DispatcherOwner(pd->m_previousRecalc))
        if (DispatcherOwner(pd->m_previousRecalc) == this) {
            pd->m_previousRecalc = m_previousRecalc;
            return;
        }
}

// --- Lists ---------------------------------------------------------------------------------------

TBasisSetList *TProblemDomain::GetBasisSetList() { return Checked<TBasisSetList>(m_facade->GetBasisSetList()); }
TCalendarProfileList *TProblemDomain::GetCalendarProfileList()
{
    return Checked<TCalendarProfileList>(m_facade->GetCalendarProfileList());
}
TCeilingObjectSetList *TProblemDomain::GetCeilingObjectSetList()
{
    return Checked<TCeilingObjectSetList>(m_facade->GetCeilingObjectSetList());
}
TSystemFontList *TProblemDomain::GetSystemFontList() { return Checked<TSystemFontList>(m_facade->GetSystemFontList()); }
TDefaultRoomTextsList *TProblemDomain::GetDefaultRoomTextsList()
{
    return Checked<TDefaultRoomTextsList>(m_facade->GetDefaultRoomTextsList());
}
TFloorObjectSetList *TProblemDomain::GetFloorObjectSetList()
{
    return Checked<TFloorObjectSetList>(m_facade->GetFloorObjectSetList());
}
TSystemGridList *TProblemDomain::GetSystemGridList() { return Checked<TSystemGridList>(m_facade->GetSystemGridList()); }
TInventoryObjectSetList *TProblemDomain::GetInventoryObjectSetList()
{
    return Checked<TInventoryObjectSetList>(m_facade->GetInventoryObjectSetList());
}
TLevelList *TProblemDomain::GetLevelList() { return Checked<TLevelList>(m_facade->GetLevelList()); }
TOutdoorObjectSetList *TProblemDomain::GetOutdoorObjectSetList()
{
    return Checked<TOutdoorObjectSetList>(m_facade->GetOutdoorObjectSetList());
}
TSuppTimeObjectSetList *TProblemDomain::GetSuppTimeObjectSetList()
{
    return Checked<TSuppTimeObjectSetList>(m_facade->GetSuppTimeObjectSetList());
}
TWallObjectSetList *TProblemDomain::GetWallObjectSetList()
{
    return Checked<TWallObjectSetList>(m_facade->GetWallObjectSetList());
}
TWindowObjectSetList *TProblemDomain::GetWindowObjectSetList()
{
    return Checked<TWindowObjectSetList>(m_facade->GetWindowObjectSetList());
}
TPeriodProfileList *TProblemDomain::GetPeriodProfileList()
{
    return Checked<TPeriodProfileList>(m_facade->GetPeriodProfileList());
}
TProgramKeyList *TProblemDomain::GetProgramKeyList() { return Checked<TProgramKeyList>(m_facade->GetProgramKeyList()); }
TProgramCodeList *TProblemDomain::GetProgramCodeList() { return Checked<TProgramCodeList>(m_facade->GetProgramCodeList()); }
TInvestmentList *TProblemDomain::GetInvestmentList() { return Checked<TInvestmentList>(m_facade->GetInvestmentList()); }
TMaterialList *TProblemDomain::GetMaterialList() { return Checked<TMaterialList>(m_facade->GetMaterialList()); }
TSalaryList *TProblemDomain::GetSalaryList() { return Checked<TSalaryList>(m_facade->GetSalaryList()); }
TVariableList *TProblemDomain::GetVariableList() { return Checked<TVariableList>(m_facade->GetVariableList()); }
TResultFieldList *TProblemDomain::GetResultFieldList() { return Checked<TResultFieldList>(m_facade->GetResultFieldList()); }
TMasterSystemSheetList *TProblemDomain::GetMasterSystemSheetList()
{
    return Checked<TMasterSystemSheetList>(m_facade->GetMasterSystemSheetList());
}
TUserList *TProblemDomain::GetUserList() { return Checked<TUserList>(m_facade->GetUserList()); }
THygienicRoomTypeList *TProblemDomain::GetHygienicRoomTypeList()
{
    return Checked<THygienicRoomTypeList>(m_facade->GetHygienicRoomTypeList());
}
TBaseList *TProblemDomain::GetPersonnelList()
{
    return CheckedByName(m_facade->GetPersonnelList(), QStringLiteral("TPersonnelList"));
}
TBaseList *TProblemDomain::GetTeamList() { return CheckedByName(m_facade->GetTeamList(), QStringLiteral("TTeamList")); }
TBaseList *TProblemDomain::GetInstructionList()
{
    return CheckedByName(m_facade->GetInstructionList(), QStringLiteral("TInstructionList"));
}
TBaseList *TProblemDomain::GetReportDrawingList()
{
    return CheckedByName(m_facade->GetReportDrawingList(), QStringLiteral("TReportDrawingList"));
}
TBaseList *TProblemDomain::GetSectionLayoutList()
{
    return CheckedByName(m_facade->GetSectionLayoutList(), QStringLiteral("TSectionLayoutList"));
}

TCustomer *TProblemDomain::GetDefaultCustomer()
{
    TBaseObject *customer = m_facade->GetDefaultCustomer();
    if (customer && !customer->InheritsFrom(TCustomer::StaticClassInfo()))
        throw EInvalidCast(QStringLiteral("Invalid class typecast: the default customer is a %1").arg(customer->ClassName()));
    return static_cast<TCustomer *>(customer);
}

ICollector *TProblemDomain::GetCollector()
{
    if (!m_collector)
        m_collector = TCollectorFactory::GetCollector();
    return m_collector;
}

void TProblemDomain::ConfirmCommands() { m_facade->GetCommandList().Confirm(); }

bool TProblemDomain::AddToGlobalList(TBaseObject *Obj)
{
    if (!Obj)
        return false;
    // Tested in this order: a class derived from two of them goes to the first.
    static const std::pair<const char *, TGlobalListKind> order[] = {
        {"TCalendarProfile", TGlobalListKind::glCalendarProfile},
        {"TPeriodProfile", TGlobalListKind::glPeriodProfile},
        {"TSystemFont", TGlobalListKind::glSystemFont},
        {"TProgramCode", TGlobalListKind::glProgramCode},
        {"TBasisSet", TGlobalListKind::glBasisSet},
        {"TInstruction", TGlobalListKind::glInstruction},
        {"TPersonnel", TGlobalListKind::glPersonnel},
        {"TTeam", TGlobalListKind::glTeam},
        {"TGrid", TGlobalListKind::glSystemGrid},
        {"TDefaultRoomTexts", TGlobalListKind::glDefaultRoomTexts},
        {"TResultField", TGlobalListKind::glResultField},
        {"TMasterSystemSheet", TGlobalListKind::glMasterSystemSheet},
        {"TVariable", TGlobalListKind::glVariable},
        {"TSalary", TGlobalListKind::glSalary},
        {"TInvestment", TGlobalListKind::glInvestment},
        {"TMaterial", TGlobalListKind::glMaterial},
        {"TLevel", TGlobalListKind::glLevel},
        {"TSectionLayout", TGlobalListKind::glSectionLayout},
        {"TProgramKey", TGlobalListKind::glProgramKey},
        {"TReportDrawing", TGlobalListKind::glReportDrawing},
        {"TInventoryObjectSet", TGlobalListKind::glInventoryObjectSet},
        {"TFloorObjectSet", TGlobalListKind::glFloorObjectSet},
        {"TWallObjectSet", TGlobalListKind::glWallObjectSet},
        {"TCeilingObjectSet", TGlobalListKind::glCeilingObjectSet},
        {"TWindowObjectSet", TGlobalListKind::glWindowObjectSet},
        {"TSuppTimeObjectSet", TGlobalListKind::glSuppTimeObjectSet},
        {"TOutdoorObjectSet", TGlobalListKind::glOutdoorObjectSet},
    };
    for (const auto &[name, kind] : order)
        if (ClassIsNamed(Obj->ClassType(), QLatin1String(name))) {
            TBaseList *list = m_facade->GetList(kind);
            if (!list)
                return false;
            list->Add(Obj, true);
            return true;
        }
    return false;
}

std::vector<TObject *> TProblemDomain::GetSelectedObjects()
{
    std::vector<TObject *> list;
    GetCollector()->ObserverGetSelected(QApplication::focusWidget(), &list);
    return list;
}

TObject *TProblemDomain::FirstSelectedObject()
{
    const std::vector<TObject *> list = GetSelectedObjects();
    return list.empty() ? nullptr : list.front();
}

const TClassInfo *TProblemDomain::GetObserverClass(QObject *Control, const TClassInfo *Class)
{
    return GetCollector()->ObserverGetClass(Control, Class);
}

// --- Accelerators --------------------------------------------------------------------------------

QString TProblemDomain::AcceleratedText(const QString &Text, QString &Used)
{
    // Qt writes a literal ampersand as "&&"; the mnemonic is the first single one.
    QString text;
    bool removed = false;
    for (int i = 0; i < Text.size(); ++i) {
        if (Text[i] == QLatin1Char('&')) {
            if (i + 1 < Text.size() && Text[i + 1] == QLatin1Char('&')) {
                text += QStringLiteral("&&");
                ++i;
                continue;
            }
            if (!removed) {
                removed = true;
                continue;
            }
        }
        text += Text[i];
    }
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) { // a literal "&&"
            ++i;
            continue;
        }
        const QChar upper = text[i].toUpper();
        if (upper < QLatin1Char('A') || upper > QLatin1Char('Z') || Used.contains(upper))
            continue;
        // Letters are recorded in upper case, so "a" and "A" are one letter.
        Used += upper;
        text.insert(i, QLatin1Char('&'));
        break;
    }
    return text;
}

void TProblemDomain::AssignAccelerators(QObject *Component, QString Used)
{
    if (!Component)
        return;
    for (QObject *child : Component->children()) {
        if (auto *button = qobject_cast<QAbstractButton *>(child)) {
            const QString text = AcceleratedText(button->text(), Used);
            if (text != button->text())
                button->setText(text);
        }
        AssignAccelerators(child, Used);
    }
}

// --- Events --------------------------------------------------------------------------------------

void TProblemDomain::TRecalcDispatcher::operator()(TObject *Sender, TObject *Obj) const
{
    // Copies: a handler may set the events again while it runs.
    const TNeedRecalcEvent previous = Owner->m_previousRecalc;
    const TNeedRecalcEvent own = Owner->m_onNeedRecalc;
    if (previous)
        previous(Sender, Obj);
    if (own)
        own(Sender, Obj);
}

TProblemDomain *TProblemDomain::DispatcherOwner(const TNeedRecalcEvent &Event)
{
    const auto *dispatcher = Event.target<TRecalcDispatcher>();
    return dispatcher ? dispatcher->Owner : nullptr;
}

bool TProblemDomain::InRecalcChain() const
{
    for (TProblemDomain *pd = DispatcherOwner(m_facade->OnNeedRecalc); pd; pd = DispatcherOwner(pd->m_previousRecalc))
        if (pd == this)
            return true;
    return false;
}

void TProblemDomain::SetOnNeedRecalc(TNeedRecalcEvent Event)
{
    // Once this component's dispatcher is in the facade's chain, setting the event again only
    // replaces the event: taking the chain's head as the previous handler would close a loop.
    if (!InRecalcChain()) {
        m_previousRecalc = m_facade->OnNeedRecalc;
        m_facade->OnNeedRecalc = TRecalcDispatcher{this};
        m_installed = true;
    }
    m_onNeedRecalc = std::move(Event);
}

void TProblemDomain::SetOnSearchMatchEvent(TSearchMatchEvent Event)
{
    m_onSearchMatch = Event;
    m_facade->OnSearchMatchEvent = std::move(Event);
}

void TProblemDomain::SetOnSearchFilterAsTextSingleLineEvent(TSearchFilterAsTextEvent Event)
{
    m_onSearchSingleLine = Event;
    m_facade->OnSearchFilterAsTextSingleLineEvent = std::move(Event);
}

void TProblemDomain::SetOnSearchFilterAsTextMultiLineEvent(TSearchFilterAsTextEvent Event)
{
    m_onSearchMultiLine = Event;
    m_facade->OnSearchFilterAsTextMultiLineEvent = std::move(Event);
}

// --- Preload -------------------------------------------------------------------------------------

void TProblemDomain::preloadList(TGlobalListKind Kind)
{
    TBaseList *list = m_facade->GetList(Kind);
    if (!list)
        throw EZVRException(QStringLiteral("The list is not available."));
    list->GetCount();
}

void TProblemDomain::preloadObjectSets(TGlobalListKind Kind)
{
    TBaseList *list = m_facade->GetList(Kind);
    if (!list)
        throw EZVRException(QStringLiteral("The list is not available."));
    for (int i = 0; i < list->GetCount(); ++i)
        if (!list->GetItem(i) || !list->GetItem(i)->InheritsFrom(TObjectBaseSet::StaticClassInfo()))
            throw EInvalidCast(QStringLiteral("Invalid class typecast: an object set list holds another object"));
}

int TProblemDomain::RepairDrawingStates()
{
    if (!aloneOnline() && CurrConnectionType != TConnectionType::ctSQLServer)
        return 0;
    TProxyBase *levels = m_facade->GetProxy(TLevel::StaticClassInfo());
    if (!levels)
        return 0;
    TDataBaseTable table;
    try {
        levels->SelectAllWhere(
            QString(),
            QStringLiteral("(\"Levels\".CAD is NULL) and (\"Levels\".DrawingDataExist <> 1)\r\nOrder by \"Levels\".IDX"),
            table);
    } catch (const std::exception &) {
        return 0; // nothing to repair this time
    }
    const int column = table.FieldIndexByName(QStringLiteral("IDX"));
    if (column < 0 || table.RowCount() == 0)
        return 0;
    // The list is joined from integers only.
    QStringList idx;
    idx.reserve(table.RowCount());
    for (int row = 0; row < table.RowCount(); ++row)
        idx << QString::number(table.GetFieldAsInteger(row, column));
    levels->DirectSQLStatement(QStringLiteral("Update \"Levels\"\r\nSet \"Levels\".DrawingDataExist = 1\r\nWhere \"Levels\".IDX in (")
                               + idx.join(QLatin1Char(',')) + QLatin1Char(')'));
    return table.RowCount();
}

void TProblemDomain::preloadScratchTable(const TClassInfo &Class, const QString &Where, TScratchTable Table)
{
    TDataBaseTable &table = m_facade->GetDataBaseTable(Table);
    table.Clear();
    mapperOf(Class).SelectAllWhere(QString(), Where, table);
}

void TProblemDomain::preloadLevelParents()
{
    TProxyBase *levels = m_facade->GetProxy(TLevel::StaticClassInfo());
    if (!levels)
        throw EZVRException(QStringLiteral("There is no mapper for the levels."));
    TDataBaseTable &parents = m_facade->GetDataBaseTable(TScratchTable::sctLevelParents);
    parents.Clear();
    parents.SelectFields = QStringList{QStringLiteral("Previous")};
    parents.Distinct = true;
    levels->SelectAllWhere(QString(), QStringLiteral("Previous >= 0\r\nOrder by Previous"), parents);
}

TBaseList *TProblemDomain::objectSetList(TObjectType Type)
{
    switch (Type) {
    case TObjectType::otInventory: return m_facade->GetInventoryObjectSetList();
    case TObjectType::otFloor: return m_facade->GetFloorObjectSetList();
    case TObjectType::otWall: return m_facade->GetWallObjectSetList();
    case TObjectType::otCeiling: return m_facade->GetCeilingObjectSetList();
    case TObjectType::otSuppTime: return m_facade->GetSuppTimeObjectSetList();
    case TObjectType::otWindow: return m_facade->GetWindowObjectSetList();
    case TObjectType::otOutdoor: return m_facade->GetOutdoorObjectSetList();
    default: return nullptr;
    }
}

TObjectBaseSet *TProblemDomain::SetOfType(std::int32_t SetID, int ObjectType)
{
    TBaseList *list = ObjectType >= 1 && ObjectType <= 7 ? objectSetList(TObjectType(ObjectType)) : nullptr;
    return list ? dynamic_cast<TObjectBaseSet *>(list->GetItemByID(SetID, true)) : nullptr;
}

TObjectBaseSet *TProblemDomain::SetOfRow(std::int32_t SetID)
{
    for (int type : {1, 2, 3, 4, 5, 6, 7})
        if (TObjectBaseSet *set = SetOfType(SetID, type))
            return set;
    return nullptr;
}

bool TProblemDomain::aloneOnline()
{
    TUserList *users = GetUserList();
    return users && users->OnlineCount() == 1;
}

TProxyBase &TProblemDomain::mapperOf(const TClassInfo &Class)
{
    TProxyBase *mapper = m_facade->GetProxy(Class);
    if (!mapper)
        throw EZVRException(QStringLiteral("There is no mapper for %1.").arg(Class.ClassName));
    return *mapper;
}

void TProblemDomain::preloadObjectSetMethods()
{
    auto column = [](const TDataBaseTable &Table, const char *Name) {
        return Table.FieldIndexByName(QString::fromLatin1(Name));
    };
    const TSetOfRow setOf = [this, column](const TDataBaseTable &Table, int Row) {
        return SetOfType(Table.GetFieldAsInteger(Row, column(Table, "SetID")),
                         Table.GetFieldAsInteger(Row, column(Table, "ObjectType")));
    };
    TDataBaseTable table;
    TPreloadCleaner::Clean(mapperOf(TMethod::StaticClassInfo()), QStringLiteral("Methods"),
                           QStringLiteral("SetID >= 0\r\nOrder by ObjectType, SetID, ID"), TCleanKind::ckMethods, setOf,
                           aloneOnline(), table);
    const auto switches = DomainSwitchesOn();
    for (int row = 0; row < table.RowCount(); ++row)
        if (TObjectBaseSet *set = setOf(table, row))
            set->GetMethodList()->AddMethodFromDbTable(table, row);
}

void TProblemDomain::preloadObjectSetFreqProfiles()
{
    const TSetOfRow setOf = [this](const TDataBaseTable &Table, int Row) {
        return SetOfRow(Table.GetFieldAsInteger(Row, Table.FieldIndexByName(QStringLiteral("SetID"))));
    };
    TDataBaseTable table;
    TPreloadCleaner::Clean(mapperOf(TWallFreq::StaticClassInfo()), QStringLiteral("ObjectFreqProfiles"),
                           QStringLiteral("SetID >= 0\r\nOrder by SetID, ID"), TCleanKind::ckFreqProfiles, setOf,
                           aloneOnline(), table);
    const auto switches = DomainSwitchesOn();
    for (int row = 0; row < table.RowCount(); ++row)
        if (TObjectBaseSet *set = setOf(table, row))
            set->GetFreqProfileList()->AddFreqProfileFromDbTable(table, nullptr, row);
}

std::vector<TPreloadStep> TProblemDomain::PreloadSteps()
{
    auto list = [this](TGlobalListKind Kind) { return [this, Kind] { preloadList(Kind); }; };
    auto sets = [this](TGlobalListKind Kind) { return [this, Kind] { preloadObjectSets(Kind); }; };
    auto S = [](const char *Text, const char *Error, std::function<void()> Load = {}) {
        return TPreloadStep{QString::fromLatin1(Text), QString::fromLatin1(Error), std::move(Load)};
    };
    using K = TGlobalListKind;
    return {
        S("CalendarProfiles - OK", "Error Loading Calendar Profiles", list(K::glCalendarProfile)),
        S("PeriodProfiles - OK", "Error Loading Period Profiles", list(K::glPeriodProfile)),
        S("ProgramKeys - OK", "Error Loading Program Key List", list(K::glProgramKey)),
        S("Instructions - OK", "Error Loading Instruction List"),
        S("ProgramCodes - OK", "Error Loading ProgramCode List", list(K::glProgramCode)),
        S("DefaultFonts - OK", "Error Loading Default Font List", list(K::glSystemFont)),
        S("DefaultRoomTexts - OK", "Error Loading Calendar Room Text List", list(K::glDefaultRoomTexts)),
        S("SectionLayouts - OK", "Error Loading Calendar Section Layout List"),
        S("SystemGrid - OK", "Error Loading System Grids"),
        S("HygienicRoomTypes - OK", "Error Loading Hygienic Roomtype List",
          [this] {
              const auto switches = DomainSwitchesOn();
              preloadList(TGlobalListKind::glHygienicRoomType);
          }),
        S("ObjectSet: Floor - OK", "Error Loading Floor Objectset List", sets(K::glFloorObjectSet)),
        S("ObjectSet: Inventory - OK", "Error Loading Inventory Objectset List", sets(K::glInventoryObjectSet)),
        S("ObjectSet: Wall - OK", "Error Loading Wall Objectset List", sets(K::glWallObjectSet)),
        S("ObjectSet: Ceiling - OK", "Error Loading Ceiling Objectset List", sets(K::glCeilingObjectSet)),
        S("ObjectSet: Window - OK", "Error Loading Window Objectset List", sets(K::glWindowObjectSet)),
        S("ObjectSet: Outdoor - OK", "Error Loading Outdoor Objectset List", sets(K::glOutdoorObjectSet)),
        S("ObjectSet: SuppTime - OK", "Error Loading Supplementary Time Objectset List", sets(K::glSuppTimeObjectSet)),
        S("BasisSets - OK", "Error Loading BasisSet List", list(K::glBasisSet)),
        S("Variables - OK", "Error Loading Variable List", list(K::glVariable)),
        S("Materials - OK", "Error Loading Material List", list(K::glMaterial)),
        S("Investments - OK", "Error Loading Inventment List", list(K::glInvestment)),
        S("Salaries - OK", "Error Loading Salary List", list(K::glSalary)),
        S("ResultFields - OK", "Error Loading Result Field List", list(K::glResultField)),
        S("SystemSheets - OK", "Error Loading System Sheet List", list(K::glMasterSystemSheet)),
        S("ObjectSetMethods - OK", "Error Loading ObjectSet Methods", [this] { preloadObjectSetMethods(); }),
        S("ObjectSetFrqProfiles - OK", "Error Loading ObjectSet Frequency Profiles",
          [this] { preloadObjectSetFreqProfiles(); }),
        S("FloorObjects - OK", "Error Loading ObjectSet Objects"),
        S("InventoryObjects - OK", "Error Loading ObjectSet Objects"),
        S("Other Objects - OK", "Error Loading ObjectSet Objects"),
        S("ObjectGroups - OK", "Error Loading ObjectSet Objects"),
        S("AdditionalRequirements - OK", "Error PreloadBasisSetAdditionalReqs"),
        S("RoomGroups - OK", "Error PreloadBasisSetRoomGroups"),
        S("QualityProfiles - OK", "Error PreloadBasisSetQualityProfiles"),
        S("NIR Impurities - Loading OK", "Error Preload_NIRImpurities"),
        S("NIR Risc Points - Loading OK", "Error Preload_NIRRiscPointsADVANCED"),
        S("NIR Profiles - Loading OK", "Error Preload_NIRHygieneProfiles"),
        S("ServiceProfiles - OK", "Error PreloadBasisSetServiceProfiles"),
        S("BasisModels - OK", "Error PreloadBasisSetBasisModel"),
        S("Addresses - OK", "Error Loading Other Tables",
          [this] {
              preloadScratchTable(TAdress::StaticClassInfo(), QStringLiteral("IDX >= 0\r\nOrder by OwnerIDX"),
                                  TScratchTable::sctAddresses);
          }),
        S("Contacts - OK", "Error Loading Other Tables"),
        S("LevelGraphics - OK", "Error Loading Other Tables"),
        S("LevelImages - OK", "Error Loading Other Tables"),
        // The drawing-state repair has no text of its own: it runs before the parents are read.
        S("LevelPrevious - OK", "Error Loading Other Tables",
          [this] {
              RepairDrawingStates();
              preloadLevelParents();
          }),
        S("Personnel - OK", "Error Loading Other Tables"),
        S("Teams - OK", "Error Loading Other Tables"),
        S("CostInfo - OK", "Error Loading Other Tables",
          [this] {
              preloadScratchTable(ObjectWorkTypes::TCostInfo::StaticClassInfo(), QStringLiteral("IDX >= 0\r\nOrder by IDX"),
                                  TScratchTable::sctCostInfos);
          }),
    };
}

void TProblemDomain::PreloadTables()
{
    m_progressCounter = 0;
    const std::vector<TPreloadStep> steps = PreloadSteps();
    for (const TPreloadStep &step : steps) {
        if (!step.Load)
            continue;
        try {
            step.Load();
        } catch (const std::exception &e) {
            ShowErrorBox(step.ErrorText + QStringLiteral("\r\n\r\n") + QString::fromUtf8(e.what()));
            continue;
        }
        ++m_progressCounter;
        PostStatus(WM_STATUSTEXT,
                   QStringLiteral("Preloading tables ... [%1/%2] ").arg(m_progressCounter).arg(PreloadStepCount) + step.Text,
                   4);
        QCoreApplication::processEvents();
    }
}

} // namespace kv
