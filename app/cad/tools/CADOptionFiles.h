#pragma once
// The drawing option files (".opt") and the system templates of the drawing options: one
// "NewObject" block of object text per font, fill pattern, room-text set or section layout, in
// list order, without the clipboard's header line. Reading adds the objects to their global lists
// (nothing is replaced); only those four classes are made, and the text is read whole only up to
// MaxCADOptionFileBytes.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace kv {

class TBaseList;
class TBaseObject;
class TProblemDomain;

// The largest option or template file read.
constexpr qint64 MaxCADOptionFileBytes = qint64(32) << 20;

// The classes an option file may make: the top-level objects of the four option lists.
bool IsCADOptionClass(const QString &ClassName);

// The option text of List's objects; empty for an empty list.
QStringList CADOptionLines(TProblemDomain &Domain, TBaseList &List);
// Writes the option text of List's objects to FileName (UTF-8, CR LF), an empty file for an empty
// list. Raises Exception when the file cannot be written; a file there before stays then.
void ExportCADOptions(TProblemDomain &Domain, TBaseList &List, const QString &FileName);

// Imports option text through the domain's object import, block by block in order. A block that
// is malformed or whose object is of another class ends the import: the objects of the blocks
// before it stay, and EPDError with OptionsImportErrorText() is raised. The objects made are the
// domain's ImportedObjects() afterwards, also after a failure.
void ImportCADOptionText(TProblemDomain &Domain, const QString &Text);
// The bytes of an option file (UTF-8; bytes that are not UTF-8 are read as Latin-1), imported as
// ImportCADOptionText does; more than MaxCADOptionFileBytes raise the same error.
void ImportCADOptionData(TProblemDomain &Domain, const QByteArray &Bytes);
// Reads FileName and imports it as ImportCADOptionData does. A missing, unreadable or oversized
// file raises the same error.
void ImportCADOptionFile(TProblemDomain &Domain, const QString &FileName);

} // namespace kv
