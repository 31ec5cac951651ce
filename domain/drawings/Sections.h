#pragma once
// Drawing sections: rectangular cut-outs of a customer's floor plans printed as one sheet each,
// with scale, colour, sheet layout, print template, title options, revision data and the levels
// they show. A customer keeps its sections in a section list.
//
// OWNERSHIP: the customer owns its section list; the identity map owns the sections; a section
// owns its level list, which refers to levels it does not own; layout and template are shared.

#include "domain/core/BaseLists.h"
#include "domain/core/BaseObjects.h"
#include "domain/drawings/CADTypes.h"
#include "domain/drawings/SectionLayouts.h"
#include "domain/levels/LevelContainerList.h"

#include <vector>

namespace kv {

class TCustomer;
class TDataBaseTable;
class TLevel;
class TReportDrawing;
class TSectionLevelList;

// A rectangle on the drawing plane; Right and Bottom lie just outside it.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TRect &) const = default;
};

class TSection : public TBaseObject {
    KV_CLASS(TSection)
public:
    explicit TSection(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

#define KV_SECTION_FIELD(Type, Name)                                                               \
    Type Get##Name() const;                                                                        \
    void Set##Name(Type Value);
    KV_SECTION_FIELD(int, Left)
    KV_SECTION_FIELD(int, Top)
    KV_SECTION_FIELD(int, Width)
    KV_SECTION_FIELD(int, Height)
    KV_SECTION_FIELD(TColor, Color)
    KV_SECTION_FIELD(int, Scale)
    KV_SECTION_FIELD(int, Layer)
    KV_SECTION_FIELD(bool, LandScape)
    KV_SECTION_FIELD(TPlacement, LegendPlacment)
    KV_SECTION_FIELD(bool, CustomerBound)
    KV_SECTION_FIELD(bool, UseDateID)
    KV_SECTION_FIELD(bool, UseUniqueDateID)
    KV_SECTION_FIELD(bool, UseCustomerID)
    KV_SECTION_FIELD(bool, UseCustomerName)
    KV_SECTION_FIELD(bool, UseBuildingID)
    KV_SECTION_FIELD(bool, UseBuildingName)
    KV_SECTION_FIELD(bool, UseFloorID)
    KV_SECTION_FIELD(bool, UseFloorName)
    KV_SECTION_FIELD(bool, UseGridTypeName)
    KV_SECTION_FIELD(bool, UseSectionName)
    KV_SECTION_FIELD(bool, UseSpecificText)
    KV_SECTION_FIELD(TDateTime, RevisionDateTime)
    KV_SECTION_FIELD(bool, UseRevisionDateTime)
    KV_SECTION_FIELD(bool, ShowGridAmountOnPrint)
    KV_SECTION_FIELD(bool, ShowGridAreaOnPrint)
#undef KV_SECTION_FIELD
#define KV_SECTION_TEXT(Name)                                                                      \
    QString Get##Name() const;                                                                     \
    void Set##Name(const QString &Value);
    KV_SECTION_TEXT(FileName)
    KV_SECTION_TEXT(DeviceType)
    KV_SECTION_TEXT(DeviceClass)
    KV_SECTION_TEXT(RevisionID)
    KV_SECTION_TEXT(PeriodOfValidity)
#undef KV_SECTION_TEXT

    // Columns when above 0 (or while the OID is rewritten), else the legend layout's.
    int GetColumns() const;
    void SetColumns(int Value);
    // The print template and the sheet layout, made and loaded on first use; shared, not owned.
    TReportDrawing *GetReportDrawing() const;
    void SetReportDrawing(TReportDrawing *Value);
    TSectionLayout *GetSectionLayout() const;
    void SetSectionLayout(TSectionLayout *Value);
    // The keys of template and layout as stored (0 for none), and the loaders' direct store of a
    // key above 0: the object is read on first use.
    std::int32_t GetReportDrawingOID() const;
    void LoadReportDrawingOID(std::int32_t Value);
    std::int32_t GetSectionLayoutOID() const;
    void LoadSectionLayoutOID(std::int32_t Value);

    bool GetLevelIdxIsOwner() const;
    void SetLevelIdxIsOwner(bool Value);
    bool GetSectionActive() const { return m_sectionActive; }
    void SetSectionActive(bool Value) { m_sectionActive = Value; }

    // (Left, Top, Left + Width, Top + Height).
    TRect GetRect() const;
    void SetRect(const TRect &Value);
    // "1:" and the scale.
    QString GetScaleText() const;
    // The levels shown, made on first use.
    TSectionLevelList *GetLevelList() const;

    // The bulk loader's row: the section with OID "IDX" added to List and filled from Sections's
    // row Row and its levels from Levels. A row that cannot be read leaves the section not loaded
    // (its mapper reads it on first use) and is logged.
    static TSection *CreateSectionFromDbTable(TBaseList &List, TDataBaseTable &Sections, int Row, TDataBaseTable &Levels);

    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    void ModifyChildren(TCustomModifyer &Modifyer) override;
    // Takes every level out of the level list first.
    void Delete() override;
    void ClearAssociations() override;

protected:
    ~TSection() override;

private:
    template <typename T> void setField(T &Field, const T &Value);
    void fillFromRow(TDataBaseTable &Sections, int Row, TDataBaseTable &Levels);

    int m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    TColor m_color = 0;
    int m_scale = 200;
    int m_layer = 0;
    bool m_landScape = false;
    TPlacement m_legendPlacment = TPlacement::plLeftUp;
    int m_columns = 0;
    bool m_customerBound = false;
    bool m_useDateID = false, m_useUniqueDateID = false, m_useCustomerID = false, m_useCustomerName = false;
    bool m_useBuildingID = false, m_useBuildingName = false, m_useFloorID = false, m_useFloorName = false;
    bool m_useGridTypeName = false, m_useSectionName = false, m_useSpecificText = false;
    TDateTime m_revisionDateTime = 0;
    bool m_useRevisionDateTime = false;
    bool m_showGridAmountOnPrint = false, m_showGridAreaOnPrint = false;
    QString m_fileName, m_deviceType, m_deviceClass, m_revisionID, m_periodOfValidity;
    bool m_levelIdxIsOwner = false;
    bool m_sectionActive = true;
    mutable TRef m_reportDrawing; // association
    mutable TRef m_sectionLayout; // association
    mutable TOwned<TSectionLevelList> m_levelList;
};

class TSectionLevelList : public TLevelContainerList {
    KV_CLASS(TSectionLevelList)
public:
    explicit TSectionLevelList(TBaseObject *AOwner = nullptr) : TLevelContainerList(AOwner) {}

    void Clear() override;
    void Remove(TBaseObject *Item) override;
    void Notify(TBaseObject *Item, TListNotification Action) override;
    void DoChange(TListNotification Action, TBaseObject *Item) override;
    // The levels above the shown ones (from each shown level upward while they are added) and the
    // section's customer; rebuilt when empty.
    const std::vector<TLevel *> &GetOwnerList();
    // Adds Level when it is a customer or lies below one and is not in the owner list yet.
    bool AddOwner(TLevel *Level);
    // Level is in the owner list or shown; stored as the section's SectionActive. When not, the
    // section's CustomerBound answers.
    bool LevelPresent(TLevel *Level);
    // Fills the list from Table's rows whose "SectionIDX" is the section's OID; levels that cannot
    // be found are skipped.
    void AddLevelsToSectionLevelList(TDataBaseTable &Table);
    void CreateSectionLevelFromDbTable(TDataBaseTable &Table, int Row);

protected:
    ~TSectionLevelList() override = default;

private:
    void UpdateParentList();
    std::vector<TLevel *> m_ownerList; // not owned; emptied at every change of the items
};

class TSectionList : public TBaseList {
    KV_CLASS(TSectionList)
public:
    using TBaseList::TBaseList;
    TSection *GetItems(int Index) { return static_cast<TSection *>(GetItem(Index)); }
    // The first section named exactly Name; nullptr when none.
    TSection *Find(const QString &Name);
    // Level joins every section whose rectangle overlaps Rect.
    void AddLevel(const TRect &Rect, TLevel *Level);
    // Whether A and B overlap (touching edges do not).
    static bool InRect(const TRect &A, const TRect &B);
    // Takes Level out of every section (only once the list is loaded).
    void DeleteLevel(TLevel *Level);
    // Sets every section's SectionActive for Level.
    void SetActiveSections(TLevel *Level);
    // Replaces all sections by the imported ones.
    void Import(TImportModifyer &Modifyer) override;
    TBaseObject *GetImportObject(TImportModifyer &Modifyer) override;
    // nullptr first; then the upper-cased names, the colour and the scale.
    int UserIDCompare(TBaseObject *Item1, TBaseObject *Item2) override;
    // Bulk load of the owning customer's sections and their levels (two selects).
    void LoadSectionsFromDBTable();

protected:
    ~TSectionList() override = default;
};

} // namespace kv
