#pragma once
// The update of the system reports: every item row of the user template folder is written into the
// user database's item table, a row found by its folder and name edited, any other inserted. The
// caller's event follows the update and may stop it; field errors are asked about (Yes, No, Yes to
// All) through the prompt port.

#include "persistence/data/ReportDataInterface.h"
#include "platform/rtl/Exception.h"

#include <QString>

#include <memory>

namespace kv {

// The steps of a report update: a scope of its own, apart from the change kinds of the mappers.
namespace reports {
enum class TUpdateType { utStart = 0, utUpdate = 1, utInsert = 2, utStep = 3, utStop = 4 };
} // namespace reports

class EReportUpdateError : public Exception {
public:
    using Exception::Exception;
};

class IUpdateData {
public:
    virtual ~IUpdateData() = default;
    virtual int GetCount() const = 0;
    virtual reports::TUpdateType GetUpdateType() const = 0;
    virtual QString GetReportName() const = 0;
    virtual bool GetContinue() const = 0;
    virtual void SetContinue(bool value) = 0;
};

class TUpdateData : public IUpdateData {
public:
    TUpdateData(int count, reports::TUpdateType updateType, QString reportName)
        : m_count(count), m_updateType(updateType), m_reportName(std::move(reportName)) {}
    int GetCount() const override { return m_count; }
    reports::TUpdateType GetUpdateType() const override { return m_updateType; }
    QString GetReportName() const override { return m_reportName; }
    bool GetContinue() const override { return m_continue; }
    void SetContinue(bool value) override { m_continue = value; }

private:
    int m_count;
    reports::TUpdateType m_updateType;
    QString m_reportName;
    bool m_continue = false;
};

class TReportUpdate {
public:
    virtual ~TReportUpdate() = default;
    // Kind 1: the template's item table of the file store ("ReportItem" of the template folder's
    // tables file); kind 2: the item table of the report file "Report.mdb"; any other kind does nothing.
    // Raises EReportUpdateError.
    static void UpdateReports(std::unique_ptr<TReportTable> dest, int kind, const TUpdateEvent &updateEvent,
                              const QString &userTemplateFolder);

    TReportUpdate(std::unique_ptr<TReportTable> dest, TUpdateEvent updateEvent, QString userTemplateFolder);
    void Update();

protected:
    // Opens the template's item rows; raises EReportUpdateError when the template folder is missing.
    virtual void OpenSource() = 0;

    QString m_templateFolder;
    std::unique_ptr<TReportTable> m_source;

private:
    // Finds the destination row for the source row (the exact name first, then the first five
    // characters) and edits it, or appends one; answers whether a row was appended.
    bool SetTableState(int sourceRow);
    bool UpdateItem(int sourceRow);
    bool DoUpdateEvent(reports::TUpdateType kind, const QString &name);
    bool HandleMessage(const QString &text);

    std::unique_ptr<TReportTable> m_dest;
    TUpdateEvent m_updateEvent;
    int m_count = 0;
    bool m_ignoreAll = false;
};

class TParadoxReportUpdate : public TReportUpdate {
public:
    using TReportUpdate::TReportUpdate;

protected:
    void OpenSource() override;
};

class TSQLReportUpdate : public TReportUpdate {
public:
    using TReportUpdate::TReportUpdate;

protected:
    void OpenSource() override;
};

// The report file of the user template folder.
inline QString ReportFileName() { return QStringLiteral("Report.mdb"); }

} // namespace kv
