// The level list frame over a customer stored on SQLite: what the grid shows for a list, typing a
// new level, refused writes, the read-only columns, observer updates, "Copy all", the view
// references and a pending cell whose level goes.

#include "app/properties/FraLevelList.h"

#include "app/calc/tests/RoomCustomer.h"
#include "app/properties/columns/FactorColumns.h"
#include "app/properties/columns/LevelPropManagers.h"
#include "app/properties/columns/ReferenceColumns.h"
#include "app/properties/columns/tests/TestManager.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"
#include "domain/planning/FactorInfos.h"
#include "platform/ui/Ports.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTableView>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using props::TColumn;
using props::TPropManager;

// Runs a TFrameLevelList against a customer that is built into a mapper database and read back
// before each test. A test hands the frame one owner's list with SetLevelList, drives the grid
// through type() or through setCurrentIndex and setData, and compares the model's cells with the
// level objects. Text given to setData stays pending until the current cell moves or the frame is
// hidden, so that step is the commit. The tests share the pointers customer, building and floor,
// which load() sets; after another db.Reload() it has to run again before they are used.
class LevelList : public testing::Test {
protected:
    void SetUp() override
    {
        // One floor with three rooms and no lines fixes the row count the tests rely on: 3 levels,
        // the new-level row and the last row make 5. The single department gives the drop-down
        // test one value besides the empty entry.
        TRoomCustomerShape shape;
        shape.FloorsPerBuilding = 1;
        shape.RoomsPerFloor = 3;
        shape.LinesPerRoom = 0;
        shape.Departments = 1;
        shape.BasisModels = 0;
        // The OID is the link between the built customer and the loaded one: after the reload,
        // load() finds the customer by it.
        customerOID = builder.Build(shape);
        db.Reload();
        load();
        makeFrame();
    }
    void load()
    {
        // The casts here are unchecked. They hold because customerOID comes from the builder and
        // because the shape puts a building first under the customer and a floor first under that
        // building.
        customer = static_cast<TCustomer *>(db.MapperOf(TCustomer::StaticClassInfo()).CreateInstance(customerOID));
        building = static_cast<TLevel *>(customer->GetLevelList()->GetItem(0));
        floor = static_cast<TLevel *>(building->GetLevelList()->GetItem(0));
    }
    void makeFrame()
    {
        frame = std::make_unique<TFrameLevelList>();
        // Write permission is granted throughout, so a refusal seen in a test comes from the
        // column or the value and not from this callback.
        frame->CanWrite = [] { return true; };
        frame->resize(800, 400);
    }
    TLevel *room(int I) { return static_cast<TLevel *>(floor->GetLevelList()->GetItem(I)); }
    TLevelListModel &model() { return frame->Model(); }
    QModelIndex at(int Row, int Column) { return model().index(Row, Column); }
    // Types Text into the cell and moves to the next column (or back to the first), which commits it.
    void type(int Row, int Column, const QString &Text)
    {
        // The cell has to be current before setData, because leaving the current cell is what
        // commits the text.
        frame->Grid()->setCurrentIndex(at(Row, Column));
        // A failed ASSERT in this helper ends type() but not the calling test, which goes on with
        // its own checks. The streamed row and column tell which call failed.
        ASSERT_TRUE(model().setData(at(Row, Column), Text, Qt::EditRole)) << Row << "," << Column;
        // With two columns, typing into column 1 moves to column 0, since 1 + 1 < 2 is false;
        // without the wrap the index would be invalid. The move can be refused, and then the
        // current cell stays where it was.
        frame->Grid()->setCurrentIndex(at(Row, Column + 1 < model().columnCount() ? Column + 1 : 0));
    }
    // Shows the first catalogue column of class C behind the shown ones; its grid column.
    template <typename C> int show()
    {
        // This is the whole catalogue, with columns that are not shown, so i is a catalogue index.
        // The grid column has to be looked up separately once the columns are rebuilt.
        auto &columns = frame->PropManager()->Columns();
        for (int i = 0; i < columns.Count(); ++i)
            if (TColumn *column = columns.Items(i); dynamic_cast<C *>(column)) {
                // The position comes first and BuildColumns second; gridColumn searches the
                // rebuilt model and would not find the column before that.
                column->SetPosition(columns.NextPosition());
                frame->BuildColumns();
                return gridColumn(column);
            }
        // ADD_FAILURE marks the test as failed without ending it, so a caller that goes on to
        // index with the result asserts that it is not -1.
        ADD_FAILURE() << "no such column";
        return -1;
    }
    // Compares pointers, so the argument has to be the very column object of this frame's
    // catalogue. A column that is not shown gives -1.
    int gridColumn(TColumn *Column)
    {
        for (int c = 0; c < model().columnCount(); ++c)
            if (model().Column(c) == Column)
                return c;
        return -1;
    }
    QStringList captions()
    {
        QStringList result;
        for (int c = 0; c < model().columnCount(); ++c)
            result.push_back(model().headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
        return result;
    }
    int id() { return frame->IDColumnIndex(); }

    // The declaration order matters: builder takes a reference to db and so follows it, and frame
    // comes last so that it is destroyed first, while the database it works over still exists.
    TUserHive hive;
    TMapperDatabase db;
    TRoomCustomer builder{db};
    std::int32_t customerOID = 0;
    TCustomer *customer = nullptr;
    TLevel *building = nullptr;
    TLevel *floor = nullptr;
    std::unique_ptr<TFrameLevelList> frame;
};

// A record parser after RFC 4180: CR LF between records, quoted fields with doubled quotes.
std::vector<QStringList> ParseCsv(const QString &Text)
{
    // Starting with one empty record keeps records.back() valid from the first character. An empty
    // text therefore gives one record with one empty field, not an empty result.
    std::vector<QStringList> records(1);
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const QChar c = Text[i];
        if (quoted) {
            // This test has to come before the one for a closing quote, and it skips the second
            // quote. The input "North, ""old"" wing" with its outer quotes becomes North, "old"
            // wing, and the comma stays in the field because quoted is still true.
            if (c == QLatin1Char('"') && i + 1 < Text.size() && Text[i + 1] == QLatin1Char('"'))
                field += c, ++i;
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                field += c;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            records.back().push_back(field), field.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < Text.size() && Text[i + 1] == QLatin1Char('\n')) {
            // A CR LF ends both the field and the record, and the extra increment steps over the
            // LF. A CR or LF standing alone falls through to the last branch and is kept as text.
            records.back().push_back(field), field.clear();
            records.emplace_back();
            ++i;
        } else {
            field += c;
        }
    }
    // The last field has no separator behind it and is added here. A text that ended in CR LF
    // would thus yield one more record holding a single empty field, so the record count also
    // shows a trailing line break.
    records.back().push_back(field);
    return records;
}

TEST_F(LevelList, EmptyListShowsHeaderGreenIDCellAndGreyLastRow)
{
    // A building just added has no children, so its list is empty while its type still allows a
    // new level below it.
    TLevel *empty = customer->GetLevelList()->Add(TLevelType::ltBuilding);
    frame->SetLevelList(empty->GetLevelList());
    EXPECT_EQ(captions(), (QStringList{TPropManager::IDCaption(), TPropManager::NameCaption()}));
    // Row 0 is the new-level row and row 1 the last row. Only the ID cell of row 0 is green, as
    // the ID is what makes a level; its name cell has no colour of its own.
    ASSERT_EQ(model().rowCount(), 2);
    EXPECT_EQ(frame->NewLevelRow(), 0);
    EXPECT_EQ(at(0, id()).data(Qt::BackgroundRole).value<QColor>(), QColor(144, 238, 144));
    EXPECT_FALSE(at(0, 1).data(Qt::BackgroundRole).isValid());
    for (int c = 0; c < model().columnCount(); ++c) {
        EXPECT_EQ(at(1, c).data(Qt::BackgroundRole).value<QColor>(), QColor(105, 105, 105));
        EXPECT_FALSE(model().flags(at(1, c)) & Qt::ItemIsEditable) << "the last row is never edited";
    }
    // The path of owners above the list.
    EXPECT_EQ(frame->PathLine()->text(), QStringLiteral(" > ") + customer->GetText() + QStringLiteral(" > ") +
                                             empty->GetText() + QStringLiteral(" "));
}

TEST_F(LevelList, ShowsTheCatalogueTextsOfTheLevelsSortedWithTheNewLevelRowAndLastRowBelow)
{
    frame->SetLevelList(floor->GetLevelList());
    // The wall factor is added as a third column so that the comparison below also covers a column
    // outside the default layout.
    const int factor = show<props::TFactorWallColumn>();
    ASSERT_EQ(model().rowCount(), 5);
    for (int r = 0; r < 3; ++r) {
        TBaseObject *level = model().Row(r).Level;
        ASSERT_NE(level, nullptr);
        for (int c = 0; c < model().columnCount(); ++c)
            EXPECT_EQ(model().CellText(r, c), model().Column(c)->GetText(level));
        // The result has to be below 0 for each pair of neighbours, so two rooms that compare as
        // equal would fail as well as a wrong order.
        if (r > 0)
            EXPECT_LT(TLevel::CompareLevel(static_cast<TLevel *>(model().Row(r - 1).Level), static_cast<TLevel *>(level),
                                           TDisplayedGroupingState::dgsNone, false),
                      0);
    }
    EXPECT_EQ(model().CellText(0, factor), QStringLiteral("100"));
    EXPECT_EQ(model().Row(3).Level, nullptr);
    EXPECT_EQ(model().Row(4).Level, nullptr);
}

TEST_F(LevelList, AnIDTypedIntoTheNewLevelRowMakesALevelOfTheTypeBelowTheOwner)
{
    // List is a function and not a pointer, so each list is fetched when its case runs.
    struct TCase {
        const char *Name;
        std::function<TBaseList *()> List;
        TLevelType Made;
    } cases[] = {
        {"under a customer", [&] { return customer->GetLevelList(); }, TLevelType::ltBuilding},
        {"under a building", [&] { return building->GetLevelList(); }, TLevelType::ltFloor},
        {"under a floor", [&] { return floor->GetLevelList(); }, TLevelType::ltRoom},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TBaseList *list = c.List();
        frame->SetLevelList(list);
        // Both numbers are taken before typing: the made level is expected in the row that was the
        // new-level row, so newRow has to keep its old value. For a list of 3 the level lands in
        // row 3 and the new-level row becomes 4.
        const int before = list->GetCount();
        const int newRow = frame->NewLevelRow();
        // Another column first: nothing is made until the ID cell holds a text.
        type(newRow, 1, QStringLiteral("Typed name"));
        EXPECT_EQ(list->GetCount(), before);
        EXPECT_EQ(model().CellText(newRow, 1), QStringLiteral("Typed name"));
        // The name typed before stayed in the row as plain text; leaving the ID cell with a text
        // in it is what adds the level. The same ID is accepted in all three cases because each
        // uses another owner's list.
        type(newRow, id(), QStringLiteral("N1"));
        ASSERT_EQ(list->GetCount(), before + 1);
        auto *made = static_cast<TLevel *>(model().Row(newRow).Level);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetLevelType(), c.Made);
        EXPECT_EQ(made->GetUserID(), QStringLiteral("N1"));
        EXPECT_EQ(frame->NewLevelRow(), newRow + 1) << "the new-level row moved down";
        EXPECT_EQ(model().Row(newRow + 1).Level, nullptr);
    }
    // What was typed under the customer is stored as a building.
    frame.reset();
    db.Reload();
    load();
    TBaseObject *stored = customer->GetLevelList()->GetItemByID(QStringLiteral("N1"));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(static_cast<TLevel *>(stored)->GetLevelType(), TLevelType::ltBuilding);
}

TEST_F(LevelList, UnderARoomNoNewLevelRowIsOffered)
{
    // Rooms are the lowest level offered here, so the list gets no row for typing. NewLevelRow
    // gives -1, and row 0 is already the grey last row, which explains why its ID cell is neither
    // editable nor green.
    frame->SetLevelList(room(0)->GetLevelList());
    EXPECT_FALSE(frame->OffersNewLevel());
    EXPECT_EQ(frame->NewLevelRow(), -1);
    ASSERT_EQ(model().rowCount(), 1) << "only the last row";
    EXPECT_FALSE(model().flags(at(0, id())) & Qt::ItemIsEditable);
    EXPECT_NE(at(0, id()).data(Qt::BackgroundRole).value<QColor>(), QColor(144, 238, 144));
}

TEST_F(LevelList, TheReadOnlyLevelTypeColumnOffersNoDropDownAndTakesNoWrite)
{
    frame->SetLevelList(customer->GetLevelList());
    // This local name hides the fixture's type() helper for the rest of the test, so the write
    // below goes through setData directly.
    const int type = show<props::TLevelTypeColumn>();
    ASSERT_GE(type, 0);
    // The column does have choices, which makes the next checks meaningful: the drop-down stays
    // away because the column is read-only, not because there is nothing to offer.
    ASSERT_GT(model().Column(type)->GetChoices().Count(), 0);
    // A child widget reports isVisible() as false while its window is hidden, so without this call
    // the check on the drop-down would pass for any column.
    frame->show();
    frame->Grid()->setCurrentIndex(at(0, type));
    EXPECT_FALSE(frame->Choices()->isVisible());
    EXPECT_FALSE(model().flags(at(0, type)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model().setData(at(0, type), QStringLiteral("Room"), Qt::EditRole));
    EXPECT_EQ(building->GetLevelType(), TLevelType::ltBuilding);
    EXPECT_EQ(at(0, type).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 236, 236));
}

TEST_F(LevelList, ADepartmentChosenInTheDropDownIsWrittenOnLeavingTheCell)
{
    frame->SetLevelList(floor->GetLevelList());
    const int department = show<props::TDepartmentAColumn>();
    ASSERT_GE(department, 0);
    frame->show();
    const int row = model().RowOf(room(0));
    frame->Grid()->setCurrentIndex(at(row, department));
    // The same combo box serves each visit to the cell, so this reference stays usable below while
    // the box is hidden and shown again.
    QComboBox &box = *frame->Choices();
    ASSERT_TRUE(box.isVisible());
    ASSERT_GE(box.count(), 2) << "the empty entry and the department";
    // The text has to be non-empty, or clearing the department could not be told from leaving it
    // alone. The last step expects exactly this text back.
    const QString held = model().Column(department)->GetText(room(0));
    ASSERT_FALSE(held.isEmpty());
    // The empty first entry clears the department when the cell is left.
    box.setCurrentIndex(0);
    EXPECT_EQ(model().Column(department)->GetText(room(0)), held) << "nothing written yet";
    frame->Grid()->setCurrentIndex(at(row, 0));
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(model().Column(department)->GetText(room(0)), QString());
    EXPECT_EQ(model().CellText(row, department), QString());

    // A choice dropped by the Close action writes nothing.
    frame->Grid()->setCurrentIndex(at(row, department));
    box.setCurrentIndex(1);
    // The cancel has to come before the cell is left, because leaving it would write entry 1. The
    // department therefore still reads empty, as the step before left it.
    frame->CancelComboEdit();
    frame->Grid()->setCurrentIndex(at(row, 0));
    EXPECT_EQ(model().Column(department)->GetText(room(0)), QString());

    // The same choice without the cancel. Index 1 is the only department, as index 0 is the empty
    // entry, so the room gets its first value back.
    frame->Grid()->setCurrentIndex(at(row, department));
    box.setCurrentIndex(1);
    frame->Grid()->setCurrentIndex(at(row, 0));
    EXPECT_EQ(model().Column(department)->GetText(room(0)), held);
}

TEST_F(LevelList, ARefusedValueRestoresTheCellAndShowsTheReason)
{
    frame->SetLevelList(floor->GetLevelList());
    const int factor = show<props::TFactorWallColumn>();
    const int row = model().RowOf(room(0));
    const QString ownID = room(0)->GetUserID();

    // An ID has to be unique within its owner's list, and room 1 stands on the same floor. The
    // refused commit resets the cell to the old ID and holds the current cell there, although
    // type() asked for the next column.
    type(row, id(), room(1)->GetUserID());
    EXPECT_EQ(frame->LastError(), QStringLiteral("User index exists!"));
    EXPECT_EQ(model().CellText(row, id()), ownID);
    EXPECT_EQ(room(0)->GetUserID(), ownID);
    EXPECT_EQ(frame->Grid()->currentIndex(), at(row, id())) << "the current cell does not move";

    // Here the text fails as a number before any uniqueness question arises. The message names the
    // rejected text, and cell and level both stay at 100.
    type(row, factor, QStringLiteral("abc"));
    EXPECT_TRUE(frame->LastError().contains(QStringLiteral("abc"))) << frame->LastError().toStdString();
    EXPECT_EQ(model().CellText(row, factor), QStringLiteral("100"));
    EXPECT_EQ(room(0)->GetFactorInfo()->GetWall(), 100);

    // A valid value after two refusals goes through, so a refusal leaves no state behind that
    // blocks the next edit.
    type(row, factor, QStringLiteral("90"));
    EXPECT_EQ(room(0)->GetFactorInfo()->GetWall(), 90);
    EXPECT_EQ(model().CellText(row, factor), QStringLiteral("90"));
}

TEST_F(LevelList, ObserverUpdatesFollowTheList)
{
    frame->SetLevelList(floor->GetLevelList());
    ASSERT_EQ(model().rowCount(), 5);
    TLevel *gone = room(1);
    // The update only tells the grid; the room itself stays in the floor's list. That is why
    // room(2) is still the third room while its row drops from 2 to 1.
    frame->obLevelUpdate(gone, TUpdateType::utDelete);
    EXPECT_EQ(model().rowCount(), 4);
    EXPECT_EQ(model().RowOf(gone), -1);
    EXPECT_EQ(model().RowOf(room(2)), 1);

    // Adding to the list does not reach the grid by itself. The row appears with the insert update
    // below, and by then the ID is set.
    TLevel *added = floor->GetLevelList()->Add(TLevelType::ltRoom);
    added->SetUserID(QStringLiteral("R-NEW"));
    // Taken before the insert: with two rooms, the new-level row 2 and the last row 3, this is 3.
    // The level goes into row 3, a fresh last row 4 follows, and the empty new-level row stays at
    // 2, between the levels.
    const int last = frame->LastRow();
    frame->obLevelUpdate(added, TUpdateType::utInsert);
    EXPECT_EQ(model().RowOf(added), last) << "the inserted level takes the last row";
    EXPECT_EQ(model().rowCount(), 5);
    EXPECT_EQ(model().CellText(last, id()), QStringLiteral("R-NEW"));
    EXPECT_EQ(model().Row(last - 1).Level, nullptr) << "the empty new-level row stays above it";

    room(0)->SetText(QStringLiteral("Renamed"));
    frame->obLevelUpdate(room(0), TUpdateType::utUpdate);
    EXPECT_EQ(model().CellText(model().RowOf(room(0)), 1), model().Column(1)->GetText(room(0)));
    // A level of another owner changes nothing.
    frame->obLevelUpdate(building, TUpdateType::utDelete);
    // This building and the one above belong to the customer, not to the shown floor, so neither a
    // delete nor an insert may change the 5 rows.
    frame->obLevelUpdate(customer->GetLevelList()->Add(TLevelType::ltBuilding), TUpdateType::utInsert);
    EXPECT_EQ(model().rowCount(), 5);
}

TEST_F(LevelList, CopyAllGivesTheHeaderTheLevelsAndTheNewLevelRowAsCommaText)
{
    TLevel *two = customer->GetLevelList()->Add(TLevelType::ltBuilding);
    TLevel *a = two->GetLevelList()->Add(TLevelType::ltFloor);
    a->SetUserID(QStringLiteral("F1"));
    // The comma and the quotes both force quoting, so an export that failed to quote the field or
    // to double its inner quotes would split or change it in ParseCsv.
    a->SetText(QStringLiteral("North, \"old\" wing"));
    TLevel *b = two->GetLevelList()->Add(TLevelType::ltFloor);
    b->SetUserID(QStringLiteral("F2"));
    b->SetText(QStringLiteral("Plain"));
    frame->SetLevelList(two->GetLevelList());
    frame->acCopyAllExecute();
    const QString text = ClipboardPort().Text();
    // Three breaks separate four records: the header, two floors and the new-level row. No break
    // follows the last record, and the grey last row is left out.
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 3);
    const std::vector<QStringList> records = ParseCsv(text);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0], captions());
    for (int r = 0; r < 2; ++r)
        EXPECT_EQ(records[std::size_t(r) + 1], model().Row(r).Cells);
    EXPECT_TRUE(records[1].join(QString()).contains(QStringLiteral("North, \"old\" wing")));
    // The new-level row is copied as one empty text per column, so each record has the same number
    // of fields.
    EXPECT_EQ(records[3], QStringList(model().columnCount(), QString()));
}

TEST_F(LevelList, AViewReferenceRestoresItsLayout)
{
    frame->SetLevelList(floor->GetLevelList());
    show<props::TFactorWallColumn>();
    const QStringList saved = captions();
    // The three columns are the ID, the name and the added wall factor, so the layout differs from
    // the default one and its return can be recognised.
    ASSERT_EQ(saved.size(), 3);
    // The actions are looked up by object name, so renaming one in the frame breaks this test.
    // Reference 1 is triggered between saving and restoring 3 to change the layout; otherwise the
    // final comparison would hold without any restore.
    frame->findChild<QAction *>(QStringLiteral("Savetoquickref3"))->trigger();
    // A reference never saved leaves only the identifier column.
    frame->findChild<QAction *>(QStringLiteral("acQuickRef1"))->trigger();
    EXPECT_EQ(captions(), QStringList{TPropManager::IDCaption()});
    frame->findChild<QAction *>(QStringLiteral("acQuickRef3"))->trigger();
    EXPECT_EQ(captions(), saved);
}

TEST_F(LevelList, APendingCellWhoseLevelGoesCommitsNothing)
{
    frame->SetLevelList(floor->GetLevelList());
    // All three pointers are taken at the start, because removing the second room from the list
    // below changes what room(I) returns.
    TLevel *first = room(0), *second = room(1), *third = room(2);
    const QString name = first->GetText();
    // Deleted elsewhere: the observer takes the row and the typed text away.
    {
        const int row = model().RowOf(first);
        frame->Grid()->setCurrentIndex(at(row, 1));
        ASSERT_TRUE(model().setData(at(row, 1), QStringLiteral("Typed"), Qt::EditRole));
        TLevel *level = first;
        // The level object still exists after this update, which is what allows its text to be
        // compared with the old name.
        frame->obLevelUpdate(level, TUpdateType::utDelete);
        frame->CommitPendingEdit();
        frame->Grid()->setCurrentIndex(at(0, 0));
        EXPECT_EQ(level->GetText(), name);
    }
    // Freed without an update: the pending cell forgets it, and leaving the cell writes nothing.
    {
        TLevel *level = second;
        const int row = model().RowOf(level);
        frame->Grid()->setCurrentIndex(at(row, 1));
        ASSERT_TRUE(model().setData(at(row, 1), QStringLiteral("Typed"), Qt::EditRole));
        // The level leaves its list before it is freed, so the list keeps no pointer to it. After
        // Free() the local pointer must not be used, so this case has no comparison: it passes
        // when the commit runs without touching the level.
        floor->GetLevelList()->Remove(level);
        level->Free();
        frame->CommitPendingEdit();
    }
    // A list replaced meanwhile: the text typed for the old one is not written.
    {
        TLevel *level = third;
        const QString before = level->GetText();
        const int row = model().RowOf(level);
        frame->Grid()->setCurrentIndex(at(row, 1));
        ASSERT_TRUE(model().setData(at(row, 1), QStringLiteral("Typed"), Qt::EditRole));
        // The replacement comes while the text is still pending. The commit that follows must not
        // write it to the old room, nor to whatever now stands in the same row.
        frame->SetLevelList(customer->GetLevelList());
        frame->CommitPendingEdit();
        EXPECT_EQ(level->GetText(), before);
    }
}

TEST_F(LevelList, HidingTheFrameWritesThePendingCell)
{
    frame->SetLevelList(floor->GetLevelList());
    // A widget that was never shown gets no hide event, so the frame has to be visible before
    // hide() can trigger the commit.
    frame->show();
    const int row = model().RowOf(room(0));
    frame->Grid()->setCurrentIndex(at(row, 1));
    ASSERT_TRUE(model().setData(at(row, 1), QStringLiteral("Typed"), Qt::EditRole));
    EXPECT_NE(room(0)->GetText(), QStringLiteral("Typed"));
    // No cell change happens here, so hiding is the only thing that can have written the text; the
    // check above shows it was still pending.
    frame->hide();
    EXPECT_EQ(room(0)->GetText(), QStringLiteral("Typed"));
}

} // namespace
} // namespace kv::test
