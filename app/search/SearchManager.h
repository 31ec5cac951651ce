#pragma once
// The search manager: the criteria of one search, its options and the candidate levels. A search
// either selects every candidate that meets all criteria at once, or steps from match to match,
// wrapping around at the ends. The manager also answers the domain's filter questions (whether a
// level passes the current search, the search as text) and is what a search profile stores.
//
// Candidates are level OIDs, resolved to tree nodes through the tree port at every use (the main
// window's FindTreeNode, which never walks the tree): nothing dangles when the tree is rebuilt, and a
// level whose node is gone is simply skipped.
//
// OWNERSHIP: the manager owns its criteria list, which owns the criteria; TSearchLevel owns its
// candidate list; the candidate list does not own the tree port.

#include "app/search/Search.h"
#include "platform/typinfo/ComponentStream.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace kv {
class TObject;
}

namespace kv::search {

// The level tree as the search sees it, by level OID.
class ISearchTree {
public:
    virtual ~ISearchTree() = default;
    // The level of the node; nullptr when the tree has no node for it (now).
    virtual TLevel *NodeLevel(std::int32_t OID) const = 0;
    virtual bool NodeSelected(std::int32_t OID) const = 0;
    virtual void SetNodeSelected(std::int32_t OID, bool Selected) = 0;
    // Makes the node visible and the tree's selected node, and raises the tree's change event.
    virtual void FocusNode(std::int32_t OID) = 0;
    // Expands the node (which loads its child levels); the children's OIDs in tree order.
    virtual std::vector<std::int32_t> ExpandNode(std::int32_t OID) = 0;
};

// A list of selectable candidates; here every operation does nothing or answers none or false.
class TCustomSelectedList {
public:
    virtual ~TCustomSelectedList() = default;
    virtual int Count() const { return 0; }
    virtual TLevel *GetItemObject(int) const { return nullptr; }
    virtual void UnselectItem(int) {}
    virtual void UnselectAll() {}
    virtual void SelectItem(int, bool /*Focus*/) {}
    virtual bool IsItemSelected(int) const { return false; }
    void ClearSelection();
};

// Candidates of the main window's level tree, held as level OIDs.
class TLevelSelectedList : public TCustomSelectedList {
public:
    explicit TLevelSelectedList(ISearchTree *Tree = nullptr) : m_tree(Tree) {}
    void SetTree(ISearchTree *Tree) { m_tree = Tree; }
    ISearchTree *Tree() const { return m_tree; }

    int Count() const override { return int(m_oids.size()); }
    TLevel *GetItemObject(int Index) const override;
    void UnselectItem(int Index) override;
    void UnselectAll() override;
    // Nothing for a customer or above; Focus also makes the node the tree's current one.
    void SelectItem(int Index, bool Focus) override;
    bool IsItemSelected(int Index) const override;

    // Expands the node and appends it with its whole subtree in pre-order. In one go, without
    // letting the event loop run: Progress (when set) hears the count after each node, for a wait
    // panel.
    void AddItem(std::int32_t OID, const std::function<void(int)> &Progress = {});
    // The start selection in its order, each with its subtree (a level below two selected nodes
    // stands in the list twice).
    void AddSelection(const std::vector<std::int32_t> &StartSelection, const std::function<void(int)> &Progress = {});
    void Clear() { m_oids.clear(); }
    const std::vector<std::int32_t> &OIDs() const { return m_oids; }
    void SetOIDs(std::vector<std::int32_t> OIDs) { m_oids = std::move(OIDs); }

private:
    ISearchTree *m_tree;
    std::vector<std::int32_t> m_oids;
};

class TSearchManager;

// The criteria in the order in which they are tested, shown and written.
class TSearchList {
public:
    explicit TSearchList(TSearchManager *Manager) : m_manager(Manager) {}
    ~TSearchList();
    TSearchList(const TSearchList &) = delete;
    TSearchList &operator=(const TSearchList &) = delete;

    // --- kind factory ---------------------------------------------------------------------------
    // A new criterion of the kind at Position (0-166); nullptr for any other position. The caller owns it.
    static std::unique_ptr<TSearch> CreateKind(int Position);
    static QString GetKindName(int Position);
    // Creates, appends and names the kind; nullptr for a position outside the table.
    TSearch *AddKind(int Position);
    // AddKind for every kind of that display name; the last one made, nullptr when none.
    TSearch *AddByName(const QString &Name);
    // Appends a criterion made elsewhere (a profile's), keeping its name.
    TSearch *Append(std::unique_ptr<TSearch> Criterion);
    // Removes and frees the criterion.
    void Remove(TSearch *Criterion);
    // Moves the criterion at From to the place To; nothing for an index outside the list.
    void Move(int From, int To);
    void Clear();

    int Count() const { return int(m_items.size()); }
    TSearch *GetItem(int Index) const { return m_items.at(std::size_t(Index)).get(); }
    int IndexOf(const TSearch *Criterion) const;
    TSearchManager *Manager() const { return m_manager; }

    // --- matching and stepping ------------------------------------------------------------------
    // False for no level, for a non-room with RoomTypesOnly, for a customer or above and for an
    // empty list; else every criterion's answer (negated with InvertedSearch) must be true.
    bool MatchesLevel(TLevel *Level) const;
    // The domain's filter: true for no object, a customer or above and a level with child levels;
    // else the criteria as in MatchesLevel, an empty list passing.
    bool FilterMatch(TObject *Object) const;
    bool First();
    bool Next();
    bool Previous();
    void SelectAllMatches();
    void ResetCursor() { m_cursor = 0; }
    int Cursor() const { return m_cursor; }

    TCustomSelectedList *LevelList() const { return m_levelList; }
    void SetLevelList(TCustomSelectedList *List) { m_levelList = List; }
    bool RoomTypesOnly = true;
    bool InvertedSearch = false;

    // --- the window's criterion selection --------------------------------------------------------
    TSearch *Current() const { return m_current; }
    // None makes the last selected criterion current while any is selected.
    void SetCurrent(TSearch *Criterion);
    TSearch *LastSelected() const;
    void DeselectAll();
    void SelectAllCriteria();
    int SelectedCount() const { return m_selectedCount; }

    // Told by the criteria.
    void SelectedChanged(bool Selected) { m_selectedCount += Selected ? 1 : -1; }
    void CriterionFreed(TSearch *Criterion);

private:
    // The criteria's run from its start to its end (BeginRun, EndRun).
    class TRunScope {
    public:
        explicit TRunScope(const TSearchList &List);
        ~TRunScope();
        TRunScope(const TRunScope &) = delete;
        TRunScope &operator=(const TRunScope &) = delete;

    private:
        const TSearchList &m_list;
    };

    bool criteriaHold(TLevel &Level) const;
    // From Cursor on, forwards (Step 1) or backwards (-1): selects and focuses the first match and
    // moves Cursor to it; false (Cursor kept) when there is none.
    bool find(int Step);
    // The class name without its first letter and the next index free for it.
    QString freeName(const TSearch &Criterion) const;

    TSearchManager *m_manager;
    std::vector<std::unique_ptr<TSearch>> m_items;
    TCustomSelectedList *m_levelList = nullptr;
    TSearch *m_current = nullptr;
    int m_selectedCount = 0;
    int m_cursor = 0;
};

class TSearchManager : public TObject, public IStreamedComponent {
public:
    static const TClassInfo &StaticClassInfo();
    const TClassInfo *ClassType() const override { return &StaticClassInfo(); }

    TSearchManager();
    ~TSearchManager() override;

    TSearchList &Criteria() { return m_criteria; }
    const TSearchList &Criteria() const { return m_criteria; }

    bool GetSelectAll() const { return m_selectAll; }
    void SetSelectAll(bool Value) { m_selectAll = Value; }
    bool GetRoomTypesOnly() const { return m_criteria.RoomTypesOnly; }
    void SetRoomTypesOnly(bool Value) { m_criteria.RoomTypesOnly = Value; }
    bool GetInvertedSearch() const { return m_criteria.InvertedSearch; }
    void SetInvertedSearch(bool Value) { m_criteria.InvertedSearch = Value; }

    // The 167 display names in position order.
    static void ListKinds(QStringList &Strings);
    // SelectAllMatches with SelectAll, else Next. ESearchError abandons the search: false, with the
    // message in Error (when given).
    bool RunSearch(QString *Error = nullptr);
    // The criteria's filter texts joined by "  /  " or by CR LF; empty for no criteria.
    void GetFilterAsTextSingleLine(QString &Text) const;
    void GetFilterAsTextMultiLine(QString &Text) const;
    // True when two candidates' customers have different basis sets; any failure answers false.
    bool HasMixedBasisSets() const;
    TCustomSelectedList *GetLevelList() const { return m_criteria.LevelList(); }
    void SetLevelList(TCustomSelectedList *List) { m_criteria.SetLevelList(List); }

    // The criteria are the manager's streamed children; a child read from a profile is made only
    // of a registered kind class.
    QString GetComponentName() const override { return QStringLiteral("SearchManager"); }
    int GetChildCount() const override { return m_criteria.Count(); }
    const TObject &GetChild(int Index) const override { return *m_criteria.GetItem(Index); }
    TObject *ReadChild(const TClassInfo &Class, const QString &Name) override;
    void ClearChildren() override { m_criteria.Clear(); }

private:
    void filterText(QString &Text, const QString &Separator) const;

    TSearchList m_criteria{this};
    bool m_selectAll = true;
};

// What the program makes: a manager with a candidate list of tree levels.
class TSearchLevel : public TSearchManager {
public:
    static const TClassInfo &StaticClassInfo();
    const TClassInfo *ClassType() const override { return &StaticClassInfo(); }

    explicit TSearchLevel(ISearchTree *Tree = nullptr);
    ~TSearchLevel() override;
    TLevelSelectedList &Candidates() { return m_candidates; }

private:
    TLevelSelectedList m_candidates;
};

// The classes a profile may name below its manager: the 167 kinds.
const std::vector<const TClassInfo *> &SearchProfileClasses();

} // namespace kv::search
