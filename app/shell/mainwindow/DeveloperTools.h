#pragma once
// The texts of the developer menu's diagnostic tools, apart from the window so they can be checked
// without one.

#include <QString>

namespace kv {

// A number text as the check normalises it: leading blanks dropped, "-" kept only in front, every
// other character but digits, "," and "." dropped; repeated "," (or ".") without the other taken as
// thousands separators; then every "," before the first "." and every "." before the first "," dropped.
QString NormaliseNumberText(const QString &Text);
// The normalised text read with its first "," (else its first ".") as the decimal separator; 0 when
// it does not convert.
double NumberFromNormalisedText(const QString &Normalised);
// One line per sample text: the sample, its character codes, the normalised text and the number read.
QString NumberTextCheckReport();

// The memory figures of the machine and of this process, one per line, joined by CR LF; raises
// Exception when the process counters cannot be read.
QString MemoryUsageText();

} // namespace kv
