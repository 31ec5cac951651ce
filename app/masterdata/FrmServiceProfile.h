#pragma once
// The "Service Profile" editor: ID, name, quality profile, the programme and alternate programme
// of each period, the frequency profile of each object kind, comment and link references of one
// service profile of a basis set. OK needs ID and name, a new ID free in the basis set, and the
// model-data right. The basis set and the profile are the caller's.
//
// Each period's programme code (days, thorough floor, thorough inventory) is edited in a
// programme-code frame of 31 days; a typed programme ID that names a code takes its values. The
// programmes and the alternate programmes lie on the two pages "Normal" and "Alternate" of the
// notebook nbPgms, which the button sbPgm beside "Pgm." turns.

#include "domain/vocabulary/DomainEnums.h"
#include "domain/vocabulary/StateEnums.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace kv {

class TBasisSet;
class TFrPgmCode;
class TFreqProfile;
class TLinkRefEdit;
class TServiceProfile;
namespace components {
class TGridBox;
}

class TServiceProfileForm : public QDialog {
    Q_OBJECT
public:
    // The frequency boxes' kinds, in their order: inventory, floor, wall, ceiling, supplementary
    // time, window, outdoor.
    static const std::array<TObjectType, 7> FreqKinds;

    // Profile nullptr for a new one (fmAdd).
    TServiceProfileForm(QWidget *Owner, TBasisSet *BasisSet, TServiceProfile *Profile, TFormMode Mode);

    void ShowProfile(TServiceProfile *Profile);
    // Writes the dialog into Profile; a typed ID that names no profile becomes an unstored one.
    void StoreProfile(TServiceProfile *Profile);
    void UpdateOKButton();
    // The name fields beside the boxes.
    void RefreshNames();

    QLineEdit *edID, *edName;
    components::TGridBox *cbQualityID;
    QLineEdit *edQualityTXT;
    std::array<QLineEdit *, 3> SP_Pgm{}, SP_AltPgm{};
    // The "..." buttons of the programme and alternate programme edits.
    std::array<QPushButton *, 3> sbPgmP{}, sbAltPgmP{};
    std::array<TFrPgmCode *, 3> FrPgmCode{};
    std::array<QLabel *, 3> pnPeriod{};
    // Page 0 "Normal": the programme edits and frames; page 1 "Alternate": the alternate edits.
    QStackedWidget *nbPgms;
    QToolButton *sbPgm;
    // Turns the notebook to its other page.
    void sbPgmClick();
    std::array<components::TGridBox *, 7> cbFreqID{};
    std::array<QLineEdit *, 7> edFreqName{};
    QPlainTextEdit *SP_Comment;
    std::array<TLinkRefEdit *, 3> edLinkRef{};
    QPushButton *btnOK, *btnCancel, *btnHelp;

    // The programme-code picker of a type with the current ID: the chosen ID, or none when
    // cancelled. A test replaces it; by default the "Programcode Descriptions" window.
    std::function<std::optional<QString>(TPgmType, const QString &)> PickProgramCode;
    // Opens the picker for period Period's programme (or its alternate) edit; the edit's change
    // runs in any case.
    void PickProgram(int Period, bool Alternate);
    // Runs a frequency-profile picker; a test replaces it, by default the picker's own exec.
    std::function<int(QDialog &)> RunPicker;
    // Opens the frequency-profile picker of box Kind on its object set's profiles; with OK and a
    // chosen profile, its ID goes into the box.
    void PickFreqProfile(std::size_t Kind);

protected:
    void showEvent(QShowEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void fillBoxes();
    void pgmChanged(int Period);
    void altPgmChanged(int Period);

    TBasisSet *m_basisSet;
    TFormMode m_mode;
};

} // namespace kv
