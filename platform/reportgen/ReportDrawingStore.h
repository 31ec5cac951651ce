#pragma once
// The stored report drawings as the report generator sees them: their keys, names and paper sizes,
// and the storing of a new one. The program installs the store on its domain; the generator, which
// knows no domain header, offers its built-in papers through it where the database has none.

#include <QSizeF>
#include <QString>

#include <cstdint>
#include <vector>

namespace kv {
class TObject;
}

namespace kv::reportgen {

struct TReportPaper {
    std::int32_t OID = 0;
    QString Name;
    QSizeF SizeMM;
};

class IReportDrawingStore {
public:
    virtual ~IReportDrawingStore();
    // The stored report drawings, in list order.
    virtual std::vector<TReportPaper> Drawings() = 0;
    // The stored report drawing with that key; nullptr when there is none.
    virtual TObject *Drawing(std::int32_t OID) = 0;
    // Stores a new report drawing of that name and paper and answers it (its key set).
    virtual TObject *Add(const QString &Name, QSizeF SizeMM) = 0;
};

// The store in use (the installer keeps it alive); nullptr: none installed.
void SetReportDrawingStore(IReportDrawingStore *Store);
IReportDrawingStore *GetReportDrawingStore();

} // namespace kv::reportgen
