#include "editor/window/OncePerPass.h"

#include <utility>

namespace veldra {

OncePerPass::OncePerPass(std::function<void()> work) : work_(std::move(work)) {}

void OncePerPass::Ask() {
    if (due_) return;
    due_ = true;
    // A posted call is delivered with the other posted events of this pass
    // (the repaint requests among them), and dropped if this object goes first.
    QMetaObject::invokeMethod(
        this, [this] { Flush(); }, Qt::QueuedConnection);
}

void OncePerPass::Flush() {
    if (!due_) return;
    due_ = false;
    work_();
}

}  // namespace veldra
