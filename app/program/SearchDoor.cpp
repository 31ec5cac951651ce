/*
 * Connects the level search to the main window: an adapter answers the search window's questions
 * about the level tree by level OID, and the door creates, shows, steps and frees that window. The
 * adapter looks the node up again on each call, so it keeps no node pointer across a rebuild of
 * the tree. CreateSearchWindow has to succeed first; until then showing and stepping do nothing,
 * every object matches and a filter text stays as it was passed in. The window works on a bare
 * pointer to the adapter, so the window has to go first.
 */
#include "app/program/SearchDoor.h"

#include "app/search/FrmSearch.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/mainwindow/MainForm.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"

#include <QItemSelectionModel>
#include <QTreeView>

namespace kv {

namespace {

class TMainTreeForSearch : public search::ISearchWindowTree {
public:
    using TNode = TMainForm::TNode;
    explicit TMainTreeForSearch(TMainForm &Form) : m_form(Form) {}

    TLevel *NodeLevel(std::int32_t OID) const override
    {
        const TNode *n = node(OID);
        return n ? n->Data.Level : nullptr;
    }
    bool NodeSelected(std::int32_t OID) const override
    {
        const TNode *n = node(OID);
        return n && m_form.MainTree()->selectionModel()->isSelected(index(n));
    }
    void SetNodeSelected(std::int32_t OID, bool Selected) override
    {
        // Select and Deselect touch this node's row alone and leave the rest of the selection
        // standing; an OID without a node is ignored.
        if (const TNode *n = node(OID))
            m_form.MainTree()->selectionModel()->select(
                index(n), (Selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) | QItemSelectionModel::Rows);
    }
    void FocusNode(std::int32_t OID) override
    {
        const TNode *n = node(OID);
        if (!n)
            return;
        QTreeView *tree = m_form.MainTree();
        tree->scrollTo(index(n));
        // NoUpdate moves the current index without changing the selection, so focusing a node does
        // not undo what SetNodeSelected chose.
        tree->selectionModel()->setCurrentIndex(index(n), QItemSelectionModel::NoUpdate);
    }
    std::vector<std::int32_t> ExpandNode(std::int32_t OID) override
    {
        TNode *n = node(OID);
        if (!n)
            return {};
        // Expanding loads the tier below the children, as the user's expansion does.
        if (!n->Data.ChildrenLoaded && n->Parent)
            m_form.LoadNodeChildren(n->Parent);
        // When MainTreeExpanding answers false the view stays closed, yet the children are still
        // returned.
        if (m_form.MainTreeExpanding(n))
            m_form.MainTree()->expand(index(n));
        std::vector<std::int32_t> children;
        children.reserve(n->Children.size());
        for (const auto &child : n->Children)
            children.push_back(child->Data.OID);
        return children;
    }
    std::vector<std::int32_t> SelectedNodes() const override
    {
        std::vector<std::int32_t> oids;
        // selectedRows gives one index per row, so a node is not listed once for each column.
        for (const QModelIndex &i : m_form.MainTree()->selectionModel()->selectedRows())
            if (const TNode *n = TLevelTreeModel::NodeOf(i))
                oids.push_back(n->Data.OID);
        return oids;
    }
    void FocusTree() override { m_form.MainTree()->setFocus(); }
    void RaiseSelectionChanged() override { m_form.MainTreeSelectionChanged(); }

private:
    QModelIndex index(const TNode *Node) const { return m_form.TreeModel()->IndexOf(Node); }
    // The node of the level; a level whose node went with a rebuild of the tree gets its node
    // again by loading the path down to it.
    TNode *node(std::int32_t OID) const
    {
        TLevelTreeModel &model = *m_form.TreeModel();
        // OID 0 stands for the root, which is answered without a search.
        if (OID == 0)
            return model.Root();
        if (TNode *n = model.FindByOID(OID))
            return n;
        TLevelList *top = m_form.PD().GetLevelList();
        TLevel *level = top ? top->GetLevel(OID) : nullptr;
        std::vector<TLevel *> path;
        for (TLevel *l = level; l; l = l->GetParentLevel())
            path.push_back(l);
        // The path was gathered from the level upwards, so it is walked backwards: for room 7 in
        // floor 5 in building 3 it holds 7, 5, 3 and is visited 3, 5, 7. Each load lets the next
        // node be found; an ancestor without a node ends the walk with nullptr.
        for (auto it = path.rbegin(); it != path.rend(); ++it) {
            TNode *n = model.FindByOID((*it)->GetOID());
            if (!n)
                return nullptr;
            if (!n->Data.ChildrenLoaded && n->Parent)
                m_form.LoadNodeChildren(n->Parent);
        }
        return model.FindByOID(OID);
    }

    TMainForm &m_form;
};

} // namespace

std::unique_ptr<search::ISearchWindowTree> MakeMainTreeForSearch(TMainForm &Form) { return std::make_unique<TMainTreeForSearch>(Form); }

// Defined here because the unique_ptr member needs the complete ISearchWindowTree, which the
// header only declares.
TProgramSearchDoor::TProgramSearchDoor() = default;

TFormSearchCriterias *TProgramSearchDoor::SearchWindow() const { return static_cast<TFormSearchCriterias *>(m_window.data()); }

TProgramSearchDoor::~TProgramSearchDoor() { FreeSearchWindow(); }

bool TProgramSearchDoor::SearchWindowExists() { return !m_window.isNull(); }

bool TProgramSearchDoor::SearchRunning() { return m_window && SearchWindow()->Searching(); }

void TProgramSearchDoor::CreateSearchWindow(QWidget *Owner)
{
    auto *form = dynamic_cast<TMainForm *>(Owner);
    // A second call keeps the window that is already open.
    if (m_window || !form)
        return;
    m_tree = MakeMainTreeForSearch(*form);
    m_window = new TFormSearchCriterias(m_tree.get(), form->PD().GetCollector(), form);
}

void TProgramSearchDoor::ShowSearchWindow()
{
    TFormSearchCriterias *window = SearchWindow();
    if (!window)
        return;
    window->show();
    window->raise();
    window->RefreshSearchScope();
}

void TProgramSearchDoor::SearchStep(int Step)
{
    TFormSearchCriterias *window = SearchWindow();
    if (!window)
        return;
    // Step 0 starts the search itself; another value is passed on to FindStep.
    if (Step == 0)
        window->acSearchExecute();
    else
        window->FindStep(Step);
}

bool TProgramSearchDoor::SearchMatches(TObject *Object) { return !m_window || SearchWindow()->Session().SearchMatches(Object); }

void TProgramSearchDoor::SearchFilterText(QString &Text, bool MultiLine)
{
    if (m_window)
        SearchWindow()->Session().SearchFilterText(Text, MultiLine);
}

void TProgramSearchDoor::FreeSearchWindow()
{
    // Deleting clears the QPointer, so a repeated call, or one after the main window freed its
    // child, deletes nothing.
    delete m_window.data();
    m_tree.reset();
}

} // namespace kv
