#pragma once
// What the quality-control library's exported entry points do, inside the library that its tests
// link: the quality-control window for the host's customers, modal or modeless. No exception
// leaves: the system's own give their message under "Error!", any other a fixed text under "Error".
//
// Ownership: the customer list stays the caller's and must outlive a modeless window; the
// modeless window hides when closed and is not freed by the library.

#include "persistence/libraries/LibraryEntryPoints.h"

#include <functional>

class QWidget;

namespace kv::quality {

// Opens the window over Customers (nullptr: every customer of the database). Modal: returns
// nullptr once the window was closed and freed; modeless: the shown window (nullptr when it could
// not be made).
QWidget *ExecuteQualityControl(TObjectPointers *Customers, bool Modal);

class TfrQualControlManagement;

// Tests: the window is made by Maker instead (an empty maker restores the window's own).
using TQualityWindowMaker = std::function<TfrQualControlManagement *()>;
void SetQualityWindowMaker(TQualityWindowMaker Maker);

} // namespace kv::quality
