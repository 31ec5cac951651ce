#pragma once
// The time and cost displays of the main window's property pages: the "Details" page with its
// notebook of time, cost and area displays, its detail-type and sum-type buttons and work-type
// box, and the key information's own and total displays in the shared notebook. They show the
// selected level's stored sums, the marked levels' accumulation, or the preview of an edit.
//
// OWNERSHIP: owned by the recalculation door; its widgets belong to the window's pages.

#include "app/recalc/ShownTrimRounds.h"
#include "app/recalc/TimeCostFigures.h"
#include "app/shell/DMTimeFormats.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

class QAbstractButton;
class QBoxLayout;
class QComboBox;
class QGridLayout;
class QLabel;
class QStackedWidget;

namespace kv {

namespace components {
class TZVRShowCost;
class TZVRShowTime;
class TZVRShowValue;
} // namespace components

class TLevel;
class TMainForm;
class TTimeRepresentationPage;

// The "cbWorkType" box of the work-type names on Parent, the first chosen, added to Bar.
QComboBox *AddWorkTypeBox(QWidget *Parent, QBoxLayout *Bar);

// The window's side of the time-format module's area types: the Details page's area kind.
class TTimeCostViews : public QObject, public TTimeFormatsMainWindow {
public:
    explicit TTimeCostViews(TMainForm &Form);
    ~TTimeCostViews() override;

    // --- state ---------------------------------------------------------------------------------
    int WorkTypeIndex() const;
    TShownTrimRounds &TrimRounds() { return m_trim; }
    const TTimeCostFigures &Figures() const { return m_figures; }
    void SetShownTrimRounds(std::uint8_t Byte);
    // The shown rounds taken again from the pressed round buttons.
    void ReadTrimRoundButtons();

    // --- display switches ----------------------------------------------------------------------
    // " »": the next page of the chosen detail type.
    void DetailsClicked();
    // The page of the chosen detail type and cycle step.
    void UpdateDetailsView();
    void ShowDetailsPage(int Page);
    int GetTimeCostPage() const;
    TTimeRepresentationPage &RepresentationPage() const { return *m_representationPage; }
    // Trim figures apart from the period figures (on) or added to them (off).
    void ShowTrimTimeCosts(bool Separately);
    bool ShowTrimSeparately() const { return m_showTrimSeparately; }
    // The key information's notebook: daily time, daily cost, periodic and spring, and round again.
    void NextLevelSumsPage();
    // The area pages' figure: 0 working area, 1 average daily working area, 2 production per
    // hour, 3 production per hour (average daily); the header names it in the area unit.
    void SetAreaDetailKind(int Kind);
    int AreaDetailKind() const { return m_areaKind; }
    void NextAreaKind();
    void PreviousAreaKind();
    TAreaType ShownAreaType() const override;
    void ShowAreaType(TAreaType AreaType) override;
    void SetAreaCaption(const QString &UnitText) override;
    // While the right button holds "Totals", "Own" or the period button: figures per cleaning day
    // of the selected level; its release brings the shown period back.
    void ShowCleaningDays(bool On);

    // --- the details refresh -------------------------------------------------------------------
    // The header with the number of marked nodes, then the own or total figures, then which
    // displays the work type allows.
    void RefreshDetailsHeader();
    void ShowDetailTotals();
    void ShowDetailOwn();
    void ShowLevelOwnTimeCosts(TLevel &Level, bool First);
    void ShowLevelTotalTimeCosts(TLevel &Level, bool First);
    void EnableTimeCostDisplays();

    // --- the preview ---------------------------------------------------------------------------
    void ShowPreviewTimeCosts(const TPreviewTimeCosts &Figures);
    // The preview calculation's totals in the normal, periodic and spring displays.
    void ShowRoomTimeCosts();

    // --- the key information of the marked levels ----------------------------------------------
    void RefreshOwnTimeCosts();
    // The sums and texts of the 20 parameters and the 8 work-plan parameters of the marked levels.
    void RefreshAccumulatedParameters(const std::vector<TLevel *> &Levels);
    void RefreshAccumulatedWPParameters(const std::vector<TLevel *> &Levels);
    void RefreshTotalTimeCosts();
    // One level's total figures into the total displays, added to what they show or replacing it.
    void AddLevelTotalTimes(TLevel &Level, bool Add);
    // After recalculation, plan-type or trim-round changes; nothing while an edit is pending.
    void RefreshTimeCostViews();

    // --- trim rounds ---------------------------------------------------------------------------
    // A left click on a round button, with or without Shift.
    void TrimRoundClicked(int Round, bool Shift);
    // Several rounds, each button on its own (on), or exactly one round (off).
    void SetTrimRoundMultiSelect(bool On);
    // "Shift Rounds": all eight rounds.
    void ShowAllTrimRounds();
    // A click on the key information's period-1 trim displays: the next round.
    void ShowNextTrimRound();
    // The trim-round boxes of the "Other" page follow the current customer's used rounds.
    void EnableTrimRoundChecks();

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void buildDetails(QWidget *Panel);
    void buildKeyInformation();
    void buildTrimRounds(QWidget *Panel);
    void doStdClicked(int Period, int Round);
    void showTrimButtons();
    void writeDetails();
    void writeKeyInformation(bool Own, bool Totals);
    void markAccumulated(bool Several);
    void writeAreas();
    // The time and period headers of both notebooks and their buttons.
    void buildHeaders();
    QLabel *periodHeader(QWidget *Page, QGridLayout *Grid, const QString &Name, const QString &Text, int Row, int Column,
                         int RowSpan);
    // The trim rounds were changed: the main window's preview and the views follow.
    void trimRoundsChanged();
    // A control of the pages by name; made unseen on the window when the pages have none yet.
    template <typename W> W *pageControl(const QString &Name, const char *Page = "Panel_SecondaryInfo");
    void showParameters(const class TAccumulatedParameters &Sums, const char *Text, const char *Number,
                        const char *Panel, int Marked);
    bool keyFiguresDown() const;
    // The area kind and the area unit the area pages show.
    TTimeCostFigures::TAreaSelection shownAreas() const;
    bool ownDown() const;
    // The marked levels, once per loop, in tree order.
    std::vector<TLevel *> markedLevels() const;

    TMainForm &m_form;
    TShownTrimRounds m_trim;
    TTimeCostFigures m_figures;
    QLabel *m_header = nullptr;
    QStackedWidget *m_notebook = nullptr;
    QComboBox *m_workType = nullptr;
    QLabel *m_workTypeCaption = nullptr;
    QAbstractButton *m_timeCost = nullptr;
    QAbstractButton *m_area = nullptr;
    QAbstractButton *m_representation = nullptr;
    TTimeRepresentationPage *m_representationPage = nullptr;
    QAbstractButton *m_details = nullptr;
    std::array<QLabel *, 8> m_columnLabels{};
    QStackedWidget *m_levelSums = nullptr;
    int m_detailsCycle = 0;
    bool m_showTrimSeparately = true;
    QAbstractButton *m_keyFigures = nullptr;
    QAbstractButton *m_own = nullptr;
    QAbstractButton *m_totals = nullptr;
    // [row][column] of the Details page; area displays only for the area columns.
    std::array<std::array<components::TZVRShowTime *, pcCount>, 8> m_times{};
    std::array<std::array<components::TZVRShowCost *, pcCount>, 8> m_costs{};
    std::array<std::array<components::TZVRShowValue *, pcCount>, 8> m_areas{};
    // The key information's own and total displays by column.
    std::array<components::TZVRShowTime *, pcCount> m_ownTimes{}, m_totalTimes{};
    std::array<components::TZVRShowCost *, pcCount> m_ownCosts{}, m_totalCosts{};
    std::array<QAbstractButton *, 8> m_trimButtons{};
    // Which round buttons are down; the buttons show it (a click's own toggle is overruled).
    std::array<bool, 8> m_trimDown{true, false, false, false, false, false, false, false};
    // Per period and round: the used, do-standard and special boxes of the "Other" page.
    std::array<std::array<std::array<QAbstractButton *, 8>, 3>, 3> m_trimChecks{};
    QLabel *m_ownCaption = nullptr;
    QLabel *m_totalCaption = nullptr;
    int m_areaKind = 0;
    QLabel *m_areaHeader = nullptr;
    // The headers that switch the trim figures apart or together when pressed.
    std::vector<QLabel *> m_trimLabels;
    // The shown period kept while the cleaning days show; none otherwise.
    std::optional<TCalcPeriod> m_keptCalcPeriod;
    bool m_registered = false;
    // Raised by the selection model when the selection shrinks under a running loop.
    int m_markedNow = 0;
};

} // namespace kv
