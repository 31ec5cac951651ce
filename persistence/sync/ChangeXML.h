#pragma once
// The document of the shared change file "Changes.xml": one client per logged-on user of any customer
// database that uses the folder, each with the changes waiting for it.
//
//   <?xml version="1.0"?>
//   <clients>
//     <client><timestamp/><id/><dataid/><change><updatetype/><oid/><name/></change>…</client>…
//   </clients>
//
// The file lies where every user can write, so the reader is strict and bounded: a fixed nesting, a
// size cap, no DTD, decimal integers only, update types 0 to 3. Content it cannot read is the empty
// document.

#include "domain/vocabulary/StateEnums.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <vector>

class QXmlStreamWriter;

namespace kv {

struct TFileChange {
    TUpdateType UpdateType = TUpdateType::utNone;
    std::int32_t OID = 0;
    QString Name;
    bool operator==(const TFileChange &) const = default;
};

struct TFileClient {
    QString Timestamp; // "yyyy-MM-dd HH:mm:ss", local time
    std::int32_t ID = 0;
    std::int32_t DataID = 0;
    std::vector<TFileChange> Changes;
    bool operator==(const TFileClient &) const = default;
};

using TChangeDocument = std::vector<TFileClient>;

// Larger content is not read: it is no change file this program wrote.
inline constexpr qint64 kMaxChangeFileSize = qint64(64) << 20;

// The clients of Content; false (and Clients empty) when Content is no readable change document.
bool ReadChangeDocument(const QByteArray &Content, TChangeDocument &Clients);
// The document text of Clients, with the XML declaration of version "1.0".
QByteArray WriteChangeDocument(const TChangeDocument &Clients);

// Writes Text as character data that reads back unchanged: carriage returns go as character
// references, which a reader does not normalise into line feeds.
void WriteXmlText(QXmlStreamWriter &Writer, const QString &Text);
// A text element of Text, written as WriteXmlText does.
void WriteXmlTextElement(QXmlStreamWriter &Writer, const QString &Name, const QString &Text);

// A timestamp's text. The separators are fixed so that a workstation of any locale reads it back.
QString ChangeTimestamp(const QDateTime &Time);
// The time a timestamp names; invalid when the text is no timestamp. Older writers put the locale's
// time separator between the fields, so any single separator character there is accepted.
QDateTime ParseChangeTimestamp(const QString &Text);

} // namespace kv
