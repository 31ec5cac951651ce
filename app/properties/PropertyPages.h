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

#include <QObject>
#include <QSet>

#include <memory>

class QScrollArea;
class QTabWidget;

namespace kv {

class IPageHost;
class TAddressPage;
class TAreaPage;
class TContactPage;
class TDepartmentPage;
class TKeyInfoPage;
class TMainForm;
class TNotesPage;
class TQualityPage;

class TPropertyPages : public QObject, public IPropertyPages {
public:
    explicit TPropertyPages(TMainForm &Form);
    ~TPropertyPages() override;

    void RefreshLevelProperties(bool Flag) override;
    void LoadCustomerContext(TCustomer *Customer) override;
    void ClearPropertyPages() override;
    void EnableFloorMethodEditors() override;
    void SaveRecordPage(int Kind) override;
    // The level list of the "Listview" page: its rows select the tree node, its recalculating
    // writes recalculate through the window.
    QWidget *CreateLevelListFrame(QWidget *Parent) override;
    void ShowLevelListIn(QWidget &Frame, TBaseList *List, TLevel *Selected) override;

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
    TAddressPage &Addresses() { return *m_addresses; }
    TContactPage &Contacts() { return *m_contacts; }
    QWidget *PreviousPropertyPage() const { return m_previousPage; }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void buildPages();
    void buildSharedControls();
    void leavePropertyPage(QWidget *Previous);
    QWidget *panel(const char *Name) const;

    TMainForm &m_form;
    std::unique_ptr<IPageHost> m_host;
    TKeyInfoPage *m_keyInfo = nullptr;
    TAreaPage *m_areas = nullptr;
    TNotesPage *m_notes = nullptr;
    TDepartmentPage *m_departments = nullptr;
    TQualityPage *m_quality = nullptr;
    TAddressPage *m_addresses = nullptr;
    TContactPage *m_contacts = nullptr;
    QWidget *m_previousPage = nullptr;
    // The controls that take the keyboard rules.
    QSet<QObject *> m_keyControls;
    QSet<QObject *> m_markControls;
    bool m_dataPageWasProperties = true;
};

// Installs the property pages on the main window's door.
void InstallPropertyPages(TMainForm &Form);

} // namespace kv
