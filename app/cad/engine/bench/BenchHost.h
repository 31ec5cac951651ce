/*
 * Answers the drawing engine's host queries with fixed values, so a paint can run without a real
 * window. Derived hosts override the node and action queries whose answers their scene needs.
 */
#pragma once
// The main window as the drawing benchmarks see it: the page shown, nothing checked, no tree.

#include "app/cad/engine/DrawingHost.h"

namespace kv::bench {

class TBenchHost : public IDrawingHost {
public:
    bool DrawingPageShown() const override { return true; }
    QSize MainWindowSize() const override { return {1600, 1300}; }
    QSize ViewportSize() const override { return {1200, 900}; }
    std::vector<QModelIndex> SelectedNodes() const override { return {}; }
    QModelIndex FocusedNode() const override { return {}; }
    bool IsExpanded(const QModelIndex &) const override { return false; }
    TLevel *LevelOf(const QModelIndex &) const override { return nullptr; }
    int ShownDrawingPeriod() const override { return 1; }
    bool ActionChecked(const QString &) const override { return false; }
    bool DrawingModeDown() const override { return false; }
    bool SectionsPageShown() const override { return false; }
    // Status texts are dropped, so a timed paint pays for no label update.
    void ShowStatus(const TCAD_StatusTexts &) override {}
};

} // namespace kv::bench
