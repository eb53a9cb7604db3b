#include "core/Utf8Text.h"

#include <gtest/gtest.h>

namespace {
QString As(qsizetype n)
{
    return QString(n, QLatin1Char('a'));
}
} // namespace

// A cut at 254 bytes keeps each character as a reader sees it whole or drops it whole.
TEST(Utf8Prefix, CutsBetweenCharactersAsAReaderSeesThem)
{
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"); // 25 bytes
    const QString flag = QStringLiteral("\U0001F1E9\U0001F1EA");                                       // 8 bytes
    const QString accented = QStringLiteral("e\u0301");                                                 // 3 bytes
    const struct {
        const char* name;
        QString text;
        QString expected;
    } cases[] = {
        {"ascii, longer", As(300), As(254)},
        {"ascii, exactly the limit", As(254), As(254)},
        {"family emoji straddling", As(240) + family + QStringLiteral("z"), As(240)},
        {"family emoji ending at the limit", As(229) + family + QStringLiteral("z"), As(229) + family},
        {"flag straddling", As(250) + flag, As(250)},
        {"flag ending at the limit", As(246) + flag + flag, As(246) + flag},
        {"combining accent straddling", As(252) + accented, As(252)},
        {"combining accent ending at the limit", As(251) + accented + QStringLiteral("z"), As(251) + accented},
        // One cluster longer than the limit on its own is cut between code points, not lost.
        {"one endless cluster", QStringLiteral("e") + QString(200, QChar(0x0301)), QStringLiteral("e") + QString(126, QChar(0x0301))},
    };
    for (const auto& c : cases) {
        const QString cut = Utf8Prefix(c.text, 254);
        EXPECT_EQ(cut, c.expected) << c.name;
        EXPECT_LE(cut.toUtf8().size(), 254) << c.name;
    }
}
