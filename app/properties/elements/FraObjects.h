#pragma once
// The list of the objects of one object set (ID, name, unit, work type of the base method, a
// state icon) with a popup command that changes the work type of the selected objects' base
// methods, and the small window that hosts it as the object picker. Changing work types, New and
// Delete need read/write on key figures; without it Edit reads "Show". The frame owns none of the
// objects it shows.

#include "app/shell/bases/FormBase.h"
#include "app/shell/bases/FrameStdList.h"

#include <array>

class QMenu;

namespace kv {

class TCustomObject;

class TFrameObjects : public TFrameStdList {
    Q_OBJECT
public:
    // The item data role of a row's state icon (0 … 5).
    static constexpr int StateIconRole = Qt::UserRole + 3;

    explicit TFrameObjects(QWidget *Parent = nullptr, const QString &Name = QStringLiteral("FrameObjects"));

    // Editing and creating objects is the master-data editors' (their subclass of this frame).
    void EditItem() override {}
    void NewItem() override {}
    QTreeWidgetItem *AddListItem(TBaseObject *Obj) override;
    void UpdateListItem(TBaseObject *Obj) override;

    bool GetShowGroups() const { return m_showGroups; }
    void SetShowGroups(bool Value) { m_showGroups = Value; }
    // Whether an object gets a row: not a group while groups are hidden, and of the shown set.
    bool IsListed(const TBaseObject *Obj) const;
    // 2 for a group, 4 for an object of two or more methods, 0 otherwise; 1 more with a comment.
    static int GetStateIcon(const TBaseObject *Obj);

    // The work-type command's state, its submenu captions and the change itself (after a "Yes").
    void acChangeWorkTypeUpdate();
    void acChangeWorkTypeExecute();
    void acCleaningExecute(int WorkType);

    QAction *acChangeWorkType;
    QMenu *miChangeWorktypeOnSelectedObjects;
    // acCleaning … acOtherWork3, tags 1 … 11.
    std::array<QAction *, 11> WorkTypeActions{};

private:
    void setRow(QTreeWidgetItem *Item, const TBaseObject *Obj) const;
    bool m_showGroups = true;
};

// "Objects": a window holding one object frame, used as a single-choice object picker.
class TFormObjectList : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TFormObjectList(QWidget *Owner = nullptr);

    TFrameObjects *FrameObjects;

    void SetObjectList(TBaseList *List);
    void SetupAsPicker();
    void SelectObject(TBaseObject *Object);
    TCustomObject *GetSelectedObject() const;
    void SetOnObjectChosen(std::function<void(QObject *Sender)> Handler);
    void SetShowGroups(bool Value);
};

} // namespace kv
