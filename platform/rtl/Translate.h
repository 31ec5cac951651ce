#pragma once
// The one entry to the system's translatable resource texts. The source text is the English text
// or the translation key ("_list_..."); the Qt Linguist files of the nine languages serve it.

#include <QByteArray>
#include <QString>

// Marks a caption of a table for the catalogues' extraction; shown through ResourceString(entry).
#define KV_TR_NOOP(text) text

namespace kv {

// Translated text of a resource string; the source itself when no translation is loaded.
QString ResourceString(const char *source);

// The source of a text ResourceString gave (in any language installed since the start); empty for
// any other text. When two sources gave the same text, the one that gave it last. This is how
// windows that are open follow a change of language.
QByteArray ResourceSourceOf(const QString &shown);

} // namespace kv
