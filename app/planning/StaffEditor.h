#pragma once
// The "Personnel" and "Team" editors without their widgets: one record of the staff, a person or
// a team, global or owned by a customer ("Customer related"). The two kinds differ only in their
// ID (a person's initials, a team's user ID), their second field (second name, short description),
// their lists and the duplicate test of a new customer-related record.
//
// Ownership: the editor holds texts only; records, customer and lists are referenced.

#include "domain/vocabulary/StateEnums.h"

#include <QString>

#include <array>
#include <functional>

namespace kv {

class TBaseList;
class TBaseObject;
class TCustomer;
class TGridObject;

namespace planning {

enum class TStaffKind { skPerson, skTeam };

class TStaffEditor {
public:
    enum TField { sfID, sfName, sfSecond, sfAdress1, sfAdress2, sfZipCode, sfCity, sfStateCountry, sfTelephone,
                  sfMobile, sfEMail, sfComment, sfPicture, FieldCount };

    explicit TStaffEditor(TStaffKind Kind);

    TStaffKind Kind() const { return m_kind; }
    TFormMode Mode = TFormMode::fmAdd;
    TCustomer *Customer = nullptr;
    // 0 none, 1 the next record, 2 the previous one.
    int NavigationRequest = 0;
    bool CustomerRelated = false;
    bool IsNew = true;
    // Where the global persons or teams are; the domain facade's list unless a test sets another.
    std::function<TBaseList *()> GlobalList;

    QString Field(TField F) const { return m_fields[std::size_t(F)]; }
    // The ID in upper case, at most 10; the other short fields at most 50.
    void SetField(TField F, const QString &Value);

    // Empties every field, sets IsNew, ticks "Customer related" exactly with a customer.
    void ClearFields();
    // Shows a record and clears IsNew.
    void Load(TGridObject &Record);
    // ID and name given (new: the ID not taken), and the work-planning write right.
    bool OkEnabled() const;
    // "Customer related" may be changed: with a customer, and not for a loaded customer record
    // whose ID the global list holds already.
    bool CustomerRelatedEditable() const;
    // Writes the fields and, for a loaded record, moves it to the list "Customer related" names;
    // stores it. False without the write right (nothing is written then).
    bool Save(TGridObject &Record);
    // The list a new record belongs to.
    TBaseList *TargetList() const;

private:
    TBaseList *globalList() const;
    TBaseList *customerList() const;
    bool taken(TBaseList *List) const;

    TStaffKind m_kind;
    std::array<QString, FieldCount> m_fields;
    const TBaseObject *m_record = nullptr;
};

} // namespace planning
} // namespace kv
