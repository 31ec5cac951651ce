#include "app/planning/UserAdministrationDoor.h"

#include "app/planning/FindLazyUsers.h"
#include "app/planning/FrmAccessLevelDefinition.h"
#include "app/planning/FrmPasswordEnterAndVerify.h"
#include "app/planning/FrmUserAdministration.h"

namespace kv {

void TUserAdministrationDoor::ShowUserAdministration() { kv::ShowUserAdministration(m_owner); }
void TUserAdministrationDoor::ShowAccessLevelDefinition() { kv::ShowAccessLevelDefinition(m_owner); }
void TUserAdministrationDoor::ChangeUserPassword(std::int32_t UserID, bool Administrator)
{
    kv::ChangeUserPassword(UserID, Administrator, m_owner);
}
void TUserAdministrationDoor::FindLazyUsers() { kv::FindLazyUsers(m_owner); }
bool TUserAdministrationDoor::EnterNewPassword(QString &Password, QString &Verification)
{
    return kv::EnterNewPassword(Password, Verification, m_owner);
}

} // namespace kv
