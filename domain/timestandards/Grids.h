#pragma once
// Display patterns: one legend entry (fill colour, back colour, one of nineteen hatches or a
// bitmap) for one value of an attribute that floor plans and lists colour by, linked to the domain
// object it stands for. The system list holds the shared patterns with "[Unassigned]" and
// "[Inactive]"; each customer holds patterns of its own that override them.

#include "domain/core/BaseLists.h"
#include "domain/core/Bitmap.h"
#include "domain/vocabulary/ParameterTypes.h"

#include <QImage>

#include <cstdint>

namespace kv {

class TDataBaseTable;
class TGridObject;

// A 32-bit colour value; -1 means none.
using TColor = std::int32_t;
// Which of the 19 predefined hatch patterns (0 … 18); a signed byte, so that -1 (none) survives a
// store and load.
using TGridIndex = std::int8_t;

inline constexpr TColor clNone = -1;
inline constexpr TColor clWhite = 16777215;

class TGrid : public TBaseObject {
    KV_CLASS(TGrid)
public:
    explicit TGrid(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    TColor GetFillColor() const;
    void SetFillColor(TColor Value);
    TColor GetGridBackColor() const;
    void SetGridBackColor(TColor Value);
    TGridIndex GetGridIndex() const;
    void SetGridIndex(TGridIndex Value);
    TGridType GetGridType() const;
    // Writes; a pattern in a list also marks the list to be written again.
    void SetGridType(TGridType Value);
    std::int32_t GetOwnerOID() const;
    void SetOwnerOID(std::int32_t Value);
    std::int32_t GetSubType() const;
    void SetSubType(std::int32_t Value);
    bool GetGridLocked() const;
    void SetGridLocked(bool Value);
    bool GetUpdateOwnerList() const { return m_updateOwnerList; }
    void SetUpdateOwnerList(bool Value) { m_updateOwnerList = Value; }

    // The image (drawn as a 16 × 16 fill of FillColor when empty and a colour is set).
    const QImage &GetBitmap();
    // Replaces the image and saves the pattern (the image's change saves, as in the editor).
    void SetBitmap(const QImage &Value);
    // A copy of the image for drawing; the caller owns it.
    QImage GetDrawBitmap();
    // The owned picture as published ("Bitmap"): streaming into it saves the pattern.
    TBitmap *GetBitmapPicture() const { return &m_bitmap; }

    // GridBackColor -1 and FillColor 0 or more: a plain colour fill.
    bool GetOnlyColor() const;
    // FillColor -1: bitmap only.
    bool GetOnlyBitmap() const;
    // True when the holding list is the system list.
    bool GetIsSystemGrid() const;

    // The linked domain object; nullptr when none.
    TGridObject *GridObjectRef() const { return m_gridObject; }
    // Links Obj (mutually), unlinking the previous object; nothing when Obj is linked already.
    void SetGridObject(TGridObject *Obj);

    // A copy in Customer's pattern list taking over this pattern's object; nullptr when the
    // customer has no pattern list.
    TGrid *SetAsCustomer(TBaseObject *Customer);
    // The matching system pattern, which takes over this pattern's object; nullptr when none.
    TGrid *SetAsSystem();
    // A 16 × 16 fill of FillColor when the image is empty and a colour is set (not saved).
    void DrawDefaultGrid();

    // The row of Table whose "IDX" is IDX as the mapper's instance, loaded; nullptr when missing.
    static TGrid *CreateGridFromDBTable(TDataBaseTable &Table, std::int32_t IDX);

    QString GetText() const override;
    QString GetUserID() const override;
    void AssignTo(TBaseObject *Source) override;
    void DoDelete(TDeleteModifyer &Modifyer) override;
    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    // Sets the text without saving (the text is not stored).
    void SetText(const QString &Value) override;
    void SetUserID(const QString &Value) override;

protected:
    void BeforeDestruction() override;

private:
    void updateOwnerList();

    mutable TBitmap m_bitmap; // published through a const getter, as sub-objects are
    TColor m_fillColor = clWhite;
    TColor m_gridBackColor = clNone;
    TGridIndex m_gridIndex = 0;
    TGridObject *m_gridObject = nullptr; // linked, not owned
    TGridType m_gridType = TGridType::gtNone;
    std::int32_t m_ownerOID = 0;
    std::int32_t m_subType = 0;
    bool m_updateOwnerList = false;
    bool m_gridLocked = false;

protected:
    ~TGrid() override = default;
};

// The class of the system patterns.
class TSystemGrid : public TGrid {
    KV_CLASS(TSystemGrid)
public:
    using TGrid::TGrid;

protected:
    ~TSystemGrid() override = default;
};

class TGridList : public TBaseList {
    KV_CLASS(TGridList)
public:
    explicit TGridList(TBaseObject *AOwner = nullptr);

    TGrid *GetItems(int Index) { return static_cast<TGrid *>(GetItem(Index)); }
    void SetItems(int Index, TGrid *Grid) { SetItem(Index, Grid); }

    // The view := every pattern of GridType, in list order.
    void SetGridType(TGridType GridType);
    int GetGridTypeCount() const { return int(m_view.size()); }
    TGrid *GetGridTypeItems(int Index) const { return m_view.at(std::size_t(Index)); }

    // The pattern of Obj (its grid type and exact user ID), placeholders skipped; nullptr when none.
    TGrid *FindGrid(TBaseObject *Obj);
    // The first pattern of the type with exactly that user ID, placeholders included.
    TGrid *FindGrid(TGridType GridType, const QString &UserID);
    // Type, sub type and user ID equal; placeholders skipped.
    TGrid *FindGrid(TGridType GridType, const QString &UserID, std::int32_t SubType);
    // Type and sub type equal; placeholders skipped.
    TGrid *FindGrid(TGridType GridType, std::int32_t SubType);
    // The grid type that stands for Obj's class.
    static TGridType ObjToGridType(const TBaseObject *Obj);

    // "[Unassigned]" (gtDefault) and "[Inactive]" (gtInactive), made when the list has none.
    TGrid *GetDefaultGrid();
    TGrid *GetInactiveGrid();
    // Adds the default or inactive pattern: white, no back colour, 16 × 16.
    TGrid *CreateDefaultGrid(bool Inactive);
    // Forgets the cached default / inactive pattern (it is being deleted).
    void ForgetDefaultGrid(const TGrid *Grid);

    // True when Text names this list's pattern class in double quotes.
    bool ContainClassName(const QString &Text) const override;
    // A deleted item of a persistent list is deleted by the mapper too.
    void DoChange(TListNotification Action, TBaseObject *Item) override;
    // The pattern with the import line's user ID, else a new one.
    TBaseObject *GetImportObject(TImportModifyer &Modifyer) override;

protected:
    // The class name import lines of this list carry.
    virtual QString ListClassName() const { return QStringLiteral("TGrid"); }
    bool GetCreating() const { return m_creating; }

private:
    TGrid *findCached(TGridType Type, TGrid *&Cache, bool Inactive);

    TGrid *m_defaultGrid = nullptr;
    std::vector<TGrid *> m_view; // not owned
    TGridType m_selectedType = TGridType::gtNone;
    bool m_creating = false;
    TGrid *m_inactiveGrid = nullptr;

protected:
    ~TGridList() override = default;
};

class TSystemGridList : public TGridList {
    KV_CLASS(TSystemGridList)
public:
    using TGridList::TGridList;

    // A new TSystemGrid from the mapper with the default pattern's look and type gtNone (the
    // default pattern itself while it is being made); appended.
    TBaseObject *Add() override;
    using TGridList::Add;
    // Reads the patterns named by LinkTable's "GridIDX" from GridTable, with "GridType" and "SubType".
    void AddSystemGridFromDbTable(TDataBaseTable &LinkTable, TDataBaseTable &GridTable);

protected:
    QString ListClassName() const override { return QStringLiteral("TSystemGrid"); }

protected:
    ~TSystemGridList() override = default;
};

// One grid type for picker lists.
class TGridTypeObj : public TObject {
public:
    explicit TGridTypeObj(TGridType Value) : GridType(Value) {}
    TGridType GridType;
};

} // namespace kv
