#pragma once
// What the object row editor holds and does, apart from its widgets: the values of its controls,
// the basis-set lookup behind the ID, the preview, the local-frequency editing and the write-back
// into the calculation's rows on OK. The dialog shows these values and calls these operations;
// tests drive them alone.
//
// OWNERSHIP: the model and the rows belong to the caller and outlive the editor.

#include "app/properties/elements/RowEditorModel.h"

#include <QString>

namespace kv {
class TCustomObject;
}

namespace kv::elements {

// Where the focus goes when the dialog opens.
enum class TObjectFocus { foID, foAmount, foParameter1, foLocalFreq };

class TRoomElementObjectModel : public TRowEditorModel {
public:
    TRoomElementObjectModel(calc::TCalcModel &Model, calc::TCalcElements &Elements, int Mode, bool Editable);

    // --- The controls' values ---
    QString ID;
    double Amount = 1;
    int Parameter1 = 0, Parameter2 = 0; // indexes into Parameters1 / Parameters2, -1 none
    bool CalcAreaBased = true;
    int Rounding = 0;
    int IncludeMethods = 0;
    bool IncludeMethodsEnabled = true;
    QString Formula;
    QString FormulaReduced, FormulaResult;

    TChoices Parameters1, Parameters2;

    // --- What the lookup gave ---
    bool Exists = false;
    bool IsGroup() const { return Item.IsGroup; }
    QString Preview;

    // Clears the dialog for ObjectType; IncludeMethods enables the methods choice.
    void InitNewObject(bool IncludeMethodsOnCreate);
    // The values of row ElementIndex.
    void LoadElement() override;
    // A new ID: the lookup and, for an existing object, its unit type as parameter 1 and
    // "[Not used]" as parameter 2.
    void SetID(const QString &Value);
    void FillFromLookup() override;
    void UpdatePreview();
    // The formula's reduced form and result (for a room model only), then the preview.
    void SetFormula(const QString &Value);
    // Whether the ID box, the amount and the local frequency controls are usable.
    bool IDEnabled() const;
    bool AmountEnabled() const { return true; }
    bool LocalFrequencyEnabled() const { return !IsGroup(); }
    bool IncludeMethodsUsable() const { return IncludeMethodsEnabled && !IsGroup(); }
    bool ShowsAreaBasedSwitch() const { return m_model.GetCalcObjectsAreaBased(); }
    bool OkEnabled() const override { return !ID.isEmpty() && m_editable; }
    TObjectFocus InitialFocus() const;


    // The object picker's list (nullptr without an object set) and the object of the current ID.
    TBaseList *PickerList() const;
    TCustomObject *CurrentObject() const;

    // The base method of the current object and its frequency for the model's profile, when the
    // user may change key figures and the type has an object set and a real profile.
    TGlobalChangeTarget GlobalChangeTarget() const override;

    // The parameter types chosen; ptAmount for no entry.
    TParameterType ParameterA() const;
    TParameterType ParameterB() const;
    void SetParameterA(TParameterType Type);
    void SetParameterB(TParameterType Type);

    // OK: writes the rows (false when it may not: not editable or no ID).
    bool Write() override;

private:
    void addMethods(TCustomObject &Object, TIncludeMethods Which, TPlanType PlanType, std::int32_t OwnerOID);

};

} // namespace kv::elements
