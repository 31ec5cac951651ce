// The converters of outside documents: the facility-management XML tables (fixture with all seven
// tables, imported into an empty SQLite database under a Danish locale) and the layer-tree text of
// the outside cleaning program (golden record lines and the state machine's conditions).
#include "import/engine/ImportBase.h"
#include "import/engine/LayerTreeConverter.h"
#include "import/engine/URLDocument.h"
#include "import/engine/XMLTableConverter.h"
#include "import/tests/ImportFixture.h"

#include "domain/drawings/CADTypes.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/planning/PlanTypes.h"
#include "platform/tests/support/TestPaths.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// Runs a test body under a locale whose decimal separator is ','.
class DanishLocale {
public:
    DanishLocale() : m_old(QLocale()) { QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark)); }
    ~DanishLocale() { QLocale::setDefault(m_old); }

private:
    QLocale m_old;
};

QByteArray Fixture(const char *Name)
{
    QFile file(SourcePath(QStringLiteral("import/tests/data/") + QLatin1String(Name)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << Name;
    return file.readAll();
}

QStringList LinesWithCode(const QStringList &Lines, const char *Code)
{
    QStringList found;
    for (const QString &line : Lines)
        if (line.startsWith(QLatin1String(Code) + QLatin1Char('\t')))
            found.append(line);
    return found;
}

QString Tabs(std::initializer_list<const char *> Fields)
{
    QStringList fields;
    for (const char *field : Fields)
        fields.append(QString::fromUtf8(field));
    return fields.join(QLatin1Char('\t'));
}

TEST(XMLTableConverter, TheSevenTablesBecomeRecordLines)
{
    DanishLocale danish;
    QStringList lines;
    TXMLTableConverter converter(lines);
    ASSERT_TRUE(converter.Convert(Fixture("facility-tables.xml"))) << converter.Error().Text().toStdString();
    EXPECT_TRUE(converter.OverwriteAll());

    EXPECT_EQ(LinesWithCode(lines, "08"), QStringList{Tabs({"08", "02", "17", "Office"})});
    EXPECT_EQ(LinesWithCode(lines, "27"),
              (QStringList{Tabs({"27", "02", "1", "U1", "Bjørn Æblegård"}), Tabs({"27", "02", "2", "U1", "Bjørn Æblegård"})}));
    EXPECT_EQ(LinesWithCode(lines, "20"), QStringList{Tabs({"20", "01", "", "Kø Ståltræk & Søn"})});
    EXPECT_EQ(LinesWithCode(lines, "21"), QStringList{Tabs({"21", "01", "A1234", "Hovedbygning Łódź"})});
    EXPECT_EQ(LinesWithCode(lines, "22"),
              QStringList{Tabs({"22", "01", "A1234", "XYZ", "Første sal", "", "", "", "", "", "", "", "", "", "", "", "", "",
                                "E-1"})});
    const QStringList rooms = LinesWithCode(lines, "23");
    ASSERT_EQ(rooms.size(), 2);
    EXPECT_EQ(rooms.front(), Tabs({"23", "01", "A1234", "XYZ", "0007", "12-34-0007", "Kontor på øst, café",
                                   "MSLINK=4711PERIMETER=12,5", "U1", "U1", "", "", "17", "", "12.5"}));

    // 4712's rows come before its room, 5000 has none: only 4711 gives a drawing line, once, its
    // coordinates read with '.' whatever the locale and written as the drawing record reads them.
    EXPECT_EQ(LinesWithCode(lines, "26"),
              QStringList{Tabs({"26", "01", "A1234", "XYZ", "0007", "2", "123,45", "2", "3", "3", "4", "36", "5", "6", "37",
                                "7", "8"})});
}

TEST(XMLTableConverter, LocationCodesAreCutIntoTheirKeys)
{
    struct TCase {
        const char *Code, *Customer, *Building, *Floor, *AfterDash;
    };
    const TCase cases[] = {
        {"01__A1234XYZ", "01", "A1234", "XYZ", "01__A1234XYZ"},
        {"12-34-0007", "12", "-34-000", "7", "0007"},
        {"AB", "AB", "", "", "AB"},
        {"XX_______F01-", "XX", "", "F01", ""},
    };
    for (const TCase &c : cases) {
        const QString code = QString::fromLatin1(c.Code);
        EXPECT_EQ(TXMLTableConverter::CustomerCode(code), QLatin1String(c.Customer)) << c.Code;
        EXPECT_EQ(TXMLTableConverter::BuildingCode(code), QLatin1String(c.Building)) << c.Code;
        EXPECT_EQ(TXMLTableConverter::FloorCode(code), QLatin1String(c.Floor)) << c.Code;
        EXPECT_EQ(TXMLTableConverter::AfterLastDash(code), QLatin1String(c.AfterDash)) << c.Code;
    }
}

TEST(XMLTableConverter, RowNamesAreExactAndOnlyLocationsLeaveTheQuestion)
{
    QStringList lines;
    TXMLTableConverter converter(lines);
    ASSERT_TRUE(converter.Convert("<r><Ren_Lokalekat_export a='1' b='2' c='3'/><ren_lokation_export a='0' b='K1' c='Kunde'>"
                                  "<ren_lokalekat_export a='1' b='2' c='3'/></ren_lokation_export></r>"));
    EXPECT_EQ(lines, QStringList{Tabs({"20", "K1", "", "Kunde"})});
    EXPECT_FALSE(converter.OverwriteAll());
}

TEST(XMLTableConverter, BrokenDocumentsStopWithTheirLineAndKeepWhatWasConverted)
{
    struct TCase {
        const char *Name;
        QByteArray Document;
        int Lines;
        qint64 Line;
    };
    const TCase cases[] = {
        {"cut off", "<r>\n<ren_lokation_export a='0' b='K1' c='Kunde'/>\n<ren_lokation_export a='0' b='K2'", 1, 3},
        {"entity", "<!DOCTYPE r [<!ENTITY x 'xxxxxxxx'>]>\n<r><ren_lokation_export a='&x;' b='&x;'/></r>", 0, 1},
        {"no root", "", 0, 0},
    };
    for (const TCase &c : cases) {
        QStringList lines;
        TXMLTableConverter converter(lines);
        EXPECT_FALSE(converter.Convert(c.Document)) << c.Name;
        EXPECT_EQ(lines.size(), c.Lines) << c.Name;
        EXPECT_FALSE(converter.Error().Message.isEmpty()) << c.Name;
        if (c.Line > 0)
            EXPECT_EQ(converter.Error().Line, c.Line) << c.Name;
    }
}

// The engine loads an XML file and imports it into an empty customer database.
class XMLImport : public ImportFixture {};

TEST_F(XMLImport, TheFixtureArrivesIntactUnderADanishLocale)
{
    DanishLocale danish;
    list.Kind = TImportKind::ikXMLFile;
    for (int field = 0; field < 18; ++field)
        list.URLDataFields.insert(TURLTempFieldDef(field));
    list.Load(SourcePath(QStringLiteral("import/tests/data/facility-tables.xml")));
    ASSERT_TRUE(prompt.Shown.isEmpty());
    list.Run();
    preload.Db.List->Update(nullptr);
    // The database is empty, so the customer has no basis set: only the room category's own line
    // (its basis set is missing) fails, and the rooms arrive without a category.
    ASSERT_EQ(list.Errors.size(), 1) << list.Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(list.Errors.front().contains(QStringLiteral("BasisSet not found"))) << list.Errors.front().toStdString();
    EXPECT_EQ(row(QStringLiteral("Rooms")), QStringLiteral("Rooms\t  000002\t    000000"));

    TLevel *customer = domain->GetLevelList()->Find(QStringLiteral("01"));
    ASSERT_NE(customer, nullptr) << list.Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(customer->GetText(), QStringLiteral("Kø Ståltræk & Søn"));
    TLevel *building = customer->GetLevelList()->Find(QStringLiteral("A1234"));
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->GetText(), QStringLiteral("Hovedbygning Łódź"));
    TLevel *floor = building->GetLevelList()->Find(QStringLiteral("XYZ"));
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->GetText(), QStringLiteral("Første sal"));
    TLevel *room = floor->GetLevelList()->Find(QStringLiteral("0007"));
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->GetText(), QStringLiteral("Kontor på øst, café"));
    EXPECT_EQ(room->GetExternalRef(), QStringLiteral("4711"));
    EXPECT_DOUBLE_EQ(room->GetCircumference(), 12.5);
    EXPECT_DOUBLE_EQ(room->GetAreaNetto(), 12.5);
    const TCAD_CADObjectsRec *drawing = room->GetDrawing();
    ASSERT_NE(drawing, nullptr);
    ASSERT_FALSE(drawing->Objects.empty());
    ASSERT_FALSE(drawing->Objects.front().Walls.Points.empty());
    EXPECT_DOUBLE_EQ(drawing->Objects.front().Walls.Points.front().Pt.X, 123.45);
    EXPECT_DOUBLE_EQ(drawing->Objects.front().Walls.Points.front().Pt.Y, 2);
    TLevel *corridor = floor->GetLevelList()->Find(QStringLiteral("0008"));
    ASSERT_NE(corridor, nullptr);
    EXPECT_TRUE(corridor->GetDrawing() == nullptr || corridor->GetDrawing()->Objects.empty());
    for (TLevel *level : {room, corridor}) {
        EXPECT_TRUE(level->GetBasisModel() == nullptr || level->GetBasisModel()->GetOID() < 0);
        EXPECT_NE(level->GetPlanList()->FindPlan(TPlanType::ptPlanType2), nullptr);
    }

    // Importing the same tables again writes the selected fields, the category among them, of the
    // rooms that are there now.
    list.Errors.clear();
    list.Load(SourcePath(QStringLiteral("import/tests/data/facility-tables.xml")));
    list.Run();
    preload.Db.List->Update(nullptr);
    for (const QString &error : list.Errors)
        EXPECT_FALSE(error.contains(QStringLiteral("Room"))) << error.toStdString();
    EXPECT_EQ(floor->GetLevelList()->Find(QStringLiteral("0007")), room);
    EXPECT_EQ(room->GetText(), QStringLiteral("Kontor på øst, café"));
}

TEST_F(XMLImport, AConversionErrorIsShownOnceAndLoggedAndTheLinesSoFarStay)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cut.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<r>\n<ren_lokation_export a='0' b='K1' c='Kunde'/>\n<ren_lokation_export a='0' b='K2' c='Kunde 2'/>\n<ren_lok");
    file.close();
    prompt.DefaultResult = TModalResult::mrOk;
    list.Kind = TImportKind::ikXMLFile;
    list.Load(path);
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown.front().Caption, QStringLiteral("Error!"));
    EXPECT_TRUE(prompt.Shown.front().Text.contains(QStringLiteral("(line 4)"))) << prompt.Shown.front().Text.toStdString();
    ASSERT_FALSE(view.Log.isEmpty());
    EXPECT_TRUE(view.Log.back().contains(QStringLiteral("(line 4)")));
    EXPECT_EQ(list.Lines.size(), 2);
}

// Layer-tree text ------------------------------------------------------------------------------

const QDateTime kNow(QDate(2026, 3, 4), QTime(5, 6, 7));
const char *const kKey = "260304050607";

QString Row(int Depth, int Type, const char *Value = "", const char *Value2 = nullptr)
{
    QString line = QStringLiteral("0\t0\t0\t%1\t%2\tx\t0\t0\t0\t").arg(Depth).arg(Type) + QString::fromUtf8(Value);
    if (Value2)
        line += QLatin1Char('\t') + QString::fromUtf8(Value2);
    return line;
}

TEST(LayerTreeConverter, TheFixtureGivesItsRecordLines)
{
    DanishLocale danish;
    const QStringList input = TImportList::DecodeLines(Fixture("layer-tree.vct"));
    QStringList lines;
    TLayerTreeConverter converter(lines, kNow);
    ASSERT_TRUE(converter.Convert(input)) << converter.Error().Text().toStdString();
    EXPECT_TRUE(converter.OverwriteAll());
    const QString k = QString::fromLatin1(kKey);
    const QString floorTail(14, QLatin1Char('\t'));
    const QString roomTail(8, QLatin1Char('\t'));
    const QStringList expected = {
        QStringLiteral("20\t%1\t\tKunde \"Nord\"").arg(k),
        QStringLiteral("21\t%1\t1\tHus A").arg(k),
        QStringLiteral("22\t%1\t1\t1\tStue").arg(k) + floorTail,
        QStringLiteral("23\t%1\t1\t1\tR1\tR1\tKontor").arg(k) + roomTail,
        QStringLiteral("26\t%1\t1\t1\tR1\t2\t1234\t560\t3\t100\t200").arg(k),
        QStringLiteral("23\t%1\t1\t1\tR2\tR2\tGang").arg(k) + roomTail,
        QStringLiteral("22\t%1\t1\t2\t1. sal").arg(k) + floorTail,
        QStringLiteral("21\t%1\t2\tHus B").arg(k),
        QStringLiteral("22\t%1\t2\t1\tKælder").arg(k) + floorTail,
    };
    EXPECT_EQ(lines, expected);
}

TEST(LayerTreeConverter, TheCustomerNeedsProjectThen202Then2913BeforeItsName)
{
    struct TCase {
        const char *Name;
        QStringList Input;
        int CustomerLines;
    };
    const TCase cases[] = {
        {"in order", {Row(1, 9), Row(2, 150, "projekt"), Row(2, 202), Row(2, 492, "2913"), Row(2, 205, "K")}, 1},
        {"name first", {Row(1, 9), Row(2, 150, "PROJEKT"), Row(2, 202), Row(2, 205, "K"), Row(2, 492, "2913")}, 0},
        {"other 492", {Row(1, 9), Row(2, 150, "PROJEKT"), Row(2, 202), Row(2, 492, "29130"), Row(2, 205, "K")}, 0},
        {"492 before 202", {Row(1, 9), Row(2, 150, "PROJEKT"), Row(2, 492, "2913"), Row(2, 202), Row(2, 205, "K")}, 0},
        {"no project", {Row(1, 9), Row(2, 150, "Tegning"), Row(2, 202), Row(2, 492, "2913"), Row(2, 205, "K")}, 0},
    };
    for (const TCase &c : cases) {
        QStringList lines;
        TLayerTreeConverter converter(lines, kNow);
        ASSERT_TRUE(converter.Convert(c.Input)) << c.Name;
        EXPECT_EQ(LinesWithCode(lines, "20").size(), c.CustomerLines) << c.Name;
    }
}

TEST(LayerTreeConverter, WithoutProjectNothingIsWrittenAndType39NeverBecomesAParent)
{
    QStringList lines;
    QStringList input = TImportList::DecodeLines(Fixture("layer-tree.vct"));
    input.removeAt(2); // the "Projekt" naming row
    EXPECT_TRUE(TLayerTreeConverter(lines, kNow).Convert(input));
    EXPECT_TRUE(lines.isEmpty());

    // Were the type-39 row a node, it would be the naming row's object and no project would start.
    const QStringList skipped = {Row(1, 9), Row(2, 39), Row(3, 150, "PROJEKT"), Row(2, 202), Row(2, 492, "2913"),
                                 Row(2, 205, "K")};
    TLayerTreeConverter converter(lines, kNow);
    EXPECT_TRUE(converter.Convert(skipped));
    EXPECT_EQ(LinesWithCode(lines, "20").size(), 1);
}

TEST(LayerTreeConverter, MalformedLinesStopWithTheirLineAndKeepTheLinesSoFar)
{
    struct TCase {
        const char *Name;
        QString Bad;
        const char *Message;
    };
    const TCase cases[] = {
        {"depth", QStringLiteral("0\t0\t0\t2a\t9\tx\t0\t0\t0"), "Column 3 is not an integer"},
        {"column 7", QStringLiteral("0\t0\t0\t2\t9\tx\t0\t1.5\t0"), "Column 7 is not an integer"},
        {"short", QStringLiteral("0\t0\t0\t2\t9"), "Column 6 is missing"},
    };
    for (const TCase &c : cases) {
        QStringList lines;
        TLayerTreeConverter converter(lines, kNow);
        const QStringList input = {Row(1, 9), Row(2, 150, "PROJEKT"), Row(2, 202), Row(2, 492, "2913"), Row(2, 205, "K"), c.Bad,
                                   Row(2, 205, "never")};
        EXPECT_FALSE(converter.Convert(input)) << c.Name;
        EXPECT_EQ(converter.Error().Line, 6) << c.Name;
        EXPECT_TRUE(converter.Error().Message.startsWith(QLatin1String(c.Message))) << converter.Error().Message.toStdString();
        EXPECT_EQ(lines.size(), 1) << c.Name;
    }
    // A point that is not a number is an error as well.
    QStringList lines;
    TLayerTreeConverter converter(lines, kNow);
    QStringList input = TImportList::DecodeLines(Fixture("layer-tree.vct"));
    input[21] = Row(9, 30, "zwölf", "5");
    EXPECT_FALSE(converter.Convert(input));
    EXPECT_EQ(converter.Error().Line, 22);
}

TEST(LayerTreeConverter, ColumnsSplitAtTabsWithQuotes)
{
    struct TCase {
        QString Line;
        QStringList Columns;
    };
    const TCase cases[] = {
        {QStringLiteral(" a \t b\t c "), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral(" c ")}},
        {QStringLiteral("\"a\tb\"\tc"), {QStringLiteral("a\tb"), QStringLiteral("c")}},
        {QStringLiteral("\"say \"\"hi\"\"\"\t"), {QStringLiteral("say \"hi\""), QString()}},
        {QStringLiteral("x\x01\t"), {QStringLiteral("x"), QString()}},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(TLayerTreeConverter::SplitColumns(c.Line), c.Columns) << c.Line.toStdString();
}

TEST(LayerTreeConverter, DeepTreesAreBuiltAndFreedWithoutRecursion)
{
    QStringList input;
    for (int depth = 1; depth <= 50000; ++depth)
        input.append(Row(depth, 9));
    input.append(Row(1, 9));
    QStringList lines;
    TLayerTreeConverter converter(lines, kNow);
    EXPECT_TRUE(converter.Convert(input));
}

TEST_F(XMLImport, ALayerTreeFileImportsTwoBuildingsWithTheirOwnFloorNumbers)
{
    DanishLocale danish;
    list.Kind = TImportKind::ikLayerTree;
    list.Load(SourcePath(QStringLiteral("import/tests/data/layer-tree.vct")));
    ASSERT_EQ(list.Lines.size(), 9);
    const QString key = list.Lines.front().section(QLatin1Char('\t'), 1, 1);
    EXPECT_TRUE(QDateTime::fromString(key, QStringLiteral("yyMMddHHmmss")).isValid()) << key.toStdString();
    list.Run();
    preload.Db.List->Update(nullptr);
    TLevel *customer = domain->GetLevelList()->Find(key);
    ASSERT_NE(customer, nullptr) << list.Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(customer->GetText(), QStringLiteral("Kunde \"Nord\""));
    TLevel *first = customer->GetLevelList()->Find(QStringLiteral("1"));
    TLevel *second = customer->GetLevelList()->Find(QStringLiteral("2"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetText(), QStringLiteral("Hus B"));
    ASSERT_NE(first->GetLevelList()->Find(QStringLiteral("2")), nullptr);
    TLevel *cellar = second->GetLevelList()->Find(QStringLiteral("1"));
    ASSERT_NE(cellar, nullptr);
    EXPECT_EQ(cellar->GetText(), QStringLiteral("Kælder"));
    TLevel *office = first->GetLevelList()->Find(QStringLiteral("1"))->GetLevelList()->Find(QStringLiteral("R1"));
    ASSERT_NE(office, nullptr);
    EXPECT_EQ(office->GetText(), QStringLiteral("Kontor"));
    ASSERT_NE(office->GetDrawing(), nullptr);
    ASSERT_FALSE(office->GetDrawing()->Objects.empty());
    EXPECT_DOUBLE_EQ(office->GetDrawing()->Objects.front().Walls.Points.front().Pt.X, 1234);
}

TEST(URLDocument, LoggedURLsCarryNoUserOrPassword)
{
    EXPECT_EQ(URLForLog(QStringLiteral("https://anna:secret@fm.example.com/rooms.xml?x=1")),
              QStringLiteral("https://fm.example.com/rooms.xml?x=1"));
    EXPECT_THROW(FetchURLDocument(QStringLiteral("file:///etc/passwd")), EImportException);
}

} // namespace
} // namespace kv::test
