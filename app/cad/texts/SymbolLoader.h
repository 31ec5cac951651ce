#pragma once
// The drawing symbols' library: one read-only INI file per interface language in the program's
// "Symbols" folder, the symbol pictures there and their previews in "Symbols/Previews". The loader
// parses its library file once and answers every question from that; the file is parsed again only
// when it changed on disk. Copies of a loader share the one parsed library. It also makes and reads
// the entry texts by which the symbol panel names a symbol ("Caption  [ID: 01-02-0003]",
// "[File: path]").

#include "domain/vocabulary/StateEnums.h"
#include "platform/rtl/Exception.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

namespace kv {

class TIniFile;

// A picture file that its reader cannot decode.
KV_DECLARE_EXCEPTION(EInvalidGraphic, Exception)

class TSymbolLoader {
public:
    // Language picks the library file; ProgramFolder is where "Symbols" lies (empty: the running
    // program's folder, through SymbolGetFilePath).
    explicit TSymbolLoader(TLanguageIDType Language = ActiveLanguageID(), QString ProgramFolder = {});

    // The library file of the language exists.
    bool LibraryExists() const;
    // Full path of the library file: Danish, Swedish, Norwegian, else English.
    QString GetLibraryFileName() const;

    // The lines ("key=value") of "Symbol Categories"; empty for a missing file.
    QStringList ReadCategories() const;
    // The caption of category Number ("[Recent used]" for -1); empty when the key is missing.
    QString GetCategoryName(int Number) const;
    // The lines of "Symbol Groups" of category Number. Raises EConvertError for a line whose text
    // before its first "-" is no integer.
    QStringList ReadGroups(int Number) const;
    // The lines of "Symbol Names NN" of category Number; raises as ReadGroups.
    QStringList ReadSymbolNames(int Number) const;
    // Removes the lines of another category; lines without "-" stay. Raises EConvertError as above.
    static void FilterByCategory(int Number, QStringList &List);
    // The number in decimal with a leading "0" when it has one character (7 gives "07").
    static QString FormatNumber(int Value);

    // The entry text of a symbol line: caption + "  [ID: " + its first 10 characters + "]".
    static QString GetSymbolHint(int Index, const QStringList &SymbolNames);
    // "[File: " + Path + "]".
    static QString MakeFileEntry(const QString &Path);
    // 1: a library symbol of category 1 … 89, 2: of 90 … 99, 3: a picture file, 0: anything else.
    static int GetEntryKind(const QString &Entry);
    // 1 for 1 … 89, 2 for 90 … 99, 0 otherwise.
    static int CategoryKind(int Number);
    // Kinds 1 and 2: the symbol ID; kind 3: the file's path; kind 0: empty.
    static QString ExtractSymbolKey(const QString &Entry);

    // The folder of a file type with its trailing "/"; empty for sftBare.
    QString GetSymbolFolder(TSymbolFileType Kind) const;
    // The file name of a symbol line: sftBare without extension, sftPreview the ".bmp" in the
    // preview folder, sftNormal the name in the symbol folder.
    QString GetEntryFileName(int Index, TSymbolFileType Kind, const QStringList &SymbolNames) const;
    // The file an entry names: the first file in the folder of Kind whose name begins with the
    // symbol ID, or the path of a file entry; empty when none, or when the ID is not ten digits
    // and "-".
    QString FindSymbolFile(const QString &Entry, TSymbolFileType Kind) const;
    // The picture of a file sized for a button; a null image when the file does not exist or is a
    // metafile. Raises EInvalidGraphic when the file cannot be decoded (or is too large).
    static QImage LoadPicture(TSymbolFileType Kind, const QString &Path);
    // LoadPicture of GetEntryFileName of the line.
    QImage LoadEntryPicture(TSymbolFileType Kind, int Index, const QStringList &SymbolNames) const;

    // Stores the captions of the quick-access group for the user.
    static void SaveQuickAccessSymbols(const QStringList &Captions);

private:
    TLanguageIDType m_language;
    QString m_programFolder;
    // The library file, read through the foundation's INI reader: the Windows rules (keys may hold
    // commas and characters QSettings would escape) and a fresh parse only after the file changed.
    std::shared_ptr<const TIniFile> m_library;
};

// The user's stored quick-access entries; empty without a collector.
QStringList LoadQuickAccessSymbols();

} // namespace kv
