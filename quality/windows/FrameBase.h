#pragma once
// The base of every page of the quality-control windows (customer, scheme, plan, inspection): the
// OK, Cancel and Help buttons, the edit state, the read-only switch, the events that tell the
// window of a changed name or identifier, and the rule that OK writes the page into every selected
// tree node of the edited class, not only into the one in focus.
//
// Ownership: the page owns its controls, its domain door and its balloon; the shown object
// (EditObject) and the tree node (Node) belong to the window's tree and the domain model.

#include "quality/windows/FrameBasePanel.h"

#include "platform/rtl/Set.h"

#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>

class QFrame;
class QLineEdit;
class QPushButton;
class QTreeWidgetItem;

namespace kv {
class TBaseObject;
class TProblemDomain;
struct TClassInfo;
} // namespace kv

namespace kv::quality {

// What a page is doing: writing its controls, filling them (edits then are no changes), holding
// edits, showing an object made for it and not yet confirmed, throwing edits away.
enum class TEditStateFlag { esApplying, esLoading, esModified, esNewObject, esCancelling };
using TEditState = TSet<TEditStateFlag>;

// The balloon messages of one page (the derived pages show their hints through it).
class TPageBalloon : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Shows Text under Title at the control's top-left (AtLeft) or top-right corner.
    void Show(QWidget *Control, const QString &Title, const QString &Text, bool AtLeft);
    // The text of the last balloon shown; empty before the first.
    const QString &LastText() const { return m_lastText; }

private:
    QString m_lastText;
};

class TFraBase : public TFraBasePanel {
    Q_OBJECT
public:
    explicit TFraBase(QWidget *Parent = nullptr);
    // Applies pending changes first.
    ~TFraBase() override;

    // --- Slots the derived pages fill -------------------------------------------------------------
    // The domain class the page edits.
    virtual const TClassInfo &EditedClass() const = 0;
    // Edits read-only, combo boxes without keys, grid boxes read-only in any case.
    virtual void SetReadOnly(bool Value);
    // Writes the controls into EditObject; Multi: a further selected object, not the one in view.
    virtual void Save(bool Multi);
    // Shows EditObject in the controls.
    virtual void Load();
    // Throws pending edits away: reloads, or deletes the object when it was made for the page.
    virtual void Cancel();
    // The page shows an object made for it.
    virtual void InitNewObject();
    virtual void SetButtonsVisible(bool Value);

    // --- What the window calls --------------------------------------------------------------------
    // Node := the node, after the pending changes went into the node shown so far; a node also
    // shows its object (SetObject).
    void SetNode(QTreeWidgetItem *Value);
    QTreeWidgetItem *GetNode() const { return m_node; }
    // Shows the object; another object than the shown one gets the pending changes applied first.
    void SetObject(TBaseObject *Object);
    TBaseObject *GetEditObject() const { return m_editObject; }
    // Writes pending edits into the shown object, and into every selected node of its class while
    // the page's node is selected (see the .cpp).
    void ApplyChanges();
    // The tree is losing Node or the model EditObject: the page forgets both without saving.
    void ReleaseObject();
    TEditState GetEditState() const { return m_editState; }
    // Replaces the flags; with esNewObject the page counts as modified and InitNewObject runs.
    void SetEditState(TEditState Value);
    bool GetReadOnly() const { return m_readOnly; }
    bool GetIsNewObject() const { return m_isNewObject; }
    // The OK/Cancel panel is visible: the page holds unconfirmed edits.
    bool ButtonsVisible() const;
    // The change handler of every edit of a page: marks it modified (not while loading); the name
    // edit "edtName" also passes its text on.
    void Changed(QObject *Sender);
    // Focuses the page, then its identifier edit "edtID" when it has one.
    void SetFocus();
    // The page's identifier edit "edtID"; nullptr without one.
    QLineEdit *FindIDEdit() const;
    // The week-day set of the day abbreviations in Text (Monday 2 … Sunday 128).
    static std::uint8_t DaysTextToSet(const QString &Text);

    // OK: writes the pending edits (pages may check them first).
    virtual void btnOkClick();
    void btnCancelClick();

    TProblemDomain &ProblemDomain() const { return *m_problemDomain; }
    TPageBalloon &Balloon() const { return *m_balloon; }

    std::function<void(const QString &)> OnUserIDChanged;
    std::function<void(const QString &)> OnNameChanged;

    QFrame *PanelButtons = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *ButtonHelp = nullptr;

protected:
    // Connects the edit's text changes to Changed.
    void WatchEdit(QLineEdit *Edit);
    void keyPressEvent(QKeyEvent *Event) override;
    // Swallows the keys of the combo boxes while the page is read-only.
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;

private:
    void userIDChanged(const QString &Text) const;
    void nameChanged(const QString &Text) const;

    bool m_readOnly = false;
    TEditState m_editState{TEditStateFlag::esLoading};
    bool m_isNewObject = false;
    TProblemDomain *m_problemDomain;
    TPageBalloon *m_balloon;
    TBaseObject *m_editObject = nullptr;
    QTreeWidgetItem *m_node = nullptr;
};

} // namespace kv::quality
