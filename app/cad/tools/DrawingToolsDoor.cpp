/*
 * Connects the drawing tools with the main window, the grid manager and the drawing engine, and
 * runs the modal dialogs for options, scaling, external drawings and level graphics. The
 * constructor does all the wiring through callbacks, so most of them run only later, when a page
 * is made or the user acts. Repaints wanted by the tools and the symbol layer dialog go through
 * one private method, while the external drawing and level graphics dialogs use the callback their
 * caller passes. A dialog that returns values writes them to the caller only after it was
 * accepted.
 */
#include "app/cad/tools/DrawingToolsDoor.h"

#include "app/cad/engine/CADRepaint.h"
#include "app/cad/engine/CADSections.h"
#include "app/cad/engine/CADStates.h"
#include "app/cad/engine/CADViewport.h"
#include "app/cad/engine/DrawingHost.h"
#include "app/cad/engine/EngineState.h"
#include "app/cad/tools/DrawingViewActions.h"
#include "app/cad/tools/FraDrawingTools.h"
#include "app/cad/tools/FraSectionList.h"
#include "app/cad/tools/FrmCADOptions.h"
#include "app/cad/tools/FrmExternalDrawing.h"
#include "app/cad/tools/FrmLevelGraphics.h"
#include "app/cad/tools/FrmScaleDrawing.h"
#include "app/cad/tools/FrmVisibleSymbolLayers.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/mainwindow/MainForm.h"
#include "domain/drawings/LevelGraphics.h"
#include "domain/levels/Levels.h"
#include "persistence/collector/Collector.h"
#include "persistence/collector/ICollector.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Translate.h"

#include <QAction>
#include <QMainWindow>
#include <QPointer>

namespace kv {

// Without a Host, or when it has no child of the name looked up, the bar is null and no tool
// window can be made; the grid manager and the handlers are bound all the same.
TDrawingToolsDoor::TDrawingToolsDoor(TProblemDomain *Domain, QMainWindow *Host, std::function<void()> Repaint)
    : m_repaint(std::move(Repaint))
{
    m_gridManager.SetProblemDomain(Domain);
    // The main window keeps the bar where the user docked the tools.
    m_tools.SetControlBar(Host ? Host->findChild<QWidget *>(QStringLiteral("cbDrawingTool")) : nullptr);
    m_tools.SetGridManager(&m_gridManager);
    m_tools.SetOnRepaintSections([this] { repaint(); });
    // An added or edited section gets its print rectangle fitted to its paper and scale.
    m_tools.SetOnSectionAdded([](TSection *Section) { CAD_SectionAdded(nullptr, Section); });
    m_tools.SetOnSectionEdited([](TSection *Section) { CAD_SectionEdited(nullptr, Section); });
    m_tools.OnRepaintDrawing = [this] { repaint(); };
    // Runs each time the Sections page is made, so again after Reset, and every new frame gets the
    // full set of callbacks.
    m_tools.MakeSectionFrame = [this, Host](QWidget *Parent) {
        auto *frame = new TFrameSectionList(Parent);
        // The main window's Delete, its dock position and the tool window's floating state.
        if (auto *form = qobject_cast<TMainForm *>(Host)) {
            // Captured as a QPointer, so a callback that outlives the main window does nothing, or
            // answers -1 for the dock position.
            QPointer<TMainForm> main(form);
            frame->Host.DeleteSelected = [main] {
                if (main)
                    main->edtDeleteExecute(false);
            };
            frame->Host.DockPosition = [main] { return main ? main->DrawingToolsDock() : -1; };
            frame->Host.SetDockPosition = [main](int Position) {
                if (main)
                    main->SetDrawingToolsDock(Position);
            };
        }
        // Asks ToolWindow() and not GetToolWindow(), which would create and show the window just
        // to answer.
        frame->Host.ToolWindowFloating = [this] { return m_tools.ToolWindow() && m_tools.ToolWindow()->isFloating(); };
        frame->Host.GridManager = [this] { return &m_gridManager; };
        frame->Host.RepaintDrawing = [this] { repaint(); };
        frame->Host.ZoomToFit = [] { CAD_ZoomToFitAll(); };
        // The engine's host is looked up on each call, so a host set or removed after the page was
        // made is respected.
        frame->Host.DrawingPageActive = [] { return CAD_Engine().Host && CAD_Engine().Host->DrawingPageShown(); };
        frame->Host.DrawingModeOn = [] { return CAD_Engine().Host && CAD_Engine().Host->DrawingModeDown(); };
        frame->Host.DatabaseLocation = [] {
            ICollector *collector = TCollectorFactory::GetCollector();
            return collector ? collector->GetDataPath() : QString();
        };
        return frame;
    };
    // Re-applying the drawing's state unchanged shows the assign cursor for placing.
    m_tools.OnStartPlacing = [] { CAD_SetCADStateVars(-1, -1); };
}

TDrawingToolsDoor::~TDrawingToolsDoor() = default;

void TDrawingToolsDoor::repaint()
{
    // A callback given to the constructor replaces the engine's repaint; the two never run
    // together.
    if (m_repaint)
        m_repaint();
    else
        CAD_Repaint(true, QStringLiteral("DrawingTools"));
}

void TDrawingToolsDoor::Reset()
{
    m_tools.Clear();
    // Clear does not reach the customer when no level is shown, for example after ShowGridType
    // alone has set one, so it is dropped here explicitly.
    m_gridManager.SetCustomer(nullptr);
    m_gridManager.ClearLegend();
}

void TDrawingToolsDoor::BindLevel(TLevel *Level, bool Force) { m_tools.SetLevel(Level, Force); }

void TDrawingToolsDoor::RefreshAfterRepaint()
{
    // Repaints may be frequent; a hidden or missing window costs no update.
    if (m_tools.ToolWindowVisible())
        m_tools.UpdateGridInfo();
}

void TDrawingToolsDoor::ShowGridType(TCustomer *Customer, TGridType Type)
{
    // A null customer keeps the one already set. The customer is set first, so the page comes up
    // on the right one.
    if (Customer)
        m_gridManager.SetCustomer(Customer);
    m_tools.ShowGridPageOfType(Type);
}

void TDrawingToolsDoor::ShowVisibleSymbolLayers(QWidget *Owner)
{
    TFormVisibleSymbolLayers dialog(Owner, [this] { repaint(); });
    dialog.exec();
}

void TDrawingToolsDoor::ShowDrawingOptions(QWidget *Owner, int Page)
{
    // Set before the form is made; a negative Page leaves the remembered page as it is.
    if (Page >= 0)
        TFormCADOptions::SetRememberedPage(Page);
    TFormCADOptions form(Owner);
    if (ModalRunner)
        ModalRunner(form);
    else
        form.exec();
}

namespace {
// Checks a checkable action of the main window through its own command, so that its work is done.
void checkMainAction(QWidget *Owner, const char *Name)
{
    QAction *action = Owner ? Owner->findChild<QAction *>(QLatin1String(Name)) : nullptr;
    // Triggering toggles a checkable action, so one that is already checked must be left alone or
    // it would be switched off. Calling setChecked instead would not emit triggered.
    if (action && action->isCheckable() && !action->isChecked())
        action->trigger();
}
} // namespace

bool TDrawingToolsDoor::AskScaleFactor(QWidget *Owner, double MarkedArea, double NetArea, double &Factor)
{
    TFormScaleDrawing form(Owner);
    form.FrameScaleDrawing->SetMarkedArea(MarkedArea);
    form.FrameScaleDrawing->SetRoomArea(NetArea);
    if ((DialogRunner ? DialogRunner(form) : form.exec()) != QDialog::Accepted)
        return false;
    const double factor = form.FrameScaleDrawing->GetScaleFactor();
    // Written as a negated comparison so that NaN is refused along with zero and negative values;
    // "factor <= 0" would let NaN through. Factor then keeps the caller's value.
    if (!(factor > 0))
        return false;
    Factor = factor;
    return true;
}

bool TDrawingToolsDoor::AskLevelGraphicsLength(QWidget *Owner, double &Metres)
{
    TFormScaleLevelGraphics form(Owner);
    // Metres is both input and output: a value other than 0 is offered in the form, and a
    // cancelled dialog leaves it unchanged.
    if (Metres != 0)
        form.SetLengthMetres(Metres);
    if ((DialogRunner ? DialogRunner(form) : form.exec()) != QDialog::Accepted)
        return false;
    Metres = form.LengthMetres();
    return true;
}

void TDrawingToolsDoor::ShowExternalDrawings(QWidget *Owner, TLevel *Level, const std::function<void(bool)> &Repaint)
{
    if (!Level)
        return;
    TFormExternalDrawing form(Owner);
    form.SetLevel(Level);
    form.OnChanged = Repaint;
    form.OnShowDxfGraphics = [Owner] { checkMainAction(Owner, "acViewDXFs"); };
    // Room making is offered only when Owner is the main window and has drawing view actions;
    // otherwise MakeRooms stays as the form set it.
    if (auto *main = qobject_cast<TMainForm *>(Owner))
        if (TDrawingViewActions *view = TDrawingViewActions::Of(*main))
            form.MakeRooms = [view](const QString &Layer, int Count) {
                const int made = int(view->AddNewRooms(Layer, Count).size());
                // No rooms for polylines is a failure, not a quiet success.
                if (made < Count)
                    throw Exception(ResourceString("No rooms could be made: select the level the rooms go under in the tree."));
                return made;
            };
    // The result is not used, because the form reports its changes through OnChanged while it
    // runs.
    if (DialogRunner)
        DialogRunner(form);
    else
        form.exec();
}

void TDrawingToolsDoor::ShowLevelGraphics(QWidget *Owner, TLevel *Current, const std::vector<TLevel *> &Marked,
                                          const std::function<void(bool)> &Repaint)
{
    TFormLevelGraphics form(Owner, Marked, Current);
    form.OnChanged = Repaint;
    form.OnTransparentRooms = [Owner] { checkMainAction(Owner, "acViewTransparent"); };
    if (DialogRunner)
        DialogRunner(form);
    else
        form.exec();
}

bool TDrawingToolsDoor::EditLevelGraphicsProperties(QWidget *Owner, TLevel *Level, int Index)
{
    TLevelGraphicsList *list = Level ? Level->GetLevelGraphicsList() : nullptr;
    // Valid indexes run from 0 to count minus 1: with three graphics, both -1 and 3 return false
    // without opening the dialog.
    if (!list || Index < 0 || Index >= list->GetCount())
        return false;
    TFormLevelGraphicsProps form(Owner);
    form.SetLevelGraphics(list->GetItems(Index));
    return (DialogRunner ? DialogRunner(form) : form.exec()) == QDialog::Accepted;
}

} // namespace kv
