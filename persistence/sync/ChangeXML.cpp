/*
 * Turns the client list of the change file into XML text and back. Reading runs one pull parser
 * through nested methods: each consumes its element up to and including the end tag, so that its
 * caller can go on with the next sibling. They share the parser and a failure flag that is never
 * reset, because the end of an element and a fault both end a loop over children and must be told
 * apart afterwards. Writing produces the same nesting, and its text helpers keep carriage returns
 * intact.
 */
#include "persistence/sync/ChangeXML.h"

#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <optional>

namespace kv {

namespace {

const QString kTimestampFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// A decimal 32-bit integer with an optional minus sign and nothing else (no blanks, no plus, no hex).
std::optional<std::int32_t> strictInteger(const QString &Text)
{
    // Eleven characters is the length of "-2147483648", and with so few digits the 64-bit
    // conversion below cannot overflow.
    if (Text.isEmpty() || Text.size() > 11)
        return std::nullopt;
    const qsizetype start = Text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (start == Text.size())
        return std::nullopt;
    // Compares with the ASCII digits, since QChar::isDigit would also accept the decimal digits of
    // other scripts.
    for (qsizetype i = start; i < Text.size(); ++i)
        if (Text.at(i) < QLatin1Char('0') || Text.at(i) > QLatin1Char('9'))
            return std::nullopt;
    bool ok = false;
    const qlonglong value = Text.toLongLong(&ok);
    // The length limit alone lets "2147483648" through; this range check rejects it, so the cast
    // below loses nothing.
    if (!ok || value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return std::int32_t(value);
}

// Walks the document element by element; every level knows its children, so nothing nests deeper
// than the four levels of the format.
class TReader {
public:
    explicit TReader(const QByteArray &Content) : m_xml(Content) {}

    bool Read(TChangeDocument &Clients)
    {
        if (!nextStart() || m_xml.name() != QLatin1String("clients"))
            return false;
        while (nextChild()) {
            if (m_xml.name() != QLatin1String("client"))
                return false;
            // Appended before it is read, so a failure leaves a half-filled entry behind, which
            // ReadChangeDocument clears away.
            TFileClient &client = Clients.emplace_back();
            if (!readClient(client))
                return false;
        }
        // Nothing but comments and blanks may follow the root element.
        while (!m_xml.atEnd())
            if (token() == QXmlStreamReader::StartElement)
                return false;
        return !m_xml.hasError() && !m_failed;
    }

private:
    // Advances the parser. A fault is just flagged here; nextStart, nextChild and text stop on the
    // flag at their next check. Character references and the predefined entities arrive as
    // Characters and raise no flag.
    QXmlStreamReader::TokenType token()
    {
        const auto t = m_xml.readNext();
        if (t == QXmlStreamReader::DTD || t == QXmlStreamReader::EntityReference)
            m_failed = true;
        return t;
    }

    // The document element.
    bool nextStart()
    {
        while (!m_xml.atEnd() && !m_failed) {
            const auto t = token();
            if (t == QXmlStreamReader::StartElement)
                return true;
            if (t == QXmlStreamReader::Characters && !m_xml.isWhitespace())
                return false;
        }
        return false;
    }

    // The next child element of the current element; false at its end (or on any fault).
    bool nextChild()
    {
        // The parser must stand directly inside the parent, with earlier children consumed to
        // their end tags; otherwise a child's end tag would be taken for the parent's.
        while (!m_xml.atEnd() && !m_failed) {
            const auto t = token();
            if (t == QXmlStreamReader::StartElement)
                return true;
            if (t == QXmlStreamReader::EndElement)
                return false;
            if (t == QXmlStreamReader::Characters && !m_xml.isWhitespace())
                m_failed = true;
        }
        // The input ended, or a fault arose, before the end tag came, so the flag marks this false
        // as a failure.
        m_failed = true;
        return false;
    }

    // The text of a leaf element; a child element inside it is a fault.
    std::optional<QString> text()
    {
        QString result;
        while (!m_xml.atEnd() && !m_failed) {
            const auto t = token();
            // Appends, as a comment or CDATA section inside the element splits its text into
            // several tokens. An empty element yields an empty string, not a failure.
            if (t == QXmlStreamReader::Characters)
                result += m_xml.text();
            else if (t == QXmlStreamReader::EndElement)
                return result;
            else if (t == QXmlStreamReader::StartElement)
                break;
        }
        m_failed = true;
        return std::nullopt;
    }

    std::optional<std::int32_t> integer()
    {
        const auto t = text();
        return t ? strictInteger(*t) : std::nullopt;
    }

    // Accepts the children in any order: a missing one keeps its default, and a repeated
    // timestamp, id or dataid overwrites the earlier value.
    bool readClient(TFileClient &Client)
    {
        while (nextChild()) {
            const auto name = m_xml.name();
            if (name == QLatin1String("timestamp")) {
                const auto t = text();
                if (!t)
                    return false;
                Client.Timestamp = *t;
            } else if (name == QLatin1String("id") || name == QLatin1String("dataid")) {
                // Decided before integer() advances the parser, because name is a view into its
                // buffer.
                const bool isID = name == QLatin1String("id");
                const auto v = integer();
                if (!v)
                    return false;
                (isID ? Client.ID : Client.DataID) = *v;
            } else if (name == QLatin1String("change")) {
                if (!readChange(Client.Changes.emplace_back()))
                    return false;
            } else {
                return false;
            }
        }
        return !m_failed;
    }

    bool readChange(TFileChange &Change)
    {
        while (nextChild()) {
            const auto name = m_xml.name();
            if (name == QLatin1String("name")) {
                const auto t = text();
                if (!t)
                    return false;
                Change.Name = *t;
                continue;
            }
            const bool isKind = name == QLatin1String("updatetype");
            if (!isKind && name != QLatin1String("oid"))
                return false;
            const auto v = integer();
            if (!v)
                return false;
            if (isKind) {
                // Checked before the cast, so a number outside the enumeration never becomes an
                // update type.
                if (*v < 0 || *v > int(TUpdateType::utDelete))
                    return false;
                Change.UpdateType = TUpdateType(*v);
            } else {
                Change.OID = *v;
            }
        }
        return !m_failed;
    }

    QXmlStreamReader m_xml;
    bool m_failed = false;
};

} // namespace

bool ReadChangeDocument(const QByteArray &Content, TChangeDocument &Clients)
{
    Clients.clear();
    if (Content.size() > kMaxChangeFileSize)
        return false;
    TReader reader(Content);
    if (reader.Read(Clients))
        return true;
    Clients.clear();
    return false;
}

QByteArray WriteChangeDocument(const TChangeDocument &Clients)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(1);
    w.writeStartDocument(QStringLiteral("1.0"));
    w.writeStartElement(QStringLiteral("clients"));
    for (const TFileClient &c : Clients) {
        w.writeStartElement(QStringLiteral("client"));
        WriteXmlTextElement(w, QStringLiteral("timestamp"), c.Timestamp);
        w.writeTextElement(QStringLiteral("id"), QString::number(c.ID));
        w.writeTextElement(QStringLiteral("dataid"), QString::number(c.DataID));
        for (const TFileChange &ch : c.Changes) {
            w.writeStartElement(QStringLiteral("change"));
            w.writeTextElement(QStringLiteral("updatetype"), QString::number(int(ch.UpdateType)));
            w.writeTextElement(QStringLiteral("oid"), QString::number(ch.OID));
            WriteXmlTextElement(w, QStringLiteral("name"), ch.Name);
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

void WriteXmlText(QXmlStreamWriter &Writer, const QString &Text)
{
    // Each boundary between two parts stands for one carriage return: "a\rb" gives two parts with
    // a reference between them, and a lone "\r" gives two empty parts and just the reference.
    const QStringList parts = Text.split(QLatin1Char('\r'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            Writer.writeEntityReference(QStringLiteral("#13"));
        if (!parts[i].isEmpty())
            Writer.writeCharacters(parts[i]);
    }
}

void WriteXmlTextElement(QXmlStreamWriter &Writer, const QString &Name, const QString &Text)
{
    Writer.writeStartElement(Name);
    WriteXmlText(Writer, Text);
    Writer.writeEndElement();
}

QString ChangeTimestamp(const QDateTime &Time) { return Time.toString(kTimestampFormat); }

QDateTime ParseChangeTimestamp(const QString &Text)
{
    // The length of the fixed format, which also keeps the index access below in range.
    if (Text.size() != 19)
        return {};
    QString fixed = Text;
    // Positions 13 and 16 lie between hours, minutes and seconds: "2026-12-15 10.05.00" becomes
    // "2026-12-15 10:05:00". A digit there is left alone, so that the conversion fails.
    for (qsizetype i : {13, 16})
        if (!fixed.at(i).isDigit())
            fixed[i] = QLatin1Char(':');
    return QDateTime::fromString(fixed, kTimestampFormat);
}

} // namespace kv
