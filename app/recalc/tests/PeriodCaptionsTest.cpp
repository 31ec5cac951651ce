// The period captions over the property pages on the program's own database: the profile's names
// or the quoted standard texts on every header, the program-code editors only for active periods
// below the customer, the floor-method boxes only below it, nothing while the database opens.
#include "app/properties/tests/PagesFixture.h"

#include "app/recalc/PeriodCaptions.h"
#include "app/recalc/RecalcDoor.h"
#include "domain/timestandards/PeriodProfiles.h"

#include <QDialog>
#include <QLabel>

namespace kv::test {
namespace {

class PeriodCaptions : public TPagesFixture {
protected:
    void SetUp() override
    {
        TPagesFixture::SetUp();
        installDoors = [](TMainForm &Form) {
            InstallPropertyPages(Form);
            InstallRecalcViews(Form);
        };
    }
    bool enabled(const QString &Name) const
    {
        QWidget *w = form->findChild<QWidget *>(Name);
        EXPECT_NE(w, nullptr) << Name.toStdString();
        return w && w->isEnabled();
    }
    // The program-code controls of period N enabled, all five alike.
    bool programOn(int N) const
    {
        const QString p = QString::number(N);
        const bool on = enabled(QStringLiteral("KeyInfo_PgmP") + p);
        for (const char *name : {"sbtnProgPeriod", "KeyInfo_AltPgmP", "FrPgmCode"})
            EXPECT_EQ(enabled(QLatin1String(name) + p), on) << name << N;
        return on;
    }
    QString header(int N) const { return form->findChild<QLabel *>(QStringLiteral("pnPeriod%1_1").arg(N))->text(); }
    TLevel *customerLevel() const { return form->GetCurrentCustomer(); }
};

TEST_F(PeriodCaptions, NamesAndEditorsFollowTheProfileAndTheLevelKind)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  buildCustomer(Form);
                  showTree();
                  select(room(0));
                  TCustomer *customer = Form.GetCurrentCustomer();
                  ASSERT_NE(customer, nullptr);
                  TPeriodProfile *profile = customer->GetPeriodProfile();
                  ASSERT_NE(profile, nullptr);
                  profile->SetPeriodName1(QStringLiteral("Summer"));
                  profile->SetPeriodName2(QStringLiteral("Winter"));
                  profile->SetPeriodName3(QString());
                  profile->SetPeriodDays1(100);
                  profile->SetPeriodDays2(100);
                  profile->SetPeriodDays3(0);

                  // A room-information window of the drawing, owned by the main window, has two groups.
                  QDialog info(&Form);
                  info.setObjectName(QStringLiteral("CAD_InfoForm"));
                  for (const char *name : {"pnPeriod1_2", "pnPeriod2_2", "pnPeriod3_2", "pnPeriod1_3", "pnPeriod2_3", "pnPeriod3_3"})
                      (new QLabel(&info))->setObjectName(QLatin1String(name));

                  // One of its rooms: the names (an empty one too), program codes of the active periods.
                  Form.Doors().RecalcViews->RefreshPeriodCaptions();
                  EXPECT_EQ(info.findChild<QLabel *>(QStringLiteral("pnPeriod1_3"))->text(), QStringLiteral("Summer"));
                  EXPECT_EQ(info.findChild<QLabel *>(QStringLiteral("pnPeriod2_2"))->text(), QStringLiteral("Winter"));
                  EXPECT_EQ(header(1), QStringLiteral("Summer"));
                  EXPECT_EQ(header(2), QStringLiteral("Winter"));
                  EXPECT_EQ(header(3), QString());
                  EXPECT_TRUE(programOn(1));
                  EXPECT_TRUE(programOn(2));
                  EXPECT_FALSE(programOn(3)) << "period 3 is not active";
                  EXPECT_TRUE(enabled(QStringLiteral("cbTrimMethod2P3")));

                  // While the database opens nothing changes.
                  profile->SetPeriodName1(QStringLiteral("Spring"));
                  Form.SetBusyFlag(0);
                  Form.Doors().RecalcViews->RefreshPeriodCaptions();
                  EXPECT_EQ(header(1), QStringLiteral("Summer"));
                  Form.ClearBusyFlag(0);

                  // The customer itself: neither floor methods nor program codes.
                  select(customerLevel());
                  Form.Doors().RecalcViews->RefreshPeriodCaptions();
                  EXPECT_FALSE(enabled(QStringLiteral("cbNormalMethod1P1")));
                  EXPECT_FALSE(programOn(1));

                  // Without a profile: the quoted standard texts, no program codes even for a room.
                  customer->SetPeriodProfile(nullptr);
                  select(room(0));
                  Form.Doors().RecalcViews->RefreshPeriodCaptions();
                  for (int n = 1; n <= 3; ++n) {
                      EXPECT_EQ(header(n), QStringLiteral("'Period %1'").arg(n));
                      EXPECT_FALSE(programOn(n)) << n;
                  }
                  EXPECT_TRUE(enabled(QStringLiteral("cbNormalMethod1P1")));
                  customer->SetPeriodProfile(profile);
              }),
              0);
}

} // namespace
} // namespace kv::test
