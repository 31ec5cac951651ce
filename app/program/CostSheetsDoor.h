#pragma once
// The program's cost-sheets door: the economy list windows the main window's Economy menu opens, the
// sheet list of its "Economy" page and the level search window.

#include "app/program/SearchDoor.h"

namespace kv {

class TProgramCostSheets : public TProgramSearchDoor {
public:
    // Owner (not owned) is the window the list windows open over.
    explicit TProgramCostSheets(QWidget *Owner) : m_owner(Owner) {}
    // The list window of the family named ClassName on List, modal; nothing for another name.
    void ShowEconomyEditor(const QString &ClassName, TBaseList *List) override;
    // The sheet list frame of the "Economy" page, its "Ex" button as "Button1".
    TFrameStdList *CreateSheetsFrame(QWidget *Parent) override;

private:
    QWidget *m_owner;
};

} // namespace kv
