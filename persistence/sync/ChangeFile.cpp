#include "persistence/sync/ChangeFile.h"

#include "platform/rtl/Exception.h"

#include <QFile>
#include <QRandomGenerator>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace kv {

namespace {

std::function<QDateTime()> &clock()
{
    static std::function<QDateTime()> c;
    return c;
}

// An exclusive lock on the whole file, not waiting. Open-file-description locks belong to this open,
// not to the process, so a second open in the same process is kept out as well.
bool lockFile(int Fd)
{
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return ::fcntl(Fd, F_OFD_SETLK, &lock) == 0;
}

// Opens the file read/write; a missing file is created exclusively, and a create that loses the race
// to another workstation opens the file that one made. -1 with errno on failure; Created tells whether
// the failure was a create.
int openFile(const QByteArray &Name, bool &Created)
{
    Created = false;
    int fd = ::open(Name.constData(), O_RDWR | O_CLOEXEC);
    if (fd >= 0 || errno != ENOENT)
        return fd;
    Created = true;
    fd = ::open(Name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST)
        return fd;
    Created = false;
    return ::open(Name.constData(), O_RDWR | O_CLOEXEC);
}

QByteArray readAll(int Fd)
{
    QByteArray content;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(Fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return content;
        if (content.size() + n > kMaxChangeFileSize)
            return {};
        content.append(buffer, n);
    }
}

bool writeAll(int Fd, const QByteArray &Content)
{
    qsizetype done = 0;
    while (done < Content.size()) {
        const ssize_t n = ::pwrite(Fd, Content.constData() + done, size_t(Content.size() - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

QString TClientContainer::FileName(const QString &Folder)
{
    if (Folder.endsWith(QLatin1Char('/')) || Folder.endsWith(QLatin1Char('\\')))
        return Folder + QStringLiteral("Changes.xml");
    return Folder + QStringLiteral("/Changes.xml");
}

void TClientContainer::SetClock(std::function<QDateTime()> Clock) { clock() = std::move(Clock); }

QDateTime TClientContainer::Now() { return clock() ? clock()() : QDateTime::currentDateTime(); }

TClientContainer::TClientContainer(const QString &Folder, int TimeoutMs) : m_fileName(FileName(Folder))
{
    const QByteArray name = QFile::encodeName(m_fileName);
    int waited = 0;
    for (;;) {
        bool created = false;
        m_fd = openFile(name, created);
        if (m_fd < 0 && created)
            throw Exception(QStringLiteral("Cannot create file \"%1\". %2")
                                .arg(m_fileName, QString::fromLocal8Bit(std::strerror(errno))));
        if (m_fd >= 0) {
            if (lockFile(m_fd))
                break;
            ::close(m_fd);
            m_fd = -1;
        }
        if (waited >= TimeoutMs)
            throw Exception(QStringLiteral("The program could not read from the synchronization file"));
        const int pause = 100 + int(QRandomGenerator::global()->bounded(300));
        QThread::msleep(std::uint32_t(pause));
        waited += pause;
    }
    ReadChangeDocument(readAll(m_fd), m_clients);
}

TClientContainer::~TClientContainer()
{
    // Rewritten in place: a file renamed in would escape the lock the other workstations wait on.
    try {
        const QByteArray content = WriteChangeDocument(m_clients);
        if (::ftruncate(m_fd, 0) == 0)
            writeAll(m_fd, content);
    } catch (...) {
    }
    ::close(m_fd); // releases the lock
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
    return m_clients.emplace_back(TFileClient{ChangeTimestamp(Now()), ID, DataID, {}});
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

} // namespace kv
