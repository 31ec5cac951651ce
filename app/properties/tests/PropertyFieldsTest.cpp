// The window-cleaning page and the single-field handlers of the property pages on the program's own
// database: length and width give area and circumference and all four reach the level on OK; a
// window model's values follow the runtime switches and its texts join the level model's; the
// window data reach the preview; the "#" suggestions show only while adding; the unit labels step
// the area unit with the length unit following; note texts are trimmed on leaving them.
#include "app/properties/tests/PagesFixture.h"

#include "app/calc/UCalcRoom.h"
#include "app/components/values/GridBox.h"
#include "app/components/values/MemoMask.h"
#include "app/components/values/NumEdit.h"
#include "app/properties/AreaPage.h"
#include "app/properties/KeyInfoPage.h"
#include "app/properties/NotesPage.h"
#include "app/properties/PersonnelPage.h"
#include "app/properties/PropertyPages.h"
#include "app/properties/WindowCleaningPage.h"
#include "app/shell/DMTimeFormats.h"
#include "app/shell/StdFunctions.h"
#include "domain/planning/ParameterTextInfos.h"
#include "domain/planning/Personnel.h"
#include "domain/planning/TimeCosts.h"
#include "domain/levels/WorkPlans.h"
#include "domain/timestandards/ProgramInfos.h"
#include "domain/planning/WPParameterInfos.h"
#include "domain/timestandards/BasisModels.h"
#include "platform/rtl/ScopeGuard.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>
#include <QCheckBox>
#include <QTreeWidget>

namespace kv::test {
namespace {

using components::TGridBox;

// The form exists only while start runs, so each test calls build first inside the function it
// hands to start. Selecting levels and using the pages come after that.
class PropertyFields : public TPagesFixture {
protected:
    // The calculable customer with a window model "WPM" (W3 = 5, text "Panes high") and a room
    // model "BM" (text of parameter 3 "Desks"), BM given to room 0.
    void build(TMainForm &Form)
    {
        TBasisSet *set = buildCustomer(Form);
        using C = TCalculableCustomer;
        // Both models go into the basis set returned by buildCustomer. They differ in that only
        // the window model has a text and a value for parameter 3, which lets the tests see which
        // model a shown value came from.
        windowModel = static_cast<TBasisModel *>(set->GetBasisModelList()->Add());
        windowModel->SetUserID(QStringLiteral("WPM"));
        windowModel->SetText(QStringLiteral("Windows"));
        windowModel->SetLevelType(TLevelType::ltRoom);
        roomModel = static_cast<TBasisModel *>(set->GetBasisModelList()->Add());
        roomModel->SetUserID(QStringLiteral("BM"));
        roomModel->SetLevelType(TLevelType::ltRoom);
        C::flush();
        // Parameter 3 is the one used throughout. Its edit is named fnWPParam3, while the arrays
        // of text edits and warning labels count from 0 and hold it at index 2.
        windowModel->GetWPParameterInfo()->SetParameterValue(3, 5);
        windowModel->GetWPParameterTextInfo()->SetParameterText(3, QStringLiteral("Panes high"));
        roomModel->GetWPParameterTextInfo()->SetParameterText(3, QStringLiteral("Desks"));
        C::flush();
        showTree();
        // Only room 0 gets the room model. Room 1 stays without one and serves as the
        // counterexample in the test of the joined texts.
        room(0)->SetBasisModel(roomModel);
        C::flush();
    }
    TWindowCleaningPage &page() const { return pages().WindowCleaning(); }
    // The page's number edits as line edits (their own header clashes with the fixture's).
    QLineEdit &number(const char *Name) const
    {
        // The edits are found by object name. As a reference is returned, a missing edit cannot be
        // reported as null, so it throws with the name that was not found.
        auto *edit = form->findChild<QLineEdit *>(QString::fromLatin1(Name));
        if (!edit)
            throw std::logic_error(Name);
        return *edit;
    }
    double value(const char *Name) const { return number(Name).text().toDouble(); }
    // The box's enter handler runs first, as it would when the user moves into the box, and the
    // list is read after it. The entry is recognised by its attached object and not by its text. A
    // model that is not listed fails the test but does not end it.
    void chooseWindowModel(TBaseObject *Model)
    {
        page().cbWPBasisModelEnter();
        TGridBox &box = *page().cbWPBasisModel;
        for (int i = 0; i < box.Items().Count(); ++i)
            if (box.Items().GetObject(i) == Model) {
                box.SetItemIndex(i);
                return;
            }
        ADD_FAILURE() << "the model is not listed";
    }

    // Both are set by build and null before it. The models are made by the basis set's list, and
    // the fixture does not delete them.
    TBasisModel *windowModel = nullptr, *roomModel = nullptr;
};

TEST_F(PropertyFields, LengthAndWidthGiveAreaAndCircumferenceAndOKWritesTheWindowData)
{
    // The test body runs inside start, whose result must be 0. An ASSERT in the body leaves only
    // the body, so start still finishes and returns its result.
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  select(room(0));
                  TWindowCleaningPage &wc = page();
                  wc.neWindowsLength->setText(QStringLiteral("4"));
                  wc.neWindowsWidth->setText(QStringLiteral("2.5"));
                  // Area and circumference are never typed: 4 * 2.5 = 10 square metres and 2 * (4
                  // + 2.5) = 13 metres. Both are read through unit-specific getters, so the check
                  // does not depend on the unit shown.
                  EXPECT_DOUBLE_EQ(wc.neWindowsArea->GetValueM2(), 10);
                  EXPECT_DOUBLE_EQ(wc.neWindowsCircumference->GetValueMeter(), 13);
                  number("fnWindowsAmount").setText(QStringLiteral("3"));
                  number("fnWPParam3").setText(QStringLiteral("7.00"));
                  // The preview sees the typed window data at once.
                  EXPECT_DOUBLE_EQ(Form.PreviewCalc().GetWPAmount(), 3);
                  EXPECT_DOUBLE_EQ(Form.PreviewCalc().GetWPArea(), 10);
                  EXPECT_DOUBLE_EQ(Form.PreviewCalc().GetWPParameterValue3(), 7);
                  // Until here the values were seen only in the edits and the preview. After OK
                  // the room's own record must hold the two typed lengths, the two derived values,
                  // the amount and parameter 3.
                  Form.btnOKClick();
                  const TWPParameterInfo &info = *room(0)->GetWPParameterInfo();
                  EXPECT_DOUBLE_EQ(info.GetLength(), 4);
                  EXPECT_DOUBLE_EQ(info.GetWidth(), 2.5);
                  EXPECT_DOUBLE_EQ(info.GetArea(), 10);
                  EXPECT_DOUBLE_EQ(info.GetCircumference(), 13);
                  EXPECT_DOUBLE_EQ(info.GetAmount(), 3);
                  EXPECT_DOUBLE_EQ(info.GetParameterValue3(), 7);
                  // Shown again from the level.
                  select(room(1));
                  // Room 1 is selected in between so that the page is filled anew for room 0.
                  // Otherwise the edits could still show what was typed.
                  select(room(0));
                  EXPECT_DOUBLE_EQ(wc.neWindowsArea->GetValueM2(), 10);
                  EXPECT_EQ(value("fnWindowsAmount"), 3);
              }),
              0);
}

TEST_F(PropertyFields, AWindowModelsValuesFollowTheSwitchesAndItsTextsJoinTheLevelModels)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  select(room(0));
                  TWindowCleaningPage &wc = page();
                  // The switch is shared by the whole program, so each half of the test sets it
                  // before choosing a model.
                  TUserList::GetTemporaryBehaviours().SetWindowParameterValues = false;
                  chooseWindowModel(windowModel);
                  // The model carries 5 for this parameter, but with the switch off its values
                  // stay out and the edit remains at 0. The texts below are joined regardless of
                  // the switch.
                  EXPECT_EQ(value("fnWPParam3"), 0);
                  // The level model's text comes first, then " / " and the window model's text.
                  // The tooltip repeats the whole string.
                  EXPECT_EQ(wc.eWPParamTxt[2]->text(), QStringLiteral("Desks / Panes high"));
                  EXPECT_EQ(wc.eWPParamTxt[2]->toolTip(), wc.eWPParamTxt[2]->text());
                  // The mark shows where both models bring a text for the same parameter.
                  // Parameter 2 at index 1 has none from either, so its mark stays hidden.
                  // isHidden looks at the label's own flag and does not depend on which tab is in
                  // front.
                  EXPECT_FALSE(wc.lbWPParamWarning[2]->isHidden());
                  EXPECT_TRUE(wc.lbWPParamWarning[1]->isHidden());
                  EXPECT_EQ(wc.edWPBasisModelText->text(), QStringLiteral("Windows"));
                  Form.btnOKClick();
                  // The choice in the box reaches the room only with OK. It is compared as an
                  // object, so another model with the same text would not pass.
                  EXPECT_EQ(room(0)->GetWPBasisModel(), windowModel);

                  // With the switch on the model's values come along, unrecorded.
                  TUserList::GetTemporaryBehaviours().SetWindowParameterValues = true;
                  select(room(1));
                  chooseWindowModel(windowModel);
                  EXPECT_EQ(value("fnWPParam3"), 5);
                  // Without a level model (its "none" placeholder) only the window model's text shows,
                  // without a mark.
                  EXPECT_EQ(wc.eWPParamTxt[2]->text(), QStringLiteral("Panes high"));
                  EXPECT_TRUE(wc.lbWPParamWarning[2]->isHidden());

                  // With neither a level model nor a window model the texts are emptied, so "Panes
                  // high" from the choice above must not remain.
                  wc.RefreshWPParameterTexts(nullptr, nullptr);
                  EXPECT_TRUE(wc.eWPParamTxt[2]->text().isEmpty());
              }),
              0);
}

TEST_F(PropertyFields, TheWindowPageForgetsAFreedLevelSoThatNoLaterLevelIsFedItsValues)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  select(room(0));
                  EXPECT_EQ(page().FilledFor(), room(0));
                  // A level freed while shown: a level made later where it stood is another one.
                  auto *gone = new TLevel(nullptr, -1);
                  // This level has no parent and is marked as not persistent, so it stands apart
                  // from the customer's levels and can be freed here without touching the rooms.
                  gone->SetPersistent(false);
                  page().Fill(gone);
                  EXPECT_EQ(page().FilledFor(), gone);
                  // No Fill comes between the freeing and the check, so the page has to drop its
                  // pointer by itself when the level goes.
                  gone->Free();
                  EXPECT_EQ(page().FilledFor(), nullptr);
                  page().Fill(room(0));
                  EXPECT_EQ(page().FilledFor(), room(0));
                  page().Fill(nullptr);
                  EXPECT_EQ(page().FilledFor(), nullptr);
              }),
              0);
}

TEST_F(PropertyFields, ALevelWithoutWindowFrequenciesShowsOnlyTheTotalRow)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  select(room(0));
                  // The room is calculated from the edits before the grid is filled, so the grid
                  // has results of this room to show.
                  Form.RecalcRoomFromEdits(room(0));
                  page().FillWorkTypeFrequencyGrid();
                  QTreeWidget &grid = *page().tgWPResults;
                  // The test stops here if the row is missing, because the next line dereferences
                  // it.
                  ASSERT_EQ(grid.topLevelItemCount(), 1);
                  const QTreeWidgetItem &total = *grid.topLevelItem(0);
                  EXPECT_EQ(total.text(0), QStringLiteral("Total"));
                  EXPECT_TRUE(total.text(1).isEmpty());
                  // The expected texts come from the program's own formatter with a value of 0, so
                  // the check holds for whatever time and cost format is set.
                  EXPECT_EQ(total.text(2), DMTimeFormats()->FormatTime(2, TPeriodType::ptPeriod1, 0));
                  EXPECT_EQ(total.text(4), DMTimeFormats()->FormatCost(2, TPeriodType::ptPeriod1, 0));
              }),
              0);
}

TEST_F(PropertyFields, TheSuggestionButtonsShowOnlyWhileAddingAndProposeTheNextFreeIdentification)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  TKeyInfoPage &key = pages().KeyInfo();
                  // Visibility is asked relative to the buttons' own panel, so the answer does not
                  // depend on whether the key page is the tab in front.
                  QWidget &panel = *key.btnAutoSetIndex->parentWidget();
                  select(room(0));
                  EXPECT_FALSE(key.btnAutoSetIndex->isVisibleTo(&panel));
                  EXPECT_FALSE(key.acAutomaticDoorIDSuggestion->isEnabled());

                  // Automatic identifications are switched off before adding, so the
                  // identification checked below is the one the button proposes.
                  TUserList::GetActiveUser()->GetSettings()->SetAutomaticID(false);
                  Form.acAddExecute(QString());
                  EXPECT_TRUE(key.btnAutoSetIndex->isVisibleTo(&panel));
                  EXPECT_TRUE(key.btnAutoSetDoorNo->isVisibleTo(&panel));
                  ASSERT_TRUE(key.acAutomaticIDSuggestion->isEnabled());
                  // The edit is emptied first, so whatever stands in it after the click was put
                  // there by the button.
                  key.edUserIndex->clear();
                  key.btnAutoSetIndex->click();
                  TLevelList &rooms = *room(0)->GetParentLevel()->GetLevelList();
                  const QString proposed = key.edUserIndex->text();
                  EXPECT_FALSE(proposed.isEmpty());
                  // The proposal must be free among the rooms under the same parent. After OK the
                  // same list must find a level by it, which shows that the proposed text was
                  // stored unchanged.
                  EXPECT_EQ(rooms.GetItemByID(proposed), nullptr);
                  key.edName->setText(QStringLiteral("New room"));
                  Form.btnOKClick();
                  ASSERT_NE(rooms.GetItemByID(proposed), nullptr);
                  EXPECT_FALSE(key.btnAutoSetIndex->isVisibleTo(&panel));
                  EXPECT_FALSE(key.acAutomaticIDSuggestion->isEnabled());

                  // The next new level's number follows its index again.
                  Form.acAddExecute(QString());
                  key.edUserIndex->setText(QStringLiteral("R77"));
                  EXPECT_EQ(key.edUserNumber->text(), QStringLiteral("R77"));
                  // Cancel ends the adding, so the last part runs with no new level pending.
                  Form.CancelButton()->click();

                  // Without a focused level it only focuses the identification edit.
                  Form.MainTree()->selectionModel()->clearCurrentIndex();
                  key.edUserIndex->setText(QStringLiteral("KEEP"));
                  // The handler is called directly, because the action is disabled while no level
                  // is being added. The text "KEEP" shows whether it wrote a proposal.
                  key.acAutomaticIDSuggestionExecute();
                  EXPECT_EQ(key.edUserIndex->text(), QStringLiteral("KEEP"));
              }),
              0);
}

TEST_F(PropertyFields, F2OrSpaceInABasisModelBoxClicksItsChoiceButtonOnlyWhenItIsEnabled)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  select(room(0));
                  // The key event goes straight to the box and is handled before sendEvent
                  // returns. The box needs no focus, and the click count can be read right after.
                  const auto press = [](QWidget &Box, int Key) {
                      QKeyEvent event(QEvent::KeyPress, Key, Qt::NoModifier);
                      QApplication::sendEvent(&Box, &event);
                  };
                  // The same rule is checked for two pairs: the level's model box, found by name
                  // in the main form, and the window model box of the page. A missing widget ends
                  // the test before it is used.
                  struct {
                      QWidget *Box;
                      QToolButton *Button;
                  } boxes[] = {{Form.findChild<QWidget *>(QStringLiteral("cbBasisModel")),
                                Form.findChild<QToolButton *>(QStringLiteral("sbBasisModel"))},
                               {page().cbWPBasisModel, page().sbWPBasisModel}};
                  for (const auto &b : boxes) {
                      ASSERT_TRUE(b.Box && b.Button);
                      QSignalSpy clicks(b.Button, &QToolButton::clicked);
                      // With the button disabled F2 gives no click. Once it is enabled, F2 and
                      // Space give one click each and F3 gives none, so the count ends at 2.
                      b.Button->setEnabled(false);
                      press(*b.Box, Qt::Key_F2);
                      EXPECT_EQ(clicks.count(), 0) << b.Box->objectName().toStdString();
                      b.Button->setEnabled(true);
                      press(*b.Box, Qt::Key_F2);
                      press(*b.Box, Qt::Key_Space);
                      press(*b.Box, Qt::Key_F3);
                      EXPECT_EQ(clicks.count(), 2) << b.Box->objectName().toStdString();
                  }
              }),
              0);
}

TEST_F(PropertyFields, AUnitLabelClickStepsTheAreaUnitAndTheLengthUnitFollowsExceptForSquareInches)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  TDMTimeFormats &formats = *DMTimeFormats();
                  // The formats are shared by the program. The guard sets metric units again on
                  // each way out of the body, also when a check ends it early, so later tests do
                  // not meet imperial edits.
                  const auto restore = OnScopeExit([&] {
                      for (components::TZVRNumEditAs *units : {&formats.AreaEditAs, &formats.LengthEditAs})
                          units->SetUnitSystem(TUnitSystem::usMetric);
                      formats.AreaEditAs.SetUseSquareInchUnit(false);
                      formats.AreaEditAs.SetEnterAs(TEnterAs::eaM2);
                      formats.LengthEditAs.SetEnterAs(TEnterAs::eaMeters);
                  });
                  for (components::TZVRNumEditAs *units : {&formats.AreaEditAs, &formats.LengthEditAs})
                      units->SetUnitSystem(TUnitSystem::usImperial);
                  // Square inches are switched on explicitly, because they are the one area unit
                  // that the length unit does not follow. The start is set to the matching pair of
                  // square feet and feet.
                  formats.AreaEditAs.SetUseSquareInchUnit(true);
                  formats.AreaEditAs.SetEnterAs(TEnterAs::eaSqFt);
                  formats.LengthEditAs.SetEnterAs(TEnterAs::eaFeet);
                  TAreaPage &areas = pages().Areas();
                  bool sawSquareInches = false;
                  // Three area units are accepted below, so four clicks go once round and one step
                  // further. The flag proves that square inches were among them, since a cycle
                  // that skipped them would otherwise pass.
                  for (int click = 0; click < 4; ++click) {
                      // The length unit is noted before each click, because for square inches the
                      // expectation is that it stays what it was.
                      const TEnterAs before = formats.LengthEditAs.GetEnterAs();
                      // The label reacts to the release of the left button, so that event alone is
                      // sent, at a point inside the label.
                      QMouseEvent press(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                                        Qt::NoModifier);
                      QApplication::sendEvent(areas.lblArea, &press);
                      // The order of the units is not fixed here. Whatever unit the click led to,
                      // the length unit must match it: feet for square feet, yards for square
                      // yards.
                      switch (formats.AreaEditAs.GetEnterAs()) {
                      case TEnterAs::eaSqFt: EXPECT_EQ(formats.LengthEditAs.GetEnterAs(), TEnterAs::eaFeet); break;
                      case TEnterAs::eaSqYd: EXPECT_EQ(formats.LengthEditAs.GetEnterAs(), TEnterAs::eaYards); break;
                      case TEnterAs::eaSqIn:
                          sawSquareInches = true;
                          EXPECT_EQ(formats.LengthEditAs.GetEnterAs(), before);
                          break;
                      default: ADD_FAILURE() << "an area unit outside the imperial system";
                      }
                  }
                  EXPECT_TRUE(sawSquareInches);
                  // Metric: square metres set metres.
                  for (components::TZVRNumEditAs *units : {&formats.AreaEditAs, &formats.LengthEditAs})
                      units->SetUnitSystem(TUnitSystem::usMetric);
                  // The system was changed but both enter units were last set under the imperial
                  // one. One call of the click handler has to bring both to metric units.
                  areas.lblAreaClick();
                  EXPECT_EQ(formats.AreaEditAs.GetEnterAs(), TEnterAs::eaM2);
                  EXPECT_EQ(formats.LengthEditAs.GetEnterAs(), TEnterAs::eaMeters);
              }),
              0);
}

// Trimming is a static function of the text alone, so this test needs neither the form nor the
// database.
TEST(NotesPageTrim, BlanksAndControlCharactersGoFromBothEndsOnly)
{
    // Blanks and control characters such as \x01 and \x1f go from the ends. The double blank in "a
    // b" and the line break between two lines are inside the text and stay. A text of nothing but
    // blanks becomes empty.
    const struct {
        const char *Text, *Trimmed;
    } cases[] = {{"", ""}, {"  \t\r\n", ""}, {" a  b ", "a  b"}, {"\x01note\x1f", "note"}, {"line 1\r\nline 2\r\n", "line 1\r\nline 2"}};
    for (const auto &c : cases)
        EXPECT_EQ(TNotesPage::TrimText(QString::fromLatin1(c.Text)), QString::fromLatin1(c.Trimmed)) << c.Text;
}

TEST_F(PropertyFields, ANoteLeftWithBlanksAroundItIsTrimmedAndStoredTrimmed)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  select(room(0));
                  TNotesPage &notes = pages().Notes();
                  notes.KeyNote_Note->setPlainText(QStringLiteral("  keys at the desk \r\n"));
                  // Trimming is tied to leaving the edit, so a focus-out event is sent instead of
                  // moving the focus. The edit is checked before OK, which shows that the text was
                  // trimmed there and not only on storing.
                  QFocusEvent out(QEvent::FocusOut);
                  QApplication::sendEvent(notes.KeyNote_Note, &out);
                  EXPECT_EQ(notes.KeyNote_Note->toPlainText(), QStringLiteral("keys at the desk"));
                  Form.btnOKClick();
                  EXPECT_EQ(room(0)->GetNote(), QStringLiteral("keys at the desk"));
              }),
              0);
}

} // namespace
} // namespace kv::test

namespace kv::test {
namespace {

TEST_F(PropertyFields, TheInspectorBoxListsTheCustomersPersonsThenTheOthersOnceAndItsChoiceReachesTheLevel)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  // Both persons are added to the program-wide list. Only the first is also put
                  // into the customer's own list, so Anna is in both lists and Carl in one.
                  TPersonnelList &global = *static_cast<TPersonnelList *>(TPDList::GetInstance()->GetPersonnelList());
                  TPersonnel *persons[2] = {};
                  const char *people[][2] = {{"AB", "Anna"}, {"CD", "Carl"}};
                  for (int i = 0; i < 2; ++i) {
                      persons[i] = static_cast<TPersonnel *>(global.Add());
                      persons[i]->SetInits(QLatin1String(people[i][0]));
                      persons[i]->SetText(QLatin1String(people[i][1]));
                  }
                  TCalculableCustomer::flush();
                  auto *cu = static_cast<TCustomer *>(Form.PD().GetLevelList()->GetItemByID(QStringLiteral("CU")));
                  TPersonnelList &own = *cu->GetPersonnelList();
                  own.Add(persons[0], false);
                  // The customer's list is emptied when the body ends, also after a failed ASSERT.
                  // Removing from the back keeps the remaining indexes valid. The persons
                  // themselves stay in the program-wide list.
                  const auto release = OnScopeExit([&] {
                      while (own.GetCount() > 0)
                          own.Remove(own.GetItem(own.GetCount() - 1));
                  });
                  select(room(0));
                  TPersonnelPage &page = pages().Personnel();
                  page.gbInspectorEnter();
                  TGridBox &box = *page.gbInspector;
                  // Anna is in both lists, so two entries instead of three show that she is listed
                  // once. The count is asserted because the entries are read by index below.
                  ASSERT_EQ(box.Items().Count(), 2);
                  // The quoted fields become the box's two columns (re-quoted only where a blank needs it).
                  EXPECT_EQ(box.Items().Get(0), QStringLiteral("AB,Anna"));
                  // The "[+]" marks a person who is not in the customer's own list. It brings a
                  // blank into the field, which is why this entry is quoted and Anna's is not.
                  EXPECT_EQ(box.Items().Get(1), QStringLiteral("CD,\"Carl [+]\""));
                  EXPECT_EQ(box.Items().GetObject(1), persons[1]);
                  // The marked person is chosen, so the test also shows that an inspector need not
                  // belong to the customer's list.
                  box.SetItemIndex(1);
                  Form.btnOKClick();
                  EXPECT_EQ(room(0)->GetInspector(), persons[1]);
                  // A level without stored work plans lists none; without "Update" nothing is listed.
                  page.cbUpdateWorkPlanConnections->setChecked(true);
                  // setChecked does not emit the clicked signal, so the click handler is called by
                  // hand.
                  page.cbUpdateWorkPlanConnectionsClick();
                  EXPECT_EQ(page.tgWorkplanConnections->topLevelItemCount(), 0);
              }),
              0);
}

TEST_F(PropertyFields, AlternativeProgramCodesShowUpperCaseAndRedWithoutACodeOfTheirType)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  select(room(0));
                  auto *edit = Form.findChild<QLineEdit *>(QStringLiteral("KeyInfo_AltPgmP2"));
                  ASSERT_NE(edit, nullptr);
                  // The text is turned to upper case as soon as it is set, and the colour is
                  // checked against the converted code.
                  edit->setText(QStringLiteral("x1"));
                  EXPECT_EQ(edit->text(), QStringLiteral("X1"));
                  EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(255, 0, 0));
                  Form.btnOKClick();
                  // Red is only a hint: a code that is not known is still written to the level on
                  // OK, in upper case.
                  EXPECT_EQ(room(0)->GetProgramInfo()->GetAltPgmP2(), QStringLiteral("X1"));
              }),
              0);
}

TEST_F(PropertyFields, AddingAChildNamesTheNewLevelInTheHeaderAndTheDatabaseInformationLiesOverTheKeyPage)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  // The floor is looked up in the tree by its database number, which gives the
                  // level object that the tree works with.
                  TLevel *floor = Form.TreeModel()->FindByOID(customer.Floor)->Data.Level;
                  select(floor);
                  Form.acAddChildExecute();
                  // A child of a floor must have another type than the floor. This is settled
                  // first, because the expected header is built from the new level's type.
                  ASSERT_NE(Form.GetNewLevelType(), TLevelType::ltFloor);
                  const QString header = pages().KeyInfo().PanelHeaderKeyInfo->text();
                  // Only the start and the end of the header are compared: the caption of the new
                  // level's type and the " [New]" mark. What stands between them is left open.
                  EXPECT_TRUE(header.startsWith(TStdFunctions::GetKeyInfoCaption(Form.GetNewLevelType()))) << header.toStdString();
                  EXPECT_TRUE(header.endsWith(QStringLiteral(" [New]"))) << header.toStdString();
                  Form.CancelButton()->click();

                  QWidget *keyPage = Form.Page(QStringLiteral("TabSheet_KeyInfo"));
                  QWidget *dbInfo = Form.DBInfoPanel();
                  // The panel must not be an item of the page's layout, since it would then take
                  // space of its own instead of covering the page.
                  EXPECT_EQ(keyPage->layout()->indexOf(dbInfo), -1);
                  keyPage->resize(700, 500);
                  // geometry is given in the parent's coordinates, so it equals the page's
                  // rectangle only when the panel starts at its upper left corner and fills it. It
                  // must have followed the new size of 700 by 500.
                  EXPECT_EQ(dbInfo->geometry(), keyPage->rect());
                  // The lines stay together at the top of the tall panel.
                  const auto *path = dbInfo->findChild<QWidget *>(QStringLiteral("DatabaseInfo_CurrLocationMain"));
                  const auto *changed = dbInfo->findChild<QWidget *>(QStringLiteral("Label32"));
                  ASSERT_TRUE(path && changed);
                  // The panel is 500 high. If its height were shared out among the lines, the last
                  // one would end far below the first, so less than 120 from top to bottom shows
                  // that they stay packed.
                  EXPECT_LT(changed->geometry().bottom() - path->geometry().top(), 120);
              }),
              0);
}

TEST_F(PropertyFields, TheConnectionsGridListsEachStoredWorkPlanOnceWhereItWasFirstMet)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  auto *cu = static_cast<TCustomer *>(Form.PD().GetLevelList()->GetItemByID(QStringLiteral("CU")));
                  // The plan type is made active before the work plan is added, and the room's
                  // sums below use the same one, so plan and sums belong together.
                  cu->SetActivePlanType(TPlanType::ptPlanType0);
                  auto *stored = static_cast<TWorkPlan *>(cu->GetWorkPlanList()->Add());
                  stored->SetUserID(QStringLiteral("WP1"));
                  stored->SetText(QStringLiteral("Mornings"));
                  TCalculableCustomer::flush();
                  // A positive number shows that the flush stored the plan. The test stops
                  // otherwise, because the grid is meant to list stored plans.
                  ASSERT_GT(stored->GetOID(), 0);
                  // Two sums of the room in the stored plan: periods 2 and 1; the grid meets period 1 first.
                  for (TPeriodType period : {TPeriodType::ptPeriod2, TPeriodType::ptPeriod1})
                      static_cast<TLevelSum *>(room(0)->GetSumList()->GetOrAddSum(TObjectType::otInventory, TWorkType::wtCleaning, period,
                                                                                  TPlanType::ptPlanType0))
                          ->InitWorkPlan(stored);
                  select(room(0));
                  TPersonnelPage &page = pages().Personnel();
                  page.FillLevelTimeGrid(room(0));
                  QTreeWidget &grid = *page.tgWorkplanConnections;
                  // Two sums point to the same plan, so a grid with one row per sum would have two
                  // rows. One row shows that the plan is listed once.
                  ASSERT_EQ(grid.topLevelItemCount(), 1);
                  const QTreeWidgetItem &row = *grid.topLevelItem(0);
                  EXPECT_EQ(row.text(0), QStringLiteral("WP1"));
                  EXPECT_EQ(row.text(1), QStringLiteral("Mornings"));
                  // The plan type's number as the program counts it (plan type 0 is code 2).
                  EXPECT_EQ(row.text(2), QString::number(int(TPlanType::ptPlanType0)));
                  // The row names period 1 although the sum for period 2 was made first. What
                  // decides is the order in which the grid goes through the periods, not the order
                  // in which the sums were created.
                  EXPECT_EQ(row.text(3), TStdFunctions::GetPeriodTypeName(cu, TPeriodType::ptPeriod1, false, false, false));
                  EXPECT_EQ(row.text(4), QStringLiteral("0"));
                  // Without a level the grid is only emptied.
                  page.FillLevelTimeGrid(nullptr);
                  // The row from the first call must be gone, so the grid is cleared even when
                  // there is no level to fill it from.
                  EXPECT_EQ(grid.topLevelItemCount(), 0);
              }),
              0);
}

} // namespace
} // namespace kv::test
