#pragma once
// "Customer Options": the modal dialog over one customer's settings, or over the default
// customer's, the template of every new customer. An option tree beside the pages; the values,
// their load and store and the change bookkeeping live in TCustomerOptionsModel, this window
// binds its controls to them.
//
// Use: create, SetCustomer (or ShowDefaultCustomer), exec. Accepted only after a permitted save;
// the customer is not owned. The page shown last and the cost period live on at class level.

#include "app/properties/customeroptions/CustomerOptionsModel.h"
#include "app/shell/bases/FormBase.h"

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
class QSpinBox;
class QStackedWidget;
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

class TCustomerOptionsNewForm : public TDialogMainBase {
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
    // The folder browser (caption, start folder) giving the chosen folder, empty when cancelled.
    std::function<QString(QWidget *, const QString &, const QString &)> BrowseFolder;

    // The page shown.
    int CurrentPage() const;
    void SelectPage(int Index);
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

    // One step of the "DEFAULT SETTINGS" blink.
    void BlinkTick();
    void ApplicationHint(const QString &Hint) override;

    // Controls.
    QTreeWidget *treeviewOptions;
    QStackedWidget *PageControl;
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

protected:
    void showEvent(QShowEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    QWidget *buildGeneralPage();
    QWidget *buildConnectionsPage();
    QWidget *buildWorkSpeedPage();
    QWidget *buildCostsPage();
    QWidget *buildProductionPage();
    // The model's values of one page (or all for -1) into the controls.
    void showPages(int Page);
    // Records the sender in the changed-controls set.
    void propertyOnChange(QObject *Sender);
    void showGeneral();
    void showConnections();
    void showCalculationData();
    void showWorkSpeeds();
    void showProduction();
    void showFactorCaptions(int WorkType);
    void showCostGroup(int N);
    void readControls();
    void fillSuggestions(QComboBox *Combo);
    void gridMouse(QObject *View, QEvent *Event);

    customeroptions::TCustomerOptionsModel m_model;
    std::unique_ptr<TXLSheet> m_sheet;
    bool m_filling = false;
};

} // namespace kv
