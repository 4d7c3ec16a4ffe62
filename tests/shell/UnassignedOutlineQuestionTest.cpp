// The question on an outline edited in the vertex panel and not yet assigned, before the flows
// that would save, close, replace or export the document without it, and before a perimeter tool
// opens the panel on a slab again; what else the user does meanwhile keeps the edit.
#include "shell/UnassignedOutlineQuestion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "design/DesignCommands.h"
#include "editing/CanvasEditor.h"
#include "editing/InteractionModes.h"
#include "editing/VertexPanel.h"
#include "model/common/Helpers.h"
#include "model/geometry/ViewTransforms.h"
#include "model/tables/TableAccess.h"
#include "shell/CommandDispatch.h"
#include "shell/CommandTable.h"
#include "shell/DocumentSteps.h"
#include "shell/DxfOutputCommand.h"
#include "shell/RecentFiles.h"
#include "tests/support/DeckSession.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* Question =
    "Il perimetro modificato nel pannello dei vertici non è ancora stato assegnato.\n"
    "Vuoi assegnarlo prima di proseguire?";
constexpr const char* SaveQuestion = "Vuoi salvare l'attuale impalcato?";
constexpr float MovedX = 40;

constexpr int32_t FloorSlabPerimeterTool = 127;
constexpr int32_t ConcreteSlabPerimeterTool = 128;

struct DrawingWindow : DocumentWindow {
    void TitoloFR1() override {}
    void DrawPlan() override { ++Draws; }
    void RefreshRecentMenu() override {}
    void ToolsEnded() override {}
    int Draws = 0;
};

// The window's side of the canvas editor and of the commands, without a window: the editor's
// question is the one the window asks, the right button repeats the last command chosen, and the
// commands that run on the document alone run their flows; the dialogs show nothing.
class HeadlessWindow : public EditorHost, public CommandActions {
public:
    HeadlessWindow(DeckSession& deck, DocumentWindow& window) : deck_(deck), window_(window) {}

    CommandContext Commands() { return {deck_, deck_.messages, *this}; }
    DocumentContext Document() { return {deck_, deck_.platform, window_}; }

    void RepeatLastCommand() override { ::RepeatLastCommand(Commands()); }
    void SetPanelText(int32_t, const std::string&) override {}
    MsgAnswer AskToAssignEditedOutline() override {
        return ::AskToAssignEditedOutline(deck_.shell.Languages, deck_.messages);
    }

    void OpenCommand() override { ::OpenCommand(Document()); }
    void SaveCommand() override { ::SaveCommand(Document()); }
    void SaveAsCommand() override { ::SaveAsCommand(Document()); }
    void Exit() override {}
    void ShowSettingsDialog() override {}
    void ShowAbout() override {}
    void ShowDesignOptionsDialog() override {}
    void DesignReinforcementAgain() override { ::DesignReinforcementAgain(deck_, deck_.platform); }
    void RunDxfOutput() override { ::RunDxfOutput(Document(), ExportDialog); }
    void CaricaRece(int32_t slot) override { ::CaricaRece(Document(), slot); }
    void Redraw() override {}
    void ShowPrompt(const std::string&) override {}

    std::function<void()> ExportDialog = [] {};

private:
    DeckSession& deck_;
    DocumentWindow& window_;
};

class UnassignedOutlineQuestionTest : public ::testing::Test {
protected:
    UnassignedOutlineQuestionTest() : folder_("outline-question") {
        deck_.shell.Folders.SettingsFolder = fs::path(folder_ / "x").parent_path().string();
        deck_.canvas.SetSize(800, 600);
        const std::string demo = std::string(DRAVO_EXAMPLES) + "/frame/";
        for (const char* name : {"DEMO.CRP", "ARCHIMPA.AI0"}) fs::copy_file(demo + name, folder_ / name);
        fs::create_directories(folder_ / "other");
        for (const char* name : {"DEMO.CRP", "ARCHIMPA.AI0"}) fs::copy_file(demo + name, folder_ / (std::string("other/") + name));
        MarkDocumentUnchanged(deck_);
        LoadDocument(Context(), Demo());
        EXPECT_EQ(deck_.shell.Document.LoadStatus, 0) << deck_.Messages();
        deck_.messages.ClearShown();
        saved_ = FileText(Demo());
    }

    std::string Demo() const { return folder_ / "DEMO.CRP"; }
    std::string Other() const { return folder_ / "other/DEMO.CRP"; }
    DocumentContext Context() { return {deck_, deck_.platform, window_}; }

    // Floor slab S.1's first vertex moved to x = 40 in the panel, and left there unassigned.
    void MoveTheFirstVertex() {
        ASSERT_TRUE(OpenVertexPanel(deck_, 0, false));
        VertexPanelState& panel = deck_.editor.VertexPanel;
        panel.TypedCoordinates[0] = FormatNum(MovedX, 1);
        AssignVertexCoordinates(deck_, deck_.messages);
        ASSERT_TRUE(HoldsUnassignedOutline(deck_));
        ASSERT_TRUE(deck_.messages.Shown().empty()) << deck_.Messages();
    }
    // The way the user moves a vertex: the perimeter tool chosen, a click inside the slab, the
    // first vertex's X typed and assigned to the vertex.
    void MoveTheFirstVertexWith(int32_t tool, PlanPoint inside, float x) {
        Command(tool);
        Click(LeftButton, inside);
        ASSERT_EQ(deck_.editor.VertexPanel.VertexPanelMode, 1);
        deck_.editor.VertexPanel.TypedCoordinates[0] = FormatNum(x, 1);
        Command1_Click(deck_, deck_.messages, VertexButton::AssignCoordinates);
        ASSERT_TRUE(HoldsUnassignedOutline(deck_));
        ASSERT_TRUE(deck_.messages.Shown().empty()) << deck_.Messages();
    }
    void Command(int32_t id) { ExecuteCommand(id, host_.Commands()); }
    void Click(int16_t button, PlanPoint at) {
        const ViewWindow& view = deck_.drawing.View;
        const float x = WorldToScreenX(view, at.X), y = WorldToScreenY(view, at.Y);
        mouse_.MouseDown(button, 0, x, y);
        mouse_.MouseUp(button, 0, x, y);
    }
    // The first vertex of the panel's edited outline.
    PlanPoint FirstEditedVertex() const {
        return deck_.model.PlanNodes[static_cast<size_t>(deck_.editor.VertexPanel.EditedVertices[0])];
    }
    // The first vertex of S.1 (of the first concrete slab) in the deck saved at `path`. NaN, which
    // equals nothing, where the deck did not load or holds no such vertex: the test fails then, and
    // the tests after it still run.
    static float FirstVertexXSavedIn(const std::string& path, bool concrete = false) {
        DeckSession saved;
        if (!saved.Load(path)) {
            ADD_FAILURE() << path << " did not load: " << saved.Messages();
            return std::numeric_limits<float>::quiet_NaN();
        }
        const Model& model = saved.model;
        // The tables keep a row, and room in it, beyond the outlines they hold: the count tells.
        const std::vector<int32_t>& counts = concrete ? model.ConcreteSlabOutlineCount : model.FloorSlabOutlineCount;
        const IndexRows& outlines = concrete ? model.ConcreteSlabOutline : model.FloorSlabOutline;
        if (counts.empty() || counts[0] <= 0 || outlines.empty() || outlines[0].empty() ||
            !IsPlanPointIndex(model, outlines[0][0])) {
            ADD_FAILURE() << path << " holds no first vertex of the slab";
            return std::numeric_limits<float>::quiet_NaN();
        }
        return model.PlanNodes[static_cast<size_t>(outlines[0][0])].X;
    }
    std::vector<std::string> Asked() const {
        std::vector<std::string> texts;
        for (const ShownMessage& m : deck_.messages.Shown()) texts.push_back(m.Text);
        return texts;
    }

    ScratchFolder folder_;
    DeckSession deck_;
    DrawingWindow window_;
    HeadlessWindow host_{deck_, window_};
    CanvasEditor mouse_{deck_, deck_.platform, host_};
    std::string saved_;
};

// The close asks first; Yes assigns, and the save question that follows writes the moved vertex.
TEST_F(UnassignedOutlineQuestionTest, TheCloseAsksBeforeTheSaveQuestion) {
    const float before = FirstVertexXSavedIn(Demo());
    ASSERT_NE(before, MovedX);
    const struct {
        MsgAnswer Answer;
        CloseDecision Decision;
        std::vector<std::string> Asked;
        bool Assigned;
    } cases[] = {
        {MsgAnswer::Yes, CloseDecision::Close, {Question, SaveQuestion}, true},
        {MsgAnswer::No, CloseDecision::Close, {Question, SaveQuestion}, false},
        {MsgAnswer::Cancel, CloseDecision::Keep, {Question}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Answer));
        ASSERT_TRUE(WriteWholeFile(Demo(), saved_));
        LoadDocument(Context(), Demo());
        deck_.messages.ClearShown();
        MoveTheFirstVertex();
        window_.Draws = 0;
        deck_.messages.Script({c.Answer});
        if (c.Answer != MsgAnswer::Cancel) deck_.messages.Script({MsgAnswer::Yes});  // the save question

        EXPECT_EQ(CloseDocumentFlow(Context()), c.Decision);
        EXPECT_EQ(Asked(), c.Asked);
        ASSERT_FALSE(deck_.messages.Shown().empty()) << "nothing was asked";
        EXPECT_EQ(deck_.messages.Shown()[0].Buttons, MsgButtons::YesNoCancel);
        // Yes closes the panel and shows the plan with the slab's new outline before the save question.
        EXPECT_EQ(deck_.editor.VertexPanel.VertexPanelMode == 0, c.Assigned);
        EXPECT_EQ(window_.Draws, c.Assigned ? 1 : 0);
        if (c.Answer == MsgAnswer::Cancel) {
            EXPECT_EQ(FileText(Demo()), saved_);
        } else {
            EXPECT_EQ(FirstVertexXSavedIn(Demo()), c.Assigned ? MovedX : before);
        }
    }
}

TEST_F(UnassignedOutlineQuestionTest, SaveAndSaveAsAskFirst) {
    const float before = FirstVertexXSavedIn(Demo());
    const std::string elsewhere = folder_ / "other/COPIA.CRP";
    for (const MsgAnswer answer : {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel}) {
        for (const bool saveAs : {false, true}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(answer)) + (saveAs ? " save as" : " save"));
            ASSERT_TRUE(WriteWholeFile(Demo(), saved_));
            fs::remove(elsewhere);
            LoadDocument(Context(), Demo());
            deck_.messages.ClearShown();
            MoveTheFirstVertex();
            const size_t dialogs = deck_.dialogs.Asked().size();
            deck_.messages.Script({answer});
            if (saveAs) deck_.dialogs.ScriptPaths({elsewhere});

            if (saveAs) SaveAsCommand(Context());
            else SaveCommand(Context());
            EXPECT_EQ(Asked(), std::vector<std::string>{Question});
            const std::string target = saveAs ? elsewhere : Demo();
            if (answer == MsgAnswer::Cancel) {
                EXPECT_EQ(deck_.dialogs.Asked().size(), dialogs);
                EXPECT_EQ(FileText(Demo()), saved_);
                EXPECT_FALSE(fs::exists(elsewhere));
                EXPECT_TRUE(HoldsUnassignedOutline(deck_));
                continue;
            }
            EXPECT_EQ(FirstVertexXSavedIn(target), answer == MsgAnswer::Yes ? MovedX : before);
            // No leaves the edit in the panel, as it was.
            EXPECT_EQ(HoldsUnassignedOutline(deck_), answer == MsgAnswer::No);
        }
    }
}

// Open and a recent entry ask before the save question and the file dialog; Cancel stops there.
TEST_F(UnassignedOutlineQuestionTest, OpenAndRecentEntriesAskFirst) {
    const float before = FirstVertexXSavedIn(Demo());
    for (const MsgAnswer answer : {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel}) {
        for (const bool recent : {false, true}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(answer)) + (recent ? " recent entry" : " open"));
            ASSERT_TRUE(WriteWholeFile(Demo(), saved_));
            LoadDocument(Context(), Demo());
            AddRecentFile(deck_, Other());
            deck_.messages.ClearShown();
            MoveTheFirstVertex();
            const size_t dialogs = deck_.dialogs.Asked().size();
            deck_.messages.Script({answer});
            if (answer != MsgAnswer::Cancel) deck_.messages.Script({MsgAnswer::Yes});  // the save question
            if (!recent) deck_.dialogs.ScriptPaths({Other()});

            if (recent) CaricaRece(Context(), 0);
            else OpenCommand(Context());
            if (answer == MsgAnswer::Cancel) {
                EXPECT_EQ(Asked(), std::vector<std::string>{Question});
                EXPECT_EQ(deck_.dialogs.Asked().size(), dialogs);
                EXPECT_EQ(deck_.shell.Document.CurrentFile, Demo());
                EXPECT_TRUE(HoldsUnassignedOutline(deck_));
                EXPECT_EQ(FileText(Demo()), saved_);
                continue;
            }
            EXPECT_EQ(Asked(), (std::vector<std::string>{Question, SaveQuestion}));
            EXPECT_EQ(FirstVertexXSavedIn(Demo()), answer == MsgAnswer::Yes ? MovedX : before);
            EXPECT_EQ(deck_.shell.Document.CurrentFile, Other());
            EXPECT_EQ(deck_.editor.VertexPanel.VertexPanelMode, 0);
        }
    }
}

// The DXF output asks before it writes its copy: Yes exports the assigned outline, Cancel stops.
TEST_F(UnassignedOutlineQuestionTest, TheDxfOutputAsksFirst) {
    for (const MsgAnswer answer : {MsgAnswer::Yes, MsgAnswer::Cancel}) {
        SCOPED_TRACE(static_cast<int>(answer));
        LoadDocument(Context(), Demo());
        deck_.messages.ClearShown();
        MoveTheFirstVertex();
        deck_.messages.Script({answer});
        if (answer == MsgAnswer::Yes) deck_.messages.Script({MsgAnswer::No});  // the offer to save
        int32_t exportedPoint = -1;
        bool exported = false;
        RunDxfOutput(Context(), [&] {
            exported = true;
            exportedPoint = deck_.model.FloorSlabOutline[0][0];
        });
        EXPECT_EQ(exported, answer == MsgAnswer::Yes);
        ASSERT_FALSE(Asked().empty()) << "nothing was asked";
        EXPECT_EQ(Asked()[0], Question);
        if (exported) {
            EXPECT_EQ(deck_.model.PlanNodes[static_cast<size_t>(exportedPoint)].X, MovedX);
        }
        EXPECT_EQ(HoldsUnassignedOutline(deck_), answer == MsgAnswer::Cancel);
        EXPECT_FALSE(fs::exists(folder_ / "imp.TMP"));
    }
}

// Nothing is asked while the panel holds no edit: only opened, or coordinates typed but not assigned.
TEST_F(UnassignedOutlineQuestionTest, NoQuestionWithoutAnEdit) {
    ASSERT_TRUE(OpenVertexPanel(deck_, 0, false));
    deck_.editor.VertexPanel.TypedCoordinates[0] = "40";
    SaveCommand(Context());
    EXPECT_EQ(CloseDocumentFlow(Context()), CloseDecision::Close);
    EXPECT_TRUE(deck_.messages.Shown().empty()) << deck_.Messages();
    EXPECT_EQ(deck_.editor.VertexPanel.VertexPanelMode, 1);
}

// The user's way to lose a moved vertex: moved, the tool repeated with the right button, another
// slab (or the same one) picked. Yes assigns the outline and No drops it before the panel opens on
// the slab picked; Cancel keeps the panel on it, and the Save that follows asks again.
TEST_F(UnassignedOutlineQuestionTest, APickOfTheRepeatedToolAsksFirst) {
    const struct {
        const char* Case;
        int32_t Tool;
        PlanPoint Edited;  // inside the slab edited, S.1 or the first concrete slab
        float MovedTo;     // the first vertex's new X
        PlanPoint Picked;  // inside the slab picked next
        int32_t PickedSlab;
    } cases[] = {
        {"floor slab S.2 after S.1", FloorSlabPerimeterTool, {250, 250}, MovedX, {750, 250}, 1},
        {"floor slab S.1 again", FloorSlabPerimeterTool, {250, 250}, MovedX, {250, 250}, 0},
        {"the concrete slab again", ConcreteSlabPerimeterTool, {600, 800}, 400, {600, 800}, 0},
    };
    const float floorBefore = FirstVertexXSavedIn(Demo()), concreteBefore = FirstVertexXSavedIn(Demo(), true);
    for (const auto& c : cases) {
        const bool concrete = c.Tool == ConcreteSlabPerimeterTool;
        const float before = concrete ? concreteBefore : floorBefore;
        ASSERT_NE(before, c.MovedTo);
        for (const MsgAnswer answer : {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel}) {
            SCOPED_TRACE(std::string(c.Case) + ", answer " + std::to_string(static_cast<int>(answer)));
            ASSERT_TRUE(WriteWholeFile(Demo(), saved_));
            LoadDocument(Context(), Demo());
            deck_.messages.ClearShown();
            MoveTheFirstVertexWith(c.Tool, c.Edited, c.MovedTo);
            Click(RightButton, c.Picked);
            ASSERT_EQ(deck_.editor.InteractionState,
                      concrete ? Mode::ConcreteSlabPerimeter : Mode::FloorSlabPerimeter);
            deck_.messages.Script({answer});

            Click(LeftButton, c.Picked);
            EXPECT_EQ(Asked(), std::vector<std::string>{Question});
            ASSERT_FALSE(deck_.messages.Shown().empty()) << "nothing was asked";
            const ShownMessage& asked = deck_.messages.Shown()[0];
            EXPECT_EQ(asked.Title, "Attenzione!");
            EXPECT_EQ(asked.Buttons, MsgButtons::YesNoCancel);
            EXPECT_EQ(asked.Icon, MsgIcon::Question);
            EXPECT_EQ(deck_.editor.InteractionState, Mode::Idle);
            const VertexPanelState& panel = deck_.editor.VertexPanel;
            ASSERT_EQ(panel.VertexPanelMode, 1);
            EXPECT_EQ(panel.EditedSlabIsConcrete, concrete ? 1 : 0);
            if (answer == MsgAnswer::Cancel) {
                EXPECT_TRUE(HoldsUnassignedOutline(deck_));
                EXPECT_EQ(panel.EditedSlab, 0);
                EXPECT_EQ(FirstEditedVertex().X, c.MovedTo);
            } else {
                EXPECT_FALSE(HoldsUnassignedOutline(deck_));
                EXPECT_EQ(panel.EditedSlab, c.PickedSlab);
            }

            // The Save asks again only for the edit Cancel kept; Yes to it assigns that edit.
            deck_.messages.ClearShown();
            if (answer == MsgAnswer::Cancel) deck_.messages.Script({MsgAnswer::Yes});
            Command(101);
            EXPECT_EQ(Asked(), answer == MsgAnswer::Cancel ? std::vector<std::string>{Question}
                                                           : std::vector<std::string>{});
            EXPECT_EQ(FirstVertexXSavedIn(Demo(), concrete), answer == MsgAnswer::No ? before : c.MovedTo);
        }
    }
}

// Whatever else the user does while the panel holds the edit either keeps it or asks first; the
// panel's own Cancel is the one way to drop it on purpose.
TEST_F(UnassignedOutlineQuestionTest, EveryOtherWayKeepsTheEditOrAsksFirst) {
    const std::string archive = folder_ / "ARCHIMPA.AI0";
    const std::string archiveText = FileText(archive);
    const struct {
        const char* Way;
        std::function<void()> Act;
        bool Asked;
        bool Kept;
    } cases[] = {
        {"a view step or another tool chosen",
         [&] {
             for (const int32_t id : {104, 105, 106, 107, 108, 109, 111, 112, 113, 114, 115, 116, 118, 121, 122, 123,
                                      124, 125, 126, 131, FloorSlabPerimeterTool, ConcreteSlabPerimeterTool})
                 Command(id);
         },
         false, true},
        {"automatic dimensioning, its own question answered Yes",
         [&] {
             deck_.messages.Script({MsgAnswer::Yes});
             Command(117);
         },
         false, true},
        {"the automatic design", [&] { Command(120); }, false, true},
        {"the right click", [&] { Click(RightButton, {600, 300}); }, false, true},
        {"a click of the perimeter tool off every slab",
         [&] {
             Command(FloorSlabPerimeterTool);
             Click(LeftButton, {-50, -50});
         },
         false, true},
        {"a click in idle off the vertices, into the fields", [&] { Click(LeftButton, {600, 300}); }, false, true},
        {"Open, No, the file dialog cancelled",
         [&] {
             deck_.messages.Script({MsgAnswer::No, MsgAnswer::No});
             deck_.dialogs.ScriptPaths({""});
             Command(100);
         },
         true, true},
        {"the DXF output, No",
         [&] {
             deck_.messages.Script({MsgAnswer::No, MsgAnswer::No});
             Command(DxfOutputCommand);
         },
         true, true},
        // The deck's copy does not load back: the document is emptied, its copy kept and named.
        {"the DXF output, No, the document emptied",
         [&] {
             deck_.messages.Script({MsgAnswer::No, MsgAnswer::No});
             host_.ExportDialog = [&] { fs::remove(archive); };
             Command(DxfOutputCommand);
             host_.ExportDialog = [] {};
             ASSERT_TRUE(WriteWholeFile(archive, archiveText));
             fs::remove(folder_ / "imp.TMP");
         },
         true, false},
        {"the panel's Cancel", [&] { Command1_Click(deck_, deck_.messages, VertexButton::Cancel); }, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Way);
        ASSERT_TRUE(WriteWholeFile(Demo(), saved_));
        LoadDocument(Context(), Demo());
        deck_.messages.ClearShown();
        MoveTheFirstVertexWith(FloorSlabPerimeterTool, {250, 250}, MovedX);

        c.Act();
        const std::vector<std::string> asked = Asked();
        EXPECT_EQ(std::count(asked.begin(), asked.end(), Question), c.Asked ? 1 : 0);
        if (c.Asked) {
            EXPECT_EQ(asked[0], Question);
        }
        EXPECT_EQ(HoldsUnassignedOutline(deck_), c.Kept);
        if (c.Kept) {
            EXPECT_EQ(deck_.editor.VertexPanel.EditedSlab, 0);
            EXPECT_EQ(deck_.editor.VertexPanel.EditedSlabIsConcrete, 0);
            EXPECT_EQ(FirstEditedVertex().X, MovedX);
            EXPECT_EQ(FirstEditedVertex().Y, 15);
        } else {
            EXPECT_EQ(deck_.editor.VertexPanel.VertexPanelMode, 0);
        }
    }
}

}  // namespace
