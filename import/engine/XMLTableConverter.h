#pragma once
// Converts the tables of the outside facility-management system, delivered as XML (a root element
// whose child elements are rows named after their table, the row's values its attributes by
// position), into record lines appended to an import list's lines.
//
// The reader is untrusted input: documents with a DTD are refused (so no entity is ever
// expanded), the size is bounded by the caller, and depth is tracked without recursion.

#include "import/engine/TableConversion.h"

#include <QHash>
#include <QStringList>

class QIODevice;

namespace kv {

class TXMLTableConverter {
public:
    // The converted lines are appended to Lines, which may already hold lines of earlier
    // documents of the same series (room lines that later outlines refer to).
    explicit TXMLTableConverter(QStringList &Lines);

    // Converts Document's rows in document order; false when the document is not well-formed
    // (Error() says where); the lines converted before the fault stay in Lines.
    bool Convert(const QByteArray &Document);
    bool Convert(QIODevice &Device);

    // True once a row of a table other than "ren_lokation_export" was converted.
    bool OverwriteAll() const { return m_overwriteAll; }
    const TConversionError &Error() const { return m_error; }

    // Parts of a location code: the customer key, the building key without leading "_", the
    // floor key, and the text after the last "-".
    static QString CustomerCode(const QString &Code);
    static QString BuildingCode(const QString &Code);
    static QString FloorCode(const QString &Code);
    static QString AfterLastDash(const QString &Code);

private:
    void convertRow(const QStringView Name, const QStringList &Values);
    void shapeRow(const QStringList &Values);
    void flushShape();
    // The index of the room line whose link key is Key, or -1.
    qsizetype roomLineOf(const QString &Key);

    QStringList &m_lines;
    bool m_overwriteAll = false;
    TConversionError m_error;
    // The outline being collected: its shape key, whether its room was found, and its line.
    QString m_shapeKey;
    bool m_shapeActive = false;
    bool m_shapeHasRoom = false;
    QString m_pending;
    // Room lines by their link key, indexed up to m_indexed of m_lines.
    QHash<QString, qsizetype> m_roomLines;
    qsizetype m_indexed = 0;
};

} // namespace kv
