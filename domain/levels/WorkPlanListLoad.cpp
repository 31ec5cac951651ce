// Bulk load of a customer's work plans on the server type: eleven selects at most, whatever the
// number of plans, then the plans are built from the rows in memory with lazy loading and writing
// switched off. Every key list is bound as one integer array and the customer's key as a value;
// table and column names come from the mappers' declarations.

#include "domain/levels/WorkPlanListLoad.h"
#include "domain/levels/WorkPlans.h"

#include "domain/core/BoundSelect.h"
#include "domain/core/PDInterface.h"
#include "domain/core/ProcessVariables.h"
#include "domain/core/RowBinding.h"
#include "domain/core/TableCells.h"
#include "domain/core/Proxies.h"
#include "domain/levels/Customers.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/Levels.h"
#include "domain/planning/ISOInfos.h"
#include "domain/planning/ParameterInfos.h"
#include "domain/planning/ParameterTextInfos.h"
#include "domain/planning/TimeCosts.h"
#include "domain/planning/TrimInfos.h"
#include "domain/timestandards/ObjectWorkTypes.h"
#include "domain/timestandards/ServiceInfos.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/ui/Ports.h"


#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace kv {

namespace {

const QString CRLF = QStringLiteral("\r\n");

// The status text of a load step; the empty caption clears it.
void ShowLoadProgress(const QString &Caption, int Percent)
{
    SendStatusText(Caption.isEmpty() ? QString()
                                     : QStringLiteral("Loading: ... ") + QString::number(Percent) + QLatin1Char('%'),
                   StatusPanelLoading);
}

// The keys above 0 of a column in row order, as one array value for "= ANY (?)".
QVariantList keysOf(const TDataBaseTable &Table, const QString &Column)
{
    QVariantList keys;
    const int col = Table.FieldIndexByName(Column);
    if (col < 0)
        return keys;
    keys.reserve(Table.RowCount());
    for (int row = 0; row < Table.RowCount(); ++row)
        if (const int key = Table.GetFieldAsInteger(row, col); key > 0)
            keys << key;
    return keys;
}

// The plan columns that are no one property each: the key, the persons and team by user ID, the
// old department ids, the departments' and records' keys and the work speeds. Every other column
// named by a plan property moves through the plan's row binding.
enum TPlanColumn {
    pcIDX, pcAssistant, pcLeader, pcTeam, pcSplitOnDepA, pcSplitOnDepB, pcSplitOnDepC, pcDepartmentA,
    pcDepartmentB, pcDepartmentC, pcISOInfoIDX, pcCostInfoIDX, pcServiceInfoIDX, pcParameterInfoIDX,
    pcParameterTextInfoIDX, pcDoStdTrimInfoIDX, pcWorkSpeeds,
};

const char *const kPlanColumnNames[] = {
    "IDX", "Assistant", "Leader", "Team", "SplitOnDepA", "SplitOnDepB", "SplitOnDepC", "DepartmentA",
    "DepartmentB", "DepartmentC", "ISOInfoIDX", "CostInfoIDX", "ServiceInfoIDX", "ParameterInfoIDX",
    "ParameterTextInfoIDX", "DoStdTrimInfoIDX",
};
static_assert(std::size(kPlanColumnNames) == pcWorkSpeeds);

// The positions in Plans of those columns, the work speeds' last (-1 where the table has none).
std::vector<int> planColumnsOf(const TDataBaseTable &Plans)
{
    std::vector<int> columns;
    columns.reserve(std::size(kPlanColumnNames) + std::size(WorkSpeedColumnFields));
    for (const char *name : kPlanColumnNames)
        columns.push_back(Plans.FieldIndexByName(QLatin1String(name)));
    for (const auto &speed : WorkSpeedColumnFields)
        columns.push_back(Plans.FieldIndexByName(QLatin1String(speed.first)));
    return columns;
}

// The positions of the level-sum columns that are no one property each.
struct TLevelSumKeys {
    explicit TLevelSumKeys(const TDataBaseTable &T)
        : IDX(T.FieldIndexByName(QStringLiteral("IDX"))), OwnerIDX(T.FieldIndexByName(QStringLiteral("OwnerIDX"))),
          WorkPlanIDX(T.FieldIndexByName(QStringLiteral("WorkPlanIDX"))),
          TimeCostType(T.FieldIndexByName(QStringLiteral("TimeCostType")))
    {
    }
    int IDX, OwnerIDX, WorkPlanIDX, TimeCostType;
};

// A level sum that is not in memory, made from its row as the work-list mapper makes it: the
// mapper's registered instance for the key, filled while initializing (nothing is written), marked
// loaded; the caller links it to its plan. Its week plannings still load on first use. Nothing for
// a damaged type key.
TLevelSum *levelSumFromRow(TProxyBase &Mapper, const TDataBaseTable &T, const TLevelSumKeys &c, int Row,
                           TLevel &Level)
{
    TObjectType o{};
    TWorkType w{};
    TPeriodType p{};
    TPlanType type{};
    if (c.TimeCostType < 0 || !DecodeTimeCostType(T.GetFieldAsInteger(Row, c.TimeCostType), o, w, p, type))
        return nullptr;
    auto *sum = dynamic_cast<TLevelSum *>(Mapper.CreateInstance(T.GetFieldAsInteger(Row, c.IDX)));
    if (!sum)
        return nullptr;
    sum->BeginInit();
    const auto done = OnScopeExit([sum] {
        sum->SetLoaded(true);
        sum->EndInit();
    });
    if (!sum->OwnerRef())
        sum->SetOwner(&Level);
    sum->SetPlanType(type);
    sum->SetPeriodType(p);
    sum->SetObjectType(o);
    sum->SetWorkType(w);
    // Time, cost, plan order and working areas, in the table's order (the time before the areas).
    T.Binding(*sum->ClassType()).Load(T, Row, *sum);
    return sum;
}

} // namespace

void TWorkPlanList::LoadInBulkWhenDue()
{
    if (CurrConnectionType != TConnectionType::ctSQLServer || GetLoaded() || dbLoadingListFromDbTable)
        return;
    const TBaseObject *owner = OwnerRef();
    if (!owner || owner->GetImportInProgress() || owner->GetOID() <= 0)
        return;
    LoadWorkPlansFromDbTable();
}

void TWorkPlanList::LoadWorkPlansFromDbTable()
{
    TBusyCursor busy;
    TLoadingFlagsGuard flags; // the earlier values come back on every exit
    dbLoadingListFromDbTable = true;
    TWorkPlanListDBTables tables;
    m_dbTables = &tables;
    const auto done = OnScopeExit([this] {
        ShowLoadProgress(QString(), 0);
        m_dbTables = nullptr;
    });

    const QString caption = QStringLiteral("Loading workplans ...");
    const std::int32_t customer = OwnerRef() ? OwnerRef()->GetOID() : 0;
    ShowLoadProgress(caption, 0);
    SelectAllWhereBound(TWorkPlan::StaticClassInfo(), QString(),
                                QStringLiteral("OwnerIDX = ?") + CRLF + QStringLiteral("Order by OwnerIDX, IDX"),
                                tables.WorkPlanTable, {customer});
    ShowLoadProgress(caption, 10);

    if (tables.WorkPlanTable.RowCount() > 0) {
        SelectAllWhereBound(TLevelSum::StaticClassInfo(),
                                    QStringLiteral("Inner Join \"Levels\"") + CRLF +
                                        QStringLiteral("On \"LevelSum\".OwnerIDX = \"Levels\".IDX"),
                                    QStringLiteral("(\"Levels\".CustomerIDX = ?) and ") + CRLF +
                                        QStringLiteral("(\"LevelSum\".WorkPlanIDX > 0)") + CRLF +
                                        QStringLiteral("Order by \"LevelSum\".WorkPlanIDX, \"LevelSum\".OwnerIDX"),
                                    tables.LevelSumTable, {customer});
        ShowLoadProgress(caption, 25);

        const QString byIDX = QStringLiteral("IDX = ANY (?)") + CRLF + QStringLiteral("Order by IDX");
        auto records = [&](const char *Column, const TClassInfo &Class, TDataBaseTable &Into) {
            const QVariantList keys = keysOf(tables.WorkPlanTable, QLatin1String(Column));
            if (!keys.isEmpty())
                SelectAllWhereBound(Class, QString(), byIDX, Into, {QVariant(keys)});
        };
        records("ParameterTextInfoIDX", TParameterTextInfo::StaticClassInfo(), tables.ParameterTextInfoTable);
        records("DoStdTrimInfoIDX", TTrimInfoWP::StaticClassInfo(), tables.TrimInfoTable);
        records("ISOInfoIDX", TISOInfo::StaticClassInfo(), tables.ISOInfoTable);
        records("ServiceInfoIDX", TServiceInfo::StaticClassInfo(), tables.ServiceInfoTable);
        ShowLoadProgress(caption, 50);
        records("ParameterInfoIDX", TParameterInfo::StaticClassInfo(), tables.ParameterInfoTable);

        const QVariantList plans = keysOf(tables.WorkPlanTable, QStringLiteral("IDX"));
        if (!plans.isEmpty()) {
            const QString byOwner = QStringLiteral("OwnerIDX = ANY (?)") + CRLF + QStringLiteral("Order by OwnerIDX, IDX");
            SelectAllWhereBound(TWorkPlanTotalSum::StaticClassInfo(), QString(), byOwner, tables.SumTotalTable,
                                        {QVariant(plans)});
            SelectAllWhereBound(TWorkPlanSum::StaticClassInfo(), QString(), byOwner, tables.SumTable,
                                        {QVariant(plans)});
            ShowLoadProgress(caption, 62);

            TPDInterface &facade = *TPDList::GetInstance();
            TDataBaseTable &relations = facade.GetDataBaseTable(TScratchTable::sctWorkPlanRelations);
            TDataBaseTable &subRelations = facade.GetDataBaseTable(TScratchTable::sctWorkPlanSubRelations);
            relations.Clear();
            SelectAllWhereBound(
                TFloorRelation::StaticClassInfo(),
                QStringLiteral("Inner Join \"WorkPlans\"") + CRLF +
                    QStringLiteral("On \"ObjectRelations\".OwnerIDX = \"WorkPlans\".IDX"),
                QStringLiteral("(\"ObjectRelations\".DBType = %1) and ").arg(Ord(TDBType::dbWorkPlan)) + CRLF +
                    QStringLiteral("(\"ObjectRelations\".OwnerIDX = ANY (?))") + CRLF +
                    QStringLiteral("Order by \"ObjectRelations\".OwnerIDX, \"ObjectRelations\".ObjectType, "
                                   "\"ObjectRelations\".IDX"),
                relations, {QVariant(plans)});
            subRelations.Clear();
            if (const QVariantList lines = keysOf(relations, QStringLiteral("IDX")); !lines.isEmpty())
                SelectAllWhereBound(TFloorRelation::StaticClassInfo(), QString(),
                                            QStringLiteral("(DBType = %1) and ").arg(Ord(TDBType::dbRelation)) +
                                                QStringLiteral("(OwnerIDX = ANY (?))") + CRLF +
                                                QStringLiteral("Order by OwnerIDX, ObjectType, IDX"),
                                            subRelations, {QVariant(lines)});
        }
    }

    dbDoNotInitList = true;
    dbDoNotUpdate = true;
    ShowLoadProgress(caption, 75);
    AddWorkPlansFromDbTable(tables);
    ShowLoadProgress(caption, 100);
}

void TWorkPlanList::AddWorkPlansFromDbTable(TWorkPlanListDBTables &Tables)
{
    BeginInit();
    const auto endInit = OnScopeExit([this] { EndInit(); });
    std::vector<TBaseObject *> added;
    std::vector<TWorkPlan *> built; // every plan of the rows, the reused ones too
    // On a failure the list stays unloaded; the plans stay their mapper's and leave the list, so
    // that the next load adds each of them once.
    const auto dropAdded = OnScopeFailure([this, &added] {
        for (TBaseObject *plan : added)
            Remove(plan);
    });
    TDataBaseTable &plans = Tables.WorkPlanTable;
    if (plans.RowCount() > 0) {
        const std::int32_t owner = OwnerRef() ? OwnerRef()->GetOID() : 0;
        const QString byOwner = QStringLiteral("OwnerIDX");
        for (int row = plans.FindFirstRow(owner, {}, {}, byOwner); row >= 0;
             row = plans.FindNextRow(row, owner, {}, {}, byOwner)) {
            TWorkPlan *plan = CreateWorkPlanFromDbTable(Tables, row);
            if (plan)
                built.push_back(plan);
            // A plan already in memory may be listed here from an earlier load.
            if (plan && !ItemExists(plan)) {
                Add(plan, false);
                added.push_back(plan);
            }
        }
    }
    if (Tables.LevelSumTable.RowCount() > 0)
        AssignWorkListsFromDbTable(Tables);
    // The level-sum rows hold every sum assigned to these plans: their work lists need no reading.
    for (TWorkPlan *plan : built)
        plan->GetWorkList()->SetLoaded(true);
    SetLoaded(true);
}

TWorkPlan *TWorkPlanList::CreateWorkPlanFromDbTable(TWorkPlanListDBTables &Tables, int Row)
{
    const TDataBaseTable &t = Tables.WorkPlanTable;
    if (Tables.PlanColumns.empty()) // by name once per load, not once per plan and column
        Tables.PlanColumns = planColumnsOf(t);
    const std::vector<int> &columns = Tables.PlanColumns;
    const cells::TRowCells row(t, Row);
    auto integer = [&](TPlanColumn Column) { return row.Int(columns[std::size_t(Column)]); };
    auto text = [&](TPlanColumn Column) { return row.Text(columns[std::size_t(Column)]); };
    auto *customer = dynamic_cast<TCustomer *>(OwnerRef());

    auto *plan = dynamic_cast<TWorkPlan *>(TBaseObject::GetProxy(TWorkPlan::StaticClassInfo()).CreateInstance(integer(pcIDX)));
    if (!plan)
        return nullptr;
    plan->BeginInit();
    const auto endInit = OnScopeExit([plan] { plan->EndInit(); });

    plan->SetOwner(OwnerRef());
    plan->SetOwnerList(this);
    // A plan that fails to build has not joined the list (unless an earlier load put it there) and
    // stays its mapper's: it must not point at the list, which may go first.
    const auto unlink = OnScopeFailure([this, plan] {
        if (plan->GetOwnerList() == this && !ItemExists(plan))
            plan->SetOwnerList(nullptr);
    });
    // The plan initializes: its setters only store, and none of them reads another value, so the
    // columns of its properties move in the table's order.
    t.Binding(TWorkPlan::StaticClassInfo()).Load(t, Row, *plan);

    // Persons and team as the mapper hands them over: by user ID, resolved on first use from the
    // customer's list and then the system-wide one (lazy loading is off while the rows are read).
    if (const QString assistant = text(pcAssistant); !assistant.isEmpty())
        plan->LoadAssistant(assistant);
    if (const QString leader = text(pcLeader); !leader.isEmpty())
        plan->LoadLeader(leader);
    if (const QString team = text(pcTeam); !team.isEmpty())
        plan->LoadTeam(team);

    plan->SetOldDepAUserID(text(pcSplitOnDepA));
    plan->SetOldDepBUserID(text(pcSplitOnDepB));
    plan->SetOldDepCUserID(text(pcSplitOnDepC));
    const TDepartmentType types[] = {TDepartmentType::dtDepA, TDepartmentType::dtDepB, TDepartmentType::dtDepC};
    for (int i = 0; i < 3; ++i)
        if (const std::int32_t key = integer(TPlanColumn(pcDepartmentA + i)); key >= 0 && customer)
            if (TDepartmentList *list = customer->DepartmentList(types[i]))
                if (auto *department = dynamic_cast<TDepartment *>(list->GetItemByID(key)))
                    plan->LoadDepartment(types[i], department);

    TPDInterface &facade = *TPDList::GetInstance();
    if (TISOInfo *iso = TISOInfo::AddISOInfoFromDBTable(Tables.ISOInfoTable, integer(pcISOInfoIDX), plan))
        plan->SetISOInfo(iso);
    if (auto *cost = ObjectWorkTypes::TCostInfo::AddCostInfoFromDBTable(
            facade.GetDataBaseTable(TScratchTable::sctCostInfos), integer(pcCostInfoIDX), plan))
        plan->SetCostInfo(cost);
    if (TServiceInfo *service = TServiceInfo::AddServiceInfoFromDBTable(Tables.ServiceInfoTable, integer(pcServiceInfoIDX), plan))
        plan->SetServiceInfo(service);
    if (TParameterInfo *parameters =
            TParameterInfo::AddParameterInfoFromDBTable(Tables.ParameterInfoTable, integer(pcParameterInfoIDX), plan))
        plan->SetParameterInfo(parameters);
    if (TParameterTextInfo *texts = TParameterTextInfo::AddParameterTextInfoFromDBTable(
            Tables.ParameterTextInfoTable, integer(pcParameterTextInfoIDX), plan))
        plan->SetParameterTextInfo(texts);

    ObjectWorkTypes::TObjectWorkType &workTypes = *plan->GetObjectWorkType();
    // Every plan sets its fifty work-type switches from the columns of their names.
    t.Binding(*workTypes.ClassType()).Load(t, Row, workTypes);
    // The work speeds are one packed record, a byte per work type.
    for (std::size_t i = 0; i < std::size(WorkSpeedColumnFields); ++i)
        plan->GetWorkSpeed()->Set(WorkSpeedColumnFields[i].second,
                                  std::uint8_t(std::clamp(row.Int(columns[pcWorkSpeeds + i]), 0, 255)));

    if (TTrimInfoWP *trim = TTrimInfoWP::AddTrimInfoWPFromDBTable(Tables.TrimInfoTable, integer(pcDoStdTrimInfoIDX), plan))
        plan->SetDoStdOnTrimRounds(trim);

    // The first count fills all seven relation lists from the facade's work-plan tables.
    if (TFloorRelationList *lines = plan->GetFloorRelationList())
        lines->GetCount();
    plan->GetSumList()->AddWorkPlanSumsFromDBTable(Tables.SumTable);
    if (auto *totals = dynamic_cast<TWorkPlanTotalSumList *>(static_cast<TBaseList *>(plan->GetSumTotalList())))
        totals->AddWorkPlanSumTotalsFromDBTable(Tables.SumTotalTable);
    plan->SetLoaded(true);
    return plan;
}

void TWorkPlanList::AssignWorkListsFromDbTable(TWorkPlanListDBTables &Tables)
{
    TDataBaseTable &sums = Tables.LevelSumTable;
    const TLevelSumKeys c(sums);
    if (c.IDX < 0 || c.OwnerIDX < 0 || c.WorkPlanIDX < 0)
        return;
    TProxyBase &planProxy = TBaseObject::GetProxy(TWorkPlan::StaticClassInfo());
    TProxyBase &sumProxy = TBaseObject::GetProxy(TLevelSum::StaticClassInfo());
    // The rows come sorted by plan and level, so the last plan and level found serve the next rows.
    std::int32_t lastPlanKey = -1, lastLevelKey = -1;
    TWorkPlan *plan = nullptr;
    TLevel *level = nullptr;
    for (int row = 0; row < sums.RowCount(); ++row) {
        const std::int32_t w = sums.GetFieldAsInteger(row, c.WorkPlanIDX);
        const std::int32_t o = sums.GetFieldAsInteger(row, c.OwnerIDX);
        if (w <= 0 || o <= 0)
            continue;
        if (w != lastPlanKey) {
            plan = dynamic_cast<TWorkPlan *>(planProxy.FindSubject(w));
            lastPlanKey = w;
        }
        if (o != lastLevelKey) {
            level = TLevel::FindAndLoadLevelList(o);
            lastLevelKey = o;
        }
        if (!plan || !level)
            continue;
        // The work lists count as loaded afterwards, so a sum not in memory yet is made here.
        auto *sum = dynamic_cast<TLevelSum *>(sumProxy.FindSubject(sums.GetFieldAsInteger(row, c.IDX)));
        if (!sum)
            sum = levelSumFromRow(sumProxy, sums, c, row, *level);
        if (sum) {
            sum->InitWorkPlan(plan);
            plan->GetWorkList()->Add(sum, false);
        }
    }
}

} // namespace kv
