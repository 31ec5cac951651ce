#pragma once
// The "Service Profile" editor: ID, name, quality profile, the programme and alternate programme
// of each period, the frequency profile of each object kind, comment and link references of one
// service profile of a basis set. OK needs ID and name, a new ID free in the basis set, and the
// model-data right. The basis set and the profile are the caller's.
//
// The day counts of the programme codes (days, thorough floor, thorough inventory) are kept as
// stored here; the programme-code frame edits them.

#include "domain/vocabulary/StateEnums.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kv {

class TBasisSet;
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
    std::array<QLabel *, 3> pnPeriod{};
    std::array<components::TGridBox *, 7> cbFreqID{};
    std::array<QLineEdit *, 7> edFreqName{};
    QPlainTextEdit *SP_Comment;
    std::array<TLinkRefEdit *, 3> edLinkRef{};
    QPushButton *btnOK, *btnCancel, *btnHelp;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void fillBoxes();
    void pgmChanged(int Period);

    TBasisSet *m_basisSet;
    TFormMode m_mode;
};

} // namespace kv
