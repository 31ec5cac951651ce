#pragma once
// Relation lines: how a room, a level, a model room or a work plan is furnished. Each line points
// by user ID at an object, object group or method of the owner's object set, with its amount, its
// basis, its own or the service profile's frequency and its plan type; a line may carry sub-lines
// (the methods chosen for an object). TObjectRelation owns one list of lines per object type and
// loads all seven at once from the scratch tables on a server connection.

#include "domain/core/BaseLists.h"
#include "domain/core/GridObjects.h"
#include "domain/vocabulary/DomainEnums.h"
#include "domain/vocabulary/ParameterTypes.h"

#include <array>
#include <functional>
#include <memory>
#include <typeinfo>

namespace kv {

class TCustomObject;
class TDataBaseTable;
class TFreqProfile;
class TObjectBaseSet;
class TObjectFreq;
class TObjectMethod;
class TObjectTime;
class TRelationList;
class TServiceInfo;
class TTimeCostList;

// Which frequency text a line is asked for.
KV_DECLARE_ENUM(TFreqTextType, ftChar, ftShort, ftLong)

using TRelationChangeEvent = std::function<void(TBaseObject *Sender)>;

class TBaseRelation : public TBaseObject {
    KV_CLASS(TBaseRelation)
public:
    explicit TBaseRelation(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    // Lines of every relation class are cut side by side from the bulk pool (a bulk load makes
    // them by the hundred thousand).
    static void *operator new(std::size_t Size);
    static void operator delete(void *Block, std::size_t Size) noexcept;

    // --- The related object -----------------------------------------------------------------------
    // The library object of the line's user ID, bound again on every call outside a lookup scope
    // (once inside one); a placeholder named like the line when the object set has none.
    TBaseObject *GetRelation();
    // Points the line at Value (its user ID follows), writes, then DoChangeRelation.
    void SetRelation(TBaseObject *Value);
    // Binds the reference (run by GetRelation).
    void InitRelation();
    // The object or method of the line's user ID in the object set, without binding; nullptr when
    // none.
    TBaseObject *FindRelatedObject();
    // The object set of the owner's basis set for this line's object type; nullptr when none.
    TObjectBaseSet *GetObjectSet();
    TObjectBaseSet *ExtractObjectSet(TBaseObject *Source) const;
    // The reference as stored, without binding.
    TBaseObject *RelationRef() const { return m_relation; }

    // --- Class table ------------------------------------------------------------------------------
    virtual TObjectType GetObjectType() const { return TObjectType::otAllObjects; }
    virtual const TClassInfo *GetObjectClass() const { return nullptr; }
    virtual const TClassInfo *GetGrpObjClass() const { return nullptr; }
    // The sub-line list of the class (owner = this line); nullptr for a plain line.
    virtual TRelationList *CreateRelationList();

    // --- Object, method and frequency -------------------------------------------------------------
    // The first related TCustomObject up the chain of parent lines; nullptr when none.
    TCustomObject *GetObject();
    TObjectMethod *GetObjectMethod();
    TServiceInfo *GetServiceInfo();
    QString GetFreqID();
    TObjectFreq *GetFreq();
    // The frequency in force: the line's own with UseLocalFreq, else its object method's under the
    // profile of the service information, else (fptNoPeriodType, 0, ptNone). GetActiveFreq reads
    // the three at once.
    struct TActiveFreq {
        TFreqPeriodType FreqPeriod = TFreqPeriodType::fptNoPeriodType;
        std::int32_t MultiplyDivide = 0;
        TPeriodType Period = TPeriodType::ptNone;
    };
    TActiveFreq GetActiveFreq();
    TFreqPeriodType GetActiveFreqPeriod();
    std::int32_t GetActiveMultiplyDivide();
    TPeriodType GetActivePeriod();
    TParameterType GetActiveParameter();
    QString GetFreqText(TFreqTextType Kind);
    QString GetGlobalFreq(TFreqTextType Kind) { return GetFreqText(Kind); }
    QString GetFrequency() { return GetFreqText(TFreqTextType::ftChar); }
    QString GetFreqShortID() { return GetFreqText(TFreqTextType::ftShort); }
    QString GetFreqLongID() { return GetFreqText(TFreqTextType::ftLong); }
    // The customer up the owner chain; nullptr under a model room or without one.
    TBaseObject *GetCustomer();
    // True when either basis is counted on space (area, circumference, height, volume, building).
    bool SpaceRelatedItem();
    virtual bool ProgramRelated() { return true; }
    QString GetUnitText();

    // --- Owned parts ------------------------------------------------------------------------------
    // Sub-lines, made on first use; nullptr for a plain line.
    TRelationList *GetRelationList();
    // The loaders' mark that the line's sub-lines were read with it and there are none: the list,
    // made on first use, is then loaded and empty rather than asking the mapper.
    void MarkSubLinesLoaded() { m_subLinesLoaded = true; }
    TRelationList *RelationListRef() const { return m_relationList.get(); }
    // The time view, made on first use.
    TObjectTime *GetTime();

    // --- Stored fields (getters load first; setters write on a change) ----------------------------
    // The getters inline: a calculation reads a dozen of every line, line by line, pass by pass.
    TItemType GetItemType() const { EnsureInit(); return m_itemType; }
    void SetItemType(TItemType Value);
    double GetAmount() const { EnsureInit(); return m_amount; }
    void SetAmount(double Value);
    TParameterType GetParameterType() const { EnsureInit(); return m_parameterType; }
    void SetParameterType(TParameterType Value);
    TParameterType GetParameterType2() const { EnsureInit(); return m_parameterType2; }
    void SetParameterType2(TParameterType Value);
    bool GetLockedAmountFactor() const { EnsureInit(); return m_lockedAmountFactor; }
    void SetLockedAmountFactor(bool Value);
    TRoundType GetRoundType() const { EnsureInit(); return m_roundType; }
    void SetRoundType(TRoundType Value);
    TPlanType GetPlanType() const { EnsureInit(); return m_planType; }
    void SetPlanType(TPlanType Value);
    bool GetUseLocalFreq() const { EnsureInit(); return m_useLocalFreq; }
    void SetUseLocalFreq(bool Value);
    TFreqPeriodType GetFreqPeriodType() const { EnsureInit(); return m_freqPeriodType; }
    void SetFreqPeriodType(TFreqPeriodType Value);
    std::int32_t GetMultiplyDivide() const { EnsureInit(); return m_multiplyDivide; }
    void SetMultiplyDivide(std::int32_t Value);
    TPeriodType GetLocalFreqPeriodConnection() const { EnsureInit(); return m_localFreqPeriodConnection; }
    void SetLocalFreqPeriodConnection(TPeriodType Value);
    std::int32_t GetRelationIndex() const { return m_relationIndex; }
    void SetRelationIndex(std::int32_t Value) { m_relationIndex = Value; }
    QString GetFormula() const;
    void SetFormula(const QString &Value);
    QString GetTagging() const;
    void SetTagging(const QString &Value);
    bool GetDefaultTagged() const;
    void SetDefaultTagged(bool Value);
    QString GetGrouped1() const;
    void SetGrouped1(const QString &Value);
    QString GetGrouped2() const;
    void SetGrouped2(const QString &Value);
    bool GetNoConfirmation() const;
    void SetNoConfirmation(bool Value);
    TPriority GetPriority() const;
    void SetPriority(TPriority Value);
    const TRelationChangeEvent &GetOnChangeRelation() const;
    void SetOnChangeRelation(TRelationChangeEvent Value);

    // The class's default basis, as stored without loading.
    TParameterType GetParameterTypeEx() const { return m_parameterType; }

    // --- Overrides --------------------------------------------------------------------------------
    QString GetText() const override;
    void SetUserID(const QString &Value) override;
    void Assign(TBaseObject *Source) override;
    void AssignTo(TBaseObject *Source) override;
    void Notification(TBaseObject *Partner, TOperation Operation) override;
    void DropReference(TBaseObject *Partner) override;
    void ClearAssociations() override;
    void ModifyChildren(TCustomModifyer &Modifyer) override;
    virtual void DoChangeRelation();

protected:
    ~TBaseRelation() override;
    void BeforeDestruction() override;
    // Stores a value and writes when it changed.
    template <typename T> void setField(T &Field, const T &Value)
    {
        Init();
        if (Field == Value)
            return;
        Field = Value;
        Update();
    }
    // Direct stores of the basis and the frequency fields (floor defaults and slot derivations).
    void StoreParameterType(TParameterType Value) { m_parameterType = Value; }
    void StoreFreqPeriodType(TFreqPeriodType Value) { m_freqPeriodType = Value; }
    void StoreLocalFreqPeriodConnection(TPeriodType Value) { m_localFreqPeriodConnection = Value; }

private:
    friend class TRelationRowLoader; // links the owner of each line it makes, and renews a line read again
    // A basis outside the enumeration (rows of older versions) keeps the line's basis.
    void loadParameterType(TParameterType Value);
    // A line the mapper made before and a load reads again: its stored fields as a new line holds
    // them, the basis kept, so that a column the table lacks gives what it gives a new line.
    void loadNewValues();
    const TClassInfo *bindingClass() const;
    TBaseObject *searchOwner() const;
    TObjectBaseSet *findObjectSet();
    void bind();
    TObjectMethod *findObjectMethod(TBaseObject *Related);
    // The frequency profile of the service information in force; nullptr when none.
    TFreqProfile *freqProfile();
    TObjectFreq *findFreq(TObjectMethod *Method);
    // Const forms of the getters for the published properties.
    TBaseObject *relationForStream() const;
    TRelationList *relationListForStream() const;
    TObjectTime *timeForStream() const;
    QString unitTextForStream() const;
    template <TFreqTextType Kind> QString frequencyText() const
    {
        return const_cast<TBaseRelation *>(this)->GetFreqText(Kind);
    }

    TRef m_relation; // association: a library object or a placeholder
    double m_amount = 0;
    // What few lines carry, made when the first of it is set: most lines are loaded in bulk with
    // none of it, and a line's size is what a bulk load pays for in memory.
    struct TSeldomFields {
        QString Formula, Tagging, Grouped1, Grouped2;
        TRelationChangeEvent OnChangeRelation;
    };
    std::unique_ptr<TSeldomFields> m_seldom;
    TSeldomFields &seldom();
    QString seldomText(QString TSeldomFields::*Field) const;
    // Stores a text without a write; an empty one on a line without the fields makes none.
    void storeSeldom(QString TSeldomFields::*Field, const QString &Value);
    // The stored form of a seldom text.
    template <QString TSeldomFields::*Field> void loadSeldom(const QString &Value) { storeSeldom(Field, Value); }
    // As setField.
    void setSeldom(QString TSeldomFields::*Field, const QString &Value);
    TOwned<TRelationList> m_relationList;
    std::unique_ptr<TObjectTime> m_time;
    // What the binding and the look-ups of the object method, the frequency, the object set and
    // the frequency profile found inside the lookup scope that stands (TLookupScope). Made by the
    // first look-up in a scope: a bulk load makes lines by the hundred thousand that nothing looks
    // up yet, and a line's size is what it pays in memory.
    struct TLookups;
    struct TLookupsDeleter {
        void operator()(TLookups *Lookups) const noexcept;
    };
    std::unique_ptr<TLookups, TLookupsDeleter> m_lookups;
    // The line's look-ups for the scope that stands, emptied when they were made in another;
    // nullptr outside a scope.
    TLookups *lookups();
    // The small fields last and side by side: the floor line's own then fill the padding after
    // them rather than a word of their own.
    std::int32_t m_multiplyDivide = 0;
    std::int32_t m_relationIndex = 0;
    TParameterType m_parameterType = TParameterType::ptAmount;
    TParameterType m_parameterType2 = TParameterType::ptAmount;
    bool m_useLocalFreq = false;
    TFreqPeriodType m_freqPeriodType = TFreqPeriodType::fptNoPeriodType;
    TPeriodType m_localFreqPeriodConnection = TPeriodType::ptNone;
    TItemType m_itemType = TItemType::itNone; // chooses the list the line binds into
    bool m_lockedAmountFactor = false;
    TRoundType m_roundType = TRoundType::rtNotRounded;
    TPlanType m_planType = TPlanType::ptAllPlanTypes;
    bool m_defaultTagged = true;
    bool m_noConfirmation = false;
    bool m_subLinesLoaded = false;
    TPriority m_priority = TPriority::priorityNone;
};

#define KV_RELATION_KIND(Class)                                                                    \
    class Class : public TBaseRelation {                                                           \
        KV_CLASS(Class)                                                                            \
    public:                                                                                        \
        /* Its own constructor: a factory's value-initialization then does not first zero the */   \
        /* whole line, which a bulk load pays for in memory written. */                            \
        explicit Class(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0) : TBaseRelation(AOwner, AOID) {} \
        TObjectType GetObjectType() const override;                                                \
        const TClassInfo *GetObjectClass() const override;                                         \
        const TClassInfo *GetGrpObjClass() const override;                                         \
        TRelationList *CreateRelationList() override;                                              \
                                                                                                   \
    protected:                                                                                     \
        ~Class() override = default;                                                               \
    };

KV_RELATION_KIND(TInventoryRelation)
KV_RELATION_KIND(TWallRelation)
KV_RELATION_KIND(TCeilingRelation)
KV_RELATION_KIND(TSuppTimeRelation)
KV_RELATION_KIND(TWindowRelation)
KV_RELATION_KIND(TOutdoorRelation)
#undef KV_RELATION_KIND

// The lines of one object type of one owner (refers to them; the mapper owns them).
class TRelationList : public TBaseList {
    KV_CLASS(TRelationList)
public:
    using TBaseList::TBaseList;

    // From the bulk pool, as the lines: a bulk load makes up to seven lists per level.
    static void *operator new(std::size_t Size);
    static void operator delete(void *Block, std::size_t Size) noexcept;

    TBaseRelation *GetItems(int Index) { return static_cast<TBaseRelation *>(GetItem(Index)); }
    // Object type of the list class (0 for a plain list).
    TObjectType GetObjectType() const;
    // The relation class of an object type; TBaseRelation for an unknown one.
    static const TClassInfo &RelationClassOf(TObjectType Type);
    // The list class of an object type; nullptr for an unknown one.
    static const TClassInfo *ListClassOf(TObjectType Type);

    // Linear searches; the user ID matches ignoring case.
    TBaseRelation *FindItem(const QString &UserID, TPlanType PlanType, TPeriodType Period);
    TBaseRelation *FindItem(const QString &UserID, TPeriodType Period);
    TBaseRelation *FindItem(const QString &UserID, TPlanType PlanType);
    TBaseRelation *FindItem(const QString &UserID, TItemType ItemType, TPlanType PlanType);
    bool AnySpaceRelatedItemsPresent();
    // Fills the list from the sub-line table with the rows of OwnerIDX (class by ObjectType).
    void AddRelationFromDBTable(std::int32_t OwnerIDX, TObjectType ObjectType, TDataBaseTable &Table);
    // The loaders' append of a line read inside the list's init bracket (its owner and owning list
    // already set): nothing is written, and the line joins the OID index at the first look-up by
    // OID rather than one tree insert per line read.
    void AppendLoaded(TBaseObject *Item);
    // Room for Count more lines, made before they are appended.
    void ReserveLoaded(int Count);
    using TBaseList::GetItemByID;
    TBaseObject *GetItemByID(std::int32_t AOID, bool ANoInit = false) override;

    virtual TPlanType GetActivePlanType();
    int UserIDCompare(TBaseObject *Item1, TBaseObject *Item2) override;
    TBaseObject *GetItemByItem(const TBaseObject *Item) override;
    void Import(TImportModifyer &Modifyer) override;
    TBaseObject *GetImportObject(TImportModifyer &Modifyer) override;

protected:
    ~TRelationList() override = default;
    // The keys of UserIDCompare shared by every list; 0 when they are equal.
    static int compareRelationKeys(TBaseRelation *A, TBaseRelation *B);

private:
    friend class TObjectRelation; // marks the lists its bulk load makes
    bool m_oidIndexBehind = false; // lines appended by AppendLoaded are not in the OID index yet
    // Set while a bulk load fills a list it has just made, with no change handler and its order
    // stale from the start: each line's notice would do nothing, and is not sent.
    bool m_freshLoad = false;
};

// Lists of the kinds whose lines may be wrapped into groups; InitWrapper is their hook after load.
class TWrapperRelationList : public TRelationList {
    KV_CLASS(TWrapperRelationList)
public:
    using TRelationList::TRelationList;
    void DoInit() override;
    virtual void InitWrapper() {}

protected:
    ~TWrapperRelationList() override = default;
};

#define KV_RELATION_LIST_KIND(List, Base, Relation)                                                \
    class Relation;                                                                                \
    class List : public Base {                                                                     \
        KV_CLASS(List)                                                                             \
    public:                                                                                        \
        /* As the relation kinds: the factory does not zero the list first. */                     \
        explicit List(TBaseObject *AOwner = nullptr) : Base(AOwner) {}                             \
        Relation *GetItems(int Index) { return reinterpret_cast<Relation *>(GetItem(Index)); }     \
                                                                                                   \
    protected:                                                                                     \
        ~List() override = default;                                                                \
    };

class TInventoryRelationList : public TWrapperRelationList {
    KV_CLASS(TInventoryRelationList)
public:
    // As the relation kinds: the factory does not zero the list first.
    explicit TInventoryRelationList(TBaseObject *AOwner = nullptr) : TWrapperRelationList(AOwner) {}
    TInventoryRelation *GetItems(int Index) { return static_cast<TInventoryRelation *>(GetItem(Index)); }
    using TRelationList::FindItem;
    // The first line of UserID (ignoring case), whatever its plan type or period.
    TBaseRelation *FindItem(const QString &UserID);

protected:
    ~TInventoryRelationList() override = default;
};
KV_RELATION_LIST_KIND(TWallRelationList, TWrapperRelationList, TWallRelation)
KV_RELATION_LIST_KIND(TCeilingRelationList, TWrapperRelationList, TCeilingRelation)
KV_RELATION_LIST_KIND(TSuppTimeRelationList, TRelationList, TSuppTimeRelation)
KV_RELATION_LIST_KIND(TWindowRelationList, TWrapperRelationList, TWindowRelation)
KV_RELATION_LIST_KIND(TOutdoorRelationList, TWrapperRelationList, TOutdoorRelation)
#undef KV_RELATION_LIST_KIND

class TFloorRelation;
class TFloorRelationList;
class TInventoryRelationList;
class TProxyListBase;

// The mapper of each relation class and whether the lines it makes are floor lines, found once
// per class: the lines of one owner come ordered by kind, so the kind changes from line to line.
class TRelationKindMappers {
public:
    // Follows the process's mapper list: one set since is another database, whose mappers are
    // found anew. A reader of lines calls it before it reads.
    void Bind();
    // The mapper of Class in the mapper list of the last Bind.
    TProxyBase &MapperOf(const TClassInfo &Class);
    // Relation as a floor line, or nullptr; asked once per class Class's mapper made.
    TFloorRelation *AsFloor(const TClassInfo &Class, TBaseRelation *Relation);

private:
    friend class TRelationRowLoader; // one slot per line for both answers
    struct TSlot {
        const TClassInfo *Class = nullptr;
        TProxyBase *Mapper = nullptr;
        const TClassInfo *Made = nullptr; // the class of the line last made, and whether it is a floor line
        bool Floor = false;
        const std::type_info *MadeType = nullptr; // the dynamic type of the line last made
    };
    TSlot &slotOf(const TClassInfo &Class);
    // slotOf for a class its caller also names by a kind (below 8, always the same for the class):
    // the slot found last for that kind when it still holds the class, else as slotOf. The lines of
    // one owner come by kind, and their kinds change from line to line.
    inline TSlot &slotOf(const TClassInfo &Class, std::size_t Kind);
    TSlot &learnKind(const TClassInfo &Class, std::size_t Kind);
    static TProxyBase &mapperOf(TSlot &Slot);
    // Inline, as the loaders ask it for every line: the class's answer is found once per class made.
    static inline TFloorRelation *asFloor(TSlot &Slot, TBaseRelation *Relation);
    static void learnMade(TSlot &Slot, const std::type_info &Type, TBaseRelation *Relation);

    std::array<TSlot, 8> m_slots{}; // the seven kinds and the plain line
    std::size_t m_last = 0; // the slot last asked for
    std::array<std::uint8_t, 8> m_byKind{}; // the slot last found for each kind
    TProxyListBase *m_list = nullptr;
};

// While one stands on a thread, the bulk reads of lines there share its mappers: a tree load reads
// the lines of many thousand owners, each a few lines of every kind. The innermost scope serves;
// the caller keeps it on its stack.
class TRelationLoadScope {
public:
    TRelationLoadScope();
    ~TRelationLoadScope();
    TRelationLoadScope(const TRelationLoadScope &) = delete;
    TRelationLoadScope &operator=(const TRelationLoadScope &) = delete;

    // The mappers of the innermost scope on this thread; nullptr when none stands.
    static TRelationKindMappers *Current();

private:
    TRelationKindMappers m_mappers;
    TRelationLoadScope *m_outer;
};

// The owner of relation lines: levels, departments, relations, model rooms and work plans.
class TObjectRelation : public TGridObject {
    KV_CLASS(TObjectRelation)
public:
    explicit TObjectRelation(TBaseObject *AOwner = nullptr, std::int32_t AOID = 0);

    // The seven lists, made on first use; nullptr while this owner's bulk load runs.
    TInventoryRelationList *GetInventoryRelationList();
    TFloorRelationList *GetFloorRelationList();
    TWallRelationList *GetWallRelationList();
    TCeilingRelationList *GetCeilingRelationList();
    TSuppTimeRelationList *GetSuppTimeRelationList();
    TWindowRelationList *GetWindowRelationList();
    TOutdoorRelationList *GetOutdoorRelationList();
    // The list of object types 1 … 7; nullptr for any other.
    TRelationList *ObjectRelationList(TObjectType Type);
    // The list as it stands, without making or loading it.
    TRelationList *RelationListRef(TObjectType Type) const;
    TRelationList *CreateRelationList(TObjectType Type);
    // The floor-type line of the active plan type.
    TFloorRelation *GetFloorRelation();

    std::int8_t GetFurnishLevel() const;
    void SetFurnishLevel(std::int8_t Value);
    // The loaders' direct store.
    void LoadFurnishLevel(std::int8_t Value) { m_furnishLevel = Value; }
    QString GetTheUserID() const { return GetUserID(); }
    bool GetLoadingRelations() const { return m_loading; }

    // The owner's sums and total sums (owned), made on first use by InitSums / InitTotalSums;
    // nullptr for an owner kind that keeps none. Inline once made: a recalculation asks the room
    // and each ancestor for them again and again.
    TTimeCostList *GetSums() const { return m_sums ? m_sums.get() : makeSums(); }
    virtual TTimeCostList *GetTotalSums() const;

    // Loads all seven lists from the scratch tables (or, for a model room, its own two queries).
    void AddObjectRelationsFromDBTable();
    // The owner kind stored with the lines ("DBType"); it also chooses the tables to load from.
    virtual TDBType GetRelationOwnerKind() const { return TDBType::dbLevel; }

    void AddChild(TBaseObject *Child) override;
    void AssignTo(TBaseObject *Source) override;

protected:
    ~TObjectRelation() override;
    // Frees the lists; a failure other than the system's own becomes the owner's destruction error.
    void BeforeDestruction() override;
    // The sum lists of the owner kind, owned by this object; none here.
    virtual TOwned<TTimeCostList> InitSums();
    virtual TOwned<TTimeCostList> InitTotalSums();
    // The total list itself, whatever GetTotalSums answers for the owner kind.
    TTimeCostList *TotalSumsRef() const { return m_totalSums ? m_totalSums.get() : makeTotalSums(); }

private:
    // GetSums and TotalSumsRef the first time.
    TTimeCostList *makeSums() const;
    TTimeCostList *makeTotalSums() const;
    TRelationList *list(TObjectType Type);
    // Makes the list of Type (this owner's), which then no longer counts as loaded empty.
    TRelationList *makeList(TObjectType Type);
    void loadFrom(TDataBaseTable &Lines, TDataBaseTable &SubLines);

    std::array<TOwned<TRelationList>, 7> m_lists;
    // Bit Type - 1: the bulk load found no lines of Type; its list is made, empty and loaded, on
    // first use (most owners have lines of few kinds).
    std::uint8_t m_emptyLoaded = 0;
    mutable TOwned<TTimeCostList> m_sums;
    mutable TOwned<TTimeCostList> m_totalSums;
    std::int8_t m_furnishLevel = 5;
    bool m_loading = false;
};

} // namespace kv
