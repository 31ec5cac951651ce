#include "domain/drawings/tests/DrawingFixture.h"

#include "platform/rtl/StringList.h"

#include <QFile>
#include <QTemporaryDir>

namespace kv::test {
namespace {

using ExternalDrawings = DrawingTest;

TEST_F(ExternalDrawings, ImportReadsDxfFilesOnly)
{
    TOwned<TExternalDrawingList> list(new TExternalDrawingList());
    const QString fixture = QStringLiteral(KALVORA_DXF_FIXTURES "/r12-entities.dxf");
    TExternalDrawing *drawing = list->AddFile(fixture);
    EXPECT_TRUE(drawing->GetActive());
    EXPECT_TRUE(drawing->GetGuidepointsChanged());
    EXPECT_EQ(drawing->GetFileName(), fixture);
    EXPECT_EQ(drawing->GetUserID(), fixture);
    EXPECT_EQ(drawing->GetDxfMeasureUnit(), TCAD_DxfUnitsType::DxfMeters);
    EXPECT_EQ(drawing->GetDxfExtMax(), (TCAD_XYRec{1000, 500}));
    EXPECT_EQ(drawing->GetLayersTable().GetCount(), 3);
    EXPECT_EQ(drawing->FindLayerID("DOORS"), 2);
    EXPECT_EQ(drawing->FindLayerID("DOORS"), 2);
    EXPECT_EQ(drawing->FindLayerID("doors"), -1);
    EXPECT_EQ(drawing->FindLTypeID("DASHED"), 1);
    EXPECT_FALSE(drawing->GetFileChanged());

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plan = dir.filePath("plan.pdf");
    QFile(plan).open(QIODevice::WriteOnly);
    TExternalDrawing *other = list->AddFileWithRef(plan, fixture);
    EXPECT_TRUE(other->GetFileName().isEmpty());
    EXPECT_TRUE(other->GetRefFileName().isEmpty());
    EXPECT_EQ(other->GetEntitiesTable().GetCount(), 0);
    EXPECT_GT(other->GetFileChangeDate(), 0);

    // A file whose name ends in ".dxf" but cannot be read raises.
    EXPECT_THROW(list->AddFile(dir.filePath("missing.DXF")), EFOpenError);
}

} // namespace
} // namespace kv::test
