#pragma once
// The one registry of the grid's value classes: for each, the editor classes that may edit it
// (a cell's Editor is an index into that list), the display formats offered, and the number
// under which the grid stream stores the class.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace kv {

class TXLCell;

// A value class reference: its registered name and how to make a cell of it.
struct TXLCellClass {
    QString Name;
    TXLCell *(*Create)();
};

// An in-cell editor class reference; the grid control supplies the editors themselves.
struct TXLEditorClass {
    QString Name;
};

class TXLManager {
public:
    // Position of valueClass, appending it (with empty editor and format lists) when new.
    int Register(const TXLCellClass *valueClass);
    void RegisterClasses(const std::vector<const TXLCellClass *> &classes);
    void RegisterEditors(const std::vector<const TXLCellClass *> &valueClasses,
                         const std::vector<const TXLEditorClass *> &editorClasses);
    // Appends formats to a value class's format list (registering the class).
    void RegisterFormats(const TXLCellClass *valueClass, const QStringList &formats);

    int ClassCount() const { return int(m_entries.size()); }
    const TXLCellClass *ClassAt(int index) const;
    int IndexOfClass(const TXLCellClass *valueClass) const;
    // Sum of the character codes of the class name; 0 for no class.
    static std::int32_t ClassCode(const TXLCellClass *valueClass);
    // First registered class with that code, or nullptr.
    const TXLCellClass *ClassOfCode(std::int32_t code) const;
    int EditorCount(const TXLCellClass *valueClass) const;
    const TXLEditorClass *EditorClass(const TXLCellClass *valueClass, int index) const;
    int IndexOfEditor(const TXLCellClass *valueClass, const TXLEditorClass *editorClass) const;
    // The format list of a registered class, else nullptr.
    const QStringList *Formats(const TXLCellClass *valueClass) const;

private:
    struct TEntry {
        const TXLCellClass *Class;
        std::vector<const TXLEditorClass *> Editors;
        QStringList Formats;
    };
    std::vector<TEntry> m_entries;
};

// The process-wide registry, made on first call with the nine value classes and their formats.
TXLManager &XLManager();

} // namespace kv
