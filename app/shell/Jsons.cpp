#include "app/shell/Jsons.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

// A long offending text is cut in the message: a 10 MB answer must not become a 10 MB error text.
constexpr qsizetype kShownTextLength = 256;

QString ShownText(QStringView Text)
{
    if (Text.size() <= kShownTextLength)
        return Text.toString();
    return Text.first(kShownTextLength).toString() + QStringLiteral("...");
}

// Cuts Text at every Separator outside strings, brackets and braces; the parts are trimmed views
// into Text. A string skips to its closing quote (a backslash skips the next character); a bracket
// or brace skips to its own closing character, with nested strings, brackets and braces skipped as
// wholes. Whatever is left open runs to the end of the text. Nesting receives the deepest level of
// brackets and braces met inside the parts.
std::vector<QStringView> Split(QStringView Text, QChar Separator, size_t &Nesting)
{
    Nesting = 0;
    std::vector<QStringView> parts;
    std::vector<QChar> closers;
    bool inString = false;
    qsizetype start = 0;
    const qsizetype n = Text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = Text[i];
        if (inString) {
            if (c == u'\\')
                ++i;
            else if (c == u'"')
                inString = false;
        } else if (c == u'"') {
            inString = true;
        } else if (c == u'[' || c == u'{') {
            closers.push_back(c == u'[' ? u']' : u'}');
            Nesting = std::max(Nesting, closers.size());
        } else if (!closers.empty()) {
            if (c == closers.back())
                closers.pop_back();
        } else if (c == Separator) {
            parts.push_back(Text.sliced(start, i - start).trimmed());
            start = i + 1;
        }
    }
    if (start < n) {
        const QStringView rest = Text.sliced(start).trimmed();
        if (!rest.isEmpty())
            parts.push_back(rest);
    }
    return parts;
}

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

// Reads a number with "." as the decimal separator whatever the user's locale; false when Text is
// no finite number.
bool ReadNumber(QStringView Text, double &Number)
{
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    Number = c.toDouble(Text, &ok);
    return ok && std::isfinite(Number);
}

QString WriteNumber(double Number)
{
    return QString::number(Number, 'g', 15);
}

bool EqualsIgnoringCase(QStringView Text, QLatin1StringView Word)
{
    return Text.compare(Word, Qt::CaseInsensitive) == 0;
}

QString Encode(const QString &Text)
{
    QString out;
    out.reserve(Text.size() + 8);
    for (const QChar c : Text) {
        switch (c.unicode()) {
        case u'\b': out += QStringLiteral("\\b"); break;
        case u'\t': out += QStringLiteral("\\t"); break;
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'\f': out += QStringLiteral("\\f"); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        case u'"': out += QStringLiteral("\\\""); break;
        case u'/': out += QStringLiteral("\\/"); break;
        case u'\\': out += QStringLiteral("\\\\"); break;
        default: out += c;
        }
    }
    return out;
}

// The inside of a string with its escapes resolved; a bad "\u" escape raises in Node's name.
QString Decode(QStringView Text, const TJsonBase &Node)
{
    QString out;
    out.reserve(Text.size());
    const qsizetype n = Text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = Text[i];
        if (c != u'\\' || i + 1 >= n) {
            out += c;
            continue;
        }
        const QChar e = Text[++i];
        switch (e.unicode()) {
        case u'b': out += QChar(u'\b'); break;
        case u'f': out += QChar(u'\f'); break;
        case u'n': out += QChar(u'\n'); break;
        case u'r': out += QChar(u'\r'); break;
        case u't': out += QChar(u'\t'); break;
        case u'u': {
            const QStringView digits = Text.sliced(i + 1, std::min<qsizetype>(4, n - i - 1));
            bool valid = digits.size() == 4;
            int code = 0;
            for (const QChar d : digits) {
                const int v = HexDigit(d);
                valid = valid && v >= 0;
                code = code * 16 + std::max(v, 0);
            }
            if (!valid)
                throw EJsonError(QLatin1Char('<') + Node.ClassName() + QStringLiteral(">Illegal four-hex-digits \"")
                                 + digits.toString() + QLatin1Char('"'));
            out += QChar(char16_t(code));
            i += 4;
            break;
        }
        default: out += e;
        }
    }
    return out;
}

} // namespace

QString JsonValueTypeName(TJsonValueType Type)
{
    switch (Type) {
    case TJsonValueType::jvNone: return QStringLiteral("jvNone");
    case TJsonValueType::jvNull: return QStringLiteral("jvNull");
    case TJsonValueType::jvString: return QStringLiteral("jvString");
    case TJsonValueType::jvNumber: return QStringLiteral("jvNumber");
    case TJsonValueType::jvBoolean: return QStringLiteral("jvBoolean");
    case TJsonValueType::jvObject: return QStringLiteral("jvObject");
    case TJsonValueType::jvArray: return QStringLiteral("jvArray");
    }
    return {};
}

// ---- base -----------------------------------------------------------------------------------------

void TJsonBase::Parse(const QString &Text)
{
    if (Text.size() > MaxTextLength)
        RaiseError(QStringLiteral("\"%1\" parse error: text longer than %2 characters").arg(PairName()).arg(MaxTextLength));
    ParseView(QStringView(Text), 0);
}

void TJsonBase::RaiseError(const QString &Message) const
{
    throw EJsonError(QLatin1Char('<') + ClassName() + QLatin1Char('>') + Message);
}

void TJsonBase::RaiseParseError(QStringView Text) const
{
    RaiseError(QStringLiteral("\"%1\" parse error: %2").arg(PairName(), ShownText(Text)));
}

void TJsonBase::RaiseAssignError(const TJsonBase *Source) const
{
    RaiseError(QStringLiteral("assign error: %1 to %2").arg(Source ? Source->ClassName() : QStringLiteral("nil"), ClassName()));
}

QString TJsonBase::PairName() const
{
    for (const TJsonBase *node = this; node; node = node->m_owner)
        if (const auto *pair = dynamic_cast<const TJsonPair *>(node))
            return pair->Name();
    return {};
}

std::vector<QStringView> TJsonBase::SplitInside(QStringView Text, int Depth) const
{
    size_t nesting = 0;
    std::vector<QStringView> parts = Split(Text.sliced(1, Text.size() - 2).trimmed(), u',', nesting);
    // Checked before any part is parsed, so a deep text costs one walk, not one per level.
    if (size_t(Depth) + nesting > size_t(MaxDepth))
        RaiseParseError(Text);
    return parts;
}

// ---- value ----------------------------------------------------------------------------------------

TJsonValue::TJsonValue(TJsonBase *Owner) : TJsonBase(Owner) {}

TJsonValue::~TJsonValue() = default;

void TJsonValue::Clear()
{
    m_type = TJsonValueType::jvNone;
    m_string.clear();
    m_number = 0;
    m_boolean = false;
    m_object.reset();
    m_array.reset();
}

namespace {

TJsonValueType KindOf(QStringView Text, double &Number)
{
    if (Text.size() >= 2) {
        const QChar first = Text.front();
        const QChar last = Text.back();
        if (first == u'{' && last == u'}')
            return TJsonValueType::jvObject;
        if (first == u'[' && last == u']')
            return TJsonValueType::jvArray;
        if (first == u'"' && last == u'"')
            return TJsonValueType::jvString;
        if (EqualsIgnoringCase(Text, QLatin1StringView("null")))
            return TJsonValueType::jvNull;
        if (EqualsIgnoringCase(Text, QLatin1StringView("true")) || EqualsIgnoringCase(Text, QLatin1StringView("false")))
            return TJsonValueType::jvBoolean;
    }
    return ReadNumber(Text, Number) ? TJsonValueType::jvNumber : TJsonValueType::jvNone;
}

} // namespace

void TJsonValue::ParseView(QStringView Text, int Depth)
{
    Clear();
    double number = 0;
    const TJsonValueType kind = KindOf(Text, number);
    switch (kind) {
    case TJsonValueType::jvNone:
        RaiseParseError(Text);
    case TJsonValueType::jvNull:
        break;
    case TJsonValueType::jvString:
        m_string = Decode(Text.sliced(1, Text.size() - 2), *this);
        break;
    case TJsonValueType::jvNumber:
        m_number = number;
        break;
    case TJsonValueType::jvBoolean:
        m_boolean = EqualsIgnoringCase(Text, QLatin1StringView("true"));
        break;
    case TJsonValueType::jvObject:
        m_object = std::make_unique<TJsonObject>(this);
        ParseChild(*m_object, Text, Depth + 1);
        break;
    case TJsonValueType::jvArray:
        m_array = std::make_unique<TJsonArray>(this);
        ParseChild(*m_array, Text, Depth + 1);
        break;
    }
    m_type = kind;
}

QString TJsonValue::Stringify() const
{
    switch (m_type) {
    case TJsonValueType::jvString: return QLatin1Char('"') + Encode(m_string) + QLatin1Char('"');
    case TJsonValueType::jvNumber: return WriteNumber(m_number);
    case TJsonValueType::jvBoolean: return m_boolean ? QStringLiteral("true") : QStringLiteral("false");
    case TJsonValueType::jvObject: return m_object->Stringify();
    case TJsonValueType::jvArray: return m_array->Stringify();
    case TJsonValueType::jvNull:
    case TJsonValueType::jvNone: break;
    }
    return QStringLiteral("null");
}

void TJsonValue::Assign(const TJsonBase *Source)
{
    if (const auto *value = dynamic_cast<const TJsonValue *>(Source)) {
        if (value == this)
            return;
        Clear();
        m_string = value->m_string;
        m_number = value->m_number;
        m_boolean = value->m_boolean;
        if (value->m_object)
            AsObject().Assign(value->m_object.get());
        if (value->m_array)
            AsArray().Assign(value->m_array.get());
        m_type = value->m_type;
    } else if (const auto *object = dynamic_cast<const TJsonObject *>(Source)) {
        Clear();
        AsObject().Assign(object);
    } else if (const auto *array = dynamic_cast<const TJsonArray *>(Source)) {
        Clear();
        AsArray().Assign(array);
    } else {
        RaiseAssignError(Source);
    }
}

void TJsonValue::RaiseTypeError(TJsonValueType Asked) const
{
    RaiseError(QStringLiteral("\"%1\" value type error: %2 to %3").arg(PairName(), JsonValueTypeName(m_type), JsonValueTypeName(Asked)));
}

QString TJsonValue::AsString() const
{
    switch (m_type) {
    case TJsonValueType::jvString: return m_string;
    case TJsonValueType::jvNumber: return WriteNumber(m_number);
    case TJsonValueType::jvBoolean: return m_boolean ? QStringLiteral("true") : QStringLiteral("false");
    case TJsonValueType::jvNull:
    case TJsonValueType::jvNone: return {};
    case TJsonValueType::jvObject:
    case TJsonValueType::jvArray: break;
    }
    RaiseTypeError(TJsonValueType::jvString);
}

TJsonObject &TJsonValue::AsObject()
{
    if (m_type == TJsonValueType::jvNone) {
        m_object = std::make_unique<TJsonObject>(this);
        m_type = TJsonValueType::jvObject;
    }
    if (m_type != TJsonValueType::jvObject)
        RaiseTypeError(TJsonValueType::jvObject);
    return *m_object;
}

TJsonArray &TJsonValue::AsArray()
{
    if (m_type == TJsonValueType::jvNone) {
        m_array = std::make_unique<TJsonArray>(this);
        m_type = TJsonValueType::jvArray;
    }
    if (m_type != TJsonValueType::jvArray)
        RaiseTypeError(TJsonValueType::jvArray);
    return *m_array;
}


// ---- array ----------------------------------------------------------------------------------------

TJsonValue &TJsonArray::Add()
{
    m_items.push_back(std::make_unique<TJsonValue>(this));
    return *m_items.back();
}

void TJsonArray::ParseView(QStringView Text, int Depth)
{
    Clear();
    const QStringView text = Text.trimmed();
    if (text.size() < 2 || text.front() != u'[' || text.back() != u']')
        RaiseParseError(text);
    for (const QStringView part : SplitInside(text, Depth))
        ParseChild(Add(), part, Depth);
}

QString TJsonArray::Stringify() const
{
    QString out(QLatin1Char('['));
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (i)
            out += QLatin1Char(',');
        out += m_items[i]->Stringify();
    }
    return out + QLatin1Char(']');
}

void TJsonArray::Assign(const TJsonBase *Source)
{
    const auto *array = dynamic_cast<const TJsonArray *>(Source);
    if (!array)
        RaiseAssignError(Source);
    if (array == this)
        return;
    Clear();
    for (const auto &item : array->m_items)
        Add().Assign(item.get());
}

// ---- pair -----------------------------------------------------------------------------------------

TJsonPair::TJsonPair(TJsonBase *Owner, QString Name)
    : TJsonBase(Owner), m_name(std::move(Name)), m_value(std::make_unique<TJsonValue>(this))
{
}

void TJsonPair::ParseView(QStringView Text, int Depth)
{
    m_name.clear();
    m_value->Clear();
    size_t nesting = 0;
    const std::vector<QStringView> parts = Split(Text, u':', nesting);
    if (parts.size() != 2)
        RaiseParseError(Text);
    const QStringView name = parts[0];
    if (name.size() < 2 || name.front() != u'"' || name.back() != u'"')
        RaiseParseError(name);
    m_name = Decode(name.sliced(1, name.size() - 2), *this);
    ParseChild(*m_value, parts[1], Depth);
}

QString TJsonPair::Stringify() const
{
    return QLatin1Char('"') + Encode(m_name) + QStringLiteral("\":") + m_value->Stringify();
}

void TJsonPair::Assign(const TJsonBase *Source)
{
    const auto *pair = dynamic_cast<const TJsonPair *>(Source);
    if (!pair)
        RaiseAssignError(Source);
    if (pair == this)
        return;
    m_name = pair->m_name;
    m_value->Assign(pair->m_value.get());
}

// ---- object ---------------------------------------------------------------------------------------

TJsonPair &TJsonObject::Add(const QString &Name)
{
    m_pairs.push_back(std::make_unique<TJsonPair>(this, Name));
    return *m_pairs.back();
}

int TJsonObject::Find(const QString &Name) const
{
    for (size_t i = 0; i < m_pairs.size(); ++i)
        if (m_pairs[i]->Name().compare(Name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

TJsonValue &TJsonObject::Values(const QString &Name)
{
    const int index = Find(Name);
    if (index >= 0)
        return m_pairs[size_t(index)]->Value();
    if (!m_autoAdd)
        RaiseError(QStringLiteral("%1 not found").arg(Name));
    return Add(Name).Value();
}

void TJsonObject::ParseView(QStringView Text, int Depth)
{
    Clear();
    const QStringView text = Text.trimmed();
    if (text.size() < 2 || text.front() != u'{' || text.back() != u'}')
        RaiseParseError(text);
    for (const QStringView part : SplitInside(text, Depth))
        ParseChild(Add(), part, Depth);
}

QString TJsonObject::Stringify() const
{
    QString out(QLatin1Char('{'));
    for (size_t i = 0; i < m_pairs.size(); ++i) {
        if (i)
            out += QLatin1Char(',');
        out += m_pairs[i]->Stringify();
    }
    return out + QLatin1Char('}');
}

void TJsonObject::Assign(const TJsonBase *Source)
{
    const auto *object = dynamic_cast<const TJsonObject *>(Source);
    if (!object)
        RaiseAssignError(Source);
    if (object == this)
        return;
    Clear();
    for (const auto &pair : object->m_pairs)
        Add().Assign(pair.get());
}

} // namespace kv
