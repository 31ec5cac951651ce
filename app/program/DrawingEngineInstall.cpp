#include "app/program/DrawingEngineInstall.h"

#include "app/cad/engine/CADUndo.h"
#include "app/cad/engine/DMCAD.h"
#include "app/cad/engine/DrawingEngineDoor.h"
#include "app/cad/engine/DrawingHost.h"
#include "app/cad/engine/DrawingPage.h"
#include "app/cad/patterns/GridManagers.h"
#include "app/shell/mainwindow/LevelTreeModel.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/mainwindow/MainForm.h"
#include "domain/levels/Levels.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QLayout>
#include <QTabWidget>
#include <QTreeView>

namespace kv {

namespace {

// The engine's view of the main window and, through its door, of the drawing-tool window. The
// drawing-mode button does not exist yet: it is up.
class TMainFormDrawingHost : public IDrawingHost {
public:
    TMainFormDrawingHost(TMainForm &Form, TCAD_Page &Page) : m_form(Form), m_page(Page) {}

    bool DrawingPageShown() const override { return m_form.IsDrawingActive(); }
    QSize MainWindowSize() const override { return m_form.size(); }
    QSize ViewportSize() const override { return m_page.Viewport()->size(); }
    std::vector<QModelIndex> SelectedNodes() const override
    {
        const QModelIndexList rows = m_form.MainTree()->selectionModel()->selectedRows();
        return {rows.begin(), rows.end()};
    }
    QModelIndex FocusedNode() const override { return m_form.MainTree()->currentIndex(); }
    bool IsExpanded(const QModelIndex &Node) const override { return m_form.MainTree()->isExpanded(Node); }
    TLevel *LevelOf(const QModelIndex &Node) const override
    {
        const TLevelTreeModel::TNode *node = Node.isValid() ? TLevelTreeModel::NodeOf(Node) : nullptr;
        return node ? node->Data.Level : nullptr;
    }
    int ShownDrawingPeriod() const override { return m_form.GetShownDrawingPeriod(); }
    bool ActionChecked(const QString &Name) const override
    {
        const QAction *action = m_form.MenuAction(Name);
        return action && action->isChecked();
    }
    void CheckAction(const QString &Name) override
    {
        // Called while the page is painted: the check shows with the next repaint, none starts now.
        if (QAction *action = m_form.MenuAction(Name); action && action->isCheckable())
            action->setChecked(true);
    }
    bool DrawingModeDown() const override { return false; }
    bool SectionsPageShown() const override { return m_form.Doors().DrawingTools->SectionsPageShown(); }
    void ShowStatus(const TCAD_StatusTexts &Texts) override
    {
        // Leaving the Drawing page while the program shuts down must not wipe "Shutting Down...".
        if (m_form.GetShuttingDown())
            return;
        m_form.SetStatusPanelText(4, Texts.Panel4);
        m_form.ShowDrawingInfo(Texts.CoordX, Texts.CoordY, Texts.Width, Texts.Height, Texts.AtoB, Texts.M2);
        m_form.ToggleDrawingInfoStyle(Texts.SecondStyle);
    }
    QModelIndex FindTreeNode(TLevel *Level) const override
    {
        const TLevelTreeModel::TNode *node = m_form.FindTreeNode(Level);
        return node ? m_form.TreeModel()->IndexOf(node) : QModelIndex();
    }
    void SelectNodeAlone(const QModelIndex &Node) override
    {
        m_form.MainTree()->selectionModel()->setCurrentIndex(Node, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    void AddNodeToSelection(const QModelIndex &Node) override
    {
        m_form.MainTree()->selectionModel()->select(Node, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        m_form.MainTree()->scrollTo(Node);
    }
    void RemoveNodeFromSelection(const QModelIndex &Node) override
    {
        m_form.MainTree()->selectionModel()->select(Node, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        m_form.MainTree()->scrollTo(Node);
    }
    TCustomer *CurrentCustomer() const override { return m_form.GetCurrentCustomer(); }
    TGridManager *GridManager() const override
    {
        IDrawingTools *tools = m_form.Doors().DrawingTools.get();
        return tools ? tools->GridManager() : nullptr;
    }
    bool GridAssignModeActive() const override
    {
        TGridManager *manager = GridManager();
        return manager && manager->IsAssignModeActive();
    }
    // The tool panel's next-object command is not there yet: the node below the current one.
    void SelectNextObject() override
    {
        QTreeView *tree = m_form.MainTree();
        const QModelIndex next = tree->indexBelow(tree->currentIndex());
        if (next.isValid())
            SelectNodeAlone(next);
    }
    TDefaultRoomTexts *SelectedRoomTextLayout() const override { return m_form.GetSelectedRoomTextLayout(); }
    void FocusMainTree() override
    {
        QTreeView *tree = m_form.MainTree();
        if (tree->isVisible() && tree->isEnabled())
            tree->setFocus();
    }
    bool AskLevelGraphicsScale(double Metres) override { return m_form.AskLevelGraphicsScale(Metres); }
    bool SymbolPlacementActive() const override { return m_form.Doors().DrawingTools->SymbolPlacementActive(); }
    bool ChosenSymbol(TCAD_SymbolChoice &Choice) const override { return m_form.Doors().DrawingTools->ChosenSymbol(Choice); }
    void SelectSection(TSection *Section) override { m_form.Doors().DrawingTools->SelectSection(Section); }
    void UpdateGridInfo() override { m_form.Doors().DrawingTools->UpdateGridInfo(); }
    void ConfirmCommands() override { m_form.PD().ConfirmCommands(); }
    void RefreshLevelProperties(bool Refresh) override { m_form.Doors().PropertyPages->RefreshLevelProperties(Refresh); }
    void RecalculateLevel(TLevel *Level) override
    {
        if (Level)
            m_form.RecalculateLevel(*Level);
    }

private:
    TMainForm &m_form;
    TCAD_Page &m_page;
};

// The drawing's undo steps go to the main window's problem domain; the window owns the port.
class TMainFormUndoPort : public QObject, public ICADUndoPort {
public:
    explicit TMainFormUndoPort(TMainForm &Form) : QObject(&Form), m_form(Form) { CAD_SetUndoPort(this); }
    ~TMainFormUndoPort() override
    {
        if (CAD_UndoPort() == this)
            CAD_SetUndoPort(nullptr);
    }
    void PushEditCommand(const std::vector<TObject *> &Objects) override { m_form.PD().PushEditCommand(Objects, false); }

private:
    TMainForm &m_form;
};

} // namespace

void InstallDrawingEngine(TMainForm &Form)
{
    QWidget *tab = Form.Page(QStringLiteral("TabSheet_CAD"));
    tab->layout()->setContentsMargins(0, 0, 0, 0);
    // Into its place below the information strip, where the drawing tools dock beside it.
    QWidget *host = tab->findChild<QWidget *>(QStringLiteral("pnCADHost"));
    QWidget *home = host && host->layout() ? host : tab;
    auto *page = new TCAD_Page(home);
    home->layout()->addWidget(page);
    // The OK/Cancel panel of edit mode stays above the drawing.
    if (QWidget *buttons = tab->findChild<QWidget *>(QStringLiteral("pnCADButtons")))
        buttons->raise();
    Form.Doors().Drawing = std::make_unique<TDrawingEngineDoor>(std::make_unique<TMainFormDrawingHost>(Form, *page));
    new TMainFormUndoPort(Form);
    // The window's own start called the empty door; the engine starts now that it is in place.
    Form.Doors().Drawing->Initialize();
}

std::unique_ptr<QObject> MakeDrawingModule() { return std::make_unique<TDM_CAD>(); }

} // namespace kv
