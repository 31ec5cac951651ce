#pragma once
// The facade's global lists of the time-standard library: object sets, calendar and period
// profiles, system grids, program codes and keys, basis sets.

namespace kv {

// Registers how the facade makes those lists (done when the library is loaded; tests that reset
// the process state call it again).
void RegisterTimeStandardLists();

} // namespace kv
