// Saves a picture of the preview window to the PNG file named on the command line, in the
// editor's default colours with the panel's text colour changed and not yet stored: a way to
// look at the sample without a display, and the picture of it in the README.
#include "editor/editordefaults.h"
#include "model/coloritems.h"
#include "model/colortable.h"
#include "scriptedtoolkit.h"
#include "window/frmmain.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: preview_screenshot out.png\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScriptedToolkit toolkit;
    frmMain window(toolkit);
    ColorTable table;
    for (int n = 1; n <= ColorItems::Count; ++n)
        table(n) = EditorDefaults::color(n);
    table(ColorItems::numberOfCode(QStringLiteral("NUM"))).Disp = QStringLiteral("1");
    table(ColorItems::numberOfCode(QStringLiteral("SPC"))).Disp = QStringLiteral("1");
    table(ColorItems::numberOfCode(QStringLiteral("BRC"))).Disp = QStringLiteral("1");
    table(ColorItems::numberOfCode(QStringLiteral("RK1"))).Disp = QStringLiteral("1");
    window.showLoadedColorFile(QStringLiteral("/tmp/sample.col"), table);
    window.show();
    window.findChild<QAction *>(QStringLiteral("mnuPreview"))->trigger();
    auto *preview = window.findChild<QWidget *>(QStringLiteral("frmPreview"));
    window.findChild<QLineEdit *>(QStringLiteral("txtBackColor"))
        ->setText(QStringLiteral("e8f0ff"));
    QApplication::processEvents();
    return preview->grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
