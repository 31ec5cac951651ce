#pragma once
// What a paste on the stored library needs in a test, as at log-on: the store tells the observers
// (so the lists get their rows), questions are answered Yes, and a copy pasted beside its original
// is given NewID at the ID question, as a user types it. All of it is undone when the scene ends.

#include "app/shell/bases/FormChangeUserID.h"
#include "persistence/collector/Collector.h"
#include "persistence/mappers/tests/MapperDatabase.h"
#include "platform/ui/Ports.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace kv::test {

class TClipboardScene {
public:
    TClipboardScene(TMapperDatabase &Db, const QString &NewID) : m_db(Db)
    {
        Prompt.DefaultResult = TModalResult::mrYes;
        SetPromptPort(&Prompt);
        m_db.List->OnNotifyObservers = [](TBaseObject *Obj, TUpdateType Kind) {
            TCollectorFactory::GetCollector()->NotifyObservers(Obj, Kind);
        };
        SetUserIDClashRunner([NewID](TFormChangeUserID &Dialog) {
            Dialog.ChangeUserIDButton()->click();
            Dialog.UserIDEdit()->selectAll();
            QTest::keyClicks(Dialog.UserIDEdit(), NewID);
            Dialog.TryAccept();
            return Dialog.Answer();
        });
        ClipboardPort().SetText(QString());
    }
    ~TClipboardScene()
    {
        m_db.List->OnNotifyObservers = nullptr;
        SetPromptPort(nullptr);
        SetUserIDClashRunner({});
    }
    TClipboardScene(const TClipboardScene &) = delete;
    TClipboardScene &operator=(const TClipboardScene &) = delete;

    TScriptedPrompt Prompt;

private:
    TMapperDatabase &m_db;
};

} // namespace kv::test
