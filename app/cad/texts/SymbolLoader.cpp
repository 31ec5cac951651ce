/*
 * Turns the lines of a symbol library into category lists, entry texts, file paths and
 * button-sized pictures. A line read from the library is filtered by category, and GetSymbolHint
 * makes it an entry text. FindSymbolFile takes such an entry apart again through GetEntryKind and
 * ExtractSymbolKey, then searches the folder, whereas GetEntryFileName builds a path straight from
 * the line without touching the disk. LoadPicture accepts a path from either. Language, folder and
 * library are set in the constructor and only read afterwards.
 */
#include "app/cad/texts/SymbolLoader.h"

#include "domain/core/DataBaseTable.h"
#include "domain/helpers/ShellHelpers.h"
#include "persistence/collector/Collector.h"
#include "platform/ini/IniFiles.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Translate.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>

namespace kv {

namespace {

const QString CategoriesSection = QStringLiteral("Symbol Categories");
const QString GroupsSection = QStringLiteral("Symbol Groups");
// The trailing space belongs to the section name: category 5 reads "Symbol Names 05".
const QString NamesSection = QStringLiteral("Symbol Names ");
const QString IDMarker = QStringLiteral("[ID: ");
const QString FileMarker = QStringLiteral("[File: ");

// Only the first "=" splits a line, so "a=b=c" has the key "a" and the value "b=c". A line without
// "=" is all key and has an empty value.
QString lineKey(const QString &Line)
{
    const qsizetype eq = Line.indexOf(QLatin1Char('='));
    return eq < 0 ? Line : Line.left(eq);
}

QString lineValue(const QString &Line)
{
    const qsizetype eq = Line.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : Line.mid(eq + 1);
}

// Reads a picture within the level graphics' memory limit. Qt tries the reader its suffix names
// first and falls back to the content when that one refuses it, so a picture is read whatever its
// name says without probing every image plug-in for each of a library's thousands of files.
QImage readPicture(const QString &Path)
{
    QImageReader reader(Path);
    // Must precede read(), which allocates the image; a picture over the limit then comes back
    // null and raises below.
    reader.setAllocationLimit(BitmapAllocationLimitMB);
    QImage image = reader.read();
    if (image.isNull())
        throw EInvalidGraphic(ResourceString("The picture %1 cannot be read: %2").arg(Path, reader.errorString()));
    return image;
}

// Ignores the aspect ratio: an 80 × 20 picture fills the whole square. Transparent parts turn
// white.
QImage stretched(const QImage &Picture, int Size)
{
    QImage result(Size, Size, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::white);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 0, Size, Size), Picture);
    return result;
}

} // namespace

// GetLibraryFileName already uses the language and the folder, so both members must stay declared
// before m_library. The parameter has been moved from by then; only the member holds the folder.
TSymbolLoader::TSymbolLoader(TLanguageIDType Language, QString ProgramFolder)
    : m_language(Language), m_programFolder(std::move(ProgramFolder)),
      m_library(std::make_shared<const TIniFile>(GetLibraryFileName()))
{
}

bool TSymbolLoader::LibraryExists() const
{
    return QFileInfo(GetLibraryFileName()).isFile();
}

QString TSymbolLoader::GetLibraryFileName() const
{
    QString language;
    switch (m_language) {
    case TLanguageIDType::ltDanish:
        language = QStringLiteral("Danish");
        break;
    case TLanguageIDType::ltSwedish:
        language = QStringLiteral("Swedish");
        break;
    case TLanguageIDType::ltNorwegian:
        language = QStringLiteral("Norwegian");
        break;
    default:
        language = QStringLiteral("English");
        break;
    }
    return GetSymbolFolder(TSymbolFileType::sftNormal) + QStringLiteral("ZVR Standard Symbols 2010 - ") + language +
           QStringLiteral(".ini");
}

QStringList TSymbolLoader::ReadCategories() const
{
    return m_library->ReadSectionValues(CategoriesSection);
}

QString TSymbolLoader::GetCategoryName(int Number) const
{
    // Answered before the lookup, since -1 is no key of the library.
    if (Number == -1)
        return ResourceString("[Recent used]");
    return m_library->ReadString(CategoriesSection, FormatNumber(Number), QString());
}

QStringList TSymbolLoader::ReadGroups(int Number) const
{
    QStringList list = m_library->ReadSectionValues(GroupsSection);
    FilterByCategory(Number, list);
    return list;
}

QStringList TSymbolLoader::ReadSymbolNames(int Number) const
{
    QStringList list = m_library->ReadSectionValues(NamesSection + FormatNumber(Number));
    FilterByCategory(Number, list);
    return list;
}

// Compares as numbers, so "05-01" belongs to category 5. The first "-" of the whole line counts,
// even one in the caption. An exception leaves List partly filtered; ReadGroups and
// ReadSymbolNames pass a local copy, so their callers never see that.
void TSymbolLoader::FilterByCategory(int Number, QStringList &List)
{
    // Runs backwards so that a removal does not shift the lines still to be checked.
    for (qsizetype i = List.size() - 1; i >= 0; --i) {
        const qsizetype dash = List.at(i).indexOf(QLatin1Char('-'));
        if (dash < 0)
            continue;
        bool ok = false;
        const int category = List.at(i).left(dash).toInt(&ok);
        if (!ok)
            throw EConvertError(ResourceString("'%1' is not a valid integer value").arg(List.at(i).left(dash)));
        if (category != Number)
            List.removeAt(i);
    }
}

QString TSymbolLoader::FormatNumber(int Value)
{
    const QString text = QString::number(Value);
    return text.size() == 1 ? QLatin1Char('0') + text : text;
}

QString TSymbolLoader::GetSymbolHint(int Index, const QStringList &SymbolNames)
{
    const QString &line = SymbolNames.at(Index);
    // "01-02-0003_x.gif=Door" gives "Door  [ID: 01-02-0003]". GetEntryKind and ExtractSymbolKey
    // count on exactly this length and on the ID standing last.
    return lineValue(line) + QStringLiteral("  ") + IDMarker + line.left(10) + QLatin1Char(']');
}

QString TSymbolLoader::MakeFileEntry(const QString &Path)
{
    return FileMarker + Path + QLatin1Char(']');
}

int TSymbolLoader::GetEntryKind(const QString &Entry)
{
    const qsizetype at = Entry.indexOf(IDMarker);
    if (at >= 0) {
        const QString tail = Entry.mid(at);
        const qsizetype length = tail.size();
        const qsizetype dash = tail.indexOf(QLatin1Char('-')) + 1; // 1-based, 0 for none
        bool ok = false;
        int category = tail.mid(5, 2).toInt(&ok);
        if (!ok)
            category = -1;
        // Checks the shape by length: "[ID: 01-02-0003]" has 16 characters and its first "-" is
        // the 8th, and 16 - 8 + 1 = 9. Text after the bracket makes the tail longer, and the entry
        // is no library symbol.
        if (length == 16 && length - dash + 1 == 9)
            return CategoryKind(category);
    }
    return Entry.contains(FileMarker) ? 3 : 0;
}

int TSymbolLoader::CategoryKind(int Number)
{
    if (Number >= 1 && Number <= 89)
        return 1;
    if (Number >= 90 && Number <= 99)
        return 2;
    return 0;
}

QString TSymbolLoader::ExtractSymbolKey(const QString &Entry)
{
    switch (GetEntryKind(Entry)) {
    case 1:
    case 2:
        // The kind guarantees a 16-character tail, so the ten characters before the last one are
        // the ID.
        return Entry.mid(Entry.size() - 11, 10);
    case 3: {
        const qsizetype from = Entry.indexOf(FileMarker) + FileMarker.size();
        // Drops the closing bracket: "[File: a.bmp]" has 13 characters, the path starts at 7, and
        // 13 - 1 - 7 = 5 leaves "a.bmp".
        return Entry.mid(from, Entry.size() - 1 - from);
    }
    default:
        return QString();
    }
}

QString TSymbolLoader::GetSymbolFolder(TSymbolFileType Kind) const
{
    if (m_programFolder.isEmpty())
        return SymbolGetFilePath(Kind);
    QString root = QDir::fromNativeSeparators(m_programFolder);
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    switch (Kind) {
    case TSymbolFileType::sftPreview:
        return root + QStringLiteral("Symbols/Previews/");
    case TSymbolFileType::sftNormal:
        return root + QStringLiteral("Symbols/");
    default:
        return QString();
    }
}

QString TSymbolLoader::GetEntryFileName(int Index, TSymbolFileType Kind, const QStringList &SymbolNames) const
{
    QString name = lineKey(SymbolNames.at(Index));
    // Both edits below expect the first dot to begin a three-letter extension: "01-02-0003_x.gif"
    // becomes "01-02-0003_x" or "01-02-0003_x.bmp". A name without a dot stays unchanged.
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    switch (Kind) {
    case TSymbolFileType::sftBare:
        if (dot >= 0)
            name.remove(dot, 4);
        return name;
    case TSymbolFileType::sftPreview:
        if (dot >= 0)
            name.replace(dot + 1, 3, QStringLiteral("bmp"));
        return GetSymbolFolder(Kind) + name;
    default:
        return GetSymbolFolder(Kind) + name;
    }
}

QString TSymbolLoader::FindSymbolFile(const QString &Entry, TSymbolFileType Kind) const
{
    switch (GetEntryKind(Entry)) {
    case 1:
    case 2: {
        // The ID becomes a file pattern: only digits and "-", so no separator, ".." or wildcard.
        static const QRegularExpression idShape(QStringLiteral("^[0-9-]{10}$"));
        const QString id = ExtractSymbolKey(Entry);
        const QString folder = GetSymbolFolder(Kind);
        // sftBare has no folder, and an empty path would make QDir search the working directory.
        if (!idShape.match(id).hasMatch() || folder.isEmpty())
            return QString();
        // Sorted by name, so the same file wins whenever several begin with the ID.
        const QStringList found = QDir(folder).entryList({id + QLatin1Char('*')},
                                                         QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        return found.isEmpty() ? QString() : folder + found.first();
    }
    case 3:
        // The path is returned without checking that it exists; LoadPicture answers a missing file
        // with a null image.
        return ExtractSymbolKey(Entry);
    default:
        return QString();
    }
}

QImage TSymbolLoader::LoadPicture(TSymbolFileType Kind, const QString &Path)
{
    const QFileInfo file(Path);
    if (Path.isEmpty() || !file.isFile())
        return QImage();
    const QString ext = QLatin1Char('.') + file.suffix().toUpper();
    // No metafile reader on this platform, whichever folder the file is in.
    if (ext == QLatin1String(".EMF") || ext == QLatin1String(".WMF"))
        return QImage();
    // The symbol folder's pictures become 40 × 40 whatever their type, so this test comes before
    // the 32-pixel types.
    if (Kind == TSymbolFileType::sftNormal || ext == QLatin1String(".GIF"))
        return stretched(readPicture(Path), 40);
    if (ext == QLatin1String(".JPG") || ext == QLatin1String(".JPEG") || ext == QLatin1String(".ICO"))
        return stretched(readPicture(Path), 32);
    // A bitmap keeps its own size, its picture drawn over its top-left 32 × 32 pixels.
    const QImage read = readPicture(Path);
    // QPainter cannot paint on indexed images, hence the conversion before drawing.
    QImage picture = read.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Pictures with alpha don't take this shortcut, because drawing them over themselves makes
    // half-transparent pixels more opaque.
    if (picture.size() == QSize(32, 32) && !read.hasAlphaChannel())
        return picture; // an opaque 32 × 32 picture drawn over itself stays as it is
    // Keeps the old pixels as the source while the painter changes picture. A 64 × 64 bitmap gets
    // a half-size version of itself in its top-left quarter and keeps the rest.
    const QImage copy = picture;
    QPainter painter(&picture);
    painter.drawImage(QRect(0, 0, 32, 32), copy);
    // Ends painting before the image is returned, as the painter's destructor would run only after
    // the return value is made.
    painter.end();
    return picture;
}

QImage TSymbolLoader::LoadEntryPicture(TSymbolFileType Kind, int Index, const QStringList &SymbolNames) const
{
    return LoadPicture(Kind, GetEntryFileName(Index, Kind, SymbolNames));
}

// Without an existing collector the captions are silently not stored.
void TSymbolLoader::SaveQuickAccessSymbols(const QStringList &Captions)
{
    if (ICollector *collector = TCollectorFactory::Existing())
        collector->SetQuickAccessSymbols(Captions);
}

QStringList LoadQuickAccessSymbols()
{
    ICollector *collector = TCollectorFactory::Existing();
    return collector ? collector->GetQuickAccessSymbols() : QStringList();
}

} // namespace kv
