/*
 * Builds a font dialog from Qt's embedded font chooser, a colour button and its own OK and Cancel.
 * The font stays inside the chooser until Choice asks for it, while the colour lives in m_color
 * and shows on the button, so both change together in SetColor.
 */
#include "FontColorDialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

void OpenAbove(QWidget& chooser, const QWidget* opener)
{
    chooser.setWindowModality(Qt::WindowModal); // kept by exec(), which otherwise makes it application-modal
    if (opener && opener->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        chooser.setWindowFlag(Qt::WindowStaysOnTopHint);
}

FontColorDialog::FontColorDialog(const CommonDialogs::FontChoice& initial, QWidget* parent)
    : QDialog(parent), m_color(initial.color)
{
    OpenAbove(*this, parent);
    setWindowTitle(tr("Font"));
    QFont font(initial.face);
    // Sizes travel in tenths of a point: 105 becomes 10.5. Zero or less leaves the font its
    // default size.
    if (initial.pointSizeTenths > 0)
        font.setPointSizeF(initial.pointSizeTenths / 10.0);

    // Qt's chooser, embedded without its own buttons.
    m_fonts = new QFontDialog(font, this);
    m_fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // A QDialog is a window of its own even with a parent; as a plain widget it can sit in this
    // layout.
    m_fonts->setWindowFlags(Qt::Widget);
    m_fonts->setCurrentFont(font);

    m_colorButton = new QPushButton(this);
    m_colorButton->setObjectName(QStringLiteral("colorButton"));
    connect(m_colorButton, &QPushButton::clicked, this, [this] {
        QColorDialog chooser(QColor(m_color), this);
        chooser.setOptions(QColorDialog::DontUseNativeDialog);
        OpenAbove(chooser, this);
        if (chooser.exec() == QDialog::Accepted)
            SetColor(chooser.selectedColor().rgb());
    });
    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(new QLabel(tr("Color:"), this));
    colorRow->addWidget(m_colorButton);
    colorRow->addStretch();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_fonts);
    layout->addLayout(colorRow);
    layout->addWidget(buttons);
    ShowColor();
}

void FontColorDialog::SetColor(QRgb color)
{
    m_color = color;
    ShowColor();
}

void FontColorDialog::ShowColor()
{
    m_colorButton->setText(QColor(m_color).name());
    // The text contrasts with the fill: pure blue has a grey value of 39 and gets white text, pure
    // yellow has 215 and gets black.
    m_colorButton->setStyleSheet(QStringLiteral("background-color: %1; color: %2")
                                     .arg(QColor(m_color).name(),
                                          qGray(m_color) < 128 ? QStringLiteral("white")
                                                               : QStringLiteral("black")));
}

CommonDialogs::FontChoice FontColorDialog::Choice() const
{
    const QFont font = m_fonts->currentFont();
    // The reverse of the constructor's scaling, 10.5 to 105. A font sized in pixels reports -1
    // point and gives -10, which the constructor takes as no size.
    return {font.family(), qRound(font.pointSizeF() * 10), m_color};
}
