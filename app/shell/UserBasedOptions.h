#pragma once
// One user's personal settings on sixteen pages chosen from an option tree: colours, tree texts,
// hint and refresh timing, automation, warnings, level and tab use, time formats, drawing options,
// symbols, tips and the note date mask. Also edits the installation's default settings (user -1)
// and copies pages from another user. The pages read and write the settings object directly.
//
// OWNERSHIP: the settings belong to their users; an imported file is held in a settings object
// of the form's own until the form goes.

#include "app/shell/OptionTree.h"

#include <QLineEdit>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv {

class TUserSettings;
class TXLGrid;
class TXLSheet;

namespace components {
class TZVRMemoMask;
class TZVRShowTime;
}

// Holds one character; typing replaces it. Refuses digits, the refused characters and any
// character another edit of its group holds.
class TSymbolCharEdit : public QLineEdit {
    Q_OBJECT
public:
    TSymbolCharEdit(std::vector<TSymbolCharEdit *> *Group, QString Refused, QWidget *Parent);

protected:
    void keyPressEvent(QKeyEvent *Event) override;

private:
    std::vector<TSymbolCharEdit *> *m_group;
    QString m_refused;
};

class TUserBasedOptionsForm : public TOptionTreeDialog {
    Q_OBJECT
public:
    enum { PageCount = 16, CADPage = 7 };

    explicit TUserBasedOptionsForm(QWidget *Owner = nullptr);
    ~TUserBasedOptionsForm() override;

    // Remembers the settings object and loads every page from it.
    void LoadAll(TUserSettings *Settings);
    // Remembers the settings object and writes every page into it; hands the min:sec format to
    // the time-format module.
    void SaveAll(TUserSettings *Settings);
    // Loads one page (-1: all) from the settings of that user, who is added when missing.
    void LoadPageFrom(std::int32_t UserID, int Page);
    // Default mode: the default user's (-1) settings with the blinking "DEFAULT SETTINGS" label.
    void EnterDefaultMode();
    bool DefaultMode() const { return m_defaultMode; }
    TUserSettings *Settings() const { return m_settings; }

    // The page the next dialog of this run opens on.
    static int RememberedPage();
    static void SetRememberedPage(int Page);

    // Import and export of ".opt" files. An import goes into a settings object of the form's own
    // and is shown; the user's settings take it only through Save. False after the error box.
    bool ImportFrom(const QString &FileName);
    bool ExportTo(const QString &FileName);

    // Save: writes the pages into the default or the active user's settings and closes with OK.
    void Save();

    // What the window shows of the system (the collector's unit system and full-time hours by
    // default).
    std::function<int()> UnitSystem;
    std::function<double()> FTEHours;
    // Chooses a user for "From other user" and "Load option settings from user" (the user
    // selection dialog by default); 0 for none.
    std::function<std::int32_t()> ChooseUser;
    // The memo data module's stamp mask that takes the date mask while it is typed (the form's
    // own when not set).
    components::TZVRMemoMask *MemoMask = nullptr;

    // For the tests and the main window's commands.
    QTreeWidget *OptionTree() const { return m_tree; }
    QLabel *HeaderLabel() const { return m_header; }
    QLabel *DefaultLabel() const { return m_defaultLabel; }
    QPushButton *DefaultButton() const { return m_defaultButton; }
    QPushButton *ResetAllButton() const { return m_resetAll; }
    TXLSheet *LevelsSheet() const { return m_levelSheet.get(); }

protected:
    void showEvent(QShowEvent *Event) override;
    void changeEvent(QEvent *Event) override;

private:
    struct TPageIO {
        std::function<void()> Load;
        std::function<void()> Save;
    };
    void buildPages();
    void activate();
    void loadPage(int Page);
    void savePage(int Page);
    void loadFromOther(bool AllPages);
    void resetAll();
    void loadFromUser();
    void showTreeMenu(const QPoint &At);
    void blink();

    TUserSettings *m_settings = nullptr;
    std::unique_ptr<TUserSettings> m_imported;
    bool m_defaultMode = false;
    QLabel *m_defaultLabel = nullptr;
    QTimer *m_blinkTimer = nullptr;
    QPushButton *m_defaultButton = nullptr;
    QPushButton *m_resetAll = nullptr;
    std::array<TPageIO, PageCount> m_io;
    std::unique_ptr<TXLSheet> m_levelSheet;
    TXLGrid *m_levelGrid = nullptr;
    std::vector<TSymbolCharEdit *> m_freqGroup, m_programGroup, m_planningGroup;
    std::vector<QLabel *> m_unitLabels;
    components::TZVRShowTime *m_example = nullptr;
    QLabel *m_fteLabel = nullptr;
    std::unique_ptr<components::TZVRMemoMask> m_ownMask;
    bool m_filling = false;
};

} // namespace kv
