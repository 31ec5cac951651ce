#pragma once
// The property pages of the main window as it reaches them through its door: the scroll boxes and
// centred panels of the thirteen pages, the controls the pages share (one widget each, moved onto
// the active page), the page change with its save-or-cancel of a pending edit, the keyboard of the
// property controls, and the pages' presenters: the key information page with the level's
// measures, the notes, departments and quality pages, the address and contact records.
//
// OWNERSHIP: made by InstallPropertyPages and owned by the window's doors; its widgets belong to
// the window's pages, its presenters to their panels.

#include "app/shell/mainwindow/Subsystems.h"

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <functional>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;
class QScrollArea;
class QTabWidget;

namespace kv {

class IPageHost;
class TAddressPage;
class TAreaPage;
class TBasisModelPage;
class TContactPage;
class TDepartmentPage;
class TDepartmentsPage;
class TStaffPages;
class TPageTabPopup;
class TFactorPage;
class TKeyInfoPage;
class TMainForm;
class TNotesPage;
class TQualityPage;
class TServiceLevelPage;
class TWindowCleaningPage;
class TPersonnelPage;

class TPropertyPages : public QObject, public IPropertyPages {
public:
    explicit TPropertyPages(TMainForm &Form);
    ~TPropertyPages() override;

    // Refills the pages from the selection; nothing during an edit, a batch, another refresh or
    // after a failed one (which shows its box once and locks the level pages).
    void RefreshLevelProperties(bool WithTimes) override;
    void LoadCustomerContext(TCustomer *Customer) override;
    void FeedPreviewLevelInputs(calc::TCalcRoom &Preview) override;
    void FeedPreviewSwitches(calc::TCalcRoom &Preview) override;
    std::optional<double> FactorEdit(TObjectType Type) override;

    // The fillers of one or of several selected levels, by the page control's rules.
    void FillPropertyPages(bool WithTimes);
    // The twelve level-data pages unavailable (Locked) or available, with Hint when one is given.
    void EnableLevelPages(bool Locked, const QString &Hint = QString());
    void RefreshNavigationHints();
    void ClearAddressAndContactPages();
    // The trim-round buttons and the current customer's period definition and personnel.
    void RefreshCustomerPeriodDisplay();
    // The level's program days of periods 1 to 3 (none: 0) for the room period display.
    void ShowLevelCleaningDays(TLevel *Level);
    void ClearPropertyPages() override;
    void EnableFloorMethodEditors() override;
    void SaveRecordPage(int Kind) override;
    bool ValidateProgramCodes() override;
    bool RecordExists(int Kind) override;
    bool RecordSavable(int Kind) override;
    bool DeleteRecord(int Kind) override;
    void RefillFrequencyBoxes() override;
    void ChooseProgramCode(int Type, bool Picker) override;
    // Shows the program-code list and the service-profile picker modally; tests answer them.
    std::function<int(QDialog &)> RunProgramCodeList = [](QDialog &List) { return List.exec(); };
    void RefreshContactCaptions() override;
    void RefreshFurnishLevelHint() override;
    void RefreshAreaDifference() override;
    void RefillFloorBox() override;
    void RefreshEditModeActions() override;
    // The level list of the "Listview" page: its rows select the tree node, its recalculating
    // writes recalculate through the window.
    QWidget *CreateLevelListFrame(QWidget *Parent) override;
    void ShowLevelListIn(QWidget &Frame, TBaseList *List, TLevel *Selected) override;
    void CallLevelList(QWidget &Frame, TLevelListCall Call) override;

    // The change of the data page or of the property page: save or cancel a pending edit when the
    // page kind changes, then place the shared controls on the active page.
    void PageControl_PropertiesChange();
    // Puts the shared controls onto a property page by the table of their places.
    void PlaceSharedControls(QWidget *Page);
    // The key-down rules of the property controls; true when the key was taken.
    bool KeyInfo_KeyDwn(QObject *Sender, int Key);
    // The enter hook of the identification, measure and furnish-level edits and of the basis-model
    // and floor boxes: the "Tag" of whichever of the two boxes is the sender becomes 1, of the other 0.
    void MarkActiveGridBox(QObject *Sender);

    TKeyInfoPage &KeyInfo() { return *m_keyInfo; }
    TAreaPage &Areas() { return *m_areas; }
    TNotesPage &Notes() { return *m_notes; }
    TDepartmentPage &Departments() { return *m_departments; }
    TQualityPage &Quality() { return *m_quality; }
    TBasisModelPage &BasisModel() { return *m_basisModel; }
    TServiceLevelPage &ServiceLevel() { return *m_serviceLevel; }
    TFactorPage &Factors() { return *m_factors; }
    TWindowCleaningPage &WindowCleaning() { return *m_windowCleaning; }
    TPersonnelPage &Personnel() { return *m_personnel; }
    TAddressPage &Addresses() { return *m_addresses; }
    TContactPage &Contacts() { return *m_contacts; }
    // The "Departments" page and the personnel and team pages; children of the window.
    TDepartmentsPage &DepartmentsPage() { return *m_departmentsPage; }
    TStaffPages &StaffPages() { return *m_staffPages; }
    TPageTabPopup &TabPopup() { return *m_tabPopup; }
    QWidget *PreviousPropertyPage() const { return m_previousPage; }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void buildPages();
    void buildSharedControls();
    void leavePropertyPage(QWidget *Previous);
    QWidget *panel(const char *Name) const;
    void fillModel(TLevel *Level);
    void fillModelMulti(const std::vector<TLevel *> &Levels);
    void fillFloor(TLevel *Level);
    void fillFloorMulti(const std::vector<TLevel *> &Levels);
    void fillOtherPage(TLevel *Level);
    void passPeriodDefinition(TCustomer &Customer);
    // The window's controls the preview reads, found by name once: a search of the whole window
    // per control and keystroke costs more than the recalculation.
    struct TFeedControls {
        QPointer<QWidget> Model, Floor;
        std::array<QPointer<QAbstractButton>, 24> Used, Standard;
        std::vector<QPointer<QAbstractButton>> Switches;
    };
    TFeedControls &feedControls();

    TMainForm &m_form;
    std::unique_ptr<IPageHost> m_host;
    TKeyInfoPage *m_keyInfo = nullptr;
    TAreaPage *m_areas = nullptr;
    TNotesPage *m_notes = nullptr;
    TDepartmentPage *m_departments = nullptr;
    TQualityPage *m_quality = nullptr;
    TBasisModelPage *m_basisModel = nullptr;
    TServiceLevelPage *m_serviceLevel = nullptr;
    TFactorPage *m_factors = nullptr;
    TWindowCleaningPage *m_windowCleaning = nullptr;
    TPersonnelPage *m_personnel = nullptr;
    std::optional<TFeedControls> m_feed;
    TAddressPage *m_addresses = nullptr;
    TContactPage *m_contacts = nullptr;
    TDepartmentsPage *m_departmentsPage = nullptr;
    TStaffPages *m_staffPages = nullptr;
    TPageTabPopup *m_tabPopup = nullptr;
    QWidget *m_previousPage = nullptr;
    // The controls that take the keyboard rules.
    QSet<QObject *> m_keyControls;
    QSet<QObject *> m_markControls;
    bool m_dataPageWasProperties = true;
    bool m_wasAdding = false;
};

// Installs the property pages on the main window's door.
void InstallPropertyPages(TMainForm &Form);

} // namespace kv
