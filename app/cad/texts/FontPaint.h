#pragma once
// How the text frames turn the stored fonts and colours of system fonts into Qt's and back.

#include "domain/drawings/Fonts.h"

#include <QColor>
#include <QFont>
#include <QPalette>

namespace kv {

// A stored colour (0x00BBGGRR, system colours with their high byte) as a Qt colour; the system
// colours come from Palette.
QColor TextColorToQColor(TColor Color, const QPalette &Palette);
// A Qt colour as stored.
TColor QColorToTextColor(const QColor &Color);
// A stored font as a Qt font (sizes in points).
QFont FontValueToQFont(const TFontValue &Value);
// A Qt font with Color as stored.
TFontValue QFontToFontValue(const QFont &Font, TColor Color);

} // namespace kv
