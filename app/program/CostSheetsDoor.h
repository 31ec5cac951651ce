#pragma once
// The program's cost-sheets door: the economy list windows the main window's Economy menu opens,
// and the level search window.

#include "app/program/SearchDoor.h"

namespace kv {

class TProgramCostSheets : public TProgramSearchDoor {
public:
    // Owner (not owned) is the window the list windows open over.
    explicit TProgramCostSheets(QWidget *Owner) : m_owner(Owner) {}
    // The list window of the family named ClassName on List, modal; nothing for another name.
    void ShowEconomyEditor(const QString &ClassName, TBaseList *List) override;

private:
    QWidget *m_owner;
};

} // namespace kv
