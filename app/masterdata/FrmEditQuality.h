#pragma once
// The "Quality profile" dialog: ID, name and comment of one quality profile of a basis set, its
// AQL, the required INSTA 800 levels (0-5) for "Waste/Dust/Stains" and "Surface Soil" of the four
// object groups, each group switched off (-1/-1) by its "Inspect" box or Ctrl+1 ... Ctrl+4, and three
// link references. Writing needs the model-data right.

#include "app/shell/bases/FormEditBase.h"

#include <QSpinBox>

#include <array>

class QCheckBox;
class QComboBox;

namespace kv {

class TLinkRefEdit;

// A level box: 0-5 while its group is inspected; any other text typed becomes "0". A switched-off
// box shows "  ----".
class TQualityLevelBox : public QSpinBox {
    Q_OBJECT
public:
    static constexpr const char *OffText = "  ----";
    explicit TQualityLevelBox(QWidget *Parent = nullptr);
    // Off: disabled at -1 showing "  ----"; on: enabled at 0.
    void SetRowEnabled(bool Enabled);
    // The box's text field (where typing goes).
    using QSpinBox::lineEdit;

protected:
    QValidator::State validate(QString &Input, int &Pos) const override;
};

class TFormEditQuality : public TFormEditBase {
    Q_OBJECT
public:
    // The four rows in the order of their keys Ctrl+1 ... Ctrl+4.
    enum TRow { rwInventory, rwWall, rwFloor, rwCeiling, RowCount };

    explicit TFormEditQuality(QWidget *Owner = nullptr);

    void ShowObject() override;
    void StoreObject() override;

    // The dust and spot boxes of a row on (at 0 and 0) or off ("  ----").
    void SetRowEnabled(TRow Row, bool Enabled);
    // The AQL the drop-down stands for: the number of its selected item, 0 when none or no number.
    double SelectedAQL() const;

    QComboBox *cbAQL;
    std::array<QCheckBox *, RowCount> cbInspect{};
    std::array<TQualityLevelBox *, RowCount> edtDust{}, edtSpot{};
    std::array<TLinkRefEdit *, 3> edLinkRef{};

private:
    // The Inspect box of Row changed by the user (ignored while the dialog is filled).
    void inspectClicked(TRow Row, bool Checked);
    // Selects the drop-down's item of Value (one decimal, the user's decimal separator); a value that is
    // none of the choices is added as an item of its own so that saving keeps it.
    void selectAQL(double Value);
    int m_choices = 0; // the calculator's items; an item after them is a stored value
};

} // namespace kv
