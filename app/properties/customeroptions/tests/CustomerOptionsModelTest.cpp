#include "app/properties/customeroptions/CustomerOptionsModel.h"

#include "domain/levels/Customers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kv::customeroptions {
namespace {

TEST(CustomerOptionsRules, WorkSpeedAndSupplementStayInRange)
{
    EXPECT_EQ(TCustomerOptionsModel::ClampSpeed(300), 250);
    EXPECT_EQ(TCustomerOptionsModel::ClampSpeed(-5), 0);
    EXPECT_EQ(TCustomerOptionsModel::ClampSpeed(90), 90);
    EXPECT_EQ(TCustomerOptionsModel::ClampSupplement(30), 25);
    EXPECT_EQ(TCustomerOptionsModel::ClampSupplement(2.5), 2.5);
}

TEST(CustomerOptionsRules, FactorCaptionsFollowTheButtonAndTheLocale)
{
    const QLocale english(QLocale::English), german(QLocale::German);
    struct {
        QString Got, Expected;
    } const cases[] = {
        {TCustomerOptionsModel::SpeedFactorCaption(90, true, english), QStringLiteral("0.90")},
        {TCustomerOptionsModel::SpeedFactorCaption(90, true, german), QStringLiteral("0,90")},
        {TCustomerOptionsModel::SpeedFactorCaption(90, false, english), QStringLiteral("1.00")},
        {TCustomerOptionsModel::SupplementFactorCaption(2.5, true, english), QStringLiteral("1.0250")},
        {TCustomerOptionsModel::SupplementFactorCaption(2.5, false, english), QStringLiteral("1.0000")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.Got, c.Expected);
}

TEST(CustomerOptionsRules, ProductionPresets)
{
    TCustomerOptionsModel model;
    model.Production.SpeedFactor.fill(false);
    model.ApplyProductionPreset(2); // "Cleaning, Technical, Machine"
    for (int i = 0; i < WorkTypeCount; ++i) {
        const auto type = TWorkType(i + 1);
        EXPECT_EQ(model.Production.Include[size_t(i)],
                  type == TWorkType::wtCleaning || type == TWorkType::wtTechnical || type == TWorkType::wtMachine)
            << i;
        EXPECT_TRUE(model.Production.SpeedFactor[size_t(i)]);
    }
    model.ApplyProductionPreset(1);
    EXPECT_EQ(std::count(model.Production.Include.begin(), model.Production.Include.end(), true), 1);
    model.ApplyProductionPreset(0);
    EXPECT_EQ(std::count(model.Production.Include.begin(), model.Production.Include.end(), true), WorkTypeCount);
}

TEST(CustomerOptionsRules, WeekPlanningListsDependOnTheDisplayMode)
{
    TGeneralValues g;
    for (int mode = 0; mode < 6; ++mode) {
        g.DisplayModeItem = mode;
        EXPECT_EQ(g.ThoroughTxtEnabled(), mode >= 3) << mode;
        EXPECT_EQ(g.SelectedPeriodEnabled(), mode == 1) << mode;
    }
}

TEST(CustomerOptionsRules, ChosenFoldersAreStoredRelativeOnlyInsideTheDatabaseFolder)
{
    QTemporaryDir root;
    const QDir dir(root.path());
    ASSERT_TRUE(dir.mkpath(QStringLiteral("Data/Docs/Customer1")));
    ASSERT_TRUE(dir.mkpath(QStringLiteral("Outside")));
    ASSERT_TRUE(dir.mkpath(QStringLiteral("DataOther")));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("Outside")), dir.filePath(QStringLiteral("Data/Escape"))));
    const QString data = dir.filePath(QStringLiteral("Data"));
    struct {
        QString Chosen, Stored;
    } const cases[] = {
        {dir.filePath(QStringLiteral("Data/Docs/Customer1")), QStringLiteral("Docs/Customer1")},
        {data, QString()},
        {data + QLatin1Char('/'), QString()},
        // A link inside the folder that leads out of it stays as chosen.
        {dir.filePath(QStringLiteral("Data/Escape")), dir.filePath(QStringLiteral("Data/Escape"))},
        // A sibling whose name begins like the folder is not inside it.
        {dir.filePath(QStringLiteral("DataOther")), dir.filePath(QStringLiteral("DataOther"))},
        {dir.filePath(QStringLiteral("Outside")), dir.filePath(QStringLiteral("Outside"))},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TCustomerOptionsModel::FolderToLink(data, c.Chosen), c.Stored) << c.Chosen.toStdString();

    // The browser starts in the database folder for a blank link and below it for a relative one.
    EXPECT_EQ(TCustomerOptionsModel::FolderStart(data, QStringLiteral("  ")), data);
    EXPECT_EQ(QDir::cleanPath(TCustomerOptionsModel::FolderStart(data, QStringLiteral("Docs"))),
              QDir::cleanPath(dir.filePath(QStringLiteral("Data/Docs"))));
    EXPECT_EQ(TCustomerOptionsModel::FolderStart(data, QStringLiteral("Nowhere")), QStringLiteral("Nowhere"));
}

} // namespace
} // namespace kv::customeroptions
