#pragma once
// The base frame of the program's master-data lists: a report-style view of one domain list with
// the buttons Add, Edit, Delete, Select, Help and Close stacked beside it, the Delete, Undo and Select All
// commands, a row count, and a summary pie chart that can take the list's place. Its observer keeps
// the rows in step with every insert, change and delete of the domain objects. Descendants supply
// EditItem and NewItem, name the class of the list's objects on obGen (SetPDClassName) and, where
// needed, give their own row texts. A list of several classes observes the others through
// ObserveAlso; a list edited in an edit dialog runs it through RunEditDialog (and New through
// RepeatWhileAutoCreate). The frame owns none of the objects it shows.
//
// Row layout: each row carries its object. When column 0 has the tag 1 the caption is the object's
// name and column 1 its user ID; otherwise the caption is the user ID and column 1 the name.

#include "app/shell/bases/Observers.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/bases/UserRights.h"
#include "platform/rtl/Set.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class QAction;
class QDialog;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv {

class TBaseList;
class TBaseObject;
class TFormEditBase;
class TSummaryChart;
namespace components {
class TZVRNumEditAs;
}

class TFrameStdList : public QWidget {
    Q_OBJECT
public:
    enum class TStdButton { sbNew, sbEdit, sbDelete, sbSelect, sbHelp, sbClose };
    using TStdButtons = TSet<TStdButton>;
    // The item data role that holds a row's object, and the header data role of a column's tag.
    static constexpr int ObjectRole = Qt::UserRole + 1;
    static constexpr int TagRole = Qt::UserRole + 2;
    // The button column's steps: New, Edit and Delete, then Select, Help and Close.
    static constexpr int SmallStep = 28, LargeStep = 34;

    // Name is the frame's component name (the key of its list view's sort state).
    explicit TFrameStdList(const QString &Name, QWidget *Parent = nullptr);
    ~TFrameStdList() override;

    // Edits the selected object / creates a new one.
    virtual void EditItem() = 0;
    virtual void NewItem() = 0;
    // Rebuilds every row from the list, in list order, then sorts them. An error shows "Error
    // loading list!" once and leaves the rows added so far.
    virtual void FillList();
    // Shows the buttons of the set (Help never) and stacks them.
    virtual void SetButtons(TStdButtons Buttons);
    // The object of the focused selected row (else the first selected); nullptr when none.
    virtual TBaseObject *GetSelectedItem();
    // Selects only the object's row, scrolled into view and focused; nothing when it has none.
    virtual void SelectObject(TBaseObject *Obj);
    // Sets the texts of the object's row; nothing when it has none.
    virtual void UpdateListItem(TBaseObject *Obj);
    // Switches the summary chart; a change reloads.
    virtual void SetShowChart(bool Value);
    // Appends a row for the object; returns it (owned by the view).
    virtual QTreeWidgetItem *AddListItem(TBaseObject *Obj);

    // The list shown (not owned); setting it does not fill.
    TBaseList *GetList() const { return m_list; }
    void SetList(TBaseList *List);
    // Busy cursor and busy flag around FillList.
    void Reload();
    // Removes the object's row when it has one (busy meanwhile).
    void DeleteListItem(TBaseObject *Obj);
    void UpdateAllItems();
    // The row of an object; nullptr when none.
    QTreeWidgetItem *FindItem(const TBaseObject *Obj) const;
    static TBaseObject *ObjectOf(const QTreeWidgetItem *Item);
    // The N-th selected object in row order; nullptr when fewer are selected.
    TBaseObject *GetSelectedObject(int N) const;
    int GetSelectedCount() const;
    void ClearSelection();

    TStdButtons GetButtons() const { return m_buttons; }
    // A picker: Select, Help and Close, select mode, no popup on the list, Select the default.
    void SetupAsPicker(bool MultiSelect);
    // A picker that also edits: all buttons, Select the default (select mode and popup unchanged).
    void SetupAsPickerWithEdit(bool MultiSelect);
    bool GetSelectMode() const { return m_selectMode; }
    void SetSelectMode(bool Value) { m_selectMode = Value; }
    void MarkAdded() { m_added = true; }
    void MarkEdited() { m_edited = true; }
    bool GetAdded() const { return m_added; }
    bool GetEdited() const { return m_edited; }
    bool GetDeleted() const { return m_deleted; }
    bool GetBusy() const { return m_busy; }

    bool GetShowChart() const { return m_showChart; }
    bool IsChartVisible() const;
    // Lays the chart over the list view and shows or hides it.
    void ShowChart(bool Visible);
    // A slice for Count > 0: Area in the user's area unit, labelled
    // Name ": " Text "  [" area " " unit " / " Count "]".
    void AddChartValue(const QString &Name, const QString &Text, double Area, int Count);
    void SetChartTitle(const QString &Text);
    void SetChartFooter(const QString &Text);
    // The area unit and its format (the time-format module's); without one, square metres as given.
    void SetAreaFormat(const components::TZVRNumEditAs *Format) { m_areaFormat = Format; }

    bool GetHideHeader() const { return m_hideHeader; }
    void SetHideHeader(bool Value);

    // The header tag of a column (0 without one).
    int ColumnTag(int Column) const;
    void SetColumnTag(int Column, int Tag);

    // Enables the commands from the list, the selection and the undo stack. With a write area set,
    // New and Delete also need the user's write right there, and without it Edit reads "Show".
    void UpdateActions();
    // The program area whose write right the list's changes need; none by default.
    void SetWriteArea(TRightArea Area);
    // A descendant may add conditions of its own (a locked owner, say).
    virtual bool MayWrite() const { return !m_writeArea || TUserRights::MayWrite(*m_writeArea); }

    // The active user's "AutoCreate" (false without an active user).
    static bool AutoCreateOn();

    // Called by Select when assigned (instead of closing the window).
    std::function<void(QObject *Sender)> OnSelect;

    // The frame's components, for descendants.
    QWidget *pnBack;
    QLabel *pnHeader;
    QLabel *lbCountCaption, *lbCount, *lbSelectCountCaption, *lbSelectedCount;
    QTreeWidget *lvList;
    QWidget *pnButtons;
    QPushButton *btnNew, *btnEdit, *btnDelete, *btnSelection, *btnHelp, *btnClose;
    TSummaryChart *ChartSumming;
    TProblemDomain *PD;
    shell::TObserverList *osList;
    shell::TObserver *obGen;
    QAction *EditCopy1, *EditCut1, *EditDelete1, *EditPaste1, *EditUndo1, *acNew, *acEdit, *acSelectAll;
    QMenu *pmStd;

protected:
    // A list outside a form base follows a change of language as the forms do.
    void changeEvent(QEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    // The caption and column-1 text of an object's row.
    void RowTexts(const TBaseObject *Obj, QString &Caption, QString &Second) const;

    void lvListColumnClick(int Column);
    void lvListDblClick();
    void lvListKeyUp(int Key);
    void btnSelectionClick();
    // Deletes the selected rows' objects, asking first unless the user's AcceptDelete is on.
    void EditDelete1Execute();
    // The object clipboard over the list's selection: copy, cut (with the write right) and paste
    // into the list's owner (with the write right).
    void EditCopy1Execute();
    void EditCut1Execute();
    void EditPaste1Execute();
    void obGenUpdate(TObject *Obj, TUpdateType UpdateType);
    // Observers as obGen for the further classes of a list of several kinds; the frame owns them.
    std::vector<shell::TObserver *> ObserveAlso(std::initializer_list<const char *> ClassNames);
    // The kind's edit dialog on the selected object or a new one: it gets the list, the mode and
    // the frame's write right, and RunModal runs it. A confirmed run marks the list edited and
    // refreshes the edited row; a confirmed new object marks it added, gets its row when the
    // insert's notification has not made it (it may come later, or not at all in a bulk load),
    // and is selected. True for a confirmed new object.
    bool RunEditDialog(TFormEditBase &Dialog, bool New, const std::function<int(QDialog &)> &RunModal);
    // NewOne again while it confirms a new object and the user's AutoCreate is on.
    static void RepeatWhileAutoCreate(const std::function<bool()> &NewOne);

private:
    // Runs Work under the busy cursor when Action is enabled after a fresh look at the state.
    void clipboardCommand(QAction *Action, const std::function<void()> &Work);
    void layoutControls();
    void countChanged();
    void stackButtons();

    TBaseList *m_list = nullptr;
    TStdButtons m_buttons;
    bool m_selectMode = false;
    bool m_showChart = false;
    bool m_hideHeader = false;
    bool m_busy = false;
    bool m_added = false, m_edited = false, m_deleted = false;
    const components::TZVRNumEditAs *m_areaFormat = nullptr;
    std::optional<TRightArea> m_writeArea;
};

} // namespace kv
