// The scheme page's inspection-type rules and setting selectors, driven through its panels and
// menus: result influence, the quality 1-5 input, generated names, grouping against
// stratification, the sampling-plan and statistics side rules, a scheme with plans, and the
// room-property selector with a fake properties dialog.

#include "quality/windows/tests/SchemePageFixture.h"

#include "platform/rtl/SysUtils.h"

namespace kv::test {
namespace {

// The tests click inspection types by a number that starts at 1, while the page's arrays start at
// 0: type 4 belongs to lbDisabledInfluence[3] and pnInspectionPanel[3]. Nothing reaches the scheme
// until ok() is called.
class SchemeRules : public TSchemePageFixture {
protected:
    // The captions of the switches in the "Special Options" menu that are offered.
    QStringList influenceOffered()
    {
        // The menu also holds the quality level entry, whose caption starts with "Modified"; the
        // prefix test leaves it out, so the list has only the influence switches.
        QStringList switches;
        for (const QString &caption : offered(page->DisableInfluenceSel))
            if (caption.startsWith(QStringLiteral("Disable")))
                switches << caption;
        return switches;
    }
    // Opens the menu afresh on each call, so the check mark is the current one. The result is null
    // if the menu does not open, and the action is read after the menu has closed.
    QAction *switchEntry(const QString &Caption)
    {
        QMenu *menu = open(page->DisableInfluenceSel);
        QAction *action = menu ? entry(menu, Caption) : nullptr;
        // An open popup would take the next mouse clicks for itself, so it is closed before the
        // test goes on.
        if (menu)
            menu->close();
        return action;
    }
    // These texts are compared with the menu captions as a whole, so they must follow any change
    // of wording on the page.
    const QString insta = QStringLiteral("Disable \"INSTA800\" Influence On Results");
    const QString nir = QStringLiteral("Disable \"NIR\" Influence On Results");
    const QString quality = QStringLiteral("Modified INSTA 800 Inspection - Quality Level 1-5 Input");
};

// The page must never let the last counting type lose its influence, whether by a switch or by
// unselecting the other types.
TEST_F(SchemeRules, OneTypeAlwaysKeepsItsInfluenceOnTheVerdict)
{
    page->SetObject(s2);
    clickType(1);
    // With a single type selected there is nothing that could be switched off, so no switch is
    // offered.
    EXPECT_TRUE(influenceOffered().isEmpty());
    EXPECT_EQ(caption(page->DisableInfluenceSel), QStringLiteral(" [None]"));

    clickType(4);
    EXPECT_EQ(influenceOffered(), QStringList({insta, nir}));
    // Of two types one may be switched off, which marks its label and turns the selector's caption
    // to [Modified].
    ASSERT_TRUE(choose(page->DisableInfluenceSel, insta));
    EXPECT_TRUE(switchEntry(insta)->isChecked());
    EXPECT_TRUE(page->lbDisabledInfluence[0]->isVisible());
    EXPECT_EQ(caption(page->DisableInfluenceSel), QStringLiteral(" [Modified]"));
    ASSERT_TRUE(choose(page->DisableInfluenceSel, nir));
    // The entry can be chosen, but it stays unchecked because INSTA 800 is already without
    // influence and NIR is the only type left.
    EXPECT_FALSE(switchEntry(nir)->isChecked()) << "the last free type keeps its influence";
    EXPECT_FALSE(page->lbDisabledInfluence[3]->isVisible());

    // Down to one type again, the switch is neither offered nor kept.
    clickType(4);
    EXPECT_FALSE(switchEntry(insta)->isChecked());
    EXPECT_FALSE(page->lbDisabledInfluence[0]->isVisible());
    ok();
    // The flag read from the scheme shows that the earlier choice was dropped and not merely
    // hidden.
    EXPECT_FALSE(s2->GetDisableInfluenceINSTA800());
}

TEST_F(SchemeRules, QualityLevelInputShutsOutHygieneAndNIRUntilInstaIsUnselected)
{
    page->SetObject(s2);
    clickType(1);
    clickType(2);
    clickType(4);
    // The choice raises a question first; with No the switch stays off and the selected types stay
    // as they are.
    prompts.Answers = {TModalResult::mrNo};
    ASSERT_TRUE(choose(page->DisableInfluenceSel, quality));
    EXPECT_FALSE(switchEntry(quality)->isChecked()) << "No keeps the counts";
    EXPECT_TRUE(typeChecked(2));

    prompts.Answers = {TModalResult::mrYes};
    ASSERT_TRUE(choose(page->DisableInfluenceSel, quality));
    EXPECT_TRUE(switchEntry(quality)->isChecked());
    // Yes unselects types 2 and 4 and also disables their panels, so they cannot come back while
    // the switch is on.
    EXPECT_FALSE(typeChecked(2));
    EXPECT_FALSE(typeChecked(4));
    EXPECT_FALSE(page->pnInspectionPanel[1]->isEnabled());
    EXPECT_FALSE(page->pnInspectionPanel[3]->isEnabled());
    EXPECT_TRUE(page->lbModifiedInput->isVisible());
    clickType(2);
    EXPECT_FALSE(typeChecked(2)) << "a disabled panel takes no click";

    // Unselecting type 1 removes the basis of the quality input, so the switch goes off and both
    // panels accept clicks again.
    clickType(1);
    EXPECT_FALSE(switchEntry(quality)->isChecked());
    EXPECT_TRUE(page->pnInspectionPanel[1]->isEnabled());
    EXPECT_TRUE(page->pnInspectionPanel[3]->isEnabled());
    EXPECT_FALSE(page->lbModifiedInput->isVisible());
}

TEST_F(SchemeRules, UnselectingInstaWithHygieneKeptGroupsByHygienicLevels)
{
    page->SetObject(s2);
    clickType(1);
    clickType(2);
    // The second click on type 1 unselects it, leaving type 2 alone, and the grouping follows
    // without being chosen.
    clickType(1);
    EXPECT_EQ(caption(page->GroupingSel), QStringLiteral(" Hygienic Levels"));
    EXPECT_EQ(caption(page->StratificationSel), QStringLiteral(" [No Stratification]   (Grouping Used)"));
    // Hygiene gone too, additional requirements left: all rooms in one inspection.
    clickType(3);
    // Type 3 was selected just before type 2 is dropped here, so one type stays selected at each
    // step.
    clickType(2);
    EXPECT_EQ(caption(page->GroupingSel), QStringLiteral(" Jointed (All In One Inspection)"));
}

TEST_F(SchemeRules, GeneratedNamesUseTheLocaleDateSeparator)
{
    TFormatSettings &format = FormatSettings();
    // The format settings are shared by the whole program, so the separator is remembered and put
    // back after the loop. The loop uses only EXPECT, which does not return, so that line is
    // reached even after a failure.
    const QChar separator = format.DateSeparator;
    const TDateTime day = EncodeDate(2024, 1, 31);
    struct TCase {
        // The flags are not in the order of the names: a composed name runs INSTA800, DS/2451-10,
        // NIR, Add.Req. A type standing alone may have a longer title, such as DS/INSTA800.
        bool Insta, AddReq, Hygienic, NIR;
        QChar Separator;
        const char *Name;
    };
    const TCase cases[] = {
        {true, false, false, false, QLatin1Char('/'), "DS/INSTA800  (2024/01/31)"},
        {true, true, false, false, QLatin1Char('/'), "INSTA800, Add.Req.  (2024/01/31)"},
        {true, true, true, true, QLatin1Char('/'), "INSTA800, DS/2451-10, NIR, Add.Req.  (2024/01/31)"},
        {false, false, false, true, QLatin1Char('-'), "NIR (Risc Point Accessment)  (2024-01-31)"},
        {false, true, true, false, QLatin1Char('.'), "DS/2451-10, Add.Req.  (2024.01.31)"},
    };
    for (const TCase &c : cases) {
        format.DateSeparator = c.Separator;
        const QString name = quality::TFraScheme::ComposeSchemeName(c.Insta, c.AddReq, c.Hygienic, c.NIR, day);
        EXPECT_EQ(name, QLatin1String(c.Name));
        EXPECT_TRUE(quality::TFraScheme::IsGeneratedSchemeName(name, day));
        // A name counts as generated only for its own date: the one made for 31 January is not
        // recognised for 1 February.
        EXPECT_FALSE(quality::TFraScheme::IsGeneratedSchemeName(name, day + 1));
    }
    format.DateSeparator = separator;
    // This name has one space before the bracket where the generated ones have two, so it passes
    // for a name typed by the user.
    EXPECT_FALSE(quality::TFraScheme::IsGeneratedSchemeName(QStringLiteral("DS/INSTA800 (2024/01/31)"), day));
}

TEST_F(SchemeRules, GroupingAndStratificationExcludeEachOther)
{
    page->SetObject(s2);
    clickType(1);
    ASSERT_TRUE(choose(page->StratificationSel, QStringLiteral("Hygienic Levels")));
    EXPECT_EQ(caption(page->GroupingSel), QStringLiteral(" [No Grouping]   (Stratification Used)"));
    // Picking a grouping throws out the stratification chosen before it, just as the
    // stratification blocked the grouping above.
    ASSERT_TRUE(choose(page->GroupingSel, QStringLiteral("Room Groups")));
    EXPECT_EQ(caption(page->StratificationSel), QStringLiteral(" [No Stratification]   (Grouping Used)"));
    ASSERT_TRUE(choose(page->GroupingSel, QStringLiteral("[No Grouping]   (Stratification Used)")));
    // Giving up the grouping brings quality profiles and not the hygienic levels picked earlier,
    // so the former choice is not remembered.
    EXPECT_EQ(caption(page->StratificationSel), QStringLiteral(" Quality Profiles"));

    // Total sampling turns a stratification into grouping by quality profiles and offers none.
    ASSERT_TRUE(choose(page->SampleSizeTypeSel, QStringLiteral("Total Sampling Plan")));
    EXPECT_EQ(caption(page->GroupingSel), QStringLiteral(" Quality Profiles"));
    EXPECT_EQ(caption(page->StratificationSel), QStringLiteral(" [No Stratification]   (Grouping Used)"));
    // With total sampling the menu is reduced to the entry that is already in force.
    EXPECT_EQ(offered(page->StratificationSel), QStringList({"[No Stratification]   (Grouping Used)"}));
    ok();
    EXPECT_EQ(s2->GetSampleSizeType(), TSampleSizeType::ssTotalSample);
    EXPECT_EQ(s2->GetSplittingType(), TSampleSplittingType::ssplQualityProfiles);
    EXPECT_EQ(s2->GetStratificationType(), TSampleStratificationType::sstrNone);
}

TEST_F(SchemeRules, PersonnelGroupingsShowPeriodAndPlanTypeWithDefaults)
{
    // Five plan types in use make the numbers 0 to 4 valid, so type 4 can be chosen further down.
    c1->SetPlanTypeAmountUsed(5);
    c1->SetActivePlanType(TPlanType::ptPlanType2);
    page->SetObject(s2);
    clickType(1);
    EXPECT_FALSE(page->PeriodTypeSel.Panel->isVisible());
    // This grouping brings up both extra selectors, and the plan type starts from the customer's
    // active one, here 2.
    ASSERT_TRUE(choose(page->GroupingSel, QStringLiteral("Supervisors")));
    EXPECT_TRUE(page->PeriodTypeSel.Panel->isVisible());
    EXPECT_TRUE(page->PlanTypeSel.Panel->isVisible());
    EXPECT_EQ(caption(page->PeriodTypeSel), QStringLiteral(" 'Period 1'"));
    EXPECT_EQ(caption(page->PlanTypeSel), QStringLiteral(" Plantype 2"));
    // The menu writes "Plan Type" while the selector's caption writes "Plantype", so the two texts
    // cannot be swapped in these checks.
    ASSERT_TRUE(choose(page->PlanTypeSel, QStringLiteral("Plan Type 4")));
    // Other groupings hide both and keep their values.
    ASSERT_TRUE(choose(page->GroupingSel, QStringLiteral("Inspector")));
    EXPECT_FALSE(page->PlanTypeSel.Panel->isVisible());
    ok();
    EXPECT_EQ(s2->GetPeriodType(), TPeriodType::ptPeriod1);
    // The panel was hidden when the scheme was saved, yet the chosen type 4 was stored.
    EXPECT_EQ(s2->GetPlanType(), TPlanType::ptPlanType4);

    // A plan type the customer does not use is not offered.
    c1->SetPlanTypeAmountUsed(2);
    ASSERT_TRUE(choose(page->GroupingSel, QStringLiteral("Assistants")));
    // The amount is a count and the numbering starts at 0, so two types in use give 0 and 1. The
    // stored type 4 gets no entry.
    EXPECT_EQ(offered(page->PlanTypeSel), QStringList({"Plan Type 0", "Plan Type 1"}));
}

TEST_F(SchemeRules, StatisticsRevisionSwitchesToNormalWithoutShift)
{
    page->SetObject(s2);
    clickType(1);
    EXPECT_EQ(caption(page->SwitchingRulesSel), QStringLiteral(" Normal"));
    ASSERT_TRUE(choose(page->StatisticsTypeSel, QStringLiteral("Insta 800, rev. 2011")));
    // Choosing this revision changes the switching rule as a side effect.
    EXPECT_EQ(caption(page->SwitchingRulesSel), QStringLiteral(" Normal, No Shift"));
    ASSERT_TRUE(choose(page->StatisticsTypeSel, QStringLiteral("DS/ISO 2859-1")));
    // Going back to the other statistics does not undo that side effect; the plain rule has to be
    // picked by hand, as done below.
    EXPECT_EQ(caption(page->SwitchingRulesSel), QStringLiteral(" Normal, No Shift"));
    EXPECT_EQ(offered(page->SwitchingRulesSel), QStringList({"Normal, No Shift", "Normal"}));
    ASSERT_TRUE(choose(page->SwitchingRulesSel, QStringLiteral("Normal")));
    EXPECT_EQ(caption(page->SwitchingRulesSel), QStringLiteral(" Normal"));
}

TEST_F(SchemeRules, ASchemeWithPlansKeepsItsSettings)
{
    // The scheme is prepared before the page sees it, because with plans present the page itself
    // takes no such change.
    s1->SetINSTA800Inspection(true);
    s1->SetInspectionLevel(TInspectionLevel::ilTightened);
    page->SetObject(s1);
    EXPECT_EQ(caption(page->SwitchingRulesSel), QStringLiteral(" Tightened [Not yet implemented]"));
    // One open menu entry would be enough to alter a scheme that plans already rely on, so each of
    // these selectors is tried; a failure names its panel.
    for (const quality::TFraScheme::TSelector *selector :
         {&page->StatisticsTypeSel, &page->SampleSizeTypeSel, &page->SwitchingRulesSel, &page->GroupingSel,
          &page->StratificationSel, &page->PeriodTypeSel, &page->PlanTypeSel})
        EXPECT_TRUE(offered(*selector).isEmpty()) << selector->Panel->objectName().toStdString();
    clickType(2);
    EXPECT_FALSE(typeChecked(2)) << "the type change is put back";
    EXPECT_TRUE(typeChecked(1));
    // Removing the selected type is undone as well, not only adding another one.
    clickType(1);
    EXPECT_TRUE(typeChecked(1));
}

// The dialog's stand-in: notes what the page handed it and answers as told.
class TFakePropertiesDialog : public quality::IEditablePropertiesDialog {
public:
    // Kept outside the dialog, since each dialog is handed over in a unique_ptr and the notes must
    // still be readable after it is gone.
    struct TLog {
        QStringList Loaded;
        bool OfferedLastSettings = false;
        int Runs = 0;
    };
    TFakePropertiesDialog(TLog &Log, bool Accept, QStringList Answer) : m_log(Log), m_accept(Accept), m_answer(std::move(Answer)) {}
    void LoadList(const QStringList &Lines) override { m_log.Loaded = Lines; }
    // The selection is accepted and ignored, as no test here asks for it.
    void LoadSelection(int) override {}
    void SetOfferLastSettings(bool Value) override { m_log.OfferedLastSettings = Value; }
    // Returns at once without opening a window, so the page's call does not block the test. The
    // counter tells a cancelled run from one that never took place.
    bool Execute() override
    {
        ++m_log.Runs;
        return m_accept;
    }
    // The answer is returned even when the dialog was cancelled, so a page that took it without
    // looking at Execute would be caught.
    QStringList Result() const override { return m_answer; }

private:
    TLog &m_log;
    bool m_accept;
    QStringList m_answer;
};

TEST_F(SchemeRules, CountingEditablePropertiesReadsTheTabLines)
{
    const QString q = QStringLiteral("\"");
    struct TCase {
        QStringList Lines;
        int Count;
    };
    // The first quoted text of a Tab line is the tab's name and does not count. The first case
    // gives 2 + 1 = 3, with the bracketed department included. A semicolon inside quotes does not
    // separate, so "A;B" is one name and leaves 1. Name lines and an unclosed quote add nothing.
    const TCase cases[] = {
        {{"Tab = " + q + "TAB 1" + q + ";" + q + "DepartmentA" + q + ";" + q + "[DepartmentB]" + q,
          "Tab = " + q + "Floors" + q + ";" + q + "DepartmentC" + q},
         3},
        {{"Name = " + q + "Ward; rounds" + q, "Tab = " + q + "A;B" + q + ";" + q + "Floor" + q}, 1},
        {{}, 0},
        {{"Name = Doors"}, 0},
        {{"Tab = " + q + "Open"}, 0},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(quality::TFraScheme::CountEditableProperties(c.Lines), c.Count) << c.Lines.join('|').toStdString();
}

TEST_F(SchemeRules, RoomPropertiesComeFromTheDialogAndCanBeSwitchedOff)
{
    const QStringList answer{QStringLiteral("Tab = \"TAB 1\";\"DepartmentA\";\"[Floor]\"")};
    TFakePropertiesDialog::TLog log;
    // The maker captures this by reference and reads it for each new dialog, so setting it to true
    // later turns the next run into an accepted one.
    bool accept = false;
    quality::SetEditablePropertiesDialogMaker([&](QWidget *) {
        return std::make_unique<TFakePropertiesDialog>(log, accept, answer);
    });
    s2->SetINSTA800Inspection(true);
    // The scheme starts without stored properties, so the caption checked below does not depend on
    // the fixture's data.
    s2->SetEditableProps(QString());
    page->SetObject(s2);
    EXPECT_EQ(caption(page->PropertyEditabilitySel), QStringLiteral(" [No Editability]"));

    ASSERT_TRUE(choose(page->PropertyEditabilitySel, QStringLiteral("[Assign/Edit Properties...]")));
    EXPECT_EQ(log.Runs, 1);
    EXPECT_TRUE(log.OfferedLastSettings);
    EXPECT_EQ(caption(page->PropertyEditabilitySel), QStringLiteral(" [No Editability]")) << "Cancel changes nothing";
    // A cancelled dialog must not count as an edit, so no buttons appear.
    EXPECT_FALSE(page->ButtonsVisible());

    accept = true;
    ASSERT_TRUE(choose(page->PropertyEditabilitySel, QStringLiteral("[Assign/Edit Properties...]")));
    EXPECT_EQ(caption(page->PropertyEditabilitySel), QStringLiteral(" [Assigned Properties]"));
    QMenu *menu = open(page->PropertyEditabilitySel);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(entry(menu, QStringLiteral("[Assign/Edit Properties...]"))->isChecked());
    menu->close();
    ok();
    // The scheme keeps the lines as one text in which CR LF also follows the last line.
    EXPECT_EQ(s2->GetEditableProps(), answer.first() + QStringLiteral("\r\n"));

    // Editing again starts from the stored lines.
    ASSERT_TRUE(choose(page->PropertyEditabilitySel, QStringLiteral("[Assign/Edit Properties...]")));
    // The stored text is split into lines again, and its closing line break does not turn into an
    // extra empty line.
    EXPECT_EQ(log.Loaded, answer);

    // Switching the properties off asks first, and Cancel leaves the assigned ones in place.
    prompts.Answers = {TModalResult::mrCancel};
    ASSERT_TRUE(choose(page->PropertyEditabilitySel, QStringLiteral("[No Editability]")));
    EXPECT_EQ(caption(page->PropertyEditabilitySel), QStringLiteral(" [Assigned Properties]"));
    prompts.Answers = {TModalResult::mrOk};
    ASSERT_TRUE(choose(page->PropertyEditabilitySel, QStringLiteral("[No Editability]")));
    EXPECT_EQ(prompts.Shown.last().Text,
              QStringLiteral("Are you sure that you want to disable previous(ly) set property editabilites?"));
    EXPECT_EQ(caption(page->PropertyEditabilitySel), QStringLiteral(" [No Editability]"));
    ok();
    // The change of the caption alone would not prove this; only after ok() is the text in the
    // scheme gone.
    EXPECT_TRUE(s2->GetEditableProps().isEmpty());
}

} // namespace
} // namespace kv::test
