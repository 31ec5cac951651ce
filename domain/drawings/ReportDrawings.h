#pragma once
// Print templates of the report generator: a report drawing has a size, a language, a tree of child
// templates and a property layout that lists which properties of which domain class are printed.
// The property layout is stored as the component text form ("object ... end"); class references in
// it are class names, resolved only through the mappers the facade knows.
//
// OWNERSHIP: a report drawing owns its child list and its property layout; the child list does not
// own its templates (the identity map does); a property layout owns its items, an item its nested
// items.

#include "domain/core/BaseLists.h"
#include "domain/core/BaseObjects.h"
#include "domain/vocabulary/EnumDecl.h"
#include "platform/typinfo/Collection.h"

#include <QByteArray>

namespace kv {

class TReportDrawingList;

KV_DECLARE_ENUM(TPropertySortType, psNone, psUp, psDown)

class TPropertyCollection;

class TPropertyItem : public TCollectionItem {
    KV_CLASS(TPropertyItem)
public:
    TPropertyItem();
    ~TPropertyItem() override;

    QString GetName() const { return m_name; }
    void SetName(const QString &Value) { m_name = Value; }
    QString GetKind() const { return m_kind; }
    void SetKind(const QString &Value) { m_kind = Value; }
    TPropertyCollection *GetPropertyies() const { return m_properties.get(); }
    TPropertySortType GetSortType() const { return m_sortType; }
    void SetSortType(TPropertySortType Value) { m_sortType = Value; }
    const TClassInfo *GetClassDef() const { return m_classDef; }
    void SetClassDef(const TClassInfo *Value) { m_classDef = Value; }
    // The stream form of ClassDef: the class name (empty: not written); a name without a mapper
    // reads back as none.
    QString GetClassDefName() const;
    void SetClassDefName(const QString &Value);

private:
    QString m_name;
    QString m_kind;
    std::unique_ptr<TPropertyCollection> m_properties;
    TPropertySortType m_sortType = TPropertySortType::psNone;
    const TClassInfo *m_classDef = nullptr;
};

class TPropertyCollection : public TCollection {
    KV_CLASS(TPropertyCollection)
public:
    TPropertyCollection() = default;
    TPropertyItem *Add() { return static_cast<TPropertyItem *>(TCollection::Add()); }
    TPropertyItem *GetItem(int Index) const { return static_cast<TPropertyItem *>(Item(Index)); }
    // Replaces the item at Index by a copy of Value's names, kinds, sort types and nested items.
    void SetItem(int Index, const TPropertyItem &Value);

protected:
    std::unique_ptr<TCollectionItem> CreateItem() const override;
};

// The domain class a mapper registered under Name persists; nullptr when no mapper answers.
const TClassInfo *ClassOfProxyName(const QString &Name);

class TPropertyLayout : public TObject {
    KV_CLASS(TPropertyLayout)
public:
    TPropertyLayout();
    ~TPropertyLayout() override;
    TPropertyLayout(const TPropertyLayout &) = delete;
    TPropertyLayout &operator=(const TPropertyLayout &) = delete;

    TPropertyCollection *GetItems() const { return m_items.get(); }
    const TClassInfo *GetPropertyClass() const { return m_propertyClass; }
    void SetPropertyClass(const TClassInfo *Value) { m_propertyClass = Value; }
    QString GetPropertyClassName() const;
    void SetPropertyClassName(const QString &Value);

    // The layout in the component text form, as the mapper stores it.
    QString Save() const;
    // Nothing for an empty text; otherwise reads the text form into this layout. A damaged text,
    // one deeper or longer than the reader allows, or one naming any other class raises EReadError
    // and leaves the layout as it was.
    void Load(const QString &Text);

private:
    std::unique_ptr<TPropertyCollection> m_items;
    const TClassInfo *m_propertyClass = nullptr;
};

class TReportDrawing : public TBaseObject {
    KV_CLASS(TReportDrawing)
public:
    explicit TReportDrawing(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    TReportDrawingList *GetChildReportList() const;
    int GetHeight() const;
    void SetHeight(int Value);
    int GetLanguage() const;
    void SetLanguage(int Value);
    int GetWidth() const;
    void SetWidth(int Value);
    TPropertyLayout *GetPropertyLayout() const;
    // The stored form of the property layout.
    QString GetPropertyLayoutText() const { return GetPropertyLayout()->Save(); }
    void SetPropertyLayoutText(const QString &Value);

    void ModifyChildren(TCustomModifyer &Modifyer) override;

protected:
    ~TReportDrawing() override;

private:
    TOwned<TReportDrawingList> m_children;
    int m_height = 0;
    int m_language = 0;
    int m_width = 0;
    std::unique_ptr<TPropertyLayout> m_propertyLayout;
};

class TReportDrawingList : public TBaseList {
    KV_CLASS(TReportDrawingList)
public:
    using TBaseList::TBaseList;
    TReportDrawing *GetItems(int Index) { return static_cast<TReportDrawing *>(GetItem(Index)); }
    // The template with that ID here, else the first one found in the items' child lists, in
    // item order, each searched the same way.
    TBaseObject *GetItemByID(const QString &UserID) override;
    TBaseObject *GetItemByID(std::int32_t AOID, bool ANoInit = false) override;
    // Reloads every item's child list, then this list.
    void Reload() override;

protected:
    ~TReportDrawingList() override = default;
};

} // namespace kv
