#pragma once
// An array that grows by blocks of N items which stay where they are, for the test mappers' records
// of a load (hundreds of thousands of objects and calls): growing never copies what is held, and an
// item's address stays valid until it is popped or the array cleared.

#include <cstddef>
#include <memory>
#include <vector>

namespace kv::test {

template <typename T, std::size_t N> class TBlockArray {
    static_assert(N > 0 && (N & (N - 1)) == 0, "a position splits into block and offset by a shift");

public:
    // Appends Item; the reference is its place in the array.
    T &push_back(const T &Item)
    {
        if (m_next == m_end)
            nextBlock();
        ++m_size;
        *m_next = Item;
        return *m_next++;
    }
    // Drops the last item; the array is not empty. An emptied block stays for the next push.
    void pop_back()
    {
        --m_size;
        --m_next;
        // The last item lies at the end of the block before: back() reads it there.
        if (m_size % N == 0 && m_size > 0)
            m_next = m_end = m_blocks[m_size / N - 1].get() + N;
    }
    T &operator[](std::size_t i) { return m_blocks[i / N][i % N]; }
    const T &operator[](std::size_t i) const { return m_blocks[i / N][i % N]; }
    // The last item; the array is not empty.
    T &back() { return m_next[-1]; }
    const T &back() const { return m_next[-1]; }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    // Drops every item and frees the blocks.
    void clear()
    {
        m_blocks.clear();
        m_size = 0;
        m_next = m_end = nullptr;
    }
    // Calls Visit with every item in order.
    template <typename F> void forEach(F &&Visit) const
    {
        std::size_t left = m_size;
        for (std::size_t b = 0; left > 0; ++b) {
            const std::size_t n = left < N ? left : N;
            for (const T *p = m_blocks[b].get(), *end = p + n; p != end; ++p)
                Visit(*p);
            left -= n;
        }
    }

private:
    // Out of line, so that push_back stays small enough to inline at the callers of a load.
    [[gnu::noinline]] void nextBlock()
    {
        const std::size_t b = m_size / N; // the block the next item opens
        if (b == m_blocks.size())
            m_blocks.push_back(std::make_unique_for_overwrite<T[]>(N));
        m_next = m_blocks[b].get();
        m_end = m_next + N;
    }

    std::vector<std::unique_ptr<T[]>> m_blocks;
    std::size_t m_size = 0;
    T *m_next = nullptr, *m_end = nullptr; // where the next item goes, and the end of its block
};

} // namespace kv::test
