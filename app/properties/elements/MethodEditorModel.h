#pragma once
// What the method row editor holds and does, apart from its widgets: the owning object row, the
// method chosen among that object's methods, its local frequency and plan type, the lookup of
// the method's shared values, and the write-back into the calculation's rows on OK.
//
// OWNERSHIP: the model and the rows belong to the caller and outlive the editor.

#include "app/properties/elements/RowEditorModel.h"

#include <QString>

#include <vector>

namespace kv {
class TCustomObject;
}

namespace kv::elements {

class TRoomElementMethodModel : public TRowEditorModel {
public:
    TRoomElementMethodModel(calc::TCalcModel &Model, calc::TCalcElements &Elements, int Mode, bool Editable);

    // Set by the caller: the owner of a new row.
    std::int32_t OwnerReference = -1;

    // --- The controls' values ---
    QString OwnerID, OwnerName;
    // The owning object's methods but its base method, in list order.
    std::vector<TObjectMethod *> Methods;
    QString MethodID;

    void ClearFields();
    // The owner: the nearest row at or above Index that is not a method row, and its methods.
    void LoadOwnerObject(int Index);
    void LoadElement() override;
    void SetMethodID(const QString &Value);
    void FillFromLookup() override;
    bool OkEnabled() const override { return !MethodID.isEmpty() && m_editable; }
    bool FocusOnLocalFrequency() const { return FocusColumn == 7; }

    // The chosen method of the owning object and its frequency for the model's profile, when the
    // user may change key figures and the type has an object set and a real profile.
    TGlobalChangeTarget GlobalChangeTarget() const override;

    bool Write() override;

private:
    TCustomObject *ownerObject() const;

    TCustomObject *m_owner = nullptr; // the basis set's
};

} // namespace kv::elements
