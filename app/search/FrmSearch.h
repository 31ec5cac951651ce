#pragma once
// The search window: a small tool window over the main window in which the user composes the
// criteria of a level search (one frame each), runs it against the levels selected in the level
// tree, steps through its matches, and loads and saves search profiles.
//
// OWNERSHIP: the window owns its search session (the current manager with its criteria, which own
// their frames); the list area only shows the frames and gives them back before they go. The tree
// and the collector are not owned and must outlive the window.

#include "app/search/SearchProfiles.h"
#include "app/shell/bases/FormBase.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QToolButton;

namespace kv {

class ICollector;

namespace search {

class TFrameSearch;
class TFrameObjectSearch;

// The level tree as the search window sees it: what the search needs, the selection in its order,
// the focus and the tree's selection-changed event.
class ISearchWindowTree : public ISearchTree {
public:
    // The selected nodes' OIDs in selection order (0 the root of all customers).
    virtual std::vector<std::int32_t> SelectedNodes() const = 0;
    virtual void FocusTree() = 0;
    // Raises the tree's selection-changed event, as after a change by the user.
    virtual void RaiseSelectionChanged() = 0;
};

} // namespace search

class TFormSearchCriterias : public TFormMainBase {
    Q_OBJECT
public:
    // Tree and Collector (quick slots; may be nullptr) are not owned.
    TFormSearchCriterias(search::ISearchWindowTree *Tree, ICollector *Collector, QWidget *Owner = nullptr);
    ~TFormSearchCriterias() override;

    search::TSearchSession &Session() { return m_session; }
    search::TSearchLevel &Manager() { return m_session.Manager(); }
    // True while a search or a backward step runs.
    bool Searching() const { return m_searching; }

    // The wait panel while LoadSearchScope runs.
    void RefreshSearchScope();
    // Rebuilds the candidate list from the start selection (taken anew with "New start" or when
    // there is none); nothing while a build runs.
    void LoadSearchScope();
    // "Search" / "Next": all matches, or the next one.
    void acSearchExecute();
    void acPreviousExecute();
    // The main window's Find First, Find Next and Find Previous (1, 2, 3).
    void FindStep(int Step);

    // --- the frames in the list area -------------------------------------------------------------
    void ShowCriterion(search::TSearch *Criterion);
    void ShowAllCriteria();
    // Takes every frame out of the list area without freeing it.
    void ClearFrames();
    void RelayoutFrom(int Index);
    // A press on a criterion's frame with the keys held.
    void SelectCriterion(search::TSearch &Criterion, Qt::KeyboardModifiers Keys);
    void DeselectAllCriteria();

    // --- profiles -------------------------------------------------------------------------------
    bool LoadFromFile(const QString &FileName);
    bool LoadFromQuickRef(int Slot);
    void SaveToQuickRef(int Slot);
    void UpdateQuickRefActions();

    // Level OIDs, not nodes: the selection stays valid when the main window rebuilds its tree.
    const std::vector<std::int32_t> &StartSelection() const { return m_startSelection; }

    QLabel *Panel3;
    QScrollArea *scList;
    QWidget *listArea;
    QToolButton *SpeedButton1, *SpeedButton2;
    std::array<QToolButton *, 6> quickButtons{};
    QToolButton *sbLoad, *sbSave, *sbInfo;
    QPushButton *btnAdd, *btnDelete, *btnSelectAll, *btnClear, *btnSearch, *btnPreviousX, *bitbtnCancel, *bitbtnHelp;
    QGroupBox *gbSelect, *GroupBox1;
    QRadioButton *rbSelectAll, *rbSelectOne, *rbLastKnownStart, *rbNewStart;
    QCheckBox *cbRoomTypesOnly, *cbInvertedSearch;
    QFrame *pnInfo;
    QLabel *lbInfo;
    QMenu *pmSave;
    QAction *acMoveUp, *acMoveDown, *acOpen, *acSave, *acDelete, *acSelectAll, *acClear, *acSearch, *acPrevious;
    std::array<QAction *, 6> acQuickRef{};

protected:
    void showEvent(QShowEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void buildControls();
    void addCriteria();
    void deleteSelected();
    void moveCurrent(int By);
    void clearCriteria();
    void selectAllCriteria();
    void selectModeChosen();
    void browse(search::TFrameObjectSearch &Frame);
    void openProfile();
    void saveProfile();
    // After a profile was read: the options and frames of the new manager.
    void showLoadedManager();
    // Runs Step as a search: Searching, the hourglass, the tree's event afterwards, failures shown.
    void runSearch(const std::function<bool(QString &Error)> &Step);
    // What a search and a backward step do before they step.
    void startStep();
    void syncLooks();
    void updateActions();
    search::TFrameSearch *frameOf(search::TSearch *Criterion);
    std::vector<search::TFrameSearch *> shownFrames() const;
    std::vector<TLevel *> candidateLevels();

    search::ISearchWindowTree *m_tree;
    ICollector *m_collector;
    search::TSearchSession m_session;
    std::vector<std::int32_t> m_startSelection;
    bool m_firstSearch = true;
    bool m_searching = false;
    bool m_loadingScope = false;
};

} // namespace kv
