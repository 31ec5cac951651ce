// The global change of an object method over the wall library stored on SQLite: what it shows,
// what reaches the file, what it refuses, and the refresh of the rows that use the method.

#include "app/properties/elements/tests/ElementFixture.h"

#include "app/properties/elements/FrmElementGlobalChange.h"
#include "app/properties/elements/GlobalChangeModel.h"
#include "app/properties/elements/ObjectEditorModel.h"
#include "app/calc/RoomElementListParts.h"
#include "platform/ui/Ports.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <QLineEdit>
#include <QPushButton>

namespace kv::test {
namespace {

using elements::TElementGlobalChangeModel;

// Changes a method that several element rows share, through the global change model or its dialog,
// and reads the outcome back from the SQLite tables. A row editor names the target (method,
// frequency and period profile), ShowMethod copies it into editable fields, and StoreMethod writes
// those fields to the method and frequency it is given. GlobalChangeStored comes after that, so
// that the editor and the rows pick up the new values. Access rights and a missing profile are
// tested at the first step, where no target is handed out.
class GlobalChange : public ElementLibrary {
protected:
    QVariant stored(const char *Table, const char *Column, std::int32_t IDX)
    {
        // Update comes before the query, because the query reads the table and would miss changes
        // still held only by the objects in memory.
        db.List->Update(nullptr);
        return db.Value(QLatin1String(Table), QLatin1String(Column), QStringLiteral("\"IDX\" = ?"), {IDX});
    }
};

TEST_F(GlobalChange, TheStandardMethodIsShownAsTheObjectsOwnData)
{
    TElementGlobalChangeModel g;
    g.ShowMethod(panel->GetBaseMethod(), baseFreq, period);
    EXPECT_EQ(g.ObjID, QStringLiteral("PANEL"));
    EXPECT_EQ(g.ObjName, QStringLiteral("Panel"));
    // The base method has no ID and name of its own to show, so bracketed texts stand in, while
    // ObjID and ObjName still name the owning object. WIPE below shows its real ID.
    EXPECT_EQ(g.MetID, QStringLiteral("[Standard method]"));
    EXPECT_EQ(g.MetName, QStringLiteral("[Objects own data]"));
    EXPECT_EQ(g.ObjectType, Ord(TObjectType::otWall));
    EXPECT_EQ(g.Times[1], 5);
    EXPECT_EQ(g.Freq, TStdFunctions::FormatFrequencyText(2, TFreqPeriodType::fptWeekly));
    // Period is a position in Periods, not a period code, so the text has to be looked up through
    // the list.
    EXPECT_EQ(g.Periods[std::size_t(g.Period)].Text, QStringLiteral("Weekdays"));
    g.ShowMethod(wipe, nullptr, period);
    EXPECT_EQ(g.MetID, QStringLiteral("WIPE"));
    EXPECT_EQ(g.MetName, QStringLiteral("Wipe"));
    // The same model showed baseFreq a moment ago. A null frequency must clear that text, not
    // leave it standing.
    EXPECT_TRUE(g.Freq.isEmpty());
    EXPECT_EQ(g.Period, 1);
}

TEST_F(GlobalChange, ConfirmedValuesReachTheFileAndEveryRowOfTheType)
{
    // This row exists before the change, so the test can see it pick up the new cost and work type
    // at the end.
    const int at = model.AddObjectElement(TObjectType::otWall, TPlanType::ptAllPlanTypes, TPeriodType::ptNone,
                                          TFreqPeriodType::fptNoPeriodType, 0, false, TRoundType::rtNotRounded,
                                          TParameterType::ptAmount, TParameterType::ptAmount, false, QString(), 1,
                                          QStringLiteral("PANEL"));
    elements::TRoomElementObjectModel editor(model, rows(), calc::kEditorExistingRow, true);
    editor.ObjectType = TObjectType::otWall;
    editor.SetID(QStringLiteral("PANEL"));
    const elements::TGlobalChangeTarget target = editor.GlobalChangeTarget();
    // Fatal on failure, since the lines below dereference target.Method.
    ASSERT_EQ(target.Method, panel->GetBaseMethod());

    TElementGlobalChangeModel g;
    g.ShowMethod(target.Method, target.Frequency, target.PeriodProfile);
    // Index 1 of Times ends up in the column Time2.
    g.Times[1] = 40;
    g.Cost = 2.25;
    int other = 0; // an allowed work type other than cleaning
    // Starts at 2 to leave out cleaning and stops at the first hit, as other is then no longer 0.
    // A remaining 0 means the type allows nothing else.
    for (int w = 2; w <= 11 && !other; ++w)
        if (TSFObjFuncs::ObjectTypeHasWorkType(g.ObjectType, w))
            other = w;
    ASSERT_NE(other, 0);
    // The model holds the position in the work type box, which depends on the object type. The
    // file must receive the code itself, which is why the check below compares with other.
    g.WorkType = TSFObjFuncs::BoxIndexFromWorkType(g.ObjectType, other);
    g.Comment = QStringLiteral("new comment");
    // The frequency travels as text and is parsed when stored: three times daily becomes
    // MultiplyDivide 3 with the daily FrequencyType.
    g.Freq = TStdFunctions::FormatFrequencyText(3, TFreqPeriodType::fptDaily);
    g.SetPeriodType(0); // "All periods"
    ASSERT_TRUE(g.StoreMethod(target.Method, target.Frequency));
    // Must follow StoreMethod, as it makes the editor and the rows read the shared values again.
    editor.GlobalChangeStored();

    const std::int32_t methodIDX = target.Method->GetOID();
    EXPECT_EQ(stored("ObjectMethods", "Time2", methodIDX).toDouble(), 40);
    EXPECT_EQ(stored("ObjectMethods", "Cost", methodIDX).toDouble(), 2.25);
    EXPECT_EQ(stored("ObjectMethods", "WorkType", methodIDX).toInt(), other);
    EXPECT_EQ(stored("ObjectMethods", "Comment", methodIDX).toString(), QStringLiteral("new comment"));
    const std::int32_t freqIDX = baseFreq->GetOID();
    EXPECT_EQ(stored("ObjectFreqs", "MultiplyDivide", freqIDX).toInt(), 3);
    EXPECT_EQ(stored("ObjectFreqs", "FrequencyType", freqIDX).toInt(), Ord(TFreqPeriodType::fptDaily));
    EXPECT_EQ(stored("ObjectFreqs", "FreqPeriodType", freqIDX).toInt(), 0);
    // The row re-read the shared values.
    EXPECT_EQ(row(at).Cost, 2.25);
    EXPECT_EQ(Ord(row(at).WorkType), other);
    EXPECT_EQ(editor.ShownTimes[1], 40);
}

TEST_F(GlobalChange, AWorkTypeTheBoxCannotShowStays)
{
    TObjectMethod *base = panel->GetBaseMethod();
    int hidden = 0;
    for (int w = 1; w <= 11 && !hidden; ++w)
        if (!TSFObjFuncs::ObjectTypeHasWorkType(Ord(TObjectType::otWall), w))
            hidden = w;
    ASSERT_NE(hidden, 0);
    base->SetWorkType(EnumValue<TWorkType>(hidden));
    TElementGlobalChangeModel g;
    g.ShowMethod(base, baseFreq, period);
    // With no box entry for this work type the index is -1. StoreMethod has to take that as "leave
    // it alone" and not write it as a work type.
    EXPECT_EQ(g.WorkType, -1);
    // A second change proves that the store took place, so the unchanged work type is not just the
    // result of nothing being written.
    g.Cost = 9;
    ASSERT_TRUE(g.StoreMethod(base, baseFreq));
    EXPECT_EQ(stored("ObjectMethods", "WorkType", base->GetOID()).toInt(), hidden);
    EXPECT_EQ(stored("ObjectMethods", "Cost", base->GetOID()).toDouble(), 9);
}

TEST_F(GlobalChange, AnUnparsableFrequencyIsRefusedWithAMessageAndTheFileKeepsTheOldOne)
{
    TScriptedPrompt prompts;
    SetPromptPort(&prompts);
    TObjectMethod *base = panel->GetBaseMethod();
    elements::TElementGlobalChangeForm form;
    form.ShowMethod(base, baseFreq, period);
    form.Freq->setText(QStringLiteral("zz"));
    // The OK handler must leave the dialog unaccepted and show exactly one message.
    form.bitbtnOKClick();
    EXPECT_NE(form.result(), QDialog::Accepted);
    ASSERT_EQ(prompts.Shown.size(), 1);
    // Storing directly, without the OK button, is refused as well, so twice weekly stays in the
    // file.
    EXPECT_FALSE(form.StoreMethod(base, baseFreq));
    EXPECT_EQ(stored("ObjectFreqs", "MultiplyDivide", baseFreq->GetOID()).toInt(), 2);
    EXPECT_EQ(stored("ObjectFreqs", "FrequencyType", baseFreq->GetOID()).toInt(), Ord(TFreqPeriodType::fptWeekly));
    // Without a frequency for the profile only the method is written.
    form.ShowMethod(wipe, nullptr, period);
    form.Freq->setText(QStringLiteral("zz"));
    EXPECT_TRUE(form.StoreMethod(wipe, nullptr));
    // The port points at a local object, so it is reset before that object goes out of scope.
    SetPromptPort(nullptr);
}

TEST_F(GlobalChange, WithoutTheKeyFiguresRightNothingOpens)
{
    rights->SetLevel(1);
    elements::TRoomElementObjectModel editor(model, rows(), calc::kEditorNewRow, true);
    editor.ObjectType = TObjectType::otWall;
    editor.SetID(QStringLiteral("PANEL"));
    EXPECT_EQ(editor.GlobalChangeTarget().Method, nullptr);
    // Nor without a profile of the type.
    rights->SetLevel(9);
    // The right is back at this point, so only the missing profile can account for the null
    // target.
    model.SetWalFreqID(nullptr);
    EXPECT_EQ(editor.GlobalChangeTarget().Method, nullptr);
}

} // namespace
} // namespace kv::test
