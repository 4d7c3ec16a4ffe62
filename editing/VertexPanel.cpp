/*
 * Drives the vertex panel, which edits one slab's outline as a list of plan point indices. Opening
 * copies the slab's readable outline into EditedVertices and records how many plan points exist.
 * List clicks and typed or clicked points fill the coordinate fields, and the buttons delete,
 * insert or move vertices, adding plan points through FindOrAddPlanNode. Assigning writes the list
 * back as the floor or concrete slab's perimeter, while cancelling drops every plan point added
 * since opening. Both reset the panel mode and clear HatchLines. OutlineEdited tells whether
 * changes not yet assigned are held.
 */
#include "editing/VertexPanel.h"

#include <algorithm>
#include <array>
#include <optional>

#include "editing/SlabPerimeter.h"
#include "model/common/Helpers.h"
#include "model/common/TypedNumbers.h"
#include "model/tables/TableAccess.h"
#include "plangeom/PlanPoints.h"

namespace {

// In each question %1 is the selected vertex numbered from one, as Asked passes SelectedVertex +
// 1.
constexpr Bilingual DeleteQuestion{"Vuoi eliminare il vertice %1?", "Do you want to erase the vertex %1?"};
constexpr Bilingual InsertQuestion{"Vuoi inserire un nuovo vertice dopo il vertice %1?",
                                   "Do you want to insert a new vertex after the vertex %1?"};
constexpr Bilingual VertexLabel{"Vertice %1:", "Vertex %1:"};
constexpr Bilingual CoordinateNotANumber{"La coordinata %1 \"%2\" non è un numero: il vertice resta dov'è.",
                                         "The %1 coordinate \"%2\" is not a number: the vertex stays where it is."};
constexpr const char* AxisNames[] = {"X", "Y"};

// A triangle is the smallest outline the panel leaves.
constexpr int32_t FewestVertices = 3;

VertexPanelState& PanelOf(Session& session) { return session.editor.VertexPanel; }

int32_t VertexCount(const VertexPanelState& panel) {
    // The sum is taken in 64 bits so a last index of INT32_MAX does not overflow. For example, a
    // last index of -1 gives 0, and a last index of 9 over 5 entries gives 5.
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{panel.EditedVertexLast} + 1, 0,
                                                    static_cast<int64_t>(panel.EditedVertices.size())));
}

// The list and its last index agree, and the selection lies in the list.
void KeepListConsistent(VertexPanelState& panel) {
    panel.EditedVertices.resize(static_cast<size_t>(VertexCount(panel)));
    panel.EditedVertexLast = static_cast<int32_t>(panel.EditedVertices.size()) - 1;
    // An empty list clamps the selection to 0.
    panel.SelectedVertex = std::clamp(panel.SelectedVertex, 0, std::max(panel.EditedVertexLast, 0));
}

// A vertex whose plan point does not exist stands at the origin.
PlanPoint VertexPoint(const Session& session, int32_t position) {
    const VertexPanelState& panel = session.editor.VertexPanel;
    // Positions outside the list also give the origin.
    if (position < 0 || position >= VertexCount(panel)) return {};
    const int32_t point = panel.EditedVertices[static_cast<size_t>(position)];
    return IsPlanPointIndex(session.model, point) ? session.model.PlanNodes[static_cast<size_t>(point)] : PlanPoint{};
}

void ShowInFields(VertexPanelState& panel, float x, float y, int32_t colour) {
    panel.TypedCoordinates[0] = FormatNum(x, 1);
    panel.TypedCoordinates[1] = FormatNum(y, 1);
    panel.TypedCoordinatesColour = colour;
}

bool Asked(Session& session, MessageBoxes& messages, const Bilingual& question) {
    const std::string n = std::to_string(session.editor.VertexPanel.SelectedVertex + 1);
    const LanguageFlags& languages = session.shell.Languages;
    return messages.Show(GetWarningTitle(languages), UiText(question, languages, {n}), MsgButtons::YesNo,
                         MsgIcon::Question) == MsgAnswer::Yes;
}

// The plan points added since the panel opened are used by nothing but the edit: while the panel
// is open nothing else adds plan points.
void DropAddedPlanPoints(Session& session) {
    VertexPanelState& panel = PanelOf(session);
    Model& m = session.model;
    const int32_t atOpen = panel.PlanNodeCountAtOpen;
    // The count is reset before anything else, so a second call finds -1 and does nothing.
    panel.PlanNodeCountAtOpen = -1;
    // A negative count means no edit recorded one; a model that holds no more points than at
    // opening has nothing to drop.
    if (atOpen < 0 || m.PlanNodeCount <= atOpen) return;
    m.PlanNodeCount = atOpen;
    // Truncating is correct only because every point added during the edit lies past the count
    // recorded at opening.
    m.PlanNodes.resize(static_cast<size_t>(atOpen));
}

// The vertices of the slab's outline that can be read; 0 for a slab that is not in its table.
int32_t OutlineVertexCount(const Model& m, int32_t slab, bool concrete) {
    const int32_t slabs = concrete ? UsableCount(m.ConcreteSlabCount, m.ConcreteSlabs)
                                   : UsableCount(m.FloorSlabCount, m.FloorSlabs);
    const IndexRows& outlines = concrete ? m.ConcreteSlabOutline : m.FloorSlabOutline;
    const std::vector<int32_t>& counts = concrete ? m.ConcreteSlabOutlineCount : m.FloorSlabOutlineCount;
    const auto s = static_cast<size_t>(slab);
    // The slab must lie within the slab count and within both outline tables.
    if (slab < 0 || slab >= slabs || s >= outlines.size() || s >= counts.size()) return 0;
    return UsableCount(counts[s], outlines[s]);
}

void Close(VertexPanelState& panel) {
    panel.VertexPanelMode = 0;
    panel.PlanNodeCountAtOpen = -1;
    panel.OutlineEdited = false;
}

}  // namespace

bool VertexPanelOpensOn(const Session& session, int32_t slab, bool concrete) {
    return OutlineVertexCount(session.model, slab, concrete) >= 1;
}

bool OpenVertexPanel(Session& session, int32_t slab, bool concrete) {
    const int32_t count = OutlineVertexCount(session.model, slab, concrete);
    if (count < 1) return false;
    const Model& m = session.model;
    const auto s = static_cast<size_t>(slab);
    const IndexRows& outlines = concrete ? m.ConcreteSlabOutline : m.FloorSlabOutline;

    VertexPanelState& panel = PanelOf(session);
    // Reopening while already open discards the points added for the previous outline, without
    // assigning it.
    if (panel.VertexPanelMode != 0) DropAddedPlanPoints(session);
    panel.VertexPanelMode = 1;
    panel.EditedSlab = slab;
    panel.EditedSlabIsConcrete = concrete ? 1 : 0;
    panel.EditedVertices.assign(outlines[s].begin(), outlines[s].begin() + count);
    panel.EditedVertexLast = count - 1;
    // This count is what DropAddedPlanPoints cuts the plan points back to on cancel.
    panel.PlanNodeCountAtOpen = UsableCount(m.PlanNodeCount, m.PlanNodes);
    panel.OutlineEdited = false;
    // Selects the first vertex and fills the fields with its coordinates.
    List1_Click(session, 0);
    return true;
}

std::vector<std::string> VertexListRows(const Session& session) {
    std::vector<std::string> rows;
    const int32_t count = VertexCount(session.editor.VertexPanel);
    for (int32_t i = 0; i < count; ++i) {
        const PlanPoint p = VertexPoint(session, i);
        // One-digit numbers get a leading space so that rows up to 99 line up, as in " 9 - X" and
        // "10 - X".
        rows.push_back((i < 9 ? " " : "") + std::to_string(i + 1) + " - X = " + FormatNum(p.X, 1) +
                       "    Y = " + FormatNum(p.Y, 1));
    }
    return rows;
}

void List1_Click(Session& session, int32_t row) {
    VertexPanelState& panel = PanelOf(session);
    // An out-of-range row changes neither the fields nor the selection.
    if (row < 0 || row >= VertexCount(panel)) return;
    const PlanPoint p = VertexPoint(session, row);
    // The colour marks that the fields show a stored vertex; EnterPointIntoFields uses
    // FieldsShowClickedPoint instead.
    ShowInFields(panel, p.X, p.Y, FieldsShowVertex);
    panel.VertexCaption = UiText(VertexLabel, session.shell.Languages, {std::to_string(row + 1)});
    panel.SelectedVertex = row;
}

void Check1_Click(Session& session, int32_t value) { session.shell.Options.OsnapEnabled = value; }

void EnterPointIntoFields(Session& session, float x, float y) { ShowInFields(PanelOf(session), x, y, FieldsShowClickedPoint); }

void Command1_Click(Session& session, MessageBoxes& messages, int32_t index) {
    switch (index) {
    case VertexButton::Delete: DeleteSelectedVertex(session, messages); break;
    case VertexButton::Insert: InsertVertexAfterSelected(session, messages); break;
    case VertexButton::AssignCoordinates: AssignVertexCoordinates(session, messages); break;
    case VertexButton::AssignPerimeter: AssignEditedPerimeter(session); break;
    case VertexButton::Cancel: CancelVertexPanel(session); break;
    // Any other button index does nothing.
    default: break;
    }
}

void DeleteSelectedVertex(Session& session, MessageBoxes& messages) {
    VertexPanelState& panel = PanelOf(session);
    KeepListConsistent(panel);
    // The last index must be at least 3, that is four vertices or more, so a deletion always
    // leaves a triangle. For example, 4 vertices become 3, but 3 vertices stay.
    if (panel.EditedVertexLast < FewestVertices) return;
    if (Asked(session, messages, DeleteQuestion)) {
        panel.EditedVertices.erase(panel.EditedVertices.begin() + panel.SelectedVertex);
        --panel.EditedVertexLast;
        panel.OutlineEdited = true;
    }
    // Whether or not the deletion was confirmed, the selection moves to the previous vertex, and
    // the first vertex stays selected.
    List1_Click(session, std::max(panel.SelectedVertex - 1, 0));
}

void InsertVertexAfterSelected(Session& session, MessageBoxes& messages) {
    VertexPanelState& panel = PanelOf(session);
    KeepListConsistent(panel);
    if (panel.EditedVertices.empty() || !Asked(session, messages, InsertQuestion)) return;
    const int32_t selected = panel.SelectedVertex;
    const PlanPoint a = VertexPoint(session, selected);
    // After the last vertex, the neighbour is the first one, so the new vertex sits on the closing
    // edge. For example, (0,0) and (4,2) give (2,1).
    const PlanPoint b = VertexPoint(session, selected == panel.EditedVertexLast ? 0 : selected + 1);
    const int32_t point = FindOrAddPlanNode(session.model, (a.X + b.X) / 2, (a.Y + b.Y) / 2);
    panel.EditedVertices.insert(panel.EditedVertices.begin() + selected + 1, point);
    ++panel.EditedVertexLast;
    panel.OutlineEdited = true;
    List1_Click(session, selected + 1);
}

void AssignVertexCoordinates(Session& session, MessageBoxes& messages) {
    VertexPanelState& panel = PanelOf(session);
    KeepListConsistent(panel);
    if (panel.EditedVertices.empty()) return;
    std::array<float, 2> typed{};
    for (size_t axis = 0; axis < typed.size(); ++axis) {
        // Both axes are read before anything changes, so one unreadable field leaves the vertex
        // untouched.
        const std::optional<double> value = ReadTypedNumber(panel.TypedCoordinates[axis]);
        if (!value) {
            const LanguageFlags& languages = session.shell.Languages;
            messages.Show(GetWarningTitle(languages),
                          UiText(CoordinateNotANumber, languages, {AxisNames[axis], panel.TypedCoordinates[axis]}),
                          MsgButtons::Ok, MsgIcon::Exclamation);
            return;
        }
        typed[axis] = static_cast<float>(*value);
    }
    // Only the index in the list changes; the plan point it referred to before stays in the model.
    panel.EditedVertices[static_cast<size_t>(panel.SelectedVertex)] = FindOrAddPlanNode(session.model, typed[0], typed[1]);
    panel.OutlineEdited = true;
    List1_Click(session, panel.SelectedVertex);
}

void AssignEditedPerimeter(Session& session) {
    VertexPanelState& panel = PanelOf(session);
    KeepListConsistent(panel);
    // A zero EditedSlabIsConcrete selects the floor slab tables.
    if (panel.EditedSlabIsConcrete == 0) AssignFloorSlabPerimeter(session.model, panel.EditedSlab, panel.EditedVertices);
    else AssignConcreteSlabPerimeter(session.model, panel.EditedSlab, panel.EditedVertices);
    // Nothing is dropped here, because the assigned outline may refer to the points added during
    // the edit.
    Close(panel);
    session.model.HatchLines.Clear();
}

void CancelVertexPanel(Session& session) {
    // The drop must come before Close, which sets PlanNodeCountAtOpen to -1 and would make the
    // drop do nothing.
    DropAddedPlanPoints(session);
    Close(PanelOf(session));
    session.model.HatchLines.Clear();
}

bool HoldsUnassignedOutline(const Session& session) {
    const VertexPanelState& panel = session.editor.VertexPanel;
    // True only while the panel is open and its list differs from the outline by an edit.
    return panel.VertexPanelMode != 0 && panel.OutlineEdited;
}

void CloseVertexPanelAsCancel(Session& session) {
    // Unlike CancelVertexPanel, this keeps the plan points added during the edit and resets only
    // the panel state and hatch lines.
    Close(PanelOf(session));
    session.model.HatchLines.Clear();
}
