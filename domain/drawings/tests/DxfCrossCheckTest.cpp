// The DXF reader against dxflib: each well-formed fixture read by both gives the same layers,
// entities per section with their coordinates, vertices, block names and drawing unit. dxflib
// hands over raw values, so its entities with extrusion Z below 0 are mirrored by the
// arbitrary-axis rule here, and a layer the table does not declare is appended at its first use
// (names match without case). (dxflib is GPL-2: linked by this test and the benchmark only.)
#include "platform/tests/support/TestPaths.h"
#include "domain/drawings/DxfReader.h"

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

namespace kv {
namespace {

// Twelve significant digits drop the noise of the last bits, so both summaries can be compared as
// plain strings: 0.1 + 0.2 prints as 0.3 on either side.
QString num(double v) { return QString::number(v, 'g', 12); }
QString xy(double x, double y) { return num(x) + u',' + num(y); }

// Angle in degrees after a reflection that negates X, brought into [0, 360). std::fmod keeps the
// sign of its first argument, hence the added turn: for 300, 180 - 300 gives -120, returned as
// 240.
double mirrored(double angle)
{
    const double a = std::fmod(180.0 - angle, 360.0);
    return a < 0 ? a + 360.0 : a;
}

// dxflib calls one method per record while it reads, and each call that makes an entity ends in
// add(), which writes one line of text. The formats have to stay equal, character for character,
// to those in ourItems().
class TSummary : public DL_CreationAdapter {
public:
    QStringList Layers;
    QStringList Items;
    int InsUnits = 0;
    // -1 stands for a variable not met in the file, since 0 is a real value and means inches.
    int Measurement = -1;

    TCAD_DxfUnitsType Unit() const
    {
        // $INSUNITS wins when it is not 0; its number is cast directly, so the enum has to use the
        // file's own unit numbers. Only without it does $MEASUREMENT choose between inches and
        // millimetres.
        if (InsUnits != 0)
            return TCAD_DxfUnitsType(InsUnits);
        if (Measurement == 0) return TCAD_DxfUnitsType::DxfInches;
        if (Measurement == 1) return TCAD_DxfUnitsType::DxfMilimeters;
        return TCAD_DxfUnitsType::DxfUnitless;
    }

    void setVariableInt(const std::string &key, int value, int) override
    {
        if (key == "$INSUNITS") InsUnits = value;
        if (key == "$MEASUREMENT") Measurement = value;
    }
    // File order is kept and duplicates stay in, because the position in this list is the layer
    // number printed after "L".
    void addLayer(const DL_LayerData &d) override { Layers << QString::fromStdString(d.name); }
    void addBlock(const DL_BlockData &d) override
    {
        // Set before add(), and cleared in endBlock() only after it, so that the BLOCK and ENDBLK
        // lines themselves are marked "B" like the entities between them.
        m_inBlock = true;
        add(QStringLiteral("BLOCK %1 %2").arg(QString::fromStdString(d.name), xy(d.bpx, d.bpy)));
    }
    void endBlock() override
    {
        add(QStringLiteral("ENDBLK"));
        m_inBlock = false;
    }
    void addLine(const DL_LineData &d) override { add(QStringLiteral("LINE %1 %2").arg(xy(d.x1, d.y1), xy(d.x2, d.y2))); }
    void addPoint(const DL_PointData &d) override { add(QStringLiteral("POINT %1").arg(xy(d.x, d.y))); }
    void addCircle(const DL_CircleData &d) override
    {
        add(QStringLiteral("CIRCLE %1 %2").arg(xy(flipped() ? -d.cx : d.cx, d.cy), num(d.radius)));
    }
    void addArc(const DL_ArcData &d) override
    {
        double x = d.cx, a1 = d.angle1, a2 = d.angle2;
        // A reflection reverses the sense of rotation, so the two ends also change places: an arc
        // from 0 to 90 becomes one from mirrored(90) = 90 to mirrored(0) = 180. Without the swap
        // it would describe the remaining three quarters of the circle.
        if (flipped()) {
            x = -x;
            a1 = mirrored(d.angle2);
            a2 = mirrored(d.angle1);
        }
        add(QStringLiteral("ARC %1 %2 %3 %4").arg(xy(x, d.cy), num(d.radius), num(a1), num(a2)));
    }
    // Not mirrored: an ellipse's centre and axis are stored in world coordinates, which the
    // extrusion does not turn.
    void addEllipse(const DL_EllipseData &d) override
    {
        add(QStringLiteral("ELLIPSE %1 %2 %3").arg(xy(d.cx, d.cy), xy(d.mx, d.my), num(d.ratio)));
    }
    // Bit 1 of the flags marks a closed polyline; the other bits are left out of the comparison.
    void addPolyline(const DL_PolylineData &d) override { add(QStringLiteral("POLYLINE %1").arg(d.flags & 1)); }
    void addVertex(const DL_VertexData &d) override { add(QStringLiteral("VERTEX %1 %2").arg(xy(d.x, d.y), num(d.bulge))); }
    void addInsert(const DL_InsertData &d) override
    {
        // Mirroring a turned block equals mirroring it first and turning it the other way, so X,
        // the X scale and the angle all change sign: X 5, scale 1, angle 10 become -5, -1, -10.
        const double s = flipped() ? -1 : 1;
        add(QStringLiteral("INSERT %1 %2 %3 %4")
                .arg(QString::fromStdString(d.name), xy(s * d.ipx, d.ipy), num(s * d.sx), num(s * d.angle)));
    }
    void addText(const DL_TextData &d) override
    {
        add(QStringLiteral("TEXT %1 %2 %3").arg(xy(flipped() ? -d.ipx : d.ipx, d.ipy), num(d.height), DecodeDxfText(QByteArray::fromStdString(d.text))));
    }
    // A long MTEXT arrives as leading chunks before its last piece. They are gathered here, and
    // addMText() empties the store so that the next text does not begin with them.
    void addMTextChunk(const std::string &text) override { m_chunks += text; }
    void addMText(const DL_MTextData &d) override
    {
        add(QStringLiteral("MTEXT %1 %2 %3").arg(xy(d.ipx, d.ipy), num(d.height), DecodeDxfText(QByteArray::fromStdString(m_chunks + d.text))));
        m_chunks.clear();
    }

private:
    // The base class holds the extrusion of the entity being delivered, so the answer holds only
    // inside that entity's callback.
    bool flipped() { return getExtrusion()->getDirection()[2] < 0; }
    void add(const QString &item)
    {
        QString name = QString::fromStdString(getAttributes().getLayer());
        if (name.isEmpty())
            name = QStringLiteral("0");
        // Searching a string list by expression matches whole names, so "DOOR" does not find
        // "DOORS"; escaping keeps signs such as "$" literal. Where two names differ only in case,
        // the first one is found.
        qsizetype layer = Layers.indexOf(QRegularExpression(QRegularExpression::escape(name),
                                                            QRegularExpression::CaseInsensitiveOption));
        if (layer < 0) {
            layer = Layers.size();
            Layers << name;
        }
        // Gives lines such as "E L0 POINT 1,2". The item is put in last, so a "%1" within a
        // drawing's text is not taken for a place marker.
        Items << QStringLiteral("%1 L%2 %3").arg(m_inBlock ? QStringLiteral("B") : QStringLiteral("E")).arg(layer).arg(item);
    }
    bool m_inBlock = false;
    std::string m_chunks;
};

// The same summary from our components.
QStringList ourItems(const TListHolder &h)
{
    QStringList items;
    auto table = [&items](const TCADList &list, const QString &section) {
        for (int i = 0; i < list.GetCount(); ++i) {
            const TDXFLineType *c = list.GetItems(i);
            // LID of an entity is the zero-based index of its layer, the same number that TSummary
            // finds by name.
            auto add = [&](const QString &item) { items << QStringLiteral("%1 L%2 %3").arg(section).arg(c->LID).arg(item); };
            // A dynamic_cast also accepts derived classes and the first branch that fits wins, so
            // a derived class must be tested before its base. Keep that in mind when adding or
            // moving a branch.
            if (auto *b = dynamic_cast<const TBlock *>(c)) add(QStringLiteral("BLOCK %1 %2").arg(b->LN.ToString(), xy(b->X1, b->Y1)));
            else if (dynamic_cast<const TEndBlk *>(c)) add(QStringLiteral("ENDBLK"));
            else if (auto *e = dynamic_cast<const TEllipse *>(c)) add(QStringLiteral("ELLIPSE %1 %2 %3").arg(xy(e->X1, e->Y1), xy(e->X2, e->Y2), num(e->Ratio)));
            else if (auto *t = dynamic_cast<const TText *>(c)) add(QStringLiteral("TEXT %1 %2 %3").arg(xy(t->X1, t->Y1), num(t->ChSize), t->T.ToString()));
            else if (auto *l = dynamic_cast<const TLine *>(c)) add(QStringLiteral("LINE %1 %2").arg(xy(l->X1, l->Y1), xy(l->X2, l->Y2)));
            else if (auto *p = dynamic_cast<const TPoint_dxf *>(c)) add(QStringLiteral("POINT %1").arg(xy(p->X1, p->Y1)));
            else if (auto *ci = dynamic_cast<const TCircle *>(c)) add(QStringLiteral("CIRCLE %1 %2").arg(xy(ci->X1, ci->Y1), num(ci->Radius)));
            else if (auto *a = dynamic_cast<const TArc *>(c)) add(QStringLiteral("ARC %1 %2 %3 %4").arg(xy(a->X1, a->Y1), num(a->Radius), num(a->StAng), num(a->EndAng)));
            else if (auto *m = dynamic_cast<const TMText *>(c)) add(QStringLiteral("MTEXT %1 %2 %3").arg(xy(m->X1, m->Y1), num(m->ChSize), m->T.ToString()));
            else if (auto *ins = dynamic_cast<const TInsert_2 *>(c)) add(QStringLiteral("INSERT %1 %2 %3 %4").arg(ins->LN.ToString(), xy(ins->X1, ins->Y1), num(ins->ScaleX), num(ins->Rotate)));
            else if (auto *pl = dynamic_cast<const TPolyline *>(c)) add(QStringLiteral("POLYLINE %1").arg(pl->Flag & 1));
            else if (auto *v = dynamic_cast<const TVertex *>(c)) add(QStringLiteral("VERTEX %1 %2").arg(xy(v->X1, v->Y1), num(v->Krum)));
            else if (auto *lw = dynamic_cast<const TLWPolyline *>(c)) {
                // dxflib reports both polyline forms through the same two callbacks, so the
                // light-weight form is spelled out here as a POLYLINE line followed by its
                // vertices.
                add(QStringLiteral("POLYLINE %1").arg(lw->Flag & 1));
                for (int k = 0; k < lw->Vertices.Count(); ++k) {
                    const TDXFVertex &vx = lw->Vertices.GetItems(k);
                    add(QStringLiteral("VERTEX %1 %2").arg(xy(vx.X1, vx.Y1), num(vx.Krum)));
                }
            } else if (!dynamic_cast<const TSeqEnd *>(c)) {
                // TSeqEnd is passed over because the other summary has no line for it. Any other
                // class without a branch prints "?", which makes the comparison fail instead of
                // hiding the entity.
                add(QStringLiteral("? %1").arg(c->ClassName()));
            }
        }
    };
    // Blocks come first because dxflib delivers in file order; this assumes fixtures with the
    // BLOCKS section before ENTITIES.
    table(h.BlocksTable, QStringLiteral("B"));
    table(h.EntitiesTable, QStringLiteral("E"));
    return items;
}

TEST(DxfCrossCheck, EveryWellFormedFixtureReadsAsDxflibReadsIt)
{
    for (const char *name : {"r12-entities.dxf", "blocks-inserts.dxf"}) {
        SCOPED_TRACE(name);
        const QString path = kv::test::SourcePath(QStringLiteral("domain/drawings/fuzz/corpus/dxf/")) + QLatin1String(name);
        TSummary theirs;
        DL_Dxf dxf;
        ASSERT_TRUE(dxf.in(path.toStdString(), &theirs));

        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        TListHolder holder;
        TDxfReader reader(holder);
        reader.Parse(file);

        QStringList ourLayers;
        for (int i = 0; i < holder.LayersTable.GetCount(); ++i)
            ourLayers << holder.LayersTable.GetItems(i)->LN;
        EXPECT_EQ(ourLayers, theirs.Layers);
        EXPECT_EQ(reader.MeasureUnit, theirs.Unit());
        // Keeps the comparison below from passing on two empty or nearly empty summaries.
        EXPECT_GT(theirs.Items.size(), 5);
        // Joined into one string each, the summaries are shown by gtest as a line-by-line
        // difference when they disagree.
        EXPECT_EQ(ourItems(holder).join(u'\n').toStdString(), theirs.Items.join(u'\n').toStdString());
    }
}

} // namespace
} // namespace kv
