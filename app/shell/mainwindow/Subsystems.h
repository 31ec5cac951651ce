#pragma once
// The main window's doors to the parts of the program that come with their own windows: the
// property pages, the recalculation views, the master-data and work-planning editors, the cost
// sheets, the floor-plan engine and its tools, the digitizer and the report generator. Each door
// does nothing until its part is there; the window calls through them and never includes them.

#include "app/shell/mainwindow/PreviewTimeCosts.h"
#include "domain/vocabulary/DomainEnums.h"

#include <QString>

#include <optional>

namespace kv::calc {
class TCalcRoom;
}

namespace kv {

class TBaseObject;
class TLevel;
class TCustomer;
class TDigitizerProfile;

// Property pages and level editing.
class IPropertyPages {
public:
    virtual ~IPropertyPages() = default;
    // Refreshes the pages of the selected level.
    virtual void RefreshLevelProperties(bool) {}
    // Loads the customer's lists, period data, departments and personnel.
    virtual void LoadCustomerContext(TCustomer *) {}
    // Clears the grid boxes of the pages.
    virtual void ClearPropertyPages() {}
    // Enables the floor-method editors of periods 1 to 3 that depend on the pages' values.
    virtual void EnableFloorMethodEditors() {}
    // The preview feeding: what the pages show goes into the preview calculation, in two parts
    // around the factors. First the edited areas, the furnish level, the basis model, the floor
    // and the floor methods; ...
    virtual void FeedPreviewLevelInputs(calc::TCalcRoom &) {}
    // ... then the trim rounds, daily-frequency, periodic-work and calculation switches, the window
    // parameters, program codes, frequencies, parameters and departments.
    virtual void FeedPreviewSwitches(calc::TCalcRoom &) {}
    // The value of the object type's factor spin edit in per cent; none when the edit is empty.
    virtual std::optional<double> FactorEdit(TObjectType) { return std::nullopt; }
};

// Recalculation and the time/cost views.
class IRecalcViews {
public:
    virtual ~IRecalcViews() = default;
    virtual void RefreshPeriodCaptions() {}
    // The item index of the work-type box.
    virtual int WorkTypeIndex() { return 0; }
    // The trim rounds whose buttons are down.
    virtual TTrimRoundTypes ShownTrimRounds() { return TTrimRoundTypes{TTrimRoundType::trTrimRound1}; }
    // Shows the preview's figures in the details and key-information displays.
    virtual void ShowPreviewTimeCosts(const TPreviewTimeCosts &) {}
};

// Master-data editors (basis sets, object sets, basis models).
class IMasterDataEditors {
public:
    virtual ~IMasterDataEditors() = default;
    // The basis-set list window; false when there is none yet.
    virtual bool ShowBasisSets() { return false; }
    virtual bool ShowObjectSets() { return false; }
    virtual void RefreshKeyFigures() {}
};

// Work planning, personnel and teams.
class IWorkPlanning {
public:
    virtual ~IWorkPlanning() = default;
    virtual void ReloadPersonnelPage() {}
    virtual void FreePlanFrames() {}
};

// Cost sheets and search.
class ICostSheets {
public:
    virtual ~ICostSheets() = default;
    virtual void FreeEconomyFrame() {}
};

// The floor-plan drawing engine.
class IDrawingEngine {
public:
    virtual ~IDrawingEngine() = default;
    virtual void Initialize() {}
    virtual void Finalize() {}
    virtual void RepaintDrawing() {}
    // Takes a deleted external drawing out of the drawing view.
    virtual void RemoveExternalDrawing(TBaseObject *) {}
};

// The drawing tools and the grid manager.
class IDrawingTools {
public:
    virtual ~IDrawingTools() = default;
    virtual void Reset() {}
    virtual void BindLevel(TLevel *, bool) {}
};

// The digitizer on its serial port.
class IDigitizer {
public:
    virtual ~IDigitizer() = default;
    virtual void Switch(bool) {}
    // Whether the connection is on.
    virtual bool IsOn() const { return false; }
    // Takes a profile's port, speed, stop, data and parity bits, flow control, resolution,
    // protocol, initialisation text and button assignments onto the connection.
    virtual void ApplyProfile(const TDigitizerProfile &) {}
};

// The report generator behind the library wrapper.
class IReportGenerator {
public:
    virtual ~IReportGenerator() = default;
    // The aliases handed over on the command line.
    virtual void SaveAliases(const QString &) {}
    virtual void SetActiveDepartmentType(int) {}
};

} // namespace kv
