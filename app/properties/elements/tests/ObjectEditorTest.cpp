// The object row editor over the wall library: the rows it adds (with their methods, for groups
// their members), the parameter lists by model kind, the preview, the local frequency, the global
// period text, the access rules and the dialog's view mode.

#include "app/properties/elements/tests/ElementFixture.h"

#include "app/calc/RoomElementListParts.h"
#include "app/calc/UCalcRoom.h"
#include "app/calc/UCalcWorkPlan.h"
#include "app/components/values/GridBox.h"
#include "app/properties/elements/FrmRoomElementObject.h"
#include "app/properties/elements/ObjectEditorModel.h"
#include "app/shell/DMTimeFormats.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QPushButton>
#include <map>
#include <QTest>
#include <QToolButton>

namespace kv::test {
namespace {

using elements::TRoomElementObjectModel;
using P = TParameterType;

// Adds and edits object rows, first through the editor model alone and at the end through the real
// dialog with key and mouse events. SetID looks the object up and fills the shown values, a test
// then changes amount, rounding, parameters or local frequency, and Write puts the result into the
// element list. For a new row NewElementIndex tells where it landed; an existing row needs
// ElementIndex set and LoadElement called first. The parameter lists and the plan type depend on
// the kind of model passed in, so some tests prepare a room or work plan of their own.
class ObjectEditor : public ElementLibrary {
protected:
    TRoomElementObjectModel editor(calc::TCalcModel &Model, int Mode = calc::kEditorNewRow, bool Editable = true)
    {
        TRoomElementObjectModel e(Model, Model.GetElements(), Mode, Editable);
        e.ObjectType = TObjectType::otWall;
        // Only the new-row mode passes true. For an existing row the caller still has to set
        // ElementIndex and call LoadElement.
        e.InitNewObject(Mode == calc::kEditorNewRow);
        return e;
    }
    // A new row of ID through the editor with the include-methods entry given.
    int add(calc::TCalcModel &Model, const char *ID, int Include = 0)
    {
        TRoomElementObjectModel e = editor(Model);
        e.SetID(QLatin1String(ID));
        e.IncludeMethods = Include;
        // EXPECT and not ASSERT, since a fatal assertion needs a function returning void and this
        // one returns the index.
        EXPECT_TRUE(e.Write());
        return e.NewElementIndex;
    }
};

TEST_F(ObjectEditor, ANewObjectBringsTheMethodsChosenUnderItsFreshRow)
{
    struct Case {
        int Include;
        QStringList Rows;
    };
    // (The object's methods come in ID order.)
    for (const Case &c : {Case{0, {"1 PANEL "}}, Case{1, {"1 PANEL ", "2 WIPE PANEL"}},
                          Case{2, {"1 PANEL ", "2 POLISH PANEL", "2 WIPE PANEL"}}}) {
        // Each case gets its own model, so rows from an earlier case cannot turn up in the list
        // compared below.
        calc::TCalcModel fresh;
        prepare(fresh);
        // Read before the row is added, so that the new OID can be shown to lie below it.
        const int before = fresh.GetElements().GetNewRecCounter();
        const int at = add(fresh, "PANEL", c.Include);
        // Include 0 brings no method row, 1 brings WIPE alone and 2 brings POLISH as well. The
        // leading number of each text tells the kind of row: 1 for an object, 2 for a method.
        EXPECT_EQ(wallRows(fresh), c.Rows) << c.Include;
        const calc::TCalcElement &added = *fresh.GetElements().GetElement(at);
        EXPECT_EQ(added.ItemType, TItemType::itObject);
        EXPECT_TRUE(added.New);
        EXPECT_LT(added.OID, before); // fresh and negative
        EXPECT_EQ(added.Amount, 1);
        EXPECT_EQ(added.NameText, QStringLiteral("Panel"));
    }
    // A second object gets its own identity.
    const std::int32_t first = row(add(model, "TILE")).OID;
    // An index returned by add is turned into an OID at once; the OID is the identity that has to
    // differ between the two rows.
    const std::int32_t second = row(add(model, "BOARD")).OID;
    EXPECT_LT(second, first);
}

TEST_F(ObjectEditor, AGroupAddsItsMembersWithTheirAmountsAndTheirStandardMethods)
{
    TRoomElementObjectModel e = editor(model);
    e.SetID(QStringLiteral("GRP"));
    EXPECT_TRUE(e.IsGroup());
    EXPECT_FALSE(e.IncludeMethodsUsable());
    EXPECT_FALSE(e.LocalFrequencyEnabled());
    e.IncludeMethods = 2; // does not apply to groups
    e.Amount = 5;
    ASSERT_TRUE(e.Write());
    QStringList added = wallRows(model);
    // The group row must come first. The order of the rest is not part of the check, so they are
    // sorted before the comparison.
    EXPECT_EQ(added.takeFirst(), QStringLiteral("3 GRP "));
    added.sort();
    // Kind 3 is the group and 4 a member. PANEL brings WIPE but not POLISH, although
    // IncludeMethods is 2, TILE brings SCRUB, and BOARD brings no method.
    EXPECT_EQ(added, (QStringList{"2 SCRUB TILE", "2 WIPE PANEL", "4 BOARD GRP", "4 PANEL GRP", "4 TILE GRP"}));
    EXPECT_EQ(row(e.NewElementIndex).Amount, 5);
    std::map<QString, double> amounts;
    for (int i = 0; i < rows().Count(); ++i)
        if (row(i).ItemType == TItemType::itGrpObj) {
            // Members keep the amounts of the group's definition and are not multiplied by the 5
            // entered for the group: BOARD stays at 3 and does not become 15.
            amounts[row(i).IDText] = row(i).Amount;
            // Members hang on the OID of the group row, not on its position in the list.
            EXPECT_EQ(row(i).RelationIndex, row(e.NewElementIndex).OID);
        }
    EXPECT_EQ(amounts, (std::map<QString, double>{{"BOARD", 3}, {"PANEL", 2}, {"TILE", 4}}));
}

TEST_F(ObjectEditor, ParameterListsFollowTheModelKindAndReadBackWhatTheyOffer)
{
    // A room model offers no room amount: such a row is written back unit based.
    calc::TCalcRoom room(nullptr);
    prepare(room);
    const int inRoom = add(room, "PANEL");
    // Set directly on the row, because the editor of a room model would not offer this type.
    room.GetElements().GetElement(inRoom)->ParameterA = P::ptLevelAmount;
    TRoomElementObjectModel r = editor(room, calc::kEditorExistingRow);
    r.ElementIndex = inRoom;
    r.LoadElement();
    // No entry matches, so the index is -1, and Write turns that into ptAmount.
    EXPECT_EQ(r.Parameter1, -1);
    ASSERT_TRUE(r.Write());
    EXPECT_EQ(room.GetElements().GetElement(inRoom)->ParameterA, P::ptAmount);
    EXPECT_TRUE(r.PlanTypeEnabled());

    // A work plan keeps P10 … P20 and the formula, and an untouched formula stays.
    calc::TCalcWorkPlan plan(nullptr);
    prepare(plan);
    const int inPlan = add(plan, "PANEL");
    // Twelve types in all: these two and the ten added by the loop, which relies on parameters 11
    // to 20 having consecutive codes.
    std::vector<P> kept{P::ptParameter10, P::ptParameterFormula};
    for (int n = Ord(P::ptParameter11); n <= Ord(P::ptParameter20); ++n)
        kept.push_back(EnumValue<P>(n));
    for (P type : kept) {
        calc::TCalcElement &stored = *plan.GetElements().GetElement(inPlan);
        stored.ParameterA = type;
        // The formula is set for each type, also for those that are not the formula type, so the
        // check below shows that Write leaves it alone either way.
        stored.Formula = QStringLiteral("[P1]*2");
        TRoomElementObjectModel w = editor(plan, calc::kEditorExistingRow);
        w.ElementIndex = inPlan;
        w.LoadElement();
        // An index of 0 or more means the list offers the type. With -1 the type would be lost on
        // writing, as in the room model above.
        EXPECT_GE(w.Parameter1, 0) << Ord(type);
        EXPECT_FALSE(w.PlanTypeEnabled());
        ASSERT_TRUE(w.Write());
        EXPECT_EQ(plan.GetElements().GetElement(inPlan)->ParameterA, type);
        EXPECT_EQ(plan.GetElements().GetElement(inPlan)->Formula, QStringLiteral("[P1]*2"));
    }
    // The second list has "[Not used]" first and no formula.
    const elements::TChoices second = elements::ParameterChoices(plan, true);
    EXPECT_EQ(second.front().Text, QStringLiteral("[Not used]"));
    EXPECT_EQ(elements::IndexOfCode(second, Ord(P::ptParameterFormula)), -1);
}

TEST_F(ObjectEditor, ChoosingAnObjectTakesItsUnitTypeAndThePreviewShowsTheCalculation)
{
    TRoomElementObjectModel e = editor(model);
    e.SetID(QStringLiteral("BOARD"));
    // Nothing was chosen by hand; the type follows from BOARD's unit as soon as the ID is set.
    EXPECT_EQ(e.ParameterA(), P::ptAreaBased);
    EXPECT_EQ(e.Parameters1[std::size_t(e.Parameter1)].Text, QStringLiteral("Area based"));
    EXPECT_EQ(e.Parameters2[std::size_t(e.Parameter2)].Text, QStringLiteral("[Not used]"));
    e.Amount = 2;
    e.UpdatePreview();
    // Amount times area: 2 x 12.50 = 25.00. No bracketed figure follows, as no rounding was
    // applied.
    EXPECT_EQ(e.Preview, QStringLiteral("2.00 X 12.50 = 25.00"));
    model.SetAreaNetto(12.55);
    // Rounding is a position in RoundingChoices, so the enum value has to be converted first.
    e.Rounding = elements::IndexOfCode(elements::RoundingChoices(), Ord(TRoundType::rtAlwaysUp));
    e.UpdatePreview();
    // 2 x 12.55 gives 25.10, which is rounded up to 26.00; the brackets keep the unrounded figure.
    EXPECT_EQ(e.Preview, QStringLiteral("2.00 X 12.55 = 26.00 (25.10)"));
    // Two parameters multiply.
    model.SetParam1Value(3);
    e.SetParameterB(P::ptParameter1);
    // Entry 0 means no rounding, so 2 x 12.55 x 3.00 shows as the plain 75.30.
    e.Rounding = 0;
    e.UpdatePreview();
    EXPECT_EQ(e.Preview, QStringLiteral("2.00 X 12.55 X 3.00 = 75.30"));
}

TEST_F(ObjectEditor, WithSquareFeetShownVolumesTakeTheCubicFactor)
{
    TDMTimeFormats formats;
    // The editor is not handed this object, yet its preview follows the unit system set here.
    formats.AreaEditAs.SetUnitSystem(TUnitSystem::usImperial);
    model.SetAreaNetto(1);
    // With an area of 1 the volume equals this height. A cubic foot is 0.028316846592 cubic
    // metres, so the result is exactly 100; the square foot factor would give 30.48 instead.
    model.SetHeight(2.8316846592); // cubic metres: 100 cubic feet
    TRoomElementObjectModel e = editor(model);
    e.SetID(QStringLiteral("PANEL"));
    e.SetParameterA(P::ptVolumeBased);
    e.UpdatePreview();
    EXPECT_EQ(e.Preview, QStringLiteral("1.00 X 100.00 = 100.00"));
}

TEST_F(ObjectEditor, TypingALocalFrequencySwitchesUseLocalAndItIsWrittenWithTheRow)
{
    TRoomElementObjectModel e = editor(model);
    e.SetID(QStringLiteral("PANEL"));
    const QString weekly = TStdFunctions::FormatFrequencyText(3, TFreqPeriodType::fptWeekly);
    e.Local.Entered();
    // A variable of its own, so that the check after Typed can tell whether the call altered the
    // text.
    QString typed = weekly;
    e.Local.Typed(typed);
    EXPECT_EQ(typed, weekly);
    EXPECT_TRUE(e.Local.UseLocal);
    typed.clear();
    // Emptying the field switches the local frequency off again, so the text has to be typed once
    // more before writing.
    e.Local.Typed(typed);
    EXPECT_FALSE(e.Local.UseLocal);
    typed = weekly;
    e.Local.Typed(typed);
    // LocalPeriod is a position in LocalPeriods, while the row written below stores the period
    // type itself.
    e.LocalPeriod = elements::IndexOfCode(e.LocalPeriods, Ord(TPeriodType::ptPeriod2));
    ASSERT_TRUE(e.Write());
    const calc::TCalcElement &added = row(e.NewElementIndex);
    EXPECT_TRUE(added.UseLocalFreq);
    EXPECT_EQ(added.LocFreqMultiDiv, 3);
    EXPECT_EQ(added.LocFreqPeriodType, TFreqPeriodType::fptWeekly);
    EXPECT_EQ(added.LocPeriodType, TPeriodType::ptPeriod2);
}

TEST_F(ObjectEditor, TheGlobalPeriodNamesThePeriodOrReadsError)
{
    TRoomElementObjectModel e = editor(model);
    struct Case {
        int Period;
        const char *Text;
    };
    // The codes are not period numbers: 3 reads "Weekend" and 5 "Holidays", while 2 and 6 name no
    // single period and read "Error".
    for (const Case &c : {Case{0, "All periods"}, Case{1, "Weekdays"}, Case{3, "Weekend"}, Case{5, "Holidays"},
                          Case{2, "Error"}, Case{6, "Error"}}) {
        baseFreq->SetPeriodType(EnumValue<TPeriodType>(c.Period));
        // Setting the same ID again makes the editor read the shared frequency anew; the text
        // would otherwise still show the previous case.
        e.SetID(QStringLiteral("PANEL"));
        EXPECT_EQ(e.GlobalPeriodText, QLatin1String(c.Text)) << c.Period;
    }
    // Only the period was changed in the loop, so the frequency text still reads twice weekly.
    EXPECT_EQ(e.Item.FreqText, TStdFunctions::FormatFrequencyText(2, TFreqPeriodType::fptWeekly));
}

TEST_F(ObjectEditor, KeyFiguresDecideWhatIsShownAndWhetherTheSharedMethodMayChange)
{
    TRoomElementObjectModel e = editor(model);
    e.SetID(QStringLiteral("PANEL"));
    EXPECT_EQ(e.ShownTimes[1], 5);
    EXPECT_EQ(e.ShownCost, 1.5);
    EXPECT_EQ(e.MarkedTimeSet, 2);
    const elements::TGlobalChangeTarget target = e.GlobalChangeTarget();
    EXPECT_EQ(target.Method, panel->GetBaseMethod());
    EXPECT_EQ(target.Frequency, baseFreq);
    rights->SetLevel(1);
    // A second editor is built after the level has dropped, so the result does not depend on when
    // an editor reads the rights.
    TRoomElementObjectModel reader = editor(model);
    reader.SetID(QStringLiteral("PANEL"));
    EXPECT_FALSE(reader.TimesEnabled);
    // Without the right the figures read 0 in place of the 5 and 1.5 seen above, so the real
    // values are not shown.
    EXPECT_EQ(reader.ShownTimes[1], 0);
    EXPECT_EQ(reader.ShownCost, 0);
    EXPECT_EQ(reader.GlobalChangeTarget().Method, nullptr);
}

TEST_F(ObjectEditor, AnUnknownIDCanStillBeWrittenButAnEmptyOneCannot)
{
    TRoomElementObjectModel e = editor(model);
    EXPECT_FALSE(e.OkEnabled());
    // Write itself refuses an empty ID; it does not rely on the disabled OK button.
    EXPECT_FALSE(e.Write());
    e.SetID(QStringLiteral("NOSUCH"));
    // An ID that is not found gets a placeholder name and unit, but it is still an ID, so OK stays
    // enabled and the row is written as typed.
    EXPECT_EQ(e.Item.Name, QStringLiteral("<< The object do not exists! >>"));
    EXPECT_EQ(e.Item.UnitText, QStringLiteral("?"));
    EXPECT_TRUE(e.OkEnabled());
    EXPECT_TRUE(e.Write());
    EXPECT_EQ(row(e.NewElementIndex).IDText, QStringLiteral("NOSUCH"));
}

TEST_F(ObjectEditor, InViewModeCloseTakesOKsPlaceAndEnterConfirmsNothing)
{
    const int at = add(model, "PANEL");
    // The last argument opens the dialog on an existing row without the right to edit it, which is
    // what makes it a view.
    elements::TFrRoomElementObject dialog(nullptr, model, rows(), calc::kEditorExistingRow, false);
    dialog.SetObjectType(TObjectType::otWall);
    dialog.SetRowIndex(at);
    dialog.InitNewObject(false);
    dialog.LoadElement();
    EXPECT_EQ(dialog.bitbtnCancel->text(), QStringLiteral("Close"));
    EXPECT_EQ(dialog.bitbtnCancel->pos(), dialog.bitbtnOK->pos());
    EXPECT_FALSE(dialog.bitbtnOK->isEnabled());
    dialog.show();
    // In a QDialog the Return key can trigger a default button, so the dialog has to be still open
    // and not accepted afterwards.
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // The height is 537 with details and 355 without. The test does not assume which state the
    // dialog starts in; it compares with what DetailsShown reports, before and after the click.
    EXPECT_EQ(dialog.height(), dialog.DetailsShown() ? 537 : 355);
    dialog.sbDetails->click();
    EXPECT_EQ(dialog.height(), dialog.DetailsShown() ? 537 : 355);
}

TEST_F(ObjectEditor, TheMouseReachesOKCancelAndDetailsThroughTheWindow)
{
    // A click on the window where a button is drawn, as the pointer gives it: the widget under it
    // must be the button, not the page laid out over it.
    const auto clickOn = [](QDialog &Dialog, QAbstractButton *Button) {
        const QPoint at = Button->mapTo(&Dialog, Button->rect().center());
        // childAt returns the topmost visible child at that point, so a page lying over the button
        // would be found here in its place.
        EXPECT_EQ(Dialog.childAt(at), Button) << Button->objectName().toStdString();
        // The click goes to the window and not to the button, so Qt itself has to find the widget
        // under the point.
        QTest::mouseClick(Dialog.windowHandle(), Qt::LeftButton, {}, at);
    };
    enum class TButton { bOK, bCancel, bDetails };
    // A fresh dialog for each button, because OK and Cancel close the one they are clicked in.
    for (const TButton pressed : {TButton::bOK, TButton::bCancel, TButton::bDetails}) {
        elements::TFrRoomElementObject dialog(nullptr, model, rows(), calc::kEditorNewRow, true);
        dialog.SetObjectType(TObjectType::otWall);
        dialog.InitNewObject(true);
        // A new row starts without an ID and OK would be disabled; entering one enables it for the
        // first case.
        dialog.BMO_ID->setText(QStringLiteral("PANEL"));
        dialog.show();
        // The window has to be on screen before clicks are sent to it, and windowHandle exists
        // only once the native window does.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        const bool details = dialog.DetailsShown();
        switch (pressed) {
        case TButton::bOK:
            ASSERT_TRUE(dialog.bitbtnOK->isEnabled());
            clickOn(dialog, dialog.bitbtnOK);
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            break;
        case TButton::bCancel:
            clickOn(dialog, dialog.bitbtnCancel);
            EXPECT_EQ(dialog.result(), QDialog::Rejected);
            EXPECT_FALSE(dialog.isVisible());
            break;
        case TButton::bDetails:
            clickOn(dialog, dialog.sbDetails);
            // Compared with the state saved before the click, as the starting state is not fixed.
            EXPECT_NE(dialog.DetailsShown(), details);
            // The buttons follow the new height and stay within reach.
            clickOn(dialog, dialog.bitbtnCancel);
            EXPECT_FALSE(dialog.isVisible());
            break;
        }
    }
}

} // namespace
} // namespace kv::test
