#include "domain/drawings/DxfComponents.h"

namespace kv {

using E = TCAD_EntityTypes;

KV_IMPLEMENT_CLASS(TDXFLineType, TObject, nullptr, PublishedField<&TDXFLineType::LID>("LID"),
                   PublishedField<&TDXFLineType::H>("H"), PublishedField<&TDXFLineType::LTID>("LTID"),
                   PublishedField<&TDXFLineType::LN>("LN"), PublishedField<&TDXFLineType::T>("T"))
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
                   PublishedField<&TText::Rotate>("Rotate"), PublishedField<&TText::TextStyleName>("TextStyleName"),
                   PublishedField<&TText::TextGenFlag>("TextGenFlag"),
                   PublishedField<&TText::HorizTextJust>("HorizTextJust"),
                   PublishedField<&TText::VertTextJust>("VertTextJust"), PublishedField<&TText::ScaleX>("ScaleX"))
KV_IMPLEMENT_CLASS(TAttrib, TText, KV_FACTORY(TAttrib), PublishedField<&TAttrib::AttFlag>("AttFlag"))
KV_IMPLEMENT_CLASS(TMText, TXY1, KV_FACTORY(TMText), PublishedField<&TMText::ChSize>("ChSize"),
                   PublishedField<&TMText::Rotate>("Rotate"), PublishedField<&TMText::TextStyleName>("TextStyleName"),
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

void assignPublished(const TObject &Source, TObject &Dest)
{
    for (const TPropInfo *p : Source.ClassType()->Properties())
        if (!p->ReadOnly())
            p->Set(Dest, p->Get(Source));
}

} // namespace

void TDXFLineType::AssignTo(TDXFLineType &Dest) const
{
    if (Dest.ClassType() != ClassType())
        throw EPropertyError(QStringLiteral("Cannot assign a %1 to a %2").arg(ClassName(), Dest.ClassName()));
    assignPublished(*this, Dest);
    if (const auto *lines = dynamic_cast<const TVertexLine *>(this)) {
        auto &dest = static_cast<TVertexLine &>(Dest);
        dest.Vertices.Clear();
        for (int i = 0; i < lines->Vertices.Count(); ++i)
            assignPublished(lines->Vertices.GetItems(i), dest.Vertices.Append());
    }
    if (const auto *vertex = dynamic_cast<const TVertex *>(this))
        static_cast<TVertex &>(Dest).Groups71To74 = vertex->Groups71To74;
}

TDXFLineType *TCADList::Add(TCAD_EntityTypes Kind)
{
    std::unique_ptr<TDXFLineType> item;
    switch (Kind) {
    case E::E_LTYPE: item = std::make_unique<TLType>(); break;
    case E::E_LAYER: item = std::make_unique<TLayer>(); break;
    case E::E_BLOCK: item = std::make_unique<TBlock>(); break;
    case E::E_ENDBLK: item = std::make_unique<TEndBlk>(); break;
    case E::E_LINE: item = std::make_unique<TLine>(); break;
    case E::E_POINT: item = std::make_unique<TPoint_dxf>(); break;
    case E::E_CIRCLE: item = std::make_unique<TCircle>(); break;
    case E::E_ARC: item = std::make_unique<TArc>(); break;
    case E::E_TEXT: item = std::make_unique<TText>(); break;
    case E::E_INSERT: item = std::make_unique<TInsert_2>(); break;
    case E::E_POLYLINE: item = std::make_unique<TPolyline>(); break;
    case E::E_VERTEX: item = std::make_unique<TVertex>(); break;
    case E::E_SEQEND: item = std::make_unique<TSeqEnd>(); break;
    case E::E_LWPOLYLINE: item = std::make_unique<TLWPolyline>(); break;
    case E::E_MTEXT: item = std::make_unique<TMText>(); break;
    case E::E_ELLIPSE: item = std::make_unique<TEllipse>(); break;
    case E::E_ATTRIB: item = std::make_unique<TAttrib>(); break;
    case E::E_MLINE: item = std::make_unique<TMLine>(); break;
    default: return nullptr;
    }
    m_items.push_back(std::move(item));
    return m_items.back().get();
}

TObject *TCADList::ReadChild(const TClassInfo &Class, const QString &)
{
    if (!Class.Factory || !Class.InheritsFrom(&ItemClass()))
        return nullptr;
    std::unique_ptr<TObject> made(Class.Factory());
    auto *item = dynamic_cast<TDXFLineType *>(made.get());
    if (!item)
        return nullptr;
    made.release();
    m_items.emplace_back(item);
    return item;
}

const TClassInfo &TCADList::ItemClass() const { return TDXFLineType::StaticClassInfo(); }
const TClassInfo &TLayerList::ItemClass() const { return TLayer::StaticClassInfo(); }
const TClassInfo &TLTypeList::ItemClass() const { return TLType::StaticClassInfo(); }

const TObject &TListHolder::GetChild(int Index) const
{
    const std::array<const TCADList *, 4> tables{&EntitiesTable, &BlocksTable, &LayersTable, &LTypeTable};
    return *tables.at(static_cast<std::size_t>(Index));
}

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
