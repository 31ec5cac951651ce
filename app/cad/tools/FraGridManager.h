#pragma once
// The "Grid" page of the drawing-tool window: the pattern legend of the grid manager with its
// grid-type chooser, assign and remove mode, the display options kept in the user's drawing
// settings, automatic colours, the sliding information panel, a search over the rows, the two
// specific filters with their pickers, and the docking commands.
//
// OWNERSHIP: the frame owns its two specific lists and its information frame; the grid manager,
// the domain objects in the lists and the levels of the legend are not owned.

#include "app/cad/patterns/PatternOperations.h"
#include "domain/vocabulary/DomainEnums.h"
#include "domain/vocabulary/ParameterTypes.h"
#include "domain/vocabulary/StateEnums.h"

#include <QFrame>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPainter;
class QPropertyAnimation;
class QStyleOptionViewItem;
class QToolButton;
class QTreeView;
class QModelIndex;

namespace kv {

class TFrameGridInfo;
class TGridManager;
class TPictoColor;

// The information panel below the legend; its height slides between 1 pixel and the target.
class TGridInfoPanel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(int slideHeight READ SlideHeight WRITE SetSlideHeight)
public:
    explicit TGridInfoPanel(QWidget *Parent);
    int SlideHeight() const { return maximumHeight(); }
    void SetSlideHeight(int Height) { setFixedHeight(Height); }
};

class TFrameGridManager : public QFrame {
    Q_OBJECT
public:
    explicit TFrameGridManager(QWidget *Parent = nullptr);
    ~TFrameGridManager() override;

    // --- What the drawing tool manager calls ------------------------------------------------------
    // Binds the frame (the same manager again: nothing; nullptr: stored only) and pushes the user's
    // display settings into it.
    virtual void SetGridManager(TGridManager *Manager);
    // The combo entry of the type, applied as if the user had chosen it.
    virtual void SelectGridType(TGridType Type);
    virtual void StopAssignMode();
    // The selected legend value to the information frame.
    virtual void UpdateGridInfo();
    // Both specific lists again from their texts; Full also refreshes the legend.
    virtual void ReloadSpecificFilters(bool Full);

    TGridManager *GridManager() const { return m_manager; }

    // --- Legend -----------------------------------------------------------------------------------
    // Slot 2 for the value 2, else slot 1; mode as TGridManager::SelectGridTypeFromCombo.
    void ApplyGridType(int Slot, int Mode);
    void StartAssignMode();
    void RefreshLegend();
    void RebuildGridInfo();
    void SetRandomGridColor(int Row, bool OnlyUnassigned);
    void SetColorRange(int FirstRow, int LastRow);
    // Selects the next row holding Text; false when none does.
    bool SearchNext(const QString &Text);
    // The user may write level data (checked again whenever a command runs).
    bool CanEditLevelData() const;
    void DoGridManagerRepaint();
    // The legend's two columns of a row, painted by the list view's delegate.
    void DrawLegendText(QPainter &Painter, const QStyleOptionViewItem &Option, const QModelIndex &Index);
    void DrawLegendMarker(QPainter &Painter, const QStyleOptionViewItem &Option, const QModelIndex &Index);
    // The week of Work from Rect's top left; days past Rect's right edge are left out. Returns the
    // width the pictogram reports (8 pixels per day).
    static int DrawWeekPictogram(QPainter &Painter, const QRect &Rect, const TWeekPlanWorkArray &Work, const TPictoColor *Colors);
    // " [area unit / count]", " [count]", " [area unit]" or empty, by the user's two settings.
    static QString LegendSuffix(double Area, int Count, bool ShowAmount, bool ShowArea);
    // The figures of each row, made once per legend refresh.
    struct TRowFigures {
        int Count = 0;
        double Area = 0;
        QString Suffix;
    };
    const TRowFigures &RowFigures(const TGridLevelList &Row);

    // One of 0 … Bound − 1; the process-wide generator unless replaced.
    std::function<int(int Bound)> Random;

    // --- Specific filters (slot 1 or 2) ------------------------------------------------------------
    void ChooseSpecificType(int Slot, TSpecificListType Kind, int DepartmentType);
    void OpenSpecificPicker(int Slot);
    void ParseSpecificText(int Slot);
    void WriteSpecificText(int Slot);
    void ClearSpecificList(int Slot);
    void UpdateSpecificLabel(int Slot);
    void UpdateDetachButton(int Slot);
    QString GetDepartmentCaption(int DepartmentType) const;
    TSpecificList &SpecificList(int Slot) { return *m_lists.at(std::size_t(Slot == 2)); }
    TSpecificListType SpecificKind(int Slot) const;
    int SpecificDepartmentType(int Slot) const;
    // The legend's selected rows dropped on a slot: kind from the grid type, objects in row order.
    void DropLegendRows(int Slot);
    // Legend rows of the current grid type may be dragged onto a slot.
    bool CanDragToSpecific() const;
    // The pickers of kinds 1 to 14: Work is given the ready dialog, runs it and returns the
    // objects chosen, or nothing on cancel. Tests replace it; empty: the program's windows.
    std::function<std::optional<std::vector<TBaseObject *>>(int Slot, TSpecificListType Kind)> RunPicker;

    // --- Controls ---------------------------------------------------------------------------------
    QComboBox *cbGrids;
    QLineEdit *edSubtype;
    QLabel *lbSubType;
    QToolButton *btnGridColor;
    std::array<QLabel *, 2> lbSpecificFor;
    std::array<QLineEdit *, 2> edtWorkPlan;
    std::array<QToolButton *, 2> btnWorkPlan, btnSpecificType, btnDetachSpecificWorkplans;
    QToolButton *tbShowMode;
    QAction *acEdit, *acShowModeSwitch, *acNonSpecificTextInfo, *acAssignItem, *acRemoveItem, *acRefresh;
    QAction *acSubTypeSelection, *acSearch;
    QAction *acShowInactive, *acShowBlank, *acShowBeforeInactivity, *acShowOnlyWPInfo, *acShowAmount, *acShowArea,
        *acRecalcOnChange;
    QAction *acRandomUnassigned, *acRandomSelected, *acRandomAll, *acRangeTopBottom, *acRangeTopSelected,
        *acRangeSelectedBottom, *acRangeViaSelected, *acRandomPatternSelected, *acRandomPatternAll;
    QAction *acDockRight, *acDockLeft, *acDockTree, *acDockAgain;
    std::array<QAction *, 4> acColorTheme;
    QMenu *pmLegend, *pmShowMode, *pmSpecificType;
    TGridInfoPanel *pnGridInfo;
    QToolButton *btnMinMax;
    QLineEdit *edSearchField;
    QToolButton *btnSearch;
    QTreeView *lvGrids;

    // The information frame (nullptr: none), its target height and whether the panel is open.
    TFrameGridInfo *InfoFrame() const { return m_info; }
    int InfoTargetHeight() const { return m_infoTarget; }
    bool InfoExpanded() const { return m_infoExpanded; }
    // The panel's slide: 25 pixels per 5 ms tick, ending exactly at the target (or 1 when shut).
    QPropertyAnimation *InfoAnimation() const { return m_slide; }
    // Runs the slide to its end at once (the information frame is being replaced).
    void FinishSlide();
    // The floating tool window goes back into its dock (the tool manager's double-click handler).
    std::function<void()> OnRedock;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void buildControls();
    void buildSpecificRow(int Slot, QWidget *Parent);
    void buildMenus();
    void actionItemExecute(QAction *Clicked);
    void leaveAssignMode();
    void updateActions();
    void toggleSetting(QAction *Action);
    void colorRangeCommand(QAction *Action);
    void randomCommand(QAction *Action);
    void setInfoTarget(int Height);
    void startSlide();
    void showDockMenuStates();
    void dock(int Position);
    void markFiguresStale() { m_figuresStale = true; }
    void remakeFigures();
    void searchFieldEntered(bool Entered);
    void sortLegend(int Column);
    int selectedRowIndex() const;
    void showSubTypeText();
    void setCursors(Qt::CursorShape Shape);
    void specificClicked(int Slot);
    // A pattern was stored, inserted or deleted.
    void gridChanged(TObject *Object, TUpdateType Kind);

    TGridManager *m_manager = nullptr;
    std::array<std::unique_ptr<TSpecificList>, 2> m_lists;
    std::function<void(TGridManager &)> m_savedRepaint;
    int m_sortColumn = 0;
    TFrameGridInfo *m_info = nullptr;
    std::uint16_t m_infoTarget = 1;
    bool m_infoExpanded = true;
    QString m_searchText;
    int m_searchNext = 0;
    bool m_searchWrapped = false;
    int m_lastSlot = 1;
    bool m_destroying = false;
    bool m_built = false;
    bool m_figuresStale = true;
    std::unordered_map<const TGridLevelList *, TRowFigures> m_figures;
    QPropertyAnimation *m_slide = nullptr;
    std::vector<QMetaObject::Connection> m_legendConnections;
};

// The error of assign mode while the drawing shows levels above the customer.
QString AssignModeRefusedText();

} // namespace kv
