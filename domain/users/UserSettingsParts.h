#pragma once
// The plain parts of a user's settings: hints and the online interval, pictogram colours, drawing
// options, tab layouts, and the formats in which times, areas and lengths are entered and shown.
// Each part belongs to its TUserSettings; a change through a setter marks the settings changed.

#include "domain/vocabulary/DomainEnums.h"
#include "domain/vocabulary/ParameterTypes.h"
#include "domain/vocabulary/StateEnums.h"
#include "platform/typinfo/TypInfo.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace kv {

class TBaseObject;
class TUserSettings;

// Tab position and style of a page control, in the platform's order.
KV_DECLARE_ENUM(TTabPosition, tpTop, tpBottom, tpLeft, tpRight)
KV_DECLARE_ENUM(TTabStyle, tsTabs, tsButtons, tsFlatButtons)

// Base of the parts: a change through a setter marks the settings changed.
class TUserSettingsPart : public TObject {
    KV_CLASS(TUserSettingsPart)
public:
    explicit TUserSettingsPart(TUserSettings *ASettings = nullptr) : m_settings(ASettings) {}
    TUserSettingsPart(const TUserSettingsPart &) = delete;
    TUserSettingsPart &operator=(const TUserSettingsPart &) = delete;
    TUserSettings *GetSettings() const { return m_settings; }

protected:
    // Stores Value when it differs and then tells the settings.
    template <typename T> void assign(T &Field, const T &Value)
    {
        if (Field == Value)
            return;
        Field = Value;
        changed();
    }
    void changed();

private:
    TUserSettings *m_settings;
};

// Generates the getter and setter of a plain field of a part.
#define KV_PART_FIELD(Type, Name, Field)                                                           \
    Type Get##Name() const { return Field; }                                                       \
    void Set##Name(Type Value) { assign(Field, Value); }

class TBehaviour : public TUserSettingsPart {
    KV_CLASS(TBehaviour)
public:
    using TUserSettingsPart::TUserSettingsPart;
    KV_PART_FIELD(int, HintWait, m_hintWait)
    KV_PART_FIELD(int, HintShow, m_hintShow)
    // Seconds between the writes of the online mark; the sync layer reads it in 1123 ms steps.
    KV_PART_FIELD(int, DBUpdate, m_dbUpdate)
    KV_PART_FIELD(bool, HintInListView, m_hintInListView)

private:
    int m_hintWait = 0;
    int m_hintShow = 10;
    int m_dbUpdate = 5;
    bool m_hintInListView = true;
};

// Colours of the week-plan pictograms (the platform's colour integers, red in the low byte).
class TPictoColor : public TUserSettingsPart {
    KV_CLASS(TPictoColor)
public:
    using TUserSettingsPart::TUserSettingsPart;
    KV_PART_FIELD(int, NoCleaning, m_noCleaning)
    KV_PART_FIELD(int, LtFlo, m_ltFlo)
    KV_PART_FIELD(int, LtInv, m_ltInv)
    KV_PART_FIELD(int, ThoFlo, m_thoFlo)
    KV_PART_FIELD(int, ThoInv, m_thoInv)

private:
    int m_noCleaning = 16777215;
    int m_ltFlo = 65535;
    int m_ltInv = 65535;
    int m_thoFlo = 255;
    int m_thoInv = 32768;
};

// Drawing (CAD) preferences.
class TCADSettings : public TUserSettingsPart {
    KV_CLASS(TCADSettings)
public:
    using TUserSettingsPart::TUserSettingsPart;
    KV_PART_FIELD(bool, OneDrawing, m_oneDrawing)
    KV_PART_FIELD(TLevelType, ShowLevelType, m_showLevelType)
    KV_PART_FIELD(int, DrawingCursor, m_drawingCursor)
    KV_PART_FIELD(bool, AxisShow, m_axisShow)
    KV_PART_FIELD(int, AxisColor, m_axisColor)
    KV_PART_FIELD(bool, GridSnap, m_gridSnap)
    KV_PART_FIELD(bool, GridShow, m_gridShow)
    KV_PART_FIELD(int, GridColor, m_gridColor)
    KV_PART_FIELD(int, GridStyle, m_gridStyle)
    KV_PART_FIELD(int, GridDistance, m_gridDistance)
    // The stored value, but false while the shift key is held down.
    bool GetGuidelinesSnap() const { return m_guidelinesSnap && !m_temporaryHoldingDownShift; }
    void SetGuidelinesSnap(bool Value) { assign(m_guidelinesSnap, Value); }
    KV_PART_FIELD(bool, GuidelinesShow, m_guidelinesShow)
    KV_PART_FIELD(int, GuidelinesColor, m_guidelinesColor)
    KV_PART_FIELD(int, GuidelinesStyle, m_guidelinesStyle)
    KV_PART_FIELD(int, GuidelinesDistance, m_guidelinesDistance)
    KV_PART_FIELD(int, GuidelinesInvisibles, m_guidelinesInvisibles)
    KV_PART_FIELD(bool, PrintSectionsShow, m_printSectionsShow)
    KV_PART_FIELD(TCADInfoState, InfoState, m_infoState)
    KV_PART_FIELD(bool, TemporaryHoldingDownShift, m_temporaryHoldingDownShift)
    KV_PART_FIELD(bool, TemporaryHoldingDownPanButton, m_temporaryHoldingDownPanButton)
    KV_PART_FIELD(bool, ViewTexts, m_viewTexts)
    KV_PART_FIELD(bool, ViewWeekplanning, m_viewWeekplanning)
    KV_PART_FIELD(bool, ViewComments, m_viewComments)
    KV_PART_FIELD(bool, ViewSymbols, m_viewSymbols)
    KV_PART_FIELD(bool, ViewDXFs, m_viewDXFs)
    KV_PART_FIELD(bool, SystemGridInactive, m_systemGridInactive)
    KV_PART_FIELD(bool, SystemGridUnassigned, m_systemGridUnassigned)
    KV_PART_FIELD(bool, RecalcOnGridChange, m_recalcOnGridChange)
    KV_PART_FIELD(bool, DarkenSelection, m_darkenSelection)
    KV_PART_FIELD(bool, ShowGridAmount, m_showGridAmount)
    KV_PART_FIELD(bool, ShowGridArea, m_showGridArea)
    KV_PART_FIELD(bool, ShowOnlyWPInfoInRelatedRoomsOnSpecificFiltering, m_showOnlyWPInfo)
    KV_PART_FIELD(TSpecificRoomTextShow, SpecificRoomTextShow, m_specificRoomTextShow)
    KV_PART_FIELD(bool, SystemGridShowGridBeforeInactity, m_systemGridShowGridBeforeInactity)

private:
    bool m_oneDrawing = true;
    TLevelType m_showLevelType = TLevelType::ltFloorPart;
    int m_drawingCursor = 0;
    bool m_axisShow = true;
    int m_axisColor = 16711680;
    bool m_gridSnap = false;
    bool m_gridShow = true;
    int m_gridColor = 14737632;
    int m_gridStyle = 0;
    int m_gridDistance = 100;
    bool m_guidelinesSnap = true;
    bool m_guidelinesShow = true;
    int m_guidelinesColor = 255;
    int m_guidelinesStyle = 2;
    int m_guidelinesDistance = 12;
    int m_guidelinesInvisibles = 1;
    bool m_printSectionsShow = false;
    TCADInfoState m_infoState = TCADInfoState::cisNone;
    bool m_temporaryHoldingDownShift = false;
    bool m_temporaryHoldingDownPanButton = false;
    bool m_viewTexts = true;
    bool m_viewWeekplanning = true;
    bool m_viewComments = true;
    bool m_viewSymbols = true;
    bool m_viewDXFs = true;
    bool m_systemGridInactive = true;
    bool m_systemGridUnassigned = true;
    bool m_recalcOnGridChange = true;
    bool m_darkenSelection = false;
    bool m_showGridAmount = true;
    bool m_showGridArea = false;
    bool m_showOnlyWPInfo = true;
    TSpecificRoomTextShow m_specificRoomTextShow = TSpecificRoomTextShow::srtsStandard;
    bool m_systemGridShowGridBeforeInactity = false;
};

// Tab positions of the three page controls of the level window.
class TPagecontrolPos : public TUserSettingsPart {
    KV_CLASS(TPagecontrolPos)
public:
    using TUserSettingsPart::TUserSettingsPart;
    KV_PART_FIELD(TTabPosition, Data, m_data)
    KV_PART_FIELD(TTabPosition, Properties, m_properties)
    KV_PART_FIELD(TTabPosition, KeyFigures, m_keyFigures)

private:
    TTabPosition m_data = TTabPosition::tpTop;
    TTabPosition m_properties = TTabPosition::tpTop;
    TTabPosition m_keyFigures = TTabPosition::tpTop;
};

// Tab styles of the same three page controls.
class TPagecontrolStyle : public TUserSettingsPart {
    KV_CLASS(TPagecontrolStyle)
public:
    using TUserSettingsPart::TUserSettingsPart;
    KV_PART_FIELD(TTabStyle, Data, m_data)
    KV_PART_FIELD(TTabStyle, Properties, m_properties)
    KV_PART_FIELD(TTabStyle, KeyFigures, m_keyFigures)

private:
    TTabStyle m_data = TTabStyle::tsTabs;
    TTabStyle m_properties = TTabStyle::tsTabs;
    TTabStyle m_keyFigures = TTabStyle::tsTabs;
};

// How times are shown, and the conversion of a time in centiminutes into that text.
class TTimeFormat : public TUserSettingsPart {
    KV_CLASS(TTimeFormat)
public:
    using TUserSettingsPart::TUserSettingsPart;
    KV_PART_FIELD(TShowAs, ShowAs, m_showAs)
    KV_PART_FIELD(int, CminDecimals, m_cminDecimals)
    KV_PART_FIELD(int, HrsDecimals, m_hrsDecimals)
    KV_PART_FIELD(int, MinDecimals, m_minDecimals)
    KV_PART_FIELD(int, FTEDecimals, m_fteDecimals)
    KV_PART_FIELD(double, FTEHours, m_fteHours)
    KV_PART_FIELD(bool, ShowZeroHours, m_showZeroHours)
    KV_PART_FIELD(bool, ShowSeconds, m_showSeconds)
    KV_PART_FIELD(bool, ShowNullChar, m_showNullChar)

    // Keeps the customer's figures for PeriodType, then the time as ShowAs wants it: "-" for 0
    // with ShowNullChar, else an optional "-" and the absolute value. Customer may be nullptr.
    QString ConvertTimeViaUser(TCMin Time, TPeriodType PeriodType, const TBaseObject *Customer);
    // The same without customer figures.
    QString ConvertTimeViaUserX(TCMin Time);
    // "h:mm:ss", "h:mm", "m:ss" or "m" by ShowZeroHours and ShowSeconds.
    QString ConvertCMinToMinSec(TCMin Time) const;
    // Hours scaled to full-time equivalents by the kept customer figures.
    QString ConvertFTE(int Decimals, TPeriodType PeriodType, TCMin Time) const;
    // Keeps the customer's rounds per year of the periodic and spring cleanings and, from its
    // period profile, the weeks and the days per year of PeriodType (all 0 when missing).
    void SettingCustomerRelatedInfo(const TBaseObject *Customer, TPeriodType PeriodType);

    // The kept customer figures.
    double RoundsPerYearPeriodic1() const { return m_roundsPeriodic1; }
    double RoundsPerYearPeriodic2() const { return m_roundsPeriodic2; }
    double RoundsPerYearSpring() const { return m_roundsSpring; }
    double PeriodDaysPerYear() const { return m_daysPerYear; }
    double PeriodWeeks() const { return m_weeks; }

private:
    QString convert(TCMin Time, TPeriodType PeriodType) const;

    TShowAs m_showAs = TShowAs::saCMin;
    int m_cminDecimals = 0;
    int m_hrsDecimals = 2;
    int m_minDecimals = 2;
    int m_fteDecimals = 2;
    double m_fteHours = 0;
    bool m_showZeroHours = false;
    bool m_showSeconds = true;
    bool m_showNullChar = true;
    double m_roundsPeriodic1 = 0;
    double m_roundsPeriodic2 = 0;
    double m_roundsSpring = 0;
    double m_daysPerYear = 0;
    double m_weeks = 0;
};

// How the times of one kind of object (per item, per area, per length) are shown.
class TBaseTimeFormat : public TUserSettingsPart {
    KV_CLASS(TBaseTimeFormat)
public:
    explicit TBaseTimeFormat(TUserSettings *ASettings = nullptr, TObjUnitType AUnit = TObjUnitType::utItem)
        : TUserSettingsPart(ASettings), m_objUnitType(AUnit) {}
    KV_PART_FIELD(TTimeUnit, TimeUnit, m_timeUnit)
    KV_PART_FIELD(TObjUnitType, ObjUnitType, m_objUnitType)
    KV_PART_FIELD(TMultiplyUnit, MultiplyUnit, m_multiplyUnit)
    KV_PART_FIELD(std::int8_t, DecimalsCmin, m_decimalsCmin)
    KV_PART_FIELD(std::int8_t, DecimalsSec, m_decimalsSec)
    KV_PART_FIELD(std::int8_t, DecimalsMin, m_decimalsMin)
    KV_PART_FIELD(std::int8_t, DecimalsHour, m_decimalsHour)
    KV_PART_FIELD(std::int8_t, DecimalsProductionRate, m_decimalsProductionRate)

private:
    TTimeUnit m_timeUnit = TTimeUnit::tuMin;
    TObjUnitType m_objUnitType;
    TMultiplyUnit m_multiplyUnit = TMultiplyUnit::mu1;
    std::int8_t m_decimalsCmin = 0;
    std::int8_t m_decimalsSec = 0;
    std::int8_t m_decimalsMin = 2;
    std::int8_t m_decimalsHour = 2;
    std::int8_t m_decimalsProductionRate = 0;
};

class TObjectTimeFormat : public TUserSettingsPart {
    KV_CLASS(TObjectTimeFormat)
public:
    explicit TObjectTimeFormat(TUserSettings *ASettings = nullptr);
    ~TObjectTimeFormat() override;
    TBaseTimeFormat *GetItembasedFormat() const { return m_item.get(); }
    TBaseTimeFormat *GetAreabasedFormat() const { return m_area.get(); }
    TBaseTimeFormat *GetPerimeterbasedFormat() const { return m_perimeter.get(); }

private:
    std::unique_ptr<TBaseTimeFormat> m_item;
    std::unique_ptr<TBaseTimeFormat> m_area;
    std::unique_ptr<TBaseTimeFormat> m_perimeter;
};

// How times are entered.
class TEnterTimeFormat : public TUserSettingsPart {
    KV_CLASS(TEnterTimeFormat)
public:
    using TUserSettingsPart::TUserSettingsPart;
    KV_PART_FIELD(TEnterAs, EnterTimeAs, m_enterTimeAs)
    KV_PART_FIELD(std::int8_t, DecimalsCmin, m_decimalsCmin)
    KV_PART_FIELD(std::int8_t, DecimalsM2x, m_decimalsM2x)
    KV_PART_FIELD(std::int8_t, DecimalsMin, m_decimalsMin)
    KV_PART_FIELD(std::int8_t, DecimalsSec, m_decimalsSec)
    KV_PART_FIELD(std::int8_t, DecimalsSqIn, m_decimalsSqIn)
    KV_PART_FIELD(std::int8_t, DecimalsSqFt, m_decimalsSqFt)
    KV_PART_FIELD(std::int8_t, DecimalsSqYd, m_decimalsSqYd)

private:
    TEnterAs m_enterTimeAs = TEnterAs::eaCmin;
    std::int8_t m_decimalsCmin = 0;
    std::int8_t m_decimalsM2x = 0;
    std::int8_t m_decimalsMin = 3;
    std::int8_t m_decimalsSec = 0;
    std::int8_t m_decimalsSqIn = 0;
    std::int8_t m_decimalsSqFt = 0;
    std::int8_t m_decimalsSqYd = 0;
};

// How areas and lengths are entered and shown.
class TMeasurementFormat : public TUserSettingsPart {
    KV_CLASS(TMeasurementFormat)
public:
    using TUserSettingsPart::TUserSettingsPart;
    KV_PART_FIELD(TEnterAs, EnterAreaAs, m_enterAreaAs)
    KV_PART_FIELD(TEnterAs, EnterLengthAs, m_enterLengthAs)
    KV_PART_FIELD(int, DecimalsM2, m_decimalsM2)
    KV_PART_FIELD(int, DecimalsSqIn, m_decimalsSqIn)
    KV_PART_FIELD(int, DecimalsSqFt, m_decimalsSqFt)
    KV_PART_FIELD(int, DecimalsSqYd, m_decimalsSqYd)
    KV_PART_FIELD(int, DecimalsMeters, m_decimalsMeters)
    KV_PART_FIELD(int, DecimalsFeet, m_decimalsFeet)
    KV_PART_FIELD(int, DecimalsYards, m_decimalsYards)

private:
    TEnterAs m_enterAreaAs = TEnterAs::eaM2;
    TEnterAs m_enterLengthAs = TEnterAs::eaMeters;
    int m_decimalsM2 = 2;
    int m_decimalsSqIn = 2;
    int m_decimalsSqFt = 2;
    int m_decimalsSqYd = 2;
    int m_decimalsMeters = 2;
    int m_decimalsFeet = 2;
    int m_decimalsYards = 2;
};

} // namespace kv
