#pragma once
// The end-calculation window ("Endcalculation"): one tab per period group of the customer's active
// plan type, the target of the shown group as a time, production, average production or factor,
// the customer's times per object and work type in a grid, and the run that applies the factors.
// The values and the run are TEndCalcController's; the window shows them and hands the edits on.
//
// Ownership: the window owns its controller, its sheet and its widgets; the customer stays the
// caller's and must outlive the window.

#include "app/recalc/EndCalcController.h"
#include "app/shell/bases/FormBase.h"

#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabBar;
class QTimer;
class QToolButton;

namespace kv {
namespace components {
class TZVRNumEdit;
}
class TXLGrid;
class TXLSheet;

class TFrEndCalc : public TDialogMainBase, public recalc::IEndCalcView {
    Q_OBJECT
public:
    TFrEndCalc(QWidget *Owner, TCustomer *Customer);
    ~TFrEndCalc() override;

    recalc::TEndCalcController &Controller() { return *m_controller; }
    // Read by the main window after the window closed.
    bool GetOpenRecalcOnClose() const { return m_openRecalcOnClose; }

    // The mode buttons: time, production, average production, factor, original time.
    enum TModeButton { mbTime, mbProduction, mbAvgProduction, mbFactor, mbTimeOrig, mbCount };
    QToolButton *ModeButton(TModeButton Button) const { return m_modes[Button]; }
    // The time edits hold minutes, the production edits square metres per hour, whatever unit
    // they show.
    components::TZVRNumEdit *TimeEdit() const { return m_time; }
    components::TZVRNumEdit *ProductionEdit() const { return m_production; }
    components::TZVRNumEdit *AvgProductionEdit() const { return m_avgProduction; }
    components::TZVRNumEdit *FactorEdit() const { return m_factor; }
    components::TZVRNumEdit *TimeOrigEdit() const { return m_timeOrig; }
    QLabel *TimeUnit() const { return m_timeUnit; }
    QLabel *TimeOrigUnit() const { return m_timeOrigUnit; }
    QLabel *ProductionUnit() const { return m_productionUnit; }
    QLabel *OriginallyBased() const { return m_originallyBased; }
    QPushButton *TimeFormatButton() const { return m_timeFormat; }
    QLabel *WarningInfo() const { return m_warning; }
    QTimer *WarningTimer() const { return m_warningTimer; }
    // The two blinking images of the warning note.
    QLabel *WarningImage(int Index) const { return m_warningImages[std::size_t(Index)]; }
    QTabBar *Tabs() const { return m_tabs; }
    TXLSheet *Sheet() const { return m_sheet.get(); }
    QPushButton *StartButton() const { return m_start; }
    QPushButton *StopButton() const { return m_stop; }
    QPushButton *ResetButton() const { return m_reset; }
    QPushButton *CloseButton() const { return m_close; }
    QPlainTextEdit *Log() const { return m_log; }
    // A new value entered in an edit of the shown group, as the user does.
    void EnterTime(double Minutes);
    void EnterProduction(double Production);
    void EnterAvgProduction(double Production);
    void EnterFactor(double Factor);
    // A click on a mode button.
    void ClickMode(TModeButton Button);

protected:
    void showEvent(QShowEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;

private:
    // recalc::IEndCalcView
    void LogCleared() override;
    void LogAdded(const QString &Line) override;
    void StateChanged() override;
    void GroupShown(int Group) override;
    void InfoChanged(const QString &Text) override;
    void ProgressTextChanged(const QString &Text, bool Centred) override;
    void BarChanged(int Position, int Maximum) override;
    void LevelsResult(bool Ok, bool Failed) override;
    void ShowNotAllowed() override;

    void build();
    void modeClicked(TModeButton Button);
    void showValues();
    void showModeButtons();
    void showEditableEdit();
    void highlightTabs();
    void fillWorkTypeGrid();
    void refreshView();
    void afterEntry();
    void setupPeriodTabs();
    void showWarningInfo();
    bool editKeyPressed(components::TZVRNumEdit &Edit, TModeButton Mode, QKeyEvent &Event);

    std::unique_ptr<recalc::TEndCalcController> m_controller;
    std::unique_ptr<TXLSheet> m_sheet;
    TXLGrid *m_grid = nullptr;
    QLabel *m_header = nullptr;
    QTabBar *m_tabs = nullptr;
    std::array<QToolButton *, mbCount> m_modes{};
    components::TZVRNumEdit *m_time = nullptr, *m_production = nullptr, *m_avgProduction = nullptr,
                            *m_factor = nullptr, *m_timeOrig = nullptr;
    QLabel *m_timeUnit = nullptr, *m_timeOrigUnit = nullptr, *m_productionUnit = nullptr, *m_avgProductionUnit = nullptr;
    QLabel *m_originallyBased = nullptr;
    std::array<QWidget *, 5> m_origControls{};
    QPushButton *m_timeFormat = nullptr;
    QWidget *m_warningPanel = nullptr;
    std::array<QLabel *, 2> m_warningImages{};
    QTimer *m_warningTimer = nullptr;
    QToolButton *m_withFactor = nullptr, *m_withoutFactor = nullptr;
    std::array<QToolButton *, 8> m_trimRounds{};
    QCheckBox *m_doNotLocked = nullptr, *m_severalTimes = nullptr, *m_validateCodes = nullptr;
    QLabel *m_warning = nullptr, *m_info = nullptr, *m_progressText = nullptr, *m_levelsResult = nullptr;
    QProgressBar *m_progress = nullptr;
    QPlainTextEdit *m_log = nullptr;
    QPushButton *m_start = nullptr, *m_stop = nullptr, *m_reset = nullptr, *m_currentFactor = nullptr, *m_close = nullptr;
    bool m_updating = false;
    bool m_openRecalcOnClose = false;
};

} // namespace kv
