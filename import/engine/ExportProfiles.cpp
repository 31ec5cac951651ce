/*
 * Writes the shown columns as profile text and sets a column list from such text; sorting comes
 * last, so positions are assigned while the list order is still fixed.
 */
#include "import/engine/ExportProfiles.h"

#include <algorithm>

namespace kv {

QString ExportProfileText(const props::TColumnList &Columns)
{
    QString text;
    // Hidden columns still count in the position: if only the first and third are shown, they get
    // 1 and 3.
    for (int i = 0; i < Columns.Count(); ++i)
        if (Columns.Items(i)->IsShown())
            text += Columns.Items(i)->GetCaption() + QLatin1Char(':') + QString::number(i + 1) + QStringLiteral(":True;");
    return text;
}

void ApplyExportProfile(props::TPropManager &Manager, const QString &Text)
{
    props::TColumnList &columns = Manager.Columns();
    if (Text.isEmpty()) {
        for (int i = 0; i < columns.Count(); ++i)
            columns.Items(i)->SetPosition(i + 1);
    } else {
        // Columns the text does not name keep their position. "Area:3" sets position 3 but leaves
        // the column unticked; "Area" alone is skipped.
        for (const QString &piece : Text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QStringList parts = piece.split(QLatin1Char(':'));
            props::TColumn *column = Manager.FindColumn(parts.front());
            if (!column || parts.size() < 2)
                continue;
            // A position that is no number counts 0: the column stays out.
            column->SetPosition(std::max(0, parts.at(1).toInt()));
            column->SetPlaced(parts.size() >= 3 && parts.back() == QLatin1String("True") && column->GetPosition() > 0);
        }
    }
    columns.Sort();
}

} // namespace kv
