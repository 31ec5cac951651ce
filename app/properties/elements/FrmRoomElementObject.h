#pragma once
// "Object": the modal dialog in which an object row of a calculation is added, or viewed and
// changed; its values and their write-back are the TRoomElementObjectModel's. The element list
// opens it through the program's element-list parts.

#include "app/calc/RoomElementListParts.h"
#include "app/properties/elements/ElementDialog.h"
#include "app/properties/elements/ObjectEditorModel.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace kv {
class TFormObjectList;
}

namespace kv::components {
class TGridBox;
class TZVRComboBox;
} // namespace kv::components

namespace kv::elements {

class TFrRoomElementObject : public TRoomElementDialog, public calc::IRoomElementObjectEditor {
    Q_OBJECT
public:
    TFrRoomElementObject(QWidget *Owner, calc::TCalcModel &Model, calc::TCalcElements &Elements, int Mode,
                         bool Editable);

    TRoomElementObjectModel &Data() { return m_data; }

    // --- The element list's editor interface ---
    void SetObjectType(TObjectType Type) override { m_data.ObjectType = Type; }
    void SetCurrentColumn(int Column) override { m_data.FocusColumn = Column; }
    void SetRowIndex(int Index) override { m_data.ElementIndex = Index; }
    void InitNewObject(bool IncludeMethods) override;
    void LoadElement() override;
    bool Execute() override { return exec() == QDialog::Accepted; }
    int AddedIndex() const override { return m_data.NewElementIndex; }

    // Handlers.
    void FormActivate() override;
    void BMO_IDChange();
    void BMO_IDDblClick();
    void BMO_LocalFreqKeyUp();
    void BMO_GlobalFreqClick();
    void BMO_cbParametersChange();
    void bitbtnOKClick();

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
    void localFrequencyKeyUp() override { BMO_LocalFreqKeyUp(); }
    void globalChangeClick() override { BMO_GlobalFreqClick(); }

private:
    void showData();
    void updateOK();
    TRoomElementObjectModel m_data;
    bool m_showing = false;
};

} // namespace kv::elements
