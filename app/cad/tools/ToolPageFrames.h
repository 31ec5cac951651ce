#pragma once
// The Grid and Sections pages of the drawing-tool window, as far as the tool manager talks to them.
// The Grid page is the grid-manager frame (FraGridManager.h); until the Sections page is built it
// is an empty frame that answers these calls with nothing.

#include "app/cad/tools/FraGridManager.h"
#include "domain/vocabulary/ParameterTypes.h"

#include <QFrame>

#include <functional>
#include <vector>

namespace kv {

class TSection;
class TSectionList;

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
