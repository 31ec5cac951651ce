#pragma once
// The floor fixture on a shown offscreen drawing page with the object painters, a logged-on user
// whose access level the test sets, and the drawing module's timer; mouse clicks at world points.
#include "app/cad/engine/tests/FloorFixture.h"

#include "app/cad/engine/CADObjectPainters.h"
#include "app/cad/engine/CADStates.h"
#include "app/cad/engine/DMCAD.h"
#include "app/cad/engine/DrawingPage.h"
#include "app/shell/bases/tests/RightsFixture.h"
#include "domain/core/PDInterface.h"

#include <QTest>

#include <optional>

namespace kv::test {

using GS = TCAD_GeneralStates;
using DS = TCAD_DrawStates;
using MP = TCAD_MarkPtsType;

class TPageFixture : public TFloorFixture {
protected:
    void SetUp() override
    {
        TFloorFixture::SetUp();
        RegisterUserList();
        mappers.AddProxy(TUser::StaticClassInfo(), &TUserList::StaticClassInfo());
        rights.emplace(9);
        cad->SetShowLevelType(TLevelType::ltFloor);
        host.Expanded.insert(items[0]->index());
        CAD_InstallObjectPainters();
        page.emplace();
        ASSERT_TRUE(ShowPageForHost(*page, host));
    }
    void TearDown() override
    {
        page.reset();
        rights.reset();
        // The user list goes while its in-memory mapper is still there.
        TPDList::GetInstance()->ResetLists(true);
        TFloorFixture::TearDown();
    }
    // The rooms shown and indexed, as the page's first paint leaves them.
    void show()
    {
        host.Focused = items[1]->index();
        CAD_Engine().FullRepaint = true;
        CAD_SetRepaintFlags(POP_Bit(TCAD_POPSItem::POP_ChangeDrawingInfo));
        CAD_Repaint(true, QStringLiteral("test"));
    }
    QPoint at(double X, double Y) const { return CAD_WorldToScreen({X, Y}) + CAD_Engine().BitmapPos; }
    QWidget *viewport() const { return page->Viewport(); }
    // The mouse comes to the point first: the move finds what lies under it.
    void click(double X, double Y, Qt::KeyboardModifiers Mods = {})
    {
        QTest::mouseMove(viewport(), at(X, Y));
        QTest::mouseClick(viewport(), Qt::LeftButton, Mods, at(X, Y));
    }
    static MP mode() { return CAD_Engine().Selection.MarkPoints; }

    std::optional<TRightsScope> rights;
    std::optional<TCAD_Page> page;
    TDM_CAD module;
};

} // namespace kv::test
