#pragma once
// The one owner of the "Drawing Tools" window and its three pages (Grid, Sections, Symbols). It
// keeps the pages on the level the drawing shows, hands the drawing engine's section handlers to
// the Sections page, answers the engine's questions about the pages, and prints or previews the
// marked sections named after the legend's specific filters.
//
// OWNERSHIP: the window belongs to the control bar or its float window and is freed by Clear; the
// pages belong to the window. The grid manager, the levels and the section list are not owned.

#include "app/cad/texts/FrameList.h"
#include "app/cad/tools/FraDrawingTools.h"
#include "domain/vocabulary/ParameterTypes.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QWidget;

namespace kv {

class TFrameGridManager;
class TFrameSectionList;
class TFrameSymbolList;
struct TCAD_SymbolChoice;
class TGridManager;
class TLevel;
class TObject;
class TSection;
class TSectionList;

class TDrawingToolManager : public QObject {
    Q_OBJECT
public:
    explicit TDrawingToolManager(QObject *Parent = nullptr);
    ~TDrawingToolManager() override;

    // --- Binding ----------------------------------------------------------------------------------
    // The main window's control bar the tool window docks into (nullptr: no window can be made).
    void SetControlBar(QWidget *Bar);
    void SetGridManager(TGridManager *Manager);
    void SetOnSectionEdited(std::function<void(TSection *)> Handler);
    void SetOnSectionAdded(std::function<void(TSection *)> Handler);
    void SetOnRepaintSections(std::function<void()> Handler);
    void SetOnMakeSectionPicture(std::function<void(TSection *)> Handler);

    // How the pages are made; the defaults make the program's frames.
    std::function<TFrameGridManager *(QWidget *)> MakeGridFrame;
    std::function<TFrameSectionList *(QWidget *)> MakeSectionFrame;
    std::function<TFrameSymbolList *(QWidget *)> MakeSymbolFrame;
    // A forced repaint of the drawing after a page change; the drawing's assign cursor when a
    // symbol is to be placed. Empty: nothing.
    std::function<void()> OnRepaintDrawing;
    std::function<void()> OnStartPlacing;

    // --- The window and its pages -----------------------------------------------------------------
    // The tool window, made and docked on first use and shown; nullptr without a host.
    TFrameDrawingTools *GetToolWindow();
    TFrameDrawingTools *ToolWindow() const { return m_toolWindow; }
    // Makes the missing pages in the order Grid, Sections, Symbols and sets each up once.
    void CreatePages();
    void ShowGridPage();
    void ShowSectionsPage();
    void ShowSymbolsPage();
    void ShowGridPageOfType(TGridType Type);
    bool ToolWindowVisible() const;
    // The pages' frames; nullptr while the page does not exist.
    TFrameSymbolList *GetSymbolListFrame() const;
    TFrameGridManager *GetGridManagerFrame() const;
    TFrameSectionList *GetSectionListFrame() const;
    // Frees the window with its pages; the grid manager leaves assign mode.
    void Clear();

    // --- The shown level --------------------------------------------------------------------------
    // The pages follow Level (nullptr: none); the same level again only when Force.
    void SetLevel(TLevel *Level, bool Force);
    TLevel *CurrentLevel() const { return m_level; }
    void SetSectionsLevel(TLevel *Level);
    void LoadSectionsForLevel(TLevel *Level);
    void RefreshGridFrame(TLevel *Level, bool Force);
    // Object was deleted: when it is the shown level, the next SetLevel reloads everything.
    void ForgetLevel(TObject *Object);
    TSectionList *CurrentSectionList() const { return m_sectionList; }

    // --- What the drawing asks --------------------------------------------------------------------
    bool SymbolPlacementActive() const;
    // The Symbols page's current symbol with its size, positioning and layer; false while the
    // page is not made or no symbol is chosen.
    bool ChosenSymbol(TCAD_SymbolChoice &Choice) const;
    void StopGridAssignMode();
    void UpdateGridInfo();
    void PageChanged();
    bool CanPrintSections() const;
    bool SectionsPageShown() const;
    void SelectSection(TSection *Section);

    // --- Printing ---------------------------------------------------------------------------------
    void PreviewSections();
    void PrintSections(bool ToFile);
    // "Label: " and the objects of specific filter list 1 or 2 (empty without a grid manager).
    QString FilterName(int List) const;

private:
    template <class T> T *findFrame() const;
    template <class T> T *getToolFrame(const std::function<T *(QWidget *)> &Make, const char *Caption);
    bool askNaming(TSpecificListType Kind) const;
    void afterPageStep();

    QPointer<QWidget> m_bar;
    QPointer<TFrameDrawingTools> m_toolWindow;
    std::unique_ptr<TFrameList> m_frames;
    bool m_pageRequested = false;
    TGridManager *m_gridManager = nullptr;
    TLevel *m_level = nullptr;
    std::function<void(TSection *)> m_onSectionAdded, m_onSectionEdited, m_onMakeSectionPicture;
    std::function<void()> m_onRepaintSections;
    TSectionList *m_sectionList = nullptr;
};

// The question asked before a drawing is named after specific filter list of Kind; empty for the
// kinds that have none (team, work state).
QString SpecificNamingQuestion(TSpecificListType Kind);
// The label of Kind before ": " ("Workplan", "Department", …); empty for team and work state.
QString SpecificLabel(TSpecificListType Kind);

} // namespace kv
