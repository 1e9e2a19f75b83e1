// The About dialog: the program's version and the credits, with two web
// addresses and a support address that open in the system's handler.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <functional>

namespace veldra {

// A label that reports a click of the left button.
class TClickLabel : public QLabel {
public:
    TClickLabel(const QString& name, const QString& text, QWidget* parent);
    std::function<void()> OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// Hands the text to the desktop's handler for it; the result is ignored.
// A bare e-mail address opens as a mailto: link.
void OpenObject(const char* text);

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* owner = nullptr);

    QFrame* Panel1;
    TClickLabel* URLLabel1;  // the editor's web address
    TClickLabel* URLLabel2;  // the converter's web address
    TClickLabel* Label2;     // the support address

    void URLLabel1Click();
    void URLLabel2Click();
    void Label2Click();

protected:
    void FormClose();
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void OpenCaption(const QLabel& label);
};

}  // namespace veldra
