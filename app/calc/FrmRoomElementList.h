#pragma once
// "Object Details": the modal window in which the user sees and edits the rows of one calculation
// model (a room's, a basis model's or a work plan's) with their times or costs per period, and the
// model's sums for the three periods. Rows are added and changed through the object and method
// editors and imported from basis models or work plans; every change goes straight into the
// caller's model, the window stores nothing.
//
// OWNERSHIP: the caller owns the model and the parts and keeps both alive while the window lives.
// The window owns its sheet. The time-format module's change handler it finds is put back when
// the window is destroyed, so windows opened on top of each other restore in reverse order.

#include "app/components/grid/XLGrids.h"
#include "app/shell/bases/FormBase.h"
#include "domain/vocabulary/DomainEnums.h"

#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QButtonGroup;
class QLabel;
class QMenu;
class QPrinter;
class QPushButton;
class QToolButton;

namespace kv {
class TXLGrid;
namespace components {
class TZVRShowCost;
class TZVRShowTime;
} // namespace components
} // namespace kv

namespace kv::calc {

class IRoomElementListParts;
class TCalcElement;
class TCalcElements;
class TCalcModel;

class TfrRoomElementList : public TDialogMainBase {
    Q_OBJECT
public:
    TfrRoomElementList(QWidget *Owner, bool PeriodicView, bool LevelMode, TCalcModel &Model,
                       IRoomElementListParts &Parts);
    ~TfrRoomElementList() override;

    // True: the button panel moves down and uncovers OK and Cancel.
    void SetCompactView(bool Value);
    // Presses exactly the round buttons of Rounds; more than one switches to multi-selection.
    void ShowTrimRounds(TTrimRoundTypes Rounds);
    TTrimRoundTypes GetShownTrimRounds() const;
    void SetTrimRoundMultiSelect(bool Value);

    void TimeFormatChanged(bool WithSender);
    void RefillSheet(bool Focus);
    void SetPeriodCaptions();
    void RefreshSums();
    // The key handling of the window (the form sees keys before its controls); true when the
    // key was taken.
    bool FormKeyDown(int Key, Qt::KeyboardModifiers Modifiers);

    void NewObject(int Index);
    void NewMethod(int Index);
    void EditObject(int Index);
    void EditMethod(int Index);
    void ImportBasisModels();
    void ImportWorkPlans();
    void ShowFactorInfo();
    void ShowTraceRow();
    // "Print": the sheet's pages to the printer the user chooses; "Printer Setup": the page set-up
    // of that printer, kept for the next print.
    void PrintSheet();
    void PrinterSetup();

    // The element shown in a sheet row (rows without shown time are left out in "Used"); -1 outside.
    int ElementIndexOfRow(int SheetRow) const;
    int CurrentElementIndex() const;

    TXLSheet &Sheet() { return m_sheet; }
    TXLGrid *Grid() const { return m_grid; }
    bool TimeMode() const;
    bool PeriodicView() const { return m_periodicView; }

    // Controls by their names in the window definition.
    QAction *acNewObject = nullptr, *acNewMethod = nullptr, *acEdit = nullptr, *acDelete = nullptr;
    QAction *acImportObjectsBM = nullptr, *acImportObjectsWP = nullptr, *acShowAllTasks = nullptr,
            *acShowUsedTasks = nullptr, *acPeriodChange = nullptr, *acShowAllShiftRounds = nullptr;
    std::array<QAction *, 8> acTrim{};
    QAction *miPrioritizing = nullptr, *pmiPrint = nullptr, *pmiPrinterSetup = nullptr, *miFactorInfo = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QPushButton *pnHeader = nullptr, *pnSumHeader = nullptr, *pnShiftRounds = nullptr;
    QPushButton *btnNewObject = nullptr, *btnNewMethod = nullptr, *btnEdit = nullptr, *btnDelete = nullptr,
                *btnTimeFormat = nullptr, *btnClose = nullptr, *btnOK = nullptr, *btnCancel = nullptr;
    QWidget *Panel02 = nullptr, *paCancel = nullptr;
    QToolButton *sbTimeDetails = nullptr, *sbCostDetails = nullptr, *sbShowAllTasks = nullptr,
                *sbShowUSedTasks = nullptr, *SpeedButton1 = nullptr, *SpeedButton2 = nullptr;
    std::array<QToolButton *, 8> sbTrimRound{};
    std::array<QLabel *, 3> pnPeriod{};
    std::array<components::TZVRShowTime *, 3> TimeSums{};
    std::array<components::TZVRShowCost *, 3> CostSums{};

protected:
    void showEvent(QShowEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void buildControls();
    void buildActions();
    void updateActions();
    void setShownTasks(TTasksShownType Value);
    void trimRoundsChanged();
    void pressRounds(const std::function<bool(int)> &Pressed);
    void deleteRow(int Index);
    // Opens the new-row editor after Prepare, again while the user's settings ask for one more
    // row; each row added is refreshed from the basis set, shown and made current.
    template <typename Editor, typename Prepare> void runNewRowEditor(Editor &E, TObjectType Type, Prepare Before);
    void cellDoubleClicked();
    void sumHeaderPressed(Qt::MouseButton Button);
    void afterImport();
    void showHiddenSums();

    TCalcModel &m_model;
    TCalcElements &m_elements;
    IRoomElementListParts &m_parts;
    bool m_levelMode;
    bool m_periodicView;
    bool m_sizing = false;
    bool m_multiSelect = false;
    std::function<void()> m_previousTimeFormatHandler;
    bool m_handlerInstalled = false;
    TXLSheet m_sheet;
    TXLGrid *m_grid = nullptr;
    QButtonGroup *m_roundGroup = nullptr;
    std::unique_ptr<QPrinter> m_printer;
};

} // namespace kv::calc
