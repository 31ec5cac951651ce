#pragma once
// Search profiles: the whole manager with its criteria in the component text form, in a ".seh" file
// or one of six quick slots of the user's settings, and the program's one current manager.
//
// Profiles are outside input: the reader makes only the registered kind classes below a TSearchLevel,
// refuses a text over 1 MiB or nested deeper than four levels, and evaluates nothing.
//
// OWNERSHIP: the session owns its current manager. Loading reads into a new manager and replaces the
// current one only once the profile was read; the domain's search events ask the session for its
// current manager at every call, so none reaches a freed criteria list.

#include "app/search/SearchManager.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace kv {
class ICollector;
}

namespace kv::search {

inline constexpr qsizetype MaxProfileSize = 1024 * 1024;
inline constexpr int MaxProfileNesting = 4;
inline constexpr int QuickSearchSlots = 6;

// The profile text of the manager (lines end in CR LF).
QByteArray ManagerToText(const TSearchManager &Manager);
// The manager a profile text describes (the caller owns it); raises EReadError for a text that is too
// large, nested too deep, broken or naming a class that is no search kind.
std::unique_ptr<TSearchLevel> ComponentFromText(const QByteArray &Text, ISearchTree *Tree = nullptr);

class TSearchSession {
public:
    explicit TSearchSession(ISearchTree *Tree = nullptr);
    ~TSearchSession();

    TSearchLevel &Manager() { return *m_manager; }
    const TSearchLevel &Manager() const { return *m_manager; }

    // Reads the profile into a new manager that takes the current one's candidates and replaces it;
    // false (the current manager kept) when the text cannot be read.
    bool LoadFromText(const QByteArray &Text);
    // False when the file does not exist, is too large or cannot be read.
    bool LoadFromFile(const QString &FileName);
    // False when the file cannot be written (an existing file is left as it was).
    bool SaveToFile(const QString &FileName) const;
    // Slots 1-6 in the user's settings; a missing slot loads nothing (false).
    bool LoadFromQuickRef(ICollector &Collector, int Slot);
    void SaveToQuickRef(ICollector &Collector, int Slot) const;

    // The domain's search events, answered by the current manager. A search that cannot be
    // compared (an amount bound that is no number) filters nothing out.
    bool SearchMatches(TObject *Object) const;
    void SearchFilterText(QString &Text, bool MultiLine) const;

private:
    ISearchTree *m_tree;
    std::unique_ptr<TSearchLevel> m_manager;
};

} // namespace kv::search
