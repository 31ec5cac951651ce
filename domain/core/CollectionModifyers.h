#pragma once
// The tree walks that work on text lines: the export walk collects one line per object (made by
// the object's mapper, see ExportLines.h), the import walk reads such lines back in the same order
// into the tree it visits, and the count walk visits a sub-tree so that the caller can count it in
// OnModify.

#include "domain/core/TreeModifyers.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace kv {

class TBaseList;
class TBaseObject;

// A walk over text lines with a cursor (Current, the selected line).
class TCollectionModifyer : public TCustomModifyer {
public:
    // Appends a line.
    void Add(const QString &Line);
    // Removes line Index; ignored outside the lines.
    void Delete(int Index);
    // No lines; Current 0.
    void Clear();
    // All lines, each ended by a line break.
    QString GetText() const;
    // Replaces the lines by those of Text (CR LF or LF breaks); Current stays.
    void SetText(const QString &Text);
    // The last line; empty when none.
    QString GetLast() const;
    // The line at Current; empty beyond the end.
    QString GetSelected() const;
    // Replaces the line at Current; ignored beyond the end.
    void SetSelected(const QString &Line);
    // The number of lines minus 1.
    std::int32_t GetExportIndex() const { return std::int32_t(m_lines.size()) - 1; }
    // The selected line's value of FieldName, read by the subject's mapper; empty when none.
    QString GetValue(const QString &FieldName) const;
    // Rewrites the selected line to name ClassName instead of its class.
    void ExchangeClass(const QString &ClassName);

    // The lines, in order.
    const QStringList &Lines() const { return m_lines; }
    // The number of lines.
    int Count() const { return int(m_lines.size()); }
    // The cursor: index of the selected line (0 at creation).
    int GetCurrent() const { return m_current; }
    void SetCurrent(int Value) { m_current = Value; }

protected:
    // The object read from line Index (not owned); nullptr when none or outside the lines.
    TBaseObject *objectAt(int Index) const;
    void setObjectAt(int Index, TBaseObject *Obj);

private:
    QStringList m_lines;
    std::vector<TBaseObject *> m_objects; // parallel to m_lines, not owned
    int m_current = 0;
};

// Collects one line per object with data, parents before their children.
class TExportModifyer : public TCollectionModifyer {
public:
    // An object with data gets ExchangeIndex := GetExportIndex and its mapper's line; true (visit
    // the children) when the line is not empty.
    bool ModifyObject() override;
    // Visits the items in order.
    void ModifyList() override;
    // "exporting"
    QString GetModifyerIdent() const override;
    // The container's line of references, made by its mapper.
    void ModifyContainer() override;
};

// Reads the lines from Current on into the visited tree; a list takes lines as long as they are
// meant for it.
class TImportModifyer : public TCollectionModifyer {
public:
    // Asks OnModify only (placeholders and empty lists are import targets).
    bool DoModify() override;
    // Reads the selected line into the subject when the line names its class and owner; true then
    // (the following lines are its children's).
    bool ModifyObject() override;
    // Reads items while ContinueModify agrees, then writes the list.
    void ModifyList() override;
    // "importing"
    QString GetModifyerIdent() const override;
    // Reads the references of the selected line, then writes the container.
    void ModifyContainer() override;

    // Makes List the subject; true when a line is left, OnModify and CheckOwner agree and the list
    // accepts the selected line.
    bool ContinueModify(TBaseList &List);
    // The object read from line Index (not owned); nullptr when none.
    TBaseObject *GetItems(int Index) const { return objectAt(Index); }
    // True when the selected line's "Owner" value is -1 (none) or the subject's owner's exchange
    // index (for an empty instance: its current parent's).
    bool CheckOwner() const;
    // The decimal number before the first blank of the selected line, which then loses it and the
    // blank; -1 (line unchanged) when there is no such number.
    std::int32_t ExtractIndex();
    // The selected line's "Owner" value; -1 when empty or not a number.
    std::int32_t ExtractOwnerIndex() const;
};

// Visits objects and list items down the tree with no action of its own; containers are not entered.
class TCountModifyer : public TCollectionModifyer {
public:
    // True: the children are visited.
    bool ModifyObject() override { return true; }
    // Visits the items in order.
    void ModifyList() override;
    // "counting"
    QString GetModifyerIdent() const override;
    // Nothing.
    void ModifyContainer() override {}
};

} // namespace kv
