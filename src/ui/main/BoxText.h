#pragma once

#include <QTextEdit>

class QMessageBox;

// The text of a plain message box as the user reads and copies it: selectable with the mouse and the
// keyboard, wrapped between words and, where one word (an address, a path) is wider than the box,
// within it, so nothing is cut at the box's edge; as tall as its text, with no scroll bar. The box's own
// label wraps only between words and cuts such a word.
class BoxText : public QTextEdit
{
    Q_OBJECT

public:
    explicit BoxText(const QString& sText, QWidget* pParent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int nWidth) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Puts one with the box's text in place of its label; call once its text, buttons and layout are set.
    static BoxText* replaceLabel(QMessageBox* pBox);

private:
    // The text laid out at nWidth pixels (-1: unwrapped): its height, or its widest line.
    QSizeF laidOut(int nWidth) const;
};
