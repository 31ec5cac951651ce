// A basis model on SQLite loaded into the calculation model, edited, stored with its rows and
// sums and read back after a fresh log-on; storing again writes nothing; its lines imported into
// a room are stored once each under their own parents.

#include "app/calc/UCalcModel.h"
#include "persistence/mappers/tests/MapperDatabase.h"
#include "persistence/mappers/tests/SqliteWriteCounter.h"

#include "domain/levels/ObjectRelations.h"
#include "domain/levels/Rooms.h"
#include "domain/planning/ParameterTextInfos.h"
#include "domain/planning/TimeCosts.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/FreqProfiles.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/timestandards/ServiceInfos.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

namespace kv::test {
namespace {

using calc::TCalcElement;
using calc::TElementInput;
using IT = TItemType;
using O = TObjectType;

// What identifies a row and what it stores, with the ID of the row it hangs under.
using TRowKey = std::tuple<int, int, int, QString, QString, double, int>;
// Time and cost per packed key.
using TSums = std::map<std::int32_t, std::pair<double, double>>;

// Each test gets a database that already holds one basis model with three lines: DESK, its method
// WIPE, and BIN. CHAIR and POLISH exist only in the library, so a test can add them as new rows
// that have a library entry but no stored line. The usual path is basisModel, load, an edit of the
// rows, the Store calls, then db.List->Update, after which storedLines or a write counter shows
// what reached the tables.
class BasisModelStoreTest : public testing::Test {
protected:
    BasisModelStoreTest()
    {
        // The library is built from the owner downwards, with an update before anything is hung
        // under a new record: the object set, each object, the basis set and the model are all
        // written before their children are added.
        auto *profile = make<TPeriodProfile>();
        profile->SetUserID(QStringLiteral("5"));
        profile->SetStandardData();
        profile->Update();
        auto *inventory = make<TInventoryObjectSet>();
        inventory->SetUserID(QStringLiteral("INV"));
        db.List->Update(nullptr);
        auto *daily = static_cast<TFreqProfile *>(inventory->GetFreqProfileList()->Add());
        daily->SetUserID(QStringLiteral("D"));
        auto *wipe = static_cast<TMethod *>(inventory->GetMethodList()->Add());
        wipe->SetUserID(QStringLiteral("WIPE"));
        wipe->SetText(QStringLiteral("Wipe"));
        auto *polish = static_cast<TMethod *>(inventory->GetMethodList()->Add());
        polish->SetUserID(QStringLiteral("POLISH"));
        polish->SetText(QStringLiteral("Polish"));
        db.List->Update(nullptr);
        // The object's base method takes the full time and each catalogue method half of it. DESK
        // has 10 on its base method and 5 each on WIPE and POLISH.
        for (auto [id, time] : {std::pair{"DESK", 10.0}, std::pair{"BIN", 2.0}, std::pair{"CHAIR", 4.0}}) {
            TCustomObject *object = inventory->GetObjectList()->Add(TInventoryObject::StaticClassInfo());
            object->SetUserID(QLatin1String(id));
            object->SetText(QString::fromLatin1(id).toLower());
            db.List->Update(nullptr);
            TObjectMethod *base = object->GetBaseMethod();
            base->SetTime2(time);
            base->SetWorkType(TWorkType::wtCleaning);
            dailyFrequency(*base, daily);
            for (TMethod *catalogue : {wipe, polish}) {
                auto *method = static_cast<TObjectMethod *>(object->GetObjectMethodList()->Add());
                method->SetMethod(catalogue);
                method->SetTime2(time / 2);
                method->SetWorkType(TWorkType::wtCleaning);
                dailyFrequency(*method, daily);
            }
        }
        set = make<TBasisSet>();
        set->SetUserID(QStringLiteral("B1"));
        set->SetPeriodProfile(profile);
        set->SetObjectSet(O::otInventory, inventory);
        // The 2 pairs with the SetTime2 calls above, the only times the library's methods are
        // given.
        set->SetTimeID(O::otInventory, 2);
        db.List->Update(nullptr);

        auto *model = static_cast<TBasisModel *>(set->GetBasisModelList()->Add());
        model->SetUserID(QStringLiteral("M1"));
        model->SetArea(20);
        model->SetLevelType(TLevelType::ltRoom);
        model->SetIDFIP1(true);
        model->SetCOBT(true);
        db.List->Update(nullptr);
        model->GetServiceInfo()->SetFreqProfile(O::otInventory, daily);
        model->GetServiceInfo()->Update();
        // Values are given for period 1 because dailyFrequency enters its frequencies for that
        // same period.
        model->GetProgramInfo()->SetValues(TPeriodType::ptPeriod1, 5, 1, 1);
        model->GetProgramInfo()->Update();
        model->Update();
        TBaseRelation *desk = line(model->GetInventoryRelationList(), IT::itObject, "DESK", 2);
        // WIPE goes into the desk line's own list, not the model's, which makes it a sub-line.
        // storedLines then shows it as DESK/WIPE.
        line(desk->GetRelationList(), IT::itMethod, "WIPE", 1);
        line(model->GetInventoryRelationList(), IT::itObject, "BIN", 1);
        db.List->Update(nullptr);
        // Tests fetch the model by this number instead of keeping the pointer, which also works
        // after db.Reload.
        modelOID = model->GetOID();
    }
    ~BasisModelStoreTest() override
    {
        // Only newRoom fills top, so it is empty in most tests. The list has to be made
        // non-persistent before the reset, because afterwards there is no list left to tell.
        if (top) {
            top->SetPersistent(false);
            top.reset();
        }
    }

    // Makes a new record of class C, with 0 standing for no stored OID. The cast is unchecked and
    // holds because the mapper is looked up by C's own class info.
    template <typename C> C *make()
    {
        return static_cast<C *>(db.MapperOf(C::StaticClassInfo()).CreateInstance(0));
    }
    // The same call as in make, but with the stored OID, so it yields the existing model M1 and
    // not a new one.
    TBasisModel *basisModel()
    {
        return static_cast<TBasisModel *>(db.MapperOf(TBasisModel::StaticClassInfo()).CreateInstance(modelOID));
    }
    static void dailyFrequency(TObjectMethod &Method, TFreqProfile *Profile)
    {
        auto *f = static_cast<TObjectFreq *>(Method.GetTObjectFreqList()->Add());
        f->SetFreqProfile(Profile);
        f->SetMultiplyDivide(1);
        f->SetFrequencyType(TFreqPeriodType::fptDaily);
        f->SetPeriodType(TPeriodType::ptPeriod1);
    }
    // The list passed in decides the parent: a model's list gives a top line, another line's list
    // gives a sub-line. UserID is not checked against the library, which lets a test enter an ID
    // that has no object. The line reaches the table only with the caller's next update.
    static TBaseRelation *line(TRelationList *List, IT Item, const char *UserID, double Amount)
    {
        auto *relation = static_cast<TBaseRelation *>(List->Add());
        relation->SetItemType(Item);
        relation->SetUserID(QLatin1String(UserID));
        relation->SetAmount(Amount);
        return relation;
    }

    // The window's road: inputs, then every line as a row, then one recalculation.
    void load(calc::TCalcModel &Model, TBasisModel &Basis)
    {
        Model.Clear();
        Model.SetBasisSet(Basis.GetBasisSet());
        // Calculation stays off until the last row is in. With it on, the inputs could recalculate
        // a half-filled model; switched on at the end, it leaves the times ready to read when load
        // returns.
        Model.SetCalcOnChange(false);
        Model.AssignRelation(Basis);
        Model.LoadElementsFromBasisModel(&Basis);
        Model.SetCalcOnChange(true);
    }
    // From lets a search go on past an earlier hit, and Item keeps an object apart from a method
    // with the same ID. The index holds only until rows are added or deleted, so look it up again
    // after such a change.
    int indexOf(calc::TCalcModel &Model, const char *UserID, IT Item = IT::itObject, int From = 0)
    {
        calc::TCalcElements &rows = Model.GetElements();
        for (int i = From; i < rows.Count(); ++i)
            if (rows.GetElement(i)->IDText == QLatin1String(UserID) && rows.GetElement(i)->ItemType == Item)
                return i;
        return -1;
    }
    // A new row; methods under the row of Owner's OID.
    int addRow(calc::TCalcModel &Model, IT Item, const char *UserID, std::int32_t Owner, TDBType Kind)
    {
        calc::TCalcElements &rows = Model.GetElements();
        // Advances the counter that supplies the OID below. Without a step for each row, a new
        // object and its new method would get the same OID, and RelationIndex could no longer tell
        // the parent from the child.
        rows.NextNewRecID();
        TElementInput in;
        in.DBType = Kind;
        in.ItemType = Item;
        in.ObjectType = O::otInventory;
        in.IDText = QLatin1String(UserID);
        in.New = true;
        in.RelationIndex = Owner;
        in.OID = rows.GetNewRecCounter();
        in.Amount = 1;
        return rows.AddElement(in);
    }
    // The parent enters the key as its ID text and not as its OID, so rows of two separately
    // loaded models can be compared. Keys stand in row order, so comparing two results also
    // compares the order. Rows that are neither objects nor methods are left out.
    static std::vector<TRowKey> rowsOf(const calc::TCalcModel &Model)
    {
        std::vector<TRowKey> keys;
        const calc::TCalcElements &rows = Model.GetElements();
        for (int i = 0; i < rows.Count(); ++i) {
            const TCalcElement &r = *rows.GetElement(i);
            if (r.ItemType == IT::itObject || r.ItemType == IT::itMethod)
                keys.emplace_back(Ord(r.DBType), Ord(r.ItemType), Ord(r.ObjectType), r.IDText,
                                  rows.GetIDTextOfOID(r.RelationIndex), r.Amount, r.New ? 1 : 0);
        }
        return keys;
    }
    // The plan type in the key is fixed, so a test can encode the same key itself and look a sum
    // up. Records with equal keys would fall together, so the map's size counts distinct keys.
    static TSums sumsOf(TBasisModel &Basis)
    {
        TSums sums;
        TBasisModelSumList *list = Basis.GetSumList();
        for (int i = 0; i < list->GetCount(); ++i) {
            auto *s = static_cast<TTimeCost *>(list->GetItem(i));
            sums[EncodeTimeCostType(s->GetObjectType(), s->GetWorkType(), s->GetPeriodType(), TPlanType::ptNoPlanType)] =
                {s->GetTime(), s->GetCost()};
        }
        return sums;
    }
    // Lines of owner kind Kind under Owner, and the sub-lines under each as "PARENT/CHILD".
    QStringList storedLines(int Kind, std::int32_t Owner)
    {
        // Reads the table by SQL, past the objects in memory, so only what was really written
        // shows up. Both queries sort by ID text, so expected lists are alphabetical and not in
        // row order. Equal lines are kept: two stored BIN lines give BIN twice.
        QStringList lines;
        TSqliteStatement top(db.Connection(), QStringLiteral("SELECT \"IDX\", \"IDTxt\" FROM \"ObjectRelations\" "
                                                             "WHERE \"DBType\" = ? AND \"OwnerIDX\" = ? ORDER BY \"IDTxt\""));
        top.BindAll({Kind, Owner});
        while (top.Step()) {
            const QString parent = top.ColumnText(1);
            lines << parent;
            // Sub-lines carry owner kind 1 and the IDX of their parent line as owner, whatever
            // kind the parent line itself has.
            TSqliteStatement sub(db.Connection(), QStringLiteral("SELECT \"IDTxt\" FROM \"ObjectRelations\" WHERE "
                                                                 "\"DBType\" = 1 AND \"OwnerIDX\" = ? ORDER BY \"IDTxt\""));
            sub.BindAll({top.ColumnInt64(0)});
            while (sub.Step())
                lines << parent + QLatin1Char('/') + sub.ColumnText(0);
        }
        return lines;
    }
    // The room hangs under a customer that carries the basis set. The tree belongs to top, so a
    // second call in the same test would replace the first room's tree.
    TLevel *newRoom()
    {
        top = MakeOwned<TLevelList>();
        top->SetLoaded(true);
        TLevel *customer = top->Add(TLevelType::ltCustomer);
        customer->SetUserID(QStringLiteral("CU"));
        static_cast<TCustomer *>(customer)->SetBasisSet(set);
        TLevel *room = customer->GetLevelList()->Add(TLevelType::ltRoom);
        room->SetUserID(QStringLiteral("R1"));
        db.List->Update(nullptr);
        return room;
    }

    // Declared before top and therefore destroyed after it, so the level tree never outlives its
    // database.
    TMapperDatabase db;
    TBasisSet *set = nullptr;
    std::int32_t modelOID = 0;
    TOwned<TLevelList> top;
};

// The same model is checked at three points: after the first store, after a second store without
// changes, and as loaded into a new calculation model after a reload.
TEST_F(BasisModelStoreTest, AnEditedModelIsStoredOnceAndReadBackAfterAFreshLogOn)
{
    calc::TCalcModel model;
    TBasisModel *basis = basisModel();
    load(model, *basis);
    ASSERT_GE(indexOf(model, "WIPE", IT::itMethod), 0);
    // Makes sure there is time to sum, as the later comparison of sums would prove little if they
    // were all zero.
    EXPECT_GT(model.GetPeriodTime(TPeriodType::ptPeriod1, O::otAllObjects, TWorkType::wtAllTypes), 0);

    // A new object with a new method, one row deleted, one changed.
    const int chair = addRow(model, IT::itObject, "CHAIR", 0, TDBType::dbBasisModel);
    // The new method names its parent by the OID the CHAIR row has before it is stored. Storing
    // has to carry that link over to the line written for CHAIR.
    addRow(model, IT::itMethod, "POLISH", model.GetElements().OIDAt(chair), TDBType::dbBasisModel);
    model.GetElements().DeleteElement(indexOf(model, "BIN"));
    model.GetElements().GetElement(indexOf(model, "DESK"))->Amount = 3;
    model.GetAreaCalcInfo().SetWeeklyP2Cost(4.5);
    model.GetSimpleCalcInfo().SetSpringTime(80);
    // Amount was assigned straight to the row's field, which triggers nothing, so the sums must be
    // recalculated before they are stored.
    model.Recalculate(false);
    model.StoreElementsInBasisModel(*basis);
    model.StoreSumsInBasisModel(basis);
    model.SaveAreaCalcInfo(*basis);
    model.SaveSimpleCalcInfo(*basis);
    db.List->Update(nullptr);
    // Taken only after the store. Before it, CHAIR and POLISH would still carry the new flag in
    // their keys, and the comparison with the reloaded rows would fail.
    const std::vector<TRowKey> rows = rowsOf(model);
    const TSums sums = sumsOf(*basis);
    ASSERT_FALSE(sums.empty());
    // 7 is the owner kind of a basis model's lines. BIN is gone because its row was deleted above.
    EXPECT_EQ(storedLines(7, modelOID), (QStringList{"CHAIR", "CHAIR/POLISH", "DESK", "DESK/WIPE"}));
    for (const TRowKey &r : rows)
        EXPECT_EQ(std::get<6>(r), 0) << qPrintable(std::get<3>(r)) << " is still new";

    {
        // The counter starts after the first store has been written out, so any write it sees
        // comes from storing unchanged data again.
        TSqliteWriteCounter writes(db.Connection());
        model.StoreElementsInBasisModel(*basis);
        model.StoreSumsInBasisModel(basis);
        db.List->Update(nullptr);
        EXPECT_EQ(writes.Writes(), 0) << writes.Log.constData();
    }

    db.Reload();
    calc::TCalcModel again;
    TBasisModel *reloaded = basisModel();
    load(again, *reloaded);
    db.List->Update(nullptr); // what loading the records wrote is not the store's
    EXPECT_EQ(rowsOf(again), rows);
    EXPECT_EQ(sumsOf(*reloaded), sums);
    EXPECT_EQ(again.GetAreaCalcInfo().GetWeeklyP2Cost(), 4.5);
    EXPECT_EQ(again.GetSimpleCalcInfo().GetSpringTime(), 80);
    // The spring time of 80 was set on the simple record only. A value here would mean that the
    // two records were mixed up in saving or loading.
    EXPECT_EQ(again.GetAreaCalcInfo().GetSpringTime(), 0);
    TSqliteWriteCounter writes(db.Connection());
    again.StoreElementsInBasisModel(*reloaded);
    again.StoreSumsInBasisModel(reloaded);
    db.List->Update(nullptr);
    EXPECT_EQ(writes.Writes(), 0) << writes.Log.constData();
}

// Here the rows are stored between BeginTransaction and EndTransaction, with no update between the
// object and its method. POLISH must still end up under CHAIR's line. Nothing is deleted, so BIN
// stays in the list.
TEST_F(BasisModelStoreTest, ANewObjectAndItsNewMethodStoredInOneTransactionAreBothStored)
{
    calc::TCalcModel model;
    TBasisModel *basis = basisModel();
    load(model, *basis);
    const int chair = addRow(model, IT::itObject, "CHAIR", 0, TDBType::dbBasisModel);
    addRow(model, IT::itMethod, "POLISH", model.GetElements().OIDAt(chair), TDBType::dbBasisModel);
    db.List->BeginTransaction();
    model.StoreElementsInBasisModel(*basis);
    db.List->EndTransaction();
    db.List->Update(nullptr);
    EXPECT_EQ(storedLines(7, modelOID), (QStringList{"BIN", "CHAIR", "CHAIR/POLISH", "DESK", "DESK/WIPE"}));
    for (const TRowKey &r : rowsOf(model))
        EXPECT_EQ(std::get<6>(r), 0) << qPrintable(std::get<3>(r)) << " is still new";
}

TEST_F(BasisModelStoreTest, ASumWithoutTimeIsSetToZeroButNeverMadeForNone)
{
    calc::TCalcModel model;
    TBasisModel *basis = basisModel();
    load(model, *basis);
    model.StoreSumsInBasisModel(basis);
    db.List->Update(nullptr);
    // The key of the grand total for period 1, over all objects and all work types.
    const std::int32_t all = EncodeTimeCostType(O::otAllObjects, TWorkType::wtAllTypes, TPeriodType::ptPeriod1,
                                                TPlanType::ptNoPlanType);
    // The total has to start above zero, or the drop to zero checked below would show nothing. A
    // missing key makes at throw, which also fails the test.
    ASSERT_GT(sumsOf(*basis).at(all).first, 0);
    const std::size_t made = sumsOf(*basis).size();
    // Without rows every stored sum drops to 0 and no sum is added.
    model.GetElements().DeleteElement(indexOf(model, "DESK"));
    // BIN's index is looked up only now, since deleting DESK may have moved it.
    model.GetElements().DeleteElement(indexOf(model, "BIN"));
    model.Recalculate(false);
    model.StoreSumsInBasisModel(basis);
    db.List->Update(nullptr);
    const TSums zero = sumsOf(*basis);
    // An equal count means that stored sums were neither removed nor joined by new ones; only
    // their values changed.
    EXPECT_EQ(zero.size(), made);
    for (const auto &[key, value] : zero)
        EXPECT_EQ(value.first, 0) << key;
    // Storing without a basis model has to be accepted; the call passes by returning.
    model.StoreSumsInBasisModel(nullptr);
}

// One set of lines is brought in three times, once as the basis model's rows and twice as the
// room's. Every copy needs its own OIDs, because methods find their parent by OID and a shared one
// would hang them under the wrong copy.
TEST_F(BasisModelStoreTest, ImportedRowsAreStoredOnceEachUnderTheirOwnParents)
{
    TLevel *room = newRoom();
    TBasisModel *basis = basisModel();
    calc::TCalcModel model;
    model.SetBasisSet(basis->GetBasisSet());
    // The room's own basis model as locked rows, then the same lines imported twice as the room's.
    model.LoadBasisModel(basis);
    model.ImportBasisModelRowsToLevel(basis);
    model.ImportBasisModelRowsToLevel(basis);
    std::set<std::int32_t> oids;
    std::map<std::int32_t, int> methodsUnder;
    int rows = 0;
    calc::TCalcElements &elements = model.GetElements();
    for (int i = 0; i < elements.Count(); ++i) {
        const TCalcElement &r = *elements.GetElement(i);
        if (r.ItemType != IT::itObject && r.ItemType != IT::itMethod)
            continue;
        ++rows;
        oids.insert(r.OID);
        // Imported rows belong to the room but have no stored line yet, which shows in the new
        // flag and in a negative OID.
        if (r.DBType == TDBType::dbLevel) {
            EXPECT_TRUE(r.New);
            EXPECT_LT(r.OID, 0);
        }
        if (r.ItemType == IT::itMethod) {
            const TCalcElement *parent = elements.FindElementByOID(r.RelationIndex);
            ASSERT_NE(parent, nullptr);
            // A room's method must hang under a room's object. Comparing the ID text alone would
            // not notice a method attached to the DESK of the basis model.
            EXPECT_EQ(parent->DBType, r.DBType);
            EXPECT_EQ(parent->IDText, QStringLiteral("DESK"));
            ++methodsUnder[r.RelationIndex];
        }
    }
    // Three lines, DESK, WIPE and BIN, times one load and two imports make 9 rows. Each of the
    // three DESK rows has one WIPE, which gives 3 parents with a count of 1.
    EXPECT_EQ(rows, 9);
    EXPECT_EQ(methodsUnder.size(), 3u);
    for (const auto &[parent, count] : methodsUnder)
        EXPECT_EQ(count, 1) << parent;
    EXPECT_EQ(oids.size(), std::size_t(rows));

    // Deleting one imported object takes its own method only.
    const int second = indexOf(model, "DESK", IT::itObject, indexOf(model, "DESK", IT::itObject,
                                                                     indexOf(model, "DESK") + 1) + 1);
    // This is the third DESK object in the rows, as each nested search starts one past the hit
    // before it. The check of its kind confirms that it is an imported row and not the locked one.
    ASSERT_GE(second, 0);
    ASSERT_EQ(elements.GetElement(second)->DBType, TDBType::dbLevel);
    elements.DeleteElement(second);
    // DESK and its WIPE go together, so 9 rows become 7. If methods of other copies went too,
    // fewer would be left.
    EXPECT_EQ(rowsOf(model).size(), std::size_t(rows - 2));
    // The deleted rows were never stored, so there is nothing to remember for deletion in the
    // database.
    EXPECT_TRUE(elements.DeletedRecords().empty());

    model.StoreElementsInOwner(*room, TDBType::dbLevel);
    db.List->Update(nullptr);
    // The two imports gave the room six rows, and deleting one DESK with its WIPE leaves four.
    // Kind 2 selects the room's lines; the next check shows that the basis model's own lines did
    // not change.
    EXPECT_EQ(storedLines(2, room->GetOID()), (QStringList{"BIN", "BIN", "DESK", "DESK/WIPE"}));
    EXPECT_EQ(storedLines(7, modelOID), (QStringList{"BIN", "DESK", "DESK/WIPE"}));
    TSqliteWriteCounter writes(db.Connection());
    model.StoreElementsInOwner(*room, TDBType::dbLevel);
    db.List->Update(nullptr);
    EXPECT_EQ(writes.Writes(), 0) << writes.Log.constData();
}

// Loading fills the nine texts, the rows and the owner ID together, and loading null has to take
// back all three.
TEST_F(BasisModelStoreTest, ARoomTakesAllNineWorkPlanParameterTextsAndClearsThem)
{
    TBasisModel *basis = basisModel();
    auto *texts = make<TWPParameterTextInfo>();
    for (int n = 1; n <= 9; ++n)
        texts->SetParameterText(n, QStringLiteral("WP%1").arg(n));
    basis->SetWPParameterTextInfo(texts);
    texts->Update();
    basis->Update();
    calc::TCalcModel model;
    model.SetBasisSet(set);
    model.LoadBasisModel(basis);
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(model.GetWPParameterText(n), QStringLiteral("WP%1").arg(n)) << n;
    EXPECT_EQ(model.GetOwnerDBs().GetOwnerID(TDBType::dbBasisModel), modelOID);
    ASSERT_GE(indexOf(model, "DESK"), 0);
    // Rows that come from the room's basis model are locked, which sets them apart from the room's
    // own.
    EXPECT_TRUE(model.GetElements().GetElement(indexOf(model, "DESK"))->Locked);
    model.LoadBasisModel(nullptr);
    for (int n = 1; n <= 9; ++n)
        EXPECT_TRUE(model.GetWPParameterText(n).isEmpty()) << n;
    EXPECT_EQ(indexOf(model, "DESK"), -1);
    // -1 stands for no owner, so the old model's OID must not linger after its rows are gone.
    EXPECT_EQ(model.GetOwnerDBs().GetOwnerID(TDBType::dbBasisModel), -1);
}

TEST_F(BasisModelStoreTest, OnlyLinesOfTheSelectedPlanTypeWithALibraryObjectBecomeRows)
{
    TBasisModel *basis = basisModel();
    // NOPE has no object in the library. WIPE below it is a known method, but it must be dropped
    // with its parent, or the row counts further down would be one too high.
    TBaseRelation *unknown = line(basis->GetInventoryRelationList(), IT::itObject, "NOPE", 1);
    line(unknown->GetRelationList(), IT::itMethod, "WIPE", 1);
    line(basis->GetInventoryRelationList(), IT::itObject, "CHAIR", 1)->SetPlanType(TPlanType::ptPlanType1);
    db.List->Update(nullptr);
    struct Case { TPlanType Selected; bool Chair; };
    for (const Case &c : {Case{TPlanType::ptPlanType0, false}, Case{TPlanType::ptPlanType1, true}}) {
        calc::TCalcModel model;
        // Set before load, because the plan type decides which lines become rows while they are
        // being loaded.
        model.SetSelectedPlanType(c.Selected);
        load(model, *basis);
        EXPECT_EQ(indexOf(model, "CHAIR") >= 0, c.Chair) << Ord(c.Selected);
        EXPECT_EQ(indexOf(model, "NOPE"), -1);
        // DESK, WIPE and BIN were entered without a plan type and appear in both cases, which
        // gives 3 rows. CHAIR makes it 4 when plan type 1 is selected.
        EXPECT_EQ(rowsOf(model).size(), c.Chair ? 4u : 3u) << Ord(c.Selected);
    }

    // A new method whose parent line is not there is not stored.
    calc::TCalcModel model;
    load(model, *basis);
    TCalcElement orphan;
    orphan.ItemType = IT::itMethod;
    orphan.ObjectType = O::otInventory;
    orphan.IDText = QStringLiteral("POLISH");
    // An OID that no line has. The insert must return -1 and leave the new flag set, so the row
    // still counts as not stored.
    orphan.RelationIndex = -77;
    orphan.New = true;
    EXPECT_EQ(model.InsertRelation(orphan, basis->GetInventoryRelationList()), -1);
    EXPECT_TRUE(orphan.New);
    EXPECT_EQ(model.InsertRelation(orphan, nullptr), -1);
}

TEST_F(BasisModelStoreTest, ProgrammeCodesAreFittedToThePeriodAndWrittenBackOnlyWhenAsked)
{
    TBasisModel *basis = basisModel();
    TProgramInfo *programme = basis->GetProgramInfo();
    // Nine days are more than the period has, which the assertion on days confirms. The last
    // value, 1, already fits and has to come through unchanged.
    programme->SetValues(TPeriodType::ptPeriod1, 9, 9, 1);
    calc::TCalcModel model;
    model.SetBasisSet(set);
    const double days = model.GetPeriodProfile()->GetDays(TPgmType::ptP1);
    ASSERT_LT(days, 9);
    model.LoadProgramInfo(programme);
    EXPECT_EQ(model.GetP1Days(), std::int8_t(days));
    // The second code is limited by the days as well. If the period had 5 days, 9, 9 and 1 would
    // become 5, 5 and 1.
    EXPECT_EQ(model.GetP1ThoFlo(), std::int8_t(days));
    EXPECT_EQ(model.GetP1ThoInv(), 1);
    // With validation off, only the calculation model holds the fitted codes and the record keeps
    // its 9. This has to be checked before the next load, which writes the fitted value into the
    // record.
    EXPECT_EQ(programme->GetDays(TPeriodType::ptPeriod1), 9);
    model.SetValidateProgramCode(true);
    model.LoadProgramInfo(programme);
    EXPECT_EQ(programme->GetDays(TPeriodType::ptPeriod1), std::int8_t(days));
    // Without a programme the codes go back to -1, so nothing of the programme loaded before
    // remains.
    model.LoadProgramInfo(nullptr);
    EXPECT_EQ(model.GetP1Days(), -1);
    EXPECT_EQ(model.GetP3ThoInv(), -1);
}

} // namespace
} // namespace kv::test
