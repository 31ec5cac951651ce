#pragma once
// Levels: the nodes of a customer's premises (country … building, floor, room, room part). One
// class serves every kind (LevelType); customers and rooms are subclasses. A level stores its own
// geometry and the totals of its subtree, the switches that select what the calculation includes,
// references into the time standards, one-to-one records and its owned lists (children, addresses,
// contacts, instructions, images, graphics, external drawings, sums).
//
// OWNERSHIP: the level owns its lists (TOwned, made on first use) and frees them in a fixed order;
// the levels, addresses and contacts in them belong to their mappers' identity maps. References
// (basis models, hygienic room type, hygiene profiles, inspector, records) are notification links.

#include "domain/levels/Departments.h"
#include "domain/vocabulary/StateEnums.h"

#include <QByteArray>

#include <cstdint>
#include <memory>

namespace kv {

class TAdress;
class TAdressList;
class TContactList;
class TCustomer;
class TDataBaseTable;
class TExternalDrawingList;
class TISOInfo;
class TInstructionInfoList;
class TLevelDrawing;
struct TCAD_CADObjectsRec;
class TLevelGraphicsList;
class TLevelImageList;
class TLevelList;
class TLevelSumList;
class TLevelTotalSumList;
class TParameterInfo;
class TServiceInfo;
class TTrimInfo;
class TTrimInfo2;
class TWPParameterInfo;

class TLevel : public TDepartmentRelation {
    KV_CLASS(TLevel)
public:
    explicit TLevel(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    // --- Kind and tree ----------------------------------------------------------------------------
    // Loads while the kind is still ltNone.
    TLevelType GetLevelType() const;
    // Takes Value while loading or without owner; otherwise only a kind below the owner's (a
    // higher number). Writes and marks the owning list unsorted.
    void SetLevelType(TLevelType Value);
    // The loaders' direct store of the kind.
    void LoadLevelType(TLevelType Value) { m_levelType = Value; }
    // The parent as a level; nullptr for a top level or a non-level owner.
    TLevel *GetParentLevel() const;
    // The child levels, made on first use; on a SQL Server connection an unloaded list loads the
    // children in bulk (unless a bulk load runs or an import fills the level).
    TLevelList *GetLevelList() const;
    TLevelList *LevelListRef() const { return m_levelList.get(); }
    // The customer level above (or this level); nullptr when none.
    TCustomer *GetCustomerLevel();

    // The texts a tree node shows (the display-text placeholders are filled by the level's display
    // texts once they are built; until then the stored texts).
    QString GetTextDisplayed() const { return GetText(); }
    QString GetShortNameDisplayed() const { return GetShortName(); }

    // --- Geometry -------------------------------------------------------------------------------
    double GetAreaBrutto() const;
    // Adds the change to AreaTotalBrutto (not while loading).
    void SetAreaBrutto(double Value);
    double GetAreaNetto() const;
    void SetAreaNetto(double Value);
    // A customer or a level below answers the stored total; a level above the customer the sum of
    // its children's totals (kept without writing).
    double GetAreaTotalBrutto() const;
    // Stores, writes and, outside loading, passes the change to a stored owner.
    void SetAreaTotalBrutto(double Value);
    double GetAreaTotalNetto() const;
    void SetAreaTotalNetto(double Value);
    // AreaBrutto - AreaNetto.
    double GetAreaDiff() const;
    // Both totals to 0 directly (no roll-up), one write when either changed.
    void SetAreaTotalZero();
    double GetCircumference() const;
    void SetCircumference(double Value);
    double GetHeight() const;
    void SetHeight(double Value);
    double GetWallPercentage() const;
    void SetWallPercentage(double Value);
    double GetWindowPercentage() const;
    void SetWindowPercentage(double Value);
    // AreaNetto x Height; Circumference x Height.
    double GetVolume() const { return GetAreaNetto() * GetHeight(); }
    double GetWallSpace() const { return GetCircumference() * GetHeight(); }

    // --- Texts and states -----------------------------------------------------------------------
    QString GetNote() const;
    // Refreshes the state icon.
    void SetNote(const QString &Value);
    void SetComment(const QString &Value) override;
    QString GetShortName() const;
    void SetShortName(const QString &Value);
    QString GetUserNumber() const;
    void SetUserNumber(const QString &Value);
    QString GetExternalRef() const;
    void SetExternalRef(const QString &Value);
    TWorkState GetWorkState() const;
    void SetWorkState(TWorkState Value);
    bool GetLockState() const;
    void SetLockState(bool Value);
    bool GetDeleteState() const;
    void SetDeleteState(bool Value);
    // While 0: the position in the owning list + 1 (kept, not written).
    std::int32_t GetSortIndex() const;
    void SetSortIndex(std::int32_t Value);
    TDataExistState GetAdressDataExist() const;
    void SetAdressDataExist(TDataExistState Value);
    TDataExistState GetContactDataExist() const;
    void SetContactDataExist(TDataExistState Value);
    TDataExistState GetDrawingDataExist() const;
    void SetDrawingDataExist(TDataExistState Value);
    TDataExistState GetExtDrawingDataExist() const;
    void SetExtDrawingDataExist(TDataExistState Value);
    // All four data-exist states to deUnknown.
    void ResetDataExist();

    // --- Calculation switches -------------------------------------------------------------------
    bool GetCABT() const;
    void SetCABT(bool Value);
    bool GetCOBT() const;
    void SetCOBT(bool Value);
    bool GetCSBT() const;
    void SetCSBT(bool Value);
    bool GetCTBT() const;
    void SetCTBT(bool Value);
    bool GetIDFIP1() const;
    void SetIDFIP1(bool Value);
    bool GetIDFIP2() const;
    void SetIDFIP2(bool Value);
    bool GetIDFIP3() const;
    void SetIDFIP3(bool Value);
    bool GetCalcCustomerBasedCosts() const;
    void SetCalcCustomerBasedCosts(bool Value);
    bool GetCalcWorkPlanBasedCosts() const;
    void SetCalcWorkPlanBasedCosts(bool Value);
    bool GetCalcDepartmentBasedCosts() const;
    void SetCalcDepartmentBasedCosts(bool Value);
    bool GetCalcObjectAndMethodBasedCosts() const;
    void SetCalcObjectAndMethodBasedCosts(bool Value);
    bool GetIncludePeriodic1Calc() const;
    void SetIncludePeriodic1Calc(bool Value);
    bool GetIncludePeriodic2Calc() const;
    void SetIncludePeriodic2Calc(bool Value);
    bool GetIncludeSpringCleaningCalc() const;
    void SetIncludeSpringCleaningCalc(bool Value);

    // --- References and records -----------------------------------------------------------------
    // The basis models, resolved by user ID within the active basis set.
    TBaseObject *GetBasisModel() const;
    void SetBasisModel(TBaseObject *Value);
    TBaseObject *GetWPBasisModel() const;
    void SetWPBasisModel(TBaseObject *Value);
    // The number (user ID) of the hygienic room type; -1 or 0 for none.
    std::int32_t GetHygienicRoomTypeIDX() const;
    // Links the standard hygienic room type numbered Value; Value <= 0 drops the link (-1).
    void SetHygienicRoomTypeIDX(std::int32_t Value);
    TBaseObject *GetHygienicRoomType() const;
    // Links Type and stores its number (its user ID; -1 without a type).
    void SetHygienicRoomType(TBaseObject *Type);
    // The customer key (OID of the customer the level belongs to).
    std::int32_t GetCustomerIDX() const;
    void SetCustomerIDX(std::int32_t Value);
    // The active basis set / plan type: the customer's; nullptr / ptNoPlanType without customer.
    TBaseObject *GetActiveBasisSet();
    TPlanType GetActivePlanType();
    // The records, made on first read (the empty records until one is stored).
    TParameterInfo *GetParameterInfo() const;
    void SetParameterInfo(TParameterInfo *Value);
    TWPParameterInfo *GetWPParameterInfo() const;
    void SetWPParameterInfo(TWPParameterInfo *Value);
    TISOInfo *GetISOInfo() const;
    void SetISOInfo(TISOInfo *Value);
    TTrimInfo *GetUsedTrimRounds() const;
    void SetUsedTrimRounds(TTrimInfo *Value);
    TTrimInfo2 *GetDoStdOnTrimRounds() const;
    void SetDoStdOnTrimRounds(TTrimInfo2 *Value);
    TServiceInfo *GetServiceInfo() const;
    void SetServiceInfo(TServiceInfo *Value);
    // The drawing holder (its OID is the level's), made on first read.
    TLevelDrawing *GetLevelDrawing() const;
    void SetLevelDrawing(TLevelDrawing *Value);
    // True when the drawing holder keeps a drawing.
    bool HasDrawing() const;
    // The drawing holder's record, text and string.
    TCAD_CADObjectsRec *GetDrawing();
    void SetDrawing(std::unique_ptr<TCAD_CADObjectsRec> Record);
    QString GetDrawingText() const;
    void SetDrawingText(const QString &Value);
    void UpdateDrawing();
    QByteArray DrawingInfoAsString() const;

    // --- Owned lists ----------------------------------------------------------------------------
    TAdressList *GetAdressList() const;
    // Loads the level first.
    TContactList *GetContactList() const;
    TInstructionInfoList *GetInstructionInfoList() const;
    TLevelImageList *GetLevelImageList() const;
    TLevelGraphicsList *GetLevelGraphicsList() const;
    TExternalDrawingList *GetExternalDrawings() const;
    TLevelSumList *GetSumList() const;
    TLevelTotalSumList *GetSumTotalList() const;

    // --- Totals through the tree ----------------------------------------------------------------
    // Puts the level's sums of plan type Plan into everything above it: with Recalc first into its
    // own total list (when it has children); then each stored ancestor's totals (with Recalc each
    // ends its calculation); then departments A to J. SubtractTotals takes them out in mirror order.
    void AddTotals(TPlanType Plan, bool Recalc);
    void SubtractTotals(TPlanType Plan, bool Recalc);
    void UpdateTotals(TPlanType Plan, bool Recalc) { AddTotals(Plan, Recalc); }
    // A level joining a stored parent level: the parent's area totals are raised by this level's
    // and the sums added, only when both area totals are above 0.
    void AddTotalsToOwner();
    // A level leaving a stored parent level that is not being destroyed: its area totals and sums
    // are taken out of the parent's.
    void SubtractTotalsFromOwner();

    // --- Addresses, contacts and what the level has ---------------------------------------------
    // The address of type 1, 2, 3; nullptr when none.
    TAdress *GetAdress();
    TAdress *GetAdressPost();
    TAdress *GetAdressInvoice();
    // Copies Adress into the address of its type (then writes), or adds it (the list takes it).
    void SetAdress(TAdress *Adress);
    // The type-1 address with data of this level or the nearest level above; nullptr when none.
    TAdress *GetCurrentAdress();
    // False at once for deFalse; otherwise reads the list and stores deTrue / deFalse.
    bool GetAnyAdresses();
    bool GetAnyContacts();
    // Reads the list while deUnknown; true for deTrue.
    bool HasExternalDrawings();
    bool GetAnyLevelGraphics();
    bool HasLevelGraphics();
    bool HasLevelImages();
    bool GetAnyNoteOrComment() const;

    // --- Departments ----------------------------------------------------------------------------
    // The customer's list of that dimension; nullptr without customer.
    TDepartmentList *GetDepartmentList(TDepartmentType Type);
    TDepartment *GetDepartment(const QString &UserID, TDepartmentType Type);
    TDepartment *GetDepartment(std::int32_t AOID, TDepartmentType Type);
    // Moves the level's sums of the active plan type from Old to New.
    void DoChangeDepartment(TDepartment *Old, TDepartment *New) override;

    // --- Icons ------------------------------------------------------------------------------------
    // Kind + 46 with a drawing and external drawings or graphics, + 31 with only the latter, + 16
    // with only a drawing; the kind otherwise.
    int IconChange();
    // Bit 0 note or comment, bit 1 addresses, + 4 contacts; -1 when none.
    int StateIconChange();
    std::int32_t GetIconType();
    std::int32_t GetStateIconType();
    // Store the computed icons (not while loading or deleting).
    void IconUpdate();
    void StateIconUpdate();

    // --- Relations on the level -----------------------------------------------------------------
    // The relation lines of all seven lists (the first read loads them).
    std::vector<TBaseObject *> GetObjectsOnLevel();

    // --- Bulk load ------------------------------------------------------------------------------
    // Resets the ten department links, then sets those of Table's rows owned by this level.
    void AssignDepRelationsFromDBTable(TDataBaseTable &Table);
    // Makes the drawing holder and fills it from the row of Table with this level's IDX.
    void AssignDrawingFromDBTable(TDataBaseTable &Table);
    // The child list of the level with OID in List's tree; nullptr when not found.
    static TLevelList *FindLevelList(TLevelList *List, std::int32_t AOID);
    // Makes sure the level with OID is in memory (loading its ancestors' children) and answers it;
    // nullptr for OID <= 0 or when it is not found.
    static TLevel *FindAndLoadLevelList(std::int32_t AOID);

    // --- Overrides --------------------------------------------------------------------------------
    bool ContainClassName(const QString &Text) const override;
    void Import(TImportModifyer &Modifyer) override;
    void ModifyChildren(TCustomModifyer &Modifyer) override;
    void AssignTo(TBaseObject *Source) override;
    void DoDelete(TDeleteModifyer &Modifyer) override;
    void DoReload() override;
    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    void AddChild(TBaseObject *Child) override;
    void ClearAssociations() override;
    void DoAfterImport() override;

protected:
    ~TLevel() override;
    void BeforeDestruction() override;
    // A level-typed link field: nullptr stays nullptr, a partner is linked.
    void setLink(TBaseObject *&Ref, TBaseObject *Value);

private:
    friend class TLevelList;
    friend class TLevelProxy; // the table mapper moves the stored fields without side effects
    // The level's subtree totals: its own sums for a leaf outside a bulk load, else the total list.
    TTimeCostPTList &totalsView() const;
    bool hasChildLevels() const;
    template <typename T> void setField(T &Field, const T &Value);
    void setBool(bool &Field, bool Value) { setField(Field, Value); }
    // The loader's direct stores: a basis model by user ID (resolved on first read), a record.
    void LoadBasisModelID(const QString &UserID, bool WindowCleaning);
    void loadRecord(TBaseObject *&Field, TBaseObject *Record);
    void listChanged(bool StateIcon, TListNotification Action, TBaseObject *Item);
    void freeLists();

    TLevelType m_levelType = TLevelType::ltNone;
    double m_areaBrutto = 0, m_areaNetto = 0, m_areaTotalBrutto = 0, m_areaTotalNetto = 0;
    double m_circumference = 0, m_height = 0, m_wallPercentage = 0, m_windowPercentage = 0;
    QString m_note, m_shortName, m_userNumber, m_externalRef;
    TWorkState m_workState = TWorkState::wsNone;
    bool m_lockState = false, m_deleteState = false;
    mutable std::int32_t m_sortIndex = 0;
    TDataExistState m_adressDataExist = TDataExistState::deFalse;
    TDataExistState m_contactDataExist = TDataExistState::deFalse;
    TDataExistState m_drawingDataExist = TDataExistState::deUnknown;
    TDataExistState m_extDrawingDataExist = TDataExistState::deFalse;
    bool m_cabt = true, m_cobt = true, m_csbt = true, m_ctbt = true;
    bool m_idfip1 = true, m_idfip2 = true, m_idfip3 = true;
    bool m_calcCustomerCosts = false, m_calcWorkPlanCosts = false, m_calcDepartmentCosts = false,
         m_calcObjectCosts = false;
    bool m_inclPeriodic1 = false, m_inclPeriodic2 = false, m_inclSpring = false;
    std::int32_t m_hygienicRoomTypeIDX = 0;
    std::int32_t m_customerIDX = 0;
    std::int32_t m_iconType = 0, m_stateIconType = 0;

    mutable TBaseObject *m_basisModel = nullptr;   // association
    mutable TBaseObject *m_wpBasisModel = nullptr; // association
    TBaseObject *m_hygienicRoomType = nullptr;     // association
    mutable TBaseObject *m_parameterInfo = nullptr, *m_wpParameterInfo = nullptr, *m_isoInfo = nullptr,
                        *m_usedTrimRounds = nullptr, *m_doStdOnTrimRounds = nullptr, *m_serviceInfo = nullptr,
                        *m_drawing = nullptr; // aggregations

    mutable TOwned<TLevelList> m_levelList;
    mutable TOwned<TAdressList> m_adressList;
    mutable TOwned<TContactList> m_contactList;
    mutable TOwned<TInstructionInfoList> m_instructionInfoList;
    mutable TOwned<TLevelImageList> m_levelImageList;
    mutable TOwned<TLevelGraphicsList> m_levelGraphicsList;
    mutable TOwned<TExternalDrawingList> m_externalDrawings;
    mutable TOwned<TLevelSumList> m_sumList;
    mutable TOwned<TLevelTotalSumList> m_sumTotalList;
};

} // namespace kv
