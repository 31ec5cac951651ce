// The object, object-method and method editors over the room customer's object sets on SQLite:
// a floor type with its object methods, furnish levels and slots survives a reopen, a slot's text
// that names its current method keeps it, unit suggestions come once each, a group item has no
// times, a new object method offers only unused methods, and without the key-figures right
// nothing can be confirmed.

#include "app/components/values/GridBox.h"
#include "app/components/values/MemoMask.h"
#include "app/components/values/NumEdit.h"
#include "app/masterdata/FraMethod.h"
#include "app/masterdata/FrmAddMethods.h"
#include "app/masterdata/FrmEditMethod.h"
#include "app/masterdata/FrmEditObjMeth.h"
#include "app/masterdata/FrmEditObjMethTime.h"
#include "app/masterdata/FrmEditObject.h"
#include "app/masterdata/MethodTimes.h"
#include "app/masterdata/tests/ObjectSetFixture.h"
#include "app/shell/StdFunctions.h"
#include "domain/timestandards/Methods.h"
#include "domain/timestandards/ObjectSet.h"
#include "domain/timestandards/Objects.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace kv::test {
namespace {

// The box's text as a user types it: the matching item chosen, the change handler told.
void choose(components::TGridBox *Box, const char *Text)
{
    // Setting the text is kept apart from choosing: UpdateItemIndexFromText looks for the matching
    // item and leaves none chosen when the text is not listed.
    Box->setText(QLatin1String(Text));
    Box->UpdateItemIndexFromText();
    // A box may have no handler, and an unset one must not be called.
    if (Box->OnChange)
        Box->OnChange();
}

TEST(FloorSlotStore, TheBoxDecidesTheSlotInFiveWays)
{
    using S = TFloorSlotStore;
    const TFloorSlotCurrent placeholder{true, QStringLiteral("OLD")};
    const TFloorSlotCurrent wet{false, QStringLiteral("WET")};
    // One state of a slot's box: whether a listed item is selected, the text in the box, and what
    // the slot holds now, with nullopt for an empty slot.
    struct Case {
        bool Selected;
        const char *Text;
        std::optional<TFloorSlotCurrent> Current;
        S Expected;
    };
    // A selected item wins, even with an empty text. Without one, an empty text clears the slot, a
    // current placeholder gives fsPlaceholder, and a text equal to the current ID keeps the
    // method. The comparison minds case: "wet" against "WET" counts as a new reference, just like
    // "DRY".
    const Case cases[] = {
        {true, "WET", wet, S::fsItem},          {true, "", std::nullopt, S::fsItem},
        {false, "", wet, S::fsNone},            {false, "NEW", placeholder, S::fsPlaceholder},
        {false, "WET", wet, S::fsCurrent},      {false, "wet", wet, S::fsNew},
        {false, "DRY", wet, S::fsNew},          {false, "DRY", std::nullopt, S::fsNew},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FloorSlotStore(c.Selected, QLatin1String(c.Text), c.Current), c.Expected) << c.Text;
}

// The tests enter data through the real dialogs, write it with db.List->Update, call logOn to load
// it again and then look the objects up by ID. Pointers taken before logOn are not used for the
// checks after it, so these read stored data and not what the dialogs left in memory.
class ObjectEditors : public ObjectSetTest {
protected:
    // A new object method of Object for the method ID with Time1, through the dialog.
    void addObjectMethod(TCustomObject *Object, const char *ID, double Time1)
    {
        TFormEditObjMeth dialog;
        // The owner and its list are given before new mode is set, because the dialog offers the
        // methods this object does not use yet.
        dialog.SetOwnerObject(Object);
        dialog.SetList(Object->GetObjectMethodList());
        dialog.SetNewMode(true);
        choose(dialog.cbMethods, ID);
        dialog.pnTimes->edTime[0]->SetValueCmin(Time1);
        // A failed ASSERT leaves this helper but not the calling test, which then goes on without
        // the object method.
        ASSERT_TRUE(dialog.btnOK->isEnabled()) << ID;
        dialog.btnOK->click();
    }
};

TEST_F(ObjectEditors, AFloorTypeWithMethodsFurnishLevelsAndSlotsSurvivesAReopen)
{
    set(TObjectType::otFloor)->SetTimeDiffFactor(10);
    addMethod(TObjectType::otFloor, "WET");
    addMethod(TObjectType::otFloor, "DRY");
    {
        // Each dialog lives in a block of its own and is gone before the next one opens on the
        // same data.
        TFormEditFloor editor;
        editor.SetList(set(TObjectType::otFloor)->GetObjectList());
        editor.SetNewMode(true);
        EXPECT_EQ(editor.cbUnitType->currentIndex(), 1) << "area based";
        EXPECT_TRUE(editor.cbGroupItem->isHidden());
        editor.edtID->setText(QStringLiteral("VINYL"));
        editor.edtName->setText(QStringLiteral("Vinyl"));
        // The time boxes count from 0, so index 1 is time 2, read back below as GetTime2.
        editor.pnTimes->edTime[1]->SetValueCmin(30);
        ASSERT_TRUE(editor.btnOK->isEnabled());
        editor.btnOK->click();
    }
    TCustomObject *vinyl = object(TObjectType::otFloor, "VINYL");
    ASSERT_NE(vinyl, nullptr);
    ASSERT_TRUE(dynamic_cast<TFloorObject *>(vinyl));
    // "All types" heads the floor's work-type box but has no work speed: the time would count as nothing.
    EXPECT_EQ(vinyl->GetBaseMethod()->GetWorkType(), TWorkType::wtCleaning);
    addObjectMethod(vinyl, "WET", 200);
    {
        // Only the unused method is offered; the used one cannot be chosen again.
        TFormEditObjMeth dialog;
        dialog.SetOwnerObject(vinyl);
        dialog.SetList(vinyl->GetObjectMethodList());
        dialog.SetNewMode(true);
        // WET was added just above, so DRY is the one method left. Typing WET matches no item and
        // OK stays disabled.
        EXPECT_EQ(dialog.cbMethods->Items().Count(), 1);
        choose(dialog.cbMethods, "WET");
        EXPECT_FALSE(dialog.btnOK->isEnabled());
    }
    addObjectMethod(vinyl, "DRY", 100);
    {
        TFormEditFloor editor;
        editor.SetList(set(TObjectType::otFloor)->GetObjectList());
        editor.SetObject(vinyl);
        editor.SetNewMode(false);
        // Boxes 0, 8 and 10 are the first normal, thorough and trim slots, as the checks after the
        // reload show.
        editor.cbSlot[0]->setText(QStringLiteral("WET"));
        editor.cbSlot[0]->UpdateItemIndexFromText();
        editor.cbSlot[8]->setText(QStringLiteral("DRY"));
        editor.cbSlot[8]->UpdateItemIndexFromText();
        // UpdateItemIndexFromText is left out here: the box holds a text without a chosen item,
        // and the slot stores a reference to an ID that no method has yet.
        editor.cbSlot[10]->setText(QStringLiteral("LATER"));
        editor.btnOK->click();
    }
    // The changes are written out and then loaded afresh by logOn, so the object is looked up
    // again instead of going on with vinyl.
    db.List->Update(nullptr);
    logOn();

    auto *floor = dynamic_cast<TFloorObject *>(object(TObjectType::otFloor, "VINYL"));
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->GetText(), QStringLiteral("Vinyl"));
    EXPECT_EQ(floor->GetUnitType(), TUnitType::utAreaBased);
    EXPECT_EQ(floor->GetTime2(), 30);
    ASSERT_NE(floor->GetNormalMet1(), nullptr);
    EXPECT_EQ(floor->GetNormalMet1()->GetUserID(), QStringLiteral("WET"));
    EXPECT_EQ(floor->GetNormalMet1()->GetTime1(), 200);
    // A new object method's levels are all automated: level 1 is 60 % of 200 with factor 10.
    EXPECT_TRUE(floor->GetNormalMet1()->GetAutoTime(1, 1));
    EXPECT_EQ(floor->GetNormalMet1()->GetTime(1, 1), 120);
    ASSERT_NE(floor->GetThoroughMet1(), nullptr);
    EXPECT_EQ(floor->GetThoroughMet1()->GetUserID(), QStringLiteral("DRY"));
    ASSERT_NE(floor->GetTrimMet1(), nullptr);
    EXPECT_EQ(floor->GetTrimMet1()->GetUserID(), QStringLiteral("LATER")) << "a reference by the typed ID";
    // A slot whose box was not touched stays empty.
    EXPECT_EQ(floor->GetNormalMet2(), nullptr);

    // A slot whose text names its method but no listed item keeps that method; its furnish level
    // set in the dialog is stored with it.
    TObjectMethod *wet = floor->GetNormalMet1();
    {
        TFormEditFloor editor;
        editor.SetList(set(TObjectType::otFloor)->GetObjectList());
        editor.SetObject(floor);
        editor.SetNewMode(false);
        EXPECT_EQ(editor.cbSlot[0]->text(), QStringLiteral("WET"));
        // With the items gone and the text set again, the box names WET but has no item chosen.
        // This is the fsCurrent case of the first test: the slot must keep its method and not turn
        // it into a mere reference.
        editor.cbSlot[0]->Items().Clear();
        editor.cbSlot[0]->setText(QStringLiteral("WET"));
        editor.btnOK->click();
    }
    {
        TFormEditObjMeth dialog;
        dialog.SetOwnerObject(floor);
        dialog.SetList(floor->GetObjectMethodList());
        dialog.SetObject(wet);
        dialog.SetNewMode(false);
        // The method of an existing object method is fixed; the box can be used only for a new
        // one.
        EXPECT_FALSE(dialog.cbMethods->isEnabled());
        EXPECT_EQ(dialog.edMethodName->text(), QStringLiteral("WET method"));
        // The furnish levels open from the times panel, so its own RunModal is replaced here, not
        // one of the dialog.
        dialog.pnTimes->RunModal = [](QDialog &Dialog) {
            auto &levels = dynamic_cast<TFormEditObjMethTime &>(Dialog);
            levels.edtTime(9)->setFocus();
            // Selecting the old value first makes the typed digits replace it; otherwise 500 would
            // be typed into the number already there.
            levels.edtTime(9)->selectAll();
            QTest::keyClicks(levels.edtTime(9), QStringLiteral("500"));
            return int(QDialog::Accepted);
        };
        // The levels belong to time 1. They are handed to the dialog first and reach the object
        // method with the OK click below.
        dialog.pnTimes->EditFurnishLevels(1);
        dialog.btnOK->click();
    }
    db.List->Update(nullptr);
    logOn();
    floor = dynamic_cast<TFloorObject *>(object(TObjectType::otFloor, "VINYL"));
    ASSERT_NE(floor->GetNormalMet1(), nullptr);
    EXPECT_EQ(floor->GetNormalMet1()->GetUserID(), QStringLiteral("WET"));
    EXPECT_EQ(floor->GetNormalMet1()->GetTime(1, 9), 500);
    // Typing a value ends the automatic time for level 9 alone; level 8 stays automatic.
    EXPECT_FALSE(floor->GetNormalMet1()->GetAutoTime(1, 9));
    EXPECT_TRUE(floor->GetNormalMet1()->GetAutoTime(1, 8));
}

TEST_F(ObjectEditors, UnitSuggestionsComeOnceAndAGroupItemHasNoTimes)
{
    TCustomObjectList *walls = set(TObjectType::otWall)->GetObjectList();
    int n = 0;
    // The repeated "stk" checks that a unit is offered once, and "st" that whole texts are
    // compared, as it is the beginning of "stk".
    for (const char *unit : {"stk", "st", "stk", "m2"}) {
        TCustomObject *o = walls->Add(TWallObject::StaticClassInfo());
        o->SetUserID(QStringLiteral("W%1").arg(++n));
        o->SetUnitText(QLatin1String(unit));
    }
    db.List->Update(nullptr);
    TFormEditObject editor;
    editor.SetList(walls);
    editor.SetNewMode(true);
    QStringList offered;
    for (int i = 0; i < editor.cbUnitText->count(); ++i)
        offered << editor.cbUnitText->itemText(i);
    // "pcs" leads although none of the four walls uses it; the others follow in the order in which
    // they first appear.
    EXPECT_EQ(offered, (QStringList{QStringLiteral("pcs"), QStringLiteral("stk"), QStringLiteral("st"), QStringLiteral("m2")}));

    // Ticking the group box locks unit type, times and work type, since a group has none of its
    // own.
    editor.cbGroupItem->setChecked(true);
    EXPECT_FALSE(editor.cbUnitType->isEnabled());
    EXPECT_FALSE(editor.pnTimes->edTime[0]->isEnabled());
    EXPECT_FALSE(editor.pnTimes->cbWorkType->isEnabled());
    editor.edtID->setText(QStringLiteral("GRP"));
    editor.edtName->setText(QStringLiteral("Walls"));
    editor.meComment->setPlainText(QStringLiteral("All of them"));
    editor.btnOK->click();
    db.List->Update(nullptr);
    logOn();
    TCustomObject *group = object(TObjectType::otWall, "GRP");
    ASSERT_NE(group, nullptr);
    // The tick decides the class: the same editor creates a group object and not a wall object.
    EXPECT_TRUE(dynamic_cast<TGroupObject *>(group));
    EXPECT_EQ(group->GetComment(), QStringLiteral("All of them"));
}

TEST_F(ObjectEditors, WithoutTheKeyFiguresRightNothingCanBeConfirmed)
{
    TMethod *wet = addMethod(TObjectType::otInventory, "WET");
    // The right is lowered after the method has been created, so the test starts with something to
    // look at.
    rights->SetLevel(1);
    TFrameMethod frame;
    frame.SetList(set(TObjectType::otInventory)->GetMethodList());
    frame.Reload();
    frame.SelectObject(wet);
    frame.UpdateActions();
    EXPECT_EQ(frame.btnEdit->text(), QStringLiteral("Show"));
    EXPECT_TRUE(frame.btnEdit->isEnabled());
    EXPECT_FALSE(frame.btnNew->isEnabled());
    EXPECT_FALSE(frame.btnDelete->isEnabled());
    // The check inside the lambda counts only if the lambda runs, so this flag proves that the
    // dialog did open.
    bool shown = false;
    frame.RunModal = [&shown](QDialog &Dialog) {
        shown = true;
        EXPECT_FALSE(dynamic_cast<TFormEditMethod &>(Dialog).btnOK->isEnabled());
        return int(QDialog::Rejected);
    };
    frame.EditItem();
    EXPECT_TRUE(shown);

    TCustomObject *desk = object(TObjectType::otInventory, "DESK");
    TFormEditInventory inventory;
    inventory.SetList(set(TObjectType::otInventory)->GetObjectList());
    inventory.SetObject(desk);
    EXPECT_EQ(inventory.edtName->text(), QStringLiteral("DESK"));
    EXPECT_FALSE(inventory.btnOK->isEnabled());
    TFormEditObjMeth method;
    method.SetOwnerObject(desk);
    method.SetList(desk->GetObjectMethodList());
    method.SetNewMode(true);
    choose(method.cbMethods, "WET");
    // Choosing still works without the right and finds the method; it is confirming that is
    // refused.
    EXPECT_EQ(method.ChosenMethod(), wet);
    EXPECT_FALSE(method.btnOK->isEnabled());
}

TEST_F(ObjectEditors, TheMethodListLeavesOutTheStandardMethodAndAddMethodsOffersTheRest)
{
    TMethodList *methods = set(TObjectType::otWindow)->GetMethodList();
    // The result is dropped: the standard method is asked for first so that the frame has
    // something to leave out.
    methods->GetBaseMethod();
    addMethod(TObjectType::otWindow, "POLISH");
    TFrameMethod frame;
    frame.SetList(methods);
    frame.Reload();
    ASSERT_EQ(frame.lvList->topLevelItemCount(), 1);
    EXPECT_EQ(frame.lvList->topLevelItem(0)->text(0), QStringLiteral("POLISH"));

    TOKRightDlgAddMethods add(nullptr, methods, int(TObjectType::otWindow));
    EXPECT_EQ(add.cbMethods->Items().Count(), 1);
    EXPECT_FALSE(add.btnOK->isEnabled());
    // Setting the index is enough to enable OK here; no change handler has to be called by hand as
    // in choose.
    add.cbMethods->SetItemIndex(0);
    EXPECT_TRUE(add.btnOK->isEnabled());
    EXPECT_EQ(add.GetMethod()->GetUserID(), QStringLiteral("POLISH"));
    EXPECT_EQ(add.GetWorkTypeIndex(), 2) << "the window's default";
}

TEST_F(ObjectEditors, AMethodForSeveralObjectsIsAddedWhereMissingWithEachObjectsTimes)
{
    TMethod *polish = addMethod(TObjectType::otWindow, "POLISH");
    TCustomObjectList *list = set(TObjectType::otWindow)->GetObjectList();
    // PANE comes with the fixture, with its own time 2, while ROOF and DOOR are made below.
    std::vector<TCustomObject *> objects{object(TObjectType::otWindow, "PANE")};
    for (const char *id : {"ROOF", "DOOR"}) {
        TCustomObject *o = list->Add(TWindowObject::StaticClassInfo());
        o->SetUserID(QLatin1String(id));
        db.List->Update(nullptr);
        // ROOF gets 11 and 44, DOOR 22 and 55. Different numbers show whether an object received
        // its own times or those of another.
        o->GetBaseMethod()->SetTime1(id[0] == 'R' ? 11 : 22);
        o->GetBaseMethod()->SetTime4(id[0] == 'R' ? 44 : 55);
        objects.push_back(o);
    }
    db.List->Update(nullptr);
    // ROOF has the method already, with a time of 99 that differs from its base time 11, so
    // overwriting it would be noticed.
    addObjectMethod(objects[1], "POLISH", 99);
    db.List->Update(nullptr);

    TOKRightDlgAddMethods dialog(nullptr, set(TObjectType::otWindow)->GetMethodList(), int(TObjectType::otWindow));
    dialog.cbMethods->SetItemIndex(0);
    dialog.cbStandard->setChecked(true);
    ASSERT_EQ(dialog.GetMethod(), polish);
    // The result counts the objects that got the method: PANE and DOOR, but not ROOF.
    EXPECT_EQ(AddMethodToObjects(objects, *dialog.GetMethod(), dialog.GetStandardMethod(), dialog.GetWorkTypeIndex()), 2);
    db.List->Update(nullptr);
    logOn();
    // Looks the object up anew at each call, and so finds the reloaded one after logOn. The result
    // is null when the object lacks the method.
    const auto polishOf = [this](const char *ID) {
        return object(TObjectType::otWindow, ID)->GetObjectMethodList()->FindItem(QStringLiteral("POLISH"));
    };
    ASSERT_NE(polishOf("PANE"), nullptr);
    EXPECT_EQ(polishOf("PANE")->GetTime2(), 8) << "the fixture's pane time";
    EXPECT_TRUE(polishOf("PANE")->GetStandardMethod());
    // The dialog gives a position in its box and not a work type, so the expected value goes
    // through the same translation for windows.
    EXPECT_EQ(polishOf("PANE")->GetWorkType(),
              TWorkType(TSFObjFuncs::WorkTypeFromBoxIndex(int(TObjectType::otWindow), dialog.GetWorkTypeIndex())));
    EXPECT_EQ(polishOf("ROOF")->GetTime1(), 99) << "kept as it was";
    EXPECT_FALSE(polishOf("ROOF")->GetStandardMethod());
    // DOOR gets the 22 and 55 of its own base method, not PANE's times.
    EXPECT_EQ(polishOf("DOOR")->GetTime1(), 22);
    EXPECT_EQ(polishOf("DOOR")->GetTime4(), 55);
}

} // namespace
} // namespace kv::test
