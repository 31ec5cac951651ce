// The method row editor over the wall library: the owner it finds, the methods it offers, the
// rows it adds and rewrites, the plan type by model kind and the global period text.

#include "app/properties/elements/tests/ElementFixture.h"

#include "app/calc/RoomElementListParts.h"
#include "app/calc/UCalcRoom.h"
#include "app/properties/elements/MethodEditorModel.h"

namespace kv::test {
namespace {

using elements::TRoomElementMethodModel;

// Adds and rewrites method rows through their editor, on a model that starts with a PANEL object
// row and a WIPE method row under it. The helper sets the current row and the owner reference and
// loads the owner; a test then picks a method by ID and calls Write. Rows are linked by identity:
// the RelationIndex of a method row holds the OID of its object row. The constructor therefore
// adds the object row first and passes its OID on.
class MethodEditor : public ElementLibrary {
protected:
    MethodEditor()
    {
        object = model.AddObjectElement(TObjectType::otWall, TPlanType::ptAllPlanTypes, TPeriodType::ptNone,
                                        TFreqPeriodType::fptNoPeriodType, 0, false, TRoundType::rtNotRounded,
                                        TParameterType::ptAmount, TParameterType::ptAmount, false, QString(), 3,
                                        QStringLiteral("PANEL"));
        method = model.AddMethodElement(TObjectType::otWall, TPlanType::ptAllPlanTypes, TPeriodType::ptPeriod1,
                                        TFreqPeriodType::fptNoPeriodType, 0, false, QStringLiteral("WIPE"),
                                        row(object).OID);
    }
    TRoomElementMethodModel editor(calc::TCalcModel &Model, int Mode, int Current, std::int32_t Owner)
    {
        TRoomElementMethodModel e(Model, Model.GetElements(), Mode, true);
        e.ObjectType = TObjectType::otWall;
        e.ElementIndex = Current;
        e.OwnerReference = Owner;
        // Clearing comes before the owner is loaded, so it cannot wipe what LoadOwnerObject fills
        // in.
        e.ClearFields();
        e.LoadOwnerObject(Current);
        return e;
    }
    // Positions in the element list, not OIDs; both are -1 until the constructor body has added
    // the rows.
    int object = -1, method = -1;
};

TEST_F(MethodEditor, AddingOnAMethodRowAttachesToItsObjectAndOffersNoBaseMethod)
{
    // The current row is itself a method, so the owner passed in is its RelationIndex. The new row
    // must land beside WIPE under PANEL, not below WIPE.
    TRoomElementMethodModel e = editor(model, calc::kEditorNewRow, method, row(method).RelationIndex);
    EXPECT_EQ(e.OwnerID, QStringLiteral("PANEL"));
    EXPECT_EQ(e.OwnerName, row(object).NameText);
    // The base method is not among the entries. The check is fatal because the next lines index
    // the list.
    ASSERT_EQ(e.Methods.size(), 2u);
    EXPECT_EQ(e.Methods[0], polish); // the object's list is in ID order
    EXPECT_EQ(e.Methods[1], wipe);
    EXPECT_FALSE(e.OkEnabled());
    // The lookup ignores case and finds Polish, but the row keeps the ID as typed, which is why
    // the list below reads "2 polish PANEL".
    e.SetMethodID(QStringLiteral("polish"));
    EXPECT_EQ(e.Item.Name, QStringLiteral("Polish"));
    EXPECT_EQ(e.ShownTimes[1], 3);
    ASSERT_TRUE(e.Write());
    EXPECT_EQ(wallRows(model), (QStringList{"1 PANEL ", "2 WIPE PANEL", "2 polish PANEL"}));
    EXPECT_TRUE(row(e.NewElementIndex).New);
    // Fresh rows take falling OIDs, so the row added later has the smaller one.
    EXPECT_LT(row(e.NewElementIndex).OID, row(method).OID);
}

TEST_F(MethodEditor, AnEditedMethodRowIsResetAndItsObjectRowStays)
{
    // Each field set here differs from the value expected after Write, so a field that was not
    // reset would show up.
    calc::TCalcElement &stored = *rows().GetElement(method);
    stored.Amount = 7;
    stored.RoundType = TRoundType::rtAlwaysUp;
    stored.ParameterA = TParameterType::ptAreaBased;
    stored.ParameterB = TParameterType::ptParameter2;
    stored.LockedAmountFactor = true;
    stored.PlanType = TPlanType::ptPlanType2;
    // Copied by value, because the row behind the reference is about to be rewritten and must keep
    // this identity.
    const std::int32_t oid = stored.OID;
    TRoomElementMethodModel e = editor(model, calc::kEditorExistingRow, method, stored.RelationIndex);
    e.LoadElement();
    EXPECT_FALSE(e.PlanTypeEnabled()); // a basis model's rows
    e.SetMethodID(QStringLiteral("POLISH"));
    ASSERT_TRUE(e.Write());
    const calc::TCalcElement &changed = row(method);
    EXPECT_EQ(changed.IDText, QStringLiteral("POLISH"));
    EXPECT_EQ(changed.OID, oid);
    EXPECT_EQ(changed.Amount, 0);
    EXPECT_EQ(changed.RoundType, TRoundType::rtNotRounded);
    EXPECT_EQ(changed.ParameterA, TParameterType::ptAmount);
    EXPECT_EQ(changed.ParameterB, TParameterType::ptAmount);
    EXPECT_FALSE(changed.LockedAmountFactor);
    EXPECT_EQ(changed.PlanType, TPlanType::ptPlanType2); // loaded 2 … 6 stays
    // The amount 3 comes from the constructor; rewriting the method row must not reach the object
    // row above it.
    EXPECT_EQ(row(object).Amount, 3);
    EXPECT_EQ(row(object).IDText, QStringLiteral("PANEL"));

    // Any other plan type is written as all plan types.
    rows().GetElement(method)->PlanType = TPlanType::ptNoPlanType;
    TRoomElementMethodModel again = editor(model, calc::kEditorExistingRow, method, row(method).RelationIndex);
    again.LoadElement();
    // No new method is chosen this time, so loading and writing alone turn the plan type into all
    // plan types.
    ASSERT_TRUE(again.Write());
    EXPECT_EQ(row(method).PlanType, TPlanType::ptAllPlanTypes);
}

TEST_F(MethodEditor, OnlyARoomModelOffersThePlanType)
{
    calc::TCalcRoom room(nullptr);
    prepare(room);
    // Built without the helper, as the answer depends on the kind of model and needs no owner or
    // current row.
    TRoomElementMethodModel e(room, room.GetElements(), calc::kEditorNewRow, true);
    EXPECT_TRUE(e.PlanTypeEnabled());
}

TEST_F(MethodEditor, TheGlobalPeriodOfTheMethodsOwnFrequency)
{
    TObjectFreq *own = frequency(*wipe, 1, TFreqPeriodType::fptDaily, TPeriodType::ptPeriod2);
    // The current row is an object here, so its own OID serves as the owner reference.
    TRoomElementMethodModel e = editor(model, calc::kEditorNewRow, object, row(object).OID);
    e.SetMethodID(QStringLiteral("WIPE"));
    EXPECT_EQ(e.GlobalPeriodText, QStringLiteral("Weekend"));
    own->SetPeriodType(EnumValue<TPeriodType>(6)); // periods 2 and 3
    // The period was changed behind the editor's back, so the text is stale until the lookup is
    // filled again. Two periods in one code have no single name and read "Error".
    e.FillFromLookup();
    EXPECT_EQ(e.GlobalPeriodText, QStringLiteral("Error"));
    // The "Error" text does not block a global change: the method and its own frequency are still
    // handed out.
    EXPECT_EQ(e.GlobalChangeTarget().Method, wipe);
    EXPECT_EQ(e.GlobalChangeTarget().Frequency, own);
}

} // namespace
} // namespace kv::test
