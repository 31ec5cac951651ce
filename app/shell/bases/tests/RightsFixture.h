#pragma once
// Access levels held in memory for one test, and a logged-on user whose level the test sets:
// level 9 writes every area with the levels' values at creation, level 1 writes none of the areas
// the editors ask about.

#include "domain/users/Users.h"
#include "persistence/settings/AccessLevelsSettings.h"
#include "persistence/settings/ProxySettings.h"

namespace kv::test {

class TMemoryAccessLevels : public TAccessLevels {
protected:
    void DoLoad() override {}
    void DoSave() override {}
};

class TRightsScope {
public:
    explicit TRightsScope(int Level = 9)
    {
        TSettingsFactory::Clear(TSettingsGroup::sgAccess);
        TSettingsFactory::RegisterGroup(TSettingsGroup::sgAccess,
                                        [](TConnectionType) { return std::make_unique<TMemoryAccessLevels>(); });
        TSettingsFactory::SetConnectionTypeProvider([] { return TConnectionType::ctParadox; });
        m_level = Level;
        Reapply();
    }
    ~TRightsScope()
    {
        TUserList::SetActiveUser(-1);
        TSettingsFactory::Clear(TSettingsGroup::sgAccess);
        TSettingsFactory::SetConnectionTypeProvider({});
        RegisterAccessLevelsSettings();
    }
    TRightsScope(const TRightsScope &) = delete;
    TRightsScope &operator=(const TRightsScope &) = delete;

    void SetLevel(int Level)
    {
        m_level = Level;
        TUserList::GetActiveUser()->SetAccessLevel(Level);
    }
    // Logs the user on again (after the lists were reloaded).
    void Reapply()
    {
        TUserList::AddUser(UserID)->SetAccessLevel(m_level);
        TUserList::SetActiveUser(UserID);
    }
    TAccessLevels *Levels() const { return dynamic_cast<TAccessLevels *>(TSettingsFactory::GetAccess()); }

    static constexpr std::int32_t UserID = 4711;

private:
    int m_level;
};

} // namespace kv::test
