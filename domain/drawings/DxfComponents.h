#pragma once
// The recognised content of a DXF file: one small component per table entry or entity, kept in
// four tables (entities, blocks, layers, line types) of one holder. The fields are the components'
// published properties; the holder is stored as a binary component stream whose children are the
// four tables and their components.

#include "domain/drawings/CADTypes.h"
#include "platform/typinfo/Collection.h"
#include "platform/typinfo/ComponentStream.h"
#include "platform/typinfo/PublishedField.h"

#include <QString>

#include <array>
#include <deque>
#include <cstdint>
#include <memory>
#include <vector>

namespace kv {

// A component's text. Most components carry none, so an empty text takes one pointer and a
// non-empty one a single block with its length; reads give a QString or a view of the characters.
class TDXFText {
public:
    TDXFText() = default;
    TDXFText(const QString &Value) { assign(Value); }
    TDXFText(const TDXFText &Other) { assign(Other.View()); }
    TDXFText(TDXFText &&) noexcept = default;
    TDXFText &operator=(const TDXFText &Other)
    {
        if (this != &Other)
            assign(Other.View());
        return *this;
    }
    TDXFText &operator=(TDXFText &&) noexcept = default;
    TDXFText &operator=(const QString &Value)
    {
        assign(Value);
        return *this;
    }

    bool isEmpty() const { return !m_data; }
    qsizetype size() const;
    QStringView View() const { return m_data ? QStringView(m_data.get() + kHead, size()) : QStringView(); }
    QString ToString() const { return View().toString(); }
    operator QString() const { return ToString(); }

    friend bool operator==(const TDXFText &A, const TDXFText &B) { return A.View() == B.View(); }
    friend bool operator==(const TDXFText &A, const QString &B) { return A.View() == QStringView(B); }

private:
    // The length, in the first code units of the block.
    static constexpr qsizetype kHead = sizeof(qsizetype) / sizeof(char16_t);
    void assign(QStringView Value);
    std::unique_ptr<char16_t[]> m_data;
};

struct TDXFLineType : TObject {
    KV_CLASS(TDXFLineType)
public:
    explicit TDXFLineType(TCAD_EntityTypes AKind) : Kind(AKind) {}
    // Copies every published property (vertices too) into Dest, which must be of this class;
    // raises EPropertyError otherwise.
    void AssignTo(TDXFLineType &Dest) const;
    // The largest fields first: a drawing holds hundreds of thousands of these.
    std::int64_t H = 0;         // DXF handle
    TCAD_EntityTypes Kind;
    std::uint16_t LID = 0;      // index of the entity's layer (65535: none)
    std::uint16_t LTID = 65535; // line type; on a layer, the number of closed polylines drawn on it
    TDXFText LN;                // name
    TDXFText T;                 // text

    QString GetLN() const { return LN; }
    void SetLN(const QString &Value) { LN = Value; }
    QString GetT() const { return T; }
    void SetT(const QString &Value) { T = Value; }
};

struct TLType : TDXFLineType {
    KV_CLASS(TLType)
public:
    TLType() : TDXFLineType(TCAD_EntityTypes::E_LTYPE) {}
    using TDXFLineType::TDXFLineType;
    std::uint16_t Flag = 64;
};

struct TLayer : TLType {
    KV_CLASS(TLayer)
public:
    TLayer() : TLType(TCAD_EntityTypes::E_LAYER) {}
    bool Status = true;
    int ColorNo = 0;
    TColor Color = 0;
    std::uint8_t PlottingFlag = 0;
};

struct TBlock : TDXFLineType {
    KV_CLASS(TBlock)
public:
    TBlock() : TDXFLineType(TCAD_EntityTypes::E_BLOCK) {}
    double X1 = 0;
    double Y1 = 0;
};

struct TEndMark : TDXFLineType {
    KV_CLASS(TEndMark)
public:
    using TDXFLineType::TDXFLineType;
    std::uint16_t Dummy = 0;
};
struct TEndBlk : TEndMark {
    KV_CLASS(TEndBlk)
public:
    TEndBlk() : TEndMark(TCAD_EntityTypes::E_ENDBLK) {}
};
struct TSeqEnd : TEndMark {
    KV_CLASS(TSeqEnd)
public:
    TSeqEnd() : TEndMark(TCAD_EntityTypes::E_SEQEND) {}
};

struct TPolyline : TDXFLineType {
    KV_CLASS(TPolyline)
public:
    TPolyline() : TDXFLineType(TCAD_EntityTypes::E_POLYLINE) {}
    std::uint16_t Flag = 0;
};

struct TDXFVertex : TCollectionItem {
    KV_CLASS(TDXFVertex)
public:
    // Vertices come from the bulk pool: a drawing has hundreds of thousands of them.
    static void *operator new(std::size_t Size);
    static void operator delete(void *P, std::size_t Size) noexcept;
    double X1 = 0;
    double Y1 = 0;
    double Krum = 0; // bulge
    double StWidth = 0;
    double EndWidth = 0;
};

class TDXFVertexList : public TCollection {
    KV_CLASS(TDXFVertexList)
public:
    TDXFVertex &Append() { return static_cast<TDXFVertex &>(*Add()); }
    TDXFVertex &GetItems(int Index) const { return static_cast<TDXFVertex &>(*Item(Index)); }

protected:
    std::unique_ptr<TCollectionItem> CreateItem() const override { return std::make_unique<TDXFVertex>(); }
};

struct TVertexLine : TDXFLineType {
    KV_CLASS(TVertexLine)
public:
    using TDXFLineType::TDXFLineType;
    std::uint16_t Flag = 0;
    int NoOfVertices = 0;
    TDXFVertexList Vertices;
    TDXFVertexList *GetVertices() const { return const_cast<TDXFVertexList *>(&Vertices); }
};
struct TLWPolyline : TVertexLine {
    KV_CLASS(TLWPolyline)
public:
    TLWPolyline() : TVertexLine(TCAD_EntityTypes::E_LWPOLYLINE) {}
};
struct TMLine : TVertexLine {
    KV_CLASS(TMLine)
public:
    TMLine() : TVertexLine(TCAD_EntityTypes::E_MLINE) {}
};

struct TXY1 : TDXFLineType {
    KV_CLASS(TXY1)
public:
    using TDXFLineType::TDXFLineType;
    double X1 = 0;
    double Y1 = 0;
};

struct TLine : TXY1 {
    KV_CLASS(TLine)
public:
    TLine() : TXY1(TCAD_EntityTypes::E_LINE) {}
    using TXY1::TXY1;
    double X2 = 0;
    double Y2 = 0;
};

struct TPoint_dxf : TXY1 {
    KV_CLASS(TPoint_dxf)
public:
    TPoint_dxf() : TXY1(TCAD_EntityTypes::E_POINT) {}
    double Thickness = 0;
};

struct TCircle : TXY1 {
    KV_CLASS(TCircle)
public:
    TCircle() : TXY1(TCAD_EntityTypes::E_CIRCLE) {}
    double Radius = 0;
};

struct TArc : TXY1 {
    KV_CLASS(TArc)
public:
    TArc() : TXY1(TCAD_EntityTypes::E_ARC) {}
    double Radius = 0;
    double StAng = 0;
    double EndAng = 0;
};

// X2, Y2: the end of the major axis relative to the centre.
struct TEllipse : TLine {
    KV_CLASS(TEllipse)
public:
    TEllipse() : TLine(TCAD_EntityTypes::E_ELLIPSE) {}
    double Ratio = 0;
    double StParam = 0;
    double EndParam = 0;
};

struct TText : TLine {
    KV_CLASS(TText)
public:
    TText() : TLine(TCAD_EntityTypes::E_TEXT) {}
    explicit TText(TCAD_EntityTypes AKind) : TLine(AKind) {}
    double ChSize = 0;
    double Rotate = 0;
    TDXFText TextStyleName;
    int TextGenFlag = 0;
    int HorizTextJust = 0;
    int VertTextJust = 0;
    double ScaleX = 0;
    QString GetTextStyleName() const { return TextStyleName; }
    void SetTextStyleName(const QString &Value) { TextStyleName = Value; }
};
struct TAttrib : TText {
    KV_CLASS(TAttrib)
public:
    TAttrib() : TText(TCAD_EntityTypes::E_ATTRIB) {}
    int AttFlag = 0;
};

struct TMText : TXY1 {
    KV_CLASS(TMText)
public:
    TMText() : TXY1(TCAD_EntityTypes::E_MTEXT) {}
    double ChSize = 0;
    double Rotate = 0;
    TDXFText TextStyleName;
    double RefRectWidth = 0;
    double HorizWidth = 0;
    double VertHeigth = 0;
    int AttachPoint = 0;
    int DrawingDirection = 0;
    int LineSpacingStyle = 0;
    QString GetTextStyleName() const { return TextStyleName; }
    void SetTextStyleName(const QString &Value) { TextStyleName = Value; }
};

// Declared for stored drawings that name it; the reader makes TInsert_2.
struct TInsert : TXY1 {
    KV_CLASS(TInsert)
public:
    TInsert() : TXY1(TCAD_EntityTypes::E_INSERT) {}
    double ScaleX = 1;
    double ScaleY = 1;
    double Rotate = 0;
    std::uint16_t BlockStRow = 0;
    std::uint16_t BlockEndRow = 0;
    int VarAttFollowFlag = 0;
};

struct TInsert_2 : TXY1 {
    KV_CLASS(TInsert_2)
public:
    TInsert_2() : TXY1(TCAD_EntityTypes::E_INSERT) {}
    double ScaleX = 1;
    double ScaleY = 1;
    double Rotate = 0;
    int BlockStRow = 0;
    int BlockEndRow = 0;
    int VarAttFollowFlag = 0;
};

struct TVertex : TXY1 {
    KV_CLASS(TVertex)
public:
    TVertex() : TXY1(TCAD_EntityTypes::E_VERTEX) {}
    double Krum = 0;
    double Retn = 0;
    std::uint16_t Flag = 0;
    std::array<int, 4> Groups71To74{};
};

// Memory for the components of one list, taken in large blocks and given back only all at once:
// a drawing is made of hundreds of thousands of small components that live exactly as long as
// their list.
class TComponentArena {
public:
    TComponentArena() = default;
    TComponentArena(const TComponentArena &) = delete;
    TComponentArena &operator=(const TComponentArena &) = delete;
    ~TComponentArena() { Release(); }
    // Size bytes aligned for any component.
    void *Allocate(std::size_t Size);
    void Release();

private:
    struct TBlock;
    TBlock *m_blocks = nullptr;
    std::size_t m_used = 0;
    std::size_t m_capacity = 0;
};

// Owns its components, in insertion order; they are its streamed children.
class TCADList : public TObject, public IStreamedComponent {
    KV_CLASS(TCADList)
public:
    TCADList() = default;
    explicit TCADList(QString Name) : m_name(std::move(Name)) {}
    TCADList(const TCADList &) = delete;
    TCADList &operator=(const TCADList &) = delete;
    ~TCADList() override { Clear(); }
    // A new component of Kind's class (nullptr for a kind without one).
    TDXFLineType *Add(TCAD_EntityTypes Kind);
    void Clear();
    int GetCount() const { return static_cast<int>(m_items.size()); }
    TDXFLineType *GetItems(int Index) const { return m_items.at(static_cast<std::size_t>(Index)); }
    template <typename T> T *Item(int Index) const { return dynamic_cast<T *>(GetItems(Index)); }

    QString GetComponentName() const override { return m_name; }
    int GetChildCount() const override { return GetCount(); }
    const TObject &GetChild(int Index) const override { return *GetItems(Index); }
    TObject *ReadChild(const TClassInfo &Class, const QString &Name) override;
    void ClearChildren() override { Clear(); }

protected:
    // The components this list takes from a stream: this class and those derived from it.
    virtual const TClassInfo &ItemClass() const;

private:
    // Makes a component in the arena and appends it.
    TDXFLineType *adopt(TDXFLineType *(*Make)(TComponentArena &));

    // The components live in the arena; Clear destroys them and gives the memory back.
    TComponentArena m_arena;
    QString m_name;
    // In pages, so that growing never holds the old and the new array at once.
    std::deque<TDXFLineType *> m_items;
};

class TLayerList : public TCADList {
    KV_CLASS(TLayerList)
public:
    using TCADList::TCADList;
    TLayer *GetItems(int Index) const { return static_cast<TLayer *>(TCADList::GetItems(Index)); }

protected:
    const TClassInfo &ItemClass() const override;
};

class TLTypeList : public TCADList {
    KV_CLASS(TLTypeList)
public:
    using TCADList::TCADList;
    TLType *GetItems(int Index) const { return static_cast<TLType *>(TCADList::GetItems(Index)); }

protected:
    const TClassInfo &ItemClass() const override;
};

// The four tables, streamed as the children "EntitiesTable", "BlocksTable", "LayersTable" and
// "LTypeTable" of the component "ListHolder".
class TListHolder : public TObject, public IStreamedComponent {
    KV_CLASS(TListHolder)
public:
    TCADList EntitiesTable{QStringLiteral("EntitiesTable")};
    TCADList BlocksTable{QStringLiteral("BlocksTable")};
    TLayerList LayersTable{QStringLiteral("LayersTable")};
    TLTypeList LTypeTable{QStringLiteral("LTypeTable")};
    void Clear()
    {
        EntitiesTable.Clear();
        BlocksTable.Clear();
        LayersTable.Clear();
        LTypeTable.Clear();
    }

    QString GetComponentName() const override { return QStringLiteral("ListHolder"); }
    int GetChildCount() const override { return 4; }
    const TObject &GetChild(int Index) const override;
    TObject *ReadChild(const TClassInfo &Class, const QString &Name) override;
    void ClearChildren() override { Clear(); }
};

// The classes a stored drawing may name, in their registration order; what a drawing stream is
// read with.
const std::vector<const TClassInfo *> &DrawingComponentClasses();

} // namespace kv
