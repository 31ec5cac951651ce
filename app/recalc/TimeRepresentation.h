#pragma once
// The time representation of a level: for each allowed pair of object type and work type whether
// the level has calculated time in the chosen period (or any period), how much of it work plans
// carry (state 0 none, 1 part or only zero-time sums, 2 all) with the carrying plans as hint
// lines, the pixel bands of the sheet's cells, and the list of the work plans that carry a pair
// ("Information"), shown only when it has rows; the sheet of those cells on the grid control, on
// the "Time representation" page of the Details notebook.

#include "domain/vocabulary/DomainEnums.h"

#include <QColor>
#include <QDialog>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QComboBox;
class QTreeWidget;

namespace kv {

class TCustomer;
class TLevel;
class TTimeCostPTList;
class TXLGrid;
class TXLSheet;
class TXLView;

// Sheet column of an object type (floor 0 … supplementary time 6) and row of a work type (w - 1);
// Default for any other value.
int RepresentationColumnOfObjectType(TObjectType Type, int Default);
int RepresentationRowOfWorkType(TWorkType Type, int Default);
// The colour of a cell state; invalid for a state that leaves the colour alone.
QColor RepresentationColour(int State);

struct TRepresentationCell {
    bool Ticked = false;
    int State = 0;
    QString Hint;
};
// A period type's name for the hint lines and the list.
using TPeriodNamer = std::function<QString(TPeriodType)>;
// The cell from the level's own sums: PeriodItem 0 all period types 1-30, else that period type.
TRepresentationCell OwnRepresentationCell(TTimeCostPTList &Own, TObjectType Object, TWorkType Work, int PeriodItem, TPlanType Plan,
                                          const TPeriodNamer &Name);
// Ticked from the total sums: a sum of the pair in the period type (0: in any of 1-30).
bool TotalRepresentationTicked(TTimeCostPTList &Total, TObjectType Object, TWorkType Work, int PeriodItem, TPlanType Plan);
// The pair under a point of the sheet (title column 99, object columns 31, rows 19 pixels); none
// outside the cells.
std::optional<std::pair<TObjectType, TWorkType>> RepresentationCellAt(int X, int Y);
// The sheet's widths and heights that match those bands.
inline constexpr int RepresentationTitleWidth = 99, RepresentationColumnWidth = 31, RepresentationRowHeight = 19;

struct TRepresentationRow {
    QString ID, Name, PeriodType, Note;
};
// The work plans that carry Level's sums of the pair: PeriodType 0 for all of 1-30 (zero-time
// sums noted "(No Time)"), else that one. No rows for an invalid pair or unassigned sums.
std::vector<TRepresentationRow> WorkPlanRepresentation(TLevel *Level, TPlanType Plan, TObjectType Object, TWorkType Work,
                                                       int PeriodType, const TPeriodNamer &Name);

// The sheet's titles, sizes (those of the click bands) and a check-box cell for every allowed pair;
// cells of pairs an object type does not allow stay empty and grey.
void PrepareTimeRepresentationSheet(TXLSheet &Sheet);
// One pair's tick, state colour (states 0-2; any other leaves the colour) and hint; nothing for a
// pair outside the sheet.
void SetRepresentationCell(TXLSheet &Sheet, TObjectType Object, TWorkType Work, const QString &Hint, int State, bool Ticked);
// Every allowed pair from the own sums (OwnRepresentationCell) or ticked from the totals.
void FillOwnRepresentation(TXLSheet &Sheet, TTimeCostPTList &Own, int PeriodItem, TPlanType Plan, const TPeriodNamer &Name);
void FillTotalRepresentation(TXLSheet &Sheet, TTimeCostPTList &Total, int PeriodItem, TPlanType Plan);

// The "Information" window over those rows.
class TFrWPRepresentationInfo : public QDialog {
public:
    explicit TFrWPRepresentationInfo(QWidget *Owner);
    void Fill(TLevel *Level, TPlanType Plan, TObjectType Object, TWorkType Work, int PeriodType);
    bool HasItems() const;
    QTreeWidget &List() const { return *m_list; }

private:
    QTreeWidget *m_list = nullptr;
};

// The page's content: header, period box "cbPeriod", the grid "XLGridTimeRepresentation" and the
// legend of the three cell colours. A press on an allowed cell opens the "Information" window for
// the level last filled, when it has rows; a hovered cell shows its hint.
//
// OWNERSHIP: a child of its page; owns its sheet.
class TTimeRepresentationPage : public QWidget {
public:
    explicit TTimeRepresentationPage(QWidget *Page);
    ~TTimeRepresentationPage() override;

    TXLSheet &Sheet() const { return *m_sheet; }
    TXLGrid &Grid() const { return *m_grid; }
    QComboBox &PeriodBox() const { return *m_period; }
    // The item of the period box: 0 all periods, k period type k.
    int PeriodItem() const;
    // From Current's own sums in Current's active plan type, the hints naming Customer's periods.
    void ShowOwn(TLevel &Current, TCustomer &Customer);
    // Ticked from Level's totals in the customer's active plan type (0 without a customer).
    void ShowTotal(TLevel &Level, TCustomer *Customer);
    // A press at a point of the grid (its corner at 0, 0): the pair's window, shown when it has
    // rows; answers whether it was shown.
    bool MouseDown(QPoint Point);
    // Runs the window modally (tests record it instead).
    std::function<int(QDialog &)> ModalRunner;
    // The period box changed.
    std::function<void()> OnPeriodChange;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    std::unique_ptr<TXLSheet> m_sheet;
    TXLGrid *m_grid = nullptr;
    QComboBox *m_period = nullptr;
    TLevel *m_level = nullptr;
    TPlanType m_plan = TPlanType::ptPlanType0;
};

} // namespace kv
