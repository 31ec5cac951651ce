#pragma once
// The main window's drawing view: the editor-mode, zoom, visible-levels, scale, snap and view,
// drawing, fix-point, calibration, next-room and period actions, the drawing page's tool bar with
// the visible-levels box, the scale edit and the calibration panel, and the rooms made from a DXF
// layer. Each action's enabled state comes from the rules of DrawingViewRules, read again in its
// command step; the work goes to the drawing engine and the drawing tool manager.
//
// OWNERSHIP: the object, its actions and its controls belong to the main window (their parent).

#include "app/cad/tools/DrawingViewRules.h"

#include <QObject>
#include <QString>

#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QTimer;

namespace kv {

class TBaseObject;
class TCADSettings;
class TLevel;
class TMainForm;

class TDrawingViewActions : public QObject {
    Q_OBJECT
public:
    explicit TDrawingViewActions(TMainForm &Form);

    // The window's drawing state as the rules read it.
    drawing_view::TDrawingViewState ReadState() const;
    // Every action's enabled, checked and caption state again; the calibration panel.
    void UpdateActions();

    // The visible-levels box shows the code's entry; its change stores the setting and repaints.
    void SelectVisibleDrawingLevels(int Code);
    void ShowLevelsChanged();
    // From the selected node to the next (or previous) one whose level has no drawing; at the end
    // without a find the draw sub-state ends and the selection stays.
    void SelectNextRoomWithoutDrawing(bool Forward);
    // Count empty rooms named "#ZVR#" Layer "#" i for a DXF layer's closed polylines, below the
    // level new rooms go under; the engine fills them afterwards. Returns the rooms made.
    std::vector<TLevel *> AddNewRooms(const QString &Layer, int Count);
    // A room under the current level with BasisModel, its ID the next free one in the automatic
    // steps; nullptr without a current level or model.
    TLevel *AddLevelFromBasisModel(TBaseObject *BasisModel);

    // The one object of the window (nullptr before it was installed).
    static TDrawingViewActions *Of(TMainForm &Form);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // A drawing action bound to its rule; InMenu false: a hidden action, only on the drawing's pop-up menu.
    QAction *add(const char *Name, const char *Caption, drawing_view::TDrawingAction Rule, void (TDrawingViewActions::*Run)(),
                 bool Checkable = false, bool InMenu = true);
    bool allowed(drawing_view::TDrawingAction Rule) const;
    void buildControls();
    // The Drawing tab became the page shown.
    void drawingPageShown();
    void focusTree();
    void storeSettings();
    void repaint(bool Force);
    TLevel *parentForNewRooms() const;

    // The commands.
    void selectMode();
    void drawMode();
    void panMode();
    void zoomMode();
    void zoomIn();
    void zoomOut();
    void zoomToFitAll();
    void zoomToFitSelected();
    void snapToGrid();
    void snapToGuidelines();
    void toggleView(bool (TCADSettings::*Get)() const, void (TCADSettings::*Set)(bool));
    void viewGuidelines();
    void viewGrid();
    void viewPrintSections();
    void drawTool(int Sub);
    void drawPlusWalls() { drawTool(1); }
    void drawMinusWalls() { drawTool(2); }
    void drawLines() { drawTool(5); }
    void copyDrawingToLevel();
    void ruler();
    void createNewDrawingLevel();
    void setFixPoint();
    void resetFixPoint();
    void setCalibrate();
    void resetCalibrate();
    void nextObject() { SelectNextRoomWithoutDrawing(true); }
    void previousObject() { SelectNextRoomWithoutDrawing(false); }
    void closeObject();
    void continueDrawing();
    void roomInfo();
    void setOtherScale();
    void calcScale();
    void setScale(int N);
    void choosePeriod(QAction *Period);

    TMainForm &m_form;
    std::vector<std::pair<QAction *, drawing_view::TDrawingAction>> m_rules;
    std::vector<QAction *> m_periods;
    QComboBox *m_showLevels = nullptr;
    QLineEdit *m_scale = nullptr;
    QLabel *m_calibrateValue = nullptr;
    QTimer *m_updateLater = nullptr;
    int m_savedInfoStyle = 1;
    // The create-room memory: the last room's user ID and the parent it went under.
    QString m_lastRoomID;
    TLevel *m_lastRoomParent = nullptr;
};

// Makes the window's drawing view (once).
void InstallDrawingViewActions(TMainForm &Form);

} // namespace kv
