#pragma once
// The Grid and Sections pages of the drawing-tool window, as far as the tool manager talks to them.
// Their contents (the pattern legend with its filters, the list of print sections) are their own;
// until they are built the pages are empty frames that answer these calls with nothing.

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

class TFrameSectionList : public QFrame {
    Q_OBJECT
public:
    explicit TFrameSectionList(QWidget *Parent = nullptr);

    // The sections listed (not owned; nullptr: none).
    virtual void SetSectionList(TSectionList *) {}
    // Previews the selected section, its drawing named Name (empty: its own text).
    virtual void PreviewMarked(const QString & /*Name*/) {}
    // Prints the selected sections, to PDF files when ToFile.
    virtual void PrintMarked(bool /*ToFile*/) {}
    virtual std::vector<TSection *> SelectedSections() const { return {}; }
    // Selects Section alone (nullptr: none).
    virtual void SelectSection(TSection *) {}
    // The section list can take the focus (shown and enabled).
    virtual bool ListCanFocus() const { return isVisible() && isEnabled(); }

    // The drawing engine's section handlers, copied in by the tool manager.
    std::function<void(TSection *)> OnSectionEdited;
    std::function<void(TSection *)> OnSectionAdded;
    std::function<void()> OnRepaintSections;
    std::function<void(TSection *)> OnMakeSectionPicture;
};

} // namespace kv
