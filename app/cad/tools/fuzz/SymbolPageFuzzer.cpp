// The symbols page over outside input: the bytes are the library file of a program folder. The
// page makes its panels, opens each one (reading its groups, names and pictures), clicks the first
// button of every group and searches for a text taken from the bytes. Nothing may escape; a panel
// of a file it cannot read stays empty.
#include "app/cad/tools/FraSymbolList.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "symbol_page_fuzzer";
    static char *argv[] = {name, nullptr};
    static const bool platform = qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives to the end of the process, reachable, so its font caches are no leak.
    static const QApplication *app = new QApplication(argc, argv);
    static_cast<void>(app);
    static QTemporaryDir root;
    static const bool made = platform && root.isValid() && QDir(root.path()).mkpath(QStringLiteral("Symbols/Previews"))
                             && qputenv("KALVORA_REGISTRY_USER", root.filePath(QStringLiteral("registry.json")).toUtf8());
    if (!made)
        std::abort();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QFile file(root.filePath(QStringLiteral("Symbols/ZVR Standard Symbols 2010 - English.ini")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(bytes);
    file.close();

    TFrameSymbolList page(nullptr, TLanguageIDType::ltEnglish, root.path());
    page.resize(230, 400);
    page.LoadCategories(false);
    for (TFrameCategoryButtons *panel : page.Panels()) {
        panel->Expand(200);
        const components::TCategoryButtons *buttons = panel->Buttons();
        for (int c = 0; c < buttons->CategoryCount(); ++c)
            if (buttons->ButtonCount(c) > 0) {
                panel->Select({c, 0});
                page.SymbolClicked(panel);
            }
    }
    const QString text = QString::fromLatin1(bytes.left(3));
    if (!text.isEmpty())
        static_cast<void>(page.SearchNext(text));
    return 0;
}
