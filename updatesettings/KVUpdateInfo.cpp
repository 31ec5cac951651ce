// The update-settings library's entry point, exported by its plain name.
#include "persistence/libraries/LibraryEntryPoints.h"
#include "updatesettings/Internet.h"

#include <type_traits>

extern "C" {

// A new settings object each call; the caller holds the one reference.
void GetInternet(std::shared_ptr<kv::IInternet> &Internet) { Internet = std::make_shared<kv::TInternet>(); }
}

static_assert(std::is_same_v<decltype(GetInternet), kv::TGetInternet>);
