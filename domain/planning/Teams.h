#pragma once
// Teams of cleaners that work plans are given to: global teams and teams of one customer, each
// known by its user ID. A team shows the planning load of the plans that have it.

#include "domain/core/BaseLists.h"
#include "domain/core/GridObjects.h"
#include "domain/vocabulary/DomainEnums.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace kv {

class TDataBaseTable;
class TLevelList;
class TWorkPlan;

class TTeam : public TGridObject {
    KV_CLASS(TTeam)
public:
    using TGridObject::TGridObject;

#define KV_TEAM_FIELD(Name)                                                                        \
    QString Get##Name() const;                                                                     \
    void Set##Name(const QString &Value);
    KV_TEAM_FIELD(Adress1)
    KV_TEAM_FIELD(Adress2)
    KV_TEAM_FIELD(City)
    KV_TEAM_FIELD(EMail)
    KV_TEAM_FIELD(MobilePhone)
    KV_TEAM_FIELD(DescriptionShort)
    KV_TEAM_FIELD(PictureFilename)
    KV_TEAM_FIELD(StateCountry)
    KV_TEAM_FIELD(Telephone)
    KV_TEAM_FIELD(ZipCode)
#undef KV_TEAM_FIELD

    bool CommentExists() const { return !GetComment().isEmpty(); }
    // The owner is a customer (not a team of the global list).
    bool CustomerRelated() const;
    // The sum of the disposable time of the weekday over the team's plans.
    std::int32_t GetDispTime(TDayInWeek Day) const;
    // The sum of the overall disposable time over the team's plans of exactly this period type.
    std::int32_t GetDispTimeOverall(TPeriodType PeriodType) const;
    // The sum over the team's plans of their used (free) time on the weekday of week 1 … 4 (week
    // 1 holds today); 0 for days outside a plan.
    double GetUsedTimeWeek(int Week, TDayInWeek Day) const;
    double GetFreeTimeWeek(int Week, TDayInWeek Day) const;
    // Calls F for every work plan whose team is this very object: of the owning customer, or of
    // every customer of the level tree for a global team.
    template <typename F> void ForEachPlan(F &&f) const { forEachPlan(std::function<void(const TWorkPlan &)>(f)); }
    // Appends the customers of Levels in tree order, looking below countries, regions, branches and
    // customer groups only.
    static void GetCustomerList(TLevelList *Levels, std::vector<TBaseObject *> &Customers);
    // The source's fields without writing, then the inherited part.
    void AssignTo(TBaseObject *Source) override;
    // A customer's team also leaves the global list.
    void DoDelete(TDeleteModifyer &Modifyer) override;
    // Leaves the customer's and the global list: freed by its mapper, it may be in both.
    void BeforeDestruction() override;

protected:
    ~TTeam() override = default;

private:
    void forEachPlan(const std::function<void(const TWorkPlan &)> &f) const;

    QString m_adress1, m_adress2, m_city, m_eMail, m_mobilePhone, m_descriptionShort, m_pictureFilename,
        m_stateCountry, m_telephone, m_zipCode;
};

// The global list (no owner) or one customer's teams; removing a team from either never frees
// it. User IDs are compared exactly (letter case counts).
class TTeamList : public TBaseList {
    KV_CLASS(TTeamList)
public:
    using TBaseList::TBaseList;
    TTeam *GetItems(int Index) { return static_cast<TTeam *>(GetItem(Index)); }

    // Loads first, then the inherited Add.
    int Add(TBaseObject *Item, bool APrepare) override;
    using TBaseList::Add;
    // The first team in list order with this user ID and, unless Key is -1, this OID.
    TTeam *FindTeam(const QString &UserID, std::int32_t Key);
    using TBaseList::GetItemByID;
    TBaseObject *GetItemByID(const QString &UserID) override;
    // From Index on; on a hit Index becomes its position, otherwise it stays.
    TTeam *GetNextItemByID(const QString &UserID, int &Index);
    using TBaseList::GetName;
    // The team's text; "<< The object do not exists! >>" when no team has the user ID.
    QString GetName(const QString &UserID) override;
    // A customer's loaded list takes its teams out of the global list and out of itself, deleting
    // none; any other list clears as usual.
    void Clear() override;
    // A customer's list only clears (nothing leaves storage); the global list deletes every team.
    void DeleteAll() override;
    // The teams of the list's owner (CustomerIDX = its OID, 0 for the global list) from a result
    // table of team rows in ascending CustomerIDX.
    void AddTeamsFromDbTable(TDataBaseTable &Table);

protected:
    ~TTeamList() override = default;
};

// Registers how the facade makes the global person and team lists (done when the library loads;
// tests call it again).
void RegisterStaffLists();

} // namespace kv
