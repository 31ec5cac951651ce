// The offscreen QApplication a fuzz target of widgets needs; the fuzzer and the seed replay have
// none of their own. Made at the first input, it lives to the end of the process.
#pragma once

#include <QApplication>

namespace kv::fuzz {

inline void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "fuzzer";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QApplication app(argc, argv);
    }
}

} // namespace kv::fuzz
