#pragma once
// The "Replace" window: re-points every object line of one kind that names an object ID to another
// ID, in all basis models of a list at once. It works on the models in memory (each changed line
// stores itself); the comparison is exact, the new ID is taken as typed. Changing needs the
// model-data right; without it Replace is disabled and writes nothing.

#include <QDialog>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace kv {

class TBasisModelList;
class TFormSearchSelect;

class TFormReplace : public QDialog {
    Q_OBJECT
public:
    explicit TFormReplace(QWidget *Owner = nullptr);

    // The models to work on (not owned); nothing happens without a list.
    void SetBasisModelList(TBasisModelList *List);
    // Every distinct line ID of the chosen kind, in the order met (models, then lines, in list order).
    QStringList DistinctIDs() const;
    // Fills the pick window with DistinctIDs; with OK its first chosen entry goes into "Select".
    void SelectClick();
    // Re-points the lines; the window stays open. Nothing without the right.
    void ReplaceClick();

    // Runs the pick window modally; a test replaces it.
    std::function<int(TFormSearchSelect &)> RunModal;

    QComboBox *cbReplace;
    QLineEdit *edtSelect, *edtValue;
    QPushButton *btnSelect, *btnReplace, *btnClose, *btnHelp;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    TBasisModelList *m_list = nullptr;
};

} // namespace kv
