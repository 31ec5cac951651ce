#pragma once
// The mappers of the display patterns: the pattern bodies in the user-database table Grid (customer
// and system patterns share one key space), a customer's links in GridLink (customer database) and
// the system links in GridSystem (user database). A link mapper makes its patterns through the
// pattern mapper of its element class and shares that mapper's identity map, so a pattern reached
// through its link and through Grid is one object, owned by one map.
// A pattern's columns but the bitmap and the index are its published properties; so are a link's user ID, kind
// and sub type, while its pattern and owner keys move by hand.

#include "persistence/mapping/ProxyVariants.h"

#include <QByteArray>
#include <QImage>

namespace kv {

// Upper bound of the image memory a stored pattern bitmap may make the decoder allocate.
inline constexpr int GridBitmapAllocationLimitMB = 64;

// The PNG bytes of Image; empty for a null image.
QByteArray GridBitmapBytes(const QImage &Image);
// Decodes stored pattern bytes within the allocation limit; false (Image untouched) for bytes that
// are empty or no readable picture.
bool ReadGridBitmap(const QByteArray &Bytes, QImage &Image);

class TGridProxy : public TProxyUser {
    KV_CLASS(TGridProxy)
public:
    using TProxyUser::TProxyUser;
    QString GetUserIDName() override { return QStringLiteral("Name"); }
    // Deletes the Grid row, then the pattern's link row through the mapper of its list.
    void DeleteInstance(TCustomPersistent *Obj) override;
    // True for anything but a pattern; a pattern while initializing, else with a user ID and OID 0 or more.
    bool Validate(TCustomPersistent *Obj) override;
    // Appends the item "GridType" with the pattern's kind.
    void DoAfterExport(QString &Line, TCustomPersistent *Obj) override;
    // The base import, then the kind from the "GridType" item (0 when missing or no number).
    void DoImport(const QString &Line, const QString &ConverterChar, TCustomPersistent *Obj) override;
    // Reads a list or one pattern; a pattern whose row is gone (OID not 0) gets OID -1. Always true.
    bool DoInit(TCustomPersistent *Obj) override;
    void SetProperties() override;
    // The properties and the index, then the bitmap, read only for a pattern that is not colour-only and whose
    // column holds bytes.
    void GetValues(TCustomPersistent *Obj) override;
    // A colour-only pattern stores the empty string as its bitmap; GridIndex as its unsigned byte.
    void SetValues(TCustomPersistent *Obj) override;

protected:
    // The Grid columns with the given object and list class.
    void declareGrid(const TClassInfo &ObjectClass, const TClassInfo *ListClass);
};

class TSystemGridProxy : public TGridProxy {
    KV_CLASS(TSystemGridProxy)
public:
    using TGridProxy::TGridProxy;
    void SetProperties() override;
};

// The links of a customer's pattern list: one row per (pattern, kind, customer).
class TGridListProxy : public TGridProxy {
    KV_CLASS(TGridListProxy)
public:
    using TGridProxy::TGridProxy;
    QString GetUserIDName() override { return QStringLiteral("UserID"); }
    // The registered pattern of that OID, else a new one, made by the element class's mapper.
    TBaseObject *CreateInstance(std::int32_t AOID) override;
    // A list deletes its owner's link rows, a pattern its one link row; anything else nothing.
    void DeleteInstance(TCustomPersistent *Obj) override;
    // Updates the link row; when none was written, inserts it.
    bool UpdateObject(TCustomPersistent *Obj) override;
    // The user ID, then the kind and sub type of the link row.
    void InitValues(TBaseObject *Obj) override;
    void SetProperties() override;
    void UpdateKeys(TCustomPersistent *) override {}
    // Writes the links of the list's patterns that are marked for it (update, else insert).
    void UpdateList(TBaseList *List) override;
    // The pattern of the current link row, made through InitValues only.
    TBaseObject *AddElement() override;
    // The identity map of the element class's mapper.
    TProxyObjectList &GetObjectList() override;
    // For a pattern (OID, kind, owner OID or -1); for a list the base value.
    QVariant GetOID(TCustomPersistent *Obj) override;
    void GetValues(TCustomPersistent *Obj) override;
    // For a pattern the full link key; for a list the base.
    void SetForeingKeys(TCustomPersistent *Obj) override;
    // The link mapper never changes an OID.
    void SetOID(TBaseObject *, const QVariant &) override {}
    void SetValues(TCustomPersistent *Obj) override;

protected:
    // The class the rows of this table make.
    virtual const TClassInfo &ElementClass() const;
    // Whether the declaration has the owner column.
    bool HasOwnerColumn() const;
    void declareLinks(const TClassInfo &ListClass, bool WithOwner);

private:
    TProxyObject *gridProxy();
    TProxyObject *m_gridProxy = nullptr;
};

// The links of the system pattern list: one row per (pattern, kind), no customer.
class TSystemGridListProxy : public TGridListProxy {
    KV_CLASS(TSystemGridListProxy)
public:
    using TGridListProxy::TGridListProxy;
    // For a pattern (OID, kind); for a list the base value.
    QVariant GetOID(TCustomPersistent *Obj) override;
    void SetProperties() override;

protected:
    const TClassInfo &ElementClass() const override;
};

} // namespace kv
