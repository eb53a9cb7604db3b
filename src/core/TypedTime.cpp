/*
 * Turns the texts of the hour and minute boxes into one time of day, or into a refusal carrying
 * the offending text. Am/pm marks come off both texts first, then a separator in the hour box
 * splits it in two, and only then are the numbers read and checked. That order matters because
 * SmallNumber accepts nothing but digits.
 */
#include "TypedTime.h"

#include <optional>

namespace {
enum class Half { None, Am, Pm };

// One or two ASCII digits: a user's own digits of another script are not taken for a time.
std::optional<int> SmallNumber(QStringView text)
{
    if (text.isEmpty() || text.size() > 2)
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

// Takes a trailing "am"/"pm" (also "a.m.", "p.m.") off `text`.
Half TakeHalf(QString& text)
{
    for (const auto& [suffix, half] : {std::pair{QLatin1String("a.m."), Half::Am}, std::pair{QLatin1String("p.m."), Half::Pm},
                                       std::pair{QLatin1String("am"), Half::Am}, std::pair{QLatin1String("pm"), Half::Pm}}) {
        if (text.endsWith(suffix, Qt::CaseInsensitive)) {
            text.chop(suffix.size());
            // Trimmed again, so that "7 pm" leaves "7" and not "7 ", which SmallNumber would
            // refuse.
            text = text.trimmed();
            return half;
        }
    }
    return Half::None;
}

TypedTime Refused(TypedTimeError error, const QString& text)
{
    return {QTime(), error, text};
}
} // namespace

TypedTime ParseTypedTime(const QString& hour, const QString& minute)
{
    const QString hourTyped = hour.trimmed();
    const QString minuteTyped = minute.trimmed();
    QString hourText = hourTyped;
    QString minuteText = minuteTyped;
    const Half hourHalf = TakeHalf(hourText);
    const Half minuteHalf = TakeHalf(minuteText);
    if (hourHalf != Half::None && minuteHalf != Half::None)
        return Refused(TypedTimeError::TwoMinutes, hourTyped + QLatin1Char(' ') + minuteTyped);
    const Half half = hourHalf != Half::None ? hourHalf : minuteHalf;

    // A whole time typed into the hour box: the minute box may only keep its "00".
    qsizetype separator = hourText.indexOf(QLatin1Char(':'));
    if (separator < 0)
        separator = hourText.indexOf(QLatin1Char('.'));
    if (separator >= 0) {
        // Text that is no number gives nullopt, which also differs from 0, so "x" beside "19:30"
        // is refused just as "15" is.
        const auto untouched = SmallNumber(minuteText);
        if (!minuteText.isEmpty() && untouched != 0)
            return Refused(TypedTimeError::TwoMinutes, hourTyped + QLatin1Char(' ') + minuteTyped);
        minuteText = hourText.mid(separator + 1).trimmed();
        hourText = hourText.left(separator).trimmed();
        // Checked before the empty text is filled in below; otherwise "19:" would pass as 19:00.
        if (!SmallNumber(minuteText))
            return Refused(TypedTimeError::Minute, minuteText);
    }
    if (minuteText.isEmpty())
        minuteText = QStringLiteral("0"); // an emptied minute box: the full hour

    const auto hourNumber = SmallNumber(hourText);
    // With am or pm the hour runs from 1 to 12, so "0 am" and "13 pm" are refused; without, from 0
    // to 23.
    const bool hourInRange = hourNumber && (half == Half::None ? *hourNumber <= 23 : *hourNumber >= 1 && *hourNumber <= 12);
    if (!hourInRange)
        return Refused(TypedTimeError::Hour, hourTyped);
    const auto minuteNumber = SmallNumber(minuteText);
    if (!minuteNumber || *minuteNumber > 59)
        return Refused(TypedTimeError::Minute, separator >= 0 ? minuteText : minuteTyped);

    // The 12 starts each half: 12 am becomes 0, 12 pm stays 12, and 7 pm becomes 19.
    int hours = *hourNumber;
    if (half == Half::Am && hours == 12)
        hours = 0;
    else if (half == Half::Pm && hours != 12)
        hours += 12;
    return {QTime(hours, *minuteNumber), TypedTimeError::None, QString()};
}
