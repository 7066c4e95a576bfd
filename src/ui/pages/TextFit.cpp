/*
 * Shrinks a font one point at a time until word-wrapped text fits a fixed box.
 */
#include "TextFit.h"

#include <QFontMetrics>
#include <QRect>

bool TextFit::fits(const QFont& font, const QSize& room, const QString& sText)
{
    const QRect used = QFontMetrics(font).boundingRect(QRect(QPoint(0, 0), room), Qt::TextWordWrap, sText);
    return used.height() <= room.height() && used.width() <= room.width();
}

QFont TextFit::wrappedFont(const QFont& base, const QSize& room, const QString& sText, int nSmallestPt)
{
    QFont font = base;
    // For example, with base 12 and smallest 8: sizes 12 to 9 are tried, and size 8 is returned
    // unchecked.
    for (int nPt = base.pointSize(); nPt > nSmallestPt && !fits(font, room, sText); --nPt)
        font.setPointSize(nPt - 1);
    return font;
}
