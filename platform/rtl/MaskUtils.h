#pragma once
// Edit masks as the platform's masked edits know them: "mask;save;blank". Mask characters:
// L l (letter), A a (letter or digit), C c (any character), 0 9 # (digit, digit or blank, digit or
// sign) take one character each; > and < switch to upper and lower case, <> ends the switch;
// \ makes the next character a literal; : and / are the time and date separators; ! is accepted
// and ignored; every other character is a literal. save 0 means the value holds only the entered
// characters; otherwise (the default) it holds the literals too. blank (default '_') fills
// positions the value does not supply.

#include "platform/rtl/SysUtils.h"

#include <QString>

namespace kv {

// value laid out by editMask.
QString FormatMaskText(const QString &editMask, const QString &value,
                       const TFormatSettings &settings = FormatSettings());

} // namespace kv
