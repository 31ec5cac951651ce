/*
 * Passes the main window's requests on to the engine's free functions. The door keeps only the
 * host; what the calls work on lives in the shared CAD_Engine() and CAD_State, so their effects
 * outlast a call and any door sees the same state. Most requests that act on the drawing run in
 * CAD_Guarded under a label, while plain queries and simple setters go straight through. Some
 * requests also repaint here after the engine routine, others only forward.
 */
#include "app/cad/engine/DrawingEngineDoor.h"

#include "app/cad/engine/CADAreas.h"
#include "app/cad/engine/CADCommands.h"
#include "app/cad/engine/CADDrawing.h"
#include "app/cad/engine/CADDxfRooms.h"
#include "app/cad/engine/CADExternalDrawings.h"
#include "app/cad/engine/CADGeneral.h"
#include "app/cad/engine/CADGuard.h"
#include "app/cad/engine/CADInit.h"
#include "app/cad/engine/CADMeasure.h"
#include "app/cad/engine/CADObjectPainters.h"
#include "app/cad/engine/CADOverlays.h"
#include "app/cad/engine/CADRepaint.h"
#include "app/cad/engine/CADSaveTransform.h"
#include "app/cad/engine/CADSelection.h"
#include "app/cad/engine/CADStates.h"
#include "app/cad/engine/CADViewport.h"
#include "app/cad/engine/DrawingHost.h"
#include "domain/drawings/ExternalDrawings.h"
#include "domain/levels/Customers.h"

namespace kv {

using internal::CAD_Guarded;

// The engine gets a plain pointer while m_host keeps the ownership. The pointer is taken from
// m_host because Host is empty after the move.
TDrawingEngineDoor::TDrawingEngineDoor(std::unique_ptr<IDrawingHost> Host) : m_host(std::move(Host)) { CAD_SetHost(m_host.get()); }

TDrawingEngineDoor::~TDrawingEngineDoor()
{
    // The check leaves a host alone that another door has set since. The body runs before m_host
    // is destroyed, so the engine has let go of this host by the time it is freed.
    if (CAD_Engine().Host == m_host.get())
        CAD_SetHost(nullptr);
}

void TDrawingEngineDoor::Initialize()
{
    // The five steps share one guard, so an exception in one of them skips the ones after it.
    CAD_Guarded("CAD_Initialize", [] {
        CAD_Initialize();
        CAD_LoadCursors();
        CAD_InstallObjectPainters();
        CAD_InstallOverlayPainters();
        CAD_InstallDxfRoomsImport();
    });
}

void TDrawingEngineDoor::Finalize() { CAD_Guarded("CAD_Finalize", [] { CAD_Finalize(); }); }

void TDrawingEngineDoor::Repaint(bool Forced, const QString &Reason)
{
    // The main window asks after a change of the selection, the data or the view: the whole page
    // again, the drawing information included.
    CAD_Guarded("CAD_Repaint", [&] {
        // The wish for a full repaint travels in the engine state, not as an argument, so it must
        // be set before the call.
        CAD_Engine().FullRepaint = true;
        CAD_Repaint(Forced, Reason);
    });
}

void TDrawingEngineDoor::SetRepaintFlags(std::uint32_t Bits) { CAD_SetRepaintFlags(Bits); }

void TDrawingEngineDoor::RemoveExternalDrawing(TBaseObject *Drawing)
{
    // A null pointer or an object of another class fails the cast and is ignored. The cast reads
    // the object's type, so the drawing must still be alive here.
    if (auto *drawing = dynamic_cast<TExternalDrawing *>(Drawing))
        CAD_RemoveExternalDrawing(drawing);
}

bool TDrawingEngineDoor::HasMarkedGraphics() { return CAD_HasMarkedGraphics(); }

void TDrawingEngineDoor::Unmark(const std::vector<TLevel *> &Levels)
{
    CAD_Guarded("CAD_Unmark", [&Levels] { CAD_UnmarkLevels(Levels); });
}

TCAD_GeneralStates TDrawingEngineDoor::GeneralState() { return CAD_State.General; }

void TDrawingEngineDoor::SetGeneralState(TCAD_GeneralStates State)
{
    CAD_Guarded("CAD_SetCADStateVars", [State] { CAD_SetCADStateVars(int(State), -1); });
}

TCAD_DrawStates TDrawingEngineDoor::DrawState() { return CAD_State.Draw; }

bool TDrawingEngineDoor::InDrawState()
{
    // Both parts must hold: gsDraw with a drawing action chosen gives false, and so does dsNone
    // under another general state.
    return CAD_State.General == TCAD_GeneralStates::gsDraw && CAD_State.Draw == TCAD_DrawStates::dsNone;
}

void TDrawingEngineDoor::CancelCurrentAction()
{
    CAD_Guarded("CAD_CancelCurrentAction", [] {
        CAD_CancelCurrentAction();
        // Ending an action changes what the page shows (a closed room, a dropped rubber band); no
        // mouse event may follow that would repaint it.
        CAD_Engine().FullRepaint = true;
        CAD_Repaint(false, QStringLiteral("CAD_CancelCurrentAction"));
    });
}

void TDrawingEngineDoor::SetDrawingCursor(int Cursor) { CAD_SetBitmapCursor(Cursor); }

int TDrawingEngineDoor::SelectedLevelGraphicsIndex() { return CAD_SelectedLevelGraphicsIndex(); }

// The argument is AtMouse: with the mouse over the drawing, the point under it stays in place.
void TDrawingEngineDoor::ZoomIn() { CAD_Guarded("CAD_ZoomIn", [] { CAD_ZoomIn(true); }); }

void TDrawingEngineDoor::ZoomOut() { CAD_Guarded("CAD_ZoomOut", [] { CAD_ZoomOut(true); }); }

void TDrawingEngineDoor::ZoomToFitAll() { CAD_Guarded("CAD_ZoomToFitAll", [] { CAD_ZoomToFitAll(); }); }

void TDrawingEngineDoor::ZoomToFitSelected() { CAD_Guarded("CAD_ZoomToFitSelected", [] { CAD_ZoomToFitSelected(); }); }

QPointF TDrawingEngineDoor::MouseInDrawing()
{
    // Hands out the position the engine stored last; the screen cursor is not read again for it.
    const TCAD_XYRec &m = CAD_Engine().MouseWorld;
    return {m.X, m.Y};
}

// Sets the anchor only. Panning is switched separately by SetPanActive, and neither of the two
// repaints.
void TDrawingEngineDoor::SetPanStart(QPointF At) { CAD_Engine().PanAnchor = {At.x(), At.y()}; }

void TDrawingEngineDoor::SetPanActive(bool Active) { CAD_Engine().PanActive = Active; }

void TDrawingEngineDoor::SetCADStateVars(int General, int Draw)
{
    CAD_Guarded("CAD_SetCADStateVars", [=] { CAD_SetCADStateVars(General, Draw); });
}

void TDrawingEngineDoor::PlaceMouseInViewport()
{
    CAD_Guarded("CAD_PlaceMouseInViewport", [] { CAD_PlaceMouseInViewport(); });
}

void TDrawingEngineDoor::DeleteLastPoint() { CAD_Guarded("CAD_DeleteLastPoint", [] { CAD_DeleteLastPoint(); }); }

void TDrawingEngineDoor::StartRulerAction(int KnownLength)
{
    CAD_Guarded("CAD_StartRulerAction", [KnownLength] { CAD_StartRulerAction(KnownLength); });
}

// A negative count is reported as 0, so callers can use the result as a number of points: -1 gives
// 0, 3 stays 3.
int TDrawingEngineDoor::RulerPointCount() { return std::max(0, CAD_Engine().Ruler.Points.Count); }

void TDrawingEngineDoor::AskDeleteMarkedGraphics()
{
    CAD_Guarded("CAD_AskDeleteMarkedGraphics", [] { CAD_AskDeleteMarkedGraphics(); });
}

void TDrawingEngineDoor::AskDeleteDrawingData(const std::vector<TLevel *> &Levels)
{
    CAD_Guarded("CAD_AskDeleteDrawingData", [&Levels] { CAD_AskDeleteDrawingData(Levels); });
}

void TDrawingEngineDoor::ApplyRoomTextLayout()
{
    CAD_Guarded("CAD_ApplyDefaultRoomTexts", [this] {
        // Three things can be missing: the host, the current customer and the customer's text set.
        // Each leaves set null, and then nothing is applied and no repaint is made.
        TCustomer *customer = m_host ? m_host->CurrentCustomer() : nullptr;
        if (TDefaultRoomTexts *set = customer ? customer->GetDefaultRoomTexts() : nullptr) {
            CAD_ApplyDefaultRoomTexts(set);
            CAD_Engine().FullRepaint = true;
            CAD_Repaint(true, QStringLiteral("CAD_ApplyDefaultRoomTexts"));
        }
    });
}

bool TDrawingEngineDoor::HasMarkedItems() { return CAD_HasMarkedItems(); }

bool TDrawingEngineDoor::HasMarkedDrawingObject() { return CAD_HasMarkedDrawingObject(); }

double TDrawingEngineDoor::MarkedObjectsArea() { return CAD_MarkedObjectsArea(); }

void TDrawingEngineDoor::AskDeleteTexts() { CAD_Guarded("CAD_AskDeleteTexts", [] { CAD_AskDeleteTexts(); }); }

void TDrawingEngineDoor::AskResetTextAnchor() { CAD_Guarded("CAD_AskResetTextAnchor", [] { CAD_AskResetTextAnchor(); }); }

void TDrawingEngineDoor::RecalcAreaFromDrawing()
{
    CAD_Guarded("CAD_RecalcAreaFromDrawing", [] { CAD_RecalcAreaFromDrawing(); });
}

void TDrawingEngineDoor::SetProfessionalMode(bool On)
{
    CAD_Guarded("CAD_SetProfessionalMode", [On] { CAD_SetProfessionalMode(On); });
}

void TDrawingEngineDoor::StretchMarkedObjects(double Factor)
{
    CAD_Guarded("CAD_StretchMarkedObjects", [Factor] {
        CAD_StretchMarkedObjects(Factor);
        // Repaints after the stretch so that the page shows the new shapes. Unlike Repaint, this
        // leaves FullRepaint as it stands.
        CAD_Repaint(true, QStringLiteral("CAD_StretchMarkedObjects"));
    });
}

bool TDrawingEngineDoor::TextsGrouped()
{
    // Stays the answer if the guarded call ends before the assignment.
    bool grouped = false;
    // One routine serves both the question and the change: false here, true in ToggleTextsGrouped,
    // which also repaints afterwards.
    CAD_Guarded("CAD_ToggleTextsGrouped", [&grouped] { grouped = CAD_ToggleTextsGrouped(false); });
    return grouped;
}

void TDrawingEngineDoor::ToggleTextsGrouped()
{
    CAD_Guarded("CAD_ToggleTextsGrouped", [] {
        CAD_ToggleTextsGrouped(true);
        CAD_Repaint(true, QStringLiteral("CAD_ToggleTextsGrouped"));
    });
}

void TDrawingEngineDoor::ScaleLevelGraphics(double Percent)
{
    CAD_Guarded("CAD_ScaleLevelGraphics", [Percent] { CAD_ScaleLevelGraphics(Percent); });
}

void TDrawingEngineDoor::MoveLevelGraphicsToFront()
{
    CAD_Guarded("CAD_MoveLevelGraphicsToFront", [] { CAD_MoveLevelGraphicsToFront(); });
}

void TDrawingEngineDoor::MoveLevelGraphicsToBack()
{
    CAD_Guarded("CAD_MoveLevelGraphicsToBack", [] { CAD_MoveLevelGraphicsToBack(); });
}

void TDrawingEngineDoor::FontsizeTexts(int Points) { CAD_Guarded("CAD_FontsizeTexts", [Points] { CAD_FontsizeTexts(Points); }); }

void TDrawingEngineDoor::UpdateAreaFromDrawing(TLevel *Level, bool Area, bool Circumference)
{
    CAD_Guarded("CAD_UpdateAreaFromDrawing", [=] {
        // The order matters: Level is tested before its lock state is read, so a null level ends
        // here. A level that is locked itself or through a parent keeps its stored values.
        if (CAD_MayChangeDrawings() && Level && !Level->LockStateSelfOrParent())
            CAD_UpdateAreaFromDrawing(Level, Area, Circumference);
    });
}

// This and UpdateLevelCircumference go through UpdateAreaFromDrawing, so the permission and lock
// checks hold for them too; they differ only in which of the two values is asked for.
void TDrawingEngineDoor::UpdateLevelArea(TLevel *Level) { UpdateAreaFromDrawing(Level, true, false); }

void TDrawingEngineDoor::UpdateLevelCircumference(TLevel *Level) { UpdateAreaFromDrawing(Level, false, true); }

} // namespace kv
