#pragma once
// A window for the document flows that does nothing it is asked: for tests that look only at the
// files and the messages a flow leaves.
#include "shell/DocumentFlows.h"

struct NullWindow : DocumentWindow {
    void TitoloFR1() override {}
    void DrawPlan() override {}
    void RefreshRecentMenu() override {}
    void ToolsEnded() override {}
};
