// Work asked for any number of times while the event loop handles a batch
// of events, and done once when they have been handled: in the same pass of
// the loop, before it waits again, as the repaints it asked for are. What
// the user sees when the pass ends is as current as if the work had been
// done at every event; a fast drag that crosses many cells does it once.
#pragma once

#include <QObject>
#include <functional>

namespace veldra {

class OncePerPass : public QObject {
public:
    explicit OncePerPass(std::function<void()> work);

    // The work is due: done at the end of this pass, once however often asked.
    void Ask();
    // Done now when it is due (and then not again at the end of the pass).
    void Flush();

private:
    std::function<void()> work_;
    bool due_ = false;
};

}  // namespace veldra
