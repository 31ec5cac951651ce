/*
 * Turns the pairs of group code and value in a DXF file into components in the tables of m_holder.
 * Parse pulls pairs from nextPair and hands them to onGroup, which gathers their values until a
 * group 0 arrives. That group ends the item before it: finishItem builds the component,
 * clearGroups resets the gathered values and startItem notes the new kind, in this order. Indexes
 * of block, layer and line type names are filled on the way and turn names into table rows, so
 * what an entity refers to depends on what has been read before it.
 */
#include "domain/drawings/DxfReader.h"

#include "domain/drawings/CADFunc.h"
#include "domain/helpers/ShellHelpers.h"
#include "platform/codepage/CodePages.h"
#include "platform/rtl/SysUtils.h"

#include <QIODevice>
#include <QStringDecoder>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

namespace kv {

namespace {

using E = TCAD_EntityTypes;
using S = TCAD_SectionTypes;

constexpr qsizetype kChunk = 1 << 16;
// Counted in pairs, not bytes.
constexpr qint64 kProgressEvery = 4096;
// Copies that the multiple inserts of one file may add: a grid of rows and columns is a few
// bytes in the file whatever its size, and each copy is a component.
constexpr qint64 kMaxInsertCopies = 1 << 16;

// '\r' counts as blank, so files with CR LF line ends give the same values as those with LF alone.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// The result is a view of the same bytes; it must be copied before the buffer behind it changes.
QByteArrayView trimmed(QByteArrayView v)
{
    while (!v.isEmpty() && isBlank(v.front()))
        v = v.sliced(1);
    while (!v.isEmpty() && isBlank(v.back()))
        v.chop(1);
    return v;
}

// Blanks at the front stay, since in a text value they belong to the text.
QByteArrayView rightTrimmed(QByteArrayView v)
{
    while (!v.isEmpty() && isBlank(v.back()))
        v.chop(1);
    return v;
}

// The whole value must be a number: " 70\r" gives 70, while "70a" and an empty value fail. Use out
// only after true, as "70a" has already written 70 to it.
bool toInt(QByteArrayView v, int &out)
{
    v = trimmed(v);
    // from_chars takes a minus sign but no plus sign.
    if (!v.isEmpty() && v.front() == '+')
        v = v.sliced(1);
    const char *end = v.data() + v.size();
    const auto r = std::from_chars(v.data(), end, out);
    return r.ec == std::errc() && r.ptr == end && !v.isEmpty();
}

bool toReal(QByteArrayView v, double &out)
{
    v = trimmed(v);
    if (!v.isEmpty() && v.front() == '+')
        v = v.sliced(1);
    if (v.isEmpty())
        return false;
    const char *end = v.data() + v.size();
    const auto r = std::from_chars(v.data(), end, out);
    // from_chars also reads "inf" and "nan"; neither may get into coordinates or rounding.
    return r.ec == std::errc() && r.ptr == end && std::isfinite(out);
}

// Limits instead of wrapping: -3 gives 0 and 70000 gives 65535.
std::uint16_t toWord(double v)
{
    return static_cast<std::uint16_t>(std::clamp<std::int64_t>(NormRound(v), 0, 0xFFFF));
}

// No handle gives 0, "1F" gives 31. Text that is not hexadecimal raises EConvertError, which
// nothing in Parse catches, so it ends the reading.
std::int64_t hexHandle(const QByteArray &h)
{
    if (h.isEmpty())
        return 0;
    bool ok = false;
    const qulonglong v = h.toULongLong(&ok, 16);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(QString::fromLatin1(h)));
    return static_cast<std::int64_t>(v);
}

// Names of tables and entities: text, without escapes.
QString decodeName(const QByteArray &Raw)
{
    // UTF-8 is tried first; one invalid sequence makes the whole value be read again as code page
    // 1252. Stateless makes a sequence cut off at the end an error too, instead of being kept for
    // a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString s = utf8.decode(Raw);
    if (utf8.hasError())
        return DecodeCodePage(Raw, 1252);
    return s;
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Names are compared exactly, in capitals. An unlisted name gives E_NONE, and finishItem then
// makes nothing of the item's groups. MINSERT shares the kind of INSERT, as addInsertCopies looks
// for a grid in both.
E kindOf(QByteArrayView name)
{
    static const QHash<QByteArray, E> kinds = {
        {"LTYPE", E::E_LTYPE},       {"LAYER", E::E_LAYER},     {"LINE", E::E_LINE},       {"POINT", E::E_POINT},
        {"CIRCLE", E::E_CIRCLE},     {"ARC", E::E_ARC},         {"ELLIPSE", E::E_ELLIPSE}, {"TEXT", E::E_TEXT},
        {"BLOCK", E::E_BLOCK},       {"ENDBLK", E::E_ENDBLK},   {"POLYLINE", E::E_POLYLINE},
        {"VERTEX", E::E_VERTEX},     {"SEQEND", E::E_SEQEND},   {"LWPOLYLINE", E::E_LWPOLYLINE},
        {"MTEXT", E::E_MTEXT},       {"ATTRIB", E::E_ATTRIB},   {"MLINE", E::E_MLINE},     {"INSERT", E::E_INSERT},
        {"MINSERT", E::E_INSERT}};
    return kinds.value(name.toByteArray(), E::E_NONE);
}

// The codes whose numbers go into m_real and m_realSet. The code itself is the index there, so a
// code added here must lie within both arrays.
bool storedReal(int code)
{
    return (code >= 10 && code <= 13) || (code >= 20 && code <= 23) || (code >= 30 && code <= 33)
           || (code >= 38 && code <= 45) || code == 50 || code == 51 || code == 60 || code == 62 || code == 66
           || code == 67 || (code >= 70 && code <= 74);
}

// A count of the file: a number that rounds into 32 bits, else no count.
bool toCount(double v, int &out)
{
    const std::int64_t r = NormRound(v);
    // On failure out keeps its value, so a bad count leaves the group's default or its last good
    // number.
    if (r < std::numeric_limits<std::int32_t>::min() || r > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<int>(r);
    return true;
}

// The other side of a mirror: 0 stays 0, as a stored -0 does not survive the text form.
double flipped(double v)
{
    return v == 0 ? 0.0 : -v;
}

// An angle in [0, 360): the mirror of an angle is only defined there.
double reducedAngle(double a)
{
    // fmod keeps the sign of its first argument: 725 gives 5, but -30 stays -30 and needs the
    // added turn to become 330.
    a = std::fmod(a, 360.0);
    return a < 0 ? a + 360.0 : a;
}

double mirroredAngle(double a)
{
    return MirrorAngleInYAxis(reducedAngle(a));
}

// The code after "%%" at Text[I]: its character (a null QChar for a dropped toggle) and length.
bool percentCode(const QString &Text, qsizetype I, QChar &Out, int &Length)
{
    if (I >= Text.size())
        return false;
    Length = 1;
    switch (Text[I].unicode()) {
    case u'd': case u'D': Out = QChar(0x00B0); return true;
    case u'c': case u'C': Out = QChar(0x00D8); return true;
    case u'p': case u'P': Out = QChar(0x00B1); return true;
    case u'%': Out = u'%'; return true;
    case u'u': case u'U': case u'o': case u'O': case u'k': case u'K': Out = QChar(); return true;
    default: break;
    }
    // What remains is the form with three digits, such as "%%176" for the degree sign; all three
    // must be there.
    if (I + 2 >= Text.size())
        return false;
    int v = 0;
    for (qsizetype k = I; k < I + 3; ++k) {
        const char16_t c = Text[k].unicode();
        if (c < u'0' || c > u'9')
            return false;
        v = v * 10 + (c - u'0');
    }
    // Below 160 lie ASCII and control characters. They are not decoded, so "%%065" stays in the
    // text as written.
    if (v < 160 || v > 255)
        return false;
    Out = QChar(v);
    Length = 3;
    return true;
}

// "\U+xxxx" at Text[I]: the character it names.
bool unicodeCode(const QString &Text, qsizetype I, QChar &Out)
{
    // The caller has already checked the backslash at I. Four hexadecimal digits must follow "U+",
    // the last of them at I + 6: "\U+00B0" gives the degree sign.
    if (I + 6 >= Text.size() || Text[I + 1] != u'U' || Text[I + 2] != u'+')
        return false;
    int code = 0;
    for (qsizetype k = I + 3; k <= I + 6; ++k) {
        const int d = hexDigit(Text[k]);
        if (d < 0)
            return false;
        code = code * 16 + d;
    }
    // Half of a surrogate pair is no character by itself; such a code stays in the text as
    // written.
    if (QChar::isSurrogate(static_cast<char32_t>(code)))
        return false;
    Out = QChar(code);
    return true;
}

} // namespace

// The bytes are decoded first and the escapes are then looked for in the characters. An escape
// that cannot be read is copied unchanged: "%%c20" becomes "Ø20", while "%%x" stays "%%x".
QString DecodeDxfText(const QByteArray &Raw)
{
    const QString text = decodeName(Raw);
    if (!text.contains(u'%') && !text.contains(u'\\'))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c;
        int length = 0;
        if (text[i] == u'%' && i + 1 < text.size() && text[i + 1] == u'%' && percentCode(text, i + 2, c, length)) {
            if (!c.isNull())
                out += c;
            // This moves i to the last character of the code and the loop steps past it: in
            // "%%c20" from 0 to 2, in "%%176" from 0 to 4.
            i += 1 + length;
            continue;
        }
        if (text[i] == u'\\' && unicodeCode(text, i, c)) {
            out += c;
            i += 6;
            continue;
        }
        out += text[i];
    }
    return out;
}

// ---- pairs ----

bool TDxfReader::nextPair(int &Code, QByteArray &Value)
{
    // There is room for one returned pair. readHeaderVariable uses it for a group 0 that it met
    // while looking for a value, so that Parse still sees the start of the next item.
    if (m_havePushedBack) {
        m_havePushedBack = false;
        Code = m_pushedCode;
        Value = m_pushedValue;
        return true;
    }
    for (;;) {
        // Both lines of the pair must be in the buffer before either is looked at.
        qsizetype first = m_buffer.indexOf('\n', m_pos);
        qsizetype second = first >= 0 ? m_buffer.indexOf('\n', first + 1) : -1;
        while (second < 0 && !m_eof) {
            // Dropping the used bytes keeps the buffer small, but shifts all positions; both line
            // ends are therefore searched again after the read. The loop goes on for as many
            // chunks as a long value needs.
            m_buffer.remove(0, m_pos);
            m_pos = 0;
            const QByteArray chunk = m_device->read(kChunk);
            if (chunk.isEmpty())
                m_eof = true;
            else
                m_buffer.append(chunk);
            first = m_buffer.indexOf('\n', m_pos);
            second = first >= 0 ? m_buffer.indexOf('\n', first + 1) : -1;
        }
        if (first < 0)
            return false;
        if (second < 0) {
            // The last line may lack its line end; a lone code line is ignored.
            if (first + 1 >= m_buffer.size())
                return false;
            second = m_buffer.size();
        }
        const QByteArrayView code(m_buffer.constData() + m_pos, first - m_pos);
        const QByteArrayView value(m_buffer.constData() + first + 1, second - first - 1);
        // Without a last line end, second is already the buffer's size; the limit keeps m_pos from
        // going beyond it.
        m_pos = std::min<qsizetype>(second + 1, m_buffer.size());
        if (++m_pairs % kProgressEvery == 0 && OnProgress)
            OnProgress();
        // A code line that is no number drops its value line with it, so the reading stays in step
        // with the pairs.
        if (!toInt(code, Code))
            continue;
        // A leading chunk of a long text may end in the blank between two words.
        if (Code == 3)
            Value = (value.endsWith('\r') ? value.chopped(1) : value).toByteArray();
        else
            Value = rightTrimmed(value).toByteArray();
        return true;
    }
}

// Resets what an earlier file left in the reader. m_holder is not emptied here: new components are
// added after those it already has.
void TDxfReader::Parse(QIODevice &Device)
{
    m_device = &Device;
    m_buffer.clear();
    m_pos = 0;
    m_eof = false;
    m_havePushedBack = false;
    MeasureUnit = TCAD_DxfUnitsType::DxfUnitless;
    m_section = S::S_NONE;
    m_table = TCAD_TablesTypes::T_NONE;
    m_kind = E::E_NONE;
    // m_blockIndex holds positions in m_blockNames, so the two must be cleared together.
    m_blockNames.clear();
    m_blockIndex.clear();
    m_layerIndex.clear();
    m_layerFolded.clear();
    m_ltypeIndex.clear();
    m_polylineClosed = m_polylineMirrored = false;
    // One allowance for the whole file, shared by its inserts.
    m_insertCopiesLeft = kMaxInsertCopies;
    clearGroups();
    int code = 0;
    QByteArray value;
    // A component is made only when the next group 0 arrives; for the last item that is the "EOF"
    // entry that closes a DXF file.
    while (nextPair(code, value))
        onGroup(code, value);
    m_blockNames.clear();
    m_blockIndex.clear();
    m_device = nullptr;
}

// Gives each group the value it has when an item leaves it out. The m_polyline fields are not
// touched: they must last from a POLYLINE through its VERTEX items to the SEQEND.
void TDxfReader::clearGroups()
{
    m_real.fill(0);
    m_realSet.fill(false);
    m_extrusion[0] = m_extrusion[1] = 0;
    // The default extrusion points along positive Z; finishItem takes a negative Z as mirrored.
    m_extrusion[2] = 1;
    m_group72 = m_group90 = 0;
    m_plotting = 0;
    m_text1.clear();
    m_text3.clear();
    m_name2.clear();
    m_handle5.clear();
    m_ltype6.clear();
    m_style7.clear();
    m_layer8.clear();
    m_in101 = false;
}

void TDxfReader::startItem(const QByteArray &Name)
{
    if (Name == "SECTION" || Name == "ENDSEC") {
        // An insert inside a block may name a block defined further down, so those of this section
        // are resolved only here. finishItem has already run for the last ENDBLK, which makes the
        // end rows complete.
        if (Name == "ENDSEC" && m_section == S::S_BLOCKS)
            for (int row = 0; row < m_holder.BlocksTable.GetCount(); ++row)
                if (auto *insert = m_holder.BlocksTable.Item<TInsert_2>(row))
                    resolveInsert(*insert);
        // With no section set, onGroup reads the next group 2 as a section name.
        m_section = S::S_NONE;
        m_table = TCAD_TablesTypes::T_NONE;
        m_kind = E::E_NONE;
        return;
    }
    if (Name == "TABLE" || Name == "ENDTAB") {
        // Likewise, inside TABLES the next group 2 then names the table.
        m_table = TCAD_TablesTypes::T_NONE;
        m_kind = E::E_NONE;
        return;
    }
    m_kind = kindOf(Name);
    if (m_kind == E::E_INSERT && m_section != S::S_BLOCKS && m_section != S::S_ENTITIES)
        m_kind = E::E_NONE;
    // These two kinds gather their vertices while their groups come in, so the table must be empty
    // before the first one.
    if (m_kind == E::E_LWPOLYLINE || m_kind == E::E_MLINE) {
        m_vertexCounter = 0;
        m_vertexCurrent = -1;
        m_vertexLimit = 0;
        m_vertices.clear();
    }
}

// Takes the value pairs that follow the variable's name itself, so they do not pass through
// onGroup.
void TDxfReader::readHeaderVariable(const QByteArray &Name)
{
    int code = 0;
    QByteArray value;
    // The pair after the variable holds its value; a group 0 is no value and is read again.
    auto next = [&]() {
        if (!nextPair(code, value))
            return false;
        if (code == 0) {
            m_havePushedBack = true;
            m_pushedCode = code;
            m_pushedValue = value;
            return false;
        }
        return true;
    };
    // A missing, unreadable or too large coordinate leaves out as it was, here 0. The Z value is
    // not taken; onGroup ignores it in the header.
    auto coordinate = [&](int expected, double &out) {
        double v = 0;
        if (next() && code == expected && toReal(value, v) && v >= -2147483647.0 && v <= 2147483647.0)
            out = v;
    };
    if (Name == "$EXTMAX" || Name == "$EXTMIN") {
        TCAD_XYRec &ext = Name == "$EXTMAX" ? ExtMax : ExtMin;
        ext = {0, 0};
        coordinate(10, ext.X);
        coordinate(20, ext.Y);
    } else if (Name == "$INSUNITS") {
        int unit = 0;
        // Unit 0 and numbers beyond the known range change nothing, which leaves the choice to
        // $MEASUREMENT.
        if (next() && code == 70 && toInt(value, unit) && unit != 0
            && unit <= static_cast<int>(TCAD_DxfUnitsType::DxfParsec) && unit > 0)
            MeasureUnit = static_cast<TCAD_DxfUnitsType>(unit);
    } else if (Name == "$MEASUREMENT" && MeasureUnit == TCAD_DxfUnitsType::DxfUnitless) {
        // Used only while no unit is known. A later $INSUNITS still replaces the result, so the
        // order of the two variables does not matter.
        int m = -1;
        if (next() && code == 70 && toInt(value, m)) {
            if (m == 0)
                MeasureUnit = TCAD_DxfUnitsType::DxfInches;
            else if (m == 1)
                MeasureUnit = TCAD_DxfUnitsType::DxfMilimeters;
        }
    }
}

// Adds one number to the vertex being gathered. In an LWPOLYLINE each group 10 opens a vertex and
// 20, 40, 41 and 42 fill it. In an MLINE group 11 opens one and 21 fills it, while its group 10
// only prepares the table. The count must come before the first vertex, as without it the limit is
// 0.
void TDxfReader::vertexGroup(int Code, double Value)
{
    const bool lw = m_kind == E::E_LWPOLYLINE;
    if (Code == 10 && m_vertexCounter == 0) {
        // The count only bounds the table: it holds no more entries than the entity has vertices.
        m_vertexLimit = std::max(0, lw ? m_group90 : m_group72);
        m_vertices.clear();
        m_vertexCurrent = -1;
    }
    const int moveCode = lw ? 10 : 11;
    if (Code == moveCode && m_vertexCounter < m_vertexLimit) {
        m_vertices.emplace_back();
        m_vertexCurrent = m_vertexCounter++;
    }
    // Groups that come before the first vertex belong to none.
    if (m_vertexCurrent < 0)
        return;
    TCAD_DxfVertex &v = m_vertices[static_cast<std::size_t>(m_vertexCurrent)];
    switch (Code) {
    case 10: case 11: v.X = Value; break;
    case 20: case 21: v.Y = Value; break;
    case 40: v.StartWidth = Value; break;
    case 41: v.EndWidth = Value; break;
    case 42: v.Bulge = Value; break;
    default: break;
    }
}

void TDxfReader::onGroup(int Code, const QByteArray &Value)
{
    // Groups after a 101 may use the entity's own codes again and would overwrite its values; they
    // are skipped up to the next group 0.
    if (m_in101 && Code != 0)
        return;
    switch (Code) {
    case 0:
        // The finished item still needs its groups, its kind and its section, so it is built
        // before the other two calls change them.
        finishItem();
        clearGroups();
        startItem(trimmed(Value).toByteArray());
        return;
    case 1: m_text1 = Value; return;
    // A long text comes in several pieces that are joined in file order; the final piece is in
    // group 1.
    case 3: m_text3 += Value; return;
    case 2: {
        const QByteArray name = trimmed(Value).toByteArray();
        if (m_section == S::S_NONE) {
            static const QHash<QByteArray, S> sections = {{"HEADER", S::S_HEADER},     {"CLASSES", S::S_CLASSES},
                                                          {"TABLES", S::S_TABLES},     {"BLOCKS", S::S_BLOCKS},
                                                          {"ENTITIES", S::S_ENTITIES}, {"OBJECTS", S::S_OBJECTS}};
            m_section = sections.value(name, S::S_NONE);
        } else if (m_section == S::S_TABLES && m_table == TCAD_TablesTypes::T_NONE) {
            using T = TCAD_TablesTypes;
            static const QHash<QByteArray, T> tables = {
                {"APPID", T::T_APPID}, {"DIMSTYLE", T::T_DIMSTYLE}, {"LAYER", T::T_LAYER},
                {"LTYPE", T::T_LTYPE}, {"STYLE", T::T_STYLE},       {"UCS", T::T_UCS},
                {"VIEW", T::T_VIEW},   {"VPORT", T::T_VPORT},       {"BLOCK_RECORD", T::T_BLOCK_RECORD}};
            // Once the table is known, further names leave it alone: in the LAYER table a layer
            // called "STYLE" only sets m_name2.
            m_table = tables.value(name, T::T_NONE);
        }
        m_name2 = name;
        return;
    }
    case 5: m_handle5 = trimmed(Value).toByteArray(); return;
    case 6: m_ltype6 = trimmed(Value).toByteArray(); return;
    case 7: m_style7 = trimmed(Value).toByteArray(); return;
    case 8: m_layer8 = trimmed(Value).toByteArray(); return;
    case 9: readHeaderVariable(trimmed(Value).toByteArray()); return;
    case 90: {
        double v = 0;
        if (toReal(Value, v))
            toCount(v, m_group90);
        return;
    }
    case 210: case 220: case 230: {
        double v = 0;
        // Maps 210, 220 and 230 to the indexes 0, 1 and 2, the X, Y and Z parts.
        if (toReal(Value, v))
            m_extrusion[(Code - 210) / 10] = v;
        return;
    }
    case 290: {
        double v = 0;
        // The flag is the reverse of the group: 290 with value 0, do not plot, gives 1. A missing
        // or unreadable group gives 0.
        m_plotting = toReal(Value, v) && v == 0 ? 1 : 0;
        return;
    }
    case 101: m_in101 = true; return;
    default: break;
    }
    if (!storedReal(Code)
        || (m_section != S::S_TABLES && m_section != S::S_BLOCKS && m_section != S::S_ENTITIES))
        return;
    double v = 0;
    if (!toReal(Value, v))
        return;
    // A repeated code keeps its last value here, which is why vertex groups also go to
    // vertexGroup.
    m_real[Code] = v;
    m_realSet[Code] = true;
    // Also kept as a whole number because it is the vertex count of an MLINE.
    if (Code == 72)
        toCount(v, m_group72);
    if (m_kind == E::E_LWPOLYLINE && (Code == 10 || Code == 20 || Code == 40 || Code == 41 || Code == 42))
        vertexGroup(Code, v);
    else if (m_kind == E::E_MLINE && (Code == 10 || Code == 11 || Code == 21))
        vertexGroup(Code, v);
}

// Layer names that differ only in case are one layer, and its first row wins: with "Walls" in row
// 2 and "WALLS" in row 5, both lead to row 2. m_layerFolded holds the folded names, m_layerIndex
// the spellings as raw bytes.
void TDxfReader::indexLayer(const QByteArray &Name, int Row)
{
    const QString folded = decodeName(Name).toCaseFolded();
    auto first = m_layerFolded.constFind(folded);
    if (first == m_layerFolded.constEnd())
        first = m_layerFolded.insert(folded, Row);
    if (!m_layerIndex.contains(Name))
        m_layerIndex.insert(Name, *first);
}

// Looks for the spelling as written, then for the folded name, and at last adds the layer, so
// LayersTable may grow while entities are read. The result is the row, or 0xFFFF when no further
// layer can be numbered.
std::uint16_t TDxfReader::layerOf(const QByteArray &Name)
{
    // An entity without a layer is on layer "0".
    const QByteArray &name = Name.isEmpty() ? QByteArrayLiteral("0") : Name;
    int row = m_layerIndex.value(name, -1);
    if (row < 0) {
        const QString folded = decodeName(name).toCaseFolded();
        row = m_layerFolded.value(folded, -1);
        if (row < 0) {
            // A layer the table does not declare is drawn as a layer with the defaults.
            row = m_holder.LayersTable.GetCount();
            if (row >= 0xFFFF)
                return 0xFFFF;
            auto *layer = static_cast<TLayer *>(m_holder.LayersTable.Add(E::E_LAYER));
            // A layer's own LID is its row plus one, while the LID of an entity is the row itself.
            layer->LID = static_cast<std::uint16_t>(row + 1);
            layer->LN = decodeName(name);
            // On a layer LTID counts closed polylines, so it must start at 0 and not at the
            // default 65535.
            layer->LTID = 0;
            layer->Flag = 0;
            layer->ColorNo = 7;
            layer->Color = AutoCADToColor(7);
            layer->Status = true;
            m_layerFolded.insert(folded, row);
        }
        // The next entity with this spelling is found without decoding the name again.
        m_layerIndex.insert(name, row);
    }
    return row < 0xFFFF ? static_cast<std::uint16_t>(row) : 0xFFFF;
}

int TDxfReader::findLType(const QByteArray &Name)
{
    return m_ltypeIndex.value(Name, -1);
}

void TDxfReader::countClosed(std::uint16_t LID)
{
    // An unknown layer has nobody to count for.
    if (LID >= m_holder.LayersTable.GetCount())
        return;
    TDXFLineType *layer = m_holder.LayersTable.GetItems(LID);
    // The count stops at 65535 instead of wrapping to 0.
    if (layer->LTID < 0xFFFF)
        ++layer->LTID;
}

// Gives the insert the rows of its block's BLOCK and ENDBLK in BlocksTable. An unknown name gives
// -1 for both, so a reader of these rows must test for it.
void TDxfReader::resolveInsert(TInsert_2 &Insert)
{
    const auto it = m_blockIndex.constFind(Insert.LN);
    if (it == m_blockIndex.constEnd()) {
        Insert.BlockStRow = Insert.BlockEndRow = -1;
        return;
    }
    const TBlockName &b = m_blockNames[static_cast<std::size_t>(*it)];
    Insert.BlockStRow = b.BlockStRow;
    Insert.BlockEndRow = b.BlockEndRow;
}

void TDxfReader::addInsertCopies(TCADList &Table, const TInsert_2 &First, bool Mirrored)
{
    // Columns along the insert's X axis (44 apart), rows along its Y axis (45 apart), both turned
    // by its rotation; First is the copy of column 0, row 0.
    const int columns = std::max(1, NormRound32(m_real[70]));
    // An absent count is 0 and means one row or column.
    const int rows = std::max(1, NormRound32(m_real[71]));
    if (columns == 1 && rows == 1)
        return;
    const double angle = m_real[50] * std::numbers::pi / 180.0;
    const double c = std::cos(angle), s = std::sin(angle);
    // First is already flipped when mirrored. The grid is laid out in the insert's own
    // coordinates, so X is turned back here and each copy flipped at the end.
    const double x = Mirrored ? flipped(First.X1) : First.X1;
    // With 3 columns and 2 rows this adds 5 copies: columns 1 and 2 of row 0, then columns 0 to 2
    // of row 1.
    for (int r = 0; r < rows; ++r)
        for (int col = r == 0 ? 1 : 0; col < columns; ++col) {
            // When the file's allowance is used up the rest of the grid is left out; the copies
            // already made stay.
            if (m_insertCopiesLeft <= 0)
                return;
            --m_insertCopiesLeft;
            auto *copy = static_cast<TInsert_2 *>(Table.Add(E::E_INSERT));
            First.AssignTo(*copy);
            const double dx = col * m_real[44], dy = r * m_real[45];
            // Turns the offset by the rotation: at 90 degrees c is 0 and s is 1, so a column
            // spacing of 10 moves the copy by 10 in Y.
            copy->X1 = x + dx * c - dy * s;
            copy->Y1 = First.Y1 + dx * s + dy * c;
            if (Mirrored)
                copy->X1 = flipped(copy->X1);
        }
}

// Makes a component from the gathered groups and appends it to the table that fits the section.
// The tables of layers and line types take only entries of their own kind; other items are
// dropped.
void TDxfReader::finishItem()
{
    // Group 60 with 1 marks an invisible item and 67 with 1 one in paper space; neither is stored.
    if (m_kind == E::E_NONE || m_real[60] == 1 || m_real[67] == 1)
        return;
    const double *g = m_real.data();
    if (m_section == S::S_TABLES) {
        TCADList *table = nullptr;
        QHash<QByteArray, int> *index = nullptr;
        if (m_table == TCAD_TablesTypes::T_LAYER && m_kind == E::E_LAYER) {
            table = &m_holder.LayersTable;
            index = &m_layerIndex;
        } else if (m_table == TCAD_TablesTypes::T_LTYPE && m_kind == E::E_LTYPE) {
            table = &m_holder.LTypeTable;
            index = &m_ltypeIndex;
        } else {
            return;
        }
        // Taken before Add, so it is the row the new entry will have.
        const int row = table->GetCount();
        auto *entry = static_cast<TLType *>(table->Add(m_kind));
        entry->LID = static_cast<std::uint16_t>(std::min(row + 1, 0xFFFF));
        entry->H = hexHandle(m_handle5);
        entry->LN = decodeName(m_name2);
        entry->Flag = toWord(g[70]);
        if (index == &m_layerIndex)
            indexLayer(m_name2, row);
        else if (!index->contains(m_name2))
            index->insert(m_name2, row);
        if (auto *layer = dynamic_cast<TLayer *>(entry)) {
            layer->LTID = 0;
            layer->ColorNo = NormRound32(g[62]);
            layer->Color = AutoCADToColor(layer->ColorNo);
            // A negative colour number means the layer is off and flag bit 1 that it is frozen:
            // colour -3, or flag 1 with any colour, gives false.
            layer->Status = layer->ColorNo >= 0 && (layer->Flag & 1) == 0;
            layer->PlottingFlag = m_plotting;
        }
        return;
    }
    TCADList *table = nullptr;
    // BlocksTable keeps a block as a run of rows: BLOCK, its entities and ENDBLK, in file order.
    if (m_section == S::S_BLOCKS)
        table = &m_holder.BlocksTable;
    else if (m_section == S::S_ENTITIES && m_kind != E::E_BLOCK && m_kind != E::E_ENDBLK)
        table = &m_holder.EntitiesTable;
    else
        return;
    const int row = table->GetCount();
    TDXFLineType *item = table->Add(m_kind);
    if (!item)
        return;
    item->LID = layerOf(m_layer8);
    const int ltype = findLType(m_ltype6);
    // 0xFFFF stands for no line type, so a real row may reach 0xFFFE at most.
    item->LTID = ltype < 0 ? 0xFFFF : static_cast<std::uint16_t>(std::min(ltype, 0xFFFE));
    item->H = hexHandle(m_handle5);
    // With a negative Z extrusion the X axis of the entity's own coordinates points the other way,
    // so X changes its sign. LINE, POINT, ELLIPSE and MTEXT are stored in world coordinates and
    // are left alone below.
    const bool mirrored = m_extrusion[2] < 0;
    if (auto *xy = dynamic_cast<TXY1 *>(item)) {
        xy->X1 = g[10];
        xy->Y1 = g[20];
    }
    // One group code means different things by kind: 40 is the radius of a circle, the axis ratio
    // of an ellipse and the character size of a text.
    switch (m_kind) {
    case E::E_LINE: {
        auto *l = static_cast<TLine *>(item);
        l->X2 = g[11];
        l->Y2 = g[21];
        break;
    }
    case E::E_POINT: static_cast<TPoint_dxf *>(item)->Thickness = g[39]; break;
    case E::E_CIRCLE: {
        auto *c = static_cast<TCircle *>(item);
        c->Radius = g[40];
        if (mirrored)
            c->X1 = flipped(c->X1);
        break;
    }
    case E::E_ARC: {
        auto *a = static_cast<TArc *>(item);
        a->Radius = g[40];
        a->StAng = g[50];
        a->EndAng = g[51];
        if (mirrored) {
            a->X1 = flipped(a->X1);
            // A mirrored arc runs the other way round, so its ends change places: the quarter from
            // 0 to 90 becomes the one from 90 to 180. The new start is held in st because EndAng
            // is overwritten before StAng is.
            const double st = mirroredAngle(a->EndAng);
            a->EndAng = mirroredAngle(a->StAng);
            a->StAng = st;
        }
        break;
    }
    case E::E_ELLIPSE: {
        auto *e = static_cast<TEllipse *>(item);
        e->X2 = g[11];
        e->Y2 = g[21];
        e->Ratio = g[40];
        e->StParam = g[41];
        e->EndParam = g[42];
        break;
    }
    case E::E_TEXT: case E::E_ATTRIB: {
        auto *t = static_cast<TText *>(item);
        t->X2 = g[11];
        t->Y2 = g[21];
        t->ChSize = g[40];
        t->ScaleX = g[41];
        t->Rotate = g[50];
        t->TextGenFlag = NormRound32(g[71]);
        t->HorizTextJust = NormRound32(g[72]);
        // The vertical alignment is in group 74 for an ATTRIB but in 73 for a TEXT.
        t->VertTextJust = NormRound32(m_kind == E::E_ATTRIB ? g[74] : g[73]);
        t->T = DecodeDxfText(m_text1);
        t->TextStyleName = DecodeDxfText(m_style7);
        if (auto *att = dynamic_cast<TAttrib *>(item))
            att->AttFlag = NormRound32(g[70]);
        if (mirrored) {
            t->X1 = flipped(t->X1);
            t->X2 = flipped(t->X2);
            t->Rotate = mirroredAngle(t->Rotate);
        }
        break;
    }
    case E::E_MTEXT: {
        auto *t = static_cast<TMText *>(item);
        t->ChSize = g[40];
        t->RefRectWidth = g[41];
        t->HorizWidth = g[42];
        t->VertHeigth = g[43];
        // A direction vector in 11 and 21 wins over the angle in 50; absent groups are 0 and mean
        // no vector.
        t->Rotate = (g[11] != 0 || g[21] != 0) ? CalcAngle(0, 0, g[11], g[21]) : g[50];
        t->AttachPoint = NormRound32(g[71]);
        t->DrawingDirection = NormRound32(g[72]);
        t->LineSpacingStyle = NormRound32(g[73]);
        // The pieces are joined before decoding, so an escape or a character of several bytes
        // split between two pieces is still read whole.
        t->T = DecodeDxfText(m_text3 + m_text1);
        t->TextStyleName = DecodeDxfText(m_style7);
        break;
    }
    case E::E_BLOCK: {
        auto *block = static_cast<TBlock *>(item);
        block->X1 = g[10];
        block->Y1 = g[20];
        item->LN = decodeName(m_name2);
        // The first block of a name is the one that inserts find. Each block is added to
        // m_blockNames all the same, so that back() is the one the next ENDBLK closes: BLOCK in
        // row 4 and ENDBLK in row 7 give the pair 4, 7.
        if (!m_blockIndex.contains(item->LN))
            m_blockIndex.insert(item->LN, static_cast<int>(m_blockNames.size()));
        m_blockNames.push_back({row, 0});
        break;
    }
    case E::E_ENDBLK:
        if (!m_blockNames.empty())
            m_blockNames.back().BlockEndRow = row;
        break;
    case E::E_INSERT: {
        auto *ins = static_cast<TInsert_2 *>(item);
        ins->LN = decodeName(m_name2);
        // A scale that is 0 or absent counts as 1, as 0 would make the block vanish.
        ins->ScaleX = g[41] == 0 ? 1 : g[41];
        ins->ScaleY = g[42] == 0 ? 1 : g[42];
        ins->Rotate = g[50];
        ins->VarAttFollowFlag = NormRound32(g[66]);
        // The mirror is expressed by the insert itself: X and the X scale change sign, and the
        // rotation turns the other way.
        if (mirrored) {
            ins->X1 = flipped(ins->X1);
            ins->ScaleX = flipped(ins->ScaleX);
            ins->Rotate = flipped(ins->Rotate);
        }
        // Among the entities the blocks are already known, as BLOCKS comes before ENTITIES in a
        // DXF file. Inserts inside blocks wait for the end of their section.
        if (m_section == S::S_ENTITIES)
            resolveInsert(*ins);
        // Comes last, because the copies take over the scale, rotation and block rows set above.
        addInsertCopies(*table, *ins, mirrored);
        break;
    }
    case E::E_POLYLINE: {
        auto *p = static_cast<TPolyline *>(item);
        p->Flag = toWord(g[70]);
        // The vertices follow as items of their own, so closing, mirroring and layer are
        // remembered until the SEQEND.
        m_polylineClosed = (p->Flag & 1) != 0;
        // 3D polylines and meshes (8, 16, 64) keep their vertices in world coordinates.
        m_polylineMirrored = mirrored && (p->Flag & (8 | 16 | 64)) == 0;
        m_polylineLayer = p->LID;
        break;
    }
    case E::E_VERTEX: {
        auto *v = static_cast<TVertex *>(item);
        v->Krum = g[42];
        v->Retn = g[50];
        v->Flag = toWord(g[70]);
        for (int k = 0; k < 4; ++k)
            v->Groups71To74[static_cast<std::size_t>(k)] = NormRound32(g[71 + k]);
        if (m_polylineMirrored) {
            v->X1 = flipped(v->X1);
            // A mirrored curve bends to the other side, so the bulge changes sign.
            v->Krum = flipped(v->Krum);
            if ((v->Flag & 2) != 0) // a curve-fit tangent is given
                v->Retn = mirroredAngle(v->Retn);
        }
        break;
    }
    case E::E_SEQEND:
        // Counted here, once for the polyline, whereas an LWPOLYLINE has no SEQEND and is counted
        // when it is built.
        if (m_polylineClosed)
            countClosed(m_polylineLayer);
        m_polylineClosed = m_polylineMirrored = false;
        break;
    case E::E_LWPOLYLINE: case E::E_MLINE: {
        auto *p = static_cast<TVertexLine *>(item);
        const bool lw = m_kind == E::E_LWPOLYLINE;
        p->Flag = toWord(lw ? g[70] : g[71]);
        // This is the count the file states. Vertices holds those really read: a count of 5 with
        // three vertices gives 5 here and three items.
        p->NoOfVertices = lw ? m_group90 : m_group72;
        if (lw && (p->Flag & 1) != 0)
            countClosed(p->LID);
        for (const TCAD_DxfVertex &dv : m_vertices) {
            TDXFVertex &v = p->Vertices.Append();
            v.X1 = dv.X;
            v.Y1 = dv.Y;
            v.Krum = dv.Bulge;
            v.StWidth = dv.StartWidth;
            v.EndWidth = dv.EndWidth;
            if (lw && mirrored) {
                v.Krum = flipped(v.Krum);
                // "+ 0.0" keeps a 0 from turning into -0.
                if (m_extrusion[0] != 0) {
                    std::swap(v.X1, v.Y1);
                    v.Y1 = v.Y1 * m_extrusion[0] + 0.0;
                }
                if (m_extrusion[1] != 0)
                    v.X1 = v.X1 * -m_extrusion[1] + 0.0;
                // For the plain mirror 0, 0, -1 this is the only one of the three steps that runs:
                // X 5 becomes -5.
                if (m_extrusion[2] != 0)
                    v.X1 = v.X1 * m_extrusion[2] + 0.0;
            }
        }
        m_vertices.clear();
        m_vertexCounter = 0;
        m_vertexCurrent = -1;
        break;
    }
    default:
        break;
    }
}

} // namespace kv
