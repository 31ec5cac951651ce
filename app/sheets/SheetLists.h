#pragma once
// Where master sheets are chosen and described: the sheet list frame of the main window's "Economy"
// page, which sums the result fields of the selected master sheets, the picker window through which
// the editor imports a master system sheet, and the master-sheet dialog, which edits ID, name and
// comment and opens the editor. Writing needs the economy write right; the frame's cell cleanup of
// a selected master sheet is a write too and runs only with it.

#include "app/shell/bases/FormBase.h"
#include "app/shell/bases/FormEditBase.h"
#include "app/shell/bases/FrameStdList.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QFrame;

namespace kv {
class TMasterCustomSheet;
namespace shell {
class TObserver;
}

namespace sheets {

class TFrameSheets : public TFrameStdList {
    Q_OBJECT
public:
    explicit TFrameSheets(QWidget *Parent = nullptr);
    // Saves the splitter position.
    ~TFrameSheets() override;

    void EditItem() override { ShowEditDialog(false); }
    void NewItem() override { ShowEditDialog(true); }
    bool ShowEditDialog(bool New);
    // Columns by the kind of list, the rows, the result list, the splitter position.
    void FillList() override;
    QTreeWidgetItem *AddListItem(TBaseObject *Obj) override;
    void UpdateListItem(TBaseObject *Obj) override;
    void SetButtons(TStdButtons Buttons) override;

    // The result fields of the selected master sheets, summed where several sheets deliver one.
    void RefreshResultFields();
    // Opens the editor on the selected master sheet.
    void EditSheet();
    // Appends the selected customer's results to the two economy files in Folder; false when
    // nothing was written (no customer sheet selected, or a file could not be written).
    bool ExportEconomics(const QString &Folder);
    // The splitter's top in the back panel; a place under 200 or within 50 of the bottom is ignored.
    int GetSplitterTop() const { return m_splitterTop; }
    void SetSplitterTop(int Top);

    bool GetDialogRunning() const { return m_dialogRunning; }
    void SetDialogRunning(bool Value) { m_dialogRunning = Value; }

    QTreeWidget *lvResultField;
    QFrame *paResize;
    QComboBox *cbCalcPeriod;
    QPushButton *btnEditSheet, *Button1;
    QAction *acEditSheet;
    shell::TObserver *obSystemSheet;

    // Runs the master-sheet dialog; tests put in their own.
    std::function<int(QDialog &)> RunModal;
    // Opens the editor on a master sheet, modally.
    std::function<void(TMasterCustomSheet *)> OpenEditor;
    // The folder "Ex" writes to; empty: nothing is written.
    std::function<QString()> ChooseFolder;

protected:
    void resizeEvent(QResizeEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void layoutSheets();
    bool systemList() const;
    QString registryKey() const;
    void periodChanged(int Index);
    int m_splitterTop = 250;
    bool m_dialogRunning = false;
    bool m_dragging = false;
};

// The master-sheet dialog.
class TFormEditSheet : public TFormEditBase {
    Q_OBJECT
public:
    explicit TFormEditSheet(QWidget *Owner = nullptr);
    // In new mode saves first (the master sheet is made with the typed ID, name and comment), then
    // opens the editor on the dialog's master sheet; the dialog stays open.
    void btnEditSheetClick();
    QPushButton *btnEditSheet;
    std::function<void(TMasterCustomSheet *)> OpenEditor;
};

// The sheet window, used as the editor's picker of master system sheets.
class TFormSheets : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TFormSheets(QWidget *Owner = nullptr);
    void SetSheetList(TBaseList *List);
    // Single choice, Select and Close; result list, splitter and period box hidden.
    void SetupAsPicker();
    TMasterCustomSheet *GetSelectedSheet() const;
    TFrameSheets *FrameSheets;
};

// The editor on Master, modal over Owner.
void EditMasterSheet(TMasterCustomSheet *Master, QWidget *Owner);

} // namespace sheets
} // namespace kv
