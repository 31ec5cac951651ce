#pragma once
// The dialog in which a sampling scheme's room properties for the hand-held device are put
// together: the level-property catalogue's properties on the left, up to twelve tabs of chosen
// properties on the right, each chosen property editable or read-only on the device. Its result
// is the scheme's editable-properties text (EditablePropertiesDialog.h describes the lines);
// stored selections of the user's settings can be loaded as a starting point.
//
// The text: one line per tab, 'Tab = "<caption>"' followed by ';"<key>"' per editable property or
// ';"[<key>]"' per read-only one; stored selections may also hold a 'Name = "<name>"' line, which
// only names them in the profile menu. Entries before the first tab line are ignored.
//
// A tab caption is copied into device files between quotes, so the rename question refuses a
// caption holding a double quote, a semicolon or a line break.
//
// Ownership: the dialog owns its catalogue, its lists and its balloon; the opener owns the dialog.

#include "quality/windows/EditablePropertiesDialog.h"

#include "app/components/values/CategoryButtons.h"
#include "app/shell/bases/FormBase.h"

#include <QStringList>

#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

namespace kv::props {
class TLevelPropManager;
}

namespace kv::quality {

class TPageBalloon;

class TFormSchemeInspectionProps : public TDialogMainBase, public IEditablePropertiesDialog {
    Q_OBJECT
public:
    explicit TFormSchemeInspectionProps(QWidget *Owner = nullptr);
    ~TFormSchemeInspectionProps() override;

    // --- The door of the scheme page ---------------------------------------------------------------
    void LoadList(const QStringList &Lines) override;
    // Selection No of the user's settings; a number below 0 (the blank entry) loads nothing.
    void LoadSelection(int No) override;
    void SetOfferLastSettings(bool Value) override { m_offerLastSettings = Value; }
    bool Execute() override;
    QStringList Result() const override;

    // --- Building the lists -----------------------------------------------------------------------
    // Refills the available properties; ExcludeAssigned leaves out those on a tab.
    void FillAvailable(bool ExcludeAssigned);
    // Adds or removes tabs until there are N; removed tabs hand their properties to the tab before.
    void SetTabCount(int N);
    // Appends a tab; an empty caption gives "TAB " and its position.
    void AddTab(const QString &Caption);
    // Appends the property of Key ("[Key]": read-only) to the last tab.
    void AddAssignedProperty(QString Key);
    int AssignedCount() const { return cbTabFields->TotalButtonCount(); }
    // The tab the next double-clicked property goes to; -1 for none (then the last tab).
    int CurrentTab() const { return m_currentTab; }

    // --- Handlers the timers and menus run ---------------------------------------------------------
    void Timer1Timer();
    void btFromProfileClick();

    components::TCategoryButtons *cbDataFields = nullptr;
    components::TCategoryButtons *cbTabFields = nullptr;
    QComboBox *cbTabSelect = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *ButtonHelp = nullptr;
    QPushButton *btFromProfile = nullptr;
    QMenu *pmFunctions = nullptr;
    QMenu *pmProfiles = nullptr;
    QAction *acReadOnly = nullptr;
    QTimer *TimerDoubleClick = nullptr;
    QTimer *Timer1 = nullptr;
    TPageBalloon &Balloon() const { return *m_balloon; }

private:
    struct TPointed {
        components::TCategoryButtons *List = nullptr;
        components::TButtonPlace Place;
    };
    void buildControls();
    void dataFieldsMouseDown(Qt::MouseButton Button, QPoint Point);
    void tabFieldsMouseDown(Qt::MouseButton Button, QPoint Point);
    void showFunctions(components::TCategoryButtons *List, QPoint Point);
    void renameTab(int Tab);
    void cbTabSelectChange(int Index);
    void acReadOnlyUpdate();
    void acReadOnlyExecute();
    void ensureOneTab();
    // A press while the double-click timer runs; otherwise starts it.
    bool secondPress();

    std::unique_ptr<props::TLevelPropManager> m_catalogue;
    QStringList m_result;
    int m_currentTab = -1;
    TPointed m_pointed;
    bool m_offerLastSettings = false;
    TPageBalloon *m_balloon = nullptr;
};

// Installs the dialog as the one the scheme page opens.
void InstallSchemeInspectionPropsDialog();

} // namespace kv::quality
