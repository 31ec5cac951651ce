// The object list frame over the wall set: row texts and state icons, which objects get a row,
// the work-type change of the selected objects and the key-figures right.

#include "app/properties/elements/tests/ElementFixture.h"

#include "app/properties/elements/FraObjects.h"
#include "platform/ui/Ports.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

namespace kv::test {
namespace {

// Runs the object list frame over the wall set and checks both the tree rows and the objects
// behind them. SetList hands over the list and Reload builds the rows, after which FindItem leads
// from an object to its row. The tests call the actions' update and execute methods directly.
// Questions go to a scripted prompt whose answers decide whether a change is made, while the
// rights level decides whether it is offered at all.
class ObjectList : public ElementLibrary {
protected:
    ObjectList()
    {
        SetPromptPort(&prompts);
        frame.SetList(walls->GetObjectList());
        frame.Reload();
    }
    // The port points at the member prompts, so it is cleared in the destructor body, before the
    // members are destroyed.
    ~ObjectList() override { SetPromptPort(nullptr); }
    QTreeWidgetItem *rowOf(TBaseObject *Object) { return frame.FindItem(Object); }

    // Declared before frame and therefore destroyed after it, so the prompt outlives the frame.
    TScriptedPrompt prompts;
    TFrameObjects frame;
};

TEST_F(ObjectList, RowsShowUnitWorkTypeAndStateIcon)
{
    QTreeWidgetItem *item = rowOf(panel);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(0), QStringLiteral("PANEL"));
    EXPECT_EQ(item->text(1), QStringLiteral("Panel"));
    EXPECT_EQ(item->text(2), QStringLiteral("pcs"));
    EXPECT_EQ(item->text(3), TSFObjFuncs::GetWorkTypeName(Ord(TWorkType::wtCleaning)));
    EXPECT_EQ(item->data(0, TFrameObjects::StateIconRole).toInt(), 5); // methods and a comment
    // A group has an icon number of its own and no work type, so its last column is empty.
    EXPECT_EQ(rowOf(group)->data(0, TFrameObjects::StateIconRole).toInt(), 2);
    EXPECT_TRUE(rowOf(group)->text(3).isEmpty());
    // The static function takes the object itself and needs no row.
    EXPECT_EQ(TFrameObjects::GetStateIcon(board), 0);
    EXPECT_EQ(TFrameObjects::GetStateIcon(tile), 4);
}

TEST_F(ObjectList, HiddenGroupsAndObjectsOfOtherSetsGetNoRow)
{
    frame.SetShowGroups(false);
    auto *added = static_cast<TGroupObject *>(walls->GetObjectList()->AddGrpObj());
    added->SetUserID(QStringLiteral("GRP2"));
    // With groups hidden, adding the new group gives no item, so a later lookup finds none either.
    EXPECT_EQ(frame.AddListItem(added), nullptr);
    EXPECT_EQ(rowOf(added), nullptr);
    TObjectBaseSet *other = make<TWallObjectSet>();
    TCustomObject *foreign = other->GetObjectList()->Add(TWallObject::StaticClassInfo());
    EXPECT_FALSE(frame.IsListed(foreign));
    frame.SetShowGroups(true);
    EXPECT_TRUE(frame.IsListed(added));
    // Showing groups brings back GRP2, but an object of another set stays out whatever the
    // setting.
    EXPECT_FALSE(frame.IsListed(foreign));
}

TEST_F(ObjectList, TheWorkTypeOfEverySelectedObjectChangesAfterAYes)
{
    frame.SelectObject(panel);
    // Selects board's item as well; both objects must change below.
    rowOf(board)->setSelected(true);
    frame.acChangeWorkTypeUpdate();
    EXPECT_TRUE(frame.acChangeWorkType->isEnabled());
    frame.acChangeWorkTypeExecute();
    // Each action carries its work type code as data, and only the codes allowed for walls may be
    // enabled.
    for (QAction *action : frame.WorkTypeActions)
        EXPECT_EQ(action->isEnabled(),
                  TSFObjFuncs::ObjectTypeHasWorkType(Ord(TObjectType::otWall), action->data().toInt()));
    // The answers are used in order: the first call gets No and changes nothing, the second gets
    // Yes and changes both objects.
    prompts.Answers = {TModalResult::mrNo, TModalResult::mrYes};
    frame.acCleaningExecute(Ord(TWorkType::wtMachine));
    EXPECT_EQ(panel->GetWorkType(), TWorkType::wtCleaning);
    frame.acCleaningExecute(Ord(TWorkType::wtMachine));
    EXPECT_EQ(panel->GetWorkType(), TWorkType::wtMachine);
    EXPECT_EQ(board->GetWorkType(), TWorkType::wtMachine);
    EXPECT_EQ(rowOf(board)->text(3), TSFObjFuncs::GetWorkTypeName(Ord(TWorkType::wtMachine)));
    // Brings the change into the file before the table is queried.
    db.List->Update(nullptr);
    EXPECT_EQ(db.Value(QStringLiteral("ObjectMethods"), QStringLiteral("WorkType"), QStringLiteral("\"IDX\" = ?"),
                       {board->GetBaseMethod()->GetOID()})
                  .toInt(),
              Ord(TWorkType::wtMachine));
}

TEST_F(ObjectList, WithoutReadWriteOnKeyFiguresObjectsAreOnlyShown)
{
    rights->SetLevel(1);
    frame.SelectObject(panel);
    frame.UpdateActions();
    frame.acChangeWorkTypeUpdate();
    EXPECT_FALSE(frame.acChangeWorkType->isEnabled());
    EXPECT_FALSE(frame.acNew->isEnabled());
    EXPECT_FALSE(frame.EditDelete1->isEnabled());
    EXPECT_EQ(frame.btnEdit->text(), QStringLiteral("Show"));
    // Any question would be answered Yes, so an unchanged work type and an empty Shown prove that
    // the call stops before it asks.
    prompts.DefaultResult = TModalResult::mrYes;
    frame.acCleaningExecute(Ord(TWorkType::wtMachine));
    EXPECT_EQ(panel->GetWorkType(), TWorkType::wtCleaning);
    EXPECT_TRUE(prompts.Shown.isEmpty());
}

TEST_F(ObjectList, ThePickerHandsBackTheChosenObject)
{
    TFormObjectList picker;
    picker.SetupAsPicker();
    picker.SetObjectList(walls->GetObjectList());
    picker.SelectObject(board);
    // The picker returns the same object that is in the wall set's list, so the pointers can be
    // compared.
    EXPECT_EQ(picker.GetSelectedObject(), board);
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("Objects"));
}

} // namespace
} // namespace kv::test
