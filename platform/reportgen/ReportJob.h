#pragma once
// What the report generator reads of a print job: its pages as recorded pictures with their paper
// size, the file a PDF goes to and the resolutions. The job crosses the generator's binding as a
// TObject that also implements this interface, so the generator needs no domain header.

class QPicture;

#include <QSizeF>
#include <QString>

namespace kv::reportgen {

class IReportJob {
public:
    virtual ~IReportJob();
    virtual int PageCount() const = 0;
    // The picture of page Index, in device pixels of PictureResolution.
    virtual const QPicture &PagePicture(int Index) = 0;
    // The paper of page Index in millimetres.
    virtual QSizeF PageSizeMM(int Index) const = 0;
    virtual int PictureResolution() const = 0;
    // The PDF file and its resolution in dots per inch.
    virtual QString TargetFile() const = 0;
    virtual int Resolution() const = 0;
};

} // namespace kv::reportgen
