#pragma once
// What the quality-control window prints: the report generator is called without a job and prints
// the current report, which the window sets to these pages for the duration of the call. One page
// (or more, when the rooms do not fit) per printed object: an inspection's customer, scheme, plan,
// date, state and its sampled rooms; a scheme's or plan's heading and its plans or inspections.

#include "platform/reportgen/ReportJob.h"

#include <QStringList>

#include <vector>

namespace kv {
class TBaseObject;
class TInspection;
} // namespace kv

namespace kv::quality {

class TInspectionReport : public reportgen::IReportJob {
public:
    static constexpr int LinesPerPage = 60;

    void AddInspection(TInspection *Inspection);
    // A sampling scheme or plan; other objects add nothing.
    void AddObject(TBaseObject *Object);

    int PageCount() const override { return int(m_pages.size()); }
    void PaintPage(int Index, QPainter &Painter) override;
    QSizeF PageSizeMM(int) const override { return {210, 297}; }
    int PictureResolution() const override { return 300; }
    QString TargetFile() const override { return {}; }
    int Resolution() const override { return 300; }
    // The text lines of page Index.
    QStringList PageLines(int Index) const;

private:
    void addPages(const QStringList &Heading, const QStringList &Rows);

    std::vector<QStringList> m_pages;
};

// Makes Report the generator's current report while it lives.
class TCurrentReport {
public:
    explicit TCurrentReport(reportgen::IReportJob &Report);
    ~TCurrentReport();
    TCurrentReport(const TCurrentReport &) = delete;
    TCurrentReport &operator=(const TCurrentReport &) = delete;

private:
    reportgen::IReportJob *m_previous;
};

} // namespace kv::quality
