#pragma once
// The texts the quality-inspection model writes into rooms and levels it cannot name otherwise;
// the device exchange and the result windows compare against the same texts.

#include <QString>

namespace kv {

// "[Not Available]": a level, floor or building that does not exist.
QString NotAvailableText();
// "[Unknown]": a room switched to an extra level that was never set.
QString UnknownText();

} // namespace kv
