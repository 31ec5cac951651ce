#pragma once
// "Method": the modal dialog in which a method row under an object row is added, or viewed and
// changed; its values and their write-back are the TRoomElementMethodModel's.

#include "app/calc/RoomElementListParts.h"
#include "app/properties/elements/ElementDialog.h"
#include "app/properties/elements/MethodEditorModel.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace kv::components {
class TGridBox;
class TZVRComboBox;
} // namespace kv::components

namespace kv::elements {

class TFrRoomElementMethod : public TRoomElementDialog, public calc::IRoomElementMethodEditor {
    Q_OBJECT
public:
    TFrRoomElementMethod(QWidget *Owner, calc::TCalcModel &Model, calc::TCalcElements &Elements, int Mode,
                         bool Editable);

    TRoomElementMethodModel &Data() { return m_data; }

    void SetOwnerOID(std::int32_t OID) override { m_data.OwnerReference = OID; }
    void SetObjectType(TObjectType Type) override { m_data.ObjectType = Type; }
    void SetCurrentColumn(int Column) override { m_data.FocusColumn = Column; }
    void SetRowIndex(int Index) override { m_data.ElementIndex = Index; }
    void ClearFields() override;
    void LoadOwnerObject(int Index) override;
    void LoadElement() override;
    bool Execute() override { return exec() == QDialog::Accepted; }
    int AddedIndex() const override { return m_data.NewElementIndex; }

    void FormActivate() override;
    void BMM_IDChange();
    void BMM_LocalFreqKeyUp();
    void BMM_GlobalFreqClick();
    void bitbtnOKClick();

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
    void localFrequencyKeyUp() override { BMM_LocalFreqKeyUp(); }
    void globalChangeClick() override { BMM_GlobalFreqClick(); }

private:
    void showData();
    TRoomElementMethodModel m_data;
    bool m_showing = false;
};

} // namespace kv::elements
