#pragma once
// Test support: the process-wide state that domain tests change (the facade's lists, factories,
// loaders and events, the mapper list, the connection type, the loading flags, the UI ports)
// put back to its start values in one call, so no test leaves it behind for the next.

namespace kv::test {

// Frees the facade's lists (all of them, through its mapper list when one is set), then clears its
// factories, loaders, translate event and mapper list, the process's mapper list, the connection
// type, the three loading flags, the prompt port and the status sink.
void ResetProcessState();

} // namespace kv::test
