#pragma once
// The DXF reader: ASCII DXF read as group-code/value line pairs straight from a device, into the
// components of a list holder. Unknown groups and entities and values that do not convert are
// skipped; a count taken from the file only bounds what the entity itself holds.

#include "domain/drawings/DxfComponents.h"

#include <QByteArray>
#include <QHash>

#include <functional>

class QIODevice;

namespace kv {

// A DXF text: valid UTF-8 as such, else Windows-1252; then its codes, read once from the left:
// "%%nnn" (160-255) gives that character, "%%d" the degree sign, "%%c" the diameter sign, "%%p"
// plus-minus, "%%%" a percent sign; the toggles "%%u", "%%o" and "%%k" are dropped; "\U+xxxx"
// gives that character (not a lone surrogate). Other codes stay as typed.
QString DecodeDxfText(const QByteArray &Raw);

class TDxfReader {
public:
    using TProgressEvent = std::function<void()>;
    explicit TDxfReader(TListHolder &Holder) : m_holder(Holder) {}

    // Reads the pairs of Device into the holder's tables (which the caller has cleared); a layer
    // that entities name (without case) but the LAYER table lacks is appended with the DXF
    // defaults at its first use. A handle that is no hexadecimal number raises EConvertError.
    void Parse(QIODevice &Device);

    TCAD_DxfUnitsType MeasureUnit = TCAD_DxfUnitsType::DxfUnitless;
    TCAD_XYRec ExtMin;
    TCAD_XYRec ExtMax;
    // Called every few thousand pairs.
    TProgressEvent OnProgress;

private:
    struct TBlockName {
        int BlockStRow = 0;
        int BlockEndRow = 0;
    };
    struct TGroups;

    bool nextPair(int &Code, QByteArray &Value);
    void clearGroups();
    void startItem(const QByteArray &Name);
    void finishItem();
    void onGroup(int Code, const QByteArray &Value);
    void readHeaderVariable(const QByteArray &Name);
    void vertexGroup(int Code, double Value);
    void resolveInsert(TInsert_2 &Insert);
    void addInsertCopies(TCADList &Table, const TInsert_2 &First, bool Mirrored);
    void countClosed(std::uint16_t LID);
    void indexLayer(const QByteArray &Name, int Row);
    std::uint16_t layerOf(const QByteArray &Name);
    int findLType(const QByteArray &Name);

    TListHolder &m_holder;
    QIODevice *m_device = nullptr;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    bool m_eof = false;
    bool m_havePushedBack = false;
    int m_pushedCode = 0;
    QByteArray m_pushedValue;

    TCAD_SectionTypes m_section = TCAD_SectionTypes::S_NONE;
    TCAD_TablesTypes m_table = TCAD_TablesTypes::T_NONE;
    TCAD_EntityTypes m_kind = TCAD_EntityTypes::E_NONE;
    bool m_in101 = false;

    // Group values of the pending item.
    std::array<double, 75> m_real{};
    std::array<bool, 75> m_realSet{};
    double m_extrusion[3] = {0, 0, 1};
    int m_group72 = 0;
    int m_group90 = 0;
    std::uint8_t m_plotting = 0;
    QByteArray m_text1, m_text3, m_name2, m_handle5, m_ltype6, m_style7, m_layer8;
    TCAD_DxfVertexTable m_vertices;
    int m_vertexCounter = 0;
    int m_vertexCurrent = -1;
    // Entries the count of the pending item allows; the table grows by the entity's own vertices.
    int m_vertexLimit = 0;

    // Name indexes: the first entry of a name wins, as a search from the top would find it. Layer
    // names match without case: m_layerFolded holds each folded name, m_layerIndex every spelling
    // met so far.
    QHash<QByteArray, int> m_layerIndex;
    QHash<QString, int> m_layerFolded;
    QHash<QByteArray, int> m_ltypeIndex;
    QHash<QString, int> m_blockIndex;
    std::vector<TBlockName> m_blockNames;
    QByteArray m_lastBlockName;
    int m_lastBlock = -1;
    bool m_polylineClosed = false;
    // The vertices of a 2D polyline lie in its own plane and follow its mirror.
    bool m_polylineMirrored = false;
    std::uint16_t m_polylineLayer = 65535;
    // Copies of multiple inserts still allowed in this file.
    qint64 m_insertCopiesLeft = 0;
    qint64 m_pairs = 0;
};

} // namespace kv
