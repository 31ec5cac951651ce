#pragma once
// The property profile editor: up to 15 numbered profiles of level properties for the hand-held
// devices, each a name and 1 to 12 tabs of properties, every property editable or read-only.
// Profiles are stored per user through the collector (PropertySelectionList.h gives their lines)
// and copied into schemes by the scheme page's property settings.
//
// A placed property keeps its catalogue name on its button, so a name the catalogue does not know
// (its caption is then the name itself) survives a save.
//
// Ownership: the editor owns its catalogue, lists, timers and balloon; the opener owns the editor.

#include "quality/windows/PropertySelectionList.h"

#include "app/components/values/CategoryButtons.h"
#include "app/shell/bases/FormBase.h"

#include <array>
#include <memory>

class QAction;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;

namespace kv::props {
class TLevelPropManager;
}

namespace kv::quality {

class TPageBalloon;

class TFormSelectHBTInspectionProps : public TDialogMainBase {
    Q_OBJECT
public:
    static constexpr int ProfileCount = 15;

    explicit TFormSelectHBTInspectionProps(QWidget *Owner = nullptr);
    ~TFormSelectHBTInspectionProps() override;

    int CurrentProfile() const { return m_profile; }
    // Loads profile No from the collector; an empty name becomes "Profile <No>".
    void LoadProfile(int No);
    // Saves the current profile unless one is being loaded.
    void SaveProfile();
    // The current design in its stored form.
    QStringList BuildSelectionList() const;
    // Adds or removes tabs until there are N; removed tabs hand their buttons to the tab before.
    void SetTabCount(int N);
    // Refills the available properties; ExcludePlaced leaves out those on a tab.
    void FillAvailableProperties(bool ExcludePlaced);
    int PlacedCount() const { return cbTabFields->TotalButtonCount(); }

    void SpeedButtonClick(int No);
    void cbTabSelectChange(int Index);
    void Timer1Timer();

    QLabel *panelHeader = nullptr;
    std::array<QToolButton *, ProfileCount> SpeedButtons{};
    QLineEdit *edName = nullptr;
    QComboBox *cbTabSelect = nullptr;
    components::TCategoryButtons *cbDataFields = nullptr;
    components::TCategoryButtons *cbTabFields = nullptr;
    QMenu *pmFunctions = nullptr;
    QAction *acReadOnly = nullptr;
    QPushButton *btClose = nullptr;
    QPushButton *bitbtnHelp = nullptr;
    QTimer *TimerDoubleClick = nullptr;
    QTimer *Timer1 = nullptr;
    TPageBalloon &Balloon() const { return *m_balloon; }

protected:
    void closeEvent(QCloseEvent *Event) override;

private:
    struct TPointed {
        components::TCategoryButtons *List = nullptr;
        components::TButtonPlace Place;
    };
    void buildControls();
    void addTab(const QString &Caption);
    void addPlaced(const TEditableProperty &Property);
    void loadSelectionList(const QStringList &Lines);
    // Saves when some property is placed (switching profiles and closing).
    void saveIfPlaced();
    void dataFieldsMouseDown(Qt::MouseButton Button, QPoint Point);
    void tabFieldsMouseDown(Qt::MouseButton Button, QPoint Point);
    void renameTab(int Tab);
    void acReadOnlyUpdate();
    void acReadOnlyExecute();
    bool secondPress();

    std::unique_ptr<props::TLevelPropManager> m_catalogue;
    int m_profile = 1;
    bool m_loading = false;
    int m_currentTab = -1;
    TPointed m_pointed;
    QButtonGroup *m_profileButtons = nullptr;
    TPageBalloon *m_balloon = nullptr;
};

} // namespace kv::quality
