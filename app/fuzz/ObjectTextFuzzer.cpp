// Object text pasted from the clipboard, through the paste front (the header line, the spill-file
// header, the set-class fix-up) and the import of its "NewObject" blocks into the real table
// mappers over a SQLite customer database. The first byte answers a user-ID clash (cancel, change
// the ID, replace, replace all); the rest is the clipboard text. A damaged text is refused with
// Exception, the objects made before stay; when they are deleted again the database holds what it
// held before the paste.
#include "app/shell/bases/FormChangeUserID.h"
#include "app/shell/bases/Observers.h"
#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/bases/tests/PreloadFixture.h"
#include "platform/ui/Ports.h"
#include "tools/fuzz/FuzzApplication.h"
#include "tools/fuzz/FuzzVerdict.h"

#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

using namespace kv;

namespace {

struct TFixture {
    TFixture()
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        observer.SetAssociateControl(&control);
        observer.SetPDClassName(QStringLiteral("TLevel"));
        SetUserIDClashRunner([this](TFormChangeUserID &Dialog) {
            if (answer == TFormChangeUserID::caChangeUserID)
                Dialog.UserIDEdit()->setText(Dialog.UserIDEdit()->text() + QStringLiteral("X"));
            return answer;
        });
    }
    int levels() { return db.Count(QStringLiteral("Levels")); }

    QTemporaryDir home;
    test::TPreloadDatabase preload;
    test::TMapperDatabase &db = preload.Db;
    TProblemDomain pd;
    QObject control;
    shell::TObserver observer;
    TFormChangeUserID::TAnswer answer = TFormChangeUserID::caCancelled;
};

TFixture &fixture()
{
    fuzz::EnsureApplication();
    // Left to the process's end, as the application is.
    static TFixture *made = new TFixture;
    return *made;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return fuzz::Read;
    TFixture &f = fixture();
    f.answer = TFormChangeUserID::TAnswer(1 + data[0] % 4);
    const int before = f.levels();
    ClipboardPort().SetText(QString::fromUtf8(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1)));
    try {
        f.pd.PasteFromClipboard(&f.control);
    } catch (const Exception &) { // refused with its message; what was made before stays
    }
    f.db.List->Update(nullptr);
    const std::vector<TBaseObject *> made = f.pd.ImportedObjects();
    f.pd.ImportedObjects().clear();
    for (auto it = made.rbegin(); it != made.rend(); ++it)
        (*it)->Delete();
    f.db.List->Update(nullptr);
    if (f.levels() != before)
        std::abort();
    return fuzz::Read;
}
