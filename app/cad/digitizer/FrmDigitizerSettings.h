#pragma once
// "Digitizer settings": one digitizer profile made or edited. The connection, the serial line,
// flow control, protocol, initialisation, resolution, board size and sensitivity, with the
// installation's standard profiles as templates, what the tablet drivers report, and a trial that
// opens the digitizer with the values shown (not yet stored) and shows its activity.
//
// Loading a profile or choosing another port restarts the running digitizer with the shown values,
// so the tablet is re-opened while the dialog is used.
//
// OWNERSHIP: made by the options dialog for one use and freed by it; it points at the system
// settings, which own the profiles.

#include "app/shell/bases/FormBase.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class QTimer;
class QToolButton;

namespace kv {

class TDigitizerProfile;
class TSystemSettings;

class TFrDigitizerSettings : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TFrDigitizerSettings(TSystemSettings &System, QWidget *Owner = nullptr);
    ~TFrDigitizerSettings() override;

    // On: a new profile, without the test page.
    void SetNewProfileMode(bool On);
    // Profile Index with its number; the test page only for the active profile. False for an
    // index past the profiles.
    bool EditProfile(int Index);
    // Every control takes Profile's value (with SetNumber, the ID its index), then the port's layout.
    void LoadProfile(const TDigitizerProfile &Profile, bool SetNumber);
    // The shown values as a profile.
    void FillProfile(TDigitizerProfile &Profile) const;
    // Writes the shown values into the profile of the shown number (made when missing) and, when
    // Store, saves the system settings. False for a number outside 0 … 99 (nothing written).
    bool SaveProfile(bool Store = true);
    // The standard profiles' menu at the mouse (the "..." button and a double click on the name).
    void ShowStandardProfiles();
    // The menu of the standard profiles, one item per profile captioned exactly with its name.
    QMenu *StandardProfilesMenu() const { return m_standardMenu; }
    // The trial: the digitizer off, then on twice with the shown values.
    void Initialize();
    void CloseDigitizer();
    void RefreshActivity();

    // General page.
    QTabWidget *Pages = nullptr;
    QWidget *tsGeneral = nullptr, *tsAdvanced = nullptr, *tsTest = nullptr;
    QSpinBox *DigiSet_Number = nullptr;
    QLineEdit *DigiSet_Name = nullptr;
    QToolButton *sbStandardProfiles = nullptr;
    QComboBox *DigiSet_CommPort = nullptr, *DigiSet_BaudRate = nullptr, *DigiSet_StopBits = nullptr, *DigiSet_DataBits = nullptr,
              *DigiSet_Parity = nullptr, *DigiSet_FlowControl = nullptr, *DigiSet_Protocol = nullptr, *DigiSet_Resolution = nullptr;
    QLineEdit *DigiSet_Init = nullptr;
    QSpinBox *DigiSet_Height = nullptr, *DigiSet_Width = nullptr;
    QLineEdit *DigiSet_MakeName = nullptr, *DigiSet_ModelName = nullptr, *DigiSet_InterfaceName = nullptr;
    QLabel *lbBaudRate = nullptr, *lbStopBits = nullptr, *lbDataBits = nullptr, *lbParity = nullptr, *lbProtocol = nullptr,
           *lbInit = nullptr, *lbFlowControl = nullptr, *lbResolution = nullptr;
    // Advanced page.
    QCheckBox *DigiSet_CtsOutput = nullptr, *DigiSet_DsrOutput = nullptr, *DigiSet_XonXoffOutput = nullptr,
              *DigiSet_XonXoffInput = nullptr;
    QComboBox *DigiSet_RtsInput = nullptr, *DigiSet_DtrInput = nullptr;
    // Test page.
    QPushButton *btnInitialize = nullptr, *btnClose = nullptr;
    QLabel *DigitizerOnOff = nullptr;
    QSlider *DigiSet_SensitivityTrackBar = nullptr;
    QLineEdit *TestX = nullptr, *TestY = nullptr, *TestFlags = nullptr;
    QPushButton *btnOK = nullptr, *btnCancel = nullptr;
    QTimer *Timer1 = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void DigiSet_FlowControlChange();
    void DigiSet_CommPortChange();
    // Serial controls and the Advanced page for COM 1 … COM 8, the driver displays for TabCon and WinTab.
    void showPortLayout();
    void userDefinedFlow();
    void updateOK();
    void showDriverInfo(int Port);

    TSystemSettings &m_system;
    QMenu *m_standardMenu = nullptr;
    bool m_newProfile = false;
    bool m_loading = false;
};

} // namespace kv
