/*
 * Turns calls of the change service, their replies and faults into SOAP 1.1 envelopes and parses
 * such envelopes back into a TSoapMessage. The writers stream straight into a byte array:
 * envelope, operation element, integers and list, then the end tags in reverse. ReadMessage works
 * in two steps: TReader loads the whole envelope into a TNode tree, then the message is picked out
 * by element name, with array items found inline or beside the operation. Bad input is reported by
 * false or an empty optional.
 */
#include "persistence/sync/ChangeIntf.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <optional>

namespace kv::soap {

namespace {

const QString kEnvelopeNS = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");
const QString kEncodingNS = QStringLiteral("http://schemas.xmlsoap.org/soap/encoding/");
const QString kXsdNS = QStringLiteral("http://www.w3.org/2001/XMLSchema");
const QString kXsiNS = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString kEnumNS = QStringLiteral("urn:ChangeXML");
// Envelope, Body, operation, array, item, field: anything deeper is no message of this service.
constexpr int kMaxDepth = 6;

// The position of a name is the numeric value of its TUpdateType: writeItemFields indexes with the
// enum and updateType casts the index back, so the order must follow the enum.
const char *const kUpdateTypeNames[] = {"utNone", "utUpdate", "utInsert", "utDelete"};

std::optional<int> strictInteger(QStringView Text)
{
    Text = Text.trimmed();
    // Eleven characters are the length of -2147483648, the longest int. The cap also keeps the
    // 64-bit conversion below from overflowing: 2147483648 converts and is then refused by the
    // range test.
    if (Text.isEmpty() || Text.size() > 11)
        return std::nullopt;
    const qsizetype start = Text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (start == Text.size())
        return std::nullopt;
    for (qsizetype i = start; i < Text.size(); ++i)
        if (Text.at(i) < QLatin1Char('0') || Text.at(i) > QLatin1Char('9'))
            return std::nullopt;
    const qlonglong v = Text.toLongLong();
    if (v < INT32_MIN || v > INT32_MAX)
        return std::nullopt;
    return int(v);
}

// Takes the name or the number of a type: utDelete and 3 give the same value, while 4 or a name in
// other letter case gives nullopt.
std::optional<TUpdateType> updateType(QStringView Text)
{
    Text = Text.trimmed();
    for (int i = 0; i < 4; ++i)
        if (Text == QLatin1String(kUpdateTypeNames[i]))
            return TUpdateType(i);
    if (const auto v = strictInteger(Text); v && *v >= 0 && *v <= 3)
        return TUpdateType(*v);
    return std::nullopt;
}

// Leaves Envelope and Body open; the caller closes its own elements and then calls endEnvelope.
// The prefixes are declared by hand because attribute values such as xsd:int are plain text to the
// writer.
void startEnvelope(QXmlStreamWriter &w)
{
    w.writeStartDocument();
    w.writeNamespace(kEnvelopeNS, QStringLiteral("SOAP-ENV"));
    w.writeNamespace(kXsdNS, QStringLiteral("xsd"));
    w.writeNamespace(kXsiNS, QStringLiteral("xsi"));
    w.writeNamespace(kEncodingNS, QStringLiteral("SOAP-ENC"));
    w.writeStartElement(kEnvelopeNS, QStringLiteral("Envelope"));
    w.writeStartElement(kEnvelopeNS, QStringLiteral("Body"));
    w.writeAttribute(kEnvelopeNS, QStringLiteral("encodingStyle"), kEncodingNS);
}

void endEnvelope(QXmlStreamWriter &w)
{
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
}

void writeInt(QXmlStreamWriter &w, const QString &Name, int Value)
{
    w.writeStartElement(Name);
    w.writeAttribute(kXsiNS, QStringLiteral("type"), QStringLiteral("xsd:int"));
    w.writeCharacters(QString::number(Value));
    w.writeEndElement();
}

void writeItemFields(QXmlStreamWriter &w, const TChangeItem &Item)
{
    writeInt(w, QStringLiteral("OID"), Item.OID);
    w.writeStartElement(QStringLiteral("Name"));
    w.writeAttribute(kXsiNS, QStringLiteral("type"), QStringLiteral("xsd:string"));
    WriteXmlText(w, Item.Name);
    w.writeEndElement();
    w.writeStartElement(QStringLiteral("UpdateType"));
    w.writeAttribute(kXsiNS, QStringLiteral("type"), QStringLiteral("NS3:TUpdateType"));
    w.writeCharacters(QLatin1String(kUpdateTypeNames[int(Item.UpdateType)]));
    w.writeEndElement();
}

// Writes the ChangeList parameter; with MultiRef the items follow later (writeRefs).
void writeList(QXmlStreamWriter &w, const TChangeList &List, bool MultiRef)
{
    w.writeStartElement(QStringLiteral("ChangeList"));
    w.writeAttribute(kXsiNS, QStringLiteral("type"), QStringLiteral("SOAP-ENC:Array"));
    w.writeAttribute(kEncodingNS, QStringLiteral("arrayType"),
                     QStringLiteral("NS2:TChangeItem[%1]").arg(List.size()));
    for (size_t i = 0; i < List.size(); ++i) {
        w.writeStartElement(QStringLiteral("item"));
        if (MultiRef) {
            // Ids count from 1 in list order and must match those of writeRefs: the item at index
            // 0 is written as href "#1" and found again under id "1".
            w.writeAttribute(QStringLiteral("href"), QStringLiteral("#%1").arg(i + 1));
        } else {
            w.writeAttribute(kXsiNS, QStringLiteral("type"), QStringLiteral("NS2:TChangeItem"));
            writeItemFields(w, List[i]);
        }
        w.writeEndElement();
    }
    w.writeEndElement();
}

void writeRefs(QXmlStreamWriter &w, const TChangeList &List)
{
    for (size_t i = 0; i < List.size(); ++i) {
        w.writeStartElement(QLatin1String(kTypesNamespace), QStringLiteral("TChangeItem"));
        w.writeAttribute(QStringLiteral("id"), QString::number(i + 1));
        w.writeAttribute(kXsiNS, QStringLiteral("type"), QStringLiteral("NS2:TChangeItem"));
        writeItemFields(w, List[i]);
        w.writeEndElement();
    }
}

// Runs while the Body start tag is still open, so NS1 is declared on Body; NS2 and NS3 land on the
// operation element, which stays open for its parameters.
void startOperation(QXmlStreamWriter &w, const QString &Name)
{
    w.writeNamespace(QLatin1String(kServiceNamespace), QStringLiteral("NS1"));
    w.writeStartElement(QLatin1String(kServiceNamespace), Name);
    w.writeNamespace(QLatin1String(kTypesNamespace), QStringLiteral("NS2"));
    w.writeNamespace(kEnumNS, QStringLiteral("NS3"));
}

// A parsed element: its name, attributes that matter, its text (leaf) or children.
struct TNode {
    QString Name;
    QString NamespaceUri;
    QString Id;
    QString Href;
    QString Text;
    std::vector<TNode> Children;
};

class TReader {
public:
    explicit TReader(const QByteArray &Content) : m_xml(Content) {}

    // The whole envelope as a tree, bounded in depth; false on any fault.
    bool Read(TNode &Root)
    {
        while (!m_xml.atEnd()) {
            const auto t = m_xml.readNext();
            if (t == QXmlStreamReader::DTD)
                return false;
            if (t == QXmlStreamReader::StartElement)
                return readNode(Root, 1) && !m_xml.hasError();
        }
        return false;
    }

private:
    // Expects the reader on a start element and returns true with it on the matching end element,
    // so the caller's loop goes on with the next sibling. Envelope is depth 1, Body 2 and a field
    // of an array item 6; an element at 7 fails the read.
    bool readNode(TNode &Node, int Depth)
    {
        if (Depth > kMaxDepth)
            return false;
        Node.Name = m_xml.name().toString();
        Node.NamespaceUri = m_xml.namespaceUri().toString();
        const QXmlStreamAttributes attributes = m_xml.attributes();
        Node.Id = attributes.value(QStringLiteral("id")).toString();
        Node.Href = attributes.value(QStringLiteral("href")).toString();
        while (!m_xml.atEnd()) {
            const auto t = m_xml.readNext();
            switch (t) {
            case QXmlStreamReader::StartElement:
                // The reference into Children stays valid during the recursion, since the nested
                // call grows only the new node's own vector.
                if (!readNode(Node.Children.emplace_back(), Depth + 1))
                    return false;
                break;
            case QXmlStreamReader::Characters:
                // One text can arrive in several tokens, for example around a CDATA section, so
                // the pieces are joined. Text inside a child goes to that child alone.
                Node.Text += m_xml.text();
                break;
            case QXmlStreamReader::EndElement:
                return true;
            case QXmlStreamReader::DTD:
            case QXmlStreamReader::EntityReference:
            case QXmlStreamReader::Invalid:
                return false;
            default:
                break;
            }
        }
        return false;
    }

    QXmlStreamReader m_xml;
};

// Compares local names only, whatever the namespace, and returns the first match; the pointer
// lasts as long as the tree.
const TNode *child(const TNode &Node, const QString &Name)
{
    for (const TNode &c : Node.Children)
        if (c.Name == Name)
            return &c;
    return nullptr;
}

// OID and UpdateType are required and must parse; a missing Name is read as an empty string. Item
// is assigned only once all values are good.
bool readItem(const TNode &Node, TChangeItem &Item)
{
    const TNode *oid = child(Node, QStringLiteral("OID"));
    const TNode *name = child(Node, QStringLiteral("Name"));
    const TNode *kind = child(Node, QStringLiteral("UpdateType"));
    if (!oid || !kind)
        return false;
    const auto o = strictInteger(oid->Text);
    const auto k = updateType(kind->Text);
    if (!o || !k)
        return false;
    Item = TChangeItem{*o, name ? name->Text : QString(), *k};
    return true;
}

} // namespace

QByteArray SoapAction(const QString &Operation)
{
    return QByteArray("\"") + kServiceNamespace + '#' + Operation.toUtf8() + '"';
}

QByteArray WriteCall(const QString &Operation, int UserID, int DataID, const TChangeList *ChangeList)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    startEnvelope(w);
    startOperation(w, Operation);
    writeInt(w, QStringLiteral("UserID"), UserID);
    writeInt(w, QStringLiteral("DataID"), DataID);
    // An empty list is still written, as an array of size 0; nullptr leaves the element out.
    if (ChangeList)
        writeList(w, *ChangeList, false);
    w.writeEndElement();
    endEnvelope(w);
    return out;
}

QByteArray WriteResponse(const QString &Operation, const TChangeList *ChangeList, bool MultiRef)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    startEnvelope(w);
    startOperation(w, Operation + QStringLiteral("Response"));
    if (ChangeList)
        writeList(w, *ChangeList, MultiRef);
    w.writeEndElement();
    // The referenced items must follow the closed operation element: ReadMessage takes the first
    // child of Body as the operation and looks for ids only among its later siblings.
    if (ChangeList && MultiRef)
        writeRefs(w, *ChangeList);
    endEnvelope(w);
    return out;
}

QByteArray WriteFault(const QString &Text)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    startEnvelope(w);
    w.writeStartElement(kEnvelopeNS, QStringLiteral("Fault"));
    w.writeTextElement(QStringLiteral("faultcode"), QStringLiteral("SOAP-ENV:Server"));
    WriteXmlTextElement(w, QStringLiteral("faultstring"), Text);
    w.writeEndElement();
    endEnvelope(w);
    return out;
}

// True also for a fault, so the caller must test Message.Fault before using the rest. On false the
// message may be partly filled and is not to be used.
bool ReadMessage(const QByteArray &Content, TSoapMessage &Message)
{
    Message = TSoapMessage{};
    if (Content.size() > kMaxMessageSize)
        return false;
    TNode envelope;
    if (!TReader(Content).Read(envelope) || envelope.Name != QLatin1String("Envelope")
        || envelope.NamespaceUri != kEnvelopeNS)
        return false;
    const TNode *body = child(envelope, QStringLiteral("Body"));
    if (!body || body->Children.empty())
        return false;
    const TNode &operation = body->Children.front();
    if (operation.Name == QLatin1String("Fault") && operation.NamespaceUri == kEnvelopeNS) {
        Message.Fault = true;
        const TNode *text = child(operation, QStringLiteral("faultstring"));
        Message.FaultText = text ? text->Text.trimmed() : QString();
        return true;
    }
    Message.Operation = operation.Name;
    // Items written as references lie beside the operation element.
    std::map<QString, const TNode *> refs;
    // The pointers lead into the envelope tree, which no longer changes. When an id occurs twice,
    // the later element wins.
    for (size_t i = 1; i < body->Children.size(); ++i)
        if (!body->Children[i].Id.isEmpty())
            refs[body->Children[i].Id] = &body->Children[i];
    for (const TNode &param : operation.Children) {
        if (param.Name == QLatin1String("ChangeList")) {
            Message.HasChangeList = true;
            for (const TNode &item : param.Children) {
                const TNode *source = &item;
                if (!item.Href.isEmpty()) {
                    // Maps "#1" to "1"; a reference without the hash is looked up as it is, and an
                    // unknown one refuses the whole message.
                    const auto it = refs.find(item.Href.startsWith(QLatin1Char('#')) ? item.Href.mid(1) : item.Href);
                    if (it == refs.end())
                        return false;
                    source = it->second;
                }
                if (!readItem(*source, Message.ChangeList.emplace_back()))
                    return false;
            }
            continue;
        }
        if (!param.Children.empty())
            return false;
        const auto v = strictInteger(param.Text);
        if (!v)
            return false;
        Message.Integers[param.Name] = *v;
    }
    return true;
}

} // namespace kv::soap
