// The basis model, parameters, floor and floor methods of the property pages on the program's own
// database: a chosen model fills the pages without recording them and OK copies its defaults onto
// the level; the runtime switches and an existing floor line or drawing keep what the level has;
// a method box writes into its slot only a method of the level's floor.
#include "app/properties/tests/PagesFixture.h"

#include "app/calc/UCalcElements.h"
#include "app/calc/UCalcRoom.h"
#include "app/components/values/GridBox.h"
#include "app/components/values/NumEdit.h"
#include "app/properties/BasisModelPage.h"
#include "app/properties/KeyInfoPage.h"
#include "app/properties/PropertyPages.h"
#include "domain/levels/FloorRelations.h"
#include "domain/planning/ParameterInfos.h"
#include "domain/planning/ParameterTextInfos.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/users/UserSettings.h"

#include <QItemSelectionModel>
#include <QLabel>

namespace kv::test {
namespace {

using components::TGridBox;
using M = TModelFloorType;

// Drives the basis model page inside the running main window on a small set of customer data. The
// test bodies run as callbacks of start() and call build() first, which makes the floor set, one
// floor object and two models and shows the tree. A test then selects a level, picks from the
// boxes as a user would, and ends the edit with btnOKClick() or CancelLevelEdit(). The outcome is
// read in several places that may differ on purpose: the boxes, the form's change list, the
// preview calculation and the stored level.
class BasisModelPageTest : public TPagesFixture {
protected:

    // The calculable customer's basis set gets a floor set with "LINO" (methods WET and DRY, WET
    // its first normal method), a room model "BM1" on LINO with DRY as second normal method of
    // period 1, and a floor model "BMF".
    void build(TMainForm &Form)
    {
        TBasisSet *set = buildCustomer(Form);
        using C = TCalculableCustomer;
        auto *floors = C::make<TFloorObjectSet>();
        floors->SetUserID(QStringLiteral("FLO"));
        // The records are flushed in stages, each stage before a later record refers to it: the
        // floor set before the basis set takes it, the floor object before its methods, and the
        // methods before one of them becomes the floor's default.
        C::flush();
        set->SetObjectSet(TObjectType::otFloor, floors);
        set->SetTimeID(TObjectType::otFloor, 2);
        wet = static_cast<TMethod *>(floors->GetMethodList()->Add());
        wet->SetUserID(QStringLiteral("WET"));
        dry = static_cast<TMethod *>(floors->GetMethodList()->Add());
        dry->SetUserID(QStringLiteral("DRY"));
        lino = static_cast<TFloorObject *>(floors->GetObjectList()->Add(TFloorObject::StaticClassInfo()));
        lino->SetUserID(QStringLiteral("LINO"));
        lino->SetText(QStringLiteral("Linoleum"));
        C::flush();
        // Keeps the floor's own method entries in the order WET, DRY, so that own[0] is the entry
        // for WET. SetNormalMet1() takes such an entry of the floor object, not the TMethod of the
        // floor set.
        std::vector<TObjectMethod *> own;
        for (TMethod *m : {wet, dry}) {
            auto *method = static_cast<TObjectMethod *>(lino->GetObjectMethodList()->Add());
            method->SetMethod(m);
            method->SetTime2(1);
            own.push_back(method);
        }
        C::flush();
        lino->SetNormalMet1(own[0]);
        C::flush();

        model = static_cast<TBasisModel *>(set->GetBasisModelList()->Add());
        model->SetUserID(QStringLiteral("BM1"));
        model->SetText(QStringLiteral("Office"));
        model->SetShortName(QStringLiteral("OFF"));
        model->SetLevelType(TLevelType::ltRoom);
        model->SetArea(18);
        model->SetCircumference(17);
        model->SetHeight(2.5);
        C::flush();
        // Parameters count from 1 and the text boxes from 0: the value set here is looked for in
        // fnParam1, the text in eParamTxt[0].
        model->GetParameterInfo()->SetParameterValue(1, 3);
        model->GetParameterTextInfo()->SetParameterText(1, QStringLiteral("Desks"));
        auto *line = static_cast<TFloorRelation *>(model->GetFloorRelationList()->Add());
        line->SetFloorRelatedType(M::mftFloor);
        line->SetItemType(TItemType::itObject);
        line->SetRelation(lino);
        C::flush();
        // DRY is the one method put on this line by hand. The WET that the first test finds in the
        // first normal slot has no other source than the default of LINO.
        line->SetTheMethod(dry, M::mftNormalMet2P1);
        C::flush();
        // BMF has no name, measures or floor line. Its ID and level type are enough to tell
        // whether a list offers it.
        auto *floorModel = static_cast<TBasisModel *>(set->GetBasisModelList()->Add());
        floorModel->SetUserID(QStringLiteral("BMF"));
        floorModel->SetLevelType(TLevelType::ltFloor);
        C::flush();
        showTree();
    }
    // The cast is unchecked, so the form's PropertyPages door must hold a TPropertyPages by the
    // time a test calls this.
    TBasisModelPage &page() const { return static_cast<TPropertyPages &>(*form->Doors().PropertyPages).BasisModel(); }
    // Finds the box by its "Tag" property, which holds the slot's enum value, so the tests do not
    // depend on the order of cbMethod. A slot without a box throws, as there is no box to return a
    // reference to.
    TGridBox &methodBox(M Slot) const
    {
        for (TGridBox *box : page().cbMethod)
            if (box->property("Tag").toInt() == int(Slot))
                return *box;
        throw std::logic_error("no box for the slot");
    }
    // Picks the item whose text begins with ID, as a click in the drop-down does.
    static bool pick(TGridBox &Box, const QString &ID)
    {
        // The comparison is with the user ID of the object behind the item. Items without an
        // object, or with one that is no TBaseObject, fail the dynamic_cast and are passed over.
        // False leaves the box as it was, so a test can ask whether an ID is offered without
        // changing anything.
        for (int i = 0; i < Box.Items().Count(); ++i)
            if (auto *object = dynamic_cast<TBaseObject *>(Box.Items().GetObject(i)); object && object->GetUserID() == ID) {
                // Setting the index has to set off the box's change handling by itself: the tests
                // look at the pages straight after it.
                Box.SetItemIndex(i);
                return true;
            }
        return false;
    }
    // Entering the box comes first, as it does for a user, so that the list holds the models for
    // the level now shown. A failed ASSERT_TRUE returns from this helper alone: the test is marked
    // as failed, but its body runs on.
    void chooseModel(const QString &ID)
    {
        page().cbBasisModelEnter();
        ASSERT_TRUE(pick(*page().cbBasisModel, ID)) << ID.toStdString();
    }
    // Reads the stored level, not the boxes. "-" stands both for a level without a floor line and
    // for an empty slot; where the difference matters the tests ask GetFloorRelation() itself.
    QString methodOf(TLevel *Level, M Slot)
    {
        TFloorRelation *line = Level->GetFloorRelation();
        TMethod *method = line ? line->GetTheMethod(Slot) : nullptr;
        return method ? method->GetUserID() : QStringLiteral("-");
    }

    // Null until build() has run. Stored relations are compared with these by address, so a copy
    // with the same ID would not pass.
    TMethod *wet = nullptr, *dry = nullptr;
    TFloorObject *lino = nullptr;
    TBasisModel *model = nullptr;
};

TEST_F(BasisModelPageTest, AModelChosenForANewRoomFillsThePagesUnrecordedAndOKCopiesItsDefaults)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  // An empty function takes the place of the recalculation hook, so the
                  // expectations below rest on the copied values and not on a calculation.
                  Form.RoomRecalculation = [](TLevel &, int) {};
                  TLevel *floor = room(0)->GetParentLevel();
                  select(floor);
                  Form.MenuAction(QStringLiteral("acAddChild"))->trigger();
                  ASSERT_EQ(Form.GetNewLevelType(), TLevelType::ltRoom);
                  page().cbBasisModelEnter();
                  // A failed pick changes nothing in the box, so this question can come before the
                  // real choice two lines down.
                  EXPECT_FALSE(pick(*page().cbBasisModel, QStringLiteral("BMF"))) << "a room is offered room models only";
                  chooseModel(QStringLiteral("BM1"));
                  EXPECT_TRUE(page().BasisModelChosen);
                  auto &keyInfo = static_cast<TPropertyPages &>(*Form.Doors().PropertyPages).KeyInfo();
                  EXPECT_EQ(keyInfo.edName->text(), QStringLiteral("Office"));
                  EXPECT_EQ(keyInfo.edShortName->text(), QStringLiteral("OFF"));
                  EXPECT_DOUBLE_EQ(Form.findChild<components::TZVRNumEdit *>(QStringLiteral("neAreaNetto"))->GetValueM2(), 18);
                  EXPECT_EQ(page().cbFloor->text(), QStringLiteral("LINO"));
                  EXPECT_EQ(page().edFloorTypeTxt->text(), QStringLiteral("Linoleum"));
                  EXPECT_EQ(methodBox(M::mftNormalMet1P1).text(), QStringLiteral("WET")) << "the model's floor line";
                  EXPECT_EQ(methodBox(M::mftNormalMet2P1).text(), QStringLiteral("DRY"));
                  EXPECT_DOUBLE_EQ(Form.findChild<QLineEdit *>(QStringLiteral("fnParam1"))->text().toDouble(), 3);
                  EXPECT_EQ(page().eParamTxt[0]->text(), QStringLiteral("Desks"));
                  // The name, areas, floor and methods shown above are not in the list. What the
                  // stored room holds after OK therefore comes from the copy of the model's
                  // defaults, not from recorded box changes.
                  EXPECT_EQ(Form.ChangeList().Count(), 1) << "only the model box is recorded";

                  // The typed ID is the handle by which the new room is found in the floor's level
                  // list after OK.
                  keyInfo.edUserIndex->setText(QStringLiteral("R9"));
                  Form.btnOKClick();
                  auto *made = static_cast<TLevel *>(floor->GetLevelList()->GetItemByID(QStringLiteral("R9")));
                  ASSERT_NE(made, nullptr);
                  EXPECT_EQ(made->GetBasisModel(), model);
                  EXPECT_EQ(made->GetText(), QStringLiteral("Office"));
                  EXPECT_DOUBLE_EQ(made->GetAreaNetto(), 18);
                  EXPECT_DOUBLE_EQ(made->GetParameterInfo()->GetParameterValue(1), 3);
                  ASSERT_NE(made->GetFloorRelation(), nullptr);
                  EXPECT_EQ(made->GetFloorRelation()->GetRelation(), lino);
                  EXPECT_EQ(methodOf(made, M::mftNormalMet1P1), QStringLiteral("WET"));
                  EXPECT_EQ(methodOf(made, M::mftNormalMet2P1), QStringLiteral("DRY"));

                  // Shown again from the level, nothing recorded.
                  select(made);
                  EXPECT_EQ(page().cbBasisModel->text(), QStringLiteral("BM1"));
                  EXPECT_EQ(page().edBasisModelText->text(), QStringLiteral("Office"));
                  EXPECT_EQ(methodBox(M::mftNormalMet2P1).text(), QStringLiteral("DRY"));
                  EXPECT_EQ(Form.ChangeList().Count(), 0);
                  EXPECT_EQ(Form.GetEditState(), 0);

                  // The methods of a plan type the level has none under empty the boxes; its own come back.
                  const int active = int(made->GetFloorRelation()->GetFloorRelationList()->GetActivePlanType());
                  // Takes a plan type that is surely not the active one: type 4, or type 3 if 4 is
                  // active. The check holds whichever type the level uses.
                  const int other = active == int(TPlanType::ptPlanType4) ? int(TPlanType::ptPlanType3) : int(TPlanType::ptPlanType4);
                  Form.CopyMethodsFromPlanType(other, 1);
                  EXPECT_TRUE(methodBox(M::mftNormalMet2P1).text().isEmpty());
                  Form.CopyMethodsFromPlanType(active, 0);
                  EXPECT_EQ(methodBox(M::mftNormalMet2P1).text(), QStringLiteral("DRY"));
                  Form.CancelLevelEdit();
              }),
              0);
}

TEST_F(BasisModelPageTest, ANewLevelTypeListsTheModelsThatSuitIt)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  select(room(0)->GetParentLevel());
                  // Adding beside a floor starts with another floor, so BMF is offered first and
                  // BM1 is not.
                  Form.MenuAction(QStringLiteral("acAdd"))->trigger();
                  ASSERT_EQ(Form.GetNewLevelType(), TLevelType::ltFloor);
                  page().cbBasisModelEnter();
                  EXPECT_TRUE(pick(*page().cbBasisModel, QStringLiteral("BMF")));
                  EXPECT_FALSE(pick(*page().cbBasisModel, QStringLiteral("BM1")));
                  // Floor part, then room group: the list follows without entering the box.
                  auto &keyInfo = static_cast<TPropertyPages &>(*Form.Doors().PropertyPages).KeyInfo();
                  // Two clicks lead from floor over floor part to room group. There the offer
                  // turns round: BM1 is a model of type ltRoom and is listed for a room group as
                  // well, while BMF drops out.
                  keyInfo.sbNextLevelSelectMouseUp(Qt::ShiftModifier);
                  keyInfo.sbNextLevelSelectMouseUp(Qt::ShiftModifier);
                  ASSERT_EQ(Form.GetNewLevelType(), TLevelType::ltRoomGrp);
                  EXPECT_TRUE(pick(*page().cbBasisModel, QStringLiteral("BM1")));
                  EXPECT_FALSE(pick(*page().cbBasisModel, QStringLiteral("BMF")));
                  Form.CancelLevelEdit();
              }),
              0);
}

TEST_F(BasisModelPageTest, TheSwitchesAndAnExistingFloorLineKeepWhatTheLevelHas)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  Form.RoomRecalculation = [](TLevel &, int) {};
                  auto &keyInfo = static_cast<TPropertyPages &>(*Form.Doors().PropertyPages).KeyInfo();
                  auto *net = Form.findChild<components::TZVRNumEdit *>(QStringLiteral("neAreaNetto"));
                  // Taken by reference, so what is set here is what the pages read. Each part sets
                  // its switch before it selects a room, and takes a room not used before, so no
                  // earlier choice shows through.
                  TTemporaryBehaviours &behaviours = TUserList::GetTemporaryBehaviours();

                  behaviours.SetName = false;
                  room(0)->SetText(QStringLiteral("Kept"));
                  select(room(0));
                  chooseModel(QStringLiteral("BM1"));
                  EXPECT_EQ(keyInfo.edName->text(), QStringLiteral("Kept"));
                  EXPECT_EQ(keyInfo.edShortName->text(), QStringLiteral("OFF"));
                  // The room's own area is 10, as the next two rooms show, so 18 can only be the
                  // model's. The name switch holds back the name alone; short name and area still
                  // follow.
                  EXPECT_DOUBLE_EQ(net->GetValueM2(), 18) << "no floor line, no drawing: the model's area";
                  Form.CancelLevelEdit();

                  // A room with a floor line keeps its measures and floor.
                  behaviours.SetName = true;
                  room(1)->SetNewFloor(lino);
                  select(room(1));
                  chooseModel(QStringLiteral("BM1"));
                  // The floor line decides about the measures, not about the names: the area stays
                  // at the room's 10 instead of the model's 18, while the name becomes "Office".
                  EXPECT_DOUBLE_EQ(net->GetValueM2(), 10);
                  EXPECT_EQ(keyInfo.edName->text(), QStringLiteral("Office"));
                  // This slot tells the two floor lines apart. The model's line has DRY here; the
                  // line made by SetNewFloor() has just the defaults of LINO, which leave the
                  // second normal method empty.
                  EXPECT_EQ(methodBox(M::mftNormalMet2P1).text(), QString()) << "the room's own line is shown";
                  Form.CancelLevelEdit();

                  // Off as a whole: nothing follows the model.
                  behaviours.SetDataOnLevelFromBasisModel = false;
                  select(room(2));
                  chooseModel(QStringLiteral("BM1"));
                  EXPECT_EQ(keyInfo.edShortName->text(), QString());
                  EXPECT_DOUBLE_EQ(net->GetValueM2(), 10);
                  EXPECT_EQ(page().cbFloor->text(), QString());
                  Form.CancelLevelEdit();
              }),
              0);
}

TEST_F(BasisModelPageTest, AMethodBoxWritesOnlyAMethodOfTheLevelsFloorIntoItsSlot)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  Form.RoomRecalculation = [](TLevel &, int) {};
                  room(0)->SetNewFloor(lino);
                  // SetNewFloor() puts the floor's default method into the slot, so the change to
                  // DRY further down replaces a method and does not fill an empty slot.
                  ASSERT_EQ(methodOf(room(0), M::mftNormalMet1P1), QStringLiteral("WET")) << "the floor's defaults";
                  select(room(0));
                  TGridBox &first = methodBox(M::mftNormalMet1P1);
                  EXPECT_EQ(first.text(), QStringLiteral("WET"));
                  page().cbMethodEnter(first);
                  ASSERT_TRUE(pick(first, QStringLiteral("DRY")));
                  EXPECT_EQ(first.toolTip(), dry->GetText());
                  TGridBox &trim = methodBox(M::mftTrimMet1P2);
                  // Text set directly goes past the drop-down list, so the box can hold an ID that
                  // no method of the floor has. OK looks the text up, finds nothing and leaves the
                  // slot without a method.
                  trim.setText(QStringLiteral("XX"));
                  Form.btnOKClick();
                  EXPECT_EQ(methodOf(room(0), M::mftNormalMet1P1), QStringLiteral("DRY"));
                  EXPECT_EQ(methodOf(room(0), M::mftTrimMet1P2), QStringLiteral("-")) << "an unknown method empties its slot";

                  // Without a floor line the change is recorded but writes nothing.
                  select(room(1));
                  methodBox(M::mftNormalMet1P1).setText(QStringLiteral("WET"));
                  // The edit counts as a change although OK has nowhere to write it. A method
                  // alone must not create a floor line: that takes a chosen floor, as in the next
                  // part.
                  EXPECT_EQ(Form.ChangeList().Count(), 1);
                  Form.btnOKClick();
                  EXPECT_EQ(room(1)->GetFloorRelation(), nullptr);

                  // A chosen floor shows its own methods; OK writes the floor with them.
                  select(room(2));
                  page().cbFloorEnter();
                  ASSERT_TRUE(pick(*page().cbFloor, QStringLiteral("LINO")));
                  // build() names WET once as the first normal method of LINO, without a period.
                  // The default therefore has to show in the slot of period 3 too, not just in
                  // period 1.
                  EXPECT_EQ(methodBox(M::mftNormalMet1P3).text(), QStringLiteral("WET"));
                  Form.btnOKClick();
                  EXPECT_EQ(methodOf(room(2), M::mftNormalMet1P3), QStringLiteral("WET"));
              }),
              0);
}

// The method boxes go into the preview slot by slot: an unchanged room keeps its loaded rows, a
// changed box replaces its slot's row, an emptied one removes it; with several rooms selected the
// focused room's own methods go in until a box is changed.
TEST_F(BasisModelPageTest, ThePreviewTakesTheShownFloorMethodsSlotBySlot)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  Form.RoomRecalculation = [](TLevel &, int) {};
                  room(0)->SetNewFloor(lino);
                  room(1)->SetNewFloor(lino);
                  TCalculableCustomer::flush();
                  calc::TCalcRoom &preview = Form.PreviewCalc();
                  // Reads the rows of the preview calculation, a third place beside the boxes and
                  // the stored level. An empty text means the slot has no row.
                  const auto slot = [&](M Slot) { return preview.GetElements().GetModelFloorIDText(Slot); };
                  select(room(0));
                  Form.RecalcRoomFromEdits(room(0));
                  ASSERT_EQ(slot(M::mftNormalMet1P1), QStringLiteral("WET")) << "as the room loaded it";
                  // Counted after the first recalculation. The second one meets the same boxes and
                  // must find the rows it needs already there; a row added again would count the
                  // method twice.
                  const int rows = preview.GetElements().Count();
                  Form.RecalcRoomFromEdits(room(0));
                  EXPECT_EQ(preview.GetElements().Count(), rows) << "nothing changed, nothing added";

                  TGridBox &first = methodBox(M::mftNormalMet1P1);
                  page().cbMethodEnter(first);
                  ASSERT_TRUE(pick(first, QStringLiteral("DRY")));
                  // No recalculation is called between the pick and this check, so the change of
                  // the box has to reach the preview by itself.
                  EXPECT_EQ(slot(M::mftNormalMet1P1), QStringLiteral("DRY"));
                  TGridBox &trim = methodBox(M::mftTrimMet1P2);
                  page().cbMethodEnter(trim);
                  ASSERT_TRUE(pick(trim, QStringLiteral("WET")));
                  EXPECT_EQ(slot(M::mftTrimMet1P2), QStringLiteral("WET"));
                  first.setText(QString());
                  EXPECT_EQ(slot(M::mftNormalMet1P1), QString()) << "an emptied box removes its row";
                  EXPECT_EQ(room(0)->GetFloorRelation()->GetTheMethod(M::mftNormalMet1P1), wet) << "nothing stored";
                  Form.CancelLevelEdit();

                  // Focused room 2 with room 1 marked; room 2 has DRY where the boxes show WET.
                  room(1)->GetFloorRelation()->GetFloorRelationList()->Add(dry, M::mftNormalMet1P1);
                  // In the comment and messages of this part room 1 is room(0) and room 2 is
                  // room(1): they count from one, the helper from zero.
                  select(room(0));
                  QItemSelectionModel &selection = *Form.MainTree()->selectionModel();
                  // The order matters. ClearAndSelect makes room(1) current and drops the old
                  // selection; the Select after it adds room(0) without moving the focus. The
                  // other way round, room(0) would be cleared again.
                  selection.setCurrentIndex(Form.TreeModel()->IndexOf(Form.FindTreeNode(room(1))), QItemSelectionModel::ClearAndSelect);
                  selection.select(Form.TreeModel()->IndexOf(Form.FindTreeNode(room(0))), QItemSelectionModel::Select);
                  Form.Doors().PropertyPages->RefreshLevelProperties(true);
                  ASSERT_TRUE(Form.HasMultipleSelection());
                  EXPECT_EQ(first.text(), QStringLiteral("WET")) << "still room 1's";
                  // With two rooms selected the box still reads WET, but the preview takes DRY
                  // from the focused room's own line. An unchanged box must not put another room's
                  // method into the calculation.
                  Form.RecalcRoomFromEdits(room(1));
                  EXPECT_EQ(slot(M::mftNormalMet1P1), QStringLiteral("DRY")) << "room 2's own";
                  page().cbMethodEnter(trim);
                  ASSERT_TRUE(pick(trim, QStringLiteral("DRY")));
                  // The picked box now counts, and just that one: the first box still shows WET
                  // unchanged, so its slot keeps the focused room's DRY.
                  EXPECT_EQ(slot(M::mftTrimMet1P2), QStringLiteral("DRY")) << "a changed box counts";
                  EXPECT_EQ(slot(M::mftNormalMet1P1), QStringLiteral("DRY"));
                  Form.CancelLevelEdit();
              }),
              0);
}

TEST_F(BasisModelPageTest, TheMethodBoxesNeedACustomerAndTheEmptyModelNamesNoParameters)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  // Nothing selected means no customer, and with it no floor set whose methods the
                  // boxes could offer.
                  select(nullptr);
                  for (int s = 0; s < 18; ++s)
                      EXPECT_FALSE(page().cbMethod[size_t(s)]->isEnabled()) << s;
                  EXPECT_FALSE(page().pnPeriodHeader[1]->isEnabled());
                  select(room(0));
                  for (int s = 0; s < 18; ++s)
                      EXPECT_TRUE(page().cbMethod[size_t(s)]->isEnabled()) << s;

                  // The model stands in no list and has no object set, and TOwned frees it at the
                  // end of the block. The parameter text boxes then show the notice instead of
                  // staying blank.
                  TOwned<TBasisModel> empty = MakeOwned<TBasisModel>(nullptr, -1);
                  page().ShowBasisModelParameterTexts(empty.get());
                  for (QLineEdit *text : page().eParamTxt)
                      EXPECT_EQ(text->text(), QStringLiteral("<< No objectset assigned >>"));
                  // Null is allowed and clears the boxes: the notice written by the call before
                  // must be gone again.
                  page().ShowBasisModelParameterTexts(nullptr);
                  EXPECT_EQ(page().eParamTxt[19]->text(), QString());
              }),
              0);
}

} // namespace
} // namespace kv::test
