/*
 * Puts the vertex-panel question to the user for both the document flows and the canvas editor,
 * and turns its answer into go on or stop.
 */
#include "shell/UnassignedOutlineQuestion.h"

#include "editing/VertexPanel.h"
#include "model/common/Helpers.h"
#include "shell/ShellMessages.h"

MsgAnswer AskToAssignEditedOutline(const LanguageFlags& languages, MessageBoxes& messages) {
    return messages.Show(GetWarningTitle(languages), UiText(ShellMessages::AssignEditedOutlineQuestion, languages),
                         MsgButtons::YesNoCancel, MsgIcon::Question);
}

bool AssignEditedOutlineFirst(DocumentContext c) {
    Session& s = c.session;
    if (!HoldsUnassignedOutline(s)) return true;
    const MsgAnswer answer = AskToAssignEditedOutline(s.shell.Languages, c.platform.messages);
    if (answer == MsgAnswer::No) return true;
    // Cancel, and any other answer such as the box closed, stops the flow.
    if (answer != MsgAnswer::Yes) return false;
    AssignEditedPerimeter(s);
    // The plan is drawn again after the assignment.
    c.window.DrawPlan();
    return true;
}
