#pragma once
// The edit in which times, production rates, areas and lengths are typed. It holds the value in
// eleven units at once, shows and accepts it in the entry unit and converts on every change; the
// time and area families are tied as a production rate (area per hour = 6000 ÷ cmin).

#include "app/components/values/FixedDecimalEdit.h"
#include "app/components/values/NumEditAs.h"

#include <QLabel>
#include <QPointer>

#include <array>

class QLabel;

namespace kv::components {

class TZVRNumEdit : public TFixedDecimalEdit {
public:
    explicit TZVRNumEdit(QWidget *Parent = nullptr);
    ~TZVRNumEdit() override;

    // A unit's value; writing a different value stores it, makes it ValueEnteredAs, derives every
    // other unit and shows the entry unit's value without firing any event.
    double GetUnitValue(TEnterAs Unit) const { return m_values[size_t(Unit)]; }
    void SetUnitValue(TEnterAs Unit, double Value);
    double GetValueCmin() const { return GetUnitValue(TEnterAs::eaCmin); }
    void SetValueCmin(double V) { SetUnitValue(TEnterAs::eaCmin, V); }
    double GetValueMin() const { return GetUnitValue(TEnterAs::eaMin); }
    double GetValueSec() const { return GetUnitValue(TEnterAs::eaSec); }
    double GetValueHours() const { return GetUnitValue(TEnterAs::eaHours); }
    double GetValueM2() const { return GetUnitValue(TEnterAs::eaM2); }
    double GetValueSqIn() const { return GetUnitValue(TEnterAs::eaSqIn); }
    double GetValueSqFt() const { return GetUnitValue(TEnterAs::eaSqFt); }
    double GetValueSqYd() const { return GetUnitValue(TEnterAs::eaSqYd); }
    void SetValueSqYd(double V) { SetUnitValue(TEnterAs::eaSqYd, V); }
    double GetValueMeter() const { return GetUnitValue(TEnterAs::eaMeters); }
    double GetValueFeet() const { return GetUnitValue(TEnterAs::eaFeet); }
    double GetValueYards() const { return GetUnitValue(TEnterAs::eaYards); }
    // Cmin per square metre: ValueCmin in the metric system; in the imperial system ValueCmin holds
    // cmin per square foot, so it is ValueCmin ÷ 0.09290304 (written: × 0.09290304).
    double GetValueCminPerM2() const;
    // Does nothing when M2Enabled is off.
    void SetValueCminPerM2(double Value);

    // The number in the text; writing formats it and, when the text differs, replaces it (the
    // change handling runs and the number becomes the entry unit's value).
    double GetValue() const { return TextValue(); }
    void SetValue(double Value);

    TEnterAs GetEnterAs() const { return m_enterAs; }
    void SetEnterAs(TEnterAs Value);
    TEnterAs GetValueEnteredAs() const { return m_valueEnteredAs; }
    std::int8_t GetUnitDecimals(TEnterAs Unit) const { return m_unitDecimals[size_t(Unit)]; }
    void SetUnitDecimals(TEnterAs Unit, std::int8_t Value);
    QString GetUnitText(TEnterAs Unit) const { return m_unitTexts[size_t(Unit)]; }
    void SetUnitText(TEnterAs Unit, const QString &Value);
    // 0 … 9; the text is re-formatted.
    void SetDecimals(int Value);
    bool GetUseThousandSeparator() const { return m_useThousandSeparator; }
    void SetUseThousandSeparator(bool Value);
    TUnitSystem GetUnitSystem() const { return m_flags.UnitSystem; }
    // Stores it, then moves an entry unit that the system does not offer.
    void SetUnitSystem(TUnitSystem Value);
    // Stored only.
    bool GetM2Enabled() const { return m_flags.M2Enabled; }
    void SetM2Enabled(bool Value) { m_flags.M2Enabled = Value; }
    bool GetUseTimeUnits() const { return m_flags.UseTimeUnits; }
    void SetUseTimeUnits(bool Value) { m_flags.UseTimeUnits = Value; }
    bool GetUseHourUnit() const { return m_flags.UseHourUnit; }
    void SetUseHourUnit(bool Value) { m_flags.UseHourUnit = Value; }
    bool GetUseSquareInchUnit() const { return m_flags.UseSquareInchUnit; }
    void SetUseSquareInchUnit(bool Value) { m_flags.UseSquareInchUnit = Value; }
    bool GetUseLengthUnits() const { return m_flags.UseLengthUnits; }
    void SetUseLengthUnits(bool Value) { m_flags.UseLengthUnits = Value; }
    bool GetTypePopup() const { return m_typePopup; }
    void SetTypePopup(bool Value) { m_typePopup = Value; }

    // Leaves the old settings and joins the new ones, which push their values.
    TZVRNumEditAs *GetZVRNumEditAs() const { return m_editAs.get(); }
    void SetZVRNumEditAs(TZVRNumEditAs *Value);
    // The label shows the entry unit's text; a left click selects the next unit, a right click the
    // previous one (through the settings when linked). Not owned.
    QLabel *GetTextLabel() const { return m_label; }
    void SetTextLabel(QLabel *Label);
    // Hint := text, one blank and the entry unit's text.
    void UpdateHint();

    void NextEnterAs();
    void PreviousEnterAs();

    // Units offered by the flags (of the settings when linked) and the decimals 0 … 5.
    QMenu *BuildPopupMenu() override;

    std::function<void()> OnNewValueEntered;

protected:
    bool MinusToggles() const override;
    void TextChangedByUser() override;
    void Entering() override;
    void Leaving() override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void derive(TEnterAs Written);
    void showUnitValue();
    QString pattern() const;
    void updateLabel();

    std::array<double, UnitCount> m_values{};
    std::array<std::int8_t, UnitCount> m_unitDecimals;
    std::array<QString, UnitCount> m_unitTexts;
    TEnterAs m_enterAs = TEnterAs::eaCmin;
    TEnterAs m_valueEnteredAs = TEnterAs::eaCmin;
    TUnitFlags m_flags;
    bool m_useThousandSeparator = true;
    bool m_typePopup = true;
    TWeakRef<TZVRNumEditAs> m_editAs;
    QPointer<QLabel> m_label;
};

} // namespace kv::components
