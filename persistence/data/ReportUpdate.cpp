#include "persistence/data/ReportUpdate.h"

#include "persistence/data/ParadoxReportData.h"
#include "persistence/data/SqliteEngine.h"
#include "platform/ui/Ports.h"
#include "platform/rtl/Translate.h"

#include <QDir>

namespace kv {

namespace {

const Exception *asOwn(const std::exception &e) { return dynamic_cast<const Exception *>(&e); }
QString messageOf(const std::exception &e) { return asOwn(e) ? asOwn(e)->Message() : QString::fromUtf8(e.what()); }

void checkFolder(const QString &folder)
{
    if (!QDir(folder).exists() || folder.isEmpty())
        throw EReportUpdateError(ResourceString("The directory %1 do not exist, the update cannot continue.").arg(folder));
}

} // namespace

TReportUpdate::TReportUpdate(std::unique_ptr<TReportTable> dest, TUpdateEvent updateEvent, QString userTemplateFolder)
    : m_templateFolder(std::move(userTemplateFolder)), m_dest(std::move(dest)), m_updateEvent(std::move(updateEvent))
{
}

void TReportUpdate::UpdateReports(std::unique_ptr<TReportTable> dest, int kind, const TUpdateEvent &updateEvent,
                                  const QString &userTemplateFolder)
{
    std::unique_ptr<TReportUpdate> updater;
    if (kind == 1)
        updater.reset(new TParadoxReportUpdate(std::move(dest), updateEvent, userTemplateFolder));
    else if (kind == 2)
        updater.reset(new TSQLReportUpdate(std::move(dest), updateEvent, userTemplateFolder));
    if (updater)
        updater->Update();
}

void TParadoxReportUpdate::OpenSource()
{
    checkFolder(m_templateFolder);
    m_source = std::make_unique<TSqliteReportTable>(QDir(m_templateFolder).filePath(TSqliteConnection::TablesFileName()),
                                                    QStringLiteral("ReportItem"), true);
    m_source->Open();
}

void TSQLReportUpdate::OpenSource()
{
    checkFolder(m_templateFolder);
    m_source = std::make_unique<TSqliteReportTable>(QDir(m_templateFolder).filePath(ReportFileName()), QStringLiteral("ReportItem"), true);
    m_source->Open();
}

void TReportUpdate::Update()
{
    try {
        OpenSource();
        m_count = m_source->RowCount();
        bool goOn = DoUpdateEvent(reports::TUpdateType::utStart, QString());
        m_dest->Open();
        const int nameColumn = m_source->ColumnOf(QStringLiteral("Name"));
        for (int row = 0; goOn && row < m_source->RowCount(); ++row) {
            const QString name = nameColumn < 0 ? QString() : m_source->Value(row, nameColumn).toString();
            const bool inserted = SetTableState(row);
            goOn = DoUpdateEvent(inserted ? reports::TUpdateType::utInsert : reports::TUpdateType::utUpdate, name);
            if (goOn)
                goOn = UpdateItem(row) && DoUpdateEvent(reports::TUpdateType::utStep, name);
        }
        m_dest->Cancel();
        m_dest.reset();
        m_source.reset();
        DoUpdateEvent(reports::TUpdateType::utStop, QString());
    } catch (const EReportUpdateError &) {
        throw;
    } catch (const std::exception &e) {
        throw EReportUpdateError(ResourceString("Error updating the system reports!\n\r\n\r%1").arg(messageOf(e)));
    }
}

bool TReportUpdate::SetTableState(int sourceRow)
{
    const int sourceFolder = m_source->ColumnOf(QStringLiteral("FolderID"));
    const int sourceName = m_source->ColumnOf(QStringLiteral("Name"));
    const int destFolder = m_dest->ColumnOf(QStringLiteral("FolderID"));
    const int destName = m_dest->ColumnOf(QStringLiteral("Name"));
    if (sourceFolder < 0 || sourceName < 0 || destFolder < 0 || destName < 0)
        throw EDBError(ResourceString("The report item tables have no fields FolderID and Name"));
    const QString folder = m_source->Value(sourceRow, sourceFolder).toString();
    const QString name = m_source->Value(sourceRow, sourceName).toString();
    // The exact name first: two reports sharing their first five characters keep rows of their own.
    int found = -1;
    for (int r = 0; r < m_dest->RowCount() && found < 0; ++r)
        if (m_dest->Value(r, destFolder).toString() == folder && m_dest->Value(r, destName).toString() == name)
            found = r;
    for (int r = 0; r < m_dest->RowCount() && found < 0; ++r)
        if (m_dest->Value(r, destFolder).toString() == folder && m_dest->Value(r, destName).toString().startsWith(name.left(5)))
            found = r;
    if (found >= 0)
        m_dest->Edit(found);
    else
        m_dest->Append();
    return found < 0;
}

bool TReportUpdate::UpdateItem(int sourceRow)
{
    const int sourceName = m_source->ColumnOf(QStringLiteral("Name"));
    const QString name = m_source->Value(sourceRow, sourceName).toString();
    const QString prefix = ResourceString("Error updating report %1\n\rError message: ").arg(name);
    try {
        for (int c = 0; c < int(m_dest->Columns().size()); ++c) {
            const TReportColumn &column = m_dest->Columns()[size_t(c)];
            if (column.AutoKey)
                continue;
            const int from = m_source->ColumnOf(column.Name);
            if (from < 0)
                throw EDBError(ResourceString("Field '%1' not found").arg(column.Name));
            try {
                m_dest->SetValue(c, m_source->Value(sourceRow, from));
            } catch (const EDBError &e) {
                m_dest->SetNull(c);
                if (!HandleMessage(prefix + e.Message())) {
                    m_dest->Cancel();
                    return false;
                }
            }
        }
        m_dest->Post();
        return true;
    } catch (const std::exception &e) {
        m_dest->Cancel();
        return HandleMessage(prefix + messageOf(e));
    }
}

bool TReportUpdate::DoUpdateEvent(reports::TUpdateType kind, const QString &name)
{
    if (!m_updateEvent)
        return true;
    TUpdateData data(m_count, kind, name);
    m_updateEvent(data);
    return data.GetContinue();
}

bool TReportUpdate::HandleMessage(const QString &text)
{
    if (m_ignoreAll)
        return true;
    const TModalResult answer = MessageDlg(ResourceString("%1\n\r\n\rTo continue updating reports press Yes, to ignore all errors press "
                                                          "Yes To All")
                                               .arg(text),
                                           TMsgDlgType::mtWarning, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbYesToAll});
    if (answer == TModalResult::mrYesToAll) {
        m_ignoreAll = true;
        return true;
    }
    return answer == TModalResult::mrYes;
}

} // namespace kv
