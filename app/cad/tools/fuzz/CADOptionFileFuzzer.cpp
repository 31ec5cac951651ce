// A drawing option file (".opt", also the system templates) over outside input, read into the real
// table mappers over SQLite. The first byte answers a user-ID clash (cancel, change the ID, replace,
// replace all); the rest are the file's bytes. A damaged file is refused with its one message, the
// objects made before stay; once they are deleted again, the four option lists and the levels hold
// what they held before, so no object of another class was made.
#include "app/cad/tools/CADOptionFiles.h"
#include "app/shell/bases/FormChangeUserID.h"
#include "app/shell/bases/ProblemDomain.h"
#include "domain/drawings/DrawingLists.h"
#include "domain/drawings/Fonts.h"
#include "domain/timestandards/Grids.h"
#include "domain/timestandards/TimeStandardLists.h"
#include "persistence/mappers/tests/MapperDatabase.h"
#include "platform/ui/Ports.h"
#include "tools/fuzz/FuzzApplication.h"
#include "tools/fuzz/FuzzVerdict.h"

#include <QLineEdit>
#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <cstdlib>

using namespace kv;

namespace {

struct TFixture {
    TFixture()
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        db.VerifyUserDatabase();
        RegisterDrawingLists();
        RegisterTimeStandardLists();
        SetUserIDClashRunner([this](TFormChangeUserID &Dialog) {
            if (answer == TFormChangeUserID::caChangeUserID)
                Dialog.UserIDEdit()->setText(Dialog.UserIDEdit()->text() + QStringLiteral("X"));
            return answer;
        });
    }
    std::array<int, 5> counts()
    {
        return {pd.GetSystemFontList()->GetCount(), pd.GetSystemGridList()->GetCount(), pd.GetDefaultRoomTextsList()->GetCount(),
                pd.GetSectionLayoutList()->GetCount(), db.Count(QStringLiteral("Levels"))};
    }

    QTemporaryDir home;
    test::TMapperDatabase db;
    TProblemDomain pd;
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
    const std::array<int, 5> before = f.counts();
    try {
        ImportCADOptionData(f.pd, QByteArray(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1)));
    } catch (const EPDError &Error) { // refused with its one message; what was made before stays
        if (Error.Message() != QStringLiteral("The program in counted an error while importing the file, try another file."))
            std::abort();
    }
    f.db.List->Update(nullptr);
    const std::vector<TBaseObject *> made = f.pd.ImportedObjects();
    f.pd.ImportedObjects().clear();
    for (auto it = made.rbegin(); it != made.rend(); ++it)
        (*it)->Delete();
    f.db.List->Update(nullptr);
    // A replacing answer may have taken an object that was there before: only more is a fault.
    const std::array<int, 5> after = f.counts();
    for (std::size_t i = 0; i < after.size(); ++i)
        if (after[i] > before[i])
            std::abort();
    return fuzz::Read;
}
