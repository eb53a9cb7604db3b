#pragma once

#include <QString>
#include <QTime>

// Why a typed time was refused.
enum class TypedTimeError {
    None,
    Hour,       // no hour of the day: "25", "x", "13 pm", nothing
    Minute,     // no minute of an hour: "99", "5x"
    TwoMinutes, // a whole time in the hour box and another minute beside it, or two am/pm
};

struct TypedTime {
    QTime time;                                // valid when error is None
    TypedTimeError error = TypedTimeError::None;
    QString refused;                           // the text that was refused, trimmed
};

// The time of day meant by what was typed into the hour and minute boxes: "7" and "5" is
// 07:05, "19:30" (or "19.30") in the hour box with the minute box at "00" or empty is 19:30,
// "7:30 pm" is 19:30 and "12 am" midnight. Only a time that can be read one way is taken.
TypedTime ParseTypedTime(const QString& hour, const QString& minute);
