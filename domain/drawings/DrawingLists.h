#pragma once
// The facade's global lists of the drawing model: system fonts, default room texts, section
// layouts and report drawings. Registered when the library is loaded; tests that reset the facade
// register them again.

namespace kv {

void RegisterDrawingLists();

} // namespace kv
