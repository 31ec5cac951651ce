#pragma once
// "Basis Set": the editor of one basis set. Besides ID, name and comment it links a calendar
// profile and year, a period profile and an object set and time set per object kind, and holds
// the periodic and spring cleaning rounds per year with the frequencies from which daily work is
// parted into them. The calendar and period figures of the chosen profiles are shown as they
// would be calculated. Storing needs the model-data right, asked when OK is pressed.
//
// Use: create, SetList (the global basis-set list), SetNewMode and ClearFields, or SetObject for
// an existing set; exec. OK stores (a new set is created in the list, undoably).

#include "app/masterdata/FreqSplit.h"
#include "app/shell/bases/FormEditBase.h"

#include <array>
#include <functional>
#include <memory>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace kv {

class IMasterDataEditors;
class TBasisSet;
class TCalendarData;
class TCalendarProfile;
class TPeriodProfile;
namespace components {
class TGridBox;
}

class TBasisSetForm : public TFormEditBase {
    Q_OBJECT
public:
    // Editors (not owned; may be nullptr) holds the object-set picker.
    explicit TBasisSetForm(QWidget *Owner = nullptr, IMasterDataEditors *Editors = nullptr);
    ~TBasisSetForm() override;

    // The fields of a new basis set: calendar 0, year 2000, period 0, time sets 1, nothing else.
    void ClearFields();
    void ShowObject() override;
    void StoreObject() override;
    // Each kind's box offers the sets of the kind's global list.
    void FillObjectSetBoxes();
    void UpdatePeriodCaptions();
    void UpdateCalculationData();
    // The picker of a kind (0 … 6 in the page's order); its choice into the kind's box.
    void PickObjectSet(int Kind);
    // A parting row's text edited (0 periodic 1, 1 periodic 2, 2 spring).
    void FreqSplitChanged(int Row);
    // Leaving a rounds edit: the row's rounds raised to its frequency per year.
    void RoundsExit(int Row);
    void TrimRoundsClick();
    // OK: stores with the right; without it the "STOP !" balloon and the dialog stays.
    void OKClick();
    void CalendarClick();
    void PeriodClick();

    // How the calendars and periods windows are opened (modal, this editor as owner).
    std::function<void(QWidget *)> OpenCalendars, OpenPeriods;

    // The page order of the object kinds.
    static const std::array<TObjectType, 7> KindOrder;

    QSpinBox *seCalendarID, *seCalendarYear, *sePeriodID;
    QToolButton *sbCalendar, *sbPeriod;
    QLineEdit *CalendarInformation, *PeriodName;
    QLabel *neWeeks, *neMonths, *neHolidays, *pnHolidays, *lblHolidays;
    std::array<QLabel *, 3> neDaysPerYear{}, pnPeriod{};
    QTabWidget *pcBasisSet;
    std::array<components::TGridBox *, 7> ObjSet_ID{};
    std::array<QLineEdit *, 7> ObjSet_Name{};
    std::array<QSpinBox *, 7> TimeSetID{};
    std::array<QDoubleSpinBox *, 3> fneRounds{};
    std::array<QLineEdit *, 3> edFreqSplit{};
    QPushButton *btTrimRounds;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    TCalendarProfile *calendar() const;
    TPeriodProfile *period() const;
    TCalendarData *calendarData() const;
    std::unique_ptr<basissets::TFreqSplitCalc> splitCalc() const;
    void calendarChanged();
    void periodChanged();
    void objectSetChanged(int Kind);
    void showSplitRow(int Row);
    void widenSpins();

    IMasterDataEditors *m_editors;
    std::array<basissets::TFreqSplitRow, 3> m_split{};
    QWidget *m_calcGrid = nullptr;
};

} // namespace kv
