#pragma once
// Internal to the platform library: tells whether a file changed on disk since it was last read,
// for the settings stores that reread files other processes write.

#include <QFile>
#include <QString>

#include <sys/stat.h>

namespace kv::platform_detail {

// Identity of a file's content on disk: an atomic rewrite changes the inode, an in-place one the
// time (nanoseconds) or the size.
struct FileStamp {
    bool known = true; // false: equal to no stamp, so the file is read again
    bool exists = false;
    ino_t inode = 0;
    timespec mtime{};
    off_t size = 0;

    static FileStamp Of(const QString &fileName)
    {
        FileStamp s;
        struct stat st {};
        if (::stat(QFile::encodeName(fileName).constData(), &st) == 0) {
            s.exists = true;
            s.inode = st.st_ino;
            s.mtime = st.st_mtim;
            s.size = st.st_size;
        }
        return s;
    }
    bool operator==(const FileStamp &o) const
    {
        return known && o.known && exists == o.exists && inode == o.inode && mtime.tv_sec == o.mtime.tv_sec
               && mtime.tv_nsec == o.mtime.tv_nsec && size == o.size;
    }
};

} // namespace kv::platform_detail
