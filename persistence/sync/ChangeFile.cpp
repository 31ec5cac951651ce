#include "persistence/sync/ChangeFile.h"

#include "platform/rtl/Exception.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QThread>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <sys/file.h>

namespace kv {

namespace {

const QString kTimestampFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

// An exclusive lock on the open file, not waiting; false while another holder has it.
bool lockFile(QFile &File) { return ::flock(File.handle(), LOCK_EX | LOCK_NB) == 0; }

} // namespace

QString TClientContainer::FileName(const QString &Folder)
{
    if (Folder.endsWith(QLatin1Char('/')) || Folder.endsWith(QLatin1Char('\\')))
        return Folder + QStringLiteral("Changes.xml");
    return Folder + QStringLiteral("/Changes.xml");
}

TClientContainer::TClientContainer(const QString &Folder, int TimeoutMs) : m_file(FileName(Folder))
{
    const bool existed = m_file.exists();
    if (!m_file.open(QIODevice::ReadWrite)) {
        if (!existed)
            throw Exception(QStringLiteral("Cannot create file \"%1\"").arg(m_file.fileName()));
    }
    int waited = 0;
    while (!(m_file.isOpen() && lockFile(m_file))) {
        if (waited >= TimeoutMs) {
            m_file.close();
            throw Exception(QStringLiteral("The program could not read from the synchronization file"));
        }
        const int pause = 100 + int(QRandomGenerator::global()->bounded(300));
        QThread::msleep(std::uint32_t(pause));
        waited += pause;
        if (!m_file.isOpen())
            m_file.open(QIODevice::ReadWrite);
    }
    load(m_file.readAll());
}

TClientContainer::~TClientContainer()
{
    try {
        const QByteArray content = save();
        m_file.resize(0);
        m_file.seek(0);
        m_file.write(content);
        m_file.flush();
    } catch (...) {
    }
    ::flock(m_file.handle(), LOCK_UN);
}

TFileClient *TClientContainer::FindClient(int ID)
{
    for (TFileClient &c : m_clients)
        if (c.ID == ID)
            return &c;
    return nullptr;
}

TFileClient &TClientContainer::Add(int ID, int DataID)
{
    return m_clients.emplace_back(
        TFileClient{QDateTime::currentDateTime().toString(kTimestampFormat), ID, DataID, {}});
}

void TClientContainer::Remove(int ID)
{
    for (auto it = m_clients.begin(); it != m_clients.end(); ++it)
        if (it->ID == ID) {
            m_clients.erase(it);
            return;
        }
}

int TClientContainer::CountDataID(int DataID) const
{
    int n = 0;
    for (const TFileClient &c : m_clients)
        n += c.DataID == DataID ? 1 : 0;
    return n;
}

void TClientContainer::load(const QByteArray &Content)
{
    std::vector<TFileClient> clients;
    QXmlStreamReader r(Content);
    if (!r.readNextStartElement() || r.name() != QLatin1String("clients"))
        return; // no readable document: an empty client list
    while (r.readNextStartElement()) {
        if (r.name() != QLatin1String("client")) {
            r.skipCurrentElement();
            continue;
        }
        TFileClient client;
        while (r.readNextStartElement()) {
            if (r.name() == QLatin1String("timestamp"))
                client.Timestamp = r.readElementText();
            else if (r.name() == QLatin1String("id"))
                client.ID = r.readElementText().toInt();
            else if (r.name() == QLatin1String("dataid"))
                client.DataID = r.readElementText().toInt();
            else if (r.name() == QLatin1String("change")) {
                TFileChange change;
                while (r.readNextStartElement()) {
                    if (r.name() == QLatin1String("updatetype"))
                        change.UpdateType = r.readElementText().toInt();
                    else if (r.name() == QLatin1String("oid"))
                        change.OID = r.readElementText().toInt();
                    else if (r.name() == QLatin1String("name"))
                        change.Name = r.readElementText();
                    else
                        r.skipCurrentElement();
                }
                client.Changes.push_back(change);
            } else {
                r.skipCurrentElement();
            }
        }
        clients.push_back(client);
    }
    if (!r.hasError())
        m_clients = std::move(clients);
}

QByteArray TClientContainer::save() const
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.writeStartDocument(QStringLiteral("1.0"));
    w.writeStartElement(QStringLiteral("clients"));
    for (const TFileClient &c : m_clients) {
        w.writeStartElement(QStringLiteral("client"));
        w.writeTextElement(QStringLiteral("timestamp"), c.Timestamp);
        w.writeTextElement(QStringLiteral("id"), QString::number(c.ID));
        w.writeTextElement(QStringLiteral("dataid"), QString::number(c.DataID));
        for (const TFileChange &ch : c.Changes) {
            w.writeStartElement(QStringLiteral("change"));
            w.writeTextElement(QStringLiteral("updatetype"), QString::number(ch.UpdateType));
            w.writeTextElement(QStringLiteral("oid"), QString::number(ch.OID));
            w.writeTextElement(QStringLiteral("name"), ch.Name);
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

} // namespace kv
