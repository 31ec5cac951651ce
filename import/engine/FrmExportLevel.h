#pragma once
// "Export to Excel": the selected levels (and what lies below them) as separated-values text, one
// column per chosen level property. The columns are picked and ordered in a check list (or, after
// a double-click on "Progress", with two category-button lists); six column profiles can be saved
// and loaded. The rows themselves are built by TLevelExportRows.

#include "import/engine/FrmExport.h"

#include <memory>

class QListWidget;
class QListWidgetItem;
class QMenu;
class QTimer;
class QToolButton;

namespace kv::props {
class TLevelPropManager;
}
namespace kv::components {
class TCategoryButtons;
}

namespace kv {

class TFormExportLevel : public TFormExport {
    Q_OBJECT
public:
    static const QString kProfileName; // "ExportPath"
    static const QString kSpreadsheetFilter;

    explicit TFormExportLevel(QWidget *Owner = nullptr);
    ~TFormExportLevel() override;

    // The options stay in view during the export.
    void ShowOptions(bool) override {}
    void BuildExportText(QStringList &Lines) override;

    props::TLevelPropManager &Manager() const { return *m_manager; }
    // The profile string of the shown columns: caption ":" position ":True;" each, in list order.
    QString ProfileText() const;
    // Applies a profile string (empty: every column shown in list order) and sorts the columns.
    void ApplyProfile(const QString &Text);
    // Saves to / loads from the profile value "ExportPath" + Number (1 … 6).
    void SaveProfile(int Number);
    void LoadProfile(int Number);

protected:
    void resizeEvent(QResizeEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

    // Every column exported in caption order, or none.
    void SelectAll(bool All) override;

private:
    void renumber();
    void refillList();
    void fitListColumns();
    void itemChanged(QListWidgetItem *Item);
    void moveSelected(int Step);
    void updateButtons();
    int tickedCount() const;
    void fillColumnButtons();
    void toggleColumnButtons();
    void availableMouseDown(Qt::MouseButton Button, QPoint Point);
    void exportMouseDown(Qt::MouseButton Button, QPoint Point);
    void moveToExport(int Category, int Index);
    void moveBack(int Category, int Index);
    void followExportButtons();
    int groupCategory(int Group) const;

    std::unique_ptr<props::TLevelPropManager> m_manager;
    bool m_updating = false;
    int m_currentExportCategory = -1;
    qint64 m_lastClickMs = 0;
    QPoint m_lastClickPoint;
    QObject *m_lastClickSource = nullptr;

    QCheckBox *cbLineNumber, *cbAutoUniqIndex, *cbColumnHeader, *cbInactive, *cbExportOnlyCustomerLevel;
    QListWidget *m_lvLevelAttri;
    QToolButton *m_spUp;
    QToolButton *m_spDown;
    QToolButton *m_sbSave;
    QToolButton *m_sbLoad;
    QMenu *m_pmSave;
    QMenu *m_pmLoad;
    QWidget *m_listPage;
    QWidget *m_buttonsPage;
    QLabel *m_lbProgress;
    components::TCategoryButtons *m_cbDataFields;
    components::TCategoryButtons *m_cbTabFields;
};

} // namespace kv
