#include "domain/users/UserSettings.h"

#include "domain/core/BaseObjects.h"
#include "platform/rtl/SysUtils.h"
#include "platform/typinfo/Collection.h"
#include "platform/typinfo/ComponentStream.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace kv {

// A customer as the time format sees it: only the published figures.
class TFigureCustomer : public TBaseObject {
    KV_CLASS(TFigureCustomer)
public:
    using TBaseObject::TBaseObject;
    double GetRoundsPerYearPeriodic1() const { return 4; }
    double GetRoundsPerYearPeriodic2() const { return 2; }
    double GetRoundsPerYearSpring() const { return 1; }

protected:
    ~TFigureCustomer() override = default;
};

KV_IMPLEMENT_CLASS(TFigureCustomer, TBaseObject, nullptr,
                   PublishedReadOnly("RoundsPerYearPeriodic1", &TFigureCustomer::GetRoundsPerYearPeriodic1),
                   PublishedReadOnly("RoundsPerYearPeriodic2", &TFigureCustomer::GetRoundsPerYearPeriodic2),
                   PublishedReadOnly("RoundsPerYearSpring", &TFigureCustomer::GetRoundsPerYearSpring))

namespace test {
namespace {

using L = TLevelType;

// Every published value of an object with its parts and collection items, by dotted path.
void collect(const TObject &Object, const QString &Prefix, QMap<QString, QVariant> &Values)
{
    for (const TPropInfo *p : Object.ClassType()->Properties()) {
        const QString path = Prefix + p->Name;
        if (p->Kind != TTypeKind::tkClass) {
            Values.insert(path, p->Get(Object));
            continue;
        }
        const TObject *child = p->Get(Object).value<TObject *>();
        if (const auto *collection = dynamic_cast<const TCollection *>(child)) {
            Values.insert(path + QStringLiteral(".Count"), collection->Count());
            for (int i = 0; i < collection->Count(); ++i)
                collect(*collection->Item(i), path + QStringLiteral("[%1].").arg(i), Values);
        } else if (child) {
            collect(*child, path + u'.', Values);
        }
    }
}

// Sets every writable value away from what it holds.
void changeAll(TObject &Object)
{
    for (const TPropInfo *p : Object.ClassType()->Properties()) {
        if (p->Kind == TTypeKind::tkClass) {
            TObject *child = p->Get(Object).value<TObject *>();
            if (auto *collection = dynamic_cast<TCollection *>(child)) {
                for (int i = 0; i < collection->Count(); ++i)
                    changeAll(*collection->Item(i));
            } else if (child) {
                changeAll(*child);
            }
            continue;
        }
        if (p->ReadOnly())
            continue;
        const QVariant v = p->Get(Object);
        switch (p->Kind) {
        case TTypeKind::tkBoolean: p->Set(Object, !v.toBool()); break;
        case TTypeKind::tkInteger: p->Set(Object, v.toInt() + 3); break;
        case TTypeKind::tkFloat: p->Set(Object, v.toDouble() + 1.25); break;
        case TTypeKind::tkString: p->Set(Object, QStringLiteral("Z") + v.toString()); break;
        case TTypeKind::tkEnumeration: p->Set(Object, (v.toInt() + 1) % int(p->EnumType->Names.size())); break;
        default: FAIL() << "no change for " << p->Name.toStdString();
        }
    }
}

class UserSettingsTest : public testing::Test {
protected:
    static inline int argc = 1;
    static inline char name[] = "domain_users_tests";
    static inline char *argv[] = {name, nullptr};
    QCoreApplication app{argc, argv};
    QTemporaryDir dir;
};

TEST_F(UserSettingsTest, EveryPublishedValueSurvivesSaveAndLoad)
{
    TUserSettings fresh;
    QMap<QString, QVariant> defaults;
    collect(fresh, QString(), defaults);
    EXPECT_GT(defaults.size(), 200);

    TUserSettings changed;
    changeAll(changed);
    QMap<QString, QVariant> set;
    collect(changed, QString(), set);
    ASSERT_EQ(set.keys(), defaults.keys());
    for (auto it = set.constBegin(); it != set.constEnd(); ++it) {
        if (!it.key().endsWith(QLatin1String("TimeDetails")) && !it.key().endsWith(QLatin1String(".Count"))) {
            EXPECT_NE(it.value(), defaults.value(it.key())) << it.key().toStdString();
        }
    }
    EXPECT_TRUE(changed.GetChanged());

    const QString file = dir.filePath(QStringLiteral("User12.settings"));
    changed.SaveToFile(file);
    TUserSettings loaded;
    loaded.LoadFromFile(file);
    QMap<QString, QVariant> back;
    collect(loaded, QString(), back);
    EXPECT_EQ(back, set);
}

TEST_F(UserSettingsTest, ADamagedOrForeignFileRaisesAndChangesNothing)
{
    TUserSettings settings;
    settings.GetCAD()->SetGridDistance(250);
    const QString file = dir.filePath(QStringLiteral("s.res"));
    settings.SaveToFile(file);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray good = f.readAll();
    f.close();

    TBehaviour foreign;
    const QString foreignFile = dir.filePath(QStringLiteral("f.res"));
    WriteComponentResFile(foreignFile, foreign);
    const QString cut = dir.filePath(QStringLiteral("cut.res"));
    QFile c(cut);
    ASSERT_TRUE(c.open(QIODevice::WriteOnly));
    c.write(good.left(good.size() / 2));
    c.close();
    for (const QString &bad : {foreignFile, cut}) {
        TUserSettings target;
        target.GetCAD()->SetGridDistance(7);
        target.GetBehaviour()->SetDBUpdate(9);
        EXPECT_THROW(target.LoadFromFile(bad), EReadError);
        EXPECT_EQ(target.GetCAD()->GetGridDistance(), 7);
        EXPECT_EQ(target.GetBehaviour()->GetDBUpdate(), 9);
    }
    TUserSettings target;
    EXPECT_THROW(target.LoadFromFile(dir.filePath(QStringLiteral("missing.res"))), EFOpenError);
    target.LoadFromFile(file);
    EXPECT_EQ(target.GetCAD()->GetGridDistance(), 250);
}

TEST_F(UserSettingsTest, Defaults)
{
    TUserSettings s;
    EXPECT_EQ(s.GetBehaviour()->GetDBUpdate(), 5);
    EXPECT_EQ(s.GetBehaviour()->GetHintShow(), 10);
    EXPECT_EQ(s.GetCAD()->GetGridDistance(), 100);
    EXPECT_EQ(s.GetCAD()->GetShowLevelType(), L::ltFloorPart);
    EXPECT_EQ(s.GetColorError(), 255);
    EXPECT_EQ(s.GetDatabasePath(), "Data");
    EXPECT_EQ(s.GetNoteDateMask(), "Date: #1   Time: #2   /#3");
    EXPECT_EQ(s.GetPictoColor()->GetThoInv(), 32768);
    EXPECT_EQ(s.GetEnterTimeFormat()->GetDecimalsMin(), 3);
    EXPECT_EQ(s.GetMeasurementFormat()->GetEnterLengthAs(), TEnterAs::eaMeters);
    EXPECT_EQ(s.GetObjectTimeFormat()->GetAreabasedFormat()->GetObjUnitType(), TObjUnitType::utM2);
    EXPECT_EQ(s.GetObjectTimeFormat()->GetPerimeterbasedFormat()->GetObjUnitType(), TObjUnitType::utMeter);
    EXPECT_EQ(s.GetPageControlStyle()->GetKeyFigures(), TTabStyle::tsTabs);
    EXPECT_FALSE(s.GetLevelDataVisible());

    TLevelAccessList &access = *s.GetLevelAccessList();
    ASSERT_EQ(access.Count(), 15);
    EXPECT_EQ(access.ActiveLevels(), (TLevelTypeSet{L::ltCustomer, L::ltBuilding, L::ltFloor, L::ltRoom}));
    EXPECT_FALSE(access.GetItems(L::ltCustomer)->GetSecInfo());
    EXPECT_TRUE(access.GetItems(L::ltCustomerPart)->GetSecInfo());
    EXPECT_TRUE(access.GetItems(L::ltCountry)->GetNotes());
    EXPECT_FALSE(access.GetItems(L::ltBranch)->GetTimeDetails());
    EXPECT_TRUE(access.GetItems(L::ltCustomer)->GetTimeDetails());
    EXPECT_EQ(access.GetItems(L::ltNone), nullptr);
    EXPECT_EQ(access.GetItems(L::ltRoom)->GetDisplayName(), LevelTypeToStr(L::ltRoom));
    EXPECT_EQ(access.NextAcceptableLevel(L::ltCustomer), L::ltBuilding);
    EXPECT_EQ(access.NextAcceptableLevel(L::ltRoom), L::ltRoomPart); // none used below: the next kind

    TLevelTreeSettingsList &tree = *s.GetLevelTreeSettingsList();
    ASSERT_EQ(tree.Count(), 5);
    EXPECT_EQ(tree.EntryFor(L::ltFloorPart), tree.GetItems(L::ltFloor));
    EXPECT_EQ(tree.EntryFor(L::ltBranch), tree.GetItems(L::ltRegion));
    EXPECT_EQ(tree.EntryFor(L::ltChanges), tree.GetItems(L::ltRoom)); // no entry: the last one
    EXPECT_TRUE(tree.GetItems(L::ltRoom)->GetIndexShown());
    EXPECT_EQ(tree.GetItems(L::ltRoom)->GetRegionSortType(), TLevelSortType::lstUserID);

    EXPECT_FALSE(s.GetChanged()) << "making the parts is no change";
    s.GetCAD()->SetGridDistance(100);
    EXPECT_FALSE(s.GetChanged());
    access.GetItems(L::ltRoom)->SetNotes(false);
    EXPECT_TRUE(s.GetChanged());
}

// The symbol sets must tell their symbols apart, and programme texts are parsed with digits,
// "-" and "." as well.
TEST_F(UserSettingsTest, EverySymbolKeyHasASourceTextWithDistinctSymbols)
{
    TUserSettings s;
    const auto symbols = [](const TObject &Part) {
        QStringList list;
        for (const TPropInfo *p : Part.ClassType()->Properties())
            list << p->Get(Part).toString();
        return list;
    };
    for (const TObject *part : std::initializer_list<const TObject *>{
             s.GetFrequencyChar(), s.GetFrequencyShortID(), s.GetFrequencyLongID(), s.GetProgramSymbols(),
             s.GetPlanningSymbols()}) {
        const QStringList list = symbols(*part);
        std::set<QChar> first;
        for (const QString &symbol : list) {
            ASSERT_FALSE(symbol.isEmpty()) << part->ClassName().toStdString();
            EXPECT_NE(symbol[0], u'_') << part->ClassName().toStdString();
            EXPECT_TRUE(first.insert(symbol[0].toUpper()).second)
                << part->ClassName().toStdString() << " repeats " << symbol.toStdString();
        }
    }
    for (const QString &symbol : symbols(*s.GetProgramSymbols()))
        EXPECT_FALSE(symbol[0].isDigit() || symbol[0] == u'-' || symbol[0] == u'.') << symbol.toStdString();
    EXPECT_EQ(s.GetPlanningSymbols()->GetNoInvNoFlo(), " ");
    EXPECT_EQ(s.GetPlanningSymbols()->GetNoWork(), QString(QChar(247)));
    EXPECT_EQ(TTranslateSymbol::GetDefChar(61), "?");
    for (const char *key : {"_SpecialFreqPhrase_Semi-daily", "_SpecialFreqPhrase_Quinquennially"})
        EXPECT_FALSE(SymbolText(key).startsWith(u'_'));
}

TEST_F(UserSettingsTest, TimeTexts)
{
    TUserSettings s;
    TTimeFormat &f = *s.GetTimeFormat();
    EXPECT_EQ(f.ConvertCMinToMinSec(12345), "2:03:27");
    f.SetShowSeconds(false);
    EXPECT_EQ(f.ConvertCMinToMinSec(150), "2"); // 30 seconds raise the minute
    f.SetShowZeroHours(true);
    EXPECT_EQ(f.ConvertCMinToMinSec(150), "0:02");
    f.SetShowSeconds(true);
    EXPECT_EQ(f.ConvertCMinToMinSec(5999.5), "1:00:00"); // 59.7 s carry into the minute, 60 min into the hour

    EXPECT_EQ(f.ConvertTimeViaUserX(0), "-");
    f.SetShowAs(TShowAs::saMins);
    EXPECT_EQ(f.ConvertTimeViaUserX(-250), "-2.50");
    f.SetShowNullChar(false);
    EXPECT_EQ(f.ConvertTimeViaUserX(0), "0.00");
    f.SetShowAs(TShowAs::saHours);
    EXPECT_EQ(f.ConvertTimeViaUserX(9000), "1.50");
    f.SetShowAs(TShowAs::saCMin);
    EXPECT_EQ(f.ConvertTimeViaUserX(1234.5), "1235");

    // 1 hour; periodic 1 runs 4 times a year; 2 hours make a full-time equivalent.
    f.SetShowAs(TShowAs::saFTE);
    f.SetFTEHours(2);
    f.SetFTEDecimals(1);
    const TOwned<TFigureCustomer> customer = MakeOwned<TFigureCustomer>(nullptr, -1);
    customer->SetPersistent(false); // no mapper here
    EXPECT_EQ(f.ConvertTimeViaUser(6000, TPeriodType::ptPeriodic1, customer.get()), "2.0");
    EXPECT_EQ(f.RoundsPerYearSpring(), 1);
    EXPECT_EQ(f.ConvertTimeViaUser(6000, TPeriodType::ptPeriod1, nullptr), "0.5");
    f.SetFTEHours(0);
    EXPECT_EQ(f.ConvertTimeViaUserX(6000), "1");
}

TEST_F(UserSettingsTest, FrequencyAndProgrammeTexts)
{
    using F = TFreqPeriodType;
    TUserSettings s;
    const QString weekly = s.GetFrequencyShortID()->GetWeekly();
    EXPECT_EQ(s.DecodeFreqShortID(-2, F::fptWeekly), weekly + "/2");
    EXPECT_EQ(s.DecodeFreqShortID(3, F::fptWeekly), "3/" + weekly);
    EXPECT_EQ(s.DecodeFreqShortID(2, F::fptNoPeriodType), "2/" + s.GetFrequencyShortID()->GetYearly());
    EXPECT_EQ(s.DecodeFreqLongID(2, F::fptDaily), SymbolText("_SpecialFreqPhrase_Semi-daily"));
    EXPECT_EQ(s.DecodeFreqLongID(2, F::fptDaily), "Twice daily");
    EXPECT_EQ(s.DecodeFreqLongID(3, F::fptWeekly), "3 x " + s.GetFrequencyLongID()->GetWeekly());
    EXPECT_EQ(s.DecodeFreqLongID(-5, F::fptDaily), s.GetFrequencyLongID()->GetDaily() + " / 5");
    EXPECT_EQ(s.DecodeFreqLongID(-3, F::fpt14Days), SymbolText("_SpecialFreqPhrase_Trimonthly"));

    TFrequencyChar &c = *s.GetFrequencyChar();
    EXPECT_EQ(s.DecodeFreq(3, F::fptWeekly), "3" + c.GetWeekly());
    EXPECT_EQ(s.DecodeFreq(-2, F::fptWeekly), c.GetWeekly() + "2");
    EXPECT_EQ(c.DecodeFreq(F::fptDailyThorough), c.GetDaily() + c.GetThorough());
    EXPECT_EQ(c.DecodeFreq(F::fpt14DaysLight), c.GetE14Day() + c.GetLight());
    EXPECT_EQ(c.DecodeFreq(F::fptTrim3), c.GetTrim() + "c");
    EXPECT_EQ(c.DecodeFreq(F::fptSpring), c.GetSpring());
    EXPECT_EQ(c.DecodeFreq(F::fptNoPeriodType), "");

    TProgramSymbols &p = *s.GetProgramSymbols();
    const QStringList expected = {p.GetYearly(), p.GetTimes2AYear(), p.GetTimes3AYear(), p.GetTimes4AYear(),
                                  p.GetTimes6AYear(), p.GetMonthly(), p.GetEvery4thPeriod(), p.GetEvery3rdPeriod(),
                                  p.GetEvery2thPeriod(), p.GetEvery2thDay(), "-", ""};
    for (int code = -12; code <= -1; ++code)
        EXPECT_EQ(p.AsString(code), expected[code + 12]) << code;
    for (int code = 0; code <= 31; ++code)
        EXPECT_EQ(p.AsString(code), QString::number(code));
    EXPECT_EQ(p.AsString(40), "?");
    EXPECT_EQ(p.AsString(-13), "?");
}

TEST_F(UserSettingsTest, PlanningSymbolsAndTheInstallationFolder)
{
    TUserSettings s;
    TPlanningSymbols &plan = *s.GetPlanningSymbols();
    plan.SetLtInvLtFlo(QString(QChar(174)) + "x");
    EXPECT_EQ(plan.GetLtInvLtFlo(), " ");
    plan.SetLtInvLtFlo("xyz");
    EXPECT_EQ(plan.GetLtInvLtFlo(), "x");
    plan.SetNoWork("");
    EXPECT_EQ(plan.GetNoWork(), QString(QChar(0)));

    s.SetDatabasePath("<INSTALLDIR>Data");
    EXPECT_EQ(s.GetDatabasePath(), QCoreApplication::applicationDirPath() + "/Data");
    s.SetDatabasePath("/srv/<INSTALLDIR>");
    EXPECT_EQ(s.GetDatabasePath(), "/srv/" + QCoreApplication::applicationDirPath() + "/");
}

} // namespace
} // namespace test
} // namespace kv
