#pragma once
// What both row editors' dialogs share: OK, Cancel and the hidden Help button, the details button
// that switches between the two client heights (its state the active user's
// "ShowDetailsObjectRelation", written back and stored when the dialog closes), the view mode in
// which Cancel reads "Close", takes OK's place and Enter confirms nothing, and F1 for the help topic.

#include "app/properties/elements/ElementChoices.h"
#include "app/shell/bases/FormBase.h"

#include <array>
#include <functional>
#include <set>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace kv::elements {

class TLocalFrequency;
class TRowEditorModel;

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
    virtual void FormActivate() = 0;

    // Widget helpers: a text or an index set without firing, a read-only edit.
    static void SetEditText(QLineEdit &Edit, const QString &Text);
    static void SelectIndex(QComboBox &Box, int Index);
    static QLineEdit *ReadOnlyEdit(QWidget *Parent, const QString &Name);
    // The entries of Choices, their codes as item data, without firing.
    static void FillChoices(QComboBox &Box, const TChoices &Choices);

protected:
    // A click on one of these widgets offers the global change.
    void watchDetails(std::initializer_list<QWidget *> Widgets);
    // The local frequency edit: entering remembers its text, every key release normalises it.
    void watchLocalFrequency(QLineEdit *Edit, TLocalFrequency &Local);
    virtual void localFrequencyKeyUp() = 0;
    virtual void globalChangeClick() = 0;
    // The global change of the row's shared method, when the model offers one: the window, and on
    // its confirmed OK the store and the refresh of the rows; then the lookup again.
    void runGlobalChange(TRowEditorModel &Model);
    // The time edit of the basis set's time set marked, the times and the cost usable by the right.
    static void markTimes(const std::array<QLineEdit *, 5> &Times, QLineEdit &Cost, const TRowEditorModel &Model);

    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void showEvent(QShowEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    void done(int Result) override;
    // Places the buttons at the bottom of the current height.
    void placeButtons();

private:
    void storeDetailsSetting();
    bool m_editable;
    int m_withDetails, m_withoutDetails;
    bool m_stored = false;
    bool m_activated = false;
    std::set<QObject *> m_details;
    QLineEdit *m_localFrequency = nullptr;
    TLocalFrequency *m_local = nullptr;
};

} // namespace kv::elements
