#pragma once
// The "Add sample result" dialog: the results of an inspection judged by levels, typed by hand,
// one grid row per sampled room (two levels for each of equipment, wall, floor and ceiling, the
// date and time of the inspection and the extra-room box) with a comment memo under the grid and
// the rooms' level tree beside it. OK stores and finishes the inspection; leaving otherwise asks
// whether to delete the results, keep them unfinished, or stay.
//
// Ownership: the inspection belongs to the caller; the dialog owns its comment buffers.

#include "app/shell/bases/FormBase.h"

#include <QStringList>

#include <vector>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv {
class TInspection;
class TSampleLevel;
class TLevel;
} // namespace kv

namespace kv::quality {

class TFormLevelResult : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TFormLevelResult(QWidget *Owner = nullptr);

    void SetInspection(TInspection *Inspection) { m_inspection = Inspection; }
    // Fills the dialog (the first tick of tiStart does it once).
    void tiStartTimer();
    void btnOkClick();
    // Writes every row into its room; false, writing nothing, when a cell cannot be read (the
    // grid then stands on that cell and the error is shown).
    bool StoreResults();
    TSampleLevel *RowRoom(int Row) const;

    QTreeWidget *tvLevels;
    QTableWidget *sgHead, *sgResults;
    QPlainTextEdit *meComment;
    QCheckBox *cbTabStop;
    QPushButton *btnOk, *btnCancel;
    QTimer *tiStart;

protected:
    void ReadFormSettings(TRegistry &Registry) override;
    void WriteFormSettings(TRegistry &Registry) override;
    void showEvent(QShowEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void done(int Result) override;

private:
    bool IsCellEditable(int Row, int Col) const;
    void colourCells();
    void loadResults();
    void tvLevelsChange();
    void sgResultsCellChanging(int Row, int PreviousRow);
    void sgResultsSelectCell(int Row);
    bool sgResultsKeyDown(int Key);
    void setCell(int Row, int Col);
    TLevel *levelOfRow(int Row) const;

    TInspection *m_inspection = nullptr;
    bool m_busy = false;
    bool m_filled = false;
    std::vector<QStringList> m_comments; // buffer i belongs to grid row i + 1
};

// Shows the dialog for Inspection modally; true when it was closed with OK.
bool ShowLevelResult(TInspection *Inspection);

} // namespace kv::quality
