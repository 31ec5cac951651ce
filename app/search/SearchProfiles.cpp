/*
 * Turns a search manager into profile text and back, and keeps the manager that a session searches
 * with. Files and quick slots both load through LoadFromText, which has ComponentFromText check
 * size and nesting before the component reader runs. The new manager replaces the old one only
 * after a full read, and a reference taken from Manager() earlier is dead from then on. Saving
 * writes the text of ManagerToText to a file or a slot.
 */
#include "app/search/SearchProfiles.h"

#include "persistence/collector/ICollector.h"
#include "platform/rtl/Translate.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstring>

namespace kv::search {

namespace {

// The deepest nesting of "object" (and collection "item") blocks, read from the words that open and
// close them at the start of a line; texts in quotes never start a line.
int nestingOf(const QByteArray &Text)
{
    int depth = 0, deepest = 0;
    for (const QByteArray &raw : Text.split('\n')) {
        const QByteArray line = raw.trimmed().toLower();
        const auto opens = [&line](const char *Word) {
            const qsizetype n = qsizetype(std::strlen(Word));
            // The word must end here, so that a property line such as "Items = <" does not count
            // as an item.
            return line.startsWith(Word) && (line.size() == n || line[n] == ' ' || line[n] == '\t');
        };
        if (opens("object") || opens("inherited") || opens("inline") || opens("item"))
            deepest = std::max(deepest, ++depth);
        else if (line == "end" || line.startsWith("end>") || line.startsWith("end "))
            --depth;
    }
    return deepest;
}

} // namespace

QByteArray ManagerToText(const TSearchManager &Manager)
{
    QByteArray text = WriteComponentText(Manager);
    // Quoted texts carry line breaks as #13#10, so every raw line feed ends a line of the form.
    text.replace("\n", "\r\n");
    return text;
}

std::unique_ptr<TSearchLevel> ComponentFromText(const QByteArray &Text, ISearchTree *Tree)
{
    // Size is tested first because nestingOf splits the whole text; exactly MaxProfileSize bytes
    // still pass.
    if (Text.size() > MaxProfileSize)
        throw EReadError(ResourceString("Search profile too large"));
    if (nestingOf(Text) > MaxProfileNesting)
        throw EReadError(ResourceString("Search profile nested too deep"));
    auto manager = std::make_unique<TSearchLevel>(Tree);
    TComponentReadOptions options;
    options.AllowedClasses = SearchProfileClasses();
    ReadComponentText(Text, *manager, options);
    return manager;
}

TSearchSession::TSearchSession(ISearchTree *Tree) : m_tree(Tree), m_manager(std::make_unique<TSearchLevel>(Tree)) {}

TSearchSession::~TSearchSession() = default;

bool TSearchSession::LoadFromText(const QByteArray &Text)
{
    std::unique_ptr<TSearchLevel> loaded;
    try {
        loaded = ComponentFromText(Text, m_tree);
    } catch (const Exception &) {
        return false; // a broken profile shows no message; the current search stays
    }
    // The candidates are taken over before the move, since the assignment frees the manager they
    // are read from.
    loaded->Candidates().SetOIDs(m_manager->Candidates().OIDs());
    m_manager = std::move(loaded);
    return true;
}

bool TSearchSession::LoadFromFile(const QString &FileName)
{
    QFile file(FileName);
    if (!file.exists() || !file.open(QIODevice::ReadOnly) || file.size() > MaxProfileSize)
        return false;
    // Asking for one byte over the limit lets a file that yields more than size() reported fail as
    // too large, instead of being cut to a text that might still read.
    return LoadFromText(file.read(MaxProfileSize + 1));
}

bool TSearchSession::SaveToFile(const QString &FileName) const
{
    QSaveFile file(FileName);
    // QSaveFile replaces the target only in commit(), so a failed open or write stops the chain
    // with the old file intact.
    return file.open(QIODevice::WriteOnly) && file.write(ManagerToText(*m_manager)) >= 0 && file.commit();
}

bool TSearchSession::LoadFromQuickRef(ICollector &Collector, int Slot)
{
    if (Slot < 1 || Slot > QuickSearchSlots || !Collector.QuickSearchExists(Slot))
        return false;
    return LoadFromText(Collector.GetQuickSearch(Slot).toUtf8());
}

void TSearchSession::SaveToQuickRef(ICollector &Collector, int Slot) const
{
    if (Slot >= 1 && Slot <= QuickSearchSlots)
        Collector.SetQuickSearch(Slot, QString::fromUtf8(ManagerToText(*m_manager)));
}

bool TSearchSession::SearchMatches(TObject *Object) const
{
    try {
        return m_manager->Criteria().FilterMatch(Object);
    } catch (const ESearchError &) {
        return true;
    }
}

void TSearchSession::SearchFilterText(QString &Text, bool MultiLine) const
{
    if (MultiLine)
        m_manager->GetFilterAsTextMultiLine(Text);
    else
        m_manager->GetFilterAsTextSingleLine(Text);
}

} // namespace kv::search
