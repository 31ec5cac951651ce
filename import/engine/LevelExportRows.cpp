/*
 * Flattens trees of levels into rows of separated text, each parent ahead of its children. Build
 * first measures the deepest of the trees, so that the rows agree in their number of owner
 * columns, then walks them one after another with addRows, which carries the user IDs of the
 * levels above in Owners. The trees append to one row list, so line numbers run through. When
 * OnRow returns false the walk ends, and the rows written so far are kept.
 */
#include "import/engine/LevelExportRows.h"

#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"

#include <algorithm>

namespace kv {

namespace {
bool NeedsQuotes(const QString &Field, QChar Separator)
{
    for (QChar c : Field)
        if (c.unicode() <= 0x20 || c == QLatin1Char('"') || c == QLatin1Char(',') || c == Separator)
            return true;
    return false;
}

// A level without a child list counts as having no children, so the loops below fetch the list
// again only when it exists.
int ChildCount(TLevel *Level)
{
    TLevelList *children = Level->GetLevelList();
    return children ? children->GetCount() : 0;
}
} // namespace

TLevelExportRows::TLevelExportRows(const props::TColumnList &Columns, TLevelExportOptions Options)
    : m_columns(Columns), m_options(Options)
{
}

// With ';' as separator the fields a b, x"y and an empty one give "a b";"x""y"; and a comma is
// quoted whatever the separator. A single empty field becomes "", which tells it from an empty
// list.
QString TLevelExportRows::CommaText(const QStringList &Fields, QChar Separator)
{
    if (Fields.size() == 1 && Fields.front().isEmpty())
        return QStringLiteral("\"\"");
    QString text;
    for (int i = 0; i < Fields.size(); ++i) {
        if (i > 0)
            text += Separator;
        const QString &field = Fields.at(i);
        if (NeedsQuotes(field, Separator)) {
            QString quoted = field;
            quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            text += QLatin1Char('"') + quoted + QLatin1Char('"');
        } else {
            text += field;
        }
    }
    return text;
}

// A leaf gives 0 and a chain of four levels gives 3. Inactive levels count too.
int TLevelExportRows::Depth(TLevel *Level)
{
    int depth = 0;
    const int count = ChildCount(Level);
    for (int i = 0; i < count; ++i)
        depth = std::max(depth, 1 + Depth(Level->GetLevelList()->GetItems(i)));
    return depth;
}

int TLevelExportRows::CountLevels(TLevel *Level)
{
    int levels = 1;
    const int count = ChildCount(Level);
    for (int i = 0; i < count; ++i)
        levels += CountLevels(Level->GetLevelList()->GetItems(i));
    return levels;
}

QStringList TLevelExportRows::Build(const std::vector<TLevel *> &Levels)
{
    int depth = 0;
    for (TLevel *level : Levels)
        if (level)
            depth = std::max(depth, Depth(level));
    const int ownerColumns = std::max(1, depth);

    QStringList rows;
    for (TLevel *level : Levels) {
        if (!level)
            continue;
        if (OnMeasured)
            OnMeasured(CountLevels(level));
        QStringList owners;
        if (!addRows(level, owners, ownerColumns, rows))
            break;
    }

    if (m_options.ColumnHeader) {
        QStringList header;
        if (m_options.LineNumber)
            header << QStringLiteral("Line number");
        if (m_options.AutoUniqIndex)
            for (int i = 1; i <= ownerColumns; ++i)
                header << QStringLiteral("Owner ") + QString::number(i);
        header << m_columns.GetShownCaptions();
        // The header goes in last, because addRows numbers the data rows by the size of the list.
        rows.prepend(CommaText(header, m_options.Separator));
    }
    return rows;
}

bool TLevelExportRows::addRows(TLevel *Level, QStringList &Owners, int OwnerColumns, QStringList &Rows)
{
    // The whole branch is left out, but returning true lets the siblings go on.
    if (Level->GetInActive() && !m_options.Inactive)
        return true;
    QStringList fields;
    // Data rows are numbered from 1 in the order they are written.
    if (m_options.LineNumber)
        fields.append(QString::number(Rows.size() + 1));
    if (m_options.AutoUniqIndex) {
        // Owners fill from the left: with three owner columns, a level two below the top has two
        // IDs and one blank.
        fields << Owners;
        for (qsizetype i = Owners.size(); i < OwnerColumns; ++i)
            fields.append(QString());
    }
    fields << m_columns.GetShownTexts(Level);
    Rows.append(CommaText(fields, m_options.Separator));
    if (OnRow && !OnRow())
        return false;
    if (m_options.OnlyCustomerLevel)
        return true;
    const int count = ChildCount(Level);
    if (count == 0)
        return true;
    Owners.append(Level->GetUserID());
    bool going = true;
    for (int i = 0; i < count && going; ++i)
        going = addRows(Level->GetLevelList()->GetItems(i), Owners, OwnerColumns, Rows);
    Owners.removeLast();
    return going;
}

} // namespace kv
