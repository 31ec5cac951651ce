// The import engine over an SQLite customer database: the framing of record lines, numbers and
// program digits, the dispatch by record code, the caches, prompts and Stop of a record run, the
// error lines and the log of record and object-text runs.
#include "import/engine/ImportBase.h"
#include "import/tests/ImportFixture.h"

#include "domain/core/ProcessVariables.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/TimeStandardLists.h"
#include "platform/codepage/CodePages.h"
#include "platform/tests/support/TestPaths.h"

#include <QFile>

#include <QLocale>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// Feeds small record lists to the importers and checks both what reaches the database and what the
// run reports. The first tests need no database: they hand single lines to a bare importer or call
// its static helpers. The rest go through the fixture's run, which takes a whole list, and then
// compare levels, counter rows, error lines and prompts. Objects written by one run are still
// there for the next run in the same test, so the order of the runs matters.
QString Tab(const QStringList &Parts) { return Parts.join(QLatin1Char('\t')); }

// An importer that only frames its lines.
class TFramer : public TImportBase {
public:
    // Answers to code 20, which opens the sample lines. The code is cut off before the fields are
    // stored, so Field(0) is the first value after it.
    explicit TFramer(TImportList &List, int MinFields = 0) : TImportBase(List, QStringLiteral("20"), MinFields) {}
    QString GetRecordName() override { return Field(1); }
    QString GetRecordUserID() override { return Field(0); }
};

TEST(RecordLineFraming, SplitsTrimsAndPadsByKind)
{
    struct TCase {
        TImportKind Kind;
        QString Line;
        // Short lines are filled up with empty fields to this count: two values with 4 give two
        // empty ones. With 0 nothing is added.
        int MinFields;
        QStringList Fields;
    };
    // Older lines separate fields with this character, and one line may mix it with tabs: A, 08,
    // B, tab, C gives three fields.
    const QChar oldSep(0x08);
    // In record lines the fields before the last are trimmed, the last keeps its spaces, and
    // quotes stay as text. In CSV lines quotes wrap a field: a separator inside them does not
    // split, a doubled quote becomes one, and a tab is ordinary text.
    const TCase cases[] = {
        {TImportKind::ikRecordFile, QStringLiteral("20\t a \t b\tlast "), 0, {"a", "b", "last "}},
        {TImportKind::ikRecordFile, QStringLiteral("20\tonly"), 0, {"only"}},
        {TImportKind::ikRecordFile, QStringLiteral("20\t\"q\"\tx"), 4, {"\"q\"", "x", "", ""}},
        {TImportKind::ikRecordFile, QStringLiteral("20\tA") + oldSep + QStringLiteral("B\tC"), 0, {"A", "B", "C"}},
        {TImportKind::ikCSVFile, QStringLiteral("20;\"Main \"\"A\"\" building\";x"), 0, {"Main \"A\" building", "x"}},
        {TImportKind::ikCSVFile, QStringLiteral("20;\"a;b\" ; c "), 0, {"a;b", " c "}},
        {TImportKind::ikCSVFile, QStringLiteral("20;a\tb;"), 3, {"a\tb", "", ""}},
    };
    // The separator is a global and is put back after the loop. The check inside is an EXPECT, so
    // the loop reaches that line even after a failure.
    const QChar separator = WinListSeparator;
    WinListSeparator = QLatin1Char(';');
    for (const TCase &c : cases) {
        TImportList list(nullptr);
        list.Kind = c.Kind;
        TFramer framer(list, c.MinFields);
        framer.ImportLine(c.Line, 1);
        EXPECT_EQ(framer.Fields(), c.Fields) << c.Line.toStdString();
    }
    WinListSeparator = separator;
}

TEST(RecordLineFraming, FixesTheOldCodePageOnlyInLinesWith0x08)
{
    TImportList list(nullptr);
    TFramer framer(list);
    // Byte 9B reads as U+203A in Windows-1252 but stood for U+00F8 in the old lines.
    const QString b9B = DecodeCodePage(QByteArray("\x9B", 1), cpWindows1252);
    framer.ImportLine(QStringLiteral("20\tS") + b9B + QChar(0x08) + QStringLiteral("x"), 1);
    EXPECT_EQ(framer.Field(0), QStringLiteral("S\u00F8"));
    framer.ImportLine(QStringLiteral("20\tS") + b9B + QStringLiteral("\tx"), 1);
    EXPECT_EQ(framer.Field(0), QStringLiteral("S") + b9B);
    // The field separators of old lines carried line feed and carriage return as 1E and 1F.
    EXPECT_EQ(TImportBase::FixOldCodePage(QString(QChar(0x1E)) + QChar(0x1F)), QStringLiteral("\n\r"));
}

TEST(RecordLineFraming, OldCodePageAgreesWithTheCp850AndCp1252Codecs)
{
    // Each byte of the old format with the character Python's cp850 codec reads from it; the
    // fix-up must turn the Windows-1252 reading of that byte into the same character.
    constexpr std::pair<unsigned char, char16_t> cp850[] = {
        {0x8E, 0x00C4}, {0x9A, 0x00DC}, {0xB7, 0x00C0}, {0x8F, 0x00C5}, {0x9B, 0x00F8}, {0xD3, 0x00CB}, {0x81, 0x00FC},
        {0x90, 0x00C9}, {0x9C, 0x00A3}, {0xD4, 0x00C8}, {0x82, 0x00E9}, {0x91, 0x00E6}, {0x9D, 0x00D8}, {0xD6, 0x00CD},
        {0x84, 0x00E4}, {0x92, 0x00C6}, {0xA0, 0x00E1}, {0xD8, 0x00CF}, {0x85, 0x00E0}, {0x94, 0x00F6}, {0xA1, 0x00ED},
        {0xE0, 0x00D3}, {0x86, 0x00E5}, {0x95, 0x00F2}, {0xA2, 0x00F3}, {0xE1, 0x00DF}, {0x89, 0x00EB}, {0x97, 0x00F9},
        {0xA3, 0x00FA}, {0xE3, 0x00D2}, {0x8A, 0x00E8}, {0x98, 0x00FF}, {0xB5, 0x00C1}, {0xE9, 0x00DA}, {0x8B, 0x00EF},
        {0x99, 0x00D6}, {0xEB, 0x00D9}, {0x8D, 0x00EC},
    };
    for (const auto &[byte, expected] : cp850) {
        // 81, 8D, 8F, 90 and 9D have no character in Windows-1252, so for them the expected result
        // also rests on how DecodeCodePage passes such bytes on.
        const QString read = DecodeCodePage(QByteArray(1, char(byte)), cpWindows1252);
        EXPECT_EQ(TImportBase::FixOldCodePage(read), QString(QChar(expected))) << int(byte);
    }
    // Bytes outside the table stay.
    for (const unsigned char byte : {0x80, 0x83, 0x87, 0x88, 0x8C, 0x93, 0x96}) {
        const QString read = DecodeCodePage(QByteArray(1, char(byte)), cpWindows1252);
        EXPECT_EQ(TImportBase::FixOldCodePage(read), read) << int(byte);
    }
}

// The last mark decides: in 1.234,5 and 1,234.5 the later one is the decimal mark and the earlier
// one groups digits. A lone mark is decimal, so 1.5 and 1,5 agree, while a mark that repeats, as
// in 1.234.567, only groups. Text that is no plain number gives 0, and so do hexadecimal text,
// infinity and 1e400, which exceeds a double.
TEST(RecordNumbers, ParseNumberAcceptsEitherDecimalMarkInEveryLocale)
{
    const std::pair<const char *, double> cases[] = {
        {"1 234,50", 1234.5}, {"1.234,5", 1234.5}, {"1,234.5", 1234.5}, {"1.5", 1.5}, {"1,5", 1.5}, {"12.5", 12.5},
        {"1.234.567", 1234567}, {"-3,25", -3.25}, {"", 0}, {"abc", 0}, {"inf", 0}, {"0x10", 0}, {"1e400", 0},
    };
    const QLocale before;
    for (const char *name : {"da_DK", "de_DE", "en_US"}) {
        // The default locale is changed for the whole process, so before is put back after the
        // loop. Each value must come out the same under comma and point locales.
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
        for (const auto &[text, value] : cases)
            EXPECT_DOUBLE_EQ(TImportBase::ParseNumber(QString::fromLatin1(text)), value) << name << " " << text;
    }
    QLocale::setDefault(before);
}

// Digits stand for themselves and letters go on from A as 10; e gives 14 in lower case too. F is
// not 15 but 0, the value that ? gets as well, and the other listed signs map to negative numbers,
// so a hexadecimal conversion could not replace this.
TEST(RecordNumbers, ProgramDigits)
{
    const std::pair<char, int> cases[] = {{'-', -2}, {'0', 0}, {'9', 9}, {'A', 10}, {'e', 14}, {'F', 0}, {'x', -3},
                                          {'Y', -4}, {'z', -6}, {'M', -7}, {'?', 0}};
    for (const auto &[ch, value] : cases)
        EXPECT_EQ(TImportBase::ProgramDigit(QLatin1Char(ch)), value) << ch;
}

using ImportEngine = ImportFixture;

// Codes are compared as text, not as numbers: 1, with or without a leading blank, does not match
// 01, so C9 is not created. The unmatched lines add no error.
TEST_F(ImportEngine, DispatchesByExactCodeAndSkipsOthersSilently)
{
    run({Tab({"01", "BS1", "Basis one"}), Tab({"1", "C9", "", "Skipped"}), Tab({" 1", "C9"}), Tab({"33", "x"}),
         Tab({"15", "x"}), QStringLiteral("xx\tyy"), Tab({"20", "C1", "", "Customer one"})});
    // A written basis set with its supplementary-time set counts twice.
    EXPECT_EQ(row(QStringLiteral("Basis set/Object set")), QStringLiteral("Basis set/Object set\t  000002\t    000000"));
    EXPECT_EQ(row(QStringLiteral("Customers")), QStringLiteral("Customers\t  000001\t    000000"));
    EXPECT_TRUE(list.Errors.isEmpty()) << list.Errors.join(QLatin1Char('\n')).toStdString();
    ASSERT_NE(domain->GetBasisSetList()->GetItemByID(QStringLiteral("BS1")), nullptr);
    EXPECT_EQ(domain->GetBasisSetList()->GetItemByID(QStringLiteral("BS1"))->GetText(), QStringLiteral("Basis one"));
    TLevel *customer = domain->GetLevelList()->Find(QStringLiteral("C1"));
    ASSERT_NE(customer, nullptr);
    EXPECT_EQ(customer->GetText(), QStringLiteral("Customer one"));
    EXPECT_EQ(domain->GetLevelList()->Find(QStringLiteral("C9")), nullptr);
    EXPECT_EQ(view.Log.front(), QStringLiteral("Import status"));
    EXPECT_TRUE(view.Log.at(2).startsWith(QStringLiteral("START  time: ")));
}

TEST_F(ImportEngine, BuildsTheLevelChainThroughTheCaches)
{
    // Child lines name their parents by user index, and a cached parent is found whatever the
    // case: c1 in the building line reaches C1. The lines run from customer down to room.
    run({Tab({"20", "C1", "", "Customer"}), Tab({"21", "c1", "B1", "Building"}), Tab({"22", "C1", "B1", "F1", "Floor"}),
         Tab({"23", "C1", "B1", "F1", "R1", "", "Room"}), Tab({"20", "c1", "", "Again"}), Tab({"21", "C1", "B2", "Second"})});
    TLevel *customer = domain->GetLevelList()->Find(QStringLiteral("C1"));
    ASSERT_NE(customer, nullptr);
    // The second customer line names the cached customer in other letters: the same customer.
    int customers = 0;
    // Counts by hand, because Find would return a single match even if a second customer had been
    // written; a match adds 1.
    for (int i = 0; i < domain->GetLevelList()->GetCount(); ++i)
        customers += domain->GetLevelList()->GetItem(i)->GetUserID().toUpper() == QStringLiteral("C1");
    EXPECT_EQ(customers, 1);
    EXPECT_EQ(customer->GetText(), QStringLiteral("Again"));
    TLevel *building = customer->GetLevelList()->Find(QStringLiteral("B1"));
    ASSERT_NE(building, nullptr);
    EXPECT_NE(customer->GetLevelList()->Find(QStringLiteral("B2")), nullptr);
    TLevel *floor = building->GetLevelList()->Find(QStringLiteral("F1"));
    ASSERT_NE(floor, nullptr);
    TLevel *room = floor->GetLevelList()->Find(QStringLiteral("R1"));
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->GetText(), QStringLiteral("Room"));
    EXPECT_EQ(room->GetLevelType(), TLevelType::ltRoom);
}

TEST_F(ImportEngine, ErrorLinesCarryThePaddedLineNumberAndOnlyTheirOwnRun)
{
    // Line numbers are padded to the digits of the line count: with 1500 lines, index 6 is the
    // seventh line and is reported as 0007, while the two-line run in the next test reports plain
    // 1.
    QStringList lines(1500, QStringLiteral("99\tfiller"));
    lines[0] = Tab({"20", "C1", "", "Customer"});
    lines[6] = Tab({"21", "NOPE", "B1", "Building"});
    run(lines);
    ASSERT_EQ(list.Errors.size(), 1);
    EXPECT_EQ(list.Errors.front(), QStringLiteral("Line nr: 0007 Customer not found Object type: Buildings User index: B1 Name: Building"));
    EXPECT_EQ(view.Log.back(), list.Errors.front());
    EXPECT_EQ(row(QStringLiteral("Buildings")), QStringLiteral("Buildings\t  000000\t    000001"));

    // A later run starts with fresh caches, flags and errors.
    view.Log.clear();
    prompt.DefaultResult = TModalResult::mrYes;
    run({Tab({"20", "C1", "", "Customer"}), Tab({"21", "C1", "B2", "Building"})});
    EXPECT_TRUE(list.Errors.isEmpty()) << list.Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(view.Log.contains(QStringLiteral("Errors:")));
}

TEST_F(ImportEngine, OverwritePromptsOfExistingObjects)
{
    run({Tab({"20", "C1", "", "First"}), Tab({"20", "C2", "", "Second"}), Tab({"01", "BS1", "Set"})});
    ASSERT_TRUE(prompt.Shown.isEmpty());

    // No: counted as not imported with the prompt's message, and the customer's records after it
    // are refused without an error line.
    view.Log.clear();
    prompt.Answers = {TModalResult::mrNo};
    prompt.DefaultResult = TModalResult::mrNo;
    run({Tab({"20", "C1", "", "Changed"}), Tab({"21", "C1", "B1", "Refused"})});
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown.front().Text, QStringLiteral("Line #1, Customer allready exist: \"C1, Changed\"! Overwrite?"));
    EXPECT_EQ(domain->GetLevelList()->Find(QStringLiteral("C1"))->GetText(), QStringLiteral("First"));
    // One failure is counted for each code, yet the error list holds the customer's line alone.
    EXPECT_EQ(row(QStringLiteral("Customers")), QStringLiteral("Customers\t  000000\t    000001"));
    EXPECT_EQ(row(QStringLiteral("Buildings")), QStringLiteral("Buildings\t  000000\t    000001"));
    EXPECT_EQ(list.Errors, QStringList{QStringLiteral("Line nr: 1 Customer allready exist Object type: Customers User index: C1 Name: Changed")});

    // Yes to all: later prompts of every code are skipped and dependent records accepted.
    prompt.Shown.clear();
    prompt.Answers = {TModalResult::mrYesToAll};
    // The first three lines meet existing objects; one prompt covers them, across customers and
    // basis sets.
    run({Tab({"20", "C1", "", "One"}), Tab({"20", "C2", "", "Two"}), Tab({"01", "BS1", "Set two"}),
         Tab({"21", "C2", "B1", "Accepted"})});
    EXPECT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(domain->GetLevelList()->Find(QStringLiteral("C2"))->GetText(), QStringLiteral("Two"));
    EXPECT_EQ(domain->GetBasisSetList()->GetItemByID(QStringLiteral("BS1"))->GetText(), QStringLiteral("Set two"));
    EXPECT_NE(domain->GetLevelList()->Find(QStringLiteral("C2"))->GetLevelList()->Find(QStringLiteral("B1")), nullptr);

    // Cancel writes nothing and asks the run to stop before the next line.
    prompt.Shown.clear();
    // The first answer is for the overwrite question, the second for the question that confirms
    // the stop. C1 keeps One, the text from the run before.
    prompt.Answers = {TModalResult::mrCancel, TModalResult::mrYes};
    run({Tab({"20", "C1", "", "Cancelled"}), Tab({"20", "C3", "", "Not reached"})});
    EXPECT_EQ(prompt.Shown.size(), 2);
    EXPECT_EQ(prompt.Shown.at(1).Text, QStringLiteral("Cancel the import routine ?"));
    EXPECT_EQ(domain->GetLevelList()->Find(QStringLiteral("C1"))->GetText(), QStringLiteral("One"));
    EXPECT_EQ(domain->GetLevelList()->Find(QStringLiteral("C3")), nullptr);
}

TEST_F(ImportEngine, StopAsksOnceAndASecondStopEndsTheRun)
{
    QStringList lines{Tab({"20", "C1", "", "Customer"})};
    for (int i = 1; i <= 20; ++i)
        lines << Tab({"21", "C1", QStringLiteral("B%1").arg(i), "Building"});
    int rows = 0;
    // Requests the stop while the run is under way: on row 3, where the question is answered No,
    // and on row 8, where no question follows.
    view.OnRow = [&rows](TLogView &View) {
        ++rows;
        if (rows == 3 || rows == 8)
            View.Cancel = true;
    };
    prompt.Answers = {TModalResult::mrNo};
    run(lines);
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_EQ(prompt.Shown.front().Text, QStringLiteral("Cancel the import routine ?"));
    // After No the run went on; the second Stop ended it after the eighth counted line.
    EXPECT_EQ(rows, 8);
    // Eight rows are one customer and seven buildings; the other 13 buildings are not reached.
    EXPECT_EQ(row(QStringLiteral("Buildings")), QStringLiteral("Buildings\t  000007\t    000000"));
}

TEST_F(ImportEngine, URLRunsMarkTheWorkStatesOfTheLevelsTheyWrite)
{
    list.Kind = TImportKind::ikURLDocument;
    // With this flag on, written levels get a work state; a level created by the run becomes
    // wsNew.
    list.MarkWorkStates = true;
    list.URLDataFields = {TURLTempFieldDef::utCustomer_Name};
    prompt.DefaultResult = TModalResult::mrYes;
    run({Tab({"20", "C1", "", "Name"}), Tab({"21", "C1", "B1", "Building"})});
    TLevel *customer = domain->GetLevelList()->Find(QStringLiteral("C1"));
    ASSERT_NE(customer, nullptr);
    EXPECT_EQ(customer->GetWorkState(), TWorkState::wsNew);
    EXPECT_EQ(customer->GetLevelList()->Find(QStringLiteral("B1"))->GetWorkState(), TWorkState::wsNew);

    // The rows depend on their order, since each compares its name with the text left by the run
    // before. Name equals the stored text, so none becomes reviewed; Renamed differs, so reviewed
    // becomes changed; Again differs too, but a new level keeps its mark.
    const struct {
        const char *Name;
        TWorkState Before, After;
    } cases[] = {
        {"Name", TWorkState::wsNone, TWorkState::wsReviewed},
        {"Renamed", TWorkState::wsReviewed, TWorkState::wsChanged},
        // A level still marked new stays new.
        {"Again", TWorkState::wsNew, TWorkState::wsNew},
    };
    for (const auto &c : cases) {
        customer->SetWorkState(c.Before);
        preload.Db.List->Update(nullptr);
        run({Tab({"20", "C1", "", c.Name})});
        EXPECT_EQ(customer->GetWorkState(), c.After) << c.Name;
        EXPECT_EQ(customer->GetText(), QString::fromLatin1(c.Name));
    }
    // Outside the URL selection nothing is marked.
    list.MarkWorkStates = false;
    customer->SetWorkState(TWorkState::wsNone);
    run({Tab({"20", "C1", "", "Plain"})});
    EXPECT_EQ(customer->GetWorkState(), TWorkState::wsNone);
}

TEST_F(ImportEngine, ObjectTextLogsEverySecondLevel)
{
    TLevel *customer = domain->GetLevelList()->Add(TLevelType::ltCustomer);
    customer->SetUserID(QStringLiteral("OT"));
    for (int b = 1; b <= 4; ++b)
        customer->GetLevelList()->Add(TLevelType::ltBuilding)->SetUserID(QStringLiteral("B%1").arg(b));
    preload.Db.List->Update(nullptr);
    QStringList text;
    // The sample is the program's own export of this customer. The customer is then deleted, so
    // the import has to create it again rather than find it.
    ASSERT_TRUE(domain->BuildCopyText(text, false, {}, {customer}));
    customer->Delete();
    preload.Db.List->Update(nullptr);
    ASSERT_EQ(domain->GetLevelList()->Find(QStringLiteral("OT")), nullptr);

    run(text.join(QStringLiteral("\r\n")).split(QStringLiteral("\r\n")));
    EXPECT_EQ(row(QStringLiteral("Customers")), QStringLiteral("Customers\t  000001"));
    // The row shows 2 although four buildings are written, as checked below: the log counts every
    // second level. Rows of object text have no column for refused lines.
    EXPECT_EQ(row(QStringLiteral("Buildings/Floors/Spaces")), QStringLiteral("Buildings/Floors/Spaces\t  000002"));
    TLevel *imported = domain->GetLevelList()->Find(QStringLiteral("OT"));
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(imported->GetLevelList()->GetCount(), 4);
    EXPECT_GE(list.ObjectCount(), 5);
}

// The record-line fuzzer's seed of object text is a small customer as the program exports it.
// KALVORA_WRITE_SEEDS=1 writes it anew; every run imports the committed seed whole.
TEST_F(ImportEngine, TheExportedCustomerSeedImportsWhole)
{
    const QString seed = test::SourcePath(QStringLiteral("import/fuzz/corpus/records/exported-customer.imp"));
    // An unset variable reads as 0, so a normal run skips this block and leaves the committed file
    // alone.
    if (qEnvironmentVariableIntValue("KALVORA_WRITE_SEEDS") == 1) {
        TLevel *customer = domain->GetLevelList()->Add(TLevelType::ltCustomer);
        customer->SetUserID(QStringLiteral("SEED"));
        customer->SetText(QStringLiteral("K\u00F8benhavn Rengøring"));
        TLevel *building = customer->GetLevelList()->Add(TLevelType::ltBuilding);
        building->SetUserID(QStringLiteral("B1"));
        TLevel *floor = building->GetLevelList()->Add(TLevelType::ltFloor);
        floor->SetUserID(QStringLiteral("F1"));
        floor->GetLevelList()->Add(TLevelType::ltRoom)->SetUserID(QStringLiteral("R1"));
        preload.Db.List->Update(nullptr);
        QStringList text;
        ASSERT_TRUE(domain->BuildCopyText(text, false, {}, {customer}));
        // This QFile ends with the block, which writes out and closes the seed before it is opened
        // again below for reading.
        QFile file(seed);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(EncodeCodePage(text.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), cpWindows1252));
        // The source customer must be gone before the import, or the final checks would pass on it
        // without anything being imported.
        customer->Delete();
        preload.Db.List->Update(nullptr);
    }
    QFile file(seed);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    run(TImportList::DecodeLines(file.readAll()));
    TLevel *customer = domain->GetLevelList()->Find(QStringLiteral("SEED"));
    ASSERT_NE(customer, nullptr);
    EXPECT_EQ(customer->GetText(), QStringLiteral("K\u00F8benhavn Reng\u00F8ring"));
    TLevel *building = customer->GetLevelList()->Find(QStringLiteral("B1"));
    ASSERT_NE(building, nullptr);
    EXPECT_NE(building->GetLevelList()->Find(QStringLiteral("F1")), nullptr);
}

} // namespace
} // namespace kv::test
