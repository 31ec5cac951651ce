#include "persistence/mappers/ExternalDrawingProxy.h"

#include "domain/drawings/ExternalDrawings.h"
#include "domain/levels/Levels.h"

#include <utility>

namespace kv {

KV_IMPLEMENT_CLASS(TExternalDrawingProxy, TProxyNotifyer, nullptr)

namespace {

using FT = TFieldType;

// The columns the hooks move, at their places; the drawing's properties declare the file names and
// dates, the switch, the unit and the guide point beside them (ExternalDrawings.cpp).
enum : int { cIDX = 0, cDrawing = 3, cDxfExtMinX = 6, cDxfExtMinY, cDxfExtMaxX, cDxfExtMaxY, cOwnerIDX };

} // namespace

void TExternalDrawingProxy::SetProperties()
{
    TProxyNotifyer::SetProperties();
    SetObjectClass(&TExternalDrawing::StaticClassInfo());
    SetListClass(&TExternalDrawingList::StaticClassInfo());
    SetOwnerClass(&TLevel::StaticClassInfo());
    SetTableName(QStringLiteral("ExternalDrawing"));
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("IDX"), FT::ftAutoInc, 0, true);
    a.AddAttribute(QStringLiteral("Drawing"), FT::ftBlob, 240);
    for (const char *column : {"DxfExtMinX", "DxfExtMinY", "DxfExtMaxX", "DxfExtMaxY"})
        a.AddAttribute(QLatin1String(column), FT::ftFloat);
    a.AddAttribute(QStringLiteral("OwnerIDX"), FT::ftInteger, 0, false, false, true);
    TIndexItem *index = a.IndexList().Add();
    index->Name = QStringLiteral("idxOwnerIDX");
    index->Attributes().Add(a.AttByName(QStringLiteral("OwnerIDX")));
    SetIndexName(index->Name);
}

void TExternalDrawingProxy::GetValues(TCustomPersistent *Obj)
{
    TProxyNotifyer::GetValues(Obj);
    auto *drawing = dynamic_cast<TExternalDrawing *>(Obj);
    if (!drawing)
        return;
    // OwnerIDX is not read: the list being loaded is the owner.
    const TAttributeList &a = Attributes();
    drawing->SetDxfExtMin({a[cDxfExtMinX]->GetAsFloat(), a[cDxfExtMinY]->GetAsFloat()});
    drawing->SetDxfExtMax({a[cDxfExtMaxX]->GetAsFloat(), a[cDxfExtMaxY]->GetAsFloat()});
    // A stored drawing that cannot be read leaves empty tables and fails the load; its bytes stay
    // with the drawing and are written back until it is replaced. A sound one is read into its
    // tables when they are first used; while they are not changed, a save writes it unchanged.
    drawing->SetStoredDrawing(a[cDrawing]->SaveToStream());
}

void TExternalDrawingProxy::SetValues(TCustomPersistent *Obj)
{
    TProxyNotifyer::SetValues(Obj);
    auto *drawing = dynamic_cast<TExternalDrawing *>(Obj);
    if (!drawing)
        return;
    TAttributeList &a = Attributes();
    const TBaseObject *owner = drawing->OwnerRef();
    a[cOwnerIDX]->SetAsInteger(owner ? owner->GetOID() : -1);
    const TCAD_XYRec min = drawing->GetDxfExtMin(), max = drawing->GetDxfExtMax();
    a[cDxfExtMinX]->SetAsFloat(min.X);
    a[cDxfExtMinY]->SetAsFloat(min.Y);
    a[cDxfExtMaxX]->SetAsFloat(max.X);
    a[cDxfExtMaxY]->SetAsFloat(max.Y);
    if (drawing->HasStoredDrawing())
        a[cDrawing]->LoadFromStream(drawing->GetDrawing());
    else
        a[cDrawing]->SetComponent(std::as_const(*drawing).GetHolder());
}

} // namespace kv
