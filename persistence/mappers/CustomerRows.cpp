#include "persistence/mappers/CustomerRows.h"

#include "persistence/mappers/DepartmentProxy.h"
#include "persistence/mappers/LevelProxy.h"
#include "persistence/mappers/MethodProxy.h"
#include "persistence/mappers/OwnerKeys.h"

#include "domain/core/ClassCast.h"
#include "domain/core/ProcessVariables.h"
#include "domain/levels/Departments.h"
#include "domain/levels/Levels.h"
#include "domain/levels/ObjectRelations.h"
#include "domain/planning/PlanTypes.h"
#include "domain/planning/TimeCosts.h"
#include "domain/planning/WeekPlannings.h"
#include "persistence/data/DataManagerBase.h"
#include "persistence/data/RowSet.h"
#include "persistence/mapping/ProxyList.h"
#include "persistence/mapping/ProxyObject.h"

#include <algorithm>
#include <array>
#include <deque>
#include <numeric>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kv {

namespace {

constexpr int kRelationTypes = 7;
constexpr int kReadsPerPart = 4;

// The tables read per part, by what owns their rows.
enum TKind : int {
    kPlans,
    kSums,
    kTotals,
    kWeekPlannings, // owned by level sums
    kDepartments, // read with the levels
    kLines,                          // + object type - 1: lines of the levels
    kSubLines = kLines + kRelationTypes, // + object type - 1: lines of those lines
    kSubSubLines = kSubLines + kRelationTypes, // + object type - 1: and of theirs
    kKindCount = kSubSubLines + kRelationTypes
};

using internal::keyOf;
using internal::TKeySet;
using internal::TMarks;

// The rows of one select, sorted by their owner's key: each owner's rows are one run.
struct TOwnedRows {
    struct TRun {
        std::int64_t Key;
        int First, Count;
    };
    std::unique_ptr<TRowSet> Table; // never null once read
    std::vector<int> Order; // 0 … rows - 1
    std::vector<TRun> Runs; // by key
    TMarks Taken;

    // Runs by OwnerColumn, and by TypeColumn within an owner when one is named.
    void Group(const QString &OwnerColumn, const QString &TypeColumn = {})
    {
        Order.resize(std::size_t(Table->RowCount()));
        std::iota(Order.begin(), Order.end(), 0);
        const int column = Table->FieldIndexByName(OwnerColumn);
        const int type = TypeColumn.isEmpty() ? -1 : Table->FieldIndexByName(TypeColumn);
        if (column < 0)
            return;
        const auto key = [&](int Row) {
            return keyOf(Table->GetFieldAsInteger(Row, column), type < 0 ? 0 : Table->GetFieldAsInteger(Row, type));
        };
        // Each row's key is read once: a run ends at the first row of another key, which starts the next.
        for (int r = 0, n = Table->RowCount(); r < n; ++r) {
            const std::int64_t k = key(r);
            if (Runs.empty() || Runs.back().Key != k)
                Runs.push_back({k, r, 0});
            ++Runs.back().Count;
        }
        // The select's order is the keys' order, but for a negative type, which would sort after
        // the owner's others: then the runs are sorted here, and of two runs of one key the first counts.
        const auto byKey = [](const TRun &A, const TRun &B) { return A.Key < B.Key; };
        if (!std::is_sorted(Runs.begin(), Runs.end(), byKey)) {
            std::stable_sort(Runs.begin(), Runs.end(), byKey);
            Runs.erase(std::unique(Runs.begin(), Runs.end(), [](const TRun &A, const TRun &B) { return A.Key == B.Key; }),
                       Runs.end());
        }
    }
    std::span<const int> RowsOf(std::int32_t Owner, int Type = 0) const
    {
        const std::int64_t k = keyOf(Owner, Type);
        const auto it = std::lower_bound(Runs.begin(), Runs.end(), k, [](const TRun &R, std::int64_t K) { return R.Key < K; });
        if (it == Runs.end() || it->Key != k)
            return {};
        return std::span<const int>(Order).subspan(std::size_t(it->First), std::size_t(it->Count));
    }
    // Marks the rows of (Owner, Type) handed out; false when they were already.
    bool Take(std::int32_t Owner, int Type = 0) { return Taken.Mark(keyOf(Owner, Type)); }
    // The keys (column Column) of every row.
    void CollectKeys(const QString &Column, TKeySet &Keys) const
    {
        const int column = Table->FieldIndexByName(Column);
        for (int r = 0, n = column < 0 ? 0 : Table->RowCount(); r < n; ++r)
            Keys.Add(Table->GetFieldAsInteger(r, column));
    }
};

struct TPart {
    enum TState { sUnread, sRead, sLetGo };
    std::vector<std::int32_t> Levels;
    TState State = sUnread;
    int Reads = 0;
    bool Failed = false;
    // The relation kinds of one column layout share one table.
    std::array<std::shared_ptr<TOwnedRows>, kKindCount> Rows;
    // Owners of the sub-lines and the week plannings read with the part.
    TKeySet Lines, SubLines, Sums;
    // The keys whose rows were handed out, by kind: kept when the rows are let go, so that a part
    // read again hands out only what it has not handed out before.
    std::array<TMarks, kKindCount> Taken;
};

QString quoted(const QString &Table, const char *Column)
{
    return QLatin1Char('"') + Table + QStringLiteral("\".\"") + QLatin1String(Column) + QLatin1Char('"');
}

// The rows of Mapper's select, held for handing out; raises EDBError on a store that does not
// hold rows so.
std::unique_ptr<TRowSet> selectRows(TProxyObject &Mapper, const TRowSelect &Select)
{
    TMapperLock lock(Mapper);
    std::unique_ptr<TRowSet> rows = Mapper.GetDataManager().SelectRows(&Mapper, Select);
    if (!rows)
        throw EDBError(QStringLiteral("The store does not read the customer's rows in bulk"));
    return rows;
}

} // namespace

class TCustomerRows::TImpl {
public:
    TImpl(TProxyList &List, TLevelProxy &Levels, std::int32_t CustomerOID, std::size_t PartLevels)
        : m_list(List), m_levels(Levels), m_partLevels(std::max<std::size_t>(PartLevels, 1))
    {
        const auto proxy = [&List](const TClassInfo &Class) { return dynamic_cast<TProxyObject *>(List.GetProxy(&Class)); };
        m_mappers[kPlans] = proxy(TPlan::StaticClassInfo());
        m_mappers[kSums] = proxy(TLevelSum::StaticClassInfo());
        m_mappers[kTotals] = proxy(TLevelTotalSum::StaticClassInfo());
        m_mappers[kWeekPlannings] = proxy(TWeekPlanning::StaticClassInfo());
        m_mappers[kDepartments] = Levels.GetDepProxy();
        for (int t = 1; t <= kRelationTypes; ++t) {
            TProxyObject *lines = proxy(TRelationList::RelationClassOf(TObjectType(t)));
            m_mappers[std::size_t(kLines + t - 1)] = lines;
            m_mappers[std::size_t(kSubLines + t - 1)] = lines;
            m_mappers[std::size_t(kSubSubLines + t - 1)] = lines;
            if (lines)
                m_relationType.emplace(lines, t);
        }
        for (int k = kPlans; k <= kDepartments; ++k)
            if (m_mappers[std::size_t(k)])
                m_kindOf.emplace(m_mappers[std::size_t(k)], k);
        // The relation mappers by column layout (the floor lines have a column more).
        std::vector<QStringList> layouts;
        for (int t = 1; t <= kRelationTypes; ++t) {
            TProxyObject *lines = m_mappers[std::size_t(kLines + t - 1)];
            if (!lines)
                continue;
            QStringList names;
            for (int i = 0; i < lines->Attributes().GetCount(); ++i)
                names << lines->Attributes().GetItem(i)->Name();
            const auto same = std::find(layouts.begin(), layouts.end(), names);
            if (same == layouts.end()) {
                layouts.push_back(names);
                m_layouts.push_back({t});
            } else {
                m_layouts[std::size_t(same - layouts.begin())].push_back(t);
            }
        }
        // A table is checked (and mended) on its first use, which writes: before any read transaction.
        Levels.GetDataManager().GetDataSet(&Levels);
        for (TProxyObject *mapper : m_mappers)
            if (mapper)
                mapper->GetDataManager().GetDataSet(mapper);

        {
            TReadBatch read(Levels.GetDataManager());
            TRowSelect ofCustomer;
            ofCustomer.Where = QStringLiteral("\"Levels\".\"CustomerIDX\" = ? OR \"Levels\".\"IDX\" = ?");
            ofCustomer.Params = {CustomerOID, CustomerOID};
            ofCustomer.Order = QStringLiteral("\"Levels\".\"Previous\", \"Levels\".\"IDX\"");
            m_levelRows.Table = selectRows(m_levels, ofCustomer);
            ++m_statements;
            // The department slots come with the levels: a level reads them when it is first
            // used, which (sorting a list) may come long before its part of the tree is walked.
            if (TProxyObject *departments = m_mappers[kDepartments]) {
                ofCustomer.Join = QStringLiteral("INNER JOIN \"Levels\" ON \"LevelDepartment\".\"OwnerIDX\" = \"Levels\".\"IDX\"");
                ofCustomer.Order = QStringLiteral("\"LevelDepartment\".\"OwnerIDX\", \"LevelDepartment\".\"DepartmentType\"");
                m_departmentRows.Table = selectRows(*departments, ofCustomer);
                ++m_statements;
                m_departmentRows.Group(QStringLiteral("OwnerIDX"));
            }
        }
        m_levelRows.Group(QStringLiteral("Previous"));
        const int idx = m_levelRows.Table->FieldIndexByName(QStringLiteral("IDX"));
        for (int r = 0, n = idx < 0 ? 0 : m_levelRows.Table->RowCount(); r < n; ++r)
            m_levelRow.emplace(m_levelRows.Table->GetFieldAsInteger(r, idx), r);
        formParts(CustomerOID);
    }

    TProxyList &List() const { return m_list; }
    int Statements() const { return m_statements; }

    bool Children(TProxyObject &Mapper, TBaseList &List, std::int32_t Parent, bool &Found)
    {
        if (!m_levelRow.count(Parent) || !m_levelRows.Take(Parent))
            return false;
        return fill(Mapper, List, m_levelRows.RowsOf(Parent), *m_levelRows.Table, Found);
    }

    bool Level(TProxyObject &Mapper, TLevel &Level, bool &Found)
    {
        const auto it = m_levelRow.find(Level.GetOID());
        if (it == m_levelRow.end() || !m_takenLevels.Mark(Level.GetOID()))
            return false;
        moveRow(Mapper, *m_levelRows.Table, it->second);
        Mapper.GetValues(&Level);
        Found = true;
        return true;
    }

    bool Departments(TProxyObject &Mapper, TLevel &Level, bool &Found)
    {
        if (&Mapper != m_mappers[kDepartments])
            return false;
        const std::int32_t oid = Level.GetOID();
        TOwnedRows *rows = &m_departmentRows;
        if (!m_levelRow.count(oid) || !rows->Take(oid))
            return false;
        const int type = rows->Table->FieldIndexByName(QStringLiteral("DepartmentType"));
        Found = false;
        for (const int r : rows->RowsOf(oid)) {
            // The dimensions A to J, as the slot-by-slot reads take them.
            const int dimension = rows->Table->GetFieldAsInteger(r, type);
            if (dimension < 1 || dimension > DepartmentDimensionCount)
                continue;
            moveRow(Mapper, *rows->Table, r);
            Mapper.GetValues(&Level);
            Found = true;
        }
        return true;
    }

    bool OwnedList(TProxyObject &Mapper, TBaseList &List, std::int32_t Owner, bool &Found)
    {
        int kind = -1;
        int type = 0;
        TPart *part = nullptr;
        if (const auto it = m_kindOf.find(&Mapper); it != m_kindOf.end()) {
            kind = it->second;
            part = kind == kWeekPlannings ? partHolding(&TPart::Sums, Owner) : partOfLevel(Owner);
        } else if (const auto rel = m_relationType.find(&Mapper); rel != m_relationType.end()) {
            if (TObjectRelationProxy::GetCustomObjectType(&List) != rel->second)
                return false;
            const int ownerKind = TObjectRelationProxy::GetRelationType(&List, true);
            type = rel->second;
            if (ownerKind == Ord(TDBType::dbLevel)) {
                kind = kLines + rel->second - 1;
                part = partOfLevel(Owner);
            } else if (ownerKind == Ord(TDBType::dbRelation)) {
                kind = kSubLines + rel->second - 1;
                part = partHolding(&TPart::Lines, Owner);
                if (!part) {
                    kind = kSubSubLines + rel->second - 1;
                    part = partHolding(&TPart::SubLines, Owner);
                }
            }
        } else if (ClassCast<TLevelProxy>(&Mapper)) {
            // None of the mappers above is a level mapper: asked after them, as most loads are theirs.
            return Children(Mapper, List, Owner, Found);
        }
        TOwnedRows *rows = part ? part->Rows[std::size_t(kind)].get() : nullptr;
        if (!rows || !part->Taken[std::size_t(kind)].Mark(keyOf(Owner, type)))
            return false;
        fill(Mapper, List, rows->RowsOf(Owner, type), *rows->Table, Found);
        if (kind >= kLines && kind < kSubLines)
            markLinesWithoutSubLines(*part, List, type);
        else if (kind == kSums)
            markSumsWithoutPlannings(*part, List);
        return true;
    }

private:
    // The lines of List, just loaded, whose sub-lines the part read and found none: their lists are
    // handed out here, empty, as their own loads would take them from the part, so that the lists
    // are made loaded and empty on first use rather than asking for them one line at a time.
    static void markLinesWithoutSubLines(TPart &Part, TBaseList &List, int Type)
    {
        const std::size_t kind = std::size_t(kSubLines + Type - 1);
        const TOwnedRows *subs = Part.Rows[kind].get();
        if (!subs)
            return;
        for (TBaseObject *item : List.RawItems()) {
            auto *line = ClassCast<TBaseRelation>(item);
            if (!line || line->RelationListRef() || Ord(line->GetObjectType()) != Type)
                continue;
            const std::int32_t oid = line->GetOID();
            if (oid <= 0 || !Part.Lines.Contains(oid) || !subs->RowsOf(oid, Type).empty())
                continue;
            if (Part.Taken[kind].Mark(keyOf(oid, Type)))
                line->MarkSubLinesLoaded();
        }
    }

    // The sums of List, just loaded, whose week plannings the part read and found none: as for the
    // lines above, their lists are handed out here, empty, and made loaded on first use.
    static void markSumsWithoutPlannings(TPart &Part, TBaseList &List)
    {
        const TOwnedRows *plannings = Part.Rows[kWeekPlannings].get();
        if (!plannings)
            return;
        for (TBaseObject *item : List.RawItems()) {
            auto *sum = ClassCast<TLevelSum>(item);
            if (!sum || sum->WeekPlanningListRef())
                continue;
            const std::int32_t oid = sum->GetOID();
            if (oid <= 0 || !Part.Sums.Contains(oid) || !plannings->RowsOf(oid).empty())
                continue;
            if (Part.Taken[kWeekPlannings].Mark(keyOf(oid, 0)))
                sum->MarkPlanningsLoaded();
        }
    }

    // Each level of Part asks once for its list of each kind, each sum for its plannings and each
    // line for its sub-lines: their marks get that room at once instead of growing as they come.
    static void reserveMarks(TPart &Part)
    {
        // The rows of Type in Rows (the lines of one kind: each asks for its own lines).
        const auto rowsOfType = [](const TOwnedRows *Rows, int Type) {
            std::size_t count = 0;
            if (Rows)
                for (const TOwnedRows::TRun &run : Rows->Runs)
                    if (std::uint32_t(run.Key) == std::uint32_t(Type))
                        count += std::size_t(run.Count);
            return count;
        };
        for (int k = 0; k < kKindCount; ++k) {
            if (!Part.Rows[std::size_t(k)])
                continue;
            std::size_t owners = Part.Levels.size();
            if (k == kWeekPlannings)
                owners = Part.Rows[kSums] ? std::size_t(Part.Rows[kSums]->Table->RowCount()) : 0;
            else if (k >= kSubSubLines)
                owners = rowsOfType(Part.Rows[std::size_t(k - kSubSubLines + kSubLines)].get(), k - kSubSubLines + 1);
            else if (k >= kSubLines)
                owners = rowsOfType(Part.Rows[std::size_t(k - kSubLines + kLines)].get(), k - kSubLines + 1);
            Part.Taken[std::size_t(k)].Reserve(owners);
        }
    }

    // Loads List from Rows of Table as the mapper's own select would; an owner without rows
    // leaves the list empty, as an empty select does.
    static bool fill(TProxyObject &Mapper, TBaseList &List, std::span<const int> Rows, const TRowSet &Table,
                     bool &Found)
    {
        Found = false;
        if (Rows.empty())
            return true;
        // A first row that sets every attribute leaves them as clearing and keying them before it
        // would: tens of columns a list, thousands of lists a walk.
        const bool whole = Table.MovesWhole(Rows.front(), Mapper.Attributes());
        if (!whole)
            Mapper.Attributes().ClearValues();
        TDataInterface *log = nullptr; // asked for once, at the first row, as each row asked before
        Found = Mapper.InitListFromRows(
            &List, Rows,
            [&](int Row) {
                if (!log)
                    log = &Mapper.GetDataManager();
                Table.MoveRow(Row, Mapper.Attributes(), *log);
            },
            whole);
        return true;
    }

    // Moves row Row of Table (this mapper's columns in declaration order) into the attributes,
    // cleared first unless the row sets every one.
    static void moveRow(TProxyObject &Mapper, const TRowSet &Table, int Row)
    {
        if (!Table.MovesWhole(Row, Mapper.Attributes()))
            Mapper.Attributes().ClearValues();
        Table.MoveRow(Row, Mapper.Attributes(), Mapper.GetDataManager());
    }

    // The customer's tree depth first from the customer, cut into parts of m_partLevels levels: the
    // rows of a part stay in memory until two later parts are read.
    void formParts(std::int32_t CustomerOID)
    {
        std::vector<std::int32_t> stack{CustomerOID};
        const int idx = m_levelRows.Table->FieldIndexByName(QStringLiteral("IDX"));
        TMarks seen;
        while (!stack.empty()) {
            const std::int32_t oid = stack.back();
            stack.pop_back();
            if (!m_levelRow.count(oid) || !seen.Mark(oid))
                continue;
            if (m_parts.empty() || m_parts.back().Levels.size() >= m_partLevels)
                m_parts.emplace_back();
            m_parts.back().Levels.push_back(oid);
            m_partOf.emplace(oid, int(m_parts.size()) - 1);
            const std::span<const int> children = m_levelRows.RowsOf(oid);
            for (auto r = children.rbegin(); r != children.rend(); ++r)
                stack.push_back(m_levelRows.Table->GetFieldAsInteger(*r, idx));
        }
    }

    TPart *partOfLevel(std::int32_t Level)
    {
        const auto it = m_partOf.find(Level);
        return it == m_partOf.end() ? nullptr : read(it->second);
    }

    // The read part whose rows hold the owner Owner in Set (sums, lines).
    TPart *partHolding(TKeySet TPart::*Set, std::int32_t Owner)
    {
        for (const int p : m_read)
            if ((m_parts[std::size_t(p)].*Set).Contains(Owner))
                return &m_parts[std::size_t(p)];
        return nullptr;
    }

    // Part Number with its rows read; nullptr when it could not be read. A part let go is read
    // again when its levels are asked for (a walk in another order than the rows' comes back to
    // it: a list sorted by its texts), a few times at most, so that no walk reads a part per load.
    TPart *read(int Number)
    {
        TPart &part = m_parts[std::size_t(Number)];
        if (part.State == TPart::sRead)
            return &part;
        if (part.Failed || part.Reads >= kReadsPerPart)
            return nullptr;
        ++part.Reads;
        part.State = TPart::sLetGo;
        try {
            TReadBatch transaction(m_levels.GetDataManager());
            // The rows of Kind whose KeyColumn is one of Keys (the part's levels unless named).
            const auto select = [&](int Kind, const QString &Join, const QString &Where, const QString &KeyColumn,
                                    const QString &Order, const QString &TypeColumn = {},
                                    const std::vector<std::int32_t> *Keys = nullptr) {
                TProxyObject *mapper = m_mappers[std::size_t(Kind)];
                if (!mapper)
                    return std::shared_ptr<TOwnedRows>();
                TRowSelect rowSelect;
                rowSelect.Join = Join;
                rowSelect.Where = Where;
                rowSelect.KeyColumn = KeyColumn;
                rowSelect.Keys = Keys ? *Keys : part.Levels;
                rowSelect.Order = Order;
                auto rows = std::make_shared<TOwnedRows>();
                rows->Table = selectRows(*mapper, rowSelect);
                ++m_statements;
                rows->Group(QStringLiteral("OwnerIDX"), TypeColumn);
                part.Rows[std::size_t(Kind)] = rows;
                return rows;
            };
            const auto byOwner = [&](int Kind, const QString &Table, const char *Second) {
                select(Kind, QString(), QString(), quoted(Table, "OwnerIDX"),
                       quoted(Table, "OwnerIDX") + QStringLiteral(", ") + quoted(Table, Second));
            };
            byOwner(kPlans, QStringLiteral("Plan"), "IDX");
            byOwner(kSums, QStringLiteral("LevelSum"), "IDX");
            byOwner(kTotals, QStringLiteral("LevelTotalSum"), "IDX");
            const QString plannings = QStringLiteral("WeekPlanning");
            select(kWeekPlannings,
                   QStringLiteral("INNER JOIN \"LevelSum\" ON ") + quoted(plannings, "OwnerIDX") + QStringLiteral(" = \"LevelSum\".\"IDX\""),
                   QString(), QStringLiteral("\"LevelSum\".\"OwnerIDX\""),
                   quoted(plannings, "OwnerIDX") + QStringLiteral(", ") + quoted(plannings, "IDX"));
            // The relation kinds whose mappers share a column layout share a select: the lines of
            // the part's levels, the lines of those lines, and of theirs.
            const QString lines = QStringLiteral("ObjectRelations");
            const QString objectType = quoted(lines, "ObjectType");
            const QString order = quoted(lines, "OwnerIDX") + QStringLiteral(", ") + objectType + QStringLiteral(", ")
                                  + quoted(lines, "IDX");
            const auto ofTypes = [&](int DBType, const std::vector<int> &Types) {
                QStringList list;
                for (const int t : Types)
                    list << QString::number(t);
                return QStringLiteral("%1 = %2 AND ").arg(quoted(lines, "DBType")).arg(DBType) + objectType
                       + QStringLiteral(" IN (") + list.join(QLatin1Char(',')) + QLatin1Char(')');
            };
            const int level = Ord(TDBType::dbLevel), relation = Ord(TDBType::dbRelation);
            for (const std::vector<int> &types : m_layouts) {
                const std::shared_ptr<TOwnedRows> own = select(kLines + types.front() - 1, QString(), ofTypes(level, types),
                                                               quoted(lines, "OwnerIDX"), order, QStringLiteral("ObjectType"));
                for (const int t : types)
                    part.Rows[std::size_t(kLines + t - 1)] = own;
                if (own)
                    own->CollectKeys(QStringLiteral("IDX"), part.Lines);
            }
            const auto subSelect = [&](int Kinds, const QString &Join, const QString &Owners, const QString &KeyColumn,
                                       const std::vector<std::int32_t> &Keys) {
                std::vector<std::shared_ptr<TOwnedRows>> tables;
                for (const std::vector<int> &types : m_layouts) {
                    QString where = ofTypes(relation, types);
                    if (!Owners.isEmpty())
                        where += QStringLiteral(" AND ") + Owners;
                    const std::shared_ptr<TOwnedRows> subs =
                        select(Kinds + types.front() - 1, Join, where, KeyColumn, order, QStringLiteral("ObjectType"), &Keys);
                    for (const int t : types)
                        part.Rows[std::size_t(Kinds + t - 1)] = subs;
                    if (subs)
                        tables.push_back(subs);
                }
                return tables;
            };
            for (const auto &subs : subSelect(kSubLines,
                                              QStringLiteral("INNER JOIN \"ObjectRelations\" \"Lines\" ON ") + quoted(lines, "OwnerIDX")
                                                  + QStringLiteral(" = \"Lines\".\"IDX\""),
                                              QStringLiteral("\"Lines\".\"DBType\" = %1").arg(level),
                                              QStringLiteral("\"Lines\".\"OwnerIDX\""), part.Levels))
                subs->CollectKeys(QStringLiteral("IDX"), part.SubLines);
            // The lines of lines are few: their own lines are read only when there are any.
            if (!part.SubLines.Empty())
                subSelect(kSubSubLines, QString(), QString(), quoted(lines, "OwnerIDX"), part.SubLines.Keys());
        } catch (const std::exception &) {
            // The failure is logged by the store; the part's loads select as before.
            part.Rows = {};
            part.Lines.Clear();
            part.SubLines.Clear();
            part.Sums.Clear();
            part.Failed = true;
            return nullptr;
        }
        if (const auto &sums = part.Rows[kSums])
            sums->CollectKeys(QStringLiteral("IDX"), part.Sums);
        reserveMarks(part);
        part.State = TPart::sRead;
        m_read.push_back(Number);
        // The tree is walked depth first: what lies two parts back is seldom asked again.
        while (m_read.size() > 2) {
            TPart &old = m_parts[std::size_t(m_read.front())];
            old.State = TPart::sLetGo;
            old.Rows = {};
            old.Lines.Clear();
            old.SubLines.Clear();
            old.Sums.Clear();
            m_read.pop_front();
        }
        return &part;
    }

    TProxyList &m_list;
    TLevelProxy &m_levels;
    std::size_t m_partLevels;
    std::array<TProxyObject *, kKindCount> m_mappers{};
    std::unordered_map<const TProxyObject *, int> m_kindOf;       // plans, sums, totals, week plannings, departments
    std::unordered_map<const TProxyObject *, int> m_relationType; // relation mappers: their object type
    std::vector<std::vector<int>> m_layouts;                      // object types by column layout
    TOwnedRows m_levelRows;                                       // runs by Previous
    TOwnedRows m_departmentRows;
    std::unordered_map<std::int32_t, int> m_levelRow;             // level OID: its row
    TMarks m_takenLevels;
    std::vector<TPart> m_parts;
    std::unordered_map<std::int32_t, int> m_partOf;
    std::deque<int> m_read; // parts read, oldest first
    int m_statements = 0;
};

TCustomerRows::TImpl *TCustomerRows::s_open = nullptr;

TCustomerRows::TImpl *TCustomerRows::openFor(const TProxyObject &Mapper)
{
    return s_open && Mapper.GetMapperList() == &s_open->List() ? s_open : nullptr;
}

TCustomerRows::TCustomerRows(TProxyList *List, std::int32_t CustomerOID, std::size_t PartLevels)
{
    TLevelProxy *levels = LevelProxyOf(List);
    if (s_open || !levels || CustomerOID <= 0)
        return;
    try {
        m_impl = std::make_unique<TImpl>(*List, *levels, CustomerOID, PartLevels);
    } catch (const std::exception &) {
        m_impl.reset(); // every load selects as before
        return;
    }
    s_open = m_impl.get();
}

TCustomerRows::~TCustomerRows()
{
    if (m_impl && s_open == m_impl.get())
        s_open = nullptr;
}

int TCustomerRows::Statements() const { return m_impl ? m_impl->Statements() : 0; }

bool TCustomerRows::InitList(TProxyObject &Mapper, TCustomPersistent *Obj, bool &Found)
{
    TImpl *open = openFor(Mapper);
    auto *list = open && !dbDoNotInitList ? ClassCast<TBaseList>(Obj) : nullptr;
    TBaseObject *owner = list ? list->OwnerRef() : nullptr;
    if (!owner)
        return false;
    return open->OwnedList(Mapper, *list, owner->GetOID(), Found);
}

bool TCustomerRows::InitLevel(TProxyObject &Mapper, TLevel &Level, bool &Found)
{
    TImpl *open = openFor(Mapper);
    return open && !dbDoNotInitList && open->Level(Mapper, Level, Found);
}

bool TCustomerRows::InitDepartments(TProxyObject &Mapper, TLevel &Level, bool &Found)
{
    TImpl *open = openFor(Mapper);
    return open && open->Departments(Mapper, Level, Found);
}

} // namespace kv
