#pragma once
// The base of the quality-control windows: on the left a tree of customers with their sampling
// schemes, the schemes' plans and the plans' inspections; on the right the page of the object in
// focus. Three observers of the collector keep the tree in step with the stored schemes, plans
// and inspections. The derived windows add the tool bars, the pictures of the tree, the further
// pages, the device exchange and printing.
//
// Ownership: the window owns its pages, its observers and every tree node; a node carries a
// domain object as its data and never owns it; the customer list given to SetCustomers belongs to
// the caller.

#include "quality/windows/InspectionFilter.h"
#include "quality/windows/TreeNodes.h"

#include "app/shell/bases/FormBase.h"
#include "domain/vocabulary/StateEnums.h"
#include "persistence/libraries/LibraryEntryPoints.h"

#include <QIcon>
#include <QStringList>

#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv {
class TBaseObject;
class TCustomer;
class TInspection;
class TObject;
class TProblemDomain;
class TSamplingPlan;
class TSamplingScheme;
namespace shell {
class TObserver;
class TObserverList;
} // namespace shell
} // namespace kv

namespace kv::quality {

class TFraBase;
class TInspectionFilterActions;

class TFormMain : public TFormMainBase {
    Q_OBJECT
public:
    // Makes one page on the window's page sheet.
    using TPageMaker = std::function<TFraBase *(QWidget *Sheet)>;

    // Name is the form's key in the registry; Pages makes the pages in the order scheme, plan,
    // inspection, customer (each derived window passes its own).
    TFormMain(const QString &Name, QWidget *Owner, const std::vector<TPageMaker> &Pages);
    // The pages go first (each applies its pending changes), then the tree.
    ~TFormMain() override;

    // --- The tree -------------------------------------------------------------------------------
    // Keeps the list (not owned; nullptr: every customer of the database), fills the tree and
    // selects its first node.
    void SetCustomers(const TObjectPointers *Customers);
    // Fills the tree again from the kept list and selects the first node; ExpandAll opens every node.
    void RefreshTree(bool ExpandAll);
    // The object of the focused node; nullptr without one.
    TBaseObject *SelectedObject() const;
    // The customer at or above the focused node; nullptr without one.
    TCustomer *SelectedCustomer() const;
    QTreeWidgetItem *SelectedCustomerNode() const;
    // The node carrying the object; nullptr without one.
    QTreeWidgetItem *FindNode(const TBaseObject *Object) const;
    // The inspection's node, looked for only below its customer's node; nullptr without one.
    QTreeWidgetItem *FindInspectionNode(TInspection *Inspection) const;
    // Adds the object's node to the selection (nothing without a node).
    void SelectNodeOf(const TBaseObject *Object);
    void SelectFirstNodeOf(const TBaseObject *Object);
    // Deletes the object's node with everything below it (nothing without a node).
    void RemoveNode(const TBaseObject *Object);
    // Adds a node for a scheme that has none, under the customer in focus, with its plans.
    void InsertSchemeNode(TSamplingScheme *Scheme);
    // The picture number of an inspection node by its state, sync path and file.
    static int InspectionImageIndex(TInspection *Inspection);
    // The state picture of an inspection node by its active plan mode.
    static int PlanModeStateIndex(TInspection *Inspection);
    // Scheme or plan: its identifier, ", " and its name while "Show Index" is checked, else the name.
    QString NodeText(TBaseObject *Object) const;
    // Sorts the siblings of every level by TreeViewCompare.
    void SortTree();
    // Sibling order: < 0 when A goes before B (schemes and plans by identifier, equal plans by
    // their quality profiles' identifiers, inspections by planned date).
    static int TreeViewCompare(const QTreeWidgetItem *A, const QTreeWidgetItem *B);
    void ExpandAllNodes();
    // The customer shown by FillCustomerTree.
    TCustomer *Customer = nullptr;

    // --- Pages ----------------------------------------------------------------------------------
    // Shows the page of the focused object (the page shown before applies its changes first);
    // nullptr when no page edits that class.
    TFraBase *ShowSelectedPage();
    TFraBase *FrameForObject(const TBaseObject *Object) const;
    TFraBase *GetCurrentFrame() const { return m_currentFrame; }
    const std::vector<TFraBase *> &Frames() const { return m_frames; }
    // The current page holds unconfirmed edits.
    bool PageIsEditing() const;
    bool PageCanConfirm() const;
    // Presses the current page's OK when it holds edits; true when it did.
    bool ConfirmPage();

    // --- Filter ---------------------------------------------------------------------------------
    // Whether the inspection is shown (Filter's answer).
    virtual bool InspectionPassesFilter(TInspection *Inspection);
    // Whether a filter is set; a scheme or plan without a shown inspection is then left out.
    virtual bool FiltersInEffect() const;
    // The filters and settings; a change that affects the tree refreshes it with every node expanded.
    TInspectionFilter Filter;
    // The filter and settings actions with their menus.
    TInspectionFilterActions *FilterActions = nullptr;
    // The customers the tree shows: the kept list, else every customer of the database.
    std::vector<TCustomer *> CustomerList() const;
    // The list given to SetCustomers as it stands (nullptr when none was given).
    const TObjectPointers *GivenCustomers() const { return m_customers; }
    // The form base's values, then "DataViewCenter", "ShowID" and the filter's.
    void ReadFormSettings(TRegistry &Registry) override;
    void WriteFormSettings(TRegistry &Registry) override;
    // The send-to units of the inspections met while filling, each once.
    const QStringList &SendToUnits() const { return m_sendToUnits; }

    // --- Slots of the derived windows ------------------------------------------------------------
    // True when an inspection below the plan is shown. Without Parent the scheme's node is used.
    virtual bool AddPlanNode(TSamplingPlan *Plan, bool CheckExisting, QTreeWidgetItem *Parent);
    // The filter's answer; without Parent the plan's node is used.
    virtual bool AddInspectionNode(TInspection *Inspection, QTreeWidgetItem *Parent);
    // An inspection's node takes its name again, a scheme's node its properties mark.
    virtual void RefreshNode(TBaseObject *Object);
    virtual void ShowToolBarTitles(bool Value) = 0;
    // Gives the page the focused node.
    virtual void ShowPageFrame(TFraBase *Page);
    // Shows Customer alone with its schemes.
    virtual void FillCustomerTree();
    // The object's node is leaving the tree (with its branch, or by a refill).
    virtual void NodeForgotten(const TBaseObject * /*Object*/) {}
    // Shows the customers (nullptr: every customer of the database) with their schemes.
    virtual void FillTree(const TObjectPointers *Customers);

    // --- Handlers -------------------------------------------------------------------------------
    void TreeViewChange();
    void PageControlChange(int Index);
    // A page's name or identifier changed: the page's node shows it.
    void FrameNameChanged(TFraBase *Page, const QString &Name);
    void FrameIDChanged(TFraBase *Page, const QString &UserID);
    void CenterDataView();
    void ActionShowTitleExecute();
    void acShowIDExecute();
    void ActionCenterExecute();
    // The mark actions: enabled state and execute, over the selected inspections.
    void UpdateMarkActions();
    void acRemoveMarkingExportedResultExecute();
    void acRemoveMarkingPrintedResultsExecute();
    void acSetManualHiddenInspectionExecute();
    void acRemoveManualHiddenInspectionFlagExecute();
    void acSelectAllExpandedInspectionsExecute();
    // The inspections of the selected nodes, in selection order.
    std::vector<TInspection *> SelectedInspections() const;

    QWidget *PanelMain = nullptr;
    QWidget *paLeft = nullptr;
    QLabel *PanelHeader = nullptr;
    QTreeWidget *TreeView = nullptr;
    QSplitter *Splitter1 = nullptr;
    QScrollArea *ScrollBox = nullptr;
    QTabWidget *PageControl = nullptr;
    QWidget *TabSheetMain = nullptr;
    QWidget *PanelBottom = nullptr;
    QStatusBar *StatusBar = nullptr;
    QMenu *PopupMenuCoolBar = nullptr;
    QMenu *PopupMenuCenter = nullptr;

    QAction *ActionClose = nullptr, *ActionHelp = nullptr, *ActionAbout = nullptr;
    QAction *EditCut = nullptr, *EditCopy = nullptr, *EditPaste = nullptr, *EditDelete = nullptr, *EditSelectAll = nullptr;
    QAction *ActionShowTitle = nullptr, *acShowID = nullptr, *ActionCenter = nullptr;
    QAction *acRemoveMarkingExportedResult = nullptr, *acRemoveMarkingPrintedResults = nullptr,
            *acRemoveMarkingPrintedBeforeInspection = nullptr, *acSetManualHiddenInspection = nullptr,
            *acRemoveManualHiddenInspectionFlag = nullptr, *acSelectAllExpandedInspections = nullptr;
    QAction *pmShowTitle = nullptr;

    TProblemDomain *ProblemDomain = nullptr;
    shell::TObserverList *ObserverList1 = nullptr;
    shell::TObserver *obScheme = nullptr, *obPlan = nullptr, *obInspection = nullptr;

protected:
    // The node's picture and state picture by number (-1: none).
    void SetNodePictures(QTreeWidgetItem *Node, int Image, int StateImage) { setNodeImages(Node, Image, StateImage); }
    // The pictures of the tree by number (the derived window's image lists).
    void SetTreeImages(std::vector<QIcon> Images, std::vector<QIcon> StateImages);
    // Adds a scheme's node under Parent with its plans; true when something below it is shown.
    bool AddSchemeNode(TSamplingScheme *Scheme, bool CheckExisting, QTreeWidgetItem *Parent);
    // Adds a customer's root node with its schemes, expanded one level.
    QTreeWidgetItem *AddCustomerNode(TCustomer *Customer);
    // Empties the tree; the pages forget their nodes.
    void ClearTree();

    QMenu *createPopupMenu() override;
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void buildForm();
    void buildMenus();
    void buildObservers();
    void addFrame(TFraBase *Page);
    QTreeWidgetItem *newNode(QTreeWidgetItem *Parent, TBaseObject *Object, const QString &Text, bool Bold, int PointSize,
                             int Image, int StateImage);
    void setNodeImages(QTreeWidgetItem *Node, int Image, int StateImage);
    void setSchemeProperties(QTreeWidgetItem *Node, TSamplingScheme *Scheme);
    void forgetSubtree(QTreeWidgetItem *Node);
    void observerUpdate(TObject *Object, TUpdateType Kind);
    // The inspection marks may be changed: the write right of quality inspection.
    static bool mayWrite();
    template <typename Change> void changeSelectedInspections(Change &&Apply);

    const TObjectPointers *m_customers = nullptr;
    std::vector<TFraBase *> m_frames;
    TFraBase *m_currentFrame = nullptr;
    QStringList m_sendToUnits;
    // The node of each object in the tree: every node is entered when added and leaves with its
    // subtree, so a look-up never scans the tree.
    std::unordered_map<const TBaseObject *, QTreeWidgetItem *> m_nodes;
    std::vector<QIcon> m_images, m_stateImages;
    // The node pictures drawn from a picture and a state picture, by their numbers.
    std::map<std::pair<int, int>, QIcon> m_composedImages;
};

} // namespace kv::quality
