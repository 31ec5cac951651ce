#pragma once
// The page of the quality-control window on which one sampling scheme is shown and edited: its
// identifier, name and period, the inspection types with their result influence, the sampling
// settings chosen from popup menus, the room properties editable on the hand-held device and the
// device options. OK fills in a missing identifier and a generated name, writes the page's choices
// as the defaults of the next new scheme (SchemeDefaults.h) and stores the scheme.
//
// The code is split by concern: FrameScheme.cpp (controls, loading, storing, OK, period, days),
// FrameSchemeTypes.cpp (inspection types, their rules, influence switches, generated names) and
// FrameSchemeSelectors.cpp (the setting menus and the room-property selector).
//
// Ownership: the page owns its controls, menus, actions and the editable-properties list; the
// scheme and its customer belong to the domain model. The room-properties dialog is made through
// EditablePropertiesDialog.h for one use and freed by the page.

#include "quality/windows/FrameBase.h"

#include "domain/vocabulary/DomainEnums.h"
#include "domain/vocabulary/InspectionEnums.h"
#include "platform/rtl/DateUtils.h"

#include <QPixmap>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class QAction;
class QCheckBox;
class QDateTimeEdit;
class QFrame;
class QLabel;
class QMenu;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace kv {
class TCustomer;
class TSamplingScheme;
} // namespace kv

namespace kv::quality {

class TFraScheme : public TFraBase {
    Q_OBJECT
    Q_PROPERTY(QString DaysStr READ GetDaysStr WRITE SetDaysStr)
public:
    explicit TFraScheme(QWidget *Parent = nullptr);
    ~TFraScheme() override;

    // The clock of the page (now, for new identifiers, names and empty periods); empty: local time.
    static void SetClock(std::function<TDateTime()> Clock);
    // One reading of that clock.
    static TDateTime CurrentTime();

    // --- Page base slots --------------------------------------------------------------------------
    const TClassInfo &EditedClass() const override;
    void SetReadOnly(bool Value) override;
    void Save(bool Multi) override;
    void Load() override;
    void InitNewObject() override;
    void SetButtonsVisible(bool Value) override;
    void btnOkClick() override;

    // --- What the window calls --------------------------------------------------------------------
    // Remembers the customer (not owned) and renews the period-type captions.
    void SetCustomer(TCustomer *Customer);
    TCustomer *GetCustomer() const { return m_customer; }
    // Renews the population information from the scheme's room pool.
    void UpdatePopulationInfo();
    void ShowPopulationInfo(bool Value);
    // The scheme shown, nullptr without one.
    TSamplingScheme *Scheme() const;
    bool HasSamplingPlans() const;
    // The scheme's settings without identifier, name and period.
    void LoadSettings();
    // Writes the page's choices as the defaults of the next new scheme; failures are ignored.
    void SaveDefaults();
    // The abbreviations of the excluded days, ", "-joined in week order; the write side excludes
    // exactly the days named.
    QString GetDaysStr() const;
    void SetDaysStr(const QString &Value);
    // The week-day bit set of the excluded days (Monday 2 … Sunday 128).
    std::uint8_t ExcludedDays() const;

    // --- Inspection types (FrameSchemeTypes.cpp) --------------------------------------------------
    // Panel numbers: 1 INSTA 800, 2 hygienic (DS 2451), 3 additional requirements, 4 NIR.
    void SetInspectionTypeSelected(bool Value, int No);
    void SetInspectionTypeEnabled(bool Value, int No);
    bool InspectionTypeSelected(int No) const;
    bool AnyInspectionTypeSelected() const;
    bool SeveralInspectionTypesSelected() const;
    void ApplyInspectionTypeRules();
    void UpdateInfluenceActions();
    // Whether one more selected type may lose its influence on the verdict.
    bool CanDisableInfluence() const;
    void UpdateInfluenceLabels();
    // The name the page gives a scheme of these types made on Date ("yyyy/mm/dd" with the locale's
    // date separator).
    static QString ComposeSchemeName(bool Insta800, bool AddReq, bool Hygienic, bool NIR, TDateTime Date);
    // Whether Name is one the page or the window generates for Date.
    static bool IsGeneratedSchemeName(const QString &Name, TDateTime Date);

    // --- Setting selectors (FrameSchemeSelectors.cpp) ---------------------------------------------
    void SetStatisticsType(TSampleStatisticsType Value);
    void SetSampleSizeType(TSampleSizeType Value);
    void SetSwitchingNotUsed(bool Value);
    void SetInspectionLevel(TInspectionLevel Value);
    void SetGrouping(TSampleSplittingType Value);
    void SetStratification(TSampleStratificationType Value);
    void SetPeriodType(TPeriodType Value);
    void SetPlanType(TPlanType Value);
    void ShowPeriodAndPlanType(bool Value);
    void UpdatePeriodTypeCaptions();
    void RefreshCaptions();
    TSampleStatisticsType StatisticsType() const { return m_statisticsType; }
    TSampleSizeType SampleSizeType() const { return m_sampleSizeType; }
    bool SwitchingNotUsed() const { return m_switchingNotUsed; }
    TInspectionLevel InspectionLevel() const { return m_inspectionLevel; }
    TSampleSplittingType Grouping() const { return m_grouping; }
    TSampleStratificationType Stratification() const { return m_stratification; }
    TPeriodType PeriodType() const { return m_periodType; }
    TPlanType PlanType() const { return m_planType; }
    const QStringList &EditableProperties() const { return m_editableProps; }

    // Room-property selector: the menu of "[No Editability]" (tag -1) and "[Assign/Edit
    // Properties...]" (tag 0), opened at Pos.
    void BuildEditabilityMenu(const QPoint &Pos);
    // Tag -1 clears the list after a warning, 0 edits it, a positive tag edits the stored selection.
    void PropertyEditabilityClick(int Tag);
    // Opens the editable-properties dialog on List (or on the stored selection No > 0); OK takes
    // its result into the page's list.
    void EditProperties(const QStringList &List, int Selection = 0);
    // The number of properties named in the lines of an editable-properties text.
    static int CountEditableProperties(const QStringList &List);

    // --- Controls -------------------------------------------------------------------------------
    QLineEdit *edtID = nullptr, *edtName = nullptr;
    QLabel *pnBowlHeader = nullptr, *stBowlInfo = nullptr, *AnimateLoading = nullptr;
    std::array<QFrame *, 4> pnInspectionPanel{};
    std::array<QCheckBox *, 4> cbInspectionType{};
    std::array<QLabel *, 4> lbInspectionHeader{}, lbInspectionSubtext{}, lbDisabledInfluence{};
    QLabel *lbModifiedInput = nullptr;
    QRadioButton *rbTypeNormalInsta = nullptr, *rbTypeModifiedInsta = nullptr;
    QCheckBox *cbShowResultOnTulmDevice = nullptr, *cbQuitInspectionOnRejection = nullptr,
              *cbPhotoFunctionEnabled = nullptr, *cbAdminInspectionsManually = nullptr;
    QDateTimeEdit *dtpStartDate = nullptr, *dtpStopDate = nullptr;
    QLineEdit *edtStartDate = nullptr, *edtStopDate = nullptr, *edtInspectCount = nullptr;
    QSpinBox *udCount = nullptr;
    QLabel *lbDuration = nullptr, *lbInspectionDays = nullptr;
    std::array<QLabel *, 7> imDay{};

    // One selector: its header, caption panel, "..." button and menu.
    struct TSelector {
        QLabel *Header = nullptr;
        QLabel *Panel = nullptr;
        QToolButton *Button = nullptr;
        QMenu *Menu = nullptr;
    };
    TSelector StatisticsTypeSel, SampleSizeTypeSel, SwitchingRulesSel, GroupingSel, StratificationSel,
        PeriodTypeSel, PlanTypeSel, DisableInfluenceSel, PropertyEditabilitySel;

    QAction *acDisableInfluence_Insta800 = nullptr, *acDisableInfluence_Hygiene = nullptr,
            *acDisableInfluence_AddReq = nullptr, *acDisableInfluence_NIR = nullptr, *acQuality1To5 = nullptr;
    QAction *acNoPeriodType = nullptr;
    // The action of a named menu entry ("acSingleSP", "acGroupingJOINT" …); nullptr when unknown.
    QAction *Action(const QString &Name) const;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // FrameScheme.cpp
    void buildControls();
    void buildPeriod(int Top);
    void setDayState(int Day, bool Excluded);
    void imDayClick(int Day);
    void startDateChange();
    void applyPeriodLook();
    void refuse(QWidget *At, const QString &Title, const QString &Text);
    // FrameSchemeTypes.cpp
    void buildInspectionTypes(int Top);
    void applyPanelLook(int No);
    void inspectionTypeClick(int No);
    void inspectionTypeChanged();
    void renewGeneratedName();
    void influenceExecute(QAction *Switch);
    void quality1To5Execute();
    void undoSettings();
    QAction *influenceSwitch(int No) const;
    // FrameSchemeSelectors.cpp
    void buildSelectors(int Top);
    TSelector makeSelector(const QString &Name, const QString &Header, int Top);
    QAction *addEntry(QMenu *Menu, const char *Name, const QString &Caption, std::function<void()> Execute,
                      std::function<void(QAction *)> Update);
    void openSelector(const TSelector &Selector, const QPoint &Pos);
    void groupingWithPeriod(TSampleSplittingType Value);
    void noGrouping();
    void noStratification();
    void updatePlanTypeCaption();
    void updatePeriodCaption();
    QString entryCaption(const char *Name) const;

    TSampleStatisticsType m_statisticsType = TSampleStatisticsType::ssDSISO2859_1;
    TSampleSizeType m_sampleSizeType = TSampleSizeType::ssSingleSample;
    bool m_switchingNotUsed = false;
    TInspectionLevel m_inspectionLevel = TInspectionLevel::ilNormal;
    TSampleSplittingType m_grouping = TSampleSplittingType::ssplNone;
    TSampleStratificationType m_stratification = TSampleStratificationType::sstrQualityProfiles;
    TPeriodType m_periodType = TPeriodType::ptNone;
    TPlanType m_planType = TPlanType::ptNoPlanType;
    QStringList m_editableProps;
    TCustomer *m_customer = nullptr;
    bool m_loading = false;
    bool m_rulesRunning = false;
    bool m_inspectionTypesChanged = false;
    // The value entries of the grouping and stratification menus (ordinals), in menu order.
    std::vector<std::pair<QAction *, int>> m_groupingEntries, m_stratificationEntries;
    std::array<QPixmap, 2> m_ilChecked; // 0 grey ball: excluded day, 1 green ball: inspection day
};

} // namespace kv::quality
