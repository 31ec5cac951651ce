#pragma once
// A customer database of SQLite for the import tests, the domain door the engine works through, a
// log view standing in for the dialog, and a scripted prompt.

#include "app/shell/bases/ProblemDomain.h"
#include "app/shell/bases/tests/PreloadFixture.h"
#include "import/engine/ImportList.h"
#include "platform/ui/Ports.h"
#include "utilities/tests/QtApplicationEnvironment.h"

#include <functional>

namespace kv::test {

// A record line: code, then the fields at their positions (the others empty).
inline QString Record(const char *Code, std::initializer_list<std::pair<int, const char *>> Fields)
{
    QStringList fields;
    for (const auto &[index, text] : Fields) {
        while (fields.size() <= index)
            fields.append(QString());
        fields[index] = QString::fromUtf8(text);
    }
    return QString::fromLatin1(Code) + QLatin1Char('\t') + fields.join(QLatin1Char('\t'));
}

class TLogView : public IImportView {
public:
    int AddLogLine(const QString &Text) override
    {
        Log.append(Text);
        return int(Log.size()) - 1;
    }
    void SetLogLine(int Index, const QString &Text) override
    {
        Log[Index] = Text;
        if (OnRow)
            OnRow(*this);
    }
    QStringList LogLines() const override { return Log; }
    void SetProgress(int) override {}
    void SetProgressToMax() override {}
    bool CancelRequest() const override { return Cancel; }
    void SetCancelRequest(bool Value) override { Cancel = Value; }
    void ProcessMessages() override {}

    QStringList Log;
    bool Cancel = false;
    // Called after every rewrite of an importer's row, i.e. after every counted line.
    std::function<void(TLogView &)> OnRow;
};

class ImportFixture : public testing::Test {
protected:
    ImportFixture() : domain(new TProblemDomain), list(domain.get())
    {
        SetPromptPort(&prompt);
        SetCurrentImportView(&view);
    }
    ~ImportFixture() override
    {
        SetCurrentImportView(nullptr);
        SetPromptPort(nullptr);
    }
    // Runs Lines (TAB-separated record lines unless given otherwise) and stores what was made.
    void run(const QStringList &Lines)
    {
        list.Lines = Lines;
        list.Run();
        preload.Db.List->Update(nullptr);
    }
    // The log row of a caption, or empty.
    QString row(const QString &Caption) const
    {
        for (const QString &line : view.Log)
            if (line.startsWith(Caption + QLatin1Char('\t')))
                return line;
        return {};
    }

    TPreloadDatabase preload;
    std::unique_ptr<TProblemDomain> domain;
    TImportList list;
    TLogView view;
    TScriptedPrompt prompt;
};

} // namespace kv::test
