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

#include <QHash>

#include <algorithm>
#include <iterator>
#include <unordered_map>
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

// Column positions of a result table by name, each looked up once: a plan row has about a
// hundred columns, read by name for every plan.
class TColumnIndex {
public:
    explicit TColumnIndex(const TDataBaseTable &Table) : m_table(Table) {}
    const TDataBaseTable &Table() const { return m_table; }
    // Name is a literal: it is kept by its address.
    int Of(const char *Name) const
    {
        const auto [it, added] = m_literals.try_emplace(Name, -1);
        if (added)
            it->second = m_table.FieldIndexByName(QLatin1String(Name));
        return it->second;
    }
    int Of(const QString &Name) const
    {
        auto it = m_names.constFind(Name);
        if (it == m_names.constEnd())
            it = m_names.insert(Name, m_table.FieldIndexByName(Name));
        return *it;
    }
private:
    const TDataBaseTable &m_table;
    mutable std::unordered_map<const char *, int> m_literals;
    mutable QHash<QString, int> m_names;
};

// The index of the plan table while the plans are built from it.
thread_local const TColumnIndex *tlPlanColumns = nullptr;

// One row of a result table read by column name; a column the table lacks reads as empty.
class TRowReader {
public:
    TRowReader(const TDataBaseTable &Table, int Row)
        : m_table(Table), m_row(Row), m_columns(tlPlanColumns && &tlPlanColumns->Table() == &Table ? *tlPlanColumns : m_own),
          m_own(Table)
    {
    }
    int Col(const QString &Name) const { return m_columns.Of(Name); }
    std::int32_t Integer(const char *Name) const
    {
        const int c = m_columns.Of(Name);
        return c >= 0 && !m_table.GetField(m_row, c).isNull() ? m_table.GetFieldAsInteger(m_row, c) : 0;
    }
    QString Text(const char *Name) const
    {
        const int c = m_columns.Of(Name);
        return c >= 0 ? m_table.GetFieldAsString(m_row, c) : QString();
    }
    double Real(const char *Name) const
    {
        const int c = m_columns.Of(Name);
        return c >= 0 && !m_table.GetField(m_row, c).isNull() ? m_table.GetFieldAsFloat(m_row, c) : 0.0;
    }
    bool Flag(const QString &Name) const
    {
        const int c = m_columns.Of(Name);
        return c >= 0 && m_table.GetFieldAsBoolean(m_row, c); // a null cell reads as false
    }
    TDateTime Date(const char *Name) const
    {
        const int c = m_columns.Of(Name);
        return c >= 0 && !m_table.GetField(m_row, c).isNull() ? m_table.GetFieldAsDateTime(m_row, c) : 0.0;
    }

private:
    const TDataBaseTable &m_table;
    int m_row;
    const TColumnIndex &m_columns;
    TColumnIndex m_own; // when no index of the table is under way
};

template <typename E> E enumOf(int Ordinal, E Fallback)
{
    return InEnumRange<E>(Ordinal) ? EnumValue<E>(Ordinal) : Fallback;
}

// Positions of the level-sum columns in the result table, -1 where it has none.
struct TLevelSumColumns {
    explicit TLevelSumColumns(const TDataBaseTable &T)
    {
        int *cols[] = {&IDX, &OwnerIDX, &WorkPlanIDX, &TimeCostType, &TimeCmin, &Cost, &PlanOrder, &Areas[0], &Areas[1], &Areas[2], &Areas[3]};
        const char *names[] = {"IDX", "OwnerIDX", "WorkPlanIDX", "TimeCostType", "TimeCmin", "Cost", "PlanOrder",
                               "WorkingArea", "AvgWorkingArea", "ProductionArea", "AvgProductionArea"};
        for (std::size_t i = 0; i < std::size(cols); ++i)
            *cols[i] = T.FieldIndexByName(QLatin1String(names[i]));
    }
    int IDX, OwnerIDX, WorkPlanIDX, TimeCostType, TimeCmin, Cost, PlanOrder;
    int Areas[4];
};

// A missing column or a null cell reads as 0.
double realAt(const TDataBaseTable &T, int Row, int Col) { return Col >= 0 ? T.GetFieldAsFloat(Row, Col) : 0.0; }
int intAt(const TDataBaseTable &T, int Row, int Col) { return Col >= 0 ? T.GetFieldAsInteger(Row, Col) : 0; }

// A level sum that is not in memory, made from its row as the work-list mapper makes it: the
// mapper's registered instance for the key, filled while initializing (nothing is written), marked
// loaded; the caller links it to its plan. Its week plannings still load on first use. Nothing for
// a damaged type key.
TLevelSum *levelSumFromRow(TProxyBase &Mapper, const TDataBaseTable &T, const TLevelSumColumns &c, int Row,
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
    // The time first: the production areas follow the working areas when those are set.
    sum->SetTime(realAt(T, Row, c.TimeCmin));
    sum->SetCost(realAt(T, Row, c.Cost));
    sum->SetPlanOrder(intAt(T, Row, c.PlanOrder));
    sum->SetWorkingArea(realAt(T, Row, c.Areas[0]));
    sum->SetAvgWorkingArea(realAt(T, Row, c.Areas[1]));
    sum->SetProductionArea(realAt(T, Row, c.Areas[2]));
    sum->SetAvgProductionArea(realAt(T, Row, c.Areas[3]));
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
    const TColumnIndex planColumns(Tables.WorkPlanTable);
    const TColumnIndex *outer = std::exchange(tlPlanColumns, &planColumns);
    const auto restoreColumns = OnScopeExit([outer] { tlPlanColumns = outer; });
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
    const TRowReader r(Tables.WorkPlanTable, Row);
    auto *customer = dynamic_cast<TCustomer *>(OwnerRef());
    const std::int32_t departments[] = {r.Integer("DepartmentA"), r.Integer("DepartmentB"), r.Integer("DepartmentC")};
    const QString assistant = r.Text("Assistant"), leader = r.Text("Leader"), team = r.Text("Team");

    auto *plan = dynamic_cast<TWorkPlan *>(TBaseObject::GetProxy(TWorkPlan::StaticClassInfo()).CreateInstance(r.Integer("IDX")));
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
    plan->SetUserID(r.Text("ID"));
    plan->SetText(r.Text("Name"));
    plan->SetDispTimeOverall(r.Integer("DispTimeOverall"));
    plan->SetDispTimeMonday(r.Integer("DispTimeMonday"));
    plan->SetDispTimeSaturday(r.Integer("DispTimeSaturday"));
    plan->SetDispTimeTuesday(r.Integer("DispTimeTuesday"));
    plan->SetDispTimeWednesday(r.Integer("DispTimeWednesday"));
    plan->SetDispTimeSunday(r.Integer("DispTimeSunday"));
    plan->SetDispTimeThursday(r.Integer("DispTimeThursday"));
    plan->SetDispTimeFriday(r.Integer("DispTimeFriday"));
    plan->SetTrimRound(std::int8_t(std::clamp(r.Integer("TrimRound"), -128, 127)));
    plan->SetPlanType(enumOf(r.Integer("PlanType"), TPlanType::ptNoPlanType));

    // Persons and team as the mapper hands them over: by user ID, resolved on first use from the
    // customer's list and then the system-wide one (lazy loading is off while the rows are read).
    if (!assistant.isEmpty())
        plan->LoadAssistant(assistant);
    if (!leader.isEmpty())
        plan->LoadLeader(leader);
    if (!team.isEmpty())
        plan->LoadTeam(team);

    plan->SetOldDepAUserID(r.Text("SplitOnDepA"));
    plan->SetOldDepBUserID(r.Text("SplitOnDepB"));
    plan->SetOldDepCUserID(r.Text("SplitOnDepC"));
    const TDepartmentType types[] = {TDepartmentType::dtDepA, TDepartmentType::dtDepB, TDepartmentType::dtDepC};
    for (int i = 0; i < 3; ++i)
        if (departments[i] >= 0 && customer)
            if (TDepartmentList *list = customer->DepartmentList(types[i]))
                if (auto *department = dynamic_cast<TDepartment *>(list->GetItemByID(departments[i])))
                    plan->LoadDepartment(types[i], department);

    plan->SetStartDateTime(r.Date("StartDateTime"));
    plan->SetEndDate(r.Date("EndDate"));
    plan->SetEndDateActive(r.Flag(QStringLiteral("EndDateActive")));
    plan->SetRemark1(r.Text("Remark1"));
    plan->SetRemark2(r.Text("Remark2"));

    TPDInterface &facade = *TPDList::GetInstance();
    if (TISOInfo *iso = TISOInfo::AddISOInfoFromDBTable(Tables.ISOInfoTable, r.Integer("ISOInfoIDX"), plan))
        plan->SetISOInfo(iso);
    if (auto *cost = ObjectWorkTypes::TCostInfo::AddCostInfoFromDBTable(
            facade.GetDataBaseTable(TScratchTable::sctCostInfos), r.Integer("CostInfoIDX"), plan))
        plan->SetCostInfo(cost);
    if (TServiceInfo *service = TServiceInfo::AddServiceInfoFromDBTable(Tables.ServiceInfoTable, r.Integer("ServiceInfoIDX"), plan))
        plan->SetServiceInfo(service);
    if (TParameterInfo *parameters =
            TParameterInfo::AddParameterInfoFromDBTable(Tables.ParameterInfoTable, r.Integer("ParameterInfoIDX"), plan))
        plan->SetParameterInfo(parameters);
    if (TParameterTextInfo *texts = TParameterTextInfo::AddParameterTextInfoFromDBTable(
            Tables.ParameterTextInfoTable, r.Integer("ParameterTextInfoIDX"), plan))
        plan->SetParameterTextInfo(texts);

    plan->SetPeriodType(enumOf(r.Integer("PeriodType"), TPeriodType::ptNone));
    ObjectWorkTypes::TObjectWorkType &workTypes = *plan->GetObjectWorkType();
    // Every plan sets its fifty work-type switches from the columns of their names.
    Tables.WorkPlanTable.Binding(*workTypes.ClassType()).Load(Tables.WorkPlanTable, Row, workTypes);
    for (const auto &[name, field] : WorkSpeedColumnFields)
        plan->GetWorkSpeed()->Set(field, std::uint8_t(std::clamp(r.Integer(name), 0, 255)));

    plan->SetPlannedCircumfOverall(r.Real("PlannedCircumfOverall"));
    plan->SetComment(r.Text("Comment"));
    plan->SetGroupingA(r.Text("GroupingA"));
    plan->SetGroupingB(r.Text("GroupingB"));
    plan->SetDisplayedGroupingState(enumOf(r.Integer("DisplayedGroupingState"), TDisplayedGroupingState::dgsNone));
    if (TTrimInfoWP *trim = TTrimInfoWP::AddTrimInfoWPFromDBTable(Tables.TrimInfoTable, r.Integer("DoStdTrimInfoIDX"), plan))
        plan->SetDoStdOnTrimRounds(trim);
    plan->SetCreateDateTime(r.Date("CreateDateTime"));
    plan->SetChangeDateTime(r.Date("ChangeDateTime"));
    plan->SetStartTimeFriday(r.Date("StartTimeFriday"));
    plan->SetStartTimeMonday(r.Date("StartTimeMonday"));
    plan->SetStartTimeSaturday(r.Date("StartTimeSaturday"));
    plan->SetStartTimeSunday(r.Date("StartTimeSunday"));
    plan->SetStartTimeThursday(r.Date("StartTimeThursday"));
    plan->SetStartTimeTuesday(r.Date("StartTimeTuesday"));
    plan->SetStartTimeWednesday(r.Date("StartTimeWednesday"));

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
    const TLevelSumColumns c(sums);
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
