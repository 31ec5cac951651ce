// Importing a basis model's rows through the element list window, over the table mappers.

#include "app/calc/FrmRoomElementList.h"
#include "app/calc/RoomElementListParts.h"
#include "app/calc/UCalcModel.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/ObjectRelations.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/BasisSet.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"
#include "domain/timestandards/PeriodProfiles.h"
#include "persistence/mappers/tests/MapperDatabase.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QAction>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using IT = TItemType;
using O = TObjectType;

// Picks the basis models it is given; nothing else is opened in these tests.
class PickingParts : public calc::IRoomElementListParts {
public:
    // The window asks for an editor only when a row is edited. No test here does that, so null is
    // returned.
    std::unique_ptr<calc::IRoomElementObjectEditor> CreateObjectEditor(QWidget *, bool, int, calc::TCalcElements &,
                                                                       calc::TCalcModel &) override
    {
        return nullptr;
    }
    std::unique_ptr<calc::IRoomElementMethodEditor> CreateMethodEditor(QWidget *, bool, int, calc::TCalcElements &,
                                                                       calc::TCalcModel &) override
    {
        return nullptr;
    }
    // Stands in for the dialog: it records which level type and list the window offered, hands
    // back the models set in picked and returns true, as if the user had confirmed the choice.
    bool PickBasisModels(QWidget *, TLevelType LevelType, TBasisModelList *List,
                         std::vector<TBasisModel *> &Picked) override
    {
        levelType = LevelType;
        listed = List;
        Picked = picked;
        return true;
    }
    bool PickWorkPlans(QWidget *, calc::TCalcModel &, std::vector<TWorkPlan *> &) override { return false; }
    calc::IFactorInfoFrame *CreateFactorInfoFrame(QWidget *) override { return nullptr; }

    std::vector<TBasisModel *> picked;
    // Starts at ltNone so that a test expecting ltRoom also proves that the picker was called.
    TLevelType levelType = TLevelType::ltNone;
    TBasisModelList *listed = nullptr;
};

// Builds a basis set holding one room model: DESK with the method WIPE under it, and the model
// floor MF. Its objects are made through the mappers of db, and the tests import that model.
class ElementListImportTest : public testing::Test {
protected:
    // The data is built in stages with an Update after each, so that what a later stage refers to
    // has been through an Update first: the method and the objects before their link, the object
    // sets before the basis set, the basis set before its model, and the model before its rows.
    ElementListImportTest()
    {
        auto *profile = make<TPeriodProfile>();
        profile->SetStandardData();
        auto *inventory = make<TInventoryObjectSet>();
        auto *floors = make<TFloorObjectSet>();
        db.List->Update(nullptr);
        auto *wipe = static_cast<TMethod *>(inventory->GetMethodList()->Add());
        wipe->SetUserID(QStringLiteral("WIPE"));
        TCustomObject *desk = inventory->GetObjectList()->Add(TInventoryObject::StaticClassInfo());
        desk->SetUserID(QStringLiteral("DESK"));
        TCustomObject *floor = floors->GetObjectList()->Add(TFloorObject::StaticClassInfo());
        floor->SetUserID(QStringLiteral("MF"));
        db.List->Update(nullptr);
        // Links DESK to WIPE in the object set, the same pair that the model's rows name below by
        // user ID.
        static_cast<TObjectMethod *>(desk->GetObjectMethodList()->Add())->SetMethod(wipe);
        set = make<TBasisSet>();
        set->SetPeriodProfile(profile);
        set->SetObjectSet(O::otInventory, inventory);
        set->SetObjectSet(O::otFloor, floors);
        db.List->Update(nullptr);
        basis = static_cast<TBasisModel *>(set->GetBasisModelList()->Add());
        basis->SetLevelType(TLevelType::ltRoom);
        db.List->Update(nullptr);
        TBaseRelation *line = addLine(basis->GetInventoryRelationList(), IT::itObject, "DESK");
        addLine(line->GetRelationList(), IT::itMethod, "WIPE");
        // The related type makes this row the model floor. The import in level mode has to leave
        // it out, so without this line the test would have nothing to exclude.
        static_cast<TFloorRelation *>(addLine(basis->GetFloorRelationList(), IT::itObject, "MF"))
            ->SetFloorRelatedType(TModelFloorType::mftFloor);
        db.List->Update(nullptr);
    }

    // Creates an object through the mapper registered for C. The cast is unchecked, so C must be
    // the class its own StaticClassInfo describes.
    template <typename C> C *make()
    {
        return static_cast<C *>(db.MapperOf(C::StaticClassInfo()).CreateInstance(0));
    }
    // Appends a row with amount 1 and returns it as the base type, so callers can hang child rows
    // under it or cast it. The cast to TFloorRelation holds only for rows of a floor relation
    // list.
    static TBaseRelation *addLine(TRelationList *List, IT Item, const char *UserID)
    {
        auto *relation = static_cast<TBaseRelation *>(List->Add());
        relation->SetItemType(Item);
        relation->SetUserID(QLatin1String(UserID));
        relation->SetAmount(1);
        return relation;
    }

    TMapperDatabase db;
    TBasisSet *set = nullptr;
    TBasisModel *basis = nullptr;
};

TEST_F(ElementListImportTest, ABasisModelImportedInLevelModeBecomesNewRowsOfTheLevelWithoutItsModelFloor)
{
    // A control: loading the same basis model directly does give a model floor, so its absence
    // after the import is the work of the import and not of the test data.
    calc::TCalcModel loaded; // the basis model's own rows hold its model floor
    loaded.SetBasisSet(set);
    loaded.LoadElementsFromBasisModel(basis);
    ASSERT_GE(loaded.GetElements().IndexOfModelFloor(TModelFloorType::mftFloor), 0);

    calc::TCalcModel model;
    model.SetBasisSet(set);
    PickingParts parts;
    parts.picked = {basis};
    // The third argument switches level mode on; the second window below passes false there and is
    // otherwise set up the same way.
    calc::TfrRoomElementList window(nullptr, false, true, model, parts);
    // QAction::trigger does nothing on a disabled action, in which case the two checks on the
    // picker below fail.
    window.acImportObjectsBM->trigger();
    EXPECT_EQ(parts.levelType, TLevelType::ltRoom);
    EXPECT_EQ(parts.listed, set->GetBasisModelList());

    QStringList imported;
    const calc::TCalcElements &rows = model.GetElements();
    for (int i = 0; i < rows.Count(); ++i) {
        const calc::TCalcElement &r = *rows.GetElement(i);
        // The list also holds rows of other item types, which the import did not add; they are
        // skipped here.
        if (Ord(r.ItemType) < 1 || Ord(r.ItemType) > 4)
            continue;
        imported << r.IDText;
        EXPECT_EQ(r.DBType, TDBType::dbLevel) << r.IDText.toStdString();
        EXPECT_TRUE(r.New);
        EXPECT_LT(r.OID, 0);
        EXPECT_EQ(r.ModelFloorType, TModelFloorType::mftNo);
    }
    // Comparing the whole list checks the order, parent before method, and also that MF is missing
    // and nothing was added twice.
    EXPECT_EQ(imported, (QStringList{"DESK", "WIPE"}));
    EXPECT_EQ(window.Sheet().RowCount(), rows.Count()); // the sheet is redrawn

    // Outside level mode the same lines become basis-model rows.
    calc::TCalcModel other;
    other.SetBasisSet(set);
    calc::TfrRoomElementList plain(nullptr, false, false, other, parts);
    plain.acImportObjectsBM->trigger();
    int modelRows = 0;
    for (int i = 0; i < other.GetElements().Count(); ++i)
        modelRows += other.GetElements().GetElement(i)->DBType == TDBType::dbBasisModel ? 1 : 0;
    // Rows of all item types are counted here, so DESK and WIPE alone make the 2 and the model
    // floor adds no basis-model row.
    EXPECT_EQ(modelRows, 2);
}

} // namespace
} // namespace kv::test
