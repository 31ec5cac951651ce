#pragma once
// "Customer Options": the modal dialog over one customer's settings, or over the default
// customer's, the template of every new customer. An option tree beside the pages; the values,
// their load and store and the change bookkeeping live in TCustomerOptionsModel, this window
// binds its controls to them.
//
// Use: create, SetCustomer (or ShowDefaultCustomer), exec. Accepted only after a permitted save;
// the customer is not owned. The page shown last and the cost period live on at class level.

#include "app/properties/customeroptions/CustomerOptionsModel.h"
#include "app/shell/OptionTree.h"

#include <QHash>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QTimer;
class QToolButton;
class QTreeWidget;

namespace kv {

class TCalendarProfile;
class TPeriodProfile;
class TXLGrid;
class TXLSheet;
namespace components {
class TGridBox;
class TZVRNumEdit;
} // namespace components

// The calendar and period-definition windows of the master-data editors, modal on Owner with
// Current selected. The program registers them; every new form takes the registered ones.
class ICustomerOptionsWindows {
public:
    virtual ~ICustomerOptionsWindows() = default;
    virtual void ShowCalendars(QWidget *Owner, TCalendarProfile *Current) = 0;
    virtual void ShowPeriods(QWidget *Owner, TPeriodProfile *Current) = 0;
    // Windows is not owned and must outlive the forms; nullptr: the "..." buttons open nothing.
    static void Register(ICustomerOptionsWindows *Windows);
    static ICustomerOptionsWindows *Registered();
};

class TCustomerOptionsNewForm : public TOptionTreeDialog {
    Q_OBJECT
public:
    explicit TCustomerOptionsNewForm(QWidget *Owner = nullptr);
    ~TCustomerOptionsNewForm() override;

    // The customer to edit; nullptr leaves the form without one (Save and "Default" disabled).
    void SetCustomer(TCustomer *Customer);
    void ShowDefaultCustomer();
    // The page (tree node 0-12) the next form opens on.
    static void SetStartPage(int Index) { customeroptions::TCustomerOptionsModel::SetStartPage(Index); }
    // Fills the controls of one page (0-12) or of all (-1) from Source.
    void LoadOptions(TCustomer *Source, int Page);
    // The controls into the model, then the model into the customer.
    void StoreOptions();

    customeroptions::TCustomerOptionsModel &Model() { return m_model; }
    // The windows behind the "..." buttons of the connections.
    ICustomerOptionsWindows *Windows = ICustomerOptionsWindows::Registered();
    // The colour dialog (start colour) giving the chosen colour, invalid when cancelled.
    std::function<QColor(QWidget *, const QColor &)> ChooseColor;
    // The folder browser (caption, start folder) giving the chosen folder, empty when cancelled.
    std::function<QString(QWidget *, const QString &, const QString &)> BrowseFolder;

    // The "Default" menu's items: 0 this page, 1 all pages, 2 other customers.
    void DefaultMenuItem(int Item);
    // "Save": the write right is asked first; without it the balloon and nothing written.
    void SaveClick();
    // The "..." beside a folder link (0 documents, 1 images), and the opening of the link.
    void ChooseFolder(int Link);
    void OpenFolderLink(int Link);
    // The costs page: a period button (1-6), the production popup (0-2).
    void CostPeriodClick(int Period);
    void ProductionPresetClick(int Preset);
    // Paints the whole cost grid from the model.
    void PaintCostGrid();
    // Calculation - Other: leaving a rounds edit (0-2) and "Trim rounds".
    void RoundsLeft(int Round);
    void TrimRoundsClick();
    // Trim: one round used or not (label and name colours, the no-trim button); a click on a
    // round's number (index (period - 1) * 8 + round - 1); "All"/"None" of a period (1-3); "Don't
    // use any trim calculation on customer".
    void SetTrimRoundUsed(bool Used, TPeriodType PeriodType);
    void TrimRoundClick(int Index);
    void TrimPeriodClick(int Period, bool Used);
    void NoTrimClick();
    // Trim graphics: a colour panel (0 basic text, 1 basic background, 2 trim text, 3 trim
    // background) through the colour dialog.
    void ColorClick(int Panel);
    // "Get default texts".
    void GetUserFreqDefClick();
    // A use-own box of the header page (row 0-20) clicked.
    void HeaderUseOwnClick(int Row);

    // One step of the "DEFAULT SETTINGS" blink.
    void BlinkTick();
    void ApplicationHint(const QString &Hint) override;

    // Controls.
    QTreeWidget *treeviewOptions = m_tree;
    QStackedWidget *PageControl = m_pages;
    QPlainTextEdit *memoDescription;
    QLabel *lblDefaultSettings;
    QPushButton *bitbtnDefault, *bitbtnOK, *bitbtnCancel;
    QMenu *pmnuDefault;
    QTimer *BlinkTimer;
    // General options
    QComboBox *cbConsultant, *cbCurrentStatus, *cbLevel05User, *cbLevel06User, *cbDefRoomTexts;
    QLineEdit *edFolderLink, *edImageFolderLink;
    QToolButton *sbFolderLink, *sbImageFolderLink, *Image1, *Image2;
    QCheckBox *chkboxUseAltLevelNames, *cbUseUserNoAsPrimary;
    QComboBox *cbWeekPlanningDisplayMode, *cbWeekPlanningThoroughTxt, *cbWeekPlanningSelectedPeriod, *cbDisplayedGroupSorting;
    // Connections
    components::TGridBox *cbBasisSetID;
    QLineEdit *BasisSet_Name, *CalendarInformation, *PeriodName;
    QSpinBox *seCalendarID, *seCalendarYear, *sePeriodID;
    QToolButton *sbCalendar, *sbPeriod;
    QLabel *neWeeks, *neMonths, *neHolidays, *lblHolidays, *pnHolidays;
    std::array<QLabel *, 3> pnPeriod{}, nePeriodDaysPerYear{};
    // Work speeds, supplements and production
    std::array<QLineEdit *, customeroptions::WorkTypeCount> neWS{}, nePS{};
    std::array<QCheckBox *, customeroptions::WorkTypeCount> cbIncl{}; // [0] none
    std::array<QToolButton *, customeroptions::WorkTypeCount> sbFactor1{}, sbFactor2{};
    QToolButton *sbFunctions;
    // Costs
    TXLGrid *XLGridWorkTypes;
    std::array<QToolButton *, 6> sbX{}, spCostPeriod{};
    std::array<components::TZVRNumEdit *, 6> neCostType{};
    std::array<QToolButton *, 6> sbLockedCost{}, sbReloadCostRelationValue{};
    std::array<components::TGridBox *, 6> gbCostRelation{};
    std::array<QLineEdit *, 6> edCostRelationText{};
    // Calculation - Other, by periodic 1, periodic 2, spring
    std::array<QLineEdit *, 3> fneRoundsPerYear{}, edFreqSplit{};
    QPushButton *btTrimRounds;
    QComboBox *cbCalculateCommonArea, *cbCommonAreaCalculatedOn;
    // Trim, by (period - 1) * 8 + round - 1
    QTabWidget *pcTrim = nullptr;
    std::array<QWidget *, 3> tsTrimP{};
    std::array<QLabel *, 3> lbTrimT2{};
    std::array<QLabel *, customeroptions::TrimRoundCount> stTrimUsed{};
    std::array<QComboBox *, customeroptions::TrimRoundCount> cbTrimName{};
    QToolButton *sbNoneTrimRounds;
    QMenu *pmTrimRounds;
    // Trim - CAD graphics; colour panels as in ColorClick
    QRadioButton *rbBasicRoundInfo0, *rbBasicRoundInfo1, *rbTrimRoundInfo0, *rbTrimRoundInfo1, *rbTrimRoundInfo2;
    QLineEdit *edBasicRoundText, *edTrimTextBeforeID, *edTrimTextAfterID;
    std::array<QLabel *, 4> pnTrimColor{};
    // Plan types
    QSpinBox *seNoOfUsedPlanTypes;
    std::array<QComboBox *, 5> cbPlanTypeName{};
    std::array<QLabel *, 5> lbPlanType{};
    // Frequency texts, by daily, weekly, every 14th day, monthly, yearly, trim, light, thorough
    std::array<QLineEdit *, customeroptions::FrequencyTextCount> edFreqChar{}, edFreqShortID{}, edFreqLongID{};
    QPushButton *bGetUserFreqDef;
    // Contact and ISO-code names
    QCheckBox *chkboxUseCustomerRelatedContactNames, *chkboxUseCustomerRelatedISOcodeNames;
    std::array<QComboBox *, 5> cbContactUser{};
    std::array<QComboBox *, 6> cbISOcodeUser{};
    // Pattern type headers: the 11 pattern types, then departments A-J
    std::array<QCheckBox *, customeroptions::HeaderCount> cbxHeader{};
    std::array<QComboBox *, customeroptions::HeaderCount> cbHeader{};
    std::array<QCheckBox *, customeroptions::PatternTypeCount> cbxHideSub{}; // nullptr where none

protected:
    void showEvent(QShowEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    QWidget *buildGeneralPage();
    QWidget *buildConnectionsPage();
    QWidget *buildWorkSpeedPage();
    QWidget *buildCostsPage();
    QWidget *buildProductionPage();
    QWidget *buildRoundsPage();
    QWidget *buildTrimPage();
    QWidget *buildTrimGraphicsPage();
    QWidget *buildPlanTypesPage();
    QWidget *buildFrequencyTextsPage();
    QWidget *buildContactNamesPage();
    QWidget *buildISONamesPage();
    QWidget *buildHeadersPage();
    // The contact (0) or ISO-code (1) names page: its use-own box and name combos.
    QWidget *buildOwnNamesPage(int Kind, QCheckBox *&Use, QComboBox **Combos);
    // An editable combo box whose list the suggestions refill when it takes the focus.
    QComboBox *suggestingCombo(QWidget *Page, const QString &Name, int MaxLength, std::function<QStringList()> Suggestions,
                               bool Sorted = false);
    // The model's values of one page (or all for -1) into the controls.
    void showPages(int Page);
    // Records the sender in the changed-controls set.
    void propertyOnChange(QObject *Sender);
    void showGeneral();
    void showConnections();
    void showCalculationData();
    void showWorkSpeeds();
    void showProduction();
    void showRounds();
    void showPartings();
    void showTrim();
    void showTrimGraphics();
    void showColor(int Panel, std::int32_t Color);
    void showPlanTypes();
    void showPlanTypeColors();
    void showFrequencyTexts();
    void showFrequencyLetters();
    void showContactNames();
    void showISONames();
    void showHeaders();
    void showTrimPeriodNames(const customeroptions::TCalculationData &Data);
    void readRoundCounts();
    // Partings whose edit shows another text than the one held go through the parting rules.
    void applyPartings();
    void readRoundPages();
    void readNamePages();
    void showFactorCaptions(int WorkType);
    void showCostGroup(int N);
    void readControls();
    void fillSuggestions(QComboBox *Combo);
    void gridMouse(QObject *View, QEvent *Event);

    customeroptions::TCustomerOptionsModel m_model;
    std::unique_ptr<TXLSheet> m_sheet;
    bool m_filling = false;
    QHash<QComboBox *, std::function<QStringList()>> m_suggestions;
};

} // namespace kv
