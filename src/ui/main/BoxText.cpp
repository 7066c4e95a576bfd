#include "BoxText.h"

#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>

#include <cmath>
#include <memory>

namespace
{
// A box grows with its text up to about this many characters a line, then wraps.
constexpr int LINE_CHARACTERS = 60;
} // namespace

BoxText::BoxText(const QString& sText, QWidget* pParent) : QTextEdit(pParent)
{
    setObjectName("boxText");
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDocumentMargin(0);
    // It reads as the box's text, not as a field to type in.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    setPalette(palette);
    viewport()->setAutoFillBackground(false);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setPlainText(sText);
}

QSizeF BoxText::laidOut(int nWidth) const
{
    std::unique_ptr<QTextDocument> pDoc(document()->clone());
    QTextOption option = document()->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    pDoc->setDefaultTextOption(option);
    pDoc->setDefaultFont(font());
    pDoc->setDocumentMargin(0);
    pDoc->setTextWidth(nWidth < 0 ? -1 : qMax(1, nWidth));
    return nWidth < 0 ? QSizeF(pDoc->idealWidth(), pDoc->size().height()) : pDoc->size();
}

int BoxText::heightForWidth(int nWidth) const
{
    const int nFrame = 2 * frameWidth();
    return int(std::ceil(laidOut(nWidth - nFrame).height())) + nFrame;
}

QSize BoxText::minimumSizeHint() const
{
    const int nUnwrapped = int(std::ceil(laidOut(-1).width())) + 2 * frameWidth();
    const int nWidth = qMin(nUnwrapped, fontMetrics().averageCharWidth() * LINE_CHARACTERS);
    return QSize(nWidth, heightForWidth(nWidth));
}

QSize BoxText::sizeHint() const
{
    return minimumSizeHint();
}

BoxText* BoxText::replaceLabel(QMessageBox* pBox)
{
    auto* pLabel = pBox->findChild<QLabel*>("qt_msgbox_label");
    auto* pGrid = qobject_cast<QGridLayout*>(pBox->layout());
    if (!pLabel || !pGrid)
        return nullptr;
    auto* pText = new BoxText(pBox->text(), pBox);
    if (!pGrid->replaceWidget(pLabel, pText)) {
        delete pText;
        return nullptr;
    }
    pLabel->hide();
    // Made after the buttons, it comes after them in the focus chain: the focus starts on a button, so
    // Return still answers the box.
    return pText;
}
