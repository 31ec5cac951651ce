#include "app/cad/tools/CADOptionFiles.h"

#include "app/shell/OptionTree.h"
#include "app/shell/bases/ProblemDomain.h"
#include "domain/core/BaseLists.h"
#include "domain/core/BaseObjects.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace kv {

namespace {

const QString kNewObject = QStringLiteral("\"NewObject\"");
const QString kLineEnd = QStringLiteral("\r\n");

// As the object import reads them: a block's object line names a class after a blank, its class
// is the text between the line's first two double quotes.
bool isObjectLine(const QString &Line) { return Line.contains(QStringLiteral(" \"T")); }

QString classNameOf(const QString &Line)
{
    const qsizetype open = Line.indexOf(QLatin1Char('"'));
    const qsizetype close = open < 0 ? -1 : Line.indexOf(QLatin1Char('"'), open + 1);
    return close < 0 ? QString() : Line.mid(open + 1, close - open - 1);
}

// A block (its non-empty lines, the leading "NewObject" line of the first block included) makes
// an option object: its object line, the first line or the one after it, names an option class.
bool isOptionBlock(const QStringList &Block)
{
    if (Block.isEmpty())
        return true;
    qsizetype line = 0;
    if (!isObjectLine(Block[0]))
        line = 1;
    return line < Block.size() && isObjectLine(Block[line]) && IsCADOptionClass(classNameOf(Block[line]));
}

// The length of Text's part before the first block that is not an option block; -1 when every
// block is one. Blocks are cut where the object import cuts them.
qsizetype refusedBlockStart(const QStringList &Lines)
{
    QStringList block;
    qsizetype blockStart = 0, offset = 0;
    for (const QString &line : Lines) {
        if (line.contains(kNewObject) && !block.isEmpty()) {
            if (!isOptionBlock(block))
                return blockStart;
            block.clear();
            blockStart = offset;
            // The import does not keep a later block's "NewObject" line.
        } else if (!line.isEmpty()) {
            block << line;
        }
        offset += line.size() + kLineEnd.size();
    }
    return isOptionBlock(block) ? -1 : blockStart;
}

[[noreturn]] void importFailed() { throw EPDError(OptionsImportErrorText()); }

} // namespace

bool IsCADOptionClass(const QString &ClassName)
{
    for (const char *name : {"TSystemFont", "TSystemGrid", "TDefaultRoomTexts", "TSectionLayout"})
        if (ClassName == QLatin1String(name))
            return true;
    return false;
}

QStringList CADOptionLines(TProblemDomain &Domain, TBaseList &List)
{
    std::vector<TObject *> objects;
    objects.reserve(std::size_t(List.GetCount()));
    for (int i = 0; i < List.GetCount(); ++i)
        objects.push_back(List.GetItem(i));
    QStringList lines;
    if (!objects.empty())
        Domain.BuildCopyText(lines, false, {}, objects);
    return lines;
}

void ExportCADOptions(TProblemDomain &Domain, TBaseList &List, const QString &FileName)
{
    const QStringList lines = CADOptionLines(Domain, List);
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly))
        throw Exception(file.errorString());
    for (const QString &line : lines) {
        file.write(line.toUtf8());
        file.write("\r\n");
    }
    if (!file.commit())
        throw Exception(file.errorString());
}

void ImportCADOptionText(TProblemDomain &Domain, const QString &Text)
{
    QString text = Text;
    // Files written elsewhere may end their lines in LF alone; the import cuts at CR LF.
    text.replace(kLineEnd, QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), kLineEnd);
    const qsizetype refused = refusedBlockStart(text.split(kLineEnd));
    if (refused >= 0)
        text.truncate(refused);
    try {
        if (!text.isEmpty())
            Domain.ImportObjects(text, nullptr, {});
    } catch (const std::exception &) {
        importFailed();
    }
    if (refused >= 0)
        importFailed();
}

void ImportCADOptionData(TProblemDomain &Domain, const QByteArray &Bytes)
{
    if (Bytes.size() > MaxCADOptionFileBytes)
        importFailed();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(Bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(Bytes);
    ImportCADOptionText(Domain, text);
}

void ImportCADOptionFile(TProblemDomain &Domain, const QString &FileName)
{
    QFile file(FileName);
    if (QFileInfo(FileName).size() > MaxCADOptionFileBytes || !file.open(QIODevice::ReadOnly))
        importFailed();
    const QByteArray bytes = file.read(MaxCADOptionFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        importFailed();
    ImportCADOptionData(Domain, bytes);
}

} // namespace kv
