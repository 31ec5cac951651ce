#pragma once
// Links between the value controls and their shared settings. Settings keep lists of the displays
// that follow them and displays point back at their settings; neither owns the other. Every linked
// object is a TLinkable: a reference to it (TWeakRef, TWeakList) turns empty the moment it is
// destroyed, so a freed display leaves every list and a freed settings object leaves its displays
// with their last copy of the settings.

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace kv::components {

class TLinkable {
public:
    TLinkable() : m_life(std::make_shared<char>(0)) {}
    TLinkable(const TLinkable &) = delete;
    TLinkable &operator=(const TLinkable &) = delete;
    virtual ~TLinkable();

    std::weak_ptr<void> LifeToken() const { return m_life; }
    // Calls Handler once when this object is destroyed, unless Watcher is gone by then. The object
    // is no longer reachable through any weak reference when Handler runs.
    void NotifyOnDestroy(const TLinkable *Watcher, std::function<void()> Handler);

private:
    struct TWatch {
        std::weak_ptr<void> Watcher;
        std::function<void()> Handler;
    };
    std::shared_ptr<char> m_life;
    std::vector<TWatch> m_watches;
};

inline TLinkable::~TLinkable()
{
    std::vector<TWatch> watches = std::move(m_watches);
    m_life.reset();
    for (TWatch &w : watches)
        if (!w.Watcher.expired())
            w.Handler();
}

inline void TLinkable::NotifyOnDestroy(const TLinkable *Watcher, std::function<void()> Handler)
{
    m_watches.push_back({Watcher->LifeToken(), std::move(Handler)});
}

// A reference that reads nullptr once its target is destroyed.
template <typename T>
class TWeakRef {
public:
    TWeakRef() = default;
    TWeakRef(T *Target) : m_target(Target)
    {
        if (Target)
            m_life = Target->LifeToken();
    }
    T *get() const { return m_life.expired() ? nullptr : m_target; }
    T *operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T *m_target = nullptr;
    std::weak_ptr<void> m_life;
};

// An ordered list of weak references; destroyed entries are dropped when the list is read.
template <typename T>
class TWeakList {
public:
    // Appends Item (also when it is in the list already, as the settings' lists allow).
    void Add(T *Item) { m_items.emplace_back(Item); }
    // Removes the first entry of Item; false when it is not in the list.
    bool Remove(T *Item)
    {
        prune();
        auto it = std::find_if(m_items.begin(), m_items.end(), [&](const TWeakRef<T> &r) { return r.get() == Item; });
        if (it == m_items.end())
            return false;
        m_items.erase(it);
        return true;
    }
    bool Contains(T *Item) const
    {
        return std::any_of(m_items.begin(), m_items.end(), [&](const TWeakRef<T> &r) { return r.get() == Item; });
    }
    // The living entries in list order, as a copy: callers may change the list while they walk it.
    std::vector<T *> Items() const
    {
        std::vector<T *> result;
        for (const TWeakRef<T> &r : m_items)
            if (T *p = r.get())
                result.push_back(p);
        return result;
    }
    int Count() const { return int(Items().size()); }

private:
    void prune()
    {
        m_items.erase(std::remove_if(m_items.begin(), m_items.end(), [](const TWeakRef<T> &r) { return !r.get(); }),
                      m_items.end());
    }
    std::vector<TWeakRef<T>> m_items;
};

} // namespace kv::components
