/*
 * Builds the credits dialog at fixed pixel positions and opens an address when its label is
 * clicked. A click runs from TClickLabel through its OnClick handler to OpenCaption, which passes
 * the label's own text to OpenObject, so what is shown is also what is opened. Closing the dialog
 * marks it for deletion, so it has to be created with new.
 */
#include "editor/About_.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QUrl>

#include "editor/Application.h"
#include "editor/Fonts.h"

namespace veldra {

namespace {

// Credits name no invented people; the addresses lie in reserved example
// domains. The authors' labels are 60 pixels wide, too narrow for the
// project's name, which the concept line carries.
const char* const kConceptCredit = "Veldra contributors";
const char* const kConverterAddress = "https://www.example.org/kv2tga";
const char* const kEditorAddress = "https://www.example.com/veldra";
const char* const kSupportAddress = "support@example.com";

constexpr int kLabelHeight = 13;

// A fixedWidth of 0 sizes the label to its text, measured in the font inherited from the panel.
// The panel owns the label, so callers may drop the result.
QLabel* AddLabel(QWidget* panel, const QString& name, const QString& text, int left, int top, int fixedWidth,
                 Qt::Alignment alignment) {
    auto* label = new QLabel(text, panel);
    label->setObjectName(name);
    label->setAlignment(alignment | Qt::AlignVCenter);
    const int width = fixedWidth > 0 ? fixedWidth : label->sizeHint().width();
    label->setGeometry(left, top, width, kLabelHeight);
    return label;
}

void MakeLink(QLabel* label) {
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, Qt::blue);
    // The system's scroll-bar colour: Qt's nearest role is the light mid tone.
    colours.setColor(QPalette::Window, colours.color(QPalette::Midlight));
    label->setPalette(colours);
    // A label leaves its background unpainted by default; without this the Window colour set above
    // would not show.
    label->setAutoFillBackground(true);
    label->setCursor(Qt::BusyCursor);  // an arrow with an hourglass
}

}  // namespace

TClickLabel::TClickLabel(const QString& name, const QString& text, QWidget* parent) : QLabel(text, parent) {
    setObjectName(name);
}

void TClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release to the widget that took the press, even when the pointer has left it.
    // The rectangle test lets the user cancel a click by dragging away before letting go.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick)
        ReportErrors(OnClick);
}

void OpenObject(const char* text) {
    const QString target = QString::fromLocal8Bit(text);
    // The test for ':' keeps a text that already has a scheme, such as a complete mailto: link,
    // from getting a second one.
    QUrl url =
        target.contains('@') && !target.contains(':') ? QUrl("mailto:" + target) : QUrl::fromUserInput(target);
    QDesktopServices::openUrl(url);
}

TfrmAbout::TfrmAbout(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                         Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName("frmAbout");
    setWindowTitle("Veldra V1.0.3");
    // Set before any label is made: the children inherit this font, and the widths taken from
    // sizeHint depend on it.
    setFont(FormFont());
    setFixedSize(296, 220);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setGeometry(8, 8, 281, 205);

    const Qt::Alignment left = Qt::AlignLeft, right = Qt::AlignRight;
    const QString authors = tr("Authors :");
    AddLabel(Panel1, "Label1", tr("Credits :"), 12, 16, 0, left);
    AddLabel(Panel1, "Label3", tr("Original concept : %1").arg(kConceptCredit), 20, 40, 197, right);
    AddLabel(Panel1, "Label4", authors, 4, 64, 60, right);
    AddLabel(Panel1, "Label5", tr("Kv2Tga conversion util"), 92, 64, 0, left);
    URLLabel2 = new TClickLabel("URLLabel2", kConverterAddress, Panel1);
    URLLabel2->setGeometry(28, 84, URLLabel2->sizeHint().width(), kLabelHeight);
    AddLabel(Panel1, "Label6", authors, 28, 108, 60, left);
    AddLabel(Panel1, "Label7", "Veldra.exe", 92, 108, 0, left);
    URLLabel1 = new TClickLabel("URLLabel1", kEditorAddress, Panel1);
    URLLabel1->setGeometry(28, 128, URLLabel1->sizeHint().width(), kLabelHeight);
    AddLabel(Panel1, "Label8", tr("Support :"), 12, 152, 60, right);
    Label2 = new TClickLabel("Label2", kSupportAddress, Panel1);
    Label2->setGeometry(76, 152, Label2->sizeHint().width(), kLabelHeight);

    MakeLink(URLLabel1);
    MakeLink(URLLabel2);
    // Capturing this is sound because the labels are descendants of the dialog and are destroyed
    // with it.
    URLLabel1->OnClick = [this] { URLLabel1Click(); };
    URLLabel2->OnClick = [this] { URLLabel2Click(); };
    Label2->OnClick = [this] { Label2Click(); };
}

void TfrmAbout::OpenCaption(const QLabel& label) {
    // The array must stay in a named variable until OpenObject returns, since only a pointer into
    // it is passed. The local 8-bit encoding matches the one OpenObject decodes.
    const QByteArray text = label.text().toLocal8Bit();  // zero-terminated
    OpenObject(text.constData());
}

void TfrmAbout::URLLabel1Click() { OpenCaption(*URLLabel1); }
void TfrmAbout::URLLabel2Click() { OpenCaption(*URLLabel2); }
void TfrmAbout::Label2Click() { OpenCaption(*Label2); }

void TfrmAbout::FormClose() {
    // However the dialog is closed, it frees itself.
    setAttribute(Qt::WA_DeleteOnClose);
}

void TfrmAbout::closeEvent(QCloseEvent* event) {
    // Qt looks at the delete attribute after the close event has been delivered, so setting it
    // here is early enough. Pointers to the dialog must not be used once control is back in the
    // event loop.
    FormClose();
    QDialog::closeEvent(event);
}

void TfrmAbout::showEvent(QShowEvent* event) {
    // Centres on the part of the primary screen that task bars leave free, at every showing. An
    // area of 1920 by 1040 has its centre at (959, 519); less the dialog's own (147, 109) this
    // puts it at (812, 410). With no screen the position is left alone.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

}  // namespace veldra
