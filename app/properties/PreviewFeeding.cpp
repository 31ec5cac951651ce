// What the pages show goes into the window's preview calculation, so that an edit's effect on
// time and cost is seen before it is stored. Every input is taken on every feeding (only the
// measures wait for their edited flags); where the pages show the marker of differing levels the
// current level's stored value goes in instead of the marker.
#include "app/properties/PropertyPages.h"

#include "app/calc/UCalcRoom.h"
#include "app/components/values/GridBox.h"
#include "app/components/values/NumEdit.h"
#include "app/properties/AreaPage.h"
#include "app/properties/BasisModelPage.h"
#include "app/properties/DepartmentPage.h"
#include "app/properties/FactorPage.h"
#include "app/properties/MultiSelection.h"
#include "app/properties/ServiceLevelPage.h"
#include "app/properties/WindowCleaningPage.h"
#include "app/shell/mainwindow/MainForm.h"
#include "domain/levels/Departments.h"
#include "domain/levels/FloorRelations.h"
#include "domain/levels/Levels.h"
#include "domain/timestandards/BasisModels.h"
#include "domain/timestandards/Objects.h"

#include <QAbstractButton>

#include <algorithm>

namespace kv {

namespace {

using components::TCustomGridBox;

// The box's object for the preview: Stored while the box shows the differs marker, else the
// selected item (none when nothing is selected).
TBaseObject *boxObject(const TCustomGridBox *Box, TBaseObject *Stored)
{
    if (!Box)
        return Stored;
    if (Box->text() == kDifferingText)
        return Stored;
    return dynamic_cast<TBaseObject *>(Box->GetSelectedObject());
}

TBaseObject *storedFloor(TLevel *Level)
{
    TFloorRelation *relation = Level ? Level->GetFloorRelation() : nullptr;
    return relation ? dynamic_cast<TBaseObject *>(relation->GetObject()) : nullptr;
}

// The switches of the "Other" page and the preview input each one sets.
struct TSwitchInput {
    const char *Box;
    void (calc::TCalcModel::*Set)(bool);
};
constexpr TSwitchInput kSwitchInputs[] = {
    {"cboxInclDailyFreqInPeriod1", &calc::TCalcModel::SetInclDailyFreqsP1},
    {"cboxInclDailyFreqInPeriod2", &calc::TCalcModel::SetInclDailyFreqsP2},
    {"cboxInclDailyFreqInPeriod3", &calc::TCalcModel::SetInclDailyFreqsP3},
    {"cbIncludePeriodic1Work", &calc::TCalcModel::SetIncludePeriodic1Calculation},
    {"cbIncludePeriodic2Work", &calc::TCalcModel::SetIncludePeriodic2Calculation},
    {"cbIncludeSpringCleaningWork", &calc::TCalcModel::SetIncludeSpringCleaningCalculation},
    {"cbCalcObjectBasedTime", &calc::TCalcModel::SetCalcObjectBasedTime},
    {"cbCalcAreaBasedTime", &calc::TCalcModel::SetCalcAreaBasedTime},
    {"cbCalcSimpleBasedTime", &calc::TCalcModel::SetCalcSimpleBasedTime},
    {"cbCalcTrimBasedTime", &calc::TCalcModel::SetCalcTrimBasedTime},
    {"cbCalcObjectBasedCosts", &calc::TCalcModel::SetCalcObjectAndMethodBasedCosts},
    {"cbCalcCustomerBasedCosts", &calc::TCalcModel::SetCalcCustomerBasedCosts},
    {"cbCalcWorkplanBasedCosts", &calc::TCalcModel::SetCalcWorkPlanBasedCosts},
    {"cbCalcDepartmentBasedCosts", &calc::TCalcModel::SetCalcDepartmentBasedCosts},
};

constexpr void (calc::TCalcModel::*kDepartmentInputs[])(TDepartment *) = {
    &calc::TCalcModel::SetDepartmentA, &calc::TCalcModel::SetDepartmentB, &calc::TCalcModel::SetDepartmentC,
    &calc::TCalcModel::SetDepartmentD, &calc::TCalcModel::SetDepartmentE, &calc::TCalcModel::SetDepartmentF,
    &calc::TCalcModel::SetDepartmentG, &calc::TCalcModel::SetDepartmentH, &calc::TCalcModel::SetDepartmentI,
    &calc::TCalcModel::SetDepartmentJ};
static_assert(std::size(kDepartmentInputs) == TDepartmentPage::Count);

} // namespace

TPropertyPages::TFeedControls &TPropertyPages::feedControls()
{
    // A control gone (a page rebuilt) is looked up again.
    const auto complete = [](const TFeedControls &C) {
        const auto all = [](const auto &List) { return std::all_of(List.begin(), List.end(), [](const auto &P) { return !P.isNull(); }); };
        return C.Model && C.Floor && all(C.Used) && all(C.Standard) && all(C.Switches);
    };
    if (m_feed && complete(*m_feed))
        return *m_feed;
    TFeedControls c;
    c.Model = m_form.findChild<TCustomGridBox *>(QStringLiteral("cbBasisModel"));
    c.Floor = m_form.findChild<TCustomGridBox *>(QStringLiteral("cbFloor"));
    for (int p = 1; p <= 3; ++p)
        for (int r = 1; r <= 8; ++r) {
            const std::size_t i = std::size_t((p - 1) * 8 + r - 1);
            c.Used[i] = m_form.findChild<QAbstractButton *>(QStringLiteral("cbUsedTrimRoundP%1R%2").arg(p).arg(r));
            c.Standard[i] = m_form.findChild<QAbstractButton *>(QStringLiteral("cbDoStdOnTrimRoundP%1R%2").arg(p).arg(r));
        }
    for (const TSwitchInput &input : kSwitchInputs)
        c.Switches.emplace_back(m_form.findChild<QAbstractButton *>(QString::fromLatin1(input.Box)));
    m_feed = std::move(c);
    return *m_feed;
}

void TPropertyPages::FeedPreviewLevelInputs(calc::TCalcRoom &Preview)
{
    TLevel *current = m_form.GetCurrentLevel();
    if (m_areas->AreaEdited)
        Preview.SetAreaNetto(m_areas->neAreaNetto->GetValueM2());
    if (m_areas->CircumferenceEdited)
        Preview.SetCircumference(m_areas->neCircumference->GetValueMeter());
    if (m_areas->HeightEdited)
        Preview.SetHeight(m_areas->neHeight->GetValueMeter());
    Preview.SetFurnishLevel(std::int8_t(m_areas->FurnishLevelForPreview(current)));

    TFeedControls &controls = feedControls();
    TBaseObject *model = boxObject(dynamic_cast<TCustomGridBox *>(controls.Model.data()), current ? current->GetBasisModel() : nullptr);
    Preview.LoadBasisModel(dynamic_cast<TBasisModel *>(model));
    // The model knows the level's floor first, so that only another floor replaces its rows.
    TBaseObject *stored = m_form.IsAddingLevel() ? nullptr : storedFloor(current);
    Preview.StoreFloor(dynamic_cast<TFloorObject *>(stored));
    Preview.SetFloor(dynamic_cast<TFloorObject *>(boxObject(dynamic_cast<TCustomGridBox *>(controls.Floor.data()), stored)));
    m_basisModel->FeedFloorMethods(Preview, current);
}

void TPropertyPages::FeedPreviewSwitches(calc::TCalcRoom &Preview)
{
    TLevel *current = m_form.GetCurrentLevel();
    TFeedControls &controls = feedControls();
    // A used round counts only while its box is enabled: the customer's rounds decide that.
    TPeriodTypes periods = Preview.GetCalcPeriodTypes();
    constexpr TPeriodType kPeriods[] = {TPeriodType::ptPeriod1, TPeriodType::ptPeriod2, TPeriodType::ptPeriod3};
    for (int p = 1; p <= 3; ++p)
        for (int r = 1; r <= 8; ++r) {
            const TPeriodType type = TrimRoundToPeriodType(EnumValue<TTrimRoundType>(r), kPeriods[p - 1]);
            const std::size_t i = std::size_t((p - 1) * 8 + r - 1);
            const QAbstractButton *used = controls.Used[i];
            if (used && used->isEnabled() && used->isChecked())
                periods.Include(type);
            else
                periods.Exclude(type);
            if (const QAbstractButton *standard = controls.Standard[i])
                Preview.SetDoStdTrim(p, r, standard->isChecked());
        }
    Preview.SetCalcPeriodTypes(periods);
    for (std::size_t i = 0; i < std::size(kSwitchInputs); ++i)
        if (const QAbstractButton *box = controls.Switches[i])
            (Preview.*kSwitchInputs[i].Set)(box->isChecked());
    m_windowCleaning->FeedPreview(Preview);
    m_serviceLevel->FeedPreview(Preview, current);
    m_basisModel->FeedParameters(Preview, current);
    for (int i = 0; i < TDepartmentPage::Count; ++i)
        (Preview.*kDepartmentInputs[i])(m_departments->DepartmentForPreview(i, current));
}

std::optional<double> TPropertyPages::FactorEdit(TObjectType Type) { return m_factors->FactorEdit(Type, m_form.GetCurrentLevel()); }

} // namespace kv
