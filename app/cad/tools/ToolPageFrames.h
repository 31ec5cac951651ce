#pragma once
// The Grid page of the drawing-tool window, as far as the tool manager talks to it (the Sections
// page is FraSectionList). Its contents (the pattern legend with its filters) are its own; until
// they are built the page is an empty frame that answers these calls with nothing.

#include "app/cad/tools/FraSectionList.h"
#include "domain/vocabulary/ParameterTypes.h"

#include <QFrame>

#include <functional>
#include <vector>

namespace kv {

class TGridManager;
class TSection;
class TSectionList;

class TFrameGridManager : public QFrame {
    Q_OBJECT
public:
    explicit TFrameGridManager(QWidget *Parent = nullptr);

    // The legend the page shows and edits (not owned; nullptr: none).
    virtual void SetGridManager(TGridManager *) {}
    virtual void SelectGridType(TGridType) {}
    virtual void StopAssignMode() {}
    // The week-planning information of the marked rooms again.
    virtual void UpdateGridInfo() {}
    // The specific filters again for the shown level; Full also reloads their choices.
    virtual void ReloadSpecificFilters(bool /*Full*/) {}
};

} // namespace kv
