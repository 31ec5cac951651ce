#pragma once
// What every window of the programs shares: its size, place, side-panel width, title switch and
// tool-bar positions kept per user in the registry under FormSettings\<object name>, restored at
// every show and saved when it is closed or destroyed; a first show centred on its owner; and its
// place in the application's hint chain. TFormMainBase and TDialogMainBase bring it to main
// windows and dialogs.

#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <QString>

class QHBoxLayout;
class QPushButton;
class QToolBar;

namespace kv {

class TRegistry;

// The forms that take the application's hints: the newest one present is the handler. Each form
// removes only its own entry, so forms may be destroyed in any order.
class THintChain {
public:
    class IHandler {
    public:
        virtual ~IHandler() = default;
        virtual void ApplicationHint(const QString &Hint) = 0;
    };
    static void Add(IHandler *Handler);
    static void Remove(IHandler *Handler);
    // The current handler; nullptr when no form takes hints.
    static IHandler *Current();
    // Hands the hint to the current handler.
    static void Dispatch(const QString &Hint);
};

// The settings logic over one top-level widget.
class TFormBase : public THintChain::IHandler {
public:
    static QString SettingsRoot(); // "\SOFTWARE\Brinlow\Kalvora\FormSettings"

    int GetPanelWidth() const { return m_panelWidth; }
    void SetPanelWidth(int Value);
    QWidget *GetSidePanel() const { return m_sidePanel; }
    void SetSidePanel(QWidget *Control);
    bool GetShowTitle() const { return m_showTitle; }
    void SetShowTitle(bool Value) { m_showTitle = Value; }

    // True when the form's key holds "WindowState".
    bool HasFormSettings() const;

    virtual void LoadFormSettings();
    virtual void LoadFormSettingsOf(QWidget *Form);
    virtual void SaveFormSettings();
    virtual void SaveFormSettingsOf(QWidget *Form);
    // Descendants call the base first and then read or write values of their own in the same key.
    virtual void ReadFormSettings(TRegistry &Registry);
    virtual void WriteFormSettings(TRegistry &Registry);
    virtual void WriteFormSettingsOf(QWidget *Form, TRegistry &Registry);
    // The application's hint while this form is the chain's handler; nothing here.
    void ApplicationHint(const QString &Hint) override;

    // A window with a dialog border keeps its design size: here a fixed-size window.
    bool HasDialogBorder() const;
    // The tool bars of the form: depth first, not inside another tool bar.
    QList<QToolBar *> ToolBars() const;
    // Lays one tool bar out in its bar: heights of 22 and 26 or the first button's, width fitted.
    static void ArrangeToolBar(QToolBar *ToolBar, QWidget *ControlBar);
    // The tool bar as wide as its visible buttons.
    static void FitToolBarWidth(QToolBar *ToolBar);

    // The application's main form, the reference of forms without an owner form.
    static QWidget *ApplicationMainForm();
    static void SetApplicationMainForm(QWidget *Form);

protected:
    explicit TFormBase(QWidget *Form);
    ~TFormBase() override;
    // Called by the window classes.
    void formCreated();
    void formShown();
    void formHidden();
    void formDestroying();

private:
    void centreAndClamp(TRegistry &Registry);
    QWidget *referenceForm() const;

    QWidget *m_form;
    int m_panelWidth = 0;
    bool m_showTitle = false;
    QPointer<QWidget> m_sidePanel;
    bool m_centreOnOwner = false;
    bool m_shown = false;
};

class TFormMainBase : public QMainWindow, public TFormBase {
    Q_OBJECT
public:
    // Name is the object name, the form's key in the registry.
    explicit TFormMainBase(const QString &Name, QWidget *Owner = nullptr);
    ~TFormMainBase() override;

protected:
    void showEvent(QShowEvent *Event) override;
    void hideEvent(QHideEvent *Event) override;
    // A language installed while the window is open turns its texts (RetranslateShownTexts).
    void changeEvent(QEvent *Event) override;
};

class TDialogMainBase : public QDialog, public TFormBase {
    Q_OBJECT
public:
    explicit TDialogMainBase(const QString &Name, QWidget *Owner = nullptr);
    ~TDialogMainBase() override;

protected:
    void showEvent(QShowEvent *Event) override;
    void hideEvent(QHideEvent *Event) override;
    // A language installed while the window is open turns its texts (RetranslateShownTexts).
    void changeEvent(QEvent *Event) override;
};

// The OK (the default), Cancel and hidden Help buttons of a small edit dialog, named btnOK,
// btnCancel and btnHelp, right-aligned in a row of their own; the hints are their tooltips.
struct TDialogButtons {
    QPushButton *OK, *Cancel, *Help;
    QHBoxLayout *Row;
};
TDialogButtons OkCancelHelpButtons(QWidget *Dialog, const QString &OkHint, const QString &CancelHint = QString());

} // namespace kv
