#pragma once
// The period names of the current customer's period profile on every period column header of the
// main window, and the program-code and floor-method editors enabled only where they apply: the
// program codes of a period only when the profile has it active, both only for levels below the
// customer. Nothing changes while the database is being opened.

#include <QString>

#include <array>

namespace kv {

class TCustomer;
class TLevel;
class TMainForm;

struct TPeriodCaptionState {
    // The names of periods 1 to 3 (without a profile the standard texts, quotes included).
    std::array<QString, 3> Names;
    std::array<bool, 3> Active{};
};

// The names and active periods of Customer (none: no profile).
TPeriodCaptionState PeriodCaptionState(TCustomer *Customer);
// Below the customer: no current level, or one of a type under the customer.
bool BelowCustomer(TLevel *Level);
void RefreshPeriodCaptions(TMainForm &Form);

} // namespace kv
