// External drawings painted from any DXF bytes: what the reader makes of them (or nothing, when it
// raises EConvertError for a handle) is painted into a small back buffer twice, once collecting
// guide points and closed polylines for the rooms import, and must paint without fault. There is
// no first step to refuse at: every input is read.
#include "app/cad/engine/CADDxf.h"
#include "app/cad/engine/CADExternalDrawings.h"
#include "app/cad/engine/CADGeneral.h"
#include "domain/drawings/DxfReader.h"
#include "domain/drawings/ExternalDrawings.h"
#include "domain/tests/support/MemoryProxies.h"
#include "platform/rtl/SysUtils.h"
#include "tools/fuzz/FuzzApplication.h"
#include "tools/fuzz/FuzzVerdict.h"

#include <QBuffer>
#include <QPainter>

#include <cstdint>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::EnsureApplication();
    static test::TMemoryProxyList *mappers = [] {
        auto *m = new test::TMemoryProxyList;
        m->AddProxy(TExternalDrawing::StaticClassInfo(), &TExternalDrawingList::StaticClassInfo());
        SetProcessProxyList(m);
        return m;
    }();
    (void)mappers;
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char *>(data), qsizetype(size));
    buffer.open(QIODevice::ReadOnly);
    auto holder = std::make_unique<TListHolder>();
    TDxfReader reader(*holder);
    try {
        reader.Parse(buffer);
    } catch (const EConvertError &) {
        return fuzz::Read;
    }
    auto drawing = MakeOwned<TExternalDrawing>(nullptr, 1);
    drawing->SetHolder(std::move(holder));
    drawing->SetDxfMeasureUnit(reader.MeasureUnit);
    drawing->SetDxfExtMin(reader.ExtMin);

    EngineState &e = CAD_Engine();
    e = EngineState{};
    e.Bitmap = QImage(200, 160, QImage::Format_RGB32);
    e.Bitmap.fill(Qt::white);
    e.UnitsPerPixel = 2;
    e.BitmapRect = {0, 0, 400, 320};
    e.ExternalDrawings.List.push_back({drawing.get(), {}, true});
    e.ExternalDrawings.Current = 0;
    int handed = 0;
    CAD_SetDxfRoomsImport([&](const TDXFVertexList &Vertices, const TLayer *, TCAD_DxfPaintState &State) {
        handed += Vertices.Count();
        for (int i = 0; i < Vertices.Count(); ++i)
            try {
                CAD_DxfToWorld({Vertices.GetItems(i).X1, Vertices.GetItems(i).Y1}, true, State);
            } catch (const ECADException &) {
            }
    });
    {
        QPainter painter(&e.Bitmap);
        e.Canvas = &painter;
        for (bool rooms : {true, false}) {
            e.MakeRoomsMode = rooms;
            drawing->SetGuidepointsChanged(rooms);
            CAD_DrawExternalDrawing(drawing.get(), nullptr);
        }
        e.Canvas = nullptr;
    }
    CAD_SetDxfRoomsImport({});
    e = EngineState{};
    return fuzz::Read;
}
