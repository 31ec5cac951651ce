// The customer-information file of a customer stored on SQLite (golden files with and without
// "TestingPhase 2", the change file and marker beside it) and the import of the app's change files
// back into that database.
#include "quality/exchange/HandPCManeger.h"
#include "quality/exchange/InspectionFile.h"
#include "quality/exchange/SyncTargetList.h"
#include "quality/exchange/WinCEData.h"

#include "app/calc/tests/RoomCustomer.h"
#include "app/shell/bases/tests/RightsFixture.h"
#include "domain/drawings/CADTypes.h"
#include "domain/helpers/NumberConversions.h"
#include "domain/helpers/ProgramSwitches.h"
#include "domain/helpers/UniqueIDs.h"
#include "domain/planning/FactorInfos.h"
#include "domain/planning/ParameterInfos.h"
#include "domain/users/Users.h"
#include "persistence/mappers/tests/MapperDatabase.h"
#include "platform/rtl/SysUtils.h"
#include "platform/tests/support/TestPaths.h"
#include "platform/ui/Ports.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace kv::test {
namespace {

// The UTC line of the golden file needs a known zone; set before any time call of the program.
const bool kZoneSet = [] {
    setenv("TZ", "Europe/Copenhagen", 1);
    tzset();
    return true;
}();

TDateTime fixedClock() { return EncodeDate(2026, 6, 15) + EncodeTime(9, 30, 5, 250); }

// A customer of one building with one floor of two rooms, departments A and B, two plan types and
// a basis set, stored on SQLite; a target folder for its files.
class CustomerInfoFiles : public ::testing::Test {
protected:
    CustomerInfoFiles()
    {
        EXPECT_TRUE(kZoneSet);
        SetPromptPort(&prompt);
        RegisterUserList();
        rights.emplace(9);
        SetUniqueIDClock(&fixedClock);
        SetUniqueIDRandom([this](int N) { return int(++draws % std::uint32_t(N)); });
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        TRoomCustomer builder(db);
        TRoomCustomerShape shape;
        shape.FloorsPerBuilding = 1;
        shape.RoomsPerFloor = 2;
        shape.LinesPerRoom = 0;
        customerOID = builder.Build(shape);
        db.Reload();
        rights->Reapply();
        customer = static_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(customerOID));
        customer->SetUniqueID(QStringLiteral("CUST1"));
        floor = customer->GetLevelList()->GetItems(0)->GetLevelList()->GetItems(0);
        room1 = floor->GetLevelList()->GetItems(0);
        room2 = floor->GetLevelList()->GetItems(1);
        std::vector<std::unique_ptr<TWinCEData>> targets;
        TSyncTargetSettings settings;
        settings.Name = QStringLiteral("App");
        settings.Kind = TSyncPathType::sptSyncFolderDB;
        settings.LocalFolder = QDir(dir.path()).absolutePath() + QLatin1Char('/');
        targets.push_back(std::make_unique<TWinCEData>(settings));
        m = std::make_unique<THandPCManeger>(std::move(targets), nullptr);
        m->SetDataPath(QStringLiteral("/data/customers"));
        m->SetClock(&fixedClock);
    }
    ~CustomerInfoFiles() override
    {
        m.reset();
        db.Close();
        rights.reset();
        SetUniqueIDRandom({});
        SetUniqueIDClock(nullptr);
        SetProgramIniFileName(QString());
        ResetProgramSwitchCaches();
        FormatSettings() = saved;
        SetPromptPort(nullptr);
    }
    TWinCEData *target() const { return m->Targets().Items(0); }
    QString folderFile(const QString &Name) const { return dir.filePath(Name); }
    QString infoName(bool ChangeFile) const { return m->CustomerInfoFileName(customer, ChangeFile); }
    // The program's INI switches of section "General".
    void switches(bool TestingPhase2, bool Collapse = false)
    {
        const QString ini = ini_dir.filePath(QStringLiteral("Kalvora.ini"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[General]\r\nTestingPhase 2=%1\r\nTestingPhase Collapse Coords=%2\r\n")
                    .arg(int(TestingPhase2))
                    .arg(int(Collapse))
                    .toLatin1());
        f.close();
        SetProgramIniFileName(ini);
        ResetProgramSwitchCaches();
    }
    // Departments A1 (with A1.1 below it) and A2, and a five-point outline on room 1.
    void furnish()
    {
        TDepartment *a1 = customer->DepartmentList(TDepartmentType::dtDepA)->GetDepartment(QStringLiteral("A1"));
        ASSERT_NE(a1, nullptr);
        auto *sub = static_cast<TDepartment *>(a1->GetDepartmentList()->Add());
        sub->SetUserID(QStringLiteral("A1.1"));
        sub->SetText(QStringLiteral("Sub of A1"));
        auto *a2 = static_cast<TDepartment *>(customer->DepartmentList(TDepartmentType::dtDepA)->Add());
        a2->SetUserID(QStringLiteral("A2"));
        a2->SetText(QStringLiteral("Department A2"));
        auto drawing = std::make_unique<TCAD_CADObjectsRec>();
        TCAD_CADObjectRec object;
        const double xy[][2] = {{0, 0}, {4, 0}, {4, 3.25}, {0, 3.25}, {0, 0}};
        for (const auto &p : xy) {
            TCAD_PtInfoRec point;
            point.PointType = object.Walls.Points.empty() ? TCAD_PointType::ptPlusWallStart : TCAD_PointType::ptPlusWall;
            point.Pt = {p[0], p[1]};
            object.Walls.Points.push_back(point);
        }
        object.Walls.Count = 5;
        object.Texts.Anchor.Pt = {2, 1.5};
        drawing->Objects.push_back(object);
        drawing->Count = 1;
        room1->SetDrawing(std::move(drawing));
        room1->SetComment(QStringLiteral("two\r\nlines"));
        room1->GetParameterInfo()->SetParameterValue(3, 1.25);
        db.List->Update(nullptr);
    }
    QByteArray built()
    {
        TExchangeFileLines lines;
        m->BuildCustomerInfoFile(lines, customer);
        return lines.Bytes();
    }
    void expectGolden(const QString &Name)
    {
        const QByteArray bytes = built();
        const QString golden = SourcePath(QStringLiteral("quality/exchange/tests/golden/") + Name);
        if (qEnvironmentVariableIsSet("KALVORA_WRITE_GOLDEN")) {
            QFile out(golden);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }
        QFile file(golden);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << golden.toStdString();
        EXPECT_EQ(bytes, file.readAll());
    }
    static QStringList linesOf(const QByteArray &Bytes) { return ExchangeLinesFromBytes(Bytes); }

    TFormatSettings saved = FormatSettings();
    TScriptedPrompt prompt;
    TMapperDatabase db;
    std::optional<TRightsScope> rights;
    std::uint32_t draws = 0;
    std::int32_t customerOID = 0;
    TCustomer *customer = nullptr;
    TLevel *floor = nullptr, *room1 = nullptr, *room2 = nullptr;
    QTemporaryDir dir, ini_dir;
    std::unique_ptr<THandPCManeger> m;
};

TEST_F(CustomerInfoFiles, EqualsTheCheckedInFiles)
{
    furnish();
    switches(false);
    expectGolden(QStringLiteral("CustomerInfo.CINFO"));
    const QStringList plain = linesOf(built());
    EXPECT_FALSE(plain.contains(QStringLiteral("FileFormatVersion = 2016.1")));
    EXPECT_TRUE(std::none_of(plain.begin(), plain.end(), [](const QString &L) { return L.startsWith(QLatin1String("ZVRGlobalUniqueID")); }));

    switches(true);
    expectGolden(QStringLiteral("CustomerInfoTestingPhase2.CINFO"));
}

TEST_F(CustomerInfoFiles, SectionsOfTheLevelTree)
{
    furnish();
    switches(false);
    const QStringList lines = linesOf(built());
    // Departments depth first after the empty entry.
    QStringList departmentsA;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i] == QLatin1String("[DepartmentA]"))
            departmentsA << SplitExchangeKeyLine(lines[i + 3]).Value;
    EXPECT_EQ(departmentsA, (QStringList{QString(), "A1", "A1.1", "A2"}));
    // Every level carries both plan types in use.
    EXPECT_EQ(lines.count(QStringLiteral("[Level]")), 4);
    EXPECT_EQ(lines.count(QStringLiteral("[Plantype 0]")), 4);
    EXPECT_EQ(lines.count(QStringLiteral("[Plantype 1]")), 4);
    EXPECT_EQ(lines.count(QStringLiteral("PlanType = 3")), 4);
    EXPECT_FALSE(lines.contains(QStringLiteral("[Plantype 2]")));
    // The outline of room 1 only, with its text anchor.
    EXPECT_EQ(lines.count(QStringLiteral("[Coordinates]")), 1);
    EXPECT_TRUE(lines.contains(
        QStringLiteral("CoordsPlus = (1;0,00;0,00);(2;4,00;0,00);(2;4,00;3,25);(2;0,00;3,25);(2;0,00;0,00)")))
        << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("CoordsTextAnchor = (2,00;1,50)")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Comment = two\\*\\.lines")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Parameter3Value = 1,25")));
    // The base method of the floor type is the standard one and is not offered.
    EXPECT_FALSE(lines.contains(QStringLiteral("[AvailableFloorMethod]")));
    EXPECT_NE(lines.last(), QStringLiteral("[End]"));
    // Each section but the first follows one empty line.
    for (int i = 1; i < lines.size(); ++i)
        if (lines[i].startsWith(QLatin1Char('[')))
            EXPECT_TRUE(lines[i - 1].isEmpty()) << lines[i].toStdString();
}

TEST_F(CustomerInfoFiles, WritingPlacesTheChangeFileAndDropsTheMarker)
{
    switches(false);
    const QString info = folderFile(infoName(false));
    const QString change = folderFile(infoName(true));
    EXPECT_TRUE(info.endsWith(QStringLiteral("CustomerInfoCUST1-%1-").arg(customerOID) +
                              DirectoryCodeAsStringForInspections(QStringLiteral("/data/customers")) + QLatin1String(".CINFO")));
    QString marker = info;
    marker.replace(QLatin1String(".CINFO"), QLatin1String(".CINFO_Remove"));
    {
        QFile old(marker);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(m->TrySendCustomerInfo(customer, target()));
    EXPECT_TRUE(QFileInfo(info).size() > 0);
    EXPECT_TRUE(QFileInfo::exists(change));
    EXPECT_EQ(QFileInfo(change).size(), 0);
    EXPECT_FALSE(QFileInfo::exists(marker));
    EXPECT_TRUE(target()->SyncPending());
    EXPECT_TRUE(m->CustomerInfoFileIsFresh(customer, target(), 21));

    // An existing change file is left as the app filled it.
    {
        QFile filled(change);
        ASSERT_TRUE(filled.open(QIODevice::WriteOnly));
        filled.write("[Level]\r\n");
    }
    m->WriteCustomerInfoFile(customer, target());
    EXPECT_EQ(QFileInfo(change).size(), 9);

    // A folder that is gone: the message, false, and nothing else.
    EXPECT_TRUE(m->TrySendCustomerInfo(customer, nullptr));
    ASSERT_TRUE(QDir(dir.path()).removeRecursively());
    EXPECT_FALSE(m->TrySendCustomerInfo(customer, target()));
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Text, QStringLiteral("Error sending customer information file!"));
    EXPECT_EQ(prompt.Shown[0].Caption, QStringLiteral("Error"));
}

TEST_F(CustomerInfoFiles, CollapsedOutlinesAreReported)
{
    furnish();
    // Two points generated along an arc go before the outline is written.
    auto drawing = std::make_unique<TCAD_CADObjectsRec>(*room1->GetDrawing());
    TCAD_BasePtInfoTblRec &walls = drawing->Objects[0].Walls;
    TCAD_PtInfoRec generated;
    generated.PointType = TCAD_PointType::ptExp;
    generated.Pt = {2, -0.5};
    walls.Points.insert(walls.Points.begin() + 1, 2, generated);
    walls.Count = 7;
    room1->SetDrawing(std::move(drawing));
    switches(false, true);
    const QStringList lines = linesOf(built());
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown[0].Text, QStringLiteral("Before: 7\r\nAfter: 5\r\nRoom:R1 Room 1"));
    EXPECT_EQ(prompt.Shown[0].Type, TMsgDlgType::mtInformation);
    EXPECT_TRUE(lines.contains(
        QStringLiteral("CoordsPlus = (1;0,00;0,00);(2;4,00;0,00);(2;4,00;3,25);(2;0,00;3,25);(2;0,00;0,00)")));
    EXPECT_EQ(room1->GetDrawing()->Objects[0].Walls.Count, 7) << "the stored drawing is not changed";
}

// --- The change import ---------------------------------------------------------------------

class CustomerChangeImport : public CustomerInfoFiles {
protected:
    bool import(const QStringList &Lines, TCustomer *Of = nullptr)
    {
        prompt.Shown.clear();
        return m->ImportCustomerChanges(Of, Lines);
    }
    QString counts() const { return prompt.Shown.isEmpty() ? QString() : prompt.Shown.last().Text; }
    QStringList level(TLevel *Level, const QStringList &Keys, const QString &Section = QStringLiteral("[Level]"))
    {
        return QStringList{Section, QStringLiteral("ID = %1").arg(Level->GetOID())} + Keys;
    }
    QVariant stored(TLevel *Level, const QString &Column) { return db.Level(Level->GetOID(), Column); }
};

TEST_F(CustomerChangeImport, ValuesReachTheDatabase)
{
    EXPECT_TRUE(import(level(room2, {"OwnerID = 5", "Area = 33,5", "DepartmentB = ", "Parameter3Value = 1,5",
                                     "WPParameter9Value = 7"})));
    EXPECT_EQ(counts(), QStringLiteral("Imported: 4\r\nNot imported: 0"));
    EXPECT_EQ(prompt.Shown.last().Type, TMsgDlgType::mtInformation);
    const std::int32_t oid = room2->GetOID();
    db.Reload();
    rights->Reapply();
    auto *reread = static_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(customerOID));
    TLevel *room = reread->GetLevelList()->GetItems(0)->GetLevelList()->GetItems(0)->GetLevelList()->GetItems(1);
    ASSERT_EQ(room->GetOID(), oid);
    EXPECT_DOUBLE_EQ(room->GetAreaNetto(), 33.5);
    EXPECT_EQ(room->DepartmentRef(TDepartmentType::dtDepB), nullptr);
    EXPECT_DOUBLE_EQ(room->GetParameterInfo()->GetParameterValue(3), 1.5);
    EXPECT_EQ(room->GetWorkState(), TWorkState::wsChanged);
}

// After the database was opened afresh only the customer is in memory: its lists load for the file.
TEST_F(CustomerChangeImport, LevelsOfATreeNobodyOpenedAreFound)
{
    const std::int32_t oid = room2->GetOID();
    db.Reload();
    rights->Reapply();
    auto *reread = static_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(customerOID));
    EXPECT_TRUE(m->ImportCustomerChanges(reread, {"[Level]", QStringLiteral("ID = %1").arg(oid), "Height = 3"}));
    EXPECT_EQ(counts(), QStringLiteral("Imported: 1\r\nNot imported: 0"));
}

TEST_F(CustomerChangeImport, DecimalsAndDepartments)
{
    struct TCase {
        const char *Value;
        double Stored;
    } cases[] = {{"1,5", 1.5}, {"1.5", 1.5}, {"abc", 1.5}, {"", 0}};
    for (const TCase &c : cases) {
        import(level(room2, {QStringLiteral("Parameter3Value = ") + QLatin1String(c.Value)}));
        EXPECT_DOUBLE_EQ(room2->GetParameterInfo()->GetParameterValue(3), c.Stored) << c.Value;
    }
    import(level(room2, {"DepartmentB = B1", "DepartmentA = NONE"}));
    EXPECT_EQ(room2->Department(TDepartmentType::dtDepB)->GetUserID(), QStringLiteral("B1"));
    EXPECT_EQ(room2->DepartmentRef(TDepartmentType::dtDepA), nullptr) << "an unknown department clears the slot";
}

TEST_F(CustomerChangeImport, WhatCountsAsNotImported)
{
    // Only a customer section: nothing either way.
    import({"[Customer]", QStringLiteral("ID = %1").arg(customerOID), "UserID = X", "Name = Y"});
    EXPECT_EQ(counts(), QStringLiteral("Imported: 0\r\nNot imported: 0"));
    // An unknown level, and lines before any header.
    import({"Area = 5", "[Level]", "ID = 999999", "Area = 5", "Height = 2"});
    EXPECT_EQ(counts(), QStringLiteral("Imported: 0\r\nNot imported: 2"));
    // A locked level keeps its values.
    room1->SetLockState(true);
    const double area = room1->GetAreaNetto();
    import(level(room1, {"Area = 99"}));
    EXPECT_EQ(counts(), QStringLiteral("Imported: 0\r\nNot imported: 1"));
    EXPECT_DOUBLE_EQ(room1->GetAreaNetto(), area);

    // A level of another customer is not touched by this customer's file.
    auto *top = static_cast<TLevelList *>(TPDList::GetInstance()->GetLevelList());
    TLevel *other = top->Add(TLevelType::ltCustomer);
    other->SetUserID(QStringLiteral("OTHER"));
    TLevel *foreign = other->GetLevelList()->Add(TLevelType::ltRoom);
    db.List->Update(nullptr);
    import(QStringList{"[Customer]", QStringLiteral("ID = %1").arg(customerOID)} + level(foreign, {"Area = 7"}));
    EXPECT_EQ(counts(), QStringLiteral("Imported: 0\r\nNot imported: 1"));
    EXPECT_DOUBLE_EQ(foreign->GetAreaNetto(), 0);
    import(level(foreign, {"Area = 7"}), customer);
    EXPECT_EQ(counts(), QStringLiteral("Imported: 0\r\nNot imported: 1"));
}

TEST_F(CustomerChangeImport, PlanTypeSectionsReachTheirPlanType)
{
    ASSERT_EQ(customer->GetActivePlanType(), TPlanType::ptPlanType0);
    import(level(room1, {"PlanType = 3", "FactorFloor = 120"}, QStringLiteral("[Plantype 1]")));
    EXPECT_EQ(counts(), QStringLiteral("Imported: 2\r\nNot imported: 0"));
    EXPECT_EQ(customer->GetActivePlanType(), TPlanType::ptPlanType0);
    EXPECT_EQ(room1->GetPlanList()->GetPlan(TPlanType::ptPlanType1)->GetFactorInfo()->GetFloor(), 120);
    EXPECT_NE(room1->GetPlanList()->GetPlan(TPlanType::ptPlanType0)->GetFactorInfo()->GetFloor(), 120);
    // A plan type the customer does not use.
    import(level(room1, {"FactorFloor = 130"}, QStringLiteral("[Plantype 3]")));
    EXPECT_EQ(counts(), QStringLiteral("Imported: 0\r\nNot imported: 1"));
}

TEST_F(CustomerChangeImport, FilesRightsAndColumnErrors)
{
    switches(false);
    m->WriteCustomerInfoFile(customer, target());
    const QString change = folderFile(infoName(true));
    {
        QFile f(change);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[Level]\r\nID = %1\r\nHeight = 3,5\r\n").arg(room2->GetOID()).toLatin1());
    }
    // The name's key gives the customer; trashed after the import.
    EXPECT_TRUE(m->LoadCustomerChangeFile(change, true));
    EXPECT_DOUBLE_EQ(room2->GetHeight(), 3.5);
    EXPECT_FALSE(QFileInfo::exists(change));
    EXPECT_EQ(QDir(folderFile(QStringLiteral("[[Trashbin]]"))).entryList(QDir::Files).size(), 1);
    EXPECT_THROW(m->LoadCustomerChangeFile(change, true), std::exception);

    // A user ID another level has: the counts so far, then the error; what was applied stays.
    prompt.Shown.clear();
    EXPECT_THROW(import(level(room2, {"Height = 4", "UserID = R1", "Height = 5"})), std::exception);
    EXPECT_EQ(counts(), QStringLiteral("Imported: 1\r\nNot imported: 0"));
    EXPECT_DOUBLE_EQ(room2->GetHeight(), 4);

    // Without write access to quality inspections nothing is read.
    rights->SetLevel(1);
    prompt.Shown.clear();
    EXPECT_THROW(m->ImportCustomerChanges(customer, level(room2, {"Height = 6"})), std::exception);
    EXPECT_DOUBLE_EQ(room2->GetHeight(), 4);
    EXPECT_TRUE(prompt.Shown.isEmpty());
}

} // namespace
} // namespace kv::test
