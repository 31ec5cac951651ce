#pragma once
// The dialog that assigns the puck's buttons of a digitizer profile: the user points at one of the
// eight rows and presses a puck button; the code the tablet reports goes into that row.
//
// OWNERSHIP: the profiles belong to the system settings; the dialog only writes into one of them.

#include "app/shell/bases/FormBase.h"

#include <array>

class QLabel;

namespace kv {

class TDigitizerProfile;
class TDigitizerProfileList;

class TFrDigitizerButtonAssign : public TDialogMainBase {
    Q_OBJECT
public:
    explicit TFrDigitizerButtonAssign(TDigitizerProfileList &Profiles, QWidget *Owner = nullptr);
    ~TFrDigitizerButtonAssign() override;

    // Edits profile Index and shows its codes; false (nothing changes) for an index out of the list.
    bool SelectProfile(int Index);
    void ShowProfileButtons(const TDigitizerProfile &Profile);
    // A row is under the mouse.
    bool IsRowHovered() const { return m_hoveredRow != 0; }
    int HoveredRow() const { return m_hoveredRow; }
    // Writes Code into the hovered row.
    void ShowButtonCode(int Code);
    // The eight rows into Profile (nothing when none); a row that holds no integer stores the
    // button's default code (1, 2, 4, 8, 0, 0, 0, 0).
    void StoreButtons(TDigitizerProfile *Profile) const;
    // The rows into the edited profile.
    void SaveButtons();
    int ProfileIndex() const { return m_profileIndex; }
    // Row 1 … 8's code label (lbMouseReg1 … lbMouseReg8).
    QLabel *RowLabel(int Row) const { return m_codes.at(size_t(Row - 1)); }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // The mouse moved over a control: its row (1 … 8), or 0 for anything else.
    void MouseMoveOverAComponent(QObject *Control);
    void watch(QWidget *Control, int Tag);

    TDigitizerProfileList &m_profiles;
    int m_profileIndex = -1;
    int m_hoveredRow = 0;
    std::array<QLabel *, 8> m_codes{};
};

} // namespace kv
