// The main window's side of the battles browser: opening it beside the
// window, and its battles opened here as Load opens them.
#include <QGuiApplication>
#include <QScreen>

#include "editor/window/MapEdit_.h"

namespace veldra {

void TfrmMapEdit::MenuBrowseBattlesClick() {
    if (!browser_) {
        // A window of its own, modeless; it goes with the main window.
        browser_ = new BattleBrowser(InstallSetup(Background()), [this](const std::string& path) {
            LoadBattle(path);
            activateWindow();
            return Session.BattlePath == path ? std::optional<std::string>(path) : std::nullopt;
        }, this);
        browser_->setAttribute(Qt::WA_DeleteOnClose);
        browser_->MarkOpened(Session.BattlePath);
        // Beside the main window, on its screen.
        const QRect frame = frameGeometry();
        QPoint place = frame.topRight() + QPoint(8, 0);
        if (const QScreen* screen = this->screen()) {
            const QRect free = screen->availableGeometry();
            place.setX(std::max(free.left(), std::min(place.x(), free.right() - browser_->width())));
            place.setY(std::max(free.top(), std::min(place.y(), free.bottom() - browser_->height())));
        }
        browser_->move(place);
    }
    browser_->show();
    browser_->raise();
    browser_->activateWindow();
}

}  // namespace veldra
