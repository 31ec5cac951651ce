/*
 * Keeps an INI file in memory as a list of lines, and answers every lookup and edit by scanning
 * that list, so no index has to be kept in step. The two file classes each own such a document and
 * differ in when they touch the disk. TMemIniFile loads once and writes only when UpdateFile finds
 * pending edits. TIniFile compares the file's stamp before each access, reloads if it changed, and
 * saves straight after each edit. The integer, boolean and float accessors of the base class are
 * conversions on top of ReadString and WriteString.
 */
#include "platform/ini/IniFiles.h"

#include "platform/ini/FileStamp.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Translate.h"

#include <QFile>
#include <QList>
#include <QSaveFile>

namespace kv {

namespace ini_detail {

namespace {

using platform_detail::FileStamp;

// Blanks as the private-profile functions strip them: spaces and tabs only.
QString trimBlanks(const QString &s)
{
    // b and e bound the part that is kept, e exclusive. Text of blanks only ends with b equal to e
    // and gives an empty string.
    qsizetype b = 0, e = s.size();
    while (b < e && (s[b] == u' ' || s[b] == u'\t'))
        ++b;
    while (e > b && (s[e - 1] == u' ' || s[e - 1] == u'\t'))
        --e;
    return s.mid(b, e - b);
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

// The file as lines of raw bytes with their own line ends, so that untouched lines are written
// back byte for byte; each line's text is decoded once for lookups.
class IniDocument {
public:
    IniDocument(QString fileName, int codePage) : m_fileName(std::move(fileName)), m_codePage(codePage)
    {
        // Checked before loading, because a missing or empty file has no line to decode and would
        // let an unsupported code page through until the first write.
        if (!IsCodePageSupported(codePage))
            throw ECodePageError(QStringLiteral("Code page %1 is not supported").arg(codePage));
        load();
    }

    void load()
    {
        m_lines.clear();
        // The stamp is taken before the content is read. If another process writes in between, the
        // stamp is the older one and the next comparison asks for a reload; taken afterwards, it
        // would hide that write.
        m_stamp = FileStamp::Of(m_fileName);
        m_dirty = false;
        QFile file(m_fileName);
        // A file that cannot be opened counts as an empty document, so a new file needs no special
        // case. Edits not yet saved are gone at this point.
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QByteArray data = file.readAll();
        qsizetype start = 0;
        while (start < data.size()) {
            // Splitting the raw bytes at LF is sound for UTF-8 too, where that byte never occurs
            // inside a longer sequence. "a=1" CR LF "b" becomes a line "a=1" with the end CR LF
            // and a line "b" with an empty end.
            qsizetype nl = data.indexOf('\n', start);
            Line line;
            if (nl < 0) {
                line.raw = data.mid(start);
                start = data.size();
            } else {
                qsizetype end = nl;
                // The comparison with start keeps a file that begins with LF from being read at
                // index -1.
                if (end > start && data[end - 1] == '\r')
                    --end;
                line.raw = data.mid(start, end - start);
                line.eol = data.mid(end, nl + 1 - end);
                start = nl + 1;
            }
            line.text = DecodeCodePage(line.raw, m_codePage);
            m_lines.append(std::move(line));
        }
    }

    bool changedOnDisk() const { return !(FileStamp::Of(m_fileName) == m_stamp); }
    bool dirty() const { return m_dirty; }

    void save()
    {
        QSaveFile file(m_fileName);
        // Where no temporary file can be created beside the target, QSaveFile then writes the
        // target itself, and the replacement is no longer atomic.
        file.setDirectWriteFallback(true);
        bool ok = file.open(QIODevice::WriteOnly);
        for (const Line &line : m_lines) {
            if (!ok)
                break;
            // A short write counts as a failure, like an error.
            ok = file.write(line.raw) == line.raw.size() && file.write(line.eol) == line.eol.size();
        }
        if (ok)
            ok = file.commit();
        else
            file.cancelWriting();
        // The dirty flag stays set on failure. TMemIniFile therefore tries again at the next
        // UpdateFile, while TIniFile reloads at its next access and so drops the edit that could
        // not be saved.
        if (!ok) {
            m_stamp.known = false; // memory and disk now differ: read the disk again next time
            throw EIniFileException(ResourceString("Unable to write to %1").arg(m_fileName));
        }
        // Our own write changed the file, so its new stamp is recorded; otherwise TIniFile would
        // reload after every save.
        m_stamp = FileStamp::Of(m_fileName);
        m_dirty = false;
    }

    // A missing section gives an empty range, in which no key is found, so both cases end in the
    // default. A key that is present with nothing after '=' returns an empty string, not the
    // default.
    QString readString(const QString &section, const QString &ident, const QString &defaultValue) const
    {
        const Range r = findSection(section);
        const qsizetype i = findKey(r, ident);
        return i < 0 ? defaultValue : valueOf(m_lines[i].text);
    }

    QStringList sectionKeys(const QString &section) const
    {
        QStringList keys;
        const Range r = findSection(section);
        // For a missing section first is -1 and the loop does not start. Repeated keys are listed
        // as often as they occur, although lookups find only the first.
        for (qsizetype i = r.first + 1; r.first >= 0 && i < r.end; ++i) {
            QString key;
            if (keyOf(m_lines[i].text, &key))
                keys.append(key);
        }
        return keys;
    }

    QStringList sectionValues(const QString &section) const
    {
        QStringList lines;
        const Range r = findSection(section);
        for (qsizetype i = r.first + 1; r.first >= 0 && i < r.end; ++i) {
            QString key;
            // The line is rebuilt from its trimmed parts: " a = 1 " is returned as "a=1".
            if (keyOf(m_lines[i].text, &key))
                lines.append(key + u'=' + valueOf(m_lines[i].text));
        }
        return lines;
    }

    QStringList sections() const
    {
        QStringList names;
        for (const Line &line : m_lines) {
            QString name;
            // Names that differ only in case are listed once, in the first spelling, which matches
            // findSection stopping at the first such header.
            if (sectionOf(line.text, &name) && !names.contains(name, Qt::CaseInsensitive))
                names.append(name);
        }
        return names;
    }

    bool sectionExists(const QString &section) const { return findSection(section).first >= 0; }
    bool valueExists(const QString &section, const QString &ident) const
    {
        return findKey(findSection(section), ident) >= 0;
    }

    void writeString(const QString &section, const QString &ident, const QString &value)
    {
        const Range r = findSection(section);
        if (r.first < 0) {
            // A blank line is put before a new section unless the file is empty or already ends in
            // a blank line. The last line needs its line end first, or the new text would be
            // joined to it.
            if (!m_lines.isEmpty()) {
                terminateLastLine();
                if (!trimBlanks(m_lines.last().text).isEmpty())
                    m_lines.append(makeLine(QString(), fileEol()));
            }
            m_lines.append(makeLine(u'[' + section + u']', fileEol()));
            m_lines.append(makeLine(ident + u'=' + value, fileEol()));
        } else if (const qsizetype i = findKey(r, ident); i >= 0) {
            // Keep the key as spelled in the file and the blanks around '='.
            const QString &text = m_lines[i].text;
            // findKey has matched this line, so it does contain '='. For "Key = old" the value
            // starts at index 6, and writing "new" gives "Key = new".
            qsizetype valueStart = text.indexOf(u'=') + 1;
            while (valueStart < text.size() && (text[valueStart] == u' ' || text[valueStart] == u'\t'))
                ++valueStart;
            const QString newText = text.left(valueStart) + value;
            // An unchanged value leaves the document clean, so no save follows.
            if (newText == text)
                return;
            m_lines[i] = makeLine(newText, m_lines[i].eol);
        } else {
            // After the section's last non-blank line, so blank separators stay before the next section.
            qsizetype at = r.end;
            // With the header at 0, a key at 1, a blank line at 2 and the next header at 3, the
            // new key goes in at 2. The first condition stops the search at the header when the
            // section has no other text.
            while (at - 1 > r.first && trimBlanks(m_lines[at - 1].text).isEmpty())
                --at;
            if (at == m_lines.size())
                terminateLastLine();
            m_lines.insert(at, makeLine(ident + u'=' + value, fileEol()));
        }
        m_dirty = true;
    }

    void eraseSection(const QString &section)
    {
        const Range r = findSection(section);
        if (r.first < 0)
            return;
        // Comments and blank lines up to the next header go with the section.
        m_lines.remove(r.first, r.end - r.first);
        m_dirty = true;
    }

    void deleteKey(const QString &section, const QString &ident)
    {
        const qsizetype i = findKey(findSection(section), ident);
        if (i < 0)
            return;
        // Only the first match is removed; if the key is repeated, the next one is found from then
        // on.
        m_lines.removeAt(i);
        m_dirty = true;
    }

private:
    // raw and text hold the same line in two forms, so replace a line through makeLine instead of
    // changing one of them.
    struct Line {
        QByteArray raw;
        QByteArray eol; // "\r\n", "\n", or empty for a last line without one
        QString text;
    };
    // Inserting or removing lines makes a range stale, so it is looked up again for each
    // operation.
    struct Range {
        qsizetype first = -1; // index of the header line, -1 when missing
        qsizetype end = -1;   // index after the section's last line
    };

    static bool sectionOf(const QString &text, QString *name)
    {
        const QString t = trimBlanks(text);
        if (!t.startsWith(u'['))
            return false;
        // "[ Main ] x" yields "Main": the bracket closes at index 7, six characters are taken and
        // trimmed, and the rest is ignored. Without a closing bracket the name runs to the end of
        // the line.
        const qsizetype close = t.indexOf(u']');
        *name = trimBlanks(close < 0 ? t.mid(1) : t.mid(1, close - 1));
        return true;
    }

    // Does not rule out header lines that contain '='. The callers scan only between one header
    // and the next, so they never pass one.
    static bool keyOf(const QString &text, QString *key)
    {
        const QString t = trimBlanks(text);
        if (t.startsWith(u';'))
            return false;
        const qsizetype eq = t.indexOf(u'=');
        if (eq < 0)
            return false;
        *key = trimBlanks(t.left(eq));
        return true;
    }

    // Splits at the first '=', so "a=b=c" has the value "b=c". Call it only for lines keyOf
    // accepted.
    static QString valueOf(const QString &text) { return trimBlanks(text.mid(text.indexOf(u'=') + 1)); }

    Range findSection(const QString &section) const
    {
        Range r;
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            QString name;
            if (!sectionOf(m_lines[i].text, &name))
                continue;
            // Tested before the name, so any header ends the section, even one of the same name. A
            // repeated section is therefore not merged with the first.
            if (r.first >= 0) {
                r.end = i;
                return r;
            }
            if (sameName(name, section))
                r.first = i;
        }
        if (r.first >= 0)
            r.end = m_lines.size();
        return r;
    }

    qsizetype findKey(const Range &r, const QString &ident) const
    {
        for (qsizetype i = r.first + 1; r.first >= 0 && i < r.end; ++i) {
            QString key;
            if (keyOf(m_lines[i].text, &key) && sameName(key, ident))
                return i;
        }
        return -1;
    }

    // The line end the file already uses; CR LF for a new file.
    QByteArray fileEol() const
    {
        // In a file with mixed line ends the first one found decides.
        for (const Line &line : m_lines)
            if (!line.eol.isEmpty())
                return line.eol;
        return QByteArrayLiteral("\r\n");
    }

    void terminateLastLine()
    {
        if (m_lines.isEmpty() || !m_lines.last().eol.isEmpty())
            return;
        Line &last = m_lines.last();
        last.eol = fileEol();
        // A lone CR that ends the file belongs to the last line's text; an LF after it would turn
        // it into a line end and change that line's value.
        if (last.raw.endsWith('\r') && last.eol == "\n")
            last.eol = QByteArrayLiteral("\r\n");
    }

    Line makeLine(const QString &text, const QByteArray &eol) const
    {
        Line line;
        // A character the code page lacks is already '?' in memory, so a read before saving
        // returns the same value as a read after reloading.
        line.raw = EncodeCodePage(text, m_codePage);
        line.text = DecodeCodePage(line.raw, m_codePage); // what a reader of the file will see
        line.eol = eol;
        return line;
    }

    QString m_fileName;
    int m_codePage;
    QList<Line> m_lines;
    // State of the file that m_lines was last loaded from or saved as.
    FileStamp m_stamp;
    bool m_dirty = false;
};

} // namespace ini_detail

// --- TCustomIniFile -----------------------------------------------------------------------------

TCustomIniFile::TCustomIniFile(QString fileName) : m_fileName(std::move(fileName)) {}
TCustomIniFile::~TCustomIniFile() = default;

int TCustomIniFile::ReadInteger(const QString &section, const QString &ident, int defaultValue) const
{
    // A missing key is passed on as empty text and left to the conversion's default.
    return StrToIntDef(ReadString(section, ident, QString()), defaultValue);
}

void TCustomIniFile::WriteInteger(const QString &section, const QString &ident, int value)
{
    WriteString(section, ident, QString::number(value));
}

bool TCustomIniFile::ReadBool(const QString &section, const QString &ident, bool defaultValue) const
{
    // Any nonzero integer counts as true, and the default takes the same route as 1 or 0.
    return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void TCustomIniFile::WriteBool(const QString &section, const QString &ident, bool value)
{
    WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

double TCustomIniFile::ReadFloat(const QString &section, const QString &ident, double defaultValue) const
{
    const QString text = ReadString(section, ident, QString());
    // A missing key and an empty value both give the default without a conversion.
    return text.isEmpty() ? defaultValue : StrToFloatDef(text, defaultValue);
}

void TCustomIniFile::WriteFloat(const QString &section, const QString &ident, double value)
{
    WriteString(section, ident, FloatToStr(value));
}

// --- TMemIniFile --------------------------------------------------------------------------------

TMemIniFile::TMemIniFile(const QString &fileName, int codePage)
    : TCustomIniFile(fileName), m_doc(std::make_unique<ini_detail::IniDocument>(fileName, codePage))
{
}
// Defined here because the unique_ptr can delete an IniDocument only where that class is complete.
// Edits not yet saved are discarded, so call UpdateFile first.
TMemIniFile::~TMemIniFile() = default;

QString TMemIniFile::ReadString(const QString &section, const QString &ident, const QString &defaultValue) const
{
    return m_doc->readString(section, ident, defaultValue);
}
void TMemIniFile::WriteString(const QString &section, const QString &ident, const QString &value)
{
    m_doc->writeString(section, ident, value);
}
QStringList TMemIniFile::ReadSection(const QString &section) const { return m_doc->sectionKeys(section); }
QStringList TMemIniFile::ReadSections() const { return m_doc->sections(); }
QStringList TMemIniFile::ReadSectionValues(const QString &section) const { return m_doc->sectionValues(section); }
void TMemIniFile::EraseSection(const QString &section) { m_doc->eraseSection(section); }
void TMemIniFile::DeleteKey(const QString &section, const QString &ident) { m_doc->deleteKey(section, ident); }
bool TMemIniFile::SectionExists(const QString &section) const { return m_doc->sectionExists(section); }
bool TMemIniFile::ValueExists(const QString &section, const QString &ident) const
{
    return m_doc->valueExists(section, ident);
}
// Writes the whole document, so the file then holds what was loaded plus the edits made since.
void TMemIniFile::UpdateFile()
{
    if (m_doc->dirty())
        m_doc->save();
}

// --- TIniFile -----------------------------------------------------------------------------------

TIniFile::TIniFile(const QString &fileName, int codePage)
    : TCustomIniFile(fileName), m_doc(std::make_unique<ini_detail::IniDocument>(fileName, codePage))
{
}
TIniFile::~TIniFile() = default;

// Every access starts here, so edits are applied to the file's present content and keys that
// another process has saved are kept. The reload changes the document behind the pointer, which a
// const method may do.
ini_detail::IniDocument &TIniFile::current() const
{
    if (m_doc->changedOnDisk())
        m_doc->load();
    return *m_doc;
}

QString TIniFile::ReadString(const QString &section, const QString &ident, const QString &defaultValue) const
{
    return current().readString(section, ident, defaultValue);
}
void TIniFile::WriteString(const QString &section, const QString &ident, const QString &value)
{
    current().writeString(section, ident, value);
    // Asks m_doc directly, because current() could reload at this point and lose the edit just
    // made.
    if (m_doc->dirty())
        m_doc->save();
}
QStringList TIniFile::ReadSection(const QString &section) const { return current().sectionKeys(section); }
QStringList TIniFile::ReadSections() const { return current().sections(); }
QStringList TIniFile::ReadSectionValues(const QString &section) const { return current().sectionValues(section); }
void TIniFile::EraseSection(const QString &section)
{
    current().eraseSection(section);
    // Nothing is written when the section was not there.
    if (m_doc->dirty())
        m_doc->save();
}
void TIniFile::DeleteKey(const QString &section, const QString &ident)
{
    current().deleteKey(section, ident);
    if (m_doc->dirty())
        m_doc->save();
}
bool TIniFile::SectionExists(const QString &section) const { return current().sectionExists(section); }
bool TIniFile::ValueExists(const QString &section, const QString &ident) const
{
    return current().valueExists(section, ident);
}
// Nothing is ever pending here, since each edit has already been saved.
void TIniFile::UpdateFile() {}

} // namespace kv
