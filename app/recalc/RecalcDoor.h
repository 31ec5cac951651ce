#pragma once
// The main window's door to the recalculation and end-calculation windows and to the time and
// cost views of its property pages.

#include "app/recalc/RoomElementParts.h"
#include "app/shell/mainwindow/Subsystems.h"

#include <memory>

namespace kv {

class TMainForm;
class TTimeCostViews;

class TRecalcDoor : public IRecalcViews {
public:
    // Without a window there are no views: the view calls answer as the empty door does.
    explicit TRecalcDoor(TMainForm *Form = nullptr);
    ~TRecalcDoor() override;

    bool Recalculate(QWidget *Owner, TCustomer *Customer, const TListOfCustomers &Customers) override;
    bool EndCalculate(QWidget *Owner, TCustomer *Customer) override;
    int WorkTypeIndex() override;
    TTrimRoundTypes ShownTrimRounds() override;
    void ReadTrimRoundButtons() override;
    bool ShowTrimSeparately() override;
    void ShowTrimTimeCosts(bool Separately) override;
    std::uint8_t ShownTrimRoundByte() override;
    bool ShownTrimRoundsCombined() override;
    void ShowAllTrimRounds() override;
    void TrimRoundClicked(int Round, bool Shift) override;
    void SetTrimRoundMultiSelect(bool On) override;
    void EnableTrimRoundChecks() override;
    void RefreshOwnTimeCosts(const std::vector<TLevel *> &Levels) override;
    void RefreshTotalTimeCosts(const std::vector<TLevel *> &Levels) override;
    void AddLevelTotalTimes(TLevel *Level, bool Add) override;
    void ShowPreviewTimeCosts(const TPreviewTimeCosts &Figures) override;
    void RefreshDetailsHeader() override;
    void RefreshTimeCostViews() override;
    void RefreshPeriodCaptions() override;
    void ShowTimeDetails(QWidget *Owner, TTimeCostList *Own, TTimeCostList *Total, TPlanType Plan, bool ShowTotal, bool OwnPlanTyped,
                         bool TotalPlanTyped) override;
    // The row editors and the factor frame of the object-details window.
    calc::IRoomElementListParts *RoomElementParts() override { return &m_roomElementParts; }

    // Nullptr without a window.
    TTimeCostViews *Views() const { return m_views; }

private:
    TMainForm *m_form = nullptr;
    // A child of the window (its widgets are the window's).
    TTimeCostViews *m_views = nullptr;
    TRoomElementParts m_roomElementParts;
};

// Installs the door with its views on the window; after the property pages, whose pages the
// views fill.
void InstallRecalcViews(TMainForm &Form);

} // namespace kv
