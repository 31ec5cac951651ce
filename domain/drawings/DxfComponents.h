#pragma once
// The recognised content of a DXF file: one small component per table entry or entity, kept in
// four tables (entities, blocks, layers, line types) of one holder.

#include "domain/drawings/CADTypes.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace kv {

struct TDXFLineType {
    explicit TDXFLineType(TCAD_EntityTypes AKind) : Kind(AKind) {}
    virtual ~TDXFLineType() = default;
    TCAD_EntityTypes Kind;
    std::uint16_t LID = 0;      // index of the entity's layer (65535: none)
    std::int64_t H = 0;         // DXF handle
    std::uint16_t LTID = 65535; // line type; on a layer, the number of closed polylines drawn on it
    QString LN;                 // name
    QString T;                  // text
};

struct TLType : TDXFLineType {
    TLType() : TDXFLineType(TCAD_EntityTypes::E_LTYPE) {}
    using TDXFLineType::TDXFLineType;
    std::uint16_t Flag = 64;
};

struct TLayer : TLType {
    TLayer() : TLType(TCAD_EntityTypes::E_LAYER) {}
    bool Status = true;
    int ColorNo = 0;
    TColor Color = 0;
    std::uint8_t PlottingFlag = 0;
};

struct TBlock : TDXFLineType {
    TBlock() : TDXFLineType(TCAD_EntityTypes::E_BLOCK) {}
    double X1 = 0;
    double Y1 = 0;
};

struct TEndMark : TDXFLineType {
    using TDXFLineType::TDXFLineType;
    std::uint16_t Dummy = 0;
};
struct TEndBlk : TEndMark {
    TEndBlk() : TEndMark(TCAD_EntityTypes::E_ENDBLK) {}
};
struct TSeqEnd : TEndMark {
    TSeqEnd() : TEndMark(TCAD_EntityTypes::E_SEQEND) {}
};

struct TPolyline : TDXFLineType {
    TPolyline() : TDXFLineType(TCAD_EntityTypes::E_POLYLINE) {}
    std::uint16_t Flag = 0;
};

struct TDXFVertex {
    double X1 = 0;
    double Y1 = 0;
    double Krum = 0; // bulge
    double StWidth = 0;
    double EndWidth = 0;
};

struct TVertexLine : TDXFLineType {
    using TDXFLineType::TDXFLineType;
    std::uint16_t Flag = 0;
    int NoOfVertices = 0;
    std::vector<TDXFVertex> Vertices;
};
struct TLWPolyline : TVertexLine {
    TLWPolyline() : TVertexLine(TCAD_EntityTypes::E_LWPOLYLINE) {}
};
struct TMLine : TVertexLine {
    TMLine() : TVertexLine(TCAD_EntityTypes::E_MLINE) {}
};

struct TXY1 : TDXFLineType {
    using TDXFLineType::TDXFLineType;
    double X1 = 0;
    double Y1 = 0;
};

struct TLine : TXY1 {
    TLine() : TXY1(TCAD_EntityTypes::E_LINE) {}
    using TXY1::TXY1;
    double X2 = 0;
    double Y2 = 0;
};

struct TPoint_dxf : TXY1 {
    TPoint_dxf() : TXY1(TCAD_EntityTypes::E_POINT) {}
    double Thickness = 0;
};

struct TCircle : TXY1 {
    TCircle() : TXY1(TCAD_EntityTypes::E_CIRCLE) {}
    double Radius = 0;
};

struct TArc : TXY1 {
    TArc() : TXY1(TCAD_EntityTypes::E_ARC) {}
    double Radius = 0;
    double StAng = 0;
    double EndAng = 0;
};

// X2, Y2: the end of the major axis relative to the centre.
struct TEllipse : TLine {
    TEllipse() : TLine(TCAD_EntityTypes::E_ELLIPSE) {}
    double Ratio = 0;
    double StParam = 0;
    double EndParam = 0;
};

struct TText : TLine {
    TText() : TLine(TCAD_EntityTypes::E_TEXT) {}
    explicit TText(TCAD_EntityTypes AKind) : TLine(AKind) {}
    double ChSize = 0;
    double Rotate = 0;
    QString TextStyleName;
    int TextGenFlag = 0;
    int HorizTextJust = 0;
    int VertTextJust = 0;
    double ScaleX = 0;
};
struct TAttrib : TText {
    TAttrib() : TText(TCAD_EntityTypes::E_ATTRIB) {}
    int AttFlag = 0;
};

struct TMText : TXY1 {
    TMText() : TXY1(TCAD_EntityTypes::E_MTEXT) {}
    double ChSize = 0;
    double Rotate = 0;
    QString TextStyleName;
    double RefRectWidth = 0;
    double HorizWidth = 0;
    double VertHeigth = 0;
    int AttachPoint = 0;
    int DrawingDirection = 0;
    int LineSpacingStyle = 0;
};

struct TInsert_2 : TXY1 {
    TInsert_2() : TXY1(TCAD_EntityTypes::E_INSERT) {}
    double ScaleX = 1;
    double ScaleY = 1;
    double Rotate = 0;
    int BlockStRow = 0;
    int BlockEndRow = 0;
    int VarAttFollowFlag = 0;
};

struct TVertex : TXY1 {
    TVertex() : TXY1(TCAD_EntityTypes::E_VERTEX) {}
    double Krum = 0;
    double Retn = 0;
    std::uint16_t Flag = 0;
    std::array<int, 4> Groups71To74{};
};

// Owns its components, in insertion order.
class TCADList {
public:
    // A new component of Kind's class (nullptr for a kind without one).
    TDXFLineType *Add(TCAD_EntityTypes Kind);
    void Clear() { m_items.clear(); }
    int GetCount() const { return static_cast<int>(m_items.size()); }
    TDXFLineType *GetItems(int Index) const { return m_items.at(static_cast<std::size_t>(Index)).get(); }
    template <typename T> T *Item(int Index) const { return dynamic_cast<T *>(GetItems(Index)); }

private:
    std::vector<std::unique_ptr<TDXFLineType>> m_items;
};

struct TListHolder {
    TCADList EntitiesTable;
    TCADList BlocksTable;
    TCADList LayersTable;
    TCADList LTypeTable;
    void Clear()
    {
        EntitiesTable.Clear();
        BlocksTable.Clear();
        LayersTable.Clear();
        LTypeTable.Clear();
    }
};

} // namespace kv
