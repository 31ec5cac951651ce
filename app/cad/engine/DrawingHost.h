#pragma once
// What the drawing engine reads of the main window and the drawing-tool panel, and the ports it
// writes to. The program fills the host from its main window; tests use a recording fake.

#include "app/shell/mainwindow/Subsystems.h"
#include "domain/drawings/CADTypes.h"

#include <QModelIndex>
#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

namespace kv {

class TLevel;
class TCADSettings;
class TCustomer;
class TDefaultRoomTexts;
class TGridManager;
class TSection;

// The texts of the drawing page's status line and information labels.
struct TCAD_StatusTexts {
    QString Panel4;
    QString CoordX, CoordY, Width, Height, AtoB, M2;
    QString Special;
    // The information labels' second style (while the marked items are stretched or moved).
    bool SecondStyle = false;
    bool operator==(const TCAD_StatusTexts &) const = default;
};

class IDrawingHost {
public:
    virtual ~IDrawingHost() = default;
    // The drawing page is the data page shown.
    virtual bool DrawingPageShown() const = 0;
    // The client sizes of the main window and of the viewport, in pixels.
    virtual QSize MainWindowSize() const = 0;
    virtual QSize ViewportSize() const = 0;
    // The main tree: its selected nodes, its focused node, whether a node is expanded and its level.
    virtual std::vector<QModelIndex> SelectedNodes() const = 0;
    virtual QModelIndex FocusedNode() const = 0;
    virtual bool IsExpanded(const QModelIndex &Node) const = 0;
    virtual TLevel *LevelOf(const QModelIndex &Node) const = 0;
    virtual int ShownDrawingPeriod() const = 0;
    // The checked state of a main-window action (acViewTexts, acViewSymbols, acViewDXFs,
    // acProfessional, acViewLevelGraphics, acRoomsUntouchables); false for one that does not exist.
    virtual bool ActionChecked(const QString &Name) const = 0;
    // Checks a checkable main-window action; what it shows follows with the next repaint.
    virtual void CheckAction(const QString & /*Name*/) {}
    // The drawing-mode button is down; the tool panel shows its sections page.
    virtual bool DrawingModeDown() const = 0;
    virtual bool SectionsPageShown() const = 0;
    // Writes status bar panel 4, the information labels and the special text, at once.
    virtual void ShowStatus(const TCAD_StatusTexts &Texts) = 0;

    // The marking's mirror in the main tree. The node showing a level (invalid when none); making
    // a node the only selected one; adding a node to or removing it from the multi-selection, each
    // scrolling it into view.
    virtual QModelIndex FindTreeNode(TLevel *) const { return {}; }
    virtual void SelectNodeAlone(const QModelIndex &) {}
    virtual void AddNodeToSelection(const QModelIndex &) {}
    virtual void RemoveNodeFromSelection(const QModelIndex &) {}
    // The grid manager assigns patterns by clicks (false while there is no grid manager).
    virtual bool GridAssignModeActive() const { return false; }
    // The customer of the level selected in the main tree (none: nullptr).
    virtual TCustomer *CurrentCustomer() const { return nullptr; }
    // The pattern legend the painters fill by and a click assigns through (none: nullptr).
    virtual TGridManager *GridManager() const { return nullptr; }
    // The tool panel: a symbol is chosen for placing; selecting a section in its section list;
    // refreshing its grid information after a mouse press or release.
    virtual bool SymbolPlacementActive() const { return false; }
    // The symbol to place; false while none is chosen.
    virtual bool ChosenSymbol(TCAD_SymbolChoice &) const { return false; }
    virtual void SelectSection(TSection *) {}
    virtual void UpdateGridInfo() {}
    // The main tree's next-object command (the next room after the one just drawn).
    virtual void SelectNextObject() {}
    // The room-text layout chosen in the Text Layout menu (none: nullptr).
    virtual TDefaultRoomTexts *SelectedRoomTextLayout() const { return nullptr; }
    // Gives the focus to the main tree when it can take it.
    virtual void FocusMainTree() {}
    // Asks the true length of a measured one of Metres (1-50000 cm); on OK the answer is the
    // ruler's known length (CAD_StartRulerAction) and the result true.
    virtual bool AskLevelGraphicsScale(double /*Metres*/) { return false; }
    // The main window's problem domain completes its pending commands (the undo step of a change).
    virtual void ConfirmCommands() {}
    // The property pages of the selected level show its stored values again.
    virtual void RefreshLevelProperties(bool /*Refresh*/) {}
    // The level's times and costs again after its areas changed.
    virtual void RecalculateLevel(TLevel *) {}
};

// The room information window: the level under the mouse (none: nullptr).
class ICADRoomInfoPort {
public:
    virtual ~ICADRoomInfoPort() = default;
    virtual void ShowLevelUnderMouse(TLevel *Level) = 0;
    // The marked items changed.
    virtual void RefreshSelection() {}
};

// The screen cursor position in global pixels.
class ICADCursorPort {
public:
    virtual ~ICADCursorPort() = default;
    virtual QPoint GlobalCursorPos() const = 0;
    // Moves the screen cursor; false where the platform does not let programs move it.
    virtual bool SetGlobalCursorPos(const QPoint &) { return false; }
};

// The per-level painters of the drawings, external drawings and pictures, and the overlays; the
// issues that build them fill their slots. An empty slot paints nothing.
using TCAD_LevelPainter = std::function<void(TLevel *Level, const QModelIndex &Node, TCAD_DrawAction Action, std::uint8_t Pass)>;
using TCAD_OverlayPainter = std::function<void(bool Erase)>;
struct TCAD_Painters {
    TCAD_LevelPainter DrawClosedObject, DrawClosedObjectLines, DrawDxfFile, DrawGraphicsFile, DrawClosedObjectText,
        ChangeDrawingInfo;
    TCAD_OverlayPainter RefPoint, DrawingCross, SelectionRect, RubberBands, RubberRectangle, Sections, MarkedObjCorner,
        SelectedObjectAreaMarks, SelectedObjectCorners, MovingObjects;
};

// The engine's painters, ports and host (each may be left empty; the host's answers then are the
// start values: page hidden, no tree, nothing checked).
TCAD_Painters &CAD_Painters();
void CAD_SetHost(IDrawingHost *Host);
void CAD_SetRoomInfoPort(ICADRoomInfoPort *Port);
ICADRoomInfoPort *CAD_RoomInfoPort();
void CAD_SetCursorPort(ICADCursorPort *Port);
// The drawing settings the painters read: the active user's unless a source is set (empty: back to
// the active user's); nullptr when there is none.
void CAD_SetSettingsSource(std::function<TCADSettings *()> Source);
TCADSettings *CAD_DrawingSettings();
ICADCursorPort *CAD_CursorPort();

} // namespace kv
