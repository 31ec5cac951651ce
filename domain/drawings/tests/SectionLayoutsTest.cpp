// Section layouts, report drawings and their property layouts.

#include "domain/drawings/DrawingLists.h"
#include "domain/drawings/ReportDrawings.h"
#include "domain/drawings/SectionLayouts.h"
#include "domain/drawings/tests/DrawingFixture.h"
#include "domain/levels/Levels.h"
#include "platform/typinfo/ComponentStream.h"

namespace kv::test {
namespace {

// Prepares storage for the layout tests. The constructor registers the drawing lists and adds
// memory proxies before a test body runs, so the lists a test then takes from TPDList work on
// proxies whose rows it can fill and whose calls it can count.
class SectionLayouts : public DrawingTest {
protected:
    SectionLayouts()
    {
        RegisterDrawingLists();
        mappers.AddProxy(TSectionLayout::StaticClassInfo(), &TSectionLayoutList::StaticClassInfo());
        mappers.AddProxy(TReportDrawing::StaticClassInfo(), &TReportDrawingList::StaticClassInfo());
        // Needed by the property layout tests: a class name in a saved text is turned back into a
        // class only if a mapper persists that class.
        mappers.AddProxy(TLevel::StaticClassInfo());
    }
};

// Checks the values of a layout nobody has touched. The legend carries a frame and a background of
// its own beside those of the layout, and both pairs start with a frame colour of 0 and a
// background of 0xFFFFFF.
TEST_F(SectionLayouts, NewLegendLayoutAndItsParts)
{
    TSectionLayout *layout = make<TSectionLayout>();
    TLegendLayout *legend = layout->GetLegendLayout();
    EXPECT_EQ(legend->GetColor(), 0xFFFFFF);
    EXPECT_TRUE(legend->GetEnabled());
    EXPECT_EQ(legend->GetColumns(), 0);
    EXPECT_EQ(legend->GetPlacement(), TPlacement::plLeftUp);
    EXPECT_EQ(legend->GetFrameLayout()->GetColor(), 0);
    EXPECT_EQ(legend->GetFrameLayout()->GetFrameStyle(), TSectionFrameStyle::sfsNoFrame);
    EXPECT_EQ(legend->GetBackgroundLayout()->GetColor(), 0xFFFFFF);
    EXPECT_TRUE(legend->GetBackgroundLayout()->GetEnabled());
    EXPECT_EQ(layout->GetFrameLayout()->GetColor(), 0);
    EXPECT_EQ(layout->GetBackgroundLayout()->GetColor(), 0xFFFFFF);
}

// The parts have no storage of their own, so a change in any of them, even two levels down in the
// legend's frame, has to reach the layout and cause exactly one Update there.
TEST_F(SectionLayouts, EveryChangeOfAPartWritesItsLayout)
{
    TSectionLayout *layout = make<TSectionLayout>();
    TMemoryProxy &p = proxy(TSectionLayout::StaticClassInfo());
    TLegendLayout *legend = layout->GetLegendLayout();
    // The font cases change a local value and hand it back, because it is the setter that notices
    // the change and reports it.
    const std::vector<std::function<void()>> changes = {
        [&] { legend->SetColumns(3); },
        [&] { legend->GetFrameLayout()->SetFrameStyle(TSectionFrameStyle::sfsDouble); },
        [&] { legend->GetBackgroundLayout()->SetColor(255); },
        [&] { layout->GetFrameLayout()->SetEnabled(false); },
        [&] { TFontValue f = legend->GetFont(); f.Size = 12; legend->SetFont(f); },
        [&] { TFontValue f = legend->GetHeaderFont(); f.Name = QStringLiteral("Courier"); legend->SetHeaderFont(f); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // The log is not cleared between the changes, so each round compares with its own starting
        // count.
        const int before = p.CallCount(QStringLiteral("Update"), layout);
        changes[i]();
        EXPECT_EQ(p.CallCount(QStringLiteral("Update"), layout), before + 1) << "change " << i;
        changes[i](); // the same value again writes nothing
        EXPECT_EQ(p.CallCount(QStringLiteral("Update"), layout), before + 1) << "change " << i;
    }
    // A part set into the layout answers to it.
    auto frame = std::make_unique<TFrameLayout>();
    // Kept before the move, since the unique_ptr is empty afterwards. The layout owns the frame
    // from then on, and the pointer stays good for as long as the layout holds that part.
    TFrameLayout *raw = frame.get();
    layout->SetFrameLayout(std::move(frame));
    EXPECT_EQ(layout->GetFrameLayout(), raw);
    // Read after the frame was set, so a write caused by setting it isn't counted as one caused by
    // the colour.
    const int before = p.CallCount(QStringLiteral("Update"), layout);
    raw->SetColor(7);
    EXPECT_EQ(p.CallCount(QStringLiteral("Update"), layout), before + 1);
}

TEST_F(SectionLayouts, AnEmptyLayoutListGetsTheStandardLayout)
{
    auto *layouts = dynamic_cast<TSectionLayoutList *>(TPDList::GetInstance()->GetSectionLayoutList());
    ASSERT_NE(layouts, nullptr);
    // The proxy has no rows here, so the one entry was made by the list itself.
    ASSERT_EQ(layouts->GetCount(), 1);
    EXPECT_EQ(layouts->GetItems(0)->GetText(), "[Standard]");
    EXPECT_NE(dynamic_cast<TReportDrawingList *>(TPDList::GetInstance()->GetReportDrawingList()), nullptr);
}

TEST_F(SectionLayouts, ALoadedLayoutListIsLeftAsLoaded)
{
    // The row has to be in the proxy before the list is first asked for. With one row found, the
    // standard layout isn't added, so the count is 1 here too and only the text tells the two
    // cases apart.
    proxy(TSectionLayout::StaticClassInfo()).AddRow({{"Text", "A4 landscape"}, {"OwnerIDX", 0}});
    auto *layouts = dynamic_cast<TSectionLayoutList *>(TPDList::GetInstance()->GetSectionLayoutList());
    ASSERT_EQ(layouts->GetCount(), 1);
    EXPECT_EQ(layouts->GetItems(0)->GetText(), "A4 landscape");
}

// Saves a small tree, "Text" and "Owner" with "UserID" nested below it, and loads it into an empty
// layout. Between them the items cover both sort directions, a class that can be resolved, one
// that can't, and none at all.
TEST_F(SectionLayouts, PropertyLayoutSurvivesSaveAndLoad)
{
    TPropertyLayout layout;
    layout.SetPropertyClass(&TLevel::StaticClassInfo());
    TPropertyItem *name = layout.GetItems()->Add();
    name->SetName(QStringLiteral("Text"));
    name->SetKind(QStringLiteral("tkString"));
    name->SetSortType(TPropertySortType::psUp);
    TPropertyItem *owner = layout.GetItems()->Add();
    owner->SetName(QStringLiteral("Owner"));
    owner->SetKind(QStringLiteral("tkClass"));
    owner->SetSortType(TPropertySortType::psDown);
    owner->SetClassDef(&TLevel::StaticClassInfo());
    TPropertyItem *nested = owner->GetPropertyies()->Add();
    nested->SetName(QStringLiteral("UserID"));
    nested->SetKind(QStringLiteral("tkString"));
    // A class no mapper persists is written by name but reads back as none.
    nested->SetClassDef(&TPropertyLayout::StaticClassInfo());

    const QString text = layout.Save();
    // The saved form is readable text that opens with the object's class, the same form the
    // hand-written test below feeds to Load.
    EXPECT_TRUE(text.startsWith(QStringLiteral("object "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("TPropertyLayout")));
    TPropertyLayout copy;
    copy.Load(text);
    EXPECT_EQ(copy.GetPropertyClass(), &TLevel::StaticClassInfo());
    ASSERT_EQ(copy.GetItems()->Count(), 2);
    const TPropertyItem *a = copy.GetItems()->GetItem(0);
    const TPropertyItem *b = copy.GetItems()->GetItem(1);
    EXPECT_EQ(a->GetName(), "Text");
    EXPECT_EQ(a->GetKind(), "tkString");
    EXPECT_EQ(a->GetSortType(), TPropertySortType::psUp);
    // An item that never had a class must come back with none, and not with that of a neighbouring
    // item.
    EXPECT_EQ(a->GetClassDef(), nullptr);
    EXPECT_EQ(a->GetPropertyies()->Count(), 0);
    EXPECT_EQ(b->GetName(), "Owner");
    EXPECT_EQ(b->GetSortType(), TPropertySortType::psDown);
    EXPECT_EQ(b->GetClassDef(), &TLevel::StaticClassInfo());
    ASSERT_EQ(b->GetPropertyies()->Count(), 1);
    EXPECT_EQ(b->GetPropertyies()->GetItem(0)->GetName(), "UserID");
    // The name of the class was written, but the loader found no mapper for it. The item itself
    // survives; only its class is lost.
    EXPECT_EQ(b->GetPropertyies()->GetItem(0)->GetClassDef(), nullptr);

    // An empty text changes nothing.
    copy.Load(QString());
    EXPECT_EQ(copy.GetItems()->Count(), 2);
}

TEST_F(SectionLayouts, HandWrittenTextLoadsAndForeignTextIsRefused)
{
    // Written by hand rather than by Save, so it ties down the text format itself: a change made
    // to writer and reader together would pass the round trip but fail here.
    const QString text = QStringLiteral("object TPropertyLayout\n"
                                        "  Items = <\n"
                                        "    item\n"
                                        "      Name = 'Text'\n"
                                        "      Kind = 'tkString'\n"
                                        "      SortType = psDown\n"
                                        "    end>\n"
                                        "  PropertyClass = TLevel\n"
                                        "end\n");
    TPropertyLayout layout;
    layout.Load(text);
    ASSERT_EQ(layout.GetItems()->Count(), 1);
    EXPECT_EQ(layout.GetItems()->GetItem(0)->GetName(), "Text");
    EXPECT_EQ(layout.GetItems()->GetItem(0)->GetSortType(), TPropertySortType::psDown);
    EXPECT_EQ(layout.GetPropertyClass(), &TLevel::StaticClassInfo());

    const QString foreign[] = {
        QStringLiteral("object TLevel\nend\n"),                                              // another class at the top
        QStringLiteral("object TPropertyLayout\n  object X: TPropertyLayout\n  end\nend\n"), // a child component
        QStringLiteral("object TPropertyLayout\n  Items = <\n    item\n      Name = 'A'\n"), // cut short
    };
    // Every bad text goes into the layout that was filled above. Load has to throw and still leave
    // it with one item, so a caller who catches the error keeps a usable layout.
    for (const QString &bad : foreign) {
        EXPECT_THROW(layout.Load(bad), EReadError) << bad.toStdString();
        EXPECT_EQ(layout.GetItems()->Count(), 1) << bad.toStdString();
    }
    // Nesting past the reader's bound is refused, not followed.
    QString deep = QStringLiteral("object TPropertyLayout\n  Items = <");
    for (int i = 0; i < 40; ++i)
        deep += QStringLiteral("\n item\n Propertyies = <");
    EXPECT_THROW(layout.Load(deep), EReadError);
}

// Builds a tree of report drawings, 11 with 21 below it and 31 below that, and 12 with 22 below
// it. The top list holds only 11 and 12, so finding the others takes a search through the child
// lists to any depth; an unknown number ends in null.
TEST_F(SectionLayouts, GetItemByIDLooksInTheChildListsInItemOrder)
{
    auto *drawings = static_cast<TReportDrawingList *>(TPDList::GetInstance()->GetReportDrawingList());
    EXPECT_EQ(drawings->GetCount(), 0);
    // Creates a drawing under a fixed number and puts it into the given list. Its own child list
    // is marked as loaded first, so that it counts as complete while still empty.
    auto add = [](TReportDrawingList *List, std::int32_t OID) {
        auto *drawing = static_cast<TReportDrawing *>(
            TBaseObject::CreateInstance(TReportDrawing::StaticClassInfo(), nullptr, OID));
        drawing->GetChildReportList()->SetLoaded(true);
        List->Add(drawing, true);
        return drawing;
    };
    TReportDrawing *a = add(drawings, 11);
    TReportDrawing *b = add(drawings, 12);
    TReportDrawing *child = add(a->GetChildReportList(), 21);
    TReportDrawing *grandChild = add(child->GetChildReportList(), 31);
    TReportDrawing *other = add(b->GetChildReportList(), 22);
    EXPECT_EQ(drawings->GetItemByID(b->GetOID()), b);
    // Two levels down: the search goes from 11 through 21 to 31.
    EXPECT_EQ(drawings->GetItemByID(grandChild->GetOID()), grandChild);
    EXPECT_EQ(drawings->GetItemByID(other->GetOID()), other);
    EXPECT_EQ(drawings->GetItemByID(999999), nullptr);

    // The template keeps its property layout as the stored text.
    a->GetPropertyLayout()->GetItems()->Add()->SetName(QStringLiteral("Text"));
    // The text is made from the layout object as it now stands, so the item just added is already
    // in it. Setting that text on b fills b's own layout object.
    const QString stored = a->GetPropertyLayoutText();
    b->SetPropertyLayoutText(stored);
    ASSERT_EQ(b->GetPropertyLayout()->GetItems()->Count(), 1);
    EXPECT_EQ(b->GetPropertyLayout()->GetItems()->GetItem(0)->GetName(), "Text");
}

} // namespace
} // namespace kv::test
