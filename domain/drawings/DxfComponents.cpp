/*
 * Gives the DXF component classes their runtime class information and keeps the components in
 * lists that own them. A list makes a component either by entity kind, in Add, or by class, in
 * ReadChild; both ways look up a maker, build the object in the list's arena and record it in
 * m_items. The arena hands out raw memory and frees it only as a whole, so a list has to run the
 * destructors itself before it releases the blocks. The published properties declared here also
 * drive copying between two components of one class.
 */
#include "domain/drawings/DxfComponents.h"
#include "domain/core/BulkPooled.h"
#include "platform/rtl/ScopeGuard.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace kv {

using E = TCAD_EntityTypes;

// What is published here is what assignPublished can copy, so a new member that is left out also
// has to be copied by hand in AssignTo, as Groups71To74 of TVertex is. Classes with nullptr in
// place of a factory, such as TXY1, serve as bases and have no row in makerOf.
KV_IMPLEMENT_CLASS(TDXFLineType, TObject, nullptr, PublishedField<&TDXFLineType::LID>("LID"),
                   PublishedField<&TDXFLineType::H>("H"), PublishedField<&TDXFLineType::LTID>("LTID"),
                   kv::Published("LN", &TDXFLineType::GetLN, &TDXFLineType::SetLN),
                   kv::Published("T", &TDXFLineType::GetT, &TDXFLineType::SetT))
KV_IMPLEMENT_CLASS(TLType, TDXFLineType, KV_FACTORY(TLType), PublishedField<&TLType::Flag>("Flag"))
KV_IMPLEMENT_CLASS(TLayer, TLType, KV_FACTORY(TLayer), PublishedField<&TLayer::Status>("Status"),
                   PublishedField<&TLayer::ColorNo>("ColorNo"), PublishedField<&TLayer::Color>("Color"),
                   PublishedField<&TLayer::PlottingFlag>("PlottingFlag"))
KV_IMPLEMENT_CLASS(TBlock, TDXFLineType, KV_FACTORY(TBlock), PublishedField<&TBlock::X1>("X1"),
                   PublishedField<&TBlock::Y1>("Y1"))
KV_IMPLEMENT_CLASS(TEndMark, TDXFLineType, nullptr, PublishedField<&TEndMark::Dummy>("Dummy"))
KV_IMPLEMENT_CLASS(TEndBlk, TEndMark, KV_FACTORY(TEndBlk))
KV_IMPLEMENT_CLASS(TSeqEnd, TEndMark, KV_FACTORY(TSeqEnd))
KV_IMPLEMENT_CLASS(TPolyline, TDXFLineType, KV_FACTORY(TPolyline), PublishedField<&TPolyline::Flag>("Flag"))
KV_IMPLEMENT_CLASS(TDXFVertex, TCollectionItem, KV_FACTORY(TDXFVertex), PublishedField<&TDXFVertex::X1>("X1"),
                   PublishedField<&TDXFVertex::Y1>("Y1"), PublishedField<&TDXFVertex::Krum>("Krum"),
                   PublishedField<&TDXFVertex::StWidth>("StWidth"), PublishedField<&TDXFVertex::EndWidth>("EndWidth"))
KV_IMPLEMENT_CLASS(TDXFVertexList, TCollection, nullptr)
KV_IMPLEMENT_CLASS(TVertexLine, TDXFLineType, nullptr, PublishedField<&TVertexLine::Flag>("Flag"),
                   PublishedField<&TVertexLine::NoOfVertices>("NoOfVertices"),
                   PublishedReadOnly("Vertices", &TVertexLine::GetVertices))
KV_IMPLEMENT_CLASS(TLWPolyline, TVertexLine, KV_FACTORY(TLWPolyline))
KV_IMPLEMENT_CLASS(TMLine, TVertexLine, KV_FACTORY(TMLine))
KV_IMPLEMENT_CLASS(TXY1, TDXFLineType, nullptr, PublishedField<&TXY1::X1>("X1"), PublishedField<&TXY1::Y1>("Y1"))
KV_IMPLEMENT_CLASS(TLine, TXY1, KV_FACTORY(TLine), PublishedField<&TLine::X2>("X2"), PublishedField<&TLine::Y2>("Y2"))
KV_IMPLEMENT_CLASS(TPoint_dxf, TXY1, KV_FACTORY(TPoint_dxf), PublishedField<&TPoint_dxf::Thickness>("Thickness"))
KV_IMPLEMENT_CLASS(TCircle, TXY1, KV_FACTORY(TCircle), PublishedField<&TCircle::Radius>("Radius"))
KV_IMPLEMENT_CLASS(TArc, TXY1, KV_FACTORY(TArc), PublishedField<&TArc::Radius>("Radius"),
                   PublishedField<&TArc::StAng>("StAng"), PublishedField<&TArc::EndAng>("EndAng"))
KV_IMPLEMENT_CLASS(TEllipse, TLine, KV_FACTORY(TEllipse), PublishedField<&TEllipse::Ratio>("Ratio"),
                   PublishedField<&TEllipse::StParam>("StParam"), PublishedField<&TEllipse::EndParam>("EndParam"))
KV_IMPLEMENT_CLASS(TText, TLine, KV_FACTORY(TText), PublishedField<&TText::ChSize>("ChSize"),
                   PublishedField<&TText::Rotate>("Rotate"), kv::Published("TextStyleName", &TText::GetTextStyleName, &TText::SetTextStyleName),
                   PublishedField<&TText::TextGenFlag>("TextGenFlag"),
                   PublishedField<&TText::HorizTextJust>("HorizTextJust"),
                   PublishedField<&TText::VertTextJust>("VertTextJust"), PublishedField<&TText::ScaleX>("ScaleX"))
KV_IMPLEMENT_CLASS(TAttrib, TText, KV_FACTORY(TAttrib), PublishedField<&TAttrib::AttFlag>("AttFlag"))
KV_IMPLEMENT_CLASS(TMText, TXY1, KV_FACTORY(TMText), PublishedField<&TMText::ChSize>("ChSize"),
                   PublishedField<&TMText::Rotate>("Rotate"), kv::Published("TextStyleName", &TMText::GetTextStyleName, &TMText::SetTextStyleName),
                   PublishedField<&TMText::RefRectWidth>("RefRectWidth"),
                   PublishedField<&TMText::HorizWidth>("HorizWidth"),
                   PublishedField<&TMText::VertHeigth>("VertHeigth"),
                   PublishedField<&TMText::AttachPoint>("AttachPoint"),
                   PublishedField<&TMText::DrawingDirection>("DrawingDirection"),
                   PublishedField<&TMText::LineSpacingStyle>("LineSpacingStyle"))
KV_IMPLEMENT_CLASS(TInsert, TXY1, KV_FACTORY(TInsert), PublishedField<&TInsert::ScaleX>("ScaleX"),
                   PublishedField<&TInsert::ScaleY>("ScaleY"), PublishedField<&TInsert::Rotate>("Rotate"),
                   PublishedField<&TInsert::BlockStRow>("BlockStRow"),
                   PublishedField<&TInsert::BlockEndRow>("BlockEndRow"),
                   PublishedField<&TInsert::VarAttFollowFlag>("VarAttFollowFlag"))
KV_IMPLEMENT_CLASS(TInsert_2, TXY1, KV_FACTORY(TInsert_2), PublishedField<&TInsert_2::ScaleX>("ScaleX"),
                   PublishedField<&TInsert_2::ScaleY>("ScaleY"), PublishedField<&TInsert_2::Rotate>("Rotate"),
                   PublishedField<&TInsert_2::BlockStRow>("BlockStRow"),
                   PublishedField<&TInsert_2::BlockEndRow>("BlockEndRow"),
                   PublishedField<&TInsert_2::VarAttFollowFlag>("VarAttFollowFlag"))
KV_IMPLEMENT_CLASS(TVertex, TXY1, KV_FACTORY(TVertex), PublishedField<&TVertex::Krum>("Krum"),
                   PublishedField<&TVertex::Retn>("Retn"), PublishedField<&TVertex::Flag>("Flag"))
KV_IMPLEMENT_CLASS(TCADList, TObject, KV_FACTORY(TCADList))
KV_IMPLEMENT_CLASS(TLayerList, TCADList, KV_FACTORY(TLayerList))
KV_IMPLEMENT_CLASS(TLTypeList, TCADList, KV_FACTORY(TLTypeList))
KV_IMPLEMENT_CLASS(TListHolder, TObject, KV_FACTORY(TListHolder))

namespace {

// Uses the property table of Source on both objects, so Dest must have the same properties.
// Read-only ones, such as Vertices, are skipped and left to the caller.
void assignPublished(const TObject &Source, TObject &Dest)
{
    for (const TPropInfo *p : Source.ClassType()->Properties())
        if (!p->ReadOnly())
            p->Set(Dest, p->Get(Source));
}

} // namespace

void TDXFLineType::AssignTo(TDXFLineType &Dest) const
{
    // Demands exactly the same class, not a descendant; the static_casts of Dest below rest on
    // this check.
    if (Dest.ClassType() != ClassType())
        throw EPropertyError(QStringLiteral("Cannot assign a %1 to a %2").arg(ClassName(), Dest.ClassName()));
    assignPublished(*this, Dest);
    if (const auto *lines = dynamic_cast<const TVertexLine *>(this)) {
        auto &dest = static_cast<TVertexLine &>(Dest);
        // The target's old vertices go first, so the copy ends with as many as the source and in
        // the same order.
        dest.Vertices.Clear();
        for (int i = 0; i < lines->Vertices.Count(); ++i)
            assignPublished(lines->Vertices.GetItems(i), dest.Vertices.Append());
    }
    if (const auto *vertex = dynamic_cast<const TVertex *>(this))
        static_cast<TVertex &>(Dest).Groups71To74 = vertex->Groups71To74;
}

qsizetype TDXFText::size() const
{
    // The length lies in the first units of the character block. It is copied out by memcpy
    // because the block is an array of char16_t; no block at all means length 0.
    qsizetype n = 0;
    if (m_data)
        std::memcpy(&n, m_data.get(), sizeof n);
    return n;
}

void TDXFText::assign(QStringView Value)
{
    if (Value.isEmpty()) {
        m_data.reset();
        return;
    }
    // The new block is filled completely before it replaces m_data. Value may therefore be a view
    // into the present text, and a failed allocation leaves the old text as it was. The characters
    // start at kHead, and no terminating zero is added, so readers must go by the length.
    auto data = std::make_unique_for_overwrite<char16_t[]>(static_cast<std::size_t>(kHead + Value.size()));
    const qsizetype n = Value.size();
    std::memcpy(data.get(), &n, sizeof n);
    std::copy(Value.utf16(), Value.utf16() + n, data.get() + kHead);
    m_data = std::move(data);
}

KV_BULK_POOLED(TDXFVertex)

struct TComponentArena::TBlock {
    // Links the newest block to the older ones. It stands at the start of the block, ahead of the
    // component bytes, and has nothing to do with the DXF component class TBlock.
    TBlock *Next;
};

namespace {

// Every component holds nothing wider than 8 bytes.
constexpr std::size_t kArenaAlign = 8;
constexpr std::size_t kArenaBlock = 64 * 1024;
// The link's size rounded up to the alignment, so that the first component starts on an 8-byte
// boundary. With 8-byte pointers this is 8, which leaves 65536 - 8 = 65528 bytes of a normal block
// for components.
constexpr std::size_t kBlockHead = (sizeof(TComponentArena *) + kArenaAlign - 1) / kArenaAlign * kArenaAlign;

} // namespace

// Hands out the next bytes of the newest block, with Size rounded up to a multiple of 8: 20
// becomes 24. When the rest is too short, as for 24 bytes with 65520 of 65528 used, a new block is
// opened and the 8 bytes left over stay unused. There is no way to give back a single piece.
void *TComponentArena::Allocate(std::size_t Size)
{
    Size = (Size + kArenaAlign - 1) / kArenaAlign * kArenaAlign;
    if (m_used + Size > m_capacity) {
        // A component never comes near a block; a larger request gets a block of its own.
        const std::size_t capacity = std::max(kArenaBlock - kBlockHead, Size);
        auto *block = static_cast<TBlock *>(::operator new(kBlockHead + capacity));
        block->Next = m_blocks;
        m_blocks = block;
        m_used = 0;
        m_capacity = capacity;
    }
    void *p = reinterpret_cast<char *>(m_blocks) + kBlockHead + m_used;
    m_used += Size;
    return p;
}

// Frees the memory without running any destructor; whoever built objects in it has to destroy them
// first.
void TComponentArena::Release()
{
    while (m_blocks) {
        // Read before the delete, as the link lies inside the block being freed.
        TBlock *next = m_blocks->Next;
        ::operator delete(m_blocks);
        m_blocks = next;
    }
    // With no capacity left, the next Allocate opens a fresh block.
    m_used = m_capacity = 0;
}

namespace {

template <typename T> TDXFLineType *makeIn(TComponentArena &Arena)
{
    static_assert(alignof(T) <= kArenaAlign);
    // Placement new: the object lives in the arena's memory, so it must be ended by a destructor
    // call and never by delete.
    return ::new (Arena.Allocate(sizeof(T))) T();
}

using TMake = TDXFLineType *(*)(TComponentArena &);

// The component classes a list makes, by class: what a stored drawing may name.
TMake makerOf(const TClassInfo &Class)
{
    // Built on the first call and then shared by all lists. The search compares addresses of class
    // information, so only the exact class matches; a base such as TXY1 gives nullptr.
    static const std::vector<std::pair<const TClassInfo *, TMake>> makers{
        {&TLType::StaticClassInfo(), makeIn<TLType>},         {&TLayer::StaticClassInfo(), makeIn<TLayer>},
        {&TBlock::StaticClassInfo(), makeIn<TBlock>},         {&TEndBlk::StaticClassInfo(), makeIn<TEndBlk>},
        {&TLine::StaticClassInfo(), makeIn<TLine>},           {&TPoint_dxf::StaticClassInfo(), makeIn<TPoint_dxf>},
        {&TCircle::StaticClassInfo(), makeIn<TCircle>},       {&TArc::StaticClassInfo(), makeIn<TArc>},
        {&TText::StaticClassInfo(), makeIn<TText>},           {&TInsert_2::StaticClassInfo(), makeIn<TInsert_2>},
        {&TInsert::StaticClassInfo(), makeIn<TInsert>},       {&TPolyline::StaticClassInfo(), makeIn<TPolyline>},
        {&TVertex::StaticClassInfo(), makeIn<TVertex>},       {&TSeqEnd::StaticClassInfo(), makeIn<TSeqEnd>},
        {&TLWPolyline::StaticClassInfo(), makeIn<TLWPolyline>}, {&TMText::StaticClassInfo(), makeIn<TMText>},
        {&TEllipse::StaticClassInfo(), makeIn<TEllipse>},     {&TAttrib::StaticClassInfo(), makeIn<TAttrib>},
        {&TMLine::StaticClassInfo(), makeIn<TMLine>}};
    for (const auto &[cls, make] : makers)
        if (cls == &Class)
            return make;
    return nullptr;
}


} // namespace

// Makes and appends the component for an entity kind; E_NONE gives nullptr and leaves the list
// unchanged. E_INSERT makes a TInsert_2, so a TInsert enters a list only through ReadChild. A
// class added to the switch needs a row in makerOf too, since the result is called without a null
// check.
TDXFLineType *TCADList::Add(TCAD_EntityTypes Kind)
{
    const TClassInfo *cls = nullptr;
    switch (Kind) {
    case E::E_LTYPE: cls = &TLType::StaticClassInfo(); break;
    case E::E_LAYER: cls = &TLayer::StaticClassInfo(); break;
    case E::E_BLOCK: cls = &TBlock::StaticClassInfo(); break;
    case E::E_ENDBLK: cls = &TEndBlk::StaticClassInfo(); break;
    case E::E_LINE: cls = &TLine::StaticClassInfo(); break;
    case E::E_POINT: cls = &TPoint_dxf::StaticClassInfo(); break;
    case E::E_CIRCLE: cls = &TCircle::StaticClassInfo(); break;
    case E::E_ARC: cls = &TArc::StaticClassInfo(); break;
    case E::E_TEXT: cls = &TText::StaticClassInfo(); break;
    case E::E_INSERT: cls = &TInsert_2::StaticClassInfo(); break;
    case E::E_POLYLINE: cls = &TPolyline::StaticClassInfo(); break;
    case E::E_VERTEX: cls = &TVertex::StaticClassInfo(); break;
    case E::E_SEQEND: cls = &TSeqEnd::StaticClassInfo(); break;
    case E::E_LWPOLYLINE: cls = &TLWPolyline::StaticClassInfo(); break;
    case E::E_MTEXT: cls = &TMText::StaticClassInfo(); break;
    case E::E_ELLIPSE: cls = &TEllipse::StaticClassInfo(); break;
    case E::E_ATTRIB: cls = &TAttrib::StaticClassInfo(); break;
    case E::E_MLINE: cls = &TMLine::StaticClassInfo(); break;
    default: return nullptr;
    }
    return adopt(makerOf(*cls));
}

TDXFLineType *TCADList::adopt(TDXFLineType *(*Make)(TComponentArena &))
{
    // The slot first: a full memory then leaves no made component outside the list.
    m_items.push_back(nullptr);
    // If Make throws, the empty slot is taken off again; otherwise Clear would later call a
    // destructor through a null pointer.
    const auto dropSlot = OnScopeFailure([this] { m_items.pop_back(); });
    m_items.back() = Make(m_arena);
    return m_items.back();
}

void TCADList::Clear()
{
    // The destructors come first, while the memory is still there, and let components free what
    // they hold outside the arena, such as the character block of a TDXFText. Pointers returned
    // earlier by Add are invalid afterwards.
    for (TDXFLineType *item : m_items)
        item->~TDXFLineType();
    m_items.clear();
    m_items.shrink_to_fit();
    m_arena.Release();
}

TObject *TCADList::ReadChild(const TClassInfo &Class, const QString &)
{
    // The class has to fit the list and have a maker; otherwise nothing is added and nullptr is
    // returned. A TLayerList refuses a TLine, while a TLTypeList also takes a TLayer, which
    // descends from TLType.
    const TMake make = Class.InheritsFrom(&ItemClass()) ? makerOf(Class) : nullptr;
    return make ? adopt(make) : nullptr;
}

const TClassInfo &TCADList::ItemClass() const { return TDXFLineType::StaticClassInfo(); }
const TClassInfo &TLayerList::ItemClass() const { return TLayer::StaticClassInfo(); }
const TClassInfo &TLTypeList::ItemClass() const { return TLType::StaticClassInfo(); }

const TObject &TListHolder::GetChild(int Index) const
{
    // The position is the child's index: 0 entities, 1 blocks, 2 layers, 3 line types. An index
    // outside 0 to 3 makes at() throw std::out_of_range; -1 does too, as the cast turns it into a
    // huge value.
    const std::array<const TCADList *, 4> tables{&EntitiesTable, &BlocksTable, &LayersTable, &LTypeTable};
    return *tables.at(static_cast<std::size_t>(Index));
}

// Returns one of the holder's own tables to be filled and creates none. Entities and blocks have
// the same class, so the component name, compared without regard to case, has to tell them apart.
TObject *TListHolder::ReadChild(const TClassInfo &Class, const QString &Name)
{
    for (TCADList *table : {&EntitiesTable, &BlocksTable, static_cast<TCADList *>(&LayersTable),
                            static_cast<TCADList *>(&LTypeTable)})
        if (table->ClassType() == &Class && table->GetComponentName().compare(Name, Qt::CaseInsensitive) == 0)
            return table;
    return nullptr;
}

const std::vector<const TClassInfo *> &DrawingComponentClasses()
{
    // The classes makerOf knows, plus the three list classes and the holder. A new component class
    // has to be entered in both places.
    static const std::vector<const TClassInfo *> classes{
        &TArc::StaticClassInfo(),      &TBlock::StaticClassInfo(),     &TCADList::StaticClassInfo(),
        &TCircle::StaticClassInfo(),   &TEndBlk::StaticClassInfo(),    &TInsert::StaticClassInfo(),
        &TLayer::StaticClassInfo(),    &TLayerList::StaticClassInfo(), &TLine::StaticClassInfo(),
        &TListHolder::StaticClassInfo(), &TLType::StaticClassInfo(),   &TLTypeList::StaticClassInfo(),
        &TLWPolyline::StaticClassInfo(), &TPolyline::StaticClassInfo(), &TSeqEnd::StaticClassInfo(),
        &TText::StaticClassInfo(),     &TVertex::StaticClassInfo(),    &TMText::StaticClassInfo(),
        &TEllipse::StaticClassInfo(),  &TPoint_dxf::StaticClassInfo(), &TAttrib::StaticClassInfo(),
        &TMLine::StaticClassInfo(),    &TInsert_2::StaticClassInfo(),
    };
    return classes;
}

} // namespace kv
