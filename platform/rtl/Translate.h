#pragma once
// The one entry to the system's translatable resource texts. The source text is the English text
// or the translation key ("_list_..."); the Qt Linguist files of the nine languages serve it.

#include <QString>

// Marks a caption of a table for the catalogues' extraction; shown through ResourceString(entry).
#define KV_TR_NOOP(text) text

namespace kv {

// Translated text of a resource string; the source itself when no translation is loaded.
QString ResourceString(const char *source);

// A text shown before, in the language installed now: a text ResourceString gave (in any language
// installed since the start) becomes its source's text again; any other text stays as it is. This is
// how windows that are open follow a change of language.
QString ResourceStringAgain(const QString &shown);

} // namespace kv
