#pragma once
// The one set of time, cost, area and length formats of the program. Every window links its time
// and cost displays and its number edits to the settings this module owns, so one choice of the
// user restyles every open window. The module offers the popup menus of these choices, their
// captions, formatters for grids and lists and the conversions of square metres and metres into
// the shown unit, and writes the user's choices into the active user's settings.
//
// OWNERSHIP: one instance, made at program start before any window (the global DMTimeFormats()),
// owning its settings components and menus. The main window is reached through
// TTimeFormatsMainWindow, which it implements and registers; it is not owned.

#include "app/components/values/CurrencyEditAs.h"
#include "app/components/values/CurrencyExchange.h"
#include "app/components/values/NumEditAs.h"
#include "app/components/values/ShowPeriod.h"
#include "app/components/values/ShowTimeAs.h"
#include "domain/vocabulary/DomainEnums.h"
#include "domain/vocabulary/StateEnums.h"

#include <QString>

#include <functional>
#include <memory>

class QAction;
class QMenu;

namespace kv {

class TCalendarData;
class TCurrency;
class TPeriodProfile;
class TUserSettings;

// What the module asks of the main window.
class TTimeFormatsMainWindow {
public:
    virtual ~TTimeFormatsMainWindow() = default;
    // The area figure the window shows.
    virtual TAreaType ShownAreaType() const = 0;
    virtual void ShowAreaType(TAreaType AreaType) = 0;
    // Re-captions the window's area label with the unit text.
    virtual void SetAreaCaption(const QString &UnitText) = 0;
};

class TDMTimeFormats {
public:
    TDMTimeFormats();
    ~TDMTimeFormats();
    TDMTimeFormats(const TDMTimeFormats &) = delete;
    TDMTimeFormats &operator=(const TDMTimeFormats &) = delete;

    // Room components serve the displays of levels and rooms (kind 2), BM those of basis models (7).
    components::TZVRShowPeriod ShowPeriodRoom, ShowPeriodBM;
    components::TZVRShowTimeAs ShowTimeAsRoom, ShowTimeAsBM;
    components::TZVRCurrencyExchange CurrencyRates;
    components::TZVRCurrencyEditAs CurrencyEditAsRoom, CurrencyEditAsBM;
    components::TZVRNumEditAs TimeEditAs, ObjectTimeEditAs, AreaEditAs, LengthEditAs, ShowCostsAs;

    QMenu *pmShowTimePeriod() const { return m_pmShowTimePeriod.get(); }
    QMenu *pmShowTimePeriod2() const { return m_pmShowTimePeriod2.get(); }
    QMenu *pmShownAreaTypes() const { return m_pmShownAreaTypes.get(); }

    // The main window (not owned); nullptr until it registers.
    void SetMainWindow(TTimeFormatsMainWindow *Window) { m_mainWindow = Window; }

    // Fired after every change of a shown setting. Windows chain it: they keep the handler they
    // find, install their own that calls it, and put the kept one back when they are left.
    std::function<void()> OnChange;

    // --- Shown settings (both the room and the basis-model components, then OnChange) ---------
    // Also written to the active user's TimeFormat.ShowAs, and the user's settings saved.
    void SetShownTimeFormat(TShowAs ShowAs);
    void SetShownCalcPeriod(TCalcPeriod Step);
    void SetCminDecimals(int Value);
    void SetMinDecimals(int Value);
    void SetHoursDecimals(int Value);
    void SetFTEDecimals(int Value);
    void SetCminText(const QString &Value);
    void SetMinText(const QString &Value);
    void SetHoursText(const QString &Value);
    void SetMinSecText(const QString &Value);
    void SetFTEText(const QString &Value);
    void SetMinSecHours(bool Value);
    void SetMinSecSecs(bool Value);
    void SetShowNullChar(bool Value);
    // The installation's hours of one full-time equivalent, for both time settings.
    void SetFTEHours(double Value);
    TShowAs GetShowAs() const { return ShowTimeAsRoom.GetShowAs(); }
    TCalcPeriod GetShownCalcPeriod() const { return ShowPeriodRoom.GetShownCalcPeriod(); }

    // --- Steps and formats ---------------------------------------------------------------------
    // Along cpDay, cpOwnerPeriod, cpWeek … cpYear and round; nothing from cpDayAmount or cpCleaningDays.
    void ShowNextTimePeriod();
    void ShowPreviousTimePeriod();
    // saCMin, saMins, saHours, saMinSecs, saFTE and round.
    void ShowNextTimeFormat();
    // Fills the definitions of Kind (7 basis models, else rooms) from the profile's figures for the
    // calendar when both are given; OnChange fires in any case.
    void SetPeriodDefinition(TPeriodProfile *PeriodProfile, const TCalendarData *CalendarData,
                             double RoundsPerYearPeriodic1, double RoundsPerYearPeriodic2,
                             double RoundsPerYearSpring, int Kind);
    // Kind 2 rooms, 7 basis models; "??" for any other kind.
    QString FormatTime(int Kind, TPeriodType PeriodType, double Value) const;
    // The same for costs, a zero cost as "-".
    QString FormatCost(int Kind, TPeriodType PeriodType, double Value) const;
    // The time in cmin with the cmin decimals, no step (the hidden text when hidden).
    QString FormatRoomTime(double Value) const;
    QString GetTimeCaption() const { return TimeStepCaption(GetShownCalcPeriod()); }
    QString GetTimeShortCaption() const { return TimeStepShortCaption(GetShownCalcPeriod()); }
    QString GetCostCaption() const { return CostStepCaption(GetShownCalcPeriod()); }
    QString GetCostShortCaption() const { return CostStepShortCaption(GetShownCalcPeriod()); }
    static QString TimeStepCaption(TCalcPeriod Step);
    static QString TimeStepShortCaption(TCalcPeriod Step);
    static QString CostStepCaption(TCalcPeriod Step);
    static QString CostStepShortCaption(TCalcPeriod Step);

    // --- Areas and lengths (stored in square metres and metres) --------------------------------
    double AreaToShownUnit(double SquareMetres) const { return AreaToUnit(AreaEditAs.GetEnterAs(), SquareMetres); }
    static double AreaToUnit(TEnterAs Unit, double SquareMetres);
    double AreaFromShownUnit(double Value) const;
    // Cubic metres in the cube of the shown area unit's length (cubic inches, feet or yards).
    double VolumeToShownUnit(double CubicMetres) const;
    double LengthToShownUnit(double Metres) const;
    double LengthFromShownUnit(double Value) const;
    QString FormatArea(double SquareMetres) const;
    QString FormatLength(double Metres) const;
    QString GetAreaUnitText() const { return AreaEditAs.GetUnitText(); }
    QString GetLengthUnitText() const { return LengthEditAs.GetUnitText(); }
    // "Working area, #" … with the first "#" replaced by the area unit text; "?" for others.
    QString GetAreaTypeCaption(TAreaType AreaType) const;
    QString GetAreaTypeCaption(int AreaType) const;
    // A unit word of the other unit system becomes the current unit text (case-insensitive);
    // any other text comes back unchanged.
    QString LocalizeUnitText(const QString &Text) const;
    void SetDecimalsM2(int Value);
    void SetDecimalsSqIn(int Value);
    void SetDecimalsSqFt(int Value);
    void SetDecimalsSqYd(int Value);
    void SetDecimalsMeters(int Value);
    void SetDecimalsFeet(int Value);
    void SetDecimalsYards(int Value);
    // Copies the 30 rates of the system settings' currency into CurrencyRates (same codes); the
    // standard currency stays.
    void LoadCurrencyRates(const TCurrency &Rates);

    // --- Handlers -------------------------------------------------------------------------------
    // A unit or decimals chosen on a time, area or length setting: into the user's settings, saved.
    void TimeEditAsFormatChange();
    // The entry unit of the area or length settings changed: the main window's area caption and
    // the formatting hooks of the user's settings.
    void AreaEditAsEnterAsChange();
    // Installs the four formatting hooks bound to this module in Settings.
    void InstallFormatHooks(TUserSettings &Settings) const;

private:
    void changed();
    template <typename F> void bothTimes(F f);
    void saveUser(const std::function<void(TUserSettings &)> &Write);
    void buildMenus();
    void checkTimeFormatItems();
    void checkStepItems(QMenu *Menu);
    void areaTypesPopup();

    TTimeFormatsMainWindow *m_mainWindow = nullptr;
    std::unique_ptr<QMenu> m_pmShowTimePeriod;
    std::unique_ptr<QMenu> m_pmShowTimePeriod2;
    std::unique_ptr<QMenu> m_pmShownAreaTypes;
    QMenu *m_miChangeTimeFormat = nullptr;
    QMenu *m_miShowTimeAs = nullptr;
};

// The program's time-format module; nullptr before it is made and after it is freed.
TDMTimeFormats *DMTimeFormats();

} // namespace kv
