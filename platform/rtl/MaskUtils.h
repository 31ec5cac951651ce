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

#include <vector>

namespace kv {

// One place of the text a mask lays out: a literal, or a place that takes one typed character.
struct TMaskPlace {
    QChar Kind;    // the mask character (L l A a C c 0 9 #); null for a literal
    QChar Literal; // what a literal place shows
    int Case = 0;  // 1 upper, -1 lower, 0 as typed
    bool IsLiteral() const { return Kind.isNull(); }
};

struct TMaskLayout {
    std::vector<TMaskPlace> Places;
    bool SaveLiterals = true;
    QChar Blank = QLatin1Char('_');
};

TMaskLayout ParseEditMask(const QString &editMask, const TFormatSettings &settings = FormatSettings());
// Whether c may be typed at a place of the mask character kind.
bool MaskAccepts(QChar kind, QChar c);

// value laid out by editMask.
QString FormatMaskText(const QString &editMask, const QString &value,
                       const TFormatSettings &settings = FormatSettings());

} // namespace kv
