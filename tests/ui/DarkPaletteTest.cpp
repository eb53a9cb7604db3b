// Under a dark desktop palette the dialogs that draw the light paper texture keep dark text on
// it; what does not stand on the texture (edit fields, buttons) follows the desktop.
#include "reminders/CAddItemDlg.h"
#include "reminders/CCheckItemsDlg.h"
#include "reminders/CRemindDlg.h"
#include "settings/CSettingDlg.h"

#include "support/FakePlatform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOption>

#include <functional>
#include <memory>

namespace {
// Fusion with a dark scheme, as qt6ct's "darker" gives it.
QPalette DarkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::WindowText, QColor(0xff, 0xff, 0xff));
    p.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    p.setColor(QPalette::Text, QColor(0xff, 0xff, 0xff));
    p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::ButtonText, QColor(0xff, 0xff, 0xff));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x7f, 0x7f, 0x7f));
    return p;
}

class DarkDesktop {
public:
    DarkDesktop() : m_previous(QApplication::palette()) { QApplication::setPalette(DarkPalette()); }
    ~DarkDesktop() { QApplication::setPalette(m_previous); }

private:
    QPalette m_previous;
};

int Darkest(const QImage& image, QRect area)
{
    int darkest = 255;
    for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

int Average(const QImage& image, QRect area)
{
    qint64 sum = 0, n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x, ++n)
            sum += qGray(image.pixel(x, y));
    return n ? int(sum / n) : 0;
}

struct TexturedDialog {
    const char* name;
    std::function<std::unique_ptr<QDialog>(FakePlatform&)> make;
};

const TexturedDialog kTextured[] = {
    {"Add New Item", [](FakePlatform& f) { return std::make_unique<CAddItemDlg>(f.Services()); }},
    {"Check Items", [](FakePlatform& f) { return std::make_unique<CCheckItemsDlg>(f.Services()); }},
    {"Settings", [](FakePlatform& f) { return std::make_unique<CSettingDlg>(f.Services()); }},
    {"Reminder",
     [](FakePlatform& f) {
         auto dlg = std::make_unique<CRemindDlg>(f.desktopWindow);
         dlg->m_strMessage = QStringLiteral("20:40--Zahnarzt");
         return dlg;
     }},
};
} // namespace

TEST(DarkPalette, TextsOnThePaperStayDarkAndTheRestFollowsTheDesktop)
{
    DarkDesktop dark;
    for (const TexturedDialog& c : kTextured) {
        SCOPED_TRACE(c.name);
        FakePlatform fake;
        auto dlg = c.make(fake);
        dlg->show();
        const QImage shot = dlg->grab().toImage();
        // The paper itself is light: a strip of the dialog's top-left corner.
        ASSERT_GT(Average(shot, QRect(0, 0, 6, 6)), 150);

        int texts = 0;
        for (QWidget* w : dlg->findChildren<QWidget*>()) {
            if (!w->isVisible() || !w->isEnabled())
                continue;
            // Only where the text itself is drawn: a check box's indicator and a group's frame
            // are the style's, dark in a dark theme either way.
            QString text;
            QRect textArea;
            if (auto* l = qobject_cast<QLabel*>(w); l && l->pixmap().isNull()) {
                text = l->text();
                textArea = l->rect();
            } else if (auto* b = qobject_cast<QCheckBox*>(w)) {
                QStyleOptionButton opt;
                opt.initFrom(b);
                opt.text = b->text();
                text = b->text();
                textArea = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b);
            } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
                QStyleOptionGroupBox opt;
                opt.initFrom(g);
                opt.text = g->title();
                opt.lineWidth = 1;
                opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
                opt.textAlignment = g->alignment();
                text = g->title();
                textArea = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
            }
            if (text.trimmed().isEmpty() || textArea.isEmpty())
                continue;
            ++texts;
            const QRect area = textArea.translated(w->mapTo(dlg.get(), QPoint(0, 0)));
            EXPECT_LT(Darkest(shot, area), 90) << text.toStdString();
        }
        if (auto* popup = qobject_cast<CRemindDlg*>(dlg.get())) {
            QWidget* field = popup->findChild<QWidget*>(QStringLiteral("IDC_MESSAGE"));
            ASSERT_NE(field, nullptr);
            const QRect area(field->mapTo(dlg.get(), QPoint(0, 0)), field->size());
            EXPECT_LT(Darkest(shot, area), 90) << "the reminder's text";
            ++texts;
        }
        EXPECT_GT(texts, 0);
        // Edit fields are not on the paper: they keep the desktop's dark base and light text.
        for (QLineEdit* edit : dlg->findChildren<QLineEdit*>()) {
            if (!edit->isVisible())
                continue;
            EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(0x2a, 0x2a, 0x2a)) << edit->objectName().toStdString();
            EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(0xff, 0xff, 0xff)) << edit->objectName().toStdString();
        }
        dlg->hide();
    }
}
