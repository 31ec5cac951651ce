#pragma once
// The main window's door to the drawing engine. Start-up, shut-down, repaint and the repaint
// flags, the states, the cursor, zoom and pan reach the engine; the other operations stay empty until the
// engine routines behind them exist.

#include "app/shell/mainwindow/Subsystems.h"

#include <memory>

namespace kv {

class IDrawingHost;

class TDrawingEngineDoor : public IDrawingEngine {
public:
    // Host: what the engine reads of the main window; the door owns it and makes it the engine's.
    explicit TDrawingEngineDoor(std::unique_ptr<IDrawingHost> Host);
    ~TDrawingEngineDoor() override;

    void Initialize() override;
    void Finalize() override;
    // A full repaint (the main window's repaint requests).
    void Repaint(bool Forced, const QString &Reason) override;
    void SetRepaintFlags(std::uint32_t Bits) override;
    // The drawing leaves the list of loaded drawings before it is freed.
    void RemoveExternalDrawing(TBaseObject *Drawing) override;
    // A symbol or picture is marked on the drawing.
    bool HasMarkedGraphics() override;
    // Nothing of the levels stays marked.
    void Unmark(const std::vector<TLevel *> &Levels) override;
    TCAD_GeneralStates GeneralState() override;
    // Through the engine's one state changer (a measuring state chosen again switches off).
    void SetGeneralState(TCAD_GeneralStates State) override;
    TCAD_DrawStates DrawState() override;
    // The draw state with no drawing action chosen.
    bool InDrawState() override;
    void CancelCurrentAction() override;
    // 5, 6, 7: the drawing's own cursors; -3 the cross.
    void SetDrawingCursor(int Cursor) override;
    // The single marked symbol or picture; -1 unless exactly one such is marked.
    int SelectedLevelGraphicsIndex() override;
    // One zoom step anchored at the mouse (the wheel over the drawing).
    void ZoomIn() override;
    void ZoomOut() override;
    // Zoom to fit all (after a repaint: the main window's zoom-all repaint), or the marked items.
    void ZoomToFitAll() override;
    void ZoomToFitSelected() override;
    QPointF MouseInDrawing() override;
    void SetPanStart(QPointF At) override;
    void SetPanActive(bool Active) override;
    void SetCADStateVars(int General, int Draw) override;
    void PlaceMouseInViewport() override;
    void DeleteLastPoint() override;
    // The measuring states' ruler: started with a known length in centimetres; its points.
    void StartRulerAction(int KnownLength) override;
    int RulerPointCount() override;
    // The commands on marked items, the areas and the room texts (CADCommands.h, CADAreas.h).
    void AskDeleteMarkedGraphics() override;
    void AskDeleteDrawingData(const std::vector<TLevel *> &Levels) override;
    // The current customer's room-text set applied to the marked or tree-selected rooms.
    void ApplyRoomTextLayout() override;
    bool HasMarkedItems() override;
    bool HasMarkedDrawingObject() override;
    double MarkedObjectsArea() override;
    void AskDeleteTexts() override;
    void AskResetTextAnchor() override;
    void RecalcAreaFromDrawing() override;
    void SetProfessionalMode(bool On) override;
    void StretchMarkedObjects(double Factor) override;
    bool TextsGrouped() override;
    void ToggleTextsGrouped() override;
    void ScaleLevelGraphics(double Percent) override;
    void MoveLevelGraphicsToFront() override;
    void MoveLevelGraphicsToBack() override;
    void FontsizeTexts(int Points) override;
    void UpdateAreaFromDrawing(TLevel *Level, bool Area, bool Circumference) override;
    void UpdateLevelArea(TLevel *Level) override;
    void UpdateLevelCircumference(TLevel *Level) override;

private:
    std::unique_ptr<IDrawingHost> m_host;
};

} // namespace kv
