// The print job of sections: the values a sheet asks for.

#include "domain/drawings/SectionReport.h"
#include "domain/drawings/Sections.h"
#include "domain/levels/tests/LevelTreeFixture.h"

#include <QImage>
#include <QPainter>

namespace kv::test {
namespace {

// Sets up one customer as the root of the level tree, with helpers to hang levels below it, to
// make sections that refer to those levels, and to bundle sections into the list a print job
// takes.
class SectionReport : public LevelTreeTest {
protected:
    SectionReport()
    {
        customer = static_cast<TCustomer *>(topLevel(TLevelType::ltCustomer));
        customer->SetUserID(QStringLiteral("C1"));
        customer->SetText(QStringLiteral("Acme"));
        customer->GetSectionList()->SetLoaded(true);
    }
    TLevel *child(TLevel *Parent, TLevelType Type, const QString &ID, const QString &Text)
    {
        TLevel *level = Parent->GetLevelList()->Add(Type);
        level->SetUserID(ID);
        level->SetText(Text);
        return level;
    }
    // Makes a section in the customer's list and lets it refer to the given levels. These keep
    // their place in the tree, which the job needs in order to climb from a section's floor or
    // room to its building and customer.
    TSection *section(const QString &Name, std::initializer_list<TLevel *> Levels)
    {
        auto *s = static_cast<TSection *>(customer->GetSectionList()->Add());
        s->SetText(Name);
        s->GetLevelList()->SetLoaded(true);
        for (TLevel *level : Levels)
            s->GetLevelList()->Add(level, false);
        return s;
    }
    // Builds a list for one job and hands its ownership to the caller. It is made non-persistent
    // before anything is added, since it only groups sections that already belong to the
    // customer's list.
    TOwned<TSectionList> jobList(std::initializer_list<TSection *> Sections)
    {
        TOwned<TSectionList> list = MakeOwned<TSectionList>();
        list->SetPersistent(false);
        for (TSection *s : Sections)
            list->Add(s, false);
        return list;
    }

    TCustomer *customer = nullptr;
};

TEST_F(SectionReport, BuildingsOfAllSectionsAndTheRelationLines)
{
    TLevel *b1 = child(customer, TLevelType::ltBuilding, QStringLiteral("B1"), QStringLiteral("Main"));
    TLevel *b2 = child(customer, TLevelType::ltBuilding, QStringLiteral("B2"), QStringLiteral("Annex"));
    TLevel *f1 = child(b1, TLevelType::ltFloor, QStringLiteral("F1"), QStringLiteral("Ground"));
    TLevel *f2 = child(b2, TLevelType::ltFloor, QStringLiteral("F2"), QStringLiteral("Top"));
    TLevel *r1 = child(f1, TLevelType::ltRoom, QStringLiteral("R1"), QStringLiteral("Hall"));
    TLevel *r2 = child(f1, TLevelType::ltRoom, QStringLiteral("R2"), QStringLiteral("Office"));
    TSection *north = section(QStringLiteral("North"), {f1});
    TSection *south = section(QStringLiteral("South"), {f2});

    report::TDrawing job;
    job.SetSectionList(jobList({north, south}));
    EXPECT_EQ(job.GetDrawingCount(), 2);
    // The sections hold only floors, so the buildings are found through the owners: F1 lies in B1
    // and F2 in B2. The result follows the order of the sections.
    EXPECT_EQ(job.GetBuildingIDs(), "B1, B2");
    EXPECT_EQ(job.GetBuildingIDsAndText(), "B1 Main, B2 Annex");
    EXPECT_EQ(job.GetBuildings(), "Main, Annex");
    EXPECT_EQ(job.GetOwnerLevels(TLevelType::ltBuilding, true, QStringLiteral("+"), false), "B1+B2");
    EXPECT_EQ(job.GetCustomer(), customer);
    // The name is that of the current section, which is the first one until SetIndex is called.
    EXPECT_EQ(job.GetName(), "North");

    TSection *rooms = section(QStringLiteral("Rooms"), {r1, r2});
    job.SetSectionList(jobList({rooms}));
    // One line per level type from the customer down, each ending in "\n\r" in that order. R1 and
    // R2 share their floor, building and customer, so those appear once while both rooms are
    // listed.
    const QString expected = LevelTypeToStr(TLevelType::ltCustomer) + QStringLiteral(": C1, Acme. \n\r") +
                             LevelTypeToStr(TLevelType::ltBuilding) + QStringLiteral(": B1, Main. \n\r") +
                             LevelTypeToStr(TLevelType::ltFloor) + QStringLiteral(": F1, Ground. \n\r") +
                             LevelTypeToStr(TLevelType::ltRoom) + QStringLiteral(": R1, Hall. R2, Office. \n\r");
    EXPECT_EQ(job.GetRelations(), expected);
    EXPECT_EQ(job.GetFloorIDs(), "F1");
    // The type names go through the translation hook, so the first label turns to upper case.
    job.OnTranslate = [](const QString &Text) { return Text.toUpper(); };
    EXPECT_TRUE(job.GetRelations().startsWith(LevelTypeToStr(TLevelType::ltCustomer).toUpper() + QStringLiteral(": C1")));
}

TEST_F(SectionReport, CurrentSectionValuesAndTheJobWithoutList)
{
    // A fixed clock handed to the job makes the fallback date an exact value to compare with.
    const TDateTime now = 46000.5;
    report::TDrawing job([now] { return now; });
    EXPECT_EQ(job.GetDrawingCount(), 0);
    EXPECT_EQ(job.GetName(), QString());
    EXPECT_EQ(job.GetRevisionDateTime(), now);
    // An empty list pointer is a valid state: texts come back empty, the plan type as 0, the
    // customer as null and both dates as the clock's time.
    job.SetSectionList({});
    EXPECT_EQ(job.GetDrawingCount(), 0);
    EXPECT_EQ(job.GetCustomer(), nullptr);
    EXPECT_EQ(job.GetName(), QString());
    EXPECT_EQ(job.GetScale(), QString());
    EXPECT_EQ(job.GetComment(), QString());
    EXPECT_EQ(job.GetPlanTypeID(), 0);
    EXPECT_EQ(job.GetPlanTypeName(), QString());
    EXPECT_EQ(job.GetRevisionDateTime(), now);
    EXPECT_EQ(job.GetSectionRevisionDateTime(), now);
    EXPECT_FALSE(job.GetSectionUseRevisionDateTime());
    int drawn = 0;
    // Adds 10 for a call with a section and 1 for a call without, so a total of 1 means exactly
    // one call, with a null section.
    job.OnDrawPicture = [&](TSection *Section, TPagePicture &) { drawn += Section ? 10 : 1; };
    EXPECT_TRUE(job.GetPicture().isNull());
    EXPECT_EQ(drawn, 1);

    TSection *s = section(QStringLiteral("Plan"), {});
    s->SetScale(50);
    s->SetComment(QStringLiteral("note"));
    s->SetRevisionDateTime(45000);
    job.SetSectionList(jobList({s}));
    job.OnDrawPicture = [&](TSection *Section, TPagePicture &Picture) {
        EXPECT_EQ(Section, s);
        QPainter p(&Picture);
        // With the default one-pixel pen the outline covers x from 0 to 4 and y from 0 to 3. Pixel
        // (4, 0) is therefore black, while (5, 5) lies outside and stays white.
        p.drawRect(0, 0, 4, 3);
    };
    EXPECT_FALSE(job.GetPicture().isNull());
    QImage page(8, 8, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter p(&page);
        job.PaintPage(0, p);
    }
    EXPECT_EQ(page.pixelColor(4, 0), Qt::black) << "the job paints its page";
    EXPECT_EQ(page.pixelColor(5, 5), Qt::white);
    EXPECT_EQ(job.GetScale(), "1:50");
    EXPECT_EQ(job.GetComment(), "note");
    EXPECT_EQ(job.GetSectionRevisionDateTime(), 45000);
    // The section has a date of its own, but it counts for the job only after the switch below is
    // set: first 46000.5, then 45000.
    EXPECT_EQ(job.GetRevisionDateTime(), now);
    s->SetUseRevisionDateTime(true);
    EXPECT_EQ(job.GetRevisionDateTime(), 45000);
    customer->SetActivePlanType(EnumValue<TPlanType>(3));
    // The ID is not the enum's number: the plan type with value 3 reports 1.
    EXPECT_EQ(job.GetPlanTypeID(), 1);
    EXPECT_EQ(job.GetPlanTypeName(), customer->GetPlanTypeName(EnumValue<TPlanType>(3)));
    // The list has one section, so index 1 is past its end and gives an empty name, not an error.
    job.SetIndex(1);
    EXPECT_EQ(job.GetName(), QString());
    EXPECT_EQ(job.GetPDList(), TPDList::GetInstance());
}

} // namespace
} // namespace kv::test
