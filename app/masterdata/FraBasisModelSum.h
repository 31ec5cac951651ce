#pragma once
// The read-only tables of one calculation result: nine period columns (P1, its trim, P2 … spring)
// by the seven object kinds and their sum. The time, cost and area frames share the base; the
// basis-model, work-plan and department editors show them on their "Details" page. A frame reads
// a calculation model when one is set, else a stored sum list (with the frame's plan type where
// the list has plan types); it owns
// neither.
//
// Cells are named Kind_Column_Row (Time_Period2T_Wal, Cost_Spring_SUM); the host labels the rows.

#include "app/shell/bases/FrameBase.h"
#include "domain/vocabulary/DomainEnums.h"

#include <QString>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;
class QGridLayout;

namespace kv {

class TTimeCost;
class TTimeCostList;
namespace calc {
class TCalcModel;
}

class TFrBasisModelSum : public TFrameBase {
    Q_OBJECT
public:
    static constexpr int ColumnCount = 9, RowCount = 8;
    // The period of each column and its name part; the object kind of each row and its name part.
    static const std::array<TPeriodType, ColumnCount> ColumnPeriods;
    static const std::array<const char *, ColumnCount> ColumnNames;
    static const std::array<TObjectType, RowCount> RowObjects;
    static const std::array<const char *, RowCount> RowNames;

    explicit TFrBasisModelSum(QWidget *Parent = nullptr);

    // Empty here; each detail frame re-reads its cells.
    void RefreshView() override {}
    // Stores the work type and refreshes (the usual first fill of a detail frame).
    virtual void SetWorkType(TWorkType Value)
    {
        WorkType = Value;
        RefreshView();
    }
    // Stores the plan type used with SumList; no refresh.
    void SetPlanType(TPlanType Value) { PlanType = Value; }

    // The cell of a column and row; nullptr outside the table.
    QLineEdit *Cell(int Column, int Row) const;

    // Written by the host before SetWorkType; not owned.
    calc::TCalcModel *CalcModel = nullptr;
    // A sum list with plan types (TTimeCostPTList) is read at PlanType, any other as it is.
    TTimeCostList *SumList = nullptr;
    TWorkType WorkType = TWorkType::wtAllTypes;
    TPlanType PlanType = TPlanType::ptPlanType0;

    QLabel *pnHeader = nullptr;
    QLabel *pnPeriodic = nullptr;
    QLabel *pnPeriod1 = nullptr, *pnPeriod2 = nullptr, *pnPeriod3 = nullptr;
    // The time and cost frames' step menu button; nullptr on the area frame.
    QToolButton *btPeriodSelection1 = nullptr;

protected:
    // Builds the table with cells of the kind MakeCell returns for a column's period.
    void BuildTable(const QString &Kind, const QString &Header, const QString &PeriodicCaption, bool PeriodButton,
                    const std::function<QLineEdit *(TPeriodType)> &MakeCell);
    // Enables each kind's row exactly when the kind has the work type; the sum row always.
    void UpdateCellStates();
    // The stored sum of a key (nullptr when SumList has none).
    TTimeCost *StoredSum(TObjectType Object, TPeriodType Period) const;
    // Calls Fill with every cell and its period and object kind, when a source is set.
    void ForEachCell(const std::function<void(QLineEdit *, TPeriodType, TObjectType)> &Fill) const;
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    // A mouse button pressed on the header (time and cost frames).
    virtual void pnHeaderMouseDown(Qt::MouseButton) {}
    // The shown step of the time and cost frames: forwards with the left or middle button,
    // backwards with the right one; the step menu at the mouse.
    static void StepShownPeriod(Qt::MouseButton Button);
    static void PopupStepMenu();
    // Every linked display redraws: the room cost settings' decimals one up and back.
    static void NudgeRoomDisplays();

private:
    std::array<QLineEdit *, ColumnCount * RowCount> m_cells{};
};

// Times, optionally as key figures (time per square metre of net area).
class TFrTimeDetailsBasisModel : public TFrBasisModelSum {
    Q_OBJECT
public:
    explicit TFrTimeDetailsBasisModel(QWidget *Parent = nullptr);
    // Puts a chained format-change handler back.
    ~TFrTimeDetailsBasisModel() override;

    void RefreshView() override;
    // Calls the chained handler first, then captions the header by the shown step.
    void UpdateTimeFormat(QObject *Sender);
    // Relinks every cell to the room time settings and makes every linked display redraw.
    void UseRoomFormats();

    // Keeps the time-format module's change handler and installs one that updates this header
    // and then calls the kept one; FrameExit puts the kept one back. Both run on focus changes.
    void FrameEnter();
    void FrameExit();
    bool HandlerChained() const { return m_chained; }
    void pnHeaderMouseDown(Qt::MouseButton Button) override;
    void btPeriodSelection1Click();

    bool KeyFigureMode = false;

private:
    std::function<void()> m_savedHandler;
    bool m_chained = false;
};

class TFrCostDetailsBasisModel : public TFrBasisModelSum {
    Q_OBJECT
public:
    explicit TFrCostDetailsBasisModel(QWidget *Parent = nullptr);
    void RefreshView() override;
    // The header by the shown step.
    void UpdateCostFormat();
    // Relinks every cell to the room cost settings and makes every linked display redraw.
    void UseRoomFormats();
    void pnHeaderMouseDown(Qt::MouseButton Button) override;
    void btPeriodSelection1Click();
};

// Areas or area productions in one of the four views of TAreaType.
class TFrAreaDetailsBasisModel : public TFrBasisModelSum {
    Q_OBJECT
public:
    explicit TFrAreaDetailsBasisModel(QWidget *Parent = nullptr);
    void RefreshView() override;
    // Sets the view and its header caption, then refreshes.
    void SetAreaView(int View);
    // 0 → 1 → 2 → 3 → 0.
    void NextAreaView();
    // Every cell takes the square-metre decimals of the shown area settings.
    void UseAreaDecimals();
    int GetAreaView() const { return m_areaView; }
    static QString AreaViewCaption(int View);

private:
    int m_areaView = 0;
};

} // namespace kv
