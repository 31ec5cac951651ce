#pragma once
// The one entry to the system's translatable resource texts. The source text is the English text
// or the translation key ("_list_..."); the Qt Linguist files of the nine languages serve it.

#include <QString>

// Marks a caption of a table for the catalogues' extraction; shown through ResourceString(entry).
#define KV_TR_NOOP(text) text

namespace kv {

// Translated text of a resource string; the source itself when no translation is loaded.
QString ResourceString(const char *source);

} // namespace kv
