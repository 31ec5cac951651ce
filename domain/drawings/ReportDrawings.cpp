/*
 * Keeps a tree of print templates and, for each, a nested description of the properties it prints.
 * The getters of a drawing's height, language, width and layout call EnsureInit first; the setters
 * call Init, compare, and call Update only on a change. The property layout travels as text:
 * GetPropertyLayoutText saves the object tree, and SetPropertyLayoutText parses a new tree and
 * swaps it in. Class references cross that boundary as names, which ClassOfProxyName turns back
 * into class pointers. Lookups by ID start in one list and descend through the child lists of its
 * items.
 */
#include "domain/drawings/ReportDrawings.h"

#include "domain/core/AssignChanged.h"
#include "domain/core/CollectionModifyers.h"
#include "domain/core/PDInterface.h"
#include "domain/core/Proxies.h"
#include "platform/typinfo/ComponentStream.h"
#include "platform/typinfo/FieldType.h"
#include "platform/rtl/Translate.h"

namespace kv {

// ClassDef and PropertyClass are published through their name accessors, so they are exposed as
// class names and not as pointers. Width is published after Height yet takes column 2 while Height
// takes 3: ColumnAt gives the position, not the order of the entries here.
KV_IMPLEMENT_CLASS(TPropertyItem, TCollectionItem, KV_FACTORY(TPropertyItem),
                   kv::Published("Name", &TPropertyItem::GetName, &TPropertyItem::SetName),
                   kv::Published("Kind", &TPropertyItem::GetKind, &TPropertyItem::SetKind),
                   kv::PublishedReadOnly("Propertyies", &TPropertyItem::GetPropertyies),
                   kv::Published("SortType", &TPropertyItem::GetSortType, &TPropertyItem::SetSortType),
                   kv::PublishedReference("ClassDef", &TPropertyItem::GetClassDefName, &TPropertyItem::SetClassDefName))
KV_IMPLEMENT_CLASS(TPropertyCollection, TCollection, KV_FACTORY(TPropertyCollection))
KV_IMPLEMENT_CLASS(TPropertyLayout, TObject, KV_FACTORY(TPropertyLayout),
                   kv::PublishedReadOnly("Items", &TPropertyLayout::GetItems),
                   kv::PublishedReference("PropertyClass", &TPropertyLayout::GetPropertyClassName,
                                          &TPropertyLayout::SetPropertyClassName))
KV_IMPLEMENT_CLASS(TReportDrawing, TBaseObject, KV_FACTORY(TReportDrawing),
                   kv::Published("Text", &TReportDrawing::GetText, &TReportDrawing::SetText),
                   kv::PublishedReadOnly("ChildReportList", &TReportDrawing::GetChildReportList),
                   kv::Published("Height", &TReportDrawing::GetHeight, &TReportDrawing::SetHeight)
                       .StoredAs("DrawingHeight").StoredIn(TFieldType::ftInteger).ColumnAt(3),
                   kv::Published("Language", &TReportDrawing::GetLanguage, &TReportDrawing::SetLanguage),
                   kv::Published("Width", &TReportDrawing::GetWidth, &TReportDrawing::SetWidth)
                       .StoredAs("DrawingWidth").StoredIn(TFieldType::ftInteger).ColumnAt(2).LoadedDirectly(),
                   kv::Published("PropertyLayout", &TReportDrawing::GetPropertyLayoutText,
                                 &TReportDrawing::SetPropertyLayoutText))
KV_IMPLEMENT_CLASS(TReportDrawingList, TBaseList, KV_FACTORY(TReportDrawingList))

const TClassInfo *ClassOfProxyName(const QString &Name)
{
    // An empty name stands for "no class" and is answered without a lookup.
    if (Name.isEmpty())
        return nullptr;
    const TProxyBase *proxy = TPDList::GetInstance()->GetProxyByName(Name);
    return proxy ? proxy->GetObjectClass() : nullptr;
}

// --- Property items ------------------------------------------------------------------------------

TPropertyItem::TPropertyItem() : m_properties(std::make_unique<TPropertyCollection>()) {}
// Defined here, where TPropertyCollection is complete: the header defines the item class first,
// and unique_ptr cannot delete an incomplete type.
TPropertyItem::~TPropertyItem() = default;

QString TPropertyItem::GetClassDefName() const { return m_classDef ? m_classDef->ClassName : QString(); }
// A name that no proxy answers to clears the reference instead of keeping the former class;
// GetClassDefName then gives an empty string.
void TPropertyItem::SetClassDefName(const QString &Value) { m_classDef = ClassOfProxyName(Value); }

namespace {

// Declared ahead because copyItem and copyItems call each other, once per nesting level; the
// recursion ends at an item whose collection is empty.
void copyItems(const TPropertyCollection &From, TPropertyCollection &To);

void copyItem(const TPropertyItem &From, TPropertyItem &To)
{
    To.SetName(From.GetName());
    To.SetKind(From.GetKind());
    To.SetSortType(From.GetSortType());
    // The class pointer is copied directly; a detour through its name would lose a class that has
    // no mapper.
    To.SetClassDef(From.GetClassDef());
    copyItems(*From.GetPropertyies(), *To.GetPropertyies());
}

void copyItems(const TPropertyCollection &From, TPropertyCollection &To)
{
    // If both were the same collection, clearing To would empty the source before it is read.
    if (&From == &To)
        return;
    To.Clear();
    for (int i = 0; i < From.Count(); ++i)
        copyItem(*From.GetItem(i), *To.Add());
}

} // namespace

void TPropertyCollection::SetItem(int Index, const TPropertyItem &Value)
{
    // The item object stays in place and only its contents change, so its nested items are rebuilt
    // as new objects. Copying an item onto itself, or onto a null item, does nothing.
    if (TPropertyItem *item = GetItem(Index); item && item != &Value)
        copyItem(Value, *item);
}

// Add and GetItem cast to TPropertyItem without a check, so the items made here must be of that
// class or one derived from it.
std::unique_ptr<TCollectionItem> TPropertyCollection::CreateItem() const { return std::make_unique<TPropertyItem>(); }

// --- TPropertyLayout -----------------------------------------------------------------------------

TPropertyLayout::TPropertyLayout() : m_items(std::make_unique<TPropertyCollection>()) {}
TPropertyLayout::~TPropertyLayout() = default;

QString TPropertyLayout::GetPropertyClassName() const { return m_propertyClass ? m_propertyClass->ClassName : QString(); }
void TPropertyLayout::SetPropertyClassName(const QString &Value) { m_propertyClass = ClassOfProxyName(Value); }

QString TPropertyLayout::Save() const { return QString::fromUtf8(WriteComponentText(*this)); }

void TPropertyLayout::Load(const QString &Text)
{
    if (Text.isEmpty())
        return;
    const QByteArray text = Text.toUtf8();
    // The limit counts UTF-8 bytes, not characters: ten "ä" measure 20. A size equal to the limit
    // still passes.
    if (text.size() > MaxComponentFileSize)
        throw EReadError(ResourceString("Property layout too large"));
    // No child components are allowed: the reader makes only this layout's own items.
    ReadComponentText(text, *this);
}

// --- TReportDrawing ------------------------------------------------------------------------------

TReportDrawing::TReportDrawing(TBaseObject *AOwner, std::int32_t AOID)
    : TBaseObject(AOwner, AOID), m_children(MakeOwned<TReportDrawingList>(this)),
      m_propertyLayout(std::make_unique<TPropertyLayout>())
{
}

TReportDrawing::~TReportDrawing() = default;

TReportDrawingList *TReportDrawing::GetChildReportList() const { return m_children.get(); }
int TReportDrawing::GetHeight() const { EnsureInit(); return m_height; }
// Init runs before the comparison, so Value is measured against the loaded height and not the
// initial 0; an equal value causes no Update. SetLanguage and SetWidth keep the same order.
void TReportDrawing::SetHeight(int Value) { Init(); if (assignChanged(m_height, Value)) Update(); }
int TReportDrawing::GetLanguage() const { EnsureInit(); return m_language; }
void TReportDrawing::SetLanguage(int Value) { Init(); if (assignChanged(m_language, Value)) Update(); }
int TReportDrawing::GetWidth() const { EnsureInit(); return m_width; }
void TReportDrawing::SetWidth(int Value) { Init(); if (assignChanged(m_width, Value)) Update(); }
TPropertyLayout *TReportDrawing::GetPropertyLayout() const { EnsureInit(); return m_propertyLayout.get(); }

void TReportDrawing::SetPropertyLayoutText(const QString &Value)
{
    Init();
    // Layouts are compared by their text form, so storing back an unchanged text neither rebuilds
    // the items nor calls Update.
    if (GetPropertyLayout()->Save() == Value)
        return;
    // Parsing goes into a fresh layout: if Load throws, the current one is untouched and Update is
    // not reached. For an empty Value, Load returns at once and the fresh, empty layout replaces
    // the current one.
    auto layout = std::make_unique<TPropertyLayout>();
    layout->Load(Value);
    // The former layout is freed here, so a pointer obtained earlier from GetPropertyLayout must
    // not be used afterwards.
    m_propertyLayout = std::move(layout);
    Update();
}

void TReportDrawing::ModifyChildren(TCustomModifyer &Modifyer)
{
    TBaseObject::ModifyChildren(Modifyer);
    m_children->Modify(Modifyer);
}

TBaseObject *TReportDrawingList::GetItemByID(const QString &UserID)
{
    if (TBaseObject *own = TBaseList::GetItemByID(UserID))
        return own;
    // The search goes depth first: a match two levels below the first item wins over one directly
    // below the second, but a match in this list itself beats both.
    for (int i = 0; i < GetCount(); ++i)
        if (TReportDrawing *item = GetItems(i))
            if (TBaseObject *found = item->GetChildReportList()->GetItemByID(UserID))
                return found;
    return nullptr;
}

TBaseObject *TReportDrawingList::GetItemByID(std::int32_t AOID, bool ANoInit)
{
    if (TBaseObject *own = TBaseList::GetItemByID(AOID, ANoInit))
        return own;
    // ANoInit is handed down unchanged, so the nested lists are searched under the same condition
    // as this one.
    for (int i = 0; i < GetCount(); ++i)
        if (TReportDrawing *item = GetItems(i))
            if (TBaseObject *found = item->GetChildReportList()->GetItemByID(AOID, ANoInit))
                return found;
    return nullptr;
}

void TReportDrawingList::Reload()
{
    // The children are reached through the items held now, before the base call reloads the list
    // that holds them.
    for (int i = 0; i < GetCount(); ++i)
        if (TReportDrawing *item = GetItems(i))
            item->GetChildReportList()->Reload();
    TBaseList::Reload();
}

} // namespace kv
