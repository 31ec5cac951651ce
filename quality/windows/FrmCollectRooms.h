#pragma once
// The room collection of a sampling scheme: on the left the filter pages (TFraPages), each showing
// the customer's data from one angle, on the right the rooms chosen so far with their containers.
// The user adds or subtracts every room matching the selection of a page; the scheme decides which
// levels may be added at all. On OK the caller writes the chosen rooms back (StoreSelection).
//
// Ownership: scheme, customer, room list and levels belong to the caller; the dialog owns its
// controls and the filter operation running on a page.

#include <QDialog>
#include <QHash>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QStatusBar;
class QTabWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv {
class TCustomer;
class TLevel;
class TSamplingScheme;
class TWorkPlan;
class TSchemeLevelList;
} // namespace kv

namespace kv::quality {

class TTreeOperation;

class TFraPages : public QWidget {
    Q_OBJECT
public:
    static constexpr int PageCount = 12;
    explicit TFraPages(QWidget *Parent = nullptr);
    ~TFraPages() override;

    void SetCustomer(TCustomer *Customer) { m_customer = Customer; }
    TCustomer *Customer() const { return m_customer; }
    void SetScheme(TSamplingScheme *Scheme) { m_scheme = Scheme; }
    // The scheme takes the level (false without a scheme).
    bool SchemeAccepts(TLevel *Level) const;

    // Adds the level's node with its missing containers; nullptr when refused or present already.
    QTreeWidgetItem *AddRoomNode(TLevel *Level, QTreeWidget *Rooms);
    // Deletes the level's node with its subtree; false when it had none.
    bool RemoveRoomNode(TLevel *Level, QTreeWidget *Rooms);
    // Deletes Node with its subtree from Rooms, forgetting the nodes' levels.
    void DeleteRoomNode(QTreeWidgetItem *Node);
    void AddFilterSelection(QTreeWidget *Rooms);
    void SubtractFilterSelection(QTreeWidget *Rooms);
    void AddAll(QTreeWidget *Rooms);
    void SelectAllInFilter();
    // Unmarks in tvBuildings the levels of Node and of its descendants.
    void UnmarkSubtree(QTreeWidgetItem *Node);
    void StopOperation();
    void pcSelectChange();
    void Timer1Timer();
    // The tree the current page shows (tvBuildings on page 0).
    QTreeWidget *VisibleTree() const;
    bool Filling() const;

    QTabWidget *pcSelect = nullptr;
    QTreeWidget *tvBuildings = nullptr, *TreeSelected = nullptr;
    QTimer *Timer1 = nullptr;
    QWidget *pnInfo = nullptr;

private:
    enum class TApply { Add, Subtract };
    void applyFilter(QTreeWidget *Rooms, TApply How);
    void apply(TLevel *Level, QTreeWidget *Rooms, TApply How);
    // Applies the level of every entry of the plan's work list, in list order.
    void applyWorkList(TWorkPlan *Plan, QTreeWidget *Rooms, TApply How);
    // Depth first below Level, each level before its children; rooms are not descended into when
    // StopAtRooms.
    void walk(TLevel *Level, const std::function<void(TLevel *)> &Visit, bool StopAtRooms = false);
    void markLevel(const TLevel *Level, bool Marked);
    QTreeWidgetItem *buildingNode(const TLevel *Level);
    void serveEvents();

    TCustomer *m_customer = nullptr;
    TSamplingScheme *m_scheme = nullptr;
    std::unique_ptr<TTreeOperation> m_operation;
    QWidget *m_pageHost = nullptr;
    // Level -> node of the selected-rooms tree, and of the buildings tree (built after each fill).
    QHash<const TLevel *, QTreeWidgetItem *> m_roomNodes, m_buildingNodes;
    bool m_buildingMapStale = true;
    qint64 m_lastServed = 0;
};

class TFormRoomCollection : public QDialog {
    Q_OBJECT
public:
    TFormRoomCollection(QWidget *Owner, TSamplingScheme *Scheme);
    ~TFormRoomCollection() override;

    void SetCustomer(TCustomer *Customer);
    void SetRoomList(TSchemeLevelList *List) { m_roomList = List; }
    // Rewrites List from the chosen rooms in display order, each keeping its LoadAll (false when added here).
    void StoreSelection(TSchemeLevelList *List);

    void FormActivate();
    void ActionAddRoomExecute();
    void ActionSubtractRelatedRoomsExecute();
    void ActionAddAllExecute();
    void ActionDeleteExecute();
    void ActionSelectAllExecute();
    void UpdateCounts();

    TFraPages *FraPages1 = nullptr;
    QTreeWidget *trSelRooms = nullptr;
    QLabel *pnSelectedRoomsHeader = nullptr;
    QStatusBar *stCollect = nullptr;
    QLabel *stHint = nullptr, *stCustomer = nullptr, *stCount = nullptr;
    QWidget *pnInfo = nullptr;
    QAction *ActionAddRoom = nullptr, *ActionSubtractRelatedRooms = nullptr, *ActionAddAll = nullptr,
            *ActionDelete = nullptr, *ActionSelectAll = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;
    void done(int Result) override;

private:
    void runChange(const std::function<void()> &Work);
    void resortAndExpand(bool WasEmpty);

    TSamplingScheme *m_scheme;
    TSchemeLevelList *m_roomList = nullptr;
    bool m_firstActivation = true;
};

} // namespace kv::quality
