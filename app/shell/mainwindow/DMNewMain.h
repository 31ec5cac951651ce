#pragma once
// The main data module: the actions, popups and pictures that the main window and several dialogs
// share, the nine language actions with the language switch, and the refresh of the property tabs,
// the key-info header, the "Add" captions and the building-level controls. It reaches the main
// window only through its one instance (MainForm()).
//
// OWNERSHIP: one instance, made at program start before the main window (DMNewMain()); it owns its
// actions, menus and pictures.

#include "domain/vocabulary/DomainEnums.h"

#include <QIcon>
#include <QList>
#include <QObject>
#include <QPointer>

#include <vector>

class QAction;
class QMenu;

namespace kv {

class TCustomer;
class TLevel;
class TProblemDomain;

// A list of pictures of one size, drawn by the program itself.
class TImageList {
public:
    TImageList() = default;
    TImageList(int Width, int Height, int Count, int Kind);
    QIcon Icon(int Index) const;
    int Count() const { return int(m_icons.size()); }
    QSize Size() const { return m_size; }

private:
    QSize m_size;
    std::vector<QIcon> m_icons;
};

class TDMNewMain : public QObject {
    Q_OBJECT
public:
    TDMNewMain();
    ~TDMNewMain() override;

    // The action of that object name (nullptr when none).
    QAction *Action(const QString &Name) const;
    QList<QAction *> Actions() const { return m_actions; }
    QList<QAction *> LanguageActions() const { return m_languageActions; }
    QMenu *pmDepartments() const { return m_pmDepartments; }
    QMenu *pmAreaAndCircumf() const { return m_pmAreaAndCircumf; }
    QMenu *pmBasisSet() const { return m_pmBasisSet; }
    QMenu *pmEdit() const { return m_pmEdit; }
    const TImageList &ilstLevels() const { return m_levels; }
    const TImageList &ilstMainTreeState() const { return m_treeState; }
    const TImageList &ilSmallToolBtn() const { return m_smallTools; }
    const TImageList &ilstBigToolButtons() const { return m_bigTools; }
    const TImageList &ilFlags() const { return m_flags; }
    TProblemDomain *PD() const { return m_pd; }

    // --- refresh after selection changes ------------------------------------------------------
    // Asks for the idle update: runs once when the event loop is idle again.
    void RequestIdleUpdate();
    // The update of the customer-related actions; does nothing unless Sender is an action.
    void actCustomerOptionsUpdate(QObject *Sender);
    void RefreshPropertyTabs(bool Force);
    void RefreshAddCaptions(bool Force);
    void ShowBuildingLevelControls(TLevelType LevelType);
    QString GetKeyInfoHeader(TCustomer *Customer, TLevelType LevelType);
    bool GetForceRefresh() const { return m_forceRefresh; }
    void SetForceRefresh(bool Value) { m_forceRefresh = Value; }
    // The "Add" caption of a level type; empty outside 1-15.
    static QString AddCaption(TLevelType LevelType);

    // --- languages ------------------------------------------------------------------------------
    // The locale code of a language is among the translations found in the program folder.
    bool LanguageAvailable(int Language) const;
    // Asks, then writes the locale, requests the restart and closes the main window; false on Cancel.
    bool SwitchLanguage(int Language);
    // Each language action enabled when its catalogue is there, checked when it is the current one.
    void UpdateLanguageActions();
    QList<int> AvailableLanguages() const { return m_availableLanguages; }
    int CurrentLocale() const { return m_currentLocale; }

private:
    QAction *addAction(const QString &Name, const QString &Caption, const QString &Category);
    void buildActions();
    void buildLanguages();
    void buildPopups();
    void hidePropertyTabs();

    QList<QAction *> m_actions;
    QList<QAction *> m_languageActions;
    QMenu *m_pmDepartments = nullptr;
    QMenu *m_pmAreaAndCircumf = nullptr;
    QMenu *m_pmBasisSet = nullptr;
    QMenu *m_pmEdit = nullptr;
    TImageList m_levels, m_treeState, m_smallTools, m_bigTools, m_flags;
    TProblemDomain *m_pd = nullptr;
    QList<int> m_availableLanguages;
    int m_currentLocale = 0;
    // Compared only, never dereferenced: the object may be gone.
    std::int32_t m_captionLevelOID = -1;
    bool m_forceRefresh = false;
    bool m_idleQueued = false;
};

// The program's main data module; nullptr before it is made and after it is freed.
TDMNewMain *DMNewMain();

} // namespace kv
