#pragma once
// The main window's level tree as the search sees it, for the tests and the benchmark: nodes by
// level OID, their selection and the focused node. Expanding a node reads its child levels (which
// loads them on first use) and adds them as nodes.

#include "app/search/SearchManager.h"
#include "domain/levels/LevelLists.h"
#include "domain/levels/Levels.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace kv::test {

class TSearchTreeDouble : public search::ISearchTree {
public:
    void Add(TLevel *Level) { Nodes[Level->GetOID()] = Level; }
    TLevel *NodeLevel(std::int32_t OID) const override
    {
        const auto it = Nodes.find(OID);
        return it == Nodes.end() ? nullptr : it->second;
    }
    bool NodeSelected(std::int32_t OID) const override { return Selected.count(OID) > 0; }
    void SetNodeSelected(std::int32_t OID, bool On) override
    {
        if (On)
            Selected.insert(OID);
        else
            Selected.erase(OID);
    }
    void FocusNode(std::int32_t OID) override { Focused.push_back(OID); }
    std::vector<std::int32_t> ExpandNode(std::int32_t OID) override
    {
        std::vector<std::int32_t> children;
        TLevel *level = NodeLevel(OID);
        TLevelList *list = level ? level->GetLevelList() : nullptr;
        for (int i = 0; list && i < list->GetCount(); ++i) {
            TLevel *child = list->GetItems(i);
            Add(child);
            children.push_back(child->GetOID());
        }
        return children;
    }

    std::unordered_map<std::int32_t, TLevel *> Nodes;
    std::unordered_set<std::int32_t> Selected;
    std::vector<std::int32_t> Focused;
};

} // namespace kv::test
