#pragma once
// The settings that hold for the whole installation or customer database: the update schedule,
// drawing format, unit system, full-time hours and cost decimals, the digitizer profiles, the
// system calendar, alternative names of contact types, symbol layers, ISO codes and furnish
// levels, and the runtime switches of this run. Nine pages chosen from an option tree.
//
// OWNERSHIP: the settings objects belong to the settings factory; imported files are held in
// copies of the form's own until Save applies them.

#include "app/shell/OptionTree.h"
#include "platform/rtl/DateUtils.h"

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv {

class IDigitizer;
class TDataSettings;
class TLocalSettings;
class TSettings;
class TSystemSettings;

// The "Last search:" and "Next search:" texts of the update schedule.
std::pair<QString, QString> UpdateSearchTexts(TDateTime LastAutoDate, TDateTime Now, int Days, bool LookForUpdates);

// What the window works on; FromCollector gives the program's own.
struct TSystemOptionsServices {
    TLocalSettings *Local = nullptr;
    TSystemSettings *System = nullptr;
    TDataSettings *Data = nullptr;
    IDigitizer *Digitizer = nullptr;
    // Read and write on system settings for the active user.
    std::function<bool()> CanWriteSystemSettings;
    std::function<int()> GetUnitSystem;
    std::function<void(int)> SetUnitSystem;
    std::function<double()> GetFTEHours;
    std::function<void(double)> SetFTEHours;
    std::function<int()> GetCostsDecimals;
    std::function<void(int)> SetCostsDecimals;
    std::function<bool()> NoAutomaticRecalculation;
    std::function<TDateTime()> Now;
    // Asks before a profile is deleted; true for Yes.
    std::function<bool()> ConfirmDelete;

    // The factory's settings, the collector's figures and policy, and the access levels.
    static TSystemOptionsServices FromCollector(IDigitizer *Digitizer);
};

class TSystemAndDatabaseOptionsForm : public TOptionTreeDialog {
    Q_OBJECT
public:
    enum { PageCount = 9, DigitizerPage = 1, RuntimePage = 8 };

    explicit TSystemAndDatabaseOptionsForm(TSystemOptionsServices Services, QWidget *Owner = nullptr);
    ~TSystemAndDatabaseOptionsForm() override;

    // Opens on the runtime switches and loads every page again.
    void OpenOnRuntimeSettings();
    // Opens on the digitizer profiles.
    void OpenOnDigitizerSettings();
    static int RememberedPage();
    static void SetRememberedPage(int Page);

    // Save: with read and write on system settings writes every page (and applied imports) and
    // closes with OK; otherwise stores nothing and shows the refusal balloon, and still closes.
    void Save();
    // Imports into copies; only Save applies them. False after the error box.
    bool ImportSystemOptions(const QString &FileName);
    bool ImportDatabaseOptions(const QString &FileName);
    bool ExportSystemOptions(const QString &FileName);
    bool ExportDatabaseOptions(const QString &FileName);

    // Digitizer profiles: the row's profile becomes the used one and goes to the digitizer;
    // Delete removes it (after the question). Both store the system settings, and both need the
    // right to write them (else the balloon and nothing changes).
    void SelectProfile(int Row);
    void DeleteProfile(int Row);
    // The button assignment of the active profile's row; after OK the codes are stored and the
    // profile is selected twice, so that the port restarts with them.
    void SetDigitizerButtons(int Row);
    // The profile dialog on the row's profile, or on a new one for -1; needs the right to write
    // system settings. The profiles are listed again after OK.
    void EditDigitizerProfile(int Row);

    // For the tests and the look.
    QLabel *LastSearchLabel() const { return m_lastSearch; }
    QLabel *NextSearchLabel() const { return m_nextSearch; }
    QTreeWidget *ProfileList() const { return m_profiles; }
    QTreeWidget *SwitchTree() const { return m_switches; }
    QPushButton *SaveButton() const { return m_save; }
    // The settings the pages show (an import's copy while one is pending).
    TSystemSettings *ShownSystem() const;
    TDataSettings *ShownData() const;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    struct TPageIO {
        std::function<void()> Load;
        std::function<void()> Save;
    };
    void buildPages();
    void loadAll();
    void refreshSearchTexts();
    void rebuildProfiles();
    void ensureActiveProfile();
    // "Set digitizer buttons" is for the active profile's row only.
    void refreshSetButtons();
    bool checkWriteRight(QWidget *At);
    void showTreeMenu(const QPoint &At);
    void refillYears();

    TSystemOptionsServices m_services;
    std::unique_ptr<TSettings> m_importedSystem;
    std::unique_ptr<TSettings> m_importedData;
    QPushButton *m_save = nullptr;
    std::array<TPageIO, PageCount> m_io;
    QLabel *m_lastSearch = nullptr;
    QLabel *m_nextSearch = nullptr;
    std::function<void()> m_searchInputs;
    QTreeWidget *m_profiles = nullptr;
    QPushButton *m_selectProfile = nullptr;
    QPushButton *m_newProfile = nullptr;
    QPushButton *m_editProfile = nullptr;
    QPushButton *m_deleteProfile = nullptr;
    QPushButton *m_setButtons = nullptr;
    QTreeWidget *m_switches = nullptr;
    std::function<void()> m_years;
    int m_calendar = 0;
};

} // namespace kv
