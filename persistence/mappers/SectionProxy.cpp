/*
 * Carries printed sections, their level links, report drawings, section layouts and program keys
 * between table rows and objects. Each mapper declares its columns in SetProperties; GetValues
 * then moves a row from Attributes() into the object, and SetValues fills the same columns from
 * the object for a save. That attribute list is the buffer both directions share, so columns have
 * to be declared before they are looked up. Columns tied to a property move in the base class,
 * while the overrides here carry keys, component streams and compound parts. A section refers to
 * its drawing by key, which is why a new drawing is stored before the section's own row.
 */
#include "persistence/mappers/SectionProxy.h"

#include "domain/core/DataBaseTable.h"
#include "domain/core/ProcessVariables.h"
#include "domain/drawings/Fonts.h"
#include "domain/drawings/ReportDrawings.h"
#include "domain/drawings/SectionLayouts.h"
#include "domain/drawings/Sections.h"
#include "domain/timestandards/ProgramCodes.h"
#include "persistence/mapping/ProxyList.h"
#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "persistence/mappers/MapperHelpers.h"
#include "platform/rtl/ScopeGuard.h"

namespace kv {

KV_IMPLEMENT_CLASS(TSectionProxy, TProxyNotifyer, nullptr)
KV_IMPLEMENT_CLASS(TSectionLevelListProxy, TContainerProxy, nullptr)
KV_IMPLEMENT_CLASS(TReportDrawingProxy, TProxyUser, nullptr)
KV_IMPLEMENT_CLASS(TSectionLayoutProxy, TProxyUser, nullptr)
KV_IMPLEMENT_CLASS(TProgramKeyProxy, TProxyUser, nullptr)

namespace {

using FT = TFieldType;

} // namespace

void TSectionProxy::SetProperties()
{
    TProxyNotifyer::SetProperties();
    SetObjectClass(&TSection::StaticClassInfo());
    SetListClass(&TSectionList::StaticClassInfo());
    SetOwnerClass(&TCustomer::StaticClassInfo());
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("Section"));
    TAttributeList &a = Attributes();
    // The key, the owner and the drawing and layout, references by key; the section's properties
    // declare the others beside them, each at its place (Sections.cpp).
    a.AddAttribute(QStringLiteral("IDX"), FT::ftAutoInc, 0, true);
    a.AddAttribute(QStringLiteral("DrawingID"), FT::ftInteger);
    a.AddAttribute(QStringLiteral("CustomerIDX"), FT::ftInteger, 0, false, false, true);
    a.AddAttribute(QStringLiteral("SectionLayoutIDX"), FT::ftInteger);
    // The index looks its column up in the attribute list, so CustomerIDX has to be declared
    // above. SetIndexName takes the name from the index itself, which keeps the two the same.
    TIndexItem *index = a.IndexList().Add();
    index->Name = QStringLiteral("idxCustomerIDX");
    index->Attributes().Add(a.AttByName(QStringLiteral("CustomerIDX")));
    SetIndexName(index->Name);
}

// The base moves the columns tied to properties, then the three keys follow by hand. The drawing
// and the layout are handed over as bare keys, so no object is built for them here. An object that
// is not a TSection gets the base's part only.
void TSectionProxy::GetValues(TCustomPersistent *Obj)
{
    TProxyNotifyer::GetValues(Obj);
    auto *section = dynamic_cast<TSection *>(Obj);
    if (!section)
        return;
    const TAttributeList &a = Attributes();
    GetOwner(section, a.AttByName(QStringLiteral("CustomerIDX"))->GetAsInteger());
    section->LoadReportDrawingOID(a.AttByName(QStringLiteral("DrawingID"))->GetAsInteger());
    section->LoadSectionLayoutOID(a.AttByName(QStringLiteral("SectionLayoutIDX"))->GetAsInteger());
}

// The reverse of GetValues: the keys are written after the base call, so that they are what the
// columns hold in the end.
void TSectionProxy::SetValues(TCustomPersistent *Obj)
{
    TProxyNotifyer::SetValues(Obj);
    auto *section = dynamic_cast<TSection *>(Obj);
    if (!section)
        return;
    TAttributeList &a = Attributes();
    const TBaseObject *owner = section->OwnerRef();
    // A section without an owner writes -1; one that belongs to customer 12 writes 12.
    a.AttByName(QStringLiteral("CustomerIDX"))->SetAsInteger(owner ? owner->GetOID() : -1);
    a.AttByName(QStringLiteral("DrawingID"))->SetAsInteger(section->GetReportDrawingOID());
    a.AttByName(QStringLiteral("SectionLayoutIDX"))->SetAsInteger(section->GetSectionLayoutOID());
}

// Saves in two steps: the drawing first if it has no key yet, then the section through the base.
// The order matters because SetValues copies the drawing's key as it stands at that moment. With a
// new drawing of OID 0 that is stored as 15, DrawingID becomes 15; the other way round it would be
// written as 0. A section that is not loaded, has no drawing, has one with a key already, or finds
// no drawing mapper goes straight to the base.
void TSectionProxy::InternalUpdate(TCustomPersistent *Obj)
{
    // Written here and now rather than through the mapper list, which only queues a save made while
    // it writes the section.
    if (auto *section = dynamic_cast<TSection *>(Obj); section && section->GetLoaded())
        if (TReportDrawing *drawing = section->GetReportDrawing(); drawing && drawing->GetOID() == 0)
            if (auto *drawings = GetMapperList() ? dynamic_cast<TProxyObject *>(GetMapperList()->GetProxy(&TReportDrawing::StaticClassInfo())) : nullptr) {
                drawings->InternalUpdate(drawing);
                // A key above 0 shows that the store gave the drawing its identity. Only then is
                // it registered, since 0 names no row.
                if (drawing->GetOID() > 0)
                    drawings->RegisterSubject(drawing);
            }
    TProxyNotifyer::InternalUpdate(Obj);
}

void TSectionLevelListProxy::SetProperties()
{
    SetListClass(&TSectionLevelList::StaticClassInfo());
    SetOwnerClass(&TSection::StaticClassInfo());
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("SectionLevel"));
    TAttributeList &a = Attributes();
    // A link row consists of its two keys alone, so whatever columns were declared earlier are
    // dropped before these are added.
    a.Clear();
    // The two keys of a link row.
    a.AddAttribute(QStringLiteral("SectionIDX"), FT::ftInteger, 0, true, true, true);
    a.AddAttribute(QStringLiteral("LevelIDX"), FT::ftInteger, 0, true, true);
}

// The key of a link is a list of two values, section first and level second: (7, 3) becomes
// SectionIDX 7 and LevelIDX 3. A key of any other length leaves both columns as they are.
void TSectionLevelListProxy::SetValues(TCustomPersistent *Obj)
{
    const QVariantList keys = GetOID(Obj).toList();
    if (keys.size() == 2) {
        Attributes().AttByName(QStringLiteral("SectionIDX"))->SetValue(keys[0]);
        Attributes().AttByName(QStringLiteral("LevelIDX"))->SetValue(keys[1]);
    }
}

// Fills a section's level list from its link rows, in the order of the level keys. For such a list
// the answer is false only while dbDoNotInitList is set; any other kind of object is left to the
// base.
bool TSectionLevelListProxy::DoInit(TCustomPersistent *Obj)
{
    auto *list = dynamic_cast<TSectionLevelList *>(Obj);
    if (!list)
        return TContainerProxy::DoInit(Obj);
    if (dbDoNotInitList)
        return false;
    // A section that was never stored can have no link rows, so its list counts as read without a
    // query.
    const TBaseObject *section = list->OwnerRef();
    if (!section || section->GetOID() <= 0)
        return true;
    TDataBaseTable rows;
    // The sort clause rides at the end of the condition: for section 7 the text is "SectionIDX =
    // 7", a line break and "Order by LevelIDX".
    SelectAllWhere(QString(),
                   QStringLiteral("SectionIDX = %1").arg(section->GetOID()) + QStringLiteral("\r\nOrder by LevelIDX"), rows);
    TProxyBase &levels = TBaseObject::GetProxy(TLevel::StaticClassInfo());
    const int column = rows.FieldIndexByName(QStringLiteral("LevelIDX"));
    list->BeginInit();
    // Pairs EndInit with BeginInit on every way out of the function, also when loading a level
    // throws.
    const auto done = OnScopeExit([list] { list->EndInit(); });
    for (int r = 0; r < rows.RowCount(); ++r) {
        const std::int32_t idx = rows.GetFieldAsInteger(r, column);
        TLevel *level = TLevel::FindAndLoadLevelList(idx);
        // The mapper creates a level only if the lookup above found none, the key is above 0 and
        // its row exists. A link to a level that is gone is passed over: links to 3, 5 and 9, with
        // 5 deleted, give a list of 3 and 9.
        if (!level && idx > 0 && levels.ObjectExists(idx))
            level = dynamic_cast<TLevel *>(levels.CreateInstance(idx));
        if (level)
            list->Add(level, false);
    }
    return true;
}

// --- Report drawings -------------------------------------------------------------------------------

namespace {

// A column that the mapper moves by hand, or not at all, rather than through a property of its name.
void byHand(TCustomAttribute *Column) { Column->SetPropertyName(QString()); }

} // namespace

// Declares the columns of a table shared with the report data. A column passed through byHand
// loses its property name, so the base finds no property to move it by; it stays declared and can
// still be looked up, as the indexes and the hooks do.
void TReportDrawingProxy::SetProperties()
{
    TProxyUser::SetProperties();
    SetObjectClass(&TReportDrawing::StaticClassInfo());
    SetListClass(&TReportDrawingList::StaticClassInfo());
    SetTableName(QStringLiteral("ReportItem"));
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("ItemID"), FT::ftAutoInc, 0, true);
    // The name and the language are keys of the indexes below; the drawing declares its size beside
    // its properties (ReportDrawings.cpp).
    a.AddItem(QStringLiteral("Name"), QStringLiteral("Text"), FT::ftString, 60);
    a.AddAttribute(QStringLiteral("Language"), FT::ftInteger);
    // A component stream, read only into the drawing's own layout (the hooks).
    byHand(a.GetItem(a.AddAttribute(QStringLiteral("PropertyLayout"), FT::ftBlob, 240)));
    // The rest belongs to the report data: neither read nor written here.
    byHand(a.GetItem(a.AddAttribute(QStringLiteral("ClassName"), FT::ftString, 100)));
    // No drawing carries this value, but a list does its selection by it: SetForeingKeys fills it
    // in.
    byHand(a.GetItem(a.AddAttribute(QStringLiteral("OwnerItem"), FT::ftInteger, 0, false, false, true)));
    for (const auto &[column, type] : {std::pair{"FolderID", FT::ftInteger}, std::pair{"Modified", FT::ftDateTime},
                                       std::pair{"Deleted", FT::ftDateTime}, std::pair{"Size", FT::ftInteger},
                                       std::pair{"ItemType", FT::ftInteger}})
        byHand(a.GetItem(a.AddAttribute(QLatin1String(column), type)));
    byHand(a.GetItem(a.AddAttribute(QStringLiteral("Template"), FT::ftBlob, 240)));
    // Each entry gives an index name and its two columns in order, so rows are sorted by OwnerItem
    // and then Language, or by FolderID and then Name. The loop has to follow the declarations,
    // because AttByName looks the columns up.
    for (const auto &[name, first, second] : {std::tuple{"idxOwnerLanguage", "OwnerItem", "Language"},
                                              std::tuple{"idxFolderIDName", "FolderID", "Name"}}) {
        TIndexItem *index = a.IndexList().Add();
        index->Name = QLatin1String(name);
        index->Attributes().Add(a.AttByName(QLatin1String(first)));
        index->Attributes().Add(a.AttByName(QLatin1String(second)));
    }
}

// The base sets the plain properties first, then the layout is read from its stream into the
// layout object the drawing already owns.
void TReportDrawingProxy::GetValues(TCustomPersistent *Obj)
{
    TProxyUser::GetValues(Obj);
    auto *drawing = dynamic_cast<TReportDrawing *>(Obj);
    if (!drawing)
        return;
    // The layout names only its own items' classes: the reader makes no child component.
    const TCustomAttribute &layout = *Attributes().AttByName(QStringLiteral("PropertyLayout"));
    // The length is tested before the stream is parsed, so an oversized layout raises EReadError
    // and leaves the drawing's layout unread. The plain properties have been set by then.
    if (layout.SaveToStream().size() > MaxComponentFileSize)
        throw EReadError(QStringLiteral("Property layout too large"));
    layout.ReadComponent(*drawing->GetPropertyLayout());
}

// Writes the layout as a component stream, the form GetValues reads back. An object of another
// class gets the base's part only.
void TReportDrawingProxy::SetValues(TCustomPersistent *Obj)
{
    TProxyUser::SetValues(Obj);
    if (auto *drawing = dynamic_cast<TReportDrawing *>(Obj))
        Attributes().AttByName(QStringLiteral("PropertyLayout"))->SetComponent(*drawing->GetPropertyLayout());
}

// Turns -1 into 0 for lists alone. A single drawing keeps -1, because there it does not stand for
// the top of the tree.
QVariant TReportDrawingProxy::GetOID(TCustomPersistent *Obj)
{
    const QVariant oid = TProxyUser::GetOID(Obj);
    if (dynamic_cast<TReportDrawingList *>(Obj) && oid.toInt() == -1)
        return 0;
    return oid;
}

// Goes through the GetOID above, so a list at the top selects OwnerItem 0 and a list whose key is
// 8 selects OwnerItem 8. It is set after the base call, so that this value stands.
void TReportDrawingProxy::SetForeingKeys(TCustomPersistent *Obj)
{
    TProxyUser::SetForeingKeys(Obj);
    if (dynamic_cast<TReportDrawingList *>(Obj))
        Attributes().AttByName(QStringLiteral("OwnerItem"))->SetAsInteger(GetOID(Obj).toInt());
}

// Judges the row that is currently in Attributes(), so the row must have been fetched before the
// call. A width of 0 gives null and no element; a width of 210 goes on to the base. The column
// DrawingWidth comes from the drawing's own properties.
TBaseObject *TReportDrawingProxy::AddElement()
{
    if (Attributes().AttByName(QStringLiteral("DrawingWidth"))->GetAsInteger() <= 0)
        return nullptr;
    return TProxyUser::AddElement();
}

// Hands the key in ItemID to the object after a store: a drawing with OID 0 and an ItemID of 42
// becomes 42. A key of 0 or less is ignored, and a key the drawing already has changes nothing, so
// a repeated call does no harm.
void TReportDrawingProxy::UpdateKeys(TCustomPersistent *Obj)
{
    auto *drawing = dynamic_cast<TBaseObject *>(Obj);
    const std::int32_t key = Attributes().AttByName(QStringLiteral("ItemID"))->GetAsInteger();
    if (!drawing || key <= 0 || drawing->GetOID() == key)
        return;
    // Marks the object as being updated internally while its key changes; the mark is confined to
    // this scope.
    TMapperStateScope scope(drawing, {TBaseStateMember::bsUpdatingInternal});
    drawing->SetOID(key);
}

// --- Section layouts -------------------------------------------------------------------------------

namespace {

// Positions of the columns in the attribute list, counted from lIDX = 0, so they must follow the
// order of declaration exactly. lName is 19, which puts lShowID at 20 and lShowName at 21: both
// rely on the name column, declared with the layout's property, standing between the fonts and
// them. A column inserted or moved without its entry here would shift every value after it.
enum : int {
    lIDX, lBackColor, lBackEnabled, lFrameColor, lFrameType, lLegendBackColor, lLegendBackEnabled, lLegendFrameColor,
    lLegendFrameType, lLegendPlacement, lLegendColumns, lLegendFontSize, lLegendFontName, lLegendFontType,
    lLegendFontColor, lLegendHFontSize, lLegendHFontName, lLegendHFontType, lLegendHFontColor, lName, lShowID,
    lShowName
};

// Reads four neighbouring columns from First on: size, name, style bits and colour. With
// lLegendHFontSize, which is 15, these are 15 to 18. Other fields of the font are left alone.
void readFont(const TAttributeList &a, int First, TFontValue &Font)
{
    Font.Size = a[First]->GetAsInteger();
    Font.Name = a[First + 1]->GetAsString();
    Font.Style = FontStylesFromBits(a[First + 2]->GetAsInteger());
    Font.Color = static_cast<TColor>(a[First + 3]->GetAsInteger());
}

// Writes the same four columns in the same order as readFont; the two have to be changed together.
void writeFont(TAttributeList &a, int First, const TFontValue &Font)
{
    a[First]->SetAsInteger(Font.Size);
    a[First + 1]->SetAsString(Font.Name);
    a[First + 2]->SetAsInteger(FontStylesToBits(Font.Style));
    a[First + 3]->SetAsInteger(static_cast<int>(Font.Color));
}

} // namespace

// The order of the calls below is what the positions in the enum count on, since the hooks address
// the columns by number and not by name.
void TSectionLayoutProxy::SetProperties()
{
    TProxyUser::SetProperties();
    SetObjectClass(&TSectionLayout::StaticClassInfo());
    SetListClass(&TSectionLayoutList::StaticClassInfo());
    IncludeOption(TProxyOption::poListLoadAll);
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("SectionLayout"));
    TAttributeList &a = Attributes();
    a.AddAttribute(QStringLiteral("IDX"), FT::ftAutoInc, 0, true);
    // Compound columns: the parts of the layout's background, frame and legend, moved by the hooks.
    const auto add = [&a](const char *Name, FT Type, int Size = 0) { byHand(a.GetItem(a.AddAttribute(QLatin1String(Name), Type, Size))); };
    add("BackColor", FT::ftInteger);
    add("BackEnabled", FT::ftBoolean);
    add("FrameColor", FT::ftInteger);
    add("FrameType", FT::ftInteger);
    add("LegendBackColor", FT::ftInteger);
    add("LegendBackEnabled", FT::ftBoolean);
    add("LegendFrameColor", FT::ftInteger);
    add("LegendFrameType", FT::ftInteger);
    add("LegendPlacement", FT::ftInteger);
    add("LegendColumns", FT::ftInteger);
    // Gives eight columns, LegendFontSize to LegendFontColor and then LegendHFontSize to
    // LegendHFontColor. Each run of four has the order that readFont and writeFont step through.
    for (const char *font : {"LegendFont", "LegendHFont"}) {
        const QString prefix = QLatin1String(font);
        for (const auto &[part, type, size] : {std::tuple{"Size", FT::ftInteger, 0}, std::tuple{"Name", FT::ftString, 70},
                                               std::tuple{"Type", FT::ftInteger, 0}, std::tuple{"Color", FT::ftInteger, 0}})
            byHand(a.GetItem(a.AddAttribute(prefix + QLatin1String(part), type, size)));
    }
    // The layout declares its name beside its property (SectionLayouts.cpp).
    add("ShowID", FT::ftBoolean);
    add("ShowName", FT::ftBoolean);
}

// Spreads the flat columns over the nested background, frame and legend objects of the layout. The
// key and the name are not touched here; they are left to the base call.
void TSectionLayoutProxy::GetValues(TCustomPersistent *Obj)
{
    TProxyUser::GetValues(Obj);
    auto *layout = dynamic_cast<TSectionLayout *>(Obj);
    if (!layout)
        return;
    const TAttributeList &a = Attributes();
    layout->GetBackgroundLayout()->SetColor(static_cast<TColor>(a[lBackColor]->GetAsInteger()));
    layout->GetBackgroundLayout()->SetEnabled(a[lBackEnabled]->GetAsBoolean());
    layout->GetFrameLayout()->SetColor(static_cast<TColor>(a[lFrameColor]->GetAsInteger()));
    layout->GetFrameLayout()->SetFrameStyle(static_cast<TSectionFrameStyle>(a[lFrameType]->GetAsInteger()));
    TLegendLayout &legend = *layout->GetLegendLayout();
    legend.GetBackgroundLayout()->SetColor(static_cast<TColor>(a[lLegendBackColor]->GetAsInteger()));
    legend.GetBackgroundLayout()->SetEnabled(a[lLegendBackEnabled]->GetAsBoolean());
    legend.GetFrameLayout()->SetColor(static_cast<TColor>(a[lLegendFrameColor]->GetAsInteger()));
    legend.GetFrameLayout()->SetFrameStyle(static_cast<TSectionFrameStyle>(a[lLegendFrameType]->GetAsInteger()));
    legend.SetPlacement(static_cast<TPlacement>(a[lLegendPlacement]->GetAsInteger()));
    legend.SetColumns(a[lLegendColumns]->GetAsInteger());
    // The fonts are copied, changed and handed back whole, because readFont fills only four fields
    // and the rest should keep the legend's present values.
    TFontValue font = legend.GetFont(), header = legend.GetHeaderFont();
    readFont(a, lLegendFontSize, font);
    readFont(a, lLegendHFontSize, header);
    legend.SetFont(font);
    legend.SetHeaderFont(header);
    legend.SetShowID(a[lShowID]->GetAsBoolean());
    // The column is called ShowName, the legend's property ShowText; SetValues makes the same
    // crossing.
    legend.SetShowText(a[lShowName]->GetAsBoolean());
}

// Gathers the nested parts back into the flat columns. Colours, frame styles and the placement are
// stored as plain integers, which GetValues casts back, so renumbering one of those enums would
// change the meaning of stored rows.
void TSectionLayoutProxy::SetValues(TCustomPersistent *Obj)
{
    TProxyUser::SetValues(Obj);
    auto *layout = dynamic_cast<TSectionLayout *>(Obj);
    if (!layout)
        return;
    TAttributeList &a = Attributes();
    a[lBackColor]->SetAsInteger(static_cast<int>(layout->GetBackgroundLayout()->GetColor()));
    a[lBackEnabled]->SetAsBoolean(layout->GetBackgroundLayout()->GetEnabled());
    a[lFrameColor]->SetAsInteger(static_cast<int>(layout->GetFrameLayout()->GetColor()));
    a[lFrameType]->SetAsInteger(static_cast<int>(layout->GetFrameLayout()->GetFrameStyle()));
    const TLegendLayout &legend = *layout->GetLegendLayout();
    a[lLegendBackColor]->SetAsInteger(static_cast<int>(legend.GetBackgroundLayout()->GetColor()));
    a[lLegendBackEnabled]->SetAsBoolean(legend.GetBackgroundLayout()->GetEnabled());
    a[lLegendFrameColor]->SetAsInteger(static_cast<int>(legend.GetFrameLayout()->GetColor()));
    a[lLegendFrameType]->SetAsInteger(static_cast<int>(legend.GetFrameLayout()->GetFrameStyle()));
    a[lLegendPlacement]->SetAsInteger(static_cast<int>(legend.GetPlacement()));
    a[lLegendColumns]->SetAsInteger(legend.GetColumns());
    writeFont(a, lLegendFontSize, legend.GetFont());
    writeFont(a, lLegendHFontSize, legend.GetHeaderFont());
    a[lShowID]->SetAsBoolean(legend.GetShowID());
    a[lShowName]->SetAsBoolean(legend.GetShowText());
}

// --- Program keys ----------------------------------------------------------------------------------

void TProgramKeyProxy::SetProperties()
{
    // This mapper has no value hooks of its own: once the columns are declared, the base moves
    // them by property.
    TProxyUser::SetProperties();
    SetObjectClass(&TProgramKey::StaticClassInfo());
    SetListClass(&TProgramKeyList::StaticClassInfo());
    IncludeOption(TProxyOption::poListLoadAll);
    IncludeOption(TProxyOption::poAllAttribute);
    SetTableName(QStringLiteral("ProgramKey"));
    TAttributeList &a = Attributes();
    // The key; the key's counts and days declare their columns after it (ProgramCodes.cpp).
    a.AddAttribute(QStringLiteral("IDX"), FT::ftAutoInc, 0, true);
}

} // namespace kv
