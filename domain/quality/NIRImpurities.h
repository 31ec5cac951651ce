#pragma once
// The NIR catalogue's impurities and risk points of a basis set, and an inspection's copies of
// them (TQC_...), which keep the catalogue as it was when the inspection was made.
//
// Ownership: a basis set owns its two lists, an inspection its two lists of copies; the lists own
// their items through the mappers' identity maps.

#include "domain/core/BaseLists.h"
#include "domain/core/DataBaseTable.h"
#include "domain/quality/Inspections.h"

namespace kv {

// An impurity; one without a ShortName counts as not in use in every profile that names it.
class TNIRImpurity : public TBaseObject {
    KV_CLASS(TNIRImpurity)
public:
    using TBaseObject::TBaseObject;
    KV_SAMPLE_FIELD(QString, ShortName, m_shortName)
    // Takes Source's ShortName (any impurity), then the inherited part.
    void AssignTo(TBaseObject *Source) override;

protected:
    ~TNIRImpurity() override = default;

private:
    QString m_shortName;
};

// A risk point: identifier, name and comment only.
class TNIRRiscPoint : public TBaseObject {
    KV_CLASS(TNIRRiscPoint)
public:
    using TBaseObject::TBaseObject;

protected:
    ~TNIRRiscPoint() override = default;
};

class TQC_NIRImpurity : public TNIRImpurity {
    KV_CLASS(TQC_NIRImpurity)
public:
    using TNIRImpurity::TNIRImpurity;

protected:
    ~TQC_NIRImpurity() override = default;
};

class TQC_NIRRiscPoint : public TNIRRiscPoint {
    KV_CLASS(TQC_NIRRiscPoint)
public:
    using TNIRRiscPoint::TNIRRiscPoint;

protected:
    ~TQC_NIRRiscPoint() override = default;
};

// The impurities of a basis set.
class TNIRImpurityList : public TBaseList {
    KV_CLASS(TNIRImpurityList)
public:
    using TBaseList::TBaseList;
    TNIRImpurity *GetItems(int Index) { return static_cast<TNIRImpurity *>(GetItem(Index)); }
    // The impurity at Index; the one with the key AOID (nullptr when none).
    virtual TNIRImpurity *GetNIRImpurity(int Index) { return GetItems(Index); }
    virtual TNIRImpurity *GetNIRImpurityByID(std::int32_t AOID);
    // Loads row Row ("IDX", "ID", "Name", "ShortName", "Comment") into the item with that key,
    // made (no owner) and added when there is none; marks it loaded.
    void GetObjectsDirectlyFromDbTable(const TDataBaseTable &Table, int Row);

protected:
    ~TNIRImpurityList() override = default;
    // The class a loaded row makes.
    virtual const TClassInfo &ItemClass() const { return TNIRImpurity::StaticClassInfo(); }
};

// The risk points of a basis set.
class TNIRRiscPointList : public TBaseList {
    KV_CLASS(TNIRRiscPointList)
public:
    using TBaseList::TBaseList;
    TNIRRiscPoint *GetItems(int Index) { return static_cast<TNIRRiscPoint *>(GetItem(Index)); }
    TNIRRiscPoint *GetNIRRiscPoint(int Index) { return GetItems(Index); }
    TNIRRiscPoint *GetNIRRiscPointByID(std::int32_t AOID);
    // As the impurity loader, without a short name.
    void GetObjectsDirectlyFromDbTable(const TDataBaseTable &Table, int Row);

protected:
    ~TNIRRiscPointList() override = default;
};

// An inspection's impurity copies; its loader makes copies.
class TQC_NIRImpurityList : public TNIRImpurityList {
    KV_CLASS(TQC_NIRImpurityList)
public:
    using TNIRImpurityList::TNIRImpurityList;
    TQC_NIRImpurity *GetItems(int Index) { return dynamic_cast<TQC_NIRImpurity *>(GetItem(Index)); }
    TQC_NIRImpurity *GetNIRImpurity(int Index) override { return GetItems(Index); }
    TQC_NIRImpurity *GetNIRImpurityByID(std::int32_t AOID) override;

protected:
    ~TQC_NIRImpurityList() override = default;
    const TClassInfo &ItemClass() const override { return TQC_NIRImpurity::StaticClassInfo(); }
};

// An inspection's risk-point copies.
class TQC_NIRRiscPointList : public TNIRRiscPointList {
    KV_CLASS(TQC_NIRRiscPointList)
public:
    using TNIRRiscPointList::TNIRRiscPointList;
    TQC_NIRRiscPoint *GetItems(int Index) { return dynamic_cast<TQC_NIRRiscPoint *>(GetItem(Index)); }
    TQC_NIRRiscPoint *GetNIRRiscPoint(int Index) { return GetItems(Index); }

protected:
    ~TQC_NIRRiscPointList() override = default;
};

} // namespace kv
