/*
 * Turns a level drawing into a byte string and back. The writer appends to one buffer, going from
 * the object list down to single points and texts; the reader walks a position through the string
 * in the same order and fills a new record. Id bytes frame the sections, and the reader raises an
 * exception at an id that may not stand there. Fields carry no names, so a change to a Save method
 * needs the same change, in the same order, in its Read counterpart.
 */
#include "domain/drawings/DrawingConvert.h"

#include "domain/core/BaseObjects.h"
#include "domain/core/PDInterface.h"
#include "domain/drawings/CADFunc.h"
#include "platform/codepage/CodePages.h"
#include "platform/rtl/ScopeGuard.h"

#include <algorithm>
#include <cstring>

namespace kv {

namespace {

constexpr int kFontNameCodePage = 1252;
constexpr qsizetype kPointBytes = 18;
// Layer, position, reference, colour, font size, font style, length word of the font name, stretch
// and rotation, frame: 1 + 18 + 1 + 4 + 2 + 1 + 2 + 24 + 11 = 64 bytes for a text with an empty
// font name. ReadTexts divides by it to limit its reservation.
constexpr qsizetype kTextMinBytes = 1 + kPointBytes + 1 + 4 + 2 + 1 + 2 + 24 + 11;

bool isArcEnd(TCAD_PointType T)
{
    return T == TCAD_PointType::pt3PtArcEnd || T == TCAD_PointType::pt4PtArcEnd || T == TCAD_PointType::pt5PtArcEnd;
}

// Limits Count to the points that exist, so that loops over the result stay inside the vector:
// Count 5 with 3 points gives 3, Count -1 gives 0.
int usedPoints(const TCAD_BasePtInfoTblRec &Tbl)
{
    return std::clamp<std::int64_t>(Tbl.Count, 0, static_cast<std::int64_t>(Tbl.Points.size()));
}

int usedTexts(const TCAD_TextsRec &Texts)
{
    return std::clamp<std::int64_t>(Texts.Count, 0, static_cast<std::int64_t>(Texts.Texts.size()));
}

int usedObjects(const TCAD_CADObjectsRec &D)
{
    return std::clamp<std::int64_t>(D.Count, 0, static_cast<std::int64_t>(D.Objects.size()));
}

[[noreturn]] void fail(const QString &Text)
{
    throw ECADException(Text);
}

} // namespace

QString TDrawingConvert::Translate(const QString &S)
{
    return TPDList::GetInstance()->TranslateText(S);
}

// ---- writer ----

void TDrawingToStr::SaveAsWord(std::uint16_t V)
{
    SaveAsByte(V & 0xFF);
    SaveAsByte(V >> 8);
}

void TDrawingToStr::SaveAsLongInt(std::int32_t V)
{
    // The shifts work on the unsigned form, so a negative value is stored by its two's complement
    // bytes: -2 becomes FE FF FF FF.
    const auto u = static_cast<std::uint32_t>(V);
    for (int i = 0; i < 4; ++i)
        SaveAsByte((u >> (8 * i)) & 0xFF);
}

void TDrawingToStr::SaveAsReal(double V)
{
    std::uint64_t u = 0;
    // Copies the bit pattern, so the value comes back exactly; 1.0 is written as six zero bytes,
    // then F0 and 3F.
    std::memcpy(&u, &V, sizeof u);
    for (int i = 0; i < 8; ++i)
        SaveAsByte((u >> (8 * i)) & 0xFF);
}

void TDrawingToStr::SaveCount(std::int64_t N, const char *What)
{
    // Counts travel as words. Refusing here keeps a larger one from being cut to its low 16 bits:
    // 65537 would become 1 and the reader would lose its place.
    if (N < 0 || N > 0xFFFF)
        fail(Translate(QStringLiteral("The drawing cannot be stored: too many %1 (%2, at most 65535).")
                           .arg(Translate(QLatin1String(What)))
                           .arg(N)));
    SaveAsWord(static_cast<std::uint16_t>(N));
}

void TDrawingToStr::SaveAsString(const QString &S)
{
    const QByteArray bytes = EncodeCodePage(S, kFontNameCodePage);
    if (bytes.size() > 0xFFFF)
        fail(Translate(QStringLiteral("The drawing cannot be stored: a font name is longer than 65535 bytes.")));
    SaveAsWord(static_cast<std::uint16_t>(bytes.size()));
    m_buffer.append(bytes);
}

void TDrawingToStr::SavePtInfo(const TCAD_PtInfoRec &P)
{
    SaveAsByte(static_cast<std::uint8_t>(P.PointType));
    SaveAsByte(static_cast<std::uint8_t>(P.PenStyle));
    SaveAsReal(P.Pt.X);
    SaveAsReal(P.Pt.Y);
}

void TDrawingToStr::SaveStrRtt(const TCAD_StretchRotateRec &S)
{
    SaveAsReal(S.StretchX);
    SaveAsReal(S.StretchY);
    SaveAsReal(S.Rotation);
}

void TDrawingToStr::SaveFrame(const TCAD_FrameRec &F)
{
    SaveAsLongInt(F.FrameColor);
    SaveAsByte(static_cast<std::uint8_t>(F.BrushStyle));
    SaveAsLongInt(F.BrushColor);
    SaveAsByte(F.FrameWidth);
    SaveAsByte(static_cast<std::uint8_t>(F.FrameStyle));
}

void TDrawingToStr::SaveTxt(const TCAD_TxtRec &T)
{
    SaveAsByte(T.Layer);
    SavePtInfo(T.Pos);
    SaveAsByte(static_cast<std::uint16_t>(T.TextRef) & 0xFF);
    SaveAsLongInt(T.Color);
    // The size is stored as a whole number, so a fraction is lost; the clamp keeps values outside
    // the word's range from wrapping, -3 becoming 0 and 70000 becoming 65535.
    SaveAsWord(static_cast<std::uint16_t>(std::clamp<std::int64_t>(NormRound(T.FontSize), 0, 0xFFFF)));
    SaveAsByte(static_cast<std::uint8_t>(T.FontStyle.Bits() & 0x0F));
    SaveAsString(T.FontName);
    SaveStrRtt(T.StretchRotate);
    SaveFrame(T.Frame);
}

void TDrawingToStr::SaveTextsRec(const TCAD_TextsRec &Texts, std::uint8_t OpenID, std::uint8_t CloseID)
{
    SaveAsByte(OpenID);
    SavePtInfo(Texts.Anchor);
    const int n = usedTexts(Texts);
    SaveCount(n, "texts of one object");
    SaveAsByte(Texts.Flag);
    for (int i = 0; i < n; ++i)
        SaveTxt(Texts.Texts[i]);
    SaveAsByte(CloseID);
}

void TDrawingToStr::SaveTable(const TCAD_BasePtInfoTblRec &Tbl)
{
    const int n = usedPoints(Tbl);
    SaveAsByte(Tbl.Layer);
    SaveCount(n, "points of one table");
    for (int i = 0; i < n; ++i)
        SavePtInfo(Tbl.Points[i]);
}

void TDrawingToStr::SaveWallsTbl(const TCAD_BasePtInfoTblRec &Tbl, TCAD_CADObjectsRec &Drawing, int Index)
{
    // Works on a copy, so the outline in the record keeps its points as they are while the
    // collapsed form is stored.
    TCAD_BasePtInfoTblRec copy = Tbl;
    CAD_CollapsWalls(copy);
    CAD_CheckWallsForDoublePts(copy);
    SaveTable(copy);
    const bool hasArc = std::any_of(copy.Points.begin(), copy.Points.begin() + usedPoints(copy),
                                    [](const TCAD_PtInfoRec &p) { return isArcEnd(p.PointType); });
    // The expanded copy is thrown away; the call is made for its effect on Drawing, whose extents
    // take in the arc.
    if (hasArc)
        CAD_ExpandWalls(copy, true, Drawing, Index);
}

void TDrawingToStr::SaveLinesTbl(TCAD_BasePtInfoTblRec &Tbl, TCAD_CADObjectsRec &Drawing, int Index)
{
    // Unlike the walls, a free line is collapsed in the record itself, so an arc has to be
    // expanded again once the table is stored.
    CAD_CollapsWalls(Tbl);
    SaveTable(Tbl);
    if (std::any_of(Tbl.Points.begin(), Tbl.Points.end(), [](const TCAD_PtInfoRec &p) { return isArcEnd(p.PointType); }))
        CAD_ExpandWalls(Tbl, true, Drawing, Index);
}

// Writes one object as 2, its sections and 19. The stretch, wall and text sections are written
// even when they hold no points or texts, while lines and symbols are left out when there are
// none; ReadObject therefore loops over whichever sections come.
void TDrawingToStr::SaveCADObject(TCAD_CADObjectsRec &Drawing, int Index)
{
    TCAD_CADObjectRec &o = Drawing.Objects[Index];
    SaveAsByte(2);
    SaveAsByte(3);
    SaveStrRtt(o.StretchRotate);
    SaveAsByte(4);
    SaveAsByte(5);
    SaveWallsTbl(o.Walls, Drawing, Index);
    SaveCount(static_cast<std::int64_t>(o.MinusWalls.size()), "subtracted areas of one object");
    for (std::size_t i = 0; i < o.MinusWalls.size(); ++i)
        SaveWallsTbl(Drawing.Objects[Index].MinusWalls[i], Drawing, Index);
    SaveAsByte(6);
    if (!o.Lines.empty()) {
        SaveAsByte(9);
        SaveCount(static_cast<std::int64_t>(o.Lines.size()), "free lines of one object");
        for (TCAD_BasePtInfoTblRec &line : o.Lines)
            SaveLinesTbl(line, Drawing, Index);
        SaveAsByte(10);
    }
    SaveTextsRec(o.Texts, 7, 8);
    if (o.Symbols.Count > 0) {
        // Only the number of symbols is stored; names and positions are not.
        SaveAsByte(11);
        SaveCount(o.Symbols.Count, "symbols of one object");
        SaveAsByte(12);
    }
    SaveAsByte(19);
}

QByteArray TDrawingToStr::Convert(TCAD_CADObjectsRec *Objects)
{
    m_buffer.clear();
    if (!Objects || Objects->Count <= 0)
        return {};
    const int n = usedObjects(*Objects);
    m_buffer.reserve(512);
    SaveAsByte(1);
    SaveAsByte(static_cast<std::uint8_t>(Objects->Quality));
    SaveCount(n, "objects");
    bool anyText = false;
    for (int i = 0; i < n; ++i) {
        SaveCADObject(*Objects, i);
        anyText = anyText || usedTexts(Objects->Objects[i].Texts) > 0;
    }
    SaveAsByte(99);
    // With no texts the string ends at 99. The reader takes the end of the data for id 0, so both
    // forms finish its loop alike.
    if (anyText) {
        SaveAsByte(0);
        for (int i = 0; i < n; ++i) {
            const TCAD_TextsRec &texts = Objects->Objects[i].Texts;
            // The same order and the same usedTexts limit as in ReadFullTextRefs, which matches
            // words to texts by position alone.
            for (int k = 0; k < usedTexts(texts); ++k)
                SaveAsWord(static_cast<std::uint16_t>(texts.Texts[k].TextRef));
        }
    }
    QByteArray result = std::move(m_buffer);
    m_buffer = QByteArray();
    return result;
}

// ---- reader ----

std::uint8_t TDrawingToPtr::ReadAsByte()
{
    // Past the end a single byte reads as 0 and the position stays. Convert relies on this to end
    // its loop, while inside an object 0 is no allowed id and CheckID fails there.
    if (m_pos >= m_s.size())
        return 0;
    return static_cast<std::uint8_t>(m_s[m_pos++]);
}

std::uint16_t TDrawingToPtr::ReadAsWord()
{
    if (Left() < 2)
        fail(Translate(QStringLiteral("Error in ReadAsWord")));
    // Two statements, since the order in which | evaluates its operands is not fixed and the low
    // byte has to be read first.
    const auto lo = ReadAsByte();
    const auto hi = ReadAsByte();
    return static_cast<std::uint16_t>(lo | (hi << 8));
}

std::int32_t TDrawingToPtr::ReadAsLongInt()
{
    if (Left() < 4)
        fail(Translate(QStringLiteral("Error in ReadAsLongInt")));
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<std::uint32_t>(ReadAsByte()) << (8 * i);
    return static_cast<std::int32_t>(u);
}

double TDrawingToPtr::ReadAsReal()
{
    if (Left() < 8)
        fail(Translate(QStringLiteral("Error in ReadAsReal")) + QStringLiteral("Size=[%1]").arg(m_s.size()));
    std::uint64_t u = 0;
    for (int i = 0; i < 8; ++i)
        u |= static_cast<std::uint64_t>(ReadAsByte()) << (8 * i);
    double v = 0;
    std::memcpy(&v, &u, sizeof v);
    return v;
}

QString TDrawingToPtr::ReadAsString()
{
    const std::uint16_t n = ReadAsWord();
    // Bytes past the end read as 0, as single bytes do.
    QByteArray bytes = m_s.mid(m_pos, std::min<qsizetype>(n, Left()));
    m_pos += bytes.size();
    bytes.append(QByteArray(n - bytes.size(), '\0'));
    return DecodeCodePage(bytes, kFontNameCodePage);
}

TCAD_PtInfoRec TDrawingToPtr::ReadPtInfo()
{
    TCAD_PtInfoRec p;
    p.PointType = static_cast<TCAD_PointType>(ReadAsByte());
    p.PenStyle = static_cast<TPenStyle>(ReadAsByte());
    p.Pt.X = ReadAsReal();
    p.Pt.Y = ReadAsReal();
    return p;
}

TCAD_StretchRotateRec TDrawingToPtr::ReadStrRtt()
{
    TCAD_StretchRotateRec s;
    s.StretchX = ReadAsReal();
    s.StretchY = ReadAsReal();
    s.Rotation = ReadAsReal();
    return s;
}

TCAD_FrameRec TDrawingToPtr::ReadFrame()
{
    TCAD_FrameRec f;
    f.FrameColor = ReadAsLongInt();
    f.BrushStyle = static_cast<TBrushStyle>(ReadAsByte());
    f.BrushColor = ReadAsLongInt();
    f.FrameWidth = ReadAsByte();
    f.FrameStyle = static_cast<TCAD_FrameStyle>(ReadAsByte());
    return f;
}

TCAD_TxtRec TDrawingToPtr::ReadTxt()
{
    TCAD_TxtRec t;
    t.Layer = ReadAsByte();
    t.Pos = ReadPtInfo();
    t.TextRef = static_cast<TCAD_TextRefType>(ReadAsByte());
    t.Color = ReadAsLongInt();
    t.FontSize = ReadAsWord();
    t.FontStyle = TFontStyles::FromBits(ReadAsByte() & 0x0F);
    t.FontName = ReadAsString();
    t.StretchRotate = ReadStrRtt();
    t.Frame = ReadFrame();
    return t;
}

void TDrawingToPtr::ReadTexts(TCAD_TextsRec &Texts, std::uint8_t CloseID)
{
    Texts.Anchor = ReadPtInfo();
    const std::uint16_t n = ReadAsWord();
    Texts.Flag = ReadAsByte();
    Texts.Texts.clear();
    // Reserves no more than the remaining bytes can hold: a count of 65535 with 640 bytes left
    // reserves room for 10 texts, and the reading then fails when the data run out.
    Texts.Texts.reserve(std::min<qsizetype>(n, Left() / kTextMinBytes));
    for (int i = 0; i < n; ++i)
        Texts.Texts.push_back(ReadTxt());
    Texts.Count = n;
    CheckID({CloseID});
}

void TDrawingToPtr::ReadTable(TCAD_BasePtInfoTblRec &Tbl, int Index, bool MergeDuplicates)
{
    Tbl.Layer = ReadAsByte();
    const std::uint16_t n = ReadAsWord();
    Tbl.Points.clear();
    Tbl.Points.reserve(std::min<qsizetype>(n, Left() / kPointBytes));
    bool hasArc = false;
    for (int i = 0; i < n; ++i) {
        const TCAD_PtInfoRec p = ReadPtInfo();
        // Extents are not in the string, so each stored point is offered to them here; points made
        // for arcs come only with CAD_ExpandWalls below.
        CAD_CheckMinAndMaxCoords(p.Pt, *m_drawing, Index, true);
        hasArc = hasArc || isArcEnd(p.PointType);
        Tbl.Points.push_back(p);
    }
    Tbl.Count = n;
    if (MergeDuplicates)
        CAD_CheckWallsForDoublePts(Tbl);
    if (hasArc)
        CAD_ExpandWalls(Tbl, true, *m_drawing, Index);
}

// Reads sections until id 19. They may come in any order, and a missing one leaves what
// InitializeCADObject set. Each section's closing id is checked right after its body, so a misread
// length shows up near its place.
void TDrawingToPtr::ReadObject(int Index)
{
    InitializeCADObject(m_drawing->Objects[Index]);
    for (;;) {
        switch (CheckID({3, 5, 7, 9, 11, 19})) {
        case 3:
            m_drawing->Objects[Index].StretchRotate = ReadStrRtt();
            CheckID({4});
            break;
        case 5: {
            // The table is read into a local, as reading widens the drawing's objects.
            TCAD_BasePtInfoTblRec walls;
            ReadTable(walls, Index, true);
            const std::uint16_t m = ReadAsWord();
            TCAD_WallsRecTbl minus;
            minus.reserve(std::min<qsizetype>(m, Left() / 3));
            for (int i = 0; i < m; ++i) {
                TCAD_BasePtInfoTblRec t;
                ReadTable(t, Index, true);
                minus.push_back(std::move(t));
            }
            TCAD_CADObjectRec &o = m_drawing->Objects[Index];
            o.Walls = std::move(walls);
            o.MinusWalls = std::move(minus);
            // Needs both wall tables in place, and the quality, which ReadCADObjects reads before
            // the first object.
            CalcObjectArea(o.Walls, o.MinusWalls, o.AreaBrutto, o.AreaNetto, o.Circumference, m_drawing->Quality);
            CheckID({6});
            break;
        }
        case 7: {
            TCAD_TextsRec texts;
            ReadTexts(texts, 8);
            m_drawing->Objects[Index].Texts = std::move(texts);
            break;
        }
        case 9: {
            const std::uint16_t k = ReadAsWord();
            TCAD_LinesRecTbl lines;
            lines.reserve(std::min<qsizetype>(k, Left() / 3));
            for (int i = 0; i < k; ++i) {
                TCAD_BasePtInfoTblRec t;
                ReadTable(t, Index, false);
                lines.push_back(std::move(t));
            }
            m_drawing->Objects[Index].Lines = std::move(lines);
            CheckID({10});
            break;
        }
        case 11:
            m_drawing->Objects[Index].Symbols.Count = ReadAsWord();
            CheckID({12});
            break;
        default:
            return;
        }
    }
}

void TDrawingToPtr::ReadCADObjects()
{
    m_drawing->Quality = static_cast<TCAD_QualityType>(ReadAsByte());
    const std::uint16_t n = ReadAsWord();
    // Entries the header promises but the bytes left cannot hold are not made up front; an
    // object record takes at least its two ids.
    TCAD_CADObjectRec zero;
    zero.StretchRotate = {0, 0, 0};
    zero.Texts.Flag = 0;
    m_drawing->Objects.assign(std::min<qsizetype>(n, Left() / 2), zero);
    int index = 0;
    while (CheckID({2, 99}) == 2) {
        // The header's count is a lower bound when enough bytes follow: a count of 2 with three
        // records gives 3 objects, a count of 5 with three records gives 5, the last two still
        // copies of zero.
        if (index >= static_cast<int>(m_drawing->Objects.size()))
            m_drawing->Objects.push_back(zero);
        ReadObject(index++);
    }
    m_drawing->Count = static_cast<std::int32_t>(m_drawing->Objects.size());
}

void TDrawingToPtr::ReadFullTextRefs()
{
    qsizetype total = 0;
    for (const TCAD_CADObjectRec &o : m_drawing->Objects)
        total += usedTexts(o.Texts);
    // Either all words are there or none is taken, so a string in the byte form alone keeps its
    // low-byte references.
    if (total == 0 || Left() < 2 * total)
        return;
    for (TCAD_CADObjectRec &o : m_drawing->Objects)
        for (int k = 0; k < usedTexts(o.Texts); ++k) {
            TCAD_TxtRec &t = o.Texts.Texts[k];
            const std::uint16_t full = ReadAsWord();
            // Only a value that agrees with the byte form and names a reference is taken.
            if (full < EnumCount<TCAD_TextRefType> && (full & 0xFF) == static_cast<std::uint16_t>(t.TextRef))
                t.TextRef = static_cast<TCAD_TextRefType>(full);
        }
}

std::uint8_t TDrawingToPtr::CheckID(std::initializer_list<std::uint8_t> Allowed)
{
    m_id = ReadAsByte();
    if (std::find(Allowed.begin(), Allowed.end(), m_id) == Allowed.end()) {
        // LastID returns 255 after the exception.
        m_id = 255;
        fail(Translate(QStringLiteral("Error in CheckID!")));
    }
    return m_id;
}

std::unique_ptr<TCAD_CADObjectsRec> TDrawingToPtr::Convert(const QByteArray &S)
{
    m_s = S;
    m_pos = 0;
    if (S.isEmpty())
        return nullptr;
    std::unique_ptr<TCAD_CADObjectsRec> drawing = InitializeCADPtr();
    m_drawing = drawing.get();
    // Runs on return and on an exception alike, so the member is not left pointing at a record
    // that now belongs to the caller or is already freed.
    const auto reset = OnScopeExit([this] { m_drawing = nullptr; });
    if (Owner())
        drawing->Name = Owner()->GetText();
    for (;;) {
        // 0 or the end of the data leaves the loop, 1 opens an object list, and 100 is passed over
        // without a body.
        const std::uint8_t id = CheckID({0, 1, 100});
        if (id == 0)
            break;
        if (id == 1)
            ReadCADObjects();
    }
    ReadFullTextRefs();
    CAD_ReinitializeCADPtr(drawing.get());
    return drawing;
}

} // namespace kv
