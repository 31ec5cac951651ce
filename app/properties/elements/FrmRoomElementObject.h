#pragma once
// "Object": the modal dialog in which an object row of a calculation is added, or viewed and
// changed; its values and their write-back are the TRoomElementObjectModel's. The element list
// opens it through the program's element-list parts.

#include "app/calc/RoomElementListParts.h"
#include "app/properties/elements/ElementDialog.h"
#include "app/properties/elements/ObjectEditorModel.h"

class QDoubleSpinBox;

namespace kv {
class TFormObjectList;
}

namespace kv::components {
class TGridBox;
class TZVRComboBox;
} // namespace kv::components

namespace kv::elements {

class TFrRoomElementObject : public TRoomElementEditor<calc::IRoomElementObjectEditor> {
    Q_OBJECT
public:
    TFrRoomElementObject(QWidget *Owner, calc::TCalcModel &Model, calc::TCalcElements &Elements, int Mode,
                         bool Editable);

    TRoomElementObjectModel &Data() { return m_data; }

    // --- The element list's editor interface ---
    void InitNewObject(bool IncludeMethods) override;

    // Handlers.
    void BMO_IDChange();
    void BMO_IDDblClick();
    void BMO_cbParametersChange();

    QLabel *pnHeader, *BMO_Name, *BMO_Unit, *BMO_XAmount, *lbPlanType;
    components::TGridBox *BMO_ID;
    QToolButton *btnPick;
    QDoubleSpinBox *BMO_Amount;
    QComboBox *BMO_cbParameters, *BMO_cbParameters2, *cbRounding, *BMO_cboxPeriodDefinition;
    QCheckBox *cbCalcM2Based, *BMO_chkboxUseLocalFreq;
    QLineEdit *BMO_GlobalFreq, *BMO_GlobalFreqPeriodDefinition, *BMO_LocalFreq;
    components::TZVRComboBox *cbPlanType, *BMO_cbInclMethods;
    std::array<QLineEdit *, 5> BMO_Times{};
    QLineEdit *BMO_Cost, *BMO_WorkType;
    QPlainTextEdit *BMO_Memo;
    QLineEdit *EditFormulaDefined, *EditFormulaReduced, *EditFormulaResult;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void showData() override;
    QWidget *initialFocus() const override;

private:
    TRoomElementObjectModel m_data;
};

} // namespace kv::elements
