#pragma once
// The file and folder choosers, window fading and the keyboard state of the program windows.

#include "platform/rtl/Set.h"

#include <QString>

class QLineEdit;
class QWidget;

namespace kv {

// Shows the open-file dialog owned by Owner, starting with FileName selected when it names an
// existing file, else in its folder. On confirmation FileName becomes the choice and the result is
// true; on cancel FileName is unchanged.
bool SelectAFileDialog(QString &FileName, QWidget *Owner);
// SelectAFileDialog on the edit's text; the choice is written back into the edit.
bool SelectFileExecute(QLineEdit *Edit, QWidget *Owner);
// The edit's tool tip holds the full link: an existing folder opens the folder chooser ("Change
// Directory") there, anything else the file chooser. The choice becomes the edit's text.
bool SelectFileRefExecute(QLineEdit *Edit, QWidget *Owner);

// Fades Form in from transparent (at once with Skip); it ends opaque.
void FormBlendIn(QWidget *Form, bool Skip);
// Fades Form out to transparent (nothing with Skip).
void FormBlendOut(QWidget *Form, bool Skip);

enum class TShiftStateItem : std::uint8_t { ssShift = 0, ssAlt = 1, ssCtrl = 2 };
using TShiftState = TSet<TShiftStateItem>;
// The shift keys held down now.
TShiftState GetShiftState();

} // namespace kv
