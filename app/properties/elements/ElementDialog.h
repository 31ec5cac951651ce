#pragma once
// What both row editors' dialogs share: OK, Cancel and the hidden Help button, the details button
// that switches between the two client heights (its state the active user's
// "ShowDetailsObjectRelation", written back and stored when the dialog closes), the view mode in
// which Cancel reads "Close", takes OK's place and Enter confirms nothing, and F1 for the help topic.
//
// An editor built on it names its row model and the controls of the row's shared values
// (TRowControls) through bindRow and gets: the plan types and their enabling, the local frequency
// typed and normalised, the global change on a click on a looked-up value, the looked-up values,
// times, cost and comment shown (showRow), the lookup, show and focus on first showing, and OK
// writing the row. It builds its own layout and shows its own fields.

#include "app/properties/elements/ElementChoices.h"
#include "app/properties/elements/RowEditorModel.h"
#include "app/shell/bases/FormBase.h"

#include <array>
#include <functional>
#include <set>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace kv::elements {


// The controls in which both editors show a row's looked-up and local values.
struct TRowControls {
    QLineEdit *GlobalFreq = nullptr, *GlobalPeriod = nullptr, *LocalFreq = nullptr;
    QComboBox *LocalPeriod = nullptr;
    QCheckBox *UseLocal = nullptr;
    QComboBox *PlanType = nullptr;
    QLabel *PlanTypeLabel = nullptr;
    std::array<QLineEdit *, 5> Times{};
    QLineEdit *Cost = nullptr, *WorkType = nullptr;
    QPlainTextEdit *Memo = nullptr;
};

class TRoomElementDialog : public TDialogMainBase {
    Q_OBJECT
public:
    TRoomElementDialog(const QString &Name, QWidget *Owner, bool Editable, int HeightWithDetails,
                       int HeightWithoutDetails);

    bool GetEditable() const { return m_editable; }
    bool DetailsShown() const;
    // sbDetailsClick: the dialog height by the details button.
    void sbDetailsClick();

    QWidget *pnButtons;
    QPushButton *bitbtnOK, *bitbtnCancel, *bitbtnHelp;
    QToolButton *sbDetails;

    // Runs the object picker and the global change window modally; a test replaces it.
    std::function<int(QDialog &)> RunModal;

    // Fill from the lookup, the OK button and the focus, when the dialog is first shown.
    void FormActivate();
    // OK: the row written, then the dialog closed.
    void bitbtnOKClick();

    // Widget helpers: a text or an index set without firing, a read-only edit.
    static void SetEditText(QLineEdit &Edit, const QString &Text);
    static void SelectIndex(QComboBox &Box, int Index);
    static QLineEdit *ReadOnlyEdit(QWidget *Parent, const QString &Name);
    // The entries of Choices, their codes as item data, without firing.
    static void FillChoices(QComboBox &Box, const TChoices &Choices);

protected:
    // The client area of Height above the buttons and its grid; a caption in the grid.
    QWidget *buildBody(int Height);
    QLabel *addLabel(const QString &Text, int Row, int Col = 0);
    QWidget *m_body = nullptr;
    QGridLayout *m_grid = nullptr;
    TRowEditorModel &row() const { return *m_row; }
    // The row model and its shared controls; a click on one of them or on MoreDetails offers the
    // global change, the local frequency edit normalises what is typed, the plan types are filled.
    void bindRow(TRowEditorModel &Model, const TRowControls &Controls, std::initializer_list<QWidget *> MoreDetails);
    // The local periods filled, the time edit of the basis set's time set marked, the times and
    // the cost usable by the right.
    void resetRow();
    // The shared controls and OK from the row model, without firing.
    void showRow();
    // The row's values read, then shown.
    void loadRow();
    // Every control from the model; m_showing is set meanwhile.
    virtual void showData() = 0;
    // Where the focus goes when the dialog is first shown.
    virtual QWidget *initialFocus() const = 0;
    bool m_showing = false;

    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void showEvent(QShowEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    void done(int Result) override;
    // Places the buttons at the bottom of the current height.
    void placeButtons();

private:
    void localFrequencyKeyUp();
    // The global change of the row's shared method, when the model offers one: the window, and on
    // its confirmed OK the store and the refresh of the rows; then the lookup again and the show.
    void globalChangeClick();
    void storeDetailsSetting();
    bool m_editable;
    int m_withDetails, m_withoutDetails;
    bool m_stored = false;
    bool m_activated = false;
    std::set<QObject *> m_details;
    TRowEditorModel *m_row = nullptr;
    TRowControls m_rowControls;
};

// An editor of the element list's Interface on the dialog: the caller's fields go into the row
// model named by bindRow, Execute runs the dialog.
template <class Interface>
class TRoomElementEditor : public TRoomElementDialog, public Interface {
public:
    using TRoomElementDialog::TRoomElementDialog;
    void SetObjectType(TObjectType Type) override { row().ObjectType = Type; }
    void SetCurrentColumn(int Column) override { row().FocusColumn = Column; }
    void SetRowIndex(int Index) override { row().ElementIndex = Index; }
    void LoadElement() override { loadRow(); }
    bool Execute() override { return exec() == QDialog::Accepted; }
    int AddedIndex() const override { return row().NewElementIndex; }
};

} // namespace kv::elements
