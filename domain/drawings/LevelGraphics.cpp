/*
 * Holds the placement data of one picture or symbol on a floor plan and loads an owner's set of
 * them from a database table. Property getters run EnsureInit first; setters run Init, compare the
 * old and new value, and call Update on a change. The loader fills new objects through those same
 * setters and then adds them to the list. The image is decoded from the file name when first asked
 * for and kept until that name changes. Moving a graphic up or down finds its neighbour by list
 * position but swaps sort order values, so the moves rely on a list that is in sort order.
 */
#include "domain/drawings/LevelGraphics.h"

#include "domain/core/AssignChanged.h"
#include "domain/core/DataBaseTable.h"
#include "domain/core/PDInterface.h"
#include "domain/helpers/ShellHelpers.h"
#include "platform/typinfo/FieldType.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace kv {

// Locked is stored under another name, LockedGraphics, and the table loader below reads that
// stored name, so the two must change together. The info reference type and the box are not
// published here.
KV_IMPLEMENT_CLASS(TLevelGraphics, TBaseObject, KV_FACTORY(TLevelGraphics),
                   kv::Published("GraphicsType", &TLevelGraphics::GetGraphicsType, &TLevelGraphics::SetGraphicsType)
                       .StoredIn(TFieldType::ftSmallint).ColumnAt(2),
                   kv::Published("FileName", &TLevelGraphics::GetFileName, &TLevelGraphics::SetFileName),
                   kv::Published("OffsetX", &TLevelGraphics::GetOffsetX, &TLevelGraphics::SetOffsetX)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(4),
                   kv::Published("OffsetY", &TLevelGraphics::GetOffsetY, &TLevelGraphics::SetOffsetY)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(5),
                   kv::Published("ScaleX", &TLevelGraphics::GetScaleX, &TLevelGraphics::SetScaleX)
                       .StoredIn(TFieldType::ftFloat).ColumnAt(6),
                   kv::Published("ScaleY", &TLevelGraphics::GetScaleY, &TLevelGraphics::SetScaleY)
                       .StoredIn(TFieldType::ftFloat).ColumnAt(7),
                   kv::Published("Rotation", &TLevelGraphics::GetRotation, &TLevelGraphics::SetRotation)
                       .StoredIn(TFieldType::ftFloat).ColumnAt(8),
                   kv::Published("Visible", &TLevelGraphics::GetVisible, &TLevelGraphics::SetVisible)
                       .StoredIn(TFieldType::ftBoolean).ColumnAt(9),
                   kv::Published("Locked", &TLevelGraphics::GetLocked, &TLevelGraphics::SetLocked)
                       .StoredAs("LockedGraphics").StoredIn(TFieldType::ftBoolean).ColumnAt(19),
                   kv::Published("Color", &TLevelGraphics::GetColor, &TLevelGraphics::SetColor)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(10),
                   kv::Published("BackgroundColor", &TLevelGraphics::GetBackgroundColor,
                                 &TLevelGraphics::SetBackgroundColor)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(11),
                   kv::Published("TransparentBackground", &TLevelGraphics::GetTransparentBackground,
                                 &TLevelGraphics::SetTransparentBackground)
                       .StoredIn(TFieldType::ftBoolean).ColumnAt(12),
                   kv::Published("DisplayOrderType", &TLevelGraphics::GetDisplayOrderType,
                                 &TLevelGraphics::SetDisplayOrderType)
                       .StoredIn(TFieldType::ftSmallint).ColumnAt(13),
                   kv::Published("FrameColor", &TLevelGraphics::GetFrameColor, &TLevelGraphics::SetFrameColor)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(14),
                   kv::Published("FrameWidth", &TLevelGraphics::GetFrameWidth, &TLevelGraphics::SetFrameWidth)
                       .StoredIn(TFieldType::ftSmallint).ColumnAt(15),
                   kv::Published("SortOrder", &TLevelGraphics::GetSortOrder, &TLevelGraphics::SetSortOrder)
                       .StoredIn(TFieldType::ftSmallint).ColumnAt(16),
                   kv::Published("Alignment", &TLevelGraphics::GetAlignment, &TLevelGraphics::SetAlignment)
                       .StoredIn(TFieldType::ftSmallint).ColumnAt(17),
                   kv::Published("Layer", &TLevelGraphics::GetLayer, &TLevelGraphics::SetLayer)
                       .StoredIn(TFieldType::ftInteger).ColumnAt(18))
KV_IMPLEMENT_CLASS(TLevelGraphicsList, TBaseList, KV_FACTORY(TLevelGraphicsList))

namespace {
// Pictures larger than this are not decoded.
constexpr int kPictureAllocationLimitMB = 64;
} // namespace

TLevelGraphics::TLevelGraphics(TBaseObject *AOwner, std::int32_t AOID) : TBaseObject(AOwner, AOID) {}
TLevelGraphics::~TLevelGraphics() = default;

// Generates a getter and setter pair for a plain value field. Init runs before the comparison, so
// the new value is compared with an initialised field, and assigning an equal value causes no
// Update. FileName is written out by hand because a change there must also drop the loaded
// picture.
#define KV_LG_FIELD(Type, Get, Set, field)                                                         \
    Type TLevelGraphics::Get() const { EnsureInit(); return field; }                               \
    void TLevelGraphics::Set(Type Value) { Init(); if (assignChanged(field, Value)) Update(); }
KV_LG_FIELD(TLevelGraphicsType, GetGraphicsType, SetGraphicsType, m_type)
KV_LG_FIELD(int, GetOffsetX, SetOffsetX, m_offsetX)
KV_LG_FIELD(int, GetOffsetY, SetOffsetY, m_offsetY)
KV_LG_FIELD(double, GetScaleX, SetScaleX, m_scaleX)
KV_LG_FIELD(double, GetScaleY, SetScaleY, m_scaleY)
KV_LG_FIELD(double, GetRotation, SetRotation, m_rotation)
KV_LG_FIELD(bool, GetVisible, SetVisible, m_visible)
KV_LG_FIELD(bool, GetLocked, SetLocked, m_locked)
KV_LG_FIELD(TColor, GetColor, SetColor, m_color)
KV_LG_FIELD(TColor, GetBackgroundColor, SetBackgroundColor, m_backgroundColor)
KV_LG_FIELD(bool, GetTransparentBackground, SetTransparentBackground, m_transparentBackground)
KV_LG_FIELD(TDisplayOrderType, GetDisplayOrderType, SetDisplayOrderType, m_displayOrder)
KV_LG_FIELD(TColor, GetFrameColor, SetFrameColor, m_frameColor)
KV_LG_FIELD(int, GetFrameWidth, SetFrameWidth, m_frameWidth)
KV_LG_FIELD(std::int16_t, GetSortOrder, SetSortOrder, m_sortOrder)
KV_LG_FIELD(TCAD_Placement, GetAlignment, SetAlignment, m_alignment)
KV_LG_FIELD(int, GetLayer, SetLayer, m_layer)
#undef KV_LG_FIELD

QString TLevelGraphics::GetFileName() const { EnsureInit(); return m_fileName; }

// Setting the same name again keeps the decoded picture, even if the file on disk has been
// replaced in the meantime.
void TLevelGraphics::SetFileName(const QString &Value)
{
    Init();
    if (!assignChanged(m_fileName, Value))
        return;
    // Dropped before Update, so that code run from there and asking for the picture gets the new
    // file's image, not the old one.
    m_picture.reset();
    Update();
}

// The returned pointer stays valid until the file name changes or the object is destroyed. A
// failed attempt is not remembered: each later call looks at the file again, so a file that
// appears afterwards is picked up.
const QImage *TLevelGraphics::GetPicture()
{
    if (!m_picture) {
        const QString name = GetFileName();
        // isFile also turns away directories, and a relative name is looked up from the current
        // working directory.
        if (name.isEmpty() || !QFileInfo(name).isFile())
            return nullptr;
        QImageReader reader(name);
        // The limit is a static setting of QImageReader, so it applies to other readers in the
        // process too. It counts decoded bytes, not file size: 5000 x 4000 pixels at 4 bytes each
        // need about 76 MB, so read() gives a null image, whereas 4096 x 4096 needs 64 MB and
        // still fits.
        reader.setAllocationLimit(kPictureAllocationLimitMB);
        QImage image = reader.read();
        if (image.isNull())
            return nullptr;
        m_picture = std::make_unique<QImage>(std::move(image));
    }
    return m_picture.get();
}

// Compares the sort order with the last index, which presumes orders running from 0 to count - 1.
// With three graphics, order 1 can move down (1 < 2) and order 2 cannot. A graphic outside a list
// cannot move.
bool TLevelGraphics::SortOrderCanMoveDown()
{
    auto *list = dynamic_cast<TBaseList *>(GetOwnerList());
    return list && GetSortOrder() < list->GetCount() - 1;
}

// Offset must be -1 or 1, since the loop limits leave room for one step. With four items, -1
// searches positions 1 to 3 and 1 searches 0 to 2, so i + Offset stays inside the list. The item
// at the edge is not found and the result is false, as it is for an empty list.
bool TLevelGraphics::exchangeWith(int Offset)
{
    auto *list = dynamic_cast<TBaseList *>(GetOwnerList());
    if (!list)
        return false;
    const int n = list->GetCount();
    const int first = Offset < 0 ? 1 : 0;
    const int last = Offset < 0 ? n - 1 : n - 2;
    for (int i = first; i <= last; ++i) {
        TBaseObject *item = list->GetItem(i);
        // Matched by OID, not by address, so another object standing for the same record is found
        // as well.
        if (!item || item->GetOID() != GetOID())
            continue;
        auto *neighbour = dynamic_cast<TLevelGraphics *>(list->GetItem(i + Offset));
        if (!neighbour)
            return false;
        // Saved first because the next call overwrites it. Both values go through the setter, so
        // both graphics register the change.
        const std::int16_t mine = GetSortOrder();
        SetSortOrder(neighbour->GetSortOrder());
        neighbour->SetSortOrder(mine);
        return true;
    }
    return false;
}

bool TLevelGraphics::SortOrderMoveUp() { return exchangeWith(-1); }
bool TLevelGraphics::SortOrderMoveDown() { return exchangeWith(1); }

// Copies the eighteen published properties inside one BeginUpdate and EndUpdate pair. The decoded
// picture, the box and the info reference type are not copied; this object decodes its own picture
// when asked. A null Source or one of another class skips the block and goes straight to the base
// class.
void TLevelGraphics::AssignTo(TBaseObject *Source)
{
    if (auto *src = dynamic_cast<TLevelGraphics *>(Source)) {
        BeginUpdate();
        SetGraphicsType(src->GetGraphicsType());
        SetFileName(src->GetFileName());
        SetOffsetX(src->GetOffsetX());
        SetOffsetY(src->GetOffsetY());
        SetScaleX(src->GetScaleX());
        SetScaleY(src->GetScaleY());
        SetRotation(src->GetRotation());
        SetVisible(src->GetVisible());
        SetColor(src->GetColor());
        SetBackgroundColor(src->GetBackgroundColor());
        SetTransparentBackground(src->GetTransparentBackground());
        SetDisplayOrderType(src->GetDisplayOrderType());
        SetFrameColor(src->GetFrameColor());
        SetFrameWidth(src->GetFrameWidth());
        SetSortOrder(src->GetSortOrder());
        SetAlignment(src->GetAlignment());
        SetLayer(src->GetLayer());
        SetLocked(src->GetLocked());
        EndUpdate();
    }
    TBaseObject::AssignTo(Source);
}

// The casts are unchecked, so the list may hold nothing but TLevelGraphics. Null against an item
// gives 0 - 1 = -1, two nulls give 0, and orders 3 and 7 give 0 - 1 = -1.
int TLevelGraphicsList::UserIDCompare(TBaseObject *Item1, TBaseObject *Item2)
{
    if (!Item1 || !Item2)
        return (Item1 ? 1 : 0) - (Item2 ? 1 : 0);
    const int a = static_cast<TLevelGraphics *>(Item1)->GetSortOrder();
    const int b = static_cast<TLevelGraphics *>(Item2)->GetSortOrder();
    return (a > b) - (a < b);
}

void TLevelGraphicsList::AddLevelGraphicsFromDBTable()
{
    AddLevelGraphicsFromDBTable(TPDList::GetInstance()->GetDataBaseTable(TScratchTable::sctLevelGraphics));
}

// Adds to whatever the list already holds; nothing is cleared here. Without an owner or without
// rows the block is skipped, yet the list still ends up marked as loaded.
void TLevelGraphicsList::AddLevelGraphicsFromDBTable(TDataBaseTable &Table)
{
    BeginInit();
    if (Table.RowCount() > 0 && OwnerRef()) {
        const std::int32_t owner = OwnerRef()->GetOID();
        // A negative index means the table lacks the column. The readers below then return a
        // fallback, so a table without scale columns gives a scale of 1, the same as a new object
        // has, instead of 0.
        auto col = [&](const char *name) { return Table.FieldIndexByName(QLatin1String(name)); };
        auto integer = [&](int row, const char *name) { return col(name) >= 0 ? Table.GetFieldAsInteger(row, col(name)) : 0; };
        auto real = [&](int row, const char *name, double fallback) {
            return col(name) >= 0 ? Table.GetFieldAsFloat(row, col(name)) : fallback;
        };
        auto boolean = [&](int row, const char *name, bool fallback) {
            return col(name) >= 0 ? Table.GetFieldAsBoolean(row, col(name)) : fallback;
        };
        // Visits just the rows whose OwnerIDX equals the owner's OID; a negative row number ends
        // the search.
        for (int row = Table.FindFirstRow(owner, {}, {}, QStringLiteral("OwnerIDX")); row >= 0;
             row = Table.FindNextRow(row, owner, {}, {}, QStringLiteral("OwnerIDX"))) {
            auto *g = static_cast<TLevelGraphics *>(
                TBaseObject::CreateInstance(TLevelGraphics::StaticClassInfo(), nullptr, integer(row, "IDX")));
            // The setters below call Init and Update themselves, so this bracket has to enclose
            // all of them, up to EndInit.
            g->BeginInit();
            g->SetOwnerList(this);
            g->SetOwner(OwnerRef());
            // The type must be set before the file name is worked out, because IsSymbol reads it.
            // Numbers outside the enumeration become lgtNone instead of being cast to a value
            // without a name.
            const int type = integer(row, "GraphicsType");
            g->SetGraphicsType(type >= 0 && type < EnumCount<TLevelGraphicsType> ? TLevelGraphicsType(type)
                                                                                 : TLevelGraphicsType::lgtNone);
            // The folder is joined without adding a separator. An empty name stays empty, so
            // GetPicture returns early instead of trying the bare folder, and pictures keep their
            // name as stored.
            QString file = col("FileName") >= 0 ? Table.GetFieldAsString(row, col("FileName")) : QString();
            // A symbol stored by its bare name lives in the program's symbol folder.
            if (g->IsSymbol() && !file.isEmpty() && !file.contains(QLatin1Char('/')) && !file.contains(QLatin1Char('\\')))
                file = SymbolGetFilePath(TSymbolFileType::sftNormal) + file;
            g->SetFileName(file);
            g->SetOffsetX(integer(row, "OffsetX"));
            g->SetOffsetY(integer(row, "OffsetY"));
            g->SetScaleX(real(row, "ScaleX", 1));
            g->SetScaleY(real(row, "ScaleY", 1));
            g->SetRotation(real(row, "Rotation", 0));
            g->SetVisible(boolean(row, "Visible", true));
            g->SetLocked(boolean(row, "LockedGraphics", false));
            g->SetColor(integer(row, "Color"));
            g->SetBackgroundColor(integer(row, "BackgroundColor"));
            g->SetTransparentBackground(boolean(row, "TransparentBackground", false));
            const int order = integer(row, "DisplayOrderType");
            g->SetDisplayOrderType(order >= 0 && order < EnumCount<TDisplayOrderType> ? TDisplayOrderType(order)
                                                                                      : TDisplayOrderType::dotNone);
            g->SetFrameColor(integer(row, "FrameColor"));
            g->SetFrameWidth(integer(row, "FrameWidth"));
            // Clamped before narrowing: 40000 becomes 32767 and stays at the end of the order,
            // whereas a bare cast would wrap it to -25536 and put it at the front.
            g->SetSortOrder(static_cast<std::int16_t>(std::clamp(integer(row, "SortOrder"), -32768, 32767)));
            const int align = integer(row, "Alignment");
            g->SetAlignment(align >= 0 && align <= 9 ? TCAD_Placement(align) : TCAD_Placement::plNoAlignment);
            g->SetLayer(integer(row, "Layer"));
            g->SetLoaded(true);
            g->EndInit();
            // Added once the sort order and the other fields are set, so a comparison made from
            // here on sees final values.
            Add(g, false);
        }
    }
    SetLoaded(true);
    EndInit();
}

} // namespace kv
