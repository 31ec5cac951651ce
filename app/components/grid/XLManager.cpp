/*
 * Keeps the value classes in order of registration, told apart by pointer and not by name. Each
 * registering method looks a class up first and appends it when new, so editors or formats may be
 * the first thing registered for it. Nothing is removed or reordered, so a class or editor index
 * once returned stays good. XLManager fills the shared registry on its first call.
 */
#include "app/components/grid/XLManager.h"

#include <algorithm>

namespace kv {

void RegisterCellClasses(TXLManager &manager); // XLCells.cpp

int TXLManager::Register(const TXLCellClass *valueClass)
{
    const int index = IndexOfClass(valueClass);
    if (index >= 0)
        return index;
    m_entries.push_back({valueClass, {}, {}});
    return int(m_entries.size()) - 1;
}

void TXLManager::RegisterClasses(const std::vector<const TXLCellClass *> &classes)
{
    for (const TXLCellClass *c : classes)
        Register(c);
}

void TXLManager::RegisterEditors(const std::vector<const TXLCellClass *> &valueClasses,
                                 const std::vector<const TXLEditorClass *> &editorClasses)
{
    for (const TXLCellClass *c : valueClasses) {
        // Register may grow m_entries and move its contents, so the reference is taken after it
        // and anew for each class. An editor already listed keeps its place, because cells refer
        // to it by index.
        auto &editors = m_entries[size_t(Register(c))].Editors;
        for (const TXLEditorClass *e : editorClasses)
            if (std::find(editors.begin(), editors.end(), e) == editors.end())
                editors.push_back(e);
    }
}

void TXLManager::RegisterFormats(const TXLCellClass *valueClass, const QStringList &formats)
{
    m_entries[size_t(Register(valueClass))].Formats += formats;
}

const TXLCellClass *TXLManager::ClassAt(int index) const
{
    return index >= 0 && index < ClassCount() ? m_entries[size_t(index)].Class : nullptr;
}

int TXLManager::IndexOfClass(const TXLCellClass *valueClass) const
{
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].Class == valueClass)
            return int(i);
    return -1;
}

std::int32_t TXLManager::ClassCode(const TXLCellClass *valueClass)
{
    if (!valueClass)
        return 0;
    // The order of the letters does not count: "AB" and "BA" both give 65 + 66 = 131, and
    // ClassOfCode then returns the one registered first.
    std::int32_t code = 0;
    for (QChar ch : valueClass->Name)
        code += ch.unicode();
    return code;
}

const TXLCellClass *TXLManager::ClassOfCode(std::int32_t code) const
{
    for (const TEntry &e : m_entries)
        if (ClassCode(e.Class) == code)
            return e.Class;
    return nullptr;
}

int TXLManager::EditorCount(const TXLCellClass *valueClass) const
{
    const int index = IndexOfClass(valueClass);
    return index < 0 ? 0 : int(m_entries[size_t(index)].Editors.size());
}

const TXLEditorClass *TXLManager::EditorClass(const TXLCellClass *valueClass, int index) const
{
    const int c = IndexOfClass(valueClass);
    if (c < 0 || index < 0 || index >= int(m_entries[size_t(c)].Editors.size()))
        return nullptr;
    return m_entries[size_t(c)].Editors[size_t(index)];
}

int TXLManager::IndexOfEditor(const TXLCellClass *valueClass, const TXLEditorClass *editorClass) const
{
    const int c = IndexOfClass(valueClass);
    if (c < 0)
        return -1;
    const auto &editors = m_entries[size_t(c)].Editors;
    const auto it = std::find(editors.begin(), editors.end(), editorClass);
    return it == editors.end() ? -1 : int(it - editors.begin());
}

const QStringList *TXLManager::Formats(const TXLCellClass *valueClass) const
{
    const int c = IndexOfClass(valueClass);
    // Points into m_entries, so registering a further class may invalidate it.
    return c < 0 ? nullptr : &m_entries[size_t(c)].Formats;
}

TXLManager &XLManager()
{
    // RegisterCellClasses gets the local object, since calling XLManager() from there would
    // re-enter this initialisation.
    static TXLManager manager = [] {
        TXLManager m;
        RegisterCellClasses(m);
        return m;
    }();
    return manager;
}

} // namespace kv
