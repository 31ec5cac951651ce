#pragma once
// What the report generator reads of a print job: its pages, which the job paints itself, with their
// paper size, the file a PDF goes to and the resolutions. The job crosses the generator's binding as a
// TObject that also implements this interface, so the generator needs no domain header.

class QPainter;

#include <QSizeF>
#include <QString>

namespace kv::reportgen {

class IReportJob {
public:
    virtual ~IReportJob();
    virtual int PageCount() const = 0;
    // Paints page Index onto Painter, in device pixels of PictureResolution.
    virtual void PaintPage(int Index, QPainter &Painter) = 0;
    // The paper of page Index in millimetres.
    virtual QSizeF PageSizeMM(int Index) const = 0;
    virtual int PictureResolution() const = 0;
    // The PDF file and its resolution in dots per inch.
    virtual QString TargetFile() const = 0;
    virtual int Resolution() const = 0;
};

// The report the generator prints when it is called without a job: the host's current one, which
// it keeps alive while it is set. nullptr: none, and such a call prints nothing.
void SetCurrentReport(IReportJob *Job);
IReportJob *GetCurrentReport();

} // namespace kv::reportgen
