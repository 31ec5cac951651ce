#pragma once
// The frames of a panel's pages, in order. The list owns them: a frame still alive when the list
// is freed is freed with it (which also takes it from its parent widget).

#include <QFrame>
#include <QPointer>

#include <vector>

namespace kv {

class TFrameList {
public:
    TFrameList() = default;
    TFrameList(const TFrameList &) = delete;
    TFrameList &operator=(const TFrameList &) = delete;
    ~TFrameList()
    {
        for (const QPointer<QFrame> &frame : m_frames)
            delete frame.data();
    }

    // Appends a frame; the list owns it from now on.
    void Add(QFrame *Frame) { m_frames.emplace_back(Frame); }
    int Count() const { return int(m_frames.size()); }
    // The frame at Index; nullptr once it has been freed elsewhere. Raises std::out_of_range.
    QFrame *GetFrame(int Index) const { return m_frames.at(std::size_t(Index)).data(); }

private:
    std::vector<QPointer<QFrame>> m_frames;
};

} // namespace kv
