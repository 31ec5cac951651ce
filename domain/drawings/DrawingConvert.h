#pragma once
// The level drawing string: the drawing record as one little-endian byte string (ids, counts,
// points, texts), written by TDrawingToStr and read back by TDrawingToPtr. Derived values (extents,
// areas, arc points, text display boxes) are not stored; the reader recomputes them.
//
// Full text references: the byte form keeps only the low byte of a text's reference. When the
// drawing has texts, the writer adds an end byte 0 after the end of the object list and then every
// text's reference as a word, object by object; a reader of the byte form stops at that 0, ours
// takes the words when they are all there.

#include "domain/drawings/CADTypes.h"

#include <QByteArray>

#include <memory>

namespace kv {

class TBaseObject;

class TDrawingConvert {
public:
    explicit TDrawingConvert(TBaseObject *AOwner) : m_owner(AOwner) {}
    virtual ~TDrawingConvert() = default;

    TBaseObject *Owner() const { return m_owner; }
    // The facade's translation of S.
    static QString Translate(const QString &S);

private:
    TBaseObject *m_owner;
};

class TDrawingToStr : public TDrawingConvert {
public:
    using TDrawingConvert::TDrawingConvert;
    // The string of Objects (empty for no objects). Arc copies widen the record's extents. Raises
    // ECADException when a count or a text does not fit its word field.
    QByteArray Convert(TCAD_CADObjectsRec *Objects);

private:
    void SaveAsByte(std::uint8_t V) { m_buffer.append(static_cast<char>(V)); }
    void SaveAsWord(std::uint16_t V);
    void SaveAsLongInt(std::int32_t V);
    void SaveAsReal(double V);
    void SaveCount(std::int64_t N, const char *What);
    void SaveAsString(const QString &S);
    void SavePtInfo(const TCAD_PtInfoRec &P);
    void SaveStrRtt(const TCAD_StretchRotateRec &S);
    void SaveFrame(const TCAD_FrameRec &F);
    void SaveTxt(const TCAD_TxtRec &T);
    void SaveTextsRec(const TCAD_TextsRec &Texts, std::uint8_t OpenID, std::uint8_t CloseID);
    void SaveTable(const TCAD_BasePtInfoTblRec &Tbl);
    void SaveWallsTbl(const TCAD_BasePtInfoTblRec &Tbl, TCAD_CADObjectsRec &Drawing, int Index);
    void SaveLinesTbl(TCAD_BasePtInfoTblRec &Tbl, TCAD_CADObjectsRec &Drawing, int Index);
    void SaveCADObject(TCAD_CADObjectsRec &Drawing, int Index);

    QByteArray m_buffer;
};

class TDrawingToPtr : public TDrawingConvert {
public:
    using TDrawingConvert::TDrawingConvert;
    // A new record built from S (nullptr for an empty S). Raises ECADException for a string that
    // does not follow the layout; nothing partial is returned.
    std::unique_ptr<TCAD_CADObjectsRec> Convert(const QByteArray &S);

    std::uint8_t LastID() const { return m_id; }

private:
    qsizetype Left() const { return m_s.size() - m_pos; }
    std::uint8_t ReadAsByte();
    std::uint16_t ReadAsWord();
    std::int32_t ReadAsLongInt();
    double ReadAsReal();
    QString ReadAsString();
    TCAD_PtInfoRec ReadPtInfo();
    TCAD_StretchRotateRec ReadStrRtt();
    TCAD_FrameRec ReadFrame();
    TCAD_TxtRec ReadTxt();
    void ReadTexts(TCAD_TextsRec &Texts, std::uint8_t CloseID);
    void ReadTable(TCAD_BasePtInfoTblRec &Tbl, int Index, bool MergeDuplicates);
    void ReadObject(int Index);
    void ReadCADObjects();
    void ReadFullTextRefs();
    std::uint8_t CheckID(std::initializer_list<std::uint8_t> Allowed);

    QByteArray m_s;
    qsizetype m_pos = 0;
    TCAD_CADObjectsRec *m_drawing = nullptr;
    std::uint8_t m_id = 0;
};

} // namespace kv
