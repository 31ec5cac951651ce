/*
 * Runs the recalculation, end-calculation and time-details windows modally and passes the calls of
 * the time and cost views on to one views object. The constructor makes that object only when it
 * gets a form, so m_views is fixed for the door's life. Without it, queries return the base
 * class's answer and commands do nothing.
 */
#include "app/recalc/RecalcDoor.h"

#include "app/recalc/FrEndCalc.h"
#include "app/recalc/FrRecalculate.h"
#include "app/recalc/FrmTimeDetails.h"
#include "app/recalc/PeriodCaptions.h"
#include "app/recalc/TimeCostViews.h"
#include "app/shell/mainwindow/MainForm.h"

namespace kv {

// The views are made with the form and never deleted here, as the form owns them. Both pointers
// are kept raw, so the door must not be called once the form is gone.
TRecalcDoor::TRecalcDoor(TMainForm *Form) : m_form(Form), m_views(Form ? new TTimeCostViews(*Form) : nullptr) {}

TRecalcDoor::~TRecalcDoor() = default;

// Blocks until the window closes, then reads its flag while the window object still exists. True
// asks the caller to open the end calculation next; it is not opened from here. EndCalculate
// answers the same way in the other direction.
bool TRecalcDoor::Recalculate(QWidget *Owner, TCustomer *Customer, const TListOfCustomers &Customers)
{
    TFrRecalculate window(Owner, Customer, Customers);
    window.exec();
    return window.GetOpenEndCalcOnClose();
}

bool TRecalcDoor::EndCalculate(QWidget *Owner, TCustomer *Customer)
{
    TFrEndCalc window(Owner, Customer);
    window.exec();
    return window.GetOpenRecalcOnClose();
}

int TRecalcDoor::WorkTypeIndex() { return m_views ? m_views->WorkTypeIndex() : IRecalcViews::WorkTypeIndex(); }

// ShownTrimRounds, ShownTrimRoundByte and ShownTrimRoundsCombined read the same TrimRounds()
// state, as a set, a byte and the multi flag.
TTrimRoundTypes TRecalcDoor::ShownTrimRounds()
{
    return m_views ? m_views->TrimRounds().Rounds() : IRecalcViews::ShownTrimRounds();
}

void TRecalcDoor::ReadTrimRoundButtons()
{
    if (m_views)
        m_views->ReadTrimRoundButtons();
}

bool TRecalcDoor::ShowTrimSeparately() { return m_views ? m_views->ShowTrimSeparately() : IRecalcViews::ShowTrimSeparately(); }

void TRecalcDoor::ShowTrimTimeCosts(bool Separately)
{
    if (m_views)
        m_views->ShowTrimTimeCosts(Separately);
}

std::uint8_t TRecalcDoor::ShownTrimRoundByte() { return m_views ? m_views->TrimRounds().Byte() : IRecalcViews::ShownTrimRoundByte(); }

bool TRecalcDoor::ShownTrimRoundsCombined() { return m_views ? m_views->TrimRounds().Multi() : IRecalcViews::ShownTrimRoundsCombined(); }

void TRecalcDoor::ShowAllTrimRounds()
{
    if (m_views)
        m_views->ShowAllTrimRounds();
}

void TRecalcDoor::TrimRoundClicked(int Round, bool Shift)
{
    if (m_views)
        m_views->TrimRoundClicked(Round, Shift);
}

void TRecalcDoor::EnableTrimRoundChecks()
{
    if (m_views)
        m_views->EnableTrimRoundChecks();
}

void TRecalcDoor::SetTrimRoundMultiSelect(bool On)
{
    if (m_views)
        m_views->SetTrimRoundMultiSelect(On);
}

// The views take the marked levels from the tree themselves, once per loop.
void TRecalcDoor::RefreshOwnTimeCosts(const std::vector<TLevel *> &)
{
    if (m_views)
        m_views->RefreshOwnTimeCosts();
}

// Ignores the passed levels just as RefreshOwnTimeCosts does, so a caller cannot narrow the
// refresh through the argument.
void TRecalcDoor::RefreshTotalTimeCosts(const std::vector<TLevel *> &)
{
    if (m_views)
        m_views->RefreshTotalTimeCosts();
}

void TRecalcDoor::AddLevelTotalTimes(TLevel *Level, bool Add)
{
    // The views take the level by reference, so a null level has to stop here.
    if (m_views && Level)
        m_views->AddLevelTotalTimes(*Level, Add);
}

void TRecalcDoor::ShowPreviewTimeCosts(const TPreviewTimeCosts &Figures)
{
    if (m_views)
        m_views->ShowPreviewTimeCosts(Figures);
}

void TRecalcDoor::RefreshDetailsHeader()
{
    if (m_views)
        m_views->RefreshDetailsHeader();
}

void TRecalcDoor::RefreshTimeCostViews()
{
    if (m_views)
        m_views->RefreshTimeCostViews();
}

void TRecalcDoor::RefreshPeriodCaptions()
{
    // Needs the qualifier: inside the class the bare name finds this member, which takes no
    // argument and hides the namespace function.
    if (m_form)
        kv::RefreshPeriodCaptions(*m_form);
}

// Works without a main window, since it uses no views. Both lists must stay alive until the user
// closes the window.
void TRecalcDoor::ShowTimeDetails(QWidget *Owner, TTimeCostList *Own, TTimeCostList *Total, TPlanType Plan, bool ShowTotal,
                                  bool OwnPlanTyped, bool TotalPlanTyped)
{
    TTimeDetailsForm window(Owner, Own, Total, Plan, ShowTotal, OwnPlanTyped, TotalPlanTyped);
    window.exec();
}

void InstallRecalcViews(TMainForm &Form) { Form.Doors().RecalcViews = std::make_unique<TRecalcDoor>(&Form); }

} // namespace kv
