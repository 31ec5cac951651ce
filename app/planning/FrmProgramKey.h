#pragma once
// "Program key": the modal editor of the global programme keys. The user picks a cycle length n
// and sees one row per number of cleaning days (1 … n-1), ticks each key's days or puts keys
// back to their standard pattern. Every change is stored at once; leaving the grid puts every
// invalid key back to its standard pattern. Without the write right on work planning the editor
// only shows the keys.
//
// Use: create with the current customer (or none), exec, free. The customer and the keys are
// not owned.

#include "app/shell/bases/FormBase.h"

#include <QWidget>

#include <array>
#include <memory>

class QLabel;
class QPushButton;
class QSlider;

namespace kv {

class TCustomer;
class TProgramKey;
class TProgramKeyList;
class TXLGrid;
class TXLSheet;
struct TXLPoint;

// The key grid in sheet coordinates (titles negative): title column -2 the validity colour
// ("Days"), title column -1 the row's number of cleaning days, column 0 "Std.", columns 1 … n the
// cycle's days; row r edits the key (n, r+1).
class TFrameProgramKey : public QWidget {
    Q_OBJECT
public:
    static constexpr int ValidityColumn = -2, CountColumn = -1, StdColumn = 0;
    explicit TFrameProgramKey(QWidget *Parent);
    ~TFrameProgramKey() override;

    void SetKeyList(TProgramKeyList *Keys) { m_keys = Keys; }
    int PeriodLength() const { return m_periodLength; }
    // Rows and columns for n days; every row shown (and the key (n, n), which has no row, made).
    void SetPeriodLength(int N);
    // Finds or makes the key of row R (0 first) and shows its days, "Std." and validity.
    void ShowRow(int R);
    void SetAllStandard();
    // Every row whose key is not valid back to its standard pattern.
    void ResetInvalid();
    // The key of row R, made when missing (not for a reader); nullptr when there is none.
    TProgramKey *RowKey(int R);

    TXLGrid *Grid() const { return xlgDays; }
    TXLSheet &Sheet() const { return *m_sheet; }
    // A click toggles the check box and applies it; a double click applies the toggled value.
    void xlgDaysCellClick(TXLPoint Cell);
    void xlgDaysCellDblClick(TXLPoint Cell);

signals:
    // The grid lost the focus to a widget outside it.
    void Exited();

private:
    bool mayWrite() const;

    TXLGrid *xlgDays;
    std::unique_ptr<TXLSheet> m_sheet;
    TProgramKeyList *m_keys = nullptr;
    int m_periodLength = 0;
};

class TFormProgramKey : public TDialogMainBase {
    Q_OBJECT
public:
    TFormProgramKey(QWidget *Owner, TCustomer *Customer);
    ~TFormProgramKey() override;

    // The window's part of a new cycle length: track bar, header, then the grid.
    void SetPeriodLength(int N);
    int PeriodLength() const { return m_periodLength; }
    TFrameProgramKey *Frame() const { return FrameProgramKey1; }

    void btStandardsClick();
    void btPeriodetypeClick(int Index);
    void FrameProgramKey1Exit();

protected:
    void done(int Result) override;

private:
    QLabel *pnHeader;
    QSlider *tbPeriodDays;
    TFrameProgramKey *FrameProgramKey1;
    QPushButton *btStart;
    QPushButton *btStandards;
    std::array<QPushButton *, 3> btPeriodetype{};
    QPushButton *btHelp;
    std::array<int, 3> m_periodButtonDays{};
    int m_periodLength = 0;
};

} // namespace kv
