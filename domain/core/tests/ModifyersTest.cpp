// Export, import and count walks over a small tree (a folder owning a list of items) kept by the
// in-memory mapper, whose export lines are written and read the way the mappers do it.

#include "domain/core/BaseLists.h"
#include "domain/core/CollectionModifyers.h"
#include "domain/core/ExportLines.h"
#include "domain/core/Proxies.h"
#include "domain/tests/support/MemoryProxies.h"

#include <gtest/gtest.h>

using namespace kv;
using kv::test::TMemoryProxy;
using kv::test::TMemoryProxyList;

namespace {

class TWalkItem : public TBaseObject {
    KV_CLASS(TWalkItem)
public:
    using TBaseObject::TBaseObject;

protected:
    ~TWalkItem() override = default;
};

class TWalkItemList : public TBaseList {
    KV_CLASS(TWalkItemList)
public:
    using TBaseList::TBaseList;

protected:
    ~TWalkItemList() override = default;
};

// The root of the test tree. It takes part in a walk like any object and passes the walk on to its
// item list through ModifyChildren.
class TWalkFolder : public TBaseObject {
    KV_CLASS(TWalkFolder)
public:
    using TBaseObject::TBaseObject;
    // Creates the list on first use with this folder as its owner; later calls return the same
    // list, which m_items frees together with the folder.
    TWalkItemList &Items()
    {
        if (!m_items)
            m_items.reset(new TWalkItemList(this));
        return *m_items;
    }
    // Going through Items() creates a missing list, so an import into a new folder has a list to
    // add its items to.
    void ModifyChildren(TCustomModifyer &Modifyer) override { Items().Modify(Modifyer); }

private:
    TOwned<TWalkItemList> m_items;

protected:
    ~TWalkFolder() override = default;
};

KV_IMPLEMENT_CLASS(TWalkItem, TBaseObject, KV_FACTORY(TWalkItem),
                   kv::Published("UserID", &TWalkItem::GetUserID, &TWalkItem::SetUserID),
                   kv::Published("Text", &TWalkItem::GetText, &TWalkItem::SetText))
KV_IMPLEMENT_CLASS(TWalkItemList, TBaseList, KV_FACTORY(TWalkItemList))
KV_IMPLEMENT_CLASS(TWalkFolder, TBaseObject, KV_FACTORY(TWalkFolder),
                   kv::Published("UserID", &TWalkFolder::GetUserID, &TWalkFolder::SetUserID),
                   kv::Published("Text", &TWalkFolder::GetText, &TWalkFolder::SetText))

// The in-memory mapper with export lines: column n is published property n of the class.
class TExportingProxy : public TMemoryProxy {
public:
    using TMemoryProxy::TMemoryProxy;

    // Builds one line from the subject's exchange index, its class name and its non-empty
    // properties. Columns are named by the property's index in Properties(), so a change in that
    // order makes lines written earlier read into other properties.
    void Export(TExportModifyer &Modifyer, QString &Line) override
    {
        if (!FailExportWith.isEmpty())
            throw Exception(FailExportWith);
        auto *obj = dynamic_cast<TBaseObject *>(Modifyer.GetSubject());
        if (!obj) {
            Line.clear();
            return;
        }
        QList<TExportField> fields;
        const auto &props = obj->ClassType()->Properties();
        for (int i = 0; i < int(props.size()); ++i) {
            // Skipped properties still use up their index, which keeps the column numbers equal to
            // those Import and columnOf count. The OID is not written, so lines refer to each
            // other by exchange index and not by row.
            if (props[i]->Kind == TTypeKind::tkClass || props[i]->Name == QLatin1String("OID"))
                continue;
            const QString value = props[i]->Get(*obj).toString();
            // An empty value is left out without loss: Import gets an empty string for a missing
            // column and sets that.
            if (!value.isEmpty())
                fields.append({QString::number(i), value});
        }
        // Only an owner that is itself stored is named. Its exchange index must be set by then,
        // which holds because a parent's line is written before those of its children.
        if (obj->OwnerRef() && obj->OwnerRef()->GetOID() > 0)
            fields.append({QStringLiteral("Owner"), QString::number(obj->OwnerRef()->GetExchangeIndex())});
        Line = FormatExportLine(obj->GetExchangeIndex(), obj->ClassName(), fields);
    }

    // Reads one value from a line without needing an object. "Owner" is a column name of its own;
    // any other name is a property name and must first be turned into its column number.
    void ExtractValue(const QString &Line, const QString &FieldName, QString &Value) override
    {
        Value = ExportLineValue(Line, FieldName == QLatin1String("Owner") ? FieldName : columnOf(FieldName));
    }

    // Reads the line under the importer's cursor into the subject, which must be a TBaseObject
    // because the cast is unchecked. Only writable string properties are set, and one whose column
    // is missing from the line is emptied, not kept.
    void Import(TImportModifyer &Modifyer) override
    {
        auto *obj = static_cast<TBaseObject *>(Modifyer.GetSubject());
        const auto &props = obj->ClassType()->Properties();
        for (int i = 0; i < int(props.size()); ++i)
            if (!props[i]->ReadOnly() && props[i]->Kind == TTypeKind::tkString)
                props[i]->Set(*obj, ExportLineValue(Modifyer.GetSelected(), QString::number(i)));
    }

    // While this is not empty, each Export of this mapper throws an Exception with this text, so a
    // test can make one class fail and leave the other working.
    QString FailExportWith;

private:
    // Uses the mapper's object class since no instance is at hand. The result fits the lines only
    // as long as that class numbers its properties like the exported object's own class.
    QString columnOf(const QString &name) const
    {
        const auto &props = GetObjectClass()->Properties();
        for (int i = 0; i < int(props.size()); ++i)
            if (props[i]->Name == name)
                return QString::number(i);
        return QString();
    }
};

// Gives each test two fresh mappers, installed as the process-wide proxy list, and helpers that
// build, store and export a small tree. Objects made by the helpers are not freed by the tests;
// the mappers release them in TearDown.
class TreeWalks : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folderProxy = new TExportingProxy(&m_proxies, TWalkFolder::StaticClassInfo(), nullptr);
        // The item mapper answers for the list class too, so the list and its items are served by
        // the same mapper. The folder mapper has no list class.
        m_itemProxy = new TExportingProxy(&m_proxies, TWalkItem::StaticClassInfo(), &TWalkItemList::StaticClassInfo());
        m_proxies.Adopt(m_folderProxy);
        m_proxies.Adopt(m_itemProxy);
        SetProcessProxyList(&m_proxies);
    }
    void TearDown() override
    {
        m_proxies.Reset(true, true); // the objects go while their mappers are still installed
        SetProcessProxyList(nullptr);
    }

    // A stored folder F1 with the items I1 "first" and I2 "second".
    TWalkFolder *makeTree()
    {
        auto *folder = newFolder();
        folder->SetUserID("F1");
        for (const auto &[id, text] : {std::pair{"I1", "first"}, std::pair{"I2", "second"}}) {
            // The items get no Update call of their own, yet the delete test expects both rows in
            // the mapper once the tree is built.
            TBaseObject *item = folder->Items().Add();
            item->SetUserID(id);
            item->SetText(text);
        }
        return folder;
    }
    // Update is what turns the new instance with OID 0 into a stored one; without it an export
    // walk would write nothing for the folder or its items.
    TWalkFolder *newFolder()
    {
        auto *folder = static_cast<TWalkFolder *>(TBaseObject::CreateInstance(TWalkFolder::StaticClassInfo(), nullptr, 0));
        folder->Update();
        return folder;
    }
    QString exportTree(TWalkFolder *folder)
    {
        TExportModifyer exporter;
        exporter.Add("\"NewObject\"");
        folder->Modify(exporter);
        return exporter.GetText();
    }

    // A proxy list that owns its mappers and finds them by exact class, either the object class or
    // the list class. A class derived from a mapped one is not found.
    struct TAdoptingProxyList : TMemoryProxyList {
        void Adopt(TMemoryProxy *p) { m_adopted.emplace_back(p); }
        TProxyBase *GetProxy(const TClassInfo *AClass) override
        {
            for (const auto &p : m_adopted)
                if (p->GetObjectClass() == AClass || p->GetListClass() == AClass)
                    return p.get();
            return nullptr;
        }
        TProxyBase *GetProxyByName(const QString &) override { return nullptr; }
        void Reset(bool, bool AAll) override
        {
            Update(nullptr);
            // Mappers are reset in reverse order of adoption, so here the items go before the
            // folders. The mappers themselves stay in m_adopted, which allows the destructor to
            // call Reset again after TearDown.
            for (auto it = m_adopted.rbegin(); it != m_adopted.rend(); ++it)
                (*it)->Reset(AAll);
        }
        ~TAdoptingProxyList() override { Reset(true, true); }
        std::vector<std::unique_ptr<TMemoryProxy>> m_adopted;
    };

    TAdoptingProxyList m_proxies;
    // Views of mappers that m_proxies owns, kept so that tests can reach FailExportWith and
    // Rows().
    TExportingProxy *m_folderProxy = nullptr;
    TExportingProxy *m_itemProxy = nullptr;
};

TEST_F(TreeWalks, ExportWritesParentsBeforeChildrenWithIndexClassAndOwner)
{
    TWalkFolder *folder = makeTree();
    const QStringList lines = exportTree(folder).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "\"NewObject\"");
    EXPECT_TRUE(lines[1].startsWith("0 \"TWalkFolder\",")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("1 \"TWalkItem\",")) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith("2 \"TWalkItem\",")) << lines[3].toStdString();
    EXPECT_EQ(ExportLineValue(lines[1], "Owner"), QString()); // the folder has no owner
    EXPECT_EQ(ExportLineValue(lines[2], "Owner"), "0");
    EXPECT_EQ(ExportLineValue(lines[3], "Owner"), "0");
}

// With no header the first object is written when there are no lines, so its index is 0 - 1 = -1
// and the items get 0 and 1. An owner of -1 is therefore a real reference to the folder and must
// not be taken for "no owner".
TEST_F(TreeWalks, WithoutAHeaderLineTheIndicesStartAtMinusOneAndStillReadBack)
{
    TExportModifyer exporter;
    makeTree()->Modify(exporter);
    const QStringList lines = exporter.Lines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("-1 \"TWalkFolder\",")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("0 \"TWalkItem\",")) << lines[1].toStdString();
    EXPECT_EQ(ExportLineValue(lines[2], "Owner"), "-1");

    TWalkFolder *copy = newFolder();
    TImportModifyer importer;
    importer.SetText(exporter.GetText());
    copy->Modify(importer);
    EXPECT_EQ(importer.GetCurrent(), 3);
    EXPECT_EQ(copy->GetExchangeIndex(), -1);
    EXPECT_EQ(copy->GetUserID(), "F1");
    ASSERT_EQ(copy->Items().GetCount(), 2);
    EXPECT_EQ(copy->Items().GetItemByID(QStringLiteral("I2"))->GetExchangeIndex(), 1);
}

TEST_F(TreeWalks, ExportOfAnObjectWithoutDataWritesNothingBelowIt)
{
    TWalkFolder *unsaved = static_cast<TWalkFolder *>(TBaseObject::CreateInstance(TWalkFolder::StaticClassInfo(), nullptr, 0));
    TExportModifyer exporter;
    unsaved->Modify(exporter); // OID 0: no data
    EXPECT_EQ(exporter.Count(), 0);
}

TEST_F(TreeWalks, ImportRebuildsTheTreeFromTheExportedLines)
{
    const QString text = exportTree(makeTree());
    TWalkFolder *copy = newFolder();

    TImportModifyer importer;
    importer.SetText(text);
    importer.SetCurrent(1); // past the caller's header line
    copy->Modify(importer);

    // The cursor moved over the folder's line and two item lines, from 1 to 4.
    EXPECT_EQ(importer.GetCurrent(), 4);
    EXPECT_EQ(copy->GetUserID(), "F1");
    EXPECT_EQ(copy->GetExchangeIndex(), 0);
    ASSERT_EQ(copy->Items().GetCount(), 2);
    EXPECT_EQ(copy->Items().GetItemByID(QStringLiteral("I1"))->GetText(), "first");
    EXPECT_EQ(copy->Items().GetItemByID(QStringLiteral("I2"))->GetText(), "second");
    EXPECT_EQ(importer.GetItems(1), copy);
    EXPECT_EQ(importer.GetItems(2)->GetOwner(), copy);
    EXPECT_EQ(importer.GetItems(0), nullptr);
    // The index prefix is gone from the consumed lines; the rest is what the mapper read.
    EXPECT_TRUE(importer.Lines()[2].startsWith("\"TWalkItem\","));
}

TEST_F(TreeWalks, ImportUpdatesAnExistingItemWithTheSameUserID)
{
    TWalkFolder *folder = makeTree();
    const QString text = exportTree(folder);
    // Changed after the export, so the lines still hold "first". The import must find I1 by its
    // user ID and overwrite it; a third item would mean that it was added anew.
    folder->Items().GetItemByID(QStringLiteral("I1"))->SetText("changed");

    TImportModifyer importer;
    importer.SetText(text);
    importer.SetCurrent(1);
    folder->Modify(importer);

    ASSERT_EQ(folder->Items().GetCount(), 2);
    EXPECT_EQ(folder->Items().GetItemByID(QStringLiteral("I1"))->GetText(), "first");
}

TEST_F(TreeWalks, AWrongOwnerIndexEndsTheListsImport)
{
    QStringList lines = exportTree(makeTree()).split("\r\n", Qt::SkipEmptyParts);
    lines[3].replace("\"Owner:0\"", "\"Owner:7\""); // the second item claims another owner
    TWalkFolder *copy = newFolder();

    TImportModifyer importer;
    importer.SetText(lines.join("\r\n"));
    importer.SetCurrent(1);
    copy->Modify(importer);

    ASSERT_EQ(copy->Items().GetCount(), 1);
    EXPECT_EQ(copy->Items().GetItem(0)->GetUserID(), "I1");
    EXPECT_EQ(importer.GetCurrent(), 3); // the foreign line is left for whoever owns index 7
}

// The class name is compared before anything is read: the cursor stays at 0 and the folder's user
// ID stays empty.
TEST_F(TreeWalks, ALineOfAnotherClassIsNotReadIntoTheObject)
{
    TImportModifyer importer;
    importer.SetText("0 \"TWalkItem\",\"2:I9\"");
    TWalkFolder *folder = newFolder();
    folder->Modify(importer);
    EXPECT_EQ(importer.GetCurrent(), 0);
    EXPECT_EQ(folder->GetUserID(), QString());
}

TEST_F(TreeWalks, AMapperFailureBecomesOneModifyError)
{
    TWalkFolder *folder = makeTree();
    m_itemProxy->FailExportWith = "disk gone";
    TExportModifyer exporter;
    try {
        folder->Modify(exporter);
        FAIL() << "no error";
    } catch (const EModifyException &e) {
        // The error passes up from the item through the list and the folder, yet the mapper's text
        // follows the prefix directly and the class named is the item's. The outer levels must let
        // it through without wrapping it again.
        EXPECT_TRUE(e.Message().startsWith("Error modifying exporting\n\r with message: disk gone"))
            << e.Message().toStdString();
        EXPECT_TRUE(e.Message().endsWith("Classname: TWalkItem")) << e.Message().toStdString();
    }
}

TEST_F(TreeWalks, DeleteRemovesTheSubTreeWithItsRows)
{
    TWalkFolder *folder = makeTree();
    ASSERT_EQ(m_itemProxy->Rows().size(), 2);
    folder->Delete(); // frees the folder
    EXPECT_TRUE(m_itemProxy->Rows().isEmpty());
    EXPECT_TRUE(m_folderProxy->Rows().isEmpty());
}

TEST_F(TreeWalks, CountVisitsEveryObjectWithoutAction)
{
    TWalkFolder *folder = makeTree();
    TCountModifyer counter;
    QStringList seen;
    counter.SetOnModify([&](TObject *Instance, bool &) {
        // The handler is called for the item list as well; the cast fails there, so only the
        // folder and the items are recorded, parent first.
        if (auto *obj = dynamic_cast<TBaseObject *>(Instance))
            seen << obj->GetUserID();
    });
    folder->Modify(counter);
    EXPECT_EQ(seen, QStringList({"F1", "I1", "I2"}));
    // Count() is the number of lines held, not of objects visited, and a counting walk writes
    // none.
    EXPECT_EQ(counter.Count(), 0);
    EXPECT_EQ(counter.GetModifyerIdent(), "counting");
}

TEST_F(TreeWalks, AVetoStopsTheWalkBelowTheVetoedObject)
{
    TWalkFolder *folder = makeTree();
    TExportModifyer exporter;
    // The cast is null for the folder, so it is exported; the list is refused, and with it both
    // items. That leaves one line.
    exporter.SetOnModify([](TObject *Instance, bool &Continue) { Continue = !dynamic_cast<TWalkItemList *>(Instance); });
    folder->Modify(exporter);
    EXPECT_EQ(exporter.Count(), 1);
}

TEST(CollectionLines, CursorAndLineEditing)
{
    TExportModifyer lines;
    EXPECT_EQ(lines.GetExportIndex(), -1);
    EXPECT_EQ(lines.GetLast(), QString());
    // Both kinds of line break split the text, and the final one adds no empty line. GetText ends
    // each line with CR LF whatever came in.
    lines.SetText("a\r\nb\nc\r\n");
    EXPECT_EQ(lines.Count(), 3);
    EXPECT_EQ(lines.GetExportIndex(), 2);
    EXPECT_EQ(lines.GetLast(), "c");
    lines.SetCurrent(1);
    EXPECT_EQ(lines.GetSelected(), "b");
    lines.SetSelected("B");
    lines.Delete(0);
    EXPECT_EQ(lines.GetText(), "B\r\nc\r\n");
    // A cursor past the end is accepted and selects an empty string; Clear then has to bring it
    // back from 5 to 0.
    lines.SetCurrent(5);
    EXPECT_EQ(lines.GetSelected(), QString());
    lines.Clear();
    EXPECT_EQ(lines.Count(), 0);
    EXPECT_EQ(lines.GetCurrent(), 0);
}

// Only the first quoted word of the selected line is replaced. It works with an index in front and
// also on a bare header line, which has neither index nor fields.
TEST(CollectionLines, ExchangeClassKeepsIndexAndFields)
{
    TExportModifyer lines;
    lines.Add("4 \"TRoom\",\"2:R1\",\"Owner:1\"");
    lines.ExchangeClass("TLevel");
    EXPECT_EQ(lines.GetSelected(), "4 \"TLevel\",\"2:R1\",\"Owner:1\"");
    lines.SetSelected("\"NewObject\"");
    lines.ExchangeClass("TOther");
    EXPECT_EQ(lines.GetSelected(), "\"TOther\"");
}

TEST(ExportLineFormat, ValuesWithQuotesCommasAndColonsRoundTrip)
{
    // Quotes inside a value are doubled, and a comma within quotes does not end the field. The
    // first colon separates name and value, so the one after "ok" stays in the value.
    const QString line = FormatExportLine(3, "TItem", {{"2", "say \"hi\", ok: yes"}, {"Owner", "1"}});
    EXPECT_EQ(line, "3 \"TItem\",\"2:say \"\"hi\"\", ok: yes\",\"Owner:1\"");
    QString cls;
    QList<TExportField> fields;
    ASSERT_TRUE(ParseExportLine(line, cls, fields));
    EXPECT_EQ(cls, "TItem");
    ASSERT_EQ(fields.size(), 2);
    EXPECT_EQ(fields[0].second, "say \"hi\", ok: yes");
    EXPECT_EQ(ExportLineValue(line, "Owner"), "1");
    EXPECT_EQ(ExportLineValue(line, "9"), QString());
    // A malformed line gives an empty value, just like an absent field, so a caller cannot tell
    // the two apart by the result.
    EXPECT_EQ(ExportLineValue("3 \"TItem\",broken", "Owner"), QString());
    EXPECT_EQ(ExportLineValue("no quotes at all", "Owner"), QString());
}

} // namespace
