/*
 * Drives a command list through its public calls and checks which commands it keeps, hands out or
 * drops. A command put with the last argument true waits outside the list until Confirm pushes it,
 * while one put with false is pushed at once. Pop gives the newest pushed command to the caller as
 * a unique_ptr. The later tests cover commands whose object is removed or whose control is
 * destroyed. Each test builds its own list and shares just the two static objects the commands
 * point to.
 */
#include "domain/core/CommandList.h"

#include <gtest/gtest.h>

#include <QObject>

using namespace kv;

namespace {

// Two objects that commands can concern.
TObject *object(int n)
{
    // Command lists serve here as ready-made TObjects, and their contents are not used. Being
    // static, they keep distinct, valid addresses across all tests.
    static TCommandList first, second;
    return n == 1 ? &first : &second;
}

TEST(CommandList, PlainPutPushesAndDiscardsTheWaitingCommand)
{
    TCommandList list;
    list.Put(TCommandType::ctEdit, "snapshot", object(1), nullptr, true);
    ASSERT_NE(list.GetConfirmCommand(), nullptr);
    list.Put(TCommandType::ctInsert, "plain", object(2), nullptr, false);
    EXPECT_EQ(list.GetConfirmCommand(), nullptr);
    list.Confirm(); // nothing waits any more
    // The one command is "plain": Confirm added nothing, because the plain Put had already dropped
    // "snapshot".
    ASSERT_EQ(list.Count(), 1);
    std::unique_ptr<TCommand> popped = list.Pop();
    EXPECT_EQ(popped->GetText(), "plain");
    EXPECT_EQ(popped->GetOwner(), &list);
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(list.Pop(), nullptr);
}

TEST(CommandList, ConfirmPushesTheWaitingCommand)
{
    TCommandList list;
    list.Put(TCommandType::ctDelete, "first", object(1), nullptr, true);
    list.Put(TCommandType::ctDelete, "second", object(1), nullptr, true); // replaces the first
    EXPECT_TRUE(list.Empty());
    list.Confirm();
    EXPECT_EQ(list.GetConfirmCommand(), nullptr);
    std::unique_ptr<TCommand> popped = list.Pop();
    ASSERT_NE(popped, nullptr);
    EXPECT_EQ(popped->GetText(), "second");
    EXPECT_EQ(popped->GetCommandType(), TCommandType::ctDelete);
}

TEST(CommandList, CommandTextIsThatOfTheNewestCommand)
{
    TCommandList list;
    EXPECT_EQ(list.GetCommandText(), QString());
    list.Put(TCommandType::ctInsert, "", nullptr, nullptr, false);
    EXPECT_EQ(list.GetCommandText(), "Insert");
    // A system command has no type text, so the result is empty although an Insert lies beneath
    // it.
    list.Put(TCommandType::ctSystem, "", nullptr, nullptr, false);
    EXPECT_EQ(list.GetCommandText(), QString());
    list.Put(TCommandType::ctDelete, "", nullptr, nullptr, false);
    EXPECT_EQ(list.GetCommandText(), "Delete");
    list.Put(TCommandType::ctEdit, "", nullptr, nullptr, false);
    EXPECT_EQ(list.GetCommandText(), "Edit");
}

TEST(CommandList, RemoveTakesOutEveryCommandOfTheObjectNewestFirst)
{
    TCommandList list;
    list.Put(TCommandType::ctEdit, "a1", object(1), nullptr, false);
    list.Put(TCommandType::ctEdit, "b", object(2), nullptr, false);
    list.Put(TCommandType::ctEdit, "a2", object(1), nullptr, false);
    // Pushed as a1, b, a2 and taken out from the newest end, so the result is a2, a1 and b stays.
    std::vector<std::unique_ptr<TCommand>> removed = list.Remove(object(1));
    ASSERT_EQ(removed.size(), 2u);
    EXPECT_EQ(removed[0]->GetText(), "a2");
    EXPECT_EQ(removed[1]->GetText(), "a1");
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Pop()->GetText(), "b");
}

TEST(CommandList, RemoveAlsoTakesOutEditsWhoseListHoldsTheObject)
{
    TCommandList list;
    list.PutEdit("rooms", {object(2), object(1)}, nullptr, false);
    list.PutEdit("other", {object(2)}, nullptr, false);
    list.PutEdit("waiting", {object(1)}, nullptr, true);
    EXPECT_EQ(list.Peek()->GetText(), "other");
    // The count is 1 for "rooms", which holds object 1 as its second entry. The waiting edit is
    // dropped too but is not among the returned commands.
    ASSERT_EQ(list.Remove(object(1)).size(), 1u);
    EXPECT_EQ(list.GetConfirmCommand(), nullptr) << "a waiting edit of the object goes too";
    ASSERT_EQ(list.Count(), 1);
    std::unique_ptr<TCommand> left = list.Pop();
    EXPECT_EQ(left->GetText(), "other");
    EXPECT_EQ(left->GetEditedObjects(), std::vector<TObject *>{object(2)});
}

TEST(CommandList, ADeleteWhoseOwnerGoesStaysAndKnowsItsOwnerIsLost)
{
    TCommandList list;
    list.Put(TCommandType::ctDelete, "blocks", object(1), nullptr, false);
    // Unlike an edit, a delete command stays in the list when its object goes, so nothing is
    // returned. Its object pointer is cleared and the loss is flagged instead.
    EXPECT_TRUE(list.Remove(object(1)).empty());
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Peek()->GetActiveObject(), nullptr);
    EXPECT_TRUE(list.Peek()->GetObjectLost());
}

TEST(CommandList, ADestroyedControlIsForgotten)
{
    TCommandList list;
    auto control = std::make_unique<QObject>();
    list.Put(TCommandType::ctEdit, "", nullptr, control.get(), false);
    // The waiting command must be put last, since a plain Put would discard it. This way both a
    // pushed and a waiting command refer to the control when it is destroyed.
    list.Put(TCommandType::ctEdit, "", nullptr, control.get(), true);
    control.reset();
    EXPECT_EQ(list.GetConfirmCommand()->GetActiveControl(), nullptr);
    EXPECT_EQ(list.Pop()->GetActiveControl(), nullptr);
}

TEST(CommandList, PublishesItsValues)
{
    TCommand command(nullptr, TCommandType::ctEdit, "undo text", nullptr, nullptr);
    EXPECT_EQ(GetPropValue(command, "Text").toString(), "undo text");
    EXPECT_EQ(GetPropValue(command, "TypeText").toString(), "Edit");
    // The enum property is written by name as its integer value and read back through the typed
    // getter.
    SetPropValue(command, "CommandType", int(TCommandType::ctInsert));
    EXPECT_EQ(command.GetCommandType(), TCommandType::ctInsert);
}

} // namespace
