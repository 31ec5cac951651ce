#pragma once
// The main window's door to the drawing tools: the grid manager, which follows the customer of
// the level the drawing shows, and the tool manager with its "Drawing Tools" window.

#include "app/cad/patterns/GridManagers.h"
#include "app/cad/tools/DrawingToolManager.h"
#include "app/shell/mainwindow/Subsystems.h"

#include <functional>

class QDialog;
class QMainWindow;

namespace kv {

class TProblemDomain;

class TDrawingToolsDoor : public IDrawingTools {
public:
    // The manager talks to the domain through Domain (not owned); the tool window docks into Host.
    // Repaint is the main window's forced repaint of the drawing (empty: the engine's own).
    explicit TDrawingToolsDoor(TProblemDomain *Domain, QMainWindow *Host = nullptr, std::function<void()> Repaint = {});
    ~TDrawingToolsDoor() override;

    // Frees the tool window, forgets the customer and empties the legend.
    void Reset() override;
    // The pages and the legend follow Level (none without level).
    void BindLevel(TLevel *Level, bool Force) override;
    void Print() override { m_tools.PrintSections(false); }
    void PrintPreview() override { m_tools.PreviewSections(); }
    bool CanPrint() override { return m_tools.CanPrintSections(); }
    TGridManager *GridManager() override { return &m_gridManager; }
    void RefreshAfterRepaint() override;
    bool ToolWindowVisible() override { return m_tools.ToolWindowVisible(); }
    void ShowGridType(TCustomer *Customer, TGridType Type) override;
    void ShowVisibleSymbolLayers(QWidget *Owner) override;
    bool AskLevelGraphicsLength(QWidget *Owner, double &Metres) override;
    // "Scale Marked Drawing Parts": true on OK with a factor above 0.
    bool AskScaleFactor(QWidget *Owner, double MarkedArea, double NetArea, double &Factor) override;
    void ShowExternalDrawings(QWidget *Owner, TLevel *Level, const std::function<void(bool)> &Repaint) override;
    void ShowLevelGraphics(QWidget *Owner, TLevel *Current, const std::vector<TLevel *> &Marked,
                           const std::function<void(bool)> &Repaint) override;
    bool EditLevelGraphicsProperties(QWidget *Owner, TLevel *Level, int Index) override;
    void ShowDrawingOptions(QWidget *Owner, int Page) override;
    void ShowGridPage() override { m_tools.ShowGridPage(); }
    void ShowSectionsPage() override { m_tools.ShowSectionsPage(); }
    void ShowSymbolsPage() override { m_tools.ShowSymbolsPage(); }
    bool SectionsPageShown() override { return m_tools.SectionsPageShown(); }
    bool SymbolPlacementActive() override { return m_tools.SymbolPlacementActive(); }
    bool ChosenSymbol(TCAD_SymbolChoice &Choice) override { return m_tools.ChosenSymbol(Choice); }
    void UpdateGridInfo() override { m_tools.UpdateGridInfo(); }
    void SelectSection(TSection *Section) override { m_tools.SelectSection(Section); }

    TDrawingToolManager &Tools() { return m_tools; }
    // How the drawing options window runs modally (empty: exec). Tests script it.
    std::function<int(QDialog &)> ModalRunner;
    // How the external-drawing, level-graphics and scale windows run modally (empty: exec).
    std::function<int(QDialog &)> DialogRunner;

private:
    void repaint();

    TGridManager m_gridManager;
    TDrawingToolManager m_tools;
    std::function<void()> m_repaint;
};

} // namespace kv
