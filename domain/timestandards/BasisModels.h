#pragma once
// Basis models: the model rooms of a basis set, furnished by relation lines like a room and
// calculated with the basis set's time standards. A model carries its size, its calculation
// switches, its room group and the quality classification of the room.

#include "domain/core/BaseLists.h"
#include "domain/levels/Relations.h"

#include <array>

namespace kv {

class TAreaCalcInfo;
class TBaseRelation;
class TBasisModelSumList;
class TBasisSet;
class TCustomObject;
class TDataBaseTable;
class THygienicRoomType;
class TNIRHygieneProfile;
class TRelationList;
class TRoomGrp;
class TSimpleCalcInfo;

class TBasisModel : public TRelation {
    KV_CLASS(TBasisModel)
public:
    using TRelation::TRelation;

    TDBType GetRelationOwnerKind() const override { return TDBType::dbBasisModel; }

    double GetArea() const { return real(rArea); }
    void SetArea(double V) { setReal(rArea, V); }
    double GetCircumference() const { return real(rCircumference); }
    void SetCircumference(double V) { setReal(rCircumference, V); }
    double GetHeight() const { return real(rHeight); }
    void SetHeight(double V) { setReal(rHeight, V); }
    double GetWallPercentage() const { return real(rWallPercentage); }
    void SetWallPercentage(double V) { setReal(rWallPercentage, V); }
    double GetWindowPercentage() const { return real(rWindowPercentage); }
    void SetWindowPercentage(double V) { setReal(rWindowPercentage, V); }
    double GetVolume() const { return GetArea() * GetHeight(); }
    double GetWallSpace() const { return GetCircumference() * GetHeight(); }

    // The calculation switches (CalcAreaBasedTime, CalcObjectBasedTime, CalcObjectsAreaBased,
    // CalcSimpleBasedTime) and the daily frequencies of the three periods.
    bool GetCABT() const { return flag(fCABT); }
    void SetCABT(bool V) { setFlag(fCABT, V); }
    bool GetCOBT() const { return flag(fCOBT); }
    void SetCOBT(bool V) { setFlag(fCOBT, V); }
    bool GetCOAB() const { return flag(fCOAB); }
    void SetCOAB(bool V) { setFlag(fCOAB, V); }
    bool GetCSBT() const { return flag(fCSBT); }
    void SetCSBT(bool V) { setFlag(fCSBT, V); }
    bool GetIDFIP1() const { return flag(fIDFIP1); }
    void SetIDFIP1(bool V) { setFlag(fIDFIP1, V); }
    bool GetIDFIP2() const { return flag(fIDFIP2); }
    void SetIDFIP2(bool V) { setFlag(fIDFIP2, V); }
    bool GetIDFIP3() const { return flag(fIDFIP3); }
    void SetIDFIP3(bool V) { setFlag(fIDFIP3, V); }
    // Whether daily frequencies count in the period (periods 1 … 3 with all their trims).
    bool DailyPeriodActive(TPeriodType PeriodType) const;

    TLevelType GetLevelType() const;
    void SetLevelType(TLevelType Value);
    QString GetShortName() const { return text(tShortName); }
    void SetShortName(const QString &V) { setText(tShortName, V); }
    QString GetNIRInfoTextPrimary() const { return text(tNIRPrimary); }
    void SetNIRInfoTextPrimary(const QString &V) { setText(tNIRPrimary, V); }
    QString GetNIRInfoTextSecondary() const { return text(tNIRSecondary); }
    void SetNIRInfoTextSecondary(const QString &V) { setText(tNIRSecondary, V); }
    QString GetNIRInfoTextTertiary() const { return text(tNIRTertiary); }
    void SetNIRInfoTextTertiary(const QString &V) { setText(tNIRTertiary, V); }
    QString GetTest1() const { return GetLinkRef1(); }
    QString GetTest2() const { return GetLinkRef2(); }

    // The owning basis set; nullptr when the owner is none.
    TBasisSet *GetBasisSet() const;
    // The room group (the empty group while none is set).
    TRoomGrp *GetRoomGrp() const;
    void SetRoomGrp(TRoomGrp *Value);
    // The NIR hygiene profiles, resolved by user ID within the basis set; nullptr when none.
    TNIRHygieneProfile *GetNIRProfile(int N) const;
    void SetNIRProfile(int N, TNIRHygieneProfile *Value);
    TNIRHygieneProfile *GetNIRProfilePrimary() const { return GetNIRProfile(0); }
    void SetNIRProfilePrimary(TNIRHygieneProfile *V) { SetNIRProfile(0, V); }
    TNIRHygieneProfile *GetNIRProfileSecondary() const { return GetNIRProfile(1); }
    void SetNIRProfileSecondary(TNIRHygieneProfile *V) { SetNIRProfile(1, V); }
    TNIRHygieneProfile *GetNIRProfileTertiary() const { return GetNIRProfile(2); }
    void SetNIRProfileTertiary(TNIRHygieneProfile *V) { SetNIRProfile(2, V); }
    // The alternative calculations, owned by the model, made on first read.
    TAreaCalcInfo *GetAreaCalcInfo() const;
    void SetAreaCalcInfo(TAreaCalcInfo *Value);
    TSimpleCalcInfo *GetSimpleCalcInfo() const;
    void SetSimpleCalcInfo(TSimpleCalcInfo *Value);
    // The model's sums by object, work and period type, owned by the model, made on first use.
    TBasisModelSumList *GetSumList() const;

    // The hygienic room type; nullptr when none.
    THygienicRoomType *GetHygienicRoomType() const;
    // Sets the type; HygienicRoomTypeIDX becomes its number (user ID), -1 for none.
    void SetHygienicRoomType(THygienicRoomType *Value);
    // The number of the type; 0 while never set, -1 when cleared.
    std::int32_t GetHygienicRoomTypeIDX() const;
    // <= 0 clears the type; otherwise the standard type with that number, nothing changed when
    // there is none.
    void SetHygienicRoomTypeIDX(std::int32_t Value);
    // The type's hygienic level; 0 without a type.
    std::int32_t GetHygienicLevel() const;

    // The floor object with that user ID in the basis set's floor object set; nullptr when none.
    TCustomObject *GetObject(const QString &UserID) const;
    // Depth first through the lines and their sub-lines; nullptr when none has that OID.
    static TBaseRelation *FindBaseRelation(TRelationList *List, std::int32_t OID);
    // Adds the source's lines of the chosen types; a line with a negative amount subtracts from
    // the last line of the same user ID (deleting it when nothing is left). Floor method lines
    // travel with their floor line and are skipped.
    void CopyObjectRelationLists(TBasisModel *Source, TObjectTypes ObjectTypes);
    // Deletes a line that equals the line just before it (floor method lines excepted).
    void RemoveDuplicatedObjects(TObjectTypes ObjectTypes);

    void AddChild(TBaseObject *Child) override;
    void AssignTo(TBaseObject *Source) override;
    void ModifyChildren(TCustomModifyer &Modifyer) override;
    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    void ClearAssociations() override;

protected:
    ~TBasisModel() override;
    TOwned<TTimeCostList> InitSums() override;

private:
    friend class TBasisModelList; // the bulk load sets the hygiene profiles by user ID without storing
    enum TReal { rArea, rCircumference, rHeight, rWallPercentage, rWindowPercentage, RealCount };
    enum TFlag { fCABT, fCOBT, fCOAB, fCSBT, fIDFIP1, fIDFIP2, fIDFIP3, FlagCount };
    enum TText { tShortName, tNIRPrimary, tNIRSecondary, tNIRTertiary, TextCount };
    double real(TReal I) const { EnsureInit(); return m_reals[I]; }
    void setReal(TReal I, double Value);
    bool flag(TFlag I) const { EnsureInit(); return m_flags[I]; }
    void setFlag(TFlag I, bool Value);
    QString text(TText I) const { EnsureInit(); return m_texts[I]; }
    void setText(TText I, const QString &Value) { SetStringField(m_texts[I], Value); }
    // The seven types a set stands for (otAllObjects alone: all seven).
    static std::vector<TObjectType> chosenTypes(TObjectTypes ObjectTypes);

    std::array<double, RealCount> m_reals{};
    std::array<bool, FlagCount> m_flags{};
    std::array<QString, TextCount> m_texts;
    TLevelType m_levelType = TLevelType::ltNone;
    std::int32_t m_hygienicRoomTypeIDX = 0;
    mutable TRef m_roomGrp;          // aggregation without owner
    mutable TRef m_hygienicRoomType; // association
    mutable std::array<TRef, 3> m_nirProfiles{}; // associations
    mutable TRef m_areaCalcInfo;     // aggregation
    mutable TRef m_simpleCalcInfo;   // aggregation
};

class TBasisModelList : public TBaseList {
    KV_CLASS(TBasisModelList)
public:
    using TBaseList::TBaseList;

    TBasisModel *GetItems(int Index) { return static_cast<TBasisModel *>(GetItem(Index)); }
    // Loads row Row of ModelTable: the list's model with that IDX, else the mapper's instance
    // added to List (this list when nullptr), its records from the other tables.
    void AddBasisModelFromDbTable(TDataBaseTable &ModelTable, TDataBaseTable &PgmInfoTable,
                                  TDataBaseTable &ServiceInfoTable, TDataBaseTable &ParameterInfoTable,
                                  TDataBaseTable &ParameterTextInfoTable, TDataBaseTable &WPParameterInfoTable,
                                  TDataBaseTable &WPParameterTextInfoTable, TDataBaseTable &AltCalcInfoTable,
                                  TBaseList *List, int Row);

protected:
    ~TBasisModelList() override = default;
};

} // namespace kv
