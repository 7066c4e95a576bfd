#pragma once

#include <QFont>
#include <QSize>
#include <QString>

// A word-wrapped line in a place of fixed size, as the device pages have: its font as large as the page
// gives it, and smaller where a longer text or a longer language would otherwise be cut off at the bottom.
class TextFit
{
public:
    // base, or the first size below it, down to nSmallestPt, at which sText wrapped within room's width
    // fits its height; nSmallestPt when none does.
    static QFont wrappedFont(const QFont& base, const QSize& room, const QString& sText, int nSmallestPt = 8);
    static bool fits(const QFont& font, const QSize& room, const QString& sText);
};
