// The main window's view commands and small page operations on the stored tree of TTreeFixture:
// the View menu's check marks, the captions after a time-format change, the plan-type pop-up,
// the print actions' enabling and the comment box's list of stored comments.
#include "app/shell/mainwindow/tests/CalculableCustomer.h"
#include "app/shell/mainwindow/tests/TreeFixture.h"

#include "app/properties/PropertyPages.h"
#include "app/components/values/GridBox.h"
#include "app/shell/DMTimeFormats.h"
#include "domain/drawings/ExternalDrawings.h"
#include "domain/drawings/Fonts.h"
#include "domain/drawings/ReportDrawings.h"
#include "domain/drawings/Sections.h"
#include "domain/levels/Adresses.h"
#include "domain/levels/LevelLists.h"
#include "domain/users/UserSettings.h"
#include "domain/users/UserSettingsParts.h"
#include "domain/users/Users.h"
#include "domain/levels/Customers.h"
#include "persistence/settings/AccessLevelsSettings.h"
#include "persistence/settings/ProxySettings.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace kv::test {
namespace {

// The field behind ShowTrimSeparately is the one ShowTrimTimeCosts writes, so a test can set what
// the menu reads and then see what a menu click wrote back.
struct TFakeTrimViews : IRecalcViews {
    bool Separately = true, Combined = false;
    // Bit n-1 stands for round n in the cases below: 1 is round 1, 0b101 is rounds 1 and 3.
    std::uint8_t Byte = 1;
    bool ShowTrimSeparately() override { return Separately; }
    void ShowTrimTimeCosts(bool On) override { Separately = On; }
    std::uint8_t ShownTrimRoundByte() override { return Byte; }
    bool ShownTrimRoundsCombined() override { return Combined; }
};

// Keeps the calls in the order they come. The drawings are stored as bare pointers, to be compared
// by address and not owned here.
struct TCursorDrawing : IDrawingEngine {
    std::vector<int> Cursors;
    std::vector<TBaseObject *> RemovedExternal;
    void SetDrawingCursor(int Cursor) override { Cursors.push_back(Cursor); }
    void RemoveExternalDrawing(TBaseObject *Drawing) override { RemovedExternal.push_back(Drawing); }
};

// Printable starts false, so the drawing has nothing to print until a test says otherwise. Redrawn
// grows with each call and is not cleared in between, which lets a test see that a later step
// added nothing.
struct TPrintingTools : IDrawingTools {
    bool Printable = false;
    std::vector<TSection *> Redrawn;
    bool CanPrint() override { return Printable; }
    void RedrawSection(TSection *Section) override { Redrawn.push_back(Section); }
};

// Puts the three fakes above behind the main window's doors and keeps a pointer to each, so that a
// test can steer what the window reads and look at what it asked for.
class ViewCommands : public TTreeFixture {
protected:
    void SetUp() override
    {
        TTreeFixture::SetUp();
        // Each run of this function makes new fakes for the form it is given and points the three
        // members at them. It captures the fixture itself, so the members are current by the time
        // a test's own code uses them.
        installDoors = [this](TMainForm &Form) {
            InstallPropertyPages(Form);
            auto trim = std::make_unique<TFakeTrimViews>();
            // The address has to be taken before the move, which leaves the unique_ptr empty. From
            // then on the form's doors own the fake, and the member may be used just as long as
            // they hold it.
            views = trim.get();
            Form.Doors().RecalcViews = std::move(trim);
            auto tools = std::make_unique<TPrintingTools>();
            drawingTools = tools.get();
            Form.Doors().DrawingTools = std::move(tools);
            auto editor = std::make_unique<TCursorDrawing>();
            drawing = editor.get();
            Form.Doors().Drawing = std::move(editor);
        };
    }
    bool checked(const char *Action) const { return form->MenuAction(QString::fromLatin1(Action))->isChecked(); }
    // The 1-based positions of the checked items of the menu, separators not counted.
    static QList<int> checkedItems(QMenu *Menu)
    {
        QList<int> items;
        int n = 0;
        // The comma expression counts every item that is not a separator and then yields its check
        // mark, so unchecked items still move the position on. Unchecked, separator, checked gives
        // {2}.
        for (QAction *a : Menu->actions())
            if (!a->isSeparator() && (++n, a->isChecked()))
                items << n;
        return items;
    }
    QMenu *subMenu(const char *Name) const { return form->MenuAction(QString::fromLatin1(Name))->menu(); }

    // These three point into the form's doors and own nothing. They are null until installDoors
    // has run.
    TFakeTrimViews *views = nullptr;
    TPrintingTools *drawingTools = nullptr;
    TCursorDrawing *drawing = nullptr;
};

// Sets each source of a mark first, then calls the click handler that refreshes the menu, then
// reads the marks. The handlers are called directly, so no menu has to open.
TEST_F(ViewCommands, TheViewMenuChecksWhatIsShown)
{
    // The test body runs inside start, whose result must be 0. A failing ASSERT in the lambda
    // returns from the lambda alone; the code after start still runs.
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  struct TRoundCase {
                      std::uint8_t Byte;
                      bool Combined;
                      QList<int> Rounds;
                      bool Total;
                  };
                  // The byte 255 is a case of its own: it checks the total and none of the eight
                  // rounds, although all its bits are set. The byte 0 checks nothing at all.
                  const TRoundCase rounds[] = {{1, false, {1}, false}, {0b101, true, {1, 3}, false}, {255, true, {}, true}, {0, false, {}, false}};
                  for (const TRoundCase &c : rounds) {
                      // The fake has to hold the new values before miViewClick, which reads them
                      // to set the marks.
                      views->Byte = c.Byte;
                      views->Combined = c.Combined;
                      Form.miViewClick();
                      QList<int> shown;
                      for (int r = 1; r <= 8; ++r)
                          if (Form.MenuAction(QStringLiteral("acShownTrimRound%1").arg(r))->isChecked())
                              shown << r;
                      // The cast makes a failure print the byte as a number; a std::uint8_t would
                      // be streamed as a character.
                      EXPECT_EQ(shown, c.Rounds) << int(c.Byte);
                      EXPECT_EQ(checked("acShowTrimP1Total"), c.Total) << int(c.Byte);
                      EXPECT_EQ(checked("acShowTrimP1Combined"), c.Combined) << int(c.Byte);
                  }
                  // The round buttons are one group again after the marks were set.
                  Form.MenuAction(QStringLiteral("acShownTrimRound2"))->trigger();
                  // The case 0b101 had two round buttons checked at once, which an exclusive group
                  // does not allow. Here the exclusion must work again, so that choosing round 4
                  // clears round 2.
                  Form.MenuAction(QStringLiteral("acShownTrimRound4"))->trigger();
                  EXPECT_FALSE(checked("acShownTrimRound2"));

                  // Changing the flag does not touch the menu; the mark follows at the next
                  // miViewClick. Triggering the item then goes the other way and writes true into
                  // the fake.
                  views->Separately = false;
                  Form.miViewClick();
                  EXPECT_FALSE(checked("miSeperateTrimTime"));
                  Form.MenuAction(QStringLiteral("miSeperateTrimTime"))->trigger();
                  EXPECT_TRUE(views->Separately) << "the item flips the flag";

                  // This is the module the form itself uses, so a step or form set here is what
                  // the menus and headers show.
                  TDMTimeFormats &formats = *DMTimeFormats();
                  // The second number is the item's place in the menu, and it does not follow the
                  // order of the list: saMins is item 4 and saHours item 3.
                  const std::pair<TShowAs, int> forms[] = {{TShowAs::saCMin, 1}, {TShowAs::saMinSecs, 2}, {TShowAs::saMins, 4},
                                                           {TShowAs::saHours, 3}, {TShowAs::saFTE, 5}};
                  for (const auto &[shownAs, item] : forms) {
                      formats.SetShownTimeFormat(shownAs);
                      // Comparing with a list of one item checks two things: the right item is
                      // marked, and the mark of the round before is gone.
                      Form.miChangeTimeFormatClick();
                      EXPECT_EQ(checkedItems(subMenu("miChangeTimeFormat")), QList<int>{item}) << item;
                  }
                  formats.SetShownTimeFormat(TShowAs::saCMin);
                  // A sample of the steps with the first and the tenth item among them. Separators
                  // are left out of the count, so 10 is the tenth real item.
                  const std::pair<TCalcPeriod, int> steps[] = {{TCalcPeriod::cpDay, 1}, {TCalcPeriod::cpOwnerPeriod, 2},
                                                               {TCalcPeriod::cpWeek, 3}, {TCalcPeriod::cpYear, 10}};
                  for (const auto &[step, item] : steps) {
                      formats.SetShownCalcPeriod(step);
                      Form.miShowTimeAsClick();
                      EXPECT_EQ(checkedItems(subMenu("miShowTimeAs")), QList<int>{item}) << item;
                  }

                  // A time-format change captions the headers; the second ones say "Key Figures"
                  // while the key-figure details are shown.
                  std::array<QLabel *, 3> time{}, cost{};
                  // The labels are tied to the form by parent and object name alone, so the
                  // caption code has to find them by these names. As children they are deleted
                  // with the form.
                  for (int n = 0; n < 3; ++n) {
                      time[n] = new QLabel(&Form);
                      time[n]->setObjectName(QStringLiteral("pnTimeHeader%1").arg(n + 1));
                      cost[n] = new QLabel(&Form);
                      cost[n]->setObjectName(QStringLiteral("pnCostHeader%1").arg(n + 1));
                  }
                  // Uses the form's own button if there is one and otherwise adds one under the
                  // same name. It must be checkable, since setChecked does nothing on a button
                  // that is not.
                  auto *keyFigures = Form.findChild<QAbstractButton *>(QStringLiteral("sbKeyFigureDetails"));
                  if (!keyFigures) {
                      keyFigures = new QToolButton(&Form);
                      keyFigures->setObjectName(QStringLiteral("sbKeyFigureDetails"));
                      keyFigures->setCheckable(true);
                  }
                  // The button is set before the step because the step change is what writes the
                  // captions. The loop above ended on cpYear, so cpWeek is a real change.
                  keyFigures->setChecked(true);
                  formats.SetShownCalcPeriod(TCalcPeriod::cpWeek);
                  // The expected texts come from the module, so its wording is not repeated here.
                  // Index 1 is the second header of each kind, the one that takes the addition;
                  // indexes 0 and 2 stay plain.
                  EXPECT_EQ(time[0]->text(), formats.GetTimeCaption());
                  EXPECT_EQ(time[1]->text(), formats.GetTimeCaption() + QStringLiteral("  (Key Figures)"));
                  EXPECT_EQ(cost[2]->text(), formats.GetCostCaption());
                  EXPECT_EQ(cost[1]->text(), formats.GetCostCaption() + QStringLiteral("  (Key Figures)"));
                  keyFigures->setChecked(false);
                  formats.SetShownCalcPeriod(TCalcPeriod::cpDay);
                  EXPECT_EQ(time[1]->text(), formats.GetTimeCaption());
                  EXPECT_NE(formats.GetTimeCaption(), QStringLiteral("??"));
              }),
              0);
}

// Runs through several small page operations on one form, so the order counts: a part starts from
// the selection, page and recorded calls that the parts before it left behind.
TEST_F(ViewCommands, PlanTypesPrintingAndTheCommentList)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  TLevel *r1 = room(floor1, QStringLiteral("R1"));

                  // The plan-type pop-up only with a current customer, its active type checked.
                  Form.SelectNode(Form.TreeModel()->Root());
                  EXPECT_FALSE(Form.ShowPlanTypePopup(QPoint(10, 10)));
                  EXPECT_FALSE(Form.PlanTypePopup()->isVisible());
                  select({r1});
                  ASSERT_TRUE(Form.ShowPlanTypePopup(QPoint(10, 10)));
                  EXPECT_TRUE(Form.PlanTypePopup()->isVisible());
                  // The number in the action's name is the enum value less 2, so a plan type with
                  // the value 2 belongs to acPlanType0.
                  const int active = int(static_cast<TCustomer *>(customer)->GetActivePlanType()) - 2;
                  // The temporary byte array lives until the end of the full expression, so the
                  // pointer from constData stays valid while checked uses it.
                  EXPECT_TRUE(checked(QStringLiteral("acPlanType%1").arg(active).toLatin1().constData()));
                  Form.PlanTypePopup()->close();

                  // Printing: a level while the level data may be read; on the drawing the tools decide.
                  select({r1});
                  // The print actions do not follow the selection or the rights by themselves in
                  // this test; acPrintUpdate is called after each change, before enabled is read.
                  Form.acPrintUpdate();
                  EXPECT_TRUE(enabled("acPrint"));
                  EXPECT_TRUE(enabled("acPreview"));
                  auto *access = dynamic_cast<TAccessLevels *>(TSettingsFactory::GetAccess());
                  TAccess &levelData = *access->GetLevelData();
                  // The rights are changed on the settings object in use, not on a copy, so both
                  // values are kept and put back below before the drawing is tested.
                  const auto keptRights = std::pair(levelData.GetReadWrite(), levelData.GetNoAccess());
                  levelData.SetReadWrite(127);
                  levelData.SetNoAccess(126);
                  // Makes sure that the two values really take the read right away; otherwise the
                  // next check would say nothing about rights.
                  ASSERT_FALSE(levelData.GetReadEnabled());
                  Form.acPrintUpdate();
                  EXPECT_FALSE(enabled("acPrint"));
                  levelData.SetReadWrite(keptRights.first);
                  levelData.SetNoAccess(keptRights.second);
                  Form.PageControl_Data()->setCurrentWidget(Form.Page(QStringLiteral("TabSheet_CAD")));
                  // The list was empty until now, so one entry means that showing the page applied
                  // the cursor exactly once.
                  EXPECT_EQ(drawing->Cursors.size(), 1u) << "showing the drawing applies the user's cursor";
                  Form.acPrintUpdate();
                  EXPECT_FALSE(enabled("acPreview")) << "nothing to print on the drawing";
                  // The fake's answer takes effect at the next acPrintUpdate, not at once.
                  drawingTools->Printable = true;
                  Form.acPrintUpdate();
                  EXPECT_TRUE(enabled("acPreview"));
                  Form.PageControl_Data()->setCurrentWidget(Form.Page(QStringLiteral("TabSheet_Properties")));

                  // The comment box lists the distinct stored comments and keeps what it shows.
                  floor1->SetComment(QStringLiteral("wet floor"));
                  floor2->SetComment(QStringLiteral("wet floor"));
                  building->SetComment(QStringLiteral("key at desk"));
                  flush();
                  auto *comment = Form.findChild<QComboBox *>(QStringLiteral("KeyNote_Comment"));
                  ASSERT_NE(comment, nullptr);
                  // This text matches none of the stored comments, so finding it afterwards shows
                  // that filling the list left the edit field alone.
                  comment->setEditText(QStringLiteral("typed"));
                  Form.KeyNote_CommentEnter();
                  QStringList items;
                  for (int i = 0; i < comment->count(); ++i)
                      items << comment->itemText(i);
                  // Sorted because the order in the box is not part of what is checked.
                  items.sort();
                  EXPECT_EQ(items, (QStringList{"key at desk", "wet floor"}));
                  EXPECT_EQ(comment->currentText(), QStringLiteral("typed"));

                  // Addresses by type; none for a level without them or another type.
                  auto *post = static_cast<TAdress *>(r1->GetAdressList()->Add());
                  post->SetAdressType(2);
                  EXPECT_EQ(TMainForm::GetLevelAddress(r1, 2), post);
                  EXPECT_EQ(TMainForm::GetLevelAddress(r1, 1), nullptr);
                  EXPECT_EQ(TMainForm::GetLevelAddress(r1, 4), nullptr);
                  EXPECT_EQ(TMainForm::GetLevelAddress(nullptr, 2), nullptr);

                  // An object box lists the set's objects, groups only when asked.
                  auto *objects = TCalculableCustomer::make<TInventoryObjectSet>();
                  objects->SetUserID(QStringLiteral("INV"));
                  flush();
                  TCustomObject *desk = objects->GetObjectList()->Add(TInventoryObject::StaticClassInfo());
                  desk->SetUserID(QStringLiteral("DESK"));
                  desk->SetText(QStringLiteral("Desk"));
                  TCustomObject *group = objects->GetObjectList()->AddGrpObj();
                  ASSERT_NE(group, nullptr);
                  group->SetUserID(QStringLiteral("GRP"));
                  flush();
                  components::TGridBox box;
                  // The old row must be gone after the fill. If the box were not emptied first,
                  // the count below would be 2 instead of 1.
                  box.Items().AddObject(QStringLiteral("stale"), nullptr);
                  TMainForm::FillObjectGridBox(false, box, objects);
                  // The set holds a plain object and a group object. With false the group is left
                  // out, with true both are listed, and a null set just empties the box.
                  ASSERT_EQ(box.Items().Count(), 1);
                  EXPECT_EQ(box.Items().Get(0), QStringLiteral("DESK,Desk")) << "the ID and the name, one cell each";
                  EXPECT_EQ(box.Items().GetObject(0), desk);
                  TMainForm::FillObjectGridBox(true, box, objects);
                  EXPECT_EQ(box.Items().Count(), 2);
                  TMainForm::FillObjectGridBox(true, box, nullptr);
                  EXPECT_EQ(box.Items().Count(), 0);

                  // The drawing's period: the checked item's tag, 1 without one.
                  EXPECT_EQ(Form.GetShownDrawingPeriod(), 1);
                  // Neither tag is 1, so the fallback value cannot be mistaken for a tag that was
                  // read.
                  for (int tag : {3, 7}) {
                      QAction *period = Form.ActivePeriodMenu()->addAction(QString::number(tag));
                      period->setCheckable(true);
                      period->setData(tag);
                  }
                  EXPECT_EQ(Form.GetShownDrawingPeriod(), 1) << "nothing checked";
                  // Index 1 is the second action added, the one with tag 7; this relies on the
                  // menu having been empty before the loop.
                  Form.ActivePeriodMenu()->actions().at(1)->setChecked(true);
                  EXPECT_EQ(Form.GetShownDrawingPeriod(), 7);

                  // The drawing cursor by the user's setting; another value leaves it.
                  TCADSettings &cad = *TUserList::GetActiveUser()->GetSettings()->GetCAD();
                  // Showing the drawing page has already recorded a cursor, which would stand at
                  // the front of the list compared below.
                  drawing->Cursors.clear();
                  for (int setting : {0, 1, 2, 3, 4, -1}) {
                      cad.SetDrawingCursor(setting);
                      Form.ApplyDrawingCursor();
                  }
                  // Six settings give four cursors, so two of the settings made no call. The
                  // comparison also fixes the order of the calls.
                  EXPECT_EQ(drawing->Cursors, (std::vector<int>{5, 6, 7, -3}));

                  EXPECT_EQ(Form.MainToolBar()->allowedAreas(), Qt::TopToolBarArea);
                  Form.SetDetailsMode(2);
                  // The mode 3 is not taken over; the form stays in mode 2.
                  Form.SetDetailsMode(3);
                  EXPECT_EQ(Form.GetDetailsMode(), 2);
              }),
              0);
}

TEST_F(ViewCommands, TheCustomersRoomTextLayoutIsChosenStoredAndCheckedAgain)
{
    // Returns the texts of the checked items of one of the two layout menus, 0 or 1. A list is
    // returned, not a single name, so a second mark left behind would show up.
    const auto checkedLayouts = [](TMainForm &Form, int Which) {
        QStringList names;
        for (QAction *a : Form.LayoutMenu(Which)->actions())
            if (a->isChecked())
                names << a->text();
        return names;
    };
    // Lives outside both starts, because it carries the chosen set's OID from the first to the
    // second.
    std::int32_t chosenOID = 0;
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  TDefaultRoomTextsList *sets = Form.PD().GetDefaultRoomTextsList();
                  ASSERT_NE(sets, nullptr);
                  for (const char *name : {"A layout", "B layout"}) {
                      auto *set = static_cast<TDefaultRoomTexts *>(sets->Add());
                      set->SetUserID(QString::fromLatin1(name));
                      set->SetText(QString::fromLatin1(name));
                  }
                  flush();
                  select({room(floor1, QStringLiteral("R1"))});
                  // The two sets were added while the form was already up, so the menus are built
                  // here before their items are looked for.
                  Form.BuildRoomTextLayoutMenus();
                  EXPECT_TRUE(checkedLayouts(Form, 0).isEmpty()) << "the customer has none yet";
                  // The item is found by its text, so the test does not depend on its place in the
                  // menu.
                  QAction *b = nullptr;
                  for (QAction *a : Form.LayoutMenu(1)->actions())
                      if (a->text() == QLatin1String("B layout"))
                          b = a;
                  ASSERT_NE(b, nullptr);
                  // The action comes from menu 1 while the mark is checked in menu 0: one choice
                  // has to show in both menus.
                  Form.ChooseRoomTextLayout(b);
                  auto *cu = static_cast<TCustomer *>(customer);
                  ASSERT_NE(cu->GetDefaultRoomTexts(), nullptr);
                  EXPECT_EQ(cu->GetDefaultRoomTexts()->GetText(), QStringLiteral("B layout"));
                  EXPECT_EQ(checkedLayouts(Form, 0), QStringList{"B layout"});
                  chosenOID = cu->GetDefaultRoomTexts()->GetOID();
                  // There is no flush between the choice and this query, so choosing a layout must
                  // itself have written the customer's row.
                  TSqliteStatement row(db(), QStringLiteral("SELECT \"DefaultRoomTextsIDX\" FROM \"CustomerInfo\" WHERE \"OwnerIDX\" = %1")
                                                 .arg(cu->GetOID()));
                  ASSERT_TRUE(row.Step());
                  EXPECT_EQ(row.ColumnText(0).toInt(), chosenOID);

                  // Checked marks that differ from the customer's are put right when a menu opens.
                  Form.CheckRoomTextLayoutByTag(-5);
                  Form.CheckCustomerRoomTextLayout(Form.LayoutMenu(0));
                  EXPECT_EQ(checkedLayouts(Form, 0), QStringList{"B layout"});
              }),
              0);
    // Stops here if the first lambda ended before it stored an OID, since the second start would
    // then compare with 0.
    ASSERT_GT(chosenOID, 0);
    // The next start reads the set back and checks it once the customer is current.
    ASSERT_EQ(start([&](TMainForm &Form) {
                  // The customer is looked up again by its user ID in this start's level list, not
                  // taken from the fixture's pointer, which was used with the first start.
                  auto *cu = static_cast<TCustomer *>(Form.PD().GetLevelList()->Find(QStringLiteral("CU")));
                  ASSERT_NE(cu, nullptr);
                  ASSERT_NE(cu->GetDefaultRoomTexts(), nullptr);
                  EXPECT_EQ(cu->GetDefaultRoomTexts()->GetOID(), chosenOID);
                  // Nothing here builds the menus or sets a mark, so selecting the customer has to
                  // be enough to get both menus right.
                  Form.SelectLevelNode(cu);
                  EXPECT_EQ(Form.GetCurrentCustomer(), cu);
                  EXPECT_EQ(checkedLayouts(Form, 0), QStringList{"B layout"});
                  EXPECT_EQ(checkedLayouts(Form, 1), QStringList{"B layout"});
              }),
              0);
}

// Sends the collector's notifications by hand and watches the redraw requests in the fake. One
// condition changes at a time: the page shown, the kind of update, the busy flag.
TEST_F(ViewCommands, AChangedReportDrawingRedrawsTheCurrentCustomersSectionsOnTheDrawing)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  // This local hides the fixture's drawing member, so in this lambda the name
                  // means the report drawing and not the engine.
                  auto *drawing = TCalculableCustomer::make<TReportDrawing>();
                  auto *other = TCalculableCustomer::make<TReportDrawing>();
                  drawing->Update();
                  other->Update();
                  flush();
                  // The two drawings need real and different OIDs, so that a match on the OID
                  // could not take one for the other.
                  ASSERT_GT(drawing->GetOID(), 0);
                  ASSERT_NE(other->GetOID(), drawing->GetOID());
                  auto *cu = static_cast<TCustomer *>(customer);
                  // Both sections belong to the current customer but use different report
                  // drawings, so a redraw of all sections would be noticed.
                  auto *using1 = static_cast<TSection *>(cu->GetSectionList()->Add());
                  auto *usingOther = static_cast<TSection *>(cu->GetSectionList()->Add());
                  using1->SetReportDrawing(drawing);
                  usingOther->SetReportDrawing(other);
                  flush();
                  ICollector *collector = TCollectorFactory::Existing();
                  // Selecting a room makes its customer the current one, whose sections are
                  // considered for the redraw.
                  select({room(floor1, QStringLiteral("R1"))});

                  collector->NotifyObservers(drawing, TUpdateType::utUpdate);
                  EXPECT_TRUE(drawingTools->Redrawn.empty()) << "the drawing page is not shown";
                  Form.PageControl_Data()->setCurrentWidget(Form.Page(QStringLiteral("TabSheet_CAD")));
                  collector->NotifyObservers(drawing, TUpdateType::utUpdate);
                  EXPECT_EQ(drawingTools->Redrawn, std::vector<TSection *>{using1});
                  collector->NotifyObservers(drawing, TUpdateType::utDelete);
                  EXPECT_EQ(drawingTools->Redrawn.size(), 1u) << "updates only";
                  Form.SetBusyFlag(9);
                  collector->NotifyObservers(drawing, TUpdateType::utUpdate);
                  // The count is read after the flag is cleared, so the check also shows that the
                  // skipped redraw is not made up for at that moment.
                  Form.ClearBusyFlag(9);
                  EXPECT_EQ(drawingTools->Redrawn.size(), 1u) << "not while a list loads";
              }),
              0);
}

// Sends an update first and a delete second for the same object, so the one entry in the fake can
// come from the delete alone.
TEST_F(ViewCommands, ADeletedExternalDrawingLeavesTheDrawingEngine)
{
    ASSERT_EQ(start([&](TMainForm &Form) {
                  build(Form);
                  auto *external = static_cast<TExternalDrawing *>(floor1->GetExternalDrawings()->Add());
                  ICollector *collector = TCollectorFactory::Existing();
                  collector->NotifyObservers(external, TUpdateType::utUpdate);
                  EXPECT_TRUE(drawing->RemovedExternal.empty()) << "an update keeps it";
                  collector->NotifyObservers(external, TUpdateType::utDelete);
                  EXPECT_EQ(drawing->RemovedExternal, std::vector<TBaseObject *>{external});
              }),
              0);
}

} // namespace
} // namespace kv::test
