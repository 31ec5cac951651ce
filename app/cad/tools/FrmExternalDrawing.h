#pragma once
// "External Drawings": the DXF drawings of one level. Imports files (only ".DXF" ones are read),
// reloads changed ones, places a drawing (offsets in centimetres, its DXF unit), switches drawings
// and single layers on and off, colours layers and makes rooms from a layer's closed polylines.
// A change reaches the main window's drawing through OnChanged once the window refreshes (and, for
// a change still pending, when it is destroyed).
//
// Every change needs the right to write level data, checked again when a command runs. A long DXF
// read shows its progress in the status bar without running a nested event loop; the window is
// disabled while a step runs.
//
// OWNERSHIP: made for one use and freed by its creator; it points at the level and its drawings.

#include "app/shell/bases/FormBase.h"
#include "domain/drawings/CADTypes.h"

#include <QColor>

#include <functional>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenuBar;
class QSpinBox;
class QStatusBar;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv {

class TExternalDrawing;
struct TLayer;
class TLevel;
class TProblemDomain;
namespace shell {
class TObserver;
}

// The unit box's 11 entries, "Inches" … "Yards" and "Decimeters", and the drawing's DXF unit codes
// (1 … 10 and 14) they stand for; -1 for a code the box does not offer.
int MeasureUnitIndex(TCAD_DxfUnitsType Unit);
TCAD_DxfUnitsType MeasureUnitOfIndex(int Index);
// The layer row's text: its name, " - (<closed polylines>)" when it has any, " - (F)" when frozen.
QString LayerRowText(const TLayer &Layer);
// Layer colours chosen automatically: 24-bit RGB values from the process's random engine.
TColor AutomaticLayerColor();

class TFormExternalDrawing : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TFormExternalDrawing(QWidget *Owner = nullptr);
    ~TFormExternalDrawing() override;

    // The level whose drawings are shown; set before showing.
    void SetLevel(TLevel *Level);
    void LoadDrawings();
    // The layers of Drawing, unless they are the ones shown already.
    void ShowLayers(TExternalDrawing *Drawing);
    TExternalDrawing *SelectedDrawing() const;
    void UpdateActions();
    // The level's drawing data to be looked at again, the DXF view on after an import, the guide
    // points of the selected drawing anew, and OnChanged.
    void NotifyChanged();

    // The main window's repaint (its argument: forced).
    std::function<void(bool Force)> OnChanged;
    // Turns the main window's "Visible D&XF Graphics" on.
    std::function<void()> OnShowDxfGraphics;
    // Makes Count empty rooms for the closed polylines of Layer; returns how many it made and raises
    // on failure. Empty: no rooms can be made.
    std::function<int(const QString &Layer, int Count)> MakeRooms;
    // The file to import (empty: cancelled); empty hook: the open dialog.
    std::function<QString()> ChooseFile;
    // A colour from the colour dialog starting at Colour; false when cancelled.
    std::function<bool(QColor &Colour)> ChooseColor;

    QMenuBar *tbMenu = nullptr;
    QToolBar *ToolBar1 = nullptr;
    QToolButton *tbLayerColor = nullptr;
    QTreeWidget *lvDrawings = nullptr;
    QGroupBox *paDrawingProp = nullptr;
    QSpinBox *edtX = nullptr;
    QSpinBox *edtY = nullptr;
    QLabel *lbMeasureUnit = nullptr;
    QComboBox *cbMeasureUnit = nullptr;
    QTreeWidget *lvLayers = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QAction *acImport = nullptr, *acReload = nullptr, *acExit = nullptr, *acLayerColor = nullptr,
            *acLayerColorMenu = nullptr, *acAutoChangeColor = nullptr, *acResetColorsToDXF = nullptr,
            *acCheckSelected = nullptr, *acMakeRoomsFromDXF = nullptr, *acRefresh = nullptr,
            *acViewDrawingProp = nullptr, *EditDelete1 = nullptr, *EditSelectAll1 = nullptr, *acIndex = nullptr;
    QList<QAction *> UnitActions;

protected:
    void showEvent(QShowEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void ReadFormSettings(TRegistry &Registry) override;
    void WriteFormSettings(TRegistry &Registry) override;

private:
    QAction *action(const char *Name, const QString &Caption, void (TFormExternalDrawing::*Run)());
    void buildMenus();
    void fillDrawingRow(QTreeWidgetItem *Row, TExternalDrawing &Drawing);
    void fillLayerRow(QTreeWidgetItem *Row, const TLayer &Layer);
    void showProperties(TExternalDrawing *Drawing);
    void drawingChanged(QTreeWidgetItem *Row, int Column);
    void layerChanged(QTreeWidgetItem *Row, int Column);
    void SetLayerStatus(TLayer &Layer, bool On);
    void propertiesChanged();
    std::vector<TLayer *> selectedLayers() const;
    bool layersActive() const;
    // Colours the selected layers by Colour(layer).
    void colourLayers(const std::function<TColor(const TLayer &)> &Colour);
    void storeSelected();
    void sortBy(QTreeWidget *List, int Column);
    // Runs Step with the window disabled and the busy flag set; false without the right to write.
    bool step(const std::function<void()> &Step, bool Writes = true);

    void import();
    void reload();
    void layerColor();
    void layerColorMenu();
    void autoChangeColor();
    void resetColorsToDXF();
    void checkSelected();
    void makeRoomsFromDXF();
    void refresh();
    void viewDrawingProp();
    void deleteSelected();
    void selectAll();

    QWidget *m_body = nullptr;
    TLevel *m_level = nullptr;
    TProblemDomain *m_pd;
    shell::TObserver *m_observer = nullptr;
    TExternalDrawing *m_shown = nullptr;
    QColor m_layerColour = Qt::black;
    bool m_busy = false;
    bool m_firstActivation = true;
    bool m_changed = false;
    bool m_activated = false;
    bool m_layersFocused = false;
    int m_sortColumn[2] = {-1, -1};
    bool m_descending[2] = {false, false};
};

} // namespace kv
