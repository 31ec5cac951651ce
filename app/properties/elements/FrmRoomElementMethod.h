#pragma once
// "Method": the modal dialog in which a method row under an object row is added, or viewed and
// changed; its values and their write-back are the TRoomElementMethodModel's.

#include "app/calc/RoomElementListParts.h"
#include "app/properties/elements/ElementDialog.h"
#include "app/properties/elements/MethodEditorModel.h"

namespace kv::components {
class TGridBox;
class TZVRComboBox;
} // namespace kv::components

namespace kv::elements {

class TFrRoomElementMethod : public TRoomElementEditor<calc::IRoomElementMethodEditor> {
    Q_OBJECT
public:
    TFrRoomElementMethod(QWidget *Owner, calc::TCalcModel &Model, calc::TCalcElements &Elements, int Mode,
                         bool Editable);

    TRoomElementMethodModel &Data() { return m_data; }

    void SetOwnerOID(std::int32_t OID) override { m_data.OwnerReference = OID; }
    void ClearFields() override;
    void LoadOwnerObject(int Index) override;

    void BMM_IDChange();

    QLineEdit *BMO_ID, *BMO_Name, *BMM_Name, *BMM_GlobalFreq, *BMM_GlobalFreqPeriodDefinition, *BMM_LocalFreq;
    components::TGridBox *BMM_ID;
    QComboBox *BMM_cboxPeriodDefinition;
    QCheckBox *BMM_chkboxUseLocalFreq;
    components::TZVRComboBox *cbPlanType;
    QLabel *lbPlanType;
    std::array<QLineEdit *, 5> BMM_Times{};
    QLineEdit *BMM_Cost, *BMM_WorkType;
    QPlainTextEdit *BMM_Memo;

protected:
    void showData() override;
    QWidget *initialFocus() const override;

private:
    TRoomElementMethodModel m_data;
};

} // namespace kv::elements
