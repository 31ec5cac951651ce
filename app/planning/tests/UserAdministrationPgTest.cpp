// The user administration on the test PostgreSQL server: users in the server's user database and
// the access levels in its settings row.
#include "app/planning/AccessLevelModel.h"
#include "app/planning/UserAdministration.h"

#include "app/shell/UserLogOn.h"
#include "domain/helpers/ProgramSwitches.h"
#include "domain/users/Users.h"
#include "persistence/mappers/tests/PgMapperDatabase.h"
#include "persistence/settings/AccessLevelsSettings.h"
#include "persistence/settings/PasswordDigest.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QTemporaryDir>

namespace kv::test {
namespace {

// The active user has level 5 throughout. The refused calls come before the one accepted insert,
// so the later look at row 6 also shows that a refused rename left the stored name alone.
TEST(UserAdministrationOnPostgres, RightsNewUsersAndLevelNamesOnTheServer)
{
    KV_REQUIRE_TEST_POSTGRES();
    QTemporaryDir dir;
    QFile ini(dir.filePath(QStringLiteral("ZVR.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Installation]\nDefaultPassword=Server-Default-2\n");
    ini.close();
    // The new user is given no password below, so the digest stored for 55 has to come from the
    // DefaultPassword in this ini file. The file name is global to the program and is cleared at
    // the end.
    SetProgramIniFileName(ini.fileName());
    TUserIDAndPasswordForm::SetPasswordIterations(1);
    {
        // The inner block destroys the administration, the settings and the store before the
        // iteration count and the ini file name are put back.
        TPgMapperDatabaseOn<> store;
        RegisterUserList();
        const auto user = [](int ID, int Level, bool Online) {
            TUser *u = TUserList::AddUser(ID);
            u->SetText(QStringLiteral("User %1").arg(ID));
            u->SetAccessLevel(Level);
            u->SetOnline(Online);
            return u;
        };
        user(5, 5, false);
        user(6, 6, false);
        user(4, 4, true);
        store.Reload();
        TUserList::SetActiveUser(5);
        TUserList &list = *TUserList::GlobalList();
        TSQLAccessLevelsSettings access;
        // With the write limit at 5 the active user may write the system settings himself, which
        // bears on the guest types he may hand out.
        access.GetSystemSettings()->SetReadWrite(5);
        TUserAdministration admin(list, access);

        std::vector<int> values;
        for (const auto &item : admin.LevelItems())
            values.push_back(item.Value);
        // Stops the test when fewer than five entries came back, because begin() + 5 below would
        // then run past the end.
        ASSERT_GE(values.size(), 5u);
        EXPECT_EQ(std::vector<int>(values.begin(), values.begin() + 5), (std::vector<int>{5, 4, 3, 2, 1}));
        // Guest types are held as negative levels, so -3 means guest type 3 and the sign is turned
        // for the look-up. Which guests are offered depends on the settings row, so the test asks
        // only that those offered pass Check.
        for (int v : values)
            if (v < 0)
                EXPECT_TRUE(access.GetGuest(-v)->Check()) << v;
        EXPECT_EQ(admin.ModifyUser({6, QStringLiteral("Renamed"), {}, {}, {}, {}, 6}), TUserAdmResult::uaNotAllowed);
        EXPECT_EQ(admin.DeleteUser(6), TUserAdmResult::uaNotAllowed);
        // Level 4 is below the active level, so it is being online that blocks the deletion. The
        // reset fails for that reason and also because the active user is not at level 9.
        EXPECT_EQ(admin.DeleteUser(4), TUserAdmResult::uaNotAllowed);
        EXPECT_EQ(admin.ResetPassword(4), TUserAdmResult::uaNotAllowed);
        // Level 1 would be allowed in both calls. The ID is what fails: -1 belongs to the settings
        // template and 6 is taken.
        EXPECT_EQ(admin.AddUser({-1, QStringLiteral("Template"), {}, {}, {}, {}, 1}), TUserAdmResult::uaInvalid);
        EXPECT_EQ(admin.AddUser({6, QStringLiteral("Taken"), {}, {}, {}, {}, 1}), TUserAdmResult::uaInvalid);
        ASSERT_EQ(admin.AddUser({55, QStringLiteral("Stored"), QStringLiteral("st"), {}, {}, {}, 2}), TUserAdmResult::uaDone);

        TAccessLevelModel model(access, 5);
        std::array<QString, 9> names;
        for (int l = 1; l <= 9; ++l)
            names[size_t(l - 1)] = QStringLiteral("Server %1").arg(l);
        // The model works for level 5, so of the nine names handed over those above 5 are not
        // stored: level 5 reads back as "Server 5", level 6 with its default name.
        ASSERT_TRUE(model.SaveNames(names));

        for (TUser *u : admin.ListedUsers(true))
            EXPECT_NE(u->GetID(), TUserAdministration::SettingsTemplateID);
        // The rows as stored.
        const auto column = [&](int ID, const char *Column) {
            return store.UserValue(QStringLiteral("Users"), QString::fromLatin1(Column), QStringLiteral("\"UserID\" = ?"), {ID}).toString();
        };
        store.Reload();
        EXPECT_EQ(column(55, "Name"), QStringLiteral("Stored"));
        EXPECT_EQ(column(55, "UserInit"), QStringLiteral("ST"));
        EXPECT_EQ(column(55, "AccessLevel"), QStringLiteral("2"));
        EXPECT_TRUE(TPasswordDigest::Check(QStringLiteral("Server-Default-2"), column(55, "Password")));
        EXPECT_EQ(column(6, "Name"), QStringLiteral("User 6"));
        // A second settings object shares no values with the one that saved, so the names it
        // returns come from the server.
        TSQLAccessLevelsSettings back;
        EXPECT_EQ(back.GetAccessLevelName(5), QStringLiteral("Server 5"));
        EXPECT_EQ(back.GetAccessLevelName(6), TAccessLevels::DefaultLevelName(6));
    }
    TUserIDAndPasswordForm::SetPasswordIterations(TPasswordDigest::DefaultIterations);
    SetProgramIniFileName(QString());
}

} // namespace
} // namespace kv::test
