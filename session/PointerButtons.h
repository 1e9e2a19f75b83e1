// The view's two painting buttons, handed to the tool the pointer works:
// the left button paints the side in force, the right button neutral with
// the tools that erase with it (the brush, the line, the rectangle, the
// flood fill), with the same preview, symmetry and undo. One button works
// the tool at a time: pressing the other one while it is held cancels what
// the first is doing, and the rest of its drag, its release and its click do
// nothing. With a tool that does not erase, the right button only cancels.
// Toolkit-free: the window turns its mouse events into these calls.
#pragma once

#include <optional>

#include "session/EditorSession.h"

namespace veldra {

enum class PointerButton { Left, Right };

class PointerButtons {
public:
    void Press(EditorSession& session, PointerButton button, PaintPoint point);
    // The pointer moved with the working button held.
    void Drag(EditorSession& session, PaintPoint point);
    // The button let go wherever the pointer is; the click it makes (when
    // it was released over the view) follows with Click.
    void Release(EditorSession& session, PointerButton button, PaintPoint point);
    void Click(EditorSession& session, PointerButton button, PaintPoint point);

    // The button working the tool now, if any.
    std::optional<PointerButton> Working() const { return working_; }

private:
    // Calls the pointer's tool with the button's side.
    template <class Call>
    void Use(EditorSession& session, PointerButton button, Call call);

    std::optional<PointerButton> working_;
    // The tool the working button was pressed with: another tool chosen in
    // the middle of the gesture (which cancels the first) hears none of it.
    const Tool* pressedWith_ = nullptr;
    bool cancelled_ = false;                  // the working button's gesture was given up
    std::optional<PointerButton> clickFrom_;  // the released button whose click may follow
};

}  // namespace veldra
