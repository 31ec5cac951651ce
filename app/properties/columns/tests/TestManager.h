#pragma once
// A manager whose columns the test registers, with a user hive of its own in a temporary folder.

#include "app/properties/columns/PropManagers.h"
#include "platform/tests/support/EnvironmentGuard.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <vector>

namespace kv::test {

class TTestManager : public props::TPropManager {
public:
    using TRegister = std::function<void(TTestManager &)>;
    explicit TTestManager(TRegister Register) : m_register(std::move(Register)) {}
    void RegisterColumns() override { m_register(*this); }
    void SetContext(TObject *) override {}

    // A column of class C with that caption, default alignment and group.
    template <typename C> C *Add(const QString &Caption, bool AlwaysShown = false)
    {
        return RegisterColumn<C>(Caption, props::TColumnAlignment::caLeft, TLevelPropertyGroupType::lpgtNone,
                                 TLevelPropertyDependencyType::lpdtNone, QString(), AlwaysShown);
    }

    // Recalculation requests, in order.
    std::vector<TBaseObject *> Recalcs;

private:
    TRegister m_register;
};

// The current user's registry in a temporary folder for the fixture's lifetime.
struct TUserHive {
    QTemporaryDir Dir;
    TEnvironmentGuard Guard{"KALVORA_REGISTRY_USER", QFile::encodeName(Dir.filePath(QStringLiteral("user.json")))};
};

} // namespace kv::test
