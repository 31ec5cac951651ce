#pragma once
// One paste or import of object text: reads the blocks (each begins "\"NewObject\""), makes each
// block's object under the target through its class's mapper, asks what to do when its user ID
// exists in its list, and reads the block's lines into it with the import walk.
//
// OWNERSHIP: made per import by TProblemDomain; the objects it creates belong to their lists,
// Created only refers to them.

#include "domain/core/CollectionModifyers.h"

#include <QString>

#include <vector>

class QObject;

namespace kv {

class TBaseObject;
class TProblemDomain;
class TProxyBase;

class TImportManager {
public:
    // Objects go under Target (nullptr: into their global lists); Control's observer is asked.
    TImportManager(TProblemDomain &Domain, TBaseObject *Target, QObject *Control, TModifyEvent Progress);

    // Imports every block of Text in order. Any failure is raised as EPDError "Error importing."
    // with its cause; the objects of the blocks before it stay, the failing block's new object goes
    // again. True otherwise.
    bool Import(const QString &Text);
    // The objects created, in order, each once (a block may replace what an earlier one made).
    const std::vector<TBaseObject *> &Created() const { return m_created; }

private:
    bool importBlock();
    bool createObject();
    void resolveClash(TProxyBase &Mapper);

    TProblemDomain &m_domain;
    TBaseObject *m_target;
    QObject *m_control;
    TBaseObject *m_current = nullptr;
    // Whether the block's object was made by the block (not an existing one it replaces).
    bool m_madeNew = false;
    int m_answer = 0;
    TImportModifyer m_lines;
    std::vector<TBaseObject *> m_created;
};

} // namespace kv
