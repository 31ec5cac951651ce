/*
 * Turns one text line into padded fields and keeps the tally that the import log shows for a
 * record code. ImportLine has to run before the fields are read, because it clears and refills
 * them and sets the line number that AddError quotes. CountImported and CountNotImported each
 * rewrite the importer's log row, and AddError ends in the second of them. Options such as
 * overwriting and the permitted URL fields live in the shared TImportList, not here.
 */
#include "import/engine/ImportBase.h"

#include "domain/core/ProcessVariables.h"
#include "platform/codepage/CodePages.h"

#include <QHash>

#include <cmath>

namespace kv {

namespace {

// The bytes of code page 850 that the old exchange format wrote, with the Windows-1252 bytes they
// stand for; 1E and 1F carried line feed and carriage return inside a field.
constexpr unsigned char kOldCodePage[][2] = {
    {0x1E, 0x0A}, {0x1F, 0x0D}, {0x81, 0xFC}, {0x82, 0xE9}, {0x84, 0xE4}, {0x85, 0xE0}, {0x86, 0xE5}, {0x89, 0xEB},
    {0x8A, 0xE8}, {0x8B, 0xEF}, {0x8D, 0xEC}, {0x8E, 0xC4}, {0x8F, 0xC5}, {0x90, 0xC9}, {0x91, 0xE6}, {0x92, 0xC6},
    {0x94, 0xF6}, {0x95, 0xF2}, {0x97, 0xF9}, {0x98, 0xFF}, {0x99, 0xD6}, {0x9A, 0xDC}, {0x9B, 0xF8}, {0x9C, 0xA3},
    {0x9D, 0xD8}, {0xA0, 0xE1}, {0xA1, 0xED}, {0xA2, 0xF3}, {0xA3, 0xFA}, {0xB5, 0xC1}, {0xB7, 0xC0}, {0xD3, 0xCB},
    {0xD4, 0xC8}, {0xD6, 0xCD}, {0xD8, 0xCF}, {0xE0, 0xD3}, {0xE1, 0xDF}, {0xE3, 0xD2}, {0xE9, 0xDA}, {0xEB, 0xD9},
};

// The lines are text already (decoded from Windows-1252 at load), so the table maps characters.
const QHash<QChar, QChar> &OldCodePageMap()
{
    // Built once, on first use. Both bytes of a pair go through the same decoding as the lines
    // did, so the keys match the characters found in them.
    static const QHash<QChar, QChar> map = [] {
        QHash<QChar, QChar> result;
        for (const auto &pair : kOldCodePage) {
            const QString from = DecodeCodePage(QByteArray(1, char(pair[0])), cpWindows1252);
            const QString to = DecodeCodePage(QByteArray(1, char(pair[1])), cpWindows1252);
            result.insert(from.at(0), to.at(0));
        }
        return result;
    }();
    return map;
}

bool IsBlankOrControl(QChar Ch) { return Ch.unicode() <= 0x20; }

// Strips characters up to 0x20 at both ends, control characters included, while a no-break space
// stays. In a text of blanks alone first meets last, which gives an empty string.
QString TrimBlanks(const QString &Text)
{
    qsizetype first = 0;
    qsizetype last = Text.size();
    while (first < last && IsBlankOrControl(Text.at(first)))
        ++first;
    while (last > first && IsBlankOrControl(Text.at(last - 1)))
        --last;
    return Text.mid(first, last - first);
}

QString Padded(int Value, int Width) { return QStringLiteral("%1").arg(Value, Width, 10, QLatin1Char('0')); }

// Record codes and their log captions, in the order the engine creates the importers.
struct TCodeCaption {
    const char *Code;
    const char *Caption;
};
constexpr TCodeCaption kCaptions[] = {
    {"01", "Basis set/Object set"}, {"02", "Floor Objects"}, {"03", "Floor Methods"},
    {"04", "Floor Object/Method Time"}, {"05", "Inventory objects"}, {"06", "Frequency Profiles"},
    {"07", "Inventory Frequences"}, {"08", "Basis Models"}, {"09", "Basis Models Inventory"},
    {"10", "Supplementary time"}, {"11", "Instructions"}, {"12", "Program codes"}, {"20", "Customers"},
    {"30", "Persons"}, {"27", "Departments"}, {"31", "WorkPlans"}, {"21", "Buildings"}, {"22", "Floors"},
    {"23", "Rooms"}, {"26", "Drawings"},
};

} // namespace

TImportBase::TImportBase(TImportList &List, const QString &RecordCode, int MinFieldCount)
    : m_list(List), m_recordCode(RecordCode), m_minFieldCount(MinFieldCount)
{
}

void TImportBase::ImportLine(const QString &Line, int LineNo)
{
    // The log row is claimed with the importer's first line, so record codes that do not occur get
    // no row. Without a view m_logRow stays -1 and writeLogRow does nothing.
    if (CurrentImportView() && m_logRow < 0)
        m_logRow = CurrentImportView()->AddLogLine(logRowText());
    m_fields.clear();
    const int width = int(QString::number(m_list.Lines.size()).size());
    m_lineNumberText = Padded(LineNo, width);
    // Drops the two characters of the record code and the separator behind them.
    m_lineText = Line.mid(3);
    if (m_lineText.contains(QChar(0x08)))
        m_lineText = FixOldCodePage(m_lineText);

    QString field;
    if (m_list.Kind == TImportKind::ikCSVFile) {
        bool quoted = false;
        bool afterClosingQuote = false;
        for (const QChar ch : std::as_const(m_lineText)) {
            if (ch == QLatin1Char('"')) {
                if (quoted) {
                    quoted = false;
                    afterClosingQuote = true;
                    // Skips the reset at the end of the loop body, so the next character still
                    // sees the flag.
                    continue;
                }
                // A quote right after a closing one is a doubled quote: one quote goes into the
                // field and quoting resumes, so "a""b" yields a"b.
                if (afterClosingQuote)
                    field += ch;
                quoted = true;
            } else if (ch == WinListSeparator && !quoted) {
                m_fields.append(TrimBlanks(field));
                field.clear();
            } else {
                field += ch;
            }
            afterClosingQuote = false;
        }
    } else {
        for (const QChar ch : std::as_const(m_lineText)) {
            if (ch == QChar(0x09) || ch == QChar(0x08)) {
                m_fields.append(TrimBlanks(field));
                field.clear();
            } else {
                field += ch;
            }
        }
    }
    // No separator follows the last field, so it is added here, untrimmed; an empty line gives one
    // empty field before the padding.
    m_fields.append(field);
    PadFields(m_minFieldCount);
}

void TImportBase::PadFields(int Count)
{
    while (m_fields.size() < Count)
        m_fields.append(QString());
}

void TImportBase::SetField(int Index, const QString &Value)
{
    PadFields(Index + 1);
    m_fields[Index] = Value;
}

// A sign is accepted, but 3.5 or a number beyond int does not convert and gives Default.
int TImportBase::IntegerField(int Index, int Default) const
{
    bool ok = false;
    const int value = Field(Index).trimmed().toInt(&ok);
    return ok ? value : Default;
}

QString TImportBase::FixOldCodePage(const QString &Text)
{
    const auto &map = OldCodePageMap();
    QString result = Text;
    for (QChar &ch : result)
        ch = map.value(ch, ch);
    return result;
}

double TImportBase::ParseNumber(const QString &Text)
{
    QString text;
    text.reserve(Text.size());
    for (const QChar ch : Text)
        if (!ch.isSpace())
            text += ch;
    if (text.isEmpty())
        return 0;
    const qsizetype lastPoint = text.lastIndexOf(QLatin1Char('.'));
    const qsizetype lastComma = text.lastIndexOf(QLatin1Char(','));
    // Stays a null character when no mark qualifies: 1.234.567 has two points and no comma, so
    // both are dropped below and the result is 1234567. In 1.234,56 the comma comes last, which
    // gives 1234.56.
    QChar decimal;
    if (lastPoint >= 0 && lastComma >= 0)
        decimal = lastPoint > lastComma ? QLatin1Char('.') : QLatin1Char(',');
    else if (lastPoint >= 0 && text.count(QLatin1Char('.')) == 1)
        decimal = QLatin1Char('.');
    else if (lastComma >= 0 && text.count(QLatin1Char(',')) == 1)
        decimal = QLatin1Char(',');
    QString plain;
    plain.reserve(text.size());
    for (const QChar ch : std::as_const(text)) {
        if (ch == decimal)
            plain += QLatin1Char('.');
        else if (ch != QLatin1Char('.') && ch != QLatin1Char(','))
            plain += ch;
    }
    // Only plain decimal notation: no "inf", "nan" or hexadecimal.
    for (const QChar ch : std::as_const(plain))
        if (!(ch.isDigit() || ch == QLatin1Char('.') || ch == QLatin1Char('-') || ch == QLatin1Char('+') ||
              ch == QLatin1Char('e') || ch == QLatin1Char('E')))
            return 0;
    // A decimal mark found twice, as in 1.2,3,4, leaves two points here, does not convert and
    // gives 0; so does an overflow such as 1e999.
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

// Letters count in either case. 0 is the answer both for the digit 0 and for an unlisted
// character, so the caller cannot tell them apart.
int TImportBase::ProgramDigit(QChar Ch)
{
    const char16_t c = Ch.unicode();
    if (c == u'-')
        return -2;
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'E')
        return 10 + (c - u'A');
    if (c >= u'a' && c <= u'e')
        return 10 + (c - u'a');
    switch (c) {
    case u'X': case u'x': return -3;
    case u'Y': case u'y': return -4;
    case u'Z': case u'z': return -6;
    case u'M': case u'm': return -7;
    default: return 0;
    }
}

QString TImportBase::CaptionOfCode(const QString &Code)
{
    for (const auto &entry : kCaptions)
        if (Code == QLatin1String(entry.Code))
            return QString::fromLatin1(entry.Caption);
    return {};
}

const QString &TImportBase::GetTypeCaption()
{
    if (m_typeCaption.isEmpty())
        m_typeCaption = CaptionOfCode(m_recordCode);
    return m_typeCaption;
}

QString TImportBase::logRowText()
{
    return GetTypeCaption() + QStringLiteral("\t  ") + Padded(m_importedCount, 6) + QStringLiteral("\t    ") +
           Padded(m_notImportedCount, 6);
}

void TImportBase::writeLogRow()
{
    if (IImportView *view = CurrentImportView(); view && m_logRow >= 0)
        view->SetLogLine(m_logRow, logRowText());
}

void TImportBase::CountImported()
{
    ++m_importedCount;
    writeLogRow();
}

void TImportBase::CountNotImported()
{
    ++m_notImportedCount;
    writeLogRow();
}

// Also counts the record as not imported, so the caller must not call CountNotImported for the
// same record. The id and the name come from the derived importer and are left out when empty.
void TImportBase::AddError(const QString &Message)
{
    QString line = QStringLiteral("Line nr: ") + m_lineNumberText + QLatin1Char(' ') + Message +
                   QStringLiteral(" Object type: ") + GetTypeCaption();
    if (const QString id = GetRecordUserID(); !id.isEmpty())
        line += QStringLiteral(" User index: ") + id;
    if (const QString name = GetRecordName(); !name.isEmpty())
        line += QStringLiteral(" Name: ") + name;
    m_list.Errors.append(line);
    CountNotImported();
}

void TImportBase::SetOverwriteAll() { m_list.SetFlags(m_list.Flags() | ImportFlags::OverwriteAll); }

void TImportBase::SetCancelRequest(bool Value)
{
    if (IImportView *view = CurrentImportView())
        view->SetCancelRequest(Value);
}

// A layer tree does not count as XML here, so the URL field selection and the locked-level
// condition do not bind it.
bool TImportBase::IsXMLImport() const
{
    return m_list.Kind == TImportKind::ikXMLFile || m_list.Kind == TImportKind::ikURLDocument;
}

// Outside an XML import every field may be written; in one, only those in URLDataFields, so an
// empty set blocks them all.
bool TImportBase::MayWriteField(TURLTempFieldDef Field) const
{
    return !IsXMLImport() || m_list.URLDataFields.count(Field) > 0;
}

bool TImportBase::MayWriteLockedLevels() const { return !IsXMLImport() || !m_list.KeepLockedLevels; }

} // namespace kv
