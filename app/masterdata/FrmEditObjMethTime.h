#pragma once
// The "Edit object method time" dialog: the nine furnish levels of one time set of a floor
// object's method, each time in an edit and, but for the standard level 5, an "Automated" box.
// OK gives the edited row; Cancel leaves the caller's row alone.

#include "app/masterdata/FurnishLevels.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QPushButton;

namespace kv {

namespace components {
class TZVRNumEdit;
}

class TFormEditObjMethTime : public QDialog {
    Q_OBJECT
public:
    // Row is copied; its automated levels are first recomputed from its standard time.
    TFormEditObjMethTime(QWidget *Owner, double TimeDiffFactor, const TFurnishRow &Row);

    // The row as edited.
    const TFurnishRow &GetRow() const { return m_row; }
    // Level 1 … 9's edit; cbAuto for levels 1 … 4 and 6 … 9 (nullptr for 5).
    components::TZVRNumEdit *edtTime(int Level) const { return m_times[std::size_t(Level - 1)]; }
    QCheckBox *cbAuto(int Level) const { return m_boxes[std::size_t(Level - 1)]; }

    QPushButton *btnOK, *btnCancel, *btnHelp;

private:
    void showRow();

    double m_factor;
    TFurnishRow m_row;
    std::array<components::TZVRNumEdit *, 9> m_times{};
    std::array<QCheckBox *, 9> m_boxes{};
    bool m_showing = false;
};

} // namespace kv
