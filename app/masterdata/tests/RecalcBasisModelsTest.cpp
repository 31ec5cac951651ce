// The "Recalculate" window over the basis models of a customer's basis set on SQLite: every scope
// rewrites the models' sums, Stop leaves the rest as stored, the programme-code option corrects
// too high codes only when checked, and the progress tells which model is being calculated.

#include "app/masterdata/CalcBasisModel.h"
#include "app/masterdata/CaptionPanel.h"
#include "app/masterdata/FrmRecalcBasisModels.h"
#include "app/masterdata/tests/BasisModelFixture.h"
#include "app/shell/bases/FrameStdList.h"
#include "domain/timestandards/ProgramInfos.h"
#include "platform/ui/Ports.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTreeWidget>

namespace kv::test {
namespace {

// Runs the recalculation window over a tree with one row for each basis model and compares the
// stored sums before and after. StartClick() returns only when the run is over, so a test can act
// during it only from the progress bar's signal. The rows carry bare model addresses, so
// fillRows() is called again after a new log-on and before rows are selected. Scope and selection
// are set before the start.
class RecalcBasisModels : public BasisModelTest {
protected:
    void SetUp() override
    {
        // The base comes first because fillRows() needs the basis set it provides.
        BasisModelTest::SetUp();
        SetPromptPort(&prompt);
        fillRows();
    }
    void TearDown() override
    {
        SetPromptPort(nullptr);
        BasisModelTest::TearDown();
    }
    void fillRows()
    {
        view.clear();
        // Lets select() mark several rows; in single selection each setSelected() would clear the
        // one before.
        view.setSelectionMode(QAbstractItemView::MultiSelection);
        for (int i = 0; i < basisSet->GetBasisModelList()->GetCount(); ++i) {
            auto *item = new QTreeWidgetItem(&view, {model(i)->GetUserID()});
            // The address is stored as a plain quintptr, so a reader of this role must ask for
            // that type and cast it back.
            item->setData(0, TFrameStdList::ObjectRole, QVariant::fromValue(quintptr(model(i))));
        }
    }
    void select(const std::vector<int> &Rows)
    {
        for (int r : Rows)
            view.topLevelItem(r)->setSelected(true);
    }
    // Logs on again first, then reads the models by index, so the result has the order of the rows
    // in the view.
    std::vector<double> storedTimes()
    {
        logOn();
        std::vector<double> times;
        for (int i = 0; i < basisSet->GetBasisModelList()->GetCount(); ++i)
            times.push_back(storedTime(model(i)));
        return times;
    }
    QStringList log(const TFrRecalcBasisModels &Window) const
    {
        return Window.meLog->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    TScriptedPrompt prompt;
    QTreeWidget view;
};

TEST_F(RecalcBasisModels, EveryScopeRewritesItsModelsAndStopLeavesTheRestAsStored)
{
    struct TCase {
        const char *Scope;
        std::vector<int> Selected;
        bool StopAfterFirst;
        std::vector<bool> Rewritten;
    };
    // Rewritten goes by model index: selecting rows 0 and 2 must leave model 1 alone, and a stop
    // during the first model must leave 1 and 2 alone.
    const TCase cases[] = {{"rbSelectedBasisModels", {0, 2}, false, {true, false, true}},
                           {"rbAllBasisModels", {}, false, {true, true, true}},
                           {"rbAllBasisSets", {}, false, {true, true, true}},
                           {"rbAllBasisSets", {}, true, {true, false, false}}};
    for (const TCase &c : cases) {
        SCOPED_TRACE(std::string(c.Scope) + (c.StopAfterFirst ? " stopped" : ""));
        // One more desk in every model: a rewritten model's sums differ from the stored ones.
        for (int i = 0; i < 3; ++i) {
            auto *desk = static_cast<TBaseRelation *>(model(i)->ObjectRelationList(TObjectType::otInventory)->GetItem(0));
            desk->SetAmount(desk->GetAmount() + 1);
        }
        // The higher amounts are written before the old sums are read, so only the run can make
        // the two readings differ.
        db.List->Update(nullptr);
        const std::vector<double> before = storedTimes();
        fillRows();
        select(c.Selected);
        TFrRecalcBasisModels window(nullptr, &view, basisSet);
        window.show();
        window.ScopeClick(window.findChild<QRadioButton *>(QLatin1String(c.Scope)));
        int stepped = 0;
        if (c.StopAfterFirst)
            // Stop is pressed while the first model is calculated.
            QObject::connect(window.pbProgress, &QProgressBar::valueChanged, &window, [&] {
                // Only the first step presses Stop. The model in progress is still finished and
                // stored, which is why the first entry of that case is true.
                if (++stepped == 1)
                    window.StopClick();
            });
        window.StartClick();
        EXPECT_TRUE(window.GetRecalculated());
        EXPECT_EQ(log(window).last(), QStringLiteral("Basismodels recalculated."));
        // Start is available again only after a stop; a complete run leaves it disabled.
        EXPECT_EQ(window.btStart->isEnabled(), c.StopAfterFirst);
        const std::vector<double> after = storedTimes();
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(after[i] != before[i], c.Rewritten[i]) << "model " << i;
    }
}

TEST_F(RecalcBasisModels, NoSelectionGivesAnEmptyRunAndTheProgressNamesTheModel)
{
    TFrRecalcBasisModels empty(nullptr, &view, basisSet);
    empty.show();
    // The default scope is the selected models, so without a selection there is nothing to count,
    // yet the run still logs its start and end.
    EXPECT_EQ(empty.pbProgress->maximum(), 0);
    empty.StartClick();
    EXPECT_EQ(log(empty), (QStringList{QStringLiteral("Starting basismodel recalc."), QStringLiteral("Basismodels recalculated.")}));

    model(0)->SetUserID(QStringLiteral("101"));
    model(0)->SetText(QStringLiteral("Office"));
    // Selected before the window is built, because the maximum is already expected to be 1 before
    // the start.
    select({0});
    TFrRecalcBasisModels window(nullptr, &view, basisSet);
    window.show();
    EXPECT_EQ(window.pbProgress->maximum(), 1);
    QStringList shown;
    // Reads the panel at the moment the bar moves, so the model's name must be there by then; one
    // model gives exactly one entry.
    QObject::connect(window.pbProgress, &QProgressBar::valueChanged, &window,
                     [&] { shown << window.pnProgress->text(); });
    window.StartClick();
    EXPECT_EQ(shown, QStringList{QStringLiteral("Recalculating: TBasisModel sums 101 Office")});
    EXPECT_EQ(window.pbProgress->value(), 1);
}

TEST_F(RecalcBasisModels, TheOptionCorrectsTooHighDaysCodesInEveryScopeAndOnlyWithIt)
{
    for (const char *scope : {"rbSelectedBasisModels", "rbAllBasisModels", "rbAllBasisSets"})
        for (bool validate : {false, true}) {
            SCOPED_TRACE(std::string(scope) + (validate ? " validated" : ""));
            // 9 days is more than period 1 allows; with the option the run brings it down to 5,
            // without it the 9 stays.
            model(1)->GetProgramInfo()->SetValues(TPeriodType::ptPeriod1, 9, -1, -1);
            model(1)->GetProgramInfo()->Update();
            db.List->Update(nullptr);
            fillRows();
            // Selects the changed model for the first scope; the two wider scopes reach it anyway.
            select({1});
            TFrRecalcBasisModels window(nullptr, &view, basisSet);
            window.show();
            window.ScopeClick(window.findChild<QRadioButton *>(QLatin1String(scope)));
            window.cbValidateProgramCodes->setChecked(validate);
            // The answer is laid ready in both cases, but the question may come only with the
            // option. Shown is cleared because the prompt lives through all six runs.
            prompt.Answers = {TModalResult::mrYes};
            prompt.Shown.clear();
            window.StartClick();
            EXPECT_EQ(prompt.Shown.size(), validate ? 1 : 0);
            logOn();
            std::int8_t days = 0, floor = 0, inventory = 0;
            model(1)->GetProgramInfo()->GetValues(TPeriodType::ptPeriod1, days, floor, inventory);
            EXPECT_EQ(days, validate ? 5 : 9);
            // The sums are calculated whether or not the code was corrected.
            EXPECT_GT(storedTime(model(1)), 0);
        }
}

TEST_F(RecalcBasisModels, NoToTheQuestionRunsNothing)
{
    select({0});
    TFrRecalcBasisModels window(nullptr, &view, basisSet);
    window.show();
    window.cbValidateProgramCodes->setChecked(true);
    prompt.Answers = {TModalResult::mrNo};
    window.StartClick();
    EXPECT_FALSE(window.GetRecalculated());
    // The fixture's models have no stored sum before a run, so 0 shows that nothing was calculated
    // after the No.
    EXPECT_EQ(storedTimes()[0], 0);
}

} // namespace
} // namespace kv::test
