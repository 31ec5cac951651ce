// The facade's global lists of the drawing model, registered when the library is loaded.

#include "domain/core/PDInterface.h"
#include "domain/drawings/Fonts.h"

namespace kv {

namespace {

bool registerLists()
{
    TPDList &facade = *TPDList::GetInstance();
    facade.SetListFactory(TGlobalListKind::glSystemFont, [] { return static_cast<TBaseList *>(new TSystemFontList()); });
    facade.SetListFactory(TGlobalListKind::glDefaultRoomTexts,
                          [] { return static_cast<TBaseList *>(new TDefaultRoomTextsList()); });
    return true;
}

const bool kRegistered = registerLists();

} // namespace

} // namespace kv
