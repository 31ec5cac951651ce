#include "app/planning/StaffEditor.h"

#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/bases/UserRights.h"
#include "domain/levels/Customers.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/Teams.h"

namespace kv::planning {

namespace {

// The fields of a person or a team, the ID and the second field by kind.
template <typename R> void readRecord(const R &Record, std::array<QString, TStaffEditor::FieldCount> &F)
{
    using E = TStaffEditor;
    F[E::sfName] = Record.GetText();
    F[E::sfAdress1] = Record.GetAdress1();
    F[E::sfAdress2] = Record.GetAdress2();
    F[E::sfZipCode] = Record.GetZipCode();
    F[E::sfCity] = Record.GetCity();
    F[E::sfStateCountry] = Record.GetStateCountry();
    F[E::sfTelephone] = Record.GetTelephone();
    F[E::sfMobile] = Record.GetMobilePhone();
    F[E::sfEMail] = Record.GetEMail();
    F[E::sfComment] = Record.GetComment();
    F[E::sfPicture] = Record.GetPictureFilename();
}

template <typename R> void writeRecord(R &Record, const std::array<QString, TStaffEditor::FieldCount> &F)
{
    using E = TStaffEditor;
    Record.SetText(F[E::sfName]);
    Record.SetAdress1(F[E::sfAdress1]);
    Record.SetAdress2(F[E::sfAdress2]);
    Record.SetZipCode(F[E::sfZipCode]);
    Record.SetCity(F[E::sfCity]);
    Record.SetStateCountry(F[E::sfStateCountry]);
    Record.SetTelephone(F[E::sfTelephone]);
    Record.SetMobilePhone(F[E::sfMobile]);
    Record.SetEMail(F[E::sfEMail]);
    Record.SetComment(F[E::sfComment]);
    Record.SetPictureFilename(F[E::sfPicture]);
}

bool customerRelated(const TGridObject &Record)
{
    if (const auto *person = dynamic_cast<const TPersonnel *>(&Record))
        return person->CustomerRelated();
    const auto *team = dynamic_cast<const TTeam *>(&Record);
    return team && team->CustomerRelated();
}

} // namespace

TStaffEditor::TStaffEditor(TStaffKind Kind) : m_kind(Kind)
{
    GlobalList = [Kind] { return Kind == TStaffKind::skPerson ? TProblemDomain().GetPersonnelList() : TProblemDomain().GetTeamList(); };
}

void TStaffEditor::SetField(TField F, const QString &Value)
{
    switch (F) {
    case sfID: m_fields[F] = Value.toUpper().left(10); break;
    case sfEMail:
    case sfComment:
    case sfPicture: m_fields[F] = Value; break;
    default: m_fields[F] = Value.left(50); break;
    }
}

void TStaffEditor::ClearFields()
{
    m_fields.fill(QString());
    IsNew = true;
    m_record = nullptr;
    CustomerRelated = Customer != nullptr;
}

void TStaffEditor::Load(TGridObject &Record)
{
    IsNew = false;
    m_record = &Record;
    // One rule both ways: the record belongs to a customer.
    CustomerRelated = customerRelated(Record);
    if (auto *person = dynamic_cast<TPersonnel *>(&Record)) {
        readRecord(*person, m_fields);
        m_fields[sfID] = person->GetInits();
        m_fields[sfSecond] = person->GetName2();
    } else if (auto *team = dynamic_cast<TTeam *>(&Record)) {
        readRecord(*team, m_fields);
        m_fields[sfID] = team->GetUserID();
        m_fields[sfSecond] = team->GetDescriptionShort();
    }
}

TBaseList *TStaffEditor::globalList() const { return GlobalList ? GlobalList() : nullptr; }

TBaseList *TStaffEditor::customerList() const
{
    if (!Customer)
        return nullptr;
    return m_kind == TStaffKind::skPerson ? static_cast<TBaseList *>(Customer->GetPersonnelList())
                                          : static_cast<TBaseList *>(Customer->GetTeamList());
}

TBaseList *TStaffEditor::TargetList() const { return CustomerRelated && Customer ? customerList() : globalList(); }

bool TStaffEditor::taken(TBaseList *List) const
{
    // The global list holds the customers' records as well; the loaded record never clashes with itself.
    const QString &id = m_fields[sfID];
    for (int i = 0, n = List ? List->GetCount() : 0; i < n; ++i)
        if (TBaseObject *other = List->GetItem(i); other != m_record && other->GetUserID() == id)
            return true;
    return false;
}

bool TStaffEditor::OkEnabled() const
{
    if (m_fields[sfName].isEmpty() || !TUserRights::MayWrite(TRightArea::raWorkPlanning))
        return false;
    if (Mode != TFormMode::fmAdd)
        return true;
    if (m_fields[sfID].isEmpty())
        return false;
    if (!CustomerRelated || !Customer)
        return !taken(globalList());
    // A person's initials must be free globally too; a team's ID only in the customer's list.
    return !taken(customerList()) && (m_kind == TStaffKind::skTeam || !taken(globalList()));
}

bool TStaffEditor::CustomerRelatedEditable() const
{
    if (!Customer)
        return false;
    return Mode == TFormMode::fmAdd || !CustomerRelated || !taken(globalList());
}

bool TStaffEditor::Save(TGridObject &Record)
{
    if (!TUserRights::MayWrite(TRightArea::raWorkPlanning))
        return false;
    if (auto *person = dynamic_cast<TPersonnel *>(&Record)) {
        writeRecord(*person, m_fields);
        person->SetInits(m_fields[sfID]);
        person->SetName2(m_fields[sfSecond]);
    } else if (auto *team = dynamic_cast<TTeam *>(&Record)) {
        writeRecord(*team, m_fields);
        team->SetUserID(m_fields[sfID]);
        team->SetDescriptionShort(m_fields[sfSecond]);
    }
    const bool related = customerRelated(Record);
    if (IsNew || CustomerRelated == related || (!related && !Customer)) {
        Record.Update();
        return true;
    }
    // Lists never free what they give up: the record changes its owner, is stored, and joins the other list.
    TBaseList *from = related ? customerList() : globalList();
    TBaseList *to = related ? globalList() : customerList();
    if (from)
        from->Remove(&Record);
    Record.BeginInit();
    Record.SetOwner(related ? nullptr : Customer);
    Record.EndInit();
    Record.Update();
    if (to)
        to->Add(&Record, false);
    return true;
}

} // namespace kv::planning
