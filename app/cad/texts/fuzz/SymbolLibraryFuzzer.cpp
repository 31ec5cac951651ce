// The symbol library's outside input: the bytes are the library file of a program folder and,
// at the same time, a picture file. Every section is read and filtered for each category the file
// names, every line is taken as an entry text and looked up, and the picture is loaded as a
// preview and as a symbol. Only the documented errors may come out; an ID that finds a file must
// name a file inside the symbol folder.
#include "app/cad/texts/SymbolLoader.h"

#include "platform/rtl/SysUtils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir root;
    static const bool made = root.isValid() && QDir(root.path()).mkpath(QStringLiteral("Symbols/Previews"));
    if (!made)
        std::abort();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QString &path : {root.filePath(QStringLiteral("Symbols/ZVR Standard Symbols 2010 - English.ini")),
                                root.filePath(QStringLiteral("Symbols/01-01-0001_x.gif")),
                                root.filePath(QStringLiteral("Symbols/Previews/01-01-0001_x.bmp"))}) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(bytes);
    }
    // Made after the files, so that it parses this input's library.
    const TSymbolLoader loader(TLanguageIDType::ltEnglish, root.path());

    QStringList entries = loader.ReadCategories();
    for (const QString &line : QStringList(entries)) {
        bool ok = false;
        const int category = line.section(QLatin1Char('='), 0, 0).toInt(&ok);
        if (!ok)
            continue;
        static_cast<void>(loader.GetCategoryName(category));
        try {
            entries += loader.ReadGroups(category);
            const QStringList names = loader.ReadSymbolNames(category);
            for (int i = 0; i < names.size(); ++i) {
                entries << TSymbolLoader::GetSymbolHint(i, names);
                static_cast<void>(loader.GetEntryFileName(i, TSymbolFileType::sftPreview, names));
                static_cast<void>(loader.GetEntryFileName(i, TSymbolFileType::sftBare, names));
            }
        } catch (const EConvertError &) {
        }
    }
    entries += QString::fromLatin1(bytes).split(QLatin1Char('\n'));
    const QString symbolFolder = QDir(root.filePath(QStringLiteral("Symbols"))).canonicalPath();
    for (const QString &entry : entries) {
        static_cast<void>(TSymbolLoader::ExtractSymbolKey(entry));
        const int kind = TSymbolLoader::GetEntryKind(entry);
        const QString found = loader.FindSymbolFile(entry, TSymbolFileType::sftNormal);
        if ((kind == 1 || kind == 2) && !found.isEmpty() &&
            QFileInfo(found).canonicalPath() != symbolFolder)
            std::abort();
    }

    for (const auto &[kind, name] : {std::pair{TSymbolFileType::sftNormal, "Symbols/01-01-0001_x.gif"},
                                     std::pair{TSymbolFileType::sftPreview, "Symbols/Previews/01-01-0001_x.bmp"}}) {
        try {
            const QImage picture = TSymbolLoader::LoadPicture(kind, root.filePath(QLatin1String(name)));
            if (kind == TSymbolFileType::sftNormal && !picture.isNull() && picture.size() != QSize(40, 40))
                std::abort();
        } catch (const EInvalidGraphic &) {
        }
    }
    return 0;
}
