#pragma once
// The "Symbols" page of the drawing-tool window: one collapsible panel per library category under
// the quick-access panel, a search over all of them, and the size, alignment and layer with which
// the drawing places the chosen symbol. The size and the alignment are kept per user in the
// registry ("Symbol Size", "Symbol Positioning").
//
// OWNERSHIP: the page owns its panels, actions and menus (Qt parents).

#include "app/cad/texts/SymbolLoader.h"
#include "app/cad/tools/FraCategoryButtons.h"

#include <QFrame>
#include <QPointer>

#include <functional>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

namespace kv {


class TFrameSymbolList : public QFrame {
    Q_OBJECT
public:
    // Language and ProgramFolder choose the library (see TSymbolLoader).
    explicit TFrameSymbolList(QWidget *Parent = nullptr, TLanguageIDType Language = ActiveLanguageID(), QString ProgramFolder = {});
    ~TFrameSymbolList() override;

    // Makes the panels once (the buttons now only when LoadButtons); the quick-access panel, or
    // nullptr when the panels were already made.
    TFrameCategoryButtons *LoadCategories(bool LoadButtons);
    // Caption: the category's line value when known (else read from the library).
    TFrameCategoryButtons *AddCategoryPanel(int Category, bool LoadButtons, const std::optional<QString> &Caption = std::nullopt);
    // The height left for the open panel: the list's height less every other panel and 5 pixels.
    int GetFreeHeight(const TFrameCategoryButtons *Except) const;
    void CollapseAll();
    void ReexpandPanels();
    TFrameCategoryButtons *FindPanel(int Category) const;
    const std::vector<TFrameCategoryButtons *> &Panels() const { return m_panels; }
    TFrameCategoryButtons *CurrentPanel() const { return m_currentPanel; }

    // A button of Panel was clicked: it joins "Recent/Present" (unless it is there or in that panel)
    // and becomes the symbol to place.
    void SymbolClicked(TFrameCategoryButtons *Panel);
    // The panel's selected button becomes the symbol to place (nullptr or none: no symbol).
    void SetCurrentSymbol(TFrameCategoryButtons *Panel);
    // The user may change level data (placing symbols writes it).
    static bool CanAssign();
    // The next button whose caption holds Text, across all panels; false when none (after going
    // round once).
    bool SearchNext(const QString &Text);

    // The size of a size tag 1 … 11 (10 for any other tag); the first tag 1 … 15 of Size (1 if none).
    static double SizeOfTag(int Tag);
    static int SizeIndexOf(double Size);
    void SetSymbolSize(double Size);
    void SetPositioning(int Position);
    void SetLayer(int Layer);
    double SymbolSize() const { return m_symbolSize; }
    int Positioning() const { return m_positioning; }
    int Layer() const { return m_layer; }
    // Placing is on while the page shows and the user may change level data.
    bool IsPlacingSymbol() const;
    void SetPlacing(bool On);
    void LoadRegistrySettings();
    void SaveRegistrySettings() const;

    QString CurrentSymbolID() const { return m_currentID; }
    QString CurrentSymbolFile() const { return m_currentFile; }
    QString CurrentSymbolCaption() const { return m_currentCaption; }

    // Placing was switched on.
    std::function<void()> OnStartPlacing;

    // The image index a button or action shows (-1: none).
    static int ImageIndexOf(const QObject *Object);

    static QString SearchPlaceholder();

    QToolButton *tbAssignSymbol = nullptr, *tbPositioning = nullptr, *tbSizing = nullptr, *tbLayers = nullptr,
                *ToolButton7 = nullptr, *SpeedButton1 = nullptr;
    QAction *acOpenFile = nullptr, *acDeleteUserDefinedUserSymbol = nullptr, *acAssignMode = nullptr,
            *acDisplayFormat = nullptr, *acSearch = nullptr;
    QMenu *pmnuPos = nullptr, *pmnuSize = nullptr, *pmnuLayers = nullptr;
    std::vector<QAction *> PositionActions, SizeActions, LayerActions;
    QWidget *PanelFrameList = nullptr;
    QFrame *pnPreview = nullptr;
    QLabel *imPreview = nullptr;
    QLineEdit *edSearchField = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void headerClicked(TFrameCategoryButtons *Panel);
    void openFile();
    void setImage(QObject *Object, int Index);
    void refreshLayerMenu();
    void refreshSizeMenu();
    void searchAction();
    void updateActions();

    TSymbolLoader m_loader;
    bool m_loaded = false;
    bool m_compact = true;
    QString m_currentID, m_currentFile, m_currentCaption;
    QPointer<TFrameCategoryButtons> m_currentPanel;
    int m_searchPanel = 0, m_searchCategory = 0, m_searchItem = 0;
    QString m_searchText;
    bool m_searchWrapped = false;
    double m_symbolSize = 15;
    int m_positioning = 9;
    int m_layer = 1;
    std::vector<TFrameCategoryButtons *> m_panels;
    std::vector<QIcon> m_images;
};

} // namespace kv
