#pragma once
// "Periods": the modal window over the period profiles. The list on the left; the selected
// profile is edited in place, every change written at once: the names of its three periods, the
// period of each weekday and of holidays, and the cycle length, with the days each period gets
// per cycle and per year. Writing needs the model-data right; without it the window only shows.
//
// Use: create (owned by the opener), optionally SelectOnShow, exec. Profiles are not owned.

#include "app/shell/bases/FormBase.h"
#include "domain/vocabulary/DomainEnums.h"

#include <array>
#include <functional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv {

class TPeriodProfile;
class TPeriodProfileList;
class TProfileNumberForm;
namespace shell {
class TObserver;
}

class TPeriodsForm : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TPeriodsForm(QWidget *Owner = nullptr);
    ~TPeriodsForm() override;

    // The profile to select once the list is filled (the customer options hand theirs in).
    void SelectOnShow(TPeriodProfile *Profile) { m_selectOnShow = Profile; }
    // Fills the list (done by the first show as well); idempotent.
    void FillList();
    TPeriodProfile *SelectedProfile() const;
    void SelectProfile(TPeriodProfile *Profile);

    // The shown profile into the controls.
    void ShowProfile(TPeriodProfile *Profile);
    // The day figures from the radio rows and the length; written into the profile unless loading.
    void DaysChanged();
    void PeriodDefChanged();
    void PeriodNameChanged(int N);
    // "Set name": the generated name into the selected profile.
    void SetNameClick();
    void NewClick();
    void EditClick();
    void DeleteClick();
    void UpdateButtons();
    // The text of lbPer for the shown length.
    QString PerText() const;

    // How the number dialog is run; exec by default (tests answer it).
    std::function<int(TProfileNumberForm &)> RunModal;

    QTreeWidget *lstviewPeriodProfiles;
    QPushButton *bitbtnNew, *bitbtnEdit, *bitbtnDelete, *btSetName, *bitbtnClose;
    QPlainTextEdit *memoDescription;
    QLineEdit *edID, *edName;
    std::array<QLineEdit *, 3> PeriodName{};
    QComboBox *cboxPeriodDef;
    // Rows Monday … Sunday, then holidays; columns P1, P2, P3, None.
    std::array<std::array<QRadioButton *, 4>, 8> rb{};
    std::array<QLabel *, 3> PeriodDaysPer{};
    QLabel *NoWork_DaysPer, *Summing_DaysPerPeriod, *Summing_PeriodsPerYear, *Summing_DaysPerYear, *lbPer;
    QLabel *imPeriodText;

    void ApplicationHint(const QString &Hint) override;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    bool mayWrite() const;
    TPeriodProfileList *profiles() const;
    QTreeWidgetItem *findRow(TPeriodProfile *Profile) const;
    void setRow(TPeriodProfile *Profile);
    void enableFields(bool Enabled);
    TPeriodType rowType(int Row) const;
    void setRowType(int Row, TPeriodType Type);
    void DrawPeriodNames();
    void clearFields();

    bool m_loading = false;
    bool m_filled = false;
    TPeriodProfile *m_selectOnShow = nullptr;
    shell::TObserver *Observer1;
};

} // namespace kv
