/*
 * Turns inspections, sampling schemes and plans into pages of text lines and paints them for the
 * report generator. AddInspection and AddObject build a heading and rows, addPages cuts these into
 * finished pages in the order of adding, and PageLines and PaintPage only read them.
 * TCurrentReport puts a report in place as the generator's current one for the length of a scope.
 */
#include "quality/windows/InspectionReport.h"

#include "domain/levels/Customers.h"
#include "domain/levels/Levels.h"
#include "domain/quality/Inspections.h"
#include "domain/quality/SampleLevels.h"
#include "domain/quality/SamplingPlans.h"
#include "domain/quality/SamplingSchemes.h"
#include "domain/vocabulary/InspectionEnums.h"
#include "platform/rtl/DateUtils.h"

#include <QFont>
#include <QPainter>

namespace kv::quality {

namespace {

QString named(const TBaseObject *Object)
{
    if (!Object)
        return QString();
    const QString id = Object->GetUserID(), text = Object->GetText();
    // With only one part present it stands alone, so no separating blanks are left over.
    return text.isEmpty() ? id : id.isEmpty() ? text : id + QStringLiteral("  ") + text;
}

} // namespace

void TInspectionReport::AddInspection(TInspection *Inspection)
{
    if (!Inspection)
        return;
    // An inspection without a plan still gets its page; the customer, scheme and plan lines then
    // show just their labels, since named gives an empty text for null.
    TSamplingPlan *plan = Inspection->SamplingPlan();
    TSamplingScheme *scheme = plan ? plan->GetSamplingScheme() : nullptr;
    QStringList heading{QStringLiteral("Inspection ") + named(Inspection)};
    heading << QStringLiteral("Customer: ") + named(plan ? static_cast<const TBaseObject *>(plan->GetCustomer()) : nullptr)
            << QStringLiteral("Sampling scheme: ") + named(scheme) << QStringLiteral("Sampling plan: ") + named(plan)
            << QStringLiteral("Date: ") + DateToStr(Inspection->GetStartDate())
            << QStringLiteral("State: ") + StateToStrExt(Inspection->GetSampleState());
    QStringList rows;
    TSampleLevelList *samples = Inspection->GetSampleLevelList();
    const int count = samples ? samples->GetCount() : 0;
    rows << QStringLiteral("Rooms: %1").arg(count);
    for (int i = 0; i < count; ++i)
        if (TSampleLevel *sample = samples->GetItems(i))
            rows << QStringLiteral("  ") + named(sample->GetLevel());
    addPages(heading, rows);
}

void TInspectionReport::AddObject(TBaseObject *Object)
{
    QStringList rows;
    if (auto *scheme = dynamic_cast<TSamplingScheme *>(Object)) {
        TSamplingPlanList *plans = scheme->GetSamplingPlanList();
        for (int i = 0; plans && i < plans->GetCount(); ++i)
            rows << QStringLiteral("Sampling plan: ") + named(plans->GetSamplingPlan(i));
        addPages({QStringLiteral("Sampling scheme ") + named(scheme), QStringLiteral("Customer: ") + named(scheme->GetCustomer())}, rows);
    } else if (auto *plan = dynamic_cast<TSamplingPlan *>(Object)) {
        addPages({QStringLiteral("Sampling plan ") + named(plan), QStringLiteral("Sampling scheme: ") + named(plan->GetSamplingScheme()),
                  QStringLiteral("Customer: ") + named(plan->GetCustomer())},
                 rows);
    }
}

void TInspectionReport::addPages(const QStringList &Heading, const QStringList &Rows)
{
    // The heading on every page of the object, then as many rows as fit.
    const int perPage = std::max(1, LinesPerPage - int(Heading.size()) - 1);
    // An inspection has 6 heading lines, so perPage is 60 - 6 - 1 = 53; 60 rooms make 61 rows and
    // thus pages of 53 and 8. The loop body runs once even without rows, so a plan, which passes
    // none, still gets a page.
    int next = 0;
    do {
        QStringList page = Heading;
        page << QString();
        page << Rows.mid(next, perPage);
        next += perPage;
        m_pages.push_back(page);
    } while (next < Rows.size());
}

QStringList TInspectionReport::PageLines(int Index) const
{
    return Index >= 0 && Index < PageCount() ? m_pages[std::size_t(Index)] : QStringList();
}

void TInspectionReport::PaintPage(int Index, QPainter &Painter)
{
    // A4 at 300 dpi: 15 mm margins, 12 pt lines; the first line is the title.
    const QStringList lines = PageLines(Index);
    const int margin = 177, lineHeight = 50;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(38);
    Painter.save();
    Painter.setPen(Qt::black);
    int y = margin + lineHeight;
    for (int i = 0; i < lines.size(); ++i) {
        font.setBold(i == 0);
        Painter.setFont(font);
        Painter.drawText(QPoint(margin, y), lines.at(i));
        y += lineHeight;
    }
    Painter.restore();
}

TCurrentReport::TCurrentReport(reportgen::IReportJob &Report) : m_previous(reportgen::GetCurrentReport())
{
    // Only the address is handed over, so Report must outlive this object. Nested uses must end in
    // reverse order for the right previous job to return.
    reportgen::SetCurrentReport(&Report);
}

TCurrentReport::~TCurrentReport() { reportgen::SetCurrentReport(m_previous); }

} // namespace kv::quality
