// The facade's global lists of the drawing model, registered when the library is loaded.

#include "domain/drawings/DrawingLists.h"

#include "domain/core/PDInterface.h"
#include "domain/drawings/Fonts.h"
#include "domain/drawings/ReportDrawings.h"
#include "domain/drawings/SectionLayouts.h"

namespace kv {

// Only hands over the ways to make the lists; a list object comes into being when its factory is
// called. Each cast gives the lambda the base pointer as its return type.
void RegisterDrawingLists()
{
    TPDList &facade = *TPDList::GetInstance();
    facade.SetListFactory(TGlobalListKind::glSystemFont, [] { return static_cast<TBaseList *>(new TSystemFontList()); });
    facade.SetListFactory(TGlobalListKind::glDefaultRoomTexts,
                          [] { return static_cast<TBaseList *>(new TDefaultRoomTextsList()); });
    facade.SetListFactory(TGlobalListKind::glSectionLayout, [] { return static_cast<TBaseList *>(new TSectionLayoutList()); });
    facade.SetListFactory(TGlobalListKind::glReportDrawing, [] { return static_cast<TBaseList *>(new TReportDrawingList()); });
}

namespace {

// The comma expression runs the registration while namespace-scope variables are initialized; true
// is just the value stored.
const bool kRegistered = (RegisterDrawingLists(), true);

} // namespace

} // namespace kv
