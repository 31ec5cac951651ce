#pragma once
// The parts that the two windows of property designs share (the scheme's editable-properties
// dialog and the property profile editor): the two category-button lists, the tab-count selector,
// the double-click timer, tab making and counting, the tab-name question and the read-only mark.

#include "app/components/values/CategoryButtons.h"

#include <QIcon>

class QComboBox;
class QTimer;
class QWidget;

namespace kv::quality::design {

constexpr int MaxTabs = 12;

// The lock picture of read-only properties (image 0 of the property lists).
QIcon ReadOnlyPropertyPicture();
// Names, button heights (25 available, 20 design) and pictures of the two lists.
void SetUpLists(components::TCategoryButtons &Available, components::TCategoryButtons &Design);
// "1 Tab", "2 Tabs" … "12 Tabs", named cbTabSelect.
QComboBox *MakeTabSelector(QWidget *Parent);
// The 200 ms single shot that tells a double click from two clicks.
QTimer *MakeDoubleClickTimer(QObject *Owner);
// A press while the timer runs (then stopped: true); otherwise starts it (false).
bool SecondPress(QTimer &Timer);
// Appends a tab in money green; an empty caption gives "TAB " and its position.
void AddTab(components::TCategoryButtons &Design, const QString &Caption);
// Adds or removes tabs until there are N (1 to 12); a removed tab hands its buttons, in order, to
// the end of the tab before; a new tab becomes current, a removed current tab leaves none (-1).
void SetTabCount(components::TCategoryButtons &Design, int N, int &CurrentTab);
// Asks "Please enter the tab name" under "Tab Name"; a non-empty answer that a stored line can
// carry becomes the caption (a refused one is told). True when the caption changed.
bool RenameTab(components::TCategoryButtons &Design, int Tab);
// Switches the button between read-only (image 0) and editable.
void ToggleReadOnly(components::TCategoryButtons &List, components::TButtonPlace Place);

} // namespace kv::quality::design
