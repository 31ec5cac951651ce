#pragma once
// The list of levels (a level's children, and the facade's global list at the top of the tree)
// and the bulk load of a tree: on the server type one select per table for all levels concerned,
// then the levels are built from the result tables in memory.

#include "domain/core/BaseLists.h"
#include "domain/core/DataBaseTable.h"
#include "domain/vocabulary/DomainEnums.h"
#include "domain/vocabulary/StateEnums.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace kv {

class TLevel;

// The result tables of one bulk load, by their numbers 1-22. Tables 10 and 11 are the facade's
// scratch tables of level relations (not owned); table 2 is not used.
class TLevelListDBTables {
public:
    TLevelListDBTables();
    ~TLevelListDBTables();
    TDataBaseTable &Table(int Number);
    void SetShared(int Number, TDataBaseTable *Table) { m_shared[std::size_t(Number)] = Table; }
    // Positions of the columns the loader reads from table 1, found once per load (empty until then).
    std::vector<int> &LevelColumns() { return m_levelColumns; }
    // The rows of table 1 whose Previous is Parent, in the order the loader builds them; the rows
    // answered stay valid for the load.
    std::span<const int> ChildRows(std::int32_t Parent);
    // What the parents table Parents says of the level OID: that it has children at all, that
    // some of them are rooms or room parts.
    bool HasChildren(TDataBaseTable &Parents, std::int32_t OID);
    bool HasRoomsBelow(TDataBaseTable &Parents, std::int32_t OID);
    // The mapper of the level class Class, as TBaseObject::GetProxy answers it (which throws when
    // there is none); asked of the mappers once per load and class.
    TProxyBase &Proxy(const TClassInfo &Class);

private:
    struct TKeyIndex;
    // The mappers asked for so far (a load builds levels of three classes).
    std::array<std::pair<const TClassInfo *, TProxyBase *>, 3> m_proxies{};
    std::array<std::unique_ptr<TDataBaseTable>, 23> m_owned;
    std::array<TDataBaseTable *, 23> m_shared{};
    std::vector<int> m_levelColumns;
    std::unique_ptr<TKeyIndex> m_index;
};

class TLevelList : public TBaseList {
    KV_CLASS(TLevelList)
public:
    using TBaseList::TBaseList;

    // From the bulk pool, as the levels: a tree load makes a list for every level with children.
    static void *operator new(std::size_t Size);
    static void operator delete(void *Block, std::size_t Size) noexcept;

    TLevel *GetItems(int Index);
    void SetItems(int Index, TLevel *Item) { SetItem(Index, reinterpret_cast<TBaseObject *>(Item)); }

    // A new level from the mapper, of the first level's kind, else the stored owner's kind + 1,
    // else ltCountry.
    TBaseObject *Add() override;
    using TBaseList::Add;
    // A new level of Type (TCustomer, TRoom or TLevel) with empty loaded lists, added here.
    TLevel *Add(TLevelType Type);
    // 5 for "TCustomer", 14 for "TRoom", 0 otherwise.
    static TLevelType GetLevelType(const QString &ClassName);
    // This list's lookup, then every child list in memory, depth first; nullptr for AOID < 0.
    TBaseObject *GetItemByID(std::int32_t AOID, bool ANoInit = false) override;
    using TBaseList::GetItemByID;
    // The level with OID: this list, the identity map, then depth first; nullptr for AOID <= 0.
    TLevel *GetLevel(std::int32_t AOID);
    // Depth first, the first level with Level's user ID (ignoring case) and class.
    TLevel *GetLevel(const TLevel *Level);
    // The first entry for UserID of kind Type (any kind for ltNone), then, with Recursive, the
    // child lists in order.
    TLevel *GetItemByID(const QString &UserID, TLevelType Type, bool Recursive);
    // The first entry for UserID; nullptr when none.
    TLevel *Find(const QString &UserID);
    // Depth first, the first level whose basis model is Model.
    TLevel *FindUserOfBasisModel(const TBaseObject *Model);
    // From Start on, the first customer; levels above the customer are searched through their
    // children.
    TLevel *GetFirstCustomerFromList(int Start);
    // The highest user number advanced by Step: a canonical decimal number + Step, any other text
    // by IncreseID; "??" for an empty list.
    QString FindNextFreeUserNumber(int Step);
    // UserID advanced by Step; when a level already has it, the last level's user number advanced.
    QString FindNextFreeUserNumberFromID(const QString &UserID, int Step);
    TBaseObject *FindUniqID(const QString &Text) override;
    void FindAllObjectsByUniqueID(const TBaseObject *Item, bool All, std::vector<TBaseObject *> &List) override;
    TBaseObject *GetImportObject(TImportModifyer &Modifyer) override;
    int UserNumberCompare(TBaseObject *Item1, TBaseObject *Item2) override;
    int UniqueIDCompare(TBaseObject *Item1, TBaseObject *Item2) override;
    bool ContainClassName(const QString &Text) const override;
    // An added level registered with its mapper joins its owner's totals (not while the list
    // initializes).
    void DoChange(TListNotification Action, TBaseObject *Item) override;
    // Under a stored owner the level's totals leave the owner's first.
    void Remove(TBaseObject *Item) override;

    // The bulk load of LoadType (whole tree above the rooms, one customer, one level's children).
    // A failure of a select or of attaching the levels propagates after the clean-up; the loading
    // flags have their earlier values afterwards.
    void LoadLevelsFromDbTable(TLevelListLoadType LoadType);
    // Builds the rows of table 1 with Previous = ParentOID into this list, depth first.
    bool AddLevelToLevelList(TLevelListDBTables &Tables, std::int32_t ParentOID, TLevelListLoadType LoadType);
    // Builds one level from row Row of table 1; a failure is reported and the level stays unloaded.
    TLevel *CreateLevelFromDbTable(TLevelListDBTables &Tables, int Row, TLevelListLoadType LoadType);
    // Status text of the load in the loading panel (an empty text clears it).
    void DisplayMess(const QString &Text, int Percent, TLevelListLoadType LoadType);
    // The result tables of the load in progress; nullptr outside a load.
    TLevelListDBTables *LoadTables() const { return m_tables; }
    // Fills Parents (the facade's table of level parents) through the level mapper Levels: each
    // parent key once per kind of child, so the load knows which levels have children and which
    // of them have rooms, which the whole-tree load leaves out.
    static void ReadLevelParents(TProxyBase &Levels, TDataBaseTable &Parents);

protected:
    ~TLevelList() override = default;

private:
    // AddLevelToLevelList with the rows of table 1 under ParentOID found by the caller.
    bool addChildLevels(TLevelListDBTables &Tables, std::int32_t ParentOID, std::span<const int> Rows,
                        TLevelListLoadType LoadType);

    TLevelListDBTables *m_tables = nullptr;
};

// Registers the level list with the facade: the global list's class and its bulk loader.
void RegisterLevelList();

} // namespace kv
