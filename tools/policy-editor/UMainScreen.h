#pragma once
// The policy editor's window: the seven policy options in frames on two pages, loaded at start
// and, when the window is left with OK and the question answered Yes, the changed ones stored.

#include "tools/policy-editor/FrOptionAmount.h"
#include "tools/policy-editor/FrOptionCheckBox.h"
#include "tools/policy-editor/FrOptionFolderSelect.h"
#include "tools/policy-editor/FrOptionPasswordAccess.h"
#include "tools/policy-editor/PolicyValues.h"

#include <QIcon>
#include <QWidget>

#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

namespace kv::policy {

class TFrmMainScreen : public QWidget {
    Q_OBJECT
public:
    // Values: where the options are read and stored (the caller keeps it alive); nullptr: the collector.
    // Catalogues: the folder of the language catalogues; empty: the program folder.
    explicit TFrmMainScreen(IPolicyValues *Values = nullptr, const QString &Catalogues = QString(), QWidget *Parent = nullptr);
    ~TFrmMainScreen() override;

    void ShowVersions();
    void ResetFrames();
    void LoadOptions();
    // Stores the values of the frames whose Changed is true, in the options' order.
    void SaveChangedOptions();
    // Sets the save-pending flag; raises the user ID's conversion error.
    void AnyOptionChanged();
    // Page 1 or 2 to the front.
    void ShowPage(int Tag);
    // The language number's code becomes the locale, written to the program's INI file.
    void SelectLanguage(int Language);
    bool LanguageAvailable(int Language) const;
    // 5 for the current language, else its flag.
    int LanguageImageIndex(int Language) const;
    static int LanguageFlagIndex(int Language);
    bool SavePending() const { return m_savePending; }

    TFrameOptionPasswordAccess *frAutoLogIn = nullptr;
    TFrameOptionFolderSelect *frSystemFolder = nullptr;
    TFrameOptionAmount *frBackupAmount = nullptr;
    TFrameOptionFolderSelect *frUserDBFolder = nullptr;
    TFrameOptionCheckBox *frWindowsCleaningPriority = nullptr, *frNoAutoRecalc = nullptr, *frNoBlend = nullptr;
    QWidget *Panel1 = nullptr, *Panel2 = nullptr;
    QToolButton *sbPage1 = nullptr, *sbPage2 = nullptr, *sbFunctions = nullptr;
    QPushButton *btOK = nullptr, *btCancel = nullptr;
    QMenu *pmFunctions = nullptr;
    // The six language actions in menu order, their language number as data.
    std::vector<QAction *> LanguageActions;
    QAction *acSetAlternateSQLUserDBName = nullptr;
    // The flags; image 5 marks the current language.
    std::vector<QIcon> ilFlags;

protected:
    void closeEvent(QCloseEvent *Event) override;
    void changeEvent(QEvent *Event) override;
    void paintEvent(QPaintEvent *Event) override;

private:
    void buildControls();
    void setTexts();
    void updateLanguageActions();
    void acSetAlternateSQLUserDBNameExecute();
    std::vector<TFrameOptionStandard *> frames() const;

    std::unique_ptr<IPolicyValues> m_ownValues;
    IPolicyValues *m_values;
    QString m_catalogues;
    QList<int> m_languageList;
    int m_currentLocale = 0;
    bool m_savePending = false;
    bool m_loaded = false;
    QLabel *lbDataInfo = nullptr, *Label2 = nullptr, *lbProductVersion = nullptr, *lbFileVersion = nullptr;
    QLabel *lbInformation = nullptr;
    QMenu *m_languageMenu, *m_administration, *m_sqlOptions;
};

} // namespace kv::policy
