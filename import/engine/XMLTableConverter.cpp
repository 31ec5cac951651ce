/*
 * Turns the rows of an XML document into tab-separated record lines, choosing the layout by
 * element name. Most rows become lines at once. Outline points are gathered over consecutive rows
 * with the same key and written as one "26" line when the key changes or the document ends. Such a
 * line takes its leading fields from the "23" room line with that link key, so the room must be in
 * the list before its outline. The room index outlives a single conversion, while the outline
 * state starts afresh each time.
 */
#include "import/engine/XMLTableConverter.h"

#include <QBuffer>
#include <QLocale>
#include <QXmlStreamReader>

namespace kv {

namespace {

const QChar kTab = QLatin1Char('\t');
const QString kLinkKey = QStringLiteral("MSLINK=");
const QString kPerimeterKey = QStringLiteral("PERIMETER=");

QString At(const QStringList &Values, int Position) { return Position < Values.size() ? Values.at(Position) : QString(); }

// Outline coordinates come from the outside system with a '.' whatever this installation's
// locale is; a ',' is accepted as well. Unreadable text counts as 0.
double Coordinate(const QString &Text)
{
    const QString text = Text.trimmed();
    bool ok = false;
    double value = QLocale::c().toDouble(text, &ok);
    if (!ok)
        value = QLocale::c().toDouble(QString(text).replace(QLatin1Char(','), QLatin1Char('.')), &ok);
    return ok ? value : 0;
}

// Written in the form the drawing record reads back: the default locale, shortest exact digits,
// no group separators.
QString PointNumber(double Value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(Value, 'g', QLocale::FloatingPointShortest);
}

QString PointType(const QString &P2, const QString &P5)
{
    const bool first = P2 == QLatin1String("1");
    const bool closed = P5 == QLatin1String("1");
    if (first)
        return closed ? QStringLiteral("2") : QStringLiteral("36");
    return closed ? QStringLiteral("3") : QStringLiteral("37");
}

// The link key of a room line written by this converter: field 6 is "MSLINK=" key "PERIMETER=" …
bool LinkKeyOf(const QString &Line, QString &Key)
{
    // In "\tMSLINK=417PERIMETER=52" the key is "417": it starts after the tab and "MSLINK=" and
    // ends before "PER".
    if (!Line.startsWith(QLatin1String("23\t")))
        return false;
    const qsizetype start = Line.indexOf(kTab + kLinkKey);
    if (start < 0)
        return false;
    const qsizetype keyStart = start + 1 + kLinkKey.size();
    const qsizetype end = Line.indexOf(QLatin1String("PER"), keyStart);
    if (end < 0)
        return false;
    Key = Line.mid(keyStart, end - keyStart);
    return true;
}

} // namespace

TXMLTableConverter::TXMLTableConverter(QStringList &Lines) : m_lines(Lines) {}

QString TXMLTableConverter::CustomerCode(const QString &Code) { return Code.left(2); }

QString TXMLTableConverter::BuildingCode(const QString &Code)
{
    // Characters 2 to 8 hold the building, padded in front with "_". "AB____B12001-107" splits
    // into customer "AB", building "B12", floor "001" and, after the last dash, "107".
    QString key = Code.mid(2, 7);
    qsizetype underscores = 0;
    while (underscores < key.size() && key.at(underscores) == QLatin1Char('_'))
        ++underscores;
    return key.mid(underscores);
}

QString TXMLTableConverter::FloorCode(const QString &Code) { return Code.mid(9, 3); }

// Without a dash lastIndexOf() gives -1, so the whole code is returned.
QString TXMLTableConverter::AfterLastDash(const QString &Code) { return Code.mid(Code.lastIndexOf(QLatin1Char('-')) + 1); }

bool TXMLTableConverter::Convert(const QByteArray &Document)
{
    QBuffer buffer;
    buffer.setData(Document);
    buffer.open(QIODevice::ReadOnly);
    return Convert(buffer);
}

bool TXMLTableConverter::Convert(QIODevice &Device)
{
    // Only the error and the outline state are reset. m_overwriteAll and the room index carry over
    // to the next document converted by the same object.
    m_error = {};
    m_shapeKey.clear();
    m_shapeActive = false;
    m_shapeHasRoom = false;
    m_pending.clear();

    QXmlStreamReader reader(&Device);
    // Every attribute counts by its position, xmlns ones included.
    reader.setNamespaceProcessing(false);
    int depth = 0;
    QStringList values;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            reader.raiseError(QStringLiteral("Documents with a document type declaration are not read"));
            break;
        case QXmlStreamReader::StartElement:
            ++depth;
            // The root is at depth 1 and its children, the rows, at depth 2. Elements nested
            // deeper are counted but not converted.
            if (depth == 2) {
                const QXmlStreamAttributes attributes = reader.attributes();
                values.clear();
                values.reserve(attributes.size());
                for (const QXmlStreamAttribute &attribute : attributes)
                    values.append(attribute.value().toString());
                convertRow(reader.name(), values);
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        // The outline collected so far is kept like every other line converted before the fault.
        flushShape();
        m_error = {reader.errorString(), reader.lineNumber()};
        return false;
    }
    // Nothing in the document marks the end of an outline, so the last one is still pending here.
    flushShape();
    return true;
}

void TXMLTableConverter::convertRow(const QStringView Name, const QStringList &Values)
{
    // A missing attribute reads as an empty text, so a short row still yields a line with all its
    // tabs and later fields keep their positions.
    const auto P = [&Values](int Position) { return At(Values, Position); };
    if (Name == QLatin1String("ren_lokation_export")) {
        m_lines.append(QStringLiteral("20\t") + P(1) + QStringLiteral("\t\t") + P(2));
        return;
    }
    if (Name == QLatin1String("ren_nettoshapes_export")) {
        m_overwriteAll = true;
        shapeRow(Values);
        return;
    }
    if (Name == QLatin1String("ren_lokalekat_export")) {
        m_lines.append(QStringLiteral("08\t02\t") + P(1) + kTab + P(2));
    } else if (Name == QLatin1String("ren_bruger_export")) {
        m_lines.append(QStringLiteral("27\t02\t1\t") + P(1) + kTab + P(2));
        m_lines.append(QStringLiteral("27\t02\t2\t") + P(1) + kTab + P(2));
    } else if (Name == QLatin1String("ren_bygning_export")) {
        const QString code = P(1);
        m_lines.append(QStringLiteral("21\t") + CustomerCode(code) + kTab + BuildingCode(code) + kTab + P(3));
    } else if (Name == QLatin1String("ren_etage_export")) {
        const QString code = P(1);
        // The 14 tabs put P(2) into field 17, counted from the customer key as field 0; P(3) is
        // field 3.
        m_lines.append(QStringLiteral("22\t") + CustomerCode(code) + kTab + BuildingCode(code) + kTab + FloorCode(code) + kTab +
                       P(3) + QString(14, kTab) + P(2));
    } else if (Name == QLatin1String("ren_areas_netto_export")) {
        const QString location = P(7);
        m_lines.append(QStringLiteral("23\t") + CustomerCode(location) + kTab + BuildingCode(location) + kTab +
                       FloorCode(location) + kTab + AfterLastDash(P(1)) + kTab + P(1) + kTab + P(2) + kTab + kLinkKey +
                       P(6) + kPerimeterKey + P(4) + kTab + P(8) + kTab + P(9) + QStringLiteral("\t\t\t") + P(5) +
                       QStringLiteral("\t\t") + P(3));
    } else {
        return;
    }
    m_overwriteAll = true;
}

void TXMLTableConverter::shapeRow(const QStringList &Values)
{
    const QString key = At(Values, 1);
    // Rows of one outline must follow each other: a key that returns after another one starts a
    // second "26" line. The old outline is flushed first, while m_pending still belongs to it.
    if (!m_shapeActive || key != m_shapeKey) {
        flushShape();
        m_shapeActive = true;
        m_shapeKey = key;
        const qsizetype room = roomLineOf(key);
        m_shapeHasRoom = room >= 0;
        if (m_shapeHasRoom) {
            // "26" and the room's customer, building, floor and room keys (fields 0 to 3).
            const QString &line = m_lines.at(room);
            // From "23\tAB\tB12\t001\t107\t…" the loop finds the tab after "107", which gives
            // "26\tAB\tB12\t001\t107".
            const qsizetype first = line.indexOf(kTab);
            qsizetype end = first;
            for (int field = 0; field < 4 && end >= 0; ++field)
                end = line.indexOf(kTab, end + 1);
            m_pending = QStringLiteral("26") + (end < 0 ? line.mid(first) : line.mid(first, end - first));
        }
    }
    // Points of an outline without a room line are dropped until the key changes.
    if (!m_shapeHasRoom)
        return;
    // Each point adds three fields: its type and both coordinates divided by 10, so "125.5"
    // becomes 12.55.
    m_pending += kTab + PointType(At(Values, 2), At(Values, 5)) + kTab + PointNumber(Coordinate(At(Values, 3)) / 10) + kTab +
                 PointNumber(Coordinate(At(Values, 4)) / 10);
}

void TXMLTableConverter::flushShape()
{
    if (m_shapeActive && m_shapeHasRoom)
        m_lines.append(m_pending);
    m_pending.clear();
    // With the flag cleared the next row opens a new outline even if its key equals the old
    // m_shapeKey.
    m_shapeActive = false;
    m_shapeHasRoom = false;
}

qsizetype TXMLTableConverter::roomLineOf(const QString &Key)
{
    // Only the lines added since the last look-up are indexed; the first room line of a key wins.
    for (; m_indexed < m_lines.size(); ++m_indexed) {
        QString linkKey;
        if (LinkKeyOf(m_lines.at(m_indexed), linkKey) && !m_roomLines.contains(linkKey))
            m_roomLines.insert(linkKey, m_indexed);
    }
    // The stored indexes hold only while lines are appended to m_lines; removing or inserting
    // lines earlier in the list would make them point at other lines.
    return m_roomLines.value(Key, -1);
}

} // namespace kv
