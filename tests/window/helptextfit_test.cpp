// The help text's fit measures only a few sizes; it must still choose the size that trying every
// step would choose, on whatever faces this machine has.
#include "windowtest.h"

#include "window/helptextfit.h"
#include "window/windowface.h"

#include <QFontMetrics>
#include <QLabel>

using namespace pigmara;

namespace
{

// Every step from the font's own size down, the first at which all lines fit.
qreal sizeByTryingEveryStep(const QLabel &label)
{
    // Each line is measured on its own; an empty one still takes up a line's height.
    const QStringList lines = label.text().split(s("\r\n"));
    // contentsRect already leaves out the frame, so the frame shape must be set before this call.
    // Two more pixels go on each side.
    const QRect room = label.contentsRect().adjusted(2, 2, -2, -2);
    QFont face = label.font();
    const qreal start = face.pointSizeF();
    qreal size = start;
    // From 9 points this tries 9, 8.5 and so on down to 5.5; the next value, 5, ends the loop.
    for (; size > 5.25; size -= 0.5) {
        face.setPointSizeF(size);
        const QFontMetrics metrics(face);
        bool fits = metrics.lineSpacing() * lines.size() <= room.height();
        for (const QString &line : lines)
            fits = fits && metrics.horizontalAdvance(line) <= room.width();
        if (fits)
            return size;
    }
    // From 9 the loop ends at 5, giving 5.5. From 4.5 it never runs, and the minimum keeps 4.5
    // instead of growing the text to 5.
    return std::min(size + 0.5, start); // nothing fits: the smallest step above 5 points
}

QString windowHelpText(const frmMain &window)
{
    return window.findChild<QLabel *>(s("Label1"))->text();
}

} // namespace

TEST_F(WindowTest, HelpTextTakesTheLargestSizeThatFits)
{
    auto *label1 = window->findChild<QLabel *>(s("Label1"));
    ASSERT_NE(label1, nullptr);
    // Label1's font may already be reduced, so the search starts from a fresh label with the
    // window's own font.
    QLabel unfitted(label1->text());
    unfitted.setFrameShape(label1->frameShape());
    unfitted.setFont(window->font());
    unfitted.setGeometry(label1->geometry());
    // Half-point steps are exact in binary, so the sizes can be compared without a tolerance.
    EXPECT_EQ(label1->font().pointSizeF(), sizeByTryingEveryStep(unfitted));
    EXPECT_EQ(label1->font().family(), window->font().family());
}

TEST_F(WindowTest, HelpTextFitMatchesTryingEveryStep)
{
    struct Case {
        const char *what;
        QSize size;
        qreal points;
        bool shortText;
    };
    // The sizes make width, height, both or neither the limit, and the last two rows leave a
    // single line to measure.
    const Case cases[] = {
        {"narrower", {175, 249}, 9, false},
        {"much narrower", {120, 249}, 9, false},
        {"wider, height decides", {320, 249}, 9, false},
        {"lower", {201, 180}, 9, false},
        {"higher, width decides", {201, 500}, 9, false},
        {"roomy, own size fits", {420, 520}, 9, false},
        {"nothing fits", {40, 40}, 9, false},
        {"larger own size", {201, 249}, 14, false},
        {"own size below 5 points", {201, 249}, 4.5, false},
        {"one short line", {201, 249}, 9, true},
        {"one short line, narrow", {30, 249}, 9, true},
    };
    const QString help = windowHelpText(*window);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QLabel label(c.shortText ? s("[ちょっと説明]") : help);
        label.setFrameShape(QFrame::Box);
        QFont face = windowFace(label.font());
        face.setPointSizeF(c.points);
        label.setFont(face);
        label.resize(c.size);
        // Must come before the fit, which changes the font this search starts from.
        const qreal expected = sizeByTryingEveryStep(label);
        fitTextToLabel(&label);
        EXPECT_EQ(label.font().pointSizeF(), expected);
    }
}
