/*
 * Joins the canvas to a CanvasEditor and serves as its host: the constructor sends the canvas's
 * three mouse events to the editor, and each host call is answered by a label, a callback the
 * window sets, or a modal dialog.
 */
#include "shell/forms/CanvasMouse.h"

#include <QLabel>

#include "design/forms/RebarEditorDialog.h"
#include "shell/UnassignedOutlineQuestion.h"

CanvasMouse::CanvasMouse(Session& session, QtPlatform& qt, QLabel& coordinatesLabel, QLabel& promptLabel,
                         const ModalRunner& runner)
    : session_(session), messages_(qt.platform.messages), runner_(runner), editor_(session, qt.platform, *this),
      coordinatesLabel_(coordinatesLabel), promptLabel_(promptLabel) {
    // The handlers hold `this`, so the canvas must not call them once this object is gone.
    qt.canvas.SetMouseHandlers({
        [this](int16_t button, int16_t shift, float x, float y) { editor_.MouseDown(button, shift, x, y); },
        [this](int16_t buttons, int16_t shift, float x, float y) { editor_.MouseMove(buttons, shift, x, y); },
        [this](int16_t button, int16_t shift, float x, float y) { editor_.MouseUp(button, shift, x, y); },
    });
}

void CanvasMouse::RepeatLastCommand() {
    // The callback stays empty until the window sets it.
    if (RepeatLastCommandOfTheBars) RepeatLastCommandOfTheBars();
}

void CanvasMouse::VertexPanelChanged() {
    if (ShowVertexPanel) ShowVertexPanel();
}

MsgAnswer CanvasMouse::AskToAssignEditedOutline() {
    // The qualified name reaches the free function; unqualified, the member would call itself.
    return ::AskToAssignEditedOutline(session_.shell.Languages, messages_);
}

// Any panel other than CursorPanel writes to the prompt label.
void CanvasMouse::SetPanelText(int32_t panel, const std::string& text) {
    (panel == CursorPanel ? coordinatesLabel_ : promptLabel_).setText(QString::fromStdString(text));
}

void CanvasMouse::ShowRebarEditor() {
    // The pick that opened the editor draws the plan once it has closed, or keeps the picked bar's
    // highlight under the grips: a redraw here would lose it.
    RebarEditorDialog form(session_, messages_, coordinatesLabel_.window());
    // The dialog runs through the runner given at construction.
    RunModal(runner_, form);
}
