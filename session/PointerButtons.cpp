/*
 * Turns button events into calls on the session's pointer tool, one button at a time. Press
 * records the button and the tool; Drag and Release reach the tool only while it is still the same
 * one and the gesture was not cancelled. A Release that got through lets one Click follow.
 */
#include "session/PointerButtons.h"

namespace veldra {

template <class Call>
void PointerButtons::Use(EditorSession& session, PointerButton button, Call call) {
    Tool* tool = session.PointerTool();
    if (!tool) return;
    // Neutral painting lasts just for this call; the catch below restores it, since a throwing
    // tool would otherwise leave later painting neutral.
    session.PaintNeutral(button == PointerButton::Right);
    try {
        call(*tool);
    } catch (...) {
        session.PaintNeutral(false);
        throw;
    }
    session.PaintNeutral(false);
}

void PointerButtons::Press(EditorSession& session, PointerButton button, PaintPoint point) {
    clickFrom_.reset();
    if (working_) {
        // The other button while one works: the gesture is given up, and
        // what a brush painted so far closes into its step.
        if (*working_ != button && !cancelled_) {
            cancelled_ = true;
            session.CancelTool();
            session.EndStroke();
        }
        return;
    }
    if (button == PointerButton::Right) {
        const Tool* tool = session.PointerTool();
        if (!tool || !tool->ErasesWithRightButton()) {
            // working_ stays empty, so the drag and release of this press are ignored.
            session.CancelTool();
            return;
        }
    }
    working_ = button;
    pressedWith_ = session.PointerTool();
    cancelled_ = false;
    Use(session, button, [&](Tool& tool) { tool.Press(session, point); });
}

void PointerButtons::Drag(EditorSession& session, PaintPoint point) {
    if (!working_ || cancelled_ || session.PointerTool() != pressedWith_) return;
    Use(session, *working_, [&](Tool& tool) { tool.Drag(session, point); });
}

void PointerButtons::Release(EditorSession& session, PointerButton button, PaintPoint point) {
    if (!working_ || *working_ != button) return;  // the cancelling button, or none pressed here
    const bool cancelled = cancelled_ || session.PointerTool() != pressedWith_;
    // Cleared before the tool is called: if it throws, no button is left working and no click is
    // expected.
    working_.reset();
    cancelled_ = false;
    if (cancelled) return;
    Use(session, button, [&](Tool& tool) { tool.Release(session, point); });
    clickFrom_ = button;
}

void PointerButtons::Click(EditorSession& session, PointerButton button, PaintPoint point) {
    if (clickFrom_ != button) return;
    clickFrom_.reset();
    Use(session, button, [&](Tool& tool) { tool.Click(session, point); });
}

}  // namespace veldra
