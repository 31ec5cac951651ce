#pragma once
// Fill patterns by attribute. A pattern operation is the strategy of one pattern kind: which
// patterns a level shows, which patterns a customer has for the legend, and how the value a
// pattern stands for is written back into a level when the user assigns it by clicking rooms. The
// legend rows (TSelectedList, TGridLevelList) keep the patterns met and the levels that show them.
//
// OWNERSHIP: an operation owns its options menu; its result Grids refers to patterns it does not own; the specific lists belong to the caller. Patterns belong to the pattern lists and their
// mappers; a pattern made while a store bracket stands belongs to its mapper's new objects until
// the bracket's end stores it into the system list. A TSelectedList owns its rows; rows refer to
// their pattern and levels without owning them.

#include "domain/core/BaseLists.h"
#include "domain/timestandards/Grids.h"
#include "domain/vocabulary/DomainEnums.h"
#include "domain/vocabulary/ParameterTypes.h"
#include "platform/rtl/HashMap.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMenu;
class QStandardItem;
class QStandardItemModel;
class QTreeView;

namespace kv {

class TCustomer;
class TGridObject;
class TLevel;
class TProblemDomain;
class TSelectedList;

// The entries of a specific selection (work plans, departments, persons ...), compared by identity.
using TSpecificList = std::vector<TBaseObject *>;
// The patterns to paint for one level, in order (not owned). A plain vector, not a pattern list: a
// list would touch its entries when cleared or freed, and a pattern freed with its mapper while
// still listed would be touched then.
using TGridRefs = std::vector<TGrid *>;
// Called after the options changed through an options menu.
using TOptionsChanged = std::function<void()>;

class TPatternOperation {
public:
    // Specific kinds and sub kinds 1.
    explicit TPatternOperation(TProblemDomain *ADomain);
    // Stores what a store bracket left unstored.
    virtual ~TPatternOperation();
    TPatternOperation(const TPatternOperation &) = delete;
    TPatternOperation &operator=(const TPatternOperation &) = delete;

    // --- Virtual slots ---------------------------------------------------------------------------
    // The level's own stored pattern, else the first pattern of Kind with that key in the
    // customer's list, then the system list, stored or not; else, for a non-empty key, a new system
    // pattern. nullptr for an empty key with nothing found.
    virtual TGrid *FindOrAddGrid(TGridType Kind, const QString &Key);
    // The form above, then the text set on a pattern found or made.
    virtual TGrid *FindOrAddGrid(TGridType Kind, const QString &Key, const QString &Text);
    // As the first form with the sub type compared too, stored patterns and the ones this
    // operation made and has not stored yet; the text is set on the result.
    virtual TGrid *FindOrAddGrid(TGridType Kind, const QString &Key, std::int32_t SubType, const QString &Text);
    // Adds (AddGrid) the patterns CurrentObject belongs to.
    virtual void CollectLevelGrids() = 0;
    // The values of the legend of all values; nullptr when the kind or the customer has none.
    virtual TBaseList *GetValueList(TCustomer *Customer);
    // The level passes both specific selections (see HasFilterFor for the kinds).
    virtual bool LevelMatchesFilter(TLevel *Level, bool BasisOnly, std::uint8_t TrimRound);
    // The pattern of a value for CurrentObject's customer; nullptr without customer, identity or key.
    virtual TGrid *GridOfValue(TGridObject *Value);
    virtual TGrid *GridOfValueFor(TGridObject *Value, TCustomer *Customer);
    // Rebuilds Legend with a row per value of the customer (nothing while it is updating).
    virtual void FillLegend(TCustomer *Customer, TSelectedList &Legend);
    // Writes the value Grid stands for into Level; nullptr removes it. Nothing here.
    virtual void AssignToLevel(TLevel *Level, TGrid *Grid);
    virtual bool CanAssignByClick() const { return true; }
    // An assignment changes calculated times or costs.
    virtual bool NeedsRecalc() const { return false; }
    virtual bool HasOptions() const { return false; }
    virtual void GetHeaderText(bool Bracketed, QString &Text);
    virtual void GetSubHeaderText(QString &Text);
    // Stores Callback as OnOptionsChanged; a kind with options shows them when ShowDialog is set.
    virtual void SelectOptions(TBaseObject *Owner, bool ShowDialog, TOptionsChanged &Callback);

    // --- Plain operations ------------------------------------------------------------------------
    // The patterns to paint for Level, in the order added; the list is the operation's and valid
    // until the next call.
    const TGridRefs &GetGridsOfObject(TLevel *Level);
    // Appends Grid to Grids (not owned); nullptr is ignored.
    void AddGrid(TGrid *Grid);
    // AddGrid(GridOfValue(v)) for every object of List in order; nothing for nullptr.
    void AddGridsOfValues(const std::vector<TGridObject *> &Values);
    // The pattern kind of the operation's class; gtNone for a class without one.
    TGridType GetOperationGridType() const { return operationKind(); }
    // Kind is a specific kind and its list holds an entry.
    bool HasFilterFor(TSpecificListType Kind) const;
    void ReleasePopupMenu();

    // --- Store bracket ---------------------------------------------------------------------------
    // While a bracket stands (the grid manager opens one around a paint and a legend fill), new
    // patterns stay in memory and look-ups go through an index of the pattern lists; the
    // outermost end stores the new patterns in one transaction and drops the index. Outside a
    // bracket a new pattern is stored at once and each look-up reads the list.
    void BeginStoreBracket();
    void EndStoreBracket();
    // The patterns made and not stored yet, in the order made.
    const std::vector<TGrid *> &UnstoredGrids() const { return m_unstored; }

    // --- State (the grid manager copies its settings in before each use) -------------------------
    TProblemDomain *Domain = nullptr;
    TGridRefs Grids;
    TSpecificList *SpecificList1 = nullptr;
    TSpecificList *SpecificList2 = nullptr;
    TPeriodType PeriodType = TPeriodType::ptNone;
    std::unique_ptr<QMenu> OptionsMenu;
    TOptionsChanged OnOptionsChanged;
    bool ShowInactive = false;
    bool ShowUnassignedPattern = false;
    TSpecificListType SpecificType1 = TSpecificListType::sltWorkPlan;
    std::uint8_t SpecificSubType1 = 1;
    TSpecificListType SpecificType2 = TSpecificListType::sltWorkPlan;
    std::uint8_t SpecificSubType2 = 1;
    bool ShowGridBeforeInactivity = false;
    // The level being looked at (not owned); cleared by FillLegend.
    TLevel *CurrentObject = nullptr;

protected:
    virtual TGridType operationKind() const { return TGridType::gtNone; }
    // The customer of CurrentObject; nullptr when none.
    TCustomer *currentCustomer() const;
    // CurrentObject's own pattern when it has one with an identity (OID 0 or more).
    TGrid *ownGrid() const;
    // The system pattern list; nullptr when the domain has none.
    TGridList *systemList() const;
    // The first pattern of Kind with Key in List: Stored compares the sub type and skips
    // placeholders, as the list's own FindGrid forms do.
    TGrid *findIn(TGridList *List, TGridType Kind, const QString &Key, std::int32_t SubType, bool Stored);
    // The first stored pattern of Kind and SubType in List, whatever its key.
    TGrid *findKindIn(TGridList *List, TGridType Kind, std::int32_t SubType);
    // A new system pattern, the look of the unassigned one; unstored while a bracket stands.
    TGrid *addSystemGrid(TGridType Kind, const QString &Key, std::int32_t SubType, const QString &Text);
    // A row for every pattern of Kind in the customer's list, then in the system list; with
    // SubType only the patterns of that sub type.
    void addRowsOfKind(TCustomer *Customer, TGridType Kind, TSelectedList &Legend, std::optional<std::int32_t> SubType = {});
    // The pattern of a value whose kind has sub types (work plans by period, departments by kind):
    // CurrentObject's own, else the stored pattern of Kind, the value's key and SubType in the
    // customer's list, then the system list; else a system pattern of sub type 0, which is adopted
    // (given SubType); else, for a non-empty key, a new system pattern. The result is linked to
    // the value; nullptr without value or customer.
    TGrid *subTypedGrid(TGridObject *Value, TCustomer *Customer, TGridType Kind, std::int32_t SubType);
    // Rebuilds Legend through Fill: nothing while it is updating; CurrentObject cleared, the legend
    // cleared inside its update (which sorts it on every way out).
    void rebuildLegend(TSelectedList &Legend, const std::function<void()> &Fill);
    // Rows of the kind's patterns (customer's list, then system list), then one per key: the first
    // pattern of the kind with the key, else a new system pattern with the key's text.
    void fillKeyedLegend(TCustomer *Customer, TGridType Kind, const std::vector<std::pair<QString, QString>> &KeysAndTexts,
                         TSelectedList &Legend);
    // The two-state kinds: the pattern of state On (sub type 1, OnKey) or off (sub type 0, OffKey),
    // and the legend of both, off first (the system's stored pattern of that sub type, else a new one).
    void collectTwoState(TGridType Kind, bool On, const QString &OffKey, const QString &OnKey);
    void fillTwoStateLegend(TGridType Kind, const QString &OffKey, const QString &OnKey, TSelectedList &Legend);

private:
    struct TKey {
        const TGridList *List;
        int Form; // 0 kind and key, 1 kind, key and sub type (stored), 2 kind and sub type (stored)
        int Kind;
        std::int32_t SubType;
        QString Key;
        bool operator==(const TKey &Other) const = default;
    };
    struct TKeyHash {
        static std::size_t Hash(const TKey &Key) noexcept;
        static bool Same(const TKey &A, const TKey &B) { return A == B; }
    };
    // The indexed answer inside the bracket (List indexed on first use).
    TGrid *lookUp(TGridList *List, const TKey &Key);
    // The index of List inside the bracket (made on first use).
    void indexList(TGridList *List);
    void indexGrid(const TGridList *List, TGrid *Grid);
    void storeUnstored();

    int m_bracket = 0;
    std::vector<TGrid *> m_unstored;      // made in a bracket, stored at its end
    std::vector<const TGridList *> m_indexed;
    THashMap<TKey, TGrid *, TKeyHash> m_index; // first match of each form, lists and unstored
};

// One legend row: a pattern and the levels that show it (neither owned).
class TGridLevelList {
public:
    TGrid *Grid = nullptr;
    QStandardItem *ListItem = nullptr; // the view's item; nullptr while not shown
    std::vector<TLevel *> Levels;

    bool Holds(const TLevel *Level) const;
    // Stores Grid; a different pattern clears the cached pattern of every level of the row.
    static void SetRowGrid(TGridLevelList &Row, TGrid *Grid);
    static double SumAreaNetto(const TGridLevelList &Row);
};

class TSelectedList {
public:
    // View may be nullptr: every operation that touches the view then does nothing to it.
    explicit TSelectedList(QTreeView *View = nullptr);
    ~TSelectedList();
    TSelectedList(const TSelectedList &) = delete;
    TSelectedList &operator=(const TSelectedList &) = delete;

    int Count() const { return int(m_rows.size()); }
    TGridLevelList *Row(int Index) const { return m_rows.at(std::size_t(Index)).get(); }
    // The first row of Grid (identity); nullptr when none.
    TGridLevelList *FindRow(const TGrid *Grid) const;
    // FindRow, else a new row appended.
    TGridLevelList *FindOrAddRow(TGrid *Grid);
    // TGridLevelList::SetRowGrid on a row of this legend, keeping the rows' index by pattern.
    void SetRowGrid(TGridLevelList &Row, TGrid *Grid);
    // Shows the row as a new item of the view (caption, text and state image).
    void AddRow(TGridLevelList &Row);
    void AddAllRows();
    // Empties the view's items and state images and frees every row.
    void Clear();
    // Stores LegendUpdating; ending it sorts the view.
    void SetUpdating(bool Value);
    // Stores UsedOnly; turning it off outside an update shows every row.
    void SetUsedOnly(bool Value);
    // The row of the selected item; nullptr without view or selection.
    TGridLevelList *GetSelectedRow() const;
    void SelectRow(const TGridLevelList *Row);
    // Takes Level out of the first row that holds it.
    void RemoveLevel(const TLevel *Level);
    // Selects the row that holds Level; the view is refreshed when none does.
    void SelectLevelRow(const TLevel *Level);
    // The state image of the row: appended for a row not shown yet (its index returned), replaced
    // for a shown row (-1); -1 without view.
    int UpdateStateImage(TGridLevelList &Row);
    // A 16 x 16 picture of Bitmap: four copies of an 8-pixel one, or one 16-pixel copy, framed black.
    static QImage MakeStateImage(const QImage &Bitmap);
    // The state images, one per row made visible, in the order made.
    const std::vector<QImage> &StateImages() const { return m_stateImages; }
    // The row an item shows; nullptr for nullptr or a foreign item.
    static TGridLevelList *RowOf(const QStandardItem *Item);
    // Binds the view (nullptr: none) and gives it the legend's model; the old view loses it.
    void SetListView(QTreeView *View);
    // The view is being destroyed: forgotten without being touched.
    void ForgetListView() { m_view = nullptr; }
    QTreeView *ListView() const { return m_view; }
    // The items the view shows (two columns: key, text), owned by the legend.
    QStandardItemModel &Model() const { return *m_model; }

    bool LegendUpdating = false;
    bool LegendCollecting = true;
    bool UsedOnly = true;

private:
    int indexOfRow(const TGridLevelList *Row) const;
    QTreeView *m_view = nullptr; // not owned; the owner clears it before freeing the list
    std::unique_ptr<QStandardItemModel> m_model;
    std::vector<std::unique_ptr<TGridLevelList>> m_rows;
    // The first row of each pattern: a legend is asked for a row once per level it shows.
    THashMap<const TGrid *, TGridLevelList *> m_rowOfGrid;
    std::vector<QImage> m_stateImages;
};

// The operation of a pattern kind of this program; nullptr for the kinds without one yet.
std::unique_ptr<TPatternOperation> MakePatternOperation(TGridType Kind, TProblemDomain *Domain);

} // namespace kv
