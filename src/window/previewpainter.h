#pragma once

#include "window/previewstyle.h"

#include <QFont>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class QPainter;

namespace pigmara
{

// Draws a short sample of text as the outside editor shows it in given styles: the ruler, the
// line numbers (a changed line, a bookmarked one, DIFF marks), the cursor line with its
// underline and the caret, plain text, comments, both kinds of quoted string, keywords, a number,
// a URL (one inside a comment in the comment's colours, as the editor never colours it there),
// the marks of TAB, spaces (every half-width space, when they are shown), line end, wrap and
// end of file, a bracket pair, a regular-expression keyword, a selection, search hits, note
// lines, the caret's column line and the even lines' background. A part whose item is not shown
// is drawn as the editor then draws it: a mark not at all, a coloured word as the text around
// it. Everything lies on the editor's grid of half-width cells; a full-width character takes two.
class PreviewPainter
{
public:
    explicit PreviewPainter(const PreviewStyles &styles, const QFont &font = sampleFont());

    // A Japanese fixed-width gothic at the editor's usual size.
    static QFont sampleFont();

    // The size of the whole sample in pixels.
    QSize sampleSize() const;

    // Draws the sample at area's top left, and fills the rest of area as the editor fills the
    // space below and beside its text (the ruler and the line numbers run on).
    void paint(QPainter &painter, const QRect &area);

    // Where the last paint drew something in the colours of the item with code: every place, in
    // drawing order; none when the item was not shown.
    QList<QRect> placesOf(const QString &code) const;
    QRect placeOf(const QString &code) const; // the first place, or an empty rect

    // What the last paint drew on each line of the sample, for a text alternative: the line's
    // text and the items it is drawn in, each once, in drawing order.
    struct SampleLine {
        QString text;
        QStringList codes;
    };
    QList<SampleLine> sampleLines() const;

private:
    struct Place {
        QString code;
        QRect rect;
        int row = -1; // the sample line it is on, -1 for none (the ruler)
        QString text; // the text it shows, "" for a mark or a line
    };
    const PreviewStyle *shown(const QString &code) const;
    QColor textBack() const;
    QFont faceOf(const PreviewStyle &style) const;

    void paintRuler(QPainter &painter, const QRect &area);
    void paintGutter(QPainter &painter, const QRect &row, int line, int kind);
    void drawCells(QPainter &painter, const QString &code, const QRect &cells, const QString &text,
                   const PreviewStyle &style, const QColor &lineBack);
    // Text of a run: where half-width spaces are shown, each is drawn as their mark.
    void drawText(QPainter &painter, const QString &code, const QRect &cells, const QString &text,
                  const PreviewStyle &style, const QColor &lineBack);
    void addPlace(const QString &code, const QRect &rect, const QString &text = QString());

    int m_row = -1; // the sample line being drawn

    PreviewStyles m_styles;
    QFont m_font;
    int m_cell = 0; // the width of a half-width character
    int m_lineHeight = 0;
    int m_rulerHeight = 0; // 0 when the ruler is not shown
    int m_gutterWidth = 0; // 0 when the line numbers are not shown
    QList<Place> m_places;
};

} // namespace pigmara
