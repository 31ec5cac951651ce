// Object text pasted through the clipboard into the real table mappers on SQLite.
#include "app/shell/bases/FormChangeUserID.h"
#include "app/shell/bases/Observers.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/bases/tests/PreloadFixture.h"
#include "platform/ui/Ports.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>

using namespace kv;

namespace {

class ObjectPasteStore : public ::testing::Test {
protected:
    ObjectPasteStore()
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        observer.SetAssociateControl(&control);
        observer.SetPDClassName(QStringLiteral("TLevel"));
        SetUserIDClashRunner([](TFormChangeUserID &) { return TFormChangeUserID::caReplaceAll; });
    }
    ~ObjectPasteStore() override { SetUserIDClashRunner({}); }

    // Pastes Text, then deletes what the paste made, as a user taking it back would.
    std::vector<TBaseObject *> pasteAndDelete(const QString &Text)
    {
        ClipboardPort().SetText(Text);
        pd.PasteFromClipboard(&control);
        db.List->Update(nullptr);
        const std::vector<TBaseObject *> made = pd.ImportedObjects();
        pd.ImportedObjects().clear();
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            (*it)->Delete();
        db.List->Update(nullptr);
        return made;
    }

    QTemporaryDir home;
    test::TPreloadDatabase preload;
    test::TMapperDatabase &db = preload.Db;
    TProblemDomain pd;
    QObject control;
    shell::TObserver observer;
};

// A pasted top level whose text names a stored parent is loaded again into that parent's list
// while the global list names it. Deleted, it must leave the global list too: a later paste of
// the same user ID found the freed level there and read its text into it.
TEST_F(ObjectPasteStore, ADeletedPastedLevelLeavesTheGlobalListThoughItsParentLoadedIt)
{
    const QString text = QStringLiteral(
        "\"ZVROBJECT\"\r\n\"NewObject\"\r\n"
        "0 \"TLevel\",\"0:1\",\"2:5\",\"3:CU1\",\"5:CU1 text\",\"14:5\",\"26:-1\",\"48:2\"\r\n"
        "1 \"TLevel\",\"0:2\",\"1:8\",\"2:0\",\"3:B1\",\"5:B1 text\",\"14:5\",\"26:-1\",\"48:2\",\"Owner:0\"");
    const int before = db.Count(QStringLiteral("Levels"));
    TBaseList *global = TPDList::GetInstance()->GetList(TGlobalListKind::glLevel);
    ASSERT_NE(global, nullptr);
    for (int round = 0; round < 2; ++round) {
        const std::vector<TBaseObject *> made = pasteAndDelete(text);
        ASSERT_FALSE(made.empty());
        for (TBaseObject *gone : made)
            EXPECT_FALSE(global->ItemExists(gone)) << "round " << round;
        EXPECT_EQ(db.Count(QStringLiteral("Levels")), before) << "round " << round;
    }
}

} // namespace
