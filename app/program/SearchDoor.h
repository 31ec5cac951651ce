#pragma once
// The program's level search behind the cost-sheets door: the search window over the main
// window's level tree, made on the first Find and freed when another database is opened.
//
// OWNERSHIP: the main window owns the search window (its Qt parent); the door frees it itself
// when asked and when the door goes, and owns the tree port the window reads the tree through.

#include "app/shell/mainwindow/Subsystems.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace kv {

class TFormSearchCriterias;
class TMainForm;

namespace search {
class ISearchWindowTree;
}

class TProgramSearchDoor : public ICostSheets {
public:
    TProgramSearchDoor();
    ~TProgramSearchDoor() override;

    bool SearchWindowExists() override;
    bool SearchRunning() override;
    // Owner must be the main window; nothing for another.
    void CreateSearchWindow(QWidget *Owner) override;
    void ShowSearchWindow() override;
    void SearchStep(int Step) override;
    // With no window every object passes and the text is left empty.
    bool SearchMatches(TObject *Object) override;
    void SearchFilterText(QString &Text, bool MultiLine) override;
    void FreeSearchWindow() override;

    // The open window; nullptr when none.
    TFormSearchCriterias *SearchWindow() const;

private:
    std::unique_ptr<search::ISearchWindowTree> m_tree;
    // The window is a QWidget child of the main window, which may free it first.
    QPointer<QWidget> m_window;
};

// The main window's level tree as the search window reads it, by level OID.
std::unique_ptr<search::ISearchWindowTree> MakeMainTreeForSearch(TMainForm &Form);

} // namespace kv
